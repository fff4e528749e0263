/*
 * Edits a payment form's script and its list of links on a private copy of the caller's value map.
 * The constructor copies the map and fills the link list from it. Button slots hand link work to
 * the MarketScriptLinks helper, while the script is edited in a nested dialog. The links return to
 * the copy only on OK, which is refused while the script is blank.
 */
#include "shop/UIMarketPaymentFormEditor.h"

#include "ui_UIMarketPaymentFormEditor.h"

#include "shop/MarketScriptLinks.h"
#include "shop/UIMarketPaymentFormScriptEditor.h"
#include "values/HyperLink.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>

UIMarketPaymentFormEditor::UIMarketPaymentFormEditor(const QString &title, const QMap<int, QVariant> *values,
                                                     MarketOptions *options, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UIMarketPaymentFormEditor>()), m_callerValues(values), m_options(options)
{
    HyperLink::registerMetaTypes();
    // A null map is allowed and leaves the copy empty, so the dialog starts with no links or
    // script.
    if (m_callerValues)
        m_values = *m_callerValues;
    ui->setupUi(this);
    // Must come after setupUi(), which creates these widgets, and before loadValues(), which uses
    // the helper.
    scriptLinks = std::make_unique<MarketScriptLinks>(ui->lwPaymentFormScriptLinks, ui->sbAddPaymentFormScriptLink, ui->sbRemovePaymentFormScriptLink, ui->sbEditPaymentFormScriptLink);
    setWindowTitle(title);
    ui->sgbPaymentFormScript->addButton(ui->sbAddPaymentFormScriptLink);
    ui->sgbPaymentFormScript->addButton(ui->sbRemovePaymentFormScriptLink);
    ui->sgbPaymentFormScript->addButton(ui->sbEditPaymentFormScriptLink);
    setFixedDialogSize(this);
    loadValues();
}

UIMarketPaymentFormEditor::~UIMarketPaymentFormEditor() = default;

void UIMarketPaymentFormEditor::loadValues()
{
    // A missing key yields an empty list.
    scriptLinks->fill(m_values.value(FormScriptLinks).value<QList<HyperLink>>());
}

void UIMarketPaymentFormEditor::on_lwPaymentFormScriptLinks_itemSelectionChanged()
{
    scriptLinks->selectionChanged();
}

void UIMarketPaymentFormEditor::on_sbAddPaymentFormScriptLink_clicked()
{
    scriptLinks->add(this);
}

void UIMarketPaymentFormEditor::on_sbEditPaymentFormScriptLink_clicked()
{
    scriptLinks->editSelected(this);
}

void UIMarketPaymentFormEditor::on_sbRemovePaymentFormScriptLink_clicked()
{
    scriptLinks->removeSelected();
}

void UIMarketPaymentFormEditor::on_pbEditPaymentFormScript_clicked()
{
    UIMarketPaymentFormScriptEditor editor(m_values.value(FormScript).toString(), m_options, this);
    // Cancelling the nested editor keeps the previous script.
    if (ModalRunner::exec(&editor) == QDialog::Accepted)
        m_values[FormScript] = editor.script().trimmed();
}

void UIMarketPaymentFormEditor::accept()
{
    const QList<HyperLink> links = scriptLinks->links();
    // Stored before the script check, so a refused OK has already updated the copy; the next OK
    // overwrites it.
    m_values[FormScriptLinks] = QVariant::fromValue(links);
    // A missing key, an empty script and one of only spaces or newlines all count as blank.
    if (m_values.value(FormScript).toString().trimmed().isEmpty()) {
        QWidget *parent = QApplication::activeWindow();
        StylizedMessageBox::information(parent ? parent : this, QString(), tr("The script can't be empty."), QString(),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        // Skipping QDialog::accept() keeps the dialog open with its edits.
        return;
    }
    QDialog::accept();
}
