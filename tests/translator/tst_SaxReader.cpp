/*
 * Checks the event stream that the XML reader sends to its handler. A recording handler turns each
 * callback into one string, so a whole parse is compared as a list against the expected one. Table
 * rows vary the document, namespace processing and white space dropping; two further tests cover a
 * handler that stops the parse and input from a device.
 */
#include "translator/SaxReader.h"

#include <QBuffer>
#include <QtTest>

namespace {

// Writes every event down as one line.
class Recorder : public SaxHandler
{
public:
    QStringList events;
    QString stopAt;

    bool startElement(const QString &uri, const QString &localName, const QString &qualifiedName,
                      const SaxAttributes &attributes) override
    {
        // An empty namespace leaves a gap, so a plain element a reads "< a a". The three-argument
        // arg() fills all places at once, so a percent sign in a value cannot be taken for a
        // placeholder.
        QString line = QStringLiteral("<%1 %2 %3").arg(uri, localName, qualifiedName);
        for (const SaxAttribute &a : attributes)
            line += QStringLiteral(" [%1 %2 %3=%4]").arg(a.namespaceUri, a.localName, a.qualifiedName, a.value);
        events.append(line);
        // The event is noted before the answer is given, so the element that stops the parse still
        // appears in the list.
        return qualifiedName != stopAt;
    }
    bool endElement(const QString &, const QString &, const QString &qualifiedName) override
    {
        events.append(QStringLiteral("</") + qualifiedName);
        return true;
    }
    bool characters(const QString &text) override
    {
        events.append(QStringLiteral("text:") + text);
        return true;
    }
    bool endDocument() override
    {
        events.append(QStringLiteral("end"));
        return true;
    }
    // Only the position is noted, which keeps the tests independent of the message's wording.
    void fatalError(qint64 line, qint64 column, const QString &) override
    {
        events.append(QStringLiteral("error %1:%2").arg(line).arg(column));
    }
};

} // namespace

class TestSaxReader : public QObject
{
    Q_OBJECT

private slots:
    void events_data();
    void events();
    void stopsWhenHandlerSaysSo();
    void readsDevice();
};

void TestSaxReader::events_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("namespaces");
    QTest::addColumn<bool>("dropWhitespace");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("events");

    const QByteArray spaced("<a>\n  <b>x y</b>\n</a>");
    QTest::newRow("white space kept") << spaced << true << false << true
                                      << QStringList{ "< a a", "text:\n  ", "< b b", "text:x y", "</b",
                                                      "text:\n", "</a", "end" };
    // Only text made up entirely of white space is dropped; the space inside "x y" stays.
    QTest::newRow("white space dropped") << spaced << true << true << true
                                         << QStringList{ "< a a", "< b b", "text:x y", "</b", "</a", "end" };
    const QByteArray prefixed("<x:a xmlns:x=\"urn:q\" x:k=\"v\"/>");
    QTest::newRow("namespaces") << prefixed << true << false << true
                                << QStringList{ "<urn:q a x:a [urn:q k x:k=v]", "</x:a", "end" };
    // Without namespace processing the URI is empty, the local name is still the part after the
    // colon, and the xmlns declaration shows up as an ordinary attribute.
    QTest::newRow("qualified names only") << prefixed << false << false << true
                                          << QStringList{ "< a x:a [ x xmlns:x=urn:q] [ k x:k=v]", "</x:a", "end" };
    // Text, references and CDATA in a row arrive as one piece; a comment ends it.
    QTest::newRow("one piece of text") << QByteArray("<a>x&amp;<![CDATA[<y>]]>&#x41;</a>") << true << false << true
                                       << QStringList{ "< a a", "text:x&<y>A", "</a", "end" };
    // References to control characters work in decimal and hexadecimal, in attributes and in text.
    // The comment yields no event but splits the text in two, and inside CDATA "&#x3;" stays
    // literal.
    QTest::newRow("refused control characters")
        << QByteArray("<a k=\"&#x1b;&#27;\">&#x1;\xEF\xA3\xA0&#xF8E0;<!-- &#x2; --><![CDATA[&#x3;\xEF\xA3\xA0]]></a>")
        << true << false << true
        << QStringList{ QString::fromUtf8("< a a [ k k=\x1b\x1b]"),
                        QString::fromUtf8("text:\x01\xEF\xA3\xA0\xEF\xA3\xA0"),
                        QString::fromUtf8("text:&#x3;\xEF\xA3\xA0"), "</a", "end" };
    QTest::newRow("refused control characters written as they are")
        << QByteArray("<a k=\"\x1b\">x\x1by\x02</a>") << true << false << true
        << QStringList{ QString::fromUtf8("< a a [ k k=\x1b]"), QString::fromUtf8("text:x\x1by\x02"), "</a", "end" };
    QTest::newRow("broken") << QByteArray("<a>\n<b></a>") << true << false << false
                            << QStringList{ "< a a", "text:\n", "< b b", "error 2:7" };
}

void TestSaxReader::events()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, namespaces);
    QFETCH(bool, dropWhitespace);
    QFETCH(bool, ok);
    QFETCH(QStringList, events);

    SaxReader reader;
    reader.setNamespaceProcessing(namespaces);
    reader.setDropWhitespaceText(dropWhitespace);
    Recorder recorder;
    // A false result is expected for the broken document, whose events up to the error are still
    // compared.
    QCOMPARE(reader.parse(document, &recorder), ok);
    QCOMPARE(recorder.events, events);
}

void TestSaxReader::stopsWhenHandlerSaysSo()
{
    Recorder recorder;
    recorder.stopAt = QStringLiteral("b");
    // Neither the end of b nor anything about c may be reported. The position 1:7 is the end of
    // "<b/>", seven characters in.
    QVERIFY(!SaxReader().parse(QByteArray("<a><b/><c/></a>"), &recorder));
    // Reported where the walk stopped, like an unreadable document.
    QCOMPARE(recorder.events, QStringList({ "< a a", "< b b", "error 1:7" }));
}

void TestSaxReader::readsDevice()
{
    QByteArray document("<a>&#x1b;</a>");
    // QBuffer reads from the byte array it points to, so the array must outlive it.
    QBuffer buffer(&document);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Recorder recorder;
    QVERIFY(SaxReader().parse(&buffer, &recorder));
    QCOMPARE(recorder.events, QStringList({ "< a a", "text:\x1b", "</a", "end" }));
}

QV_TEST_GUILESS_MAIN(TestSaxReader)
#include "tst_SaxReader.moc"
