// The forms of the windows answered here, generated for this test too.
#include "ui_LangageChooserDlg.h"
#include "ui_MainWindowClass.h"
#include "ui_WebSitePropertiesDlg.h"

#include "app/MainWindow.h"
#include "app/MultilanguageToolBar.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "properties/WebPageSelectorControl.h"
#include "properties/WebSitePropertiesDlg.h"
#include "widgets/LangageChooserDlg.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include "support/HeadlessBrowser.h"
#include "support/FtpPublication.h"
#include "support/MainWindowFixture.h"
#include "support/MainWindowAnswers.h"
#include "support/ModalAnswers.h"
#include "support/PreviewGeneration.h"
#include "support/SavedComponent.h"
#include "support/SavedMembers.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QGraphicsTextItem>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The loader fixture speaking fr and en.
bool makeFrenchEnglishSite(const QString &folder)
{
    // The site is changed on disk through a project of its own, before a main window exists. The
    // project is a local, so the current-project pointer has to be cleared again before the
    // function returns, or it would point at a dead object.
    copyFixtureSite(folder);
    WebProject project;
    WebProject::setCurrentProject(&project);
    bool done = project.open(folder, false);
    if (done) {
        // The order matters to the tests: addingALanguage compares the list as fr, en and expects
        // fr to be the edited language.
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        done = project.saveProject();
    }
    WebProject::setCurrentProject(nullptr);
    return done;
}

// As a page file holds a text of size 12: sizes are saved at 4/3.
const QString kTextStart = QStringLiteral("<vrenk_text_02><a=left f=Arial s=16 c=#000000 y=0 b=0 i=0 u=0 >");
// Shared by the code that writes the fixture's text and the code that edits it between
// publications, so that both address the same record.
const QString kTextRecordClass = QStringLiteral("VrenkLanguageDataText");

// The loader fixture as a single-language site with those rendering flags, its home page
// holding one text.
bool makeTextSite(const QString &folder, bool flash, bool mobile)
{
    copyFixtureSite(folder);
    WebProject project;
    WebProject::setCurrentProject(&project);
    bool done = project.open(folder, false);
    // A failed open leaves home null, which skips the whole block below and makes the function
    // return false.
    WebPageData *home = done ? project.getPage(kHome) : nullptr;
    if (home) {
        project.multilanguage().setMultilanguage(false);
        // The settings are taken as a copy, changed, then handed back as a whole; changing the
        // copy alone would leave the project as it was.
        ProjectGeneralSettings settings = project.generalSettings();
        settings.setHasWebRenderingFlash(flash);
        settings.setHasMobileVersion(mobile);
        project.setGeneralSettings(settings);
        project.webLibraries()->update();
        // The record is nested: the value "text" sits inside a language record, which in turn
        // becomes the content of the component built next.
        const QString texts = savedLanguageRecord(
            kTextRecordClass, savedValue(QStringLiteral("text"), kTextStart + QStringLiteral("Harbour lights at dusk")));
        // release() ends the smart pointer's ownership, so the component outlives this statement
        // and can stay in the page's list.
        VrenkDataGeneric *text = savedComponent(QStringLiteral("VrenkDataText"), texts).release();
        text->unid = QStringLiteral("t1");
        text->geometry.pos = QPoint(20, 20);
        text->geometry.size = QSize(300, 60);
        home->components().append(text);
        // The page and the project are separate files and both have to be saved. A page that fails
        // to save stops the project from being saved too.
        done = home->save() && project.saveProject();
    }
    WebProject::setCurrentProject(nullptr);
    // Both are needed: the project can open well and still have no home page, and then done is
    // true while home is null.
    return done && home;
}

// The loader fixture as a single-language HTML site whose home page has texts in each language
// (en, de), for when the site becomes multilingual.
bool makeSingleLanguageSite(const QString &folder)
{
    // Starts from the files makeTextSite has saved, with neither rendering flag set, and opens
    // them again in a second project to add the page's languages.
    if (!makeTextSite(folder, false, false))
        return false;
    WebProject project;
    WebProject::setCurrentProject(&project);
    bool done = project.open(folder, false);
    WebPageData *home = done ? project.getPage(kHome) : nullptr;
    if (home) {
        // Only the page is given languages here. The site's own multilingual switch stays off, as
        // makeTextSite left it, which is the state the test starts from.
        home->multilanguage().setSupported(true);
        home->markModified();
        done = home->save() && project.saveProject();
    }
    WebProject::setCurrentProject(nullptr);
    return done && home;
}

// The open site published to the server as the main window runs a publication: the site's
// signals held and no current project while it runs.
bool publishOpenSite(const FtpTestServer &server, QString *error)
{
    // Taken before the current project is cleared, since the pointer is needed both for the
    // request and to restore the state afterwards.
    WebProject *project = WebProject::currentProject();
    PublicationRequest request;
    request.project = project;
    // The work folder is where the run leaves its generated files; siteMadeHtmlKeepsItsScripts
    // lists this same path after each run.
    request.WorkPath = project->projectContext().distantPath();
    // blockSignals returns the former state, and that is what is put back below, so a project
    // whose signals were already held stays held.
    const bool blocked = project->blockSignals(true);
    WebProject::setCurrentProject(nullptr);
    const bool published = publishRequestToFtpTestServer(request, server, error);
    // Restored before the result is returned, so that after a failed publication the caller still
    // finds its project current.
    WebProject::setCurrentProject(project);
    project->blockSignals(blocked);
    return published;
}

// The languages of the page panel's language bar, in order.
QStringList barLanguages(MainWindow *window)
{
    // The codes are read from the buttons themselves, not from the project, so a bar that was not
    // refreshed shows up in the tests. A hidden bar or one without a button group gives an empty
    // list. isHidden looks at the bar's own state, so a bar inside a hidden parent is still read.
    auto *group = window->getPagePanel()->getLanguageToolBar()->findChild<StylizedGroupButton *>();
    QStringList codes;
    if (!group || window->getPagePanel()->getLanguageToolBar()->isHidden())
        return codes;
    for (StylizedButton *button : group->buttonList()) {
        // A button without an action, or whose action carries no text as data, stands for no
        // language and is passed over.
        if (button->defaultAction() && !button->defaultAction()->data().toString().isEmpty())
            codes << button->defaultAction()->data().toString();
    }
    return codes;
}

} // namespace

// Runs the Site properties command of a real main window on sites built on disk. A test calls
// openSite, sets answer to play the user inside the dialogs, triggers the command, then compares
// the project in memory, the saved files and sometimes the generated or published pages. Qt Test
// calls init and cleanup around every data row, so each row has a new window and a new handler,
// while the temporary home lasts for the whole run.
class tst_MainWindowSiteProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addingALanguage_data();
    void addingALanguage();
    void withoutSiteNothingOpens();
    void renderingKeptWhenTitleTyped_data();
    void renderingKeptWhenTitleTyped();
    void siteMadeHtmlKeepsItsScripts();
    void textsKeptWhenSiteMadeMultilingual_data();
    void textsKeptWhenSiteMadeMultilingual();

private:
    // The maker is run before the window is built, because the window loads the site from the
    // files the maker has saved.
    bool openSite(const std::function<bool(const QString &)> &make = makeFrenchEnglishSite);

    std::unique_ptr<TempHome> temp;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    // init hands it to the handler while it is still null. Each test assigns it after openSite and
    // before triggering the command.
    std::function<int(QDialog *)> answer;
    // The class names of the dialogs, in the order they opened, so nested dialogs are listed after
    // the one that opened them.
    QStringList opened;
    QString site;
    QString user;
    // Never reset between tests, so each call of openSite gets a user of its own (space1, space2
    // and so on) and no test meets the files of an earlier one in the shared home.
    int spaces = 0;
};

void tst_MainWindowSiteProperties::initTestCase()
{
    temp = std::make_unique<TempHome>();
    QVERIFY(temp->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowSiteProperties::init()
{
    opened.clear();
    // The lambdas of the tests capture local variables by reference. One left over from the test
    // before would reach into variables that no longer exist.
    answer = nullptr;
    user.clear();
    handler = mainWindowAnswers(user, answer, &opened);
}

void tst_MainWindowSiteProperties::cleanup()
{
    // The window goes first, while the handler and the current project are still there for
    // whatever it does as it closes.
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

bool tst_MainWindowSiteProperties::openSite(const std::function<bool(const QString &)> &make)
{
    user = QStringLiteral("space%1").arg(++spaces);
    makeWebSpace(user, 1);
    site = siteFolder(user, 1);
    // Without a usable site no window is made; the caller's QVERIFY ends the test on the false
    // result.
    if (!make(site))
        return false;
    window = std::make_unique<MainWindow>();
    window->show();
    // The page appears only once the event loop has run, so the wait processes events until the
    // view has a page. It ends as soon as that is so, and gives up after ten seconds.
    if (!QTest::qWaitFor([this]() { return window->getView()->currentPage() != nullptr; }, 10000))
        return false;
    // Forgets dialogs noted while the window was starting, so that the tests compare just the ones
    // they open themselves.
    opened.clear();
    return true;
}

void tst_MainWindowSiteProperties::addingALanguage_data()
{
    // The one flag picks the button and is also the expected answer to every "did this change?"
    // check in the test.
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void tst_MainWindowSiteProperties::addingALanguage()
{
    QFETCH(bool, ok);
    QVERIFY(openSite());
    QCOMPARE(window->getEditedLanguage(), QStringLiteral("fr"));
    QAction *command = window->getForm()->actionSite_properties;
    QVERIFY(command->isEnabled());
    // The parentheses around the list keep the macro from taking the comma between the braces as
    // the start of another argument. The later comparisons need them for the same reason.
    QCOMPARE(barLanguages(window.get()), (QStringList{"fr", "en"}));
    WebProject *project = WebProject::currentProject();
    const QString projectFile = site + QStringLiteral("web_project.xml");
    const QByteArray savedBefore = readFileBytes(projectFile);
    // The scene takes ownership of the item. A text item is a QObject, so the QPointer turns null
    // by itself when the scene deletes it, which tells whether the page was loaded anew.
    QPointer<QGraphicsTextItem> marker = new QGraphicsTextItem(QStringLiteral("before"));
    window->getView()->getScene()->addItem(marker);

    QString shownLanguage;
    // Starts at the failing value: if the dialog were never answered, the check after the trigger
    // would fail instead of passing unnoticed.
    bool ownSettings = true;
    // Called once for each dialog, and the calls nest: the click on the add button opens the
    // chooser, which comes back here before that click returns. The captured locals stay valid
    // because trigger() returns only after both dialogs are done.
    answer = [&](QDialog *dialog) {
        if (auto *chooser = qobject_cast<LangageChooserDlg *>(dialog)) {
            auto *list = chooser->findChild<QListWidget *>();
            // The row is found by the language code kept in the item's data, not by its label. If
            // there were no "de", the selection would stay as it was and the list compared at the
            // end would differ.
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->data(Qt::UserRole).toString() == QLatin1String("de"))
                    list->setCurrentRow(i);
            }
            // Calling the slot by name works whatever access the dialog class gives it. result()
            // then holds what accept has set.
            QMetaObject::invokeMethod(chooser, "accept");
            return chooser->result();
        }
        auto *properties = qobject_cast<WebSitePropertiesDlg *>(dialog);
        // Any other dialog is refused. The cast to int gives all the returns of the lambda one
        // type, which its deduced return type requires.
        if (!properties)
            return int(QDialog::Rejected);
        shownLanguage = properties->getReferencingLanguage();
        // The addresses are compared, not the values: the dialog has to work on a copy of its own,
        // or Cancel could not discard what was typed.
        ownSettings = &properties->generalSettings() == &project->generalSettings();
        // The click returns only after the chooser has been answered, so the new language is
        // already in the dialog when the next line presses OK or Cancel.
        properties->findChild<StylizedButton *>(QStringLiteral("bt_add_language"))->click();
        properties->form().buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return properties->result();
    };
    command->trigger();
    QCOMPARE(opened, (QStringList{"WebSitePropertiesDlg", "LangageChooserDlg"}));
    // The home page has no languages of its own, so the view edits none: the dialog shows the
    // first language by name.
    QCOMPARE(window->getView()->getCurrentLangCode(), QString());
    QCOMPARE(shownLanguage, QStringLiteral("en"));
    QVERIFY(!ownSettings);

    // A new language goes to the end of the list; it is not sorted in between the others.
    const QStringList expected = ok ? QStringList{"fr", "en", "de"} : QStringList{"fr", "en"};
    QCOMPARE(project->multilanguage().languages(), expected);
    QCOMPARE(barLanguages(window.get()), expected);
    const QByteArray savedAfter = readFileBytes(projectFile);
    // With Cancel the file has to be the same byte for byte; with OK it has to differ.
    QCOMPARE(savedAfter != savedBefore, ok);
    QCOMPARE(savedAfter.contains("<OBJECT val=\"de\"/>"), ok);
    // OK loads the page into the view again.
    QCOMPARE(marker.isNull(), ok);
    // Adding a language must not switch the one being edited, even though the page has been loaded
    // again.
    QCOMPARE(window->getEditedLanguage(), QStringLiteral("fr"));
    QVERIFY(!window->getView()->isModified());
}

void tst_MainWindowSiteProperties::withoutSiteNothingOpens()
{
    window = std::make_unique<MainWindow>();
    window->show();
    // There is no event to wait for when nothing should happen, so the window simply gets some
    // time to run its event loop before the checks.
    QTest::qWait(200);
    opened.clear();
    QVERIFY(!window->getView()->currentPage());
    // Both ways in are tried: the command, which does nothing if it is disabled, and the direct
    // call, which does not pass through the command's enabled state.
    window->getForm()->actionSite_properties->trigger();
    window->editWebSiteProperties(QStringLiteral("page"));
    QCOMPARE(opened, QStringList());
}

void tst_MainWindowSiteProperties::renderingKeptWhenTitleTyped_data()
{
    // The first two columns are the flags the site starts with and the last two those expected
    // after OK. An empty "picked" leaves the rendering list untouched.
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<bool>("storedFlash");
    QTest::addColumn<bool>("storedMobile");

    const QString html = QStringLiteral("Generate CSS3/HTML pages");
    const QString flash = QStringLiteral("Generate Flash pages");
    const QString both = QStringLiteral("Flash + CSS3/HTML for mobile");
    // New sites and the models have neither flag: they are HTML sites.
    QTest::newRow("HTML site") << false << false << html << QString() << false << false;
    // Shows the same item as the row above but has other flags. Since one item stands for two
    // pairs of flags, OK must not write back a fixed pair for the item shown.
    QTest::newRow("HTML site, mobile flag") << false << true << html << QString() << false << true;
    QTest::newRow("Flash site") << true << false << flash << QString() << true << false;
    QTest::newRow("Flash + HTML") << true << true << both << QString() << true << true;
    // Picking HTML by hand stores the mobile flag as well, unlike a new site, which has neither
    // flag; both pairs are shown as HTML.
    QTest::newRow("Flash site, HTML picked") << true << false << flash << html << false << true;
}

// The user opens Site properties to give the site its title: the rendering stays what it was
// unless another one is picked, and an HTML site's home page shows its text to a browser.
void tst_MainWindowSiteProperties::renderingKeptWhenTitleTyped()
{
    QFETCH(bool, flash);
    QFETCH(bool, mobile);
    QFETCH(QString, shown);
    QFETCH(QString, picked);
    QFETCH(bool, storedFlash);
    QFETCH(bool, storedMobile);
    // The references to flash and mobile are used only while openSite runs, so capturing them is
    // enough.
    QVERIFY(openSite([&](const QString &folder) { return makeTextSite(folder, flash, mobile); }));
    WebProject *project = WebProject::currentProject();
    QCOMPARE(project->generalSettings().hasWebRenderingFlash(), flash);

    QString shownItem;
    answer = [&](QDialog *dialog) {
        auto *properties = qobject_cast<WebSitePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        QComboBox *rendering = properties->form().cb_type_rendering;
        // Read before anything is picked, so this is what the dialog chose to show for the stored
        // flags.
        shownItem = rendering->currentText();
        if (!picked.isEmpty())
            rendering->setCurrentIndex(rendering->findText(picked));
        // Typed as key events rather than set with setText, because a line edit emits textEdited
        // only for the user's own changes.
        QTest::keyClicks(properties->form().edit_default_page_title, QStringLiteral("Harbour site"));
        properties->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        return properties->result();
    };
    window->getForm()->actionSite_properties->trigger();
    QCOMPARE(opened, QStringList{"WebSitePropertiesDlg"});
    QCOMPARE(shownItem, shown);
    // The site has a single language, so its title is asked for with an empty language code.
    QCOMPARE(project->generalSettings().title(QString()), QStringLiteral("Harbour site"));
    QCOMPARE(project->generalSettings().hasWebRenderingFlash(), storedFlash);
    QCOMPARE(project->generalSettings().hasMobileVersion(), storedMobile);
    const QByteArray saved = readFileBytes(site + QStringLiteral("web_project.xml"));
    QVERIFY(saved.contains("Harbour site"));
    QVERIFY(saved.contains(storedFlash ? "<has_web_rendering_flash val=\"true\"/>"
                                       : "<has_web_rendering_flash val=\"false\"/>"));
    // The rest looks at HTML pages, so it concerns just the rows that end without the Flash flag:
    // both HTML rows and the one where HTML was picked.
    if (storedFlash)
        return;

    // The preview of the HTML site, as a visitor's browser shows it.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QVERIFY(generatePreview(project));
    const QString previewFolder = project->projectContext().previewPath();
    // A probe page beside it reads what the home page shows once it has loaded.
    writeFileBytes(previewFolder + QStringLiteral("probe.html"), R"(<!DOCTYPE html><html><body>
<iframe id='f' src='index.html' style='width:900px;height:700px;border:0'></iframe><pre id='out'></pre><script>
window.addEventListener('load',function(){(function poll(){var d=document.getElementById('f').contentDocument;
if(!d||d.readyState!='complete'||!d.body){setTimeout(poll,20);return;}
document.getElementById('out').textContent=JSON.stringify({text:d.body.innerText,flash:!!d.getElementById('global-flash-page')});
})();});</script></body></html>)");
    // The probe and the home page come from the same server and so share an origin; without that
    // the browser would not let the probe read the document inside its frame.
    LocalHttpServer server(previewFolder);
    QVERIFY(server.start());
    const HeadlessBrowser::Run run = HeadlessBrowser::load(server.url(QStringLiteral("probe.html")), 5000, 30000);
    // The checks go from the cause to the effect: the page loaded, no script failed, the probe
    // wrote its result. The first to fail then names the real trouble.
    QVERIFY2(!run.dom.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.scriptErrors().isEmpty(), qPrintable(run.scriptErrors().join(QLatin1Char('\n'))));
    // The probe's source has single quotes around the id, but the browser writes its document back
    // with double ones. A "<" inside the text comes back escaped, so the first bare one ends the
    // result.
    const QRegularExpressionMatch out = QRegularExpression(QStringLiteral("<pre id=\"out\">([^<]*)</pre>")).match(run.dom);
    QVERIFY2(out.hasMatch(), qPrintable(run.dom.left(2000)));
    QString json = out.captured(1);
    // The ampersand comes last. A text holding "&lt;" arrives as "&amp;lt;" and must turn back
    // into "&lt;"; undoing the ampersand first would make it "<".
    json.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QJsonObject shownPage = QJsonDocument::fromJson(json.toUtf8()).object();
    const QString text = shownPage.value(QStringLiteral("text")).toString();
    QVERIFY2(text.contains(QStringLiteral("Harbour lights at dusk")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Flash"), Qt::CaseInsensitive), qPrintable(text));
    // A missing value would read as false as well, but the check on the text has already shown
    // that the result was parsed.
    QCOMPARE(shownPage.value(QStringLiteral("flash")).toBool(), false);
}

// A Flash site made an HTML site and published three times, a text edited between the runs: the
// site's scripts stay in every run's work folder and on the server, and the server holds just
// what the run generated.
void tst_MainWindowSiteProperties::siteMadeHtmlKeepsItsScripts()
{
    QVERIFY(openSite([](const QString &folder) { return makeTextSite(folder, true, false); }));
    WebProject *project = WebProject::currentProject();
    answer = [](QDialog *dialog) {
        auto *properties = qobject_cast<WebSitePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        QComboBox *rendering = properties->form().cb_type_rendering;
        rendering->setCurrentIndex(rendering->findText(QStringLiteral("Generate CSS3/HTML pages")));
        properties->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        return properties->result();
    };
    window->getForm()->actionSite_properties->trigger();
    QVERIFY(project->hasHtmlVersion() && !project->hasFlashVersion());

    // One server serves all three runs, so the second and third meet the files the run before has
    // left there.
    FtpTestServer server;
    QVERIFY(server.start());
    const QString work = project->projectContext().distantPath();
    const QString www = server.rootPath() + QStringLiteral("/www/");
    // The names are relative to the work folder, so these files are expected directly in it and
    // not in a subfolder.
    const QStringList scripts = {"dalvorinthe_m.js", "excanvas.js",    "kx_photo_album.js", "kx_swfobject.js",
                                 "kx_blog.js",       "kx_search.js",   "kx_loading.gif",    "kx_md5.js",
                                 "kx_dynmenu.js",    "kx_emarket.js",  "kx_dlg_emarket.js"};
    for (int run = 1; run <= 3; ++run) {
        // The log grows over all the runs; starting from its present size limits the check below
        // to the commands of this run.
        const int logStart = server.logSize();
        QString error;
        QVERIFY2(publishOpenSite(server, &error), qPrintable(QStringLiteral("run %1: ").arg(run) + error));

        QStringList generated = filesUnder(work);
        // The synchronisation file lies in the work folder but is not expected on the server, so
        // it is taken out before the two lists are compared.
        generated.removeAll(QStringLiteral("dalvorinthe_synchronization.xml"));
        for (const QString &script : scripts)
            QVERIFY2(generated.contains(script), qPrintable(QStringLiteral("run %1 lacks %2").arg(run).arg(script)));
        QVERIFY(readFileBytes(work + QStringLiteral("index.html")).contains("dalvorinthe_m.js"));
        QSet<QString> generatedNames;
        // as_const keeps the loop from detaching the list, which would copy it. Only bare names
        // are kept, since that is what the deletions are compared by.
        for (const QString &name : std::as_const(generated))
            generatedNames.insert(QFileInfo(name).fileName());
        // "DELE " has five characters, so for "DELE /www/kx_md5.js" mid(5) leaves the path and
        // fileName() gives "kx_md5.js". A run that deletes a file it has also generated fails
        // here, even if it uploads that file again later.
        for (const QString &line : server.log(logStart)) {
            if (line.startsWith(QLatin1String("DELE ")))
                QVERIFY2(!generatedNames.contains(QFileInfo(line.mid(5)).fileName()),
                         qPrintable(QStringLiteral("run %1: ").arg(run) + line));
        }
        // Comparing whole lists catches both a file that was not sent and one left over from an
        // earlier run.
        QCOMPARE(filesUnder(www), generated);
        for (const QString &name : std::as_const(generated)) {
            // The connection include is filled with the host's settings on its way.
            if (name != QLatin1String("tessaline_private/connexion.inc.php"))
                QVERIFY2(readFileBytes(www + name) == readFileBytes(work + name), qPrintable(name));
        }

        // The text is edited after the run has been checked. So run 1 publishes the fixture's
        // text, run 2 "edit 1" and run 3 "edit 2"; the edit made at the end of run 3 is never
        // sent.
        WebPageData *home = project->getPage(kHome);
        QVERIFY(home && !home->components().isEmpty());
        // makeTextSite appended its text after the fixture's own components, so it is the last.
        // The cast gives null for another kind of object, which the next line catches.
        auto *text = dynamic_cast<ComponentDataBase *>(home->components().last());
        QVERIFY(text && text->className() == QLatin1String("VrenkDataText"));
        const QString edited = savedLanguageItem(
            kTextRecordClass, QString(),
            savedValue(QStringLiteral("text"), kTextStart + QStringLiteral("Harbour lights, edit %1").arg(run)));
        // The empty language code addresses the text of a single-language site, the same record
        // the fixture wrote.
        QVERIFY(text->getLanguageData(QString(), true, kTextRecordClass)->fromString(edited, QStringLiteral("OBJECT")));
        home->markModified();
        QVERIFY(home->save());
    }
    QVERIFY(readFileBytes(www + QStringLiteral("index.html")).contains("edit 2"));
}

void tst_MainWindowSiteProperties::textsKeptWhenSiteMadeMultilingual_data()
{
    QTest::addColumn<bool>("addLanguage");
    // The second row adds a language that was not among the site's when the texts were typed, so
    // its texts can only come from the ones already there.
    QTest::newRow("its languages") << false;
    QTest::newRow("a language added after ticking") << true;
}

// The title, keywords and description typed for a single-language site stay the site's in every
// language once it is made multilingual: in the dialog and in each language's generated page.
void tst_MainWindowSiteProperties::textsKeptWhenSiteMadeMultilingual()
{
    QFETCH(bool, addLanguage);
    QVERIFY(openSite(makeSingleLanguageSite));
    WebProject *project = WebProject::currentProject();
    QVERIFY(!project->multilanguage().isMultilanguage());
    const QString title = QStringLiteral("Harbour site");
    const QString keywords = QStringLiteral("boats, quays");
    const QString description = QStringLiteral("Boats at the quay");

    QStringList shownTitles;
    answer = [&](QDialog *dialog) {
        if (auto *chooser = qobject_cast<LangageChooserDlg *>(dialog)) {
            auto *list = chooser->findChild<QListWidget *>();
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->data(Qt::UserRole).toString() == QLatin1String("fr"))
                    list->setCurrentRow(i);
            }
            QMetaObject::invokeMethod(chooser, "accept");
            return chooser->result();
        }
        auto *properties = qobject_cast<WebSitePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        Ui::WebSitePropertiesDlgClass &form = properties->form();
        // The texts are typed while the site still has a single language. The box is ticked only
        // afterwards, since carrying the texts over at that moment is what is tested.
        QTest::keyClicks(form.edit_default_page_title, title);
        QTest::keyClicks(form.edit_default_page_keywords, keywords);
        QTest::keyClicks(form.edit_default_page_description, description);
        form.groubox_multilanguage_definition->setChecked(true);
        // The edits now show one of the languages: the texts are there.
        shownTitles << form.edit_default_page_title->text();
        if (addLanguage)
            properties->findChild<StylizedButton *>(QStringLiteral("bt_add_language"))->click();
        form.buttonBox->button(QDialogButtonBox::Ok)->click();
        return properties->result();
    };
    window->getForm()->actionSite_properties->trigger();
    QCOMPARE(shownTitles, QStringList{title});
    const QStringList languages = project->multilanguage().languages();
    // en and de come from the home page's texts, and fr, picked in the chooser, is added after
    // them.
    QCOMPARE(languages, addLanguage ? (QStringList{"en", "de", "fr"}) : (QStringList{"en", "de"}));
    QVERIFY(project->multilanguage().isMultilanguage());
    for (const QString &language : languages) {
        QCOMPARE(project->generalSettings().title(language), title);
        QCOMPARE(project->generalSettings().webKeywords(language), keywords);
        QCOMPARE(project->generalSettings().description(language), description);
    }

    // Opened again, the dialog shows the title in every language.
    QStringList titles;
    // Takes the place of the first answer before the command is triggered a second time; this one
    // only reads and then refuses the dialog.
    answer = [&](QDialog *dialog) {
        auto *properties = qobject_cast<WebSitePropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        QComboBox *chooser = properties->form().cb_lang_chooser;
        for (int row = 0; row < chooser->count(); ++row) {
            // Choosing a row makes the edits show that language, so the title is read once after
            // each change.
            chooser->setCurrentIndex(row);
            titles << properties->form().edit_default_page_title->text();
        }
        return int(QDialog::Rejected);
    };
    window->getForm()->actionSite_properties->trigger();
    // Expects as many titles as the site has languages, two or three depending on the row, so a
    // language absent from the chooser fails here too.
    QCOMPARE(titles, QStringList(languages.size(), title));

    QVERIFY(generatePreview(project));
    const QString previewFolder = project->projectContext().previewPath();
    for (const QString &language : languages) {
        // The first language has the plain name and the others carry their code: with en, de and
        // fr the files are index.html, index_de.html and index_fr.html.
        const QString name = language == languages.first() ? QStringLiteral("index.html")
                                                            : QStringLiteral("index_%1.html").arg(language);
        const QByteArray page = readFileBytes(previewFolder + name);
        // Checked first, so that an absent or empty page is reported by its name before its
        // content is looked at.
        QVERIFY2(!page.isEmpty(), qPrintable(name));
        QVERIFY2(page.contains("<title>" + title.toUtf8() + "</title>"), qPrintable(name));
        QVERIFY2(page.contains(description.toUtf8()), qPrintable(name));
    }
}

// The class with Q_OBJECT is declared in this source and not in a header, so the code moc
// generates for it is included below, after the class.
QV_TEST_MAIN(tst_MainWindowSiteProperties)
#include "tst_MainWindowSiteProperties.moc"
