#pragma once

#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class WebSitePropertiesDlgClass;
}

class QComboBox;
class QTreeWidgetItem;

// What holds for the whole site (texts for search engines, languages, password, head code,
// favicon, screenshot, generation mode), edited on copies; the opener applies them after OK.
class WebSitePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    // An empty page name opens the General page.
    WebSitePropertiesDlg(QWidget *parent, const QString &pageName, const ProjectGeneralSettings &general,
                         const MultilanguageSettings &multilanguage, const QString &currentLanguage);
    ~WebSitePropertiesDlg() override;

    ProjectGeneralSettings &generalSettings() { return general; }
    MultilanguageSettings &multilanguageSettings() { return multilanguage; }
    QString getReferencingLanguage() const { return referencingLanguage; }

    // The form; its header is ui_WebSitePropertiesDlg.h.
    Ui::WebSitePropertiesDlgClass &form() { return *ui; }

public slots:
    void accept() override;
    void screenshotChange();
    void chooseScreenshot();
    void onCurrentLanguageChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void currentIndexMessageLanguageChanged(int row);
    void onAddLang();
    void onRemoveLang();
    void onUpLang();
    void onDownLang();
    void checkboxLanguageChange(bool ticked);
    void onDefaultGenerationLanguageChange(int row);
    void onLanguageChange(const QString &code);
    void checkboxBlockMouseRightClicChange(bool block);
    void onEditPasswordChange(const QString &password);

protected slots:
    void changePage();

private:
    void saveReferencingFields();
    // Gives each site language whose record holds no texts (or, with missingOnly, that has no
    // record) the texts of the record without a language.
    void startLanguagesWithSharedTexts(bool missingOnly);
    void setReferencingLanguage(const QString &code);
    QStringList languageCodes() const;
    void addLanguageItem(const QString &code);
    // A new sorted model of the languages on the combo; selecting its first row is left to the combo.
    void installLanguageModel(QComboBox *combo, const QStringList &codes);
    static QString rowLanguage(QComboBox *combo, int row);
    static int languageRow(QComboBox *combo, const QString &code);
    void fillReferencingLanguageCombo();
    void fillDefaultLanguageCombo();
    void refreshLanguageCombos();
    void moveCurrentLanguage(int step);
    QString screenshotPath() const;

    std::unique_ptr<Ui::WebSitePropertiesDlgClass> ui;
    ProjectGeneralSettings general;
    MultilanguageSettings multilanguage;
    QString referencingLanguage;
    // The rendering item shown at opening.
    int shownRendering = -1;
};
