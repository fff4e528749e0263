/*
 * Holds the home page reference and the root folder from which the other project paths are
 * computed at each call. Only the home page is mapped to XML.
 */
#pragma once

#include "references/PageReference.h"
#include "records/XmlMapping.h"

#include <QString>

// Where the project folder is and which page is the site's home page.
class ProjectContext : public XmlMapping
{
public:
    ProjectContext() = default;

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;

    QString homePage() const { return home_page.getRef(); }
    void setHomePage(const QString &pageName);
    // Points into this object, so it must not outlive the context.
    PageReference *homePageReference() { return &home_page; }
    void touchHomePage();

    QString rootPath() const { return m_rootPath; }
    void setRootPath(const QString &path) { m_rootPath = path; }
    QString resourcesPath() const;
    QString imagesPath() const;
    QString filesPath() const;
    QString pagesPath() const;
    QString snapsPath() const;
    QString previewPath() const;
    QString distantPath() const;
    QString synchroPath() const;

private:
    PageReference home_page;
    // Expected to end with a slash. It is not part of map, so setRootPath has to supply it.
    QString m_rootPath;
};
