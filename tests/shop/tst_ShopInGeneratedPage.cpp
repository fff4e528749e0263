/*
 * Puts shops on pages of a GenerationFixture project, generates the site and checks the result at
 * several levels: written files line by line, XML data, what a headless browser shows and does,
 * and what arrives on an FTP test server. Each test builds its own project, through shopPage()
 * where the output must repeat exactly, or through VisitorSite where pictures, prices and the cart
 * matter. A shop keeps its products and each language's texts in parallel lists. The tests share
 * the process's working folder, which cleanupTestCase() puts back, and the current project, which
 * the tests that set it clear again.
 */
#include "model/GenerationFixture.h"

#include "support/BrowserProbe.h"
#include "support/FileBytes.h"
#include "support/FtpPublication.h"
#include "support/ProcessWait.h"
#include "support/SavedComponent.h"

#include "model/WebLibraries.h"
#include "references/ResourceUsageIndex.h"
#include "shop/MarketOptions.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "shop/VrenkModuleMarketPlace.h"

#include <QJsonArray>
#include <QPainter>
#include <QProcess>
#include <QtTest>

namespace {

// Ends in a slash so that file names can be appended directly. The folder serves both as the place
// of the expected files and as the working folder of two tests.
const QString kGolden = QStringLiteral(QV_TEST_DATA "/page/");

// A shop at pos, above what the page holds, without border or shadow; the caller adds it.
VrenkDataMarketPlace *bareShop(WebPageData *page, const QString &unid, const QPoint &pos)
{
    auto *shop = new VrenkDataMarketPlace;
    shop->unid = unid;
    shop->pageKey = page->fileName();
    shop->geometry.pos = pos;
    // The count is read before the shop is appended, so the first shop gets 0, the second 1, and
    // each lies above those added earlier.
    shop->geometry.z = page->components().size();
    shop->background.border_size = 0;
    shop->background.has_shadow = false;
    return shop;
}

// Fills a shop with products that can be told apart in any output: product n costs 10 + n and is
// titled fr0, fr1 and so on in French, en0, en1 in English. With 0 products the loop is skipped
// and the shop stays empty.
VrenkDataMarketPlace *addShop(WebPageData *page, const QString &unid, const QPoint &pos, int products)
{
    VrenkDataMarketPlace *shop = bareShop(page, unid, pos);
    for (int n = 0; n < products; ++n) {
        VrenkDataMarketPlaceItem item;
        item.price = 10 + n;
        // The first code holds a quote and a closing script tag, characters that would break a
        // script, a page or an XML file if written raw. flashObject(), inBrowser() and
        // saveReopenPublish() each look for it again.
        item.code_product = n == 0 ? QStringLiteral("a'b</script>") : QStringLiteral("P%1").arg(n);
        shop->market_items.items.append(item);
        // A language's text entry belongs to the product at the same index, so both languages get
        // one entry for each product appended.
        for (const char *lang : {"fr", "en"}) {
            MarketItemLanguageData texts;
            texts.title = QLatin1String(lang) + QString::number(n);
            shop->languageData(QLatin1String(lang))->items.append(texts);
        }
    }
    // The folder is set before the scripts are refreshed. The modification id comes last and
    // replaces whatever the refresh left, so the page declares s1 with def-s1 on each run and can
    // be compared with a stored file.
    shop->xml_definition.setFolder(shop->marketFolder());
    shop->refreshDefinitionScript();
    shop->xml_definition.definitionFile().setModification(QStringLiteral("def-") + unid);
    page->components().append(shop);
    return shop;
}

// A full shop of five products, an empty one, and one without cart link on a shadowed background.
WebPageData *shopPage(GenerationFixture &site)
{
    // Both the project and the page have to be multilingual for the French and English versions to
    // be generated. French comes first in the list and gets the file names without a language
    // suffix, such as index.html beside index_en.html.
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    home->multilanguage().setSupported(true);
    // The products add up to 5 + 0 + 2 = 7, the number flashObject() counts in the XML data. The
    // page name and the unid also make up each shop's folder, here vrenk_market_Home_s1.
    addShop(home, QStringLiteral("s1"), QPoint(10, 10), 5);
    addShop(home, QStringLiteral("s2"), QPoint(420, 10), 0);
    VrenkDataMarketPlace *plain = addShop(home, QStringLiteral("s3"), QPoint(10, 330), 2);
    plain->design.display_link_card = false;
    plain->background.has_shadow = true;
    return home;
}

void compareWithGolden(const QByteArray &bytes, const QString &name)
{
    const QString golden = kGolden + name;
    // With QV_WRITE_GOLDEN set, the expected file is replaced first and the comparison below then
    // reads back what was just written.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        QVERIFY(writeFileBytes(golden, bytes));
    const QList<QByteArray> written = bytes.split('\n');
    const QList<QByteArray> expected = fileBytes(golden).split('\n');
    for (qsizetype i = 0; i < qMax(written.size(), expected.size()); ++i)
        QVERIFY2(written.value(i, "<none>") == expected.value(i, "<none>"),
                 qPrintable(QStringLiteral("%1 line %2:\n  written: %3\n expected: %4")
                                .arg(name)
                                .arg(i + 1)
                                .arg(QString::fromUtf8(written.value(i, "<none>")),
                                     QString::fromUtf8(expected.value(i, "<none>")))));
}


// The open project while a test runs: thumbnails are prepared from its images folder.
struct CurrentProject
{
    // Declare it after the project it points to: locals are destroyed in reverse order, so the
    // global pointer is cleared before the project goes, also when a failed check leaves the test
    // early.
    explicit CurrentProject(WebProject *project) { WebProject::setCurrentProject(project); }
    ~CurrentProject() { WebProject::setCurrentProject(nullptr); }
};

// Four bands (red, green, blue, yellow) crossed by a black stripe: where a thumbnail was cut
// or fitted shows in every part of it.
QImage bandsPicture()
{
    QImage picture(300, 100, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QColor bands[] = {QColor(220, 0, 0), QColor(0, 200, 0), QColor(0, 0, 220), QColor(240, 220, 0)};
    // Four bands of 75 pixels cover the full width of 300, so no pixel keeps the undefined content
    // a new QImage starts with.
    for (int i = 0; i < 4; ++i)
        painter.fillRect(i * 75, 0, 75, 100, bands[i]);
    painter.fillRect(0, 40, 300, 20, Qt::black);
    return picture;
}

VrenkDataMarketPlaceItem product(double price, const QString &image = QString())
{
    VrenkDataMarketPlaceItem item;
    item.price = price;
    if (!image.isEmpty())
        item.img.setRef(image);
    return item;
}

MarketItemLanguageData texts(const QString &title, const QString &subTitle = QString())
{
    MarketItemLanguageData entry;
    entry.title = title;
    entry.sub_title = subTitle;
    return entry;
}

// Takes each product together with its texts, which keeps the two lists the same length, and fills
// one language only. It does not mark the scripts as due: commitShop() has to follow once the
// design is final.
VrenkDataMarketPlace *visitorShop(WebPageData *page, const QString &unid, const QPoint &pos, const QString &lang,
                                  const QList<QPair<VrenkDataMarketPlaceItem, MarketItemLanguageData>> &products)
{
    VrenkDataMarketPlace *shop = bareShop(page, unid, pos);
    // Without a shadow the thumbnail zone holds just the picture. The shop with the cut thumbnail
    // switches the shadow on again afterwards.
    shop->design.img_has_shadow = false;
    for (const auto &entry : products) {
        shop->market_items.items.append(entry.first);
        shop->languageData(lang)->items.append(entry.second);
    }
    shop->xml_definition.setFolder(shop->marketFolder());
    // Renewed again by visitorInBrowser() after it moves products, where the shop's lines are then
    // expected to leave the visitor's cart.
    shop->renewCriticalIdModif();
    page->components().append(shop);
    return shop;
}

// A shop's products prepared and its scripts due, as the editor leaves them after a change.
void commitShop(VrenkDataMarketPlace *shop)
{
    shop->market_items.prepareImages(shop);
    shop->refreshDefinitionScript();
}

// The shops of the visitor's tests: five products on the worked example's grid with a fitted
// thumbnail, an empty shop, one without cart link, one with a cut thumbnail; another page holds
// a cart button only.
struct VisitorSite
{
    WebPageData *home = nullptr;
    WebPageData *other = nullptr;
    // Kept because visitorInBrowser() compares the drawing of this shop with the editor's and
    // later moves its products. Like cut, it points into the home page's component list.
    VrenkDataMarketPlace *grid = nullptr;
    VrenkDataMarketPlace *cut = nullptr;
    // The project's default language and the only one these shops have texts in, so each page is
    // generated once.
    QString lang;

    void build(GenerationFixture &site)
    {
        lang = site.project.getDefaultLangCode();
        const QString images = site.project.projectContext().imagesPath();
        QDir().mkpath(images);
        // The picture has to be on disk before commitShop() prepares the thumbnails made from it.
        QVERIFY(bandsPicture().save(images + QStringLiteral("bands.png")));
        MarketOptions::instance(&site.project)->currency_code = QStringLiteral("EUR");

        home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
        VrenkDataMarketPlaceItem shirt = product(12.5, QStringLiteral("bands.png"));
        // Option 0 has 2 values with 2 texts, but option 1 has 3 values and only the text Red. The
        // details panel is expected to fill the gap with Option 1 and Option 2.
        shirt.nb_option_0_vals = 2;
        shirt.nb_option_1_vals = 3;
        // The numbers before the equals sign are value indexes counted from 0, one per option,
        // with -1 for an option not in use. So 1/0/-1=15 sets a price of 15 for size M in Red. The
        // probe never chooses 0/1, so 99 must not turn up anywhere.
        shirt.option_custom_prices = QStringList{QStringLiteral("1/0/-1=15"), QStringLiteral("0/1=99")};
        shirt.link_more_info.setExternalUrl(QStringLiteral("http://127.0.0.1:1/more?a=1&b=2"));
        MarketItemLanguageData shirtTexts = texts(QStringLiteral("Shirt"), QStringLiteral("Cotton"));
        // A line break, quotes and an unclosed tag: the visitor must see all of them as plain
        // text.
        shirtTexts.description = QStringLiteral("Soft\nand 'warm' <b>");
        shirtTexts.options_0_title = QStringLiteral("Size");
        shirtTexts.options_0 = QStringList{QStringLiteral("S"), QStringLiteral("M")};
        shirtTexts.options_1_title = QStringLiteral("Colour");
        shirtTexts.options_1 = QStringList{QStringLiteral("Red")};
        VrenkDataMarketPlaceItem gone = product(11);
        // The product has a price of 11, yet the page must show Unavailable in its place and
        // disable the add button.
        gone.item_unavailable = true;
        grid = visitorShop(home, QStringLiteral("s1"), QPoint(10, 10), lang,
                           {{shirt, shirtTexts},
                            {gone, texts(QStringLiteral("Gone"))},
                            {product(1234567), texts(QStringLiteral("Big"))},
                            {product(0.1), texts(QStringLiteral("Cheap"))},
                            {product(20), texts(QStringLiteral("Last"))}});
        visitorShop(home, QStringLiteral("s2"), QPoint(420, 10), lang, {});
        VrenkDataMarketPlace *plain = visitorShop(home, QStringLiteral("s3"), QPoint(10, 330), lang,
                                                  {{product(3), texts(QStringLiteral("One"))},
                                                   {product(4), texts(QStringLiteral("Two"))}});
        plain->design.display_link_card = false;
        plain->background.has_shadow = true;
        cut = visitorShop(home, QStringLiteral("s4"), QPoint(420, 330), lang,
                          {{product(7, QStringLiteral("bands.png")), texts(QStringLiteral("Cut"))}});
        // The design is completed before commitShop() runs below, so pictures and scripts are made
        // from the final settings.
        cut->design.crop_thumb = true;
        cut->design.img_has_shadow = true;
        for (VrenkDataMarketPlace *shop : {grid, plain, cut})
            commitShop(shop);
        // The empty shop was the second one added, so it sits at index 1. The list holds base
        // class pointers, hence the cast.
        commitShop(dynamic_cast<VrenkDataMarketPlace *>(home->components().at(1)));

        // The label's % is replaced in the page by the number of articles in the cart, so the test
        // later reads Cart (4). The label text itself contains a closing parenthesis followed by a
        // quote, which would end a plain raw string, so that literal uses the delimiter x.
        // release() gives up the smart pointer's ownership as the component enters the page's
        // list.
        other = site.newPage(QStringLiteral("Other.wpml"), QStringLiteral("P2"));
        // A link to the cart.
        other->components().append(
            savedComponent(QStringLiteral("VrenkDataButton"),
                           savedGeometry(QPoint(20, 20), QSize(140, 40))
                               + savedLanguageRecord(QStringLiteral("VrenkLanguageDataButton"),
                                                     QStringLiteral(R"x(<label val="Cart (%)"/>)x"), lang)
                               + QStringLiteral(R"(<graphic_props><link><type val="6"/></link>)"
                                                R"(<text-style><align val="center"/></text-style><has_shadow val="false"/>)"
                                                R"(<has_3d_effect val="false"/></graphic_props><unid val="b1"/>)"))
                .release());
    }

    // Both pages (written again unless unchanged), their pictures and the site's scripts and messages.
    void generate(GenerationFixture &site, bool pagesChanged = true)
    {
        // Saving the page names the published pictures.
        site.project.resourceUsageIndex()->updatePage(home);
        // generate() returns whether the page was already up to date. On the first run both pages
        // must be written, so false is expected. After the products move the caller passes
        // pagesChanged as false and expects true: only the scripts are due then.
        QCOMPARE(site.generate(home, lang, lang), !pagesChanged);
        QCOMPARE(site.generate(other, lang, lang), !pagesChanged);
        site.run->produceImages();
        // update() comes before generateLibraries() here as it does in inBrowser().
        site.project.webLibraries()->update();
        site.project.webLibraries()->generateLibraries(site.run.get());
        site.project.siteGlobalSettings()->generate(&site.project, site.run.get());
        // The message container is generated with the rest because the visitor test checks the
        // wording of the alerts.
        VersionedData *messages = site.project.findGeneratedFile(QStringLiteral("common_message_container"));
        QVERIFY(messages);
        messages->generate(&site.project, site.run.get());
    }
};

// Decodes what canvas.toDataURL() returns: everything after the first comma is base64 PNG data.
// Text that is no picture gives a null image, which the caller tests with isNull().
QImage pictureFromDataUrl(const QJsonValue &value)
{
    const QString url = value.toString();
    const qsizetype comma = url.indexOf(QLatin1Char(','));
    return QImage::fromData(QByteArray::fromBase64(url.mid(comma + 1).toLatin1()), "PNG");
}

// The editor's own drawing of a shop, its thumbnails loaded as its loader loads them.
QImage editorRendering(VrenkDataMarketPlace *shop, const QImage &source)
{
    // Works on a copy, so that handing the data to a module and laying it out leaves the shop on
    // the page as it is.
    auto *copy = new VrenkDataMarketPlace;
    copy->copyFrom(shop);
    std::unique_ptr<VrenkModuleMarketPlace> module(qobject_cast<VrenkModuleMarketPlace *>(copy->createModule()));
    module->setData(copy);
    MarketLayout layout;
    copy->computeLayout(layout);
    // The picture is only ever scaled down, with its proportions kept: a bound of 90 would turn
    // 300 by 100 into 90 by 30, while a picture that already fits is used as it is. The key must
    // equal the image reference of the product, or the module would not find the picture.
    const QSize bound(layout.thumbnailSize, layout.thumbnailSize);
    module->productImages.insert(QStringLiteral("bands.png"),
                                 source.width() > bound.width() || source.height() > bound.height()
                                     ? source.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                     : source);
    QImage image(copy->geometry.size, QImage::Format_ARGB32);
    // Parts the module leaves unpainted come out white, the same ground meanDifference() puts
    // behind the browser's canvas.
    image.fill(Qt::white);
    QPainter painter(&image);
    module->paint(&painter);
    return image;
}

// Mean difference per colour channel over a rectangle of two pictures, both seen over white.
double meanDifference(const QImage &a, const QPoint &originA, const QImage &b, const QPoint &originB, const QSize &size)
{
    // Flattens transparency first, since two pixels with different alpha could otherwise look the
    // same and still compare as different. The temporary painter ends with its statement, before
    // the image is returned.
    const auto onWhite = [](const QImage &image) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        return flat;
    };
    const QImage fa = onWhite(a);
    const QImage fb = onWhite(b);
    double sum = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Both rectangles have the same size but may start at different points, so a cell
            // alone can be compared with the same cell inside a whole shop.
            const QColor ca = fa.pixelColor(originA + QPoint(x, y));
            const QColor cb = fb.pixelColor(originB + QPoint(x, y));
            sum += qAbs(ca.red() - cb.red()) + qAbs(ca.green() - cb.green()) + qAbs(ca.blue() - cb.blue());
        }
    // Three channels per pixel. If each pixel differed by 36 in red and not at all in green and
    // blue, the result would be 36 / 3 = 12, just the limit visitorInBrowser() accepts. The size
    // must not be empty: 0 / 0 gives NaN, which fails that limit.
    return sum / (3.0 * size.width() * size.height());
}

} // namespace

// Shops as the page writer places them in generated pages, with their definition scripts.
class TestShopInGeneratedPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void goldenFiles();
    void flashObject();
    void scriptsOnlyWhenChanged();
    void unwritableScriptWrittenNextRun();
    void inBrowser();
    void visitorInBrowser();
    void saveReopenPublish();

private:
    // The working folder before the first test. Several tests change it and do not change it back
    // themselves.
    QString m_previousFolder;
};

void TestShopInGeneratedPage::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The folder has to exist for tests that make it the working folder, and for writing expected
    // files for the first time.
    QDir().mkpath(kGolden);
}

void TestShopInGeneratedPage::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestShopInGeneratedPage::goldenFiles()
{
    QVERIFY(QDir::setCurrent(kGolden));
    GenerationFixture site(1);
    WebPageData *home = shopPage(site);
    // False means that the page was not up to date and has been written, which must be so on a
    // first run.
    QVERIFY(!site.generate(home, QStringLiteral("fr"), QStringLiteral("fr")));
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));

    const QByteArray page = withFixedTime(fileBytes(site.outPath() + QStringLiteral("index.html")));
    compareWithGolden(page, QStringLiteral("index.html"));
    const QString folder = site.outPath() + QStringLiteral("vrenk_market_Home_s1/");
    for (const QString &name : {QStringLiteral("market-definition.js"), QStringLiteral("market-definition_en.js")})
        compareWithGolden(fileBytes(folder + name), QStringLiteral("s1-") + name);

    // These checks repeat key parts of the stored files on purpose: they also hold the output to
    // its form when QV_WRITE_GOLDEN has just replaced those files.
    const QString text = QString::fromUtf8(page);
    QVERIFY(text.contains(QLatin1String(
        "<div style=\"position:absolute;z-index:1000;left:1px;top:0px;width:380px;height:25px;line-height:25px;"
        "font-size:11px;font-family:Arial;text-align:right;\"><a id=\"market-cart-link-kx-id-s1\"  href='javascript:KX_showMarketCart()'")));
    // The container starts where the 25 pixel strip of the cart link ends and takes the rest of
    // the height: 25 + 275 = 300.
    QVERIFY(text.contains(QLatin1String("<div id=\"market-main-kx-id-s1\" style=\"position:absolute;z-index:1000;"
                                        "left:1px;top:25px;width:381px;height:275px;overflow:auto;\"></div>")));
    // The declarations are lines of their own, without semicolons.
    for (const char *line : {"KX_button_market_declare('market-cart-link-kx-id-s1')",
                             "KX_declareMarket('kx-id-s1','vrenk_market_Home_s1','def-s1')",
                             "KX_declareMarket('kx-id-s2','vrenk_market_Home_s2','def-s2')"})
        QVERIFY2(text.contains(QLatin1String(line) + QLatin1String("\r\n")), line);
    // Without cart link: no strip and no declaration of one, the container shifted by the shadow.
    QVERIFY(!text.contains(QLatin1String("market-cart-link-kx-id-s3")));
    QVERIFY(text.contains(QLatin1String("<div id=\"market-main-kx-id-s3\" style=\"position:absolute;z-index:1000;left:16px;top:11px;width:390px;height:295px;overflow:auto;\"></div>")));
    QVERIFY(text.contains(QLatin1String("kx_emarket.js")));
}

void TestShopInGeneratedPage::flashObject()
{
    QVERIFY(QDir::setCurrent(kGolden));
    GenerationFixture site(3);
    WebPageData *home = shopPage(site);
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));
    const QString data = QString::fromUtf8(fileBytes(site.outPath() + QStringLiteral("index_en_datas.xml")));
    QCOMPARE(data.count(QLatin1String("<object class='VrenkDataMarketPlace'>")), 3);
    // The empty shop adds nothing to this count but must still write an empty products list, which
    // is checked below.
    QCOMPARE(data.count(QLatin1String("<object class='VrenkDataMarketPlaceItem'>")), 7);
    QVERIFY(data.contains(QLatin1String("<title v=\"en0\"/>")));
    QVERIFY(data.contains(QLatin1String("<products class='ListObject'>\n</products>\n")));
    // The angle brackets become numeric entities while the apostrophe stays, as the value is
    // enclosed in double quotes.
    QVERIFY(data.contains(QLatin1String("<code_product v=\"a'b&#60;/script&#62;\"/>")));
}

// Goes through three runs: one that writes everything, one in which nothing changed, and one after
// a single shop's definition was refreshed. The output folder is deleted after the first, so any
// file found later must have been written by a later run.
void TestShopInGeneratedPage::scriptsOnlyWhenChanged()
{
    GenerationFixture site(1);
    WebPageData *home = shopPage(site);
    QVERIFY(!site.generate(home, QStringLiteral("fr"), QStringLiteral("fr")));
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));
    QDir(site.outPath()).removeRecursively();

    // Unchanged: the scripts are registered with the run, nothing is written.
    site.newRun();
    // Uses its own contexts instead of the fixture's generate(), so that the page text and the
    // onload code of an unchanged page can be examined as well.
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")}) {
        GenerationContext context(site.state.get(), home->fileName());
        context.setLanguages(lang, lang);
        bool upToDate = false;
        home->generate(&context, &upToDate);
        QVERIFY(upToDate);
        // An unchanged page produces no text and no shop declarations, although its scripts are
        // still looked after.
        QVERIFY(context.getHtmlVersionText().isEmpty());
        QVERIFY(!context.getHtmlVersionOnload().contains(QLatin1String("Market")));
    }
    QVERIFY(!QDir(site.outPath()).exists());
    // Scripts that are not written again must still be listed as files of this run, otherwise the
    // list would no longer tell which files belong to the site.
    const QStringList registered = site.run->getGeneratedFiles();
    QVERIFY2(registered.contains(QStringLiteral("vrenk_market_Home_s1/market-definition.js")), qPrintable(registered.join(',')));
    QVERIFY(registered.contains(QStringLiteral("vrenk_market_Home_s1/market-definition_en.js")));

    // A changed product list: every language's script is written again, the page stays as it was.
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(home->components().first());
    QVERIFY(shop);
    // Only s1, the first component, is refreshed. That is why the script of s2 must not reappear
    // below, and why the page itself still counts as up to date and index.html stays absent.
    shop->refreshDefinitionScript();
    site.newRun();
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")}) {
        GenerationContext context(site.state.get(), home->fileName());
        context.setLanguages(lang, lang);
        bool upToDate = false;
        home->generate(&context, &upToDate);
        QVERIFY(upToDate);
    }
    const QString folder = site.outPath() + QStringLiteral("vrenk_market_Home_s1/");
    QVERIFY(QFile::exists(folder + QStringLiteral("market-definition.js")));
    QVERIFY(QFile::exists(folder + QStringLiteral("market-definition_en.js")));
    QVERIFY(!QFile::exists(site.outPath() + QStringLiteral("vrenk_market_Home_s2/market-definition.js")));
    QVERIFY(!QFile::exists(site.outPath() + QStringLiteral("index.html")));
}

void TestShopInGeneratedPage::unwritableScriptWrittenNextRun()
{
    GenerationFixture site(1);
    WebPageData *home = shopPage(site);
    // A file where the shop's folder should be: its scripts cannot be written.
    QVERIFY(QDir().mkpath(site.outPath()));
    // A plain file under the folder's name keeps the folder from being created, which makes
    // writing fail in a repeatable way without touching permissions.
    QVERIFY(writeFileBytes(site.outPath() + QStringLiteral("vrenk_market_Home_s1"), "blocked"));
    QVERIFY(!site.generate(home, QStringLiteral("fr"), QStringLiteral("fr")));
    const QString script = QStringLiteral("vrenk_market_Home_s1/market-definition.js");
    // A script that could not be written must not be listed as generated, and the failure must
    // stay with its own shop: s2 is written as usual.
    QVERIFY(!site.run->getGeneratedFiles().contains(script));
    QVERIFY(site.run->getGeneratedFiles().contains(QStringLiteral("vrenk_market_Home_s2/market-definition.js")));

    // With the obstacle gone, the next run has to write the script although nothing in the shop
    // has changed since, so the failed attempt must not have been recorded as done.
    QVERIFY(QFile::remove(site.outPath() + QStringLiteral("vrenk_market_Home_s1")));
    site.newRun();
    GenerationContext context(site.state.get(), home->fileName());
    context.setLanguages(QStringLiteral("fr"), QStringLiteral("fr"));
    bool upToDate = false;
    home->generate(&context, &upToDate);
    QVERIFY(QFile::exists(site.outPath() + script));
    QVERIFY(fileBytes(site.outPath() + script).startsWith("kx_global_market.markets[\"kx-id-s1\"].info = {"));
}

void TestShopInGeneratedPage::inBrowser()
{
    // Skipped, not failed, where no browser is found; the tests that only read files still cover
    // the output there.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    GenerationFixture site(1);
    WebPageData *home = shopPage(site);
    QVERIFY(!site.generate(home, QStringLiteral("fr"), QStringLiteral("fr")));
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));
    // The pages load the shop script from the site's library files, so these have to be generated
    // before the browser opens the pages.
    site.project.webLibraries()->update();
    site.project.webLibraries()->generateLibraries(site.run.get());

    // Frame 0 shows the French page and frame 1 the English one. The definition scripts arrive
    // after the page, so the probe first waits until all three shops have their info in both
    // frames. Positions are taken relative to the block of s1, which keeps the shop's place on the
    // page out of the numbers, and done() hands the collected object back to the test.
    writeProbe(site.outPath(), {QStringLiteral("index.html"), QStringLiteral("index_en.html")}, QStringLiteral(R"(
  var ready=function(w){var m=w.kx_global_market&&w.kx_global_market.markets;
    return m&&['kx-id-s1','kx-id-s2','kx-id-s3'].every(function(id){return m[id]&&m[id].info})};
  when(function(){return ready(frame(0))&&ready(frame(1))},function(){
    var box=function(w,id){var e=w.document.getElementById(id),b=w.document.getElementById('kx-id-s1').getBoundingClientRect(),r=e.getBoundingClientRect();
      return [r.left-b.left,r.top-b.top,r.width,r.height]};
    var shop=function(w,id){var i=w.kx_global_market.markets[id].info;
      return {products:i.products.length,titles:i.products.map(function(p){return p.title}),
        code:i.products.length?i.products[0].code_product:'',design:Object.keys(i.design).length,
        folder:i.folder,client:[i.design.r_client.x,i.design.r_client.y,i.design.r_client.w,i.design.r_client.h]}};
    var f=frame(0),e=frame(1);
    done({link:box(f,'market-cart-link-kx-id-s1'),container:box(f,'market-main-kx-id-s1'),
      fr:shop(f,'kx-id-s1'),en:shop(e,'kx-id-s1'),empty:shop(f,'kx-id-s2'),plain:shop(f,'kx-id-s3'),
      links:Object.keys(f.kx_marketCartLinks||{})});
  });)"));
    const QJsonObject result = runProbe(site.outPath());
    const QString json = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
    QVERIFY2(!result.isEmpty(), "no probe result");
    // The browser may report fractions of a pixel, so each number is rounded before the comparison
    // with whole ones.
    const auto list = [&](const char *key) {
        QList<int> values;
        for (const QJsonValue &v : result.value(QLatin1String(key)).toArray())
            values << qRound(v.toDouble());
        return values;
    };
    // The shop script widens the scrolling container over the band the layout keeps for its scroll bar.
    QCOMPARE(list("container"), (QList<int>{1, 25, 381 + 18, 275}));
    // The link's own size depends on the browser's font, so it is only required to lie inside its
    // strip, which reaches from 1 to 1 + 380 = 381 across and from 0 to 25 down.
    const QList<int> link = list("link");
    QVERIFY2(link.size() == 4 && link.at(0) >= 1 && link.at(0) + link.at(2) <= 381 && link.at(1) >= 0
                 && link.at(1) + link.at(3) <= 25,
             qPrintable(json));
    const QJsonObject fr = result.value(QStringLiteral("fr")).toObject();
    QCOMPARE(fr.value(QStringLiteral("products")).toInt(), 5);
    // The number of design settings the script passes to the browser. It is the same for the shop
    // without cart link, and it has to be raised here when a setting is added to the script.
    QCOMPARE(fr.value(QStringLiteral("design")).toInt(), 33);
    QCOMPARE(fr.value(QStringLiteral("code")).toString(), QStringLiteral("a'b</script>"));
    QCOMPARE(fr.value(QStringLiteral("folder")).toString(), QStringLiteral("vrenk_market_Home_s1"));
    QCOMPARE(fr.value(QStringLiteral("titles")).toArray().first().toString(), QStringLiteral("fr0"));
    QCOMPARE(result.value(QStringLiteral("en")).toObject().value(QStringLiteral("titles")).toArray().first().toString(),
             QStringLiteral("en0"));
    QCOMPARE(result.value(QStringLiteral("empty")).toObject().value(QStringLiteral("products")).toInt(), 0);
    QCOMPARE(result.value(QStringLiteral("plain")).toObject().value(QStringLiteral("design")).toInt(), 33);
    // One cart link each for s1 and s2; s3 shows none and must not register one.
    QCOMPARE(result.value(QStringLiteral("links")).toArray().size(), 2);
}

// The visitor's side: products drawn as the editor draws them, details with options and custom
// prices, the cart in its cookie counted by every cart link, kept over a reload, dropped for a
// shop whose products moved, refused cookies and a full cookie told to the visitor.
void TestShopInGeneratedPage::visitorInBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    GenerationFixture site(1);
    // Needed before build(), which prepares thumbnails, and cleared again before site is
    // destroyed.
    CurrentProject current(&site.project);
    VisitorSite shops;
    shops.build(site);
    // The site's library files are known before its first run, as a loaded site's are: the pages
    // link to them under their versions.
    site.project.webLibraries()->update();
    site.newRun();
    shops.generate(site);
    // A failed check inside build() or generate() only leaves that function, so the test has to
    // ask for it before going on.
    if (QTest::currentTestFailed())
        return;
    const QString out = site.outPath();
    // The cart dialog's stand-in lists the cart through the shop script's API.
    QVERIFY(writeFileBytes(out + QStringLiteral("kx_dlg_emarket.js"),
                           "function KX_showMarketCartDialog(){KX_marketCartLines(function(lines){"
                           "window.kxDialogLines=lines;window.kxDialogCalls=(window.kxDialogCalls||0)+1;});}\n"));

    // Frame 0 is the shop page, frame 1 the page with the cart button. The probe reads the layout
    // and texts, then opens product details and adds 1 shirt in M, 2 in S and 1 article of s4.
    // After that it tries a browser without cookies and a nearly full cookie, puts the kept cart
    // back and reloads both frames. The old windows are marked with kxOld, so that a window not
    // yet replaced is not taken for the reloaded one.
    writeProbe(out, {QStringLiteral("index.html"), QStringLiteral("vrenk_Other.html")}, QStringLiteral(R"(
  var shops=['kx-id-s1','kx-id-s2','kx-id-s3','kx-id-s4'], alerts=[];
  var cells=function(w,id){return Array.from(w.document.querySelectorAll('#market-main-'+id+' .kx-market-cell'))};
  var ready=function(w){var m=w&&w.kx_global_market&&w.kx_global_market.markets;
    return !!m&&!w.kxOld&&shops.every(function(id){return m[id]&&m[id].loaded})
      &&cells(w,'kx-id-s1').concat(cells(w,'kx-id-s4')).every(function(c){return !c.kxWaiting})};
  var cartValue=function(d){var m=/(?:^|; )kx_market_cart=([^;]*)/.exec(d.cookie);return m?m[1]:''};
  when(function(){return ready(frame(0))&&frame(1).kx_marketCartLinks&&frame(1).kx_marketCartLinks['button-b1']},function(){
    var f=frame(0), d=f.document, r={};
    f.alert=function(t){alerts.push(t)};
    var block=d.getElementById('kx-id-s1').getBoundingClientRect();
    r.cells=cells(f,'kx-id-s1').map(function(c){var b=c.getBoundingClientRect();return [b.left-block.left,b.top-block.top]});
    var box=d.getElementById('market-main-kx-id-s1');
    r.scroll=[box.scrollHeight>box.clientHeight,box.scrollWidth>box.clientWidth];
    box.scrollTop=40; r.scrolled=box.scrollTop; box.scrollTop=0;
    r.prices=cells(f,'kx-id-s1').map(function(c){return c.querySelector('.kx-market-price').textContent});
    r.titles=cells(f,'kx-id-s1').map(function(c){return c.querySelector('.kx-market-desc b').textContent});
    r.bold=f.getComputedStyle(cells(f,'kx-id-s1')[0].querySelector('.kx-market-desc b')).fontWeight;
    r.sub=cells(f,'kx-id-s1')[0].querySelector('.kx-market-desc div').textContent;
    var strip=d.getElementById('market-cart-link-kx-id-s2');
    r.empty=[cells(f,'kx-id-s2').length,strip.textContent,strip.parentNode.style.width];
    r.plain=[cells(f,'kx-id-s3').length,!!d.getElementById('market-cart-link-kx-id-s3')];
    r.fitted=cells(f,'kx-id-s1')[0].querySelector('canvas').toDataURL();
    r.cut=cells(f,'kx-id-s4')[0].querySelector('canvas').toDataURL();
    var open=function(id,i){cells(f,id)[i].click();return d.querySelector('.kx-market-details')};
    var panel=open('kx-id-s1',0), selects=panel.querySelectorAll('.kx-market-option');
    var price=function(){return panel.querySelector('.kx-market-detail-price').textContent};
    r.options=Array.from(selects).map(function(s){return Array.from(s.options).map(function(o){return o.textContent})});
    r.basePrice=price();
    selects[0].value='1';selects[0].dispatchEvent(new f.Event('change'));
    r.customPrice=price();
    r.description=panel.querySelector('.kx-market-description').textContent;
    r.more=panel.querySelector('.kx-market-more').getAttribute('href');
    r.big=panel.querySelector('.kx-market-big')?panel.querySelector('.kx-market-big').getAttribute('src'):'';
    panel.querySelector('.kx-market-add').click();
    r.closed=!d.querySelector('.kx-market-details');
    panel=open('kx-id-s1',0);
    panel.querySelector('.kx-market-quantity').value='2';
    panel.querySelector('.kx-market-add').click();
    r.strip=d.getElementById('market-cart-link-kx-id-s1').textContent;
    r.unavailable=open('kx-id-s1',1).querySelector('.kx-market-add').disabled;f.kx_marketCloseProduct();
    open('kx-id-s4',0).querySelector('.kx-market-add').click();
    var kept=cartValue(d);
    r.cookie=decodeURIComponent(kept);
    // A browser that drops every cookie.
    Object.defineProperty(d,'cookie',{configurable:true,get:function(){return ''},set:function(){}});
    open('kx-id-s1',2).querySelector('.kx-market-add').click();
    r.refusedStaysOpen=!!d.querySelector('.kx-market-details');f.kx_marketCloseProduct();
    delete d.cookie;
    r.afterRefused=[f.KX_marketCartCount(),cartValue(d)===kept];
    // A cookie a few bytes short of full.
    var padded=kept;
    while(padded.length<4040)padded+='|l:kx-id-zz:'+padded.length+':-1.-1.-1:1:x';
    d.cookie='kx_market_cart='+padded+';path=/';
    var before=cartValue(d);
    open('kx-id-s1',3).querySelector('.kx-market-add').click();f.kx_marketCloseProduct();
    r.full=[before===padded,cartValue(d)===padded];
    d.cookie='kx_market_cart='+kept+';path=/';
    var encode=f.encodeURIComponent;f.encodeURIComponent=undefined;f.KX_showMarketCart();f.encodeURIComponent=encode;
    r.alerts=alerts.slice();
    r.amounts=[0,1,10,1250,1234567,123456700,100000000000,1999].map(function(c){return f.KX_marketAmountText(c)});
    f.kxOld=true;
    frame(1).kxOld=true;
    frame(1).location.reload();
    f.location.reload();
    when(function(){var w=frame(1);return !w.kxOld&&w.kx_marketCartLinks&&w.kx_marketCartLinks['button-b1']},function(){
      var w=frame(1);
      r.button=w.document.getElementById('button-b1-div0').textContent;
      w.document.querySelector('a[href^="javascript:KX_showMarketCart"]').click();
      when(function(){return w.kxDialogLines&&ready(frame(0))},function(){
        r.lines=w.kxDialogLines.map(function(l){return {shop:l.shop,product:l.product,options:l.options,quantity:l.quantity,
          found:l.found,title:l.title,price:l.price,amount:l.amount,texts:l.option_texts.map(function(t){return t.title+'='+t.value})}});
        r.reloaded=frame(0).document.getElementById('market-cart-link-kx-id-s1').textContent;
        done(r);
      });
    });
  });)"));
    const QJsonObject result = runProbe(out);
    // An empty object means that the probe never reached done(), for instance because a condition
    // it waits for did not come true.
    QVERIFY2(!result.isEmpty(), "no probe result");
    const QString json = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
    const auto values = [&](const char *key) { return result.value(QLatin1String(key)).toVariant(); };
    // An array of the result in its JSON text, readable when it differs.
    const auto array = [](const QJsonValue &value) {
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    };

    // The grid: cells from the grid area's corner, two to a row, the container scrolling down only.
    QCOMPARE(array(result.value(QStringLiteral("cells"))), QStringLiteral("[[1,25],[191,25],[1,135],[191,135],[1,245]]"));
    // Columns are 190 pixels apart and rows 110, so the fifth cell starts at 25 + 2 * 110 = 245.
    // Its row passes the container's lower edge at 300, hence the vertical scrolling, while two
    // columns fit the width.
    QCOMPARE(array(result.value(QStringLiteral("scroll"))), QStringLiteral("[true,false]"));
    QCOMPARE(result.value(QStringLiteral("scrolled")).toInt(), 40);
    QCOMPARE(values("prices").toStringList(),
             (QStringList{QStringLiteral("12.50 \u20ac"), QStringLiteral("Unavailable"), QStringLiteral("1234567.00 \u20ac"),
                          QStringLiteral("0.10 \u20ac"), QStringLiteral("20.00 \u20ac")}));
    QCOMPARE(values("titles").toStringList(), (QStringList{QStringLiteral("Shirt"), QStringLiteral("Gone"),
                                                           QStringLiteral("Big"), QStringLiteral("Cheap"), QStringLiteral("Last")}));
    // The browser reports the computed weight as a number in text form; 700 is bold.
    QVERIFY2(result.value(QStringLiteral("bold")).toString().toInt() >= 700, qPrintable(json));
    QCOMPARE(result.value(QStringLiteral("sub")).toString(), QStringLiteral("Cotton"));
    // A shop without products still shows its cart link, with a count of 0, since the cart is
    // shared by the whole site.
    QCOMPARE(array(result.value(QStringLiteral("empty"))), QStringLiteral("[0,\"My card (0) article(s)\",\"400px\"]"));
    QCOMPARE(array(result.value(QStringLiteral("plain"))), QStringLiteral("[2,false]"));

    // The thumbnails against the editor's drawing of the same cell: a mean difference of at most
    // 12 levels a channel leaves room for the published thumbnail's own scaling and compression.
    const QImage source = bandsPicture();
    // Both shops use the same picture: one fits it into the thumbnail zone, the other cuts it to
    // fill the zone.
    for (auto [shop, key] : {std::pair{shops.grid, "fitted"}, std::pair{shops.cut, "cut"}}) {
        const QImage cell = pictureFromDataUrl(result.value(QLatin1String(key)));
        QVERIFY2(!cell.isNull(), key);
        MarketLayout layout;
        shop->computeLayout(layout);
        // The canvas covers one cell and starts at the cell's corner, while the editor's drawing
        // starts at the shop's corner. That is why clientRect's corner is added to the editor's
        // side below.
        QCOMPARE(cell.size(), layout.productRect.size());
        const QImage editor = editorRendering(shop, source);
        const QRect zone = layout.imageRect;
        const double difference =
            meanDifference(cell, zone.topLeft(), editor, layout.clientRect.topLeft() + zone.topLeft(), zone.size());
        // Saved before the check, so that the pictures are there to look at when the difference is
        // too large.
        if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES")) {
            cell.save(QDir::temp().filePath(QStringLiteral("shop_cell_%1_page.png").arg(QLatin1String(key))));
            editor.copy(QRect(layout.clientRect.topLeft(), layout.productRect.size()))
                .save(QDir::temp().filePath(QStringLiteral("shop_cell_%1_editor.png").arg(QLatin1String(key))));
        }
        QVERIFY2(difference <= 12, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(key)).arg(difference)));
    }
    // The cut thumbnail's shadow falls beyond its zone, onto the cell.
    {
        const QImage cell = pictureFromDataUrl(result.value(QStringLiteral("cut")));
        MarketLayout layout;
        shops.cut->computeLayout(layout);
        // bottom() is the last row inside the zone, so + 2 gives the second row outside it. Bare
        // white would have a lightness of 255; a value under 200 shows the shadow there.
        const QPoint below(layout.imageRect.center().x(), layout.imageRect.bottom() + 2);
        QVERIFY2(cell.pixelColor(below).lightness() < 200, qPrintable(cell.pixelColor(below).name()));
    }

    // Details: the option values filled up, the custom price of the chosen sequence.
    QCOMPARE(array(result.value(QStringLiteral("options"))),
             QStringLiteral("[[\"S\",\"M\"],[\"Red\",\"Option 1\",\"Option 2\"]]"));
    // The panel opens with the first value of each option, a combination without a custom price,
    // so the shirt's own 12.50 counts. Choosing M makes it 1/0/-1 and the price 15.00.
    QCOMPARE(result.value(QStringLiteral("basePrice")).toString(), QStringLiteral("12.50 \u20ac"));
    QCOMPARE(result.value(QStringLiteral("customPrice")).toString(), QStringLiteral("15.00 \u20ac"));
    // Read with textContent: the tag must appear as characters, which shows that it was not parsed
    // as markup.
    QCOMPARE(result.value(QStringLiteral("description")).toString(), QStringLiteral("Soft\nand 'warm' <b>"));
    QCOMPARE(result.value(QStringLiteral("more")).toString(), QStringLiteral("http://127.0.0.1:1/more?a=1&b=2"));
    QVERIFY2(!result.value(QStringLiteral("big")).toString().isEmpty(), qPrintable(json));
    QVERIFY(result.value(QStringLiteral("closed")).toBool());
    QVERIFY(result.value(QStringLiteral("unavailable")).toBool());
    // Read before the article of s4 is added, so it counts 1 + 2 = 3 shirts.
    QCOMPARE(result.value(QStringLiteral("strip")).toString(), QStringLiteral("My card (3) article(s)"));

    // Refused and full cookies: the visitor is told, and the cart stays as it was.
    QVERIFY(result.value(QStringLiteral("refusedStaysOpen")).toBool());
    // 1 + 2 + 1 = 4 articles, with the cookie the same as before the refused addition. The probe
    // hides the document's cookie property behind one that drops everything and deletes it
    // afterwards, which brings the real one back.
    QCOMPARE(array(result.value(QStringLiteral("afterRefused"))), QStringLiteral("[4,true]"));
    // The first value shows that the browser did store the padded cookie. The second, read after
    // the attempt to add, can then only be unchanged because the shop script turned the addition
    // down.
    QCOMPARE(array(result.value(QStringLiteral("full"))), QStringLiteral("[true,true]"));
    // One alert per case, in the order of the probe: cookies refused, cookie full, and a browser
    // without encodeURIComponent, which the probe takes away for a single call.
    QCOMPARE(values("alerts").toStringList(),
             (QStringList{QStringLiteral("You can't use shopping card\nYour browser doesnt accept cookies !"),
                          QStringLiteral("Your cookie session is full,you can't add more market items"),
                          QStringLiteral("Your browser can't support emarket features\nPlease use another recent browser")}));
    // Amounts are whole cents: 1250 gives 12.5 and 1999 gives 19.99. Trailing zeros are dropped,
    // unlike in the shop's price labels, and 100000000000 cents, which are 1000000000, come out in
    // exponent form.
    QCOMPARE(values("amounts").toStringList(),
             (QStringList{QStringLiteral("0"), QStringLiteral("0.01"), QStringLiteral("0.1"), QStringLiteral("12.5"),
                          QStringLiteral("12345.67"), QStringLiteral("1234567"), QStringLiteral("1e+09"),
                          QStringLiteral("19.99")}));

    // Another page's cart button counts the same cart and lists it through the dialog.
    QCOMPARE(result.value(QStringLiteral("button")).toString(), QStringLiteral("Cart (4)"));
    QCOMPARE(result.value(QStringLiteral("reloaded")).toString(), QStringLiteral("My card (4) article(s)"));
    const QJsonArray lines = result.value(QStringLiteral("lines")).toArray();
    // The two shirt lines stay apart because their options differ; a line stands for a product
    // together with its chosen options.
    QCOMPARE(lines.size(), 3);
    const auto line = [&](int i, const char *key) { return lines.at(i).toObject().value(QLatin1String(key)).toVariant(); };
    QCOMPARE(line(0, "shop").toString(), QStringLiteral("kx-id-s1"));
    QCOMPARE(array(lines.at(0).toObject().value(QStringLiteral("options"))), QStringLiteral("[1,0,-1]"));
    // The custom price of 15 in cents, worked out again from the shop's definition when the cart
    // is listed.
    QCOMPARE(line(0, "price").toInt(), 1500);
    QCOMPARE(line(0, "quantity").toInt(), 1);
    // The third option is not in use, shown by -1 in the line's options, and adds no text.
    QCOMPARE(line(0, "texts").toStringList(), (QStringList{QStringLiteral("Size=M"), QStringLiteral("Colour=Red")}));
    QCOMPARE(array(lines.at(1).toObject().value(QStringLiteral("options"))), QStringLiteral("[0,0,-1]"));
    // Two shirts in size S at the normal price: 2 * 1250 = 2500 cents.
    QCOMPARE(line(1, "amount").toInt(), 2500);
    QCOMPARE(line(1, "title").toString(), QStringLiteral("Shirt"));
    QCOMPARE(line(2, "shop").toString(), QStringLiteral("kx-id-s4"));
    QCOMPARE(line(2, "price").toInt(), 700);
    for (const QJsonValue &entry : lines)
        QVERIFY(entry.toObject().value(QStringLiteral("found")).toBool());

    // The grid's products move in the editor: its lines leave the cart, the other shop's stay;
    // a missing cart dialog leaves the cart link without error.
    QString cookie = result.value(QStringLiteral("cookie")).toString();
    // Each line of the cart begins with l: in the cookie, so this counts lines and not articles.
    QVERIFY2(cookie.count(QLatin1String("l:")) == 3, qPrintable(cookie));
    // The product list and the text list have to be moved alike, or each title would end up beside
    // another product. The shirt goes from the first place to the last and Gone becomes first.
    shops.grid->market_items.items.move(0, 4);
    VrenkLanguageDataMarketPlace *grid = shops.grid->languageData(shops.lang);
    grid->items.move(0, 4);
    shops.grid->renewCriticalIdModif();
    commitShop(shops.grid);
    // A new run, in which the pages must count as unchanged while the grid's new script is
    // written.
    site.newRun();
    shops.generate(site, false);
    QVERIFY(QFile::remove(out + QStringLiteral("kx_dlg_emarket.js")));
    // No pages are named here, because the cookie has to be in place before the shop page loads;
    // the script therefore creates frame f0 itself once the cookie is set. The cookie text is
    // turned into a script string by wrapping it in a JSON array and cutting off the brackets,
    // which leaves it quoted and escaped. arg() replaces only the lowest place marker, %1, so %3A
    // and %7C in the script stay as they are.
    writeProbe(out, {}, QStringLiteral(R"(
  document.cookie='kx_market_cart='+encodeURIComponent(%1).replace(/%3A/g,':').replace(/%7C/g,'|')+';path=/';
  var frameBox=document.createElement('iframe');frameBox.id='f0';frameBox.src='index.html';
  frameBox.style.cssText='width:900px;height:700px;border:0';document.body.insertBefore(frameBox,document.body.firstChild);
  when(function(){var w=frame(0),m=w&&w.kx_global_market&&w.kx_global_market.markets;
      return !!m&&m['kx-id-s1']&&m['kx-id-s1'].loaded&&m['kx-id-s4']&&m['kx-id-s4'].loaded},function(){
    var w=frame(0),d=w.document;
    d.getElementById('market-cart-link-kx-id-s1').click();
    setTimeout(function(){
      var m=/(?:^|; )kx_market_cart=([^;]*)/.exec(d.cookie);
      done({strip:d.getElementById('market-cart-link-kx-id-s1').textContent,cookie:m?decodeURIComponent(m[1]):'',
            first:d.querySelector('#market-main-kx-id-s1 .kx-market-desc b').textContent});
    },300);
  });)").arg(QString::fromUtf8(QJsonDocument(QJsonArray{cookie}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)));
    const QJsonObject moved = runProbe(out);
    QVERIFY2(!moved.isEmpty(), "no probe result after the products moved");
    // Gone in first place shows that the browser read the new definition script, so the cart
    // checks that follow apply to the moved products.
    QCOMPARE(moved.value(QStringLiteral("first")).toString(), QStringLiteral("Gone"));
    // Of the 4 articles, the 3 shirts go with the grid's lines and the one of s4 remains.
    QCOMPARE(moved.value(QStringLiteral("strip")).toString(), QStringLiteral("My card (1) article(s)"));
    const QString left = moved.value(QStringLiteral("cookie")).toString();
    QVERIFY2(left.count(QLatin1String("l:")) == 1 && left.contains(QLatin1String("l:kx-id-s4:0:")), qPrintable(left));
    QVERIFY2(!left.contains(QLatin1String("kx-id-s1")), qPrintable(left));

    // Takes a screenshot for a person to look at; nothing is compared with it. Two frames of 850
    // pixels make up the window's 1700, and the second opens the details of the product at index 4
    // after 1.5 seconds, well within the 4 seconds of virtual time the browser is given.
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES")) {
        QVERIFY(writeFileBytes(out + QStringLiteral("view.html"),
                               "<html><body style='margin:0;display:flex'>"
                               "<iframe src='index.html' style='width:850px;height:660px;border:0'></iframe>"
                               "<iframe id='d' src='index.html' style='width:850px;height:660px;border:0'></iframe><script>"
                               "setTimeout(function(){document.getElementById('d').contentWindow.KX_marketShowProduct('kx-id-s1',4)},1500)"
                               "</script></body></html>"));
        LocalHttpServer server(out);
        QVERIFY(server.start());
        // A profile folder of its own, removed with this object, keeps the browser away from the
        // user's profile.
        QTemporaryDir profile;
        QProcess shot;
        QvTest::startHelper(shot, HeadlessBrowser::program(),
                            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--window-size=1700,660"),
                             QStringLiteral("--virtual-time-budget=4000"),
                             QStringLiteral("--screenshot=") + QDir::temp().filePath(QStringLiteral("shop_page.png")),
                             server.url(QStringLiteral("view.html")).toString()});
        QVERIFY(QvTest::waitForProcess(shot));
    }
}

// Follows a shop from the saved page through loading to the published site. The page is saved
// first and then read into a second page object, so what is checked comes from the file and not
// from memory.
void TestShopInGeneratedPage::saveReopenPublish()
{
    GenerationFixture site(1);
    WebProject::setCurrentProject(&site.project);
    // Runs when the test ends, also through a failed check, and before site is destroyed because
    // it was declared later.
    const auto closeProject = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
    site.request.WorkPath = site.project.projectContext().distantPath();
    // The pages folder has to exist before the page is saved into it.
    QVERIFY(QDir().mkpath(site.project.projectContext().pagesPath()));
    WebPageData *home = shopPage(site);
    QVERIFY(home->save());

    WebPageData reopened(&site.project, QStringLiteral("Home.wpml"));
    QVERIFY(reopened.load(home->filePath()));
    QCOMPARE(reopened.components().size(), 3);
    auto *read = dynamic_cast<VrenkDataMarketPlace *>(reopened.components().first());
    QVERIFY(read);
    QCOMPARE(read->market_items.size(), 5);
    // The quote and the tag in the code must survive being written to the page file and read back.
    QCOMPARE(read->item(0).code_product, QStringLiteral("a'b</script>"));

    FtpTestServer server;
    QVERIFY(server.start());
    QString error;
    QVERIFY2(publishToFtpTestServer(site, server, &error), qPrintable(error));
    const QString root = server.rootPath() + QStringLiteral("/www/");
    const QStringList published = filesUnder(root);
    // Joined only for the failure messages, which then show what did arrive on the server.
    const QString names = published.join(QLatin1Char(','));
    QVERIFY2(published.contains(QStringLiteral("vrenk_market_Home_s1/market-definition.js")), qPrintable(names));
    QVERIFY2(published.contains(QStringLiteral("vrenk_market_Home_s1/market-definition_en.js")), qPrintable(names));
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    // The text stops before the modification id, so this check holds whatever id the published
    // page carries.
    QVERIFY(page.contains("KX_declareMarket('kx-id-s1','vrenk_market_Home_s1','"));
    // The English script must carry the English titles, which shows that the languages were not
    // mixed up on the way to the server.
    QVERIFY(fileBytes(root + QStringLiteral("vrenk_market_Home_s1/market-definition_en.js")).contains("{title:'en0',"));
}

QV_TEST_MAIN(TestShopInGeneratedPage)
#include "tst_ShopInGeneratedPage.moc"
