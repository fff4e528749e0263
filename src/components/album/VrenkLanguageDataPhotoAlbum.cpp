#include "components/album/VrenkLanguageDataPhotoAlbum.h"

XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataPhotoAlbum)

void PhotoAlbumItemText::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("description"), &description);
    mapString(stream, QStringLiteral("tooltip"), &tooltip);
}

XmlMapping *VrenkLanguageDataPhotoAlbum::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkLanguageDataPhotoAlbum *>(other)) {
        lang = source->lang;
        items = source->items;
    }
    return this;
}

void VrenkLanguageDataPhotoAlbum::map(XmlMappingStream &stream)
{
    LanguageDataBase::map(stream);
    mapObject(stream, QStringLiteral("items"), items);
}
