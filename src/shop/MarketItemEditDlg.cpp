/*
 * Edits one product at a time on working copies: marketItem for its data and itemTexts for its
 * texts in one language. showProduct fills the copies and the widgets, the slots note changes, and
 * saveCurrentItem hands the copies to the list entry and commits the sheet. An option's values
 * live in a list widget, a label list and a count, which must agree row by row. Custom prices name
 * values by those rows, as in "1/-1/0=12.5", where -1 stands for an option without values, so
 * removing a value renumbers them.
 */
#include "shop/MarketItemEditDlg.h"

#include "ui_MarketItemEditDlgClass.h"

#include "inspector/VrenkLinkDialog.h"
#include "model/WebProject.h"
#include "shop/InspectorMarketPlace_general.h"
#include "shop/MarketAmount.h"
#include "shop/MarketListView.h"
#include "shop/MarketOptions.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QListWidget>
#include <QListWidgetItem>
#include <QPixmap>

namespace {

// The values index the second dimension of optionButtons, and the icon and tip arrays in the
// constructor follow the same order.
enum OptionButton { AddButton = 0, RemoveButton = 1, EditButton = 2 };

// Links to local files, pages and web addresses, with their target choices.
const int kMoreInfoLinkTypes = 0x01 | 0x04 | 0x08 | 0x20;

// A part that is missing or not a number reads as 0, so the key "2" counts as 2, 0, 0.
int indexAt(const QStringList &parts, int option)
{
    return parts.value(option).toInt();
}

// An option with values needs a row below its count and refuses -1; an option without values takes
// only -1. With three values, 0 to 2 fit and 3 does not.
bool indexFits(int index, int count)
{
    return count > 0 ? index != -1 && index < count : index == -1;
}

} // namespace

MarketItemEditDlg::MarketItemEditDlg(QWidget *parent, const QString &editingLanguage)
    : QDialog(parent), ui(new Ui_MarketItemEditDlgClass)
{
    ui->setupUi(this);
    language = editingLanguage;
    ui->lwCustomPrices->hide();
    connect(ui->bt_previous, &QPushButton::clicked, this, &MarketItemEditDlg::onPreviousItem);
    connect(ui->bt_next, &QPushButton::clicked, this, &MarketItemEditDlg::onNextItem);

    // Read once: a dialog already open keeps the units it was opened with.
    MarketOptions *options = MarketOptions::instance();
    const QString currency = QLatin1Char(' ') + options->currentCurrencySymbol();
    ui->edit_price->setSuffix(currency);
    ui->leCustomPrice->setSuffix(currency);
    ui->leWeight->setSuffix(QLatin1Char(' ') + options->weightUnit());

    // The picker works on imageValue; onImageChanged carries the result over to the product.
    ui->bt_image_0->setValuePtr(&imageValue);
    connect(ui->bt_image_0, &PickerImageWidget::new_image_has_been_loaded, this, &MarketItemEditDlg::onImageChanged);

    for (QWidget *widget : std::initializer_list<QWidget *>{ui->bt_previous, ui->bt_next, ui->lwOption1,
                                                            ui->lwOption2, ui->lwOption3})
        setFontPixelSize(widget, 11, false);

    const StylizedGroupButton *groups[3] = {ui->sgbOption1, ui->sgbOption2, ui->sgbOption3};
    const char *icons[3] = {":/normal_mac_icones/add.png", ":/normal_mac_icones/remove.png",
                            ":/normal_mac_icones/edit.png"};
    const QString tips[3] = {tr("Add a new option"), tr("Remove the selected option"), tr("Edit the selected option")};
    for (int option = 0; option < 3; ++option) {
        auto *group = const_cast<StylizedGroupButton *>(groups[option]);
        for (int which = 0; which < 3; ++which) {
            auto *button = new StylizedButton(group);
            setEmbossedIcon(button, QPixmap(QString::fromLatin1(icons[which])));
            button->setToolTip(tips[which]);
            group->addButton(button);
            optionButtons[option][which] = button;
        }
        // No value is selected yet; onItemSelectionChanged enables both buttons once one is.
        optionButtons[option][RemoveButton]->setEnabled(false);
        optionButtons[option][EditButton]->setEnabled(false);
    }
    ui->cbCustomPrice->setEnabled(false);

    for (QLineEdit *edit : {ui->edit_title, ui->edit_title_2, ui->edit_code_product})
        connect(edit, &QLineEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->edit_price, &QDoubleSpinBox::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->leWeight, &QDoubleSpinBox::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->pteDescription, &QPlainTextEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->cbUnavailableItem, &QCheckBox::toggled, this, &MarketItemEditDlg::onChange);

    for (QLineEdit *edit : {ui->leOption1, ui->leOption2, ui->leOption3})
        connect(edit, &QLineEdit::textChanged, this, &MarketItemEditDlg::onOptionNameChanged);
    for (int option = 0; option < 3; ++option) {
        connect(optionButtons[option][AddButton], &QAbstractButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionAdd);
        connect(optionButtons[option][RemoveButton], &QAbstractButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionRemove);
        connect(optionButtons[option][EditButton], &QAbstractButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionEdit);
        // The three lists share their slots, which find out for themselves which option is meant.
        QListWidget *list = valueList(option);
        connect(list, &QListWidget::itemChanged, this, &MarketItemEditDlg::onItemChanged);
        connect(list, &QListWidget::itemSelectionChanged, this, &MarketItemEditDlg::onItemSelectionChanged);
    }

    modified = false;
}

MarketItemEditDlg::~MarketItemEditDlg()
{
    // Closing the dialog commits an open value editor; that must reach the dialog while it still exists.
    hide();
    delete ui;
}

// Replaces the working copies without saving them, so unsaved changes must be dealt with before
// the call. Filling the widgets sets off the change slots, which is why modified is cleared at the
// very end.
void MarketItemEditDlg::showProduct(const VrenkDataMarketPlaceItem &product, const MarketItemLanguageData &texts)
{
    marketItem = product;
    itemTexts = texts;
    removedValues.clear();

    ui->bt_image_0->setImagePath(marketItem.img.ref(), true);
    ui->edit_title->setText(itemTexts.title);
    ui->edit_title_2->setText(itemTexts.sub_title);
    ui->pteDescription->setPlainText(itemTexts.description);
    ui->edit_price->setValue(marketItem.price);
    ui->cbUnavailableItem->setChecked(marketItem.item_unavailable);
    ui->leWeight->setValue(marketItem.weight);
    showLink();
    ui->edit_code_product->setText(marketItem.code_product);

    QLineEdit *titles[3] = {ui->leOption1, ui->leOption2, ui->leOption3};
    const QString storedTitles[3] = {itemTexts.options_0_title, itemTexts.options_1_title, itemTexts.options_2_title};
    for (int option = 0; option < 3; ++option) {
        titles[option]->setText(storedTitles[option]);
        QListWidget *list = valueList(option);
        list->clear();
        QStringList &labels = valueLabels(option);
        // A count no product has comes from a damaged file: the values are those it names.
        if (valueCount(option) > VrenkDataMarketPlaceItem::maxOptionValues)
            valueCount(option) = qMin(int(labels.size()), VrenkDataMarketPlaceItem::maxOptionValues);
        // A missing label is made up and also stored, so that list and labels stay in step: a
        // count of 3 with the labels "S" and "M" adds "Option 2" for row 2. Labels beyond the
        // count stay in itemTexts but are not shown.
        for (int row = 0; row < valueCount(option); ++row) {
            if (labels.size() <= row)
                labels << tr("Option %1").arg(row);
            list->addItem(labels.at(row));
        }
    }
    // Items added from plain text are not editable by default, so this must follow each fill.
    makeListItemsEditable();
    ui->lwCustomPrices->clear();
    ui->lwCustomPrices->addItems(marketItem.option_custom_prices);

    modified = false;
}

// Also brings the previous and next buttons up to date, even when the index points at no entry.
MarketListViewItem *MarketItemEditDlg::currentListItem()
{
    if (!listView)
        return nullptr;
    const int count = listView->topLevelItemCount();
    ui->bt_previous->setEnabled(currentIndex > 0);
    ui->bt_next->setEnabled(currentIndex + 1 < count);
    if (currentIndex < 0 || currentIndex >= count)
        return nullptr;
    // The cast is unchecked: the list's top-level entries must all be MarketListViewItem objects.
    return static_cast<MarketListViewItem *>(listView->topLevelItem(currentIndex));
}

void MarketItemEditDlg::showCurrentItem()
{
    if (!listView)
        return;
    MarketListViewItem *entry = currentListItem();
    if (!entry)
        return;
    showProduct(entry->marketItem, entry->languageData(language));
}

// Writes to the entry at currentIndex, so call it before the index moves. If there is no such
// entry, modified stays set and the removals stay recorded.
void MarketItemEditDlg::saveCurrentItem()
{
    if (!modified)
        return;
    takeWidgetValues();
    MarketListViewItem *entry = currentListItem();
    if (!entry)
        return;
    // A removed value goes in every language: left in place, the labels after it would name other values.
    const QStringList codes = entry->languages();
    // The removals are replayed in the order they were made, because each row was counted after
    // the earlier ones: removing row 1 twice from A, B, C, D takes B, then C. The edited language
    // is skipped, as its labels were cut at once.
    for (const QString &code : codes) {
        if (code == language || removedValues.isEmpty())
            continue;
        MarketItemLanguageData texts = entry->languageData(code);
        for (const QPair<int, int> &removed : std::as_const(removedValues))
            removeValueLabel(texts, removed.first, removed.second);
        entry->setLanguageData(code, texts);
    }
    removedValues.clear();
    entry->setMarketItem(marketItem, language, itemTexts);
    // The sheet is optional; without it the change stops at the list entry.
    if (sheet)
        sheet->commitMarketItems();
    modified = false;
}

// True means go on and save. It is also the answer when nothing has changed, and saveCurrentItem
// then returns at once.
bool MarketItemEditDlg::askSaveChanges()
{
    if (!modified)
        return true;
    return StylizedMessageBox::question(this, tr("Save datas..."), tr("Datas have changed, do you want to save them ?"),
                                        tr("If you click 'No' the changes will be lost."), QString(),
                                        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes)
           == QDialogButtonBox::Yes;
}

void MarketItemEditDlg::onPreviousItem()
{
    if (currentIndex <= 0)
        return;
    // Saving comes before the index moves, or this product's values would land in its neighbour.
    // After a "No", showCurrentItem overwrites the working copies and the changes are gone.
    if (askSaveChanges())
        saveCurrentItem();
    --currentIndex;
    showCurrentItem();
}

void MarketItemEditDlg::onNextItem()
{
    // The last valid index is the count minus 1, so the last entry and an empty list both stop
    // here.
    if (!listView || currentIndex >= listView->topLevelItemCount() - 1)
        return;
    if (askSaveChanges())
        saveCurrentItem();
    ++currentIndex;
    showCurrentItem();
}

// Collects just the fields whose slot does no more than set modified. The image, the link, the
// option names and values and the custom prices are already in the working copies.
void MarketItemEditDlg::takeWidgetValues()
{
    itemTexts.title = ui->edit_title->text();
    itemTexts.sub_title = ui->edit_title_2->text();
    itemTexts.description = ui->pteDescription->toPlainText();
    marketItem.price = ui->edit_price->value();
    marketItem.item_unavailable = ui->cbUnavailableItem->isChecked();
    marketItem.weight = ui->leWeight->value();
    marketItem.code_product = ui->edit_code_product->text().trimmed();
}

void MarketItemEditDlg::removeValueLabel(MarketItemLanguageData &texts, int option, int row)
{
    QStringList *labels[3] = {&texts.options_0, &texts.options_1, &texts.options_2};
    // Another language may hold fewer labels than the edited one; a row it does not have is passed
    // over.
    if (option >= 0 && option < 3 && row >= 0 && row < labels[option]->size())
        labels[option]->removeAt(row);
}

void MarketItemEditDlg::showLink()
{
    ui->lMoreInfoLinkInfos->setText(marketItem.link_more_info.displayText(WebProject::currentProject(), false));
}

void MarketItemEditDlg::onChange()
{
    modified = true;
}

void MarketItemEditDlg::onImageChanged()
{
    marketItem.img.setRef(imageValue.ref());
    modified = true;
}

void MarketItemEditDlg::onOptionNameChanged(const QString &text)
{
    // The three name fields share this slot, so the sender decides which title is stored.
    if (sender() == ui->leOption1)
        itemTexts.options_0_title = text;
    else if (sender() == ui->leOption2)
        itemTexts.options_1_title = text;
    else if (sender() == ui->leOption3)
        itemTexts.options_2_title = text;
    modified = true;
}

void MarketItemEditDlg::onItemChanged(QListWidgetItem *item)
{
    if (!item)
        return;
    QListWidget *list = item->listWidget();
    const int row = list ? list->row(item) : -1;
    for (int option = 0; option < 3; ++option) {
        if (list != valueList(option))
            continue;
        QStringList &labels = valueLabels(option);
        const QString text = item->text();
        // Labels are stored joined by ";" with empty parts dropped: such a label would shift the
        // later labels, and the prices keyed by row, onto other values.
        if (text.isEmpty() || text.contains(QLatin1Char(';'))) {
            // Puts the stored label back. Setting the text would fire itemChanged and call this
            // slot again, so the list's signals are held for the moment. The early return leaves
            // modified as it was, since nothing has changed.
            const bool blocked = list->blockSignals(true);
            item->setText(labels.value(row));
            list->blockSignals(blocked);
            return;
        }
        if (row >= 0 && row < labels.size())
            labels[row] = text;
    }
    modified = true;
}

void MarketItemEditDlg::on_pbEditMoreInfoLink_clicked()
{
    VrenkLinkDialog dialog(this, marketItem.link_more_info, kMoreInfoLinkTypes, false);
    // The product's link is replaced only when the dialog is accepted.
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    marketItem.link_more_info = dialog.getValue();
    showLink();
    modified = true;
}

// Like valueLabels and valueCount, this does not check its argument: option must be 0, 1 or 2.
QListWidget *MarketItemEditDlg::valueList(int option) const
{
    QListWidget *lists[3] = {ui->lwOption1, ui->lwOption2, ui->lwOption3};
    return lists[option];
}

// Returns a reference into itemTexts, so a change made through it is a change to the working copy.
// valueCount does the same for marketItem.
QStringList &MarketItemEditDlg::valueLabels(int option)
{
    QStringList *labels[3] = {&itemTexts.options_0, &itemTexts.options_1, &itemTexts.options_2};
    return *labels[option];
}

int &MarketItemEditDlg::valueCount(int option)
{
    int *counts[3] = {&marketItem.nb_option_0_vals, &marketItem.nb_option_1_vals, &marketItem.nb_option_2_vals};
    return *counts[option];
}

// Works only inside a slot called by a signal, as it compares sender() with the buttons of one
// kind; -1 means that none of the three sent it.
int MarketItemEditDlg::senderOption(int which) const
{
    for (int option = 0; option < 3; ++option) {
        if (sender() == optionButtons[option][which])
            return option;
    }
    return -1;
}

// Builds the key of the chosen combination. Row 1 in the first list, no values in the second and
// row 0 in the third give "1/-1/0". As soon as a list with values has no selection, the result is
// empty, meaning that the choice is incomplete.
QString MarketItemEditDlg::currentOptionSequence() const
{
    QStringList parts;
    for (int option = 0; option < 3; ++option) {
        const QListWidget *list = valueList(option);
        if (list->count() == 0) {
            parts << QStringLiteral("-1");
            continue;
        }
        const QList<QListWidgetItem *> selected = list->selectedItems();
        if (selected.isEmpty())
            return QString();
        parts << QString::number(list->row(selected.first()));
    }
    return parts.join(QLatin1Char('/'));
}

// Compares the text before "=" exactly and returns the first match, or -1.
int MarketItemEditDlg::customPriceEntry(const QString &sequence) const
{
    const QStringList &entries = marketItem.option_custom_prices;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).section(QLatin1Char('='), 0, 0) == sequence)
            return i;
    }
    return -1;
}

// value() is a number whatever the field shows, so the text has to tell whether a price is there.
// cleanText leaves out the currency suffix, which stays visible in a cleared field.
bool MarketItemEditDlg::customPriceFieldHoldsPrice() const
{
    return !ui->leCustomPrice->cleanText().isEmpty();
}

// Returns the entries that still name existing values, sorted as text, so "10/0/0" comes before
// "2/0/0". With an option and a removed row it also closes the gap: removing row 1 of the first
// option turns "0/0/-1=5", "1/0/-1=6" and "2/0/-1=7" into "0/0/-1=5" and "1/0/-1=7". Passing -1
// for both only filters and sorts.
QStringList MarketItemEditDlg::updateCustomPrices(const QStringList &entries, const std::array<int, 3> &valueCounts,
                                                  int option, int removedRow)
{
    QStringList sorted = entries;
    sorted.sort(Qt::CaseSensitive);
    QStringList kept;
    for (const QString &entry : std::as_const(sorted)) {
        const QStringList halves = entry.split(QLatin1Char('='));
        const QString priceText = halves.value(1);
        QStringList key = halves.first().split(QLatin1Char('/'));
        if (option >= 0 && option < 3 && removedRow >= 0) {
            const int index = indexAt(key, option);
            // The price belonged to the removed value and goes with it.
            if (index == removedRow)
                continue;
            if (index > removedRow) {
                while (key.size() <= option)
                    key << QString();
                // Later rows move up by one; the price text is taken over unchanged.
                key[option] = QString::number(index - 1);
                kept << key.join(QLatin1Char('/')) + QLatin1Char('=') + priceText;
                continue;
            }
        }
        bool valid = true;
        for (int n = 0; n < 3 && valid; ++n)
            valid = indexFits(indexAt(key, n), valueCounts[n]);
        if (valid)
            kept << entry;
    }
    kept.sort(Qt::CaseSensitive);
    return kept;
}

void MarketItemEditDlg::updateCustomPrices(int option, int removedRow)
{
    // The counts come from the list widgets, not from marketItem, so it matters whether a list is
    // changed before or after this call.
    const std::array<int, 3> counts{ui->lwOption1->count(), ui->lwOption2->count(), ui->lwOption3->count()};
    marketItem.option_custom_prices = updateCustomPrices(marketItem.option_custom_prices, counts, option, removedRow);
    ui->lwCustomPrices->clear();
    ui->lwCustomPrices->addItems(marketItem.option_custom_prices);
}

void MarketItemEditDlg::makeListItemsEditable()
{
    for (QListWidget *list : findChildren<QListWidget *>()) {
        // Changing an item's flags fires itemChanged, which would mark the product as modified
        // although the user did nothing.
        const bool blocked = list->blockSignals(true);
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (!(item->flags() & Qt::ItemIsEditable))
                item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        list->blockSignals(blocked);
    }
}

void MarketItemEditDlg::onCustomOptionAdd()
{
    const int option = senderOption(AddButton);
    if (option < 0 || valueCount(option) >= VrenkDataMarketPlaceItem::maxOptionValues)
        return;
    // The count is raised first, so the label is numbered from 1: the third value is called "New
    // option value 3", and its label belongs at index 2.
    const int count = ++valueCount(option);
    QStringList &labels = valueLabels(option);
    const QString label = tr("New option value %1").arg(count);
    // Labels beyond the old count name no value; the new value must show what it stores.
    if (labels.size() >= count)
        labels[count - 1] = label;
    else
        labels << label;
    QListWidget *list = valueList(option);
    list->addItem(label);
    list->scrollToItem(list->item(list->count() - 1));
    list->setCurrentRow(list->count() - 1);
    makeListItemsEditable();
    // Runs after the list has grown. When an option gets its first value, entries holding -1 for
    // it no longer fit and are dropped: "0/-1/-1=5" goes once the second option has a value.
    updateCustomPrices(-1, -1);
    modified = true;
}

void MarketItemEditDlg::onCustomOptionRemove()
{
    const int option = senderOption(RemoveButton);
    if (option < 0)
        return;
    QListWidget *list = valueList(option);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = list->row(selected.first());
    QStringList &labels = valueLabels(option);
    // There may be fewer labels than rows, in which case there is nothing to cut.
    if (row < labels.size())
        labels.removeAt(row);
    --valueCount(option);
    // Called while the list still holds the row, so the counts include the value being removed.
    updateCustomPrices(option, row);
    // takeItem hands the item over to the caller, who has to delete it.
    delete list->takeItem(row);
    // Only the edited language has lost its label so far; saveCurrentItem uses this record for the
    // others.
    removedValues << qMakePair(option, row);
    modified = true;
}

void MarketItemEditDlg::onCustomOptionEdit()
{
    const int option = senderOption(EditButton);
    if (option < 0)
        return;
    QListWidget *list = valueList(option);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // Opens the editor in the list itself; the new text arrives through onItemChanged.
    if (!selected.isEmpty())
        list->editItem(selected.first());
}

void MarketItemEditDlg::onItemSelectionChanged()
{
    const QString sequence = currentOptionSequence();
    const int entry = sequence.isEmpty() ? -1 : customPriceEntry(sequence);
    // This can fire the toggled slot while the field still shows the previous combination's price.
    // When the box is unticked here, the new combination is incomplete or has no entry, so that
    // slot removes nothing.
    ui->cbCustomPrice->setChecked(entry >= 0);
    if (entry >= 0)
        ui->leCustomPrice->setValue(marketItem.option_custom_prices.at(entry).section(QLatin1Char('='), 1, 1).toDouble());
    else
        ui->leCustomPrice->clear();
    for (int option = 0; option < 3; ++option) {
        const bool selected = !valueList(option)->selectedItems().isEmpty();
        optionButtons[option][RemoveButton]->setEnabled(selected);
        optionButtons[option][EditButton]->setEnabled(selected);
    }
    // A custom price needs a complete combination, not just one selected value.
    ui->cbCustomPrice->setEnabled(!sequence.isEmpty());
}

// Unticking deletes the combination's price. Ticking stores nothing; the price is saved when
// editing of the field ends.
void MarketItemEditDlg::on_cbCustomPrice_toggled(bool checked)
{
    const QString sequence = currentOptionSequence();
    if (ui->leCustomPrice->value() == 0)
        ui->leCustomPrice->clear();
    if (checked || sequence.isEmpty() || !customPriceFieldHoldsPrice())
        return;
    const int entry = customPriceEntry(sequence);
    if (entry < 0)
        return;
    marketItem.option_custom_prices.removeAt(entry);
    ui->leCustomPrice->clear();
    modified = true;
    // Nothing was removed from the options; the call filters and sorts the entries and refills
    // lwCustomPrices.
    updateCustomPrices(-1, -1);
}

// Brings the entry into line with the field once editing ends. A price replaces the existing entry
// or adds a new one, and an empty field removes the entry. With no complete combination nothing is
// stored, and the message appears only if a price was typed.
void MarketItemEditDlg::on_leCustomPrice_editingFinished()
{
    const QString sequence = currentOptionSequence();
    if (sequence.isEmpty()) {
        if (customPriceFieldHoldsPrice())
            StylizedMessageBox::information(this, QStringLiteral("Invalid sequence..."),
                                            QStringLiteral("The option sequence is invalid."),
                                            QStringLiteral("Please select a value for each option."), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    // Zero counts as no price: clearing the field here makes hasPrice false, so typing 0 deletes
    // an existing entry.
    if (ui->leCustomPrice->value() == 0)
        ui->leCustomPrice->clear();
    const bool hasPrice = customPriceFieldHoldsPrice();
    // The text has no currency and reads back as the same number, so 12.5 is stored as "12.5" for
    // the combination.
    const QString price = marketAmountText(ui->leCustomPrice->value());
    const int entry = customPriceEntry(sequence);
    QStringList &entries = marketItem.option_custom_prices;
    if (hasPrice && entry >= 0) {
        entries[entry] = QStringLiteral("%1=%2").arg(sequence, price);
        modified = true;
    } else if (entry >= 0) {
        entries.removeAt(entry);
        modified = true;
    } else if (hasPrice) {
        entries << QStringLiteral("%1=%2").arg(sequence, price);
        modified = true;
    }
    updateCustomPrices(-1, -1);
}
