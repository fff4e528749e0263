#include "support/ComponentFixture.h"

#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "components/anchor/VrenkDataAnchor.h"
#include "components/button/VrenkDataButton.h"
#include "components/colorzone/VrenkDataColorZone.h"
#include "components/counter/VrenkDataCounter.h"
#include "components/dynmenu/MenuPage.h"
#include "components/flash/VrenkDataFlash.h"
#include "components/form/FormPage.h"
#include "components/frame/VrenkDataFrame.h"
#include "components/html/VrenkDataHtml.h"
#include "components/image/VrenkDataImage.h"
#include "components/map/VrenkDataGoogleMap.h"
#include "components/search/VrenkDataSearchEngine.h"
#include "components/sound/VrenkDataSound.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "components/video/VrenkDataVideo.h"
#include "generation/GeneratorSettings.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include <QBuffer>
#include <QtTest>

#include <functional>

// Fills the site's pages and gives the home page.
using PageSetup = std::function<WebPageData *(ComponentSite &)>;
Q_DECLARE_METATYPE(PageSetup)

namespace {

// The doctype of the pages' HTML version, which browsers take for quirks mode.
const QString kQuirksDoctype = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
// The browser's own media controls, whose spinner and fades run on their own clock, are left out
// of both pictures; the players' boxes stay.
const QByteArray kNoMediaControls =
    "<style>video::-webkit-media-controls,audio::-webkit-media-controls{display:none !important}</style>";
const QSize kWindow(1000, 760);

// The open project while a page is generated: pictures are read from its images folder.
struct CurrentProject
{
    explicit CurrentProject(WebProject *project) { WebProject::setCurrentProject(project); }
    ~CurrentProject() { WebProject::setCurrentProject(nullptr); }
};

template <class Data>
Data *place(WebPageData *page, Data *data, const QString &unid, const QRect &rect)
{
    data->unid = unid;
    data->geometry.pos = rect.topLeft();
    data->geometry.size = rect.size();
    data->geometry.z = page->components().size();
    page->components().append(data);
    return data;
}

VrenkDataText *addText(WebPageData *page, const QString &unid, const QRect &rect, const QString &body)
{
    auto *text = place(page, new VrenkDataText, unid, rect);
    text->blog_id = unid;
    text->getLanguageData(QString())->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >") + body;
    return text;
}

ImageReference pictureOf(ComponentSite &site, const QString &name, const QSize &size, const QColor &colour)
{
    site.writeImage(name, size, colour);
    return ImageReference(name);
}

WebPageData *home(ComponentSite &site)
{
    return site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
}

WebPageData *textPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    HyperLink link;
    link.setExternalUrl(QStringLiteral("http://127.0.0.1:1/a"));
    addText(page, QStringLiteral("n1"), QRect(10, 10, 200, 100),
            QStringLiteral("Hello <a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=1 lnk=") + link.linkCode()
                + QStringLiteral(" >world<a=center f=Times New Roman s=20 c=#204080 y=0 b=1 i=1 u=0 >\nBig line"));
    VrenkDataText *shadow = addText(page, QStringLiteral("s1"), QRect(10, 220, 150, 80), QStringLiteral("shadow"));
    shadow->background.has_shadow = true;
    shadow->background.border_size = 2;
    shadow->background.corner_size = 6;
    VrenkDataText *blog = addText(page, QStringLiteral("b1"), QRect(300, 20, 300, 200), QStringLiteral("blog"));
    blog->enabled_blog = true;
    blog->blog_id = QStringLiteral("news");
    return page;
}

WebPageData *imagePage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *plain = place(page, new VrenkDataImage, QStringLiteral("i1"), QRect(10, 20, 120, 80));
    plain->roll_over.img = pictureOf(site, QStringLiteral("photo.png"), QSize(60, 40), QColor(200, 40, 40));
    plain->background.border_size = 3;
    plain->background.border_color.setColor(QColor(0x10, 0x20, 0x30));
    auto *linked = place(page, new VrenkDataImage, QStringLiteral("i2"), QRect(200, 20, 100, 100));
    linked->roll_over.img = pictureOf(site, QStringLiteral("blue.png"), QSize(50, 50), QColor(40, 40, 200));
    linked->link.setExternalUrl(QStringLiteral("http://127.0.0.1:1/a"));
    auto *mirrored = place(page, new VrenkDataImage, QStringLiteral("i3"), QRect(10, 200, 100, 50));
    mirrored->roll_over.img = pictureOf(site, QStringLiteral("green.png"), QSize(100, 50), QColor(40, 160, 40));
    mirrored->type_effect = EffectReflection;
    auto *shadowed = place(page, new VrenkDataImage, QStringLiteral("i4"), QRect(350, 200, 90, 70));
    shadowed->roll_over.img = pictureOf(site, QStringLiteral("grey.png"), QSize(90, 70), QColor(90, 90, 90));
    shadowed->background.has_shadow = true;
    shadowed->background.corner_size = 10;
    shadowed->geometry.rot = 15;
    return page;
}

VrenkDataButton *addButton(WebPageData *page, const QString &unid, const QRect &rect, const QString &label)
{
    auto *button = place(page, new VrenkDataButton, unid, rect);
    button->getLanguageData(QString())->label = label;
    return button;
}

WebPageData *buttonPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    addButton(page, QStringLiteral("p1"), QRect(20, 20, 120, 40), QStringLiteral("Plain"))->graphic_props.has_3d_effect =
        false;
    addButton(page, QStringLiteral("c1"), QRect(160, 20, 60, 60), QStringLiteral("O"))->graphic_props.but_shape_type = 1;
    VrenkDataButton *linked = addButton(page, QStringLiteral("l1"), QRect(240, 20, 140, 40), QStringLiteral("Contact"));
    linked->graphic_props.link.setLinkType(1);
    linked->graphic_props.link.setUrl(QStringLiteral("Contact.wpml"));
    linked->graphic_props.has_shadow = true;
    addButton(page, QStringLiteral("r1"), QRect(20, 120, 120, 40), QStringLiteral("Turned"))->geometry.rot = 30;
    VrenkDataButton *pictured = addButton(page, QStringLiteral("g1"), QRect(200, 120, 160, 50), QStringLiteral("Pictured"));
    pictured->graphic_props.state_normal.picto = pictureOf(site, QStringLiteral("pic.png"), QSize(20, 20), Qt::red);
    return page;
}

WebPageData *menuPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    addFixtureMenu(page, QRect(20, 20, 300, 30), MenuLook());
    return page;
}

WebPageData *formPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    fillSampleForm(addForm(page, QStringLiteral("U"), QPoint(20, 30)));
    return page;
}

WebPageData *zonePage(ComponentSite &site)
{
    WebPageData *page = home(site);
    for (int i = 0; i < 3; ++i) {
        auto *zone = place(page, new VrenkDataColorZone, QStringLiteral("z%1").arg(i), QRect(20 + 200 * i, 30, 150, 100));
        GradientValue &gradient = zone->background.gradient;
        gradient.pt1 = QPointF(0, 0);
        gradient.pt2 = QPointF(0, 100);
        gradient.col1.setColor(QColor(0x57, 0x5f, 0x7d));
        gradient.col2.setColor(QColor(0xc3, 0xc5, 0xcf));
        gradient.has_gradient = i != 1;
        zone->background.corner_size = 5 * i;
        zone->background.has_shadow = i == 2;
        if (i == 1)
            zone->link.setExternalUrl(QStringLiteral("http://127.0.0.1:1/a"));
        if (i == 2)
            zone->geometry.rot = 30;
    }
    return page;
}

WebPageData *albumPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *album = place(page, new VrenkDataPhotoAlbum, QStringLiteral("a1"), QRect(20, 30, 400, 320));
    album->pageKey = page->fileName();
    album->background.border_size = 10;
    album->background.has_shadow = true;
    album->xml_definition.setFolder(album->outputFolderName());
    album->design.enabled_diaporama = false;
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        const QString name = colour.name().mid(1) + QStringLiteral(".png");
        pictureOf(site, name, QSize(400, 300), colour);
        album->img_collection.addImageNamed(name);
        PhotoAlbumItemText item;
        item.description = colour.name();
        album->getLanguageData(QStringLiteral("en"))->addItem(item);
    }
    album->updateImageSizes();
    for (PhotoAlbumImage &photo : album->img_collection.images)
        photo.assignPublicationNames(album->outputFolderName());
    return page;
}

WebPageData *framePage(ComponentSite &site)
{
    WebPageData *page = home(site);
    WebPageData *contact = site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    GenerationFixture::addBlock(contact, QStringLiteral("in-contact"), QRect(0, 0, 50, 50));
    auto *frame = place(page, new VrenkDataFrame, QStringLiteral("f1"), QRect(20, 30, 300, 200));
    frame->comp_desc = QStringLiteral("news");
    frame->frame_data.getLink()->setLinkType(1);
    frame->frame_data.getLink()->setUrl(QStringLiteral("Contact.wpml"));
    frame->background.border_size = 2;
    return page;
}

WebPageData *htmlPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *html = place(page, new VrenkDataHtml, QStringLiteral("h1"), QRect(40, 50, 260, 120));
    html->html_data.setCode(QStringLiteral("<div style=\"background:#ccddee\">Some <b>code</b><br>"
                                           "<img src=\"KX_INTERN_URL[pics/dot.png]\"></div>"
                                           "<table><tr><td>cell</td><td><img src=\"KX_INTERN_URL[pics/dot.png]\">"
                                           "</td></tr></table>"));
    html->html_data.rebuildAttachedFiles();
    return page;
}

WebPageData *anchorPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *anchor = place(page, new VrenkDataAnchor, QStringLiteral("a1"), QRect(20, 300, 140, 35));
    anchor->anchor_name = QStringLiteral("abc");
    addText(page, QStringLiteral("t1"), QRect(20, 20, 200, 60), QStringLiteral("above the anchor"));
    return page;
}

WebPageData *flashPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *flash = place(page, new VrenkDataFlash, QStringLiteral("f1"), QRect(20, 30, 320, 240));
    flash->file.setLinkType(4);
    flash->file.setUrl(QStringLiteral("intro.swf"));
    return page;
}

WebPageData *videoPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *online = place(page, new VrenkDataVideo, QStringLiteral("v1"), QRect(20, 30, 260, 220));
    online->data.online_code = GeneratorSettings::onlineVideoServer(1) + QStringLiteral("/video/k9/a-title");
    auto *file = place(page, new VrenkDataVideo, QStringLiteral("v2"), QRect(300, 30, 320, 240));
    file->data.type = 1;
    file->data.file.setLinkType(4);
    file->data.file.setUrl(QStringLiteral("clip.flv"));
    return page;
}

WebPageData *soundPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *sound = place(page, new VrenkDataSound, QStringLiteral("s1"), QRect(20, 30, 290, 25));
    sound->data.file.setLinkType(4);
    sound->data.file.setUrl(QStringLiteral("song.wav"));
    return page;
}

WebPageData *counterPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *counter = place(page, new VrenkDataCounter, QStringLiteral("c1"), QRect(20, 30, 120, 30));
    counter->counter_data.setAspectCode(QStringLiteral("B"));
    auto *shadowed = place(page, new VrenkDataCounter, QStringLiteral("c2"), QRect(200, 30, 120, 30));
    shadowed->counter_data.setAspectCode(QStringLiteral("B"));
    shadowed->background.has_shadow = true;
    return page;
}

WebPageData *searchPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *field = place(page, new VrenkDataSearchEngine, QStringLiteral("u"), QRect(20, 20, 260, 20));
    field->button_width = 70;
    field->getLanguageData(QString())->label = QStringLiteral("Search");
    auto *tall = place(page, new VrenkDataSearchEngine, QStringLiteral("w"), QRect(20, 100, 300, 34));
    tall->getLanguageData(QString())->label = QStringLiteral("Find");
    return page;
}

WebPageData *mapPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *map = dynamic_cast<VrenkDataGoogleMap *>(XmlMapping::createInstance(QStringLiteral("VrenkDataGoogleMap")));
    map->fromString(QStringLiteral("<OBJECT type=\"VrenkDataGoogleMap\"><geometry><pos x=\"120\" y=\"10\"/>"
                                   "<size width=\"300\" height=\"200\"/><z val=\"0\"/></geometry>"
                                   "<background><has_shadow val=\"true\"/></background>"
                                   "<unid val=\"gm1\"/></OBJECT>"),
                    QStringLiteral("OBJECT"));
    page->components().append(map);
    return page;
}

WebPageData *shopPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *shop = place(page, new VrenkDataMarketPlace, QStringLiteral("s1"), QRect(10, 10, 0, 0));
    shop->geometry.size = VrenkDataMarketPlace().geometry.size;
    shop->pageKey = page->fileName();
    for (int n = 0; n < 4; ++n) {
        VrenkDataMarketPlaceItem item;
        item.price = 10 + n;
        item.code_product = QStringLiteral("P%1").arg(n);
        if (n % 2 == 0) {
            pictureOf(site, QStringLiteral("product%1.png").arg(n), QSize(120, 90), QColor(30 * n, 100, 200));
            item.img.setRef(QStringLiteral("product%1.png").arg(n));
        }
        shop->market_items.items.append(item);
        MarketItemLanguageData texts;
        texts.title = QStringLiteral("Product %1").arg(n);
        texts.sub_title = QStringLiteral("the %1th").arg(n);
        shop->languageData(QStringLiteral("en"))->items.append(texts);
    }
    shop->xml_definition.setFolder(shop->marketFolder());
    shop->refreshDefinitionScript();
    auto *cart = addButton(page, QStringLiteral("k1"), QRect(600, 20, 140, 40), QStringLiteral("Cart (%)"));
    cart->graphic_props.link.setLinkType(6);
    return page;
}

// A coloured, tiled, fixed background on a centred workspace.
WebPageData *backgroundPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    PageBackground &background = page->background();
    background.setColor(VrenkColor(QColor(0xee, 0xdd, 0xbb)));
    site.writeImage(QStringLiteral("tile.png"), QSize(16, 16), QColor(0x88, 0x99, 0xaa));
    background.setImage(QStringLiteral("tile.png"));
    PageSize workspace;
    workspace.setSize(QSize(700, 500));
    workspace.setCentered(true);
    background.setWorkspace(workspace);
    addText(page, QStringLiteral("t1"), QRect(20, 20, 200, 60), QStringLiteral("on the background"));
    return page;
}

// A page on a template holding a header band, with a footer page below.
WebPageData *templatePage(ComponentSite &site)
{
    WebPageData *model = site.newPage(QStringLiteral("Model.wtml"), QStringLiteral("T1"));
    auto *band = place(model, new VrenkDataColorZone, QStringLiteral("band"), QRect(0, 0, 900, 90));
    band->background.gradient.col1.setColor(QColor(0x30, 0x40, 0x80));
    band->background.gradient.has_gradient = false;
    addText(model, QStringLiteral("title"), QRect(20, 20, 300, 50), QStringLiteral("Site title"));
    WebPageData *footer = site.newPage(QStringLiteral("Footer.wpml"), QStringLiteral("B1"));
    addText(footer, QStringLiteral("foot"), QRect(10, 0, 300, 40), QStringLiteral("footer text"));
    model->background().setPageFooter(QStringLiteral("Footer.wpml"));
    WebPageData *page = home(site);
    page->background().setTemplateName(QStringLiteral("Model.wtml"));
    addText(page, QStringLiteral("t1"), QRect(20, 120, 200, 60), QStringLiteral("page text"));
    return page;
}

// The French page of a site in French and English.
WebPageData *multilingualPage(ComponentSite &site)
{
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    WebPageData *page = home(site);
    page->multilanguage().setSupported(true);
    VrenkDataText *text = addText(page, QStringLiteral("t1"), QRect(20, 20, 300, 60), QStringLiteral("Bonjour"));
    text->getLanguageData(QStringLiteral("fr"))->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >Bonjour \u00e0 tous");
    return page;
}

// A page asking for its password, and a page under construction.
WebPageData *protectedPage(ComponentSite &site)
{
    site.project.generalSettings().setAccessPassword(QStringLiteral("secret"));
    WebPageData *page = textPage(site);
    page->setProtected(true);
    return page;
}

WebPageData *constructionPage(ComponentSite &site)
{
    WebPageData *page = textPage(site);
    page->setUnderConstruction(true);
    return page;
}

// The page with its doctype, whatever it declared, replaced by the given one.
QByteArray withDoctype(const QByteArray &page, const QString &doctype)
{
    const qsizetype end = page.indexOf('>');
    if (!page.startsWith("<!DOCTYPE") || end < 0)
        return QByteArray();
    return doctype.toLatin1() + kNoMediaControls + page.mid(end + 1);
}

// Pictures of pages, each shown in a frame of the window's size above a mark that turns green
// when the page renders in the mode given with it. Each page has a browser of its own: the same
// turned block rasterises a few pixels apart at other places of one window.
QList<QImage> shots(const QString &folder, const QList<QPair<QString, QString>> &pages, QString *error)
{
    LocalHttpServer server(folder);
    if (!server.start()) {
        *error = QStringLiteral("the local server did not start");
        return {};
    }
    QTemporaryDir profiles;
    std::vector<std::unique_ptr<QProcess>> browsers;
    for (int i = 0; i < pages.size(); ++i) {
        const QString probe =
            QStringLiteral("<!DOCTYPE html><html><head><meta charset='utf-8'></head><body style='margin:0;background:#fff'>"
                           "<iframe id='f' src='%1' style='position:absolute;left:0;top:0;width:%2px;height:%3px;border:0'>"
                           "</iframe><div id='mark' style='position:absolute;left:0;top:%3px;width:20px;height:20px;"
                           "background:#f00'></div><script>window.addEventListener('load',function(){"
                           "if(document.getElementById('f').contentDocument.compatMode=='%4')"
                           "document.getElementById('mark').style.background='#0f0';});</script></body></html>")
                .arg(pages.at(i).first)
                .arg(kWindow.width())
                .arg(kWindow.height())
                .arg(pages.at(i).second);
        const QString name = QStringLiteral("shot%1").arg(i);
        if (!writeFileBytes(folder + QLatin1Char('/') + name + QStringLiteral(".html"), probe.toUtf8())) {
            *error = QStringLiteral("the probe page was not written");
            return {};
        }
        auto browser = std::make_unique<QProcess>();
        browser->start(HeadlessBrowser::program(),
                       {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                        QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                        QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                        QStringLiteral("--hide-scrollbars"), QStringLiteral("--user-data-dir=") + profiles.filePath(name),
                        QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"),
                        QStringLiteral("--window-size=%1,%2").arg(kWindow.width()).arg(kWindow.height() + 20),
                        QStringLiteral("--virtual-time-budget=5000"),
                        QStringLiteral("--screenshot=") + profiles.filePath(name + QStringLiteral(".png")),
                        server.url(name + QStringLiteral(".html")).toString()});
        browsers.push_back(std::move(browser));
    }
    QList<QImage> pictures;
    for (int i = 0; i < pages.size(); ++i) {
        QProcess &browser = *browsers.at(i);
        if (!browser.waitForFinished(90000)) {
            browser.kill();
            browser.waitForFinished(5000);
            *error = QStringLiteral("the browser did not finish in time");
            return {};
        }
        const QImage picture(profiles.filePath(QStringLiteral("shot%1.png").arg(i)));
        if (picture.isNull()) {
            *error = QStringLiteral("the browser gave no picture: ") + QString::fromLocal8Bit(browser.readAllStandardError());
            return {};
        }
        pictures.append(picture.convertToFormat(QImage::Format_RGB32));
    }
    return pictures;
}

// Where the two pictures differ: the bounding rectangle and the number of pixels.
QString difference(const QImage &a, const QImage &b, QRect *where)
{
    QRect &box = *where;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (la[x] != lb[x]) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (!count)
        return QString();
    return QStringLiteral("%1 pixels differ within %2,%3 %4x%5")
        .arg(count)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

} // namespace

// Whether pages could declare a doctype that puts browsers in standards mode without changing
// their look: each kind of page is generated and published, then shown in a browser with the
// doctype it declares (quirks mode) and with "<!DOCTYPE html>", and the two pictures must be
// equal pixel for pixel. The program's own output is; a custom code block is not (see below).
class TestStandardsModeRendering : public QObject
{
    Q_OBJECT

private slots:
    void samePicture_data();
    void samePicture();
};

void TestStandardsModeRendering::samePicture_data()
{
    QTest::addColumn<int>("renderings");
    QTest::addColumn<QString>("file");
    QTest::addColumn<PageSetup>("setup");
    const auto row = [](const char *name, PageSetup setup, int renderings = 1,
                        const QString &file = QStringLiteral("index.html")) {
        QTest::newRow(name) << renderings << file << setup;
    };
    row("text", textPage);
    row("image", imagePage);
    row("button", buttonPage);
    row("dynamic menu", menuPage);
    row("form", formPage);
    row("colour zone", zonePage);
    row("photo album", albumPage);
    row("frame", framePage);
    row("custom html", htmlPage);
    row("anchor", anchorPage);
    row("flash", flashPage);
    row("video", videoPage);
    row("sound", soundPage);
    row("counter", counterPage);
    row("search field", searchPage);
    row("map", mapPage);
    row("shop", shopPage);
    row("background", backgroundPage);
    row("template and footer", templatePage);
    row("multilingual", multilingualPage);
    row("password", protectedPage);
    row("under construction", constructionPage);
    row("html version of a flash site", imagePage, 3, QStringLiteral("index_m.html"));
}

void TestStandardsModeRendering::samePicture()
{
    QFETCH(int, renderings);
    QFETCH(QString, file);
    QFETCH(PageSetup, setup);
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(renderings);
    QVERIFY(site.publishable());
    const CurrentProject current(&site.project);
    QByteArray png;
    {
        QImage dot(30, 20, QImage::Format_RGB32);
        dot.fill(Qt::darkCyan);
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && dot.save(&buffer, "PNG"));
    }
    QVERIFY(site.addProjectFile(QStringLiteral("pics/dot.png"), png, QStringLiteral("m-dot")));
    QVERIFY(site.addProjectFile(QStringLiteral("intro.swf"), QByteArray("FWS\x08 not a movie", 16), QStringLiteral("m1")));
    QVERIFY(site.addProjectFile(QStringLiteral("clip.flv"), QByteArray("FLV\x01\x05 not a video", 17), QStringLiteral("m2")));
    QVERIFY(site.addProjectFile(QStringLiteral("song.wav"), QByteArray("RIFF not a sound", 16), QStringLiteral("m3")));
    setup(site);
    for (const QString &name : site.project.pageCache()->keys())
        QVERIFY(site.project.pageCache()->object(name)->save());
    site.project.webLibraries()->update();
    // Published into a local folder, as a user publishing to his disk: every file the page uses is there.
    QTemporaryDir published;
    const QString root = published.path() + QLatin1Char('/');
    QString error;
    QVERIFY2(publishRequest(site.request, localFolderSettings(root), &error), qPrintable(error));

    const QByteArray generated = fileBytes(root + file);
    QVERIFY2(generated.startsWith(kQuirksDoctype.toLatin1()), qPrintable(filesUnder(root).join(QLatin1Char(','))));
    const QByteArray reference = withDoctype(generated, kQuirksDoctype);
    const QByteArray standards = withDoctype(generated, QStringLiteral("<!DOCTYPE html>"));
    QVERIFY(!reference.isEmpty() && !standards.isEmpty());
    QVERIFY(writeFileBytes(root + QStringLiteral("reference.html"), reference));
    QVERIFY(writeFileBytes(root + QStringLiteral("standards.html"), standards));
    const QList<QImage> pictures = shots(root,
                                         {{QStringLiteral("reference.html"), QStringLiteral("BackCompat")},
                                          {QStringLiteral("standards.html"), QStringLiteral("CSS1Compat")}},
                                         &error);
    QVERIFY2(pictures.size() == 2, qPrintable(error));
    const QRect area(QPoint(0, 0), kWindow);
    const QImage left = pictures.at(0).copy(area);
    const QImage right = pictures.at(1).copy(area);
    const QPoint mark(10, kWindow.height() + 10);
    QCOMPARE(QColor(pictures.at(0).pixel(mark)), QColor(Qt::green));
    QCOMPARE(QColor(pictures.at(1).pixel(mark)), QColor(Qt::green));
    // A custom code is the user's own markup, written as it is: an image alone on a line of a
    // block, or in a table cell, sits on the text's baseline in standards mode and leaves a gap
    // under it that quirks mode does not; no output of the program's own can undo that. This is why
    // pages keep the doctype that puts browsers in quirks mode.
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("custom html"))
        QEXPECT_FAIL("custom html", "the user's own markup renders otherwise in standards mode", Abort);
    QRect box;
    const QString differs = difference(left, right, &box);
    // With QV_SAVE_PICTURES set, where they differ, the quirks mode's on the left, for a person to look at.
    if (!differs.isEmpty() && qEnvironmentVariableIsSet("QV_SAVE_PICTURES")) {
        box = box.adjusted(-20, -20, 20, 20).intersected(area);
        QImage both(box.width() * 2 + 4, box.height(), QImage::Format_RGB32);
        both.fill(Qt::magenta);
        QPainter painter(&both);
        painter.drawImage(0, 0, left.copy(box));
        painter.drawImage(box.width() + 4, 0, right.copy(box));
        painter.end();
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        both.scaled(both.size() * 3).save(QDir::temp().filePath(QStringLiteral("standards_") + name + QStringLiteral(".png")));
    }
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

QV_TEST_MAIN(TestStandardsModeRendering)
#include "tst_StandardsModeRendering.moc"
