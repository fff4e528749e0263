/*
 * Binds a checkable button to a caller's bool, storing each toggle there before announcing it.
 */
#include "inspector/PickerBoolButtonWidget.h"

PickerBoolButtonWidget::PickerBoolButtonWidget(QWidget *parent)
    : QToolButton(parent)
{
    setCheckable(true);
}

void PickerBoolButtonWidget::setValuePtr(bool *variable, QObject *receiver, const char *slot)
{
    boundValue = variable;
    // Set before toggled is connected, so showing the initial value emits no changed(). The
    // variable must not be null and must outlive the binding.
    setChecked(*boundValue);
    connect(this, &QToolButton::toggled, this, &PickerBoolButtonWidget::onCheckChanged);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerBoolButtonWidget::onCheckChanged(bool checked)
{
    if (boundValue)
        *boundValue = checked;
    emit changed();
}
