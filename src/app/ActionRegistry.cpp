#include "app/ActionRegistry.h"

void ActionRegistry::registerAction(const QString &name, QAction *action, const QString &group)
{
    if (!action)
        return;
    m_actions.insert(name, action);
    if (!group.isEmpty())
        m_groups.insert(group, action);
}

QAction *ActionRegistry::getAction(const QString &name) const
{
    return m_actions.value(name, nullptr);
}

QList<QAction *> ActionRegistry::getActionsOfGroup(const QString &group) const
{
    // A multi-map hands back the values of one key most recent first.
    return m_groups.values(group);
}
