/*
 * Checks the data of a shop component: reading and writing it as page text, copying it, and what
 * it hands to visitors that collect references, glyphs and search words. Products and their texts
 * live apart, the products in market_items and the texts in one record per language, and they are
 * matched by index. fillShop() builds the full example that several tests share. ShopSite supplies
 * an open project for the tests that depend on site languages or picture files.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "generation/FontUsage.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "references/SiteVisitor.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "util/Translations.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Leaves the option fields empty; callers that need them fill them in afterwards.
MarketItemLanguageData texts(const QString &title, const QString &subTitle, const QString &description)
{
    MarketItemLanguageData entry;
    entry.title = title;
    entry.sub_title = subTitle;
    entry.description = description;
    return entry;
}

// Two products with pictures, a link, options and custom prices, described in fr and en.
void fillShop(VrenkDataMarketPlace &shop)
{
    // Only loading sets the critical id to a chosen value.
    QVERIFY(shop.fromString(QStringLiteral("<OBJECT><crit_id_modif val=\"k7\"/></OBJECT>"), QStringLiteral("OBJECT")));
    // From here on the fields are set directly. The loading above comes first, so it cannot touch
    // them.
    shop.unid = QStringLiteral("abc");
    shop.geometry.pos = QPoint(20, 30);
    shop.setSize(QSize(420, 260));
    shop.hidden_langs = QStringList{QStringLiteral("de")};
    shop.text_vector = true;
    shop.background.border_size = 1;
    shop.design.layout_product_index = 1;
    shop.design.crop_thumb = true;
    shop.design.desc_font_family = QStringLiteral("Verdana");
    shop.xml_definition.setFolder(QStringLiteral("vrenk_market_shop_abc/"));

    VrenkDataMarketPlaceItem teapot;
    teapot.img.setRef(QStringLiteral("teapot.jpg"));
    ImageTransformation cut;
    // The crop is in percent of the picture, the size below in pixels.
    cut.setCrop(QRectF(28, 0, 44, 100));
    cut.setSize(QSize(81, 82));
    teapot.img.setTransformation(cut);
    teapot.img_big.setRef(QStringLiteral("teapot.jpg"));
    teapot.price = 19.9;
    teapot.weight = 0.75;
    teapot.link_more_info.setType(1);
    teapot.link_more_info.setUrl(QStringLiteral("Contact.wpml"));
    // The two counts match the French option lists below: two colours and three sizes.
    teapot.nb_option_0_vals = 2;
    teapot.nb_option_1_vals = 3;
    teapot.option_custom_prices = QStringList{QStringLiteral("0/1/-1=12.5"), QStringLiteral("1/2/-1=14")};
    teapot.code_product = QStringLiteral("TP-1");
    VrenkDataMarketPlaceItem kettle;
    // Seven significant digits, one more than Qt's default number formatting keeps, so a price
    // written carelessly would come back changed.
    kettle.price = 12345.67;
    kettle.item_unavailable = true;
    // The angle brackets must be escaped in the page text and restored on reading.
    kettle.code_product = QStringLiteral("K<2>");
    // The order counts: the teapot becomes product 0 and the kettle product 1, and each language
    // below must append its texts in the same order.
    shop.market_items.items.append(teapot);
    shop.market_items.items.append(kettle);

    MarketItemLanguageData teapotFr = texts(QStringLiteral("Théière"), QStringLiteral("En fonte"),
                                            QStringLiteral("Belle & solide"));
    teapotFr.options_0_title = QStringLiteral("Couleur");
    teapotFr.options_0 = QStringList{QStringLiteral("rouge"), QStringLiteral("noir")};
    teapotFr.options_1_title = QStringLiteral("Taille");
    teapotFr.options_1 = QStringList{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")};
    // Creates the French record on first use. The shop keeps it, so the pointer is for filling it
    // in and must not be deleted here.
    VrenkLanguageDataMarketPlace *french = shop.languageData(QStringLiteral("fr"));
    french->items.append(teapotFr);
    french->items.append(texts(QStringLiteral("Bouilloire"), QString(), QString()));
    MarketItemLanguageData teapotEn = texts(QStringLiteral("Teapot"), QStringLiteral("Cast iron"), QString());
    teapotEn.options_0_title = QStringLiteral("Colour");
    teapotEn.options_0 = QStringList{QStringLiteral("red"), QStringLiteral("black")};
    VrenkLanguageDataMarketPlace *english = shop.languageData(QStringLiteral("en"));
    english->items.append(teapotEn);
    // Quotes in the subtitle and line breaks in the description are characters that an XML
    // attribute would lose or break on if they were not escaped.
    english->items.append(texts(QStringLiteral("Kettle"), QStringLiteral("\"Quick\""),
                                QStringLiteral("Line 1\nLine 2\nLine 3")));
}

// A project made the open one, in the languages fr (default) and en, with an images folder.
struct ShopSite
{
    // Declared before the fixture and so destroyed after it: the folder still exists while the
    // project goes away.
    QTemporaryDir dir;
    SiteFixture site;

    ShopSite()
    {
        site.project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        // The images path depends on the root path, so the root is set before the folder is
        // created.
        site.project.projectContext().setRootPath(dir.path() + QLatin1String("/project/"));
        QDir().mkpath(site.project.projectContext().imagesPath());
        WebProject::setCurrentProject(&site.project);
    }
    // A destructor's body runs before its members are destroyed, so the current project is cleared
    // while the project still exists. Otherwise the global pointer would dangle for the next test.
    ~ShopSite() { WebProject::setCurrentProject(nullptr); }

    // The file is written as PNG whatever its name says. Returns false if it cannot be saved, so
    // callers should check it before relying on the picture.
    bool writePicture(const QString &name, const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(site.project.projectContext().imagesPath() + name, "PNG");
    }
};

// Flattens the collected usages into "key=glyphs" texts in the collector's order, so that a failed
// comparison prints something readable.
QStringList usages(const GlyphCollector &collector)
{
    QStringList result;
    for (const FontUsage &usage : collector.fontUsages())
        result.append(usage.key() + QLatin1Char('=') + usage.glyphs());
    return result;
}

} // namespace

class TestVrenkDataMarketPlace : public QObject
{
    Q_OBJECT

private slots:
    void readFromPageFile();
    void lookups();
    void pageFileKeepsEverything();
    void missingKeysKeepDefaults();
    void definitionOfAnotherVersion();
    void folder_data();
    void folder();
    void renamedPageMovesTheFolder();
    void copies();
    void criticalId();
    void glyphs_data();
    void glyphs();
    void searchWords();
    void referencesReachTheProducts();
    void resetPreparesThePictures();
};

void TestVrenkDataMarketPlace::readFromPageFile()
{
    // Creates the object by its class name, as a page file names it, and owns it through the base
    // class. The cast after it proves that the right class was made.
    std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataMarketPlace")));
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(made.get());
    QVERIFY(shop);
    QCOMPARE(shop->className(), QStringLiteral("VrenkDataMarketPlace"));
    QVERIFY(shop->fromString(QStringLiteral(
        "<OBJECT><lang_datas><OBJECT type=\"VrenkLanguageDataMarketPlace\"><lang val=\"en\"/><items>"
        "<OBJECT><title val=\"Teapot\"/><options_0 val=\"a;;b\"/></OBJECT></items></OBJECT></lang_datas>"
        "<market_items><items><OBJECT><img_big><type val=\"1\"/><synchro_publication val=\"m/big.jpg\"/>"
        "<ref val=\"p.png\"/></img_big><price val=\"12.5\"/></OBJECT><OBJECT/></items></market_items>"
        "<unid val=\"s1\"/></OBJECT>"),
        QStringLiteral("OBJECT")));
    QCOMPARE(shop->market_items.size(), 2);
    QCOMPARE(shop->item(0).img_big.ref(), QStringLiteral("p.png"));
    // In the text the reference comes after the publication, so this also checks that reading the
    // reference does not wipe the publication.
    QCOMPARE(shop->item(0).img_big.publication(), QStringLiteral("m/big.jpg"));
    QCOMPARE(shop->item(0).price, 12.5);
    QVERIFY(shop->item(1).img_big.ref().isEmpty());
    // With false the record is not created when absent, so a result here means that it was really
    // read from the text.
    VrenkLanguageDataMarketPlace *english = shop->languageData(QStringLiteral("en"), false);
    QVERIFY(english);
    QCOMPARE(english->className(), QStringLiteral("VrenkLanguageDataMarketPlace"));
    QCOMPARE(english->itemLanguageData(0).title, QStringLiteral("Teapot"));
    // The empty part of "a;;b" is dropped, so the list has two values, not three.
    QCOMPARE(english->itemLanguageData(0).options_0, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    VrenkDataMarketPlace back;
    QVERIFY(back.fromString(shop->toString(QStringLiteral("OBJECT")), QStringLiteral("OBJECT")));
    QCOMPARE(back.item(0).img_big.publication(), QStringLiteral("m/big.jpg"));
    QCOMPARE(back.languageData(QStringLiteral("en"), false)->itemLanguageData(0).title, QStringLiteral("Teapot"));
}

void TestVrenkDataMarketPlace::lookups()
{
    VrenkDataMarketPlace shop;
    VrenkDataMarketPlaceItem product;
    product.price = 3;
    shop.market_items.items.append(product);
    QCOMPARE(shop.item(0).price, 3.0);
    // An index outside the list yields a default product with price 0 rather than an error, below
    // the range as well as past its end.
    QCOMPARE(shop.item(-1).price, 0.0);
    QCOMPARE(shop.item(1).price, 0.0);

    // Looking with false must leave no trace, hence the count of 0 on the next line. The call
    // without it adds the record and sets its language code.
    QVERIFY(!shop.languageData(QStringLiteral("de"), false));
    QCOMPARE(shop.lang_datas.count(), 0);
    VrenkLanguageDataMarketPlace *german = shop.languageData(QStringLiteral("de"));
    QVERIFY(german);
    QCOMPARE(german->lang, QStringLiteral("de"));
    // The new record has no entries yet, so even index 0 is out of range and gives empty texts.
    QVERIFY(german->itemLanguageData(0).title.isEmpty());
    QVERIFY(german->itemLanguageData(-1).title.isEmpty());
    QCOMPARE(shop.lang_datas.count(), 1);
}

void TestVrenkDataMarketPlace::pageFileKeepsEverything()
{
    VrenkDataMarketPlace shop;
    fillShop(shop);
    const QString text = shop.toString(QStringLiteral("OBJECT"));
    // With this variable set, the text just produced replaces the reference file before it is
    // read, so the comparison below has nothing left to detect. Set it only to accept a wanted
    // change of format, and check the new file by eye.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(QStringLiteral("shop_page.xml")), text.toUtf8());
    const QString golden = QString::fromUtf8(fileBytes(testData(QStringLiteral("shop_page.xml"))));
    QV_COMPARE_TEXT(text, golden);

    VrenkDataMarketPlace back;
    // Reads the reference file rather than the fresh text. Writing it out again must give the same
    // text, so nothing is lost or reordered on the way through.
    QVERIFY(back.fromString(golden, QStringLiteral("OBJECT")));
    QV_COMPARE_TEXT(back.toString(QStringLiteral("OBJECT")), golden);
    QCOMPARE(back.item(1).price, 12345.67);
    QCOMPARE(back.languageData(QStringLiteral("en"), false)->itemLanguageData(1).description,
             QStringLiteral("Line 1\nLine 2\nLine 3"));
    QCOMPARE(back.criticalIdModif(), QStringLiteral("k7"));
    QCOMPARE(back.design.layout_product_index, 1);
    QCOMPARE(back.xml_definition.folder(), QStringLiteral("vrenk_market_shop_abc/"));
}

void TestVrenkDataMarketPlace::missingKeysKeepDefaults()
{
    VrenkDataMarketPlace shop;
    // The product has a single key and the design none; every field not mentioned must keep the
    // value its constructor gives.
    QVERIFY(shop.fromString(QStringLiteral("<OBJECT><market_items><items><OBJECT><price val=\"3.5\"/></OBJECT>"
                                           "</items></market_items><design/></OBJECT>"),
                            QStringLiteral("OBJECT")));
    VrenkDataMarketPlaceItem expected;
    expected.price = 3.5;
    // Comparing the written texts covers all the saved fields at once, including ones added later.
    QCOMPARE(shop.item(0).toString(QStringLiteral("OBJECT")), expected.toString(QStringLiteral("OBJECT")));
    QCOMPARE(shop.design.toString(QStringLiteral("design")), MarketDesign().toString(QStringLiteral("design")));
    QVERIFY(shop.criticalIdModif().isEmpty());
    QCOMPARE(shop.xml_definition.version(), 7);
    QVERIFY(shop.hasContent());
}

void TestVrenkDataMarketPlace::definitionOfAnotherVersion()
{
    VrenkDataMarketPlace shop;
    shop.refreshDefinitionScript();
    QCOMPARE(shop.xml_definition.definitionFile().getRef(), QStringLiteral("market-definition.js"));
    const QString saved = shop.toString(QStringLiteral("OBJECT"));
    // Makes sure the text to be replaced further down is there. Without it, replace() would change
    // nothing and the older shop would be a second copy of the current one.
    QVERIFY(saved.contains(QLatin1String("<version val=\"7\"/>")));

    VrenkDataMarketPlace same;
    QVERIFY(same.fromString(saved, QStringLiteral("OBJECT")));
    QCOMPARE(same.xml_definition.definitionFile().getRef(), QStringLiteral("market-definition.js"));
    VrenkDataMarketPlace older;
    // replace() changes the string in place, so it works on a copy of saved. The text differs in
    // the version alone, 6 instead of 7, and that is enough for loading to drop the definition
    // file's reference.
    QVERIFY(older.fromString(QString(saved).replace(QLatin1String("<version val=\"7\"/>"),
                                                    QLatin1String("<version val=\"6\"/>")),
                             QStringLiteral("OBJECT")));
    QVERIFY(older.xml_definition.definitionFile().getRef().isEmpty());
}

void TestVrenkDataMarketPlace::folder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("folder");
    QTest::newRow("page") << "shop.wpml" << "vrenk_market_shop_abc/";
    // The page name loses its extension, and a template also gets "_t", so base.wtml and a page
    // named base.wpml do not share a folder.
    QTest::newRow("template") << "base.wtml" << "vrenk_market_base_t_abc/";
    // The extension is recognised in small letters only; in capitals it stays in the folder name.
    QTest::newRow("capital extension") << "SHOP.WPML" << "vrenk_market_SHOP.WPML_abc/";
}

void TestVrenkDataMarketPlace::folder()
{
    QFETCH(QString, page);
    VrenkDataMarketPlace shop;
    shop.unid = QStringLiteral("abc");
    shop.pageKey = page;
    // QTEST compares the result with the data column of that name for the current row.
    QTEST(shop.marketFolder(), "folder");
}

void TestVrenkDataMarketPlace::renamedPageMovesTheFolder()
{
    VrenkDataMarketPlace shop;
    shop.unid = QStringLiteral("abc");
    shop.pageKey = QStringLiteral("shop.wpml");
    // Visiting is what brings the stored folder up to date with the page name. The second visit
    // below uses another mode, and the folder must follow the renamed page there too.
    SiteVisitor names(9);
    shop.acceptVisitor(&names);
    QCOMPARE(shop.xml_definition.folder(), QStringLiteral("vrenk_market_shop_abc/"));
    shop.pageKey = QStringLiteral("store.wpml");
    SiteVisitor resources(1);
    shop.acceptVisitor(&resources);
    QCOMPARE(shop.xml_definition.folder(), QStringLiteral("vrenk_market_store_abc/"));
}

void TestVrenkDataMarketPlace::copies()
{
    VrenkDataMarketPlace shop;
    fillShop(shop);
    // item() is expected to give a copy: changes to product must not reach the shop, neither the
    // plain price nor the nested picture.
    VrenkDataMarketPlaceItem product = shop.item(0);
    product.price = 1;
    product.img.setRef(QStringLiteral("changed.png"));
    QCOMPARE(shop.item(0).price, 19.9);
    QCOMPARE(shop.item(0).img.ref(), QStringLiteral("teapot.jpg"));
    QCOMPARE(shop.item(2).price, 0.0);

    VrenkLanguageDataMarketPlace *french = shop.languageData(QStringLiteral("fr"), false);
    MarketItemLanguageData entry = french->itemLanguageData(0);
    entry.title = QStringLiteral("Changed");
    QCOMPARE(french->itemLanguageData(0).title, QStringLiteral("Théière"));
    QVERIFY(french->itemLanguageData(2).title.isEmpty());
    QVERIFY(french->itemLanguageData(-1).title.isEmpty());

    VrenkDataMarketPlace copy;
    QCOMPARE(copy.copyFrom(&shop), &copy);
    // Compared before the copy is changed, so the two shops must still be written identically
    // here.
    QCOMPARE(copy.toString(QStringLiteral("OBJECT")), shop.toString(QStringLiteral("OBJECT")));
    // Changes the copy through its own French record. If the copy shared the record with the
    // source, the French title checked below would change as well.
    copy.languageData(QStringLiteral("fr"), false)->items[0].title = QStringLiteral("Changed");
    copy.market_items.items[0].price = 2;
    QCOMPARE(french->itemLanguageData(0).title, QStringLiteral("Théière"));
    QCOMPARE(shop.item(0).price, 19.9);
    // A null source is accepted, and the call still returns the copy itself.
    QCOMPARE(copy.copyFrom(nullptr), &copy);

    copy.clearMarketItems();
    QCOMPARE(copy.market_items.size(), 0);
    QCOMPARE(shop.market_items.size(), 2);
}

void TestVrenkDataMarketPlace::criticalId()
{
    VrenkDataMarketPlace shop;
    QVERIFY(shop.criticalIdModif().isEmpty());
    VrenkDataMarketPlaceItem product;
    product.price = 4;
    shop.market_items.items.append(product);
    shop.design.prod_width = 120;
    shop.refreshDefinitionScript();
    // Neither adding a product, nor changing the design, nor refreshing the script gives the shop
    // an id; here it takes an explicit renewal.
    QVERIFY(shop.criticalIdModif().isEmpty());
    shop.renewCriticalIdModif();
    // Held by value, so the second renewal cannot change what it is compared with.
    const QString first = shop.criticalIdModif();
    QVERIFY(!first.isEmpty());
    shop.renewCriticalIdModif();
    QVERIFY(shop.criticalIdModif() != first);
}

void TestVrenkDataMarketPlace::glyphs_data()
{
    QTest::addColumn<bool>("vector");
    QTest::addColumn<bool>("products");
    QTest::newRow("vector text with products") << true << true;
    QTest::newRow("vector text without products") << true << false;
    QTest::newRow("plain text with products") << false << true;
    QTest::newRow("plain text without products") << false << false;
}

void TestVrenkDataMarketPlace::glyphs()
{
    QFETCH(bool, vector);
    QFETCH(bool, products);
    ShopSite site;
    // The visit collects the shop's fixed texts in French, such as "Mon panier", so the catalogue
    // has to be loaded before it.
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"), {"fr"}));
    VrenkDataMarketPlace shop;
    shop.text_vector = vector;
    shop.design.desc_font_family = QStringLiteral("Verdana");
    // A record without language code speaks the site's default language, French.
    VrenkLanguageDataMarketPlace *texts = shop.languageData(QString());
    if (products) {
        shop.market_items.items.append(VrenkDataMarketPlaceItem());
        MarketItemLanguageData entry;
        entry.title = QStringLiteral("Kq");
        entry.sub_title = QStringLiteral("Zy");
        // The letters of the description and of the option title occur in none of the expected
        // texts, so collecting either by mistake would show up as extra glyphs.
        entry.description = QStringLiteral("WXw");
        entry.options_0_title = QStringLiteral("J");
        texts->items.append(entry);
    }
    SiteVisitor visitor;
    GlyphCollector glyphCollector;
    // The collector has to be attached before the visit, which is what fills it.
    visitor.initGlyphCollection(&glyphCollector);
    shop.acceptVisitor(&visitor);
    // Runs before the first comparison, because a failing one leaves the method at once and would
    // skip it.
    Translations::reloadTranslations({});

    GlyphCollector expected;
    const QString family = QStringLiteral("Verdana");
    // The basket and "unavailable" texts are expected whenever text is drawn as vectors, even in a
    // shop without products. Product titles and subtitles come on top of them.
    if (vector) {
        expected.addText(QStringLiteral("Mon panier (%) article(s)0123456789"), true, false, family);
        expected.addText(QStringLiteral("Indisponible"), false, false, family);
        if (products) {
            expected.addText(QStringLiteral("Kq"), true, false, family);
            expected.addText(QStringLiteral("Zy"), false, false, family);
        }
    }
    // The currency symbol, whether the shop has products or draws vector text or not.
    expected.addText(VrenkDataMarketPlace::currencySymbol(), false, false, family);
    QVERIFY(!VrenkDataMarketPlace::currencySymbol().isEmpty());
    QCOMPARE(usages(glyphCollector), usages(expected));
}

void TestVrenkDataMarketPlace::searchWords()
{
    ShopSite site;
    VrenkDataMarketPlace shop;
    shop.unid = QStringLiteral("abc");
    VrenkLanguageDataMarketPlace *english = shop.languageData(QStringLiteral("en"));
    english->items.append(texts(QStringLiteral("Tea"), QString(), QString()));
    // An empty entry gives no words but keeps its place, so the words of the next one are filed
    // under abc-2, not abc-1.
    english->items.append(MarketItemLanguageData());
    MarketItemLanguageData third = texts(QStringLiteral("Red teapot"), QStringLiteral("of cast iron"),
                                         QStringLiteral("A big pot"));
    // The option words "colour" and "purple" are missing from the expected list: options are not
    // searchable.
    third.options_0_title = QStringLiteral("Colour");
    third.options_0 = QStringList{QStringLiteral("purple")};
    english->items.append(third);
    shop.languageData(QStringLiteral("fr"))->items.append(texts(QStringLiteral("Théière"), QString(), QString()));

    SiteVisitor visitor;
    SearchWordCollector wordCollector;
    visitor.initSearchWordCollection(&wordCollector);
    shop.acceptVisitor(&visitor);
    QStringList words = wordCollector.countedWords(QStringLiteral("en"));
    // Sorted because the test does not depend on the order in which words are collected. Each text
    // reads word@unid-index:count; the words are in small letters, and the short "of" and "A" are
    // left out.
    words.sort();
    QCOMPARE(words, (QStringList{"big@abc-2:1", "cast@abc-2:1", "iron@abc-2:1", "pot@abc-2:1", "red@abc-2:1",
                                 "tea@abc-0:1", "teapot@abc-2:1"}));
    QCOMPARE(wordCollector.countedWords(QStringLiteral("fr")), QStringList{QStringLiteral("théière@abc-0:1")});
}

void TestVrenkDataMarketPlace::referencesReachTheProducts()
{
    VrenkDataMarketPlace shop;
    fillShop(shop);
    // The second product gets two different pictures, so that missing either field, or stopping
    // after the first product, would be noticed.
    shop.market_items.items[1].img.setRef(QStringLiteral("kettle.png"));
    shop.market_items.items[1].img_big.setRef(QStringLiteral("kettle_big.png"));

    SiteVisitor resources(1);
    shop.acceptVisitor(&resources);
    for (const char *ref : {"teapot.jpg", "kettle.png", "kettle_big.png"})
        QVERIFY2(resources.resourceList().containsRef(QString::fromLatin1(ref)), ref);

    // Maps old names to new ones. The visitor receives its address, so the map has to outlive the
    // visit.
    QMap<QString, QString> renames{{QStringLiteral("kettle.png"), QStringLiteral("k.png")},
                                   {QStringLiteral("kettle_big.png"), QStringLiteral("kb.png")}};
    SiteVisitor rename(&renames, 2);
    shop.acceptVisitor(&rename);
    QCOMPARE(shop.item(1).img.ref(), QStringLiteral("k.png"));
    QCOMPARE(shop.item(1).img_big.ref(), QStringLiteral("kb.png"));

    SiteVisitor pages(9);
    shop.acceptVisitor(&pages);
    // The page is linked from the teapot alone, through link_more_info, so finding it proves that
    // the products' links are visited too.
    QVERIFY(pages.collectedNames().contains(QStringLiteral("Contact.wpml")));
}

void TestVrenkDataMarketPlace::resetPreparesThePictures()
{
    ShopSite site;
    QVERIFY(site.writePicture(QStringLiteral("p.png"), QSize(300, 100)));
    VrenkDataMarketPlace shop;
    shop.design.crop_thumb = true;
    VrenkDataMarketPlaceItem product;
    product.img.setRef(QStringLiteral("p.png"));
    // A name that differs from the thumbnail's, to show that the reset points the large picture at
    // the same file.
    product.img_big.setRef(QStringLiteral("old.png"));
    shop.market_items.items.append(product);
    SiteVisitor reset(6);
    shop.acceptVisitor(&reset);
    // The default cell's image zone is 81 x 82 pixels.
    QCOMPARE(shop.item(0).img.transformation().size(), QSize(81, 82));
    // The crop is in percent of the 300 x 100 picture. At full height, the zone's shape takes 100
    // * 81 / 82 = 98.8 pixels of the width, or 33 percent; centring leaves 67 / 2 = 33.5, rounded
    // to 34, on the left.
    QCOMPARE(shop.item(0).img.transformation().crop(), QRectF(34, 0, 33, 100));
    QCOMPARE(shop.item(0).img_big.ref(), QStringLiteral("p.png"));
    QCOMPARE(shop.item(0).img_big.transformation().size(), QSize(500, 500));
}

QV_TEST_MAIN(TestVrenkDataMarketPlace)
#include "tst_VrenkDataMarketPlace.moc"
