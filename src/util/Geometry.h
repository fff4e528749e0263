#pragma once

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

// Geometry helpers on rectangles and lines.

// When rect sticks out of bounds, adds to offset the shift that brings it back and returns false;
// true, offset unchanged, when bounds contain rect. Left and top win over right and bottom.
bool keepInsideBounds(const QRect &bounds, const QRect &rect, QPoint &offset);
bool keepInsideBounds(const QRectF &bounds, const QRectF &rect, QPointF &offset);

// The same rule for callers that keep a running offset: the integer form tests r where it lies
// and may be given no offset; the floating form first moves r by the offset it is given.
bool keepRectInside(const QRect &bounds, const QRect &r, QPoint *offset);
bool keepRectInside(const QRectF &bounds, const QRectF &r, QPointF &offset);

// The two points where the line y = a·x + b crosses the border of the box (0, 0)–(width, height).
// The slope must be finite and not 0.
void lineBoxIntersections(double a, double b, double width, double height, QPointF &first, QPointF &second);

// The unsigned angle in degrees (0 to 180) between the directions of two lines; 0 when either is null.
double angleBetweenLines(const QLineF &a, const QLineF &b);

// Truncates toward zero, forgiving the last bits of rounding noise so that 119.99999999999999 gives 120.
int truncateNearlyExact(double value);
