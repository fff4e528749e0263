#include "model/WebPageData.h"

#include "core/XmlMappingStream.h"
#include "model/WebProject.h"

WebPageData::WebPageData(WebProject *project, const QString &fileName)
    : m_fileName(fileName)
    , m_project(project)
{
}

QString WebPageData::tagName() const
{
    return QStringLiteral("web_page");
}

void WebPageData::map(XmlMappingStream &stream)
{
    LanguageDependantDataContainer::map(stream);
    mapObject(stream, QStringLiteral("bk_properties"), bk_properties);
    mapObject(stream, QStringLiteral("multilanguage"), m_multilanguage);
}

const char *WebPageData::languageDataClassName() const
{
    return "LanguageDependantDataPage";
}

bool WebPageData::load(const QString &path, QString *error)
{
    return loadFromFile(path.isEmpty() ? filePath() : path, tagName(), error);
}

QString WebPageData::filePath() const
{
    return m_project ? m_project->projectContext().pagesPath() + m_fileName : m_fileName;
}

void WebPageData::setMultilanguage(const PageMultilanguageSettings &settings)
{
    m_multilanguage.setSupported(settings.isSupported());
}

bool WebPageData::isTemplateFileName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".wtml"));
}

bool WebPageData::isMultilanguage() const
{
    return m_project && m_project->multilanguage().isMultilanguage() && m_multilanguage.isSupported();
}

QString WebPageData::getPageFileName(const QString &language) const
{
    return m_project ? m_project->getPageHtmlFileName(this, language) : QString();
}

QString WebPageData::getMobileFileName(const QString &language) const
{
    return getPageFileName(language).replace(QLatin1String(".html"), QLatin1String("_m.html"));
}

QString WebPageData::getHtmlVersionFileName(const QString &language) const
{
    if (!m_project)
        return QString();
    if (m_project->primaryRendering() == 1)
        return getPageFileName(language);
    if (m_project->secondaryRendering() == 1)
        return getMobileFileName(language);
    return QString();
}

QString WebPageData::getFlashVersionFileName(const QString &language) const
{
    if (!m_project)
        return QString();
    if (m_project->primaryRendering() == 2)
        return getPageFileName(language);
    if (m_project->secondaryRendering() == 2)
        return getMobileFileName(language);
    return QString();
}
