#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QListWidgetItem;
namespace Ui {
class LangageChooserDlgClass;
}

// Lists every language of Qt's locale database as "name (code)" and returns the code picked.
class LangageChooserDlg : public QDialog
{
    Q_OBJECT

public:
    explicit LangageChooserDlg(QWidget *parent = nullptr);
    ~LangageChooserDlg() override;

    // Empty unless the dialog was accepted with a current item.
    QString selectedLanguage() const;

protected slots:
    void accept() override;
    void validItem(QListWidgetItem *item);

private:
    std::unique_ptr<Ui::LangageChooserDlgClass> ui;
    QString languageCode;
};
