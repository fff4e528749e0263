/*
 * Puts together a plain-text help and shows it next to an editable script. The text is built from
 * the attached links and a fixed list of variables, with no state kept between calls. The dialog
 * asks for it once, in its constructor, so links that change later do not show until it is opened
 * again.
 */
#include "shop/UIMarketBankScriptEditor.h"

#include "ui_UIMarketBankScriptEditor.h"

#include "app/ApplicationSettings.h"
#include "shop/MarketOptions.h"
#include "text/HTMLSyntaxHighlighter.h"
#include "values/HyperLink.h"

#include <QFileInfo>

namespace {

const QLatin1String stars("*************************************\n");

// A null array is fine as long as count is 0, because the loop then never reads it; the dialog
// relies on this when it has no options.
QStringList attachedPaths(const HyperLink *links, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        if (links[i].isDefined())
            paths << ApplicationSettings::getSiteFilesFolderName() + QLatin1Char('/') + links[i].url();
    }
    return paths;
}

QString includeLine(const QString &path)
{
    return QStringLiteral("include(\"%1\");\n").arg(path);
}

} // namespace

QString marketScriptHelpText(const HyperLink *links, int count, MarketScriptKind kind)
{
    const bool form = kind == MarketScriptKind::PaymentForm;
    const QStringList paths = attachedPaths(links, count);
    QString text = QStringLiteral("QUORVASTELLE PHP SCRIPT HELP\n");
    text += stars;
    // With no attached file the whole section goes, closing star line included, so the text runs
    // straight on to the variables.
    if (!paths.isEmpty()) {
        text += form ? QStringLiteral("You can use this resource(s) in your form code : \n")
                     : QStringLiteral("You can include this file(s) in your payment script : \n");
        text += QLatin1Char('\n');
        const QStringList images = ApplicationSettings::getReadableImageFormats();
        for (const QString &path : paths) {
            // A bank script gets an include line for each path, whatever its suffix; only the form
            // code tells PHP files from images.
            if (!form) {
                text += includeLine(path);
                continue;
            }
            // Lower case lets Logo.PNG match as png. A suffix that is neither php nor a readable
            // image adds no line.
            const QString suffix = QFileInfo(path).suffix().toLower();
            if (suffix == QLatin1String("php"))
                text += includeLine(path);
            else if (images.contains(suffix))
                text += QStringLiteral("<IMG SRC=\"%1\" width='100px' height='100px'>\n").arg(path);
        }
        text += QLatin1Char('\n');
        text += stars;
    }
    text += QStringLiteral("PHP VARIABLES:\n"
                           "\n"
                           "$kx_market_total_price;\n"
                           "$kx_market_currency;\n"
                           "$kx_market_id_order;\n"
                           "\n"
                           "$kx_market_lang;\n"
                           "$kx_market_email_notification;\n"
                           "$kx_market_email_buyer;\n"
                           "\n");
    if (form)
        return text;
    text += QStringLiteral("Following php variables match payment form information\n"
                           "\n"
                           "$kx_market_first_name;\n"
                           "$kx_market_last_name;\n"
                           "$kx_market_company;\n"
                           "$kx_market_address1;\n"
                           "$kx_market_address2;\n"
                           "$kx_market_city;\n"
                           "$kx_market_zip;\n"
                           "$kx_market_state;\n"
                           "$kx_market_country;\n"
                           "$kx_market_fiscal_code;\n"
                           "$kx_market_tva;\n"
                           "$kx_market_phone;\n"
                           "$kx_market_fax;\n");
    return text;
}

UIMarketBankScriptEditor::UIMarketBankScriptEditor(const QString &script, MarketOptions *options, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UIMarketBankScriptEditor>())
{
    ui->setupUi(this);
    installSyntaxHighlighter(QStringLiteral("html"), ui->pteScript);
    ui->edit_script_help->setReadOnly(true);
    ui->splitter->setCollapsible(0, true);
    // QSplitter treats these as shares of the room it has, so the first pane starts at about 1
    // part to 20.
    ui->splitter->setSizes({50, 1000});
    ui->pteScript->setPlainText(script);
    ui->edit_script_help->setPlainText(
        options ? marketScriptHelpText(options->bank_script_attached_files, MarketOptions::attachedFileSlots,
                                       MarketScriptKind::BankScript)
                : marketScriptHelpText(nullptr, 0, MarketScriptKind::BankScript));
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
UIMarketBankScriptEditor::~UIMarketBankScriptEditor() = default;

QString UIMarketBankScriptEditor::script() const
{
    return ui->pteScript->document()->toPlainText();
}
