#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class UIRemoveUserConfirmation;
}

// Asks before a web space is given up; its message names the folder and the name it will take.
class UIRemoveUserConfirmation : public QDialog
{
    Q_OBJECT

public:
    explicit UIRemoveUserConfirmation(QWidget *parent);
    ~UIRemoveUserConfirmation() override;

    QString message() const;
    void setMessage(const QString &text);

private:
    std::unique_ptr<Ui::UIRemoveUserConfirmation> ui;
};
