#pragma once

#include <QGraphicsRectItem>
#include <QPointF>
#include <QPolygonF>

class WysiwygComponent;

// One of the eight 8 x 8 handles that a single selected component shows around its outline.
// Dragging it resizes the component with the opposite corner or edge in place, or, in
// rotation mode, turns the component about its centre.
class SelectionFrameItem : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    SelectionFrameItem(WysiwygComponent *owner, int index);
    ~SelectionFrameItem() override;

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The resize or rotation cursor of this handle, turned with the owner.
    void setHandleCursor();
    // Placement by the owner, which must not count as a drag step.
    void placeAt(const QPointF &position);

    WysiwygComponent *getOwner() const { return owner; }
    int getIndex() const { return index; }

    bool pressed = false;
    bool rotating = false;
    bool rotationMode = false;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool isGrabbed() const;
    void rotationStep(const QPointF &position);
    void resizeStep(const QPointF &position);

    WysiwygComponent *owner = nullptr;
    int index = 0;
    QPointF pressScenePos;
    QPolygonF pressPolygon;
    QPointF pressOwnerPos;
    int pressRotation = 0;
    QPointF rotationCentre;
    bool placing = false;
};
