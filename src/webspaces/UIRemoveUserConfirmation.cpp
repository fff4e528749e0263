/*
 * Shows a confirmation whose label is its only state: message() reads back what setMessage() put
 * there, or the form's own text before that.
 */
#include "webspaces/UIRemoveUserConfirmation.h"

#include "ui_UIRemoveUserConfirmation.h"

UIRemoveUserConfirmation::UIRemoveUserConfirmation(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UIRemoveUserConfirmation)
{
    ui->setupUi(this);
}

UIRemoveUserConfirmation::~UIRemoveUserConfirmation() = default;

QString UIRemoveUserConfirmation::message() const
{
    return ui->lMessage->text();
}

void UIRemoveUserConfirmation::setMessage(const QString &text)
{
    ui->lMessage->setText(text);
}
