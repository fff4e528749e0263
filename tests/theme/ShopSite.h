/*
 * Sets up a project whose output can be generated and read back in throwaway folders. The
 * constructor points the project root and the work path at two temporary directories, loads the
 * shop settings and stamps the record. Tests then change the shop through shop() and the colours
 * through settings or usePalette(), generate, and find the results with outputPath().
 */
#pragma once

// A site with its own project folder, work folder and shop settings, and the
// site-wide settings record that the tests generate from.

#include "support/SiteFixture.h"

#include "shop/MarketOptions.h"
#include "theme/WebSiteGlobalSettings.h"
#include "widgets/ColourPalette.h"

#include <QTemporaryDir>

struct ShopSite : SiteFixture
{
    // Both folders are deleted along with this object, so output has to be read while the site is
    // alive.
    QTemporaryDir root;
    QTemporaryDir work;
    WebSiteGlobalSettings settings;

    // The renderings are bits: 1 asks for the HTML output, 2 for Flash, 3 for both.
    explicit ShopSite(int renderings = 3)
        : SiteFixture(renderings)
    {
        // QTemporaryDir::path() ends without a slash; adding one lets a file name follow directly.
        project.projectContext().setRootPath(root.path() + QLatin1Char('/'));
        request.WorkPath = work.path() + QLatin1Char('/');
        project.generalSettings().setCompressXmlDatas(false);
        // shop() dereferences the instance kept for this project, so loading comes before any use
        // of it.
        MarketOptions::load(&project);
        settings.touch();
    }

    MarketOptions &shop() { return *MarketOptions::instance(&project); }

    // As opening a site does: the record's palette becomes the one theme colours resolve against.
    void usePalette(const QList<QColor> &colors)
    {
        ColourPalette palette;
        palette.setColors(colors);
        // Changing a copy and setting it back keeps the harmony's name, rule and main colour.
        ThemeHarmony harmony = settings.harmony();
        harmony.palette = palette;
        settings.setHarmony(harmony);
        setThemePalette(palette);
    }

    QString outputPath(const QString &name) const { return work.filePath(name); }

    // Every field of the shop set, with texts that need escaping.
    void fillShop()
    {
        MarketOptions &options = shop();
        // IT is in neither country list set below, which gives the country filter something to
        // remove.
        options.tva = {QStringLiteral("FR|DE=19.6"), QStringLiteral("IT=22"), QStringLiteral("US|IT=7")};
        options.global_tva_type = 2;
        options.shipping_mode = 1;
        options.shipping_price = {QStringLiteral("0=5"), QStringLiteral("100=2.5")};
        options.shipping_weight = {QStringLiteral("0=9")};
        options.shipping_extra_countries = {QStringLiteral("FR|IT=0=5:100=2"), QStringLiteral("GB=0=8")};
        options.use_progressive_shipping = true;
        options.use_extra_shipping = true;
        options.setPreferredCountries({QStringLiteral("FR"), QStringLiteral("DE"), QStringLiteral("GB")});
        options.setPriorityCountries({QStringLiteral("FR"), QStringLiteral("US")});
        options.currency_code = QStringLiteral("EUR");
        options.list_type_payment = {QStringLiteral("check"), QStringLiteral("paypal"), QStringLiteral("wire")};
        options.link_sale_condition.setExternalUrl(QStringLiteral("http://127.0.0.1/terms?a=1&b=2"));
        options.weight_type = 1;
        options.email_paypal_account = QStringLiteral("shop@example.org");
        options.seller_address = QStringLiteral("1 rue de l'\u00c9t\u00e9\n75000  Paris <Nord>");
        options.bank_account_informations = QStringLiteral("C:\\x\\");
        options.default_selected_country = QStringLiteral("FR");
        options.list_form_fields = {QStringLiteral("firstname"), QStringLiteral("email")};
        options.list_mandatory_form_fields = {QStringLiteral("email")};
        options.use_promo_codes = true;
        options.list_promotional_codes = {QStringLiteral("abc=10"), QStringLiteral("Summer=5%")};
        options.send_copy_email_to_buyer = true;
    }
};
