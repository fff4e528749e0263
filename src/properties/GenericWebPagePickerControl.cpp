#include "properties/GenericWebPagePickerControl.h"

#include "ui_GenericWebPagePickerControl.h"

GenericWebPagePickerControl::GenericWebPagePickerControl(QWidget *parent, int mode, const QString &key)
    : QDialog(parent)
{
    ui = std::make_unique<Ui::GenericWebPagePickerControlClass>();
    ui->setupUi(this);
    chosenKey = key;
    ui->page_view->setTemplatesMode(mode == 2);
    ui->page_view->setSynchronizedPreviewImages(ui->page_preview);
    ui->page_preview->setSynchronizedTreeView(ui->page_view);
    ui->page_preview->invalidateItems();
    ui->page_view->setReadOnly(true);
    ui->page_view->bindCurrentKey(&chosenKey);
    ui->page_view->refreshAllItems();
    connect(ui->page_view, &VirtualTreeView::sig_keyDoubleClic, this,
            &GenericWebPagePickerControl::onTreeViewDoubleClicked);
    ui->page_view->setCurrentKey(key, true);
    // A key that no item has (a removed page) cannot be chosen: OK waits for a real choice.
    if (!ui->page_view->currentItem())
        chosenKey.clear();
    ui->page_preview->onSynchronizedTreeViewSelectionChanged(true);
}

GenericWebPagePickerControl::~GenericWebPagePickerControl()
{
    // The tree outlives the key it is bound to.
    ui->page_view->bindCurrentKey(nullptr);
}

void GenericWebPagePickerControl::accept()
{
    if (chosenKey.isEmpty())
        return;
    QDialog::accept();
}

void GenericWebPagePickerControl::onTreeViewDoubleClicked()
{
    accept();
}
