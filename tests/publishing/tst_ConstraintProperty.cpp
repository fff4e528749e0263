#include "publishing/ConstraintProperty.h"
#include "records/XmlMappingStream.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// A record exactly as a file may hold it, type word included.
ConstraintProperty entry(const QString &name, const QString &type, const QString &value)
{
    ConstraintProperty property;
    const QString xml = QStringLiteral("<OBJECT><name val=\"%1\"/><type val=\"%2\"/><value val=\"%3\"/></OBJECT>")
                            .arg(XmlMapping::escape(name), XmlMapping::escape(type), XmlMapping::escape(value));
    if (!property.fromString(xml, QStringLiteral("OBJECT")))
        qFatal("unreadable entry");
    return property;
}

// The type word as written, the only place it shows.
QString typeOf(ConstraintProperty property)
{
    static const QRegularExpression typeLine(QStringLiteral("<type val=\"([^\"]*)\"/>"));
    return typeLine.match(property.toString(QStringLiteral("OBJECT"))).captured(1);
}

} // namespace

class TestConstraintProperty : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecordIsNull();
    void reading_data();
    void reading();
    void setters();
    void merge_data();
    void merge();
};

void TestConstraintProperty::defaultRecordIsNull()
{
    const ConstraintProperty property;
    QVERIFY(!property.isValid());
    QVERIFY(property.getName().isNull());
    QVERIFY(property.getValue().isNull());
    QCOMPARE(property.toStringList(), QStringList());
    QVERIFY(!property.toDate().isValid());
}

void TestConstraintProperty::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<QDate>("asDate");
    QTest::addColumn<QStringList>("asList");

    QTest::newRow("one") << "1" << true << 1 << QDate() << QStringList{"1"};
    QTest::newRow("true") << "true" << true << 0 << QDate() << QStringList{"true"};
    QTest::newRow("TRUE") << "TRUE" << false << 0 << QDate() << QStringList{"TRUE"};
    QTest::newRow("yes") << "yes" << false << 0 << QDate() << QStringList{"yes"};
    QTest::newRow("empty") << "" << false << 0 << QDate() << QStringList();
    QTest::newRow("digits then letters") << "12x" << false << 0 << QDate() << QStringList{"12x"};
    QTest::newRow("negative") << "-4" << false << -4 << QDate() << QStringList{"-4"};
    QTest::newRow("date") << "2024-02-29" << false << 0 << QDate(2024, 2, 29) << QStringList{"2024-02-29"};
    QTest::newRow("no such day") << "2023-02-29" << false << 0 << QDate() << QStringList{"2023-02-29"};
    QTest::newRow("day first") << "29-02-2024" << false << 0 << QDate() << QStringList{"29-02-2024"};
    QTest::newRow("list") << "a,,b; c" << false << 0 << QDate() << QStringList{"a", "b", " c"};
    QTest::newRow("only separators") << ",;;" << false << 0 << QDate() << QStringList();
}

void TestConstraintProperty::reading()
{
    QFETCH(QString, text);
    // Getters read the value whatever the stored type word says.
    for (const QString &type : {QStringLiteral("string"), QStringLiteral("int"), QStringLiteral("date")}) {
        const ConstraintProperty property = entry(QStringLiteral("n"), type, text);
        QCOMPARE(property.getValue(), text);
        QTEST(property.toBool(), "asBool");
        QTEST(property.toInt(), "asInt");
        QTEST(property.toDate(), "asDate");
        QTEST(property.toStringList(), "asList");
    }
}

void TestConstraintProperty::setters()
{
    ConstraintProperty property(QStringLiteral("n"), QStringLiteral("a,,b; c"));
    QCOMPARE(typeOf(property), QStringLiteral("string"));
    property.setStringList(property.toStringList());
    QCOMPARE(property.getValue(), QStringLiteral("a;b; c"));

    property.setBool(true);
    QCOMPARE(typeOf(property), QStringLiteral("bool"));
    QCOMPARE(property.getValue(), QStringLiteral("true"));
    QCOMPARE(ConstraintProperty(QStringLiteral("n"), false).getValue(), QStringLiteral("false"));

    property.setInt(-4);
    QCOMPARE(typeOf(property), QStringLiteral("int"));
    QCOMPARE(property.getValue(), QStringLiteral("-4"));
    QCOMPARE(ConstraintProperty(QStringLiteral("n"), 7).getValue(), QStringLiteral("7"));

    property.setDate(QDate(812, 3, 5));
    QCOMPARE(typeOf(property), QStringLiteral("date"));
    QCOMPARE(property.getValue(), QStringLiteral("0812-03-05"));
    property.setDate(QDate());
    QVERIFY(property.isValid());
    QVERIFY(property.getValue().isEmpty());

    // A literal text is a string, not a flag.
    const ConstraintProperty literal(QStringLiteral("n"), "yes");
    QCOMPARE(typeOf(literal), QStringLiteral("string"));
    QCOMPARE(literal.getValue(), QStringLiteral("yes"));
    QCOMPARE(literal.getName(), QStringLiteral("n"));
}

void TestConstraintProperty::merge_data()
{
    QTest::addColumn<QString>("typeA");
    QTest::addColumn<QString>("valueA");
    QTest::addColumn<QString>("typeB");
    QTest::addColumn<QString>("valueB");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");

    QTest::newRow("int smaller B") << "int" << "5" << "int" << "3" << "int" << "3";
    QTest::newRow("int smaller A") << "int" << "2" << "int" << "3" << "int" << "2";
    QTest::newRow("int negative B kept as written") << "int" << "5" << "int" << "-01" << "int" << "-01";
    QTest::newRow("int negative A") << "int" << "-1" << "int" << "5" << "int" << "-1";
    QTest::newRow("string common items") << "string" << "a;b;c" << "string" << " b ;c;d" << "string" << "b;c";
    QTest::newRow("string star") << "string" << "a,b;;c" << "string" << "*" << "string" << "a;b;c";
    QTest::newRow("string duplicates of A") << "string" << "a;x; a" << "string" << "a" << "string" << "a;a";
    QTest::newRow("string nothing common") << "string" << "a" << "string" << "b" << "string" << "";
    QTest::newRow("date earlier B") << "date" << "2024-03-01" << "date" << "2023-12-31" << "date" << "2023-12-31";
    QTest::newRow("date earlier A") << "date" << "2023-12-31" << "date" << "2024-03-01" << "date" << "2023-12-31";
    QTest::newRow("date equal") << "date" << "2024-03-01" << "date" << "2024-03-01" << "date" << "2024-03-01";
    QTest::newRow("date B unparseable") << "date" << "2024-03-01" << "date" << "soon" << "date" << "";
    QTest::newRow("date A unparseable") << "date" << "" << "date" << "2024-03-01" << "date" << "";
    QTest::newRow("bool both") << "bool" << "1" << "bool" << "true" << "bool" << "true";
    QTest::newRow("bool one") << "bool" << "true" << "bool" << "false" << "bool" << "false";
    QTest::newRow("bool neither") << "bool" << "no" << "bool" << "no" << "bool" << "false";
    QTest::newRow("other type is B") << "float" << "1.5" << "float" << "2.5" << "float" << "2.5";
    QTest::newRow("types differ") << "bool" << "true" << "int" << "1" << "" << "";
}

void TestConstraintProperty::merge()
{
    QFETCH(QString, typeA);
    QFETCH(QString, valueA);
    QFETCH(QString, typeB);
    QFETCH(QString, valueB);
    QFETCH(QString, type);
    QFETCH(QString, value);

    const ConstraintProperty a = entry(QStringLiteral("a"), typeA, valueA);
    const ConstraintProperty b = entry(QStringLiteral("b"), typeB, valueB);
    const ConstraintProperty merged = a.merge(b);

    QCOMPARE(typeOf(merged), type);
    QCOMPARE(merged.getValue(), value);
    QCOMPARE(merged.isValid(), !type.isEmpty());
    if (type.isEmpty())
        QVERIFY(merged.getName().isNull());
    else
        QCOMPARE(merged.getName(), QStringLiteral("b"));
    // Both sides stay as they were.
    QCOMPARE(a.getValue(), valueA);
    QCOMPARE(b.getValue(), valueB);
}

QV_TEST_GUILESS_MAIN(TestConstraintProperty)
#include "tst_ConstraintProperty.moc"
