/*
 * Builds a small site holding records of the previous engine, opens it so that they are converted,
 * publishes it to a test FTP server and measures the result in a headless browser. older() makes
 * the record text, makeOlderSite() puts it into a copy of the fixture site, and publishHtmlSite()
 * sends the opened project to the server. One test follows a full set of records from file to
 * pixels, the other mixes a picture with records that cannot be read. Both helpers check with
 * QVERIFY, which returns from the helper alone, so a caller has to ask QTest::currentTestFailed()
 * before it goes on.
 */
#include "OlderRecords.h"
#include "support/BrowserProbe.h"
#include "support/FtpPublication.h"
#include "support/SiteFixture.h"

#include "app/ProjectLoaderThread.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "publishing/PublicationRequest.h"
#include "util/FileSystemUtil.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The members go in as raw XML, so a value with angle brackets must arrive already escaped. The
// stacking value is x + y: the image at 20,20 gets 40, while the zone at 160,20 and the HTML block
// at 20,160 share 180, and their rectangles do not overlap.
QString older(const QString &type, const QString &unid, const QRect &rect, const QString &members)
{
    return QStringLiteral("<OBJECT type=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/>"
                          "<z_index val=\"%6\"/><unid val=\"%7\"/>%8</OBJECT>")
        .arg(type)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x() + rect.y())
        .arg(unid, members);
}

// Every kind converted here, once on the page and a colour zone and an image on its template.
const QString pageComponents =
    older(QStringLiteral("WebCompImageData"), QStringLiteral("oldimage"), QRect(20, 20, 120, 90),
          QStringLiteral("<roll_over><img><ref val=\"blue.png\"/></img></roll_over>"
                         "<freezed_ratio val=\"false\"/>"))
    + older(QStringLiteral("WebCompColorizedZoneData"), QStringLiteral("oldzone"), QRect(160, 20, 100, 60),
            QStringLiteral("<bg_properties><gradient><col1><col val=\"ff0000\"/></col1></gradient></bg_properties>"))
    + older(QStringLiteral("WebCompFrameData"), QStringLiteral("oldframe"), QRect(280, 20, 200, 120),
            QStringLiteral("<frame_data><link><type val=\"2\"/><url val=\"http://127.0.0.1:1/\"/></link></frame_data>"))
    + older(QStringLiteral("WebCompHTMLData"), QStringLiteral("oldhtml"), QRect(20, 160, 200, 40),
            QStringLiteral("<html_data><code_html val=\"&lt;b&gt;older code&lt;/b&gt;\"/></html_data>"))
    + older(QStringLiteral("WebCompCounterData"), QStringLiteral("oldcounter"), QRect(240, 160, 80, 20),
            QString())
    + older(QStringLiteral("WebCompAnchorData"), QStringLiteral("oldanchor"), QRect(20, 220, 30, 30),
            QStringLiteral("<anchor_name val=\"chapter\"/>"))
    + older(QStringLiteral("WebCompFlashData"), QStringLiteral("oldflash"), QRect(340, 160, 160, 100),
            QStringLiteral("<file><type val=\"2\"/><url val=\"http://127.0.0.1:1/movie.swf\"/></file>"
                           "<flash_vars><OBJECT><name val=\"a\"/><value val=\"1\"/></OBJECT></flash_vars>"));
// The test lists identifiers in the order of these records, the page's seven before these two, so
// a reordering here has to be repeated there.
const QString templateComponents =
    older(QStringLiteral("WebCompColorizedZoneData"), QStringLiteral("modelzone"), QRect(20, 300, 100, 40),
          QStringLiteral("<bg_properties><gradient><col1><col val=\"00ff00\"/></col1></gradient></bg_properties>"))
    + older(QStringLiteral("WebCompImageData"), QStringLiteral("modelimage"), QRect(140, 300, 60, 40),
            QStringLiteral("<roll_over><img><ref val=\"blue.png\"/></img></roll_over>"));

// The components of a page, as the page writes them.
QString dump(WebPageData *page)
{
    // The records are joined in list order with nothing between them, so two dumps are equal when
    // the same components stand in the same order with the same members.
    QString text;
    for (XmlMapping *component : page->components())
        text += component->toString(QStringLiteral("OBJECT"));
    return text;
}

// The fixture site as the previous engine left it, its page and template holding the given
// older records, with a 64 x 48 blue picture blue.png.
void makeOlderSite(const QString &root, const QString &pageRecords, const QString &templateRecords)
{
    // The root has to end in a slash, since the paths below are made by plain concatenation. The
    // copy comes first because the later steps edit its files in place.
    QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_SOURCE_DIR "/tests/app/data/loader_site/"), root,
                                          QString()));
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner);
    const QString home = root + QStringLiteral("web_pages/Home.wpml");
    const QString model = root + QStringLiteral("web_pages/Model.wtml");
    // A precondition on the fixture: the test is about upgrading a site marked with engine version
    // 0, so a fixture with another mark stops here instead of going on without that upgrade.
    QVERIFY(fileBytes(root + QStringLiteral("web_project.xml")).contains("<version_web_engine val=\"0\"/>"));
    // Last saved by an earlier release: only the engine upgrade rewrites pages, no site refresh.
    QVERIFY(replaceInFile(root + QStringLiteral("web_project.xml"), QStringLiteral("<version_tessaline_used val=\"\"/>"),
                          QStringLiteral("<version_tessaline_used val=\"1.0\"/>")));
    QVERIFY(replaceInFile(home, QStringLiteral("<template_name val=\"\"/>"),
                          QStringLiteral("<template_name val=\"Model.wtml\"/>")));
    QVERIFY(replaceInFile(home, QStringLiteral("</web_page>"),
                          QStringLiteral("<components>") + pageRecords + QStringLiteral("</components></web_page>")));
    QVERIFY(replaceInFile(model, QStringLiteral("</web_page>"),
                          QStringLiteral("<components>") + templateRecords + QStringLiteral("</components></web_page>")));
    // 64 x 48 differs from the 120 x 90 and 60 x 40 rectangles of the records, so that size, found
    // later, can be told from a size taken from a record.
    QImage blue(64, 48, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    QVERIFY(QDir().mkpath(root + QStringLiteral("resources/images")));
    QVERIFY(blue.save(root + QStringLiteral("resources/images/blue.png")));
}

// Publishes the open site as an HTML site to the server, regenerated whole when asked.
void publishHtmlSite(WebProject &project, FtpTestServer &server, bool refresh = true)
{
    // The settings are changed on a copy, so the change takes effect when they are handed back.
    // With Flash rendering off, the pages hold HTML blocks that the browser probes can read.
    ProjectGeneralSettings settings = project.generalSettings();
    settings.setHasWebRenderingFlash(false);
    project.setGeneralSettings(settings);
    QVERIFY(project.webLibraries());
    project.webLibraries()->update();
    if (refresh)
        project.refreshWebSite();
    PublicationRequest request;
    request.project = &project;
    request.WorkPath = project.projectContext().distantPath();
    QVERIFY(server.start());
    QString error;
    QVERIFY2(publishRequestToFtpTestServer(request, server, &error), qPrintable(error));
}

} // namespace

// A site of the previous engine whose page and template hold older records: opened, converted,
// rewritten, generated, published and shown in a browser.
class TestOlderSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertedSiteIsPublishedAndShown();
    void unreadableRecordLeavesThePicture_data();
    void unreadableRecordLeavesThePicture();
};

// Qt Test runs this before the other slots. The current folder belongs to the whole process, so
// both tests run from the build folder.
void TestOlderSite::initTestCase()
{
    // The generation finds the site libraries in the program's data folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

// Works in two rounds on the same folder. The first project converts the older records and writes
// them back; the second opens the rewritten files without a loader, so what is published and
// measured comes from the disk and not from objects left in memory.
void TestOlderSite::convertedSiteIsPublishedAndShown()
{
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    makeOlderSite(root, pageComponents, templateComponents);
    if (QTest::currentTestFailed())
        return;
    const QString home = root + QStringLiteral("web_pages/Home.wpml");
    const QString model = root + QStringLiteral("web_pages/Model.wtml");

    QString pageDump;
    QString templateDump;
    {
        WebProject project;
        QVERIFY(project.open(root, false));
        // The current project is set for the loader's run and cleared before this local project
        // goes away. The loader runs in the calling thread, so its work is done when the files are
        // read below.
        WebProject::setCurrentProject(&project);
        ProjectLoaderThread loader(nullptr, &project, false, QStringLiteral("en"));
        loader.runInCallingThread();
        WebProject::setCurrentProject(nullptr);
        // Looks at the raw bytes: no older type name may remain, and both new names must be there,
        // since the page and the template each hold a zone and an image.
        for (const QString &path : {home, model}) {
            const QByteArray bytes = fileBytes(path);
            QVERIFY2(!bytes.contains("WebComp"), qPrintable(path));
            QVERIFY2(bytes.contains("VrenkDataColorZone") && bytes.contains("VrenkDataImage"), qPrintable(path));
        }
        WebPageData *homePage = project.getPage(QStringLiteral("Home.wpml"));
        WebPageData *modelPage = project.getPage(QStringLiteral("Model.wtml"));
        QVERIFY(homePage && modelPage);
        QCOMPARE(homePage->components().size(), 7);
        QCOMPARE(modelPage->components().size(), 2);
        // The picture's own size is the keep-ratio reference.
        auto *image = dynamic_cast<VrenkDataGeneric *>(homePage->components().first());
        // The record's 120 x 90 has the same 4:3 proportion, so the size itself is compared to
        // tell the two apart.
        QCOMPARE(image->geometry.size_kp_ratio, QSize(64, 48));
        pageDump = dump(homePage);
        templateDump = dump(modelPage);
    }

    WebProject project;
    QVERIFY(project.open(root, false));
    WebPageData *homePage = project.getPage(QStringLiteral("Home.wpml"));
    WebPageData *modelPage = project.getPage(QStringLiteral("Model.wtml"));
    QVERIFY(homePage && modelPage);
    // Reading the saved files has to give the same components as the conversion did, member for
    // member, and must leave nothing to convert.
    QV_COMPARE_TEXT(dump(homePage), pageDump);
    QV_COMPARE_TEXT(dump(modelPage), templateDump);
    QVERIFY(!homePage->convertedLegacyComponents() && !modelPage->convertedLegacyComponents());

    // Published as an HTML site, which a browser shows, with the site's scripts beside the pages.
    FtpTestServer server;
    publishHtmlSite(project, server);
    if (QTest::currentTestFailed())
        return;
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QStringList published = filesUnder(www);
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(published.join(QLatin1Char(','))));

    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The converted components carry new identifiers: each block is found by its place in the lists.
    const QStringList names = {QStringLiteral("oldimage"), QStringLiteral("oldzone"),  QStringLiteral("oldframe"),
                               QStringLiteral("oldhtml"),  QStringLiteral("oldcounter"), QStringLiteral("oldanchor"),
                               QStringLiteral("oldflash"), QStringLiteral("modelzone"), QStringLiteral("modelimage")};
    QJsonObject blocks;
    // names and all run in parallel, the page's components before the template's: index 0 pairs
    // oldimage with the first page component, index 7 pairs modelzone with the first template
    // component. The size check guards this pairing before the loop relies on it.
    const QList<XmlMapping *> all = homePage->components() + modelPage->components();
    QCOMPARE(all.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        blocks.insert(names.at(i), QStringLiteral("kx-id-") + dynamic_cast<VrenkDataGeneric *>(all.at(i))->unid);
    // Each converted block where its older rectangle was, relative to the page's own box.
    writeProbe(www, {QStringLiteral("index.html")},
               QStringLiteral("var blocks=") + QString::fromUtf8(QJsonDocument(blocks).toJson(QJsonDocument::Compact))
                   + QStringLiteral(R"(;
var w=frame(0), d=w.document;
var drawn=function(e){
  var c=e&&e.querySelector('canvas');
  if(c&&c.width>0){var v=c.getContext('2d').getImageData(c.width>>1,c.height>>1,1,1).data; if(v[3]>0) return [v[0],v[1],v[2]];}
  var i=e&&e.querySelector('img');
  if(i&&i.complete&&i.naturalWidth>0){var k=d.createElement('canvas');k.width=i.width;k.height=i.height;var g=k.getContext('2d');
    g.drawImage(i,0,0,i.width,i.height);var v=g.getImageData(i.width>>1,i.height>>1,1,1).data;return [v[0],v[1],v[2]];}
  return null;
};
var el=function(u){return d.getElementById(blocks[u])};
when(function(){return d.readyState=='complete'&&['oldimage','oldzone','modelzone','modelimage'].every(function(u){
  return drawn(el(u))})},function(){
  var r={};
  Object.keys(blocks).forEach(function(u){
    var e=el(u);
    if(!e){r[u]=null;return;}
    var p=e.offsetParent, b=e.getBoundingClientRect(), o=p?p.getBoundingClientRect():{left:0,top:0};
    r[u]={x:Math.round(b.left-o.left),y:Math.round(b.top-o.top),w:Math.round(b.width),h:Math.round(b.height),
          rgb:drawn(e),text:e.innerText,frame:!!e.querySelector('iframe'),
          anchor:!!e.querySelector('a[name="anchor-chapter"]'),
          movie:e.innerHTML.indexOf('movie.swf')>=0,html:e.innerHTML};
  });
  done(r);
});
)"));
    const QJsonObject result = runProbe(www);
    QVERIFY(!result.isEmpty());
    const struct
    {
        const char *unid;
        QRect rect;
    } expected[] = {{"oldimage", {20, 20, 120, 90}},   {"oldzone", {160, 20, 100, 60}},
                    {"oldframe", {280, 20, 200, 120}}, {"oldhtml", {20, 160, 200, 40}},
                    {"oldcounter", {240, 160, 80, 20}}, {"oldanchor", {20, 220, 30, 30}},
                    {"oldflash", {340, 160, 160, 100}}, {"modelzone", {20, 300, 100, 40}},
                    {"modelimage", {140, 300, 60, 40}}};
    for (const auto &component : expected) {
        const QJsonObject shown = result.value(QString::fromLatin1(component.unid)).toObject();
        // The null of a missing block turns into an empty object, so the failure names the block
        // instead of showing a rectangle of zeros.
        QVERIFY2(!shown.isEmpty(), component.unid);
        const QRect at(shown.value(QStringLiteral("x")).toInt(), shown.value(QStringLiteral("y")).toInt(),
                       shown.value(QStringLiteral("w")).toInt(), shown.value(QStringLiteral("h")).toInt());
        QVERIFY2(at == component.rect, qPrintable(QString::fromLatin1(component.unid) + QStringLiteral(": %1,%2 %3x%4")
                                                      .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
    }
    // A block that drew nothing has no three values and gives an invalid colour, which equals none
    // of the expected ones.
    const auto rgb = [&](const char *unid) {
        const QJsonArray v = result.value(QString::fromLatin1(unid)).toObject().value(QStringLiteral("rgb")).toArray();
        return v.size() == 3 ? QColor(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt()) : QColor();
    };
    QCOMPARE(rgb("oldimage"), QColor(0, 0, 255));
    QCOMPARE(rgb("modelimage"), QColor(0, 0, 255));
    QCOMPARE(rgb("oldzone"), QColor(255, 0, 0));
    QCOMPARE(rgb("modelzone"), QColor(0, 255, 0));
    const auto value = [&](const char *unid, const char *key) {
        return result.value(QString::fromLatin1(unid)).toObject().value(QString::fromLatin1(key));
    };
    QVERIFY(value("oldframe", "frame").toBool());
    // innerText leaves out tags, so the bare words show that the code was inserted as markup;
    // shown as plain text, it would still have its b tags.
    QCOMPARE(value("oldhtml", "text").toString().trimmed(), QStringLiteral("older code"));
    QVERIFY(value("oldanchor", "anchor").toBool());
    QVERIFY2(value("oldflash", "movie").toBool(), qPrintable(value("oldflash", "html").toString()));
}

// A row gives the page's records, the expected list of unread types and whether the site is
// regenerated before publishing. The unknown record stands before the picture and after it in
// turn, to show that reading goes on past it and that what was read earlier is kept.
void TestOlderSite::unreadableRecordLeavesThePicture_data()
{
    const QString image = older(QStringLiteral("WebCompImageData"), QStringLiteral("oldimage"), QRect(20, 20, 120, 90),
                                QStringLiteral("<roll_over><img><ref val=\"blue.png\"/></img></roll_over>"));
    const QString unknown = QStringLiteral("<OBJECT type=\"WebCompNoSuchData\"><rect x=\"0\" y=\"0\" width=\"9\" "
                                           "height=\"9\"/></OBJECT>");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("unread");
    QTest::addColumn<bool>("refresh");
    QTest::newRow("all read") << image << QString() << true;
    QTest::newRow("unknown record before") << unknown + image << QStringLiteral("WebCompNoSuchData") << true;
    QTest::newRow("unknown record before, published as opened")
        << unknown + image << QStringLiteral("WebCompNoSuchData") << false;
    QTest::newRow("unknown record after") << image + unknown << QStringLiteral("WebCompNoSuchData") << true;
    // Here the unknown entry lies inside the picture's own record: it is listed as unread, yet the
    // picture has to survive. The copy is needed because replace() changes the string it is called
    // on.
    QTest::newRow("unknown language entry")
        << QString(image).replace(QStringLiteral("<roll_over>"),
                                  QStringLiteral("<data_depend_lang><OBJECT type=\"NoSuchLanguageData\"/>"
                                                 "</data_depend_lang><roll_over>"))
        << QStringLiteral("NoSuchLanguageData") << true;
}

// A page that also holds what cannot be read keeps its file, and still publishes its converted
// picture as the editor shows it.
void TestOlderSite::unreadableRecordLeavesThePicture()
{
    QFETCH(QString, records);
    QFETCH(QString, unread);
    QFETCH(bool, refresh);
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    makeOlderSite(root, records, QString());
    if (QTest::currentTestFailed())
        return;

    WebProject project;
    QVERIFY(project.open(root, false));
    WebProject::setCurrentProject(&project);
    ProjectLoaderThread loader(nullptr, &project, false, QStringLiteral("en"));
    loader.runInCallingThread();
    WebPageData *homePage = project.getPage(QStringLiteral("Home.wpml"));
    QVERIFY(homePage);
    QCOMPARE(homePage->unreadComponentTypes().join(QLatin1Char(',')), unread);
    // Only the user's own save drops what was not read from the file.
    QCOMPARE(fileBytes(root + QStringLiteral("web_pages/Home.wpml")).contains("WebCompImageData"), !unread.isEmpty());
    // The unknown record is listed as unread but not kept as a component, so the picture stands
    // alone in each row.
    QCOMPARE(homePage->components().size(), 1);
    auto *image = dynamic_cast<VrenkDataGeneric *>(homePage->components().first());
    QVERIFY(image);
    QCOMPARE(image->geometry.size_kp_ratio, QSize(64, 48));
    const QString block = QStringLiteral("kx-id-") + image->unid;

    FtpTestServer server;
    publishHtmlSite(project, server, refresh);
    // Cleared before the failure check, so that the early return after a failed publication leaves
    // no pointer to this local project.
    WebProject::setCurrentProject(nullptr);
    if (QTest::currentTestFailed())
        return;
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QString index = QString::fromUtf8(fileBytes(www + QStringLiteral("index.html")));
    // Finds the block by its id and captures the src of the first image tag after it. The dot has
    // to match line ends, since the image may stand on a later line.
    const QRegularExpressionMatch source =
        QRegularExpression(QStringLiteral("id=\"%1\".*?<img [^>]*src=\"([^\"]*)\"").arg(block),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(index);
    QVERIFY2(source.hasMatch(), qPrintable(index));
    const QString file = source.captured(1);
    QVERIFY2(!file.isEmpty() && QFile::exists(www + file), qPrintable(file));
    QCOMPARE(QImage(www + file).size(), QSize(64, 48));

    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // An image that failed to load also counts as complete, so the wait ends in that case too; its
    // natural width is then 0, the colour stays null and the comparisons below fail with those
    // values. The one arg() call fills both places of the marker.
    writeProbe(www, {QStringLiteral("index.html")}, QStringLiteral(R"(
var d=frame(0).document;
when(function(){var e=d.getElementById('%1');var i=e&&e.querySelector('img');
  return d.readyState=='complete'&&i&&i.complete},function(){
  var i=d.getElementById('%1').querySelector('img');
  var r={src:i.getAttribute('src'),w:i.naturalWidth,h:i.naturalHeight,rgb:null};
  if(i.naturalWidth>0){var k=d.createElement('canvas');k.width=i.width;k.height=i.height;var g=k.getContext('2d');
    g.drawImage(i,0,0,i.width,i.height);var v=g.getImageData(i.width>>1,i.height>>1,1,1).data;r.rgb=[v[0],v[1],v[2]];}
  done(r);
});
)").arg(block));
    const QJsonObject shown = runProbe(www);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.value(QStringLiteral("src")).toString(), file);
    QCOMPARE(shown.value(QStringLiteral("w")).toInt(), 64);
    QCOMPARE(shown.value(QStringLiteral("h")).toInt(), 48);
    QCOMPARE(shown.value(QStringLiteral("rgb")).toArray(), QJsonArray({0, 0, 255}));
}

QV_TEST_MAIN(TestOlderSite)
#include "tst_OlderSite.moc"
