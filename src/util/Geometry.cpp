/*
 * Computes the shift that brings a rectangle back inside its bounds, along with a few line and
 * rounding calculations. The integer and floating-point overloads both pass their edge coordinates
 * to one template, pushInside, and add the shift it finds to the caller's offset. Nothing is
 * stored between calls, so the order of calls does not matter.
 */
#include "util/Geometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Shared by the integer and floating-point forms, which differ in what right and bottom are.
template<typename T>
bool pushInside(T bLeft, T bTop, T bRight, T bBottom, T left, T top, T right, T bottom, T &dx, T &dy)
{
    if (bLeft <= left && bTop <= top && right <= bRight && bottom <= bBottom)
        return true;
    // The right and bottom edges are looked at only when the left or top edge needed no shift, so
    // an oversized rectangle ends up aligned left and top. With bounds 0 to 99, a rectangle from
    // 90 to 109 gets dx = -10.
    dx = bLeft - left > 0 ? bLeft - left : T(0);
    dy = bTop - top > 0 ? bTop - top : T(0);
    if (dx == 0)
        dx = right - bRight > 0 ? -(right - bRight) : T(0);
    if (dy == 0)
        dy = bottom - bBottom > 0 ? -(bottom - bBottom) : T(0);
    return false;
}

bool inRange(double value, double size)
{
    return value >= 0 && value <= size;
}

} // namespace

bool keepInsideBounds(const QRect &bounds, const QRect &rect, QPoint &offset)
{
    int dx = 0;
    int dy = 0;
    if (pushInside(bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), rect.left(), rect.top(), rect.right(),
                   rect.bottom(), dx, dy))
        return true;
    offset += QPoint(dx, dy);
    return false;
}

bool keepInsideBounds(const QRectF &bounds, const QRectF &rect, QPointF &offset)
{
    double dx = 0;
    double dy = 0;
    if (pushInside(bounds.x(), bounds.y(), bounds.x() + bounds.width(), bounds.y() + bounds.height(), rect.x(),
                   rect.y(), rect.x() + rect.width(), rect.y() + rect.height(), dx, dy))
        return true;
    offset += QPointF(dx, dy);
    return false;
}

bool keepRectInside(const QRect &bounds, const QRect &r, QPoint *offset)
{
    QPoint shift;
    if (keepInsideBounds(bounds, r, shift))
        return true;
    if (offset)
        *offset += shift;
    return false;
}

bool keepRectInside(const QRectF &bounds, const QRectF &r, QPointF &offset)
{
    // The moved rectangle is built before the call changes offset, so the test uses the old offset
    // and the new shift is added to it.
    return keepInsideBounds(bounds, r.translated(offset), offset);
}

void lineBoxIntersections(double a, double b, double width, double height, QPointF &first, QPointF &second)
{
    const QPointF left(0, b);
    const QPointF top(-b / a, 0);
    const QPointF right(width, a * width + b);
    const QPointF bottom((height - b) / a, height);

    if (inRange(left.y(), height))
        first = left;
    else if (inRange(top.x(), width))
        first = top;
    else if (inRange(right.y(), height))
        first = right;
    else
        first = bottom;

    // A corner belongs to two sides, so a point already taken as first is passed over. For a = -1,
    // b = 50 in a 100 by 50 box, first is the corner (0, 50); bottom and left are that same
    // corner, and second becomes top, (50, 0).
    if (inRange(right.y(), height) && right.y() != first.y())
        second = right;
    else if (inRange(bottom.x(), width) && bottom.x() != first.x())
        second = bottom;
    else if (inRange(left.y(), height) && left.y() != first.y())
        second = left;
    else
        second = top;
}

double angleBetweenLines(const QLineF &a, const QLineF &b)
{
    const double la = a.length();
    const double lb = b.length();
    if (la == 0 || lb == 0)
        return 0;
    const double dot = (a.dx() * b.dx() + a.dy() * b.dy()) / (la * lb);
    // Rounding can push the quotient of parallel lines just past 1, where acos would give NaN.
    return qRadiansToDegrees(std::acos(std::clamp(dot, -1.0, 1.0)));
}

int truncateNearlyExact(double value)
{
    const double nearest = std::round(value);
    if (std::abs(value - nearest) < 1e-9)
        return int(nearest);
    return int(std::trunc(value));
}
