/*
 * Tests a colour wheel in three layers. Free functions translate between hue and wheel angle
 * through tables of points, and others build palettes from a base colour by a numbered rule; both
 * are checked against fixed numbers. The widget itself is then checked through its prepared wheel
 * image, the signals it sends for mouse events and the pixels it paints. The expected pixels and
 * picked colours come from the same wheel functions, so the tests for those functions underpin the
 * later ones.
 */
#include "widgets/RenderedWidget.h"

#include "widgets/HarmonyCircleWidget.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Reaches the wheel geometry the widget computes on resize.
class Circle : public HarmonyCircleWidget
{
public:
    using HarmonyCircleWidget::HarmonyCircleWidget;
    QPointF center() const { return QPointF(centerX, centerY); }
    double wheelRadius() const { return radius; }
    // A reference to the widget's own image, valid only as long as the circle exists.
    const QImage &wheel() const { return wheelImage; }
};

// An antialiased line on a whole coordinate covers two pixel rows half each: the darker counts.
QColor darkerOfRows(const QImage &image, int x, int y)
{
    const QColor a = image.pixelColor(x, y - 1);
    const QColor b = image.pixelColor(x, y);
    return a.lightness() < b.lightness() ? a : b;
}

// Compares channel by channel with the tolerance included. Alpha is ignored, so tests that care
// about opacity check it separately.
bool closeTo(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestHarmonyCircleWidget : public QObject
{
    Q_OBJECT

private slots:
    void mapWheelHue_data();
    void mapWheelHue();
    void wheelColorsAndPositions();
    void harmonyRules_data();
    void harmonyRules();
    void darkeningSkipsBaseAndOverflow();
    void wheelImage();
    void geometryAndPicking();
    void painting();
};

void TestHarmonyCircleWidget::mapWheelHue_data()
{
    // Angles are passed as fractions of a full turn, so the rows divide degrees by 360. The flag
    // selects the direction, from wheel angle to hue or back.
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("towardsWheel");
    QTest::addColumn<double>("expected");
    QTest::newRow("table point") << 0.125 << false << 21.0 / 360;
    QTest::newRow("table point back") << 21.0 / 360 << true << 0.125;
    QTest::newRow("full turn folds") << 1.0 << false << 0.0;
    // Input outside 0 to 1 maps to 0 and is not wrapped: 1.5 does not become 0.5. The grey row
    // relies on the same rule, because Qt reports hue -1 for colours without a hue.
    QTest::newRow("above one") << 1.5 << true << 0.0;
    QTest::newRow("zero") << 0.0 << false << 0.0;
    QTest::newRow("grey hue") << -1.0 << true << 0.0;
    // 36 lies in the segment from 0 to 45 degrees, whose hues run from 0 to 21, so the result is
    // 36 * 21 / 45 = 16.8.
    QTest::newRow("interpolated") << 36.0 / 360 << false << 16.8 / 360;
    // Hue 100 is 30 past the point at 70 and the next point is at 137, so it covers 30/67 of the
    // 45 wheel degrees that start at 135.
    QTest::newRow("interpolated back") << 100.0 / 360 << true << (135 + 30.0 * 45 / 67) / 360;
    // The segment is chosen by the rounded angle: 45.4 rounds onto the point 45.
    QTest::newRow("rounded onto point") << 45.4 / 360 << false << 21.0 / 360;
    QTest::newRow("half rounds up") << 44.5 / 360 << false << 21.0 / 360;
    // 350 is 35 past the point at 315, and the last segment climbs from hue 277 to 360 over 45
    // degrees, giving about 341.6.
    QTest::newRow("last segment") << 350.0 / 360 << false << (277 + 35.0 * 83 / 45) / 360;
}

void TestHarmonyCircleWidget::mapWheelHue()
{
    QFETCH(double, x);
    QFETCH(bool, towardsWheel);
    QFETCH(double, expected);
    // The leading colons are needed because the test method has the same name and would hide the
    // free function. The failure message is given in degrees.
    QVERIFY2(std::abs(::mapWheelHue(x, towardsWheel) - expected) < 1e-12,
             qPrintable(QString::number(::mapWheelHue(x, towardsWheel) * 360)));
    QCOMPARE(wheelToHueTable.size(), 9);
    QCOMPARE(hueToWheelTable.at(4), QPointF(137, 180));
}

void TestHarmonyCircleWidget::wheelColorsAndPositions()
{
    // Half a turn is the wheel angle 180, which the table pairs with hue 137.
    const QColor green = wheelColor(0.5, 1.0);
    QCOMPARE(green.alpha(), 255);
    QCOMPARE(green.hsvHue(), 137);
    QCOMPARE(green.valueF(), 1.0f);
    QCOMPARE(wheelColor(0.25, 0.5).hsvHue(), 47);
    QVERIFY(std::abs(wheelColor(0.25, 0.5).hsvSaturationF() - 0.5) < 1e-4);

    // Neither output can be -1 after a successful call, so these starting values expose one that
    // was not written.
    double turn = -1;
    double saturation = -1;
    wheelPosition(QColor(128, 128, 128), turn, saturation);
    // Grey maps to wheel angle 0, and the reversed direction turns that into 1 - 0, so the result
    // is a full turn and not zero.
    QCOMPARE(turn, 1.0);
    QCOMPARE(saturation, 0.0);
    // Counter-clockwise on the wheel is clockwise from the other side: a quarter turn becomes three.
    wheelPosition(wheelColor(0.25, 1.0), turn, saturation);
    QVERIFY(std::abs(turn - 0.75) < 1e-3);
    QVERIFY(std::abs(saturation - 1.0) < 1e-4);
}

void TestHarmonyCircleWidget::harmonyRules_data()
{
    // In the rows with five colours the base sits in the middle, at index 2. Rules 4 and 8 have no
    // palette and give an empty list.
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<QStringList>("colors");
    QTest::newRow("none red") << 0 << "ff0000" << 0.0 << QStringList{"ff0000"};
    // With a coefficient of zero the hues do not spread, so all five colours equal the base.
    QTest::newRow("analogous flat") << 1 << "ff0000" << 0.0 << QStringList{"ff0000", "ff0000", "ff0000", "ff0000", "ff0000"};
    QTest::newRow("analogous red") << 1 << "ff0000" << 0.5 << QStringList{"3200ff", "e400ff", "ff0000", "ff4700", "ff9c00"};
    QTest::newRow("analogous blue") << 1 << "268ab1" << 0.3 << QStringList{"26b16d", "26b1a1", "268ab1", "2651b1", "2f26b1"};
    QTest::newRow("monochromatic red") << 2 << "ff0000" << 0.0 << QStringList{"ff4d4d", "800000", "ff0000", "802626", "cc0000"};
    QTest::newRow("triad red") << 3 << "ff0000" << 0.0 << QStringList{"0977b2", "148ccc", "ff0000", "b21212", "f6ff19"};
    QTest::newRow("unused 4") << 4 << "ff0000" << 0.0 << QStringList{};
    QTest::newRow("complementary red") << 5 << "ff0000" << 0.0 << QStringList{"ff1919", "b20000", "ff0000", "00b233", "00ff48"};
    QTest::newRow("complementary blue") << 5 << "268ab1" << 0.0 << QStringList{"1d4f63", "0a242e", "268ab1", "2e1a0a", "b16526"};
    QTest::newRow("compound red") << 6 << "ff0000" << 0.0 << QStringList{"33cc38", "83ff19", "ff0000", "cc3f14", "99533d"};
    QTest::newRow("compound pale") << 6 << "e3f3fe" << 0.0 << QStringList{"caa182", "fdd6c9", "e3f3fe", "a0a2ca", "4b4e97"};
    QTest::newRow("shades red") << 7 << "ff0000" << 0.0 << QStringList{"800000", "bf0000", "ff0000", "400000", "e60000"};
    // The base 0xb3 has a value of about 0.7 and so about 0.3 of black, which is taken off the
    // shades: 0.5, 0.75 and 0.9 become 0.2, 0.45 and 0.6, or 33, 73 and 9a in hex.
    QTest::newRow("shades dark") << 7 << "b30000" << 0.0 << QStringList{"330000", "730000", "b30000", "400000", "9a0000"};
    QTest::newRow("unknown 8") << 8 << "ff0000" << 0.0 << QStringList{};
    // Without saturation a shifted hue has no effect, so even a coefficient of 0.5 leaves five
    // equal greys.
    QTest::newRow("analogous grey") << 1 << "808080" << 0.5 << QStringList{"808080", "808080", "808080", "808080", "808080"};
    QTest::newRow("monochromatic grey") << 2 << "808080" << 0.0 << QStringList{"808080", "000000", "808080", "000000", "4d4d4d"};
}

void TestHarmonyCircleWidget::harmonyRules()
{
    QFETCH(int, rule);
    QFETCH(QString, base);
    QFETCH(double, coefficient);
    QFETCH(QStringList, colors);
    const ColourPalette palette = harmonyPalette(rule, QColor(QLatin1Char('#') + base), coefficient);
    QVERIFY(palette.name().isEmpty());
    // Stops the test on a size mismatch, so the loop below cannot index past the end of the
    // palette.
    QCOMPARE(palette.colors().size(), colors.size());
    for (int i = 0; i < colors.size(); ++i) {
        const QColor got = palette.colors().at(i);
        const QColor expected(QLatin1Char('#') + colors.at(i));
        // One step per channel is allowed for rounding between colour models.
        QVERIFY2(closeTo(got, expected, 1),
                 qPrintable(QStringLiteral("colour %1: %2 instead of %3").arg(i).arg(got.name(), expected.name())));
        QCOMPARE(got.alpha(), 255);
    }
}

void TestHarmonyCircleWidget::darkeningSkipsBaseAndOverflow()
{
    // A base colour with black keeps its own values and colour model; with no black it is re-expressed opaque.
    const QColor dark(0xb3, 0, 0, 200);
    const ColourPalette shades = harmonyPalette(7, dark, 0);
    QCOMPARE(shades.colors().at(2), dark);
    QCOMPARE(shades.colors().at(2).spec(), QColor::Rgb);
    // black 0.75 + 0.3 exceeds 1: the colour keeps the value it was built with.
    QCOMPARE(shades.colors().at(3), QColor::fromHsvF(0, 1, 0.25f));
    QCOMPARE(shades.colors().at(0).spec(), QColor::Cmyk);

    const QColor red(255, 0, 0, 100);
    const ColourPalette none = harmonyPalette(0, red, 0);
    QCOMPARE(none.colors().at(0).spec(), QColor::Cmyk);
    // rgb() leaves the alpha out, so the colour can match although the input had alpha 100.
    QCOMPARE(none.colors().at(0).rgb(), red.rgb());
    QCOMPARE(none.colors().at(0).alpha(), 255);
}

void TestHarmonyCircleWidget::wheelImage()
{
    Circle circle;
    // Neither shown nor resized: the wheel image is ready once the widget is constructed.
    const QImage &wheel = circle.wheel();
    QCOMPARE(wheel.size(), QSize(400, 400));
    // The corners are about 283 pixels from the centre of the 400 pixel image, well outside the
    // disc, and have to be transparent.
    QCOMPARE(qAlpha(wheel.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(wheel.pixel(399, 399)), 0);
    // Centre white (no saturation); the rim at 3 o'clock red, at 12 o'clock the wheel's hue 47.
    QVERIFY(closeTo(wheel.pixelColor(200, 200), Qt::white, 12));
    // Four pixels inside the edge, so the saturation is slightly below full; the tolerance of 12
    // covers that.
    QVERIFY(closeTo(wheel.pixelColor(396, 200), Qt::red, 12));
    QVERIFY(closeTo(wheel.pixelColor(200, 4), wheelColor(0.25, 1.0), 12));
    QVERIFY(closeTo(wheel.pixelColor(4, 200), wheelColor(0.5, 1.0), 12));
    // About 141 pixels from the centre, inside the disc and away from both the edge and the axes.
    QCOMPARE(qAlpha(wheel.pixel(300, 300)), 255);
}

void TestHarmonyCircleWidget::geometryAndPicking()
{
    Circle circle;
    circle.resize(220, 200);
    circle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&circle));
    // All the mouse positions below are worked out from this radius of 90 and the centre at (109,
    // 99).
    QCOMPARE(circle.wheelRadius(), 90.0);
    QCOMPARE(circle.center(), QPointF(109, 99));

    QSignalSpy spy(&circle, &HarmonyCircleWidget::colorChanged);
    // Straight above the centre, half way out.
    QTest::mousePress(&circle, Qt::LeftButton, {}, QPoint(109, 54));
    QCOMPARE(spy.count(), 1);
    QColor picked = spy.last().at(0).value<QColor>();
    QCOMPARE(picked.hsvHue(), 47);
    QVERIFY(std::abs(picked.hsvSaturationF() - 0.5) < 1e-3);

    // Outside the disc: the rim colour in that direction.
    QTest::mouseMove(&circle, QPoint(0, 99));
    QTest::mouseRelease(&circle, Qt::LeftButton, {}, QPoint(0, 99));
    // Drops whatever the move and release above have sent, so the next count belongs to the right
    // button press alone.
    spy.clear();
    // 110 pixels to the right of the centre, beyond the radius of 90, so the saturation is held at
    // full. The right button picks as well as the left.
    QTest::mousePress(&circle, Qt::RightButton, {}, QPoint(219, 99));
    QCOMPARE(spy.count(), 1);
    picked = spy.last().at(0).value<QColor>();
    QCOMPARE(picked.rgb(), QColor(Qt::red).rgb());
    QTest::mouseRelease(&circle, Qt::RightButton, {}, QPoint(219, 99));

    // Dragging keeps picking.
    spy.clear();
    QTest::mousePress(&circle, Qt::LeftButton, {}, QPoint(109, 99));
    // Built by hand so that the held button is stated explicitly. For a move the button argument
    // is empty, and the left button appears in the set of pressed buttons.
    QMouseEvent move(QEvent::MouseMove, QPointF(19, 99), circle.mapToGlobal(QPointF(19, 99)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&circle, &move);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<QColor>().hsvSaturation(), 0);
    // (19, 99) lies exactly 90 pixels to the left, on the rim at half a turn. The press before it
    // was on the centre, hence its saturation of 0.
    QCOMPARE(spy.at(1).at(0).value<QColor>().hsvHue(), 137);
    QTest::mouseRelease(&circle, Qt::LeftButton, {}, QPoint(19, 99));

    // A move without a button picks nothing.
    spy.clear();
    QMouseEvent hover(QEvent::MouseMove, QPointF(50, 50), circle.mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&circle, &hover);
    QCOMPARE(spy.count(), 0);
}

void TestHarmonyCircleWidget::painting()
{
    Circle circle;
    circle.resize(200, 200);
    circle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&circle));
    const QPointF c = circle.center();
    const int cx = int(c.x());
    const int cy = int(c.y());

    // The main colour sits on the rim at 3 o'clock; its marker line runs from the centre.
    circle.setColor(Qt::red);
    QImage image = renderWidget(circle);
    // Halfway out the bare wheel is a pale red with a lightness of about 191, so a value under 140
    // can only come from the marker line.
    QVERIFY(darkerOfRows(image, cx + 45, cy).lightness() < 140);
    // No marker points upwards, so the plain wheel colour has to show here.
    QVERIFY(closeTo(image.pixelColor(cx, cy - 45), wheelColor(0.25, 0.5), 20));
    const QColor outside = image.pixelColor(1, 1);
    // 65 pixels both ways is about 92 from the centre, just past the disc.
    QCOMPARE(image.pixelColor(cx - 65, cy - 65), outside); // beyond the radius

    // A harmony colour on the left half draws its own line.
    circle.setHarmonyColors({wheelColor(0.5, 1.0)});
    image = renderWidget(circle);
    QVERIFY(darkerOfRows(image, cx - 45, cy).lightness() < 140);

    // The veil darkens the wheel but not the outside.
    const QColor before = image.pixelColor(cx, cy - 45);
    circle.setDarkness(0.5);
    image = renderWidget(circle);
    const QColor veiled = image.pixelColor(cx, cy - 45);
    QVERIFY(closeTo(veiled, QColor(before.red() / 2, before.green() / 2, before.blue() / 2), 3));
    QCOMPARE(image.pixelColor(cx - 65, cy - 65), outside);

    // Disabled: the grey wheel only, with neither veil nor markers.
    circle.setEnabled(false);
    image = renderWidget(circle);
    const QColor grey = image.pixelColor(cx + 45, cy);
    QCOMPARE(grey.red(), grey.green());
    QCOMPARE(grey.green(), grey.blue());
    // This spot lay on the main colour's marker line while the widget was enabled.
    QVERIFY(grey.red() > 100);
    const QColor top = image.pixelColor(cx, cy - 45);
    QCOMPARE(top.red(), top.blue());
    // A veil of 0.5 would leave at most 127 here, so more than 150 rules it out.
    QVERIFY(top.red() > 150);
}

QV_TEST_MAIN(TestHarmonyCircleWidget)
#include "tst_HarmonyCircleWidget.moc"
