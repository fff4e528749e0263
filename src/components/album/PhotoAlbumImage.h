#pragma once

#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"
#include "references/ImageReference.h"
#include "values/HyperLink.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class GenerationContext;
class SiteVisitor;
class VrenkDataPhotoAlbum;
class WebProject;

// One photo of an album: the image resource it shows, its full-size picture and
// thumbnail as published, and the link opened from it.
class PhotoAlbumImage : public XmlMapping
{
public:
    PhotoAlbumImage() = default;
    PhotoAlbumImage(const PhotoAlbumImage &other) = default;
    PhotoAlbumImage &operator=(const PhotoAlbumImage &other) = default;
    ~PhotoAlbumImage() override;

    void map(XmlMappingStream &stream) override;

    // Both pictures follow the resource; only the thumbnail gets its new id at once.
    void setImageName(const QString &name);
    const QString &imageName() const { return img_name; }
    ImageReference &bigImage() { return ref_img; }
    ImageReference &thumbnailImage() { return ref_img_thumb; }
    int thumbnailRotation() const { return ref_img_thumb.transformation().rotation(); }
    QRectF thumbnailCrop() const { return ref_img_thumb.transformation().crop(); }
    void setThumbnailCrop(const QRectF &crop);

    // Texts are kept under the language code, "#" for the empty code.
    PhotoAlbumItemText textsForLanguage(const QString &lang) const;
    void setTextsForLanguage(const QString &lang, const PhotoAlbumItemText &texts);

    void rotate(int angle);
    void setImageSizeAndQuality(const QSize &size, int quality);
    // A thumbnail without a crop gets the largest centred square of the picture.
    void setThumbnailSizeAndQuality(const QSize &size, int quality);
    void assignPublicationNames(const QString &folder);
    void acceptVisitor(const QString &folder, SiteVisitor *visitor);
    QString toFlashXml(GenerationContext *context) const;

    // The name the images folder shows for the photo; empty when it holds no such image.
    QString displayName(WebProject *project) const;
    // The crop, in percent, of the largest centred square of a picture of that size;
    // the whole picture when the size is not known.
    static QRectF squareCrop(const QSize &size);

    ImageReference ref_img;
    ImageReference ref_img_thumb;
    QString img_name;
    HyperLink img_link;
    QMap<QString, PhotoAlbumItemText> texts;
    int index = 0;
    bool has_custom_tooltip = false;
};

// The photos of an album, in the order the album shows them.
class PhotoAlbumImageCollection : public XmlMapping
{
public:
    PhotoAlbumImageCollection() = default;
    ~PhotoAlbumImageCollection() override;

    void map(XmlMappingStream &stream) override;

    int count() const { return images.size(); }
    QString imageNameAt(int position) const;
    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    int indexOf(const QString &name) const;
    QStringList imageNames() const;
    void addImage(const PhotoAlbumImage &image) { images.append(image); }
    bool addImageNamed(const QString &name);
    bool removeImage(const QString &name);
    void clear() { images.clear(); }

    void setThumbnailsSizeAndQuality(const QSize &size, int quality);
    void setImagesSizeAndQuality(const QSize &size, int quality);
    void setTextsFromLanguageData(const VrenkLanguageDataPhotoAlbum *languageData);
    void acceptVisitor(const QString &folder, SiteVisitor *visitor);
    void registerImagesForGeneration(GenerationContext *context, const VrenkDataPhotoAlbum *album);
    void writeFlashXml(GenerationContext *context) const;

    XmlMappingVector<PhotoAlbumImage> images;
};
