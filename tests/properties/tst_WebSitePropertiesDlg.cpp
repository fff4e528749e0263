// The form of the class under test, generated for this test too.
#include "ui_WebSitePropertiesDlg.h"

#include "support/ModalAnswers.h"
#include "support/PagesSite.h"

#include "inspector/PickerBoolCheckWidget.h"
#include "inspector/PickerBoolGroupWidget.h"
#include "inspector/PickerImageWidget.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "properties/WebSitePropertiesDlg.h"
#include "references/ModificationStamp.h"
#include "util/Translations.h"
#include "values/LanguageDependantDataProject.h"
#include "widgets/LangageChooserDlg.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QBuffer>
#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

namespace {

// The expected style sheets, normal and bold, compared as exact strings; a changed blank or
// semicolon in the form already fails formTexts().
const QString N = QStringLiteral("*{font-size:11px;font-weight:normal}");
const QString B = QStringLiteral("*{font-size:11px;font-weight:bold}");

// Builds the settings handed to the dialog. The order of the codes matters, because the language
// list shows them in that order.
MultilanguageSettings languages(bool multilingual, const QStringList &codes)
{
    MultilanguageSettings settings;
    settings.setMultilanguage(multilingual);
    settings.setLanguages(codes);
    return settings;
}

// Reads the codes kept as item data in the first column, so the comparisons do not depend on
// translated language names.
QStringList listCodes(QTreeWidget *list)
{
    QStringList codes;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        codes << list->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return codes;
}

// The combo's rows as "name=code", in the order shown.
QStringList comboRows(QComboBox *combo)
{
    // itemText() gives the visible name; the code is in the second column of the same model row,
    // which the combo does not display.
    QStringList rows;
    for (int row = 0; row < combo->count(); ++row)
        rows << combo->itemText(row) + QLatin1Char('=') + combo->model()->index(row, 1).data().toString();
    return rows;
}

// Without a current row the index is invalid and its data empty, so the result is an empty string.
QString comboCode(QComboBox *combo)
{
    return combo->model()->index(combo->currentIndex(), 1).data().toString();
}

QString title(ProjectGeneralSettings &general, const QString &code)
{
    LanguageDependantDataProject *record = general.findLanguageData(code);
    return record ? record->title() : QStringLiteral("<none>");
}

// The returned pointer is used unchecked, so the call relies on getting a record for the code, the
// empty one included.
void setTitle(ProjectGeneralSettings &general, const QString &code, const QString &text)
{
    general.languageData(code, true)->setTitle(text);
}

// Finds the button by its object name; a wrong name gives null, and most callers click the result
// directly.
StylizedButton *languageButton(WebSitePropertiesDlg &dialog, const char *name)
{
    return dialog.findChild<StylizedButton *>(QString::fromLatin1(name));
}

void selectLanguage(QTreeWidget *list, const QString &code)
{
    // Clearing first means that an empty or absent code leaves nothing current, which the "nothing
    // current" rows of moving() use.
    list->setCurrentItem(nullptr);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == code)
            list->setCurrentItem(list->topLevelItem(i));
    }
}

// The language chooser answered with that code, or cancelled when the code is empty.
int answerChooser(QDialog *dialog, const QString &code)
{
    // Another kind of dialog is rejected like a cancelled chooser, so an unexpected dialog adds no
    // language.
    auto *chooser = qobject_cast<LangageChooserDlg *>(dialog);
    if (!chooser || code.isEmpty())
        return QDialog::Rejected;
    auto *list = chooser->findChild<QListWidget *>();
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == code)
            list->setCurrentRow(i);
    }
    // Called by name through the meta-object, so the chooser's own accept() runs whatever its
    // access level. The result is then read back instead of assumed, so a refusal by the chooser
    // would reach the caller.
    QMetaObject::invokeMethod(chooser, "accept");
    return chooser->result();
}

} // namespace

// The tests copy the project's settings, alter the copy, open the dialog on it and read the result
// from the dialog's getters. Modal dialogs opened on the way are answered by the handler and
// recorded, so no test waits for a user.
class TestWebSitePropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAfterSetup();
    void formTexts_data();
    void formTexts();
    void toolBarPages();
    void namedPageOnlyNoted();
    void multilanguageBoxDisablesTheList();
    void fewerThanTwoLanguages_data();
    void fewerThanTwoLanguages();
    void singleLanguageSite_data();
    void singleLanguageSite();
    void tickingMultilingual();
    void removingTheShownLanguage();
    void lastLanguageStays();
    void addingLanguages_data();
    void addingLanguages();
    void moving_data();
    void moving();
    void generationMode_data();
    void generationMode();
    void headCodeKeywordsAndFlags();
    void password_data();
    void password();
    void screenshotChosen();
    void screenshotUnchanged_data();
    void screenshotUnchanged();
    void screenshotNotSaved();
    void grab();
    void wording_data();
    void wording();

private:
    std::unique_ptr<WebSitePropertiesDlg> open(const ProjectGeneralSettings &general,
                                               const MultilanguageSettings &multilanguage,
                                               const QString &language = QString());
    // Clicks the real button, so the texts and flags saved on OK go through the same path as for a
    // user. The dialog object lives on, and its settings can be read afterwards.
    static void ok(WebSitePropertiesDlg &dialog)
    {
        dialog.form().buttonBox->button(QDialogButtonBox::Ok)->click();
    }
    // The folder name is appended directly, so rootPath() has to end with a slash.
    QString screenshot() const { return site->project->projectContext().rootPath() + "screenshot/ascreen.jpg"; }

    // Becomes the working directory for the whole run. It holds the catalogue files and the test
    // pictures and is deleted with the test object.
    QTemporaryDir work;
    std::unique_ptr<PagesSite> site;
    // Its callback captures this test object; it exists from init() to cleanup(), so it covers the
    // dialogs opened in between.
    std::unique_ptr<ModalAnswers> handler;
    // Answers the dialogs that are neither message boxes nor file choosers; left empty, those are
    // rejected.
    std::function<int(QDialog *)> answer;
    // One entry per modal dialog, in the order of opening: the class name, followed by the message
    // for message boxes or the title for file choosers.
    QStringList opened;
    // The file the file chooser picks; empty means the chooser is cancelled.
    QString chosenFile;
    QStringList fileFilters;
};

void TestWebSitePropertiesDlg::initTestCase()
{
    // The generated-site catalogues the default language is chosen from: de, en and fr.
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("datas/languages")));
    // The files stay empty, since only their names are needed. The app_it.qm file is there to be
    // ignored: Italian must not appear among the default languages.
    for (const char *name : {"web_de.qm", "web_en.qm", "web_fr.qm", "app_it.qm"}) {
        QFile file(work.path() + QStringLiteral("/datas/languages/") + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Absolute paths are needed from here on for files of the build directory, as in wording() and
    // grab().
    QVERIFY(QDir::setCurrent(work.path()));
    // The order counts: missing languages are filled in from the front, and the first one is the
    // fallback for the default language.
    Translations::setLanguages({QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")});
}

void TestWebSitePropertiesDlg::init()
{
    site = std::make_unique<PagesSite>();
    QVERIFY(site->open());
    // QtTest uses one test object for all functions and rows, so the record and the prepared
    // answers have to be emptied each time.
    opened.clear();
    answer = nullptr;
    chosenFile.clear();
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) {
        opened << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            // The message is appended to the class name, so one string comparison checks both the
            // kind of dialog and its wording.
            opened.last() += QStringLiteral(": ") + box->mainText();
            return int(QDialogButtonBox::Ok);
        }
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            opened.last() += QStringLiteral(": ") + files->windowTitle();
            // Kept for screenshotChosen(), because the file chooser is gone once the click
            // returns.
            fileFilters = files->nameFilters();
            if (chosenFile.isEmpty())
                return int(QDialog::Rejected);
            files->selectFile(chosenFile);
            return int(QDialog::Accepted);
        }
        return answer ? answer(dialog) : int(QDialog::Rejected);
    });
}

void TestWebSitePropertiesDlg::cleanup()
{
    // The handler goes before the site, in the reverse order of their creation in init().
    handler.reset();
    site.reset();
}

// Builds the dialog without a parent and shows it without blocking, so the caller can work on its
// widgets at once. The empty second argument names no page, so the dialog starts on the general
// one.
std::unique_ptr<WebSitePropertiesDlg> TestWebSitePropertiesDlg::open(const ProjectGeneralSettings &general,
                                                                     const MultilanguageSettings &multilanguage,
                                                                     const QString &language)
{
    auto dialog = std::make_unique<WebSitePropertiesDlg>(nullptr, QString(), general, multilanguage, language);
    dialog->show();
    return dialog;
}

// ---------------------------------------------------------------------------------------------
// The form

void TestWebSitePropertiesDlg::formAfterSetup()
{
    // A plain QDialog with the generated form shows what setupUi() gives on its own. The dialog
    // class changes some of it later: it leaves page_5, fills the combo and the list, and turns
    // the button group vertical.
    QDialog dialog;
    Ui::WebSitePropertiesDlgClass ui;
    ui.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("WebSitePropertiesDlgClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("WebSitePropertiesDlg"));
    QCOMPARE(dialog.size(), QSize(480, 589));
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_5);
    QCOMPARE(ui.stackedWidget->count(), 5);
    // The rendering choices and the languages are not in the form; the dialog class adds them.
    QCOMPARE(ui.cb_type_rendering->count(), 0);
    QCOMPARE(ui.list_languages->topLevelItemCount(), 0);
    QVERIFY(ui.list_languages->isHeaderHidden());
    QCOMPARE(ui.edit_protection_password->echoMode(), QLineEdit::Password);
    QVERIFY(!ui.edit_head_code->acceptRichText());
    QVERIFY(ui.groubox_multilanguage_definition->isCheckable() && ui.groubox_multilanguage_definition->isChecked());
    QVERIFY(ui.gb_enable_screenshot->isCheckable());
    QCOMPARE(ui.but_img_favicon->minimumSize(), QSize(71, 71));
    QCOMPARE(ui.label_preview_screenshot->minimumSize(), QSize(151, 101));
    QCOMPARE(ui.group_multilang_buttons->barOrientation(), Qt::Horizontal);
    QCOMPARE(ui.group_multilang_buttons->maximumWidth(), 30);
    QVERIFY(!ui.toolBar->isMovable() && !ui.toolBar->isFloatable());
    QCOMPARE(ui.toolBar->iconSize(), QSize(32, 32));
    QCOMPARE(ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(ui.label_password->buddy(), ui.edit_protection_password);
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>())
        QVERIFY2(box->isFlat(), qPrintable(box->objectName()));

    // The tab chain of the form, in its order.
    const QList<QWidget *> chain{ui.edit_default_page_title,  ui.edit_default_page_keywords,
                                 ui.edit_default_page_description, ui.cb_block_right_clic,
                                 ui.edit_protection_password, ui.gb_enable_screenshot,
                                 ui.cb_manage_screenshot_auto, ui.bt_choose_screenshot, ui.buttonBox};
    QList<QWidget *> walked;
    // The focus chain is a ring, so the walk ends at the first widget met twice.
    for (QWidget *w = ui.edit_default_page_title; w && !walked.contains(w); w = w->nextInFocusChain())
        walked << w;
    // Only the relative order is compared, since other widgets may sit between two links of the
    // chain. A widget missing from the walk has index -1 and fails as the later one of a pair.
    for (int i = 0; i + 1 < chain.size(); ++i)
        QVERIFY2(walked.indexOf(chain.at(i)) < walked.indexOf(chain.at(i + 1)),
                 qPrintable(chain.at(i + 1)->objectName()));

    // This dialog has no code of its own, so the signal can only come from the connection the form
    // makes between the button box and accept().
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.size(), 1);
}

void TestWebSitePropertiesDlg::formTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");

    // No translator is installed here, so the expected texts are the raw keys of the form, some of
    // them already readable. An empty style means that the widget has no sheet of its own.
    const QList<std::tuple<const char *, const char *, QString>> rows{
        {"lReferencementLanguage", "Langue :", N},
        {"gbReferencement", "Referencement", B},
        {"label_default_page_title", "default page title", N},
        {"label_keywords", "keywords", N},
        {"label_description", "description", N},
        {"groupBox", "Site Map", B},
        {"cbAutomaticSiteMap", "Automatic site map management", N},
        {"groubox_multilanguage_definition", "use multilangage", B},
        {"gbDefaultLanguage", "Default Web site language", B},
        {"cb_default_language_label", "default lang description", N},
        {"gbPagesProtection", "Pages protection", B},
        {"label_password", "Page protection description", N},
        {"cb_block_right_clic", "block_right_clic", N},
        {"gbHTMLCode", "HTML Code", B},
        {"label_head_code", "Head code description", N},
        {"groupBox_2", "Favicon", QString()},
        {"gb_enable_screenshot", "Enable screenshot", QString()},
        {"bt_choose_screenshot", "Choose screenshot", QString()},
        {"label_preview_screenshot", "", QString()},
        {"cb_manage_screenshot_auto", "Manage automatically", N},
        {"cb_use_FF_patch_to_open_links", "Use a tooltip on firefox to avoid antipopup action", N},
        {"cb_compress_xml_datas", "Web XML page compression", N},
        {"label_2", "", QString()},
        {"gbGenerationMode", "", B},
    };
    // The widget name doubles as the row name, so a failure names the widget.
    for (const auto &[name, text, style] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text) << style;
}

void TestWebSitePropertiesDlg::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, style);

    QDialog dialog;
    Ui::WebSitePropertiesDlgClass ui;
    ui.setupUi(&dialog);
    // findChild() searches the whole tree below the dialog, so a widget is found on whichever page
    // it lies.
    QWidget *widget = dialog.findChild<QWidget *>(name);
    QVERIFY(widget);
    // Group boxes carry their caption as the title; the remaining widgets have a "text" property.
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(box->title(), text);
    else
        QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->styleSheet(), style);
}

void TestWebSitePropertiesDlg::toolBarPages()
{
    auto dialog = open(site->project->generalSettings(), site->project->multilanguage());
    auto &ui = dialog->form();
    QCOMPARE(dialog->layout()->menuBar(), ui.toolBar);
    QCOMPARE(dialog->size(), QSize(480, 589));
    // Equal minimum and maximum sizes fix the dialog's size. grab() depends on it when it puts
    // pages of one size side by side.
    QCOMPARE(dialog->maximumSize(), dialog->minimumSize());
    // The bare form starts on page_5, as formAfterSetup() shows; an unnamed start has to move to
    // the first page.
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page);
    QCOMPARE(ui.aGeneration->toolTip(), QStringLiteral("HTML/CSS3"));
    QCOMPARE(ui.aGeneration->iconText(), QStringLiteral("HTML/CSS3"));
    // Listed in the order of the toolbar actions, because the loop pairs both lists by index.
    const QList<QWidget *> pages{ui.page, ui.page_2, ui.page_3, ui.page_4, ui.page_5};
    const QList<QAction *> actions = ui.toolBar->actions();
    QCOMPARE(actions, (QList<QAction *>{ui.aGeneral, ui.aLanguage, ui.aProtection, ui.aAdvanced, ui.aGeneration}));
    // Runs backwards because the first page is already showing: starting with the last action
    // makes each trigger a real change of page.
    for (int i = actions.size() - 1; i >= 0; --i) {
        QVERIFY(actions.at(i)->isCheckable());
        QVERIFY2(!actions.at(i)->icon().isNull(), qPrintable(actions.at(i)->objectName()));
        actions.at(i)->trigger();
        QCOMPARE(ui.stackedWidget->currentWidget(), pages.at(i));
        // The actions exclude each other, so exactly the triggered one may be checked.
        for (QAction *other : actions)
            QCOMPARE(other->isChecked(), other == actions.at(i));
    }
    // The four language buttons sit in the group, in the order add, remove, up, down.
    const QList<StylizedButton *> buttons = ui.group_multilang_buttons->buttonList();
    QCOMPARE(buttons, (QList<StylizedButton *>{languageButton(*dialog, "bt_add_language"),
                                               languageButton(*dialog, "bt_remove_language"),
                                               languageButton(*dialog, "bt_up_language"),
                                               languageButton(*dialog, "bt_down_language")}));
    // The form itself sets the group to horizontal, so this value comes from the dialog class.
    QCOMPARE(ui.group_multilang_buttons->barOrientation(), Qt::Vertical);
    for (StylizedButton *button : buttons)
        QVERIFY(!button->icon().isNull());
    // Includes boxes without a style sheet in the form, such as groupBox_2, so the font cannot
    // come from the form's sheets alone.
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>()) {
        QCOMPARE(box->font().pixelSize(), 11);
        QVERIFY(box->font().bold());
    }
}

void TestWebSitePropertiesDlg::namedPageOnlyNoted()
{
    // Has to be registered before the dialog is built, since the constructor writes the message.
    // QtTest also fails the test if the message does not come.
    QTest::ignoreMessage(QtDebugMsg, "tab: tab_language");
    // Built directly, because open() passes no page name.
    WebSitePropertiesDlg dialog(nullptr, QStringLiteral("tab_language"), site->project->generalSettings(),
                                site->project->multilanguage(), QString());
    auto &ui = dialog.form();
    // A named page is written to the debug output and not opened: the stack stays where the form
    // left it, and no action is checked.
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_5);
    for (QAction *action : ui.toolBar->actions())
        QVERIFY(!action->isChecked());
    // The favicon picker edits the dialog's copy.
    QCOMPARE(ui.but_img_favicon->value(), &dialog.generalSettings().favicon());
}

void TestWebSitePropertiesDlg::multilanguageBoxDisablesTheList()
{
    auto dialog = open(site->project->generalSettings(), languages(true, {"en", "de"}), QStringLiteral("en"));
    auto &ui = dialog->form();
    QVERIFY(ui.list_languages->isEnabled());
    ui.groubox_multilanguage_definition->setChecked(false);
    QVERIFY(!ui.list_languages->isEnabled());
    for (StylizedButton *button : ui.group_multilang_buttons->buttonList())
        QVERIFY(!button->isEnabled());
    // A site in one language still needs a default language, so this combo does not follow the
    // box.
    QVERIFY(ui.cb_default_language->isEnabled());
    ui.groubox_multilanguage_definition->setChecked(true);
    QVERIFY(ui.list_languages->isEnabled());
    for (StylizedButton *button : ui.group_multilang_buttons->buttonList())
        QVERIFY(button->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Languages

void TestWebSitePropertiesDlg::fewerThanTwoLanguages_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");

    // The list is topped up to two from the interface languages en, fr, de, in that order: nothing
    // stored gives en and fr.
    QTest::newRow("none, single-language") << false << QStringList() << QStringList{"en", "fr"};
    // fr is kept in front and en, the first language not yet present, is added behind it.
    QTest::newRow("fr, single-language") << false << QStringList{"fr"} << QStringList{"fr", "en"};
    // en is present already, so the next one, fr, is taken.
    QTest::newRow("en, multilingual") << true << QStringList{"en"} << QStringList{"en", "fr"};
    // Two languages are enough, so nothing is added; it stays although it is not an interface
    // language.
    QTest::newRow("two kept") << true << QStringList{"de", "it"} << QStringList{"de", "it"};
}

void TestWebSitePropertiesDlg::fewerThanTwoLanguages()
{
    QFETCH(bool, multilingual);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);

    auto dialog = open(site->project->generalSettings(), languages(multilingual, stored));
    QCOMPARE(listCodes(dialog->form().list_languages), shown);
    // The visible name is the English one that QLocale gives, while the code stays in the item
    // data.
    QCOMPARE(dialog->form().list_languages->topLevelItem(0)->text(0),
             QLocale::languageToString(QLocale(shown.first()).language()));
    ok(*dialog);
    // OK stores the languages that were filled in, too, but filling up does not switch the
    // multilingual flag.
    QCOMPARE(dialog->multilanguageSettings().languages(), shown);
    QCOMPARE(dialog->multilanguageSettings().isMultilanguage(), multilingual);
}

void TestWebSitePropertiesDlg::singleLanguageSite_data()
{
    QTest::addColumn<QString>("storedDefault");
    QTest::addColumn<QString>("shownDefault");

    QTest::newRow("offered") << "fr" << "fr";
    // Italian has only an app_ file among the catalogues, so it is not offered and the first
    // interface language takes its place.
    QTest::newRow("not offered") << "it" << "en";
    QTest::newRow("none: the first interface language") << "" << "en";
}

void TestWebSitePropertiesDlg::singleLanguageSite()
{
    QFETCH(QString, storedDefault);
    QFETCH(QString, shownDefault);

    ProjectGeneralSettings general = site->project->generalSettings();
    general.setDefaultMessageLanguage(storedDefault);
    setTitle(general, QString(), QStringLiteral("neutral"));
    setTitle(general, QStringLiteral("fr"), QStringLiteral("Bonjour"));
    // The language asked for is fr, but the site is not multilingual: the dialog shows the record
    // without a language and reports an empty referencing language.
    auto dialog = open(general, languages(false, {"fr", "en"}), QStringLiteral("fr"));
    auto &ui = dialog->form();
    // isHidden() reports the widget's own state, whereas isVisible() would also depend on the page
    // being shown.
    QVERIFY(ui.cb_lang_chooser->isHidden());
    QVERIFY(ui.lReferencementLanguage->isHidden());
    QCOMPARE(ui.cb_lang_chooser->count(), 0);
    QCOMPARE(dialog->getReferencingLanguage(), QString());
    QCOMPARE(ui.edit_default_page_title->text(), QStringLiteral("neutral"));
    QVERIFY(!ui.groubox_multilanguage_definition->isChecked());
    // The catalogues of the generated sites, by display name.
    QCOMPARE(comboRows(ui.cb_default_language),
             (QStringList{"English=en", "French=fr", "German=de"}));
    QCOMPARE(comboCode(ui.cb_default_language), shownDefault);
    // The replacement is already stored when the dialog opens, before OK.
    QCOMPARE(dialog->generalSettings().defaultMessageLanguage(), shownDefault);

    ui.edit_default_page_title->setText(QStringLiteral("neutral, edited"));
    ok(*dialog);
    QCOMPARE(dialog->generalSettings().defaultMessageLanguage(), shownDefault);
    QCOMPARE(title(dialog->generalSettings(), QString()), QStringLiteral("neutral, edited"));
    // The edit goes to the record without a language; the French texts stay in place although they
    // are not shown.
    QCOMPARE(title(dialog->generalSettings(), QStringLiteral("fr")), QStringLiteral("Bonjour"));
    QVERIFY(!dialog->multilanguageSettings().isMultilanguage());
}

void TestWebSitePropertiesDlg::tickingMultilingual()
{
    ProjectGeneralSettings general = site->project->generalSettings();
    setTitle(general, QString(), QStringLiteral("neutral"));
    setTitle(general, QStringLiteral("fr"), QStringLiteral("Bonjour"));
    // Without this precondition the test could not tell an inherited title from one that English
    // already had.
    QVERIFY(!general.findLanguageData(QStringLiteral("en")));
    auto dialog = open(general, languages(false, {"fr", "en", "de"}));
    auto &ui = dialog->form();
    // Not saved yet at this point. Ticking the box has to store it first, or the new languages
    // would start with "neutral".
    ui.edit_default_page_title->setText(QStringLiteral("typed before"));

    ui.groubox_multilanguage_definition->setChecked(true);
    QVERIFY(!ui.cb_lang_chooser->isHidden());
    // The first in display-name order: English, French, German.
    QCOMPARE(comboRows(ui.cb_lang_chooser), (QStringList{"English=en", "French=fr", "German=de"}));
    QCOMPARE(comboCode(ui.cb_lang_chooser), QStringLiteral("en"));
    // The chooser starts on its own first row, not on fr, which comes first in the language list.
    QCOMPARE(dialog->getReferencingLanguage(), QStringLiteral("en"));
    // Each language without texts of its own starts with the site's; French keeps its own.
    QCOMPARE(title(dialog->generalSettings(), QStringLiteral("en")), QStringLiteral("typed before"));
    QCOMPARE(title(dialog->generalSettings(), QStringLiteral("de")), QStringLiteral("typed before"));
    QCOMPARE(title(dialog->generalSettings(), QStringLiteral("fr")), QStringLiteral("Bonjour"));
    QCOMPARE(ui.edit_default_page_title->text(), QStringLiteral("typed before"));
    QCOMPARE(title(dialog->generalSettings(), QString()), QStringLiteral("typed before"));
    // On a multilingual site the default language is chosen among the site's languages, not among
    // the catalogues.
    QCOMPARE(comboRows(ui.cb_default_language), comboRows(ui.cb_lang_chooser));

    // Choosing another language saves the edits first.
    ui.edit_default_page_title->setText(QStringLiteral("Hello"));
    // Row 2 is German in display-name order.
    ui.cb_lang_chooser->setCurrentIndex(2);
    QCOMPARE(dialog->getReferencingLanguage(), QStringLiteral("de"));
    QCOMPARE(title(dialog->generalSettings(), QStringLiteral("en")), QStringLiteral("Hello"));

    // Unticking goes back to the record without a language.
    ui.groubox_multilanguage_definition->setChecked(false);
    QCOMPARE(dialog->getReferencingLanguage(), QString());
    // Back to the title of the record without a language; "Hello" was stored under en and does not
    // overwrite it.
    QCOMPARE(ui.edit_default_page_title->text(), QStringLiteral("typed before"));
    QVERIFY(ui.cb_lang_chooser->isHidden());
}

void TestWebSitePropertiesDlg::removingTheShownLanguage()
{
    ProjectGeneralSettings general = site->project->generalSettings();
    setTitle(general, QStringLiteral("fr"), QStringLiteral("Bonjour"));
    setTitle(general, QStringLiteral("de"), QStringLiteral("Hallo"));
    general.setDefaultMessageLanguage(QStringLiteral("fr"));
    auto dialog = open(general, languages(true, {"fr", "de", "en"}), QStringLiteral("fr"));
    auto &ui = dialog->form();
    QCOMPARE(comboCode(ui.cb_lang_chooser), QStringLiteral("fr"));
    QCOMPARE(ui.edit_default_page_title->text(), QStringLiteral("Bonjour"));
    QCOMPARE(comboCode(ui.cb_default_language), QStringLiteral("fr"));
    // Left unsaved on purpose: removing the language has to store this text before the view moves
    // to another record.
    ui.edit_default_page_title->setText(QStringLiteral("Salut"));

    selectLanguage(ui.list_languages, QStringLiteral("fr"));
    languageButton(*dialog, "bt_remove_language")->click();
    QCOMPARE(listCodes(ui.list_languages), (QStringList{"de", "en"}));
    QCOMPARE(title(dialog->generalSettings(), QStringLiteral("fr")), QStringLiteral("Salut"));
    // The next language shown is the first by display name, English, although de is now first in
    // the list.
    QCOMPARE(dialog->getReferencingLanguage(), QStringLiteral("en"));
    QCOMPARE(comboRows(ui.cb_lang_chooser), (QStringList{"English=en", "German=de"}));
    // The default was the removed language, so it moves on to English as well.
    QCOMPARE(comboCode(ui.cb_default_language), QStringLiteral("en"));

    ok(*dialog);
    QCOMPARE(dialog->multilanguageSettings().languages(), (QStringList{"de", "en"}));
    QCOMPARE(dialog->generalSettings().defaultMessageLanguage(), QStringLiteral("en"));
    // The removed language keeps its texts.
    QCOMPARE(title(dialog->generalSettings(), QStringLiteral("fr")), QStringLiteral("Salut"));
}

void TestWebSitePropertiesDlg::lastLanguageStays()
{
    // With a single interface language there is nothing to top the list up with, so the dialog
    // opens with one language.
    Translations::setLanguages({QStringLiteral("en")});
    auto dialog = open(site->project->generalSettings(), languages(true, {"en"}), QStringLiteral("en"));
    // The languages are shared by the whole program, so they are put back before the first check
    // that could leave this function early.
    Translations::setLanguages({QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")});
    auto &ui = dialog->form();
    QCOMPARE(listCodes(ui.list_languages), QStringList{"en"});
    selectLanguage(ui.list_languages, QStringLiteral("en"));
    languageButton(*dialog, "bt_remove_language")->click();
    // A site keeps at least one language, so removing the only one does nothing.
    QCOMPARE(listCodes(ui.list_languages), QStringList{"en"});

    // Nothing current: nothing removed either.
    answer = [](QDialog *dialog) { return answerChooser(dialog, QStringLiteral("de")); };
    // The second language lifts the rule about the last one; the next click can then only be
    // stopped by the missing current item.
    languageButton(*dialog, "bt_add_language")->click();
    ui.list_languages->setCurrentItem(nullptr);
    languageButton(*dialog, "bt_remove_language")->click();
    QCOMPARE(listCodes(ui.list_languages), (QStringList{"en", "de"}));
}

void TestWebSitePropertiesDlg::addingLanguages_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("refilled");

    // The last column says whether both combos get a new model.
    QTest::newRow("new language appended") << "it" << QStringList{"fr", "en", "it"} << true;
    // Choosing a language already in the list ends early: neither the list nor the combos change.
    QTest::newRow("present language") << "en" << QStringList{"fr", "en"} << false;
    // Cancelling leaves the list alone, yet the combos are still given new models.
    QTest::newRow("cancelled chooser") << "" << QStringList{"fr", "en"} << true;
}

void TestWebSitePropertiesDlg::addingLanguages()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, codes);
    QFETCH(bool, refilled);

    auto dialog = open(site->project->generalSettings(), languages(true, {"fr", "en"}), QStringLiteral("fr"));
    auto &ui = dialog->form();
    // The old model pointers are kept only for comparison: a different pointer after the click
    // means that the combo was filled anew.
    QAbstractItemModel *referencing = ui.cb_lang_chooser->model();
    QAbstractItemModel *defaults = ui.cb_default_language->model();
    // The value is captured by copy, because the callback is kept in a member and outlives this
    // function.
    answer = [chosen](QDialog *dialog) { return answerChooser(dialog, chosen); };
    languageButton(*dialog, "bt_add_language")->click();
    // Comparing the whole record also proves that no message box appeared, for instance for a
    // language already present.
    QCOMPARE(opened, QStringList{"LangageChooserDlg"});
    QCOMPARE(listCodes(ui.list_languages), codes);
    QCOMPARE(ui.cb_lang_chooser->model() != referencing, refilled);
    QCOMPARE(ui.cb_default_language->model() != defaults, refilled);
    QCOMPARE(ui.cb_lang_chooser->count(), codes.size());
    // The language shown survives the new model.
    QCOMPARE(dialog->getReferencingLanguage(), QStringLiteral("fr"));
    ok(*dialog);
    QCOMPARE(dialog->multilanguageSettings().languages(), codes);
}

void TestWebSitePropertiesDlg::moving_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("middle up") << "en" << true << QStringList{"en", "fr", "de"};
    QTest::newRow("middle down") << "en" << false << QStringList{"fr", "de", "en"};
    // At either end the move does nothing; it does not wrap round to the other side.
    QTest::newRow("top up") << "fr" << true << QStringList{"fr", "en", "de"};
    QTest::newRow("bottom down") << "de" << false << QStringList{"fr", "en", "de"};
    // The empty code makes selectLanguage() leave nothing current, so there is nothing to move.
    QTest::newRow("nothing current, up") << "" << true << QStringList{"fr", "en", "de"};
    QTest::newRow("nothing current, down") << "" << false << QStringList{"fr", "en", "de"};
}

void TestWebSitePropertiesDlg::moving()
{
    QFETCH(QString, current);
    QFETCH(bool, up);
    QFETCH(QStringList, codes);

    auto dialog = open(site->project->generalSettings(), languages(true, {"fr", "en", "de"}), QStringLiteral("fr"));
    auto &ui = dialog->form();
    QAbstractItemModel *referencing = ui.cb_lang_chooser->model();
    selectLanguage(ui.list_languages, current);
    languageButton(*dialog, up ? "bt_up_language" : "bt_down_language")->click();
    QCOMPARE(listCodes(ui.list_languages), codes);
    // The moved item stays current, so a second click would move the same language on.
    QCOMPARE(ui.list_languages->currentItem() ? ui.list_languages->currentItem()->data(0, Qt::UserRole).toString()
                                              : QString(),
             current);
    // The combos are sorted by display name, so the order of the list does not concern them and
    // they keep their model.
    QCOMPARE(ui.cb_lang_chooser->model(), referencing);
    ok(*dialog);
    QCOMPARE(dialog->multilanguageSettings().languages(), codes);
}

// ---------------------------------------------------------------------------------------------
// The other settings

void TestWebSitePropertiesDlg::generationMode_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("data");
    // The row to choose: 0 Flash, 1 HTML, 2 both. -1 chooses nothing, and -2 goes to another row
    // and back. The data values follow another order: 1 HTML, 2 Flash, 3 both.
    QTest::addColumn<int>("picked");
    QTest::addColumn<bool>("storedFlash");
    QTest::addColumn<bool>("storedMobile");

    // Without a pick the flags stay exactly as stored; a pick sets both from the item.
    QTest::newRow("HTML, neither flag") << false << false << "Generate CSS3/HTML pages" << 1 << -1 << false << false;
    // Same text and data as the row without flags, so two stored states share one item; this is
    // why the flags must not be rewritten unasked.
    QTest::newRow("HTML, mobile flag") << false << true << "Generate CSS3/HTML pages" << 1 << -1 << false << true;
    QTest::newRow("Flash") << true << false << "Generate Flash pages" << 2 << -1 << true << false;
    QTest::newRow("Flash + HTML") << true << true << "Flash + CSS3/HTML for mobile" << 3 << -1 << true << true;
    // Choosing the row that is already current is no change, so the mobile flag stays false.
    QTest::newRow("HTML picked again") << false << false << "Generate CSS3/HTML pages" << 1 << 1 << false << false;
    QTest::newRow("HTML to Flash") << false << false << "Generate CSS3/HTML pages" << 1 << 0 << true << false;
    QTest::newRow("HTML to both") << false << false << "Generate CSS3/HTML pages" << 1 << 2 << true << true;
    // A real change to HTML sets the mobile flag, unlike the HTML row with neither flag, which is
    // left as it was.
    QTest::newRow("Flash to HTML") << true << false << "Generate Flash pages" << 2 << 1 << false << true;
    QTest::newRow("both to Flash") << true << true << "Flash + CSS3/HTML for mobile" << 3 << 0 << true << false;
    // Picked away and back: nothing changed.
    QTest::newRow("Flash, away and back") << true << false << "Generate Flash pages" << 2 << -2 << true << false;
}

void TestWebSitePropertiesDlg::generationMode()
{
    QFETCH(bool, flash);
    QFETCH(bool, mobile);
    QFETCH(QString, shown);
    QFETCH(int, data);
    QFETCH(int, picked);
    QFETCH(bool, storedFlash);
    QFETCH(bool, storedMobile);

    ProjectGeneralSettings general = site->project->generalSettings();
    general.setHasWebRenderingFlash(flash);
    general.setHasMobileVersion(mobile);
    auto dialog = open(general, site->project->multilanguage());
    QComboBox *combo = dialog->form().cb_type_rendering;
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(combo->currentData().toInt(), data);
    const int start = combo->currentIndex();
    if (picked == -2) {
        // From Flash at row 0 this goes to row 1 and then back to 0.
        combo->setCurrentIndex((start + 1) % 3);
        combo->setCurrentIndex(start);
    } else if (picked >= 0) {
        combo->setCurrentIndex(picked);
    }
    ok(*dialog);
    // The flags are read after OK, so the two steps of going away and back count only by where
    // they end.
    QCOMPARE(dialog->generalSettings().hasWebRenderingFlash(), storedFlash);
    QCOMPARE(dialog->generalSettings().hasMobileVersion(), storedMobile);
}

void TestWebSitePropertiesDlg::headCodeKeywordsAndFlags()
{
    ProjectGeneralSettings general = site->project->generalSettings();
    // A document as QTextEdit writes it as HTML, with the head code escaped inside a paragraph.
    // The dialog has to take out its plain text.
    general.setGlobalHeadCode(QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"><html><head><meta name=\"qrichtext\" content=\"1\" />"
        "</head><body><p>&lt;meta name=\"x\"&gt;</p></body></html>"));
    general.setSitemapEnabled(false);
    general.setCompressXmlDatas(true);
    general.setUsePatchFfToOpenLink(false);
    general.setBlockMouseRightClick(false);
    auto dialog = open(general, languages(true, {"en", "de"}), QStringLiteral("en"));
    auto &ui = dialog->form();
    QCOMPARE(ui.edit_head_code->toPlainText(), QStringLiteral("<meta name=\"x\">"));
    QVERIFY(!ui.cbAutomaticSiteMap->isChecked());
    QVERIFY(ui.cb_compress_xml_datas->isChecked());
    QVERIFY(!ui.cb_use_FF_patch_to_open_links->isChecked());

    // Blanks round the words and empty parts between separators have to vanish: both ; and ,
    // separate, and the result is "one, two, three".
    ui.edit_default_page_keywords->setText(QStringLiteral(" one ;; two , three,"));
    ui.cbAutomaticSiteMap->setChecked(true);
    ui.cb_compress_xml_datas->setChecked(false);
    ui.cb_use_FF_patch_to_open_links->setChecked(true);
    ui.cb_block_right_clic->setChecked(true);
    // The right click is written at once, the others on OK.
    QVERIFY(dialog->generalSettings().blockMouseRightClick());
    // Ticked above, but still false here, because this flag waits for OK.
    QVERIFY(!dialog->generalSettings().isSitemapEnabled());
    ok(*dialog);
    // Refers to the dialog's own settings, so it is valid only while that dialog exists.
    const ProjectGeneralSettings &stored = dialog->generalSettings();
    QCOMPARE(stored.globalHeadCode(), QStringLiteral("<meta name=\"x\">"));
    QCOMPARE(stored.webKeywords(QStringLiteral("en")), QStringLiteral("one, two, three"));
    QVERIFY(stored.isSitemapEnabled());
    QVERIFY(!stored.compressXmlDatas());
    QVERIFY(stored.usePatchFfToOpenLink());
    QVERIFY(stored.blockMouseRightClick());

    // Plain head code stays as typed, markup included.
    general.setGlobalHeadCode(QStringLiteral("<b>not rich</b>"));
    // The first dialog edited its own copy, so general still carries the languages and flags set
    // above, with only the head code replaced.
    auto plain = open(general, languages(true, {"en", "de"}), QStringLiteral("en"));
    QCOMPARE(plain->form().edit_head_code->toPlainText(), QStringLiteral("<b>not rich</b>"));
}

void TestWebSitePropertiesDlg::password_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("letters, digits, - and _") << "aB3-_x" << "aB3-_x";
    // Until a letter stands first, each other key is refused: the 1 is dropped, and a, b, c follow
    // as usual.
    QTest::newRow("leading digit") << "1abc" << "abc";
    QTest::newRow("leading hyphen") << "-abc" << "abc";
    QTest::newRow("leading underscore") << "_abc" << "abc";
    // A refused key in the middle leaves the text before it alone, so typing simply goes on.
    QTest::newRow("blank inside") << "ab cd" << "abcd";
    QTest::newRow("one letter") << "a" << "a";
}

void TestWebSitePropertiesDlg::password()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    ProjectGeneralSettings general = site->project->generalSettings();
    general.setAccessPassword(QStringLiteral("old"));
    auto dialog = open(general, site->project->multilanguage());
    QLineEdit *edit = dialog->form().edit_protection_password;
    QCOMPARE(edit->text(), QStringLiteral("old"));
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    // The password is masked, so what is displayed differs from the text.
    QVERIFY(edit->displayText() != edit->text());
    edit->clear();
    // The password is stored on each change, without OK, and an empty one is accepted.
    QCOMPARE(dialog->generalSettings().accessPassword(), QString());
    // Sent key by key, so the field can refuse single characters; setText() with the whole string
    // would not show that.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    QCOMPARE(dialog->generalSettings().accessPassword(), kept);
}

// ---------------------------------------------------------------------------------------------
// Screenshot

void TestWebSitePropertiesDlg::screenshotChosen()
{
    // 400 by 300 has the same proportions as 120 by 90, so the picture fills the target exactly.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 200));
    chosenFile = work.path() + QStringLiteral("/shot.png");
    QVERIFY(picture.save(chosenFile));

    ProjectGeneralSettings general = site->project->generalSettings();
    general.setScreenshotEnabled(true);
    general.setScreenshotAuto(true);
    auto dialog = open(general, site->project->multilanguage());
    auto &ui = dialog->form();
    QVERIFY(!ui.label_preview_screenshot->isHidden());
    // While the screenshot is managed automatically, choosing one by hand is disabled.
    QVERIFY(!ui.bt_choose_screenshot->isEnabled());
    ui.cb_manage_screenshot_auto->setChecked(false);
    // Written at once, not on OK.
    QVERIFY(!dialog->generalSettings().isScreenshotAuto());
    QVERIFY(ui.bt_choose_screenshot->isEnabled());
    // No screenshot has been saved for this site yet, so the preview is empty.
    QVERIFY(ui.label_preview_screenshot->pixmap().isNull());

    ModificationStamp &stamp = site->project->screenshotStamp();
    // Compared after the click: the id changes exactly when a screenshot was written.
    const QString before = stamp.modificationId();
    ui.bt_choose_screenshot->click();
    QCOMPARE(opened.join(" / "), QStringLiteral("QFileDialog: Choose images to open"));
    // One entry covers the image formats together, with *.png somewhere inside it, so no switching
    // between filters is needed.
    QCOMPARE(fileFilters.size(), 1);
    QVERIFY2(fileFilters.first().startsWith(QLatin1String("Images (*.")) && fileFilters.first().contains(" *.png "),
             qPrintable(fileFilters.first()));
    const QString touched = stamp.modificationId();
    QVERIFY(touched != before);
    QImageReader reader(screenshot());
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(120, 90));
    // Written at quality 100: the same bytes as the scaled picture saved so.
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    // The same scaling and quality as expected of the dialog; any other size, smoothing or quality
    // would give different bytes.
    picture.scaled(QSize(120, 90), Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&expected, "JPEG", 100);
    QFile written(screenshot());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected.data());
    QVERIFY(!ui.label_preview_screenshot->pixmap().isNull());

    // Unticking the box hides the preview and disables the button.
    ui.gb_enable_screenshot->setChecked(false);
    QVERIFY(!dialog->generalSettings().isScreenshotEnabled());
    QVERIFY(ui.label_preview_screenshot->isHidden());
    // Disabled again although automatic management is off: the button needs the box ticked as
    // well.
    QVERIFY(!ui.bt_choose_screenshot->isEnabled());

    // Cancelling does not undo the screenshot. The file and the stamp were changed when it was
    // chosen, independently of the dialog's settings.
    dialog->reject();
    dialog.reset();
    QVERIFY(QFile::exists(screenshot()));
    QCOMPARE(stamp.modificationId(), touched);
    // The project's own settings are untouched; only the dialog's copy had the flag cleared.
    QVERIFY(site->project->generalSettings().isScreenshotAuto());
}

void TestWebSitePropertiesDlg::screenshotUnchanged_data()
{
    QTest::addColumn<QString>("file");
    // The empty name leaves chosenFile empty, so the handler cancels the file chooser.
    QTest::newRow("cancelled chooser") << QString();
    QTest::newRow("not an image") << QStringLiteral("notes.png");
}

void TestWebSitePropertiesDlg::screenshotUnchanged()
{
    QFETCH(QString, file);
    if (!file.isEmpty()) {
        chosenFile = work.path() + QLatin1Char('/') + file;
        // Declared inside the block, so the file is closed and its text written out before the
        // dialog reads it.
        QFile text(chosenFile);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no picture here");
    }
    ProjectGeneralSettings general = site->project->generalSettings();
    general.setScreenshotEnabled(true);
    general.setScreenshotAuto(false);
    auto dialog = open(general, site->project->multilanguage());
    ModificationStamp &stamp = site->project->screenshotStamp();
    const QString before = stamp.modificationId();
    dialog->form().bt_choose_screenshot->click();
    // Only the file chooser opened: a file that is no image is passed over without a message.
    QCOMPARE(opened.size(), 1);
    QVERIFY(!QFile::exists(screenshot()));
    // Nothing was written, so the stamp must not announce a new screenshot.
    QCOMPARE(stamp.modificationId(), before);
}

void TestWebSitePropertiesDlg::screenshotNotSaved()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    chosenFile = work.path() + QStringLiteral("/small.png");
    QVERIFY(picture.save(chosenFile));
    // A file where the folder should be.
    const QString blocked = site->project->projectContext().rootPath() + QStringLiteral("screenshot");
    // The folder has to go first, or the file of the same name could not be created.
    QDir(blocked).removeRecursively();
    QFile block(blocked);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();

    ProjectGeneralSettings general = site->project->generalSettings();
    general.setScreenshotEnabled(true);
    general.setScreenshotAuto(false);
    auto dialog = open(general, site->project->multilanguage());
    ModificationStamp &stamp = site->project->screenshotStamp();
    const QString before = stamp.modificationId();
    dialog->form().bt_choose_screenshot->click();
    // The file chooser first, then the message box with the error.
    QCOMPARE(opened.size(), 2);
    // The message shows the path with the platform's separators, so the expected text is converted
    // the same way.
    QCOMPARE(opened.last(), QStringLiteral("StylizedMessageBox: The screenshot could not be saved in %1.")
                                .arg(QDir::toNativeSeparators(screenshot())));
    // A failed save must not change the stamp either, or the missing picture would count as new.
    QCOMPARE(stamp.modificationId(), before);
}

void TestWebSitePropertiesDlg::grab()
{
    ProjectGeneralSettings general = site->project->generalSettings();
    setTitle(general, QStringLiteral("en"), QStringLiteral("My site"));
    general.setScreenshotEnabled(true);
    general.setScreenshotAuto(false);
    general.setGlobalHeadCode(QStringLiteral("<meta name=\"robots\" content=\"index\">"));
    // An HTML site, as every new site is.
    general.setHasWebRenderingFlash(false);
    general.setHasMobileVersion(false);
    auto dialog = open(general, languages(true, {"en", "de", "fr"}), QStringLiteral("en"));
    // Every page side by side.
    QList<QImage> pages;
    for (QAction *action : dialog->form().toolBar->actions()) {
        // Triggering the action switches the page, so the following grab shows that page.
        action->trigger();
        pages << dialog->grab().toImage();
    }
    // As wide as the pages together and as high as one, which works because the dialog's size is
    // fixed. Five pages of 480 pixels give 2400 at a scale of 1.
    QImage both(pages.first().width() * int(pages.size()), pages.first().height(), QImage::Format_RGB32);
    QPainter painter(&both);
    for (int i = 0; i < pages.size(); ++i)
        painter.drawImage(i * pages.first().width(), 0, pages.at(i));
    // Painting has to end before the image is saved.
    painter.end();
    const QString folder = QStringLiteral(QV_BUILD_DIR "/tests/grabs");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/site_properties.png");
    // The picture is not compared with anything; the test fails only if it cannot be written, and
    // the path is printed so that a person can look at it.
    QVERIFY(both.save(path));
    qInfo("grabbed %s", qPrintable(path));
}

void TestWebSitePropertiesDlg::wording_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("flash");
    QTest::addColumn<QString>("generation");

    QTest::newRow("en") << "app_en.qm" << "Site properties"
                        << "Password of the protected pages (a letter, then letters, digits, - or _):"
                        << "Generate Flash pages" << "Quorvastelle generates the pages";
    QTest::newRow("fr") << "app_fr.qm" << "Propriétés du site"
                        << "Mot de passe des pages protégées (une lettre, puis des lettres, chiffres, - ou _) :"
                        << "Générer des pages Flash" << "Quorvastelle génère les pages";
}

// The program's catalogues give readable words for the keys of the form and the dialog.
void TestWebSitePropertiesDlg::wording()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, password);
    QFETCH(QString, flash);
    QFETCH(QString, generation);

    QTranslator translator;
    // An absolute path, because initTestCase() made the temporary folder the working directory and
    // the catalogues there are empty.
    QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/") + catalogue));
    // Installed before the dialog is built, because the texts are looked up while the form is
    // being set up.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    auto dialog = open(site->project->generalSettings(), site->project->multilanguage());
    auto &ui = dialog->form();
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(ui.label_password->text(), password);
    QCOMPARE(ui.cb_type_rendering->itemText(0), flash);
    // Only the beginning is compared, so the rest of this longer text may change freely.
    QVERIFY2(ui.lGenerationMode->text().startsWith(generation), qPrintable(ui.lGenerationMode->text()));
    // The dialog goes before the translator, since removing a translator sends a language change
    // to the widgets that still exist.
    dialog.reset();
    QCoreApplication::removeTranslator(&translator);
}

QV_TEST_MAIN(TestWebSitePropertiesDlg)
#include "tst_WebSitePropertiesDlg.moc"
