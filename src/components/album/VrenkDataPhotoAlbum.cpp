#include "components/album/VrenkDataPhotoAlbum.h"

#include "components/album/VrenkLanguageDataPhotoAlbum.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataPhotoAlbum)

XmlMapping *VrenkDataPhotoAlbum::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataPhotoAlbum *>(other))
        *this = *source;
    return this;
}

void VrenkDataPhotoAlbum::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
    mapObject(stream, QStringLiteral("img_collection"), img_collection);
}

VrenkLanguageDataPhotoAlbum *VrenkDataPhotoAlbum::getLanguageData(const QString &code, bool create)
{
    return dynamic_cast<VrenkLanguageDataPhotoAlbum *>(
        ComponentDataBase::getLanguageData(code, create, QStringLiteral("VrenkLanguageDataPhotoAlbum")));
}

PhotoAlbumImage VrenkDataPhotoAlbum::getImage(int index) const
{
    if (index < 0 || index >= img_collection.count())
        return PhotoAlbumImage();
    return img_collection.images.at(index);
}
