/*
 * Mirrors a spin box into a caller's int, storing a new value before announcing it through
 * changed().
 */
#include "inspector/PickerSpinBoxIntWidget.h"

PickerSpinBoxIntWidget::PickerSpinBoxIntWidget(QWidget *parent)
    : QSpinBox(parent)
{
}

void PickerSpinBoxIntWidget::setValuePtr(int *variable, QObject *receiver, const char *slot)
{
    boundValue = variable;
    setValue(*boundValue);
    // Connected after setValue(), so on a first binding the initial value is not announced.
    connect(this, &QSpinBox::valueChanged, this, &PickerSpinBoxIntWidget::onValueChanged);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerSpinBoxIntWidget::onValueChanged(int newValue)
{
    if (boundValue)
        *boundValue = newValue;
    emit changed();
}
