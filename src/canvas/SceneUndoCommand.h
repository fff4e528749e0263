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
    // Whether both commands were pushed during one gesture of the user, the only changes that
    // may merge into one step.
    bool sameGesture(const SceneUndoCommand *other) const;

    WysiwygScene *scene = nullptr;
    // The scene's gesture when the command was made; 0 outside any gesture.
    quint64 gesture = 0;
};
