/*
 * Writes one example album through its HTML and Flash writers and checks three results: the page
 * text, the start-up script and the files registered with the generation run. exampleAlbum fixes
 * the identifiers, so names can be spelled out: unid u on index.wpml gives the folder
 * vrenk_pa_index_p_u. A test first sets the album's fields, then calls a writer, and only then
 * reads the text from the site's context and the file list from its generation. Each test or row
 * builds its own AlbumSite, so no output carries over.
 */
#include "AlbumSite.h"

#include "support/FileBytes.h"

#include <QtTest>

namespace {

// Reads an expected text from the test data folder, as UTF-8.
QString golden(const QString &name)
{
    return QString::fromUtf8(fileBytes(QStringLiteral(QV_TEST_DATA "/") + name));
}

// The album of the page writer's example: 400 x 320, unid u, border 10 on index.wpml, stamp m.
void exampleAlbum(AlbumSite &site)
{
    site.data.unid = QStringLiteral("u");
    site.data.pageKey = QStringLiteral("index.wpml");
    site.data.background.border_size = 10;
    site.data.background.corner_size = 0;
    // The folder name contains the unid and the page's name, so both are set before it is asked
    // for.
    site.data.xml_definition.setFolder(site.data.outputFolderName());
    site.data.refreshDefinition();
    // Set after the refresh, so the refresh cannot replace it. The tests then expect this "m" in
    // the start-up call.
    site.data.xml_definition.definitionFile().setModification(QStringLiteral("m"));
}

// Makes the album use an external viewer. With fullScreen the viewer gets a page of its own and
// the built-in album stays; without it the viewer takes the album's place. The plugin files are
// refreshed last, once the fields they depend on are set.
void enableViewer(VrenkDataPhotoAlbum &album, bool fullScreen)
{
    album.plugin.plugin_gallery_type = QStringLiteral("simpleviewer");
    album.plugin.plugin_gallery_swf.setType(4);
    album.plugin.plugin_gallery_swf.setUrl(QStringLiteral("viewer.swf"));
    album.plugin.plugin_gallery_open_in_fullscreen = fullScreen;
    album.refreshPluginFiles();
}

} // namespace

// The album's block and start-up call in the HTML version, its record in the Flash
// version, and the files it registers with the generation run.
class TestPhotoAlbumOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void htmlBlock_data();
    void htmlBlock();
    void viewerInPage();
    void flashRecord();
    void diaporamaValues_data();
    void diaporamaValues();
    void unchangedPageRegistersOnly();
    void photosFollowZones_data();
    void photosFollowZones();

private:
    // The current directory from before the tests, put back at the end because the change affects
    // the whole process.
    QString m_previousFolder;
};

void TestPhotoAlbumOutput::initTestCase()
{
    // The full-screen viewer page's template ships in the data folder.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/data")));
}

void TestPhotoAlbumOutput::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestPhotoAlbumOutput::htmlBlock_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("fullScreenViewer");
    QTest::addColumn<int>("margin");
    QTest::newRow("plain") << false << false << 0;
    // A shadow moves the block 6 pixels right and down; the test expects its size to stay the
    // same.
    QTest::newRow("shadow") << true << false << 6;
    // A viewer in its own page keeps the built-in album in the page.
    QTest::newRow("full-screen viewer") << false << true << 0;
}

void TestPhotoAlbumOutput::htmlBlock()
{
    QFETCH(bool, shadow);
    QFETCH(bool, fullScreenViewer);
    QFETCH(int, margin);
    AlbumSite site;
    exampleAlbum(site);
    site.data.background.has_shadow = shadow;
    if (fullScreenViewer)
        enableViewer(site.data, true);
    site.data.writeHtmlVersion(&site.context, 3);

    const QString html = site.context.getHtmlVersionText();
    // The border of 10 takes 20 off each side: 400 becomes 380 and 320 becomes 300. One arg()
    // fills both left and top, because it replaces each occurrence of %1.
    const QString block = QStringLiteral("<div id=\"photo-album-main-kx-id-u\" style=\"position:absolute;z-index:1000;"
                                         "left:%1px;top:%1px;width:380px;height:300px;\"></div>")
                              .arg(margin);
    QVERIFY2(html.contains(block), qPrintable(html));
    QCOMPARE(html.count(QLatin1String("photo-album-main-")), 1);
    // The block lies inside the component's block, after its background canvas.
    QVERIFY(html.indexOf(QLatin1String("<div id=\"kx-id-u\"")) < html.indexOf(QLatin1String("canvas-u")));
    QVERIFY(html.indexOf(QLatin1String("canvas-u")) < html.indexOf(block));
    QVERIFY(html.trimmed().endsWith(QLatin1String("</div>")));

    const QString onload = site.context.getHtmlVersionOnload();
    // The album's call must be the last one in the script. Its rectangle starts 10 pixels in,
    // inside the border, and the final argument is the definition's stamp.
    QVERIFY2(onload.endsWith(QLatin1String(
                 "KX_loadPhotoAlbum('kx-id-u','vrenk_pa_index_p_u',new Rect(10,10,380,300),'m')\n")),
             qPrintable(onload));
    // The background is drawn once, and before the album is loaded on top of it.
    QCOMPARE(onload.count(QLatin1String("KX_bg('canvas-u'")), 1);
    QVERIFY(onload.indexOf(QLatin1String("KX_bg(")) < onload.indexOf(QLatin1String("KX_loadPhotoAlbum(")));
    QVERIFY(!html.contains(QLatin1String("SWFObject")));

    // The definition script lies in the album's folder and keeps its saved stamp.
    const QStringList files = site.site.generation.getGeneratedFiles();
    QVERIFY2(files.contains(QStringLiteral("vrenk_pa_index_p_u/photo-album-definition.js")),
             qPrintable(files.join(QLatin1Char(','))));
    QCOMPARE(site.data.xml_definition.definitionFile().modification(), QStringLiteral("m"));
    // The viewer's page is registered for the full-screen row and must be absent from the other
    // two.
    QCOMPARE(files.contains(QStringLiteral("vrenk_pa_index_p_u/plugin-gallery_en.html")), fullScreenViewer);
}

// A viewer inside the page replaces the built-in album completely: no album block, no background
// canvas and neither of the two start-up calls that belong to them.
void TestPhotoAlbumOutput::viewerInPage()
{
    AlbumSite site;
    exampleAlbum(site);
    enableViewer(site.data, false);
    site.data.writeHtmlVersion(&site.context, 3);
    const QString html = site.context.getHtmlVersionText();
    QVERIFY(html.contains(QLatin1String("id='flash-comp-u'")));
    QVERIFY(html.contains(QLatin1String("so.write(\"flash-comp-u\")")));
    QVERIFY(!html.contains(QLatin1String("photo-album-main-")));
    QVERIFY(!html.contains(QLatin1String("canvas-u")));
    const QString onload = site.context.getHtmlVersionOnload();
    QVERIFY2(!onload.contains(QLatin1String("KX_bg(")) && !onload.contains(QLatin1String("KX_loadPhotoAlbum(")),
             qPrintable(onload));

    // The Flash version puts the same embedding in an overlay and writes no record.
    AlbumSite flash;
    exampleAlbum(flash);
    enableViewer(flash.data, false);
    // With direct writing off, the page text is collected in the buffer that is read below.
    flash.context.setDirectWrite(false);
    flash.data.writeFlashVersion(&flash.context, 3);
    QVERIFY(flash.context.getDataText().isEmpty());
    const QString page = flash.context.getPageBuffer();
    QVERIFY2(page.contains(QLatin1String("so.write(\"flash-comp-u\")")), qPrintable(page));
    QVERIFY(page.indexOf(QLatin1String("kx-id-u")) < page.indexOf(QLatin1String("flash-comp-u")));
    // The viewer's settings file is needed in the Flash version as well, although no record is
    // written.
    QVERIFY(flash.site.generation.getGeneratedFiles().contains(QStringLiteral("vrenk_pa_index_p_u/plugin-gallery_en.xml")));
}

// Compares a whole Flash record, with one photo and one text, against a stored file. The list of
// registered files is compared whole too, so an extra file fails the test as much as a missing
// one.
void TestPhotoAlbumOutput::flashRecord()
{
    AlbumSite site;
    exampleAlbum(site);
    site.data.geometry.pos = QPoint(30, 40);
    site.data.design.b_diapo_at_startup = true;
    site.data.design.random_diaporama_startup = true;
    site.writePicture(QStringLiteral("beach.png"), QSize(40, 30));
    PhotoAlbumImage &photo = site.addPhoto(QStringLiteral("beach.png"));
    // Fixed stamps keep the record the same from run to run, which a comparison with a stored text
    // needs.
    photo.ref_img.setModification(QStringLiteral("m-beach"));
    photo.ref_img_thumb.setModification(QStringLiteral("t-beach"));
    // The "<" has to be escaped in XML, so the stored record covers that as well.
    site.addText(QStringLiteral("en"), QStringLiteral("x<y"), QStringLiteral("tip"));
    site.data.writeFlashVersion(&site.context, 3);
    const QString written = site.context.getDataText();
    const QString expected = golden(QStringLiteral("album_flash_record.txt"));
    // With this variable set the stored file is rewritten. The expected text was read just before,
    // so this run still compares with the old content and the next one with the new.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(QStringLiteral(QV_TEST_DATA "/album_flash_record.txt"), written.toUtf8());
    QCOMPARE(written, expected);
    // Photos and thumbnails go to the album's folder.
    QCOMPARE(site.site.generation.getGeneratedFiles(),
             QStringList({QStringLiteral("vrenk_pa_index_p_u/beach.png.jpg"),
                          QStringLiteral("vrenk_pa_index_p_u/th_beach.png.jpg")}));
}

void TestPhotoAlbumOutput::diaporamaValues_data()
{
    QTest::addColumn<bool>("atStartup");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QString>("expected");
    const QString plain = QStringLiteral("<random_diaporama_startup v=\"%1\"/>\n"
                                         "<default_diaporama_time v=\"3000\"/>\n");
    // Random order counts only together with the start at page load: alone it is written as 0, and
    // the row with both flags gives 1.
    QTest::newRow("random without start-up") << false << true << false << plain.arg(0);
    QTest::newRow("start-up in order") << true << false << false << plain.arg(0);
    QTest::newRow("random start-up") << true << true << false << plain.arg(1);
    // A viewer in its own page adds two lines: the flag and the page's address, made of the
    // album's folder and the English file.
    QTest::newRow("full-screen viewer")
        << false << false << true
        << plain.arg(0) + QStringLiteral("<plugin_open_fullscreen v=\"1\"/>\n"
                                         "<plugin_fullscreen_url v=\"vrenk_pa_index_p_u/plugin-gallery_en.html\"/>\n");
}

void TestPhotoAlbumOutput::diaporamaValues()
{
    QFETCH(bool, atStartup);
    QFETCH(bool, random);
    QFETCH(bool, viewer);
    QFETCH(QString, expected);
    AlbumSite site;
    exampleAlbum(site);
    site.data.design.b_diapo_at_startup = atStartup;
    site.data.design.random_diaporama_startup = random;
    if (viewer)
        enableViewer(site.data, true);
    site.data.writeFlashVersion(&site.context, 3);
    const QString text = site.context.getDataText();
    // Cuts out the text from the first tag up to, but not including, the second, so changes
    // elsewhere in the record do not affect these rows.
    const qsizetype start = text.indexOf(QLatin1String("<random_diaporama_startup "));
    const qsizetype end = text.indexOf(QLatin1String("<enabled_diaporama "));
    // indexOf gives -1 for a missing tag, so this catches either one missing before the cut is
    // made.
    QVERIFY2(start > 0 && end > start, qPrintable(text));
    QCOMPARE(text.mid(start, end - start), expected);
}

// With output switched off both writers must leave every text empty and still register the files
// the album depends on, from the definition script to the full-page background.
void TestPhotoAlbumOutput::unchangedPageRegistersOnly()
{
    AlbumSite site;
    exampleAlbum(site);
    enableViewer(site.data, true);
    site.addPhoto(QStringLiteral("beach.png"));
    site.data.design.bg_img_full_page = ImageReference(QStringLiteral("sky.png"));
    site.data.design.bg_img_full_page.setPublication(QStringLiteral("img/sky.png"));
    // Both writers run on the same site afterwards, so the list checked below is the sum of what
    // the two registered.
    site.context.setOutputEnabled(false);
    site.context.setDirectWrite(false);
    site.data.writeHtmlVersion(&site.context, 3);
    site.data.writeFlashVersion(&site.context, 3);
    QVERIFY(site.context.getHtmlVersionText().isEmpty());
    QVERIFY(site.context.getHtmlVersionOnload().isEmpty());
    QVERIFY(site.context.getDataText().isEmpty());
    QVERIFY(site.context.getPageBuffer().isEmpty());
    const QStringList files = site.site.generation.getGeneratedFiles();
    for (const char *name : {"vrenk_pa_index_p_u/photo-album-definition.js", "vrenk_pa_index_p_u/beach.png.jpg",
                             "vrenk_pa_index_p_u/th_beach.png.jpg", "vrenk_pa_index_p_u/plugin-gallery_en.xml",
                             "vrenk_pa_index_p_u/plugin-gallery_en.html", "img/sky.png"})
        QVERIFY2(files.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + QLatin1Char(' ')
                                                                 + files.join(QLatin1Char(','))));
}

void TestPhotoAlbumOutput::photosFollowZones_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("fullPagePreview");
    QTest::addColumn<bool>("photos");
    // The large photos are needed as soon as one of the two layouts has a preview zone, so only
    // this row expects none.
    QTest::newRow("no preview anywhere") << false << false << false;
    QTest::newRow("preview in the page") << true << false << true;
    QTest::newRow("preview in the full page") << false << true << true;
}

void TestPhotoAlbumOutput::photosFollowZones()
{
    QFETCH(bool, preview);
    QFETCH(bool, fullPagePreview);
    QFETCH(bool, photos);
    AlbumSite site;
    exampleAlbum(site);
    site.data.config.has_zone_preview = preview;
    // The full-page layout is on in all three rows; that way its preview flag can make the
    // difference in the last one.
    site.data.design.b_has_fullpage_config = true;
    site.data.config_fullpage.has_zone_preview = fullPagePreview;
    site.addPhoto(QStringLiteral("beach.png"));
    site.data.writeHtmlVersion(&site.context, 3);
    const QStringList files = site.site.generation.getGeneratedFiles();
    QCOMPARE(files.contains(QStringLiteral("vrenk_pa_index_p_u/beach.png.jpg")), photos);
    // Thumbnails do not depend on the preview zones and are expected in every row.
    QVERIFY(files.contains(QStringLiteral("vrenk_pa_index_p_u/th_beach.png.jpg")));
}

QV_TEST_MAIN(TestPhotoAlbumOutput)
#include "tst_PhotoAlbumOutput.moc"
