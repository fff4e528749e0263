/*
 * Stores the two pictures and their opacity, and presents the pictures to a site visitor.
 */
#include "components/image/RolloverImageData.h"

#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"

void RolloverImageData::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("img"), img);
    mapObject(stream, QStringLiteral("img_over"), img_over);
    mapInt(stream, QStringLiteral("opacity"), &opacity);
}

void RolloverImageData::setImage(const QString &path)
{
    // Replacing the whole reference also drops the size that setSize gave the old one.
    img = ImageReference(path);
}

void RolloverImageData::setSize(const QSize &size)
{
    img.setImageSize(size);
    img_over.setImageSize(size);
}

void RolloverImageData::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    // A picture without a path is skipped.
    if (!img.getRef().isEmpty())
        visitor->visitImageReference(img, visitor->ownerName());
    if (!img_over.getRef().isEmpty())
        visitor->visitImageReference(img_over, visitor->ownerName());
}
