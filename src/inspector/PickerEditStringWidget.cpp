/*
 * Mirrors a line edit into a caller's string, storing the new text before announcing it through
 * changed().
 */
#include "inspector/PickerEditStringWidget.h"

PickerEditStringWidget::PickerEditStringWidget(QWidget *parent)
    : QLineEdit(parent)
{
}

void PickerEditStringWidget::setValuePtr(QString *variable, QObject *receiver, const char *slot)
{
    boundValue = variable;
    if (boundValue)
        setText(*boundValue);
    // Connected after setText(), so on a first binding the initial fill is neither written back
    // nor announced.
    connect(this, &QLineEdit::textChanged, this, &PickerEditStringWidget::onTextChanged);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerEditStringWidget::onTextChanged(const QString &text)
{
    if (!boundValue)
        return;
    *boundValue = text;
    emit changed();
}
