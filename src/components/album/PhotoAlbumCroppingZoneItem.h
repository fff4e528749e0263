#pragma once

#include <QGraphicsRectItem>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

class QGraphicsScene;

// The bright window over a darkened photo that marks the part an album thumbnail shows;
// the user drags it, and it never leaves the photo.
class PhotoAlbumCroppingZoneItem : public QGraphicsRectItem
{
public:
    explicit PhotoAlbumCroppingZoneItem(QGraphicsScene *scene);
    ~PhotoAlbumCroppingZoneItem() override;

    void setZone(const QRectF &zone);
    QRectF zone() const;
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }
    // The zone at the proposed position pulled back onto the photo; the position is corrected too.
    QRectF constrainedZone(QPointF &position) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPixmap m_pixmap;
};
