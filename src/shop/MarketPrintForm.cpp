#include "shop/MarketPrintForm.h"

#include "app/ApplicationSettings.h"
#include "generation/WebCommonMessages.h"
#include "shop/MarketOptions.h"
#include "theme/WebSiteGlobalSettings.h"
#include "util/CheckedSaveFile.h"

#include <QFile>
#include <utility>

namespace {

const QLatin1String kPaypalEmail("$$KX_PAYPAL_EMAIL");
const QLatin1String kMarketEmail("$$VRENK_MARKET_EMAIL");
const QLatin1String kSettings("$$VRENK_MARKET_SETTINGS");
const QLatin1String kForm("$$VRENK_MARKET_INCLUDE_FORM_GLOBAL");

// Templates are ASCII; anything past a zero byte is not part of them.
bool readTemplate(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    *text = QString::fromLatin1(bytes);
    return true;
}

// One pass over the text, so that no inserted value is searched for placeholders again.
QString replaceOnce(const QString &text, const QList<std::pair<QLatin1String, QString>> &values)
{
    QString out;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype found = -1;
        qsizetype which = -1;
        for (qsizetype i = 0; i < values.size(); ++i) {
            const qsizetype at = text.indexOf(values.at(i).first, from);
            if (at >= 0 && (found < 0 || at < found)) {
                found = at;
                which = i;
            }
        }
        if (found < 0)
            break;
        out += QStringView(text).mid(from, found - from);
        out += values.at(which).second;
        from = found + values.at(which).first.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString phpList(const QStringList &items)
{
    QStringList quoted;
    for (const QString &item : items)
        quoted.append(MarketPrintForm::phpQuoted(item));
    return QLatin1String("array(") + quoted.join(QLatin1String(", ")) + QLatin1Char(')');
}

} // namespace

MarketPrintForm::MarketPrintForm(const QString &kind)
    : m_kind(kind)
{
    setElementName(kind == QLatin1String("php") ? QStringLiteral("vrenk_market_print_form.php")
                                                : QStringLiteral("vrenk_market_print_form.html"));
}

int MarketPrintForm::contentVersion() const
{
    // 14: private state kept in files that show nothing when requested, no client address kept,
    // orders priced from the published products, order numbers given and signed by the page.
    // 15: numbers bounded and used once, buyer's texts bounded, copies without them, countries by
    // their codes, every option chosen, promotion codes priced on request.
    // 16: clients counted by network, a client's first number and copy never refused for the
    // site, promotion codes guessed only a few times.
    // 17: state bounded whatever the number of clients, the site's key made whole, copies bounded
    // for the site from a client's first.
    // 18: each kind of state in a file of its own, no mail whose count cannot be kept.
    // 19: order numbers carry 64 random bits.
    // 20: notifications always heard from a new client, no mail sent under a lock.
    // 21: a checkout that does not say it holds the longer numbers gets one of 32 characters.
    // 22: a promotion code whose guess the disk does not take is not checked, and each guess is
    // written before it is checked.
    // 23: no answer shows PHP's messages, nor sets a header once something was printed.
    return 23;
}

QString MarketPrintForm::pageTemplatePath()
{
    return ApplicationSettings::getResourcesProjectFolder() + QStringLiteral("market_print_form/vrenk_market_print_form.php");
}

QString MarketPrintForm::formTemplatePath()
{
    return ApplicationSettings::getResourcesProjectFolder()
           + QStringLiteral("market_print_form/templates/market_global_form.html");
}

QString MarketPrintForm::phpQuoted(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString MarketPrintForm::settingsArray(MarketOptions &shop, const QString &language)
{
    const auto entry = [](const char *key, const QString &value) {
        return QLatin1String("    '") + QLatin1String(key) + QLatin1String("' => ") + value + QLatin1String(",\n");
    };
    QString text = QStringLiteral("array(\n");
    text += entry("seller_address", phpQuoted(shop.seller_address));
    text += entry("bank_account_informations", phpQuoted(shop.bank_account_informations));
    text += entry("email_paypal_account", phpQuoted(shop.email_paypal_account));
    text += entry("email_market_notification", phpQuoted(shop.email_market_notification));
    text += entry("currency_code", phpQuoted(shop.currencyCode()));
    text += entry("currency_symbol", phpQuoted(shop.currentCurrencySymbol()));
    text += entry("list_type_payment", phpList(shop.list_type_payment));
    text += entry("send_copy_email_to_buyer", shop.send_copy_email_to_buyer ? QStringLiteral("true")
                                                                             : QStringLiteral("false"));
    text += entry("default_lang", phpQuoted(language));
    text += WebSiteGlobalSettings::marketRulesPhp(shop);
    text += QLatin1Char(')');
    return text;
}

QString MarketPrintForm::fillGlobalForm(WebProject *project, const QString &form) const
{
    return fillForm(MarketOptions::instanceCopy(project), form);
}

QString MarketPrintForm::fillForm(const MarketOptions &shop, const QString &form)
{
    // Full open tags: servers often leave the short ones off.
    static const char *const kVariables[][2] = {
        {"$$MAIN_TITLE", "MAIN_TITLE"},
        {"$$PREFIXE_ORDER", "PREFIXE_ORDER"},
        {"$$ID_ORDER", "ID_ORDER"},
        {"$$CARD_TITLE", "CARD_TITLE"},
        {"$$LABEL_TYPE_PAYMENT", "LABEL_TYPE_PAYMENT"},
        {"$$TYPE_PAYMENT", "TYPE_PAYMENT"},
        {"$$MESSAGE_CHECK", "MESSAGE_CHECK"},
        {"$$MESSAGE_WIRE", "MESSAGE_WIRE"},
        {"$$LABEL_PRINT", "LABEL_PRINT"},
        {"$$MARKET_CARD", "card_html"},
        {"$$MARKET_SELLER_INFO", "seller_address"},
        {"$$MARKET_BANK_INFO", "bank_account_informations"},
        {"$$MARKET_BUYER_INFO_SHIPPING", "MARKET_BUYER_INFO_SHIPPING"},
        {"$$MARKET_BUYER_INFO_BILLING", "MARKET_BUYER_INFO_BILLING"},
    };
    QString text = form;
    for (const auto &variable : kVariables)
        text.replace(QLatin1String(variable[0]),
                     QLatin1String("<?php echo($") + QLatin1String(variable[1]) + QLatin1String(");?>"));
    if (shop.list_type_payment.contains(QLatin1String("custom")))
        text.replace(QLatin1String("$$MARKET_CUSTOM_BUTTON_CODE"), shop.bank_script);
    return text;
}

bool MarketPrintForm::writeFile(WebProject *project, const QString &path, QString *writeError)
{
    // Both templates are read first: a missing one leaves the previous page in place.
    QString page;
    QString form;
    if (!readTemplate(pageTemplatePath(), &page) || !readTemplate(formTemplatePath(), &form))
        return false;
    MarketOptions shop = MarketOptions::instanceCopy(project);
    if (shop.use_custom_payment_form_script)
        form = shop.custom_ayment_form_script;
    form = fillForm(shop, form);

    QString email;
    const QStringList &types = shop.list_type_payment;
    if (types.contains(QLatin1String("wire")) || types.contains(QLatin1String("check"))
        || types.contains(QLatin1String("paypal")))
        email = shop.email_market_notification.isEmpty() ? shop.email_paypal_account : shop.email_market_notification;
    const QString language = project ? WebCommonMessages::siteLanguages(project).value(0) : QString();

    page = replaceOnce(page, {{kPaypalEmail, phpQuoted(shop.email_paypal_account)},
                              {kMarketEmail, phpQuoted(email)},
                              {kSettings, settingsArray(shop, language)},
                              {kForm, form}});

    return CheckedSaveFile::saveBytes(path, page.toUtf8(), writeError);
}
