#pragma once

#include <QDialog>
#include <QString>

class Ui_QtOverwriteDialog;

// The text of a byte count, as the copy dialogs show it.
QString sizeToText(qint64 size);

// Asks what to do when a copy's destination already exists; the answer is the result code.
class QtOverwriteDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QtOverwriteDialog(QWidget *parent = nullptr);
    ~QtOverwriteDialog() override;

    // 0 Cancel, 1 Skip, 2 Skip All, 3 Overwrite, 4 Overwrite All.
    int askOverwrite(const QString &sourceFile, const QString &destinationFile);

private slots:
    void cancel();
    void skip();
    void skipAll();
    void overwrite();
    void overwriteAll();

private:
    Ui_QtOverwriteDialog *ui;
};
