#include "model/WebProject.h"

#include "app/ApplicationSettings.h"
#include "references/SynchroStamp.h"
#include "references/VirtualFolderNode.h"
#include "records/XmlMappingStream.h"
#include "model/WebPageData.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

QPointer<WebProject> &currentProjectPointer()
{
    static QPointer<WebProject> project;
    return project;
}

const QString kImagesTree = QStringLiteral("vdir_my_images");
const QString kPagesTree = QStringLiteral("vdir_pages");
const QString kTemplatesTree = QStringLiteral("vdir_templates");
const QString kFilesTree = QStringLiteral("vdir_my_files");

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

} // namespace

WebProject::WebProject(QObject *parent)
    : QObject(parent)
    , m_pageCache(new QCache<QString, WebPageData>(10000))
{
}

WebProject::~WebProject()
{
    delete m_pageCache;
    delete m_imagesDirectory;
    delete m_pagesDirectory;
    delete m_templatesDirectory;
    delete m_filesDirectory;
}

QString WebProject::tagName() const
{
    return QStringLiteral("web_project");
}

void WebProject::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("multilanguage"), m_multilanguage);
    mapObject(stream, QStringLiteral("general_settings"), m_generalSettings);
    mapObject(stream, QStringLiteral("project_context"), m_projectContext);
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
    if (name == kPagesTree)
        return m_pagesDirectory;
    if (name == kTemplatesTree)
        return m_templatesDirectory;
    if (name == kImagesTree)
        return m_imagesDirectory;
    if (name == kFilesTree)
        return m_filesDirectory;
    return nullptr;
}

void WebProject::loadVirtualDirectories(bool emitLoaded)
{
    for (VirtualFolderNode **tree : {&m_imagesDirectory, &m_pagesDirectory, &m_templatesDirectory, &m_filesDirectory}) {
        if (!*tree)
            *tree = new VirtualFolderNode;
    }
    m_imagesDirectory->load(kImagesTree, m_projectContext.imagesPath(), ApplicationSettings::getImageFileFilter(),
                            QDir::Files);
    m_pagesDirectory->load(kPagesTree, m_projectContext.pagesPath(), QStringLiteral("*.wpml"), QDir::Files);
    m_templatesDirectory->load(kTemplatesTree, m_projectContext.pagesPath(), QStringLiteral("*.wtml"), QDir::Files);
    m_filesDirectory->load(kFilesTree, m_projectContext.filesPath(), QStringLiteral("[^$]*"), QDir::Files);
    m_resourceUsageIndex.rebuild(this, true);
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
        if (WebPageData *page = m_pageCache->object(name))
            return page;
    }
    auto *page = new WebPageData(this, name);
    if (!page->load(loadPath, error)) {
        delete page;
        return nullptr;
    }
    if (useCache) {
        m_pageCache->remove(page->fileName());
        m_pageCache->insert(page->fileName(), page, 1);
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
    const QStringList names = folder.entryList(filters, QDir::Files, QDir::Name);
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
