/*
 * Shows a photo, turned and darkened, under a movable crop square, and writes the choices into the
 * dialog's own copy. The stored crop is in percent of the turned photo, while the square lives in
 * preview pixels: refreshCroppingZone converts one way and storeCrop the other. A new square or a
 * quarter turn exists only in the crop item until storeCrop runs, and edited texts stay in the
 * editors until the language changes or the dialog is accepted.
 */
#include "components/album/PhotoAlbumThumbnailPropertiesDlg.h"

#include "components/album/PhotoAlbumCroppingZoneItem.h"
#include "inspector/VrenkLinkDialog.h"
#include "model/WebProject.h"
#include "ui_PhotoAlbumThumbnailPropertiesDlg.h"
#include "util/ImageLoadRequest.h"
#include "util/Translations.h"
#include "util/Utils.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/WidgetHelpers.h"

#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QTimer>
#include <QTransform>

#include <algorithm>

PhotoAlbumThumbnailPropertiesDlg::PhotoAlbumThumbnailPropertiesDlg(QWidget *parent, const QString &code,
                                                                   const PhotoAlbumImage &image)
    : QDialog(parent)
    , ui(new Ui::PhotoAlbumThumbnailPropertiesDlgClass)
{
    ui->setupUi(this);
    setFontPixelSize(ui->cb_customize_img_tooltip, 11);

    language = code;
    ui->cb_language->setCurrentLanguage(language);
    // Connected only after the initial language is set; otherwise a change signal could make
    // onLangChanged save the still empty editors over the photo's texts.
    connect(ui->cb_language, &ComboBoxLanguages::langChanged, this, &PhotoAlbumThumbnailPropertiesDlg::onLangChanged);

    m_photo = image;
    loadTexts(language);

    // Without a current project the bare image name serves as the path.
    WebProject *project = WebProject::currentProject();
    const QString folder = project ? project->projectContext().imagesPath() : QString();
    pixmap = loadScaledPixmap(folder + m_photo.imageName(), QSize(300, 300), &sourceSize);

    ui->graphicsView->setScene(&scene);
    ui->graphicsView->setCursor(Qt::ArrowCursor);

    // -1 belongs to the prompt entry and makes applyCropPercent do nothing.
    cropPercent = -1;
    ui->cb_crop_size->addItem(tr("Choose a new format"), -1);
    for (int percent : {20, 40, 60, 80, 100})
        ui->cb_crop_size->addItem(QStringLiteral("%1%").arg(percent), percent);
    ui->cb_crop_size->setValuePtr(&cropPercent, this, SLOT(onPercentCropSizeChanged()));

    zoneItem = new PhotoAlbumCroppingZoneItem(&scene);
    zoneItem->setZValue(10);
    pixmapItem = scene.addPixmap(QPixmap());
    pixmapItem->setPos(0, 0);
    pixmapItem->setZValue(0);
    pixmapItem->setCursor(Qt::ArrowCursor);

    connect(ui->bt_reset_crop_size, &QPushButton::clicked, this, &PhotoAlbumThumbnailPropertiesDlg::onResetCropSize);

    ui->grp_button_thumbnail->setAlignment(Qt::AlignTop);
    ui->grp_button_thumbnail->updateLayout();

    auto *clockwise = new StylizedButton(this);
    clockwise->setToolTip(tr("Rotate clockwise"));
    connect(clockwise, &QAbstractButton::clicked, this, &PhotoAlbumThumbnailPropertiesDlg::rotateClockwise);
    auto *antiClockwise = new StylizedButton(this);
    antiClockwise->setToolTip(tr("Rotate anticlockwise"));
    connect(antiClockwise, &QAbstractButton::clicked, this, &PhotoAlbumThumbnailPropertiesDlg::rotateAntiClockwise);
    const QImage icon(QStringLiteral(":/mini_icones/mini_rotation.png"));
    setEmbossedIcon(clockwise, QPixmap::fromImage(icon));
    // One icon serves both buttons: the horizontal mirror image shows the opposite turn.
    setEmbossedIcon(antiClockwise, QPixmap::fromImage(icon.mirrored(true, false)));
    clockwise->setObjectName(QStringLiteral("bt_rotate_clockwise"));
    antiClockwise->setObjectName(QStringLiteral("bt_rotate_anticlockwise"));
    ui->grp_button_thumbnail->addButton(antiClockwise);
    ui->grp_button_thumbnail->addButton(clockwise);

    ui->cb_customize_img_tooltip->setValuePtr(&m_photo.has_custom_tooltip);

    const QRectF crop = m_photo.thumbnailCrop();
    // A photo without a crop gets the largest centred square. The preview must be built first,
    // because the square is measured on it, and the result stored at once, because the deferred
    // refresh below reads the stored crop back.
    if (crop.width() <= 0 || crop.height() <= 0) {
        refreshCroppingZone();
        onResetCropSize();
        storeCrop();
    }

    // Runs once control returns to the event loop, when the layout can have given the view its
    // real size. The crop survives the rescaling because it is stored in percent.
    QTimer::singleShot(0, this, &PhotoAlbumThumbnailPropertiesDlg::updatePreview);

    showLink();
    ui->bt_reset_crop_size->setText(Translations::translateText("QDialogButtonBox", "Reset"));
}

PhotoAlbumThumbnailPropertiesDlg::~PhotoAlbumThumbnailPropertiesDlg()
{
    delete ui;
}

void PhotoAlbumThumbnailPropertiesDlg::showLink()
{
    ui->lLink->setText(m_photo.img_link.displayText(WebProject::currentProject(), false));
}

QSizeF PhotoAlbumThumbnailPropertiesDlg::previewSize() const
{
    return pixmapItem->boundingRect().size();
}

void PhotoAlbumThumbnailPropertiesDlg::updatePreview()
{
    refreshCroppingZone();
}

// Rebuilds both pixmaps and puts the square back to the stored crop, dropping whatever was changed
// on the crop item since the last storeCrop.
void PhotoAlbumThumbnailPropertiesDlg::refreshCroppingZone()
{
    // A photo that could not be read has nothing to show or to crop.
    if (pixmap.isNull() || sourceSize.width() <= 0 || sourceSize.height() <= 0) {
        pixmapItem->setPixmap(QPixmap());
        scene.setSceneRect(0, 0, 0, 0);
        zoneItem->setPixmap(QPixmap());
        zoneItem->setZone(QRectF());
        return;
    }
    const int rotation = m_photo.thumbnailRotation();
    QPixmap turned = pixmap;
    if (rotation != 0)
        turned = pixmap.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);

    // Quarter turns swap the sides before fitting. A 4000 by 3000 photo turned by 90 degrees in a
    // 410 by 310 view is fitted as 3000 by 4000 into 400 by 300, giving 225 by 300.
    QSizeF target = sourceSize;
    if (rotation == 90 || rotation == 270)
        target.transpose();
    target.scale(ui->graphicsView->width() - 10, ui->graphicsView->height() - 10, Qt::KeepAspectRatio);

    const QPixmap shown = turned.scaled(QSize(roundHalfUp(target.width()), roundHalfUp(target.height())),
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The dark copy becomes the background while the crop item receives the undimmed pixels. The
    // inner block ends the painter before the pixmap is handed on.
    QPixmap darkened = shown;
    {
        QPainter painter(&darkened);
        painter.fillRect(darkened.rect(), QColor(0, 0, 0, 70));
    }
    pixmapItem->setPixmap(darkened);
    scene.setSceneRect(0, 0, int(target.width()), int(target.height()));

    const QSizeF box = previewSize();
    const QRectF crop = m_photo.thumbnailCrop();
    // On a 400 by 300 preview a stored crop of 12.5, 0, 75, 100 becomes a square of 300 pixels at
    // x 50.
    const QRectF zone(crop.x() * box.width() / 100, crop.y() * box.height() / 100, crop.width() * box.width() / 100,
                      crop.height() * box.height() / 100);
    zoneItem->setPixmap(shown);
    zoneItem->setZone(zone);
}

void PhotoAlbumThumbnailPropertiesDlg::applyCropPercent(int percent)
{
    if (percent <= 0)
        return;
    const QSizeF box = previewSize();
    // Without a preview there is no square to choose; the stored crop stays.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // Clears the stored crop, so from here until storeCrop only the crop item knows the selection.
    m_photo.setThumbnailCrop(QRectF(0, 0, 0, 0));
    // The share is taken of the shorter side, less one pixel at each edge: 100 percent of a 400 by
    // 300 preview gives a side of 298 placed at 51,1.
    const double side = percent * std::min(box.width(), box.height()) / 100 - 2;
    zoneItem->setZone(QRectF((box.width() - side) / 2, (box.height() - side) / 2, side, side));
    // Back to the prompt entry, so the same percentage can be picked again.
    ui->cb_crop_size->setCurrentIndex(0);
}

void PhotoAlbumThumbnailPropertiesDlg::onResetCropSize()
{
    applyCropPercent(100);
}

void PhotoAlbumThumbnailPropertiesDlg::onPercentCropSizeChanged()
{
    applyCropPercent(cropPercent);
}

void PhotoAlbumThumbnailPropertiesDlg::storeCrop()
{
    const QSizeF box = previewSize();
    // An unreadable photo keeps the crop it had rather than a division by zero.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const QRectF zone = zoneItem->zone();
    // The inverse of the conversion in refreshCroppingZone: x 51 and width 298 on a 400 pixel wide
    // preview are stored as 12.75 and 74.5.
    m_photo.setThumbnailCrop(QRectF(100 * zone.x() / box.width(), 100 * zone.y() / box.height(),
                                    100 * zone.width() / box.width(), 100 * zone.height() / box.height()));
}

void PhotoAlbumThumbnailPropertiesDlg::rotateClockwise()
{
    rotateBy(-90);
}

void PhotoAlbumThumbnailPropertiesDlg::rotateAntiClockwise()
{
    rotateBy(90);
}

void PhotoAlbumThumbnailPropertiesDlg::rotateBy(int angle)
{
    // The order matters: the refresh shows the photo at its new angle, and only then can the
    // square be centred on the new proportions. The previous selection is given up.
    m_photo.rotate(angle);
    updatePreview();
    onResetCropSize();
}

void PhotoAlbumThumbnailPropertiesDlg::loadTexts(const QString &code)
{
    const PhotoAlbumItemText texts = m_photo.textsForLanguage(code);
    ui->edit_description->setPlainText(texts.description);
    ui->edit_tooltip->setPlainText(texts.tooltip);
}

void PhotoAlbumThumbnailPropertiesDlg::saveTexts(const QString &code)
{
    // Starts from the stored record, so whatever else it holds for this language is kept.
    PhotoAlbumItemText texts = m_photo.textsForLanguage(code);
    texts.description = ui->edit_description->toPlainText();
    texts.tooltip = ui->edit_tooltip->toPlainText();
    m_photo.setTextsForLanguage(code, texts);
}

void PhotoAlbumThumbnailPropertiesDlg::onLangChanged(const QString &code)
{
    // The editors still hold the previous language's texts here, so they are saved under the old
    // code before it is replaced.
    saveTexts(language);
    language = code;
    loadTexts(code);
}

// Connected by setupUi through its name, so renaming the slot or the button breaks the link
// without a compile error.
void PhotoAlbumThumbnailPropertiesDlg::on_pbLinkEdit_clicked()
{
    VrenkLinkDialog dialog(this, m_photo.img_link, 45, false);
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    m_photo.img_link = dialog.getValue();
    showLink();
}

void PhotoAlbumThumbnailPropertiesDlg::accept()
{
    // Crop and current texts must reach the copy before the base class closes the dialog with
    // success, since the caller then reads it through photo().
    storeCrop();
    saveTexts(language);
    QDialog::accept();
}
