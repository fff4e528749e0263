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
    // Over the editable components: 999999999, resp. -1, when there is none.
    int minimumZ() const;
    int maximumZ() const;

    // Component registry.
    WysiwygComponent *insertComponent(ComponentDataBase *data, const QString &undoText, const QPoint *pos,
                                      bool isNew);
    QString addElement(const QString &className, const QString &dump, bool editable, const QString &key, bool isNew);
    QString makeUniqueKey(const QString &prefix) const;
    WysiwygComponent *componentByKey(const QString &key) const;
    void removeComponentItem(WysiwygComponent *item);
    void reloadComponent(const QString &key, const QString &dump);
    void applyComponentGeometry(const QString &key, const ComponentGeometry &geometry);
    void pushRemoveCommand(const QStringList &keys);
    void registerPropertyChange(const QList<QGraphicsItem *> &items, const QStringList &newDumps);
    void clearScene();
    void resetNewElementPosition();

    virtual WysiwygComponent *addNewElement(const QString &className, const QString &undoText);
    virtual void updateActionsState();
    virtual void initNewComponentData(ComponentDataBase *data);
    virtual void dropMimeData(QGraphicsSceneDragDropEvent *event);

    // Runs the scene's message boxes; replaceable so that no test blocks on one.
    static std::function<int(QMessageBox *box)> messageBoxRunner;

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
    void undo();
    void redo();
    void indexUndoChanged(const QModelIndex &index);

protected slots:
    void refreshUndoActionMenuText(const QString &text = QString());
    void refreshRedoActionMenuText(const QString &text = QString());
    void refreshUndoActionMenu();

private:
    void deleteRemovedItems();
    void deleteComponentItems();

    // Items taken out of the page, freed once control is back in the event loop: the
    // removal may come from one of their own buttons or their module's slot.
    QList<WysiwygComponent *> m_removedItems;
};
