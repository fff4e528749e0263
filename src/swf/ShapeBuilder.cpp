#include "swf/ShapeBuilder.h"

#include "swf/codec/BitsNeeded.h"
#include "swf/codec/SwfMessages.h"
#include "swf/records/LineTo.h"
#include "swf/records/ShapeRecords.h"

#include <algorithm>
#include <cmath>

namespace swf {

ShapeBuilder::ShapeBuilder(List<SwfShapeItem> &edges, double factorX, double factorY, double offsetX, double offsetY)
    : edges(edges), factorX(factorX), factorY(factorY), offsetX(offsetX), offsetY(offsetY)
{
}

// Truncates and carries the error, so that the integers of an outline never
// stray a whole unit from the exact sum; exact halves go downward.
int32_t ShapeBuilder::carry(double v, double &error)
{
    double x = std::trunc(v);
    error += v - x;
    while (error >= 0.5) {
        error -= 1;
        x += 1;
    }
    while (error <= -0.5) {
        error += 1;
        x -= 1;
    }
    return int32_t(std::clamp(x, double(INT32_MIN), double(INT32_MAX)));
}

void ShapeBuilder::include(double x, double y)
{
    if (!haveBounds) {
        minX = maxX = x;
        minY = maxY = y;
        haveBounds = true;
        return;
    }
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void ShapeBuilder::moveBy(double dx, double dy)
{
    errorX = 0;
    errorY = 0;
    const int32_t x = carry(factorX * dx, errorX);
    const int32_t y = carry(factorY * dy, errorY);
    sumX = 0;
    sumY = 0;
    auto *setup = new ShapeSetup;
    setup->setHasMoveTo(true);
    setup->setX(x);
    setup->setY(y);
    setup->setXybits(maxBitsNeeded(true, {x, y}));
    if (fillStyle0 != -1) {
        setup->setFillStyle0(fillStyle0);
        setup->setHasFillStyle0(true);
    }
    if (fillStyle1 != -1) {
        setup->setFillStyle1(fillStyle1);
        setup->setHasFillStyle1(true);
    }
    if (lineStyle != -1) {
        setup->setLineStyle(lineStyle);
        setup->setHasLineStyle(true);
    }
    edges.append(setup);
    include(factorX * lastX + x, factorY * lastY + y);
}

void ShapeBuilder::lineBy(double dx, double dy)
{
    const int32_t x = carry(factorX * dx, errorX);
    const int32_t y = carry(factorY * dy, errorY);
    sumX += x;
    sumY += y;
    auto *line = new LineTo;
    line->setX(x);
    line->setY(y);
    edges.append(line);
    include(factorX * lastX + x, factorY * lastY + y);
}

void ShapeBuilder::curveBy(double cdx, double cdy, double adx, double ady)
{
    const int32_t x1 = carry(factorX * cdx, errorX);
    const int32_t y1 = carry(factorY * cdy, errorY);
    const int32_t x2 = carry(factorX * adx, errorX);
    const int32_t y2 = carry(factorY * ady, errorY);
    sumX += double(x1) + x2;
    sumY += double(y1) + y2;
    auto *curve = new CurveTo;
    curve->type = 2;
    curve->setX1(x1);
    curve->setY1(y1);
    curve->setX2(x2);
    curve->setY2(y2);
    // Each value takes bits + 2 bits.
    curve->setBits(std::max(0, maxBitsNeeded(true, {x1, y1, x2, y2}) - 2));
    edges.append(curve);
    // The control point is off the outline and stays out of the bounds.
    include(factorX * lastX + x1 + x2, factorY * lastY + y1 + y2);
}

void ShapeBuilder::moveTo(double x, double y)
{
    const double nx = offsetX + x;
    const double ny = offsetY + y;
    moveBy(nx - lastX, ny - lastY);
    lastX = nx;
    lastY = ny;
}

void ShapeBuilder::lineTo(double x, double y)
{
    const double nx = offsetX + x;
    const double ny = offsetY + y;
    lineBy(nx - lastX, ny - lastY);
    lastX = nx;
    lastY = ny;
}

void ShapeBuilder::curveTo(double cx, double cy, double ax, double ay)
{
    cx += offsetX;
    cy += offsetY;
    ax += offsetX;
    ay += offsetY;
    curveBy(cx - lastX, cy - lastY, ax - cx, ay - cy);
    lastX = ax;
    lastY = ay;
}

void ShapeBuilder::cubicTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    approximate({lastX, lastY}, {offsetX + x1, offsetY + y1}, {offsetX + x2, offsetY + y2},
                {offsetX + x3, offsetY + y3}, 0.01, 0);
}

ShapeBuilder::Point ShapeBuilder::tangentsMeet(Point p0, Point p1, Point p2, Point p3)
{
    const double dx1 = p1.x - p0.x;
    const double dx2 = p2.x - p3.x;
    if (dx1 == 0 && dx2 == 0)
        return {(p0.x + p3.x) / 2, (p0.y + p3.y) / 2};
    const double m1 = dx1 != 0 ? (p1.y - p0.y) / dx1 : 0;
    const double m2 = dx2 != 0 ? (p2.y - p3.y) / dx2 : 0;
    if (dx1 != 0 && (dx2 == 0 || std::fabs(m1 - m2) < 0.001))
        return {p3.x, p0.y + m1 * (p3.x - p0.x)};
    if (dx1 != 0) {
        const double x = (p3.y - m2 * p3.x + m1 * p0.x - p0.y) / (m1 - m2);
        return {x, p0.y + m1 * (x - p0.x)};
    }
    return {p0.x, p3.y + m2 * (p0.x - p3.x)};
}

void ShapeBuilder::approximate(Point p0, Point p1, Point p2, Point p3, double tolerance, int depth)
{
    const Point c = tangentsMeet(p0, p1, p2, p3);
    // Distance between the midpoints of the cubic and of the quadratic through c.
    const double dx = (p0.x + p3.x + 4 * c.x - 3 * (p1.x + p2.x)) / 8;
    const double dy = (p0.y + p3.y + 4 * c.y - 3 * (p1.y + p2.y)) / 8;
    if (depth <= 9 && dx * dx + dy * dy > tolerance) {
        const Point m01{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
        const Point m12{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
        const Point m23{(p2.x + p3.x) / 2, (p2.y + p3.y) / 2};
        const Point m012{(m01.x + m12.x) / 2, (m01.y + m12.y) / 2};
        const Point m123{(m12.x + m23.x) / 2, (m12.y + m23.y) / 2};
        const Point m{(m012.x + m123.x) / 2, (m012.y + m123.y) / 2};
        approximate(p0, m01, m012, m, tolerance, depth + 1);
        approximate(m, m123, m23, p3, tolerance, depth + 1);
        return;
    }
    curveBy(c.x - lastX, c.y - lastY, p3.x - c.x, p3.y - c.y);
    lastX = p3.x;
    lastY = p3.y;
}

void ShapeBuilder::finish()
{
    if (sumX != 0 || sumY != 0) {
        printErr("WARNING: shape not closed; closing (%f/%f).\n", sumX, sumY);
        printErr("DEBUG: accumulated rounding error (%f/%f).\n", errorX, errorY);
        auto *line = new LineTo;
        line->setX(int32_t(-sumX));
        line->setY(int32_t(-sumY));
        edges.append(line);
    }
    lastX = 0;
    lastY = 0;
}

void ShapeBuilder::endShape()
{
    edges.append(new ShapeSetup);
}

}
