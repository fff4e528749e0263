/*
 * Keeps the links in one map, built on first use; looking up an unknown name does not add it.
 */
#include "widgets/NamedLinkRegistry.h"

#include <QMap>

namespace {

QMap<QString, QString> &links()
{
    static QMap<QString, QString> table;
    return table;
}

} // namespace

void NamedLinkRegistry::registerLink(const QString &name, const QString &url)
{
    links().insert(name, url);
}

QString NamedLinkRegistry::url(const QString &name)
{
    return links().value(name);
}
