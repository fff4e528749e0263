/*
 * Shows the zones of an album layout in a zoomable scene and turns the moved items back into zone
 * settings. The dialog's own layout copy is loaded into the scene; storeZones reads the items
 * back, both on OK and before the comment check box rebuilds the scene. Moves made since the last
 * such store are not in the copy until accept() runs. Resizing the dialog picks the zoom that fits
 * the album.
 */
#include "components/album/AdvancedLayoutPropertiesDlg.h"

#include "components/album/GraphicViewItemMovementManager.h"
#include "components/album/PhotoAlbumLayoutCustomScene.h"
#include "ui_AdvancedLayoutPropertiesDlg.h"
#include "util/Geometry.h"

#include <QResizeEvent>
#include <QSizeF>
#include <QTransform>

#include <algorithm>

AdvancedLayoutPropertiesDlg::AdvancedLayoutPropertiesDlg(QWidget *parent, bool, const QSize &size,
                                                         const PhotoAlbumConfig &albumLayout,
                                                         PhotoAlbumDesignSettings *albumDesign)
    : QDialog(parent)
    , ui(new Ui::AdvancedLayoutPropertiesDlgClass)
{
    ui->setupUi(this);

    // Filled before loadLayout, which gets the address of this copy. The design is neither copied
    // nor deleted here, so it must outlive its use by the dialog.
    albumSize = size;
    layout = albumLayout;
    design = albumDesign;

    // The scene is a child of the dialog and goes with it; the form object has no parent and is
    // deleted in the destructor.
    scene = new PhotoAlbumLayoutCustomScene(this);
    ui->graphicsView->setScene(scene);
    scene->loadLayout(albumSize, &layout, design);
    scene->updateZoneVisibility(layout);

    // Set before its signal is connected, otherwise a ticked box would store and rebuild the scene
    // during construction.
    ui->cb_comment_is_included->setChecked(layout.comment_is_included);

    // The bare percentage is kept as item data. resizeEvent looks up tens from 10 to 100, so those
    // entries must stay.
    for (int zoom : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 300})
        ui->cb_zoom->addItem(QStringLiteral("%1%").arg(zoom, 0, 10), zoom);

    // activated is sent for the user's choice only, which is why resizeEvent calls onZoomChanged
    // itself.
    connect(ui->cb_zoom, qOverload<int>(&QComboBox::activated), this, &AdvancedLayoutPropertiesDlg::onZoomChanged);
    connect(ui->cb_magnetic_grid, &QCheckBox::toggled, this, &AdvancedLayoutPropertiesDlg::enabledMagneticGrid);
    connect(ui->cb_comment_is_included, &QCheckBox::toggled, this, &AdvancedLayoutPropertiesDlg::onCommentIsIncluded);

    // Ticked after connecting, so that the change of state switches the scene's grid on.
    ui->cb_magnetic_grid->setChecked(true);
}

AdvancedLayoutPropertiesDlg::~AdvancedLayoutPropertiesDlg()
{
    delete ui;
}

void AdvancedLayoutPropertiesDlg::onZoomChanged(int index)
{
    const double factor = ui->cb_zoom->itemData(index, Qt::UserRole).toInt() / 100.0;
    // Replaces the former transform, so zooms do not multiply: 150 gives a scale of 1.5 whatever
    // was set before.
    ui->graphicsView->setTransform(QTransform::fromScale(factor, factor));
}

void AdvancedLayoutPropertiesDlg::enabledMagneticGrid(bool enabled)
{
    scene->movementManager()->setMagneticGrid(enabled ? QSize(10, 10) : QSize(-1, -1));
}

void AdvancedLayoutPropertiesDlg::onCommentIsIncluded(bool included)
{
    // What the user has done so far survives the rebuild.
    storeZones();
    layout.comment_is_included = included;
    scene->loadLayout(albumSize, &layout, design);
    scene->updateZoneVisibility(layout);
}

void AdvancedLayoutPropertiesDlg::accept()
{
    // Must come before the dialog closes, since the caller then reads getConfig().
    storeZones();
    QDialog::accept();
}

void AdvancedLayoutPropertiesDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QSizeF available(ui->graphicsView->width(), ui->graphicsView->height());
    const QSizeF album(albumSize.width() + 10, albumSize.height() + 10);
    // An album of 790 x 590 counts as 800 x 600 with its margin. In a view of 500 x 400 it fits as
    // 500 x 375, which is 62 percent and becomes 60 below.
    const QSizeF fitted = album.scaled(available, Qt::KeepAspectRatio);
    // Forgives the last bits of the division, so an exact 60 % is not read as 59.
    int zoom = truncateNearlyExact(fitted.width() / album.width() * 100);
    zoom = std::max(std::min((zoom / 10) * 10, 100), 10);
    const int index = ui->cb_zoom->findData(zoom, Qt::UserRole);
    if (index < 0)
        return;
    ui->cb_zoom->setCurrentIndex(index);
    onZoomChanged(index);
}

void AdvancedLayoutPropertiesDlg::storeZones()
{
    enum Arrangement { None, Top, Bottom, Left, Right };
    const QRectF sel = scene->zoneSceneRect(0);
    const QRectF prev = scene->zoneSceneRect(1);

    Arrangement arrangement = None;
    // A side is looked for only when the selector keeps its size; otherwise all zones are stored
    // without an arrangement.
    if (layout.selector_keep_size_when_window_resizing) {
        // A wide selector can only be at the top or bottom, a tall or square one only left or
        // right. If it sticks out of the preview on neither side, the arrangement stays None.
        if (sel.width() > sel.height()) {
            if (prev.top() > sel.top())
                arrangement = Top;
            else if (sel.top() + sel.height() > prev.top() + prev.height())
                arrangement = Bottom;
        } else {
            if (prev.left() > sel.left())
                arrangement = Left;
            else if (sel.left() + sel.width() > prev.left() + prev.width())
                arrangement = Right;
        }
    }

    *layout.getZone(2) = scene->zoneFromItem(2, false, -1, false, false, false, false);

    // Within a case both zones get the same number, and zone 0 has one flag more than zone 1: the
    // last one for Top and Bottom, the one before it for Left and Right.
    switch (arrangement) {
    case Top:
        *layout.getZone(0) = scene->zoneFromItem(0, true, 1, false, true, false, true);
        *layout.getZone(1) = scene->zoneFromItem(1, true, 1, false, true, false, false);
        break;
    case Bottom:
        *layout.getZone(0) = scene->zoneFromItem(0, true, 7, false, true, false, true);
        *layout.getZone(1) = scene->zoneFromItem(1, true, 7, false, true, false, false);
        break;
    case Left:
        *layout.getZone(0) = scene->zoneFromItem(0, true, 3, true, false, true, false);
        *layout.getZone(1) = scene->zoneFromItem(1, true, 3, true, false, false, false);
        break;
    case Right:
        *layout.getZone(0) = scene->zoneFromItem(0, true, 5, true, false, true, false);
        *layout.getZone(1) = scene->zoneFromItem(1, true, 5, true, false, false, false);
        break;
    case None:
        *layout.getZone(0) = scene->zoneFromItem(0, false, -1, false, false, false, false);
        *layout.getZone(1) = scene->zoneFromItem(1, false, -1, false, false, false, false);
        break;
    }
}
