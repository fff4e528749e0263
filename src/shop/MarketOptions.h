#pragma once

#include "values/HyperLink.h"
#include "records/XmlMapping.h"

#include <QString>
#include <QStringList>

class SiteVisitor;
class WebProject;

// The shop settings of one site, kept in "market_settings.xml" in the project
// folder. The program keeps one shared object that holds the settings of the
// project that last asked for them.
class MarketOptions : public XmlMapping
{
public:
    MarketOptions();
    MarketOptions(const MarketOptions &) = default;
    MarketOptions &operator=(const MarketOptions &) = default;
    ~MarketOptions() override;

    void map(XmlMappingStream &stream) override;

    // The shared object, loaded for that project (the open one when null) when it holds another's.
    static MarketOptions *instance(WebProject *project = nullptr);
    // A copy of the shared object for that project, taken under its lock: what other threads read.
    static MarketOptions instanceCopy(WebProject *project = nullptr);
    // Resets the shared object and reads the project's settings file into it.
    static bool load(WebProject *project);
    static bool save();
    static QString filePath(WebProject *project);
    static QStringList defaultPriorityCountries();

    // Hands the record's links to the visitor; a visit that clears one of them writes the file.
    void acceptVisitor(SiteVisitor *visitor);

    QStringList preferredCountries() const { return preferred_countries; }
    void setPreferredCountries(const QStringList &countries) { preferred_countries = countries; }
    QStringList priorityCountries() const { return priority_countries; }
    void setPriorityCountries(const QStringList &countries) { priority_countries = countries; }
    const QString &loadedPath() const { return m_loadedPath; }
    // Why the project's settings file, which exists, cannot be read (the shared object reads it
    // again); empty when it reads or is missing. Such a file is never written over.
    static QString reasonFileIsUnreadable(WebProject *project);
    // Every code of the built-in country table.
    static QStringList allCountries();

    // The currencies a shop may use, in the order they are offered.
    static QStringList currencyCodes();
    // The symbol shown after prices; a code without symbol stands for itself.
    static QString currencySymbol(const QString &code);
    // Never empty: a record without currency takes the default one of the interface language.
    // The shared object has one from its load on: the site's own.
    QString currencyCode();
    QString currentCurrencySymbol();
    void setCurrencyCode(const QString &code) { currency_code = code; }
    // Writes the site's currency into its settings file when the file holds none yet, so that the
    // site keeps it whatever the interface language is later. True when the file holds it.
    static bool keepCurrency(WebProject *project = nullptr);
    // The currency of the interface language: euros in the languages of the European Union.
    static QString interfaceCurrencyCode();

    // "lb" for 1, "kg" for any other weight type.
    static QString weightUnitName(const int &weightType);
    QString weightUnit() const;
    // At least one payment type accepted, each with the datum it needs.
    bool isPaymentConfigured() const;

    static constexpr int attachedFileSlots = 5;

    QStringList tva_type;
    QStringList tva;
    int global_tva_type = 0;
    QStringList shipping_extra_countries;
    QStringList shipping_extra_weight_countries;
    QStringList shipping_price;
    QStringList shipping_weight;
    int shipping_mode = 0;
    HyperLink link_sale_condition;
    int weight_type = 0;
    bool use_progressive_shipping = false;
    bool use_extra_shipping = false;
    QString email_paypal_account;
    bool use_native_paypal_cart = true;
    QString email_market_notification;
    QString seller_address;
    QString bank_account_informations;
    QStringList list_type_payment;
    QString default_selected_country;
    QStringList list_form_fields;
    QStringList list_mandatory_form_fields;
    bool use_promo_codes = false;
    QStringList list_promotional_codes;
    QString bank_script;
    bool send_copy_email_to_buyer = false;
    bool use_custom_payment_form_script = false;
    QString custom_ayment_form_script;
    HyperLink custom_payment_form_script_attached_files[attachedFileSlots];
    HyperLink bank_script_attached_files[attachedFileSlots];
    QString currency_code;
    QStringList priority_countries;
    QStringList preferred_countries;

private:
    QString m_loadedPath;
    // The file at m_loadedPath exists but could not be read: writing the defaults over it
    // would lose the user's settings.
    bool m_unreadFile = false;
    QString m_unreadReason;
    // The file at m_loadedPath holds currency_code; until it does, the currency in memory is the
    // one the site's publication or preview was generated with, else the interface language's.
    bool m_currencyInFile = false;
};
