#pragma once

#include "values/LanguageDependantDataContainer.h"
#include "values/PageBackground.h"
#include "values/PageMultilanguageSettings.h"
#include "references/PageReference.h"
#include "references/SiteVisitable.h"

#include <QList>
#include <QPointer>
#include <QString>

class ProjectContext;
class WebProject;

// One page or page template of the site, saved as its page file.
class WebPageData : public LanguageDependantDataContainer, public SiteVisitable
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
    // Refreshes the page's entry in the resource usage index, then writes the page file.
    bool save(QString *error = nullptr);
    QString filePath() const;

    const QString &fileName() const { return m_fileName; }
    WebProject *project() const { return m_project.data(); }
    // The component data of the page, in list order; the page owns them.
    QList<XmlMapping *> &components() { return m_components; }
    PageBackground &background() { return bk_properties; }
    const PageBackground &background() const { return bk_properties; }
    void setBackground(const PageBackground &background) { bk_properties = background; }
    PageMultilanguageSettings &multilanguage() { return m_multilanguage; }
    void setMultilanguage(const PageMultilanguageSettings &settings);
    QString customPageName() const { return bk_properties.custom_page_name; }
    QString headCode() const { return bk_properties.head_code; }

    static bool isTemplateFileName(const QString &fileName);
    bool isTemplate() const { return isTemplateFileName(m_fileName); }
    bool usesTemplate() const { return bk_properties.usesTemplate(); }
    // The site is multilingual and the page takes part in it.
    bool isMultilanguage() const;
    bool hasHtmlVersion() const;
    bool hasFlashVersion() const;
    WebPageData *getTemplatePage() const;
    WebPageData *getFooterPage() const;

    QString getPageFileName(const QString &language) const;
    QString getMobileFileName(const QString &language) const;
    QString getHtmlVersionFileName(const QString &language) const;
    QString getFlashVersionFileName(const QString &language) const;

private:
    PageBackground bk_properties;
    QList<XmlMapping *> m_components;
    PageMultilanguageSettings m_multilanguage;
    QString m_fileName;
    QPointer<WebProject> m_project;
    PageReference synchro_page;
    PageReference synchro_xml_page;
    PageReference synchro_dhtml_page;
};
