/*
 * Puts a failed copy's paths and message before the user and turns the pressed button into a
 * number. Each button's slot ends the dialog through done() with its own code, and askRetry()
 * returns what ModalRunner::exec() hands back.
 */
#include "backup/QtOtherDialog.h"

#include "ui_QtOtherDialog.h"

#include "widgets/ModalRunner.h"

#include <QApplication>
#include <QStyle>

QtOtherDialog::QtOtherDialog(QWidget *parent) : QDialog(parent), ui(new Ui_QtOtherDialog)
{
    ui->setupUi(this);
    connect(ui->skipButton, &QPushButton::clicked, this, &QtOtherDialog::skip);
    connect(ui->skipAllButton, &QPushButton::clicked, this, &QtOtherDialog::skipAll);
    connect(ui->retryButton, &QPushButton::clicked, this, &QtOtherDialog::retry);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QtOtherDialog::cancel);
    ui->iconLabel->setPixmap(QApplication::style()->standardPixmap(QStyle::SP_MessageBoxWarning));
}

QtOtherDialog::~QtOtherDialog()
{
    delete ui;
}

int QtOtherDialog::askRetry(const QString &sourceFile, const QString &destinationFile, const QString &title,
                            const QString &message)
{
    ui->sourceLineEdit->setText(sourceFile);
    ui->destLineEdit->setText(destinationFile);
    ui->messageLabel->setText(message);
    setWindowTitle(title);
    return ModalRunner::exec(this);
}

void QtOtherDialog::cancel()
{
    // 0 equals QDialog::Rejected, so dismissing the dialog with Escape leaves the same code as
    // Cancel.
    done(0);
}

void QtOtherDialog::skip()
{
    done(1);
}

void QtOtherDialog::skipAll()
{
    done(2);
}

void QtOtherDialog::retry()
{
    done(3);
}
