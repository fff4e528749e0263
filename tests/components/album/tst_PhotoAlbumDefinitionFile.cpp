/*
 * Generates the JavaScript definition of a photo album in a test site and checks the result at
 * several levels. Most tests fill the site with threePhotos, call generate with the site's context
 * and look at the file in the output folder; layoutVariants checks the text from scriptText
 * without a file. The browser test goes furthest: it loads the generated script in a page and
 * compares the object that the page ends up with. Stamps, language and album version steer what
 * generate does, so the tests change these between calls.
 */
#include "AlbumSite.h"

#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/HeadlessBrowser.h"
#include "references/SiteVisitor.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// Stamps derived from the name make the output repeatable: beach.png gets m-beach.png for the
// image and t-beach.png for the thumbnail. The result is the reference that addPhoto returned, so
// a caller can go on changing the photo.
PhotoAlbumImage &stampedPhoto(AlbumSite &site, const QString &name)
{
    PhotoAlbumImage &photo = site.addPhoto(name);
    photo.ref_img.setModification(QStringLiteral("m-") + name);
    photo.ref_img_thumb.setModification(QStringLiteral("t-") + name);
    return photo;
}

// Three photos, the second without a readable thumbnail, with texts in English and German.
void threePhotos(AlbumSite &site)
{
    // Picture files are made for only two of the three names; missing.png gets none, which is why
    // its thumbnail cannot be read.
    QVERIFY(site.writePicture(QStringLiteral("beach.png"), QSize(400, 300)));
    QVERIFY(site.writePicture(QStringLiteral("hill.png"), QSize(30, 40)));
    stampedPhoto(site, QStringLiteral("beach.png"));
    stampedPhoto(site, QStringLiteral("missing.png"));
    PhotoAlbumImage &hill = stampedPhoto(site, QStringLiteral("hill.png"));
    // The link gives the third photo the url that readByBrowser looks for.
    hill.img_link.setType(2);
    hill.img_link.setUrl(QStringLiteral("http://example.org/hill"));
    // Texts belong to photos by position, so "Never shown" goes with missing.png and has to drop
    // out together with it. The first and third texts hold quotes, a line feed, a backslash, a
    // carriage return and a double blank, which all need care inside a script string.
    site.addText(QStringLiteral("en"), QStringLiteral("Sunset at sea"), QStringLiteral("Sea's \"tip\""));
    site.addText(QStringLiteral("en"), QStringLiteral("Never shown"));
    site.addText(QStringLiteral("en"), QStringLiteral("Line 1\nC:\\dir\r\u00e9  x"), QStringLiteral("Hill"));
    // German has a single text, so the third photo has no comment in that language.
    site.addText(QStringLiteral("de"), QStringLiteral("Sonnenuntergang"));
    // The folder is set before the refresh because the published path starts with it, as in
    // vrenk_pa_Home_p_U/photo-album-definition.js.
    site.data.xml_definition.setFolder(site.data.outputFolderName());
    site.data.xml_definition.refreshDefinitionFile();
}

// The parts are joined without a separator, so the work path and the folder name must both end in
// a slash.
QString scriptPath(AlbumSite &site, const QString &name)
{
    return site.workPath() + site.data.outputFolderName() + name;
}

} // namespace

// The album's definition script: its text for each language, when it is written, and
// what a browser reads from it.
class TestPhotoAlbumDefinitionFile : public QObject
{
    Q_OBJECT

private slots:
    void generatedScripts();
    void unchangedNotWrittenAgain();
    void layoutVariants_data();
    void layoutVariants();
    void readByBrowser_data();
    void readByBrowser();
};

void TestPhotoAlbumDefinitionFile::generatedScripts()
{
    AlbumSite site;
    threePhotos(site);
    // Taken before generating, so the check below can tell whether generate altered the stored
    // stamp.
    const QString id = site.data.xml_definition.definitionFile().modification();
    // The same album is generated once for each language. The first language gets the plain file
    // name and the second the suffix _de, so neither overwrites the other.
    for (const char *lang : {"en", "de"}) {
        site.setLanguage(QString::fromLatin1(lang));
        QVERIFY(site.data.xml_definition.generate(&site.context, &site.data));
    }
    QCOMPARE(site.site.generation.getGeneratedFiles(),
             (QStringList{"vrenk_pa_Home_p_U/photo-album-definition.js", "vrenk_pa_Home_p_U/photo-album-definition_de.js"}));
    // The saved album keeps its plain stamp.
    QCOMPARE(site.data.xml_definition.definitionFile().modification(), id);
    QCOMPARE(site.data.xml_definition.definitionFile().publication(),
             QStringLiteral("vrenk_pa_Home_p_U/photo-album-definition.js"));

    for (const QString &name : {QStringLiteral("photo-album-definition.js"), QStringLiteral("photo-album-definition_de.js")}) {
        const QByteArray bytes = fileBytes(scriptPath(site, name));
        const QString golden = QStringLiteral("definition_") + name;
        // With QV_WRITE_GOLDEN set, the expected file is replaced by the current output first, so
        // the comparisons after it pass in that run whatever the output is. Read through the
        // changed files before keeping them.
        if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
            writeFileBytes(testData(golden), bytes);
        QV_COMPARE_TEXT(QString::fromUtf8(bytes), QString::fromUtf8(fileBytes(testData(golden))));
        // The byte comparison also catches what decoding can hide, such as different invalid UTF-8
        // bytes that turn into the same replacement character.
        QCOMPARE(bytes, fileBytes(testData(golden)));
        QVERIFY(bytes.startsWith("kx_global_photo_album[\"kx-id-U\"].layout = {selector:{rect:{x:'0',y:'0',lx:'90%',"
                                 "ly:'30%',align:1},\nth_size:{size:90,percent:true},"));
        QVERIFY(bytes.endsWith("}\n];"));
        // The unreadable thumbnail is left out; the third photo keeps the third texts.
        QCOMPARE(bytes.count("{th:"), 2);
        QVERIFY(!bytes.contains("missing.png"));
        // The comma stands in front of an entry, so leaving out the second photo must not leave a
        // stray one: hill.png follows beach.png directly.
        QVERIFY(bytes.contains("}\n,{th:\"hill.png.jpg\""));
    }
    QVERIFY(fileBytes(scriptPath(site, QStringLiteral("photo-album-definition_de.js"))).contains("Sonnenuntergang"));
}

void TestPhotoAlbumDefinitionFile::unchangedNotWrittenAgain()
{
    AlbumSite site;
    threePhotos(site);
    const QString path = scriptPath(site, QStringLiteral("photo-album-definition.js"));
    QVERIFY(site.data.xml_definition.generate(&site.context, &site.data));
    // Removing the file makes a skipped write visible, since a second write would bring it back.
    // The decision rests on the stamp and not on the file being there, and generate returns true
    // even when it writes nothing.
    QVERIFY(QFile::remove(path));
    QVERIFY(site.data.xml_definition.generate(&site.context, &site.data));
    QVERIFY(!QFile::exists(path));
    // The skipped run adds no second entry to the list.
    QCOMPARE(site.site.generation.getGeneratedFiles().size(), 1);

    // A change of the album gives the script a new stamp, and it is written again.
    site.data.updateImageSizes();
    QVERIFY(site.data.xml_definition.generate(&site.context, &site.data));
    QVERIFY(QFile::exists(path));

    // Read from a page of an older version, the script is written again too.
    const QString saved = site.data.toString(QStringLiteral("OBJECT"));
    VrenkDataPhotoAlbum older;
    // Swapping the version element turns the saved album into a version 5 one. QString::replace
    // changes the string it is called on, hence the temporary copy of the constant text.
    QVERIFY(older.fromString(QString(saved).replace(QLatin1String("<version val=\"6\"/>"), QLatin1String("<version val=\"5\"/>")),
                             QStringLiteral("OBJECT")));
    // Page key and id are copied from the first album so that both write to the path watched here.
    older.pageKey = site.data.pageKey;
    // Stored ids are lower case; this album's upper-case one is taken as it is.
    older.unid = site.data.unid;
    SiteVisitor visitor(1);
    older.acceptVisitor(&visitor);
    // Removed once more, so that the file from the previous run cannot pass for a new one.
    QVERIFY(QFile::remove(path));
    QVERIFY(older.xml_definition.generate(&site.context, &older));
    QVERIFY(QFile::exists(path));
}

// Each row sets three switches and lists pieces of text that must then appear, line breaks
// included.
void TestPhotoAlbumDefinitionFile::layoutVariants_data()
{
    QTest::addColumn<bool>("fullPage");
    QTest::addColumn<bool>("diaporama");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QStringList>("fragments");
    // A slide show that is off is written as plain false and not as an object, and an album
    // without photos still gets a def list, an empty one.
    QTest::newRow("empty album, no full page, no slide show")
        << false << false << false
        << QStringList{"has_full_page_config:false,max_img_resolution:800,plugin_fullscreen_url:'',",
                       "diaporama:false\n}\nkx_global_photo_album[\"kx-id-U\"].def = [];"};
    // The time of 4 and the start-up flag come from values that the test sets for every row; they
    // appear only because the slide show is on here.
    QTest::newRow("full page and slide show")
        << true << true << false
        << QStringList{"has_full_page_config:true,selector_fullpage:{rect:{x:'0',y:'0',lx:'100%',ly:'20%',align:1},\n",
                       "toolbar_shadow:true}\n,preview_fullpage:false\n,max_img_resolution:800,",
                       "diaporama:{time:4,\nstartup:true,\nrandom:false}\n}\n"};
    QTest::newRow("viewer in full screen")
        << false << false << true
        << QStringList{"plugin_fullscreen_url:'vrenk_pa_Home_p_U/plugin-gallery_en.html',bg_fullpage_grad:{pt1:{x:"};
}

void TestPhotoAlbumDefinitionFile::layoutVariants()
{
    QFETCH(bool, fullPage);
    QFETCH(bool, diaporama);
    QFETCH(bool, viewer);
    QFETCH(QStringList, fragments);
    AlbumSite site;
    VrenkDataPhotoAlbum &album = site.data;
    album.design.b_has_fullpage_config = fullPage;
    album.design.enabled_diaporama = diaporama;
    album.design.b_diapo_at_startup = true;
    album.default_diaporama_time = 4;
    // Set in every row, but written only where fullPage is true. The width of 100% tells this
    // selector from the normal one.
    album.config_fullpage.conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:100%;ly:20%;align:1;"));
    album.config_fullpage.has_zone_preview = false;
    if (viewer) {
        album.plugin.plugin_gallery_type = QStringLiteral("tiltviewer");
        album.plugin.plugin_gallery_swf.setType(4);
        // Called after the viewer type is set, so that the refresh works with the chosen viewer.
        album.refreshPluginFiles();
    }
    const QString text = PhotoAlbumDefinitionFile::scriptText(&site.context, &album);
    // On failure the whole script is printed, as a fragment alone would not show what differs.
    for (const QString &fragment : fragments)
        QVERIFY2(text.contains(fragment), qPrintable(text));
    // The normal preview is the same in all rows, so none of the three switches may affect it.
    QVERIFY(text.contains(QLatin1String("preview:{rect:{x:'0',y:'0',lx:'80%',ly:'65%',align:7},\nborder_size:3,\n"
                                        "border_col:'#ffffff',\nshadow:true}\n,disp_comment:true,")));
    // A missing language record is made for the file language.
    QVERIFY(album.getLanguageData(QStringLiteral("en"), false));
}

// The expected comments are HTML: a line feed becomes a br element, the accented letter a numeric
// reference, and the second of two blanks a non-breaking one, so that the browser does not merge
// them.
void TestPhotoAlbumDefinitionFile::readByBrowser_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("beachComment");
    QTest::addColumn<QString>("hillComment");
    // The backslash and the carriage return reach the browser as they were typed.
    QTest::newRow("first language") << "en" << "photo-album-definition.js" << "Sunset at sea"
                                    << "Line 1<br>C:\\dir\r&#233; &nbsp;x";
    // The hill comment is empty because only the first photo has a German text.
    QTest::newRow("second language") << "de" << "photo-album-definition_de.js" << "Sonnenuntergang" << "";
}

// Runs the script in a real browser, which proves that it is valid JavaScript and that the
// escaping gives back the right strings. The page writes the album's entry as JSON, and the checks
// below read that object.
void TestPhotoAlbumDefinitionFile::readByBrowser()
{
    QFETCH(QString, language);
    QFETCH(QString, script);
    QFETCH(QString, beachComment);
    QFETCH(QString, hillComment);
    // A machine without the browser skips the row instead of failing it.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    AlbumSite site;
    threePhotos(site);
    // Switched off so that the check for an absent selector_fullpage holds.
    site.data.design.b_has_fullpage_config = false;
    site.setLanguage(language);
    QVERIFY(site.data.xml_definition.generate(&site.context, &site.data));
    QVERIFY(QFile::exists(scriptPath(site, script)));
    // The site's album script makes the entry; this page then shows what the file gave it.
    QVERIFY(writeFileBytes(site.workPath() + QStringLiteral("album.html"),
                           "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><script>\n"
                           "var kx_global_photo_album = {'kx-id-U': {}};\n"
                           "</script><script src=\"vrenk_pa_Home_p_U/" + script.toUtf8() + "\"></script></head>\n"
                           "<body><pre id=\"out\"></pre><script>\n"
                           "document.getElementById('out').textContent = JSON.stringify(kx_global_photo_album['kx-id-U']);\n"
                           "</script></body></html>\n"));
    // The work folder is the server's root, so the page's relative script path leads into the
    // output folder.
    LocalHttpServer server(site.workPath());
    QVERIFY(server.start());
    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("album.html")), 0);
    // Load errors are checked before the values, or one failed page would look like a wrong value
    // further down.
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QJsonObject entry = run.object();
    const QJsonObject layout = entry.value(QStringLiteral("layout")).toObject();
    const QJsonObject selector = layout.value(QStringLiteral("selector")).toObject();
    QCOMPARE(selector.value(QStringLiteral("rect")).toObject().value(QStringLiteral("lx")).toString(), QStringLiteral("90%"));
    QCOMPARE(selector.value(QStringLiteral("th_size")).toObject().value(QStringLiteral("size")).toInt(), 90);
    // An alpha of 204 gives this opacity, as 204 / 255 = 0.8.
    QCOMPARE(selector.value(QStringLiteral("bg_col")).toString(), QStringLiteral("rgba(100,100,100,0.8)"));
    QCOMPARE(layout.value(QStringLiteral("has_full_page_config")).toBool(), false);
    QVERIFY(!layout.contains(QStringLiteral("selector_fullpage")));
    // This test leaves the slide show as the site sets it up, which gives an object with a time of
    // 3.
    QCOMPARE(layout.value(QStringLiteral("diaporama")).toObject().value(QStringLiteral("time")).toInt(), 3);
    const QJsonArray def = entry.value(QStringLiteral("def")).toArray();
    // Three photos give two entries, so index 1 below is the third photo.
    QCOMPARE(def.size(), 2);
    const QJsonObject beach = def.at(0).toObject();
    QCOMPARE(beach.value(QStringLiteral("fn")).toString(), QStringLiteral("beach.png.jpg"));
    QCOMPARE(beach.value(QStringLiteral("th")).toString(), QStringLiteral("beach.png.jpg"));
    QCOMPARE(beach.value(QStringLiteral("mod_th")).toString(), QStringLiteral("t-beach.png"));
    QCOMPARE(beach.value(QStringLiteral("size")).toObject().value(QStringLiteral("w")).toInt(), 400);
    QCOMPARE(beach.value(QStringLiteral("comment")).toString(), beachComment);
    const QJsonObject hill = def.at(1).toObject();
    QCOMPARE(hill.value(QStringLiteral("comment")).toString(), hillComment);
    QCOMPARE(hill.value(QStringLiteral("url")).toString(), QStringLiteral("http://example.org/hill"));
    QCOMPARE(hill.value(QStringLiteral("size")).toObject().value(QStringLiteral("h")).toInt(), 40);
    // Only the English text of this photo has a tooltip. Its quotes arrive as HTML entities, so no
    // bare quote is left in the string.
    if (language == QLatin1String("en"))
        QCOMPARE(beach.value(QStringLiteral("tooltip")).toString(), QStringLiteral("Sea&lsquo;s &#34;tip&#34;"));
}

QV_TEST_MAIN(TestPhotoAlbumDefinitionFile)
#include "tst_PhotoAlbumDefinitionFile.moc"
