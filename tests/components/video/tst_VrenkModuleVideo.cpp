/*
 * Checks a video component as the canvas sees it: the defaults it gets on insertion, the size it
 * keeps when its page is reloaded, and what its module paints. The test functions share one site
 * object, which init() opens before each run and cleanup() tears down after it. render() paints a
 * module into an off-screen image, and barOrPlaceholder() compares two such images of the same
 * component, once with the bar switched off and once as its data row asks.
 */
#include "VideoSheetSite.h"

#include "components/video/VrenkModuleVideo.h"

#include <QImage>
#include <QPainter>

// Videos on the canvas: a new one, its smallest size, the placeholder and the player's bar.
class TestVrenkModuleVideo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertedVideo();
    void storedVideoKeepsItsSize();
    void barOrPlaceholder_data();
    void barOrPlaceholder();

private:
    static QImage render(WysiwygComponent *item);

    VideoSheetSite site;
};

void TestVrenkModuleVideo::init()
{
    site.open();
}

void TestVrenkModuleVideo::cleanup()
{
    site.tearDown();
}

QImage TestVrenkModuleVideo::render(WysiwygComponent *item)
{
    QImage target(item->geometry.size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this fill two renders of the same component
    // could differ wherever the module paints nothing.
    target.fill(Qt::transparent);
    QPainter painter(&target);
    item->getModule()->paint(&painter);
    return target;
}

void TestVrenkModuleVideo::insertedVideo()
{
    WysiwygComponent *item = site.insert();
    QVERIFY(item);
    VrenkDataVideo *data = VideoSheetSite::dataOf(item);
    QCOMPARE(data->geometry.size, QSize(260, 220));
    QCOMPARE(item->geometry.size, QSize(260, 220));
    QCOMPARE(data->data.type, 0);
    QVERIFY(data->data.online_code.isEmpty());
    // The smallest size is a limit apart from the starting size: the component begins at 260 by
    // 220 and may go down to 100 by 100.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(100, 100));
    auto *module = qobject_cast<VrenkModuleVideo *>(item->getModule());
    QVERIFY(module);
    // No design sheet: the bar's look is on the general sheet's second tab.
    QCOMPARE(module->getInspectorNames(), (QStringList{"InspectorVideo_general", "InspectorGeometry"}));
    QCOMPARE(module->getInspectorTitle(), QCoreApplication::translate("VrenkModuleVideo", "Video properties"));
    QVERIFY(!module->isRotatable());
    QVERIFY(!module->hasCanvasWidget());
    QVERIFY(!module->onPropertyChanged(nullptr, data, data));
}

void TestVrenkModuleVideo::storedVideoKeepsItsSize()
{
    // The height of 90 lies below the minimum of 100 on purpose: loading must not raise a stored
    // size to the smallest one allowed.
    auto *stored = site.store<VrenkDataVideo>(QStringLiteral("Home.wpml"), QRect(30, 40, 120, 90));
    site.view->reloadPage();
    WysiwygComponent *loaded = nullptr;
    for (WysiwygComponent *candidate : site.components(true)) {
        // The component is looked up by the unid of its data, because a pointer taken before the
        // reload could not be relied on.
        if (auto *d = VideoSheetSite::dataOf(candidate); d && d->unid == stored->unid)
            loaded = candidate;
    }
    QVERIFY(loaded);
    QCOMPARE(VideoSheetSite::dataOf(loaded)->geometry.size, QSize(120, 90));
    QCOMPARE(QSize(loaded->minimumWidth, loaded->minimumHeight), QSize(100, 100));
}

void TestVrenkModuleVideo::barOrPlaceholder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("bar");
    QTest::newRow("file with bar") << 1 << true << true;
    QTest::newRow("file without bar") << 1 << false << false;
    // These rows set the visible flag on kinds other than 1, so they fail if the flag alone were
    // enough to bring up the bar.
    QTest::newRow("online video") << 0 << true << false;
    QTest::newRow("other kind") << 5 << true << false;
}

void TestVrenkModuleVideo::barOrPlaceholder()
{
    QFETCH(int, type);
    QFETCH(bool, visible);
    QFETCH(bool, bar);
    WysiwygComponent *item = site.insert();
    VrenkDataVideo *data = VideoSheetSite::dataOf(item);
    data->data.type = type;
    // The placeholder's colours follow the content, so it is drawn for the same kind.
    data->data.navbar_graphic.is_visible = false;
    const QImage placeholder = render(item);
    data->data.navbar_graphic.is_visible = visible;
    const QImage painted = render(item);
    // With h at 220, the rows sampled below are 189 (h - 31), where the strip starts, and 215 (h -
    // 5), in its lower half.
    const int h = painted.height();
    QCOMPARE(h, 220);
    if (!bar) {
        QCOMPARE(painted, placeholder);
        // The placeholder must not be black at this point, or the black pixel expected in the bar
        // case would prove nothing.
        QVERIFY(painted.pixelColor(150, h - 5) != QColor(0, 0, 0));
        return;
    }
    // Above the strip the placeholder is untouched.
    QCOMPARE(painted.copy(0, 0, 260, h - 31), placeholder.copy(0, 0, 260, h - 31));
    // The bar's outline on the strip's top row and its flat black lower half.
    QCOMPARE(painted.pixelColor(150, h - 31), QColor(0x33, 0x33, 0x33));
    QCOMPARE(painted.pixelColor(150, h - 5), QColor(0, 0, 0));
    QVERIFY(painted.pixelColor(150, h - 5) != placeholder.pixelColor(150, h - 5));
    // The pictures are written just for a look by eye; no check depends on them.
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES")) {
        painted.save(QStringLiteral("/tmp/video_bar.png"));
        placeholder.save(QStringLiteral("/tmp/video_placeholder.png"));
    }
}

QV_TEST_MAIN(TestVrenkModuleVideo)
#include "tst_VrenkModuleVideo.moc"
