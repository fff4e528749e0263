#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

class HyperLink;
class MarketOptions;
class MarketScriptLinks;
class QListWidgetItem;

namespace Ui {
class UIMarketPaymentFormEditor;
}

// Edits the shop's own payment form: its code (0) and up to five resource files it may use (1).
// Works on a copy of the caller's values.
class UIMarketPaymentFormEditor : public QDialog
{
    Q_OBJECT

public:
    enum ValueKey { FormScript = 0, FormScriptLinks = 1 };

    UIMarketPaymentFormEditor(const QString &title, const QMap<int, QVariant> *values, MarketOptions *options,
                              QWidget *parent = nullptr);
    ~UIMarketPaymentFormEditor() override;

    // Read it only after an accepted run.
    QMap<int, QVariant> &values() { return m_values; }

public slots:
    // Refuses an empty form code.
    void accept() override;

protected slots:
    void on_pbEditPaymentFormScript_clicked();
    void on_sbAddPaymentFormScriptLink_clicked();
    void on_sbRemovePaymentFormScriptLink_clicked();
    void on_sbEditPaymentFormScriptLink_clicked();
    void on_lwPaymentFormScriptLinks_itemSelectionChanged();

private:
    void loadValues();

    std::unique_ptr<Ui::UIMarketPaymentFormEditor> ui;
    std::unique_ptr<MarketScriptLinks> scriptLinks;
    const QMap<int, QVariant> *m_callerValues;
    MarketOptions *m_options;
    QMap<int, QVariant> m_values;
};
