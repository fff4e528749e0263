/*
 * Runs the editing canvas of one page. Components are looked up by key, and edits are pushed as
 * undo commands built from keys, dumps or geometries; pushing runs a command at once, so
 * insertComponent can look up its new component right after. While the mouse drags, only the
 * component's own geometry differs from its data, and the release records that difference as one
 * move. Selection changes meet in selectionChange, which refreshes offsets, stacking, handles and
 * inspector unless a flag blocks it. Removed components leave the scene immediately but are
 * deleted later, from the event loop.
 */
#include "canvas/WysiwygScene.h"

#include "widgets/ModalRunner.h"

#include "canvas/AddElementCommand.h"
#include "canvas/ComponentDataBase.h"
#include "canvas/PropertyChangeCommand.h"
#include "canvas/RemoveElementCommand.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygView.h"
#include "inspector/ComponentsClipboard.h"
#include "canvas/GeometryCommand.h"
#include "inspector/WysiwygInspector.h"
#include "widgets/DvEventFilter.h"
#include "util/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QTransform>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <cmath>
#include <vector>

namespace {

// An undo text equal to this one makes insertComponent add a component that is not editable.
const QString kTemplateText = QStringLiteral("template");
// Data class names share the prefix "VrenkData"; keys start after it.
constexpr int kClassPrefixLength = 9;

// Asks whether the widget with the focus has this shortcut for itself. Callers then leave the key
// to it instead of acting on the page.
bool focusWidgetTakes(const QKeySequence &sequence)
{
    return DvEventFilter::instance()->focusWidgetHasShortcut(QEvent::ShortcutOverride,
                                                             QVariant::fromValue(sequence));
}

bool focusWidgetTakes(QKeySequence::StandardKey key)
{
    return focusWidgetTakes(QKeySequence(key));
}

// The shortcut of the "unselect" action in createActions spells the same keys; both have to change
// together, because the action offers this sequence to editors before it clears the selection.
const QString kUnselectKeys = QStringLiteral("SHIFT+CTRL+A");
// The distance renumberZValues leaves between neighbours (0, 4, 8) and the least distance one step
// forward or backward looks for.
constexpr int kZStep = 4;
// Room kept between a new component, its neighbours and the edges of the view.
constexpr int kPlacementGap = 10;

// Cuts a command text at its first "@": "move@12" gives "move", and a text without one comes back
// whole.
QString beforeAt(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    return at < 0 ? text : text.left(at);
}

} // namespace

// No view is attached yet when createActions runs here, so the scene itself starts as the owner of
// the select all action.
WysiwygScene::WysiwygScene(QObject *parent)
    : QGraphicsScene(parent)
{
    resetNewElementPosition();
    setBackgroundBrush(QBrush(Qt::white));
    connect(this, &QGraphicsScene::selectionChanged, this, [this]() { selectionChange(); });
    rotationMode = false;
    createActions();
    ensureVisibleTimer.setSingleShot(true);
    connect(&ensureVisibleTimer, &QTimer::timeout, this, &WysiwygScene::ensureCurrentItemVisible);
}

WysiwygScene::~WysiwygScene()
{
    // Nothing may react to the selection changes that tearing down the items causes.
    blockSignals(true);
    ensureVisibleTimer.stop();
    // The stack empties itself when destroyed, after the actions its signals reach are gone.
    disconnect(&undoStack, nullptr, this, nullptr);
    // Components free their handles and buttons, which the base class would free on its own.
    deleteComponentItems();
    // Components still waiting for their queued deletion are freed here, since a call queued for
    // this object is dropped once it is destroyed.
    deleteRemovedItems();
}

// Loads the cursor pictures below the given folder and turns them into full sets, so it has to run
// again whenever the path changes.
void WysiwygScene::setResourcesPath(const QString &path)
{
    resourcesPath = path;
    moveCursor = QCursor(Qt::SizeAllCursor);
    const QPixmap rotation(resourcesPath + QStringLiteral("cursors/Rotation.png"));
    const QPixmap diagonal(resourcesPath + QStringLiteral("cursors/ResizeDiag.png"));
    const QPixmap horizontal(resourcesPath + QStringLiteral("cursors/ResizeHorz.png"));
    // A null picture comes back as it is, so a missing file leaves null pixmaps in the arrays.
    auto turned = [](const QPixmap &image, int angle) {
        if (image.isNull() || angle == 0)
            return image;
        return image.transformed(QTransform().rotate(angle), Qt::FastTransformation);
    };
    // Even entries hold the diagonal arrow and odd ones the horizontal arrow, each turned by
    // quarter turns: i = 1 fills entry 2 with the diagonal and entry 3 with the horizontal
    // picture, both turned by 90 degrees.
    for (int i = 0; i < 4; ++i) {
        resizeCursors[2 * i] = turned(diagonal, 90 * i);
        resizeCursors[2 * i + 1] = turned(horizontal, 90 * i);
    }
    for (int i = 0; i < 8; ++i)
        rotationCursors[i] = turned(rotation, 45 * i);
}

// Gives null when no view is set or when the stored object is of another class, which is why
// callers test the result before using it.
WysiwygView *WysiwygScene::getView() const
{
    return qobject_cast<WysiwygView *>(view.data());
}

void WysiwygScene::setView(WysiwygView *newView)
{
    view = newView;
}

// Creates an action, connects it to the slot and files it under its key, replacing an earlier
// entry. The action is returned so that the caller can set its shortcut.
QAction *WysiwygScene::makeAction(const QString &key, const QString &text, QObject *owner,
                                  void (WysiwygScene::*slot)())
{
    auto *action = new QAction(text, owner);
    connect(action, &QAction::triggered, this, slot);
    // An action owned by the view may go before the scene does.
    connect(action, &QObject::destroyed, this, [this, key](QObject *gone) {
        // The key may already belong to a newer action; comparing the pointers keeps that entry
        // when an older action dies late.
        if (actions.value(key) == gone)
            actions.remove(key);
    });
    actions.insert(key, action);
    return action;
}

void WysiwygScene::createActions()
{
    // The map is emptied before the old actions are deleted, so their destroyed handlers find no
    // entry of theirs and cannot disturb the map during the loop.
    const QList<QAction *> old = actions.values();
    actions.clear();
    qDeleteAll(old);

    // Cut is connected to its slot directly, not to a global variant, because action_cutSelection
    // itself asks the editors for the key first.
    makeAction(QStringLiteral("cut"), Translations::translateText("QLineEdit", "Cu&t"), this,
               &WysiwygScene::action_cutSelection)
        ->setShortcut(QKeySequence::Cut);
    makeAction(QStringLiteral("copy"), Translations::translateText("QLineEdit", "&Copy"), this,
               &WysiwygScene::action_global_Copy)
        ->setShortcut(QKeySequence::Copy);
    makeAction(QStringLiteral("paste"), Translations::translateText("QLineEdit", "&Paste"), this,
               &WysiwygScene::action_global_Paste)
        ->setShortcut(QKeySequence::Paste);

    QAction *undo = makeAction(QStringLiteral("undo"), QStringLiteral("Undo"), this, &WysiwygScene::undo);
    undo->setShortcut(QKeySequence::Undo);
    undoAction = undo;
    // The undo stack outlives a set of actions. The unique connection keeps a second run of
    // createActions from connecting the same slot twice.
    connect(&undoStack, &QUndoStack::undoTextChanged, this, &WysiwygScene::refreshUndoActionMenuText,
            Qt::UniqueConnection);

    QAction *redo = makeAction(QStringLiteral("redo"), QStringLiteral("Redo"), this, &WysiwygScene::redo);
    redo->setShortcut(QKeySequence::Redo);
    redoAction = redo;
    connect(&undoStack, &QUndoStack::redoTextChanged, this, &WysiwygScene::refreshRedoActionMenuText,
            Qt::UniqueConnection);

    // Select all belongs to the view; before a view is attached the scene keeps it.
    QObject *selectAllOwner = view ? view.data() : static_cast<QObject *>(this);
    makeAction(QStringLiteral("select_all"), Translations::translateText("QLineEdit", "Select All"),
               selectAllOwner, &WysiwygScene::action_global_selectAll)
        ->setShortcut(QKeySequence::SelectAll);
    makeAction(QStringLiteral("unselect"), tr("Unselect"), this, &WysiwygScene::action_global_unselectAll)
        ->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+A")));
    makeAction(QStringLiteral("delete"), Translations::translateText("QLineEdit", "Delete"), this,
               &WysiwygScene::action_global_Delete)
        ->setShortcuts(QList<QKeySequence>{QKeySequence(QKeySequence::Delete)});
    makeAction(QStringLiteral("duplicate"), tr("Duplicate"), this, &WysiwygScene::action_duplicate)
        ->setShortcut(QKeySequence(QStringLiteral("CTRL+D")));
}

// An unknown name or a null widget is passed over, so callers need not know which actions exist.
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

// The empty arguments do not matter: both functions ignore them and read the current texts from
// the undo stack.
void WysiwygScene::refreshUndoRedoTexts()
{
    refreshUndoActionMenuText(QString());
    refreshRedoActionMenuText(QString());
}

void WysiwygScene::showPositionTip(const QString &text)
{
    QToolTip::showText(QCursor::pos(), text);
}

// Leaves the key to a focused widget that has Undo itself. The gesture ends and the selection is
// cleared before the stack steps, so the step does not run on selected components and a later edit
// begins a new gesture.
void WysiwygScene::undo()
{
    if (focusWidgetTakes(QKeySequence::Undo))
        return;
    if (!undoStack.canUndo())
        return;
    endGesture();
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
    endGesture();
    clearSelection();
    undoStack.redo();
    emit sceneModified();
}

// Prepares the scene as undo() does, by ending the gesture and clearing the selection; the index
// itself is not used.
void WysiwygScene::indexUndoChanged(const QModelIndex &)
{
    endGesture();
    clearSelection();
}

// Builds the menu text from the stack, without the part from "@" on, so "rotation@3" shows as
// "Undo rotation". Both enabled states are refreshed along with it.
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

namespace {

// The editable components among the items, in their order.
QList<WysiwygComponent *> editableAmong(const QList<QGraphicsItem *> &items)
{
    QList<WysiwygComponent *> list;
    for (QGraphicsItem *item : items) {
        // The type value is checked first because the static_cast below is valid only for this
        // class; handles, buttons and other items share the same list.
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        if (component->isEditable())
            list.append(component);
    }
    return list;
}

} // namespace

QList<WysiwygComponent *> WysiwygScene::selectedComponents() const
{
    return editableAmong(selectedItems());
}

int WysiwygScene::countSelectedComponents() const
{
    return int(editableAmong(selectedItems()).size());
}

// Without an editable component the result is the start value 999999999, so callers make sure that
// there is one before they calculate with it.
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

// Starts at -1, so on an empty page addNewElement gives its component z = -1 + 4 = 3.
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

// Adds a component of the named class at a place found for it and selects it. A cascade position
// is worked out first as the fallback, then free room on the page replaces it when placeForNew
// finds any. The result is null when the page takes no components, the class gives no component
// data or the insertion fails.
WysiwygComponent *WysiwygScene::addNewElement(const QString &className, const QString &undoText)
{
    if (!componentsTaken)
        return nullptr;
    // An x of -1 marks a cascade that has not started: the first component gets the offset (60,
    // 60), the next one (70, 70).
    if (nextNewPos.x() == -1)
        nextNewPos = QPointF(50, 50);
    nextNewPos += QPointF(10, 10);
    // Relative to the part of the page the user sees, so that the new component shows at once.
    WysiwygView *currentView = getView();
    QRectF visible;
    if (currentView && currentView->viewport())
        visible = currentView->mapToScene(currentView->viewport()->rect()).boundingRect();
    // A view that also shows negative coordinates counts from 0, and without a view the offsets
    // are taken from the scene's origin.
    const QPointF origin = visible.isValid() ? QPointF(std::max(0.0, visible.left()), std::max(0.0, visible.top()))
                                             : QPointF(0, 0);
    auto placeAt = [&origin](const QPointF &offset) {
        // Halves away from zero.
        return QPoint(int(std::lround(origin.x() + offset.x())), int(std::lround(origin.y() + offset.y())));
    };
    QPoint pos = placeAt(nextNewPos);
    // A cascade that has left the view starts again at its top.
    if (visible.isValid() && !visible.adjusted(0, 0, -40, -40).contains(pos)) {
        // With a view from 0 to 400 a position of 360 still counts as inside, while 370 comes here
        // and starts again at the first offset.
        nextNewPos = QPointF(60, 60);
        pos = placeAt(nextNewPos);
    }
    // Never exactly on top of another component: the user would not see the new one.
    const QList<WysiwygComponent *> present = editableComponents();
    // Compares top left corners only, stepping by 10 in both directions. The limit of 100 tries
    // ends the search even when a long diagonal is occupied.
    for (int tries = 0; tries < 100; ++tries) {
        const bool taken = std::any_of(present.cbegin(), present.cend(),
                                       [&pos](const WysiwygComponent *other) { return other->geometry.pos == pos; });
        if (!taken)
            break;
        nextNewPos += QPointF(10, 10);
        pos = placeAt(nextNewPos);
    }
    const int z = maximumZ() + 4;
    clearSelection();

    // The factory may know the name as some other mapping class or not at all; both end in the
    // message box, and deleting a null object does nothing.
    XmlMapping *object = XmlMapping::createInstance(className);
    auto *data = dynamic_cast<ComponentDataBase *>(object);
    if (!data) {
        delete object;
        QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("%1 doesn't exists !").arg(className),
                        QMessageBox::Ok);
        ModalRunner::exec(&box);
        return nullptr;
    }
    // Free room of the page comes first, the nearest to the part the user sees; below the content
    // when the page has none. Without a view, the cascade.
    const QRectF near = visiblePageArea();
    bool free = false;
    const QPoint freePlace = placeForNew(QSizeF(data->geometry.size), near, nullptr, &free);
    // When no visible page area exists, or the data has an empty size, the cascade position stays
    // in force.
    if (free)
        pos = freePlace;
    data->geometry.z = z;
    const QString text = undoText.isEmpty() ? QStringLiteral("add New element") : undoText;
    WysiwygComponent *item = insertComponent(data, text, &pos, true);
    if (item && item->geometry.size != data->geometry.size) {
        // Some kinds take their own size when they are made: place them by that size.
        const QPoint better = placeForNew(QSizeF(item->geometry.size), near, item, &free);
        // insertComponent has just pushed its command, so it is the last one on the stack. The
        // cast and the comparison of keys make sure that it is the one that created this item
        // before its dump is replaced.
        auto *command = dynamic_cast<AddElementCommand *>(
            const_cast<QUndoCommand *>(undoStack.command(undoStack.count() - 1)));
        if (free && better != item->geometry.pos && command && command->getKey() == item->getKey()) {
            // The correction is applied directly, without a command of its own, so that adding the
            // component remains a single undo step.
            ComponentGeometry geometry = item->geometry;
            geometry.pos = better;
            item->applyGeometry(geometry);
            // A redo builds the component again from the dump: it must land at the same place.
            data->geometry.pos = better;
            command->setDump(data->toString(XmlMapping::dumpTag(), true));
        }
    }
    if (item && free)
        extendPageTo(item->mapRectToScene(item->contentRect()));
    if (item) {
        // Selected only now, because insertComponent clears the selection on its way.
        item->setSelected(true);
        if (currentView)
            currentView->ensureVisible(item, 50, 50);
    }
    // The data served as a pattern: the component on the page has its own, read from the dump.
    delete data;
    return item;
}

// Gives the part of the page that the view shows, or a null rectangle without a view. With a page
// starting at x = 10 and a view showing -50 to 350, the result runs from 10 to 350. Callers test
// isValid() because view and page may not overlap.
QRectF WysiwygScene::visiblePageArea() const
{
    WysiwygView *currentView = getView();
    if (!currentView || !currentView->viewport())
        return QRectF();
    const QRectF visible = currentView->mapToScene(currentView->viewport()->rect()).boundingRect();
    return visible.intersected(pageRect());
}

// Leaves out self, so a component that is already on the page can look for a better place without
// being blocked by its own outline. With null, all components are listed.
QList<QRectF> WysiwygScene::componentOutlines(const QGraphicsItem *self) const
{
    // Hidden components count too: they show in another language of the page.
    QList<QRectF> outlines;
    const QList<QGraphicsItem *> all = items();
    for (const QGraphicsItem *item : all) {
        if (item == self || item->type() != WysiwygComponent::Type)
            continue;
        const auto *component = static_cast<const WysiwygComponent *>(item);
        outlines.append(component->mapRectToScene(component->contentRect()));
    }
    return outlines;
}

// Searches with the outlines as they are now. The found flag must point to a variable, since it is
// written in each case; the returned point has a meaning only when it is true.
QPoint WysiwygScene::freePlaceNear(const QSizeF &size, const QRectF &near, const QGraphicsItem *self,
                                   bool *found) const
{
    *found = false;
    if (size.isEmpty() || !near.isValid())
        return QPoint();
    return freePlaceAmong(componentOutlines(self), pageRect(), size, near, found);
}

namespace {

// A rectangle's edges as QRectF's own tests take them, a negative extent included.
struct Edges
{
    // A negative extent moves the near edge instead of the far one: x = 10 with width -4 gives
    // left 6 and right 10.
    explicit Edges(const QRectF &r)
        : left(r.x()), right(r.x()), top(r.y()), bottom(r.y())
    {
        (r.width() < 0 ? left : right) += r.width();
        (r.height() < 0 ? top : bottom) += r.height();
    }
    double left, right, top, bottom;
};

// The outlines of a page, filed by the cells of a grid over the part of the page where a place
// can be, so that a place is tested against the outlines near it only.
class OutlineGrid
{
public:
    // Files the outlines in two passes: the first counts the entries of each cell, the second
    // writes them into one shared array. The list is kept by reference, so it has to live as long
    // as the grid.
    OutlineGrid(const QList<QRectF> &taken, const QRectF &area, const QSizeF &query)
        : m_taken(taken), m_area(area), m_seen(size_t(taken.size()), 0)
    {
        double widths = 0;
        double heights = 0;
        for (const QRectF &r : taken) {
            if (!std::isfinite(r.width()) || !std::isfinite(r.height()))
                continue;
            // An outline counts at most as wide as the area, so that a single huge one cannot blow
            // up the average and with it the cell size.
            widths += std::min(std::abs(r.width()), area.width());
            heights += std::min(std::abs(r.height()), area.height());
        }
        // At least 1, because the averages below divide by it even when the page is empty.
        const double n = std::max<qsizetype>(1, taken.size());
        // About one outline a cell, never cells much smaller than the place asked for or than
        // the outlines, which would file each of them many times.
        const double side = std::ceil(std::sqrt(n));
        // With 9 outlines side is 3, so an area 900 wide gets cells of at least 300; wide outlines
        // or a wide query make them larger still. The final 1.0 keeps the divisions below away
        // from zero.
        m_cellW = std::max({area.width() / side, widths / n, query.width() / 2, 1.0});
        m_cellH = std::max({area.height() / side, heights / n, query.height() / 2, 1.0});
        // The limits keep at least one cell and bound the memory; where the upper limit applies,
        // col() and row() put whatever lies beyond into the last cells.
        m_cols = int(std::clamp(std::ceil(area.width() / m_cellW), 1.0, 2048.0));
        m_rows = int(std::clamp(std::ceil(area.height() / m_cellH), 1.0, 2048.0));
        // One entry more than there are cells, so that the last cell also has an end to read.
        m_start.assign(size_t(m_cols) * size_t(m_rows) + 1, 0);
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<int> next;
            if (pass == 1) {
                // Running sums turn counts into offsets: counts of 2, 0 and 1 are stored as 0, 2,
                // 0, 1 and become 0, 2, 2, 3, so the third cell owns position 2 alone.
                for (size_t c = 1; c < m_start.size(); ++c)
                    m_start[c] += m_start[c - 1];
                m_cells.resize(size_t(m_start.back()));
                // A separate write position for each cell, since m_start has to keep the
                // beginnings for the queries.
                next.assign(m_start.begin(), m_start.end() - 1);
            }
            for (qsizetype i = 0; i < taken.size(); ++i) {
                const Edges r(taken.at(i));
                if (!std::isfinite(r.left) || !std::isfinite(r.right) || !std::isfinite(r.top)
                    || !std::isfinite(r.bottom)) {
                    // An outline with an infinite or undefined edge has no range of cells. It goes
                    // on a list that each query tests in full, and only the first pass adds it, so
                    // it is there once.
                    if (pass == 0)
                        m_everywhere.push_back(int(i));
                    continue;
                }
                // Outside the area an outline meets no place.
                if (r.right < area.left() || r.left > area.right() || r.bottom < area.top() || r.top > area.bottom())
                    continue;
                // An outline is filed in each cell that it touches; one reaching beyond the area
                // is cut to the border cells by the clamping in col() and row().
                const int c0 = col(r.left), c1 = col(r.right), r0 = row(r.top), r1 = row(r.bottom);
                for (int y = r0; y <= r1; ++y) {
                    for (int x = c0; x <= c1; ++x) {
                        const size_t cell = size_t(y) * size_t(m_cols) + size_t(x);
                        if (pass == 0)
                            ++m_start[cell + 1];
                        else
                            m_cells[size_t(next[cell]++)] = int(i);
                    }
                }
            }
        }
    }

    // The outlines that meet `kept`: false when there is none, else the least left and the
    // greatest right of them.
    bool covering(const QRectF &kept, double *leastLeft, double *greatestRight)
    {
        // A new stamp for each query marks outlines as tested without clearing the array. It
        // starts at 1, while the stored marks start at 0.
        ++m_stamp;
        bool any = false;
        auto test = [&](int i) {
            if (m_seen[size_t(i)] == m_stamp)
                return;
            m_seen[size_t(i)] = m_stamp;
            // The cells only narrow the choice; this test decides. Rectangles that merely touch do
            // not intersect, so a distance of exactly the kept gap is allowed.
            if (!m_taken.at(i).intersects(kept))
                return;
            const Edges r(m_taken.at(i));
            // The outputs are overwritten by the first hit, so their earlier content does not
            // matter; without a hit they stay untouched.
            if (!any || r.left < *leastLeft)
                *leastLeft = r.left;
            if (!any || r.right > *greatestRight)
                *greatestRight = r.right;
            any = true;
        };
        for (int i : m_everywhere)
            test(i);
        const int c0 = col(kept.left()), c1 = col(kept.right()), r0 = row(kept.top()), r1 = row(kept.bottom());
        for (int y = r0; y <= r1; ++y) {
            for (int x = c0; x <= c1; ++x) {
                const size_t cell = size_t(y) * size_t(m_cols) + size_t(x);
                for (int k = m_start[cell]; k < m_start[cell + 1]; ++k)
                    test(m_cells[size_t(k)]);
            }
        }
        return any;
    }

private:
    // Clamped while still a double, so a coordinate far outside the area lands in a border cell
    // instead of overflowing the conversion to int.
    int col(double x) const { return int(std::clamp(std::floor((x - m_area.left()) / m_cellW), 0.0, double(m_cols - 1))); }
    int row(double y) const { return int(std::clamp(std::floor((y - m_area.top()) / m_cellH), 0.0, double(m_rows - 1))); }

    const QList<QRectF> &m_taken;
    QRectF m_area;
    double m_cellW = 1;
    double m_cellH = 1;
    int m_cols = 1;
    int m_rows = 1;
    // The entries of cell c are m_cells from m_start[c] up to, but not including, m_start[c + 1].
    std::vector<int> m_start;
    std::vector<int> m_cells;
    std::vector<int> m_everywhere;
    // For each outline the stamp of the last query that tested it, as an outline may be filed in
    // several cells.
    std::vector<unsigned> m_seen;
    unsigned m_stamp = 0;
};

} // namespace

// The places worth trying are the page's and the area's edges, each outline's own edges (to line
// up with it) and just past its right and bottom; the one chosen is the nearest to the area, then
// the upper, then the left one. Rather than testing each place against each outline, each row of
// places is searched from where it is nearest to the area outwards, and the search leaps over an
// outline that covers a place to the first place past it.
QPoint WysiwygScene::freePlaceAmong(const QList<QRectF> &taken, const QRectF &page, const QSizeF &size,
                                    const QRectF &near, bool *found)
{
    *found = false;
    // A scene of 800 by 800 has a page from 10 to 790 across and 0 to 790 down, which leaves 20 to
    // 780 and 10 to 780 here. A page too small for the gaps becomes invalid and ends the search.
    const QRectF inner = page.adjusted(kPlacementGap, kPlacementGap, -kPlacementGap, -kPlacementGap);
    if (!inner.isValid() || !near.isValid() || size.isEmpty())
        return QPoint();
    const QRectF target = near.adjusted(kPlacementGap, kPlacementGap, -kPlacementGap, -kPlacementGap);
    // Rounded up, so that a whole-number place never lies left of or above the edge it comes from.
    QList<int> xs{int(std::ceil(inner.left())), int(std::ceil(target.left()))};
    QList<int> ys{int(std::ceil(inner.top())), int(std::ceil(target.top()))};
    for (const QRectF &r : taken) {
        // An outline from 50 to 150.4 offers x = 50, in line with its left edge, and x = 151 + 10
        // = 161, just past its right edge with the gap kept.
        xs << int(std::ceil(r.left())) << int(std::ceil(r.right())) + kPlacementGap;
        ys << int(std::ceil(r.top())) << int(std::ceil(r.bottom())) + kPlacementGap;
    }
    // The ascending order is needed by unique() and by the binary searches below, and it makes the
    // leftmost and uppermost places come first.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    // A place is on the page by its x and its y apart; how far the view would scroll to show it
    // too, as the largest of nothing and the two sides' overshoots along each axis.
    std::vector<int> px;
    std::vector<double> dxs;
    for (int x : std::as_const(xs)) {
        // The test rectangle has the full height of the inner page, so only the horizontal fit
        // decides here; the rows are tested the same way further down.
        if (!inner.contains(QRectF(QPointF(x, inner.top()), QSizeF(size.width(), inner.height()))))
            continue;
        const QRectF c(QPointF(x, 0), size);
        px.push_back(x);
        // For a target from 120 to 500 and a width of 100, x = 110 overshoots by 10 on the left, x
        // = 450 by 50 on the right and x = 200 by nothing.
        dxs.push_back(std::max({0.0, target.left() - c.left(), c.right() - target.right()}));
    }
    std::vector<int> py;
    std::vector<double> dys;
    for (int y : std::as_const(ys)) {
        if (!inner.contains(QRectF(QPointF(inner.left(), y), QSizeF(inner.width(), size.height()))))
            continue;
        const QRectF c(QPointF(0, y), size);
        py.push_back(y);
        dys.push_back(std::max({0.0, target.top() - c.top(), c.bottom() - target.bottom()}));
    }
    // A component that does not fit between the page's gaps has no column or no row left, and
    // found stays false.
    if (px.empty() || py.empty())
        return QPoint();
    const int count = int(px.size());
    // Before `split` the overshoot shrinks from one place to the next, from it on it grows.
    int split = 0;
    {
        // Searches for the first place whose right overshoot is above zero and above the left one.
        // With a target from 120 to 500, a width of 100 and places 20, 120, 300, 420 and 600, the
        // overshoots are 100, 0, 0, 20 and 200, and split becomes 3.
        int lo = 0, hi = count;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const QRectF c(QPointF(px[size_t(mid)], 0), size);
            if (c.right() - target.right() > std::max(0.0, target.left() - c.left()))
                hi = mid;
            else
                lo = mid + 1;
        }
        split = lo;
    }

    const double gap = kPlacementGap;
    // Widened beyond the inner page, because the room kept around a place at its border reaches
    // that far out and has to meet the outlines there.
    OutlineGrid grid(taken, inner.adjusted(-gap - 1, -gap - 1, gap + 1, gap + 1), size);
    double best = 0;
    QPoint place;
    for (size_t j = 0; j < py.size(); ++j) {
        const double dy = dys[j];
        // No place of the row is nearer than its own overshoot; an equal one loses to the upper.
        if (*found && dy >= best)
            continue;
        const int y = py[j];
        // The place with the gap added on all four sides; it is this room that has to stay clear
        // of outlines.
        auto kept = [&](int i) {
            return QRectF(QPointF(px[size_t(i)], y), size).adjusted(-gap, -gap, gap, gap);
        };
        // The straight distance from both overshoots: 30 across and 40 down count as 50.
        auto distance = [&](int i) { return std::hypot(dxs[size_t(i)], dy); };
        // The first free place from `from` rightwards, up to `to`; -1 when none.
        auto freeRightwards = [&](int from, int to) {
            for (int i = from; i < to;) {
                // From split on the distance only grows to the right, so once it reaches the best
                // one nothing further can win. Before split it still shrinks, hence the second
                // condition.
                if (*found && distance(i) >= best && i >= split)
                    return -1;
                double left = 0, right = 0;
                if (!grid.covering(kept(i), &left, &right))
                    return i;
                // Past every place whose kept room still reaches into that outline.
                int lo = i + 1, hi = to;
                // Finds the first place whose kept room begins at or past the greatest right edge:
                // for an outline ending at 200 that is the first x of at least 210. If there is
                // none, lo ends at to and the search fails.
                while (lo < hi) {
                    const int mid = (lo + hi) / 2;
                    if (kept(mid).left() >= right)
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                i = lo;
            }
            return -1;
        };
        int chosen = -1;
        double chosenDistance = 0;
        // Left of the split, the nearest free place is the last one; among places as near as it
        // the first wins.
        for (int i = split - 1; i >= 0;) {
            // Leftwards from split the distance never shrinks, so the walk can stop as soon as it
            // is no better than the best place so far.
            if (*found && distance(i) >= best)
                break;
            double left = 0, right = 0;
            if (grid.covering(kept(i), &left, &right)) {
                // Leaps to the last place whose kept room ends at or before the least left edge:
                // with a width of 100 and an outline starting at 300, x may be at most 190. When
                // no place qualifies, lo is 0, i becomes -1 and the loop ends.
                int lo = 0, hi = i;
                while (lo < hi) {
                    const int mid = (lo + hi) / 2;
                    if (kept(mid).right() <= left)
                        lo = mid + 1;
                    else
                        hi = mid;
                }
                i = lo - 1;
                continue;
            }
            const double d = distance(i);
            // Places with an equal distance lie side by side, for example all those fully inside
            // the target. The search finds the first of them, and from there the leftmost free one
            // is taken.
            int lo = 0, hi = i;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (distance(mid) <= d)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            chosen = freeRightwards(lo, i + 1);
            if (chosen < 0)
                chosen = i;
            chosenDistance = distance(chosen);
            break;
        }
        // Right of it the first free place is the nearest; it wins only when nearer.
        const int right = freeRightwards(split, count);
        if (right >= 0 && (chosen < 0 || distance(right) < chosenDistance)) {
            chosen = right;
            chosenDistance = distance(right);
        }
        // Only a strictly smaller distance replaces an earlier row, so among equal places the
        // upper one remains.
        if (chosen < 0 || (*found && chosenDistance >= best))
            continue;
        *found = true;
        best = chosenDistance;
        place = QPoint(px[size_t(chosen)], y);
    }
    return place;
}

// Takes free room on the page if there is any, otherwise a place below all components. That place
// may lie beyond the page's end, so the caller has to extend the page afterwards. Found stays
// false only for an invalid area or an empty size.
QPoint WysiwygScene::placeForNew(const QSizeF &size, const QRectF &near, const QGraphicsItem *self, bool *found) const
{
    const QPoint free = freePlaceNear(size, near, self, found);
    if (*found || !near.isValid() || size.isEmpty())
        return free;
    // A full page: the new component goes below all that is on it, and the page grows.
    const QRectF page = pageRect();
    double bottom = page.top();
    const QList<QRectF> taken = componentOutlines(self);
    for (const QRectF &r : taken)
        bottom = std::max(bottom, r.bottom());
    *found = true;
    // With the page starting at x = 10 and the lowest outline ending at 760.5, the place is (20,
    // 771).
    return QPoint(int(std::ceil(page.left())) + kPlacementGap, int(std::ceil(bottom)) + kPlacementGap);
}

void WysiwygScene::extendPageTo(const QRectF &outline)
{
    // The page area ends where the scene rectangle's bottom margin starts.
    const double missing = outline.bottom() + kPlacementGap - pageRect().bottom();
    // The page only ever grows here. With its bottom at 790, an outline ending at 850 misses 850 +
    // 10 - 790 = 70, which moves the page's bottom to 860.
    if (missing <= 0)
        return;
    setSceneRect(sceneRect().adjusted(0, 0, 0, std::ceil(missing)));
    // The view keeps the background it drew: the page's former edge would stay on it.
    invalidate(sceneRect(), QGraphicsScene::BackgroundLayer);
}

// Called whenever the selection changes, the page starts or stops taking components, or the
// geometry menu is filled; here it does nothing.
void WysiwygScene::updateActionsState()
{
}

// Called by addElement after the dump has been read and before the module takes the data, so
// anything set at this point is also in the module's snapshot. Here it does nothing.
void WysiwygScene::initNewComponentData(ComponentDataBase *)
{
}

// Called by addElement for new components only, once the module is attached but before the key is
// set. Here it does nothing.
void WysiwygScene::initCreatedComponent(WysiwygComponent *)
{
}

// Receives the drops that no component under the mouse accepts; here they are left alone.
void WysiwygScene::dropMimeData(QGraphicsSceneDragDropEvent *)
{
}

// Adds a component through an undo command and returns it, or null when the page takes none or the
// command's key leads to no component. The data stays the caller's to delete, but a given pos is
// written into it.
WysiwygComponent *WysiwygScene::insertComponent(ComponentDataBase *data, const QString &undoText, const QPoint *pos,
                                                bool isNew)
{
    const bool editable = undoText != kTemplateText;
    clearSelection();
    if (!data || !componentsTaken)
        return nullptr;
    if (pos)
        data->geometry.pos = *pos;
    // Written after the position has been set, because the command gets the dump and not the data,
    // so the component can be built only from what is in it.
    const QString dump = data->toString(XmlMapping::dumpTag(), true);
    auto *command = new AddElementCommand(this, undoText, data->className(), dump, editable, isNew);
    undoStack.push(command);
    WysiwygComponent *item = componentByKey(command->getKey());
    if (!item)
        return nullptr;
    emit sceneModified();
    return item;
}

// Builds a component from a class name and a dump and returns its key, or an empty string when the
// class is not component data or has no module. A given key is used as it is, so that a component
// built again can be found under its former key.
QString WysiwygScene::addElement(const QString &className, const QString &dump, bool editable, const QString &key,
                                 bool isNew)
{
    XmlMapping *object = XmlMapping::createInstance(className);
    auto *data = dynamic_cast<ComponentDataBase *>(object);
    if (!data) {
        delete object;
        return QString();
    }
    // Made before the dump is read, since a kind without a module cannot be shown; until setData
    // the data belongs to nobody and has to be deleted here.
    WysiwygModuleGeneric *module = data->createModule();
    if (!module) {
        delete data;
        return QString();
    }
    data->fromString(dump, XmlMapping::dumpTag());
    initNewComponentData(data);
    // From here on the module owns the data, and its snapshot is a clone of the state just read.
    module->setData(data);

    auto *item = new WysiwygComponent;
    // The item joins the scene and becomes known to the module before attachModule, so code that
    // runs from there can reach both.
    addItem(item);
    module->setComponent(item);
    item->attachModule(module, editable, isNew);
    if (isNew)
        initCreatedComponent(item);
    item->updateZValue();

    // The class prefix is dropped and a free number added: "VrenkDataText" gives "Text0" when that
    // key is not in use.
    const QString usedKey = key.isEmpty() ? makeUniqueKey(className.mid(kClassPrefixLength)) : key;
    item->setKey(usedKey);
    components.insert(usedKey, item);
    return usedKey;
}

// Finds out by making a module and freeing it at once; the data remains with the caller.
bool WysiwygScene::isPlaceable(ComponentDataBase *data)
{
    if (!data)
        return false;
    const std::unique_ptr<WysiwygModuleGeneric> module(data->createModule());
    return module != nullptr;
}

bool WysiwygScene::isPlaceableClass(const QString &className)
{
    // An unknown class gives a null object, which passes through the cast as null and counts as
    // not placeable.
    const std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(className));
    return isPlaceable(dynamic_cast<ComponentDataBase *>(object.get()));
}

// Tries hexadecimal numbers from 0 upwards, so after "Text9" comes "Texta". The first gap is
// taken: with "Text0" and "Text2" in use the result is "Text1", and the number of a removed
// component can return.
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

// Takes a component and its decorations out of the scene and the key map, but leaves its deletion
// to the event loop: the call may come from code of that very component or its module, which still
// has to return.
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
    // The entry is dropped only if it is this item's own, as another component may have been filed
    // under the key.
    if (components.value(key) == item)
        components.remove(key);
    // A second removal of the same item before the queued call runs would otherwise lead to a
    // double deletion.
    if (m_removedItems.contains(item))
        return;
    // One queued call is enough for a batch: it is posted by the first removal and frees whatever
    // has been collected by then.
    if (m_removedItems.isEmpty())
        QMetaObject::invokeMethod(this, [this]() { deleteRemovedItems(); }, Qt::QueuedConnection);
    m_removedItems.append(item);
}

// A key without a component is passed over, as in applyComponentGeometry.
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
    // Taking out selected components changes the selection once for each of them. The flag holds
    // back selectionChange while the command runs.
    selectionUpdatesBlocked = true;
    undoStack.push(new RemoveElementCommand(this, keys));
    selectionUpdatesBlocked = false;
    emit sceneModified();
}

void WysiwygScene::registerPropertyChange(const QList<QGraphicsItem *> &items, const QStringList &newDumps)
{
    // Keys and dumps belong together by position. A null item therefore adds an empty key instead
    // of being skipped, which would shift the ones after it.
    QStringList keys;
    for (QGraphicsItem *item : items)
        keys.append(item ? item->data(0).toString() : QString());
    undoStack.push(new PropertyChangeCommand(this, keys, newDumps));
    emit sceneModified();
}

void WysiwygScene::continueGesture(QObject *source)
{
    // A change of no known source comes of what the open gesture does; a gesture that began
    // without a known source takes the first one that goes on with it.
    if (gesture != 0 && (!source || !gestureOrigin || gestureOrigin == source)) {
        if (source)
            gestureOrigin = source;
        return;
    }
    // Numbers are never handed out twice in a row of gestures: if gesture 5 was opened by one
    // source, a change without a source stays in 5, while a change from another source opens 6.
    gesture = ++lastGesture;
    gestureOrigin = source;
}

void WysiwygScene::endGesture()
{
    // 0 stands for no open gesture. The counter lastGesture keeps its value, so the next gesture
    // gets a number of its own.
    gesture = 0;
    gestureOrigin = nullptr;
}

// Empties the page. Components go first, because each frees its own handles and buttons, and
// clear() then finds only the remaining items; components already taken out of the scene are freed
// last.
void WysiwygScene::clearScene()
{
    endGesture();
    clearSelection();
    clearFocus();
    deleteComponentItems();
    clear();
    deleteRemovedItems();
}

// Marks the cascade as not started, so the next new component begins again at the first offset.
// Moving components by mouse or by moveSelectionTo also leads here.
void WysiwygScene::resetNewElementPosition()
{
    nextNewPos = QPointF(-1, -1);
}

void WysiwygScene::setTakesComponents(bool on)
{
    if (componentsTaken == on)
        return;
    componentsTaken = on;
    updateActionsState();
}

void WysiwygScene::deleteRemovedItems()
{
    // Works on a copy with the member already empty, so a removal set off by one of the
    // destructors starts a new batch with its own queued call.
    const QList<WysiwygComponent *> removed = m_removedItems;
    m_removedItems.clear();
    qDeleteAll(removed);
}

// Collects the components before deleting any, since each deletion changes the scene's items. Only
// components are collected: the handles and buttons die with them, and pointers to those would
// become invalid during the loop.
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

QList<WysiwygComponent *> WysiwygScene::editableComponents() const
{
    return editableAmong(items());
}

// Unites the rotated outlines in scene coordinates; an empty selection gives a null rectangle.
QRectF WysiwygScene::selectionBoundingRect() const
{
    QRectF bounds;
    const QList<WysiwygComponent *> selected = selectedComponents();
    for (const WysiwygComponent *component : selected)
        bounds = bounds.united(component->mapRectToScene(component->contentRect()));
    return bounds.normalized();
}

// Selection, events and keys

void WysiwygScene::selectionChange(bool initSheet)
{
    // Between a mouse press and its release, and while select all or a removal runs, changes are
    // ignored here; mouse release and select all then call this function themselves.
    if (selectionUpdatesBlocked)
        return;
    selectionRect = selectionBoundingRect();
    const QList<WysiwygComponent *> list = selectedComponents();
    const qsizetype n = list.size();
    updateActionsState();
    // Keeps each component's place within the selection: with the selection starting at (100,
    // 100), a component at (130, 150) gets the offset (30, 50).
    for (WysiwygComponent *component : list)
        component->selectionOffset = component->mapRectToScene(component->contentRect()).topLeft()
                                     - selectionRect.topLeft();
    // Nothing is renumbered; the call only refreshes the stacking of all editable components, as a
    // selected one is lifted and one just deselected has to sink back.
    renumberZValues(false);
    // All flags are set before the second loop touches handles and repaints, so no component is
    // drawn while another still counts as selected alone.
    for (WysiwygComponent *component : list) {
        component->inMultipleSelection = n > 1;
        if (n > 1)
            component->setEditMode(false);
    }
    for (WysiwygComponent *component : list) {
        if (n > 1)
            component->hideHandles();
        else
            component->updateHandles();
        component->update();
    }
    emit selectionChanged(list, initSheet);
    if (n == 1)
        emitSingleGeometry(list.first());
    WysiwygView *currentView = getView();
    WysiwygInspector *inspector = currentView ? currentView->getInspector() : nullptr;
    if (inspector && !inspector->isHiddenByUser())
        emit inspector_required();
    // The view takes the focus so that page shortcuts work, except while a single component is
    // being edited, which would lose the focus it needs for typing.
    if (currentView && !(n == 1 && list.first()->isInEditMode()))
        currentView->setFocus(Qt::OtherFocusReason);
}

// Reports position, unrotated size, angle and the ratio setting of one component; a null or
// non-editable one sends nothing.
void WysiwygScene::emitSingleGeometry(WysiwygComponent *item)
{
    if (!item || !item->isEditable())
        return;
    const ComponentGeometry &g = item->geometry;
    emit geometryOfSingleSelectionChanged(QRect(g.pos.x(), g.pos.y(), g.size.width(), g.size.height()), g.rot,
                                          g.kp_ratio);
}

// True means that the page must not act on the key. The first call already hands the key over,
// while the second only asks, and it is reached only when nobody took the key before.
bool WysiwygScene::keyTakenElsewhere(const QKeySequence &sequence)
{
    // An edited component, an inspector sheet or a focused editor acts on the key first.
    return dispatchKeySequence(sequence) || focusWidgetTakes(sequence);
}

bool WysiwygScene::dispatchKeySequence(const QKeySequence &sequence)
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        // The first component in edit mode gets the key, and the key counts as taken whatever the
        // module does with it. Only without such a component is the inspector asked.
        if (component->isEditable() && component->isInEditMode() && component->getModule()) {
            component->getModule()->processKeySequence(sequence);
            return true;
        }
    }
    WysiwygView *currentView = getView();
    WysiwygInspector *inspector = currentView ? currentView->getInspector() : nullptr;
    return inspector && inspector->processKeySequence(sequence);
}

void WysiwygScene::leaveEditMode()
{
    const QList<WysiwygComponent *> selected = selectedComponents();
    for (WysiwygComponent *component : selected) {
        if (component->isInEditMode())
            component->setEditMode(false);
    }
}

void WysiwygScene::showInspector()
{
    emit inspector_required();
}

QGraphicsItem *WysiwygScene::grabbedItem() const
{
    // When a child item holds the mouse its parent is returned, so pulling at a part of a
    // component counts as holding the component.
    QGraphicsItem *grabber = mouseGrabberItem();
    if (grabber && grabber->parentItem())
        return grabber->parentItem();
    return grabber;
}

void WysiwygScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // From the press to the release the page takes one gesture: a drag, a resize with its
    // corrections, is one step, and the next press begins another.
    endGesture();
    continueGesture(this);
    // Runs before the flag below is set, so a selection made by the press itself is still handled
    // at once.
    QGraphicsScene::mousePressEvent(event);
    // The many selection changes of one click or rubber band are handled once, at the release.
    selectionUpdatesBlocked = true;
}

void WysiwygScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem *grabbed = grabbedItem();
    if (grabbed && grabbed->type() == WysiwygComponent::Type)
        resetNewElementPosition();
    QGraphicsScene::mouseMoveEvent(event);
    lastMousePos = event->pos();
    // Each move starts the wait of 10 ms again, so the view scrolls after the component only when
    // the mouse pauses, not for each single event.
    ensureVisibleTimer.stop();
    ensureVisibleTimer.setSingleShot(true);
    ensureVisibleTimer.start(10);
}

void WysiwygScene::ensureCurrentItemVisible()
{
    // Asked again here, because the button may have been released between the last move and the
    // timer.
    QGraphicsItem *grabbed = grabbedItem();
    if (!grabbed || grabbed->type() != WysiwygComponent::Type)
        return;
    if (!static_cast<WysiwygComponent *>(grabbed)->isEditable())
        return;
    grabbed->ensureVisible(QRectF(qRound(lastMousePos.x()), qRound(lastMousePos.y()), 10, 10), 3, 3);
}

void WysiwygScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    selectionUpdatesBlocked = false;
    // Read before the base class handles the release, which ends the grab.
    QGraphicsItem *grabbed = grabbedItem();
    const bool componentGrabbed = grabbed && grabbed->type() == WysiwygComponent::Type;
    QGraphicsScene::mouseReleaseEvent(event);
    if (componentGrabbed) {
        // The whole drag becomes one undoable move.
        const QList<WysiwygComponent *> selected = selectedComponents();
        QList<ComponentGeometry> moved;
        bool changed = false;
        for (WysiwygComponent *component : selected) {
            // The whole selection is recorded even if only one component differs. The component's
            // geometry is what the drag has changed, while the data still holds the last recorded
            // state.
            moved.append(component->geometry);
            ComponentDataBase *data = component->getComponentData();
            if (data && !(data->geometry == component->geometry))
                changed = true;
        }
        if (changed)
            registerMove(selected, moved, false);
    }
    lastMousePos = event->pos();
    selectionChange(false);
    selectionChange(true);
    // Another source may have opened its own gesture during the drag; that one stays open.
    if (gestureOrigin == this)
        endGesture();
}

// The handles are switched only on a real change, as key events call this again and again.
void WysiwygScene::setRotationMode(bool on)
{
    if (rotationMode == on)
        return;
    rotationMode = on;
    const QList<WysiwygComponent *> selected = selectedComponents();
    for (WysiwygComponent *component : selected)
        component->updateHandleModes();
}

void WysiwygScene::keyPressEvent(QKeyEvent *event)
{
    QGraphicsScene::keyPressEvent(event);
    // Ctrl alone switches rotatable components into rotation; any further key switches back.
    if (rotationMode)
        setRotationMode(false);
    else if (event->modifiers() == Qt::ControlModifier)
        setRotationMode(true);
}

void WysiwygScene::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsScene::keyReleaseEvent(event);
    if (rotationMode)
        setRotationMode(false);
}

// Finds the component that would take a drop: the topmost item under the mouse, if it is an
// editable component that accepts the data. An item of another kind lying on top hides the
// component below it.
WysiwygComponent *WysiwygScene::dropTarget(QGraphicsSceneDragDropEvent *event) const
{
    QTransform deviceTransform;
    // The event's widget is the viewport and its parent the view, whose transform itemAt needs for
    // items that ignore the view's scaling. Without a view the identity is used.
    if (auto *graphicsView = qobject_cast<QGraphicsView *>(event->widget() ? event->widget()->parentWidget() : nullptr))
        deviceTransform = graphicsView->viewportTransform();
    QGraphicsItem *item = itemAt(event->scenePos(), deviceTransform);
    if (!item || item->type() != WysiwygComponent::Type)
        return nullptr;
    auto *component = static_cast<WysiwygComponent *>(item);
    if (!component->isEditable() || !component->acceptsMimeData(event->mimeData()))
        return nullptr;
    return component;
}

void WysiwygScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // A component that takes the data gets the event; elsewhere the page accepts it, so that the
    // drop arrives at dropMimeData.
    if (dropTarget(event))
        QGraphicsScene::dragMoveEvent(event);
    else if (componentsTaken)
        event->acceptProposedAction();
    else
        event->ignore();
}

void WysiwygScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (dropTarget(event))
        QGraphicsScene::dropEvent(event);
    else
        dropMimeData(event);
}

void WysiwygScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // The menu lives only for this call and merely borrows its actions, which belong to groups
    // kept by the scene.
    QMenu menu(event->widget());
    populateGeometryMenu(&menu);
    ModalRunner::exec(&menu, event->screenPos());
}

// This and the other global actions offer their key first to an edited component, the inspector
// and the focused widget; only when none takes it do they act on the selected components or the
// page.
void WysiwygScene::action_global_Paste()
{
    if (!keyTakenElsewhere(QKeySequence(QKeySequence::Paste)))
        action_pasteSelection();
}

void WysiwygScene::action_global_Copy()
{
    if (!keyTakenElsewhere(QKeySequence(QKeySequence::Copy)))
        action_copySelection();
}

void WysiwygScene::action_global_unselectAll()
{
    if (!keyTakenElsewhere(QKeySequence(kUnselectKeys)))
        clearSelection();
}

void WysiwygScene::action_global_Delete()
{
    if (!keyTakenElsewhere(QKeySequence(QKeySequence::Delete)))
        action_removeSelectedComponents();
}

void WysiwygScene::action_global_selectAll()
{
    if (!keyTakenElsewhere(QKeySequence(QKeySequence::SelectAll)))
        action_selectAllComponents();
}

// Alignment, stacking, rotation and moves

void WysiwygScene::registerGeometryChange(const QList<WysiwygComponent *> &list, const QString &kind,
                                          const QList<ComponentGeometry> &geometries, bool refreshHandles)
{
    // Components and geometries are matched by position, so lists of different length are refused
    // as a whole.
    if (list.size() != geometries.size())
        return;
    QStringList keys;
    for (const WysiwygComponent *component : list)
        keys.append(component->getKey());
    // A single component that already has the wanted geometry adds no empty step to the undo
    // stack. For several components no such comparison is made here.
    if (list.size() == 1) {
        ComponentDataBase *data = list.first()->getComponentData();
        if (data && data->geometry == geometries.first())
            return;
    }
    // Pushing runs the command at once, so the code below already works with the geometry it has
    // set.
    undoStack.push(new GeometryCommand(this, keys, kind, geometries));
    if (!list.isEmpty())
        emitSingleGeometry(list.first());
    if (refreshHandles) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            WysiwygComponent *component = list.at(i);
            component->updateHandles();
            if (geometries.at(i).size != component->geometry.size && component->getModule())
                component->getModule()->onResized();
        }
    }
    emit sceneModified();
}

void WysiwygScene::registerMove(const QList<WysiwygComponent *> &list, const QList<ComponentGeometry> &geometries,
                                bool refreshHandles)
{
    registerGeometryChange(list, QStringLiteral("move"), geometries, refreshHandles);
}

void WysiwygScene::registerResize(WysiwygComponent *item, const ComponentGeometry &geometry, bool refreshHandles)
{
    if (item)
        registerGeometryChange({item}, QStringLiteral("resize"), {geometry}, refreshHandles);
}

// Fills the menu with actions made on the first call and kept in groups, so later calls add the
// same objects again. The groups are not exclusive: they serve to keep the actions together, not
// to check one of them.
void WysiwygScene::populateGeometryMenu(QMenu *menu)
{
    if (!menu)
        return;
    auto add = [this](QActionGroup *group, const QString &text, const char *keys, void (WysiwygScene::*slot)()) {
        // Having the group as its parent makes the action a member of it and ties its lifetime to
        // the group.
        auto *action = new QAction(text, group);
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    if (!rotationActions) {
        rotationActions = new QActionGroup(this);
        rotationActions->setExclusive(false);
        add(rotationActions, tr("Rotate clockwise"), "CTRL+R", &WysiwygScene::action_rotateClockwise);
        add(rotationActions, tr("Rotate Anticlockwise"), "ALT+CTRL+R", &WysiwygScene::action_rotateAnticlockwise);
    }
    if (!zOrderActions) {
        zOrderActions = new QActionGroup(this);
        zOrderActions->setExclusive(false);
        add(zOrderActions, tr("Set to Back Zindex"), "SHIFT+CTRL+B", &WysiwygScene::action_toBackZindex);
        add(zOrderActions, tr("Set to Front Zindex"), "SHIFT+CTRL+F", &WysiwygScene::action_toFrontZindex);
        add(zOrderActions, tr("backward Zindex"), "ALT+SHIFT+CTRL+B", &WysiwygScene::action_backwardZindex);
        add(zOrderActions, tr("forward Zindex"), "ALT+SHIFT+CTRL+F", &WysiwygScene::action_forwardZindex);
    }
    if (!alignActions) {
        alignActions = new QActionGroup(this);
        alignActions->setExclusive(false);
        // The submenu has no parent; the scene keeps it and frees it with the group.
        auto *submenu = new QMenu(tr("Align objects"));
        connect(alignActions, &QObject::destroyed, submenu, [submenu]() { delete submenu; });
        auto addAlign = [&](const QString &text, const char *keys, void (WysiwygScene::*slot)()) {
            auto *action = submenu->addAction(text);
            action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
            connect(action, &QAction::triggered, this, slot);
        };
        addAlign(tr("Align left"), "META+ALT+L", &WysiwygScene::action_alignLeft);
        addAlign(tr("Align center"), "META+ALT+C", &WysiwygScene::action_alignCenter);
        addAlign(tr("Align right"), "META+ALT+R", &WysiwygScene::action_alignRight);
        submenu->addSeparator();
        addAlign(tr("Align top"), "META+ALT+T", &WysiwygScene::action_alignTop);
        addAlign(tr("Align middle"), "META+ALT+M", &WysiwygScene::action_alignMiddle);
        addAlign(tr("Align bottom"), "META+ALT+B", &WysiwygScene::action_alignBottom);
        // The submenu's own action stands for it in the group, so adding the group's actions
        // brings the whole submenu.
        alignActions->addAction(submenu->menuAction());
    }
    menu->addActions(rotationActions->actions());
    menu->addSeparator();
    menu->addActions(zOrderActions->actions());
    menu->addSeparator();
    menu->addActions(alignActions->actions());
    updateActionsState();
}

// Aligns several components with the bounds of their selection and a single one with the page.
// Only one coordinate changes for a given flag, and components already in place are left out of
// the command.
void WysiwygScene::alignObjects(Qt::AlignmentFlag flag)
{
    QString kind;
    switch (flag) {
    case Qt::AlignLeft:
        kind = QStringLiteral("align_left");
        break;
    case Qt::AlignHCenter:
        kind = QStringLiteral("align_center");
        break;
    case Qt::AlignRight:
        kind = QStringLiteral("align_right");
        break;
    case Qt::AlignTop:
        kind = QStringLiteral("align_top");
        break;
    case Qt::AlignVCenter:
        kind = QStringLiteral("align_middle");
        break;
    case Qt::AlignBottom:
        kind = QStringLiteral("align_bottom");
        break;
    default:
        return;
    }
    QList<WysiwygComponent *> list = selectedComponents();
    if (list.isEmpty())
        return;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The extremes start at opposite limits of the number range, so the first component sets all
    // four.
    if (list.size() > 1) {
        left = std::numeric_limits<double>::max();
        top = std::numeric_limits<double>::max();
        right = std::numeric_limits<double>::lowest();
        bottom = std::numeric_limits<double>::lowest();
        for (const WysiwygComponent *component : std::as_const(list)) {
            const QPointF p = component->pos();
            const QRectF r = component->contentRect();
            left = std::min(left, p.x());
            right = std::max(right, p.x() + r.width());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y() + r.height());
        }
    } else {
        // A single component aligns on the page.
        right = sceneRect().width() - 20;
        bottom = sceneRect().height() - 10;
    }
    // For components at x = 100 with width 50 and at x = 200 with width 100, the bounds are 100 to
    // 300 and cx is 200; centring puts them at x = 175 and x = 150.
    const double cx = left + (right - left) * 0.5;
    const double cy = top + (bottom - top) * 0.5;

    QList<WysiwygComponent *> moved;
    QList<ComponentGeometry> geometries;
    for (WysiwygComponent *component : std::as_const(list)) {
        ComponentGeometry g = component->geometry;
        const QRectF r = component->contentRect();
        QPoint target = g.pos;
        switch (flag) {
        case Qt::AlignLeft:
            target.setX(int(left));
            break;
        case Qt::AlignHCenter:
            target.setX(int(cx - r.width() * 0.5));
            break;
        case Qt::AlignRight:
            target.setX(int(right - r.width()));
            break;
        case Qt::AlignTop:
            target.setY(int(top));
            break;
        case Qt::AlignVCenter:
            target.setY(int(cy - r.height() * 0.5));
            break;
        default:
            target.setY(int(bottom - r.height()));
            break;
        }
        // Leaving these out keeps the undo step to real moves, and when nothing moves no step is
        // made.
        if (target == g.pos)
            continue;
        g.pos = target;
        moved.append(component);
        geometries.append(g);
    }
    if (geometries.isEmpty())
        return;
    registerGeometryChange(moved, kind, geometries, true);
    selectionChange(false);
}

void WysiwygScene::action_alignLeft()
{
    alignObjects(Qt::AlignLeft);
}

void WysiwygScene::action_alignCenter()
{
    alignObjects(Qt::AlignHCenter);
}

void WysiwygScene::action_alignRight()
{
    alignObjects(Qt::AlignRight);
}

void WysiwygScene::action_alignTop()
{
    alignObjects(Qt::AlignTop);
}

void WysiwygScene::action_alignMiddle()
{
    alignObjects(Qt::AlignVCenter);
}

void WysiwygScene::action_alignBottom()
{
    alignObjects(Qt::AlignBottom);
}

bool WysiwygScene::lessThanByZ(const QGraphicsItem *a, const QGraphicsItem *b)
{
    // Items that are not components compare as equal. The stored z is used rather than the item's
    // stacking value, which also depends on selection and editability.
    if (!a || !b || a->type() != WysiwygComponent::Type || b->type() != WysiwygComponent::Type)
        return false;
    return static_cast<const WysiwygComponent *>(a)->geometry.z < static_cast<const WysiwygComponent *>(b)->geometry.z;
}

bool WysiwygScene::greaterThanByZ(const QGraphicsItem *a, const QGraphicsItem *b)
{
    if (!a || !b || a->type() != WysiwygComponent::Type || b->type() != WysiwygComponent::Type)
        return false;
    return static_cast<const WysiwygComponent *>(a)->geometry.z > static_cast<const WysiwygComponent *>(b)->geometry.z;
}

void WysiwygScene::renumberZValues(bool renumber)
{
    QList<WysiwygComponent *> list = editableComponents();
    // Renumbering keeps the order but spreads the values evenly: 3, 7 and 20 become 0, 4 and 8. It
    // writes into component and data directly, without an undo step.
    if (renumber) {
        std::sort(list.begin(), list.end(), lessThanByZ);
        int z = 0;
        for (WysiwygComponent *component : std::as_const(list)) {
            component->geometry.z = z;
            if (ComponentDataBase *data = component->getComponentData())
                data->geometry.z = z;
            z += kZStep;
        }
    }
    for (WysiwygComponent *component : std::as_const(list))
        component->updateZValue();
}

void WysiwygScene::moveSelectionZ(int delta)
{
    // Holds the stacking values in use; false means not yet given to anyone in the new order, true
    // means taken.
    QMap<int, bool> occupied;
    QList<WysiwygComponent *> selected;
    QList<WysiwygComponent *> others;
    const QList<WysiwygComponent *> all = editableComponents();
    for (WysiwygComponent *component : all) {
        occupied.insert(component->geometry.z, false);
        (component->isSelected() ? selected : others).append(component);
    }
    if (selected.isEmpty() || others.isEmpty() || delta == 0)
        return;
    const bool up = delta > 0;
    std::sort(selected.begin(), selected.end(), lessThanByZ);
    // Sorted so that the search below meets the nearest component in the direction of the move
    // first.
    std::sort(others.begin(), others.end(), up ? lessThanByZ : greaterThanByZ);

    // The selected component that leads the move: the topmost one going up, the lowest one going
    // down.
    const WysiwygComponent *reference = up ? selected.last() : selected.first();
    const int target = reference->geometry.z + delta;
    const WysiwygComponent *found = nullptr;
    for (const WysiwygComponent *other : std::as_const(others)) {
        if (up ? other->geometry.z >= target : other->geometry.z <= target) {
            found = other;
            break;
        }
    }
    // Nobody lies far enough in that direction, so the selection is already at the end.
    if (!found)
        return;
    // The whole selection moves by the same amount, so the leading component takes the value of
    // the one it passes and distances within the selection stay as they are.
    const int shift = found->geometry.z - reference->geometry.z;
    // Now from the far end inwards, so that displaced components are given the free values in an
    // order that keeps their own.
    std::sort(others.begin(), others.end(), up ? greaterThanByZ : lessThanByZ);

    QList<WysiwygComponent *> recorded;
    QList<ComponentGeometry> geometries;
    for (WysiwygComponent *component : std::as_const(selected)) {
        ComponentGeometry g = component->geometry;
        g.z += shift;
        // Selected components claim their new values before the others are looked at, which makes
        // the others give way.
        occupied.insert(g.z, true);
        recorded.append(component);
        geometries.append(g);
    }
    for (WysiwygComponent *component : std::as_const(others)) {
        const int z = component->geometry.z;
        // With A at 0, B at 4 and C at 8, moving A up gives it 4. C finds 8 free and stays, B
        // finds 4 taken and gets 0, the value A has left. The order is then B, A, C.
        if (!occupied.value(z)) {
            occupied.insert(z, true);
            continue;
        }
        // A moved component took this value: the first free one towards the other end.
        int freeZ = 0;
        const QList<int> values = occupied.keys();
        if (up) {
            for (auto it = values.crbegin(); it != values.crend(); ++it) {
                if (!occupied.value(*it)) {
                    freeZ = *it;
                    break;
                }
            }
        } else {
            for (int value : values) {
                if (!occupied.value(value)) {
                    freeZ = value;
                    break;
                }
            }
        }
        occupied.insert(freeZ, true);
        ComponentGeometry g = component->geometry;
        g.z = freeZ;
        recorded.append(component);
        geometries.append(g);
    }
    if (!recorded.isEmpty())
        registerGeometryChange(recorded, QStringLiteral("z_index"), geometries, false);
}

void WysiwygScene::action_forwardZindex()
{
    moveSelectionZ(kZStep);
}

void WysiwygScene::action_backwardZindex()
{
    moveSelectionZ(-kZStep);
}

void WysiwygScene::action_toFrontZindex()
{
    QList<WysiwygComponent *> selected = selectedComponents();
    if (selected.isEmpty())
        return;
    // The distance from the topmost selected component to the top of the page; it is 0 when that
    // component is already there, and moveSelectionZ then returns.
    std::sort(selected.begin(), selected.end(), lessThanByZ);
    moveSelectionZ(maximumZ() - selected.last()->geometry.z);
}

void WysiwygScene::action_toBackZindex()
{
    QList<WysiwygComponent *> selected = selectedComponents();
    if (selected.isEmpty())
        return;
    // Sorted to find the lowest selected component; its distance to the page's lowest value is
    // zero or negative, which means a move down.
    std::sort(selected.begin(), selected.end(), lessThanByZ);
    moveSelectionZ(minimumZ() - selected.first()->geometry.z);
}

void WysiwygScene::changeSelectionRotation(int step)
{
    if (step == 0)
        return;
    const QList<WysiwygComponent *> selected = selectedComponents();
    QList<ComponentGeometry> geometries;
    for (WysiwygComponent *component : selected) {
        WysiwygModuleGeneric *module = component->getModule();
        if (!module || !module->isRotatable())
            continue;
        // Integer division drops the remainder: from 50 degrees a step of 45 leads to 45 + 45 = 90
        // and a step of -45 to -45 + 45 = 0.
        ComponentGeometry g = component->geometry;
        // Back to a multiple of the step, then one step further.
        g.rotateKeepingCentre(step + step * (g.rot / step));
        geometries.append(g);
    }
    registerGeometryChange(selected, QStringLiteral("rotation"), geometries, true);
    selectionChange(false);
}

void WysiwygScene::action_rotateClockwise()
{
    changeSelectionRotation(45);
}

void WysiwygScene::action_rotateAnticlockwise()
{
    changeSelectionRotation(-45);
}

void WysiwygScene::moveSelectionTo(double x, double y)
{
    // After a move the cascade for new components begins afresh.
    resetNewElementPosition();
    const QRectF page = pageRect();
    const QRectF selection = selectionBoundingRect();
    // A negative coordinate leaves that axis where it is, so one axis can be set alone.
    double tx = x >= 0 ? x : selection.x();
    double ty = y >= 0 ? y : selection.y();
    // Keeps the selection on the page: with a page from 10 to 790 and a selection 200 wide, x =
    // 700 becomes 590. For a selection wider than the page the right edge decides, because the
    // minimum is taken last.
    tx = std::min(std::max(tx, page.x()), page.x() + page.width() - selection.width());
    ty = std::min(std::max(ty, page.y()), page.y() + page.height() - selection.height());
    const double dx = tx - selection.x();
    const double dy = ty - selection.y();
    if (dx == 0 && dy == 0)
        return;
    const QList<WysiwygComponent *> selected = selectedComponents();
    QList<ComponentGeometry> geometries;
    for (WysiwygComponent *component : selected) {
        ComponentGeometry g = component->geometry;
        // Every component moves by the same difference, so their arrangement is kept apart from
        // rounding to whole pixels.
        g.pos = QPoint(qRound(component->pos().x() + dx), qRound(component->pos().y() + dy));
        geometries.append(g);
    }
    registerMove(selected, geometries, true);
    selectionChange(false);
}

void WysiwygScene::moveSelectionBy(const QPointF &delta)
{
    const QRectF selection = selectionBoundingRect();
    moveSelectionTo(selection.x() + delta.x(), selection.y() + delta.y());
}

// Page area, grid and snapshot

QRectF WysiwygScene::pageRect() const
{
    // The page leaves 10 units free at the left, right and bottom, and none at the top: a scene of
    // 800 by 800 at the origin gives (10, 0) with 780 by 790. extendPageTo relies on these margins
    // being fixed.
    const QRectF r = sceneRect();
    return QRectF(r.x() + 10, r.y(), r.width() - 20, r.height() - 10);
}

void WysiwygScene::enableGridAttraction(bool on, int step, int distance)
{
    gridAttractionEnabled = on;
    // A value of -1 keeps the step or distance set before.
    if (step != -1)
        gridStep = step;
    if (distance != -1)
        magnetDistance = distance;
    // Setting the brush again repaints the background, with or without the grid.
    setBackgroundBrush(backgroundBrush());
}

void WysiwygScene::enableAttractionInterComponents(bool on)
{
    interComponentAttractionEnabled = on;
}

void WysiwygScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    const QRectF page = pageRect();
    // The base class paints the brush first, so that dots and frame lie on top of it.
    QGraphicsScene::drawBackground(painter, rect);
    // Without a page there is no page area to draw, nor a grid to place on it.
    if (!componentsTaken)
        return;
    if (gridAttractionEnabled && gridStep > 0) {
        painter->setPen(QColor(0, 0, 0, 150));
        const int left = int(page.x());
        const int top = int(page.y());
        // Only the dots of the exposed part are drawn; they sit where the page's grid puts them.
        const double fromX = std::max(double(left), rect.left() - 1);
        const double fromY = std::max(double(top), rect.top() - 1);
        // The first dot at or after the exposed edge: with the page at 10, a step of 20 and fromX
        // = 94, the quotient 4.2 rounds up to 5 and gives 110. Partial repaints thus meet the same
        // dots as full ones.
        const int firstX = left + int(std::ceil((fromX - left) / gridStep)) * gridStep;
        const int firstY = top + int(std::ceil((fromY - top) / gridStep)) * gridStep;
        const double endX = std::min(page.x() + page.width(), rect.right() + 1);
        const double endY = std::min(page.y() + page.height(), rect.bottom() + 1);
        // Collected first and drawn in one call, which spares a painter call for each dot.
        QList<QPoint> dots;
        for (int x = firstX; x < endX; x += gridStep) {
            for (int y = firstY; y < endY; y += gridStep)
                dots.append(QPoint(x, y));
        }
        if (!dots.isEmpty())
            painter->drawPoints(dots.constData(), int(dots.size()));
    }
    if (page.width() > 0 && page.height() > 0) {
        painter->setPen(Qt::black);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(page);
    }
}

// Paints the page without view or scene rendering into a pixmap that keeps the square shape of 800
// by 800. For a size of 200 by 200 the painter is scaled by 0.25.
QPixmap WysiwygScene::renderSnapshot(const QSize &size, bool paintBackground)
{
    QSize side(800, 800);
    side.scale(size, Qt::KeepAspectRatio);
    QPixmap pixmap(side);
    // A new pixmap starts with undefined content, so without a background it has to be filled with
    // a transparent colour.
    if (!paintBackground)
        pixmap.fill(QColor(255, 255, 254, 0));
    QPainter painter(&pixmap);
    const double scale = size.width() / 800.0;
    painter.scale(scale, scale);
    QList<WysiwygComponent *> list = editableComponents();
    // The scene's own stacking does not apply here, so the lowest component has to be drawn first.
    std::sort(list.begin(), list.end(), lessThanByZ);
    if (paintBackground) {
        const QRect page(0, 0, 800, 800);
        // The plain colour goes below the brush, so it shows wherever a patterned or partly
        // transparent brush lets it through.
        painter.fillRect(page, QBrush(backgroundBrush().color()));
        painter.fillRect(page, backgroundBrush());
    }
    for (WysiwygComponent *component : std::as_const(list)) {
        painter.save();
        // Combined with the scale set above instead of replacing it; save and restore keep one
        // component's transform from reaching the next.
        painter.setTransform(component->sceneTransform(), true);
        component->paintComponent(&painter, true);
        painter.restore();
    }
    return pixmap;
}

// Works on bare data, with no items on a canvas. The position is taken as the top left corner of
// the rotated outline, so the outline is calculated first and then moved there. Null entries are
// skipped, and an empty list gives a null rectangle.
QRectF WysiwygScene::boundingRectOfData(const QList<ComponentDataBase *> &list)
{
    QRectF bounds;
    bool first = true;
    for (const ComponentDataBase *data : list) {
        if (!data)
            continue;
        QRectF r = WysiwygComponent::rotatedBoundingRect(QSizeF(data->geometry.size), data->geometry.rot);
        r.moveTopLeft(QPointF(data->geometry.pos));
        bounds = first ? r : bounds.united(r);
        first = false;
    }
    return bounds;
}

// Clipboard, removal and select all

void WysiwygScene::action_copySelection()
{
    ComponentsClipboard::copyToClipboard(selectedComponents(), QString(), QString(), QString());
}

void WysiwygScene::action_pasteSelection()
{
    // The text of the triggering action names the undo step; when no action is the sender the text
    // stays empty.
    auto *action = qobject_cast<QAction *>(sender());
    const QString text = action ? action->text() : QString();
    pasteComponents(text, QApplication::clipboard()->mimeData(QClipboard::Clipboard), QString(), QString(),
                    QString());
}

void WysiwygScene::action_duplicate()
{
    // Goes through the system clipboard, so duplicating replaces what was there before.
    action_copySelection();
    auto *action = qobject_cast<QAction *>(sender());
    const QString text = action ? action->text() : QString();
    pasteComponents(text, QApplication::clipboard()->mimeData(QClipboard::Clipboard), QString(), QString(),
                    QString());
}

// Inserts the components described by the clipboard data as one undoable step and selects them.
// Nothing happens when the page takes no components or the data holds none.
void WysiwygScene::pasteComponents(const QString &undoTextBase, const QMimeData *mime, const QString &key,
                                   const QString &pathResources, const QString &keyPage)
{
    if (!componentsTaken)
        return;
    const QList<ComponentDataBase *> list = ComponentsClipboard::pasteFromMimeData(mime, key, pathResources, keyPage);
    if (list.isEmpty())
        return;
    clearSelection();
    // The macro joins the single insertions, so one undo takes back the whole paste; the number of
    // components is added to its text.
    undoStack.beginMacro(undoTextBase + QStringLiteral("(%1)").arg(list.size()));
    QList<WysiwygComponent *> pasted;
    const QRectF page = pageRect();
    for (ComponentDataBase *data : list) {
        // Read again for each component, so they stack in the order of the list: with a highest
        // value of 8 they get 12, 16 and so on.
        data->geometry.z = maximumZ() + kZStep;
        // A component from a longer page is brought back: with the page ending at 790, one at y =
        // 900 that is 100 high goes to 690. One higher than the page starts at 0.
        if (data->geometry.pos.y() > page.y() + page.height())
            data->geometry.pos.setY(int(std::max(page.y() + page.height() - data->geometry.size.height(), 0.0)));
        // Without a position the component keeps the one in its data, and it does not count as
        // new, so initCreatedComponent is not called.
        if (WysiwygComponent *item = insertComponent(data, QString(), nullptr, false))
            pasted.append(item);
    }
    undoStack.endMacro();
    qDeleteAll(list);
    // Selected only after the loop, because each insertion clears the selection.
    for (WysiwygComponent *item : std::as_const(pasted))
        item->setSelected(true);
}

void WysiwygScene::action_cutSelection()
{
    const QKeySequence sequence(QKeySequence::Cut);
    if (dispatchKeySequence(sequence) || focusWidgetTakes(sequence))
        return;
    // Counted before the removal empties the selection, since beginMacro and endMacro have to be
    // called as a pair.
    const int n = countSelectedComponents();
    if (n > 1)
        undoStack.beginMacro(tr("Cut (%1) elements").arg(n));
    action_copySelection();
    action_removeSelectedComponents();
    if (n > 1)
        undoStack.endMacro();
}

void WysiwygScene::action_removeSelectedComponents()
{
    const QList<WysiwygComponent *> selected = selectedComponents();
    if (selected.isEmpty())
        return;
    // All keys go into one command, so a single undo brings the components back together.
    QStringList keys;
    for (const WysiwygComponent *component : selected)
        keys.append(component->getKey());
    pushRemoveCommand(keys);
}

void WysiwygScene::action_selectAllComponents()
{
    // Each setSelected would trigger a full update; with the flag set, one call at the end handles
    // the whole selection.
    selectionUpdatesBlocked = true;
    const QList<WysiwygComponent *> all = editableComponents();
    for (WysiwygComponent *component : all)
        component->setSelected(true);
    selectionUpdatesBlocked = false;
    selectionChange(true);
}

void WysiwygScene::action_unselectAllComponents()
{
    clearSelection();
}
