#pragma once

#include <QGraphicsRectItem>
#include <QIcon>

class WysiwygModuleGeneric;

// A small button beside a selected component that runs one slot of the component's module.
class ComponentActionButton : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 3 };

    // action: the bare name of the module's slot, kept as given (not copied).
    ComponentActionButton(WysiwygModuleGeneric *module, const char *action);
    ~ComponentActionButton() override;

    int type() const override { return Type; }
    void setIcon(const QIcon &icon);
    bool isHovered() const { return hovered; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    WysiwygModuleGeneric *module = nullptr;
    bool hovered = false;
    const char *action = nullptr;
    QIcon icon;
};
