/*
 * Shows form code in a plain-text editor beside a read-only help pane. The constructor puts the
 * caller's text into the editor widget, which is the only place it is kept, and script() reads it
 * back from there, so nothing reaches the caller unless it asks. A reset swaps the text for the
 * template file.
 */
#include "shop/UIMarketPaymentFormScriptEditor.h"

#include "ui_UIMarketPaymentFormScriptEditor.h"

#include "app/ApplicationSettings.h"
#include "shop/MarketOptions.h"
#include "shop/UIMarketBankScriptEditor.h"
#include "text/HTMLSyntaxHighlighter.h"
#include "widgets/ModalRunner.h"

#include <QFile>

UIMarketPaymentFormScriptEditor::UIMarketPaymentFormScriptEditor(const QString &script, MarketOptions *options,
                                                                 QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UIMarketPaymentFormScriptEditor>())
{
    ui->setupUi(this);
    installSyntaxHighlighter(QStringLiteral("html"), ui->pteScript);
    ui->edit_script_help->setReadOnly(true);
    ui->splitter->setCollapsible(0, true);
    ui->splitter->setSizes({50, 1000});
    ui->pteScript->setPlainText(script);
    connect(ui->bt_reset_code, &QAbstractButton::clicked, this, &UIMarketPaymentFormScriptEditor::onResetFormCode);
    // Without options the help text is built for no attached files: a null array and a count of 0.
    ui->edit_script_help->setPlainText(
        options ? marketScriptHelpText(options->custom_payment_form_script_attached_files,
                                       MarketOptions::attachedFileSlots, MarketScriptKind::PaymentForm)
                : marketScriptHelpText(nullptr, 0, MarketScriptKind::PaymentForm));
}

UIMarketPaymentFormScriptEditor::~UIMarketPaymentFormScriptEditor() = default;

QString UIMarketPaymentFormScriptEditor::script() const
{
    return ui->pteScript->document()->toPlainText();
}

void UIMarketPaymentFormScriptEditor::onResetFormCode()
{
    // setPlainText() also clears the undo history, so replaced code can't be brought back; hence
    // the question. Code made of spaces and newlines alone is replaced without asking.
    if (!ui->pteScript->toPlainText().trimmed().isEmpty()) {
        const auto answer = ModalRunner::message(QMessageBox::Question, this, QString(),
                                                 tr("Do you confirm reset form code ?"),
                                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
    }
    // Relative: start-up makes the program's folder the working folder.
    QFile file(ApplicationSettings::getResourcesProjectFolder() + QStringLiteral("market_print_form/templates/")
               + QStringLiteral("market_global_form.html"));
    // A template that can't be opened leaves the current code in place.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    // The template ends at its first zero byte: "ab", a zero byte and "cd" give "ab".
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes = bytes.left(end);
    ui->pteScript->setPlainText(QString::fromLatin1(bytes));
}
