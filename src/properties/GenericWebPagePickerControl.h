#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class GenericWebPagePickerControlClass;
}

// Modal choice of one page, or of one template, of the open site.
class GenericWebPagePickerControl : public QDialog
{
    Q_OBJECT

public:
    // Mode 2 lists the templates, any other value the pages.
    GenericWebPagePickerControl(QWidget *parent, int mode, const QString &key);
    ~GenericWebPagePickerControl() override;

    // Read after the dialog was accepted: never empty then.
    QString selectedPageKey() const { return chosenKey; }
    // The form; its header is ui_GenericWebPagePickerControl.h.
    Ui::GenericWebPagePickerControlClass &form() { return *ui; }

public slots:
    void accept() override;
    void onTreeViewDoubleClicked();

private:
    std::unique_ptr<Ui::GenericWebPagePickerControlClass> ui;
    QString chosenKey;
};
