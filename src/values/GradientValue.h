#pragma once

#include "values/VrenkColor.h"
#include "records/XmlMapping.h"

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;

// A plain colour, or a two-colour linear gradient whose axis runs between two
// points given in percent of the filled box.
class GradientValue : public XmlMapping
{
public:
    GradientValue();

    bool operator==(const GradientValue &other) const;
    bool operator!=(const GradientValue &other) const { return !(*this == other); }

    void map(XmlMappingStream &stream) override;

    // The gradient's axis in pixels for a box of that size, such that the lines of
    // equal colour keep their direction in a box that is not square.
    void gradientPoints(const QSizeF &box, QPointF &start, QPointF &end) const;
    // The drawing form used by the HTML version's drawing calls.
    QString toSpec(const QSize &box, double opacityFactor) const;
    QString toQuotedSpec(const QSize &box) const;
    QString toJsObject() const;
    bool toBrush(const QSizeF &box, int opacity, QBrush &brush) const;
    QColor middleColor() const;
    QString toCss() const;
    bool isVisible() const;
    bool paint(QPainter *painter, const QRect &box, int opacity, int cornerRadius) const;

    QPointF pt1{30, 50};
    QPointF pt2{70, 50};
    VrenkColor col1;
    VrenkColor col2;
    bool has_gradient = false;
};
