// The forms of the dialogs answered here, generated for this test too.
#include "ui_MainWindowClass.h"
#include "ui_MultiLanguagesTransfertDlg.h"
#include "ui_WebPagePropertiesDlg.h"

#include "app/MainWindow.h"
#include "app/MultilanguageToolBar.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/ComboBoxLanguages.h"
#include "properties/MultiLanguagesTransfertDlg.h"
#include "properties/WebPagePropertiesDlg.h"
#include "properties/WebPageSelectorControl.h"
#include "values/LanguageDependantDataPage.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/MainWindowAnswers.h"
#include "support/ModalAnswers.h"
#include "support/SavedComponent.h"
#include "support/SavedMembers.h"
#include "support/TempHome.h"

#include <QGraphicsTextItem>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A text's record for one language, in its saved form.
QString savedTextRecord(const QString &language, const QString &text)
{
    // The text is wrapped twice: first as the field "text", then as a record of the given
    // language. An empty language makes the record shared by all languages.
    const QString fields = savedValue(QStringLiteral("text"), text);
    return savedLanguageItem(QStringLiteral("VrenkLanguageDataText"), language, fields);
}

// A new text holding those records.
VrenkDataGeneric *savedTexts(const QString &records)
{
    // release() hands the new component to the caller, which must give it a place; both callers
    // append it to the home page's components.
    return savedComponent(QStringLiteral("VrenkDataText"), QStringLiteral("<lang_datas>%1</lang_datas>").arg(records))
        .release();
}

// The loader fixture made multilingual (en, fr, de) with a site password and screenshots: the home
// page takes part, has page records in fr and de, and two texts, "a" hidden in de and "b" hidden in en.
// A shared home page instead has one set of texts for every language: the page title "Shared" and
// the texts "a all" and "b all" (b also has an empty record in de, as showing it there once leaves).
bool makeMultilingualSite(const QString &folder, bool sharedHome = false)
{
    copyFixtureSite(folder);
    // The project lives on the stack and is made current while the page is changed, so each way
    // out of the function must clear the current project before it is destroyed.
    WebProject project;
    WebProject::setCurrentProject(&project);
    bool done = project.open(folder, false);
    WebPageData *home = done ? project.getPage(kHome) : nullptr;
    if (home) {
        project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")});
        project.generalSettings().setAccessPassword(QStringLiteral("secret"));
        project.generalSettings().setScreenshotEnabled(true);
        // The settings are changed in a copy and take effect with setMultilanguage().
        PageMultilanguageSettings settings = home->multilanguage();
        settings.setSupported(!sharedHome);
        home->setMultilanguage(settings);
        if (sharedHome) {
            static_cast<LanguageDependantDataPage *>(home->languageData(QString(), true))
                ->setWebTitle(QStringLiteral("Shared"));
            for (const char *unid : {"a", "b"}) {
                const QString all = QStringLiteral("<p>%1 all</p>").arg(QString::fromLatin1(unid));
                QString records = savedTextRecord(QString(), all);
                // Gives "b" a German record with no text, so that the test which turns languages
                // on also meets a record that exists but is empty.
                if (*unid == 'b')
                    records += savedTextRecord(QStringLiteral("de"), QString());
                VrenkDataGeneric *text = savedTexts(records);
                text->geometry.pos = QPoint(40, *unid == 'a' ? 40 : 140);
                text->geometry.size = QSize(200, 60);
                text->unid = QString::fromLatin1(unid);
                home->components().append(text);
            }
            // The project is saved only if the page was, and the result is false when either
            // fails.
            done = home->save() && project.saveProject();
            WebProject::setCurrentProject(nullptr);
            return done;
        }
        // Only fr and de get a title. English is left without a page record on purpose: the
        // transfer test uses it as a source that has none.
        static_cast<LanguageDependantDataPage *>(home->languageData(QStringLiteral("fr"), true))
            ->setWebTitle(QStringLiteral("Bienvenue"));
        static_cast<LanguageDependantDataPage *>(home->languageData(QStringLiteral("de"), true))
            ->setWebTitle(QStringLiteral("Willkommen"));
        const struct
        {
            const char *unid;
            int y;
            const char *hidden;
        } texts[] = {{"a", 40, "de"}, {"b", 140, "en"}};
        // Builds one record per language, so "a" holds "a en", "a fr" and "a de" and a test can
        // tell from the words where a text came from. With heights of 60, "a" covers y 40 to 100
        // and "b" 140 to 200, so they do not overlap.
        for (const auto &t : texts) {
            QString records;
            for (const char *code : {"en", "fr", "de"}) {
                const QString language = QString::fromLatin1(code);
                records +=
                    savedTextRecord(language, QStringLiteral("<p>%1 %2</p>").arg(QString::fromLatin1(t.unid), language));
            }
            VrenkDataGeneric *text = savedTexts(records);
            text->geometry.pos = QPoint(40, t.y);
            text->geometry.size = QSize(200, 60);
            text->unid = QString::fromLatin1(t.unid);
            text->hidden_langs = QStringList{QString::fromLatin1(t.hidden)};
            home->components().append(text);
        }
        done = home->save() && project.saveProject();
    }
    WebProject::setCurrentProject(nullptr);
    // Home is tested as well, because done stays true when the site opened but has no home page.
    return done && home;
}

QString pageTitle(WebPageData *page, const QString &code)
{
    auto *record = static_cast<LanguageDependantDataPage *>(page->findLanguageData(code));
    return record ? record->webTitle() : QStringLiteral("<none>");
}

QMap<QString, QByteArray> pageFiles(const QString &site)
{
    QMap<QString, QByteArray> files;
    const QString folder = site + QStringLiteral("web_pages/");
    // The pattern takes in the .wpml pages and also files whose ending differs in that one letter,
    // such as the templates. The contents are kept by file name to be compared after an action.
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.w?ml")}, QDir::Files))
        files.insert(name, readFileBytes(folder + name));
    return files;
}

// Goes through the names in before, so a file added later is not reported, while a deleted one
// reads as empty and counts as changed unless it was empty already. The map is sorted, and so is
// the result.
QStringList changedPages(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            changed << it.key();
    }
    return changed;
}

// An empty code asks for the button without a default action, any other code for the one whose
// action carries it as data. The result is null when the tool bar has no such button.
StylizedButton *toolBarButton(MainWindow *window, const QString &code)
{
    auto *group = window->getPagePanel()->getLanguageToolBar()->findChild<StylizedGroupButton *>();
    const QList<StylizedButton *> buttons = group ? group->buttonList() : QList<StylizedButton *>();
    for (StylizedButton *button : buttons) {
        // The switch leads the row and has no language.
        if (code.isEmpty() ? !button->defaultAction() : button->defaultAction() && button->defaultAction()->data() == code)
            return button;
    }
    return nullptr;
}

} // namespace

// Checks the page properties and language transfer dialogs through a real MainWindow. openSite()
// writes a multilingual site and starts the window on it, editIn() picks the language, and the
// function in answer fills in the dialog and closes it from inside. The tests then compare the
// page, the canvas and the files on disk with what they were before. Where a value exists only
// while the dialog is open, answer copies it into a local of the test.
class tst_MainWindowPageProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void acceptOrCancel_data();
    void acceptOrCancel();
    void customName_data();
    void customName();
    void protection_data();
    void protection();
    void monolingualShowsEveryComponent();
    void textsInEachLanguageKeepThePage();
    void transfer_data();
    void transfer();
    void transferCopiesNothing_data();
    void transferCopiesNothing();
    void withoutPageNothingOpens();

private:
    bool openSite(bool sharedHome = false);
    // Switches through the tool bar button, as a user would, and checks that the canvas followed.
    void editIn(const QString &code);
    // The texts of the canvas components "a" and "b" in that language.
    QStringList canvasTexts(const QString &code) const;
    QList<WysiwygComponent *> components() const;
    // Whatever page the canvas shows. openSite() has checked that this is the home page, and the
    // tests do not leave it. It needs an open window.
    WebPageData *home() const { return window->getView()->currentPage(); }

    std::unique_ptr<TempHome> temp;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    // Assigned by a test after init() has passed it to mainWindowAnswers(), so the tests rely on
    // the handler seeing the later value.
    std::function<int(QDialog *)> answer;
    // Class names of the dialogs opened, in order. It is emptied once the window has started, so
    // that a test finds just the dialogs it caused.
    QStringList opened;
    QString site;
    // The web space the window starts in; none leaves the window without a site.
    QString user;
    // Grows across tests and rows, which share one temporary home, so each site gets a folder of
    // its own: space1, space2 and so on.
    int spaces = 0;
};

void tst_MainWindowPageProperties::initTestCase()
{
    temp = std::make_unique<TempHome>();
    QVERIFY(temp->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowPageProperties::init()
{
    // Clears what the previous row left, above all its answer, whose captures refer to locals that
    // are gone. With user empty, a test that does not call openSite() starts without a web space.
    opened.clear();
    answer = nullptr;
    user.clear();
    handler = mainWindowAnswers(user, answer, &opened);
}

void tst_MainWindowPageProperties::cleanup()
{
    // The window is destroyed while the handler and the current project still exist.
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

// The site is written before the window is created, because the window loads it at the start.
// Failures are returned as false, so callers wrap the call in QVERIFY and stop there.
bool tst_MainWindowPageProperties::openSite(bool sharedHome)
{
    user = QStringLiteral("space%1").arg(++spaces);
    makeWebSpace(user, 1);
    site = siteFolder(user, 1);
    if (!makeMultilingualSite(site, sharedHome))
        return false;
    window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitFor([this]() { return window->getView()->currentPage() != nullptr; }, 10000))
        return false;
    opened.clear();
    // A home page with shared texts has no language of its own being edited, so the check for
    // English is left out for it.
    return home()->fileName() == kHome && (sharedHome || window->getEditedLanguage() == QLatin1String("en"));
}

void tst_MainWindowPageProperties::editIn(const QString &code)
{
    StylizedButton *button = toolBarButton(window.get(), code);
    QVERIFY(button && button->defaultAction());
    button->defaultAction()->trigger();
    QCOMPARE(window->getView()->getCurrentLangCode(), code);
}

QList<WysiwygComponent *> tst_MainWindowPageProperties::components() const
{
    QList<WysiwygComponent *> list;
    for (QGraphicsItem *item : window->getView()->getScene()->items()) {
        // The type is checked before the cast, since the scene may hold other graphics items too,
        // such as the plain text item acceptOrCancel() adds.
        if (item->type() == WysiwygComponent::Type && static_cast<WysiwygComponent *>(item)->isEditable())
            list << static_cast<WysiwygComponent *>(item);
    }
    // The scene lists its items by stacking, which says nothing about their names. Sorted by unid,
    // index 0 is "a" and index 1 is "b", as the tests assume.
    std::sort(list.begin(), list.end(), [](WysiwygComponent *l, WysiwygComponent *r) {
        return static_cast<VrenkDataGeneric *>(l->getComponentData())->unid
               < static_cast<VrenkDataGeneric *>(r->getComponentData())->unid;
    });
    return list;
}

QStringList tst_MainWindowPageProperties::canvasTexts(const QString &code) const
{
    QStringList texts;
    for (WysiwygComponent *component : components()) {
        LanguageDataBase *record = component->getComponentData()->lang_datas.find(code, false, QString());
        auto *visitable = dynamic_cast<SiteVisitable *>(record);
        texts << (visitable ? searchWords(*visitable).trimmed() : QStringLiteral("<none>"));
    }
    return texts;
}

// ---------------------------------------------------------------------------------------------
// Page properties

void tst_MainWindowPageProperties::opening_data()
{
    // The columns are the way the dialog is opened and the object name of the page it must start
    // on; the language bar leads straight to the language settings.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown");
    QTest::newRow("menu action") << QStringLiteral("action") << QStringLiteral("wBackground");
    QTest::newRow("double click on empty canvas") << QStringLiteral("double click") << QStringLiteral("wBackground");
    QTest::newRow("language bar settings") << QStringLiteral("settings") << QStringLiteral("wMultilanguage");
}

void tst_MainWindowPageProperties::opening()
{
    QFETCH(QString, how);
    QFETCH(QString, shown);
    QVERIFY(openSite());
    // French is not the language the window starts in, so a dialog that ignored the edited
    // language would be noticed.
    editIn(QStringLiteral("fr"));
    struct Seen
    {
        QString page;
        bool multilingual = false;
        QString language;
        QString frTitle;
        // These two start as true, so the checks for false further down also fail if the dialog
        // never opened.
        bool ownRecords = true;
        bool ownBackground = true;
        QSize workspace;
    } seen;
    answer = [&](QDialog *dialog) {
        auto *properties = qobject_cast<WebPagePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        auto &ui = properties->form();
        seen.page = ui.stackedWidget->currentWidget()->objectName();
        seen.multilingual = ui.checkBox_multilangage->isChecked();
        seen.language = properties->languageCombo()->currentLanguage();
        seen.frTitle = pageTitle(home(), QStringLiteral("fr"));
        // Compares addresses, not contents: the dialog must edit copies of the records and the
        // background, or Cancel could not leave the page as it was.
        auto *copied = properties->languageDatas().find(QStringLiteral("fr"));
        seen.ownRecords = copied == home()->findLanguageData(QStringLiteral("fr"));
        seen.ownBackground = &properties->background() == &home()->background();
        seen.workspace = properties->background().workspace().size();
        // Rejected once all has been read, so this test changes nothing in the page.
        return int(QDialog::Rejected);
    };
    if (how == QLatin1String("action")) {
        window->getForm()->actionPage_properties->trigger();
    } else if (how == QLatin1String("double click")) {
        WysiwygTessalineView *view = window->getView();
        view->getScene()->clearSelection();
        // A point in scene coordinates clear of both texts, which reach x 240 and y 200 at most,
        // so the double click falls on the canvas itself.
        const QPoint empty = view->mapFromScene(QPointF(500, 400));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    } else {
        // The empty code selects the switch at the head of the row, which has no language.
        StylizedButton *settings = toolBarButton(window.get(), QString());
        QVERIFY(settings);
        settings->click();
    }
    QCOMPARE(opened, QStringList{QStringLiteral("WebPagePropertiesDlg")});
    QCOMPARE(seen.page, shown);
    QVERIFY(seen.multilingual);
    QCOMPARE(seen.language, QStringLiteral("fr"));
    QCOMPARE(seen.frTitle, QStringLiteral("Bienvenue"));
    QVERIFY(!seen.ownRecords);
    QVERIFY(!seen.ownBackground);
    QCOMPARE(seen.workspace, home()->background().workspace().size());
}

void tst_MainWindowPageProperties::acceptOrCancel_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK without change") << true;
    QTest::newRow("Cancel") << false;
}

void tst_MainWindowPageProperties::acceptOrCancel()
{
    QFETCH(bool, ok);
    QVERIFY(openSite());
    WebProject *project = WebProject::currentProject();
    const QString screenshot = site + QStringLiteral("screenshot/ascreen.jpg");
    // Removed beforehand, so that finding the file later proves it was drawn again.
    QFile::remove(screenshot);
    const QString search = project->searchIndex()->modificationId();
    const QString sitemap = project->sitemapIndex()->modificationId();
    const auto before = pageFiles(site);
    // A stray item that serves as a probe: the scene owns it once added, and the QPointer turns
    // null when it is deleted. It must be gone after OK, which rebuilds the scene, and still be
    // there after Cancel.
    QPointer<QGraphicsTextItem> marker = new QGraphicsTextItem(QStringLiteral("before"));
    window->getView()->getScene()->addItem(marker);
    QSignalSpy changed(window->getView(), &WysiwygTessalineView::pagePropertiesChanged);
    answer = [&](QDialog *dialog) {
        auto *properties = qobject_cast<WebPagePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        properties->form().buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return properties->result();
    };
    window->getForm()->actionPage_properties->trigger();
    QCOMPARE(opened, QStringList{QStringLiteral("WebPagePropertiesDlg")});
    // OK writes the home page's file even though nothing was changed in the dialog, and touches no
    // other page; Cancel writes none.
    QCOMPARE(changedPages(before, pageFiles(site)), ok ? QStringList{kHome} : QStringList());
    QCOMPARE(QFile::exists(screenshot), ok);
    QCOMPARE(project->searchIndex()->modificationId() != search, ok);
    QCOMPARE(project->sitemapIndex()->modificationId() != sitemap, ok);
    // The site's file holds the indexes touched for the page at once, as the page's file does.
    {
        // Reads the site again from disk into a second project, so the comparison is with what was
        // saved and not with what is in memory.
        WebProject stored;
        QVERIFY(stored.open(site, false));
        QCOMPARE(stored.sitemapIndex()->modificationId(), project->sitemapIndex()->modificationId());
        QCOMPARE(stored.searchIndex()->modificationId(), project->searchIndex()->modificationId());
    }
    QCOMPARE(marker.isNull(), ok);
    QCOMPARE(changed.count() > 0, ok);
    // Holds in both cases: after OK the page has just been saved, after Cancel it was not changed.
    QCOMPARE(window->getView()->isModified(), false);
    QCOMPARE(components().size(), 2);
}

void tst_MainWindowPageProperties::customName_data()
{
    QTest::addColumn<QString>("name");
    // A new name changes the links to this page, so the other pages have to be written again too;
    // without one, just the home page is.
    QTest::addColumn<bool>("everyPage");
    QTest::newRow("name kept") << QString() << false;
    QTest::newRow("new custom name") << QStringLiteral("welcome") << true;
}

void tst_MainWindowPageProperties::customName()
{
    QFETCH(QString, name);
    QFETCH(bool, everyPage);
    QVERIFY(openSite());
    const auto before = pageFiles(site);
    answer = [&](QDialog *dialog) {
        auto *properties = qobject_cast<WebPagePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        // An empty name types nothing, which makes the first row a plain OK.
        QTest::keyClicks(properties->form().edit_page_name, name);
        properties->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        return properties->result();
    };
    window->getForm()->actionPage_properties->trigger();
    QCOMPARE(home()->customPageName(), name);
    const QStringList changed = changedPages(before, pageFiles(site));
    // Pages, not templates, carry links to the page.
    const QStringList pages = QStringList(before.keys()).filter(QStringLiteral(".wpml"));
    // Needed for the rows to differ: with the home page alone, "all pages" and "home page only"
    // would be the same list.
    QVERIFY(pages.size() > 2);
    // Both lists come from the keys of the same sorted map, so they can be compared in order.
    QCOMPARE(changed, everyPage ? pages : QStringList{kHome});
}

void tst_MainWindowPageProperties::protection_data()
{
    QTest::addColumn<bool>("was");
    QTest::addColumn<bool>("now");
    QTest::newRow("turned on") << false << true;
    QTest::newRow("turned off") << true << false;
    QTest::newRow("left on") << true << true;
}

void tst_MainWindowPageProperties::protection()
{
    QFETCH(bool, was);
    QFETCH(bool, now);
    QVERIFY(openSite());
    // Set directly in memory as the starting state, without saving; the dialog is expected to show
    // it and OK to write the new one.
    home()->setProtected(was);
    answer = [&](QDialog *dialog) {
        auto *properties = qobject_cast<WebPagePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        properties->form().checkbox_page_is_protected->setChecked(now);
        properties->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        return properties->result();
    };
    window->getForm()->actionPage_properties->trigger();
    QCOMPARE(home()->isProtected(), now);
    // The fixture sets a site password, so the page's flag alone decides this result.
    QCOMPARE(home()->isPasswordProtected(), now);
    // The saved page carries the flag and the words of its texts.
    const QByteArray saved = readFileBytes(site + QStringLiteral("web_pages/") + kHome);
    QVERIFY(saved.contains(QByteArray("<protected_page val=\"") + (now ? "true" : "false") + "\"/>"));
    // The French title "Bienvenue" is looked up in lower case, the form in which the index holds
    // its words.
    QVERIFY(home()->searchIndex().toString(QStringLiteral("dump")).contains(QStringLiteral("bienvenue")));
}

void tst_MainWindowPageProperties::monolingualShowsEveryComponent()
{
    QVERIFY(openSite());
    editIn(QStringLiteral("de"));
    QList<WysiwygComponent *> shown = components();
    QCOMPARE(shown.size(), 2);
    // "a" is hidden in German, so there is something for the switch to a single language to bring
    // back.
    QVERIFY(!shown.at(0)->isVisible());
    answer = [&](QDialog *dialog) {
        auto *properties = qobject_cast<WebPagePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        properties->form().checkBox_multilangage->setChecked(false);
        properties->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        return properties->result();
    };
    window->getForm()->actionPage_properties->trigger();
    QVERIFY(!home()->multilanguage().isSupported());
    // The empty code stands for texts shared by all languages.
    QCOMPARE(window->getView()->getCurrentLangCode(), QString());
    // Fetched again, because OK rebuilds the scene and the pointers from before may no longer be
    // valid.
    shown = components();
    QCOMPARE(shown.size(), 2);
    for (WysiwygComponent *component : shown)
        QVERIFY(component->isVisible());
}

// Turning texts per language on starts every language with the texts the page showed.
void tst_MainWindowPageProperties::textsInEachLanguageKeepThePage()
{
    QVERIFY(openSite(true));
    QCOMPARE(canvasTexts(QString()), (QStringList{"a all", "b all"}));
    answer = [&](QDialog *dialog) {
        auto *properties = qobject_cast<WebPagePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        properties->form().checkBox_multilangage->setChecked(true);
        // The title field now shows the first language: it starts with the page's title too.
        const QString shown = properties->form().edit_web_title->text();
        properties->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        // If the title field did not take over "Shared", the answer becomes Rejected, so that a
        // wrong title does not pass as an accepted dialog.
        return shown == QLatin1String("Shared") ? properties->result() : int(QDialog::Rejected);
    };
    window->getForm()->actionPage_properties->trigger();
    QVERIFY(home()->multilanguage().isSupported());
    QCOMPARE(window->getView()->getCurrentLangCode(), QStringLiteral("en"));
    for (const QString code : {"en", "fr", "de"}) {
        // In German "b" had an empty record of its own, and that too must now hold the shared text
        // instead of staying blank.
        QCOMPARE(canvasTexts(code), (QStringList{"a all", "b all"}));
        QCOMPARE(pageTitle(home(), code), QStringLiteral("Shared"));
    }
    // Saved so: the page read again shows them in each language.
    for (const QString code : {"fr", "de"}) {
        editIn(code);
        QCOMPARE(canvasTexts(code), (QStringList{"a all", "b all"}));
    }
    const QByteArray saved = readFileBytes(site + QStringLiteral("web_pages/") + kHome);
    // Four is one record for each of the three languages plus the shared one, which is kept.
    QCOMPARE(saved.count("a all"), 4);
}

// ---------------------------------------------------------------------------------------------
// Language transfer

void tst_MainWindowPageProperties::transfer_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts");
    using L = QStringList;
    QTest::newRow("fr into de") << QStringLiteral("fr") << QStringLiteral("Bienvenue") << L{"a fr", "b fr"};
    QTest::newRow("en, without page record") << QStringLiteral("en") << QString() << L{"a en", "b en"};
    // The fixture's texts have no shared record, so copying from the empty code leaves the German
    // texts empty, not missing, and clears the title.
    QTest::newRow("language-independent") << QString() << QString() << L{"", ""};
}

void tst_MainWindowPageProperties::transfer()
{
    QFETCH(QString, source);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);
    QVERIFY(openSite());
    editIn(QStringLiteral("de"));
    // The texts before the transfer, kept to check the undo against.
    const QStringList original = canvasTexts(QStringLiteral("de"));
    QCOMPARE(original, (QStringList{"a de", "b de"}));
    WysiwygScene *scene = window->getView()->getScene();
    const int steps = scene->undoStack.count();
    answer = [&](QDialog *dialog) {
        auto *transfer = qobject_cast<MultiLanguagesTransfertDlg *>(dialog);
        if (!transfer)
            return int(QDialog::Rejected);
        QListWidget *list = transfer->form().list_lang;
        // The list items carry their language code as user data, so the row is found by code and
        // not by the name shown.
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == source)
                list->setCurrentRow(i);
        }
        transfer->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        return transfer->result();
    };
    window->getView()->getSiteScene()->transferLanguagesAction->trigger();
    QCOMPARE(opened, QStringList{QStringLiteral("MultiLanguagesTransfertDlg")});
    // The German title "Willkommen" is replaced even when the source has no page record: from
    // English it becomes empty.
    QCOMPARE(pageTitle(home(), QStringLiteral("de")), title);
    // The record takes over the content of the source but must keep its own language, or it could
    // no longer be found as German.
    QCOMPARE(home()->findLanguageData(QStringLiteral("de"))->lang(), QStringLiteral("de"));
    QCOMPARE(canvasTexts(QStringLiteral("de")), texts);
    // The French texts must be the same in all rows, including the one that copies from them.
    QCOMPARE(canvasTexts(QStringLiteral("fr")), (QStringList{"a fr", "b fr"}));
    QVERIFY(window->getView()->isModified());

    // Both texts changed, yet the transfer is a single step, so one undo brings the two back
    // together.
    QCOMPARE(scene->undoStack.count(), steps + 1);
    scene->undoStack.undo();
    QCOMPARE(canvasTexts(QStringLiteral("de")), original);
    // The page title is not part of that step and keeps the transferred value after the undo.
    QCOMPARE(pageTitle(home(), QStringLiteral("de")), title);
}

void tst_MainWindowPageProperties::transferCopiesNothing_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK with nothing chosen") << true;
}

void tst_MainWindowPageProperties::transferCopiesNothing()
{
    QFETCH(bool, ok);
    QVERIFY(openSite());
    editIn(QStringLiteral("de"));
    WysiwygScene *scene = window->getView()->getScene();
    const int steps = scene->undoStack.count();
    QString chosen;
    answer = [&](QDialog *dialog) {
        auto *transfer = qobject_cast<MultiLanguagesTransfertDlg *>(dialog);
        if (!transfer)
            return int(QDialog::Rejected);
        // Row -1 leaves the list without a current item, so OK has no language to copy from.
        transfer->form().list_lang->setCurrentRow(-1);
        transfer->form().buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        // Read here because the dialog may not outlive the call that opened it. Both rows expect
        // "-1", the value for no choice.
        chosen = transfer->selectedLanguage();
        return transfer->result();
    };
    window->getView()->getSiteScene()->transferLanguagesAction->trigger();
    QCOMPARE(opened, QStringList{QStringLiteral("MultiLanguagesTransfertDlg")});
    QCOMPARE(chosen, QStringLiteral("-1"));
    QCOMPARE(pageTitle(home(), QStringLiteral("de")), QStringLiteral("Willkommen"));
    // No shared page record may have been created as a side effect of a transfer without a source.
    QCOMPARE(pageTitle(home(), QString()), QStringLiteral("<none>"));
    QCOMPARE(canvasTexts(QStringLiteral("de")), (QStringList{"a de", "b de"}));
    QCOMPARE(scene->undoStack.count(), steps);
    QVERIFY(!window->getView()->isModified());
}

void tst_MainWindowPageProperties::withoutPageNothingOpens()
{
    window = std::make_unique<MainWindow>();
    window->show();
    // There is no page to wait for, so a fixed pause gives the start time to finish; dialogs it
    // opened are then dropped from the list.
    QTest::qWait(200);
    opened.clear();
    WysiwygTessalineView *view = window->getView();
    QVERIFY(!view->currentPage());
    // Tries the menu action, the view's own functions and the scene's action in turn. With no
    // page, none of them may open a dialog or mark the view as modified.
    window->getForm()->actionPage_properties->trigger();
    view->editPageProperties_langTab();
    view->editPageProperties(QStringLiteral("tab_multilangage"));
    view->transfertLanguagesDatas();
    view->getSiteScene()->transferLanguagesAction->trigger();
    QCOMPARE(opened, QStringList());
    QVERIFY(!view->isModified());
}

// As the Q_OBJECT class is declared in this .cpp file, its moc code has to follow it here.
QV_TEST_MAIN(tst_MainWindowPageProperties)
#include "tst_MainWindowPageProperties.moc"
