/*
 * Edits progressive steps through a list widget and a modal value dialog. The steps live in
 * m_values, and the rows are only a view of it, each holding the index of its step. Every change
 * ends in refreshList(), which sorts the steps, rebuilds the rows and, for changes made by the
 * user, emits both valuesChanged signals. Values and texts set by the caller refresh the view
 * silently.
 */
#include "shop/ProgressiveValuesEditor.h"

#include "ui_ProgressiveValuesEditor.h"

#include "shop/UIProgressiveValueEditor.h"
#include "widgets/DialogHelpers.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <algorithm>

namespace {

// Independent of the user's locale: "10", "2.5", "12345.7", "1e+06".
QString lineNumber(double value)
{
    // For display only: 12345.67 is shown as "12345.7" while m_values keeps the full number.
    return QString::number(value, 'g', 6);
}

} // namespace

ProgressiveValuesEditor::ProgressiveValuesEditor(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ProgressiveValuesEditor>())
{
    // Queued connections can carry the list in valuesChanged only once its type is registered.
    qRegisterMetaType<ProgressiveValuePairList>("ProgressiveValuePairList");
    // setupUi() also connects the on_<widget>_<signal> slots by name, so renaming a widget or such
    // a slot breaks the connection without a compile error.
    ui->setupUi(this);
    ui->sgbValues->addButton(ui->sbAdd);
    ui->sgbValues->addButton(ui->sbEdit);
    ui->sgbValues->addButton(ui->sbRemove);
    // Nothing has been selected yet, so no signal would set the buttons' first state.
    on_lwValues_itemSelectionChanged();
    installDeleteShortcuts(ui->lwValues, this, SLOT(on_sbRemove_clicked()), nullptr, Qt::WidgetShortcut);
    connect(ui->lwValues, &QListWidget::itemDoubleClicked, this, &ProgressiveValuesEditor::on_sbEdit_clicked);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
ProgressiveValuesEditor::~ProgressiveValuesEditor() = default;

void ProgressiveValuesEditor::setValues(const ProgressiveValuePairList &values)
{
    m_values = values;
    refreshList(false);
}

void ProgressiveValuesEditor::setDisplayTexts(const ProgressiveValuesDisplayTexts &texts)
{
    m_texts = texts;
    updateToolTips();
    // The rows contain the units, so new texts need new rows.
    refreshList(false);
}

void ProgressiveValuesEditor::updateToolTips()
{
    if (m_texts.defaultToolTips) {
        ui->sbAdd->setToolTip(tr("Add a new value..."));
        ui->sbEdit->setToolTip(tr("Edit the current value..."));
        ui->sbRemove->setToolTip(tr("Remove the current value..."));
    } else {
        ui->sbAdd->setToolTip(m_texts.addToolTip);
        ui->sbEdit->setToolTip(m_texts.editToolTip);
        ui->sbRemove->setToolTip(m_texts.removeToolTip);
    }
}

void ProgressiveValuesEditor::refreshList(bool emitChanges)
{
    // The selection is remembered as a row number, since clear() destroys the items.
    const QList<QListWidgetItem *> selected = ui->lwValues->selectedItems();
    const int row = selected.isEmpty() ? -1 : ui->lwValues->row(selected.first());
    // Pairs order by threshold, then by amount.
    std::sort(m_values.begin(), m_values.end());

    // Blocked so that the selection slot does not run on a half-built list. The signals are back
    // before setCurrentRow(), so that the buttons follow the restored row.
    const bool wasBlocked = ui->lwValues->blockSignals(true);
    ui->lwValues->clear();
    for (const QPair<double, double> &pair : std::as_const(m_values)) {
        // The step (10, 2.5) with units "kg" and "EUR" reads "> 10 kg (2.5 EUR)". Passing all
        // texts to one arg() call keeps a "%1" inside a unit from being replaced.
        auto *item = new QListWidgetItem(QStringLiteral("> %1 %2 (%3 %4)")
                                             .arg(lineNumber(pair.first), m_texts.moreUnit, lineNumber(pair.second),
                                                  m_texts.valueUnit));
        // The index is valid because sorting came first. Identical pairs all get the index of the
        // first one, which makes no difference as they are interchangeable.
        item->setData(Qt::UserRole, int(m_values.indexOf(pair)));
        ui->lwValues->addItem(item);
    }
    ui->lwValues->blockSignals(wasBlocked);
    ui->lwValues->setCurrentRow(row);

    if (emitChanges) {
        emit valuesChanged();
        emit valuesChanged(m_values);
    }
}

void ProgressiveValuesEditor::showDuplicateMessage()
{
    StylizedMessageBox::information(this, tr("Information..."), tr("An entry with the same value already exists."),
                                    tr("Please use another value entry."), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

void ProgressiveValuesEditor::on_sbAdd_clicked()
{
    const QPair<double, double> none(-1, -1);
    UIProgressiveValueEditor dialog(&none, m_texts, this);
    if (!ModalRunner::exec(&dialog))
        return;
    const double more = dialog.moreValue();
    // Only thresholds count: with (10, 2) in the list, (10, 3) is refused too.
    const bool duplicate = std::any_of(m_values.cbegin(), m_values.cend(),
                                       [more](const QPair<double, double> &pair) { return pair.first == more; });
    if (duplicate) {
        showDuplicateMessage();
        return;
    }
    m_values.append(qMakePair(more, dialog.value()));
    refreshList(true);
}

void ProgressiveValuesEditor::on_sbEdit_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwValues->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = selected.first()->data(Qt::UserRole).toInt();
    if (index < 0 || index >= m_values.size())
        return;
    // A copy, still needed after the dialog to tell the edited step from the others.
    const QPair<double, double> edited = m_values.at(index);
    UIProgressiveValueEditor dialog(&edited, m_texts, this);
    if (!ModalRunner::exec(&dialog))
        return;
    const double more = dialog.moreValue();
    // The edited step itself, or an identical copy of it, is no duplicate.
    const auto repeats = [more, &edited](const QPair<double, double> &pair) {
        // Editing (10, 2) into (10, 3) passes, as the only step at 10 is the edited one. Changing
        // it to threshold 20 is refused when (20, 5) exists.
        return pair.first == more && pair != edited;
    };
    const bool duplicate = std::any_of(m_values.cbegin(), m_values.cend(), repeats);
    if (duplicate) {
        showDuplicateMessage();
        return;
    }
    // The step is replaced in place; refreshList() then sorts it to where its new threshold
    // belongs.
    m_values[index] = qMakePair(more, dialog.value());
    refreshList(true);
}

void ProgressiveValuesEditor::on_sbRemove_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwValues->selectedItems();
    if (selected.isEmpty())
        return;
    // The index is read before the item that holds it is deleted.
    const int index = selected.first()->data(Qt::UserRole).toInt();
    if (index >= 0 && index < m_values.size())
        m_values.removeAt(index);
    // Deleted before the refresh, so that the row refreshList() remembers is not the removed one.
    delete selected.first();
    refreshList(true);
}

void ProgressiveValuesEditor::on_lwValues_itemSelectionChanged()
{
    const bool hasSelection = !ui->lwValues->selectedItems().isEmpty();
    ui->sbEdit->setEnabled(hasSelection);
    ui->sbRemove->setEnabled(hasSelection);
    ui->sbAdd->setEnabled(true);
}
