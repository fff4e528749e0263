#pragma once

#include <QGraphicsRectItem>
#include <QPointF>
#include <QPolygonF>

class WysiwygComponent;

// One of the eight 8 x 8 handles that a single selected component shows around its outline.
class SelectionFrameItem : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    SelectionFrameItem(WysiwygComponent *owner, int index);
    ~SelectionFrameItem() override;

    int type() const override { return Type; }

    // The resize or rotation cursor of this handle, turned with the owner.
    void setHandleCursor();

    WysiwygComponent *getOwner() const { return owner; }
    int getIndex() const { return index; }

    bool pressed = false;
    bool rotating = false;
    bool rotationMode = false;

private:
    WysiwygComponent *owner = nullptr;
    int index = 0;
};
