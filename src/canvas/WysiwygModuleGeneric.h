#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

class ComponentDataBase;
class QGraphicsItem;
class QGraphicsSceneDragDropEvent;
class QKeySequence;
class QMenu;
class QMimeData;
class QPainter;
class QPixmap;
class QWidget;
class WysiwygComponent;

// A component kind's behaviour on the canvas: painting, inspector sheets, reactions to
// property changes, drops, keys and resizes. Owns the live data and the snapshot that the
// inspector edits; the canvas item owns the module.
class WysiwygModuleGeneric : public QObject
{
    Q_OBJECT

public:
    WysiwygModuleGeneric();
    ~WysiwygModuleGeneric() override;

    virtual void populateContextMenu(QMenu *menu);
    virtual void reloadBackground();
    virtual void initialize(bool isNew);
    // previousDump: the data's dump before a reload; empty when only the geometry changed.
    virtual void updateFromData(const QString &previousDump);
    virtual void dropEvent(QGraphicsSceneDragDropEvent *event);
    virtual bool acceptsMimeData(const QMimeData *mime);
    virtual bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot);
    virtual void processKeySequence(const QKeySequence &keys);
    virtual QString getComponentName();
    // Draws the content in the unrotated frame (0, 0) to (width, height).
    virtual void paint(QPainter *painter) = 0;
    // Draws the content for the page's picture: as it stands, also while it is being edited.
    virtual void paintPicture(QPainter *painter);
    virtual void inspectorSheetSelected(QWidget *sheet);
    virtual bool isRotatable();
    virtual int getCanvasZValue();
    virtual bool hasEditMode();
    virtual void setEditMode(bool on);
    virtual QList<QGraphicsItem *> getActionButtons();
    virtual void refreshPixmaps();
    virtual void onResized();
    virtual QStringList getInspectorNames() = 0;
    virtual QStringList getEditModeInspectorNames() const;
    virtual QString getInspectorTitle() const = 0;
    virtual QSize getAspectRatioSize(ComponentDataBase *data);
    virtual int getBorderSize(ComponentDataBase *data);

    ComponentDataBase *getComponentData() const { return data; }
    ComponentDataBase *getDataSnapshot() const { return snapshot; }
    // Takes the data and makes the snapshot a clone of it; earlier data and snapshot are deleted.
    void setData(ComponentDataBase *data);

    WysiwygComponent *getComponent() const { return item; }
    void setComponent(WysiwygComponent *component) { item = component; }

    // Shared by all modules and freed at application exit. The first call for a key decides
    // the pixmap; a negative width or height keeps the file's own size.
    static QPixmap *cachedPixmap(const QString &key, const QString &filePath, const QSize &size);

public slots:
    void action_remove();
    void action_show_inspector();
    void repaintComponent();

protected:
    WysiwygComponent *item = nullptr;
    ComponentDataBase *data = nullptr;
    ComponentDataBase *snapshot = nullptr;
};
