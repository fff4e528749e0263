/*
 * Checks the helpers that set font sizes, centre one widget on another and fix a window's size.
 * Each test builds its own widgets, calls a helper and compares the resulting properties, mostly
 * without showing anything on screen.
 */
#include "widgets/WidgetHelpers.h"

#include <QDialog>
#include <QLabel>
#include <QtTest>

class TestWidgetHelpers : public QObject
{
    Q_OBJECT

private slots:
    void fontPixelSize();
    void scaledPointSizes_data();
    void scaledPointSizes();
    void centering();
    void fixedDialogSize();
};

void TestWidgetHelpers::fontPixelSize()
{
    QLabel label;
    QFont bold = label.font();
    bold.setWeight(QFont::Bold);
    label.setFont(bold);
    // Passing false leaves the weight alone rather than clearing it, so a bold label stays bold;
    // true makes it bold.
    setFontPixelSize(&label, 11, false);
    QCOMPARE(label.font().pixelSize(), 11);
    QCOMPARE(label.font().weight(), QFont::Bold);

    QLabel plain;
    setFontPixelSize(&plain, 13, false);
    QCOMPARE(plain.font().weight(), QFont::Normal);
    setFontPixelSize(&plain, 11, true);
    QCOMPARE(plain.font().pixelSize(), 11);
    QCOMPARE(plain.font().weight(), QFont::Bold);
}

void TestWidgetHelpers::scaledPointSizes_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("other");
    QTest::addColumn<bool>("scaled");
    QTest::newRow("12 and 9") << 12.0 << 9.0 << true;
    QTest::newRow("10 and 7.5") << 10.0 << 7.5 << true;
    // The scaled size is three quarters of the first: 12 gives 9 and 10 gives 7.5, so 7 is no
    // match.
    QTest::newRow("10 and 7") << 10.0 << 7.0 << false;
}

void TestWidgetHelpers::scaledPointSizes()
{
    QFETCH(double, size);
    QFETCH(double, other);
    QFETCH(bool, scaled);
    QCOMPARE(isScaledPointSize(size, other), scaled);
    QFont font;
    font.setPointSizeF(size);
    QCOMPARE(scaledFont(font).pointSizeF(), scalePointSize(size));
    // Only checks that the call accepts a null widget.
    widgetFontHook(nullptr, 11);
}

void TestWidgetHelpers::centering()
{
    QWidget other;
    other.setGeometry(100, 80, 300, 200);
    QWidget same;
    same.resize(300, 200);
    centerOnWidget(&same, &other);
    QCOMPARE(same.pos(), other.mapToGlobal(QPoint(0, 0)));

    // Odd and even sizes centre the way QRect does.
    QWidget small;
    small.resize(101, 50);
    centerOnWidget(&small, &other);
    // QRect rounds its centre down: 299 / 2 = 149 and 199 / 2 = 99. The small widget's own centre
    // is (50, 24) by the same rule.
    const QPoint center = other.mapToGlobal(QPoint(149, 99));
    QCOMPARE(small.pos(), center - QPoint(50, 24));
}

void TestWidgetHelpers::fixedDialogSize()
{
    QDialog dialog;
    dialog.resize(230, 120);
    const Qt::WindowFlags before = dialog.windowFlags();
    // The size at the time of the call becomes both minimum and maximum, so it has to be set
    // first.
    setFixedDialogSize(&dialog);
    QCOMPARE(dialog.windowFlags(), before);
    QCOMPARE(dialog.minimumSize(), QSize(230, 120));
    QCOMPARE(dialog.maximumSize(), QSize(230, 120));

    QWidget parent;
    auto *child = new QWidget(&parent);
    child->resize(40, 30);
    setFixedDialogSize(child);
    // Unlike the dialog, whose flags stay as they were, a plain child is turned into a tool window
    // of its own.
    QVERIFY(child->isWindow());
    QCOMPARE(child->windowType(), Qt::Tool);
    QVERIFY(child->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(child->maximumSize(), QSize(40, 30));
}

QV_TEST_MAIN(TestWidgetHelpers)
#include "tst_WidgetHelpers.moc"
