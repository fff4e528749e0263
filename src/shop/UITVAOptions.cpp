/*
 * Offers the tax types as list rows, enables the custom rate for row 1 only, and gives the choice
 * back through tvaType() and tvaRate().
 */
#include "shop/UITVAOptions.h"

#include "ui_UITVAOptions.h"

#include "widgets/WidgetHelpers.h"

UITVAOptions::UITVAOptions(const TVAEntry &entry, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UITVAOptions>())
{
    ui->setupUi(this);
    // A type without a row leaves the selection alone; with no current row, tvaType() answers 2.
    if (entry.type >= 0 && entry.type < ui->lwTypes->count()) {
        ui->lwTypes->setCurrentRow(entry.type);
        ui->lwTypes->item(entry.type)->setSelected(true);
    }
    ui->dsbPersoTVA->setValue(entry.rate);
    setFixedDialogSize(this);
}

UITVAOptions::~UITVAOptions() = default;

void UITVAOptions::on_lwTypes_itemSelectionChanged()
{
    ui->wTVA->setEnabled(ui->lwTypes->currentRow() == 1);
}

int UITVAOptions::tvaType() const
{
    const int row = ui->lwTypes->currentRow();
    return row < 0 ? 2 : row;
}

double UITVAOptions::tvaRate() const
{
    return ui->dsbPersoTVA->value();
}
