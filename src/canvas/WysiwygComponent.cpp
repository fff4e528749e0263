/*
 * Draws one module on the canvas as a rotated rectangle and handles its selection, dragging,
 * snapping and drops. The geometry is held twice, in the module's data and in a local copy;
 * applyGeometry writes both and rebuilds the matrix and polygon that painting, hit testing and
 * handle placement read. A drag goes from mousePressEvent through beginMove, which records start
 * positions, to itemChange, where constrainMove corrects each proposed position and takes the rest
 * of the selection along. The release then shows the handles at the new place.
 */
#include "canvas/WysiwygComponent.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/SelectionFrameItem.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"
#include "util/Geometry.h"
#include "util/ImagePainting.h"

#include <QFont>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

bool canvasDebugZIndex = false;

namespace {


// Per handle index: offset outwards (x 8 pixels), correction inwards (x 4 pixels) and extra z.
const QPointF kHandleOutward[8] = {{-1, -1}, {-0.5, -1}, {0, -1}, {0, -0.5}, {0, 0}, {-0.5, 0}, {-1, 0}, {-1, -0.5}};
// Used only when both sides exceed 7 pixels. For handle 0 at a corner (100, 100), the outward
// offset gives (92, 92) and this one brings it back to (96, 96), so the handle straddles the
// outline.
const QPointF kHandleInward[8] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
// Even indices are corners and odd ones edges. Where handles overlap on a small component, the
// corner handle lies on top and gets the click.
const int kHandleExtraZ[8] = {2, 0, 2, 0, 2, 0, 2, 0};
// Per handle index: the polygon corner that a keep-ratio correction keeps in place.
const int kKeepRatioFixedCorner[8] = {2, 3, 3, 0, 0, 0, 1, 1};

// Per side (top, right, bottom, left): the two corners of that side of the moved component
// and the facing corner of the other one.
const int kSideCorners[4][3] = {{0, 1, 2}, {1, 2, 3}, {2, 3, 0}, {3, 0, 1}};

} // namespace

WysiwygComponent::WysiwygComponent()
    : QGraphicsRectItem(nullptr)
{
    // Moves are filtered through itemChange, which Qt only calls with this flag.
    setFlags(QGraphicsItem::ItemSendsGeometryChanges);
}

WysiwygComponent::~WysiwygComponent()
{
    // The module goes first, while the handles and buttons still exist. With the pointer cleared,
    // getComponentData() returns null from here on.
    delete module;
    module = nullptr;
    qDeleteAll(handles);
    handles.clear();
    // The buttons came from the module's getActionButtons(), but they are deleted here.
    qDeleteAll(actionButtons);
    actionButtons.clear();
}

// The outline plus margins: 10 left and above, 40 to the right, and below it a third of the height
// plus at least 10. For a 100 x 30 outline, m is 30 and the result is 150 x 79.9 starting at (-10,
// -10). It depends on the polygon, so prepareGeometryUpdate() must run before the polygon changes.
QRectF WysiwygComponent::boundingRect() const
{
    const QRectF r = contentRect();
    const int m = static_cast<int>(std::max(60.0 - r.height(), 10.0));
    return QRectF(r.x() - 10, r.y() - 10, r.width() + 50, r.height() + 0.33 * r.height() + m + 10);
}

// Hit testing follows the rotated outline, so clicks in the wide margins of boundingRect() do not
// count as clicks on the component.
QPainterPath WysiwygComponent::shape() const
{
    return polygonPath();
}

void WysiwygComponent::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintComponent(painter, false);
}

void WysiwygComponent::attachModule(WysiwygModuleGeneric *newModule, bool isEditable, bool isNew)
{
    module = newModule;
    editable = isEditable;
    inMultipleSelection = false;
    resizing = false;
    // The next drag has to pass the distance threshold in constrainMove before anything moves.
    dragPending = true;
    minimumWidth = 1;
    minimumHeight = 1;
    if (editable) {
        setAcceptHoverEvents(true);
        setAcceptDrops(true);
        if (WysiwygScene *scene = getScene())
            setCursor(scene->moveCursor);
        // Movable is switched on for the duration of a move only.
        setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
        if (module)
            actionButtons = module->getActionButtons();
    }
    if (module)
        module->initialize(isNew);
    // The geometry is read only after initialize(), so values that initialize() puts into the data
    // are picked up. The local copy already equals the data when applyGeometry runs, so attaching
    // is not in itself taken for a resize.
    if (ComponentDataBase *data = getComponentData()) {
        geometry = data->geometry;
        applyGeometry(geometry);
    }
}

void WysiwygComponent::applyGeometry(const ComponentGeometry &newGeometry)
{
    prepareGeometryUpdate();
    ComponentDataBase *data = getComponentData();
    // The old size has to be read before the data is overwritten below, or the resize check at the
    // end would compare the new size with itself.
    const QSize sizeBefore = data ? data->geometry.size : geometry.size;
    const ComponentGeometry taken = newGeometry; // the argument may be our own copy
    geometry = taken;
    if (data)
        data->geometry = taken;
    setPos(taken.pos);
    updateTransform();
    updateZValue();
    if (module)
        module->updateFromData(QString());
    // Checked after updateFromData(), so a size that the module itself changed there also counts.
    // While resizing is set, onResized() is held back.
    if (data && data->geometry.size != sizeBefore && !resizing && module)
        module->onResized();
    update();
}

// Replaces the whole data with the content of the dump and brings the item in line with it.
// Without data nothing happens; with data the module is known to exist, which is why it is used
// unchecked below.
void WysiwygComponent::reloadData(const QString &dump)
{
    ComponentDataBase *data = getComponentData();
    if (!data)
        return;
    prepareGeometryUpdate();
    const QSize sizeBefore = data->geometry.size;
    // The old state has to be dumped before fromString() overwrites it, because updateFromData()
    // receives it as the state to compare with.
    const QString previous = data->toString(XmlMapping::dumpTag(), true);
    data->fromString(dump, XmlMapping::dumpTag());
    geometry = data->geometry;
    setPos(geometry.pos);
    updateTransform();
    updateZValue();
    // Handles are placed from the item's scene position, polygon and z value, so this has to
    // follow the three updates above.
    updateHandles();
    module->updateFromData(previous);
    if (data->geometry.size != sizeBefore && !resizing)
        module->onResized();
    update();
}

ComponentDataBase *WysiwygComponent::getComponentData() const
{
    return module ? module->getComponentData() : nullptr;
}

// The key sits in slot 0 of the item's own data store, so that slot must not be used for anything
// else. It is an empty string until setKey() is called.
QString WysiwygComponent::getKey() const
{
    return data(0).toString();
}

void WysiwygComponent::setKey(const QString &key)
{
    setData(0, key);
}

// Null both when the item is in no scene and when the scene is of another class, so callers check
// the result.
WysiwygScene *WysiwygComponent::getScene() const
{
    return qobject_cast<WysiwygScene *>(scene());
}

// Has to be called before the size, rotation or polygon changes. The scene's index relies on
// boundingRect(), and a late call would leave stale entries and unpainted remains.
void WysiwygComponent::prepareGeometryUpdate()
{
    prepareGeometryChange();
}

void WysiwygComponent::refreshItem()
{
    prepareGeometryUpdate();
    update();
}

// The stacking value comes from the module, not from geometry.z. Handles carry a z of their own
// and have to be lifted along, or the component could cover them.
void WysiwygComponent::updateZValue()
{
    if (!module)
        return;
    setZValue(module->getCanvasZValue());
    if (isSelected()) {
        for (SelectionFrameItem *handle : std::as_const(handles))
            handle->setZValue(zValue() + 1);
    }
}

// Matrix and polygon are always rebuilt together from the same size and angle; a mismatch would
// make the picture and the clickable outline drift apart.
void WysiwygComponent::updateTransform()
{
    polygon = buildRotation(rotationMatrix, QSizeF(geometry.size), geometry.rot);
}

// Turning about the origin can give negative coordinates: 100 x 50 at 90 degrees becomes x -50 to
// 0 and y 0 to 100.
QRectF WysiwygComponent::rotatedBoundingRect(const QSizeF &size, int angle)
{
    return QTransform().rotate(angle).mapRect(QRectF(QPointF(0, 0), size));
}

// Rotates the rectangle and shifts it so that its bounds start at (0, 0); the item position is
// therefore the top-left of the rotated bounds, not of corner 0. For 100 x 50 at 90 degrees the
// shift is (50, 0), which puts corner 0 at (50, 0) and corner 1 at (50, 100). Corners keep their
// index whatever the angle.
QPolygonF WysiwygComponent::buildRotation(QTransform &matrix, const QSizeF &size, int angle)
{
    const QRectF bounds = rotatedBoundingRect(size, angle);
    matrix.reset();
    // Qt applies the operation added last to the points first, so the points are rotated and then
    // shifted, although the shift is written first.
    matrix.translate(-bounds.x(), -bounds.y());
    matrix.rotate(angle);
    return matrix.map(QPolygonF(QRectF(QPointF(0, 0), size)));
}

QPainterPath WysiwygComponent::polygonPath() const
{
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

QRectF WysiwygComponent::contentRect() const
{
    return polygonPath().boundingRect();
}

// The flag alone is not enough, as it can be set while the component is not selected.
bool WysiwygComponent::isInMultipleSelection() const
{
    return isSelected() && inMultipleSelection;
}

bool WysiwygComponent::isSingleSelected() const
{
    return isSelected() && !isInMultipleSelection();
}

bool WysiwygComponent::acceptsMimeData(const QMimeData *mime) const
{
    if (!mime || !module)
        return false;
    return module->acceptsMimeData(mime);
}

// Draws in the unrotated coordinates of the component, so the module and the frames work from (0,
// 0) to the plain size. A snapshot uses paintPicture() and leaves out the hover and selection
// marks.
void WysiwygComponent::paintComponent(QPainter *painter, bool snapshot)
{
    const QTransform saved = painter->worldTransform();
    // The rotation is the left factor, so it acts on the points before the painter's existing item
    // and view transform.
    painter->setWorldTransform(rotationMatrix * saved, false);
    const QRect frame(0, 0, geometry.size.width(), geometry.size.height());

    // Without data there is nothing for a module to draw, so a placeholder shows the z values and
    // the key. In the other branch the module cannot be null, because the data was obtained
    // through it.
    if (!getComponentData()) {
        painter->fillRect(frame, QColor(255, 255, 255, 200));
        painter->setPen(Qt::black);
        painter->drawText(frame, Qt::AlignLeft | Qt::AlignTop,
                          QStringLiteral("data no defined\nz=%1\nreal z=%2\n%3\n")
                              .arg(geometry.z)
                              .arg(QString::number(zValue(), 'g'), getKey()));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame);
    } else {
        painter->setRenderHint(QPainter::Antialiasing, true);
        if (snapshot)
            module->paintPicture(painter);
        else
            module->paint(painter);
        if (editable && !snapshot) {
            const QColor outline(255, 85, 0, 255);
            if (!isSelected() && hovered) {
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->setPen(outline);
                painter->setBrush(QColor(255, 255, 0, 20));
                drawRoundedRect(painter, frame, 0);
            }
            // A multiple selection shows no handles, so this solid outline marks its members; the
            // dotted frame below is drawn over it.
            if (isSelected() && inMultipleSelection) {
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->setPen(outline);
                painter->setBrush(Qt::NoBrush);
                drawRoundedRect(painter, frame, 0);
            }
            // The dotted frame is dropped while a rotated component is being edited, and for sizes
            // of one pixel or less.
            if (isSelected() && !(inEditMode && geometry.rot != 0) && frame.width() > 1 && frame.height() > 1) {
                painter->setRenderHint(QPainter::Antialiasing, false);
                painter->setPen(QPen(QBrush(Qt::gray), 1, Qt::DotLine));
                painter->setBrush(Qt::NoBrush);
                drawRoundedRect(painter, frame, 0);
            }
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
    }

    if (canvasDebugZIndex) {
        QFont font = painter->font();
        font.setPixelSize(10);
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->setBrush(QColor(255, 255, 255, 200));
        const QRect box(3, 3, 80, 18);
        painter->drawRect(box);
        painter->drawText(box, Qt::AlignCenter,
                          QStringLiteral("%1 %2").arg(geometry.z).arg(QString::number(zValue(), 'g')));
    }

    painter->setWorldTransform(saved, false);
    painter->setPen(Qt::black);
}

// Everything is hidden first, so each early return leaves a consistent state: nothing for an
// unselected or multiply selected component, and only the buttons in edit mode.
void WysiwygComponent::updateHandles()
{
    if (!editable)
        return;
    hideHandles();
    if (!isSelected() || inMultipleSelection)
        return;

    const QRectF r = contentRect();
    // Buttons are stacked downwards with gaps of 3 pixels, 10 to the right of the outline. Three
    // buttons 20 high get the offsets 5, 28 and 51.
    double y = 5;
    for (QGraphicsItem *button : std::as_const(actionButtons)) {
        button->setPos(int(r.x() + r.width() + 10) + geometry.pos.x(), int(y + r.y()) + geometry.pos.y());
        button->show();
        // rect() leaves out the pen width that boundingRect() adds, so the gaps stay exact for
        // rectangle items.
        const auto *rectItem = dynamic_cast<QGraphicsRectItem *>(button);
        const double height = rectItem ? rectItem->rect().height() : button->boundingRect().height();
        y = int(height + 3 + y);
    }
    if (inEditMode)
        return;

    const QPolygonF poly = getPolygon();
    if (poly.size() < 4)
        return;
    // The handles are created the first time they are needed and then only hidden and shown again.
    if (handles.isEmpty()) {
        for (int i = 0; i < 8; ++i) {
            auto *handle = new SelectionFrameItem(this, i);
            if (scene())
                scene()->addItem(handle);
            handles.append(handle);
        }
    }
    // The points run from corner 0 around the outline, alternating corner and edge middle. This
    // order must match the index used by the tables at the top.
    QPointF corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = mapToScene(poly.at(i));
    const QPointF points[8] = {corners[0], (corners[0] + corners[1]) / 2, corners[1], (corners[1] + corners[2]) / 2,
                               corners[2], (corners[2] + corners[3]) / 2, corners[3], (corners[3] + corners[0]) / 2};
    // On very small components the handles stay outside the outline, so that they do not cover
    // what is to be grabbed and moved.
    const bool inset = geometry.size.width() > 7 && geometry.size.height() > 7;
    for (int i = 0; i < handles.size(); ++i) {
        SelectionFrameItem *handle = handles.at(i);
        QPointF position = points[i] + 8 * kHandleOutward[i];
        if (inset)
            position += 4 * kHandleInward[i];
        handle->setHandleCursor();
        handle->placeAt(position);
        handle->setZValue(zValue() + 1 + kHandleExtraZ[i]);
        handle->show();
    }
}

void WysiwygComponent::hideHandles()
{
    for (SelectionFrameItem *handle : std::as_const(handles))
        handle->hide();
    hideActionButtons();
}

void WysiwygComponent::hideActionButtons()
{
    for (QGraphicsItem *button : std::as_const(actionButtons))
        button->hide();
}

// removeItem() hands ownership back to the caller. The items stay in the lists, and the destructor
// still deletes them.
void WysiwygComponent::removeDecorationsFromScene()
{
    for (SelectionFrameItem *handle : std::as_const(handles)) {
        if (handle->scene())
            handle->scene()->removeItem(handle);
    }
    for (QGraphicsItem *button : std::as_const(actionButtons)) {
        if (button->scene())
            button->scene()->removeItem(button);
    }
}

// Mouse interaction

void WysiwygComponent::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (editable && !isSelected() && !hovered) {
        hovered = true;
        refreshItem();
    }
}

void WysiwygComponent::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    // Selection is not tested here, because the component may have been selected while the pointer
    // was over it, and the flag must still be cleared.
    if (editable && hovered) {
        hovered = false;
        refreshItem();
    }
}

void WysiwygComponent::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!editable) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    WysiwygScene *scene = getScene();
    selectionPassedOn = false;
    if (isSelected() && (event->modifiers() & Qt::ShiftModifier) && scene) {
        // Shift on a selected component hands the selection to the next one down the stack.
        QList<WysiwygComponent *> stack;
        const QList<QGraphicsItem *> under = scene->items(event->scenePos());
        for (QGraphicsItem *item : under) {
            if (item->type() != Type)
                continue;
            auto *component = static_cast<WysiwygComponent *>(item);
            if (component->isEditable())
                stack.append(component);
        }
        WysiwygComponent *target = nullptr;
        // With no other editable component under the pointer there is no target, and the click is
        // handled as an ordinary press.
        if (stack.size() > 1) {
            std::sort(stack.begin(), stack.end(), [](const WysiwygComponent *a, const WysiwygComponent *b) {
                return a->geometry.z < b->geometry.z;
            });
            // The list is sorted by ascending z, so one index less is the next component down.
            // With three entries, index 1 leads to 0, and index 0 gives -1 + 3 = 2, back to the
            // top.
            qsizetype i = stack.indexOf(this) - 1;
            if (i < 0)
                i += stack.size();
            target = stack.at(i);
        }
        if (target) {
            selectionPassedOn = true;
            QGraphicsRectItem::mousePressEvent(event);
            setSelected(false);
            target->setSelected(true);
            target->updateZValue();
            target->beginMove();
            scene->selectionChange(false);
            // beginMove() has just made the target movable and this component not. This component
            // received the press, so clearing the flag here as well means the gesture drags
            // neither.
            target->setFlag(ItemIsMovable, false);
            target->dragPending = true;
            return;
        }
    }
    // A right click goes no further: it neither changes the selection here nor starts a move.
    if (event->buttons() & Qt::RightButton)
        return;
    QGraphicsRectItem::mousePressEvent(event);
    beginMove();
    if (scene)
        scene->selectionChange(false);
}

// Stores the start position of every component, from which constrainMove places the others. Only
// this one becomes movable; otherwise Qt would also move the other selected items itself, in
// addition to constrainMove.
void WysiwygComponent::beginMove()
{
    if (!editable)
        return;
    if (QGraphicsScene *owner = scene()) {
        const QList<QGraphicsItem *> all = owner->items();
        for (QGraphicsItem *item : all) {
            if (item->type() != Type)
                continue;
            auto *component = static_cast<WysiwygComponent *>(item);
            component->pressPos = component->pos();
            component->setFlag(ItemIsMovable, component == this);
        }
    }
    setEditMode(false);
    updateZValue();
}

void WysiwygComponent::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!editable)
        return;
    QGraphicsRectItem::mouseMoveEvent(event);
    if (WysiwygScene *scene = getScene()) {
        // Handles do not follow the component by themselves, so they are hidden during the drag
        // and placed again on release.
        const QList<WysiwygComponent *> selected = scene->selectedComponents();
        for (WysiwygComponent *component : selected)
            component->hideHandles();
    }
}

void WysiwygComponent::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!editable) {
        QGraphicsRectItem::mouseReleaseEvent(event);
        return;
    }
    if (isSelected()) {
        QGraphicsRectItem::mouseReleaseEvent(event);
        if (WysiwygScene *scene = getScene()) {
            scene->selectionChange(false);
            const QList<WysiwygComponent *> selected = scene->selectedComponents();
            for (WysiwygComponent *component : selected) {
                // Ends the state set up by beginMove() and arms the distance threshold for the
                // next drag. The handles are placed last, when the positions are final.
                component->setFlag(ItemIsMovable, false);
                component->dragPending = true;
                component->updateHandles();
            }
        }
        return;
    }
    // The release that ends a Shift pass-down must not select this component again.
    if (!selectionPassedOn)
        QGraphicsRectItem::mouseReleaseEvent(event);
}

void WysiwygComponent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (!editable || !module)
        return;
    module->action_show_inspector();
    // Qt's default double-click handler calls mousePressEvent(), which leads to beginMove() and so
    // ends edit mode. It is therefore skipped when edit mode is entered, while a plain
    // double-click during editing leaves it that way.
    if (module->hasEditMode() && !inEditMode)
        setEditMode(true);
    else
        QGraphicsRectItem::mouseDoubleClickEvent(event);
}

void WysiwygComponent::setEditMode(bool on)
{
    if (on == inEditMode)
        return;
    inEditMode = on;
    if (module)
        module->setEditMode(on);
    if (!on)
        updateHandles();
}

bool WysiwygComponent::isGrabbedComponent() const
{
    WysiwygScene *scene = getScene();
    return scene && scene->grabbedItem() == this;
}

QVariant WysiwygComponent::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (!editable)
        return QGraphicsRectItem::itemChange(change, value);
    switch (change) {
    case ItemSelectedChange: {
        // Qt asks before the state changes, so isSelected() still returns the old value. Leaving
        // edit mode on deselection may thus show the handles again, and hideHandles() has to come
        // afterwards.
        const bool selecting = value.toBool();
        if (!selecting)
            setEditMode(false);
        for (SelectionFrameItem *handle : std::as_const(handles))
            handle->rotationMode = false;
        if (selecting)
            updateHandles();
        else
            hideHandles();
        return QGraphicsRectItem::itemChange(change, value);
    }
    case ItemPositionChange: {
        QPointF position = value.toPointF();
        // Only the component being dragged is constrained. Positions set by the program, including
        // those constrainMove gives the rest of the selection, pass unchanged, which also prevents
        // recursion.
        if (isGrabbedComponent()) {
            position = constrainMove(position);
            getScene()->showPositionTip(
                QStringLiteral("x : %1 px  y : %2 px").arg(qRound(position.x())).arg(qRound(position.y())));
        }
        return position;
    }
    case ItemPositionHasChanged: {
        const QPointF position = value.toPointF();
        WysiwygScene *scene = getScene();
        QGraphicsItem *grabbed = scene ? scene->grabbedItem() : nullptr;
        if (grabbed == this)
            scene->emitSingleGeometry(this);
        // While any component is dragged, those moving along record their position too. When a
        // handle holds the mouse this is skipped, so the position change does not overwrite the
        // geometry.
        if (grabbed && grabbed->type() == Type)
            geometry.pos = QPoint(qRound(position.x()), qRound(position.y()));
        return position;
    }
    default:
        return QGraphicsRectItem::itemChange(change, value);
    }
}

void WysiwygComponent::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (editable && acceptsMimeData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WysiwygComponent::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (editable && acceptsMimeData(event->mimeData())) {
        // The module needs no check, since acceptsMimeData() returns false without one.
        module->dropEvent(event);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

// Magnetic moves

QList<WysiwygComponent *> WysiwygComponent::attractionCandidates(const QPointF &position) const
{
    QList<WysiwygComponent *> found;
    WysiwygScene *scene = getScene();
    if (!scene)
        return found;
    const int d = scene->magnetDistance;
    // The outline at the proposed position, widened by the magnet distance. A 100 x 50 component
    // proposed at (200, 100) with distance 10 searches from (190, 90) to (310, 160).
    QRectF area = contentRect();
    area.moveTopLeft(position);
    area.adjust(-d, -d, d, d);
    // This is a coarse choice: bounding rectangles include margins, so some hits are too far away.
    // attractEdges() measures the real gap.
    const QList<QGraphicsItem *> near = scene->items(area, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem *item : near) {
        if (item->type() != Type || item == this)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        // Selected components travel with the drag and would hold it at their own edges, so they
        // are left out.
        if (!component->isSelected() && component->isEditable() && component->isVisible())
            found.append(component);
    }
    return found;
}

// Signed distance from one side of this component, placed at position, to the facing side of the
// other: positive for free space, negative for overlap. A null component or invalid side gives 0,
// which attractEdges() would read as touching, so callers pass sides 0 to 3 only.
int WysiwygComponent::edgeGap(const WysiwygComponent *other, const QPointF &position, int side) const
{
    if (!other || side < 0 || side > 3)
        return 0;
    QRectF mine = contentRect();
    mine.moveTopLeft(position);
    QRectF theirs = other->contentRect();
    theirs.moveTopLeft(other->pos());
    const QPolygonF t(mine);
    const QPolygonF o(theirs);
    const QPointF ta = t.at(kSideCorners[side][0]);
    const QPointF tb = t.at(kSideCorners[side][1]);
    const QPointF oc = o.at(kSideCorners[side][2]);
    const QPointF e = oc - ta;
    const QPointF f = tb - ta;
    const double theta = qDegreesToRadians(angleBetweenLines(QLineF(ta, oc), QLineF(ta, tb)));
    const long distance = std::lround(std::hypot(e.x(), e.y()) * std::sin(theta));
    // The cross product tells on which side of the edge the other corner lies. With our top edge
    // from (200, 100) to (300, 100) and the other's bottom-right at (150, 95), it is 500, so the
    // gap is 5 and the top moves up to 95.
    const int sign = (e.x() * f.y() - e.y() * f.x()) >= 0 ? 1 : -1;
    return int(distance) * sign;
}

// Takes the first side within the magnet distance, in the order of the candidates and then of the
// sides, not the nearest one. It corrects delta on one axis and returns that side, or -1 with
// delta unchanged.
int WysiwygComponent::attractEdges(const QList<WysiwygComponent *> &candidates, const QPointF &position,
                                   QPointF &delta, const QList<int> &sides) const
{
    WysiwygScene *scene = getScene();
    if (!scene)
        return -1;
    for (const WysiwygComponent *candidate : candidates) {
        for (int side : sides) {
            const int gap = edgeGap(candidate, position, side);
            if (std::abs(gap) > scene->magnetDistance)
                continue;
            switch (side) {
            case 0:
                delta.ry() -= gap;
                break;
            case 1:
                delta.rx() += gap;
                break;
            case 2:
                delta.ry() += gap;
                break;
            default:
                delta.rx() -= gap;
                break;
            }
            return side;
        }
    }
    return -1;
}

// The order matters: threshold, then neighbouring edges, then grid, then page limits, so that
// snapping cannot push the selection off the page. The other selected components are moved last,
// from the final position.
QPointF WysiwygComponent::constrainMove(const QPointF &proposed)
{
    WysiwygScene *scene = getScene();
    if (!scene)
        return proposed;
    QPointF p = proposed;
    if (dragPending) {
        const QPointF travel = p - pos();
        // The distance is cut to whole pixels, so the drag starts at 8: a travel of 7.9 becomes 7
        // and the component stays where it is. This keeps a slightly shaky click from moving it.
        if (int(std::hypot(travel.x(), travel.y())) > 7)
            dragPending = false;
        else
            return pos();
    }

    bool edgeFound = false;
    if (scene->interComponentAttractionEnabled) {
        QPointF delta(0, 0);
        const QList<WysiwygComponent *> candidates = attractionCandidates(p);
        const int first = attractEdges(candidates, p, delta, {0, 1, 2, 3});
        if (first >= 0) {
            edgeFound = true;
            // The second search covers only the other axis, so a component can snap horizontally
            // to one neighbour and vertically to another, but never twice on the same axis.
            if (first == 0 || first == 2)
                attractEdges(candidates, p, delta, {1, 3});
            else
                attractEdges(candidates, p, delta, {0, 2});
        }
        p += delta;
    }

    // An edge snap switches the grid off for both axes, or the grid would pull the component away
    // from its neighbour again.
    if (scene->gridAttractionEnabled && !edgeFound && scene->gridStep > 0) {
        const int step = scene->gridStep;
        const int d = scene->magnetDistance;
        // Each axis snaps by itself. With step 20 and distance 6, x = 44 goes to 40, while x = 47
        // is 7 away from 40 and stays.
        const double gx = qRound(p.x() / step) * step;
        if (d > int(std::abs(gx - p.x())))
            p.setX(gx);
        const double gy = qRound(p.y() / step) * step;
        if (d > int(std::abs(gy - p.y())))
            p.setY(gy);
    }

    // The whole selection stays inside the page area.
    const QRectF area = scene->pageRect();
    // The limits apply to the selection rectangle, shifted by this component's offset in it. On a
    // page 800 wide, a selection 300 wide with offset 100 allows x from 100 to 600. The upper
    // limit is applied last, so it wins if the selection is larger than the page.
    const QRectF selection = scene->selectionRect;
    p.setX(std::max(p.x(), area.x() + selectionOffset.x()));
    p.setX(std::min(p.x(), area.x() + area.width() - selection.width() + selectionOffset.x()));
    p.setY(std::max(p.y(), area.y() + selectionOffset.y()));
    p.setY(std::min(p.y(), area.y() + area.height() - selection.height() + selectionOffset.y()));

    // The shift is measured from the start of the drag, not from the last step, so snapping and
    // rounding do not add up and the distances within the selection are kept.
    const QPointF shift = p - pressPos;
    const QList<WysiwygComponent *> selected = scene->selectedComponents();
    for (WysiwygComponent *component : selected) {
        if (component != this)
            component->setPos(component->pressPos + shift);
    }
    return p;
}

// Handles and keep-ratio

void WysiwygComponent::updateHandleModes()
{
    if (!module || !module->isRotatable())
        return;
    WysiwygScene *scene = getScene();
    // Without a scene of the expected class the handles go back to resizing.
    const bool wanted = scene && scene->rotationMode;
    for (SelectionFrameItem *handle : std::as_const(handles)) {
        if (handle->rotationMode == wanted)
            continue;
        handle->rotationMode = wanted;
        handle->setHandleCursor();
        handle->update();
    }
}

int WysiwygComponent::activeHandleIndex() const
{
    for (qsizetype i = 0; i < handles.size(); ++i) {
        if (handles.at(i)->pressed)
            return int(i);
    }
    return -1;
}

// Works out the corrected geometry without changing the component. An index of -1 means the handle
// currently pressed, if there is one.
ComponentGeometry WysiwygComponent::keepRatioGeometry(int index) const
{
    if (index == -1)
        index = activeHandleIndex();
    ComponentDataBase *data = getComponentData();
    ComponentGeometry g = data ? data->geometry : geometry;
    if (!module || !data)
        return g;
    const int border = module->getBorderSize(data);
    QSize ratio = module->getAspectRatioSize(data);
    const QSize inner(g.size.width() - 2 * border, g.size.height() - 2 * border);
    // The border does not take part in the ratio. With border 5, size 210 x 110 and ratio 4 x 3,
    // the inner 200 x 100 becomes 133 x 100, and the result is 143 x 110. A ratio with a zero side
    // leaves the inner size as it is.
    ratio.scale(inner, Qt::KeepAspectRatio);
    QSize size = ratio + QSize(2 * border, 2 * border);
    // The minimum size takes precedence over the ratio.
    size.setWidth(std::max(size.width(), minimumWidth));
    size.setHeight(std::max(size.height(), minimumHeight));

    const QPolygonF before = getPolygon();
    QTransform matrix;
    const QPolygonF after = buildRotation(matrix, QSizeF(size), g.rot);
    // Without a handle to go by, the top-left corner stays.
    const int corner = (index >= 0 && index < 8) ? kKeepRatioFixedCorner[index] : 0;
    if (before.size() > corner && after.size() > corner) {
        // A new size moves the corners relative to the item position, so the position is shifted
        // back. If 210 x 110 shrinks to 143 x 110 through handle 0, corner 2 would move 67 to the
        // left, so pos.x grows by 67.
        const QPointF shift = after.at(corner) - before.at(corner);
        g.pos -= QPoint(qRound(shift.x()), qRound(shift.y()));
    }
    g.size = size;
    return g;
}

void WysiwygComponent::applyKeepRatio(int index)
{
    if (!geometry.kp_ratio)
        return;
    // The result goes to the scene's registerResize() and is not applied to the component here.
    if (WysiwygScene *scene = getScene())
        scene->registerResize(this, keepRatioGeometry(index), false);
}

// Splits the way from origin to target into a part along the axis (x) and a part across it (y). A
// target 50 away at an angle with cosine 0.6 and sine 0.8 gives (30, 40). Only the direction of
// the axis counts, not its length.
QPoint WysiwygComponent::edgeCoordinates(const QPointF &origin, const QPointF &axis, const QPointF &,
                                         const QPointF &target)
{
    const QLineF toTarget(origin, target);
    const QLineF toAxis(origin, axis);
    const double theta = qDegreesToRadians(angleBetweenLines(toTarget, toAxis));
    const double length = toTarget.length();
    // The trigonometry can yield 29.9999999 where 30 is meant, and a plain cast to int would lose
    // a whole pixel.
    return QPoint(truncateNearlyExact(std::cos(theta) * length), truncateNearlyExact(std::sin(theta) * length));
}
