/*
 * Checks the site models in the program's library folder through the model, the generation, a
 * browser and the editor. The data-driven tests take one row for each model folder found on disk,
 * so a model added there is tested without a change here. For the browser tests NewSite copies a
 * model to a temporary folder, opens it, refreshes it with the loader and saves it, and its
 * preview is generated after that. The other tests open a model directly or through
 * SiteViewFixture, and compare pictures or stored components before and after the editor has shown
 * them.
 */
#include "app/ApplicationSettings.h"
#include "app/ProjectLoaderThread.h"
#include "canvas/SiteViewFixture.h"
#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "util/AsyncImage.h"
#include "util/FileSystemUtil.h"

#include "support/BrowserProbe.h"
#include "support/FileBytes.h"
#include "support/SavedComponent.h"
#include "support/SavedMembers.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// The model sites shipped with the program, from which new sites start: each opens on its home
// page, shows in a browser what its picture shows, and its picture in the site chooser is the
// snapshot that the editor writes of that home page.
class tst_LibrarySites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptySiteOpensOnItsHomePage();
    void modelsShowTheirPagesInABrowser_data();
    void modelsShowTheirPagesInABrowser();
    void storedFlashSiteKeepsItsFlashPage();
    void chooserPictureIsTheEditorsSnapshot_data();
    void chooserPictureIsTheEditorsSnapshot();
    void shownPagesKeepTheirStoredComponents_data();
    void shownPagesKeepTheirStoredComponents();
};

namespace {

// The models are taken from the source tree, so a picture rewritten by the chooser test lands
// among the sources. Callers append the model's name directly, so the result has to end with a
// slash.
QString librarySource()
{
    return QStringLiteral(QV_SOURCE_DIR "/data/") + ApplicationSettings::getLibrarySitesFolder();
}

// Adds one row per model folder, sorted by name. The two names checked first are used literally by
// tests here, and their check turns a misplaced or empty library folder into a failure instead of
// a run without rows.
void addModelRows()
{
    QTest::addColumn<QString>("model");
    const QStringList models = QDir(librarySource()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(models.contains(QStringLiteral("empty")));
    QVERIFY(models.contains(QStringLiteral("portfolio")));
    for (const QString &model : models)
        QTest::newRow(qPrintable(model)) << model;
}

// A new site made from a model: the model's folder copied and opened the way the editor opens
// a new site, with its pages refreshed by the loader and the project saved.
struct NewSite
{
    // Declared before the project so that it is destroyed after it: the project is gone by the
    // time the folder is deleted.
    QTemporaryDir folder;
    WebProject project;
    // The folder's path with a closing slash, since file names are appended to it as they are.
    QString root;

    // Runs the steps in order and gives false at the first that fails, leaving the later ones
    // undone. The optional function gets the root folder and can edit the copied files.
    bool create(const QString &model, const std::function<void(const QString &)> &beforeOpening = {})
    {
        root = folder.path() + QLatin1Char('/');
        if (!FileSystemUtil::copyDirectory(librarySource() + model + QLatin1Char('/'), root, QString()))
            return false;
        // Called between the copy and the opening, so that the project reads the files as the
        // caller has changed them.
        if (beforeOpening)
            beforeOpening(root);
        if (!project.open(root, false))
            return false;
        // The loader is a thread, but waiting for it at once makes the step synchronous: the
        // project is saved after the thread has ended, with the pages as it left them.
        ProjectLoaderThread loader(nullptr, &project, true, QStringLiteral("en"));
        loader.start();
        loader.wait();
        return project.saveProject();
    }

    // The site generated for the editor's preview.
    bool generate()
    {
        // The output goes to the folder that previewPath() gives, where the tests look for
        // index.html. The project must have been created before, as its context supplies that
        // path.
        PublicationRequest request;
        request.project = &project;
        request.Preview = true;
        request.WorkPath = project.projectContext().previewPath();
        WebSiteSynchronizationStatus status;
        ProjectGeneration generation(nullptr, request, &status);
        return generation.generateSite();
    }

    // Both read the project's context, so they have a meaning once create() has succeeded. Callers
    // of home() check the pointer before using it.
    QString previewPath() const { return project.projectContext().previewPath(); }
    WebPageData *home() { return project.getPage(project.projectContext().homePage()); }
};

// Each line of a stored text, as plain text with its blanks made single: each line read as a text
// of its own, whose words the search index would take.
QStringList textLines(VrenkDataGeneric *text)
{
    QStringList lines;
    const QString marker = QStringLiteral("<vrenk_text_02>");
    const QString record = QStringLiteral("VrenkLanguageDataText");
    LanguageDataBase *texts = text->getLanguageData(QString(), false, record);
    // Without language data the stored text is empty; the split then gives one empty part, which
    // still passes through the loop.
    const QString stored = texts ? savedField(*texts, QStringLiteral("text")) : QString();
    // The marker is cut off by its length, 15 characters, then put back before each part, so that
    // each reads as a complete stored text. The marker followed by "One&#10;Two" gives the parts
    // "One" and "Two".
    const QStringList parts = stored.mid(marker.size()).split(QStringLiteral("&#10;"));
    for (const QString &part : parts) {
        const QString saved = savedLanguageRecord(record, savedValue(QStringLiteral("text"), marker + part));
        // Runs of blanks become one space here, as the probe does with the page's text; otherwise
        // a line with two spaces would not be found there.
        const QString line = searchWords(*savedComponent(QStringLiteral("VrenkDataText"), saved)).simplified();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace

// QTest runs this once before the first test, and the working folder then holds for the whole
// process.
void tst_LibrarySites::initTestCase()
{
    // The generation finds the libraries of the generated sites in the program's data folder.
    QDir::setCurrent(QStringLiteral(QV_BUILD_DIR));
}

void tst_LibrarySites::emptySiteOpensOnItsHomePage()
{
    const QString model = librarySource() + QStringLiteral("empty/");
    QVERIFY(QFileInfo::exists(model + QStringLiteral("web_project.xml")));
    // The project is opened on a copy in a temporary folder, not on the model itself.
    QTemporaryDir copy;
    QVERIFY(FileSystemUtil::copyDirectory(model, copy.path() + QStringLiteral("/"), QString()));
    WebProject project;
    QVERIFY(project.open(copy.path(), false));
    const QStringList pages = project.getPagesList(WebProject::PageListPages);
    // Compared before first() is called, which needs a list that is not empty.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(project.projectContext().homePage(), pages.first());
}

// QTest finds the rows of a test by this _data suffix and runs this function before the test
// itself.
void tst_LibrarySites::modelsShowTheirPagesInABrowser_data()
{
    addModelRows();
}

void tst_LibrarySites::modelsShowTheirPagesInABrowser()
{
    // Asked first, so that no site is made when there is no browser to show it.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QFETCH(QString, model);
    NewSite site;
    QVERIFY(site.create(model));
    // A Flash site would show its Flash page in place of the blocks that are looked for below.
    QVERIFY(!site.project.generalSettings().hasWebRenderingFlash());
    WebPageData *home = site.home();
    QVERIFY(home);

    // What the page holds: every block, the lines of its texts, and the colour of each picture
    // halfway across and a quarter down, where the shipped pictures are smooth.
    QStringList blocks;
    QStringList texts;
    QJsonArray pictures;
    // Texts go to the search in the page's words, pictures to the colour comparison. Any other
    // kind fails the test, because nothing below would check what it shows.
    for (XmlMapping *object : std::as_const(home->components())) {
        auto *component = dynamic_cast<VrenkDataGeneric *>(object);
        QVERIFY(component);
        blocks << component->unid;
        if (component->className() == QLatin1String("VrenkDataText")) {
            texts << textLines(component);
        } else if (component->className() == QLatin1String("VrenkDataImage")) {
            VrenkDataGeneric *image = component;
            const QImage source(site.project.projectContext().imagesPath()
                                + savedField(*image, QStringLiteral("roll_over/img/ref")));
            QVERIFY(!source.isNull());
            // The picture is stretched to the block's size, then one pixel is read: in a block of
            // 200 by 120 the one at (100, 30). The probe finds the same point in the browser with
            // width>>1 and height>>2.
            const QColor centre = source.scaled(image->geometry.size).pixelColor(image->geometry.size.width() / 2,
                                                                                 image->geometry.size.height() / 4);
            pictures.append(QJsonObject{{QStringLiteral("unid"), image->unid},
                                        {QStringLiteral("rgb"), QJsonArray{centre.red(), centre.green(), centre.blue()}}});
        } else {
            QFAIL(qPrintable(QStringLiteral("a model holds only texts and pictures: ") + component->className()));
        }
    }
    // The empty model may hold nothing. For the others an empty list would let the loops below
    // pass without checking anything.
    if (model != QLatin1String("empty"))
        QVERIFY(!texts.isEmpty() && !pictures.isEmpty());

    QVERIFY(site.generate());
    QVERIFY(QFileInfo::exists(site.previewPath() + QStringLiteral("index.html")));
    // Served from the site's folder: the preview's pages reach their pictures through it.
    const auto json = [](const QJsonArray &array) { return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)); };
    // The two lists are written into the script as JSON, which is also valid JavaScript. The
    // result is gathered once the document is complete and centre() gives a colour for every
    // picture; a canvas pixel that is still transparent gives null, so an undrawn picture is not
    // compared.
    writeProbe(site.root, {QStringLiteral("$preview/index.html")},
               QStringLiteral("var blocks=") + json(QJsonArray::fromStringList(blocks)) + QStringLiteral(", pictures=")
                   + json(pictures) + QStringLiteral(R"(;
var w=frame(0), d=w.document;
var shown=function(e){
  if(!e) return false;
  if(e.checkVisibility) return e.checkVisibility({checkOpacity:true,checkVisibilityCSS:true});
  var s=w.getComputedStyle(e); return s.display!='none'&&s.visibility!='hidden'&&e.getClientRects().length>0;
};
// A picture is drawn into its block's canvas, or shown as its image.
var centre=function(p){
  var block=d.getElementById('kx-id-'+p.unid); if(!block) return null;
  var c=block.querySelector('canvas');
  if(c&&shown(c)){var v=c.getContext('2d').getImageData(c.width>>1,c.height>>2,1,1).data; return v[3]>0?[v[0],v[1],v[2]]:null;}
  var i=Array.from(block.querySelectorAll('img')).filter(shown)[0];
  if(i&&i.complete&&i.naturalWidth>0){var k=d.createElement('canvas');k.width=i.width;k.height=i.height;var g=k.getContext('2d');
    g.drawImage(i,0,0,i.width,i.height);var v=g.getImageData(i.width>>1,i.height>>2,1,1).data;return [v[0],v[1],v[2]];}
  return null;
};
when(function(){return d.readyState=='complete'&&pictures.every(function(p){return centre(p)})},function(){
  var r={hidden:[], pictures:{}, flash:!!d.querySelector('.flash-message,#global-flash-page')};
  blocks.forEach(function(u){if(!shown(d.getElementById('kx-id-'+u))) r.hidden.push(u)});
  pictures.forEach(function(p){r.pictures[p.unid]=centre(p)});
  r.text=d.body.innerText.replace(/\s+/g,' ');
  done(r);
});
)"));
    const QJsonObject result = runProbe(site.root);
    // Checked before the values: in an empty object a missing "flash" reads as false and a missing
    // "hidden" as an empty array, so the next two comparisons would pass.
    QVERIFY(!result.isEmpty());
    QCOMPARE(result.value(QStringLiteral("flash")).toBool(), false);
    QCOMPARE(result.value(QStringLiteral("hidden")).toArray(), QJsonArray());
    const QJsonObject shownPictures = result.value(QStringLiteral("pictures")).toObject();
    for (const QJsonValue &picture : std::as_const(pictures)) {
        const QString unid = picture.toObject().value(QStringLiteral("unid")).toString();
        const QJsonArray expected = picture.toObject().value(QStringLiteral("rgb")).toArray();
        const QJsonArray seen = shownPictures.value(unid).toArray();
        // A picture without a colour gives an empty array, whose entries would read as 0 and could
        // match a dark picture.
        QCOMPARE(seen.size(), 3);
        // Each channel may differ by 24, since the browser and QImage scale pictures in their own
        // ways: an expected 100 accepts 76 to 124.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(std::abs(seen.at(c).toInt() - expected.at(c).toInt()) <= 24,
                     qPrintable(unid + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(seen).toJson(QJsonDocument::Compact))));
    }
    const QString shownText = result.value(QStringLiteral("text")).toString();
    for (const QString &line : std::as_const(texts))
        QVERIFY2(shownText.contains(line), qPrintable(line + QStringLiteral(" not in: ") + shownText));
}

void tst_LibrarySites::storedFlashSiteKeepsItsFlashPage()
{
    NewSite site;
    // A site saved as a Flash site stays one.
    QVERIFY(site.create(QStringLiteral("portfolio"), [](const QString &root) {
        const QString path = root + QStringLiteral("web_project.xml");
        QByteArray project = fileBytes(path);
        // The setting is inserted just before the closing tag. If the file had no such tag nothing
        // would be replaced, and the check of the setting after create() would fail.
        project.replace("</web_project>", "  <general_settings>\n    <has_web_rendering_flash val=\"true\"/>\n"
                                          "  </general_settings>\n</web_project>");
        QVERIFY(writeFileBytes(path, project));
    }));
    // The setting has by now gone through the opening, the loader and the save, and has to be both
    // in memory and in the file written.
    QVERIFY(site.project.generalSettings().hasWebRenderingFlash());
    QVERIFY(fileBytes(site.root + QStringLiteral("web_project.xml")).contains("<has_web_rendering_flash val=\"true\"/>"));
    QVERIFY(site.generate());
    const QByteArray page = fileBytes(site.previewPath() + QStringLiteral("index.html"));
    // The Flash page stands in place of the blocks: a block's element has the id "kx-id-" followed
    // by its unid, as the browser test uses it, and that of "dunes" must be absent.
    QVERIFY(page.contains("global-flash-page"));
    QVERIFY(!page.contains("id=\"kx-id-dunes\""));
}

void tst_LibrarySites::chooserPictureIsTheEditorsSnapshot_data()
{
    addModelRows();
}

void tst_LibrarySites::chooserPictureIsTheEditorsSnapshot()
{
    QFETCH(QString, model);
    // The picture the chooser shows: the snapshot path of the model's home page.
    WebProject library;
    QVERIFY(library.open(librarySource() + model + QLatin1Char('/'), false));
    WebPageData *libraryHome = library.getPage(library.projectContext().homePage(), true);
    QVERIFY(libraryHome);
    const QString shipped = libraryHome->getSnapshotPath();
    QVERIFY(!shipped.isEmpty());

    SiteViewFixture editor;
    editor.setUp(QString(), librarySource() + model);
    // The same page name is used on both sides, so that the two pictures compared are of the same
    // page.
    editor.openProject(libraryHome->fileName());
    // Pictures load in the background. The snapshot waits until none is loading and the pending
    // events are handled, or it could show blocks without their pictures.
    QTRY_VERIFY(AsyncImage::noLoadRunning());
    QCoreApplication::processEvents();
    WebPageData *home = editor.page(libraryHome->fileName());
    QVERIFY(home);
    const QString written = home->getSnapshotPath();
    // Clears the snapshot's path, so that the image read afterwards can only come from
    // createSnapShot(). Having no file there is accepted too.
    QVERIFY(QFile::remove(written) || !QFileInfo::exists(written));
    editor.view->createSnapShot(home, true);
    const QImage snapshot(written);
    QVERIFY(!snapshot.isNull());

    // QV_WRITE_GOLDEN=1 makes the editor's snapshot the model's picture.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        // QFile::copy does not overwrite, so the old picture is removed first. The comparison
        // below then reads the new one.
        QFile::remove(shipped);
        QVERIFY(QFile::copy(written, shipped));
    }
    // Both are brought to one format, so that the stored file's own format does not count as a
    // difference.
    const QImage picture = QImage(shipped).convertToFormat(QImage::Format_ARGB32);
    const QImage made = snapshot.convertToFormat(QImage::Format_ARGB32);
    // The sizes must agree before the loops, which use the coordinates of one image to read both.
    QCOMPARE(picture.size(), made.size());
    int worst = 0;
    for (int y = 0; y < made.height(); ++y) {
        for (int x = 0; x < made.width(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = made.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    // One bad pixel is enough to fail: red 120 against 127 gives 7, above the 6 allowed.
    QVERIFY2(worst <= 6, qPrintable(QStringLiteral("largest difference per channel: %1").arg(worst)));
    editor.tearDown();
}

void tst_LibrarySites::shownPagesKeepTheirStoredComponents_data()
{
    addModelRows();
}

// Each page of a model, shown in the editor, holds its components as the model stores them: what
// the editor gives a component when it shows it (a picture's publication size, with a new
// identifier) reaches the page only at its next save, so that the first edit of a new site would
// publish again pictures that its first publication already sent.
void tst_LibrarySites::shownPagesKeepTheirStoredComponents()
{
    QFETCH(QString, model);
    SiteViewFixture editor;
    editor.setUp(QString(), librarySource() + model);
    QVERIFY(editor.project->open(editor.root, false));
    editor.project->loadVirtualDirectories(false);
    WebProject::setCurrentProject(editor.project.get());
    const QStringList pages = editor.project->getPagesList(WebProject::PageListPages);
    QVERIFY(!pages.isEmpty());
    for (const QString &name : pages) {
        WebPageData *page = editor.page(name);
        QVERIFY(page);
        // The stored form is taken by unid before the page is opened, because showing it is what
        // might change the components.
        QMap<QString, QString> stored;
        for (XmlMapping *object : std::as_const(page->components())) {
            auto *component = dynamic_cast<VrenkDataGeneric *>(object);
            QVERIFY(component);
            stored.insert(component->unid, component->toString(XmlMapping::dumpTag()));
        }
        QVERIFY(editor.project->openPage(name, false));
        QTRY_VERIFY(AsyncImage::noLoadRunning());
        QCoreApplication::processEvents();
        const QList<WysiwygComponent *> shown = editor.components(true);
        // With the lookup below, this catches lost and added components. Two that shared a unid
        // would take one place in the map, and the sizes would then differ.
        QCOMPARE(shown.size(), stored.size());
        for (WysiwygComponent *item : shown) {
            auto *component = dynamic_cast<VrenkDataGeneric *>(item->getComponentData());
            QVERIFY(component && stored.contains(component->unid));
            QCOMPARE(component->toString(XmlMapping::dumpTag()), stored.value(component->unid));
        }
    }
    editor.tearDown();
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
QV_TEST_MAIN(tst_LibrarySites)
#include "tst_LibrarySites.moc"
