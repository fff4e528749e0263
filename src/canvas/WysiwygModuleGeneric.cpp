/*
 * Supplies the behaviour a component kind falls back on: hooks that do nothing, refuse or return
 * empty results until a subclass overrides them. A module owns its live data and a snapshot cloned
 * from it, while item only points back to the canvas component. The slots reach the scene through
 * that component, so they do nothing before setComponent has been called. Loaded pictures sit in a
 * cache that outlives the single module.
 */
#include "canvas/WysiwygModuleGeneric.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "inspector/WysiwygInspector.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMap>
#include <QPixmap>
#include <QToolTip>

namespace {

using PixmapCache = QMap<QString, QPixmap *>;

PixmapCache *pixmapCache = nullptr;

void freePixmapCache()
{
    if (!pixmapCache)
        return;
    qDeleteAll(*pixmapCache);
    delete pixmapCache;
    pixmapCache = nullptr;
}

} // namespace

WysiwygModuleGeneric::WysiwygModuleGeneric()
    : QObject(nullptr)
{
}

WysiwygModuleGeneric::~WysiwygModuleGeneric()
{
    delete data;
    delete snapshot;
}

void WysiwygModuleGeneric::populateContextMenu(QMenu *)
{
}

void WysiwygModuleGeneric::reloadBackground()
{
}

void WysiwygModuleGeneric::initialize(bool)
{
}

void WysiwygModuleGeneric::updateFromData(const QString &)
{
}

void WysiwygModuleGeneric::dropEvent(QGraphicsSceneDragDropEvent *)
{
}

bool WysiwygModuleGeneric::acceptsMimeData(const QMimeData *)
{
    return false;
}

bool WysiwygModuleGeneric::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    return false;
}

void WysiwygModuleGeneric::processKeySequence(const QKeySequence &)
{
}

QString WysiwygModuleGeneric::getComponentName()
{
    return QString::fromLatin1(metaObject()->className());
}

void WysiwygModuleGeneric::paintPicture(QPainter *painter)
{
    paint(painter);
}

void WysiwygModuleGeneric::inspectorSheetSelected(QWidget *)
{
}

bool WysiwygModuleGeneric::isRotatable()
{
    return false;
}

// Offsets of one million keep three bands apart: a stored z of 8 becomes -999992 when not
// editable, 8 when unselected and 1000008 when selected.
int WysiwygModuleGeneric::getCanvasZValue()
{
    if (!item)
        return 0;
    const int z = item->geometry.z;
    if (!item->isEditable())
        return z - 1000000;
    if (item->isSelected())
        return z + 1000000;
    return z;
}

bool WysiwygModuleGeneric::hasEditMode()
{
    return false;
}

void WysiwygModuleGeneric::setEditMode(bool)
{
}

QList<QGraphicsItem *> WysiwygModuleGeneric::getActionButtons()
{
    return {};
}

void WysiwygModuleGeneric::refreshPixmaps()
{
}

void WysiwygModuleGeneric::onResized()
{
}

QStringList WysiwygModuleGeneric::getEditModeInspectorNames() const
{
    return {};
}

QSize WysiwygModuleGeneric::getAspectRatioSize(ComponentDataBase *data)
{
    return data ? data->geometry.size_kp_ratio : QSize();
}

int WysiwygModuleGeneric::getBorderSize(ComponentDataBase *)
{
    return 0;
}

void WysiwygModuleGeneric::setData(ComponentDataBase *newData)
{
    // Handing in the current data again keeps it and only renews the snapshot.
    if (data != newData)
        delete data;
    data = newData;
    delete snapshot;
    snapshot = nullptr;
    if (!data)
        return;
    XmlMapping *copy = data->clone();
    // clone() returns the base type; a copy of any other class is freed and leaves the snapshot
    // null.
    snapshot = dynamic_cast<ComponentDataBase *>(copy);
    if (!snapshot)
        delete copy;
}

QPixmap *WysiwygModuleGeneric::cachedPixmap(const QString &key, const QString &filePath, const QSize &size)
{
    if (!pixmapCache) {
        pixmapCache = new PixmapCache;
        // Registered once, together with the map, so the pixmaps are freed while the application
        // shuts down.
        qAddPostRoutine(freePixmapCache);
    }
    auto found = pixmapCache->constFind(key);
    if (found != pixmapCache->constEnd())
        return found.value();
    // An unreadable file gives a null pixmap, which is stored under the key too, so the file is
    // not tried again.
    QPixmap pixmap(filePath);
    if (!pixmap.isNull() && size.width() >= 0 && size.height() >= 0)
        pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    auto *stored = new QPixmap(pixmap);
    pixmapCache->insert(key, stored);
    return stored;
}

void WysiwygModuleGeneric::action_remove()
{
    if (!item)
        return;
    if (WysiwygScene *scene = item->getScene())
        scene->pushRemoveCommand(QStringList{item->getKey()});
}

void WysiwygModuleGeneric::action_show_inspector()
{
    if (!item)
        return;
    WysiwygScene *scene = item->getScene();
    if (!scene)
        return;
    WysiwygView *view = scene->getView();
    WysiwygInspector *inspector = view ? view->getInspector() : nullptr;
    // The inspector starts at opacity 0, so a value above one half counts as visible; the request
    // below is sent either way.
    if (inspector && inspector->windowOpacity() > 0.5)
        QToolTip::showText(QCursor::pos(), tr("Properties Inspector is already visible !"));
    emit scene->inspector_required();
}

void WysiwygModuleGeneric::repaintComponent()
{
    if (item)
        item->refreshItem();
}
