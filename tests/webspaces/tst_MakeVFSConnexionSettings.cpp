/*
 * Checks how a site's publication settings become the connection settings for a transfer, once
 * through a built WebSpace and once straight from the unsaved site, and how known TLS facts are
 * carried over to newly taken settings. All three are table-driven: a _data slot lists the inputs
 * with the expected result, and the slot beside it runs once per row. The host code picks the
 * rules, so a small host list is written and loaded before the first test. The "custom" and "gone"
 * codes used by the rows are deliberately absent from that list.
 */
#include "publishing/SitePublicationSettings.h"
#include "publishing/WebSpace.h"
#include "support/HostListFixture.h"
#include "webspaces/MakeVFSConnexionSettings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestMakeVFSConnexionSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settings_data();
    void settings();
    void forSite_data();
    void forSite();
    void keepKnownTls_data();
    void keepKnownTls();

private:
    // Holds the host list file. Declared before hosts, so it is destroyed after it.
    QTemporaryDir dir;
    std::unique_ptr<HostListFixture> hosts;
};

void TestMakeVFSConnexionSettings::initTestCase()
{
    const QString list = dir.filePath(QStringLiteral("host_config.xml"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One entry for each listed kind: "listed" is an FTP server with its own address and path,
    // "folder" names a local directory in the address field, and "apple_dot_mac" takes its path
    // from the ($custom_path) placeholder.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<host_config><host_items>"
               "<OBJECT><enabled val=\"true\"/><code val=\"listed\"/>"
               "<ftp_login_composition val=\"($login)\"/><ftp_password_composition val=\"($password)\"/>"
               "<url_root_publication_server val=\"ftp://ftp.listed.example/\"/>"
               "<url_root_publication_path val=\"/htdocs\"/>"
               "<url_root_internet_adress val=\"http://($login).listed.example\"/></OBJECT>"
               "<OBJECT><enabled val=\"true\"/><code val=\"folder\"/>"
               "<url_root_publication_server val=\"folder\"/>"
               "<url_root_internet_adress val=\"/srv/www\"/></OBJECT>"
               "<OBJECT><enabled val=\"true\"/><code val=\"apple_dot_mac\"/>"
               "<url_root_publication_server val=\"http://disk.example/\"/>"
               "<url_root_publication_path val=\"($custom_path)\"/>"
               "<url_root_internet_adress val=\"http://web.example/\"/></OBJECT>"
               "</host_items></host_config>\n");
    // Closing writes out buffered data; the fixture reads the file by its path right after.
    file.close();
    hosts = std::make_unique<HostListFixture>(list);
    QVERIFY(hosts->isValid());
}

void TestMakeVFSConnexionSettings::settings_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("login");
    // An empty server with port 0 is what a host without an FTP connection must yield.
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<QString>("root");

    QTest::newRow("custom ftp") << "custom" << 21 << "/www/" << "me" << "ftp://ftp.me.example" << 21 << "/www/";
    // For a custom host the folder is passed on as typed, with or without slashes.
    QTest::newRow("custom ftp, own port") << "custom" << 2121 << "www" << "me" << "ftp://ftp.me.example" << 2121 << "www";
    // An empty folder means the server's root.
    QTest::newRow("custom ftp, no folder") << "custom" << 21 << "" << "me" << "ftp://ftp.me.example" << 21 << "/";
    // A port must fit 16 bits, so 70000 falls back to 21; merely cutting off the high bits would
    // give 4464.
    QTest::newRow("custom ftp, port out of range") << "custom" << 70000 << "/a" << "me" << "ftp://ftp.me.example" << 21 << "/a";
    QTest::newRow("custom ftp, port 0") << "custom" << 0 << "/a" << "me" << "ftp://ftp.me.example" << 21 << "/a";
    // The list wins over the site's own values: port 2121 is ignored in favour of 21, and server
    // and root come from the entry, its trailing slash included.
    QTest::newRow("listed ftp") << "listed" << 2121 << "" << "me" << "ftp://ftp.listed.example/" << 21 << "/htdocs";
    // The directory comes from the list entry's address field and gains a closing slash: /srv/www
    // becomes /srv/www/.
    QTest::newRow("local folder") << "folder" << 0 << "" << "" << "" << 0 << "/srv/www/";
    QTest::newRow("remote disk") << "apple_dot_mac" << 0 << "" << "" << "" << 0 << "/";
}

void TestMakeVFSConnexionSettings::settings()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, folder);
    QFETCH(QString, login);
    QFETCH(QString, server);
    QFETCH(int, expectedPort);
    QFETCH(QString, root);

    SitePublicationSettings site;
    site.host_code = host;
    // The FTP account is filled in for all rows, also those without FTP, so an empty expected
    // login proves that it was left out.
    site.ftp_settings.host = QStringLiteral("ftp.me.example");
    site.ftp_settings.port = port;
    site.ftp_settings.login = QStringLiteral("me");
    site.ftp_settings.password.setValue(QStringLiteral("secret"));
    site.ftp_settings.path = folder;
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), site));

    const CustomConnexionSettings settings = makeVFSConnexionSettings(space);
    QCOMPARE(settings.login, login);
    // The password follows the login: a row that expects no login expects no password either.
    QCOMPARE(settings.password, login.isEmpty() ? QString() : QStringLiteral("secret"));
    QCOMPARE(settings.host, server);
    // QCOMPARE wants the same type on both sides, hence the conversion.
    QCOMPARE(int(settings.port), expectedPort);
    QCOMPARE(settings.rootPath, root);
    QVERIFY(settings.passive);
}

// The settings as they stand in the hosting dialog, before any web space is saved.
void TestMakeVFSConnexionSettings::forSite_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("folder");
    // Goes into internet_adress, which supplies the root of the remote disk.
    QTest::addColumn<QString>("address");
    // True where the login and password must be passed on.
    QTest::addColumn<bool>("account");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<QString>("root");

    QTest::newRow("custom ftp") << "custom" << 2121 << "/www/" << "" << true << "ftp://ftp.me.example" << 2121 << "/www/";
    // Neither the outer blanks nor the double slash are tidied up.
    QTest::newRow("custom ftp, folder as typed") << "custom" << 21 << " w//x " << "" << true << "ftp://ftp.me.example" << 21
                                                 << " w//x ";
    QTest::newRow("custom ftp, no folder") << "custom" << 21 << "" << "" << true << "ftp://ftp.me.example" << 21 << "/";
    QTest::newRow("custom ftp, port 0") << "custom" << 0 << "www" << "" << true << "ftp://ftp.me.example" << 21 << "www";
    // Port 2121 and folder /www/ are set on the site but have no effect; the list entry alone
    // decides.
    QTest::newRow("local folder host") << "folder" << 2121 << "/www/" << "" << false << "" << 0 << "/srv/www/";
    // Here ($custom_path) is filled from the site's address, /me/Sites, not from the FTP folder;
    // the next row shows the fallback to / when that address is empty.
    QTest::newRow("remote disk") << "apple_dot_mac" << 2121 << "/www/" << "/me/Sites" << false << "" << 0 << "/me/Sites";
    QTest::newRow("remote disk, no folder") << "apple_dot_mac" << 21 << "/www/" << "" << false << "" << 0 << "/";
    // An unknown host yields empty settings, with an empty root as opposed to /.
    QTest::newRow("host missing from the list") << "gone" << 21 << "/www/" << "" << false << "" << 0 << "";
}

void TestMakeVFSConnexionSettings::forSite()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, folder);
    QFETCH(QString, address);
    QFETCH(bool, account);
    QFETCH(QString, server);
    QFETCH(int, expectedPort);
    QFETCH(QString, root);

    SitePublicationSettings site;
    site.host_code = host;
    site.internet_adress = address;
    site.ftp_settings.host = QStringLiteral("ftp.me.example");
    site.ftp_settings.port = port;
    site.ftp_settings.login = QStringLiteral("me");
    site.ftp_settings.password.setValue(QStringLiteral("secret"));
    site.ftp_settings.path = folder;
    // An expected message that doesn't arrive fails the test, so it is announced for the one row
    // that produces it.
    if (host == QLatin1String("gone"))
        QTest::ignoreMessage(QtDebugMsg, "can't read customsettings");
    // The pattern matches a warning with at least one character. The message announced above is a
    // debug message and doesn't count.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    // No WebSpace is built here; the site's fields are used as they stand.
    const CustomConnexionSettings settings = makeVFSConnexionSettingsForSite(site, QStringLiteral("U"));
    QCOMPARE(settings.login, account ? QStringLiteral("me") : QString());
    QCOMPARE(settings.password, account ? QStringLiteral("secret") : QString());
    QCOMPARE(settings.host, server);
    QCOMPARE(int(settings.port), expectedPort);
    QCOMPARE(settings.rootPath, root);
    QVERIFY(settings.passive);
}

namespace {

// "code,host,port,login,certificate,mark" (mark 1 or 0).
SitePublicationSettings describedSettings(const QString &text)
{
    // Empty parts are kept by split(), so positions stay fixed: "listed,,21,me,AA:AA,1" has an
    // empty host and port 21. value() gives an empty string for a field left out at the end.
    const QStringList fields = text.split(QLatin1Char(','));
    SitePublicationSettings site;
    site.host_code = fields.value(0);
    site.ftp_settings.host = fields.value(1);
    site.ftp_settings.port = fields.value(2).toInt();
    site.ftp_settings.login = fields.value(3);
    site.ftp_settings.certificate = fields.value(4);
    site.ftp_settings.uses_tls = fields.value(5) == QLatin1String("1");
    return site;
}

} // namespace

void TestMakeVFSConnexionSettings::keepKnownTls_data()
{
    // "known" is what was held before and "taken" the settings being taken in; the other two
    // columns are the TLS fields expected in the result.
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("mark");

    const QString known = QStringLiteral("custom,ftp.me.example,21,me,AA:AA,1");
    QTest::newRow("same server, saved before TLS was seen") << known << "custom,ftp.me.example,21,me,,0" << "AA:AA" << true;
    // The known certificate replaces the one that comes with the taken settings.
    QTest::newRow("same server, with a certificate of its own") << known << "custom,ftp.me.example,21,me,BB:BB,1"
                                                                << "AA:AA" << true;
    // Only the server identifies the match: letter case, scheme and login are disregarded.
    QTest::newRow("same server, other case, scheme and login")
        << known << "custom,ftpes://FTP.Me.Example,21,other,,0" << "AA:AA" << true;
    QTest::newRow("same server, port 0 is 21") << known << "custom,ftp.me.example,0,me,,0" << "AA:AA" << true;
    // With the TLS mark known, the certificate is carried over even when it is empty, so BB:BB is
    // dropped.
    QTest::newRow("certificate forgotten, TLS kept")
        << "custom,ftp.me.example,21,me,,1" << "custom,ftp.me.example,21,me,BB:BB,1" << "" << true;
    // Neither side names a server of its own; the shared host code makes them the same one.
    QTest::newRow("a listed host's server") << "listed,,21,me,AA:AA,1" << "listed,,21,you,,0" << "AA:AA" << true;
    // A different port counts as a different server, so the taken values stay: no certificate, no
    // mark.
    QTest::newRow("another port") << known << "custom,ftp.me.example,2121,me,,0" << "" << false;
    QTest::newRow("another host") << known << "custom,ftp.you.example,21,me,BB:BB,0" << "BB:BB" << false;
    QTest::newRow("from a custom server to a listed host") << known << "listed,,21,me,,0" << "" << false;
    // The FTP host field still matches, but a local folder host doesn't use it, so nothing is
    // carried over.
    QTest::newRow("to a local folder host") << known << "folder,ftp.me.example,21,me,,0" << "" << false;
    // Without the known mark there is nothing to keep, and the taken BB:BB and mark remain.
    QTest::newRow("TLS never seen") << "custom,ftp.me.example,21,me,,0" << "custom,ftp.me.example,21,me,BB:BB,1"
                                    << "BB:BB" << true;
}

// What is known of a server's TLS stays with the server, whatever settings for it are taken in.
void TestMakeVFSConnexionSettings::keepKnownTls()
{
    QFETCH(QString, known);
    QFETCH(QString, taken);
    QFETCH(QString, certificate);
    QFETCH(bool, mark);

    const SitePublicationSettings before = describedSettings(taken);
    // The call below needs the leading :: because the test slot of the same name would hide the
    // free function. It changes its first argument in place, hence the copy.
    SitePublicationSettings result = before;
    ::keepKnownTls(result, describedSettings(known), QStringLiteral("U"));
    QCOMPARE(result.ftp_settings.certificate, certificate);
    QCOMPARE(result.ftp_settings.uses_tls, mark);
    // Nothing else of the taken settings changes.
    result.ftp_settings.certificate = before.ftp_settings.certificate;
    result.ftp_settings.uses_tls = before.ftp_settings.uses_tls;
    // With both TLS fields put back, any difference equals() still finds would be an unwanted
    // change.
    QVERIFY(result.equals(&before));
}

QV_TEST_MAIN(TestMakeVFSConnexionSettings)
#include "tst_MakeVFSConnexionSettings.moc"
