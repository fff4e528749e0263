#include "shop/MarketDesign.h"

#include <QtTest>

Q_DECLARE_METATYPE(MarketProductZones)

namespace {

QRect box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// What the caller passed in: the split must leave it where the layout has no such zone.
MarketProductZones sentinel()
{
    MarketProductZones zones;
    zones.imageZone = zones.descriptionZone = zones.priceZone = box(9, 9, 9, 9);
    zones.separatorLine = QLine(7, 7, 7, 7);
    return zones;
}

} // namespace

class TestMarketDesign : public QObject
{
    Q_OBJECT

private slots:
    void defaultsSurviveAnEmptyElement();
    void cartLinkHeight();
    void zones_data();
    void zones();
    void sides_data();
    void sides();
    void tiling_data();
    void tiling();
};

void TestMarketDesign::defaultsSurviveAnEmptyElement()
{
    MarketDesign design;
    QVERIFY(design.fromString(QStringLiteral("<design/>"), QStringLiteral("design")));
    MarketDesign fresh;
    QCOMPARE(design.toString(QStringLiteral("design")), fresh.toString(QStringLiteral("design")));
    QCOMPARE(design.prod_width, 190);
    QCOMPARE(design.prod_height, 110);
    QCOMPARE(design.desc_font_family, QStringLiteral("Arial"));
    QVERIFY(design.display_link_card);
    QVERIFY(design.img_has_shadow);
    QVERIFY(!design.crop_thumb);
    QVERIFY(design.prod_global_bg_gradient.has_gradient);
    QCOMPARE(design.prod_global_bg_gradient.pt2, QPointF(0, 50));
    QCOMPARE(design.prod_desc_gradiend_bg.col1.opacity(), 44);
    QCOMPARE(design.prod_desc_gradiend_bg.col1.plainColor().name(), QStringLiteral("#888ea1"));
    QCOMPARE(design.prod_desc_col_border.opacity(), 0);
    QCOMPARE(design.prod_price_col_text_1.plainColor(), QColor(Qt::white));
}

void TestMarketDesign::cartLinkHeight()
{
    MarketDesign design;
    QCOMPARE(design.cartLinkHeight(), 25);
    design.display_link_card = false;
    QCOMPARE(design.cartLinkHeight(), 5);
}

void TestMarketDesign::zones_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("known");
    QTest::addColumn<MarketProductZones>("expected");
    const QRect none;
    const auto zones = [](QRect image, QRect description, QRect price, QLine separator) {
        MarketProductZones result;
        result.imageZone = image;
        result.descriptionZone = description;
        result.priceZone = price;
        result.separatorLine = separator;
        return result;
    };
    const MarketProductZones keep = sentinel();
    // The default cell less its outer margin: (1, 1)–(188, 108), image side 85, price height 22.
    QTest::newRow("0 image over price, description")
        << 0 << true
        << zones(box(1, 1, 85, 86), box(86, 1, 188, 108), box(1, 87, 85, 108), QLine(86, 1, 86, 108));
    QTest::newRow("1 image, description over price")
        << 1 << true
        << zones(box(1, 1, 85, 108), box(86, 1, 188, 86), box(86, 87, 188, 108), QLine(85, 1, 85, 108));
    QTest::newRow("2 description over price")
        << 2 << true << zones(keep.imageZone, box(1, 1, 188, 86), box(1, 87, 188, 108), keep.separatorLine);
    QTest::newRow("3 description only") << 3 << true
                                        << zones(keep.imageZone, box(1, 1, 188, 108), none, keep.separatorLine);
    QTest::newRow("4 image over price")
        << 4 << true << zones(box(1, 1, 188, 86), none, box(1, 87, 188, 108), keep.separatorLine);
    QTest::newRow("5 image only") << 5 << true << zones(box(1, 1, 188, 108), none, none, keep.separatorLine);
    QTest::newRow("6 unknown") << 6 << false << keep;
    QTest::newRow("-1 unknown") << -1 << false << keep;
}

void TestMarketDesign::zones()
{
    QFETCH(int, layout);
    QFETCH(bool, known);
    QFETCH(MarketProductZones, expected);
    MarketProductZones zones = sentinel();
    QCOMPARE(MarketDesign::computeProductZones(layout, box(1, 1, 188, 108), zones), known);
    QCOMPARE(zones.imageZone, expected.imageZone);
    QCOMPARE(zones.descriptionZone, expected.descriptionZone);
    QCOMPARE(zones.priceZone, expected.priceZone);
    QCOMPARE(zones.separatorLine, expected.separatorLine);
}

void TestMarketDesign::sides_data()
{
    QTest::addColumn<QSize>("inner");
    QTest::addColumn<int>("imageSide");
    QTest::addColumn<int>("priceHeight");
    QTest::newRow("preview 242x92") << QSize(242, 92) << 92 << 20;
    QTest::newRow("default 188x108") << QSize(188, 108) << 85 << 22;
    QTest::newRow("wide and low 500x60") << QSize(500, 60) << 60 << 20;
    // 0.45 x 10 = 4.5 goes up to 5; 0.2 x 102.5 would need a height, so only the side here.
    QTest::newRow("half goes up") << QSize(10, 200) << 5 << 40;
}

void TestMarketDesign::sides()
{
    QFETCH(QSize, inner);
    QFETCH(int, imageSide);
    QFETCH(int, priceHeight);
    MarketProductZones zones;
    QVERIFY(MarketDesign::computeProductZones(0, QRect(QPoint(3, 4), inner), zones));
    QCOMPARE(zones.imageZone.width(), imageSide);
    QCOMPARE(zones.priceZone.height(), priceHeight);
}

void TestMarketDesign::tiling_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 4;
}

void TestMarketDesign::tiling()
{
    QFETCH(int, layout);
    const QRect inner = box(1, 1, 188, 108);
    MarketProductZones zones;
    QVERIFY(MarketDesign::computeProductZones(layout, inner, zones));
    QList<QRect> shown;
    for (const QRect &zone : {zones.imageZone, zones.descriptionZone, zones.priceZone})
        if (zone.isValid())
            shown.append(zone);
    int area = 0;
    for (int i = 0; i < shown.size(); ++i) {
        QVERIFY(inner.contains(shown.at(i)));
        area += shown.at(i).width() * shown.at(i).height();
        for (int j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown.at(i).intersects(shown.at(j)), "zones overlap");
    }
    QCOMPARE(area, inner.width() * inner.height());
}

QTEST_GUILESS_MAIN(TestMarketDesign)
#include "tst_MarketDesign.moc"
