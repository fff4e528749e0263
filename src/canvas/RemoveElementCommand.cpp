/*
 * Takes components off the scene and can rebuild them later. The constructor saves class name, key
 * and dump of each existing component while it is still there, because nothing else of it is kept
 * for undo().
 */
#include "canvas/RemoveElementCommand.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"

#include <QCoreApplication>

RemoveElementCommand::RemoveElementCommand(WysiwygScene *scene, const QStringList &keys, QUndoCommand *parent)
    : SceneUndoCommand(scene, parent)
{
    QStringList names;
    for (const QString &key : keys) {
        WysiwygComponent *item = scene->componentByKey(key);
        ComponentDataBase *data = item ? item->getComponentData() : nullptr;
        if (!data)
            continue;
        // Only components that exist are kept, so that the three lists stay aligned.
        this->keys.append(key);
        // The dump is handed back together with the class name, which tells the scene what kind of
        // component to build.
        classNames.append(data->className());
        names.append(item->getModule()->getComponentName());
        dumps.append(data->toString(QStringLiteral("dump"), true));
    }
    setText(QCoreApplication::translate("WysiwygScene", "Remove '%1' !").arg(describeComponents(names)));
}

RemoveElementCommand::~RemoveElementCommand() = default;

void RemoveElementCommand::undo()
{
    // Passing the old key lets other commands on the stack, which know components by key, find the
    // rebuilt one.
    for (int i = 0; i < classNames.size(); ++i)
        scene->addElement(classNames.at(i), dumps.at(i), editable, keys.at(i), false);
}

void RemoveElementCommand::redo()
{
    for (const QString &key : std::as_const(keys)) {
        // A key whose component is already gone is skipped.
        if (WysiwygComponent *item = scene->componentByKey(key))
            scene->removeComponentItem(item);
    }
}
