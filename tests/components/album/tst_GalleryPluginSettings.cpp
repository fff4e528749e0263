/*
 * Tests what a photo album makes out of its gallery plugin settings: the saved XML, the embedding
 * script, the viewer's data file and the full-screen page. A test builds its own AlbumSite, most
 * often filled by viewerAlbum, calls a writer and compares the text with a literal or, for whole
 * documents, with a golden copy. The site carries what the writers share: the language, the
 * preview and output switches and the list of generated files. The working directory is shared by
 * the whole program and decides whether the full-screen template is found, so a test that changes
 * it has to put it back.
 */
#include "AlbumSite.h"

#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "values/LanguageDependantDataPage.h"

#include <QDomDocument>
#include <QtTest>

namespace {

// Compares a written file with its golden copy, which QV_WRITE_GOLDEN rewrites.
bool matchesGolden(const QByteArray &bytes, const QString &golden, QString *difference)
{
    // The golden copy is replaced before it is read, so once the write succeeds the bytes are
    // compared with themselves. A run with the variable set therefore proves nothing about the
    // output; judge the changed golden files instead.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(golden), bytes);
    const QByteArray expected = fileBytes(testData(golden));
    *difference = firstDifference(QString::fromUtf8(bytes), QString::fromUtf8(expected));
    // The text comparison can find no difference where the bytes still differ, as with CR LF
    // against LF. Without this second look a file with the wrong line ends would pass.
    if (difference->isEmpty() && bytes != expected)
        *difference = QStringLiteral("the line ends differ");
    // The text doubles as the result: empty means equal, anything else is the message the caller
    // hands to QVERIFY2.
    return difference->isEmpty();
}

FlashVariable variable(const QString &name, const QString &value)
{
    return FlashVariable(name, value);
}

// An album of two photos, the first with a description and a link, shown by a viewer.
void viewerAlbum(AlbumSite &site, const QString &type, bool fullScreen)
{
    VrenkDataPhotoAlbum &album = site.data;
    // Comes back as the TiltViewer script variable maxJPGSize, which scriptVariables expects to be
    // 1024.
    album.images_max_resolution = 1024;
    album.plugin.plugin_gallery_type = type;
    // The viewer needs a movie to be embedded at all: pageBlock sets the type to 0 for a viewer
    // without one and then expects no block.
    album.plugin.plugin_gallery_swf.setType(4);
    album.plugin.plugin_gallery_swf.setUrl(QStringLiteral("viewer.swf"));
    album.plugin.plugin_gallery_open_in_fullscreen = fullScreen;
    album.refreshPluginFiles();
    PhotoAlbumImage &first = site.addPhoto(QStringLiteral("beach.png"));
    // Only the first photo gets a link, so the viewer documents cover a photo with one and a photo
    // without.
    first.img_link.setType(2);
    first.img_link.setUrl(QStringLiteral("http://example.org/sea"));
    site.addPhoto(QStringLiteral("hill.jpg"));
    site.addText(QStringLiteral("en"), QStringLiteral("Line 1\nCaf\u00e9 & \"bar\" <b>"));
}

} // namespace

// An album's outside gallery viewer: its settings, the script that embeds its movie,
// its data file in both viewers' formats and its full-screen page, written when they changed.
class TestGalleryPluginSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedAndRead();
    // QtTest pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row, so the two names must be changed together.
    void languageFileUrl_data();
    void languageFileUrl();
    void flashValues();
    void viewerDocuments_data();
    void viewerDocuments();
    void defaultAttributes_data();
    void defaultAttributes();
    void scriptVariables_data();
    void scriptVariables();
    void pageBlock();
    void fullScreenPage();
    void filesOfEachLanguage();
    void failuresReported();

private:
    // Working directory at the start, kept so that cleanupTestCase can return to it.
    QString m_previous;
};

void TestGalleryPluginSettings::initTestCase()
{
    // The full-screen page's template ships in the data folder.
    m_previous = QDir::currentPath();
    // The macro has to be a string literal, because it is joined to "/data" at compile time. A
    // failure here stops the run before the tests that need the template.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/data")));
}

void TestGalleryPluginSettings::cleanupTestCase()
{
    QDir::setCurrent(m_previous);
}

void TestGalleryPluginSettings::savedAndRead()
{
    GalleryPluginSettings settings;
    settings.plugin_gallery_type = QStringLiteral("tiltviewer");
    settings.plugin_gallery_swf.setType(4);
    settings.plugin_gallery_swf.setUrl(QStringLiteral("tilt.swf"));
    settings.plugin_gallery_open_in_fullscreen = false;
    // Out of order and with one name twice: a list that sorted or merged its entries would not
    // come back as three with b at the end.
    for (const char *name : {"b", "a", "b"})
        settings.plugin_gallery_swfobject_vars.append(variable(QString::fromLatin1(name), QStringLiteral("v")));
    // The ampersand has to be escaped on writing and turned back on reading, or the text could not
    // be read as XML.
    settings.plugin_gallery_xml_vars.append(variable(QStringLiteral("x"), QStringLiteral("1 & 2")));
    const QString text = settings.toString(QStringLiteral("plugin"));
    // The type comes second in the file.
    QVERIFY(text.indexOf(QLatin1String("<plugin_gallery_type")) < text.indexOf(QLatin1String("<plugin_gallery_swf>")));
    // The closing bracket ties the search to this exact tag, so that a longer tag with the same
    // beginning is not found instead.
    QVERIFY(text.indexOf(QLatin1String("<plugin_gallery_file>")) < text.indexOf(QLatin1String("<plugin_gallery_type")));
    GalleryPluginSettings back;
    QVERIFY(back.fromString(text, QStringLiteral("plugin")));
    // Writing the settings a second time compares every value the writer puts out at once. A value
    // that toString left out would be absent from both texts, which is why some are also checked
    // one by one below.
    QCOMPARE(back.toString(QStringLiteral("plugin")), text);
    QCOMPARE(back.plugin_gallery_swfobject_vars.size(), 3);
    QCOMPARE(back.plugin_gallery_swfobject_vars.at(2).name, QStringLiteral("b"));
    QVERIFY(!back.plugin_gallery_open_in_fullscreen);
    QCOMPARE(back.plugin_gallery_xml_vars.at(0).value, QStringLiteral("1 & 2"));
}

void TestGalleryPluginSettings::languageFileUrl_data()
{
    QTest::addColumn<QString>("publication");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("url");
    // Without a language the name stays as it is, with no underscore added.
    QTest::newRow("page in one language") << "vrenk_pa_index_p_k2x9/plugin-gallery.xml" << ""
                                          << "vrenk_pa_index_p_k2x9/plugin-gallery.xml";
    QTest::newRow("English page") << "vrenk_pa_index_p_k2x9/plugin-gallery.xml" << "en"
                                  << "vrenk_pa_index_p_k2x9/plugin-gallery_en.xml";
    QTest::newRow("full-screen page in German") << "vrenk_pa_index_p_k2x9/plugin-gallery.html" << "de"
                                                << "vrenk_pa_index_p_k2x9/plugin-gallery_de.html";
    // The language goes in front of the first dot of the file name, not the last: f/a.b.c in fr
    // becomes f/a_fr.b.c and not f/a.b_fr.c.
    QTest::newRow("two suffixes") << "f/a.b.c" << "fr" << "f/a_fr.b.c";
}

void TestGalleryPluginSettings::languageFileUrl()
{
    QFETCH(QString, publication);
    QFETCH(QString, language);
    QFETCH(QString, url);
    AlbumSite site;
    // The function takes no language of its own; it finds it through the context, so it has to be
    // set before the call.
    site.setLanguage(language);
    MultilangReference reference;
    reference.setPublication(publication);
    QCOMPARE(GalleryPluginSettings::languageFileUrl(&site.context, reference), url);
}

void TestGalleryPluginSettings::flashValues()
{
    AlbumSite site;
    GalleryPluginSettings &settings = site.data.plugin;
    site.data.refreshPluginFiles();
    // Before a viewer and its movie are chosen, neither the values for the movie nor a full-screen
    // address may appear.
    settings.writeFlashVersion(&site.context);
    QVERIFY(site.context.getDataText().isEmpty());
    QVERIFY(settings.fullScreenUrl(&site.context).isEmpty());

    settings.plugin_gallery_type = QStringLiteral("simpleviewer");
    settings.plugin_gallery_swf.setType(4);
    settings.plugin_gallery_open_in_fullscreen = false;
    settings.writeFlashVersion(&site.context);
    // The first call added nothing to the data text, so the whole text can be compared as the
    // output of the second call.
    QCOMPARE(site.context.getDataText(),
             QStringLiteral("<plugin_open_fullscreen v=\"0\"/>\n"
                            "<plugin_fullscreen_url v=\"vrenk_pa_Home_p_U/plugin-gallery_en.html\"/>\n"));
    // With full screen off the two differ: writeFlashVersion still writes the page's address
    // beside the 0, while fullScreenUrl gives it only when the setting is on.
    QVERIFY(settings.fullScreenUrl(&site.context).isEmpty());
    settings.plugin_gallery_open_in_fullscreen = true;
    QCOMPARE(settings.fullScreenUrl(&site.context), QStringLiteral("vrenk_pa_Home_p_U/plugin-gallery_en.html"));
}

void TestGalleryPluginSettings::viewerDocuments_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("golden");
    QTest::newRow("TiltViewer in the page") << "tiltviewer" << false << "tiltviewer_page.xml";
    QTest::newRow("TiltViewer in full screen") << "tiltviewer" << true << "tiltviewer_fullscreen.xml";
    QTest::newRow("SimpleViewer in the page") << "simpleviewer" << false << "simpleviewer_page.xml";
    QTest::newRow("SimpleViewer in full screen") << "simpleviewer" << true << "simpleviewer_fullscreen.xml";
    // The empty golden name marks a viewer for which no data is expected.
    QTest::newRow("another viewer") << "otherviewer" << true << "";
}

void TestGalleryPluginSettings::viewerDocuments()
{
    QFETCH(QString, type);
    QFETCH(bool, fullScreen);
    QFETCH(QString, golden);
    AlbumSite site;
    viewerAlbum(site, type, fullScreen);
    // One name is given twice, with 640 and then 800, and between them stands a value with a
    // placeholder and an ampersand. The golden copies fix what becomes of them, so a change in how
    // variables are merged or encoded shows there.
    site.data.plugin.plugin_gallery_xml_vars.append(variable(QStringLiteral("maxImageWidth"), QStringLiteral("640")));
    site.data.plugin.plugin_gallery_xml_vars.append(variable(QStringLiteral("title"), QStringLiteral("$vrenk.LANG & co")));
    site.data.plugin.plugin_gallery_xml_vars.append(variable(QStringLiteral("maxImageWidth"), QStringLiteral("800")));
    // The test does not create deep/folder, so the writer has to make the missing folders itself.
    const QString path = site.workPath() + QStringLiteral("deep/folder/plugin-gallery.xml");
    QVERIFY(site.data.plugin.writeViewerXmlFile(&site.context, path, &site.data));
    const QByteArray bytes = fileBytes(path);
    // The writer has already returned true here: an unknown viewer counts as success, it just
    // leaves no data behind.
    if (golden.isEmpty()) {
        QVERIFY(bytes.isEmpty());
        return;
    }
    QString difference;
    QVERIFY2(matchesGolden(bytes, golden, &difference), qPrintable(difference));
}

void TestGalleryPluginSettings::defaultAttributes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QString>("attributes");
    // The end of the root start tag as the writer fills it in by itself, closing bracket included;
    // a row puts the attributes that come earlier in front of it.
    const QString paths = QStringLiteral("imagePath=\"vrenk_pa_Home_p_U/\" thumbPath=\"vrenk_pa_Home_p_U/th_\" >");
    // The attribute is the reverse of the project's setting: blocking switched off gives "true",
    // switched on gives "false".
    QTest::newRow("right click allowed") << "" << false << "enableRightClickOpen=\"true\" " + paths;
    QTest::newRow("right click blocked") << "" << true << "enableRightClickOpen=\"false\" " + paths;
    // A user's attribute comes first, keeps its own spelling and replaces the default of the same
    // name whatever the case. Its value stays "no" even where the project would decide otherwise.
    // Script variables follow another rule, see scriptVariables_data.
    QTest::newRow("user's own, other case") << "EnableRightClickOpen" << true << "EnableRightClickOpen=\"no\" " + paths;
    // An attribute written twice would leave the file unreadable: the user's value takes its place.
    QTest::newRow("leading blank") << " enableRightClickOpen" << true << "enableRightClickOpen=\"no\" " + paths;
    // Only the default that the user named drops out; the other two still follow in their usual
    // order.
    QTest::newRow("user's image folder") << "imagePath" << true
                                         << "imagePath=\"no\" enableRightClickOpen=\"false\" "
                                            "thumbPath=\"vrenk_pa_Home_p_U/th_\" >";
    QTest::newRow("user's thumbnail folder") << "THUMBPATH" << false
                                             << "THUMBPATH=\"no\" enableRightClickOpen=\"true\" "
                                                "imagePath=\"vrenk_pa_Home_p_U/\" >";
}

void TestGalleryPluginSettings::defaultAttributes()
{
    QFETCH(QString, name);
    QFETCH(bool, blocked);
    QFETCH(QString, attributes);
    AlbumSite site;
    site.site.project.generalSettings().setBlockMouseRightClick(blocked);
    site.data.plugin.plugin_gallery_type = QStringLiteral("simpleviewer");
    site.data.plugin.plugin_gallery_open_in_fullscreen = false;
    // An empty name in the row means that the user set no variable, so none is added.
    if (!name.isEmpty())
        site.data.plugin.plugin_gallery_xml_vars.append(variable(name, QStringLiteral("no")));
    QString text;
    QTextStream stream(&text);
    // Calls the SimpleViewer writer itself instead of writeViewerXmlFile, so that the text can be
    // compared without a file in between.
    site.data.plugin.writeSimpleViewerXml(&site.context, &site.data, stream);
    stream.flush();
    // No photo: the root start tag and its end, without a line end.
    QCOMPARE(text, QStringLiteral("<simpleviewergallery ") + attributes + QStringLiteral("\n</simpleviewergallery>"));
    // Each attribute once: the document is well-formed.
    QDomDocument document;
    QVERIFY2(document.setContent(text), qPrintable(text));
}

void TestGalleryPluginSettings::scriptVariables_data()
{
    QTest::addColumn<QString>("type");
    // A flat list in which names and values take turns. The column after it holds the script lines
    // expected between the creation of the SWFObject and its parameters.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("lines");
    const QString data = QStringLiteral("vrenk_pa_Home_p_U/plugin-gallery_en.xml");
    QTest::newRow("SimpleViewer") << "simpleviewer" << QStringList()
                                  << QStringList{"so.addVariable(\"langOpenImage\", \"Open image in your browser\");",
                                                 "so.addVariable(\"xmlDataPath\", \"" + data + "\");"};
    // The lines come sorted by name and not in the order in which they are set, so a new default
    // variable has to be entered here at its sorted place.
    QTest::newRow("TiltViewer") << "tiltviewer" << QStringList()
                                << QStringList{"so.addVariable(\"maxJPGSize\", \"1024\");",
                                               "so.addVariable(\"useFlickr\", \"false\");",
                                               "so.addVariable(\"useReloadButton\", \"false\");",
                                               "so.addVariable(\"xmlURL\", \"" + data + "\");"};
    // Here names that differ in case are different variables: xmlDataPath replaces the viewer's
    // own data path, while XMLDATAPATH is kept beside it. The sorting goes by character code,
    // which puts the capital X before the small l.
    QTest::newRow("user data path wins, other case does not")
        << "simpleviewer" << QStringList{"xmlDataPath", "mine.xml", "XMLDATAPATH", "upper.xml"}
        << QStringList{"so.addVariable(\"XMLDATAPATH\", \"upper.xml\");",
                       "so.addVariable(\"langOpenImage\", \"Open image in your browser\");",
                       "so.addVariable(\"xmlDataPath\", \"mine.xml\");"};
    QTest::newRow("later of two names, encoded and substituted")
        << "other" << QStringList{"z", "first", "note", "A&B <\"\u00e9\"> $vrenk.LANG", "z", "C:\\dir", "q\"x\\", "1"}
        << QStringList{"so.addVariable(\"note\", \"A&#38;B &#60;&#34;&#233;&#34;&#62; en\");",
                       "so.addVariable(\"q\\\"x\\\\\", \"1\");", "so.addVariable(\"z\", \"C:\\\\dir\");"};
}

void TestGalleryPluginSettings::scriptVariables()
{
    QFETCH(QString, type);
    QFETCH(QStringList, variables);
    QFETCH(QStringList, lines);
    AlbumSite site;
    viewerAlbum(site, type, true);
    // Steps through the list in pairs; the bound i + 1 keeps the read of the value inside the
    // list.
    for (int i = 0; i + 1 < variables.size(); i += 2)
        site.data.plugin.plugin_gallery_swfobject_vars.append(variable(variables.at(i), variables.at(i + 1)));
    // The album is set to full screen here and to in-page in pageBlock, yet both expect the same
    // data path: the setting does not change the script of an ordinary page.
    const QString script = site.data.plugin.swfObjectScript(&site.context, &site.data, false, QStringLiteral("box"),
                                                             {{QStringLiteral("wmode"), QStringLiteral("opaque")}});
    // The movie's address is asked for and not spelled out, since only its place in the script
    // matters here; pageBlock checks how it ends.
    QStringList expected{QStringLiteral("var so = new SWFObject(\"") + site.data.plugin.plugin_gallery_swf.generatedUrl(&site.context, nullptr, 2)
                         + QStringLiteral("\", \"\", \"100%\", \"100%\", \"8\", \"\");")};
    // The call to write puts the movie into the element named by the id, so variables and
    // parameters have to come before it. The empty last string makes the join finish with a line
    // end.
    expected << lines << QStringLiteral("so.addParam(\"wmode\", \"opaque\");") << QStringLiteral("so.write(\"box\");")
             << QString();
    QV_COMPARE_TEXT(script, expected.join(QLatin1Char('\n')));
}

void TestGalleryPluginSettings::pageBlock()
{
    AlbumSite site;
    viewerAlbum(site, QStringLiteral("simpleviewer"), false);
    const QString movie = site.data.plugin.plugin_gallery_swf.generatedUrl(&site.context, nullptr, 2);
    // Guards the comparison below: an empty address would be missing from both the block and the
    // expected text, and the two would still be equal.
    QVERIFY(movie.endsWith(QLatin1String("viewer.swf")));
    // The id of the div and the one given to so.write must agree, or the script finds no element
    // for the movie. arg replaces only %1, because no digit follows the percent signs of the
    // sizes.
    QCOMPARE(site.data.plugin.htmlBlock(&site.context, &site.data),
             QStringLiteral("<div style='width:100%;height:100%' id='flash-comp-U'></div>\n"
                            "<script type=\"text/javascript\">\n<!--\n"
                            "var so = new SWFObject(\"%1\", \"\", \"100%\", \"100%\", \"8\", \"\");\n"
                            "so.addVariable(\"langOpenImage\", \"Open image in your browser\");\n"
                            "so.addVariable(\"xmlDataPath\", \"vrenk_pa_Home_p_U/plugin-gallery_en.xml\");\n"
                            "so.addParam(\"wmode\", \"transparent\");\n"
                            "so.write(\"flash-comp-U\");\n-->\n</script>\n")
                 .arg(movie));

    // A page only walked for its files, or a viewer without its movie, gives no block.
    site.context.setOutputEnabled(false);
    QVERIFY(site.data.plugin.htmlBlock(&site.context, &site.data).isEmpty());
    // Output has to be on again, otherwise the next empty block would say nothing about the
    // missing movie.
    site.context.setOutputEnabled(true);
    site.data.plugin.plugin_gallery_swf.setType(0);
    QVERIFY(site.data.plugin.htmlBlock(&site.context, &site.data).isEmpty());
}

void TestGalleryPluginSettings::fullScreenPage()
{
    AlbumSite site;
    viewerAlbum(site, QStringLiteral("simpleviewer"), true);
    auto *title = dynamic_cast<LanguageDependantDataPage *>(
        site.site.project.getPage(QStringLiteral("Home.wpml"))->languageData(QStringLiteral("en"), true));
    // The cast gives null if the page's data is of another class; the check then leaves the test
    // before title is used.
    QVERIFY(title);
    // Blanks, angle brackets and an accent, which the title of the page must show as &nbsp;,
    // &#60;, &#62; and &#233;.
    title->setWebTitle(QStringLiteral("Our <best> caf\u00e9"));
    // The file lies directly in the work folder, yet the links expected below are those of a page
    // inside vrenk_pa_Home_p_U/. They do not follow from the path given here.
    const QString path = site.workPath() + QStringLiteral("page.html");
    QVERIFY(site.data.plugin.writeFullScreenPage(&site.context, path, &site.data));
    const QByteArray bytes = fileBytes(path);
    QString difference;
    QVERIFY2(matchesGolden(bytes, QStringLiteral("fullscreen_page.html"), &difference), qPrintable(difference));
    // The movie one folder up, the data file beside the page, no parameters.
    QVERIFY(bytes.contains("new SWFObject(\"../"));
    QVERIFY(bytes.contains("so.addVariable(\"xmlDataPath\", \"plugin-gallery_en.xml\");"));
    QVERIFY(!bytes.contains("addParam"));
    QVERIFY(bytes.contains("<title>Our&nbsp;&#60;best&#62;&nbsp;caf&#233;</title>"));
    QVERIFY(bytes.startsWith("<!DOCTYPE html>"));

    // A preview marks the page as local so that the browser runs its script.
    site.site.request.Preview = true;
    // Goes over the file of the first call, so the old content must be replaced and the mark must
    // stand ahead of the doctype.
    QVERIFY(site.data.plugin.writeFullScreenPage(&site.context, path, &site.data));
    QVERIFY(fileBytes(path).startsWith("<!-- saved from url=(0013)about:internet -->\n<!DOCTYPE html>"));
}

void TestGalleryPluginSettings::filesOfEachLanguage()
{
    AlbumSite site;
    viewerAlbum(site, QStringLiteral("tiltviewer"), true);
    site.addText(QStringLiteral("de"), QStringLiteral("Strand"));
    // Taken before the first run, to show afterwards that generating the files leaves the album's
    // own stamp as it was.
    const QString xmlId = site.data.plugin.plugin_gallery_file.modification();
    for (const char *lang : {"en", "de"}) {
        // One settings object serves the languages in turn; the data file is listed before the
        // page within each of them.
        site.setLanguage(QString::fromLatin1(lang));
        site.data.plugin.generatePluginFiles(&site.context, &site.data);
    }
    QCOMPARE(site.site.generation.getGeneratedFiles(),
             (QStringList{"vrenk_pa_Home_p_U/plugin-gallery_en.xml", "vrenk_pa_Home_p_U/plugin-gallery_en.html",
                          "vrenk_pa_Home_p_U/plugin-gallery_de.xml", "vrenk_pa_Home_p_U/plugin-gallery_de.html"}));
    const QString folder = site.workPath() + QStringLiteral("vrenk_pa_Home_p_U/");
    const QByteArray english = fileBytes(folder + QStringLiteral("plugin-gallery_en.xml"));
    const QByteArray german = fileBytes(folder + QStringLiteral("plugin-gallery_de.xml"));
    QVERIFY(english.contains("<description>Line 1&#10;Caf&#233;"));
    QVERIFY(german.contains("<description>Strand</description>"));
    QVERIFY(QFile::exists(folder + QStringLiteral("plugin-gallery_de.html")));
    // The saved stamps are put back.
    QCOMPARE(site.data.plugin.plugin_gallery_file.modification(), xmlId);
    // The language is added only to the name of the written file. If it stayed in the reference,
    // the next language would be added to it as well, giving plugin-gallery_en_de.xml.
    QCOMPARE(site.data.plugin.plugin_gallery_file.publication(), QStringLiteral("vrenk_pa_Home_p_U/plugin-gallery.xml"));
    QCOMPARE(site.data.plugin.plugin_gallery_file_fullscreen.publication(),
             QStringLiteral("vrenk_pa_Home_p_U/plugin-gallery.html"));

    // Unchanged, nothing is written again, though the files stay part of the site.
    QVERIFY(QFile::remove(folder + QStringLiteral("plugin-gallery_de.xml")));
    QVERIFY(QFile::remove(folder + QStringLiteral("plugin-gallery_de.html")));
    site.data.plugin.generatePluginFiles(&site.context, &site.data);
    QVERIFY(!QFile::exists(folder + QStringLiteral("plugin-gallery_de.xml")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("plugin-gallery_de.html")));
    // The German names were in the list already and must not be entered a second time.
    QCOMPARE(site.site.generation.getGeneratedFiles().size(), 4);

    // In the page, no full-screen page; without a viewer, nothing at all.
    AlbumSite inPage;
    viewerAlbum(inPage, QStringLiteral("simpleviewer"), false);
    inPage.data.plugin.generatePluginFiles(&inPage.context, &inPage.data);
    QCOMPARE(inPage.site.generation.getGeneratedFiles(), QStringList{"vrenk_pa_Home_p_U/plugin-gallery_en.xml"});
    AlbumSite none;
    none.data.refreshPluginFiles();
    none.data.plugin.generatePluginFiles(&none.context, &none.data);
    QVERIFY(none.site.generation.getGeneratedFiles().isEmpty());
}

void TestGalleryPluginSettings::failuresReported()
{
    AlbumSite site;
    viewerAlbum(site, QStringLiteral("simpleviewer"), true);
    // Folders where the files should go: neither can be written.
    const QString folder = site.workPath() + QStringLiteral("vrenk_pa_Home_p_U/");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("plugin-gallery_en.xml")));
    site.data.plugin.generatePluginFiles(&site.context, &site.data);
    // A file that fails does not hold up the other: the page is written and listed, while the data
    // file is left out of the list.
    QCOMPARE(site.site.generation.getGeneratedFiles(), QStringList{"vrenk_pa_Home_p_U/plugin-gallery_en.html"});
    // The name has to be free before the next run; rmdir succeeds only on an empty folder.
    QVERIFY(QDir().rmdir(folder + QStringLiteral("plugin-gallery_en.xml")));
    // Not counted as up to date: the next run writes it.
    site.data.plugin.generatePluginFiles(&site.context, &site.data);
    QVERIFY(QFile::exists(folder + QStringLiteral("plugin-gallery_en.xml")));

    // Without its template the full-screen page is not part of the site.
    AlbumSite missing;
    viewerAlbum(missing, QStringLiteral("simpleviewer"), true);
    // Away from the data folder the template is not found, which is the failure wanted here.
    QVERIFY(QDir::setCurrent(missing.dir.path()));
    missing.data.plugin.generatePluginFiles(&missing.context, &missing.data);
    // Goes back before the results are checked: a failed check leaves the function at once, and
    // what runs later would then start from the wrong folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/data")));
    // The data file does not depend on the template and is still written.
    QCOMPARE(missing.site.generation.getGeneratedFiles(), QStringList{"vrenk_pa_Home_p_U/plugin-gallery_en.xml"});
    QVERIFY(!QFile::exists(missing.workPath() + QStringLiteral("vrenk_pa_Home_p_U/plugin-gallery_en.html")));
}

QV_TEST_MAIN(TestGalleryPluginSettings)
#include "tst_GalleryPluginSettings.moc"
