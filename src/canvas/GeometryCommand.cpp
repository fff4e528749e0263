#include "canvas/GeometryCommand.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"

#include <QCoreApplication>

namespace {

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

GeometryCommand::GeometryCommand(WysiwygScene *scene, const QStringList &keys, const QString &kind,
                                 const QList<ComponentGeometry> &newGeometries, QUndoCommand *parent)
    : SceneUndoCommand(scene, parent)
    , newGeometries(newGeometries)
    , keys(keys)
    , kind(kind)
{
    QStringList names;
    for (const QString &key : keys) {
        WysiwygComponent *item = scene->componentByKey(key);
        ComponentDataBase *data = item ? item->getComponentData() : nullptr;
        if (!data)
            continue;
        names.append(item->getModule()->getComponentName());
        oldGeometries.append(data->geometry);
    }
    const QString label = labelOfKind(kind);
    if (kind == QLatin1String("z_index"))
        setText(label);
    else
        setText(label + QStringLiteral(" %1").arg(describeComponents(names)));
}

GeometryCommand::~GeometryCommand() = default;

void GeometryCommand::undo()
{
    const qsizetype count = std::min(keys.size(), oldGeometries.size());
    for (qsizetype i = 0; i < count; ++i)
        scene->applyComponentGeometry(keys.at(i), oldGeometries.at(i));
}

void GeometryCommand::redo()
{
    const qsizetype count = std::min(keys.size(), newGeometries.size());
    for (qsizetype i = 0; i < count; ++i)
        scene->applyComponentGeometry(keys.at(i), newGeometries.at(i));
}

bool GeometryCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    const auto *change = static_cast<const GeometryCommand *>(other);
    if (change->kind != kind || change->keys != keys)
        return false;
    newGeometries = change->newGeometries;
    return true;
}
