/*
 * Checks how a text run style holds its font, colour and link index. Equal fonts have to end as
 * one shared object, two styles compare by what the tagged text writes, and the tagged text itself
 * is matched against exact strings. The shared fonts come from a cache that is one instance for
 * the whole process, so the test that counts its entries clears it first. Sizes are in pixels
 * throughout, because the expected markup is.
 */
#include "text/FontCache.h"
#include "text/TextRunStyle.h"
#include "values/TextStyle.h"

#include <QtTest>

#include <vector>

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// only supplies the rows for the slot named before the suffix.
class TestTextRunStyle : public QObject
{
    Q_OBJECT

private slots:
    void equalFontsShareOneObject();
    void defaultStyle();
    void fromTextStyle();
    void comparisons_data();
    void comparisons();
    void taggedText_data();
    void taggedText();
    void droppedFontsStayValid();
    void fontsWithUnreadableDescriptions_data();
    void fontsWithUnreadableDescriptions();
};

namespace {

// The size is set in pixels, not points, so pixelSize() reads back the number given; for a font
// sized in points Qt returns -1 there.
QFont pixelFont(const QString &family, int size)
{
    QFont font(family);
    font.setPixelSize(size);
    return font;
}

} // namespace

void TestTextRunStyle::equalFontsShareOneObject()
{
    TextRunStyle a;
    TextRunStyle b;
    a.setFont(pixelFont(QStringLiteral("Liberation Serif"), 17));
    b.setFont(pixelFont(QStringLiteral("Liberation Serif"), 17));
    // Addresses are compared, not values: two equal fonts built separately must lead to the same
    // object.
    QCOMPARE(a.sharedFont().get(), b.sharedFont().get());
    // Size is part of what makes fonts equal, so 18 instead of 17 has to move b to another object.
    b.setFont(pixelFont(QStringLiteral("Liberation Serif"), 18));
    QVERIFY(a.sharedFont().get() != b.sharedFont().get());

    // Copies share the font too.
    const TextRunStyle c = a;
    QCOMPARE(c.sharedFont().get(), a.sharedFont().get());
}

void TestTextRunStyle::defaultStyle()
{
    const TextRunStyle style;
    // value(0) gives an empty string for an empty list instead of asserting, so without any
    // available family an empty one is expected.
    QCOMPARE(style.font().family(), TextStyle::availableFamilies().value(0));
    QCOMPARE(style.font().pixelSize(), 12);
    QCOMPARE(style.color(), QColor(0, 0, 0));
    QCOMPARE(style.linkIndex(), -1);
    QCOMPARE(TextRunStyle().sharedFont().get(), style.sharedFont().get());
}

void TestTextRunStyle::fromTextStyle()
{
    TextStyle textStyle;
    textStyle.setFamily(QStringLiteral("Liberation Mono"));
    textStyle.setSize(20);
    textStyle.setBold(true);
    textStyle.setItalic(true);
    textStyle.setColor(VrenkColor(QColor(1, 2, 3)));

    // The run starts with a link and an underline, so the call has something to keep and something
    // to drop: link index 4 survives, while the underline gives way to the text style's font.
    TextRunStyle run;
    run.setLinkIndex(4);
    QFont underlined = run.font();
    underlined.setUnderline(true);
    run.setFont(underlined);
    run.setFromTextStyle(textStyle);
    QCOMPARE(run.font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(run.font().pixelSize(), 20);
    // Asking only for more than Normal keeps the check free of the exact weight that bold is
    // turned into.
    QVERIFY(run.font().weight() > QFont::Normal);
    QVERIFY(run.font().italic());
    QVERIFY(!run.font().underline());
    QCOMPARE(run.color(), QColor(1, 2, 3));
    QCOMPARE(run.linkIndex(), 4);
}

void TestTextRunStyle::comparisons_data()
{
    // The change strings are keywords that comparisons() acts on. One it has no branch for, such
    // as the empty string, leaves the two styles equal.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("sameLook");
    QTest::addColumn<bool>("sameLink");
    QTest::newRow("both absent") << "absent both" << true << true;
    // The style that is present has no link set, yet a null style still does not count as having
    // the same link.
    QTest::newRow("one absent") << "absent one" << false << false;
    QTest::newRow("equal") << "" << true << true;
    QTest::newRow("link") << "link" << true << false;
    QTest::newRow("colour") << "colour" << false << true;
    QTest::newRow("size") << "size" << false << true;
    QTest::newRow("family") << "family" << false << true;
    QTest::newRow("bold") << "bold" << false << true;
    QTest::newRow("italic") << "italic" << false << true;
    QTest::newRow("underline") << "underline" << false << true;
    // Only what the tagged text writes counts.
    QTest::newRow("letter spacing") << "spacing" << true << true;
}

void TestTextRunStyle::comparisons()
{
    QFETCH(QString, change);
    QFETCH(bool, sameLook);
    QFETCH(bool, sameLink);
    TextRunStyle a;
    a.setFont(pixelFont(QStringLiteral("Liberation Sans"), 14));
    TextRunStyle b = a;
    // Font changes are made on this copy and applied by the single setFont() below; in the link
    // and colour rows the font goes back unchanged.
    QFont font = a.font();
    if (change == QLatin1String("link"))
        b.setLinkIndex(1);
    else if (change == QLatin1String("colour"))
        b.setColor(QColor(0, 0, 1));
    else if (change == QLatin1String("size"))
        font.setPixelSize(15);
    else if (change == QLatin1String("family"))
        font.setFamily(QStringLiteral("Liberation Serif"));
    else if (change == QLatin1String("bold"))
        font.setWeight(QFont::Bold);
    else if (change == QLatin1String("italic"))
        font.setItalic(true);
    else if (change == QLatin1String("underline"))
        font.setUnderline(true);
    else if (change == QLatin1String("spacing"))
        font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    b.setFont(font);
    // Both absent keywords null the second pointer, but only "absent both" nulls the first as
    // well.
    const TextRunStyle *first = change == QLatin1String("absent both") ? nullptr : &a;
    const TextRunStyle *second = change.startsWith(QLatin1String("absent")) ? nullptr : &b;
    QCOMPARE(TextRunStyle::sameLook(first, second), sameLook);
    // Swapping the arguments shows that the result does not depend on their order, also with the
    // null on the left.
    QCOMPARE(TextRunStyle::sameLook(second, first), sameLook);
    QCOMPARE(TextRunStyle::sameLink(first, second), sameLink);
    QCOMPARE(TextRunStyle::sameLink(second, first), sameLink);
}

void TestTextRunStyle::taggedText_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("expected");
    const QFont plain = pixelFont(QStringLiteral("Liberation Sans"), 12);
    // The generic family after the comma follows the font: sans-serif here, serif for Liberation
    // Serif below.
    QTest::newRow("plain black") << plain << QColor(0, 0, 0) << -1
                                 << "<font STYLE=\"font-size:12px;color:000000;font-family:Liberation Sans,sans-serif;\">"
                                    "x&#38;y</font>";
    // An invalid colour is written as an empty value, which keeps it apart from black, 000000.
    QTest::newRow("invalid colour") << plain << QColor() << -1
                                    << "<font STYLE=\"font-size:12px;color:;font-family:Liberation Sans,sans-serif;\">"
                                       "x&#38;y</font>";
    QFont styled = pixelFont(QStringLiteral("Liberation Serif"), 30);
    styled.setWeight(QFont::Bold);
    styled.setItalic(true);
    styled.setUnderline(true);
    // Link 0 is a real link and gets its anchor; it is -1 that leaves the anchor out. The colour's
    // alpha of 10 is not written, only abcdef.
    QTest::newRow("styled, link 0")
        << styled << QColor(0xab, 0xcd, 0xef, 10) << 0
        << "<a href=\"0\"><font STYLE=\"font-weight:bold;font-style:italic;text-decoration:underline;"
           "font-size:30px;color:abcdef;font-family:Liberation Serif,serif;\">x&#38;y</font></a>";
}

void TestTextRunStyle::taggedText()
{
    QFETCH(QFont, font);
    QFETCH(QColor, colour);
    QFETCH(int, link);
    QFETCH(QString, expected);
    TextRunStyle style;
    style.setFont(font);
    style.setColor(colour);
    style.setLinkIndex(link);
    // The text goes in already escaped and must come out unchanged; escaping it again would break
    // the &#38; entity.
    QCOMPARE(style.toTaggedText(QStringLiteral("x&#38;y")), expected);
}

// Under a memory checker this also shows that no run style reads a freed font.
void TestTextRunStyle::droppedFontsStayValid()
{
    const TextRunStyle madeFirst; // the default run font is not counted below
    FontCache &cache = FontCache::instance();
    // Fonts left by earlier tests would spoil the counts below.
    cache.clear();
    // Index i becomes pixel size 8 + i, so the 150 indexes give 150 different fonts, from 8 to 157
    // pixels.
    const auto font = [](int i) { return pixelFont(QStringLiteral("Liberation Sans"), 8 + i); };

    // The indexes used below rest on a capacity of 100: the first loop fills the cache with 0 to
    // 99, and index 100 is the first font too many. With another capacity these numbers have to
    // change too.
    std::vector<TextRunStyle> styles(150);
    for (int i = 0; i < FontCache::capacity(); ++i)
        styles[i].setFont(font(i));
    QCOMPARE(cache.count(), FontCache::capacity());
    // The first font is used again, so the second one is the least recently used.
    TextRunStyle again;
    again.setFont(font(0));
    QCOMPARE(again.sharedFont().get(), styles[0].sharedFont().get());

    styles[100].setFont(font(100));
    QCOMPARE(cache.count(), FontCache::capacity());
    // Entries are looked up by the font's toString() text, so an equal font built anew finds them.
    QVERIFY(cache.contains(font(0).toString()));
    QVERIFY(!cache.contains(font(1).toString()));
    QVERIFY(cache.contains(font(100).toString()));

    // These 49 further fonts push older ones out of the cache while the styles go on holding them.
    for (int i = 101; i < 150; ++i)
        styles[i].setFont(font(i));
    QCOMPARE(cache.count(), FontCache::capacity());
    for (int i = 0; i < 150; ++i) {
        QCOMPARE(styles[i].font().pixelSize(), 8 + i);
        QCOMPARE(styles[i].font().family(), QStringLiteral("Liberation Sans"));
        // Measuring a letter makes Qt work with the font's data, which goes further than reading
        // back its fields.
        QVERIFY(QFontMetrics(styles[i].font()).horizontalAdvance(QLatin1Char('m')) > 0);
    }
    // A dropped font asked for again is a new object.
    TextRunStyle later;
    later.setFont(font(1));
    // styles[1] still holds the dropped object, so its address cannot have been reused and the
    // comparison means something.
    QVERIFY(later.sharedFont().get() != styles[1].sharedFont().get());

    // Clearing empties the cache alone: existing styles keep their fonts, and a new default style
    // still comes out at 12 pixels.
    cache.clear();
    QCOMPARE(cache.count(), 0);
    QCOMPARE(styles[0].font().pixelSize(), 8);
    QCOMPARE(TextRunStyle().font().pixelSize(), 12);
}

void TestTextRunStyle::fontsWithUnreadableDescriptions_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("empty family") << QString();
    // QFont::toString() separates its fields with commas, so a comma inside the family makes that
    // text ambiguous to read back.
    QTest::newRow("comma in family") << QStringLiteral("Liberation Sans, Arial");
}

// Tagged text may name such families; the run keeps its size and weight all the same.
void TestTextRunStyle::fontsWithUnreadableDescriptions()
{
    QFETCH(QString, family);
    QFont font;
    font.setFamily(family);
    font.setPixelSize(23);
    font.setBold(true);
    TextRunStyle style;
    style.setFont(font);
    QCOMPARE(style.font().pixelSize(), 23);
    QVERIFY(style.font().bold());
    TextRunStyle again;
    again.setFont(font);
    // Even such a family must not defeat sharing: setting the same font twice gives one object.
    QCOMPARE(again.sharedFont().get(), style.sharedFont().get());
}

QV_TEST_MAIN(TestTextRunStyle)
#include "tst_TextRunStyle.moc"
