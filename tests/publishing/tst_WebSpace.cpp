#include "publishing/HostDefinition.h"
#include "publishing/SitePublicationSettings.h"
#include "publishing/WebSpace.h"

#include "app/ApplicationSettings.h"
#include "support/HostListFixture.h"

#include <QtTest>

#include <memory>

namespace {

SitePublicationSettings customSettings()
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    settings.ftp_settings.host = QStringLiteral("H");
    settings.ftp_settings.port = 2121;
    settings.ftp_settings.passive_mode = false;
    settings.ftp_settings.login = QStringLiteral("bob");
    settings.ftp_settings.password.setValue(QStringLiteral("secret"));
    settings.ftp_settings.path = QStringLiteral("/www/");
    settings.internet_adress = QStringLiteral("http://bob.example");
    settings.dynamic_page_id_modification = QStringLiteral("id7");
    return settings;
}

SitePublicationSettings hostSettings(const QString &code)
{
    SitePublicationSettings settings;
    settings.host_code = code;
    settings.ftp_settings.login = QStringLiteral("a@b");
    settings.ftp_settings.password.setValue(QStringLiteral("pw"));
    settings.internet_adress = QStringLiteral("me");
    settings.sql_settings.host = QStringLiteral("sh");
    settings.sql_settings.database = QStringLiteral("sd");
    settings.sql_settings.login = QStringLiteral("sl");
    settings.sql_settings.password.setValue(QStringLiteral("sp"));
    settings.dynamic_page_id_modification = QStringLiteral("id9");
    return settings;
}

} // namespace

class TestWebSpace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void sites_data();
    void sites();
    void customHost();
    void customSqlHost_data();
    void customSqlHost();
    void predefinedHost();
    void remoteDiskKeepsLoginPlaceholder();
    void dynamicPagesEnabled();
    void emptyHostCode();
    void missingHost();
    void buildingAgainForgetsTheFirstResult();
    void targetKeys();
    void localPaths();

private:
    std::unique_ptr<HostListFixture> hostList;
};

void TestWebSpace::initTestCase()
{
    hostList = std::make_unique<HostListFixture>(QStringLiteral(QV_TEST_DATA "/host_config.xml"));
    QVERIFY(hostList->isValid());
}

void TestWebSpace::defaults()
{
    const WebSpace space;
    QCOMPARE(space.getSiteCount(), 0);
    QCOMPARE(space.getType(), 0);
    QVERIFY(space.supportsMediaStreaming());
    QCOMPARE(space.getRootFileName(), QStringLiteral("index.html"));
    QCOMPARE(WebSiteEntry().getUrl(), QStringLiteral("/"));
    QCOMPARE(WebSpace::getUserFolder(QStringLiteral("U")),
             ApplicationSettings::instance()->getDataFolder() + QStringLiteral("U/"));
}

void TestWebSpace::sites_data()
{
    QTest::addColumn<bool>("multisite");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("pathTemplate");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("single site") << false << 3 << "s(x)" << QStringList{ "" };
    QTest::newRow("three sites") << true << 3 << "s(x)" << QStringList{ "s1/", "s2/", "s3/" };
    QTest::newRow("no site") << true << 0 << "s(x)" << QStringList();
    QTest::newRow("negative count") << true << -2 << "s(x)" << QStringList();
    QTest::newRow("no number in template") << true << 2 << "same" << QStringList{ "same/", "same/" };
    QTest::newRow("template ending with slash") << true << 1 << "s(x)/" << QStringList{ "s1//" };
    QTest::newRow("marker in capitals") << true << 1 << "s(X)" << QStringList{ "s(X)/" };
}

void TestWebSpace::sites()
{
    QFETCH(bool, multisite);
    QFETCH(int, count);
    QFETCH(QString, pathTemplate);
    QFETCH(QStringList, paths);
    SitePublicationSettings settings = customSettings();
    settings.enabled_multisite = multisite;
    settings.nb_sites = count;
    settings.extended_site_path = pathTemplate;
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), settings));
    QCOMPARE(space.getSiteCount(), paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        WebSiteEntry site;
        QVERIFY(space.getSite(i, site));
        QCOMPARE(site.getPath(), paths.at(i));
        QCOMPARE(site.getUrl(), QStringLiteral("http://bob.example/") + paths.at(i));
        QCOMPARE(site.getName(), QStringLiteral("Site %1").arg(i + 1));
        QCOMPARE(site.getFolder(), QStringLiteral("site_%1").arg(i + 1));
        QCOMPARE(site.getIndex(), i);
        QCOMPARE(site.getPublicationSettings().nb_sites, count);
    }
    WebSiteEntry untouched;
    QVERIFY(!space.getSite(paths.size(), untouched));
    QVERIFY(!space.getSite(-1, untouched));
    QVERIFY(untouched.getName().isEmpty());
}

void TestWebSpace::customHost()
{
    SitePublicationSettings settings = customSettings();
    settings.internet_adress = QStringLiteral("http://bob.example/");
    settings.sql_settings.enabled = false;
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), settings));
    QCOMPARE(space.getHostCode(), QStringLiteral("custom"));
    QCOMPARE(space.getType(), 2);
    QCOMPARE(space.getUserName(), QStringLiteral("U"));
    QCOMPARE(space.getLogin(), QStringLiteral("bob"));
    QCOMPARE(space.getAccountLogin(), QStringLiteral("bob"));
    QCOMPARE(space.getPassword(), QStringLiteral("secret"));
    QVERIFY(space.getCustomPath().isEmpty());
    QCOMPARE(space.getFtpServer(), QStringLiteral("ftp://H"));
    QCOMPARE(space.getRemoteFolder(), QStringLiteral("/www/"));
    QCOMPARE(space.getRootInternetAddress(), QStringLiteral("http://bob.example/"));
    QCOMPARE(space.getFtpConfig().getPort(), 2121);
    QVERIFY(!space.getFtpConfig().isPassive());
    QVERIFY(space.getDynamicPageConfig().enabled);
    QVERIFY(!space.getDynamicPageConfig().sql_enabled);
    QVERIFY(!space.getDynamicPageConfig().database_has_htaccess_protection);
    QVERIFY(space.getDynamicPageConfig().sql_can_create_database);
    QCOMPARE(space.getConstraints().properties().size(), 1);
    QCOMPARE(space.getConstraints().getString(QStringLiteral("dynamic_pages_support.id_modification")),
             QStringLiteral("id7"));
}

void TestWebSpace::customSqlHost_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("sqlHost");
    QTest::newRow("no port") << "" << "db";
    QTest::newRow("port") << "3306" << "db:3306";
}

void TestWebSpace::customSqlHost()
{
    QFETCH(QString, port);
    SitePublicationSettings settings = customSettings();
    settings.sql_settings.enabled = true;
    settings.sql_settings.htaccess_protection = true;
    settings.sql_settings.host = QStringLiteral("db");
    settings.sql_settings.port = port;
    settings.sql_settings.login = QStringLiteral("sl");
    settings.sql_settings.password.setValue(QStringLiteral("sp"));
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), settings));
    const DynamicPageConfig &config = space.getDynamicPageConfig();
    QTEST(config.sql_host, "sqlHost");
    QCOMPARE(config.sql_login, QStringLiteral("sl"));
    QCOMPARE(config.sql_password, QStringLiteral("sp"));
    QVERIFY(config.sql_enabled);
    QVERIFY(config.database_has_htaccess_protection);
}

void TestWebSpace::predefinedHost()
{
    SitePublicationSettings settings = hostSettings(QStringLiteral("dup"));
    settings.enabled_multisite = true;
    settings.nb_sites = 2;
    settings.extended_site_path = QStringLiteral("s(x)");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), settings));
    QCOMPARE(space.getHostCode(), QStringLiteral("dup"));
    QCOMPARE(space.getType(), 2);
    QCOMPARE(space.getCustomPath(), QStringLiteral("me"));
    QCOMPARE(space.getAccountLogin(), QStringLiteral("a@b"));
    QCOMPARE(space.getLogin(), QStringLiteral("a@b-x"));
    QCOMPARE(space.getPassword(), QStringLiteral("p-pw"));
    QCOMPARE(space.getFtpServer(), QStringLiteral("ftp://s/"));
    QCOMPARE(space.getRemoteFolder(), QStringLiteral("/me"));
    QCOMPARE(space.getRootInternetAddress(), QStringLiteral("http://me.h/"));
    QCOMPARE(space.getRootFileName(), QStringLiteral("home.htm"));
    QVERIFY(!space.supportsMediaStreaming());
    QCOMPARE(space.getFtpConfig().getPort(), 21);
    QVERIFY(space.getFtpConfig().isPassive());
    WebSiteEntry site;
    QVERIFY(space.getSite(1, site));
    QCOMPARE(site.getUrl(), QStringLiteral("http://me.h/s2/"));
    // Dynamic pages off: no database, whatever the host file says of it.
    const DynamicPageConfig &config = space.getDynamicPageConfig();
    QVERIFY(!config.sql_enabled);
    QVERIFY(!config.database_has_htaccess_protection);
    QCOMPARE(config.sql_host, QStringLiteral("db.me"));
    const auto &constraints = space.getConstraints().properties();
    QCOMPARE(constraints.size(), 2);
    QCOMPARE(constraints.at(0).getName(), QStringLiteral("host.capability"));
    QCOMPARE(constraints.at(1).getName(), QStringLiteral("dynamic_pages_support.id_modification"));
    QCOMPARE(constraints.at(1).getValue(), QStringLiteral("id9"));
    HostDefinition host;
    QVERIFY(space.getHostDefinition(&host));
    QCOMPARE(host.displayName(), QStringLiteral("First"));
}

void TestWebSpace::remoteDiskKeepsLoginPlaceholder()
{
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), hostSettings(QStringLiteral("apple_dot_mac"))));
    QCOMPARE(space.getType(), 1);
    QCOMPARE(space.getRootInternetAddress(), QStringLiteral("http://web.example/($login)/"));
}

void TestWebSpace::dynamicPagesEnabled()
{
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), hostSettings(QStringLiteral("dyn"))));
    QCOMPARE(space.getRootInternetAddress(), QStringLiteral("http://dyn.example/a@b/"));
    const DynamicPageConfig &config = space.getDynamicPageConfig();
    QVERIFY(config.sql_enabled);
    QVERIFY(config.database_has_htaccess_protection);
    QVERIFY(config.sql_can_create_database);
    QCOMPARE(config.sql_host, QStringLiteral("sh"));
    QCOMPARE(config.sql_database, QStringLiteral("sd_a"));
    QCOMPARE(config.sql_login, QStringLiteral("sl"));
    QCOMPARE(config.sql_password, QStringLiteral("sp"));
}

void TestWebSpace::emptyHostCode()
{
    SitePublicationSettings settings = customSettings();
    settings.host_code.clear();
    settings.enabled_multisite = true;
    settings.nb_sites = 1;
    settings.extended_site_path = QStringLiteral("s(x)");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), settings));
    QVERIFY(space.getHostCode().isEmpty());
    QVERIFY(space.getFtpServer().isEmpty());
    QVERIFY(space.getRootInternetAddress().isEmpty());
    WebSiteEntry site;
    QVERIFY(space.getSite(0, site));
    QCOMPARE(site.getUrl(), QStringLiteral("s1/"));
}

void TestWebSpace::missingHost()
{
    SitePublicationSettings settings = hostSettings(QStringLiteral("nowhere"));
    settings.type_publication = 1;
    settings.local_path = QStringLiteral("/o/");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("first"), customSettings()));
    QVERIFY(!space.build(QStringLiteral("U"), settings));
    QCOMPARE(space.getUserName(), QStringLiteral("U"));
    QCOMPARE(space.getPublicationType(), 1);
    QCOMPARE(space.getLocalFolder(), QStringLiteral("/o/"));
    QVERIFY(space.getHostCode().isEmpty());
    QVERIFY(space.getLogin().isEmpty());
    QCOMPARE(space.getSiteCount(), 0);
    QCOMPARE(space.getConstraints().properties().size(), 0);
    QVERIFY(!space.getHostDefinition());
}

void TestWebSpace::buildingAgainForgetsTheFirstResult()
{
    SitePublicationSettings first = hostSettings(QStringLiteral("dup"));
    first.enabled_multisite = true;
    first.nb_sites = 3;
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("A"), first));
    QVERIFY(space.build(QStringLiteral("B"), customSettings()));
    QCOMPARE(space.getUserName(), QStringLiteral("B"));
    QCOMPARE(space.getSiteCount(), 1);
    QVERIFY(space.getCustomPath().isEmpty());
    QVERIFY(space.supportsMediaStreaming());
    QCOMPARE(space.getRootFileName(), QStringLiteral("index.html"));
    QCOMPARE(space.getConstraints().properties().size(), 1);
}

void TestWebSpace::targetKeys()
{
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), customSettings()));
    QCOMPARE(space.getTargetKey(QStringLiteral("s1/")), QStringLiteral("ftp_H~s1"));
    QCOMPARE(space.getTargetKeyWithFolder(QStringLiteral("s1/")), QStringLiteral("ftp_H~_www_~s1"));
}

void TestWebSpace::localPaths()
{
    SitePublicationSettings settings = customSettings();
    settings.enabled_multisite = true;
    settings.nb_sites = 2;
    settings.extended_site_path = QStringLiteral("s(x)");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), settings));
    WebSiteEntry site;
    QVERIFY(space.getSite(1, site));
    QVERIFY(!space.publishesToLocalFolder());
    QVERIFY(space.getLocalSiteHomePath(2).isEmpty());
    QVERIFY(space.getLocalHomePagePath(site).isEmpty());
    QVERIFY(space.getLocalPublicationPath().isEmpty());

    settings.type_publication = 1;
    settings.local_path = QStringLiteral("/o/");
    QVERIFY(space.build(QStringLiteral("U"), settings));
    QVERIFY(space.publishesToLocalFolder());
    QCOMPARE(space.getLocalSiteHomePath(2), QStringLiteral("/o/tessaline2/index.html"));
    QCOMPARE(space.getLocalHomePagePath(site), QStringLiteral("/o/s2/index.html"));
    QCOMPARE(space.getLocalPublicationPath(), QStringLiteral("/o/"));

    // A host served by the local-folder back-end publishes where its address points.
    QVERIFY(space.build(QStringLiteral("U"), hostSettings(QStringLiteral("local"))));
    QCOMPARE(space.getType(), 0);
    QCOMPARE(space.getLocalPublicationPath(), QStringLiteral("/srv/www/($custom_path)/"));
}

QV_TEST_GUILESS_MAIN(TestWebSpace)
#include "tst_WebSpace.moc"
