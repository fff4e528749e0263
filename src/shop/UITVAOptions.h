#pragma once

#include "shop/TVAEntry.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UITVAOptions;
}

// Chooses the tax of the selected countries: none, or a custom rate in percent. The default tax
// (type 2) has no row of its own; opened on it, nothing is selected and it is kept.
class UITVAOptions : public QDialog
{
    Q_OBJECT

public:
    UITVAOptions(const TVAEntry &entry, QWidget *parent = nullptr);
    ~UITVAOptions() override;

    // The chosen row, or 2 when none is current.
    int tvaType() const;
    double tvaRate() const;

protected slots:
    void on_lwTypes_itemSelectionChanged();

private:
    std::unique_ptr<Ui::UITVAOptions> ui;
};
