#include "model/WebProject.h"
#include "shop/MarketOptions.h"
#include "util/CountryMessages.h"
#include "util/Translations.h"

#include <QTemporaryDir>
#include <QtTest>

class TestMarketOptions : public QObject
{
    Q_OBJECT

private slots:
    void olderFiles_data();
    void olderFiles();
    void instancePerProject();
    void currencies_data();
    void currencies();
    void defaultCurrency_data();
    void defaultCurrency();
    void countries();
};

void TestMarketOptions::olderFiles_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("shipping");
    QTest::addColumn<QStringList>("promoCodes");
    QTest::addColumn<bool>("progressive");
    QTest::newRow("flat shipping by country")
        << "<shipping_countries val=\"FR=15;DE=0;IT=x;ES=12.5\"/>" << QStringList{"FR=0=15"} << QStringList()
        << false;
    QTest::newRow("newer tables win") << "<shipping_countries val=\"FR=15\"/><shipping_extra_countries val=\"BE=0=2\"/>"
                                      << QStringList{"BE=0=2"} << QStringList() << false;
    QTest::newRow("percent codes") << "<list_promo_codes val=\"SUMMER=10;BAD\"/>" << QStringList()
                                   << QStringList({"SUMMER=10%", ""}) << false;
    QTest::newRow("newer codes win") << "<list_promo_codes val=\"A=1\"/><list_promotional_codes val=\"B=2\"/>"
                                     << QStringList() << QStringList{"B=2"} << false;
    QTest::newRow("mode without progressive flag") << "<shipping_mode val=\"2\"/>" << QStringList() << QStringList()
                                                   << true;
    QTest::newRow("mode with progressive flag off")
        << "<shipping_mode val=\"2\"/><use_progressive_shipping val=\"false\"/>" << QStringList() << QStringList()
        << false;
}

void TestMarketOptions::olderFiles()
{
    QFETCH(QString, content);
    MarketOptions options;
    QVERIFY(options.fromString(QStringLiteral("<MarketOptions>") + content + QStringLiteral("</MarketOptions>"),
                               QStringLiteral("MarketOptions")));
    QTEST(options.shipping_extra_countries, "shipping");
    QTEST(options.list_promotional_codes, "promoCodes");
    QTEST(options.use_progressive_shipping, "progressive");
    const QString written = options.toString(QStringLiteral("MarketOptions"));
    QVERIFY(!written.contains(QLatin1String("<shipping_countries")));
    QVERIFY(!written.contains(QLatin1String("list_promo_codes")));
    QVERIFY(written.contains(QLatin1String("<custom_ayment_form_script")));
}

void TestMarketOptions::instancePerProject()
{
    QTemporaryDir a;
    QTemporaryDir b;
    WebProject projectA;
    WebProject projectB;
    projectA.projectContext().setRootPath(a.path() + QLatin1Char('/'));
    projectB.projectContext().setRootPath(b.path() + QLatin1Char('/'));

    MarketOptions *options = MarketOptions::instance(&projectA);
    QCOMPARE(options->priority_countries, QStringList({"FR", "US", "CA"}));
    QVERIFY(options->use_native_paypal_cart);
    options->currency_code = QStringLiteral("CHF");
    QVERIFY(MarketOptions::save());
    options->currency_code = QStringLiteral("GBP");
    // The same project keeps what is in memory; another one replaces it.
    QCOMPARE(MarketOptions::instance(&projectA)->currency_code, QStringLiteral("GBP"));
    QVERIFY(MarketOptions::instance(&projectB)->currency_code.isEmpty());
    QCOMPARE(MarketOptions::instance(&projectA)->currency_code, QStringLiteral("CHF"));

    QVERIFY(!MarketOptions::load(nullptr));
    QVERIFY(options->loadedPath().isEmpty());
    QVERIFY(!MarketOptions::save());
}

void TestMarketOptions::currencies_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("dollar") << "USD" << "$";
    QTest::newRow("lower case") << "usd" << "usd";
    QTest::newRow("not offered") << "BRL" << "R$";
    QTest::newRow("unknown") << "XYZ" << "XYZ";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("australian") << "AUD" << "AU$";
    QTest::newRow("canadian") << "CAD" << "$ CA";
    QTest::newRow("euro") << "EUR" << QStringLiteral("\u20ac");
    QTest::newRow("pound") << "GBP" << QStringLiteral("\u00a3");
    QTest::newRow("yen") << "JPY" << QStringLiteral("\u00a5");
    QTest::newRow("dinar") << "DZD" << "DA";
    QTest::newRow("tunisian dinar") << "TND" << "DT";
    QTest::newRow("own code") << "CHF" << "CHF";
}

void TestMarketOptions::currencies()
{
    QFETCH(QString, code);
    QTEST(MarketOptions::currencySymbol(code), "symbol");
    MarketOptions options;
    options.currency_code = code;
    if (!code.isEmpty())
        QTEST(options.currentCurrencySymbol(), "symbol");
    const QStringList offered = MarketOptions::currencyCodes();
    QCOMPARE(offered.size(), 20);
    QCOMPARE(offered.first(), QStringLiteral("DKK"));
    QCOMPARE(offered.indexOf(QStringLiteral("USD")), 9);
    QCOMPARE(offered.last(), QStringLiteral("TND"));
    QVERIFY(!offered.contains(QStringLiteral("BRL")));
}

void TestMarketOptions::defaultCurrency_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("code");
    QTest::newRow("french") << "fr" << "" << "EUR";
    QTest::newRow("german") << "de" << "" << "EUR";
    QTest::newRow("english") << "en" << "" << "USD";
    QTest::newRow("none") << "" << "" << "USD";
    QTest::newRow("chosen") << "fr" << "CHF" << "CHF";
}

void TestMarketOptions::defaultCurrency()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    const QString previous = Translations::currentLanguage();
    Translations::setCurrentLanguage(language);
    MarketOptions options;
    options.currency_code = stored;
    QTEST(options.currencyCode(), "code");
    // Kept once chosen, whatever the language later.
    Translations::setCurrentLanguage(QStringLiteral("en"));
    QTEST(options.currencyCode(), "code");
    QTEST(options.currency_code, "code");
    Translations::setCurrentLanguage(previous);
}

void TestMarketOptions::countries()
{
    QCOMPARE(MarketOptions::allCountries(), CountryMessages::countryCodes());
    QVERIFY(MarketOptions::allCountries().contains(QStringLiteral("FR")));
    MarketOptions options;
    QCOMPARE(options.priorityCountries(), (QStringList{"FR", "US", "CA"}));
    QVERIFY(options.preferredCountries().isEmpty());
}

QTEST_GUILESS_MAIN(TestMarketOptions)
#include "tst_MarketOptions.moc"
