#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"
#include "references/ImageReference.h"
#include "values/HyperLink.h"

#include <QString>

// One photo of an album: the image resource it shows, its full-size picture and
// thumbnail as published, and the link opened from it.
class PhotoAlbumImage : public XmlMapping
{
public:
    PhotoAlbumImage() = default;

    void map(XmlMappingStream &stream) override;

    ImageReference ref_img;
    ImageReference ref_img_thumb;
    QString img_name;
    HyperLink img_link;
    bool has_custom_tooltip = false;
};

// The photos of an album, in the order the album shows them.
class PhotoAlbumImageCollection : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    int count() const { return images.size(); }
    void addImage(const PhotoAlbumImage &image) { images.append(image); }

    XmlMappingVector<PhotoAlbumImage> images;
};
