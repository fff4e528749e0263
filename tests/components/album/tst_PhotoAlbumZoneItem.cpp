/*
 * Checks how an album zone writes its place as text, how it paints itself and how it follows the
 * mouse. Qt Test runs zoneText() once for each row that zoneText_data() adds. The other two tests
 * each build their own scene, movement manager with bounds and zone, so no state passes between
 * tests. addItem() hands the zone to the scene, which then owns it, so neither test deletes it.
 */
#include "components/album/GraphicViewItemMovementManager.h"
#include "components/album/PhotoAlbumZoneItem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

class TestPhotoAlbumZoneItem : public QObject
{
    Q_OBJECT

private slots:
    void zoneText_data();
    void zoneText();
    void unknownKindIsGreyWithAnOutlineThatShowsSelection();
    void dragsOnAZoomedViewKeepWholePixels();
};

// The align numbers count a 3 x 3 grid row by row: 3 is left, 5 right, 1 top, 7 bottom and 4 the
// middle. On an anchored axis the offset is in pixels from that edge or centre; on a free axis it
// is a share of the album, as in 50 / 400 = 12.5%.
void TestPhotoAlbumZoneItem::zoneText_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("anchored");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("anchorX");
    QTest::addColumn<bool>("anchorY");
    QTest::addColumn<bool>("fixedWidth");
    QTest::addColumn<bool>("fixedHeight");
    QTest::addColumn<QString>("text");

    // Album 400 x 300.
    QTest::newRow("not anchored") << QRect(50, 30, 200, 100) << false << -1 << false << false << false << false
                                  << "x:12.5%;y:10%;lx:50%;ly:33.3333%;align:-1;";
    QTest::newRow("right, fixed width") << QRect(300, 30, 100, 100) << true << 5 << true << false << true << false
                                        << "x:0;y:10%;lx:100;ly:33.3333%;align:5;";
    // 400 - 100 = 300 pixels lie right of the zone's left side, and 150 / 300 gives 50%; the whole
    // width would give 37.5%.
    QTest::newRow("left: width of what lies right of it") << QRect(100, 0, 150, 300) << true << 3 << true << false
                                                          << false << false << "x:100;y:0%;lx:50%;ly:100%;align:3;";
    // The width is divided by 399, the x of the zone's last pixel column, and not by 400: 100 /
    // 399 = 25.0627%.
    QTest::newRow("right: width of the last pixel column") << QRect(300, 0, 100, 300) << true << 5 << true << false
                                                           << false << false
                                                           << "x:0;y:0%;lx:25.0627%;ly:100%;align:5;";
    QTest::newRow("bottom, fixed height") << QRect(0, 200, 400, 100) << true << 7 << false << true << false << true
                                          << "x:0%;y:0;lx:100%;ly:100;align:7;";
    QTest::newRow("top: height of what lies below it") << QRect(0, 60, 400, 240) << true << 1 << false << true
                                                       << false << false << "x:0%;y:60;lx:100%;ly:100%;align:1;";
    // y is 240 - 300 = -60, negative because the zone ends above the bottom edge. The height is
    // divided by the last pixel row, 239, so the result may exceed 100%.
    QTest::newRow("bottom: offset from the bottom edge") << QRect(0, 0, 400, 240) << true << 7 << false << true
                                                         << false << false
                                                         << "x:0%;y:-60;lx:100%;ly:100.418%;align:7;";
    QTest::newRow("centre column and middle row") << QRect(150, 50, 50, 100) << true << 4 << true << true << false
                                                  << false << "x:-25;y:-50;lx:12.5%;ly:33.3333%;align:4;";
    QTest::newRow("anchored on neither axis") << QRect(50, 30, 200, 100) << true << 5 << false << false << false
                                              << false << "x:12.5%;y:10%;lx:50%;ly:33.3333%;align:0;";
    QTest::newRow("fixed sizes without anchoring") << QRect(50, 30, 200, 100) << false << -1 << false << false
                                                   << true << true << "x:12.5%;y:10%;lx:200;ly:100;align:-1;";
    // With -1 there is no edge to measure from: lx is a share of the whole width, 200 / 400, not
    // of the 350 pixels right of x.
    QTest::newRow("no such column: plain offset") << QRect(50, 30, 200, 100) << true << -1 << true << false << false
                                                  << false << "x:50;y:10%;lx:50%;ly:33.3333%;align:-1;";
}

void TestPhotoAlbumZoneItem::zoneText()
{
    QFETCH(QRect, rect);
    QFETCH(bool, anchored);
    QFETCH(int, align);
    QFETCH(bool, anchorX);
    QFETCH(bool, anchorY);
    QFETCH(bool, fixedWidth);
    QFETCH(bool, fixedHeight);
    QFETCH(QString, text);

    QCOMPARE(PhotoAlbumZoneItem::zoneText(rect, QSize(400, 300), anchored, align, anchorX, anchorY, fixedWidth,
                                          fixedHeight),
             text);
}

// Calls paint() directly with a fresh style option. That option carries no selected state, so the
// wider outline has to come from the item's own selection.
void TestPhotoAlbumZoneItem::unknownKindIsGreyWithAnOutlineThatShowsSelection()
{
    QGraphicsScene scene;
    GraphicViewItemMovementManager manager(&scene);
    manager.setBounds(QRect(0, 0, 200, 200));
    auto *item = new PhotoAlbumZoneItem(&manager, nullptr, nullptr);
    item->setData(0, QStringLiteral("unknown"));
    item->setRect(0, 0, 60, 40);
    scene.addItem(item);

    // Drawn 10 pixels in, so that the outer half of a wide outline shows.
    const auto render = [&] {
        QImage image(80, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(10, 10);
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
        return image;
    };
    // Row 9 lies directly above the zone, whose top edge is drawn at row 10, so only an outline
    // reaching outside the rectangle colours it.
    const auto outsidePixels = [](const QImage &image) {
        int count = 0;
        for (int x = 10; x < 70; ++x)
            count += image.pixel(x, 9) != qRgb(255, 255, 255);
        return count;
    };

    QImage image = render();
    QCOMPARE(image.pixelColor(40, 30), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(outsidePixels(image), 0);
    // The dotted outline lightens the grey along the edge.
    int lighter = 0;
    for (int x = 10; x < 70; ++x)
        lighter += QColor(image.pixel(x, 10)).lightness() > QColor(Qt::gray).lightness();
    QVERIFY(lighter > 5);

    item->setSelected(true);
    image = render();
    QVERIFY(outsidePixels(image) > 5);

    item->setSelected(false);
    QCOMPARE(outsidePixels(render()), 0);
}

// At scale 1.5 a step of (1, 2) view pixels is about (0.67, 1.33) album pixels, which would leave
// a fractional position. Checking after every move means that rounding on release alone is not
// enough.
void TestPhotoAlbumZoneItem::dragsOnAZoomedViewKeepWholePixels()
{
    QGraphicsScene scene;
    GraphicViewItemMovementManager manager(&scene);
    manager.setBounds(QRect(0, 0, 400, 300));
    manager.setMagneticGrid(QSize(-1, -1));
    auto *item = new PhotoAlbumZoneItem(&manager, nullptr, nullptr);
    item->setRect(0, 0, 100, 80);
    item->setPos(50, 50);
    scene.addItem(item);

    QGraphicsView view(&scene);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setTransform(QTransform::fromScale(1.5, 1.5));
    view.resize(700, 560);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Each view pixel is two thirds of an album pixel.
    QWidget *viewport = view.viewport();
    QPoint at = view.mapFromScene(QPointF(100, 90));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 5; ++step) {
        at += QPoint(1, 2);
        QTest::mouseMove(viewport, at);
        QCOMPARE(item->pos(), QPointF(qRound(item->pos().x()), qRound(item->pos().y())));
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    // A zone that did not move would pass the whole-pixel checks, since (50, 50) is already whole.
    QVERIFY(item->pos() != QPointF(50, 50));
    QCOMPARE(item->pos(), QPointF(qRound(item->pos().x()), qRound(item->pos().y())));
}

QV_TEST_MAIN(TestPhotoAlbumZoneItem)
#include "tst_PhotoAlbumZoneItem.moc"
