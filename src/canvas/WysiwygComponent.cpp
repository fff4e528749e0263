#include "canvas/WysiwygComponent.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/SelectionFrameItem.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"
#include "core/ImagePainting.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

bool canvasDebugZIndex = false;

namespace {

const QString kDumpTag = QStringLiteral("dump");

// Per handle index: offset outwards (x 8 pixels), correction inwards (x 4 pixels) and extra z.
const QPointF kHandleOutward[8] = {{-1, -1}, {-0.5, -1}, {0, -1}, {0, -0.5}, {0, 0}, {-0.5, 0}, {-1, 0}, {-1, -0.5}};
const QPointF kHandleInward[8] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
const int kHandleExtraZ[8] = {2, 0, 2, 0, 2, 0, 2, 0};

} // namespace

WysiwygComponent::WysiwygComponent()
    : QGraphicsRectItem(nullptr)
{
    // Moves are filtered through itemChange, which Qt only calls with this flag.
    setFlags(QGraphicsItem::ItemSendsGeometryChanges);
}

WysiwygComponent::~WysiwygComponent()
{
    delete module;
    module = nullptr;
    qDeleteAll(handles);
    handles.clear();
    qDeleteAll(actionButtons);
    actionButtons.clear();
}

QRectF WysiwygComponent::boundingRect() const
{
    const QRectF r = contentRect();
    const int m = static_cast<int>(std::max(60.0 - r.height(), 10.0));
    return QRectF(r.x() - 10, r.y() - 10, r.width() + 50, r.height() + 0.33 * r.height() + m + 10);
}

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
    if (ComponentDataBase *data = getComponentData()) {
        geometry = data->geometry;
        applyGeometry(geometry);
    }
}

void WysiwygComponent::applyGeometry(const ComponentGeometry &newGeometry)
{
    prepareGeometryUpdate();
    ComponentDataBase *data = getComponentData();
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
    if (data && data->geometry.size != sizeBefore && !resizing && module)
        module->onResized();
    update();
}

void WysiwygComponent::reloadData(const QString &dump)
{
    ComponentDataBase *data = getComponentData();
    if (!data)
        return;
    prepareGeometryUpdate();
    const QSize sizeBefore = data->geometry.size;
    const QString previous = data->toString(kDumpTag, true);
    data->fromString(dump, kDumpTag);
    geometry = data->geometry;
    setPos(geometry.pos);
    updateTransform();
    updateZValue();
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

QString WysiwygComponent::getKey() const
{
    return data(0).toString();
}

void WysiwygComponent::setKey(const QString &key)
{
    setData(0, key);
}

WysiwygScene *WysiwygComponent::getScene() const
{
    return qobject_cast<WysiwygScene *>(scene());
}

void WysiwygComponent::prepareGeometryUpdate()
{
    prepareGeometryChange();
}

void WysiwygComponent::refreshItem()
{
    prepareGeometryUpdate();
    update();
}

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

void WysiwygComponent::updateTransform()
{
    polygon = buildRotation(rotationMatrix, QSizeF(geometry.size), geometry.rot);
}

QRectF WysiwygComponent::rotatedBoundingRect(const QSizeF &size, int angle)
{
    return QTransform().rotate(angle).mapRect(QRectF(QPointF(0, 0), size));
}

QPolygonF WysiwygComponent::buildRotation(QTransform &matrix, const QSizeF &size, int angle)
{
    const QRectF bounds = rotatedBoundingRect(size, angle);
    matrix.reset();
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

void WysiwygComponent::paintComponent(QPainter *painter, bool snapshot)
{
    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(rotationMatrix * saved, false);
    const QRect frame(0, 0, geometry.size.width(), geometry.size.height());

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
        module->paint(painter);
        if (editable && !snapshot) {
            const QColor outline(255, 85, 0, 255);
            if (!isSelected() && hovered) {
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->setPen(outline);
                painter->setBrush(QColor(255, 255, 0, 20));
                drawRoundedRect(painter, frame, 0);
            }
            if (isSelected() && inMultipleSelection) {
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->setPen(outline);
                painter->setBrush(Qt::NoBrush);
                drawRoundedRect(painter, frame, 0);
            }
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

void WysiwygComponent::updateHandles()
{
    if (!editable)
        return;
    hideHandles();
    if (!isSelected() || inMultipleSelection)
        return;

    const QRectF r = contentRect();
    double y = 5;
    for (QGraphicsItem *button : std::as_const(actionButtons)) {
        button->setPos(int(r.x() + r.width() + 10) + geometry.pos.x(), int(y + r.y()) + geometry.pos.y());
        button->show();
        const auto *rectItem = dynamic_cast<QGraphicsRectItem *>(button);
        const double height = rectItem ? rectItem->rect().height() : button->boundingRect().height();
        y = int(height + 3 + y);
    }
    if (inEditMode)
        return;

    const QPolygonF poly = getPolygon();
    if (poly.size() < 4)
        return;
    if (handles.isEmpty()) {
        for (int i = 0; i < 8; ++i) {
            auto *handle = new SelectionFrameItem(this, i);
            if (scene())
                scene()->addItem(handle);
            handles.append(handle);
        }
    }
    QPointF corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = mapToScene(poly.at(i));
    const QPointF points[8] = {corners[0], (corners[0] + corners[1]) / 2, corners[1], (corners[1] + corners[2]) / 2,
                               corners[2], (corners[2] + corners[3]) / 2, corners[3], (corners[3] + corners[0]) / 2};
    const bool inset = geometry.size.width() > 7 && geometry.size.height() > 7;
    for (int i = 0; i < handles.size(); ++i) {
        SelectionFrameItem *handle = handles.at(i);
        QPointF position = points[i] + 8 * kHandleOutward[i];
        if (inset)
            position += 4 * kHandleInward[i];
        handle->setHandleCursor();
        handle->setPos(position);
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
