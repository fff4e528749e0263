/*
 * Undoes and redoes geometry changes by handing stored geometries to the scene, key by key. The
 * constructor fills keys, old and new geometries in parallel, and undo() and redo() walk them by
 * the same index. Steps of one gesture are joined by mergeWith(), which moves the end state
 * forward and leaves the start state alone.
 */
#include "canvas/GeometryCommand.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"

#include <QCoreApplication>

namespace {

// Each text is a literal in its own translate() call, which lets Qt's translation tools collect
// it. A kind not listed here serves as its own label.
QString labelOfKind(const QString &kind)
{
    if (kind == QLatin1String("move"))
        return QCoreApplication::translate("WysiwygScene", "Move");
    if (kind == QLatin1String("resize"))
        return QCoreApplication::translate("WysiwygScene", "Resize");
    if (kind == QLatin1String("z_index"))
        return QCoreApplication::translate("WysiwygScene", "Change z index");
    if (kind == QLatin1String("align_left"))
        return QCoreApplication::translate("WysiwygScene", "Align left");
    if (kind == QLatin1String("align_center"))
        return QCoreApplication::translate("WysiwygScene", "Align center");
    if (kind == QLatin1String("align_right"))
        return QCoreApplication::translate("WysiwygScene", "Align right");
    if (kind == QLatin1String("align_top"))
        return QCoreApplication::translate("WysiwygScene", "Align top");
    if (kind == QLatin1String("align_middle"))
        return QCoreApplication::translate("WysiwygScene", "Align middle");
    if (kind == QLatin1String("align_bottom"))
        return QCoreApplication::translate("WysiwygScene", "Align bottom");
    return kind;
}

} // namespace

// The old geometries are read from the components here, so the command must be created before the
// new ones are applied; otherwise undo would restore the new state.
GeometryCommand::GeometryCommand(WysiwygScene *scene, const QStringList &keys, const QString &kind,
                                 const QList<ComponentGeometry> &newGeometries, QUndoCommand *parent)
    : SceneUndoCommand(scene, parent)
    , kind(kind)
{
    QStringList names;
    // Stops at the shorter list, so a key without a geometry is ignored.
    for (qsizetype i = 0; i < keys.size() && i < newGeometries.size(); ++i) {
        WysiwygComponent *item = scene->componentByKey(keys.at(i));
        ComponentDataBase *data = item ? item->getComponentData() : nullptr;
        // Only components that exist take part, so that the three lists stay aligned.
        if (!data)
            continue;
        this->keys.append(keys.at(i));
        this->newGeometries.append(newGeometries.at(i));
        names.append(item->getModule()->getComponentName());
        oldGeometries.append(data->geometry);
    }
    const QString label = labelOfKind(kind);
    // A change of stacking order is labelled without the component names.
    if (kind == QLatin1String("z_index"))
        setText(label);
    else
        setText(label + QStringLiteral(" %1").arg(describeComponents(names)));
}

GeometryCommand::~GeometryCommand() = default;

void GeometryCommand::undo()
{
    for (qsizetype i = 0; i < keys.size(); ++i)
        scene->applyComponentGeometry(keys.at(i), oldGeometries.at(i));
}

void GeometryCommand::redo()
{
    for (qsizetype i = 0; i < keys.size(); ++i)
        scene->applyComponentGeometry(keys.at(i), newGeometries.at(i));
}

// Qt calls this on the earlier command with the later one. If a drag moves x from 10 to 12 and
// then to 15, the merged step undoes to 10 and redoes to 15.
bool GeometryCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    // The cast relies on the id check above, so no other command class may return the same id.
    const auto *change = static_cast<const GeometryCommand *>(other);
    if (change->kind != kind || change->keys != keys || !sameGesture(change))
        return false;
    newGeometries = change->newGeometries;
    return true;
}
