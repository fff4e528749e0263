#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include <QtTest>

#include <memory>

class TestVrenkDataMarketPlace : public QObject
{
    Q_OBJECT

private slots:
    void readFromPageFile();
    void lookups();
};

void TestVrenkDataMarketPlace::readFromPageFile()
{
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
    QCOMPARE(shop->item(0).img_big.publication(), QStringLiteral("m/big.jpg"));
    QCOMPARE(shop->item(0).price, 12.5);
    QVERIFY(shop->item(1).img_big.ref().isEmpty());
    VrenkLanguageDataMarketPlace *english = shop->languageData(QStringLiteral("en"), false);
    QVERIFY(english);
    QCOMPARE(english->className(), QStringLiteral("VrenkLanguageDataMarketPlace"));
    QCOMPARE(english->itemLanguageData(0).title, QStringLiteral("Teapot"));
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
    QCOMPARE(shop.item(-1).price, 0.0);
    QCOMPARE(shop.item(1).price, 0.0);

    QVERIFY(!shop.languageData(QStringLiteral("de"), false));
    QCOMPARE(shop.lang_datas.count(), 0);
    VrenkLanguageDataMarketPlace *german = shop.languageData(QStringLiteral("de"));
    QVERIFY(german);
    QCOMPARE(german->lang, QStringLiteral("de"));
    QVERIFY(german->itemLanguageData(0).title.isEmpty());
    QVERIFY(german->itemLanguageData(-1).title.isEmpty());
    QCOMPARE(shop.lang_datas.count(), 1);
}

QTEST_GUILESS_MAIN(TestVrenkDataMarketPlace)
#include "tst_VrenkDataMarketPlace.moc"
