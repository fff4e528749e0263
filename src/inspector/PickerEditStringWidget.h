#pragma once

#include <QLineEdit>
#include <QString>

// A line edit that keeps a string of its dialog up to date; bound to no string it writes nothing.
class PickerEditStringWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit PickerEditStringWidget(QWidget *parent = nullptr);

    void setValuePtr(QString *variable, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onTextChanged(const QString &text);

private:
    QString *boundValue = nullptr;
};
