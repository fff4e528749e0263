#include "canvas/WysiwygScene.h"

#include "canvas/AddElementCommand.h"
#include "canvas/ComponentDataBase.h"
#include "canvas/PropertyChangeCommand.h"
#include "canvas/RemoveElementCommand.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygView.h"
#include "core/DvEventFilter.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QScrollBar>
#include <QToolTip>
#include <QTransform>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

const QString kDumpTag = QStringLiteral("dump");
const QString kTemplateText = QStringLiteral("template");
// Data class names share the prefix "VrenkData"; keys start after it.
constexpr int kClassPrefixLength = 9;

bool focusWidgetTakes(QKeySequence::StandardKey key)
{
    return DvEventFilter::instance()->focusWidgetHasShortcut(QEvent::ShortcutOverride,
                                                             QVariant::fromValue(QKeySequence(key)));
}

QString beforeAt(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    return at < 0 ? text : text.left(at);
}

int runMessageBox(QMessageBox *box)
{
    return box->exec();
}

} // namespace

std::function<int(QMessageBox *box)> WysiwygScene::messageBoxRunner = runMessageBox;

WysiwygScene::WysiwygScene(QObject *parent)
    : QGraphicsScene(parent)
{
    resetNewElementPosition();
    setBackgroundBrush(QBrush(Qt::white));
    rotationMode = false;
    createActions();
}

WysiwygScene::~WysiwygScene()
{
    // The stack empties itself when destroyed, after the actions its signals reach are gone.
    disconnect(&undoStack, nullptr, this, nullptr);
    // Components free their handles and buttons, which the base class would free on its own.
    deleteComponentItems();
    deleteRemovedItems();
}

void WysiwygScene::setResourcesPath(const QString &path)
{
    resourcesPath = path;
    moveCursor = QCursor(Qt::SizeAllCursor);
    const QPixmap rotation(resourcesPath + QStringLiteral("cursors/Rotation.png"));
    const QPixmap diagonal(resourcesPath + QStringLiteral("cursors/ResizeDiag.png"));
    const QPixmap horizontal(resourcesPath + QStringLiteral("cursors/ResizeHorz.png"));
    auto turned = [](const QPixmap &image, int angle) {
        if (image.isNull() || angle == 0)
            return image;
        return image.transformed(QTransform().rotate(angle), Qt::FastTransformation);
    };
    for (int i = 0; i < 4; ++i) {
        resizeCursors[2 * i] = turned(diagonal, 90 * i);
        resizeCursors[2 * i + 1] = turned(horizontal, 90 * i);
    }
    for (int i = 0; i < 8; ++i)
        rotationCursors[i] = turned(rotation, 45 * i);
}

WysiwygView *WysiwygScene::getView() const
{
    return qobject_cast<WysiwygView *>(view.data());
}

void WysiwygScene::setView(WysiwygView *newView)
{
    view = newView;
}

void WysiwygScene::createActions()
{
    qDeleteAll(actions);
    actions.clear();

    auto *undo = new QAction(QStringLiteral("Undo"), this);
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, &WysiwygScene::undo);
    actions.insert(QStringLiteral("undo"), undo);
    undoAction = undo;
    connect(&undoStack, &QUndoStack::undoTextChanged, this, &WysiwygScene::refreshUndoActionMenuText,
            Qt::UniqueConnection);

    auto *redo = new QAction(QStringLiteral("Redo"), this);
    redo->setShortcut(QKeySequence::Redo);
    connect(redo, &QAction::triggered, this, &WysiwygScene::redo);
    actions.insert(QStringLiteral("redo"), redo);
    redoAction = redo;
    connect(&undoStack, &QUndoStack::redoTextChanged, this, &WysiwygScene::refreshRedoActionMenuText,
            Qt::UniqueConnection);
}

void WysiwygScene::addAction(QWidget *widget, const QString &name)
{
    QAction *action = actions.value(name);
    if (action && widget)
        widget->addAction(action);
}

void WysiwygScene::setActionEnabled(const QString &name, bool enabled)
{
    if (QAction *action = actions.value(name))
        action->setEnabled(enabled);
}

void WysiwygScene::refreshUndoRedoTexts()
{
    refreshUndoActionMenuText(QString());
    refreshRedoActionMenuText(QString());
}

void WysiwygScene::showPositionTip(const QString &text)
{
    QToolTip::showText(QCursor::pos(), text);
}

void WysiwygScene::undo()
{
    if (focusWidgetTakes(QKeySequence::Undo))
        return;
    if (!undoStack.canUndo())
        return;
    clearSelection();
    undoStack.undo();
    emit sceneModified();
}

void WysiwygScene::redo()
{
    if (focusWidgetTakes(QKeySequence::Redo))
        return;
    if (!undoStack.canRedo())
        return;
    clearSelection();
    undoStack.redo();
    emit sceneModified();
}

void WysiwygScene::indexUndoChanged(const QModelIndex &)
{
    clearSelection();
}

void WysiwygScene::refreshUndoActionMenuText(const QString &)
{
    const QString text = beforeAt(undoStack.undoText());
    if (undoAction)
        undoAction->setText(QCoreApplication::translate("QUndoStack", "Undo") + QStringLiteral(" %1").arg(text));
    refreshUndoActionMenu();
}

void WysiwygScene::refreshRedoActionMenuText(const QString &)
{
    const QString text = beforeAt(undoStack.redoText());
    if (redoAction)
        redoAction->setText(QCoreApplication::translate("QUndoStack", "Redo") + QStringLiteral(" %1").arg(text));
    refreshUndoActionMenu();
}

void WysiwygScene::refreshUndoActionMenu()
{
    if (undoAction)
        undoAction->setEnabled(undoStack.canUndo());
    if (redoAction)
        redoAction->setEnabled(undoStack.canRedo());
}

QList<WysiwygComponent *> WysiwygScene::selectedComponents() const
{
    QList<WysiwygComponent *> list;
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        if (component->isEditable())
            list.append(component);
    }
    return list;
}

int WysiwygScene::countSelectedComponents() const
{
    int count = 0;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() == WysiwygComponent::Type && item->isSelected()
            && static_cast<WysiwygComponent *>(item)->isEditable())
            ++count;
    }
    return count;
}

int WysiwygScene::minimumZ() const
{
    int z = 999999999;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        const auto *component = static_cast<WysiwygComponent *>(item);
        if (component->isEditable())
            z = std::min(z, component->geometry.z);
    }
    return z;
}

int WysiwygScene::maximumZ() const
{
    int z = -1;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        const auto *component = static_cast<WysiwygComponent *>(item);
        if (component->isEditable())
            z = std::max(z, component->geometry.z);
    }
    return z;
}

WysiwygComponent *WysiwygScene::addNewElement(const QString &className, const QString &undoText)
{
    if (nextNewPos.x() == -1)
        nextNewPos = QPointF(50, 50);
    nextNewPos += QPointF(10, 10);
    // Halves away from zero, then relative to the visible top of the page.
    QPoint pos(int(std::lround(nextNewPos.x())), int(std::lround(nextNewPos.y())));
    WysiwygView *currentView = getView();
    if (currentView && currentView->verticalScrollBar())
        pos.ry() += currentView->verticalScrollBar()->value();
    const int z = maximumZ() + 4;
    clearSelection();

    XmlMapping *object = XmlMapping::createInstance(className);
    auto *data = dynamic_cast<ComponentDataBase *>(object);
    if (!data) {
        delete object;
        QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("%1 doesn't exists !").arg(className),
                        QMessageBox::Ok);
        messageBoxRunner(&box);
        return nullptr;
    }
    data->geometry.z = z;
    const QString text = undoText.isEmpty() ? QStringLiteral("add New element") : undoText;
    WysiwygComponent *item = insertComponent(data, text, &pos, true);
    if (item) {
        item->setSelected(true);
        if (currentView)
            currentView->ensureVisible(item, 50, 50);
    }
    delete data;
    return item;
}

void WysiwygScene::updateActionsState()
{
}

void WysiwygScene::initNewComponentData(ComponentDataBase *)
{
}

void WysiwygScene::dropMimeData(QGraphicsSceneDragDropEvent *)
{
}

WysiwygComponent *WysiwygScene::insertComponent(ComponentDataBase *data, const QString &undoText, const QPoint *pos,
                                                bool isNew)
{
    const bool editable = undoText != kTemplateText;
    clearSelection();
    if (!data)
        return nullptr;
    if (pos)
        data->geometry.pos = *pos;
    const QString dump = data->toString(kDumpTag, true);
    auto *command = new AddElementCommand(this, undoText, data->className(), dump, editable, isNew);
    undoStack.push(command);
    WysiwygComponent *item = componentByKey(command->getKey());
    if (!item)
        return nullptr;
    emit sceneModified();
    return item;
}

QString WysiwygScene::addElement(const QString &className, const QString &dump, bool editable, const QString &key,
                                 bool isNew)
{
    XmlMapping *object = XmlMapping::createInstance(className);
    auto *data = dynamic_cast<ComponentDataBase *>(object);
    if (!data) {
        delete object;
        return QString();
    }
    WysiwygModuleGeneric *module = data->createModule();
    if (!module) {
        delete data;
        return QString();
    }
    data->fromString(dump, kDumpTag);
    initNewComponentData(data);
    module->setData(data);

    auto *item = new WysiwygComponent;
    addItem(item);
    module->setComponent(item);
    item->attachModule(module, editable, isNew);
    item->updateZValue();

    const QString usedKey = key.isEmpty() ? makeUniqueKey(className.mid(kClassPrefixLength)) : key;
    item->setKey(usedKey);
    components.insert(usedKey, item);
    return usedKey;
}

QString WysiwygScene::makeUniqueKey(const QString &prefix) const
{
    for (qulonglong n = 0;; ++n) {
        const QString candidate = prefix + QString::number(n, 16);
        if (!components.contains(candidate))
            return candidate;
    }
}

WysiwygComponent *WysiwygScene::componentByKey(const QString &key) const
{
    return components.value(key, nullptr);
}

void WysiwygScene::removeComponentItem(WysiwygComponent *item)
{
    if (!item)
        return;
    const QString key = item->getKey();
    item->hideHandles();
    item->setSelected(false);
    item->removeDecorationsFromScene();
    if (item->scene() == this)
        removeItem(item);
    if (components.value(key) == item)
        components.remove(key);
    if (m_removedItems.contains(item))
        return;
    if (m_removedItems.isEmpty())
        QMetaObject::invokeMethod(this, [this]() { deleteRemovedItems(); }, Qt::QueuedConnection);
    m_removedItems.append(item);
}

void WysiwygScene::reloadComponent(const QString &key, const QString &dump)
{
    if (WysiwygComponent *item = componentByKey(key))
        item->reloadData(dump);
}

void WysiwygScene::applyComponentGeometry(const QString &key, const ComponentGeometry &geometry)
{
    if (WysiwygComponent *item = componentByKey(key))
        item->applyGeometry(geometry);
}

void WysiwygScene::pushRemoveCommand(const QStringList &keys)
{
    selectionUpdatesBlocked = true;
    undoStack.push(new RemoveElementCommand(this, keys));
    selectionUpdatesBlocked = false;
    emit sceneModified();
}

void WysiwygScene::registerPropertyChange(const QList<QGraphicsItem *> &items, const QStringList &newDumps)
{
    QStringList keys;
    for (QGraphicsItem *item : items)
        keys.append(item ? item->data(0).toString() : QString());
    undoStack.push(new PropertyChangeCommand(this, keys, newDumps));
    emit sceneModified();
}

void WysiwygScene::clearScene()
{
    clearSelection();
    clearFocus();
    deleteComponentItems();
    clear();
    deleteRemovedItems();
}

void WysiwygScene::resetNewElementPosition()
{
    nextNewPos = QPointF(-1, -1);
}

void WysiwygScene::deleteRemovedItems()
{
    const QList<WysiwygComponent *> removed = m_removedItems;
    m_removedItems.clear();
    qDeleteAll(removed);
}

void WysiwygScene::deleteComponentItems()
{
    const QList<QGraphicsItem *> all = items();
    QList<WysiwygComponent *> found;
    for (QGraphicsItem *item : all) {
        if (item->type() == WysiwygComponent::Type)
            found.append(static_cast<WysiwygComponent *>(item));
    }
    components.clear();
    qDeleteAll(found);
}
