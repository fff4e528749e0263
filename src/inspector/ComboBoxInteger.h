#pragma once

#include <QComboBox>

// A combo box listing the integers from a minimum up to (not including) a maximum by a step.
class ComboBoxInteger : public QComboBox
{
    Q_OBJECT

public:
    ComboBoxInteger(QWidget *parent, const char *name, int value, int minimum, int maximum, int step);

    // The current item as a number, 0 when there is none.
    int value() const;

private:
    int initialValue;
    int minimum;
    int maximum;
};
