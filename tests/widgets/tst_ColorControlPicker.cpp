/*
 * Checks a colour button through its public state, its two colorChanged signals, simulated drops
 * and the pixels it paints. Each test builds its own picker and compares a state that is either a
 * plain colour, with palette index -1, or an entry of the theme palette. The last two tests follow
 * the button into its popup: where the popup lands, and how a choice made there comes back out
 * through the picker's signal. The theme palette and any open popup are shared by the tests, so
 * both are reset around each one.
 */
#include "widgets/RenderedWidget.h"

#include "widgets/ColorControlPicker.h"
#include "widgets/ColorCtrlFrame.h"
#include "widgets/ColourPalette.h"

#include <QApplication>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Either tile colour passes, so the tests need not know which tile lies under the pixel they read.
bool isChecker(const QColor &color)
{
    return color == QColor(Qt::white) || color == QColor(0xcc, 0xcc, 0xcc);
}

// The offscreen platform gives a window moved before it is shown the frame margins of a
// decorated window, even to a popup that has none.
bool isPlacedAt(const QWidget *popup, const QPoint &expected, const QWidget &decorated)
{
    // Left and top frame margins: the distance from the outer frame corner to the client area,
    // zero for a window without decoration.
    const QPoint margins = decorated.geometry().topLeft() - decorated.frameGeometry().topLeft();
    if (popup->pos() == expected || popup->pos() == expected + margins)
        return true;
    // QVERIFY on a bool shows no values, so the two positions are logged before failing.
    qWarning() << popup->pos() << "instead of" << expected;
    return false;
}

// Plays the enter and drop steps of a drag at the centre of the target. A refused enter event ends
// it, as it would in a real drag, and the drop is not sent. True therefore means that the enter
// was accepted and the drop delivered; what the target did with it has to be checked separately.
// The caller keeps ownership of the data.
bool sendDrop(QWidget &target, QMimeData *data)
{
    const QPoint at(target.width() / 2, target.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return true;
}

} // namespace

class TestColorControlPicker : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test treats init() and cleanup() as fixtures and runs them around each test function,
    // once per data row; drops_data() supplies the rows for drops().
    void init();
    void cleanup();
    void construction();
    void plainTransparentAndDynamicStates();
    void painting();
    void drops_data();
    void drops();
    void chooseThemeColor();
    void popupOpensUnderButton();
    void popupStaysOnDesktop();
};

void TestColorControlPicker::init()
{
    // The theme palette outlives a single picker, so each test starts from a default-constructed
    // one.
    setThemePalette(ColourPalette());
}

void TestColorControlPicker::cleanup()
{
    // No popup outlives its test.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // deleteLater() only posts an event; flushing it here destroys closed popups now instead of
    // during the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestColorControlPicker::construction()
{
    // A picker built without arguments starts transparent: black with alpha 0, opacity 0 and no
    // palette entry.
    ColorControlPicker fresh;
    QCOMPARE(fresh.alphaPercent, 0);
    QVERIFY(fresh.hasAlphaChoice);
    QVERIFY(fresh.transparentChoice());
    QVERIFY(fresh.isTransparent);
    QCOMPARE(fresh.color, QColor(0, 0, 0, 0));
    QCOMPARE(fresh.paletteIndex, -1);
    QVERIFY(!fresh.dynamicColorManagement);
    QVERIFY(fresh.acceptDrops());
    QCOMPARE(fresh.toolTip(), QStringLiteral("Select color"));
    QCOMPARE(fresh.cursor().shape(), Qt::PointingHandCursor);

    // The opacity is read before the colour is given.
    ColorControlPicker red(nullptr, QColor(255, 0, 0, 128), false, "picker_red");
    QCOMPARE(red.objectName(), QStringLiteral("picker_red"));
    QCOMPARE(red.color, QColor(255, 0, 0, 128));
    QCOMPARE(red.alphaPercent, 0);
    QVERIFY(red.transparentChoice());

    // Turning the alpha choice off also withdraws the transparent choice and reads the opacity
    // again from the colour: 128 of 255 gives 50 percent. Offering transparency again afterwards
    // does not bring the alpha choice back.
    red.setHasAlphaChoice(false);
    QVERIFY(!red.transparentChoice());
    QCOMPARE(red.alphaPercent, 50);
    red.setTransparentChoice(true);
    QVERIFY(red.transparentChoice());
    QVERIFY(!red.hasAlphaChoice);

    // Without an explicit popup parent the picker reports the widget it sits in; setPopupParent()
    // overrides that.
    QWidget window;
    auto *inside = new ColorControlPicker(&window);
    QCOMPARE(inside->popupParent(), &window);
    QWidget view;
    inside->setPopupParent(&view);
    QCOMPARE(inside->popupParent(), &view);
}

void TestColorControlPicker::plainTransparentAndDynamicStates()
{
    ColorControlPicker picker(nullptr, QColor(Qt::blue));
    // colorChanged is overloaded, so qOverload picks the signature to watch. Both spies must still
    // be empty at the end, because the setters change state silently.
    QSignalSpy plain(&picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
    QSignalSpy dynamic(&picker, qOverload<int, QPalette::ColorRole, int>(&ColorControlPicker::colorChanged));

    // An invalid colour means transparent and is stored as black with alpha 0, not as an invalid
    // QColor.
    picker.setColor(QColor());
    QVERIFY(picker.isTransparent);
    QCOMPARE(picker.color, QColor(0, 0, 0, 0));
    picker.setColor(Qt::green);
    QVERIFY(!picker.isTransparent);

    // With the index alone, the role becomes Light and the opacity 100 percent.
    picker.setDynamicColor(3);
    QCOMPARE(picker.paletteIndex, 3);
    QCOMPARE(picker.paletteRole, QPalette::Light);
    QCOMPARE(picker.alphaPercent, 100);
    // Dynamic only while the management is on.
    QVERIFY(!picker.isDynamic());
    QCOMPARE(picker.effectiveColor().rgb(), themePalette().roleColor(3, QPalette::Light).rgb());
    picker.enableDynamicColorManagement(true);
    QVERIFY(picker.isDynamic());
    // NoRole selects the entry's base colour instead of a shade of it. An opacity of 40 percent
    // becomes alpha 40 * 255 / 100 = 102.
    picker.setDynamicColor(1, QPalette::NoRole, 40);
    QColor effective = picker.effectiveColor();
    QCOMPARE(effective.rgb(), QColor(QStringLiteral("#9de34c")).rgb());
    QCOMPARE(effective.alpha(), 102);

    // A plain colour ends the dynamic state by setting the index back to -1, even while the
    // management stays on.
    picker.setColor(Qt::red);
    QCOMPARE(picker.paletteIndex, -1);
    QCOMPARE(picker.effectiveColor(), QColor(Qt::red));
    QCOMPARE(plain.count(), 0);
    QCOMPARE(dynamic.count(), 0);
}

void TestColorControlPicker::painting()
{
    ColorControlPicker picker;
    picker.resize(40, 24);
    const QPoint inside(10, 15); // off the diagonal of the swatch
    // For the 40 x 24 button the swatch spans (3, 3) to (35, 19), both corners included. Its
    // centre (19, 11) lies on the line from top left to bottom right, whereas at x = 10 that line
    // is near y = 6, well away from the sample at y = 15.
    const QRect swatch(QPoint(3, 3), QPoint(picker.width() - 5, picker.height() - 5));

    // Transparent: the checker with a diagonal line.
    QImage image = renderWidget(picker);
    QVERIFY(isChecker(image.pixelColor(inside)));
    QCOMPARE(image.pixelColor(19, 11), QColor(Qt::black)); // on the diagonal
    QCOMPARE(image.pixelColor(swatch.topLeft()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(20, swatch.top()), QColor(Qt::black)); // outline

    picker.setColor(QColor(0, 128, 255));
    image = renderWidget(picker);
    QCOMPARE(image.pixelColor(inside), QColor(0, 128, 255));
    QCOMPARE(image.pixelColor(19, 11), QColor(0, 128, 255));

    // A translucent colour lets the checker show through.
    picker.setColor(QColor(255, 0, 0, 128));
    image = renderWidget(picker);
    // Alpha 128 mixes about half and half. Over a white tile green is about 127, over a grey one
    // about 102, and red stays at 229 or more, so the bounds hold for both tiles.
    const QColor blended = image.pixelColor(4, 4);
    QVERIFY(blended.red() > 200 && blended.green() > 60 && blended.green() < 140);

    // Dynamic: the theme colour with the letter "D".
    picker.enableDynamicColorManagement(true);
    picker.setDynamicColor(3, QPalette::NoRole, 100);
    image = renderWidget(picker);
    // Sampled in the corner, away from the letter in the middle.
    QCOMPARE(image.pixelColor(swatch.left() + 1, swatch.top() + 1), QColor(QStringLiteral("#268ab1")));
    int letterPixels = 0;
    // The loops leave out the black outline, which would otherwise count as letter pixels. The
    // background #268ab1 has lightness 107, far above the limit of 60, so only the dark letter is
    // counted.
    for (int y = swatch.top() + 1; y < swatch.bottom(); ++y)
        for (int x = swatch.left() + 1; x < swatch.right(); ++x)
            letterPixels += image.pixelColor(x, y).lightness() < 60 ? 1 : 0;
    QVERIFY(letterPixels > 3);

    // An entry the theme lacks shows black at the picker's opacity.
    picker.setDynamicColor(9, QPalette::NoRole, 100);
    image = renderWidget(picker);
    QCOMPARE(image.pixelColor(swatch.left() + 1, swatch.top() + 1), QColor(Qt::black));

    // Disabled: only the button itself.
    picker.setEnabled(false);
    // The state before was solid black at this pixel, so any other colour shows that the swatch is
    // no longer painted.
    image = renderWidget(picker);
    QVERIFY(image.pixelColor(swatch.left() + 1, swatch.top() + 1) != QColor(Qt::black));
}

void TestColorControlPicker::drops_data()
{
    QTest::addColumn<bool>("alphaChoice");
    QTest::addColumn<int>("alphaPercent");
    QTest::addColumn<QColor>("dropped");
    QTest::addColumn<QColor>("emitted");
    // The picker's 40 percent replaces the alpha of the dropped colour: 40 * 255 / 100 = 102. In
    // the next row, without an alpha choice, both the 40 percent and the dropped alpha of 50 are
    // ignored and the result is opaque.
    QTest::newRow("opacity applied") << true << 40 << QColor(Qt::red) << QColor(255, 0, 0, 102);
    QTest::newRow("no alpha choice") << false << 40 << QColor(0, 0, 255, 50) << QColor(0, 0, 255);
}

void TestColorControlPicker::drops()
{
    QFETCH(bool, alphaChoice);
    QFETCH(int, alphaPercent);
    QFETCH(QColor, dropped);
    QFETCH(QColor, emitted);
    ColorControlPicker picker(nullptr, QColor(Qt::green));
    picker.enableDynamicColorManagement(true);
    picker.setDynamicColor(2);
    // Must come before alphaPercent is set: switching the choice off reads the opacity from the
    // colour and would overwrite the 40.
    picker.setHasAlphaChoice(alphaChoice);
    picker.alphaPercent = alphaPercent;
    QSignalSpy spy(&picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));

    // Plain text is refused even when it names a colour; only colour data counts.
    QMimeData text;
    text.setText(QStringLiteral("red"));
    QVERIFY(!sendDrop(picker, &text));

    QMimeData data;
    data.setColorData(dropped);
    QVERIFY(sendDrop(picker, &data));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), emitted);
    QCOMPARE(picker.color, emitted);
    // The picker was dynamic before the drop, so -1 shows that a dropped colour replaces the theme
    // entry.
    QCOMPARE(picker.paletteIndex, -1);
}

void TestColorControlPicker::chooseThemeColor()
{
    ColorControlPicker picker(nullptr, QColor(Qt::green));
    QSignalSpy plain(&picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
    QSignalSpy dynamic(&picker, qOverload<int, QPalette::ColorRole, int>(&ColorControlPicker::colorChanged));

    // With the management off, the theme colour is copied as a plain colour, no entry is
    // remembered and neither signal is sent.
    picker.chooseThemeColor(0, QPalette::Dark, 60);
    QCOMPARE(picker.paletteIndex, -1);
    QCOMPARE(picker.color.rgb(), themePalette().roleColor(0, QPalette::Dark).rgb());
    QCOMPARE(plain.count(), 0);
    QCOMPARE(dynamic.count(), 0);

    picker.enableDynamicColorManagement(true);
    // With it on, the entry itself is kept and reported as index, role and opacity; the plain
    // signal stays silent.
    picker.chooseThemeColor(4, QPalette::Mid, 60);
    QVERIFY(picker.isDynamic());
    QCOMPARE(picker.paletteIndex, 4);
    QCOMPARE(picker.paletteRole, QPalette::Mid);
    QCOMPARE(dynamic.count(), 1);
    QCOMPARE(dynamic.at(0).at(0).toInt(), 4);
    QCOMPARE(dynamic.at(0).at(1).value<QPalette::ColorRole>(), QPalette::Mid);
    QCOMPARE(dynamic.at(0).at(2).toInt(), 60);
    QCOMPARE(plain.count(), 0);
}

void TestColorControlPicker::popupOpensUnderButton()
{
    QWidget window;
    window.setGeometry(50, 60, 200, 120);
    auto *picker = new ColorControlPicker(&window, QColor(255, 0, 0, 128));
    picker->setGeometry(20, 30, 40, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(picker, Qt::LeftButton);
    auto *popup = qobject_cast<ColorCtrlFrame *>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(popup->size(), QSize(391, 180));
    const QPoint corner = window.mapToGlobal(QPoint(20, 30));
    // The popup starts on the last pixel row of the button, 23 below its top for a height of 24,
    // so no gap shows between them.
    QVERIFY(isPlacedAt(popup, corner + QPoint(0, picker->height() - 1), window));
    QCOMPARE(popup->parentWidget(), &window);
    // Opening reads the opacity from the colour.
    QCOMPARE(picker->alphaPercent, 50);

    // A choice in the popup comes back through the picker's own signal.
    QSignalSpy spy(picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
    emit popup->colorChanged(QColor(Qt::blue));
    QCOMPARE(spy.count(), 1);
    // The picker applies its own opacity to the opaque blue: 50 * 255 / 100 = 127.5, cut to 127.
    // The original alpha of 128 does not survive the trip through percent.
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(0, 0, 255, 127));
    popup->closeColorFrame();
}

void TestColorControlPicker::popupStaysOnDesktop()
{
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    QWidget window;
    // The window fills the bottom right corner of the desktop, so a popup 391 wide and 180 high
    // fits neither below the button nor to its right.
    window.setGeometry(desktop.width() - 60, desktop.height() - 40, 60, 40);
    auto *picker = new ColorControlPicker(&window, QColor(Qt::red));
    picker->setGeometry(10, 10, 40, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    picker->onChooseColor();
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    const QPoint corner = window.mapToGlobal(QPoint(10, 10));
    // Horizontally the popup is pushed back to the right edge; vertically it flips, so that its
    // bottom meets the top of the button.
    QVERIFY(isPlacedAt(popup, QPoint(desktop.width() - popup->width(), corner.y() - popup->height()), window));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QV_TEST_MAIN(TestColorControlPicker)
#include "tst_ColorControlPicker.moc"
