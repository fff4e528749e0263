#include "support/ComponentFixture.h"
#include "support/ComponentRecords.h"
#include "support/ProcessWait.h"
#include "support/SavedComponent.h"

#include "generation/GeneratorSettings.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "values/HyperLink.h"
#include "values/PageBackground.h"
#include "values/PageSize.h"
#include "values/VrenkColor.h"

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
// A text run in Arial 12 black, its size in the saved scale (4/3 of the editor's).
const QString kPlainRun = QStringLiteral("<a=left f=Arial s=16 c=#000000 y=0 b=0 i=0 u=0 >");
// Labels in the middle, which a read button keeps only when its saved form says so.
const QString kCentredLabel = QStringLiteral(R"(<text-style><align val="center"/></text-style>)");

// The open project while a page is generated: pictures are read from its images folder.
struct CurrentProject
{
    explicit CurrentProject(WebProject *project) { WebProject::setCurrentProject(project); }
    ~CurrentProject() { WebProject::setCurrentProject(nullptr); }
};

// A member in its saved form: the element of that name around its fields.
QString member(const QString &name, const QString &fields)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + fields + QLatin1String("</") + name + QLatin1Char('>');
}

// A component of the kind as a page file's reader makes it: its place, in front of the page's
// others, its other members and its id.
VrenkDataGeneric *place(WebPageData *page, const QString &kind, const QString &unid, const QRect &rect,
                        const QString &members = QString(), int rotation = 0)
{
    QString geometry = savedGeometry(rect.topLeft(), rect.size(), page->components().size());
    if (rotation)
        geometry.insert(geometry.lastIndexOf(QLatin1Char('<')),
                        savedValue(QStringLiteral("rot"), QString::number(rotation)));
    VrenkDataGeneric *data =
        savedComponent(kind, geometry + members + savedValue(QStringLiteral("unid"), unid)).release();
    page->components().append(data);
    return data;
}

// A text's record for one language: the runs after a plain one.
QString textRecord(const QString &runs, const QString &language = QString())
{
    return savedLanguageItem(QStringLiteral("VrenkLanguageDataText"), language,
                             savedValue(QStringLiteral("text"), QStringLiteral("<vrenk_text_02>") + kPlainRun + runs));
}

// A text of the runs, its blog named after it.
VrenkDataGeneric *addText(WebPageData *page, const QString &unid, const QRect &rect, const QString &runs,
                          const QString &members = QString())
{
    return place(page, QStringLiteral("VrenkDataText"), unid, rect,
                 member(QStringLiteral("lang_datas"), textRecord(runs)) + members
                     + savedValue(QStringLiteral("blog_id"), unid));
}

// A picture of one colour in the project's images folder, and the member of that name that shows it.
QString savedPicture(ComponentSite &site, const QString &name, const QString &file, const QSize &size,
                     const QColor &colour)
{
    site.writeImage(file, size, colour);
    return member(name, savedValue(QStringLiteral("type"), QStringLiteral("1"))
                            + savedValue(QStringLiteral("synchro_publication"), file)
                            + savedValue(QStringLiteral("ref"), file));
}

// A link of the type, to the url, opened as asked.
QString savedLink(const QString &name, int type, const QString &url = QString(), int opening = -1)
{
    return member(name, savedValue(QStringLiteral("url"), url) + savedValue(QStringLiteral("type"), QString::number(type))
                            + savedValue(QStringLiteral("opening"), QString::number(opening)));
}

QString savedColour(const QString &name, const QString &colour)
{
    return member(name, savedValue(QStringLiteral("col"), colour));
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
    // The runs in 12 and 20, in the saved scale.
    addText(page, QStringLiteral("n1"), QRect(10, 10, 200, 100),
            QStringLiteral("Hello <a=left f=Arial s=16 c=#000000 y=0 b=0 i=0 u=1 lnk=") + link.linkCode()
                + QStringLiteral(" >world<a=center f=Times New Roman s=27 c=#204080 y=0 b=1 i=1 u=0 >\nBig line"));
    addText(page, QStringLiteral("s1"), QRect(10, 220, 150, 80), QStringLiteral("shadow"),
            member(QStringLiteral("background"),
                   QStringLiteral(R"(<has_shadow val="true"/><border_size val="2"/><corner_size val="6"/>)")));
    place(page, QStringLiteral("VrenkDataText"), QStringLiteral("b1"), QRect(300, 20, 300, 200),
          member(QStringLiteral("lang_datas"), textRecord(QStringLiteral("blog")))
              + QStringLiteral(R"(<enabled_blog val="true"/><blog_id val="news"/>)"));
    return page;
}

// An image's pictures: one of one colour, written in the project's images folder.
QString rollOver(ComponentSite &site, const QString &file, const QSize &size, const QColor &colour)
{
    return member(QStringLiteral("roll_over"), savedPicture(site, QStringLiteral("img"), file, size, colour));
}

WebPageData *imagePage(ComponentSite &site)
{
    WebPageData *page = home(site);
    const QString image = QStringLiteral("VrenkDataImage");
    place(page, image, QStringLiteral("i1"), QRect(10, 20, 120, 80),
          rollOver(site, QStringLiteral("photo.png"), QSize(60, 40), QColor(200, 40, 40))
              + member(QStringLiteral("background"),
                       QStringLiteral(R"(<border_size val="3"/>)")
                           + savedColour(QStringLiteral("border_color"), QStringLiteral("102030"))));
    place(page, image, QStringLiteral("i2"), QRect(200, 20, 100, 100),
          rollOver(site, QStringLiteral("blue.png"), QSize(50, 50), QColor(40, 40, 200))
              + savedLink(QStringLiteral("link"), 2, QStringLiteral("http://127.0.0.1:1/a"), 0));
    // Effect 2 is the reflection.
    place(page, image, QStringLiteral("i3"), QRect(10, 200, 100, 50),
          rollOver(site, QStringLiteral("green.png"), QSize(100, 50), QColor(40, 160, 40))
              + QStringLiteral(R"(<type_effect val="2"/>)"));
    VrenkDataGeneric *shadowed = place(page, image, QStringLiteral("i4"), QRect(350, 200, 90, 70),
                                       rollOver(site, QStringLiteral("grey.png"), QSize(90, 70), QColor(90, 90, 90))
                                           + QStringLiteral(R"(<background><corner_size val="10"/></background>)"),
                                       15);
    // The shadow of its background, as the background's sheet sets it: a page file's reader would
    // take a saved one for the image's shadow effect.
    shadowed->background.has_shadow = true;
    return page;
}

VrenkDataGeneric *addButton(WebPageData *page, const QString &unid, const QRect &rect, const QString &label,
                            const QString &graphics = QString(), int rotation = 0)
{
    return place(page, QStringLiteral("VrenkDataButton"), unid, rect,
                 savedLanguageRecord(QStringLiteral("VrenkLanguageDataButton"),
                                     savedValue(QStringLiteral("label"), label))
                     + member(QStringLiteral("graphic_props"), kCentredLabel + graphics),
                 rotation);
}

WebPageData *buttonPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    addButton(page, QStringLiteral("p1"), QRect(20, 20, 120, 40), QStringLiteral("Plain"),
              QStringLiteral(R"(<has_3d_effect val="false"/>)"));
    addButton(page, QStringLiteral("c1"), QRect(160, 20, 60, 60), QStringLiteral("O"),
              QStringLiteral(R"(<but_shape_type val="1"/>)"));
    addButton(page, QStringLiteral("l1"), QRect(240, 20, 140, 40), QStringLiteral("Contact"),
              savedLink(QStringLiteral("link"), 1, QStringLiteral("Contact.wpml"))
                  + QStringLiteral(R"(<has_shadow val="true"/>)"));
    addButton(page, QStringLiteral("r1"), QRect(20, 120, 120, 40), QStringLiteral("Turned"), QString(), 30);
    addButton(page, QStringLiteral("g1"), QRect(200, 120, 160, 50), QStringLiteral("Pictured"),
              member(QStringLiteral("state_normal"),
                     savedPicture(site, QStringLiteral("picto"), QStringLiteral("pic.png"), QSize(20, 20), Qt::red)));
    return page;
}

// The root items Home, Products (Chairs with Oak's and Pine, Tables), Contact and News
// (Archive) in a grey-blue bar, the roots 40, 60, 50 and 45 wide.
WebPageData *menuPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    place(page, QStringLiteral("VrenkDataDynMenu"), QStringLiteral("m1"), QRect(20, 20, 300, 30),
          savedMembersFile(QStringLiteral("menu.xml")));
    return page;
}

// The sample form that the canvas gives a new form, in English.
WebPageData *formPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    VrenkDataGeneric *form = place(page, QStringLiteral("VrenkDataForm"), QStringLiteral("u"), QRect(20, 30, 390, 300),
                                   savedMembersFile(QStringLiteral("form.xml")));
    // An id that a page file's reader would replace, not being lower case; the form's post script
    // is named after it.
    form->unid = QStringLiteral("U");
    form->setPageKey(page);
    return page;
}

WebPageData *zonePage(ComponentSite &site)
{
    WebPageData *page = home(site);
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    for (int i = 0; i < 3; ++i) {
        const QString gradient = QStringLiteral(R"(<pt1 x="0" y="0"/><pt2 x="0" y="100"/>)")
                                 + savedColour(QStringLiteral("col1"), QStringLiteral("575f7d"))
                                 + savedColour(QStringLiteral("col2"), QStringLiteral("c3c5cf"))
                                 + savedValue(QStringLiteral("has_gradient"), flag(i != 1));
        QString members = member(QStringLiteral("background"),
                                 member(QStringLiteral("gradient"), gradient)
                                     + savedValue(QStringLiteral("corner_size"), QString::number(5 * i))
                                     + savedValue(QStringLiteral("has_shadow"), flag(i == 2)));
        if (i == 1)
            members += savedLink(QStringLiteral("link"), 2, QStringLiteral("http://127.0.0.1:1/a"), 0);
        place(page, QStringLiteral("VrenkDataColorZone"), QStringLiteral("z%1").arg(i),
              QRect(20 + 200 * i, 30, 150, 100), members, i == 2 ? 30 : 0);
    }
    return page;
}

// Three pictures in red, green and blue, 400 by 300, described in English, without a slide show.
WebPageData *albumPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
        site.writeImage(colour.name().mid(1) + QStringLiteral(".png"), QSize(400, 300), colour);
    place(page, QStringLiteral("VrenkDataPhotoAlbum"), QStringLiteral("a1"), QRect(20, 30, 400, 320),
          savedMembersFile(QStringLiteral("album.xml")))
        ->setPageKey(page);
    return page;
}

WebPageData *framePage(ComponentSite &site)
{
    WebPageData *page = home(site);
    WebPageData *contact = site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    GenerationFixture::addBlock(contact, QStringLiteral("in-contact"), QRect(0, 0, 50, 50));
    place(page, QStringLiteral("VrenkDataFrame"), QStringLiteral("f1"), QRect(20, 30, 300, 200),
          QStringLiteral(R"(<comp_desc val="news"/><background><border_size val="2"/></background>)")
              + member(QStringLiteral("frame_data"),
                       savedLink(QStringLiteral("link"), 1, QStringLiteral("Contact.wpml"))));
    return page;
}

// Custom code showing a project file twice, which it keeps among its attached files.
WebPageData *htmlPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    const QString picture = savedLink(QStringLiteral("OBJECT"), 4, QStringLiteral("pics/dot.png"));
    const QString code = QStringLiteral("<div style=\"background:#ccddee\">Some <b>code</b><br>"
                                        "<img src=\"KX_INTERN_URL[pics/dot.png]\"></div>"
                                        "<table><tr><td>cell</td><td><img src=\"KX_INTERN_URL[pics/dot.png]\">"
                                        "</td></tr></table>");
    place(page, QStringLiteral("VrenkDataHtml"), QStringLiteral("h1"), QRect(40, 50, 260, 120),
          member(QStringLiteral("html_data"), savedValue(QStringLiteral("code_html"), code)
                                                  + member(QStringLiteral("attached_files"), picture + picture)));
    return page;
}

WebPageData *anchorPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    place(page, QStringLiteral("VrenkDataAnchor"), QStringLiteral("a1"), QRect(20, 300, 140, 35),
          savedValue(QStringLiteral("anchor_name"), QStringLiteral("abc")));
    addText(page, QStringLiteral("t1"), QRect(20, 20, 200, 60), QStringLiteral("above the anchor"));
    return page;
}

WebPageData *flashPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    place(page, QStringLiteral("VrenkDataFlash"), QStringLiteral("f1"), QRect(20, 30, 320, 240),
          savedLink(QStringLiteral("file"), 4, QStringLiteral("intro.swf")));
    return page;
}

// Links of type 4 are to files of the project.
WebPageData *videoPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    const QString video = QStringLiteral("VrenkDataVideo");
    const QString online = GeneratorSettings::onlineVideoServer(1) + QStringLiteral("/video/k9/a-title");
    place(page, video, QStringLiteral("v1"), QRect(20, 30, 260, 220),
          member(QStringLiteral("data"), savedValue(QStringLiteral("online_code"), online)));
    place(page, video, QStringLiteral("v2"), QRect(300, 30, 320, 240),
          member(QStringLiteral("data"), QStringLiteral(R"(<type val="1"/>)")
                                             + savedLink(QStringLiteral("file"), 4, QStringLiteral("clip.flv"))));
    return page;
}

WebPageData *soundPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    place(page, QStringLiteral("VrenkDataSound"), QStringLiteral("s1"), QRect(20, 30, 290, 25),
          member(QStringLiteral("data"), savedLink(QStringLiteral("file"), 4, QStringLiteral("song.wav"))));
    return page;
}

WebPageData *counterPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    const QString counter = QStringLiteral("VrenkDataCounter");
    const QString look = QStringLiteral(R"(<counter_data><aspect_code val="B"/></counter_data>)");
    place(page, counter, QStringLiteral("c1"), QRect(20, 30, 120, 30), look);
    place(page, counter, QStringLiteral("c2"), QRect(200, 30, 120, 30),
          look + QStringLiteral(R"(<background><has_shadow val="true"/></background>)"));
    return page;
}

WebPageData *searchPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    const QString search = QStringLiteral("VrenkDataSearchEngine");
    const QString record = QStringLiteral("VrenkLanguageDataSearchEngine");
    const QString button = member(QStringLiteral("button_graphics"), kCentredLabel);
    place(page, search, QStringLiteral("u"), QRect(20, 20, 260, 20),
          savedLanguageRecord(record, savedValue(QStringLiteral("label"), QStringLiteral("Search"))) + button
              + QStringLiteral(R"(<button_width val="70"/>)"));
    place(page, search, QStringLiteral("w"), QRect(20, 100, 300, 34),
          savedLanguageRecord(record, savedValue(QStringLiteral("label"), QStringLiteral("Find"))) + button);
    return page;
}

WebPageData *mapPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    place(page, QStringLiteral("VrenkDataGoogleMap"), QStringLiteral("gm1"), QRect(120, 10, 300, 200),
          QStringLiteral(R"(<background><has_shadow val="true"/></background>)"));
    return page;
}

WebPageData *shopPage(ComponentSite &site)
{
    WebPageData *page = home(site);
    auto *shop = new VrenkDataMarketPlace;
    shop->unid = QStringLiteral("s1");
    shop->geometry.pos = QPoint(10, 10);
    shop->pageKey = page->fileName();
    page->components().append(shop);
    for (int n = 0; n < 4; ++n) {
        VrenkDataMarketPlaceItem item;
        item.price = 10 + n;
        item.code_product = QStringLiteral("P%1").arg(n);
        if (n % 2 == 0) {
            site.writeImage(QStringLiteral("product%1.png").arg(n), QSize(120, 90), QColor(30 * n, 100, 200));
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
    // Link type 6 opens the cart.
    addButton(page, QStringLiteral("k1"), QRect(600, 20, 140, 40), QStringLiteral("Cart (%)"),
              QStringLiteral(R"(<link><type val="6"/></link>)"));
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
    place(model, QStringLiteral("VrenkDataColorZone"), QStringLiteral("band"), QRect(0, 0, 900, 90),
          member(QStringLiteral("background"),
                 member(QStringLiteral("gradient"), savedColour(QStringLiteral("col1"), QStringLiteral("304080"))
                                                        + QStringLiteral(R"(<has_gradient val="false"/>)"))));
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
    const QString records = textRecord(QStringLiteral("Bonjour"))
                            + textRecord(QStringLiteral("Bonjour \u00e0 tous"), QStringLiteral("fr"));
    place(page, QStringLiteral("VrenkDataText"), QStringLiteral("t1"), QRect(20, 20, 300, 60),
          member(QStringLiteral("lang_datas"), records) + savedValue(QStringLiteral("blog_id"), QStringLiteral("t1")));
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
                           // A focused field's caret blinks: whether a shot catches it is the
                           // machine's timing, not the layout compared here.
                           "var d=document.getElementById('f').contentDocument,c=d.createElement('style');"
                           "c.textContent='*{caret-color:transparent !important}';(d.head||d.documentElement).appendChild(c);"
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
        QvTest::startHelper(*browser, HeadlessBrowser::program(),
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
        if (!QvTest::waitForProcess(browser)) {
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
