/*
 * Gives tests a throwaway site on disk and the text to put in it. A test wraps component elements
 * with pageText, OlderSite writes them to a page file and loads it, and loadOne also picks out the
 * single component. The XML strings at the end are ready-made members for form and menu records.
 */
#pragma once
// Pages of the older format read in a site folder of their own, and the older form and menu
// records that several tests of older pages read.

#include "support/FileBytes.h"

#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMapping.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A page file holding the components' elements.
inline QString pageText(const QString &components, const QString &version = QStringLiteral("<version val=\"2\"/>"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<web_page>") + version
        + QStringLiteral("<components>") + components + QStringLiteral("</components></web_page>\n");
}

// A file that can't be opened gives the same empty string as an empty file, so callers that care
// must check for content.
inline QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A site folder whose pages are read from the files the tests write.
struct OlderSite
{
    // Declared before the project, so the folder is removed only after the project is destroyed.
    QTemporaryDir folder;
    WebProject project;

    OlderSite()
    {
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        QDir(folder.path()).mkpath(QStringLiteral("web_pages/snaps"));
    }
    QString pagePath(const QString &name) const { return folder.path() + QLatin1String("/web_pages/") + name; }

    // Null means that either the write or the load failed. The page keeps a pointer to this site's
    // project, so the site must outlive it.
    std::unique_ptr<WebPageData> load(const QString &text, const QString &name = QStringLiteral("Old.wpml"))
    {
        if (!writeFileBytes(pagePath(name), text.toUtf8()))
            return nullptr;
        auto page = std::make_unique<WebPageData>(&project, name);
        if (!page->load(QString()))
            return nullptr;
        return page;
    }
};

// The one component of a page read from a single older element.
template<class T>
std::unique_ptr<WebPageData> loadOne(OlderSite &site, const QString &element, T **component)
{
    // The page can come back while the component is null: when it holds no component or several,
    // or one of another class than T. Callers have to check both.
    auto page = site.load(pageText(element));
    *component = nullptr;
    if (page && page->components().size() == 1)
        *component = dynamic_cast<T *>(page->components().first());
    return page;
}

inline QString xmlOf(XmlMapping &record)
{
    return record.toString(QStringLiteral("x"));
}

// The English labels have an empty entry between the two semicolons, and the French record has no
// labels at all.
inline const QString formLanguages = QStringLiteral(
    "<data_depend_lang>"
    "<OBJECT type=\"LanguageDependantDataForm\"><lang val=\"en\"/><labels val=\"Name;;Mail\"/></OBJECT>"
    "<OBJECT type=\"LanguageDependantDataForm\"><lang val=\"fr\"/></OBJECT>"
    "</data_depend_lang>");

// Five entries: a link, a parent of two pages, and an empty one. The %1 takes further menu
// members, so call arg() even with an empty string, or the marker stays in the XML.
inline const QString menuTree = QStringLiteral(
    "<menu_data><childs>"
    "<OBJECT><data><link><type val=\"2\"/><url val=\"http://one.example/\"/></link></data></OBJECT>"
    "<OBJECT><childs>"
    "<OBJECT><data><link><type val=\"1\"/><url val=\"A.wpml\"/></link></data></OBJECT>"
    "<OBJECT><data><link><type val=\"1\"/><url val=\"B.wpml\"/></link></data></OBJECT>"
    "</childs></OBJECT>"
    "<OBJECT/>"
    "</childs>"
    "<root_style><text_style><family val=\"Times New Roman\"/><size val=\"30\"/></text_style></root_style>"
    "%1</menu_data>");

// Each language describes three entries, while menuTree holds five.
inline const QString menuLanguages = QStringLiteral(
    "<data_depend_lang>"
    "<OBJECT type=\"DynMenuLanguageDependantData\"><lang val=\"en\"/><data>"
    "<OBJECT><label val=\"One\"/><root_width val=\"40\"/></OBJECT><OBJECT><label val=\"Two\"/></OBJECT>"
    "<OBJECT><label val=\"Three\"/><hidden val=\"true\"/></OBJECT></data>"
    "<sub_ext_width val=\"120\"/><index_visible_topmenu val=\"2\"/></OBJECT>"
    "<OBJECT type=\"DynMenuLanguageDependantData\"><lang val=\"fr\"/><data>"
    "<OBJECT><label val=\"Un\"/></OBJECT><OBJECT><label val=\"Deux\"/><sub_width val=\"77\"/></OBJECT>"
    "<OBJECT><label val=\"Trois\"/></OBJECT></data>"
    "<sub_ext_width val=\"90\"/><index_visible_topmenu val=\"1\"/></OBJECT>"
    "</data_depend_lang>");
