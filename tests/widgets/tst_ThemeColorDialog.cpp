/*
 * Checks the theme colour grid and its dialog by block rectangles, painted pixels and simulated
 * clicks. The geometry tests drive a bare grid through Blocks. The others open a dialog on a
 * shared window and picker, send mouse input to its widgets and read the outcome from the picker's
 * fields and signals. init() builds the window and picker afresh and puts back the default theme
 * palette, which is shared state that a test may replace; cleanup() tears the widgets down again.
 */
#include "widgets/ColorControlPicker.h"
#include "widgets/ColorCtrlFrame.h"
#include "widgets/ColourPalette.h"
#include "widgets/ThemeColorDialog.h"
#include "support/ModalAnswers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Reaches the blocks the widget builds on resize.
class Blocks : public ThemeColorWidget
{
public:
    using ThemeColorWidget::ThemeColorWidget;
    // Returned by reference, so a caller sees the list as later resizes rebuild it and must not
    // use it once the widget is gone.
    const QList<ThemeColorCell> &blocks() const { return cells; }
};

// Paints into an image of the widget's logical size, so widget coordinates serve as pixel
// coordinates even on a scaled screen.
QImage renderWidget(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// Both ends of the range are included and the match is exact. Searching a range finds a slanted
// line without fixing the row where it is rasterised.
bool columnHas(const QImage &image, int x, int fromY, int toY, const QColor &color)
{
    for (int y = fromY; y <= toY; ++y) {
        if (image.pixelColor(x, y) == color)
            return true;
    }
    return false;
}

} // namespace

class TestThemeColorDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test and each data row, so one row of clicks()
    // does not see the picker another row changed.
    void init();
    void cleanup();
    void blockGeometry();
    void blocksFollowThePalette();
    void painting();
    void clicks_data();
    void clicks();
    void plainColorWithoutDynamicManagement();
    void returnAndCancel();

private:
    ThemeColorWidget *colorsOf(ThemeColorDialog &dialog);

    QWidget *window = nullptr;
    ColorControlPicker *picker = nullptr;
};

void TestThemeColorDialog::init()
{
    setThemePalette(ColourPalette());
    ModalRunner::setDialogHandler(rejectEveryDialog);
    window = new QWidget;
    window->setGeometry(100, 100, 200, 100);
    picker = new ColorControlPicker(window, QColor(Qt::red));
    picker->setGeometry(10, 10, 40, 24);
    picker->enableDynamicColorManagement(true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestThemeColorDialog::cleanup()
{
    // returnAndCancel() leaves a popup open; it is closed here while its parent window still
    // exists.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    delete window;
    window = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ThemeColorWidget *TestThemeColorDialog::colorsOf(ThemeColorDialog &dialog)
{
    return dialog.findChild<ThemeColorWidget *>(QStringLiteral("widget_colors"));
}

void TestThemeColorDialog::blockGeometry()
{
    Blocks widget;
    // With five colours a main block is 386 / 5 = 77 wide and three fifths of 111 high, cut to 66.
    // The shades below get the other 45 rows, each 77 / 4 = 19 wide.
    widget.resize(386, 111);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QList<ThemeColorCell> &cells = widget.blocks();
    // The main blocks come first, then four shades for each colour in turn: 5 + 5 x 4 = 25, with
    // shade k of colour i at 5 + 4 x i + k.
    QCOMPARE(cells.size(), 25);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(cells.at(i).rect, QRect(77 * i, 0, 77, 66));
        QCOMPARE(cells.at(i).paletteIndex, i);
        QCOMPARE(cells.at(i).role, QPalette::NoRole);
        QCOMPARE(cells.at(i).color, themePalette().colors().at(i));
    }
    const QPalette::ColorRole roles[4] = {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid};
    for (int k = 0; k < 4; ++k) {
        const ThemeColorCell &cell = cells.at(5 + k);
        QCOMPARE(cell.rect, QRect(19 * k, 66, 19, 45));
        QCOMPARE(cell.paletteIndex, 0);
        QCOMPARE(cell.role, roles[k]);
        QCOMPARE(cell.color, themePalette().roleColor(0, roles[k]));
    }
    // Shades of colour 1 start where its block does.
    QCOMPARE(cells.at(9).rect, QRect(77, 66, 19, 45));
    // The integer part is taken of the sum: 3 x 0.25 x 77 + 4 / 5 x 386 = 366.55.
    QCOMPARE(cells.at(24).rect, QRect(366, 66, 19, 45));
    // Four shades of 19 cover x 0 to 75 and the next group starts at 77, so column 76 belongs to
    // no shade.
    for (const ThemeColorCell &cell : cells)
        QVERIFY(!cell.rect.contains(QPoint(76, 80)));
}

void TestThemeColorDialog::blocksFollowThePalette()
{
    ColourPalette three;
    three.setColors({Qt::red, Qt::green, Qt::blue});
    setThemePalette(three);
    Blocks widget;
    widget.resize(100, 50);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(widget.blocks().size(), 15);
    QCOMPARE(widget.blocks().at(1).rect, QRect(33, 0, 33, 30));
    QCOMPARE(widget.blocks().at(2).rect, QRect(66, 0, 33, 30));
    // Index 8 is the second shade of colour 1, past three main blocks and four shades. Its x is
    // 100 / 3 + 0.25 x 33 = 41.58, cut to 41.
    QCOMPARE(widget.blocks().at(3 + 4 + 1).rect, QRect(41, 30, 8, 20));

    // A palette changed while open shows after the next resize only.
    setThemePalette(ColourPalette());
    QCOMPARE(widget.blocks().size(), 15);
    // One more pixel of height is enough for a resize event; the retrying compare lets events run
    // until the blocks are rebuilt.
    widget.resize(100, 51);
    QTRY_COMPARE(widget.blocks().size(), 25);
}

void TestThemeColorDialog::painting()
{
    picker->setDynamicColor(2, QPalette::NoRole, 100);
    ThemeColorDialog dialog(window, picker);
    QCOMPARE(dialog.size(), QSize(430, 317));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ThemeColorWidget *colors = colorsOf(dialog);
    QCOMPARE(colors->geometry(), QRect(30, 140, 386, 111));

    QImage image = renderWidget(*colors);
    const QColor base2(QStringLiteral("#feaf3f"));
    const QColor inverse(255 - 0xfe, 255 - 0xaf, 255 - 0x3f);
    // The picker's entry is crossed by its diagonal in the inverse colour; the others are plain.
    QCOMPARE(image.pixelColor(230, 65), inverse);
    // Column 192 is 38 pixels into block 2, where the diagonal is near 38 / 77 x 66 = 32.6; the
    // range allows for rounding.
    QVERIFY(columnHas(image, 192, 29, 36, inverse));
    QCOMPARE(image.pixelColor(154 + 40, 10), base2);
    QCOMPARE(image.pixelColor(154, 30), QColor(Qt::black)); // black border of a colour block
    QCOMPARE(image.pixelColor(30, 30), QColor(QStringLiteral("#71a434")));
    // Shade blocks have no border of another colour.
    const QColor dark0 = themePalette().roleColor(0, QPalette::Dark);
    // This is the top left corner of the third shade, where a border would show. Comparing rgb()
    // ignores the colour model, which QColor's own equality takes into account.
    QCOMPARE(image.pixelColor(38, 66).rgb(), dark0.rgb());
    QCOMPARE(image.pixelColor(45, 90).rgb(), dark0.rgb());

    // Hovering outlines the block in white, then blue.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), colors->mapToGlobal(QPointF(40, 30)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(colors, &move);
    image = renderWidget(*colors);
    QCOMPARE(image.pixelColor(1, 30), QColor(Qt::white));
    QCOMPARE(image.pixelColor(2, 30), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(3, 30), QColor(QStringLiteral("#71a434")));

    // A picker that is not dynamic marks nothing.
    picker->setColor(Qt::red);
    ThemeColorDialog plain(window, picker);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    image = renderWidget(*colorsOf(plain));
    QVERIFY(!columnHas(image, 192, 29, 36, inverse));
    QCOMPARE(image.pixelColor(230, 65), base2);
}

// The points assume the 386 x 111 layout: (40, 80) lies in the shade spanning x 38 to 56, and the
// last shade starts at 366. An index of -1 marks a miss, whose role value is not checked.
void TestThemeColorDialog::clicks_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::newRow("colour 2") << QPoint(154 + 10, 20) << 2 << int(QPalette::NoRole);
    QTest::newRow("third shade of colour 0") << QPoint(40, 80) << 0 << int(QPalette::Dark);
    QTest::newRow("last shade") << QPoint(308 + 60, 100) << 4 << int(QPalette::Mid);
    QTest::newRow("gap") << QPoint(76, 80) << -1 << -1;
    QTest::newRow("right of all blocks") << QPoint(385, 20) << -1 << -1;
}

void TestThemeColorDialog::clicks()
{
    QFETCH(QPoint, at);
    QFETCH(int, index);
    QFETCH(int, role);
    // No row expects this index or opacity, so a miss shows as an unchanged picker and a hit as a
    // changed one.
    picker->setDynamicColor(1, QPalette::Light, 40);
    ThemeColorDialog dialog(window, picker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy spy(picker, qOverload<int, QPalette::ColorRole, int>(&ColorControlPicker::colorChanged));
    QTest::mouseClick(colorsOf(dialog), Qt::LeftButton, {}, at);
    if (index < 0) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(picker->paletteIndex, 1);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), index);
    QCOMPARE(int(spy.at(0).at(1).value<QPalette::ColorRole>()), role);
    QCOMPARE(spy.at(0).at(2).toInt(), 100);
    QCOMPARE(picker->paletteIndex, index);
    QVERIFY(!dialog.isVisible());
}

void TestThemeColorDialog::plainColorWithoutDynamicManagement()
{
    // With dynamic management off, a pick is stored as the shade's resolved colour and the index
    // becomes -1, so the picker no longer refers to a palette entry.
    picker->enableDynamicColorManagement(false);
    ThemeColorDialog dialog(window, picker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy plain(picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
    QTest::mouseClick(colorsOf(dialog), Qt::RightButton, {}, QPoint(40, 80));
    QCOMPARE(picker->paletteIndex, -1);
    QCOMPARE(picker->color, themePalette().roleColor(0, QPalette::Dark));
    QCOMPARE(plain.count(), 0);
    QVERIFY(!dialog.isVisible());

    // Without a picker a click only closes the dialog.
    ThemeColorDialog alone(window, nullptr);
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    QTest::mouseClick(colorsOf(alone), Qt::LeftButton, {}, QPoint(40, 80));
    QVERIFY(!alone.isVisible());
}

void TestThemeColorDialog::returnAndCancel()
{
    picker->setDynamicColor(3, QPalette::Mid, 70);
    ThemeColorDialog dialog(window, picker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *cancel = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(picker->paletteIndex, 3);
    QCOMPARE(picker->alphaPercent, 70);

    // Back to the classic colour popup, opened again at the picker.
    ThemeColorDialog again(window, picker);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.findChild<QPushButton *>(QStringLiteral("bt_return_to_classic_color"))->text(),
             QStringLiteral("Put classic color"));
    QTest::mouseClick(again.findChild<QPushButton *>(QStringLiteral("bt_return_to_classic_color")), Qt::LeftButton);
    QVERIFY(!again.isVisible());
    // The popup is already open when mouseClick() returns, and its parent is the window rather
    // than the dialog that has just closed.
    auto *popup = qobject_cast<ColorCtrlFrame *>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(popup->parentWidget(), window);
    QCOMPARE(picker->paletteIndex, 3);
}

QV_TEST_MAIN(TestThemeColorDialog)
#include "tst_ThemeColorDialog.moc"
