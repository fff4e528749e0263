/*
 * Swaps the whole data of components between two sets of dumps, reloading each component through
 * the scene. The constructor records keys, old dumps and new dumps in parallel, and mergeWith()
 * lets a later change of the same gesture replace the new dumps.
 */
#include "canvas/PropertyChangeCommand.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"

#include <QCoreApplication>

PropertyChangeCommand::PropertyChangeCommand(WysiwygScene *scene, const QStringList &keys,
                                             const QStringList &newDumps, QUndoCommand *parent)
    : SceneUndoCommand(scene, parent)
{
    QStringList names;
    for (qsizetype i = 0; i < keys.size() && i < newDumps.size(); ++i) {
        WysiwygComponent *item = scene->componentByKey(keys.at(i));
        ComponentDataBase *data = item ? item->getComponentData() : nullptr;
        // Only components that exist take part, so that the three lists stay aligned.
        if (!data)
            continue;
        this->keys.append(keys.at(i));
        this->newDumps.append(newDumps.at(i));
        names.append(item->getModule()->getComponentName());
        // The old state is dumped here, so the command has to be created while the components
        // still hold their former data.
        oldDumps.append(data->toString(QStringLiteral("dump"), true));
    }
    QString label = QCoreApplication::translate("WysiwygScene", "Change the properties of '%1'")
                        .arg(describeComponents(names));
    // Everything from the first @ on is cut, whether it comes from the translated text or from a
    // component name.
    const qsizetype at = label.indexOf(QLatin1Char('@'));
    if (at >= 0)
        label.truncate(at);
    setText(label);
}

PropertyChangeCommand::~PropertyChangeCommand() = default;

void PropertyChangeCommand::undo()
{
    for (qsizetype i = 0; i < keys.size(); ++i)
        scene->reloadComponent(keys.at(i), oldDumps.at(i));
}

void PropertyChangeCommand::redo()
{
    for (qsizetype i = 0; i < keys.size(); ++i)
        scene->reloadComponent(keys.at(i), newDumps.at(i));
}

// The old dumps stay as they are: changes from A to B and from B to C become one step from A to C.
// The keys must agree in order too, since dumps are matched to them by index.
bool PropertyChangeCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    const auto *change = static_cast<const PropertyChangeCommand *>(other);
    if (change->keys != keys || !sameGesture(change))
        return false;
    newDumps = change->newDumps;
    return true;
}
