/*
 * Loads a layout of three zones into the custom layout scene and checks where the zones land,
 * which of them show, what is painted behind them and what text a moved zone is written back as.
 * Zones are addressed by index throughout: 0 is the selector, 1 the preview and 2 the comment.
 * Stored zones mix pixels and percentages, and loadLayout resolves them against the album size
 * given with it. The painting tests render the scene, or grab a view on it, and compare single
 * pixels with the two checkerboard colours.
 */
#include "components/album/GraphicViewItemMovementManager.h"
#include "components/album/PhotoAlbumConfig.h"
#include "components/album/PhotoAlbumDesignSettings.h"
#include "components/album/PhotoAlbumLayoutCustomScene.h"
#include "components/album/PhotoAlbumLayoutCustomWidget.h"
#include "components/album/PhotoAlbumZoneItem.h"

#include <QPainter>
#include <QtTest>

// An album of 400 x 300 with a selector strip at the top, the preview below and the comment at the bottom.
class TestPhotoAlbumLayoutCustomScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void albumAndSceneRectangles();
    void loadingTwiceRebuildsWithoutLeftovers();
    void placesStoredZones_data();
    void placesStoredZones();
    void visibility_data();
    void visibility();
    void writesAZoneFromItsItem();
    void checkerboardInTheAlbumAndTheMargin();
    void disabledViewPaintsOnlyItsFrame();

private:
    // The scene is given pointers to these two. Each test's scene is a local variable and is gone
    // before they are.
    PhotoAlbumConfig m_layout;
    PhotoAlbumDesignSettings m_design;
};

namespace {

const QRgb white = qRgb(0xff, 0xff, 0xff);
const QRgb grey = qRgb(0xcc, 0xcc, 0xcc);

// Looks through all the scene's items, children included. The cast gives null for other item
// types, so each zone item adds one to the count.
int countZoneItems(const QGraphicsScene &scene)
{
    int count = 0;
    for (QGraphicsItem *item : scene.items())
        count += dynamic_cast<PhotoAlbumZoneItem *>(item) != nullptr;
    return count;
}

} // namespace

void TestPhotoAlbumLayoutCustomScene::init()
{
    m_layout = PhotoAlbumConfig();
    // A value with % is a share of the album's side, a plain one is in pixels: lx:100% is 400 and
    // ly:60 is 60. The three heights, 60 + 180 + 60, fill the 300 exactly.
    m_layout.conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:100%;ly:60;align:0;"));
    m_layout.conf_rect_img.fromString(QStringLiteral("x:0;y:60;lx:100%;ly:180;align:0;"));
    m_layout.conf_rect_text.fromString(QStringLiteral("x:0;y:240;lx:100%;ly:60;align:0;"));
    m_layout.has_zone_selector = true;
    m_layout.has_zone_preview = true;
    m_layout.has_zone_comment = true;
    // An included comment has no visible zone item of its own, as the visibility rows show, so the
    // base layout keeps it separate.
    m_layout.comment_is_included = false;
}

void TestPhotoAlbumLayoutCustomScene::albumAndSceneRectangles()
{
    PhotoAlbumLayoutCustomScene scene;
    QCOMPARE(scene.album(), QRect());
    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    QCOMPARE(scene.album(), QRect(0, 0, 400, 300));
    // The scene reaches 25 pixels past the album on each side: 400 + 2 * 25 = 450 and 300 + 2 * 25
    // = 350. The movement bounds below stay at the album itself.
    QCOMPARE(scene.sceneRect(), QRectF(-25, -25, 450, 350));
    QCOMPARE(scene.movementManager()->bounds(), QRect(0, 0, 400, 300));
    QCOMPARE(scene.zoneSceneRect(0), QRectF(0, 0, 400, 60));
    QCOMPARE(scene.zoneSceneRect(1), QRectF(0, 60, 400, 180));
    QCOMPARE(scene.zoneSceneRect(2), QRectF(0, 240, 400, 60));
    // The comment lies above the preview, the preview above the selector.
    QCOMPARE(scene.zoneItem(0)->zValue(), 0.0);
    QCOMPARE(scene.zoneItem(2)->zValue(), 2.0);
    // Key 0 of an item's data holds the name of its zone.
    QCOMPARE(scene.zoneItem(1)->data(0).toString(), QStringLiteral("preview"));
}

void TestPhotoAlbumLayoutCustomScene::loadingTwiceRebuildsWithoutLeftovers()
{
    PhotoAlbumLayoutCustomScene scene;
    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    scene.zoneItem(1)->setSelected(true);
    // Shows that the frame really was on a zone before the reload; without this the later check
    // that it is hidden would prove nothing.
    QVERIFY(scene.movementManager()->frame()->isVisible());

    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    // Three loads of three zones would give 9 items if the earlier ones stayed in the scene.
    QCOMPARE(countZoneItems(scene), 3);
    QVERIFY(!scene.movementManager()->frame()->isVisible());
    // The selected item belonged to the first load, so the frame must let go of it when the zones
    // are rebuilt.
    QCOMPARE(scene.movementManager()->frame()->target(), nullptr);

    // Outlines of the album: the scene's frame and the movement manager's border, one of each.
    int outlines = 0;
    for (QGraphicsItem *item : scene.items()) {
        auto *rectItem = dynamic_cast<QGraphicsRectItem *>(item);
        // Leaves only top-level rectangles that are neither zones nor the selection frame.
        if (rectItem && !item->parentItem() && !dynamic_cast<PhotoAlbumZoneItem *>(item)
            && item != scene.movementManager()->frame()) {
            // Compared in scene coordinates, because an item may hold its offset in its position
            // or in its rectangle.
            QCOMPARE(rectItem->mapRectToScene(rectItem->rect()), QRectF(0, 0, 400, 300));
            QCOMPARE(rectItem->flags() & QGraphicsItem::ItemIsSelectable, QGraphicsItem::GraphicsItemFlags());
            ++outlines;
        }
    }
    QCOMPARE(outlines, 2);
    QVERIFY(scene.albumFrame());
}

void TestPhotoAlbumLayoutCustomScene::placesStoredZones_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QRectF>("expected");

    // 10% of 400 is 40 and 50% of 400 is 200, while the pixel values 20 and 100 are taken as they
    // are.
    QTest::newRow("inside") << "x:10%;y:20;lx:50%;ly:100;align:0;" << QRectF(40, 20, 200, 100);
    // 350 + 100 passes the right edge at 400 and 250 + 100 the bottom at 300, which leaves 50 x
    // 50.
    QTest::newRow("partly outside is cut") << "x:350;y:250;lx:100;ly:100;align:0;" << QRectF(350, 250, 50, 50);
    // Nothing of this zone would remain after cutting, so it goes to the album's corner with its
    // size kept.
    QTest::newRow("wholly outside falls back") << "x:500;y:0;lx:100;ly:100;align:0;" << QRectF(0, 0, 100, 100);
    // With align 5 the x value counts from the right edge: 400 - 0 - 80 = 320.
    QTest::newRow("from the right edge") << "x:0;y:0;lx:80;ly:100%;align:5;" << QRectF(320, 0, 80, 300);
}

void TestPhotoAlbumLayoutCustomScene::placesStoredZones()
{
    QFETCH(QString, zone);
    QFETCH(QRectF, expected);

    m_layout.conf_rect_img.fromString(zone);
    PhotoAlbumLayoutCustomScene scene;
    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    QCOMPARE(scene.zoneSceneRect(1), expected);
    // The place of a zone is held in the item's position and its rectangle starts at 0,0, so both
    // have to be read to know where it lies.
    QCOMPARE(scene.zoneItem(1)->rect().topLeft(), QPointF(0, 0));
}

void TestPhotoAlbumLayoutCustomScene::visibility_data()
{
    QTest::addColumn<bool>("selector");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("comment");
    QTest::addColumn<bool>("included");
    QTest::addColumn<QList<bool>>("visible");

    QTest::newRow("all shown") << true << true << true << false << QList<bool>{true, true, true};
    // The comment zone is switched on in this row, yet being included hides it.
    QTest::newRow("comment included is hidden") << true << true << true << true << QList<bool>{true, true, false};
    QTest::newRow("no selector") << false << true << true << false << QList<bool>{false, true, true};
    QTest::newRow("no preview, no comment") << true << false << false << false << QList<bool>{true, false, false};
}

void TestPhotoAlbumLayoutCustomScene::visibility()
{
    QFETCH(bool, selector);
    QFETCH(bool, preview);
    QFETCH(bool, comment);
    QFETCH(bool, included);
    QFETCH(QList<bool>, visible);

    m_layout.has_zone_selector = selector;
    m_layout.has_zone_preview = preview;
    m_layout.has_zone_comment = comment;
    m_layout.comment_is_included = included;
    PhotoAlbumLayoutCustomScene scene;
    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    scene.updateZoneVisibility(m_layout);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(scene.zoneItem(i)->isVisible(), visible.at(i));
    // Hidden items keep their place.
    QCOMPARE(scene.zoneSceneRect(2), QRectF(0, 240, 400, 60));
}

void TestPhotoAlbumLayoutCustomScene::writesAZoneFromItsItem()
{
    PhotoAlbumLayoutCustomScene scene;
    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    // A magnetic grid could move the item away from the position set below; with -1 it stays at
    // 300,30.
    scene.movementManager()->setMagneticGrid(QSize(-1, -1));
    PhotoAlbumZoneItem *item = scene.zoneItem(0);
    item->setRect(0, 0, 100, 100);
    item->setPos(300, 30);
    // The last four flags choose pixels (true) or percent (false) for x, y, lx and ly. Measured
    // from the right, x is 400 - 300 - 100 = 0; y is 30 / 300 = 10% and ly is 100 / 300 =
    // 33.3333%.
    QCOMPARE(scene.zoneFromItem(0, true, 5, true, false, true, false).toString(),
             QStringLiteral("x:0;y:10%;lx:100;ly:33.3333%;align:5;"));
    // The same rectangle measured from the left, all in percent: 300 / 400 = 75% and 100 / 400 =
    // 25%.
    QCOMPARE(scene.zoneFromItem(0, false, -1, false, false, false, false).toString(),
             QStringLiteral("x:75%;y:10%;lx:25%;ly:33.3333%;align:-1;"));
}

void TestPhotoAlbumLayoutCustomScene::checkerboardInTheAlbumAndTheMargin()
{
    const QImage motif(QStringLiteral(":/images/img_transparent_motif.png"));
    // Checks the picture on its own first, so that a failure further down points to the painting.
    // Its squares are 8 pixels wide and alternate in both directions.
    QCOMPARE(motif.size(), QSize(96, 96));
    QCOMPARE(motif.pixel(0, 0), white);
    QCOMPARE(motif.pixel(8, 0), grey);
    QCOMPARE(motif.pixel(8, 8), white);

    m_layout.has_zone_selector = false;
    m_layout.has_zone_preview = false;
    m_layout.has_zone_comment = false;
    PhotoAlbumLayoutCustomScene scene;
    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    scene.updateZoneVisibility(m_layout);

    QImage image(450, 350, QImage::Format_RGB32);
    // Red is neither checkerboard colour, so a spot the scene leaves unpainted fails the
    // comparison.
    image.fill(Qt::red);
    {
        // The inner block ends the painter before any pixel is read.
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 450, 350), scene.sceneRect());
    }
    // Image pixel = scene pixel + 25; the squares start at the album's corner.
    const auto at = [&](int x, int y) { return image.pixel(x + 25, y + 25); };
    // A square is white when its column and row numbers add up to an even number: 208,160 is
    // column 26, row 20, and 410,100 is column 51, row 12. The pattern also runs on to the left:
    // -12,-4 is column -2, row -1, hence grey.
    QCOMPARE(at(4, 4), white);
    QCOMPARE(at(12, 4), grey);
    QCOMPARE(at(208, 160), white);
    QCOMPARE(at(-4, -4), white);
    QCOMPARE(at(-12, -4), grey);
    QCOMPARE(at(410, 100), grey);
    // The album's outline.
    QCOMPARE(at(0, 100), qRgb(0, 0, 0));
}

void TestPhotoAlbumLayoutCustomScene::disabledViewPaintsOnlyItsFrame()
{
    PhotoAlbumLayoutCustomScene scene;
    scene.loadLayout(QSize(400, 300), &m_layout, &m_design);
    PhotoAlbumLayoutCustomWidget view;
    view.setScene(&scene);
    view.resize(300, 200);
    // Counts grey on every second pixel in both directions, which cannot step over an 8 pixel
    // square. The conversion gives opaque pixels, comparable with the constant.
    const auto greySquares = [&] {
        const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                count += image.pixel(x, y) == grey;
        return count;
    };

    // Proves that the squares are visible in this view, so the zero after disabling has a meaning.
    // The last check shows that enabling brings them back.
    QVERIFY(greySquares() > 100);
    view.setEnabled(false);
    QCOMPARE(greySquares(), 0);
    view.setEnabled(true);
    QVERIFY(greySquares() > 100);
}

QV_TEST_MAIN(TestPhotoAlbumLayoutCustomScene)
#include "tst_PhotoAlbumLayoutCustomScene.moc"
