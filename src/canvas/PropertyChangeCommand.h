#pragma once

#include "canvas/SceneUndoCommand.h"

#include <QStringList>

// Replaces the data of components by new dumps; the changes of one gesture to the same
// components merge into one step that undoes back to the state before the first.
class PropertyChangeCommand : public SceneUndoCommand
{
public:
    PropertyChangeCommand(WysiwygScene *scene, const QStringList &keys, const QStringList &newDumps,
                          QUndoCommand *parent = nullptr);
    ~PropertyChangeCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    QStringList keys;
    QStringList newDumps;
    QStringList oldDumps;
};
