/*
 * Turns one table of source texts, together with the country names, into the message files of the
 * generated site. generate() handles both versions: for Flash it calls the base class, whose file
 * writeFile() produces as a single XML text for all languages, and for HTML it writes one script
 * per language. Both kinds take their messages from messagesText(), which runs the table through
 * formatMessage() in the mode asked for, and their countries from countryLabels(). While it checks
 * the scripts, generate() changes the record's own stamp and puts it back, so the order of calls
 * inside its loop matters.
 */
#include "generation/WebCommonMessages.h"

#include "generation/ProjectGeneration.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebProject.h"
#include "records/XmlMapping.h"
#include "util/CheckedSaveFile.h"
#include "util/CountryMessages.h"
#include "util/TextPacking.h"
#include "util/Translations.h"
#include "util/WebText.h"

#include <QCoreApplication>

namespace {

// Has to stay equal to the context written in each table entry below: the entries are marked for
// the catalogue under that literal, and messagesText() looks them up under this one. A difference
// would leave the texts without their translations.
const char *const kContext = "WebCommonMessages";

// Each source text is at once the key the site's scripts look the text up by and the
// catalogue's source; "label_market_accept_terms" is written twice on purpose.
const char *const kMessages[] = {
    QT_TRANSLATE_NOOP("WebCommonMessages", "Open image link"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Clear cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You can clear your cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Go back to index"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Promotion"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You have been redirected to the payment page"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Seller information"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Bank account information"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "title email Order notification"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_MAIN_TITLE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_PREFIXE_ORDER"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_CARD_TITLE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_LABEL_TYPE_PAYMENT"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_MESSAGE_CHECK"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_MESSAGE_WIRE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_TYPE_WIRE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_TYPE_CHECK"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_TYPE_CUSTOM"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_LABEL_PRINT"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_PAYPAL_CART_TITLE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_PROCESS_ORDER"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Your preview content is blocked by a Flash security, click here to unblock"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_accept_terms"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-firstname"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-lastname"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-company"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-fiscal_code"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-tva"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-code_promo"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-country"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-state"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-zip"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-city"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-phone"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-fax"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-email"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-comment"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Address"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Shipping information"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Billing information"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Fill Deliver information below"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Fill Billing information below"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Billing adress is the same"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Billing adress is different"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Email have to be filled in order to the form works correctly"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No comments in this blog!"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Close"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Continue"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Back"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "All results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Pages results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Photos results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Articles results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No image"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Go to Paypal site"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Print your check order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Print your order %1 and send us it with your check"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Inform us of your wire order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "important:please indicate during wire transfert the order reference: %1"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Go to my card"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "My card (%) article(s)"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Unavailable"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Add to card"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Continue Shopping"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "This kind of payment is unavailable\n(Php is not supported by this host)"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "More product info link"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Checkout order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Please choose a country to deliver your order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Terms of sell"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Choose a type of payment"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_accept_terms"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_no_accept_terms"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Read terms"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_paypal"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_check"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_wire"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_custom"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Price"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Quantity"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Total"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No articles in Card !"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Remove card item"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Sub total"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Shipping amount"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tax included"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Extra Tax"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You can insert special chars by right-clicking"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Insert Character"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Page Under construction"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "TVA correction"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Your browser can't support emarket features\nPlease use another recent browser"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You can't use shopping card\nYour browser doesnt accept cookies !"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Your cookie session is full,you can't add more market items"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Zoom in"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Zoom out"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Display comment"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Increase view"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Decrease view"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Prev page"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Next page"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Stop diapo"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Start diapo"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Back from fullpage"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server connexion"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Success:Mail sended"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:No php on server"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Open image in your browser"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Open url in your browser"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "click_here_to_open_link_in_window"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Search"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Search result"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Pertinence"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Submit message"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_message(s)"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Send a message"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Blog author"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Blog url"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Post message successfully"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Blog older comments"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Operation not allowed in preview mode"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "you have to configure SQL settings"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server refused the message"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server refused the address"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server refused the field %1"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Mail not sent"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server refused the order (%1)"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Order notification not sent"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Too many orders"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Too many orders for the site"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Order number already used"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Cart too large"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server refused the order: field %1 too long"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server refused the order: too long"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server refused the field %1: too long"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server refused the message: too long"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Too many messages"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Too many messages on the site"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Needs the published site"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Blog full"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Blog refused the comment"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Order copy not sent"),
};

// Gives one label per code, in the order of the codes. The files hold codes and labels as two
// separate lists, so the position is all that ties a name to its country: the label at index 2
// belongs to the code at index 2. Leaving out or sorting labels here would break that.
QStringList countryLabels(const QStringList &codes, const QString &language)
{
    QStringList labels;
    labels.reserve(codes.size());
    for (const QString &code : codes)
        labels.append(CountryMessages::countryNameFromTable(code, language));
    return labels;
}

// Written whole or not at all: a half-written file would be taken for the current one.
bool saveText(const QString &path, const QString &text, QString *writeError)
{
    return CheckedSaveFile::saveBytes(path, text.toUtf8(), writeError);
}

} // namespace

// scriptFileName() builds the script names out of this one by replacing "vrenk_" and ".xml", so a
// new name has to keep both parts or that method has to change with it.
WebCommonMessages::WebCommonMessages()
{
    setElementName(QStringLiteral("vrenk_common_messages.xml"));
}

// The numbers listed inside each go with a change in what the messages say, so a change to the
// table calls for a new number and a line telling what it covers.
int WebCommonMessages::contentVersion() const
{
    // 27: the bounds and rate limits of the form and blog scripts.
    // 28: what the form and blog say in the preview, which runs no PHP.
    // 29: older blog comments a page at a time; the form's site-wide limit in its own words; the
    //     shop's refusals of numbers used, carts and texts too large, a site-wide budget spent.
    // 30: the blog's refusals in the reader's words; a buyer's copy that was not sent.
    return 30;
}

bool WebCommonMessages::writeFile(WebProject *project, const QString &path, QString *writeError)
{
    return writeXmlFile(project, path, writeError);
}

// Hands out the keys in table order without their translations. The entry that stands twice in the
// table comes out twice here, so the result is a list and not a set of unique keys.
QStringList WebCommonMessages::messageSources()
{
    QStringList sources;
    for (const char *source : kMessages)
        sources.append(QString::fromUtf8(source));
    return sources;
}

// Joins the formatted entries in table order, with nothing around them: the caller writes the
// enclosing element or array. An unknown mode gives an empty text, because formatMessage() then
// returns nothing for each entry.
QString WebCommonMessages::messagesText(int mode, const QString &language)
{
    QString text;
    for (const char *source : kMessages)
        text += formatMessage(mode, QString::fromUtf8(source), language, kContext);
    return text;
}

// Formats one message as a line of the XML file or of the script. Only the translation is escaped;
// the source goes in as the key almost as it stands. A new source therefore has to stay free of
// double quotes, backslashes, ampersands and angle brackets, as those in the table are.
QString WebCommonMessages::formatMessage(int mode, const QString &source, const QString &language,
                                         const char *context)
{
    if (mode != XmlMode && mode != ScriptMode)
        return QString();
    // The lookup takes a plain char pointer, and constData() points into this array, so the array
    // has to outlive the call. The table's sources are plain ASCII, which the conversion leaves
    // unchanged.
    const QByteArray sourceText = source.toLocal8Bit();
    const QString translated = Translations::translateInLanguage(context, sourceText.constData(), language);
    if (mode == XmlMode) {
        // A source with a line break keeps it inside the attribute, where an XML parser reads it
        // as a blank. The key seen by the reader is then the same as the one made for the script
        // below.
        return QLatin1String("<prop name=\"") + source + QLatin1String("\" v=\"") + XmlMapping::escape(translated)
            + QLatin1String("\"/>\n");
    }
    // A raw line break would end the script's string literal too early, so the key gets a blank in
    // its place. The scripts must look such a text up with the blank: "emarket features\nPlease
    // use" is found as "emarket features Please use".
    QString key = source;
    key.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Gives a pair such as ["Close","Fermer"], with a comma after it. The last pair has one too,
    // which a JavaScript array literal allows without gaining an element.
    return QLatin1String("[\"") + key + QLatin1String("\",\"") + escapeScriptText(translated)
        + QLatin1String("\"],\n");
}

// Makes a translation fit between the double quotes of a script string. The replacements run one
// after the other on the same text, so each sees the result of those before it. A text of a,
// backslash, b, line break, c comes out as a\\b\nc on a single line.
QString WebCommonMessages::escapeScriptText(const QString &text)
{
    QString out = text;
    // The backslash first, so that the escapes added below stay single.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    // A carriage return is escaped by itself, so a Windows line end becomes \r\n in the script,
    // both as escapes.
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    // U+2028 is the Unicode line separator, which older JavaScript engines take for the end of a
    // line inside a string. It is turned into a plain line break first, so that the next
    // replacement escapes it as well; the other way round, a raw line break would be left in the
    // string.
    out.replace(QChar(0x2028), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // A bare double quote would close the string. It is replaced by what encodeHtmlEntities()
    // makes of it, not by a backslash escape, so this step needs no place before the doubling of
    // backslashes.
    out.replace(QLatin1Char('"'), encodeHtmlEntities(QStringLiteral("\""), false));
    return out;
}

// The languages that files are made for. A site with one language still gives one entry, its
// default code, so the loops in writeXmlFile() and generate() need no separate case for it. A null
// project gives an empty list, and such a loop then does nothing.
QStringList WebCommonMessages::siteLanguages(WebProject *project)
{
    if (!project)
        return {};
    if (project->multilanguage().isMultilanguage())
        return project->multilanguage().languages();
    return {project->getDefaultLangCode()};
}

// Derives a script's name from the record's name and the language: "vrenk_common_messages.xml"
// with "fr" becomes "kx_common_messages_fr.js". The code is part of the name so that the scripts
// of two languages do not overwrite each other.
QString WebCommonMessages::scriptFileName(const QString &elementName, const QString &language)
{
    QString name = elementName;
    name.replace(QLatin1String(".xml"), QLatin1Char('_') + language + QLatin1String(".js"));
    name.replace(QLatin1String("vrenk_"), QLatin1String("kx_"));
    return name;
}

// Builds the whole file in memory, one TranslatorItem object per site language, and saves it in
// one go. A null project returns false and leaves writeError untouched, so a caller can't count on
// a reason being there.
bool WebCommonMessages::writeXmlFile(WebProject *project, const QString &path, QString *writeError)
{
    if (!project)
        return false;
    const QStringList languages = siteLanguages(project);
    // The codes do not depend on the language, so they are fetched and joined once; only the
    // labels are made anew for each language. The same list feeds both, which keeps codes and
    // labels in step.
    const QStringList codes = CountryMessages::countryCodes();
    const QString codeList = codes.join(QLatin1Char(','));
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    for (const QString &language : languages) {
        QStringList labels = countryLabels(codes, language);
        // Each label is encoded before the join, and the result goes into the attribute without a
        // further XmlMapping::escape(). The messages, in contrast, are escaped in formatMessage().
        for (QString &label : labels)
            label = encodeHtmlEntities(label, false);
        text += QLatin1String("<object class='TranslatorItem'>\n");
        text += QLatin1String("<lang v=\"") + language + QLatin1String("\"/>\n");
        text += QLatin1String("<country_code_list v=\"") + codeList + QLatin1String("\"/>\n");
        text += QLatin1String("<country_label_list v=\"") + labels.join(QLatin1Char(',')) + QLatin1String("\"/>\n");
        text += messagesText(XmlMode, language);
        text += QLatin1String("</object>\n");
    }
    // Compression takes the finished text, header included, so it has to stay after the loop. It
    // applies to this file only: generate() saves the scripts as plain text whatever the setting.
    if (project->generalSettings().compressXmlDatas())
        text = compressText(text);
    return saveText(path, text, writeError);
}

// Gives the script for one language: an object with the country codes and labels, then an array of
// key and translation pairs. The variable names are the same in each language's script, so a page
// that loaded two of them would keep the values of the last one.
QString WebCommonMessages::scriptText(const QString &language)
{
    const QStringList codes = CountryMessages::countryCodes();
    QString text = QStringLiteral("var CONST_KX_COUNTRIES = {");
    text += jsTextListProperty(QStringLiteral("codes"), codes);
    text += QLatin1String(",\n");
    text += jsTextListProperty(QStringLiteral("labels"), countryLabels(codes, language));
    text += QLatin1String("\n}\n");
    text += QLatin1String("var CONST_KX_TR = [\n");
    // Each pair ends with its own comma and line break, so the closing bracket can follow
    // directly.
    text += messagesText(ScriptMode, language);
    text += QLatin1String("]\n");
    return text;
}

// Writes what the site's versions call for; a project with both gets the XML file and the scripts.
// Without a project, without a run or with the record disabled, nothing is registered or written.
void WebCommonMessages::generate(WebProject *project, GenerationRun *generation)
{
    if (!generation || !project || !isEnabled())
        return;
    if (project->hasFlashVersion())
        VersionedData::generate(project, generation);
    // A site with only the Flash version is finished here and gets no scripts.
    if (!project->hasHtmlVersion())
        return;

    // Each language's script is its own element of the status, under its own name and id;
    // the stamp is lent for each pass and given back, so the saved record never holds them.
    const QString elementName = synchro.elementName();
    // Both values are copied before the loop, since each pass overwrites them in the record.
    // Building on the copies keeps the passes apart: with id "12", the languages "fr" and "de"
    // give "12fr" and "12de", where building on the record's current value could end in "12frde".
    const QString modificationId = synchro.modificationId();
    const QStringList languages = siteLanguages(project);
    for (const QString &language : languages) {
        const QString fileName = scriptFileName(elementName, language);
        synchro.setModificationId(modificationId + language);
        synchro.setElementName(fileName);
        // Registered before the check, so a script that is up to date and skipped below still
        // counts among the generated files.
        generation->registerGeneratedFile(fileName);
        // The check is given the record's own stamp, so it has to run between the lending above
        // and the restoring below. Its answer is kept in a variable because the stamp must be put
        // back before the loop can move on.
        const bool upToDate = generation->isFileUpToDate(&synchro);
        // Restored ahead of the test and the write, so a skipped script, a failed one and a
        // written one all leave the record with its own name and id.
        synchro.setElementName(elementName);
        synchro.setModificationId(modificationId);
        if (upToDate)
            continue;
        generation->notifyFileGenerated(fileName, false);
        // A fresh text for each language, so the reason reported for one script can't be left over
        // from another.
        QString writeError;
        // A failed script is reported under its own name and the loop goes on, so one language
        // that can't be saved does not hold back the others.
        if (!saveText(generation->getOutputPath(fileName), scriptText(language), &writeError))
            generation->reportFileFailed(fileName, writeError);
    }
}
