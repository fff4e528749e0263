#pragma once

#include "canvas/ComponentGeometry.h"
#include "canvas/WysiwygComponent.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUndoStack>

#include <functional>

class ComponentDataBase;
class QAction;
class QKeySequence;
class QMenu;
class QMimeData;
class QPainter;
class QActionGroup;
class QGraphicsSceneDragDropEvent;
class QMessageBox;
class QWidget;
class WysiwygView;

// The graphics scene of one page being edited: the page's component items by key, the
// undo stack through which every change goes, the named edit actions and the settings of
// the magnetic grid.
class WysiwygScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit WysiwygScene(QObject *parent = nullptr);
    ~WysiwygScene() override;

    // Folder prefix of the cursor images; loads the cursors.
    void setResourcesPath(const QString &path);
    WysiwygView *getView() const;
    void setView(WysiwygView *view);

    void createActions();
    void addAction(QWidget *widget, const QString &name);
    void setActionEnabled(const QString &name, bool enabled);
    void refreshUndoRedoTexts();
    void showPositionTip(const QString &text);

    // Editable component items that are selected, in the scene's selection order.
    QList<WysiwygComponent *> selectedComponents() const;
    int countSelectedComponents() const;
    // Union of the selected components' outlines in scene coordinates; null when none.
    QRectF selectionBoundingRect() const;
    // Over the editable components: 999999999, resp. -1, when there is none.
    int minimumZ() const;
    int maximumZ() const;

    // Selection, events and keys.
    void emitSingleGeometry(WysiwygComponent *item);
    // Offers a global edit key to a component edited in place, then to the inspector's sheet.
    bool dispatchKeySequence(const QKeySequence &sequence);
    bool keyTakenElsewhere(const QKeySequence &sequence);
    void leaveEditMode();
    // The mouse grabber, or its parent item when it has one.
    QGraphicsItem *grabbedItem() const;

    // Geometry commands on the selection.
    void registerGeometryChange(const QList<WysiwygComponent *> &components, const QString &kind,
                                const QList<ComponentGeometry> &geometries, bool refreshHandles);
    void registerMove(const QList<WysiwygComponent *> &components, const QList<ComponentGeometry> &geometries,
                      bool refreshHandles);
    void registerResize(WysiwygComponent *item, const ComponentGeometry &geometry, bool refreshHandles);
    void populateGeometryMenu(QMenu *menu);
    void moveSelectionZ(int delta);
    // With renumber, spaces the editable components' z values by 4 from 0; always refreshes
    // their stacking values.
    void renumberZValues(bool renumber);
    static bool lessThanByZ(const QGraphicsItem *a, const QGraphicsItem *b);
    static bool greaterThanByZ(const QGraphicsItem *a, const QGraphicsItem *b);
    // A negative coordinate keeps the selection's own.
    void moveSelectionTo(double x, double y);
    void moveSelectionBy(const QPointF &delta);

    // Page area, grid and snapshot.
    QRectF pageRect() const;
    // Where each component of the page and of its template lies on the scene, but self.
    QList<QRectF> componentOutlines(const QGraphicsItem *self) const;
    // The place of the page where a component of that size covers no other one (of the page or
    // of its template) and keeps a small gap, nearest to the area near: inside it when it has
    // room, else the least distance out of it; ties go to the upper, then the left place.
    QPoint freePlaceNear(const QSizeF &size, const QRectF &near, const QGraphicsItem *self, bool *found) const;
    // The same among the outlines `taken` on a page of that rectangle.
    static QPoint freePlaceAmong(const QList<QRectF> &taken, const QRectF &page, const QSizeF &size,
                                 const QRectF &near, bool *found);
    QPixmap renderSnapshot(const QSize &size, bool paintBackground);
    static QRectF boundingRectOfData(const QList<ComponentDataBase *> &list);

    // Clipboard.
    void pasteComponents(const QString &undoTextBase, const QMimeData *mime, const QString &key,
                         const QString &pathResources, const QString &keyPage);

    // Component registry.
    WysiwygComponent *insertComponent(ComponentDataBase *data, const QString &undoText, const QPoint *pos,
                                      bool isNew);
    QString addElement(const QString &className, const QString &dump, bool editable, const QString &key, bool isNew);
    QString makeUniqueKey(const QString &prefix) const;
    // Whether the canvas has a module for the record's kind, that is can show and place it.
    static bool isPlaceable(ComponentDataBase *data);
    static bool isPlaceableClass(const QString &className);
    WysiwygComponent *componentByKey(const QString &key) const;
    void removeComponentItem(WysiwygComponent *item);
    void reloadComponent(const QString &key, const QString &dump);
    void applyComponentGeometry(const QString &key, const ComponentGeometry &geometry);
    void pushRemoveCommand(const QStringList &keys);
    void registerPropertyChange(const QList<QGraphicsItem *> &items, const QStringList &newDumps);
    // The changes that one gesture of the user makes (a slider dragged, a field typed in, an arrow
    // key held down) merge into one undo step; each change made outside a gesture is a step of its
    // own. The gesture goes on while the same source, or no known source, continues it; another
    // source starts a new one.
    void continueGesture(QObject *source);
    void endGesture();
    quint64 currentGesture() const { return gesture; }
    QObject *gestureSource() const { return gestureOrigin; }
    void clearScene();
    void resetNewElementPosition();
    // Off while the canvas shows no page to put them on: nothing is added, pasted or dropped.
    void setTakesComponents(bool on);
    bool takesComponents() const { return componentsTaken; }

    virtual WysiwygComponent *addNewElement(const QString &className, const QString &undoText);
    virtual void updateActionsState();
    virtual void initNewComponentData(ComponentDataBase *data);
    // A component just created, its module holding the texts it starts with.
    virtual void initCreatedComponent(WysiwygComponent *item);
    virtual void dropMimeData(QGraphicsSceneDragDropEvent *event);

    QUndoStack undoStack;
    QPointF lastMousePos;
    QPointF nextNewPos;
    QRectF selectionRect;
    int gridStep = 20;
    int magnetDistance = 4;
    bool gridAttractionEnabled = true;
    bool interComponentAttractionEnabled = true;
    bool selectionUpdatesBlocked = false;
    QMap<QString, WysiwygComponent *> components;
    QCursor moveCursor;
    QPixmap rotationCursors[8];
    QPixmap resizeCursors[8];
    bool rotationMode = false;
    QActionGroup *rotationActions = nullptr;
    QActionGroup *zOrderActions = nullptr;
    QActionGroup *alignActions = nullptr;
    QMap<QString, QAction *> actions;
    QPointer<QAction> undoAction;
    QPointer<QAction> redoAction;
    QString resourcesPath;
    QPointer<QObject> view;
    QTimer ensureVisibleTimer;

signals:
    void sceneModified();
    void geometryOfSingleSelectionChanged(const QRect &rect, int rotation, bool keepRatio);
    void selectionChanged(const QList<WysiwygComponent *> &components, bool initSheet);
    void selectionChanged(const QList<WysiwygComponent *> &components);
    void inspector_required();

public slots:
    virtual void action_copySelection();
    virtual void action_pasteSelection();
    virtual void action_duplicate();

    void enableGridAttraction(bool on, int step = -1, int distance = -1);
    void enableAttractionInterComponents(bool on);
    void undo();
    void redo();
    void ensureCurrentItemVisible();
    void indexUndoChanged(const QModelIndex &index);
    void action_rotateClockwise();
    void action_rotateAnticlockwise();
    void action_toBackZindex();
    void action_toFrontZindex();
    void action_forwardZindex();
    void action_backwardZindex();
    void alignObjects(Qt::AlignmentFlag flag);
    void action_alignLeft();
    void action_alignCenter();
    void action_alignRight();
    void action_alignTop();
    void action_alignMiddle();
    void action_alignBottom();
    void action_global_selectAll();
    void action_global_unselectAll();
    void action_global_Delete();
    void action_global_Paste();
    void action_global_Copy();
    void action_cutSelection();
    void action_selectAllComponents();
    void action_removeSelectedComponents();
    void action_unselectAllComponents();
    void selectionChange(bool initSheet = true);
    void showInspector();

protected slots:
    void refreshUndoActionMenuText(const QString &text = QString());
    void refreshRedoActionMenuText(const QString &text = QString());
    void refreshUndoActionMenu();
    void changeSelectionRotation(int step);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QAction *makeAction(const QString &key, const QString &text, QObject *owner, void (WysiwygScene::*slot)());
    // The editable component under a drag that accepts its data, or null.
    WysiwygComponent *dropTarget(QGraphicsSceneDragDropEvent *event) const;
    void setRotationMode(bool on);
    QList<WysiwygComponent *> editableComponents() const;
    // The part of the page the user sees; null without a view.
    QRectF visiblePageArea() const;
    // Free room nearest the area, else the place below everything on the page.
    QPoint placeForNew(const QSizeF &size, const QRectF &near, const QGraphicsItem *self, bool *found) const;
    // Grows the page area down so that it holds the outline.
    void extendPageTo(const QRectF &outline);

    void deleteRemovedItems();
    void deleteComponentItems();

    bool componentsTaken = true;
    quint64 gesture = 0;
    quint64 lastGesture = 0;
    QPointer<QObject> gestureOrigin;

    // Items taken out of the page, freed once control is back in the event loop: the
    // removal may come from one of their own buttons or their module's slot.
    QList<WysiwygComponent *> m_removedItems;
};
