#pragma once

#include <QCheckBox>

// A check box that keeps a bool of its dialog up to date.
class PickerBoolCheckWidget : public QCheckBox
{
    Q_OBJECT

public:
    explicit PickerBoolCheckWidget(QWidget *parent = nullptr);

    void setValuePtr(bool *variable, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onCheckChanged(bool checked);

private:
    bool *boundValue = nullptr;
};
