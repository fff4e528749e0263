#pragma once

#include "swf/codec/SwfItem.h"
#include "swf/codec/SwfKinds.h"

#include <cstdint>

namespace swf {

// Draws outlines given in floating-point coordinates into the edge list of a
// shape or glyph: scaled, rounded with the error carried along, cubic curves
// approximated by quadratic ones, the bounds of the emitted points kept.
class ShapeBuilder
{
public:
    ShapeBuilder(List<SwfShapeItem> &edges, double factorX, double factorY, double offsetX, double offsetY);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double ax, double ay);
    void cubicTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void moveBy(double dx, double dy);
    void lineBy(double dx, double dy);
    // Control point relative to the pen, anchor relative to the control point.
    void curveBy(double cdx, double cdy, double adx, double ady);
    // Closes the outline when the pen is not back at its start.
    void finish();
    void endShape();

    List<SwfShapeItem> &edges;
    double factorX;
    double factorY;
    double offsetX;
    double offsetY;
    double lastX = 0;
    double lastY = 0;
    double sumX = 0;
    double sumY = 0;
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool haveBounds = false;
    int32_t fillStyle0 = -1;
    int32_t fillStyle1 = -1;
    int32_t lineStyle = -1;
    double errorX = 0;
    double errorY = 0;

private:
    struct Point
    {
        double x;
        double y;
    };
    static int32_t carry(double v, double &error);
    void include(double x, double y);
    void approximate(Point p0, Point p1, Point p2, Point p3, double tolerance, int depth);
    static Point tangentsMeet(Point p0, Point p1, Point p2, Point p3);
};

}
