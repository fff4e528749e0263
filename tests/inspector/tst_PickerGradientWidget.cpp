/*
 * Tests a gradient picker made of a check box, two colour pickers and an editor scene with two
 * draggable points. Values enter as XML through setXmlValue() and are read back from value() or
 * from the XML that valueXmlChanged carries. gradientXml() and parsed() convert between that XML
 * and GradientValue. Points in a value are percentages of the editor's area, whereas scene and
 * mouse positions are pixels, and much of the checking concerns the conversion between the two.
 */
#include "inspector/PickerColorWidget.h"
#include "inspector/PickerGradientWidget.h"
#include "values/GradientValue.h"
#include "widgets/ColourPalette.h"

#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QString gradientXml(const QPointF &pt1, const QPointF &pt2, const QColor &col1, const QColor &col2, bool has)
{
    GradientValue value;
    value.pt1 = pt1;
    value.pt2 = pt2;
    value.col1 = VrenkColor(col1);
    value.col2 = VrenkColor(col2);
    value.has_gradient = has;
    // The tag name has to match the one parsed() and the picker's input use;
    // unparsableTextKeepsValue() shows that another root element is not taken over.
    return value.toString(QStringLiteral("dump"), true);
}

GradientValue parsed(const QString &xml)
{
    GradientValue value;
    value.fromString(xml, QStringLiteral("dump"));
    return value;
}

} // namespace

class TestPickerGradientWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorIsSquareAtPreparation();
    void placedPointsReadBackUnchanged_data();
    void placedPointsReadBackUnchanged();
    void draggedPointStopsAtEdges_data();
    void draggedPointStopsAtEdges();
    void uncheckingHidesAndReportsWholeValue();
    void colourPickRecoloursWithoutReadingPoints();
    void emptyTextChangesNothing();
    void unparsableTextKeepsValue();

private:
    // Rebuilt by init() for each test, so no value or connection carries over.
    std::unique_ptr<PickerGradientWidget> picker;
};

void TestPickerGradientWidget::init()
{
    // Installed before the picker is built, so each test starts from the same palette.
    setThemePalette(ColourPalette());
    picker = std::make_unique<PickerGradientWidget>();
    // Resized before setValuePtr(), so the picker already has its 300 by 200 size when it is
    // prepared; the expected editor size of 130 belongs to that order.
    picker->resize(300, 200);
    picker->setValuePtr(nullptr, nullptr, nullptr, nullptr);
}

void TestPickerGradientWidget::cleanup()
{
    picker.reset();
}

void TestPickerGradientWidget::editorIsSquareAtPreparation()
{
    QCOMPARE(picker->editor()->size(), QSize(130, 130));
    // The scene is 2 pixels smaller than the widget in each direction.
    QCOMPARE(picker->editor()->editorScene()->sceneRect(), QRectF(0, 0, 128, 128));
    QCOMPARE(picker->text(), QStringLiteral("Has gradient"));
    // Later resizes leave it as it is.
    picker->resize(600, 400);
    QCOMPARE(picker->editor()->size(), QSize(130, 130));
}

void TestPickerGradientWidget::placedPointsReadBackUnchanged_data()
{
    QTest::addColumn<QPointF>("pt1");
    QTest::addColumn<QPointF>("pt2");
    QTest::newRow("middle") << QPointF(30, 50) << QPointF(70, 50);
    QTest::newRow("corners") << QPointF(0, 0) << QPointF(99, 99);
    // Such percentages fall between pixels: 13 % of 126 is 16.38. Cut to 16, the point would read
    // 12.7 %, hence 12, and the comparison would fail.
    QTest::newRow("uneven") << QPointF(13, 87) << QPointF(51, 1);
}

void TestPickerGradientWidget::placedPointsReadBackUnchanged()
{
    QFETCH(QPointF, pt1);
    QFETCH(QPointF, pt2);
    QSignalSpy xml(picker.get(), &PickerGradientWidget::valueXmlChanged);
    picker->setXmlValue(gradientXml(pt1, pt2, Qt::red, Qt::blue, true));
    QCOMPARE(picker->value()->pt1, pt1);
    QCOMPARE(picker->value()->pt2, pt2);
    // Loading a value from XML also reports it, and the reported text must carry the same points.
    QVERIFY(!xml.isEmpty());
    QCOMPARE(parsed(xml.last().at(0).toString()).pt2, pt2);
    // Loading again reads the same: no creeping.
    picker->setXmlValue(xml.last().at(0).toString());
    QCOMPARE(picker->value()->pt1, pt1);
    QCOMPARE(picker->value()->pt2, pt2);
}

void TestPickerGradientWidget::draggedPointStopsAtEdges_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPointF>("expected");
    // The editor's area is 126 px: the last centre, 125.5 px, reads 99 %.
    QTest::newRow("left") << QPoint(-400, 0) << QPointF(0, 50);
    // 125.5 of 126 is 99.6 %, so the reading is cut down to 99 and not rounded up to 100.
    QTest::newRow("right") << QPoint(400, 0) << QPointF(99, 50);
    QTest::newRow("top") << QPoint(0, -400) << QPointF(30, 0);
    QTest::newRow("bottom") << QPoint(0, 400) << QPointF(30, 99);
}

void TestPickerGradientWidget::draggedPointStopsAtEdges()
{
    QFETCH(QPoint, move);
    QFETCH(QPointF, expected);
    picker->setXmlValue(gradientXml(QPointF(30, 50), QPointF(70, 50), Qt::red, Qt::blue, true));
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    GradiantEditorWidget *view = picker->editor();
    QWidget *viewport = view->viewport();
    // mapFromScene() answers in viewport coordinates, so the mouse events below are sent to the
    // viewport.
    const QPoint start = view->mapFromScene(view->editorScene()->firstPoint()->center());
    QSignalSpy xml(picker.get(), &PickerGradientWidget::valueXmlChanged);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step) {
        // For a move of -400 the steps lie 100, 200, 300 and 400 pixels left of the start. The
        // point starts about 38 pixels from the left edge (30 % of 126), so even the first step is
        // outside the area.
        const QPointF at = start + move * step / 4;
        // Built by hand so that the event states the left button as held; a move has no button of
        // its own, hence NoButton before it.
        QMouseEvent drag(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &drag);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + move);

    // One report for each of the four moves, even when the point already rests at the edge, and
    // none for the press or the release.
    QCOMPARE(xml.count(), 4);
    const GradientValue reported = parsed(xml.last().at(0).toString());
    QCOMPARE(reported.pt1, expected);
    QCOMPARE(picker->value()->pt1, expected);
    // Dragging the first point must leave the second one alone.
    QCOMPARE(reported.pt2, QPointF(70, 50));
}

void TestPickerGradientWidget::uncheckingHidesAndReportsWholeValue()
{
    picker->setXmlValue(gradientXml(QPointF(20, 40), QPointF(80, 60), Qt::red, Qt::blue, true));
    // isVisible() is true only when the parents are shown too, so the picker itself has to be on
    // screen.
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    QVERIFY(picker->editor()->isVisible());
    QVERIFY(picker->secondColorPicker()->isVisible());
    QSignalSpy changed(picker.get(), &PickerGradientWidget::changed);
    QSignalSpy xml(picker.get(), &PickerGradientWidget::valueXmlChanged);
    QSignalSpy clicked(picker.get(), qOverload<bool>(&PickerGradientWidget::clicked));

    // A check box reacts on its indicator and text, not across its full width, so the click aims
    // at the indicator near the left edge instead of the centre.
    QTest::mouseClick(picker->checkBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, picker->checkBox()->height() / 2));

    QCOMPARE(clicked.count(), 1);
    QVERIFY(!picker->isChecked());
    QVERIFY(!picker->editor()->isVisible());
    QVERIFY(!picker->secondColorPicker()->isVisible());
    // The first colour stays available, since it is still needed without a gradient.
    QVERIFY(picker->firstColorPicker()->isVisible());
    QVERIFY(!picker->value()->has_gradient);
    QVERIFY(changed.count() >= 1);
    // The points and the second colour must survive in the report although their controls are now
    // hidden.
    const GradientValue reported = parsed(xml.last().at(0).toString());
    QCOMPARE(reported.pt1, QPointF(20, 40));
    QCOMPARE(reported.pt2, QPointF(80, 60));
    QCOMPARE(reported.col1.color(), QColor(Qt::red));
    QCOMPARE(reported.col2.color(), QColor(Qt::blue));
    QVERIFY(!reported.has_gradient);
}

void TestPickerGradientWidget::colourPickRecoloursWithoutReadingPoints()
{
    picker->setXmlValue(gradientXml(QPointF(30, 50), QPointF(70, 50), Qt::blue, Qt::green, true));
    GradientEditorScene *scene = picker->editor()->editorScene();
    // Moved without a drag: only a read-back would notice.
    scene->firstPoint()->setPos(60, 60);
    QSignalSpy xml(picker.get(), &PickerGradientWidget::valueXmlChanged);

    // As the popup does with its opacity field before it reports the colour.
    picker->firstColorPicker()->alphaPercent = 100;
    // The slot is called by name, so this string must follow any rename. Both objects live in the
    // same thread, so the call finishes before the checks run.
    QMetaObject::invokeMethod(picker->firstColorPicker(), "onColorChanged", Q_ARG(QColor, QColor(Qt::red)));

    QCOMPARE(xml.count(), 1);
    const GradientValue reported = parsed(xml.last().at(0).toString());
    QCOMPARE(reported.col1.color(), QColor(Qt::red));
    // Still the loaded position, not the one the point was moved to, so a colour change must take
    // the points from the stored value.
    QCOMPARE(reported.pt1, QPointF(30, 50));
    QCOMPARE(scene->firstPoint()->color(), QColor(Qt::red));
    QCOMPARE(scene->secondPoint()->color(), QColor(Qt::green));

    // The brush: before the first point the gradient pads with its first colour.
    QImage probe(128, 128, QImage::Format_ARGB32);
    probe.fill(Qt::white);
    QPainter painter(&probe);
    // Hidden so that the points themselves are not painted over the gradient that is probed.
    scene->firstPoint()->hide();
    scene->secondPoint()->hide();
    scene->render(&painter, QRectF(0, 0, 128, 128), QRectF(0, 0, 128, 128));
    painter.end();
    // The points stand at 30 % and 70 %, roughly x 38 and x 88. Pixel 2 lies before the first and
    // pixel 125 after the second, so each shows a plain end colour without blending.
    QCOMPARE(QColor(probe.pixel(2, 64)), QColor(Qt::red));
    QCOMPARE(QColor(probe.pixel(125, 64)), QColor(Qt::green));
}

void TestPickerGradientWidget::emptyTextChangesNothing()
{
    picker->setXmlValue(gradientXml(QPointF(20, 40), QPointF(80, 60), Qt::red, Qt::blue, true));
    // A copy, because value() points at the picker's own object, which would change along with a
    // wrong result.
    const GradientValue before = *picker->value();
    // The spies start after the first load, so they count only what the empty text causes.
    QSignalSpy changed(picker.get(), &PickerGradientWidget::changed);
    QSignalSpy xml(picker.get(), &PickerGradientWidget::valueXmlChanged);
    picker->setXmlValue(QString());
    QCOMPARE(*picker->value(), before);
    QVERIFY(picker->isChecked());
    QCOMPARE(picker->firstColorPicker()->effectiveColor(), QColor(Qt::red));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(xml.count(), 0);
}

void TestPickerGradientWidget::unparsableTextKeepsValue()
{
    picker->setXmlValue(gradientXml(QPointF(20, 40), QPointF(80, 60), Qt::red, Qt::blue, true));
    const GradientValue before = *picker->value();
    // Text that is not well-formed XML comes first; the next one is well-formed but has the wrong
    // root element. Both must leave the value as it was.
    picker->setXmlValue(QStringLiteral("<dump><broken"));
    QCOMPARE(*picker->value(), before);
    picker->setXmlValue(QStringLiteral("<?xml version=\"1.0\"?><other/>"));
    QCOMPARE(*picker->value(), before);
}

QV_TEST_MAIN(TestPickerGradientWidget)
#include "tst_PickerGradientWidget.moc"
