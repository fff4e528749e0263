/*
 * Checks the round angle control and the spin box built around it. Mouse presses and moves are
 * turned into whole degrees from 0 to 359, counted clockwise from the right because y grows
 * downwards. Wheel reports a change made with the mouse but stays silent on setValue(), whereas
 * WheelSpinBox reports its own setValue() too. The look is tested by sampling single pixels of a
 * grabbed image, so those coordinates hold for a device pixel ratio of 1.
 */
#include "widgets/Wheel.h"
#include "widgets/WheelSpinBox.h"

#include <QSpinBox>
#include <QtTest>

namespace {

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 90;
}

// Black and white count as grey levels too, so this tells only whether a pixel has any tint.
bool isGreyLevel(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

} // namespace

class tst_Wheel : public QObject
{
    Q_OBJECT

private slots:
    void pressAngle_data();
    void pressAngle();
    void dragFollowsPointer();
    void setValueEmitsNothing_data();
    void setValueEmitsNothing();
    void anchorAndLook();
    void wideWheelKeepsRoundDisc();
    void spinBoxSetValue_data();
    void spinBoxSetValue();
    void spinBoxFollowsWheelAndWraps();
};

void tst_Wheel::pressAngle_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("expected");

    // The disc of a 300 × 300 wheel is centred on (150, 150).
    QTest::newRow("right") << QPoint(10, 0) << 0;
    QTest::newRow("below") << QPoint(0, 10) << 90;
    QTest::newRow("left") << QPoint(-10, 0) << 180;
    QTest::newRow("above") << QPoint(0, -10) << 270;
    QTest::newRow("diagonal right and down") << QPoint(10, 10) << 45;
    QTest::newRow("centre") << QPoint(0, 0) << 0;
    // atan(1/115) ≈ 0.5°, atan(1/38) ≈ 1.5°: above the axis, truncated toward zero.
    QTest::newRow("half a degree above") << QPoint(115, -1) << 0;
    // The angle is truncated before it is wrapped: -1.5 becomes -1 and then 359. In the row above,
    // -0.5 becomes 0, while wrapping first would give 359.5 and so 359.
    QTest::newRow("one and a half above") << QPoint(38, -1) << 359;
    QTest::newRow("one and a half below") << QPoint(38, 1) << 1;
}

void tst_Wheel::pressAngle()
{
    QFETCH(QPoint, offset);
    QFETCH(int, expected);

    Wheel wheel;
    wheel.resize(300, 300);
    // No row expects 200, so each press is a real change and must emit exactly once; the release
    // must add nothing.
    wheel.setValue(200);
    QSignalSpy spy(&wheel, &Wheel::valueChanged);
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150) + offset);
    QCOMPARE(wheel.value(), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), expected);
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150) + offset);
    QCOMPARE(spy.count(), 1);
}

void tst_Wheel::dragFollowsPointer()
{
    Wheel wheel;
    wheel.resize(100, 100);
    QSignalSpy spy(&wheel, &Wheel::valueChanged);
    // The centre of a 100 × 100 disc is (50, 50); the press on the current angle changes nothing.
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(70, 50));
    QCOMPARE(spy.count(), 0);
    QTest::mouseMove(&wheel, QPoint(50, 80));
    QCOMPARE(wheel.value(), 90);
    QTest::mouseMove(&wheel, QPoint(50, 90));
    // Both moves lie straight below the centre, so the second one keeps the angle at 90 and emits
    // no further signal.
    QCOMPARE(spy.count(), 1);
    QTest::mouseMove(&wheel, QPoint(20, 50));
    QCOMPARE(wheel.value(), 180);
    QCOMPARE(spy.count(), 2);
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 50));
}

void tst_Wheel::setValueEmitsNothing_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range") << 123 << 123;
    QTest::newRow("full turn") << 360 << 0;
    // Negative angles gain a full turn: -90 + 360 = 270, and -360 + 360 = 0.
    QTest::newRow("negative") << -90 << 270;
    QTest::newRow("lowest") << -360 << 0;
}

void tst_Wheel::setValueEmitsNothing()
{
    QFETCH(int, angle);
    QFETCH(int, expected);
    Wheel wheel;
    QSignalSpy spy(&wheel, &Wheel::valueChanged);
    wheel.setValue(angle);
    QCOMPARE(wheel.value(), expected);
    QCOMPARE(spy.count(), 0);
}

void tst_Wheel::anchorAndLook()
{
    Wheel wheel;
    QCOMPARE(wheel.sizeHint(), QSize(30, 30));
    QCOMPARE(wheel.minimumSizeHint(), QSize(30, 30));
    wheel.resize(30, 30);

    // Radius 4 around (15, 15): the anchor sits at (19, 15) for 0 and at (15, 19) for 90.
    QImage image = wheel.grab().toImage();
    // The radius is 30 / 2 - 1 - 10 = 4. The pixel at (8, 15) lies on the disc away from both
    // anchor positions, so it shows the disc's own colour.
    QVERIFY(isDark(image.pixel(19, 15)));
    QVERIFY(!isDark(image.pixel(15, 19)));
    QVERIFY(isGreyLevel(image.pixel(8, 15)));

    wheel.setValue(90);
    image = wheel.grab().toImage();
    QVERIFY(isDark(image.pixel(15, 19)));
    QVERIFY(!isDark(image.pixel(19, 15)));

    // Held down, the wheel shows its colours; released, grey again.
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(25, 15));
    image = wheel.grab().toImage();
    const QRgb disc = image.pixel(8, 15);
    QVERIFY(qBlue(disc) > qRed(disc) + 20);
    // The press at (25, 15) is straight right of the centre, so it also turns the wheel from 90
    // back to 0 and moves the anchor.
    QVERIFY(isDark(image.pixel(19, 15)));
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(25, 15));
    QVERIFY(isGreyLevel(wheel.grab().toImage().pixel(8, 15)));

    // A larger wheel moves the anchor further out: radius 100 / 2 - 1 - 10 = 39 from (50, 50).
    wheel.resize(100, 100);
    wheel.setValue(0);
    image = wheel.grab().toImage();
    QVERIFY(isDark(image.pixel(89, 50)));
    QVERIFY(!isDark(image.pixel(60, 50)));
}

void tst_Wheel::wideWheelKeepsRoundDisc()
{
    Wheel wheel;
    wheel.resize(60, 30);
    // The red background shows wherever the disc does not paint. The disc takes its size from the
    // shorter side, 30, so the anchor stays 4 from the centre, at x 34; the width of 60 would put
    // it at 30 + 19 = 49.
    wheel.setAutoFillBackground(true);
    QPalette palette = wheel.palette();
    palette.setColor(QPalette::Window, Qt::red);
    wheel.setPalette(palette);
    const QImage image = wheel.grab().toImage();
    // Side 28 centred on (30, 15): x from 16 to 43.
    QCOMPARE(image.pixel(8, 15), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(52, 15), qRgb(255, 0, 0));
    QVERIFY(isGreyLevel(image.pixel(22, 15)));
    QVERIFY(isDark(image.pixel(34, 15)));
}

void tst_Wheel::spinBoxSetValue_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expected");
    QTest::newRow("full turn") << 360 << 0;
    QTest::newRow("negative") << -90 << 270;
    QTest::newRow("last degree") << 359 << 359;
    // A new box already stands at 0, so this row shows that setValue() reports even without a
    // change.
    QTest::newRow("unchanged still emits") << 0 << 0;
}

void tst_Wheel::spinBoxSetValue()
{
    QFETCH(int, angle);
    QFETCH(int, expected);
    WheelSpinBox box;
    Wheel *wheel = box.findChild<Wheel *>();
    QSpinBox *spin = box.findChild<QSpinBox *>();
    QSignalSpy spy(&box, &WheelSpinBox::valueChanged);
    box.setValue(angle);
    // The wheel and the spin box are both updated, yet the box must emit a single signal.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), expected);
    QCOMPARE(box.value(), expected);
    QCOMPARE(wheel->value(), expected);
    QCOMPARE(spin->value(), expected);
}

void tst_Wheel::spinBoxFollowsWheelAndWraps()
{
    WheelSpinBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    Wheel *wheel = box.findChild<Wheel *>();
    QSpinBox *spin = box.findChild<QSpinBox *>();
    QCOMPARE(spin->suffix(), QString(QChar(0x00b0)));
    QCOMPARE(spin->font().pixelSize(), 11);

    QSignalSpy spy(&box, &WheelSpinBox::valueChanged);
    // The wheel's size comes from the box, so the centre is computed once the box is shown. The
    // formula matches the fixed centres used above: a side of 30 gives 29 / 2 + 1 = 15.
    const QPoint centre((wheel->width() - 1) / 2 + 1, (wheel->height() - 1) / 2 + 1);
    QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, centre + QPoint(0, 10));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.value(), 90);
    QCOMPARE(spin->value(), 90);
    QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, centre + QPoint(0, 10));

    // Arrow steps report at once and wrap round.
    box.setValue(359);
    // Drops the signal that setValue(359) has just sent, leaving only those of the arrow keys.
    spy.clear();
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(wheel->value(), 0);
    // Stepping down from 0 wraps the other way, to 359, and the wheel follows.
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(box.value(), 359);
    QCOMPARE(wheel->value(), 359);
}

QV_TEST_MAIN(tst_Wheel)
#include "tst_Wheel.moc"
