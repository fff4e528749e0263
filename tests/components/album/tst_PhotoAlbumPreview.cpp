/*
 * Checks how an album layout and its design are turned into rectangles and pixels, using a fixed
 * 400 x 300 album. Geometry methods are called directly on a default configuration and compared
 * with exact rectangles. Painting is checked by giving the design flat, distinct colours, drawing
 * into an in-memory image that starts in a known paper colour, and reading single pixels back.
 * Most cases go through one helper that paints background, selector, preview and separate comment
 * in that order; a few call a single paint method to isolate it. The expected coordinates rest on
 * the default values of the configuration, so changing a default moves many of them.
 */
#include "components/album/PhotoAlbumConfig.h"
#include "components/album/PhotoAlbumDesignSettings.h"
#include "util/ImagePainting.h"

#include <QPainter>
#include <QtTest>

// QtTest runs the private slots as test cases in declaration order, and a slot with the suffix
// _data supplies the rows for the slot of the same name. The class has no members, so nothing
// carries over from one case to the next.
class TestPhotoAlbumPreview : public QObject
{
    Q_OBJECT

private slots:
    void selectorGeometry();
    void navBarSides_data();
    void navBarSides();
    void thumbnailsPerPage_data();
    void thumbnailsPerPage();
    void defaultSelector();
    void selectorCells_data();
    void selectorCells();
    void selectorRestoresClip();
    void selectorSwitchedOff();
    void zeroThumbnailStep();
    void previewWithFirstImage();
    void previewPlaceholder();
    void previewWithoutIncludedComment();
    void commentZoneShape();
    void commentFontSize();
    void commentAlignment_data();
    void commentAlignment();
    void templatesLookRight();
};

namespace {

// Nearly black but not black, so an untouched pixel still differs from one painted black. qRgb
// sets alpha to 255, which makes the paper opaque.
const QRgb kPaper = qRgb(1, 2, 3);
const QColor kSelectorBg(0x20, 0x40, 0x80);
const QColor kSelectorBorder(0xff, 0, 0);
const QColor kSelection(0, 0xff, 0);
const QColor kThumbBorder(0xff, 0xff, 0);
const QColor kBar(0x80, 0, 0x80);
const QColor kBarBorder(0, 0x80, 0x80);
const QColor kButton(0xfe, 0xfe, 0xfe);
const QColor kPreviewBg(0, 0, 0xff);
const QColor kCommentBg(0x80, 0x80, 0);
const QColor kCommentBorder(0, 0, 0x80);
const QColor kCommentText(0xff, 0, 0xff);
const QColor kFirstImage(0x10, 0xa0, 0x10);
const QColor kThumbImage(0xc0, 0x30, 0x30);

// The expected coordinates below are worked out for this size. Being at namespace scope, it also
// outlives the zones that keep a pointer to it.
const QRect kAlbum(0, 0, 400, 300);

// Every colour solid and different, so that a pixel names what covers it.
PhotoAlbumDesignSettings solidDesign()
{
    // Settings not assigned here keep their defaults, and the tests count on some of them, such as
    // the three-pixel preview frame.
    PhotoAlbumDesignSettings d;
    d.selector_bg_color.setColor(kSelectorBg);
    d.selector_border_color.setColor(kSelectorBorder);
    d.selector_selection_color.setColor(kSelection);
    d.selector_images_border_color.setColor(kThumbBorder);
    // Both bar backgrounds get the same colour, so one expected value holds wherever the bar is
    // sampled.
    d.selector_navbar_col_bg1.setColor(kBar);
    d.selector_navbar_col_bg2.setColor(kBar);
    d.selector_navbar_col_border.setColor(kBarBorder);
    d.selector_navbar_col_button_normal.setColor(kButton);
    d.preview_bg_color.setColor(kPreviewBg);
    d.comment_bg_color.setColor(kCommentBg);
    d.comment_border_color.setColor(kCommentBorder);
    d.comment_font_color.setColor(kCommentText);
    return d;
}

QImage paper(const QSize &size = kAlbum.size())
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kPaper);
    return image;
}

QImage solidImage(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Changes the configuration it is given: the zone needs its container before computeRect can work,
// and the pointer stays set afterwards. An album passed explicitly must therefore live as long as
// the zone is used. Index 0 is the selector, 1 the preview and 2 the comment.
QRect zoneRect(PhotoAlbumConfig &config, int index, const QRect &album = kAlbum)
{
    PhotoAlbumZone *zone = config.getZone(index);
    zone->container = &album;
    return zone->computeRect();
}

// One album preview, painted as the canvas does.
QImage paintAlbum(PhotoAlbumConfig config, const PhotoAlbumDesignSettings &design,
                  const QStringList *names = nullptr, const PhotoAlbumImageCache *cache = nullptr,
                  int *count = nullptr)
{
    // The configuration came in by value, so the containers set by zoneRect do not reach the
    // caller's copy.
    QImage image = paper();
    QPainter painter(&image);
    config.paintAlbumBackground(&painter, design, kAlbum);
    config.paintSelectorZone(&painter, design, zoneRect(config, 0), count, names, cache);
    config.paintPreviewZone(&painter, design, zoneRect(config, 1), cache);
    // An included comment is drawn as part of the preview zone, so the separate zone is painted
    // only when the comment stands alone.
    if (config.has_zone_comment && !config.comment_is_included)
        config.paintCommentZone(&painter, design, zoneRect(config, 2));
    return image;
}

QColor at(const QImage &image, int x, int y)
{
    // Comparison with a QColor is exact. An antialiased edge pixel is a blend and matches neither
    // of its neighbours, so the sampled points have to lie on solid areas.
    return image.pixelColor(x, y);
}

// Both ends are inclusive, and columns between them need not hold a match. Matches in columns 3
// and 7 alone give {3, 7}.
struct Span
{
    int first;
    int last;
};

// Leftmost and rightmost columns inside the rectangle holding a pixel of that colour (or, when
// matching is false, of any other colour); -1 when none.
Span columnsOf(const QImage &image, const QRect &rect, const QColor &colour, bool matching = true)
{
    int first = -1;
    int last = -1;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            // Comparing the equality with matching flips the search: with false, a pixel counts
            // when it differs from the colour. One hit settles the column, hence the break. The
            // rectangle must lie inside the image, because -1 is kept for "not found".
            if ((image.pixelColor(x, y) == colour) == matching) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

void TestPhotoAlbumPreview::selectorGeometry()
{
    PhotoAlbumConfig config;
    const QRect selector = zoneRect(config, 0);
    QCOMPARE(selector, QRect(20, 0, 360, 90));
    // The button strip takes 35 pixels off the top of the 90, leaving rows 35 to 89, which is 55
    // high.
    QCOMPARE(config.selectorArea(selector), QRect(QPoint(20, 35), QPoint(379, 89)));
    // The default of 90 percent applies to the height left beside the strip: 0.9 * 55 = 49.5. The
    // fraction is kept, not rounded.
    QCOMPARE(config.thumbnailSize(selector), 49.5);
    QCOMPARE(PhotoAlbumConfig::navButtonSize(), 25);
    bool horizontal = false;
    // Four buttons of 25 make a bar 100 wide. It is centred along the zone, 20 + (360 - 100) / 2 =
    // 150, and across the strip, (35 - 25) / 2 = 5.
    QCOMPARE(config.navBarRect(PhotoAlbumDesignSettings(), selector, 4, &horizontal), QRect(150, 5, 100, 25));
    QVERIFY(horizontal);

    // With the percent flag off the value is taken as pixels: 40 stays 40, where 40 percent of 55
    // would be 22.
    config.thumbnail_size_is_percent = false;
    config.thumbnail_size = 40;
    QCOMPARE(config.thumbnailSize(selector), 40.0);

    // Without buttons the thumbnails take the whole zone.
    config.selector_has_navigation_buttons = false;
    // Three separate switches control the buttons, and the strip is given up once they are all
    // off.
    config.selector_has_increase_button = false;
    config.selector_has_diaporama_button = false;
    QCOMPARE(config.selectorArea(selector), selector);
}

void TestPhotoAlbumPreview::navBarSides_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("strip");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<bool>("horizontal");

    QTest::newRow("top") << 1 << 35 << QRect(150, 5, 100, 25) << true;
    // The strip lies at the lower edge here: 90 - 35 + 5 = 60.
    QTest::newRow("bottom") << 7 << 35 << QRect(150, 60, 100, 25) << true;
    // On the left and right the bar turns upright and is centred on the height. It is longer than
    // the zone, so it overhangs by five pixels at both ends: (90 - 100) / 2 = -5.
    QTest::newRow("left") << 3 << 35 << QRect(25, -5, 25, 100) << false;
    QTest::newRow("right") << 5 << 35 << QRect(350, -5, 25, 100) << false;
    // An odd remainder is rounded down: (30 - 25) / 2 gives 2.
    QTest::newRow("odd strip") << 1 << 30 << QRect(150, 2, 100, 25) << true;
    // A value that names no side yields an empty rectangle at the zone's top left corner, and the
    // flag still comes back as horizontal.
    QTest::newRow("no side") << 4 << 35 << QRect(20, 0, 0, 0) << true;
}

void TestPhotoAlbumPreview::navBarSides()
{
    QFETCH(int, side);
    QFETCH(int, strip);
    QFETCH(QRect, bar);
    QFETCH(bool, horizontal);
    PhotoAlbumConfig config;
    config.orientation_nav_buttons = side;
    config.size_nav_buttons = strip;
    // Starts as the opposite of the expected value, so the comparison fails if navBarRect leaves
    // the flag unwritten.
    bool isHorizontal = !horizontal;
    QCOMPARE(config.navBarRect(PhotoAlbumDesignSettings(), QRect(20, 0, 360, 90), 4, &isHorizontal), bar);
    QCOMPARE(isHorizontal, horizontal);
}

void TestPhotoAlbumPreview::thumbnailsPerPage_data()
{
    QTest::addColumn<QRect>("selector");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("expected");

    // A thumbnail of 49.5 plus 10 percent spacing takes 54.45, and 360 / 54.45 leaves room for six
    // in one row.
    QTest::newRow("default") << QRect(20, 0, 360, 90) << 90 << true << 10 << 6;
    // The strip leaves 100 x 100. Thumbnails of 30 without spacing fit three across and three
    // down, so nine.
    QTest::newRow("pixels") << QRect(0, 0, 100, 135) << 30 << false << 0 << 9;
    // What remains is 20 x 20, too small for a thumbnail of 30. The count is held at a minimum of
    // 1, as it is in the two degenerate rows that follow.
    QTest::newRow("fewer than one") << QRect(0, 0, 20, 55) << 30 << false << 0 << 1;
    QTest::newRow("thumbnail size 0") << QRect(20, 0, 360, 90) << 0 << true << 10 << 1;
    // The zone is 30 high and the strip needs 35, so no height is left for thumbnails.
    QTest::newRow("no room beside the buttons") << QRect(0, 0, 200, 30) << 90 << true << 10 << 1;
}

void TestPhotoAlbumPreview::thumbnailsPerPage()
{
    QFETCH(QRect, selector);
    QFETCH(int, size);
    QFETCH(bool, percent);
    QFETCH(int, spacing);
    QFETCH(int, expected);
    PhotoAlbumConfig config;
    config.thumbnail_size = size;
    config.thumbnail_size_is_percent = percent;
    config.selector_images_spacing_percent = spacing;
    QCOMPARE(config.thumbnailsPerPage(selector), expected);
    // Without a selector zone the answer is -1, which callers can tell apart from the minimum of
    // 1.
    config.has_zone_selector = false;
    QCOMPARE(config.thumbnailsPerPage(selector), -1);
}

void TestPhotoAlbumPreview::defaultSelector()
{
    int count = 0;
    const QImage image = paintAlbum(PhotoAlbumConfig(), solidDesign(), nullptr, nullptr, &count);
    QCOMPARE(count, 6);
    // The selected first cell, framed one pixel beyond its edge.
    QCOMPARE(at(image, 38, 36), kSelection);
    QCOMPARE(at(image, 89, 87), kSelection);
    QCOMPARE(at(image, 63, 61), QColor(Qt::lightGray));
    // The other cells: border colour around a light grey inner square.
    const int lefts[] = {93, 147, 201, 255, 309};
    // Cells repeat every 54 pixels from x = 39, and the border is two pixels wide: x and x + 1 are
    // border, x + 2 is already the inside.
    for (int x : lefts) {
        QCOMPARE(at(image, x, 37), kThumbBorder);
        QCOMPARE(at(image, x + 1, 38), kThumbBorder);
        QCOMPARE(at(image, x + 2, 39), QColor(Qt::lightGray));
        QCOMPARE(at(image, x + 46, 83), QColor(Qt::lightGray));
        QCOMPARE(at(image, x + 48, 85), kThumbBorder);
        QCOMPARE(at(image, x - 2, 60), kSelectorBg);
    }
    // The last cell starts at 309 and is 49 pixels wide, so 358 is the first column after it.
    QCOMPARE(at(image, 358, 60), kSelectorBg);
    // The thumbnail area's outline; above it the button strip is empty beside the bar.
    // Outlines run along the fractional rectangle: right and bottom one pixel outside.
    QCOMPARE(at(image, 20, 60), kSelectorBorder);
    QCOMPARE(at(image, 380, 60), kSelectorBorder);
    QCOMPARE(at(image, 379, 60), kSelectorBg);
    QCOMPARE(at(image, 200, 35), kSelectorBorder);
    QCOMPARE(at(image, 30, 20), QColor(kPaper));
    // The bar of four buttons at (150, 5), 100 x 25.
    QCOMPARE(at(image, 150, 17), kBarBorder);
    QCOMPARE(at(image, 149, 17), QColor(kPaper));
    QCOMPARE(at(image, 200, 5), kBarBorder);
    QCOMPARE(at(image, 200, 4), QColor(kPaper));
    QCOMPARE(at(image, 152, 27), kBar);
    QCOMPARE(at(image, 251, 17), QColor(kPaper));
    for (int button = 0; button < 4; ++button) {
        // Cuts out one 25 x 25 button at a time. Looking for a single pixel in the button colour
        // proves that a symbol is there without fixing its shape.
        const QImage square = image.copy(150 + 25 * button, 5, 25, 25);
        QVERIFY2(columnsOf(square, square.rect(), kButton).first >= 0, qPrintable(QString::number(button)));
    }
    // The area just right of the bar must hold no button colour, which rules out a fifth button.
    QVERIFY(columnsOf(image, QRect(250, 5, 30, 25), kButton).first < 0);
}

void TestPhotoAlbumPreview::selectorCells_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("cached");
    QTest::addColumn<QList<QColor>>("insides");

    const QColor grey(Qt::lightGray);
    // Two names for a page of six: the first shows its cached image, the second has none and gets
    // the grey placeholder, and the slots after the list stay empty in the selector's background.
    QTest::newRow("first of two cached") << QStringList{"a.jpg", "b.jpg"} << QStringList{"a.jpg"}
                                         << QList<QColor>{kThumbImage, grey, kSelectorBg, kSelectorBg};
    // An empty list does not mean empty slots. It is treated like a missing list, and placeholders
    // fill the cells even though the cache holds an image.
    QTest::newRow("no names") << QStringList() << QStringList{"a.jpg"}
                              << QList<QColor>{grey, grey, grey, grey};
    QTest::newRow("second cached") << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QStringList{"b.jpg"}
                                   << QList<QColor>{grey, kThumbImage, grey, kSelectorBg};
}

void TestPhotoAlbumPreview::selectorCells()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, cached);
    QFETCH(QList<QColor>, insides);
    PhotoAlbumImageCache cache;
    for (const QString &name : cached)
        cache.insert(name, {solidImage(QSize(30, 20), kThumbImage)});
    int count = 0;
    const QImage image = paintAlbum(PhotoAlbumConfig(), solidDesign(), &names, &cache, &count);
    // The count is the capacity of the page and does not depend on how many names were passed.
    QCOMPARE(count, 6);
    const int lefts[] = {39, 93, 147, 201};
    for (int i = 0; i < insides.size(); ++i) {
        const int x = lefts[i];
        QCOMPARE(at(image, x + 24, 61), insides.at(i));
        // The corner of the inside is sampled as well as the middle. The 30 x 20 source is not
        // square, so this shows that the picture fills the square cell without leaving bands.
        QCOMPARE(at(image, x + 2, 39), insides.at(i));
        if (insides.at(i) == kSelectorBg) {
            // An empty slot is outlined in the selector's border colour (antialiased).
            QVERIFY(at(image, x, 60).red() > kSelectorBg.red());
        } else {
            QCOMPARE(at(image, x, 60), i == 0 ? kSelection : kThumbBorder);
        }
    }
    // The first cell stays the selected one.
    QCOMPARE(at(image, 38, 36), kSelection);
}

void TestPhotoAlbumPreview::selectorRestoresClip()
{
    PhotoAlbumConfig config;
    const PhotoAlbumDesignSettings design = solidDesign();
    const QRect selector = zoneRect(config, 0);
    QImage image = paper();
    QPainter painter(&image);
    // The first call starts without a clip and must leave none behind. The second starts with one
    // narrower than the selector and must give that same region back.
    config.paintSelectorZone(&painter, design, selector);
    QVERIFY(!painter.hasClipping());

    painter.setClipRect(QRect(0, 0, 100, 300));
    config.paintSelectorZone(&painter, design, selector);
    QVERIFY(painter.hasClipping());
    QCOMPARE(painter.clipRegion(), QRegion(0, 0, 100, 300));
    painter.end();
}

void TestPhotoAlbumPreview::selectorSwitchedOff()
{
    PhotoAlbumConfig config;
    config.has_zone_selector = false;
    config.has_zone_preview = false;
    config.has_zone_comment = false;
    // A value the painting would not produce, so finding it unchanged shows that count is not
    // written when the selector is off.
    int count = -7;
    const QImage image = paintAlbum(config, solidDesign(), nullptr, nullptr, &count);
    QCOMPARE(count, -7);
    // Comparing whole images also shows that the album background leaves the paper untouched with
    // this design.
    QCOMPARE(image, paper());
}

void TestPhotoAlbumPreview::zeroThumbnailStep()
{
    PhotoAlbumConfig config;
    // A size of 0 gives cells no extent to step by. The count still reports the minimum of 1, but
    // no cell may be drawn.
    config.thumbnail_size = 0;
    int count = 0;
    QImage image = paintAlbum(config, solidDesign(), nullptr, nullptr, &count);
    QCOMPARE(count, 1);
    // Background and bar, no cell.
    QCOMPARE(at(image, 40, 60), kSelectorBg);
    QCOMPARE(at(image, 150, 17), kBarBorder);
    QVERIFY(columnsOf(image, QRect(20, 35, 360, 55), QColor(Qt::lightGray)).first < 0);
    QVERIFY(columnsOf(image, QRect(20, 35, 360, 55), kSelection).first < 0);

    // A selector no taller than its button strip.
    config.thumbnail_size = 90;
    image = paper();
    QPainter painter(&image);
    // Reset so that the 1 expected below can come only from the second call.
    count = 0;
    config.paintSelectorZone(&painter, solidDesign(), QRect(20, 0, 360, 30), &count);
    painter.end();
    QCOMPARE(count, 1);
    QVERIFY(columnsOf(image, QRect(0, 0, 400, 300), QColor(Qt::lightGray)).first < 0);
}

void TestPhotoAlbumPreview::previewWithFirstImage()
{
    PhotoAlbumImageCache cache;
    cache.insert(QStringLiteral("$first_image"), {solidImage(QSize(800, 600), kFirstImage)});
    const PhotoAlbumDesignSettings design = solidDesign();
    PhotoAlbumConfig config;
    // The included comment and its gap take 29 rows off the top of this zone, so the picture part
    // runs from 134 to 299, 320 x 166.
    QCOMPARE(zoneRect(config, 1), QRect(40, 105, 320, 195));
    const QImage image = paintAlbum(config, design, nullptr, &cache);

    // The included comment on top, from (40, 105) to (359, 131).
    QCOMPARE(at(image, 45, 110), kCommentBg);
    // The outline lies one pixel outside the lower and right edges, so it appears at row 132 and
    // column 360 although the comment ends at 131 and 359.
    QCOMPARE(at(image, 45, 132), kCommentBorder);
    QCOMPARE(at(image, 200, 105), kCommentBorder);
    QCOMPARE(at(image, 360, 118), kCommentBorder);
    QCOMPARE(at(image, 200, 133), QColor(kPaper));
    // The image, 215 x 160 at (92, 137), in a frame three pixels wide.
    QCOMPARE(at(image, 92, 137), kFirstImage);
    QCOMPARE(at(image, 306, 296), kFirstImage);
    QCOMPARE(at(image, 91, 200), kPreviewBg);
    QCOMPARE(at(image, 89, 200), kPreviewBg);
    QCOMPARE(at(image, 307, 200), kPreviewBg);
    QCOMPARE(at(image, 200, 134), kPreviewBg);
    QCOMPARE(at(image, 200, 299), kPreviewBg);
    QCOMPARE(at(image, 88, 200), QColor(kPaper));
    QCOMPARE(at(image, 310, 200), QColor(kPaper));
    QCOMPARE(at(image, 200, 300 - 1), kPreviewBg);

    // The frame's rounded corners have radius 3: the same drawn by hand.
    QImage frame = paper();
    QPainter painter(&frame);
    // Antialiasing must be on here for the blended corner pixels to match exactly.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPreviewBg);
    drawRoundedRect(&painter, QRect(89, 134, 221, 166), 3);
    painter.fillRect(QRect(92, 137, 215, 160), kFirstImage);
    painter.end();
    QCOMPARE(image.copy(89, 134, 221, 166), frame.copy(89, 134, 221, 166));
}

void TestPhotoAlbumPreview::previewPlaceholder()
{
    const PhotoAlbumDesignSettings design = solidDesign();
    PhotoAlbumImageCache nullImage;
    nullImage.insert(QStringLiteral("$first_image"), {QImage()});
    // A missing cache and a cached null image must both lead to the placeholder.
    const QList<const PhotoAlbumImageCache *> caches = {nullptr, &nullImage};
    for (const PhotoAlbumImageCache *cache : caches) {
        PhotoAlbumConfig config;
        const QImage image = paintAlbum(config, design, nullptr, cache);
        // Image part (40, 134) to (359, 299): rounded background, grey inside a three-pixel border.
        QCOMPARE(at(image, 41, 200), kPreviewBg);
        QCOMPARE(at(image, 43, 137), QColor(Qt::gray));
        QCOMPARE(at(image, 356, 296), QColor(Qt::gray));
        QCOMPARE(at(image, 357, 200), kPreviewBg);
        QCOMPARE(at(image, 40, 134), QColor(kPaper));
        // "IMG" in dark and light, centred.
        const Span text = columnsOf(image, QRect(43, 137, 314, 160), QColor(Qt::gray), false);
        QVERIFY(text.first > 150 && text.last < 250);
        // The inside is centred near x = 200, so first and last should add up to about 400. The
        // tolerance allows for the glyphs of whichever font is in use.
        QVERIFY2(qAbs(text.first + text.last - 400) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(text.first).arg(text.last)));
        bool dark = false;
        bool light = false;
        for (int x = text.first; x <= text.last; ++x) {
            for (int y = 137; y < 297; ++y) {
                // The grey background lies between the two limits, so passing both requires text
                // pixels that are clearly darker and clearly lighter than it.
                dark = dark || qGray(image.pixel(x, y)) < 40;
                light = light || qGray(image.pixel(x, y)) > 215;
            }
        }
        QVERIFY(dark && light);
    }

    // A zone smaller than the frame shows the placeholder too.
    PhotoAlbumImageCache cache;
    cache.insert(QStringLiteral("$first_image"), {solidImage(QSize(800, 600), kFirstImage)});
    PhotoAlbumDesignSettings thick = design;
    // Borders of 20 on both sides need 40 pixels, more than the zone's 30, so no room is left for
    // the picture even though it is in the cache.
    thick.preview_border_size = 20;
    QImage image = paper();
    QPainter painter(&image);
    PhotoAlbumConfig().paintPreviewImage(&painter, thick, QRect(10, 10, 30, 30), &cache);
    painter.end();
    QVERIFY(columnsOf(image, QRect(0, 0, 60, 60), kFirstImage).first < 0);
    QCOMPARE(at(image, 25, 11), kPreviewBg);
}

void TestPhotoAlbumPreview::previewWithoutIncludedComment()
{
    PhotoAlbumImageCache cache;
    cache.insert(QStringLiteral("$first_image"), {solidImage(QSize(800, 600), kFirstImage)});
    PhotoAlbumDesignSettings design = solidDesign();
    design.display_comment_zone = false;
    PhotoAlbumConfig config;
    const QImage image = paintAlbum(config, design, nullptr, &cache);
    // The whole zone: 254 x 189 at (73, 108), no comment.
    QCOMPARE(at(image, 73, 108), kFirstImage);
    QCOMPARE(at(image, 326, 296), kFirstImage);
    QCOMPARE(at(image, 72, 200), kPreviewBg);
    QCOMPARE(at(image, 200, 107), kPreviewBg);
    QVERIFY(columnsOf(image, kAlbum, kCommentBg).first < 0);

    // A comment on the left of the preview, as any side other than top, right and bottom.
    design.display_comment_zone = true;
    config.comment_included_align = 3;
    const QImage left = paintAlbum(config, design, nullptr, &cache);
    // e = 48: the comment from x 40 to 85, the image part from 88 (its frame from 94).
    QCOMPARE(at(left, 40, 200), kCommentBorder);
    QCOMPARE(at(left, 86, 200), kCommentBorder);
    QCOMPARE(at(left, 87, 200), QColor(kPaper));
    QCOMPARE(at(left, 93, 150), QColor(kPaper));
    // The picture part is 272 wide from x = 88. The frame of 260 is centred in it, 88 + (272 -
    // 260) / 2 = 94, and the picture follows three pixels later.
    QCOMPARE(at(left, 94, 150), kPreviewBg);
    QCOMPARE(at(left, 97, 150), kFirstImage);
}

void TestPhotoAlbumPreview::commentZoneShape()
{
    PhotoAlbumConfig config;
    config.comment_is_included = false;
    // The default preview zone overlaps the comment zone, so both other zones are switched off to
    // leave plain paper around the shape.
    config.has_zone_selector = false;
    config.has_zone_preview = false;
    PhotoAlbumDesignSettings design = solidDesign();
    // This alignment has no horizontal part and draws no text, so the zone can be compared with a
    // bare rounded rectangle.
    design.comment_text_align = 128;
    const QRect zone = zoneRect(config, 2);
    QCOMPARE(zone, QRect(140, 210, 120, 90));
    const QImage image = paintAlbum(config, design);

    // Radius 7 (0.08 of the shorter side), drawn without antialiasing.
    QImage expected = paper();
    QPainter painter(&expected);
    painter.setBrush(kCommentBg);
    painter.setPen(kCommentBorder);
    drawRoundedRect(&painter, zone, 7);
    painter.end();
    // The crop reaches ten pixels beyond the zone on each side, so anything painted just outside
    // it would show up too.
    QCOMPARE(image.copy(130, 200, 140, 100), expected.copy(130, 200, 140, 100));
    QCOMPARE(at(image, 140, 210), QColor(kPaper));
    QCOMPARE(at(image, 200, 210), kCommentBorder);
}

void TestPhotoAlbumPreview::commentFontSize()
{
    const QList<QPair<QRect, int>> cases = {
        {QRect(140, 210, 120, 90), 12},
        {QRect(0, 0, 120, 12), 10},
        {QRect(0, 0, 120, 16), 11},
    };
    for (const auto &c : cases) {
        QImage image = paper();
        QPainter painter(&image);
        PhotoAlbumConfig().paintCommentZone(&painter, solidDesign(), c.first);
        // The font is read from the painter after the call, which works because paintCommentZone
        // leaves it set. Low zones get smaller text: 12 pixels at a height of 90, but 11 at 16 and
        // 10 at 12.
        QCOMPARE(painter.font().pixelSize(), c.second);
        QCOMPARE(painter.font().family(), QStringLiteral("Arial"));
    }
    PhotoAlbumDesignSettings design = solidDesign();
    design.comment_font_family = QStringLiteral("Courier New");
    QImage image = paper();
    QPainter painter(&image);
    // Called directly, the text keeps its 12 pixels even in a rectangle five high; the reduction
    // for low zones does not apply here.
    PhotoAlbumConfig().paintCommentText(&painter, design, QRect(0, 0, 100, 5), QStringLiteral("IMG"));
    QCOMPARE(painter.font().pixelSize(), 12);
    QCOMPARE(painter.font().family(), QStringLiteral("Courier New"));
}

void TestPhotoAlbumPreview::commentAlignment_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("place");

    // -1 left, 0 centre, 1 right, 2 nothing drawn.
    QTest::newRow("centre") << 132 << 0;
    QTest::newRow("left") << 129 << -1;
    QTest::newRow("right") << 130 << 1;
    QTest::newRow("vertical centre only") << 128 << 2;
    // 5 is left plus centre and 6 is right plus centre. The expected places fix the order of the
    // tests as left, centre, right.
    QTest::newRow("left bit tested first") << 5 << -1;
    QTest::newRow("centre before right") << 6 << 0;
}

void TestPhotoAlbumPreview::commentAlignment()
{
    QFETCH(int, align);
    QFETCH(int, place);
    PhotoAlbumDesignSettings design = solidDesign();
    design.comment_text_align = align;
    const QRect zone(100, 50, 200, 40);
    QImage image = paper();
    QPainter painter(&image);
    PhotoAlbumConfig().paintCommentZone(&painter, design, zone);
    painter.end();

    // The searched band stays inside the outline and clear of the rounded corners, so any pixel
    // that is not background belongs to the text.
    const Span text = columnsOf(image, QRect(101, 60, 198, 20), kCommentBg, false);
    if (place == 2) {
        QCOMPARE(text.first, -1);
        return;
    }
    QVERIFY(text.first >= 0);
    const int leftGap = text.first - zone.left();
    const int rightGap = zone.right() - text.last;
    if (place < 0)
        QVERIFY2(leftGap >= 5 && leftGap <= 8, qPrintable(QString::number(leftGap)));
    else if (place > 0)
        QVERIFY2(rightGap >= 5 && rightGap <= 8, qPrintable(QString::number(rightGap)));
    else
        QVERIFY2(qAbs(leftGap - rightGap) <= 3, qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
}

void TestPhotoAlbumPreview::templatesLookRight()
{
    // The pictures the layout chooser shows: every zone inside the album.
    const QString folder = QStringLiteral(QV_SOURCE_DIR "/data/datas/resources_project/photo_album_templates/");
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Without a minimum, a wrong or empty folder would skip the loop and the test would pass
    // having checked nothing.
    QVERIFY(files.size() >= 6);
    for (const QString &file : files) {
        PhotoAlbumConfig config;
        QVERIFY(config.loadFromFile(folder + file, QStringLiteral("config")));
        for (int index = 0; index < 3; ++index) {
            // Zones that are switched off are skipped, as is the comment's own zone when the
            // comment is drawn inside the preview, since their rectangles are not painted.
            const bool shown = index == 0 ? config.has_zone_selector
                : index == 1               ? config.has_zone_preview
                                           : config.has_zone_comment && !config.comment_is_included;
            if (shown)
                QVERIFY2(kAlbum.contains(zoneRect(config, index)), qPrintable(file));
        }
        if (config.has_zone_selector)
            QVERIFY2(config.thumbnailsPerPage(zoneRect(config, 0)) >= 3, qPrintable(file));
        const QImage image = paintAlbum(config, PhotoAlbumDesignSettings());
        // Setting this variable writes the pictures out for viewing. The result of save is
        // ignored, so a failed write does not affect the test.
        if (qEnvironmentVariableIsSet("QV_ALBUM_PICTURES"))
            image.save(QStringLiteral("/tmp/album_") + file + QStringLiteral(".png"));
        QVERIFY(image != paper());
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the definition, for its meta-object code to compile.
QV_TEST_MAIN(TestPhotoAlbumPreview)
#include "tst_PhotoAlbumPreview.moc"
