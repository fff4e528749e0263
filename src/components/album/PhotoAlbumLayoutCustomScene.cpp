/*
 * Lays an album out for editing as a frame rectangle with three movable zone items, and turns an
 * item's position back into a zone record. Loading discards the old items, hands the new bounds to
 * the movement manager and places each zone from a working copy, so resolving a zone never writes
 * to the given layout. Visibility and geometry queries read the live items by index, so loadLayout
 * must have run first.
 */
#include "components/album/PhotoAlbumLayoutCustomScene.h"

#include "components/album/GraphicViewItemMovementManager.h"
#include "components/album/PhotoAlbumConfig.h"
#include "components/album/PhotoAlbumZoneItem.h"
#include "util/Utils.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QPen>
#include <QPixmap>

PhotoAlbumLayoutCustomScene::PhotoAlbumLayoutCustomScene(QObject *parent)
    : QGraphicsScene(parent)
{
    manager = new GraphicViewItemMovementManager(this);
    setBackgroundBrush(QBrush(QPixmap(QStringLiteral(":/images/img_transparent_motif.png"))));
}

PhotoAlbumLayoutCustomScene::~PhotoAlbumLayoutCustomScene() = default;

void PhotoAlbumLayoutCustomScene::loadLayout(const QSize &albumSize, PhotoAlbumConfig *layout,
                                             PhotoAlbumDesignSettings *design)
{
    for (PhotoAlbumZoneItem *&item : zoneItems) {
        delete item;
        item = nullptr;
    }
    delete albumFrameItem;
    albumFrameItem = nullptr;

    const QRect r(QPoint(0, 0), albumSize);
    // Detaches the resize frame from the items just deleted.
    manager->setBounds(r);
    albumRect = r;

    // Added before the zones: its stacking value stays 0 like the selector's, and between equals
    // the later item is drawn on top.
    albumFrameItem = addRect(QRectF(0, 0, albumSize.width(), albumSize.height()), QPen(Qt::black, 0), QBrush());
    albumFrameItem->setFlag(QGraphicsItem::ItemIsSelectable, false);
    albumFrameItem->setFlag(QGraphicsItem::ItemIsMovable, false);
    albumFrameItem->setFlag(QGraphicsItem::ItemIsFocusable, false);
    albumFrameItem->setCursor(Qt::ArrowCursor);

    createZoneItems(layout, design);
}

void PhotoAlbumLayoutCustomScene::createZoneItems(PhotoAlbumConfig *layout, PhotoAlbumDesignSettings *design)
{
    createZoneItem(0, layout->conf_rect_selector, QStringLiteral("selector"), layout, design);
    createZoneItem(1, layout->conf_rect_img, QStringLiteral("preview"), layout, design);
    createZoneItem(2, layout->conf_rect_text, QStringLiteral("text"), layout, design);
}

void PhotoAlbumLayoutCustomScene::createZoneItem(int index, const PhotoAlbumZone &zone, const QString &kind,
                                                 PhotoAlbumConfig *layout, PhotoAlbumDesignSettings *design)
{
    workingZones[index] = zone;
    auto *item = new PhotoAlbumZoneItem(manager, layout, design);
    zoneItems[index] = item;
    item->setZValue(index);
    item->setData(0, kind);

    PhotoAlbumZone &working = workingZones[index];
    // computeRect needs a container; pointing it at the member rather than a local keeps the
    // pointer valid while the scene lives. In an 800 by 600 album, a zone at x 700 that is 200
    // wide is then clipped to 100.
    working.container = &albumRect;
    QRect zr = working.computeRect() & albumRect;
    // Only a zone wholly outside the album leaves nothing of itself inside.
    if (!albumRect.contains(zr))
        zr = QRect(0, 0, 100, 100);
    zr = zr.normalized();
    item->setRect(0, 0, zr.width(), zr.height());
    // Set while the item has no scene, so itemChange lets the position through without asking the
    // movement manager. This is why addItem comes last.
    item->setPos(zr.left(), zr.top());

    addItem(item);
}

void PhotoAlbumLayoutCustomScene::updateZoneVisibility(const PhotoAlbumConfig &layout)
{
    zoneItems[0]->setVisible(layout.has_zone_selector);
    zoneItems[1]->setVisible(layout.has_zone_preview);
    zoneItems[2]->setVisible(layout.has_zone_comment && !layout.comment_is_included);
}

QRectF PhotoAlbumLayoutCustomScene::zoneSceneRect(int index) const
{
    const PhotoAlbumZoneItem *item = zoneItems[index];
    const QPointF position = item->pos();
    const QRectF shape = item->boundingRect();
    return QRectF(roundHalfUp(position.x()), roundHalfUp(position.y()), roundHalfUp(shape.width()),
                  roundHalfUp(shape.height()));
}

PhotoAlbumZone PhotoAlbumLayoutCustomScene::zoneFromItem(int index, bool anchored, int align, bool anchorX,
                                                         bool anchorY, bool fixedWidth, bool fixedHeight) const
{
    const QRectF r = zoneSceneRect(index);
    const QRect bounds = manager->bounds();
    PhotoAlbumZone zone;
    // Goes through text, so zoneText and the parser hold the whole conversion. An unanchored item
    // at 200,150 sized 400 by 300 in an 800 by 600 album gives 25%, 25%, 50% and 50%.
    zone.fromString(PhotoAlbumZoneItem::zoneText(r.toRect(), bounds.size(), anchored, align, anchorX, anchorY,
                                                 fixedWidth, fixedHeight));
    return zone;
}
