// The forms of the classes under test, generated for this test too.
#include "ui_TemplatePageBgPropertiesWidget.h"
#include "ui_WebPagePropertiesDlg.h"
#include "ui_WebPageStandardBgPropsWidget.h"

#include "support/ModalAnswers.h"
#include "support/PagePanel.h"
#include "support/PagesSite.h"

#include "inspector/ImagePreview.h"
#include "model/MultilanguageSettings.h"
#include "model/WebPageData.h"
#include "properties/ComboBoxLanguages.h"
#include "properties/PreviewPagesWidget.h"
#include "properties/TemplatePageBgPropertiesWidget.h"
#include "properties/WebPagePropertiesDlg.h"
#include "properties/WebPageStandardBgPropsWidget.h"
#include "resources/ResourcesPagesTreeView.h"
#include "values/LanguageDependantDataPage.h"
#include "widgets/StylizedMessageBox.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

namespace {

// Object names stay the same under a translation, so the expected lists can be compared whatever
// language is installed. The order is that of the bar, and pageKinds() relies on it.
QStringList actionNames(QToolBar *bar)
{
    QStringList names;
    for (QAction *action : bar->actions())
        names.append(action->objectName());
    return names;
}

// Kept apart from actionNames() because the two lists can differ: a stack page may have no action
// leading to it, as wReferencement has none when a template is edited.
QStringList stackNames(QStackedWidget *stack)
{
    QStringList names;
    for (int i = 0; i < stack->count(); ++i)
        names.append(stack->widget(i)->objectName());
    return names;
}

// The cast is unchecked and find() gives null for a language without a record. Callers dereference
// the result at once, so ask for a code only where the record must exist by then.
LanguageDependantDataPage *record(LanguageDependantDataList &list, const QString &code)
{
    return static_cast<LanguageDependantDataPage *>(list.find(code));
}

// Writes straight into the list it is given, which in these tests is the page's own. It therefore
// has to run before open() if the dialog is to show the title. An empty code addresses the
// language-neutral record.
void setRecord(LanguageDependantDataList &list, const QString &code, const QString &title)
{
    auto *data = static_cast<LanguageDependantDataPage *>(
        list.dataForLanguage(code, true, "LanguageDependantDataPage"));
    data->setWebTitle(title);
}

// Answers every message box with OK and keeps its text.
struct Messages
{
    // Declared before the handler that appends to it: members are built in order and destroyed in
    // reverse, so the list outlives the handler. The handler captures this, so a Messages object
    // must stay where it was created.
    QStringList texts;
    ModalAnswers answers{[this](QDialog *dialog) {
        // A dialog of another kind leaves an entry too, so an unexpected window makes the
        // comparison of the texts fail instead of passing unnoticed.
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            texts.append(box->mainText());
        else
            texts.append(QStringLiteral("<other dialog>"));
        return int(QDialogButtonBox::Ok);
    }};
};

} // namespace

class TestWebPagePropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form_data();
    void form();
    void toolBarAndStack();
    void pageKinds_data();
    void pageKinds();
    void openingTab_data();
    void openingTab();
    void languageSwitchKeepsEdits();
    void multilanguageToggle();
    void keywordsAreNormalised();
    void customName_data();
    void customName();
    void loadedNameOutsideThePatternIsRefused();
    void useTemplate();
    void cancelLeavesThePage();
    void okWritesOnlyUnderConstruction();
    void grab();
    void frenchWording();

private:
    std::unique_ptr<WebPagePropertiesDlg> open(const QString &pageName, const QString &tab = QString(),
                                               bool multilanguage = false, const QString &code = QString());
    static void ok(WebPagePropertiesDlg &dialog);
    // Goes through the site that init() opened, so it can be used only between init() and
    // cleanup(). What it returns is the page itself, not the dialog's working copy.
    WebPageData *page(const QString &name) const { return site->project->getPage(name); }
    std::unique_ptr<PagesSite> site;
};

void TestWebPagePropertiesDlg::initTestCase()
{
    // Relative paths used during the tests resolve against the build folder, wherever the program
    // was started from.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

// Qt Test runs this before each test function and again before each data row. The tests change
// pages and site settings freely, and a new site keeps those changes from reaching the next row.
void TestWebPagePropertiesDlg::init()
{
    site = std::make_unique<PagesSite>();
    QVERIFY(site->open());
}

// The dialogs are local to the test functions, so they are gone before this runs, even when a
// check failed and returned early. The site with its pages thus outlives the dialog that points to
// them.
void TestWebPagePropertiesDlg::cleanup()
{
    site.reset();
}

// Opens the dialog on the page's own background and language records. The defaults give the first
// tab, no multilanguage and the neutral texts. It returns null if the window does not become
// active; callers must check that themselves, because QVERIFY returns without a value and cannot
// stand in a function with a result.
std::unique_ptr<WebPagePropertiesDlg> TestWebPagePropertiesDlg::open(const QString &pageName, const QString &tab,
                                                                     bool multilanguage, const QString &code)
{
    WebPageData *data = page(pageName);
    auto dialog = std::make_unique<WebPagePropertiesDlg>(nullptr, tab, data, data->background(), multilanguage, code,
                                                         data->languageDatas());
    // Shown without exec(), so control comes back to the test while the dialog is open. The
    // visibility checks need a shown window, and QApplication::focusWidget() needs an active one.
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    return dialog;
}

// Clicks the real button, so the dialog's own checks run and may refuse. The dialog can still be
// open afterwards; look at result() and isVisible() to learn which way it went.
void TestWebPagePropertiesDlg::ok(WebPagePropertiesDlg &dialog)
{
    dialog.form().buttonBox->button(QDialogButtonBox::Ok)->click();
}

// The texts are the wording shown without a translator and are compared letter by letter, so a
// change of wording in the form has to be made here as well.
void TestWebPagePropertiesDlg::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("checkbox_use_template") << "checkbox_use_template" << "Use template";
    QTest::newRow("lLanguage") << "lLanguage" << "Language :";
    QTest::newRow("groupBox") << "groupBox" << "Referencement";
    QTest::newRow("label_web_title") << "label_web_title" << "default page title";
    QTest::newRow("label_web_keywords") << "label_web_keywords" << "keywords";
    QTest::newRow("label_web_description") << "label_web_description" << "description";
    QTest::newRow("gbPassword") << "gbPassword" << "Password";
    QTest::newRow("checkbox_page_is_protected") << "checkbox_page_is_protected" << "page is protected";
    QTest::newRow("checkBox_multilangage") << "checkBox_multilangage"
                                           << "Activate multilangage properties on this page";
    QTest::newRow("gbHTMLCode") << "gbHTMLCode" << "Code HTML";
    QTest::newRow("label_head_code") << "label_head_code" << "Head code description";
    QTest::newRow("label") << "label" << "Page name descriptio";
    QTest::newRow("lAdvancedBottom") << "lAdvancedBottom"
                                     << "Attention, it remain to you to check that the name is not already used";
    QTest::newRow("gbUnderConstruction") << "gbUnderConstruction" << "Under construction gb";
    QTest::newRow("cbUnderConstruction") << "cbUnderConstruction" << "Under construction";
}

void TestWebPagePropertiesDlg::form()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    auto dialog = open(QStringLiteral("1.wpml"));
    QVERIFY(dialog);
    // Looked up by name because the name comes from the data row. A widget renamed in the form
    // fails here rather than at compile time.
    QWidget *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->font().pixelSize(), 11);
    // A group box keeps its text in title(), while labels and check boxes both answer to the
    // "text" property. The two kinds also differ in weight: bold for the boxes, normal for the
    // rest.
    if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        QCOMPARE(box->title(), text);
        QVERIFY(box->isFlat());
        QVERIFY(box->font().bold());
        QCOMPARE(box->styleSheet(), QStringLiteral("*{font-size:11px;font-weight:bold}"));
    } else {
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->styleSheet(), QStringLiteral("*{font-size:11px;font-weight:normal}"));
    }
}

void TestWebPagePropertiesDlg::toolBarAndStack()
{
    auto dialog = open(QStringLiteral("1.wpml"));
    QVERIFY(dialog);
    auto &ui = dialog->form();
    QCOMPARE(dialog->objectName(), QStringLiteral("WebPagePropertiesDlgClass"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("WebPagePropertiesDlg"));
    // Size, minimum and maximum are the same, which is what makes the window impossible to resize.
    QCOMPARE(dialog->size(), QSize(547, 607));
    QCOMPARE(dialog->minimumSize(), QSize(547, 607));
    QCOMPARE(dialog->maximumSize(), QSize(547, 607));
    QCOMPARE(dialog->layout()->menuBar(), ui.toolBar);
    QVERIFY(!ui.toolBar->isMovable());
    QVERIFY(!ui.toolBar->isFloatable());
    QCOMPARE(ui.toolBar->iconSize(), QSize(32, 32));
    const QStringList texts{"Background", "Referencement", "Protection", "Multilanguage", "Advanced"};
    for (QAction *action : ui.toolBar->actions()) {
        QVERIFY(action->isCheckable());
        QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        QVERIFY(texts.contains(action->text()));
    }
    QVERIFY(!QIcon(QStringLiteral(":/page/Resources/page/protection.png")).isNull());
    QCOMPARE(ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(ui.edit_head_code->minimumHeight(), 180);
    QCOMPARE(ui.edit_page_name->maxLength(), 32);

    // The language combo replaces the form's, right after its label; the sheets follow the template box.
    QVERIFY(!dialog->findChild<QComboBox *>(QStringLiteral("combobox_lang")));
    // Position 0 holds the label, so the combo at position 1 stands directly after it. Inserting
    // another widget between them breaks this check.
    QCOMPARE(ui.fLanguage->layout()->itemAt(1)->widget(), dialog->languageCombo());
    QCOMPARE(dialog->languageCombo()->styleSheet(), ui.lLanguage->styleSheet());
    QCOMPARE(ui.wBackground->layout()->itemAt(1)->widget(), dialog->standardSheet());
    QCOMPARE(ui.wBackground->layout()->itemAt(2)->widget(), dialog->templateSheet());

    // Each action shows its page and unchecks the others.
    QList<QAction *> actions = ui.toolBar->actions();
    // The dialog opens on the first action, so the walk starts from the last one. That way each
    // trigger is a real change of page, and the first page is reached by switching back to it.
    std::reverse(actions.begin(), actions.end());
    for (QAction *action : actions) {
        action->trigger();
        // Comparing the two positions works for an ordinary page, where bar and stack run in step.
        // It would not for a template on a multilingual site: aMultilanguage is action 1 there,
        // but wMultilanguage is stack page 2.
        QCOMPARE(ui.stackedWidget->currentIndex(), ui.toolBar->actions().indexOf(action));
        for (QAction *other : ui.toolBar->actions())
            QCOMPARE(other->isChecked(), other == action);
    }
}

// Two things decide the tabs: whether the page is a template and whether the site is multilingual.
// A template loses three actions but just one stack page, wProtection; wReferencement and
// wAdvanced stay in the stack without an action. A single-language site loses both the action and
// the page for languages.
void TestWebPagePropertiesDlg::pageKinds_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<bool>("multilingualSite");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("stack");

    QTest::newRow("page") << "2.wpml" << true
                          << QStringList{"aBackground", "aReferencement", "aProtection", "aMultilanguage", "aAdvanced"}
                          << QStringList{"wBackground", "wReferencement", "wProtection", "wMultilanguage", "wAdvanced"};
    QTest::newRow("template") << "Model.wtml" << true << QStringList{"aBackground", "aMultilanguage"}
                              << QStringList{"wBackground", "wReferencement", "wMultilanguage", "wAdvanced"};
    QTest::newRow("single-language page")
        << "2.wpml" << false << QStringList{"aBackground", "aReferencement", "aProtection", "aAdvanced"}
        << QStringList{"wBackground", "wReferencement", "wProtection", "wAdvanced"};
    QTest::newRow("single-language template") << "Model.wtml" << false << QStringList{"aBackground"}
                                              << QStringList{"wBackground", "wReferencement", "wAdvanced"};
}

void TestWebPagePropertiesDlg::pageKinds()
{
    QFETCH(QString, pageName);
    QFETCH(bool, multilingualSite);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, stack);

    // Set before the dialog is built, since the language tab depends on the site. The dialog's own
    // flag does not decide it: openingTab() passes false and still reaches that tab.
    site->project->multilanguage().setMultilanguage(multilingualSite);
    WebPageData *data = page(pageName);
    // Fields are filled even for templates, which have no tab to show most of them. After OK these
    // values must come back as they were, except the template name, which a template gives up:
    // "5.wtml" becomes empty.
    data->background().setTemplateName(QStringLiteral("5.wtml"));
    data->background().head_code = QStringLiteral("<meta name=\"x\">");
    data->background().custom_page_name = QStringLiteral("kept-name");
    data->setProtected(true);
    data->setUnderConstruction(true);
    // Two records with different titles show which one the dialog picked. "Titel" is expected even
    // when the multilanguage flag is false, so the language code alone selects the texts.
    setRecord(data->languageDatas(), QString(), QStringLiteral("neutral"));
    setRecord(data->languageDatas(), QStringLiteral("de"), QStringLiteral("Titel"));

    // As the opener does: the flag only on a multilingual site; the texts are the given language's anyway.
    auto dialog = open(pageName, QString(), multilingualSite, QStringLiteral("de"));
    QVERIFY(dialog);
    auto &ui = dialog->form();
    QCOMPARE(actionNames(ui.toolBar), actions);
    QCOMPARE(stackNames(ui.stackedWidget), stack);
    // isHidden() reports whether the frame itself was hidden. isVisible() would also be false when
    // the stack page around it is not the current one.
    QCOMPARE(!ui.fLanguage->isHidden(), multilingualSite);
    QCOMPARE(ui.edit_web_title->text(), QStringLiteral("Titel"));
    const bool isTemplate = data->isTemplate();
    // isVisible() can be used here because the background page, which holds the check box and both
    // sheets, is the one shown at opening.
    QCOMPARE(ui.checkbox_use_template->isVisible(), !isTemplate);
    QCOMPARE(dialog->templateSheet()->isVisible(), !isTemplate);
    QCOMPARE(dialog->standardSheet()->isVisible(), isTemplate);

    ok(*dialog);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->isMultilanguageEnabled(), multilingualSite);
    // An ordinary page keeps the template it was loaded with, which also shows that setting up the
    // check box from the loaded name does not clear that name.
    QCOMPARE(dialog->background().templateName(), isTemplate ? QString() : QStringLiteral("5.wtml"));
    QCOMPARE(dialog->background().head_code, QStringLiteral("<meta name=\"x\">"));
    QCOMPARE(dialog->background().custom_page_name, QStringLiteral("kept-name"));
    QVERIFY(dialog->isPageProtected());
    QVERIFY(data->isUnderConstruction());
}

void TestWebPagePropertiesDlg::openingTab_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty") << "" << "wBackground";
    QTest::newRow("tab_multilangage") << "tab_multilangage" << "wMultilanguage";
}

void TestWebPagePropertiesDlg::openingTab()
{
    QFETCH(QString, tab);
    QFETCH(QString, shown);

    auto dialog = open(QStringLiteral("2.wpml"), tab);
    QVERIFY(dialog);
    auto &ui = dialog->form();
    QCOMPARE(ui.stackedWidget->currentWidget()->objectName(), shown);
    // Turns the name of the stack page into that of its action by swapping the first letter:
    // "wMultilanguage" gives "aMultilanguage". This holds as long as both forms of a name differ
    // in that letter alone.
    for (QAction *action : ui.toolBar->actions())
        QCOMPARE(action->isChecked(), action->objectName() == QLatin1Char('a') + shown.mid(1));
}

void TestWebPagePropertiesDlg::languageSwitchKeepsEdits()
{
    // Fixes the languages the combo offers, so it must come before the dialog is opened.
    site->project->multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("de")});
    WebPageData *data = page(QStringLiteral("2.wpml"));
    setRecord(data->languageDatas(), QStringLiteral("fr"), QStringLiteral("Bonjour"));
    // Without a German record at the start, the one found later can only have been made by the
    // dialog.
    QVERIFY(!data->languageDatas().find(QStringLiteral("de")));

    auto dialog = open(QStringLiteral("2.wpml"), QStringLiteral("tab_multilangage"), true, QStringLiteral("fr"));
    QVERIFY(dialog);
    auto &ui = dialog->form();
    ComboBoxLanguages *combo = dialog->languageCombo();
    QCOMPARE(combo->currentLanguage(), QStringLiteral("fr"));
    QCOMPARE(ui.edit_web_title->text(), QStringLiteral("Bonjour"));
    // The blanks around the word are there on purpose: the title comes back as "Salut", so the
    // text is trimmed when it is stored on leaving the language.
    ui.edit_web_title->setText(QStringLiteral("  Salut  "));
    ui.edit_web_description->setText(QStringLiteral("Une page"));

    // setCurrentIndex() does not emit activated(), which QComboBox keeps for choices made by the
    // user. The signal is therefore sent by hand after the index has moved, as it would be after a
    // real choice.
    auto pick = [combo](const QString &code) {
        const int index = combo->findData(code);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    pick(QStringLiteral("de"));
    QCOMPARE(combo->currentLanguage(), QStringLiteral("de"));
    // Choosing a language without a record adds one to the dialog's list, and the fields come up
    // empty instead of keeping the French texts.
    QVERIFY(dialog->languageDatas().find(QStringLiteral("de")));
    QVERIFY(ui.edit_web_title->text().isEmpty());
    QVERIFY(ui.edit_web_description->text().isEmpty());
    ui.edit_web_title->setText(QStringLiteral("Hallo"));

    pick(QStringLiteral("fr"));
    QCOMPARE(ui.edit_web_title->text(), QStringLiteral("Salut"));
    QCOMPARE(ui.edit_web_description->text(), QStringLiteral("Une page"));
    // "Hallo" was typed and then left behind by the switch back to French, so the switch has to
    // store the old language's fields before loading the new ones.
    QCOMPARE(record(dialog->languageDatas(), QStringLiteral("de"))->webTitle(), QStringLiteral("Hallo"));
    // The page's own records are copies: untouched.
    QCOMPARE(record(data->languageDatas(), QStringLiteral("fr"))->webTitle(), QStringLiteral("Bonjour"));
    QVERIFY(!data->languageDatas().find(QStringLiteral("de")));
}

void TestWebPagePropertiesDlg::multilanguageToggle()
{
    WebPageData *data = page(QStringLiteral("1.wpml"));
    setRecord(data->languageDatas(), QString(), QStringLiteral("neutral"));
    // Neutral and English titles differ, so the title field tells which record is loaded after
    // each click on the check box.
    setRecord(data->languageDatas(), QStringLiteral("en"), QStringLiteral("English"));

    auto dialog = open(QStringLiteral("1.wpml"), QStringLiteral("tab_multilangage"), false, QString());
    QVERIFY(dialog);
    auto &ui = dialog->form();
    QVERIFY(ui.fLanguage->isHidden());
    QCOMPARE(ui.edit_web_title->text(), QStringLiteral("neutral"));
    QVERIFY(!dialog->isMultilanguageEnabled());

    // click() also emits clicked(), as the user's mouse would; setChecked() would emit toggled()
    // alone.
    ui.checkBox_multilangage->click();
    QVERIFY(dialog->isMultilanguageEnabled());
    QVERIFY(!ui.fLanguage->isHidden());
    QCOMPARE(dialog->languageCombo()->currentLanguage(), QStringLiteral("en"));
    // currentLanguage() and the data of the selected item are checked separately, because the
    // remembered language and the entry on display have to agree.
    QCOMPARE(dialog->languageCombo()->currentData().toString(), QStringLiteral("en"));
    QCOMPARE(ui.edit_web_title->text(), QStringLiteral("English"));
    ui.edit_web_title->setText(QStringLiteral("English, edited"));

    // The order inside the dialog matters here: the edited title must be stored under "en" before
    // the language falls back to neutral. The other way round it would land in the neutral record,
    // which still has to read "neutral".
    ui.checkBox_multilangage->click();
    QVERIFY(!dialog->isMultilanguageEnabled());
    QVERIFY(ui.fLanguage->isHidden());
    QCOMPARE(dialog->languageCombo()->currentLanguage(), QString());
    QCOMPARE(ui.edit_web_title->text(), QStringLiteral("neutral"));
    QCOMPARE(record(dialog->languageDatas(), QStringLiteral("en"))->webTitle(), QStringLiteral("English, edited"));
}

void TestWebPagePropertiesDlg::keywordsAreNormalised()
{
    auto dialog = open(QStringLiteral("2.wpml"), QString(), true, QStringLiteral("en"));
    QVERIFY(dialog);
    auto &ui = dialog->form();
    // Semicolons and commas both separate. The text splits into "a", "", "b", "c" and "", the
    // blanks are trimmed, the empty parts dropped, and the rest joined to "a, b, c".
    ui.edit_web_keywords->setText(QStringLiteral(" a ;; b , c,"));
    ComboBoxLanguages *combo = dialog->languageCombo();
    // Leaving English stores the keywords and returning loads them again, so the field itself must
    // show the cleaned list before OK is pressed.
    emit combo->activated(combo->findData(QStringLiteral("de")));
    emit combo->activated(combo->findData(QStringLiteral("en")));
    QCOMPARE(ui.edit_web_keywords->text(), QStringLiteral("a, b, c"));
    ok(*dialog);
    QCOMPARE(record(dialog->languageDatas(), QStringLiteral("en"))->webKeywords(), QStringLiteral("a, b, c"));
}

// The "shown" column is what the field lets in while typing, "stored" what the dialog holds after
// OK. A refused name stays as typed; an accepted one is put in lower case, so "MyPage" becomes
// "mypage".
void TestWebPagePropertiesDlg::customName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");

    // The limits are inclusive: 5 and 15 characters pass, 4 and 16 are refused. An empty name
    // passes too and means that no custom name is set.
    const QString length = QStringLiteral("Page name has 5-15 characters");
    QTest::newRow("empty") << "" << "" << "" << "";
    QTest::newRow("4 characters") << "abcd" << "abcd" << length << "abcd";
    QTest::newRow("5 characters") << "abcde" << "abcde" << "" << "abcde";
    QTest::newRow("15 characters") << "a23456789012345" << "a23456789012345" << "" << "a23456789012345";
    QTest::newRow("16 characters") << "a234567890123456" << "a234567890123456" << length << "a234567890123456";
    QTest::newRow("capitals") << "MyPage" << "MyPage" << "" << "mypage";
    QTest::newRow("hyphen and underscore inside") << "my-pa_ge" << "my-pa_ge" << "" << "my-pa_ge";
    // Digits, hyphens and underscores are accepted inside a name but not as its first character.
    // The "1" is dropped while the field is still empty, and the remaining "page2" has 5
    // characters, just enough to pass.
    QTest::newRow("leading digit") << "1page2" << "page2" << "" << "page2";
    QTest::newRow("leading hyphen") << "-page2" << "page2" << "" << "page2";
    QTest::newRow("leading underscore") << "_page2" << "page2" << "" << "page2";
    QTest::newRow("blank") << "my page" << "mypage" << "" << "mypage";
    QTest::newRow("dot") << "page.html" << "pagehtml" << "" << "pagehtml";
    // The field stops at 32 characters, so the last one is lost. The 32 that remain are still
    // above 15, hence the length message.
    QTest::newRow("33rd character") << QString(33, QLatin1Char('a')) << QString(32, QLatin1Char('a')) << length
                                     << QString(32, QLatin1Char('a'));
}

void TestWebPagePropertiesDlg::customName()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(QString, stored);

    WebPageData *data = page(QStringLiteral("1.wpml"));
    auto dialog = open(QStringLiteral("1.wpml"));
    QVERIFY(dialog);
    auto &ui = dialog->form();
    // The name field is on the Advanced page, which must be the current one for the field to be
    // visible and able to take the focus.
    ui.aAdvanced->trigger();
    ui.cbUnderConstruction->setChecked(true);
    // Typed key by key, because a line edit's validator filters typing but not setText(). With
    // setText() the rows that drop a character would show the text unchanged.
    QTest::keyClicks(ui.edit_page_name, typed);
    QCOMPARE(ui.edit_page_name->text(), shown);
    // The working copy follows the field while the user types, still with its capitals. The change
    // to lower case comes with OK.
    QCOMPARE(dialog->background().custom_page_name, shown);
    // Takes the focus away from the field, so finding it there after a refusal shows that the
    // dialog moved it back.
    ui.buttonBox->setFocus();

    Messages messages;
    ok(*dialog);
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dialog->background().custom_page_name, stored);
    // A dialog that has not finished has result 0, the same value as Rejected. That is why a
    // refusal is confirmed by isVisible() below.
    QCOMPARE(dialog->result(), message.isEmpty() ? int(QDialog::Accepted) : 0);
    // The flag reaches the page only once the name has passed, so a refused OK leaves the page as
    // it was.
    QCOMPARE(data->isUnderConstruction(), message.isEmpty());
    if (!message.isEmpty()) {
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui.edit_page_name);
    }
    // Even an accepted name stays in the dialog's copy; whoever opened the dialog has to take it
    // from background().
    QVERIFY(data->background().custom_page_name.isEmpty());
}

void TestWebPagePropertiesDlg::loadedNameOutsideThePatternIsRefused()
{
    WebPageData *data = page(QStringLiteral("1.wpml"));
    // The name has 7 characters, inside the limits of 5 to 15, so its characters and not its
    // length cause the refusal. Loading shows it unfiltered, which is why OK has to check the
    // pattern again.
    data->background().custom_page_name = QStringLiteral("../../x");
    auto dialog = open(QStringLiteral("1.wpml"));
    QVERIFY(dialog);
    QCOMPARE(dialog->form().edit_page_name->text(), QStringLiteral("../../x"));
    Messages messages;
    ok(*dialog);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Page name is not valid")});
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::focusWidget(), dialog->form().edit_page_name);
    // Mended by the user, it passes.
    dialog->form().edit_page_name->setText(QStringLiteral("xpage"));
    ok(*dialog);
    // The count is unchanged, so the second OK raised no further message.
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestWebPagePropertiesDlg::useTemplate()
{
    WebPageData *data = page(QStringLiteral("2.wpml"));
    auto dialog = open(QStringLiteral("2.wpml"));
    QVERIFY(dialog);
    auto &ui = dialog->form();
    QVERIFY(!ui.checkbox_use_template->isChecked());
    QVERIFY(dialog->standardSheet()->isVisible());
    QVERIFY(!dialog->templateSheet()->isVisible());

    ui.checkbox_use_template->click();
    QVERIFY(!dialog->standardSheet()->isVisible());
    QVERIFY(dialog->templateSheet()->isVisible());
    ui.cbUnderConstruction->setChecked(true);
    Messages messages;
    ok(*dialog);
    // Ticking the box without choosing a template is refused. The under-construction flag ticked
    // just before has not been written either, so this check also comes ahead of the write to the
    // page.
    QCOMPARE(messages.texts, QStringList{QStringLiteral("you have to choose a template")});
    QVERIFY(dialog->isVisible());
    QVERIFY(!data->isUnderConstruction());
    QVERIFY(data->background().templateName().isEmpty());

    dialog->templateSheet()->form().page_view->setCurrentKey(QStringLiteral("Model.wtml"), true);
    // A choice in the tree goes into the working copy at once, without waiting for OK.
    QCOMPARE(dialog->background().templateName(), QStringLiteral("Model.wtml"));
    ui.checkbox_use_template->click();
    // Unticking the box throws the chosen name away, and ticking it again does not bring it back.
    // The next OK is therefore refused like the first, which makes two messages.
    QVERIFY(dialog->background().templateName().isEmpty());
    ui.checkbox_use_template->click();
    QVERIFY(dialog->background().templateName().isEmpty());
    ok(*dialog);
    QCOMPARE(messages.texts.size(), 2);

    dialog->templateSheet()->form().page_view->setCurrentKey(QStringLiteral("5.wtml"), true);
    ok(*dialog);
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->background().templateName(), QStringLiteral("5.wtml"));
    // The accepted template is in the dialog's background; the page itself still has none.
    QVERIFY(data->background().templateName().isEmpty());
}

void TestWebPagePropertiesDlg::cancelLeavesThePage()
{
    WebPageData *data = page(QStringLiteral("3.wpml"));
    QVERIFY(data->isUnderConstruction());
    // The whole page is compared in serialised form, so a change to a field that this test does
    // not name would show up as well.
    const QString before = data->toString(QStringLiteral("web_page"));
    auto dialog = open(QStringLiteral("3.wpml"), QString(), true, QStringLiteral("en"));
    QVERIFY(dialog);
    auto &ui = dialog->form();
    ui.checkbox_use_template->click();
    dialog->templateSheet()->form().page_view->setCurrentKey(QStringLiteral("Model.wtml"), true);
    ui.edit_web_title->setText(QStringLiteral("changed"));
    ui.checkbox_page_is_protected->setChecked(true);
    ui.edit_head_code->setPlainText(QStringLiteral("<script></script>"));
    ui.edit_page_name->setText(QStringLiteral("Another"));
    // This page starts under construction, as checked above, so unticking the box is a real change
    // that Cancel has to drop.
    ui.cbUnderConstruction->setChecked(false);
    ui.checkBox_multilangage->click();
    ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(data->toString(QStringLiteral("web_page")), before);
}

void TestWebPagePropertiesDlg::okWritesOnlyUnderConstruction()
{
    WebPageData *data = page(QStringLiteral("1.wpml"));
    QVERIFY(!data->isUnderConstruction());
    auto dialog = open(QStringLiteral("1.wpml"), QString(), false, QString());
    QVERIFY(dialog);
    auto &ui = dialog->form();
    ui.edit_web_title->setText(QStringLiteral("Title"));
    ui.checkbox_page_is_protected->setChecked(true);
    ui.edit_head_code->setPlainText(QStringLiteral("<meta name=\"y\">"));
    ui.edit_page_name->setText(QStringLiteral("Another"));
    ui.cbUnderConstruction->setChecked(true);
    // Unlike the page name, the protection flag and the head code are gathered at OK, so the
    // getters still give the old values here.
    QVERIFY(!dialog->isPageProtected());
    QVERIFY(dialog->background().head_code.isEmpty());
    // Builds the expected text by setting the flag on the page, serialising it and taking the flag
    // back. The comparison after OK then allows that one difference and no other.
    data->setUnderConstruction(true);
    const QString expected = data->toString(QStringLiteral("web_page"));
    data->setUnderConstruction(false);

    ok(*dialog);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(data->toString(QStringLiteral("web_page")), expected);
    QVERIFY(dialog->isPageProtected());
    QCOMPARE(dialog->background().head_code, QStringLiteral("<meta name=\"y\">"));
    QCOMPARE(dialog->background().custom_page_name, QStringLiteral("another"));
    // The dialog was opened with an empty language code, so the title belongs to the neutral
    // record.
    QCOMPARE(record(dialog->languageDatas(), QString())->webTitle(), QStringLiteral("Title"));
}

void TestWebPagePropertiesDlg::grab()
{
    // Set before opening, so the background sheet has a footer to draw in its preview.
    page(QStringLiteral("2.wpml"))->background().setPageFooter(QStringLiteral("Model.wtml"));
    auto dialog = open(QStringLiteral("2.wpml"), QString(), true, QStringLiteral("en"));
    QVERIFY(dialog);
    // The preview picture can arrive after the dialog is shown, so the test polls for it; the
    // pictures taken below would otherwise lack it.
    QTRY_VERIFY(!dialog->standardSheet()->footerPreview()->pixmap().isNull());
    const QString folder = QStringLiteral(QV_BUILD_DIR "/tests/grabs");
    // QImage::save() does not create missing folders.
    QDir().mkpath(folder);
    auto &ui = dialog->form();
    QList<QAction *> actions = ui.toolBar->actions();
    std::reverse(actions.begin(), actions.end());
    for (QAction *action : actions) {
        action->trigger();
        const QImage image = dialog->grab().toImage();
        // A grabbed picture is measured in device pixels, so this equals the window size at a
        // scale factor of 1.
        QCOMPARE(image.size(), QSize(547, 607));
        QVERIFY(image.save(folder + QStringLiteral("/page_properties_") + action->objectName() + ".png"));
    }
    ui.aAdvanced->trigger();
    ui.aBackground->trigger();
    ui.checkbox_use_template->click();
    PreviewPagesWidget *thumbnails = dialog->templateSheet()->form().page_preview;
    // The count comes first because the loop below would pass on an empty list without checking
    // anything.
    QCOMPARE(thumbnails->count(), 2);
    for (int i = 0; i < thumbnails->count(); ++i)
        QTRY_VERIFY(!thumbnails->item(i)->icon().isNull());
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/page_properties_template.png")));
}

void TestWebPagePropertiesDlg::frenchWording()
{
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    // Must precede open(), so that the forms and the controls pick up the French texts while they
    // are built.
    QVERIFY(QCoreApplication::installTranslator(&french));
    auto dialog = open(QStringLiteral("2.wpml"), QString(), true, QStringLiteral("en"));
    QVERIFY(dialog);
    auto &ui = dialog->form();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Propriétés de la page"));
    QCOMPARE(ui.aReferencement->text(), QStringLiteral("Référencement"));
    QCOMPARE(dialog->standardSheet()->form().boxFooter->title(), QStringLiteral("Page de pied"));
    // Ticks the box without a template to bring up the translated message. It is unticked again
    // afterwards so that the picture shows the standard sheet.
    ui.checkbox_use_template->click();
    Messages messages;
    ok(*dialog);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Vous devez choisir un modèle.")});
    ui.checkbox_use_template->click();
    const QString folder = QStringLiteral(QV_BUILD_DIR "/tests/grabs");
    // Made here too, since a single test function can be run on its own, without grab() before it.
    QDir().mkpath(folder);
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/page_properties_fr.png")));
    ui.aProtection->trigger();
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/page_properties_fr_protection.png")));
    // The dialog goes before the translator is removed, so that its widgets do not have to handle
    // the language change which the removal announces.
    dialog.reset();
    QCoreApplication::removeTranslator(&french);
}

QV_TEST_MAIN(TestWebPagePropertiesDlg)
#include "tst_WebPagePropertiesDlg.moc"
