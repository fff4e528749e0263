#pragma once

#include "components/album/PhotoAlbumZone.h"

#include <QGraphicsScene>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class GraphicViewItemMovementManager;
class PhotoAlbumConfig;
class PhotoAlbumDesignSettings;
class PhotoAlbumZoneItem;
class QGraphicsRectItem;

// The custom layout editor's scene: the album as a rectangle at the origin, in album pixels,
// with one movable item per zone over a checkerboard.
class PhotoAlbumLayoutCustomScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit PhotoAlbumLayoutCustomScene(QObject *parent = nullptr);
    ~PhotoAlbumLayoutCustomScene() override;

    GraphicViewItemMovementManager *movementManager() const { return manager; }

    // Builds or rebuilds the album's frame and zone items; layout and design must outlive the scene.
    void loadLayout(const QSize &albumSize, PhotoAlbumConfig *layout, PhotoAlbumDesignSettings *design);
    void updateZoneVisibility(const PhotoAlbumConfig &layout);

    // Index 0 selector, 1 preview, 2 comment: the item's rectangle in whole album pixels.
    QRectF zoneSceneRect(int index) const;
    PhotoAlbumZone zoneFromItem(int index, bool anchored, int align, bool anchorX, bool anchorY, bool fixedWidth,
                                bool fixedHeight) const;

    PhotoAlbumZoneItem *zoneItem(int index) const { return zoneItems[index]; }
    QGraphicsRectItem *albumFrame() const { return albumFrameItem; }
    QRect album() const { return albumRect; }

private:
    void createZoneItems(PhotoAlbumConfig *layout, PhotoAlbumDesignSettings *design);
    void createZoneItem(int index, const PhotoAlbumZone &zone, const QString &kind, PhotoAlbumConfig *layout,
                        PhotoAlbumDesignSettings *design);

    PhotoAlbumZone workingZones[3];
    PhotoAlbumZoneItem *zoneItems[3] = {nullptr, nullptr, nullptr};
    QGraphicsRectItem *albumFrameItem = nullptr;
    QRect albumRect;
    GraphicViewItemMovementManager *manager = nullptr;
};
