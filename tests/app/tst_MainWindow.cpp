/*
 * Drives the real main window on web spaces built in a temporary home, from start-up and site
 * switching to publication, settings and undo. The dialogs go through ModalAnswers to a
 * WindowAnswers object, which answers them by its flags and counts or records them for the tests.
 * A test sets the answers, makes its web space and mostly copies a fixture site, then calls
 * startWindow() and, when a site is to open, waitForPage(). Settings, session and current project
 * are shared by the whole process, so init() and cleanup() reset what one test could pass to the
 * next.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProgramStartup.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "inspector/WysiwygInspectorSheet.h"
#include "inspector/WysiwygInspector.h"
#include "generation/SitemapIndex.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/WebPageSelectorControl.h"
#include "publishing/PublicationRequest.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/UserSession.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeView.h"
#include "util/FileSystemUtil.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/TransparencySlider.h"

#include "widgets/NamedLinkRegistry.h"

#include "support/ClosedPort.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/SliderDrag.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <QSignalSpy>
#include <QToolBar>
#include <QWindow>
#include <QtTest>

#include "support/SmallFileSystem.h"

#include <memory>

namespace {

// Answers the program's dialogs: the loader runs for real, message boxes are recorded and answered.
struct WindowAnswers
{
    // The main texts of the message boxes, in the order they came. Tests that count them clear the
    // list before the step they watch.
    QStringList messages;
    // The button to click in every message box until a test changes it. A box that lacks it gets a
    // click on its first button, and NoButton asks for just that.
    QDialogButtonBox::StandardButton boxAnswer = QDialogButtonBox::Ok;
    // How many times the loader dialog ran, which tells a site that was loaded from one that was
    // only offered.
    int loaders = 0;
    // The web space chosen in the web-space dialog; with acceptCurrent, the one it offers.
    QString user;
    bool acceptCurrent = false;
    // Counted when the dialog arrives, whatever the answer. startWindow() waits for this number to
    // grow.
    int choices = 0;
    // The library-site chooser: closed without a choice unless told to take the model it offers.
    bool takeLibrarySite = false;
    int siteChoosers = 0;
    // Publisher dialogs seen, with the current project while each ran.
    QList<WebProject *> projectsDuringRuns;

    // Tells the dialogs apart by their class and returns what running them would give. The flags
    // are read at each call, so a test can change them between two steps.
    int operator()(QDialog *dialog)
    {
        if (auto *choice = qobject_cast<UsersChoiceDlg *>(dialog)) {
            ++choices;
            // A named web space is selected and accepted. With no name, the dialog is accepted as
            // it stands when acceptCurrent is set, and otherwise refused.
            if (!user.isEmpty())
                choice->selectUser(user);
            if (user.isEmpty() && !acceptCurrent)
                return QDialog::Rejected;
            // Called through QDialog, which declares accept() public. As it is virtual, the
            // dialog's own version still runs.
            static_cast<QDialog *>(choice)->accept();
            return choice->result();
        }
        if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(dialog)) {
            ++siteChoosers;
            if (!takeLibrarySite)
                return QDialog::Rejected;
            // Accepted without touching the selection, so the model taken is the one the chooser
            // offers by itself.
            static_cast<QDialog *>(chooser)->accept();
            return chooser->result();
        }
        if (auto *publisher = qobject_cast<UIPublisher *>(dialog)) {
            // The project is noted before the thread is stopped, so the list holds what was
            // current while the publication ran. The thread is then aborted and given up to 20
            // seconds to end, so that it does not work on while the test continues.
            projectsDuringRuns << WebProject::currentProject();
            if (PublisherThread *thread = publisher->getPublisherThread()) {
                thread->abort();
                thread->wait(20000);
            }
            return 0;
        }
        if (auto *loader = qobject_cast<ProjectLoaderDialog *>(dialog)) {
            ++loaders;
            // The one dialog that really runs: the tests need the site loaded when this returns.
            return loader->exec();
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            // When the wanted button is missing the first one is taken; value(0) gives null for a
            // box without buttons, which then gets no click. The answer lies in the click, as 0 is
            // returned whichever button it was.
            QAbstractButton *button = box->buttonBox()->button(boxAnswer);
            if (!button)
                button = box->buttonBox()->buttons().value(0);
            if (button)
                button->click();
            return 0;
        }
        // Any other dialog gets 0, which is QDialog::Rejected.
        return 0;
    }
};

bool treeHolds(ResourcesPagesTreeView *tree, const QString &key)
{
    // Looks at the top level of the tree, not inside folders. Items of another class are passed
    // over, and a missing tree holds nothing.
    if (!tree)
        return false;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto *item = dynamic_cast<VirtualTreeViewItem *>(tree->topLevelItem(i));
        if (item && item->key() == key)
            return true;
    }
    return false;
}

QDateTime modified(const QString &path)
{
    // A new QFileInfo at each call, so no earlier result is reused. A missing file gives an
    // invalid time, which differs from the time of any existing file.
    return QFileInfo(path).lastModified();
}

// What the undo table watches of its component: all of its saved form.
QString editedState(ComponentDataBase *data)
{
    // The word for a missing component is the one savedState() uses, so that the two functions can
    // be compared even then.
    return data ? data->toString(XmlMapping::dumpTag(), true) : QStringLiteral("none");
}

// The same, of the component of that class as the page's file holds it.
QString savedState(WebProject *project, const QString &pageName, const QString &className)
{
    // The page is read from its file into an object of its own, so the answer does not depend on
    // what the window holds in memory. A file that does not load and a page without such a
    // component give different words, which shows in a failed comparison.
    WebPageData saved(project, pageName);
    if (!saved.load(project->projectContext().pagesPath() + pageName))
        return QStringLiteral("unreadable");
    // The first component of the class is taken. That is enough for the undo test, whose page
    // holds just the one it has inserted.
    for (XmlMapping *record : saved.components()) {
        auto *data = dynamic_cast<ComponentDataBase *>(record);
        if (data && data->className() == className)
            return editedState(data);
    }
    return QStringLiteral("none");
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest calls init() and cleanup() around every test, and around every row of a test with
    // data.
    void init();
    void cleanup();

    void userRoad();
    void windowTitle();
    void changeWebSiteAsksForAValidIndexOnce();
    void siteSelectorShowsOnlyForSeveralSites();
    void missingHomePageShowsTheFirstPage();
    void regenerationKeepsTheRenderingChoices();
    void cancelledSwitchKeepsTheSessionOnTheOpenSite();
    void unreadablePagesAskBeforeReplacingTheSite();
    void newSiteNeedsAYes();
    void menusAndToolBar();
    void withoutSiteNoSiteCommand();
    void firstStartCancelCreatesNothing();
    void pagesMenuAndHistory();
    void magnetismFollowsTheStoredPreferences();
    void saveWithoutChangesWritesNothing();
    void publicationRequest_data();
    void publicationRequest();
    void publicationWithoutHostStops();
    void trustFile_data();
    void trustFile();
    void trustFileOnAFullDisk();
    void geometryAndClosing();
    void inspectorWhereItWasLeft();
    void undoTakesBackOneGesture_data();
    void undoTakesBackOneGesture();

private:
    // A window whose start-up has run with the current answers; the site opened when a web space is open.
    std::unique_ptr<MainWindow> startWindow(const QString &user = QString());
    // False when no page is shown within ten seconds.
    bool waitForPage(MainWindow *window);

    // Made once and kept for all tests. Web spaces stay in it from one test to the next, which is
    // why the tests use different user names.
    std::unique_ptr<TempHome> home;
    WindowAnswers answers;
    // Its function refers to answers, so it is declared after it and destroyed before it.
    std::unique_ptr<ModalAnswers> handler;
    QString previousFolder;
};

void tst_MainWindow::initTestCase()
{
    // The temporary home is set up before the program is prepared and before any window is made,
    // so that both work with its folders.
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindow::init()
{
    // The handler below reads this member through the test object, so values a test assigns later
    // take effect at once.
    answers = WindowAnswers();
    // Dialogs go to answers. Pop-up menus close without a choice unless a test puts its own
    // handler in place.
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    // The settings object outlives each test, so the values that tests change are put back: no
    // recent user and no window geometry, as at a first start, and the default grid.
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QString());
    settings->setWindowGeometry(QByteArray());
    MagneticGridSettings grid;
    settings->setMagneticGridSettings(grid);
    settings->enabled_LocalFlashPlayerTrust = true;
    UserSession::instance().clear();
}

void tst_MainWindow::cleanup()
{
    // The test's own window was a local variable and has been destroyed by now. The handler goes
    // next, then the current project is unset.
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

std::unique_ptr<MainWindow> tst_MainWindow::startWindow(const QString &user)
{
    // Set before the window exists, since the choice of the web space is part of its start-up.
    answers.user = user;
    // Counted from here because a test can start several windows: in userRoad the second start
    // begins with one choice already made and has to wait for another.
    const int choicesBefore = answers.choices;
    auto window = std::make_unique<MainWindow>();
    window->show();
    (void)QTest::qWaitFor([&]() { return answers.choices > choicesBefore; }, 5000);
    // The answers serve one start. Afterwards a web-space dialog is refused until a test says
    // otherwise. Running out of the five seconds is not reported here; the checks of the caller
    // show it.
    answers.user.clear();
    answers.acceptCurrent = false;
    return window;
}

bool tst_MainWindow::waitForPage(MainWindow *window)
{
    // The page comes after start-up, through the event loop, so it is waited for and not read at
    // once.
    return QTest::qWaitFor([window]() { return window->getView()->currentPage() != nullptr; }, 10000);
}

void tst_MainWindow::userRoad()
{
    const QString user = QStringLiteral("road");
    makeWebSpace(user, 1);
    QString pageFile;
    {
        // The first start offers the models; the user takes the empty site.
        answers.takeLibrarySite = true;
        auto window = startWindow(user);
        QVERIFY(waitForPage(window.get()));
        QCOMPARE(answers.siteChoosers, 1);
        QCOMPARE(answers.loaders, 1);
        WebProject *project = WebProject::currentProject();
        QVERIFY(project);
        // The site is made in the first folder of the web space, although the model came from the
        // library.
        QCOMPARE(project->projectContext().rootPath(), siteFolder(user, 1));
        const QString homePage = project->projectContext().homePage();
        QVERIFY(!homePage.isEmpty());
        QCOMPARE(project->currentPageName(), homePage);
        QVERIFY(treeHolds(window->getPagePanel()->getPagesTree(), homePage));
        QVERIFY(window->isEnabled() && window->getForm()->menuBar->isEnabled());

        QAction *insertText = window->getActionRegistry().getAction(QStringLiteral("VrenkDataText"));
        QVERIFY(insertText && insertText->isEnabled());
        // Triggered as a click on the menu entry would do; the insertion must then appear in the
        // undo history under the tool tip of the action.
        insertText->trigger();
        QCOMPARE(window->getView()->getScene()->components.size(), 1);
        QCOMPARE(window->getView()->getScene()->undoStack.undoText(), insertText->toolTip());
        // A multilingual site ends the Edition menu with the language transfer.
        MultilanguageSettings languages = project->multilanguage();
        // The settings are taken as a copy, changed and given back to the project. The menu
        // follows when it is rebuilt.
        languages.setMultilanguage(true);
        project->setMultilanguage(languages);
        window->rebuildEditMenus();
        QCOMPARE(window->getForm()->menuEdition->actions().last(),
                 window->getView()->getSiteScene()->transferLanguagesAction.data());
        // Put back, so that the rest of the test runs on a site with one language.
        languages.setMultilanguage(false);
        project->setMultilanguage(languages);
        window->rebuildEditMenus();
        QVERIFY(!window->isPageSaved());
        QVERIFY(window->getForm()->actionSave_page->isEnabled());

        pageFile = project->projectContext().pagesPath() + homePage;
        const QString projectFile = siteFolder(user, 1) + QStringLiteral("web_project.xml");
        // With the project file removed, finding it again after the save proves that saving a page
        // writes the project as well.
        QFile::remove(projectFile);
        window->getForm()->actionSave_page->trigger();
        QVERIFY(window->isPageSaved());
        QVERIFY(!window->getForm()->actionSave_page->isEnabled());
        QVERIFY(QFileInfo::exists(projectFile));
        QVERIFY(readFileBytes(pageFile).contains("VrenkDataText"));

        // Closing writes both the program's settings and those of the web space, whose recent site
        // index is looked for in the file.
        QVERIFY(window->close());
        QVERIFY(QFileInfo::exists(ApplicationSettings::instance()->getSettingsFilePath()));
        QVERIFY(QFileInfo::exists(UserSettings::getSettingsFilePath(user)));
        QVERIFY(readFileBytes(UserSettings::getSettingsFilePath(user)).contains("recent_website_index"));
    }
    // A new start reads what the first one left, and offers the same web space.
    ApplicationSettings::instance()->setRecentUser(QString());
    // The same settings object serves both starts, so the name is emptied in memory first. What it
    // holds after load() can then come only from the file.
    ApplicationSettings::instance()->load();
    QCOMPARE(ApplicationSettings::instance()->getRecentUser(), user);
    // No user is named this time: the web space offered by the dialog is accepted, and it has to
    // be the one used last.
    answers.acceptCurrent = true;
    auto again = startWindow();
    QCOMPARE(UserSession::instance().getUserName(), user);
    QVERIFY(waitForPage(again.get()));
    // The text inserted in the first run is back, and showing it does not mark the page as
    // modified.
    QCOMPARE(again->getView()->getScene()->components.size(), 1);
    QVERIFY(again->isPageSaved());
    again->close();
}

void tst_MainWindow::windowTitle()
{
    makeWebSpace(QStringLiteral("demo"), 3);
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvastelle"));
    window.openIdentity(QStringLiteral("demo"));
    // Sites are counted from 0 in the session and from 1 in the title: index 2 shows as site 3.
    QVERIFY(UserSession::instance().selectSite(2));
    window.updateWindowTitle();
    // The [*] is Qt's place for the mark of a modified window. windowTitle() returns it as set,
    // while the native title has it replaced by nothing or by an asterisk.
    QCOMPARE(window.windowTitle(), QStringLiteral("[*]Quorvastelle \u2013 site 3 (demo)"));
    // As the title bar shows it: no blank before the name, a mark while the page is modified.
    (void)window.winId();
    // Asking for the window's id creates the native window, without which there would be no handle
    // to read the title from.
    QVERIFY(window.windowHandle());
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("Quorvastelle \u2013 site 3 (demo)"));
    window.setWindowModified(true);
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("*Quorvastelle \u2013 site 3 (demo)"));
    window.setWindowModified(false);
    UserSession::instance().clear();
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvastelle"));
}

void tst_MainWindow::changeWebSiteAsksForAValidIndexOnce()
{
    const QString user = QStringLiteral("switching");
    makeWebSpace(user, 2);
    copyFixtureSite(siteFolder(user, 1));
    copyFixtureSite(siteFolder(user, 2));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    QCOMPARE(window->getPendingSiteIndex(), 0);

    // Index 1 is the second site, in the folder numbered 2. The switch is completed later by the
    // event loop, hence the waiting comparisons.
    window->changeWebSite(1);
    QTRY_COMPARE(UserSession::instance().getCurrentSiteIndex(), 1);
    QTRY_COMPARE(WebProject::currentProject()->projectContext().rootPath(), siteFolder(user, 2));
    // An index outside the list falls back to the first site: -1 and, further down, 7 in a web
    // space of two both leave 0 pending. The pending index is right as soon as the call returns,
    // before the site is open.
    window->changeWebSite(-1);
    QCOMPARE(window->getPendingSiteIndex(), 0);
    QTRY_COMPARE(WebProject::currentProject()->projectContext().rootPath(), siteFolder(user, 1));
    window->changeWebSite(7);
    QCOMPARE(window->getPendingSiteIndex(), 0);

    // Site 2 opened by other means: asking again for the pending index does nothing.
    QVERIFY(window->openWebSite(siteFolder(user, 2), false, false));
    window->changeWebSite(0);
    // Gives a switch that was wrongly queued the time to happen before the open site is compared.
    QTest::qWait(50);
    QCOMPARE(WebProject::currentProject()->projectContext().rootPath(), siteFolder(user, 2));
    window->close();
}

void tst_MainWindow::siteSelectorShowsOnlyForSeveralSites()
{
    makeWebSpace(QStringLiteral("single"), 1);
    // Two sites are declared but files are copied for the first alone. The selector still counts
    // two, so it goes by the web space and not by the folders on disk.
    makeWebSpace(QStringLiteral("double"), 2);
    copyFixtureSite(siteFolder(QStringLiteral("single"), 1));
    copyFixtureSite(siteFolder(QStringLiteral("double"), 1));
    auto window = startWindow(QStringLiteral("single"));
    QVERIFY(waitForPage(window.get()));
    QCOMPARE(window->getSiteSelector()->count(), 1);
    // isHidden() tells whether the selector itself was hidden, whatever the state of the widgets
    // around it.
    QVERIFY(window->getSiteSelector()->isHidden());
    // The identity changes in a window already in use, so the selector has to follow a new web
    // space and not just be right at start-up.
    window->openIdentity(QStringLiteral("double"));
    window->loadUserWebSpace();
    QCOMPARE(UserSession::instance().getUserName(), QStringLiteral("double"));
    QCOMPARE(window->getSiteSelector()->count(), 2);
    QVERIFY(!window->getSiteSelector()->isHidden());
    QTRY_COMPARE(WebProject::currentProject()->projectContext().rootPath(), siteFolder(QStringLiteral("double"), 1));
    window->close();
}

void tst_MainWindow::missingHomePageShowsTheFirstPage()
{
    const QString user = QStringLiteral("nohome");
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    // The project still opens without this page, and the first page left in its list is then
    // shown.
    QFile::remove(siteFolder(user, 1) + QStringLiteral("web_pages/Home.wpml"));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    QCOMPARE(WebProject::currentProject()->currentPageName(), QStringLiteral("1.wpml"));
    window->close();
}

void tst_MainWindow::regenerationKeepsTheRenderingChoices()
{
    const QString user = QStringLiteral("regenerate");
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    WebProject *project = WebProject::currentProject();
    // Changed in the open project and not saved: the choices to be kept are those in memory.
    ProjectGeneralSettings settings = project->generalSettings();
    settings.setHasWebRenderingFlash(false);
    settings.setHasMobileVersion(true);
    project->setGeneralSettings(settings);

    // The other site was written with the opposite choices.
    const QString other = home->work() + QStringLiteral("/other/");
    copyFixtureSite(other);
    QVERIFY(window->openWebSite(other, true, false));
    // One loader from the start of the window and one for this opening.
    QCOMPARE(answers.loaders, 2);
    // This is the project object fetched before the other site was opened. It must now show the
    // other site's page and still hold the two choices set above.
    QVERIFY(!project->generalSettings().hasWebRenderingFlash());
    QVERIFY(project->generalSettings().hasMobileVersion());
    QCOMPARE(project->currentPageName(), QStringLiteral("Home.wpml"));
    window->close();
}

void tst_MainWindow::cancelledSwitchKeepsTheSessionOnTheOpenSite()
{
    const QString user = QStringLiteral("cancelled");
    makeWebSpace(user, 2);
    copyFixtureSite(siteFolder(user, 1));
    copyFixtureSite(siteFolder(user, 2));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    // Remembered to show later that the refused switch left the command's tool tip alone.
    const QString toolTip = window->getForm()->actionVisit_website->toolTip();
    // A modified page makes the window ask before leaving the site; without this the switch would
    // go through with no question.
    window->getView()->setModified(true);

    answers.boxAnswer = QDialogButtonBox::Cancel;
    window->changeWebSite(1);
    // The question comes from the event loop. Once it is answered the pending index returns to the
    // open site, and the checks that follow read every place where the site is noted: session,
    // selector, stored settings, tool tip, project and project file.
    QTRY_VERIFY(!answers.messages.isEmpty());
    QTRY_COMPARE(window->getPendingSiteIndex(), 0);
    QCOMPARE(UserSession::instance().getCurrentSiteIndex(), 0);
    QCOMPARE(window->getSiteSelector()->currentIndex(), 0);
    QCOMPARE(ApplicationSettings::instance()->getUserSettings(user, true)->getRecentWebsiteIndex(), 0);
    QCOMPARE(window->getForm()->actionVisit_website->toolTip(), toolTip);
    QCOMPARE(WebProject::currentProject()->projectContext().rootPath(), siteFolder(user, 1));
    QCOMPARE(UserSession::instance().getProjectFilePath(), siteFolder(user, 1) + QStringLiteral("web_project.xml"));

    // The same site may be asked for again.
    answers.boxAnswer = QDialogButtonBox::No;
    // The request would be ignored if index 1 were still pending. This time No leaves the page
    // unsaved and lets the switch go on.
    window->changeWebSite(1);
    QTRY_COMPARE(WebProject::currentProject()->projectContext().rootPath(), siteFolder(user, 2));
    window->close();
}

void tst_MainWindow::unreadablePagesAskBeforeReplacingTheSite()
{
    const QString user = QStringLiteral("damaged");
    makeWebSpace(user, 1);
    const QString site = siteFolder(user, 1);
    copyFixtureSite(site);
    const QDir pages(site + QStringLiteral("web_pages"));
    // Every page file is overwritten with bytes that are not a complete document, so there is no
    // readable page to fall back on.
    for (const QString &name : pages.entryList({QStringLiteral("*.wpml")}, QDir::Files))
        writeFileBytes(pages.filePath(name), "<damaged");
    auto window = startWindow(user);
    QTest::qWait(100);
    QTRY_COMPARE(UserSession::instance().getCurrentSiteIndex(), 0);
    // A site whose pages do not read opens as it is, its pages named: it is never replaced
    // without a library site chosen.
    QCOMPARE(answers.loaders, 1);
    // The damaged bytes are compared, not just the presence of the file: opening the site must not
    // have rewritten it.
    QCOMPARE(readFileBytes(pages.filePath(QStringLiteral("Home.wpml"))), QByteArray("<damaged"));
    QVERIFY(window->getForm()->menuBar->isEnabled());

    // Offered a library site, the user is asked first; only Yes replaces the pages.
    const QString library = ApplicationSettings::getLibrarySitesFolder() + QStringLiteral("empty/");
    QString source;
    answers.boxAnswer = QDialogButtonBox::Cancel;
    // Called directly, so that the refusal can be read from the return value as well as from the
    // files.
    QVERIFY(!window->replaceWebSiteContent(window.get(), false, library, source));
    QCOMPARE(answers.messages.last(), QStringLiteral("msgbox_confirm_import_project"));
    QCOMPARE(readFileBytes(pages.filePath(QStringLiteral("Home.wpml"))), QByteArray("<damaged"));
    answers.boxAnswer = QDialogButtonBox::Yes;
    QVERIFY(window->replaceWebSiteContent(window.get(), false, library, source));
    // The page of the old site has gone with the replacement. Opened again, the site lists the
    // single page of the empty model, which proves that nothing of the old one was added to it.
    QVERIFY(!QFileInfo::exists(pages.filePath(QStringLiteral("Home.wpml"))));
    QVERIFY(window->openWebSite(site, true, true));
    QCOMPARE(WebProject::currentProject()->getPagesList(WebProject::PageListPages), QStringList() << QStringLiteral("1.wpml"));
    window->close();
}

void tst_MainWindow::newSiteNeedsAYes()
{
    const QString user = QStringLiteral("newsite");
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    // This local name hides the member of the same name for the rest of the test.
    const QString home = siteFolder(user, 1) + QStringLiteral("web_pages/Home.wpml");
    const QByteArray before = readFileBytes(home);
    // No box has this button, so its first one is clicked. The test thus shows that an answer
    // other than Yes does not replace the site.
    answers.boxAnswer = QDialogButtonBox::NoButton;
    answers.takeLibrarySite = true;
    // Goes the whole way from the menu: the model is accepted in the chooser, then the question is
    // refused.
    window->newProject();
    QCOMPARE(answers.siteChoosers, 1);
    QCOMPARE(answers.messages.last(), QStringLiteral("msgbox_confirm_import_project"));
    QString source;
    QVERIFY(!window->replaceWebSiteContent(window.get(), false,
                                           ApplicationSettings::getLibrarySitesFolder() + QStringLiteral("empty/"),
                                           source));
    // Compared after both refusals, so neither road may have touched the page.
    QCOMPARE(readFileBytes(home), before);
    QCOMPARE(WebProject::currentProject()->currentPageName(), QStringLiteral("Home.wpml"));
    window->close();
}

void tst_MainWindow::menusAndToolBar()
{
    // A site made from the empty model: the kinds can be placed on its page.
    const QString user = QStringLiteral("menus");
    makeWebSpace(user, 1);
    answers.takeLibrarySite = true;
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    Ui_MainWindowClass *form = window->getForm();
    const QStringList types = MainWindow::insertableComponentTypes();
    // The menu is built twice because rebuilding must replace the entries: if it added to them,
    // the second round would count more than 19.
    for (int round = 0; round < 2; ++round) {
        window->rebuildEditMenus();
        const QList<QAction *> entries = form->menuInsertion->actions();
        QCOMPARE(entries.size(), 19);
        QStringList order;
        // Separators become a bar and the other entries the class name they carry, so that order
        // and grouping can be read from one list.
        for (QAction *entry : entries)
            order << (entry->isSeparator() ? QStringLiteral("|") : entry->data().toString());
        // Six kinds come before the first separator, at positions 0 to 5. The three lines below
        // fix the kinds after which a separator stands.
        QCOMPARE(order.indexOf(QStringLiteral("|")), 6);
        QCOMPARE(order.at(order.indexOf(QStringLiteral("VrenkDataDynMenu")) + 1), QStringLiteral("|"));
        QCOMPARE(order.at(order.indexOf(QStringLiteral("VrenkDataForm")) + 1), QStringLiteral("|"));
        QCOMPARE(order.at(order.indexOf(QStringLiteral("VrenkDataFlash")) + 1), QStringLiteral("|"));
        // Without the separators the order must be exactly that of the declared types. The 16
        // kinds and 3 separators make up the 19 entries.
        order.removeAll(QStringLiteral("|"));
        QCOMPARE(order, types);
        QCOMPARE(window->getActionRegistry().getActionsOfGroup(QStringLiteral("components_class_v3")).size(), 16);
        // Map placeholders come only from stored pages and pasted components.
        QVERIFY(!window->getActionRegistry().getAction(QStringLiteral("VrenkDataGoogleMap")));
    }
    // Every kind with an entry is offered, with its tool tip.
    QAction *text = window->getActionRegistry().getAction(QStringLiteral("VrenkDataText"));
    QVERIFY(text->isEnabled());
    QVERIFY(window->getActionRegistry().getAction(QStringLiteral("VrenkDataImage"))->isEnabled());
    QAction *menu = window->getActionRegistry().getAction(QStringLiteral("VrenkDataDynMenu"));
    QVERIFY(menu->isEnabled());
    // The loop names the kind in the failure message, as the line would be the same for all of
    // them.
    for (const char *kind : {"VrenkDataAnchor", "VrenkDataFrame", "VrenkDataCounter", "VrenkDataPhotoAlbum",
                             "VrenkDataSearchEngine", "VrenkDataMarketPlace"})
        QVERIFY2(window->getActionRegistry().getAction(QLatin1String(kind))->isEnabled(), kind);
    QVERIFY(form->actionVrenkDataPhotoAlbum->isEnabled());
    QVERIFY(form->actionVrenkDataText->isEnabled());
    // The tool tip is built from the entry's own text, so the two cannot name different things.
    QCOMPARE(text->toolTip(), QStringLiteral("Add %1").arg(text->text()));

    // The actions of the form, apart from those in the registry, carry the same class name as data
    // and the same tool tip.
    QCOMPARE(form->actionVrenkDataText->data().toString(), QStringLiteral("VrenkDataText"));
    QCOMPARE(form->actionVrenkDataText->toolTip(), text->toolTip());
    QCOMPARE(form->actionVrenkDataButton->data().toString(), QStringLiteral("VrenkDataButton"));

    const QList<QAction *> edition = form->menuEdition->actions();
    QVERIFY(edition.size() >= 12);
    QCOMPARE(edition.first()->text().isEmpty(), false);
    WysiwygScene *scene = window->getView()->getScene();
    // In a site with one language the menu ends with this entry; userRoad shows the other ending,
    // with the language transfer.
    QCOMPARE(edition.last(), scene->actions.value(QStringLiteral("unselect")));
    QCOMPARE(edition.at(0), scene->actions.value(QStringLiteral("undo")));
    QVERIFY(edition.at(2)->isSeparator());

    // The insertion pop-up goes through the runner and its choice inserts nothing by itself.
    int shown = 0;
    int entriesShown = 0;
    // Takes over the pop-up menus until the end of the test. It counts the calls and the entries,
    // and returns no action, as if the menu had been closed.
    ModalAnswers popup(rejectEveryDialog, [&](QMenu *menu, const QPoint &) -> QAction * {
        ++shown;
        entriesShown = int(menu->actions().size());
        return nullptr;
    });
    form->actionAddComponent->trigger();
    // Exactly one menu for one trigger, holding the same entries as the insertion menu.
    QCOMPARE(shown, 1);
    QCOMPARE(entriesShown, 19);
    window->close();
}

// With no site open, nothing that acts on a site or a page can be chosen, and the canvas takes
// nothing; the window says so, and a new site is what it offers when the session has a place for one.
void tst_MainWindow::withoutSiteNoSiteCommand()
{
    // No user is named, so the web-space dialog is refused and the window stays without a site.
    auto window = startWindow();
    // There is a project object even now, so commands have to ask whether it is open and not
    // whether it exists.
    QVERIFY(!WebProject::currentProject()->isOpen());
    Ui_MainWindowClass *form = window->getForm();
    window->rebuildEditMenus();
    // The registry's insertion actions and the form's own commands are joined in one list, so that
    // a single loop covers them.
    QList<QAction *> commands = window->getActionRegistry().getActionsOfGroup(QStringLiteral("components_class_v3"));
    commands << form->actionVrenkDataText << form->actionVrenkDataImage << form->actionVrenkDataButton
             << form->actionVrenkDataPhotoAlbum << form->actionAddComponent << form->actionSave_page
             << form->actionPage_properties << form->actionSite_properties << form->actionTest_website
             << form->actionPublish_Website << form->actionVisit_website << form->actionImages_explorer
             << form->actionFiles_explorer << form->actionThemeEditor << form->actionPut_web_site_as_principal_site
             << form->actionRefresh_all_website << form->actionBlogs_comment_management << form->aBackupWebSite
             << form->aRestoreWebSite << form->aImportWebSite << window->getPagePanel()->newPageAction()
             << window->getPagePanel()->newTemplateAction() << form->action_newWebSite;
    // The message joins object name and data because the registry's actions are known by their
    // data and the form's by their name.
    for (QAction *command : std::as_const(commands))
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName() + command->data().toString()));
    // Nothing reaches the canvas, whatever asks.
    form->actionVrenkDataText->trigger();
    WysiwygTessalineView *view = window->getView();
    // A disabled action does nothing when triggered, so the view is also called directly: it has
    // to refuse by itself.
    QVERIFY(!view->addNewComponent(QStringLiteral("VrenkDataText"), QStringLiteral("Add text")));
    QVERIFY(view->getScene()->components.isEmpty());
    QVERIFY(!view->isModified());
    QCOMPARE(view->noticeHeadline(), QStringLiteral("No site is open."));
    QVERIFY(window->close());
    // The refusals are told by the notice on the canvas, not by a message box.
    QVERIFY(answers.messages.isEmpty());
}

// Cancel in the chooser of the first start creates nothing: no site is open and the canvas says
// how to make one; Files > New site then makes it from the model chosen, asking nothing.
void tst_MainWindow::firstStartCancelCreatesNothing()
{
    const QString user = QStringLiteral("first");
    makeWebSpace(user, 1);
    const QString folder = siteFolder(user, 1);
    const QString sites = ApplicationSettings::instance()->getUserFolder(user) + QStringLiteral("web_sites/");
    // The listing is taken before the start, so that anything created by a cancelled chooser shows
    // as a difference.
    const QStringList before = QDir(sites).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    auto window = startWindow(user);
    // The chooser opens during start-up, after the web space has been chosen, so its arrival is
    // waited for.
    QTRY_COMPARE(answers.siteChoosers, 1);
    QTRY_COMPARE(UserSession::instance().getCurrentSiteIndex(), 0);
    QTRY_VERIFY(window->getForm()->menuBar->isEnabled());
    QCOMPARE(QDir(sites).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!WebProject::currentProject()->isOpen());
    // With no model taken there is nothing to load, and the loader must not even have been
    // started.
    QCOMPARE(answers.loaders, 0);
    Ui_MainWindowClass *form = window->getForm();
    for (QAction *command : {form->actionVrenkDataText, form->actionAddComponent, form->actionSave_page,
                             form->actionTest_website, form->actionPublish_Website})
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
    WysiwygTessalineView *view = window->getView();
    QCOMPARE(view->noticeHeadline(), QStringLiteral("No site is open."));
    // The notice is rich text, in which the sign between the two menu names is written as an
    // entity.
    QVERIFY(static_cast<QLabel *>(view->noticeWidget())->text().contains(QStringLiteral("Files &gt; New site")));
    QVERIFY(form->action_newWebSite->isEnabled());

    // Cancelled again from the menu, nothing still.
    window->newProject();
    QCOMPARE(answers.siteChoosers, 2);
    QVERIFY(!QFileInfo::exists(folder));
    // From here the offered model is accepted, so the third chooser leads to a site.
    answers.takeLibrarySite = true;
    form->action_newWebSite->trigger();
    QCOMPARE(answers.siteChoosers, 3);
    QVERIFY(waitForPage(window.get()));
    // An empty place: nothing to replace, nothing asked.
    QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join(QLatin1Char('\n'))));
    QCOMPARE(WebProject::currentProject()->projectContext().rootPath(), folder);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("web_project.xml")));
    // The view was fetched before the site existed. Its notice has to go away now that a page is
    // shown.
    QVERIFY(view->noticeHeadline().isEmpty() && !view->noticeWidget()->isVisible());
    QVERIFY(form->actionVrenkDataText->isEnabled() && form->actionTest_website->isEnabled());
    window->close();
}

void tst_MainWindow::pagesMenuAndHistory()
{
    const QString user = QStringLiteral("history");
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    Ui_MainWindowClass *form = window->getForm();
    WebPageSelectorControl *panel = window->getPagePanel();
    const QList<QAction *> pages = form->menuPages_Masters->actions();
    // Six commands and the separators at positions 4 and 6.
    QCOMPARE(pages.size(), 8);
    QCOMPARE(pages.at(0), panel->newPageAction());
    QCOMPARE(pages.at(1), panel->newTemplateAction());
    QCOMPARE(pages.at(2), panel->homePageAction());
    QCOMPARE(pages.at(3), panel->removeAction());
    QVERIFY(pages.at(4)->isSeparator());
    QCOMPARE(pages.at(5), form->actionSave_page);
    QVERIFY(pages.at(6)->isSeparator());
    QCOMPARE(pages.at(7), form->actionPage_properties);

    // Save and the history follow their signals.
    emit window->getView()->modified(true);
    QVERIFY(form->actionSave_page->isEnabled());
    emit window->getView()->modified(false);
    QVERIFY(!form->actionSave_page->isEnabled());
    WebProject *project = WebProject::currentProject();
    emit project->pageHistory().enabledPrev(true);
    QVERIFY(form->actionPrevious_page->isEnabled());
    emit project->pageHistory().enabledNext(false);
    QVERIFY(!form->actionNext_page->isEnabled());

    // The oldest page: going back opens nothing.
    window->goPrev();
    QCOMPARE(project->currentPageName(), QStringLiteral("Home.wpml"));
    // Opened so that the visit enters the history, as the next step back shows by returning to the
    // home page.
    QVERIFY(project->openPage(QStringLiteral("1.wpml"), true));
    window->goPrev();
    QCOMPARE(project->currentPageName(), QStringLiteral("Home.wpml"));
    window->goNext();
    QCOMPARE(project->currentPageName(), QStringLiteral("1.wpml"));
    window->close();
}

void tst_MainWindow::magnetismFollowsTheStoredPreferences()
{
    MagneticGridSettings grid;
    grid.setMagneticGrid(false, -1, -1);
    // Stored before the window is made, because start-up reads the preference.
    ApplicationSettings::instance()->setMagneticGridSettings(grid);
    auto window = startWindow();
    WysiwygScene *scene = window->getView()->getScene();
    const int step = scene->gridStep;
    QVERIFY(!window->getForm()->actionActivate_magnetic_grid->isChecked());
    QVERIFY(!scene->gridAttractionEnabled);
    QCOMPARE(scene->gridStep, step);
    // Checking the action has to change the scene at once and also the stored preference, which
    // the next start reads.
    window->getForm()->actionActivate_magnetic_grid->setChecked(true);
    QVERIFY(scene->gridAttractionEnabled);
    QVERIFY(ApplicationSettings::instance()->magneticGridSettings().isMagneticGridEnabled());
    window->close();
}

void tst_MainWindow::saveWithoutChangesWritesNothing()
{
    const QString user = QStringLiteral("saving");
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    QVERIFY(window->isPageSaved());
    const QString projectFile = siteFolder(user, 1) + QStringLiteral("web_project.xml");
    const QString pageFile = siteFolder(user, 1) + QStringLiteral("web_pages/Home.wpml");
    // The file is deleted so that any writing of the project would show as a new file.
    QFile::remove(projectFile);
    // The page has to stay in place, so a write is recognised by its modification time instead.
    const QDateTime pageTime = modified(pageFile);
    QApplication::setActiveWindow(window.get());
    // The focus is put on the page panel so that finding it on the canvas at the end shows that it
    // has moved there.
    window->getForm()->page_panel->setFocus();
    window->save();
    QVERIFY(!QFileInfo::exists(projectFile));
    QCOMPARE(modified(pageFile), pageTime);
    // The calls above write no file, yet the sitemap has to know the address of the web space.
    QCOMPARE(WebProject::currentProject()->sitemapIndex()->baseUrl(), QStringLiteral("http://www.example.test/"));
    QApplication::setActiveWindow(window.get());
    // Focus changes are delivered through the event loop and need an active window, which is why
    // it is activated again just before.
    QTRY_VERIFY(window->getView()->hasFocus());
    window->close();
}

void tst_MainWindow::publicationRequest_data()
{
    // The rows hold two kinds of marks: a text that starts with $ is relative to the project's
    // folder, and <local> stands for a folder known only once the test runs.
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("localFolder");
    QTest::addColumn<QString>("webSiteUrl");
    QTest::addColumn<QString>("rootUrl");
    QTest::addColumn<QString>("workFolder");
    QTest::newRow("preview") << true << false << QStringLiteral("$preview/index.html")
                             << QStringLiteral("http://www.example.test/") << QStringLiteral("$preview/");
    QTest::newRow("publication") << false << false << QStringLiteral("http://www.example.test/site1/index.html")
                                 << QStringLiteral("http://www.example.test/") << QStringLiteral("$distant/");
    QTest::newRow("local folder") << false << true << QStringLiteral("<local>site1/index.html")
                                  << QStringLiteral("<local>site1/index.html") << QStringLiteral("$distant/");
}

void tst_MainWindow::publicationRequest()
{
    QFETCH(bool, preview);
    QFETCH(bool, localFolder);
    QFETCH(QString, webSiteUrl);
    QFETCH(QString, rootUrl);
    QFETCH(QString, workFolder);
    // A user for each row, so that their settings and sites do not mix: the preview gets
    // request10, the publication request00 and the local folder request01.
    const QString user = QStringLiteral("request%1%2").arg(int(preview)).arg(int(localFolder));
    makeWebSpace(user, 2);
    const QString local = home->work() + QStringLiteral("/published/");
    webSiteUrl.replace(QLatin1String("<local>"), local);
    rootUrl.replace(QLatin1String("<local>"), local);
    // The settings are saved before the window starts, so that the web space opens with the local
    // folder as its target.
    if (localFolder) {
        UserSettings *settings = ApplicationSettings::instance()->getUserSettings(user, true);
        settings->getCustomConnectionSettings().setTypePublication(1);
        settings->getCustomConnectionSettings().setLocalPath(local);
        settings->save();
    }
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    WebProject *project = WebProject::currentProject();
    const QString root = project->projectContext().rootPath();

    window->startSynchronization(preview);
    // The request takes its kind from the window, so it is filled after the mode has been set by
    // the start of the synchronization.
    QCOMPARE(window->isPreviewMode(), preview);
    PublicationRequest request;
    window->fillPublicationRequest(request, project);
    QCOMPARE(request.Preview, preview);
    // In the preview row this expects the project's folder followed by $preview/index.html. The
    // other rows give the address in full.
    QCOMPARE(request.WebSiteUrl, webSiteUrl.startsWith(QLatin1Char('$')) ? root + webSiteUrl : webSiteUrl);
    QCOMPARE(request.mUrlWebSpaceRoot, rootUrl);
    // The published address is the same in all rows, even when the files go to a preview or to a
    // local folder.
    QCOMPARE(request.publishedUrl, QStringLiteral("http://www.example.test/site1/"));
    QCOMPARE(request.WorkPath, root + workFolder);
    QCOMPARE(request.User, user);
    QCOMPARE(request.webSite.getFolder(), QStringLiteral("site_1"));
    QCOMPARE(request.project, project);
    // The deferred launch hides the project during the run and gives it back afterwards.
    QTRY_COMPARE(answers.projectsDuringRuns.size(), 1);
    QCOMPARE(answers.projectsDuringRuns.first(), nullptr);
    QCOMPARE(WebProject::currentProject(), project);
    QVERIFY(!project->signalsBlocked());
    window->close();
}

void tst_MainWindow::publicationWithoutHostStops()
{
    const QString user = QStringLiteral("nohost");
    // The empty last argument makes a web space without a host.
    makeWebSpace(user, 1, QString());
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    QVERIFY(!window->checkHostIsSet());
    QCOMPARE(answers.messages.last(), QStringLiteral("Can't do this operation,Host is not set"));
    // Cleared so that the count below covers the message of the command alone.
    answers.messages.clear();
    window->webSynchronization();
    QTRY_COMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.messages.first(), QStringLiteral("Can't do this operation,Host is not set"));
    // Leaves time for a launch that should not come; without the wait the empty list would prove
    // little.
    QTest::qWait(50);
    QVERIFY(answers.projectsDuringRuns.isEmpty());
    // A preview needs no host.
    answers.messages.clear();
    window->previewSite();
    // The publisher dialog was reached, which is the proof that the preview went ahead without a
    // host.
    QTRY_COMPARE(answers.projectsDuringRuns.size(), 1);
    QVERIFY(answers.messages.isEmpty());
    window->close();
}

void tst_MainWindow::trustFile_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("playerFolder");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<bool>("exists");
    // Stands for the path of the data folder, which is known only when the test runs.
    const QByteArray same = "<data>";
    QTest::newRow("same text kept") << true << true << same << true << false << true;
    QTest::newRow("other text rewritten") << true << true << QByteArray("other") << true << true << true;
    // The contents are compared byte for byte, so a single line end more makes the file count as
    // different.
    QTest::newRow("extra line end rewritten") << true << true << QByteArray("<data>\n") << true << true << true;
    // A null array means that there is no file beforehand; the test asks isNull(), which an empty
    // but existing text would not satisfy.
    QTest::newRow("missing written") << true << true << QByteArray() << true << true << true;
    QTest::newRow("no player folder") << true << false << QByteArray() << true << false << false;
    // With the setting off, a preview removes the file, while in the next row a publication leaves
    // it untouched.
    QTest::newRow("switched off removes") << false << true << same << true << false << false;
    QTest::newRow("publication leaves it") << false << true << same << false << false << true;
}

void tst_MainWindow::trustFile()
{
    QFETCH(bool, enabled);
    QFETCH(bool, playerFolder);
    QFETCH(QByteArray, before);
    QFETCH(bool, preview);
    QFETCH(bool, rewritten);
    QFETCH(bool, exists);
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->enabled_LocalFlashPlayerTrust = enabled;
    const QString player = settings->getFlashPlayerFolder();
    const QString trustFolder = player + QStringLiteral("#Security/FlashPlayerTrust/");
    const QString trust = trustFolder + QStringLiteral("dalvorinthe-local.cfg");
    // The folder outlives a row, so it is emptied to keep one row's file from being found by the
    // next.
    QDir(player).removeRecursively();
    const QByteArray content = settings->getDataFolder().toLocal8Bit();
    if (playerFolder)
        QDir().mkpath(player);
    if (!before.isNull()) {
        // The mark is replaced by the real path: the row with the extra line end writes the path
        // followed by one line break.
        writeFileBytes(trust, before == "<data>" ? content : before.replace("<data>", content));
        // The file is made an hour old, so that a rewrite shows as a new time even where file
        // times are coarse.
        QFile file(trust);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // Read after the time has been set back. When there is no file it is invalid, so a file
    // written later counts as changed.
    const QDateTime time = modified(trust);

    auto window = startWindow();
    window->startSynchronization(preview);
    QCOMPARE(QFileInfo::exists(trust), exists);
    // The trust folder is made when the player's folder exists, and a missing player's folder is
    // not created for it.
    QCOMPARE(QFileInfo::exists(trustFolder), playerFolder);
    if (exists) {
        if (preview || enabled)
            QCOMPARE(readFileBytes(trust), content);
        // Equal contents are not enough here: the time tells whether the file was written again or
        // left alone.
        QCOMPARE(modified(trust) != time, rewritten);
    }
    // Without a site there is nothing to run.
    QTest::qWait(250);
    // The trust file is dealt with even though no site is open, but no publisher dialog may follow
    // within the wait.
    QVERIFY(answers.projectsDuringRuns.isEmpty());
    window->close();
}

// A trust file that does not fit is told, and the one there stays as it was.
void tst_MainWindow::trustFileOnAFullDisk()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString player = settings->getFlashPlayerFolder();
    // Removed first, so that the small file system is set up on a folder without old contents.
    QDir(player).removeRecursively();
    const QString trustFolder = player + QStringLiteral("#Security/FlashPlayerTrust/");
    // Declared before the window, so it is still there while the window exists and is released
    // after it.
    SmallFileSystem disk(256 * 1024, trustFolder);
    // A system that does not allow the mount skips the test and gives the reason.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    const QString trust = trustFolder + QStringLiteral("dalvorinthe-local.cfg");
    const QByteArray before = "/an/older/data/folder";
    // The older file is written while there is still room, and the disk is filled afterwards, so
    // that the new contents are what does not fit.
    QVERIFY(writeFileBytes(trust, before));
    QVERIFY(disk.fill());

    auto window = startWindow();
    window->startSynchronization(true);
    // Built through the same translation and with native separators, so that it equals the message
    // in whatever language the program runs.
    const QString told = QCoreApplication::translate("MainWindow",
                                                     "The Flash player's trust file %1 could not be written.")
                             .arg(QDir::toNativeSeparators(trust));
    QTRY_VERIFY2(answers.messages.contains(told), qPrintable(answers.messages.join('\n')));
    // A failed write must not leave the file empty or cut short, so its whole contents are
    // compared.
    QCOMPARE(readFileBytes(trust), before);
    window->close();
}

void tst_MainWindow::geometryAndClosing()
{
    const QString user = QStringLiteral("closing");
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    {
        auto first = startWindow();
        QTRY_VERIFY(first->isMaximized());
        // Without a window manager to maximise it, the first window still covers most of the screen.
        const QRect available = first->screen()->availableGeometry();
        // Nine tenths of the free area each way, around its centre: on a screen with 1600 by 1000
        // free that is 1440 by 900.
        QCOMPARE(first->normalGeometry().size(), available.size() * 9 / 10);
        QCOMPARE(first->normalGeometry().center(), available.center());
        first->close();
    }
    const QRect placed(40, 50, 900, 700);
    {
        auto window = startWindow(user);
        QVERIFY(waitForPage(window.get()));
        window->showNormal();
        // Given after leaving the maximised state, so that this becomes the window's normal
        // geometry.
        window->setGeometry(placed);
        QCoreApplication::processEvents();
        window->getView()->setModified(true);
        answers.boxAnswer = QDialogButtonBox::Cancel;
        // Removed so that finding the file after the refused close proves that the geometry was
        // written even though the window stayed open.
        QFile::remove(ApplicationSettings::instance()->getSettingsFilePath());
        // Cancel in the question about the modified page stops the closing: the window, the
        // project and the page must all be as before.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY(WebProject::currentProject());
        QCOMPARE(WebProject::currentProject()->currentPageName(), QStringLiteral("Home.wpml"));
        QVERIFY(!window->isPageSaved());
        QVERIFY(readFileBytes(ApplicationSettings::instance()->getSettingsFilePath()).contains("app_window_geo"));
        // No closes without saving the page, and the geometry is kept all the same.
        answers.boxAnswer = QDialogButtonBox::No;
        QVERIFY(window->close());
    }
    ApplicationSettings::instance()->setRecentUser(QString());
    auto later = startWindow();
    // The size is compared and not the position, which the platform may choose differently.
    QTRY_COMPARE(later->geometry().size(), placed.size());
    QVERIFY(!later->isMaximized());
    later->close();
}

void tst_MainWindow::inspectorWhereItWasLeft()
{
    const QString user = QStringLiteral("inspector");
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    // init() does not reset this value, so it is emptied here to make the first display a real
    // first time.
    ApplicationSettings::instance()->inspector_position = QPoint();
    // Inserting a component selects it, which brings the inspector.
    auto showInspector = [](MainWindow *window) -> WysiwygInspector * {
        // Every call inserts one more text, so the page is modified afterwards. The result is null
        // when the inspector does not appear within five seconds.
        window->getActionRegistry().getAction(QStringLiteral("VrenkDataText"))->trigger();
        WysiwygInspector *inspector = window->getView()->getInspector();
        return QTest::qWaitFor([inspector] { return inspector->isVisible(); }, 5000) ? inspector : nullptr;
    };
    const QPoint left(300, 120);
    {
        auto window = startWindow(user);
        QVERIFY(waitForPage(window.get()));
        WysiwygInspector *inspector = showInspector(window.get());
        QVERIFY(inspector);
        // The first time: over the canvas, at its top right, not over the window's panels.
        QWidget *canvas = window->getView()->viewport();
        // The inspector is placed in screen coordinates, so the canvas area is converted to them
        // before the two are compared.
        const QRect canvasArea(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
        // Three conditions describe the place: the top left corner lies on the canvas, the right
        // edge does not pass it, and the left edge is in its right half.
        QVERIFY(canvasArea.contains(inspector->geometry().topLeft()));
        QVERIFY(inspector->geometry().right() <= canvasArea.right());
        QVERIFY(inspector->x() > canvasArea.center().x());
        inspector->move(left);
        // The move is noted when its event arrives, so the stored position is waited for.
        QTRY_COMPARE(inspector->getLastPosition(), left);
        // A new language makes a new inspector, in the same place.
        window->retranslateApplication(QStringLiteral("fr"));
        window->retranslateApplication(QStringLiteral("en"));
        // The earlier pointer belonged to the inspector replaced with the language, so it is
        // fetched again before any use.
        inspector = showInspector(window.get());
        QVERIFY(inspector);
        QCOMPARE(inspector->pos(), left);
        // The texts inserted above have modified the page, so closing asks, and No lets the window
        // go.
        answers.boxAnswer = QDialogButtonBox::No;
        QVERIFY(window->close());
    }
    // A new start reads the place from the settings file.
    ApplicationSettings::instance()->inspector_position = QPoint();
    QVERIFY(ApplicationSettings::instance()->load());
    QCOMPARE(ApplicationSettings::instance()->inspector_position, left);
    ApplicationSettings::instance()->setRecentUser(QString());
    auto again = startWindow(user);
    QVERIFY(waitForPage(again.get()));
    WysiwygInspector *inspector = showInspector(again.get());
    QVERIFY(inspector);
    QCOMPARE(inspector->pos(), left);

    // A place left on a screen that is gone brings the window back onto the screen.
    again->getView()->initializeView();
    // A point far beyond the screen, as left by a larger or second one. The next display has to
    // bring the inspector back.
    again->getView()->setInspectorPlace(QPoint(5000, 4000));
    inspector = showInspector(again.get());
    QVERIFY(inspector);
    // Its whole width and its title at least: the sheet shown may make it taller afterwards.
    QVERIFY(inspector->screen()->availableGeometry().contains(QRect(inspector->pos(), QSize(inspector->width(), 50))));
    answers.boxAnswer = QDialogButtonBox::No;
    again->close();
}

void tst_MainWindow::undoTakesBackOneGesture_data()
{
    // Each row makes its gestures on a component just inserted and saved; savedAfter names the
    // gesture after which the page is saved again (0: none).
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("gestures");
    QTest::addColumn<int>("savedAfter");
    QTest::newRow("two typing runs, a click between") << "typing" << 2 << 0;
    QTest::newRow("two typing runs, saved between") << "typing" << 2 << 1;
    QTest::newRow("two drags") << "drag" << 2 << 0;
    QTest::newRow("two drags, saved between") << "drag" << 2 << 1;
    // The opposite case: the many moves of one drag have to be taken back together.
    QTest::newRow("one drag of many moves") << "long drag" << 1 << 0;
    QTest::newRow("two slider runs in the inspector") << "slider" << 2 << 0;
    QTest::newRow("two slider runs, saved between") << "slider" << 2 << 1;
}

void tst_MainWindow::undoTakesBackOneGesture()
{
    QFETCH(QString, gesture);
    QFETCH(int, gestures);
    QFETCH(int, savedAfter);
    const QString user = QStringLiteral("undo");
    makeWebSpace(user, 1);
    // All rows use the same user, so the site left by the row before is removed before the fixture
    // is copied again.
    FileSystemUtil::removeDirectory(siteFolder(user, 1), true);
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    window->activateWindow();
    // Keys and focus go to the active window, so the gestures wait until it is.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WebProject *project = WebProject::currentProject();
    WysiwygTessalineView *view = window->getView();
    WysiwygScene *scene = view->getScene();
    const bool typing = gesture == QLatin1String("typing");
    const bool slider = gesture == QLatin1String("slider");
    const QString className = typing ? QStringLiteral("VrenkDataText") : QStringLiteral("VrenkDataImage");
    window->getActionRegistry().getAction(className)->trigger();
    // The page was empty, so the only key in the scene is that of the new component.
    QCOMPARE(scene->components.size(), 1);
    const QString key = scene->components.firstKey();
    // Looked up by its key each time and never kept, so that no step relies on a pointer from
    // before an Undo.
    auto component = [&]() { return scene->componentByKey(key); };
    // A component missing from the scene gives its own word, which no saved form equals.
    auto state = [&]() { return component() ? editedState(component()->getComponentData()) : QStringLiteral("gone"); };
    auto centre = [&]() {
        // The geometry is in scene coordinates while mouse events need those of the viewport, so
        // the centre is converted at each call and follows the component when it moves.
        const ComponentGeometry &g = component()->geometry;
        return view->mapFromScene(QRectF(g.pos, g.size).center());
    };
    // A point of the page where no component is.
    auto emptyPoint = [&]() {
        // Tries points every 40 pixels and takes the first one more than about 20 pixels outside
        // the component, so that a click there does not hit its handles. Without such a point it
        // gives (0, 0).
        const QRect outline = view->mapFromScene(component()->mapRectToScene(component()->contentRect())).boundingRect();
        for (int y = 20; y < view->viewport()->height() - 20; y += 40) {
            for (int x = 40; x < view->viewport()->width() - 20; x += 40) {
                if (!outline.adjusted(-20, -20, 20, 20).contains(x, y))
                    return QPoint(x, y);
            }
        }
        return QPoint();
    };
    QWidget *canvas = view->viewport();
    auto save = [&]() { window->getForm()->actionSave_page->trigger(); };
    // The insertion is saved before the first gesture, so that the window starts unmodified and
    // the state saved last is the component as inserted.
    save();
    QVERIFY(!window->isWindowModified());

    // The entry at i is the state after gesture i, and entry 0 the component as inserted. The
    // variable saved is the index of the state that the file holds.
    QStringList states{state()};
    int saved = 0;
    for (int i = 1; i <= gestures; ++i) {
        if (typing) {
            // The first click selects the text and the double click opens it for typing.
            const QPoint at = centre();
            QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
            QTest::mouseDClick(canvas, Qt::LeftButton, {}, at);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            QVERIFY(component()->isInEditMode());
            QTextEdit *editor = nullptr;
            // The canvas can hold other text editors that are not shown; the visible one is where
            // the typing goes.
            for (QTextEdit *candidate : canvas->findChildren<QTextEdit *>()) {
                if (candidate->isVisible())
                    editor = candidate;
            }
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral(" run%1").arg(i));
            QVERIFY(window->isWindowModified());
            // A click beside the component ends the typing, which closes the run: the next one has
            // to become an undo step of its own.
            QTest::mouseClick(canvas, Qt::LeftButton, {}, emptyPoint());
            QVERIFY(!component()->isInEditMode());
        } else if (slider) {
            // The click selects the picture, which brings the inspector with the sheets for it.
            QTest::mouseClick(canvas, Qt::LeftButton, {}, centre());
            WysiwygInspector *inspector = view->getInspector();
            QTRY_VERIFY(inspector->isVisible());
            WysiwygInspectorSheet *sheet = inspector->getSheet(QStringLiteral("InspectorImage_general"));
            QVERIFY(sheet);
            inspector->selectSheet(sheet);
            auto *opacity = sheet->findChild<TransparencySlider *>();
            QVERIFY(opacity);
            auto *handle = opacity->findChild<QSlider *>();
            QTRY_VERIFY(handle->isVisible());
            // Five positions reached in one drag of the handle, which must count as one gesture.
            dragSliderHandle(handle, {-5, -10, -15, -20, -25});
        } else {
            // A drag made of many small moves when the row says so.
            const QPoint from = centre();
            // Both drags cover 120 by 60 pixels: the short one in 4 moves of 30 by 15, the long
            // one in 30 moves of 4 by 2.
            const int moves = gesture == QLatin1String("long drag") ? 30 : 4;
            QTest::mousePress(canvas, Qt::LeftButton, {}, from);
            for (int step = 1; step <= moves; ++step)
                QTest::mouseMove(canvas, from + QPoint(step * 120 / moves, step * 60 / moves));
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(120, 60));
        }
        // Each gesture must really change the component, or the comparisons after Undo would hold
        // without proving anything.
        QVERIFY2(state() != states.last(), qPrintable(state()));
        states << state();
        QVERIFY(window->isWindowModified());
        // Never true in the rows with 0, because the gestures are counted from 1.
        if (i == savedAfter) {
            save();
            saved = i;
            QVERIFY(!window->isWindowModified());
            // The file is read back, so the state is known to be on disk and not just marked as
            // saved.
            QCOMPARE(savedState(project, kHome, className), states.last());
        }
    }

    // Each Undo takes back one gesture; the mark is off exactly at the state saved last, and
    // saving then writes what the Undo left.
    QAction *undo = scene->actions.value(QStringLiteral("undo"));
    QVERIFY(undo);
    for (int i = gestures; i >= 1; --i) {
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(state(), states.at(i - 1));
        // With two gestures and a save after the first, the first Undo returns to state 1, the
        // saved one, and the mark goes off. The second returns to state 0 and the mark comes on.
        QCOMPARE(window->isWindowModified(), i - 1 != saved);
        // Saving after every Undo moves the saved state along, so the next Undo is measured
        // against the state just written.
        save();
        saved = i - 1;
        QVERIFY(!window->isWindowModified());
        QCOMPARE(savedState(project, kHome, className), states.at(i - 1));
    }
    // What is left to undo is the insertion itself.
    QCOMPARE(scene->undoStack.index(), 1);
    // Redo brings back the first gesture and with it the mark, since state 0 was saved last; Undo
    // returns to that state and the mark goes off without a save.
    scene->redo();
    QCOMPARE(state(), states.at(1));
    QVERIFY(window->isWindowModified());
    scene->undo();
    QVERIFY(!window->isWindowModified());
    window->close();
}

QV_TEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
