#include "app/MainWindow.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"

#include "support/InsertionFixture.h"
#include "support/SavedComponent.h"

#include <QScrollBar>
#include <QtTest>

#include <memory>

// Where components inserted through the main window's entries land: in the free part of the page
// in view, clear of one another and of the page's header band, each one reachable by a click.
class TestInsertionPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fiveInARow();
    void fullViewCascades();

private:
    // The page's header band: a template component across the top of the page.
    QRectF addHeaderBand(int height);
    // The component that the entry inserts, null when none came.
    WysiwygComponent *insert(const QString &entry);
    QRectF outline(const WysiwygComponent *item) const;
    QRectF visibleArea() const;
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

bool TestInsertionPlacement::clickSelects(WysiwygComponent *item, const QPointF &at)
{
    WysiwygTessalineView *view = window->getView();
    scene->clearSelection();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(at));
    return scene->selectedComponents() == QList<WysiwygComponent *>({item});
}

void TestInsertionPlacement::fiveInARow()
{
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
    for (const char *entry : {"VrenkDataForm", "VrenkDataPhotoAlbum", "VrenkDataMarketPlace", "VrenkDataButton",
                              "VrenkDataText"}) {
        WysiwygComponent *item = insert(QLatin1String(entry));
        QVERIFY2(item, entry);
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

void TestInsertionPlacement::fullViewCascades()
{
    // A view with no room left: the components cascade, each one still showing a corner to click.
    window->showNormal();
    window->setGeometry(0, 0, 900, 700);
    WysiwygTessalineView *view = window->getView();
    QTRY_VERIFY(view->viewport()->height() > 300);
    view->verticalScrollBar()->setValue(0);
    const QRectF visible = visibleArea();
    addHeaderBand(int(visible.bottom()) + 10);

    QList<WysiwygComponent *> added;
    for (int i = 0; i < 3; ++i) {
        WysiwygComponent *item = insert(QStringLiteral("VrenkDataButton"));
        QVERIFY(item);
        added << item;
    }
    for (int i = 0; i < added.size(); ++i) {
        const QRectF mine = outline(added.at(i));
        for (int j = 0; j < i; ++j)
            QVERIFY(outline(added.at(j)).topLeft() != mine.topLeft());
        // The top left corner: the ones inserted later lie below and to the right.
        QVERIFY(clickSelects(added.at(i), mine.topLeft() + QPointF(4, 4)));
    }
}

QV_TEST_MAIN(TestInsertionPlacement)
#include "tst_InsertionPlacement.moc"
