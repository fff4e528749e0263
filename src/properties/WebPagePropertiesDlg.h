/*
 * Declares a dialog that takes a page's background and language data by const reference, holds
 * them as values of its own, and hands them back through accessors with two flags for
 * multilanguage and protection. The slots take changes from the form, while the sheets and the
 * language combo are reachable as separate widgets.
 */
#pragma once

#include "properties/ComboBoxLanguages.h"
#include "properties/TemplatePageBgPropertiesWidget.h"
#include "properties/WebPageStandardBgPropsWidget.h"
#include "values/LanguageDependantDataList.h"
#include "values/PageBackground.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

namespace Ui {
class WebPagePropertiesDlgClass;
}

class WebPageData;
class WebProject;

// What a page or template keeps beside its components, edited on copies; the opener applies them after OK.
class WebPagePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    // An empty tab opens the Background page, "tab_multilangage" the Multilanguage page.
    WebPagePropertiesDlg(QWidget *parent, const QString &tab, WebPageData *page, const PageBackground &background,
                         bool multilanguage, const QString &language, const LanguageDependantDataList &languageDatas);
    // Defined out of line because unique_ptr can delete the form only where its type,
    // forward-declared here, is complete.
    ~WebPagePropertiesDlg() override;

    bool isMultilanguageEnabled() const { return multilanguageEnabled; }
    // The reference points into the dialog, so use or copy the value before the dialog is
    // destroyed; the same holds for languageDatas().
    PageBackground &background() { return workingBackground; }
    bool isPageProtected() const { return pageProtected; }
    LanguageDependantDataList &languageDatas() { return workingLanguageDatas; }

    // The form; its header is ui_WebPagePropertiesDlg.h.
    Ui::WebPagePropertiesDlgClass &form() { return *ui; }
    WebPageStandardBgPropsWidget *standardSheet() const { return standardWidget; }
    TemplatePageBgPropertiesWidget *templateSheet() const { return templateWidget; }
    ComboBoxLanguages *languageCombo() const { return comboLanguages; }

public slots:
    void changePage();
    void checkboxTemplateChange(bool ticked);
    void checkboxEnabledMultilangage(bool on);
    void onLanguageChange(const QString &code);
    void accept() override;

private:
    void loadLanguageFields(const QString &code);
    void storeLanguageFields();

    std::unique_ptr<Ui::WebPagePropertiesDlgClass> ui;
    QPointer<WebProject> project;
    PageBackground workingBackground;
    bool pageProtected = false;
    bool multilanguageEnabled = false;
    // A plain pointer, which does not turn null if the page is deleted, unlike the QPointer
    // members around it.
    WebPageData *page = nullptr;
    QPointer<WebPageStandardBgPropsWidget> standardWidget;
    QPointer<TemplatePageBgPropertiesWidget> templateWidget;
    QPointer<ComboBoxLanguages> comboLanguages;
    LanguageDependantDataList workingLanguageDatas;
};
