/*
 * Checks that records derived from XmlMapping survive the trip to XML text or file and back, and
 * that malformed input changes nothing in them. Small record types at the top each name their
 * fields once in map(), which serves both writing and reading, depending on the stream handed in.
 * The tests below fill or preset such a record, run it through toString, saveToFile, fromString or
 * loadFromFile, and compare the fields, the return value and the error text. Data-driven tests
 * take their rows from the slot with the same name plus _data. The later tests hold the record
 * tree reader to the results of the DOM parser, used as the reference.
 */
#include "util/FileSystemUtil.h"
#include "support/FileBytes.h"
#include "records/XmlMapping.h"
#include "records/XmlMappingStream.h"
#include "records/XmlMappingVector.h"
#include "records/XmlRecordTree.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <QtTest>

namespace {

// A nested record of two fields.
class Inner : public XmlMapping
{
public:
    QString name;
    int count = 0;

    QString tagName() const override { return QStringLiteral("inner"); }
    // Serves both directions: with a writing stream the members go out, with a reading one they
    // are filled. The pointers let the stream change the members in place.
    void map(XmlMappingStream &stream) override
    {
        mapString(stream, QStringLiteral("name"), &name);
        mapInt(stream, QStringLiteral("count"), &count);
    }
    // Compares the two mapped fields by value. A field added to map() has to be added here too, or
    // two differing records would count as equal.
    bool operator==(const Inner &o) const { return name == o.name && count == o.count; }
};

// Two registered classes for polymorphic lists.
class Shape : public XmlMapping
{
public:
    QString label;
    void map(XmlMappingStream &stream) override { mapString(stream, QStringLiteral("label"), &label); }
};

// Overrides copyFrom(), so clone() returns a Circle with the same field values. Square below
// leaves it out and shows the other outcome.
class Circle : public Shape
{
public:
    int radius = 0;
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<Circle>(other); }
    void map(XmlMappingStream &stream) override
    {
        // The base class maps first, so label stands before radius in the written text. Without
        // this call label would be neither written nor read.
        Shape::map(stream);
        mapInt(stream, QStringLiteral("radius"), &radius);
    }
};

// Has no copyFrom() on purpose of the clone test: clone() still returns a Square, but with default
// values.
class Square : public Shape
{
public:
    double side = 0;
    QString className() const override;
    void map(XmlMappingStream &stream) override
    {
        Shape::map(stream);
        mapDouble(stream, QStringLiteral("side"), &side);
    }
};

} // namespace

// Registration ties the class name to the type, so that a list item with type="Circle" can be
// created as a Circle. It stands outside the unnamed namespace, which is closed above and opened
// again below; the classes remain visible here because they are in the same source file.
XML_MAPPING_REGISTER_CLASS(Circle)
XML_MAPPING_REGISTER_CLASS(Square)

namespace {

// One record with every field kind.
class Everything : public XmlMapping
{
public:
    QString text;
    QString trimmed;
    bool flag = false;
    int number = 0;
    quint64 big = 0;
    quint16 hex16 = 0;
    qint64 hex64 = 0;
    double real = 0;
    QDateTime when;
    QByteArray bytes;
    QColor opaque;
    QColor translucent;
    // fill() leaves this one unset, so the round trip also covers a colour for which isValid() is
    // false.
    QColor invalid;
    QSize size;
    QPoint point;
    QPointF pointF;
    QRect rect;
    QRectF rectF;
    QStringList list;
    QMap<QString, QString> table;
    Inner inner;
    // Holds owning raw pointers, since the items are of different classes; the destructor deletes
    // them.
    QList<XmlMapping *> shapes;
    XmlMappingVector<Inner> items;
    XmlMappingVector<QString> words;
    // Stays empty in fill(), to show how an empty vector is written and read back.
    XmlMappingVector<Inner> none;

    // Deletes the list items, so a record must not be copied by value: two copies would hold the
    // same pointers and delete them twice.
    ~Everything() override { qDeleteAll(shapes); }
    QString tagName() const override { return QStringLiteral("everything"); }
    // The order of these calls is the order of the elements in the written file, which
    // goldenFile() compares byte for byte. Adding, renaming or moving a field therefore means
    // changing everything.xml as well. Reading does not depend on the order.
    void map(XmlMappingStream &stream) override
    {
        mapString(stream, QStringLiteral("text"), &text);
        mapTrimmedString(stream, QStringLiteral("trimmed"), &trimmed);
        mapBool(stream, QStringLiteral("flag"), &flag);
        mapInt(stream, QStringLiteral("number"), &number);
        mapInt64(stream, QStringLiteral("big"), &big);
        mapHex16(stream, QStringLiteral("hex16"), &hex16);
        mapHex64(stream, QStringLiteral("hex64"), &hex64);
        mapDouble(stream, QStringLiteral("real"), &real);
        mapDateTime(stream, QStringLiteral("when"), &when);
        mapByteArray(stream, QStringLiteral("bytes"), &bytes);
        mapColor(stream, QStringLiteral("opaque"), &opaque);
        mapColor(stream, QStringLiteral("translucent"), &translucent);
        mapColor(stream, QStringLiteral("invalid"), &invalid);
        mapSize(stream, QStringLiteral("size"), &size);
        mapPoint(stream, QStringLiteral("point"), &point);
        // Element names are independent of the member names: pointF is stored as point_f and rectF
        // as rect_f.
        mapPointF(stream, QStringLiteral("point_f"), &pointF);
        mapRect(stream, QStringLiteral("rect"), &rect);
        mapRectF(stream, QStringLiteral("rect_f"), &rectF);
        mapStringList(stream, QStringLiteral("list"), &list);
        mapStringMap(stream, QStringLiteral("table"), &table);
        mapObject(stream, QStringLiteral("inner"), inner);
        // An object list, unlike the vectors below, writes nothing at all when it is empty, and
        // picks the class of each item from its type attribute.
        mapObjectList(stream, QStringLiteral("shapes"), &shapes);
        mapObject(stream, QStringLiteral("items"), items);
        mapObject(stream, QStringLiteral("words"), words);
        mapObject(stream, QStringLiteral("none"), none);
    }

    // Gives the fields values that are awkward to write: characters that need escaping, limits of
    // number types, negative and very small numbers. Call it on a fresh record, because the
    // vectors are appended to and the shapes list is overwritten without deleting former items.
    void fill()
    {
        // Contains the five characters XML escapes, & ' < > and the double quote, plus one letter
        // outside ASCII.
        text = QStringLiteral("Tom & Jerry's <home> \"é\"");
        // The blanks are there to be lost: mapping this field trims the member itself, which
        // goldenFile() checks after saving.
        trimmed = QStringLiteral("  padded  ");
        flag = true;
        number = -42;
        // The largest unsigned 64-bit value, 2^64 - 1. Passing it through a signed 64-bit number
        // on the way would show up as -1.
        big = Q_UINT64_C(18446744073709551615);
        hex16 = 65535;
        // Needs 37 bits, so a conversion that went through a 32-bit integer would lose the leading
        // digits.
        hex64 = Q_INT64_C(0x123456789a);
        real = 3.14159265;
        when = QDateTime(QDate(2009, 12, 25), QTime(14, 3, 7));
        // Begins with a zero byte and ends with 0xff, so code that treats the bytes as a
        // zero-terminated or UTF-8 string would damage them.
        bytes = QByteArray::fromHex("000162696e617279ff");
        opaque = QColor(255, 128, 0);
        // The fourth argument is an alpha of 128, so this colour exercises the part that the
        // opaque one does not need.
        translucent = QColor(16, 32, 48, 128);
        size = QSize(640, 480);
        point = QPoint(-3, 7);
        pointF = QPointF(1.5, -0.25);
        rect = QRect(10, 20, 30, 40);
        // The height of 1e-7 checks that a very small number is not rounded to zero on its way
        // through text.
        rectF = QRectF(0.5, 1.5, 100.25, 1e-7);
        list = QStringList{ QStringLiteral("one"), QStringLiteral("two<") };
        // The keys b and B differ only in letter case and have to stay two entries. QMap keeps its
        // keys sorted, here as B, a, b, so the order of these inserts has no effect.
        table.insert(QStringLiteral("b"), QStringLiteral("2"));
        table.insert(QStringLiteral("B"), QStringLiteral("upper"));
        table.insert(QStringLiteral("a"), QStringLiteral("1 & 1"));
        inner.name = QStringLiteral("nested");
        inner.count = 3;
        auto *circle = new Circle;
        circle->label = QStringLiteral("round");
        circle->radius = 5;
        auto *square = new Square;
        square->label = QStringLiteral("box");
        square->side = 2.5;
        // From here on the record owns both objects and frees them in its destructor.
        shapes = { circle, square };
        Inner first;
        first.name = QStringLiteral("first");
        first.count = 1;
        Inner second;
        second.name = QStringLiteral("second");
        second.count = 2;
        items.append(first);
        items.append(second);
        words.append(QStringLiteral("a<b"));
        words.append(QStringLiteral("c"));
    }
};

// A record of two simple fields that is left unregistered: it can be read and written, but
// className() gives the general name and clone() gives null.
class Settings : public XmlMapping
{
public:
    QString value;
    int number = 0;
    QString tagName() const override { return QStringLiteral("settings"); }
    void map(XmlMappingStream &stream) override
    {
        mapString(stream, QStringLiteral("value"), &value);
        mapInt(stream, QStringLiteral("number"), &number);
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot whose name ends in
// _data is not a test of its own; it runs first and supplies the rows for its partner.
class TestXmlMapping : public QObject
{
    Q_OBJECT

private slots:
    void goldenFile();
    void readingRules();
    void readingRules_data();
    void polymorphicList();
    void vectorReading();
    void rawCharactersSurvive_data();
    void rawCharactersSurvive();
    void loadErrors();
    void unparsableTextIsNotRead_data();
    void unparsableTextIsNotRead();
    void saveErrors();
    void saveKeepsOldFileOnFailure();
    void streamBasics();
    void childLookups_data();
    void childLookups();
    void fieldReadingDefaults();
    void cloneAndClassTest();
    void equalsIgnoresUnmappedMembers();
    void rectanglesStayOnThePage_data();
    void rectanglesStayOnThePage();
    void readsAsTheDomParser_data();
    void readsAsTheDomParser();
    // Forwards to the rows of childLookups(), so the DOM stream and the record tree are held to
    // the same expectations.
    void treeChildLookups_data() { childLookups_data(); }
    void treeChildLookups();
};

// Saves a full record, compares the file with the stored one byte for byte, then loads it again
// and compares the fields.
void TestXmlMapping::goldenFile()
{
    Everything record;
    record.fill();
    QTemporaryDir dir;
    // The folders sub and folder do not exist yet, so saving has to create them.
    const QString path = dir.path() + QStringLiteral("/sub/folder/everything.xml");
    QString error;
    QVERIFY2(record.saveToFile(path, QString(), &error), qPrintable(error));
    // Saving runs map() on the record itself, so its trimmed member has lost the blanks by now.
    // That is also why the comparison with the loaded record further down can succeed.
    QCOMPARE(record.trimmed, QStringLiteral("padded"));

    const QByteArray written = fileBytes(path);
    const QByteArray expected = fileBytes(QStringLiteral(QV_TEST_DATA "/everything.xml"));
    QVERIFY(!expected.isEmpty());
    if (written != expected) {
        const QList<QByteArray> a = written.split('\n');
        const QList<QByteArray> b = expected.split('\n');
        // Runs to the end of the longer list; value() returns an empty line past the end of the
        // shorter one, where at() would abort.
        for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
            const QByteArray la = a.value(i);
            const QByteArray lb = b.value(i);
            // QFAIL leaves the test function, so the message shows the first differing line and
            // not a long series of follow-up differences.
            if (la != lb)
                QFAIL(qPrintable(QStringLiteral("line %1 differs:\n written: %2\nexpected: %3")
                                     .arg(i + 1)
                                     .arg(QString::fromUtf8(la), QString::fromUtf8(lb))));
        }
    }

    Everything loaded;
    QVERIFY2(loaded.loadFromFile(path, QString(), &error), qPrintable(error));
    // The field checks below repeat part of this on purpose: they compare typed values directly
    // and name the field that went wrong.
    QVERIFY(loaded.equals(&record));
    QCOMPARE(loaded.text, record.text);
    QCOMPARE(loaded.big, record.big);
    QCOMPARE(loaded.hex64, record.hex64);
    QCOMPARE(loaded.bytes, record.bytes);
    QCOMPARE(loaded.translucent, record.translucent);
    QVERIFY(!loaded.invalid.isValid());
    QCOMPARE(loaded.rect, record.rect);
    QCOMPARE(loaded.when, record.when);
    QCOMPARE(loaded.shapes.size(), 2);
    // The class test comes before the static_cast below, which is valid only if the item really is
    // a Circle.
    QVERIFY(loaded.shapes.at(0)->isA("Circle"));
    QVERIFY(loaded.shapes.at(1)->isA("Square"));
    QCOMPARE(static_cast<Circle *>(loaded.shapes.at(0))->radius, 5);
    QCOMPARE(loaded.items.size(), 2);
    QCOMPARE(loaded.items.at(1).name, QStringLiteral("second"));
    QCOMPARE(QStringList(loaded.words.begin(), loaded.words.end()),
             (QStringList{ QStringLiteral("a<b"), QStringLiteral("c") }));
    QCOMPARE(loaded.none.size(), 0);
}

// Each row gives a text, the root tag to ask for, the expected return value of fromString() and
// the expected fields. The record starts with "keep" and 9, so these two in a row mean that the
// field was left alone.
void TestXmlMapping::readingRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number");

    QTest::newRow("plain") << "<settings><value val=\"x\"/><number val=\"4\"/></settings>" << QString() << true
                           << "x" << 4;
    // A root with another name than the record's tagName() makes the read fail, and no field is
    // touched.
    QTest::newRow("other root") << "<other><value val=\"x\"/></other>" << QString() << false << "keep" << 9;
    QTest::newRow("root letter case") << "<Settings><value val=\"x\"/></Settings>" << QString() << false << "keep"
                                      << 9;
    // A tag passed in replaces tagName() as the expected root. The text has no number element, so
    // number stays 9.
    QTest::newRow("explicit tag") << "<dump><value val=\"y\"/></dump>" << "dump" << true << "y" << 9;
    // Only the first child with a matching name counts; the second value is ignored rather than
    // overwriting the first.
    QTest::newRow("first of two wins") << "<settings><value val=\"a\"/><value val=\"b\"/></settings>" << QString()
                                       << true << "a" << 9;
    QTest::newRow("any order, unknown ignored")
        << "<settings><zzz/><number val=\"5\"/><value val=\"v\"/></settings>" << QString() << true << "v" << 5;
    QTest::newRow("deeper not searched") << "<settings><x><value val=\"deep\"/></x></settings>" << QString() << true
                                         << "keep" << 9;
    QTest::newRow("own type ignored") << "<settings type=\"Foo\"><value val=\"t\"/></settings>" << QString() << true
                                      << "t" << 9;
    // References are decoded once: &amp;amp; becomes &amp; and is not decoded again to a plain &.
    QTest::newRow("entities") << "<settings><value val=\"&lt;&amp;amp;&apos;&quot;\"/></settings>" << QString()
                              << true << "<&amp;'\"" << 9;
    // An element without its val attribute is different from no element at all: it sets the field
    // to an empty string or 0 instead of keeping the old value.
    QTest::newRow("missing attribute") << "<settings><value/><number/></settings>" << QString() << true << "" << 0;
    // A number must be valid as a whole. 12x gives 0, neither 12 nor the former 9.
    QTest::newRow("bad number") << "<settings><number val=\"12x\"/></settings>" << QString() << true << "keep" << 0;
    QTest::newRow("no root") << "not xml at all" << QString() << false << "keep" << 9;
    // A cut text is not read as far as it goes: nothing of it is taken.
    QTest::newRow("cut text") << "<settings><number val=\"3\"/><value" << QString() << false << "keep" << 9;
}

void TestXmlMapping::readingRules()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(bool, read);
    QFETCH(QString, value);
    QFETCH(int, number);
    Settings s;
    // Non-default values, so that a field that was left alone can be told from one that was reset.
    s.value = QStringLiteral("keep");
    s.number = 9;
    QCOMPARE(s.fromString(text, tag), read);
    QCOMPARE(s.value, value);
    QCOMPARE(s.number, number);
}

void TestXmlMapping::polymorphicList()
{
    Everything record;
    // Of the four items two remain. The type attribute decides, not the element name: "other" with
    // type Square is taken, while an unknown type and a missing type are skipped without making a
    // gap in the list.
    record.fromString(QStringLiteral("<everything><shapes>"
                                     "<OBJECT type=\"Circle\"><radius val=\"1\"/></OBJECT>"
                                     "<OBJECT type=\"Unknown\"><radius val=\"2\"/></OBJECT>"
                                     "<OBJECT><radius val=\"3\"/></OBJECT>"
                                     "<other type=\"Square\"><side val=\"4\"/></other>"
                                     "</shapes></everything>"));
    QCOMPARE(record.shapes.size(), 2);
    QVERIFY(record.shapes.at(0)->isA("Circle"));
    QVERIFY(record.shapes.at(1)->isA("Square"));

    // onlyClass leaves out the other classes.
    XmlMappingStream stream;
    QDomDocument doc;
    doc.setContent(QByteArray("<l><OBJECT type=\"Circle\"/><OBJECT type=\"Square\"/></l>"));
    // A stream constructed from an element reads the children of that element.
    XmlMappingStream reader(doc.documentElement());
    QList<XmlMapping *> list;
    // With an empty name there is no wrapper element, and the items are taken straight from the
    // current element. The last argument limits the list to Square, so the Circle in the same text
    // is passed over.
    XmlMapping::mapObjectList(reader, QString(), &list, "Square");
    QCOMPARE(list.size(), 1);
    QVERIFY(list.at(0)->isA("Square"));
    // Items read into a plain list belong to the caller.
    qDeleteAll(list);

    // Typed lists drop items of other classes.
    QList<Circle *> circles;
    XmlMappingStream reader2(doc.documentElement());
    // The element type of the list does the filtering here, so a QList<Circle *> never receives
    // the Square, whose pointer would be wrong for it.
    XmlMapping::mapObjectList(reader2, QString(), &circles);
    QCOMPARE(circles.size(), 1);
    qDeleteAll(circles);

    // A missing wrapper empties the list; an empty list writes nothing.
    record.fromString(QStringLiteral("<everything/>"));
    // An absent wrapper is treated as an empty list, in contrast to simple fields, which keep
    // their value when their element is absent.
    QVERIFY(record.shapes.isEmpty());
    QVERIFY(!record.toString(QStringLiteral("everything")).contains(QStringLiteral("shapes")));
}

void TestXmlMapping::vectorReading()
{
    Everything record;
    record.fill();
    // Taken before the record is read again, to show below that the copy shares no elements with
    // the original.
    XmlMappingVector<Inner> copy = record.items;
    // Reading replaces; names other than OBJECT, typed children, text and comments.
    const QString text = QStringLiteral(
        "<everything><items>text<!-- c --><OBJECT><name val=\"x\"/></OBJECT>"
        "<item type=\"Circle\"><count val=\"7\"/></item><OBJECT/></items>"
        "<words><OBJECT/><OBJECT val=\"w\"/></words></everything>");
    QVERIFY(record.fromString(text));
    // The same text is read a second time because reading has to replace the elements. If it
    // appended, items would hold six elements instead of three.
    QVERIFY(record.fromString(text));
    // Three child elements give three items. The text and the comment between them do not count,
    // and the last, empty OBJECT gives an Inner with default values.
    QCOMPARE(record.items.size(), 3);
    QCOMPARE(record.items.at(0).name, QStringLiteral("x"));
    QCOMPARE(record.items.at(0).count, 0);
    // For a vector the element name and the type attribute have no influence: the item marked as
    // Circle is read as an Inner.
    QCOMPARE(record.items.at(1).count, 7);
    QCOMPARE(record.words.size(), 2);
    // An OBJECT without val still takes a place in the list, as an empty string, so the positions
    // of later words do not shift.
    QCOMPARE(record.words.at(0), QString());
    QCOMPARE(copy.size(), 2); // the copy kept its own elements

    // No element: empty, even when it held elements.
    QVERIFY(record.fromString(QStringLiteral("<everything/>")));
    QCOMPARE(record.items.size(), 0);

    // An empty vector writes its two lines.
    QVERIFY(record.toString(QStringLiteral("r")).contains(QStringLiteral("  <none>\n  </none>\n")));
}

// Values that a standard XML parser would change or refuse when they stand raw in an attribute.
// Each has to come back exactly as it was.
void TestXmlMapping::rawCharactersSurvive_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("line break and tab") << QStringLiteral("a\nb\tc");
    // XML parsers turn raw line breaks in attribute values into blanks and fold a carriage return
    // with line feed into one character, so this value survives only with special care while
    // reading.
    QTest::newRow("carriage returns") << QStringLiteral("x\r\ny\rz\n");
    // XML 1.0 does not permit these control characters in a document, not even as references.
    QTest::newRow("control character") << QStringLiteral("bell\x07 and \x01\x1f end");
    // U+F8E0 and U+E001 lie in Unicode's private use area. A value that already contains such
    // characters has to pass through unaltered as well.
    QTest::newRow("marker lookalike") << (QStringLiteral("p") + QChar(0xF8E0) + QStringLiteral("\x02") + QChar(0xE001));
    QTest::newRow("leading and trailing blanks") << QStringLiteral("  both  ");
    // These symbols take two UTF-16 units each in a QString, and the pair must not be split or
    // replaced.
    QTest::newRow("outside the basic plane") << QStringLiteral("😀 𝄞 café <&>");
}

// Takes each value through both routes, text in memory and a file on disk, since the file adds the
// encoding to bytes and back.
void TestXmlMapping::rawCharactersSurvive()
{
    QFETCH(QString, value);
    Settings s;
    s.value = value;
    const QString text = s.toString(QStringLiteral("settings"), true);
    // Written raw, as the format says.
    QVERIFY(text.contains(QStringLiteral("<value val=\"") + XmlMapping::escape(value) + QStringLiteral("\"/>")));

    Settings fromText;
    QVERIFY(fromText.fromString(text));
    QCOMPARE(fromText.value, value);

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/s.xml");
    QVERIFY(s.saveToFile(path));
    Settings fromFile;
    QString error;
    QVERIFY2(fromFile.loadFromFile(path, QString(), &error), qPrintable(error));
    QCOMPARE(fromFile.value, value);
}

void TestXmlMapping::loadErrors()
{
    QTemporaryDir dir;
    Settings s;
    s.value = QStringLiteral("keep");
    const QString missing = dir.path() + QStringLiteral("/missing.xml");
    QString error;
    QVERIFY(!s.loadFromFile(missing, QString(), &error));
    QCOMPARE(error, QStringLiteral("%1 does not exist").arg(missing));

    const QString empty = dir.path() + QStringLiteral("/empty.xml");
    QFile f(empty);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Cleared before each attempt, so that the message of an earlier failure cannot satisfy the
    // checks that follow.
    error.clear();
    QVERIFY(!s.loadFromFile(empty, QString(), &error));
    // The message has the form error parsing:"path"#text#line N#column M. Its middle part comes
    // from the parser, so only the parts around it are checked.
    QVERIFY2(error.startsWith(QStringLiteral("error parsing:\"") + empty + QStringLiteral("\"#")), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("#line ")));
    QVERIFY(error.contains(QStringLiteral("#column ")));

    // Another root: nothing is read and no error text is given.
    const QString other = dir.path() + QStringLiteral("/other.xml");
    QFile o(other);
    QVERIFY(o.open(QIODevice::WriteOnly));
    o.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n  <value val=\"x\"/>\n</Settings>\n");
    o.close();
    error.clear();
    QVERIFY(!s.loadFromFile(other, QString(), &error));
    // The file parses but has the wrong root, Settings instead of settings. An empty error text
    // therefore does not mean success; the return value has to be checked.
    QVERIFY(error.isEmpty());
    QCOMPARE(s.value, QStringLiteral("keep"));
}

// Every row is a text that does not parse as a whole, though many contain a complete number
// element before the break.
void TestXmlMapping::unparsableTextIsNotRead_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray whole = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<settings>\n  <number val=\"3\"/>\n"
                             "  <value val=\"new\"/>\n</settings>\n";
    // Cut after the first field, inside the second, before and inside the closing tag.
    for (const QByteArray &mark : { QByteArray("<value"), QByteArray("val=\"ne"), QByteArray("</set"),
                                    QByteArray("</settings") }) {
        // Points just behind the mark, so the cut keeps the mark itself. For "<value" this is 73 +
        // 6 = 79, which ends the text right after the element name.
        const qsizetype at = whole.indexOf(mark) + mark.size();
        QTest::newRow(("cut at " + QByteArray::number(at)).constData()) << whole.left(at);
    }
    // Both fields are complete here and only the closing root tag is lacking, which is still
    // enough to refuse the text.
    QTest::newRow("cut after the fields") << whole.left(whole.indexOf("</settings>"));
    QTest::newRow("mismatched tag") << QByteArray("<settings><number val=\"3\"></settings>");
    QTest::newRow("unclosed attribute") << QByteArray("<settings><number val=\"3/><value val=\"new\"/></settings>");
    // The first root is complete and correct; the text is refused because XML allows one root
    // element.
    QTest::newRow("second root") << QByteArray("<settings><number val=\"3\"/></settings><settings/>");
}

void TestXmlMapping::unparsableTextIsNotRead()
{
    QFETCH(QByteArray, text);
    Settings fromText;
    fromText.value = QStringLiteral("keep");
    fromText.number = 9;
    QString error;
    // Without a file the message has no path, so it starts with "error parsing#" instead of "error
    // parsing:" and the quoted path.
    QVERIFY(!fromText.fromString(QString::fromUtf8(text), QString(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("error parsing#")) && error.contains(QStringLiteral("#line ")),
             qPrintable(error));
    QCOMPARE(fromText.value, QStringLiteral("keep"));
    // In most rows the number 3 stands before the error. Keeping 9 shows that fields are assigned
    // only after the whole text has parsed.
    QCOMPARE(fromText.number, 9);

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    Settings fromFile;
    fromFile.value = QStringLiteral("keep");
    fromFile.number = 9;
    error.clear();
    QVERIFY(!fromFile.loadFromFile(path, QString(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("error parsing:\"") + path), qPrintable(error));
    QCOMPARE(fromFile.value, QStringLiteral("keep"));
    QCOMPARE(fromFile.number, 9);
}

void TestXmlMapping::saveErrors()
{
    QTemporaryDir dir;
    Settings s;
    QString error = QStringLiteral("untouched");
    // An empty path returns false without writing to the error string, so a caller cannot rely on
    // a message being there.
    QVERIFY(!s.saveToFile(QString(), QString(), &error));
    QCOMPARE(error, QStringLiteral("untouched"));

    const QString readOnly = dir.path() + QStringLiteral("/ro.xml");
    QVERIFY(s.saveToFile(readOnly));
    // Takes away the owner's write permission from a file that exists, so the next save fails on
    // access and not on creation. The message gives the file name without its folder.
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QVERIFY(!s.saveToFile(readOnly, QString(), &error));
    QCOMPARE(error, QStringLiteral("no write access on ro.xml"));

    // A path whose folder is a file cannot be created.
    const QString blocked = readOnly + QStringLiteral("/inside/new.xml");
    QVERIFY(!s.saveToFile(blocked, QString(), &error));
    QCOMPARE(error, QStringLiteral("can't create new.xml!!"));

    // Tag: empty means tagName, which the file starts with after its header.
    const QString path = dir.path() + QStringLiteral("/a/b/c.xml");
    // Saving with the default tag and into two folders that do not exist yet.
    QVERIFY(s.saveToFile(path));
    QVERIFY(fileBytes(path).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<settings>\n"));
}

void TestXmlMapping::saveKeepsOldFileOnFailure()
{
    // A write that fails midway (here: a file size limit, which binds whoever
    // runs the test) is reported and leaves the former file whole.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/keep.xml");
    Settings s;
    s.value = QStringLiteral("first");
    QVERIFY(s.saveToFile(path));
    const QByteArray before = fileBytes(path);

    // The text of 200000 characters is far beyond the limit of 4096 bytes set below, so the write
    // is bound to fail partway.
    s.value = QString(200000, QLatin1Char('x'));
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that saveToFile() can report.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so an ordinary user can raise the soft
    // one again afterwards.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool saved = s.saveToFile(path, QString(), &error);
    // The limit goes back before the result is checked: a failing QVERIFY leaves the function at
    // once, and later tests would then run with a limit of 4096 bytes.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!saved);
    QVERIFY(error.startsWith(QStringLiteral("Can't write keep.xml")));
    QCOMPARE(fileBytes(path), before);
    // No half-written or temporary file may remain beside the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(QStringLiteral("keep.xml")));
}

void TestXmlMapping::streamBasics()
{
    QString target = QStringLiteral("before");
    XmlMappingStream stream;
    // Writing starts behind what the string already holds; it does not clear it. The second
    // argument asks for the XML header.
    stream.openString(&target, true);
    stream.indent();
    stream.indent();
    stream.indent();
    // Three levels of indentation at two blanks each give the six blanks in front of <x/>.
    stream.writeIndentedLine(QStringLiteral("<x/>"));
    QCOMPARE(target, QStringLiteral("before<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n      <x/>\n"));

    XmlMappingStream never;
    never.writeIndentedLine(QStringLiteral("lost"));
    // A stream that was never opened counts as writing, and its output goes nowhere. It therefore
    // also escapes, as the check further down shows.
    QVERIFY(never.isWriting());
    QVERIFY(!never.isReading());
    QCOMPARE(never.escapeIfWriting(QStringLiteral("<")), QStringLiteral("&lt;"));

    Settings s;
    s.value = QStringLiteral("v");
    // A field with its default value is written too, so number appears as 0 instead of being left
    // out.
    QCOMPARE(s.toString(QStringLiteral("settings")),
             QStringLiteral("<settings>\n  <value val=\"v\"/>\n  <number val=\"0\"/>\n</settings>\n"));
    // Escaping does not look for references that are already there: the & of &amp; is escaped once
    // more, which decoding once then undoes exactly.
    QCOMPARE(XmlMapping::escape(QStringLiteral("&amp;<>\"'")), QStringLiteral("&amp;amp;&lt;&gt;&quot;&apos;"));
}

// Lists the children of an element, the names to look up one after another on the same stream, and
// the val expected for each, with "-" for no such child. The order of lookups matters: in the
// namesakes row, a is asked for after b, and the answer has to be the first a with 1, not the next
// one with 3.
void TestXmlMapping::childLookups_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<QStringList>("lookups");
    QTest::addColumn<QStringList>("found");
    const QString abc = QStringLiteral("<a val=\"1\"/><b val=\"2\"/><c val=\"3\"/>");
    QTest::newRow("in order") << abc << QStringList{"a", "b", "c"} << QStringList{"1", "2", "3"};
    QTest::newRow("reversed") << abc << QStringList{"c", "b", "a"} << QStringList{"3", "2", "1"};
    QTest::newRow("again and missing") << abc << QStringList{"b", "b", "zz", "a", "c", "c"}
                                       << QStringList{"2", "2", "-", "1", "3", "3"};
    // A later namesake is never taken, wherever the last lookup ended.
    QTest::newRow("namesakes") << QStringLiteral("<a val=\"1\"/><b val=\"2\"/><a val=\"3\"/><c val=\"4\"/>")
                               << QStringList{"b", "a", "c", "a", "b", "a"} << QStringList{"2", "1", "4", "1", "2", "1"};
    QTest::newRow("no children") << QString() << QStringList{"a"} << QStringList{"-"};
}

void TestXmlMapping::childLookups()
{
    QFETCH(QString, children);
    QFETCH(QStringList, lookups);
    QFETCH(QStringList, found);
    QDomDocument doc;
    // Both %1 are replaced, so the same children stand inside x and directly under the root. A
    // lookup that went into the nested element or stayed there would find a node of the same name
    // but in the wrong place.
    QVERIFY(XmlMapping::parseDocument(QStringLiteral("<r><x>%1</x>%1</r>").arg(children).toUtf8(), &doc));
    XmlMappingStream stream(doc.documentElement());
    const QDomElement nested = doc.documentElement().firstChildElement(QStringLiteral("x"));
    QStringList got;
    for (const QString &name : lookups) {
        const QDomElement e = stream.childOfCurrent(name);
        // Compares node identity, not content, with the plain search from the first child. For a
        // missing name both sides are null elements.
        QCOMPARE(e, doc.documentElement().firstChildElement(name));
        got << (e.isNull() ? QStringLiteral("-") : e.attribute(QStringLiteral("val")));
        // Reading a nested record in between leaves the outer element's lookups as they were.
        stream.setCurrentElement(nested);
        QCOMPARE(stream.childOfCurrent(name), nested.firstChildElement(name));
        // Returns to the outer element, so the next round continues its series of lookups after
        // the detour.
        stream.setCurrentElement(doc.documentElement());
    }
    QCOMPARE(got, found);
}

// Shows field by field what a read does with absent, empty and odd input. Members that are preset
// here and have no usable input in the text have to keep their values.
void TestXmlMapping::fieldReadingDefaults()
{
    Everything r;
    r.number = 5;
    r.flag = true;
    r.opaque = Qt::red;
    r.when = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    r.table.insert(QStringLiteral("k"), QStringLiteral("v"));
    r.inner.name = QStringLiteral("kept");
    const QDateTime when = r.when;
    QVERIFY(r.fromString(QStringLiteral(
        "<everything><flag val=\"TRUE\"/><when val=\"\"/><list val=\";a;;b;c;\"/>"
        "<hex16 val=\"1ABCD\"/><table><x key=\"k\" val=\"1\"/><x key=\"k\" val=\"2\"/><x val=\"n\"/></table>"
        "<translucent val=\"\" alpha=\"40\"/><rect/><inner/></everything>")));
    // No number element in the text, so the old value stays.
    QCOMPARE(r.number, 5);
    // The element is present, so the old true is replaced. Upper-case TRUE does not count as true.
    QCOMPARE(r.flag, false);
    QCOMPARE(r.opaque, QColor(Qt::red));
    // An empty val does not reset a date, unlike a number or a string.
    QCOMPARE(r.when, when);
    // Empty parts of ";a;;b;c;" are dropped, including those at the start and the end.
    QCOMPARE(r.list, (QStringList{ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }));
    // 1ABCD needs 17 bits; the lower 16 remain, which is ABCD.
    QCOMPARE(r.hex16, quint16(0xABCD));
    // When a key occurs twice the last entry wins, the opposite of the rule for fields that occur
    // twice.
    QCOMPARE(r.table.value(QStringLiteral("k")), QStringLiteral("2"));
    // An entry without a key attribute is stored under the empty key.
    QCOMPARE(r.table.value(QString()), QStringLiteral("n"));
    // With an empty val the colour is black, but the alpha attribute still counts.
    QCOMPARE(r.translucent, QColor(0, 0, 0, 40));
    QVERIFY(r.rect.isNull());
    // An inner element without children is read, yet it resets nothing in the nested record.
    QCOMPARE(r.inner.name, QStringLiteral("kept"));

    // "1" reads true; "yes" and "0" false.
    for (const auto &[text, expected] : { std::pair{ "1", true }, { "true", true }, { "yes", false }, { "0", false } }) {
        // Starts from the opposite value, so a read that did nothing would fail the check.
        r.flag = !expected;
        QVERIFY(r.fromString(QStringLiteral("<everything><flag val=\"%1\"/></everything>").arg(QLatin1String(text))));
        QCOMPARE(r.flag, expected);
    }
}

void TestXmlMapping::cloneAndClassTest()
{
    Circle circle;
    circle.label = QStringLiteral("c");
    circle.radius = 9;
    // The caller owns the object that clone() returns.
    XmlMapping *copy = circle.clone();
    QVERIFY(copy);
    QVERIFY(copy->isA("Circle"));
    QVERIFY(!copy->isA("circle"));
    QVERIFY(!copy->isA(nullptr));
    // Holds because Circle has a copyFrom() that takes over the fields of the original.
    QVERIFY(copy->equals(&circle));
    delete copy;

    Square square;
    square.side = 3;
    XmlMapping *fresh = square.clone(); // no copyFrom: a new object with default values
    QVERIFY(fresh);
    // The original has 3. The default shows that clone() created a new Square and copied nothing
    // into it.
    QCOMPARE(static_cast<Square *>(fresh)->side, 0.0);
    delete fresh;

    Settings unregistered;
    QCOMPARE(unregistered.className(), QStringLiteral("XmlMapping"));
    // Without registration there is no way to create an object by class name, so clone() returns
    // null.
    QVERIFY(!unregistered.clone());
    // Class names are matched with their letter case, so "circle" creates nothing.
    QVERIFY(!XmlMapping::createInstance(QStringLiteral("circle")));
}

void TestXmlMapping::equalsIgnoresUnmappedMembers()
{
    Everything a;
    Everything b;
    a.fill();
    b.fill();
    // Both records have their own Circle and Square, at different addresses, so equality here is
    // about content and not about pointers.
    QVERIFY(a.equals(&b));
    // Was -42 from fill(); one differing field is enough to make the records unequal.
    b.number = 1;
    QVERIFY(!a.equals(&b));
}

// Gives the attributes of a rect element and the rectangle expected from them. Positions and sizes
// are limited to between -30000 and 30000, so that adding them cannot overflow an int.
void TestXmlMapping::rectanglesStayOnThePage_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("on the page") << "x=\"-20\" y=\"30\" width=\"400\" height=\"50\"" << QRect(-20, 30, 400, 50);
    // Unlimited, the right edge would be 200 + 2147483647 - 1, which does not fit an int. With the
    // width cut to 30000 it is 30199.
    QTest::newRow("right edge past the largest int") << "x=\"200\" y=\"0\" width=\"2147483647\" height=\"10\""
                                                     << QRect(200, 0, 30000, 10);
    QTest::newRow("bottom edge past the largest int") << "x=\"0\" y=\"2147483647\" width=\"1\" height=\"2147483647\""
                                                      << QRect(0, 30000, 1, 30000);
    // Negative sizes are limited in the same way and not made positive; the -5 is within the range
    // and stays.
    QTest::newRow("left and top below the smallest int")
        << "x=\"-2147483648\" y=\"-2147483648\" width=\"-2147483648\" height=\"-5\"" << QRect(-30000, -30000, -30000, -5);
    // A number that does not fit an int is read as 0, not as the limit, and the other three
    // attributes are still used.
    QTest::newRow("beyond int reads as nothing") << "x=\"99999999999\" y=\"1\" width=\"2\" height=\"3\"" << QRect(0, 1, 2, 3);
}

void TestXmlMapping::rectanglesStayOnThePage()
{
    QFETCH(QString, attributes);
    QFETCH(QRect, expected);
    Everything record;
    QVERIFY(record.fromString(QStringLiteral("<everything><rect %1/></everything>").arg(attributes)));
    QCOMPARE(record.rect, expected);
    // The expected edge is computed in 64 bits, so an overflow in the rectangle cannot be matched
    // by the same overflow on this side. For the first row it is -20 + 400 - 1 = 379.
    QCOMPARE(qint64(record.rect.right()), qint64(expected.x()) + expected.width() - 1);
    QCOMPARE(qint64(record.rect.bottom()), qint64(expected.y()) + expected.height() - 1);
}

// Files and texts are read through a record tree; what a DOM document gives stays the measure:
// the same record from every text the DOM parser takes, the same error for every one it refuses.
void TestXmlMapping::readsAsTheDomParser_data()
{
    // Holds bytes and not a QString, because several rows depend on the encoding or are not valid
    // UTF-8.
    QTest::addColumn<QByteArray>("bytes");
    Everything full;
    full.fill();
    // A complete, well-formed record. The cut rows and the damaged rows below are made from it.
    const QByteArray written = full.toString(QStringLiteral("everything"), true).toUtf8();
    QTest::newRow("every field") << written;
    // Expected from the DOM side: the first number and the first name count, and the number inside
    // zz is not reached.
    QTest::newRow("out of order, namesakes, unknown and nested")
        << QByteArray("<everything><inner><count val=\"2\"/><name val=\"n1\"/><name val=\"n2\"/></inner>"
                      "<number val=\"1\"/><zz><number val=\"9\"/></zz><number val=\"2\"/><text val=\"t\"/>"
                      "<items><OBJECT><name val=\"i\"/></OBJECT><x><count val=\"4\"/></x></items>"
                      "<table><a key=\"k\" val=\"1\"/><b key=\"k\" val=\"2\"/><c val=\"n\"/></table>"
                      "<words><OBJECT val=\"w1\"/><OBJECT/><OBJECT val=\"\"/></words></everything>");
    // Comments, CDATA and instructions contain text that looks like fields. A reader that scanned
    // for tags without recognising these would pick it up.
    QTest::newRow("text, comments, CDATA and instructions between fields")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- a -->\n<everything>some text<!-- <text val=\"no\"/> -->"
                      "<![CDATA[<number val=\"7\"/>]]><?pi <flag val=\"true\"/>?>\n  <text val=\"yes\">inner"
                      "<!-- c --></text><number val=\"3\"/></everything>\n<!-- after -->\n");
    // Mixes raw tabs and line breaks with the same characters written as references, which XML
    // treats differently in attribute values.
    QTest::newRow("references and raw characters")
        << QByteArray("<everything><text val=\"a\tb\nc\rd&#10;e&#9;f&#13;&amp;&lt;&gt;&quot;&apos;\x01\x1f\"/>"
                      "<trimmed val='single \"quoted\"\n'/><list val=\"\xef\xa3\xa0;\xef\xa3\xa0\x02;x\"/>"
                      "<table><e key=\"\x03k\" val=\"&#x1F600;\xf0\x9f\x98\x80\"/></table></everything>");
    QTest::newRow("prefixed names")
        << QByteArray("<everything xmlns:p=\"urn:p\"><p:text val=\"p\"/><text p:val=\"q\" val=\"r\"/>"
                      "<p:number val=\"5\"/></everything>");
    QTest::newRow("missing and empty values")
        << QByteArray("<everything><number/><real val=\"\"/><opaque val=\"\"/><translucent alpha=\"7\"/>"
                      "<size width=\"3\"/><when val=\"\"/><rect x=\"1\"/><bytes val=\"@@\"/><inner/><shapes/>"
                      "</everything>");
    // A lone 0xe9 is valid Latin-1 but not valid UTF-8, so the result depends on following the
    // declared encoding.
    QTest::newRow("Latin-1 file")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><everything><text val=\"caf\xe9\"/>"
                      "</everything>");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<?xml version='1.0' encoding='utf-8'?><everything>"
                                                   "<text val=\"bom\"/></everything>");
    QByteArray utf16("\xff\xfe");
    const QString wide = QStringLiteral("<everything><text val=\"\u00e9\u4e2d\"/><number val=\"4\"/></everything>");
    // Two bytes for each UTF-16 unit, in the byte order of the machine. The mark in front, ff fe,
    // announces little-endian order.
    utf16.append(reinterpret_cast<const char *>(wide.utf16()), wide.size() * 2);
    QTest::newRow("UTF-16 file") << utf16;
    QTest::newRow("version 1.1") << QByteArray("<?xml version=\"1.1\"?><everything><number val=\"4\"/></everything>");
    QTest::newRow("internal entity")
        << QByteArray("<!DOCTYPE everything [<!ENTITY me \"mine\">]><everything><text val=\"&me;\"/></everything>");
    // Parses but has the wrong root, which is the case where parsing succeeds and reading still
    // returns false.
    QTest::newRow("other root") << QByteArray("<settings><value val=\"x\"/></settings>");
    // Forms at the edge of the plain form that records are written in.
    QTest::newRow("declarations of every part")
        << QByteArray("<?xml version='1.0' encoding=\"utf-8\" standalone='yes'  ?>\r\n<everything\t/>\n");
    QTest::newRow("blanks around equal signs and in end tags")
        << QByteArray("<everything ><text\nval = 'v' /><inner\r\n><name val=\"n\"></name ></inner\t></everything >");
    // U+D7FF and U+E000 are the neighbours of the surrogate range, and U+10FFFF is the last code
    // point there is.
    QTest::newRow("references at their limits")
        << QByteArray("<everything><text val=\"&#65;&#x41;&#x10FFFF;&#xD7FF;&#xE000;&#xFFFD;\"/></everything>");
    QTest::newRow("reference beyond the characters") << QByteArray("<everything><text val=\"&#x110000;\"/></everything>");
    QTest::newRow("reference to a non-character") << QByteArray("<everything><text val=\"&#xFFFE;\"/></everything>");
    QTest::newRow("reference to a surrogate") << QByteArray("<everything><text val=\"&#xD800;\"/></everything>");
    QTest::newRow("reference with an upper-case x") << QByteArray("<everything><text val=\"&#X41;\"/></everything>");
    QTest::newRow("reference without digits") << QByteArray("<everything><text val=\"&#x;&#;\"/></everything>");
    // Leading zeros are allowed in a reference, so the number of digits does not tell whether the
    // value is too large. This one is 0x41.
    QTest::newRow("long reference") << QByteArray("<everything><text val=\"&#x000000000041;\"/></everything>");
    // Goes through sequences of one to four bytes with code points at the edges of their ranges,
    // such as c2 80 for U+0080 and df bf for U+07FF.
    QTest::newRow("every UTF-8 length")
        << QByteArray("<everything><text val=\"\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80"
                      "\xf4\x8f\xbf\xbf\"/></everything>");
    // Both sequences spell a slash in more bytes than needed, which UTF-8 forbids.
    QTest::newRow("overlong UTF-8") << QByteArray("<everything><text val=\"\xc0\xaf\xe0\x80\xaf\"/></everything>");
    QTest::newRow("UTF-8 surrogate") << QByteArray("<everything><text val=\"\xed\xa0\x80\"/></everything>");
    QTest::newRow("UTF-8 non-character") << QByteArray("<everything><text val=\"\xef\xbf\xbf\"/></everything>");
    // Two bytes of a three-byte sequence, followed directly by the closing quote, which must not
    // be swallowed as the third.
    QTest::newRow("UTF-8 cut in a value") << QByteArray("<everything><text val=\"\xe4\xb8\"/></everything>");
    QTest::newRow("UTF-8 beyond the characters") << QByteArray("<everything><text val=\"\xf4\x90\x80\x80\"/></everything>");
    QTest::newRow("attributes without a blank between")
        << QByteArray("<everything><size width=\"1\"height=\"2\"/></everything>");
    QTest::newRow("namespace attribute") << QByteArray("<everything xmlns=\"urn:x\"><text val=\"x\"/></everything>");
    QTest::newRow("text in an element") << QByteArray("<everything><text val=\"x\">&amp; y</text> z</everything>");
    QTest::newRow("names with digits, dots and hyphens")
        << QByteArray("<everything><a-1.b c.d-2=\"1\"/><text val=\"t\"/></everything>");
    // The end tag begins with the right name and goes on. Comparing only as many characters as the
    // start tag has would accept it.
    QTest::newRow("end tag longer than its start") << QByteArray("<everything><text val=\"x\"></textx></everything>");
    // An XML declaration is allowed only at the very start, so one blank before it matters.
    QTest::newRow("declaration not first") << QByteArray(" <?xml version=\"1.0\"?><everything/>");
    QTest::newRow("declaration without blank") << QByteArray("<?xmlversion=\"1.0\"?><everything/>");
    // Refused texts.
    for (const qsizetype cut : { qsizetype(0), qsizetype(1), qsizetype(40), written.size() / 2, written.size() - 2 })
        QTest::newRow(("cut at " + QByteArray::number(cut)).constData()) << written.left(cut);
    QTest::newRow("mismatched tag") << QByteArray("<everything><inner></everything></inner>");
    QTest::newRow("unknown entity") << QByteArray("<everything><text val=\"&nbsp;\"/></everything>");
    QTest::newRow("attribute twice") << QByteArray("<everything><text val=\"a\" val=\"b\"/></everything>");
    QTest::newRow("invalid reference") << QByteArray("<everything><text val=\"&#0;\"/></everything>");
    QTest::newRow("bad UTF-8") << QByteArray("<everything><text val=\"\xc3\x28\"/></everything>");
    QTest::newRow("less-than in a value") << QByteArray("<everything><text val=\"a<b\"/></everything>");
    QTest::newRow("second root") << QByteArray("<everything/><everything/>");
    QTest::newRow("nothing but a declaration") << QByteArray("<?xml version=\"1.0\"?>");
    QTest::newRow("empty prefix") << QByteArray("<everything><:text val=\"x\"/></everything>");
    QTest::newRow("comment with two hyphens") << QByteArray("<everything><!-- a -- b --></everything>");
    // The written record with a few bytes changed, inserted or removed, as a damaged file would
    // be: whatever reader takes it, it reads what the DOM parser reads.
    static const char tricky[] = "<>&;#x\"'= /\t\n\r\x01\xc3\xa9\xef\xbf\xbe0aA?!-[]";
    // The fixed seed gives the same damaged rows in each run, so a failing row can be run again by
    // its name.
    QRandomGenerator random(20261219);
    for (int row = 0; row < 120; ++row) {
        QByteArray bytes = written;
        // Makes one to three changes, as the upper bound is exclusive.
        for (int change = random.bounded(1, 4); change > 0; --change) {
            // The size is taken anew for each change, since earlier ones may have made the text
            // longer or shorter.
            const int at = random.bounded(int(bytes.size()));
            // Subtracting 1 leaves out the zero that ends the string literal.
            const char c = tricky[random.bounded(int(sizeof(tricky)) - 1)];
            switch (random.bounded(3)) {
            case 0: bytes[at] = c; break;
            case 1: bytes.insert(at, c); break;
            // Removes one to seven bytes, or fewer when the end of the text comes first.
            default: bytes.remove(at, random.bounded(1, 8)); break;
            }
        }
        QTest::addRow("damaged record %d", row) << bytes;
    }
}

// Reads the same bytes through the DOM parser and through loadFromFile(), and through fromString()
// where that is possible, then requires the same result, record and error text. No row states an
// expected record; the DOM route supplies it.
void TestXmlMapping::readsAsTheDomParser()
{
    QFETCH(QByteArray, bytes);
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    const bool domParses = XmlMapping::parseDocument(bytes, &document, &message, &line, &column);
    // A field the text lacks keeps what the record held.
    Everything fromDom;
    fromDom.number = 77;
    // False in two cases, a text that does not parse and a text with another root. Only the first
    // comes with an error message, which is why the check below asks for domParses.
    const bool domReads = domParses && fromDom.fromDocument(document);

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/everything.xml");
    QVERIFY(writeFileBytes(path, bytes));
    Everything fromFile;
    fromFile.number = 77;
    QString error;
    QCOMPARE(fromFile.loadFromFile(path, QString(), &error), domReads);
    if (!domParses) {
        // Text, line and column must match those of the DOM parser exactly, also when the file is
        // first read in another way.
        QCOMPARE(error, QStringLiteral("error parsing:\"%1\"#%2#line %3#column %4").arg(path, message).arg(line).arg(column));
        QCOMPARE(fromFile.number, 77);
    }
    const QString tag = QStringLiteral("everything");
    // Compares the full written form, which covers all mapped fields at once. For refused texts it
    // shows that both records are equally untouched.
    QCOMPARE(fromFile.toString(tag), fromDom.toString(tag));

    // Texts are decoded already: only those written in UTF-8 read alike.
    if (QString::fromUtf8(bytes).toUtf8() != bytes || !bytes.startsWith('<'))
        return;
    // Reached only by bytes that are valid UTF-8 and begin with a tag. The Latin-1 row, for
    // example, has already returned: its 0xe9 becomes a replacement character, and encoding that
    // again gives other bytes.
    Everything fromText;
    fromText.number = 77;
    error.clear();
    QCOMPARE(fromText.fromString(QString::fromUtf8(bytes), QString(), &error), domReads);
    if (!domParses)
        QCOMPARE(error, QStringLiteral("error parsing#%1#line %2#column %3").arg(message).arg(line).arg(column));
    QCOMPARE(fromText.toString(tag), fromDom.toString(tag));
}

// Runs the rows of childLookups() against the record tree. Here elements are plain int indexes,
// with a negative one for no such child, and the parent is passed to each call, so there is no
// current element to set and restore.
void TestXmlMapping::treeChildLookups()
{
    QFETCH(QString, children);
    QFETCH(QStringList, lookups);
    QFETCH(QStringList, found);
    XmlRecordTree tree;
    QVERIFY(tree.parse(QStringLiteral("<r><x>%1</x>%1</r>").arg(children).toUtf8()));
    const int root = tree.root();
    // firstChildNamed() serves as the plain reference search, and child() is the lookup being
    // tested against it.
    const int nested = tree.firstChildNamed(root, u"x");
    QVERIFY(nested >= 0);
    QStringList got;
    for (const QString &name : lookups) {
        const int e = tree.child(root, name);
        // For a missing name both have to return the same negative index, so this check covers
        // that case too.
        QCOMPARE(e, tree.firstChildNamed(root, name));
        got << (e < 0 ? QStringLiteral("-") : tree.attribute(e, u"val").toString());
        // Lookups in a nested element leave the outer element's lookups as they were.
        QCOMPARE(tree.child(nested, name), tree.firstChildNamed(nested, name));
    }
    QCOMPARE(got, found);
}

QV_TEST_GUILESS_MAIN(TestXmlMapping)
#include "tst_XmlMapping.moc"
