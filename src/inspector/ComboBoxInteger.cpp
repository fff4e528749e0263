#include "inspector/ComboBoxInteger.h"

ComboBoxInteger::ComboBoxInteger(QWidget *parent, const char *name, int value, int minimum, int maximum, int step)
    : QComboBox(parent)
    , initialValue(value)
    , minimum(minimum)
    , maximum(maximum)
{
    setObjectName(QString::fromLatin1(name));
    // A step that is not positive would never reach the maximum.
    for (int item = minimum; step > 0 && item < maximum; item += step)
        addItem(QString::number(item));
    show();
}

int ComboBoxInteger::value() const
{
    return currentText().toInt();
}
