/*
 * Loads a host list and checks that the code apple_dot_mac gives protocol 2 both from the static
 * lookup and from a WebSpace built on the same settings.
 */
#include "publishing/SitePublicationSettings.h"
#include "publishing/WebSpace.h"

#include "support/HostListFixture.h"

#include <QtTest>

#include <memory>

// A host list in which the remote-disk host publishes over FTP: the scheme decides.
class TestRemoteDiskHostOverFtp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void schemeComesFirst();

private:
    // Held as a member so that the fixture outlives initTestCase and still exists when
    // schemeComesFirst resolves the host.
    std::unique_ptr<HostListFixture> hostList;
};

void TestRemoteDiskHostOverFtp::initTestCase()
{
    hostList = std::make_unique<HostListFixture>(QStringLiteral(QV_TEST_DATA "/host_config_remote_disk_by_ftp.xml"));
    QVERIFY(hostList->isValid());
}

void TestRemoteDiskHostOverFtp::schemeComesFirst()
{
    QCOMPARE(SitePublicationSettings::resolveHostProtocol(QStringLiteral("apple_dot_mac")), 2);
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("apple_dot_mac");
    settings.ftp_settings.login = QStringLiteral("bob");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("U"), settings));
    QCOMPARE(space.getType(), 2);
    // The login bob set above comes back as the path segment of the public address.
    QCOMPARE(space.getRootInternetAddress(), QStringLiteral("http://web.example/bob/"));
}

QV_TEST_GUILESS_MAIN(TestRemoteDiskHostOverFtp)
#include "tst_RemoteDiskHostOverFtp.moc"
