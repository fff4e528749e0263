/*
 * Gives the undo commands their shared scene pointer, the gesture test for merging and the wording
 * for component names. The gesture is read once, at construction, so a command must be created
 * while its gesture is running.
 */
#include "canvas/SceneUndoCommand.h"

#include "canvas/WysiwygScene.h"

#include <QCoreApplication>

SceneUndoCommand::SceneUndoCommand(WysiwygScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , scene(scene)
    , gesture(scene ? scene->currentGesture() : 0)
{
}

SceneUndoCommand::~SceneUndoCommand() = default;

bool SceneUndoCommand::sameGesture(const SceneUndoCommand *other) const
{
    // Commands made outside any gesture share the number 0 and must not merge for that reason.
    return gesture != 0 && other && other->gesture == gesture;
}

// Names are listed once but counted each time: Text, Text and Image give "3 elements
// (Text,Image)".
QString SceneUndoCommand::describeComponents(const QStringList &names)
{
    QStringList distinct;
    for (const QString &name : names) {
        if (!distinct.contains(name))
            distinct.append(name);
    }
    if (names.size() == 1)
        return distinct.join(QLatin1Char(','));
    const QString list = distinct.size() >= 4 ? distinct.mid(0, 4).join(QLatin1Char(',')) + QStringLiteral("...")
                                              : distinct.join(QLatin1Char(','));
    return QCoreApplication::translate("WysiwygScene", "%1 elements (%2)").arg(names.size()).arg(list);
}
