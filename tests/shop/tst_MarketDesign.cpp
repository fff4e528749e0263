/*
 * Checks how a product cell is split into image, description and price zones for a numbered
 * layout, and how the small picture of that layout is drawn. The zone tests call the static split
 * on rectangles with inclusive corners and compare exact pixels, then prove for the multi-zone
 * layouts that the zones fill the cell without overlap. The picture tests render a preview and
 * read its pixels back, so they depend on exact colours and box positions. The remaining tests pin
 * the default design values and the height taken by the cart link.
 */
#include "shop/MarketDesign.h"

#include <QImage>
#include <QtTest>

// QTest columns and QFETCH carry values through QVariant, so the struct has to be a known metatype
// before zones_data() can use it as a column.
Q_DECLARE_METATYPE(MarketProductZones)

namespace {

// Both corners belong to the rectangle: box(1, 1, 85, 86) is 85 wide and 86 high.
QRect box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// What the caller passed in: the split must leave it where the layout has no such zone.
MarketProductZones sentinel()
{
    MarketProductZones zones;
    // A valid one-pixel rectangle equals neither a null QRect nor an expected zone, so the
    // comparison can tell a zone left alone from one that was cleared.
    zones.imageZone = zones.descriptionZone = zones.priceZone = box(9, 9, 9, 9);
    zones.separatorLine = QLine(7, 7, 7, 7);
    return zones;
}

} // namespace

// Qt Test runs a slot once for each row that its namesake ending in _data adds.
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
    void layoutPictures_data();
    void layoutPictures();
    void layoutPictureBoxes_data();
    void layoutPictureBoxes();
};

void TestMarketDesign::defaultsSurviveAnEmptyElement()
{
    MarketDesign design;
    QVERIFY(design.fromString(QStringLiteral("<design/>"), QStringLiteral("design")));
    // Comparing the two serialised forms covers whatever toString() writes; the single values
    // below pin the defaults themselves, which the comparison would miss if both objects were
    // wrong alike.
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
    // Opacity is read apart from the colour: the plain colour stays #888ea1 whatever the opacity
    // is.
    QCOMPARE(design.prod_desc_gradiend_bg.col1.opacity(), 44);
    QCOMPARE(design.prod_desc_gradiend_bg.col1.plainColor().name(), QStringLiteral("#888ea1"));
    QCOMPARE(design.prod_desc_col_border.opacity(), 0);
    QCOMPARE(design.prod_price_col_text_1.plainColor(), QColor(Qt::white));
}

void TestMarketDesign::cartLinkHeight()
{
    MarketDesign design;
    QCOMPARE(design.cartLinkHeight(), 25);
    // Switching the card link off takes 20 from the height and leaves 5, not 0.
    design.display_link_card = false;
    QCOMPARE(design.cartLinkHeight(), 5);
}

void TestMarketDesign::zones_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("known");
    QTest::addColumn<MarketProductZones>("expected");
    // A null rectangle means the split must clear the zone. It differs from a zone taken from the
    // sentinel, which the split must not touch: layout 3 clears the price but keeps the caller's
    // image zone.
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
    // The separator is the last column of the image here (x = 85), while in layout 0 it is the
    // first column of the description (x = 86).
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
    // Numbers on both sides of the known range 0 to 5 must return false and change nothing.
    QTest::newRow("6 unknown") << 6 << false << keep;
    QTest::newRow("-1 unknown") << -1 << false << keep;
}

void TestMarketDesign::zones()
{
    QFETCH(int, layout);
    QFETCH(bool, known);
    QFETCH(MarketProductZones, expected);
    MarketProductZones zones = sentinel();
    // Starting from the sentinel rather than from empty zones is what makes an unwanted write
    // visible.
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
    // The side is 0.45 of the width, held to the height: 0.45 x 242 = 108.9 becomes 92. The price
    // takes 0.2 of the height but at least 20: 0.2 x 92 = 18.4 becomes 20.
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
    // Layout 0 has both an image and a price zone. The origin (3, 4) differs from the other tests,
    // so sizes that wrongly depended on the position would show.
    QVERIFY(MarketDesign::computeProductZones(0, QRect(QPoint(3, 4), inner), zones));
    QCOMPARE(zones.imageZone.width(), imageSide);
    QCOMPARE(zones.priceZone.height(), priceHeight);
}

void TestMarketDesign::tiling_data()
{
    QTest::addColumn<int>("layout");
    // The layouts with a single zone, 3 and 5, are left to zones(), where that zone equals the
    // whole cell.
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 4;
}

void TestMarketDesign::tiling()
{
    QFETCH(int, layout);
    const QRect inner = box(1, 1, 188, 108);
    // Default zones, not the sentinel: a zone the layout leaves alone stays invalid and is dropped
    // below, where a one-pixel sentinel would spoil the area.
    MarketProductZones zones;
    QVERIFY(MarketDesign::computeProductZones(layout, inner, zones));
    QList<QRect> shown;
    for (const QRect &zone : {zones.imageZone, zones.descriptionZone, zones.priceZone})
        if (zone.isValid())
            shown.append(zone);
    // Zones inside the cell, without overlap and with the cell's area, cover it exactly. For
    // layout 0: 85 x 86 + 85 x 22 + 103 x 108 = 20304 = 188 x 108.
    int area = 0;
    for (int i = 0; i < shown.size(); ++i) {
        QVERIFY(inner.contains(shown.at(i)));
        area += shown.at(i).width() * shown.at(i).height();
        for (int j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown.at(i).intersects(shown.at(j)), "zones overlap");
    }
    QCOMPARE(area, inner.width() * inner.height());
}

QV_TEST_MAIN(TestMarketDesign)
void TestMarketDesign::layoutPictures_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("size");
    // The picture keeps the 250 to 100 shape within the width asked for: 120 x 100 / 250 = 48.
    QTest::newRow("0 for the chooser") << 0 << QSize(120, 60) << QSize(120, 48);
    QTest::newRow("5 square") << 5 << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("3 full") << 3 << QSize(250, 100) << QSize(250, 100);
    // An empty size stands for a null image, the answer to an unknown layout.
    QTest::newRow("6") << 6 << QSize(120, 60) << QSize();
    QTest::newRow("-1") << -1 << QSize(120, 60) << QSize();
}

void TestMarketDesign::layoutPictures()
{
    QFETCH(int, layout);
    QFETCH(QSize, asked);
    QFETCH(QSize, size);
    const QImage picture = MarketDesign::renderLayoutPreview(layout, asked);
    QCOMPARE(picture.isNull(), size.isEmpty());
    if (!size.isEmpty())
        QCOMPARE(picture.size(), size);
}

namespace {

const QColor kOutline(0x33, 0x33, 0x33);
const QColor kImage(0xcc, 0xcc, 0xcc);
const QColor kPriceBox(0xff, 0xf2, 0xaf);

// Counts exact matches, alpha included; the rectangle's last row and column belong to it and it
// must lie inside the image.
int countColour(const QImage &image, const QRect &rect, const QColor &colour)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

void TestMarketDesign::layoutPictureBoxes_data()
{
    // The boxes drawn, in the order price, image, description; null when absent.
    QTest::addColumn<int>("layout");
    QTest::addColumn<QRect>("price");
    QTest::addColumn<QRect>("image");
    QTest::addColumn<QRect>("description");
    const auto box = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    // Outlines leave one clear pixel between neighbours: the image ends at x = 94, its outline is
    // at 95, 96 stays empty and the description starts at 97.
    QTest::newRow("0") << 0 << box(5, 77, 94, 94) << box(5, 5, 94, 74) << box(97, 5, 244, 94);
    QTest::newRow("2") << 2 << box(5, 77, 244, 94) << QRect() << box(5, 5, 244, 74);
    QTest::newRow("3") << 3 << QRect() << QRect() << box(5, 5, 244, 94);
    QTest::newRow("4") << 4 << box(5, 77, 244, 94) << box(5, 5, 244, 74) << QRect();
    QTest::newRow("5") << 5 << QRect() << box(5, 5, 244, 94) << QRect();
}

void TestMarketDesign::layoutPictureBoxes()
{
    QFETCH(int, layout);
    QFETCH(QRect, price);
    QFETCH(QRect, image);
    QFETCH(QRect, description);
    const QImage picture = MarketDesign::renderLayoutPreview(layout, QSize(250, 100));
    QCOMPARE(picture.size(), QSize(250, 100));

    // Gathers the outlined boxes, so that the last loop can demand full transparency elsewhere.
    QRegion boxes;
    const QList<QPair<QRect, QColor>> expected{{price, kPriceBox}, {image, kImage}, {description, Qt::white}};
    for (const auto &[rect, fill] : expected) {
        if (rect.isNull())
            continue;
        // A one-pixel outline lies on the box's left and top edges and just past its right and bottom.
        const QRect outlined = rect.adjusted(0, 0, 1, 1);
        boxes += outlined;
        for (const QPoint &corner : {outlined.topLeft(), outlined.topRight(), outlined.bottomLeft(), outlined.bottomRight()})
            QCOMPARE(picture.pixelColor(corner), kOutline);
        // The bottom right pixel still shows the fill because the outline runs one pixel further
        // out; at the top left the outline covers the box's own edge, hence the step of 2 inwards.
        QCOMPARE(picture.pixelColor(rect.bottomRight()), fill);
        QCOMPARE(picture.pixelColor(rect.topLeft() + QPoint(2, 2)), fill);
        QCOMPARE(picture.pixelColor(rect.bottomRight() - QPoint(2, 2)), fill);
    }
    // Only a price box carries the word: dark text pixels inside the yellow fill.
    QCOMPARE(countColour(picture, picture.rect(), kPriceBox) > 0, !price.isNull());
    if (!price.isNull()) {
        QCOMPARE(price.height(), 18);
        // The scan stays clear of the outline, whose grey of 51 would count as dark; the yellow
        // fill has a grey of about 236.
        int dark = 0;
        for (int y = price.top() + 2; y < price.bottom() - 1; ++y)
            for (int x = price.left() + 2; x < price.right() - 1; ++x)
                dark += qGray(picture.pixel(x, y)) < 150;
        QVERIFY(dark > 10);
    }
    // The pictograms: something other than the plain fill in the middle of their boxes.
    if (!image.isNull()) {
        // The square holds 20 x 20 = 400 pixels, so a count below 400 means that at least one was
        // drawn over.
        const QRect middle(image.center() - QPoint(10, 10), QSize(20, 20));
        QVERIFY(countColour(picture, middle, kImage) < 400);
    }
    if (!description.isNull()) {
        const QRect middle(description.center() - QPoint(10, 10), QSize(20, 20));
        QVERIFY(countColour(picture, middle, Qt::white) < 400);
    }
    // Outside the boxes nothing is painted.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!boxes.contains(QPoint(x, y)) && qAlpha(picture.pixel(x, y)) != 0)
                QFAIL(qPrintable(QStringLiteral("painted at %1,%2").arg(x).arg(y)));
}

#include "tst_MarketDesign.moc"
