#pragma once

#include "components/common/VrenkLanguageDataGeneric.h"
#include "records/XmlMappingVector.h"

#include <QString>

// The description and tooltip of one photo in one language.
class PhotoAlbumItemText : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    QString description;
    QString tooltip;
};

// The photo album's texts for one language, one item per photo in image order.
class VrenkLanguageDataPhotoAlbum : public VrenkLanguageDataGeneric
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;

    int itemCount() const { return items.size(); }
    void addItem(const PhotoAlbumItemText &item) { items.append(item); }

    XmlMappingVector<PhotoAlbumItemText> items;
};
