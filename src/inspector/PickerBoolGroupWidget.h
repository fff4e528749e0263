#pragma once

#include <QGroupBox>

// A group box whose check keeps a bool of its dialog up to date (the form makes it checkable).
class PickerBoolGroupWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit PickerBoolGroupWidget(QWidget *parent = nullptr);

    void setValuePtr(bool *variable, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onCheckChanged(bool checked);

private:
    bool *boundValue = nullptr;
};
