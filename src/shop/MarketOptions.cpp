/*
 * Keeps the shop settings of one project at a time in a single shared object backed by an XML file
 * in the project's folder. instance() loads that file when the project's path differs from the
 * loaded one, and save() writes the shared object back to the same path. Loading also settles a
 * currency when the file names none. One recursive lock covers loading, saving and copying, so
 * another thread works on its own copy. Older file forms are converted while reading, and a file
 * that exists but cannot be read is not overwritten.
 */
#include "shop/MarketOptions.h"

#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "model/WebProject.h"
#include "theme/WebSiteGlobalSettings.h"
#include "util/CountryMessages.h"
#include "util/Translations.h"

#include <QFileInfo>
#include <QLocale>
#include <QMutex>

namespace {

const QString kRootTag = QStringLiteral("MarketOptions");

MarketOptions &sharedOptions()
{
    // Built on the first call and kept for the whole run; loading another project replaces its
    // contents, not the object, so its address stays the same.
    static MarketOptions options;
    return options;
}

// Guards the shared object: the publisher thread copies it while the main thread may load it.
// Recursive, as a visit that clears a link saves while it holds the lock.
QRecursiveMutex &sharedLock()
{
    static QRecursiveMutex mutex;
    return mutex;
}

// Older files kept one flat amount per country: it becomes a one-row table from 0.
QStringList convertShippingCountries(const QStringList &entries)
{
    // "FR=5" becomes "FR=0=5". Entries without an equals sign, and those whose amount is not a
    // whole number above zero, are left out, so the result can be shorter than the input.
    QStringList converted;
    for (const QString &entry : entries) {
        const qsizetype equal = entry.indexOf(QLatin1Char('='));
        if (equal < 0)
            continue;
        bool ok = false;
        int amount = entry.mid(equal + 1).toInt(&ok, 10);
        if (!ok)
            amount = 0;
        if (amount <= 0)
            continue;
        converted.append(entry.left(equal) + QLatin1String("=0=") + QString::number(double(amount), 'g', 6));
    }
    return converted;
}

// Older promotional codes were percentages.
QStringList convertPromoCodes(const QStringList &entries)
{
    // "SPRING=10" becomes "SPRING=10%". An entry that does not split into exactly two parts
    // becomes an empty string rather than being dropped, so the later entries keep their
    // positions.
    QStringList converted;
    for (const QString &entry : entries) {
        if (entry.split(QLatin1Char('=')).size() == 2)
            converted.append(entry + QLatin1Char('%'));
        else
            converted.append(QString());
    }
    return converted;
}

} // namespace

MarketOptions::MarketOptions()
    : list_form_fields({QStringLiteral("address"), QStringLiteral("email")})
    , list_mandatory_form_fields({QStringLiteral("firstname"), QStringLiteral("lastname"), QStringLiteral("address"),
                                  QStringLiteral("email")})
    , priority_countries(defaultPriorityCountries())
{
}

MarketOptions::~MarketOptions() = default;

QStringList MarketOptions::defaultPriorityCountries()
{
    return {QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("CA")};
}

void MarketOptions::map(XmlMappingStream &stream)
{
    const bool reading = stream.isReading();
    mapStringList(stream, QStringLiteral("tva_type"), &tva_type);
    mapStringList(stream, QStringLiteral("tva"), &tva);
    mapInt(stream, QStringLiteral("global_tva_type"), &global_tva_type);
    // The old key is only read, never written, so the next save stores the table form alone. The
    // conversion comes first because the current key is mapped right after it into the same list.
    if (reading) {
        QStringList oldShipping;
        mapStringList(stream, QStringLiteral("shipping_countries"), &oldShipping);
        if (!oldShipping.isEmpty())
            shipping_extra_countries = convertShippingCountries(oldShipping);
    }
    mapStringList(stream, QStringLiteral("shipping_extra_countries"), &shipping_extra_countries);
    mapStringList(stream, QStringLiteral("shipping_extra_weight_countries"), &shipping_extra_weight_countries);
    mapStringList(stream, QStringLiteral("shipping_price"), &shipping_price);
    mapStringList(stream, QStringLiteral("shipping_weight"), &shipping_weight);
    mapInt(stream, QStringLiteral("shipping_mode"), &shipping_mode);
    mapStringList(stream, QStringLiteral("priority_countries"), &priority_countries);
    mapStringList(stream, QStringLiteral("preferred_countries"), &preferred_countries);
    mapString(stream, QStringLiteral("currency_code"), &currency_code);
    mapStringList(stream, QStringLiteral("list_type_payment"), &list_type_payment);
    mapObject(stream, QStringLiteral("link_sale_condition"), link_sale_condition);
    mapInt(stream, QStringLiteral("weight_type"), &weight_type);
    mapBool(stream, QStringLiteral("use_progressive_shipping"), &use_progressive_shipping);
    mapBool(stream, QStringLiteral("use_extra_shipping"), &use_extra_shipping);
    mapTrimmedString(stream, QStringLiteral("email_paypal_account"), &email_paypal_account);
    mapBool(stream, QStringLiteral("use_native_paypal_cart"), &use_native_paypal_cart);
    mapTrimmedString(stream, QStringLiteral("email_market_notification"), &email_market_notification);
    mapString(stream, QStringLiteral("seller_address"), &seller_address);
    mapString(stream, QStringLiteral("bank_account_informations"), &bank_account_informations);
    mapString(stream, QStringLiteral("default_selected_country"), &default_selected_country);
    mapStringList(stream, QStringLiteral("list_form_fields"), &list_form_fields);
    mapStringList(stream, QStringLiteral("list_mandatory_form_fields"), &list_mandatory_form_fields);
    mapBool(stream, QStringLiteral("use_promo_codes"), &use_promo_codes);
    // The flag itself was mapped further up, but its value cannot tell a stored false from a
    // missing element. Looking for the element keeps a deliberate false, while a file without it
    // and with a shipping mode other than 0 gets true.
    if (reading) {
        // Files from before the progressive tables computed shipping from them whenever a mode was chosen.
        if (shipping_mode != 0 && !hasChild(stream, QStringLiteral("use_progressive_shipping")))
            use_progressive_shipping = true;
        // Runs on each read, even when the old key is absent, and therefore has to precede the
        // mapping of list_promotional_codes: placed after it, the conversion would replace the
        // codes just read.
        QStringList oldPromoCodes;
        mapStringList(stream, QStringLiteral("list_promo_codes"), &oldPromoCodes);
        list_promotional_codes = convertPromoCodes(oldPromoCodes);
    }
    mapStringList(stream, QStringLiteral("list_promotional_codes"), &list_promotional_codes);
    mapString(stream, QStringLiteral("bank_script"), &bank_script);
    mapBool(stream, QStringLiteral("send_copy_email_to_buyer"), &send_copy_email_to_buyer);
    // The slot number is part of the element name, from bank_script_attached_files_0 upwards, so
    // reordering the slots changes which link an existing file fills.
    for (int slot = 0; slot < attachedFileSlots; ++slot)
        mapObject(stream, QStringLiteral("bank_script_attached_files_%1").arg(slot), bank_script_attached_files[slot]);
    mapBool(stream, QStringLiteral("use_custom_payment_form_script"), &use_custom_payment_form_script);
    mapString(stream, QStringLiteral("custom_ayment_form_script"), &custom_ayment_form_script);
    for (int slot = 0; slot < attachedFileSlots; ++slot)
        mapObject(stream, QStringLiteral("custom_payment_form_script_attached_files_%1").arg(slot),
                  custom_payment_form_script_attached_files[slot]);
}

MarketOptions *MarketOptions::instance(WebProject *project)
{
    // The lock is released on return, so it does not cover what the caller does with the pointer.
    // Code on another thread should take instanceCopy() instead. The contents behind the pointer
    // also change once another project is asked for.
    QMutexLocker locker(&sharedLock());
    MarketOptions &options = sharedOptions();
    if (!project)
        project = WebProject::currentProject();
    // With no project given and none open, the object is handed out as it stands, without loading.
    if (!project)
        return &options;
    if (options.m_loadedPath.isEmpty() || options.m_loadedPath != filePath(project))
        load(project);
    return &options;
}

MarketOptions MarketOptions::instanceCopy(WebProject *project)
{
    QMutexLocker locker(&sharedLock());
    // The returned copy is made before the locker is destroyed, so no load can change the settings
    // halfway. instance() takes the same lock again, which works because it is recursive.
    return *instance(project);
}

bool MarketOptions::load(WebProject *project)
{
    QMutexLocker locker(&sharedLock());
    MarketOptions &options = sharedOptions();
    // Starts from a fresh object so that neither values nor the unread and currency flags of the
    // previous project survive.
    options = MarketOptions();
    // Set before reading, so the path is remembered even when the read fails: instance() then does
    // not try again on each call, and save() can create a file that was missing.
    options.m_loadedPath = filePath(project);
    if (options.m_loadedPath.isEmpty())
        return false;
    QString error;
    const bool read = options.loadFromFile(options.m_loadedPath, kRootTag, &error);
    if (!read) {
        // A missing file is a shop never set up; one that is there but unreadable is kept as it is.
        options.m_unreadFile = QFileInfo::exists(options.m_loadedPath);
        // A folder in its place holds no settings to keep: writing there fails and says so.
        if (QFileInfo(options.m_loadedPath).isFile())
            options.m_unreadReason = error.isEmpty() ? QStringLiteral("it holds no %1 element").arg(kRootTag) : error;
    }
    // Must be taken before the fallbacks below fill currency_code; afterwards a currency that was
    // merely derived would look like one stored in the file.
    options.m_currencyInFile = read && !options.currency_code.isEmpty();
    if (options.currency_code.isEmpty()) {
        // A site whose file names no currency shows the one it went online with, not one that
        // follows the interface language; the preview is what the user saw of an unpublished one.
        const ProjectContext &context = project->projectContext();
        // The published files are asked first, then the preview, then the interface language; the
        // first one that yields a code wins.
        options.currency_code = WebSiteGlobalSettings::currencyInGeneratedFiles(context.distantPath());
        if (options.currency_code.isEmpty())
            options.currency_code = WebSiteGlobalSettings::currencyInGeneratedFiles(context.previewPath());
        if (options.currency_code.isEmpty())
            options.currency_code = interfaceCurrencyCode();
    }
    return read;
}

bool MarketOptions::keepCurrency(WebProject *project)
{
    QMutexLocker locker(&sharedLock());
    if (!project)
        project = WebProject::currentProject();
    if (!project)
        return false;
    // instance() has already settled a currency for a loaded project, so saving is enough to fix
    // it in the file. The result is false when the file cannot be written or was found unreadable.
    MarketOptions &options = *instance(project);
    if (options.m_currencyInFile)
        return true;
    return save() && options.m_currencyInFile;
}

QString MarketOptions::reasonFileIsUnreadable(WebProject *project)
{
    QMutexLocker locker(&sharedLock());
    // Reads the file anew instead of trusting the last load, which discards unsaved changes in the
    // shared object. The reason is empty when the file was read or does not exist.
    load(project);
    return sharedOptions().m_unreadReason;
}

bool MarketOptions::save()
{
    QMutexLocker locker(&sharedLock());
    MarketOptions &options = sharedOptions();
    // Nothing is written before a path is loaded, nor over a file that exists but could not be
    // read, since that would replace its settings with defaults.
    if (options.m_loadedPath.isEmpty() || options.m_unreadFile)
        return false;
    if (!options.saveToFile(options.m_loadedPath, kRootTag))
        return false;
    options.m_currencyInFile = !options.currency_code.isEmpty();
    return true;
}

QString MarketOptions::filePath(WebProject *project)
{
    if (!project)
        return QString();
    // A project without a folder has no settings file, not one in the working folder.
    const QString root = project->projectContext().rootPath();
    if (root.isEmpty())
        return QString();
    // The name is appended without a separator, so rootPath() has to end with one.
    return root + QLatin1String("market_settings.xml");
}

void MarketOptions::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    // Only the shared object needs the lock; for a copy the locker gets a null pointer and does
    // nothing.
    QMutexLocker locker(this == &sharedOptions() ? &sharedLock() : nullptr);
    const QString owner = visitor->ownerName();
    bool cleared = false;
    // Compares type and address before and after the visit, since the visitor may change the link
    // in place. A difference in one link is enough to mark the pass as having changed these
    // settings.
    auto visit = [&](HyperLink &link) {
        const int type = link.type();
        const QString url = link.url();
        visitor->visitHyperLink(link, owner);
        if (link.type() != type || link.url() != url)
            cleared = true;
    };
    for (HyperLink &link : bank_script_attached_files)
        visit(link);
    for (HyperLink &link : custom_payment_form_script_attached_files)
        visit(link);
    visit(link_sale_condition);
    // Links to a removed resource file must not come back from the file. The result flag alone
    // may have been set by another record of the same pass.
    if (visitor->kind() == 15 && visitor->result() && cleared)
        save();
}

QStringList MarketOptions::allCountries()
{
    return CountryMessages::countryCodes();
}

QStringList MarketOptions::currencyCodes()
{
    return {QStringLiteral("DKK"), QStringLiteral("NOK"), QStringLiteral("SEK"), QStringLiteral("CZK"),
            QStringLiteral("AUD"), QStringLiteral("CAD"), QStringLiteral("HKD"), QStringLiteral("SGD"),
            QStringLiteral("NZD"), QStringLiteral("USD"), QStringLiteral("HUF"), QStringLiteral("CHF"),
            QStringLiteral("GBP"), QStringLiteral("ILS"), QStringLiteral("MXN"), QStringLiteral("JPY"),
            QStringLiteral("PLN"), QStringLiteral("EUR"), QStringLiteral("DZD"), QStringLiteral("TND")};
}

QString MarketOptions::currencySymbol(const QString &code)
{
    // The three dollar currencies stay distinguishable: USD gives "$", AUD "AU$" and CAD "$ CA". A
    // code without a case here, such as CHF, is returned unchanged as its own symbol.
    const QString dollar = QStringLiteral("$");
    if (code == QLatin1String("AUD"))
        return QStringLiteral("AU%1").arg(dollar);
    if (code == QLatin1String("CAD"))
        return QStringLiteral("%1 CA").arg(dollar);
    if (code == QLatin1String("BRL"))
        return QStringLiteral("R%1").arg(dollar);
    if (code == QLatin1String("USD"))
        return dollar;
    if (code == QLatin1String("GBP"))
        return QString(QChar(0x00A3));
    if (code == QLatin1String("JPY"))
        return QString(QChar(0x00A5));
    if (code == QLatin1String("EUR"))
        return QString(QChar(0x20AC));
    if (code == QLatin1String("DZD"))
        return QStringLiteral("DA");
    if (code == QLatin1String("TND"))
        return QStringLiteral("DT");
    return code;
}

QString MarketOptions::currencyCode()
{
    // The shared object may be copied by another thread meanwhile.
    QMutexLocker locker(this == &sharedOptions() ? &sharedLock() : nullptr);
    // The derived code is stored in the object, so later calls return the same currency even if
    // the interface language changes in between.
    if (currency_code.isEmpty())
        currency_code = interfaceCurrencyCode();
    return currency_code;
}

QString MarketOptions::interfaceCurrencyCode()
{
    // The territory of the interface locale decides: one in the European Union list gives EUR,
    // anything else USD.
    const QLocale locale(Translations::currentLanguage());
    if (CountryMessages::europeanUnionCountries().contains(locale.territory()))
        return QStringLiteral("EUR");
    return QStringLiteral("USD");
}

QString MarketOptions::currentCurrencySymbol()
{
    return currencySymbol(currencyCode());
}

QString MarketOptions::weightUnitName(const int &weightType)
{
    // Only 1 means pounds; every other value, including an unexpected one, counts as kilograms.
    return weightType == 1 ? QStringLiteral("lb") : QStringLiteral("kg");
}

QString MarketOptions::weightUnit() const
{
    return weightUnitName(weight_type);
}

bool MarketOptions::isPaymentConfigured() const
{
    // Each of these three methods needs its own detail once it is chosen, and one gap fails the
    // whole check: with "paypal" and "wire" listed, a PayPal account but no bank details gives
    // false. Other methods are not checked, and an empty list counts as not configured.
    if (list_type_payment.contains(QLatin1String("paypal")) && email_paypal_account.isEmpty())
        return false;
    if (list_type_payment.contains(QLatin1String("check")) && seller_address.isEmpty())
        return false;
    if (list_type_payment.contains(QLatin1String("wire")) && bank_account_informations.isEmpty())
        return false;
    return !list_type_payment.isEmpty();
}
