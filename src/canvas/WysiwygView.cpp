/*
 * Shows a scene in a graphics view and ties it to an inspector window, an undo history, zoom and
 * keyboard moves. setWysiwygScene wires the scene's signals and undo stack to the view;
 * initializeView then builds an inspector for the scene held at that moment, so the scene has to
 * be set first. Changes of the stack, of a pending text edit or of the explicit mark all end in
 * refreshModified, which recomputes the modified state. Selection changes place the inspector and
 * fade it in or out.
 */
#include "canvas/WysiwygView.h"

#include "canvas/CanvasDialogs.h"
#include "canvas/WysiwygComponent.h"
#include "inspector/WysiwygInspector.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"

#include <QKeyEvent>
#include <QTransform>

#include <algorithm>

WysiwygView::WysiwygView(QWidget *parent)
    : QGraphicsView(parent)
{
    setCacheMode(QGraphicsView::CacheBackground);
    setRenderHints(QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::RubberBandDrag);
    applyZoom();
}

WysiwygView::~WysiwygView()
{
    // A scene owned by the view goes after this part of it: its history may not reach it then.
    if (WysiwygScene *current = getScene())
        disconnect(&current->undoStack, nullptr, this, nullptr);
}

void WysiwygView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // Scrolling shifts the pixels already painted, and the dragged component follows the pointer
    // at once. When any other paint comes before the scene has told the view where that component
    // was, the view repaints the wrong place and a copy of it stays on the canvas: while a drag
    // scrolls, the whole view is painted again.
    WysiwygScene *current = getScene();
    QGraphicsItem *grabbed = current ? current->grabbedItem() : nullptr;
    if (grabbed && grabbed->type() == WysiwygComponent::Type)
        viewport()->update();
}

WysiwygScene *WysiwygView::getScene() const
{
    // The cast gives null both when no scene is set and when the scene is of another class.
    return qobject_cast<WysiwygScene *>(scene());
}

WysiwygInspector *WysiwygView::getInspector() const
{
    return inspector.data();
}

void WysiwygView::setInspectorParent(QWidget *parent)
{
    // Takes effect when initializeWysiwygView next builds an inspector; an existing one keeps its
    // parent.
    inspectorParent = parent;
}

QPoint WysiwygView::inspectorPlace() const
{
    if (inspector && inspector->hasPlace())
        return inspector->getLastPosition();
    return wantedInspectorPlace;
}

void WysiwygView::setInspectorPlace(const QPoint &topLeft)
{
    // Kept even when no inspector has a place yet, so that placeInspector can use it later. A null
    // point, which (0, 0) also is, means that no place was chosen.
    wantedInspectorPlace = topLeft;
    if (inspector && inspector->hasPlace() && !topLeft.isNull())
        inspector->placeAt(topLeft);
}

void WysiwygView::placeInspector()
{
    if (!inspector || inspector->hasPlace())
        return;
    if (!wantedInspectorPlace.isNull()) {
        inspector->placeAt(wantedInspectorPlace);
        return;
    }
    // Beside the page rather than over the window's panels.
    const QWidget *area = viewport() ? viewport() : this;
    const int margin = 20;
    // With an area 1000 wide and an inspector 300 wide, the left edge falls at 1000 - 300 - 20 =
    // 680. In an area 250 wide it would be -70, so the area's own left edge is used instead.
    const QPoint corner = area->mapToGlobal(QPoint(area->width() - inspector->width() - margin, margin));
    const QPoint areaLeft = area->mapToGlobal(QPoint(0, 0));
    inspector->placeAt(QPoint(std::max(corner.x(), areaLeft.x()), corner.y()));
}

void WysiwygView::setUndoHistoryEmptyLabel(const QString &label)
{
    undoHistoryEmptyLabel = label;
}

void WysiwygView::setWysiwygScene(WysiwygScene *newScene)
{
    if (!newScene)
        newScene = new WysiwygScene(parent());
    // Without this, moves in the former scene's history would still change this view's modified
    // state.
    if (WysiwygScene *former = getScene(); former && former != newScene)
        disconnect(&former->undoStack, nullptr, this, nullptr);
    newScene->setResourcesPath(resourcesPath);
    newScene->setView(this);
    setScene(newScene);
    connect(newScene, &QGraphicsScene::selectionChanged, this, &WysiwygView::selectionChange, Qt::UniqueConnection);
    connect(newScene, &WysiwygScene::inspector_required, this, &WysiwygView::showInspector, Qt::UniqueConnection);
    // The history view moves through the stack without the scene: the mark follows the stack itself.
    connect(&newScene->undoStack, &QUndoStack::indexChanged, this, &WysiwygView::onHistoryMoved,
            Qt::UniqueConnection);
    // setClean and resetClean change the clean state without moving the index, so indexChanged
    // alone would miss them.
    connect(&newScene->undoStack, &QUndoStack::cleanChanged, this, &WysiwygView::refreshModified,
            Qt::UniqueConnection);
}

void WysiwygView::initializeView()
{
    // Comes first because it takes the scene out of edit mode while the old inspector still
    // exists; the next call deletes that inspector.
    hideInspector();
    initializeWysiwygView();
    if (WysiwygScene *current = getScene())
        current->refreshUndoRedoTexts();
}

void WysiwygView::initializeWysiwygView()
{
    // The new inspector starts without a place, so the old one's position is saved before the
    // delete and placeInspector puts the new one there.
    if (inspector && inspector->hasPlace())
        wantedInspectorPlace = inspector->getLastPosition();
    delete inspector.data();
    WysiwygScene *current = getScene();
    inspector = new WysiwygInspector(inspectorParent ? inspectorParent : this, current);
    if (current) {
        connect(current,
                qOverload<const QList<WysiwygComponent *> &, bool>(&WysiwygScene::selectionChanged),
                inspector.data(),
                qOverload<const QList<WysiwygComponent *> &, bool>(&WysiwygInspector::slot_selectionChanged));
        connect(current, &WysiwygScene::geometryOfSingleSelectionChanged, inspector.data(),
                &WysiwygInspector::geometryChanged);
    }
    registerInspectorSheets();
}

void WysiwygView::setModified(bool on)
{
    WysiwygScene *current = getScene();
    if (on) {
        // resetClean leaves the stack with no clean position, so undoing every command does not
        // bring the unmodified state back; only a later setClean does.
        if (current)
            current->undoStack.resetClean();
        else
            changedWithoutScene = true;
    } else {
        if (current)
            current->undoStack.setClean();
        changedWithoutScene = false;
        editPending = false;
    }
    // setClean may already have triggered refreshModified through cleanChanged while editPending
    // was still set. This last call reports the final state.
    refreshModified();
}

// Marks nothing itself: it only recomputes the state and emits it again.
void WysiwygView::setModified()
{
    refreshModified();
}

void WysiwygView::setEditPending()
{
    editPending = true;
    refreshModified();
}

bool WysiwygView::isModified() const
{
    return isWindowModified();
}

void WysiwygView::refreshModified()
{
    const WysiwygScene *current = getScene();
    // A pending edit counts as modified even on a clean stack. changedWithoutScene matters only
    // while there is no scene; otherwise the stack decides.
    const bool on = editPending || (current ? !current->undoStack.isClean() : changedWithoutScene);
    setWindowModified(on);
    emit modified(on);
}

void WysiwygView::onHistoryMoved()
{
    // A text still being typed is not in the history yet, whatever the history does meanwhile.
    if (editPending && !componentInEditMode())
        editPending = false;
    refreshModified();
}

bool WysiwygView::componentInEditMode() const
{
    const WysiwygScene *current = getScene();
    if (!current)
        return false;
    const QList<QGraphicsItem *> all = current->items();
    return std::any_of(all.cbegin(), all.cend(), [](const QGraphicsItem *item) {
        // The type test must stay in front of the cast, since the scene's items need not all be
        // components.
        return item->type() == WysiwygComponent::Type && static_cast<const WysiwygComponent *>(item)->isInEditMode();
    });
}

void WysiwygView::applyZoom()
{
    // The clamped value is stored, so steps past a limit do not pile up: at 4.0 zooming in gives
    // 4.2, cut back to 4.0, and the next zoom out gives 3.8.
    zoom = std::clamp(zoom, 0.2, 4.0);
    setTransform(QTransform::fromScale(zoom, zoom), false);
}

void WysiwygView::zoomIn()
{
    zoom += 0.2;
    applyZoom();
}

void WysiwygView::zoomOut()
{
    zoom -= 0.2;
    applyZoom();
}

void WysiwygView::resetZoom()
{
    zoom = 1.0;
    applyZoom();
}

// Returns true only when the key was used up; keyPressEvent passes the others on to QGraphicsView.
// Arrow keys with nothing selected are among those passed on.
bool WysiwygView::handleKeyPress(QKeyEvent *event)
{
    WysiwygScene *current = getScene();
    if (!event || !current)
        return false;
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        current->action_global_Delete();
        return true;
    }
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Up:
        step = QPointF(0, -1);
        break;
    case Qt::Key_Down:
        step = QPointF(0, 1);
        break;
    case Qt::Key_Left:
        step = QPointF(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPointF(1, 0);
        break;
    default:
        return false;
    }
    if (current->countSelectedComponents() < 1)
        return false;
    // A key held down moves in one step; each new press is a step of its own.
    if (!event->isAutoRepeat())
        current->endGesture();
    // Names this view as the gesture's source, which keyReleaseEvent compares before it ends the
    // gesture.
    current->continueGesture(this);
    current->moveSelectionBy(step);
    return true;
}

void WysiwygView::keyPressEvent(QKeyEvent *event)
{
    if (!handleKeyPress(event))
        QGraphicsView::keyPressEvent(event);
}

void WysiwygView::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsView::keyReleaseEvent(event);
    WysiwygScene *current = getScene();
    // A held key can also send auto-repeat releases; ending the gesture on those would split one
    // long move into many undo steps.
    if (current && !event->isAutoRepeat() && current->gestureSource() == this)
        current->endGesture();
}

void WysiwygView::refreshAllComponents()
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        if (WysiwygModuleGeneric *module = static_cast<WysiwygComponent *>(item)->getModule()) {
            module->refreshPixmaps();
            module->reloadBackground();
            module->updateFromData(QString());
        }
        // Outside the test above, so that a component without a module is repainted too.
        item->update();
    }
}

void WysiwygView::hideInspector()
{
    if (!inspector)
        return;
    if (WysiwygScene *current = getScene())
        current->leaveEditMode();
    inspector->fadeOut(false);
}

void WysiwygView::showInspector()
{
    if (!inspector)
        return;
    placeInspector();
    inspector->setShownByUser(true);
    // The selection still decides: with nothing selected the inspector fades out again.
    selectionChange();
}

void WysiwygView::selectionChange()
{
    WysiwygScene *current = getScene();
    const bool nothingSelected = !current || current->countSelectedComponents() == 0;
    if (!inspector)
        return;
    // Fading out ignores selectionUpdatesBlocked; the flag only holds back showing the inspector.
    if (nothingSelected)
        inspector->fadeOut(false);
    else if (!current->selectionUpdatesBlocked) {
        placeInspector();
        inspector->fadeIn();
    }
}

void WysiwygView::action_unselectAllComponents()
{
    if (WysiwygScene *current = getScene())
        current->action_unselectAllComponents();
}

void WysiwygView::showUndoHistory()
{
    if (!undoHistory) {
        // Created on the first successful call, with the scene and label of that moment, and
        // reused afterwards. With no dialogs installed nothing is shown and the next call tries
        // again.
        if (CanvasDialogs *dialogs = CanvasDialogs::installed())
            undoHistory = dialogs->createUndoHistory(this, getScene(), undoHistoryEmptyLabel);
    }
    if (undoHistory)
        undoHistory->setVisible(true);
}
