#pragma once

#include "ui_GenericWebPagePickerControl.h"

#include <QDialog>
#include <QString>

// Modal choice of one page, or of one template, of the open site.
class GenericWebPagePickerControl : public QDialog
{
    Q_OBJECT

public:
    // Mode 2 lists the templates, any other value the pages.
    GenericWebPagePickerControl(QWidget *parent, int mode, const QString &key);

    // Read after the dialog was accepted: never empty then.
    QString selectedPageKey() const { return chosenKey; }
    Ui::GenericWebPagePickerControlClass &form() { return ui; }

public slots:
    void accept() override;
    void onTreeViewDoubleClicked();

private:
    Ui::GenericWebPagePickerControlClass ui;
    QString chosenKey;
};
