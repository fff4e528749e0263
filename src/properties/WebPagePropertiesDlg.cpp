/*
 * Edits a page's background, names, texts per language and flags on working members, which the
 * sheets and fields share. The language texts pass through the fields one language at a time: the
 * fields are stored under the combo box's current language before another one is loaded, so the
 * combo box must change last. accept() checks the template choice and the page name before it lets
 * the dialog close. The under-construction flag is the one value written straight to the page; the
 * others stay in the dialog's members.
 */
#include "properties/WebPagePropertiesDlg.h"

#include "ui_WebPagePropertiesDlg.h"

#include "model/MultilanguageSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/ComboBoxLanguages.h"
#include "properties/TemplatePageBgPropertiesWidget.h"
#include "properties/WebPageStandardBgPropsWidget.h"
#include "values/LanguageDependantDataPage.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QBoxLayout>
#include <QDebug>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <memory>

namespace {

// The records are requested by this class name, and the static casts in loadLanguageFields() and
// storeLanguageFields() rely on getting that class.
const char kPageRecordClass[] = "LanguageDependantDataPage";
// A letter followed by at least one letter, digit, underscore or hyphen. The pattern alone would
// take "ab"; the length limits below narrow it to 5 to 15 characters.
const QString kNamePattern = QStringLiteral("[A-Za-z][A-Za-z0-9_-]+");
constexpr int kNameMinimum = 5;
constexpr int kNameMaximum = 15;

// Gives the language a copy of the page's shared texts, unless it has texts of its own: a record
// that holds more than a new one.
void seedPageLanguage(LanguageDependantDataList &records, const QString &language)
{
    LanguageDependantData *shared = records.find(QString());
    LanguageDependantData *own = records.find(language);
    // Both lookups can give the same record, for example for the empty language, and then there is
    // nothing to copy. A list that does not own its records is left alone, because the code below
    // adds and deletes records.
    if (!shared || own == shared || !records.isOwning())
        return;
    if (own) {
        std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(own->className()));
        auto *fresh = dynamic_cast<LanguageDependantData *>(made.get());
        if (!fresh)
            return;
        // The new record gets the same language code, so that the code alone does not make the two
        // dumps differ. Any difference left means the language has content of its own, which is
        // kept.
        fresh->setLang(own->lang());
        if (fresh->toString(QStringLiteral("dump")) != own->toString(QStringLiteral("dump")))
            return;
    }
    std::unique_ptr<XmlMapping> made(shared->clone());
    auto *copy = dynamic_cast<LanguageDependantData *>(made.get());
    if (!copy)
        return;
    // Until the cast has succeeded the clone belongs to the unique_ptr and is freed on return.
    // From here on it is handed to the list.
    made.release();
    copy->setLang(language);
    if (own) {
        // The copy takes the old record's place before that record is deleted, so the list does
        // not hold a dangling pointer in between.
        records.items().replace(records.items().indexOf(own), copy);
        delete own;
    } else {
        records.append(copy);
    }
}

} // namespace

WebPagePropertiesDlg::WebPagePropertiesDlg(QWidget *parent, const QString &tab, WebPageData *page,
                                           const PageBackground &background, bool multilanguage,
                                           const QString &language, const LanguageDependantDataList &languageDatas)
    : QDialog(parent)
    , page(page)
{
    ui = std::make_unique<Ui::WebPagePropertiesDlgClass>();
    ui->setupUi(this);
    layout()->setMenuBar(ui->toolBar);

    // A template keeps neither these three actions nor the protection sheet.
    if (page->isTemplate()) {
        ui->toolBar->removeAction(ui->aReferencement);
        ui->toolBar->removeAction(ui->aProtection);
        ui->toolBar->removeAction(ui->aAdvanced);
        ui->stackedWidget->removeWidget(ui->wProtection);
    }

    pageProtected = page->isProtected();
    multilanguageEnabled = multilanguage;
    project = WebProject::currentProject();
    // The sheets and the name field below receive addresses inside this member, so it is filled
    // before they are built and has to stay alive as long as they use it.
    workingBackground = background;
    workingLanguageDatas = languageDatas;

    auto *languageLayout = qobject_cast<QBoxLayout *>(ui->fLanguage->layout());
    // The form's plain combo box is replaced by one that knows the project's languages, inserted
    // at position 1 of the same layout. The form's pointer is nulled because its widget is gone.
    delete ui->combobox_lang;
    ui->combobox_lang = nullptr;
    comboLanguages = new ComboBoxLanguages(this);
    comboLanguages->setStyleSheet(ui->lLanguage->styleSheet());
    languageLayout->insertWidget(1, comboLanguages);

    auto *backgroundLayout = qobject_cast<QBoxLayout *>(ui->wBackground->layout());
    standardWidget = new WebPageStandardBgPropsWidget(ui->wBackground, &workingBackground);
    templateWidget = new TemplatePageBgPropertiesWidget(ui->wBackground, &workingBackground);
    backgroundLayout->insertWidget(1, standardWidget);
    backgroundLayout->insertWidget(2, templateWidget);

    if (page->isTemplate()) {
        ui->checkbox_use_template->hide();
        // A template is not based on another template: this shows the standard sheet and also
        // clears any template name in the working background.
        checkboxTemplateChange(false);
    } else {
        connect(ui->checkbox_use_template, &QCheckBox::toggled, this, &WebPagePropertiesDlg::checkboxTemplateChange);
        const bool usesTemplate = workingBackground.usesTemplate();
        ui->checkbox_use_template->setChecked(usesTemplate);
        // Called explicitly because toggled is emitted only on a change: a box that is already
        // unticked would emit nothing, and both sheets would stay visible.
        checkboxTemplateChange(usesTemplate);
    }

    // The state is set before the signal is connected. Otherwise opening the dialog would run
    // checkboxEnabledMultilangage(), which stores the still empty fields and seeds languages.
    ui->checkBox_multilangage->setChecked(multilanguageEnabled);
    ui->fLanguage->setVisible(multilanguageEnabled);
    connect(ui->checkBox_multilangage, &QCheckBox::toggled, this, &WebPagePropertiesDlg::checkboxEnabledMultilangage);

    comboLanguages->setCurrentLanguage(language);
    loadLanguageFields(language);
    connect(comboLanguages, &ComboBoxLanguages::langChanged, this, &WebPagePropertiesDlg::onLanguageChange);

    if (!project || !project->multilanguage().isMultilanguage()) {
        ui->toolBar->removeAction(ui->aMultilanguage);
        ui->stackedWidget->removeWidget(ui->wMultilanguage);
    }

    ui->checkbox_page_is_protected->setChecked(pageProtected);
    ui->edit_head_code->setPlainText(workingBackground.head_code);

    ui->edit_page_name->setValidator(
        new QRegularExpressionValidator(QRegularExpression(kNamePattern), ui->edit_page_name));
    // The field takes up to 32 characters, but accept() refuses a name longer than 15.
    ui->edit_page_name->setMaxLength(32);
    // accept() reads the name from this variable and not from the field's text.
    ui->edit_page_name->setValuePtr(&workingBackground.custom_page_name);

    ui->cbUnderConstruction->setChecked(page->isUnderConstruction(nullptr));

    // Connected once the unwanted actions are gone and before one is triggered below: the trigger
    // reaches changePage() only through this connection.
    for (QAction *action : ui->toolBar->actions())
        connect(action, &QAction::triggered, this, &WebPagePropertiesDlg::changePage);

    if (tab.isEmpty()) {
        ui->aBackground->trigger();
    } else {
        qDebug("tab: %s", qPrintable(tab));
        // This is the only tab name acted on; another non-empty name triggers nothing and leaves
        // the sheet the stack already shows.
        if (tab == QLatin1String("tab_multilangage"))
            ui->aMultilanguage->trigger();
    }

    for (QGroupBox *box : findChildren<QGroupBox *>())
        setFontPixelSize(box, 11, true);
    // The fonts are set first since they change the room the contents need, and centring comes
    // last since it depends on the final size.
    setFixedDialogSize(this);
    if (parentWidget())
        centerOnWidget(this, parentWidget()->window());
}

WebPagePropertiesDlg::~WebPagePropertiesDlg()
{
    // The sheets edit the working background, which dies before the children would.
    delete templateWidget;
    delete standardWidget;
}

void WebPagePropertiesDlg::loadLanguageFields(const QString &code)
{
    auto *data = static_cast<LanguageDependantDataPage *>(
        workingLanguageDatas.dataForLanguage(code, true, kPageRecordClass));
    if (!data)
        return;
    ui->edit_web_title->setText(data->webTitle());
    ui->edit_web_keywords->setText(data->webKeywords());
    ui->edit_web_description->setText(data->webDescription());
}

void WebPagePropertiesDlg::storeLanguageFields()
{
    // The target is the language the combo box reports now, so this has to run before the combo
    // box moves on.
    const QString code = comboLanguages ? comboLanguages->currentLanguage() : QString();
    auto *data = static_cast<LanguageDependantDataPage *>(
        workingLanguageDatas.dataForLanguage(code, true, kPageRecordClass));
    if (!data)
        return;
    data->setWebTitle(ui->edit_web_title->text().trimmed());
    data->setWebDescription(ui->edit_web_description->text().trimmed());
    data->setWebKeywords(ui->edit_web_keywords->text().trimmed());
}

void WebPagePropertiesDlg::onLanguageChange(const QString &code)
{
    // Going from "en" to "fr", the combo box still reports "en" while it emits langChanged: the
    // fields are stored under "en" and then filled from "fr".
    storeLanguageFields();
    loadLanguageFields(code);
}

void WebPagePropertiesDlg::checkboxEnabledMultilangage(bool on)
{
    ui->fLanguage->setVisible(on);
    multilanguageEnabled = on;
    if (on) {
        const QString code = project ? project->multilanguage().firstLanguage() : QString();
        // What was typed has to reach its record before the seeding, which copies the shared
        // record into the languages.
        storeLanguageFields();
        // Each language starts with the texts the page had, so turning this on blanks nothing.
        if (project) {
            for (const QString &language : project->multilanguage().languages())
                seedPageLanguage(workingLanguageDatas, language);
        }
        loadLanguageFields(code);
        // The combo box follows after the store above, which needed the previous language.
        comboLanguages->setCurrentLanguage(code);
    } else {
        // The fields go back to the shared texts. The records of the languages stay in the working
        // list.
        onLanguageChange(QString());
        comboLanguages->setCurrentLanguage(QString());
    }
}

void WebPagePropertiesDlg::checkboxTemplateChange(bool ticked)
{
    if (!standardWidget || !templateWidget)
        return;
    standardWidget->setVisible(!ticked);
    templateWidget->setVisible(ticked);
    // The name is cleared with the tick, so a choice on the hidden sheet does not stay in the
    // record.
    if (!ticked)
        workingBackground.setTemplateName(QString());
}

void WebPagePropertiesDlg::changePage()
{
    auto *sender = qobject_cast<QAction *>(QObject::sender());
    // The other actions are unticked by hand, so that at most the triggered one stays checked.
    // setChecked() does not emit triggered, so this does not call the slot again.
    for (QAction *action : ui->toolBar->actions()) {
        if (action != sender)
            action->setChecked(false);
    }
    if (sender == ui->aBackground)
        ui->stackedWidget->setCurrentWidget(ui->wBackground);
    else if (sender == ui->aReferencement)
        ui->stackedWidget->setCurrentWidget(ui->wReferencement);
    else if (sender == ui->aProtection)
        ui->stackedWidget->setCurrentWidget(ui->wProtection);
    else if (sender == ui->aMultilanguage)
        ui->stackedWidget->setCurrentWidget(ui->wMultilanguage);
    else if (sender == ui->aAdvanced)
        ui->stackedWidget->setCurrentWidget(ui->wAdvanced);
}

void WebPagePropertiesDlg::accept()
{
    storeLanguageFields();
    // A reference, so the lower-case form is written back to the working background and the checks
    // below see it.
    QString &name = workingBackground.custom_page_name;
    name = name.toLower();

    if (ui->checkbox_use_template->isChecked() && workingBackground.templateName().isEmpty()) {
        StylizedMessageBox::information(this, windowTitle(), tr("you have to choose a template"), QString(),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    // An empty name is allowed. Otherwise "home" with 4 characters is refused and "about" with 5
    // passes.
    if (!name.isEmpty() && (name.size() < kNameMinimum || name.size() > kNameMaximum)) {
        StylizedMessageBox::information(
            this, QString(), tr("Page name has %1-%2 characters").arg(kNameMinimum).arg(kNameMaximum), QString(),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        ui->edit_page_name->setFocus();
        return;
    }
    // The pattern holds only while typing: a name read from a page file may still name another folder.
    const QRegularExpression wholeName(QRegularExpression::anchoredPattern(kNamePattern));
    if (!name.isEmpty() && !wholeName.match(name).hasMatch()) {
        StylizedMessageBox::information(this, QString(), tr("Page name is not valid"), QString(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        ui->edit_page_name->setFocus();
        return;
    }

    // The refusals above return before this point, so a refused dialog stays open and the page's
    // flag is untouched.
    pageProtected = ui->checkbox_page_is_protected->isChecked();
    workingBackground.head_code = ui->edit_head_code->toPlainText();
    page->setUnderConstruction(ui->cbUnderConstruction->isChecked());
    QDialog::accept();
}
