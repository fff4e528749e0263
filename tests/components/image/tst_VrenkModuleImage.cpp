/*
 * Drives a VrenkModuleImage inside a real page scene and checks the images it composes, the
 * geometry it works out when a property is edited, the files it imports on a drop, and what it
 * finally paints. Most tests build a component with addImage, alter its data through the fixture,
 * then read the module's intermediate images or the pixels of a render. The project folder and its
 * pictures are written anew before a test and taken down after it, so a test may delete a picture
 * or leave data changed. Geometry tests call onPropertyChanged on a detached copy of the data,
 * while drop tests send an event straight to the module and look at the data, the undo stack and
 * the images folder.
 */
#include "support/ComponentFixture.h"

#include "canvas/SelectionFrameItem.h"
#include "components/image/VrenkDataImage.h"
#include "components/image/VrenkModuleImage.h"
#include "inspector/PickerImageWidget.h"
#include "references/VirtualFolderNode.h"
#include "support/ModalAnswers.h"
#include "util/AsyncImage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include <functional>

using ImageSetter = std::function<void(VrenkDataImage &)>;
// QTest columns travel as QVariant, so the function type must be a known metatype before addColumn
// and QFETCH can use it for table rows.
Q_DECLARE_METATYPE(ImageSetter)

// Pictures: "quad.png" 640 x 480, its left half red and right half blue; "photo.jpg" 320 x 240
// green; "big.jpg" 4000 x 3000; "anim.gif" one red pixel.
class TestVrenkModuleImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hintToolTip();
    void minimumSizeAndLoadedSize();
    void largeJpegHeldSmall();
    void rebuildsWithoutReadingTheFile();
    void opacityAloneKeepsComposition();
    void updateDuringResize();
    void animatedGifNotRotatable();

    void rendering_data();
    void rendering();
    void cornerLimited();
    void softEdge();
    void shadowImages();

    void propertyChanged_data();
    void propertyChanged();
    void rightPageEdge();
    void pictureKeepsClear_data();
    void pictureKeepsClear();

    void dropOneFile();
    void dropThreeFiles();
    void dropNothing_data();
    void dropNothing();
    void dropStopped();

    void paintShadowPlace();
    void paintAnimatedGif();
    void paintPlaceholderAndBadge();
    void keepRatioResize();

private:
    // Inserts a picture component covering rect. An empty ref leaves the data without a picture,
    // and an empty set is skipped.
    WysiwygComponent *addImage(const QString &ref, const QRect &rect, const ImageSetter &set = ImageSetter());
    // The cast yields null for a component with another kind of module. The tests use the result
    // without a check, so pass only items that came from addImage.
    static VrenkModuleImage *module(WysiwygComponent *item) { return qobject_cast<VrenkModuleImage *>(item->getModule()); }
    QString imagesPath() const { return site.project->projectContext().imagesPath(); }
    QString makeSource(const QString &name, const QSize &size, const char *format);
    void drop(WysiwygComponent *item, const QMimeData &mime);
    QImage render(WysiwygComponent *item, const QSize &canvas, const QPoint &at);

    ComponentView<VrenkDataImage> site;
    // Holds files to be dropped, away from the project's images folder, so that an import has to
    // bring them in.
    QTemporaryDir sources;
    // Filled once in initTestCase and written out as big.jpg by init for each test.
    QByteArray bigJpeg;
};

void TestVrenkModuleImage::initTestCase()
{
    // Encoded once: a photograph-sized picture takes a while to write.
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::gray);
    // The buffer writes straight into bigJpeg, which therefore holds the finished file once save
    // returns.
    QBuffer buffer(&bigJpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(big.save(&buffer, "JPEG", 50));
}

void TestVrenkModuleImage::init()
{
    // The fixture must be set up first, because its root is the base of the path on the next line.
    // The root is joined without a separator, so it has to end in a slash.
    site.setUp(QString());
    const QString images = site.root + QStringLiteral("resources/images/");
    QDir().mkpath(images);
    QImage quad(640, 480, QImage::Format_RGB32);
    quad.fill(Qt::red);
    // The painter is a temporary that ends with this statement, so the fill is finished before the
    // picture is saved.
    QPainter(&quad).fillRect(320, 0, 320, 480, Qt::blue);
    QVERIFY(quad.save(images + QStringLiteral("quad.png")));
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(Qt::green);
    QVERIFY(photo.save(images + QStringLiteral("photo.jpg"), "JPEG"));
    QFile big(images + QStringLiteral("big.jpg"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(bigJpeg);
    big.close();
    QFile gif(images + QStringLiteral("anim.gif"));
    QVERIFY(gif.open(QIODevice::WriteOnly));
    // Written as raw bytes because Qt's GIF support reads the format but does not write it.
    gif.write(QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b"));
    gif.close();
    // Opened last, when the pictures are already in the images folder.
    site.openProject(QStringLiteral("Home.wpml"));
}

void TestVrenkModuleImage::cleanup()
{
    site.tearDown();
}

// The data is filled in the order geometry, picture, set, so a setter can override what the other
// arguments chose. The component is returned unselected.
WysiwygComponent *TestVrenkModuleImage::addImage(const QString &ref, const QRect &rect, const ImageSetter &set)
{
    VrenkDataImage image;
    image.geometry.pos = rect.topLeft();
    image.geometry.size = rect.size();
    if (!ref.isEmpty())
        image.roll_over.setImage(ref);
    if (set)
        set(image);
    WysiwygComponent *item = site.scene()->insertComponent(&image, QStringLiteral("add"), nullptr, false);
    // Tests start with nothing selected; keepRatioResize selects its item itself when it needs the
    // resize handles.
    site.scene()->clearSelection();
    return item;
}


// Writes a plain dark cyan picture into the temporary folder and returns its full path, ready to
// be made into a URL for a drop.
QString TestVrenkModuleImage::makeSource(const QString &name, const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = sources.path() + QLatin1Char('/') + name;
    image.save(path, format);
    return path;
}

// Calls the module's dropEvent directly, without going through the scene or asking acceptsMimeData
// first. The event keeps only a pointer to mime, so mime has to outlive the call.
void TestVrenkModuleImage::drop(WysiwygComponent *item, const QMimeData &mime)
{
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(&mime);
    event.setProposedAction(Qt::CopyAction);
    module(item)->dropEvent(&event);
}

// Paints the module alone onto a transparent canvas, so an alpha of 0 means that nothing was drawn
// there. The item's own top left lands on the point given by at, and a margin around it makes
// visible what is drawn outside the item, such as a shadow. The item's place and rotation on the
// page are not applied.
QImage TestVrenkModuleImage::render(WysiwygComponent *item, const QSize &canvas, const QPoint &at)
{
    QImage target(canvas, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.translate(at);
    module(item)->paint(&painter);
    return target;
}

void TestVrenkModuleImage::hintToolTip()
{
    // Translated in the module's own context, so the comparison holds whichever language is
    // loaded.
    const QString hint = QCoreApplication::translate("VrenkModuleImage", "Double Click here to edit image");
    WysiwygComponent *empty = addImage(QString(), QRect(0, 0, 50, 50));
    WysiwygComponent *shown = addImage(QStringLiteral("quad.png"), QRect(60, 0, 50, 50));
    QCOMPARE(empty->toolTip(), hint);
    QCOMPARE(shown->toolTip(), QString());
    // Taking the picture away from a shown component has to bring the hint back, not only creating
    // one empty.
    site.change(shown, [](VrenkDataImage &d) { d.roll_over.setImage(QString()); });
    QCOMPARE(shown->toolTip(), hint);

    // A template's component shown under the page is not editable there.
    site.store<VrenkDataImage>(QStringLiteral("Model.wtml"), QRect(0, 200, 40, 40));
    site.view->reloadPage();
    const QList<WysiwygComponent *> fromTemplate = site.components(false);
    // Without this flag the loop would pass even when no image component came from the template.
    bool found = false;
    for (WysiwygComponent *item : fromTemplate) {
        if (site.data(item)) {
            found = true;
            QCOMPARE(item->toolTip(), QString());
        }
    }
    QVERIFY(found);
}

void TestVrenkModuleImage::minimumSizeAndLoadedSize()
{
    WysiwygComponent *plain = addImage(QStringLiteral("quad.png"), QRect(0, 0, 200, 100));
    // The minimum is twice the border plus one pixel of picture: 1 x 1 without a border, and 2 *
    // 10 + 1 = 21 for the framed item below.
    QCOMPARE(QSize(plain->minimumWidth, plain->minimumHeight), QSize(1, 1));
    // 640 x 480 fitted into the square of the larger inner side.
    QCOMPARE(module(plain)->imageLoader->pixmap().size(), QSize(200, 150));

    WysiwygComponent *framed = addImage(QStringLiteral("quad.png"), QRect(0, 150, 200, 100),
                                        [](VrenkDataImage &d) { d.background.border_size = 10; });
    QCOMPARE(QSize(framed->minimumWidth, framed->minimumHeight), QSize(21, 21));
    // The border takes 10 pixels from both sides, leaving 180 x 80 inside. The loader fits 640 x
    // 480 into a square of 180, giving 180 x 135, while the transformation keeps the inner size
    // itself, 180 x 80.
    QCOMPARE(module(framed)->imageLoader->pixmap().size(), QSize(180, 135));
    QCOMPARE(site.data(framed)->roll_over.img.transformation().size(), QSize(180, 80));
}

void TestVrenkModuleImage::largeJpegHeldSmall()
{
    WysiwygComponent *item = addImage(QStringLiteral("big.jpg"), QRect(0, 0, 200, 150));
    // The loader keeps a pixmap of 200 x 150, not the 4000 x 3000 of the file. Both have the ratio
    // 4:3, so the picture fills the box and the displayed image has the same size.
    QCOMPARE(module(item)->imageLoader->pixmap().size(), QSize(200, 150));
    QCOMPARE(module(item)->displayImage.size(), QSize(200, 150));
}

void TestVrenkModuleImage::rebuildsWithoutReadingTheFile()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(0, 0, 200, 100));
    // With the file gone, a change that read it again could not produce the red half that the loop
    // looks for.
    QVERIFY(QFile::remove(imagesPath() + QStringLiteral("quad.png")));
    // The changes add up on the same item. The shadow set by the second is still there after the
    // third, which the check behind the loop relies on.
    const QList<ImageSetter> changes{
        [](VrenkDataImage &d) { d.background.border_size = 4; },
        [](VrenkDataImage &d) { d.type_effect = EffectShadow; },
        [](VrenkDataImage &d) { d.roll_over.opacity = 60; },
    };
    for (const ImageSetter &set : changes) {
        site.change(item, set);
        // The opaque image is read because opacity does not touch it: the pixel stays pure red
        // even after the opacity drops to 60. The x of 30 lies well inside the red left half of a
        // 200 pixel wide item.
        const QColor left = module(item)->opaqueImage.pixelColor(30, 50);
        QCOMPARE(left.red(), 255);
        QCOMPARE(left.blue(), 0);
    }
    QVERIFY(!module(item)->opaqueShadowImage.isNull());
    // A new path reads its file.
    site.change(item, [](VrenkDataImage &d) { d.roll_over.setImage(QStringLiteral("photo.jpg")); });
    // JPEG does not keep colours exactly, so the green is checked against limits.
    QVERIFY(module(item)->opaqueImage.pixelColor(100, 50).green() > 200);
    QVERIFY(module(item)->opaqueImage.pixelColor(100, 50).red() < 50);
}

void TestVrenkModuleImage::opacityAloneKeepsComposition()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(0, 0, 200, 100),
                                      [](VrenkDataImage &d) { d.type_effect = EffectShadow; });
    // A QImage gets a new cache key when its pixels are changed or it is replaced, so an equal key
    // shows that the composition was not made again.
    const qint64 composed = module(item)->canvasImage.cacheKey();
    const QImage shadow = module(item)->opaqueShadowImage;
    site.change(item, [](VrenkDataImage &d) { d.roll_over.opacity = 50; });
    QCOMPARE(module(item)->canvasImage.cacheKey(), composed);
    QCOMPARE(module(item)->opaqueShadowImage, shadow);
    // Half of 255 is 127.5, so rounding either way is allowed for.
    QVERIFY(qAbs(qAlpha(module(item)->displayImage.pixel(50, 50)) - 127) <= 1);
    // Derived again from the full-opacity image, never compounded.
    site.change(item, [](VrenkDataImage &d) { d.roll_over.opacity = 40; });
    // If the steps were multiplied together, 50 and then 40 percent would already have brought the
    // alpha down to about 51, and going back to 100 could not restore 255.
    site.change(item, [](VrenkDataImage &d) { d.roll_over.opacity = 100; });
    QCOMPARE(qAlpha(module(item)->displayImage.pixel(50, 50)), 255);
}

// While the resizing flag is set, a data change still updates the minimum size and the
// transformation but leaves the composed image alone. The composition is brought up to date by
// onResized.
void TestVrenkModuleImage::updateDuringResize()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(0, 0, 200, 100));
    const qint64 composed = module(item)->canvasImage.cacheKey();
    item->resizing = true;
    site.change(item, [](VrenkDataImage &d) {
        d.background.border_size = 5;
        d.geometry.size = QSize(220, 120);
    });
    QCOMPARE(module(item)->canvasImage.cacheKey(), composed);
    // The new border of 5 gives a minimum of 2 * 5 + 1 = 11, and the inner size becomes 220 - 10
    // by 120 - 10.
    QCOMPARE(item->minimumWidth, 11);
    QCOMPARE(site.data(item)->roll_over.img.transformation().size(), QSize(210, 110));
    // The flag is cleared before onResized is called, which then composes at the new size of 220 x
    // 120.
    item->resizing = false;
    module(item)->onResized();
    QCOMPARE(module(item)->canvasImage.size(), QSize(220, 120));
}

void TestVrenkModuleImage::animatedGifNotRotatable()
{
    WysiwygComponent *item = addImage(QStringLiteral("anim.gif"), QRect(0, 0, 50, 50));
    // The file name does not decide: with anim.gif set, the item stays rotatable until
    // has_animated_gif is true.
    QVERIFY(module(item)->isRotatable());
    site.change(item, [](VrenkDataImage &d) { d.has_animated_gif = true; });
    QVERIFY(!module(item)->isRotatable());
    // A module that belongs to no component must still answer: it counts as rotatable and refuses
    // a null mime object.
    VrenkModuleImage alone;
    QVERIFY(alone.isRotatable());
    QVERIFY(!alone.acceptsMimeData(nullptr));
}

// Rows for an item of 200 x 100: the picture, a setter, a pixel to look at and the colour expected
// there.
void TestVrenkModuleImage::rendering_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<ImageSetter>("set");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("colour");

    const ImageSetter none = [](VrenkDataImage &) {};
    const ImageSetter ring = [](VrenkDataImage &d) {
        d.background.border_size = 10;
        d.background.border_color = VrenkColor(QColor(Qt::green));
    };
    // This effect changes nothing in the composition: the top right corner is plain blue and no
    // shadow image is made.
    const ImageSetter reflect = [](VrenkDataImage &d) { d.type_effect = EffectReflection; };
    const ImageSetter thin = [](VrenkDataImage &d) {
        d.background.border_size = 3;
        d.background.border_color = VrenkColor(QColor(Qt::green));
    };
    QTest::newRow("stretched, left") << "quad.png" << none << QPoint(0, 0) << QColor(Qt::red);
    QTest::newRow("stretched, right") << "quad.png" << none << QPoint(199, 99) << QColor(Qt::blue);
    QTest::newRow("ring") << "quad.png" << ring << QPoint(5, 50) << QColor(Qt::green);
    QTest::newRow("ring, bottom") << "quad.png" << ring << QPoint(100, 95) << QColor(Qt::green);
    // A border of 10 covers columns 0 to 9 and 190 to 199 and rows 0 to 9 and 90 to 99. So (10,
    // 10) is the first pixel of the picture, and (189, 89) in the next row is the last.
    QTest::newRow("inside the ring") << "quad.png" << ring << QPoint(10, 10) << QColor(Qt::red);
    QTest::newRow("inside the ring, right") << "quad.png" << ring << QPoint(189, 89) << QColor(Qt::blue);
    QTest::newRow("reflection as none") << "quad.png" << reflect << QPoint(199, 0) << QColor(Qt::blue);
    // Without a picture the ring is still composed, and the area within it stays transparent.
    QTest::newRow("no picture, ring") << "" << thin << QPoint(1, 50) << QColor(Qt::green);
    QTest::newRow("no picture, inside") << "" << thin << QPoint(50, 50) << QColor(Qt::transparent);
}

void TestVrenkModuleImage::rendering()
{
    QFETCH(QString, ref);
    QFETCH(ImageSetter, set);
    QFETCH(QPoint, probe);
    QFETCH(QColor, colour);
    WysiwygComponent *item = addImage(ref, QRect(0, 0, 200, 100), set);
    const QImage &shown = module(item)->displayImage;
    QCOMPARE(shown.size(), QSize(200, 100));
    QCOMPARE(shown.pixelColor(probe), colour);
    // No row asks for EffectShadow, so the shadow image has to stay null.
    QVERIFY(module(item)->displayShadowImage.isNull());
}

void TestVrenkModuleImage::cornerLimited()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(0, 0, 200, 100),
                                      [](VrenkDataImage &d) { d.background.corner_size = 190; });
    const QImage &shown = module(item)->displayImage;
    // A radius of half the height: round ends, straight top and bottom.
    QCOMPARE(qAlpha(shown.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(shown.pixel(1, 50)), 255);
    QCOMPARE(qAlpha(shown.pixel(100, 0)), 255);
    // The left end is a circle around (50, 50) with a radius of 50. The pixel (15, 5) is about 57
    // away from that centre, so it is cut off, while (1, 50) is 49 away and stays opaque.
    QCOMPARE(qAlpha(shown.pixel(15, 5)), 0);
}

// The blur fades the alpha towards the rim: opaque in the middle, nearly clear at the outermost
// pixels, and about halfway at 8 pixels in, which is the blur size. The limits are wide, so the
// exact curve of the fade is left open.
void TestVrenkModuleImage::softEdge()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(0, 0, 100, 100),
                                      [](VrenkDataImage &d) { d.background.border_blur = 8; });
    const QImage &shown = module(item)->canvasImage;
    QCOMPARE(qAlpha(shown.pixel(50, 50)), 255);
    QVERIFY(qAlpha(shown.pixel(0, 50)) < 40);
    QVERIFY(qAlpha(shown.pixel(0, 0)) < 20);
    const int edge = qAlpha(shown.pixel(8, 50));
    QVERIFY(edge > 60 && edge < 200);
    // The colour stays the picture's: the mask changes only the alpha.
    QCOMPARE(qRed(shown.pixel(25, 50)), 255);
}

void TestVrenkModuleImage::shadowImages()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(0, 0, 100, 80), [](VrenkDataImage &d) {
        d.type_effect = EffectShadow;
        d.roll_over.opacity = 50;
    });
    VrenkModuleImage *m = module(item);
    // The shadow image is 6 pixels larger on each side than the item: 100 + 12 by 80 + 12.
    QCOMPARE(m->opaqueShadowImage.size(), QSize(112, 92));
    QCOMPARE(m->displayShadowImage.size(), QSize(112, 92));
    const int full = qAlpha(m->opaqueShadowImage.pixel(56, 46));
    QVERIFY(full > 200);
    // The opacity of 50 goes into both display images, while the two opaque images keep full
    // strength, so a later change of opacity can start from them. The points (56, 46) and (50, 40)
    // are the centres of the shadow and of the item.
    QVERIFY(qAbs(qAlpha(m->displayShadowImage.pixel(56, 46)) - full / 2) <= 2);
    QVERIFY(qAbs(qAlpha(m->displayImage.pixel(50, 40)) - 127) <= 1);
    QCOMPARE(qAlpha(m->opaqueImage.pixel(50, 40)), 255);
}

// Each row gives the name of the editor that sent the change, the box before, a setter for the
// starting data, the edit itself, the value onPropertyChanged returns and the box it leaves in the
// edited data.
void TestVrenkModuleImage::propertyChanged_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QRect>("before");
    QTest::addColumn<ImageSetter>("prepare");
    QTest::addColumn<ImageSetter>("edit");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QRect>("after");

    const ImageSetter nothing = [](VrenkDataImage &) {};
    const ImageSetter border10 = [](VrenkDataImage &d) { d.background.border_size = 10; };
    const ImageSetter border0 = [](VrenkDataImage &d) { d.background.border_size = 0; };
    const ImageSetter turned = [](VrenkDataImage &d) { d.geometry.rot = 90; };
    const ImageSetter ratioOff = [](VrenkDataImage &d) { d.geometry.kp_ratio = false; };
    const ImageSetter ratioOn = [](VrenkDataImage &d) { d.geometry.kp_ratio = true; };
    // The border grows outwards, so the picture inside keeps its size: 10 pixels come off the
    // position and 20 go onto the size. The next row is the exact reverse, and the third expects
    // the same at a rotation of 90 degrees.
    QTest::newRow("border 0 to 10") << "cb_border_size" << QRect(50, 40, 200, 100) << nothing << border10 << true
                                    << QRect(40, 30, 220, 120);
    QTest::newRow("border 10 to 0") << "cb_border_size" << QRect(40, 30, 220, 120) << border10 << border0 << true
                                    << QRect(50, 40, 200, 100);
    QTest::newRow("border at 90 degrees") << "cb_border_size" << QRect(50, 40, 200, 100) << turned << border10
                                          << true << QRect(40, 30, 220, 120);
    // The sender alone makes the result true here, even though the box stays the same.
    QTest::newRow("border unchanged") << "cb_border_size" << QRect(50, 40, 200, 100) << nothing << nothing << true
                                      << QRect(50, 40, 200, 100);
    // A square ratio inside 300 x 100 gives 100 x 100, centred at x = (300 - 100) / 2 = 100.
    QTest::newRow("keep ratio on, wide") << "" << QRect(0, 0, 300, 100) << ImageSetter([](VrenkDataImage &d) {
        d.geometry.kp_ratio = false;
        d.geometry.size_kp_ratio = QSize(100, 100);
    }) << ratioOn << true << QRect(100, 0, 100, 100);
    // A box of 50 x 40 grows to 200 x 150 at the ratio of 640 x 480. Around its old centre (35,
    // 30) it would start at (-65, -45), so it is moved to the page's corner.
    QTest::newRow("keep ratio on, small") << "" << QRect(10, 10, 50, 40) << ImageSetter([](VrenkDataImage &d) {
        d.geometry.kp_ratio = false;
        d.geometry.size_kp_ratio = QSize(640, 480);
    }) << ratioOn << true << QRect(0, 0, 200, 150);
    QTest::newRow("keep ratio off") << "" << QRect(10, 10, 300, 100) << nothing << ratioOff << false
                                    << QRect(10, 10, 300, 100);
    // Fitted into 300 x 300, the picture becomes 300 x 225. Its top is 100 + 75 / 2 = 137.5,
    // rounded to 138.
    QTest::newRow("picked 800 x 600") << "bt_image_0" << QRect(100, 100, 300, 300) << nothing
                                      << ImageSetter([](VrenkDataImage &d) { d.roll_over.setImage(QStringLiteral("p800.png")); })
                                      << true << QRect(100, 138, 300, 225);
    // A picture smaller than the box keeps its own size and is centred: x = 100 + 250 / 2 and y =
    // 100 + 260 / 2.
    QTest::newRow("picked 50 x 40") << "bt_image_0" << QRect(100, 100, 300, 300) << nothing
                                    << ImageSetter([](VrenkDataImage &d) { d.roll_over.setImage(QStringLiteral("p50.png")); })
                                    << true << QRect(225, 230, 50, 40);
    // From here on the edits do not concern the box, so the result is false and the geometry has
    // to stay exactly as it was.
    QTest::newRow("opacity") << "" << QRect(10, 10, 300, 100) << nothing
                             << ImageSetter([](VrenkDataImage &d) { d.roll_over.opacity = 30; }) << false << QRect(10, 10, 300, 100);
    QTest::newRow("effect") << "cb_effect" << QRect(10, 10, 300, 100) << nothing
                            << ImageSetter([](VrenkDataImage &d) { d.type_effect = EffectShadow; }) << false << QRect(10, 10, 300, 100);
    QTest::newRow("tool tip") << "" << QRect(10, 10, 300, 100) << nothing
                              << ImageSetter([](VrenkDataImage &d) { d.getLanguageData(QString())->tooltip = QStringLiteral("t"); })
                              << false << QRect(10, 10, 300, 100);
    QTest::newRow("link") << "" << QRect(10, 10, 300, 100) << nothing
                          << ImageSetter([](VrenkDataImage &d) { d.link.setType(8); }) << false << QRect(10, 10, 300, 100);
}

void TestVrenkModuleImage::propertyChanged()
{
    QFETCH(QString, sender);
    QFETCH(QRect, before);
    QFETCH(ImageSetter, prepare);
    QFETCH(ImageSetter, edit);
    QFETCH(bool, result);
    QFETCH(QRect, after);
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), before, prepare);
    // Boxes are kept on the page, so on a very low page the expected places would not hold.
    QVERIFY(site.scene()->pageRect().height() >= 300);
    VrenkDataImage edited;
    // The copy is made through the text form, so the edit leaves the item's own data as the old
    // state that onPropertyChanged compares against.
    edited.fromString(site.data(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    edit(edited);

    QComboBox combo;
    PickerImageWidget picker;
    // Rows with an empty sender pass null, which the module must accept as a change from no
    // particular editor.
    QObject *from = nullptr;
    if (sender.startsWith(QLatin1String("cb_"))) {
        // The module recognises the editor by its object name, so a bare widget with the right
        // name can stand for the one in the inspector.
        combo.setObjectName(sender);
        from = &combo;
    } else if (sender == QLatin1String("bt_image_0")) {
        picker.setObjectName(sender);
        // The pictures p800.png and p50.png are not written by init. The size comes from the
        // picker, so it has to be set here to match the row.
        picker.setLoadedImageSize(edited.roll_over.img.getRef() == QLatin1String("p800.png") ? QSize(800, 600)
                                                                                            : QSize(50, 40));
        from = &picker;
    }
    // The module corrects the box in the edited data itself, so the result is read from there and
    // not from the item.
    QCOMPARE(module(item)->onPropertyChanged(from, site.data(item), &edited), result);
    QCOMPARE(QRect(edited.geometry.pos, edited.geometry.size), after);
    if (sender == QLatin1String("bt_image_0")) {
        // Picking a picture turns the fixed ratio on and records the picture's size as the ratio
        // to keep.
        QVERIFY(edited.geometry.kp_ratio);
        QCOMPARE(edited.geometry.size_kp_ratio, picker.loadedImageSize());
    }
}

void TestVrenkModuleImage::rightPageEdge()
{
    // The box starts 120 pixels before the right edge and is 300 wide, so it begins partly off the
    // page.
    const int usable = int(site.scene()->pageRect().width());
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(usable - 120, 10, 300, 100),
                                      [](VrenkDataImage &d) {
                                          d.geometry.kp_ratio = false;
                                          d.geometry.size_kp_ratio = QSize(300, 200);
                                      });
    VrenkDataImage edited;
    edited.fromString(site.data(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    edited.geometry.kp_ratio = true;
    QVERIFY(module(item)->onPropertyChanged(nullptr, site.data(item), &edited));
    QCOMPARE(edited.geometry.size, QSize(150, 100));
    // The ratio 300 x 200 in a height of 100 gives 150 x 100. Centred in the old box it would run
    // from usable - 45 to usable + 105, so it is pushed left until it ends at the page's edge.
    QCOMPARE(edited.geometry.pos.x(), usable - 150);
}

// In each row a picture of 400 x 300 is picked for a box of 100 x 100, which makes it 200 x 150.
// The rows differ in the neighbours that the larger box must not cover.
void TestVrenkModuleImage::pictureKeepsClear_data()
{
    QTest::addColumn<QList<QRect>>("around");
    QTest::addColumn<QRect>("before");
    // Null: anywhere clear of the others.
    QTest::addColumn<QRect>("after");

    const QRect text(210, 480, 300, 200);
    // The old centre is (150, 550), so the new box starts at (150 - 100, 550 - 75).
    QTest::newRow("alone, around its centre") << QList<QRect>{} << QRect(100, 500, 100, 100)
                                              << QRect(50, 475, 200, 150);
    // Centred, the box would reach x = 250 and cover the text that starts at 210. It keeps its old
    // right edge at 200 instead and grows to the left.
    QTest::newRow("text on the right: away from it") << QList<QRect>{text} << QRect(100, 500, 100, 100)
                                                     << QRect(0, 475, 200, 150);
    // The mirrored case: centred it would start at 150, over the text that ends at 190, so the
    // left edge stays at 200.
    QTest::newRow("text on the left") << QList<QRect>{QRect(0, 480, 190, 200)} << QRect(200, 500, 100, 100)
                                      << QRect(200, 475, 200, 150);
    // The band reaches down to y = 490, so a top at 475 would touch it as well. The box keeps its
    // top right corner (200, 500) and grows left and down.
    QTest::newRow("text on the right, band above: from a corner")
        << QList<QRect>{text, QRect(0, 380, 600, 110)} << QRect(100, 500, 100, 100) << QRect(0, 500, 200, 150);
    // The zone it stands on stays under it.
    QTest::newRow("on a zone, text on the right") << QList<QRect>{QRect(0, 0, 790, 1000), text}
                                                  << QRect(100, 500, 100, 100) << QRect(0, 475, 200, 150);
    // The gap between the four neighbours is 120 wide, from 290 to 410, so a width of 200 cannot
    // fit at the old place. Where it goes instead is left open.
    QTest::newRow("boxed in: to free room") << QList<QRect>{QRect(190, 450, 100, 200), QRect(410, 450, 100, 200),
                                                            QRect(190, 380, 320, 60), QRect(190, 660, 320, 60)}
                                            << QRect(300, 500, 100, 100) << QRect();
}

void TestVrenkModuleImage::pictureKeepsClear()
{
    QFETCH(QList<QRect>, around);
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    // The neighbours reach down to y = 1000, so the page must be at least that high for the rows
    // to mean what they say.
    QVERIFY(site.scene()->pageRect().height() >= 1000);
    for (const QRect &r : std::as_const(around))
        QVERIFY(addImage(QString(), r));
    WysiwygComponent *item = addImage(QString(), before);
    VrenkDataImage edited;
    edited.fromString(site.data(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    edited.roll_over.setImage(QStringLiteral("p400.png"));
    PickerImageWidget picker;
    picker.setObjectName(QStringLiteral("bt_image_0"));
    picker.setLoadedImageSize(QSize(400, 300));
    QVERIFY(module(item)->onPropertyChanged(&picker, site.data(item), &edited));

    const QRect placed(edited.geometry.pos, edited.geometry.size);
    QCOMPARE(placed.size(), QSize(200, 150));
    if (!after.isNull())
        QCOMPARE(placed, after);
    QVERIFY(site.scene()->pageRect().contains(placed));
    for (const QRect &r : std::as_const(around)) {
        // A neighbour that already overlapped the old box, such as the zone, may stay under the
        // new one. The others must be clear of it.
        if (!r.intersects(before))
            QVERIFY2(!r.intersects(placed), qPrintable(QStringLiteral("over %1,%2").arg(r.x()).arg(r.y())));
    }
}

void TestVrenkModuleImage::dropOneFile()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(40, 40, 300, 200),
                                      [](VrenkDataImage &d) { d.roll_over.opacity = 70; });
    // Set directly in the data, along with the opacity of 70 above, to show that the drop replaces
    // the main picture and leaves the rest alone.
    site.data(item)->roll_over.img_over = ImageReference(QStringLiteral("photo.jpg"));
    const int steps = site.scene()->undoStack.count();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(makeSource(QStringLiteral("dropped.jpg"), QSize(320, 240), "JPEG"))});
    QVERIFY(module(item)->acceptsMimeData(&mime));
    drop(item, mime);

    VrenkDataImage *d = site.data(item);
    // The imported file is stored under its own name with the prefix vrenk_, and the data refers
    // to it by that name.
    QCOMPARE(d->roll_over.img.getRef(), QStringLiteral("vrenk_dropped.jpg"));
    QVERIFY(QFile::exists(imagesPath() + d->roll_over.img.getRef()));
    // A drop keeps the box as it is, although the new picture has another ratio; only the recorded
    // ratio size changes to 320 x 240.
    QCOMPARE(QRect(d->geometry.pos, d->geometry.size), QRect(40, 40, 300, 200));
    QCOMPARE(d->geometry.size_kp_ratio, QSize(320, 240));
    QCOMPARE(d->roll_over.opacity, 70);
    QCOMPARE(d->roll_over.img_over.getRef(), QStringLiteral("photo.jpg"));
    QVERIFY(module(item)->opaqueImage.pixelColor(150, 100).blue() > 100);
    // The whole drop is one undo step, so a single undo brings the old picture back.
    QCOMPARE(site.scene()->undoStack.count(), steps + 1);
    site.scene()->undoStack.undo();
    QCOMPARE(site.data(item)->roll_over.img.getRef(), QStringLiteral("quad.png"));
}

// Several files dropped together are imported into one new folder of the project, while the
// component they fell on keeps its picture and gets no undo step.
void TestVrenkModuleImage::dropThreeFiles()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(40, 40, 300, 200));
    const QString before = site.data(item)->toString(QStringLiteral("dump"));
    const int steps = site.scene()->undoStack.count();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(makeSource(QStringLiteral("a.png"), QSize(30, 20), "PNG")),
                  QUrl::fromLocalFile(makeSource(QStringLiteral("b.png"), QSize(31, 20), "PNG")),
                  QUrl::fromLocalFile(makeSource(QStringLiteral("c.png"), QSize(32, 20), "PNG"))});
    drop(item, mime);

    VirtualFolderNode *root = site.project->imagesDirectory();
    QSet<VirtualFolderNode *> folders;
    for (const QString &key : QStringList{"vrenk_a.png", "vrenk_b.png", "vrenk_c.png"}) {
        VirtualFolderNode *node = root->findByKey(key);
        QVERIFY2(node, qPrintable(key));
        folders.insert(node->parent());
    }
    // The set holds the parents of the three nodes, so a size of 1 means that they share one
    // folder.
    QCOMPARE(folders.size(), 1);
    // Named after the folder the files came from, as the user knows it.
    const QString sourceFolder = QFileInfo(QFileInfo(mime.urls().first().toLocalFile()).absolutePath()).fileName();
    QVERIFY(!sourceFolder.isEmpty());
    QCOMPARE((*folders.begin())->name(), QStringLiteral("Image import (%1)").arg(sourceFolder));
    QCOMPARE(site.data(item)->toString(QStringLiteral("dump")), before);
    QCOMPARE(site.scene()->undoStack.count(), steps);
}

void TestVrenkModuleImage::dropNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << "text";
    QTest::newRow("not an image") << "file";
    QTest::newRow("no project") << "project";
}

// Each kind of drop must end without a trace: the same data, no undo step, no new file and no
// dialog.
void TestVrenkModuleImage::dropNothing()
{
    QFETCH(QString, kind);
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(40, 40, 300, 200));
    const QString before = site.data(item)->toString(QStringLiteral("dump"));
    const int steps = site.scene()->undoStack.count();
    const int files = QDir(imagesPath()).count();
    QMimeData mime;
    if (kind == QLatin1String("text")) {
        mime.setText(QStringLiteral("words"));
    } else if (kind == QLatin1String("file")) {
        // The name ends in .png but the content is text, so a check of the suffix alone would
        // wrongly accept it.
        const QString path = sources.path() + QStringLiteral("/words.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just words");
        file.close();
        mime.setUrls({QUrl::fromLocalFile(path)});
    } else {
        mime.setUrls({QUrl::fromLocalFile(makeSource(QStringLiteral("p.png"), QSize(20, 20), "PNG"))});
        // The file itself is a proper picture here; the lack of a current project is the only
        // reason to refuse it.
        WebProject::setCurrentProject(nullptr);
    }
    int dialogs = 0;
    // Counts the dialogs that come up and answers them with 0, so an unexpected one fails the test
    // at the end instead of blocking it.
    ModalAnswers answers([&](QDialog *) { return ++dialogs, 0; });
    // The mime data of the project row holds a valid picture, so its acceptance is not checked,
    // only the effect of the drop.
    if (kind != QLatin1String("project"))
        QVERIFY(!module(item)->acceptsMimeData(&mime));
    drop(item, mime);
    QCOMPARE(site.data(item)->toString(QStringLiteral("dump")), before);
    QCOMPARE(site.scene()->undoStack.count(), steps);
    QCOMPARE(QDir(imagesPath()).count(), files);
    QCOMPARE(dialogs, 0);
}

void TestVrenkModuleImage::dropStopped()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(40, 40, 300, 200));
    const QString before = site.data(item)->toString(QStringLiteral("dump"));
    const int steps = site.scene()->undoStack.count();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(imagesPath() + QStringLiteral("big.jpg"))});
    int aborted = 0;
    // Answers the modal dialogs with Close and counts only the message that reports the abort, so
    // other boxes do not disturb the count.
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog); box && box->text().startsWith(QLatin1String("Abort by user")))
            ++aborted;
        return int(QMessageBox::Close);
    });
    // Presses Close on the progress box as soon as events are processed during the import.
    QTimer::singleShot(0, this, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // The progress box is created inside the import, so it is looked for among the open
            // windows. A box without a Close button gives null and is passed over.
            if (box && box->isVisible() && box->button(QMessageBox::Close))
                box->button(QMessageBox::Close)->click();
        }
    });
    drop(item, mime);
    QCOMPARE(aborted, 1);
    QCOMPARE(site.data(item)->toString(QStringLiteral("dump")), before);
    QCOMPARE(site.scene()->undoStack.count(), steps);
}

void TestVrenkModuleImage::paintShadowPlace()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(0, 0, 100, 80),
                                      [](VrenkDataImage &d) { d.type_effect = EffectShadow; });
    // The margin of 20 puts the item at columns 20 to 119 and rows 20 to 99, so the pixels probed
    // next lie just outside it.
    const QImage shown = render(item, QSize(160, 140), QPoint(20, 20));
    // Unturned, the shadow lies 3 pixels down-right: (3 cos 45 - 6, 3 sin 45 - 6) from the top left.
    QVERIFY(qAlpha(shown.pixel(121, 60)) > 0);
    QVERIFY(qAlpha(shown.pixel(60, 101)) > 0);
    QCOMPARE(qAlpha(shown.pixel(17, 60)), 0);
    QCOMPARE(qAlpha(shown.pixel(60, 17)), 0);
    QCOMPARE(shown.pixelColor(20, 20), QColor(Qt::red));

    // Turned by 180 degrees the shadow goes the other way in the item's own frame.
    site.change(item, [](VrenkDataImage &d) { d.geometry.rot = 180; });
    // The render does not turn the item, so the shadow shows on the upper left here. On the page,
    // with the rotation applied, it still falls down-right.
    const QImage turned = render(item, QSize(160, 140), QPoint(20, 20));
    QVERIFY(qAlpha(turned.pixel(18, 60)) > 0);
    QCOMPARE(qAlpha(turned.pixel(122, 60)), 0);

    // No shadow while resizing.
    item->resizing = true;
    const QImage resizing = render(item, QSize(160, 140), QPoint(20, 20));
    // The same pixel showed the shadow a moment ago, so a clear one means that resizing left it
    // out.
    QCOMPARE(qAlpha(resizing.pixel(18, 60)), 0);
    item->resizing = false;
}

// An animated GIF is painted as the bare picture over the whole box. The border, the shadow and
// the link mark are all set here, and none of them may show.
void TestVrenkModuleImage::paintAnimatedGif()
{
    WysiwygComponent *item = addImage(QStringLiteral("anim.gif"), QRect(0, 0, 60, 60), [](VrenkDataImage &d) {
        d.has_animated_gif = true;
        d.type_effect = EffectShadow;
        d.background.border_size = 5;
        d.background.border_color = VrenkColor(QColor(Qt::green));
        d.link.setType(8);
    });
    const QImage shown = render(item, QSize(100, 100), QPoint(20, 20));
    // The item covers 20 to 79 both ways. The points lie where the 5 pixel ring would be, and (75,
    // 25) is also where the link badge would sit.
    for (const QPoint &p : {QPoint(20, 20), QPoint(75, 25), QPoint(79, 79), QPoint(22, 50)})
        QCOMPARE(shown.pixelColor(p), QColor(Qt::red));
    QCOMPARE(qAlpha(shown.pixel(81, 81)), 0);
    QCOMPARE(qAlpha(shown.pixel(18, 18)), 0);
}

void TestVrenkModuleImage::paintPlaceholderAndBadge()
{
    const ImageSetter framed = [](VrenkDataImage &d) { d.background.border_size = 5; };
    // The two items differ only in the link and in their place on the page. The render ignores
    // that place, so the two images can be compared pixel by pixel.
    WysiwygComponent *plain = addImage(QString(), QRect(0, 0, 100, 80), framed);
    WysiwygComponent *linked = addImage(QString(), QRect(0, 100, 100, 80), [&](VrenkDataImage &d) {
        framed(d);
        d.link.setType(8);
    });
    const QImage without = render(plain, QSize(100, 80), QPoint(0, 0));
    const QImage with = render(linked, QSize(100, 80), QPoint(0, 0));
    // The placeholder stays within the border of 5: nothing at x = 2, but something at (6, 6) and
    // in the middle.
    QCOMPARE(qAlpha(without.pixel(2, 40)), 0);
    QVERIFY(qAlpha(without.pixel(50, 40)) > 0);
    QVERIFY(qAlpha(without.pixel(6, 6)) > 0);
    // The badge: top right, 2 pixels in, 20 pixels at most.
    bool badge = false;
    // In a width of 100, a badge of 20 set 2 pixels in covers columns 78 to 97 and rows 2 to 21.
    // One differing pixel there is enough.
    for (int y = 2; y < 22; ++y)
        for (int x = 78; x < 98; ++x)
            badge = badge || with.pixel(x, y) != without.pixel(x, y);
    QVERIFY(badge);
    for (int y = 30; y < 80; ++y)
        for (int x = 0; x < 70; ++x)
            QCOMPARE(with.pixel(x, y), without.pixel(x, y));
}

void TestVrenkModuleImage::keepRatioResize()
{
    WysiwygComponent *item = addImage(QStringLiteral("quad.png"), QRect(0, 0, 300, 200), [](VrenkDataImage &d) {
        d.geometry.kp_ratio = true;
        d.geometry.size_kp_ratio = QSize(100, 100);
    });
    QRect content;
    // A square ratio in a box of 300 x 200 gives a content of 200 x 200, and the handle decides
    // where it sits. Handle 0 is the top left one, so the content keeps to the right: x = 300 -
    // 200 = 100. Handle 4 leaves it at the top left.
    module(item)->keepRatioContentRect(0, &content);
    QCOMPARE(content, QRect(100, 0, 200, 200));
    module(item)->keepRatioContentRect(4, &content);
    QCOMPARE(content, QRect(0, 0, 200, 200));
    // No handle pressed: the top-left corner stays.
    module(item)->keepRatioContentRect(-1, &content);
    QCOMPARE(content, QRect(0, 0, 200, 200));

    // Dragging the top-left handle keeps the bottom-right corner: the loaded picture drawn there.
    item->setSelected(true);
    QVERIFY(item->getHandles().size() == 8);
    item->getHandles().at(0)->pressed = true;
    // Both the pressed handle and this flag are needed: together they make paint draw the loaded
    // picture into the content rectangle worked out for that handle.
    item->resizing = true;
    const QImage shown = render(item, QSize(300, 200), QPoint(0, 0));
    // The content starts at x = 100, so 50 is empty. The picture's red half runs to 199 and its
    // blue half from 200 to 299.
    QCOMPARE(qAlpha(shown.pixel(50, 100)), 0);
    QCOMPARE(shown.pixelColor(110, 100), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(290, 100), QColor(Qt::blue));
    // The state set by hand is put back, so the item is not left in the middle of a drag when
    // cleanup runs.
    item->getHandles().at(0)->pressed = false;
    item->resizing = false;
}

// The test class is declared in this source file, so its moc output has to be included after it.
QV_TEST_MAIN(TestVrenkModuleImage)
#include "tst_VrenkModuleImage.moc"
