/*
 * Builds small sites with the generator, opens them in a headless Chromium and checks what the
 * pages draw, answer and load. The browser tests that generate a site follow one path: a
 * GenerationFixture holds the project, generate() writes the pages, installLibraries() adds the
 * scripts, writeProbe() leaves a script that reaches the pages as numbered frames and hands one
 * object to done(), and runProbe() returns that object as JSON. Expected values are worked out by
 * hand or come from the editor's own code, so page and editor are held to the same result. A test
 * that needs Chromium or php-cli skips itself where the program isn't found.
 */
#include "GenerationFixture.h"

#include "support/BrowserProbe.h"
#include "support/FileBytes.h"
#include "support/HeadlessBrowser.h"
#include "support/ProcessWait.h"
#include "support/SavedComponent.h"

#include "components/common/VrenkModuleGeneric.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "records/EncodingUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

// A block that draws its background, as the kinds with a background do.
class RuntimeBlock : public VrenkDataGeneric
{
public:
    // Has no body in the class: XML_MAPPING_REGISTER_CLASS below is the only thing in this file
    // that can supply it, so the declaration and the macro belong together.
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<RuntimeBlock>(other); }
    bool hasBackground() const override { return true; }
    // The feature is asked for before the block's own HTML is written. Beyond that the block
    // writes only its frame and background, so a pixel read from its canvas can come from nothing
    // else.
    void writeHtmlVersion(GenerationContext *context, int zIndex) override
    {
        if (!feature.isEmpty())
            context->requireFeature(feature);
        writeHtmlBegin(context, zIndex);
        writeHtmlBackground(context, getRect(), false);
        writeHtmlEnd(context);
    }

    // Feature the page must bring scripts for; empty asks for none. Only frenchSite() sets it, to
    // get the search scripts without a real search component.
    QString feature;
};
XML_MAPPING_REGISTER_CLASS(RuntimeBlock)

// The editor's painting of a background, for comparison with the page's.
class RuntimeBlockModule : public VrenkModuleGeneric
{
public:
    // blocksAndBackgrounds() doesn't go through this method: it places the shadow and background
    // images itself, using the base members that the using lines below make public.
    void paint(QPainter *painter) override { paintShadow(painter); }
    QStringList getInspectorNames() override { return {}; }
    QString getInspectorTitle() const override { return QString(); }
    using VrenkModuleGeneric::backgroundImage;
    using VrenkModuleGeneric::shadowImage;
    using VrenkModuleGeneric::shadowOffset;
};

namespace {

// Ends in a slash because file references are appended to it directly. It names the build's copy
// of the library by its full path, unlike WebLibraries::libraryFolder(), which depends on the
// working folder.
const QString kLibraryFolder = QStringLiteral(QV_BUILD_DIR "/datas/resources_project/file_resources/");

// Reads [x, y, width, height] as the probes send it. A missing or short array gives zeros rather
// than a crash, so the comparison that follows fails with readable values.
QRectF rectOf(const QJsonValue &value)
{
    const QJsonArray box = value.toArray();
    return QRectF(box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(), box.at(3).toDouble());
}

// The order red, green, blue, alpha is that of a canvas's getImageData(), so a probe can pass its
// four bytes on unchanged. A missing value reads as transparent black.
QColor colourOf(const QJsonValue &value)
{
    const QJsonArray c = value.toArray();
    return QColor(c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt(), c.at(3).toInt());
}

// Channel by channel within the tolerance; colour channels count only where both are visible.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    if (qAbs(a.alpha() - b.alpha()) > tolerance)
        return false;
    // A canvas usually keeps its colours multiplied by alpha, so the channels of a faint pixel
    // come back coarse and are not worth comparing. With tolerance 12, alphas 60 and 70 therefore
    // match whatever their colours, since one of them is under 64.
    if (a.alpha() < 64 || b.alpha() < 64)
        return true;
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// A new QImage holds undefined pixels, so the two rectangles must cover it fully. The right one
// takes what the left leaves, which also works for odd widths: 5 becomes 2 and 3.
QImage picture(const QSize &size, const QColor &left, const QColor &right)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    return image;
}

// Sets only the reference's fields. The file itself has to be written to img/ in the site by the
// test, as blocksAndBackgrounds() does for tile.png.
ImageReference publishedPicture(const QString &ref)
{
    ImageReference reference(ref);
    reference.setPublication(QLatin1String("img/") + ref);
    reference.setModification(QStringLiteral("m1"));
    return reference;
}

// Copies the site's library files into the generated site, as a generation run does.
void installLibraries(GenerationFixture &site)
{
    // update() comes first, as in changedScriptsReachPublishedSites(), and the files are then
    // written for the fixture's own run. Tests with pages call this after generate(), when the
    // blocks have already told the generation context which features they need.
    site.project.webLibraries()->update();
    site.project.webLibraries()->generateLibraries(site.run.get());
}

} // namespace

// Each test builds its own project and output, so the tests can run alone or in any order. What
// they share is the process's working folder, which initTestCase() changes for all of them.
class TestSiteRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void libraryFiles_data();
    void libraryFiles();
    void changedScriptsReachPublishedSites();
    void placeholdersArePhp();
    void digestsMatch();
    void blocksAndBackgrounds();
    void pictures();
    void protectedPage_data();
    void protectedPage();
    void flashSites();
    void frenchSite();

private:
    // Working folder as it was before initTestCase(), which cleanupTestCase() puts back.
    QString m_previousFolder;
};

void TestSiteRuntime::initTestCase()
{
    // The library folder is found relative to the program's folder.
    m_previousFolder = QDir::currentPath();
    // If the change fails, Qt Test runs none of the tests, which is clearer than a row of failures
    // about library files that can't be found.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestSiteRuntime::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

// One row for each library file, given relative to the library folder. The reference is also the
// row's name, so a failure says at once which file is at fault.
void TestSiteRuntime::libraryFiles_data()
{
    QTest::addColumn<QString>("ref");
    for (const char *ref :
         {"flash/swf/vrenk_tessaline.swf", "flash/video/vrenk_resources.swf", "common/css/dalvorinthe.css",
          "common/png/dalvorinthe.png", "common/js/dalvorinthe.js", "bloglike/php/tessablog.php",
          "lite/core/dalvorinthe_m.js", "lite/excanvas/excanvas.js", "lite/photo_album/kx_photo_album.js",
          "lite/swfobject/kx_swfobject.js", "lite/blog/kx_blog.js", "lite/search/kx_search.js",
          "images/loading/kx_loading.gif", "lite/md5/kx_md5.js", "lite/dynmenu/kx_dynmenu.js",
          "lite/blog/php/kx_dyn_blog.php", "lite/emarket/kx_emarket.js", "lite/emarket/dialog/kx_dlg_emarket.js",
          "tessaline_private/php/_.htaccess", "tessaline_private/php/connexion.inc.php"})
        QTest::newRow(ref) << QString::fromLatin1(ref);
}

void TestSiteRuntime::libraryFiles()
{
    QFETCH(QString, ref);
    // The folder may be relative to the working folder set in initTestCase(), which is why the
    // failure message below prints the absolute path.
    const QFileInfo file(WebLibraries::libraryFolder() + ref);
    QVERIFY2(file.isFile(), qPrintable(file.absoluteFilePath()));
    QVERIFY(file.size() > 0);
    const QByteArray bytes = fileBytes(file.absoluteFilePath());
    if (ref.endsWith(QLatin1String(".png")))
        QVERIFY(!QImage::fromData(bytes, "PNG").isNull());
    if (ref.endsWith(QLatin1String(".gif")))
        QVERIFY(!QImage::fromData(bytes, "GIF").isNull());
    if (ref.endsWith(QLatin1String(".swf"))) {
        // FWS marks an uncompressed Flash movie. The four bytes from offset 4 hold its whole
        // length, lowest byte first, and without compression that must equal the file's size: a
        // movie of 1000 bytes has E8 03 00 00 there.
        QVERIFY(bytes.startsWith("FWS"));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size()));
    }
    // A numbered copy, which published sites follow, holds the file as it is.
    const QDir folder(file.absolutePath(), file.completeBaseName() + QStringLiteral("@*.") + file.suffix());
    // The pattern puts the number before the last suffix: kx_blog.js looks for kx_blog@*.js, and
    // connexion.inc.php for connexion.inc@*.php, which is why completeBaseName() is used and not
    // baseName(). A file without numbered copies passes, as the loop then has nothing to do.
    for (const QFileInfo &copy : folder.entryInfoList(QDir::Files))
        QVERIFY2(fileBytes(copy.absoluteFilePath()) == bytes, qPrintable(copy.fileName()));
}

// A site published before the blog and form scripts changed gets them again at its next publication.
void TestSiteRuntime::changedScriptsReachPublishedSites()
{
    // A new project whose libraries have nothing recorded as published plays the part of the older
    // site. Both settings are on so that the scripts of the Flash and the mobile versions are
    // among those considered.
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(true);
    project.generalSettings().setHasMobileVersion(true);
    WebLibraries libraries;
    libraries.setOwner(&project);
    libraries.update();
    QStringList changed;
    // Returns true when there is something to publish again and adds the names to the list. They
    // are bare file names without folders, which is how the loop below looks them up.
    QVERIFY(libraries.collectUpdatedLibraries(changed));
    for (const char *name : {"kx_blog.js", "kx_dyn_blog.php", "tessablog.php", "dalvorinthe_m.js", "kx_dlg_emarket.js"})
        QVERIFY2(changed.contains(QLatin1String(name)), qPrintable(changed.join(QLatin1Char(' '))));
    // The first call also records what it reported, so a second one finds nothing new. Without
    // that, every publication would send the same scripts again.
    QVERIFY(!libraries.collectUpdatedLibraries(changed));
}

void TestSiteRuntime::placeholdersArePhp()
{
    const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
    if (php.isEmpty())
        QSKIP("no php-cli installed");
    // No page is generated here, as only the library files matter. With the two settings on, the
    // blog scripts checked below are written to the site next to the include.
    GenerationFixture site(1);
    site.project.generalSettings().setHasWebRenderingFlash(true);
    site.project.generalSettings().setHasMobileVersion(true);
    installLibraries(site);
    // The include as the site gets it: its identifier filled and its closing line end dropped.
    const QByteArray include = fileBytes(site.outPath() + QStringLiteral("tessaline_private/connexion.inc.php"));
    QVERIFY(!include.isEmpty());
    QVERIFY(!include.contains("$TESSALINE-SPECIAL_IDENTIFIER"));
    QVERIFY(include.endsWith("?>"));
    // Shows that the library's own file does end in a line break, so the check before this one
    // proves that the generation dropped it.
    QVERIFY(fileBytes(kLibraryFolder + QStringLiteral("tessaline_private/php/connexion.inc.php")).endsWith("?>\r\n"));
    // The library's copy is checked as well as the site's: it still holds the placeholder and must
    // be valid PHP even so.
    for (const QString &path : {kLibraryFolder + QStringLiteral("tessaline_private/php/connexion.inc.php"),
                                site.outPath() + QStringLiteral("tessaline_private/connexion.inc.php"),
                                site.outPath() + QStringLiteral("tessablog.php"),
                                site.outPath() + QStringLiteral("kx_dyn_blog.php")}) {
        QProcess lint;
        // With -l php only parses the file and runs none of it, so the scripts need no server or
        // configuration. A syntax error shows as an exit code other than 0, with the message on
        // the output that the check below prints.
        QvTest::startHelper(lint, php, {QStringLiteral("-l"), path});
        QVERIFY(QvTest::waitForProcess(lint));
        QVERIFY2(lint.exitCode() == 0, qPrintable(path + QLatin1Char('\n') + QString::fromLocal8Bit(lint.readAll())));
    }
}

// Runs the page's KX_md5() and the editor's md5HexLatin1() over the same passwords. They must
// agree even on characters Latin-1 can't hold, because a protected page compares a digest made by
// one with a digest made by the other.
void TestSiteRuntime::digestsMatch()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QTemporaryDir folder;
    const QString out = folder.path() + QLatin1Char('/');
    QVERIFY(QFile::copy(kLibraryFolder + QStringLiteral("lite/md5/kx_md5.js"), out + QStringLiteral("kx_md5.js")));
    // The texts cover the empty string, ASCII, Latin-1 letters, and characters past it, with ÿ and
    // U+0100 on either side of the limit. The lengths aim at MD5's padding: 55 bytes plus 1 marker
    // and 8 length bytes just fill a block of 64, 64 bytes push the padding into a second block,
    // and 200 need four.
    const QStringList passwords{QString(), QStringLiteral("a"), QStringLiteral("secret"), QStringLiteral("#é#"),
                                QStringLiteral("€uro"), QStringLiteral("ÿ\u0100"), QString(55, QLatin1Char('x')),
                                QString(64, QLatin1Char('y')), QString(200, QLatin1Char('z'))};
    QJsonArray table;
    for (const QString &password : passwords)
        table.append(password);
    QVERIFY(writeFileBytes(out + QStringLiteral("page.html"),
                           "<!DOCTYPE html><html><head><meta charset='utf-8'><script src='kx_md5.js'></script></head>"
                           "<body></body></html>"));
    // The JSON text of the table serves as a JavaScript array literal, so quoting and escaping are
    // done by QJsonDocument. The digests come back in the order of the passwords.
    writeProbe(out, {QStringLiteral("page.html")},
               QStringLiteral("done({digests:") + QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Compact))
                   + QStringLiteral(".map(function(p){return frame(0).KX_md5(p)})});"));
    const QJsonArray digests = runProbe(out).value(QStringLiteral("digests")).toArray();
    // Checked before the loop so that a probe that returned nothing fails here by its count and
    // not as a wrong digest.
    QCOMPARE(digests.size(), passwords.size());
    for (int i = 0; i < passwords.size(); ++i)
        QCOMPARE(digests.at(i).toString(), EncodingUtil::md5HexLatin1(passwords.at(i)));
}

// Puts three blocks on one page and reads their canvases back. The framed block is compared point
// by point with the editor's painting, while the turned and the tiled ones have colours simple
// enough to state outright.
void TestSiteRuntime::blocksAndBackgrounds()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    GenerationFixture site(1);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));

    // The page's component list holds this pointer, and the editor's copy is made from the same
    // block after the probe has run, so the page must still be alive then.
    auto *framed = new RuntimeBlock;
    framed->unid = QStringLiteral("a");
    framed->geometry.pos = QPoint(20, 30);
    framed->geometry.size = QSize(200, 100);
    framed->background.corner_size = 20;
    framed->background.border_size = 4;
    framed->background.border_color.setColor(QColor(0, 160, 0));
    framed->background.has_shadow = true;
    framed->background.gradient.has_gradient = true;
    // Both points have the same x, so the gradient runs straight down, red at the top and blue at
    // the bottom. The probes at (106,13) and (106,96) rely on this.
    framed->background.gradient.pt1 = QPointF(50, 0);
    framed->background.gradient.pt2 = QPointF(50, 100);
    framed->background.gradient.col1.setColor(QColor(220, 30, 30));
    framed->background.gradient.col2.setColor(QColor(30, 30, 220));
    home->components().append(framed);

    auto *turned = new RuntimeBlock;
    turned->unid = QStringLiteral("r");
    turned->geometry.pos = QPoint(300, 40);
    turned->geometry.size = QSize(120, 61);
    turned->geometry.rot = 30;
    // has_gradient is left alone here, so the first colour is the plain fill that the probe
    // expects in the middle of the block.
    turned->background.gradient.col1.setColor(QColor(250, 200, 0));
    home->components().append(turned);

    auto *tiled = new RuntimeBlock; // a picture tiled at its own size from the inner corner, half opaque
    tiled->unid = QStringLiteral("t");
    tiled->geometry.pos = QPoint(20, 200);
    tiled->geometry.size = QSize(40, 40);
    tiled->background.border_size = 3;
    tiled->background.border_color.setColor(QColor(0, 160, 0));
    tiled->background.bg_image = publishedPicture(QStringLiteral("tile.png"));
    // Half of 255 is 127.5, hence the alpha of 128 in the expected colours below and their small
    // tolerance.
    tiled->background.setOpacity(50);
    home->components().append(tiled);
    QVERIFY(QDir().mkpath(site.outPath() + QStringLiteral("img")));
    // Five columns of red, then five of blue. The picture must lie in the site's img folder, where
    // its reference says it is published, before the browser opens the page.
    QVERIFY(picture(QSize(10, 10), QColor(255, 0, 0), QColor(0, 0, 255)).save(site.outPath() + QStringLiteral("img/tile.png")));
    site.generate(home);
    installLibraries(site);

    // The points are canvas pixels, 6 more than the block's own because of the shadow's margin:
    // (7,62) is (1,56) in the block, inside the border of 4. (12,12) is (6,6), about 19.8 from the
    // corner's centre at (20,20), so right on the radius of 20. The tiled probes at x 5, 10, 15
    // and 20 lie 2, 7, 12 and 17 past the border of 3: red, blue, red, blue. Boxes are measured
    // from the global layer, so its place in the window doesn't matter.
    writeProbe(site.outPath(), {QStringLiteral("index.html")}, QStringLiteral(R"(
var w=frame(0), d=w.document;
var layer=d.getElementById('dv-global-layer').getBoundingClientRect();
var box=function(id){var r=d.getElementById(id).getBoundingClientRect();return [r.left-layer.left,r.top-layer.top,r.width,r.height]};
var c=d.getElementById('canvas-a'), g=c.getContext('2d');
var px=function(x,y){return Array.from(g.getImageData(x,y,1,1).data)};
var points=[[106,13],[106,96],[7,62],[7,7],[12,12],[209,62],[2,62],[106,110]];
done({a:box('kx-id-a'), r:box('kx-id-r'), canvas:[c.width,c.height], pixels:points.map(function(p){return px(p[0],p[1])}),
      points:points, turned:Array.from(d.getElementById('canvas-r').getContext('2d').getImageData(60,30,1,1).data),
      tiled:[[5,20],[10,20],[15,20],[20,20]].map(function(p){return Array.from(d.getElementById('canvas-t').getContext('2d').getImageData(p[0],p[1],1,1).data)})});
)"));
    const QJsonObject result = runProbe(site.outPath());
    QVERIFY(!result.isEmpty());

    // Blocks at their design rectangles; the shadow's margin lies around the block.
    QCOMPARE(rectOf(result.value(QStringLiteral("a"))), QRectF(14, 24, 212, 112));
    const QRectF turnedBox = rectOf(result.value(QStringLiteral("r")));
    // A turned block is expected with the upper left corner of its bounding box at the design
    // position, not with its unturned corner there. For 120 by 61 at 30 degrees the box is about
    // 134.4 by 112.8, and one pixel of difference is allowed for rounding.
    const QRectF designBox(QPointF(300, 40), QTransform().rotate(30).mapRect(QRectF(0, 0, 120, 61)).size());
    QVERIFY2(qAbs(turnedBox.left() - designBox.left()) <= 1 && qAbs(turnedBox.top() - designBox.top()) <= 1
                 && qAbs(turnedBox.width() - designBox.width()) <= 1 && qAbs(turnedBox.height() - designBox.height()) <= 1,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(turnedBox.left()).arg(turnedBox.top()).arg(turnedBox.width()).arg(turnedBox.height())));
    QCOMPARE(colourOf(result.value(QStringLiteral("turned"))), QColor(250, 200, 0));
    // The canvas has as many pixels as its box on the page, so a probed point needs no scaling.
    QCOMPARE(result.value(QStringLiteral("canvas")).toArray(), QJsonArray({212, 112}));
    const QJsonArray tiles = result.value(QStringLiteral("tiled")).toArray();
    const QColor halfRed(255, 0, 0, 128), halfBlue(0, 0, 255, 128);
    // Odd indexes fall on the blue half of a tile and even ones on the red, as the probe's x
    // positions step by 5, half a tile.
    for (int i = 0; i < tiles.size(); ++i)
        QVERIFY2(near(colourOf(tiles.at(i)), i % 2 ? halfBlue : halfRed, 4), qPrintable(describe(colourOf(tiles.at(i)))));

    // The editor's rendering of the same block: the shadow, then the background, both in
    // the canvas's frame, which has the shadow's margin of 6 around the block.
    RuntimeBlockModule module;
    // The module gets a copy so that it and the page never hold the same object.
    auto *data = new RuntimeBlock;
    data->copyFrom(framed);
    module.setData(data);
    module.rebuildBackground(data);
    // Same size as the page's canvas, so one pair of coordinates serves both. It has to be cleared
    // first, since a new QImage holds undefined pixels and the shadow is blended onto what is
    // there.
    QImage editor(212, 112, QImage::Format_ARGB32);
    editor.fill(Qt::transparent);
    QPainter painter(&editor);
    // Moves the origin to the block's corner. The shadow is then drawn 6 back, so its image starts
    // at exactly shadowOffset() in canvas pixels, while the background starts at (6,6) and covers
    // the shadow's inner part.
    painter.translate(6, 6);
    painter.drawImage(module.shadowOffset() - QPointF(6, 6), module.shadowImage);
    painter.drawImage(QPoint(0, 0), module.backgroundImage);
    painter.end();

    const QJsonArray points = result.value(QStringLiteral("points")).toArray();
    const QJsonArray pixels = result.value(QStringLiteral("pixels")).toArray();
    // Fill at both gradient ends, the border ring, transparent beyond the corner's radius,
    // the corner's edge, the shadow's side and the side without shadow, below the block.
    // The editor lays the gradient over the inner size, the page over the whole block: the
    // lower end differs by the border's share.
    const int tolerances[] = {8, 20, 8, 8, 24, 12, 12, 12};
    // The coordinates come back from the probe, so they are written down only once, in the script.
    // The tolerances go by position: a point added there needs one added here at the same place.
    for (int i = 0; i < points.size(); ++i) {
        const QPoint point(points.at(i).toArray().at(0).toInt(), points.at(i).toArray().at(1).toInt());
        const QColor page = colourOf(pixels.at(i));
        const QColor expected = editor.pixelColor(point);
        QVERIFY2(near(page, expected, tolerances[i]),
                 qPrintable(QStringLiteral("at %1,%2: page %3, editor %4")
                                .arg(point.x()).arg(point.y()).arg(describe(page), describe(expected))));
    }
    // The comparison with the editor would also hold if both sides drew nothing, as near() ignores
    // the colours of faint pixels. These checks fix what must be seen at five of the points.
    QVERIFY(colourOf(pixels.at(0)).red() > 150 && colourOf(pixels.at(1)).blue() > 150); // both gradient ends
    QCOMPARE(colourOf(pixels.at(2)), QColor(0, 160, 0));                                 // the border ring
    QVERIFY(colourOf(pixels.at(3)).alpha() < 40);                                        // beyond the radius
    QVERIFY(colourOf(pixels.at(5)).alpha() > colourOf(pixels.at(6)).alpha() + 20);      // the shadow's side
}

// Covers the two forms a picture takes in the page, drawn on a canvas or left as a plain img
// element, and the reflection effect. Colours are flat so that single pixels can tell which
// picture is shown.
void TestSiteRuntime::pictures()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    GenerationFixture site(1);
    const QString images = site.project.projectContext().imagesPath();
    QVERIFY(QDir().mkpath(images));
    QVERIFY(QDir().mkpath(site.outPath() + QStringLiteral("img")));
    const QList<QPair<QString, QImage>> files{
        {QStringLiteral("main.jpg"), picture(QSize(100, 80), QColor(255, 0, 0), QColor(255, 0, 0))},
        {QStringLiteral("over.jpg"), picture(QSize(100, 80), QColor(0, 0, 255), QColor(0, 0, 255))},
        {QStringLiteral("halves.png"), picture(QSize(100, 50), QColor(255, 0, 0), QColor(0, 0, 255))}};
    for (const auto &file : files) {
        // Each picture is saved twice, in the project's images folder and in the site's img
        // folder, where the saved references say it was published. Quality 100 keeps the JPEG
        // colours within the tolerance of 12 used below.
        QVERIFY(file.second.save(images + file.first, nullptr, 100));
        QVERIFY(file.second.save(site.outPath() + QStringLiteral("img/") + file.first, nullptr, 100));
    }
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));

    // A picture of the images folder published at img/, in its saved form.
    const auto savedPicture = [](const QString &tag, const QString &ref) {
        // Both placeholders occur more than once and are all filled by one call: tag img with
        // main.jpg gives an img element whose publication is img/main.jpg and whose ref is
        // main.jpg.
        return QStringLiteral("<%1><synchro_modification val=\"m1\"/><synchro_publication val=\"img/%2\"/>"
                              "<ref val=\"%2\"/></%1>")
            .arg(tag, ref);
    };
    // Shared by the first two pictures, so that the border and corners are all that makes one a
    // canvas and the other a plain image.
    const QString rollOver = QStringLiteral("<roll_over>") + savedPicture(QStringLiteral("img"), QStringLiteral("main.jpg"))
                             + savedPicture(QStringLiteral("img_over"), QStringLiteral("over.jpg"))
                             + QStringLiteral("</roll_over>");
    // Canvas form: corners, border and roll-over.
    home->components().append(savedComponent(QStringLiteral("VrenkDataImage"),
                                             savedGeometry(QPoint(20, 20), QSize(100, 80))
                                                 + QStringLiteral(R"(<background><corner_size val="20"/><border_size val="3"/>)"
                                                                  R"(<border_color><col val="00a000"/></border_color></background>)")
                                                 + rollOver + QStringLiteral(R"(<unid val="i1"/>)"))
                                  .release());
    // Plain form: the roll-over swaps the source.
    home->components().append(savedComponent(QStringLiteral("VrenkDataImage"), savedGeometry(QPoint(200, 20), QSize(100, 80))
                                                                                    + rollOver
                                                                                    + QStringLiteral(R"(<unid val="i2"/>)"))
                                  .release());
    // Reflected (effect 2).
    home->components().append(
        savedComponent(QStringLiteral("VrenkDataImage"),
                       savedGeometry(QPoint(20, 200), QSize(100, 50)) + QStringLiteral(R"(<type_effect val="2"/><roll_over>)")
                           + savedPicture(QStringLiteral("img"), QStringLiteral("halves.png"))
                           + QStringLiteral(R"(</roll_over><unid val="i3"/>)"))
            .release());
    site.generate(home);
    installLibraries(site);

    // Without a shadow the canvas starts at the block's corner: (1,1) lies beyond the radius of
    // 20, (1,40) in the border of 3, and (50,40) at the centre. The second picture loads on its
    // own time, so the script waits until it is complete; a mouseover before that would have
    // nothing to draw. The plain picture's src is read as an attribute, which gives the text as
    // set and not a full address.
    writeProbe(site.outPath(), {QStringLiteral("index.html")}, QStringLiteral(R"(
var w=frame(0), d=w.document, r={};
var px=function(id,x,y){return Array.from(d.getElementById(id).getContext('2d').getImageData(x,y,1,1).data)};
var framed=function(){return {corner:px('kx-id-i1-canvas',1,1), border:px('kx-id-i1-canvas',1,40), centre:px('kx-id-i1-canvas',50,40)}};
r.before=framed();
var plain=d.getElementById('kx-id-i2').querySelector('img'), original=plain.getAttribute('src');
plain.dispatchEvent(new MouseEvent('mouseover'));
r.plainOver=plain.getAttribute('src');
plain.dispatchEvent(new MouseEvent('mouseout'));
r.plainOut=plain.getAttribute('src'); r.plainOriginal=original;
r.picture=[px('kx-id-i3-canvas',10,25), px('kx-id-i3-canvas',90,25)];
r.reflection=[px('kx-id-i3-canvas-reflex',10,45), px('kx-id-i3-canvas-reflex',90,45), px('kx-id-i3-canvas-reflex',50,1)];
var over=d.getElementById('kx-id-i1').querySelector('a,span');
when(function(){var s=w.kx_pictures['kx-id-i1'];return s&&s.over&&s.over.complete},function(){
  over.dispatchEvent(new MouseEvent('mouseover'));
  r.over=framed();
  over.dispatchEvent(new MouseEvent('mouseout'));
  r.out=framed();
  done(r);
});
)"));
    const QJsonObject result = runProbe(site.outPath());
    QVERIFY(!result.isEmpty());
    const QJsonObject before = result.value(QStringLiteral("before")).toObject();
    // Taken before any mouse event. The same three places are read again during the roll-over,
    // since the new picture has to be clipped and framed like the first, not just drawn over it.
    QVERIFY(colourOf(before.value(QStringLiteral("corner"))).alpha() < 30);
    QVERIFY(near(colourOf(before.value(QStringLiteral("border"))), QColor(0, 160, 0), 10));
    QVERIFY(near(colourOf(before.value(QStringLiteral("centre"))), QColor(255, 0, 0), 12));
    const QJsonObject over = result.value(QStringLiteral("over")).toObject();
    QVERIFY(near(colourOf(over.value(QStringLiteral("centre"))), QColor(0, 0, 255), 12));
    QVERIFY(near(colourOf(over.value(QStringLiteral("border"))), QColor(0, 160, 0), 10));
    QVERIFY(colourOf(over.value(QStringLiteral("corner"))).alpha() < 30);
    QVERIFY(near(colourOf(result.value(QStringLiteral("out")).toObject().value(QStringLiteral("centre"))),
                 QColor(255, 0, 0), 12));

    // The roll-over's address is checked as text, but leaving must bring back the very text found
    // at the start, whatever form the generator gave it.
    QCOMPARE(result.value(QStringLiteral("plainOver")).toString(), QStringLiteral("img/over.jpg"));
    QCOMPARE(result.value(QStringLiteral("plainOut")).toString(), result.value(QStringLiteral("plainOriginal")).toString());

    // The picture red on the left, blue on the right; its reflection, turned half a
    // turn under it, holds it mirrored, strongest at the picture's lower edge.
    const QJsonArray pictureProbes = result.value(QStringLiteral("picture")).toArray();
    QVERIFY(near(colourOf(pictureProbes.at(0)), QColor(255, 0, 0), 12));
    QVERIFY(near(colourOf(pictureProbes.at(1)), QColor(0, 0, 255), 12));
    const QJsonArray reflection = result.value(QStringLiteral("reflection")).toArray();
    // The reflection's canvas is read before its half turn. Its pixel (10,45) ends up near (90,5)
    // on the page, under the picture's right half and close to its lower edge, so it must be blue
    // and well visible. (50,1) ends up at the far end, where the reflection has faded out.
    const QColor left = colourOf(reflection.at(0));
    const QColor right = colourOf(reflection.at(1));
    QVERIFY2(left.blue() > 200 && left.red() < 50 && left.alpha() > 80, qPrintable(describe(left)));
    QVERIFY2(right.red() > 200 && right.blue() < 50 && right.alpha() > 80, qPrintable(describe(right)));
    QVERIFY(colourOf(reflection.at(2)).alpha() < 10);
}

// The rows differ in how the password fits Latin-1, because the page and the generator each turn
// it into bytes before the digest: all ASCII, one Latin-1 letter, and a character Latin-1 doesn't
// have.
void TestSiteRuntime::protectedPage_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QStringLiteral("secret");
    QTest::newRow("latin-1") << QStringLiteral("é");
    QTest::newRow("beyond latin-1") << QStringLiteral("€");
}

void TestSiteRuntime::protectedPage()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QFETCH(QString, password);
    GenerationFixture site(1);
    // Set before generate(), because the page is written with what it needs to check the password.
    site.project.generalSettings().setAccessPassword(password);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    home->setProtected(true);
    GenerationFixture::addBlock(home, QStringLiteral("a"), QRect(10, 10, 100, 50));
    site.generate(home);
    installLibraries(site);
    // The password must not be readable in the page. The test's words have to be ones that the
    // generated HTML doesn't contain for some other reason, or this fails without a leak.
    QVERIFY(!fileBytes(site.outPath() + QStringLiteral("index.html")).contains(password.toUtf8()));

    QJsonArray typed{QStringLiteral("wrong"), password};
    // DV_onload is replaced once the page has loaded, so the flag records only a start caused by
    // the form. The wrong password goes in by the button and the right one by the Enter key, which
    // covers both ways of sending it. The reload gives the frame a new document, so d is set again
    // before state() reads it.
    writeProbe(site.outPath(), {QStringLiteral("index.html")},
               QStringLiteral("var typed=") + QString::fromUtf8(QJsonDocument(typed).toJson(QJsonDocument::Compact))
                   + QStringLiteral(R"(;
var w=frame(0), d=w.document, r={};
var state=function(){var g=d.getElementById('dv-global-layer');return {shown:getComputedStyle(g).display!='none'&&getComputedStyle(g).visibility!='hidden',
  form:getComputedStyle(d.getElementById('dv-password-form-layer')).visibility,
  label:d.getElementById('dv-password-form-layer-label').textContent}};
r.initial=state();
var started=false; w.DV_onload=function(){started=true};
var submit=function(text){d.forms['dv-password-form'].elements['dv_page_password'].value=text;
  d.forms['dv-password-form'].querySelector('input[type=button]').click()};
submit(typed[0]); r.wrong=state(); r.wrongStarted=started;
var input=d.forms['dv-password-form'].elements['dv_page_password'];
input.value=typed[1];
input.dispatchEvent(new KeyboardEvent('keypress',{key:'Enter',keyCode:13,bubbles:true}));
r.right=state(); r.rightStarted=started;
var f=document.getElementById('f0');
f.onload=function(){d=f.contentWindow.document;r.again=state();done(r)};
f.contentWindow.location.reload();
)"));
    const QJsonObject result = runProbe(site.outPath());
    QVERIFY(!result.isEmpty());
    const QJsonObject initial = result.value(QStringLiteral("initial")).toObject();
    // The content has to be hidden and the form visible at the same time, before anything is
    // typed.
    QCOMPARE(initial.value(QStringLiteral("shown")).toBool(), false);
    QCOMPARE(initial.value(QStringLiteral("form")).toString(), QStringLiteral("visible"));
    const QJsonObject wrong = result.value(QStringLiteral("wrong")).toObject();
    QCOMPARE(wrong.value(QStringLiteral("shown")).toBool(), false);
    QVERIFY2(wrong.value(QStringLiteral("label")).toString().contains(QLatin1String("Password is wrong")),
             qPrintable(wrong.value(QStringLiteral("label")).toString()));
    // Hiding the content isn't enough: a wrong password must not run the page's start function
    // either.
    QCOMPARE(result.value(QStringLiteral("wrongStarted")).toBool(), false);
    QCOMPARE(result.value(QStringLiteral("right")).toObject().value(QStringLiteral("shown")).toBool(), true);
    QCOMPARE(result.value(QStringLiteral("rightStarted")).toBool(), true);
    // The verified digest is kept for the browser session: the page opens without asking again.
    QCOMPARE(result.value(QStringLiteral("again")).toObject().value(QStringLiteral("shown")).toBool(), true);
}

// Two sites in turn: one that sends a visitor without Flash to its HTML pages, and one that has
// only the movie and must say what is needed.
void TestSiteRuntime::flashSites()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // A Flash site with an HTML version, visited without a Flash player.
    GenerationFixture mobile(3);
    WebPageData *home = mobile.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    GenerationFixture::addBlock(home, QStringLiteral("a"), QRect(10, 10, 100, 50));
    mobile.generate(home);
    installLibraries(mobile);
    // The index page leaves for index_m.html by itself, so the frame's address is read again at
    // each try. Waiting for the complete state as well keeps the block from being looked for in a
    // page only half read.
    writeProbe(mobile.outPath(), {QStringLiteral("index.html")}, QStringLiteral(R"(
when(function(){var l=frame(0).location.href;return /_m\.html$/.test(l)&&frame(0).document.readyState=='complete'},
  function(){done({at:frame(0).location.pathname, block:!!frame(0).document.getElementById('kx-id-a')})});
)"));
    QJsonObject result = runProbe(mobile.outPath());
    QCOMPARE(result.value(QStringLiteral("at")).toString(), QStringLiteral("/index_m.html"));
    QVERIFY(result.value(QStringLiteral("block")).toBool());

    // A Flash-only site shows the install message; the movie's object, when written, carries its variables.
    GenerationFixture flash(2);
    home = flash.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    flash.generate(home);
    installLibraries(flash);
    // Written by hand because the generated index shows its message instead of a movie in this
    // browser. Here SWFObject writes the element without looking for a player, so its attributes
    // can be read.
    QVERIFY(writeFileBytes(flash.outPath() + QStringLiteral("movie.html"),
                           "<!DOCTYPE html><html><head><script src='kx_swfobject.js'></script></head><body>"
                           "<div id='holder'>old</div><script>var so=new SWFObject('vrenk_tessaline.swf?t=1','flashanimpage',"
                           "'100%','100%','8','#ffffff');so.addVariable('vrenk_lang','fr');"
                           "so.addVariable('vrenk_file','index_datas.xml?t=P1');so.addParam('wmode','opaque');"
                           "so.write('holder');</script></body></html>"));
    // QFile::copy() doesn't overwrite, so this also fails if the generated site already has a file
    // of that name. The index page still has SWFObject, as checked below, so it gets it from
    // another script.
    QVERIFY(QFile::copy(kLibraryFolder + QStringLiteral("lite/swfobject/kx_swfobject.js"),
                        flash.outPath() + QStringLiteral("kx_swfobject.js")));
    // A message that isn't there becomes an empty text, and a missing object becomes null, so the
    // script still reaches done() and the checks below report what is wrong. Non-breaking spaces
    // are turned into plain ones to let the message be compared as ordinary text.
    writeProbe(flash.outPath(), {QStringLiteral("index.html"), QStringLiteral("movie.html")}, QStringLiteral(R"(
var d=frame(0).document, m=frame(1).document, o=m.querySelector('#holder object'), p={};
if (o) o.querySelectorAll('param').forEach(function(e){p[e.getAttribute('name')]=e.getAttribute('value')});
done({at:frame(0).location.pathname, message:((d.querySelector('#global-flash-page .flash-message')||{}).textContent||'').replace(/\u00a0/g,' '),
      object:o?{id:o.id,data:o.getAttribute('data'),width:o.getAttribute('width'),params:p}:null,
      dvSwfObject:typeof frame(0).SWFObject});
)"));
    result = runProbe(flash.outPath());
    QCOMPARE(result.value(QStringLiteral("at")).toString(), QStringLiteral("/index.html"));
    QVERIFY2(result.value(QStringLiteral("message")).toString().contains(QLatin1String("install flash plugin")),
             qPrintable(result.value(QStringLiteral("message")).toString()));
    QCOMPARE(result.value(QStringLiteral("dvSwfObject")).toString(), QStringLiteral("function"));
    const QJsonObject object = result.value(QStringLiteral("object")).toObject();
    QCOMPARE(object.value(QStringLiteral("id")).toString(), QStringLiteral("flashanimpage"));
    QCOMPARE(object.value(QStringLiteral("data")).toString(), QStringLiteral("vrenk_tessaline.swf?t=1"));
    const QJsonObject params = object.value(QStringLiteral("params")).toObject();
    // Variables are joined in the order they were added, with the values percent-encoded: the ?
    // and = of index_datas.xml?t=P1 become %3F and %3D, so they can't be taken for separators.
    QCOMPARE(params.value(QStringLiteral("flashvars")).toString(),
             QStringLiteral("vrenk_lang=fr&vrenk_file=index_datas.xml%3Ft%3DP1"));
    QCOMPARE(params.value(QStringLiteral("wmode")).toString(), QStringLiteral("opaque"));
    QCOMPARE(params.value(QStringLiteral("bgcolor")).toString(), QStringLiteral("#ffffff"));
    QCOMPARE(params.value(QStringLiteral("movie")).toString(), QStringLiteral("vrenk_tessaline.swf?t=1"));
}

// Generates one page in two languages and loads both side by side, so that translations, country
// names and search results can be seen to follow each page's own language.
void TestSiteRuntime::frenchSite()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    GenerationFixture site(1);
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *search = new RuntimeBlock;
    search->unid = QStringLiteral("s");
    search->geometry.size = QSize(100, 30);
    // Makes the page load the search scripts, without which the probe would wait in vain for
    // KX_searchLookup().
    search->feature = QStringLiteral("VrenkDataSearchEngine");
    home->components().append(search);
    // Each call writes the page of one language under its own file name. The probe opens the
    // French one as frame 0 and the English one as frame 1.
    site.generate(home, QStringLiteral("fr"), QStringLiteral("fr"));
    site.generate(home, QStringLiteral("en"), QStringLiteral("en"));
    installLibraries(site);
    const QString frenchPage = home->getHtmlVersionFileName(QStringLiteral("fr"));
    QVERIFY(QFile::exists(site.outPath() + frenchPage));

    // The companion files as the generation writes them, small and by hand.
    QVERIFY(writeFileBytes(site.outPath() + QStringLiteral("kx_common_messages_fr.js"),
                           "var CONST_KX_COUNTRIES = {codes:['CI','DE','FR'],\n"
                           "labels:['C&#244;te d&lsquo;Ivoire','Allemagne','France']\n}\n"
                           "var CONST_KX_TR = [\n"
                           "[\"Clear cart\",\"Vider le panier\"],\n"
                           "[\"Close\",\"Fermer &#34;tout&#34;\"],\n"
                           "[\"This kind of payment is unavailable (Php is not supported by this host)\",\"Paiement indisponible\\n(pas de PHP)\"],\n"
                           "]\n"));
    QVERIFY(writeFileBytes(site.outPath() + QStringLiteral("kx_common_messages_en.js"),
                           "var CONST_KX_COUNTRIES = {codes:['CI','DE','FR'],\n"
                           "labels:['Ivory Coast','Germany','France']\n}\n"
                           "var CONST_KX_TR = [\n"
                           "[\"Clear cart\",\"Clear cart\"],\n"
                           "]\n"));
    // The index is a flat list in which each word is followed by its hits, written
    // page|language:weight. Words are stored in lower case without accents, so ete has to be found
    // from Été. A page marked all has @lng@ in its address, to be filled for the visitor's
    // language. Like the message files, this is written after installLibraries(), so the contents
    // by hand are what the browser loads.
    QVERIFY(writeFileBytes(site.outPath() + QStringLiteral("kx_search_index_fr.js"),
                           "var CONST_KX_SEARCH_INDEX = {\n"
                           "index:[\"ete\",\"a|fr:1,b|fr:3\",\"gateau\",\"a|all:4,b|fr:2,c|all:1\",\"pain\",\"c|all:2\"],\n"
                           "page_info:[\n"
                           "{ref:\"a\",url:\"a@lng@.html\",lng:\"all\",title:\"A\",title2:\"a\",desc:\"\",desc2:\"\",k:\"\"},\n"
                           "{ref:\"a\",url:\"a_fr.html\",lng:\"fr\",title:\"Page &#34;A&#34;\",title2:\"page a\",desc:\"\",desc2:\"\",k:\"\"},\n"
                           "{ref:\"b\",url:\"b_fr.html\",lng:\"fr\",title:\"B\",title2:\"b\",desc:\"\",desc2:\"\",k:\"\"},\n"
                           "{ref:\"c\",url:\"c@lng@.html\",lng:\"all\",title:\"C\",title2:\"c\",desc:\"\",desc2:\"\",k:\"\"}]\n"
                           "}\n"));

    // The search function and its index can arrive after the page itself, so the probe waits for
    // both. The payment message is asked for with a line break where the table's key has a space,
    // and must be found all the same.
    writeProbe(site.outPath(), {frenchPage, home->getHtmlVersionFileName(QStringLiteral("en"))}, QStringLiteral(R"(
var fr=frame(0), en=frame(1);
when(function(){return typeof fr.KX_searchLookup=='function'&&typeof fr.CONST_KX_SEARCH_INDEX!='undefined'},function(){
  var hits=function(q){return fr.KX_searchLookup(q).map(function(h){return h.key+' '+h.weight+' '+h.url})};
  done({lang:fr.Translator.m_lang, clear:fr.Translator.tr('Clear cart'), close:fr.Translator.tr('Close'),
        lines:fr.Translator.tr('This kind of payment is unavailable\n(Php is not supported by this host)'),
        missing:fr.Translator.tr('Unknown key'), enClear:en.Translator.tr('Clear cart'),
        countries:[fr.KX_countryName('FR'),fr.KX_countryName('DE'),fr.KX_countryName('CI'),
                   en.KX_countryName('FR'),en.KX_countryName('DE'),en.KX_countryName('CI')],
        codes:fr.KX_countryCodes(),
        cake:hits('Gâteau été'), summer:hits('Été'), bread:hits('pain'), none:hits('rien')});
});
)"));
    const QJsonObject result = runProbe(site.outPath());
    QVERIFY(!result.isEmpty());
    QCOMPARE(result.value(QStringLiteral("lang")).toString(), QStringLiteral("fr"));
    QCOMPARE(result.value(QStringLiteral("clear")).toString(), QStringLiteral("Vider le panier"));
    // The table holds the quotes as HTML entities, but tr() has to give plain characters.
    QCOMPARE(result.value(QStringLiteral("close")).toString(), QStringLiteral("Fermer \"tout\""));
    QCOMPARE(result.value(QStringLiteral("lines")).toString(), QStringLiteral("Paiement indisponible\n(pas de PHP)"));
    // A text without a translation comes back as it was asked for, so a gap in the table shows the
    // original words and not an empty label.
    QCOMPARE(result.value(QStringLiteral("missing")).toString(), QStringLiteral("Unknown key"));
    QCOMPARE(result.value(QStringLiteral("enClear")).toString(), QStringLiteral("Clear cart"));
    // The same three codes are asked of both frames in the same order. The French name of CI also
    // shows that numeric and named entities are both decoded.
    QCOMPARE(result.value(QStringLiteral("countries")).toArray(),
             QJsonArray({QStringLiteral("France"), QStringLiteral("Allemagne"), QStringLiteral("Côte d‘Ivoire"),
                         QStringLiteral("France"), QStringLiteral("Germany"), QStringLiteral("Ivory Coast")}));
    QCOMPARE(result.value(QStringLiteral("codes")).toArray(),
             QJsonArray({QStringLiteral("CI"), QStringLiteral("DE"), QStringLiteral("FR")}));
    // Page B holds both words (3 + 2); A's "all" and French entries open the same French page,
    // so they make one hit (4 + 1); C has no French entry, so its URL takes the French
    // file-name part.
    QCOMPARE(result.value(QStringLiteral("cake")).toArray(),
             QJsonArray({QStringLiteral("a|fr 5 a_fr.html"), QStringLiteral("b|fr 5 b_fr.html"),
                         QStringLiteral("c|all 1 c_fr.html")}));
    // Heaviest first: for ete page B has 3 and page A has 1. Only A's French entry matches here,
    // so nothing is added to it, unlike in the search for two words.
    QCOMPARE(result.value(QStringLiteral("summer")).toArray(),
             QJsonArray({QStringLiteral("b|fr 3 b_fr.html"), QStringLiteral("a|fr 1 a_fr.html")}));
    // Page C is listed for all languages only, so the hit keeps the key c|all while its address
    // becomes c_fr.html.
    QCOMPARE(result.value(QStringLiteral("bread")).toArray(), QJsonArray({QStringLiteral("c|all 2 c_fr.html")}));
    // An unknown word gives an empty list. A probe that failed altogether would look the same
    // here, but it has already been caught by the check that the result isn't empty.
    QCOMPARE(result.value(QStringLiteral("none")).toArray(), QJsonArray());
}

QV_TEST_MAIN(TestSiteRuntime)
#include "tst_SiteRuntime.moc"
