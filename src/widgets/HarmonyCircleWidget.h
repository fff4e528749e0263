#pragma once

#include "widgets/ColourPalette.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>

class QPainter;

// The wheel and the rules agree on these tables: hues are spread unevenly over the circle.
// Each is a list of (x, y) points in degrees.
using HueTable = QList<QPointF>;
extern HueTable wheelToHueTable;
extern HueTable hueToWheelTable;
void initHueTables();

// A wheel position (fraction of a turn, counter-clockwise from 3 o'clock) to an HSV hue
// fraction, or back when towardsWheel is set.
double mapWheelHue(double fraction, bool towardsWheel);
QColor wheelColor(double position, double saturation);
// Where a colour sits on the wheel: turn clockwise on screen from 3 o'clock, and saturation.
void wheelPosition(const QColor &color, double &turn, double &saturation);

// The theme palette that a harmony rule (0 none, 1 analogous, 2 monochromatic, 3 triad,
// 5 complementary, 6 compound, 7 shades) makes from a base colour.
ColourPalette harmonyPalette(int rule, const QColor &base, double coefficient);

// Colour wheel of the theme editor: the main colour and its harmony colours as markers.
class HarmonyCircleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HarmonyCircleWidget(QWidget *parent = nullptr);
    ~HarmonyCircleWidget() override;

    void setColor(const QColor &color);
    void setHarmonyColors(const QList<QColor> &colors);
    void setDarkness(double darkness);

signals:
    void colorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    static QImage buildWheel();
    void drawMarker(QPainter &painter, const QColor &color, double markerRadius) const;
    void pickAt(const QPointF &position);

    QImage wheelImage;
    QImage disabledWheelImage;
    QColor mainColor;
    double centerX = 0;
    double centerY = 0;
    double radius = 0;
    double darkness = 0;
    QList<QColor> harmonyColors;
};
