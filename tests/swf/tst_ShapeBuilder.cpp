/*
 * Draws outlines in floating-point coordinates through ShapeBuilder and checks the integer records
 * it appends to a shape's edge list. A test calls moveTo() first, then adds lines and curves;
 * finish() ends an outline and endShape() appends the end record. The records are picked out of
 * the list by class and compared, along with the builder's pen position and bounds and the
 * messages captured meanwhile. The last test also writes a glyph to bytes and reads it back.
 */
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/ShapeBuilder.h"
#include "swf/codec/BitReader.h"
#include "swf/records/LineTo.h"
#include "swf/records/ShapeRecords.h"

#include <QtTest>

#include <memory>

using swf::ShapeBuilder;
using swf::SwfContext;

namespace {

// Keeps the list's order and leaves out records of other classes. The pointers still belong to the
// list, so they are valid only as long as the shape is.
template<class T>
QList<T *> itemsOf(swf::List<swf::SwfShapeItem> &edges)
{
    QList<T *> found;
    for (swf::SwfItem *item : edges.items)
        if (auto *t = dynamic_cast<T *>(item))
            found << t;
    return found;
}

QList<int> xsOfLines(swf::List<swf::SwfShapeItem> &edges)
{
    QList<int> xs;
    for (swf::LineTo *line : itemsOf<swf::LineTo>(edges))
        xs << line->x();
    return xs;
}

}

class tst_ShapeBuilder : public QObject
{
    Q_OBJECT

private slots:
    void roundingCarriesTheError_data();
    void roundingCarriesTheError();
    void moveSetsStylesAndResetsTheCarry();
    void openOutlineIsClosed();
    void closedFractionalOutlineNeedsNoEdge();
    void cubicsBecomeQuadratics_data();
    void cubicsBecomeQuadratics();
    void negativeFactorMirrors();
    void boundsLeaveControlPointsOut();
    void glyphDrawnReadsBack();
};

void tst_ShapeBuilder::roundingCarriesTheError_data()
{
    QTest::addColumn<QList<double>>("deltas");
    QTest::addColumn<QList<int>>("emitted");
    // The rest of each rounding is added to the next delta: 0.4 gives 0 and leaves 0.4; 0.8 gives
    // 1 and leaves -0.2; 0.2 gives 0.
    QTest::newRow("0.4 thrice") << QList<double>{0.4, 0.4, 0.4} << QList<int>{0, 1, 0};
    QTest::newRow("half goes down") << QList<double>{2.5} << QList<int>{2};
    // Halves go toward minus infinity, not toward zero, so -2.5 becomes -3 just as 2.5 becomes 2.
    QTest::newRow("negative half goes down") << QList<double>{-2.5} << QList<int>{-3};
    // 0.5 gives 0 and leaves 0.5; the next sum is exactly 1.0, gives 1 and leaves nothing, and the
    // pattern repeats.
    QTest::newRow("halves alternate") << QList<double>{0.5, 0.5, 0.5, 0.5} << QList<int>{0, 1, 0, 1};
}

void tst_ShapeBuilder::roundingCarriesTheError()
{
    QFETCH(QList<double>, deltas);
    QFETCH(QList<int>, emitted);
    MessageCapture capture;
    swf::Shape shape;
    // With both factors at 1, the emitted integers are the rounded deltas themselves.
    ShapeBuilder builder(shape.edges(), 1, 1, 0, 0);
    builder.moveTo(0, 0);
    for (double d : deltas)
        builder.lineBy(d, 0);
    QCOMPARE(xsOfLines(shape.edges()), emitted);
}

void tst_ShapeBuilder::moveSetsStylesAndResetsTheCarry()
{
    MessageCapture capture;
    swf::Shape shape;
    ShapeBuilder builder(shape.edges(), 1, 1, 0, 0);
    builder.fillStyle1 = 1;
    builder.moveTo(0, 0);
    builder.lineTo(0.4, 0);
    // The pen is 0.4 away from the start here, yet this adds neither an edge nor a warning, as the
    // counts and the empty error text below require.
    builder.finish();
    // Has to drop the rest of 0.4 from the first outline; otherwise the next delta would round 0.8
    // to 1.
    builder.moveTo(100, -3);
    builder.lineTo(100.4, -3);
    builder.lineTo(100, -3);
    builder.finish();
    builder.endShape();
    // The same delta gives the same integer at the start of each outline.
    QCOMPARE(xsOfLines(shape.edges()), (QList<int>{0, 0, 0}));
    const QList<swf::ShapeSetup *> setups = itemsOf<swf::ShapeSetup>(shape.edges());
    // One setup record for each moveTo() and one for the end record, which is a ShapeSetup as
    // well.
    QCOMPARE(setups.size(), 3);
    swf::ShapeSetup *second = setups.at(1);
    // The fill style was set only once, before the first outline, but is given again in the second
    // setup. Styles never set on the builder leave their flags off.
    QVERIFY(second->hasMoveTo() && second->hasFillStyle1() && !second->hasFillStyle0() && !second->hasLineStyle());
    QCOMPARE(second->fillStyle1(), 1);
    QCOMPARE(second->x(), 100);
    QCOMPARE(second->y(), -3);
    // 100 needs 7 bits and a sign bit; -3 would fit in fewer, and both coordinates share the
    // larger width.
    QCOMPARE(second->xybits(), 8);
    QVERIFY(swf::SwfShapeItem::isEnd(setups.at(2)));
    QCOMPARE(capture.errText(), QByteArray());
}

void tst_ShapeBuilder::openOutlineIsClosed()
{
    MessageCapture capture;
    swf::Shape shape;
    ShapeBuilder builder(shape.edges(), 1, 1, 0, 0);
    builder.moveTo(0, 0);
    builder.lineTo(100, 0);
    builder.finish();
    const QList<swf::LineTo *> lines = itemsOf<swf::LineTo>(shape.edges());
    // The second line is the closing edge that finish() added, from (100, 0) back to the start.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1)->x(), -100);
    QCOMPARE(lines.at(1)->y(), 0);
    QCOMPARE(capture.errText(), QByteArray("WARNING: shape not closed; closing (100.000000/0.000000).\n"
                                           "DEBUG: accumulated rounding error (0.000000/0.000000).\n"));
    // The closing edge changes neither the bounds nor the pen's origin.
    QCOMPARE(builder.maxX, 100.0);
    QCOMPARE(builder.lastX, 0.0);
}

void tst_ShapeBuilder::closedFractionalOutlineNeedsNoEdge()
{
    MessageCapture capture;
    swf::Shape shape;
    // At factor 20 the deltas are not whole numbers, such as 0.03 * 20 = 0.6 for the first line's
    // y, so this outline closes only if the rounding errors cancel out.
    ShapeBuilder builder(shape.edges(), 20, 20, 0.31, 0);
    builder.moveTo(0.3, 0.3);
    builder.lineTo(10.77, 0.33);
    builder.curveTo(12.1, 5.55, 5.21, 7.93);
    builder.lineTo(0.3, 0.3);
    builder.finish();
    // Only the two lines drawn above; a third would be a closing edge.
    QCOMPARE(itemsOf<swf::LineTo>(shape.edges()).size(), 2);
    QCOMPARE(capture.errText(), QByteArray());
    int sumX = 0;
    int sumY = 0;
    for (swf::LineTo *line : itemsOf<swf::LineTo>(shape.edges())) {
        sumX += line->x();
        sumY += line->y();
    }
    for (swf::CurveTo *curve : itemsOf<swf::CurveTo>(shape.edges())) {
        // A curve stores two steps, from the pen to the control point and from there to the end
        // point, so both count toward the sum.
        sumX += curve->x1() + curve->x2();
        sumY += curve->y1() + curve->y2();
    }
    // The emitted integers must lead back exactly to the start, or the outline would have a gap in
    // the file.
    QCOMPARE(sumX, 0);
    QCOMPARE(sumY, 0);
}

void tst_ShapeBuilder::cubicsBecomeQuadratics_data()
{
    QTest::addColumn<QList<double>>("cubic"); // p0, p1, p2, p3
    QTest::addColumn<int>("quadratics");
    // The expected counts are powers of two, as repeated halving gives: 8 is three rounds and 1024
    // is ten.
    QTest::newRow("straight") << QList<double>{0, 0, 1, 0, 2, 0, 3, 0} << 8;
    // The degree elevation of the quadratic (0,0), (30,60), (60,0).
    QTest::newRow("raised quadratic") << QList<double>{0, 0, 20, 40, 40, 40, 60, 0} << 1;
    // A cusp at t = 1/2, large enough that no piece gets within the tolerance.
    QTest::newRow("cusp") << QList<double>{0, 0, 1e8, 1e8, 0, 1e8, 1e8, 0} << 1024;
}

void tst_ShapeBuilder::cubicsBecomeQuadratics()
{
    QFETCH(QList<double>, cubic);
    QFETCH(int, quadratics);
    MessageCapture capture;
    swf::Shape shape;
    ShapeBuilder builder(shape.edges(), 1, 1, 0, 0);
    builder.moveTo(cubic[0], cubic[1]);
    builder.cubicTo(cubic[2], cubic[3], cubic[4], cubic[5], cubic[6], cubic[7]);
    const QList<swf::CurveTo *> curves = itemsOf<swf::CurveTo>(shape.edges());
    QCOMPARE(curves.size(), quadratics);
    // The pen must be on the cubic's own end point, however many rounded pieces were emitted on
    // the way.
    QCOMPARE(builder.lastX, cubic[6]);
    QCOMPARE(builder.lastY, cubic[7]);
    for (swf::CurveTo *curve : curves)
        QCOMPARE(int(curve->type), 2);
    if (quadratics == 1) {
        QCOMPARE(curves.at(0)->x1(), 30);
        QCOMPARE(curves.at(0)->y1(), 60);
        QCOMPARE(curves.at(0)->x2(), 30);
        QCOMPARE(curves.at(0)->y2(), -60);
        QCOMPARE(curves.at(0)->bits(), 5); // 60 needs 7 signed bits, stored minus 2
    }
}

void tst_ShapeBuilder::negativeFactorMirrors()
{
    swf::Shape shape;
    ShapeBuilder builder(shape.edges(), 0.5, -1, 0, 0);
    builder.moveTo(0, -20);
    builder.lineTo(8, -30);
    const QList<swf::ShapeSetup *> setups = itemsOf<swf::ShapeSetup>(shape.edges());
    // -20 * -1 = 20. The line then goes by (8, -10), which the factors 0.5 and -1 turn into (4,
    // 10).
    QCOMPARE(setups.at(0)->y(), 20);
    const QList<swf::LineTo *> lines = itemsOf<swf::LineTo>(shape.edges());
    QCOMPARE(lines.at(0)->x(), 4);
    QCOMPARE(lines.at(0)->y(), 10);
}

void tst_ShapeBuilder::boundsLeaveControlPointsOut()
{
    swf::Shape shape;
    ShapeBuilder builder(shape.edges(), 1, 1, 0, 0);
    QVERIFY(!builder.haveBounds);
    builder.moveTo(0, 0);
    // Only the end points count. The control point at y = 100 and the curve's own top, y = 50 at t
    // = 1/2, both leave maxY at 0.
    builder.curveTo(5, 100, 10, 0);
    builder.lineTo(10, -7);
    QVERIFY(builder.haveBounds);
    QCOMPARE(builder.minX, 0.0);
    QCOMPARE(builder.maxX, 10.0);
    QCOMPARE(builder.minY, -7.0);
    QCOMPARE(builder.maxY, 0.0);
}

void tst_ShapeBuilder::glyphDrawnReadsBack()
{
    // An outline drawn into a glyph is written without a warning and reads back
    // to the same bytes.
    MessageCapture capture;
    swf::GlyphShape glyph;
    // The factors are 16 and -16, so x = 1.5 becomes 24 and y = -40 becomes 640.
    ShapeBuilder builder(glyph.edges(), 1024.0 / 64, -1024.0 / 64, 0, 0);
    builder.fillStyle0 = 1;
    builder.moveTo(1.5, 0);
    builder.lineTo(30.25, 0);
    builder.cubicTo(40, -10, 40, -30, 30.25, -40);
    builder.lineTo(1.5, -40);
    // Returns to the start point, so finish() has nothing to close and the captured text stays
    // empty.
    builder.lineTo(1.5, 0);
    builder.finish();
    builder.endShape();
    SwfContext ctx;
    int bits = 0;
    const QByteArray bytes = writtenBytes(glyph, ctx, &bits);
    QCOMPARE(capture.outText(), QByteArray());
    QCOMPARE(capture.errText(), QByteArray());
    swf::BitReader reader(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
    // A fresh context keeps what writing may have left in ctx from helping the reader; the bytes
    // alone have to be enough.
    SwfContext readCtx;
    std::unique_ptr<swf::GlyphShape> back(swf::GlyphShape::get(reader, int(bytes.size()), &readCtx));
    QCOMPARE(back->edges().count(), glyph.edges().count());
    // Hex text makes a mismatch readable in the test output.
    QCOMPARE(writtenBytes(*back, readCtx).toHex(), bytes.toHex());
}

QV_TEST_GUILESS_MAIN(tst_ShapeBuilder)
#include "tst_ShapeBuilder.moc"
