/*
 * Checks how album zones are moved, resized and framed on a graphics scene. A position set on an
 * item goes through the manager's grid and bounds, while a resize starts from a handle of the
 * frame around the selected item and ends at limits of its own. init builds a new scene and
 * manager for each test, so neither items nor a selection carry over. The resize tests send mouse
 * events through a view that drag opens at its first call; the others need only the scene.
 */
#include "components/album/GraphicViewItemMovementManager.h"
#include "components/album/PhotoAlbumZoneItem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QtTest>

// A 400 x 300 album on a scene with one or two managed 100 x 80 items.
class TestGraphicViewItemMovementManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void moveFilter_data();
    void moveFilter();
    void handleDrag_data();
    void handleDrag();
    void pressWithoutMoveChangesNothing();
    void selectionRaisesAndShowsTheFrame();
    void setBoundsHidesTheFrameAndKeepsOneBorder();
    void framePaintsCornerAndEdgeMarks();

private:
    PhotoAlbumZoneItem *addItem(const QRectF &rect);
    void drag(const QPointF &from, const QPointF &by);

    QGraphicsScene *m_scene = nullptr;
    GraphicViewItemMovementManager *m_manager = nullptr;
    QGraphicsView *m_view = nullptr;
};

void TestGraphicViewItemMovementManager::init()
{
    m_scene = new QGraphicsScene;
    m_manager = new GraphicViewItemMovementManager(m_scene);
    // No grid is set here, yet handleDrag expects a moved item to land on tens, so it relies on
    // the grid the manager starts with.
    m_manager->setBounds(QRect(0, 0, 400, 300));
}

void TestGraphicViewItemMovementManager::cleanup()
{
    // The view goes before the scene it shows. The pointer must be null again because drag opens a
    // view only when there is none, and a stale one would be used in the next test.
    delete m_view;
    m_view = nullptr;
    // The scene deletes the items still in it, so those from addItem need no delete of their own.
    delete m_scene;
}

PhotoAlbumZoneItem *TestGraphicViewItemMovementManager::addItem(const QRectF &rect)
{
    auto *item = new PhotoAlbumZoneItem(m_manager, nullptr, nullptr);
    // The rectangle starts at 0,0 and the place is held by the position alone, so pos() is the
    // item's top left corner on the scene. The size comes first because the position the manager
    // allows depends on it.
    item->setRect(0, 0, rect.width(), rect.height());
    item->setPos(rect.topLeft());
    m_scene->addItem(item);
    return item;
}

void TestGraphicViewItemMovementManager::drag(const QPointF &from, const QPointF &by)
{
    if (!m_view) {
        m_view = new QGraphicsView(m_scene);
        // Without scroll bars and with a fixed corner a scene point keeps its place in the
        // viewport during a drag. The size of 520 x 420 has room for the whole scene, which
        // setBounds makes 25 larger than the album on each side: 450 x 350.
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_view->resize(520, 420);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }
    QWidget *viewport = m_view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(from));
    // Moves in four equal steps, as a hand would, and ends exactly at from + by: 200 passes 50,
    // 100 and 150. With a zero distance the pointer stays where it was pressed.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(viewport, m_view->mapFromScene(from + by * step / 4));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(from + by));
}

void TestGraphicViewItemMovementManager::moveFilter_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("expected");

    const QRect album(0, 0, 400, 300);
    // Reaches below zero, so negative positions show the effect of the rounding alone and are not
    // pushed inside.
    const QRect wide(-50, -50, 500, 400);
    const QSizeF item(100, 80);
    QTest::newRow("13,27 down and up") << true << album << item << QPointF(13, 27) << QPointF(10, 30);
    QTest::newRow("remainder 5 goes down") << true << album << item << QPointF(15, 15) << QPointF(10, 10);
    QTest::newRow("remainder 6 goes up") << true << album << item << QPointF(16, 16) << QPointF(20, 20);
    QTest::newRow("-3 toward zero") << true << wide << item << QPointF(-3, -3) << QPointF(0, 0);
    // In C++ -12 % 10 is -2, and taking that off leaves -10.
    QTest::newRow("-12 toward zero") << true << wide << item << QPointF(-12, -12) << QPointF(-10, -10);
    // The grid gives -10, which is still outside, and the left bound makes it 0; 40 is already on
    // the grid.
    QTest::newRow("-12 then pushed inside") << true << album << item << QPointF(-12, 40) << QPointF(0, 40);
    QTest::newRow("item no larger than the distance") << true << album << QSizeF(5, 5) << QPointF(13, 13)
                                                       << QPointF(13, 13);
    QTest::newRow("grid off keeps the position") << false << album << item << QPointF(13, 27) << QPointF(13, 27);
    QTest::newRow("halves round up") << false << wide << item << QPointF(12.5, -2.5) << QPointF(13, -2);
    // The right and bottom edges decide: 400 - 100 = 300 and 300 - 80 = 220.
    QTest::newRow("partly outside touches the bounds") << false << album << item << QPointF(350, 250)
                                                      << QPointF(300, 220);
    // An item 500 wide cannot have both sides within 400, so the left one takes precedence and x
    // becomes 0.
    QTest::newRow("wider than the bounds: left edge") << false << album << QSizeF(500, 80) << QPointF(-30, 10)
                                                     << QPointF(0, 10);
}

void TestGraphicViewItemMovementManager::moveFilter()
{
    QFETCH(bool, grid);
    QFETCH(QRect, bounds);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, expected);

    m_manager->setBounds(bounds);
    // A size of -1 x -1 switches the grid off.
    m_manager->setMagneticGrid(grid ? QSize(10, 10) : QSize(-1, -1));
    PhotoAlbumZoneItem *item = addItem(QRectF(QPointF(100, 100), size));
    // The proposal is made without a mouse: pos() must already return the corrected place once
    // setPos is done.
    item->setPos(proposed);
    QCOMPARE(item->pos(), expected);
}

void TestGraphicViewItemMovementManager::handleDrag_data()
{
    QTest::addColumn<QPointF>("grab");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QRectF>("expected");

    // The item lies at (100, 100), 100 x 80; its frame adds a 15-pixel band on every side.
    QTest::newRow("right by 7") << QPointF(207, 140) << QPointF(7, 0) << QRectF(100, 100, 107, 80);
    QTest::newRow("right by 3, no grid") << QPointF(207, 140) << QPointF(3, 0) << QRectF(100, 100, 103, 80);
    // A drag at the top changes position and height together: y is 100 - 7 = 93 and the height 80
    // + 7 = 87, so the bottom stays at 180.
    QTest::newRow("top up by 7") << QPointF(150, 93) << QPointF(0, -7) << QRectF(100, 93, 100, 87);
    // The right side stays at 200 and the width ends at its minimum of 20, which puts the left
    // side at 180.
    QTest::newRow("left stops at 20 wide") << QPointF(93, 140) << QPointF(200, 0) << QRectF(180, 100, 20, 80);
    QTest::newRow("left stops at the bounds") << QPointF(93, 140) << QPointF(-300, 0) << QRectF(0, 100, 200, 80);
    // The two directions are limited separately: the width grows to the album's edge, 400 - 100 =
    // 300, while the height shrinks to the minimum of 20.
    QTest::newRow("corner: each edge at its own limit") << QPointF(207, 187) << QPointF(500, -300)
                                                        << QRectF(100, 100, 300, 20);
    QTest::newRow("top-left corner") << QPointF(93, 93) << QPointF(-20, -30) << QRectF(80, 70, 120, 110);
}

void TestGraphicViewItemMovementManager::handleDrag()
{
    QFETCH(QPointF, grab);
    QFETCH(QPointF, by);
    QFETCH(QRectF, expected);

    PhotoAlbumZoneItem *item = addItem(QRectF(100, 100, 100, 80));
    // The frame with its handles appears only on selection, so this has to come before the drag.
    item->setSelected(true);
    drag(grab, by);

    QCOMPARE(QRectF(item->pos(), item->rect().size()), expected);
    // A resize at the left or top has to move the item and must not shift the rectangle inside it,
    // or pos() would no longer be its corner.
    QCOMPARE(item->rect().topLeft(), QPointF(0, 0));
    // The frame stays wrapped around the item, released.
    GraphicViewItemResizeFrame *frame = m_manager->frame();
    QCOMPARE(frame->activeHandle, -1);
    QCOMPARE(QRectF(frame->pos(), frame->rect().size()), expected.adjusted(-15, -15, 15, 15));

    // The item itself still moves on the grid afterwards.
    drag(expected.center(), QPointF(-13, 0));
    QCOMPARE(int(item->pos().x()) % 10, 0);
}

void TestGraphicViewItemMovementManager::pressWithoutMoveChangesNothing()
{
    PhotoAlbumZoneItem *item = addItem(QRectF(100, 100, 100, 80));
    item->setSelected(true);
    // Each point lies 7 pixels outside the item. A resize that put the edge under the pointer
    // instead of adding the distance moved would already grow the item by 7 here.
    for (const QPointF &handle : {QPointF(207, 140), QPointF(93, 93), QPointF(150, 187)}) {
        drag(handle, QPointF(0, 0));
        QCOMPARE(QRectF(item->pos(), item->rect().size()), QRectF(100, 100, 100, 80));
    }
}

void TestGraphicViewItemMovementManager::selectionRaisesAndShowsTheFrame()
{
    PhotoAlbumZoneItem *first = addItem(QRectF(20, 20, 100, 80));
    PhotoAlbumZoneItem *second = addItem(QRectF(200, 100, 100, 80));
    // Different heights, so that each item can be seen to get its own value back after
    // deselection.
    first->setZValue(1);
    second->setZValue(2);
    GraphicViewItemResizeFrame *frame = m_manager->frame();
    QVERIFY(!frame->isVisible());

    first->setSelected(true);
    QCOMPARE(first->zValue(), 1000.0);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->zValue(), 999.0);
    // The band of 15 on each side: 20 - 15 = 5, 100 + 30 = 130 and 80 + 30 = 110.
    QCOMPARE(QRectF(frame->pos(), frame->rect().size()), QRectF(5, 5, 130, 110));
    const auto handles = frame->childItems();
    QCOMPARE(handles.size(), 8);
    for (QGraphicsItem *handle : handles)
        QVERIFY(handle->isVisible());

    first->setSelected(false);
    QCOMPARE(first->zValue(), 1.0);
    QVERIFY(!frame->isVisible());

    // Two selected, then one deselected: no frame, although the other is still selected.
    first->setSelected(true);
    second->setSelected(true);
    // The frame goes to the item selected last: 200 - 15 = 185 and 100 - 15 = 85.
    QCOMPARE(QRectF(frame->pos(), frame->rect().size()), QRectF(185, 85, 130, 110));
    first->setSelected(false);
    QVERIFY(second->isSelected());
    // An item selected while another is raised goes one higher, to 1001, and keeps that when the
    // other is deselected.
    QCOMPARE(second->zValue(), 1001.0);
    QVERIFY(!frame->isVisible());
    second->setSelected(false);
    QCOMPARE(second->zValue(), 2.0);
}

void TestGraphicViewItemMovementManager::setBoundsHidesTheFrameAndKeepsOneBorder()
{
    PhotoAlbumZoneItem *item = addItem(QRectF(20, 20, 100, 80));
    item->setSelected(true);
    QVERIFY(m_manager->frame()->isVisible());

    m_manager->setBounds(QRect(0, 0, 200, 150));
    QVERIFY(!m_manager->frame()->isVisible());
    // The frame lets go of its item although the item itself stays selected.
    QCOMPARE(m_manager->frame()->target(), nullptr);
    // A margin of 25 on each side: the corner at -25, the size 200 + 50 by 150 + 50.
    QCOMPARE(m_scene->sceneRect(), QRectF(-25, -25, 250, 200));
    m_manager->setBounds(QRect(10, 20, 300, 200));
    QCOMPARE(m_manager->bounds(), QRect(10, 20, 300, 200));

    int borders = 0;
    for (QGraphicsItem *sceneItem : m_scene->items()) {
        // Leaves out the item, the frame and child items such as the handles. What remains is the
        // border, and after three calls of setBounds, the one in init included, there may be just
        // one.
        if (sceneItem != item && !sceneItem->parentItem() && sceneItem != m_manager->frame())
            ++borders;
    }
    QCOMPARE(borders, 1);
    QCOMPARE(m_manager->border()->pos(), QPointF(10, 20));
    QCOMPARE(m_manager->border()->rect(), QRectF(0, 0, 300, 200));

    // The item is still selected, and selecting it again would change nothing. It has to be
    // deselected first for the frame to come back.
    item->setSelected(false);
    item->setSelected(true);
    QVERIFY(m_manager->frame()->isVisible());
}

void TestGraphicViewItemMovementManager::framePaintsCornerAndEdgeMarks()
{
    PhotoAlbumZoneItem *item = addItem(QRectF(100, 100, 100, 80));
    item->setSelected(true);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter must be finished before the pixels are read, hence the block. Source and
        // target rectangles are equal, so one pixel stands for one scene unit and the coordinates
        // below are scene coordinates.
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
    }
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // Corner marks: Ls with 4-pixel arms just outside the item's corners.
    QCOMPARE(image.pixel(97, 97), black);
    QCOMPARE(image.pixel(97, 102), black);
    QCOMPARE(image.pixel(102, 97), black);
    QCOMPARE(image.pixel(202, 182), black);
    QCOMPARE(image.pixel(97, 182), black);
    QCOMPARE(image.pixel(202, 97), black);
    // Edge marks: 8 x 4 at the middle of each side.
    QCOMPARE(image.pixel(150, 97), black);
    QCOMPARE(image.pixel(202, 140), black);
    QCOMPARE(image.pixel(150, 182), black);
    QCOMPARE(image.pixel(97, 140), black);
    // Nothing else in the handle band.
    QCOMPARE(image.pixel(125, 97), white);
    QCOMPARE(image.pixel(97, 120), white);
    QCOMPARE(image.pixel(90, 90), white);
}

QV_TEST_MAIN(TestGraphicViewItemMovementManager)
#include "tst_GraphicViewItemMovementManager.moc"
