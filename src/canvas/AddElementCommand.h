#pragma once

#include "canvas/SceneUndoCommand.h"

#include <QString>

// Adds one component built from its dump; every redo gives it a fresh key.
class AddElementCommand : public SceneUndoCommand
{
public:
    AddElementCommand(WysiwygScene *scene, const QString &text, const QString &className, const QString &dump,
                      bool editable, bool isNew, QUndoCommand *parent = nullptr);
    ~AddElementCommand() override;

    void undo() override;
    void redo() override;

    // The key of the component made by the last redo.
    const QString &getKey() const { return key; }
    // What the next redo builds the component from.
    void setDump(const QString &newDump) { dump = newDump; }

private:
    QString text;
    QString dump;
    QString className;
    bool isNew = false;
    QString key;
    bool editable = true;
};
