/*
 * Maps a colour and an image under their own keys and hands only the image to a site visitor,
 * ignoring a null visitor.
 */
#include "references/ButtonStateBackground.h"

#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"

void ButtonStateBackground::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("color"), color);
    mapObject(stream, QStringLiteral("img"), img);
}

void ButtonStateBackground::acceptVisitor(SiteVisitor *visitor)
{
    if (visitor)
        visitor->visitImageReference(img, visitor->ownerName());
}
