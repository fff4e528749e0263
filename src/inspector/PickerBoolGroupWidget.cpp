/*
 * Binds the check of a group box to a caller's bool, so that receivers of changed() find it
 * already updated.
 */
#include "inspector/PickerBoolGroupWidget.h"

PickerBoolGroupWidget::PickerBoolGroupWidget(QWidget *parent)
    : QGroupBox(parent)
{
}

void PickerBoolGroupWidget::setValuePtr(bool *variable, QObject *receiver, const char *slot)
{
    boundValue = variable;
    // The box must already be checkable, as QGroupBox checks itself on becoming so. Connecting
    // afterwards keeps this first state silent.
    setChecked(*boundValue);
    connect(this, &QGroupBox::toggled, this, &PickerBoolGroupWidget::onCheckChanged);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerBoolGroupWidget::onCheckChanged(bool checked)
{
    if (boundValue)
        *boundValue = checked;
    emit changed();
}
