/*
 * Checks the functions that push a rectangle back into its bounds and the one that cuts a line
 * with a box. Each _data slot fills a table, and QtTest runs the slot of the same name once per
 * row. In the rectangle tests a correction is added to the offset passed in, and a rectangle that
 * fits leaves the offset alone. They differ in what is judged: the last of them tests the
 * rectangle after moving it by its offset, the others where it lies.
 */
#include "util/Geometry.h"

#include <QtTest>

class tst_Geometry : public QObject
{
    Q_OBJECT

private slots:
    void keepInsideIntBounds_data();
    void keepInsideIntBounds();
    void keepInsideRealBounds_data();
    void keepInsideRealBounds();
    void keepRectInsideInt_data();
    void keepRectInsideInt();
    void keepRectInsideMovedByOffset_data();
    void keepRectInsideMovedByOffset();
    void lineBoxIntersections_data();
    void lineBoxIntersections();
};

// "expected" is the offset passed in plus the correction, and not the correction alone.
void tst_Geometry::keepInsideIntBounds_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QPoint>("expected");

    // Bounds (0, 0)–(99, 99); corners are inclusive.
    auto r = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    QTest::newRow("out left") << r(-10, 5, 9, 24) << QPoint() << false << QPoint(10, 0);
    // The right edge is 109 - 99 = 10 too far and the bottom edge 114 - 99 = 15.
    QTest::newRow("out right and bottom") << r(90, 95, 109, 114) << QPoint() << false << QPoint(-10, -15);
    QTest::newRow("inside") << r(10, 10, 50, 50) << QPoint() << true << QPoint();
    // The offset (3, 4) would push this rectangle out if it were applied first; it is not, so the
    // result stays true.
    QTest::newRow("touching every edge") << r(0, 0, 99, 99) << QPoint(3, 4) << true << QPoint(3, 4);
    QTest::newRow("one past the right") << r(80, 0, 100, 99) << QPoint() << false << QPoint(-1, 0);
    // Both sides stick out, but only the left edge is brought to 0. The right one is still outside
    // after the move, so a caller cannot take the corrected rectangle as fitting.
    QTest::newRow("wider than bounds") << r(-10, 0, 129, 9) << QPoint() << false << QPoint(10, 0);
    QTest::newRow("taller, out at the top") << r(0, -5, 9, 120) << QPoint() << false << QPoint(0, 5);
    // (1, 2) + (10, 20) = (11, 22).
    QTest::newRow("adds to the offset") << r(-10, -20, 9, 9) << QPoint(1, 2) << false << QPoint(11, 22);
}

void tst_Geometry::keepInsideIntBounds()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, offset);
    QFETCH(bool, inside);
    QFETCH(QPoint, expected);

    // Bounds are built from two corners: QRect(0, 0, 99, 99) would be a width and height, and end
    // at 98. offset is both input and output here.
    QCOMPARE(keepInsideBounds(QRect(QPoint(0, 0), QPoint(99, 99)), rect, offset), inside);
    QCOMPARE(offset, expected);
}

void tst_Geometry::keepInsideRealBounds_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QPointF>("expected");

    // Bounds (0, 0, 100, 100); right and bottom edges are x + w and y + h.
    QTest::newRow("out left") << QRectF(-10.5, 5, 20, 20) << QPointF() << false << QPointF(10.5, 0);
    // 90 + 20 = 110 is 10 too far, and 95 + 20 = 115 is 15 too far.
    QTest::newRow("out right and bottom") << QRectF(90, 95, 20, 20) << QPointF() << false << QPointF(-10, -15);
    QTest::newRow("inside") << QRectF(10, 10, 40, 40) << QPointF() << true << QPointF();
    // A width of 100 fits exactly, since the right edge of a QRectF is x + width; with QRect the
    // last column inside is 99.
    QTest::newRow("touching every edge") << QRectF(0, 0, 100, 100) << QPointF(0.5, 0) << true << QPointF(0.5, 0);
    QTest::newRow("wider than bounds") << QRectF(-10, 0, 140, 10) << QPointF() << false << QPointF(10, 0);
    // x: 95 + 10 = 105 asks for -5, and 1 - 5 = -4. y: -1 asks for +1, and 1 + 1 = 2.
    QTest::newRow("adds to the offset") << QRectF(95, -1, 10, 10) << QPointF(1, 1) << false << QPointF(-4, 2);
}

void tst_Geometry::keepInsideRealBounds()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, offset);
    QFETCH(bool, inside);
    QFETCH(QPointF, expected);

    // The QRectF arguments select the floating-point overload.
    QCOMPARE(keepInsideBounds(QRectF(0, 0, 100, 100), rect, offset), inside);
    QCOMPARE(offset, expected);
}

void tst_Geometry::keepRectInsideInt_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QPoint>("expected");

    // Bounds (0, 0)–(99, 99); the offset passed in is (5, 5), and the rectangle is tested where it lies.
    auto r = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    QTest::newRow("inside, edges touching") << r(0, 0, 99, 99) << true << QPoint(5, 5);
    QTest::newRow("out left") << r(-3, 10, 20, 20) << false << QPoint(8, 5);
    QTest::newRow("out top") << r(10, -7, 20, 20) << false << QPoint(5, 12);
    // 104 - 99 = 5 too far, and 5 - 5 = 0: a result of zero here is a real correction.
    QTest::newRow("out right") << r(90, 10, 104, 20) << false << QPoint(0, 5);
    QTest::newRow("out bottom") << r(10, 90, 20, 101) << false << QPoint(5, 3);
    // All four sides stick out. Only left and top are corrected, by 10 and 20, so the top left
    // corner stays visible and the rest hangs over.
    QTest::newRow("larger: left and top edges win") << r(-10, -20, 130, 140) << false << QPoint(15, 25);
}

void tst_Geometry::keepRectInsideInt()
{
    QFETCH(QRect, rect);
    QFETCH(bool, inside);
    QFETCH(QPoint, expected);

    const QRect bounds(QPoint(0, 0), QPoint(99, 99));
    // Starting away from zero tells a correction that is added from one that overwrites the
    // offset.
    QPoint offset(5, 5);
    QCOMPARE(keepRectInside(bounds, rect, &offset), inside);
    QCOMPARE(offset, expected);
    // Callers that only ask whether it fits pass no offset.
    QCOMPARE(keepRectInside(bounds, rect, nullptr), inside);
}

// The expected offset is the complete move from the rectangle's original place, so it can replace
// the old offset directly.
void tst_Geometry::keepRectInsideMovedByOffset_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QPointF>("expected");

    // Bounds (0, 0, 100, 100); the rectangle is judged after the offset it comes with.
    QTest::newRow("inside") << QRectF(10, 10, 20, 20) << QPointF() << true << QPointF();
    QTest::newRow("moved inside by its offset") << QRectF(-5, 0, 20, 20) << QPointF(5, 0) << true << QPointF(5, 0);
    // The move takes the right edge to 85 + 10 + 10 = 105, which is 5 too far, so the offset
    // shrinks from 10 to 5.
    QTest::newRow("moved out by its offset") << QRectF(85, 0, 10, 10) << QPointF(10, 0) << false << QPointF(5, 0);
    QTest::newRow("out left and bottom") << QRectF(-2.5, 95, 10, 10) << QPointF() << false << QPointF(2.5, -5);
    QTest::newRow("out top and right") << QRectF(95, -1, 10, 10) << QPointF() << false << QPointF(-5, 1);
    // Moved by (2, 3) the corner lies at (-8, -7). Adding (8, 7) gives (10, 10), which brings the
    // corner to (0, 0); right and bottom are left outside.
    QTest::newRow("larger than the bounds") << QRectF(-10, -10, 150, 150) << QPointF(2, 3) << false
                                            << QPointF(10, 10);
}

void tst_Geometry::keepRectInsideMovedByOffset()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, offset);
    QFETCH(bool, inside);
    QFETCH(QPointF, expected);

    QCOMPARE(keepRectInside(QRectF(0, 0, 100, 100), rect, offset), inside);
    QCOMPARE(offset, expected);
}

// The line is y = a * x + b, and the box reaches from (0, 0) to (width, height) with y = 0 as its
// top edge. In these rows a point on the left edge, or else on the top edge, comes first; the
// points are not sorted by x.
void tst_Geometry::lineBoxIntersections_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");

    QTest::newRow("diagonal") << 1.0 << 0.0 << 100.0 << 100.0 << QPointF(0, 0) << QPointF(100, 100);
    QTest::newRow("anti-diagonal") << -1.0 << 100.0 << 100.0 << 100.0 << QPointF(0, 100) << QPointF(100, 0);
    // y = 2x - 50 is 0 at x = 25 and 100 at x = 75; at x = 0 it is -50, outside the box.
    QTest::newRow("top to bottom") << 2.0 << -50.0 << 100.0 << 100.0 << QPointF(25, 0) << QPointF(75, 100);
    QTest::newRow("left to right") << 0.5 << 25.0 << 100.0 << 100.0 << QPointF(0, 25) << QPointF(100, 75);
    // The top point comes first although it lies further right than the bottom one.
    QTest::newRow("falling, top to bottom") << -2.0 << 150.0 << 100.0 << 100.0 << QPointF(75, 0) << QPointF(25, 100);
    // At x = 100 the line would be at y = 100, below the box of height 50, so it leaves through
    // the bottom at x = 50.
    QTest::newRow("left to bottom") << 1.0 << 0.0 << 100.0 << 50.0 << QPointF(0, 0) << QPointF(50, 50);
    QTest::newRow("top to right") << 1.0 << -50.0 << 100.0 << 100.0 << QPointF(50, 0) << QPointF(100, 50);
    // Touching the box at one corner only: the top edge is the fall-back.
    QTest::newRow("corner only") << -1.0 << 0.0 << 100.0 << 100.0 << QPointF(0, 0) << QPointF(0, 0);
}

// The slot hides the free function of the same name, so the call needs the leading "::" to reach
// it.
void tst_Geometry::lineBoxIntersections()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);

    // Both points start outside the box, so a point that was not set cannot pass for a result.
    QPointF p1(-1, -1);
    QPointF p2(-1, -1);
    ::lineBoxIntersections(a, b, width, height, p1, p2);
    QCOMPARE(p1, first);
    QCOMPARE(p2, second);
}

QV_TEST_GUILESS_MAIN(tst_Geometry)
#include "tst_Geometry.moc"
