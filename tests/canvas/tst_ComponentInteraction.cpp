/*
 * Drives the canvas with simulated mouse and drag events and checks where components end up, what
 * is selected and which undo commands result. The fixture is set up anew for each test, and adding
 * a component is itself an undo command, so the expected counts include the additions. During a
 * drag the offset between the pointer and the component's corner stays the same; the grid, the
 * edges of other components and the page bounds then correct the position this proposes. Some
 * tests switch the attractions off to see the plain position.
 */
#include "support/CanvasFixture.h"

#include "canvas/SelectionFrameItem.h"

#include <QGraphicsSceneDragDropEvent>
#include <QToolTip>

// Mouse interaction with components: selection, moves with magnetism and page bounds,
// Shift pass-down, double-click, hover and drops.
class TestComponentInteraction : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragIsOneUndoStep();
    void dragThreshold();
    void clickRecordsNothing();
    void gridSnap_data();
    void gridSnap();
    void edgeSnap();
    void candidates();
    void edgeGaps_data();
    void edgeGaps();
    void groupMoveStopsAtPageEdge();
    void wideSelectionKeepsRightEdge();
    void shiftPassesSelectionDown();
    void rightPressKeepsSelection();
    void doubleClick();
    void deselectLeavesEditMode();
    void hover();
    void drops();

private:
    CanvasFixture canvas;
    WysiwygScene *scene = nullptr;
};

void TestComponentInteraction::init()
{
    canvas.setUp();
    scene = canvas.scene;
}

void TestComponentInteraction::cleanup()
{
    canvas.tearDown();
    // Counting after the teardown makes each test check as well that no probe module or record
    // outlives its scene.
    QCOMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

void TestComponentInteraction::dragIsOneUndoStep()
{
    // With the grid on, y would be pulled from 142 to the line at 140 at the end of the drag.
    scene->enableGridAttraction(false);
    WysiwygComponent *item = canvas.add(QRect(100, 100, 100, 50));
    QSignalSpy single(scene, &WysiwygScene::geometryOfSingleSelectionChanged);
    QSignalSpy modified(scene, &WysiwygScene::sceneModified);
    canvas.press(QPointF(150, 125));
    canvas.moveTo(QPointF(180, 140));
    canvas.moveTo(QPointF(213, 167));
    QCOMPARE(QToolTip::text(), QStringLiteral("x : 163 px  y : 142 px"));
    canvas.release(QPointF(213, 167));

    // The component is grabbed 50 and 25 inside its corner, so the release at (213, 167) puts the
    // corner at (163, 142). The item, its geometry and its stored record have to agree on that.
    QCOMPARE(item->pos(), QPointF(163, 142));
    QCOMPARE(item->geometry.pos, QPoint(163, 142));
    QCOMPARE(item->getComponentData()->geometry.pos, QPoint(163, 142));
    // Both pointer moves end up in one command: index 0 is the addition, index 1 the move.
    QCOMPARE(scene->undoStack.count(), 2);
    QCOMPARE(scene->undoStack.text(1), QStringLiteral("Move ProbeModule"));
    QVERIFY(modified.count() >= 1);
    QVERIFY(single.count() > 1); // followed while dragging
    QCOMPARE(single.last().at(0).toRect(), QRect(163, 142, 100, 50));
    QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(item->dragPending);
    QVERIFY(item->isSelected());

    scene->undo();
    QCOMPARE(scene->componentByKey(QStringLiteral("Probe0"))->pos(), QPointF(100, 100));
}

void TestComponentInteraction::dragThreshold()
{
    scene->enableGridAttraction(false);
    WysiwygComponent *item = canvas.add(QRect(100, 100, 100, 50));
    canvas.press(QPointF(150, 125));
    // 7 pixels from the press move nothing. At 8 the drag starts and the component takes the whole
    // distance at once, from 100 to 108. After that the threshold no longer counts, and the
    // further step of (2, 1) is followed exactly.
    canvas.moveTo(QPointF(157, 125));
    QCOMPARE(item->pos(), QPointF(100, 100));
    canvas.moveTo(QPointF(158, 125));
    QCOMPARE(item->pos(), QPointF(108, 100));
    canvas.moveTo(QPointF(160, 126));
    QCOMPARE(item->pos(), QPointF(110, 101));
    canvas.release(QPointF(160, 126));
    QCOMPARE(scene->undoStack.count(), 2);
}

void TestComponentInteraction::clickRecordsNothing()
{
    WysiwygComponent *item = canvas.add(QRect(100, 100, 100, 50));
    // QGraphicsScene has a selectionChanged() without arguments; the argument list picks the
    // signal that carries the components and the flag read below.
    QSignalSpy selection(scene, qOverload<const QList<WysiwygComponent *> &, bool>(&WysiwygScene::selectionChanged));
    canvas.press(QPointF(150, 125));
    canvas.moveTo(QPointF(154, 127)); // within the threshold
    canvas.release(QPointF(154, 127));
    QVERIFY(item->isSelected());
    QCOMPARE(item->pos(), QPointF(100, 100));
    // The one command is the addition; a click must not leave an empty move in the undo history.
    QCOMPARE(scene->undoStack.count(), 1);
    // The release ends with the full selection change, sheets initialised last.
    QVERIFY(selection.count() >= 2);
    QCOMPARE(selection.last().at(1).toBool(), true);
    QCOMPARE(selection.at(selection.count() - 2).at(1).toBool(), false);
}

void TestComponentInteraction::gridSnap_data()
{
    QTest::addColumn<int>("proposedX");
    QTest::addColumn<int>("expectedX");
    // Grid lines lie 20 apart and pull from up to 3 pixels away. 38 and 42 are 2 away from 40 and
    // go there, 36 is 4 away and stays, and 33 stays because 30 is not a grid line.
    QTest::newRow("38 snaps") << 38 << 40;
    QTest::newRow("42 snaps") << 42 << 40;
    QTest::newRow("36 stays") << 36 << 36;
    QTest::newRow("33 stays") << 33 << 33;
    // No grid line takes this one: the page begins at x = 10, and the bound pushes the component
    // there.
    QTest::newRow("before the page") << 3 << 10;
}

void TestComponentInteraction::gridSnap()
{
    QFETCH(int, proposedX);
    QFETCH(int, expectedX);
    WysiwygComponent *item = canvas.add(QRect(100, 100, 50, 50));
    // The grab point is 25 inside the component, so the pointer has to go to 25 + proposedX, for
    // example to 63 for a proposed x of 38.
    canvas.drag(QPointF(125, 125), QPointF(125 - 100 + proposedX, 127));
    // y = 102 is within reach of the grid line at 100.
    QCOMPARE(item->pos(), QPointF(expectedX, 100));
}

void TestComponentInteraction::edgeSnap()
{
    canvas.add(QRect(300, 100, 100, 50)); // bottom edge at 150, right edge at 400
    WysiwygComponent *moved = canvas.add(QRect(100, 300, 60, 40));

    // 3 below the other's bottom: the top lands on it, and x keeps off the grid.
    canvas.drag(QPointF(130, 320), QPointF(130 + 217, 320 - 147));
    // The drag proposes (317, 153). x is 3 away from the grid line at 320 and would go there by
    // the grid alone, but the edge found for y keeps the grid from acting on either axis.
    QCOMPARE(moved->pos(), QPointF(317, 150));

    // 5 below: no edge within reach, the grid takes both axes where it can.
    canvas.dragThrough({QPointF(347, 170), QPointF(347, 230), QPointF(347, 175)});
    // The last point proposes (317, 155), so x goes to 320 while y, 5 away from 160, stays. It
    // lies only 5 pixels from the press, below the drag threshold; the detour down to 230 is what
    // starts the drag.
    QCOMPARE(moved->pos(), QPointF(320, 155));

    // The top snaps to the bottom edge, then the left onto the other's right edge.
    canvas.dragThrough({QPointF(350, 175), QPointF(350, 230), QPointF(350 + 82, 175 - 2)});
    // The last point proposes (402, 153), which is 2 from the right edge at 400 and 3 from the
    // bottom edge at 150, so here both axes find an edge.
    QCOMPARE(moved->pos(), QPointF(400, 150));

    scene->enableAttractionInterComponents(false);
    canvas.dragThrough({QPointF(430, 170), QPointF(430, 230), QPointF(433, 182)}); // 403, 162: the grid alone
    QCOMPARE(moved->pos(), QPointF(400, 160));
}

void TestComponentInteraction::candidates()
{
    WysiwygComponent *moved = canvas.add(QRect(100, 100, 50, 50));
    // Four neighbours lie 2 pixels away, one on each side. All but this one have a single property
    // that rules them out: selected along with the moved one, shown from the template, or
    // invisible. Distance therefore cannot explain their absence from the result.
    WysiwygComponent *near = canvas.add(QRect(152, 100, 50, 50));
    WysiwygComponent *selected = canvas.add(QRect(100, 152, 50, 50));
    WysiwygComponent *shown = canvas.add(QRect(48, 100, 50, 50), 0, 0, QStringLiteral("template"));
    WysiwygComponent *hidden = canvas.add(QRect(100, 48, 50, 50));
    canvas.add(QRect(600, 600, 50, 50)); // far away
    hidden->setVisible(false);
    moved->setSelected(true);
    selected->setSelected(true);
    QCOMPARE(moved->attractionCandidates(QPointF(100, 100)), QList<WysiwygComponent *>({near}));
    // Makes sure that the template component was inserted, so that the list lacks it because of
    // its mode.
    QVERIFY(shown);
}

void TestComponentInteraction::edgeGaps_data()
{
    QTest::addColumn<QPointF>("position");
    // In order, the gaps are own top minus the other's bottom, the other's left minus own right,
    // the other's top minus own bottom, and own left minus the other's right. For the first row
    // that is 253 - 250 = 3, 200 - 260 = -60, 200 - 273 = -73 and 220 - 300 = -80. The index is
    // the side passed to edgeGap(), and a negative gap means that the edges have passed each
    // other.
    QTest::addColumn<QList<int>>("gaps");
    // The other component spans (200, 200)–(300, 250); this one is 40 x 20.
    QTest::newRow("below") << QPointF(220, 253) << QList<int>{3, -60, -73, -80};
    QTest::newRow("left of") << QPointF(158, 210) << QList<int>{-40, 2, -30, -142};
    QTest::newRow("overlapping") << QPointF(210, 210) << QList<int>{-40, -50, -30, -90};
}

void TestComponentInteraction::edgeGaps()
{
    QFETCH(QPointF, position);
    QFETCH(QList<int>, gaps);
    WysiwygComponent *other = canvas.add(QRect(200, 200, 100, 50));
    WysiwygComponent *item = canvas.add(QRect(0, 0, 40, 20));
    for (int side = 0; side < 4; ++side)
        QCOMPARE(item->edgeGap(other, position, side), gaps.at(side));
}

void TestComponentInteraction::groupMoveStopsAtPageEdge()
{
    scene->enableGridAttraction(false);
    scene->enableAttractionInterComponents(false);
    WysiwygComponent *left = canvas.add(QRect(40, 100, 50, 50), 0);
    WysiwygComponent *middle = canvas.add(QRect(200, 300, 50, 50), 4);
    WysiwygComponent *right = canvas.add(QRect(400, 120, 50, 50), 8);
    scene->action_selectAllComponents();
    QCOMPARE(scene->countSelectedComponents(), 3);

    // The pointer asks for (-100, 5), but the leftmost component at 40 can only go 30 to the left
    // before it meets the page edge at 10. The whole group is held to -30, which keeps the
    // distances between its members; y is free and takes the full 5.
    canvas.drag(QPointF(225, 325), QPointF(125, 330));
    QCOMPARE(left->pos(), QPointF(10, 105));
    QCOMPARE(middle->pos(), QPointF(170, 305));
    QCOMPARE(right->pos(), QPointF(370, 125));
    QVERIFY(left->isSelected() && middle->isSelected() && right->isSelected());
    // Three additions and a single move for the whole group, so that one undo takes all of them
    // back.
    QCOMPARE(scene->undoStack.count(), 4);
    QCOMPARE(scene->undoStack.text(3), QStringLiteral("Move 3 elements (ProbeModule)"));
    QCOMPARE(left->getComponentData()->geometry.pos, QPoint(10, 105));

    scene->undoStack.undo();
    QCOMPARE(scene->componentByKey(middle->getKey())->pos(), QPointF(200, 300));
    QCOMPARE(scene->componentByKey(left->getKey())->pos(), QPointF(40, 100));
}

void TestComponentInteraction::wideSelectionKeepsRightEdge()
{
    scene->enableGridAttraction(false);
    WysiwygComponent *wide = canvas.add(QRect(20, 100, 900, 40));
    canvas.drag(QPointF(300, 120), QPointF(340, 120));
    // The page spans 10 to 810, and a width of 900 cannot respect both ends. The right edge wins:
    // it stays at 810, which puts x at -90 whatever the pointer proposed.
    QCOMPARE(wide->pos(), QPointF(10 + 800 - 900, 100));
}

void TestComponentInteraction::shiftPassesSelectionDown()
{
    WysiwygComponent *low = canvas.add(QRect(100, 100, 80, 80), 1);
    WysiwygComponent *middle = canvas.add(QRect(100, 100, 80, 80), 5);
    WysiwygComponent *high = canvas.add(QRect(100, 100, 80, 80), 9);
    middle->setSelected(true);
    const int commands = scene->undoStack.count();

    // The three lie exactly on top of each other. Shift passes the selection from the selected one
    // to the next lower z, here from 5 to 1, instead of selecting the topmost as a plain press
    // would.
    canvas.press(QPointF(140, 140), Qt::ShiftModifier);
    QVERIFY(low->isSelected());
    QVERIFY(!middle->isSelected());
    QVERIFY(low->selectionPassedOn || middle->selectionPassedOn);
    canvas.release(QPointF(140, 140), Qt::ShiftModifier);
    QCOMPARE(scene->selectedComponents(), QList<WysiwygComponent *>({low}));

    // Nothing lies below the lowest, so the selection wraps around to the highest z.
    canvas.press(QPointF(140, 140), Qt::ShiftModifier);
    canvas.release(QPointF(140, 140), Qt::ShiftModifier);
    QCOMPARE(scene->selectedComponents(), QList<WysiwygComponent *>({high}));
    for (WysiwygComponent *item : {low, middle, high})
        QCOMPARE(item->pos(), QPointF(100, 100));
    // Passing the selection on is not an edit: nothing moved, and no command was added.
    QCOMPARE(scene->undoStack.count(), commands);

    // Alone under the mouse, Shift presses and drags like a plain press.
    WysiwygComponent *alone = canvas.add(QRect(400, 400, 60, 60));
    alone->setSelected(true);
    canvas.drag(QPointF(430, 430), QPointF(470, 430), Qt::ShiftModifier);
    QCOMPARE(alone->pos(), QPointF(440, 400));
}

void TestComponentInteraction::rightPressKeepsSelection()
{
    WysiwygComponent *first = canvas.add(QRect(100, 100, 50, 50));
    WysiwygComponent *second = canvas.add(QRect(300, 100, 50, 50));
    first->setSelected(true);
    second->setSelected(true);
    // A right press on a member of a multiple selection must neither reduce the selection to that
    // member nor make the components movable, so no drag can begin with this button.
    canvas.press(QPointF(125, 125), Qt::NoModifier, Qt::RightButton);
    QVERIFY(first->isSelected() && second->isSelected());
    QVERIFY(!(first->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!(second->flags() & QGraphicsItem::ItemIsMovable));
    canvas.release(QPointF(125, 125), Qt::NoModifier, Qt::RightButton);
    QVERIFY(first->isSelected() && second->isSelected());
}

void TestComponentInteraction::doubleClick()
{
    WysiwygComponent *plain = canvas.add(QRect(100, 100, 50, 50));
    WysiwygComponent *text = canvas.add(QRect(300, 100, 50, 50));
    // This flag on the probe decides whether a double-click enters edit mode. The inspector is
    // asked for in either case, as the two counts of the signal show.
    probeModule(text)->editable = true;
    QSignalSpy required(scene, &WysiwygScene::inspector_required);

    canvas.doubleClick(QPointF(125, 125));
    QCOMPARE(required.count(), 1);
    QVERIFY(plain->isSelected());
    QVERIFY(!plain->isInEditMode());
    QVERIFY(probeModule(plain)->editModeCalls.isEmpty());

    canvas.doubleClick(QPointF(325, 125));
    QCOMPARE(required.count(), 2);
    QVERIFY(text->isInEditMode());
    QCOMPARE(probeModule(text)->editModeCalls, QList<bool>({true}));
    // Edit mode shows the action buttons' column but no handles.
    for (SelectionFrameItem *handle : text->getHandles())
        QVERIFY(!handle->isVisible());

    // The press of the next double-click begins a move, which leaves edit mode; the
    // double-click itself enters it again.
    canvas.doubleClick(QPointF(325, 125));
    QVERIFY(text->isInEditMode());
    QCOMPARE(probeModule(text)->editModeCalls, QList<bool>({true, false, true}));

    // A double-click alone, while in edit mode, goes the default way: a press.
    QTest::mouseDClick(canvas.view->viewport(), Qt::LeftButton, Qt::NoModifier, canvas.at(QPointF(325, 125)));
    canvas.release(QPointF(325, 125));
    // The press leaves edit mode as before, but here no further double-click follows to enter it
    // again.
    QVERIFY(!text->isInEditMode());
}

void TestComponentInteraction::deselectLeavesEditMode()
{
    // Gives the component an action button, so that the loop at the end has a button to check
    // besides the handles.
    ProbeModule::buttonCount = 1;
    WysiwygComponent *text = canvas.add(QRect(300, 100, 50, 50));
    probeModule(text)->editable = true;
    text->setSelected(true);
    text->setEditMode(true);
    text->updateHandles();
    // Losing the selection is enough to end edit mode; the module must be told so with false, and
    // neither handles nor buttons may remain visible.
    scene->clearSelection();
    QVERIFY(!text->isInEditMode());
    QCOMPARE(probeModule(text)->editModeCalls, QList<bool>({true, false}));
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() == SelectionFrameItem::Type || item->type() == ComponentActionButton::Type)
            QVERIFY(!item->isVisible());
    }
}

void TestComponentInteraction::hover()
{
    WysiwygComponent *item = canvas.add(QRect(100, 100, 50, 50));
    WysiwygComponent *shown = canvas.add(QRect(300, 100, 50, 50), 0, 0, QStringLiteral("template"));
    // Starting over empty page makes the next move an entry into the component.
    canvas.hoverTo(QPointF(20, 300));
    canvas.hoverTo(QPointF(125, 125));
    QVERIFY(item->hovered);
    canvas.hoverTo(QPointF(325, 125));
    QVERIFY(!item->hovered);
    QVERIFY(!shown->hovered);
    QVERIFY(!shown->acceptHoverEvents());

    // A selected component is not highlighted.
    item->setSelected(true);
    // The pointer comes from the other component, so this is a new entry, and only the selection
    // can hold back the highlight.
    canvas.hoverTo(QPointF(125, 125));
    QVERIFY(!item->hovered);
}

namespace {

// Counts the drops that reach the scene and does nothing else with them, so a drop adds no
// component that later steps could hit.
class DropScene : public WysiwygScene
{
public:
    void dropMimeData(QGraphicsSceneDragDropEvent *) override { ++drops; }
    int drops = 0;
};

// Moves a drag over the point and drops it there; returns whether the move was accepted.
bool dragAndDrop(QGraphicsScene *scene, const QPointF &point, QMimeData *mime)
{
    // The events are built by hand and sent straight to the scene, as a real drag would need the
    // platform's drag loop.
    QGraphicsSceneDragDropEvent move(QEvent::GraphicsSceneDragMove);
    move.setScenePos(point);
    move.setMimeData(mime);
    move.setProposedAction(Qt::CopyAction);
    move.setPossibleActions(Qt::CopyAction);
    QCoreApplication::sendEvent(scene, &move);
    const bool accepted = move.isAccepted();
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setScenePos(point);
    drop.setMimeData(mime);
    drop.setProposedAction(Qt::CopyAction);
    drop.setPossibleActions(Qt::CopyAction);
    // The drop is sent even when the move was refused, which a real drag would not do. The drop
    // counters thus show how the drop itself is routed, independent of the move.
    QCoreApplication::sendEvent(scene, &drop);
    return accepted;
}

} // namespace

void TestComponentInteraction::drops()
{
    DropScene dropScene;
    dropScene.setSceneRect(0, 0, 820, 1000);
    VrenkDataProbe data;
    // One record serves for both insertions; only its position changes in between.
    data.geometry.size = QSize(50, 50);
    data.geometry.pos = QPoint(100, 100);
    WysiwygComponent *item = dropScene.insertComponent(&data, QStringLiteral("add"), nullptr, false);
    data.geometry.pos = QPoint(300, 100);
    WysiwygComponent *shown = dropScene.insertComponent(&data, QStringLiteral("template"), nullptr, false);

    QMimeData accepted;
    // The probe module takes this type, while the plain text below is left to the scene.
    accepted.setData(QStringLiteral("application/x-probe"), "x");
    QMimeData refused;
    refused.setText(QStringLiteral("text"));

    QVERIFY(dragAndDrop(&dropScene, QPointF(125, 125), &accepted));
    QCOMPARE(probeModule(item)->drops, 1);
    QCOMPARE(dropScene.drops, 0);

    dragAndDrop(&dropScene, QPointF(125, 125), &refused);
    QCOMPARE(probeModule(item)->drops, 1);
    QCOMPARE(dropScene.drops, 1);

    QVERIFY(dragAndDrop(&dropScene, QPointF(600, 600), &accepted)); // empty page: the scene takes it
    QCOMPARE(dropScene.drops, 2);

    // A component shown from the template takes no drops, not even of a type its module accepts;
    // the scene gets them instead.
    dragAndDrop(&dropScene, QPointF(325, 125), &accepted);
    QCOMPARE(probeModule(shown)->drops, 0);
    QCOMPARE(dropScene.drops, 3);
}

QV_TEST_MAIN(TestComponentInteraction)
#include "tst_ComponentInteraction.moc"
#include "moc_ProbeComponent.cpp"
