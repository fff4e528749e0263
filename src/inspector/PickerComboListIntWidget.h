#pragma once

#include <QComboBox>

// A combo box that keeps an int of its dialog equal to the data of the item the user picks.
class PickerComboListIntWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit PickerComboListIntWidget(QWidget *parent = nullptr);

    void setValuePtr(int *variable, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onChanged(int index);

private:
    int *boundValue = nullptr;
};
