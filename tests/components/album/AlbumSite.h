#pragma once

// A site for the album's tests: the languages en (first) and de, an album "U" of 400 by 320
// pixels on Home.wpml, pictures written into the project's images folder, a generation context
// whose files land in a work folder apart from the project, and the project made the open one.

#include "support/ComponentFixture.h"

#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"

#include <QImage>

struct AlbumSite : ComponentOutput<VrenkDataPhotoAlbum>
{
    AlbumSite()
        : ComponentOutput(QStringLiteral("Home.wpml"), QStringLiteral("U"), QPoint())
    {
        separateWorkFolder();
        setLanguage(QStringLiteral("en"));
        data.pageKey = QStringLiteral("Home.wpml");
        data.geometry.size = QSize(400, 320);
        WebProject::setCurrentProject(&site.project);
    }
    ~AlbumSite() { WebProject::setCurrentProject(nullptr); }

    void setLanguage(const QString &lang)
    {
        context.setLanguages(lang, lang);
        context.setContentLanguage(lang);
    }

    QString workPath() const { return site.request.WorkPath; }

    // A picture of that size, written as PNG under the name.
    bool writePicture(const QString &name, const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(imagesPath() + name, "PNG");
    }

    // A photo of the album, named after its resource, with its publication names.
    PhotoAlbumImage &addPhoto(const QString &name)
    {
        data.img_collection.addImageNamed(name);
        PhotoAlbumImage &photo = data.img_collection.images.last();
        photo.assignPublicationNames(data.outputFolderName());
        return photo;
    }

    VrenkLanguageDataPhotoAlbum *texts(const QString &lang) { return data.getLanguageData(lang); }
    void addText(const QString &lang, const QString &description, const QString &tooltip = QString())
    {
        PhotoAlbumItemText item;
        item.description = description;
        item.tooltip = tooltip;
        texts(lang)->addItem(item);
    }
};
