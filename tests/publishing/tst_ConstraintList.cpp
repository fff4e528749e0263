#include "publishing/ConstraintList.h"
#include "records/XmlMappingStream.h"

#include <QtTest>

namespace {

// An owner that keeps its capabilities the way host definitions do.
class Host : public XmlMapping
{
public:
    QString code;
    ConstraintList constraints;

    QString tagName() const override { return QStringLiteral("host"); }
    void map(XmlMappingStream &stream) override
    {
        mapString(stream, QStringLiteral("code"), &code);
        mapObject(stream, QStringLiteral("constraints"), constraints);
    }
};

QStringList names(const ConstraintList &list)
{
    QStringList result;
    for (const ConstraintProperty &property : list.properties())
        result << (property.isValid() ? property.getName() : QStringLiteral("<invalid>"));
    return result;
}

} // namespace

class TestConstraintList : public QObject
{
    Q_OBJECT

private slots:
    void absentName();
    void firstEntryOfANameWins();
    void merge();
    void reading();
    void writing();
};

void TestConstraintList::absentName()
{
    ConstraintList list;
    list.add(ConstraintProperty(QStringLiteral("present"), QStringLiteral("1;2")));
    const QString absent = QStringLiteral("Present");

    bool found = true;
    const ConstraintProperty property = list.find(absent, &found);
    QVERIFY(!found);
    QVERIFY(!property.isValid());
    QVERIFY(property.getName().isNull());
    QVERIFY(property.getValue().isNull());
    QVERIFY(!list.contains(absent));
    QCOMPARE(list.getString(absent), QString());
    found = true;
    QCOMPARE(list.getStringList(absent, &found), QStringList());
    QVERIFY(!found);
    found = true;
    QCOMPARE(list.getBool(absent, &found), false);
    QVERIFY(!found);
    QCOMPARE(list.getInt(absent), 0);
    QVERIFY(!list.getDate(absent).isValid());
}

void TestConstraintList::firstEntryOfANameWins()
{
    ConstraintList list;
    list.add(ConstraintProperty(QStringLiteral("other"), 9));
    list.add(ConstraintProperty(QStringLiteral("n"), QStringLiteral("2024-05-06")));
    list.add(ConstraintProperty(QStringLiteral("n"), QStringLiteral("1,x")));
    list.add(ConstraintProperty(QStringLiteral("n"), true));
    QCOMPARE(list.properties().size(), 4);

    bool found = false;
    QCOMPARE(list.find(QStringLiteral("n"), &found).getValue(), QStringLiteral("2024-05-06"));
    QVERIFY(found);
    QVERIFY(list.contains(QStringLiteral("n")));
    QCOMPARE(list.getString(QStringLiteral("n")), QStringLiteral("2024-05-06"));
    found = false;
    QCOMPARE(list.getStringList(QStringLiteral("n"), &found), QStringList{"2024-05-06"});
    QVERIFY(found);
    found = false;
    QCOMPARE(list.getBool(QStringLiteral("n"), &found), false);
    QVERIFY(found);
    QCOMPARE(list.getInt(QStringLiteral("n")), 0);
    QCOMPARE(list.getDate(QStringLiteral("n")), QDate(2024, 5, 6));
    QCOMPARE(list.getInt(QStringLiteral("other")), 9);

    list.clear();
    QCOMPARE(list.properties().size(), 0);
    QVERIFY(!list.contains(QStringLiteral("n")));
}

void TestConstraintList::merge()
{
    ConstraintList a;
    a.add(ConstraintProperty(QStringLiteral("size"), 5));
    a.add(ConstraintProperty(QStringLiteral("only_a"), true));
    a.add(ConstraintProperty(QStringLiteral("size"), 1));
    a.add(ConstraintProperty(QStringLiteral("php"), true));
    a.add(ConstraintProperty(QStringLiteral("langs"), QStringLiteral("fr;en;de")));

    ConstraintList b;
    b.add(ConstraintProperty(QStringLiteral("php"), 3));
    b.add(ConstraintProperty(QStringLiteral("size"), 3));
    b.add(ConstraintProperty(QStringLiteral("langs"), QStringLiteral("en,fr")));
    b.add(ConstraintProperty(QStringLiteral("only_b"), QStringLiteral("x")));
    b.add(ConstraintProperty(QStringLiteral("size"), 2));

    const ConstraintList merged = a.merge(b);
    // B's order; A's entries missing from B are dropped; differing types leave a nameless entry.
    QCOMPARE(names(merged), (QStringList{"<invalid>", "size", "langs", "only_b", "size"}));
    QVERIFY(merged.properties().at(0).getName().isNull());
    QCOMPARE(merged.properties().at(1).getValue(), QStringLiteral("3"));
    QCOMPARE(merged.properties().at(2).getValue(), QStringLiteral("en;fr"));
    QCOMPARE(merged.properties().at(3).getValue(), QStringLiteral("x"));
    // Merged with A's first "size" (5), not the shadowed one (1).
    QCOMPARE(merged.properties().at(4).getValue(), QStringLiteral("2"));
    QCOMPARE(merged.getInt(QStringLiteral("size")), 3);

    QCOMPARE(a.properties().size(), 5);
    QCOMPARE(b.properties().size(), 5);
    QCOMPARE(a.getInt(QStringLiteral("size")), 5);
}

void TestConstraintList::reading()
{
    Host host;
    host.constraints.add(ConstraintProperty(QStringLiteral("earlier"), true));

    const QString xml = QStringLiteral(
        "<host>\n"
        "  <code val=\"h1\"/>\n"
        "  <constraints>\n"
        "    <!-- a comment -->\n"
        "    <entry><name val=\"first\"/><type val=\"int\"/><value val=\"42\"/><value val=\"43\"/></entry>\n"
        "    some text\n"
        "    <OBJECT><other/><value/><type val=\"string\"/><name val=\"second\"/></OBJECT>\n"
        "  </constraints>\n"
        "  <OBJECT><name val=\"outside\"/></OBJECT>\n"
        "</host>\n");
    QVERIFY(host.fromString(xml));

    QCOMPARE(names(host.constraints), (QStringList{"first", "second"}));
    QCOMPARE(host.constraints.getInt(QStringLiteral("first")), 42);
    QVERIFY(!host.constraints.contains(QStringLiteral("earlier")));
    // A value element without its attribute is empty, not missing.
    const ConstraintProperty second = host.constraints.find(QStringLiteral("second"));
    QVERIFY(second.isValid());
    QVERIFY(!second.getValue().isNull());
    QVERIFY(second.getValue().isEmpty());

    // An entry without a value element keeps a null value; without a type it is invalid.
    QVERIFY(host.fromString(QStringLiteral(
        "<host><constraints><a><name val=\"bare\"/><type val=\"bool\"/></a><b><name val=\"typeless\"/></b>"
        "</constraints></host>")));
    QCOMPARE(names(host.constraints), (QStringList{"bare", "<invalid>"}));
    QVERIFY(host.constraints.find(QStringLiteral("bare")).getValue().isNull());
    QCOMPARE(host.constraints.properties().at(1).getName(), QStringLiteral("typeless"));

    // No list element at all: an empty list.
    QVERIFY(host.fromString(QStringLiteral("<host><code val=\"h2\"/></host>")));
    QCOMPARE(host.constraints.properties().size(), 0);
    QCOMPARE(host.code, QStringLiteral("h2"));
}

void TestConstraintList::writing()
{
    Host host;
    host.code = QStringLiteral("h1");
    host.constraints.add(ConstraintProperty(QStringLiteral("max_size"), 250));
    host.constraints.add(ConstraintProperty(QStringLiteral("php"), true));
    host.constraints.add(ConstraintProperty(QStringLiteral("since"), QDate(2009, 1, 2)));
    host.constraints.add(ConstraintProperty(QStringLiteral("note"), QStringLiteral("a&b <\"c\"> 'd'")));

    const QString expected = QStringLiteral(
        "<host>\n"
        "  <code val=\"h1\"/>\n"
        "  <constraints>\n"
        "    <OBJECT>\n"
        "      <name val=\"max_size\"/>\n"
        "      <type val=\"int\"/>\n"
        "      <value val=\"250\"/>\n"
        "    </OBJECT>\n"
        "    <OBJECT>\n"
        "      <name val=\"php\"/>\n"
        "      <type val=\"bool\"/>\n"
        "      <value val=\"true\"/>\n"
        "    </OBJECT>\n"
        "    <OBJECT>\n"
        "      <name val=\"since\"/>\n"
        "      <type val=\"date\"/>\n"
        "      <value val=\"2009-01-02\"/>\n"
        "    </OBJECT>\n"
        "    <OBJECT>\n"
        "      <name val=\"note\"/>\n"
        "      <type val=\"string\"/>\n"
        "      <value val=\"a&amp;b &lt;&quot;c&quot;&gt; &apos;d&apos;\"/>\n"
        "    </OBJECT>\n"
        "  </constraints>\n"
        "</host>\n");
    const QString written = host.toString(QStringLiteral("host"));
    QCOMPARE(written, expected);

    Host reread;
    QVERIFY(reread.fromString(written));
    QVERIFY(reread.equals(&host));
    QCOMPARE(reread.constraints.getString(QStringLiteral("note")), QStringLiteral("a&b <\"c\"> 'd'"));
}

QV_TEST_GUILESS_MAIN(TestConstraintList)
#include "tst_ConstraintList.moc"
