/*
 * Checks how amounts and prices become text, and how a product's two pictures are prepared and
 * then registered as generated files. The picture tests run inside PictureSite, which makes a
 * temporary project the current one and can write real PNG files into it, because the expected
 * crop depends on the size of the file on disk. A row of each data function states input and
 * expected result, and the test of the same name reads it. The last test skips the preparation and
 * sets publication names by hand.
 */
#include "support/SiteFixture.h"

#include "shop/MarketAmount.h"
#include "shop/VrenkDataMarketPlace.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A project made the open one, with pictures written into its images folder.
struct PictureSite
{
    // Order matters: members are built from top to bottom and destroyed in reverse. The context
    // takes the address of site.state, and the folder has to outlive the site that points into it.
    QTemporaryDir dir;
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home.wpml")};

    PictureSite()
    {
        site.project.projectContext().setRootPath(dir.path() + QLatin1String("/project/"));
        site.request.WorkPath = dir.path() + QLatin1String("/work/");
        // The temporary folder starts empty and QImage::save creates no folders, so without this
        // line writePicture would fail.
        QDir().mkpath(site.project.projectContext().imagesPath());
        WebProject::setCurrentProject(&site.project);
    }
    // Runs before the members are destroyed, so the global current project never points at a dead
    // one.
    ~PictureSite() { WebProject::setCurrentProject(nullptr); }

    // The name is appended without a separator, so imagesPath() has to end in a slash. Returns
    // false when the file can't be written; callers check it with QVERIFY.
    bool writePicture(const QString &name, const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(site.project.projectContext().imagesPath() + name, "PNG");
    }
};

MarketLayout layoutWithZone(const QSize &zone)
{
    MarketLayout layout;
    layout.imageRect = QRect(QPoint(5, 5), zone);
    // Unlike any zone used here, so a thumbnail sized from this field instead of imageRect would
    // fail the size comparison.
    layout.thumbnailSize = 999;
    return layout;
}

} // namespace

class TestVrenkDataMarketPlaceItem : public QObject
{
    Q_OBJECT

private slots:
    void amountText_data();
    void amountText();
    void thumbnail_data();
    void priceText_data();
    void priceText();
    void thumbnail();
    void bigPicture();
    void secondPreparationChangesNothing();
    void registration();
};

void TestVrenkDataMarketPlaceItem::amountText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 0.0 << "0";
    QTest::newRow("six digits") << 12.5 << "12.5";
    // Six significant digits would give 12345.7 here, and 1.23457e+06 for the next row.
    QTest::newRow("seven digits") << 12345.67 << "12345.67";
    QTest::newRow("large") << 1234567.0 << "1234567";
    QTest::newRow("sum that six digits would round") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("negative") << -3.25 << "-3.25";
}

void TestVrenkDataMarketPlaceItem::amountText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(marketAmountText(value), text);
    // QCOMPARE allows doubles a tiny relative difference, so it is the string comparison above
    // that pins the exact digits.
    QCOMPARE(text.toDouble(), value);
}

void TestVrenkDataMarketPlaceItem::priceText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("cents shown") << 3.5 << "EUR" << "3.50 \u20ac";
    QTest::newRow("whole") << 20.0 << "USD" << "20.00 \u20ac";
    // 0.125 is exact in binary, so this is a true tie, and it goes up to 0.13.
    QTest::newRow("rounded to the cent") << 0.125 << "EUR" << "0.13 \u20ac";
    QTest::newRow("negative") << -3.25 << "EUR" << "-3.25 \u20ac";
    // The currency code alone decides the decimals: two for EUR and USD, none for JPY and HUF. The
    // sign is passed separately, which is why the rows show a euro sign with other codes.
    QTest::newRow("yen in whole units") << 1200.0 << "JPY" << "1200 \u20ac";
    QTest::newRow("forint rounded") << 99.5 << "HUF" << "100 \u20ac";
}

void TestVrenkDataMarketPlaceItem::priceText()
{
    QFETCH(double, value);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(marketPriceText(value, code, QStringLiteral("\u20ac")), text);
    // With an empty sign the expected text is the part before the first space, "3.50" from "3.50
    // €", so no trailing space may remain.
    QCOMPARE(marketPriceText(value, code, QString()), text.section(QLatin1Char(' '), 0, 0));
}

void TestVrenkDataMarketPlaceItem::thumbnail_data()
{
    QTest::addColumn<bool>("crop");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("zone");
    QTest::addColumn<QRectF>("expected");
    const QSize zone(200, 150);
    const QRectF none(0, 0, 0, 0);
    // Crops are in percent of the picture. The zone is 4:3, so a picture 100 high keeps 133 of its
    // 300 columns, 44 percent, starting at (100 - 44) / 2 = 28.
    QTest::newRow("wide") << true << QSize(300, 100) << zone << QRectF(28, 0, 44, 100);
    // 100 wide at 4:3 leaves 75 of 300 rows, 25 percent; the start of 37.5 is rounded to 38.
    QTest::newRow("tall") << true << QSize(100, 300) << zone << QRectF(0, 38, 100, 25);
    QTest::newRow("smaller") << true << QSize(150, 100) << zone << none;
    QTest::newRow("exactly the zone") << true << QSize(200, 150) << zone << none;
    // A default QSize is invalid, which tells the test to write no file.
    QTest::newRow("no file") << true << QSize() << zone << none;
    QTest::newRow("crop off") << false << QSize(300, 100) << zone << none;
    QTest::newRow("zone without width") << true << QSize(300, 100) << QSize(0, 150) << none;
    QTest::newRow("zone upside down") << true << QSize(300, 100) << QSize(-4, -4) << none;
}

void TestVrenkDataMarketPlaceItem::thumbnail()
{
    QFETCH(bool, crop);
    QFETCH(QSize, picture);
    QFETCH(QSize, zone);
    PictureSite site;
    if (picture.isValid())
        QVERIFY(site.writePicture(QStringLiteral("p.png"), picture));
    VrenkDataMarketPlace shop;
    shop.design.crop_thumb = crop;
    VrenkDataMarketPlaceItem product;
    product.img.setRef(QStringLiteral("p.png"));
    ImageTransformation before;
    // Old values on purpose: the crop has to be replaced, by an empty one where no cut applies,
    // while the rotation of 90 has to survive.
    before.setCrop(QRectF(1, 2, 3, 4));
    before.setRotation(90);
    product.img.setTransformation(before);

    product.prepareImages(&shop, layoutWithZone(zone));
    const ImageTransformation &after = product.img.transformation();
    QTEST(after.crop(), "expected");
    QCOMPARE(after.size(), zone);
    QVERIFY(after.keepRatio());
    QVERIFY(after.limitMaxIsRealSize());
    QCOMPARE(after.quality(), VrenkDataMarketPlace::productImageQuality());
    QCOMPARE(after.rotation(), 90);
    QCOMPARE(product.img.preferedPubFormat(), QStringLiteral("JPG_PNG"));
}

void TestVrenkDataMarketPlaceItem::bigPicture()
{
    PictureSite site;
    VrenkDataMarketPlace shop;
    VrenkDataMarketPlaceItem product;
    product.img.setRef(QStringLiteral("thumb.png"));
    // Differs from the thumbnail's reference to show that preparation overwrites it. The crop set
    // below is kept, but the size of 80 by 80 becomes 500 by 500.
    product.img_big.setRef(QStringLiteral("other.png"));
    ImageTransformation big;
    big.setCrop(QRectF(10, 10, 50, 50));
    big.setSize(QSize(80, 80));
    product.img_big.setTransformation(big);

    product.prepareImages(&shop, layoutWithZone(QSize(100, 100)));
    QCOMPARE(product.img_big.ref(), QStringLiteral("thumb.png"));
    QCOMPARE(product.img_big.transformation().crop(), QRectF(10, 10, 50, 50));
    QCOMPARE(product.img_big.transformation().size(), QSize(500, 500));
    QVERIFY(product.img_big.transformation().keepRatio());
    QCOMPARE(product.img_big.transformation().quality(), VrenkDataMarketPlace::productImageQuality());
    QCOMPARE(product.img_big.preferedPubFormat(), QStringLiteral("JPG_PNG"));
}

void TestVrenkDataMarketPlaceItem::secondPreparationChangesNothing()
{
    PictureSite site;
    QVERIFY(site.writePicture(QStringLiteral("p.png"), QSize(300, 100)));
    VrenkDataMarketPlace shop;
    shop.design.crop_thumb = true;
    VrenkDataMarketPlaceItem product;
    product.img.setRef(QStringLiteral("p.png"));
    const MarketLayout layout = layoutWithZone(QSize(200, 150));
    product.prepareImages(&shop, layout);
    // The modification text stands for the whole preparation, so equal texts after a second run
    // mean that nothing accumulated.
    const QString thumbnail = product.img.modification();
    const QString big = product.img_big.modification();
    QVERIFY(!thumbnail.isEmpty());
    QVERIFY(!big.isEmpty());
    product.prepareImages(&shop, layout);
    QCOMPARE(product.img.modification(), thumbnail);
    QCOMPARE(product.img_big.modification(), big);
    // A new zone is a new thumbnail.
    product.prepareImages(&shop, layoutWithZone(QSize(100, 100)));
    QVERIFY(product.img.modification() != thumbnail);
}

void TestVrenkDataMarketPlaceItem::registration()
{
    PictureSite site;
    MarketItemList list;
    list.registerImages(&site.context);
    QVERIFY(site.site.generation.getGeneratedFiles().isEmpty());

    // A product without pictures adds no entry. The other one adds its thumbnail first, then its
    // big picture, and the comparison depends on that order.
    VrenkDataMarketPlaceItem empty;
    VrenkDataMarketPlaceItem pictured;
    pictured.img.setRef(QStringLiteral("a.png"));
    pictured.img.setPublication(QStringLiteral("shop/a_small.jpg"));
    pictured.img_big.setRef(QStringLiteral("a.png"));
    pictured.img_big.setPublication(QStringLiteral("shop/a_big.jpg"));
    list.items.append(empty);
    list.items.append(pictured);
    list.registerImages(&site.context);
    QCOMPARE(site.site.generation.getGeneratedFiles(),
             (QStringList{QStringLiteral("shop/a_small.jpg"), QStringLiteral("shop/a_big.jpg")}));
}

QV_TEST_MAIN(TestVrenkDataMarketPlaceItem)
#include "tst_VrenkDataMarketPlaceItem.moc"
