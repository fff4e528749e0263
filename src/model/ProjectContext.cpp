/*
 * Maps the home page reference and builds the project's folder paths, each by appending a fixed
 * name to the root path or to another of these paths.
 */
#include "model/ProjectContext.h"

#include "records/XmlMappingStream.h"

QString ProjectContext::tagName() const
{
    return QStringLiteral("project_context");
}

void ProjectContext::map(XmlMappingStream &stream)
{
    // Clears the publication in the live object, not in a copy, so it stays empty after the
    // writing.
    if (stream.isWriting())
        home_page.setPublication(QString());
    mapObject(stream, QStringLiteral("home_page"), home_page);
}

void ProjectContext::setHomePage(const QString &pageName)
{
    // Replaces the whole reference, so the modification mark has to be set afterwards.
    home_page = PageReference(pageName);
    touchHomePage();
}

void ProjectContext::touchHomePage()
{
    home_page.setModified(true);
    home_page.commitModification();
}

QString ProjectContext::resourcesPath() const
{
    // No separator is added: "C:/site/" gives "C:/site/resources/", but "C:/site" would give
    // "C:/siteresources/".
    return m_rootPath + QLatin1String("resources/");
}

QString ProjectContext::imagesPath() const
{
    return resourcesPath() + QLatin1String("images/");
}

QString ProjectContext::filesPath() const
{
    return resourcesPath() + QLatin1String("tessaline_files/");
}

QString ProjectContext::pagesPath() const
{
    return m_rootPath + QLatin1String("web_pages/");
}

QString ProjectContext::snapsPath() const
{
    return pagesPath() + QLatin1String("snaps/");
}

QString ProjectContext::previewPath() const
{
    return m_rootPath + QLatin1String("$preview/");
}

QString ProjectContext::distantPath() const
{
    return m_rootPath + QLatin1String("$distant/");
}

QString ProjectContext::synchroPath() const
{
    return m_rootPath + QLatin1String("$synchro/");
}
