/*
 * Drives the scene through dropped image files, pasted data and right clicks, then checks the
 * components, undo entries, imported files and menu entries that result. The tests work on a site
 * built fresh by init(), mostly hand the scene an event or a QMimeData, and read the outcome back
 * through the fixture. A plain kind and an overlay kind, both shown by the same small module,
 * supply a menu entry and a flag to test with. Where a menu would open, a ModalAnswers handler has
 * to be in place before the event is sent, because the entries are recorded inside that handler.
 */
#include "canvas/SiteViewFixture.h"

#include "components/common/VrenkModuleGeneric.h"
#include "inspector/ComponentsClipboard.h"
#include "references/ImageReference.h"
#include "support/ModalAnswers.h"
#include "support/SavedComponent.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

// A plain kind with one entry of its own in the context menu.
class VrenkDataKind : public VrenkDataGeneric
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<VrenkDataKind>(other); }
    WysiwygModuleGeneric *createModule() override;
};
XML_MAPPING_REGISTER_CLASS(VrenkDataKind)

// A kind that the Flash version shows as an HTML layer over the movie.
class VrenkDataOverlayKind : public VrenkDataKind
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<VrenkDataOverlayKind>(other); }
    // The flag that htmlOverlayDisablesZOrder() turns on. createModule() is inherited, so both
    // kinds get a KindModule and differ in their data alone.
    bool isHtmlOverlay() const override { return true; }
};
XML_MAPPING_REGISTER_CLASS(VrenkDataOverlayKind)

class KindModule : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *) override {}
    // Lets htmlOverlayDisablesZOrder() expect the rotation actions to stay enabled while the
    // z-order actions are off.
    bool isRotatable() override { return true; }
    // The entry has no key in the scene's actions, no action group and no submenu, which is how
    // contextMenu() tells it apart and reports it as "module".
    void populateContextMenu(QMenu *menu) override { menu->addAction(QStringLiteral("kind entry")); }
    QStringList getInspectorNames() override { return {QStringLiteral("InspectorGeometry")}; }
    QString getInspectorTitle() const override { return QStringLiteral("Kind"); }
};

// Defined down here because "new KindModule" needs the complete class, which comes after the data
// kinds.
WysiwygModuleGeneric *VrenkDataKind::createModule()
{
    return new KindModule;
}

class tst_WysiwygVrenkScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropImageFiles_data();
    void dropImageFiles();
    void pastedImageSizeAndPlace_data();
    void pastedImageSizeAndPlace();
    void pastedText_data();
    void pastedText();
    void pastePriorities();
    void nothingWithoutProject();
    void contextMenu_data();
    void contextMenu();
    void htmlOverlayDisablesZOrder();

private:
    QString makeImage(const QString &name, const QSize &size);
    void drop(const QMimeData &mime, const QPoint &pos);
    QStringList importedFiles() const;

    // Set up and torn down around each test row, so a check such as "one undo entry" counts from
    // an empty stack.
    SiteViewFixture site;
    // Lives as long as the test object, across the rows: a name used again, like photo.png, is
    // overwritten by the next row's picture.
    QTemporaryDir sources;
};

void tst_WysiwygVrenkScene::init()
{
    site.setUp();
}

void tst_WysiwygVrenkScene::cleanup()
{
    site.tearDown();
}

QString tst_WysiwygVrenkScene::makeImage(const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = sources.path() + QLatin1Char('/') + name;
    image.save(path, "PNG");
    return path;
}

// Sends the drop straight to the scene, with no drag enter or move before it and no view involved.
// sendEvent() returns after the event is handled, so the event on the stack and the caller's mime
// data live long enough.
void tst_WysiwygVrenkScene::drop(const QMimeData &mime, const QPoint &pos)
{
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setScenePos(pos);
    event.setMimeData(&mime);
    event.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(site.scene(), &event);
}

// Returns bare file names, without the folder, so a name can be compared directly with the
// reference that an image component saves.
QStringList tst_WysiwygVrenkScene::importedFiles() const
{
    // The folder comes from the fixture's project, not from the current one, so
    // nothingWithoutProject() can still look into it after clearing the current project.
    return QDir(site.project->projectContext().imagesPath()).entryList({QStringLiteral("vrenk_*")}, QDir::Files);
}

// The two rows stand for two outcomes: a single file is imported and becomes a component, while
// several files are just imported.
void tst_WysiwygVrenkScene::dropImageFiles_data()
{
    QTest::addColumn<int>("files");
    QTest::newRow("one file") << 1;
    QTest::newRow("three files") << 3;
}

void tst_WysiwygVrenkScene::dropImageFiles()
{
    QFETCH(int, files);
    QList<QUrl> urls;
    // The widths 60, 61 and 62 make the pictures differ in content as well as in name.
    for (int i = 0; i < files; ++i)
        urls.append(QUrl::fromLocalFile(makeImage(QStringLiteral("drop%1.png").arg(i), QSize(60 + i, 40))));
    QMimeData mime;
    mime.setUrls(urls);
    drop(mime, QPoint(30, 40));

    QCOMPARE(importedFiles().size(), files);
    const QList<WysiwygComponent *> inserted = site.components(true);
    // With one file the new component sits at the drop point, is selected and can be undone in one
    // step. With three, the images folder gains the files but neither the page nor the undo stack
    // changes.
    if (files == 1) {
        QCOMPARE(inserted.size(), 1);
        ComponentDataBase *image = inserted.first()->getComponentData();
        QCOMPARE(image->className(), QStringLiteral("VrenkDataImage"));
        QCOMPARE(image->geometry.pos, QPoint(30, 40));
        ImageReference shown;
        QVERIFY(readSavedMember(*image, QStringLiteral("roll_over/img"), &shown));
        QCOMPARE(shown.getRef(), importedFiles().first());
        QVERIFY(inserted.first()->isSelected());
        QCOMPARE(site.scene()->undoStack.count(), 1);
        QVERIFY(site.view->isModified());
    } else {
        QVERIFY(inserted.isEmpty());
        QCOMPARE(site.scene()->undoStack.count(), 0);
    }
}

void tst_WysiwygVrenkScene::pastedImageSizeAndPlace_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    // The page area of the home page is 800 x 1300.
    QTest::newRow("scaled into 200") << QSize(800, 400) << QPoint(10, 10) << QSize(200, 100) << QPoint(10, 10);
    // Both sides are below 200, so the picture keeps its size. Only larger ones shrink: 800 x 400
    // above becomes 200 x 100, a quarter of each side.
    QTest::newRow("small kept") << QSize(150, 90) << QPoint(10, 10) << QSize(150, 90) << QPoint(10, 10);
    // 790 + 150 would end at 940, past the page width of 800, so x moves back to 800 - 150 = 650.
    QTest::newRow("x beyond the page") << QSize(150, 90) << QPoint(790, 10) << QSize(150, 90) << QPoint(650, 10);
    // 1250 + 90 would end at 1340, past the page height of 1300, so y moves back to 1300 - 90 =
    // 1210.
    QTest::newRow("below the page") << QSize(150, 90) << QPoint(5, 1250) << QSize(150, 90) << QPoint(5, 1210);
    QTest::newRow("negatives") << QSize(150, 90) << QPoint(-5, -7) << QSize(150, 90) << QPoint(0, 0);
}

void tst_WysiwygVrenkScene::pastedImageSizeAndPlace()
{
    QFETCH(QSize, imageSize);
    QFETCH(QPoint, at);
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(makeImage(QStringLiteral("photo.png"), imageSize))});
    site.scene()->contextMenuPos = at;
    // The clipboard is emptied so that the inserted image can come from the mime data passed in
    // and from nowhere else. QClipboard takes ownership of the new object.
    QApplication::clipboard()->setMimeData(new QMimeData);
    site.scene()->pasteMimeData(&mime, &at);

    const QList<WysiwygComponent *> inserted = site.components(true);
    QCOMPARE(inserted.size(), 1);
    const ComponentGeometry &geometry = inserted.first()->getComponentData()->geometry;
    QCOMPARE(geometry.size, size);
    QCOMPARE(geometry.pos, pos);
    // The original pixel size is kept for the ratio even when the component is shown smaller: 800
    // x 400 is remembered next to a shown size of 200 x 100.
    QCOMPARE(geometry.size_kp_ratio, imageSize);
    QVERIFY(geometry.kp_ratio);
}

void tst_WysiwygVrenkScene::pastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    const QString open = QStringLiteral("<div style='font-family:Arial;font-size:13px;'>");
    // Each line of the text becomes a div of its own, and an empty line becomes an empty div:
    // "one", "" and "three" give three of them.
    const QString threeLines = open + "one</div>" + open + "</div>" + open + "three</div>";
    QTest::newRow("line feeds") << QStringLiteral("one\n\nthree") << threeLines;
    // U+2028, the Unicode line separator, has to split lines just as a line feed does, so the
    // expected HTML is the same.
    QTest::newRow("line separators") << QStringLiteral("one\u2028\u2028three") << threeLines;
    QTest::newRow("markup characters") << QStringLiteral("a<b\nAT&T") << open + "a&lt;b</div>" + open + "AT&amp;T</div>";
}

void tst_WysiwygVrenkScene::pastedText()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QMimeData mime;
    mime.setText(text);
    // The point lies to the right of the 800 pixel wide page. The new text is 100 wide, so its x
    // is expected at 800 - 100 = 700, while y stays at 20.
    const QPoint at(900, 20);
    site.scene()->pasteMimeData(&mime, &at);

    const QList<WysiwygComponent *> inserted = site.components(true);
    QCOMPARE(inserted.size(), 1);
    ComponentDataBase *data = inserted.first()->getComponentData();
    QCOMPARE(data->className(), QStringLiteral("VrenkDataText"));
    QCOMPARE(data->geometry.size, QSize(100, 100));
    QCOMPARE(data->geometry.pos, QPoint(700, 20));
    // The component holds the text as its data keeps any text read in: compare with a text read
    // with the HTML, as both save it.
    const std::unique_ptr<VrenkDataGeneric> expected = savedComponent(
        QStringLiteral("VrenkDataText"),
        savedLanguageRecord(QStringLiteral("VrenkLanguageDataText"), savedValue(QStringLiteral("text"), html)));
    const QDomDocument record = savedMember(*data, QStringLiteral("lang_datas"));
    // Two missing records would both print as empty strings and compare equal, so the record has
    // to exist before the comparison means anything.
    QVERIFY(!record.isNull());
    QCOMPARE(record.toString(), savedMember(*expected, QStringLiteral("lang_datas")).toString());
    QCOMPARE(site.scene()->undoStack.undoText(), QStringLiteral("Paste text"));
}

// Mime data often offers several formats at once. Two pairs are tried here, image with text and
// components with text, and in both the text has to lose.
void tst_WysiwygVrenkScene::pastePriorities()
{
    // An image beats text.
    QMimeData imageAndText;
    imageAndText.setUrls({QUrl::fromLocalFile(makeImage(QStringLiteral("p.png"), QSize(20, 20)))});
    imageAndText.setText(QStringLiteral("words"));
    const QPoint at(10, 10);
    site.scene()->pasteMimeData(&imageAndText, &at);
    QList<WysiwygComponent *> inserted = site.components(true);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first()->getComponentData()->className(), QStringLiteral("VrenkDataImage"));

    // Components beat text: the copied image comes back, not a text.
    inserted.first()->setSelected(true);
    site.scene()->action_copySelection();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(ComponentsClipboard::hasComponentsFormat(copied));
    QMimeData componentsAndText;
    // The clipboard owns its mime data and hands it out as const, so the formats are copied into a
    // local object to which text can be added.
    for (const QString &format : copied->formats())
        componentsAndText.setData(format, copied->data(format));
    componentsAndText.setText(QStringLiteral("words"));
    site.scene()->pasteMimeData(&componentsAndText, &at);
    inserted = site.components(true);
    // The first image is still on the page, so its pasted copy makes two.
    QCOMPARE(inserted.size(), 2);
    for (WysiwygComponent *item : std::as_const(inserted))
        QCOMPARE(item->getComponentData()->className(), QStringLiteral("VrenkDataImage"));
}

// Tries paste, drop and context menu with no current project. The mime data holds both an image
// and text, so neither kind may slip through.
void tst_WysiwygVrenkScene::nothingWithoutProject()
{
    WebProject::setCurrentProject(nullptr);
    QMimeData mime;
    mime.setText(QStringLiteral("words"));
    mime.setUrls({QUrl::fromLocalFile(makeImage(QStringLiteral("n.png"), QSize(20, 20)))});
    const QPoint at(10, 10);
    site.scene()->pasteMimeData(&mime, &at);
    drop(mime, at);
    int menus = 0;
    // Counts the menus that open. A right click without a project must not get this far, so the
    // count has to stay at 0.
    ModalAnswers answers(rejectEveryDialog, [&](QMenu *, const QPoint &) {
        ++menus;
        return nullptr;
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    QCoreApplication::sendEvent(site.scene(), &event);
    QVERIFY(site.components(true).isEmpty());
    QVERIFY(importedFiles().isEmpty());
    QCOMPARE(menus, 0);
}

void tst_WysiwygVrenkScene::contextMenu_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("entries");
    // Most of these names are keys in the scene's actions. "page properties", "transfer" and
    // "module" are labels that contextMenu() gives to entries without a key.
    const QStringList tail{"page properties", "select_all", "unselect"};
    const QStringList withSelection = QStringList{"delete", "cut", "copy", "paste", "duplicate"} + tail;
    QTest::newRow("none") << 0 << true << QStringList{"paste"} + tail + QStringList{"transfer"};
    QTest::newRow("none, one language") << 0 << false << QStringList{"paste"} + tail;
    // The module's own entries are expected for a single selected component only; the row with two
    // has none. "transfer" depends on the site being multilingual, not on the selection.
    QTest::newRow("one") << 1 << false << QStringList{"module"} + withSelection;
    QTest::newRow("several") << 2 << true << withSelection + QStringList{"transfer"};
}

void tst_WysiwygVrenkScene::contextMenu()
{
    QFETCH(int, selected);
    QFETCH(bool, multilingual);
    QFETCH(QStringList, entries);
    site.project->multilanguage().setMultilanguage(multilingual);
    QAction pageProperties(QStringLiteral("page properties"));
    site.scene()->pagePropertiesAction = &pageProperties;
    QList<WysiwygComponent *> items;
    for (int i = 0; i < 2; ++i) {
        VrenkDataKind data;
        // The two components cover x from 0 to 50 and from 100 to 150, so they do not overlap. The
        // rows with nothing selected rely on insertion leaving both unselected.
        data.geometry.pos = QPoint(100 * i, 0);
        data.geometry.size = QSize(50, 50);
        items.append(site.scene()->insertComponent(&data, QStringLiteral("add"), nullptr, false));
        QVERIFY(items.last());
    }
    for (int i = 0; i < selected; ++i)
        items.at(i)->setSelected(true);

    QStringList shown;
    ModalAnswers answers(rejectEveryDialog, [&](QMenu *menu, const QPoint &) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            // The order of the checks matters: actions with a key first, then the two known by
            // their address, then groups and submenus, which are left out. What remains belongs to
            // the module, and neighbouring entries of that sort count as one "module".
            const QString name = site.scene()->actions.key(action);
            if (!name.isEmpty())
                shown.append(name);
            else if (action == &pageProperties)
                shown.append(QStringLiteral("page properties"));
            else if (action == site.scene()->transferLanguagesAction)
                shown.append(QStringLiteral("transfer"));
            else if (action->actionGroup() || action->menu())
                continue;
            else if (shown.isEmpty() || shown.last() != QLatin1String("module"))
                shown.append(QStringLiteral("module"));
        }
        return nullptr;
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    // The point lies clear of both components. The fractions tell rounding from truncation: 200.6
    // has to become 201, where cutting off would give 200.
    event.setScenePos(QPointF(300.4, 200.6));
    QCoreApplication::sendEvent(site.scene(), &event);
    QCOMPARE(shown, entries);
    QCOMPARE(site.scene()->contextMenuPos, QPoint(300, 201));
}

void tst_WysiwygVrenkScene::htmlOverlayDisablesZOrder()
{
    WysiwygVrenkScene *scene = site.scene();
    QMenu menu;
    scene->populateGeometryMenu(&menu);
    VrenkDataKind plain;
    plain.geometry.size = QSize(40, 40);
    VrenkDataOverlayKind overlay;
    overlay.geometry.size = QSize(40, 40);
    WysiwygComponent *first = scene->insertComponent(&plain, QStringLiteral("add"), nullptr, false);
    WysiwygComponent *second = scene->insertComponent(&overlay, QStringLiteral("add"), nullptr, false);
    QVERIFY(first && second);

    first->setSelected(true);
    // Called by hand after each change of selection, so the checks do not depend on when the scene
    // refreshes its actions by itself.
    scene->updateActionsState();
    QVERIFY(scene->zOrderActions->isEnabled());
    // Adds to the selection, so the plain component stays selected too. One overlay among the
    // selected components is enough to disable the z-order actions, while rotating, aligning and
    // copying remain possible.
    second->setSelected(true);
    scene->updateActionsState();
    QVERIFY(!scene->zOrderActions->isEnabled());
    QVERIFY(scene->rotationActions->isEnabled());
    QVERIFY(scene->alignActions->isEnabled());
    QVERIFY(scene->actions.value(QStringLiteral("copy"))->isEnabled());
    scene->clearSelection();
    scene->updateActionsState();
    QVERIFY(!scene->zOrderActions->isEnabled());
    QVERIFY(!scene->actions.value(QStringLiteral("copy"))->isEnabled());
}

// KindModule and the test class use Q_OBJECT inside a .cpp file, so their generated meta-object
// code has to be included at the end, after both declarations.
QV_TEST_MAIN(tst_WysiwygVrenkScene)
#include "tst_WysiwygVrenkScene.moc"
