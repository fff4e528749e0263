#pragma once

#include <QComboBox>
#include <QString>

// A combo box that keeps a string of its dialog equal to the data of the item the user picks.
class PickerComboListStringWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit PickerComboListStringWidget(QWidget *parent = nullptr);

    void setValuePtr(QString *variable, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onChanged(int index);

private:
    QString *boundValue = nullptr;
};
