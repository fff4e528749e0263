/*
 * Takes a project with an album, slide show and gallery in their older form from conversion to
 * display in a browser. The test copies a sample site into a temporary folder, plants the older
 * components in its home page, lets the loader convert it, then opens it afresh from disk and
 * publishes it to a local FTP server. A probe script then reads the page in a headless browser and
 * returns JSON. The stages depend on each other: the order of the components on the page gives the
 * index used by the album checks, the script and the final comparisons.
 */
#include "legacy/OlderRecords.h"
#include "support/BrowserProbe.h"
#include "support/FtpPublication.h"
#include "support/SiteFixture.h"

#include "app/ProjectLoaderThread.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "publishing/PublicationRequest.h"
#include "util/FileSystemUtil.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the text block of one language. Descriptions are tied to photos by position, so they must
// be in the order of the images, and they go into the XML unescaped, so they must not contain
// quotes, ampersands or angle brackets.
QString albumTexts(const QString &lang, const QStringList &descriptions)
{
    QString text = QStringLiteral("<OBJECT type=\"LanguageDependantDataPhotoAlbum\"><lang val=\"%1\"/><items>").arg(lang);
    for (const QString &description : descriptions)
        text += QStringLiteral("<OBJECT><description val=\"%1\"/><tooltip val=\"\"/></OBJECT>").arg(description);
    return text + QStringLiteral("</items></OBJECT>");
}

// An album of three photos with texts in both languages, a slide show of two pictures and a
// gallery of two big pictures with a description and a comment each.
const QString olderComponents =
    older(QStringLiteral("WebCompPhotoAlbumData"), QRect(20, 20, 400, 320),
          QStringLiteral("<data_depend_lang>") + albumTexts(QStringLiteral("en"), {"Red one", "Green one", "Blue one"})
              + albumTexts(QStringLiteral("de"), {"Rot", "Gr\u00fcn", "Blau"})
              + QStringLiteral("</data_depend_lang><img_collection><images>"
                               "<OBJECT><img_name val=\"red.png\"/><ref_img><ref val=\"red.png\"/></ref_img>"
                               "<ref_img_thumb><ref val=\"red.png\"/></ref_img_thumb></OBJECT>"
                               "<OBJECT><img_name val=\"green.png\"/><ref_img><ref val=\"green.png\"/></ref_img>"
                               "<ref_img_thumb><ref val=\"green.png\"/></ref_img_thumb></OBJECT>"
                               "<OBJECT><img_name val=\"blue.png\"/><ref_img><ref val=\"blue.png\"/></ref_img>"
                               "<ref_img_thumb><ref val=\"blue.png\"/></ref_img_thumb></OBJECT>"
                               "</images></img_collection>"))
    + older(QStringLiteral("WebCompSlideshowData"), QRect(440, 20, 200, 150),
            QStringLiteral("<data><images><OBJECT><ref val=\"red.png\"/></OBJECT><OBJECT><ref val=\"blue.png\"/></OBJECT>"
                           "</images><slideshow_time val=\"1\"/></data>"))
    + older(QStringLiteral("WebCompGalleryData"), QRect(20, 380, 400, 320),
            QStringLiteral("<data_depend_lang><OBJECT type=\"ImageGalleryLanguageDependantData\"><lang val=\"en\"/>"
                           "<items><OBJECT><first_init val=\"false\"/><comment val=\"taken at noon\"/>"
                           "<description val=\"Green field\"/></OBJECT>"
                           "<OBJECT><comment val=\"\"/><description val=\"Blue sky\"/></OBJECT></items></OBJECT>"
                           "</data_depend_lang><images>"
                           "<OBJECT><thumbnail_image><ref val=\"red.png\"/></thumbnail_image>"
                           "<big_image><ref val=\"green.png\"/></big_image></OBJECT>"
                           "<OBJECT><thumbnail_image><ref val=\"red.png\"/></thumbnail_image>"
                           "<big_image><ref val=\"blue.png\"/></big_image></OBJECT></images>"));

} // namespace

// A site of the previous engine with an older album, slide show and gallery: opened, converted,
// rewritten, published and shown in a browser.
class TestOlderAlbumSite : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the test functions, and a failure here keeps them from
    // running.
    void initTestCase();
    void albumsArePublishedAndShown();
};

void TestOlderAlbumSite::initTestCase()
{
    // The site libraries and the album templates are found from the program's data folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestOlderAlbumSite::albumsArePublishedAndShown()
{
    // Declared first so that it is destroyed last: the folder is deleted only after the project
    // and the server below are gone.
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_SOURCE_DIR "/tests/app/data/loader_site/"), root,
                                          QString()));
    // The page and project files are edited below and the page is rewritten by the conversion, so
    // each copied file is made writable for its owner, whatever the permissions of the source
    // tree.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner);
    const QString home = root + QStringLiteral("web_pages/Home.wpml");
    // Pins the starting state of the sample site: the rest only means something if the project is
    // still marked with engine version 0.
    QVERIFY(fileBytes(root + QStringLiteral("web_project.xml")).contains("<version_web_engine val=\"0\"/>"));
    QVERIFY(replaceInFile(root + QStringLiteral("web_project.xml"), QStringLiteral("<version_tessaline_used val=\"\"/>"),
                          QStringLiteral("<version_tessaline_used val=\"1.0\"/>")));
    QVERIFY(replaceInFile(home, QStringLiteral("<multilanguage_support val=\"false\"/>"),
                          QStringLiteral("<multilanguage_support val=\"true\"/>")));
    // The closing tag is replaced by the components followed by the same tag, which keeps the page
    // well formed.
    QVERIFY(replaceInFile(home, QStringLiteral("</web_page>"),
                          QStringLiteral("<components>") + olderComponents + QStringLiteral("</components></web_page>")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("resources/images")));
    // The names must match the ref values in olderComponents. Each std::pair deduces const char *
    // for its name, so names of different length still give one element type, as the braced list
    // requires.
    for (const auto &[name, colour] : {std::pair{"red.png", QColor(255, 0, 0)}, std::pair{"green.png", QColor(0, 255, 0)},
                                       std::pair{"blue.png", QColor(0, 0, 255)}}) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(root + QStringLiteral("resources/images/") + QLatin1String(name)));
    }

    {
        // The inner scope ends the converting project before the second one opens, so what is
        // checked later comes from the files on disk and not from objects left in memory.
        WebProject project;
        QVERIFY(project.open(root, false));
        WebProject::setCurrentProject(&project);
        ProjectLoaderThread loader(nullptr, &project, false, QStringLiteral("en"));
        loader.runInCallingThread();
        // The current project is a plain pointer to a local object, so it is cleared before that
        // object goes out of scope.
        WebProject::setCurrentProject(nullptr);
        const QByteArray bytes = fileBytes(home);
        // The three older type names share this prefix, so one search covers them all. The count
        // that follows expects one new album for each.
        QVERIFY(!bytes.contains("WebComp"));
        QCOMPARE(bytes.count("type=\"VrenkDataPhotoAlbum\""), 3);
    }

    WebProject project;
    QVERIFY(project.open(root, false));
    WebPageData *homePage = project.getPage(QStringLiteral("Home.wpml"));
    QVERIFY(homePage);
    // The saved page must already be in the new form: a second opening has nothing left to
    // convert.
    QVERIFY(!homePage->convertedLegacyComponents());
    QVERIFY(homePage->unreadComponentTypes().isEmpty());
    QCOMPARE(homePage->components().size(), 3);
    // Collected in page order: 0 is the album, 1 the slide show, 2 the gallery. The script finds
    // the elements of each album by these ids.
    QStringList ids;
    for (XmlMapping *component : homePage->components()) {
        auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(component);
        QVERIFY(album);
        ids << QStringLiteral("kx-id-") + album->unid;
    }

    // The settings are changed in a local object, so they take effect only once handed back to the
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
    FtpTestServer server;
    QVERIFY(server.start());
    QString error;
    QVERIFY2(publishRequestToFtpTestServer(request, server, &error), qPrintable(error));
    const QString www = server.rootPath() + QStringLiteral("/www/");
    // Paths are relative to the www folder, as the search for index.html shows. The joined list
    // serves only as the failure message.
    const QStringList published = filesUnder(www);
    const QString list = published.join(QLatin1Char(','));
    QVERIFY2(published.contains(QStringLiteral("index.html")), qPrintable(list));
    // Each photo was produced, and each thumbnail of the albums that show a selector: the slide
    // show, a preview alone, has none.
    for (int i = 0; i < 3; ++i) {
        const auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(homePage->components().at(i));
        QCOMPARE(album->img_collection.count(), i == 0 ? 3 : 2);
        for (const PhotoAlbumImage &image : album->img_collection.images) {
            QVERIFY2(published.contains(image.ref_img.publication()), qPrintable(image.ref_img.publication() + " in " + list));
            // Loading the file proves that it holds a readable picture, not merely that a file of
            // that name arrived.
            QVERIFY(!QImage(www + image.ref_img.publication()).isNull());
            // Compares two booleans, so the thumbnail must be present for indexes 0 and 2 and must
            // be absent for index 1.
            QCOMPARE(published.contains(image.ref_img_thumb.publication()), i != 1);
        }
    }

    // The skip comes after the conversion and publication checks, so those still run on a machine
    // without a browser.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The ids are written as compact JSON, which is also a valid JavaScript array. In loaded, the
    // length test matters because every() is true for an empty list, so missing pictures would
    // count as loaded. The slide position is read twice, 3600 ms apart. With two pictures in
    // rotation only an odd number of changes shows a difference: three go 0, 1, 0, 1, while two or
    // four end where they began, so the delay and the slide time must be changed together.
    writeProbe(www, {QStringLiteral("index.html")},
               QStringLiteral("var ids=") + QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact))
                   + QStringLiteral(R"(;
var w=frame(0), d=w.document;
var main=function(i){return d.getElementById('photo-album-main-'+ids[i])};
var loaded=function(list){return list.length>0&&list.every(function(x){return x.complete&&x.naturalWidth>0})};
var imgs=function(i,c){var m=main(i);return m?Array.from(m.querySelectorAll(c)):[]};
when(function(){return d.readyState=='complete'&&w.kx_global_photo_album
    &&loaded(imgs(0,'.kx-album-thumb'))&&loaded(imgs(0,'.kx-album-photo'))
    &&loaded(imgs(1,'.kx-album-photo'))&&loaded(imgs(2,'.kx-album-thumb'))&&loaded(imgs(2,'.kx-album-photo'))},function(){
  var r={albums:[]};
  for(var i=0;i<3;i++){
    var c=main(i).querySelector('.kx-album-comment');
    r.albums.push({thumbs:imgs(i,'.kx-album-thumb').length,photo:imgs(i,'.kx-album-photo').map(function(p){return p.getAttribute('src').split('?')[0]}),
                   comment:c?c.textContent:null});
  }
  var slides=w.kx_global_photo_album[ids[1]];
  r.slideStart=slides.current;
  r.slidePhoto=r.albums[1].photo[0];
  setTimeout(function(){
    r.slideLater=slides.current;
    r.slidePhotoLater=imgs(1,'.kx-album-photo').map(function(p){return p.getAttribute('src').split('?')[0]})[0];
    done(r);
  },3600);
});
)"));
    const QJsonObject result = runProbe(www);
    const QString text = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
    QVERIFY2(!result.isEmpty(), qPrintable(text));
    const QJsonArray albums = result.value(QStringLiteral("albums")).toArray();
    QCOMPARE(albums.size(), 3);
    const QJsonObject album = albums.at(0).toObject();
    QVERIFY2(album.value(QStringLiteral("thumbs")).toInt() == 3, qPrintable(text));
    // Only the end of the address is compared: the published name keeps the source name and adds
    // .jpg.
    QVERIFY2(album.value(QStringLiteral("photo")).toArray().at(0).toString().endsWith(QStringLiteral("red.png.jpg")), qPrintable(text));
    // English is expected here, not the German "Rot". A missing comment element arrives as null,
    // which toString turns into an empty string, so that fails too.
    QCOMPARE(album.value(QStringLiteral("comment")).toString(), QStringLiteral("Red one"));
    // The slide show: the preview alone, changing picture by itself.
    const QJsonObject slides = albums.at(1).toObject();
    QVERIFY2(slides.value(QStringLiteral("thumbs")).toInt() == 0, qPrintable(text));
    // A missing value reads as 0 on both sides, which compares equal and fails the check.
    QVERIFY2(result.value(QStringLiteral("slideLater")).toInt() != result.value(QStringLiteral("slideStart")).toInt(),
             qPrintable(text));
    QVERIFY2(result.value(QStringLiteral("slidePhotoLater")).toString() != result.value(QStringLiteral("slidePhoto")).toString(),
             qPrintable(text));
    // The gallery: its big pictures, with description and comment together.
    const QJsonObject gallery = albums.at(2).toObject();
    QVERIFY2(gallery.value(QStringLiteral("thumbs")).toInt() == 2, qPrintable(text));
    // Both gallery thumbnails refer to red.png, so a green photo shows that the big picture was
    // carried over and not the thumbnail.
    QVERIFY2(gallery.value(QStringLiteral("photo")).toArray().at(0).toString().endsWith(QStringLiteral("green.png.jpg")),
             qPrintable(text));
    QVERIFY2(gallery.value(QStringLiteral("comment")).toString().contains(QStringLiteral("Green field")), qPrintable(text));
    QVERIFY2(gallery.value(QStringLiteral("comment")).toString().contains(QStringLiteral("taken at noon")), qPrintable(text));
}

// The moc output is included below because the Q_OBJECT class is declared in a source file and not
// in a header.
QV_TEST_MAIN(TestOlderAlbumSite)
#include "tst_OlderAlbumSite.moc"
