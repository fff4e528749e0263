#include "support/CounterServices.h"

#include "components/counter/CounterData.h"
#include "components/counter/CounterPluginProperties.h"
#include "publishing/SitePublicationSettings.h"
#include "publishing/WebSpace.h"

#include <QtTest>

namespace {

const QString kPublication = QStringLiteral("/counter/($key_site)/($counter_aspect)-($counter_border_size).png");

WebSpace customSpace(const QString &login)
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    settings.ftp_settings.host = QStringLiteral("127.0.0.1");
    settings.ftp_settings.login = login;
    WebSpace space;
    space.build(QStringLiteral("tester"), settings);
    return space;
}

} // namespace

// The counter record, the lookup of a host's counter service in the enciphered list, and the
// image addresses built from the service's templates.
class TestCounterPluginProperties : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord();
    void missingChildKeepsItsValue();
    void recordRoundTrip();

    void lookup_data();
    void lookup();
    void failedLookupEmptiesTheEntry();

    void address_data();
    void address();
    void previewAndPublicationTemplates();
    void shippedList();
};

void TestCounterPluginProperties::freshRecord()
{
    CounterData data;
    QCOMPARE(data.toString(QStringLiteral("counter_data")),
             QStringLiteral("<counter_data>\n  <aspect_code val=\"\"/>\n  <original_heigth val=\"0\"/>\n</counter_data>\n"));
}

void TestCounterPluginProperties::missingChildKeepsItsValue()
{
    CounterData data;
    data.setAspectCode(QStringLiteral("X"));
    data.setOriginalHeight(12);
    QVERIFY(data.fromString(QStringLiteral("<c><original_heigth val=\"40\"/></c>"), QStringLiteral("c")));
    QCOMPARE(data.getAspectCode(), QStringLiteral("X"));
    QCOMPARE(data.getOriginalHeight(), 40);
    QVERIFY(data.fromString(QStringLiteral("<c><aspect_code val=\"B\"/></c>"), QStringLiteral("c")));
    QCOMPARE(data.getAspectCode(), QStringLiteral("B"));
    QCOMPARE(data.getOriginalHeight(), 40);
}

void TestCounterPluginProperties::recordRoundTrip()
{
    CounterData data;
    data.setAspectCode(QStringLiteral("A"));
    data.setOriginalHeight(31);
    CounterData back;
    QVERIFY(back.fromString(data.toString(QStringLiteral("counter_data")), QStringLiteral("counter_data")));
    QCOMPARE(back.getAspectCode(), QStringLiteral("A"));
    QCOMPARE(back.getOriginalHeight(), 31);
}

void TestCounterPluginProperties::lookup_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("aspects"); // empty: nothing found
    QTest::addColumn<QString>("preview");

    const QByteArray key = "paper_lanterns";
    const QByteArray one = CounterServices::entry("h1", "A;B", "http://p/1", "http://q/1");
    const QByteArray two = CounterServices::entry("h2", "C", "http://p/2", "http://q/2");
    QTest::newRow("no file") << QByteArray() << key << "h1" << QStringList() << "";
    QTest::newRow("second entry") << CounterServices::document(one + two) << key << "h2" << QStringList{"C"}
                                  << "http://p/2";
    QTest::newRow("another key") << CounterServices::document(one) << QByteArray("other_lanterns") << "h1"
                                 << QStringList() << "";
    QTest::newRow("another root") << CounterServices::document(one, "definition") << key << "h1" << QStringList()
                                  << "";
    QTest::newRow("not XML") << QByteArray("counter h1 A;B") << key << "h1" << QStringList() << "";
    QTest::newRow("code twice: the first") << CounterServices::document(one + CounterServices::entry("h1", "Z", "x", "y"))
                                           << key << "h1" << QStringList{"A", "B"} << "http://p/1";
    QTest::newRow("case differs") << CounterServices::document(one) << key << "H1" << QStringList() << "";
    QByteArray padded = CounterServices::document(one);
    padded.append(QByteArray(16 - padded.size() % 16 + 16, '\0'));
    QTest::newRow("zero bytes after the text") << padded << key << "h1" << QStringList{"A", "B"} << "http://p/1";
    QTest::newRow("empty aspects dropped")
        << CounterServices::document(CounterServices::entry("h3", "A;;B;", "p", "q")) << key << "h3"
        << QStringList{"A", "B"} << "p";
    QTest::newRow("no host") << CounterServices::document(one) << key << "" << QStringList() << "";
}

void TestCounterPluginProperties::lookup()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(QString, code);
    QFETCH(QStringList, aspects);
    QFETCH(QString, preview);
    CounterServices services;
    if (!plain.isEmpty())
        QVERIFY(services.write(plain, key));
    CounterPluginProperties entry;
    const bool found = CounterPluginProperties::findByCode(code, &entry);
    QCOMPARE(found, !aspects.isEmpty());
    QCOMPARE(entry.isValid(), found);
    QCOMPARE(entry.getFaiCode(), found ? code : QString());
    QCOMPARE(entry.getAspectList(), aspects);
    CounterData counter;
    QCOMPARE(entry.getCounterUrl(true, counter, WebSpace(), 0), preview);
}

void TestCounterPluginProperties::failedLookupEmptiesTheEntry()
{
    CounterServices services;
    QVERIFY(services.writeOne(QStringLiteral("h1"), QStringLiteral("A"), QStringLiteral("p"), QStringLiteral("q")));
    CounterPluginProperties entry;
    QVERIFY(CounterPluginProperties::findByCode(QStringLiteral("h1"), &entry));
    QVERIFY(entry.isValid());
    QVERIFY(!CounterPluginProperties::findByCode(QStringLiteral("h2"), &entry));
    QVERIFY(!entry.isValid());
    QVERIFY(entry.getAspectList().isEmpty());
    CounterData counter;
    QCOMPARE(entry.getCounterUrl(false, counter, WebSpace(), 0), QString());
    // Read anew each time: a list removed since finds nothing.
    QVERIFY(CounterPluginProperties::findByCode(QStringLiteral("h1"), &entry));
    QVERIFY(services.remove());
    QVERIFY(!CounterPluginProperties::findByCode(QStringLiteral("h1"), &entry));
}

void TestCounterPluginProperties::address_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("address");
    QTest::newRow("first site") << kPublication << "B" << 0 << "/counter/site1/B-0.png";
    QTest::newRow("second site") << kPublication << "B" << 1 << "/counter/site2/B-0.png";
    QTest::newRow("placeholder twice") << "($counter_aspect)/($counter_aspect)" << "C" << 0 << "C/C";
    QTest::newRow("no placeholder") << "http://h/c.png?a=1&b=2" << "C" << 0 << "http://h/c.png?a=1&b=2";
    QTest::newRow("unknown name kept") << "($other)/($login)" << "C" << 0 << "($other)/bob";
    QTest::newRow("login inside the aspect") << "x/($counter_aspect)" << "a($login)b" << 0 << "x/abobb";
    QTest::newRow("case matters") << "($Login)" << "C" << 0 << "($Login)";
    QTest::newRow("custom path: none for a custom host") << "[($custom_path)]" << "C" << 0 << "[]";
}

void TestCounterPluginProperties::address()
{
    QFETCH(QString, pattern);
    QFETCH(QString, aspect);
    QFETCH(int, site);
    QFETCH(QString, address);
    CounterData counter;
    counter.setAspectCode(aspect);
    CounterPluginProperties entry;
    QCOMPARE(entry.replacePlaceholders(pattern, counter, customSpace(QStringLiteral("bob")), site), address);
}

void TestCounterPluginProperties::previewAndPublicationTemplates()
{
    CounterServices services;
    QVERIFY(services.writeOne(QStringLiteral("custom"), QStringLiteral("A;B"),
                              QStringLiteral("http://127.0.0.1/p/($counter_aspect).png"), kPublication));
    CounterPluginProperties entry;
    QVERIFY(CounterPluginProperties::findByCode(QStringLiteral("custom"), &entry));
    CounterData counter;
    counter.setAspectCode(QStringLiteral("B"));
    const WebSpace space = customSpace(QStringLiteral("bob"));
    QCOMPARE(entry.getCounterUrl(true, counter, space, 0), QStringLiteral("http://127.0.0.1/p/B.png"));
    QCOMPARE(entry.getCounterUrl(false, counter, space, 0), QStringLiteral("/counter/site1/B-0.png"));
}

void TestCounterPluginProperties::shippedList()
{
    // The build enciphers the shipped list into the data folder beside the program.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    CounterPluginProperties other;
    const bool custom = CounterPluginProperties::findByCode(QStringLiteral("custom"), &other);
    CounterPluginProperties entry;
    const bool found = CounterPluginProperties::findByCode(QStringLiteral("lumenhost"), &entry);
    QDir::setCurrent(previous);
    QVERIFY(found);
    QVERIFY(!custom);
    QVERIFY(!entry.getAspectList().isEmpty());
    CounterData counter;
    counter.setAspectCode(entry.getAspectList().first());
    for (bool preview : {true, false}) {
        const QUrl address(entry.getCounterUrl(preview, counter, customSpace(QStringLiteral("bob")), 0));
        QVERIFY2(address.host().endsWith(QLatin1String(".example")), qPrintable(address.toString()));
        QVERIFY2(!address.toString().contains(QLatin1String("($")), qPrintable(address.toString()));
    }
    // A host of the shipped host list.
    QFile hosts(QStringLiteral(QV_SOURCE_DIR "/data/datas/products/host_config.xml"));
    QVERIFY(hosts.open(QIODevice::ReadOnly));
    QVERIFY(hosts.readAll().contains("<code val=\"lumenhost\"/>"));
}

QV_TEST_GUILESS_MAIN(TestCounterPluginProperties)
#include "tst_CounterPluginProperties.moc"
