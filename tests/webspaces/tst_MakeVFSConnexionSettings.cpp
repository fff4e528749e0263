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

private:
    QTemporaryDir dir;
    std::unique_ptr<HostListFixture> hosts;
};

void TestMakeVFSConnexionSettings::initTestCase()
{
    const QString list = dir.filePath(QStringLiteral("host_config.xml"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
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
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<QString>("root");

    QTest::newRow("custom ftp") << "custom" << 21 << "/www/" << "me" << "ftp://ftp.me.example" << 21 << "/www/";
    QTest::newRow("custom ftp, own port") << "custom" << 2121 << "www" << "me" << "ftp://ftp.me.example" << 2121 << "www";
    QTest::newRow("custom ftp, no folder") << "custom" << 21 << "" << "me" << "ftp://ftp.me.example" << 21 << "/";
    QTest::newRow("custom ftp, port out of range") << "custom" << 70000 << "/a" << "me" << "ftp://ftp.me.example" << 21 << "/a";
    QTest::newRow("custom ftp, port 0") << "custom" << 0 << "/a" << "me" << "ftp://ftp.me.example" << 21 << "/a";
    QTest::newRow("listed ftp") << "listed" << 2121 << "" << "me" << "ftp://ftp.listed.example/" << 21 << "/htdocs";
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
    site.ftp_settings.host = QStringLiteral("ftp.me.example");
    site.ftp_settings.port = port;
    site.ftp_settings.login = QStringLiteral("me");
    site.ftp_settings.password.setValue(QStringLiteral("secret"));
    site.ftp_settings.path = folder;
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), site));

    const CustomConnexionSettings settings = makeVFSConnexionSettings(space);
    QCOMPARE(settings.login, login);
    QCOMPARE(settings.password, login.isEmpty() ? QString() : QStringLiteral("secret"));
    QCOMPARE(settings.host, server);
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
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("account");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<QString>("root");

    QTest::newRow("custom ftp") << "custom" << 2121 << "/www/" << "" << true << "ftp://ftp.me.example" << 2121 << "/www/";
    QTest::newRow("custom ftp, folder as typed") << "custom" << 21 << " w//x " << "" << true << "ftp://ftp.me.example" << 21
                                                 << " w//x ";
    QTest::newRow("custom ftp, no folder") << "custom" << 21 << "" << "" << true << "ftp://ftp.me.example" << 21 << "/";
    QTest::newRow("custom ftp, port 0") << "custom" << 0 << "www" << "" << true << "ftp://ftp.me.example" << 21 << "www";
    QTest::newRow("local folder host") << "folder" << 2121 << "/www/" << "" << false << "" << 0 << "/srv/www/";
    QTest::newRow("remote disk") << "apple_dot_mac" << 2121 << "/www/" << "/me/Sites" << false << "" << 0 << "/me/Sites";
    QTest::newRow("remote disk, no folder") << "apple_dot_mac" << 21 << "/www/" << "" << false << "" << 0 << "/";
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
    if (host == QLatin1String("gone"))
        QTest::ignoreMessage(QtDebugMsg, "can't read customsettings");
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    const CustomConnexionSettings settings = makeVFSConnexionSettingsForSite(site, QStringLiteral("U"));
    QCOMPARE(settings.login, account ? QStringLiteral("me") : QString());
    QCOMPARE(settings.password, account ? QStringLiteral("secret") : QString());
    QCOMPARE(settings.host, server);
    QCOMPARE(int(settings.port), expectedPort);
    QCOMPARE(settings.rootPath, root);
    QVERIFY(settings.passive);
}

QV_TEST_MAIN(TestMakeVFSConnexionSettings)
#include "tst_MakeVFSConnexionSettings.moc"
