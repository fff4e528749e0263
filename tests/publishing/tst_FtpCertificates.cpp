#include "publishing/FtpCertificateTrust.h"
#include "publishing/VFSFTP.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "model/WebProject.h"
#include "support/FtpPublication.h"
#include "support/FtpTestServer.h"
#include "support/PagesSite.h"
#include "support/TestCertificates.h"

#include <QtTest>

namespace {

// Answers as a user would, and notes what it was told.
class AnsweringTrust : public FtpCertificateTrust
{
public:
    void remember(const QString &webSpace, const QString &fingerprint) override { kept.insert(webSpace, fingerprint); }
    bool acceptChanged(const QString &, const QString &, const QString &remembered, const QString &presented) override
    {
        questions.append(remembered + QLatin1Char('>') + presented);
        return answer;
    }

    bool answer = false;
    QHash<QString, QString> kept;
    QStringList questions;
};

// Installed for one test, the previous answers back after it.
struct InstalledTrust
{
    explicit InstalledTrust(FtpCertificateTrust *trust) : previous(FtpCertificateTrust::install(trust)) {}
    ~InstalledTrust() { FtpCertificateTrust::install(previous); }
    FtpCertificateTrust *previous;
};

} // namespace

class tst_FtpCertificates : public QObject
{
    Q_OBJECT

private:
    // A web space's back-end that knows the server by the certificate given.
    static void connectTo(VFSFTP &vfs, const FtpTestServer &server, const QString &certificate,
                          const QString &host = QStringLiteral("127.0.0.1"))
    {
        CustomConnexionSettings settings(server.user, server.password);
        settings.host = host;
        settings.port = server.port;
        settings.rootPath = QStringLiteral("/");
        settings.certificate = certificate;
        settings.webSpace = QStringLiteral("space");
        QVERIFY(vfs.connect(settings));
    }

    // Whether the file went up, and the commands the server received for it.
    struct Publication {
        bool done = false;
        QString error;
        QStringList commands;
    };
    static Publication publish(FtpTestServer &server, const QString &certificate, const QByteArray &content,
                               const QString &host = QStringLiteral("127.0.0.1"))
    {
        const int mark = server.logSize();
        VFSFTP vfs;
        connectTo(vfs, server, certificate, host);
        Publication result;
        result.done = vfs.putData(content, QStringLiteral("/www/index.html"), true);
        result.error = vfs.getLastErrorText();
        vfs.closeConnection();
        result.commands = server.log(mark);
        return result;
    }

private slots:
    void initTestCase();
    void changedCertificateStopsBeforeThePassword();
    void serverWithoutTlsLaterGetsNoPassword();
    void certificateThatVerifiesIsTaken();
    void changedAuthoritiesAreReadAgain();
    void publicationKeepsTheCertificateWithTheWebSpace();

private:
    QvTest::Certificates certificates;
};

void tst_FtpCertificates::initTestCase()
{
    if (!VsftpdTestServer::runsHere())
        QSKIP("vsftpd needs root to serve its chroot'ed folder");
    QVERIFY(!certificates.selfSigned(QStringLiteral("a"), QStringLiteral("127.0.0.1")).isEmpty());
    // What a machine in the middle would present.
    QVERIFY(!certificates.selfSigned(QStringLiteral("b"), QStringLiteral("evil.example")).isEmpty());
    QVERIFY(certificates.makeAuthority());
    QVERIFY(!certificates.signedFor(QStringLiteral("right"), QStringLiteral("IP:127.0.0.1")).isEmpty());
    QVERIFY(!certificates.signedFor(QStringLiteral("wrong"), QStringLiteral("DNS:other.example")).isEmpty());
    QVERIFY(certificates.fingerprint(QStringLiteral("a")).size() == 95);
}

// Trusted on first use, a certificate that does not verify is the one the server is known by:
// another one stops the login before the password, unless the user takes it.
void tst_FtpCertificates::changedCertificateStopsBeforeThePassword()
{
    const QString a = certificates.fingerprint(QStringLiteral("a"));
    const QString b = certificates.fingerprint(QStringLiteral("b"));
    AnsweringTrust trust;
    InstalledTrust installed(&trust);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("a"))));

    const Publication first = publish(server, QString(), "first");
    QVERIFY2(first.done, qPrintable(first.error));
    QCOMPARE(trust.kept.value(QStringLiteral("space")), a);
    QVERIFY(trust.questions.isEmpty());

    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("b"))));
    trust.kept.clear();
    const Publication changed = publish(server, a, "changed");
    QVERIFY(!changed.done);
    QVERIFY2(!changed.commands.join(QLatin1Char('\n')).contains(QLatin1String("PASS")),
             qPrintable(changed.commands.join(QLatin1Char(' '))));
    QVERIFY(!changed.commands.join(QLatin1Char('\n')).contains(QLatin1String("USER")));
    QVERIFY2(changed.error.contains(QLatin1String("certificate changed")), qPrintable(changed.error));
    QVERIFY2(changed.error.contains(a) && changed.error.contains(b), qPrintable(changed.error));
    QCOMPARE(trust.questions, QStringList{a + QLatin1Char('>') + b});
    QVERIFY(trust.kept.isEmpty());
    QCOMPARE(fileBytes(server.rootPath() + QStringLiteral("/www/index.html")), QByteArray("first"));

    // With no one to answer, the same.
    {
        InstalledTrust none(nullptr);
        const Publication unanswered = publish(server, a, "unanswered");
        QVERIFY(!unanswered.done);
        QVERIFY(!unanswered.commands.join(QLatin1Char('\n')).contains(QLatin1String("PASS")));
        QVERIFY2(unanswered.error.contains(b), qPrintable(unanswered.error));
    }

    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("a"))));
    const Publication again = publish(server, a, "again");
    QVERIFY2(again.done, qPrintable(again.error));
    QCOMPARE(trust.questions.size(), 1);

    // Taken by the user, the new one goes on and is the one kept.
    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("b"))));
    trust.answer = true;
    const Publication accepted = publish(server, a, "accepted");
    QVERIFY2(accepted.done, qPrintable(accepted.error));
    QCOMPARE(trust.questions.size(), 2);
    QCOMPARE(trust.kept.value(QStringLiteral("space")), b);
    QVERIFY(accepted.commands.contains(QStringLiteral("PASS ******")));
    trust.answer = false;
    const Publication trusted = publish(server, b, "trusted");
    QVERIFY2(trusted.done, qPrintable(trusted.error));
    QCOMPARE(trust.questions.size(), 2);
    QCOMPARE(fileBytes(server.rootPath() + QStringLiteral("/www/index.html")), QByteArray("trusted"));
}

// A web space whose server was seen with TLS never sends its login in clear: not in this run of
// the program, nor in a later one, which knows only the remembered certificate.
void tst_FtpCertificates::serverWithoutTlsLaterGetsNoPassword()
{
    AnsweringTrust trust;
    InstalledTrust installed(&trust);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("a"))));
    const Publication secured = publish(server, QString(), "secured");
    QVERIFY2(secured.done, qPrintable(secured.error));
    const QString remembered = trust.kept.value(QStringLiteral("space"));
    QCOMPARE(remembered, certificates.fingerprint(QStringLiteral("a")));

    server.vsftpd().tls = false;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    const Publication downgraded = publish(server, remembered, "in clear");
    QVERIFY(!downgraded.done);
    QVERIFY2(downgraded.error.contains(QLatin1String("password was not sent")), qPrintable(downgraded.error));
    QVERIFY(!downgraded.commands.join(QLatin1Char('\n')).contains(QLatin1String("PASS")));

    // A server this run never saw.
    FtpTestServer other;
    other.vsftpd().tls = false;
    QVERIFY(other.start(QStringLiteral("vsftpd")));
    const Publication later = publish(other, remembered, "in clear");
    QVERIFY(!later.done);
    QVERIFY2(later.error.contains(QLatin1String("TLS")), qPrintable(later.error));
    QVERIFY(!later.commands.join(QLatin1Char('\n')).contains(QLatin1String("PASS")));
    QVERIFY(!later.commands.join(QLatin1Char('\n')).contains(QLatin1String("USER")));

    // A web space that never saw TLS publishes in clear, as before.
    const Publication plain = publish(other, QString(), "plain");
    QVERIFY2(plain.done, qPrintable(plain.error));
    QVERIFY(plain.commands.contains(QStringLiteral("PASS ******")));
    QVERIFY(trust.questions.isEmpty());

    // An address that asks for TLS gets it from the first login on.
    const Publication explicitTls = publish(other, QString(), "explicit", QStringLiteral("ftpes://127.0.0.1"));
    QVERIFY(!explicitTls.done);
    QVERIFY(!explicitTls.commands.join(QLatin1Char('\n')).contains(QLatin1String("PASS")));
}

// A certificate that verifies for the host against the authorities is taken as it is, whatever
// was remembered; one of the same authority for another name does not verify.
void tst_FtpCertificates::certificateThatVerifiesIsTaken()
{
    const QByteArray previous = qgetenv("SSL_CERT_FILE");
    qputenv("SSL_CERT_FILE", certificates.authority().toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        if (previous.isEmpty())
            qunsetenv("SSL_CERT_FILE");
        else
            qputenv("SSL_CERT_FILE", previous);
    });
    AnsweringTrust trust;
    InstalledTrust installed(&trust);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("right"))));
    const QString a = certificates.fingerprint(QStringLiteral("a"));
    const Publication verified = publish(server, a, "verified");
    QVERIFY2(verified.done, qPrintable(verified.error));
    QVERIFY(trust.questions.isEmpty());
    QCOMPARE(trust.kept.value(QStringLiteral("space")), certificates.fingerprint(QStringLiteral("right")));

    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("wrong"))));
    const Publication otherName = publish(server, a, "other name");
    QVERIFY(!otherName.done);
    QCOMPARE(trust.questions.size(), 1);
    QVERIFY(!otherName.commands.join(QLatin1Char('\n')).contains(QLatin1String("PASS")));
}

// The authorities are read once for all the logins, yet a bundle file that changed is read again:
// the certificate its authority signed verifies while the bundle holds the authority, and no
// longer once it does not.
void tst_FtpCertificates::changedAuthoritiesAreReadAgain()
{
    QTemporaryDir folder;
    const QString bundle = folder.filePath(QStringLiteral("bundle.pem"));
    QVERIFY(QFile::copy(certificates.authority(), bundle));
    const QByteArray previous = qgetenv("SSL_CERT_FILE");
    qputenv("SSL_CERT_FILE", bundle.toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        if (previous.isEmpty())
            qunsetenv("SSL_CERT_FILE");
        else
            qputenv("SSL_CERT_FILE", previous);
    });
    AnsweringTrust trust;
    InstalledTrust installed(&trust);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("right"))));
    const QString a = certificates.fingerprint(QStringLiteral("a"));
    for (const char *content : {"first", "second"}) {
        const Publication verified = publish(server, a, content);
        QVERIFY2(verified.done, qPrintable(verified.error));
    }
    QVERIFY(trust.questions.isEmpty());

    // Another authority in its place.
    QVERIFY(QFile::remove(bundle));
    QVERIFY(QFile::copy(certificates.pem(QStringLiteral("a")), bundle));
    const Publication unverified = publish(server, a, "third");
    QVERIFY(!unverified.done);
    QCOMPARE(trust.questions.size(), 1);
    QVERIFY(!unverified.commands.join(QLatin1Char('\n')).contains(QLatin1String("PASS")));
}

// A publication run as the program makes it: the certificate is kept in the web space's user.xml;
// with no window to ask, a changed one ends the run before the password, saying why, and so does
// the server once it no longer offers TLS.
void tst_FtpCertificates::publicationKeepsTheCertificateWithTheWebSpace()
{
    const QString a = certificates.fingerprint(QStringLiteral("a"));
    const QString b = certificates.fingerprint(QStringLiteral("b"));
    QTemporaryDir data;
    ApplicationSettings::instance()->setCustomDataFolder(data.path());
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("a"))));
    UserSettings *user = ApplicationSettings::instance()->getUserSettings(QStringLiteral("tester"), true);
    QVERIFY(user);
    user->setCustomConnectionSettings(ftpTestServerSettings(server));
    QVERIFY(user->save());
    PagesSite site;
    QVERIFY(site.open());
    WebProject::setCurrentProject(nullptr);
    const auto publishOnce = [&](QString *error, int *status) {
        PublicationRequest request;
        request.project = site.project.get();
        request.WorkPath = site.project->projectContext().distantPath();
        return publishRequest(request, user->getCustomConnectionSettings(), error, status);
    };

    QString error;
    int status = 0;
    QVERIFY2(publishOnce(&error, &status), qPrintable(error));
    QTRY_COMPARE(user->getCustomConnectionSettings().ftp_settings.certificate, a);
    UserSettings stored;
    QVERIFY(stored.load(QStringLiteral("tester")));
    QCOMPARE(stored.getCustomConnectionSettings().ftp_settings.certificate, a);

    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("b"))));
    const int mark = server.logSize();
    QVERIFY(!publishOnce(&error, &status));
    QVERIFY(status != int(Publisher::Success) && status != int(Publisher::SuccessNothingToUpdate));
    QVERIFY2(error.contains(QLatin1String("certificate changed")) && error.contains(a) && error.contains(b),
             qPrintable(error));
    // Told as the login's failure, not the record's.
    QVERIFY2(error.startsWith(QLatin1String("Nothing was sent or removed: the login to the server failed. ")),
             qPrintable(error));
    QVERIFY(!server.log(mark).join(QLatin1Char(' ')).contains(QLatin1String("PASS")));
    QCOMPARE(user->getCustomConnectionSettings().ftp_settings.certificate, a);

    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("a"))));
    QVERIFY2(publishOnce(&error, &status), qPrintable(error));

    // The same server, no longer offering TLS.
    server.vsftpd().tls = false;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(!publishOnce(&error, &status));
    QVERIFY(status != int(Publisher::Success) && status != int(Publisher::SuccessNothingToUpdate));
    QVERIFY2(error.contains(QLatin1String("the password was not sent")), qPrintable(error));
    QVERIFY2(error.startsWith(QLatin1String("Nothing was sent or removed: the login to the server failed. ")),
             qPrintable(error));
    QVERIFY(!server.log().join(QLatin1Char(' ')).contains(QLatin1String("PASS")));
}

QV_TEST_GUILESS_MAIN(tst_FtpCertificates)
#include "tst_FtpCertificates.moc"
