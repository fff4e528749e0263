/*
 * Checks lookups by code and by server in the host list that loadHostDefinitions() shares across
 * the process, and the values read from the records found. One fixture, built before the first
 * test, supplies the list to all of them. Qt Test runs the slots in the order they are declared,
 * and that order matters: the thread test needs the list not yet loaded, and the last test deletes
 * the file.
 */
#include "publishing/HostDefinition.h"

#include "support/HostListFixture.h"

#include <QtTest>

#include <memory>
#include <thread>

class TestHostDefinition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoThreadsSeeTheWholeList();
    void lookupByCode_data();
    void lookupByCode();
    void unknownCodeLeavesTheRecord();
    void enabledFlag_data();
    void enabledFlag();
    void emptyPatternsReadAsDefaults();
    void readMembers();
    void customPathPlaceholder();
    void lookupByServer_data();
    void lookupByServer();
    void customFields();
    void deletedFileChangesNothing();

private:
    std::unique_ptr<HostListFixture> fixture;
};

void TestHostDefinition::initTestCase()
{
    fixture = std::make_unique<HostListFixture>(QStringLiteral(QV_TEST_DATA "/host_config.xml"));
    // When this check fails, Qt Test skips the test functions, so none of them runs without its
    // list.
    QVERIFY(fixture->isValid());
}

void TestHostDefinition::twoThreadsSeeTheWholeList()
{
    // The first load of the run: both threads must find the complete list.
    int counts[2] = { -1, -1 };
    const HostConfig *configs[2] = { nullptr, nullptr };
    // Each thread writes only its own slot of the two arrays, and they are read after both joins,
    // so the test needs no lock of its own.
    std::thread first([&] { configs[0] = &loadHostDefinitions(); counts[0] = configs[0]->hosts().size(); });
    std::thread second([&] { configs[1] = &loadHostDefinitions(); counts[1] = configs[1]->hosts().size(); });
    first.join();
    second.join();
    // Checked only after the joins: a failing QCOMPARE returns from the function, and destroying a
    // thread not yet joined would end the program.
    QCOMPARE(counts[0], 13);
    QCOMPARE(counts[1], 13);
    // Equal addresses show that both calls returned the same object, not two equal lists.
    QCOMPARE(configs[0], configs[1]);
}

void TestHostDefinition::lookupByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("duplicate code gives the first") << "dup" << "First";
    QTest::newRow("codes differ in case") << "Dup" << "Upper";
    // A lookup by code finds a disabled host too; callers have to ask isEnabled() themselves.
    QTest::newRow("disabled host") << "off" << "Disabled";
}

void TestHostDefinition::lookupByCode()
{
    QFETCH(QString, code);
    QFETCH(QString, displayName);
    HostDefinition host;
    QVERIFY(findHostDefinition(code, host));
    QCOMPARE(host.code(), code);
    QCOMPARE(host.displayName(), displayName);
}

void TestHostDefinition::unknownCodeLeavesTheRecord()
{
    HostDefinition host;
    // Filled first so that the failed lookups have something to spoil: on a new record, a cleared
    // name would go unnoticed.
    QVERIFY(findHostDefinition(QStringLiteral("dup"), host));
    QVERIFY(!findHostDefinition(QStringLiteral("DUP"), host));
    QVERIFY(!findHostDefinition(QStringLiteral("custom"), host));
    QCOMPARE(host.displayName(), QStringLiteral("First"));
}

void TestHostDefinition::enabledFlag_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("TRUE") << "upper_true" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("1") << "one" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("missing") << "empty" << false;
}

void TestHostDefinition::enabledFlag()
{
    QFETCH(QString, code);
    QFETCH(bool, enabled);
    HostDefinition host;
    QVERIFY(findHostDefinition(code, host));
    QCOMPARE(host.isEnabled(), enabled);
}

void TestHostDefinition::emptyPatternsReadAsDefaults()
{
    HostDefinition host;
    QVERIFY(findHostDefinition(QStringLiteral("empty"), host));
    QCOMPARE(host.ftpLoginComposition(), QStringLiteral("($login)"));
    QCOMPARE(host.ftpPasswordComposition(), QStringLiteral("($password)"));
    QCOMPARE(host.webSiteRootFilename(), QStringLiteral("index.html"));
    QCOMPARE(host.customPathValidation(), QStringLiteral("[A-Z|a-z|0-9|\\-|.]+"));
    // These two flags are true by default, whereas isEnabled() is false for this same host.
    QVERIFY(host.hostSupportsMediaStreaming());
    QVERIFY(host.isEnterPasswordEnabled());
    QCOMPARE(host.ftpPort(), 21);
    QCOMPARE(host.customFieldCount(), 0);
}

void TestHostDefinition::readMembers()
{
    HostDefinition host;
    QVERIFY(findHostDefinition(QStringLiteral("dup"), host));
    QCOMPARE(host.ftpLoginComposition(), QStringLiteral("($login)-x"));
    QCOMPARE(host.webSiteRootFilename(), QStringLiteral("home.htm"));
    QVERIFY(host.ftpPassiveMode());
    QVERIFY(!host.hostSupportsMediaStreaming());
    // The placeholder comes back as written: reading the list does not replace it.
    QCOMPARE(host.dynamicPageConfig().sql_host, QStringLiteral("db.($custom_path)"));
    QCOMPARE(host.constraints().getString(QStringLiteral("host.capability")), QStringLiteral("granted"));
}

void TestHostDefinition::customPathPlaceholder()
{
    HostDefinition host;
    QVERIFY(findHostDefinition(QStringLiteral("dup"), host));
    QVERIFY(host.containsCustomPathPlaceholder());
    // The same record is filled again, so the true answer for "dup" must not linger.
    QVERIFY(findHostDefinition(QStringLiteral("off"), host));
    QVERIFY(!host.containsCustomPathPlaceholder());
}

void TestHostDefinition::lookupByServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("code");
    QTest::newRow("name with slash") << "s/" << "dup";
    QTest::newRow("name without slash") << "s" << "";
    QTest::newRow("scheme in capitals stays") << "caps/" << "";
    QTest::newRow("scheme in capitals, whole text") << "FTP://caps/" << "caps";
}

void TestHostDefinition::lookupByServer()
{
    QFETCH(QString, server);
    QFETCH(QString, code);
    HostDefinition host;
    // An empty expected code stands for no match: for "s" the lookup must return false, and the
    // new record must still have an empty code.
    QCOMPARE(findHostDefinitionByServer(server, host), !code.isEmpty());
    QCOMPARE(host.code(), code);
}

void TestHostDefinition::customFields()
{
    HostDefinition host;
    QVERIFY(findHostDefinition(QStringLiteral("dup"), host));
    QCOMPARE(host.customFieldCount(), 3);
    QVERIFY(host.hasCustomField(QStringLiteral("sql_database")));
    QVERIFY(!host.hasCustomField(QStringLiteral("SQL_DATABASE")));
    bool found = false;
    const HostCustomField password = host.customField(QStringLiteral("sql_password"), &found);
    QVERIFY(found);
    QCOMPARE(password.name(), QStringLiteral("Password"));
    QVERIFY(password.isPassword());
    // The flag is still true from the call before, so the next check passes only if a failed
    // lookup sets it to false.
    const HostCustomField missing = host.customField(QStringLiteral("sql_host"), &found);
    QVERIFY(!found);
    QVERIFY(missing.key().isEmpty());
    QVERIFY(!missing.isPassword());
}

void TestHostDefinition::deletedFileChangesNothing()
{
    // The file is not put back, so a test that needs it on disk must come before this one.
    QVERIFY(QFile::remove(fixture->hostListPath()));
    HostDefinition host;
    // No earlier test asks for "dyn", so finding it shows that the whole list stays in memory, not
    // just the records already looked up.
    QVERIFY(findHostDefinition(QStringLiteral("dyn"), host));
    QCOMPARE(loadHostDefinitions().hosts().size(), 13);
}

QV_TEST_GUILESS_MAIN(TestHostDefinition)
#include "tst_HostDefinition.moc"
