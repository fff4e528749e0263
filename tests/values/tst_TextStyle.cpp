/*
 * Checks how a text style and a link style are stored, read back and turned into CSS, alignment
 * markup, a Flash key list or a Qt font, and what the font lists offer. A style keeps its family
 * name exactly as given; the CSS forms filter that name and add a generic class when they are
 * built. The expected texts are compared whole in many tests, so the order and spacing of the
 * declarations are part of what is checked. No test here sets up a theme palette, so theme entries
 * are compared by their text, such as @2:50, and not by the colour they resolve to.
 */
#include "text/TextRunStyle.h"
#include "values/HyperlinkStyle.h"
#include "values/TextStyle.h"
#include "widgets/ColourPalette.h"

#include "support/SiteFixture.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QUrl>
#include <QtTest>

class TestTextStyle : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void newStyle();
    void xmlForm();
    void size_data();
    void size();
    void readingAlignment_data();
    void readingAlignment();
    void alignment_data();
    void alignment();
    void withLinkStyle();
    void linkStyleXml();
    void linkStyleCss_data();
    void linkStyleCss();
    void flashFormat_data();
    void flashFormat();
    void familyDecoding_data();
    void familyDecoding();
    void cssForms();
    void genericFamilies_data();
    void genericFamilies();
    void unsafeFamilyInCss();
    void fontSizeCombo();
    void availableFamilies();
};

void TestTextStyle::cleanupTestCase()
{
    setThemePalette(ColourPalette());
}

void TestTextStyle::newStyle()
{
    TextStyle style;
    QCOMPARE(style.family(), QStringLiteral("Arial"));
    QCOMPARE(style.size(), 12.0);
    QCOMPARE(style.color().color(), QColor(0, 0, 0));
    QVERIFY(!style.backgroundColor().isValid());
    QVERIFY(!style.isBold() && !style.isItalic() && !style.isUnderline());
    // Minus one means that no alignment was chosen. It stays distinct from 1, left, until the
    // style is written and read back.
    QCOMPARE(style.alignment(), -1);
    QCOMPARE(TextStyle::minimumFontSize(), 8);

    // Unset, the style is shown and generated as left-aligned, and it reads back so.
    QCOMPARE(style.alignmentName(), QStringLiteral("left"));
    TextStyle read;
    QVERIFY(read.fromString(style.toString(QStringLiteral("style")), QStringLiteral("style")));
    QCOMPARE(read.alignment(), 1);
    QCOMPARE(read.alignmentName(), style.alignmentName());
}

void TestTextStyle::xmlForm()
{
    TextStyle style;
    style.setColor(VrenkColor(2, 17, 50));
    style.setBackgroundColor(VrenkColor(QColor(255, 255, 0)));
    style.setBold(true);
    style.setUnderline(true);
    // The setter cuts 18.7 to 18, which is why 18.0 is read back below.
    style.setSize(18.7);
    style.setAlignment(2);
    const QString written = style.toString(QStringLiteral("style"));
    QV_COMPARE_TEXT(written, readTextFile(QStringLiteral(QV_TEST_DATA "/text_style.xml")));
    TextStyle read;
    QVERIFY(read.fromString(written, QStringLiteral("style")));
    QCOMPARE(read.toString(QStringLiteral("style")), written);
    QCOMPARE(read.size(), 18.0);
    // Role 17 is left out of the text, so entry 2 at opacity 50 gives @2:50.
    QCOMPARE(read.color().toString(), QStringLiteral("@2:50"));

    // Elements missing keep their values, except the alignment, which becomes left.
    TextStyle partial;
    // Set to 4, center, so that the 1 found after reading shows a real reset and not a value left
    // alone.
    partial.setAlignment(4);
    QVERIFY(partial.fromString(QStringLiteral("<style><bold val=\"true\"/></style>"), QStringLiteral("style")));
    QVERIFY(partial.isBold());
    QCOMPARE(partial.family(), QStringLiteral("Arial"));
    QCOMPARE(partial.alignment(), 1);
}

void TestTextStyle::size_data()
{
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("stored");
    // The fraction is cut and not rounded: 12.9 gives 12.
    QTest::newRow("fraction dropped") << 12.9 << 12.0;
    // The result never goes under minimumFontSize(), so 7.5 becomes 8 and not 7.
    QTest::newRow("below the minimum") << 7.5 << 8.0;
    QTest::newRow("negative") << -3.0 << 8.0;
    QTest::newRow("no upper bound") << 500.0 << 500.0;
    // NaN compares false with every number, so a lone test for less than 8 would let it through.
    // It has to end at the minimum.
    QTest::newRow("not a number") << qQNaN() << 8.0;
}

void TestTextStyle::size()
{
    QFETCH(double, set);
    TextStyle style;
    style.setSize(set);
    QTEST(style.size(), "stored");
}

void TestTextStyle::readingAlignment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::newRow("center") << "center" << 4;
    // The reader takes words and numbers. 68 is 4 plus 64, and it reads as plain 4, so the
    // additional bit is not kept.
    QTest::newRow("68") << "68" << 4;
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("right") << "right" << 2;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("justify") << "justify" << 8;
    QTest::newRow("8") << "8" << 8;
    QTest::newRow("LEFT") << "LEFT" << 1;
    QTest::newRow("Left") << "Left" << 1;
    QTest::newRow("1") << "1" << 1;
    // The case of the word counts: Center is not recognised and falls back to 1, left. An empty
    // value ends there too.
    QTest::newRow("Center is not center") << "Center" << 1;
    QTest::newRow("empty") << "" << 1;
}

void TestTextStyle::readingAlignment()
{
    QFETCH(QString, text);
    TextStyle style;
    QVERIFY(style.fromString(QStringLiteral("<style><align val=\"%1\"/></style>").arg(text), QStringLiteral("style")));
    QTEST(style.alignment(), "alignment");
}

void TestTextStyle::alignment_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("div");
    QTest::addColumn<QString>("written");
    // Unset has the name left, but its div carries no align attribute, unlike the div for 1.
    QTest::newRow("unset") << -1 << "left" << "<div>" << "left";
    QTest::newRow("left") << 1 << "left" << "<div align=\"left\">" << "left";
    QTest::newRow("right") << 2 << "right" << "<div align=\"right\">" << "right";
    QTest::newRow("center") << 4 << "center" << "<div align=\"center\">" << "center";
    QTest::newRow("justify") << 8 << "justify" << "<div align=\"justify\">" << "justify";
    // 132 is 128 plus 4, the value of Qt::AlignCenter, and the vertical part is ignored in each of
    // the three texts.
    QTest::newRow("centred both ways") << 132 << "center" << "<div align=\"center\">" << "center";
    // Zero has no name and opens no div, but the file still gets left, the value used when nothing
    // else fits.
    QTest::newRow("none") << 0 << "" << "" << "left";
    // 34 is 2 plus 32, right and top in Qt's flags. The name and the div need a value they know
    // and stay empty, while the writer looks at the horizontal part alone and stores right. In the
    // same way 40, which is 8 plus 32, is stored as justify.
    QTest::newRow("right and top") << 34 << "" << "" << "right";
    QTest::newRow("justify and top") << 40 << "" << "" << "justify";
}

void TestTextStyle::alignment()
{
    QFETCH(int, flags);
    QFETCH(QString, name);
    QFETCH(QString, written);
    QCOMPARE(TextStyle::alignmentToName(flags), name);
    QTEST(TextStyle::divOpening(flags), "div");
    TextStyle style;
    style.setAlignment(flags);
    // The setter keeps the flags as they are, even a combination without a name; only the text
    // forms reduce them.
    QCOMPARE(style.alignment(), flags);
    QCOMPARE(style.alignmentName(), name);
    QCOMPARE(style.textAlignCss(), QStringLiteral("text-align:%1;").arg(name));
    QVERIFY(style.toString(QStringLiteral("s")).contains(QStringLiteral("<align val=\"%1\"/>").arg(written)));
}

void TestTextStyle::withLinkStyle()
{
    TextStyle style;
    style.setBold(true);
    style.setSize(20);
    HyperlinkStyle link; // not enabled: applied all the same
    link.setTextColor(VrenkColor(QColor(0, 0, 255)));
    link.setBackgroundColor(VrenkColor(1, 17, 100));
    link.setUnderlined(true);
    // The result is a changed copy. Colours and underline come from the link style, bold and size
    // 20 from the text style, and the last check shows that the source keeps its own underline
    // setting.
    const TextStyle linked = style.withLinkStyle(link);
    QCOMPARE(linked.color().color(), QColor(0, 0, 255));
    QCOMPARE(linked.backgroundColor().toString(), QStringLiteral("@1"));
    QVERIFY(linked.isUnderline());
    QVERIFY(linked.isBold());
    QCOMPARE(linked.size(), 20.0);
    QVERIFY(!style.isUnderline());
}

void TestTextStyle::linkStyleXml()
{
    HyperlinkStyle style;
    QVERIFY(!style.isEnabled());
    QVERIFY(!style.isUnderlined());
    QCOMPARE(style.textColor().color(), QColor(0, 0, 0));
    // The default background is black with alpha 0. That is a valid colour, so it is stored as
    // 00000000 and appears in the CSS as rgba(0,0,0,0) instead of being left out.
    QCOMPARE(style.backgroundColor().color(), QColor(0, 0, 0, 0));
    style.setEnabled(true);
    // textColor() gives access to the colour held by the style, so this change shows up in the
    // written text.
    style.textColor().setDynamicColor(0, 14, 100);
    const QString written = style.toString(QStringLiteral("link_style"));
    QCOMPARE(written, QStringLiteral("<link_style>\n  <color_text>\n    <col val=\"@0-14\"/>\n  </color_text>\n"
                                     "  <color_bg>\n    <col val=\"00000000\"/>\n  </color_bg>\n"
                                     "  <underline val=\"false\"/>\n  <enabled val=\"true\"/>\n</link_style>\n"));
    HyperlinkStyle read;
    QVERIFY(read.fromString(written, QStringLiteral("link_style")));
    QCOMPARE(read.toString(QStringLiteral("link_style")), written);
    // A second read into the same object. The text has no enabled element, so the true from the
    // first read stays, and the value 1 counts as true for the underline.
    QVERIFY(read.fromString(QStringLiteral("<link_style><underline val=\"1\"/></link_style>"),
                            QStringLiteral("link_style")));
    QVERIFY(read.isUnderlined());
    QVERIFY(read.isEnabled());
}

void TestTextStyle::linkStyleCss_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("validColours");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("css");
    // The expected text is null and not just empty; the test compares isNull() as well, so a
    // disabled style must return a null string.
    QTest::newRow("not enabled") << false << true << true << QString();
    QTest::newRow("new, enabled") << true << true << false
                                  << "color:#000000;background-color:rgba(0,0,0,0);text-decoration:none;";
    // An invalid colour drops its declaration, but an enabled style still states the text
    // decoration, with none when it is not underlined.
    QTest::newRow("no colours, underlined") << true << false << true << "text-decoration:underline;";
    QTest::newRow("no colours") << true << false << false << "text-decoration:none;";
}

void TestTextStyle::linkStyleCss()
{
    QFETCH(bool, enabled);
    QFETCH(bool, validColours);
    QFETCH(bool, underline);
    QFETCH(QString, css);
    HyperlinkStyle style;
    style.setEnabled(enabled);
    style.setUnderlined(underline);
    if (!validColours) {
        style.setTextColor(VrenkColor());
        style.setBackgroundColor(VrenkColor());
    }
    QCOMPARE(style.toCss(), css);
    QCOMPARE(style.toCss().isNull(), css.isNull());

    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    // Keeps the output in the page buffer, where the test can read it. The text written first
    // shows that writeCss() appends to what is there.
    context.setDirectWrite(false);
    context.write(QStringLiteral("a{"));
    style.writeCss(context);
    QCOMPARE(context.getPageBuffer(), QStringLiteral("a{") + css);
    // With output off the second call must add nothing, so the buffer is expected to be the same
    // as after the first.
    context.setOutputEnabled(false);
    style.writeCss(context);
    QCOMPARE(context.getPageBuffer(), QStringLiteral("a{") + css);
}

void TestTextStyle::flashFormat_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("expected");
    // The part shared by the rows, from a style with default settings. A comma follows each pair,
    // the last one included.
    const QString tail = QStringLiteral("font-size=12,font-bold=0,font-italic=0,font-underlined=0,text-align=left,"
                                        "font-color=000000,");
    QTest::newRow("default") << QStringLiteral("Arial") << QColor() << QStringLiteral("font-family=Arial,") + tail;
    QTest::newRow("blanks") << QStringLiteral("Times New Roman") << QColor()
                            << QStringLiteral("font-family=Times%20New%20Roman,") + tail;
    // The accented letter takes two bytes in UTF-8, C3 and A9, and so gives two escapes.
    QTest::newRow("accent") << QStringLiteral("Caf\u00e9") << QColor()
                            << QStringLiteral("font-family=Caf%C3%A9,") + tail;
    // A valid background adds one more pair at the end, without a number sign: 255, 0, 16 becomes
    // ff0010.
    QTest::newRow("background") << QStringLiteral("Arial") << QColor(255, 0, 16)
                                << QStringLiteral("font-family=Arial,") + tail + QStringLiteral("bg-color=ff0010,");
}

void TestTextStyle::flashFormat()
{
    QFETCH(QString, family);
    QFETCH(QColor, background);
    QFETCH(QString, expected);
    TextStyle style;
    style.setFamily(family);
    if (background.isValid())
        style.setBackgroundColor(VrenkColor(background));
    QCOMPARE(style.toFlashFormat(), expected);
}

void TestTextStyle::familyDecoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("cssList");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("plain") << "Arial" << "Arial" << "Arial" << false << false;
    // A name with blanks is followed in the CSS list by the same name without them. A single word
    // is not doubled, and Black is not taken for a style suffix.
    QTest::newRow("two words") << "Arial Black" << "Arial Black" << "Arial Black,ArialBlack" << false << false;
    QTest::newRow("both suffixes") << "Arial Bold Italic" << "Arial" << "Arial" << true << true;
    // A plain substring test, case included.
    QTest::newRow("inside a word") << "Foo Boldface" << "Fooface" << "Fooface" << true << false;
    QTest::newRow("lower case") << "arial bold" << "arial bold" << "arial bold,arialbold" << false << false;
    // The escapes turn into blanks and Bold is cut off, so the flag is set for an escaped name as
    // for a plain one.
    QTest::newRow("percent escapes") << "Times%20New%20Roman%20Bold" << "Times New Roman"
                                     << "Times New Roman,TimesNewRoman" << true << false;
    QTest::newRow("accent kept") << QStringLiteral("Caf\u00e9") << QStringLiteral("Caf\u00e9")
                                 << QStringLiteral("Caf\u00e9") << false << false;
}

void TestTextStyle::familyDecoding()
{
    QFETCH(QString, name);
    QFETCH(QString, decoded);
    QFETCH(QString, cssList);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    bool b = false;
    bool i = false;
    QCOMPARE(TextStyle::decodeFamily(name, &b, &i), decoded);
    QCOMPARE(b, bold);
    QCOMPARE(i, italic);
    // The calls only set flags and do not clear them, so a true left from decodeFamily() would
    // hide a suffix that normalizeFamily() missed.
    b = i = false;
    QCOMPARE(TextStyle::normalizeFamily(name, &b, &i), cssList);
    QCOMPARE(b, bold);
    QCOMPARE(i, italic);
    // The flag pointers can be left out, and the list is the same.
    QCOMPARE(TextStyle::normalizeFamily(name), cssList);

    // Flags already set are never cleared.
    b = i = true;
    TextStyle::decodeFamily(name, &b, &i);
    QVERIFY(b && i);
}

void TestTextStyle::cssForms()
{
    TextStyle style;
    style.setFamily(QStringLiteral("Verdana Bold"));
    // The suffix in the family name gives font-weight:bold in the CSS. It is decoded while the
    // text is built and not stored, so isBold() stays false.
    QCOMPARE(style.toCss(), QStringLiteral("font-weight:bold;font-size:12px;color:#000000;font-family:Verdana,sans-serif;"));
    QVERIFY(!style.isBold());

    style.setFamily(QStringLiteral("Times New Roman"));
    style.setItalic(true);
    style.setUnderline(true);
    style.setSize(16);
    // An alpha of 128 out of 255 is written as 0.5 in the rgba form; opaque colours use the
    // six-digit form.
    style.setColor(VrenkColor(QColor(0, 0, 255, 128)));
    QCOMPARE(style.toCss(), QStringLiteral("font-style:italic;text-decoration:underline;font-size:16px;"
                                           "color:rgba(0,0,255,0.5);font-family:Times New Roman,TimesNewRoman,serif;"));

    // The tagged form keeps the family as stored; the background sits between colour and family.
    style.setFamily(QStringLiteral("Verdana Bold"));
    style.setColor(VrenkColor(QColor(16, 32, 48)));
    style.setBackgroundColor(VrenkColor(QColor(255, 255, 0)));
    // There is no font-weight here, because the suffix is not decoded in this form and the bold
    // flag of the style is still off.
    QCOMPARE(style.toTaggedCss(), QStringLiteral("font-style:italic;text-decoration:underline;font-size:16px;"
                                                 "color:#102030;background-color:#ffff00;font-family:Verdana Bold,sans-serif;"));

    QFont font;
    style.setBold(true);
    style.applyToFont(font);
    QCOMPARE(font.family(), QStringLiteral("Verdana Bold"));
    QCOMPARE(font.pixelSize(), 16);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(font.italic() && font.underline());
    style.setBold(false);
    style.setItalic(false);
    style.setUnderline(false);
    // The same font is used again, so the style has to switch off weight, italic and underline,
    // and not only switch them on.
    style.applyToFont(font);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline());
}

void TestTextStyle::genericFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("css");
    QTest::newRow("Verdana") << "Verdana" << "Verdana,sans-serif";
    QTest::newRow("Arial") << "Arial" << "Arial,sans-serif";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Times New Roman,TimesNewRoman,serif";
    QTest::newRow("Courier New") << "Courier New" << "Courier New,CourierNew,monospace";
    // The suffix does not hide a known family: Georgia Bold still ends with serif.
    QTest::newRow("Georgia, bold suffix") << "Georgia Bold" << "Georgia,serif";
    // A family that is not known gets sans-serif, unless its name points to a fixed-width font, as
    // Mono does in the next row.
    QTest::newRow("unknown family") << "Quorva Display" << "Quorva Display,QuorvaDisplay,sans-serif";
    QTest::newRow("unknown mono family") << "Plex Mono" << "Plex Mono,PlexMono,monospace";
}

// Every CSS form that a generated page takes from a family ends with the family's generic
// class; the data files keep the family alone.
void TestTextStyle::genericFamilies()
{
    QFETCH(QString, family);
    QFETCH(QString, css);
    TextStyle style;
    style.setFamily(family);
    QVERIFY2(style.toCss().endsWith(QStringLiteral("font-family:") + css + QLatin1Char(';')), qPrintable(style.toCss()));
    // The last item of the expected list is the generic class, for example serif in Times New
    // Roman,TimesNewRoman,serif.
    const QString generic = css.section(QLatin1Char(','), -1);
    QVERIFY2(style.toTaggedCss().endsWith(QStringLiteral("font-family:") + family + QLatin1Char(',') + generic + QLatin1Char(';')),
             qPrintable(style.toTaggedCss()));
    QCOMPARE(TextStyle::genericFamily(family), generic);
    // A list that already ends with a generic class comes back unchanged, so a second call adds
    // nothing.
    QCOMPARE(TextStyle::withGenericFamily(css), css);

    // A run of laid-out text, and what the text reader takes back from it.
    TextRunStyle run;
    QFont font;
    font.setFamily(family);
    font.setPixelSize(12);
    run.setFont(font);
    const QString runText = run.toTaggedText(QStringLiteral("x"));
    QVERIFY2(runText.contains(QStringLiteral("font-family:") + family + QLatin1Char(',') + generic + QLatin1Char(';')),
             qPrintable(runText));
    // firstFamily() takes back what was added: it returns the item before the first comma, and in
    // the next check it removes the quotes around it too.
    QCOMPARE(TextStyle::firstFamily(family + QLatin1Char(',') + generic), family);
    QCOMPARE(TextStyle::firstFamily(QStringLiteral("'") + family + QStringLiteral("',") + generic), family);

    // The Flash-version key list keeps the family alone.
    QVERIFY(style.toFlashFormat().startsWith(QStringLiteral("font-family=")
                                             + QString::fromLatin1(QUrl::toPercentEncoding(family)) + QLatin1Char(',')));
}

void TestTextStyle::unsafeFamilyInCss()
{
    TextStyle style;
    // The quote, semicolon, braces, angle brackets, line break and control character are dropped
    // from the CSS, which leaves Arialbx, while family() still returns them all. The escape ends
    // before the x because x is not a hexadecimal digit; a digit there would become part of it.
    const QString stored = QStringLiteral("Ar\"ial;}{<b>\n\x01x");
    style.setFamily(stored);
    QVERIFY(style.toCss().endsWith(QStringLiteral("font-family:Arialbx,sans-serif;")));
    QVERIFY(style.toTaggedCss().endsWith(QStringLiteral("font-family:Arialbx,sans-serif;")));
    QCOMPARE(style.family(), stored);
}

void TestTextStyle::fontSizeCombo()
{
    QComboBox combo;
    // Filling must append and not clear, so this item stays at index 0 and moves the sizes up by
    // one: 27 sizes take the indexes 1 to 27.
    combo.addItem(QStringLiteral("kept"));
    TextStyle::fillFontSizeCombo(&combo);
    QCOMPARE(combo.count(), 28);
    QCOMPARE(combo.itemText(0), QStringLiteral("kept"));
    QCOMPARE(combo.itemText(1), QStringLiteral("8"));
    // The item data holds the size as a number, so the shown text need not be parsed.
    QCOMPARE(combo.itemData(1).typeId(), QMetaType::Double);
    QCOMPARE(combo.itemData(1).toDouble(), 8.0);
    // The sizes 8 to 28 take the indexes 1 to 21; the next one jumps to 36.
    QCOMPARE(combo.itemText(21), QStringLiteral("28"));
    QCOMPARE(combo.itemText(22), QStringLiteral("36"));
    QCOMPARE(combo.itemText(27), QStringLiteral("96"));
    QCOMPARE(combo.itemData(27).toDouble(), 96.0);
    QVERIFY(combo.itemIcon(1).isNull());
}

void TestTextStyle::availableFamilies()
{
    const QStringList families = TextStyle::availableFamilies();
    // This needs the font to be available on the machine that runs the test.
    QVERIFY(families.contains(QStringLiteral("Liberation Sans")));
    QCOMPARE(TextStyle::availableFamilies(), families);
    for (const QString &family : families) {
        // No listed name may be another listed family followed by one of that family's own styles,
        // as Foo Bold would be next to Foo.
        for (const QString &style : QFontDatabase::styles(family))
            QVERIFY2(!families.contains(family + QLatin1Char(' ') + style), qPrintable(family + " " + style));
    }
}

QV_TEST_MAIN(TestTextStyle)
#include "tst_TextStyle.moc"
