#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

// Rotary control for a whole angle of 0 to 359 degrees, growing clockwise from 3 o'clock.
class Wheel : public QWidget
{
    Q_OBJECT

public:
    explicit Wheel(QWidget *parent = nullptr);

    int value() const { return m_value; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Takes angles from -360 on; emits nothing.
    void setValue(int angle);

signals:
    void valueChanged(int angle);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF discRect() const;
    int angleAt(const QPointF &point) const;
    void applyAngle(int angle);

    int m_value = 0;
    bool active = false;
    QPixmap disc;
    QPixmap greyDisc;
    QPixmap anchor;
    QPixmap greyAnchor;
};
