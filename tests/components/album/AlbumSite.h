#pragma once

// A site for the album's tests: the languages en (first) and de, an album "U" of
// 400 by 320 pixels on Home.wpml, pictures written into the project's images
// folder, a generation context whose files land in a temporary work folder, and
// the project made the open one.

#include "support/SiteFixture.h"

#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

struct AlbumSite
{
    QTemporaryDir dir;
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home.wpml")};
    VrenkDataPhotoAlbum album;

    AlbumSite()
    {
        site.project.projectContext().setRootPath(dir.path() + QLatin1String("/project/"));
        site.request.WorkPath = dir.path() + QLatin1String("/work/");
        QDir().mkpath(imagesPath());
        setLanguage(QStringLiteral("en"));
        album.unid = QStringLiteral("U");
        album.pageKey = QStringLiteral("Home.wpml");
        album.geometry.size = QSize(400, 320);
        WebProject::setCurrentProject(&site.project);
    }
    ~AlbumSite() { WebProject::setCurrentProject(nullptr); }

    void setLanguage(const QString &lang)
    {
        context.setLanguages(lang, lang);
        context.setContentLanguage(lang);
    }

    QString imagesPath() const { return site.project.projectContext().imagesPath(); }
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
        album.img_collection.addImageNamed(name);
        PhotoAlbumImage &photo = album.img_collection.images.last();
        photo.assignPublicationNames(album.outputFolderName());
        return photo;
    }

    VrenkLanguageDataPhotoAlbum *texts(const QString &lang) { return album.getLanguageData(lang); }
    void addText(const QString &lang, const QString &description, const QString &tooltip = QString())
    {
        PhotoAlbumItemText item;
        item.description = description;
        item.tooltip = tooltip;
        texts(lang)->addItem(item);
    }
};
