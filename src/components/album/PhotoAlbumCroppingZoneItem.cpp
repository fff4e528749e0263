/*
 * Shows a draggable crop window over a photo and keeps it within the scene. Both setZone and mouse
 * drags change the position, so both pass through itemChange, which asks constrainedZone for a
 * corrected position before Qt applies it. Painting uses the resulting position to pick the
 * matching part of the pixmap.
 */
#include "components/album/PhotoAlbumCroppingZoneItem.h"

#include "util/Geometry.h"
#include "util/Utils.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>

PhotoAlbumCroppingZoneItem::PhotoAlbumCroppingZoneItem(QGraphicsScene *scene)
    : QGraphicsRectItem(nullptr)
{
    if (scene)
        scene->addItem(this);
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Without it a move never passes through itemChange, and the zone could leave the photo.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setCursor(Qt::SizeAllCursor);
}

PhotoAlbumCroppingZoneItem::~PhotoAlbumCroppingZoneItem() = default;

void PhotoAlbumCroppingZoneItem::setZone(const QRectF &zone)
{
    // The size first, so that the position check sees the new size.
    setRect(0, 0, zone.width(), zone.height());
    // Within a scene this goes through itemChange, so zone() may afterwards differ from the zone
    // asked for.
    setPos(zone.x(), zone.y());
}

QRectF PhotoAlbumCroppingZoneItem::zone() const
{
    return QRectF(pos().x(), pos().y(), rect().width(), rect().height());
}

// Only the position is corrected, by the offset from keepRectInside; the size stays the same.
QRectF PhotoAlbumCroppingZoneItem::constrainedZone(QPointF &position) const
{
    QRectF candidate(position, rect().size());
    QRectF bounds;
    if (QGraphicsScene *s = scene()) {
        const QRectF sceneBounds = s->sceneRect();
        bounds = QRectF(roundHalfUp(sceneBounds.x()), roundHalfUp(sceneBounds.y()), roundHalfUp(sceneBounds.width()),
                        roundHalfUp(sceneBounds.height()));
    }
    QPointF offset(0, 0);
    keepRectInside(bounds, candidate, offset);
    position += offset;
    return candidate.translated(offset);
}

QVariant PhotoAlbumCroppingZoneItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == QGraphicsItem::ItemPositionChange && scene()) {
        QPointF position = value.toPointF();
        const QRectF zone = constrainedZone(position);
        // The item still has its old position here, so the proposed zone is mapped to item
        // coordinates, which ensureVisible expects.
        ensureVisible(QRectF(mapFromScene(position), zone.size()), 50, 50);
        return position;
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void PhotoAlbumCroppingZoneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF r = rect();
    const QRectF inner(r.x() + 3, r.y() + 3, r.width() - 6, r.height() - 6);
    // The brush lines up with the scene origin, where the darkened copy of the same picture lies.
    painter->setBrushOrigin(-pos());
    // At position (40, 30) the brush origin is (-40, -30), so the inner corner (3, 3) shows
    // picture pixel (43, 33).
    painter->fillRect(inner, QBrush(m_pixmap));
    painter->setPen(QPen(Qt::white, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
}
