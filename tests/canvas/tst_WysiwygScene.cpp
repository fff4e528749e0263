/*
 * Drives a WysiwygScene directly and checks its state after each step: actions and undo texts,
 * cursors, the placing of new elements, unique keys, template components and the freeing of items.
 * A fresh scene is made before each test and deleted after it, and the live counters of the probe
 * classes must then be back at zero, so a leaked module or data object shows up as a failure of
 * the test that caused it. Components enter the scene either from a probe data object or by class
 * name, as a user would add them. The last test compares the search for a free place with an
 * exhaustive reference search on pages built from fixed seeds.
 */
#include "support/ExhaustiveFreePlace.h"
#include "support/ProbeComponent.h"

#include "canvas/SelectionFrameItem.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"
#include "widgets/DvEventFilter.h"
#include "support/ModalAnswers.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

// A view whose inspector gets no sheets, because the override is empty. It serves the tests that
// need scrolling and a visible area, which a scene alone does not have.
class CanvasView : public WysiwygView
{
public:
    using WysiwygView::WysiwygView;

protected:
    void registerInspectorSheets() override {}
};

class TestWysiwygScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void construction();
    void namedActions();
    void undoRedoTexts();
    void undoLeftToFocusedEditor();
    void cursors();
    void newElementCascade();
    void newElementBelowScrolledTop();
    void newElementNearestTheView();
    void unknownClass();
    void uniqueKeys_data();
    void uniqueKeys();
    void templateComponents();
    void removalFreesItemAndHandles();
    void clearSceneFreesItems();
    void freePlaceAsTheExhaustiveSearch_data();
    void freePlaceAsTheExhaustiveSearch();

private:
    // Owned by the test object but without a QObject parent, so cleanup has to delete it. It is
    // null between two tests.
    WysiwygScene *scene = nullptr;
};

// Qt Test calls this before each test function and again before each row of a data-driven one, so
// no row sees the components or the undo history of another.
void TestWysiwygScene::init()
{
    scene = new WysiwygScene;
}

void TestWysiwygScene::cleanup()
{
    // The scene has to go before the counters are read, because the components it still holds keep
    // modules and data alive. Probe data declared inside a test has already been destroyed when
    // that function returned.
    delete scene;
    scene = nullptr;
    QCOMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

void TestWysiwygScene::construction()
{
    QCOMPARE(scene->gridStep, 20);
    QCOMPARE(scene->magnetDistance, 4);
    QVERIFY(scene->gridAttractionEnabled);
    QVERIFY(scene->interComponentAttractionEnabled);
    QVERIFY(!scene->selectionUpdatesBlocked);
    QVERIFY(!scene->rotationMode);
    QCOMPARE(scene->nextNewPos, QPointF(-1, -1));
    QCOMPARE(scene->backgroundBrush(), QBrush(Qt::white));
    QCOMPARE(scene->getView(), nullptr);
    // These are the values of a scene without components. A first component replaces both of them,
    // as templateComponents shows: with one component of height 4, maximum and minimum are both 4.
    QCOMPARE(scene->maximumZ(), -1);
    QCOMPARE(scene->minimumZ(), 999999999);
    // The names stand in alphabetical order and the comparison covers the order too, so a new
    // action has to be entered at its sorted place.
    QCOMPARE(scene->actions.keys(),
             QStringList({"copy", "cut", "delete", "duplicate", "paste", "redo", "select_all", "undo", "unselect"}));
    QCOMPARE(scene->undoAction->text(), QStringLiteral("Undo"));
    QCOMPARE(scene->undoAction->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(scene->redoAction->shortcut(), QKeySequence(QKeySequence::Redo));
}

void TestWysiwygScene::namedActions()
{
    QMenu menu;
    // An unknown name must leave the menu as it is, without adding an empty entry.
    scene->addAction(&menu, QStringLiteral("nothing"));
    QVERIFY(menu.actions().isEmpty());
    scene->addAction(&menu, QStringLiteral("undo"));
    QCOMPARE(menu.actions(), QList<QAction *>({scene->undoAction.data()}));

    scene->setActionEnabled(QStringLiteral("nothing"), false);
    scene->setActionEnabled(QStringLiteral("redo"), false);
    QVERIFY(!scene->redoAction->isEnabled());
    QVERIFY(scene->undoAction->isEnabled());

    // A QPointer turns null when its object is deleted. The check after createActions therefore
    // proves that the earlier action is destroyed, not merely replaced.
    QPointer<QAction> firstUndo = scene->undoAction.data();
    scene->createActions();
    QVERIFY(!firstUndo);
    QVERIFY(scene->undoAction);
    // The map has to point at the new action as well, because addAction and setActionEnabled are
    // given names, not pointers.
    QCOMPARE(scene->actions.value(QStringLiteral("undo")), scene->undoAction.data());

    // The new actions follow the stack once, not once per creation.
    QSignalSpy changed(scene->undoAction.data(), &QAction::changed);
    VrenkDataProbe data;
    scene->insertComponent(&data, QStringLiteral("add"), nullptr, true);
    QCOMPARE(scene->undoAction->text(), QStringLiteral("Undo add"));
    QVERIFY(changed.count() >= 1);
}

void TestWysiwygScene::undoRedoTexts()
{
    scene->refreshUndoRedoTexts();
    // The text is put together from the word, a space and the name of the command. With nothing to
    // undo the name is empty and the space stays, unlike the plain "Undo" that a new scene starts
    // with.
    QCOMPARE(scene->undoAction->text(), QStringLiteral("Undo "));
    QVERIFY(!scene->undoAction->isEnabled());
    QCOMPARE(scene->redoAction->text(), QStringLiteral("Redo "));
    QVERIFY(!scene->redoAction->isEnabled());

    VrenkDataProbe data;
    // The part from the @ on is not shown to the user: "Insert probe@toolbar" gives "Undo Insert
    // probe".
    scene->insertComponent(&data, QStringLiteral("Insert probe@toolbar"), nullptr, true);
    QCOMPARE(scene->undoAction->text(), QStringLiteral("Undo Insert probe"));
    QVERIFY(scene->undoAction->isEnabled());

    // The spy starts after the insertion, so it counts undo and redo alone: 1 after the undo,
    // still 1 after an undo with an empty history, 2 after the redo.
    QSignalSpy modified(scene, &WysiwygScene::sceneModified);
    scene->undo();
    QCOMPARE(modified.count(), 1);
    QCOMPARE(scene->undoAction->text(), QStringLiteral("Undo "));
    QVERIFY(!scene->undoAction->isEnabled());
    QCOMPARE(scene->redoAction->text(), QStringLiteral("Redo Insert probe"));
    QVERIFY(scene->redoAction->isEnabled());
    QVERIFY(scene->components.isEmpty());

    scene->undo(); // nothing left to undo
    QCOMPARE(modified.count(), 1);
    scene->redo();
    QCOMPARE(modified.count(), 2);
    QCOMPARE(scene->components.size(), 1);
}

// While a line edit in a window registered with DvEventFilter has the focus, the scene's undo must
// do nothing: the stack index stays at 1 and no change is signalled. The same call works on the
// scene as soon as the focus has left the editor.
void TestWysiwygScene::undoLeftToFocusedEditor()
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(edit);
    DvEventFilter::instance()->registerEditShortcuts(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    // QApplication::focusWidget() gives a widget only while the application has an active window,
    // so the test waits for activation before it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    VrenkDataProbe data;
    scene->insertComponent(&data, QStringLiteral("add"), nullptr, true);
    QSignalSpy modified(scene, &WysiwygScene::sceneModified);
    scene->undo();
    QCOMPARE(modified.count(), 0);
    QCOMPARE(scene->undoStack.index(), 1);
    QCOMPARE(scene->components.size(), 1);

    edit->clearFocus();
    QTRY_VERIFY(QApplication::focusWidget() != edit);
    scene->undo();
    QCOMPARE(modified.count(), 1);
    QCOMPARE(scene->undoStack.index(), 0);
}

// Writes three images of different proportions as the resources, so that the size of a cursor
// alone tells which image it came from and how far it was turned.
void TestWysiwygScene::cursors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cursors")));
    // The path ends in a slash because the names of the image files are appended to it directly.
    const QString root = dir.path() + QLatin1Char('/');
    QPixmap diagonal(20, 10);
    diagonal.fill(Qt::red);
    QVERIFY(diagonal.save(root + QStringLiteral("cursors/ResizeDiag.png")));
    QPixmap horizontal(16, 6);
    horizontal.fill(Qt::green);
    QVERIFY(horizontal.save(root + QStringLiteral("cursors/ResizeHorz.png")));
    QPixmap rotation(10, 10);
    rotation.fill(Qt::blue);
    QVERIFY(rotation.save(root + QStringLiteral("cursors/Rotation.png")));

    scene->setResourcesPath(root);
    QCOMPARE(scene->resourcesPath, root);
    QCOMPARE(scene->moveCursor.shape(), Qt::SizeAllCursor);
    // Even indexes use the diagonal image and odd ones the horizontal image. Two indexes on is a
    // quarter turn, which swaps the sides: 20 x 10 at index 0 becomes 10 x 20 at index 2. Indexes
    // 4 to 7 repeat the sizes of 0 to 3.
    const QSize turned[8] = {{20, 10}, {16, 6}, {10, 20}, {6, 16}, {20, 10}, {16, 6}, {10, 20}, {6, 16}};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(scene->resizeCursors[i].size(), turned[i]);
    QCOMPARE(scene->rotationCursors[0].size(), QSize(10, 10));
    QCOMPARE(scene->rotationCursors[2].size(), QSize(10, 10));
    // An eighth of a turn widens the square to its diagonal.
    QVERIFY(scene->rotationCursors[1].width() > 13);

    // Components show the move cursor, handles the image of their index.
    VrenkDataProbe data;
    data.geometry.size = QSize(40, 20);
    WysiwygComponent *item = scene->insertComponent(&data, QStringLiteral("add"), nullptr, false);
    QCOMPARE(item->cursor().shape(), Qt::SizeAllCursor);
    item->setSelected(true);
    item->updateHandles();
    int checked = 0;
    for (QGraphicsItem *other : scene->items()) {
        // The type check is what makes the static_cast below valid, since the scene also holds the
        // component itself.
        if (other->type() != SelectionFrameItem::Type)
            continue;
        const int index = static_cast<SelectionFrameItem *>(other)->getIndex();
        QCOMPARE(other->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(other->cursor().pixmap().size(), turned[index]);
        ++checked;
    }
    // Without this count the loop would also pass if the scene held no handles.
    QCOMPARE(checked, 8);
}

// Without a view, new elements step 10 pixels right and down from (60, 60). The heights fit a step
// of 4 above the current maximum: -1 + 4 = 3, then 7, then 11.
void TestWysiwygScene::newElementCascade()
{
    const QString probe = QStringLiteral("VrenkDataProbe");
    QList<WysiwygComponent *> added;
    for (int i = 0; i < 3; ++i)
        added.append(scene->addNewElement(probe, QString()));
    QCOMPARE(added.at(0)->geometry.pos, QPoint(60, 60));
    QCOMPARE(added.at(1)->geometry.pos, QPoint(70, 70));
    QCOMPARE(added.at(2)->geometry.pos, QPoint(80, 80));
    QCOMPARE(added.at(0)->geometry.z, 3);
    QCOMPARE(added.at(2)->geometry.z, 11);
    QCOMPARE(scene->maximumZ(), 11);
    QCOMPARE(scene->minimumZ(), 3);
    QCOMPARE(added.at(2)->getKey(), QStringLiteral("Probe2"));
    // An empty command text is replaced by "add New element", while a given one is kept as it is,
    // as the last check of this test shows.
    QCOMPARE(scene->undoStack.text(0), QStringLiteral("add New element"));
    // New components get their default size and are the selection.
    QCOMPARE(added.at(0)->geometry.size, QSize(120, 80));
    QVERIFY(probeModule(added.at(0))->lastIsNew);
    QCOMPARE(scene->selectedComponents(), QList<WysiwygComponent *>({added.at(2)}));
    QCOMPARE(scene->countSelectedComponents(), 1);

    // A restarted cascade skips the spots already taken: a component exactly on another
    // would not be seen.
    scene->resetNewElementPosition();
    // The restart would begin at (60, 60) again, but 60, 70 and 80 each hold a component, so the
    // first free step is (90, 90). Its command is number 3, since the stack counts from 0.
    WysiwygComponent *restarted = scene->addNewElement(probe, QStringLiteral("Insert"));
    QCOMPARE(restarted->geometry.pos, QPoint(90, 90));
    QCOMPARE(scene->undoStack.text(3), QStringLiteral("Insert"));
}

void TestWysiwygScene::newElementBelowScrolledTop()
{
    // The view is a local, so it is destroyed when the test returns, before cleanup deletes the
    // scene it shows.
    CanvasView view;
    view.setWysiwygScene(scene);
    QCOMPARE(scene->getView(), &view);
    QCOMPARE(view.getScene(), scene);
    scene->setSceneRect(0, 0, 800, 3000);
    view.resize(300, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.verticalScrollBar()->setValue(500);
    // A scroll bar limits a value to its range, so this confirms that the visible area really
    // starts at 500 before the positions below are judged.
    QCOMPARE(view.verticalScrollBar()->value(), 500);

    // In the free part of the page in view: its top left, then beside the first one (120 x 80).
    WysiwygComponent *item = scene->addNewElement(QStringLiteral("VrenkDataProbe"), QString());
    // The element keeps 10 pixels from the top of the visible area: 500 + 10 = 510.
    QCOMPARE(item->geometry.pos, QPoint(20, 510));
    // Made visible with its margins.
    QVERIFY(view.verticalScrollBar()->value() <= 510 - 50);
    // Showing the first element has moved the view, so the bar is set back to give the second one
    // the same starting point. The second position is the first one plus the width and a gap: 20 +
    // 120 + 10 = 150.
    view.verticalScrollBar()->setValue(500);
    WysiwygComponent *next = scene->addNewElement(QStringLiteral("VrenkDataProbe"), QString());
    QCOMPARE(next->geometry.pos, QPoint(150, 510));
}

void TestWysiwygScene::newElementNearestTheView()
{
    CanvasView view;
    view.setWysiwygScene(scene);
    scene->setSceneRect(0, 0, 800, 3000);
    view.resize(300, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The page is taken from 0 to 2400 but for a gap at 300 to 450, above the view at 500.
    auto block = [this](const QRect &rect) {
        VrenkDataProbe data;
        data.geometry.pos = rect.topLeft();
        data.geometry.size = rect.size();
        return scene->insertComponent(&data, QStringLiteral("add"), nullptr, false);
    };
    // The blocks cover 0 to 300 and 450 to 2400 in height. The gap of 150 between them has room
    // for an element 80 high with 10 pixels to spare on both sides, hence the place at 300 + 10.
    // The room below the content begins 1900 pixels under the top of the view, far further away
    // than the gap.
    block(QRect(10, 0, 780, 300));
    block(QRect(10, 450, 780, 1950));
    view.verticalScrollBar()->setValue(500);

    // The gap above is nearer than the room below the content; the view goes there.
    WysiwygComponent *item = scene->addNewElement(QStringLiteral("VrenkDataProbe"), QString());
    QCOMPARE(item->geometry.pos, QPoint(20, 310));
    QVERIFY(view.mapToScene(view.viewport()->rect()).boundingRect().contains(QRectF(20, 310, 120, 80)));
    // Once the gap is taken too, the next one goes below all the content.
    block(QRect(150, 300, 640, 150));
    view.verticalScrollBar()->setValue(500);
    // The first element reaches from 20 to 140 and the new block starts at 150, so what is left of
    // the gap is too narrow for a width of 120. The next free place is 10 below the content's end
    // at 2400.
    WysiwygComponent *next = scene->addNewElement(QStringLiteral("VrenkDataProbe"), QString());
    QCOMPARE(next->geometry.pos, QPoint(20, 2410));
}

void TestWysiwygScene::unknownClass()
{
    // The start values differ from the expected ones, so the checks fail if no box opens: the
    // title has to become empty and hasParent has to become false.
    QString title = QStringLiteral("unset");
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasParent = true;
    // The box is modal and would block the test, so the answering object must exist before the
    // call that opens it and must live until the last such call.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        icon = box->icon();
        hasParent = box->parentWidget() != nullptr;
        return int(QMessageBox::Ok);
    });
    QSignalSpy modified(scene, &WysiwygScene::sceneModified);
    WysiwygComponent *item = scene->addNewElement(QStringLiteral("VrenkDataNothing"), QString());

    QCOMPARE(item, nullptr);
    QCOMPARE(text, QStringLiteral("VrenkDataNothing doesn't exists !"));
    QCOMPARE(title, QString());
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY(!hasParent);
    QCOMPARE(scene->undoStack.count(), 0);
    QCOMPARE(modified.count(), 0);
    // Adding by key reports the failure as an empty key and leaves the scene without items.
    QCOMPARE(scene->addElement(QStringLiteral("VrenkDataNothing"), QString(), true, QString(), true), QString());
    QVERIFY(scene->items().isEmpty());
}

void TestWysiwygScene::uniqueKeys_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QStringList() << "Image0";
    QTest::newRow("gap") << QStringList{"Image0", "Image2"} << "Image1";
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("Image%1").arg(i);
    // Numbers are counted in hexadecimal: after 0 to 9 comes a. Once a to f are taken too, the
    // next is 10, which stands for sixteen. A gap is filled first, and keys with another prefix do
    // not count.
    QTest::newRow("hexadecimal") << ten << "Imagea";
    QStringList many = ten;
    for (const char *digit : {"a", "b", "c", "d", "e", "f"})
        many << QStringLiteral("Image") + QLatin1String(digit);
    QTest::newRow("two digits") << many << "Image10";
    QTest::newRow("other prefix") << QStringList{"Text0"} << "Image0";
}

void TestWysiwygScene::uniqueKeys()
{
    QFETCH(QStringList, taken);
    // Null stands in for the components, since the search for a key needs just the names.
    for (const QString &key : taken)
        scene->components.insert(key, nullptr);
    QTEST(scene->makeUniqueKey(QStringLiteral("Image")), "expected");
    // The null entries are dropped here so that the deletion of the scene in cleanup does not meet
    // them.
    scene->components.clear();
}

void TestWysiwygScene::templateComponents()
{
    VrenkDataProbe data;
    data.geometry.size = QSize(30, 30);
    data.geometry.z = 40;
    // The text "template", in this exact spelling, makes the component part of a template: not
    // editable, not selectable, and lowered by 1000000, so that 40 becomes -999960 and lies under
    // the page's own content. "Template" with a capital gives an ordinary component.
    WysiwygComponent *shown = scene->insertComponent(&data, QStringLiteral("template"), nullptr, false);
    QVERIFY(shown);
    QVERIFY(!shown->isEditable());
    QVERIFY(!(shown->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(shown->zValue(), 40 - 1000000);

    data.geometry.z = 4;
    WysiwygComponent *own = scene->insertComponent(&data, QStringLiteral("Template"), nullptr, false);
    QVERIFY(own->isEditable());
    // The template component counts neither with its height of 40 nor with its lowered value.
    QCOMPARE(scene->maximumZ(), 4);
    QCOMPARE(scene->minimumZ(), 4);

    // Qt ignores setSelected on an item that is not selectable, so the selection ends up holding
    // the page's own component alone.
    shown->setSelected(true);
    own->setSelected(true);
    QCOMPARE(scene->selectedComponents(), QList<WysiwygComponent *>({own}));
    QCOMPARE(scene->countSelectedComponents(), 1);
}

void TestWysiwygScene::removalFreesItemAndHandles()
{
    VrenkDataProbe data;
    data.geometry.size = QSize(100, 50);
    data.geometry.pos = QPoint(200, 100);
    WysiwygComponent *item = scene->insertComponent(&data, QStringLiteral("add"), nullptr, false);
    item->setSelected(true);
    item->updateHandles();
    int handles = 0;
    for (QGraphicsItem *other : scene->items())
        handles += other->type() == SelectionFrameItem::Type ? 1 : 0;
    // The handles are counted first so that the empty scene after the removal also proves that
    // they are gone.
    QCOMPARE(handles, 8);

    QSignalSpy destroyed(item->getModule(), &QObject::destroyed);
    item->getModule()->action_remove();
    QCOMPARE(scene->undoStack.text(1), QStringLiteral("Remove 'ProbeModule' !"));
    QVERIFY(scene->items().isEmpty());
    QVERIFY(scene->components.isEmpty());
    // The removal is started from the module that is to be deleted, so its end is awaited with a
    // running event loop instead of being expected on return.
    QTRY_COMPARE(destroyed.count(), 1);

    scene->undoStack.undo();
    // The undo restores the component under its old key. One item in the scene means that no
    // handles came back with it.
    QVERIFY(scene->componentByKey(QStringLiteral("Probe0")));
    QCOMPARE(scene->items().size(), 1);
}

void TestWysiwygScene::clearSceneFreesItems()
{
    VrenkDataProbe data;
    data.geometry.size = QSize(10, 10);
    for (int i = 0; i < 3; ++i)
        scene->insertComponent(&data, QStringLiteral("add"), nullptr, false)->setSelected(true);
    scene->selectedComponents().first()->updateHandles();
    // A plain rectangle that is no component: clearScene has to take foreign items away too.
    scene->addRect(0, 0, 5, 5);
    scene->clearScene();
    QVERIFY(scene->items().isEmpty());
    QVERIFY(scene->components.isEmpty());
    QCOMPARE(ProbeModule::alive, 0);
    // The one object left is the local data above. The three commands still on the stack therefore
    // keep no probe data alive.
    QCOMPARE(VrenkDataProbe::alive, 1);
    QCOMPARE(scene->undoStack.count(), 3);
}

namespace {

// A page of `count` outlines laid out as `layout` says, with the page's rectangle.
QList<QRectF> randomPage(const QString &layout, int count, QRandomGenerator &random, QRectF *page)
{
    // The upper bound of bounded() is exclusive, so the + 1 makes both ends possible results.
    auto between = [&random](int low, int high) { return int(random.bounded(low, high + 1)); };
    QList<QRectF> taken;
    *page = QRectF(0, 0, 1000, 200 + 12 * count);
    if (layout == QLatin1String("rows")) {
        // Rows of blocks as a page of a site has them, nearly full, some rows shifted.
        double y = 10;
        while (taken.size() < count) {
            double x = between(10, 40);
            const int height = between(20, 90);
            // A block may start as far right as 939 and be 250 wide, so it can stick out over the
            // page's edge at 1000. The shift of up to 8 pixels can also push it into the next row
            // when the gap between the rows is 0.
            while (x < page->width() - 60 && taken.size() < count) {
                const int width = between(40, 250);
                taken << QRectF(x, y + between(0, 8), width, height);
                x += width + between(0, 30);
            }
            y += height + between(0, 30);
        }
        *page = QRectF(0, 0, 1000, y + between(0, 150));
        return taken;
    }
    const bool fractions = layout == QLatin1String("fractions");
    const bool wild = layout == QLatin1String("wild");
    for (int i = 0; i < count; ++i) {
        double x = between(wild ? -200 : 0, int(page->width()) - 20);
        double y = between(wild ? -200 : 0, int(page->height()) - 20);
        double w = between(wild ? 0 : 5, 260);
        double h = between(wild ? 0 : 5, 180);
        // Quarters and eighths are exact in binary while tenths and thirds are not, so these
        // outlines bring rounding into the comparison of edges.
        if (fractions) {
            x += between(0, 3) / 4.0;
            y += between(0, 7) / 8.0;
            w += between(0, 9) / 10.0;
            h += between(0, 3) / 3.0;
        }
        if (wild && between(0, 9) == 0)
            w = between(900, 2000); // a band wider than the page
        taken << QRectF(x, y, w, h);
    }
    return taken;
}

} // namespace

void TestWysiwygScene::freePlaceAsTheExhaustiveSearch_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<quint32>("seed");
    // Four layouts, five counts and two seeds give 40 rows, each with 40 queries.
    for (const char *layout : {"scattered", "fractions", "wild", "rows"}) {
        for (int count : {0, 1, 7, 40, 90}) {
            for (quint32 seed : {11u, 23u}) {
                QTest::addRow("%s, %d outlines, seed %u", layout, count, seed)
                    << QString::fromLatin1(layout) << count << seed;
            }
        }
    }
}

// Randomised pages, each asked for places of many sizes near many areas: inside the page or
// across its edge, wide, narrower than the place, below the content.
void TestWysiwygScene::freePlaceAsTheExhaustiveSearch()
{
    QFETCH(QString, layout);
    QFETCH(int, count);
    QFETCH(quint32, seed);
    // One generator feeds both the page and the queries, so a row repeats exactly from its layout,
    // count and seed. One more draw anywhere changes everything after it.
    QRandomGenerator random(seed);
    QRectF page;
    const QList<QRectF> taken = randomPage(layout, count, random, &page);
    auto between = [&random](int low, int high) { return int(random.bounded(low, high + 1)); };
    int found = 0;
    for (int query = 0; query < 40; ++query) {
        // One query in five may ask for a width of up to 900, and one area in three is at most 60
        // wide, often narrower than the place that is looked for.
        const QSizeF size(between(1, query % 5 == 0 ? 900 : 220) + between(0, 1) / 2.0, between(1, 300));
        const double x = between(-300, int(page.width()));
        const double y = between(-300, int(page.height()));
        const QRectF near(x + between(0, 1) / 4.0, y, query % 3 == 0 ? between(1, 60) : between(100, 1200),
                          between(1, 800));
        bool expectedFound = false;
        bool chosenFound = false;
        const QPoint expected = exhaustiveFreePlace(taken, page, size, near, &expectedFound);
        const QPoint chosen = WysiwygScene::freePlaceAmong(taken, page, size, near, &chosenFound);
        const QString where = QStringLiteral("query %1: size %2x%3 near %4,%5 %6x%7")
                                  .arg(query)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(near.x())
                                  .arg(near.y())
                                  .arg(near.width())
                                  .arg(near.height());
        QVERIFY2(chosenFound == expectedFound, qPrintable(where));
        // The points are compared even when no place was found, so both searches must also agree
        // on what they return then.
        QVERIFY2(chosen == expected, qPrintable(where + QStringLiteral(": %1,%2 instead of %3,%4")
                                                           .arg(chosen.x())
                                                           .arg(chosen.y())
                                                           .arg(expected.x())
                                                           .arg(expected.y())));
        found += expectedFound ? 1 : 0;
    }
    // The table is worth its rows only where places are found and refused alike.
    if (count >= 7)
        QVERIFY(found > 0 && found < 40);
}

QV_TEST_MAIN(TestWysiwygScene)
#include "tst_WysiwygScene.moc"
#include "moc_ProbeComponent.cpp"
