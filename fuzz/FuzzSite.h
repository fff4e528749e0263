#pragma once

// A site folder below the scratch folder for targets that read pages, and the page files our
// writer makes of records of the given classes.

#include "FuzzTarget.h"

#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMapping.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace fuzz {

struct Site
{
    WebProject project;
    QString root;

    Site()
        : root(scratchFolder() + QStringLiteral("/site/"))
    {
        project.projectContext().setRootPath(root);
        QDir(root).mkpath(QStringLiteral("web_pages/snaps"));
    }
    QString pagePath(const QString &name) const { return root + QStringLiteral("web_pages/") + name; }
};

// One per process: pages read and written live in it until the process ends.
inline Site &site()
{
    static Site *instance = new Site;
    return *instance;
}

// The registered record classes whose names start with the prefix.
inline QStringList recordClasses(const QString &prefix)
{
    QStringList names;
    for (const QString &name : XmlMapping::classRegistry().keys()) {
        if (name.startsWith(prefix))
            names << name;
    }
    return names;
}

// A page file as the page's save writes it, holding one record of each class given.
inline QByteArray savedPage(const QStringList &classes)
{
    const QString name = QStringLiteral("Seed.wpml");
    QByteArray bytes;
    {
        WebPageData page(&site().project, name);
        for (const QString &className : classes) {
            if (XmlMapping *record = XmlMapping::createInstance(className))
                page.components().append(record);
        }
        if (!page.save())
            return QByteArray();
        QFile file(site().pagePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    QFile::remove(site().pagePath(name));
    return bytes;
}

// Reads page bytes the way the project reads a page file: from the site's folder, by the
// project's own loader.
inline void loadPage(const QByteArray &bytes)
{
    const QString name = QStringLiteral("Fuzz.wpml");
    QFile file(site().pagePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return;
    file.close();
    std::unique_ptr<WebPageData> page(site().project.getPage(name, false));
}

} // namespace fuzz
