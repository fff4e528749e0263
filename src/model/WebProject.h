#pragma once

#include "references/ModificationStamp.h"
#include "references/ResourceUsageIndex.h"
#include "records/XmlMapping.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectContext.h"
#include "model/ProjectGeneralSettings.h"

#include <QCache>
#include <QObject>
#include <QString>

class VirtualFolderNode;
class WebPageData;

// The site being edited: its settings, its folders and its loaded pages.
class WebProject : public QObject, public XmlMapping
{
    Q_OBJECT

public:
    // Which files getPagesList lists.
    enum PageListFlags { PageListPages = 1, PageListTemplates = 2 };

    explicit WebProject(QObject *parent = nullptr);
    ~WebProject() override;

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;

    static WebProject *currentProject();
    static void setCurrentProject(WebProject *project);

    MultilanguageSettings &multilanguage() { return m_multilanguage; }
    const MultilanguageSettings &multilanguage() const { return m_multilanguage; }
    ProjectGeneralSettings &generalSettings() { return m_generalSettings; }
    const ProjectGeneralSettings &generalSettings() const { return m_generalSettings; }
    ProjectContext &projectContext() { return m_projectContext; }
    const ProjectContext &projectContext() const { return m_projectContext; }
    QCache<QString, WebPageData> *pageCache() const { return m_pageCache; }

    VirtualFolderNode *imagesDirectory() const { return m_imagesDirectory; }
    VirtualFolderNode *pagesDirectory() const { return m_pagesDirectory; }
    VirtualFolderNode *templatesDirectory() const { return m_templatesDirectory; }
    VirtualFolderNode *filesDirectory() const { return m_filesDirectory; }
    VirtualFolderNode *virtualDirectory(const QString &name) const;
    void loadVirtualDirectories(bool emitLoaded);
    void saveVirtualDirectories();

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
    QString getLangForFilename(const QString &lang) const;
    // The site's default language code, never empty.
    QString getDefaultLangCode() const;
    // Stamp of the site screenshot (synchro_screenshot_ascreen).
    ModificationStamp &screenshotStamp() { return m_screenshotStamp; }
    QString getPageHtmlFileName(const WebPageData *page, const QString &lang) const;

signals:
    void sig_project_loaded();

private:
    ProjectContext m_projectContext;
    QCache<QString, WebPageData> *m_pageCache = nullptr;
    VirtualFolderNode *m_imagesDirectory = nullptr;
    VirtualFolderNode *m_pagesDirectory = nullptr;
    VirtualFolderNode *m_templatesDirectory = nullptr;
    VirtualFolderNode *m_filesDirectory = nullptr;
    MultilanguageSettings m_multilanguage;
    ProjectGeneralSettings m_generalSettings;
    ResourceUsageIndex m_resourceUsageIndex;
    ModificationStamp m_screenshotStamp{QStringLiteral("ascreen.jpg")};
};
