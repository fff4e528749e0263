/*
 * Checks that a cropping zone stays on its photo, whether it is placed by setZone or dragged with
 * the mouse, and how it is painted. Each run gets a new scene, zone and view from init, which
 * cleanup takes down again. Simulated mouse events go through the drag helper to the view's
 * viewport, and the outcome is read back as a rectangle in scene coordinates.
 */
#include "components/album/PhotoAlbumCroppingZoneItem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QtTest>

// A 200 x 100 photo in a view that shows it unscaled at the view's top left.
class TestPhotoAlbumCroppingZoneItem : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row too, so a drag does not start from where the
    // previous row left the zone.
    void init();
    void cleanup();
    void dragStopsOnThePhoto_data();
    void dragStopsOnThePhoto();
    void zoneAsLargeAsThePhoto_data();
    void zoneAsLargeAsThePhoto();
    void setZoneIsPulledIn();
    void paintsThePhotoInsideAWhiteFrame();

private:
    void drag(const QPointF &from, const QPointF &by);

    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    PhotoAlbumCroppingZoneItem *m_zone = nullptr;
};

namespace {

// Red is x and green is 2y, so a shifted picture shows up as a wrong colour: pixel (53, 40) is
// (53, 80, 128). At 200 x 100 the largest values are 199 and 198, which still fit a channel.
QPixmap photo()
{
    QImage image(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y * 2, 128));
    return QPixmap::fromImage(image);
}

} // namespace

void TestPhotoAlbumCroppingZoneItem::init()
{
    m_scene = new QGraphicsScene;
    // The scene rectangle supplies the bounds of the zone, so it is set before the zone is placed.
    m_scene->setSceneRect(0, 0, 200, 100);
    m_zone = new PhotoAlbumCroppingZoneItem(m_scene);
    m_zone->setPixmap(photo());
    m_zone->setZone(QRectF(50, 20, 40, 40));
    m_view = new QGraphicsView(m_scene);
    // Scroll bars would take room from the viewport and could shift the scene under the simulated
    // mouse.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->resize(260, 160);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestPhotoAlbumCroppingZoneItem::cleanup()
{
    // A view does not own its scene, so both are deleted here. The zone needs no delete of its
    // own, because a scene deletes its items.
    delete m_view;
    delete m_scene;
}

// Takes scene coordinates and turns them into viewport pixels; from has to lie on the zone for the
// press to grab it. Dragging by (-100, 0) from (70, 40) passes x = 45, 20, -5 and -30, so the
// pointer goes well beyond the photo.
void TestPhotoAlbumCroppingZoneItem::drag(const QPointF &from, const QPointF &by)
{
    QWidget *viewport = m_view->viewport();
    const QPoint start = m_view->mapFromScene(from);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    // In steps, as a hand would; the last one lands on the target.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(viewport, m_view->mapFromScene(from + by * step / 4));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(from + by));
}

void TestPhotoAlbumCroppingZoneItem::dragStopsOnThePhoto_data()
{
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QPointF>("stop");
    QTest::addColumn<QPointF>("back");

    // The zone starts at (50, 20), 40 x 40; then one drag past an edge, and one drag back by 10.
    QTest::newRow("left") << QPointF(-100, 0) << QPointF(0, 20) << QPointF(10, 20);
    // The limits are photo size minus zone size, 200 - 40 = 160 across and 100 - 40 = 60 down.
    // This drag would put the left edge at 250 and stops at 160.
    QTest::newRow("right") << QPointF(200, 0) << QPointF(160, 20) << QPointF(150, 20);
    QTest::newRow("up") << QPointF(0, -50) << QPointF(50, 0) << QPointF(50, 10);
    QTest::newRow("down") << QPointF(0, 100) << QPointF(50, 60) << QPointF(50, 50);
    QTest::newRow("corner") << QPointF(-80, 90) << QPointF(0, 60) << QPointF(10, 50);
    // No limit is met here: (50 + 15, 20 - 5) gives (65, 15).
    QTest::newRow("inside") << QPointF(15, -5) << QPointF(65, 15) << QPointF(55, 25);
}

void TestPhotoAlbumCroppingZoneItem::dragStopsOnThePhoto()
{
    QFETCH(QPointF, by);
    QFETCH(QPointF, stop);
    QFETCH(QPointF, back);

    drag(QPointF(70, 40), by);
    QCOMPARE(m_zone->zone(), QRectF(stop, QSizeF(40, 40)));

    const QPointF grab = stop + QPointF(20, 20);
    // Each difference is a sign: 1 if the zone now lies left of or above its start, -1 if right or
    // below, 0 if unmoved. The stop (0, 60) gives (1, -1), so the drag is (10, -10) and ends at
    // (10, 50). Movement beyond the edge must not be saved up, or this short drag back would have
    // no effect.
    const QPointF towardsCentre((stop.x() < 50) - (stop.x() > 50), (stop.y() < 20) - (stop.y() > 20));
    drag(grab, towardsCentre * 10);
    QCOMPARE(m_zone->zone(), QRectF(back, QSizeF(40, 40)));
}

void TestPhotoAlbumCroppingZoneItem::zoneAsLargeAsThePhoto_data()
{
    QTest::addColumn<QRectF>("zone");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QRectF>("expected");

    // The range across is 200 - 200 = 0, so the 30 sideways are dropped while the 10 downwards
    // still count.
    QTest::newRow("full width: only up and down") << QRectF(0, 20, 200, 40) << QPointF(30, 10)
                                                  << QRectF(0, 30, 200, 40);
    QTest::newRow("full height: only sideways") << QRectF(50, 0, 40, 100) << QPointF(-30, 15)
                                                << QRectF(20, 0, 40, 100);
}

void TestPhotoAlbumCroppingZoneItem::zoneAsLargeAsThePhoto()
{
    QFETCH(QRectF, zone);
    QFETCH(QPointF, by);
    QFETCH(QRectF, expected);

    m_zone->setZone(zone);
    QCOMPARE(m_zone->zone(), zone);
    drag(zone.center(), by);
    QCOMPARE(m_zone->zone(), expected);
}

void TestPhotoAlbumCroppingZoneItem::setZoneIsPulledIn()
{
    // Placed here the zone would reach to (220, 120), so it is moved back by 20 both ways and
    // keeps its size.
    m_zone->setZone(QRectF(180, 80, 40, 40));
    QCOMPARE(m_zone->zone(), QRectF(160, 60, 40, 40));
    // The corner is held as the item's position, while its own rectangle starts at the origin.
    QCOMPARE(m_zone->pos(), QPointF(160, 60));
    QCOMPARE(m_zone->rect(), QRectF(0, 0, 40, 40));

    // The bounds are the scene rectangle rounded to whole pixels, halves up.
    m_scene->setSceneRect(0, 0, 200.5, 100.4);
    m_zone->setZone(QRectF(-3, 90, 40, 40));
    QCOMPARE(m_zone->zone(), QRectF(0, 60, 40, 40));
    m_zone->setZone(QRectF(170, 10, 40, 40));
    // 200.5 counts as 201, and 201 - 40 = 161; rounding down would give 160.
    QCOMPARE(m_zone->zone(), QRectF(161, 10, 40, 40));
}

void TestPhotoAlbumCroppingZoneItem::paintsThePhotoInsideAWhiteFrame()
{
    m_zone->setZone(QRectF(50, 20, 40, 40));
    // Draws the scene directly, one unit to one pixel, so image and scene coordinates are the
    // same. The black fill shows where nothing was painted.
    auto render = [this]() {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(0, 0, 200, 100), QRectF(0, 0, 200, 100));
        return image;
    };
    m_zone->setSelected(false);
    const QImage unselected = render();
    m_zone->setSelected(true);
    QVERIFY(m_zone->isSelected());
    // Qt's standard rectangle item draws a dashed outline when selected; the zone has to look the
    // same in both states.
    QCOMPARE(render(), unselected);

    const QImage source = photo().toImage();
    QCOMPARE(unselected.pixel(50, 40), qRgb(255, 255, 255));
    QCOMPARE(unselected.pixel(70, 20), qRgb(255, 255, 255));
    // Just inside the frame the background shows; further in, the photo where it lies in the scene.
    QCOMPARE(unselected.pixel(52, 40), qRgb(0, 0, 0));
    QCOMPARE(unselected.pixel(53, 40), source.pixel(53, 40));
    QCOMPARE(unselected.pixel(70, 30), source.pixel(70, 30));
    // This point lies left of the zone, so the photo must not show there.
    QCOMPARE(unselected.pixel(30, 30), qRgb(0, 0, 0));
}

QV_TEST_MAIN(TestPhotoAlbumCroppingZoneItem)
#include "tst_PhotoAlbumCroppingZoneItem.moc"
