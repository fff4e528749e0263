/*
 * Checks that the opacity control keeps its slider, spin box and reported value in step. A value
 * of -1 stands for a mixed state, shown as "#100" with the slider at 100 until a real value
 * arrives. The tests reach the inner widgets with findChild() and act on them as a user would,
 * while a signal spy records what the control reports. The last test binds the control to an int
 * variable that it then keeps up to date.
 */
#include "widgets/TransparencySlider.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

namespace {

// Receives the bound slider's announcements.
class Owner : public QObject
{
    Q_OBJECT

public:
    // Starts at -1 so that binding has to show the mixed state.
    int opacity = -1;
    int announcements = 0;

public slots:
    void onChanged() { ++announcements; }
};

} // namespace

class TestTransparencySlider : public QObject
{
    Q_OBJECT

private slots:
    void startsAtZero();
    void mixedState();
    void spinBoxNeedsConfirmation();
    void widgetAttribute();
    void boundVariable();
};

void TestTransparencySlider::startsAtZero()
{
    TransparencySlider control;
    auto *spin = control.findChild<QSpinBox *>();
    auto *slider = control.findChild<QSlider *>();
    QVERIFY(spin && slider);
    QCOMPARE(control.value(), 0);
    QCOMPARE(spin->value(), 0);
    QCOMPARE(spin->suffix(), QStringLiteral("%"));
    QCOMPARE(slider->maximum(), 100);
    QCOMPARE(slider->pageStep(), 10);
    QCOMPARE(spin->maximum(), 100);
    auto *label = control.findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Opacity"));
    QCOMPARE(label->font().pixelSize(), 11);
}

void TestTransparencySlider::mixedState()
{
    TransparencySlider control;
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    auto *spin = control.findChild<QSpinBox *>();
    auto *slider = control.findChild<QSlider *>();
    QSignalSpy spy(&control, &TransparencySlider::valueChanged);

    control.setValue(-1);
    // Repeating the mixed value must change nothing: the prefix is not added twice and no signal
    // is sent.
    control.setValue(-1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(spin->prefix(), QStringLiteral("#"));
    QCOMPARE(spin->suffix(), QString());
    QCOMPARE(spin->text(), QStringLiteral("#100"));
    QCOMPARE(slider->value(), 100);

    // The user moves the slider: the mixed display ends and the value is reported.
    slider->setFocus();
    // The slider starts from the 100 shown for the mixed state, so six page steps of 10 end at 40.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(slider, Qt::Key_PageDown);
    QCOMPARE(slider->value(), 40);
    QVERIFY(spy.count() >= 6);
    QCOMPARE(spy.last().at(0).toInt(), 40);
    QCOMPARE(spin->text(), QStringLiteral("40%"));
    QCOMPARE(control.value(), 40);

    // A real value leaves the mixed state too.
    control.setValue(-1);
    spy.clear();
    control.setValue(70);
    QVERIFY(!spy.isEmpty());
    // The slider jumps from 100 to 70 here, so a stray signal with the old or the mixed value
    // would be caught.
    for (const QList<QVariant> &args : std::as_const(spy))
        QCOMPARE(args.at(0).toInt(), 70);
    QCOMPARE(spin->text(), QStringLiteral("70%"));
    QCOMPARE(slider->value(), 70);
}

void TestTransparencySlider::spinBoxNeedsConfirmation()
{
    TransparencySlider control;
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    auto *spin = control.findChild<QSpinBox *>();
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);
    QSignalSpy spy(&control, &TransparencySlider::valueChanged);
    spin->setFocus();
    // Selecting the old text makes the typed digits replace it. They stay in the editor,
    // unreported, until Return confirms them.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("55"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(control.value(), 0);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toInt(), 55);
    QCOMPARE(control.value(), 55);
}

void TestTransparencySlider::widgetAttribute()
{
    TransparencySlider control;
    control.setWidgetAttribute(Qt::WA_MacSmallSize, true);
    QVERIFY(control.testAttribute(Qt::WA_MacSmallSize));
    // The attribute is passed on to the slider but not to the spin box.
    QVERIFY(control.findChild<QSlider *>()->testAttribute(Qt::WA_MacSmallSize));
    QVERIFY(!control.findChild<QSpinBox *>()->testAttribute(Qt::WA_MacSmallSize));
}

void TestTransparencySlider::boundVariable()
{
    Owner owner;
    PickerTransparencySliderWidget control;
    // Binding reads the variable without announcing anything. Later changes are written through
    // the pointer, so the variable must stay alive while the control can change.
    control.bind(&owner.opacity, &owner, SLOT(onChanged()));
    auto *spin = control.findChild<QSpinBox *>();
    auto *slider = control.findChild<QSlider *>();
    QCOMPARE(spin->text(), QStringLiteral("#100"));
    QCOMPARE(owner.opacity, -1);
    QCOMPARE(owner.announcements, 0);

    slider->setValue(30);
    QCOMPARE(owner.opacity, 30);
    QVERIFY(owner.announcements >= 1);

    PickerTransparencySliderWidget plain;
    int value = 65;
    QSignalSpy changed(&plain, &PickerTransparencySliderWidget::changed);
    // A receiver is optional: without one the variable is still written, and changed() still
    // reports the new value.
    plain.bind(&value, nullptr, nullptr);
    QCOMPARE(plain.value(), 65);
    QCOMPARE(changed.count(), 0);
    plain.setValue(20);
    QCOMPARE(value, 20);
    QVERIFY(changed.count() >= 1);
}

QV_TEST_MAIN(TestTransparencySlider)
#include "tst_TransparencySlider.moc"
