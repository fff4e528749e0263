#pragma once

#include "components/album/PhotoAlbumImage.h"

#include <QImage>
#include <QListWidget>
#include <QSize>
#include <QString>

class AsyncImageLoader;
class PhotoAlbumImagesView;
class QKeyEvent;

// One photo of the album's list: keeps a whole copy of the photo record, which the album is rebuilt from.
class PhotoAlbumImagesViewItem : public QListWidgetItem
{
public:
    PhotoAlbumImagesViewItem(PhotoAlbumImagesView *view, const PhotoAlbumImage &image);
    ~PhotoAlbumImagesViewItem() override;

    const QString &key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    PhotoAlbumImage &image() { return m_image; }
    const PhotoAlbumImage &image() const { return m_image; }
    void setImage(const PhotoAlbumImage &image) { m_image = image; }

    // The thumbnail's key in the pixmap cache: the rotation decides what the thumbnail looks like.
    QString cacheKey() const;
    int rotation() const;

private:
    QString m_key;
    PhotoAlbumImage m_image;
};

// The album's photos, one row each in album order, with thumbnails read in a worker thread.
class PhotoAlbumImagesView : public QListWidget
{
    Q_OBJECT

public:
    explicit PhotoAlbumImagesView(QWidget *parent = nullptr);
    ~PhotoAlbumImagesView() override;

    void setImages(const PhotoAlbumImageCollection &collection);
    void setThumbnailSize(int size);
    void clearImages();
    PhotoAlbumImagesViewItem *findItem(const QString &key) const;
    void moveSelectionUp();
    void moveSelectionDown();

    QSize thumbnailSize() const { return m_thumbnailSize; }
    QSize itemSize() const { return m_itemSize; }

signals:
    void sig_keyDoubleClic();
    void sig_keyDelete();
    void sig_keyReturn();

public slots:
    void onItemDoubleClicked(QListWidgetItem *item);
    void startLoading();
    void loaded(const QString &key, const QImage &image);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applySizes(int size);
    PhotoAlbumImagesViewItem *row(int index) const;

    AsyncImageLoader *m_loader = nullptr;
    QSize m_thumbnailSize{-1, -1};
    QSize m_itemSize{-1, -1};
};
