/*
 * Turns a plain colour or a two-colour gradient into Qt brushes, painted boxes and text for CSS,
 * scripts and drawing calls. The axis is stored in percent, and gradientPoints converts it to
 * pixels for a given box; toSpec, toQuotedSpec and toBrush go through it and so agree on the
 * geometry. paint and middleColor build on toBrush in turn. While has_gradient is off, the brush,
 * the specs and the CSS use col1 alone.
 */
#include "values/GradientValue.h"

#include "util/Geometry.h"
#include "util/ImagePainting.h"
#include "util/Utils.h"
#include "util/WebText.h"
#include "records/XmlMappingStream.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

// Equal up to a relative 1e-12; a zero coordinate equals only an exact zero.
bool fuzzyEqual(const QPointF &a, const QPointF &b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

QPointF scaled(const QPointF &percent, double width, double height)
{
    return QPointF(percent.x() * width / 100, percent.y() * height / 100);
}

QColor withAlphaFactor(QColor color, double factor)
{
    // The bound keeps a factor above 1 from pushing the alpha past opaque.
    color.setAlphaF(float(qBound(0.0, color.alphaF() * factor, 1.0)));
    return color;
}

QColor transparentVariant(QColor color)
{
    color.setAlpha(0);
    return color;
}

// The opacity is a percentage applied in whole numbers: 50 on an opaque colour gives 50 * 255 /
// 100 = 127. An invalid colour gives a fully transparent one.
QColor brushColor(const VrenkColor &value, int opacity)
{
    QColor color = value.color();
    if (!color.isValid())
        return QColor(0, 0, 0, 0);
    color.setAlpha(qBound(0, opacity * color.alpha() / 100, 255));
    return color;
}

// Halves go upwards, so -2.5 gives -2 (Qt 6's qRound would give -3).
QString rounded(double value)
{
    return QString::number(roundHalfUp(value));
}

QString coordinates(const QPointF &start, const QPointF &end)
{
    return rounded(start.x()) + QLatin1Char(';') + rounded(start.y()) + QLatin1Char(';') + rounded(end.x())
           + QLatin1Char(';') + rounded(end.y());
}

} // namespace

GradientValue::GradientValue()
    : col1(QColor(0, 0, 0, 0))
    , col2(QColor(0, 0, 0, 0))
{
}

// The second colour and the points count even when has_gradient is off.
bool GradientValue::operator==(const GradientValue &other) const
{
    return has_gradient == other.has_gradient && col1 == other.col1 && col2 == other.col2
           && fuzzyEqual(pt1, other.pt1) && fuzzyEqual(pt2, other.pt2);
}

void GradientValue::map(XmlMappingStream &stream)
{
    mapPointF(stream, QStringLiteral("pt1"), &pt1);
    mapPointF(stream, QStringLiteral("pt2"), &pt2);
    mapObject(stream, QStringLiteral("col1"), col1);
    mapObject(stream, QStringLiteral("col2"), col2);
    mapBool(stream, QStringLiteral("has_gradient"), &has_gradient);
}

void GradientValue::gradientPoints(const QSizeF &box, QPointF &start, QPointF &end) const
{
    const double w = box.width();
    const double h = box.height();
    start = scaled(pt1, w, h);
    end = scaled(pt2, w, h);
    // A vertical or horizontal axis keeps its direction when the box is stretched.
    if (pt1.x() == pt2.x() || pt1.y() == pt2.y())
        return;

    // The line of equal colour through the middle of the axis, in percent space.
    const double axisSlope = (pt2.y() - pt1.y()) / (pt2.x() - pt1.x());
    // Perpendicular slopes multiply to -1. The early return above has ruled out an axis slope of
    // zero and a division by zero.
    const double a = -1 / axisSlope;
    const QPointF middle = (pt1 + pt2) / 2;
    const double b = middle.y() - a * middle.x();
    QPointF first;
    QPointF second;
    lineBoxIntersections(a, b, 100, 100, first, second);
    // Scaling both ends shows how the line lies in pixels. With points (0,0) and (100,100) in a
    // box of 200 x 100, the line from (0,100) to (100,0) becomes (0,100) to (200,0).
    const QPointF p1 = scaled(first, w, h);
    const QPointF p2 = scaled(second, w, h);
    if (fuzzyEqual(p1, p2))
        return;
    // A box without width or height flattens that line: there is no direction to keep.
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    if (dx == 0 || dy == 0)
        return;

    // M is the slope of the equal-colour line in pixels; O belongs to the axis at right angles to
    // it, y = O * x + k through mid. In the example M = -0.5, O = 2 and k = 50 - 2 * 100 = -150.
    const double M = dy / dx;
    const double O = -1 / M;
    const QPointF mid = (start + end) / 2;
    const double k = mid.y() - O * mid.x();
    // Slides a point along its own equal-colour line, y = M * x + g, until it meets the axis. In
    // the example (0,0) moves to (60,-30) and (200,100) to (140,130); the ends may lie outside the
    // box.
    const auto project = [&](const QPointF &p) {
        const double g = p.y() - M * p.x();
        const double y = (O * g - M * k) / (O - M);
        return QPointF((y - g) / M, y);
    };
    start = project(start);
    end = project(end);
}

QString GradientValue::toSpec(const QSize &box, double opacityFactor) const
{
    QColor first = withAlphaFactor(col1.color(), opacityFactor);
    QColor second = withAlphaFactor(col2.color(), opacityFactor);
    if (!has_gradient)
        return cssColor(first);
    QPointF start;
    QPointF end;
    gradientPoints(QSizeF(box), start, end);
    // A fade to transparent keeps the hue of its visible end.
    if (first.alpha() == 0)
        first = transparentVariant(second);
    // When both ends are transparent, first already has the hue of second here, so the two come
    // out equal.
    if (second.alpha() == 0)
        second = transparentVariant(first);
    return QLatin1Char('(') + coordinates(start, end) + QLatin1Char(';') + cssColor(first) + QLatin1Char(';')
           + cssColor(second) + QLatin1Char(')');
}

// Unlike toSpec, this takes no opacity and leaves transparent ends with their stored hue.
QString GradientValue::toQuotedSpec(const QSize &box) const
{
    if (!has_gradient)
        return QLatin1Char('\'') + cssColor(col1.color()) + QLatin1Char('\'');
    QPointF start;
    QPointF end;
    gradientPoints(QSizeF(box), start, end);
    return QLatin1String("'(") + coordinates(start, end) + QLatin1Char(';') + cssColor(col1.color())
           + QLatin1Char(';') + cssColor(col2.color()) + QLatin1String(")'");
}

// The points stay in percent, so the object does not depend on a box size.
QString GradientValue::toJsObject() const
{
    return QLatin1String("{pt1:{x:") + QString::number(pt1.x(), 'g', 6) + QLatin1String(",y:")
           + QString::number(pt1.y(), 'g', 6) + QLatin1String("},pt2:{x:") + QString::number(pt2.x(), 'g', 6)
           + QLatin1String(",y:") + QString::number(pt2.y(), 'g', 6) + QLatin1String("},col1:'")
           + cssColor(col1.color()) + QLatin1String("',col2:'") + cssColor(col2.color())
           + QLatin1String("',has_gradient:") + (has_gradient ? QLatin1String("true") : QLatin1String("false"))
           + QLatin1Char('}');
}

bool GradientValue::toBrush(const QSizeF &box, int opacity, QBrush &brush) const
{
    const QColor first = brushColor(col1, opacity);
    if (!has_gradient) {
        brush = QBrush(first, Qt::SolidPattern);
        return true;
    }
    QPointF start;
    QPointF end;
    gradientPoints(box, start, end);
    // The points count from the box's own corner, so whoever fills with this brush elsewhere must
    // move the brush origin, as paint does.
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, first);
    gradient.setColorAt(1, brushColor(col2, opacity));
    brush = QBrush(gradient);
    return true;
}

QColor GradientValue::middleColor() const
{
    if (!has_gradient)
        return col1.color();
    QImage image(10, 10, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the brush may be translucent, so the image is cleared
    // first.
    image.fill(0);
    QBrush brush;
    toBrush(QSizeF(10, 10), 100, brush);
    {
        // The block ends the painter before the pixel is read.
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, 10, 10), brush);
    }
    return QColor::fromRgba(image.pixel(5, 5));
}

QString GradientValue::toCss() const
{
    return QLatin1String("background-color:") + cssColor(has_gradient ? middleColor() : col1.color())
           + QLatin1Char(';');
}

bool GradientValue::isVisible() const
{
    return col1.isValid() || col2.isValid();
}

bool GradientValue::paint(QPainter *painter, const QRect &box, int opacity, int cornerRadius) const
{
    QBrush brush;
    const bool result = toBrush(QSizeF(box.size()), opacity, brush);
    // The gradient's points are relative to the box.
    painter->setBrushOrigin(box.topLeft());
    painter->setBrush(brush);
    drawRoundedRect(painter, box, cornerRadius);
    // The painter is left without a brush and with its origin at (0,0), whatever the caller had
    // set before.
    painter->setBrush(QBrush());
    painter->setBrushOrigin(0, 0);
    return result;
}
