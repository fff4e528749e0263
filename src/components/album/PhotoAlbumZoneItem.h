#pragma once

#include "components/album/GraphicViewItemMovementManager.h"

#include <QGraphicsRectItem>
#include <QRect>
#include <QSize>
#include <QString>

class PhotoAlbumConfig;
class PhotoAlbumDesignSettings;

// One zone of an album layout (selector, preview or comment) on the custom layout editor's
// scene: paints a live sample of the zone and lets the movement manager move and resize it.
// Its kind ("selector", "preview" or "text") is the item's data under key 0.
class PhotoAlbumZoneItem : public QGraphicsRectItem
{
public:
    PhotoAlbumZoneItem(GraphicViewItemMovementManager *manager, PhotoAlbumConfig *layout,
                       PhotoAlbumDesignSettings *design);
    ~PhotoAlbumZoneItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    GraphicViewMovableItem &movable() { return movableRecord; }

    // The zone description of a rectangle in album pixels inside an album of the given size:
    // percentages of the album, or pixel offsets and sizes from the side named by align.
    static QString zoneText(const QRect &rect, const QSize &album, bool anchored, int align, bool anchorX,
                            bool anchorY, bool fixedWidth, bool fixedHeight);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    GraphicViewMovableItem movableRecord;
    PhotoAlbumConfig *layout = nullptr;
    PhotoAlbumDesignSettings *design = nullptr;
};
