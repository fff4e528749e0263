#pragma once

#include <QWidget>

class QSpinBox;
class Wheel;

// A wheel and a spin box side by side, kept on the same angle.
class WheelSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit WheelSpinBox(QWidget *parent = nullptr);

    int value() const;
    // Applies the attribute to the pair and then to its spin box.
    void setAttribute(Qt::WidgetAttribute attribute, bool on = true);

public slots:
    // Takes angles from -360 on; always emits valueChanged, also for an unchanged angle.
    void setValue(int angle);

signals:
    void valueChanged(int angle);

protected slots:
    void onValueChanged(int angle);

private:
    Wheel *wheel = nullptr;
    QSpinBox *spinBox = nullptr;
};
