/*
 * Turns mouse positions into whole degrees and draws a knob on a disc at that angle. Press and
 * move go through angleAt() to applyAngle(), which stores, emits and repaints; setValue() repaints
 * without a signal. Both hit testing and painting take their centre from discRect(). Since y grows
 * downwards, positive angles run clockwise in both directions of the conversion.
 */
#include "widgets/Wheel.h"

#include "util/ImagePainting.h"

#include <QImage>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Made once per image in the constructor, so painting only has to pick a pixmap.
QPixmap greyCopy(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage();
    convertToGrayscale(image);
    return QPixmap::fromImage(image);
}

// Rounds each edge value on its own, halves away from zero.
QRect roundedRect(const QRectF &rect)
{
    return QRect(int(std::round(rect.left())), int(std::round(rect.top())), int(std::round(rect.width())),
                 int(std::round(rect.height())));
}

// Angle between two lines in degrees, 0 to 180; 0 when either line is null.
double angleBetween(const QLineF &a, const QLineF &b)
{
    const double la = a.length();
    const double lb = b.length();
    if (la == 0 || lb == 0)
        return 0;
    double cosine = (a.dx() * b.dx() + a.dy() * b.dy()) / (la * lb);
    // Rounding can push the quotient just past 1 for parallel lines, and acos would then return
    // NaN.
    cosine = std::clamp(cosine, -1.0, 1.0);
    return std::acos(cosine) * 180.0 / M_PI;
}

} // namespace

Wheel::Wheel(QWidget *parent)
    : QWidget(parent)
    , disc(QStringLiteral(":/images/wheel_bg_blue.png"))
    , anchor(QStringLiteral(":/images/wheel_anchor_active.png"))
{
    greyDisc = greyCopy(disc);
    greyAnchor = greyCopy(anchor);
}

QSize Wheel::sizeHint() const
{
    return QSize(30, 30);
}

QSize Wheel::minimumSizeHint() const
{
    return sizeHint();
}

void Wheel::setValue(int angle)
{
    // Adding a full turn first keeps the remainder from being negative: -90 becomes 270, and 360
    // becomes 0.
    m_value = (angle + 360) % 360;
    QWidget::update();
}

QRectF Wheel::discRect() const
{
    const double side = std::min(width(), height()) - 2;
    // Integer division keeps the centre on a whole pixel: a 30 by 30 widget gives side 28 and
    // centre 15, so the disc spans 1 to 29.
    const QPointF centre((width() - 1) / 2 + 1, (height() - 1) / 2 + 1);
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

int Wheel::angleAt(const QPointF &point) const
{
    const QPointF c = discRect().center();
    // The reference line points to 3 o'clock; its length cancels out. A point exactly on the
    // centre yields 0.
    double a = angleBetween(QLineF(c, QPointF(c.x() + 10000, c.y())), QLineF(c, point));
    // angleBetween() can't tell the sides apart, so points above the centre are negated. Straight
    // up measures 90, becomes -90 and ends as 270.
    if ((point.y() - c.y()) * 10000 - 0 * (point.x() - c.x()) < 0)
        a = -a;
    return (int(a) + 360) % 360;
}

void Wheel::applyAngle(int angle)
{
    // Dragging within the same degree stays silent.
    if (angle == m_value)
        return;
    // Stored before the signal, so a receiver that reads value() or calls setValue() sees the new
    // angle.
    m_value = angle;
    emit valueChanged(angle);
    QWidget::update();
}

void Wheel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    applyAngle(angleAt(event->position()));
    active = true;
}

void Wheel::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    applyAngle(angleAt(event->position()));
}

void Wheel::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    active = false;
    QWidget::update();
}

void Wheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The coloured images show only while the mouse button is held.
    const QPixmap &discImage = active ? disc : greyDisc;
    const QPixmap &anchorImage = active ? anchor : greyAnchor;

    const QRectF rect = discRect();
    painter.drawPixmap(roundedRect(rect), discImage);

    // Keeps the knob's centre 10 pixels inside the rim; a disc 28 wide leaves a radius of 4.
    const double radius = rect.width() / 2 - 10;
    const QPointF c = rect.center();
    const double theta = m_value * 2 * M_PI / 360;
    const QPointF at(c.x() + radius * std::cos(theta), c.y() + radius * std::sin(theta));
    // Half of the knob's 8 pixels is subtracted to centre it on the point.
    painter.drawPixmap(roundedRect(QRectF(at.x() - 4, at.y() - 4, 8, 8)), anchorImage);
}
