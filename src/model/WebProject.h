#pragma once

#include "references/ModificationStamp.h"
#include "references/PublishedSite.h"
#include "references/ResourceUsageIndex.h"
#include "records/XmlMapping.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectContext.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageHistory.h"

#include <QMap>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>

class FontUsageList;
class HyperLink;
class ProjectFileRegistry;
class ProjectFileStore;
class SearchIndex;
class SiteVisitable;
class SiteVisitor;
class SitemapIndex;
class SynchroStamp;
class VersionedData;
class VirtualFolderNode;
class WebLibraries;
class WebPageData;
class WebSiteGlobalSettings;

// The loaded pages of a project by file name. It owns them and never drops one
// by itself, so a page stays valid for whoever holds it until it is removed.
class PageCache
{
public:
    PageCache() = default;
    ~PageCache() { clear(); }
    PageCache(const PageCache &) = delete;
    PageCache &operator=(const PageCache &) = delete;

    WebPageData *object(const QString &name) const { return m_pages.value(name); }
    bool contains(const QString &name) const { return m_pages.contains(name); }
    // Takes the page, deleting any other page held under that name.
    void insert(const QString &name, WebPageData *page);
    // Deletes the page held under that name.
    bool remove(const QString &name);
    // Hands the page over to the caller.
    WebPageData *take(const QString &name) { return m_pages.take(name); }
    void clear();
    int size() const { return int(m_pages.size()); }
    QStringList keys() const { return m_pages.keys(); }

private:
    QMap<QString, WebPageData *> m_pages;
};

// The site being edited: its settings, its folders, its loaded pages and the
// records of the files generated for the whole site.
class WebProject : public QObject, public XmlMapping, public PublishedSite
{
    Q_OBJECT

public:
    // Which files getPagesList lists.
    enum PageListFlags { PageListPages = 1, PageListTemplates = 2 };

    static const QString imagesTreeName;
    static const QString pagesTreeName;
    static const QString templatesTreeName;
    static const QString filesTreeName;

    explicit WebProject(QObject *parent = nullptr);
    ~WebProject() override;

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;

    static WebProject *currentProject();
    // Connects the page signals to the page view, directly: the view fills the out-parameters
    // before the emission returns. The main window connects its own two. The connector installed
    // from above does it; without one nothing is connected.
    static void connectEditor(WebProject *project, QObject *mainWindow, QObject *view);
    using EditorConnector = void (*)(WebProject *project, QObject *mainWindow, QObject *view);
    static void setEditorConnector(EditorConnector connector);
    static void setCurrentProject(WebProject *project);

    MultilanguageSettings &multilanguage() { return m_multilanguage; }
    const MultilanguageSettings &multilanguage() const { return m_multilanguage; }
    ProjectGeneralSettings &generalSettings() { return m_generalSettings; }
    const ProjectGeneralSettings &generalSettings() const { return m_generalSettings; }
    // Copies every field, like an assignment.
    void setGeneralSettings(const ProjectGeneralSettings &settings);
    ProjectContext &projectContext() { return m_projectContext; }
    const ProjectContext &projectContext() const { return m_projectContext; }
    WebPageHistory &pageHistory() { return m_pageHistory; }
    PageCache *pageCache() { return &m_pageCache; }
    // Null without the resources' registry (see ProjectResources).
    ProjectFileRegistry *fileRegistry() const;
    WebLibraries *webLibraries() const { return m_webLibraries; }

    QString projectName() const { return m_projectName; }
    QString &projectFileName() { return m_projectFileName; }
    bool isOpen() const { return !m_projectName.isEmpty(); }
    QString currentPageName() const { return m_currentPageName; }
    void setCurrentPageName(const QString &name) { m_currentPageName = name; }
    QString &modificationId() { return m_modificationId; }
    void renewModificationId();
    const QString &versionUsed() const { return m_versionUsed; }
    void setVersionUsed(const QString &version) { m_versionUsed = version; }
    int webEngineVersion() const { return m_webEngineVersion; }
    void setWebEngineVersion(int version) { m_webEngineVersion = version; }

    // Records of the files generated for the whole site; null until createGeneratedFiles.
    void createGeneratedFiles();
    // Ids and versions of a site that has no project file yet.
    void startNewProject();
    void deleteGeneratedFiles();
    // The theme's site-wide settings; null without the theme's maker (see SiteSettingsMaker).
    WebSiteGlobalSettings *siteGlobalSettings() const;
    // The same settings as the file of the generated site that the project keeps.
    VersionedData *siteGlobalSettingsFile() const { return m_siteGlobalSettings; }
    FontUsageList *fontsGlyphs() const { return m_fontsGlyphs; }
    SearchIndex *searchIndex() const { return m_searchIndex; }
    SitemapIndex *sitemapIndex() const { return m_sitemapIndex; }
    ModificationStamp &screenshotStamp() { return m_screenshotStamp; }
    // The further generated file under that key; null when there is none or when
    // a class name is given and the record is of another class.
    VersionedData *findGeneratedFile(const QString &key, const QString &className = QString()) const;
    // Has the file generated and published again; false for an unknown key.
    bool touchGeneratedFile(const QString &key);
    QStringList generatedFileKeys() const { return m_generatedFiles.keys(); }

    VirtualFolderNode *imagesDirectory() const { return m_imagesDirectory; }
    VirtualFolderNode *pagesDirectory() const { return m_pagesDirectory; }
    VirtualFolderNode *templatesDirectory() const { return m_templatesDirectory; }
    VirtualFolderNode *filesDirectory() const { return m_filesDirectory; }
    VirtualFolderNode *virtualDirectory(const QString &name) const;
    // Builds the four trees from their lists and folders, then the usage index and the file registry.
    void loadVirtualDirectories(bool emitLoaded);
    // False, with error set to the first tree's reason, when a tree's list could not be written.
    bool saveVirtualDirectories(QString *error = nullptr);
    // Empties the folders of a site's content before other content is copied into it.
    static void removeProjectFolders(const QString &siteFolder);

    ResourceUsageIndex *resourceUsageIndex() { return &m_resourceUsageIndex; }
    // Fills the usage index from every page and template.
    void updateReferences();

    // Renderings: 1 the HTML version, 2 the Flash version, 0 none.
    int primaryRendering() const;
    int secondaryRendering() const;
    bool hasHtmlVersion() const;
    bool hasFlashVersion() const;

    // The page of that file name, from the cache or read from its file; null when it cannot be read.
    WebPageData *getPage(const QString &name, bool useCache = true, const QString &loadPath = QString(),
                         QString *error = nullptr);
    // The pages and templates of the pages folder that load, by file name.
    QStringList getPagesList(int flags);
    // The page and template files that the listings found and could not read, with why. They are
    // left as they are, out of the site, until they read again or are gone.
    QMap<QString, QString> unreadablePages() const { return m_unreadablePages; }
    // The page and template names the site knows: those of its page trees and its home page.
    QStringList knownPages() const;
    // The open page, after the editor wrote its state into it.
    WebPageData *currentPage();
    QString getLangForFilename(const QString &lang) const override;
    // The site's default language code, never empty.
    QString getDefaultLangCode() const;
    QString getPageHtmlFileName(const WebPageData *page, const QString &lang) const;

    // What links, references and indexes ask of the site.
    bool isMultilanguageSite() const override;
    QString pageFileName(const QString &pageKey, const QString &language, int rendering) override;
    VirtualFileRecord pageFileRecord(const QString &pageKey) const override;
    QStringList pageAndTemplateNames() override;
    VisitablePage *visitablePage(const QString &name) override;
    // Takes the flag and the languages of the settings; the other members stay.
    void setMultilanguage(const MultilanguageSettings &settings);
    // Marks every page modified, so that the next generation rebuilds them all, and saves them
    // again, except a page whose file holds components that could not be read.
    void markAllPagesModified(bool includeCurrent);
    // The engine upgrade: every page marked modified and saved, templates saved when they
    // held older records; never a page whose file holds components that could not be read.
    void upgradePagesToCurrentEngine();
    // Saves again the pages that the site's access password protects (the same exception).
    void resaveProtectedPages();
    // Lets go of the project's content when the program ends.
    void release();

    // Recomputes the data derived from all pages and touches what changed.
    void updateSiteData();
    // Renews every stamp of the project, so that everything is generated and published again.
    void refreshWebSite();
    void visitSiteAndPages(SiteVisitor *visitor, const QStringList &pageNames);
    void visitAllPages(SiteVisitor *visitor);
    bool isLinkUsed(HyperLink *link);
    bool isReferenceUsed(SynchroStamp *reference);
    QStringList getLinkingPages(HyperLink *link);
    QStringList getReferencingPages(SynchroStamp *reference);
    // True when another page or template refers to that page.
    bool isPageReferenced(const QString &pageName);

    void emitProjectLoaded();

    // Makes the site of that folder, or of that project file, the open one; true when it is open.
    // The error names the project file when it is there but does not read.
    bool open(const QString &path, bool acceptMissingFile, QString *error = nullptr);
    // Close modes: 0 drop the open page's changes, 1 save it, 2 ask. True when an
    // open project was closed; proceed turns false only when the user cancelled.
    bool closeProject(int mode, bool *proceed);
    bool closeProject(int mode);
    // Writes the project file with the screenshot, the virtual directories and
    // the file registry; true when the project file was written.
    bool saveProject(QString *error = nullptr);
    // A save the program makes for itself, after a change the user made elsewhere: a failure goes
    // to the editor (sig_site_not_saved), which says so and keeps the change for the next Save.
    // Every change of the site that is written at once goes through it.
    bool saveProjectOrTell();
    // A change of the site that waits for Save (a page named, moved or added to the page lists):
    // Save is offered and writes it, and closing the site asks about it, as for a changed page.
    void markSiteModified();
    // True while the site holds such a change that no save has written yet.
    bool isSiteModified() const { return m_siteModified; }
    // The small picture of the home page that shows the site, when the settings ask for it.
    void updateScreenshot();
    // Brings a site made by an earlier version up to this one; true when anything changed.
    bool updateToCurrentVersion();

    // Page operations of the editor, talking to it through the signals.
    bool openPage(const QString &name, bool addToHistory);
    // What the user reads when a page does not open: its name and why, in plain words.
    QString pageOpeningFailure(const QString &fileName, const QString &error);
    // Why a page or template cannot be read, in plain words ("its file does not exist"), from
    // its entry on disk and what its reading said (by default what the listing found).
    QString pageReadingProblem(const QString &fileName, const QString &error = QString()) const;
    // Where that page's file is, with what the reader said of it when the reason does not tell.
    QString pageReadingDetail(const QString &fileName, const QString &error = QString()) const;
    // A page or template as the page list names it, folder included; its file name when no
    // page tree holds it.
    QString pageListName(const QString &fileName) const;
    // An item of a page reads as the page's name, then the item's, the two kept apart; either
    // alone when the other is empty.
    static QString itemTitle(const QString &pageTitle, const QString &item);
    void closeCurrentPage(int mode, bool &ok);
    bool savePage(QString &name);
    QString newPage(bool isTemplate, bool fresh);
    QString duplicatePage(const QString &name);
    QString deletePage(const QString &name, bool noConfirm);
    QString erasePage(WebPageData *page, bool noConfirm);

    // Copies the images of components pasted from another site into this one;
    // false when a copy failed.
    bool importComponentImages(SiteVisitable *data, const QString &sourceResourcesPath);

signals:
    void sig_ConfirmationClosingCurrentPage(bool &accept, bool &save);
    void sig_ConfirmationDeletePage(QString pageName, bool &accept);
    void sig_sendWarning(QString title, QString message);
    void sig_saving_page(WebPageData *page, bool refreshSnapshot);
    void sig_reading_page(WebPageData *page);
    void sig_error_reading_page(QString message);
    void sig_error_occured(QString message);
    void sig_create_new_page(WebPageData *page, bool duplicate, bool &accept);
    void sig_project_saved();
    void sig_page_saved(QString pageName);
    // The page's file could not be written: the editor keeps its changes as unsaved.
    void sig_page_not_saved(QString pageName);
    // The project's files could not be written by a save nobody asked for: the reason.
    void sig_site_not_saved(QString reason);
    // The site took a change that waits for Save (true), or a save wrote it (false).
    void sig_site_modified(bool modified);
    void sig_project_closed();
    void sig_project_loaded();
    void sig_page_loaded(QString pageName);
    void sig_new_page(QString pageName);
    void sig_delete_page(QString pageName, QString homePage);

protected slots:
    void protected_slot_dummy();

private:
    void deleteDirectories();
    // getPage, taking the page's file already parsed when parsed is given.
    WebPageData *fetchPage(const QString &name, bool useCache, const QString &loadPath, QString *error,
                           const XmlMapping::ParsedFile *parsed);
    QString createCachedPage(const QString &extension);
    QString acceptOrAbandonNewPage(const QString &name, bool accepted, const QString &previousPage);
    // A page saved by a pass over the site rather than by the user: false, unsaved, when its file
    // holds components that could not be read, or when it could not be written, which the next
    // save of the site then tells and tries again.
    bool savePageOfSitePass(WebPageData *page);
    // Writes again the pages that a pass over the site could not write; false while any fails.
    bool saveUnsavedPages();
    // The usage index of every page, with the published names that converted pages lack.
    void rebuildResourceUsage();
    void clearSiteModified();

    QString m_projectName;
    QString m_projectFileName;
    ProjectContext m_projectContext;
    WebPageHistory m_pageHistory;
    QString m_currentPageName;
    PageCache m_pageCache;
    QMap<QString, QString> m_unreadablePages;
    // The page trees hold this site's pages: they, not their stored lists, tell the pages it knows.
    bool m_directoriesLoaded = false;
    // Pages erased since the site was opened, which its stored lists may still name.
    QSet<QString> m_erasedPages;
    // Pages changed by a pass over the site whose files could not be written, with why.
    QMap<QString, QString> m_unsavedPages;
    bool m_siteModified = false;
    VirtualFolderNode *m_imagesDirectory = nullptr;
    VirtualFolderNode *m_pagesDirectory = nullptr;
    VirtualFolderNode *m_templatesDirectory = nullptr;
    VirtualFolderNode *m_filesDirectory = nullptr;
    ProjectFileStore *m_fileRegistry = nullptr;
    ResourceUsageIndex m_resourceUsageIndex;
    MultilanguageSettings m_multilanguage;
    VersionedData *m_siteGlobalSettings = nullptr;
    FontUsageList *m_fontsGlyphs = nullptr;
    SearchIndex *m_searchIndex = nullptr;
    ModificationStamp m_screenshotStamp{QStringLiteral("ascreen.jpg")};
    SitemapIndex *m_sitemapIndex = nullptr;
    // Keys in a fixed order, which is the order of the project file.
    QMap<QString, VersionedData *> m_generatedFiles;
    WebLibraries *m_webLibraries = nullptr;
    QString m_modificationId;
    QString m_versionUsed;
    int m_webEngineVersion = 0;
    ProjectGeneralSettings m_generalSettings;
};
