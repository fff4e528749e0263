/*
 * Exercises what the page scene does with its selection and how it draws the page. Tests add probe
 * components through the fixture, select them, call a scene command or trigger its action, then
 * compare the component's geometry, the data behind it and the undo stack. A command that changes
 * nothing must leave no undo step, which is why the stack's count is checked so often. Edit keys
 * pass along a chain: a component being edited, an inspector sheet or a focused line editor can
 * take them before the scene acts on its own components. The last tests render the scene into
 * images and check single pixels.
 */
#include "support/CanvasFixture.h"

#include "inspector/ComponentsClipboard.h"
#include "canvas/SelectionFrameItem.h"
#include "inspector/WysiwygInspectorSheet.h"
#include "widgets/DvEventFilter.h"
#include "support/ModalAnswers.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QVBoxLayout>

// An inspector sheet that takes the global edit keys when told to.
class ProbeSheet : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    using WysiwygInspectorSheet::WysiwygInspectorSheet;

    // The scene offers a key here before acting itself. Returning true uses the key up; false
    // leaves it to the scene. The offer is recorded either way, so a test can see that the sheet
    // was asked.
    bool processKeySequence(const QKeySequence &sequence) override
    {
        offered.append(sequence);
        return takesKeys;
    }
    bool acceptsMultipleSelection() const override { return true; }
    // Only the module is recorded, to show which selection the sheet was bound to.
    void setModule(ComponentDataBase *, WysiwygModuleGeneric *module) override { bound.append(module); }

    bool takesKeys = false;
    QList<QKeySequence> offered;
    // The pointers are kept for comparison only; the components own the modules.
    QList<WysiwygModuleGeneric *> bound;
};

// What the page scene does with the selection: its reaction to selection changes, key
// dispatch, alignment, stacking, rotation, moves, the page area with its grid, snapshots.
class TestSceneCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rubberBandSelectsOnceAtRelease();
    void selectionChange();
    void inspectorAndFocus();
    void editedComponentTakesKeys();
    void sheetAndEditorTakeKeys();
    void scrollsWhileDragging();
    void alignSingle_data();
    void alignSingle();
    void alignSeveral();
    void zOrder_data();
    void zOrder();
    void renumber();
    void rotation();
    void moveSelectionTo();
    void geometryMenu();
    void pageAreaAndGrid();
    void gridDots();
    void gridFollowsSwitchInView();
    void snapshot();
    void boundingRectOfData();

private:
    QList<QGraphicsItem *> components(const QList<WysiwygComponent *> &list) const;

    CanvasFixture canvas;
    WysiwygScene *scene = nullptr;
};

void TestSceneCommands::init()
{
    canvas.setUp();
    scene = canvas.scene;
}

void TestSceneCommands::cleanup()
{
    // The fixture is torn down first, because the counters fall to zero only with the last
    // component.
    canvas.tearDown();
    QCOMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

void TestSceneCommands::rubberBandSelectsOnceAtRelease()
{
    QList<WysiwygComponent *> added;
    for (int i = 0; i < 5; ++i)
        added.append(canvas.add(QRect(100 + 60 * i, 200, 40, 40), 4 * i));
    // QGraphicsScene has a selectionChanged signal without arguments too, so the overload has to
    // be named.
    QSignalSpy changes(scene, qOverload<const QList<WysiwygComponent *> &, bool>(&WysiwygScene::selectionChanged));
    // The band covers x 50 to 450 and y 150 to 300, and the last component ends at x 380, so all
    // five lie inside.
    canvas.drag(QPointF(50, 150), QPointF(450, 300));
    QCOMPARE(scene->countSelectedComponents(), 5);
    // The band touches the components one after another, but the scene reports only twice: once
    // with the flag false and once, at the end, with it true and the full selection.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(1).toBool(), false);
    QCOMPARE(changes.at(1).at(1).toBool(), true);
    QCOMPARE(changes.at(1).at(0).value<QList<WysiwygComponent *>>().size(), 5);
    QCOMPARE(scene->undoStack.count(), 5); // no move
    // If updates stayed blocked after the release, later selection changes would go unnoticed.
    QVERIFY(!scene->selectionUpdatesBlocked);
}

void TestSceneCommands::selectionChange()
{
    // Gives the probe modules an action button, so that the loop over the scene's items below has
    // buttons to check.
    ProbeModule::buttonCount = 1;
    WysiwygComponent *first = canvas.add(QRect(100, 100, 40, 40), 4);
    WysiwygComponent *second = canvas.add(QRect(300, 200, 60, 20), 8);
    probeModule(first)->editable = true;
    QSignalSpy single(scene, &WysiwygScene::geometryOfSingleSelectionChanged);

    first->setSelected(true);
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.last().at(0).toRect(), QRect(100, 100, 40, 40));
    // A selected component is lifted by 1000000 for drawing, above any unselected one. Only
    // zValue() changes; geometry.z stays 4.
    QCOMPARE(first->zValue(), 4 + 1000000.0);
    QVERIFY(first->getHandles().at(0)->isVisible());
    first->setEditMode(true);

    second->setSelected(true);
    // The union runs from (100, 100) to (360, 220), the far corner of the second component: 260
    // wide and 120 high.
    QCOMPARE(scene->selectionRect, QRectF(100, 100, 260, 120));
    // The offset is measured from the top left corner of the common rectangle: (300, 200) - (100,
    // 100).
    QCOMPARE(second->selectionOffset, QPointF(200, 100));
    QVERIFY(first->isInMultipleSelection() && second->isInMultipleSelection());
    // Selecting a second component ends the editing of the first.
    QVERIFY(!first->isInEditMode());
    // With several components selected, the frames and buttons that belong to a single one have to
    // be hidden.
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() == SelectionFrameItem::Type || item->type() == ComponentActionButton::Type)
            QVERIFY(!item->isVisible());
    }
    // The signal is for one component only, so the count stays at 1 while two are selected.
    QCOMPARE(single.count(), 1);

    first->setSelected(false);
    QCOMPARE(first->zValue(), 4.0);
    QVERIFY(!second->isInMultipleSelection());
    // Going back from two to one counts as a new single selection and reports the remaining
    // component.
    QCOMPARE(single.count(), 2);
    QCOMPARE(single.last().at(0).toRect(), QRect(300, 200, 60, 20));
    QVERIFY(second->getHandles().at(4)->isVisible());
}

void TestSceneCommands::inspectorAndFocus()
{
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    QSignalSpy required(scene, &WysiwygScene::inspector_required);
    item->setSelected(true);
    QCOMPARE(required.count(), 0); // no inspector yet

    canvas.view->initializeWysiwygView();
    scene->clearSelection();
    // Clearing the selection is a change too, and it now asks for the inspector because the view
    // has one.
    QCOMPARE(required.count(), 1);
    // An inspector hidden by the user is not asked for again, whatever gets selected.
    canvas.view->getInspector()->setShownByUser(false);
    item->setSelected(true);
    QCOMPARE(required.count(), 1);

    // Keys go to the view after a selection change, not while one component is edited in place.
    QApplication::setActiveWindow(canvas.view);
    // Focus can only arrive in an active window, so the checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(canvas.view));
    // The focus is dropped first, so that getting it back can only be the work of
    // selectionChange().
    canvas.view->clearFocus();
    scene->selectionChange();
    QTRY_VERIFY(canvas.view->hasFocus());
    probeModule(item)->editable = true;
    item->setEditMode(true);
    canvas.view->clearFocus();
    scene->selectionChange();
    QVERIFY(!canvas.view->hasFocus());

    scene->leaveEditMode();
    QVERIFY(!item->isInEditMode());
}

void TestSceneCommands::editedComponentTakesKeys()
{
    WysiwygComponent *text = canvas.add(QRect(100, 100, 40, 40));
    WysiwygComponent *other = canvas.add(QRect(200, 100, 40, 40));
    probeModule(text)->editable = true;
    text->setSelected(true);
    other->setSelected(true);
    // Edit mode is set last, because selecting a second component would end it.
    text->setEditMode(true);

    scene->actions.value(QStringLiteral("delete"))->trigger();
    scene->action_global_selectAll();
    scene->action_cutSelection();
    // All three commands reach the edited module as key sequences, in the order they were called,
    // whether they came from an action or a direct call.
    QCOMPARE(probeModule(text)->keySequences,
             QList<QKeySequence>({QKeySequence(QKeySequence::Delete), QKeySequence(QKeySequence::SelectAll),
                                  QKeySequence(QKeySequence::Cut)}));
    QCOMPARE(scene->components.size(), 2);
    // Only the two additions are on the stack: nothing was cut or deleted in the scene.
    QCOMPARE(scene->undoStack.count(), 2);

    text->setEditMode(false);
    scene->actions.value(QStringLiteral("delete"))->trigger();
    // Without an edited component the same action works on the selection again and removes both.
    QVERIFY(scene->components.isEmpty());
}

void TestSceneCommands::sheetAndEditorTakeKeys()
{
    ProbeSheet *sheet = nullptr;
    // This has to be set before initializeWysiwygView(), which runs it to fill the inspector. The
    // sheet is captured by reference so that the test can reach it later.
    canvas.view->sheets = [&sheet](WysiwygInspector *inspector) {
        sheet = new ProbeSheet(inspector);
        inspector->addSheet(sheet);
    };
    canvas.view->initializeWysiwygView();
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    // The module asks for the sheet by class name. It has to do so before the selection, which is
    // when the inspector picks its current sheet.
    probeModule(item)->sheetNames = {QStringLiteral("ProbeSheet")};
    item->setSelected(true);
    WysiwygInspector *inspector = canvas.view->getInspector();
    QCOMPARE(inspector->getCurrentSheet(), sheet);
    QCOMPARE(sheet->bound, QList<WysiwygModuleGeneric *>({item->getModule()}));

    QApplication::clipboard()->clear();
    // The sheet is asked first. As it takes the key, the scene does not copy, and the clipboard
    // stays without components.
    sheet->takesKeys = true;
    scene->actions.value(QStringLiteral("copy"))->trigger();
    QCOMPARE(sheet->offered, QList<QKeySequence>({QKeySequence(QKeySequence::Copy)}));
    QVERIFY(!ComponentsClipboard::hasComponentsFormat(QApplication::clipboard()->mimeData()));

    // The sheet declines now, so the same action copies the selected component.
    sheet->takesKeys = false;
    scene->actions.value(QStringLiteral("copy"))->trigger();
    QVERIFY(ComponentsClipboard::hasComponentsFormat(QApplication::clipboard()->mimeData()));

    // A line editor with the focus keeps its own Copy.
    QApplication::clipboard()->clear();
    // The editor sits in a window of its own, outside the canvas, so it is the focus and not the
    // scene's selection that decides here.
    QWidget window;
    auto *edit = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(edit);
    // Registering the window is the step that lets its editors claim the edit shortcuts.
    DvEventFilter::instance()->registerEditShortcuts(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // Focus may arrive later through the event loop, and triggering the action before that would
    // copy the component.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    scene->actions.value(QStringLiteral("copy"))->trigger();
    QVERIFY(!ComponentsClipboard::hasComponentsFormat(QApplication::clipboard()->mimeData()));
    WysiwygComponent *other = canvas.add(QRect(300, 100, 40, 40));
    item->setSelected(true);
    scene->actions.value(QStringLiteral("select_all"))->trigger();
    QVERIFY(!other->isSelected()); // Select All belongs to the editor too
}

void TestSceneCommands::scrollsWhileDragging()
{
    // With the grid on, snapping could add to the distance the component moves.
    scene->enableGridAttraction(false);
    WysiwygComponent *item = canvas.add(QRect(100, 300, 60, 60));
    QCOMPARE(canvas.view->verticalScrollBar()->value(), 0);
    // Two pixels above the lower edge of the viewport, near enough to make the view scroll.
    const QPoint bottom(130, canvas.view->viewport()->height() - 2);
    canvas.press(QPointF(130, 330));
    QTest::mouseMove(canvas.view->viewport(), QPoint(130, 380));
    QTest::mouseMove(canvas.view->viewport(), bottom);
    // The mouse does not move any more; the view has to scroll by itself while the event loop
    // runs.
    QTRY_VERIFY(canvas.view->verticalScrollBar()->value() > 0);
    // Mapped only now, because after scrolling the same viewport point lies further down in the
    // scene.
    canvas.release(canvas.view->mapToScene(bottom));
    QVERIFY(item->pos().y() > 300);
}

void TestSceneCommands::alignSingle_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QPoint>("expected");
    // The scene is 820 x 1000; a single component aligns on (0, 0)–(800, 990).
    QTest::newRow("left") << int(Qt::AlignLeft) << QPoint(0, 200);
    // Centring subtracts the component's own size: (800 - 50) / 2 = 375. In the same way the right
    // edge gives 800 - 50 = 750, the middle (990 - 30) / 2 = 480 and the bottom 990 - 30 = 960.
    QTest::newRow("center") << int(Qt::AlignHCenter) << QPoint(375, 200);
    QTest::newRow("right") << int(Qt::AlignRight) << QPoint(750, 200);
    QTest::newRow("top") << int(Qt::AlignTop) << QPoint(120, 0);
    QTest::newRow("middle") << int(Qt::AlignVCenter) << QPoint(120, 480);
    QTest::newRow("bottom") << int(Qt::AlignBottom) << QPoint(120, 960);
}

void TestSceneCommands::alignSingle()
{
    QFETCH(int, flag);
    QFETCH(QPoint, expected);
    WysiwygComponent *item = canvas.add(QRect(120, 200, 50, 30));
    item->setSelected(true);
    scene->alignObjects(Qt::AlignmentFlag(flag));
    QCOMPARE(item->geometry.pos, expected);
    QCOMPARE(scene->undoStack.count(), 2);
    scene->alignObjects(Qt::AlignmentFlag(flag));
    QCOMPARE(scene->undoStack.count(), 2); // already aligned
    // Justify is none of the six alignments and is ignored.
    scene->alignObjects(Qt::AlignJustify);
    QCOMPARE(scene->undoStack.count(), 2);
}

void TestSceneCommands::alignSeveral()
{
    WysiwygComponent *a = canvas.add(QRect(40, 100, 50, 30), 0);
    WysiwygComponent *b = canvas.add(QRect(200, 300, 100, 20), 4);
    WysiwygComponent *c = canvas.add(QRect(120, 500, 60, 60), 8);
    scene->action_selectAllComponents();

    scene->action_alignLeft();
    QCOMPARE(a->geometry.pos.x(), 40);
    QCOMPARE(b->geometry.pos.x(), 40);
    QCOMPARE(c->geometry.pos.x(), 40);
    QCOMPARE(scene->undoStack.count(), 4);
    // The text counts the components that really move: a is at x 40 already, so two of the three
    // are named.
    QCOMPARE(scene->undoStack.text(3), QStringLiteral("Align left 2 elements (ProbeModule)"));
    scene->action_alignLeft();
    QCOMPARE(scene->undoStack.count(), 4);

    // Span 40..140 and 100..560.
    scene->action_alignRight();
    // Each one ends at x 140: 140 - 50 = 90, 140 - 100 = 40 and 140 - 60 = 80.
    QCOMPARE(a->geometry.pos.x(), 90);
    QCOMPARE(b->geometry.pos.x(), 40);
    QCOMPARE(c->geometry.pos.x(), 80);
    scene->action_alignMiddle();
    // The middle of 100..560 is 330, less half of each height: 330 - 15, 330 - 10 and 330 - 30.
    QCOMPARE(a->geometry.pos.y(), 315);
    QCOMPARE(b->geometry.pos.y(), 320);
    QCOMPARE(c->geometry.pos.y(), 300);
    scene->action_alignBottom();
    // Every alignment starts from the current positions. After the last step the span is 300..360,
    // so b goes to 360 - 20 = 340.
    QCOMPARE(b->geometry.pos.y(), 340);
    scene->action_alignTop();
    QCOMPARE(a->geometry.pos.y(), 300);
    scene->action_alignCenter();
    // The horizontal span is still 40..140 with its centre at 90, and a is 50 wide: 90 - 25 = 65.
    QCOMPARE(a->geometry.pos.x(), 65);
    QVERIFY(a->isInMultipleSelection());

    scene->undo();
    // Each alignment is one step, so this takes back the centring alone and leaves a at its
    // right-aligned 90.
    QCOMPARE(scene->componentByKey(a->getKey())->geometry.pos.x(), 90);
}

void TestSceneCommands::zOrder_data()
{
    // Rows give one z value per component. The selected column holds indexes into that list, not z
    // values, and the expected values stand in the same order as the starting ones.
    QTest::addColumn<QList<int>>("zs");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("forward, topmost") << QList<int>{0, 4, 8} << QList<int>{2} << "forward" << QList<int>{0, 4, 8};
    QTest::newRow("forward, swaps") << QList<int>{0, 4, 8} << QList<int>{0} << "forward" << QList<int>{4, 0, 8};
    QTest::newRow("backward") << QList<int>{0, 4, 8} << QList<int>{2} << "backward" << QList<int>{0, 8, 4};
    // The existing values are handed round, with no new ones made up: the component at 4 takes 12,
    // and those at 8 and 12 move down to 4 and 8.
    QTest::newRow("to front") << QList<int>{0, 4, 8, 12} << QList<int>{1} << "front" << QList<int>{0, 12, 4, 8};
    QTest::newRow("to back") << QList<int>{0, 4, 8, 12} << QList<int>{2} << "back" << QList<int>{4, 8, 0, 12};
    // Several components keep their order among themselves: the two lowest take 8 and 12, and the
    // others drop to 0 and 4.
    QTest::newRow("two to front") << QList<int>{0, 4, 8, 12} << QList<int>{0, 1} << "front"
                                  << QList<int>{8, 12, 0, 4};
    QTest::newRow("nothing selected") << QList<int>{0, 4} << QList<int>{} << "front" << QList<int>{0, 4};
}

void TestSceneCommands::zOrder()
{
    QFETCH(QList<int>, zs);
    QFETCH(QList<int>, selected);
    QFETCH(QString, command);
    QFETCH(QList<int>, expected);
    QList<WysiwygComponent *> items;
    for (int i = 0; i < zs.size(); ++i)
        items.append(canvas.add(QRect(100 + 50 * i, 100, 40, 40), zs.at(i)));
    // Its z of 2 lies between the first two components, so if it counted, one step forward from 0
    // would swap with it and not with 4.
    canvas.add(QRect(0, 0, 10, 10), 2, 0, QStringLiteral("template")); // never counts
    for (int index : selected)
        items.at(index)->setSelected(true);
    const int commands = scene->undoStack.count();

    if (command == QLatin1String("forward"))
        scene->action_forwardZindex();
    else if (command == QLatin1String("backward"))
        scene->action_backwardZindex();
    else if (command == QLatin1String("front"))
        scene->action_toFrontZindex();
    else
        scene->action_toBackZindex();

    QList<int> result;
    for (WysiwygComponent *item : items)
        result.append(item->getComponentData()->geometry.z);
    QCOMPARE(result, expected);
    // Rows in which nothing moves, because the component is topmost or none is selected, must not
    // leave an undo step.
    if (result == zs) {
        QCOMPARE(scene->undoStack.count(), commands);
        return;
    }
    QCOMPARE(scene->undoStack.count(), commands + 1);
    QCOMPARE(scene->undoStack.text(commands), QStringLiteral("Change z index"));
    // The drawing order has to follow the new values, with selected components still lifted by
    // 1000000.
    for (WysiwygComponent *item : items)
        QCOMPARE(item->zValue(), item->geometry.z + (item->isSelected() ? 1000000.0 : 0.0));
    // One undo restores every component, including those that only made room.
    scene->undo();
    for (int i = 0; i < zs.size(); ++i)
        QCOMPARE(scene->componentByKey(items.at(i)->getKey())->geometry.z, zs.at(i));
}

void TestSceneCommands::renumber()
{
    WysiwygComponent *a = canvas.add(QRect(0, 0, 10, 10), 3);
    WysiwygComponent *b = canvas.add(QRect(0, 0, 10, 10), 11);
    WysiwygComponent *c = canvas.add(QRect(0, 0, 10, 10), 7);
    WysiwygComponent *shown = canvas.add(QRect(0, 0, 10, 10), 5, 0, QStringLiteral("template"));
    scene->renumberZValues(true);
    // Renumbering keeps the order and spreads the values in steps of 4: 3, 7 and 11 become 0, 4
    // and 8.
    QCOMPARE(a->geometry.z, 0);
    QCOMPARE(c->geometry.z, 4);
    QCOMPARE(b->geometry.z, 8);
    // The component and its data each hold the geometry, so both have to carry the new value.
    QCOMPARE(b->getComponentData()->geometry.z, 8);
    // A template component keeps its value and takes none of the new numbers.
    QCOMPARE(shown->geometry.z, 5);
    QCOMPARE(b->zValue(), 8.0);
    QCOMPARE(scene->undoStack.count(), 4); // not undoable
    QVERIFY(WysiwygScene::lessThanByZ(a, b));
    QVERIFY(WysiwygScene::greaterThanByZ(b, a));
    QGraphicsRectItem plain;
    // A plain graphics item has no z of this kind, so neither comparison holds for it.
    QVERIFY(!WysiwygScene::lessThanByZ(a, &plain));
    QVERIFY(!WysiwygScene::greaterThanByZ(&plain, a));
}

void TestSceneCommands::rotation()
{
    WysiwygComponent *turning = canvas.add(QRect(100, 100, 200, 100), 0, 30);
    probeModule(turning)->rotatable = true;
    turning->setSelected(true);
    // Taken before rotating, to show that the component turns about its centre.
    const QPointF centre = turning->mapRectToScene(turning->contentRect()).center();

    scene->action_rotateClockwise();
    // A turn goes to the next multiple of 45 and does not add a fixed angle: 30 becomes 45, then
    // 0, and from 0 anticlockwise it wraps round to 315.
    QCOMPARE(turning->geometry.rot, 45);
    // A tolerance of 1 is allowed because positions are stored as whole numbers.
    QVERIFY(std::abs(turning->mapRectToScene(turning->contentRect()).center().x() - centre.x()) <= 1);
    QCOMPARE(scene->undoStack.text(1), QStringLiteral("rotation ProbeModule"));
    scene->action_rotateAnticlockwise();
    QCOMPARE(turning->geometry.rot, 0);
    scene->action_rotateAnticlockwise();
    QCOMPARE(turning->geometry.rot, 315);
    QCOMPARE(turning->getComponentData()->geometry.rot, 315);

    // A selection mixing a component that cannot rotate changes nothing.
    WysiwygComponent *fixed = canvas.add(QRect(500, 100, 50, 50));
    // Looked up again by key; Probe0 is the first component added.
    turning = scene->componentByKey(QStringLiteral("Probe0"));
    turning->setSelected(true);
    fixed->setSelected(true);
    const int commands = scene->undoStack.count();
    scene->action_rotateClockwise();
    // The rotation is all or nothing: one component that cannot rotate stops it for the whole
    // selection, without an undo step.
    QCOMPARE(scene->undoStack.count(), commands);
    QCOMPARE(turning->geometry.rot, 315);
}

void TestSceneCommands::moveSelectionTo()
{
    WysiwygComponent *wide = canvas.add(QRect(100, 100, 900, 40));
    WysiwygComponent *small = canvas.add(QRect(300, 300, 40, 40));
    wide->setSelected(true);
    scene->nextNewPos = QPointF(70, 70);
    scene->moveSelectionTo(50, 200);
    // At 900 units the component is wider than the page area, which runs from x 10 to 810. The
    // right edge decides, so x becomes -90 rather than the 50 asked for.
    QCOMPARE(wide->geometry.pos, QPoint(10 + 800 - 900, 200));
    // A move puts this back to (-1, -1), so the position set before does not survive it.
    QCOMPARE(scene->nextNewPos, QPointF(-1, -1));
    QCOMPARE(scene->undoStack.text(2), QStringLiteral("Move ProbeModule"));

    scene->clearSelection();
    small->setSelected(true);
    const int commands = scene->undoStack.count();
    scene->moveSelectionBy(QPointF(0, 0));
    QCOMPARE(scene->undoStack.count(), commands);
    // A coordinate of -1 leaves that axis as it is.
    scene->moveSelectionTo(-1, 500); // x kept
    QCOMPARE(small->geometry.pos, QPoint(300, 500));
    scene->moveSelectionTo(900, 990); // inside the page area
    // The lower right limit less the component's size: 810 - 40 = 770 and 990 - 40 = 950.
    QCOMPARE(small->geometry.pos, QPoint(770, 950));
}

void TestSceneCommands::geometryMenu()
{
    QMenu menu;
    scene->populateGeometryMenu(&menu);
    QStringList texts;
    QStringList keys;
    for (QAction *action : menu.actions()) {
        // Separators have no text, so they are marked with a dash to check the grouping as well.
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        keys.append(action->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(texts, QStringList({"Rotate clockwise", "Rotate Anticlockwise", "-", "Set to Back Zindex",
                                 "Set to Front Zindex", "backward Zindex", "forward Zindex", "-", "Align objects"}));
    QCOMPARE(keys.at(0), QStringLiteral("Ctrl+R"));
    QCOMPARE(keys.at(6), QStringLiteral("Ctrl+Alt+Shift+F"));
    QMenu *align = menu.actions().last()->menu();
    QVERIFY(align);
    QCOMPARE(align->actions().size(), 7);
    QCOMPARE(align->actions().at(5)->text(), QStringLiteral("Align middle"));
    QCOMPARE(align->actions().at(5)->shortcut(), QKeySequence(QStringLiteral("META+ALT+M")));

    QActionGroup *rotations = scene->rotationActions;
    QMenu again;
    scene->populateGeometryMenu(&again);
    // Filling a second menu reuses the scene's actions; a new group each time would register the
    // same shortcuts again.
    QCOMPARE(scene->rotationActions, rotations);

    WysiwygComponent *item = canvas.add(QRect(120, 200, 50, 30));
    item->setSelected(true);
    align->actions().at(0)->trigger();
    QCOMPARE(item->geometry.pos.x(), 0);

    // A right click on the canvas opens the same entries, whatever the selection.
    QStringList shown;
    QWidget *menuParent = nullptr;
    {
        // While this object lives it answers menus in the user's place. Returning null closes the
        // menu with nothing chosen, and the block ends it before the checks.
        ModalAnswers answers(rejectEveryDialog, [&](QMenu *opened, const QPoint &) -> QAction * {
            menuParent = opened->parentWidget();
            for (QAction *action : opened->actions())
                shown.append(action->text());
            return nullptr;
        });
        // The entries have to appear without a selection too.
        scene->clearSelection();
        const QPoint at = canvas.at(QPointF(400, 400));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas.view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(canvas.view->viewport(), &event);
    }
    // Nine as above: seven entries and two separators, which are recorded here with their empty
    // text.
    QCOMPARE(shown.size(), 9);
    QCOMPARE(shown.first(), QStringLiteral("Rotate clockwise"));
    QCOMPARE(menuParent, canvas.view->viewport());
}

void TestSceneCommands::pageAreaAndGrid()
{
    // The page area leaves out 10 units at the left, right and bottom of the scene rectangle, and
    // nothing at the top: 820 x 1000 gives 800 x 990.
    QCOMPARE(scene->pageRect(), QRectF(10, 0, 800, 990));
    scene->setSceneRect(-10, 5, 820, 100);
    QCOMPARE(scene->pageRect(), QRectF(0, 5, 800, 90));
    scene->enableGridAttraction(true, -1, 8);
    // A step of -1 means leave it unchanged, so the default of 20 stays.
    QCOMPARE(scene->gridStep, 20);
    QCOMPARE(scene->magnetDistance, 8);
    scene->enableGridAttraction(false, 10);
    QVERIFY(!scene->gridAttractionEnabled);
    // The step is stored even while the grid is switched off, and the distance left out keeps its
    // earlier value of 8.
    QCOMPARE(scene->gridStep, 10);
    QCOMPARE(scene->magnetDistance, 8);
    scene->enableAttractionInterComponents(false);
    QVERIFY(!scene->interComponentAttractionEnabled);
}

namespace {

// Renders at one pixel per scene unit, so a pixel column is the scene x less the area's left edge.
// The red ground makes unpainted places stand out, as red counts neither as a dot nor as black.
QImage renderScene(QGraphicsScene *scene, const QRectF &area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}

// Dots are a middle grey with three equal channels. The range allows for blending and leaves out
// the black frame and the white page.
bool isDot(QRgb c)
{
    return qRed(c) > 80 && qRed(c) < 130 && qRed(c) == qGreen(c) && qRed(c) == qBlue(c);
}

bool isBlack(QRgb c)
{
    return qRed(c) < 30 && qGreen(c) < 30 && qBlue(c) < 30;
}

} // namespace

void TestSceneCommands::gridDots()
{
    WysiwygScene page;
    page.setSceneRect(-10, 0, 820, 1000); // page area (0, 0)–(800, 990)
    QImage image = renderScene(&page, QRectF(-10, 0, 820, 60));
    // Row 20: dots at 20 ... 780; at 0 the page frame covers the dot, at 800 there is none.
    QList<int> dots;
    for (int x = 0; x < image.width(); ++x) {
        if (isDot(image.pixel(x, 20)))
            dots.append(x - 10);
    }
    // From 20 to 780 in steps of 20: 760 / 20 + 1 = 39.
    QCOMPARE(dots.size(), 39);
    QCOMPARE(dots.first(), 20);
    QCOMPARE(dots.last(), 780);
    // Columns 10 and 810 are the page edges, x 0 and 800, where the frame runs.
    QVERIFY(isBlack(image.pixel(10, 20)));
    QVERIFY(isBlack(image.pixel(810, 20)));
    QVERIFY(!isDot(image.pixel(15, 20)));

    page.enableGridAttraction(false);
    image = renderScene(&page, QRectF(-10, 0, 820, 60));
    for (int x = 0; x < image.width(); ++x)
        QVERIFY(!isDot(image.pixel(x, 20)));
    // The frame does not belong to the grid and stays when the dots go.
    QVERIFY(isBlack(image.pixel(10, 20)));

    // Narrower than the margins: no page area, no frame.
    page.setSceneRect(0, 0, 15, 60);
    image = renderScene(&page, QRectF(0, 0, 15, 60));
    for (int x = 0; x < image.width(); ++x)
        QVERIFY(!isBlack(image.pixel(x, 20)));
}

void TestSceneCommands::gridFollowsSwitchInView()
{
    // Counts the dots in the view itself, along the pixel row of scene y 40, which is a multiple
    // of the step of 20.
    auto dotsShown = [this]() {
        const QImage image = canvas.view->viewport()->grab().toImage();
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += isDot(image.pixel(x, canvas.at(QPointF(0, 40)).y())) ? 1 : 0;
        return n;
    };
    // The exact number depends on the width of the viewport, so a lower bound is enough.
    QVERIFY(dotsShown() > 10);
    scene->enableGridAttraction(false);
    // A background kept by the view from before the switch would still show dots here.
    QCOMPARE(dotsShown(), 0);
    scene->enableGridAttraction(true);
    QVERIFY(dotsShown() > 10);
}

void TestSceneCommands::snapshot()
{
    auto fill = [](WysiwygComponent *item, const QColor &color) {
        static_cast<VrenkDataProbe *>(item->getComponentData())->fill = color;
    };
    WysiwygComponent *low = canvas.add(QRect(100, 100, 200, 200), 4);
    WysiwygComponent *high = canvas.add(QRect(200, 200, 200, 200), 8);
    WysiwygComponent *middle = canvas.add(QRect(500, 500, 100, 100), 12);
    WysiwygComponent *far = canvas.add(QRect(700, 780, 100, 100), 16);
    WysiwygComponent *shown = canvas.add(QRect(600, 0, 100, 100), 0, 0, QStringLiteral("template"));
    fill(low, Qt::red);
    fill(high, Qt::green);
    fill(middle, Qt::blue);
    fill(far, Qt::cyan);
    fill(shown, Qt::yellow);
    high->setSelected(true); // decorations never reach snapshots

    const QPixmap picture = scene->renderSnapshot(QSize(200, 150), false);
    // The picture is a square with the shorter side of the size asked for. At a quarter, 150
    // pixels show the first 600 units of the page.
    QCOMPARE(picture.size(), QSize(150, 150));
    const QImage image = picture.toImage();
    // Drawn at a quarter: the low component at (25, 25)–(75, 75), the high one above it from 50.
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::red));
    QCOMPARE(image.pixelColor(60, 60), QColor(Qt::green));
    // This pixel and (99, 60) lie on the left and right edge of the selected component, where a
    // selection frame or handle would cover the green.
    QCOMPARE(image.pixelColor(50, 90), QColor(Qt::green));
    QCOMPARE(image.pixelColor(99, 60), QColor(Qt::green));
    QCOMPARE(image.pixelColor(170 - 25, 10).alpha(), 0); // no template component
    // Without the background, places with no component stay transparent.
    QCOMPARE(image.pixelColor(10, 10).alpha(), 0);
    // The blue component covers 500 to 600, which is 125 to 150 in the picture.
    QCOMPARE(image.pixelColor(140, 140), QColor(Qt::blue)); // (560, 560) of the page
    QCOMPARE(image.pixelColor(149, 149), QColor(Qt::blue)); // the far one starts below the square

    // With the background: the page brush under the components, cut at 800 units.
    const QImage withBackground = scene->renderSnapshot(QSize(200, 200), true).toImage();
    QCOMPARE(withBackground.size(), QSize(200, 200));
    QCOMPARE(withBackground.pixelColor(10, 10), QColor(Qt::white));
    // Pixel (180, 199) is (720, 796) on the page. The component starts at y 780, so only its upper
    // 20 units are in the picture.
    QCOMPARE(withBackground.pixelColor(180, 199), QColor(Qt::cyan)); // the far one, cut off below
    QCOMPARE(withBackground.pixelColor(30, 30), QColor(Qt::red));
}

void TestSceneCommands::boundingRectOfData()
{
    VrenkDataProbe a;
    a.geometry.pos = QPoint(10, 20);
    a.geometry.size = QSize(100, 50);
    VrenkDataProbe b;
    b.geometry.pos = QPoint(300, 0);
    b.geometry.size = QSize(100, 50);
    b.geometry.rot = 90;
    QCOMPARE(WysiwygScene::boundingRectOfData({&a}), QRectF(10, 20, 100, 50));
    // For a rotated component the position is the top left corner of its turned outline: at 90
    // degrees 100 x 50 becomes 50 x 100, so b covers (300, 0) to (350, 100). Together with a,
    // which starts at x 10, that is 340 wide and 100 high.
    QCOMPARE(WysiwygScene::boundingRectOfData({&a, &b}), QRectF(10, 0, 340, 100));
    // With no data there is no area, and the result is a null rectangle, not one at a made-up
    // position.
    QVERIFY(WysiwygScene::boundingRectOfData({}).isNull());
}

QV_TEST_MAIN(TestSceneCommands)
#include "tst_SceneCommands.moc"
#include "moc_ProbeComponent.cpp"
