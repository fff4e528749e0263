#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class HyperLink;
class MarketOptions;

namespace Ui {
class UIMarketBankScriptEditor;
}

// What the help pane above a shop script lists: the attached files, then the PHP variables that
// the generated shop hands over. The form code's help offers image tags and stops before the
// buyer's address fields.
enum class MarketScriptKind { BankScript, PaymentForm };
QString marketScriptHelpText(const HyperLink *links, int count, MarketScriptKind kind);

// Edits the PHP payment script of the shop's own card payment, beside its help text.
class UIMarketBankScriptEditor : public QDialog
{
    Q_OBJECT

public:
    UIMarketBankScriptEditor(const QString &script, MarketOptions *options, QWidget *parent = nullptr);
    ~UIMarketBankScriptEditor() override;

    // Not trimmed: the caller keeps what it needs.
    QString script() const;

private:
    std::unique_ptr<Ui::UIMarketBankScriptEditor> ui;
};
