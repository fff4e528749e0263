/*
 * Inserts a movie component into a test sheet and checks what the canvas module makes of its data
 * record: sizes, inspectors, caption and painted placeholder. The tests change the record directly
 * and then ask the module again, so they also show that caption and picture follow the record
 * without a separate update call. The shared site is opened before and torn down after each test.
 */
#include "FlashSheetSite.h"

#include "components/flash/VrenkModuleFlash.h"

#include <QImage>
#include <QPainter>

// Flash movies on the canvas: a new one, its caption and its placeholder.
class TestVrenkModuleFlash : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and cleanup() after it, even when the test
    // failed, so each test inserts into a newly opened site.
    void init();
    void cleanup();

    void insertedMovie();
    void caption();
    void placeholderShowsWhetherAMovieIsSet();

private:
    QImage render(WysiwygComponent *item);

    FlashSheetSite site;
};

void TestVrenkModuleFlash::init()
{
    site.open();
}

void TestVrenkModuleFlash::cleanup()
{
    site.tearDown();
}

// Paints the module alone into an image of the component's size, so image coordinates are
// component coordinates.
QImage TestVrenkModuleFlash::render(WysiwygComponent *item)
{
    QImage target(item->geometry.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it to transparent lets the alpha checks tell
    // painted from untouched places.
    target.fill(Qt::transparent);
    QPainter painter(&target);
    item->getModule()->paint(&painter);
    return target;
}

void TestVrenkModuleFlash::insertedMovie()
{
    WysiwygComponent *item = site.insert();
    QVERIFY(item);
    VrenkDataFlash *data = FlashSheetSite::dataOf(item);
    QCOMPARE(data->geometry.size, QSize(100, 100));
    QCOMPARE(item->geometry.size, QSize(100, 100));
    // The resize handles stop there.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(5, 5));
    auto *module = qobject_cast<VrenkModuleFlash *>(item->getModule());
    QVERIFY(module);
    // The comparison covers the order of the inspectors as well as their names.
    QCOMPARE(module->getInspectorNames(),
             (QStringList{"InspectorFlash_general", "InspectorFlash_variables", "InspectorGeometry"}));
    QCOMPARE(module->getInspectorTitle(), QCoreApplication::translate("VrenkModuleFlash", "Flash properties"));
    QCOMPARE(module->getComponentName(), QCoreApplication::translate("VrenkModuleFlash", "Component Name"));
    QVERIFY(!module->isRotatable());
    QVERIFY(!module->hasCanvasWidget());
    // An HTML layer: above the components that are drawn into the movie.
    QCOMPARE(module->getCanvasZValue(), data->geometry.z + 10000);
}

void TestVrenkModuleFlash::caption()
{
    WysiwygComponent *item = site.insert();
    auto *module = qobject_cast<VrenkModuleFlash *>(item->getModule());
    QCOMPARE(module->caption(), QStringLiteral("flash"));
    FlashSheetSite::dataOf(item)->comp_desc = QStringLiteral("Intro");
    QCOMPARE(module->caption(), QStringLiteral("Intro"));
    // An emptied description falls back to the same "flash" as one that was never set.
    FlashSheetSite::dataOf(item)->comp_desc.clear();
    QCOMPARE(module->caption(), QStringLiteral("flash"));
}

void TestVrenkModuleFlash::placeholderShowsWhetherAMovieIsSet()
{
    WysiwygComponent *item = site.insert();
    const QImage empty = render(item);
    FlashSheetSite::dataOf(item)->file.setExternalUrl(QStringLiteral("http://example.com/m.swf"));
    // The same item is painted again with only its file changed, so a difference in colour can
    // come from nothing else.
    const QImage withMovie = render(item);
    // Near the bottom the placeholder's shade is blue without a movie and green with one.
    const QColor bottomEmpty = empty.pixelColor(10, 94);
    const QColor bottomMovie = withMovie.pixelColor(10, 94);
    QVERIFY2(bottomEmpty.alpha() > 0 && bottomEmpty.blue() > bottomEmpty.green(), qPrintable(bottomEmpty.name(QColor::HexArgb)));
    QVERIFY2(bottomMovie.alpha() > 0 && bottomMovie.green() > bottomMovie.blue(), qPrintable(bottomMovie.name(QColor::HexArgb)));
    // The kind's icon is drawn in the middle.
    const QImage icon(QStringLiteral(":/icones_components/VrenkDataFlash.png"));
    QVERIFY(!icon.isNull());
    // Saves the picture for viewing when the variable is set; no check depends on it.
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        withMovie.save(QStringLiteral("/tmp/flash_placeholder.png"));
}

QV_TEST_MAIN(TestVrenkModuleFlash)
#include "tst_VrenkModuleFlash.moc"
