/*
 * Maps a background's colour and image to the stream, and gives a visitor the image with that
 * visitor's current owner name.
 */
#include "core/ButtonStateBackground.h"

#include "core/SiteVisitor.h"
#include "core/XmlMappingStream.h"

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
