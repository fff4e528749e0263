#pragma once

#include "components/common/VrenkLanguageDataGeneric.h"
#include "records/XmlMappingVector.h"

#include <QString>

class SiteVisitor;

// The description and tooltip of one photo in one language.
class PhotoAlbumItemText : public XmlMapping
{
public:
    PhotoAlbumItemText() = default;
    PhotoAlbumItemText(const PhotoAlbumItemText &other) = default;
    PhotoAlbumItemText &operator=(const PhotoAlbumItemText &other) = default;
    ~PhotoAlbumItemText() override;

    void map(XmlMappingStream &stream) override;

    void setDescription(const QString &text) { description = text; }
    void setTooltip(const QString &text) { tooltip = text; }
    // Glyphs of the description; search words of both texts under the photo's reference.
    void acceptVisitor(const QString &lang, SiteVisitor *visitor) const;

    QString description;
    QString tooltip;
    // The photo's position; meaningful only while search words are collected.
    int index = 0;
};

// The photo album's texts for one language, one item per photo in image order.
class VrenkLanguageDataPhotoAlbum : public VrenkLanguageDataGeneric
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;

    int itemCount() const { return items.size(); }
    void addItem(const PhotoAlbumItemText &item) { items.append(item); }
    // A copy of item i; empty texts outside the list.
    PhotoAlbumItemText getItem(int index) const;

    XmlMappingVector<PhotoAlbumItemText> items;
};
