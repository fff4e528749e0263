/*
 * Ties a combo box to a caller's string: binding selects the item whose data equals the string,
 * and a pick copies that item's data into it before changed() goes out.
 */
#include "inspector/PickerComboListStringWidget.h"

PickerComboListStringWidget::PickerComboListStringWidget(QWidget *parent)
    : QComboBox(parent)
{
}

void PickerComboListStringWidget::setValuePtr(QString *variable, QObject *receiver, const char *slot)
{
    boundValue = variable;
    const int index = findData(*boundValue, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
    // activated() fires for user picks, not for setCurrentIndex(), so selecting the initial item
    // writes nothing back.
    connect(this, &QComboBox::activated, this, &PickerComboListStringWidget::onChanged);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerComboListStringWidget::onChanged(int index)
{
    if (index == -1)
        return;
    if (boundValue)
        *boundValue = itemData(index).toString();
    emit changed();
}
