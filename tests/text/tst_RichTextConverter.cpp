/*
 * Checks the writer that turns a laid-out buffer into tagged or plain text, the decoder for
 * character references, and the XML form of the record. The writer tests fill a StyledTextBuffer,
 * run TextBlockLayout over it and only then call fromLayout, since wrap and overflow marks come
 * from the layout's result. Boxes are measured in characters of a fixed-pitch font, so the
 * expected breaks follow from the number of columns. The record tests read XML into a converter
 * and compare its text, links and flags.
 */
#include "text/RichTextConverter.h"
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"

#include "support/SiteFixture.h"
#include "support/StyledTextFixture.h"

#include <QtTest>

class TestRichTextConverter : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void writer_data();
    void writer();
    void lineEndBeforeItsLine();
    void decodeEntities_data();
    void decodeEntities();
    void recordRoundTrip();
    void recordMissingElements();
};

namespace {

const QString mono = QStringLiteral("Liberation Mono");

// Builds the expected font tag with the style's own code, so the rows below check where pieces
// begin and end; workedExample spells the tag out in full.
QString fontPiece(const TextRunStyle &style, const QString &content)
{
    return style.toTaggedText(content);
}

} // namespace

void TestRichTextConverter::workedExample()
{
    StyledTextBuffer buffer;
    appendStyledText(buffer, QStringLiteral("Hi"), testRunStyle(QStringLiteral("Arial"), 12, QColor(0, 0, 0), 0, true),
                     132);
    TextBlockLayout layout(buffer);
    layout.layout(true);
    QCOMPARE(RichTextConverter::fromLayout(layout, true),
             QStringLiteral("<div align=\"center\"><a href=\"0\"><font STYLE=\"font-weight:bold;font-size:12px;"
                            "color:000000;font-family:Arial,sans-serif;\">Hi</font></a></div>"));
    // Without markup, div, link and font tags disappear and the content remains.
    QCOMPARE(RichTextConverter::fromLayout(layout, false), QStringLiteral("Hi"));
}

// Each row's buffer is built from parts "text|colour|link|alignment" and laid out
// in a box so many characters wide (0: no bounds) and lines tall (0: any height).
void TestRichTextConverter::writer_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QString>("withMarkup");
    QTest::addColumn<QString>("withoutMarkup");

    const TextRunStyle black = testRunStyle(mono, 20);
    const TextRunStyle red = testRunStyle(mono, 20, QColor(255, 0, 0));
    const TextRunStyle linked = testRunStyle(mono, 20, QColor(0, 0, 0), 2);
    // Content passes through QLatin1String, so the rows spell characters beyond that range as
    // references.
    const auto f = [&](const TextRunStyle &s, const char *content) { return fontPiece(s, QLatin1String(content)); };

    // An empty buffer gives no div at all, not an empty one.
    QTest::newRow("empty buffer") << QStringList() << 0 << 0 << true << QString() << QString();
    QTest::newRow("plain black") << QStringList{"ab||-1|-1"} << 0 << 0 << true
                                 << "<div>" + f(black, "ab") + "</div>" << "ab";
    QTest::newRow("colour change") << QStringList{"a||-1|-1", "b|red|-1|-1"} << 0 << 0 << true
                                   << "<div>" + f(black, "a") + f(red, "b") + "</div>" << "ab";
    QTest::newRow("link then none") << QStringList{"a||2|-1", "b||-1|-1"} << 0 << 0 << true
                                    << "<div>" + f(linked, "a") + f(black, "b") + "</div>" << "ab";
    // The line break belongs to the paragraph it ends, so <br> is written before the first div
    // closes.
    QTest::newRow("alignment change")
        << QStringList{"a\n||-1|1", "b||-1|2"} << 0 << 0 << true
        << "<div align=\"left\">" + f(black, "a<br>") + "</div><div align=\"right\">" + f(black, "b") + "</div>"
        << "a<br>b";
    // '}' and the tab stay raw while '~' is escaped. The emoji is written as its two UTF-16 units,
    // 0xD83D (55357) and 0xDE00 (56832), in two references.
    QTest::newRow("escapes") << QStringList{"&<\"~\u00e9>}\t\U0001F600||-1|8"} << 0 << 0 << true
                             << "<div align=\"justify\">" + f(black, "&#38;&#60;&#34;&#126;&#233;&#62;}\t&#55357;&#56832;")
                                    + "</div>"
                             << "&#38;&#60;&#34;&#126;&#233;&#62;}\t&#55357;&#56832;";
    QTest::newRow("blanks inside a line and after a break")
        << QStringList{"a b\n c||-1|-1"} << 0 << 0 << true << "<div>" + f(black, "a&nbsp;b<br>&nbsp;c") + "</div>"
        << "a&nbsp;b<br>&nbsp;c";
    // With three columns "aaa" fills its line, so the blank after it falls beyond the edge and is
    // written as <nd:&nbsp;> behind the wrap mark. "cc" leaves room for its blank, which stays an
    // ordinary &nbsp; in front of the mark.
    QTest::newRow("wraps recorded") << QStringList{"aaa bbb\ncc dd||-1|-1"} << 3 << 0 << true
                                    << "<div>" + f(black, "aaa<br w><nd:&nbsp;>bbb<br>cc&nbsp;<br w>dd") + "</div>"
                                    << "aaa<br w><nd:&nbsp;>bbb<br>cc&nbsp;<br w>dd";
    // Not recording the wraps drops <br w> only; the blank at the edge keeps its <nd:> form.
    QTest::newRow("wraps not recorded") << QStringList{"aaa bbb\ncc dd||-1|-1"} << 3 << 0 << false
                                        << "<div>" + f(black, "aaa<nd:&nbsp;>bbb<br>cc&nbsp;dd") + "</div>"
                                        << "aaa<nd:&nbsp;>bbb<br>cc&nbsp;dd";
    // The second line does not fit, so <end> goes before it. The mark stands between font tags,
    // which splits one style into two pieces, and it is also written without markup.
    QTest::newRow("taller than the box")
        << QStringList{"aaa bbb||-1|-1"} << 3 << 1 << true
        << "<div>" + f(black, "aaa<br w><nd:&nbsp;>") + "<end>" + f(black, "bbb") + "</div>"
        << "aaa<br w><nd:&nbsp;><end>bbb";
    QTest::newRow("fits the box") << QStringList{"aaa bbb||-1|-1"} << 3 << 2 << true
                                  << "<div>" + f(black, "aaa<br w><nd:&nbsp;>bbb") + "</div>"
                                  << "aaa<br w><nd:&nbsp;>bbb";
}

void TestRichTextConverter::writer()
{
    QFETCH(QStringList, parts);
    QFETCH(int, columns);
    QFETCH(int, lines);
    QFETCH(bool, record);
    QFETCH(QString, withMarkup);
    QFETCH(QString, withoutMarkup);

    StyledTextBuffer buffer;
    for (const QString &part : parts) {
        const QStringList fields = part.split(QLatin1Char('|'));
        const QColor colour = fields.at(1) == QLatin1String("red") ? QColor(255, 0, 0) : QColor(0, 0, 0);
        appendStyledText(buffer, fields.at(0), testRunStyle(mono, 20, colour, fields.at(2).toInt()),
                         fields.at(3).toInt());
    }
    const TextRunStyle style = testRunStyle(mono, 20);
    // For a font height h, one line gives a box of h pixels and two lines give 2h - 1. Zero lines
    // use a height that none of the rows reaches.
    const int lineHeight = QFontMetrics(style.font()).height() - 1;
    const QRect bounds(0, 0, columns * textAdvance(style.font(), QStringLiteral("a")),
                       lines ? lines * lineHeight + 1 : 100000);
    // Zero columns pass no bounds at all; a rectangle of width 0 would be a different case.
    TextBlockLayout layout(buffer, nullptr, columns ? &bounds : nullptr);
    layout.layout(record);
    QCOMPARE(RichTextConverter::fromLayout(layout, true), withMarkup);
    QCOMPARE(RichTextConverter::fromLayout(layout, false), withoutMarkup);
}

// A line whose first element alone is too wide records the end of the line before it again:
// that end is behind the writer, so it writes one wrap mark only.
void TestRichTextConverter::lineEndBeforeItsLine()
{
    const TextRunStyle small = testRunStyle(mono, 20);
    const TextRunStyle large = testRunStyle(mono, 80);
    StyledTextBuffer buffer;
    appendStyledText(buffer, QStringLiteral("aaa"), small, -1);
    appendStyledText(buffer, QStringLiteral("M"), large, -1);
    // The box is exactly as wide as "aaa". The M has four times the pixel size in the same
    // fixed-pitch family, about four small widths against three, so it cannot fit even on a line
    // of its own.
    const QRect bounds(0, 0, textAdvance(small.font(), QStringLiteral("aaa")), 1000);
    TextBlockLayout layout(buffer, nullptr, &bounds);
    layout.layout(true);
    QCOMPARE(layout.lineEndCount(), 2);
    QCOMPARE(layout.lineEnd(0), 2);
    QCOMPARE(layout.lineEnd(1), 2);
    // Element 3 is the M, the first one outside the box, which puts <end> in front of it.
    QCOMPARE(layout.overflowIndex(), 3);
    QCOMPARE(RichTextConverter::fromLayout(layout, true),
             "<div>" + fontPiece(small, QStringLiteral("aaa<br w>")) + "<end>" + fontPiece(large, QStringLiteral("M"))
                 + "</div>");
}

void TestRichTextConverter::decodeEntities_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("numeric") << QByteArray("x&#65;y") << QStringLiteral("xAy");
    QTest::newRow("numeric at the end, no semicolon") << QByteArray("x&#65") << QStringLiteral("xA");
    // A semicolon after the digits is swallowed, but any other character that ends them is kept.
    QTest::newRow("numeric then a letter") << QByteArray("&#65x!") << QStringLiteral("Ax!");
    QTest::newRow("accent") << QByteArray("caf&#233;") << QStringLiteral("caf\u00e9");
    // One reference above 65535 becomes a surrogate pair in the string. The writer takes the other
    // way and emits a reference for each half.
    QTest::newRow("above the basic plane") << QByteArray("&#128512;.") << QStringLiteral("\U0001F600.");
    // Missing digits count as the value 0, so a NUL character takes the place of the reference.
    QTest::newRow("no digits") << QByteArray("&#;ab") << QString(QChar(0)) + QStringLiteral("ab");
    QTest::newRow("nbsp") << QByteArray("a&nbsp;b") << QStringLiteral("a b");
    QTest::newRow("named entity kept") << QByteArray("&amp;") << QStringLiteral("&amp;");
    QTest::newRow("broken nbsp kept") << QByteArray("&nxyz") << QStringLiteral("&nxyz");
    QTest::newRow("partly matched nbsp kept") << QByteArray("&nbx;q") << QStringLiteral("&nbx;q");
    QTest::newRow("text ending in &nbs") << QByteArray("abc&nbs") << QStringLiteral("abc&nbs");
    // Only two characters follow the ampersand, and the text is kept as it is; "x&#65" above has
    // three and is decoded.
    QTest::newRow("ampersand near the end") << QByteArray("ab&#6") << QStringLiteral("ab&#6");
    // Each byte stands for one character: 0xE9 is U+00E9.
    QTest::newRow("latin-1 bytes") << QByteArray("\xe9t\xe9") << QStringLiteral("\u00e9t\u00e9");
}

void TestRichTextConverter::decodeEntities()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(RichTextConverter::decodeEntities(bytes), expected);
}

void TestRichTextConverter::recordRoundTrip()
{
    const QString stored = readTextFile(QStringLiteral(QV_TEST_DATA "/rich_text.xml"));
    RichTextConverter record;
    QVERIFY(record.fromString(stored, QStringLiteral("rt_data")));
    QCOMPARE(record.links()->size(), 2);
    QCOMPARE(record.links()->at(1).type(), 2);
    QVERIFY(!record.isValidText());
    QVERIFY(record.isExceedingText());
    QVERIFY(record.text().startsWith(QStringLiteral("<div><a href=\"1\">")));
    QV_COMPARE_TEXT(record.toString(QStringLiteral("rt_data"), true), stored);

    // Older data without the flags keeps whatever the record holds; without links it has none.
    QVERIFY(record.fromString(QStringLiteral("<rt_data><text val=\"x\"/></rt_data>"), QStringLiteral("rt_data")));
    QCOMPARE(record.text(), QStringLiteral("x"));
    QVERIFY(!record.isValidText());
    QVERIFY(record.isExceedingText());
    QVERIFY(record.links()->isEmpty());
}

void TestRichTextConverter::recordMissingElements()
{
    RichTextConverter record;
    QVERIFY(record.links()->isEmpty());
    QVERIFY(record.text().isEmpty());
    QVERIFY(record.isValidText());
    QVERIFY(!record.isExceedingText());
    // The entities belong to the XML layer, so the text arrives as "<div>". A new record keeps its
    // defaults, valid and not exceeding, when the flags are absent.
    QVERIFY(record.fromString(QStringLiteral("<rt_data><text val=\"&lt;div&gt;\"/></rt_data>"),
                              QStringLiteral("rt_data")));
    QCOMPARE(record.text(), QStringLiteral("<div>"));
    QVERIFY(record.links()->isEmpty());
    QVERIFY(record.isValidText());
    QVERIFY(!record.isExceedingText());
}

QV_TEST_MAIN(TestRichTextConverter)
#include "tst_RichTextConverter.moc"
