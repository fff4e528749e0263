/*
 * Draws one handle of a selected component and turns its dragging into a resize or a rotation. A
 * press stores the component's outline, position and angle; each move then reaches itemChange(),
 * which calls resizeStep() or rotationStep(), and these register a new geometry with the scene.
 * Steps measure the pointer against the stored press state, so rounding does not add up over a
 * drag. The release applies the keep-ratio setting, puts the handles back in place and tells the
 * module.
 */
#include "canvas/SelectionFrameItem.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"
#include "util/Geometry.h"
#include "util/ImagePainting.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Per handle index: the polygon corner that stays in place and the other end of the fixed edge.
const int kFixedCorner[8] = {2, 2, 3, 3, 0, 0, 1, 1};
// Handle 0, for example, keeps corner 2 in place and measures along the edge from corner 2 to
// corner 3. The order of the two corners also sets the sign of the cross product in resizeStep(),
// so both tables must change together.
const int kReferenceCorner[8] = {3, 3, 2, 0, 1, 1, 0, 2};

} // namespace

SelectionFrameItem::SelectionFrameItem(WysiwygComponent *owner, int index)
    : QGraphicsRectItem(0, 0, 8, 8, nullptr)
    , owner(owner)
    , index(index)
{
    // Position changes drive the resize, which Qt only reports with the second flag.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges);
}

SelectionFrameItem::~SelectionFrameItem() = default;

// Picks the image for the handle's index and the current mode; without an image the handle has no
// cursor of its own.
void SelectionFrameItem::setHandleCursor()
{
    WysiwygScene *scene = owner ? owner->getScene() : nullptr;
    if (!scene || index < 0 || index > 7)
        return;
    QPixmap image = rotationMode ? scene->rotationCursors[index] : scene->resizeCursors[index];
    if (image.isNull()) {
        unsetCursor();
        return;
    }
    // The arrows have to follow the component's rotation, as its edges do.
    if (owner->geometry.rot != 0)
        image = image.transformed(QTransform().rotate(owner->geometry.rot), Qt::SmoothTransformation);
    // The hot spot is computed after the rotation, since the turned image may be larger.
    setCursor(QCursor(image, image.width() / 2, image.height() / 2));
}

// Moves the handle from code. The flag makes itemChange() pass the move through, so that it is
// neither clamped to the page nor taken for a drag.
void SelectionFrameItem::placeAt(const QPointF &position)
{
    placing = true;
    setPos(position);
    placing = false;
}

void SelectionFrameItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (pressed || !owner)
        return;
    const QSize size = owner->geometry.size;
    // Middle handles would cover the corner handles of a narrow component.
    if ((index == 1 || index == 5) && size.width() <= 8)
        return;
    if ((index == 3 || index == 7) && size.height() <= 8)
        return;
    // On a component up to 16 pixels wide or high the handle is drawn 6 pixels wide instead of 8.
    const double inset = (size.width() <= 16 || size.height() <= 16) ? 1 : 0;
    const QRectF r = rect().adjusted(inset, inset, -inset, -inset);

    painter->setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    QColor top = QColor(QStringLiteral("#c1fcfe")).lighter(130);
    top.setAlphaF(0.8f);
    QColor bottom(QStringLiteral("#055fc0"));
    bottom.setAlphaF(0.8f);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setBrush(gradient);
    painter->setPen(QPen(QColor(40, 40, 40, 150), 1));
    drawRoundedRect(painter, QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())), 2);
    if (rotationMode || rotating) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QColor(0, 0, 255, 150));
        painter->drawRoundedRect(r.adjusted(2, 2, -2, -2), 25, 25, Qt::RelativeSize);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
}

bool SelectionFrameItem::isGrabbed() const
{
    WysiwygScene *scene = owner ? owner->getScene() : nullptr;
    return scene && scene->grabbedItem() == this;
}

// Records the state against which the steps of the drag measure, so it has to be complete before
// the first move.
void SelectionFrameItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!owner || !owner->isEditable())
        return;
    QGraphicsRectItem::mousePressEvent(event);
    pressed = true;
    pressPolygon = owner->getPolygon();
    pressOwnerPos = owner->pos();
    pressScenePos = event->scenePos();
    pressRotation = owner->geometry.rot;
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the outline;
    // adding the component's position brings it into scene coordinates.
    if (pressPolygon.size() > 2)
        rotationCentre = (pressPolygon.at(0) + pressPolygon.at(2)) / 2 + QPointF(owner->geometry.pos);
    WysiwygScene *scene = owner->getScene();
    WysiwygModuleGeneric *module = owner->getModule();
    // Settled once per press, so a change of the scene's mode during the drag does not alter this
    // flag.
    rotating = scene && scene->rotationMode && module && module->isRotatable();
    for (SelectionFrameItem *handle : owner->getHandles()) {
        if (handle != this)
            handle->hide();
    }
    owner->hideActionButtons();
}

void SelectionFrameItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!owner || !owner->isEditable())
        return;
    QGraphicsRectItem::mouseReleaseEvent(event);
    if (!owner->isEditable())
        return;
    owner->applyKeepRatio(index);
    // Comes after the keep-ratio step, which may still change the geometry that the handles
    // follow.
    owner->updateHandles();
    pressed = false;
    rotating = false;
    // resizeStep() set this flag; it is cleared before onResized() so that the module no longer
    // finds a resize under way.
    owner->resizing = false;
    if (WysiwygModuleGeneric *module = owner->getModule())
        module->onResized();
    owner->refreshItem();
}

// Qt asks here before a move, when the returned position replaces the proposed one, and reports
// here after it. The limits belong to the first call and the resize or rotation to the second,
// which sees the final position.
QVariant SelectionFrameItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (placing || !owner)
        return QGraphicsRectItem::itemChange(change, value);
    if (change == ItemPositionChange) {
        QPointF position = value.toPointF();
        // A resize handle stays within the page, while a rotating one may leave it, since only its
        // direction from the centre counts.
        if (!rotating && isGrabbed()) {
            const QRectF area = owner->getScene()->pageRect();
            // std::clamp needs an upper bound not below the lower one; std::max keeps that true
            // even for a negative width.
            position.setX(std::clamp(position.x(), area.left(), std::max(area.left(), area.left() + area.width())));
            position.setY(std::clamp(position.y(), area.top(), std::max(area.top(), area.top() + area.height())));
        }
        if (pressed && !rotating)
            ensureVisible(boundingRect(), 2, 2);
        return position;
    }
    // Only the handle being dragged changes the component.
    if (change == ItemPositionHasChanged && isGrabbed()) {
        const QPointF position = value.toPointF();
        if (rotating || rotationMode)
            rotationStep(position);
        else
            resizeStep(position);
    }
    return QGraphicsRectItem::itemChange(change, value);
}

// Turns the component by the angle between two lines from the centre, one to the point of the
// press and one to the handle. The result is added to the rotation at the press, not to the
// current one.
void SelectionFrameItem::rotationStep(const QPointF &position)
{
    const QPointF s = pressScenePos - rotationCentre;
    const QPointF p = position - rotationCentre;
    double angle = angleBetweenLines(QLineF(rotationCentre, position), QLineF(rotationCentre, pressScenePos));
    // Clockwise on screen (y grows downwards) is a positive angle.
    if (p.y() * s.x() - s.y() * p.x() < 0)
        angle = -angle;
    // Keeps the result within 0 to 359: a press at 350 degrees and a turn of 20 give 10, and a
    // press at 10 with a turn of -30 gives 340.
    const int rot = (truncateNearlyExact(pressRotation + angle) + 360) % 360;
    owner->refreshItem();
    ComponentGeometry geometry = owner->geometry;
    geometry.rot = rot;
    WysiwygScene *scene = owner->getScene();
    scene->registerGeometryChange({owner}, QStringLiteral("rotation"), {geometry}, false);
    scene->showPositionTip(QStringLiteral("%1 \u00b0").arg(rot));
}

// Computes the new size from the handle's distance to the fixed corner or edge, snaps it to the
// grid, applies the minimum and then shifts the component so that the fixed corner stays where it
// was.
void SelectionFrameItem::resizeStep(const QPointF &position)
{
    if (pressPolygon.size() < 4)
        return;
    owner->resizing = true;
    WysiwygScene *scene = owner->getScene();
    // The handle's place in the component's coordinates as they were at the press, the same ones
    // pressPolygon uses.
    const QPointF d = position - pressOwnerPos;
    const QPointF a = pressPolygon.at(kFixedCorner[index]);
    const QPointF b = pressPolygon.at(kReferenceCorner[index]);
    // The sign tells on which side of the fixed edge the handle lies. Unrotated at 100 by 50,
    // handle 0 at (10, 5) gives -4500 and a valid height; at (10, 60) it gives 1000, past the
    // edge, and the height becomes 0.
    const double cross = (a - b).y() * (a - d).x() - (a - d).y() * (a - b).x();
    const QPoint along = WysiwygComponent::edgeCoordinates(a, b, QPointF(), d);

    int width = owner->geometry.size.width();
    int height = owner->geometry.size.height();
    switch (index) {
    case 0:
    case 4:
        width = along.x();
        height = cross > 0 ? 0 : along.y();
        break;
    // These handles take the fixed edge in the opposite direction, so the sign test is reversed.
    case 2:
    case 6:
        width = along.x();
        height = cross < 0 ? 0 : along.y();
        break;
    case 1:
    case 5:
        height = cross > 0 ? 0 : along.y();
        break;
    // The fixed edge is a side here, so the distance from it, along.y(), is the width.
    default: // 3 and 7
        width = cross > 0 ? 0 : along.y();
        break;
    }

    // Snaps to the nearest grid multiple only when it is close enough. With a step of 10 and a
    // magnet distance of 3, 98 becomes 100, but 95 stays, being 5 away.
    if (scene->gridAttractionEnabled && scene->gridStep > 0) {
        const int step = scene->gridStep;
        const int qw = qRound(double(width) / step);
        const int qh = qRound(double(height) / step);
        if (std::abs(qw * step - width) < scene->magnetDistance)
            width = qw * step;
        if (std::abs(qh * step - height) < scene->magnetDistance)
            height = qh * step;
    }
    // Done after the snapping, which could otherwise bring the size below the minimum.
    width = std::max(width, owner->minimumWidth);
    height = std::max(height, owner->minimumHeight);

    QTransform matrix;
    const QPolygonF outline = WysiwygComponent::buildRotation(matrix, QSizeF(width, height), owner->geometry.rot);
    // Cancels the shift of the fixed corner within the new outline: if its x goes from 100 to 80,
    // the component moves 20 to the right.
    const QPointF moved = pressOwnerPos - (outline.at(kFixedCorner[index]) - a);
    ComponentGeometry geometry = owner->geometry;
    geometry.pos = QPoint(qRound(moved.x()), qRound(moved.y()));
    geometry.size = QSize(width, height);
    scene->registerResize(owner, geometry, false);
    scene->showPositionTip(QCoreApplication::translate("WysiwygScene", "w : %1 px  h : %2 px").arg(width).arg(height));
}
