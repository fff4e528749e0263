#pragma once

// A site folder below the scratch folder for targets that read pages, and the page files our
// writer makes of records of the given classes.

#include "FuzzTarget.h"

#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMapping.h"

#include <QDir>
#include <QFile>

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

// Reads page bytes the way the project reads a page file: parsed, then mapped onto a page.
inline void loadPage(const QByteArray &bytes)
{
    XmlMapping::ParsedFile file;
    file.path = site().pagePath(QStringLiteral("Fuzz.wpml"));
    QString message;
    if (!XmlMapping::parseDocument(bytes, &file.document, &message))
        return;
    file.parsed = true;
    WebPageData page(&site().project, QStringLiteral("Fuzz.wpml"));
    page.load(file);
}

} // namespace fuzz
