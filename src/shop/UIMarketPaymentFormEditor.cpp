#include "shop/UIMarketPaymentFormEditor.h"

#include "ui_UIMarketPaymentFormEditor.h"

#include "inspector/VrenkLinkDialog.h"
#include "model/WebProject.h"
#include "shop/UIMarketPaymentFormScriptEditor.h"
#include "values/HyperLink.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>

namespace {

constexpr int maxLinks = 5;
// "No link" and "Internal file link".
constexpr int fileLinkTypes = 17;

} // namespace

UIMarketPaymentFormEditor::UIMarketPaymentFormEditor(const QString &title, const QMap<int, QVariant> *values,
                                                     MarketOptions *options, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UIMarketPaymentFormEditor>()), m_callerValues(values), m_options(options)
{
    HyperLink::registerMetaTypes();
    if (m_callerValues)
        m_values = *m_callerValues;
    ui->setupUi(this);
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
    const QList<HyperLink> links = m_values.value(FormScriptLinks).value<QList<HyperLink>>();
    for (const HyperLink &link : links)
        setLinkItem(new QListWidgetItem(ui->lwPaymentFormScriptLinks), link);
    updateAddButton();
    ui->sbRemovePaymentFormScriptLink->setEnabled(false);
    ui->sbEditPaymentFormScriptLink->setEnabled(false);
}

void UIMarketPaymentFormEditor::setLinkItem(QListWidgetItem *item, const HyperLink &link)
{
    item->setData(Qt::DisplayRole, link.displayText(WebProject::currentProject(), false));
    item->setData(Qt::UserRole, QVariant::fromValue(link));
}

void UIMarketPaymentFormEditor::updateAddButton()
{
    ui->sbAddPaymentFormScriptLink->setEnabled(ui->lwPaymentFormScriptLinks->count() < maxLinks);
}

void UIMarketPaymentFormEditor::on_lwPaymentFormScriptLinks_itemSelectionChanged()
{
    const bool selected = !ui->lwPaymentFormScriptLinks->selectedItems().isEmpty();
    updateAddButton();
    ui->sbRemovePaymentFormScriptLink->setEnabled(selected);
    ui->sbEditPaymentFormScriptLink->setEnabled(selected);
}

void UIMarketPaymentFormEditor::on_sbAddPaymentFormScriptLink_clicked()
{
    VrenkLinkDialog dialog(this, HyperLink(), fileLinkTypes, false);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted) {
        auto *item = new QListWidgetItem(ui->lwPaymentFormScriptLinks);
        setLinkItem(item, dialog.getValue());
        ui->lwPaymentFormScriptLinks->setCurrentItem(item);
        ui->lwPaymentFormScriptLinks->scrollToItem(item);
    }
    updateAddButton();
}

void UIMarketPaymentFormEditor::on_sbEditPaymentFormScriptLink_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwPaymentFormScriptLinks->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    VrenkLinkDialog dialog(this, item->data(Qt::UserRole).value<HyperLink>(), fileLinkTypes, false);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        setLinkItem(item, dialog.getValue());
}

void UIMarketPaymentFormEditor::on_sbRemovePaymentFormScriptLink_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwPaymentFormScriptLinks->selectedItems();
    if (!selected.isEmpty())
        delete selected.first();
    updateAddButton();
}

void UIMarketPaymentFormEditor::on_pbEditPaymentFormScript_clicked()
{
    UIMarketPaymentFormScriptEditor editor(m_values.value(FormScript).toString(), m_options, this);
    if (ModalRunner::exec(&editor) == QDialog::Accepted)
        m_values[FormScript] = editor.script().trimmed();
}

void UIMarketPaymentFormEditor::accept()
{
    QList<HyperLink> links;
    for (int row = 0; row < ui->lwPaymentFormScriptLinks->count(); ++row)
        links << ui->lwPaymentFormScriptLinks->item(row)->data(Qt::UserRole).value<HyperLink>();
    m_values[FormScriptLinks] = QVariant::fromValue(links);
    if (m_values.value(FormScript).toString().trimmed().isEmpty()) {
        QWidget *parent = QApplication::activeWindow();
        StylizedMessageBox::information(parent ? parent : this, QString(), tr("The script can't be empty."), QString(),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    QDialog::accept();
}
