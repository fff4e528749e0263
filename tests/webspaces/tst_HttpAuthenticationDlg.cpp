/*
 * Drives the login dialog through its named child widgets and checks what reaches the credential
 * store of a web space. The fixture sets up one TempHome for the run, then gives the tests a fresh
 * data folder and an empty store in a web space they share. Results are read from the dialog's
 * accessors, its result code and store(). The last test closes the loop over a local HTTP server:
 * a refused download, an answered dialog, then the same download accepted with the filed
 * credentials.
 */
#include "webspaces/HttpAuthenticationDlg.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "app/UserSettings.h"
#include "util/AsyncUrlDownload.h"
#include "support/HttpTestServer.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <memory>

namespace {

// The names must match the object names in the dialog's form, because findChild() gives null for
// an unknown one and the callers use the result directly.
QLineEdit *field(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

const QString kWebSpace = QStringLiteral("Blogger");

} // namespace

class TestHttpAuthenticationDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void filesTrimmedCredentials();
    void prefillsKnownUserName();
    void withoutWebSpaceStillAccepts();
    void cancelFilesNothing();
    void refusedRequestIsRepeatedWithHeader();

private:
    // Needs the web space that init() creates, since getUserSettings() with false gives null for
    // an unknown name, as withoutWebSpaceStillAccepts() shows. It returns a reference, so storing
    // or assigning through it changes the settings the dialog works with.
    CredentialStore &store() { return ApplicationSettings::instance()->getUserSettings(kWebSpace, false)->getCredentialStore(); }

    std::unique_ptr<TempHome> home;
    // Replaced before each test; assigning the new object deletes the previous temporary folder.
    std::unique_ptr<QTemporaryDir> data;
};

void TestHttpAuthenticationDlg::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
}

void TestHttpAuthenticationDlg::init()
{
    // A new data folder and a new web space name each time: the settings cache lives for the run.
    data = std::make_unique<QTemporaryDir>();
    ApplicationSettings::instance()->setCustomDataFolder(data->path());
    // The name is constant, so the web space is made only while the settings don't hold it yet.
    // The local object just writes the file; the second lookup must then find it in the folder set
    // above.
    if (!ApplicationSettings::instance()->getUserSettings(kWebSpace, false)) {
        UserSettings user(kWebSpace);
        QVERIFY(user.save());
        QVERIFY(ApplicationSettings::instance()->getUserSettings(kWebSpace, false));
    }
    // The web space outlives a single test, so credentials filed by one would show up in the next.
    // filesTrimmedCredentials() relies on this when it expects an empty user name at first.
    store() = CredentialStore();
}

void TestHttpAuthenticationDlg::cleanupTestCase()
{
    QSettings().clear();
}

void TestHttpAuthenticationDlg::filesTrimmedCredentials()
{
    const QUrl url(QStringLiteral("http://example.com/blog/comments.php?id=4"));
    HttpAuthenticationDlg dialog(nullptr, url, kWebSpace);
    QCOMPARE(dialog.userName(), QString());
    QCOMPARE(field(dialog, "edit_password")->echoMode(), QLineEdit::Password);
    field(dialog, "edit_login")->setText(QStringLiteral("  anna "));
    field(dialog, "edit_password")->setText(QStringLiteral(" s3cret\t"));
    // Clicks the real button, so the link from the button box to accept() is covered too; other
    // tests call accept() directly.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Blanks and tabs around the input are dropped: "  anna " becomes "anna" and " s3cret\t"
    // becomes "s3cret".
    QCOMPARE(dialog.userName(), QStringLiteral("anna"));
    QCOMPARE(dialog.password(), QStringLiteral("s3cret"));

    // Found for every file of that folder, not for a sub-folder.
    const UrlCredentials same = store().lookup(QUrl(QStringLiteral("http://example.com/blog/other.html")));
    QCOMPARE(same.userName(), QStringLiteral("anna"));
    QCOMPARE(same.password(), QStringLiteral("s3cret"));
    QVERIFY(!store().lookup(QUrl(QStringLiteral("http://example.com/blog/sub/a.php"))).hasUserName());
    // Never written with the web space.
    QVERIFY(ApplicationSettings::instance()->getUserSettings(kWebSpace, false)->save());
    QVERIFY(!readFileBytes(UserSettings::getSettingsFilePath(kWebSpace)).contains("s3cret"));
    QVERIFY(!readFileBytes(UserSettings::getSettingsFilePath(kWebSpace)).contains("anna"));
}

void TestHttpAuthenticationDlg::prefillsKnownUserName()
{
    const QUrl url(QStringLiteral("http://example.com/blog/comments.php"));
    UrlCredentials known;
    // The stored password is set so that the empty password field below shows it was held back,
    // not missing.
    known.setCredentials(QStringLiteral("anna"), QStringLiteral("wrong"));
    store().store(url, known);

    HttpAuthenticationDlg dialog(nullptr, url, kWebSpace);
    dialog.show();
    // Keyboard focus is only given inside an active window, so the focus checks have to wait for
    // it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(field(dialog, "edit_login")->text(), QStringLiteral("anna"));
    QCOMPARE(field(dialog, "edit_password")->text(), QString());
    // With the name already known, the password is what remains to be typed, so the focus starts
    // there.
    QTRY_VERIFY(field(dialog, "edit_password")->hasFocus());
    // Tab goes from the name to the password.
    field(dialog, "edit_login")->setFocus();
    QTest::keyClick(field(dialog, "edit_login"), Qt::Key_Tab);
    QTRY_VERIFY(field(dialog, "edit_password")->hasFocus());

    // An empty name is filed as such, and then pre-fills nothing.
    field(dialog, "edit_login")->clear();
    dialog.accept();
    QCOMPARE(store().lookup(url).userName(), QString());
    HttpAuthenticationDlg next(nullptr, url, kWebSpace);
    QCOMPARE(field(next, "edit_login")->text(), QString());
}

void TestHttpAuthenticationDlg::withoutWebSpaceStillAccepts()
{
    HttpAuthenticationDlg dialog(nullptr, QUrl(QStringLiteral("http://example.com/a.php")), QStringLiteral("Nobody"));
    field(dialog, "edit_login")->setText(QStringLiteral("x"));
    // There is no store to file into here, yet accepting must still close the dialog and must not
    // create the web space.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!ApplicationSettings::instance()->getUserSettings(QStringLiteral("Nobody"), false));
}

void TestHttpAuthenticationDlg::cancelFilesNothing()
{
    const QUrl url(QStringLiteral("http://example.com/a.php"));
    HttpAuthenticationDlg dialog(nullptr, url, kWebSpace);
    field(dialog, "edit_login")->setText(QStringLiteral("x"));
    // The login field is filled first, so an empty store afterwards shows that Cancel discarded
    // real input.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!store().lookup(url).hasUserName());
}

void TestHttpAuthenticationDlg::refusedRequestIsRepeatedWithHeader()
{
    // The blank inside the password must survive, as trimming affects the ends only.
    const QByteArray expected = "Basic " + QByteArray("bob:pa ss").toBase64();
    HttpTestServer server;
    server.responder = [&](const QByteArray &head) {
        // The leading line break ties the match to the start of a header line.
        const bool authorised = head.contains("\r\nAuthorization: " + expected);
        return authorised ? HttpTestServer::ok("welcome") : HttpTestServer::unauthorized();
    };
    QVERIFY(server.start());
    const QUrl url(server.baseUrl() + QStringLiteral("/admin/comments.php?list=1"));

    AsyncUrlDownload download(nullptr, nullptr, false);
    QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
    // init() left the store empty, so this first request carries no matching header and is
    // refused.
    download.getWithStoredCredentials(url, store());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QVERIFY(!finished.at(0).at(0).toBool());
    QVERIFY(download.isUnauthorized());

    // exec() blocks until the dialog closes, so the answer has to be arranged beforehand.
    ModalAnswers answers([](QDialog *dialog) {
        field(*dialog, "edit_login")->setText(QStringLiteral("bob"));
        field(*dialog, "edit_password")->setText(QStringLiteral("pa ss"));
        dialog->accept();
        return dialog->result();
    });
    // Takes the address from the download, so the credentials are filed under what the download
    // reports, and must be found again for url below.
    HttpAuthenticationDlg dialog(nullptr, QUrl(download.urlString()), kWebSpace);
    QCOMPARE(ModalRunner::exec(&dialog), int(QDialog::Accepted));

    // Same object and same address as before; the filled store is the only difference.
    download.getWithStoredCredentials(url, store());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    QVERIFY(finished.at(1).at(0).toBool());
    QCOMPARE(finished.at(1).at(1).toByteArray(), QByteArray("welcome"));
    // Two requests in all: the download did not retry by itself after the refusal.
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(server.header(1, "Authorization"), expected);
    // Both request lines must be identical, with the query kept and no credentials added to the
    // address.
    for (const QByteArray &request : server.requests) {
        const QByteArray line = request.left(request.indexOf("\r\n"));
        QCOMPARE(line, QByteArray("GET /admin/comments.php?list=1 HTTP/1.1"));
    }
    QVERIFY(!download.urlString().contains(QLatin1String("bob")));
}

QV_TEST_MAIN(TestHttpAuthenticationDlg)
#include "tst_HttpAuthenticationDlg.moc"
