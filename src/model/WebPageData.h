#pragma once

#include "core/LanguageDependantDataContainer.h"
#include "core/PageBackground.h"
#include "core/PageMultilanguageSettings.h"

#include <QPointer>
#include <QString>

class ProjectContext;
class WebProject;

// One page or page template of the site, saved as its page file.
class WebPageData : public LanguageDependantDataContainer
{
public:
    WebPageData(WebProject *project, const QString &fileName);

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;
    const char *languageDataClassName() const override;

    // Reads the page file, or the file at the path when one is given.
    bool load(const QString &path, QString *error = nullptr);
    QString filePath() const;

    const QString &fileName() const { return m_fileName; }
    WebProject *project() const { return m_project.data(); }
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

    QString getPageFileName(const QString &language) const;
    QString getMobileFileName(const QString &language) const;
    QString getHtmlVersionFileName(const QString &language) const;
    QString getFlashVersionFileName(const QString &language) const;

private:
    PageBackground bk_properties;
    PageMultilanguageSettings m_multilanguage;
    QString m_fileName;
    QPointer<WebProject> m_project;
};
