#include "canvas/PropertyChangeCommand.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"

#include <QCoreApplication>

PropertyChangeCommand::PropertyChangeCommand(WysiwygScene *scene, const QStringList &keys,
                                             const QStringList &newDumps, QUndoCommand *parent)
    : SceneUndoCommand(scene, parent)
    , keys(keys)
    , newDumps(newDumps)
{
    QStringList names;
    for (const QString &key : keys) {
        WysiwygComponent *item = scene->componentByKey(key);
        ComponentDataBase *data = item ? item->getComponentData() : nullptr;
        if (!data)
            continue;
        names.append(item->getModule()->getComponentName());
        oldDumps.append(data->toString(QStringLiteral("dump"), true));
    }
    QString label = QCoreApplication::translate("WysiwygScene", "Property changed on '%1' !")
                        .arg(describeComponents(names));
    const qsizetype at = label.indexOf(QLatin1Char('@'));
    if (at >= 0)
        label.truncate(at);
    setText(label);
}

PropertyChangeCommand::~PropertyChangeCommand() = default;

void PropertyChangeCommand::undo()
{
    const qsizetype count = std::min(keys.size(), oldDumps.size());
    for (qsizetype i = 0; i < count; ++i)
        scene->reloadComponent(keys.at(i), oldDumps.at(i));
}

void PropertyChangeCommand::redo()
{
    const qsizetype count = std::min(keys.size(), newDumps.size());
    for (qsizetype i = 0; i < count; ++i)
        scene->reloadComponent(keys.at(i), newDumps.at(i));
}

bool PropertyChangeCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    const auto *change = static_cast<const PropertyChangeCommand *>(other);
    if (change->keys != keys)
        return false;
    newDumps = change->newDumps;
    return true;
}
