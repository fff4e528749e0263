#pragma once

// A working folder whose datas/doc holds a copy of the test help collection, where the program
// looks for its installed manual. The folder is not made current here.

#include "support/HelpCollection.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

// Copies the collection's generated files (collection and compiled help) into <work>/datas/doc,
// the doc folder beside the products folder, which is made too for what else reads it.
inline bool installHelpCollection(const HelpCollection &collection, const QString &work)
{
    const QString target = work + QStringLiteral("/datas/doc/");
    QDir(target).removeRecursively();
    if (!collection.isValid() || !QDir().mkpath(target) || !QDir().mkpath(work + QStringLiteral("/datas/products")))
        return false;
    const QDir source(collection.folder());
    for (const QString &name : source.entryList({ QStringLiteral("*.qhc"), QStringLiteral("*.qch") }, QDir::Files)) {
        if (!QFile::copy(source.filePath(name), target + name))
            return false;
    }
    return QFile::exists(target + QStringLiteral("manual.qhc"));
}
