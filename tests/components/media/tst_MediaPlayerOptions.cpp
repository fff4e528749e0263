/*
 * Checks how the player bar's options are written as text and drawn as a picture. The text tests
 * look at the comma-ended key list and the XML, mostly against one string of defaults in which
 * they replace the items a test changed. The picture tests draw the bar with paintPreview in probe
 * colours, then read single pixels or count glyph pixels in ranges of columns. Many coordinates
 * come from a bar 30 high, with a margin of 6, cells of 21 and gaps of 1, so other proportions
 * would move the expected numbers.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/media/MediaPlayerOptions.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

namespace {

// Thirteen items, each closed by a comma, the last one too. An opaque colour takes six digits; the
// separator, at half opacity, takes two more for its alpha, 80 in hex for 128. The replacements
// made in the tests rely on each replaced item standing here once.
const QString kDefaults = QStringLiteral(
    "col_progress_bar=ffffff,col_progress_bar_cursor=ffffff,auto_show_navbar=0,is_visible=1,col_icon1=ffffff,"
    "col_icon1_over=888ea1,nav_bg_col_1=000000,nav_bg_col_2=cccccc,nav_border_col=333333,"
    "nav_col_separator=33333380,nav_display_button_gradient=1,nav_display_vol_control=1,navbar_height=30,");

// Colours that tell the parts of the bar apart: only the glyphs hold any red.
const QColor kTop(0, 200, 0);
const QColor kBottom(0, 0, 200);
const QColor kBorder(0, 0, 0);
const QColor kIcon(255, 255, 0);

// nav_bg_col_2 is the colour at the top of the bar and nav_bg_col_1 the one at the bottom, against
// the order of their numbers. The button gradient is off so that the inside of a glyph has exactly
// kIcon, and the separator keeps its default grey.
MediaPlayerOptions probeColours()
{
    MediaPlayerOptions options;
    options.nav_bg_col_2 = VrenkColor(kTop);
    options.nav_bg_col_1 = VrenkColor(kBottom);
    options.nav_border_col = VrenkColor(kBorder);
    options.main_col_icon = VrenkColor(kIcon);
    options.nav_display_button_gradient = false;
    return options;
}

QImage render(const MediaPlayerOptions &options, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // QImage leaves new pixels uninitialised, so this fill is what makes an alpha of 0 mean "not
    // painted" in rowIsEmpty.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    options.paintPreview(&painter, QRect(QPoint(0, 0), size));
    return image;
}

// Pixels of the glyphs' colour (any red at all) in the columns [from, to).
int glyphPixels(const QImage &image, int from, int to)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The range is cut to the image, so a caller may pass a column past the edge; a range
        // whose start is not below its end counts nothing and gives 0.
        for (int x = qMax(0, from); x < qMin(to, image.width()); ++x) {
            // The limit of 40 keeps the default separator out of the count: its red of 51 at half
            // opacity over a fill without red gives about 26.
            if (image.pixelColor(x, y).red() > 40)
                ++count;
        }
    }
    return count;
}

bool rowIsEmpty(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y).alpha() != 0)
            return false;
    }
    return true;
}

} // namespace

using OptionsEdit = std::function<void(MediaPlayerOptions &)>;
Q_DECLARE_METATYPE(OptionsEdit)

class TestMediaPlayerOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaultString();
    void stringItems_data();
    void stringItems();
    void xmlMatchesGolden();
    void missingKeysKeepDefaults();
    void flashDataLine();

    void barIsCentredAndFilled_data();
    void barIsCentredAndFilled();
    void separatorIsOneCrispColumn();
    void rightGroup_data();
    void rightGroup();
    void buttonGradient();
};

void TestMediaPlayerOptions::defaultString()
{
    const MediaPlayerOptions options;
    QCOMPARE(options.toFlashVariable(QRect(0, 0, 290, 30)), kDefaults);
    // Neither the position nor a height above 30 shows in the text: 80 is written as
    // navbar_height=30.
    QCOMPARE(options.toFlashVariable(QRect(5, 5, 290, 80)), kDefaults);
    QCOMPARE(options.nav_col_separator.opacity(), 50);
    QCOMPARE(options.nav_col_separator.color().alpha(), 128);
    QCOMPARE(MediaPlayerOptions::getNavbarHeight(), 30);
}

// Each item ends with its comma, so a match covers the whole value: "navbar_height=20," would not
// be found in "navbar_height=200,".
void TestMediaPlayerOptions::stringItems_data()
{
    QTest::addColumn<OptionsEdit>("edit");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("item");
    QTest::newRow("low component") << OptionsEdit([](MediaPlayerOptions &) {}) << 20 << "navbar_height=20,";
    // A palette colour is written as @ and its first number. With 17 as the second number and full
    // opacity nothing else follows; the next row, with 4 and 50, adds both as "-4:50".
    QTest::newRow("palette entry") << OptionsEdit([](MediaPlayerOptions &o) { o.nav_bg_col_1.setDynamicColor(3, 17, 100); })
                                   << 25 << "nav_bg_col_1=@3,";
    QTest::newRow("palette role at half") << OptionsEdit([](MediaPlayerOptions &o) {
        o.color_progress_cursor.setDynamicColor(3, 4, 50);
    }) << 25 << "col_progress_bar_cursor=@3-4:50,";
    QTest::newRow("volume control off")
        << OptionsEdit([](MediaPlayerOptions &o) { o.nav_display_vol_control = false; }) << 25
        << "nav_display_vol_control=0,";
    QTest::newRow("automatic bar") << OptionsEdit([](MediaPlayerOptions &o) {
        o.show_navbar_automatically = true;
        o.is_visible = false;
    }) << 25 << "auto_show_navbar=1,is_visible=0,";
    QTest::newRow("unset colour") << OptionsEdit([](MediaPlayerOptions &o) { o.main_col_icon = VrenkColor(QColor()); })
                                  << 25 << "col_icon1=00000000,";
}

void TestMediaPlayerOptions::stringItems()
{
    QFETCH(OptionsEdit, edit);
    QFETCH(int, height);
    QFETCH(QString, item);
    MediaPlayerOptions options;
    edit(options);
    const QString text = options.toFlashVariable(QRect(0, 0, 290, height));
    QVERIFY2(text.contains(item), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1Char(',')));
    QCOMPARE(text.count(QLatin1Char(',')), 13);
}

void TestMediaPlayerOptions::xmlMatchesGolden()
{
    MediaPlayerOptions options;
    options.is_visible = false;
    options.nav_display_vol_control = false;
    options.main_col_icon.setDynamicColor(2, 4, 60);
    options.nav_border_col = VrenkColor(QColor(0x12, 0x34, 0x56));
    const QString text = options.toString(QStringLiteral("navbar_graphic"));
    // With QV_WRITE_GOLDEN set the stored file is replaced first and the comparison below reads it
    // straight back, so such a run records the format and does not check it.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(QStringLiteral("navbar_graphic.xml")), text.toUtf8());
    QV_COMPARE_TEXT(text, QString::fromUtf8(fileBytes(testData(QStringLiteral("navbar_graphic.xml")))));

    MediaPlayerOptions back;
    QVERIFY(back.fromString(text, QStringLiteral("navbar_graphic")));
    QCOMPARE(back.toString(QStringLiteral("navbar_graphic")), text);
    QCOMPARE(back.toFlashVariable(QRect(0, 0, 10, 40)), options.toFlashVariable(QRect(0, 0, 10, 40)));
}

void TestMediaPlayerOptions::missingKeysKeepDefaults()
{
    MediaPlayerOptions options;
    QVERIFY(options.fromString(QStringLiteral("<navbar_graphic><is_visible val=\"false\"/>"
                                              "<nav_bg_col_2><col val=\"ff0000\"/></nav_bg_col_2></navbar_graphic>"),
                               QStringLiteral("navbar_graphic")));
    QString expected = kDefaults;
    expected.replace(QLatin1String("is_visible=1"), QLatin1String("is_visible=0"));
    expected.replace(QLatin1String("nav_bg_col_2=cccccc"), QLatin1String("nav_bg_col_2=ff0000"));
    QCOMPARE(options.toFlashVariable(QRect(0, 0, 100, 30)), expected);
}

void TestMediaPlayerOptions::flashDataLine()
{
    SiteFixture site(2);
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setDirectWrite(false);
    MediaPlayerOptions options;
    options.writeFlashXml(QRect(0, 0, 200, 18), &context);
    QString expected = kDefaults;
    expected.replace(QLatin1String("navbar_height=30"), QLatin1String("navbar_height=18"));
    QCOMPARE(context.getDataText(), QStringLiteral("<vrenk_graphic_options v=\"") + expected + QStringLiteral("\"/>\n"));
}

// The bar takes the smaller of the height and 30, and starts after half of the room left, rounded
// down: at 45 there are 15 spare rows, 7 above and 8 below; at 20 there are none and the bar
// shrinks to 20.
void TestMediaPlayerOptions::barIsCentredAndFilled_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("barHeight");
    QTest::newRow("taller than the bar") << 50 << 10 << 30;
    QTest::newRow("odd room") << 45 << 7 << 30;
    QTest::newRow("lower than the bar") << 20 << 0 << 20;
}

void TestMediaPlayerOptions::barIsCentredAndFilled()
{
    QFETCH(int, height);
    QFETCH(int, top);
    QFETCH(int, barHeight);
    const QImage image = render(probeColours(), QSize(290, height));
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        image.scaled(image.size() * 3).save(QStringLiteral("/tmp/navbar_%1.png").arg(height));
    // Outside the bar nothing is painted.
    for (int y = 0; y < top; ++y)
        QVERIFY2(rowIsEmpty(image, y), qPrintable(QString::number(y)));
    // Starts one row late because the outline's lower edge takes row top + barHeight: at height 50
    // that is row 40, and rows 41 to 49 must be empty.
    for (int y = top + barHeight + 1; y < height; ++y)
        QVERIFY2(rowIsEmpty(image, y), qPrintable(QString::number(y)));
    // The outline: square corners, one pixel, in the border colour, along the top row.
    QCOMPARE(image.pixelColor(0, top), kBorder);
    QCOMPARE(image.pixelColor(100, top), kBorder);
    QCOMPARE(image.pixelColor(0, top + barHeight / 2), kBorder);
    // The fill covers rows top to top + barHeight - 1; the outline's lower edge lies on the
    // rectangle's bottom line, one row below, where there is room for it.
    QVERIFY(image.pixelColor(100, top + barHeight - 1) != kBorder);
    if (top + barHeight < height)
        QCOMPARE(image.pixelColor(100, top + barHeight), kBorder);
    // Top colour at the top edge, flat bottom colour over the lower half.
    const QColor nearTop = image.pixelColor(100, top + 1);
    QVERIFY2(nearTop.green() > 150 && nearTop.blue() < 50, qPrintable(nearTop.name()));
    for (int y = top + barHeight / 2 + 1; y < top + barHeight - 1; ++y)
        QCOMPARE(image.pixelColor(100, y), kBottom);
    // Rewind and play sit in their cells left of the separator.
    const int margin = int(0.2 * barHeight);
    const int cell = int(0.7 * barHeight);
    const int gap = int(0.05 * barHeight);
    // In a bar of 30 the margin is columns 0 to 5, rewind's cell 6 to 26 and play's 28 to 48; in a
    // bar of 20 the cells are 4 to 17 and 19 to 32.
    QCOMPARE(glyphPixels(image, 0, margin), 0);
    QVERIFY(glyphPixels(image, margin, margin + cell) > 0);
    QVERIFY(glyphPixels(image, margin + cell + gap, margin + 2 * cell + gap) > 0);
}

// Half red over the flat blue of 200 gives red near 128 and blue near 100, and alpha stays 255
// because the fill is opaque. Were the line to fall between two columns, its colour would spread
// into the neighbours checked here.
void TestMediaPlayerOptions::separatorIsOneCrispColumn()
{
    MediaPlayerOptions options = probeColours();
    options.nav_col_separator = VrenkColor(QColor(255, 0, 0));
    options.nav_col_separator.setAlphaF(0.5);
    const QImage image = render(options, QSize(290, 30));
    // After the margin and two cells with their gaps: 6 + 2 * (21 + 1).
    const int x = 50;
    const int y = 25;
    QCOMPARE(image.pixelColor(x - 1, y), kBottom);
    QCOMPARE(image.pixelColor(x + 1, y), kBottom);
    const QColor line = image.pixelColor(x, y);
    QVERIFY2(qAbs(line.red() - 128) <= 2 && qAbs(line.blue() - 100) <= 2 && line.alpha() == 255,
             qPrintable(line.name(QColor::HexArgb)));

    // The painter's origin comes back as it was.
    QImage target(300, 40, QImage::Format_ARGB32);
    QPainter painter(&target);
    painter.translate(3, 4);
    options.paintPreview(&painter, QRect(0, 0, 290, 30));
    QCOMPARE(painter.transform(), QTransform::fromTranslate(3, 4));
}

// The group starts 45 columns before the right edge with the speaker, 30 without it, and is drawn
// only if that start is not left of the separator's column 50: 95 - 45 = 50 fits, 94 - 45 = 49
// does not, and likewise 80 - 30 and 79 - 30. A start of -1 marks a part that must be absent.
void TestMediaPlayerOptions::rightGroup_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("volume");
    QTest::addColumn<int>("emptyFrom");
    QTest::addColumn<int>("emptyTo");
    QTest::addColumn<int>("speakerAt");
    QTest::addColumn<int>("wedgeAt");
    // Cells are 21 wide; the group starts where its room ends near the right edge.
    QTest::newRow("speaker and wedge") << 290 << true << 51 << 245 << 245 << 266;
    QTest::newRow("volume control off") << 290 << false << 51 << 260 << -1 << 260;
    QTest::newRow("just room for both") << 95 << true << 51 << 50 << 50 << 71;
    QTest::newRow("too narrow") << 94 << true << 51 << 94 << -1 << -1;
    QTest::newRow("narrow, volume off") << 80 << false << 51 << 50 << -1 << 50;
    QTest::newRow("too narrow, volume off") << 79 << false << 51 << 79 << -1 << -1;
}

void TestMediaPlayerOptions::rightGroup()
{
    QFETCH(int, width);
    QFETCH(bool, volume);
    QFETCH(int, emptyFrom);
    QFETCH(int, emptyTo);
    QFETCH(int, speakerAt);
    QFETCH(int, wedgeAt);
    MediaPlayerOptions options = probeColours();
    options.nav_display_vol_control = volume;
    const QImage image = render(options, QSize(width, 30));
    // In the two rows that just fit, the range from 51 to 50 holds no column, so there the count
    // is 0 whatever is drawn.
    QCOMPARE(glyphPixels(image, emptyFrom, emptyTo), 0);
    if (speakerAt >= 0) {
        // Body and cone of the speaker, centred in its cell.
        QVERIFY(glyphPixels(image, speakerAt + 3, speakerAt + 7) > 0);
        QVERIFY(glyphPixels(image, speakerAt + 10, speakerAt + 18) > 0);
        QCOMPARE(image.pixelColor(speakerAt + 17, 15), kIcon);
    }
    if (wedgeAt >= 0) {
        // A right triangle rising to the right over the whole cell, in the middle band of the bar.
        QCOMPARE(image.pixelColor(wedgeAt + 19, 18), kIcon);
        QVERIFY(image.pixelColor(wedgeAt + 2, 12).red() < 40);
        QCOMPARE(glyphPixels(image, wedgeAt + 21, width), 0);
    } else {
        QCOMPARE(glyphPixels(image, emptyFrom, width), 0);
    }
}

void TestMediaPlayerOptions::buttonGradient()
{
    MediaPlayerOptions options = probeColours();
    // The icon is pure red here since kIcon's own green of 255 would hide the turn to white: with
    // red, green is 0 in the plain glyph and rises only where white is mixed in.
    options.main_col_icon = VrenkColor(QColor(255, 0, 0));
    const QImage flat = render(options, QSize(290, 30));
    options.nav_display_button_gradient = true;
    const QImage shaded = render(options, QSize(290, 30));
    // The play triangle: flat red, or white at its top turning red towards its middle.
    const int x = 28 + 2;
    QCOMPARE(flat.pixelColor(x, 7), QColor(255, 0, 0));
    QCOMPARE(flat.pixelColor(x, 15), QColor(255, 0, 0));
    const QColor top = shaded.pixelColor(x, 7);
    const QColor middle = shaded.pixelColor(x, 15);
    QVERIFY2(top.green() > 150 && top.red() > 200, qPrintable(top.name()));
    QVERIFY2(middle.green() < top.green() && middle.red() > 200, qPrintable(middle.name()));
}

QV_TEST_MAIN(TestMediaPlayerOptions)
#include "tst_MediaPlayerOptions.moc"
