#pragma once

#include "components/album/PhotoAlbumImage.h"
#include "components/common/VrenkDataGeneric.h"

#include <QString>

class VrenkLanguageDataPhotoAlbum;

// Data of the photo album component: project images shown as thumbnails, a
// preview and comments, with their texts per language.
class VrenkDataPhotoAlbum : public VrenkDataGeneric
{
public:
    VrenkDataPhotoAlbum() = default;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void mapMembers(XmlMappingStream &stream) override;
    bool hasBackground() const override { return true; }

    // The texts of that language; created when missing and the flag allows it.
    VrenkLanguageDataPhotoAlbum *getLanguageData(const QString &code, bool create = true);
    // A copy of photo i; an empty photo outside the album.
    PhotoAlbumImage getImage(int index) const;

    PhotoAlbumImageCollection img_collection;
};
