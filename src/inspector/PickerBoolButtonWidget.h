#pragma once

#include <QToolButton>

// A checkable tool button that keeps a bool of its dialog up to date.
class PickerBoolButtonWidget : public QToolButton
{
    Q_OBJECT

public:
    explicit PickerBoolButtonWidget(QWidget *parent = nullptr);

    void setValuePtr(bool *variable, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onCheckChanged(bool checked);

private:
    bool *boundValue = nullptr;
};
