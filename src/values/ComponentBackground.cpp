/*
 * Keeps the background settings of a page component, moves them to and from a file, and turns them
 * into painted borders and CSS. map passes the fields through the stream by name, and the painting
 * and CSS methods then read them without changing them. The first gradient colour doubles as the
 * plain background colour, so setBackgroundColor also changes the gradient.
 */
#include "values/ComponentBackground.h"

#include "util/ImagePainting.h"
#include "references/SiteVisitor.h"
#include "util/WebText.h"
#include "records/XmlMappingStream.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

void drawCross(QPainter *painter, const QPointF &centre)
{
    painter->drawLine(QLineF(centre.x() - 5, centre.y(), centre.x() + 5, centre.y()));
    painter->drawLine(QLineF(centre.x(), centre.y() - 5, centre.x(), centre.y() + 5));
}

ComponentBackground::ComponentBackground()
    : border_color(QColor(150, 150, 150))
{
}

void ComponentBackground::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("bg_image"), bg_image);
    mapInt(stream, QStringLiteral("opacity"), &m_opacity);
    mapInt(stream, QStringLiteral("corner_size"), &corner_size);
    mapInt(stream, QStringLiteral("border_size"), &border_size);
    mapObject(stream, QStringLiteral("border_color"), border_color);
    mapBool(stream, QStringLiteral("has_shadow"), &has_shadow);
    mapInt(stream, QStringLiteral("border_blur"), &border_blur);
    mapObject(stream, QStringLiteral("gradient"), gradient);
    // Like positions, the widths read from a file stay within what a page can hold, either way:
    // drawing and the older pages' conversion add, double and negate them.
    if (stream.isReading()) {
        // Negative widths within the limit survive, which is why the border code tests for values
        // of zero or less.
        for (int *width : {&corner_size, &border_size, &border_blur})
            *width = qBound(-largestPageCoordinate, *width, largestPageCoordinate);
    }
}

void ComponentBackground::acceptVisitor(SiteVisitor *visitor)
{
    // Without a visitor or a picture there is nothing to report.
    if (visitor && !bg_image.getRef().isEmpty())
        visitor->visitImageReference(bg_image, visitor->ownerName());
}

void ComponentBackground::setImage(const QString &resourcePath)
{
    bg_image = ImageReference(resourcePath);
    bg_image.setModified(true);
    bg_image.commitModification();
}

QColor ComponentBackground::backgroundColor() const
{
    return gradient.col1.color();
}

void ComponentBackground::setBackgroundColor(const QColor &color)
{
    gradient.col1.setColor(color);
}

bool ComponentBackground::isVisible() const
{
    // A shadow alone does not make the background visible, and neither does the opacity.
    return gradient.isVisible() || !bg_image.getRef().isEmpty() || border_size > 0;
}

void ComponentBackground::fixInvalidColors()
{
    // Valid but fully transparent black: it passes the isValid checks and still shows nothing.
    const QColor transparent(0, 0, 0, 0);
    if (!gradient.col1.isValid())
        gradient.col1.setColor(transparent);
    if (!gradient.col2.isValid())
        gradient.col2.setColor(transparent);
    if (!border_color.isValid())
        border_color.setColor(transparent);
}

void ComponentBackground::paintBorder(QPainter *painter, const QRect &rect) const
{
    const QColor color = border_color.color();
    if (border_size <= 0 || !color.isValid())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    QPainterPath path = roundedRectPath(QRectF(rect.x(), rect.y(), rect.width(), rect.height()), corner_size);
    const QRect inner = rect.adjusted(border_size, border_size, -border_size, -border_size);
    // A border of 3 in a 100x50 rectangle leaves 94x44 inside. When the border uses up the whole
    // width or height, no inner path is added and the entire shape is filled.
    if (inner.right() >= inner.left() && inner.bottom() >= inner.top())
        path.addPath(roundedRectPath(QRectF(inner.x(), inner.y(), inner.width(), inner.height()), corner_size));
    // With this rule the area inside both paths counts as outside, so only the ring between them
    // is painted.
    path.setFillRule(Qt::OddEvenFill);
    painter->fillPath(path, QBrush(color, Qt::SolidPattern));
    // Only the brush is reset: the painter keeps antialiasing on and no pen, so a caller drawing
    // lines afterwards must set its own.
    painter->setBrush(QBrush());
}

QString ComponentBackground::toCss(const GenerationPass &context) const
{
    if (!isVisible())
        return QString();
    QString css;
    if (!bg_image.getRef().isEmpty())
        css += QLatin1String("background-image:url(") + bg_image.getUrl(&context, true, false) + QLatin1String(");");
    // Only the first gradient colour is written; the second one and the border are not part of
    // this text.
    const QColor fill = gradient.col1.color();
    if (fill.isValid())
        css += QLatin1String("background-color:") + cssColor(fill) + QLatin1Char(';');
    // CSS opacity applies to the whole element, its content included, so it is left out at 100.
    if (m_opacity <= 99)
        css += getCssOpacityStyle(m_opacity);
    return css;
}
