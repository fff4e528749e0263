#pragma once

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QString>

class QAction;

// The main window's actions by name and by group, so that menus built elsewhere find them.
// The actions belong to the main window.
class ActionRegistry
{
public:
    // A null action is ignored; a name registered again is replaced.
    void registerAction(const QString &name, QAction *action, const QString &group = QString());
    // Null when the name was never registered.
    QAction *getAction(const QString &name) const;
    // The latest registration first.
    QList<QAction *> getActionsOfGroup(const QString &group) const;

private:
    QMap<QString, QAction *> m_actions;
    QMultiMap<QString, QAction *> m_groups;
};
