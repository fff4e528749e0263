#include "model/WebProject.h"

#include "app/ApplicationSettings.h"
#include "references/PageReference.h"
#include "references/SiteVisitor.h"
#include "references/SynchroStamp.h"
#include "references/VersionedData.h"
#include "references/VirtualFolderNode.h"
#include "records/XmlMappingStream.h"
#include "util/FileSystemUtil.h"
#include "values/HyperLink.h"
#include "generation/FontUsageList.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "generation/WebCommonMessages.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "resources/ProjectFileRegistry.h"
#include "shop/MarketOptions.h"
#include "shop/MarketPrintForm.h"
#include "theme/WebSiteGlobalSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

QPointer<WebProject> &currentProjectPointer()
{
    static QPointer<WebProject> project;
    return project;
}

const QString kCommonMessagesKey = QStringLiteral("common_message_container");
const QString kPrintFormKey = QStringLiteral("market_print_form_php");

// A custom page name becomes a file of the generated site only when it names
// nothing but a file: no folder, no way out of the site's folder, not hidden.
bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('_') && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

// Reading leaves a member alone when the file lacks its element.
void mapMember(XmlMappingStream &stream, const QString &name, XmlMapping *member)
{
    if (!member || (stream.isReading() && !XmlMapping::hasChild(stream, name)))
        return;
    XmlMapping::mapObject(stream, name, *member);
}

} // namespace

const QString WebProject::imagesTreeName = QStringLiteral("vdir_my_images");
const QString WebProject::pagesTreeName = QStringLiteral("vdir_pages");
const QString WebProject::templatesTreeName = QStringLiteral("vdir_templates");
const QString WebProject::filesTreeName = QStringLiteral("vdir_my_files");

void PageCache::insert(const QString &name, WebPageData *page)
{
    WebPageData *previous = m_pages.value(name);
    if (previous == page)
        return;
    delete previous;
    m_pages.insert(name, page);
}

bool PageCache::remove(const QString &name)
{
    const auto found = m_pages.find(name);
    if (found == m_pages.end())
        return false;
    WebPageData *page = found.value();
    m_pages.erase(found);
    delete page;
    return true;
}

void PageCache::clear()
{
    // A page being deleted may still ask the project for other pages.
    QMap<QString, WebPageData *> pages;
    pages.swap(m_pages);
    qDeleteAll(pages);
}

WebProject::WebProject(QObject *parent)
    : QObject(parent)
    , m_fileRegistry(new ProjectFileRegistry)
    , m_webLibraries(new WebLibraries)
{
    m_webLibraries->setOwner(this);
}

WebProject::~WebProject()
{
    m_pageCache.clear();
    deleteDirectories();
    deleteGeneratedFiles();
    delete m_fileRegistry;
    delete m_webLibraries;
}

QString WebProject::tagName() const
{
    return QStringLiteral("web_project");
}

void WebProject::map(XmlMappingStream &stream)
{
    const bool writing = stream.isWriting();
    if (writing) {
        // A home page that is gone gives way to the first page of the site.
        QString home = m_projectContext.homePage();
        if (!home.isEmpty() && !getPage(home))
            home.clear();
        if (home.isEmpty()) {
            const QStringList pages = getPagesList(PageListPages);
            if (!pages.isEmpty())
                m_projectContext.setHomePage(pages.first());
        }
    }
    mapMember(stream, QStringLiteral("multilanguage"), &m_multilanguage);
    mapMember(stream, QStringLiteral("general_settings"), &m_generalSettings);
    mapMember(stream, QStringLiteral("project_context"), &m_projectContext);
    mapMember(stream, QStringLiteral("resources_files"), m_webLibraries);
    mapMember(stream, QStringLiteral("fonts_glyphs"), m_fontsGlyphs);
    mapMember(stream, QStringLiteral("search_index"), m_searchIndex);
    mapMember(stream, QStringLiteral("sitemap_index"), m_sitemapIndex);
    for (auto it = m_generatedFiles.cbegin(); it != m_generatedFiles.cend(); ++it)
        mapMember(stream, it.key(), it.value());
    mapMember(stream, QStringLiteral("site_global_settings_container"), m_siteGlobalSettings);
    mapMember(stream, QStringLiteral("synchro_screenshot_ascreen"), &m_screenshotStamp);
    if (writing && m_modificationId.isEmpty())
        renewModificationId();
    mapString(stream, QStringLiteral("id_modification"), &m_modificationId);
    mapString(stream, QStringLiteral("version_tessaline_used"), &m_versionUsed);
    mapInt(stream, QStringLiteral("version_web_engine"), &m_webEngineVersion);
}

void WebProject::setGeneralSettings(const ProjectGeneralSettings &settings)
{
    m_generalSettings = settings;
}

void WebProject::renewModificationId()
{
    m_modificationId = makeModificationId(this);
}

void WebProject::createGeneratedFiles()
{
    m_siteGlobalSettings = new WebSiteGlobalSettings;
    m_fontsGlyphs = new FontUsageList;
    m_fontsGlyphs->setElementName(QStringLiteral("vrenk_fonts.swf"));
    m_searchIndex = new SearchIndex;
    m_sitemapIndex = new SitemapIndex;
    m_generatedFiles.insert(kCommonMessagesKey, new WebCommonMessages);
    m_generatedFiles.insert(kPrintFormKey, new MarketPrintForm(QStringLiteral("php")));
    m_screenshotStamp.setElementName(QStringLiteral("ascreen.jpg"));
    renewModificationId();
}

void WebProject::deleteGeneratedFiles()
{
    qDeleteAll(m_generatedFiles);
    m_generatedFiles.clear();
    delete m_siteGlobalSettings;
    m_siteGlobalSettings = nullptr;
    delete m_fontsGlyphs;
    m_fontsGlyphs = nullptr;
    delete m_searchIndex;
    m_searchIndex = nullptr;
    delete m_sitemapIndex;
    m_sitemapIndex = nullptr;
}

VersionedData *WebProject::findGeneratedFile(const QString &key, const QString &className) const
{
    VersionedData *file = m_generatedFiles.value(key);
    if (!file || (!className.isEmpty() && className != file->className()))
        return nullptr;
    return file;
}

bool WebProject::touchGeneratedFile(const QString &key)
{
    VersionedData *file = m_generatedFiles.value(key);
    if (!file)
        return false;
    file->touch();
    return true;
}

void WebProject::emitProjectLoaded()
{
    emit sig_project_loaded();
}

void WebProject::protected_slot_dummy()
{
}

WebProject *WebProject::currentProject()
{
    return currentProjectPointer().data();
}

void WebProject::setCurrentProject(WebProject *project)
{
    QPointer<WebProject> &current = currentProjectPointer();
    if (current.data() != project)
        current = project;
}

VirtualFolderNode *WebProject::virtualDirectory(const QString &name) const
{
    if (name == pagesTreeName)
        return m_pagesDirectory;
    if (name == templatesTreeName)
        return m_templatesDirectory;
    if (name == imagesTreeName)
        return m_imagesDirectory;
    if (name == filesTreeName)
        return m_filesDirectory;
    return nullptr;
}

void WebProject::loadVirtualDirectories(bool emitLoaded)
{
    for (VirtualFolderNode **tree : {&m_imagesDirectory, &m_pagesDirectory, &m_templatesDirectory, &m_filesDirectory}) {
        if (!*tree)
            *tree = new VirtualFolderNode;
    }
    m_imagesDirectory->load(imagesTreeName, m_projectContext.imagesPath(), ApplicationSettings::getImageFileFilter(),
                            QDir::Files);
    m_pagesDirectory->load(pagesTreeName, m_projectContext.pagesPath(), QStringLiteral("*.wpml"), QDir::Files);
    m_templatesDirectory->load(templatesTreeName, m_projectContext.pagesPath(), QStringLiteral("*.wtml"), QDir::Files);
    m_filesDirectory->load(filesTreeName, m_projectContext.filesPath(), QStringLiteral("[^$]*"), QDir::Files);
    m_resourceUsageIndex.rebuild(this, true);
    if (m_fileRegistry)
        m_fileRegistry->load(this);
    if (emitLoaded)
        emit sig_project_loaded();
}

void WebProject::saveVirtualDirectories()
{
    for (VirtualFolderNode *tree : {m_imagesDirectory, m_pagesDirectory, m_templatesDirectory, m_filesDirectory}) {
        if (tree)
            tree->save();
    }
}

void WebProject::removeProjectFolders(const QString &siteFolder)
{
    // "web_pages/" comes before its "snaps/", so it keeps its (then empty) folder.
    for (const char *folder : {"resources/tessaline_files/", "resources/images/", "web_pages/", "web_pages/snaps/",
                               "$distant/", "$preview/"})
        FileSystemUtil::removeDirectory(siteFolder + QLatin1String(folder), false);
}

void WebProject::deleteDirectories()
{
    for (VirtualFolderNode **tree : {&m_imagesDirectory, &m_pagesDirectory, &m_templatesDirectory, &m_filesDirectory}) {
        delete *tree;
        *tree = nullptr;
    }
}

void WebProject::updateReferences()
{
    m_resourceUsageIndex.rebuild(this, true);
}

int WebProject::primaryRendering() const
{
    return m_generalSettings.hasWebRenderingFlash() ? 2 : 1;
}

int WebProject::secondaryRendering() const
{
    return m_generalSettings.hasWebRenderingFlash() && m_generalSettings.hasMobileVersion() ? 1 : 0;
}

bool WebProject::hasHtmlVersion() const
{
    return primaryRendering() == 1 || secondaryRendering() == 1;
}

bool WebProject::hasFlashVersion() const
{
    return primaryRendering() == 2 || secondaryRendering() == 2;
}

WebPageData *WebProject::getPage(const QString &name, bool useCache, const QString &loadPath, QString *error)
{
    // Page names come from project files: none leads out of the pages folder.
    if (name.contains(QLatin1Char('/')) || safeRelativePath(name).isEmpty()) {
        if (error)
            *error = QStringLiteral("invalid page name %1").arg(name);
        return nullptr;
    }
    if (useCache) {
        if (WebPageData *page = m_pageCache.object(name))
            return page;
    }
    auto *page = new WebPageData(this, name);
    if (!page->load(loadPath, error)) {
        delete page;
        return nullptr;
    }
    if (useCache) {
        m_pageCache.insert(page->fileName(), page);
    }
    return page;
}

QStringList WebProject::getPagesList(int flags)
{
    QStringList pages;
    const QDir folder(m_projectContext.pagesPath());
    if (!folder.exists())
        return pages;
    QStringList filters;
    if (flags & PageListPages)
        filters << QStringLiteral("*.wpml");
    if (flags & PageListTemplates)
        filters << QStringLiteral("*.wtml");
    QStringList names = folder.entryList(filters, QDir::Files, QDir::Unsorted);
    // Plain code-unit order: upper case before lower case, whatever the locale.
    std::sort(names.begin(), names.end());
    for (const QString &name : names) {
        if (getPage(name))
            pages.append(name);
    }
    return pages;
}

QString WebProject::getLangForFilename(const QString &lang) const
{
    if (lang.isEmpty())
        return QString();
    const QStringList languages = m_multilanguage.languages();
    if (languages.isEmpty() || languages.first() == lang)
        return QString();
    return lang;
}

QString WebProject::getDefaultLangCode() const
{
    QString code = m_multilanguage.firstLanguage();
    const QString messages = m_generalSettings.defaultMessageLanguage();
    if (m_multilanguage.languages().contains(messages) || code.isEmpty())
        code = messages;
    if (code.isEmpty())
        code = QStringLiteral("en");
    return code;
}

QString WebProject::getPageHtmlFileName(const WebPageData *page, const QString &lang) const
{
    const QString languagePart = getLangForFilename(lang);
    const QString fileName = page->fileName();
    if (fileName == m_projectContext.homePage()
        && (languagePart.isEmpty() || languagePart == QLatin1String("@lng@")))
        return QLatin1String("index") + languagePart + QLatin1String(".html");

    QString custom = page->customPageName();
    if (!isPlainFileName(custom))
        custom.clear();
    QString base;
    if (page->isTemplate()) {
        base = fileName;
    } else {
        base = QFileInfo(custom.isEmpty() ? fileName : custom).fileName();
        const qsizetype dot = base.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            base.truncate(dot);
    }
    if (custom.isEmpty())
        base.prepend(ApplicationSettings::getGeneratedFilePrefix());
    if (!languagePart.isEmpty()) {
        if (lang == QLatin1String("@lng@"))
            base += QLatin1String("@lng@");
        else
            base += QLatin1Char('_') + languagePart;
    }
    return base + QLatin1String(".html");
}

WebPageData *WebProject::currentPage()
{
    if (m_currentPageName.isEmpty())
        return nullptr;
    WebPageData *page = getPage(m_currentPageName);
    if (page)
        emit sig_saving_page(page, true);
    return page;
}

void WebProject::setMultilanguage(const MultilanguageSettings &settings)
{
    m_multilanguage.setMultilanguage(settings.isMultilanguage());
    m_multilanguage.setLanguages(settings.languages());
}

void WebProject::markAllPagesModified(bool includeCurrent)
{
    const QStringList names = getPagesList(PageListPages);
    for (const QString &name : names) {
        if (!includeCurrent && name == m_currentPageName)
            continue;
        WebPageData *page = getPage(name);
        if (!page)
            continue;
        if (page->fileName() == m_projectContext.homePage())
            m_projectContext.touchHomePage();
        page->markModified();
        page->notifySiteSettingsChanged();
        page->save();
    }
}

void WebProject::resaveProtectedPages()
{
    bool homeSaved = false;
    const QStringList names = getPagesList(PageListPages);
    for (const QString &name : names) {
        if (name == m_currentPageName)
            continue;
        WebPageData *page = getPage(name);
        if (!page || !page->isPasswordProtected())
            continue;
        if (page->fileName() == m_projectContext.homePage())
            homeSaved = true;
        page->notifySiteSettingsChanged();
        page->save();
    }
    if (homeSaved)
        m_projectContext.touchHomePage();
}

void WebProject::release()
{
    delete m_fileRegistry;
    m_fileRegistry = nullptr;
    delete m_webLibraries;
    m_webLibraries = nullptr;
    disconnect();
    m_pageCache.clear();
    deleteDirectories();
    if (currentProject() == this)
        setCurrentProject(nullptr);
}

void WebProject::updateSiteData()
{
    // Fonts: the union of the lists that every page keeps.
    if (m_fontsGlyphs) {
        SiteVisitor visitor;
        visitor.initGlyphCollection();
        GlyphCollector *collector = visitor.glyphCollector();
        const QStringList names = getPagesList(PageListPages | PageListTemplates);
        for (const QString &name : names) {
            if (WebPageData *page = getPage(name))
                collector->addFontUsageList(page->fontsGlyphs());
        }
        FontUsageList *merged = collector->toFontUsageList();
        if (merged->differs(*m_fontsGlyphs)) {
            m_fontsGlyphs->setItems(*merged);
            m_fontsGlyphs->touch();
        }
        delete merged;
    }

    // Search words: a checksum over the words of every page and language tells a change.
    if (m_searchIndex) {
        QStringList codes;
        if (m_multilanguage.isMultilanguage())
            codes = m_multilanguage.languages();
        else
            codes.append(QString());
        codes.append(QStringLiteral("all"));
        QMap<QString, QString> texts;
        const QStringList names = getPagesList(PageListPages);
        for (const QString &name : names) {
            WebPageData *page = getPage(name);
            if (!page)
                continue;
            for (const QString &code : std::as_const(codes))
                texts.insert(name + QLatin1Char('_') + code, page->searchIndex().words(code).join(QLatin1Char(' ')));
        }
        QString all;
        for (const QString &text : std::as_const(texts))
            all += text;
        const QByteArray data = all.toUtf8();
        const quint16 crc = qChecksum(data);
        if (crc != m_searchIndex->indexCrc()) {
            m_searchIndex->setIndexCrc(crc);
            m_searchIndex->touch();
        }
        m_searchIndex->updateVersion();
        if (m_generalSettings.searchIndexationSettings().indexOnlyPagesReferencedFromHomepage())
            m_searchIndex->touch();
    }

    if (m_sitemapIndex) {
        SitemapIndex rebuilt;
        rebuilt.assign(*m_sitemapIndex);
        rebuilt.collectPages(this);
        if (m_sitemapIndex->differs(rebuilt)) {
            m_sitemapIndex->assign(rebuilt);
            m_sitemapIndex->touch();
        }
    }

    if (m_siteGlobalSettings)
        m_siteGlobalSettings->updateVersion();
    for (VersionedData *file : std::as_const(m_generatedFiles))
        file->updateVersion();
}

void WebProject::refreshWebSite()
{
    if (m_fontsGlyphs)
        m_fontsGlyphs->clear();
    FileSystemUtil::removeDirectory(m_projectContext.previewPath(), true);
    FileSystemUtil::removeDirectory(m_projectContext.distantPath(), true);
    FileSystemUtil::removeDirectory(m_projectContext.synchroPath(), true);
    renewModificationId();
    const QStringList names = getPagesList(PageListPages | PageListTemplates);
    SiteVisitor visitor(6);
    if (m_webLibraries)
        m_webLibraries->renewModificationIds();
    visitSiteAndPages(&visitor, names);
    updateSiteData();
}

void WebProject::visitSiteAndPages(SiteVisitor *visitor, const QStringList &pageNames)
{
    if (!visitor)
        return;
    visitor->visitModificationStamp(m_screenshotStamp);
    if (m_fontsGlyphs)
        visitor->visitModificationStamp(m_fontsGlyphs->modificationStamp());
    if (m_searchIndex)
        visitor->visitModificationStamp(m_searchIndex->modificationStamp());
    MarketOptions::instance(this)->acceptVisitor(visitor);
    if (m_sitemapIndex && m_generalSettings.isSitemapEnabled())
        visitor->visitModificationStamp(m_sitemapIndex->modificationStamp());
    if (m_siteGlobalSettings)
        visitor->visitModificationStamp(m_siteGlobalSettings->modificationStamp());
    for (VersionedData *file : std::as_const(m_generatedFiles)) {
        if (file->isEnabled())
            visitor->visitModificationStamp(file->modificationStamp());
    }
    for (const QString &name : pageNames) {
        WebPageData *page = getPage(name);
        if (!page)
            continue;
        page->acceptVisitor(visitor);
        if (visitor->isFinished())
            break;
    }
}

void WebProject::visitAllPages(SiteVisitor *visitor)
{
    visitSiteAndPages(visitor, getPagesList(PageListPages | PageListTemplates));
}

bool WebProject::isLinkUsed(HyperLink *link)
{
    return !getLinkingPages(link).isEmpty();
}

bool WebProject::isReferenceUsed(SynchroStamp *reference)
{
    return !getReferencingPages(reference).isEmpty();
}

QStringList WebProject::getLinkingPages(HyperLink *link)
{
    SiteVisitor visitor(5);
    visitor.setTargetLink(link);
    visitAllPages(&visitor);
    return visitor.collectedNames();
}

QStringList WebProject::getReferencingPages(SynchroStamp *reference)
{
    SiteVisitor visitor(5);
    visitor.setTarget(reference);
    visitAllPages(&visitor);
    return visitor.collectedNames();
}

bool WebProject::isPageReferenced(const QString &pageName)
{
    PageReference reference(pageName);
    QStringList names = getReferencingPages(&reference);
    names.removeAll(pageName);
    return !names.isEmpty();
}
