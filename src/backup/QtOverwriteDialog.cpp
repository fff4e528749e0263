/*
 * Shows the two files of a copy whose destination is taken, with their sizes, and turns the user's
 * choice into a number. askOverwrite() fills the fields afresh at each call, and the buttons'
 * slots end the dialog through done() with the code it passes on.
 */
#include "backup/QtOverwriteDialog.h"

#include "ui_QtOverwriteDialog.h"

#include "util/FileSystemUtil.h"
#include "widgets/ModalRunner.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

QString sizeToText(qint64 size)
{
    return FileSystemUtil::formatSize(size);
}

QtOverwriteDialog::QtOverwriteDialog(QWidget *parent) : QDialog(parent), ui(new Ui_QtOverwriteDialog)
{
    ui->setupUi(this);
    connect(ui->skipButton, &QPushButton::clicked, this, &QtOverwriteDialog::skip);
    connect(ui->skipAllButton, &QPushButton::clicked, this, &QtOverwriteDialog::skipAll);
    connect(ui->overwriteButton, &QPushButton::clicked, this, &QtOverwriteDialog::overwrite);
    connect(ui->overwriteAllButton, &QPushButton::clicked, this, &QtOverwriteDialog::overwriteAll);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QtOverwriteDialog::cancel);
    ui->iconLabel->setPixmap(QApplication::style()->standardPixmap(QStyle::SP_MessageBoxWarning));
}

QtOverwriteDialog::~QtOverwriteDialog()
{
    delete ui;
}

int QtOverwriteDialog::askOverwrite(const QString &sourceFile, const QString &destinationFile)
{
    ui->sourceLineEdit->setText(sourceFile);
    ui->destLineEdit->setText(destinationFile);
    const QFileInfo source(sourceFile);
    const QFileInfo destination(destinationFile);
    // The sizes are read from disk at the moment of asking; QFileInfo::size() gives 0 for a file
    // that does not exist.
    ui->sourceFileLabel->setText(sizeToText(source.size()));
    ui->destinationFileLabel->setText(sizeToText(destination.size()));
    return ModalRunner::exec(this);
}

void QtOverwriteDialog::cancel()
{
    done(0);
}

void QtOverwriteDialog::skip()
{
    done(1);
}

void QtOverwriteDialog::skipAll()
{
    done(2);
}

void QtOverwriteDialog::overwrite()
{
    // The codes up to 2 match QtOtherDialog's, but 3 means Retry there and Overwrite here.
    done(3);
}

void QtOverwriteDialog::overwriteAll()
{
    done(4);
}
