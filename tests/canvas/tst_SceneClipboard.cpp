/*
 * Drives the page scene's edit actions through the application clipboard and checks the resulting
 * components, their positions and the undo stack. Copying turns the selection into XML under a
 * private clipboard format; pasting reads it back, shifts the copies by a count of earlier pastes,
 * keeps them on the page and leaves them selected. That count and the clipboard content outlive a
 * single call, so the order of copies and pastes within a test matters, and the clipboard is
 * emptied before each test. Two tests call the components clipboard directly, without the scene's
 * paste.
 */
#include "support/CanvasFixture.h"

#include "inspector/ComponentsClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

// Cut, copy, paste, duplicate, removal and select all on the page scene, through the
// system clipboard, and the components clipboard's own rules for repeated pastes.
class TestSceneClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyAndPasteRepeatedly();
    void pasteBringsComponentsOntoThePage();
    void cut();
    void duplicate();
    void deleteAndSelectAll();
    void clipboardText();
    void repeatOffsetsByContext();
    void foreignClipboardContent_data();
    void foreignClipboardContent();

private:
    // Pasting leaves just the new components selected, so this is right only until the selection
    // changes again.
    QList<WysiwygComponent *> pasted() const { return scene->selectedComponents(); }
    QAction *action(const char *name) const { return scene->actions.value(QString::fromLatin1(name)); }

    CanvasFixture canvas;
    // Points into the fixture: it is set anew by init() and no longer valid after tearDown().
    WysiwygScene *scene = nullptr;
};

void TestSceneClipboard::init()
{
    canvas.setUp(false);
    scene = canvas.scene;
    // Content left by an earlier test would count: duplicating with nothing selected pastes
    // whatever the clipboard holds.
    QApplication::clipboard()->clear();
}

void TestSceneClipboard::cleanup()
{
    // The fixture has to go first, since the counters can reach zero only when the scene has freed
    // its modules and data.
    canvas.tearDown();
    QCOMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

void TestSceneClipboard::copyAndPasteRepeatedly()
{
    WysiwygComponent *low = canvas.add(QRect(100, 100, 40, 40), 4);
    WysiwygComponent *high = canvas.add(QRect(300, 200, 60, 20), 8);
    canvas.add(QRect(0, 0, 10, 10), 20);
    static_cast<VrenkDataProbe *>(low->getComponentData())->caption = QStringLiteral("low");
    // Selected top first: the paste still keeps the stacking order.
    high->setSelected(true);
    low->setSelected(true);
    action("copy")->trigger();
    QVERIFY(ComponentsClipboard::hasComponentsFormat(QApplication::clipboard()->mimeData()));
    // The spy starts after the copy, so it counts only what the pastes report.
    QSignalSpy modified(scene, &WysiwygScene::sceneModified);

    for (int round = 1; round <= 3; ++round) {
        // Each round pastes the same clipboard content. The shift is counted from the copied
        // position, 10 units per paste: the third copy of the low component lands at (130, 130).
        action("paste")->trigger();
        const QList<WysiwygComponent *> copies = pasted();
        QCOMPARE(copies.size(), 2);
        WysiwygComponent *lowCopy = nullptr;
        WysiwygComponent *highCopy = nullptr;
        // The copies are told apart by size, because the order of the selected components is not
        // something to rely on.
        for (WysiwygComponent *copy : copies)
            (copy->geometry.size == QSize(40, 40) ? lowCopy : highCopy) = copy;
        QVERIFY(lowCopy && highCopy);
        QCOMPARE(lowCopy->geometry.pos, QPoint(100 + 10 * round, 100 + 10 * round));
        QCOMPARE(highCopy->geometry.pos, QPoint(300 + 10 * round, 200 + 10 * round));
        QCOMPARE(static_cast<VrenkDataProbe *>(lowCopy->getComponentData())->caption, QStringLiteral("low"));
        // The originals lie at 4 and 8, and the copies keep that distance of 4. As a group they go
        // above everything on the page, including the unselected component at 20.
        QCOMPARE(highCopy->geometry.z, lowCopy->geometry.z + 4);
        QCOMPARE(highCopy->geometry.z, scene->maximumZ());
    }
    // Three originals and three pastes of two make nine.
    QCOMPARE(scene->components.size(), 9);
    // A paste is a single undo step whatever the number of components: three additions and three
    // pastes.
    QCOMPARE(scene->undoStack.count(), 6);
    QCOMPARE(scene->undoStack.text(3), QStringLiteral("&Paste(2)"));
    QVERIFY(modified.count() >= 3);

    scene->undo();
    // One undo takes back both components of the last paste, and the selection ends up empty.
    QCOMPARE(scene->components.size(), 7);
    QVERIFY(scene->selectedComponents().isEmpty());
}

void TestSceneClipboard::pasteBringsComponentsOntoThePage()
{
    // Page area bottom at 990.
    WysiwygComponent *low = canvas.add(QRect(100, 985, 40, 50), 0);
    WysiwygComponent *tall = canvas.add(QRect(300, 990, 40, 1200), 4);
    low->setSelected(true);
    tall->setSelected(true);
    scene->action_copySelection();
    scene->action_pasteSelection();
    QList<QPoint> positions;
    for (WysiwygComponent *copy : pasted())
        positions.append(copy->geometry.pos);
    // Sorted by x, as the expected list needs a fixed order.
    std::sort(positions.begin(), positions.end(), [](const QPoint &a, const QPoint &b) { return a.x() < b.x(); });
    // The shift of 10 would put the low copy at y 995 with its end at 1045, so it is moved up to
    // 990 - 50 = 940. The tall one, 1200 high, cannot fit at all and starts at the top, 0.
    QCOMPARE(positions, QList<QPoint>({QPoint(110, 940), QPoint(310, 0)}));
    QCOMPARE(scene->undoStack.text(2), QStringLiteral("(2)")); // not sent by an action
}

void TestSceneClipboard::cut()
{
    WysiwygComponent *a = canvas.add(QRect(100, 100, 40, 40), 0);
    canvas.add(QRect(200, 100, 40, 40), 4);
    canvas.add(QRect(300, 100, 40, 40), 8);
    a->setSelected(true);
    action("cut")->trigger();
    QCOMPARE(scene->components.size(), 2);
    // The copying half of a cut leaves no undo step: three additions and one removal.
    QCOMPARE(scene->undoStack.count(), 4);
    // Cutting one component uses the text of a plain removal; cutting several has a text of its
    // own, checked below.
    QCOMPARE(scene->undoStack.text(3), QStringLiteral("Remove 'ProbeModule' !"));
    QVERIFY(ComponentsClipboard::hasComponentsFormat(QApplication::clipboard()->mimeData()));

    scene->action_selectAllComponents();
    action("cut")->trigger();
    QVERIFY(scene->components.isEmpty());
    QCOMPARE(scene->undoStack.count(), 5);
    QCOMPARE(scene->undoStack.text(4), QStringLiteral("Cut (2) elements"));
    // A single undo brings both components back, while the clipboard keeps what was cut.
    scene->undo();
    QCOMPARE(scene->components.size(), 2);

    // What was cut comes back from the clipboard.
    scene->action_pasteSelection();
    QCOMPARE(scene->components.size(), 4);
}

void TestSceneClipboard::duplicate()
{
    // Nothing selected, nothing on the clipboard: nothing happens.
    action("duplicate")->trigger();
    QVERIFY(scene->components.isEmpty());
    QVERIFY(!ComponentsClipboard::hasComponentsFormat(QApplication::clipboard()->mimeData()));

    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40), 0);
    item->setSelected(true);
    action("duplicate")->trigger();
    QCOMPARE(scene->components.size(), 2);
    QCOMPARE(pasted().size(), 1);
    // Duplicating goes through the clipboard like a copy and a paste, so the first duplicate is
    // shifted by one step of 10.
    QCOMPARE(pasted().first()->geometry.pos, QPoint(110, 110));
    QCOMPARE(scene->undoStack.text(1), QStringLiteral("Duplicate(1)"));

    // Nothing selected: the clipboard's content comes again; the empty copy restarted the count.
    scene->clearSelection();
    action("duplicate")->trigger();
    QCOMPARE(scene->components.size(), 3);
    // A count that had gone on would give (120, 120).
    QCOMPARE(pasted().first()->geometry.pos, QPoint(110, 110));
}

void TestSceneClipboard::deleteAndSelectAll()
{
    WysiwygComponent *a = canvas.add(QRect(100, 100, 40, 40), 0);
    WysiwygComponent *b = canvas.add(QRect(200, 100, 40, 40), 4);
    WysiwygComponent *shown = canvas.add(QRect(300, 100, 40, 40), 8, 0, QStringLiteral("template"));
    // The overload has to be named because QGraphicsScene has a selectionChanged signal without
    // arguments too.
    QSignalSpy changes(scene, qOverload<const QList<WysiwygComponent *> &, bool>(&WysiwygScene::selectionChanged));
    action("select_all")->trigger();
    QVERIFY(a->isSelected() && b->isSelected());
    // Components shown from another page's template are left out of Select All.
    QVERIFY(!shown->isSelected());
    // Selecting all reports one change for the whole set, not one per component.
    QCOMPARE(changes.count(), 1);

    action("unselect")->trigger();
    QCOMPARE(scene->countSelectedComponents(), 0);

    // Taken before the deletion, this number is also the index of the next command, which text()
    // reads below.
    const int commands = scene->undoStack.count();
    action("delete")->trigger(); // nothing selected
    QCOMPARE(scene->undoStack.count(), commands);
    a->setSelected(true);
    b->setSelected(true);
    action("delete")->trigger();
    // The template component is the one that remains.
    QCOMPARE(scene->components.size(), 1);
    QCOMPARE(scene->undoStack.text(commands), QStringLiteral("Remove '2 elements (ProbeModule)' !"));
}

void TestSceneClipboard::clipboardText()
{
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40), 0);
    // An empty list is refused and leaves no components format on the clipboard.
    QVERIFY(!ComponentsClipboard::copyToClipboard({}, QString(), QString(), QString()));
    QVERIFY(!ComponentsClipboard::hasComponentsFormat(QApplication::clipboard()->mimeData()));
    QVERIFY(ComponentsClipboard::copyToClipboard({item}, QStringLiteral("/site/web_project.xml"),
                                                 QStringLiteral("/site/resources/"), QStringLiteral("home.wpml")));
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    // Pasting looks the data up by this exact string, so programs with different spellings could
    // not exchange components.
    QCOMPARE(ComponentsClipboard::mimeFormat(),
             QStringLiteral("application/x-qt-windows-mime;version='2.5';value='tessaline_components'"));
    const QString text = QString::fromUtf8(mime->data(ComponentsClipboard::mimeFormat()));
    QVERIFY(text.startsWith(QStringLiteral("<?xml")));
    QVERIFY(text.contains(QStringLiteral("<dump>\n  <context>\n    <key val=\"/site/web_project.xml\"")));
    QVERIFY(text.contains(QStringLiteral("<path_resources val=\"/site/resources/\"")));
    QVERIFY(text.contains(QStringLiteral("<key_page val=\"home.wpml\"")));
    QVERIFY(text.contains(QStringLiteral("<list_components>\n    <OBJECT type=\"VrenkDataProbe\">")));

    ComponentsClipboard record;
    // The root name has to be the one the text was written with.
    QVERIFY(record.fromString(text, QStringLiteral("dump")));
    QCOMPARE(record.getKey(), QStringLiteral("/site/web_project.xml"));
    QCOMPARE(record.getKeyPage(), QStringLiteral("home.wpml"));
    QCOMPARE(record.context.getPathResources(), QStringLiteral("/site/resources/"));
    QCOMPARE(record.list_components.size(), 1);
    QVERIFY(!ComponentsClipboard::hasComponentsFormat(nullptr));
}

void TestSceneClipboard::repeatOffsetsByContext()
{
    WysiwygComponent *item = canvas.add(QRect(100, 100, 40, 40), 0);
    const QString site = QStringLiteral("/a/web_project.xml");
    const QString other = QStringLiteral("/b/web_project.xml");
    const QString res = QStringLiteral("/a/resources/");
    // Pastes without a scene and gives the position of the one component, or (-1, -1) if there is
    // not exactly one. The pasted data belongs to the caller, so it is freed once the position has
    // been read.
    auto pasteInto = [&](const QString &key, const QString &page) {
        const QList<ComponentDataBase *> list =
            ComponentsClipboard::pasteFromMimeData(QApplication::clipboard()->mimeData(), key, res, page);
        const QPoint pos = list.size() == 1 ? list.first()->geometry.pos : QPoint(-1, -1);
        qDeleteAll(list);
        return pos;
    };
    ComponentsClipboard::copyToClipboard({item}, site, res, QStringLiteral("p1"));
    // Another page of the same project gets the original position, and this does not touch the
    // count.
    QCOMPARE(pasteInto(site, QStringLiteral("p2")), QPoint(100, 100));
    QCOMPARE(pasteInto(site, QStringLiteral("p1")), QPoint(110, 110));
    QCOMPARE(pasteInto(site, QStringLiteral("p1")), QPoint(120, 120));
    QCOMPARE(pasteInto(site, QStringLiteral("p2")), QPoint(100, 100)); // count kept
    // This is the third paste into p1: 100 + 3 * 10, although a paste into p2 came in between.
    QCOMPARE(pasteInto(site, QStringLiteral("p1")), QPoint(130, 130));
    QCOMPARE(pasteInto(other, QStringLiteral("p1")), QPoint(100, 100)); // count restarts
    QCOMPARE(pasteInto(site, QStringLiteral("p1")), QPoint(110, 110));
    ComponentsClipboard::copyToClipboard({}, site, res, QStringLiteral("p1")); // resets, copies nothing
    // The empty copy left the item on the clipboard but set the count back; otherwise this would
    // be the second paste, at (120, 120).
    QCOMPARE(pasteInto(site, QStringLiteral("p1")), QPoint(110, 110));
    QVERIFY(ComponentsClipboard::pasteFromMimeData(nullptr, site, res, QStringLiteral("p1")).isEmpty());
}

void TestSceneClipboard::foreignClipboardContent_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("plain text") << QStringLiteral("text/plain") << QByteArray("hello");
    // The format is right, but the root element is not the one that copying writes.
    QTest::newRow("other root") << ComponentsClipboard::mimeFormat()
                                << QByteArray("<?xml version=\"1.0\"?><page><list_components/></page>");
    QTest::newRow("not XML") << ComponentsClipboard::mimeFormat() << QByteArray("<dump><list_comp");
    // This text is well-formed and has the right root, yet yields no component, so the paste must
    // stop at an empty list.
    QTest::newRow("unknown kind only")
        << ComponentsClipboard::mimeFormat()
        << QByteArray("<dump><list_components><OBJECT type=\"VrenkDataNothing\"/></list_components></dump>");
}

void TestSceneClipboard::foreignClipboardContent()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, content);
    auto *mime = new QMimeData;
    mime->setData(format, content);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    action("paste")->trigger();
    QVERIFY(scene->components.isEmpty());
    // Even an empty paste command would show up here as an undo step that does nothing.
    QCOMPARE(scene->undoStack.count(), 0);
}

QV_TEST_MAIN(TestSceneClipboard)
#include "tst_SceneClipboard.moc"
#include "moc_ProbeComponent.cpp"
