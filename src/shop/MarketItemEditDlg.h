#pragma once

#include "references/ImageReference.h"
#include "shop/MarketItemLanguageData.h"
#include "shop/VrenkDataMarketPlaceItem.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>

class InspectorMarketPlace_general;
class MarketListView;
class MarketListViewItem;
class QListWidget;
class QListWidgetItem;
class StylizedButton;
class Ui_MarketItemEditDlgClass;

// Edits the products of a shop's list one at a time: texts of one language, price, weight,
// picture, link, options with their values and the prices of value combinations. Each save
// goes into the list row and becomes one undoable change of the shop.
class MarketItemEditDlg : public QDialog
{
    Q_OBJECT

public:
    MarketItemEditDlg(QWidget *parent, const QString &language);
    ~MarketItemEditDlg() override;

    // Copies the product at currentIndex into the working copies and shows it, not modified.
    void showCurrentItem();
    // When modified: takes the widgets' values, stores them into the list row and has the sheet commit.
    void saveCurrentItem();
    // The row at currentIndex; also enables the previous and next buttons.
    MarketListViewItem *currentListItem();
    // True when the shown product is to be saved before another one is shown.
    bool askSaveChanges();

    // Rows of the selected values joined by "/", -1 for an option without values; empty while an
    // option with values has no selected value.
    QString currentOptionSequence() const;
    // Drops the custom prices that no longer fit the option value lists; with an option and the row of a
    // value being removed, drops that value's prices and moves the later ones up a row.
    void updateCustomPrices(int option, int removedRow);
    // The same on a list of entries, given the number of values of each option; sorted by character code.
    static QStringList updateCustomPrices(const QStringList &entries, const std::array<int, 3> &valueCounts,
                                          int option, int removedRow);
    void makeListItemsEditable();

    // Shows that product and its texts of the editing language as the working copies.
    void showProduct(const VrenkDataMarketPlaceItem &product, const MarketItemLanguageData &texts);
    // Removes the label of a removed value from another language's texts.
    static void removeValueLabel(MarketItemLanguageData &texts, int option, int row);

    Ui_MarketItemEditDlgClass *form() const { return ui; }
    const VrenkDataMarketPlaceItem &workingItem() const { return marketItem; }
    const MarketItemLanguageData &workingTexts() const { return itemTexts; }
    bool isModified() const { return modified; }
    // Add, remove and edit buttons of option 0, 1 or 2.
    StylizedButton *optionButton(int option, int which) const { return optionButtons[option][which]; }

    MarketListView *listView = nullptr;
    int currentIndex = -1;
    InspectorMarketPlace_general *sheet = nullptr;

protected slots:
    void onChange();
    void onImageChanged();
    void onPreviousItem();
    void onNextItem();
    void onOptionNameChanged(const QString &text);
    void onCustomOptionAdd();
    void onCustomOptionRemove();
    void onCustomOptionEdit();
    void onItemChanged(QListWidgetItem *item);
    void onItemSelectionChanged();
    void on_cbCustomPrice_toggled(bool checked);
    void on_leCustomPrice_editingFinished();
    void on_pbEditMoreInfoLink_clicked();

private:
    // The option whose add, remove or edit button sent the signal, -1 for none.
    int senderOption(int which) const;
    QListWidget *valueList(int option) const;
    QStringList &valueLabels(int option);
    int &valueCount(int option);
    // Index of the custom price entry of the sequence, -1 when it has none.
    int customPriceEntry(const QString &sequence) const;
    bool customPriceFieldHoldsPrice() const;
    void showLink();
    void takeWidgetValues();

    Ui_MarketItemEditDlgClass *ui = nullptr;
    VrenkDataMarketPlaceItem marketItem;
    MarketItemLanguageData itemTexts;
    QString language;
    std::array<std::array<StylizedButton *, 3>, 3> optionButtons{};
    ImageReference imageValue;
    bool modified = false;
    // Values removed from the shown product, in order, as (option, row): the other languages'
    // labels follow when the product is saved.
    QList<QPair<int, int>> removedValues;
};
