/*
 * Drives a started MainWindow through visits to the published site and previews of the local one,
 * and checks which address reaches the browser and which warnings or messages appear. openSite()
 * builds a new web space, copies the fixture site and starts the window; its dialogs go through
 * ModalAnswers to the shared VisitAnswers, which records and answers them. The browser is a shell
 * script that writes down its arguments, and opened() reads them back. Some previews are also
 * loaded in a headless Chromium through a probe page. Answers have to be set before the action
 * that opens the dialog.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/MultilanguageToolBar.h"
#include "app/ProgramStartup.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/UserSession.h"
#include "references/ImageReference.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "util/DvBrowserLauncher.h"
#include "util/FileSystemUtil.h"
#include "util/PreviewServer.h"
#include "util/Translations.h"
#include "webspaces/HttpAuthenticationDlg.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/DvAdvancedMessageBox.h"
#include "widgets/DvAdvancedTextBrowser.h"
#include "widgets/NamedLinkRegistry.h"
#include "widgets/StylizedMessageBox.h"

#include "support/HeadlessBrowser.h"
#include "support/ClosedPort.h"
#include "support/HttpTestServer.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/RawHttpExchange.h"
#include "support/SavedComponent.h"
#include "support/SavedMembers.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>

namespace {

// Generation runs behind these waits; a loaded CI machine can take longer than QTRY's 5 s.
constexpr int kSlowRun = 30000;

// Turns the fixture site into one rendered in HTML only.
void renderInHtmlOnly(const QString &folder)
{
    // A QVERIFY in this helper marks the test as failed but returns only from the helper; the
    // calling test goes on.
    const QString file = folder + QStringLiteral("web_project.xml");
    QByteArray xml = readFileBytes(file);
    // Without this check, a fixture that spells the element differently would pass through
    // replace() unchanged, and the tests would run on a site that is still rendered the other way.
    QVERIFY(xml.contains("<has_web_rendering_flash val=\"true\"/>"));
    xml.replace("<has_web_rendering_flash val=\"true\"/>", "<has_web_rendering_flash val=\"false\"/>");
    writeFileBytes(file, xml);
}

// What a dialog showed, copied out while it was open. It is filled by braces in field order, so a
// new field belongs at the end; the warnings leave out info, which then stays empty.
struct ShownBox
{
    // Null for a box that was opened without a parent, which browserThatCannotStart() expects.
    QWidget *parent = nullptr;
    QString title;
    QString text;
    QStringList buttons;
    QString info;
};

// Answers the program's dialogs: the loader runs for real, the others are recorded and answered.
struct VisitAnswers
{
    // The web space chosen at start.
    QString user;
    // Handed by reference to answerStartDialog(). openSite() waits until it leaves zero before it
    // looks for a page.
    int choices = 0;
    // Publisher runs; the user follows the site link the dialog shows, after afterRun. Real
    // runs generate the site and end as the dialog ends them.
    int runs = 0;
    // Called between the end of a stopped run and the click on the site link.
    // localFolderWebSpace() uses it to write the page that the publication would have left in the
    // folder.
    std::function<void()> afterRun;
    bool realRuns = false;
    // The warning of the visit check and the button the user clicks in it.
    QList<ShownBox> warnings;
    // Returned as the result of the warning: 0 closes it, 1 launches the site all the same.
    int warningAnswer = 0;
    // The credentials dialog.
    QList<QWidget *> credentialParents;
    bool acceptCredentials = true;
    // Plain message boxes.
    QList<ShownBox> messages;
    // Every dialog after the start, by class, in order.
    QStringList seen;
    // The page the preferences opened on.
    QString preferencesPage;

    // Stands in for the user at each modal dialog: the start dialogs are tried first, then the
    // dialog's class decides, and the value returned is the dialog's result. Tests may change the
    // fields between two actions, since they are read when a dialog opens.
    int operator()(QDialog *dialog)
    {
        // Both counters are zero while the first web-space choice is open, so that dialog is not
        // recorded. Dialogs that follow it during the start can be, which is why tests clear the
        // list or search it from the message box on.
        if (runs || choices)
            seen << QString::fromLatin1(dialog->metaObject()->className());
        int result = QDialog::Rejected;
        if (answerStartDialog(dialog, user, choices, result))
            return result;
        if (auto *publisher = qobject_cast<UIPublisher *>(dialog)) {
            // Raised before the run is over: a test that sees runs at 1 knows that a run began,
            // not that it ended, and has to wait for its outcome separately.
            ++runs;
            if (realRuns) {
                // A successful preview closes its dialog, which then shows the site.
                publisher->show();
                (void)QTest::qWaitFor([publisher] { return !publisher->isVisible(); }, kSlowRun);
                // The link is not followed here, as that would open the site a second time.
                return 0;
            }
            // The run is stopped and waited for, up to 20 s, so that the thread no longer works on
            // the site while afterRun writes files and the test goes on.
            if (PublisherThread *thread = publisher->getPublisherThread()) {
                thread->abort();
                thread->wait(20000);
            }
            if (afterRun)
                afterRun();
            emit publisher->openWebSite();
            return 0;
        }
        if (auto *box = qobject_cast<DvAdvancedMessageBox *>(dialog)) {
            ShownBox shown{ box->parentWidget(), box->windowTitle(), QString(), QStringList() };
            if (auto *text = box->findChild<DvAdvancedTextBrowser *>())
                shown.text = text->rawText();
            // The buttons are listed in the order findChildren() gives them, and homePageCheck()
            // compares that order as well as the texts.
            for (QPushButton *button : box->findChildren<QPushButton *>())
                shown.buttons << button->text();
            warnings << shown;
            return warningAnswer;
        }
        if (auto *credentials = qobject_cast<HttpAuthenticationDlg *>(dialog)) {
            credentialParents << credentials->parentWidget();
            if (!acceptCredentials)
                return QDialog::Rejected;
            // The fields are found by their object names. findChild() returns null for a name that
            // does not exist, so renaming a field in the dialog makes this line crash.
            // credentials() expects the same login and password in the request header.
            credentials->findChild<QLineEdit *>(QStringLiteral("edit_login"))->setText(QStringLiteral("anna"));
            credentials->findChild<QLineEdit *>(QStringLiteral("edit_password"))->setText(QStringLiteral("s3cret"));
            credentials->accept();
            return credentials->result();
        }
        // Compared by class name through the meta-object, so the dialog's header is not needed
        // here.
        if (dialog->inherits("AppPreferencesDialog")) {
            if (auto *pages = dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")))
                preferencesPage = pages->currentWidget()->objectName();
            return QDialog::Rejected;
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << ShownBox{ box->parentWidget(), box->windowTitle(), box->mainText(), QStringList(),
                                  box->infoText() };
            // A real click on the first button, so that whatever is connected to it runs. value(0)
            // gives null for a box without buttons, which is then left alone.
            if (QAbstractButton *button = box->buttonBox()->buttons().value(0))
                button->click();
            return 0;
        }
        // A dialog of another class ends with 0, the same as Rejected, but its class name is
        // already in seen. The host chooser in visitWithoutHost() takes this way.
        return 0;
    }
};

// The smallest page that the visit check accepts as the user's own site: it answers with the
// generator's marker in its head.
QByteArray markedPage()
{
    return "<html><head>\n" + WebPageData::generatorMarker().toLatin1() + "\n<title>Home</title></head></html>";
}

// Sets an environment variable for the life of a scope.
class EnvironmentOverride
{
public:
    // The old value is saved by the initializers, before the body overwrites it. The change holds
    // for the whole process and is inherited by the programs it starts, so an object declared
    // before the window also covers the browser launch and is undone after the window is
    // destroyed.
    EnvironmentOverride(const char *name, const QString &value)
        : name(name)
        , previous(qgetenv(name))
        , wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvironmentOverride()
    {
        // qgetenv() returns an empty array both for an empty variable and for a missing one, so
        // wasSet decides whether to write the old value back or remove the variable.
        if (wasSet)
            qputenv(name, previous);
        else
            qunsetenv(name);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; the callers pass string
    // literals.
    const char *name;
    QByteArray previous;
    bool wasSet;
};

// Compared letter for letter with the text in the box, so the wording has to stay exactly as the
// program has it. %1 takes the address that was checked.
const QString customPathWarning =
    QStringLiteral("your site seem unavailable,check your custom path %1, check your connexion or publish");
const QString plainWarning = QStringLiteral("your site seem unavailable, check your connexion or publish");

} // namespace

class tst_MainWindowVisit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void homePageCheck_data();
    void homePageCheck();
    void secondVisitWhilePendingDoesNothing();
    void credentials_data();
    void credentials();
    void siteLinkAfterPreview_data();
    void siteLinkAfterPreview();
    void localFolderWebSpace_data();
    void localFolderWebSpace();
    void warningNamesTheAddress_data();
    void warningNamesTheAddress();
    void browserThatCannotStart();
    void browserThatEndsBadly();
    void noBrowserForTheTest_data();
    void noBrowserForTheTest();
    void visitWithoutHost();
    void visitWithoutPublicAddress_data();
    void visitWithoutPublicAddress();
    void previewInBrowser();
    void previewShopCart();
    void previewFormNeedsThePublishedSite();
    void previewShowsPictures();

private:
    // A started window on a one-site web space (two sites with a local folder) holding the
    // fixture site, its sites reached under address; fixture, when given, changes the site's
    // folder before the window opens it.
    std::unique_ptr<MainWindow> openSite(const QString &address, const QString &hostCode = QStringLiteral("custom"),
                                         const QString &localFolder = QString(),
                                         const std::function<void(const QString &)> &fixture = {});
    // The fixture site rendered in HTML only, its generation run for real, no public address.
    std::unique_ptr<MainWindow> openHtmlSite();
    // Where the window's preview server serves a file of the preview.
    static QString served(MainWindow *window, const QString &file);
    // The addresses the stub browser was started with, in order.
    QStringList opened() const;
    // True once the window asked for a browser, even one that has already ended.
    bool browserStarted(MainWindow *window) const;
    // Returns once every browser opening scheduled so far would have run.
    void passBrowserDelay();

    std::unique_ptr<TempHome> home;
    // The handler reads this through the test object each time a dialog opens, so a test can still
    // set its fields after the window has started.
    VisitAnswers answers;
    std::unique_ptr<ModalAnswers> handler;
    QString browser;
    // Grows over the whole run and is not reset between tests, so each window gets a web space of
    // its own. openSite() raises it first; a test that needs the number earlier uses users + 1.
    // With users at 4, the folder is /published5/ and the user visitor5.
    int users = 0;
};

void tst_MainWindowVisit::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();

    // The browser: a stand-in that appends its arguments, one a line, to <itself>.args.
    browser = home->work() + QStringLiteral("/bin/browser");
    // printf repeats its format for each argument, so one call writes them all. $0 is the script's
    // own path, which puts the file beside it, and appending keeps earlier starts, so a test can
    // see two openings in their order.
    writeFileBytes(browser, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\n");
    QVERIFY(QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void tst_MainWindowVisit::init()
{
    // A new value drops the records, the flags and the afterRun callback of the previous test,
    // whose captured locals no longer exist.
    answers = VisitAnswers();
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QString());
    settings->enabled_LocalFlashPlayerTrust = false;
    settings->setInternetBrowser(browser);
    // The script appends, so without this opened() would still return the addresses of the
    // previous test. When there is no file, remove() just returns false.
    QFile::remove(browser + QStringLiteral(".args"));
    UserSession::instance().clear();
}

void tst_MainWindowVisit::cleanup()
{
    // The window was owned by the test function and is destroyed by now, so no dialog needs an
    // answer any more and the project can be dropped.
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

// Prepares everything on disk first and starts the window last, since the window reads the web
// space and the site while it starts.
std::unique_ptr<MainWindow> tst_MainWindowVisit::openSite(const QString &address, const QString &hostCode,
                                                          const QString &localFolder,
                                                          const std::function<void(const QString &)> &fixture)
{
    const QString user = QStringLiteral("visitor%1").arg(++users);
    UserSettings *settings = makeWebSpace(user, localFolder.isEmpty() ? 1 : 2, hostCode, address);
    if (!localFolder.isEmpty()) {
        settings->getCustomConnectionSettings().setTypePublication(1);
        settings->getCustomConnectionSettings().setLocalPath(localFolder);
        // The settings were changed after makeWebSpace() returned them, so they are saved again
        // before the window starts.
        settings->save();
    }
    copyFixtureSite(siteFolder(user, 1));
    // Runs after the copy and before the window exists: earlier there would be no files to change,
    // later the site would already be loaded.
    if (fixture)
        fixture(siteFolder(user, 1));
    // Set before the window is created, because the web-space dialog of the start is answered with
    // it.
    answers.user = user;
    auto window = std::make_unique<MainWindow>();
    window->show();
    // Two waits, first for the web-space choice and then for the page, each up to 30 s. A time-out
    // raises no failure here and the window is returned anyway, so tests that need the page check
    // currentPage() themselves.
    if (QTest::qWaitFor([this] { return answers.choices > 0; }, kSlowRun))
        (void)QTest::qWaitFor([&window] { return window->getView()->currentPage() != nullptr; }, kSlowRun);
    return window;
}

std::unique_ptr<MainWindow> tst_MainWindowVisit::openHtmlSite()
{
    // Stays set for the rest of the test; init() puts a fresh VisitAnswers in its place.
    answers.realRuns = true;
    return openSite(closedLocalAddress() + QStringLiteral("/"), QStringLiteral("custom"), QString(), renderInHtmlOnly);
}

QString tst_MainWindowVisit::served(MainWindow *window, const QString &file)
{
    // The server is found as a child of the window. When there is none, the text returned makes a
    // comparison fail with a readable value where a null pointer would crash.
    auto *server = window->findChild<PreviewServer *>();
    return server ? server->url(file) : QStringLiteral("<no preview server>");
}

QStringList tst_MainWindowVisit::opened() const
{
    // One entry for each argument, not for each start: the tests compare with bare addresses, so
    // an extra option given to the browser would show up as an entry of its own and fail them.
    QString text = QString::fromUtf8(readFileBytes(browser + QStringLiteral(".args")));
    if (text.isEmpty())
        return QStringList();
    // The text ends with a line feed. Without the cut, "a\nb\n" would split into three entries,
    // the last one empty; with it there are two.
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool tst_MainWindowVisit::browserStarted(MainWindow *window) const
{
    // The launcher keeps its process until the next start, unless nobody owned it: then it went
    // once the stand-in had written what it was given.
    auto *launcher = window->findChild<DvBrowserLauncher *>();
    // Either sign is enough. The process shows a browser that has not yet written its file, the
    // file one that has already gone. A window without a launcher has not asked for a browser.
    return (launcher && launcher->process()) || QFileInfo::exists(browser + QStringLiteral(".args"));
}

void tst_MainWindowVisit::passBrowserDelay()
{
    // Timers started earlier with a shorter or equal delay run before this one.
    bool passed = false;
    // homePageCheck() expects at least 200 ms between the request and the opening; 300 ms is
    // beyond that, so an opening that was scheduled has had its turn.
    QTimer::singleShot(300, [&passed] { passed = true; });
    QTRY_VERIFY_WITH_TIMEOUT(passed, kSlowRun);
}

// In each row, answer is the button clicked in the warning: 1 launches the site after the warning,
// 0 does not. The rows without a warning do not use it.
void tst_MainWindowVisit::homePageCheck_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("launched");
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: text/html";
    const QByteArray marker = WebPageData::generatorMarker().toLatin1();
    QTest::newRow("marker") << ok << markedPage() << false << 0 << false << true;
    QTest::newRow("parking page, close") << ok << QByteArray("<html>parked</html>") << false << 0 << true << false;
    QTest::newRow("parking page, launch anyway")
        << ok << QByteArray("<html>parked</html>") << false << 1 << true << true;
    // The length 7 is given because the literal holds a zero byte; without it the array would end
    // after the six characters of the tag. The row expects a warning: a marker behind a zero byte
    // does not count.
    QTest::newRow("marker past a zero byte") << ok << QByteArray("<html>\0", 7) + marker << false << 0 << true << false;
    // The marker is compared with its case, so the same letters in capitals are expected to bring
    // the warning.
    QTest::newRow("marker in capitals") << ok << marker.toUpper() << false << 0 << true << false;
    // The marker alone is not enough: with status 404 the site still counts as unavailable.
    QTest::newRow("error page with marker")
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Type: text/html") << markedPage() << false << 0 << true
        << false;
    // The server takes the request and never answers, so only the time-out of the check can end
    // it.
    QTest::newRow("silence, launch anyway") << QByteArray() << QByteArray() << true << 1 << true << true;
}

void tst_MainWindowVisit::homePageCheck()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    QFETCH(int, answer);
    QFETCH(bool, warned);
    QFETCH(bool, launched);
    HttpTestServer server;
    QVERIFY(server.start());
    QElapsedTimer asked;
    // Starts the clock when the request arrives. The references are to locals of this function,
    // which outlive the server's use of them.
    server.responder = [&](const QByteArray &) {
        asked.start();
        return silent ? HttpTestServer::silence() : HttpTestServer::Answer{ head, body };
    };
    auto window = openSite(server.baseUrl() + QStringLiteral("/"));
    QVERIFY(window->getView()->currentPage());
    answers.warningAnswer = answer;
    // The web space holds only the base address; the window is expected to add the home page's
    // file name.
    const QString address = server.baseUrl() + QStringLiteral("/index.html");

    window->visitCurrentSite();
    // The visit returns at once and the check goes on in the background, so it has to be running
    // here and its end is waited for.
    QVERIFY(window->isVisitCheckRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisitCheckRunning(), kSlowRun);
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.target(0), QByteArray("/index.html"));
    // The time-out is a coarse timer: it may end a little before its 5 s.
    if (silent)
        QVERIFY2(asked.elapsed() >= 4500, qPrintable(QString::number(asked.elapsed())));
    QCOMPARE(answers.warnings.size(), int(warned));
    if (warned) {
        const ShownBox &box = answers.warnings.first();
        // The warning has to belong to the window it was asked from.
        QCOMPARE(box.parent, window.get());
        QCOMPARE(box.title, QStringLiteral("Quorvastelle"));
        QCOMPARE(box.text, customPathWarning.arg(address));
        QCOMPARE(box.buttons,
                 (QStringList{ QStringLiteral("Close"), QStringLiteral("Nevermind, i want try to launch my web site") }));
    }
    if (launched) {
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{ address }, kSlowRun);
        // Measured from the request, so this is a lower bound on the delay before the opening. In
        // the silent row it holds anyway, since the time-out alone took longer.
        QVERIFY2(asked.elapsed() >= 200, qPrintable(QString::number(asked.elapsed())));
    } else {
        // An absent browser proves something only once the delay before an opening has passed.
        passBrowserDelay();
        QVERIFY(!browserStarted(window.get()));
    }
    QVERIFY(answers.messages.isEmpty());
    window->close();
}

// Keeps the first check open by a server that does not answer, then asks again in both ways the
// window offers, by method and by menu action.
void tst_MainWindowVisit::secondVisitWhilePendingDoesNothing()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.responder = [](const QByteArray &) { return HttpTestServer::silence(); };
    auto window = openSite(server.baseUrl() + QStringLiteral("/"));
    window->visitCurrentSite();
    // The request has to have arrived before the second visit; otherwise the count could not tell
    // one check from two.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, kSlowRun);
    QVERIFY(window->isVisitCheckRunning());
    window->visitCurrentSite();
    window->getForm()->actionVisit_website->trigger();

    // The first check gets its answer only now.
    const QList<QTcpSocket *> waiting = server.findChildren<QTcpSocket *>();
    // The server keeps the unanswered connection as a child socket. A second check would have
    // opened another one, so exactly one shows that the repeated visits were dropped.
    QCOMPARE(waiting.size(), 1);
    const QByteArray body = markedPage();
    // Written by hand on the waiting socket. The length and the closed connection tell the client
    // where the answer ends.
    waiting.first()->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                           + "\r\nConnection: close\r\n\r\n" + body);
    waiting.first()->disconnectFromHost();
    // A list with exactly one address: the dropped visits must not open the browser after the
    // first check succeeds.
    QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{ server.baseUrl() + QStringLiteral("/index.html") }, kSlowRun);
    QCOMPARE(server.requests.size(), 1);
    QVERIFY(!window->isVisitCheckRunning());
    QVERIFY(answers.warnings.isEmpty());
    window->close();
}

void tst_MainWindowVisit::credentials_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_MainWindowVisit::credentials()
{
    QFETCH(bool, accept);
    HttpTestServer server;
    QVERIFY(server.start());
    QElapsedTimer refused;
    // Stays at -1 when no request with credentials arrives.
    qint64 retriedAfter = -1;
    server.responder = [&](const QByteArray &head) {
        // Header names may come in any case, so the request is lowered first. The line feed in
        // front ties the match to the start of a header line.
        if (!head.toLower().contains("\nauthorization:")) {
            refused.start();
            return HttpTestServer::unauthorized();
        }
        retriedAfter = refused.elapsed();
        return HttpTestServer::Answer{ "HTTP/1.1 200 OK\r\nContent-Type: text/html", markedPage() };
    };
    auto window = openSite(server.baseUrl() + QStringLiteral("/"));
    answers.acceptCredentials = accept;
    window->visitCurrentSite();
    // The dialog is opened by the server's refusal, which arrives some time after the visit was
    // started.
    QTRY_COMPARE_WITH_TIMEOUT(answers.credentialParents.size(), 1, kSlowRun);
    QCOMPARE(answers.credentialParents.first(), window.get());
    const QString address = server.baseUrl() + QStringLiteral("/index.html");
    if (accept) {
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 2, kSlowRun);
        // Basic authentication sends the login and password, joined by a colon, in Base64. Index 1
        // is the second request, the one made after the dialog.
        QCOMPARE(server.header(1, "Authorization"), "Basic " + QByteArray("anna:s3cret").toBase64());
        // The clock starts at the refusal, so the 100 ms cover the answering of the dialog and
        // whatever the window waits before it asks again.
        QVERIFY2(retriedAfter >= 100, qPrintable(QString::number(retriedAfter)));
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{ address }, kSlowRun);
    } else {
        // After a cancel, the time a retry or an opening would need is allowed to pass before the
        // counts are compared.
        passBrowserDelay();
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(!browserStarted(window.get()));
    }
    // The first request must go out without credentials; they are sent only after the server has
    // asked for them.
    QCOMPARE(server.header(0, "Authorization"), QByteArray());
    QCOMPARE(answers.credentialParents.size(), 1);
    QVERIFY(answers.warnings.isEmpty());
    QVERIFY(!window->isVisitCheckRunning());
    window->close();
}

// The expected file follows the page and the language being edited: the home page is index.html,
// page 2 is vrenk_2.html in the first language and vrenk_2_de.html in the second. Without a page
// the name is empty, so the link leads to the server's own address.
void tst_MainWindowVisit::siteLinkAfterPreview_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("home page") << QStringLiteral("Home.wpml") << QStringLiteral("en") << QStringLiteral("index.html");
    QTest::newRow("first language") << QStringLiteral("2.wpml") << QStringLiteral("en")
                                    << QStringLiteral("vrenk_2.html");
    QTest::newRow("second language") << QStringLiteral("2.wpml") << QStringLiteral("de")
                                     << QStringLiteral("vrenk_2_de.html");
    QTest::newRow("no page") << QString() << QStringLiteral("en") << QString();
}

void tst_MainWindowVisit::siteLinkAfterPreview()
{
    QFETCH(QString, page);
    QFETCH(QString, language);
    QFETCH(QString, file);
    HttpTestServer server;
    QVERIFY(server.start());
    // This server would pass any visit check. If the link led to the published site by mistake,
    // the request would be recorded and the test would fail on it.
    server.responder = [](const QByteArray &) {
        return HttpTestServer::Answer{ "HTTP/1.1 200 OK\r\nContent-Type: text/html", markedPage() };
    };
    auto window = openSite(server.baseUrl() + QStringLiteral("/"));
    WebProject *project = WebProject::currentProject();
    const QString root = project->projectContext().rootPath();
    if (page.isEmpty()) {
        // The view's slot is called directly and the test does not close the project itself, so
        // the preview can still run while no page is on view.
        window->getView()->onWebProject_closed();
    } else if (project->currentPageName() != page) {
        QVERIFY(project->openPage(page, true));
        // Opening a page takes effect in the view only after a while, and the link depends on the
        // page the view holds.
        QTRY_COMPARE_WITH_TIMEOUT(window->getView()->currentPage()->fileName(), page, kSlowRun);
    }
    // The language is chosen where the user chooses it: in the page panel's language bar.
    if (language != window->getEditedLanguage()) {
        QAction *choice = nullptr;
        // Each language action carries its language code as data. If none matches, choice stays
        // null and the check below fails before it is used.
        for (QAction *action : window->findChild<MultilanguageToolBar *>()->findChildren<QAction *>())
            if (action->data().toString() == language)
                choice = action;
        QVERIFY(choice && choice->isEnabled());
        choice->trigger();
    }
    QCOMPARE(window->getEditedLanguage(), language);

    window->previewSite();
    QTRY_COMPARE_WITH_TIMEOUT(answers.runs, 1, kSlowRun);
    QVERIFY(window->isPreviewMode());
    // Served on the local host, where the browser keeps the cookies that pages set.
    QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, kSlowRun);
    QCOMPARE(opened(), QStringList{ served(window.get(), file) });
    QVERIFY(opened().first().startsWith(QStringLiteral("http://127.0.0.1:")));
    // folder() comes without a closing slash, which is added to compare it with the project's
    // $preview/ folder.
    QCOMPARE(window->findChild<PreviewServer *>()->folder() + QLatin1Char('/'), root + QStringLiteral("$preview/"));
    QVERIFY(server.requests.isEmpty());
    QVERIFY(!window->isVisitCheckRunning());
    window->close();
}

void tst_MainWindowVisit::localFolderWebSpace_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("after a publication") << false;
    QTest::newRow("after a preview") << true;
}

void tst_MainWindowVisit::localFolderWebSpace()
{
    QFETCH(bool, preview);
    HttpTestServer server;
    QVERIFY(server.start());
    server.responder = [](const QByteArray &) {
        return HttpTestServer::Answer{ "HTTP/1.1 200 OK\r\nContent-Type: text/html", markedPage() };
    };
    // openSite() has not raised the counter yet, so users + 1 is the number its web space will
    // get.
    const QString local = home->work() + QStringLiteral("/published%1/").arg(users + 1);
    const QString localHome = local + QStringLiteral("site1/index.html");
    // The publication is stopped before it writes anything, so the page is put in the folder here.
    // The visit check after a publication needs it: without the marked page it would warn.
    answers.afterRun = [&localHome] { writeFileBytes(localHome, markedPage()); };
    auto window = openSite(server.baseUrl() + QStringLiteral("/"), QStringLiteral("custom"), local);

    if (preview)
        window->previewSite();
    else
        window->webSynchronization();
    QTRY_COMPARE_WITH_TIMEOUT(answers.runs, 1, kSlowRun);
    if (preview) {
        // The site link opens the preview; the visit then checks the published site.
        QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, kSlowRun);
        QVERIFY(server.requests.isEmpty());
        // An explicit visit leaves the preview aside and goes to the public address, with the
        // folder of site 1 in its path.
        window->visitCurrentSite();
        // The script's file grows with each start, so the preview stays the first entry and the
        // published site follows as the second.
        QTRY_COMPARE_WITH_TIMEOUT(opened(),
                                  (QStringList{ served(window.get(), QStringLiteral("index.html")),
                                                server.baseUrl() + QStringLiteral("/site1/index.html") }),
                                  kSlowRun);
        QCOMPARE(server.requests.size(), 1);
    } else {
        // The site link runs the visit, which reads what the publication wrote.
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{ QUrl::fromLocalFile(localHome).toString() }, kSlowRun);
        // With a local folder the published page is read from disk, so the web server must not be
        // asked.
        QVERIFY(server.requests.isEmpty());
    }
    QVERIFY(answers.warnings.isEmpty());
    window->close();
}

void tst_MainWindowVisit::warningNamesTheAddress_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("namesAddress");
    // The host code decides whether the warning names the address: the first two rows expect it,
    // the last one gets the shorter text.
    QTest::newRow("custom host") << QStringLiteral("custom") << true;
    QTest::newRow("host address with the custom path") << QStringLiteral("lumenhost") << true;
    QTest::newRow("host address without it") << QStringLiteral("veridia") << false;
}

void tst_MainWindowVisit::warningNamesTheAddress()
{
    QFETCH(QString, host);
    QFETCH(bool, namesAddress);
    // Published into a folder where nothing was published yet: the check fails without a network.
    const QString local = home->work() + QStringLiteral("/empty%1/").arg(users + 1);
    auto window = openSite(QStringLiteral("mysite"), host, local);
    const UserSession &session = UserSession::instance();
    // A session that fell back to another host would make the expected text wrong, so the host is
    // confirmed first.
    QCOMPARE(session.getWebSpace().getHostCode(), host);
    // The home page's file name is taken from the web space, as it may differ from host to host.
    // The address is a file address, since the check reads the local folder.
    const QString address =
        QUrl::fromLocalFile(local + QStringLiteral("site1/") + session.getWebSpace().getRootFileName()).toString();

    window->visitCurrentSite();
    QTRY_COMPARE_WITH_TIMEOUT(answers.warnings.size(), 1, kSlowRun);
    QCOMPARE(answers.warnings.first().text, namesAddress ? customPathWarning.arg(address) : plainWarning);
    // The warning is recorded while it is being answered, so the check may end a little later than
    // that.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisitCheckRunning(), kSlowRun);
    window->close();
}

void tst_MainWindowVisit::browserThatCannotStart()
{
    // The chosen browser is there but cannot be started, and the desktop has none.
    const EnvironmentOverride configDirs("XDG_CONFIG_DIRS", home->work() + QStringLiteral("/none"));
    const EnvironmentOverride dataDirs("XDG_DATA_DIRS", home->work() + QStringLiteral("/none"));
    auto window = openSite(closedLocalAddress() + QStringLiteral("/"));
    const QString broken = home->work() + QStringLiteral("/bin/broken");
    // The file exists and may be executed, but the interpreter in its first line does not exist,
    // so the start itself fails.
    writeFileBytes(broken, "#!/nonexistent/sh\n");
    QVERIFY(QFile::setPermissions(broken, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Set after the window has opened and used by the launch below; init() gives the next test the
    // working script again.
    ApplicationSettings::instance()->setInternetBrowser(broken);

    const QString page = closedLocalAddress() + QStringLiteral("/index.html");
    // Goes straight to the delayed opening, without a visit check, so only the browser's start can
    // fail here.
    window->openBrowserLater(page);
    QTRY_COMPARE_WITH_TIMEOUT(answers.messages.size(), 1, kSlowRun);
    const ShownBox &box = answers.messages.first();
    QCOMPARE(box.text, QStringLiteral("error_launch_navigator"));
    QCOMPARE(box.parent, nullptr);
    QCOMPARE(box.title, QString());
    QCOMPARE(box.info, QStringLiteral("The page is %1").arg(page));
    // Then the preferences, on the page where another browser can be chosen.
    QCOMPARE(answers.seen.mid(answers.seen.indexOf(QStringLiteral("StylizedMessageBox"))),
             (QStringList{ QStringLiteral("StylizedMessageBox"), QStringLiteral("AppPreferencesDialog") }));
    QCOMPARE(answers.preferencesPage, QStringLiteral("wWeb"));
    window->close();
}

void tst_MainWindowVisit::browserThatEndsBadly()
{
    // The browser shows the page, then crashes: it did start, so nothing is said.
    auto window = openSite(closedLocalAddress() + QStringLiteral("/"));
    const QString crashing = home->work() + QStringLiteral("/bin/crashing");
    // The script writes the address and its own process number, then kills itself with a
    // segmentation fault. Writing comes first, so the test can tell that the browser ran and can
    // follow its end.
    writeFileBytes(crashing, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\necho $$ > \"$0.pid\"\nkill -SEGV $$\n");
    QVERIFY(QFile::setPermissions(crashing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // A process number left from before would make the wait below watch the wrong process.
    QFile::remove(crashing + QStringLiteral(".pid"));
    ApplicationSettings::instance()->setInternetBrowser(crashing);

    // The address is only handed over as text: the script writes it down and does not connect.
    const QString page = QStringLiteral("http://127.0.0.1:9/index.html");
    window->openBrowserLater(page);
    QTRY_COMPARE_WITH_TIMEOUT(readFileBytes(crashing + QStringLiteral(".args")).trimmed(), page.toUtf8(), kSlowRun);
    // Once the browser has been reaped, its end has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(readFileBytes(crashing + QStringLiteral(".pid")).trimmed().toLongLong() > 0, kSlowRun);
    const pid_t pid = pid_t(readFileBytes(crashing + QStringLiteral(".pid")).trimmed().toLongLong());
    // Signal 0 sends nothing and only asks whether the process exists. A process that has ended
    // still exists until its parent has collected it, so a failure here means that the program has
    // done so.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, kSlowRun);
    // Delivers what the end of the process has queued, so a message box caused by it would be open
    // and recorded before the checks.
    QCoreApplication::processEvents();
    QVERIFY(answers.messages.isEmpty());
    QVERIFY(!answers.seen.contains(QStringLiteral("AppPreferencesDialog")));
    window->close();
}

void tst_MainWindowVisit::noBrowserForTheTest_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("late"); // the opener ends only once its answer is overdue
    QTest::addColumn<bool>("told");
    // The process number is written before the address, so once the address can be read the number
    // is complete. %1 is empty or a loop that waits for the .go file; the exit code is 3 in both
    // cases, so only the time of the end differs. sleep has its full path because PATH is replaced
    // in the test.
    const QString opener = QStringLiteral("#!/bin/sh\necho $$ > \"$0.pid\"\necho \"$1\" > \"$0.args\"\n"
                                          "%1exit 3\n");
    // No browser and no desktop opener on the path: nothing can open the page.
    QTest::newRow("nothing on the path") << QString() << false << true;
    // The desktop's opener says at once that it found no browser.
    QTest::newRow("opener that finds no browser") << opener.arg(QString()) << false << true;
    // An opener that ends badly later hands on the code of a browser it waited for, which had
    // shown the page: nothing is said.
    QTest::newRow("opener that ends with a failure later")
        << opener.arg(QStringLiteral("while [ ! -e \"$0.go\" ]; do /bin/sleep 0.05; done\n")) << true << false;
}

void tst_MainWindowVisit::noBrowserForTheTest()
{
    QFETCH(QString, opener);
    QFETCH(bool, late);
    QFETCH(bool, told);
    // Each row gets a folder of its own, so the opener of one row cannot be found by another.
    const QString bin = home->work() + QStringLiteral("/emptybin%1").arg(users + 1);
    QVERIFY(QDir().mkpath(bin));
    const QString openerPath = bin + QStringLiteral("/xdg-open");
    if (!opener.isEmpty()) {
        writeFileBytes(openerPath, opener.toUtf8());
        QVERIFY(QFile::setPermissions(openerPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // PATH holds nothing but this folder: the programs looked up by name are the xdg-open written
    // above, or none.
    const EnvironmentOverride path("PATH", bin);
    const EnvironmentOverride configDirs("XDG_CONFIG_DIRS", home->work() + QStringLiteral("/none"));
    const EnvironmentOverride dataDirs("XDG_DATA_DIRS", home->work() + QStringLiteral("/none"));
    // However loaded the machine, a prompt answer falls inside the window and a late one outside.
    DvBrowserLauncher::setOpenerAnswerWindowMs(late ? 300 : 60000);
    // The window is a static setting, so it is put back on each way out, including a failed check
    // that returns early.
    const auto restore = qScopeGuard([] {
        DvBrowserLauncher::setOpenerAnswerWindowMs(DvBrowserLauncher::defaultOpenerAnswerWindowMs);
    });
    // The user chose no browser.
    ApplicationSettings::instance()->setInternetBrowser(QString());
    auto window = openSite(closedLocalAddress() + QStringLiteral("/"));

    window->previewSite();
    QTRY_COMPARE_WITH_TIMEOUT(answers.runs, 1, kSlowRun);
    // Taken after the run has started, when the window has its preview server.
    const QString page = served(window.get(), QStringLiteral("index.html"));
    if (!opener.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(readFileBytes(openerPath + QStringLiteral(".args")).trimmed(), page.toUtf8(), kSlowRun);
        // Starts after the file was seen, so later than the moment the opener got the page. When
        // this clock has passed the window, the real time has passed it too.
        QElapsedTimer sinceHandedOn;
        sinceHandedOn.start();
        // No wait is needed for the number: the opener writes it before the address, which has
        // just been read.
        const pid_t pid = pid_t(readFileBytes(openerPath + QStringLiteral(".pid")).trimmed().toLongLong());
        QVERIFY(pid > 0);
        if (late) {
            // The opener had the page from the moment it wrote it down.
            QTRY_VERIFY_WITH_TIMEOUT(sinceHandedOn.elapsed() > DvBrowserLauncher::openerAnswerWindowMs(), kSlowRun);
            // The opener loops until this file exists, so it cannot end before the window is over.
            writeFileBytes(openerPath + QStringLiteral(".go"), "");
        }
        // Once the opener has been reaped, its end has been handled.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, kSlowRun);
        QCoreApplication::processEvents();
    }
    // The late opener's failure must bring neither the message nor the preferences.
    if (!told) {
        QVERIFY(answers.messages.isEmpty());
        QVERIFY(!answers.seen.contains(QStringLiteral("AppPreferencesDialog")));
        window->close();
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(answers.messages.size(), 1, kSlowRun);
    const ShownBox &box = answers.messages.first();
    QCOMPARE(box.text, QStringLiteral("error_launch_navigator"));
    // The user can still open the page by hand while the program runs.
    QCOMPARE(box.info, QStringLiteral("The page is %1").arg(page));
    // Then the preferences, on the page where a browser can be chosen.
    QCOMPARE(answers.seen.mid(answers.seen.indexOf(QStringLiteral("StylizedMessageBox"))),
             (QStringList{ QStringLiteral("StylizedMessageBox"), QStringLiteral("AppPreferencesDialog") }));
    QCOMPARE(answers.preferencesPage, QStringLiteral("wWeb"));
    window->close();
}

// The three addresses name no host, and each is expected to count as no public address.
void tst_MainWindowVisit::visitWithoutPublicAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("default left as is") << QStringLiteral("http://");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  ");
}

void tst_MainWindowVisit::visitWithoutPublicAddress()
{
    QFETCH(QString, address);
    HttpTestServer server;
    QVERIFY(server.start());
    auto window = openSite(address);
    QVERIFY(window->getView()->currentPage());
    window->getForm()->actionVisit_website->trigger();
    // Compared without a wait: the message comes before trigger() returns, as no check has to
    // finish first.
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.messages.first().text, QStringLiteral("Your site has no public address yet."));
    // No check, no connection, no browser.
    QVERIFY(!window->isVisitCheckRunning());
    passBrowserDelay();
    QVERIFY(server.requests.isEmpty());
    QVERIFY(!browserStarted(window.get()));
    window->close();
}

void tst_MainWindowVisit::visitWithoutHost()
{
    HttpTestServer server;
    QVERIFY(server.start());
    // The address is valid and only the host code is empty, so the message must come from the
    // missing host.
    auto window = openSite(server.baseUrl() + QStringLiteral("/"), QString());
    // The start may already have recorded dialogs; clearing the list lets the comparison below
    // cover the visit alone.
    answers.seen.clear();
    window->getForm()->actionVisit_website->trigger();
    // The host message, then the user's hosting settings, which start with the host chooser.
    QCOMPARE(answers.seen, (QStringList{ QStringLiteral("StylizedMessageBox"), QStringLiteral("UIChooseHost") }));
    QCOMPARE(answers.messages.first().text, QStringLiteral("Can't do this operation,Host is not set"));
    QVERIFY(!window->isVisitCheckRunning());
    passBrowserDelay();
    QVERIFY(server.requests.isEmpty());
    QVERIFY(!browserStarted(window.get()));
    window->close();
}

void tst_MainWindowVisit::previewInBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The browser needs generated files, so the run is not stopped as in the other tests.
    answers.realRuns = true;
    // The public address leads to a closed port; the preview has to work without the published
    // site.
    auto window = openSite(closedLocalAddress() + QStringLiteral("/"));
    QVERIFY(window->getView()->currentPage());
    const QString preview = WebProject::currentProject()->projectContext().previewPath();

    window->getForm()->actionTest_website->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answers.runs, 1, kSlowRun);
    QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, kSlowRun);
    auto *server = window->findChild<PreviewServer *>();
    QVERIFY(server);
    QCOMPARE(opened().first(), QStringLiteral("http://127.0.0.1:%1/index.html").arg(server->port()));
    QVERIFY(QFileInfo::exists(preview + QStringLiteral("index.html")));

    // The preview folder and nothing beside it: its parent holds the site's own files.
    QCOMPARE(rawHttpExchange(server->port(), rawHttpRequest(server->port(), "/index.html")).status, 200);
    // Four spellings of a way out of the folder: plain, with coded dots, with the slash coded too,
    // and through a subfolder. In the last, the first step up leaves x and the second leaves the
    // preview folder. They are sent as raw requests, since a browser would resolve plain dots
    // before asking.
    for (const QByteArray &outside : {QByteArray("/../web_project.xml"), QByteArray("/%2e%2e/web_project.xml"),
                                      QByteArray("/%2E%2E%2Fweb_project.xml"), QByteArray("/x/..%2F..%2Fweb_project.xml")}) {
        const RawHttpAnswer answer = rawHttpExchange(server->port(), rawHttpRequest(server->port(), outside));
        // The site's file exists in the parent folder, so a refusal is expected, not its content.
        QVERIFY2(answer.status == 403, outside.constData());
        QVERIFY(!answer.body.contains("web_project"));
    }

    // The page the browser was sent to runs without a script error and keeps the cookies it
    // sets, as the shop's cart needs: looked at from a page beside it that loads it in a frame.
    writeFileBytes(preview + QStringLiteral("probe.html"), R"(<!DOCTYPE html><html><body>
<iframe id="f" src="index.html" style="width:900px;height:700px;border:0"></iframe><pre id="out"></pre>
<script>window.addEventListener('load',function(){
  var f=document.getElementById('f').contentWindow, d=f.document;
  d.cookie='kx_probe=1; path=/';
  document.getElementById('out').textContent=[f.location.protocol+'//'+f.location.hostname,
    /(?:^|; )kx_probe=1/.test(d.cookie), !!d.getElementById('dv-global-layer')].join(' ');
});</script></body></html>)");
    // probe.html is resolved against the opened page, so both come from the same host and port.
    // Only then may the probe's script read the document and the cookies of the page in its frame.
    const HeadlessBrowser::Run run = HeadlessBrowser::load(QUrl(opened().first()).resolved(QUrl(QStringLiteral("probe.html"))),
                                                           5000, kSlowRun, {}, true);
    QVERIFY2(!run.dom.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.scriptErrors().isEmpty(), qPrintable(run.scriptErrors().join(QLatin1Char('\n'))));
    // The probe joins three results with blanks: the frame's protocol and host, whether the cookie
    // was kept, and whether the page has its dv-global-layer element.
    QVERIFY2(run.dom.contains(QLatin1String("<pre id=\"out\">http://127.0.0.1 true true</pre>")), qPrintable(run.dom.left(3000)));
    window->close();
}

void tst_MainWindowVisit::previewShopCart()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    auto window = openHtmlSite();
    QVERIFY(window->getView()->currentPage());
    // The component goes into the page on view, and the probe loads index.html, so the home page
    // has to be open.
    QCOMPARE(window->getView()->currentPage()->fileName(), QStringLiteral("Home.wpml"));
    // Confirms that the change made to the project file was read; the probe depends on the HTML
    // rendering.
    QVERIFY(!WebProject::currentProject()->generalSettings().hasWebRenderingFlash());

    // A shop placed on the home page as the user places it: it comes with products.
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(
        window->getView()->addNewComponent(QStringLiteral("VrenkDataMarketPlace"), QStringLiteral("Add shop")));
    QVERIFY(shop);
    QVERIFY(shop->market_items.size() > 0);
    // The title of item 0 in the language being edited. The probe clicks the first cell, so this
    // is the name it should find in the cart.
    const QString product = shop->languageData(window->getView()->getCurrentLangCode())->itemLanguageData(0).title;
    QVERIFY(!product.isEmpty());
    // The ids of the shop's elements in the page end with this value, and it takes the place of %1
    // in the probe.
    const QString id = shop->getHtmlId();

    window->getForm()->actionTest_website->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answers.runs, 1, kSlowRun);
    QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, kSlowRun);
    auto *server = window->findChild<PreviewServer *>();
    QVERIFY(server);
    const QString page = opened().first();
    QCOMPARE(page, QStringLiteral("http://127.0.0.1:%1/index.html").arg(server->port()));

    // A visitor opens the product, adds it to the cart, then opens the cart from the shop's link.
    const QString preview = WebProject::currentProject()->projectContext().previewPath();
    writeFileBytes(preview + QStringLiteral("probe.html"), QStringLiteral(R"(<!DOCTYPE html><html><body>
<iframe id="f" src="index.html" style="width:900px;height:700px;border:0"></iframe><pre id="out"></pre>
<script>
function when(test,then){(function poll(){if(test())then();else setTimeout(poll,20)})()}
window.addEventListener('load',function(){
  var f=document.getElementById('f').contentWindow, d=f.document, id='%1';
  var cells=function(){return d.querySelectorAll('#market-main-'+id+' .kx-market-cell')};
  when(function(){var m=f.kx_global_market&&f.kx_global_market.markets[id];return m&&m.loaded&&cells().length>0},function(){
    cells()[0].click();
    d.querySelector('.kx-market-details .kx-market-add').click();
    d.getElementById('market-cart-link-'+id).click();
    when(function(){return d.querySelectorAll('.kx-mdlg-name').length>0},function(){
      document.getElementById('out').textContent=JSON.stringify({
        names:Array.prototype.map.call(d.querySelectorAll('.kx-mdlg-name'),function(e){return e.textContent}),
        link:d.getElementById('market-cart-link-'+id).textContent,
        cookie:/(?:^|; )kx_market_cart=/.test(d.cookie)});
    });
  });
});</script></body></html>)").arg(id).toUtf8());
    // The probe polls every 20 ms until the shop has loaded and shows cells, then opens the first
    // product, adds it and opens the cart. Its polling has no limit of its own: if a step never
    // comes, the browser's run ends with the result still empty.
    const HeadlessBrowser::Run run =
        HeadlessBrowser::load(QUrl(page).resolved(QUrl(QStringLiteral("probe.html"))), 10000, kSlowRun, {}, true);
    QVERIFY2(!run.dom.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.scriptErrors().isEmpty(), qPrintable(run.scriptErrors().join(QLatin1Char('\n'))));
    const QRegularExpressionMatch out = QRegularExpression(QStringLiteral("<pre id=\"out\">([^<]*)</pre>")).match(run.dom);
    // The element is in the probe from the start, so finding it is not enough: an empty one means
    // that the script never reached its end. The start of the page is printed to show how far it
    // came.
    QVERIFY2(out.hasMatch() && !out.captured(1).isEmpty(), qPrintable(run.dom.left(3000)));
    // The browser returns the page as HTML text, where an ampersand is written as an entity, so it
    // is turned back before the text is read as JSON.
    const QJsonObject result =
        QJsonDocument::fromJson(out.captured(1).replace(QLatin1String("&amp;"), QLatin1String("&")).toUtf8()).object();
    // Exactly one entry: the product was added once and nothing else is in the cart.
    QCOMPARE(result.value(QStringLiteral("names")).toArray(), QJsonArray{product});
    // The link shows the number of products in the cart, so one added product gives (1).
    QVERIFY2(result.value(QStringLiteral("link")).toString().contains(QStringLiteral("(1)")),
             qPrintable(result.value(QStringLiteral("link")).toString()));
    QVERIFY(result.value(QStringLiteral("cookie")).toBool());
    window->close();
}

// The preview runs no PHP: a visitor who sends a form there reads that it is sent from the
// published site, not that the connection failed.
void tst_MainWindowVisit::previewFormNeedsThePublishedSite()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    auto window = openHtmlSite();
    QVERIFY(window->getView()->currentPage());
    // The cast reaches a base type only, so the class name is compared as well to know that a form
    // was made.
    auto *form = dynamic_cast<VrenkDataGeneric *>(
        window->getView()->addNewComponent(QStringLiteral("VrenkDataForm"), QStringLiteral("Add form")));
    QVERIFY(form && form->className() == QLatin1String("VrenkDataForm"));
    // The address is set in the form's saved data, before the preview is generated from it.
    QVERIFY(writeSavedMember(*form, QStringLiteral("form_email"),
                             savedValue(QStringLiteral("form_email"), QStringLiteral("owner@example.org"))));
    const QString id = form->getHtmlId();
    // The visitor reads the site's messages in English.
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"), {QStringLiteral("en")}));
    // Translations are shared by the whole program. Other tests compare untranslated texts, so
    // these are unloaded on each way out, including a failed check.
    const auto unload = qScopeGuard([] { Translations::reloadTranslations({}); });
    // The id of the form's button in the generated page; it takes the place of %2 in the probe.
    const QString button = QStringLiteral("button2-") + form->unid;

    window->getForm()->actionTest_website->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answers.runs, 1, kSlowRun);
    QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, kSlowRun);
    const QString page = opened().first();
    const QString preview = WebProject::currentProject()->projectContext().previewPath();

    // Validate clicked where the visitor sees it, then the message the form shows.
    writeFileBytes(preview + QStringLiteral("probe.html"), QStringLiteral(R"(<!DOCTYPE html><html><body>
<iframe id="f" src="index.html" style="width:900px;height:700px;border:0"></iframe><pre id="out"></pre>
<script>
function when(test,then){var n=0;(function poll(){if(test()||++n>250)then();else setTimeout(poll,20)})()}
window.addEventListener('load',function(){
  var f=document.getElementById('f').contentWindow, d=f.document, id='%1';
  var message=function(){var m=d.getElementById(id+'-form-message');return m?m.textContent:''};
  var b=d.getElementById('%2').getBoundingClientRect();
  var e=d.elementFromPoint(b.left+b.width/2,b.top+b.height/2),a=e?e.closest('a'):null;
  if(a)a.click();
  when(function(){return message()!==''},function(){
    document.getElementById('out').textContent=JSON.stringify({clicked:!!a,message:message()});
  });
});</script></body></html>)").arg(id, button).toUtf8());
    // The probe clicks what lies at the centre of the button, so an element covering it would
    // leave clicked false. It then waits for a message at most about 250 times 20 ms, or 5 s, and
    // reports the text even when it is empty.
    const HeadlessBrowser::Run run =
        HeadlessBrowser::load(QUrl(page).resolved(QUrl(QStringLiteral("probe.html"))), 10000, kSlowRun, {}, true);
    QVERIFY2(!run.dom.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.scriptErrors().isEmpty(), qPrintable(run.scriptErrors().join(QLatin1Char('\n'))));
    const QRegularExpressionMatch out = QRegularExpression(QStringLiteral("<pre id=\"out\">([^<]*)</pre>")).match(run.dom);
    QVERIFY2(out.hasMatch() && !out.captured(1).isEmpty(), qPrintable(run.dom.left(3000)));
    const QJsonObject result =
        QJsonDocument::fromJson(out.captured(1).replace(QLatin1String("&amp;"), QLatin1String("&")).toUtf8()).object();
    QVERIFY(result.value(QStringLiteral("clicked")).toBool());
    const QString said = result.value(QStringLiteral("message")).toString();
    // Loaded in English above, so the visitor's text is compared and not a key.
    QCOMPARE(said, QStringLiteral("Sending works on the published site only, not in the preview"));
    QVERIFY(!said.contains(QLatin1String("cannot connect")));
    window->close();
}

void tst_MainWindowVisit::previewShowsPictures()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    auto window = openHtmlSite();
    QVERIFY(window->getView()->currentPage());
    const ProjectContext &project = WebProject::currentProject()->projectContext();
    // The width of 40 is what the probe looks for, so the size here and the number in its script
    // have to change together.
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(project.imagesPath() + QStringLiteral("photo.png")));
    ComponentDataBase *image =
        window->getView()->addNewComponent(QStringLiteral("VrenkDataImage"), QStringLiteral("Add image"));
    QVERIFY(image && image->className() == QLatin1String("VrenkDataImage"));
    ImageReference picture(QStringLiteral("photo.png"));
    // The published name equals the file's name, and both the check of the page's source and the
    // probe look for photo.png.
    picture.setPublication(QStringLiteral("photo.png"));
    picture.setModification(QStringLiteral("m-photo"));
    // The reference is written to the member roll_over/img of the saved data, in the text form
    // that ImageReference produces.
    QVERIFY(writeSavedMember(*image, QStringLiteral("roll_over/img"), picture.toString(QStringLiteral("img"))));

    window->getForm()->actionTest_website->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answers.runs, 1, kSlowRun);
    QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, kSlowRun);
    // The preview's pages name their pictures from the folder's parent, as when opened from a
    // file; the browser asks the server for them so.
    QVERIFY(readFileBytes(project.previewPath() + QStringLiteral("index.html")).contains("src=\"../$preview/photo.png"));
    writeFileBytes(project.previewPath() + QStringLiteral("probe.html"), R"(<!DOCTYPE html><html><body>
<iframe id="f" src="index.html" style="width:900px;height:700px;border:0"></iframe><pre id="out"></pre>
<script>window.addEventListener('load',function(){
  var shown=[].slice.call(document.getElementById('f').contentWindow.document.images).filter(function(i){
    return /photo\.png$/.test(i.src) && i.complete && i.naturalWidth==40;});
  document.getElementById('out').textContent='pictures '+shown.length;
});</script></body></html>)");
    const HeadlessBrowser::Run run = HeadlessBrowser::load(QUrl(opened().first()).resolved(QUrl(QStringLiteral("probe.html"))),
                                                           5000, kSlowRun, {}, true);
    QVERIFY2(!run.dom.isEmpty(), qPrintable(run.error));
    // A picture counts only if its address ends in photo.png, it has finished loading and its
    // natural width is 40. A broken image has a natural width of 0, so it would give "pictures 0".
    QVERIFY2(run.dom.contains(QLatin1String("<pre id=\"out\">pictures 1</pre>")), qPrintable(run.dom.left(3000)));
    window->close();
}

QV_TEST_MAIN(tst_MainWindowVisit)
#include "tst_MainWindowVisit.moc"
