/*
 * Adds a component to the scene from its class name and dump, and takes it off again by the key
 * that the last redo stored.
 */
#include "canvas/AddElementCommand.h"

#include "canvas/WysiwygScene.h"

AddElementCommand::AddElementCommand(WysiwygScene *scene, const QString &text, const QString &className,
                                     const QString &dump, bool editable, bool isNew, QUndoCommand *parent)
    : SceneUndoCommand(scene, parent)
    , text(text)
    , dump(dump)
    , className(className)
    , isNew(isNew)
    , editable(editable)
{
}

AddElementCommand::~AddElementCommand() = default;

void AddElementCommand::undo()
{
    if (WysiwygComponent *item = scene->componentByKey(key))
        scene->removeComponentItem(item);
}

void AddElementCommand::redo()
{
    // The returned key replaces the former one, as undo() would otherwise look for a component
    // that is gone.
    key = scene->addElement(className, dump, editable, QString(), isNew);
    setText(text);
}
