/*
 * Generates the settings script for a filled shop, loads it in a headless Chromium through a small
 * page, and checks the values that JavaScript ends up with. The page packs the three variables
 * into one JSON text and places it, percent-encoded, in a pre element. The test dumps the DOM,
 * cuts that text out, decodes it in the reverse order and compares single values. The script and
 * the page must both be on disk before the browser is started.
 */
#include "ShopSite.h"

#include "support/HeadlessBrowser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

// The settings script as the site's pages load it: a browser has to read all three variables.
class TestWebSiteGlobalSettingsInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void scriptInBrowser();
};

void TestWebSiteGlobalSettingsInBrowser::scriptInBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");

    ShopSite site(1);
    site.fillShop();
    // A raw carriage return inside a JavaScript string literal is a syntax error, so without
    // escaping the script would define nothing at all.
    site.shop().email_paypal_account = QStringLiteral("a\rb");
    site.settings.generate(&site.project, &site.generation);
    QVERIFY(QFileInfo::exists(site.outputPath(QStringLiteral("kx_site_global_settings.js"))));

    QFile page(site.outputPath(QStringLiteral("settings.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(R"(<!DOCTYPE html><html><head><meta charset="utf-8">
<script src="kx_site_global_settings.js"></script></head><body><script>
const out = document.createElement('pre');
out.id = 'result';
out.textContent = encodeURIComponent(JSON.stringify({theme: CONST_KX_GLOBAL_COLOR_THEME,
  colors: KX_GLOBAL_COLOR_THEME, shop: CONST_KX_GLOBAL_SETTINGS}));
document.body.appendChild(out);
</script></body></html>)");
    // Closing flushes the buffered text, so the server finds the complete page.
    page.close();

    LocalHttpServer server(site.work.path());
    QVERIFY(server.start());
    QString error;
    const QString dom = HeadlessBrowser::dumpDom(server.url(QStringLiteral("settings.html")), 60000, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    // encodeURIComponent leaves no '<' or '&' in the text, so the dump cannot alter it and [^<]*
    // captures it whole.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("<pre id=\"result\">([^<]*)</pre>")).match(dom);
    QVERIFY2(match.hasMatch(), qPrintable(dom.left(800)));
    const QJsonObject read =
        QJsonDocument::fromJson(QUrl::fromPercentEncoding(match.captured(1).toLatin1()).toUtf8()).object();

    const QJsonArray theme = read.value(QStringLiteral("theme")).toArray();
    QCOMPARE(theme.size(), 16);
    QCOMPARE(theme.at(0).toString(), QStringLiteral("#888ea1"));
    QCOMPARE(theme.at(13).toString(), QStringLiteral("rgba(255,255,255,0.7)"));
    const QJsonObject colors = read.value(QStringLiteral("colors")).toObject();
    QCOMPARE(colors.size(), 16);
    QCOMPARE(colors.value(QStringLiteral("button_bg2")).toString(), QStringLiteral("#828ebb"));
    QCOMPARE(colors.value(QStringLiteral("tooltip_bg1")).toString(), QStringLiteral("rgba(255,255,255,0.7)"));

    const QJsonObject shop = read.value(QStringLiteral("shop")).toObject();
    // The value ends in a backslash, which would swallow the closing quote if it were written
    // unescaped.
    QCOMPARE(shop.value(QStringLiteral("bank_account_informations")).toString(), QStringLiteral("C:\\x\\"));
    QCOMPARE(shop.value(QStringLiteral("email_paypal_account")).toString(), QStringLiteral("a\rb"));
    // The entity has to arrive as plain characters, because JavaScript does not decode HTML
    // entities in strings.
    QCOMPARE(shop.value(QStringLiteral("currency_mnemonic")).toString(), QStringLiteral("&#8364;"));
    QCOMPARE(shop.value(QStringLiteral("list_country")).toArray(),
             QJsonArray({QStringLiteral("FR"), QStringLiteral("DE"), QStringLiteral("GB")}));
    // The checkout asks the order form what a code is worth.
    QCOMPARE(shop.value(QStringLiteral("list_promo_codes")), QJsonValue(true));
    // On an empty array at(0) gives an undefined value, so the comparisons below fail rather than
    // crash.
    const QJsonObject extra = shop.value(QStringLiteral("list_extra_shipping_by_country_code")).toArray().at(0).toObject();
    QCOMPARE(extra.value(QStringLiteral("c")).toArray(), QJsonArray({QStringLiteral("FR")}));
    QCOMPARE(extra.value(QStringLiteral("p")).toArray().at(1).toObject().value(QStringLiteral("p")).toInt(), 2);
    QCOMPARE(shop.value(QStringLiteral("list_tva_by_country_code")).toArray().size(), 2);
    QCOMPARE(shop.value(QStringLiteral("link_sale_condition")).toObject().value(QStringLiteral("type")).toInt(), 2);
    QCOMPARE(shop.value(QStringLiteral("send_copy_email_to_buyer")).toBool(), true);
}

QV_TEST_MAIN(TestWebSiteGlobalSettingsInBrowser)
#include "tst_WebSiteGlobalSettingsInBrowser.moc"
