/*
 * Checks a canvas button by inserting one into a test project, changing its data and sampling
 * pixels of the rendered item. Each test starts from its own project with small one-colour images
 * on disk. Data changes go through the fixture, and the tests then compare render counts, image
 * loaders and colours. To tell whether a file was read again, they overwrite it with another
 * colour after the button has loaded it: the old colour means the loaded image was kept, the new
 * one means the disk was read.
 */
#include "support/ComponentFixture.h"

#include "canvas/WysiwygComponent.h"
#include "components/button/VrenkDataButton.h"
#include "components/button/VrenkModuleButton.h"
#include "util/AsyncImage.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    // Each channel is compared on its own and the limit is inclusive: with tolerance 6, an
    // expected red of 87 accepts 81 to 93. Alpha counts too, so a fully transparent pixel doesn't
    // match an opaque colour.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

// Buttons in the site page view: what a new one holds, how it is drawn, and which changes
// read image files again.
class TestVrenkModuleButton : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function and every data row, so no
    // button or overwritten image carries over to the next.
    void init();
    void cleanup();

    void insertedButton();
    // Qt Test pairs this with shadowOrigin() by the _data suffix, so the two names must change
    // together.
    void shadowOrigin_data();
    void shadowOrigin();
    void smallestSize();
    void picture();
    void loadsOnlyWhatChanged();
    void resizing();
    void refreshReadsNothing();

private:
    WysiwygComponent *insertButton();
    static VrenkModuleButton *module(WysiwygComponent *item)
    {
        // Gives null when the item's module is of another type; insertedButton() checks for that
        // before using the result.
        return qobject_cast<VrenkModuleButton *>(item->getModule());
    }
    void addImages();
    void repaint(const QString &name, const QColor &colour);

    ComponentView<VrenkDataButton> site;
};

void TestVrenkModuleButton::init()
{
    site.setUp();
    site.language = QString();
    // Needs the project that setUp() creates, because the images go into that project's folder.
    addImages();
}

void TestVrenkModuleButton::cleanup()
{
    site.tearDown();
}

void TestVrenkModuleButton::addImages()
{
    const QString images = site.project->projectContext().imagesPath();
    QDir().mkpath(images);
    QImage green(60, 60, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    // The path is joined by plain concatenation, so imagesPath() has to end with a separator.
    QVERIFY(green.save(images + QLatin1String("green.png")));
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 220));
    QVERIFY(blue.save(images + QLatin1String("blue.png")));
    // Same pixels as blue.png under another name, so a switch between the two shows only in the
    // loader's path, not in the colour.
    QVERIFY(blue.save(images + QLatin1String("blue2.png")));
}

WysiwygComponent *TestVrenkModuleButton::insertButton()
{
    return site.insert(QStringLiteral("Add button"));
}

void TestVrenkModuleButton::insertedButton()
{
    WysiwygComponent *item = insertButton();
    QVERIFY(item);
    QVERIFY(module(item));
    QCOMPARE(site.data(item)->geometry.size, QSize(130, 30));
    QCOMPARE(item->geometry.size, QSize(130, 30));
    const QString label = site.data(item)->getLanguageData(module(item)->getCurrentLangCode())->label;
    QCOMPARE(label, QCoreApplication::translate("VrenkModuleButton", "Sample text").trimmed());
    // Without this, the comparison above would also pass if both texts were empty.
    QVERIFY(!label.isEmpty());
    QCOMPARE(module(item)->renderedImage().size(), QSize(130, 30));
    QCOMPARE(site.scene()->undoStack.undoText(), QStringLiteral("Add button"));
}

void TestVrenkModuleButton::shadowOrigin_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QPointF>("origin");
    // The shadow is 6 larger than the button on each side and shifted by 3 towards the lower right
    // on screen. Since the rectangle is in the button's own coordinates, the shift turns against
    // the rotation. At 0 degrees it is 3 * cos 45 = 2.1213 on both axes, giving -6 + 2.1213 =
    // -3.8787; at 45 degrees it lies wholly along x, giving -3 and -6.
    QTest::newRow("0") << 0 << QPointF(-3.8787, -3.8787);
    QTest::newRow("45") << 45 << QPointF(-3, -6);
    QTest::newRow("90") << 90 << QPointF(-3.8787, -8.1213);
    QTest::newRow("180") << 180 << QPointF(-8.1213, -8.1213);
}

void TestVrenkModuleButton::shadowOrigin()
{
    QFETCH(int, rotation);
    QFETCH(QPointF, origin);
    WysiwygComponent *item = insertButton();
    // Written straight into the data without a change step, so shadowRect() must take the rotation
    // from there when called.
    site.data(item)->geometry.rot = rotation;
    const QRectF shadow = module(item)->shadowRect();
    // The expected origins are rounded to four decimals, so an exact comparison would fail.
    QVERIFY2(qAbs(shadow.x() - origin.x()) < 1e-3 && qAbs(shadow.y() - origin.y()) < 1e-3,
             qPrintable(QStringLiteral("%1,%2").arg(shadow.x()).arg(shadow.y())));
    // The new button's 130 x 30 plus 6 on each side, whatever the rotation.
    QCOMPARE(shadow.size(), QSizeF(142, 42));
}

void TestVrenkModuleButton::smallestSize()
{
    WysiwygComponent *item = insertButton();
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(5, 5));
}

void TestVrenkModuleButton::picture()
{
    WysiwygComponent *item = insertButton();
    site.change(item, [](VrenkDataButton &d) {
        d.setSize(QSize(120, 40));
        d.graphic_props.has_3d_effect = false;
    });
    const QImage picture = site.render(item);
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        picture.save(QDir::temp().filePath(QStringLiteral("button_canvas.png")));
    // The normal colour away from the label, the shadow below the bottom right, nothing far out.
    const QColor fill = picture.pixelColor(20 + 8, 20 + 20);
    QVERIFY2(near(fill, QColor(0x57, 0x5f, 0x7d)), qPrintable(describe(fill)));
    // Row 42 is two pixels below the 40 high button, where only the shadow can leave any alpha.
    QVERIFY(picture.pixelColor(20 + 100, 20 + 42).alpha() > 20);
    QCOMPARE(picture.pixelColor(2, 2).alpha(), 0);
    // White label pixels in the middle.
    bool white = false;
    // Scans the middle row and stops at the first hit. The wide tolerance allows for smoothed
    // glyph edges: channels from 195 up pass, while the fill's 87, 95 and 125 do not.
    for (int x = 40; x < 120 && !white; ++x)
        white = near(picture.pixelColor(20 + x, 20 + 20), Qt::white, 60);
    QVERIFY(white);

    // Shadow off: nothing beside the button any more.
    site.change(item, [](VrenkDataButton &d) { d.graphic_props.has_shadow = false; });
    QCOMPARE(site.render(item).pixelColor(20 + 100, 20 + 42).alpha(), 0);
}

// The background as drawn at the left middle of the button, with the 3-D look off.
static QColor backgroundPixel(const QImage &picture)
{
    // Row 15 is half the default height of 30, so this suits only buttons that were not resized.
    return picture.pixelColor(20 + 4, 20 + 15);
}

void TestVrenkModuleButton::repaint(const QString &name, const QColor &colour)
{
    // Same size as the image it replaces, so only the colour can differ. Call it after the change
    // that loads the original, otherwise the first load already sees the new colour.
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(site.project->projectContext().imagesPath() + name));
}

void TestVrenkModuleButton::loadsOnlyWhatChanged()
{
    WysiwygComponent *item = insertButton();
    VrenkModuleButton *m = module(item);

    // Both references set at once: each loads and the button renders after each.
    int renders = m->renderCount();
    site.change(item, [](VrenkDataButton &d) {
        d.graphic_props.has_3d_effect = false;
        d.graphic_props.state_normal.bg.img = ImageReference(QStringLiteral("green.png"));
        d.graphic_props.state_normal.picto = ImageReference(QStringLiteral("blue.png"));
    });
    // One render per loaded image; switching off the 3-D look in the same change adds no third.
    QCOMPARE(m->renderCount() - renders, 2);
    QVERIFY(!m->pictogramImageLoader()->pixmap().isNull());
    QVERIFY2(near(backgroundPixel(site.render(item)), QColor(0, 200, 0), 10), qPrintable(describe(backgroundPixel(site.render(item)))));
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        site.render(item).save(QDir::temp().filePath(QStringLiteral("button_canvas_images.png")));

    // From here the file on disk is red: a button that read it again would show it.
    repaint(QStringLiteral("green.png"), Qt::red);
    renders = m->renderCount();
    site.change(item, [](VrenkDataButton &d) { d.getLanguageData(QString())->label = QStringLiteral("Other"); });
    // A new label needs a new render but no file, so the background stays green although the file
    // is now red.
    QCOMPARE(m->renderCount() - renders, 1);
    QVERIFY(near(backgroundPixel(site.render(item)), QColor(0, 200, 0), 10));

    // Another pictogram: only that image is read.
    site.change(item, [](VrenkDataButton &d) { d.graphic_props.state_normal.picto = ImageReference(QStringLiteral("blue2.png")); });
    QVERIFY(m->pictogramImageLoader()->request().path().endsWith(QLatin1String("blue2.png")));
    QVERIFY(near(backgroundPixel(site.render(item)), QColor(0, 200, 0), 10));

    // An emptied pictogram clears its loader.
    site.change(item, [](VrenkDataButton &d) { d.graphic_props.state_normal.picto = ImageReference(); });
    QVERIFY(m->pictogramImageLoader()->pixmap().isNull());
    // Clearing one loader must leave the other's image in place.
    QVERIFY(!m->backgroundImageLoader()->pixmap().isNull());
    QVERIFY(near(backgroundPixel(site.render(item)), QColor(0, 200, 0), 10));
}

void TestVrenkModuleButton::resizing()
{
    WysiwygComponent *item = insertButton();
    VrenkModuleButton *m = module(item);
    site.change(item, [](VrenkDataButton &d) {
        d.graphic_props.has_3d_effect = false;
        d.graphic_props.state_normal.bg.img = ImageReference(QStringLiteral("green.png"));
    });
    repaint(QStringLiteral("green.png"), Qt::red);
    // Set before the size changes, so that the change is treated as a drag step and not as a
    // finished resize.
    item->resizing = true;
    const int renders = m->renderCount();
    site.change(item, [](VrenkDataButton &d) { d.setSize(QSize(200, 60)); });
    QCOMPARE(m->renderCount(), renders);
    // No shadow while the handle is dragged; the last picture is stretched.
    const QImage dragged = site.render(item);
    // Row 62 is two pixels below the new height of 60, the place where the shadow shows again
    // after release.
    QCOMPARE(dragged.pixelColor(20 + 190, 20 + 62).alpha(), 0);
    QVERIFY(near(dragged.pixelColor(20 + 8, 20 + 30), QColor(0, 200, 0), 10));
    item->resizing = false;
    // Ends the drag: the button renders at its new size and reads the background again, which is
    // why the same pixel turns from green to red below.
    m->onResized();
    QCOMPARE(m->renderedImage().size(), QSize(200, 60));
    const QImage released = site.render(item);
    QVERIFY(released.pixelColor(20 + 190, 20 + 62).alpha() > 0);
    QVERIFY2(near(released.pixelColor(20 + 8, 20 + 30), QColor(255, 0, 0), 10),
             qPrintable(describe(released.pixelColor(20 + 8, 20 + 30))));
}

void TestVrenkModuleButton::refreshReadsNothing()
{
    WysiwygComponent *item = insertButton();
    VrenkModuleButton *m = module(item);
    site.change(item, [](VrenkDataButton &d) {
        d.graphic_props.has_3d_effect = false;
        d.graphic_props.state_normal.bg.img = ImageReference(QStringLiteral("green.png"));
        d.graphic_props.state_normal.picto = ImageReference(QStringLiteral("blue.png"));
    });
    repaint(QStringLiteral("green.png"), Qt::red);
    // Taken after the images have loaded, so their renders are not counted.
    const int renders = m->renderCount();
    m->refreshPixmaps();
    m->updateFromData(QString());
    // The two calls together cost a single render, and the green background shows that neither
    // went back to the disk.
    QCOMPARE(m->renderCount() - renders, 1);
    QVERIFY(near(backgroundPixel(site.render(item)), QColor(0, 200, 0), 10));
}

QV_TEST_MAIN(TestVrenkModuleButton)
#include "tst_VrenkModuleButton.moc"
