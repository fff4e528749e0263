#pragma once

#include <QDialog>
#include <QString>

class Ui_QtOtherDialog;

// Asks how to go on after a copy failed; the answer is the result code.
class QtOtherDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QtOtherDialog(QWidget *parent = nullptr);
    ~QtOtherDialog() override;

    // 0 Cancel, 1 Skip, 2 Skip All, 3 Retry.
    int askRetry(const QString &sourceFile, const QString &destinationFile, const QString &title,
                 const QString &message);

private slots:
    void cancel();
    void skip();
    void skipAll();
    void retry();

private:
    Ui_QtOtherDialog *ui;
};
