/*
 * Edits the settings of one payment type on a page chosen by its number, and checks such settings
 * for this dialog and for outside callers. The constructor copies the caller's map into m_values
 * and fills the widgets from it. The file links live in the MarketScriptLinks helper and the other
 * fields in their widgets until accept() gathers them, while the bank script goes into m_values as
 * soon as its own editor is accepted. The static check then decides whether the dialog may close.
 */
#include "shop/UIMarketPaymentOptions.h"

#include "ui_UIMarketPaymentOptions.h"

#include "shop/MarketScriptLinks.h"
#include "shop/UIMarketBankScriptEditor.h"
#include "values/HyperLink.h"
#include "widgets/DialogHelpers.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QRegularExpressionValidator>

namespace {

// The texts come in as untranslated literals, marked with QT_TR_NOOP where they are written, and
// are translated here in the UIMarketPaymentOptions context. A new message needs the same marking,
// or the translation tools won't pick it up.
void showCheckMessage(QWidget *fallbackParent, const char *title, const char *headline, const char *detail)
{
    // There is no active window while another application has the focus; the caller's widget then
    // takes its place.
    QWidget *parent = QApplication::activeWindow();
    if (!parent)
        parent = fallbackParent;
    StylizedMessageBox::information(parent, UIMarketPaymentOptions::tr(title), UIMarketPaymentOptions::tr(headline),
                                    UIMarketPaymentOptions::tr(detail), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

} // namespace

const QString &UIMarketPaymentOptions::sellerAddressSample()
{
    // Built once, on the first call, so the returned reference stays valid after the call.
    static const QString sample =
        QStringLiteral("FIRST_NAME NAME\nXX STREET\nApartment XX\nZIPCODE TOWN\nCOUNTRY");
    return sample;
}

const QString &UIMarketPaymentOptions::bankAccountSample()
{
    static const QString sample = QStringLiteral("BIC: ZZZZZZZZ\nIBAN: ZZXX XXXX XXXX XXXX XXXX XXXX XXX");
    return sample;
}

UIMarketPaymentOptions::UIMarketPaymentOptions(const QString &title, int paymentType,
                                               const QMap<int, QVariant> *values, MarketOptions *options,
                                               QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UIMarketPaymentOptions>()), m_callerValues(values), m_options(options)
{
    HyperLink::registerMetaTypes();
    setWindowTitle(title);
    ui->setupUi(this);
    // Must follow setupUi(), which creates the four widgets handed over here, and come before
    // loadValues(), which fills the list through this helper.
    scriptLinks = std::make_unique<MarketScriptLinks>(ui->lwBankScriptLinks, ui->sbAddBankScriptLink, ui->sbRemoveBankScriptLink, ui->sbEditBankScriptLink);
    ui->label_check_sample->setText(sellerAddressSample());
    ui->label_wire_sample->setText(bankAccountSample());
    ui->sgbBankScript->addButton(ui->sbAddBankScriptLink);
    ui->sgbBankScript->addButton(ui->sbRemoveBankScriptLink);
    ui->sgbBankScript->addButton(ui->sbEditBankScriptLink);
    setFixedDialogSize(this);
    loadValues(paymentType);
}

UIMarketPaymentOptions::~UIMarketPaymentOptions() = default;

void UIMarketPaymentOptions::loadValues(int paymentType)
{
    // Without caller values the map stays empty, and the lookups below then give empty texts, an
    // unchecked box and an empty link list.
    if (m_callerValues)
        m_values = *m_callerValues;
    // The payment type is used directly as the page index, and accept() reads the index back as
    // the type, so the order of the pages in the form must follow the type numbers.
    ui->swPages->setCurrentIndex(paymentType);
    // The samples only show the expected shape: an untouched page keeps its value empty, so that
    // the check refuses it instead of the shop showing buyers a made-up address or account.
    ui->pteSellerAddress->setPlaceholderText(sellerAddressSample());
    ui->pteSellerAddress->setPlainText(m_values.value(SellerAddress).toString());
    ui->pteBankAccountInformations->setPlaceholderText(bankAccountSample());
    ui->pteBankAccountInformations->setPlainText(m_values.value(BankAccount).toString());
    ui->leEmailPaypalAccount->setText(m_values.value(PaypalEmail).toString());
    ui->cb_use_native_paypal_cart->setChecked(m_values.value(NativePaypalCart).toBool());
    scriptLinks->fill(m_values.value(BankScriptLinks).value<QList<HyperLink>>());
}

void UIMarketPaymentOptions::on_lwBankScriptLinks_itemSelectionChanged()
{
    scriptLinks->selectionChanged();
}

void UIMarketPaymentOptions::on_sbAddBankScriptLink_clicked()
{
    scriptLinks->add(this);
}

void UIMarketPaymentOptions::on_sbEditBankScriptLink_clicked()
{
    scriptLinks->editSelected(this);
}

void UIMarketPaymentOptions::on_sbRemoveBankScriptLink_clicked()
{
    scriptLinks->removeSelected();
}

void UIMarketPaymentOptions::on_pbEditBankScript_clicked()
{
    // The script has no widget in this dialog: it goes from m_values to the editor and back.
    // Cancelling the editor keeps the former script, and cancelling this dialog leaves the
    // caller's map untouched.
    UIMarketBankScriptEditor editor(m_values.value(BankScript).toString(), m_options, this);
    if (ModalRunner::exec(&editor) == QDialog::Accepted)
        m_values[BankScript] = editor.script().trimmed();
}

void UIMarketPaymentOptions::accept()
{
    const QList<HyperLink> links = scriptLinks->links();
    // simplified() turns a text of nothing but spaces and newlines into an empty one, which the
    // check below then refuses.
    m_values[SellerAddress] = ui->pteSellerAddress->toPlainText().simplified();
    m_values[BankAccount] = ui->pteBankAccountInformations->toPlainText().simplified();
    m_values[PaypalEmail] = ui->leEmailPaypalAccount->text().simplified();
    m_values[NativePaypalCart] = ui->cb_use_native_paypal_cart->isChecked();
    m_values[BankScriptLinks] = QVariant::fromValue(links);
    // The values of all pages are stored, but only the page on show is checked. After a refusal
    // the dialog stays open, and the next try writes these keys again.
    if (checkPaymentSettings(m_values, {ui->swPages->currentIndex()}, this))
        QDialog::accept();
}

bool UIMarketPaymentOptions::checkPaymentSettings(const QMap<int, QVariant> &values, const QList<int> &paymentTypes,
                                                  QWidget *fallbackParent)
{
    // Stops at the first failure, so the user gets one message at a time: for types 0 and 2 with
    // both values empty, only the seller address is reported. Types other than 0, 1 and 2 have no
    // test here and pass, as does an empty list.
    for (const int type : paymentTypes) {
        if (type == 0 && values.value(SellerAddress).toString().isEmpty()) {
            showCheckMessage(fallbackParent, QT_TR_NOOP("Payment type..."),
                             QT_TR_NOOP("The seller address is invalid for 'Check' payment."),
                             QT_TR_NOOP("Please fill the seller address."));
            return false;
        }
        if (type == 1 && values.value(BankAccount).toString().isEmpty()) {
            showCheckMessage(fallbackParent, QT_TR_NOOP("Payment type..."),
                             QT_TR_NOOP("The bank account informations is invalid for 'Transfert' payment."),
                             QT_TR_NOOP("Please fill the bank account informations."));
            return false;
        }
        if (type == 2) {
            // A copy, because validate() takes a changeable string and the caller's map is const.
            QString email = values.value(PaypalEmail).toString();
            if (email.isEmpty()) {
                showCheckMessage(fallbackParent, QT_TR_NOOP("Payment type..."),
                                 QT_TR_NOOP("The paypal email address can't be empty when using 'Paypal' payment."),
                                 QT_TR_NOOP("Please fill the paypal email address."));
                return false;
            }
            int position = 0;
            // Intermediate is refused too: a line edit accepts that state while the user is
            // typing, but here the address has to be complete.
            if (emailValidator()->validate(email, position) != QValidator::Acceptable) {
                showCheckMessage(fallbackParent, QT_TR_NOOP("Paypal Email..."),
                                 QT_TR_NOOP("The paypal email address is not valid."),
                                 QT_TR_NOOP("Please fill correctly the paypal email address."));
                return false;
            }
        }
    }
    return true;
}
