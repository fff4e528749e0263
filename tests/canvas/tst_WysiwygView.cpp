#include "support/CanvasFixture.h"

#include "inspector/WysiwygUndoHistoryDialog.h"
#include "inspector/WysiwygUndoView.h"

#include <QScreen>

// The canvas view: zoom, keys, the modified flag, the inspector's visibility, the undo
// history and the refresh of all components.
class TestWysiwygView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zoomLimits();
    void backspaceDeletes();
    void arrowsMoveSelection_data();
    void arrowsMoveSelection();
    void arrowsScrollWithoutSelection();
    void heldArrowIsOneStep();
    void modifiedFlag();
    void inspectorFollowsSelection();
    void inspectorClosedByUser();
    void inspectorHandsKeysToCanvas();
    void undoHistory();
    void refreshAllComponents();
    void sceneMadeForTheView();
    void selectAllBelongsToView();
    void dragScrollRepaints();

private:
    double zoom() const { return canvas.view->transform().m11(); }

    CanvasFixture canvas;
    WysiwygScene *scene = nullptr;
    CanvasView *view = nullptr;
};

void TestWysiwygView::init()
{
    canvas.setUp();
    scene = canvas.scene;
    view = canvas.view;
}

void TestWysiwygView::cleanup()
{
    canvas.tearDown();
    QCOMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

void TestWysiwygView::zoomLimits()
{
    QCOMPARE(zoom(), 1.0);
    QCOMPARE(view->transform().m22(), 1.0);
    for (int i = 0; i < 15; ++i)
        view->zoomIn();
    QCOMPARE(zoom(), 4.0);
    view->zoomIn();
    QCOMPARE(zoom(), 4.0);
    QCOMPARE(view->transform().m22(), 4.0);
    view->resetZoom();
    QCOMPARE(zoom(), 1.0);
    for (int i = 0; i < 10; ++i)
        view->zoomOut();
    QCOMPARE(zoom(), 0.2);
    view->zoomIn();
    QCOMPARE(zoom(), 0.4);
    view->resetZoom();
    QVERIFY(view->transform() == QTransform());
}

void TestWysiwygView::backspaceDeletes()
{
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    item->setSelected(true);
    QTest::keyClick(view, Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Backspace, Qt::ShiftModifier);
    QCOMPARE(scene->components.size(), 1);
    QTest::keyClick(view, Qt::Key_Backspace);
    QVERIFY(scene->components.isEmpty());
    QCOMPARE(scene->undoStack.count(), 2);

    // Used with nothing selected too.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QVERIFY(view->handleKeyPress(&backspace));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QVERIFY(!view->handleKeyPress(&other));
}

void TestWysiwygView::arrowsMoveSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << QPoint(100, 99);
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << QPoint(100, 101);
    QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << QPoint(99, 100);
    QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << QPoint(101, 100);
    QTest::newRow("shift right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPoint(101, 100);
}

void TestWysiwygView::arrowsMoveSelection()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, expected);
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    WysiwygComponent *atEdge = canvas.add(QRect(10, 300, 40, 40));
    item->setSelected(true);
    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(item->geometry.pos, expected);
    QCOMPARE(scene->undoStack.count(), 3);
    QCOMPARE(scene->undoStack.text(2), QStringLiteral("Move ProbeModule"));

    // At the left edge of the page area: nothing moves, and the key is still used.
    scene->clearSelection();
    atEdge->setSelected(true);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QVERIFY(view->handleKeyPress(&left));
    QCOMPARE(atEdge->geometry.pos, QPoint(10, 300));
}

void TestWysiwygView::arrowsScrollWithoutSelection()
{
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QVERIFY(!view->handleKeyPress(&down));
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY(view->verticalScrollBar()->value() > 0);
    QCOMPARE(item->geometry.pos, QPoint(100, 100));
    QCOMPARE(scene->undoStack.count(), 1);
}

void TestWysiwygView::heldArrowIsOneStep()
{
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    item->setSelected(true);
    // Held down: the window system repeats the press, and the release, until the key is let go.
    QTest::keyPress(view, Qt::Key_Right);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(view, &up);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(view, &down);
    }
    QTest::keyRelease(view, Qt::Key_Right);
    QCOMPARE(item->geometry.pos, QPoint(104, 100));
    QCOMPARE(scene->undoStack.count(), 2);
    // Another press is another step.
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(scene->undoStack.count(), 3);
    scene->undo();
    QCOMPARE(scene->componentByKey(QStringLiteral("Probe0"))->geometry.pos, QPoint(104, 100));
    scene->undo();
    QCOMPARE(scene->componentByKey(QStringLiteral("Probe0"))->geometry.pos, QPoint(100, 100));
}

void TestWysiwygView::modifiedFlag()
{
    QSignalSpy modified(view, &WysiwygView::modified);
    view->setModified(false);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.last().at(0).toBool(), false);
    QVERIFY(!view->isModified());

    // The mark follows the history: off exactly at the step that was saved.
    WysiwygComponent *item = canvas.add(QRect(0, 0, 10, 10));
    QVERIFY(view->isModified());
    QCOMPARE(modified.last().at(0).toBool(), true);
    scene->undo();
    QVERIFY(!view->isModified());
    QCOMPARE(modified.last().at(0).toBool(), false);
    scene->redo();
    QVERIFY(view->isModified());
    view->setModified(false);
    item = scene->componentByKey(QStringLiteral("Probe0"));
    ComponentGeometry moved = item->geometry;
    moved.pos = QPoint(50, 50);
    scene->registerMove({item}, {moved}, false);
    QVERIFY(view->isModified());
    // The history list moves through the stack without the scene.
    scene->undoStack.setIndex(1);
    QVERIFY(!view->isModified());
    scene->undoStack.setIndex(0);
    QVERIFY(view->isModified());
    scene->undoStack.setIndex(1);
    QVERIFY(!view->isModified());

    // A change outside the history: no step of it is the saved page any more.
    view->setModified(true);
    QVERIFY(view->isModified());
    scene->undoStack.setIndex(0);
    scene->undoStack.setIndex(1);
    QVERIFY(view->isModified());
    view->setModified(false);
    QVERIFY(!view->isModified());

    // A typing run marks the page until its change is in the history.
    view->setEditPending();
    QVERIFY(view->isModified());
    item = scene->componentByKey(QStringLiteral("Probe0"));
    scene->registerPropertyChange({item}, {item->getComponentData()->toString(QStringLiteral("dump"), true)});
    QVERIFY(view->isModified());
    scene->undo();
    QVERIFY(!view->isModified());
}

void TestWysiwygView::inspectorFollowsSelection()
{
    // Nothing to show or hide before the inspector exists.
    view->hideInspector();
    view->showInspector();
    view->selectionChange();
    QVERIFY(!view->getInspector());

    QWidget holder;
    view->setInspectorParent(&holder);
    view->initializeView();
    QPointer<WysiwygInspector> inspector = view->getInspector();
    QVERIFY(inspector);
    QCOMPARE(inspector->parentWidget(), &holder);
    QCOMPARE(inspector->windowOpacity(), 0.0);
    inspector->fadeOut(false); // already transparent: stays hidden
    QVERIFY(!inspector->isVisible());

    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    probeModule(item)->editable = true;
    item->setSelected(true);
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    QVERIFY(inspector->isVisible());

    scene->clearSelection();
    QTRY_VERIFY(!inspector->isVisible());
    QCOMPARE(inspector->windowOpacity(), 0.0);

    // Hidden at the main window's request: in-place editing ends.
    item->setSelected(true);
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    item->setEditMode(true);
    view->hideInspector();
    QVERIFY(!item->isInEditMode());
    QTRY_VERIFY(!inspector->isVisible());

    // No fading in between a press and its release.
    scene->selectionUpdatesBlocked = true;
    view->selectionChange();
    QVERIFY(!inspector->isVisible()); // a fade-in shows the window at once
    scene->selectionUpdatesBlocked = false;

    // A new inspector replaces the old one.
    view->initializeWysiwygView();
    QVERIFY(!inspector);
    QVERIFY(view->getInspector());
}

void TestWysiwygView::inspectorClosedByUser()
{
    view->initializeView();
    WysiwygInspector *inspector = view->getInspector();
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    item->setSelected(true);
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    QSignalSpy required(scene, &WysiwygScene::inspector_required);

    inspector->close();
    QVERIFY(inspector->isHiddenByUser());
    QTRY_VERIFY(!inspector->isVisible());
    scene->clearSelection();
    item->setSelected(true);
    QCOMPARE(required.count(), 0);
    // The fade-out still running ends hidden; the new selection does not bring it back.
    QTRY_VERIFY(!inspector->isVisible());
    QCOMPARE(inspector->windowOpacity(), 0.0);

    // The module's button or a double-click asks for it again.
    item->getModule()->action_show_inspector();
    QVERIFY(!inspector->isHiddenByUser());
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
}

void TestWysiwygView::inspectorHandsKeysToCanvas()
{
    view->initializeView();
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40));
    item->setSelected(true);
    QTest::keyClick(view->getInspector(), Qt::Key_Right);
    QCOMPARE(item->geometry.pos, QPoint(101, 100));
    QTest::keyClick(view->getInspector(), Qt::Key_Backspace);
    QVERIFY(scene->components.isEmpty());
}

void TestWysiwygView::undoHistory()
{
    canvas.add(QRect(0, 0, 10, 10));
    view->setUndoHistoryEmptyLabel(QStringLiteral("<Begin page>"));
    view->showUndoHistory();
    auto dialogs = [this]() { return view->findChildren<WysiwygUndoHistoryDialog *>(); };
    QCOMPARE(dialogs().size(), 1);
    QPointer<WysiwygUndoHistoryDialog> dialog = dialogs().first();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Undo Redo history"));
    QCOMPARE(dialog->undoView()->emptyLabel(), QStringLiteral("<Begin page>"));
    QCOMPARE(dialog->undoView()->stack(), &scene->undoStack);
    view->showUndoHistory();
    QCOMPARE(dialogs().size(), 1);

    // The list taking the focus clears the canvas selection.
    WysiwygComponent *item = scene->componentByKey(QStringLiteral("Probe0"));
    item->setSelected(true);
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(dialog->undoView(), &focus);
    QVERIFY(!item->isSelected());

    dialog->close();
    QTRY_VERIFY(!dialog);
    view->showUndoHistory();
    QCOMPARE(dialogs().size(), 1);
    QVERIFY(dialogs().first()->isVisible());
}

void TestWysiwygView::refreshAllComponents()
{
    view->refreshAllComponents(); // nothing on the page
    ProbeModule::buttonCount = 1;
    WysiwygComponent *a = canvas.add(QRect(0, 0, 10, 10));
    WysiwygComponent *b = canvas.add(QRect(20, 0, 10, 10), 4, 0, QStringLiteral("template"));
    a->setSelected(true); // handles and a button join the items
    const qsizetype before = probeModule(a)->previousDumps.size();
    view->refreshAllComponents();
    QCOMPARE(probeModule(a)->previousDumps.size(), before + 1);
    QCOMPARE(probeModule(a)->previousDumps.last(), QString());
    QCOMPARE(probeModule(b)->previousDumps.last(), QString());
}

void TestWysiwygView::sceneMadeForTheView()
{
    QWidget window;
    auto *own = new CanvasView(&window);
    own->resourcesPath = QStringLiteral("nowhere/");
    own->setWysiwygScene(nullptr);
    WysiwygScene *made = own->getScene();
    QVERIFY(made);
    QCOMPARE(made->parent(), &window);
    QCOMPARE(made->getView(), own);
    QCOMPARE(made->resourcesPath, QStringLiteral("nowhere/"));
    QCOMPARE(made->moveCursor.shape(), Qt::SizeAllCursor);
}

void TestWysiwygView::selectAllBelongsToView()
{
    QCOMPARE(scene->actions.value(QStringLiteral("select_all"))->parent(), scene);
    scene->createActions();
    QAction *selectAll = scene->actions.value(QStringLiteral("select_all"));
    QCOMPARE(selectAll->parent(), view);
    QCOMPARE(selectAll->shortcut(), QKeySequence(QKeySequence::SelectAll));
    delete view;
    canvas.view = nullptr;
    QVERIFY(!scene->actions.contains(QStringLiteral("select_all")));
    scene->createActions(); // no stale action to free
    QCOMPARE(scene->actions.size(), 9);
}

QV_TEST_MAIN(TestWysiwygView)
void TestWysiwygView::dragScrollRepaints()
{
    // What the window shows against a fresh paint of the canvas, pixel for pixel.
    auto staleShown = [this]() {
        QWidget *port = view->viewport();
        QCoreApplication::processEvents();
        const QPoint origin = port->mapTo(view, QPoint(0, 0));
        const QImage shown = view->screen()->grabWindow(view->winId(), origin.x(), origin.y(), port->width(), port->height())
                                 .toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = port->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.isNull() || shown.size() != fresh.size())
            return -1;
        int stale = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                stale += shown.pixel(x, y) != fresh.pixel(x, y);
        return stale;
    };
    WysiwygComponent *item = canvas.add(QRect(100, 200, 200, 120));
    QTest::qWait(50);
    QCOMPARE(staleShown(), 0);
    // Each step of the scroll is followed by a paint of some other part of the view, as one the
    // window system asks for when a window over the canvas moves (the position tip does).
    QScrollBar *bar = view->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, view, [this]() { view->viewport()->repaint(QRect(0, 0, 4, 4)); });

    // Dragged to the bottom edge, where the view scrolls on its own and the component follows.
    QWidget *port = view->viewport();
    const QPoint grip = canvas.at(QPointF(200, 260));
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, grip);
    for (int y = grip.y() + 10; y < port->height() - 2; y += 10)
        QTest::mouseMove(port, QPoint(grip.x(), y));
    QTest::mouseMove(port, QPoint(grip.x(), port->height() - 2));
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->maximum() > 200);
    QTest::qWait(50);
    QVERIFY(item->pos().y() > 600);
    QCOMPARE(staleShown(), 0);
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(grip.x(), port->height() - 2));
    QCOMPARE(staleShown(), 0);
}

#include "tst_WysiwygView.moc"
#include "moc_ProbeComponent.cpp"
