/*
 * Maps between angles on a colour wheel and HSV hues, derives harmony palettes from a base colour,
 * and shows the wheel as a widget. The two hue tables are inverses of each other and serve
 * drawing, picking, markers and palettes alike, so that a colour is marked where it was picked.
 * The wheel is rendered once in the constructor and scaled when painted, with a dark overlay and
 * the markers on top. Picking with the mouse stores the colour and emits colorChanged().
 * setColor() and setHarmonyColors() only store their values; the change shows at the next repaint.
 */
#include "widgets/HarmonyCircleWidget.h"

#include "util/ImagePainting.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

HueTable wheelToHueTable;
HueTable hueToWheelTable;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWheelSize = 400;

} // namespace

// Fills both tables on first use; later calls return at once, otherwise the points would be
// appended twice.
void initHueTables()
{
    if (!wheelToHueTable.isEmpty())
        return;
    hueToWheelTable.clear();
    // Rows are wheel degrees and hue degrees. Both columns rise strictly, so swapping them gives a
    // valid inverse and no segment has zero width to divide by.
    static const int points[9][2] = {{0, 0},     {45, 21},   {90, 47},   {135, 70}, {180, 137},
                                      {225, 184}, {270, 235}, {315, 277}, {360, 360}};
    for (const auto &p : points) {
        wheelToHueTable.append(QPointF(p[0], p[1]));
        hueToWheelTable.append(QPointF(p[1], p[0]));
    }
}

// Piecewise linear lookup. From wheel to hue, 0.25 is 90 degrees, a table point, and gives 47 /
// 360; 0.1 is 36 degrees and gives 36 * 21 / 45 = 16.8 degrees. A negative input, such as the hue
// of -1 that Qt reports for greys, matches no segment and gives 0.
double mapWheelHue(double fraction, bool towardsWheel)
{
    initHueTables();
    const double x = fraction > 1 ? 1.0 : fraction;
    const HueTable &table = towardsWheel ? hueToWheelTable : wheelToHueTable;
    const double c = x * 360.0;
    const double e = std::floor(c + 0.5);
    double f = 0;
    for (int i = 0; i + 1 < table.size(); ++i) {
        const QPointF &a = table.at(i);
        const QPointF &b = table.at(i + 1);
        // An angle that rounds to a table point takes that point's value exactly: 44.96 becomes 45
        // and gives 21.
        if (e == a.x()) {
            f = a.y();
            break;
        }
        if (a.x() < e && e < b.x()) {
            // The segment is chosen by the rounded angle, the value interpolated from the exact one.
            f = a.y() + (c - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
            break;
        }
        if (e == b.x()) {
            f = b.y();
            break;
        }
    }
    // A full turn is the same hue as none, so 360 is folded to 0.
    return f == 360.0 ? 0.0 : f / 360.0;
}

QColor wheelColor(double position, double saturation)
{
    return QColor::fromHsvF(float(mapWheelHue(position, false)), float(saturation), 1.0f);
}

void wheelPosition(const QColor &color, double &turn, double &saturation)
{
    // The table counts counter-clockwise, but angles grow clockwise on screen because y points
    // down, hence the subtraction. Hue 0 gives a turn of 1, the same direction as 0.
    turn = 1.0 - mapWheelHue(color.hueF(), true);
    saturation = color.saturationF();
}

namespace {

QColor hsv(double h, double s, double v)
{
    return QColor::fromHsvF(float(h), float(s), float(v));
}

// Whole degrees: truncated first, then reduced.
int degreesMod360(double angle)
{
    return int(angle) % 360;
}

} // namespace

ColourPalette harmonyPalette(int rule, const QColor &base, double coefficient)
{
    const double H = base.hsvHueF();
    const double S = base.hsvSaturationF();
    const double V = base.valueF();
    const double K = base.blackF();
    // The base colour's angle on the wheel. The rules that rotate do so here, in wheel degrees,
    // and not in HSV hue.
    const double A = 360.0 * mapWheelHue(H, true);
    const auto wc = [S](double angle) { return wheelColor(angle / 360.0, S); };
    const auto hue = [](const QColor &c) { return double(c.hsvHueF()); };

    QList<QColor> colors;
    switch (rule) {
    case 0:
        colors = {base};
        break;
    case 1: {
        // The step is 72 degrees times the coefficient. With 0.5 and A = 30, the step is 36 and
        // the angles are 318, 354, 66 and 102 around the base.
        const double t = coefficient * 0.2 * 360.0;
        // Adds or removes a single turn, which is enough for coefficients from 0 to 2.5.
        const auto wrap = [](double angle) {
            if (angle < 0)
                angle += 360;
            if (angle >= 360)
                angle -= 360;
            return angle;
        };
        colors = {wc(wrap(A - 2 * t)), wc(wrap(A - t)), base, wc(wrap(A + t)), wc(wrap(A + 2 * t))};
        break;
    }
    case 2:
        colors = {hsv(H, 0.7 * S, 1), hsv(H, S, 0.5), base, hsv(H, 0.7 * S, 0.5), hsv(H, S, 0.8)};
        break;
    case 3: {
        // Adding 720 keeps the angle positive, since % keeps the sign of its left operand. With A
        // = 30 this is 630 % 360 = 270. Only the hue of c1 and c2 is used below.
        const QColor c1 = wc(degreesMod360(A - 120 + 720));
        const QColor c2 = wc(degreesMod360(A + 120 + 720));
        colors = {hsv(hue(c1), 0.95 * S, 0.7 * V), hsv(hue(c1), 0.9 * S, 0.8 * V), base, hsv(H, 0.9 * S, 0.7 * V),
                  hsv(hue(c2), 0.9 * S, V)};
        break;
    }
    case 5: {
        const QColor c1 = wc(degreesMod360(A + 180));
        colors = {hsv(H, 0.9 * S, V), hsv(H, S, 0.7 * V), base, hsv(hue(c1), S, 0.7 * V), c1};
        break;
    }
    case 6: {
        const QColor c1 = wc(degreesMod360(A + 170 + 720));
        const QColor c2 = wc(degreesMod360(A + 150 + 720));
        const QColor c3 = wc(degreesMod360(A + 30 + 720));
        // The shifts on s1 to s4 move the saturation away from the base's but keep it within 0 to
        // 1, as fromHsvF requires. With S = 0.3, s1 goes from 0.05 to 0.55 and s4 from -0.1 to
        // 0.7.
        double s1 = S - 0.25;
        if (s1 < 0.1)
            s1 += 0.5;
        const double s2 = (S >= 0.9 && S <= 1) ? S - 0.1 : S + 0.1;
        double s3 = S - 0.1;
        if (s3 < 0.8)
            s3 += 0.2;
        double s4 = S - 0.4;
        if (s4 < 0.1)
            s4 += 0.8;
        colors = {hsv(hue(c1), s1, 0.8 * V), hsv(hue(c2), s2, V), base, hsv(hue(c3), s3, 0.8 * V),
                  hsv(hue(c3), s4, 0.6 * V)};
        break;
    }
    case 7:
        colors = {hsv(H, S, 0.5), hsv(H, S, 0.75), base, hsv(H, S, 0.25), hsv(H, S, 0.9)};
        break;
    // A rule without a case, such as 4, leaves the list empty.
    default:
        break;
    }

    // Darkened by the base colour's own black; the base colour keeps its values.
    for (int j = 0; j < colors.size(); ++j) {
        if (j == 2 && K != 0)
            continue;
        QColor &c = colors[j];
        float cc = 0, m = 0, y = 0, k = 0, a = 0;
        c.getCmykF(&cc, &m, &y, &k, &a);
        // A colour of value 0.5 has a black of 0.5; with a base of value 0.8, K is 0.2 and the sum
        // 0.7.
        const double black = double(k) + K;
        // Qt refuses a black above 1: such a colour stays as it was.
        if (black > 1.0)
            continue;
        c.setCmykF(cc, m, y, float(black), 1.0f);
    }

    ColourPalette palette;
    palette.setColors(colors);
    return palette;
}

HarmonyCircleWidget::HarmonyCircleWidget(QWidget *parent)
    : QWidget(parent)
    , mainColor(Qt::red)
{
    wheelImage = buildWheel();
    // QImage shares its data until it is written to, so turning the copy grey leaves the coloured
    // wheel intact.
    disabledWheelImage = wheelImage;
    convertToGrayscale(disabledWheelImage);
}

HarmonyCircleWidget::~HarmonyCircleWidget() = default;

QImage HarmonyCircleWidget::buildWheel()
{
    QImage image(kWheelSize, kWheelSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    applyImageOpacity(image, 0);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double half = kWheelSize / 2.0;
    // On the 400 pixel image a ring is 4 pixels wide and a sector spans 2.4 degrees.
    const int rings = 50;
    const int sectors = 150;
    for (int r = 1; r <= rings; ++r) {
        const double outer = half * r / rings;
        const double inner = half * (r - 1) / rings;
        for (int s = 0; s < sectors; ++s) {
            const double a0 = 2 * kPi * s / sectors;
            const double a1 = 2 * kPi * (s + 1) / sectors;
            // Coloured for the middle of the cell. The angle is mirrored because a0 runs clockwise
            // on screen while wheelColor() counts counter-clockwise. The innermost ring gets
            // saturation 2 / 200 = 0.01, the outermost 0.99.
            const QColor color = wheelColor((2 * kPi - (a0 + a1) / 2) / (2 * kPi), ((inner + outer) / 2) / half);
            const QPolygonF quad({QPointF(std::cos(a0) * outer + half, std::sin(a0) * outer + half),
                                  QPointF(std::cos(a1) * outer + half, std::sin(a1) * outer + half),
                                  QPointF(std::cos(a1) * inner + half, std::sin(a1) * inner + half),
                                  QPointF(std::cos(a0) * inner + half, std::sin(a0) * inner + half)});
            // Outlined in its own colour so that no seam shows between sectors.
            painter.setPen(color);
            painter.setBrush(color);
            painter.drawPolygon(quad, Qt::OddEvenFill);
        }
    }
    painter.end();
    return image;
}

void HarmonyCircleWidget::setColor(const QColor &color)
{
    mainColor = color;
}

void HarmonyCircleWidget::setHarmonyColors(const QList<QColor> &colors)
{
    harmonyColors = colors;
}

// Expected between 0 and 1, as it becomes the alpha of the overlay: 0.5 gives 127.
void HarmonyCircleWidget::setDarkness(double value)
{
    darkness = value;
    update();
}

void HarmonyCircleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect contents = contentsRect();
    // The wheel takes 90 percent of the shorter side, leaving room for markers on the rim: 300 by
    // 200 gives a radius of 90.
    radius = std::floor(std::min(contents.width(), contents.height()) * 0.9 * 0.5 + 0.5);
    centerX = (contents.left() + contents.right()) / 2;
    centerY = (contents.top() + contents.bottom()) / 2;
}

void HarmonyCircleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
    // A disabled widget shows the grey wheel alone, without overlay or markers.
    if (!isEnabled()) {
        painter.drawImage(target, disabledWheelImage);
        return;
    }
    painter.drawImage(target, wheelImage);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, int(255 * darkness)));
    painter.drawEllipse(target);
    painter.setPen(Qt::black);
    drawMarker(painter, mainColor, 4);
    for (const QColor &color : std::as_const(harmonyColors))
        drawMarker(painter, color, 3);
}

// The angle shows the hue and the distance from the centre the saturation. Brightness has no place
// on the wheel, so colours that differ only in it share one spot.
void HarmonyCircleWidget::drawMarker(QPainter &painter, const QColor &color, double markerRadius) const
{
    double turn = 0;
    double saturation = 0;
    wheelPosition(color, turn, saturation);
    const double t = 2 * kPi * turn;
    const QPointF center(centerX, centerY);
    const QPointF point = center + QPointF(std::cos(t), std::sin(t)) * saturation * radius;
    painter.drawEllipse(point, markerRadius, markerRadius);
    painter.drawLine(center, point);
}

void HarmonyCircleWidget::pickAt(const QPointF &position)
{
    // QLineF measures its angle counter-clockwise from 3 o'clock, just as wheelColor() expects.
    // With a radius of 90, a click 45 pixels right of the centre gives angle 0 and saturation 0.5,
    // a pale red. Points outside the wheel are held to the rim, so a drag may leave it.
    const QLineF line(QPointF(0, 0), position - QPointF(centerX, centerY));
    const double distance = std::min(line.length(), radius);
    // Before the first resize there is no wheel to pick from: its centre stands in.
    const double saturation = radius > 0 ? distance / radius : 0.0;
    mainColor = wheelColor(line.angle() / 360.0, saturation);
    // The repaint is only scheduled afterwards, so harmony colours set by a directly connected
    // slot appear together with the new main colour.
    emit colorChanged(mainColor);
    update();
}

void HarmonyCircleWidget::mousePressEvent(QMouseEvent *event)
{
    pickAt(event->position());
}

void HarmonyCircleWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with a button held keeps picking; plain movement does not.
    if (event->buttons() != Qt::NoButton)
        pickAt(event->position());
}

void HarmonyCircleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}
