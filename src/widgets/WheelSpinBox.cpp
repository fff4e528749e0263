/*
 * Joins a wheel and a spin box into one angle control. A change in either child arrives in
 * setValue(), which writes the angle to both with their signals blocked and then emits
 * valueChanged once for the pair.
 */
#include "widgets/WheelSpinBox.h"

#include "widgets/Wheel.h"

#include <QHBoxLayout>
#include <QSpinBox>

WheelSpinBox::WheelSpinBox(QWidget *parent)
    : QWidget(parent)
{
    wheel = new Wheel(this);
    spinBox = new QSpinBox(this);
    spinBox->setSuffix(QString(QChar(0x00b0)));
    spinBox->setRange(0, 359);
    // Stepping up from 359 goes on to 0, as on the wheel.
    spinBox->setWrapping(true);
    spinBox->setKeyboardTracking(false);
    QFont font = spinBox->font();
    font.setPixelSize(11);
    spinBox->setFont(font);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(wheel);
    layout->addWidget(spinBox);

    connect(wheel, &Wheel::valueChanged, this, &WheelSpinBox::onValueChanged);
    connect(spinBox, &QSpinBox::valueChanged, this, &WheelSpinBox::onValueChanged);
}

int WheelSpinBox::value() const
{
    return spinBox->value();
}

// Hides the QWidget function, which isn't virtual: a call through a QWidget pointer reaches the
// pair alone.
void WheelSpinBox::setAttribute(Qt::WidgetAttribute attribute, bool on)
{
    QWidget::setAttribute(attribute, on);
    spinBox->setAttribute(attribute, on);
}

void WheelSpinBox::setValue(int angle)
{
    const int v = (angle + 360) % 360;
    // An unblocked child would call back into setValue() and cause further signals. The earlier
    // blocking state is restored, not simply cleared.
    const bool wheelBlocked = wheel->blockSignals(true);
    wheel->setValue(v);
    wheel->blockSignals(wheelBlocked);
    const bool spinBlocked = spinBox->blockSignals(true);
    spinBox->setValue(v);
    spinBox->blockSignals(spinBlocked);
    emit valueChanged(v);
}

void WheelSpinBox::onValueChanged(int angle)
{
    setValue(angle);
}
