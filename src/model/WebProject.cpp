#include "model/WebProject.h"

#include "references/PageReference.h"
#include "references/SiteVisitor.h"
#include "references/SynchroStamp.h"
#include "references/VersionedData.h"
#include "references/VirtualDirectory.h"
#include "references/VirtualFileRecord.h"
#include "references/VirtualFolderNode.h"
#include "records/SaveIfChanged.h"
#include "records/XmlMappingStream.h"
#include "util/FileSystemUtil.h"
#include "values/HyperLink.h"
#include "generation/FontUsageList.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "generation/WebCommonMessages.h"
#include "model/ProgramSettings.h"
#include "model/ProjectResources.h"
#include "model/ShopSiteFiles.h"
#include "model/SiteSettingsMaker.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <deque>

#include <memory>

namespace {

QPointer<WebProject> &currentProjectPointer()
{
    static QPointer<WebProject> project;
    return project;
}

WebProject::EditorConnector &editorConnectorPointer()
{
    static WebProject::EditorConnector connector = nullptr;
    return connector;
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

// Page names come from project files: none leads out of the pages folder.
bool isPageFileName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !safeRelativePath(name).isEmpty();
}

const char *const kProjectFileName = "web_project.xml";

// Why an entry that should be a page or project file cannot be one; empty for a regular file.
QString entryProblem(const QString &path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (info.isSymLink() && !info.exists())
        return WebProject::tr("%1 is a link to %2, which does not exist")
            .arg(shown, QDir::toNativeSeparators(info.symLinkTarget()));
    if (!info.exists())
        return WebProject::tr("%1 does not exist").arg(shown);
    if (info.isDir())
        return WebProject::tr("%1 is a folder, not a file").arg(shown);
    if (!info.isFile())
        return WebProject::tr("%1 is not a regular file").arg(shown);
    return QString();
}

// A folder that holds pages or publication records is a site, with or without its project file.
bool holdsSite(const ProjectContext &context)
{
    const QDir pages(context.pagesPath());
    const QStringList filters{QStringLiteral("*.wpml"), QStringLiteral("*.wtml")};
    const QDir::Filters kinds = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    return !pages.entryList(filters, kinds).isEmpty() || !QDir(context.synchroPath()).entryList(kinds).isEmpty();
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
    , m_fileRegistry(ProjectResources::current().createFileRegistry())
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
        // A home page that is gone gives way to the first page of the site; one whose file is
        // there but does not read stays the home page, to be mended.
        QString home = m_projectContext.homePage();
        const bool unreadable = isPageFileName(home)
                                && (m_unreadablePages.contains(home) || QFileInfo(m_projectContext.pagesPath() + home).isFile());
        if (!home.isEmpty() && !getPage(home) && !unreadable)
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
    if (!writing && !m_modificationId.isEmpty() && !isPlainModificationId(m_modificationId))
        renewModificationId();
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
    m_siteGlobalSettings = SiteSettingsMaker::current().createSiteGlobalSettings();
    m_fontsGlyphs = new FontUsageList;
    m_fontsGlyphs->setElementName(QStringLiteral("vrenk_fonts.swf"));
    m_searchIndex = new SearchIndex;
    m_sitemapIndex = new SitemapIndex;
    m_generatedFiles.insert(kCommonMessagesKey, new WebCommonMessages);
    if (VersionedData *printForm = ShopSiteFiles::current().createPrintForm())
        m_generatedFiles.insert(kPrintFormKey, printForm);
    m_screenshotStamp.setElementName(QStringLiteral("ascreen.jpg"));
    renewModificationId();
}

void WebProject::startNewProject()
{
    // Already current: neither the first run nor the first save has anything to bring up to date,
    // so no file is rewritten and no page saved again for it.
    m_webEngineVersion = 1;
    m_versionUsed = ProgramSettings::current().versionNumber();
    QList<VersionedData *> files = m_generatedFiles.values();
    files << m_siteGlobalSettings << m_fontsGlyphs << m_searchIndex << m_sitemapIndex;
    for (VersionedData *file : std::as_const(files)) {
        if (!file)
            continue;
        file->updateVersion();
        file->touch();
    }
    m_screenshotStamp.touch();
}

ProjectFileRegistry *WebProject::fileRegistry() const
{
    return ProjectResources::current().fileRegistry(m_fileRegistry);
}

WebSiteGlobalSettings *WebProject::siteGlobalSettings() const
{
    return SiteSettingsMaker::current().siteGlobalSettings(m_siteGlobalSettings);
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

void WebProject::connectEditor(WebProject *project, QObject *mainWindow, QObject *view)
{
    if (project && view && editorConnectorPointer())
        editorConnectorPointer()(project, mainWindow, view);
}

void WebProject::setEditorConnector(EditorConnector connector)
{
    editorConnectorPointer() = connector;
}

WebProject *WebProject::currentProject()
{
    return currentProjectPointer().data();
}

void WebProject::setCurrentProject(WebProject *project)
{
    PublishedSite::setCurrentLookup([]() -> PublishedSite * { return currentProject(); });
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

QStringList WebProject::knownPages() const
{
    QStringList names;
    if (m_directoriesLoaded) {
        for (const VirtualFolderNode *tree : {m_pagesDirectory, m_templatesDirectory}) {
            if (tree)
                names += tree->fileKeys();
        }
    } else {
        // Before the site's trees are loaded, what they last held on disk.
        for (const QString &tree : {pagesTreeName, templatesTreeName}) {
            VirtualDirectory stored;
            stored.load(m_projectContext.pagesPath() + QLatin1String("$virtual_dir_") + tree + QLatin1String(".xml"));
            for (const VirtualFileRecord &record : stored.files())
                names.append(record.name());
        }
    }
    const QString home = m_projectContext.homePage();
    if (!home.isEmpty() && !names.contains(home))
        names.append(home);
    for (const QString &erased : m_erasedPages)
        names.removeAll(erased);
    return names;
}

void WebProject::loadVirtualDirectories(bool emitLoaded)
{
    for (VirtualFolderNode **tree : {&m_imagesDirectory, &m_pagesDirectory, &m_templatesDirectory, &m_filesDirectory}) {
        if (!*tree)
            *tree = new VirtualFolderNode;
    }
    m_imagesDirectory->load(imagesTreeName, m_projectContext.imagesPath(), ProgramSettings::current().imageFileFilter(),
                            QDir::Files);
    // Unreadable pages stay in the page lists, to be seen, mended or removed.
    const QStringList unreadable = m_unreadablePages.keys();
    m_pagesDirectory->load(pagesTreeName, m_projectContext.pagesPath(), QStringLiteral("*.wpml"), QDir::Files,
                           unreadable.filter(QRegularExpression(QStringLiteral("\\.wpml$"))));
    m_templatesDirectory->load(templatesTreeName, m_projectContext.pagesPath(), QStringLiteral("*.wtml"), QDir::Files,
                               unreadable.filter(QRegularExpression(QStringLiteral("\\.wtml$"))));
    m_directoriesLoaded = true;
    m_filesDirectory->load(filesTreeName, m_projectContext.filesPath(), QStringLiteral("[^$]*"), QDir::Files);
    rebuildResourceUsage();
    if (m_fileRegistry)
        m_fileRegistry->load(this);
    if (emitLoaded)
        emit sig_project_loaded();
}

bool WebProject::saveVirtualDirectories(QString *error)
{
    bool saved = true;
    for (VirtualFolderNode *tree : {m_imagesDirectory, m_pagesDirectory, m_templatesDirectory, m_filesDirectory}) {
        QString why;
        // A tree without a list has nothing to write.
        if (tree && !tree->save(&why) && !why.isEmpty()) {
            if (saved && error)
                *error = why;
            saved = false;
        }
    }
    return saved;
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
    rebuildResourceUsage();
}

void WebProject::rebuildResourceUsage()
{
    m_resourceUsageIndex.rebuild(this, true);
    // Converted records come without the names of their published files, which a page gets when
    // it is saved; a page that keeps its file for what it could not read is not saved, so they
    // are named here, once the index knows every name already taken.
    for (const QString &name : m_pageCache.keys()) {
        WebPageData *page = m_pageCache.object(name);
        if (page && page->convertedLegacyComponents())
            m_resourceUsageIndex.updatePage(page);
    }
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
    return fetchPage(name, useCache, loadPath, error, nullptr);
}

WebPageData *WebProject::fetchPage(const QString &name, bool useCache, const QString &loadPath, QString *error,
                                   const XmlMapping::ParsedFile *parsed)
{
    if (!isPageFileName(name)) {
        if (error)
            *error = QStringLiteral("invalid page name %1").arg(name);
        return nullptr;
    }
    if (useCache) {
        if (WebPageData *page = m_pageCache.object(name))
            return page;
    }
    auto *page = new WebPageData(this, name);
    if (!(parsed ? page->load(*parsed, error) : page->load(loadPath, error))) {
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
    // What this listing finds unreadable replaces what earlier ones found of its kinds.
    for (auto it = m_unreadablePages.begin(); it != m_unreadablePages.end();) {
        const bool listedKind = ((flags & PageListPages) && it.key().endsWith(QLatin1String(".wpml")))
                                || ((flags & PageListTemplates) && it.key().endsWith(QLatin1String(".wtml")));
        it = listedKind ? m_unreadablePages.erase(it) : std::next(it);
    }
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
    // A page's entry that is no file (a folder, a link to nothing), and a page the site knows
    // whose file is gone, are unreadable pages: named and kept, never taken for pages deleted.
    QStringList others = folder.entryList(filters, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // A new site, without its project file yet, knows no page.
    const QStringList known = QFileInfo::exists(m_projectContext.rootPath() + m_projectFileName) ? knownPages()
                                                                                                : QStringList();
    for (const QString &name : known) {
        if (QDir::match(filters, name) && !others.contains(name))
            others.append(name);
    }
    for (const QString &name : std::as_const(others)) {
        const QString problem = entryProblem(m_projectContext.pagesPath() + name);
        if (!problem.isEmpty() && isPageFileName(name) && !m_pageCache.contains(name))
            m_unreadablePages.insert(name, problem);
    }

    QStringList unloaded;
    for (const QString &name : std::as_const(names)) {
        if (!m_pageCache.contains(name))
            unloaded.append(name);
    }
    const auto take = [&](const QString &name, WebPageData *page, const QString &error) {
        if (page)
            pages.append(name);
        else
            m_unreadablePages.insert(name, error);
    };

    if (unloaded.size() < 2) {
        for (const QString &name : std::as_const(names)) {
            QString error;
            take(name, getPage(name, true, QString(), &error), error);
        }
        return pages;
    }

    // Reading the files is most of a first listing: worker threads parse and read a few
    // pages ahead, each from its own file alone, while the pages are taken into the cache
    // here, one by one in list order, each then reaching its template or footer as the
    // cache and those pages expect.
    struct Read
    {
        std::unique_ptr<WebPageData> page;
        // A file left to this thread: its page is read here from the parsed file.
        std::unique_ptr<XmlMapping::ParsedFile> parsed;
        QString error;
    };
    using ReadPage = std::shared_ptr<Read>;
    QThreadPool pool;
    pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    const qsizetype ahead = qMax(4, 2 * pool.maxThreadCount());
    const QString pagesPath = m_projectContext.pagesPath();
    std::deque<QFuture<ReadPage>> reading;
    qsizetype submitted = 0;
    const auto fill = [&] {
        while (submitted < unloaded.size() && qsizetype(reading.size()) < ahead) {
            const QString name = unloaded.at(submitted++);
            reading.push_back(QtConcurrent::run(&pool, [this, name, path = pagesPath + name] {
                auto read = std::make_shared<Read>();
                XmlMapping::ParsedFile parsed = XmlMapping::parseFile(path);
                if (isPageFileName(name) && WebPageData::loadsDetached(parsed)) {
                    read->page = std::make_unique<WebPageData>(this, name);
                    if (!read->page->loadDetached(parsed, &read->error))
                        read->page.reset();
                } else {
                    read->parsed = std::make_unique<XmlMapping::ParsedFile>(std::move(parsed));
                }
                return read;
            }));
        }
    };
    qsizetype next = 0;
    for (const QString &name : std::as_const(names)) {
        WebPageData *page = nullptr;
        QString error;
        if (next < unloaded.size() && unloaded.at(next) == name) {
            ++next;
            fill();
            ReadPage read = reading.front().result();
            reading.pop_front();
            fill();
            error = read->error;
            if (read->parsed) {
                page = fetchPage(name, true, QString(), &error, read->parsed.get());
                // A document is freed as slowly as it is built: that is left to the workers.
                pool.start([read = std::move(read)]() mutable { read.reset(); });
            } else if (WebPageData *cached = m_pageCache.object(name)) {
                // Already reached as another page's template or footer.
                page = cached;
            } else if (read->page) {
                page = read->page.release();
                m_pageCache.insert(name, page);
                page->attachLoaded();
            }
        } else {
            page = getPage(name, true, QString(), &error);
        }
        take(name, page, error);
    }
    return pages;
}

bool WebProject::isMultilanguageSite() const
{
    return m_multilanguage.isMultilanguage();
}

QString WebProject::pageFileName(const QString &pageKey, const QString &language, int rendering)
{
    WebPageData *page = getPage(pageKey, true, QString(), nullptr);
    if (!page)
        return QString();
    if (rendering == 1)
        return page->getHtmlVersionFileName(language);
    if (rendering == 2)
        return page->getFlashVersionFileName(language);
    return QString();
}

VirtualFileRecord WebProject::pageFileRecord(const QString &pageKey) const
{
    return m_pagesDirectory ? m_pagesDirectory->getFileRecord(pageKey) : VirtualFileRecord();
}

QStringList WebProject::pageAndTemplateNames()
{
    return getPagesList(PageListPages | PageListTemplates);
}

VisitablePage *WebProject::visitablePage(const QString &name)
{
    return getPage(name);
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
    if (fileName == m_projectContext.homePage()) {
        // Every language's home page follows the one form that the site's scripts resolve
        // "index@lng@.html" to.
        if (languagePart.isEmpty() || lang == QLatin1String("@lng@"))
            return QLatin1String("index") + languagePart + QLatin1String(".html");
        return QLatin1String("index_") + languagePart + QLatin1String(".html");
    }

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
        base.prepend(ProgramSettings::current().generatedFilePrefix());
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
        savePageOfSitePass(page);
    }
}

bool WebProject::savePageOfSitePass(WebPageData *page)
{
    // Its file keeps the components that could not be read until the user saves that page; the
    // page stays marked in memory, so the next generation still rebuilds it.
    if (!page)
        return false;
    if (!page->unreadComponentTypes().isEmpty()) {
        page->updateIndexes();
        return false;
    }
    QString error;
    if (!page->save(&error)) {
        // Its changes stay in memory, for the next save of the site to write.
        m_unsavedPages.insert(page->fileName(), error);
        return false;
    }
    m_unsavedPages.remove(page->fileName());
    return true;
}

bool WebProject::saveUnsavedPages()
{
    const QStringList names = m_unsavedPages.keys();
    for (const QString &name : names) {
        WebPageData *page = m_pageCache.object(name);
        if (!page)
            m_unsavedPages.remove(name);
        else
            savePageOfSitePass(page);
    }
    return m_unsavedPages.isEmpty();
}

void WebProject::upgradePagesToCurrentEngine()
{
    const QStringList names = getPagesList(PageListPages | PageListTemplates);
    for (const QString &name : names) {
        WebPageData *page = getPage(name);
        // A page with components that could not be read keeps its file, and them, until the
        // user saves it.
        if (!page || !page->unreadComponentTypes().isEmpty())
            continue;
        if (page->isTemplate()) {
            // Saved once in the current form: else its older records convert again, with new
            // identifiers, at every opening.
            if (page->convertedLegacyComponents())
                savePageOfSitePass(page);
            continue;
        }
        if (page->fileName() == m_projectContext.homePage())
            m_projectContext.touchHomePage();
        page->markModified();
        page->notifySiteSettingsChanged();
        savePageOfSitePass(page);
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
        savePageOfSitePass(page);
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
        GlyphCollector collector;
        const QStringList names = getPagesList(PageListPages | PageListTemplates);
        for (const QString &name : names) {
            if (WebPageData *page = getPage(name))
                collector.addFontUsageList(page->fontsGlyphs());
        }
        FontUsageList *merged = collector.toFontUsageList();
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
    // The publication records stay: they are all that is known of what each target holds. The new
    // project id makes the next publication send everything again, and it still removes the
    // published files the site no longer has.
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
    ShopSiteFiles::current().visitSettings(this, visitor);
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

bool WebProject::open(const QString &path, bool acceptMissingFile, QString *error)
{
    bool proceed = true;
    closeProject(2, &proceed);
    if (!proceed)
        return false;

    const QFileInfo info(path);
    QString folder;
    // A folder standing where the project file should be is a damaged site, not the site's folder.
    if (info.isDir() && info.fileName() != QLatin1String(kProjectFileName)) {
        folder = path;
        m_projectFileName = QLatin1String(kProjectFileName);
    } else {
        folder = info.path();
        m_projectFileName = info.fileName();
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    // A reused object keeps nothing of the site opened before: what the project
    // file does not hold stays as on a new project.
    m_projectContext = ProjectContext();
    m_projectContext.setRootPath(folder);
    m_directoriesLoaded = false;
    m_erasedPages.clear();
    m_unreadablePages.clear();
    m_unsavedPages.clear();
    clearSiteModified();
    m_versionUsed.clear();
    m_webEngineVersion = 0;
    m_screenshotStamp = ModificationStamp(QStringLiteral("ascreen.jpg"));
    m_modificationId.clear();
    if (m_webLibraries) {
        delete m_webLibraries;
        m_webLibraries = new WebLibraries;
        m_webLibraries->setOwner(this);
    }

    QString name;
    const qsizetype slash = folder.size() >= 2 ? folder.lastIndexOf(QLatin1Char('/'), folder.size() - 2) : -1;
    if (slash >= 0)
        name = folder.mid(slash + 1).remove(QLatin1Char('/'));

    m_multilanguage = MultilanguageSettings();
    m_generalSettings = ProjectGeneralSettings();
    deleteGeneratedFiles();
    createGeneratedFiles();

    const QString file = folder + m_projectFileName;
    QString message = entryProblem(file);
    const bool missing = !QFileInfo::exists(file) && !QFileInfo(file).isSymLink();
    const bool read = message.isEmpty() && loadFromFile(file, tagName(), &message);
    // Only a missing file in a folder without pages or publication records makes a new site:
    // one that is there but does not read, or whose site is there without it, would open with
    // default settings and be saved over, and publish the site as new.
    if (read || (acceptMissingFile && missing && !holdsSite(m_projectContext))) {
        if (!read)
            startNewProject();
        m_projectName = name;
        return true;
    }
    if (error)
        *error = message.isEmpty() ? QStringLiteral("error reading xml file:\"") + file + QStringLiteral("\"") : message;
    return false;
}

bool WebProject::closeProject(int mode, bool *proceed)
{
    if (!isOpen())
        return false;
    bool ok = true;
    // The page's question tells a closing site (quit, another site) from a page change.
    setProperty("closingSite", true);
    closeCurrentPage(mode, ok);
    setProperty("closingSite", false);
    if (proceed)
        *proceed = ok;
    if (!ok)
        return false;
    m_pageHistory.clear();
    m_resourceUsageIndex.rebuild(this, false);
    if (mode != 0) {
        QString error;
        if (!saveProject(&error))
            emit sig_error_occured(error);
    }
    emit sig_project_closed();
    saveVirtualDirectories();
    m_projectName.clear();
    m_pageCache.clear();
    m_directoriesLoaded = false;
    m_erasedPages.clear();
    m_unreadablePages.clear();
    m_unsavedPages.clear();
    clearSiteModified();
    return true;
}

bool WebProject::closeProject(int mode)
{
    bool proceed = true;
    return closeProject(mode, &proceed);
}

void WebProject::updateScreenshot()
{
    if (!m_generalSettings.isScreenshotEnabled() || !m_generalSettings.isScreenshotAuto())
        return;
    const QString home = m_projectContext.homePage();
    WebPageData *page = home.isEmpty() ? nullptr : getPage(home);
    if (!page)
        return;
    const QString snapshot = page->getSnapshotPath();
    if (snapshot.isEmpty())
        return;
    const QString root = m_projectContext.rootPath();
    FileSystemUtil::mkpath(root + QLatin1String("screenshot/"));
    QImage image(snapshot);
    if (image.isNull())
        return;
    const QImage scaled = image.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return;
    // Made again at every save: the same picture leaves its file alone.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (buffer.open(QIODevice::WriteOnly) && scaled.save(&buffer, "JPEG", 100))
        FileSystemUtil::writeFileIfChanged(root + QLatin1String("screenshot/ascreen.jpg"), bytes);
}

bool WebProject::saveProjectOrTell()
{
    QString error;
    if (saveProject(&error))
        return true;
    emit sig_site_not_saved(error);
    return false;
}

void WebProject::markSiteModified()
{
    if (m_siteModified)
        return;
    m_siteModified = true;
    emit sig_site_modified(true);
}

void WebProject::clearSiteModified()
{
    // Only a change clears it: the loading thread saves a site that holds none.
    if (!m_siteModified)
        return;
    m_siteModified = false;
    emit sig_site_modified(false);
}

bool WebProject::saveProject(QString *error)
{
    updateScreenshot();
    updateToCurrentVersion();
    emit sig_project_saved();
    if (m_projectFileName.isEmpty() || m_projectContext.rootPath().isEmpty()) {
        if (error)
            *error = QStringLiteral("no project file");
        return false;
    }
    const QString file = m_projectContext.rootPath() + m_projectFileName;
    QString failure;
    const bool written = saveToFileIfChanged(*this, file, tagName(), &failure);
    if (written && m_webLibraries)
        m_webLibraries->markSaved();
    // The site is saved only when every file of it is: the first that could not be written says why.
    bool saved = written;
    const auto failed = [&](const QString &why) {
        if (saved)
            failure = why;
        saved = false;
    };
    QString why;
    if (!saveVirtualDirectories(&why))
        failed(why);
    why.clear();
    // A registry without a file has nothing to write.
    if (m_fileRegistry && !m_fileRegistry->save(&why) && !why.isEmpty())
        failed(why);
    if (!saveUnsavedPages())
        failed(m_unsavedPages.first());
    if (!saved && error)
        *error = failure;
    if (saved)
        clearSiteModified();
    return saved;
}

bool WebProject::updateToCurrentVersion()
{
    bool changed = false;
    const QString running = ProgramSettings::current().versionNumber();
    // A site that stores no version predates the program keeping it and is regenerated once; an
    // unknown running version never does that, or every open would rewrite and resend the site.
    if (m_versionUsed.isEmpty() && !running.isEmpty()) {
        refreshWebSite();
        changed = true;
    }
    if (m_webEngineVersion < 1) {
        m_webEngineVersion = 1;
        currentPage();
        upgradePagesToCurrentEngine();
        touchGeneratedFile(kCommonMessagesKey);
        changed = true;
    }
    if (m_webLibraries) {
        QStringList updated;
        // Entries stamped or brought in line when the file was read are kept from now on.
        if (m_webLibraries->changedOnReading())
            changed = true;
        if (m_webLibraries->collectUpdatedLibraries(updated))
            changed = true;
    }
    for (VersionedData *file : std::as_const(m_generatedFiles)) {
        if (file->updateVersion())
            changed = true;
    }
    if (m_siteGlobalSettings && m_siteGlobalSettings->updateVersion())
        changed = true;
    if (!running.isEmpty() && m_versionUsed != running) {
        m_versionUsed = running;
        touchGeneratedFile(kCommonMessagesKey);
        changed = true;
    }
    return changed;
}

bool WebProject::openPage(const QString &name, bool addToHistory)
{
    if (name.isEmpty() || name == m_currentPageName)
        return false;
    bool ok = true;
    closeCurrentPage(2, ok);
    if (!ok)
        return false;
    QString error;
    WebPageData *page = getPage(name, true, QString(), &error);
    m_currentPageName = name;
    if (page) {
        if (addToHistory)
            m_pageHistory.add(name);
        emit sig_reading_page(page);
        emit sig_page_loaded(name);
        return true;
    }
    emit sig_error_reading_page(name);
    emit sig_error_occured(pageOpeningFailure(name, error));
    return false;
}

QString WebProject::pageListName(const QString &fileName) const
{
    for (VirtualFolderNode *folder : {pagesDirectory(), templatesDirectory()}) {
        const VirtualFileRecord record = folder ? folder->getFileRecord(fileName) : VirtualFileRecord();
        QString name = record.vName();
        // A page the lists have not named yet shows by its file name, without its extension.
        const QString extension = QLatin1Char('.') + QFileInfo(fileName).suffix();
        if (name.endsWith(extension) && name.size() > extension.size())
            name.chop(extension.size());
        if (!name.isEmpty())
            return record.vPath() + name;
    }
    return fileName;
}

QString WebProject::itemTitle(const QString &pageTitle, const QString &item)
{
    if (pageTitle.trimmed().isEmpty())
        return item;
    if (item.trimmed().isEmpty())
        return pageTitle;
    return pageTitle + QLatin1String(" - ") + item;
}

namespace {

// What the reader says of a file that does not parse: its message, line and column.
QRegularExpressionMatch parsingError(const QString &error)
{
    static const QRegularExpression parsing(
        QStringLiteral("^error parsing(?::\"[^\"]*\")?#(.*)#line (\\d+)#column (\\d+)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return parsing.match(error);
}

} // namespace

QString WebProject::pageReadingProblem(const QString &fileName, const QString &error) const
{
    const QFileInfo info(m_projectContext.pagesPath() + fileName);
    if (info.isSymLink() && !info.exists())
        return tr("its file is a link to a file that does not exist");
    if (!info.exists())
        return tr("its file does not exist");
    if (info.isDir())
        return tr("a folder stands where its file should be");
    if (!info.isFile())
        return tr("its file is not a regular file");
    const QRegularExpressionMatch damaged = parsingError(error.isEmpty() ? m_unreadablePages.value(fileName) : error);
    if (damaged.hasMatch())
        return tr("its file is damaged (line %1, column %2)").arg(damaged.captured(2), damaged.captured(3));
    if (!info.isReadable())
        return tr("you are not allowed to read its file");
    return tr("its file is damaged");
}

QString WebProject::pageReadingDetail(const QString &fileName, const QString &error) const
{
    const QString path = m_projectContext.pagesPath() + fileName;
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return tr("%1, a link to %2").arg(shown, QDir::toNativeSeparators(info.symLinkTarget()));
    const QRegularExpressionMatch damaged = parsingError(error.isEmpty() ? m_unreadablePages.value(fileName) : error);
    if (info.isFile() && damaged.hasMatch() && !damaged.captured(1).trimmed().isEmpty())
        return tr("%1 (%2)").arg(shown, damaged.captured(1).trimmed());
    return shown;
}

QString WebProject::pageOpeningFailure(const QString &fileName, const QString &error)
{
    // The user knows the page by the name the page list shows, not by its file.
    return tr("The page %1 could not be opened: %2.").arg(pageListName(fileName), pageReadingProblem(fileName, error));
}

void WebProject::closeCurrentPage(int mode, bool &ok)
{
    ok = true;
    if (m_currentPageName.isEmpty())
        return;
    bool goOn = true;
    bool save = mode == 1;
    if (mode == 2) {
        emit sig_ConfirmationClosingCurrentPage(goOn, save);
        if (!goOn) {
            ok = false;
            emit sig_page_loaded(m_currentPageName);
            return;
        }
    }
    // A page that does not read holds nothing of the editor's to save: it closes as it is.
    if (save && !getPage(m_currentPageName))
        save = false;
    if (save) {
        QString name;
        // Asked by the user, a save that failed keeps the page open: closing it would lose the
        // changes that were just told to be unsaved.
        if (!savePage(name) && mode == 2) {
            ok = false;
            emit sig_page_loaded(m_currentPageName);
            return;
        }
    }
    m_currentPageName.clear();
}

bool WebProject::savePage(QString &name)
{
    if (name.isEmpty())
        name = m_currentPageName;
    WebPageData *page = name.isEmpty() ? nullptr : getPage(name);
    if (!page)
        return false;
    emit sig_saving_page(page, true);
    QString error;
    if (!page->save(&error)) {
        // Marked unsaved first: the message waits for the user, the window must not look saved meanwhile.
        // The site's save that follows tries it again, so that the site is not taken as saved.
        m_unsavedPages.insert(page->fileName(), error);
        emit sig_page_not_saved(name);
        const VirtualFileRecord record = page->getVirtualFileRecord();
        emit sig_error_occured(tr("The page %1 could not be saved.<br>%2").arg(record.vPath() + record.vName(), error));
        return false;
    }
    // What could not be read is gone from the file now, by the user's choice.
    page->forgetUnreadComponents();
    m_unsavedPages.remove(name);
    emit sig_page_saved(name);
    if (page->isTemplate()) {
        PageReference reference(name);
        QStringList users = getReferencingPages(&reference);
        users.removeAll(name);
        const QStringList direct = users;
        for (const QString &user : direct) {
            WebPageData *userPage = getPage(user);
            if (!userPage || !userPage->isTemplate())
                continue;
            PageReference nested(user);
            const QStringList further = getReferencingPages(&nested);
            for (const QString &other : further) {
                if (other != name && !users.contains(other))
                    users.append(other);
            }
        }
        for (const QString &user : std::as_const(users)) {
            if (WebPageData *userPage = getPage(user)) {
                userPage->markModified();
                savePageOfSitePass(userPage);
            }
        }
    }
    updateSiteData();
    return true;
}

QString WebProject::createCachedPage(const QString &extension)
{
    const QString name = FileSystemUtil::uniqueFileName(m_projectContext.pagesPath(), QString(), extension);
    m_pageCache.insert(name, new WebPageData(this, name));
    return name;
}

QString WebProject::acceptOrAbandonNewPage(const QString &name, bool accepted, const QString &previousPage)
{
    if (!accepted) {
        m_pageCache.remove(name);
        m_currentPageName = previousPage;
        return QString();
    }
    if (WebPageData *page = m_pageCache.object(name))
        page->save();
    saveProjectOrTell();
    updateSiteData();
    emit sig_new_page(name);
    // The page lists file the page on the signal, after the save, under a name the user is then
    // asked for: that waits for Save.
    markSiteModified();
    return name;
}

QString WebProject::newPage(bool isTemplate, bool fresh)
{
    const QString extension = isTemplate ? QStringLiteral("wtml") : QStringLiteral("wpml");
    const QString previous = m_currentPageName;
    bool ok = true;
    closeCurrentPage(2, ok);
    if (!ok)
        return QString();
    const QString name = createCachedPage(extension);
    bool accept = true;
    emit sig_create_new_page(m_pageCache.object(name), fresh, accept);
    return acceptOrAbandonNewPage(name, accept, previous);
}

QString WebProject::duplicatePage(const QString &name)
{
    WebPageData *source = name.isEmpty() ? nullptr : getPage(name);
    if (!source)
        return QString();
    const QString extension = source->isTemplate() ? QStringLiteral("wtml") : QStringLiteral("wpml");
    const QString previous = m_currentPageName;
    bool ok = true;
    closeCurrentPage(2, ok);
    if (!ok)
        return QString();
    // Closing may have saved and so touched the source: take it again from the cache.
    source = getPage(name);
    const QString copyName = createCachedPage(extension);
    WebPageData *copy = m_pageCache.object(copyName);
    bool accept = true;
    emit sig_create_new_page(copy, false, accept);
    if (source && copy) {
        copy->fromString(source->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
        copy->background().custom_page_name.clear();
    }
    return acceptOrAbandonNewPage(copyName, accept, previous);
}

QString WebProject::deletePage(const QString &name, bool noConfirm)
{
    if (name.isEmpty())
        return QString();
    if (name == m_currentPageName)
        currentPage();
    WebPageData *page = getPage(name);
    // A page whose file does not read can still be removed by the user, under the same rules.
    const bool unreadable = !page && m_unreadablePages.contains(name);
    if (!page && !unreadable)
        return QString();
    const QString warning = tr("page_referenced_in_site");
    if (!(page ? page->isTemplate() : WebPageData::isTemplateFileName(name))) {
        if (name == m_projectContext.homePage())
            return name;
        // The pages listed are those that read: the unreadable one is not among them.
        if (getPagesList(PageListPages).size() <= (unreadable ? 0 : 1))
            return name;
    }
    if (isPageReferenced(name)) {
        emit sig_sendWarning(QString(), warning);
        return name;
    }
    if (!unreadable)
        return erasePage(page, noConfirm);
    // A blank page stands in for it while it is erased, which takes its files away. It leaves the
    // unreadable pages first: the page trees, loaded again on the way, would take it back.
    const QString problem = m_unreadablePages.take(name);
    m_pageCache.insert(name, new WebPageData(this, name));
    const QString next = erasePage(m_pageCache.object(name), noConfirm);
    if (next == name) {
        m_pageCache.remove(name);
        m_unreadablePages.insert(name, problem);
    }
    return next;
}

QString WebProject::erasePage(WebPageData *page, bool noConfirm)
{
    if (!page)
        return QString();
    const QString name = page->fileName();
    if (!noConfirm) {
        bool accept = true;
        emit sig_ConfirmationDeletePage(name, accept);
        if (!accept)
            return name;
    }
    QString next = m_pageHistory.delete_page(name);
    if (next.isEmpty()) {
        const QStringList pages = getPagesList(PageListPages);
        for (const QString &candidate : pages) {
            if (candidate != name) {
                next = candidate;
                break;
            }
        }
    }
    emit sig_delete_page(name, next);
    m_erasedPages.insert(name);
    // The page trees know the pages of the site: an erased page leaves them, with or without a view,
    // and the site's files at once, in one save, before its own file goes.
    for (VirtualFolderNode *tree : {m_pagesDirectory, m_templatesDirectory}) {
        if (tree && tree->findByKey(name))
            tree->removeByKey(name);
    }
    m_unsavedPages.remove(name);
    saveProjectOrTell();
    m_resourceUsageIndex.removePage(name);
    // The signal's receivers may have dropped the page: take it again by name.
    if (WebPageData *erased = m_pageCache.object(name))
        erased->removeFiles();
    m_pageCache.remove(name);
    updateSiteData();
    if (next == m_currentPageName || name == m_currentPageName)
        m_currentPageName.clear();
    return next;
}

bool WebProject::importComponentImages(SiteVisitable *data, const QString &sourceResourcesPath)
{
    if (!data)
        return true;
    const QString sourceFolder = sourceResourcesPath + QLatin1String("images/");
    const QString destinationFolder = m_projectContext.imagesPath();
    FileSystemUtil::mkpath(destinationFolder);

    SiteVisitor reset(6);
    data->acceptVisitor(&reset);
    SiteVisitor collector(1);
    data->acceptVisitor(&collector);

    auto sourceTree = std::make_unique<VirtualFolderNode>();
    sourceTree->load(imagesTreeName, sourceFolder, ProgramSettings::current().imageFileFilter(), QDir::Files);
    const QString realSourceFolder = QFileInfo(sourceFolder).canonicalFilePath();

    const ProjectResources &resources = ProjectResources::current();
    bool result = true;
    QMap<QString, QString> renames;
    QSet<QString> handled;
    for (const ImageReference &reference : std::as_const(collector.resourceList())) {
        if (reference.type() != 1)
            continue;
        const QString old = reference.getRef();
        if (handled.contains(old))
            continue;
        handled.insert(old);
        const QString source = sourceFolder + old;
        const QFileInfo sourceInfo(source);
        if (sourceInfo.suffix().isEmpty())
            continue;
        // Only files of the other site's images folder are read: a name with a
        // folder part, or a link that leads out of that folder, loses its image.
        const QString realSource = sourceInfo.canonicalFilePath();
        if (old.contains(QLatin1Char('/')) || old.contains(QLatin1Char('\\')) || realSourceFolder.isEmpty()
            || realSource.isEmpty() || !realSource.startsWith(realSourceFolder + QLatin1Char('/'))) {
            renames.insert(old, QString());
            continue;
        }

        const VirtualFileRecord record = sourceTree->getFileRecord(old);
        const QString location = record.vPath() + record.vName();

        quint16 crc = 0;
        if (!FileSystemUtil::checksum(source, &crc)) {
            qDebug() << "computeCRC error";
            renames.insert(old, QString());
            continue;
        }
        const QString identical =
            resources.findIdenticalResource(m_imagesDirectory, destinationFolder, source, crc);
        if (!identical.isEmpty()) {
            renames.insert(old, identical);
            continue;
        }

        const QString fresh =
            FileSystemUtil::uniqueFileName(destinationFolder, sourceInfo.completeBaseName(), sourceInfo.suffix());
        const QString destination = destinationFolder + fresh;
        if (!FileSystemUtil::copyFile(source, destination)) {
            renames.insert(old, QString());
            result = false;
            continue;
        }
        QString reused;
        if (m_imagesDirectory
            && !resources.registerInsertedFile(m_imagesDirectory, destinationFolder, destination, location, &reused)) {
            QFile::remove(destination);
            renames.insert(old, reused);
            continue;
        }
        if (fresh != old)
            renames.insert(old, fresh);
    }

    SiteVisitor renamer(&renames, 2);
    data->acceptVisitor(&renamer);
    SiteVisitor unlinker(&renames, 13);
    data->acceptVisitor(&unlinker);
    return result;
}
