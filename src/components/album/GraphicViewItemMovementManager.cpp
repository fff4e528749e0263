/*
 * Lets a user move and resize items in a graphics scene with the mouse. A move goes through
 * constrainMove, which corrects the proposed position for grid and bounds and then refits the
 * frame around the item. A resize runs the other way: a press on the frame records the handle and
 * starting rectangle, the base class turns mouse movement into position changes, and itemChange
 * converts those into new edges for frame and item. The shared activeHandle, -1 when no handle is
 * dragged, tells both paths which one is in charge, so they don't correct each other.
 */
#include "components/album/GraphicViewItemMovementManager.h"

#include "util/Geometry.h"
#include "util/Utils.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {

// Indexed by handle number. Opposite handles are four apart and share a cursor, since they resize
// along the same line.
const Qt::CursorShape handleCursors[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                          Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                          Qt::SizeBDiagCursor, Qt::SizeHorCursor};

// A corner handle answers true for two of these four tests, a side handle for one, and -1 for
// none. Left and right are never both true, nor top and bottom, so one edge per axis stays fixed
// during a drag.
bool dragsLeft(int handle) { return handle == 0 || handle == 6 || handle == 7; }
bool dragsTop(int handle) { return handle == 0 || handle == 1 || handle == 2; }
bool dragsRight(int handle) { return handle == 2 || handle == 3 || handle == 4; }
bool dragsBottom(int handle) { return handle == 4 || handle == 5 || handle == 6; }

QPoint roundedPoint(const QPointF &p) { return QPoint(roundHalfUp(p.x()), roundHalfUp(p.y())); }

// Width and height are rounded by themselves, not derived from a rounded far edge, so a fractional
// position cannot change the size.
QRect roundedRect(const QRectF &r)
{
    return QRect(roundHalfUp(r.x()), roundHalfUp(r.y()), roundHalfUp(r.width()), roundHalfUp(r.height()));
}

// The points are offsets from the given corner, which lets one fixed shape serve a frame of any
// size.
void fillMark(QPainter *painter, const QPointF &corner, const int (&points)[6][2])
{
    QPolygonF polygon;
    for (const auto &pt : points)
        polygon << corner + QPointF(pt[0], pt[1]);
    painter->drawPolygon(polygon, Qt::OddEvenFill);
}

} // namespace

// The cast drops any fraction of the stacking value: 2.5 is kept as 2.
GraphicViewMovableItem::GraphicViewMovableItem(GraphicViewItemMovementManager *manager, QGraphicsItem *graphicsItem)
    : savedZValue(int(graphicsItem->zValue()))
    , item(graphicsItem)
    , m_manager(manager)
{
}

GraphicViewItemResizeFrame::GraphicViewItemResizeFrame(GraphicViewItemMovementManager *movementManager)
    : QGraphicsRectItem(nullptr)
    , manager(movementManager)
{
    // A hairline pen keeps the bounding rectangle equal to the rectangle, which the drag arithmetic reads.
    setPen(QPen(Qt::black, 0));
    // Being movable makes the base mouse handlers call setPos during a drag, and that is what
    // triggers itemChange.
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    // Handle drags arrive as position changes of the frame.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    for (int i = 0; i < 8; ++i) {
        // Plain items ignore presses, so a press on a handle reaches the frame.
        auto *handle = new QGraphicsRectItem(this);
        handle->setPen(Qt::NoPen);
        handle->setBrush(Qt::NoBrush);
        handle->setFlag(QGraphicsItem::ItemIsMovable, false);
        handle->setFlag(QGraphicsItem::ItemIsSelectable, false);
        handle->setFlag(QGraphicsItem::ItemIsFocusable, false);
        // The handles are invisible, but they still give the pointer its resize cursor while it
        // hovers over them.
        handle->setCursor(handleCursors[i]);
        handle->hide();
        handles[i] = handle;
    }
    hide();
}

// Draws the marks only, without calling the base class, so the frame's own outline does not
// appear. Shrinking by one handle band gives the item's rectangle in frame coordinates: a 130 x 80
// frame with 15-pixel bands yields 100 x 50 at (15, 15).
void GraphicViewItemResizeFrame::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const qreal s = handleSize;
    const QRectF inner = boundingRect().adjusted(s, s, -s, -s);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));

    // Each L shape wraps around the outside of its corner, so the marks do not cover the item.
    static const int topLeft[6][2] = {{0, 0}, {0, 4}, {-4, 4}, {-4, -4}, {4, -4}, {4, 0}};
    static const int topRight[6][2] = {{0, 0}, {0, 4}, {4, 4}, {4, -4}, {-4, -4}, {-4, 0}};
    static const int bottomRight[6][2] = {{0, 0}, {0, -4}, {4, -4}, {4, 4}, {-4, 4}, {-4, 0}};
    static const int bottomLeft[6][2] = {{0, 0}, {0, -4}, {-4, -4}, {-4, 4}, {4, 4}, {4, 0}};
    fillMark(painter, inner.topLeft(), topLeft);
    fillMark(painter, inner.topRight(), topRight);
    fillMark(painter, inner.bottomRight(), bottomRight);
    fillMark(painter, inner.bottomLeft(), bottomLeft);

    // Side marks are centred on each edge and lie just outside it. With x = 15 and w = 100 the top
    // mark starts at 15 + 50 - 4 = 61 and is 8 wide.
    const int x = int(inner.x());
    const int y = int(inner.y());
    const int w = int(inner.width());
    const int h = int(inner.height());
    painter->drawRect(QRect(x + w / 2 - 4, y - 4, 8, 4));
    painter->drawRect(QRect(x + w, y + h / 2 - 4, 4, 8));
    painter->drawRect(QRect(x + w / 2 - 4, y + h, 8, 4));
    painter->drawRect(QRect(x - 4, y + h / 2 - 4, 4, 8));
}

void GraphicViewItemResizeFrame::setHandlesVisible(bool visible)
{
    for (QGraphicsRectItem *handle : handles)
        handle->setVisible(visible);
}

void GraphicViewItemResizeFrame::setTarget(GraphicViewMovableItem *record)
{
    if (m_target && m_target != record)
        hide();
    // Has to be assigned before fitToRect, which returns at once when there is no target.
    m_target = record;
    if (record) {
        fitToRect(QRectF(record->item->pos(), record->item->boundingRect().size()));
        setHandlesVisible(true);
        show();
    } else {
        setHandlesVisible(false);
        hide();
    }
}

// Places the frame one handle band beyond the rectangle on each side: 100 x 50 at (40, 30) gives a
// frame of 130 x 80 at (25, 15). Not for use during a handle drag, because setPos passes through
// itemChange, which would take it for a drag step.
void GraphicViewItemResizeFrame::fitToRect(const QRectF &t)
{
    if (!m_target)
        return;
    const qreal s = handleSize;
    layoutHandles(roundedRect(t));
    setRect(0, 0, t.width() + 2 * s, t.height() + 2 * s);
    setPos(t.x() - s, t.y() - s);
    // One level below the item, so the item gets the presses on its own area and the frame gets
    // those on the surrounding band.
    setZValue(m_target->item->zValue() - 1);
}

// Uses only the size of the rectangle, as handles are placed in frame coordinates. Side handles
// span the whole edge between two corners.
void GraphicViewItemResizeFrame::layoutHandles(const QRect &t)
{
    const int s = handleSize;
    const int w = t.width();
    const int h = t.height();
    handles[0]->setRect(0, 0, s, s);
    handles[1]->setRect(s, 0, w, s);
    handles[2]->setRect(w + s, 0, s, s);
    handles[3]->setRect(w + s, s, s, h);
    handles[4]->setRect(w + s, h + s, s, s);
    handles[5]->setRect(s, h + s, w, s);
    handles[6]->setRect(0, h + s, s, s);
    handles[7]->setRect(0, s, s, h);
}

// Splits the frame into three columns and three rows and looks the pair up. In a 130 x 80 frame,
// (5, 40) is column 0, row 1, which is handle 7; the middle cell is the item itself and gives -1.
int GraphicViewItemResizeFrame::handleAt(const QPoint &p) const
{
    const QRectF frame = boundingRect();
    if (!frame.contains(QPointF(p)))
        return -1;
    const qreal s = handleSize;
    const qreal w = frame.width();
    const qreal h = frame.height();
    const int column = p.x() < s ? 0 : (p.x() > w - s ? 2 : 1);
    static const int byRow[3][3] = {{0, 1, 2}, {7, -1, 3}, {6, 5, 4}};
    const int row = p.y() < s ? 0 : (p.y() > h - s ? 2 : 1);
    return byRow[row][column];
}

// The sign tells the direction: a width of 40 against a minimum of 50 gives -10, and 220 against a
// maximum of 200 gives 20. As the frame is measured, a minimum of 50 with 15-pixel bands lets the
// item shrink to 20.
bool GraphicViewItemResizeFrame::sizeExcess(const QRect &r, QPoint &excess) const
{
    excess = QPoint(0, 0);
    if (!m_target)
        return false;
    const QSize minimum = m_target->minimumSize;
    const QSize maximum = m_target->maximumSize;
    const bool hasMaximum = maximum.width() >= 0 && maximum.height() >= 0;
    if (r.width() < minimum.width())
        excess.rx() = r.width() - minimum.width();
    else if (hasMaximum && r.width() > maximum.width())
        excess.rx() = r.width() - maximum.width();
    if (r.height() < minimum.height())
        excess.ry() = r.height() - minimum.height();
    else if (hasMaximum && r.height() > maximum.height())
        excess.ry() = r.height() - maximum.height();
    return excess != QPoint(0, 0);
}

void GraphicViewItemResizeFrame::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_target) {
        // The size comes from local coordinates and the position from the scene. This snapshot
        // stays unchanged through the drag, so each step is computed from the start and rounding
        // cannot build up.
        pressRect = roundedRect(boundingRect());
        pressRect.moveTopLeft(roundedPoint(pos()));
        activeHandle = handleAt(roundedPoint(event->pos()));
    }
    QGraphicsRectItem::mousePressEvent(event);
}

void GraphicViewItemResizeFrame::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Only the cursor follows the pointer here; the handle being dragged remains the one chosen at
    // the press.
    const int handle = handleAt(roundedPoint(event->pos()));
    if (handle >= 0)
        setCursor(handleCursors[handle]);
    else
        unsetCursor();
    QGraphicsRectItem::mouseMoveEvent(event);
}

void GraphicViewItemResizeFrame::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Ends the resize, after which constrainMove snaps to the grid again and a selection change
    // may move the frame.
    activeHandle = -1;
    QGraphicsRectItem::mouseReleaseEvent(event);
}

// Qt passes the proposed position and uses whatever is returned instead, so this can turn a move
// into a resize. Before the frame is in a scene, and for other changes, the base class decides.
QVariant GraphicViewItemResizeFrame::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change != QGraphicsItem::ItemPositionChange || !scene())
        return QGraphicsRectItem::itemChange(change, value);

    const int s = handleSize;
    // The frame may overhang the bounds by one handle band, which lets the item inside it reach
    // the border exactly.
    const QRect outer = manager->bounds().adjusted(-s, -s, s, s);
    const QPoint p = roundedPoint(value.toPointF());
    const int handle = activeHandle;
    if (handle < 0)
        return QPointF(p);

    // Each dragged edge moves exactly as far as the frame was dragged since the press.
    int left = pressRect.left();
    int top = pressRect.top();
    int right = pressRect.right();
    int bottom = pressRect.bottom();
    if (dragsLeft(handle))
        left = p.x();
    if (dragsTop(handle))
        top = p.y();
    // QRect's right edge is left + width - 1. A 130-wide frame pressed at x = 25 and dragged to 45
    // gets right = 45 + 130 - 1 = 174, while left stays 25, so it becomes 150 wide.
    if (dragsRight(handle))
        right = p.x() + pressRect.width() - 1;
    if (dragsBottom(handle))
        bottom = p.y() + pressRect.height() - 1;

    // The correction goes to the dragged edge alone; shifting the whole rectangle would move the
    // edge that must stay put.
    QPoint offset;
    if (!keepRectInside(outer, QRect(QPoint(left, top), QPoint(right, bottom)), &offset)) {
        if (dragsLeft(handle))
            left += offset.x();
        else if (dragsRight(handle))
            right += offset.x();
        if (dragsTop(handle))
            top += offset.y();
        else if (dragsBottom(handle))
            bottom += offset.y();
    }
    // Size limits come after the bounds and so have the last word. With an excess of -10, a
    // dragged left edge moves 10 to the left and a dragged right edge 10 to the right, both
    // widening the frame.
    QPoint excess;
    if (sizeExcess(QRect(QPoint(left, top), QPoint(right, bottom)), excess)) {
        if (dragsLeft(handle))
            left += excess.x();
        else if (dragsRight(handle))
            right -= excess.x();
        if (dragsTop(handle))
            top += excess.y();
        else if (dragsBottom(handle))
            bottom -= excess.y();
    }

    const QRect frame(QPoint(left, top), QPoint(right, bottom));
    setRect(0, 0, frame.width(), frame.height());
    const QRect t(frame.left() + s, frame.top() + s, frame.width() - 2 * s, frame.height() - 2 * s);
    layoutHandles(t);
    if (m_target) {
        // Items of other kinds are only moved. The size is set before the position, so that a
        // constrainMove call set off by setPos already measures the new size.
        if (auto *rectItem = dynamic_cast<QGraphicsRectItem *>(m_target->item))
            rectItem->setRect(0, 0, t.width(), t.height());
        m_target->item->setPos(t.topLeft());
    }
    // For a right or bottom handle this is the old corner, which cancels the move that the base
    // class asked for.
    return QPointF(frame.topLeft());
}

// The scene is the QObject parent and also takes the frame, so both are deleted with it.
GraphicViewItemMovementManager::GraphicViewItemMovementManager(QGraphicsScene *graphicsScene)
    : QObject(graphicsScene)
    , scene(graphicsScene)
{
    resizeFrame = new GraphicViewItemResizeFrame(this);
    resizeFrame->setRect(0, 0, 10, 10);
    scene->addItem(resizeFrame);
}

void GraphicViewItemMovementManager::setMagneticGrid(const QSize &step)
{
    magneticGrid = step;
}

// Items already placed are not shifted here; the new bounds apply to them at their next
// constrainMove.
void GraphicViewItemMovementManager::setBounds(const QRect &r)
{
    resizeFrame->setTarget(nullptr);
    m_bounds = r;
    scene->setSceneRect(-25, -25, r.width() + 50, r.height() + 50);
    if (!borderItem) {
        borderItem = new QGraphicsRectItem;
        borderItem->setPen(QPen(Qt::black, 0));
        borderItem->setBrush(Qt::NoBrush);
        borderItem->setFlag(QGraphicsItem::ItemIsSelectable, false);
        borderItem->setFlag(QGraphicsItem::ItemIsMovable, false);
        borderItem->setFlag(QGraphicsItem::ItemIsFocusable, false);
        borderItem->setCursor(Qt::ArrowCursor);
        scene->addItem(borderItem);
    }
    borderItem->setRect(0, 0, r.width(), r.height());
    borderItem->setPos(r.topLeft());
}

// Select and deselect calls must alternate for a record, since selecting twice would save the
// raised value as the original. Deselecting detaches the frame whichever record it was on, so when
// selection passes between items the old one has to be deselected first.
void GraphicViewItemMovementManager::setItemSelected(GraphicViewMovableItem *record, bool selected)
{
    QGraphicsItem *item = record->item;
    if (selected) {
        record->savedZValue = int(item->zValue());
        // Raised before setTarget, because fitToRect derives the frame's level from it: an item at
        // 2 goes to 1001 and its frame to 1000.
        item->setZValue(record->savedZValue + 999);
    } else {
        item->setZValue(record->savedZValue);
    }
    // A drag in progress keeps its frame where it is.
    if (resizeFrame->activeHandle == -1)
        resizeFrame->setTarget(selected ? record : nullptr);
}

// Returns the shift to apply, not the snapped point. If either step is off, neither axis snaps.
QPoint GraphicViewItemMovementManager::snapToGrid(const QPoint &q, const QSize &size) const
{
    QPoint d(0, 0);
    // A zero step would divide by zero: it counts as off like a negative one.
    if (magneticGrid.width() <= 0 || magneticGrid.height() <= 0)
        return d;
    const auto snapAxis = [this](int position, int step, int length) {
        // A length of -1 skips the size test; otherwise an item no longer than the snap distance
        // moves freely on that axis.
        if (length != -1 && length <= snapDistance)
            return 0;
        // Integer division truncates toward zero, so -3 snaps to 0 and -12 to -10.
        const int lo = (position / step) * step;
        const int hi = lo + step;
        // With step 10 and distance 5, 13 gives -3, 17 gives 3, and the tie at 15 goes down to 10.
        // With step 20, 8 is too far from both lines and stays.
        if (position - lo <= snapDistance)
            return lo - position;
        if (hi - position <= snapDistance)
            return hi - position;
        return 0;
    };
    d.rx() = snapAxis(q.x(), magneticGrid.width(), size.width());
    d.ry() = snapAxis(q.y(), magneticGrid.height(), size.height());
    return d;
}

// The position is both input and output and must not be null. The item's bounding rectangle
// supplies the size only, as its origin is replaced by the position.
QRect GraphicViewItemMovementManager::constrainMove(QGraphicsItem *item, QPoint *position)
{
    const QRectF shape = item->boundingRect();
    QRect r(roundHalfUp(shape.x()), roundHalfUp(shape.y()), roundHalfUp(shape.width()), roundHalfUp(shape.height()));
    r.moveTopLeft(*position);
    // During a handle drag the frame places the item itself; only the bounds still apply.
    const bool resizing = resizeFrame->activeHandle != -1;
    if (!resizing) {
        *position += snapToGrid(r.topLeft(), r.size());
        r.moveTopLeft(*position);
    }
    // Bounds follow snapping and therefore win: a position snapped to 160 that needs an offset of
    // -5 ends at 155, off the grid.
    QPoint offset;
    if (!keepRectInside(m_bounds, r, &offset)) {
        *position += offset;
        r.moveTopLeft(*position);
    }
    // Keeps the frame around the moving item; with no target attached it does nothing.
    if (!resizing)
        resizeFrame->fitToRect(QRectF(r));
    return r;
}
