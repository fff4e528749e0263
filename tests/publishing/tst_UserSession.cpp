/*
 * Builds web spaces from fixed settings, hands them to a session and checks which site the session
 * then holds as current and which addresses it gives for a project. Every test makes its own
 * session, so the one thing they share is the host list, loaded in initTestCase before the others
 * run. The order inside a test matters: setWebSpace comes first and leaves no site selected, then
 * selectSite picks one, then names, paths and page addresses are read.
 */
#include "publishing/SitePublicationSettings.h"
#include "publishing/UserSession.h"

#include "model/WebProject.h"
#include "support/HostListFixture.h"

#include <QtTest>

#include <memory>

namespace {

// With multisite on, the space has three sites, numbered from 0: selectSite(2) is the last that
// succeeds. The pattern s(x) gives the folder of a site, counted from 1, so index 2 is published
// under s3.
WebSpace builtSpace(const QString &hostCode, bool multisite,
                    const QString &internetAddress = QStringLiteral("http://r.example/"))
{
    SitePublicationSettings settings;
    settings.host_code = hostCode;
    settings.ftp_settings.host = QStringLiteral("H");
    settings.ftp_settings.login = QStringLiteral("bob");
    settings.internet_adress = internetAddress;
    settings.enabled_multisite = multisite;
    settings.nb_sites = 3;
    settings.extended_site_path = QStringLiteral("s(x)");
    WebSpace space;
    space.build(QStringLiteral("U"), settings);
    return space;
}

} // namespace

class TestUserSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshSession();
    void selectSite();
    void clearKeepsTheSite();
    void addresses();
    void remoteDiskLoginFillsAddresses();

private:
    // Held by the class rather than by initTestCase, so that the host list outlives that slot and
    // is still there while the tests build their spaces.
    std::unique_ptr<HostListFixture> hostList;
};

void TestUserSession::initTestCase()
{
    hostList = std::make_unique<HostListFixture>(QStringLiteral(QV_TEST_DATA "/host_config.xml"));
    QVERIFY(hostList->isValid());
}

void TestUserSession::freshSession()
{
    const UserSession session;
    QCOMPARE(session.getCurrentSiteIndex(), -1);
    QVERIFY(session.getUserName().isEmpty());
    QCOMPARE(session.getWebSpace().getSiteCount(), 0);
    QVERIFY(session.getCurrentSite().getName().isEmpty());
}

void TestUserSession::selectSite()
{
    UserSession session;
    QVERIFY(session.setWebSpace(QStringLiteral("U"), builtSpace(QStringLiteral("custom"), true)));
    QCOMPARE(session.getCurrentSiteIndex(), -1);
    QVERIFY(session.selectSite(1));
    QCOMPARE(session.getCurrentSiteIndex(), 1);
    QCOMPARE(session.getCurrentSite().getName(), QStringLiteral("Site 2"));
    QCOMPARE(session.getProjectFilePath(),
             WebSpace::getUserFolder(QStringLiteral("U")) + QStringLiteral("web_sites/site_2/web_project.xml"));

    // 3 is one past the last index of a three-site space. A refused selection is not ignored: the
    // index falls back to -1, while the current site keeps the name of the last one that was
    // selected.
    QVERIFY(!session.selectSite(3));
    QCOMPARE(session.getCurrentSiteIndex(), -1);
    QCOMPARE(session.getCurrentSite().getName(), QStringLiteral("Site 2"));
    QVERIFY(!session.selectSite(-1));
    QCOMPARE(session.getCurrentSiteIndex(), -1);

    // Opening a web space again selects nothing, but the last entry stays readable.
    QVERIFY(session.selectSite(2));
    QVERIFY(session.setWebSpace(QStringLiteral("V"), builtSpace(QStringLiteral("custom"), false)));
    QCOMPARE(session.getCurrentSiteIndex(), -1);
    QCOMPARE(session.getCurrentSite().getName(), QStringLiteral("Site 3"));
}

void TestUserSession::clearKeepsTheSite()
{
    UserSession session;
    session.setWebSpace(QStringLiteral("U"), builtSpace(QStringLiteral("custom"), true));
    QVERIFY(session.selectSite(0));
    // Clearing empties the user name and the web space and resets the index, yet the site entry
    // stays readable, as after a refused selection.
    session.clear();
    QCOMPARE(session.getCurrentSiteIndex(), -1);
    QVERIFY(session.getUserName().isEmpty());
    QCOMPARE(session.getWebSpace().getSiteCount(), 0);
    QCOMPARE(session.getCurrentSite().getName(), QStringLiteral("Site 1"));
}

void TestUserSession::addresses()
{
    WebProject project;
    project.projectContext().setRootPath(QStringLiteral("/p/"));
    UserSession session;

    session.setWebSpace(QStringLiteral("U"), builtSpace(QStringLiteral("custom"), false));
    QVERIFY(session.selectSite(0));
    QCOMPARE(session.getHomePageUrl(project, false), QStringLiteral("http://r.example/index.html"));
    QCOMPARE(session.getHomePageUrl(project, true), QStringLiteral("/p/$preview/index.html"));
    QCOMPARE(session.getRootInternetAddress(), QStringLiteral("http://r.example/"));

    session.setWebSpace(QStringLiteral("U"), builtSpace(QStringLiteral("dup"), true, QStringLiteral("me")));
    QVERIFY(session.selectSite(2));
    QCOMPARE(session.getPageUrl(project, false, QStringLiteral("a.html")),
             QStringLiteral("http://me.h/s3/a.html"));
    QCOMPARE(session.getHomePageUrl(project, false), QStringLiteral("http://me.h/s3/home.htm"));
    QCOMPARE(session.getHomePageUrl(project, true), QStringLiteral("/p/$preview/home.htm"));
}

void TestUserSession::remoteDiskLoginFillsAddresses()
{
    // No back-end serves the remote disk, so its login stays empty.
    UserSession session;
    session.setWebSpace(QStringLiteral("U"), builtSpace(QStringLiteral("apple_dot_mac"), false));
    QCOMPARE(session.getWebSpace().getRootInternetAddress(), QStringLiteral("http://web.example/($login)/"));
    // The web space keeps the ($login) mark as it is; the session puts its login in place of it.
    // An empty login leaves nothing between the two slashes, hence the double slash here and in
    // the home page address.
    QCOMPARE(session.getRootInternetAddress(), QStringLiteral("http://web.example//"));
    QVERIFY(session.selectSite(0));
    WebProject project;
    QCOMPARE(session.getHomePageUrl(project, false), QStringLiteral("http://web.example//index.html"));
}

QV_TEST_MAIN(TestUserSession)
#include "tst_UserSession.moc"
