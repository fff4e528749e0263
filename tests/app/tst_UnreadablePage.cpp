/*
 * Opens a main window on a site whose page 1.wpml is a link to nowhere, then checks the notice on
 * the canvas, the refused edits and the actions that work on the whole site. showDamagedPage
 * prepares the web space, starts the window and clicks the page, while the handler from
 * answerDialogs notes box texts and publisher runs for the tests to compare. For a picture,
 * unreadablePageScreenshot runs this program again on a virtual screen with
 * showUnreadablePageOnScreen as its one test. The child leaves the picture and the notice's
 * position in a temporary folder, where the parent examines them.
 */
#include "ui_MainWindowClass.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "model/WebProject.h"
#include "properties/WebPageSelectorControl.h"
#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/UserSession.h"
#include "resources/ResourcesPagesTreeView.h"
#include "util/Translations.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FtpPublication.h"
#include "support/FtpTestSettings.h"
#include "support/HandOff.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/ProcessWait.h"
#include "support/TempHome.h"
#include "support/XvfbServer.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The page of the loader fixture that the tests make unreadable, and the name the page list gives it.
const QString kDamaged = QStringLiteral("1.wpml");

// The loader fixture as an HTML site, its page 1.wpml a link to a file that does not exist.
void makeDamagedSite(const QString &folder)
{
    copyFixtureSite(folder);
    const QString file = folder + QStringLiteral("web_project.xml");
    QByteArray xml = readFileBytes(file);
    // replace() changes nothing if this exact spelling is not found, so the fixture has to keep
    // the element in this form.
    xml.replace("<has_web_rendering_flash val=\"true\"/>", "<has_web_rendering_flash val=\"false\"/>");
    writeFileBytes(file, xml);
    const QString page = folder + QStringLiteral("web_pages/") + kDamaged;
    // The page has to go first, since QFile::link does not replace an existing file. The link's
    // target is never created, so the page has an entry in the folder but cannot be read.
    QVERIFY(QFile::remove(page));
    QVERIFY(QFile::link(folder + QStringLiteral("gone.wpml"), page));
}

} // namespace

// A page whose file does not read, shown on the canvas: the canvas says why and takes nothing,
// what acts on that page cannot be chosen, and what acts on the site goes on without it.
class tst_UnreadablePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void canvasTakesNothingAndTheSiteGoesOn();
    void showUnreadablePageOnScreen();
    void unreadablePageScreenshot();

private:
    void answerDialogs(const QString &user);
    // A window on the web space's damaged site, in the interface language given, its unreadable
    // page clicked in the page list.
    bool showDamagedPage(const QString &user, const SitePublicationSettings &connection,
                         const QString &language = QString());

    // Main texts of the message boxes since the last cleanup, in the order they appeared.
    QStringList boxes;
    // Number of publisher dialogs that have been run to their end; the tests wait on it.
    int publications = 0;
    // One entry for each publisher run, -1 if the dialog had no thread.
    QList<int> statuses;
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
};

void tst_UnreadablePage::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

// Done here and not at the end of a test, because a failed check leaves the test early. The window
// goes while the handler is still there, so a dialog raised by its destruction would find an
// answer. The current project is dropped last, when no window is left to use it.
void tst_UnreadablePage::cleanup()
{
    window.reset();
    handler.reset();
    boxes.clear();
    publications = 0;
    statuses.clear();
    WebProject::setCurrentProject(nullptr);
}

// The dialogs as a user answers them: every box confirmed and noted, runs of the publisher let
// go to their end.
void tst_UnreadablePage::answerDialogs(const QString &user)
{
    // The user is captured by value, because the handler outlives this call.
    handler = std::make_unique<ModalAnswers>(
        [this, user](QDialog *dialog) -> int {
            int choices = 0;
            int result = QDialog::Rejected;
            if (answerStartDialog(dialog, user, choices, result))
                return result;
            // The publisher is shown here and the event loop kept turning until its Close button
            // is enabled, which marks the end of the run.
            if (auto *publisher = qobject_cast<UIPublisher *>(dialog)) {
                publisher->show();
                auto *buttons = publisher->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
                (void)QTest::qWaitFor([buttons] { return buttons->button(QDialogButtonBox::Close)->isEnabled(); },
                                      90000);
                // The button may be enabled shortly before the thread has finished, so the thread
                // is waited for before its status is read.
                PublisherThread *thread = publisher->getPublisherThread();
                if (thread)
                    thread->wait(20000);
                statuses << (thread ? thread->getStatus() : -1);
                publisher->hide();
                // Counted after the status is stored: a test that sees the new count can rely on
                // the matching entry in statuses.
                ++publications;
                return 0;
            }
            if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
                boxes << box->mainText();
                if (QAbstractButton *button = box->buttonBox()->buttons().value(0))
                    button->click();
                // The button just clicked is handed back as the result, so code that asked a
                // question gets a real answer and not a plain rejection.
                return box->clickedStandardButton();
            }
            return QDialog::Rejected;
        },
        [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
}

// Gives false at the first step that fails, leaving the report to the caller's QVERIFY. The
// handler, the settings and the damaged site must all be in place before the window is made,
// because its start opens the site and raises dialogs by itself.
bool tst_UnreadablePage::showDamagedPage(const QString &user, const SitePublicationSettings &connection,
                                         const QString &language)
{
    answerDialogs(user);
    ApplicationSettings::instance()->setRecentUser(QString());
    ApplicationSettings::instance()->setWindowGeometry(QByteArray());
    UserSession::instance().clear();
    UserSettings *settings = makeWebSpace(user, 1);
    // The getter gives a reference, so this assignment changes the settings object itself, which
    // is then saved to disk.
    settings->getCustomConnectionSettings() = connection;
    if (!settings->save())
        return false;
    makeDamagedSite(siteFolder(user, 1));
    // A QVERIFY that fails inside makeDamagedSite returns from that function alone, so the failure
    // has to be asked for here.
    if (QTest::currentTestFailed())
        return false;
    window = std::make_unique<MainWindow>();
    window->show();
    // The start ends on a page that can be read. The damaged one is recognised further down by the
    // opposite, a view without a current page.
    if (!QTest::qWaitFor([this] { return window->getView()->currentPage() != nullptr; }, 15000))
        return false;
    // The list of unreadable pages must have been told during the start. It is looked up before
    // the language changes, while translate() still gives the wording the box was shown in.
    if (!boxes.contains(QCoreApplication::translate("MainWindow", "These pages of the site cannot be read:")))
        return false;
    if (!language.isEmpty())
        window->retranslateApplication(language);

    // The user clicks the page in the list.
    ResourcesPagesTreeView *tree = window->getPagePanel()->getPagesTree();
    QTreeWidgetItem *item = tree->findItem(kDamaged);
    if (!item)
        return false;
    // A widget gets the keyboard focus only in an active window, so activation is waited for
    // before the focus is set.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return false;
    tree->setFocus();
    if (!QTest::qWaitFor([tree] { return tree->hasFocus(); }))
        return false;
    // Item views take mouse events on their viewport, and visualItemRect is in the viewport's
    // coordinates.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    // Both conditions are needed: the project must name the damaged page as current, and the view
    // must have let go of the page shown before.
    return QTest::qWaitFor(
        [this] {
            return WebProject::currentProject()->currentPageName() == kDamaged && !window->getView()->currentPage();
        },
        10000);
}

void tst_UnreadablePage::canvasTakesNothingAndTheSiteGoesOn()
{
    FtpTestServer server;
    QVERIFY(server.start());
    SitePublicationSettings connection = ftpTestServerSettings(server);
    // The publication is to deal with files alone, without a database.
    connection.sql_settings.enabled = false;
    QVERIFY(showDamagedPage(QStringLiteral("unread"), connection));
    WebProject *project = WebProject::currentProject();
    // The messages name the page as the list shows it, without its extension, so the expected
    // texts are built from this name.
    const QString shown = project->pageListName(kDamaged);
    QVERIFY(!shown.contains(QLatin1String(".wpml")));
    // Told when it was clicked, and on the canvas as long as it is shown.
    QCOMPARE(boxes.last(), QStringLiteral("The page %1 could not be opened: its file is a link to a file that does not "
                                          "exist.").arg(shown));
    WysiwygTessalineView *view = window->getView();
    QCOMPARE(view->noticeHeadline(),
             QStringLiteral("The page %1 cannot be read: its file is a link to a file that does not exist.")
                 .arg(shown));
    QVERIFY(view->noticeWidget() && view->noticeWidget()->isVisible());
    QVERIFY(static_cast<QLabel *>(view->noticeWidget())->text().contains(QLatin1String("gone.wpml")));

    // No insertion, no paste, no typing reaches it.
    Ui_MainWindowClass *form = window->getForm();
    // The actions of the group are checked first, then single actions of the form by name, so that
    // an insertion outside the group is covered as well.
    for (QAction *insertion : window->getActionRegistry().getActionsOfGroup(QStringLiteral("components_class_v3")))
        QVERIFY2(!insertion->isEnabled(), qPrintable(insertion->data().toString()));
    for (QAction *insertion : {form->actionVrenkDataText, form->actionVrenkDataImage, form->actionVrenkDataButton,
                               form->actionVrenkDataPhotoAlbum, form->actionAddComponent})
        QVERIFY2(!insertion->isEnabled(), qPrintable(insertion->objectName()));
    // Triggering a disabled action does nothing, so the next line calls the view directly to see
    // that it refuses a component by itself.
    form->actionVrenkDataText->trigger();
    QVERIFY(!view->addNewComponent(QStringLiteral("VrenkDataText"), QStringLiteral("Add text")));
    // Text on the clipboard gives paste something to offer, so the action is not disabled merely
    // for lack of content. The paste is then called directly, past the disabled action, and must
    // still add nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    WysiwygVrenkScene *scene = view->getSiteScene();
    scene->updateActionsState();
    QVERIFY(!scene->actions.value(QStringLiteral("paste"))->isEnabled());
    scene->action_pasteSelection();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(200, 300));
    QTest::keyClicks(view->viewport(), QStringLiteral("typed"));
    // Covers the insertion, the paste, the click and the typing together: none of them may have
    // added a component or marked the view as modified.
    QVERIFY(scene->components.isEmpty());
    QVERIFY(!view->isModified());
    QVERIFY(!form->actionSave_page->isEnabled());

    // What acts on the page cannot be chosen.
    QVERIFY(!form->actionPage_properties->isEnabled());
    ResourcesPagesTreeView *tree = window->getPagePanel()->getPagesTree();
    // The damaged page is still the current item, so the disabled duplicate action checked next is
    // about that page.
    QCOMPARE(static_cast<VirtualTreeViewItem *>(tree->currentItem())->key(), kDamaged);
    QVERIFY(!tree->getDuplicateAction()->isEnabled());

    // Test and Publish run over the rest of the site.
    QVERIFY(form->actionTest_website->isEnabled() && form->actionPublish_Website->isEnabled());
    // The dialog handler carries the run through and counts it at the end. The second run starts
    // after the first has been counted, so first() belongs to the test and last() to the
    // publication.
    form->actionTest_website->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(publications, 1, 90000);
    form->actionPublish_Website->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(publications, 2, 90000);
    // A test run ends without a status of its own; the publication succeeds.
    QCOMPARE(statuses.first(), int(Publisher::NoStatus));
    QCOMPARE(statuses.last(), int(Publisher::Success));
    QVERIFY(QFileInfo::exists(project->projectContext().previewPath() + QStringLiteral("index.html")));
    QVERIFY(QFileInfo::exists(server.rootPath() + QStringLiteral("/www/index.html")));

    // A change that reaches no page leaves the site to save, and nothing to ask about at the end.
    view->setModified(true);
    // Saving has to succeed although the page shown has no data to write.
    QVERIFY(window->save());
    QVERIFY(!view->isModified());
    view->setModified(true);
    // The view is marked as modified again so that closing has something to deal with. An
    // unchanged number of boxes shows that it closed without a question or an error message.
    const int told = int(boxes.size());
    QVERIFY(window->close());
    QCOMPARE(boxes.size(), told);
    // The page's entry stays as it was found.
    QVERIFY(QFileInfo(siteFolder(QStringLiteral("unread"), 1) + QStringLiteral("web_pages/") + kDamaged).isSymLink());
}

// Run by unreadablePageScreenshot in a child process on a virtual screen: the damaged page shown,
// the screen's picture and the notice's place go back to the parent.
void tst_UnreadablePage::showUnreadablePageOnScreen()
{
    // The variable has two uses: it tells the child process apart from an ordinary run, and it
    // holds the folder for the results.
    const QString handshake = qEnvironmentVariable("QV_UNREADABLE_SCREEN");
    if (handshake.isEmpty())
        QSKIP("run by unreadablePageScreenshot on the virtual screen");
    // In the language asked for, English by default, as the program installs it.
    const QString language = qEnvironmentVariable("QV_UNREADABLE_LANGUAGE", QStringLiteral("en"));
    ApplicationSettings::instance()->setApplicationLanguage(language);
    Translations::setCurrentLanguage(language);
    SitePublicationSettings connection;
    connection.host_code = QStringLiteral("custom");
    QVERIFY(showDamagedPage(QStringLiteral("screen"), connection, language));
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget *notice = window->getView()->noticeWidget();
    QTRY_VERIFY(notice && notice->isVisible());
    // Waiting runs the event loop, so that painting still due is done before the picture is taken.
    QTest::qWait(300);
    // Window 0 stands for the whole screen, so the global position of the notice taken below can
    // be used as a place in the picture.
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(handshake + QStringLiteral("/screen.png")));
    const QRect place(notice->mapToGlobal(QPoint(0, 0)), notice->size());
    QVERIFY(QvTest::handOff(handshake + QStringLiteral("/notice"), QStringLiteral("%1 %2 %3 %4")
                                                                   .arg(place.x())
                                                                   .arg(place.y())
                                                                   .arg(place.width())
                                                                   .arg(place.height())
                                                                   .toLatin1()));
    window->close();
}

void tst_UnreadablePage::unreadablePageScreenshot()
{
    // With the variable set, a run of all the tests would otherwise start a further child from
    // here.
    if (qEnvironmentVariableIsSet("QV_UNREADABLE_SCREEN"))
        QSKIP("the child process only shows the page");
    if (XvfbServer::program().isEmpty())
        QSKIP("Xvfb is not installed");
    XvfbServer server;
    QVERIFY(server.start(QStringLiteral("1280x800x24")));

    QTemporaryDir handshake;
    // Based on the parent's environment, so the child keeps what it needs to run; the display and
    // the platform plugin are then changed to lead it to the virtual screen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QV_UNREADABLE_SCREEN"), handshake.path());
    environment.insert(QStringLiteral("QV_UNREADABLE_LANGUAGE"),
                       qEnvironmentVariable("QV_UNREADABLE_LANGUAGE", QStringLiteral("en")));
    QProcess child;
    child.setProcessEnvironment(environment);
    // The child's test output appears in the parent's, where a failure on the virtual screen can
    // be read.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // A Qt test program given the name of a test function runs that one alone.
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {QStringLiteral("showUnreadablePageOnScreen")});
    QVERIFY(QvTest::waitForStart(child));
    QVERIFY(QvTest::waitForProcess(child));
    // The exit code is the number of failed tests. A skipped test gives 0 too, but then there is
    // no picture and the check on it fails.
    QCOMPARE(child.exitCode(), 0);

    QImage shot(handshake.path() + QStringLiteral("/screen.png"));
    QVERIFY(!shot.isNull());
    shot.save(QStringLiteral(QV_BUILD_DIR "/tests/unreadable_page_screenshot.png"));
    const std::optional<QByteArray> said = QvTest::handedOff(handshake.path() + QStringLiteral("/notice"));
    QVERIFY(said);
    // Left, top, width and height, in the order the child wrote them: "300 200 500 120" becomes a
    // rectangle 500 wide and 120 high at 300, 200.
    const QList<QByteArray> numbers = said->split(' ');
    QCOMPARE(numbers.size(), 4);
    const QRect notice(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(), numbers.at(3).toInt());
    // Wholly on the screen, wide enough to read, and written on.
    const QString where = QStringLiteral("%1 %2 %3 %4")
                              .arg(notice.x())
                              .arg(notice.y())
                              .arg(notice.width())
                              .arg(notice.height());
    // Being wholly inside the picture is also what keeps the pixel reads below within its bounds.
    QVERIFY2(shot.rect().contains(notice) && notice.width() > 300 && notice.height() > 60, qPrintable(where));
    int dark = 0;
    // QRect's bottom() is top + height - 1, so a top of 200 and a height of 120 end at 319, and
    // the loops include their last row and column.
    for (int y = notice.top(); y <= notice.bottom(); ++y)
        for (int x = notice.left(); x <= notice.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 100;
    // Dark pixels stand for the writing: an empty light area would have the right size but hardly
    // any of them.
    QVERIFY2(dark > 400, qPrintable(QString::number(dark)));
}

QV_TEST_MAIN(tst_UnreadablePage)
#include "tst_UnreadablePage.moc"
