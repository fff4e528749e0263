#pragma once

#include "components/album/PhotoAlbumImage.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QPixmap>
#include <QSize>
#include <QString>

class PhotoAlbumCroppingZoneItem;
class QGraphicsPixmapItem;

namespace Ui {
class PhotoAlbumThumbnailPropertiesDlgClass;
}

// Edits one album photo on a copy: the square its thumbnail shows, quarter turns,
// texts per language and its link. The caller takes the copy back only after OK.
class PhotoAlbumThumbnailPropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    PhotoAlbumThumbnailPropertiesDlg(QWidget *parent, const QString &language, const PhotoAlbumImage &image);
    ~PhotoAlbumThumbnailPropertiesDlg() override;

    PhotoAlbumImage &photo() { return m_photo; }
    Ui::PhotoAlbumThumbnailPropertiesDlgClass *form() const { return ui; }
    PhotoAlbumCroppingZoneItem *croppingZone() const { return zoneItem; }
    QGraphicsPixmapItem *previewItem() const { return pixmapItem; }

public slots:
    void accept() override;
    void onLangChanged(const QString &code);
    void onResetCropSize();
    void onPercentCropSizeChanged();
    void refreshCroppingZone();
    void rotateAntiClockwise();
    void rotateClockwise();
    void updatePreview();
    void on_pbLinkEdit_clicked();

private:
    void applyCropPercent(int percent);
    void rotateBy(int angle);
    void loadTexts(const QString &code);
    void saveTexts(const QString &code);
    void storeCrop();
    // Width and height of the preview as shown; empty when the photo could not be read.
    QSizeF previewSize() const;
    void showLink();

    Ui::PhotoAlbumThumbnailPropertiesDlgClass *ui = nullptr;
    PhotoAlbumImage m_photo;
    QString language;
    int cropPercent = -1;
    QGraphicsScene scene;
    QGraphicsPixmapItem *pixmapItem = nullptr;
    PhotoAlbumCroppingZoneItem *zoneItem = nullptr;
    QPixmap pixmap;
    QSize sourceSize{-1, -1};
};
