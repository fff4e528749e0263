/*
 * Drives shops through the page scene and checks what they store, paint and load. Most tests place
 * a shop with insertShop and alter it with change, which sends an edited text dump through the
 * scene as a property change. The result is then read back in one of three ways: render gives
 * pixels to probe, paintedTexts gives the strings drawn, and loads gives the keys the image loader
 * reports during an action. Expected positions come from computeLayout or are worked out for a
 * shop of 400 by 300. The site and the MarketOptions singleton are set up and restored around each
 * test.
 */
#include "canvas/SiteViewFixture.h"

#include "canvas/WysiwygComponent.h"
#include "resources/AsyncImageLoader.h"
#include "shop/MarketLayout.h"
#include "shop/MarketOptions.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "shop/VrenkModuleMarketPlace.h"
#include "util/Translations.h"

#include "support/PaintedText.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <QtTest>

#include <functional>
#include <memory>

// Shops on the page canvas: a new shop's sample products, the preview drawn on the site's grid,
// its captions, and the thumbnails it asks the loader for, as files the test writes.
class TestVrenkModuleMarketPlace : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by name and runs them around each test function, and around
    // each data row of one.
    void init();
    void cleanup();

    void newShop();
    void loadedShopKeepsItsProducts();
    void gridCells();
    void priceSeparatorAndCartLabel();
    void captions_data();
    void captions();
    void captionsFollowTheInterfaceLanguage_data();
    void captionsFollowTheInterfaceLanguage();
    void unavailableProduct();
    void thumbnailFitted_data();
    void thumbnailFitted();
    void requestsOnlyShownUncachedImages();
    void cropSwitchReloads();
    void resizeMarksScriptAndLoadsMissing();
    void borderChangeKeepsGeometry();
    void noProjectRequestsNothing();
    void recordsAndRelease();

private:
    WysiwygComponent *insertShop();
    // Null for a component that holds something other than a shop; loadedShopKeepsItsProducts uses
    // this to pick the shop out of the page.
    static VrenkDataMarketPlace *data(WysiwygComponent *item)
    {
        return dynamic_cast<VrenkDataMarketPlace *>(item->getComponentData());
    }
    static VrenkModuleMarketPlace *module(WysiwygComponent *item)
    {
        return qobject_cast<VrenkModuleMarketPlace *>(item->getModule());
    }
    // One undoable change of the shop, as the inspector makes it.
    void change(WysiwygComponent *item, const std::function<void(VrenkDataMarketPlace &)> &set);
    // The keys the loader delivers while the action runs.
    QStringList loads(WysiwygComponent *item, const std::function<void()> &action, bool expectAny = true);
    bool writePicture(const QString &name, const QImage &image, const char *format = "PNG");
    QImage render(WysiwygComponent *item);
    QStringList paintedTexts(WysiwygComponent *item);

    SiteViewFixture site;
    // Copy of the process-wide options, taken in init and put back in cleanup.
    MarketOptions savedOptions;
};

namespace {

// The probes rely on the distances between these colours. The cart link's blue, for one, is 127
// away from the cell border's blue, outside the tolerance of 90 used to find the label.
const QColor kCell(200, 230, 255);
const QColor kCellBorder(0, 0, 128);
const QColor kPrice(255, 255, 0);
const QColor kPriceText(255, 0, 0);
const QColor kSeparator(0, 160, 0);
const QColor kCartLink(0, 0, 255);

VrenkColor colour(const QColor &value)
{
    VrenkColor result;
    result.setColor(value);
    return result;
}

// Both stops get the same colour and the gradient is off, so the area is one flat colour whichever
// stop is read.
GradientValue solid(const QColor &value)
{
    GradientValue result;
    result.col1 = colour(value);
    result.col2 = colour(value);
    result.has_gradient = false;
    return result;
}

// Plain colours that the probes can tell apart; layout 0 (picture left, price below it).
void plainDesign(MarketDesign &design)
{
    design.prod_global_bg_gradient = solid(kCell);
    design.prod_global_col_border = colour(kCellBorder);
    design.prod_price_col_bg = solid(kPrice);
    // The same colour as the fill, so the price box is one plain block up to its edge.
    design.prod_price_col_border = colour(kPrice);
    design.prod_price_col_text_1 = colour(kPriceText);
    design.prod_desc_gradiend_bg = solid(Qt::white);
    design.prod_desc_col_border = colour(Qt::white);
    design.prod_color_separator = colour(kSeparator);
    design.col_link_goto_card = colour(kCartLink);
    design.layout_product_index = 0;
}

// Supplies what the shop needs to stop showing its payment hint. Tests that probe the lower part
// of the canvas call it so that the hint's box doesn't cover the cells.
void configurePayment()
{
    MarketOptions *options = MarketOptions::instance();
    options->list_type_payment = QStringList{QStringLiteral("check")};
    options->seller_address = QStringLiteral("1 Market Street");
}

// Products with prices 10, 11 ..., titled in the site's default language.
void setProducts(VrenkDataMarketPlace &shop, int count, const QStringList &images = {})
{
    // Products and their texts are parallel lists matched by index, so both are emptied and
    // refilled together. With fewer images than products, the remaining products have no picture.
    shop.market_items.items.clear();
    // Used without a null check, unlike the lookups in newShop that pass false and have to expect
    // null.
    VrenkLanguageDataMarketPlace *texts = shop.languageData(QStringLiteral("en"));
    texts->items.clear();
    for (int i = 0; i < count; ++i) {
        VrenkDataMarketPlaceItem product;
        product.price = 10 + i;
        if (i < images.size())
            product.img.setRef(images.at(i));
        shop.market_items.items.append(product);
        MarketItemLanguageData entry;
        entry.title = QStringLiteral("Product %1").arg(i);
        texts->items.append(entry);
    }
}

// Compares each channel on its own and ignores alpha. A tolerance of 0 asks for equal channels.
bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

int countNear(const QImage &image, const QRect &rect, const QColor &value, int tolerance = 40)
{
    int n = 0;
    // Clipping to the image keeps pixelColor within range. A rectangle wholly outside gives an
    // empty area, no loop runs and the count is 0.
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(image.pixelColor(x, y), value, tolerance);
    return n;
}

// Rows of the image holding the caption box's dark fill, over the white ground.
QPair<int, int> captionRows(const QImage &image, const QRect &within)
{
    const QColor fill(0x33, 0x33, 0x33);
    // Becomes the blended colour: 0.7 * 51 + 0.3 * 255 = 112.2, so the box shows as about (112,
    // 112, 112). This holds only over the white ground that render fills in.
    QColor over = fill;
    // Box colour at 70 percent over white.
    over.setRgb(int(0.7 * 0x33 + 0.3 * 255), int(0.7 * 0x33 + 0.3 * 255), int(0.7 * 0x33 + 0.3 * 255));
    int top = -1;
    int bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        // A row counts when more than 20 of its pixels are within 6 of the blend, so stray
        // smoothed pixels of text or borders don't pass for the box.
        if (countNear(image, QRect(within.left(), y, within.width(), 1), over, 6) > 20) {
            if (top < 0)
                top = y;
            // Moves down with each matching row, so rows inside the box that the text covers too
            // far to count don't cut it short. Without a matching row both values stay -1.
            bottom = y;
        }
    }
    return {top, bottom};
}

} // namespace

void TestVrenkModuleMarketPlace::init()
{
    // Has to come first, as the project whose images folder is created next belongs to the site.
    site.setUp();
    QVERIFY(QDir().mkpath(site.project->projectContext().imagesPath()));
    MarketOptions *options = MarketOptions::instance();
    // Taken before the edits below, otherwise cleanup would restore the test's own values.
    savedOptions = *options;
    // Fixes the currency whatever options were loaded, so that prices read "0.00 $". The empty
    // payment list makes the payment hint the starting state.
    options->setCurrencyCode(QStringLiteral("USD"));
    options->list_type_payment.clear();
}

// Qt Test runs this after a failed test too, so a test that left early at a QVERIFY passes no
// options on to the next.
void TestVrenkModuleMarketPlace::cleanup()
{
    *MarketOptions::instance() = savedOptions;
    site.tearDown();
}

WysiwygComponent *TestVrenkModuleMarketPlace::insertShop()
{
    // The view returns the data, not the canvas item, so the item is found by comparing data
    // pointers. Callers have to check for null, which is returned when no item holds that data.
    ComponentDataBase *inserted =
        site.view->addNewComponent(QStringLiteral("VrenkDataMarketPlace"), QStringLiteral("Add shop"));
    for (WysiwygComponent *item : site.components(true)) {
        if (item->getComponentData() == inserted) {
            // Callers get the shop unselected.
            site.scene()->clearSelection();
            return item;
        }
    }
    return nullptr;
}

void TestVrenkModuleMarketPlace::change(WysiwygComponent *item, const std::function<void(VrenkDataMarketPlace &)> &set)
{
    // The edit is made on a copy built from the live shop's text dump; the live data changes only
    // through the scene. A field that the text form doesn't carry would therefore be lost here,
    // which makes each use of change a check of the round trip as well.
    VrenkDataMarketPlace edited;
    edited.fromString(data(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    set(edited);
    site.scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
}

QStringList TestVrenkModuleMarketPlace::loads(WysiwygComponent *item, const std::function<void()> &action,
                                              bool expectAny)
{
    // Both spies are attached before the action, so signals sent while it runs are recorded too.
    QSignalSpy loaded(module(item)->imageLoader, &AsyncImageLoader::loaded);
    QSignalSpy finished(module(item)->imageLoader, &AsyncImageLoader::loadingFinished);
    action();
    // Ends at the next loadingFinished or after five seconds. The result is ignored, because a
    // load that never came shows as a missing key in the caller's comparison. When nothing should
    // load there is no signal to wait for, so the event loop runs for a fixed 150 ms to let an
    // unwanted load show itself.
    if (expectAny)
        finished.wait(5000);
    else
        QTest::qWait(150);
    QStringList keys;
    // The first argument of loaded is the key, here the picture's reference. Keys stay in order of
    // delivery, and callers compare that order.
    for (const QList<QVariant> &arguments : std::as_const(loaded))
        keys << arguments.at(0).toString();
    return keys;
}

bool TestVrenkModuleMarketPlace::writePicture(const QString &name, const QImage &image, const char *format)
{
    // For JPEG, 95 keeps flat areas close to the colours drawn, which the colour probes need; for
    // PNG, which loses nothing, the value only affects compression.
    return image.save(site.project->projectContext().imagesPath() + name, format, 95);
}

// Paints the module alone, without scene or selection, so pixel (0, 0) is the shop's top left
// corner. The white ground shows wherever the shop paints nothing, and captionRows counts on it.
QImage TestVrenkModuleMarketPlace::render(WysiwygComponent *item)
{
    QImage image(data(item)->geometry.size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    module(item)->paint(&painter);
    return image;
}

// Paints onto a device that keeps the strings instead of pixels. A caption broken into lines comes
// as several entries, so tests for long captions join the list first.
QStringList TestVrenkModuleMarketPlace::paintedTexts(WysiwygComponent *item)
{
    const QSize size = data(item)->geometry.size;
    PaintedText device(size.width(), size.height());
    QPainter painter(&device);
    module(item)->paint(&painter);
    // Painting is closed before the texts are read from the device.
    painter.end();
    return device.texts;
}

void TestVrenkModuleMarketPlace::newShop()
{
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    VrenkDataMarketPlace *shop = data(item);
    QCOMPARE(shop->geometry.size, QSize(420, 320));
    QCOMPARE(shop->market_items.size(), 4);
    // The sample texts go into the language the module currently shows, which the test asks for
    // instead of assuming.
    const QString current = module(item)->getCurrentLangCode();
    // With false the lookup may return null, which is checked before use.
    VrenkLanguageDataMarketPlace *english = shop->languageData(current, false);
    QVERIFY(english);
    QCOMPARE(english->items.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(english->items.at(i).title, QStringLiteral("New item %1").arg(i + 1));
        QVERIFY(!shop->market_items.items.at(i).img.isSet());
        QCOMPARE(shop->market_items.items.at(i).price, 0.0);
        QVERIFY(!shop->market_items.items.at(i).item_unavailable);
    }
    // The site's other languages get no texts.
    for (const QString &code : {QString(), QStringLiteral("en"), QStringLiteral("de")}) {
        if (code == current)
            continue;
        VrenkLanguageDataMarketPlace *other = shop->languageData(code, false);
        // Either no record or a record without items will do.
        QVERIFY2(!other || other->items.isEmpty(), qPrintable(code));
    }

    QCOMPARE(module(item)->getInspectorTitle(), QStringLiteral("Shop properties"));
    QCOMPARE(module(item)->getInspectorNames(),
             QStringList({QStringLiteral("InspectorMarketPlace_general"), QStringLiteral("InspectorMarketPlace_design"),
                          QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")}));
    QVERIFY(!module(item)->isRotatable());
    QVERIFY(!module(item)->acceptsMimeData(nullptr));
    QCOMPARE(item->minimumWidth, 150);
    QCOMPARE(item->minimumHeight, 100);

    // The painted texts repeat the data checks on the canvas: four products without a picture give
    // four "No image" and four "0.00 $".
    const QStringList texts = paintedTexts(item);
    QCOMPARE(texts.count(QStringLiteral("No image")), 4);
    QCOMPARE(texts.count(QStringLiteral("0.00 $")), 4);
    // Searching the joined string also finds the title as a part of a longer entry, whereas
    // contains on the list, as used for the cart label, needs a whole entry.
    QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("New item 4")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("My card (0) article(s)")));
}

void TestVrenkModuleMarketPlace::loadedShopKeepsItsProducts()
{
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    change(item, [](VrenkDataMarketPlace &shop) {
        // Two products and another size differ from the four samples and 420 by 320 of a new shop,
        // so falling back to the defaults on loading would show in the checks.
        setProducts(shop, 2);
        shop.setSize(QSize(300, 200));
    });
    QString name;
    // Saving and then reloading builds the page from its file. The shop is looked up afresh
    // afterwards, and the old item isn't used again.
    QVERIFY(site.project->savePage(name));
    site.view->reloadPage();
    WysiwygComponent *reloaded = nullptr;
    for (WysiwygComponent *candidate : site.components(true))
        if (data(candidate))
            reloaded = candidate;
    QVERIFY(reloaded);
    QCOMPARE(data(reloaded)->geometry.size, QSize(300, 200));
    QCOMPARE(data(reloaded)->market_items.size(), 2);
    QCOMPARE(data(reloaded)->languageData(QStringLiteral("en"))->items.at(1).title, QStringLiteral("Product 1"));
}

void TestVrenkModuleMarketPlace::gridCells()
{
    // Without it the payment hint would be painted near the bottom, where the third row begins.
    configurePayment();
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    change(item, [](VrenkDataMarketPlace &shop) {
        plainDesign(shop.design);
        setProducts(shop, 5);
        shop.setSize(QSize(400, 300));
    });
    const QImage image = render(item);
    // Two columns of 190 beside the scroll bar's room, centred by one pixel, under the cart strip.
    for (const QPoint &cell : {QPoint(1, 25), QPoint(191, 25), QPoint(1, 135), QPoint(191, 135), QPoint(1, 245)}) {
        // Three steps on one diagonal: the cell's own corner is still the white gap, one pixel
        // further in is the border, and two pixels in is the fill.
        QCOMPARE(image.pixelColor(cell), QColor(Qt::white));
        QCOMPARE(image.pixelColor(cell + QPoint(1, 1)), kCellBorder);
        QCOMPARE(image.pixelColor(cell + QPoint(2, 2)), kCell);
    }
    // No sixth product, and no scroll bar drawn in its room.
    QCOMPARE(image.pixelColor(QPoint(193, 247)), QColor(Qt::white));
    // The columns end at 1 + 2 * 190 = 381, so x 382 to 399 is the scroll bar's room. Tolerance 0
    // looks for the exact border colour.
    QCOMPARE(countNear(image, QRect(382, 0, 18, 300), kCellBorder, 0), 0);
}

void TestVrenkModuleMarketPlace::priceSeparatorAndCartLabel()
{
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    change(item, [](VrenkDataMarketPlace &shop) {
        plainDesign(shop.design);
        setProducts(shop, 5);
        shop.setSize(QSize(400, 300));
    });
    VrenkDataMarketPlace *shop = data(item);
    MarketLayout layout;
    shop->computeLayout(layout);
    const QImage image = render(item);

    // Layout rectangles count from the cell's corner, and the first cell starts at (1, 25), as
    // gridCells checks. One pixel is taken off at the top and left.
    const QRect price = layout.priceRect2.translated(1, 25).adjusted(1, 1, 0, 0);
    QCOMPARE(image.pixelColor(price.topLeft() + QPoint(2, 2)), kPrice);
    // Glyph edges are smoothed, so a wide tolerance and a small count are used. The yellow ground
    // differs from the red text by 255 in green and can't be mistaken for it.
    QVERIFY(countNear(image, price, kPriceText, 60) > 5);

    // A dashed line: some pixels of the column carry the separator colour, some the cell's.
    const QLine line = layout.separator2.translated(1, 25);
    QCOMPARE(line.x1(), line.x2());
    // Two pixels are left out at each end, so what touches the ends of the line doesn't count.
    const QRect column(line.x1(), line.y1() + 2, 1, line.y2() - line.y1() - 4);
    QVERIFY(countNear(image, column, kSeparator, 0) > 10);
    QVERIFY(countNear(image, column, kCell, 0) > 5);

    // The cart label ends at the strip's right edge, as wide as the font says.
    QFont font;
    // Built from the same design fields as the label, so the expected width follows the fonts
    // installed where the test runs.
    font.setFamily(shop->design.desc_font_family);
    font.setWeight(QFont::Bold);
    font.setPixelSize(shop->design.size_link_goto_card);
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("My card (0) article(s)"));
    int left = image.width();
    int right = -1;
    // Only the strip's rows are scanned, but over the full width, so the outermost blue pixels
    // give the label's real extent.
    for (int y = layout.linkCardRect.top(); y <= layout.linkCardRect.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), kCartLink, 90)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY(right >= 0);
    QVERIFY2(qAbs(right - layout.linkCardRect.right()) <= 3, qPrintable(QString::number(right)));
    // Four pixels of slack, as the advance width includes the blank space beside the outer glyphs,
    // which leaves no blue pixels.
    QVERIFY2(qAbs((right - left + 1) - width) <= 4, qPrintable(QStringLiteral("%1 %2").arg(right - left + 1).arg(width)));

    // Without the link: no label anywhere, and the grid moves up to the thin band.
    change(item, [](VrenkDataMarketPlace &edited) { edited.design.display_link_card = false; });
    const QImage without = render(item);
    QCOMPARE(countNear(without, without.rect(), kCartLink, 90), 0);
    // With the strip the first cell began at y 25, so cell colour at y 7 shows that the grid has
    // moved up.
    QCOMPARE(without.pixelColor(QPoint(3, 7)), kCell);
    QVERIFY(!paintedTexts(item).contains(QStringLiteral("My card (0) article(s)")));
}

void TestVrenkModuleMarketPlace::captionsFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("payment");
    QTest::newRow("English") << "en" << "Add products with the Add products button"
                             << "Click 'Shop options' to set up the shop's payments";
    QTest::newRow("French") << "fr" << "Ajoutez des articles avec le bouton Ajouter des articles"
                            << "Cliquez sur \u00ab Options de la boutique \u00bb pour configurer les paiements de la boutique";
}

// The hints speak the interface's language, whatever the language of the page's texts, and
// name the button as the sheet shows it.
void TestVrenkModuleMarketPlace::captionsFollowTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, empty);
    QFETCH(QString, payment);
    // Reads the language files from the build folder, so they have to be built before this test
    // can pass.
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_"), {language}));
    // Runs on an early return as well. Later tests, such as captions, compare the source strings,
    // which even the English file replaces with other wording.
    const auto unload = qScopeGuard([] { Translations::reloadTranslations({}); });
    // Set before the shop is inserted, so the shop is created and painted under the tested
    // language.
    Translations::setCurrentLanguage(language);
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    change(item, [](VrenkDataMarketPlace &shop) {
        shop.setSize(QSize(600, 300));
        setProducts(shop, 0);
    });
    // A hint may be broken into lines at any blank. Joining with spaces and simplifying the result
    // restores single blanks, so the comparison doesn't depend on where the lines break.
    QVERIFY2(paintedTexts(item).join(QLatin1Char(' ')).simplified().contains(empty),
             qPrintable(paintedTexts(item).join(QLatin1Char('|'))));
    change(item, [](VrenkDataMarketPlace &shop) { setProducts(shop, 1); });
    QVERIFY2(paintedTexts(item).join(QLatin1Char(' ')).simplified().contains(payment),
             qPrintable(paintedTexts(item).join(QLatin1Char('|'))));
    // Looks up the button's label as the inspector does, by context and source text. The hint has
    // to contain it, so translating one without the other fails here.
    const QString button = Translations::translateText("inspect_marketplace_generalClass", "Market Settings");
    QVERIFY(payment.contains(button));
}

void TestVrenkModuleMarketPlace::captions_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<bool>("cartLink");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("caption");
    // Band top and bottom of the caption's area, as offsets from the inner top / inner bottom.
    QTest::addColumn<int>("areaTop");
    QTest::addColumn<int>("areaBottom");
    const QString empty = QStringLiteral("You can add articles by cliking on Add button");
    const QString payment = QStringLiteral("You have to click on 'Market Settings' to ebusiness works well");
    // The area starts 20 below the cart strip of 25, which gives 45, and ends 20 above the inner
    // bottom.
    QTest::newRow("empty, below the strip") << 0 << true << false << 0 << empty << 25 + 20 << -20;
    QTest::newRow("empty, no strip") << 0 << false << false << 0 << empty << 20 << -20;
    // One product: its row ends above the band, so the box lies on white.
    QTest::newRow("payment missing") << 1 << true << false << 0 << payment << -50 << -20;
    // Same offsets as the row above: they count from the inner rectangle, so the box has to move
    // in with the border.
    QTest::newRow("payment missing, thick border") << 1 << true << false << 10 << payment << -50 << -20;
    // An empty caption means that neither hint may appear. The test returns before it uses the
    // area, so the zeros have no meaning.
    QTest::newRow("payment set up") << 1 << true << true << 0 << QString() << 0 << 0;
}

void TestVrenkModuleMarketPlace::captions()
{
    QFETCH(int, products);
    QFETCH(bool, cartLink);
    QFETCH(bool, configured);
    QFETCH(int, border);
    QFETCH(QString, caption);
    QFETCH(int, areaTop);
    QFETCH(int, areaBottom);
    // Otherwise the payment list stays empty, as init left it.
    if (configured)
        configurePayment();
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    change(item, [&](VrenkDataMarketPlace &shop) {
        plainDesign(shop.design);
        shop.design.display_link_card = cartLink;
        shop.background.border_size = border;
        setProducts(shop, products);
        shop.setSize(QSize(400, 300));
    });
    // Joined: a long caption comes in lines.
    const QString texts = paintedTexts(item).join(QLatin1Char(' '));
    const QStringList known{QStringLiteral("You can add articles by cliking on Add button"),
                            QStringLiteral("You have to click on 'Market Settings' to ebusiness works well")};
    // Each known hint has to be painted exactly when it is this row's caption, so showing both at
    // once, or the wrong one, fails too.
    for (const QString &text : known)
        QCOMPARE(texts.contains(text), text == caption);
    if (caption.isEmpty())
        return;

    // The caption's box is centred in its area.
    const QRect inner = data(item)->getInnerRect();
    // The sign picks the edge: 45 counts down from the inner top, -50 up from the inner bottom.
    // For an inner rectangle from 0 to 299 that gives 45 to 279, centre 162, or 249 to 279, centre
    // 264.
    const int top = areaTop >= 0 ? inner.top() + areaTop : inner.bottom() + areaTop;
    const int bottom = inner.bottom() + areaBottom;
    const QImage image = render(item);
    const QPair<int, int> rows = captionRows(image, inner.adjusted(20, 0, -20, 0));
    QVERIFY(rows.first >= 0);
    // Dividing by 2.0 keeps the half pixel of a box with an even number of rows.
    const double centre = (rows.first + rows.second) / 2.0;
    QVERIFY2(qAbs(centre - (top + bottom) / 2.0) <= 2.0,
             qPrintable(QStringLiteral("%1..%2 for %3..%4").arg(rows.first).arg(rows.second).arg(top).arg(bottom)));
}

void TestVrenkModuleMarketPlace::unavailableProduct()
{
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    change(item, [](VrenkDataMarketPlace &shop) {
        // The four sample products split into one marked unavailable, one at 12.50 and two still
        // at 0.00. With only two "0.00 $" left, the mark has to replace the price, not stand
        // beside it.
        shop.market_items.items[1].item_unavailable = true;
        shop.market_items.items[2].price = 12.5;
    });
    const QStringList texts = paintedTexts(item);
    QCOMPARE(texts.count(QStringLiteral("Unavailable")), 1);
    QCOMPARE(texts.count(QStringLiteral("0.00 $")), 2);
    QCOMPARE(texts.count(QStringLiteral("12.50 $")), 1);
}

void TestVrenkModuleMarketPlace::thumbnailFitted_data()
{
    QTest::addColumn<bool>("crop");
    QTest::newRow("fitted") << false;
    QTest::newRow("cut") << true;
}

void TestVrenkModuleMarketPlace::thumbnailFitted()
{
    QFETCH(bool, crop);
    // Three bands: red, green, blue from left to right.
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::white);
    {
        // The enclosing block ends the painter before the picture is saved.
        QPainter painter(&wide);
        painter.fillRect(0, 0, 100, 100, QColor(220, 0, 0));
        painter.fillRect(100, 0, 100, 100, QColor(0, 200, 0));
        painter.fillRect(200, 0, 100, 100, QColor(0, 0, 220));
    }
    QVERIFY(writePicture(QStringLiteral("wide.jpg"), wide, "JPEG"));
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    // The change alone has to trigger the load; the test never calls the loader.
    const QStringList keys = loads(item, [&] {
        change(item, [&](VrenkDataMarketPlace &shop) {
            plainDesign(shop.design);
            shop.design.crop_thumb = crop;
            setProducts(shop, 1, {QStringLiteral("wide.jpg")});
            shop.setSize(QSize(400, 300));
        });
    });
    QCOMPARE(keys, QStringList{QStringLiteral("wide.jpg")});
    MarketLayout layout;
    data(item)->computeLayout(layout);
    const QImage cached = module(item)->productImages.value(QStringLiteral("wide.jpg"));
    // In both modes the cached picture's longer side is the layout's thumbnail size, whatever that
    // size is for the mode.
    QCOMPARE(qMax(cached.width(), cached.height()), layout.thumbnailSize);

    // Brings the layout's rectangle into image coordinates.
    const QRect picture = layout.imageRect2.translated(layout.clientRect.topLeft());
    const QImage image = render(item);
    const QPoint centre = picture.center();
    // The middle band is green in both modes, so this only shows that the picture sits in the
    // centre. The probes below tell the modes apart.
    QVERIFY(near(image.pixelColor(centre), QColor(0, 200, 0)));
    // The picture is 100 high and its green band 100 wide, so a centred cut no wider than it is
    // high holds green alone. Red or blue in a corner would mean that the sides weren't cut off.
    if (crop) {
        // The middle third, stretched over the whole rectangle.
        for (const QPoint &corner : {picture.topLeft() + QPoint(3, 3), picture.bottomRight() - QPoint(3, 3)})
            QVERIFY(near(image.pixelColor(corner), QColor(0, 200, 0)));
    } else {
        // The whole picture across, its height centred: the cell shows above and below it.
        QVERIFY(near(image.pixelColor(picture.left() + 2, centre.y()), QColor(220, 0, 0)));
        QVERIFY(near(image.pixelColor(picture.right() - 2, centre.y()), QColor(0, 0, 220)));
        // A picture of 300 by 100 drawn over the full width takes only a third of that width in
        // height, which leaves the cell's colour above and below.
        QCOMPARE(image.pixelColor(centre.x(), picture.top() + 2), kCell);
        QCOMPARE(image.pixelColor(centre.x(), picture.bottom() - 2), kCell);
    }
}

void TestVrenkModuleMarketPlace::requestsOnlyShownUncachedImages()
{
    QStringList names;
    for (int i = 0; i < 10; ++i) {
        names << QStringLiteral("p%1.png").arg(i);
        QImage picture(300, 200, QImage::Format_RGB32);
        // Larger than the thumbnail, so loading has to scale it down to the size checked at the
        // end.
        picture.fill(QColor(10 * i, 100, 100));
        QVERIFY(writePicture(names.last(), picture));
    }
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    // A cached picture is never asked for again.
    module(item)->productImages.insert(names.at(2), QImage(5, 5, QImage::Format_RGB32));
    // A second spy beside the one in loads: it has to show one finish for the whole batch, not one
    // for each picture.
    QSignalSpy finished(module(item)->imageLoader, &AsyncImageLoader::loadingFinished);
    const QStringList keys = loads(item, [&] {
        change(item, [&](VrenkDataMarketPlace &shop) {
            setProducts(shop, 10, names);
            shop.setSize(QSize(400, 300));
        });
    });
    MarketLayout layout;
    data(item)->computeLayout(layout);
    // Two columns and three rows, the last one cut off by the shop's bottom edge but still counted
    // as shown.
    QCOMPARE(layout.visibleCount, 6);
    // Index 2 is missing because it was cached, and 6 to 9 because they aren't shown.
    QCOMPARE(keys, QStringList({names.at(0), names.at(1), names.at(3), names.at(4), names.at(5)}));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(module(item)->productImages.value(names.at(0)).width(), layout.thumbnailSize);
    QCOMPARE(module(item)->productImages.value(names.at(2)).width(), 5);
}

void TestVrenkModuleMarketPlace::cropSwitchReloads()
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(90, 30, 160));
    QVERIFY(writePicture(QStringLiteral("a.png"), picture));
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    QCOMPARE(loads(item, [&] { change(item, [](VrenkDataMarketPlace &shop) { setProducts(shop, 1, {QStringLiteral("a.png")}); }); }),
             QStringList{QStringLiteral("a.png")});
    // Remembered for comparison with the cut version. The picture is 300 by 200, so its width is
    // the longer side, the one that is scaled to the thumbnail size.
    const int fitted = module(item)->productImages.value(QStringLiteral("a.png")).width();

    // Another colour keeps the cache; cutting the thumbnails empties it and asks at the larger size.
    QCOMPARE(loads(item, [&] {
        // The false passed to loads makes it wait a fixed time, as no finish signal is due.
        change(item, [](VrenkDataMarketPlace &shop) { shop.design.prod_global_bg_gradient = solid(Qt::red); });
    }, false), QStringList());
    QCOMPARE(loads(item, [&] { change(item, [](VrenkDataMarketPlace &shop) { shop.design.crop_thumb = true; }); }),
             QStringList{QStringLiteral("a.png")});
    MarketLayout layout;
    data(item)->computeLayout(layout);
    const int cut = module(item)->productImages.value(QStringLiteral("a.png")).width();
    QCOMPARE(cut, layout.thumbnailSize);
    QVERIFY(cut > fitted);
    // The module's copy of the design has followed the switch. In noProjectRequestsNothing it
    // stays false, because no batch is made there.
    QCOMPARE(module(item)->designSnapshot.crop_thumb, true);
}

void TestVrenkModuleMarketPlace::resizeMarksScriptAndLoadsMissing()
{
    QStringList names;
    for (int i = 0; i < 8; ++i) {
        names << QStringLiteral("r%1.png").arg(i);
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(QColor(20, 20 * i, 100));
        QVERIFY(writePicture(names.last(), picture));
    }
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    QCOMPARE(loads(item, [&] {
        change(item, [&](VrenkDataMarketPlace &shop) {
            setProducts(shop, 8, names);
            // At this height two rows of two show, which is why four of the eight pictures are
            // loaded.
            shop.setSize(QSize(400, 200));
        });
    }).size(), 4);
    // Text of the shop's stored definition before the resize, compared at the end.
    const QString script = data(item)->xml_definition.toString(QStringLiteral("d"), true);
    // Taller: one more row shows, and only its pictures are asked for.
    const QStringList keys = loads(item, [&] {
        // Sets the size and notifies the module directly instead of through change, so only
        // onResized can be what marks the script and asks for pictures.
        data(item)->setSize(QSize(400, 320));
        module(item)->onResized();
    });
    QCOMPARE(keys, QStringList({names.at(4), names.at(5)}));
    QVERIFY(data(item)->xml_definition.toString(QStringLiteral("d"), true) != script);
}

void TestVrenkModuleMarketPlace::borderChangeKeepsGeometry()
{
    WysiwygComponent *item = insertShop();
    QVERIFY(item);
    // A copy, not a reference, so a shift caused by the change can't hide by altering both sides
    // of the comparison.
    const ComponentGeometry before = data(item)->geometry;
    change(item, [](VrenkDataMarketPlace &shop) { shop.background.border_size = 12; });
    QCOMPARE(data(item)->background.border_size, 12);
    QCOMPARE(data(item)->geometry.pos, before.pos);
    QCOMPARE(data(item)->geometry.size, before.size);
}

void TestVrenkModuleMarketPlace::noProjectRequestsNothing()
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(writePicture(QStringLiteral("n.png"), picture));
    // Built without view or scene, so the only load request is the explicit one below.
    VrenkDataMarketPlace *shop = new VrenkDataMarketPlace;
    setProducts(*shop, 1, {QStringLiteral("n.png")});
    // Differs from the snapshot's initial false, so a snapshot that moved would be noticed at the
    // end.
    shop->design.crop_thumb = true;
    std::unique_ptr<WysiwygModuleGeneric> created(shop->createModule());
    auto *shopModule = qobject_cast<VrenkModuleMarketPlace *>(created.get());
    QVERIFY(shopModule);
    shopModule->setData(shop);
    // The picture exists and the product refers to it; only the missing current project keeps it
    // from being requested.
    WebProject::setCurrentProject(nullptr);
    QSignalSpy loaded(shopModule->imageLoader, &AsyncImageLoader::loaded);
    shopModule->loadProductImages();
    QTest::qWait(150);
    QCOMPARE(loaded.size(), 0);
    // The snapshot moves only with a batch made for an open project.
    QCOMPARE(shopModule->designSnapshot.crop_thumb, false);
    // Put back before cleanup takes the site down.
    WebProject::setCurrentProject(site.project.get());
}

void TestVrenkModuleMarketPlace::recordsAndRelease()
{
    VrenkDataMarketPlace shop;
    setProducts(shop, 2);
    // Lists and strings are filled because those are the fields in which a copy could still share
    // its contents with the original.
    shop.market_items.items[0].option_custom_prices = QStringList{QStringLiteral("1;2")};
    shop.market_items.items[0].code_product = QStringLiteral("A-1");
    shop.languageData(QStringLiteral("en"))->items[0].options_0 = QStringList{QStringLiteral("red")};

    // Copies are the taker's own.
    VrenkDataMarketPlaceItem product = shop.item(0);
    product.option_custom_prices << QStringLiteral("3;4");
    product.code_product = QStringLiteral("B-2");
    product.price = 99;
    QCOMPARE(shop.market_items.items.at(0).option_custom_prices, QStringList{QStringLiteral("1;2")});
    QCOMPARE(shop.market_items.items.at(0).code_product, QStringLiteral("A-1"));
    QCOMPARE(shop.market_items.items.at(0).price, 10.0);
    MarketItemLanguageData texts = shop.languageData(QStringLiteral("en"))->itemLanguageData(0);
    texts.options_0 << QStringLiteral("blue");
    texts.title = QStringLiteral("Changed");
    QCOMPARE(shop.languageData(QStringLiteral("en"))->items.at(0).options_0, QStringList{QStringLiteral("red")});
    QCOMPARE(shop.languageData(QStringLiteral("en"))->items.at(0).title, QStringLiteral("Product 0"));
    // A held copy of the product list outlives the list it came from.
    XmlMappingVector<VrenkDataMarketPlaceItem> held;
    {
        // The inner block destroys this list before the held copy is read.
        MarketItemList list;
        list.items = shop.market_items.items;
        held = list.items;
    }
    QCOMPARE(held.size(), 2);
    QCOMPARE(held.at(0).code_product, QStringLiteral("A-1"));

    // Names and answers of records made without the factory.
    QCOMPARE(shop.className(), QStringLiteral("VrenkDataMarketPlace"));
    VrenkLanguageDataMarketPlace language;
    QCOMPARE(language.className(), QStringLiteral("VrenkLanguageDataMarketPlace"));
    QVERIFY(shop.hasBackground());
    // Has no data set, so the title must not depend on a shop being present.
    VrenkModuleMarketPlace title;
    QCOMPARE(title.getInspectorTitle(), QStringLiteral("Shop properties"));

    // A module destroyed while its pictures are still queued delivers nothing afterwards.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    QVERIFY(writePicture(QStringLiteral("late.png"), picture));
    auto *owned = new VrenkDataMarketPlace;
    setProducts(*owned, 1, {QStringLiteral("late.png")});
    auto *doomed = new VrenkModuleMarketPlace;
    doomed->setData(owned);
    int delivered = 0;
    // Outlives the module, so a count of 0 can't come from the receiver having gone first.
    QObject receiver;
    connect(doomed->imageLoader, &AsyncImageLoader::loaded, &receiver, [&] { ++delivered; });
    doomed->loadProductImages();
    // Deleted right after the request, before the event loop has had a chance to deliver anything.
    delete doomed;
    // Runs the event loop long enough for a late delivery to be counted.
    QTest::qWait(200);
    QCOMPARE(delivered, 0);
}

QV_TEST_MAIN(TestVrenkModuleMarketPlace)
#include "tst_VrenkModuleMarketPlace.moc"
