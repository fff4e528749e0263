/*
 * Tests the geometry sheet against components on a canvas: what its fields show for one or two
 * selected, and what an edit writes to the data. Each row starts with a new canvas whose view
 * registers this one sheet, and selecting a component binds it. Edits go through the undo stack,
 * so the tests look at both the probe's geometry and the commands.
 */
#include "support/ProbeComponent.h"
#include "support/CanvasFixture.h"

#include "inspector/InspectorGeometry.h"
#include "util/Translations.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/WheelSpinBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class TestWysiwygInspectorGeometry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneAndTwoSelected();
    void keepProportion_data();
    void keepProportion();
    void rotationButtons_data();
    void rotationButtons();
    void frenchWidthLabel();

private:
    WysiwygComponent *addSelected(const QRect &rect, int rot = 0);
    // Needs at least one command on the stack. With none the index would be -1, for which
    // QUndoStack returns null, and the callers use the result unchecked.
    const QUndoCommand *lastCommand() const
    {
        return canvas.scene->undoStack.command(canvas.scene->undoStack.count() - 1);
    }

    CanvasFixture canvas;
    InspectorGeometry *sheet = nullptr;
};

void TestWysiwygInspectorGeometry::init()
{
    canvas.setUp(false);
    // The factory must be in place before initializeView(), which runs it and so sets the sheet
    // pointer.
    canvas.view->sheets = [this](WysiwygInspector *owner) {
        sheet = new InspectorGeometry(owner);
        owner->addSheet(sheet);
    };
    canvas.view->initializeView();
}

void TestWysiwygInspectorGeometry::cleanup()
{
    canvas.tearDown();
}

WysiwygComponent *TestWysiwygInspectorGeometry::addSelected(const QRect &rect, int rot)
{
    WysiwygComponent *item = canvas.add(rect, 0, rot);
    // Set before selecting, because the sheet decides on its rotation group while it is being
    // bound.
    probeModule(item)->rotatable = true;
    item->setSelected(true);
    return item;
}

void TestWysiwygInspectorGeometry::oneAndTwoSelected()
{
    // The qualified name bypasses the virtual call and asks the base class, which wants 300; the
    // derived sheet asks for 430.
    QCOMPARE(sheet->WysiwygInspectorGeometry::getPreferredHeight(), 300);
    QCOMPARE(sheet->getPreferredHeight(), 430);
    QVERIFY(sheet->bt_original_redim->isHidden());
    WysiwygComponent *a = canvas.add(QRect(10, 20, 30, 40));
    WysiwygComponent *b = canvas.add(QRect(100, 20, 50, 60));
    // Modules are expected to be bound in order of their addresses, which vary from run to run.
    // The test therefore finds out which of the two comes last and makes only that one rotatable.
    WysiwygComponent *last = std::max(a, b, [](WysiwygComponent *x, WysiwygComponent *y) {
        return x->getModule() < y->getModule();
    });
    probeModule(last)->rotatable = true;
    const int before = canvas.scene->undoStack.count();

    a->setSelected(true);
    const QList<QSpinBox *> boxes{sheet->geo_posx, sheet->geo_posy, sheet->geo_width, sheet->geo_height};
    QCOMPARE(sheet->geo_posx->value(), 10);
    QCOMPARE(sheet->geo_posy->value(), 20);
    QCOMPARE(sheet->geo_width->value(), 30);
    QCOMPARE(sheet->geo_height->value(), 40);
    for (QSpinBox *box : boxes)
        QVERIFY(box->isEnabled());
    QVERIFY(sheet->geo_cb_keep_size_ratio->isEnabled());
    QVERIFY(sheet->widget_bt_original_size->isEnabled());
    // With only the first component selected, the group appears just when that component happens
    // to be the rotatable one.
    QCOMPARE(sheet->groupbox_rotation->isHidden(), a != last);

    b->setSelected(true);
    for (QSpinBox *box : boxes) {
        QVERIFY(!box->isEnabled());
        // The boxes are blank even where the components agree: both have y 20, and the y box is
        // emptied and disabled like the rest.
        QCOMPARE(box->cleanText(), QString());
    }
    QVERIFY(!sheet->geo_cb_keep_size_ratio->isEnabled());
    QVERIFY(!sheet->widget_bt_original_size->isEnabled());
    QVERIFY(!sheet->groupbox_rotation->isHidden()); // the last module bound can rotate
    QCOMPARE(canvas.scene->undoStack.count(), before);

    b->setSelected(false);
    for (QSpinBox *box : boxes)
        QVERIFY(box->isEnabled());
    QCOMPARE(sheet->geo_width->value(), 30);
    QCOMPARE(canvas.scene->undoStack.count(), before);
}

void TestWysiwygInspectorGeometry::keepProportion_data()
{
    QTest::addColumn<QSize>("reference");
    QTest::addColumn<bool>("width");
    QTest::addColumn<int>("value");
    QTest::addColumn<QSize>("size");
    // The other side follows the reference: 50 * 100 / 200 gives 25, and in the next row 80 * 200
    // / 100 gives 160.
    QTest::newRow("width 50") << QSize(200, 100) << true << 50 << QSize(50, 25);
    QTest::newRow("height 80") << QSize(200, 100) << false << 80 << QSize(160, 80);
    QTest::newRow("very tall reference") << QSize(1, 20000) << true << 50 << QSize(50, 1000000);
    QTest::newRow("very wide reference") << QSize(30000, 2) << false << 7 << QSize(105000, 7);
    // A zero in the reference gives no ratio to work with, so the other side keeps its value from
    // the 200 by 100 component: height 100 here, width 200 in the next row.
    QTest::newRow("zero width reference") << QSize(0, 100) << true << 50 << QSize(50, 100);
    QTest::newRow("zero height reference") << QSize(100, 0) << false << 50 << QSize(200, 50);
}

void TestWysiwygInspectorGeometry::keepProportion()
{
    QFETCH(QSize, reference);
    QFETCH(bool, width);
    QFETCH(int, value);
    QFETCH(QSize, size);
    WysiwygComponent *item = canvas.add(QRect(0, 0, 200, 100));
    // Written straight into the data before the component is selected, so the sheet reads it when
    // it is bound and no command is pushed for it.
    probeModule(item)->probe()->geometry.kp_ratio = true;
    probeModule(item)->probe()->geometry.size_kp_ratio = reference;
    item->setSelected(true);
    const int before = canvas.scene->undoStack.count();
    (width ? sheet->geo_width : sheet->geo_height)->setValue(value);
    QCOMPARE(probeModule(item)->probe()->geometry.size, size);
    QCOMPARE(canvas.scene->undoStack.count(), before + 1);
    QVERIFY(lastCommand()->text().startsWith(QLatin1String("Resize")));
    QSpinBox *other = width ? sheet->geo_height : sheet->geo_width;
    // The box stops at 3000 while the data may hold more, as in the row with a height of 1000000.
    // The limited number must not be written back, which is why exactly one command is allowed.
    QCOMPARE(other->value(), std::min(width ? size.height() : size.width(), 3000));
}

void TestWysiwygInspectorGeometry::rotationButtons_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("rot");
    // The rows fit one rule: round to the nearest quarter turn, halves upwards, then turn by 90
    // and stay within a full circle. So 45 becomes 90 and then 180 or 0, 30 becomes 0 and then 90
    // or 270, and 315 becomes 360 and ends at 90.
    QTest::newRow("45 clockwise") << 45 << true << 180;
    QTest::newRow("45 anticlockwise") << 45 << false << 0;
    QTest::newRow("0 anticlockwise") << 0 << false << 270;
    QTest::newRow("30 clockwise") << 30 << true << 90;
    QTest::newRow("30 anticlockwise") << 30 << false << 270;
    QTest::newRow("315 clockwise") << 315 << true << 90;
}

void TestWysiwygInspectorGeometry::rotationButtons()
{
    QFETCH(int, start);
    QFETCH(bool, clockwise);
    QFETCH(int, rot);
    WysiwygComponent *item = addSelected(QRect(100, 100, 40, 20), start);
    QCOMPARE(sheet->geo_rotation->value(), start);
    const QList<StylizedButton *> buttons = sheet->gb_button_rotation->buttonList();
    QCOMPARE(buttons.size(), 2);
    // The group lists the anticlockwise button first and the clockwise one second.
    buttons.at(clockwise ? 1 : 0)->click();
    QCOMPARE(probeModule(item)->probe()->geometry.rot, rot);
    QCOMPARE(sheet->geo_rotation->value(), rot);
    QVERIFY(lastCommand()->text().startsWith(QLatin1String("rotation")));
}

void TestWysiwygInspectorGeometry::frenchWidthLabel()
{
    QCOMPARE(sheet->label_width->text(), QStringLiteral("W:"));
    const QString previous = Translations::currentLanguage();
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    WysiwygInspectorGeometry french;
    // Restored straight after the construction and before any check, since a failing check returns
    // at once and would leave the later tests in French. The sheet keeps the texts it was built
    // with.
    Translations::setCurrentLanguage(previous);
    QCOMPARE(french.label_width->text(), QStringLiteral("L:"));
    // Titles bold, fields not.
    QVERIFY(french.groupBox->font().bold());
    QVERIFY(!french.geo_posx->font().bold());
    QCOMPARE(french.geo_posx->font().pixelSize(), 11);
}

QV_TEST_MAIN(TestWysiwygInspectorGeometry)
#include "tst_WysiwygInspectorGeometry.moc"
#include "moc_ProbeComponent.cpp"
