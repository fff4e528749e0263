/*
 * Reads and writes a video's settings and shows its file link to site visitors.
 */
#include "components/video/VideoSettings.h"

#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

VideoSettings::VideoSettings() = default;

VideoSettings::~VideoSettings() = default;

void VideoSettings::map(XmlMappingStream &stream)
{
    // These keys are the stored format, so renaming one loses that value from existing records.
    // The file and the code must both be read before the kind is corrected below: a stored 0 with
    // a file and no code becomes 1.
    mapInt(stream, QStringLiteral("type"), &type);
    mapString(stream, QStringLiteral("online_code"), &online_code);
    mapObject(stream, QStringLiteral("file"), file);
    mapBool(stream, QStringLiteral("option_autoplay"), &option_autoplay);
    mapBool(stream, QStringLiteral("option_loop"), &option_loop);
    mapObject(stream, QStringLiteral("navbar_graphic"), navbar_graphic);
    mapInt(stream, QStringLiteral("default_volume"), &default_volume);
    // A file without online code is a file video, whatever kind was stored.
    if (stream.isReading() && file.isDefined() && online_code.isEmpty())
        type = 1;
}

void VideoSettings::acceptVisitor(SiteVisitor *visitor)
{
    if (visitor)
        visitor->visitHyperLink(file, visitor->ownerName());
}
