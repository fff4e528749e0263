#pragma once

#include "components/album/PhotoAlbumConfig.h"
#include "components/common/VrenkModuleGeneric.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class AsyncImageLoader;
class VrenkDataPhotoAlbum;
class WysiwygView;

// The photo album on the canvas: its page layout drawn with the thumbnails of the photos that
// the selector can show and the first photo in large, loaded only when missing or out of date.
class VrenkModulePhotoAlbum : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    using CachedThumbnail = PhotoAlbumCachedImage;

    VrenkModulePhotoAlbum();
    ~VrenkModulePhotoAlbum() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
    int getBorderSize(ComponentDataBase *data) override;

    // Drops out-of-date entries and asks the loader for what the layout can show and is missing.
    void reloadThumbnails();
    QSize minimumItemSize() const;
    WysiwygView *findWysiwygView() const;

    // Thumbnail cells of the selector at the current size; -1 without a selector zone.
    int visibleThumbnailCount = 0;
    PhotoAlbumImageCache thumbnailCache;
    QString firstImageName;
    AsyncImageLoader *photoLoader = nullptr;

public slots:
    void onFinishImagesLoading();
    void photoLoaded(const QString &name, const QImage &image);

private:
    VrenkDataPhotoAlbum *albumData() const;
};
