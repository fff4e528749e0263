/*
 * Checks how a sound behaves and looks on the canvas. Each test gets a freshly opened site, closed
 * again afterwards, then inserts a sound or loads a stored one and looks at its size, its module
 * or its drawing. Pictures are taken by calling the module's paint directly and are compared by
 * pixel.
 */
#include "SoundSheetSite.h"

#include "components/sound/VrenkModuleSound.h"

#include <QImage>
#include <QPainter>

// Sounds on the canvas: a new one, the player's bar and the placeholder for a hidden bar.
class TestVrenkModuleSound : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertedSound();
    void storedSoundKeepsItsSize();
    void barOrPlaceholder();

private:
    static QImage render(WysiwygComponent *item);

    SoundSheetSite site;
};

void TestVrenkModuleSound::init()
{
    site.open();
}

void TestVrenkModuleSound::cleanup()
{
    site.tearDown();
}

// Draws the module alone into an image of the component's size, so that a pixel's position in the
// picture is its position in the component.
QImage TestVrenkModuleSound::render(WysiwygComponent *item)
{
    QImage target(item->geometry.size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill two pictures could differ where
    // nothing was drawn.
    target.fill(Qt::transparent);
    QPainter painter(&target);
    item->getModule()->paint(&painter);
    return target;
}

void TestVrenkModuleSound::insertedSound()
{
    WysiwygComponent *item = site.insert();
    QVERIFY(item);
    VrenkDataSound *data = SoundSheetSite::dataOf(item);
    QCOMPARE(data->geometry.size, QSize(290, 25));
    QCOMPARE(item->geometry.size, QSize(290, 25));
    // The resize handles stop there.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(100, 15));
    auto *module = qobject_cast<VrenkModuleSound *>(item->getModule());
    QVERIFY(module);
    // The order of the names counts in this comparison, not just their presence.
    QCOMPARE(module->getInspectorNames(), (QStringList{"InspectorSound_general", "InspectorSound_design", "InspectorGeometry"}));
    // The expected title is translated too, so the test holds in whichever language is current.
    QCOMPARE(module->getInspectorTitle(), QCoreApplication::translate("VrenkModuleSound", "Sound properties"));
    QVERIFY(!module->isRotatable());
    QVERIFY(!module->hasCanvasWidget());
    // Drawn into the site's movie, so not raised above the other components.
    QVERIFY(item->zValue() < 10000);
    // The same data before and after, and no component: the module reports nothing to do.
    QVERIFY(!module->onPropertyChanged(nullptr, data, data));
}

void TestVrenkModuleSound::storedSoundKeepsItsSize()
{
    // Above the minimum of 100 x 15 but not the 290 x 25 of a new sound, so a size reset on
    // loading would show.
    auto *stored = site.store<VrenkDataSound>(QStringLiteral("Home.wpml"), QRect(30, 40, 120, 18));
    site.view->reloadPage();
    WysiwygComponent *loaded = nullptr;
    for (WysiwygComponent *candidate : site.components(true)) {
        // Found by its unid among the components that the reload put on the page.
        if (auto *d = SoundSheetSite::dataOf(candidate); d && d->unid == stored->unid)
            loaded = candidate;
    }
    QVERIFY(loaded);
    QCOMPARE(SoundSheetSite::dataOf(loaded)->geometry.size, QSize(120, 18));
    QCOMPARE(QSize(loaded->minimumWidth, loaded->minimumHeight), QSize(100, 15));
}

void TestVrenkModuleSound::barOrPlaceholder()
{
    WysiwygComponent *item = site.insert();
    VrenkDataSound *data = SoundSheetSite::dataOf(item);
    const QImage bar = render(item);
    // The bar fills the 25 pixels: its outline on top, the flat black lower half below.
    QCOMPARE(bar.pixelColor(150, 0), QColor(0x33, 0x33, 0x33));
    QCOMPARE(bar.pixelColor(150, 20), QColor(0, 0, 0));
    // Near the top the bar is lighter than in its black lower half.
    QVERIFY(bar.pixelColor(150, 2).red() > 100);

    // Set on the data directly: the next painting must pick it up without being told.
    data->data.navbar_graphic.is_visible = false;
    const QImage placeholder = render(item);
    QVERIFY(placeholder != bar);
    QVERIFY(placeholder.pixelColor(150, 20) != QColor(0, 0, 0));
    // The kind's icon is there to be drawn.
    QVERIFY(!QImage(QStringLiteral(":/icones_components/VrenkDataSound.png")).isNull());
    // Keeps both pictures for viewing, only when the variable is set.
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES")) {
        bar.save(QStringLiteral("/tmp/sound_bar.png"));
        placeholder.save(QStringLiteral("/tmp/sound_placeholder.png"));
    }
}

QV_TEST_MAIN(TestVrenkModuleSound)
#include "tst_VrenkModuleSound.moc"
