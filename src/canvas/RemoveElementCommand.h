#pragma once

#include "canvas/SceneUndoCommand.h"

#include <QStringList>

// Removes components; undo builds them again from their dumps under their old keys.
class RemoveElementCommand : public SceneUndoCommand
{
public:
    RemoveElementCommand(WysiwygScene *scene, const QStringList &keys, QUndoCommand *parent = nullptr);
    ~RemoveElementCommand() override;

    void undo() override;
    void redo() override;

private:
    QStringList classNames;
    QStringList keys;
    QStringList dumps;
    bool editable = true;
};
