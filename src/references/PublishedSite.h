#pragma once

#include "references/VirtualFileRecord.h"

#include <QString>
#include <QStringList>

class VisitablePage;

// The folder of the generated site that holds the project's files.
QString siteFilesFolderName();

// The site that links, references and indexes point into, as they see it. The project
// implements it.
class PublishedSite
{
public:
    virtual ~PublishedSite() = default;

    // The site of the open project; null while none is open. The project sets the lookup.
    static PublishedSite *current();
    static void setCurrentLookup(PublishedSite *(*lookup)());

    virtual bool isMultilanguageSite() const = 0;
    virtual QString getLangForFilename(const QString &lang) const = 0;
    // The file of the page under that key in that language, rendering 1 being the HTML
    // version and 2 the Flash version; empty when the page does not read.
    virtual QString pageFileName(const QString &pageKey, const QString &language, int rendering) = 0;
    virtual VirtualFileRecord pageFileRecord(const QString &pageKey) const = 0;
    // The pages and templates by file name, and one of them read.
    virtual QStringList pageAndTemplateNames() = 0;
    virtual VisitablePage *visitablePage(const QString &name) = 0;
};
