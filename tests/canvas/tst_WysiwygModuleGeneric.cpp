/*
 * Checks the defaults, data ownership, pixmap cache and scene actions of WysiwygModuleGeneric.
 * PlainModule stands alone to show what a module does without a component, while probe components
 * inserted into a scene show how its actions reach the inspector and the undo stack. Leaks are
 * found by counting live probes, both inside the data test and in cleanup.
 */
#include "support/ProbeComponent.h"

#include "inspector/WysiwygInspector.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"

#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

// Makes a view whose inspector can be created without registering any sheets through this hook.
class CanvasView : public WysiwygView
{
public:
    using WysiwygView::WysiwygView;

protected:
    void registerInspectorSheets() override {}
};

// A module whose kind keeps every default of the interface.
class PlainModule : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *) override {}
    QStringList getInspectorNames() override { return {}; }
    QString getInspectorTitle() const override { return QString(); }
};

class TestWysiwygModuleGeneric : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void defaults();
    void setDataMakesSnapshot();
    void cachedPixmap();
    void showInspector();
    void removeAndRepaint();
};

void TestWysiwygModuleGeneric::cleanup()
{
    // QTRY_COMPARE keeps the event loop running until the count matches or time runs out, so
    // modules whose deletion is deferred still get to zero.
    QTRY_COMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

void TestWysiwygModuleGeneric::defaults()
{
    PlainModule module;
    QCOMPARE(module.parent(), nullptr);
    QCOMPARE(module.getComponent(), nullptr);
    QCOMPARE(module.getComponentData(), nullptr);
    QCOMPARE(module.getDataSnapshot(), nullptr);
    QCOMPARE(module.getComponentName(), QStringLiteral("PlainModule"));
    QVERIFY(module.getActionButtons().isEmpty());
    QVERIFY(module.getEditModeInspectorNames().isEmpty());
    QVERIFY(!module.isRotatable());
    QVERIFY(!module.hasEditMode());
    // With nothing passed in, the default reports the change as not handled.
    QVERIFY(!module.onPropertyChanged(nullptr, nullptr, nullptr));
    QMimeData mime;
    QVERIFY(!module.acceptsMimeData(&mime));
    // There is no component to take a z value from, so the result is 0.
    QCOMPARE(module.getCanvasZValue(), 0);

    VrenkDataProbe data;
    // An unset ratio falls back to 100 by 100, a square; once size_kp_ratio is filled in, it is
    // returned as it is.
    QCOMPARE(module.getAspectRatioSize(&data), QSize(100, 100));
    data.geometry.size_kp_ratio = QSize(4, 3);
    QCOMPARE(module.getAspectRatioSize(&data), QSize(4, 3));
    QCOMPARE(module.getBorderSize(&data), 0);
}

void TestWysiwygModuleGeneric::setDataMakesSnapshot()
{
    {
        PlainModule module;
        auto *first = new VrenkDataProbe;
        first->caption = QStringLiteral("first");
        first->languageData(QStringLiteral("en"))->text = QStringLiteral("hello");
        module.setData(first);
        // One is the object passed in, which the module now owns, and the other is its snapshot.
        QCOMPARE(VrenkDataProbe::alive, 2);
        QCOMPARE(module.getComponentData(), first);
        auto *snapshot = dynamic_cast<VrenkDataProbe *>(module.getDataSnapshot());
        QVERIFY(snapshot);
        QVERIFY(snapshot != first);
        // Comparing dumps shows that the snapshot carries the same content, including the text
        // stored per language, in a separate object.
        QCOMPARE(snapshot->toString(QStringLiteral("dump"), true), first->toString(QStringLiteral("dump"), true));

        // A second call frees the first data and its snapshot.
        module.setData(new VrenkDataProbe);
        QCOMPARE(VrenkDataProbe::alive, 2);
        QCOMPARE(static_cast<VrenkDataProbe *>(module.getComponentData())->caption, QString());

        // A class the factory cannot make leaves no snapshot.
        module.setData(new ComponentDataBase);
        // The previous pair has been freed, and the base class is not counted, so nothing is left
        // alive.
        QCOMPARE(VrenkDataProbe::alive, 0);
        QCOMPARE(module.getDataSnapshot(), nullptr);
        // Leaves a counted pair in place for the destructor to free.
        module.setData(new VrenkDataProbe);
    }
    QCOMPARE(VrenkDataProbe::alive, 0);
}

void TestWysiwygModuleGeneric::cachedPixmap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QPixmap wide(32, 16);
    wide.fill(Qt::red);
    QVERIFY(wide.save(path));

    QPixmap *scaled = WysiwygModuleGeneric::cachedPixmap(QStringLiteral("wide16"), path, QSize(16, 16));
    QVERIFY(scaled);
    // The aspect ratio is kept: 32 by 16 fitted into 16 by 16 becomes 16 by 8.
    QCOMPARE(scaled->size(), QSize(16, 8));
    // The key alone decides a hit. Path and size are ignored the second time, and the same pointer
    // comes back, so a different size needs a different key.
    QCOMPARE(WysiwygModuleGeneric::cachedPixmap(QStringLiteral("wide16"), QString(), QSize(4, 4)), scaled);
    QCOMPARE(scaled->size(), QSize(16, 8));

    QCOMPARE(WysiwygModuleGeneric::cachedPixmap(QStringLiteral("wide"), path, QSize(-1, -1))->size(), QSize(32, 16));
    // One negative dimension is enough to turn scaling off, so the width of 10 has no effect.
    QCOMPARE(WysiwygModuleGeneric::cachedPixmap(QStringLiteral("height only"), path, QSize(10, -1))->size(),
             QSize(32, 16));
    // A file that cannot be loaded still yields a pointer, to a null pixmap, so callers have to
    // test isNull() and not the pointer.
    QVERIFY(WysiwygModuleGeneric::cachedPixmap(QStringLiteral("missing"), dir.filePath(QStringLiteral("no.png")),
                                               QSize(8, 8))
                ->isNull());
}

void TestWysiwygModuleGeneric::showInspector()
{
    CanvasView view;
    auto *scene = new WysiwygScene(&view);
    // The scene has to be set before the view is initialized, as the inspector created there is
    // expected to refer to it.
    view.setWysiwygScene(scene);
    view.initializeWysiwygView();
    WysiwygInspector *inspector = view.getInspector();
    QVERIFY(inspector);
    // The inspector exists from the start but is fully transparent, and this opacity is what
    // counts as hidden.
    QCOMPARE(inspector->windowOpacity(), 0.0);
    QCOMPARE(inspector->getScene(), scene);

    VrenkDataProbe data;
    data.geometry.size = QSize(20, 20);
    WysiwygComponent *item = scene->insertComponent(&data, QStringLiteral("add"), nullptr, false);
    QSignalSpy required(scene, &WysiwygScene::inspector_required);

    QToolTip::hideText();
    item->getModule()->action_show_inspector();
    QCOMPARE(required.count(), 1);
    // The signal goes out in both cases; the tooltip appears only when the inspector is already
    // opaque.
    QVERIFY(!QToolTip::isVisible());

    inspector->setWindowOpacity(1.0);
    item->getModule()->action_show_inspector();
    QCOMPARE(required.count(), 2);
    // Waits because the tooltip may not show up until events have been processed.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Properties Inspector is already visible !"));
    QToolTip::hideText();

    // A new inspector replaces the former one.
    QPointer<WysiwygInspector> former = inspector;
    view.initializeWysiwygView();
    // QPointer turns null when its object is destroyed, so this proves that the old inspector is
    // gone and not just detached.
    QVERIFY(!former);
    QVERIFY(view.getInspector());
}

void TestWysiwygModuleGeneric::removeAndRepaint()
{
    PlainModule alone;
    // Without a component these three calls have no scene to act on and simply have to return.
    alone.repaintComponent();
    alone.action_remove();
    alone.action_show_inspector();

    WysiwygScene scene;
    VrenkDataProbe data;
    data.geometry.size = QSize(20, 20);
    WysiwygComponent *item = scene.insertComponent(&data, QStringLiteral("add"), nullptr, false);
    item->getModule()->repaintComponent();
    QSignalSpy modified(&scene, &WysiwygScene::sceneModified);
    item->getModule()->action_remove();
    QCOMPARE(modified.count(), 1);
    QVERIFY(scene.components.isEmpty());
    // One entry for the insertion and one for the removal.
    QCOMPARE(scene.undoStack.count(), 2);
    scene.undoStack.undo();
    // Undoing the removal brings the component back under its former key.
    QCOMPARE(scene.components.keys(), QStringList({QStringLiteral("Probe0")}));
}

QV_TEST_MAIN(TestWysiwygModuleGeneric)
#include "tst_WysiwygModuleGeneric.moc"
#include "moc_ProbeComponent.cpp"
