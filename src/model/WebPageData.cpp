#include "model/WebPageData.h"

#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "model/WebProject.h"

WebPageData::WebPageData(WebProject *project, const QString &fileName)
    : m_fileName(fileName)
    , m_project(project)
{
}

WebPageData::~WebPageData()
{
    qDeleteAll(m_components);
}

QString WebPageData::tagName() const
{
    return QStringLiteral("web_page");
}

void WebPageData::map(XmlMappingStream &stream)
{
    LanguageDependantDataContainer::map(stream);
    mapObject(stream, QStringLiteral("synchro_page"), synchro_page);
    mapObject(stream, QStringLiteral("synchro_xml_page"), synchro_xml_page);
    mapObject(stream, QStringLiteral("synchro_dhtml_page"), synchro_dhtml_page);
    mapObject(stream, QStringLiteral("bk_properties"), bk_properties);
    mapObject(stream, QStringLiteral("multilanguage"), m_multilanguage);
    mapObjectList(stream, QStringLiteral("components"), &m_components);
}

const char *WebPageData::languageDataClassName() const
{
    return "LanguageDependantDataPage";
}

bool WebPageData::load(const QString &path, QString *error)
{
    return loadFromFile(path.isEmpty() ? filePath() : path, tagName(), error);
}

bool WebPageData::save(QString *error)
{
    if (WebProject *project = m_project.data())
        project->resourceUsageIndex()->updatePage(this);
    return saveToFile(filePath(), tagName(), error);
}

void WebPageData::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    bool cached = false;
    if (visitor->cachedPageResult(m_fileName, &cached)) {
        visitor->setResult(cached);
        return;
    }
    if (visitor->isFinished())
        return;
    visitor->setResult(false);
    visitor->setOwnerName(m_fileName);
    languageDatas().acceptVisitor(visitor);
    if (hasFlashVersion()) {
        visitor->visitPageReference(synchro_xml_page, m_fileName);
        visitor->visitPageReference(synchro_page, m_fileName);
    }
    if (hasHtmlVersion())
        visitor->visitPageReference(synchro_dhtml_page, m_fileName);
    bk_properties.acceptVisitor(visitor, visitor->ownerName());
    const QList<XmlMapping *> components = m_components;
    for (XmlMapping *component : components) {
        if (auto *visitable = dynamic_cast<SiteVisitable *>(component))
            visitable->acceptVisitor(visitor);
    }
    bool changed = visitor->result();
    visitor->storePageResult(m_fileName, changed);

    // Templates and footers are walked once per visitor, from the cache after that.
    for (WebPageData *other : {getTemplatePage(), getFooterPage()}) {
        if (visitor->isFinished())
            return;
        if (!other)
            continue;
        other->acceptVisitor(visitor);
        if (visitor->isFinished())
            return;
        changed = changed || visitor->result();
    }
    if (changed || visitor->kind() == 6)
        save();
}

WebPageData *WebPageData::getTemplatePage() const
{
    const QString name = bk_properties.templateName();
    WebProject *project = m_project.data();
    if (name.isEmpty() || name == m_fileName || !project)
        return nullptr;
    return project->getPage(name);
}

WebPageData *WebPageData::getFooterPage() const
{
    const QString name = bk_properties.pageFooter();
    WebProject *project = m_project.data();
    if (name.isEmpty() || name == m_fileName || !project)
        return nullptr;
    return project->getPage(name);
}

bool WebPageData::hasHtmlVersion() const
{
    return m_project && m_project->hasHtmlVersion();
}

bool WebPageData::hasFlashVersion() const
{
    return m_project && m_project->hasFlashVersion();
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
