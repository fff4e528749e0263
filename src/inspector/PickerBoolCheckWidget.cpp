/*
 * Binds a check box to a caller's bool, writing each toggle through the pointer and then emitting
 * changed().
 */
#include "inspector/PickerBoolCheckWidget.h"

PickerBoolCheckWidget::PickerBoolCheckWidget(QWidget *parent)
    : QCheckBox(parent)
{
}

void PickerBoolCheckWidget::setValuePtr(bool *variable, QObject *receiver, const char *slot)
{
    boundValue = variable;
    // The box takes the variable's state before toggled is connected, so binding is not reported
    // as a change; the pointer must be valid.
    setChecked(*boundValue);
    setDown(*boundValue);
    connect(this, &QCheckBox::toggled, this, &PickerBoolCheckWidget::onCheckChanged);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerBoolCheckWidget::onCheckChanged(bool checked)
{
    if (boundValue)
        *boundValue = checked;
    emit changed();
}
