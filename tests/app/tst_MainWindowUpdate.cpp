/*
 * Starts real editor windows against a local HTTP server that plays the version list, and checks
 * when the automatic update check runs and what a click on Download leads to. init() points the
 * program's update address and download link at test values and installs a modal handler, so the
 * program's dialogs go to answer(), which counts, records or answers them as a user would. The
 * tests then compare those counters and messages with the requests the server received. The server
 * has to be listening before its address is handed to the settings.
 */
#include "app/AppVersionManager.h"
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProgramStartup.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UIUpdate.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "util/FileSystemUtil.h"
#include "widgets/NamedLinkRegistry.h"
#include "webspaces/UsersChoiceDlg.h"
#include "widgets/StylizedMessageBox.h"

#include "support/ClosedPort.h"
#include "support/HttpTestServer.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Receives what the program hands to the desktop's browser.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this slot by its name, given as the string "open" in the tests, so a
    // rename has to be made in both places.
    void open(const QUrl &url) { opened << url; }
};

// A web space of one site holding the loader fixture's pages.
void makeWebSpaceWithSite(const QString &name)
{
    ApplicationSettings *app = ApplicationSettings::instance();
    QDir().mkpath(app->getUserFolder(name));
    UserSettings *settings = app->getUserSettings(name, true);
    SitePublicationSettings &connection = settings->getCustomConnectionSettings();
    connection.host_code = QStringLiteral("custom");
    connection.internet_adress = QStringLiteral("http://www.example.test/");
    connection.nb_sites = 1;
    connection.extended_site_path = QStringLiteral("site") + SitePublicationSettings::siteNumberMarker();
    settings->save();
    const QString site = app->getUserFolder(name) + QStringLiteral("web_sites/site_1/");
    FileSystemUtil::copyDirectory(QStringLiteral(QV_TEST_DATA "/loader_site/"), site, QString());
    QDirIterator it(site, QDir::Files, QDirIterator::Subdirectories);
    // Gives the owner read and write access to each copy, whatever the fixture files had, so that
    // the program can rewrite them.
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

// The editor window's side of the update check, against a version list served on 127.0.0.1
// (the program's installed version is 0.1.0).
class tst_MainWindowUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void automaticCheckAtStart_data();
    void automaticCheckAtStart();
    void downloadNeedsASavedPage();
    void downloadOpensThePageAndCloses();

private:
    // Answers the update dialog with Download once its answer is in, and records message boxes.
    int answer(QDialog *dialog);

    std::unique_ptr<TempHome> home;
    std::unique_ptr<HttpTestServer> server;
    std::unique_ptr<ModalAnswers> handler;
    QStringList messages;
    int updateDialogs = 0;
    // The web space taken in the web-space dialog at start; none when empty.
    QString chosenUser;
};

void tst_MainWindowUpdate::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
    QDir::setCurrent(QStringLiteral(QV_BUILD_DIR));
}

void tst_MainWindowUpdate::init()
{
    // A new server for each test, so its request list starts empty and the tests can count from
    // zero.
    server = std::make_unique<HttpTestServer>();
    QVERIFY(server->start());
    // The path is matched as a prefix of the request line, so a query after it is accepted too.
    // The list offers 0.2.0, which is newer than the installed 0.1.0.
    server->responder = [](const QByteArray &head) -> HttpTestServer::Answer {
        if (head.startsWith("GET /resources/tessaline3-version.xml"))
            return HttpTestServer::ok("<tessaline_version><version_list><OBJECT><number val=\"0.2.0\"/></OBJECT>"
                                      "</version_list></tessaline_version>");
        // No change notes, so nothing is written into the program's folder.
        return { "HTTP/1.1 404 Not Found", "missing" };
    };
    // This setting is static and outlives the test, while each server has its own address, so it
    // is set again every time.
    ApplicationSettings::setUpdateServer(server->baseUrl());
    NamedLinkRegistry::registerLink(QStringLiteral("version_changes_update"),
                                    server->baseUrl() + QStringLiteral("/resources/tessaline3-changes_en.html"));
    // The link uses http because that is the scheme the tests route to UrlSink; no browser is
    // started for it.
    NamedLinkRegistry::registerLink(QStringLiteral("download_url"), QStringLiteral("http://download.test/setup"));
    messages.clear();
    updateDialogs = 0;
    chosenUser.clear();
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answer(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings *settings = ApplicationSettings::instance();
    // The tests share one settings instance, so what an earlier window stored there is wiped
    // before the next start.
    settings->setRecentUser(QString());
    settings->setWindowGeometry(QByteArray());
    UserSession::instance().clear();
}

void tst_MainWindowUpdate::cleanup()
{
    // The test's window was a local variable and is already destroyed, so no window still shows
    // the project that is dropped here.
    handler.reset();
    WebProject::setCurrentProject(nullptr);
    server.reset();
}

// Picks the answer by the dialog's class; the first cast that succeeds decides.
int tst_MainWindowUpdate::answer(QDialog *dialog)
{
    if (auto *choice = qobject_cast<UsersChoiceDlg *>(dialog)) {
        if (chosenUser.isEmpty())
            return QDialog::Rejected;
        choice->selectUser(chosenUser);
        // Called through the base class, where accept() is public; it is virtual, so an override
        // in the chooser still runs.
        static_cast<QDialog *>(choice)->accept();
        return choice->result();
    }
    if (auto *loader = qobject_cast<ProjectLoaderDialog *>(dialog))
        return loader->exec();
    if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
        // Both texts go into one entry, joined by a bar, so one comparison covers them.
        messages << box->mainText() + QLatin1Char('|') + box->infoText();
        return QDialogButtonBox::Ok;
    }
    if (auto *update = qobject_cast<UIUpdate *>(dialog)) {
        // Counted before the wait, so a dialog whose check never finishes is counted as well.
        ++updateDialogs;
        update->show();
        // The wait keeps events running, which lets the server answer. After 5 s without an
        // enabled button the dialog is rejected, so the test fails on its checks and does not
        // hang.
        if (QTest::qWaitFor([update] { return update->downloadButton()->isEnabled(); }, 5000))
            update->downloadButton()->click();
        else
            update->reject();
        return update->result();
    }
    return 0;
}

void tst_MainWindowUpdate::automaticCheckAtStart_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<bool>("checked");
    // The limit is 13 h, or 46800 s. This row is 60 s short of it, which leaves room for the time
    // the window takes to start.
    QTest::newRow("12 h 59 min ago") << qint64(12 * 3600 + 59 * 60) << false;
    QTest::newRow("13 h ago") << qint64(13 * 3600) << true;
}

void tst_MainWindowUpdate::automaticCheckAtStart()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(bool, checked);
    const QString user = QStringLiteral("starting");
    makeWebSpaceWithSite(user);
    ApplicationSettings *settings = ApplicationSettings::instance();
    chosenUser = user;
    settings->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime().addSecs(-secondsAgo));
    // Without the notification flag a newer version is not announced: the start stays silent.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitFor([&window] { return window.getView()->currentPage() != nullptr; }, 10000));
    if (checked) {
        // The request may follow the page's appearance, so it is waited for.
        QTRY_COMPARE(server->requests.size(), 1);
        QCOMPARE(server->target(0), QByteArray("/resources/tessaline3-version.xml"));
        // The stamp was set 13 h back; an age under 60 s shows that the check renewed it.
        QTRY_VERIFY(settings->getLastSuccessfulUpdateCheck().secsTo(QDateTime::currentDateTime()) < 60);
    } else {
        // An empty request list could also mean a request still on its way; without a version
        // manager, none was begun.
        QVERIFY(window.findChildren<AppVersionManager *>().isEmpty());
        QCOMPARE(server->requests.size(), 0);
    }
    QCOMPARE(updateDialogs, 0);
    window.close();
}

void tst_MainWindowUpdate::downloadNeedsASavedPage()
{
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
    MainWindow window;
    window.show();
    // chosenUser is empty here, so the start's web-space dialog is rejected and the unsaved state
    // is set by hand.
    window.getView()->setModified(true);
    QVERIFY(window.getForm()->actionApplication_update->isEnabled());
    window.getForm()->actionApplication_update->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    QCOMPARE(updateDialogs, 1);
    QCOMPARE(messages, QStringList(QStringLiteral(
                           "can't close app to download setup because page is not saved|Save the current page and retry.")));
    QVERIFY(sink.opened.isEmpty());
    QVERIFY(window.isVisible());
    // Takes back the mark set above before the window is destroyed.
    window.getView()->setModified(false);
}

void tst_MainWindowUpdate::downloadOpensThePageAndCloses()
{
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
    MainWindow window;
    window.show();
    // The counterpart of the test above: with nothing unsaved, Download may close the program.
    QVERIFY(window.isPageSaved());
    window.getForm()->actionApplication_update->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    QCOMPARE(updateDialogs, 1);
    QVERIFY(messages.isEmpty());
    QCOMPARE(sink.opened, QList<QUrl>{ QUrl(QStringLiteral("http://download.test/setup")) });
    // The window may close only after trigger() has returned, so this is polled.
    QTRY_VERIFY(!window.isVisible());
}

QV_TEST_MAIN(tst_MainWindowUpdate)
#include "tst_MainWindowUpdate.moc"
