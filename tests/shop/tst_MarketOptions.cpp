#include "model/WebProject.h"
#include "shop/MarketOptions.h"

#include <QTemporaryDir>
#include <QtTest>

class TestMarketOptions : public QObject
{
    Q_OBJECT

private slots:
    void olderFiles_data();
    void olderFiles();
    void instancePerProject();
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

QTEST_GUILESS_MAIN(TestMarketOptions)
#include "tst_MarketOptions.moc"
