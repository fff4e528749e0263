/*
 * Runs the host list from the source tree through the code that consumes it. One test builds a
 * WebSpace for each host from the same made-up account and compares its type with one worked out
 * from the host's address and code. The other gathers categories and optional features over the
 * whole list, and checks that the patterns compile and accept their own samples. Both need the
 * fixture made in initTestCase.
 */
#include "publishing/HostDefinition.h"
#include "publishing/SitePublicationSettings.h"
#include "publishing/WebSpace.h"

#include "support/HostListFixture.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The host list that ships with the program: every host must resolve to a usable target.
class TestShippedHosts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyHostBuilds();
    void categoriesAndRules();

private:
    std::unique_ptr<HostListFixture> hostList;
};

void TestShippedHosts::initTestCase()
{
    hostList = std::make_unique<HostListFixture>(
        QStringLiteral(QV_SOURCE_DIR "/data/datas/products/host_config.xml"));
    QVERIFY(hostList->isValid());
}

void TestShippedHosts::everyHostBuilds()
{
    const QList<HostDefinition> hosts = loadHostDefinitions().hosts();
    QVERIFY(hosts.size() >= 5);
    QSet<QString> codes;
    QSet<int> types;
    for (const HostDefinition &host : hosts) {
        // Settings refer to a host by its code alone, so a duplicate would make the choice
        // ambiguous.
        QVERIFY2(!codes.contains(host.code()), qPrintable(host.code()));
        codes.insert(host.code());
        SitePublicationSettings settings;
        settings.host_code = host.code();
        // A login with an at sign also exercises the placeholders that shorten or rewrite it.
        settings.ftp_settings.login = QStringLiteral("jo@mail.example");
        settings.ftp_settings.password.setValue(QStringLiteral("pw"));
        settings.internet_adress = QStringLiteral("mysite");
        settings.sql_settings.host = QStringLiteral("db");
        WebSpace space;
        QVERIFY2(space.build(QStringLiteral("U"), settings), qPrintable(host.code()));
        const bool ftpScheme = host.urlRootPublicationServer().startsWith(QLatin1String("ftp://"));
        // The scheme is asked first: an apple_dot_mac entry with an ftp address expects 2, and 1
        // only without it. Hosts with neither expect 0. The comparison is case-sensitive, so
        // shipped addresses need the scheme in lower case.
        const int expected = ftpScheme ? 2 : host.code() == QLatin1String("apple_dot_mac") ? 1 : 0;
        QCOMPARE(space.getType(), expected);
        types.insert(space.getType());
        if (expected == 2) {
            // A leftover opening mark means that a host entry uses a placeholder the resolver does
            // not know.
            for (const QString &resolved : { space.getLogin(), space.getPassword(), space.getFtpServer(),
                                             space.getRemoteFolder(), space.getRootInternetAddress(),
                                             space.getDynamicPageConfig().sql_host })
                QVERIFY2(!resolved.contains(QLatin1String("($")), qPrintable(host.code() + ": " + resolved));
        }
    }
    // Guards the loop itself: the list has to contain at least one host of each type, or a branch
    // above went untested.
    QCOMPARE(types, (QSet<int>{ 0, 1, 2 }));
}

void TestShippedHosts::categoriesAndRules()
{
    const QList<HostDefinition> hosts = loadHostDefinitions().hosts();
    QSet<QString> categories;
    bool disabled = false, help = false, suffixes = false, identifier = false, noArroba = false, sqlFields = false;
    for (const HostDefinition &host : hosts) {
        // A host may belong to several categories, separated by commas without spaces, since the
        // parts are not trimmed.
        for (const QString &category : host.codeCategory().split(QLatin1Char(',')))
            categories.insert(category);
        // Each flag turns true once one host has the feature, so the final check fails if the list
        // no longer has an example of it.
        disabled |= !host.isEnabled();
        help |= host.hasOnlineHelp();
        suffixes |= !host.forbiddenLoginSuffixes().isEmpty();
        noArroba |= host.isArrobaForbiddenInFtpLogin();
        sqlFields |= host.hasCustomField(QStringLiteral("sql_host"));
        QVERIFY(QRegularExpression(host.customPathValidation()).isValid());
        if (!host.identifierValidation().isEmpty()) {
            identifier = true;
            // Anchoring makes the rule cover the whole identifier, so a sample that matches only
            // in part fails.
            const QRegularExpression rule(QRegularExpression::anchoredPattern(host.identifierValidation()));
            QVERIFY(rule.isValid());
            QVERIFY2(rule.match(host.sampleIdentifier()).hasMatch(), qPrintable(host.code()));
        }
    }
    QVERIFY(categories.contains(QStringLiteral("all")));
    QVERIFY(categories.contains(QStringLiteral("fr")));
    QVERIFY(categories.contains(QStringLiteral("ca")));
    QVERIFY(disabled && help && suffixes && identifier && noArroba && sqlFields);
}

QV_TEST_GUILESS_MAIN(TestShippedHosts)
#include "tst_ShippedHosts.moc"
