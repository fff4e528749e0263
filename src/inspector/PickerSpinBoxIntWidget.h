#pragma once

#include <QSpinBox>

// A spin box that keeps an int of its dialog up to date.
class PickerSpinBoxIntWidget : public QSpinBox
{
    Q_OBJECT

public:
    explicit PickerSpinBoxIntWidget(QWidget *parent = nullptr);

    void setValuePtr(int *variable, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onValueChanged(int newValue);

private:
    int *boundValue = nullptr;
};
