#pragma once

#include <QWidget>

class QLabel;
class QResizeEvent;

// Horizontal fill gauge for byte quantities, with 0, half and the maximum written underneath.
class Gauge : public QWidget
{
    Q_OBJECT

public:
    explicit Gauge(QWidget *parent = nullptr);

    void setScaleVisible(bool visible);

public slots:
    // Recomputes the track and fill sizes; unrelated to QWidget::update().
    void update();
    void setMax(quint64 maximum);
    void setValue(quint64 value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *leftScale = nullptr;
    QLabel *middleScale = nullptr;
    QLabel *rightScale = nullptr;
    QLabel *track = nullptr;
    QLabel *fill = nullptr;
    quint64 maximum = 0;
    quint64 value = 0;
};
