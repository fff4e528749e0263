/*
 * Checks the reader that turns tagged text back into styled elements, and the simpler conversion
 * of plain text. Elements are flattened to strings of character and look, so a whole buffer is
 * compared as one list. The table covers the notation and its broken forms; two further tests feed
 * the writer's output back in, so reader and writer have to agree. The last test runs random and
 * mutated texts, for which only general rules are checked: the number of elements and the range of
 * link indexes.
 */
#include "text/RichTextConverter.h"
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"

#include "support/StyledTextFixture.h"

#include <QRandomGenerator>
#include <QtTest>

class TestRichTextConverterReader : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void emptyTextStillCopiesLinks();
    void workedExample();
    void laidOutTextReadBack();
    void plainText();
    void randomAndMutatedTexts();
};

namespace {

// Each element as "character:look", a line break as "|:look"; look is size, b/i/u when on,
// colour, link and alignment.
QString signature(const StyledTextElement &e)
{
    const QFont &f = e.style().font();
    QString look = QString::number(f.pixelSize()) + QLatin1String("px");
    if (f.weight() > QFont::Normal)
        look += QLatin1String(" b");
    if (f.italic())
        look += QLatin1String(" i");
    if (f.underline())
        look += QLatin1String(" u");
    const QColor &c = e.style().color();
    // An invalid QColor also names itself "#000000", so without this case it could not be told
    // from black.
    look += QLatin1Char(' ') + (c.isValid() ? c.name() : QStringLiteral("invalid"));
    look += QStringLiteral(" L%1 A%2").arg(e.style().linkIndex()).arg(e.alignment());
    const QString head = e.kind() == StyledTextElement::LineBreak ? QStringLiteral("|") : QString(e.character());
    return head + QLatin1Char(':') + look;
}

QStringList signatures(const StyledTextBuffer &buffer)
{
    QStringList list;
    for (int i = 0; i < buffer.count(); ++i)
        list << signature(*buffer.element(i));
    return list;
}

// One expected element per character of chars ("|" a line break), all with the same look.
QStringList run(const QString &chars, const QString &look)
{
    QStringList list;
    for (const QChar c : chars)
        list << QString(c) + QLatin1Char(':') + look;
    return list;
}

HyperLink link(int type, const QString &url)
{
    HyperLink l;
    l.setLinkType(type);
    l.setUrl(url);
    return l;
}

// Three links, the middle one of type none.
XmlMappingVector<HyperLink> threeLinks()
{
    XmlMappingVector<HyperLink> links;
    links.append(link(2, QStringLiteral("http://a.test/")));
    links.append(link(0, QString()));
    links.append(link(1, QStringLiteral("page2")));
    return links;
}

RichTextConverter converterFor(const QString &text, const XmlMappingVector<HyperLink> &links)
{
    RichTextConverter converter;
    converter.setText(text);
    *converter.links() = links;
    return converter;
}

// The look of text without any tags: default size and colour, no link, aligned left.
const QString D = QStringLiteral("12px #000000 L-1 A1");

} // namespace

void TestRichTextConverterReader::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withLinks");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << QString() << true << QStringList();
    // Raw blanks, tabs and line feeds are dropped, but a carriage return is kept as a character.
    QTest::newRow("plain text") << QStringLiteral("ab c\td\ne\rf") << true << run(QStringLiteral("abcde\rf"), D);
    // References and &nbsp; do give blanks. &#10; becomes a character holding a line feed, not a
    // line break element, which would read as "|".
    QTest::newRow("references") << QStringLiteral("&#233;&nbsp;x<nd:&nbsp;>&#10;") << true
                                << run(QStringLiteral("\u00e9 x \n"), D);
    // A raw character above 255 turns into '?'; to survive it has to be written as a reference.
    QTest::newRow("above 255 is ?") << (QStringLiteral("a") + QChar(0x20ac) + QStringLiteral("b")) << true
                                    << run(QStringLiteral("a?b"), D);
    QTest::newRow("NUL ends") << (QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")) << true
                              << run(QStringLiteral("ab"), D);
    QTest::newRow("quoted words vanish") << QStringLiteral("say \"hi\" now") << true
                                         << run(QStringLiteral("saynow"), D);
    // An unknown tag is not skipped as a whole: "<b" remains as text and only the '>' disappears.
    QTest::newRow("unknown tag") << QStringLiteral("<b>x") << true << run(QStringLiteral("<bx"), D);
    // The closing tag ends bold but leaves size and colour as they were.
    QTest::newRow("closing keeps size and colour")
        << QStringLiteral("<font STYLE=\"font-weight:bold;font-size:20px;color:ff0000;\">A</font>B") << true
        << run(QStringLiteral("A"), QStringLiteral("20px b #ff0000 L-1 A1"))
               + run(QStringLiteral("B"), QStringLiteral("20px #ff0000 L-1 A1"));
    // Styles are not stacked: the first </font> already ends the outer bold, so D is plain like E.
    QTest::newRow("nested bold and italic")
        << QStringLiteral("<font STYLE=\"font-weight:bold;\">A<font STYLE=\"font-style:italic;text-decoration:"
                          "underline;\">B</font>D</font>E")
        << true
        << run(QStringLiteral("A"), QStringLiteral("12px b #000000 L-1 A1"))
               + run(QStringLiteral("B"), QStringLiteral("12px b i u #000000 L-1 A1")) + run(QStringLiteral("DE"), D);
    // Without a quoted value the text behind the tag is lost up to </font>, and only "c" remains.
    QTest::newRow("opening without value") << QStringLiteral("<font STYLE=>ab</font>c") << true
                                           << run(QStringLiteral("c"), D);
    QTest::newRow("stray text in place of bracket")
        << QStringLiteral("<font STYLE=\"font-size:20px;\"xy>a") << true
        << run(QStringLiteral("a"), QStringLiteral("20px #000000 L-1 A1"));
    // Each declaration misses in its own way: upper-case name, size without a number, no colon,
    // size zero, numeric weight, blank before the value. All of them leave the default look.
    QTest::newRow("declarations not understood")
        << QStringLiteral("<font STYLE=\"FONT-WEIGHT:bold;font-size:abc;nocolon;font-size:0px;font-weight:700;"
                          "font-style: italic;\">a")
        << true << run(QStringLiteral("a"), D);
    // A colour that cannot be read does not fall back to black or to the previous colour.
    QTest::newRow("empty colour is invalid") << QStringLiteral("<font STYLE=\"color:;\">a<font STYLE=\"color:#12\">b")
                                             << true << run(QStringLiteral("ab"), QStringLiteral("12px invalid L-1 A1"));
    // Index 7 is outside the three links and is ignored, so "b" keeps link 2. </a> then clears the
    // link altogether.
    QTest::newRow("link outside list keeps link")
        << QStringLiteral("<a href=\"2\">a<a href=\"7\">b</a>c") << true
        << run(QStringLiteral("ab"), QStringLiteral("12px #000000 L2 A1")) + run(QStringLiteral("c"), D);
    // Index 1 is inside the list but of type none, so it ends link 0 instead of replacing it.
    QTest::newRow("link of type none") << QStringLiteral("<a href=\"0\">a<a href=\"1\">b") << true
                                       << run(QStringLiteral("a"), QStringLiteral("12px #000000 L0 A1"))
                                              + run(QStringLiteral("b"), D);
    QTest::newRow("link not a number reads 0") << QStringLiteral("<a href=\"x\">a") << true
                                               << run(QStringLiteral("a"), QStringLiteral("12px #000000 L0 A1"));
    // Without a list to receive the links, even a valid index leaves the text unlinked.
    QTest::newRow("no links list") << QStringLiteral("<a href=\"0\">a</a>") << false << run(QStringLiteral("a"), D);
    QTest::newRow("only br breaks") << QStringLiteral("a<br w>b<end><br>c") << true << run(QStringLiteral("ab|c"), D);
    // </div> returns to left alignment, as "c" shows. An opening div without a closing one before
    // it simply replaces the alignment.
    QTest::newRow("alignments")
        << QStringLiteral("<div>a</div><div align=\"center\">b</div>c<div align=\"right\">d<div align=\"justify\">e"
                          "<div align=\"left\">f")
        << true
        << run(QStringLiteral("a"), D) + run(QStringLiteral("b"), QStringLiteral("12px #000000 L-1 A132"))
               + run(QStringLiteral("c"), D) + run(QStringLiteral("d"), QStringLiteral("12px #000000 L-1 A2"))
               + run(QStringLiteral("e"), QStringLiteral("12px #000000 L-1 A8")) + run(QStringLiteral("f"), D);
    QTest::newRow("trailing break and blanks") << QStringLiteral("a&nbsp;<nd:&nbsp;><br>") << true
                                               << run(QStringLiteral("a  |"), D);
    // A tag cut off by the end of the text adds no elements.
    QTest::newRow("font opening at the end") << QStringLiteral("ab<font STYLE=") << true
                                             << run(QStringLiteral("ab"), D);
    QTest::newRow("link opening at the end") << QStringLiteral("ab<a href=\"0\"") << true
                                             << run(QStringLiteral("ab"), D);
}

void TestRichTextConverterReader::reading()
{
    QFETCH(QString, text);
    QFETCH(bool, withLinks);
    QFETCH(QStringList, expected);

    const RichTextConverter converter = converterFor(text, threeLinks());
    StyledTextBuffer buffer;
    // An element left over from before; it must be gone afterwards, because toStyledText replaces
    // the content of the buffer.
    buffer.append(StyledTextElement(QLatin1Char('z'), TextRunStyle(), 1));
    XmlMappingVector<HyperLink> links;
    converter.toStyledText(buffer, withLinks ? &links : nullptr);
    QCOMPARE(signatures(buffer), expected);
    QCOMPARE(converter.text(), text);
}

void TestRichTextConverterReader::emptyTextStillCopiesLinks()
{
    const RichTextConverter converter = converterFor(QString(), threeLinks());
    StyledTextBuffer buffer;
    XmlMappingVector<HyperLink> links;
    // The old entry must not survive either: the list is replaced by the three stored links, not
    // extended, even when there is no text to read.
    links.append(link(5, QStringLiteral("old")));
    converter.toStyledText(buffer, &links);
    QCOMPARE(buffer.count(), 0);
    QCOMPARE(links.size(), 3);
    QCOMPARE(links.at(0).url(), QStringLiteral("http://a.test/"));
    QCOMPARE(links.at(2).linkType(), 1);
}

// The writer's own output for a centred, bold, linked "Hi" in Arial.
void TestRichTextConverterReader::workedExample()
{
    XmlMappingVector<HyperLink> stored;
    stored.append(link(2, QStringLiteral("http://a.test/")));
    StyledTextBuffer written;
    appendStyledText(written, QStringLiteral("Hi"),
                     testRunStyle(QStringLiteral("Arial"), 12, QColor(0, 0, 0), 0, true), 132);
    TextBlockLayout layout(written);
    layout.layout(true);
    const RichTextConverter converter = converterFor(RichTextConverter::fromLayout(layout, true), stored);

    StyledTextBuffer buffer;
    XmlMappingVector<HyperLink> links;
    converter.toStyledText(buffer, &links);
    QCOMPARE(signatures(buffer), run(QStringLiteral("Hi"), QStringLiteral("12px b #000000 L0 A132")));
    // The writer puts "Arial,sans-serif" into the tag; only the first family comes back.
    QCOMPARE(buffer.element(0)->style().font().family(), QStringLiteral("Arial"));
    QCOMPARE(buffer.element(1)->kind(), StyledTextElement::Character);
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.at(0).linkType(), 2);
    QCOMPARE(links.at(0).url(), QStringLiteral("http://a.test/"));
}

// Wrapped, overflowing, styled text written as tagged text and read back: only the layout
// marks are gone.
void TestRichTextConverterReader::laidOutTextReadBack()
{
    const QString mono = QStringLiteral("Liberation Mono");
    // Links 0 and 2 are the usable ones of threeLinks. Index 1 would read back as no link and
    // break the comparison.
    TextRunStyle bold = testRunStyle(mono, 20, QColor(0x12, 0x34, 0x56), 0, true);
    TextRunStyle italic = testRunStyle(QStringLiteral("Liberation Serif"), 14, QColor(255, 0, 0), 2);
    QFont italicFont = italic.font();
    italicFont.setItalic(true);
    italicFont.setUnderline(true);
    italic.setFont(italicFont);
    const TextRunStyle plain = testRunStyle(mono, 16);

    StyledTextBuffer buffer;
    // Every part has an explicit alignment, because -1 is written as a bare <div> and would come
    // back as 1.
    appendStyledText(buffer, QStringLiteral("Quite a long first line "), bold, 1);
    // The euro sign lies above 255, so it comes back only because the writer stores it as a
    // reference.
    appendStyledText(buffer, QStringLiteral("<&\"\u00e9\u20ac> signs\n"), italic, 132);
    appendStyledText(buffer, QStringLiteral("right  aligned words\n\n"), plain, 2);
    appendStyledText(buffer, QStringLiteral("justified words that run on and on past the box"), plain, 8);
    const int width = textAdvance(plain.font(), QStringLiteral("justified words"));
    const QRect bounds(0, 0, width, 160);
    XmlMappingVector<HyperLink> stored = threeLinks();
    TextBlockLayout layout(buffer, &stored, &bounds);
    layout.layout(true);
    const QString tagged = RichTextConverter::fromLayout(layout, true);
    // Makes sure that wrap, edge blank and overflow marks all occur; otherwise the comparison
    // below would not show that the reader drops them.
    QVERIFY(tagged.contains(QLatin1String("<br w>")));
    QVERIFY(tagged.contains(QLatin1String("<nd:&nbsp;>")));
    QVERIFY(tagged.contains(QLatin1String("<end>")));

    StyledTextBuffer read;
    XmlMappingVector<HyperLink> links;
    converterFor(tagged, stored).toStyledText(read, &links);
    QCOMPARE(signatures(read), signatures(buffer));
    for (int i = 0; i < read.count(); ++i)
        QCOMPARE(read.element(i)->style().font().family(), buffer.element(i)->style().font().family());
    QCOMPARE(links.size(), 3);
}

void TestRichTextConverterReader::plainText()
{
    StyledTextBuffer buffer;
    appendStyledText(buffer, QStringLiteral("x"), TextRunStyle(), 1);
    const TextRunStyle red = testRunStyle(QStringLiteral("Liberation Sans"), 30, QColor(255, 0, 0), 3);
    RichTextConverter::plainTextToStyledText(QStringLiteral("\n  a\tb\rc\nd e \n"), buffer, &red);
    // Blanks and line feeds at both ends are trimmed, the tab and the carriage return are dropped,
    // and the inner line feed becomes a break. The new elements follow the existing "x", unlike
    // toStyledText, which replaces.
    QCOMPARE(signatures(buffer), run(QStringLiteral("x"), D) + run(QStringLiteral("abc|d e"),
                                                                   QStringLiteral("30px #ff0000 L3 A-1")));
    QCOMPARE(buffer.element(1)->style().font().family(), QStringLiteral("Liberation Sans"));

    StyledTextBuffer defaults;
    // U+0378 is an unassigned code point and is dropped without a substitute. A null style means
    // the default look.
    RichTextConverter::plainTextToStyledText(QStringLiteral("a") + QChar(0x378) + QStringLiteral("b"), defaults,
                                             nullptr);
    QCOMPARE(signatures(defaults), run(QStringLiteral("ab"), QStringLiteral("12px #000000 L-1 A-1")));
}

// Pieces of the notation, whole and broken, run together at random and then mutated.
void TestRichTextConverterReader::randomAndMutatedTexts()
{
    // Among the pieces are numbers just past 16 and 32 bits (65536, 4294967296), a link index too
    // large for an int, a negative one, a NUL and a lone surrogate.
    const QStringList pieces = {
        QStringLiteral("<font STYLE="), QStringLiteral("\"font-size:2000px;color:#zz;font-family:;\""),
        QStringLiteral("\"font-weight:bold;font-style:italic;text-decoration:underline;\""), QStringLiteral(">"),
        QStringLiteral("</font>"), QStringLiteral("<a href="), QStringLiteral("\"1\""), QStringLiteral("\"-5\""),
        QStringLiteral("\"99999999999\""), QStringLiteral("</a>"), QStringLiteral("<div align=\"center\">"),
        QStringLiteral("<div align=\"ju"), QStringLiteral("</div>"), QStringLiteral("<br>"), QStringLiteral("<br w>"),
        QStringLiteral("<end>"), QStringLiteral("<nd:&nbsp;>"), QStringLiteral("&nbsp;"), QStringLiteral("&#"),
        QStringLiteral("&#65536;"), QStringLiteral("&#4294967296"), QStringLiteral("&n"), QStringLiteral("\""),
        QStringLiteral(" \t\n\r"), QStringLiteral("ab"), QString(QChar(0x20ac)), QString(QChar(0)),
        QString(QChar(0xd800)), QStringLiteral("<"),
    };
    // The fixed seed makes every run produce the same texts, so a failure can be repeated.
    QRandomGenerator random(20261216);
    const XmlMappingVector<HyperLink> stored = threeLinks();
    for (int round = 0; round < 10000; ++round) {
        QString text;
        const int count = int(random.bounded(1, 24));
        for (int i = 0; i < count; ++i)
            text += pieces.at(int(random.bounded(pieces.size())));
        // Odd rounds are mutated one to five times, as the upper bound is exclusive; even rounds
        // keep their pieces whole.
        if (round % 2) {
            const int mutations = int(random.bounded(1, 6));
            // Removals can empty the text, and then there would be no position left to choose.
            for (int m = 0; m < mutations && !text.isEmpty(); ++m) {
                const int at = int(random.bounded(text.size()));
                // Runs up to 0x17F, so the inserted characters fall on both sides of the limit of
                // 255.
                const QChar c(char16_t(random.bounded(0, 0x180)));
                switch (random.bounded(3)) {
                case 0: text.remove(at, 1); break;
                case 1: text.insert(at, c); break;
                default: text[at] = c; break;
                }
            }
        }
        StyledTextBuffer buffer;
        XmlMappingVector<HyperLink> links;
        // Every third round passes no list, which exercises reading without links on the same kind
        // of text.
        converterFor(text, stored).toStyledText(buffer, round % 3 ? &links : nullptr);
        // An element uses up at least one character of the text, so there can never be more
        // elements than characters.
        QVERIFY2(buffer.count() <= text.size(), qPrintable(text));
        for (int i = 0; i < buffer.count(); ++i) {
            const int index = buffer.element(i)->style().linkIndex();
            // The range is tested before at(), so a bad index fails the check instead of reading
            // outside the list.
            QVERIFY2(index == -1 || (index >= 0 && index < stored.size() && stored.at(index).isDefined()),
                     qPrintable(text));
        }
    }
}

QV_TEST_MAIN(TestRichTextConverterReader)
#include "tst_RichTextConverterReader.moc"
