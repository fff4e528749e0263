#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class MarketOptions;

namespace Ui {
class UIMarketPaymentFormScriptEditor;
}

// Edits the code of the shop's own payment form, beside its help text; the code can be reset
// to the template shipped with the program.
class UIMarketPaymentFormScriptEditor : public QDialog
{
    Q_OBJECT

public:
    UIMarketPaymentFormScriptEditor(const QString &script, MarketOptions *options, QWidget *parent = nullptr);
    ~UIMarketPaymentFormScriptEditor() override;

    // Not trimmed: the caller keeps what it needs.
    QString script() const;

protected slots:
    void onResetFormCode();

private:
    std::unique_ptr<Ui::UIMarketPaymentFormScriptEditor> ui;
};
