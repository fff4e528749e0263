/*
 * Drives a photo album on a test page through undoable changes, resizes and undo, and checks the
 * keys its loader delivers, the entries of its thumbnail cache and the pixels it paints. A
 * thumbnail's key is the photo's file name; the large image of the first photo has the key
 * "$first_image". Tests that load photos write one-coloured PNG files first and lay the album out
 * with gridLayout(), so that the visible cells can be counted by hand. loads() runs a change and
 * waits for the loader, and render() then paints the result. init() and cleanup() surround each
 * test and each data row, which therefore starts on a newly set up site.
 */
#include "support/ComponentFixture.h"

#include "canvas/WysiwygComponent.h"
#include "components/album/InspectorPhotoAlbum_general.h"
#include "components/album/PhotoAlbumImagesView.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkModulePhotoAlbum.h"
#include "inspector/WysiwygInspector.h"
#include "resources/AsyncImageLoader.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// Photo albums on the page canvas: their starting layouts, what they draw before and after
// their photos arrive, and which photos they ask the loader for, as files the test writes.
class TestVrenkModulePhotoAlbum : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newAlbum();
    void loadsOnlyWhatTheSelectorShows_data();
    void loadsOnlyWhatTheSelectorShows();
    void croppedThumbnailIsAskedLarger();
    void changesReloadOnlyWhatTheyTouch();
    void resizes_data();
    void resizes();
    void missingFileStaysGreyAndIsAskedAgain();
    void lateImagesOfRemovedPhotosDropped();
    void undoneFirstPhotoLeavesTheLargeView();
    void minimumItemSize_data();
    void minimumItemSize();

private:
    WysiwygComponent *insertAlbum();
    // The item is dereferenced here and the result is used unchecked, so a test has to verify the
    // item returned by insertAlbum() before calling this, loads() or render().
    static VrenkModulePhotoAlbum *module(WysiwygComponent *item)
    {
        return qobject_cast<VrenkModulePhotoAlbum *>(item->getModule());
    }
    // One undoable change of the album, as the inspector makes it.
    // The keys the loader delivers while the action runs, in delivery order.
    QStringList loads(WysiwygComponent *item, const std::function<void()> &action, bool expectAny = true);
    bool writePicture(const QString &name, const QSize &size = QSize(200, 150));
    QImage render(WysiwygComponent *item);

    // Set up in init() and torn down in cleanup(), so an item or album data pointer taken from it
    // must not be kept beyond one test or data row.
    ComponentView<VrenkDataPhotoAlbum> site;
    QString previousFolder;
};

namespace {

// A selector of 160 by 80 pixels at the album's top left, without buttons, holding 4 by 2
// thumbnails of 40 pixels; the preview fills the rest.
void gridLayout(PhotoAlbumConfig &layout, bool percentThumbnails = false)
{
    // Spacing and buttons are off so that the number of cells is a plain division: 160 / 40
    // columns by 80 / 40 rows. The expected key lists below depend on this.
    layout.has_zone_selector = true;
    layout.selector_has_navigation_buttons = false;
    layout.selector_has_increase_button = false;
    layout.selector_has_diaporama_button = false;
    layout.selector_images_spacing_percent = 0;
    layout.thumbnail_size_is_percent = percentThumbnails;
    if (percentThumbnails) {
        // Half the smaller side of a selector of half the album: 2 by 2 cells.
        layout.thumbnail_size = 50;
        // With an inner area of 400 by 320 the selector is 200 by 160, and a thumbnail is 50 % of
        // 160, which is 80 pixels. Unlike the fixed 40 pixels, this size follows the album when it
        // is resized.
        layout.conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:50%;ly:50%;align:0;"));
    } else {
        layout.thumbnail_size = 40;
        layout.conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:160;ly:80;align:0;"));
    }
    layout.conf_rect_img.fromString(QStringLiteral("x:0;y:0;lx:100%;ly:70%;align:6;"));
}

// Pads the number to two digits: 1 gives "p01.png" and 12 gives "p12.png".
QString photoName(int i)
{
    return QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
}

// Both ends are included, so photoNames(2, 4) gives p02, p03 and p04; a range with from above to
// gives an empty list.
QStringList photoNames(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << photoName(i);
    return names;
}

} // namespace

void TestVrenkModulePhotoAlbum::init()
{
    // Taken before the folder is switched, because cleanup() goes back to it; the working folder
    // belongs to the whole process and would otherwise stay changed for later tests.
    previousFolder = QDir::currentPath();
    // The layout templates are read from the data folder, relative to the working folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/data")));
    site.setUp();
    // QImage::save() does not create folders, so writePicture() needs this one to exist.
    QVERIFY(QDir().mkpath(site.project->projectContext().imagesPath()));
}

void TestVrenkModulePhotoAlbum::cleanup()
{
    site.tearDown();
    QDir::setCurrent(previousFolder);
}

WysiwygComponent *TestVrenkModulePhotoAlbum::insertAlbum()
{
    return site.insert(QStringLiteral("Add album"));
}


// Both spies are connected before the action runs, so that deliveries made while it is still
// running are recorded too. The result holds the first signal argument, the key, once per
// delivery; a photo that is delivered twice appears twice.
QStringList TestVrenkModulePhotoAlbum::loads(WysiwygComponent *item, const std::function<void()> &action,
                                             bool expectAny)
{
    QSignalSpy loaded(module(item)->photoLoader, &AsyncImageLoader::loaded);
    QSignalSpy finished(module(item)->photoLoader, &AsyncImageLoader::loadingFinished);
    action();
    // Waits up to five seconds for the loader to report that it has finished. A timeout is not
    // reported here but shows as missing keys in the caller's comparison. When nothing is expected
    // there may be no signal to wait for, so a fixed pause gives unwanted deliveries time to show
    // up.
    if (expectAny)
        finished.wait(5000);
    else
        QTest::qWait(150);
    QStringList keys;
    for (const QList<QVariant> &arguments : std::as_const(loaded))
        keys << arguments.at(0).toString();
    return keys;
}

// Writes one flat colour as PNG, which is lossless, so a test can compare drawn pixels with
// exactly (20, 120, 200) whatever the scaling or cropping. The name is appended directly to the
// images folder.
bool TestVrenkModulePhotoAlbum::writePicture(const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    return image.save(site.project->projectContext().imagesPath() + name, "PNG");
}

// Paints the module straight into an image of the album's size, without the canvas view. The
// origin is the album's top left corner, so points from getInnerRect() can be used as pixel
// positions. The white fill gives unpainted pixels a defined colour.
QImage TestVrenkModulePhotoAlbum::render(WysiwygComponent *item)
{
    QImage image(site.data(item)->geometry.size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    module(item)->paint(&painter);
    return image;
}

void TestVrenkModulePhotoAlbum::newAlbum()
{
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    VrenkDataPhotoAlbum *album = site.data(item);
    QCOMPARE(album->geometry.size, QSize(400, 320));
    PhotoAlbumConfig top;
    QVERIFY(top.loadTemplate(QStringLiteral("config_top_00.xml")));
    PhotoAlbumConfig previewOnly;
    QVERIFY(previewOnly.loadTemplate(QStringLiteral("config_preview_only.xml")));
    // Compares the serialised texts of both layouts, so every setting that toString() writes has
    // to match the template, not just a chosen few.
    QCOMPARE(album->config.toString(QStringLiteral("c"), true), top.toString(QStringLiteral("c"), true));
    QCOMPARE(album->config_fullpage.toString(QStringLiteral("c"), true), previewOnly.toString(QStringLiteral("c"), true));
    QCOMPARE(module(item)->getInspectorTitle(), QStringLiteral("Photo album properties"));
    QCOMPARE(module(item)->getInspectorNames(),
             QStringList({QStringLiteral("InspectorPhotoAlbum_general"), QStringLiteral("InspectorPhotoAlbum_settings1"),
                          QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")}));

    // Before any photo: grey cells in the selector, the grey "IMG" box, and the caption.
    const QImage empty = render(item);
    const QRect inner = album->getInnerRect();
    // A copy, because the container pointers set below point to the local inner rectangle; set on
    // the album's own layout they would dangle after this test.
    PhotoAlbumConfig layout = album->config;
    layout.conf_rect_selector.container = &inner;
    const QRect selector = layout.conf_rect_selector.computeRect();
    layout.conf_rect_img.container = &inner;
    const QRect preview = layout.conf_rect_img.computeRect();
    auto count = [&](const QImage &image, const QRect &rect, const QColor &colour) {
        int n = 0;
        // QRect::bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops. Callers cut the rectangle to the image first, since pixelColor() is
        // not valid outside it.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    // The limits are far below the full areas, because other things such as the caption or the
    // "IMG" text may cover part of the grey.
    QVERIFY(count(empty, selector & empty.rect(), QColor(Qt::lightGray)) > 200);
    QVERIFY(count(empty, preview & empty.rect(), QColor(Qt::gray)) > 2000);

    // One photo, not yet loaded: no caption; the caption is what differs in the middle.
    album->img_collection.addImageNamed(QStringLiteral("absent.png"));
    // The photo was put into the data directly, not through site.change(), and no file of that
    // name was written, so the only difference from the first rendering is that the album is no
    // longer empty.
    const QImage withPhoto = render(item);
    album->img_collection.clear();
    const QRect middle = inner.adjusted(20, 20, -20, -20);
    int differing = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            differing += empty.pixel(x, y) != withPhoto.pixel(x, y);
    QVERIFY2(differing > 50, qPrintable(QString::number(differing)));
}

void TestVrenkModulePhotoAlbum::loadsOnlyWhatTheSelectorShows_data()
{
    QTest::addColumn<bool>("selector");
    QTest::addColumn<QStringList>("expected");
    // Of the 20 photos just the 8 that have a cell are asked for. The large image comes second,
    // right after the first thumbnail, and the order is part of the comparison.
    QTest::newRow("2 by 4 cells") << true
                                  << (QStringList{photoName(1), QStringLiteral("$first_image")} + photoNames(2, 8));
    QTest::newRow("no selector zone") << false << QStringList{QStringLiteral("$first_image")};
}

void TestVrenkModulePhotoAlbum::loadsOnlyWhatTheSelectorShows()
{
    QFETCH(bool, selector);
    QFETCH(QStringList, expected);
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    for (int i = 1; i <= 20; ++i)
        QVERIFY(writePicture(photoName(i)));
    const QStringList keys = loads(item, [&] {
        site.change(item, [&](VrenkDataPhotoAlbum &album) {
            gridLayout(album.config);
            // Has to follow gridLayout(), which switches the selector zone on.
            album.config.has_zone_selector = selector;
            for (int i = 1; i <= 20; ++i)
                album.img_collection.addImageNamed(photoName(i));
        });
    });
    QCOMPARE(keys, expected);
    // Without a selector zone there is no cell count, and the module holds -1 instead of 0.
    QCOMPARE(module(item)->visibleThumbnailCount, selector ? 8 : -1);
    // Drawn from the cache: the first cell shows the photo's blue.
    QTRY_VERIFY(module(item)->thumbnailCache.contains(QStringLiteral("$first_image")));
    if (selector) {
        const QImage drawn = render(item);
        const QRect inner = site.data(item)->getInnerRect();
        // The first cell covers 0 to 39 in both directions, so (20, 20) is its middle, away from
        // any border.
        QCOMPARE(drawn.pixelColor(inner.topLeft() + QPoint(20, 20)), QColor(20, 120, 200));
    }
}

void TestVrenkModulePhotoAlbum::croppedThumbnailIsAskedLarger()
{
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    QVERIFY(writePicture(photoName(1), QSize(800, 800)));
    QSignalSpy loaded(module(item)->photoLoader, &AsyncImageLoader::loaded);
    site.change(item, [&](VrenkDataPhotoAlbum &album) {
        gridLayout(album.config);
        // Replaces the 40 pixel cells of gridLayout() by 100 pixel ones; the selector grows with
        // them, so that at least one whole cell fits. The round number keeps the crop arithmetic
        // below simple.
        album.config.thumbnail_size = 100;
        album.config.conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:300;ly:120;align:0;"));
        album.img_collection.addImageNamed(photoName(1));
        album.img_collection.images[0].setThumbnailCrop(QRectF(10, 20, 50, 25));
    });
    // Two deliveries are due, the thumbnail and the large image. The spy is used directly instead
    // of loads(), because the delivered image is needed here and not just its key.
    QTRY_COMPARE(loaded.size(), 2);
    QCOMPARE(loaded.at(0).at(0).toString(), photoName(1));
    // Compensated for the crop: 100 / 25 %.
    QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), QSize(400, 400));
    // Cut out by the module: half the width, a quarter of the height.
    const VrenkModulePhotoAlbum::CachedThumbnail cached = module(item)->thumbnailCache.value(photoName(1));
    // The crop is in percent of the delivered image: 50 % of 400 is 200 wide and 25 % of 400 is
    // 100 high. The shorter side thus ends at exactly the 100 pixels of the thumbnail size.
    QCOMPARE(cached.image.size(), QSize(200, 100));
    QCOMPARE(cached.crop, QRectF(10, 20, 50, 25));
    QCOMPARE(cached.width, 100);
}

void TestVrenkModulePhotoAlbum::changesReloadOnlyWhatTheyTouch()
{
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(writePicture(photoName(i), QSize(200, 100)));
    QCOMPARE(loads(item,
                   [&] {
                       site.change(item, [&](VrenkDataPhotoAlbum &album) {
                           gridLayout(album.config);
                           for (int i = 1; i <= 4; ++i)
                               album.img_collection.addImageNamed(photoName(i));
                       });
                   }),
             (QStringList{photoName(1), QStringLiteral("$first_image")} + photoNames(2, 4)));

    // A quarter turn of the first photo: its thumbnail and the large image, turned.
    QCOMPARE(loads(item,
                   [&] { site.change(item, [](VrenkDataPhotoAlbum &album) { album.img_collection.images[0].rotate(90); }); }),
             (QStringList{photoName(1), QStringLiteral("$first_image")}));
    // A reference to the module's live cache, so the checks see the entries as they are after the
    // reload above.
    const PhotoAlbumImageCache &cache = module(item)->thumbnailCache;
    // The file is 200 by 100, so an image that is higher than wide proves that the quarter turn
    // reached the cached thumbnail.
    QCOMPARE(cache.value(photoName(1)).image.width() < cache.value(photoName(1)).image.height(), true);
    QCOMPARE(cache.value(QStringLiteral("$first_image")).rotation, site.data(item)->img_collection.images[0].thumbnailRotation());

    // Another photo first: only the large image.
    QCOMPARE(loads(item,
                   [&] {
                       // Moves p03 from index 2 to the front. All four photos still have a cell
                       // and a cached thumbnail, so the new order needs no thumbnail again; the
                       // large image has one shared key and must be replaced.
                       site.change(item, [](VrenkDataPhotoAlbum &album) {
                           album.img_collection.images.move(2, 0);
                       });
                   }),
             QStringList{QStringLiteral("$first_image")});
    QCOMPARE(module(item)->firstImageName, photoName(3));

    // Colours, texts, position: nothing.
    QCOMPARE(loads(item,
                   [&] {
                       site.change(item, [](VrenkDataPhotoAlbum &album) {
                           album.geometry.pos += QPoint(5, 5);
                           album.design.preview_border_size = 3;
                       });
                   },
                   false),
             QStringList());
    // The canvas-wide refresh after a theme change keeps the images.
    QCOMPARE(loads(item, [&] { module(item)->updateFromData(QString()); }, false), QStringList());
    // Four thumbnails and the large image: none was dropped or added by the changes above.
    QCOMPARE(module(item)->thumbnailCache.size(), 5);
}

void TestVrenkModulePhotoAlbum::resizes_data()
{
    QTest::addColumn<bool>("percentThumbnails");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("expected");
    // The selector's smaller side is its height, half the album's: 160 before and 180 after, so
    // the thumbnails go from 80 to 90 pixels and the four visible ones are asked again. The
    // preview's larger side is its width, still 400, so the large image stays.
    QTest::newRow("thumbnail size") << true << QSize(400, 360) << photoNames(1, 4);
    // The thumbnails are fixed at 40 pixels, but the preview is as wide as the album and its
    // larger side grows from 400 to 440.
    QTest::newRow("larger side") << false << QSize(440, 320) << QStringList{QStringLiteral("$first_image")};
    // The preview gets lower, from 224 to 210 at 70 % of the height, yet its larger side remains
    // 400 and the thumbnails are fixed, so nothing is asked for.
    QTest::newRow("neither") << false << QSize(400, 300) << QStringList();
}

void TestVrenkModulePhotoAlbum::resizes()
{
    QFETCH(bool, percentThumbnails);
    QFETCH(QSize, size);
    QFETCH(QStringList, expected);
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(writePicture(photoName(i)));
    const QStringList first = loads(item, [&] {
        site.change(item, [&](VrenkDataPhotoAlbum &album) {
            gridLayout(album.config, percentThumbnails);
            for (int i = 1; i <= 4; ++i)
                album.img_collection.addImageNamed(photoName(i));
            // As the sheet adds them: their thumbnails get their square crop now, not at the resize.
            album.updateImageSizes();
        });
    });
    // Four thumbnails and the large image have to be in before the resize; otherwise a late one
    // would be counted among the keys of the resize.
    QCOMPARE(first.size(), 5);

    // Shown in the sheet: the resize refreshes its list from the album.
    site.scene()->clearSelection();
    // Selecting the album after clearing the selection makes the inspector show it, which fills
    // the sheet's list with the four photos.
    item->setSelected(true);
    auto *sheet = qobject_cast<InspectorPhotoAlbum_general *>(
        site.view->getInspector()->getSheet(QStringLiteral("InspectorPhotoAlbum_general")));
    QVERIFY(sheet);
    QCOMPARE(sheet->treeview_images->count(), 4);
    // Added behind the sheet's back, without site.change(), so the list can reach five entries
    // only if the resize refreshes it. The file does not exist, so it adds no key to the expected
    // lists.
    site.data(item)->img_collection.addImageNamed(QStringLiteral("extra.png"));

    const QStringList keys = loads(item, [&] {
        // The data gets the new size before the module is told about it.
        site.data(item)->setSize(size);
        module(item)->onResized();
    }, !expected.isEmpty());
    QCOMPARE(keys, expected);
    QCOMPARE(sheet->treeview_images->count(), 5);
}

void TestVrenkModulePhotoAlbum::missingFileStaysGreyAndIsAskedAgain()
{
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    QVERIFY(writePicture(photoName(2)));
    const QStringList keys = loads(item, [&] {
        site.change(item, [&](VrenkDataPhotoAlbum &album) {
            gridLayout(album.config);
            album.img_collection.addImageNamed(photoName(2));
            album.img_collection.addImageNamed(photoName(1));
        });
    });
    // The missing p01 delivers no key, and the photo after which it is listed still loads both its
    // thumbnail and the large image.
    QCOMPARE(keys, (QStringList{photoName(2), QStringLiteral("$first_image")}));
    QVERIFY(!module(item)->thumbnailCache.contains(photoName(1)));
    // The second cell stays light grey.
    const QRect inner = site.data(item)->getInnerRect();
    QCOMPARE(render(item).pixelColor(inner.topLeft() + QPoint(60, 20)), QColor(Qt::lightGray));

    // The file appears: the next reload asks for it again.
    QVERIFY(writePicture(photoName(1)));
    // A border size alone asks for nothing when all images are cached, as
    // changesReloadOnlyWhatTheyTouch() shows. Here p01 has no cache entry, so the same kind of
    // change asks for it and leaves p02 alone.
    QCOMPARE(loads(item, [&] { site.change(item, [](VrenkDataPhotoAlbum &album) { album.design.preview_border_size = 2; }); }),
             QStringList{photoName(1)});
    QCOMPARE(render(item).pixelColor(inner.topLeft() + QPoint(60, 20)), QColor(20, 120, 200));
}

void TestVrenkModulePhotoAlbum::lateImagesOfRemovedPhotosDropped()
{
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    QImage late(10, 10, QImage::Format_RGB32);
    late.fill(Qt::red);
    // Calls the receiving method directly, as if the loader answered after the photos had gone.
    // The album holds no photos, so neither a file name nor "$first_image" may enter the cache.
    module(item)->photoLoaded(photoName(1), late);
    module(item)->photoLoaded(QStringLiteral("$first_image"), late);
    QVERIFY(module(item)->thumbnailCache.isEmpty());
}

// Undoing the photos' addition, or putting a missing photo first, leaves nothing of the former
// first photo in the large view; redoing shows it again.
void TestVrenkModulePhotoAlbum::undoneFirstPhotoLeavesTheLargeView()
{
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    QVERIFY(writePicture(photoName(1)));
    QVERIFY(writePicture(photoName(2)));
    const QRect inner = site.data(item)->getInnerRect();
    // Low in the preview, below the selector's row of thumbnails.
    const QPoint large = inner.topLeft() + QPoint(inner.width() / 2, inner.height() * 6 / 10);
    // Rendered with the template layout and no photos. The undo below takes back the layout
    // together with the photos, so it has to give exactly this colour again.
    const QColor before = render(item).pixelColor(large);
    const QColor photo(20, 120, 200);
    QVERIFY(before != photo);
    loads(item, [&] {
        site.change(item, [&](VrenkDataPhotoAlbum &album) {
            gridLayout(album.config);
            album.img_collection.addImageNamed(photoName(1));
            album.img_collection.addImageNamed(photoName(2));
        });
    });
    QCOMPARE(render(item).pixelColor(large), photo);

    // Not wrapped in loads(): the former first photo has to be gone as soon as undo() returns,
    // without waiting for the loader.
    site.scene()->undoStack.undo();
    QCOMPARE(site.data(item)->img_collection.count(), 0);
    QVERIFY(!module(item)->thumbnailCache.contains(QStringLiteral("$first_image")));
    QCOMPARE(render(item).pixelColor(large), before);

    loads(item, [&] { site.scene()->undoStack.redo(); });
    QCOMPARE(render(item).pixelColor(large), photo);

    // A first photo whose file is missing: the large view no longer shows the one before it.
    loads(item, [&] {
        site.change(item, [](VrenkDataPhotoAlbum &album) {
            album.img_collection.addImageNamed(QStringLiteral("gone.png"));
            // Puts the missing photo, added third, in front of p01 and p02. The pause without an
            // expected delivery is enough, because the check is that the old image has gone, not
            // that a new one came.
            album.img_collection.images.move(2, 0);
        });
    }, false);
    QVERIFY(render(item).pixelColor(large) != photo);
}

void TestVrenkModulePhotoAlbum::minimumItemSize_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("side");
    // A corner of 10 raises the minimum side by 10, from 150 to 160.
    QTest::newRow("corner 10") << 10 << 160;
    QTest::newRow("no corner") << 0 << 150;
}

void TestVrenkModulePhotoAlbum::minimumItemSize()
{
    QFETCH(int, corner);
    QFETCH(int, side);
    WysiwygComponent *item = insertAlbum();
    QVERIFY(item);
    site.change(item, [&](VrenkDataPhotoAlbum &album) { album.background.corner_size = corner; });
    QCOMPARE(module(item)->minimumItemSize(), QSize(side, side));
    // The module's minimum must also have reached the canvas item after the change, not just be
    // returned when asked.
    QCOMPARE(item->minimumWidth, side);
    QCOMPARE(item->minimumHeight, side);
}

QV_TEST_MAIN(TestVrenkModulePhotoAlbum)
#include "tst_VrenkModulePhotoAlbum.moc"
