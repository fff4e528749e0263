/*
 * Checks that a DynamicPageConfig has the right defaults, reads its flags and texts from XML, and
 * writes them back in a fixed form. The record is read and written through Host, a small owner
 * that maps it as a child element, so the tests go through fromString() and toString() of the
 * owner. The first three tests run from tables, where a _data slot fills the rows that the slot of
 * the same name fetches. The last one compares the written text as a whole, then reads it into a
 * second record.
 */
#include "publishing/DynamicPageConfig.h"
#include "records/XmlMappingStream.h"

#include <QtTest>

namespace {

// An owner that keeps the record the way host definitions do.
class Host : public XmlMapping
{
public:
    DynamicPageConfig dynamic_page_config;

    QString tagName() const override { return QStringLiteral("host"); }
    // The name given here is the element that the test documents nest inside <host>, so changing
    // it means changing them too.
    void map(XmlMappingStream &stream) override
    {
        mapObject(stream, QStringLiteral("dynamic_page_config"), dynamic_page_config);
    }
};

// The texts must be null, not merely empty: null tells a setting that was absent from one that was
// present without a value. A failing QVERIFY returns from this helper only, so the calling test
// goes on with its next line.
void verifyDefaults(const DynamicPageConfig &config)
{
    QVERIFY(!config.isEnabled());
    QVERIFY(!config.isSqlEnabled());
    QVERIFY(config.getSqlHost().isNull());
    QVERIFY(config.getSqlDatabase().isNull());
    QVERIFY(config.getSqlLogin().isNull());
    QVERIFY(config.getSqlPassword().isNull());
    QVERIFY(!config.canCreateDatabase());
    QVERIFY(config.database_has_htaccess_protection);
}

} // namespace

class TestDynamicPageConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void flags_data();
    void flags();
    void htaccessProtection_data();
    void htaccessProtection();
    void readAndWrite();
};

void TestDynamicPageConfig::defaults_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("fresh") << QString();
    QTest::newRow("no element") << QStringLiteral("<host/>");
    QTest::newRow("empty element") << QStringLiteral("<host><dynamic_page_config/></host>");
}

void TestDynamicPageConfig::defaults()
{
    QFETCH(QString, xml);
    Host host;
    // The "fresh" row has no document, so it checks the record as constructed, before any reading.
    if (!xml.isEmpty())
        QVERIFY(host.fromString(xml));
    verifyDefaults(host.dynamic_page_config);
    // The protection field itself starts as true, yet the method answers false because there is no
    // SQL database to protect.
    QVERIFY(!host.dynamic_page_config.hasDatabaseHtaccessProtection());
}

void TestDynamicPageConfig::flags_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<bool>("expected");
    // The leading space belongs to the value, as the attribute is joined straight to the element
    // name: <enabled val="1"/>. The "no value" row gives <enabled/>.
    QTest::newRow("1") << " val=\"1\"" << true;
    QTest::newRow("true") << " val=\"true\"" << true;
    // Matching is case-sensitive, and an unknown word counts as false instead of being an error.
    QTest::newRow("TRUE") << " val=\"TRUE\"" << false;
    QTest::newRow("yes") << " val=\"yes\"" << false;
    QTest::newRow("empty") << " val=\"\"" << false;
    QTest::newRow("no value") << "" << false;
}

void TestDynamicPageConfig::flags()
{
    QFETCH(QString, attribute);
    QFETCH(bool, expected);
    // The last of these flags defaults to true. For it the false rows prove that an element with
    // an unusable or missing value sets the flag to false, while an absent element leaves the
    // default.
    const QStringList names{"enabled", "sql_enabled", "sql_can_create_database", "database_has_htaccess_protection"};
    QString body;
    for (const QString &name : names)
        body += QLatin1Char('<') + name + attribute + QLatin1String("/>");
    Host host;
    QVERIFY(host.fromString(QStringLiteral("<host><dynamic_page_config>") + body
                            + QStringLiteral("</dynamic_page_config></host>")));
    const DynamicPageConfig &config = host.dynamic_page_config;
    QCOMPARE(config.isEnabled(), expected);
    QCOMPARE(config.isSqlEnabled(), expected);
    QCOMPARE(config.canCreateDatabase(), expected);
    QCOMPARE(config.database_has_htaccess_protection, expected);
}

void TestDynamicPageConfig::htaccessProtection_data()
{
    QTest::addColumn<bool>("sqlEnabled");
    QTest::addColumn<bool>("protection");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no database") << false << true << false;
    QTest::newRow("protected database") << true << true << true;
    QTest::newRow("unprotected database") << true << false << false;
}

void TestDynamicPageConfig::htaccessProtection()
{
    QFETCH(bool, sqlEnabled);
    QFETCH(bool, protection);
    DynamicPageConfig config;
    config.sql_enabled = sqlEnabled;
    config.database_has_htaccess_protection = protection;
    // QTEST fetches the "expected" column itself, which is why it has no QFETCH above.
    QTEST(config.hasDatabaseHtaccessProtection(), "expected");
}

void TestDynamicPageConfig::readAndWrite()
{
    Host host;
    DynamicPageConfig &config = host.dynamic_page_config;
    config.enabled = true;
    config.sql_enabled = true;
    config.sql_host = QStringLiteral("db.($login).example");
    config.sql_database = QStringLiteral("base");
    config.sql_login = QStringLiteral("($login)");
    config.sql_password = QStringLiteral("p&ss\"w<rd");
    // Set against its default of true, so that a reader that skipped the element would be noticed.
    config.database_has_htaccess_protection = false;

    // The elements follow the record's own order, not that of the assignments above: login and
    // password come before host. A flag left at its default is written too, as
    // sql_can_create_database shows.
    const QString expected = QStringLiteral(
        "<host>\n"
        "  <dynamic_page_config>\n"
        "    <enabled val=\"true\"/>\n"
        "    <sql_enabled val=\"true\"/>\n"
        "    <sql_login val=\"($login)\"/>\n"
        "    <sql_password val=\"p&amp;ss&quot;w&lt;rd\"/>\n"
        "    <sql_host val=\"db.($login).example\"/>\n"
        "    <sql_database val=\"base\"/>\n"
        "    <sql_can_create_database val=\"false\"/>\n"
        "    <database_has_htaccess_protection val=\"false\"/>\n"
        "  </dynamic_page_config>\n"
        "</host>\n");
    QCOMPARE(host.toString(QStringLiteral("host")), expected);

    // The password is plain text in the file; a text element without a value reads empty.
    Host reread;
    // The "encrypted" attribute has no effect on the value, which only has its XML entity decoded:
    // 4f2a&amp;b gives 4f2a&b. sql_database is left out on purpose, to show that it stays null
    // while the valueless sql_login does not.
    QVERIFY(reread.fromString(QStringLiteral("<host><dynamic_page_config>"
                                             "<sql_password val=\"4f2a&amp;b\" encrypted=\"true\"/>"
                                             "<sql_login/><sql_host val=\"\"/>"
                                             "</dynamic_page_config></host>")));
    const DynamicPageConfig &read = reread.dynamic_page_config;
    QCOMPARE(read.getSqlPassword(), QStringLiteral("4f2a&b"));
    QVERIFY(!read.getSqlLogin().isNull());
    QVERIFY(read.getSqlLogin().isEmpty());
    QVERIFY(read.getSqlHost().isEmpty());
    QVERIFY(read.getSqlDatabase().isNull());
    QVERIFY(read.database_has_htaccess_protection);

    // This reads into the object already filled above, so the old values must be replaced: the
    // protection goes from true to false and the password from 4f2a&b to the one in the expected
    // text. The reference "read" sees the new values.
    QVERIFY(reread.fromString(expected));
    QVERIFY(reread.equals(&host));
    QCOMPARE(read.getSqlPassword(), config.sql_password);
}

QV_TEST_GUILESS_MAIN(TestDynamicPageConfig)
#include "tst_DynamicPageConfig.moc"
