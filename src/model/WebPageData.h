#pragma once

#include "generation/FontUsageList.h"
#include "generation/PageSearchWords.h"
#include "references/PageReference.h"
#include "references/SiteVisitable.h"
#include "references/VirtualFileRecord.h"
#include "values/LanguageDependantDataContainer.h"
#include "values/PageBackground.h"
#include "values/PageMultilanguageSettings.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

class GenerationContext;
class ProjectContext;
class VrenkDataGeneric;
class WebProject;

// One page or page template of the site, saved as its page file.
class WebPageData : public LanguageDependantDataContainer, public VisitablePage
{
public:
    WebPageData(WebProject *project, const QString &fileName);
    ~WebPageData() override;

    WebPageData(const WebPageData &) = delete;
    WebPageData &operator=(const WebPageData &) = delete;

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;
    const char *languageDataClassName() const override;
    void acceptVisitor(SiteVisitor *visitor) override;

    // Reads the page file, or the file at the path when one is given.
    bool load(const QString &path, QString *error = nullptr);
    // The same with the page's file already read and parsed.
    bool load(const XmlMapping::ParsedFile &file, QString *error = nullptr);
    // Reading away from the project's thread: the page is read from its parsed file alone,
    // and attachLoaded() then reaches the pages it takes from (template, footer) on the
    // project's thread. Files whose components convert from an older version are read by
    // load() on the project's thread instead.
    static bool loadsDetached(const XmlMapping::ParsedFile &file);
    bool loadDetached(const XmlMapping::ParsedFile &file, QString *error = nullptr);
    void attachLoaded();
    // Refreshes the usage index, the glyphs and the search words, then writes the page file.
    bool save(QString *error = nullptr);
    QString filePath() const;
    // Deletes the snapshots and the page's entry: a folder in its place that is not empty is
    // set aside as "<name>.removed", content kept.
    void removeFiles();
    // The name under which removeFiles would keep the page's entry, a folder that holds
    // something; empty when the entry would be deleted.
    QString keptAsideName() const;
    VirtualFileRecord getVirtualFileRecord() const;

    // New ids for the three stamps (and the home page's), and the modification time.
    void markModified();
    QString modificationId() const { return synchro_page.modification(); }

    const QString &fileName() const override { return m_fileName; }
    WebProject *project() const { return m_project.data(); }
    ProjectContext *projectContext() const;
    // The component data of the page, in list order; the page owns them.
    QList<XmlMapping *> &components() { return m_components; }
    PageBackground &background() { return bk_properties; }
    const PageBackground &background() const { return bk_properties; }
    void setBackground(const PageBackground &background) { bk_properties = background; }
    PageMultilanguageSettings &multilanguage() { return m_multilanguage; }
    void setMultilanguage(const PageMultilanguageSettings &settings);
    QString customPageName() const { return bk_properties.custom_page_name; }
    QString headCode() const { return bk_properties.head_code; }

    PageReference &synchroPage() { return synchro_page; }
    PageReference &synchroXmlPage() { return synchro_xml_page; }
    PageReference &synchroDhtmlPage() { return synchro_dhtml_page; }
    FontUsageList &fontsGlyphs() { return fonts_glyphs; }
    PageSearchWords &searchIndex() { return search_index; }
    const QDateTime &timeModification() const { return time_modification; }
    const QStringList &libraryFiles() const { return m_libraryFiles; }
    bool usesLibraryFile(const QString &name) const { return m_libraryFiles.contains(name); }

    // Under construction, except in a preview run.
    bool isUnderConstruction(const GenerationContext *context = nullptr) const;
    void setUnderConstruction(bool value) { under_construction = value; }
    bool isProtected() const { return protected_page; }
    void setProtected(bool value) { protected_page = value; }
    // Protected and the site has an access password.
    bool isPasswordProtected() const;
    // The site is multilingual and the page takes part in it.
    bool isMultilanguage() const;
    bool hasHtmlVersion() const;
    bool hasFlashVersion() const;

    static bool isTemplateFileName(const QString &fileName);
    bool isTemplate() const { return isTemplateFileName(m_fileName); }
    bool usesTemplate() const { return bk_properties.usesTemplate(); }
    WebPageData *getTemplatePage() const;
    WebPageData *getFooterPage() const;
    const PageBackground *effectiveBackground(const GenerationContext *context) const;

    static bool isComponentShown(const VrenkDataGeneric *component, const WebPageData *page,
                                 const GenerationContext *context);
    void markInheritedComponents();
    bool hasHtmlOverlay(const GenerationContext *context) const;
    // Puts the replacement (may be null) in place of the old component and deletes the old one.
    void replaceComponent(XmlMapping *old, XmlMapping *replacement);
    // The first component with that identifier, or null.
    VrenkDataGeneric *findComponent(const QString &unid) const;
    void notifySiteSettingsChanged();
    // Type names of the component elements of the file that could not be read or
    // converted, in file order; they are gone from the page and from its next save.
    const QStringList &unreadComponentTypes() const { return m_unreadComponentTypes; }
    // Names a record type that a converted component had to leave out.
    void noteUnreadType(const QString &type) { m_unreadComponentTypes.append(type); }
    // After the user's own save, which wrote the page without them.
    void forgetUnreadComponents() { m_unreadComponentTypes.clear(); }
    // The last read turned records of an older page file into current components.
    bool convertedLegacyComponents() const { return m_convertedLegacyComponents; }

    void updateFontUsage();
    void updateSearchWords();
    // What a save brings up to date besides the file: the published names of the page's
    // resources, its fonts and its search words.
    void updateIndexes();

    // The comment written at the top of every generated page; a page without it was not made here.
    static const QString &generatorMarker();
    QString getPageFileName(const QString &language) const;
    QString getMobileFileName(const QString &language) const;
    QString getHtmlVersionFileName(const QString &language) const;
    QString getFlashVersionFileName(const QString &language) const;
    static QString dataFileName(const QString &htmlFileName);

    // Generation of the page for one language pass of a run.
    virtual void generate(GenerationContext *context, bool *upToDate = nullptr);
    void writeHtml(GenerationContext *context);
    void writeComponents(GenerationContext *context, int zBase, QRect *bounds);
    void collectShownComponents(GenerationContext *context, QList<VrenkDataGeneric *> &list);
    QRect contentBounds(GenerationContext *context);
    void writeHeadLine(GenerationContext *context, const QString &line);
    void writeHead(GenerationContext *context);
    void beginFlashPageObject(GenerationContext *context);
    void endFlashPageObject(GenerationContext *context);
    void collectFlashDataVariables(GenerationContext *context, QMap<QString, QString> &variables);
    // Without a list, rebuilds the page's own list.
    void collectLibraryFiles(QStringList *list);
    void writeFlashMovie(GenerationContext *context);

    static QString snapshotFileName(const QString &fileName);
    // The image to show for the page; builds the composite of a templated page when needed.
    QString getSnapshotPath();
    void refreshTemplateSnapshot(bool force);
    void removeSnapshotFiles();

private:
    // The entries of a component list that are component data, in order.
    static QList<VrenkDataGeneric *> componentData(const QList<XmlMapping *> &components);
    void readComponents(XmlMappingStream &stream);
    // Puts the conversion of each older record in its place; returns the records left out.
    QSet<XmlMapping *> convertLegacyComponents();
    void collectLibraryFiles(QStringList &list, QSet<QString> &visited);
    // Footer pages already reached stop the walks: a footer cycle ends.
    void writeHtml(GenerationContext *context, QSet<const WebPageData *> &visited);
    QRect contentBounds(GenerationContext *context, QSet<const WebPageData *> &visited);
    // The language in which components of another page (template, footer) are written.
    QString foreignPageLanguage(GenerationContext *context, const WebPageData *other) const;
    // The footer as generation sees it: named by the template page's background when there is one.
    WebPageData *generationFooterPage(WebPageData *templatePage) const;
    bool hasHtmlOverlay(const GenerationContext *context, QSet<const WebPageData *> &visited) const;
    QString snapshotBase() const;
    QString compositeSnapshotFileName(const WebPageData *templatePage) const;

    PageBackground bk_properties;
    QList<XmlMapping *> m_components;
    PageMultilanguageSettings m_multilanguage;
    QString m_fileName;
    QPointer<WebProject> m_project;
    PageReference synchro_page;
    PageReference synchro_xml_page;
    PageReference synchro_dhtml_page;
    bool under_construction = false;
    QStringList m_libraryFiles;
    bool protected_page = false;
    double version = 2;
    FontUsageList fonts_glyphs;
    PageSearchWords search_index;
    QDateTime time_modification;
    QStringList m_unreadComponentTypes;
    bool m_convertedLegacyComponents = false;
    bool m_readingDetached = false;
};
