#include "model/GenerationFixture.h"

#include "support/BrowserProbe.h"
#include "support/FileBytes.h"
#include "support/FtpPublication.h"

#include "model/WebLibraries.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include <QJsonArray>
#include <QtTest>

namespace {

const QString kGolden = QStringLiteral(QV_TEST_DATA "/page/");

VrenkDataMarketPlace *addShop(WebPageData *page, const QString &unid, const QPoint &pos, int products)
{
    auto *shop = new VrenkDataMarketPlace;
    shop->unid = unid;
    shop->pageKey = page->fileName();
    shop->geometry.pos = pos;
    shop->geometry.z = page->components().size();
    shop->background.border_size = 0;
    shop->background.has_shadow = false;
    for (int n = 0; n < products; ++n) {
        VrenkDataMarketPlaceItem item;
        item.price = 10 + n;
        item.code_product = n == 0 ? QStringLiteral("a'b</script>") : QStringLiteral("P%1").arg(n);
        shop->market_items.items.append(item);
        for (const char *lang : {"fr", "en"}) {
            MarketItemLanguageData texts;
            texts.title = QLatin1String(lang) + QString::number(n);
            shop->languageData(QLatin1String(lang))->items.append(texts);
        }
    }
    shop->xml_definition.setFolder(shop->marketFolder());
    shop->refreshDefinitionScript();
    shop->xml_definition.definitionFile().setModification(QStringLiteral("def-") + unid);
    page->components().append(shop);
    return shop;
}

// A full shop of five products, an empty one, and one without cart link on a shadowed background.
WebPageData *shopPage(GenerationFixture &site)
{
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    home->multilanguage().setSupported(true);
    addShop(home, QStringLiteral("s1"), QPoint(10, 10), 5);
    addShop(home, QStringLiteral("s2"), QPoint(420, 10), 0);
    VrenkDataMarketPlace *plain = addShop(home, QStringLiteral("s3"), QPoint(10, 330), 2);
    plain->design.display_link_card = false;
    plain->background.has_shadow = true;
    return home;
}

void compareWithGolden(const QByteArray &bytes, const QString &name)
{
    const QString golden = kGolden + name;
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        QVERIFY(writeFileBytes(golden, bytes));
    const QList<QByteArray> written = bytes.split('\n');
    const QList<QByteArray> expected = fileBytes(golden).split('\n');
    for (qsizetype i = 0; i < qMax(written.size(), expected.size()); ++i)
        QVERIFY2(written.value(i, "<none>") == expected.value(i, "<none>"),
                 qPrintable(QStringLiteral("%1 line %2:\n  written: %3\n expected: %4")
                                .arg(name)
                                .arg(i + 1)
                                .arg(QString::fromUtf8(written.value(i, "<none>")),
                                     QString::fromUtf8(expected.value(i, "<none>")))));
}

} // namespace

// Shops as the page writer places them in generated pages, with their definition scripts.
class TestShopInGeneratedPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void goldenFiles();
    void flashObject();
    void scriptsOnlyWhenChanged();
    void unwritableScriptWrittenNextRun();
    void inBrowser();
    void saveReopenPublish();

private:
    QString m_previousFolder;
};

void TestShopInGeneratedPage::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QDir().mkpath(kGolden);
}

void TestShopInGeneratedPage::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestShopInGeneratedPage::goldenFiles()
{
    QVERIFY(QDir::setCurrent(kGolden));
    GenerationFixture site(1);
    WebPageData *home = shopPage(site);
    QVERIFY(!site.generate(home, QStringLiteral("fr"), QStringLiteral("fr")));
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));

    const QByteArray page = withFixedTime(fileBytes(site.outPath() + QStringLiteral("index.html")));
    compareWithGolden(page, QStringLiteral("index.html"));
    const QString folder = site.outPath() + QStringLiteral("vrenk_market_Home_s1/");
    for (const QString &name : {QStringLiteral("market-definition.js"), QStringLiteral("market-definition_en.js")})
        compareWithGolden(fileBytes(folder + name), QStringLiteral("s1-") + name);

    const QString text = QString::fromUtf8(page);
    QVERIFY(text.contains(QLatin1String(
        "<div style=\"position:absolute;z-index:1000;left:1px;top:0px;width:380px;height:25px;line-height:25px;"
        "text-align:right;\"><a id=\"market-cart-link-kx-id-s1\"  href='javascript:KX_showMarketCart()'")));
    QVERIFY(text.contains(QLatin1String("<div id=\"market-main-kx-id-s1\" style=\"position:absolute;z-index:1000;"
                                        "left:1px;top:25px;width:381px;height:275px;overflow:auto;\"></div>")));
    // The declarations are lines of their own, without semicolons.
    for (const char *line : {"KX_button_market_declare('market-cart-link-kx-id-s1')",
                             "KX_declareMarket('kx-id-s1','vrenk_market_Home_s1','def-s1')",
                             "KX_declareMarket('kx-id-s2','vrenk_market_Home_s2','def-s2')"})
        QVERIFY2(text.contains(QLatin1String(line) + QLatin1String("\r\n")), line);
    // Without cart link: no strip and no declaration of one, the container shifted by the shadow.
    QVERIFY(!text.contains(QLatin1String("market-cart-link-kx-id-s3")));
    QVERIFY(text.contains(QLatin1String("<div id=\"market-main-kx-id-s3\" style=\"position:absolute;z-index:1000;left:16px;top:11px;width:390px;height:295px;overflow:auto;\"></div>")));
    QVERIFY(text.contains(QLatin1String("kx_emarket.js")));
}

void TestShopInGeneratedPage::flashObject()
{
    QVERIFY(QDir::setCurrent(kGolden));
    GenerationFixture site(3);
    WebPageData *home = shopPage(site);
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));
    const QString data = QString::fromUtf8(fileBytes(site.outPath() + QStringLiteral("index_en_datas.xml")));
    QCOMPARE(data.count(QLatin1String("<object class='VrenkDataMarketPlace'>")), 3);
    QCOMPARE(data.count(QLatin1String("<object class='VrenkDataMarketPlaceItem'>")), 7);
    QVERIFY(data.contains(QLatin1String("<title v=\"en0\"/>")));
    QVERIFY(data.contains(QLatin1String("<products class='ListObject'>\n</products>\n")));
    QVERIFY(data.contains(QLatin1String("<code_product v=\"a'b&#60;/script&#62;\"/>")));
}

void TestShopInGeneratedPage::scriptsOnlyWhenChanged()
{
    GenerationFixture site(1);
    WebPageData *home = shopPage(site);
    QVERIFY(!site.generate(home, QStringLiteral("fr"), QStringLiteral("fr")));
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));
    QDir(site.outPath()).removeRecursively();

    // Unchanged: the scripts are registered with the run, nothing is written.
    site.newRun();
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")}) {
        GenerationContext context(site.state.get(), home->fileName());
        context.setLanguages(lang, lang);
        bool upToDate = false;
        home->generate(&context, &upToDate);
        QVERIFY(upToDate);
        QVERIFY(context.getHtmlVersionText().isEmpty());
        QVERIFY(!context.getHtmlVersionOnload().contains(QLatin1String("Market")));
    }
    QVERIFY(!QDir(site.outPath()).exists());
    const QStringList registered = site.run->getGeneratedFiles();
    QVERIFY2(registered.contains(QStringLiteral("vrenk_market_Home_s1/market-definition.js")), qPrintable(registered.join(',')));
    QVERIFY(registered.contains(QStringLiteral("vrenk_market_Home_s1/market-definition_en.js")));

    // A changed product list: every language's script is written again, the page stays as it was.
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(home->components().first());
    QVERIFY(shop);
    shop->refreshDefinitionScript();
    site.newRun();
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")}) {
        GenerationContext context(site.state.get(), home->fileName());
        context.setLanguages(lang, lang);
        bool upToDate = false;
        home->generate(&context, &upToDate);
        QVERIFY(upToDate);
    }
    const QString folder = site.outPath() + QStringLiteral("vrenk_market_Home_s1/");
    QVERIFY(QFile::exists(folder + QStringLiteral("market-definition.js")));
    QVERIFY(QFile::exists(folder + QStringLiteral("market-definition_en.js")));
    QVERIFY(!QFile::exists(site.outPath() + QStringLiteral("vrenk_market_Home_s2/market-definition.js")));
    QVERIFY(!QFile::exists(site.outPath() + QStringLiteral("index.html")));
}

void TestShopInGeneratedPage::unwritableScriptWrittenNextRun()
{
    GenerationFixture site(1);
    WebPageData *home = shopPage(site);
    // A file where the shop's folder should be: its scripts cannot be written.
    QVERIFY(QDir().mkpath(site.outPath()));
    QVERIFY(writeFileBytes(site.outPath() + QStringLiteral("vrenk_market_Home_s1"), "blocked"));
    QVERIFY(!site.generate(home, QStringLiteral("fr"), QStringLiteral("fr")));
    const QString script = QStringLiteral("vrenk_market_Home_s1/market-definition.js");
    QVERIFY(!site.run->getGeneratedFiles().contains(script));
    QVERIFY(site.run->getGeneratedFiles().contains(QStringLiteral("vrenk_market_Home_s2/market-definition.js")));

    QVERIFY(QFile::remove(site.outPath() + QStringLiteral("vrenk_market_Home_s1")));
    site.newRun();
    GenerationContext context(site.state.get(), home->fileName());
    context.setLanguages(QStringLiteral("fr"), QStringLiteral("fr"));
    bool upToDate = false;
    home->generate(&context, &upToDate);
    QVERIFY(QFile::exists(site.outPath() + script));
    QVERIFY(fileBytes(site.outPath() + script).startsWith("kx_global_market.markets[\"kx-id-s1\"].info = {"));
}

void TestShopInGeneratedPage::inBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    GenerationFixture site(1);
    WebPageData *home = shopPage(site);
    QVERIFY(!site.generate(home, QStringLiteral("fr"), QStringLiteral("fr")));
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));
    site.project.webLibraries()->update();
    site.project.webLibraries()->generateLibraries(site.run.get());

    writeProbe(site.outPath(), {QStringLiteral("index.html"), QStringLiteral("index_en.html")}, QStringLiteral(R"(
  var ready=function(w){var m=w.kx_global_market&&w.kx_global_market.markets;
    return m&&['kx-id-s1','kx-id-s2','kx-id-s3'].every(function(id){return m[id]&&m[id].info})};
  when(function(){return ready(frame(0))&&ready(frame(1))},function(){
    var box=function(w,id){var e=w.document.getElementById(id),b=w.document.getElementById('kx-id-s1').getBoundingClientRect(),r=e.getBoundingClientRect();
      return [r.left-b.left,r.top-b.top,r.width,r.height]};
    var shop=function(w,id){var i=w.kx_global_market.markets[id].info;
      return {products:i.products.length,titles:i.products.map(function(p){return p.title}),
        code:i.products.length?i.products[0].code_product:'',design:Object.keys(i.design).length,
        folder:i.folder,client:[i.design.r_client.x,i.design.r_client.y,i.design.r_client.w,i.design.r_client.h]}};
    var f=frame(0),e=frame(1);
    done({link:box(f,'market-cart-link-kx-id-s1'),container:box(f,'market-main-kx-id-s1'),
      fr:shop(f,'kx-id-s1'),en:shop(e,'kx-id-s1'),empty:shop(f,'kx-id-s2'),plain:shop(f,'kx-id-s3'),
      links:Object.keys(f.kx_marketCartLinks||{})});
  });)"));
    const QJsonObject result = runProbe(site.outPath());
    const QString json = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
    QVERIFY2(!result.isEmpty(), "no probe result");
    const auto list = [&](const char *key) {
        QList<int> values;
        for (const QJsonValue &v : result.value(QLatin1String(key)).toArray())
            values << qRound(v.toDouble());
        return values;
    };
    QCOMPARE(list("container"), (QList<int>{1, 25, 381, 275}));
    const QList<int> link = list("link");
    QVERIFY2(link.size() == 4 && link.at(0) >= 1 && link.at(0) + link.at(2) <= 381 && link.at(1) >= 0
                 && link.at(1) + link.at(3) <= 25,
             qPrintable(json));
    const QJsonObject fr = result.value(QStringLiteral("fr")).toObject();
    QCOMPARE(fr.value(QStringLiteral("products")).toInt(), 5);
    QCOMPARE(fr.value(QStringLiteral("design")).toInt(), 33);
    QCOMPARE(fr.value(QStringLiteral("code")).toString(), QStringLiteral("a'b</script>"));
    QCOMPARE(fr.value(QStringLiteral("folder")).toString(), QStringLiteral("vrenk_market_Home_s1"));
    QCOMPARE(fr.value(QStringLiteral("titles")).toArray().first().toString(), QStringLiteral("fr0"));
    QCOMPARE(result.value(QStringLiteral("en")).toObject().value(QStringLiteral("titles")).toArray().first().toString(),
             QStringLiteral("en0"));
    QCOMPARE(result.value(QStringLiteral("empty")).toObject().value(QStringLiteral("products")).toInt(), 0);
    QCOMPARE(result.value(QStringLiteral("plain")).toObject().value(QStringLiteral("design")).toInt(), 33);
    QCOMPARE(result.value(QStringLiteral("links")).toArray().size(), 2);
}

void TestShopInGeneratedPage::saveReopenPublish()
{
    GenerationFixture site(1);
    WebProject::setCurrentProject(&site.project);
    const auto closeProject = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
    site.request.WorkPath = site.project.projectContext().distantPath();
    QVERIFY(QDir().mkpath(site.project.projectContext().pagesPath()));
    WebPageData *home = shopPage(site);
    QVERIFY(home->save());

    WebPageData reopened(&site.project, QStringLiteral("Home.wpml"));
    QVERIFY(reopened.load(home->filePath()));
    QCOMPARE(reopened.components().size(), 3);
    auto *read = dynamic_cast<VrenkDataMarketPlace *>(reopened.components().first());
    QVERIFY(read);
    QCOMPARE(read->market_items.size(), 5);
    QCOMPARE(read->item(0).code_product, QStringLiteral("a'b</script>"));

    FtpTestServer server;
    QVERIFY(server.start());
    QString error;
    QVERIFY2(publishToFtpTestServer(site, server, &error), qPrintable(error));
    const QString root = server.rootPath() + QStringLiteral("/www/");
    const QStringList published = filesUnder(root);
    const QString names = published.join(QLatin1Char(','));
    QVERIFY2(published.contains(QStringLiteral("vrenk_market_Home_s1/market-definition.js")), qPrintable(names));
    QVERIFY2(published.contains(QStringLiteral("vrenk_market_Home_s1/market-definition_en.js")), qPrintable(names));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    QVERIFY(page.contains("KX_declareMarket('kx-id-s1','vrenk_market_Home_s1','"));
    QVERIFY(fileBytes(root + QStringLiteral("vrenk_market_Home_s1/market-definition_en.js")).contains("{title:'en0',"));
}

QTEST_MAIN(TestShopInGeneratedPage)
#include "tst_ShopInGeneratedPage.moc"
