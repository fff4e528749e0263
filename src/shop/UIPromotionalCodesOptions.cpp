/*
 * Keeps each promotional code as a list row: the row's UserRole data holds the real name and
 * value, and its visible text is derived from them. The constructor turns "code=value" texts into
 * rows and promoCodes() turns rows back into texts. The edit fields act on the selected row, and
 * changes to a row go through updateEntry(), which keeps data and visible text in step. Selecting
 * a row loads it into the fields with the code and value signals blocked, so that loading isn't
 * taken for an edit. Duplicate names may exist while editing; accept() stops them.
 */
#include "shop/UIPromotionalCodesOptions.h"

#include "ui_UIPromotionalCodesOptions.h"

#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QListWidgetItem>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Numbers the new codes of the whole run; never saved.
int newCodeCounter = 0;

// The shortest form with six significant digits: "7.5", "15", "1e+06".
QString valueText(double value)
{
    return QString::number(value, 'g', 6);
}

PairPromoCode entryOf(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).value<PairPromoCode>();
}

} // namespace

UIPromotionalCodesOptions::UIPromotionalCodesOptions(const QStringList &codes, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UIPromotionalCodesOptions>())
{
    qRegisterMetaType<PairPromoCode>("PairPromoCode");
    ui->setupUi(this);
    ui->lCode->setText(ui->lCode->text() + QLatin1Char(':'));
    ui->lValue->setText(ui->lValue->text() + QLatin1Char(':'));

    addButton = new StylizedButton(ui->sgbEdit);
    setEmbossedIcon(addButton, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    ui->sgbEdit->addButton(addButton);
    removeButton = new StylizedButton(ui->sgbEdit);
    setEmbossedIcon(removeButton, QPixmap(QStringLiteral(":/normal_mac_icones/remove.png")));
    // Nothing is selected yet; on_lwCodes_itemSelectionChanged() switches the button from then on.
    removeButton->setEnabled(false);
    ui->sgbEdit->addButton(removeButton);

    // Keeps "=" from being typed into a name, where it would break the "code=value" form when the
    // text is split again.
    ui->leCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_-]+")), this));
    connect(addButton, &QAbstractButton::clicked, this, &UIPromotionalCodesOptions::addEntry);
    connect(removeButton, &QAbstractButton::clicked, this, &UIPromotionalCodesOptions::removeEntry);

    for (const QString &code : codes) {
        // "A=5" gives the name "A" and the value "5". "A=" has a single part, so its value is
        // empty and the row shows "A (0.00)".
        const QStringList parts = code.split(QLatin1Char('='), Qt::SkipEmptyParts);
        const PairPromoCode pair(parts.value(0), parts.value(1));
        updateEntry(new QListWidgetItem(ui->lwCodes), pair);
    }
}

UIPromotionalCodesOptions::~UIPromotionalCodesOptions() = default;

QStringList UIPromotionalCodesOptions::promoCodes() const
{
    QStringList codes;
    for (int row = 0; row < ui->lwCodes->count(); ++row) {
        const PairPromoCode pair = entryOf(ui->lwCodes->item(row));
        // Taken from the stored pair, not the visible text, so "150%" comes back as "150%"
        // although the row shows "100.00%". The two-argument arg() fills both places in one pass,
        // so a "%2" inside a name isn't replaced.
        codes << QStringLiteral("%1=%2").arg(pair.first, pair.second);
    }
    return codes;
}

void UIPromotionalCodesOptions::updateEntry(QListWidgetItem *item, const PairPromoCode &pair)
{
    // A copy, since remove() below changes the string in place while the pair must be stored with
    // its "%". "7.5%" is shown as "7.50%" and "7.5" as "7.50".
    QString value = pair.second;
    QString shown;
    if (value.contains(QLatin1Char('%'))) {
        // Only the display is capped: the entry keeps what it was given.
        const double percent = qMin(value.remove(QLatin1Char('%')).toDouble(), 100.0);
        shown = QString::number(percent, 'f', 2) + QLatin1Char('%');
    } else {
        shown = QString::number(value.toDouble(), 'f', 2);
    }
    item->setData(Qt::DisplayRole, QStringLiteral("%1 (%2)").arg(pair.first, shown));
    item->setData(Qt::UserRole, QVariant::fromValue(pair));
}

QListWidgetItem *UIPromotionalCodesOptions::selectedEntry() const
{
    const QList<QListWidgetItem *> selected = ui->lwCodes->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void UIPromotionalCodesOptions::accept()
{
    QStringList seen;
    for (int row = 0; row < ui->lwCodes->count(); ++row) {
        QListWidgetItem *item = ui->lwCodes->item(row);
        const QString code = entryOf(item).first;
        if (seen.contains(code, Qt::CaseInsensitive)) {
            // Selecting the later of the two rows loads it into the fields, ready to be renamed.
            ui->lwCodes->setCurrentItem(item);
            ui->lwCodes->scrollToItem(item);
            StylizedMessageBox::information(this, tr("Informations..."), tr("The codes can't have the same name."),
                                            QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return;
        }
        seen << code;
    }
    QDialog::accept();
}

void UIPromotionalCodesOptions::addEntry()
{
    auto *item = new QListWidgetItem(ui->lwCodes);
    // The number comes from the counter alone, without a look at the rows; if the name is already
    // in the list, accept() refuses the pair until one is renamed.
    const PairPromoCode pair(QStringLiteral("PROMO_%1").arg(newCodeCounter), QStringLiteral("0.00"));
    ++newCodeCounter;
    // The pair must be stored before the row becomes current, because the selection handler reads
    // it to fill the fields.
    updateEntry(item, pair);
    ui->lwCodes->setCurrentItem(item);
    ui->lwCodes->scrollToItem(item);
}

void UIPromotionalCodesOptions::removeEntry()
{
    // Deleting an item also takes it out of its list widget, and with no selection this deletes a
    // null pointer, which does nothing.
    delete selectedEntry();
}

void UIPromotionalCodesOptions::on_lwCodes_itemSelectionChanged()
{
    QListWidgetItem *item = selectedEntry();
    const bool hasEntry = item != nullptr;
    removeButton->setEnabled(hasEntry);
    ui->leCode->setEnabled(hasEntry);
    ui->dsbValue->setEnabled(hasEntry);
    ui->cbPercent->setEnabled(hasEntry);

    // The percent box stays live: a flip rewrites the entry's value text and runs this again.
    const bool codeBlocked = ui->leCode->blockSignals(true);
    const bool valueBlocked = ui->dsbValue->blockSignals(true);
    if (item) {
        const PairPromoCode pair = entryOf(item);
        ui->leCode->setText(pair.first);
        if (pair.second.contains(QLatin1Char('%'))) {
            ui->dsbValue->setSuffix(QStringLiteral("%"));
            ui->dsbValue->setValue(QString(pair.second).remove(QLatin1Char('%')).toDouble());
            // If this flips the box, on_cbPercent_toggled() runs for the row just selected, turns
            // "7.50%" into "7.5%" and calls this method again. The box then agrees with the entry,
            // so no further signal follows and the nesting ends.
            ui->cbPercent->setChecked(true);
        } else {
            ui->dsbValue->setSuffix(QString());
            ui->dsbValue->setValue(pair.second.toDouble());
            ui->cbPercent->setChecked(false);
        }
    } else {
        ui->leCode->clear();
        ui->dsbValue->setValue(0);
        // This may emit toggled as well, but that handler finds no selected row and returns.
        ui->cbPercent->setChecked(false);
    }
    // Puts back the former state instead of plain false: a nested run must leave the signals
    // blocked for the outer run, which is still filling the fields.
    ui->leCode->blockSignals(codeBlocked);
    ui->dsbValue->blockSignals(valueBlocked);
}

void UIPromotionalCodesOptions::on_leCode_textChanged(const QString &text)
{
    QListWidgetItem *item = selectedEntry();
    if (!item)
        return;
    PairPromoCode pair = entryOf(item);
    pair.first = text;
    updateEntry(item, pair);
}

void UIPromotionalCodesOptions::on_dsbValue_valueChanged(double value)
{
    QListWidgetItem *item = selectedEntry();
    if (!item)
        return;
    PairPromoCode pair = entryOf(item);
    // The number box holds no percent sign, so the sign is added again from the check box: 15 with
    // the box checked is stored as "15%".
    pair.second = valueText(value);
    if (ui->cbPercent->isChecked())
        pair.second += QLatin1Char('%');
    updateEntry(item, pair);
}

void UIPromotionalCodesOptions::on_cbPercent_toggled(bool checked)
{
    QListWidgetItem *item = selectedEntry();
    if (!item)
        return;
    PairPromoCode pair = entryOf(item);
    // Only the sign changes, not the amount: unchecking turns "15%" into "15", and checking turns
    // "0.00" into "0%".
    pair.second = valueText(QString(pair.second).remove(QLatin1Char('%')).toDouble());
    if (checked)
        pair.second += QLatin1Char('%');
    updateEntry(item, pair);
    // Reloads the fields from the rewritten entry, so that the number box gains or loses its "%"
    // suffix.
    on_lwCodes_itemSelectionChanged();
}
