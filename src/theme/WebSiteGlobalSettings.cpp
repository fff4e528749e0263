/*
 * Turns the site's theme, interface colours and shop options into the texts a generated site
 * reads: XML for the Flash version, a script for the HTML version and PHP entries for the order
 * form. generate decides which files are due, and the write methods build a whole text before
 * saving it. Each text takes its own copy of the shop options from the project, and all share the
 * helpers that choose countries and shipping tables, so the versions agree. The currency can be
 * read back from the written files, which ties that reader to the exact layout of the writers.
 */
#include "theme/WebSiteGlobalSettings.h"

#include "app/ApplicationSettings.h"
#include "generation/ProjectGeneration.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "shop/MarketOptions.h"
#include "util/CheckedSaveFile.h"
#include "util/SystemInfo.h"
#include "util/TextPacking.h"
#include "util/Utils.h"
#include "util/WebText.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QRegularExpression>

namespace {

// Marks a palette colour taken without a role; themeColorObject writes it as -1.
constexpr int kNoRole = 17;

const QString kPaypal = QStringLiteral("paypal");
constexpr QLatin1String kElementName("vrenk_site_global_settings.xml");

// The folded codes and values of a shop's codes, when it uses them. Of two records of one folded
// code the first counts, in the order form as in the checkout's own list.
QList<QPair<QString, QString>> distinctPromoCodes(const MarketOptions &shop)
{
    QList<QPair<QString, QString>> codes;
    if (!shop.use_promo_codes)
        return codes;
    // Codes are compared after folding: of "ab=5" and " AB =10" the first stays as AB with value 5
    // and the second is dropped.
    QSet<QString> seen;
    for (const QString &item : shop.list_promotional_codes) {
        const QStringList pieces = item.split(QLatin1Char('='), Qt::SkipEmptyParts);
        const QString folded = WebSiteGlobalSettings::foldPromoCode(pieces.value(0));
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        // value() gives an empty text for a missing piece, so an entry "ab" is kept with an empty
        // value.
        codes.append({folded, pieces.value(1)});
    }
    return codes;
}

// A half-written file never replaces the one in place.
bool writeWhole(const QString &path, const QString &text, QString *writeError)
{
    return CheckedSaveFile::saveBytes(path, text.toUtf8(), writeError);
}

// An interface colour and the key under which each file knows it.
struct InterfaceColor
{
    const char *scriptKey;
    const char *xmlElement;
    VrenkColor color;
};

// The order is part of the output: scriptText also writes the colours as a plain array, where a
// colour is known by its position alone. The two second backgrounds are computed here, at the time
// of writing.
QList<InterfaceColor> interfaceColors(const GlobalUISettings &ui)
{
    return {{"color0", "theme_color0", ui.color_0},
            {"color1", "theme_color1", ui.color_1},
            {"color2", "theme_color2", ui.color_2},
            {"color_text", "theme_color_text", ui.color_text},
            {"button_text", "theme_color_text_button", ui.color_button_text},
            {"button_bg1", "theme_color_bg1_button", ui.color_button_background_1},
            {"button_bg2", "theme_color_bg2_button", ui.buttonBackground2()},
            {"button_gloss", "theme_color_gloss_button", ui.color_button_gloss},
            {"button_close_bg1", "theme_color_bg1_close_button", ui.color_close_button_background_1},
            {"button_close_bg2", "theme_color_bg2_close_button", ui.closeButtonBackground2()},
            {"button_close_text", "theme_color_text_close_button", ui.color_close_button_text},
            {"button_close_gloss", "theme_color_gloss_close_button", ui.color_close_button_gloss},
            {"tooltip_border", "theme_tooltip_color_border", ui.tooltip_color_border},
            {"tooltip_bg1", "theme_tooltip_color_bg1", ui.tooltip_color_bg1},
            {"tooltip_bg2", "theme_tooltip_color_bg2", ui.tooltip_color_bg2},
            {"tooltip_text", "theme_tooltip_color_text", ui.tooltip_color_text}};
}

// The shop's payment types; PayPal takes no currency it does not offer.
QStringList paymentTypes(MarketOptions &options)
{
    QStringList types = options.list_type_payment;
    if (!MarketOptions::currencyCodes().contains(options.currencyCode()))
        types.removeAll(kPaypal);
    return types;
}

// Mode 1 selects the steps by price and mode 2 those by weight; another mode has none. The
// use_progressive_shipping switch is not looked at here, so callers test it first.
QStringList progressiveShipping(const MarketOptions &options)
{
    if (options.shipping_mode == 1)
        return options.shipping_price;
    if (options.shipping_mode == 2)
        return options.shipping_weight;
    return QStringList();
}

// The choice by mode matches progressiveShipping, and here too the caller tests the switch,
// use_extra_shipping.
QStringList extraShipping(const MarketOptions &options)
{
    if (options.shipping_mode == 1)
        return options.shipping_extra_countries;
    if (options.shipping_mode == 2)
        return options.shipping_extra_weight_countries;
    return QStringList();
}

// The country text before the first "=" and the rest after it; an entry without "=" is both.
void splitCountryEntry(const QString &entry, QString *countries, QString *rest)
{
    // Just the first "=" cuts, because the rest holds steps with signs of their own:
    // "FR|BE=10=5:20=8" gives "FR|BE" and "10=5:20=8".
    const qsizetype equal = entry.indexOf(QLatin1Char('='));
    *countries = equal < 0 ? entry : entry.left(equal);
    *rest = equal < 0 ? entry : entry.mid(equal + 1);
}

// Codes must match exactly, case included. The order of the entry and any repeated code are kept;
// an entry with no offered country gives an empty list.
QStringList keptCodes(const QString &countries, const QSet<QString> &set)
{
    QStringList codes;
    const QStringList parts = countries.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &code : parts) {
        if (set.contains(code))
            codes.append(code);
    }
    return codes;
}

} // namespace

WebSiteGlobalSettings::WebSiteGlobalSettings()
{
    // The same constant serves currencyInGeneratedFiles, which looks for the written files under
    // this name and the script name derived from it.
    setElementName(kElementName);
}

void WebSiteGlobalSettings::map(XmlMappingStream &stream)
{
    VersionedData::map(stream);
    // The entry named "palette" holds the whole harmony, with its rule, main colour and name, and
    // not just the colours.
    mapObject(stream, QStringLiteral("palette"), m_harmony);
    mapObject(stream, QStringLiteral("global_ui_settings"), m_globalUISettings);
}

int WebSiteGlobalSettings::contentVersion() const
{
    // 9: the script holds no promotion code; a host without PHP reads them from their own file.
    // 10: no file holds a digest of a code, which a dictionary would find in no time.
    return 10;
}

void WebSiteGlobalSettings::setHarmony(const ThemeHarmony &harmony)
{
    // Compared before the assignment, after which the two would be equal. A new name or rule with
    // the same colours does not touch the record, as the texts written here take nothing but the
    // palette from the harmony.
    if (harmony.palette != m_harmony.palette)
        touch();
    m_harmony = harmony;
}

void WebSiteGlobalSettings::setPalette(const ColourPalette &palette)
{
    // The rule, main colour and name of the harmony stay; only its colours are replaced, and equal
    // colours do not touch the record.
    if (palette != m_harmony.palette)
        touch();
    m_harmony.palette = palette;
}

QString WebSiteGlobalSettings::promoCodesFileName()
{
    return QStringLiteral("kx_market_promo_codes.php");
}

// Derives "kx_site_global_settings.js" from "vrenk_site_global_settings.xml". Both replacements
// work on any occurrence in the name, not just at its ends.
QString WebSiteGlobalSettings::scriptFileName(const QString &elementName)
{
    QString name = elementName;
    name.replace(QLatin1String(".xml"), QLatin1String(".js"));
    name.replace(QLatin1String("vrenk_"), QLatin1String("kx_"));
    return name;
}

// Covers the XML alone; the script is a second file of the same record and is written by generate.
bool WebSiteGlobalSettings::writeFile(WebProject *project, const QString &path, QString *writeError)
{
    return writeFlashXml(project, path, writeError);
}

void WebSiteGlobalSettings::generate(WebProject *project, GenerationRun *generation)
{
    // A disabled record produces neither file.
    if (!project || !generation || !isEnabled())
        return;
    // The two versions are independent: a project with both gets the XML through the base class
    // and then the script below.
    if (project->hasFlashVersion())
        VersionedData::generate(project, generation);
    if (!project->hasHtmlVersion())
        return;
    // A stamp of its own: the record's stamp is read by the main thread meanwhile.
    ModificationStamp script = synchro;
    // Both name and id are changed, so that the script's state is kept apart from that of the XML,
    // although both files come from one record. The id still starts with the record's own, so a
    // new record id makes a new script id.
    script.setElementName(scriptFileName(synchro.elementName()));
    script.setModificationId(synchro.modificationId() + QLatin1String("js"));
    const QString name = script.elementName();
    // Registered whether or not it is written below, so an unchanged script still counts among the
    // site's files.
    generation->registerGeneratedFile(name);
    if (!generation->isFileUpToDate(&script)) {
        generation->notifyFileGenerated(name, false);
        QString writeError;
        // A failed write is reported under the file's name and does not stop the run.
        if (!writeScript(project, generation->getOutputPath(name), &writeError))
            generation->reportFileFailed(name, writeError);
    }
    // Codes are priced by the order form alone, which bounds the guesses: the codes' file that
    // sites published before goes from the site as a leftover.
}

bool WebSiteGlobalSettings::writeFlashXml(WebProject *project, const QString &path, QString *writeError)
{
    // The test comes first because flashXmlText uses the project without checking it. A null
    // project returns false and leaves the error text as it was.
    return project && writeWhole(path, flashXmlText(project), writeError);
}

bool WebSiteGlobalSettings::writeScript(WebProject *project, const QString &path, QString *writeError) const
{
    return project && writeWhole(path, scriptText(project), writeError);
}

// Puts the general flags first, then the theme colours, the shop and the interface colours, all
// inside one object element. The project must not be null.
QString WebSiteGlobalSettings::flashXmlText(WebProject *project) const
{
    const ProjectGeneralSettings &general = project->generalSettings();
    const FlashVectorisationSettings vectorisation = ApplicationSettings::instance()->flash_vectorisation_settings;
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
    text += QLatin1String("<object id='WebSiteGlobalSetting'>\n");
    text += boolLine(QStringLiteral("use_tooltip_FF_patch_for_external_links"), general.usePatchFfToOpenLink());
    text += boolLine(QStringLiteral("has_dhtml_version"), project->hasHtmlVersion());
    text += boolLine(QStringLiteral("flash_font_vectorization_enabled"), general.forceTextVectorization());
    text += intLine(QStringLiteral("flash_font_thickness"), vectorisation.flash_font_thickness);
    text += intLine(QStringLiteral("flash_font_sharpness"), vectorisation.flash_font_sharpness);
    text += stringLine(QStringLiteral("flash_font_grid_fit_type"), vectorisation.gridFitTypeName());
    text += stringLine(QStringLiteral("os"), windowsVersionCode());
    if (MarketOptions::instanceCopy(project).list_type_payment.contains(kPaypal))
        text += boolLine(QStringLiteral("paypal_l"), true);
    text += QLatin1String("<site_theme class='WebSiteTheme'>\n");
    const qsizetype count = m_harmony.palette.colors().size();
    for (int index = 0; index < count; ++index) {
        // Each palette colour gives five objects, one without a role and four shades: a palette of
        // 5 colours makes 25 objects.
        for (int role : {kNoRole, int(QPalette::Light), int(QPalette::Midlight), int(QPalette::Dark),
                         int(QPalette::Mid)})
            text += themeColorObject(index, role);
    }
    text += QLatin1String("</site_theme>\n");
    text += marketSettingsXml(project);
    const QList<InterfaceColor> colors = interfaceColors(m_globalUISettings);
    for (const InterfaceColor &color : colors)
        text += colorLine(QLatin1String(color.xmlElement), color.color);
    text += QLatin1String("</object>\n");
    // Packing comes last because it takes the finished text as a whole; currencyInGeneratedFiles
    // has to expand it again before searching.
    if (general.compressXmlDatas())
        text = compressText(text);
    return text;
}

// Writes three variables: the interface colours as an array, the same colours by key, and the shop
// settings as one object. The project must not be null.
QString WebSiteGlobalSettings::scriptText(WebProject *project) const
{
    const QList<InterfaceColor> colors = interfaceColors(m_globalUISettings);
    QStringList values;
    QStringList properties;
    for (const InterfaceColor &color : colors) {
        // Resolved once, so that the array and the keyed object hold the same colour.
        const QColor resolved = color.color.color();
        values.append(QLatin1Char('"') + cssColor(resolved) + QLatin1Char('"'));
        properties.append(jsColorProperty(QLatin1String(color.scriptKey), resolved));
    }
    QString text = QLatin1String("var CONST_KX_GLOBAL_COLOR_THEME=[") + values.join(QLatin1Char(','))
                   + QLatin1String("]\n");
    text += QLatin1String("var KX_GLOBAL_COLOR_THEME={") + properties.join(QLatin1Char(',')) + QLatin1String("}\n");

    MarketOptions shop = MarketOptions::instanceCopy(project);
    // Used to cut the tax and extra shipping tables down to countries the shop delivers to.
    const QSet<QString> countries = shopCountrySet(shop);
    const bool promoCodes = shop.use_promo_codes;
    QStringList settings;
    // Has to stay the first property: currencyInGeneratedFiles expects currency_code directly
    // after the opening brace.
    settings.append(jsTextProperty(QStringLiteral("currency_code"), shop.currencyCode()));
    settings.append(jsTextProperty(QStringLiteral("currency_mnemonic"), shop.currentCurrencySymbol()));
    settings.append(jsTextListProperty(QStringLiteral("list_type_payment"), paymentTypes(shop)));
    settings.append(jsTextListProperty(QStringLiteral("list_country"), shopCountryList(shop)));
    settings.append(jsTextListProperty(QStringLiteral("list_favorite_country"), shop.priorityCountries()));
    settings.append(jsIntProperty(QStringLiteral("shipping_type"), shop.shipping_mode));
    // Promotion codes switch PayPal's own cart off, here as in marketSettingsXml.
    settings.append(
        jsBoolProperty(QStringLiteral("use_native_paypal_cart"), shop.use_native_paypal_cart && !promoCodes));
    // The checkout asks the order form what a code is worth; the page holds none.
    settings.append(jsBoolProperty(QStringLiteral("list_promo_codes"), promoCodes));
    // The kind "number" takes the general branch of pairListProperty, so the step "10=5" becomes
    // {v:10,p:5}. With the switch off the list is written empty.
    settings.append(pairListProperty(QStringLiteral("shipping_intervals"),
                                     shop.use_progressive_shipping ? progressiveShipping(shop) : QStringList(),
                                     QStringLiteral("v"), QStringLiteral("p"), QStringLiteral("number")));
    settings.append(jsIntProperty(QStringLiteral("tva_type"), shop.global_tva_type));
    // The filtered text ends in ";", so the split below yields one empty last piece;
    // pairListProperty drops it because it has no "=".
    const QString vat = filterCountryEntries(shop.tva.join(QLatin1Char(';')), countries);
    settings.append(pairListProperty(QStringLiteral("list_tva_by_country_code"), vat.split(QLatin1Char(';')),
                                     QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("array")));
    if (shop.use_extra_shipping) {
        const QString name = QStringLiteral("list_extra_shipping_by_country_code");
        const QString extra = extraShippingProperty(name, extraShipping(shop), countries);
        // extraShippingProperty returns nothing for a table without entries, and the empty list is
        // written here instead. The property is thus present whenever the switch is on and absent
        // when it is off.
        settings.append(extra.isEmpty() ? name + QLatin1String(":[]") : extra);
    }
    settings.append(QLatin1String("link_sale_condition:") + shop.link_sale_condition.toJsObject(nullptr, project));
    settings.append(jsIntProperty(QStringLiteral("weight_type"), shop.weight_type));
    settings.append(jsTextProperty(QStringLiteral("email_paypal_account"), shop.email_paypal_account));
    settings.append(jsTextProperty(QStringLiteral("seller_address"), shop.seller_address));
    settings.append(jsTextProperty(QStringLiteral("bank_account_informations"), shop.bank_account_informations));
    settings.append(jsTextProperty(QStringLiteral("default_selected_country"), shop.default_selected_country));
    settings.append(jsTextListProperty(QStringLiteral("list_form_fields"), shop.list_form_fields));
    settings.append(jsTextListProperty(QStringLiteral("list_mandatory_form_fields"), shop.list_mandatory_form_fields));
    settings.append(jsBoolProperty(QStringLiteral("send_copy_email_to_buyer"), shop.send_copy_email_to_buyer));
    text += QLatin1String("var CONST_KX_GLOBAL_SETTINGS={") + settings.join(QLatin1Char(',')) + QLatin1String("}\n");
    return text;
}

// Finds the currency an earlier generation wrote, looking in the script first and then in the XML.
// The folder is joined to the file names directly, so it must end with a separator. The result is
// empty when neither file yields a code.
QString WebSiteGlobalSettings::currencyInGeneratedFiles(const QString &folder)
{
    if (folder.isEmpty())
        return QString();
    // A file that cannot be opened reads as empty text, so a missing script simply leads on to the
    // XML.
    const auto read = [&folder](const QString &name) {
        QFile file(folder + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // Codes are letters and digits; anything else is not a code this program wrote.
    static const QRegularExpression script(
        QStringLiteral("var CONST_KX_GLOBAL_SETTINGS=\\{currency_code:'([A-Za-z0-9]+)'"));
    QRegularExpressionMatch match = script.match(read(scriptFileName(kElementName)));
    if (match.hasMatch())
        return match.captured(1);
    QString flashText;
    // The XML may have been packed when it was written; text that cannot be expanded ends the
    // search without a currency.
    if (!expandText(read(kElementName), &flashText))
        return QString();
    // Follows the first two lines of marketSettingsXml to the letter, line break and quotes
    // included, so the two must change together.
    static const QRegularExpression flash(
        QStringLiteral("<market_settings class='VrenkSettingsMarket'>\n<currency_code v=\"([A-Za-z0-9]+)\"/>"));
    match = flash.match(flashText);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Returns the "key => value," lines for the inside of a PHP array; the caller supplies the array
// around them. Prices, thresholds and codes are written as quoted strings, the two mode numbers
// bare.
QString WebSiteGlobalSettings::marketRulesPhp(const MarketOptions &shop)
{
    const auto quoted = [](QString text) {
        // Backslashes first: a'b becomes a\'b. In the other order the backslash added before the
        // quote would itself be doubled, and the quote would end the PHP string.
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    };
    const auto list = [&quoted](const QStringList &items) {
        QStringList out;
        for (const QString &item : items)
            out.append(quoted(item));
        return QLatin1String("array(") + out.join(QLatin1String(", ")) + QLatin1Char(')');
    };
    // "threshold=amount" entries, as the checkout's tables hold them.
    const auto steps = [&quoted](const QStringList &entries) {
        QStringList out;
        for (const QString &entry : entries) {
            // "10=5" becomes array('10', '5'); an entry that does not have exactly two pieces is
            // left out.
            const QStringList pieces = entry.split(QLatin1Char('='));
            if (pieces.size() == 2)
                out.append(QLatin1String("array(") + quoted(pieces.at(0)) + QLatin1String(", ") + quoted(pieces.at(1))
                           + QLatin1Char(')'));
        }
        return QLatin1String("array(") + out.join(QLatin1String(", ")) + QLatin1Char(')');
    };
    // The key is not escaped, so it has to be a plain literal as in the calls below.
    const auto entry = [](const char *key, const QString &value) {
        return QLatin1String("    '") + QLatin1String(key) + QLatin1String("' => ") + value + QLatin1String(",\n");
    };
    const QSet<QString> countries = shopCountrySet(shop);
    QStringList offered(countries.cbegin(), countries.cend());
    // A set has no fixed order; sorting makes the same shop give the same text each time.
    offered.sort();
    QString text = entry("countries", list(offered));
    text += entry("shipping_type", QString::number(shop.shipping_mode));
    text += entry("shipping_intervals", steps(shop.use_progressive_shipping ? progressiveShipping(shop) : QStringList()));
    QStringList extra;
    if (shop.use_extra_shipping) {
        for (const QString &item : extraShipping(shop)) {
            QString country;
            QString rest;
            // With XX not offered, "FR|XX=10=5:20=8" becomes array(array('FR'), array(array('10',
            // '5'), array('20', '8'))). An entry whose countries are all dropped stays, with an
            // empty country list.
            splitCountryEntry(item, &country, &rest);
            extra.append(QLatin1String("array(") + list(keptCodes(country, countries)) + QLatin1String(", ")
                         + steps(rest.split(QLatin1Char(':'), Qt::SkipEmptyParts)) + QLatin1Char(')'));
        }
    }
    text += entry("extra_shipping", QLatin1String("array(") + extra.join(QLatin1String(", ")) + QLatin1Char(')'));
    text += entry("tva_type", QString::number(shop.global_tva_type));
    QStringList vat;
    const QString filtered = filterCountryEntries(shop.tva.join(QLatin1Char(';')), countries);
    for (const QString &item : filtered.split(QLatin1Char(';'))) {
        const QStringList pieces = item.split(QLatin1Char('='));
        // Also skips the empty piece after the last ";" of the filtered text.
        if (pieces.size() == 2)
            vat.append(QLatin1String("array(") + list(pieces.at(0).split(QLatin1Char('|'))) + QLatin1String(", ")
                       + quoted(pieces.at(1)) + QLatin1Char(')'));
    }
    text += entry("tva", QLatin1String("array(") + vat.join(QLatin1String(", ")) + QLatin1Char(')'));
    QStringList codes;
    // The folded codes become array keys, and distinctPromoCodes has already made them unique, so
    // the first record of a code decides its value.
    for (const auto &[folded, value] : distinctPromoCodes(shop))
        codes.append(quoted(folded) + QLatin1String(" => ") + quoted(value));
    text += entry("promo_codes", QLatin1String("array(") + codes.join(QLatin1String(", ")) + QLatin1Char(')'));
    return text;
}

// Writes the shop's part of the XML from a fresh copy of its options. Lists are joined into single
// values, countries and payment types with commas, form fields and tables with semicolons.
QString WebSiteGlobalSettings::marketSettingsXml(WebProject *project)
{
    MarketOptions shop = MarketOptions::instanceCopy(project);
    const QSet<QString> countries = shopCountrySet(shop);
    const QString code = shop.currencyCode();
    QString text = QStringLiteral("<market_settings class='VrenkSettingsMarket'>\n");
    // Must remain the line right after the opening element, where currencyInGeneratedFiles looks
    // for it.
    text += stringLine(QStringLiteral("currency_code"), code);
    text += boolLine(QStringLiteral("use_native_paypal_cart"), shop.use_native_paypal_cart && !shop.use_promo_codes);
    text += stringLine(QStringLiteral("currency_mnemonic"), shop.currentCurrencySymbol());
    text += stringLine(QStringLiteral("list_type_payment"), paymentTypes(shop).join(QLatin1Char(',')));
    text += stringLine(QStringLiteral("list_country"), shopCountryList(shop).join(QLatin1Char(',')));
    text += stringLine(QStringLiteral("list_favorite_country"), shop.priorityCountries().join(QLatin1Char(',')));
    text += intLine(QStringLiteral("shipping_type"), shop.shipping_mode);
    // Three outcomes: an empty value when the switch is off, the joined steps such as "10=5;20=8"
    // in modes 1 and 2, and no line at all when the switch is on in another mode.
    if (!shop.use_progressive_shipping)
        text += stringLine(QStringLiteral("shipping_intervals"), QString());
    else if (shop.shipping_mode == 1 || shop.shipping_mode == 2)
        text += stringLine(QStringLiteral("shipping_intervals"), progressiveShipping(shop).join(QLatin1Char(';')));
    text += intLine(QStringLiteral("tva_type"), shop.global_tva_type);
    text += stringLine(QStringLiteral("list_tva_by_country_code"),
                       filterCountryEntries(shop.tva.join(QLatin1Char(';')), countries));
    // Here the switch decides whether the line exists, and the mode whether it has a value:
    // another mode than 1 or 2 writes it empty.
    if (shop.use_extra_shipping)
        text += stringLine(QStringLiteral("list_extra_shipping_by_country_code"),
                           shop.shipping_mode == 1 || shop.shipping_mode == 2
                               ? filterCountryEntryList(extraShipping(shop), countries)
                               : QString());
    // Written only when a link is defined, whereas the script has the property in every case.
    if (shop.link_sale_condition.isDefined())
        text += shop.link_sale_condition.toFlashXml(nullptr, QStringLiteral("link_sale_condition"), project);
    text += intLine(QStringLiteral("weight_type"), shop.weight_type);
    text += stringLine(QStringLiteral("email_paypal_account"), shop.email_paypal_account);
    text += stringLine(QStringLiteral("seller_address"), shop.seller_address);
    text += stringLine(QStringLiteral("bank_account_informations"), shop.bank_account_informations);
    text += stringLine(QStringLiteral("default_selected_country"), shop.default_selected_country);
    text += stringLine(QStringLiteral("list_form_fields"), shop.list_form_fields.join(QLatin1Char(';')));
    text += stringLine(QStringLiteral("list_mandatory_form_fields"),
                       shop.list_mandatory_form_fields.join(QLatin1Char(';')));
    if (shop.use_promo_codes) {
        // The player is told codes exist, never their digests.
        text += stringLine(QStringLiteral("list_promo_codes"), QString());
    } else {
        text += boolLine(QStringLiteral("list_promo_codes"), true);
    }
    text += boolLine(QStringLiteral("send_copy_email_to_buyer"), shop.send_copy_email_to_buyer);
    text += QLatin1String("</market_settings>\n");
    return text;
}

// The index must be a position in the palette, as in the loop of flashXmlText, and it is written
// out unchanged as n_col.
QString WebSiteGlobalSettings::themeColorObject(int index, int role) const
{
    const QColor color = m_harmony.palette.roleColor(index, QPalette::ColorRole(role));
    const QString quote = QStringLiteral("\"");
    return QLatin1String("<object class='WebSiteThemeColor'>\n") + QLatin1String("<n_col v=") + quote
           + QString::number(index) + quote + QLatin1String("/>\n") + QLatin1String("<role v=") + quote
           + QString::number(role == kNoRole ? -1 : role) + quote + QLatin1String("/>\n")
           + QLatin1String("<color v=") + quote + toHexColor(color, false) + quote + QLatin1String("/>\n")
           + QLatin1String("</object>\n");
}

// The full list stands in only when the shop has chosen nothing at all. With priority countries
// alone the list is empty, and those countries reach the filters through shopCountrySet.
QStringList WebSiteGlobalSettings::shopCountryList(const MarketOptions &options)
{
    if (options.preferredCountries().isEmpty() && options.priorityCountries().isEmpty())
        return MarketOptions::allCountries();
    return options.preferredCountries();
}

// Joins the listed and the priority countries: with no preferred country and FR as priority, the
// set holds just FR.
QSet<QString> WebSiteGlobalSettings::shopCountrySet(const MarketOptions &options)
{
    QSet<QString> countries;
    for (const QString &code : shopCountryList(options))
        countries.insert(code);
    for (const QString &code : options.priorityCountries())
        countries.insert(code);
    return countries;
}

// Keeps the offered countries of each "codes=rate" entry and drops an entry left with none. With
// only FR offered, "FR|XX=20;YY=5" gives "FR=20;". The closing ";" is always there unless the
// result is empty, and callers that split the text must expect an empty last piece.
QString WebSiteGlobalSettings::filterCountryEntries(const QString &entries, const QSet<QString> &countries)
{
    QString result;
    const QStringList parts = entries.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QStringList pieces = part.split(QLatin1Char('='), Qt::SkipEmptyParts);
        // Empty pieces are skipped in the split, so "FR=" has one piece and is dropped, as is an
        // entry with two "=" between values.
        if (pieces.size() != 2)
            continue;
        const QStringList codes = keptCodes(pieces.at(0), countries);
        if (codes.isEmpty())
            continue;
        result += codes.join(QLatin1Char('|')) + QLatin1Char('=') + pieces.at(1) + QLatin1Char(';');
    }
    return result;
}

// Meant for entries whose rest has "=" signs of its own, which filterCountryEntries would drop.
// Every entry is kept, even one left without countries: "YY=10=5" becomes "=10=5" when YY is not
// offered. There is no ";" at the end.
QString WebSiteGlobalSettings::filterCountryEntryList(const QStringList &entries, const QSet<QString> &countries)
{
    QStringList output;
    for (const QString &entry : entries) {
        QString country;
        QString rest;
        splitCountryEntry(entry, &country, &rest);
        output.append(keptCodes(country, countries).join(QLatin1Char('|')) + QLatin1Char('=') + rest);
    }
    return output.join(QLatin1Char(';'));
}

// The three texts are put in by one arg call, so a "%1" inside the data is not replaced in its
// turn. They go in as script source, already quoted where needed.
QString WebSiteGlobalSettings::keyedListObject(const QString &key, const QString &items, const QString &tail)
{
    return QStringLiteral("{%1:[%2],%3}").arg(key, items, tail);
}

// Builds name:[...] from "left=right" entries and skips those without exactly two pieces. Kind
// "string" keeps just the left side, quoted; "array" splits the left side at "|" into a text list;
// any other word writes both sides bare. The right side is never quoted, so it has to be a number
// or other valid script value.
QString WebSiteGlobalSettings::pairListProperty(const QString &name, const QStringList &entries,
                                                const QString &keyName, const QString &valueName,
                                                const QString &kind)
{
    QStringList items;
    for (const QString &entry : entries) {
        const QStringList pieces = entry.split(QLatin1Char('='));
        if (pieces.size() != 2)
            continue;
        const QString &a = pieces.at(0);
        const QString &b = pieces.at(1);
        if (kind == QLatin1String("string"))
            items.append(QLatin1Char('\'') + a + QLatin1Char('\''));
        else if (kind == QLatin1String("array"))
            items.append(QLatin1Char('{') + jsTextListProperty(keyName, a.split(QLatin1Char('|'))) + QLatin1Char(',')
                         + valueName + QLatin1Char(':') + b + QLatin1Char('}'));
        else
            items.append(QLatin1Char('{') + keyName + QLatin1Char(':') + a + QLatin1Char(',') + valueName
                         + QLatin1Char(':') + b + QLatin1Char('}'));
    }
    return name + QLatin1String(":[") + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Strips blanks from both ends, then raises a to z by hand: " été1 " becomes "éTé1". A
// Unicode-aware upper case would change the accented letters too and no longer match the order
// form.
QString WebSiteGlobalSettings::foldPromoCode(const QString &code)
{
    // PHP's trim and the ASCII letters only: the order form folds a typed code the same way.
    const auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
               || c == QChar(0) || c == QChar(0x0b);
    };
    qsizetype from = 0;
    qsizetype to = code.size();
    // The bound on from keeps a code made of blanks alone in range: from reaches to, the second
    // loop does not run and the result is empty.
    while (from < to && blank(code.at(from)))
        ++from;
    while (to > from && blank(code.at(to - 1)))
        --to;
    QString folded = code.mid(from, to - from);
    for (QChar &c : folded) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return folded;
}

// The MD5 digest of the folded code's UTF-8 bytes as 32 hex digits; " ab " and "AB" have the same
// one.
QString WebSiteGlobalSettings::promoCodeHash(const QString &code)
{
    return QString::fromLatin1(QCryptographicHash::hash(foldPromoCode(code).toUtf8(), QCryptographicHash::Md5).toHex());
}

// Writes the codes as a JSON array behind a line of PHP that ends the script. An entry "ab=5"
// becomes {"c":"AB","v":"5"}.
QString WebSiteGlobalSettings::promoCodesFileText(WebProject *project)
{
    const MarketOptions shop = MarketOptions::instanceCopy(project);
    QJsonArray codes;
    // The first of each pair is the folded code itself, despite the name it is bound to; no digest
    // is taken here.
    for (const auto &[hash, value] : distinctPromoCodes(shop))
        codes.append(QJsonObject{{QStringLiteral("c"), hash}, {QStringLiteral("v"), value}});
    // Angle brackets can occur only inside the JSON's strings, so replacing them by escapes leaves
    // valid JSON that reads back as the same characters.
    QString json = QString::fromUtf8(QJsonDocument(codes).toJson(QJsonDocument::Compact));
    // After the guard nothing may open PHP code again.
    json.replace(QLatin1Char('<'), QLatin1String("\\u003c"));
    json.replace(QLatin1Char('>'), QLatin1String("\\u003e"));
    // Where PHP runs the file shows nothing; elsewhere it is handed out as it stands.
    return QStringLiteral("<?php exit; ?>\n") + json + QLatin1Char('\n');
}

// Unlike distinctPromoCodes this keeps repeated codes and writes a digest in place of the code. An
// entry without a value gets an empty v.
QString WebSiteGlobalSettings::promoCodesArray(const QStringList &entries)
{
    QStringList items;
    for (const QString &entry : entries) {
        const QStringList pieces = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        items.append(QLatin1String("{c:\"") + promoCodeHash(pieces.value(0)) + QLatin1String("\", v:\"")
                     + pieces.value(1) + QLatin1String("\"}"));
    }
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString WebSiteGlobalSettings::extraShippingProperty(const QString &name, const QStringList &entries,
                                                     const QSet<QString> &countries)
{
    // The empty result tells the caller that there is no table; it is not a property with an empty
    // list.
    if (entries.isEmpty())
        return QString();
    QStringList items;
    for (const QString &entry : entries) {
        QString country;
        QString rest;
        splitCountryEntry(entry, &country, &rest);
        const QStringList codes = keptCodes(country, countries);
        const QString codeList = QLatin1Char('\'') + codes.join(QLatin1String("','")) + QLatin1Char('\'');
        // The steps are separated by ":" and each is a "threshold=amount" pair, so "10=5:20=8"
        // becomes p:[{v:10,p:5},{v:20,p:8}].
        const QString amounts = pairListProperty(QStringLiteral("p"), rest.split(QLatin1Char(':'), Qt::SkipEmptyParts),
                                                 QStringLiteral("v"), QStringLiteral("p"), QStringLiteral("double"));
        // For "FR|BE=10=5" with both countries offered this gives {c:['FR','BE'],p:[{v:10,p:5}]}.
        // An entry with no country left is still written, and its list then holds one empty text.
        items.append(keyedListObject(QStringLiteral("c"), codeList, amounts));
    }
    return name + QLatin1String(":[") + items.join(QLatin1Char(',')) + QLatin1Char(']');
}
