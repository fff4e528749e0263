#pragma once

#include <QGraphicsRectItem>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

class GraphicViewItemMovementManager;
class QGraphicsScene;

// What the movement manager keeps for one managed item; the item embeds it for its whole life
// and forwards its selection and position changes to the manager.
class GraphicViewMovableItem
{
public:
    GraphicViewMovableItem(GraphicViewItemMovementManager *manager, QGraphicsItem *item);

    GraphicViewItemMovementManager *manager() const { return m_manager; }

    // Compared with the resize frame, which is the item plus two handle bands.
    QSize minimumSize{50, 50};
    // Applies only when both components are 0 or more.
    QSize maximumSize{-1, -1};
    int savedZValue = 0;
    QGraphicsItem *item = nullptr;

private:
    GraphicViewItemMovementManager *m_manager = nullptr;
};

// The eight-handle frame drawn around the selected managed item; dragging a handle moves the
// item's edges. One per scene, owned by the scene.
class GraphicViewItemResizeFrame : public QGraphicsRectItem
{
public:
    explicit GraphicViewItemResizeFrame(GraphicViewItemMovementManager *manager);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // Null detaches and hides the frame.
    void setTarget(GraphicViewMovableItem *record);
    GraphicViewMovableItem *target() const { return m_target; }
    void fitToRect(const QRectF &targetRect);
    void layoutHandles(const QRect &targetRect);
    // 0 to 7 clockwise from the top-left corner, -1 outside the handles.
    int handleAt(const QPoint &p) const;
    // True when r breaks the target's size limits, with excess the amount per axis.
    bool sizeExcess(const QRect &r, QPoint &excess) const;

    int activeHandle = -1;
    int handleSize = 15;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void setHandlesVisible(bool visible);

    GraphicViewItemMovementManager *manager = nullptr;
    GraphicViewMovableItem *m_target = nullptr;
    QRect pressRect;
    QGraphicsRectItem *handles[8] = {};
};

// Moves the managed items of one scene: pulls moves onto a magnetic grid, keeps items inside the
// bounds, raises the selected item and attaches the resize frame to it.
class GraphicViewItemMovementManager : public QObject
{
    Q_OBJECT

public:
    explicit GraphicViewItemMovementManager(QGraphicsScene *scene);

    // (-1, -1) switches the grid off.
    void setMagneticGrid(const QSize &step);
    QSize magneticGridStep() const { return magneticGrid; }
    // Detaches the frame, keeps items inside r and shows r's border with a 25-pixel margin around it.
    void setBounds(const QRect &r);
    QRect bounds() const { return m_bounds; }

    void setItemSelected(GraphicViewMovableItem *record, bool selected);
    // Corrects *position in place; returns the item's resulting rectangle on the scene.
    QRect constrainMove(QGraphicsItem *item, QPoint *position);

    GraphicViewItemResizeFrame *frame() const { return resizeFrame; }
    QGraphicsRectItem *border() const { return borderItem; }

private:
    QPoint snapToGrid(const QPoint &topLeft, const QSize &size) const;

    QGraphicsScene *scene = nullptr;
    QRect m_bounds;
    GraphicViewItemResizeFrame *resizeFrame = nullptr;
    // Made by the first setBounds and only moved afterwards, so rebuilds never stack borders.
    QGraphicsRectItem *borderItem = nullptr;
    QSize magneticGrid{10, 10};
    int snapDistance = 5;
};
