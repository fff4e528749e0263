/*
 * Drives the colour popup on its own, next to a real picker whose opacity and dynamic colour it
 * reads and changes. Most tests open it through one helper, act on it with mouse, keys, slider or
 * buttons, and then check what it emitted, what it wrote into the picker and whether it closed.
 * Screen colours come from a queue fed by the test, and dialogs are answered by handlers, so
 * neither needs a real screen or a user. A closed popup deletes itself later, which is why its
 * pointer is still usable right after closing but not once events have run.
 */
#include "widgets/ColorControlPicker.h"
#include "widgets/ColorCtrlFrame.h"
#include "widgets/ColourPalette.h"
#include "widgets/ThemeColorDialog.h"
#include "widgets/TransparencySlider.h"
#include "support/ModalAnswers.h"

#include <QColorDialog>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

namespace {

// Stands in for the real screen.
QImage samplePixel(const QColor &color)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A mouse move without a button, delivered whatever the cursor did before.
void hover(QWidget *widget, const QPoint &at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Reads the colour the popup assigned to the preview's palette instead of painted pixels. The
// lookup goes by object name, so renaming the child breaks this helper.
QColor previewColor(ColorCtrlFrame *popup)
{
    auto *preview = popup->findChild<QFrame *>(QStringLiteral("color_preview"));
    return preview->palette().color(QPalette::Window);
}

// The code field holds the colour as #rrggbb, without alpha.
QString codeText(ColorCtrlFrame *popup)
{
    return popup->findChild<QLineEdit *>(QStringLiteral("edit_rgb"))->text();
}

} // namespace

class TestColorCtrlFrame : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, whereas init() and cleanup() run around each test and each data
    // row.
    void initTestCase();
    void init();
    void cleanup();
    void matrixImage();
    void matrixLookup_data();
    void matrixLookup();
    void cellGeometry();
    void formAndChoices();
    void hoverShowsCell();
    void matrixChoice_data();
    void matrixChoice();
    void releaseOutsideMatrixCloses();
    void closeAndTransparentButtons();
    void opacitySlider();
    void customColor_data();
    void customColor();
    void themeButton();
    void pipette();
    void pipetteEndsWithoutChoice_data();
    void pipetteEndsWithoutChoice();
    void selectedCellOutline();

private:
    ColorCtrlFrame *openPopup(const QColor &color, bool transparentChoice = true, bool alphaChoice = true);

    // Owns the picker as its child, so deleting the window in cleanup() deletes both; init()
    // builds a new pair.
    QWidget *window = nullptr;
    ColorControlPicker *picker = nullptr;
    // Colours handed out by the sampler, one per call and first in first out. An empty queue
    // stands for a screen that cannot be read.
    QList<QColor> samples;
    // Counts the failed reads too, so a test can tell "not sampled" from "sampled without result".
    int samplerCalls = 0;
};

void TestColorCtrlFrame::initTestCase()
{
    // The sampler is a static member, so setting it once serves each popup of the run. It captures
    // this test object, whose queue and counter it uses.
    ColorCtrlFrame::screenSampler = [this](const QPoint &) {
        ++samplerCalls;
        // A null image reports a failed read.
        if (samples.isEmpty())
            return QImage();
        return samplePixel(samples.takeFirst());
    };
    ModalRunner::setDialogHandler(rejectEveryDialog);
}

void TestColorCtrlFrame::init()
{
    setThemePalette(ColourPalette());
    window = new QWidget;
    window->setGeometry(100, 100, 200, 100);
    picker = new ColorControlPicker(window, QColor(Qt::red));
    picker->setGeometry(10, 10, 40, 24);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A test may leave samples unused; they must not reach the next one.
    samples.clear();
    samplerCalls = 0;
}

void TestColorCtrlFrame::cleanup()
{
    // Popups go first, while the window that serves as their parent still exists. Deleting the
    // window takes the picker along, and the last step flushes deletions that closed popups have
    // posted.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    delete window;
    window = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds the popup directly instead of through the picker's click handling. Its colorChanged
// signal is therefore not connected to the picker here, and a test that needs the link makes it
// itself. The popup parent is read at this moment, so a test that wants another one must set it on
// the picker first. The popup disposes of itself after closing; callers must not delete it.
ColorCtrlFrame *TestColorCtrlFrame::openPopup(const QColor &color, bool transparentChoice, bool alphaChoice)
{
    auto *popup = new ColorCtrlFrame(picker, color, transparentChoice, alphaChoice);
    popup->setPopupParent(picker->popupParent());
    popup->move(120, 140);
    popup->show();
    return popup;
}

void TestColorCtrlFrame::matrixImage()
{
    const QImage image(QStringLiteral(":/images/img_matrice_colors.png"));
    // 39 columns by 9 rows of cells, 10 pixels apart, plus one closing grid line each way: 39 * 10
    // + 1 = 391 and 9 * 10 + 1 = 91.
    QCOMPARE(image.size(), QSize(391, 91));
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Grid lines lie on the multiples of 10, so each cell has a 9 x 9 interior.
            if (x % 10 == 0 || y % 10 == 0) {
                QCOMPARE(pixel, qRgb(0, 0, 0));
                continue;
            }
            // Each cell interior is one web-safe colour.
            QCOMPARE(pixel, image.pixel(x / 10 * 10 + 2, y / 10 * 10 + 2));
            // Web-safe channels are multiples of 0x33. Remainders are never negative here, so the
            // sum is zero only if each one is.
            QCOMPARE(qRed(pixel) % 0x33 + qGreen(pixel) % 0x33 + qBlue(pixel) % 0x33, 0);
            colors.insert(pixel);
        }
    }
    // Fewer colours than the 351 cells: some repeat, which is why the lookup needs a rule for
    // duplicates.
    QCOMPARE(colors.size(), 212);
}

// Indices count row by row, 39 to a row: column 16 in row 4 is 4 * 39 + 16 = 172. For a colour
// that occurs more than once the lowest index wins, so #ff6633 gives 135 although the last cell,
// 350, has it too. Alpha plays no part in the match.
void TestColorCtrlFrame::matrixLookup_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("index");
    QTest::newRow("white") << QColor(Qt::white) << 0;
    QTest::newRow("first of repeated") << QColor(0xcc, 0xcc, 0xff) << 2;
    QTest::newRow("pure red") << QColor(Qt::red) << 4 * 39 + 16;
    QTest::newRow("transparent black") << QColor(0, 0, 0, 0) << 8 * 39;
    QTest::newRow("twice, row order") << QColor(0xff, 0x66, 0x33) << 3 * 39 + 18;
    QTest::newRow("last cell") << QColor(0xff, 0x66, 0x33, 10) << 3 * 39 + 18;
    QTest::newRow("orange in last column") << QColor(0xff, 0xcc, 0x99) << 37;
    QTest::newRow("no cell") << QColor(0x12, 0x34, 0x56) << -1;
    // An invalid QColor also has the rgb value of black, so it needs its own check or it would
    // match the black cell at 312.
    QTest::newRow("invalid") << QColor() << -1;
}

void TestColorCtrlFrame::matrixLookup()
{
    QFETCH(QColor, color);
    QFETCH(int, index);
    ColorCtrlFrame popup(picker, color, true, true);
    QCOMPARE(popup.indexOfColor(color), index);
    // The way back compares rgb only, because the lookup ignored alpha while the cells are opaque.
    if (index >= 0)
        QCOMPARE(popup.colorAtIndex(index).rgb(), color.rgb());
}

// Cells include their left and top grid lines, so (0, 0) is in cell 0. The lines at x = 390 and y
// = 90 close the matrix and belong to no cell.
void TestColorCtrlFrame::cellGeometry()
{
    ColorCtrlFrame popup(picker, QColor(), true, true);
    QCOMPARE(popup.cellIndexAt(QPoint(0, 0)), 0);
    QCOMPARE(popup.cellIndexAt(QPoint(19, 9)), 1);
    // Column 38 in row 8: 8 * 39 + 38 = 350, the last index.
    QCOMPARE(popup.cellIndexAt(QPoint(389, 89)), 350);
    QCOMPARE(popup.cellIndexAt(QPoint(390, 5)), -1);
    QCOMPARE(popup.cellIndexAt(QPoint(5, 90)), -1);
    // Negative positions need a check of their own: -1 / 10 is 0 in C++, which would pass for
    // column 0.
    QCOMPARE(popup.cellIndexAt(QPoint(-1, 5)), -1);
    QPoint origin;
    // Index 40 is column 1 in row 1, since 40 = 39 + 1; its origin is the grid line corner (10,
    // 10).
    QVERIFY(popup.cellOrigin(40, &origin));
    QCOMPARE(origin, QPoint(10, 10));
    QVERIFY(!popup.cellOrigin(-1, &origin));
    QVERIFY(!popup.cellOrigin(351, &origin));
    // Past the end the result is an invalid colour, not black.
    QCOMPARE(popup.colorAtIndex(351), QColor());
    QCOMPARE(popup.colorAtIndex(350), QColor(0xff, 0x66, 0x33));
    QCOMPARE(popup.colorAtIndex(350).alpha(), 255);
}

void TestColorCtrlFrame::formAndChoices()
{
    ColorCtrlFrame *popup = openPopup(QColor(0x12, 0x34, 0x56, 0x80));
    QCOMPARE(popup->size(), QSize(391, 180));
    QCOMPARE(popup->windowType(), Qt::Popup);
    QCOMPARE(popup->parentWidget(), window);
    QCOMPARE(popup->popupParent(), window);
    // The alpha of 0x80 shows neither in the code nor in the preview.
    QCOMPARE(codeText(popup), QStringLiteral("#123456"));
    QCOMPARE(previewColor(popup), QColor(0x12, 0x34, 0x56));
    QCOMPARE(popup->findChild<QLineEdit *>(QStringLiteral("edit_rgb"))->font().pixelSize(), 11);
    QCOMPARE(popup->findChild<QToolButton *>(QStringLiteral("butCustom"))->toolTip(), QStringLiteral("Custom colors"));
    QVERIFY(popup->findChild<QWidget *>(QStringLiteral("slider_opacity"))->isVisible());
    QVERIFY(popup->findChild<QWidget *>(QStringLiteral("butTransparent"))->isVisible());
    QVERIFY(!popup->findChild<QWidget *>(QStringLiteral("bt_theme"))->isVisible());
    popup->closeColorFrame();

    // With both choices withdrawn, the code field disappears along with the slider and the
    // transparent button.
    popup = openPopup(QColor(), false, false);
    QVERIFY(!popup->findChild<QWidget *>(QStringLiteral("slider_opacity"))->isVisible());
    QVERIFY(!popup->findChild<QWidget *>(QStringLiteral("butTransparent"))->isVisible());
    QVERIFY(!popup->findChild<QWidget *>(QStringLiteral("edit_rgb"))->isVisible());
    popup->closeColorFrame();

    // A dynamic picker previews its theme colour; the theme button shows with dynamic management.
    picker->enableDynamicColorManagement(true);
    picker->setDynamicColor(3, QPalette::NoRole, 100);
    popup = openPopup(QColor(0x12, 0x34, 0x56));
    QVERIFY(popup->findChild<QWidget *>(QStringLiteral("bt_theme"))->isVisible());
    // The entry of the dynamic picker wins over the colour passed to the constructor.
    QCOMPARE(codeText(popup), QStringLiteral("#268ab1"));
    popup->closeColorFrame();
    QVERIFY(!popup->isVisible());
    // A second close does nothing.
    popup->closeColorFrame();
}

void TestColorCtrlFrame::hoverShowsCell()
{
    ColorCtrlFrame *popup = openPopup(QColor(0x12, 0x34, 0x56));
    // 165 / 10 = 16 and 45 / 10 = 4, so the cell index is 172.
    hover(popup, QPoint(165, 45)); // column 16, row 4: pure red
    QCOMPARE(codeText(popup), QStringLiteral("#ff0000"));
    QCOMPARE(previewColor(popup), QColor(Qt::red));
    QCOMPARE(popup->cursor().shape(), Qt::BitmapCursor);

    // The last grid line belongs to no cell, yet shows the pipette.
    hover(popup, QPoint(390, 45));
    // Away from any cell, code and preview fall back to the popup's own colour.
    QCOMPARE(codeText(popup), QStringLiteral("#123456"));
    QCOMPARE(popup->cursor().shape(), Qt::BitmapCursor);
    // The cursor follows the 91 rows of the image, not the cells: y = 90 still shows the pipette,
    // y = 91 does not.
    hover(popup, QPoint(45, 91));
    QCOMPARE(popup->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(codeText(popup), QStringLiteral("#123456"));
    hover(popup, QPoint(45, 90));
    QCOMPARE(popup->cursor().shape(), Qt::BitmapCursor);
    hover(popup, QPoint(300, 95));
    QCOMPARE(popup->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(codeText(popup), QStringLiteral("#123456"));
    popup->closeColorFrame();
}

void TestColorCtrlFrame::matrixChoice_data()
{
    QTest::addColumn<QColor>("current");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<int>("alphaPercent");
    // Choosing a different rgb sets the picker to 100 percent. Choosing the rgb it already has, as
    // in the next row, leaves the opacity alone. The emitted colour is opaque either way.
    QTest::newRow("other colour resets opacity") << QColor(0, 0, 255, 100) << QPoint(165, 45) << QColor(Qt::red) << 100;
    QTest::newRow("same rgb keeps opacity") << QColor(255, 0, 0, 100) << QPoint(165, 45) << QColor(Qt::red) << 30;
    QTest::newRow("right button too") << QColor(Qt::blue) << QPoint(5, 5) << QColor(Qt::white) << 100;
}

void TestColorCtrlFrame::matrixChoice()
{
    QFETCH(QColor, current);
    QFETCH(QPoint, at);
    QFETCH(QColor, chosen);
    QFETCH(int, alphaPercent);
    ColorCtrlFrame *popup = openPopup(current);
    // Set after opening, so that 30 is the value the release finds; it differs from the 100 of a
    // reset.
    picker->alphaPercent = 30;
    QSignalSpy spy(popup, &ColorCtrlFrame::colorChanged);
    // The position doubles as a marker: the row at (5, 5) is the one that tests the right button.
    const Qt::MouseButton button = at == QPoint(5, 5) ? Qt::RightButton : Qt::LeftButton;
    // The release alone makes the choice; no press has to come before it.
    QTest::mouseRelease(popup, button, {}, at);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), chosen);
    QCOMPARE(picker->alphaPercent, alphaPercent);
    QVERIFY(!popup->isVisible());
}

void TestColorCtrlFrame::releaseOutsideMatrixCloses()
{
    ColorCtrlFrame *popup = openPopup(QColor(Qt::blue));
    QPointer<ColorCtrlFrame> guard(popup);
    QSignalSpy spy(popup, &ColorCtrlFrame::colorChanged);
    // y = 95 lies below the matrix, so nothing is chosen, yet the popup closes.
    QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(300, 95));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!popup->isVisible());
    // A closed popup is disposed of.
    QTRY_VERIFY(guard.isNull());
}

void TestColorCtrlFrame::closeAndTransparentButtons()
{
    ColorCtrlFrame *popup = openPopup(QColor(Qt::blue));
    QSignalSpy spy(popup, &ColorCtrlFrame::colorChanged);
    auto *box = popup->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!popup->isVisible());

    picker->setColor(QColor(0, 255, 0, 200));
    QSignalSpy pickerSpy(picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
    popup = openPopup(picker->color);
    QSignalSpy transparentSpy(popup, &ColorCtrlFrame::colorChanged);
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("butTransparent")), Qt::LeftButton);
    QCOMPARE(transparentSpy.count(), 1);
    // The transparent button keeps the rgb and clears only the alpha; the picker's opacity follows
    // to 0.
    QCOMPARE(transparentSpy.at(0).at(0).value<QColor>(), QColor(0, 255, 0, 0));
    QCOMPARE(picker->alphaPercent, 0);
    QVERIFY(!popup->isVisible());
}

void TestColorCtrlFrame::opacitySlider()
{
    picker->setColor(QColor(0, 0, 255));
    picker->alphaPercent = 100;
    ColorCtrlFrame *popup = openPopup(picker->color);
    // openPopup() does not connect the popup to the picker, so this passes each colour on as it
    // changes.
    connect(popup, &ColorCtrlFrame::colorChanged, picker, [this](const QColor &c) { picker->setColor(c); });
    QSignalSpy spy(popup, &ColorCtrlFrame::colorChanged);
    auto *slider = popup->findChild<QSlider *>();
    slider->setValue(40);
    QCOMPARE(picker->alphaPercent, 40);
    // The number of signals per change is left open; only the last one has to carry the colour.
    // Unlike a choice in the matrix, the slider leaves the popup open.
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.last().at(0).value<QColor>().rgb(), QColor(0, 0, 255).rgb());
    QVERIFY(popup->isVisible());
    popup->closeColorFrame();

    // A dynamic picker keeps its entry and reports the new opacity with it.
    picker->enableDynamicColorManagement(true);
    picker->setDynamicColor(2, QPalette::Dark, 100);
    QSignalSpy dynamic(picker, qOverload<int, QPalette::ColorRole, int>(&ColorControlPicker::colorChanged));
    popup = openPopup(picker->color);
    QSignalSpy plain(popup, &ColorCtrlFrame::colorChanged);
    popup->findChild<QSlider *>()->setValue(70);
    QVERIFY(dynamic.count() >= 1);
    QCOMPARE(dynamic.last().at(0).toInt(), 2);
    QCOMPARE(dynamic.last().at(1).value<QPalette::ColorRole>(), QPalette::Dark);
    QCOMPARE(dynamic.last().at(2).toInt(), 70);
    // For a dynamic picker the change is reported by the picker's three-argument signal alone. A
    // plain colour from the popup would mean losing the theme entry.
    QCOMPARE(plain.count(), 0);
    QVERIFY(popup->isVisible());
}

// The alpha picked in the dialog goes to the picker as a percentage, and the emitted colour is
// opaque. 128 of 255 gives 50 percent, while alpha 1 is 0.39 percent and ends up as 0.
void TestColorCtrlFrame::customColor_data()
{
    QTest::addColumn<bool>("transparentChoice");
    QTest::addColumn<bool>("pickerTransparent");
    QTest::addColumn<QColor>("result");
    QTest::addColumn<QColor>("expectedStart");
    QTest::addColumn<int>("alphaPercent");
    QTest::addColumn<QColor>("emitted");
    QTest::newRow("alpha 128") << true << false << QColor(10, 20, 30, 128) << QColor(1, 2, 3, 200) << 50
                               << QColor(10, 20, 30);
    QTest::newRow("alpha 1") << true << false << QColor(10, 20, 30, 1) << QColor(1, 2, 3, 200) << 0
                             << QColor(10, 20, 30);
    // A transparent picker starts the dialog on white, although the popup itself was given another
    // colour.
    QTest::newRow("from white") << true << true << QColor(Qt::green) << QColor(Qt::white) << 100
                                << QColor(Qt::green);
    // Without its alpha channel the dialog starts from the opaque colour.
    QTest::newRow("no alpha") << false << false << QColor(10, 20, 30) << QColor(1, 2, 3) << 100
                              << QColor(10, 20, 30);
    // An invalid result makes the test reject the dialog: the opacity keeps its 77 and nothing is
    // emitted.
    QTest::newRow("cancelled") << true << false << QColor() << QColor(1, 2, 3, 200) << 77 << QColor();
}

void TestColorCtrlFrame::customColor()
{
    QFETCH(bool, transparentChoice);
    QFETCH(bool, pickerTransparent);
    QFETCH(QColor, result);
    QFETCH(QColor, expectedStart);
    QFETCH(int, alphaPercent);
    QFETCH(QColor, emitted);
    picker->setColor(pickerTransparent ? QColor() : QColor(1, 2, 3, 200));
    // No accepted row expects 77, so finding it afterwards means that the opacity was not touched.
    picker->alphaPercent = 77;
    ColorCtrlFrame *popup = openPopup(QColor(1, 2, 3, 200), transparentChoice, true);
    QPointer<ColorCtrlFrame> guard(popup);

    QColor start;
    bool withAlpha = false;
    bool closedFirst = false;
    QSignalSpy spy(popup, &ColorCtrlFrame::colorChanged);
    {
        // Called with the dialog while the click below is still being handled; the value returned
        // is the dialog result. The local variables record what it saw, for checks made
        // afterwards.
        ModalAnswers answers([&](QDialog *dialog) {
            auto *colors = qobject_cast<QColorDialog *>(dialog);
            if (!colors)
                return int(QDialog::Rejected);
            start = colors->currentColor();
            withAlpha = colors->testOption(QColorDialog::ShowAlphaChannel);
            // The popup must be hidden before the dialog appears but still alive, since it is the
            // dialog's parent and emits the result later.
            closedFirst = dialog->parentWidget() == popup && !popup->isVisible();
            if (!result.isValid())
                return int(QDialog::Rejected);
            colors->setCurrentColor(result);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(popup->findChild<QToolButton *>(QStringLiteral("butCustom")), Qt::LeftButton);
    }

    QVERIFY(closedFirst);
    QCOMPARE(start, expectedStart);
    QCOMPARE(withAlpha, transparentChoice);
    QCOMPARE(picker->alphaPercent, alphaPercent);
    if (emitted.isValid()) {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QColor>(), emitted);
    } else {
        QCOMPARE(spy.count(), 0);
    }
    // Deletion happens only after the dialog has finished, once the event loop runs.
    QTRY_VERIFY(guard.isNull());
}

void TestColorCtrlFrame::themeButton()
{
    picker->enableDynamicColorManagement(true);
    QWidget view;
    // Has to precede openPopup(), which copies the popup parent from the picker.
    picker->setPopupParent(&view);
    ColorCtrlFrame *popup = openPopup(picker->color);
    QCOMPARE(popup->popupParent(), &view);

    QWidget *dialogParent = nullptr;
    bool pickerKnown = false;
    {
        ModalAnswers answers([&](QDialog *dialog) {
            dialogParent = dialog->parentWidget();
            pickerKnown = qobject_cast<ThemeColorDialog *>(dialog) != nullptr;
            return 0;
        });
        QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("bt_theme")), Qt::LeftButton);
    }
    QVERIFY(pickerKnown);
    // The theme dialog belongs to the popup parent and not to the popup, and rejecting it leaves
    // the popup open. The custom colour dialog does the opposite on both counts.
    QCOMPARE(dialogParent, &view);
    QVERIFY(popup->isVisible());
    popup->closeColorFrame();
}

void TestColorCtrlFrame::pipette()
{
    ColorCtrlFrame *popup = openPopup(QColor(Qt::blue));
    QPointer<ColorCtrlFrame> guard(popup);
    picker->alphaPercent = 20;
    QSignalSpy spy(popup, &ColorCtrlFrame::colorChanged);
    // On its way to the pipette button the mouse leaves the matrix.
    hover(popup, QPoint(300, 95));
    QCursor::setPos(QPoint(300, 300));
    QTest::mouseClick(popup->findChild<QToolButton *>(QStringLiteral("butGrabColor")), Qt::LeftButton);
    // The grab sends mouse events outside the popup to it as well, which a choice anywhere on the
    // screen depends on.
    QCOMPARE(QWidget::mouseGrabber(), popup);
    QCOMPARE(popup->cursor().shape(), Qt::BitmapCursor);

    // The cursor has not moved: nothing is sampled.
    QTest::qWait(60);
    // Sampling depends on the cursor position changing, not on time passing.
    QCOMPARE(samplerCalls, 0);

    // A sample that cannot be read is skipped; the next one counts once the cursor moves again.
    QCursor::setPos(QPoint(310, 305));
    // The queue is empty here, so the call returns a null image, and the code keeps the popup's
    // own blue.
    QTRY_COMPARE(samplerCalls, 1);
    QCOMPARE(codeText(popup), QStringLiteral("#0000ff"));
    samples = {QColor(0x11, 0x22, 0x33)};
    QCursor::setPos(QPoint(320, 306));
    QTRY_COMPARE(codeText(popup), QStringLiteral("#112233"));
    // A successful sample already sets full opacity, before anything is chosen.
    QCOMPARE(picker->alphaPercent, 100);
    QVERIFY(QToolTip::isVisible());
    // The tooltip repeats the sampled colour and gives the cursor position in screen coordinates.
    QCOMPARE(QToolTip::text(),
             QStringLiteral("<span style=\"background-color:#112233;\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>"
                            "&nbsp;<span><b>Press&nbsp;a&nbsp;key&nbsp;to&nbsp;select&nbsp;a&nbsp;Color</b><br>"
                            "#112233 (x:320 y:306)</span>"));

    // A right press inside is ignored; moving no further samples nothing.
    QTest::mousePress(popup, Qt::RightButton, {}, QPoint(200, 120));
    QVERIFY(popup->isVisible());
    // Compared with the count before the wait, so the test does not depend on how many samples
    // came earlier.
    const int calls = samplerCalls;
    QTest::qWait(60);
    QCOMPARE(samplerCalls, calls);

    // A left press anywhere takes the colour last sampled.
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(-200, -50));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(0x11, 0x22, 0x33));
    QVERIFY(!popup->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QTRY_VERIFY(guard.isNull());

    // A key other than Escape chooses too, but only while grabbing.
    popup = openPopup(QColor(Qt::blue));
    QSignalSpy keySpy(popup, &ColorCtrlFrame::colorChanged);
    QTest::keyClick(popup, Qt::Key_A);
    QVERIFY(popup->isVisible());
    QCOMPARE(keySpy.count(), 0);
    popup->beginGrabbingColorWithMouse();
    QTest::keyClick(popup, Qt::Key_Space);
    QCOMPARE(keySpy.count(), 1);
    // No sample was queued for this popup, so the key chooses the colour it was opened with.
    QCOMPARE(keySpy.at(0).at(0).value<QColor>(), QColor(Qt::blue));
    QVERIFY(!popup->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void TestColorCtrlFrame::pipetteEndsWithoutChoice_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("right press outside") << false;
}

// Both ways of giving up must undo all that the grab set up: mouse grab, cursor, tooltip palette
// and sampling. Nothing may be emitted.
void TestColorCtrlFrame::pipetteEndsWithoutChoice()
{
    QFETCH(bool, escape);
    ColorCtrlFrame *popup = openPopup(QColor(Qt::blue));
    QPointer<ColorCtrlFrame> guard(popup);
    QSignalSpy spy(popup, &ColorCtrlFrame::colorChanged);
    // Saved before the grab starts, so that the later comparison shows the application-wide
    // tooltip palette as it was.
    const QPalette toolTips = QToolTip::palette();
    QCursor::setPos(QPoint(50, 50));
    popup->beginGrabbingColorWithMouse();
    QTimer *timer = popup->findChild<QTimer *>();
    // A popup without a QTimer child passes too; if there is one, it has to be running.
    QVERIFY(!timer || timer->isActive());
    QCOMPARE(QWidget::mouseGrabber(), popup);

    if (escape)
        QTest::keyClick(popup, Qt::Key_Escape);
    else
        QTest::mousePress(popup, Qt::RightButton, {}, QPoint(500, 300));
    QVERIFY(!popup->isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(popup->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(QToolTip::palette(), toolTips);
    // No timer keeps sampling.
    QCursor::setPos(QPoint(60, 70));
    // The cursor has moved, so sampling that was still active would raise the counter during this
    // wait.
    QTest::qWait(60);
    QCOMPARE(samplerCalls, 0);
    QTRY_VERIFY(guard.isNull());
}

void TestColorCtrlFrame::selectedCellOutline()
{
    ColorCtrlFrame *popup = openPopup(QColor(Qt::red)); // column 16, row 4
    QImage image(popup->size(), QImage::Format_ARGB32);
    popup->render(&image);
    const QColor red(255, 0, 0);
    // The cell lies between the grid lines x = 160 and 170, y = 40 and 50. One point in the middle
    // of each side shows that the outline replaces the black line there.
    QCOMPARE(image.pixelColor(165, 40), red);
    QCOMPARE(image.pixelColor(165, 50), red);
    QCOMPARE(image.pixelColor(160, 45), red);
    QCOMPARE(image.pixelColor(170, 45), red);
    QCOMPARE(image.pixelColor(165, 45), red); // the cell itself
    QCOMPARE(image.pixelColor(175, 40), QColor(Qt::black)); // a grid line elsewhere
    popup->closeColorFrame();

    popup = openPopup(QColor(0x12, 0x34, 0x56));
    // Clears the first popup's pixels, so that no red outline is left over from it. The colour
    // #123456 has no cell, and its grid lines must all stay black.
    image.fill(Qt::transparent);
    popup->render(&image);
    QCOMPARE(image.pixelColor(165, 40), QColor(Qt::black));
    QCOMPARE(image.pixelColor(0, 5), QColor(Qt::black));
    popup->closeColorFrame();
}

QV_TEST_MAIN(TestColorCtrlFrame)
#include "tst_ColorCtrlFrame.moc"
