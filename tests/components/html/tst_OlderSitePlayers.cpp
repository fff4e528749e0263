/*
 * Carries an older site through conversion to a page shown in a browser. Older component records
 * are written into a copy of a sample site, the loader converts them in one project object, and a
 * second one opens the result, adds a block of the user's own code and publishes to a local FTP
 * server. The published folder is then searched for the files it must hold and loaded in a
 * browser, whose report is compared with the rectangles the components started from. The order
 * matters, because each stage reads what the one before it left on disk.
 */
#include "legacy/OlderRecords.h"
#include "support/BrowserProbe.h"
#include "support/FtpPublication.h"
#include "support/PhpTestServer.h"
#include "support/ProcessWait.h"
#include "support/SiteFixture.h"

#include "app/ProjectLoaderThread.h"
#include "components/html/VrenkDataHtml.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "publishing/PublicationRequest.h"
#include "resources/ProjectFileRegistry.h"
#include "util/FileSystemUtil.h"

#include <QDataStream>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These rectangles are written into the older records and later compared with the browser's
// layout, so conversion and publishing must keep each one to the pixel. They do not overlap, and
// the custom block added at y 500 lies below them all, as the lowest one ends at 460.
const QRect formRect(20, 20, 300, 160);
const QRect menuRect(340, 20, 400, 30);
const QRect soundRect(20, 220, 200, 30);
const QRect videoRect(240, 220, 320, 240);
const QRect waveRect(600, 220, 120, 40);
const QRect clipRect(600, 280, 160, 120);

// One of each older kind of this page: form, menu, both players of the site's own player and
// both plug-in players.
QString pageComponents()
{
    // The order of the six records counts: the converted class names and the names used in the
    // browser report are matched to them by position. The menu labels are a flat list that follows
    // a walk through the tree of childs, so Home comes first, then Products with its two children
    // Tools and Parts, then News. The media at loopback addresses need not load, since the checks
    // look for the player elements and not for their content.
    return older(QStringLiteral("WebCompFormData"), formRect,
                 QStringLiteral("<data_depend_lang><OBJECT type=\"LanguageDependantDataForm\"><lang val=\"\"/>"
                                "<labels val=\"Name;Message\"/></OBJECT></data_depend_lang>"
                                "<nb_form_fields val=\"2\"/><form_items><OBJECT><type val=\"1\"/></OBJECT>"
                                "<OBJECT><type val=\"1\"/><is_mandatory val=\"true\"/></OBJECT></form_items>"
                                "<form_email_title val=\"Contact\"/><form_email val=\"me@example.org\"/>"))
           + older(QStringLiteral("WebCompDynamicMenuData"), menuRect,
                   QStringLiteral("<data_depend_lang><OBJECT type=\"DynMenuLanguageDependantData\"><lang val=\"\"/>"
                                  "<data><OBJECT><label val=\"Home\"/><root_width val=\"80\"/></OBJECT>"
                                  "<OBJECT><label val=\"Products\"/><root_width val=\"90\"/></OBJECT>"
                                  "<OBJECT><label val=\"Tools\"/><sub_width val=\"120\"/></OBJECT>"
                                  "<OBJECT><label val=\"Parts\"/><sub_width val=\"120\"/></OBJECT>"
                                  "<OBJECT><label val=\"News\"/><root_width val=\"80\"/></OBJECT></data>"
                                  "<sub_ext_width val=\"100\"/><index_visible_topmenu val=\"2\"/></OBJECT>"
                                  "</data_depend_lang><menu_data><childs>"
                                  "<OBJECT><data><link><type val=\"1\"/><url val=\"Home.wpml\"/></link></data></OBJECT>"
                                  "<OBJECT><childs><OBJECT/><OBJECT/></childs></OBJECT><OBJECT/></childs></menu_data>"))
           + older(QStringLiteral("WebCompFlashSoundData"), soundRect,
                   QStringLiteral("<data><file><type val=\"2\"/><url val=\"http://127.0.0.1:1/tune.mp3\"/></file></data>"))
           + older(QStringLiteral("WebCompFlashVideoData"), videoRect,
                   QStringLiteral("<data><file><type val=\"2\"/><url val=\"http://127.0.0.1:1/clip.mp4\"/></file></data>"))
           + older(QStringLiteral("WebCompSoundData"), waveRect,
                   QStringLiteral("<html_data><link><type val=\"4\"/><url val=\"Tom &amp; Jerry.wav\"/></link>"
                                  "</html_data>"))
           + older(QStringLiteral("WebCompVideoData"), clipRect,
                   QStringLiteral("<html_data><link><type val=\"2\"/><url val=\"http://127.0.0.1:1/clip.avi\"/>"
                                  "</link></html_data>"));
}

// A tenth of a second of silence that browsers decode.
QByteArray waveFile()
{
    // Eight-bit wave samples are unsigned, so 0x80 is the middle level and stands for silence. At
    // 8000 samples a second, 800 of them last 0.1 seconds.
    const QByteArray samples(800, char(0x80));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Wave files store numbers with the low byte first, while QDataStream starts out with the high
    // byte first.
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData adds no length in front of the text, as the stream operator would do for a
    // character string.
    out.writeRawData("RIFF", 4);
    // This size covers all that follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header and the samples. That makes 36 + 800 = 836, and 844 bytes for the whole
    // file.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk holds 16 bytes: uncompressed samples, one channel, 8000 samples a second,
    // 8000 bytes a second, 1 byte per sample frame and 8 bits per sample. The byte rate is the
    // product of rate and frame size, so these values have to change together.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return bytes;
}

} // namespace

// An earlier-engine site whose page holds older forms, menus and players: opened, converted,
// published and shown in a browser.
class TestOlderSitePlayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertedSiteIsPublishedAndShown();
};

void TestOlderSitePlayers::initTestCase()
{
    // Changes the working folder of the whole process and does not set it back, so later relative
    // paths start from the build folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestOlderSitePlayers::convertedSiteIsPublishedAndShown()
{
    QTemporaryDir folder;
    // The trailing slash is part of the value, since the paths below are made by plain
    // concatenation.
    const QString root = folder.path() + QLatin1Char('/');
    QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_SOURCE_DIR "/tests/app/data/loader_site/"), root,
                                          QString()));
    // Files that are read-only in the copy would stop the edits and the conversion below from
    // writing to them.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner);
    const QString home = root + QStringLiteral("web_pages/Home.wpml");
    // Confirms the starting point: the sample still declares web engine 0 before the loader works
    // on it.
    QVERIFY(fileBytes(root + QStringLiteral("web_project.xml")).contains("<version_web_engine val=\"0\"/>"));
    QVERIFY(replaceInFile(root + QStringLiteral("web_project.xml"), QStringLiteral("<version_tessaline_used val=\"\"/>"),
                          QStringLiteral("<version_tessaline_used val=\"1.0\"/>")));
    QVERIFY(replaceInFile(home, QStringLiteral("</web_page>"),
                          QStringLiteral("<components>") + pageComponents() + QStringLiteral("</components></web_page>")));

    QStringList classes;
    {
        // This project lives in its own scope, so the checks after it work with what the
        // conversion left on disk and not with objects still in memory.
        WebProject project;
        QVERIFY(project.open(root, false));
        QVERIFY(QDir().mkpath(project.projectContext().filesPath()));
        // The sound file is put in place before the loader runs, so the link to it leads to a real
        // file during the conversion.
        QVERIFY(writeFileBytes(project.projectContext().filesPath() + QStringLiteral("Tom & Jerry.wav"), waveFile()));
        WebProject::setCurrentProject(&project);
        ProjectLoaderThread loader(nullptr, &project, false, QStringLiteral("en"));
        // Runs the loader's work in this thread, so the conversion is over when the call returns
        // and the page file can be read at once.
        loader.runInCallingThread();
        // Cleared before the project goes out of scope, as the global pointer would otherwise
        // outlive the object.
        WebProject::setCurrentProject(nullptr);
        // The older class names start with WebComp and the new ones do not, so a single record
        // left unconverted in the file would show up here.
        QVERIFY(!fileBytes(home).contains("WebComp"));
        WebPageData *page = project.getPage(QStringLiteral("Home.wpml"));
        QVERIFY(page);
        for (XmlMapping *component : page->components())
            classes << component->className();
    }
    // The site's own players keep a class for sound and one for video, while both plug-in players
    // turn into plain HTML blocks.
    QCOMPARE(classes, QStringList({QStringLiteral("VrenkDataForm"), QStringLiteral("VrenkDataDynMenu"),
                                   QStringLiteral("VrenkDataSound"), QStringLiteral("VrenkDataVideo"),
                                   QStringLiteral("VrenkDataHtml"), QStringLiteral("VrenkDataHtml")}));

    WebProject project;
    QVERIFY(project.open(root, false));
    WebPageData *page = project.getPage(QStringLiteral("Home.wpml"));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 6);
    // The site's own files are known to its file list, as the older site's were.
    ProjectFileEntry entry;
    entry.setKey(QStringLiteral("Tom & Jerry.wav"));
    entry.setIdModif(QStringLiteral("m-tom"));
    project.fileRegistry()->insert(entry);
    // A block of the user's own code plays the same file, its name written as it must be in
    // an attribute.
    auto *custom = new VrenkDataHtml;
    custom->unid = QStringLiteral("custom");
    custom->geometry.pos = QPoint(20, 500);
    custom->geometry.size = QSize(300, 60);
    // The token spells the ampersand as an entity, while the file on disk and the registry key
    // have the bare character. Checking the token against the files therefore works only if the
    // entity is decoded first.
    custom->html_data.setCode(QStringLiteral("<audio id=\"tj\" controls src=\"KX_INTERN_URL[Tom &amp; Jerry.wav]\"></audio>"));
    page->components().append(custom);
    // What the editor does: the attached files follow the typed code, and the tokens are checked
    // against the files when the block is shown again.
    for (XmlMapping *component : page->components()) {
        // Three of the seven components pass this cast: the converted wave and clip players and
        // the custom block.
        if (auto *block = dynamic_cast<VrenkDataHtml *>(component)) {
            block->html_data.rebuildAttachedFiles();
            block->html_data.validateInternalUrls(project.projectContext().filesPath());
            // A token whose file could not be found would carry the *invalid* marker after the
            // check above.
            QVERIFY2(!block->html_data.code().contains(QLatin1String("*invalid*")), qPrintable(block->html_data.code()));
        }
    }
    // Saved before the site is refreshed and published, so that the page file holds the custom
    // block too.
    QVERIFY(page->save());
    // This is a copy of the settings, so the change counts only once it is set back on the
    // project.
    ProjectGeneralSettings settings = project.generalSettings();
    settings.setHasWebRenderingFlash(false);
    project.setGeneralSettings(settings);
    QVERIFY(project.webLibraries());
    project.webLibraries()->update();
    project.refreshWebSite();
    PublicationRequest request;
    request.project = &project;
    request.WorkPath = project.projectContext().distantPath();
    // The server stays in scope to the end of the test, because the browser checks read the files
    // under its root folder.
    FtpTestServer server;
    QVERIFY(server.start());
    QString error;
    QVERIFY2(publishRequestToFtpTestServer(request, server, &error), qPrintable(error));
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QStringList published = filesUnder(www);
    const QString list = published.join(QLatin1Char(','));
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(list));
    // The plug-in player's project file is published with the site.
    QVERIFY2(published.contains(QStringLiteral("tessaline_files/Tom & Jerry.wav")), qPrintable(list));
    // Part of the form script's name is not fixed, so it is found by the known part and its
    // extension. If several files match, the last one is taken.
    QString script;
    for (const QString &file : published)
        if (file.contains(QLatin1String("vrenk_form_post_")) && file.endsWith(QLatin1String(".php")))
            script = file;
    QVERIFY2(!script.isEmpty(), qPrintable(list));
    // PHP checks the syntax without running the script, and -n keeps a local configuration file
    // out of it. Without PHP this check is left out and the test goes on.
    if (!PhpTestServer::program().isEmpty()) {
        QProcess lint;
        QvTest::startHelper(lint, PhpTestServer::program(), {QStringLiteral("-n"), QStringLiteral("-l"), www + script});
        QVERIFY(QvTest::waitForProcess(lint));
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardOutput().constData());
    }

    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // Names for the first six components in page order. The custom block comes seventh and is
    // reached through its own element id, tj.
    const QStringList names = {QStringLiteral("form"),  QStringLiteral("menu"), QStringLiteral("sound"),
                               QStringLiteral("video"), QStringLiteral("wave"), QStringLiteral("clip")};
    QJsonObject blocks;
    // The ids are read from the components, so the probe does not rely on the values they have
    // after the conversion.
    for (qsizetype i = 0; i < names.size(); ++i)
        blocks.insert(names.at(i),
                      QStringLiteral("kx-id-") + dynamic_cast<VrenkDataGeneric *>(page->components().at(i))->unid);
    // The probe measures each block against its offset parent, so where the page's container sits
    // in the window does not matter. It then moves the mouse over Products and waits 100 ms before
    // counting the entries of the panels. Last, it fetches the plug-in's file and waits until the
    // audio element knows its length or reports an error. The report is sent from that last step,
    // so an earlier step that stalls leaves no result.
    writeProbe(www, {QStringLiteral("index.html")},
               QStringLiteral("var blocks=") + QString::fromUtf8(QJsonDocument(blocks).toJson(QJsonDocument::Compact))
                   + QStringLiteral(R"(;
var w=frame(0), d=w.document;
var el=function(u){return d.getElementById(blocks[u])};
when(function(){return d.readyState=='complete'},function(){
  var r={};
  Object.keys(blocks).forEach(function(u){
    var e=el(u);
    if(!e){r[u]=null;return;}
    var p=e.offsetParent, b=e.getBoundingClientRect(), o=p?p.getBoundingClientRect():{left:0,top:0};
    r[u]={x:Math.round(b.left-o.left),y:Math.round(b.top-o.top),w:Math.round(b.width),h:Math.round(b.height),
          fields:e.querySelectorAll('input[type=text],input:not([type]),textarea').length,
          buttons:e.querySelectorAll('div[style*="cursor:pointer"]').length,
          audio:e.querySelectorAll('audio').length,video:e.querySelectorAll('video').length,
          embed:e.querySelectorAll('embed').length,text:e.innerText,html:e.innerHTML};
  });
  var cells=Array.from(el('menu').querySelectorAll('td'));
  r.menuCells=cells.length;
  var products=cells.filter(function(c){return c.textContent.indexOf('Products')>=0})[0];
  if(products) products.dispatchEvent(new w.MouseEvent('mouseover',{bubbles:true}));
  setTimeout(function(){
    r.panels=Array.from(d.querySelectorAll('#dynmenu-container .kx-dynmenu-panel')).map(function(p){
      return p.children.length});
    // Both players reach "Tom & Jerry.wav" at its published address.
    var embed=el('wave').querySelector('embed'), tj=d.getElementById('tj');
    r.embedSrc=embed?decodeURIComponent(embed.src):null;
    r.audioSrc=tj?decodeURIComponent(tj.src):null;
    fetch(embed.src).then(function(x){return x.ok?x.arrayBuffer():null},function(){return null}).then(function(b){
      r.embedBytes=b?b.byteLength:-1;
      when(function(){return tj.readyState>=1||tj.error},function(){
        r.audioDuration=tj.duration;r.audioError=!!tj.error;done(r);});
    });
  },100);
});
)"));
    const QJsonObject result = runProbe(www);
    QVERIFY(!result.isEmpty());
    const struct
    {
        const char *name;
        QRect rect;
    } expected[] = {{"form", formRect},   {"menu", menuRect}, {"sound", soundRect},
                    {"video", videoRect}, {"wave", waveRect}, {"clip", clipRect}};
    for (const auto &component : expected) {
        // A block missing from the page is reported as null, which reads as an empty object, so
        // the check below fails with the component's name.
        const QJsonObject shown = result.value(QString::fromLatin1(component.name)).toObject();
        QVERIFY2(!shown.isEmpty(), component.name);
        const QRect at(shown.value(QStringLiteral("x")).toInt(), shown.value(QStringLiteral("y")).toInt(),
                       shown.value(QStringLiteral("w")).toInt(), shown.value(QStringLiteral("h")).toInt());
        // On failure the message gives the place and size found, in the form "menu: 340,20
        // 400x30".
        QVERIFY2(at == component.rect, qPrintable(QString::fromLatin1(component.name) + QStringLiteral(": %1,%2 %3x%4")
                                                      .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
    }
    // A missing name or key reads as 0, so the counts below fail without a separate check for
    // presence.
    const auto count = [&](const char *name, const char *key) {
        return result.value(QString::fromLatin1(name)).toObject().value(QString::fromLatin1(key)).toInt();
    };
    QCOMPARE(count("form", "fields"), 2);
    QCOMPARE(count("form", "buttons"), 2);
    const QJsonObject form = result.value(QStringLiteral("form")).toObject();
    // The labels are stored in one text with a semicolon between them, so finding the second one
    // shows that the text was split and all of it was used.
    QVERIFY2(form.value(QStringLiteral("text")).toString().contains(QStringLiteral("Message")),
             qPrintable(form.value(QStringLiteral("text")).toString()));
    // The menu has three top entries. More cells are allowed, because the table may use some for
    // its layout.
    QVERIFY(result.value(QStringLiteral("menuCells")).toInt() >= 3);
    // A single panel with two entries, Tools and Parts, must exist after the mouse has moved over
    // Products.
    QCOMPARE(result.value(QStringLiteral("panels")).toArray(), QJsonArray({2}));
    // The site's own players show as audio and video elements, while the plug-in players keep
    // their embed element.
    QCOMPARE(count("sound", "audio"), 1);
    QCOMPARE(count("video", "video"), 1);
    QCOMPARE(count("wave", "embed"), 1);
    QCOMPARE(count("clip", "embed"), 1);
    const QString json = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
    // The probe has decoded the address, so the name can be compared with its blanks and bare
    // ampersand. Only the end is compared, which leaves the front of the address open.
    QVERIFY2(result.value(QStringLiteral("embedSrc")).toString().endsWith(QStringLiteral("/tessaline_files/Tom & Jerry.wav")),
             qPrintable(json));
    QVERIFY2(result.value(QStringLiteral("audioSrc")).toString().endsWith(QStringLiteral("/tessaline_files/Tom & Jerry.wav")),
             qPrintable(json));
    // A failed fetch reports -1, so the 844 bytes can match only if the whole file was delivered.
    QCOMPARE(result.value(QStringLiteral("embedBytes")).toInt(), int(waveFile().size()));
    QVERIFY2(!result.value(QStringLiteral("audioError")).toBool(), qPrintable(json));
    // The sound lasts 0.1 seconds, and the lower limit leaves room for a browser that rounds. A
    // length that is missing or not a number reads as 0 and fails.
    QVERIFY2(result.value(QStringLiteral("audioDuration")).toDouble() > 0.05, qPrintable(json));
}

QV_TEST_MAIN(TestOlderSitePlayers)
#include "tst_OlderSitePlayers.moc"
