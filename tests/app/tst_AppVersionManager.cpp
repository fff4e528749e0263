#include "app/AppVersionManager.h"
#include "app/ApplicationSettings.h"
#include "app/UIUpdate.h"
#include "util/AsyncUrlDownload.h"
#include "widgets/NamedLinkRegistry.h"

#include "support/ClosedPort.h"
#include "support/HttpTestServer.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

QByteArray versionList(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tessaline_version><version_list>" + entries
        + "</version_list></tessaline_version>\n";
}

QByteArray entry(const QByteArray &number, const QByteArray &os = QByteArray(), bool notify = false)
{
    return "<OBJECT><auto_notification val=\"" + QByteArray(notify ? "1" : "0") + "\"/><os val=\"" + os
        + "\"/><number val=\"" + number + "\"/></OBJECT>";
}

bool sameImage(const QPixmap &shown, const QString &resource)
{
    return !shown.isNull() && shown.toImage() == QPixmap(resource).toImage();
}

const char kChanges[] = "<html><body><!-- version changes --><p>Faster publishing.</p></body></html>";

} // namespace

// The update check against a version list served on 127.0.0.1, with the installed version 3.1.9.
class TestAppVersionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void versionListAddress();
    void manualCheck_data();
    void manualCheck();
    void automaticCheck_data();
    void automaticCheck();
    void automaticRule_data();
    void automaticRule();
    void downloadAcceptedAsksToClose();

private:
    bool lastCheckStored() const { return ApplicationSettings::instance()->getLastSuccessfulUpdateCheck().isValid(); }
    void serve(const QByteArray &status, const QByteArray &body);

    std::unique_ptr<TempHome> home;
    std::unique_ptr<HttpTestServer> server;
};

void TestAppVersionManager::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Dalvorinthe"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvastelle"));
    QVERIFY(QDir().mkpath(QStringLiteral("datas/products/version_changes")));
    QVERIFY(QDir().mkpath(ApplicationSettings::instance()->getDataFolder()));
}

void TestAppVersionManager::init()
{
    server = std::make_unique<HttpTestServer>();
    QVERIFY(server->start());
    ApplicationSettings::setUpdateServer(server->baseUrl());
    NamedLinkRegistry::registerLink(QStringLiteral("version_changes_update"),
                                    server->baseUrl() + QStringLiteral("/resources/tessaline3-changes_en.html"));
    writeFileBytes(QStringLiteral("datas/products/version_changes/tessaline3-version.xml"),
                           versionList(entry("3.1.9")));
    QFile::remove(QStringLiteral("datas/products/version_changes/tessaline3-changes_en.html"));
    QFile::remove(ApplicationSettings::instance()->getSettingsFilePath());
    ApplicationSettings::instance()->setLastSuccessfulUpdateCheck(QDateTime());
}

void TestAppVersionManager::cleanupTestCase()
{
    server.reset();
    QSettings().clear();
    home.reset();
}

void TestAppVersionManager::serve(const QByteArray &status, const QByteArray &body)
{
    server->responder = [status, body](const QByteArray &head) -> HttpTestServer::Answer {
        if (head.startsWith("GET /resources/tessaline3-changes"))
            return HttpTestServer::ok(kChanges);
        return { "HTTP/1.1 " + status + "\r\nContent-Type: text/xml", body };
    };
}

void TestAppVersionManager::versionListAddress()
{
    ApplicationSettings::setUpdateServer(QStringLiteral("http://user:secret@updates.example:8080/some/path?x=1"));
    QCOMPARE(AppVersionManager::versionListUrl(),
             QUrl(QStringLiteral("http://updates.example:8080/resources/tessaline3-version.xml")));
    ApplicationSettings::setUpdateServer(QStringLiteral("file:///etc/passwd"));
    QCOMPARE(AppVersionManager::versionListUrl().scheme(), QStringLiteral("http"));
    // Never set: the organisation's own site.
    QSettings().remove(QStringLiteral("update_server"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("http://www.quorvastelle.example"));
    QCOMPARE(AppVersionManager::versionListUrl(),
             QUrl(QStringLiteral("http://www.quorvastelle.example/resources/tessaline3-version.xml")));
}

void TestAppVersionManager::manualCheck_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("reachable"); // false: nothing listens on the server's port
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("download");

    const QString latest = QStringLiteral("You own the last version of tessaline!");
    const QString unreachable = QStringLiteral("Can't contact update server !");
    const QString warn = QStringLiteral(":/mod_update/warn.png");
    const QString ok = QStringLiteral(":/mod_backup/ok.png");
    const auto newer = [](const char *number) {
        return QStringLiteral("A new version is available (%1).\nClick on \"Details\" for more informations.")
            .arg(QLatin1String(number));
    };

    QTest::newRow("equal") << QByteArray("200 OK") << versionList(entry("3.1.9")) << true << latest << ok << false;
    QTest::newRow("newer") << QByteArray("200 OK") << versionList(entry("3.2.0")) << true << newer("3.2.0") << ok
                           << true;
    QTest::newRow("later major skipped") << QByteArray("200 OK") << versionList(entry("4.0.0") + entry("3.2.0"))
                                         << true << newer("3.2.0") << ok << true;
    QTest::newRow("build compared as number") << QByteArray("200 OK") << versionList(entry("3.1.10")) << true
                                              << newer("3.1.10") << ok << true;
    QTest::newRow("other platforms skipped")
        << QByteArray("200 OK") << versionList(entry("3.5.0", "win") + entry("3.4.0", "Linux") + entry("3.1.9", "linux"))
        << true << latest << ok << false;
    QTest::newRow("two-part number is never newer") << QByteArray("200 OK") << versionList(entry("3.9")) << true
                                                    << latest << ok << false;
    QTest::newRow("read up to a zero byte")
        << QByteArray("200 OK") << versionList(entry("3.2.0")) + QByteArray(1, '\0') + "<broken" << true
        << newer("3.2.0") << ok << true;
    QTest::newRow("not found") << QByteArray("404 Not Found") << versionList(entry("3.2.0")) << true << unreachable
                               << warn << false;
    QTest::newRow("not a version list") << QByteArray("200 OK") << QByteArray("<html><body>Proxy</body></html>")
                                        << true << unreachable << warn << false;
    // A list cut short holds a valid first entry, but it is no list.
    const QByteArray whole = versionList(entry("3.2.0") + entry("3.1.9"));
    const QByteArray cutList = whole.left(whole.indexOf("3.1.9"));
    QTest::newRow("cut list") << QByteArray("200 OK") << cutList << true
                              << unreachable << warn << false;
    QTest::newRow("no server") << QByteArray("200 OK") << versionList(entry("3.2.0")) << false << unreachable << warn
                               << false;
    QTest::newRow("no applicable entry") << QByteArray("200 OK") << versionList(entry("3.2.0", "mac")) << true
                                         << unreachable << warn << false;
}

void TestAppVersionManager::manualCheck()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, reachable);
    QFETCH(QString, message);
    QFETCH(QString, icon);
    QFETCH(bool, download);

    serve(status, body);
    if (!reachable)
        ApplicationSettings::setUpdateServer(closedLocalAddress());

    QWidget window;
    QString searching, shown, details;
    bool downloadEnabled = true;
    bool iconMatches = false;
    bool waited = false;
    int runs = 0;
    ModalAnswers answers([&](QDialog *dialog) {
        ++runs;
        auto *update = qobject_cast<UIUpdate *>(dialog);
        if (!update)
            return 0;
        searching = update->message();
        update->show();
        // The answer and the change notes arrive while the dialog runs.
        waited = QTest::qWaitFor([&] { return update->message() != searching && !update->detailsEdit()->toPlainText().isEmpty(); },
                        5000);
        shown = update->message();
        details = update->detailsEdit()->toPlainText();
        downloadEnabled = update->downloadButton()->isEnabled();
        iconMatches = sameImage(update->statusIconLabel()->pixmap(), icon);
        update->reject();
        return int(QDialog::Rejected);
    });

    auto *manager = new AppVersionManager(&window);
    manager->checkForUpdates(true);

    QCOMPARE(runs, 1);
    QVERIFY(waited);
    QCOMPARE(searching, QStringLiteral("Searching available updates."));
    QCOMPARE(shown, message);
    QVERIFY(iconMatches);
    QCOMPARE(downloadEnabled, download);
    QCOMPARE(details, QStringLiteral("Faster publishing."));
    const bool stored = icon.contains(QLatin1String("ok.png"));
    QCOMPARE(lastCheckStored(), stored);
    QCOMPARE(readFileBytes(ApplicationSettings::instance()->getSettingsFilePath()).contains("last_successfull_checking_update"),
             stored);
    if (reachable)
        QCOMPARE(server->target(0), QByteArray("/resources/tessaline3-version.xml"));
    // The dialog closed itself and went; the manager stays with the window.
    QTRY_VERIFY(!manager->updateDialog());
    QCOMPARE(manager->parent(), &window);
}

void TestAppVersionManager::automaticCheck_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("stored");
    QTest::newRow("newer, not announced") << versionList(entry("3.2.0", "", false)) << false << true;
    QTest::newRow("newer, announced") << versionList(entry("3.2.0", "", true)) << true << true;
    QTest::newRow("equal, announced") << versionList(entry("3.1.9", "", true)) << false << true;
    QTest::newRow("no applicable entry") << versionList(entry("3.2.0", "mac", true)) << false << false;
    QTest::newRow("not a version list") << QByteArray("garbage") << false << false;
    const QByteArray whole = versionList(entry("3.2.0", "", true) + entry("3.1.9"));
    const QByteArray cutList = whole.left(whole.indexOf("3.1.9"));
    QTest::newRow("cut list") << cutList << false << false;
}

void TestAppVersionManager::automaticCheck()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, opened);
    QFETCH(bool, stored);
    serve("200 OK", body);

    QWidget window;
    QString shown;
    bool downloadEnabled = false;
    int runs = 0;
    ModalAnswers answers([&](QDialog *dialog) {
        ++runs;
        auto *update = qobject_cast<UIUpdate *>(dialog);
        if (!update)
            return 0;
        shown = update->message();
        downloadEnabled = update->downloadButton()->isEnabled();
        update->reject();
        return int(QDialog::Rejected);
    });
    auto *manager = new AppVersionManager(&window);
    manager->checkForUpdates(false);
    // Returns at once: nothing runs before the answer arrives.
    QCOMPARE(runs, 0);
    QTRY_VERIFY(manager->findChildren<AsyncUrlDownload *>().isEmpty());
    QCOMPARE(runs, opened ? 1 : 0);
    if (opened) {
        QCOMPARE(shown, QStringLiteral("A new version is available (3.2.0).\nClick on \"Details\" for more informations."));
        QVERIFY(downloadEnabled);
    }
    QCOMPARE(lastCheckStored(), stored);
}

void TestAppVersionManager::automaticRule_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<bool>("due");
    QTest::newRow("never checked") << qint64(-1) << true;
    QTest::newRow("12 h 59 min") << qint64(12 * 3600 + 59 * 60) << false;
    QTest::newRow("13 h") << qint64(13 * 3600) << true;
    QTest::newRow("just now") << qint64(0) << false;
}

void TestAppVersionManager::automaticRule()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(bool, due);
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime last = secondsAgo < 0 ? QDateTime() : now.addSecs(-secondsAgo);
    QCOMPARE(AppVersionManager::isAutomaticCheckDue(last, now), due);
}

void TestAppVersionManager::downloadAcceptedAsksToClose()
{
    serve("200 OK", versionList(entry("3.2.0")));
    QWidget window;
    bool waited = false;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *update = qobject_cast<UIUpdate *>(dialog);
        if (!update)
            return 0;
        update->show();
        waited = QTest::qWaitFor([&] { return update->downloadButton()->isEnabled(); }, 5000);
        update->downloadButton()->click();
        return update->result();
    });
    auto *manager = new AppVersionManager(&window);
    QSignalSpy closeRequests(manager, &AppVersionManager::sig_have_to_close_app);
    manager->checkForUpdates(true);
    QVERIFY(waited);
    QCOMPARE(closeRequests.size(), 1);
}

QV_TEST_MAIN(TestAppVersionManager)
#include "tst_AppVersionManager.moc"
