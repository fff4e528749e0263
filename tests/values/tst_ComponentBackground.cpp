/*
 * Checks a component's background record: its defaults, its XML form, the CSS it yields, the
 * picture it hands to a visitor and the border it paints. Colours may refer to entries of a global
 * theme palette, so init() installs a known palette before each test and each data row, and a test
 * may replace it midway. The css and border tests take their cases from the _data slot of the same
 * name, which Qt Test runs first. Border checks paint into an in-memory image and read single
 * pixels back.
 */
#include "values/ComponentBackground.h"
#include "util/WebText.h"
#include "references/SiteVisitor.h"
#include "widgets/ColourPalette.h"

#include "support/SiteFixture.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

class TestComponentBackground : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void newRecord();
    void xmlForm();
    void visitor();
    void imageAndColours();
    void css_data();
    void css();
    void border_data();
    void border();
    void cross();
};

namespace {

// Replaces the palette that dynamic colours resolve against. The change is global and outlives the
// call, so an invalid entry installed here stays in force until the palette is set again.
void useTheme(const QList<QColor> &colors)
{
    ColourPalette theme;
    theme.setColors(colors);
    setThemePalette(theme);
}

// Gives the picture a fixed modification mark, so that XML written from it can be compared with a
// stored file. The CSS link is built from the publication name, not from the reference: photos/a
// b.jpg published as a b.jpg becomes url(a%20b.jpg).
ImageReference publishedImage(const QString &ref, const QString &publication)
{
    ImageReference image(ref);
    image.setModification(QStringLiteral("m1"));
    image.setPublication(publication);
    return image;
}

QImage paintedBorder(const ComponentBackground &background, const QRect &rect, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Starting from transparent ones means an opaque pixel must
    // have come from paintBorder().
    image.fill(Qt::transparent);
    QPainter painter(&image);
    background.paintBorder(&painter, rect);
    return image;
}

} // namespace

void TestComponentBackground::init()
{
    // Entry 0 is red and entry 1 blue, so setDynamicColor(1, 17, 100) resolves to plain blue in
    // the tests below.
    useTheme({QColor(255, 0, 0), QColor(0, 0, 255)});
}

void TestComponentBackground::cleanupTestCase()
{
    setThemePalette(ColourPalette());
}

void TestComponentBackground::newRecord()
{
    const ComponentBackground background;
    QCOMPARE(background.opacity(), 100);
    QCOMPARE(background.border_size, 0);
    QCOMPARE(background.border_blur, 0);
    QCOMPARE(background.corner_size, 0);
    QVERIFY(!background.has_shadow);
    QCOMPARE(background.border_color.color(), QColor(150, 150, 150));
    // Transparent black is a valid colour, so a new record counts as visible and still writes a
    // background-color. Full opacity adds no declaration of its own.
    QVERIFY(background.isVisible());
    QCOMPARE(background.backgroundColor(), QColor(0, 0, 0, 0));
    SiteFixture site;
    const GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    QCOMPARE(background.toCss(context), QStringLiteral("background-color:rgba(0,0,0,0);"));
}

void TestComponentBackground::xmlForm()
{
    ComponentBackground background;
    background.bg_image = publishedImage(QStringLiteral("photos/a b.jpg"), QStringLiteral("a b.jpg"));
    background.setOpacity(80);
    background.corner_size = 6;
    background.border_size = 2;
    background.border_color.setDynamicColor(1, 12, 100);
    background.has_shadow = true;
    background.border_blur = 3;
    background.setBackgroundColor(QColor(255, 255, 255));
    const QString written = background.toString(QStringLiteral("background"));
    // The stored file pins the format itself; a round trip alone would also pass if writing and
    // reading changed together.
    QV_COMPARE_TEXT(written, readTextFile(QStringLiteral(QV_TEST_DATA "/component_background.xml")));

    ComponentBackground read;
    QVERIFY(read.fromString(written, QStringLiteral("background")));
    // Writing the copy again and comparing the text covers all written fields at once, without
    // naming them.
    QCOMPARE(read.toString(QStringLiteral("background")), written);

    // What an older file lacks keeps the value it had.
    ComponentBackground older;
    // The caller chooses the element name, and it has to match the root of the text: bg_properties
    // here, background above.
    QVERIFY(older.fromString(QStringLiteral("<bg_properties><border_size val=\"4\"/></bg_properties>"),
                             QStringLiteral("bg_properties")));
    QCOMPARE(older.border_size, 4);
    QCOMPARE(older.border_blur, 0);
    QCOMPARE(older.opacity(), 100);
    QVERIFY(older.image().getRef().isEmpty());

    // Widths beyond any page come back within one, and drawing them overflows nothing.
    for (const auto &[text, width] : {std::pair{"2147483647", XmlMapping::largestPageCoordinate},
                                      std::pair{"-2147483648", -XmlMapping::largestPageCoordinate}}) {
        ComponentBackground wide;
        // arg() replaces all three %1 markers at once, so each width gets the same extreme int
        // value.
        QVERIFY(wide.fromString(QStringLiteral("<bg_properties><corner_size val=\"%1\"/><border_size val=\"%1\"/>"
                                               "<border_blur val=\"%1\"/></bg_properties>")
                                    .arg(QLatin1String(text)),
                                QStringLiteral("bg_properties")));
        // Reading limits a width to the page range and keeps its sign: 2147483647 becomes
        // largestPageCoordinate and -2147483648 becomes its negative.
        QCOMPARE(wide.corner_size, width);
        QCOMPARE(wide.border_size, width);
        QCOMPARE(wide.border_blur, width);
        wide.border_color.setColor(QColor(255, 0, 0));
        const QImage image = paintedBorder(wide, QRect(2, 2, 20, 20), QSize(24, 24));
        // Pixel (12, 12) is the middle of the box. A huge positive border covers it, while a
        // negative one paints nothing.
        QCOMPARE(image.pixelColor(12, 12).alpha() == 255, width > 0);
    }
}

void TestComponentBackground::visitor()
{
    ComponentBackground background;
    SiteVisitor renew(6);
    background.acceptVisitor(&renew);
    QVERIFY(!renew.result()); // an empty picture is not handed to the visitor at all
    QVERIFY(background.image().modification().isEmpty());

    background.bg_image = ImageReference(QStringLiteral("photos/a.jpg"));
    // A separate object with the same reference is enough for a match; the visitor need not be
    // given the background's own picture.
    ImageReference target(QStringLiteral("photos/a.jpg"));
    SiteVisitor whereUsed(5);
    whereUsed.setOwnerName(QStringLiteral("Home.wpml"));
    whereUsed.setTarget(&target);
    background.acceptVisitor(&whereUsed);
    // What gets collected is the name of the owner set beforehand, not the reference of the
    // picture that was found.
    QCOMPARE(whereUsed.collectedNames(), QStringList({QStringLiteral("Home.wpml")}));

    SiteVisitor images(1);
    background.acceptVisitor(&images);
    QVERIFY(images.resourceList().containsRef(QStringLiteral("photos/a.jpg")));
}

void TestComponentBackground::imageAndColours()
{
    ComponentBackground background;
    background.setImage(QStringLiteral("photos/b.png"));
    QCOMPARE(background.image().getRef(), QStringLiteral("photos/b.png"));
    // setImage() marks the new picture with a modification but leaves the publication empty, and
    // the picture does not count as modified.
    QVERIFY(!background.image().modification().isEmpty());
    QVERIFY(background.image().publication().isEmpty());
    QVERIFY(!background.image().isModified());

    background.gradient.has_gradient = true;
    // An invalid colour is stored as transparent black, and setting the background colour leaves
    // the gradient flag alone.
    background.setBackgroundColor(QColor());
    QCOMPARE(background.backgroundColor(), QColor(0, 0, 0, 0));
    QVERIFY(background.gradient.has_gradient);
    // The background colour is the first gradient colour, even while the gradient is switched on.
    background.gradient.col1.setDynamicColor(1, 17, 100);
    QCOMPARE(background.backgroundColor(), QColor(0, 0, 255));

    // Only colours that resolve to nothing are replaced.
    useTheme({QColor(), QColor(0, 0, 255)});
    // Entry 0 of the palette is now invalid, so this colour resolves to nothing, whereas col1
    // still finds blue in entry 1.
    background.gradient.col2.setDynamicColor(0, 17, 100);
    background.border_color = VrenkColor();
    background.fixInvalidColors();
    // The valid colour keeps its palette reference. The one without a result turns into a literal
    // 00000000 and loses its link to the palette.
    QCOMPARE(background.gradient.col1.toString(), QStringLiteral("@1"));
    QCOMPARE(background.gradient.col2.toString(), QStringLiteral("00000000"));
    QCOMPARE(background.border_color.color(), QColor(0, 0, 0, 0));
}

void TestComponentBackground::css_data()
{
    QTest::addColumn<ComponentBackground>("background");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("css");

    ComponentBackground picture;
    picture.bg_image = publishedImage(QStringLiteral("photos/a b.jpg"), QStringLiteral("a b.jpg"));
    picture.setBackgroundColor(QColor(255, 255, 255));
    QTest::newRow("picture in a publication") << picture << false
                                              << "background-image:url(a%20b.jpg);background-color:#ffffff;";
    // A preview uses the same encoded name but puts ../$preview/ in front of it.
    QTest::newRow("picture in a preview") << picture << true
                                          << "background-image:url(../$preview/a%20b.jpg);background-color:#ffffff;";
    ComponentBackground faded = picture;
    // One step below 100 is enough to add the opacity declarations: 99 is written as a percentage
    // in the filter and as 0.99 in the other two.
    faded.setOpacity(99);
    QTest::newRow("opacity 99") << faded << false
                                << "background-image:url(a%20b.jpg);background-color:#ffffff;"
                                   "filter:alpha(opacity=99);-moz-opacity:0.99;opacity:0.99;";
    ComponentBackground hidden;
    hidden.setOpacity(0);
    hidden.gradient.col1.setDynamicColor(1, 17, 50);
    hidden.gradient.col2.setColor(QColor(0, 255, 0));
    hidden.gradient.has_gradient = true;
    // The 50 percent of the theme colour goes into its rgba value, while the opacity of the whole
    // component is written separately. Opacity 0 does not suppress the background, and green is
    // absent although the gradient is on.
    QTest::newRow("theme colour, opacity 0, second colour unused")
        << hidden << false << "background-color:rgba(0,0,255,0.5);filter:alpha(opacity=0);-moz-opacity:0.00;opacity:0.00;";
    // Default-constructed colours are invalid, unlike the transparent black of a new record, so no
    // background-color is written.
    ComponentBackground nothing;
    nothing.gradient.col1 = VrenkColor();
    nothing.gradient.col2 = VrenkColor();
    QTest::newRow("nothing to show") << nothing << false << "";
    ComponentBackground frame = nothing;
    frame.border_size = 1;
    frame.setOpacity(50);
    // A border alone makes the opacity declarations necessary, but the border itself is not part
    // of this CSS.
    QTest::newRow("border only") << frame << false << "filter:alpha(opacity=50);-moz-opacity:0.50;opacity:0.50;";
}

void TestComponentBackground::css()
{
    QFETCH(ComponentBackground, background);
    QFETCH(bool, preview);
    SiteFixture site;
    // The preview flag is set on the fixture before the context is built from its state.
    site.request.Preview = preview;
    const GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    QTEST(background.toCss(context), "css");
    // Null rather than merely empty: full opacity produces no style text at all.
    QVERIFY(getCssOpacityStyle(100).isNull());
}

void TestComponentBackground::border_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("validColour");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<bool>("insidePainted");
    QTest::addColumn<QPoint>("edge");
    QTest::addColumn<bool>("edgePainted");

    // With a width of 2, the pixel at x = 1 lies inside the left edge and the centre stays clear.
    QTest::newRow("ring") << 2 << QRect(0, 0, 20, 20) << true << QPoint(10, 10) << false << QPoint(1, 10) << true;
    // Two borders of 3 need 6 pixels but the box has 4, so no hole remains and the centre is
    // painted too.
    QTest::newRow("small box filled whole") << 3 << QRect(2, 2, 4, 4) << true << QPoint(4, 4) << true << QPoint(2, 2)
                                            << true;
    QTest::newRow("no border") << 0 << QRect(0, 0, 20, 20) << true << QPoint(10, 10) << false << QPoint(0, 10)
                               << false;
    QTest::newRow("colour resolving to nothing") << 3 << QRect(0, 0, 20, 20) << false << QPoint(10, 10) << false
                                                 << QPoint(1, 10) << false;
}

void TestComponentBackground::border()
{
    QFETCH(int, size);
    QFETCH(QRect, rect);
    QFETCH(bool, validColour);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, edge);
    ComponentBackground background;
    background.border_size = size;
    background.border_color.setColor(QColor(255, 0, 0));
    if (!validColour) {
        // The single entry is invalid, so the border colour resolves to nothing. The next init()
        // restores the usual palette.
        useTheme({QColor()});
        background.border_color.setDynamicColor(0, 17, 100);
    }
    const QImage image = paintedBorder(background, rect, QSize(24, 24));
    // Full alpha is required, so a pixel that antialiasing covers in part does not count as
    // painted.
    QTEST(image.pixelColor(inside).alpha() == 255, "insidePainted");
    QTEST(image.pixelColor(edge).alpha() == 255, "edgePainted");
    if (image.pixelColor(edge).alpha() == 255)
        QCOMPARE(image.pixelColor(edge), QColor(255, 0, 0));

    // This image is never filled because its pixels are not read; the checks below look at the
    // painter's state.
    QImage target(4, 4, QImage::Format_ARGB32);
    QPainter painter(&target);
    painter.setBrush(Qt::green);
    background.paintBorder(&painter, QRect(0, 0, 4, 4));
    if (size > 0 && validColour) {
        // Painting does not restore the painter: the green brush is gone, the pen is off and
        // antialiasing stays on. A caller that draws afterwards has to set these again.
        QCOMPARE(painter.brush(), QBrush());
        QCOMPARE(painter.pen().style(), Qt::NoPen);
        QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
    } else {
        // With no width or no valid colour the painter is left as it was, which the green brush
        // shows.
        QCOMPARE(painter.brush().color(), QColor(Qt::green));
    }
}

void TestComponentBackground::cross()
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    drawCross(&painter, QPointF(10, 10));
    painter.end();
    for (const QPoint &p : {QPoint(5, 10), QPoint(15, 10), QPoint(10, 5), QPoint(10, 15), QPoint(10, 10)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::black));
    // The arms reach 5 pixels from the centre, so x = 5 is black and x = 4 still white. The next
    // check, off both arms, rules out a filled square.
    QCOMPARE(image.pixelColor(4, 10), QColor(Qt::white));
    QCOMPARE(image.pixelColor(12, 12), QColor(Qt::white));
}

QV_TEST_MAIN(TestComponentBackground)
#include "tst_ComponentBackground.moc"
