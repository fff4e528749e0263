#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

class HyperLink;
class MarketOptions;
class MarketScriptLinks;
class QListWidgetItem;

namespace Ui {
class UIMarketPaymentOptions;
}

// Edits what one accepted payment type needs: the seller address (0, cheque), the bank details
// (1, wire transfer), the PayPal account (2) or the shop's own payment script with up to five
// included files (3). Works on a copy of the caller's values.
class UIMarketPaymentOptions : public QDialog
{
    Q_OBJECT

public:
    // Keys of the payment options values.
    enum ValueKey {
        SellerAddress = 0,
        BankAccount = 1,
        PaypalEmail = 2,
        NativePaypalCart = 3,
        BankScript = 4,
        BankScriptLinks = 5,
    };

    UIMarketPaymentOptions(const QString &title, int paymentType, const QMap<int, QVariant> *values,
                           MarketOptions *options, QWidget *parent = nullptr);
    ~UIMarketPaymentOptions() override;

    // Read it only after an accepted run.
    QMap<int, QVariant> &values() { return m_values; }

    // True when every listed type has what it needs; otherwise false after telling the user about
    // the first failure. The message goes over the active window, else over fallbackParent.
    static bool checkPaymentSettings(const QMap<int, QVariant> &values, const QList<int> &paymentTypes,
                                     QWidget *fallbackParent = nullptr);

    static const QString &sellerAddressSample();
    static const QString &bankAccountSample();

public slots:
    void accept() override;

protected slots:
    void on_pbEditBankScript_clicked();
    void on_sbAddBankScriptLink_clicked();
    void on_sbRemoveBankScriptLink_clicked();
    void on_sbEditBankScriptLink_clicked();
    void on_lwBankScriptLinks_itemSelectionChanged();

private:
    void loadValues(int paymentType);

    std::unique_ptr<Ui::UIMarketPaymentOptions> ui;
    std::unique_ptr<MarketScriptLinks> scriptLinks;
    const QMap<int, QVariant> *m_callerValues;
    MarketOptions *m_options;
    QMap<int, QVariant> m_values;
};
