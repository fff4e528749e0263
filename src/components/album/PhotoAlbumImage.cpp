#include "components/album/PhotoAlbumImage.h"

void PhotoAlbumImage::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("img_name"), &img_name);
    mapObject(stream, QStringLiteral("ref_img"), ref_img);
    mapObject(stream, QStringLiteral("ref_img_thumb"), ref_img_thumb);
    mapBool(stream, QStringLiteral("has_custom_tooltip"), &has_custom_tooltip);
    mapObject(stream, QStringLiteral("img_link"), img_link);
}

void PhotoAlbumImageCollection::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("images"), images);
}
