#pragma once

#include "values/GradientValue.h"
#include "references/ImageReference.h"
#include "values/VrenkColor.h"
#include "records/XmlMapping.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>

class GenerationPass;
class QPainter;
class SiteVisitor;

// Draws a small cross of 10 pixels centred on the point, with the painter's pen.
void drawCross(QPainter *painter, const QPointF &centre);

// The background and frame of a component: picture, fill, opacity, corners,
// border, blurred edge and drop shadow.
class ComponentBackground : public XmlMapping
{
public:
    ComponentBackground();

    void map(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor);

    ImageReference &image() { return bg_image; }
    void setImage(const QString &resourcePath);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity) { m_opacity = opacity; }
    bool isVisible() const;
    void fixInvalidColors();
    void paintBorder(QPainter *painter, const QRect &rect) const;
    QString toCss(const GenerationPass &context) const;

    ImageReference bg_image;
    int m_opacity = 100;
    int corner_size = 0;
    int border_blur = 0;
    int border_size = 0;
    VrenkColor border_color;
    bool has_shadow = false;
    GradientValue gradient;
};
