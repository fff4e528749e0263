#include "inspector/PickerComboListIntWidget.h"

PickerComboListIntWidget::PickerComboListIntWidget(QWidget *parent)
    : QComboBox(parent)
{
}

void PickerComboListIntWidget::setValuePtr(int *variable, QObject *receiver, const char *slot)
{
    boundValue = variable;
    const int index = findData(*boundValue, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
    // Only the user's picks: a current index set by code is not a change of the value.
    connect(this, &QComboBox::activated, this, &PickerComboListIntWidget::onChanged);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerComboListIntWidget::onChanged(int index)
{
    if (index == -1)
        return;
    if (boundValue)
        *boundValue = itemData(index).toInt();
    emit changed();
}
