/*
 * Checks the geometry that computeLayout() works out for a shop: the product grid, the areas
 * inside one product cell and the thumbnail size. Each test sets design values on a local
 * VrenkDataMarketPlace, passes in a fresh MarketLayout to be filled, and compares the resulting
 * rectangles and numbers. The tests share no state, so their order does not matter.
 */
#include "shop/VrenkDataMarketPlace.h"

#include <QtTest>

namespace {

// The grid tests vary the number of products, not their content, so default ones are enough.
void addProducts(VrenkDataMarketPlace &shop, int count)
{
    for (int i = 0; i < count; ++i)
        shop.market_items.items.append(VrenkDataMarketPlaceItem());
}

} // namespace

class TestMarketLayout : public QObject
{
    Q_OBJECT

private slots:
    void grid_data();
    void grid();
    void cell();
    void thumbnailSize_data();
    void thumbnailSize();
};

void TestMarketLayout::grid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("products");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<bool>("scrollBar");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QRect>("clientRect");
    QTest::addColumn<QRect>("linkCardRect");
    QTest::addColumn<int>("visibleCount");
    const QSize cell(190, 110);
    // 400 / 190 gives 2 columns, so 5 products need 3 rows; their 330 exceeds the 275 left under
    // the link card, and the bar takes 18. The remaining 382 hold 380 of cells, and half of the
    // spare 2 becomes the left edge 1. visibleCount counts grid places, 3 rows of 2, hence 6 for 5
    // products.
    QTest::newRow("five products scroll") << QSize(400, 300) << 0 << 5 << true << cell << true << 2 << 3
                                          << QRect(1, 25, 381, 275) << QRect(0, 0, 381, 25) << 6;
    // 404 x 304 less a border of 2 on each side is the 400 x 300 of the row before, so the
    // rectangles are the same but shifted by (2, 2).
    QTest::newRow("inside a border") << QSize(404, 304) << 2 << 5 << true << cell << true << 2 << 3
                                     << QRect(3, 27, 381, 275) << QRect(2, 2, 381, 25) << 6;
    // With 0 columns the whole width is spare, so the left edge lands at half of 400.
    QTest::newRow("no products") << QSize(400, 300) << 0 << 0 << true << cell << false << 0 << 0
                                 << QRect(200, 25, 200, 275) << QRect(0, 0, 400, 25) << 0;
    // The scroll bar drops a column; the rows stay as counted for two.
    QTest::newRow("scroll bar drops a column") << QSize(390, 300) << 0 << 5 << true << cell << true << 1 << 3
                                               << QRect(91, 25, 281, 275) << QRect(0, 0, 281, 25) << 3;
    // 100 / 190 would give no column at all; the count stays at 1 and the left edge at 0 instead
    // of going negative.
    QTest::newRow("narrower than a cell") << QSize(100, 300) << 0 << 1 << true << cell << false << 1 << 1
                                          << QRect(0, 25, 100, 275) << QRect(0, 0, 100, 25) << 1;
    QTest::newRow("width 0") << QSize(0, 300) << 0 << 2 << true << cell << false << 1 << 2
                             << QRect(0, 25, 0, 275) << QRect(0, 0, 0, 25) << 2;
    // Without the link card the products start at 5 instead of 25, and the card's rectangle is
    // null.
    QTest::newRow("no cart link") << QSize(400, 300) << 0 << 2 << false << cell << false << 2 << 1
                                  << QRect(10, 5, 390, 295) << QRect() << 2;
    // Rows start at 25 and 135: a row one pixel above the inner bottom counts, one on it does not.
    QTest::newRow("row above the bottom") << QSize(200, 137) << 0 << 5 << true << cell << true << 1 << 5
                                          << QRect(0, 25, 182, 112) << QRect(0, 0, 182, 25) << 2;
    QTest::newRow("row on the bottom") << QSize(200, 136) << 0 << 5 << true << cell << true << 1 << 5
                                       << QRect(0, 25, 182, 111) << QRect(0, 0, 182, 25) << 1;
    QTest::newRow("zero cell size") << QSize(400, 300) << 0 << 3 << true << QSize(0, 0) << false << 3 << 1
                                    << QRect(198, 25, 202, 275) << QRect(0, 0, 201, 25) << 3;
}

void TestMarketLayout::grid()
{
    QFETCH(QSize, size);
    QFETCH(int, border);
    QFETCH(int, products);
    QFETCH(bool, link);
    QFETCH(QSize, cell);
    VrenkDataMarketPlace shop;
    shop.setSize(size);
    shop.background.border_size = border;
    shop.design.display_link_card = link;
    shop.design.prod_width = cell.width();
    shop.design.prod_height = cell.height();
    addProducts(shop, products);

    MarketLayout layout;
    shop.computeLayout(layout);
    // The width is filled in even for the rows where no bar is shown.
    QCOMPARE(layout.scrollBarWidth, 18);
    QTEST(layout.hasScrollBar, "scrollBar");
    QTEST(layout.cols, "cols");
    QTEST(layout.rows, "rows");
    QTEST(layout.clientRect, "clientRect");
    QTEST(layout.linkCardRect, "linkCardRect");
    QTEST(layout.visibleCount, "visibleCount");
}

void TestMarketLayout::cell()
{
    VrenkDataMarketPlace shop;
    shop.design.prod_global_inner_margin = 1;
    MarketLayout layout;
    shop.computeLayout(layout);
    QCOMPARE(layout.productRect, QRect(0, 0, 190, 110));
    // A QRect built from two points includes both corners: 190 x 110 spans 0–189 and 0–109, and a
    // margin of 1 leaves 1–188 and 1–108.
    QCOMPARE(layout.productInnerRect, QRect(QPoint(1, 1), QPoint(188, 108)));
    QCOMPARE(layout.productInnerRect2, layout.productInnerRect);
    // Zones of (2, 2)–(187, 107), image side 84, price height 21, each less its own margin.
    QCOMPARE(layout.imageRect, QRect(QPoint(4, 4), QPoint(83, 84)));
    QCOMPARE(layout.priceRect, QRect(QPoint(2, 87), QPoint(85, 107)));
    // The description ends 3 before the zone's right and bottom edges, at 187 - 3 and 107 - 3, and
    // its inner rectangle loses 4 more on each side.
    QCOMPARE(layout.descRect, QRect(QPoint(89, 5), QPoint(184, 104)));
    QCOMPARE(layout.descInnerRect, QRect(QPoint(93, 9), QPoint(180, 100)));
    QCOMPARE(layout.separator, QLine(86, 2, 86, 107));
    QCOMPARE(layout.imageRect2, layout.imageRect);
    QCOMPARE(layout.descInnerRect2, layout.descInnerRect);
    QCOMPARE(layout.separator2, layout.separator);
}

void TestMarketLayout::thumbnailSize_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("crop");
    QTest::addColumn<int>("thumbnail");
    // Layout 5 on a 100 x 80 cell without margins: the image zone is the whole cell.
    QTest::newRow("100x80") << 5 << false << 100;
    // The cropped size is 1.3 times the 100 of the row before.
    QTest::newRow("100x80 cropped") << 5 << true << 130;
    // No image zone: the null rectangle less the margin of 2 on each side.
    QTest::newRow("no image zone") << 2 << false << -4;
    // -4 times 1.3 is -5.2, cut to -5: a negative size is passed on, not raised to 0.
    QTest::newRow("no image zone cropped") << 3 << true << -5;
}

void TestMarketLayout::thumbnailSize()
{
    // This number takes the name layout, so the computed result is called layout2.
    QFETCH(int, layout);
    QFETCH(bool, crop);
    VrenkDataMarketPlace shop;
    shop.design.layout_product_index = layout;
    shop.design.crop_thumb = crop;
    shop.design.prod_width = 100;
    shop.design.prod_height = 80;
    shop.design.prod_global_outer_margin = 0;
    shop.design.prod_img_margin = layout == 5 ? 0 : 2;
    MarketLayout layout2;
    shop.computeLayout(layout2);
    QTEST(layout2.thumbnailSize, "thumbnail");
}

QV_TEST_GUILESS_MAIN(TestMarketLayout)
#include "tst_MarketLayout.moc"
