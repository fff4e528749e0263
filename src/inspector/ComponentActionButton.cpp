/*
 * Draws a small icon button in a component's scene and, on mouse release, calls a method of the
 * module by name. The constructor leaves the button hidden, so other code has to give it an icon,
 * place it and show it. The hover handlers flip a flag that paint() reads, and the empty press
 * handler exists so that the release arrives here.
 */
#include "inspector/ComponentActionButton.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "util/ImagePainting.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>

ComponentActionButton::ComponentActionButton(WysiwygModuleGeneric *module, const char *action)
    : QGraphicsRectItem(nullptr)
    , module(module)
    , action(action)
{
    // The scene takes ownership of an added item. With no module, or a component outside a scene,
    // the button stays unowned until someone adds or deletes it.
    WysiwygComponent *owner = module ? module->getComponent() : nullptr;
    if (owner && owner->scene())
        owner->scene()->addItem(this);
    setZValue(1000000);
    setCursor(Qt::PointingHandCursor);
    setAcceptHoverEvents(true);
    setRect(0, 0, 25, 25);
    hide();
}

ComponentActionButton::~ComponentActionButton() = default;

void ComponentActionButton::setIcon(const QIcon &newIcon)
{
    icon = newIcon;
}

void ComponentActionButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = rect();
    const QSize size = r.size().toSize();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    QColor top(QStringLiteral("#c1fcfe"));
    top.setAlphaF(0.8f);
    QColor bottom(QStringLiteral("#055fc0"));
    bottom.setAlphaF(0.8f);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setBrush(gradient);
    painter->setPen(QPen(QColor(50, 50, 50, 100), 0));
    const QRect rounded(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
    drawRoundedRect(painter, rounded, 4);
    painter->setBrush(Qt::NoBrush);
    const QPixmap picture = icon.pixmap(size, QIcon::Normal, QIcon::Off);
    // The picture is scaled into what the inset leaves of the 25 by 25 rectangle: 21 by 21
    // normally, 23 by 23 while hovered.
    const int inset = hovered ? 1 : 2;
    painter->drawPixmap(rounded.adjusted(inset, inset, -inset, -inset), picture);
}

void ComponentActionButton::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    hovered = true;
    QGraphicsRectItem::hoverEnterEvent(event);
}

void ComponentActionButton::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    hovered = false;
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void ComponentActionButton::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    // Accepting the press is enough to receive the release.
}

void ComponentActionButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    if (!module || !action)
        return;
    // The method is looked up by name at run time, so renaming the slot does not fail to compile
    // here; it has to take no arguments.
    QMetaObject::invokeMethod(module, action, Qt::AutoConnection);
    prepareGeometryChange();
    update();
}
