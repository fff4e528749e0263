/*
 * Drives the handles of selected components with mouse and key events sent through a real view and
 * checks the geometry, visibility, tooltips and undo steps that follow. CanvasFixture supplies the
 * scene, the view and the mouse helpers and is set up anew around each test. A test adds a
 * component, selects it so that its handles are made and placed, and finds a handle by its index.
 * Numbers in the tables are scene pixels, and a handle's position is its top-left corner, not its
 * middle.
 */
#include "support/CanvasFixture.h"

#include "canvas/SelectionFrameItem.h"

#include <QStyleOptionGraphicsItem>
#include <QToolTip>
#include <QtMath>

#include <cmath>

// The handles and action buttons of a single selected component: where they stand,
// what dragging a handle does to the component, the keep-ratio correction and rotation.
class TestSelectionHandles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placement_data();
    void placement();
    void keepRatioGeometry_data();
    void keepRatioGeometry();
    void resizeByHandle_data();
    void resizeByHandle();
    void resizeSnapsToGrid_data();
    void resizeSnapsToGrid();
    void resizePastFixedEdge();
    void handleStopsAtPageEdge();
    void rotatedComponentKeepsFixedCorner();
    void rotationHandle();
    void rotationModeFollowsCtrl();
    void painting();

private:
    // Indexes run clockwise from the component's own top-left corner: even ones are corners, odd
    // ones the middles of the sides, 4 being bottom-right. They turn with the component. The
    // result is null if the component has no such handle yet.
    SelectionFrameItem *handle(WysiwygComponent *item, int index) const;
    // Drags the handle by delta, its press taken in the handle's middle.
    void dragHandle(WysiwygComponent *item, int index, const QPointF &delta);

    CanvasFixture canvas;
    // A shortcut to the fixture's scene, set again in init() because each setUp() is followed by a
    // tearDown().
    WysiwygScene *scene = nullptr;
};

void TestSelectionHandles::init()
{
    canvas.setUp();
    scene = canvas.scene;
    // Without the grid a drag gives exact pixels, which the tables rely on. resizeSnapsToGrid()
    // switches it on for itself.
    scene->enableGridAttraction(false);
}

void TestSelectionHandles::cleanup()
{
    // The fixture has to be torn down before the counters are read, as the modules live as long as
    // the scene keeps them.
    canvas.tearDown();
    QCOMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

SelectionFrameItem *TestSelectionHandles::handle(WysiwygComponent *item, int index) const
{
    const QList<SelectionFrameItem *> handles = item->getHandles();
    return index < handles.size() ? handles.at(index) : nullptr;
}

void TestSelectionHandles::dragHandle(WysiwygComponent *item, int index, const QPointF &delta)
{
    // A handle is 8 x 8, so (4, 4) from its corner is the middle.
    const QPointF start = handle(item, index)->pos() + QPointF(4, 4);
    canvas.drag(start, start + delta);
}

void TestSelectionHandles::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rot");
    QTest::addColumn<QList<QPointF>>("handles");
    QTest::addColumn<QList<QPointF>>("buttons");
    // The component stands at (200, 100) with two action buttons of 25 pixels.
    QTest::newRow("100 x 50") << QSize(100, 50) << 0
                              << QList<QPointF>{{196, 96}, {246, 96}, {296, 96}, {296, 121},
                                                {296, 146}, {246, 146}, {196, 146}, {196, 121}}
                              << QList<QPointF>{{310, 105}, {310, 133}};
    // With so little height the handles move fully outside the corners: 192 is 200 - 8, and on the
    // right they start at 300. The middle ones move outwards in one direction only, 246 still
    // being centred on 250.
    QTest::newRow("6 high: outside") << QSize(100, 6) << 0
                                     << QList<QPointF>{{192, 92}, {246, 92}, {300, 92}, {300, 99},
                                                       {300, 106}, {246, 106}, {192, 106}, {192, 99}}
                                     << QList<QPointF>{{310, 105}, {310, 133}};
    // The turned outline keeps its upper left at (200, 100) and now covers 50 x 100. Handle 0 goes
    // with its corner to the upper right, (250, 100), and the buttons follow the new right edge:
    // 250 + 10.
    QTest::newRow("quarter turn") << QSize(100, 50) << 90
                                  << QList<QPointF>{{246, 96}, {246, 146}, {246, 196}, {221, 196},
                                                    {196, 196}, {196, 146}, {196, 96}, {221, 96}}
                                  << QList<QPointF>{{260, 105}, {260, 133}};
    QTest::newRow("half turn") << QSize(100, 50) << 180
                               << QList<QPointF>{{296, 146}, {246, 146}, {196, 146}, {196, 121},
                                                 {196, 96}, {246, 96}, {296, 96}, {296, 121}}
                               << QList<QPointF>{{310, 105}, {310, 133}};
}

void TestSelectionHandles::placement()
{
    QFETCH(QSize, size);
    QFETCH(int, rot);
    QFETCH(QList<QPointF>, handles);
    QFETCH(QList<QPointF>, buttons);
    // The number is static and shared by the probe modules, so it is set before the components are
    // made.
    ProbeModule::buttonCount = 2;
    // Stands far away and is needed only for the multiple selection at the end.
    WysiwygComponent *other = canvas.add(QRect(600, 600, 20, 20));
    WysiwygComponent *item = canvas.add(QRect(QPoint(200, 100), size), 0, rot);
    item->setSelected(true); // the scene's selection change places them

    QCOMPARE(item->getHandles().size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(handle(item, i)->pos(), handles.at(i));
        QVERIFY(handle(item, i)->isVisible());
        // A handle has to lie above its component, or the component would take the mouse press.
        QVERIFY(handle(item, i)->zValue() > item->zValue());
    }
    QList<QPointF> shownButtons;
    for (QGraphicsItem *other : scene->items(Qt::AscendingOrder)) {
        if (other->type() == ComponentActionButton::Type && other->isVisible())
            shownButtons.append(other->pos());
    }
    // The scene returns items in stacking order, which says nothing about their place, so they are
    // sorted from top to bottom before the comparison.
    std::sort(shownButtons.begin(), shownButtons.end(),
              [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    QCOMPARE(shownButtons, buttons);

    // In edit mode the buttons stay and the handles go; in a multiple selection both go.
    item->setEditMode(true);
    item->updateHandles();
    for (SelectionFrameItem *one : item->getHandles())
        QVERIFY(!one->isVisible());
    // setSelected() adds to the selection and leaves the first component in it. This also ends the
    // edit mode set above.
    other->setSelected(true);
    QVERIFY(item->isInMultipleSelection());
    QVERIFY(!item->isInEditMode());
    for (QGraphicsItem *decoration : scene->items()) {
        if (decoration->type() == SelectionFrameItem::Type || decoration->type() == ComponentActionButton::Type)
            QVERIFY(!decoration->isVisible());
    }
}

void TestSelectionHandles::keepRatioGeometry_data()
{
    QTest::addColumn<QSize>("ratio");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("minimumHeight");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("expected");
    // The component is 80 x 80 at (10, 10).
    QTest::newRow("bottom-right") << QSize(100, 50) << 0 << 1 << 4 << QRect(10, 10, 80, 40);
    QTest::newRow("top-left") << QSize(100, 50) << 0 << 1 << 0 << QRect(10, 50, 80, 40);
    QTest::newRow("top-right") << QSize(100, 50) << 0 << 1 << 2 << QRect(10, 50, 80, 40);
    QTest::newRow("bottom-left") << QSize(100, 50) << 0 << 1 << 6 << QRect(10, 10, 80, 40);
    QTest::newRow("top middle") << QSize(100, 50) << 0 << 1 << 1 << QRect(10, 50, 80, 40);
    // At 1:2 the height stays and the width becomes 40. Handles on the left keep the right edge at
    // 90, which gives x = 50.
    QTest::newRow("narrower, top-left") << QSize(50, 100) << 0 << 1 << 0 << QRect(50, 10, 40, 80);
    QTest::newRow("narrower, left middle") << QSize(50, 100) << 0 << 1 << 7 << QRect(50, 10, 40, 80);
    QTest::newRow("narrower, right middle") << QSize(50, 100) << 0 << 1 << 3 << QRect(10, 10, 40, 80);
    // Take the border of 5 off each side of 80 x 45 and 70 x 35 remains, exactly 2:1.
    QTest::newRow("border outside the ratio") << QSize(100, 50) << 5 << 1 << 4 << QRect(10, 10, 80, 45);
    // The minimum wins over the ratio: the height of 40 goes up to 60 and the width remains 80.
    QTest::newRow("raised to the minimum") << QSize(100, 50) << 0 << 60 << 4 << QRect(10, 10, 80, 60);
}

void TestSelectionHandles::keepRatioGeometry()
{
    QFETCH(QSize, ratio);
    QFETCH(int, border);
    QFETCH(int, minimumHeight);
    QFETCH(int, index);
    QFETCH(QRect, expected);
    WysiwygComponent *item = canvas.add(QRect(10, 10, 80, 80));
    probeModule(item)->aspectRatio = ratio;
    probeModule(item)->border = border;
    item->minimumHeight = minimumHeight;

    // Only calculates; the component still has its 80 x 80 afterwards.
    const ComponentGeometry g = item->keepRatioGeometry(index);
    QCOMPARE(QRect(g.pos, g.size), expected);

    // Applied only with keep-ratio on, as one resize.
    item->applyKeepRatio(index);
    QCOMPARE(scene->undoStack.count(), 1);
    ComponentGeometry keep = item->geometry;
    keep.kp_ratio = true;
    // applyGeometry() changes the component without an undo command. The second command counted
    // below therefore comes from applyKeepRatio() alone.
    item->applyGeometry(keep);
    item->applyKeepRatio(index);
    QCOMPARE(scene->undoStack.count(), 2);
    QCOMPARE(scene->undoStack.text(1), QStringLiteral("Resize ProbeModule"));
    QCOMPARE(QRect(item->geometry.pos, item->geometry.size), expected);
}

void TestSelectionHandles::resizeByHandle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("keepRatio");
    QTest::addColumn<QRect>("expected");
    // 100 x 50 at (200, 100), each handle dragged by (20, 10). The step takes the handle's
    // top-left corner, which stands 4 pixels inside the corner or edge it marks.
    QTest::newRow("0 top-left") << 0 << false << QRect(216, 106, 84, 44);
    QTest::newRow("1 top") << 1 << false << QRect(200, 106, 100, 44);
    QTest::newRow("2 top-right") << 2 << false << QRect(200, 106, 116, 44);
    QTest::newRow("3 right") << 3 << false << QRect(200, 100, 116, 50);
    QTest::newRow("4 bottom-right") << 4 << false << QRect(200, 100, 116, 56);
    QTest::newRow("5 bottom") << 5 << false << QRect(200, 100, 100, 56);
    QTest::newRow("6 bottom-left") << 6 << false << QRect(216, 100, 84, 56);
    QTest::newRow("7 left") << 7 << false << QRect(216, 100, 84, 50);
    // Keep-ratio on (2:1): the release brings the size back to the ratio, fixed corner in place.
    QTest::newRow("4 kept") << 4 << true << QRect(200, 100, 112, 56);
    // Here 84 x 44 becomes 84 x 42, and with the bottom edge held at 150 the top moves to 108.
    QTest::newRow("0 kept") << 0 << true << QRect(216, 108, 84, 42);
}

void TestSelectionHandles::resizeByHandle()
{
    QFETCH(int, index);
    QFETCH(bool, keepRatio);
    QFETCH(QRect, expected);
    VrenkDataProbe data;
    data.geometry.pos = QPoint(200, 100);
    data.geometry.size = QSize(100, 50);
    data.geometry.kp_ratio = keepRatio;
    data.geometry.size_kp_ratio = QSize(100, 50);
    // Without a position argument the component takes the one in the data.
    WysiwygComponent *item = scene->insertComponent(&data, QStringLiteral("add"), nullptr, false);
    item->setSelected(true);
    // Counted from here, so that only notices caused by the drag matter.
    const int resizedBefore = probeModule(item)->resizedCalls;

    const QPointF start = handle(item, index)->pos() + QPointF(4, 4);
    canvas.press(start);
    QVERIFY(handle(item, index)->pressed);
    // Two moves make two resize steps, so that the single undo step checked at the end is really a
    // merged one.
    canvas.moveTo(start + QPointF(10, 5));
    canvas.moveTo(start + QPointF(20, 10));
    // While dragging: the size tip, no resize notice, the other handles hidden.
    QVERIFY(item->resizing);
    QCOMPARE(probeModule(item)->resizedCalls, resizedBefore);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(handle(item, i)->isVisible(), i == index);
    canvas.release(start + QPointF(20, 10));

    QCOMPARE(QRect(item->geometry.pos, item->geometry.size), expected);
    QCOMPARE(item->getComponentData()->geometry.size, expected.size());
    QVERIFY(!item->resizing);
    QVERIFY(!handle(item, index)->pressed);
    // The module hears of the new size only once the drag is over, not at each step.
    QVERIFY(probeModule(item)->resizedCalls > resizedBefore);
    for (int i = 0; i < 8; ++i)
        QVERIFY(handle(item, i)->isVisible());
    // The steps, and the keep-ratio correction, are one undo step.
    QCOMPARE(scene->undoStack.count(), 2);
    QCOMPARE(scene->undoStack.text(1), QStringLiteral("Resize ProbeModule"));
    // The component is looked up again by key after the undo. Its first geometry must return in
    // one go, whether or not the ratio was corrected on release.
    scene->undo();
    WysiwygComponent *restored = scene->componentByKey(QStringLiteral("Probe0"));
    QCOMPARE(QRect(restored->geometry.pos, restored->geometry.size), QRect(200, 100, 100, 50));
}

void TestSelectionHandles::resizeSnapsToGrid_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("width");
    // The right handle's corner starts at 96: a 97 wide result is within reach of 100.
    QTest::newRow("97 snaps to 100") << 1 << 100;
    QTest::newRow("95 stays") << -1 << 95;
    QTest::newRow("124 stays") << 28 << 124;
    QTest::newRow("117 snaps to 120") << 21 << 120;
}

void TestSelectionHandles::resizeSnapsToGrid()
{
    QFETCH(int, dx);
    QFETCH(int, width);
    scene->enableGridAttraction(true, 20, 4);
    WysiwygComponent *item = canvas.add(QRect(200, 100, 100, 50));
    item->setSelected(true);
    const QPointF start = handle(item, 3)->pos() + QPointF(4, 4);
    canvas.press(start);
    canvas.moveTo(start + QPointF(dx, 7)); // the height of a side handle never changes
    // Read before the release: the tip already shows the snapped width during the drag.
    QCOMPARE(QToolTip::text(), QStringLiteral("w : %1 px  h : 50 px").arg(width));
    canvas.release(start + QPointF(dx, 7));
    QCOMPARE(item->geometry.size, QSize(width, 50));
}

void TestSelectionHandles::resizePastFixedEdge()
{
    WysiwygComponent *item = canvas.add(QRect(200, 100, 100, 50));
    item->setSelected(true);
    // The top-left handle taken below the bottom edge: the height falls to the minimum.
    dragHandle(item, 0, QPointF(0, 80));
    // The handle goes from (196, 96) to (196, 176), past the bottom edge at 150. That edge stays,
    // so a height of 1 puts the top at 149. The width is 300 - 196 = 104.
    QCOMPARE(QRect(item->geometry.pos, item->geometry.size), QRect(196, 149, 104, 1));
}

void TestSelectionHandles::handleStopsAtPageEdge()
{
    WysiwygComponent *item = canvas.add(QRect(600, 100, 100, 50));
    item->setSelected(true);
    // The drag would take the handle to 1096, but the right edge stops at 810. The handle is then
    // centred on that edge: 810 - 4 = 806.
    dragHandle(item, 3, QPointF(400, 0));
    QCOMPARE(handle(item, 3)->pos().x(), 806.0); // placed again on the new edge, the page's
    QCOMPARE(item->geometry.size, QSize(810 - 600, 50));
}

void TestSelectionHandles::rotatedComponentKeepsFixedCorner()
{
    WysiwygComponent *item = canvas.add(QRect(200, 100, 100, 50), 0, 90);
    item->setSelected(true);
    // Point 0 of the outline is the component's own top-left corner, which a quarter turn brings
    // to the upper right on screen. Handle 4 sits opposite, so this is the corner that must stay
    // put.
    const QPointF corner = item->mapToScene(item->getPolygon().at(0));
    QCOMPARE(corner, QPointF(250, 100));
    dragHandle(item, 4, QPointF(-20, 30));
    // Makes sure the drag did resize the component; otherwise the next check would hold without
    // proving anything.
    QVERIFY(item->geometry.size != QSize(100, 50));
    QCOMPARE(item->mapToScene(item->getPolygon().at(0)), corner);
    QCOMPARE(item->geometry.rot, 90);
}

void TestSelectionHandles::rotationHandle()
{
    // Large, so that whole mouse pixels make only a tenth of a degree.
    WysiwygComponent *item = canvas.add(QRect(200, 100, 400, 400), 0, 350);
    // Without this the Ctrl key would not put the handles into rotation mode.
    probeModule(item)->rotatable = true;
    item->setSelected(true);
    // Qt reports a Ctrl press as carrying Ctrl when the raw state does not have it yet.
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.view, &ctrl);
    QVERIFY(scene->rotationMode);
    QVERIFY(handle(item, 2)->rotationMode);

    // The step measures the turn from the line centre -> press to the line centre -> the
    // handle's corner; take that corner a quarter turn (and a half degree) clockwise on screen.
    const QPolygonF outline = item->getPolygon();
    // The centre is halfway between two opposite corners of the outline, moved from the
    // component's coordinates to those of the scene.
    const QPointF centre = (outline.at(0) + outline.at(2)) / 2 + item->pos();
    const QPointF handlePos = handle(item, 2)->pos();
    // Goes to a view pixel and back, so that the calculation starts from the very point the mouse
    // press will have and not from one lost in rounding.
    const QPointF pressAt = canvas.view->mapToScene(canvas.at(handlePos + QPointF(4, 4)));
    const QPointF arm = pressAt - centre;
    // 350 + 90.5 passes the full circle and gives 80.5, of which 80 is expected. The half degree
    // keeps the small error of whole mouse pixels away from the next full degree on either side.
    const double a = qDegreesToRadians(90.5);
    // With y pointing down this form of the rotation turns clockwise on screen.
    const QPointF turned = centre + QPointF(arm.x() * std::cos(a) - arm.y() * std::sin(a),
                                           arm.x() * std::sin(a) + arm.y() * std::cos(a));
    // The handle moves by as much as the mouse does. Adding the way from its corner to the wanted
    // point to the press position therefore brings that corner exactly onto the point.
    const QPointF end = pressAt + turned - handlePos;
    canvas.press(pressAt);
    // In rotation mode a press starts turning instead of resizing, which is why the size is
    // checked again after the release.
    QVERIFY(handle(item, 2)->rotating);
    canvas.moveTo(pressAt + (end - pressAt) / 2);
    canvas.moveTo(end);
    QCOMPARE(item->geometry.rot, 80);
    QCOMPARE(QToolTip::text(), QStringLiteral("80 \u00b0"));
    canvas.release(end);

    QCOMPARE(item->getComponentData()->geometry.rot, 80);
    QCOMPARE(item->geometry.size, QSize(400, 400));
    QVERIFY(!handle(item, 2)->rotating);
    // The add and one rotation: both moves have merged, and one undo goes back to 350.
    QCOMPARE(scene->undoStack.count(), 2);
    QCOMPARE(scene->undoStack.text(1), QStringLiteral("rotation ProbeModule"));
    scene->undo();
    QCOMPARE(scene->componentByKey(QStringLiteral("Probe0"))->geometry.rot, 350);
}

void TestSelectionHandles::rotationModeFollowsCtrl()
{
    WysiwygComponent *turning = canvas.add(QRect(100, 100, 50, 50));
    probeModule(turning)->rotatable = true;
    WysiwygComponent *fixed = canvas.add(QRect(300, 100, 50, 50));
    turning->setSelected(true);
    fixed->setSelected(true);
    turning->updateHandles();
    fixed->updateHandles(); // handles exist, hidden in a multiple selection

    // sendEvent() delivers at once, so the mode can be checked right after each call.
    auto key = [this](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, code, modifiers);
        QCoreApplication::sendEvent(canvas.view, &event);
    };
    // Raw states as the window system gives them: Qt adds Ctrl to its own press and takes
    // it from its own release.
    key(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QVERIFY(scene->rotationMode);
    // The mode belongs to the scene, but only handles of a rotatable component take it on.
    for (SelectionFrameItem *one : turning->getHandles())
        QVERIFY(one->rotationMode);
    for (SelectionFrameItem *one : fixed->getHandles())
        QVERIFY(!one->rotationMode);
    key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier); // any further key
    QVERIFY(!scene->rotationMode);
    for (SelectionFrameItem *one : turning->getHandles())
        QVERIFY(!one->rotationMode);

    // The mode is entered afresh, because the key before has ended it and the release of Ctrl
    // needs something to end.
    key(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QVERIFY(scene->rotationMode);
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(!scene->rotationMode);
    key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QVERIFY(!scene->rotationMode);
}

void TestSelectionHandles::painting()
{
    // Paints one handle without scene or view onto a transparent image of its own size. A pixel
    // with alpha 0 is thus one the handle did not touch.
    auto render = [](SelectionFrameItem *one) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        one->paint(&painter, &option, nullptr);
        return image;
    };
    WysiwygComponent *large = canvas.add(QRect(100, 100, 100, 50));
    WysiwygComponent *low = canvas.add(QRect(300, 100, 100, 16));
    WysiwygComponent *narrow = canvas.add(QRect(500, 100, 8, 50));
    // Selecting makes the handles, and they stay in the component's list after it is deselected.
    // 16 high and 8 wide are the sizes at which the drawing changes.
    for (WysiwygComponent *item : {large, low, narrow}) {
        item->setSelected(true);
        item->updateHandles();
        item->setSelected(false);
    }

    const QImage full = render(handle(large, 0));
    // The drawing of a normal handle reaches the outermost column; the second pixel checks that
    // its colour is bluish.
    QVERIFY(qAlpha(full.pixel(0, 4)) > 0);
    QVERIFY(qBlue(full.pixel(4, 6)) > qRed(full.pixel(4, 6)));
    // 16 high or less: drawn 6 x 6, one pixel in.
    const QImage small = render(handle(low, 0));
    // Counts clearly opaque pixels and leaves out faint ones, such as soft edges. The limits are
    // loose for that reason: the full areas are 36 pixels for the small handle and 64 for the
    // normal one.
    auto solid = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) > 140 ? 1 : 0;
        return n;
    };
    QVERIFY(solid(small) > 16);
    QVERIFY(solid(full) > solid(small) + 10);
    // Middle handles of a component 8 wide would cover the corners: not drawn.
    for (int index : {1, 5}) {
        const QImage none = render(handle(narrow, index));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(qAlpha(none.pixel(x, y)), 0);
    }
    // The component is 50 high, so its right middle handle has room and is drawn.
    QVERIFY(qAlpha(render(handle(narrow, 3)).pixel(4, 4)) > 0);

    // A rotation handle adds its ring; a pressed handle draws nothing.
    SelectionFrameItem *one = handle(large, 0);
    // The flags are set directly, without key or mouse, and put back after use so that each
    // picture differs from the normal one in a single state.
    one->rotationMode = true;
    QVERIFY(render(one) != full);
    one->rotationMode = false;
    one->pressed = true;
    QCOMPARE(qAlpha(render(one).pixel(4, 4)), 0);
    one->pressed = false;
}

QV_TEST_MAIN(TestSelectionHandles)
#include "tst_SelectionHandles.moc"
#include "moc_ProbeComponent.cpp"
