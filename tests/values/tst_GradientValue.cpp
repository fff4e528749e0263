/*
 * Checks a two-colour gradient value: how its percentage points become an axis in a box, and how
 * it turns into drawing text, script, CSS, brushes, painted pixels and XML. Theme colours resolve
 * against a global palette that initTestCase() installs once, not before each test, so a test that
 * replaces it must put it back. Tests with a _data slot run once per row. The outputs differ on
 * purpose in one point: toSpec() recolours a fully transparent end, while the quoted text and the
 * brush keep it as stored.
 */
#include "values/GradientValue.h"
#include "widgets/ColourPalette.h"

#include "support/SiteFixture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QtTest>

#include <cmath>

class TestGradientValue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newRecord();
    void axis_data();
    void axis();
    void drawingSpecification_data();
    void drawingSpecification();
    void quotedSpecificationAndScript();
    void brush();
    void middleColourAndCss();
    void painting();
    void equality();
    void xmlForm();
};

namespace {

// Builds a value with the gradient switched on. The default points are those of a new record, a
// horizontal axis from 30 to 70 percent at half height.
GradientValue gradient(const QColor &first, const QColor &second, QPointF pt1 = {30, 50}, QPointF pt2 = {70, 50})
{
    GradientValue value;
    value.col1.setColor(first);
    value.col2.setColor(second);
    value.pt1 = pt1;
    value.pt2 = pt2;
    value.has_gradient = true;
    return value;
}

// Compares with an absolute tolerance, because the axis is computed in floating point and several
// expected coordinates are 0, where a relative comparison fails.
bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

// Entry 0 is red and entry 1 the green (0, 128, 0). brush() calls this again by hand after
// installing a palette of its own.
void TestGradientValue::initTestCase()
{
    ColourPalette theme;
    theme.setColors({QColor(255, 0, 0), QColor(0, 128, 0)});
    setThemePalette(theme);
}

void TestGradientValue::cleanupTestCase()
{
    setThemePalette(ColourPalette());
}

void TestGradientValue::newRecord()
{
    const GradientValue value;
    QCOMPARE(value.pt1, QPointF(30, 50));
    QCOMPARE(value.pt2, QPointF(70, 50));
    QVERIFY(!value.has_gradient);
    // With the gradient off the result is the first colour alone, and the box has no influence.
    QCOMPARE(value.toSpec(QSize(120, 40), 1), QStringLiteral("rgba(0,0,0,0)"));
    // The script object carries both points, still in percent, and both colours even when the
    // gradient is off.
    QCOMPARE(value.toJsObject(), QStringLiteral("{pt1:{x:30,y:50},pt2:{x:70,y:50},col1:'rgba(0,0,0,0)',"
                                                "col2:'rgba(0,0,0,0)',has_gradient:false}"));
    QCOMPARE(value.toCss(), QStringLiteral("background-color:rgba(0,0,0,0);"));
    // Transparent black is a colour all the same.
    QVERIFY(value.isVisible());
    GradientValue none;
    // A default-constructed colour is invalid, which is not the same as the transparent black a
    // new record holds.
    none.col1 = VrenkColor();
    none.col2 = VrenkColor();
    QVERIFY(!none.isVisible());
}

void TestGradientValue::axis_data()
{
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QPointF>("pt1");
    QTest::addColumn<QPointF>("pt2");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");

    // Percentages scale with the box: 30 and 70 percent of 200 give 60 and 140, and 50 percent of
    // 100 gives 50.
    QTest::newRow("default points, wide box") << QSizeF(200, 100) << QPointF(30, 50) << QPointF(70, 50)
                                              << QPointF(60, 50) << QPointF(140, 50);
    // Plain scaling would give (0, 0) to (200, 100). Instead the axis is turned to stand at right
    // angles to the other diagonal: (80, 160) against (200, -100) has a dot product of 0. The line
    // of equal colour through (60, -30) then meets the corner (0, 0), and the middle colour runs
    // through the other two corners.
    QTest::newRow("diagonal, wide box") << QSizeF(200, 100) << QPointF(0, 0) << QPointF(100, 100)
                                        << QPointF(60, -30) << QPointF(140, 130);
    // The same case with width and height exchanged, so x and y of the result are exchanged as
    // well.
    QTest::newRow("diagonal, tall box") << QSizeF(100, 200) << QPointF(0, 0) << QPointF(100, 100)
                                        << QPointF(-30, 60) << QPointF(130, 140);
    // A square box scales both directions alike, so no turn is needed: 20 and 30 percent of 80 are
    // 16 and 24.
    QTest::newRow("diagonal, square box") << QSizeF(80, 80) << QPointF(20, 30) << QPointF(70, 80)
                                          << QPointF(16, 24) << QPointF(56, 64);
    QTest::newRow("vertical axis") << QSizeF(300, 50) << QPointF(50, 10) << QPointF(50, 90) << QPointF(150, 5)
                                   << QPointF(150, 45);
    // Both ends fall together, and the axis has no length or direction. The result must still be
    // the scaled point.
    QTest::newRow("one point") << QSizeF(200, 100) << QPointF(50, 50) << QPointF(50, 50) << QPointF(100, 50)
                               << QPointF(100, 50);
    // Points are not limited to the box: -50 and 150 percent of 200 give -100 and 300.
    QTest::newRow("points outside the box") << QSizeF(200, 100) << QPointF(-50, 150) << QPointF(150, 150)
                                            << QPointF(-100, 150) << QPointF(300, 150);
    // A box without area takes the plain percentages, here (0, 0) to (0, 100), instead of the
    // turned axis.
    QTest::newRow("box without width") << QSizeF(0, 100) << QPointF(0, 0) << QPointF(100, 100) << QPointF(0, 0)
                                       << QPointF(0, 100);
    QTest::newRow("box without height") << QSizeF(100, 0) << QPointF(10, 0) << QPointF(90, 100)
                                        << QPointF(10, 0) << QPointF(90, 0);
    QTest::newRow("empty box") << QSizeF(0, 0) << QPointF(0, 0) << QPointF(100, 100) << QPointF(0, 0)
                               << QPointF(0, 0);
}

void TestGradientValue::axis()
{
    QFETCH(QSizeF, box);
    QFETCH(QPointF, pt1);
    QFETCH(QPointF, pt2);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    GradientValue value;
    value.pt1 = pt1;
    value.pt2 = pt2;
    QPointF s;
    QPointF e;
    value.gradientPoints(box, s, e);
    // The comparison is a custom one, so the message supplies the computed points that a failed
    // QVERIFY would not show.
    QVERIFY2(near(s, start) && near(e, end),
             qPrintable(QStringLiteral("(%1, %2) (%3, %4)").arg(s.x()).arg(s.y()).arg(e.x()).arg(e.y())));
}

void TestGradientValue::drawingSpecification_data()
{
    QTest::addColumn<GradientValue>("value");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("spec");

    GradientValue red;
    red.col1.setColor(QColor(255, 0, 0));
    // The factor multiplies the alpha. An opaque result is written as #rrggbb and anything else as
    // rgba.
    QTest::newRow("plain, half opacity") << red << QSize(10, 10) << 0.5 << "rgba(255,0,0,0.5)";
    QTest::newRow("plain") << red << QSize(10, 10) << 1.0 << "#ff0000";
    const QColor blue(0, 0, 255);
    // The order is start x, start y, end x, end y, first colour, second colour, with the points
    // already in pixels.
    QTest::newRow("gradient") << gradient(QColor(255, 0, 0), blue) << QSize(200, 100) << 1.0
                              << "(60;50;140;50;#ff0000;#0000ff)";
    QTest::newRow("gradient, half opacity") << gradient(QColor(255, 0, 0), blue) << QSize(200, 100) << 0.5
                                            << "(60;50;140;50;rgba(255,0,0,0.5);rgba(0,0,255,0.5))";
    // A fully transparent end takes the red, green and blue of the other end, so the fade does not
    // pass through black.
    QTest::newRow("fade in keeps the visible hue") << gradient(QColor(0, 0, 0, 0), blue) << QSize(200, 100) << 1.0
                                                   << "(60;50;140;50;rgba(0,0,255,0);#0000ff)";
    QTest::newRow("fade out keeps the visible hue") << gradient(blue, QColor(9, 9, 9, 0)) << QSize(200, 100) << 1.0
                                                    << "(60;50;140;50;#0000ff;rgba(0,0,255,0))";
    // 5 by 3 pixels give x = -2.5 and 3.5 and y = 1.5. Halves go towards the larger number, so
    // -2.5 becomes -2, not -3, and the others become 4 and 2.
    QTest::newRow("halves rounded upwards")
        << gradient(QColor(255, 0, 0), blue, {-50, 50}, {70, 50}) << QSize(5, 3) << 1.0
        << "(-2;2;4;2;#ff0000;#0000ff)";
    // The first colour is a placeholder that the test replaces with palette entry 1, hence
    // #008000.
    QTest::newRow("theme colours resolved") << gradient(QColor(1, 1, 1), blue) << QSize(200, 100) << 1.0
                                            << "(60;50;140;50;#008000;#0000ff)";
}

void TestGradientValue::drawingSpecification()
{
    QFETCH(GradientValue, value);
    QFETCH(QSize, box);
    QFETCH(double, factor);
    // Finds the row by its name, so renaming the row in the _data slot means changing this text
    // too.
    if (QTest::currentDataTag() == QLatin1String("theme colours resolved"))
        value.col1.setDynamicColor(1, 17, 100);
    QTEST(value.toSpec(box, factor), "spec");
}

void TestGradientValue::quotedSpecificationAndScript()
{
    GradientValue fade = gradient(QColor(255, 0, 0), QColor(0, 0, 0, 0));
    // Quoted: no transparent-end replacement.
    QCOMPARE(fade.toQuotedSpec(QSize(200, 100)), QStringLiteral("'(60;50;140;50;#ff0000;rgba(0,0,0,0))'"));
    fade.has_gradient = false;
    // The single quotes are part of the result, with or without a gradient, which makes it a
    // string literal in script.
    QCOMPARE(fade.toQuotedSpec(QSize(200, 100)), QStringLiteral("'#ff0000'"));

    // Numbers are shortened to six significant digits, so 100 / 3 becomes 33.3333, and a tiny
    // value may use an exponent. An alpha of 128 out of 255 is written as 0.5.
    GradientValue odd = gradient(QColor(255, 0, 0), QColor(0, 0, 255, 128), {12.5, 1e-7}, {100.0 / 3, 50});
    QCOMPARE(odd.toJsObject(), QStringLiteral("{pt1:{x:12.5,y:1e-07},pt2:{x:33.3333,y:50},col1:'#ff0000',"
                                              "col2:'rgba(0,0,255,0.5)',has_gradient:true}"));
}

void TestGradientValue::brush()
{
    GradientValue plain;
    plain.col1.setColor(QColor(255, 0, 0));
    QBrush brush;
    QVERIFY(plain.toBrush(QSizeF(10, 10), 50, brush));
    QCOMPARE(brush.style(), Qt::SolidPattern);
    // Here opacity is a percentage, not a factor as in toSpec(). Half of 255 is 127.5, and the
    // fraction is dropped.
    QCOMPARE(brush.color(), QColor(255, 0, 0, 127));

    // A colour that resolves to nothing paints transparent black.
    ColourPalette withHole;
    withHole.setColors({QColor()});
    setThemePalette(withHole);
    plain.col1.setDynamicColor(0, 17, 100);
    // toBrush() still reports success for a colour without a result.
    QVERIFY(plain.toBrush(QSizeF(10, 10), 100, brush));
    QCOMPARE(brush.color(), QColor(0, 0, 0, 0));
    // The palette with the invalid entry would otherwise stay in force for the tests that follow.
    initTestCase();

    // No transparent-end replacement in brushes.
    const GradientValue fade = gradient(QColor(0, 0, 0, 0), QColor(0, 0, 255));
    QVERIFY(fade.toBrush(QSizeF(200, 100), 100, brush));
    QCOMPARE(brush.style(), Qt::LinearGradientPattern);
    // The cast relies on the style check just above, since QCOMPARE leaves the function on a
    // mismatch.
    const auto *linear = static_cast<const QLinearGradient *>(brush.gradient());
    QCOMPARE(linear->start(), QPointF(60, 50));
    QCOMPARE(linear->finalStop(), QPointF(140, 50));
    QCOMPARE(linear->stops().size(), 2);
    // The transparent end keeps its black here, whereas toSpec() would write it as
    // rgba(0,0,255,0).
    QCOMPARE(linear->stops().first(), QGradientStop(0, QColor(0, 0, 0, 0)));
    QCOMPARE(linear->stops().last(), QGradientStop(1, QColor(0, 0, 255)));
}

void TestGradientValue::middleColourAndCss()
{
    const GradientValue green = gradient(QColor(0, 255, 0), QColor(0, 255, 0));
    QCOMPARE(green.middleColor(), QColor(0, 255, 0));
    QCOMPARE(green.toCss(), QStringLiteral("background-color:#00ff00;"));

    const GradientValue mixed = gradient(QColor(255, 0, 0), QColor(0, 0, 255));
    const QColor middle = mixed.middleColor();
    // The checks accept any real mixture of the two ends, so the exact way of mixing is left open.
    QVERIFY(middle.red() > 0 && middle.red() < 255);
    QVERIFY(middle.blue() > 0 && middle.blue() < 255);
    QCOMPARE(middle.alpha(), 255);

    const GradientValue fading = gradient(QColor(255, 0, 0), QColor(255, 0, 0, 0));
    const QColor faded = fading.middleColor();
    QVERIFY(faded.alpha() > 0 && faded.alpha() < 255);
    // Fading leaves the red untouched and changes the alpha alone; the text is compared up to the
    // alpha, whose value is not pinned.
    QVERIFY(fading.toCss().startsWith(QStringLiteral("background-color:rgba(255,0,0,")));

    GradientValue plain = mixed;
    // Without the gradient, the second colour no longer takes part in the middle colour or the
    // CSS.
    plain.has_gradient = false;
    QCOMPARE(plain.middleColor(), QColor(255, 0, 0));
    QCOMPARE(plain.toCss(), QStringLiteral("background-color:#ff0000;"));
}

void TestGradientValue::painting()
{
    // The gradient follows the box, not the painter's origin.
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const GradientValue value = gradient(QColor(255, 0, 0), QColor(0, 0, 255), {0, 50}, {100, 50});
    QPainter painter(&image);
    // An outline would cover the edge pixels that are checked below.
    painter.setPen(Qt::NoPen);
    // The box starts at x = 20. If the axis began at the painter's origin, it would end at x = 20
    // and the whole box would be blue.
    QVERIFY(value.paint(&painter, QRect(20, 0, 20, 20), 100, 0));
    QCOMPARE(painter.brush(), QBrush());
    QCOMPARE(painter.brushOrigin(), QPoint(0, 0));
    painter.end();
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
    // The centre of this pixel lies 0.5 into an axis of 20, so red is still near 249; the limit of
    // 230 leaves room for rounding.
    QVERIFY(image.pixelColor(20, 10).red() > 230);
    QVERIFY(image.pixelColor(39, 10).blue() > 230);
}

void TestGradientValue::equality()
{
    GradientValue a = gradient(QColor(255, 0, 0), QColor(0, 128, 0));
    GradientValue b = a;
    QVERIFY(a == b);
    b.col2.setDynamicColor(1, 17, 100); // resolves to the same colour
    QVERIFY(a == b);
    // Near 50 this is still a different double, but the tolerance is relative to the size of the
    // numbers and treats them as equal.
    b.pt1 = QPointF(30, 50 + 1e-14);
    QVERIFY(a == b);
    a.pt1 = QPointF(0, 50);
    // Next to 0 a relative tolerance shrinks to nothing, so even 1e-13 makes the values differ.
    b.pt1 = QPointF(1e-13, 50);
    QVERIFY(a != b);
    // Makes the points equal again, so that the flag is the one difference left.
    b.pt1 = a.pt1;
    b.has_gradient = false;
    QVERIFY(a != b);
}

void TestGradientValue::xmlForm()
{
    GradientValue value = gradient(QColor(255, 0, 0), QColor(0, 0, 255), {12.5, 0}, {87.25, 100});
    // A palette reference at 50 percent, so the stored file covers a theme colour beside the
    // literal one.
    value.col2.setDynamicColor(1, 17, 50);
    const QString written = value.toString(QStringLiteral("gradient"));
    QV_COMPARE_TEXT(written, readTextFile(QStringLiteral(QV_TEST_DATA "/gradient.xml")));
    GradientValue read;
    QVERIFY(read.fromString(written, QStringLiteral("gradient")));
    // Equal text after a second writing shows that the fractional points and the palette reference
    // survive reading.
    QCOMPARE(read.toString(QStringLiteral("gradient")), written);

    // What an older file lacks keeps its default.
    GradientValue partial;
    QVERIFY(partial.fromString(QStringLiteral("<gradient><has_gradient val=\"true\"/></gradient>"),
                               QStringLiteral("gradient")));
    QVERIFY(partial.has_gradient);
    QCOMPARE(partial.pt2, QPointF(70, 50));
    QCOMPARE(partial.col1.color(), QColor(0, 0, 0, 0));
}

QV_TEST_MAIN(TestGradientValue)
#include "tst_GradientValue.moc"
