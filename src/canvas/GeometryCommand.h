#pragma once

#include "canvas/ComponentGeometry.h"
#include "canvas/SceneUndoCommand.h"

#include <QList>
#include <QString>
#include <QStringList>

// Gives components new geometries; the changes of one kind that one gesture makes to the same
// components merge into one step.
class GeometryCommand : public SceneUndoCommand
{
public:
    GeometryCommand(WysiwygScene *scene, const QStringList &keys, const QString &kind,
                    const QList<ComponentGeometry> &newGeometries, QUndoCommand *parent = nullptr);
    ~GeometryCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    QList<ComponentGeometry> oldGeometries;
    QList<ComponentGeometry> newGeometries;
    QStringList keys;
    QString kind;
};
