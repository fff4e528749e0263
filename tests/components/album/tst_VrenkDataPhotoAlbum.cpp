/*
 * Checks the photo album record: its reading from and writing to page XML, its copying, the names
 * and sizes it derives for published files, and what it does for each kind of site visit. Tests
 * build a bare album, one filled by fillAlbum(), or one inside an AlbumSite when a project is
 * needed. Output names come from pageKey and unid, so tests that compare names depend on both.
 * Generated identifiers differ from run to run; tests therefore compare them before and after a
 * step, or overwrite them with fixed ones.
 */
#include "AlbumSite.h"

#include "app/ApplicationSettings.h"
#include "generation/FontUsage.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "references/ResourceUsageIndex.h"
#include "references/SiteVisitor.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"

#include <QtTest>

#include <memory>

namespace {

PhotoAlbumItemText itemText(const QString &description, const QString &tooltip = QString())
{
    PhotoAlbumItemText item;
    item.description = description;
    item.tooltip = tooltip;
    return item;
}

// Sets both the type and the movie, because plugin.isEnabled() asks for both, as newRecord()
// shows. Callers need this before anything that depends on an active viewer, such as the photo
// bound in imageSizes().
void enableViewer(VrenkDataPhotoAlbum &album, const QString &type = QStringLiteral("simpleviewer"))
{
    album.plugin.plugin_gallery_type = type;
    album.plugin.plugin_gallery_swf.setType(4);
    album.plugin.plugin_gallery_swf.setUrl(QStringLiteral("viewer.swf"));
}

// Every field away from its default, identifiers fixed so that the text is stable.
void fillAlbum(VrenkDataPhotoAlbum &album)
{
    // unid and pageKey come first: outputFolderName() is built from them, and the photos and the
    // definition below take their folder from it. Set later, they would leave names that belong to
    // another folder.
    album.unid = QStringLiteral("k2x9");
    album.pageKey = QStringLiteral("index.wpml");
    album.geometry.size = QSize(400, 320);
    album.background.border_size = 2;
    album.config.thumbnail_size = 64;
    album.config.thumbnail_size_is_percent = false;
    album.config_fullpage.has_zone_comment = false;
    album.images_max_resolution = 1024;
    album.custom_image_compression = 70;
    album.default_diaporama_time = 5;
    album.UI_ThumbnailSize = 40;
    album.design.b_diapo_at_startup = true;
    album.design.random_diaporama_startup = true;
    album.design.comment_font_family = QStringLiteral("Verdana");
    for (const char *name : {"beach.png", "hill.jpg"}) {
        album.img_collection.addImageNamed(QString::fromLatin1(name));
        // The reference points into the images list and is used only until the next
        // addImageNamed(), which may move the list's storage.
        PhotoAlbumImage &photo = album.img_collection.images.last();
        photo.assignPublicationNames(album.outputFolderName());
        // Each identifier includes the picture's name, so that a mix-up of the two photos, or of
        // photo and thumbnail, would show in the written text.
        photo.ref_img.setModification(QStringLiteral("big-") + QLatin1String(name));
        photo.ref_img.setModified(false);
        photo.ref_img_thumb.setModification(QStringLiteral("th-") + QLatin1String(name));
    }
    // Only the second photo gets a link and a custom tooltip, so the page text covers a photo with
    // its defaults as well as a changed one.
    album.img_collection.images[1].img_link.setType(2);
    album.img_collection.images[1].img_link.setUrl(QStringLiteral("http://example.org/"));
    album.img_collection.images[1].has_custom_tooltip = true;
    // The first call creates the English record and the second finds it again, so both items land
    // in the same record, at positions 0 and 1.
    album.getLanguageData(QStringLiteral("en"))->addItem(itemText(QStringLiteral("Sunset at sea"), QStringLiteral("on")));
    // A line break, markup characters and quotes: text that has to be escaped in XML and come back
    // unchanged.
    album.getLanguageData(QStringLiteral("en"))->addItem(itemText(QStringLiteral("Line 1\nx<y & \"z\"")));
    album.getLanguageData(QStringLiteral("de"))->addItem(itemText(QStringLiteral("Sonnenuntergang")));
    enableViewer(album);
    album.plugin.plugin_gallery_open_in_fullscreen = false;
    album.plugin.plugin_gallery_swfobject_vars.append(FlashVariable(QStringLiteral("a"), QStringLiteral("1")));
    // The same name and value a second time, on purpose: the list has to keep duplicates, and
    // pageFileKeepsEverything() expects two entries after reading.
    album.plugin.plugin_gallery_swfobject_vars.append(FlashVariable(QStringLiteral("a"), QStringLiteral("1")));
    album.plugin.plugin_gallery_xml_vars.append(FlashVariable(QStringLiteral("maxImageWidth"), QStringLiteral("640")));
    album.xml_definition.setFolder(album.outputFolderName());
    // The refresh has to come before the fixed identifiers below. Called after them, it could
    // stamp new ones, and the text would no longer match the stored page.
    album.refreshDefinition();
    album.plugin.plugin_gallery_file.setModification(QStringLiteral("xml-id"));
    album.plugin.plugin_gallery_file_fullscreen.setModification(QStringLiteral("html-id"));
    album.xml_definition.definitionFile().setModification(QStringLiteral("def-id"));
}

} // namespace

class TestVrenkDataPhotoAlbum : public QObject
{
    Q_OBJECT

private slots:
    void readFromPageFile();
    void lookups();
    void newRecord();
    void pageFileKeepsEverything();
    void olderRandomFlag_data();
    void olderRandomFlag();
    void definitionVersion_data();
    void definitionVersion();
    void assignment();
    void outputFolders_data();
    void outputFolders();
    void imageQuality_data();
    void imageQuality();
    void imageSizes_data();
    void imageSizes();
    void registrationAndNamingVisits();
    void resetVisit();
    void glyphVisit();
    void searchWordVisit_data();
    void searchWordVisit();
};

void TestVrenkDataPhotoAlbum::readFromPageFile()
{
    // The object is created from its class name and returned as the base type, so the cast checks
    // that the name leads to the right class. The unique_ptr keeps ownership; album only borrows
    // the object.
    std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataPhotoAlbum")));
    auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(made.get());
    QVERIFY(album);
    QCOMPARE(album->className(), QStringLiteral("VrenkDataPhotoAlbum"));
    // Most fields are left out of this text, and reading still succeeds. The language record names
    // its own class in the type attribute, and the className() check further down confirms that
    // such a record was made.
    QVERIFY(album->fromString(QStringLiteral(
        "<OBJECT><lang_datas><OBJECT type=\"VrenkLanguageDataPhotoAlbum\"><lang val=\"en\"/><items>"
        "<OBJECT><description val=\"Sunset at sea\"/><tooltip val=\"on\"/></OBJECT></items></OBJECT></lang_datas>"
        "<img_collection><images><OBJECT><img_name val=\"a.png\"/><ref_img_thumb><type val=\"1\"/>"
        "<synchro_publication val=\"vrenk_pa_p_k/th_a.png.jpg\"/><ref val=\"a.png\"/></ref_img_thumb></OBJECT>"
        "</images></img_collection><unid val=\"k\"/></OBJECT>"),
        QStringLiteral("OBJECT")));
    QCOMPARE(album->unid, QStringLiteral("k"));
    QCOMPARE(album->img_collection.count(), 1);
    QCOMPARE(album->getImage(0).ref_img_thumb.ref(), QStringLiteral("a.png"));
    QCOMPARE(album->getImage(0).ref_img_thumb.publication(), QStringLiteral("vrenk_pa_p_k/th_a.png.jpg"));
    // With false as second argument the lookup does not create a record, so a result here proves
    // that the language was read from the text.
    VrenkLanguageDataPhotoAlbum *english = album->getLanguageData(QStringLiteral("en"), false);
    QVERIFY(english);
    QCOMPARE(english->className(), QStringLiteral("VrenkLanguageDataPhotoAlbum"));
    QCOMPARE(english->items.size(), 1);
    QCOMPARE(english->items.at(0).description, QStringLiteral("Sunset at sea"));

    // Written back, the album reads the same.
    VrenkDataPhotoAlbum back;
    QVERIFY(back.fromString(album->toString(QStringLiteral("OBJECT")), QStringLiteral("OBJECT")));
    QCOMPARE(back.getImage(0).ref_img_thumb.publication(), QStringLiteral("vrenk_pa_p_k/th_a.png.jpg"));
    QCOMPARE(back.getLanguageData(QStringLiteral("en"), false)->items.at(0).tooltip, QStringLiteral("on"));
}

void TestVrenkDataPhotoAlbum::lookups()
{
    VrenkDataPhotoAlbum album;
    PhotoAlbumImage photo;
    photo.ref_img_thumb.setRef(QStringLiteral("b.jpg"));
    album.img_collection.addImage(photo);
    QCOMPARE(album.getImage(0).ref_img_thumb.ref(), QStringLiteral("b.jpg"));
    // An index on either side of the list gives a photo with an empty thumbnail reference, so
    // callers need no range check of their own. With one photo, 0 is valid while -1 and 1 are not.
    QVERIFY(album.getImage(-1).ref_img_thumb.ref().isEmpty());
    QVERIFY(album.getImage(1).ref_img_thumb.ref().isEmpty());

    // Looked up without creating, a missing language stays missing.
    QVERIFY(!album.getLanguageData(QStringLiteral("de"), false));
    QCOMPARE(album.lang_datas.count(), 0);
    VrenkLanguageDataPhotoAlbum *german = album.getLanguageData(QStringLiteral("de"));
    QVERIFY(german);
    QCOMPARE(german->lang, QStringLiteral("de"));
    // The same pointer comes back, and the count stays at one: asking again for a language neither
    // replaces nor doubles its record.
    QCOMPARE(album.getLanguageData(QStringLiteral("de"), false), german);
    QCOMPARE(album.lang_datas.count(), 1);
}


// Pins the values of an album that nobody has edited. They matter beyond new albums if a field is
// absent from a page, because then nothing in the text replaces them. A change here needs a look
// at the tests that start from a bare album.
void TestVrenkDataPhotoAlbum::newRecord()
{
    VrenkDataPhotoAlbum album;
    QCOMPARE(album.images_max_resolution, 800);
    QCOMPARE(album.custom_image_compression, -1);
    QCOMPARE(album.default_diaporama_time, 3);
    QCOMPARE(album.UI_ThumbnailSize, 0);
    QCOMPARE(album.img_collection.count(), 0);
    QVERIFY(!album.plugin.isEnabled());
    QVERIFY(album.plugin.plugin_gallery_open_in_fullscreen);
    QVERIFY(album.plugin.plugin_gallery_type.isEmpty());
    QVERIFY(album.design.b_has_fullpage_config);
    QVERIFY(album.hasBackground());
    QVERIFY(!album.isHtmlOverlay());
    // An identifier is there from the start, so the output folder name is complete even before the
    // album is read or edited.
    QVERIFY(!album.unid.isEmpty());
    QCOMPARE(album.xml_definition.version(), 6);
    QVERIFY(album.xml_definition.definitionFile().getRef().isEmpty());

    // A type without a movie, or a movie without a type, is no viewer.
    album.plugin.plugin_gallery_type = QStringLiteral("tiltviewer");
    QVERIFY(!album.plugin.isEnabled());
    // Setting the kind of movie is enough for isEnabled(); no URL is given here.
    album.plugin.plugin_gallery_swf.setType(4);
    QVERIFY(album.plugin.isEnabled());
    QVERIFY(!album.isHtmlOverlay());
    // The overlay needs an enabled viewer and full-screen opening switched off. That switch is on
    // by default, which is why the viewer enabled above was not an overlay yet.
    album.plugin.plugin_gallery_open_in_fullscreen = false;
    QVERIFY(album.isHtmlOverlay());
    // An unfamiliar type name still counts as a viewer; only an empty one switches it off, even
    // with the movie still set.
    album.plugin.plugin_gallery_type = QStringLiteral("other");
    QVERIFY(album.plugin.isEnabled());
    album.plugin.plugin_gallery_type.clear();
    QVERIFY(!album.plugin.isEnabled());
}

// Compares the written text with a stored page, then reads it into a second album and writes it
// again. The first comparison catches a changed format, the second a field that is written but not
// read back.
void TestVrenkDataPhotoAlbum::pageFileKeepsEverything()
{
    VrenkDataPhotoAlbum album;
    fillAlbum(album);
    const QString text = album.toString(QStringLiteral("OBJECT"));
    // With QV_WRITE_GOLDEN set, the stored page is replaced by the current output before the
    // comparison reads it. Use it after an intended change of format, and look through the
    // difference in the file.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(QStringLiteral("album_page.xml")), text.toUtf8());
    QV_COMPARE_TEXT(text, QString::fromUtf8(fileBytes(testData(QStringLiteral("album_page.xml")))));

    std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataPhotoAlbum")));
    auto *back = dynamic_cast<VrenkDataPhotoAlbum *>(made.get());
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    // The page key is handed over separately after reading, so that both albums belong to the same
    // page when their texts are compared.
    back->pageKey = album.pageKey;
    QCOMPARE(back->toString(QStringLiteral("OBJECT")), text);
    QCOMPARE(back->plugin.plugin_gallery_swfobject_vars.size(), 2);
    QCOMPARE(back->getLanguageData(QStringLiteral("de"), false)->getItem(0).description, QStringLiteral("Sonnenuntergang"));
    QCOMPARE(back->getLanguageData(QStringLiteral("en"), false)->getItem(1).description,
             QStringLiteral("Line 1\nx<y & \"z\""));
    QCOMPARE(back->xml_definition.definitionFile().modification(), album.xml_definition.definitionFile().modification());
    QCOMPARE(back->img_collection.images.at(1).img_link.url(), QStringLiteral("http://example.org/"));
}

// Older pages keep the random start flag beside the design instead of inside it. A non-empty value
// there wins over the design's own flag, whether true or false; an empty or absent one leaves the
// design's flag as it is. In each row the design flag is chosen so that the wrong rule would give
// a different result.
void TestVrenkDataPhotoAlbum::olderRandomFlag_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("designFlag");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true beside the design") << "<random_diaporama_startup val=\"true\"/>" << false << true;
    QTest::newRow("1 beside the design") << "<random_diaporama_startup val=\"1\"/>" << false << true;
    QTest::newRow("false beside the design") << "<random_diaporama_startup val=\"false\"/>" << true << false;
    QTest::newRow("empty beside the design") << "<random_diaporama_startup val=\"\"/>" << true << true;
    QTest::newRow("missing") << "" << true << true;
}

void TestVrenkDataPhotoAlbum::olderRandomFlag()
{
    QFETCH(QString, stored);
    QFETCH(bool, designFlag);
    QFETCH(bool, expected);
    VrenkDataPhotoAlbum album;
    // The design comes first in the text and the older element after it.
    const QString design = QStringLiteral("<design><random_diaporama_startup val=\"%1\"/></design>")
                               .arg(designFlag ? QStringLiteral("true") : QStringLiteral("false"));
    QVERIFY(album.fromString(QStringLiteral("<OBJECT>") + design + stored + QStringLiteral("</OBJECT>"),
                             QStringLiteral("OBJECT")));
    QCOMPARE(album.design.random_diaporama_startup, expected);
    // Written inside the design only.
    const QString text = album.toString(QStringLiteral("OBJECT"));
    // The search text ends in a space, so it matches the opening tag with its attribute but not
    // the closing tag or a longer name that begins the same way.
    QCOMPARE(text.count(QLatin1String("<random_diaporama_startup ")), 1);
    const qsizetype at = text.indexOf(QLatin1String("<random_diaporama_startup "));
    QVERIFY(at > text.indexOf(QLatin1String("<design>")) && at < text.indexOf(QLatin1String("</design>")));
}

// Version 6 is the one a new album has. A stored definition file is kept only if its version is
// the current one; a lower number and no number at all are treated alike, and the reference is
// dropped on reading.
void TestVrenkDataPhotoAlbum::definitionVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("kept");
    QTest::newRow("current") << "<version val=\"6\"/>" << true;
    QTest::newRow("older") << "<version val=\"5\"/>" << false;
    QTest::newRow("none") << "" << false;
}

void TestVrenkDataPhotoAlbum::definitionVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, kept);
    VrenkDataPhotoAlbum album;
    album.unid = QStringLiteral("k");
    album.pageKey = QStringLiteral("index.wpml");
    // The stored definition has a reference and the identifier "old" but no publication name. A
    // name found on it later has therefore been derived from unid and pageKey.
    QVERIFY(album.fromString(QStringLiteral("<OBJECT><xml_definition><definition_file><type val=\"3\"/>"
                                            "<synchro_modification val=\"old\"/><ref val=\"photo-album-definition.js\"/>"
                                            "</definition_file>%1<folder val=\"vrenk_pa_index_p_k/\"/></xml_definition>"
                                            "</OBJECT>")
                                 .arg(version),
                             QStringLiteral("OBJECT")));
    QCOMPARE(album.xml_definition.definitionFile().getRef().isEmpty(), !kept);
    SiteVisitor visitor(1);
    album.acceptVisitor(&visitor);
    // Content of another version is written again: the next visit gives it a new identifier.
    QCOMPARE(album.xml_definition.definitionFile().modification() == QLatin1String("old"), kept);
    QCOMPARE(album.xml_definition.definitionFile().getRef(), QStringLiteral("photo-album-definition.js"));
    if (!kept)
        QCOMPARE(album.xml_definition.definitionFile().publication(),
                 QStringLiteral("vrenk_pa_index_p_k/photo-album-definition.js"));
    // Both kinds of album are written with the current version, so a page read with version 5
    // counts as current the next time it is read.
    QVERIFY(album.toString(QStringLiteral("OBJECT")).contains(QLatin1String("<version val=\"6\"/>")));
}

void TestVrenkDataPhotoAlbum::assignment()
{
    VrenkDataPhotoAlbum source;
    fillAlbum(source);
    VrenkLanguageDataPhotoAlbum *english = source.getLanguageData(QStringLiteral("en"), false);

    // Assigned to itself, the album keeps its language records.
    VrenkDataPhotoAlbum &same = source;
    // If assignment emptied the target before copying, assigning to itself would lose the records.
    // The pointer taken earlier has to stay valid and still hold both English items.
    source = same;
    QCOMPARE(source.getLanguageData(QStringLiteral("en"), false), english);
    QCOMPARE(english->itemCount(), 2);

    // Made with new so that it can be deleted halfway through the test, while the source is still
    // in use.
    auto *copy = new VrenkDataPhotoAlbum;
    QCOMPARE(copy->copyFrom(&source), copy);
    QCOMPARE(copy->toString(QStringLiteral("OBJECT")), source.toString(QStringLiteral("OBJECT")));
    // The copy keeps the identifier instead of getting a new one, so it has the same output folder
    // as the source. Both names would change together if either unid or pageKey were left out.
    QCOMPARE(copy->unid, source.unid);
    QCOMPARE(copy->outputFolderName(), source.outputFolderName());
    QCOMPARE(copy->xml_definition.definitionFile().modification(), source.xml_definition.definitionFile().modification());
    QCOMPARE(copy->xml_definition.folder(), source.xml_definition.folder());

    VrenkLanguageDataPhotoAlbum *copied = copy->getLanguageData(QStringLiteral("en"), false);
    // Language records are reached through pointers, so a plain member copy would share them. The
    // edits that follow touch a language item, a photo and a viewer variable in the copy, and the
    // source must show none of them.
    QVERIFY(copied && copied != english);
    copied->items[0].description = QStringLiteral("changed");
    copy->img_collection.images[0].has_custom_tooltip = true;
    copy->plugin.plugin_gallery_swfobject_vars[0].value = QStringLiteral("9");
    QCOMPARE(english->getItem(0).description, QStringLiteral("Sunset at sea"));
    QVERIFY(!source.img_collection.images.at(0).has_custom_tooltip);
    QCOMPARE(source.plugin.plugin_gallery_swfobject_vars.at(0).value, QStringLiteral("1"));

    // Deleting the copy leaves the source's records alone.
    delete copy;
    QCOMPARE(source.getLanguageData(QStringLiteral("en"), false)->getItem(1).description,
             QStringLiteral("Line 1\nx<y & \"z\""));
    // Copying from null changes nothing and still returns the album itself; both languages are
    // there afterwards.
    QCOMPARE(source.copyFrom(nullptr), &source);
    QCOMPARE(source.lang_datas.count(), 2);
}

void TestVrenkDataPhotoAlbum::outputFolders_data()
{
    QTest::addColumn<QString>("pageKey");
    QTest::addColumn<QString>("folder");
    QTest::newRow("page") << "index.wpml" << "vrenk_pa_index_p_k3x9/";
    QTest::newRow("template") << "model.wtml" << "vrenk_pa_model_t_k3x9/";
    QTest::newRow("page named like a template") << "model.wpml" << "vrenk_pa_model_p_k3x9/";
}

void TestVrenkDataPhotoAlbum::outputFolders()
{
    QFETCH(QString, pageKey);
    QFETCH(QString, folder);
    VrenkDataPhotoAlbum album;
    album.unid = QStringLiteral("k3x9");
    album.pageKey = pageKey;
    QCOMPARE(album.outputFolderName(), folder);

    album.refreshPluginFiles();
    QCOMPARE(album.plugin.plugin_gallery_file.publication(), folder + QStringLiteral("plugin-gallery.xml"));
    QCOMPARE(album.plugin.plugin_gallery_file_fullscreen.publication(), folder + QStringLiteral("plugin-gallery.html"));
    // Publication names stay the same between refreshes, while the identifier is replaced each
    // time, which marks the content as new.
    const QString first = album.plugin.plugin_gallery_file.modification();
    QVERIFY(!first.isEmpty());
    album.refreshPluginFiles();
    QVERIFY(album.plugin.plugin_gallery_file.modification() != first);
}

void TestVrenkDataPhotoAlbum::imageQuality_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<bool>("usesDefault");
    // Zero is a valid quality, so only negative values stand for the default. A test for "not
    // positive" would break this row.
    QTest::newRow("zero is a quality") << 0 << false;
    QTest::newRow("a quality") << 65 << false;
    QTest::newRow("negative: the default") << -5 << true;
    QTest::newRow("-1: the default") << -1 << true;
}

void TestVrenkDataPhotoAlbum::imageQuality()
{
    QFETCH(int, compression);
    QFETCH(bool, usesDefault);
    VrenkDataPhotoAlbum album;
    album.custom_image_compression = compression;
    const ApplicationSettings *settings = ApplicationSettings::instance();
    // Follows the same choice as the album: the application's setting if there is a settings
    // object, otherwise 80. This lets the test pass with or without one.
    const int defaultQuality = settings ? settings->getDefaultImageQuality() : 80;
    QCOMPARE(album.imageQuality(), usesDefault ? defaultQuality : compression);
}

// The thumbnail is the largest of 120, the page's own size and, if the full page is on and has a
// selector, the full page's size: 60 and 150 give 150 with the selector and 120 without it. The
// photo bound is the maximum resolution of 1024 as soon as a full page or a viewer can show the
// photo; otherwise it is the smaller 380 x 300.
void TestVrenkDataPhotoAlbum::imageSizes_data()
{
    QTest::addColumn<int>("pageThumbnail");
    QTest::addColumn<bool>("fullPage");
    QTest::addColumn<bool>("fullPageSelector");
    QTest::addColumn<int>("fullPageThumbnail");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<int>("thumbnail");
    QTest::addColumn<QSize>("bound");
    QTest::newRow("small thumbnails take 120") << 60 << false << true << 150 << false << 120 << QSize(380, 300);
    QTest::newRow("page layout above 120") << 130 << false << true << 150 << false << 130 << QSize(380, 300);
    QTest::newRow("full-page selector larger") << 60 << true << true << 150 << false << 150 << QSize(1024, 1024);
    QTest::newRow("full page without selector") << 60 << true << false << 150 << false << 120 << QSize(1024, 1024);
    QTest::newRow("viewer bounds the photos") << 60 << false << true << 150 << true << 120 << QSize(1024, 1024);
    QTest::newRow("percent of the selector") << -50 << false << true << 150 << false << 120 << QSize(380, 300);
}

void TestVrenkDataPhotoAlbum::imageSizes()
{
    QFETCH(int, pageThumbnail);
    QFETCH(bool, fullPage);
    QFETCH(bool, fullPageSelector);
    QFETCH(int, fullPageThumbnail);
    QFETCH(bool, viewer);
    QFETCH(int, thumbnail);
    QFETCH(QSize, bound);
    AlbumSite site;
    VrenkDataPhotoAlbum &album = site.data;
    album.background.border_size = 10;
    album.images_max_resolution = 1024;
    album.custom_image_compression = 75;
    // Negative: that percentage of the selector's smaller side.
    album.config.thumbnail_size = qAbs(pageThumbnail);
    album.config.thumbnail_size_is_percent = pageThumbnail < 0;
    // Gives the percent row a selector to measure. In the other rows the thumbnail size is already
    // in pixels.
    album.config.conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:100%;ly:50%;align:1;"));
    album.design.b_has_fullpage_config = fullPage;
    album.config_fullpage.has_zone_selector = fullPageSelector;
    album.config_fullpage.thumbnail_size = fullPageThumbnail;
    album.config_fullpage.thumbnail_size_is_percent = false;
    // The viewer is enabled only in the row that asks for it, where the full page is off, so the
    // larger bound there comes from the viewer alone.
    if (viewer)
        enableViewer(album);
    site.addPhoto(QStringLiteral("a.png"));
    // Read before the update, which replaces it; the comparison below needs the earlier value.
    const QString definitionId = album.xml_definition.definitionFile().modification();
    album.updateImageSizes();
    const PhotoAlbumImage photo = album.getImage(0);
    QCOMPARE(photo.ref_img_thumb.transformation().size(), QSize(thumbnail, thumbnail));
    QCOMPARE(photo.ref_img_thumb.transformation().quality(), 75);
    QCOMPARE(photo.ref_img.transformation().size(), bound);
    QCOMPARE(photo.ref_img.transformation().quality(), 75);
    // The files built from the photos are stamped anew.
    QVERIFY(album.xml_definition.definitionFile().modification() != definitionId);
    QCOMPARE(album.plugin.plugin_gallery_file.publication(), QStringLiteral("vrenk_pa_Home_p_U/plugin-gallery.xml"));
}

void TestVrenkDataPhotoAlbum::registrationAndNamingVisits()
{
    AlbumSite site;
    VrenkDataPhotoAlbum &album = site.data;
    album.img_collection.addImageNamed(QStringLiteral("beach.png"));
    ResourceUsageIndex index;
    // The number picks the kind of visit. Kind 3 files the album's pictures in the index under the
    // owner's name and gives out no publication names; kind 4, used below, assigns them.
    SiteVisitor registration(&index, 3);
    registration.setOwnerName(QStringLiteral("Home.wpml"));
    album.acceptVisitor(&registration);
    // Only the thumbnail is filed: the page shows it first.
    QCOMPARE(index.imageEntries().value(QStringLiteral("beach.png")).size(), 1);
    QVERIFY(album.getImage(0).ref_img.publication().isEmpty());

    SiteVisitor naming(&index, 4);
    naming.setOwnerName(QStringLiteral("Home.wpml"));
    album.acceptVisitor(&naming);
    // The picture's full name is kept and .jpg added, so beach.png becomes beach.png.jpg; the
    // thumbnail gets th_ in front. Photo and thumbnail share a folder, and the prefix keeps them
    // apart.
    QCOMPARE(album.getImage(0).ref_img.publication(), QStringLiteral("vrenk_pa_Home_p_U/beach.png.jpg"));
    QCOMPARE(album.getImage(0).ref_img_thumb.publication(), QStringLiteral("vrenk_pa_Home_p_U/th_beach.png.jpg"));
    QCOMPARE(album.xml_definition.folder(), QStringLiteral("vrenk_pa_Home_p_U/"));
    QCOMPARE(album.xml_definition.definitionFile().publication(),
             QStringLiteral("vrenk_pa_Home_p_U/photo-album-definition.js"));

    // The page renamed: the script follows the album's new folder; published photos keep their names.
    album.pageKey = QStringLiteral("Start.wpml");
    // The same visitor is used again on purpose: a photo that already has a name is left alone,
    // while the definition's folder is worked out anew on each naming visit.
    album.acceptVisitor(&naming);
    QCOMPARE(album.xml_definition.folder(), QStringLiteral("vrenk_pa_Start_p_U/"));
    QCOMPARE(album.getImage(0).ref_img.publication(), QStringLiteral("vrenk_pa_Home_p_U/beach.png.jpg"));
}

// A visit of kind 6 gives photos, thumbnails and the definition a fresh start. Photo names are
// cleared, to be given again by a later naming visit, whereas the definition gets its new
// identifier and keeps a name in the album's folder.
void TestVrenkDataPhotoAlbum::resetVisit()
{
    AlbumSite site;
    VrenkDataPhotoAlbum &album = site.data;
    site.addPhoto(QStringLiteral("beach.png"));
    album.getImage(0);
    album.refreshDefinition();
    // The identifiers are saved as values before the visit, since the visit changes the album's
    // own.
    const QString thumbnailId = album.getImage(0).ref_img_thumb.modification();
    const QString definitionId = album.xml_definition.definitionFile().modification();
    const QString viewerId = album.plugin.plugin_gallery_file.modification();

    // Without a viewer type its files are left alone.
    SiteVisitor reset(6);
    album.acceptVisitor(&reset);
    QVERIFY(album.getImage(0).ref_img_thumb.modification() != thumbnailId);
    QVERIFY(album.getImage(0).ref_img_thumb.publication().isEmpty());
    QVERIFY(album.getImage(0).ref_img.publication().isEmpty());
    QVERIFY(album.xml_definition.definitionFile().modification() != definitionId);
    QCOMPARE(album.xml_definition.definitionFile().publication(),
             QStringLiteral("vrenk_pa_Home_p_U/photo-album-definition.js"));
    QCOMPARE(album.plugin.plugin_gallery_file.modification(), viewerId);

    // Setting the type name is all this test does to bring the viewer's files into the reset; it
    // does not set a movie first.
    album.plugin.plugin_gallery_type = QStringLiteral("tiltviewer");
    album.acceptVisitor(&reset);
    QVERIFY(album.plugin.plugin_gallery_file.modification() != viewerId);
    QCOMPARE(album.plugin.plugin_gallery_file.publication(), QStringLiteral("vrenk_pa_Home_p_U/plugin-gallery.xml"));
    QCOMPARE(album.plugin.plugin_gallery_file_fullscreen.publication(),
             QStringLiteral("vrenk_pa_Home_p_U/plugin-gallery.html"));
}

// Glyphs are collected only if the album draws its text as vectors; the other pass expects an
// empty list. Each pass builds its own site and collector, so nothing from the first can appear in
// the second.
void TestVrenkDataPhotoAlbum::glyphVisit()
{
    for (bool vector : {false, true}) {
        AlbumSite site;
        QVERIFY(site.writePicture(QStringLiteral("Zebra.png"), QSize(4, 4)));
        // The picture is written to disk first and the project's folders are loaded afterwards, so
        // the project can know the file when the album refers to it.
        site.site.project.loadVirtualDirectories(false);
        VrenkDataPhotoAlbum &album = site.data;
        album.text_vector = vector;
        album.design.comment_font_family = QStringLiteral("Verdana");
        site.addPhoto(QStringLiteral("Zebra.png"));
        site.addText(QStringLiteral("en"), QStringLiteral("Kq"), QStringLiteral("Tooltip"));
        SiteVisitor visitor;
        GlyphCollector glyphCollector;
        visitor.initGlyphCollection(&glyphCollector);
        album.acceptVisitor(&visitor);
        QStringList usages;
        for (const FontUsage &usage : glyphCollector.fontUsages())
            usages.append(usage.key() + QLatin1Char('=') + usage.glyphs());
        // Descriptions and names in the plain comment font, the counter in bold; never tooltips.
        const QStringList expected = vector ? QStringList{QStringLiteral("verdana_0_0= ().KZabegnpqr"),
                                                          QStringLiteral("verdana_1_0= /0123456789")}
                                            : QStringList();
        QCOMPARE(usages, expected);
    }
}

// Descriptions are listed under their language and file names under "all", since a file name
// belongs to no language. The first switch turns off both kinds of words; the second affects file
// names only.
void TestVrenkDataPhotoAlbum::searchWordVisit_data()
{
    QTest::addColumn<bool>("images");
    QTest::addColumn<bool>("fileNames");
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<QStringList>("all");
    // The collector keeps words in lower case, references included.
    const QStringList texts{"sea@u-1:1", "sunset@u-1:1"};
    QTest::newRow("both switches") << true << true << texts << QStringList{"png@u-1:1", "sunny_bay@u-1:1"};
    QTest::newRow("no file names") << true << false << texts << QStringList();
    QTest::newRow("no image indexation") << false << true << QStringList() << QStringList();
}

void TestVrenkDataPhotoAlbum::searchWordVisit()
{
    QFETCH(bool, images);
    QFETCH(bool, fileNames);
    QFETCH(QStringList, english);
    QFETCH(QStringList, all);
    AlbumSite site;
    SearchIndexationSettings &settings = site.site.project.generalSettings().searchIndexationSettings();
    settings.setImageIndexationEnabled(images);
    settings.setImageFilenameIndexationEnabled(fileNames);
    site.addPhoto(QStringLiteral("a.png"));
    site.addPhoto(QStringLiteral("sunny_bay.png"));
    // The empty text takes the first photo's place, so that "Sunset at sea" goes with the second
    // photo, at index 1.
    site.addText(QStringLiteral("en"), QString());
    site.addText(QStringLiteral("en"), QStringLiteral("Sunset at sea"), QStringLiteral("on"));
    // Without a picture reference the first photo adds no file name; otherwise png would be found
    // for it as well as for sunny_bay.png.
    site.data.img_collection.images[0].ref_img.setRef(QString());
    SiteVisitor visitor;
    SearchWordCollector wordCollector;
    visitor.initSearchWordCollection(&wordCollector);
    site.data.acceptVisitor(&visitor);
    // The short words "at" and "on" are in neither list, and sunny_bay stays one word despite its
    // underscore.
    QCOMPARE(wordCollector.countedWords(QStringLiteral("en")), english);
    QCOMPARE(wordCollector.countedWords(QStringLiteral("all")), all);
}

QV_TEST_MAIN(TestVrenkDataPhotoAlbum)
#include "tst_VrenkDataPhotoAlbum.moc"
