/*
 * Checks the scene's undo commands for adding, removing, property changes and geometry changes:
 * their texts, their effect on the components and when successive commands merge into one. A test
 * fills an empty scene through addProbe(), which itself leaves a command on the undo stack, and
 * then works the stack directly or through the scene. Component states are compared as the strings
 * made by dumpOf(). Undoing an add or a removal makes or destroys components, so the tests look
 * them up by key afterwards instead of keeping the old pointers.
 */
#include "support/ProbeComponent.h"

#include "canvas/AddElementCommand.h"
#include "canvas/GeometryCommand.h"
#include "canvas/PropertyChangeCommand.h"
#include "canvas/SceneUndoCommand.h"
#include "canvas/WysiwygScene.h"

#include <QtTest>

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. init() and cleanup() run around each row, so rows share no scene.
class TestSceneUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void describeComponents_data();
    void describeComponents();
    void addUndoRedo();
    void addOfUnknownClass();
    void removeTextsAndKeys();
    void propertyChangeMerges();
    void mergesStayInOneGesture_data();
    void mergesStayInOneGesture();
    void propertyChangeTextCutAtAtSign();
    void geometryTexts_data();
    void geometryTexts();
    void geometryMerges();
    void missingComponentsAreSkipped();

private:
    WysiwygComponent *addProbe(const QString &caption = QString(), const QPoint &pos = QPoint(10, 10));
    QString dumpOf(WysiwygComponent *item) const;

    WysiwygScene *scene = nullptr;
};

namespace {
const QString kDump = QStringLiteral("dump");
}

void TestSceneUndoCommands::init()
{
    scene = new WysiwygScene;
}

// The counters are read after the scene is gone, so a module or data object still alive is
// reported for the very test or row that left it behind. Probes on a test's own stack have already
// been destroyed here.
void TestSceneUndoCommands::cleanup()
{
    delete scene;
    scene = nullptr;
    QCOMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

// The data probe lives only for this call, while the returned component stays in the scene until
// it is removed or the scene is deleted. Tests that count commands must allow for the one pushed
// here, with the text "add".
WysiwygComponent *TestSceneUndoCommands::addProbe(const QString &caption, const QPoint &pos)
{
    VrenkDataProbe data;
    data.caption = caption;
    data.geometry.size = QSize(40, 20);
    data.languageData(QStringLiteral("en"))->text = QStringLiteral("hello");
    return scene->insertComponent(&data, QStringLiteral("add"), &pos, false);
}

// Both sides of a comparison need the same kDump argument, and so does fromString() when it reads
// such a string back.
QString TestSceneUndoCommands::dumpOf(WysiwygComponent *item) const
{
    return item->getComponentData()->toString(kDump, true);
}

// One name stands for itself. With more, the number counts repeats but the brackets list each name
// once: X, X, Y gives 3 elements and the list X,Y. The list holds up to four names, and dots
// follow the fourth.
void TestSceneUndoCommands::describeComponents_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << QStringList{"X"} << "X";
    QTest::newRow("repeated") << QStringList{"X", "X", "Y"} << "3 elements (X,Y)";
    QTest::newRow("two") << QStringList{"A", "B"} << "2 elements (A,B)";
    QTest::newRow("four distinct") << QStringList{"A", "B", "C", "D"} << "4 elements (A,B,C,D...)";
    QTest::newRow("five distinct") << QStringList{"A", "B", "C", "D", "E"} << "5 elements (A,B,C,D...)";
    QTest::newRow("same name twice") << QStringList{"A", "A"} << "2 elements (A)";
}

void TestSceneUndoCommands::describeComponents()
{
    QFETCH(QStringList, names);
    QTEST(SceneUndoCommand::describeComponents(names), "expected");
}

void TestSceneUndoCommands::addUndoRedo()
{
    // The spy is connected before the add, so it counts the one signal sent while the component
    // goes in.
    QSignalSpy modified(scene, &WysiwygScene::sceneModified);
    WysiwygComponent *item = addProbe();
    QVERIFY(item);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(scene->undoStack.count(), 1);
    QCOMPARE(scene->undoStack.text(0), QStringLiteral("add"));
    QCOMPARE(item->getKey(), QStringLiteral("Probe0"));
    // Taken now because item must not be used after the undo, which destroys the component.
    const QString before = dumpOf(item);

    scene->undoStack.undo();
    QCOMPARE(scene->componentByKey(QStringLiteral("Probe0")), nullptr);
    QVERIFY(scene->items().isEmpty());
    // The component leaves the scene at once, but its module may be destroyed only when the event
    // loop runs. QTRY_COMPARE keeps processing events until the count fits or time runs out.
    QTRY_COMPARE(ProbeModule::alive, 0);

    // The key is made anew on every redo: the first free one.
    scene->components.insert(QStringLiteral("Probe0"), nullptr);
    // A null entry holds Probe0 during the redo, which therefore has to choose Probe1. The entry
    // is taken out again right after, as it stands for no component.
    scene->undoStack.redo();
    scene->components.remove(QStringLiteral("Probe0"));
    WysiwygComponent *again = scene->componentByKey(QStringLiteral("Probe1"));
    QVERIFY(again);
    // The dump is the same although the key went from Probe0 to Probe1, so the key is not part of
    // it.
    QCOMPARE(dumpOf(again), before);
    QCOMPARE(probeModule(again)->lastIsNew, false);
}

// A class that cannot be created gives a null result and no sceneModified, yet the command stays
// on the stack. Undo and redo must then cope with a command that has no component.
void TestSceneUndoCommands::addOfUnknownClass()
{
    QSignalSpy modified(scene, &WysiwygScene::sceneModified);
    ComponentDataBase unregistered;
    QCOMPARE(scene->insertComponent(&unregistered, QStringLiteral("add"), nullptr, true), nullptr);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(scene->undoStack.count(), 1);
    scene->undoStack.undo();
    scene->undoStack.redo();
    QVERIFY(scene->items().isEmpty());

    // Built on its own and never pushed, so redo() and undo() are called by hand. The key stays
    // empty when redo() makes nothing, and undo() has to accept that.
    AddElementCommand command(scene, QStringLiteral("x"), QStringLiteral("NoSuchClass"), QString(), true, true);
    command.redo();
    QVERIFY(command.getKey().isEmpty());
    command.undo();
}

void TestSceneUndoCommands::removeTextsAndKeys()
{
    WysiwygComponent *x1 = addProbe(QStringLiteral("X"), QPoint(0, 0));
    WysiwygComponent *x2 = addProbe(QStringLiteral("X"), QPoint(50, 0));
    WysiwygComponent *y = addProbe(QStringLiteral("Y"), QPoint(100, 0));
    // The keys are kept as strings because the removals below destroy the components behind x1, x2
    // and y.
    const QStringList keys{x1->getKey(), x2->getKey(), y->getKey()};
    QCOMPARE(keys, QStringList({"Probe0", "Probe1", "Probe2"}));
    const QStringList dumps{dumpOf(x1), dumpOf(x2), dumpOf(y)};

    scene->pushRemoveCommand({keys.at(2)});
    QCOMPARE(scene->undoStack.text(scene->undoStack.count() - 1), QStringLiteral("Remove 'Y' !"));
    // Brings Y back under Probe2, so that the list of three keys is complete again for the next
    // removal.
    scene->undoStack.undo();

    QSignalSpy modified(scene, &WysiwygScene::sceneModified);
    // Three components go in one command and with one signal. The text takes their captions X, X
    // and Y, hence 3 elements but only two names.
    scene->pushRemoveCommand(keys);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(scene->undoStack.text(scene->undoStack.count() - 1), QStringLiteral("Remove '3 elements (X,Y)' !"));
    QVERIFY(scene->components.isEmpty());
    QVERIFY(scene->items().isEmpty());

    // Undoing a removal gives each component its old key back, unlike the redo of an add, which
    // looks for a free one. Commands further down the stack name components by key and depend on
    // this.
    scene->undoStack.undo();
    for (int i = 0; i < keys.size(); ++i) {
        WysiwygComponent *back = scene->componentByKey(keys.at(i));
        QVERIFY(back);
        QVERIFY(back->isEditable());
        QCOMPARE(dumpOf(back), dumps.at(i));
        QCOMPARE(probeModule(back)->lastIsNew, false);
    }
    // Waits until the removed modules are destroyed, leaving just the three restored ones.
    QTRY_COMPARE(ProbeModule::alive, 3);
}

void TestSceneUndoCommands::propertyChangeMerges()
{
    WysiwygComponent *item = addProbe();
    WysiwygComponent *other = addProbe(QString(), QPoint(100, 100));
    const QString original = dumpOf(item);
    const int commands = scene->undoStack.count();
    QObject field;
    // The field serves only as the identity of the gesture. Changes registered while the same
    // object continues it may merge.
    scene->continueGesture(&field);

    auto *snapshot = static_cast<VrenkDataProbe *>(probeModule(item)->getDataSnapshot());
    snapshot->caption = QStringLiteral("first");
    const QString first = snapshot->toString(kDump, true);
    scene->registerPropertyChange({item}, {first});
    QCOMPARE(scene->undoStack.count(), commands + 1);
    // The text uses the component's name from before the change. The caption was still empty then,
    // so it reads ProbeModule and not "first".
    QCOMPARE(scene->undoStack.text(commands), QStringLiteral("Change the properties of 'ProbeModule'"));
    QCOMPARE(dumpOf(item), first);
    // The module is handed the state it had before the change.
    QCOMPARE(probeModule(item)->previousDumps.last(), original);

    snapshot->caption = QStringLiteral("second");
    snapshot->languageData(QStringLiteral("de"))->text = QStringLiteral("hallo");
    const QString second = snapshot->toString(kDump, true);
    // Same key and same gesture: the command takes over "second" as its new state and keeps the
    // original as its old one. Count and text stay as they were.
    scene->registerPropertyChange({item}, {second});
    QCOMPARE(scene->undoStack.count(), commands + 1);
    QCOMPARE(scene->undoStack.text(commands), QStringLiteral("Change the properties of 'ProbeModule'"));
    QCOMPARE(dumpOf(item), second);

    // Other keys, or the same keys in another order, start a new step.
    scene->registerPropertyChange({item, other}, {first, dumpOf(other)});
    QCOMPARE(scene->undoStack.count(), commands + 2);
    QCOMPARE(scene->undoStack.text(commands + 1), QStringLiteral("Change the properties of '2 elements (second,ProbeModule)'"));
    scene->registerPropertyChange({other, item}, {dumpOf(other), second});
    QCOMPARE(scene->undoStack.count(), commands + 3);

    // The two undos take back the steps with two keys, the item going from second to first and
    // then to second again. The third undoes the merged step and goes straight to the original,
    // with no stop at "first".
    scene->undoStack.undo();
    scene->undoStack.undo();
    QCOMPARE(dumpOf(item), second);
    scene->undoStack.undo();
    QCOMPARE(dumpOf(item), original);
    scene->undoStack.redo();
    QCOMPARE(dumpOf(item), second);
}

void TestSceneUndoCommands::mergesStayInOneGesture_data()
{
    // Each letter one step of the user: a and b change the caption from two fields, n outside
    // any gesture; e ends the gesture, s saves, u undoes.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QString>("afterUndo");
    // The columns hold the commands left after the steps and the caption after one further undo.
    // Captions are the letter plus a running number: "aab" makes a1 and a2, which merge, then b3
    // as a second command, so the undo shows a2.
    QTest::newRow("one gesture") << "aaa" << 1 << "";
    QTest::newRow("outside gestures") << "nn" << 2 << "n1";
    QTest::newRow("two fields") << "aab" << 2 << "a2";
    QTest::newRow("gesture ended") << "aea" << 2 << "a1";
    QTest::newRow("saved in between") << "asa" << 2 << "a1";
    // QUndoStack does not merge into the command at the clean index, so a2 starts a new command
    // after the save. That one is no longer the saved state, and a3 merges into it.
    QTest::newRow("saved, then a run") << "asaa" << 2 << "a1";
    // b2 is undone and then dropped from the stack when a3 is pushed. a3 does not merge into a1,
    // whose gesture has ended, so two commands remain.
    QTest::newRow("undone in between") << "aebua" << 2 << "a1";
}

void TestSceneUndoCommands::mergesStayInOneGesture()
{
    QFETCH(QString, steps);
    WysiwygComponent *item = addProbe();
    const int before = scene->undoStack.count();
    QObject fieldA;
    QObject fieldB;
    int changes = 0;
    QString lastCaption;
    for (const QChar step : steps) {
        if (step == QLatin1Char('e')) {
            scene->endGesture();
        } else if (step == QLatin1Char('s')) {
            scene->undoStack.setClean();
        } else if (step == QLatin1Char('u')) {
            scene->undo();
        } else {
            if (step == QLatin1Char('n'))
                scene->endGesture();
            else
                scene->continueGesture(step == QLatin1Char('b') ? &fieldB : &fieldA);
            // Starts from the component's present state, so that the caption is the only thing
            // that changes.
            VrenkDataProbe changed;
            changed.fromString(dumpOf(item), kDump);
            lastCaption = QString(step) + QString::number(++changes);
            changed.caption = lastCaption;
            scene->registerPropertyChange({item}, {changed.toString(kDump, true)});
        }
    }
    // The add made by addProbe() is in "before" and is left out of the count.
    QTEST(int(scene->undoStack.count() - before), "commands");
    scene->undo();
    QTEST(static_cast<VrenkDataProbe *>(item->getComponentData())->caption, "afterUndo");
}

void TestSceneUndoCommands::propertyChangeTextCutAtAtSign()
{
    WysiwygComponent *item = addProbe(QStringLiteral("Name@hidden"));
    // A change to an identical state is still pushed as a command. The expected text ends right
    // before the '@', so the closing quote is missing too.
    scene->registerPropertyChange({item}, {dumpOf(item)});
    QCOMPARE(scene->undoStack.text(scene->undoStack.count() - 1), QStringLiteral("Change the properties of 'Name"));
}

void TestSceneUndoCommands::geometryTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("components");
    QTest::addColumn<QString>("expected");
    QTest::newRow("move one") << "move" << 1 << "Move ProbeModule";
    QTest::newRow("resize two") << "resize" << 2 << "Resize 2 elements (ProbeModule)";
    // The z index text names no component. Kinds without a wording of their own, as in the last
    // two rows, appear unchanged in front of the component's name.
    QTest::newRow("z index") << "z_index" << 2 << "Change z index";
    QTest::newRow("align left") << "align_left" << 1 << "Align left ProbeModule";
    QTest::newRow("align center") << "align_center" << 1 << "Align center ProbeModule";
    QTest::newRow("align right") << "align_right" << 1 << "Align right ProbeModule";
    QTest::newRow("align top") << "align_top" << 1 << "Align top ProbeModule";
    QTest::newRow("align middle") << "align_middle" << 1 << "Align middle ProbeModule";
    QTest::newRow("align bottom") << "align_bottom" << 1 << "Align bottom ProbeModule";
    QTest::newRow("rotation") << "rotation" << 1 << "rotation ProbeModule";
    QTest::newRow("other") << "**geometry changed**" << 1 << "**geometry changed** ProbeModule";
}

void TestSceneUndoCommands::geometryTexts()
{
    QFETCH(QString, kind);
    QFETCH(int, components);
    QStringList keys;
    QList<ComponentGeometry> geometries;
    for (int i = 0; i < components; ++i) {
        WysiwygComponent *item = addProbe(QString(), QPoint(50 * i, 0));
        keys.append(item->getKey());
        geometries.append(item->geometry);
    }
    // The text is ready after construction, so the command is never pushed and the components keep
    // their geometry.
    GeometryCommand command(scene, keys, kind, geometries);
    QTEST(command.text(), "expected");
}

void TestSceneUndoCommands::geometryMerges()
{
    WysiwygComponent *a = addProbe(QString(), QPoint(0, 0));
    WysiwygComponent *b = addProbe(QString(), QPoint(100, 0));
    const QStringList keys{a->getKey(), b->getKey()};
    const ComponentGeometry a0 = a->geometry;
    const ComponentGeometry b0 = b->geometry;
    const int commands = scene->undoStack.count();

    // Takes the geometry by value, so a0 and b0 stay untouched. Each dx counts from the geometry
    // passed in: the second push below leads to x = 9, not 14.
    auto moved = [](ComponentGeometry g, int dx) {
        g.pos.rx() += dx;
        return g;
    };
    scene->continueGesture(scene);
    scene->undoStack.push(new GeometryCommand(scene, keys, QStringLiteral("move"), {moved(a0, 5), moved(b0, 5)}));
    scene->undoStack.push(new GeometryCommand(scene, keys, QStringLiteral("move"), {moved(a0, 9), moved(b0, 9)}));
    QCOMPARE(scene->undoStack.count(), commands + 1);
    // Component, data and graphics item each hold the position, and all three must follow the
    // merged command.
    QCOMPARE(a->geometry.pos, QPoint(9, 0));
    QCOMPARE(b->getComponentData()->geometry.pos, QPoint(109, 0));
    QCOMPARE(a->pos(), QPointF(9, 0));

    ComponentGeometry resized = a->geometry;
    resized.size = QSize(60, 30);
    // Another kind does not merge, even with the gesture still running. The two moves after it
    // stay apart as well: one follows a resize, the other has a different key. That makes four
    // commands.
    scene->undoStack.push(new GeometryCommand(scene, {keys.at(0)}, QStringLiteral("resize"), {resized}));
    QCOMPARE(probeModule(a)->resizedCalls, 1);
    scene->undoStack.push(new GeometryCommand(scene, {keys.at(0)}, QStringLiteral("move"), {moved(resized, 1)}));
    scene->undoStack.push(new GeometryCommand(scene, {keys.at(1)}, QStringLiteral("move"), {moved(b0, 1)}));
    QCOMPARE(scene->undoStack.count(), commands + 4);

    // Goes by index() because undone commands stay on the stack and count() does not fall. b
    // passes from 101 over 109 back to 100.
    while (scene->undoStack.index() > commands)
        scene->undoStack.undo();
    QCOMPARE(a->geometry, a0);
    QCOMPARE(a->getComponentData()->geometry, a0);
    QCOMPARE(b->geometry, b0);
}

void TestSceneUndoCommands::missingComponentsAreSkipped()
{
    WysiwygComponent *item = addProbe();
    const QString key = item->getKey();
    scene->registerPropertyChange({item}, {dumpOf(item)});
    scene->undoStack.push(new GeometryCommand(scene, {key}, QStringLiteral("move"), {item->geometry}));
    // Takes the component away without a command, so the two commands above still name its key.
    // Their undo and redo must skip it and not bring it back.
    scene->removeComponentItem(item);
    scene->undoStack.undo();
    scene->undoStack.undo();
    scene->undoStack.redo();
    scene->undoStack.redo();
    QCOMPARE(scene->componentByKey(key), nullptr);

    // A key without component does not shift the states of the others.
    WysiwygComponent *a = addProbe(QStringLiteral("A"));
    WysiwygComponent *b = addProbe(QStringLiteral("B"));
    const QString a0 = dumpOf(a);
    const QString b0 = dumpOf(b);
    VrenkDataProbe changed;
    changed.caption = QStringLiteral("changed a");
    const QString a1 = changed.toString(kDump, true);
    changed.caption = QStringLiteral("changed b");
    const QString b1 = changed.toString(kDump, true);
    // States belong to keys by position. The middle key has no component and its state b0 must be
    // passed over, so that b receives b1.
    scene->undoStack.push(
        new PropertyChangeCommand(scene, {a->getKey(), QStringLiteral("Gone"), b->getKey()}, {a1, b0, b1}));
    QCOMPARE(dumpOf(a), a1);
    QCOMPARE(dumpOf(b), b1);
    scene->undoStack.undo();
    QCOMPARE(dumpOf(a), a0);
    QCOMPARE(dumpOf(b), b0);

    ComponentGeometry moved = b->geometry;
    moved.pos = QPoint(300, 300);
    // The same rule for geometries, here with the unknown key in first place: b has to take the
    // second entry, (300, 300), and not that of a.
    scene->undoStack.push(new GeometryCommand(scene, {QStringLiteral("Gone"), b->getKey()}, QStringLiteral("move"),
                                              {a->geometry, moved}));
    QCOMPARE(b->geometry.pos, QPoint(300, 300));
    scene->undoStack.undo();
    QCOMPARE(b->geometry.pos, QPoint(10, 10));
}

QV_TEST_MAIN(TestSceneUndoCommands)
#include "tst_SceneUndoCommands.moc"
#include "moc_ProbeComponent.cpp"
