#pragma once

#include <QStringList>
#include <QUndoCommand>

class WysiwygScene;

// Base of the page's undo commands: they name components by key, never by pointer.
class SceneUndoCommand : public QUndoCommand
{
public:
    explicit SceneUndoCommand(WysiwygScene *scene, QUndoCommand *parent = nullptr);
    ~SceneUndoCommand() override;

    // The component names of an undo text: one name alone, or the count with up to
    // four distinct names.
    static QString describeComponents(const QStringList &names);

protected:
    WysiwygScene *scene = nullptr;
};
