/*
 * Builds small sites with photo albums through the fixture, lets the page writer generate them,
 * and checks the result both as text and as Chromium shows it. The helpers at the top put albums
 * on pages, write one-coloured PNG photos into the project's images folder and measure coloured
 * areas in pictures. One test compares the generated files with golden files, one runs script
 * steps inside the served pages, and one measures a screenshot against the editor's own painting.
 * Page generation comes first, then the pictures, and for the browser tests the library files,
 * because the browser loads them from the output folder. A CurrentProject must be alive while
 * photos are added and pages are written.
 */
#include "support/ComponentFixture.h"
#include "support/ProcessWait.h"

#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "components/album/PhotoAlbumConfig.h"
#include "values/VrenkColor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QDomDocument>
#include <QtTest>

namespace {

// Ends in a slash, since file names are appended directly; goldenPage also enters this folder as
// its working folder.
const QString kGolden = testData(QStringLiteral("album_page/"));

PhotoAlbumItemText itemText(const QString &description, const QString &tooltip = QString())
{
    PhotoAlbumItemText item;
    item.description = description;
    item.tooltip = tooltip;
    return item;
}

// Appends a new album with a fixed border and shadow to the page and returns it for further setup.
// The page's component list holds the same pointer, so changes made through the result still reach
// the page until it is generated.
VrenkDataPhotoAlbum *addAlbum(WebPageData *page, const QString &unid, const QRect &rect)
{
    auto *album = new VrenkDataPhotoAlbum;
    // The identity comes before outputFolderName() below: the folder, such as vrenk_pa_Home_p_a1,
    // carries both the page's name and the unid. This is why two pages can each have an album a1
    // without sharing a folder.
    album->unid = unid;
    album->pageKey = page->fileName();
    album->geometry.pos = rect.topLeft();
    album->geometry.size = rect.size();
    // Taken before the append, so the first component of a page gets 0 and the next one 1.
    album->geometry.z = page->components().size();
    // A border of 10 on each side leaves 380 by 300 of a 400 by 320 album; the expected sizes in
    // the tests rest on this.
    album->background.border_size = 10;
    album->background.corner_size = 0;
    album->background.has_shadow = true;
    album->xml_definition.setFolder(album->outputFolderName());
    page->components().append(album);
    return album;
}

// The open project while a test runs: photo sizes are read from its images folder.
struct CurrentProject
{
    // Declare it after the ComponentSite: locals are destroyed in reverse order, so the global
    // pointer is cleared before the project it points to goes away.
    explicit CurrentProject(WebProject *project) { WebProject::setCurrentProject(project); }
    ~CurrentProject() { WebProject::setCurrentProject(nullptr); }
};

// New sizes clear the published names; saving the page gives them again.
void nameForPublication(VrenkDataPhotoAlbum *album)
{
    album->updateImageSizes();
    for (PhotoAlbumImage &photo : album->img_collection.images)
        photo.assignPublicationNames(album->outputFolderName());
}

// Photos of these colours, written into the project's images folder and added to the album.
void addPhotos(ComponentSite &site, VrenkDataPhotoAlbum *album, const QList<QColor> &colours)
{
    // The files must exist before nameForPublication runs at the end, because the photo sizes are
    // read from this folder.
    const QString images = site.project.projectContext().imagesPath();
    QDir().mkpath(images);
    for (const QColor &colour : colours) {
        // The colour is also the file name: red is "#ff0000", which without its first character
        // gives ff0000.png. The published photo is then ff0000.png.jpg and its thumbnail
        // th_ff0000.png.jpg. Giving the same colour twice would write the same file twice.
        const QString name = colour.name().mid(1) + QStringLiteral(".png");
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(images + name));
        album->img_collection.addImageNamed(name);
    }
    nameForPublication(album);
}

// Three photos, two thumbnails to a page, a full page, a slide show of one second and
// texts in English and German; the third photo links to a web address.
VrenkDataPhotoAlbum *threePhotoAlbum(ComponentSite &site, WebPageData *page)
{
    VrenkDataPhotoAlbum *album = addAlbum(page, QStringLiteral("a1"), QRect(20, 30, 400, 320));
    // The selector is 130 pixels wide and 30% of the inner height of 300, so about 90 high. With
    // thumbnails of 50 pixels there is room for two side by side and for one row, which is what
    // makes the third photo start a second page.
    album->config.conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:130;ly:30%;align:1;"));
    album->config.thumbnail_size = 50;
    album->config.thumbnail_size_is_percent = false;
    album->design.b_has_fullpage_config = true;
    album->design.enabled_diaporama = true;
    // A random start would make the photo reached by the slide show unpredictable, and inBrowser
    // checks its index.
    album->design.random_diaporama_startup = false;
    album->default_diaporama_time = 1;
    addPhotos(site, album, {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)});
    album->img_collection.images[2].img_link.setExternalUrl(QStringLiteral("http://127.0.0.1:1/photo?x=1"));
    // Texts belong to photos by position, so they are added in the order of the colours above. The
    // second one holds a "<" in both languages, to show that a description reaches the page as
    // text and not as markup.
    for (const char *lang : {"en", "de"}) {
        const bool de = QLatin1String(lang) == QLatin1String("de");
        VrenkLanguageDataPhotoAlbum *texts = album->getLanguageData(QLatin1String(lang));
        texts->addItem(itemText(de ? QStringLiteral("Rot") : QStringLiteral("Red"), QStringLiteral("one")));
        texts->addItem(itemText(de ? QStringLiteral("Gr\u00fcn x<y") : QStringLiteral("x<y"), QStringLiteral("two")));
        texts->addItem(itemText(de ? QStringLiteral("Blau") : QStringLiteral("Blue"), QStringLiteral("three")));
    }
    // Comes last, when the photos, the link and the texts of both languages are in place.
    album->refreshDefinition();
    return album;
}

// The page as Chromium draws it in a window of that size; null when the browser gave none.
QImage browserPicture(const QString &folder, const QString &page, const QSize &window, QString *error)
{
    // Server, profile and process are locals, so they last until the picture has been read and are
    // gone when the function returns.
    LocalHttpServer server(folder);
    if (!server.start()) {
        *error = QStringLiteral("the local server did not start");
        return {};
    }
    QTemporaryDir profile;
    const QString file = profile.filePath(QStringLiteral("shot.png"));
    QProcess browser;
    QvTest::startHelper(browser, HeadlessBrowser::program(),
                        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                         QStringLiteral("--no-first-run"), QStringLiteral("--hide-scrollbars"),
                         QStringLiteral("--user-data-dir=") + profile.filePath(QStringLiteral("profile")),
                         QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"),
                         QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
                         QStringLiteral("--virtual-time-budget=5000"), QStringLiteral("--screenshot=") + file,
                         server.url(page).toString()});
    if (!QvTest::waitForProcess(browser)) {
        *error = QStringLiteral("the browser did not finish in time");
        return {};
    }
    // Read here, while the temporary profile folder that holds the file still exists.
    const QImage picture(file);
    if (picture.isNull())
        *error = QStringLiteral("no picture: ") + QString::fromLocal8Bit(browser.readAllStandardError());
    // One pixel format for page and canvas pictures. Converting a null picture gives a null
    // picture, so the failure above still reaches the caller together with its error text.
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel of that colour, give or take a few levels.
QRect colourBounds(const QImage &image, const QColor &colour)
{
    // Starts as a null rectangle, and uniting with a null rectangle gives the other one, so the
    // first match sets the bounds. If nothing matches, the result stays null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by up to 7: for pure blue, (7,7,248) still counts and
            // (8,0,255) does not. Published photos are JPEG files, whose colours need not come
            // back exactly.
            if (qAbs(c.red() - colour.red()) < 8 && qAbs(c.green() - colour.green()) < 8
                && qAbs(c.blue() - colour.blue()) < 8)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

} // namespace

// Photo albums as the page writer places them in a generated page, and as a browser draws them.
class TestPhotoAlbumInGeneratedPage : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test. Every one of them builds its own site, so none
    // relies on what another left behind.
    void goldenPage();
    void inBrowser();
    void largePhotoFrameIsWhole();

private:
    // Kept out of the slots section, or QtTest would take it for a test.
    QJsonObject probe(ComponentSite &site, const QString &page, const QString &steps, int virtualMs);
};

// Generates the English page and compares it and the album's definition script with the golden
// files, then checks the parts of the text that matter most, so that renewing the golden files
// cannot hide their loss. Last, it produces the pictures and looks at their sizes.
void TestPhotoAlbumInGeneratedPage::goldenPage()
{
    // A folder without an installation's version file keeps the generator line fixed.
    const WorkingFolder working(kGolden);
    QVERIFY(working.entered());
    ComponentSite site(1);
    CurrentProject current(&site.project);
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    home->multilanguage().setSupported(true);
    VrenkDataPhotoAlbum *album = threePhotoAlbum(site, home);
    // Fixed modification marks for the definition, the photos and the thumbnails keep the output
    // the same from run to run; "def1" shows up again as the last argument of the start-up call
    // below.
    album->xml_definition.definitionFile().setModification(QStringLiteral("def1"));
    for (PhotoAlbumImage &photo : album->img_collection.images) {
        photo.ref_img.setModification(QStringLiteral("m-") + photo.img_name);
        photo.ref_img_thumb.setModification(QStringLiteral("t-") + photo.img_name);
    }
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));

    const QByteArray page = site.generated();
    QV_COMPARE_GOLDEN(page, kGolden + QStringLiteral("index.html"));
    const QString folder = site.outPath() + QStringLiteral("vrenk_pa_Home_p_a1/");
    QV_COMPARE_GOLDEN(fileBytes(folder + QStringLiteral("photo-album-definition.js")),
                      kGolden + QStringLiteral("photo-album-definition.js"));

    const QString text = QString::fromUtf8(page);
    QVERIFY(text.contains(QLatin1String("<div id=\"photo-album-main-kx-id-a1\" style=\"position:absolute;z-index:1000;"
                                        "left:6px;top:6px;width:380px;height:300px;\"></div>")));
    // The start-up call runs after the album script is loaded and after the background call.
    const qsizetype call =
        text.indexOf(QLatin1String("KX_loadPhotoAlbum('kx-id-a1','vrenk_pa_Home_p_a1',new Rect(10,10,380,300),'def1')"));
    // indexOf gives -1 for missing text, so this requires the exact call. Its rectangle is the
    // album's inner one: it starts at 10,10 behind the border and measures 400 - 20 by 320 - 20.
    QVERIFY(call > 0);
    QVERIFY(text.indexOf(QLatin1String("KX_bg('canvas-a1'")) < call);
    QVERIFY(text.indexOf(QLatin1String("function DV_onload_ui(){")) < call);
    QVERIFY(text.contains(QLatin1String("KX_loadPhotoAlbums();")));
    QVERIFY(text.contains(QLatin1String("kx_photo_album.js")));

    // The photos are produced at their bound, the thumbnails square.
    site.run->produceImages();
    for (const char *name : {"ff0000.png.jpg", "00ff00.png.jpg", "0000ff.png.jpg"}) {
        const QImage photo(folder + QLatin1String(name));
        QVERIFY2(!photo.isNull(), name);
        QVERIFY(photo.width() <= 800 && photo.height() <= 800);
        const QImage thumbnail(folder + QLatin1String("th_") + QLatin1String(name));
        QVERIFY(!thumbnail.isNull());
        // The source photos are 400 by 300, so equal sides mean that the thumbnail was cropped or
        // fitted to a square and not just scaled down.
        QCOMPARE(thumbnail.width(), thumbnail.height());
    }
}

// Runs the steps one after the other against a generated page and returns the object r they fill
// in. A step hands over by calling next, which starts the following one 50 ms later. If a step
// throws, the exception and the step's index go into "error" and the rest is skipped; if a step
// never calls next, r is never written out and the result counts as missing.
QJsonObject TestPhotoAlbumInGeneratedPage::probe(ComponentSite &site, const QString &page, const QString &steps,
                                                 int virtualMs)
{
    // The probe page loads the page in a frame, waits for the first album to be drawn (or
    // for a second) and runs the steps, each a function(w, d, r, next).
    const QString html = QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset='utf-8'></head><body style='margin:0'>
<iframe id='f' src='%1' style='width:900px;height:700px;border:0'></iframe><pre id='out'></pre><script>
var r = {};
function done(){document.getElementById('out').textContent=JSON.stringify(r)}
var steps = [%2];
function run(i, w, d){ if (i >= steps.length) { done(); return; }
  try { steps[i](w, d, r, function(){ setTimeout(function(){ run(i + 1, w, d); }, 50); }); }
  catch (e) { r.error = String(e) + ' at step ' + i; done(); } }
window.addEventListener('load', function(){
  var w = document.getElementById('f').contentWindow, d = w.document, tries = 0;
  (function wait(){
    var a = w.kx_global_photo_album && w.kx_global_photo_album['kx-id-a1'];
    if ((a && a.drawn) || ++tries > 40) run(0, w, d); else setTimeout(wait, 50);
  })();
});
</script></body></html>)")
                             .arg(page, steps);
    const ComponentSite::ProbeRun run = site.loadProbe(html, virtualMs);
    if (run.dom.isEmpty())
        return {{QStringLiteral("error"), run.error}};
    QJsonObject result = run.object();
    // Script errors are added even when all steps finished, so callers check for this key besides
    // "error".
    if (!run.scriptErrors.isEmpty())
        result.insert(QStringLiteral("scriptErrors"), run.scriptErrors.join(QLatin1Char('\n')));
    // Steps that record nothing end up here too, so a step list has to set at least one member of
    // r.
    if (result.isEmpty())
        result.insert(QStringLiteral("error"), QStringLiteral("no result: ") + run.dom.left(2000));
    return result;
}

// Puts three pages into one site and probes four generated files: Home in English and in German, a
// page whose two albums have nothing to show, and a page whose album uses an embedded viewer. The
// English run covers thumbnails, paging, links, the slide show and the full-page view, and also
// checks the script's zone arithmetic against PhotoAlbumZone.
void TestPhotoAlbumInGeneratedPage::inBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder working(WorkingFolder::buildFolder());
    QVERIFY(working.entered());
    ComponentSite site(1);
    CurrentProject current(&site.project);
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    home->multilanguage().setSupported(true);
    VrenkDataPhotoAlbum *album = threePhotoAlbum(site, home);
    WebPageData *empty = site.newPage(QStringLiteral("Empty.wpml"), QStringLiteral("P2"));
    // An album without photos. It shares its page with a2, which has a photo but loses its
    // definition file below.
    VrenkDataPhotoAlbum *none = addAlbum(empty, QStringLiteral("a1"), QRect(0, 0, 300, 200));
    none->refreshDefinition();
    VrenkDataPhotoAlbum *lost = addAlbum(empty, QStringLiteral("a2"), QRect(0, 250, 300, 200));
    addPhotos(site, lost, {QColor(Qt::yellow)});
    WebPageData *viewerPage = site.newPage(QStringLiteral("Viewer.wpml"), QStringLiteral("P3"));
    VrenkDataPhotoAlbum *viewer = addAlbum(viewerPage, QStringLiteral("a3"), QRect(0, 0, 300, 200));
    addPhotos(site, viewer, {QColor(Qt::cyan), QColor(Qt::magenta)});
    viewer->plugin.plugin_gallery_type = QStringLiteral("simpleviewer");
    viewer->plugin.plugin_gallery_swf.setType(4);
    viewer->plugin.plugin_gallery_swf.setUrl(QStringLiteral("viewer.swf"));
    viewer->plugin.plugin_gallery_open_in_fullscreen = false;
    // addPhotos named the photos before the viewer was chosen, so sizes and names are worked out
    // again with the viewer settings in place.
    nameForPublication(viewer);
    QVERIFY(!site.generate(home, QStringLiteral("en"), QStringLiteral("en")));
    QVERIFY(!site.generate(home, QStringLiteral("de"), QStringLiteral("de")));
    QVERIFY(!site.generate(empty, QStringLiteral("en"), QStringLiteral("en")));
    QVERIFY(!site.generate(viewerPage, QStringLiteral("en"), QStringLiteral("en")));
    // Runs once, after all four generate calls, and so serves every page.
    site.run->produceImages();
    site.generateLibraries();
    const QString out = site.outPath();
    QVERIFY(QFile::exists(out + QStringLiteral("vrenk_pa_Home_p_a1/photo-album-definition.js")));
    QVERIFY(QFile::exists(out + QStringLiteral("vrenk_pa_Home_p_a1/photo-album-definition_de.js")));
    // Takes away a file the page still refers to. Since remove succeeds only on an existing file,
    // this also shows that the definition had been written.
    QVERIFY(QFile::remove(out + QStringLiteral("vrenk_pa_Empty_p_a2/photo-album-definition.js")));
    QStringList pages = QDir(out).entryList({QStringLiteral("*.html")});
    pages.removeOne(QStringLiteral("index.html"));
    QString germanPage, emptyPage, viewerFile;
    // Finds the pages by content, so the test does not depend on how their files are named. The
    // empty page is recognised by a2, because its a1 also occurs on the Home pages.
    for (const QString &name : std::as_const(pages)) {
        const QString text = QString::fromUtf8(fileBytes(out + name));
        if (text.contains(QLatin1String("kx-id-a3")))
            viewerFile = name;
        else if (text.contains(QLatin1String("kx-id-a2")))
            emptyPage = name;
        else if (text.contains(QLatin1String("Translator.m_lang_for_filename=\"de\"")))
            germanPage = name;
    }
    QVERIFY2(!germanPage.isEmpty() && !emptyPage.isEmpty() && !viewerFile.isEmpty(), qPrintable(pages.join(QLatin1Char(','))));

    // The zone rule of the script against the editor's, over the zone table.
    QJsonArray zones;
    // Built from two corner points, QRect includes both of them, so 0,0 to 399,299 is 400 by 300.
    // The second box has the same size but a shifted origin, which shows whether the script adds
    // the origin correctly.
    const QRect container(QPoint(0, 0), QPoint(399, 299));
    const QRect moved(QPoint(10, 20), QPoint(409, 319));
    // Eleven zones in two boxes give 22 comparisons. They mix pixels and percentages, negative and
    // fractional offsets, odd sizes and different align values, where rounding in C++ and in
    // JavaScript could drift apart.
    for (const char *text : {"x:0;y:0;lx:90%;ly:30%;align:1;", "x:0;y:0;lx:80%;ly:65%;align:7;",
                             "x:0;y:0;lx:30%;ly:30%;align:7;", "x:10;y:10;lx:50%;ly:50%;align:0;",
                             "x:-10;y:-10;lx:50%;ly:50%;align:8;", "x:10%;y:10%;lx:100;ly:50;align:8;",
                             "x:0;y:0;lx:101;ly:51;align:4;", "x:-2.5;y:-0.5;lx:10;ly:10;align:0;",
                             "x:5;y:0;lx:50%(0|100);ly:10%(40|-1);align:0;", "x:5;y:6;lx:50%;ly:50%;align:9;",
                             "x:0;y:0;lx:33%;ly:101;align:5;"})
        for (const QRect &box : {container, moved}) {
            PhotoAlbumZone zone;
            zone.fromString(QLatin1String(text));
            // The zone keeps only a pointer to its container, so the box has to outlive every use
            // of the zone.
            zone.container = &box;
            const QRect r = zone.computeRect();
            // One entry holds the zone as the text of a JavaScript object, the box, and the
            // rectangle the editor computes as x, y, width, height. The page evaluates the text
            // and compares its own four numbers with these.
            zones.append(QJsonObject{{QStringLiteral("js"), QLatin1Char('{') + zone.toJsString() + QLatin1Char('}')},
                                     {QStringLiteral("box"), QJsonArray{box.x(), box.y(), box.width(), box.height()}},
                                     {QStringLiteral("want"), QJsonArray{r.x(), r.y(), r.width(), r.height()}}});
        }
    // Compact JSON is also a valid JavaScript expression, so the table can be pasted straight into
    // the step that filters it.
    const QString zoneTable = QString::fromUtf8(QJsonDocument(zones).toJson(QJsonDocument::Compact));

    // Six steps that build on each other's state. They wait for the thumbnails, at most 60 pauses
    // of 50 ms; compare the zones and click the second thumbnail; read the photo and turn the
    // page; click the third photo with window.open replaced by a recorder, then start the show;
    // stop it; and open the full page. The show changes photo every second, so the 1.5 s pause
    // holds one change, and the 2.5 s after stopping would reveal two more if its timer still ran.
    const QString steps = QStringLiteral(R"(
function(w, d, r, next){
  var n = 0;
  (function poll(){
    var t = Array.from(d.querySelectorAll('#photo-album-main-kx-id-a1 .kx-album-thumb'));
    if ((t.length && t.every(function(x){ return x.complete && x.naturalWidth > 0; })) || ++n > 60) next();
    else setTimeout(poll, 50);
  })();
},
function(w, d, r, next){
  var a = w.kx_global_photo_album['kx-id-a1'];
  r.drawn = !!(a && a.drawn);
  var main = d.getElementById('photo-album-main-kx-id-a1'), c = d.getElementById('canvas-a1');
  var m = main.getBoundingClientRect(), k = c.getBoundingClientRect();
  r.block = [m.left - k.left, m.top - k.top, m.width, m.height];
  r.zoneMisses = (%1).filter(function(z){
    var got = w.kx_albumZoneRect(eval('(' + z.js + ')'), z.box[0], z.box[1], z.box[2], z.box[3]);
    return [got.x, got.y, got.w, got.h].join() !== z.want.join();
  }).map(function(z){ return z.js + ' in ' + z.box.join(); });
  var thumbs = Array.from(d.querySelectorAll('#photo-album-main-kx-id-a1 .kx-album-thumb'));
  r.thumbs = thumbs.map(function(t){ return [t.getAttribute('src').split('?')[0], t.complete, t.naturalWidth, t.naturalHeight, t.title]; });
  thumbs[1].click();
  next();
},
function(w, d, r, next){
  var photo = d.querySelector('#photo-album-main-kx-id-a1 .kx-album-photo');
  var comment = d.querySelector('#photo-album-main-kx-id-a1 .kx-album-comment');
  r.photo = [photo.getAttribute('src').split('?')[0], photo.complete, photo.naturalWidth];
  r.comment = comment.textContent; r.commentElements = comment.children.length;
  d.querySelector('#photo-album-main-kx-id-a1 .kx-album-right').click();
  next();
},
function(w, d, r, next){
  r.pageTwo = Array.from(d.querySelectorAll('#photo-album-main-kx-id-a1 .kx-album-thumb')).map(function(t){ return t.getAttribute('src').split('?')[0]; });
  d.querySelector('#photo-album-main-kx-id-a1 .kx-album-thumb').click();
  var opened = [];
  w.open = function(url){ opened.push(url); };
  d.querySelector('#photo-album-main-kx-id-a1 .kx-album-photo').click();
  r.opened = opened;
  r.beforePlay = w.kx_global_photo_album['kx-id-a1'].current;
  d.querySelector('#photo-album-main-kx-id-a1 .kx-album-play').click();
  setTimeout(next, 1500);
},
function(w, d, r, next){
  var a = w.kx_global_photo_album['kx-id-a1'];
  r.afterPlay = a.current;
  d.querySelector('#photo-album-main-kx-id-a1 .kx-album-stop').click();
  r.stopped = a.current;
  setTimeout(function(){ r.afterStop = a.current; next(); }, 2500);
},
function(w, d, r, next){
  d.querySelector('#photo-album-main-kx-id-a1 .kx-album-full').click();
  var o = d.querySelector('.kx-album-fullpage').getBoundingClientRect();
  r.fullPage = [o.left, o.top, o.width, o.height, w.innerWidth, w.innerHeight];
  r.fullPagePhoto = !!d.querySelector('.kx-album-fullpage .kx-album-photo');
  next();
})").arg(zoneTable);

    // The waits add up to about 9 s at most: 2 for the album, 3 for the thumbnails, then 1.5 and
    // 2.5 around the slide show. The 20 s given leave room for loading.
    const QJsonObject en = probe(site, QStringLiteral("index.html"), steps, 20000);
    const QString enText = QString::fromUtf8(QJsonDocument(en).toJson(QJsonDocument::Compact));
    // Checked before any value, with the whole result as the message, because a script that broke
    // off leaves later members out and would make the comparisons below misleading.
    QVERIFY2(!en.contains(QStringLiteral("error")) && !en.contains(QStringLiteral("scriptErrors")), qPrintable(enText));
    QVERIFY2(en.value(QStringLiteral("drawn")).toBool(), qPrintable(enText));
    // The block at the inner rectangle, past the shadow margin of the canvas.
    QCOMPARE(en.value(QStringLiteral("block")).toArray(), (QJsonArray{16, 16, 380, 300}));
    QVERIFY2(en.value(QStringLiteral("zoneMisses")).toArray().isEmpty(), qPrintable(enText));
    const QJsonArray thumbs = en.value(QStringLiteral("thumbs")).toArray();
    // Two of the three photos fit on the first thumbnail page.
    QCOMPARE(thumbs.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonArray t = thumbs.at(i).toArray();
        const QString path =
            QStringLiteral("vrenk_pa_Home_p_a1/th_") + album->img_collection.images.at(i).img_name + ".jpg";
        QCOMPARE(t.at(0).toString(), path);
        const QImage published(out + path);
        QVERIFY2(t.at(1).toBool() && !published.isNull(), qPrintable(enText));
        // The size the browser decoded must be that of the file on disk, so a placeholder or a
        // different picture would be noticed.
        QCOMPARE(QSize(t.at(2).toInt(), t.at(3).toInt()), published.size());
    }
    QCOMPARE(thumbs.at(1).toArray().at(4).toString(), QStringLiteral("two"));
    const QJsonArray photo = en.value(QStringLiteral("photo")).toArray();
    QCOMPARE(photo.at(0).toString(), QStringLiteral("vrenk_pa_Home_p_a1/00ff00.png.jpg"));
    QVERIFY(photo.at(1).toBool() && photo.at(2).toInt() > 0);
    QCOMPARE(en.value(QStringLiteral("comment")).toString(), QStringLiteral("x<y"));
    // No child elements in the comment: together with the text "x<y" this shows that the "<" was
    // not parsed as the start of a tag.
    QCOMPARE(en.value(QStringLiteral("commentElements")).toInt(), 0);
    // The second page holds just the third photo, whose link the click on the large photo then
    // opens.
    QCOMPARE(en.value(QStringLiteral("pageTwo")).toArray(),
             (QJsonArray{QStringLiteral("vrenk_pa_Home_p_a1/th_0000ff.png.jpg")}));
    QCOMPARE(en.value(QStringLiteral("opened")).toArray(), (QJsonArray{QStringLiteral("http://127.0.0.1:1/photo?x=1")}));
    // Indexes count from 0, so the show starts at the last of three photos, and its first change
    // has to wrap round to 0.
    QCOMPARE(en.value(QStringLiteral("beforePlay")).toInt(), 2);
    QCOMPARE(en.value(QStringLiteral("afterPlay")).toInt(), 0);
    QCOMPARE(en.value(QStringLiteral("afterStop")).toInt(), en.value(QStringLiteral("stopped")).toInt());
    const QJsonArray full = en.value(QStringLiteral("fullPage")).toArray();
    QCOMPARE(full.at(0).toDouble(), 0.0);
    QCOMPARE(full.at(1).toDouble(), 0.0);
    // The overlay is as large as the frame's window, given in the last two numbers, and not merely
    // as large as the album.
    QCOMPARE(full.at(2).toDouble(), full.at(4).toDouble());
    QCOMPARE(full.at(3).toDouble(), full.at(5).toDouble());
    QVERIFY(en.value(QStringLiteral("fullPagePhoto")).toBool());

    // The German page shows the German texts.
    const QJsonObject de = probe(site, germanPage, QStringLiteral(R"(function(w, d, r, next){
  r.drawn = !!w.kx_global_photo_album['kx-id-a1'].drawn;
  d.querySelectorAll('#photo-album-main-kx-id-a1 .kx-album-thumb')[1].click();
  r.comment = d.querySelector('#photo-album-main-kx-id-a1 .kx-album-comment').textContent;
  next();
})"), 5000);
    QVERIFY2(!de.contains(QStringLiteral("scriptErrors")), qPrintable(de.value(QStringLiteral("scriptErrors")).toString()));
    // The same click on the second thumbnail as in the English run, now with the description from
    // the German definition file.
    QCOMPARE(de.value(QStringLiteral("comment")).toString(), QStringLiteral("Gr\u00fcn x<y"));

    // No photos, or no definition: the blocks stay empty.
    const QJsonObject blank = probe(site, emptyPage, QStringLiteral(R"(function(w, d, r, next){
  r.first = d.getElementById('photo-album-main-kx-id-a1').childNodes.length;
  r.second = d.getElementById('photo-album-main-kx-id-a2').childNodes.length;
  next();
})"), 5000);
    const QString blankText = QString::fromUtf8(QJsonDocument(blank).toJson(QJsonDocument::Compact));
    QVERIFY2(!blank.contains(QStringLiteral("scriptErrors")) && !blank.contains(QStringLiteral("error")),
             qPrintable(blankText));
    // The default of -1 keeps a missing member from passing as an empty block.
    QCOMPARE(blank.value(QStringLiteral("first")).toInt(-1), 0);
    QCOMPARE(blank.value(QStringLiteral("second")).toInt(-1), 0);

    // A viewer in the page: its object element, whose data file names published pictures.
    const QJsonObject embedded = probe(site, viewerFile, QStringLiteral(R"(function(w, d, r, next){
  var o = d.querySelector('#kx-id-a3 object');
  r.data = o ? o.getAttribute('data') : '';
  var vars = o ? o.querySelector('param[name=flashvars]') : null;
  r.vars = vars ? vars.getAttribute('value') : '';
  r.main = !!d.getElementById('photo-album-main-kx-id-a3');
  next();
})"), 5000);
    const QString embeddedText = QString::fromUtf8(QJsonDocument(embedded).toJson(QJsonDocument::Compact));
    QVERIFY2(!embedded.contains(QStringLiteral("scriptErrors")), qPrintable(embeddedText));
    QVERIFY2(embedded.value(QStringLiteral("data")).toString().endsWith(QLatin1String("viewer.swf")),
             qPrintable(embeddedText));
    // With the viewer in use, the script album's own block must be absent, so that the page does
    // not hold both.
    QVERIFY(!embedded.value(QStringLiteral("main")).toBool());
    // The capture ends at the next "&" or at the end of the value. It is still percent-encoded and
    // is decoded before being used as a file path.
    const QRegularExpressionMatch dataPath = QRegularExpression(QStringLiteral("xmlDataPath=([^&]+)"))
                                                 .match(embedded.value(QStringLiteral("vars")).toString());
    QVERIFY2(dataPath.hasMatch(), qPrintable(embeddedText));
    QDomDocument gallery;
    const QByteArray xml = fileBytes(out + QUrl::fromPercentEncoding(dataPath.captured(1).toUtf8()));
    QVERIFY2(bool(gallery.setContent(xml)), xml.constData());
    const QDomElement galleryRoot = gallery.documentElement();
    const QDomNodeList files = galleryRoot.elementsByTagName(QStringLiteral("filename"));
    QCOMPARE(files.size(), 2);
    // Two files with two attributes each: the folder attribute and the file name are joined as
    // they stand, and all four paths must lead to files in the output folder.
    for (int i = 0; i < files.size(); ++i)
        for (const char *attribute : {"imagePath", "thumbPath"}) {
            const QString path = galleryRoot.attribute(QLatin1String(attribute)) + files.at(i).toElement().text();
            QVERIFY2(QFile::exists(out + path), qPrintable(path));
        }

    // Optional pictures for a person to look at; what they show is not compared with anything.
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES")) {
        site.saveScreenshot(QStringLiteral("index.html"), QSize(500, 420), QStringLiteral("photo_album_page.png"));
        QTemporaryDir profile;
        LocalHttpServer server(out);
        QVERIFY(server.start());
        // The full-page view, opened once the album is drawn.
        QVERIFY(writeFileBytes(out + QStringLiteral("full.html"),
                               "<html><body style='margin:0'><iframe id='f' src='index.html' "
                               "style='width:500px;height:420px;border:0'></iframe><script>"
                               "setTimeout(function(){document.getElementById('f').contentDocument"
                               ".querySelector('.kx-album-full').click()},1500)</script></body></html>"));
        QProcess full;
        QvTest::startHelper(full, HeadlessBrowser::program(),
                            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--window-size=500,420"),
                             QStringLiteral("--virtual-time-budget=4000"),
                             QStringLiteral("--screenshot=") + QDir::temp().filePath(QStringLiteral("photo_album_full_page.png")),
                             server.url(QStringLiteral("full.html")).toString()});
        QVERIFY(QvTest::waitForProcess(full));
    }
}

// Paints the preview zone as the editor does and takes a screenshot of the generated page, then
// compares the frame round the photo in both. The interest lies in the bottom edge, where a frame
// as high as its zone would be the first to lose its border or shadow.
void TestPhotoAlbumInGeneratedPage::largePhotoFrameIsWhole()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    const WorkingFolder working(WorkingFolder::buildFolder());
    QVERIFY(working.entered());
    ComponentSite site(1);
    CurrentProject current(&site.project);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    // A photo as high as the zone allows, so that its frame reaches the zone's bottom edge; the
    // zone ends above the album's border, so that the page's white lies below it.
    VrenkDataPhotoAlbum *album = addAlbum(home, QStringLiteral("a1"), QRect(20, 30, 400, 320));
    // Of the inner 380 by 300, the zone takes 304 by 195. A 4 to 3 photo 195 high would be 260
    // wide, so the height is what limits it and the frame fills the zone from top to bottom.
    album->config.conf_rect_img.fromString(QStringLiteral("x:0;y:-30;lx:80%;ly:65%;align:7;"));
    // Pure blue differs clearly from the red photo and the white page, so colourBounds can tell
    // the three apart.
    const QColor frameColour(0, 0, 255);
    album->design.preview_bg_color = VrenkColor(frameColour);
    album->design.preview_border_size = 6;
    album->design.preview_has_shadow = true;
    album->design.display_comment_zone = false;
    addPhotos(site, album, {QColor(Qt::red)});
    album->refreshDefinition();
    QVERIFY(!site.generate(home, QString(), QString()));
    site.run->produceImages();
    site.generateLibraries();

    // The canvas: the preview zone painted into the component's rectangle.
    QImage canvas(album->geometry.size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        const QRect inner = album->getInnerRect();
        // A copy, because the container pointer set next refers to a local rectangle; the album's
        // own configuration must not keep it after this block.
        PhotoAlbumConfig layout = album->config;
        layout.conf_rect_img.container = &inner;
        PhotoAlbumImageCache cache;
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(Qt::red);
        // The preview finds its picture in the cache under this key; it has the size and colour of
        // the photo written by addPhotos.
        cache[QStringLiteral("$first_image")].image = photo;
        // Ends with the enclosing block, so painting is finished before the canvas is measured.
        QPainter painter(&canvas);
        layout.paintPreviewZone(&painter, album->design, layout.conf_rect_img.computeRect(), &cache);
    }
    const QRect canvasFrame = colourBounds(canvas, frameColour);
    const QRect canvasPhoto = colourBounds(canvas, Qt::red);
    // contains is false if either rectangle is null, so this also shows that both colours were
    // really painted.
    QVERIFY(canvasFrame.contains(canvasPhoto));

    QString error;
    // The album reaches to 20 + 400 = 420 across and 30 + 320 = 350 down, so it lies wholly inside
    // a window of 500 by 420, with white page below it.
    const QImage page = browserPicture(site.outPath(), QStringLiteral("index.html"), QSize(500, 420), &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES")) {
        page.save(QStringLiteral(QV_BUILD_DIR "/tests/photo_album_frame_page.png"));
        canvas.save(QStringLiteral(QV_BUILD_DIR "/tests/photo_album_frame_canvas.png"));
    }
    const QRect frame = colourBounds(page, frameColour);
    // Red is searched for only inside the frame; copy starts its coordinates at 0,0, so the result
    // is moved back to page coordinates.
    const QRect photo = colourBounds(page.copy(frame), Qt::red).translated(frame.topLeft());
    QVERIFY2(frame.contains(photo) && !photo.isEmpty(),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    // Below the photo, the frame's bottom border as thick as on the canvas, then its shadow.
    QCOMPARE(frame.bottom() - photo.bottom(), canvasFrame.bottom() - canvasPhoto.bottom());
    QCOMPARE(frame.height(), canvasFrame.height());
    const int x = frame.center().x();
    // bottom() is the last row inside a rectangle, so the walk starts on the first row below the
    // photo and ends on the frame's last one. The colour must match exactly here: one row of
    // photo, shadow or page showing through would mean a broken border.
    for (int y = photo.bottom() + 1; y <= frame.bottom(); ++y)
        QCOMPARE(page.pixelColor(x, y), frameColour);
    const QColor shadow = page.pixelColor(x, frame.bottom() + 2);
    // Twenty rows down the page is white again, so the dark row just below the frame is a shadow
    // with an end and not some larger dark area.
    QCOMPARE(page.pixelColor(x, frame.bottom() + 20), QColor(Qt::white));
    QVERIFY2(shadow.lightness() < 235, qPrintable(shadow.name()));
}

// The moc output is included after this because the class with Q_OBJECT is declared in a source
// file and not in a header.
QV_TEST_MAIN(TestPhotoAlbumInGeneratedPage)
#include "tst_PhotoAlbumInGeneratedPage.moc"
