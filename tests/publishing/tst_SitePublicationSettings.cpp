/*
 * Checks how publication settings are stored, read back and turned into publishing values. The
 * storage tests write to a temporary directory or parse small XML strings, then compare records,
 * password values and the written text. They also cover older input: clear-text passwords, and a
 * key and value map whose entries end up in the SQL settings. The remaining tests resolve
 * placeholders and protocols by host code, which depends on the host list that initTestCase loads
 * first. Many tests start from changedSettings, so a value that was not read shows up as a
 * leftover.
 */
#include "publishing/SitePublicationSettings.h"
#include "records/XmlMappingStream.h"

#include "support/HostListFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Root element name for saving and loading; the XML strings built by hand below must use it too.
const QString kRoot = QStringLiteral("custom_connexion_settings");

// Gives an empty array when the file cannot be opened. compareFiles relies on this: it rejects an
// empty reference, so a missing data file fails instead of matching an equally empty result.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Every field away from its default, so that reading must overwrite each one.
SitePublicationSettings changedSettings()
{
    SitePublicationSettings s;
    s.dynamic_page_id_modification = QStringLiteral("id42");
    s.host_code = QStringLiteral("h1");
    s.extended_site_path = QStringLiteral("site_(x)");
    s.nb_sites = 3;
    s.enabled_multisite = true;
    s.type_publication = 1;
    // The ampersand and angle brackets have to be escaped in XML, so the round trip also tests
    // escaping and unescaping.
    s.local_path = QStringLiteral("/tmp/out & <more>");
    s.ftp_settings.host = QStringLiteral("ftp.example.test");
    s.ftp_settings.port = 2121;
    s.ftp_settings.passive_mode = false;
    s.ftp_settings.login = QStringLiteral("bob");
    s.ftp_settings.password.setValue(QStringLiteral("ftp \"pass\""));
    s.ftp_settings.path = QStringLiteral("/www/");
    s.internet_adress = QStringLiteral("http://www.example.test/");
    s.sql_settings.enabled = true;
    s.sql_settings.host = QStringLiteral("sql.example.test");
    s.sql_settings.port = QStringLiteral("3307");
    s.sql_settings.database = QStringLiteral("shop");
    s.sql_settings.login = QStringLiteral("bobsql");
    s.sql_settings.password.setValue(QStringLiteral("sql pass"));
    s.sql_settings.htaccess_protection = false;
    s.use_custom_mail_function = true;
    s.mail_encoding = QStringLiteral("utf8");
    s.custom_mail_function = QStringLiteral("mail($to, $subject, $body);");
    return s;
}

// Compares line by line to report the first difference with its number. The Qt Test macros return
// from this helper only, so the calling test carries on although it is already marked as failed.
void compareFiles(const QByteArray &written, const QByteArray &expected)
{
    QVERIFY(!expected.isEmpty());
    const QList<QByteArray> a = written.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    // Runs to the longer of the two, since value(i) gives an empty array past the end. A surplus
    // line with text is thus reported, while a lone trailing newline on one side is not: splitting
    // "a\n" gives "a" and an empty part, which equals the absent one.
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            QFAIL(qPrintable(QStringLiteral("line %1 differs:\n written: %2\nexpected: %3")
                                 .arg(i + 1)
                                 .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)))));
    }
}

} // namespace

class TestSitePublicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshRecordFile();
    void roundTrip();
    void clearTextPasswordsAreSavedEncrypted();
    void legacyFields_data();
    void legacyFields();
    void missingFtpPassword_data();
    void missingFtpPassword();
    void copiesAreIndependent();
    void hostCode_data();
    void hostCode();
    void customMailFunction();
    void renewedIdentifiers();
    void placeholders_data();
    void placeholders();
    void protocol_data();
    void protocol();

private:
    // Must live as long as the test object, because the placeholder and protocol tests look up
    // hosts long after initTestCase has returned.
    std::unique_ptr<HostListFixture> hostList;

private:
    // Shared by the tests that save, each under its own file name, and deleted together with the
    // test object.
    QTemporaryDir m_dir;
};

void TestSitePublicationSettings::freshRecordFile()
{
    SitePublicationSettings fresh;
    QVERIFY(fresh.host_code.isEmpty());
    const QString path = m_dir.filePath(QStringLiteral("fresh.xml"));
    QVERIFY(fresh.saveToFile(path, kRoot));
    compareFiles(readAll(path), readAll(QStringLiteral(QV_TEST_DATA "/fresh_settings.xml")));

    // Reading into a record full of other values proves that the stored defaults replace them; a
    // fresh record would pass even if nothing were read.
    SitePublicationSettings reread = changedSettings();
    QVERIFY(reread.loadFromFile(QStringLiteral(QV_TEST_DATA "/fresh_settings.xml"), kRoot));
    QVERIFY(reread.equals(&fresh));
    // The passwords are checked directly, so the result does not hinge on what equals compares.
    QVERIFY(reread.ftp_settings.password.value().isEmpty());
    QVERIFY(reread.sql_settings.password.value().isEmpty());
}

void TestSitePublicationSettings::roundTrip()
{
    SitePublicationSettings settings = changedSettings();
    const QString path = m_dir.filePath(QStringLiteral("changed.xml"));
    QVERIFY(settings.saveToFile(path, kRoot));
    const QByteArray written = readAll(path);
    // Looks for the escaped form, because raw quotes could not stand in a quoted attribute and
    // searching for them would prove nothing.
    QVERIFY(!written.contains("ftp &quot;pass&quot;"));
    QVERIFY(!written.contains("sql pass"));

    SitePublicationSettings reread;
    QVERIFY(reread.loadFromFile(path, kRoot));
    QVERIFY(reread.equals(&settings));
    QCOMPARE(reread.ftp_settings.password.value(), QStringLiteral("ftp \"pass\""));
    QCOMPARE(reread.sql_settings.password.value(), QStringLiteral("sql pass"));
    QCOMPARE(reread.local_path, settings.local_path);
    // Comes back non-empty only because use_custom_mail_function survived the trip as true.
    QCOMPARE(reread.getCustomMailFunction(), settings.custom_mail_function);
}

void TestSitePublicationSettings::clearTextPasswordsAreSavedEncrypted()
{
    SitePublicationSettings settings;
    QVERIFY(settings.loadFromFile(QStringLiteral(QV_TEST_DATA "/clear_passwords.xml"), kRoot));
    QCOMPARE(settings.ftp_settings.password.value(), QStringLiteral("ftp-s3cret"));
    QCOMPARE(settings.sql_settings.password.value(), QStringLiteral("sql-s3cret"));
    QCOMPARE(settings.ftp_settings.port, 2121);
    QCOMPARE(settings.sql_settings.port, QStringLiteral("3306"));
    QVERIFY(settings.isCustomHost());

    const QString path = m_dir.filePath(QStringLiteral("saved_once.xml"));
    QVERIFY(settings.saveToFile(path, kRoot));
    const QByteArray written = readAll(path);
    // One match for the FTP password and one for the SQL password, so neither may stay in clear
    // text after the first save.
    QCOMPARE(written.count("<password encrypted=\"true\""), 2);
    QVERIFY(!written.contains("s3cret"));
    QVERIFY(!written.contains("custom_fields_values"));

    // Reading the saved file again shows that encryption on save loses nothing: the values match
    // those loaded from clear text.
    SitePublicationSettings reread;
    QVERIFY(reread.loadFromFile(path, kRoot));
    QVERIFY(reread.equals(&settings));
    QCOMPARE(reread.ftp_settings.password.value(), QStringLiteral("ftp-s3cret"));
    QCOMPARE(reread.sql_settings.password.value(), QStringLiteral("sql-s3cret"));
}

// Each row gives a host code, the map entries as key=value, and the SQL values expected after
// loading. For hosts other than wanadoo, custom_sql_0 to custom_sql_3 stand for host, login,
// password and database, in that order.
void TestSitePublicationSettings::legacyFields_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected"); // host, login, password, database

    const QStringList all{"custom_sql_0=lhost", "custom_sql_1=llogin", "custom_sql_2=lpass", "custom_sql_3=lbase"};
    const QStringList fromSettings{"shost", "slogin", "spass", "sbase"};
    QTest::newRow("other host") << "h1" << all << QStringList{"lhost", "llogin", "lpass", "lbase"};
    QTest::newRow("custom host") << "custom" << all << QStringList{"lhost", "llogin", "lpass", "lbase"};
    QTest::newRow("no host yet") << "" << all << QStringList{"lhost", "llogin", "lpass", "lbase"};
    // For this host entry 0 holds the database name, so lhost lands in the last column, and the
    // other three entries must leave the regular settings alone.
    QTest::newRow("wanadoo") << "wanadoo" << all << QStringList{"shost", "slogin", "spass", "lhost"};
    // An empty entry does not erase a value: slogin stays, while lbase still replaces sbase. Host
    // and password have no entry and stay as well.
    QTest::newRow("empty login entry") << "h1" << QStringList{"custom_sql_1=", "custom_sql_3=lbase"}
                                       << QStringList{"shost", "slogin", "spass", "lbase"};
    // Keys outside the known four, or with another prefix, must change nothing.
    QTest::newRow("other keys only") << "h1" << QStringList{"custom_sql_4=x", "sql_0=y"} << fromSettings;
    QTest::newRow("no map") << "h1" << QStringList() << fromSettings;
}

void TestSitePublicationSettings::legacyFields()
{
    QFETCH(QString, hostCode);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);

    QString map;
    if (!entries.isEmpty()) {
        map = QStringLiteral("<custom_fields_values>");
        // The key is the part before the first equals sign and the value is all that follows, so
        // "custom_sql_1=" yields an empty value. The map and its entries share one element name.
        for (const QString &entry : entries)
            map += QStringLiteral("<custom_fields_values key=\"%1\" val=\"%2\"/>")
                       .arg(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        map += QStringLiteral("</custom_fields_values>");
    }
    // The three values go into a single arg call, which fills the markers in one pass, so a
    // percent sign inside a value is not taken for a marker. The password has no encrypted
    // attribute and is expected back as written.
    const QString xml = QStringLiteral("<%1><host_code val=\"%2\"/><sql_settings><host val=\"shost\"/>"
                                       "<login val=\"slogin\"/><password val=\"spass\"/><database val=\"sbase\"/>"
                                       "</sql_settings>%3</%1>")
                            .arg(kRoot, hostCode, map);
    SitePublicationSettings settings;
    QVERIFY(settings.fromString(xml, kRoot));
    const SqlDatabaseSettings &sql = settings.sql_settings;
    QCOMPARE((QStringList{sql.host, sql.login, sql.password.value(), sql.database}), expected);

    // The map is read but not written back: its values now live in the SQL settings, and a second
    // load must not apply them again.
    const QString written = settings.toString(kRoot);
    QVERIFY(!written.contains(QStringLiteral("custom_fields_values")));
}

void TestSitePublicationSettings::missingFtpPassword_data()
{
    QTest::addColumn<QString>("ftpElement");
    QTest::newRow("empty ftp element") << QStringLiteral("<ftp_settings/>");
    QTest::newRow("no password element") << QStringLiteral("<ftp_settings><login val=\"alice\"/></ftp_settings>");
    QTest::newRow("no ftp element") << QString();
}

// Loads sparse XML over a filled record. A missing password element must clear the old password,
// while other missing fields keep their values, so a secret from earlier settings does not linger.
void TestSitePublicationSettings::missingFtpPassword()
{
    QFETCH(QString, ftpElement);
    SitePublicationSettings settings = changedSettings();
    // Only the row that carries a login replaces it; the other rows expect bob from
    // changedSettings.
    const QString login = ftpElement.contains(QStringLiteral("alice")) ? QStringLiteral("alice")
                                                                       : settings.ftp_settings.login;
    // With an empty ftpElement this is just an empty root element, and the passwords must be
    // cleared even then.
    QVERIFY(settings.fromString(QStringLiteral("<%1>%2</%1>").arg(kRoot, ftpElement), kRoot));

    const FtpConnectionSettings &ftp = settings.ftp_settings;
    QVERIFY(ftp.password.value().isEmpty());
    QCOMPARE(ftp.host, QStringLiteral("ftp.example.test"));
    QCOMPARE(ftp.port, 2121);
    QCOMPARE(ftp.passive_mode, false);
    QCOMPARE(ftp.login, login);
    QCOMPARE(ftp.path, QStringLiteral("/www/"));
    QCOMPARE(settings.host_code, QStringLiteral("h1"));
    // The database password element is missing too.
    QVERIFY(settings.sql_settings.password.value().isEmpty());
    QCOMPARE(settings.sql_settings.login, QStringLiteral("bobsql"));
}

void TestSitePublicationSettings::copiesAreIndependent()
{
    const SitePublicationSettings source = changedSettings();
    SitePublicationSettings copy(source);
    QVERIFY(copy.equals(&source));
    // Changes the copy inside both nested records; if copies shared any of that state, the source
    // would change too.
    copy.ftp_settings.password.setValue(QStringLiteral("other"));
    copy.sql_settings.login = QStringLiteral("other");
    QCOMPARE(source.ftp_settings.password.value(), QStringLiteral("ftp \"pass\""));
    QCOMPARE(source.sql_settings.login, QStringLiteral("bobsql"));
    QVERIFY(!copy.equals(&source));

    // Assignment is tested apart from the copy constructor, as a class can define the two
    // differently.
    SitePublicationSettings assigned;
    assigned = source;
    QVERIFY(assigned.equals(&source));
}

// The word custom is matched by case: "Custom" counts as a predefined host. An empty code is
// neither custom nor predefined.
void TestSitePublicationSettings::hostCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("hasCode");
    QTest::addColumn<bool>("predefined");
    QTest::addColumn<bool>("custom");
    QTest::newRow("none") << "" << false << false << false;
    QTest::newRow("custom") << "custom" << true << false << true;
    QTest::newRow("Custom") << "Custom" << true << true << false;
    QTest::newRow("listed host") << "h1" << true << true << false;
}

void TestSitePublicationSettings::hostCode()
{
    QFETCH(QString, code);
    SitePublicationSettings settings;
    settings.host_code = code;
    QCOMPARE(settings.getHostCode(), code);
    // QTEST compares with the named column of the current row, which is why these columns are not
    // fetched above.
    QTEST(settings.hasHostCode(), "hasCode");
    QTEST(settings.hasPredefinedHost(), "predefined");
    QTEST(settings.isCustomHost(), "custom");
}

void TestSitePublicationSettings::customMailFunction()
{
    SitePublicationSettings settings;
    settings.custom_mail_function = QStringLiteral("send();");
    // The text is stored but stays hidden until the switch is on, so callers can take an empty
    // result as no custom function.
    QVERIFY(settings.getCustomMailFunction().isEmpty());
    settings.use_custom_mail_function = true;
    QCOMPARE(settings.getCustomMailFunction(), QStringLiteral("send();"));
}

void TestSitePublicationSettings::renewedIdentifiers()
{
    SitePublicationSettings settings;
    QSet<QString> seen;
    // Renews in a tight loop, where an identifier drawn from a coarse clock alone would repeat.
    for (int i = 0; i < 5; ++i) {
        settings.renewDynamicPageIdModification();
        const QString id = settings.getDynamicPageIdModification();
        QVERIFY(!id.isEmpty());
        QVERIFY2(!seen.contains(id), qPrintable(id));
        seen.insert(id);
    }
}

// Qt Test runs this before the other slots, wherever it is defined. Codes such as dup, caps and
// local in the rows below have to come from this list.
void TestSitePublicationSettings::initTestCase()
{
    hostList = std::make_unique<HostListFixture>(QStringLiteral(QV_TEST_DATA "/host_config.xml"));
    QVERIFY(hostList->isValid());
}

void TestSitePublicationSettings::placeholders_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("customPath");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // The bars keep the nine values apart, so a swapped or empty one shows at its position.
    const QString all = QStringLiteral("($login)|($custom_path)|($password)|($login_replacing_arroba_by_dot)|($sql_host)|"
                                       "($sql_database)|($sql_login)|($sql_password)|($short_login)");
    // With the login a@b@c, every at sign becomes a dot in a.b.c, whereas the short login is cut
    // at the last one and gives a@b.
    QTest::newRow("all nine, custom host") << "custom" << "a@b@c" << "me" << all
                                           << "a@b@c|me|pw|a.b.c|sh|sd|sl|sp|a@b";
    QTest::newRow("all nine, listed host") << "dup" << "u" << "me" << all << "u|me|pw|u|sh|sd|sl|sp|u";
    QTest::newRow("no host code") << "" << "u" << "" << "($sql_login)" << "sl";
    QTest::newRow("no placeholder, listed host") << "dup" << "u" << "" << "plain" << "plain";
    // An unknown host code yields an empty string, dropping even the plain text, unlike an empty
    // code, which still resolves.
    QTest::newRow("missing host") << "nowhere" << "u" << "" << "plain ($login)" << "";
    QTest::newRow("login twice") << "custom" << "u" << "" << "($login)/($login)" << "u/u";
    // Nothing stands before the at sign here, so the login is kept whole instead of becoming
    // empty.
    QTest::newRow("short login of @a") << "custom" << "@a" << "" << "($short_login)" << "@a";
    QTest::newRow("short login without at sign") << "custom" << "ab" << "" << "($short_login)" << "ab";
    // Names are matched by case, and unknown ones stay in the text as they are.
    QTest::newRow("capitals stay") << "custom" << "u" << "" << "($LOGIN)($Login)($other)" << "($LOGIN)($Login)($other)";
    // A broken opening must not swallow the valid placeholder after it: "x($log" is kept, ($login)
    // becomes u, and the final "($" is kept.
    QTest::newRow("unfinished placeholder") << "custom" << "u" << "" << "x($log($login)($" << "x($logu($";
    // An inserted value is never scanned again: the password cannot leak into an address.
    QTest::newRow("login holding a placeholder") << "custom" << "($password)" << "" << "ftp://($login)@h"
                                                 << "ftp://($password)@h";
    QTest::newRow("custom path holding a placeholder") << "dup" << "u" << "($password)($sql_password)"
                                                       << "http://($custom_path).h/" << "http://($password)($sql_password).h/";
}

void TestSitePublicationSettings::placeholders()
{
    QFETCH(QString, hostCode);
    QFETCH(QString, login);
    QFETCH(QString, customPath);
    QFETCH(QString, pattern);
    SitePublicationSettings settings;
    settings.host_code = hostCode;
    settings.ftp_settings.login = login;
    settings.ftp_settings.password.setValue(QStringLiteral("pw"));
    settings.internet_adress = customPath;
    settings.sql_settings.host = QStringLiteral("sh");
    settings.sql_settings.database = QStringLiteral("sd");
    settings.sql_settings.login = QStringLiteral("sl");
    settings.sql_settings.password.setValue(QStringLiteral("sp"));
    QTEST(settings.resolvePlaceholders(pattern), "expected");
    // Resolving works on a copy of the text and must leave the settings untouched, even when the
    // login itself looks like a placeholder.
    QCOMPARE(settings.ftp_settings.login, login);
}

// The second column is the answer for the bare code, the third the one for a settings record
// holding it. They differ only where no listed host is meant.
void TestSitePublicationSettings::protocol_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<int>("hostProtocol");
    QTest::addColumn<int>("publicationProtocol");
    // The lookup finds no host and gives -1, but the record falls back to 2, as it does for
    // custom.
    QTest::newRow("empty code") << "" << -1 << 2;
    QTest::newRow("custom") << "custom" << -1 << 2;
    // A code that names an unlisted host gets no fallback: -1 stays -1, so it can be told apart
    // from a custom host.
    QTest::newRow("missing host") << "nowhere" << -1 << -1;
    QTest::newRow("ftp scheme") << "dup" << 2 << 2;
    // The scheme is recognised whatever its case.
    QTest::newRow("scheme in capitals") << "caps" << 2 << 2;
    QTest::newRow("no scheme") << "local" << 0 << 0;
    QTest::newRow("no server at all") << "empty" << 0 << 0;
    // In this list the code gives 1; with the list of tst_RemoteDiskHostOverFtp.cpp the same code
    // gives 2, so the code alone does not settle the protocol.
    QTest::newRow("remote disk") << "apple_dot_mac" << 1 << 1;
}

void TestSitePublicationSettings::protocol()
{
    QFETCH(QString, hostCode);
    SitePublicationSettings settings;
    settings.host_code = hostCode;
    QTEST(SitePublicationSettings::resolveHostProtocol(hostCode), "hostProtocol");
    QTEST(settings.getPublicationProtocol(), "publicationProtocol");
}

QV_TEST_GUILESS_MAIN(TestSitePublicationSettings)
#include "tst_SitePublicationSettings.moc"
