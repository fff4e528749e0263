#include "app/MainWindow.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"

#include "support/InsertionFixture.h"
#include "support/PreviewGeneration.h"
#include "support/SavedComponent.h"

#include "app/ApplicationSettings.h"
#include "components/common/VrenkDataGeneric.h"
#include "inspector/PickerImageWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygInspectorSheet.h"
#include "util/FileSystemUtil.h"

#include "support/BrowserProbe.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QScrollBar>
#include <QtTest>

#include <memory>

// Where components inserted through the main window's entries land: in the free part of the page
// nearest the view, clear of one another and of the page's header band, in view once inserted and
// each one reachable by a click.
class TestInsertionPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fiveInARow_data();
    void fiveInARow();
    void largeKindsOnAFullModelPage();
    void fullViewGoesBelow();
    void fullPageGrowsBelow();
    void pictureKeepsClearOfItsNeighbour();

private:
    // The page's header band: a template component across the top of the page.
    QRectF addHeaderBand(int height);
    // The component that the entry inserts, null when none came.
    WysiwygComponent *insert(const QString &entry);
    QRectF outline(const WysiwygComponent *item) const;
    QRectF visibleArea() const;
    // Each new component covers none of the others and shows in the view (its top at least).
    void checkPlaced(const QList<WysiwygComponent *> &added);
    // The window as the user sees it, kept beside the tests to be looked at.
    void keepScreenshot(const QString &name);
    // A click on the middle of the part of the component that nothing covers selects it.
    bool clickSelects(WysiwygComponent *item, const QPointF &at);

    InsertionFixture fixture;
    std::unique_ptr<MainWindow> window;
    WysiwygVrenkScene *scene = nullptr;
};

void TestInsertionPlacement::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("placement")));
}

void TestInsertionPlacement::cleanupTestCase()
{
    fixture.tearDown();
}

void TestInsertionPlacement::init()
{
    window = InsertionFixture::startWindow(QStringLiteral("en"));
    QVERIFY(window);
    scene = window->getView()->getSiteScene();
    QVERIFY(scene);
}

void TestInsertionPlacement::cleanup()
{
    if (window) {
        window->getView()->setModified(false);
        window->close();
    }
    window.reset();
}

QRectF TestInsertionPlacement::addHeaderBand(int height)
{
    const std::unique_ptr<VrenkDataGeneric> band = savedComponent(QStringLiteral("VrenkDataColorZone"));
    const QRectF page = scene->pageRect();
    band->geometry.pos = page.topLeft().toPoint();
    band->geometry.size = QSize(int(page.width()), height);
    WysiwygComponent *item = scene->insertComponent(band.get(), QStringLiteral("template"), nullptr, false);
    return item ? outline(item) : QRectF();
}

WysiwygComponent *TestInsertionPlacement::insert(const QString &entry)
{
    QAction *action = window->getActionRegistry().getAction(entry);
    if (!action || !action->isEnabled())
        return nullptr;
    const QStringList before = scene->components.keys();
    action->trigger();
    for (auto it = scene->components.cbegin(); it != scene->components.cend(); ++it) {
        if (!before.contains(it.key()))
            return it.value();
    }
    return nullptr;
}

QRectF TestInsertionPlacement::outline(const WysiwygComponent *item) const
{
    return item->mapRectToScene(item->contentRect());
}

QRectF TestInsertionPlacement::visibleArea() const
{
    WysiwygTessalineView *view = window->getView();
    return view->mapToScene(view->viewport()->rect()).boundingRect().intersected(scene->pageRect());
}

void TestInsertionPlacement::checkPlaced(const QList<WysiwygComponent *> &added)
{
    const QList<QGraphicsItem *> all = scene->items();
    for (WysiwygComponent *item : added) {
        const QRectF mine = outline(item);
        const QByteArray name = item->getKey().toUtf8();
        for (QGraphicsItem *other : all) {
            if (other == item || other->type() != WysiwygComponent::Type)
                continue;
            const auto *component = static_cast<WysiwygComponent *>(other);
            const QByteArray both = name + " over " + component->getKey().toUtf8();
            QVERIFY2(!mine.intersects(outline(component)), both.constData());
        }
        QVERIFY2(scene->pageRect().contains(mine), name.constData());
    }
}

void TestInsertionPlacement::keepScreenshot(const QString &name)
{
    QCoreApplication::processEvents();
    window->grab().save(QStringLiteral(QV_BUILD_DIR "/tests/") + name + QStringLiteral(".png"));
}

bool TestInsertionPlacement::clickSelects(WysiwygComponent *item, const QPointF &at)
{
    WysiwygTessalineView *view = window->getView();
    scene->clearSelection();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(at));
    return scene->selectedComponents() == QList<WysiwygComponent *>({item});
}

void TestInsertionPlacement::fiveInARow_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("shop in the middle") << QStringList{"VrenkDataForm", "VrenkDataPhotoAlbum", "VrenkDataMarketPlace",
                                                       "VrenkDataButton", "VrenkDataText"};
    // The shop takes its own size once made, after four others took the top of the view.
    QTest::newRow("shop last") << QStringList{"VrenkDataForm", "VrenkDataPhotoAlbum", "VrenkDataButton",
                                              "VrenkDataText", "VrenkDataMarketPlace"};
}

void TestInsertionPlacement::fiveInARow()
{
    QFETCH(QStringList, entries);
    // A view that shows the whole page width and enough of its height for all five.
    window->showNormal();
    window->setGeometry(0, 0, 1600, 1500);
    WysiwygTessalineView *view = window->getView();
    QTRY_VERIFY(view->viewport()->height() > 1150);
    view->verticalScrollBar()->setValue(0);
    const QRectF band = addHeaderBand(120);
    QVERIFY(!band.isEmpty());
    const QRectF visible = visibleArea();

    QList<WysiwygComponent *> added;
    for (const QString &entry : std::as_const(entries)) {
        WysiwygComponent *item = insert(entry);
        QVERIFY2(item, qPrintable(entry));
        added << item;
    }
    for (int i = 0; i < added.size(); ++i) {
        const QRectF mine = outline(added.at(i));
        const QByteArray name = added.at(i)->getKey().toUtf8();
        QVERIFY2(visible.contains(mine), name.constData());
        QVERIFY2(!mine.intersects(band), name.constData());
        for (int j = 0; j < i; ++j) {
            const QByteArray both = name + " over " + added.at(j)->getKey().toUtf8();
            QVERIFY2(!mine.intersects(outline(added.at(j))), both.constData());
        }
        QVERIFY2(clickSelects(added.at(i), mine.center()), name.constData());
    }

    keepScreenshot(QStringLiteral("insertion_five_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));

    // The album takes its own size when it is made; undone and done again it comes back to the same place.
    WysiwygComponent *album = added.at(1);
    const QPoint placed = album->geometry.pos;
    const QString key = album->getKey();
    for (int i = 0; i < 4; ++i)
        scene->undo();
    QVERIFY(!scene->componentByKey(key));
    for (int i = 0; i < 4; ++i)
        scene->redo();
    QVERIFY(scene->componentByKey(key));
    QCOMPARE(scene->componentByKey(key)->geometry.pos, placed);
}

void TestInsertionPlacement::largeKindsOnAFullModelPage()
{
    // The model's home page: its title band, pictures and texts fill the view; the page is free below them.
    window.reset();
    const QString site = siteFolder(QStringLiteral("placement"), 1);
    QVERIFY(QDir(site).removeRecursively());
    QVERIFY(FileSystemUtil::copyDirectory(ApplicationSettings::getLibrarySitesFolder() + QStringLiteral("portfolio/"),
                                          site, QString()));
    const auto dropSite = qScopeGuard([&site] { QDir(site).removeRecursively(); });
    window = InsertionFixture::startWindow(QStringLiteral("en"));
    QVERIFY(window);
    scene = window->getView()->getSiteScene();
    window->showNormal();
    window->setGeometry(0, 0, 1100, 620);
    WysiwygTessalineView *view = window->getView();
    QTRY_VERIFY(view->viewport()->height() > 350);
    view->verticalScrollBar()->setValue(0);
    QVERIFY(scene->components.size() >= 9);
    double contentBottom = 0;
    for (const WysiwygComponent *item : std::as_const(scene->components))
        contentBottom = std::max(contentBottom, outline(item).bottom());
    QVERIFY(contentBottom > visibleArea().bottom());
    keepScreenshot(QStringLiteral("insertion_model_before"));

    QList<WysiwygComponent *> added;
    for (const char *entry : {"VrenkDataPhotoAlbum", "VrenkDataMarketPlace", "VrenkDataForm", "VrenkDataVideo"}) {
        WysiwygComponent *item = insert(QLatin1String(entry));
        QVERIFY2(item, entry);
        added << item;
        // In view once inserted: the whole of it, or its top when it is taller than the view.
        const QRectF mine = outline(item);
        const QRectF visible = visibleArea();
        QVERIFY2(mine.top() >= contentBottom, entry);
        QVERIFY2(visible.contains(mine.height() <= visible.height() ? mine : QRectF(mine.topLeft(), QSizeF(mine.width(), 20))),
                 entry);
        QVERIFY2(clickSelects(item, QPointF(mine.center().x(), mine.top() + 10)), entry);
        keepScreenshot(QStringLiteral("insertion_model_") + QLatin1String(entry));
    }
    checkPlaced(added);
}

void TestInsertionPlacement::fullViewGoesBelow()
{
    // No room left in the view: the components go to the room below it, and the view follows them.
    window->showNormal();
    window->setGeometry(0, 0, 900, 700);
    WysiwygTessalineView *view = window->getView();
    QTRY_VERIFY(view->viewport()->height() > 300);
    view->verticalScrollBar()->setValue(0);
    const double bandBottom = addHeaderBand(int(visibleArea().bottom()) + 10).bottom();

    QList<WysiwygComponent *> added;
    for (int i = 0; i < 3; ++i) {
        WysiwygComponent *item = insert(QStringLiteral("VrenkDataButton"));
        QVERIFY(item);
        added << item;
        const QRectF mine = outline(item);
        QVERIFY(mine.top() > bandBottom);
        QVERIFY(visibleArea().contains(mine));
        QVERIFY(clickSelects(item, mine.center()));
    }
    checkPlaced(added);
}

void TestInsertionPlacement::fullPageGrowsBelow()
{
    // A page with no room left at all: the components go below all that is on it, and the page grows.
    window->showNormal();
    window->setGeometry(0, 0, 900, 700);
    WysiwygTessalineView *view = window->getView();
    QTRY_VERIFY(view->viewport()->height() > 300);
    view->verticalScrollBar()->setValue(0);
    const double pageBottom = scene->pageRect().bottom();
    addHeaderBand(int(scene->pageRect().height()));

    // The page's end in view, drawn before the page grows.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();

    QList<WysiwygComponent *> added;
    for (int i = 0; i < 2; ++i) {
        WysiwygComponent *item = insert(QStringLiteral("VrenkDataButton"));
        QVERIFY(item);
        added << item;
        const QRectF mine = outline(item);
        QVERIFY(mine.top() > pageBottom);
        QVERIFY(visibleArea().contains(mine));
        QVERIFY(clickSelects(item, mine.center()));
    }
    checkPlaced(added);
    // What the window shows of the grown page is what a fresh paint shows: no former edge left.
    QWidget *port = view->viewport();
    scene->clearSelection();
    QCoreApplication::processEvents();
    QWidget *top = port->window();
    const QPoint origin = port->mapTo(top, QPoint(0, 0));
    const QImage shown = top->screen()
                             ->grabWindow(top->winId(), origin.x(), origin.y(), port->width(), port->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    view->resetCachedContent();
    const QImage fresh = port->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), fresh.size());
    QVERIFY(shown == fresh);
    // The page stays grown when its background is shown again before it is saved (a theme change does it).
    view->refreshPageBackground();
    QVERIFY(scene->pageRect().contains(outline(added.last())));
    // Undone and done again, the last one comes back to the same place.
    const QPoint placed = added.last()->geometry.pos;
    const QString key = added.last()->getKey();
    scene->undo();
    QVERIFY(!scene->componentByKey(key));
    scene->redo();
    QVERIFY(scene->componentByKey(key));
    QCOMPARE(scene->componentByKey(key)->geometry.pos, placed);
}

void TestInsertionPlacement::pictureKeepsClearOfItsNeighbour()
{
    window->showNormal();
    window->setGeometry(0, 0, 1200, 900);
    WysiwygTessalineView *view = window->getView();
    QTRY_VERIFY(view->viewport()->height() > 500);
    view->verticalScrollBar()->setValue(0);
    WysiwygComponent *text = insert(QStringLiteral("VrenkDataText"));
    WysiwygComponent *image = insert(QStringLiteral("VrenkDataImage"));
    QVERIFY(text && image);
    const QRectF textOutline = outline(text);
    const QRectF before = outline(image);
    QVERIFY(!before.intersects(textOutline));

    // A 400 x 300 picture picked in the image's sheet: twice the new image's size, kept clear of the text.
    WebProject *project = WebProject::currentProject();
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    QVERIFY(picture.save(project->projectContext().imagesPath() + QStringLiteral("wide.png")));
    QVERIFY(image->isSelected());
    WysiwygInspectorSheet *sheet = view->getInspector()->getSheet(QStringLiteral("InspectorImage_general"));
    auto *picker = sheet ? sheet->findChild<PickerImageWidget *>(QStringLiteral("bt_image_0")) : nullptr;
    QVERIFY(picker);
    const int steps = scene->undoStack.count();
    picker->setImagePath(QStringLiteral("wide.png"), false);
    QTRY_COMPARE(image->getComponentData()->geometry.size, QSize(200, 150));
    QVERIFY(image->getComponentData()->toString(QStringLiteral("dump"), true).contains(QLatin1String("\"wide.png\"")));
    const QRectF after = outline(image);
    QVERIFY2(!after.intersects(textOutline), qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
    QVERIFY(scene->pageRect().contains(after));
    keepScreenshot(QStringLiteral("picture_beside_text"));
    // The picture and the place it took are one step.
    QCOMPARE(scene->undoStack.count(), steps + 1);
    scene->undo();
    QCOMPARE(outline(scene->componentByKey(image->getKey())), before);
    scene->redo();
    image = scene->componentByKey(image->getKey());
    QCOMPARE(outline(image), after);

    // The generated page lays both out where the canvas shows them.
    window->save();
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QVERIFY(generatePreview(project));
    const QString previewFolder = project->projectContext().previewPath();
    const QString textId = static_cast<VrenkDataGeneric *>(text->getComponentData())->getHtmlId();
    const QString imageId = static_cast<VrenkDataGeneric *>(image->getComponentData())->getHtmlId();
    // Served from the site's folder: the preview takes its pictures from beside itself.
    writeProbe(previewFolder, {QStringLiteral("index.html")},
               QStringLiteral("var d=frame(0).document;var box=function(id){var r=d.getElementById(id).getBoundingClientRect();"
                              "return [r.left,r.top,r.width,r.height]};"
                              "when(function(){var i=d.getElementById('%2');i=i&&i.querySelector('img');"
                              "return d.readyState=='complete'&&i&&i.complete&&i.naturalWidth>0},"
                              "function(){done({text:box('%1'),image:box('%2')})});")
                   .arg(textId, imageId),
               QSize(1200, 1400));
    LocalHttpServer server(project->projectContext().rootPath());
    QVERIFY(server.start());
    const QJsonObject result = probeResult(server.url(QStringLiteral("$preview/probe.html")));
    QVERIFY(!result.isEmpty());
    auto rect = [&result](const char *key) {
        const QJsonArray box = result.value(QLatin1String(key)).toArray();
        return QRectF(box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(), box.at(3).toDouble());
    };
    const QRectF shownImage = rect("image");
    const QRectF shownText = rect("text");
    QCOMPARE(shownImage.size(), QSizeF(200, 150));
    QVERIFY(shownText.width() > 0 && shownText.height() > 0);
    QVERIFY2(!shownImage.intersects(shownText),
             qPrintable(QStringLiteral("image %1,%2 text %3,%4 %5x%6").arg(shownImage.x()).arg(shownImage.y())
                            .arg(shownText.x()).arg(shownText.y()).arg(shownText.width()).arg(shownText.height())));
}

QV_TEST_MAIN(TestInsertionPlacement)
#include "tst_InsertionPlacement.moc"
