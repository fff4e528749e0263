/*
 * Takes whole sites through opening, saving, upgrading, closing and reopening, and checks the
 * result in memory, in signals and on disk. The sites are built by helpers in a temporary folder
 * that init() renews for each data row. makeFullSite() leaves a saved site on disk, and
 * reopenSite() opens it in a fixed order: project, pages, folder trees, upgrade, loaded signal,
 * current page. The tests on what a close writes set the file dates back, record the folder, close
 * the project and compare. Damaged or older sites are made by editing the project file as text or
 * by setting values back.
 */
#include "app/ProgramServices.h"
#include "app/VersionEntry.h"
#include "model/DynamicPageSettings.h"
#include "model/ProgramSettings.h"
#include "model/ProjectResources.h"
#include "model/ShopSiteFiles.h"
#include "model/SiteSettingsMaker.h"
#include "model/WebPageData.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "references/ImageUsageEntry.h"
#include "references/VirtualFolderNode.h"
#include "resources/ProjectFileRegistry.h"

#include "support/FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the folder when needed and replaces an existing file. The file is closed on return, so a
// project can read it at once.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// An unreadable file gives the same empty result as an empty one. A test that compares two results
// therefore needs its own check that there was something to read.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An empty site folder opened as a new site, with the given plain pages saved in it.
void openNewSite(WebProject &project, const QString &folder, const QStringList &pages)
{
    QDir().mkpath(folder);
    // The second argument allows opening a folder that has no project file yet; with false such an
    // open fails.
    QVERIFY(project.open(folder, true));
    for (const QString &name : pages) {
        auto *page = new WebPageData(&project, name);
        project.pageCache()->insert(name, page);
        QVERIFY(page->save());
    }
}

void writeImage(const QString &path, Qt::GlobalColor colour)
{
    QDir().mkpath(QFileInfo(path).path());
    // Twice as wide as high, so that the 120 by 60 screenshot made from such a picture keeps its
    // proportions.
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

// A saved site with something in each of its stored lists: pages and a template, an image, a file
// in the registry, a screenshot made from the home page's snapshot.
void makeFullSite(const QString &folder)
{
    // The project is local, so after the return the site exists on disk alone and the tests load
    // it with a fresh object.
    WebProject project;
    openNewSite(project, folder, {QStringLiteral("home.wpml"), QStringLiteral("other.wpml")});
    auto *model = new WebPageData(&project, QStringLiteral("model.wtml"));
    project.pageCache()->insert(model->fileName(), model);
    QVERIFY(model->save());
    // A screenshot needs a home page with a snapshot and both settings switched on. All of this
    // has to be in place before saveProject(), which makes the picture.
    project.projectContext().setHomePage(QStringLiteral("home.wpml"));
    project.generalSettings().setScreenshotEnabled(true);
    project.generalSettings().setScreenshotAuto(true);
    writeImage(project.getPage(QStringLiteral("home.wpml"))->getSnapshotPath(), Qt::blue);
    writeImage(project.projectContext().imagesPath() + QStringLiteral("photo.png"), Qt::red);
    writeText(project.projectContext().filesPath() + QStringLiteral("notes.txt"), "notes");
    // The image and the text file are written before this call, so that the folder trees find
    // them.
    project.loadVirtualDirectories(false);
    ProjectFileEntry entry;
    entry.setKey(QStringLiteral("notes.txt"));
    project.fileRegistry()->insert(entry);
    project.webLibraries()->update();
    // Saved as the editor saves a page, with the records of the site that follow from the pages.
    for (const QString &name : project.getPagesList(WebProject::PageListPages | WebProject::PageListTemplates)) {
        // The pages are saved first, then the site's records that depend on them, then the project
        // file. A later close should have nothing left to write.
        project.getPage(name)->markModified();
        QVERIFY(project.getPage(name)->save());
    }
    project.updateSiteData();
    QVERIFY(project.saveProject());
    // Makes sure the optional files exist. Without them the tests on unchanged sites would pass
    // without having looked at these lists.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/screenshot/ascreen.jpg")));
    QVERIFY(QFileInfo::exists(project.projectContext().filesPath() + QStringLiteral("$files_info.xml")));
}

// Opens the site as the editor does, with its home page in the editor.
void reopenSite(WebProject &project, const QString &folder)
{
    QVERIFY(project.open(folder, true));
    // Asking for each page loads it, so that the upgrade and the close below work on a site with
    // its pages in memory.
    for (const QString &name : project.getPagesList(WebProject::PageListPages | WebProject::PageListTemplates))
        QVERIFY(project.getPage(name));
    project.loadVirtualDirectories(false);
    // A site saved by the current program needs no upgrade. If one took place here, the project
    // would count as changed and the later close would write.
    QVERIFY(!project.updateToCurrentVersion());
    project.emitProjectLoaded();
    // With a current page, closing has to ask what to do with it, which the close modes depend on.
    QVERIFY(project.openPage(QStringLiteral("home.wpml"), true));
}

} // namespace

class TestWebProjectLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void openTakesFolderOrFile_data();
    void openTakesFolderOrFile();
    void folderWithoutProjectFile();
    void siteWithoutProgramServices();
    void unreadableProjectFileFailsTheOpen_data();
    void unreadableProjectFileFailsTheOpen();
    void reopeningKeepsNothingOfTheSiteBefore();
    void closeOnClosedProject();
    void cancelledCloseKeepsEverything();
    void closeModes_data();
    void closeModes();
    void failedWriteIsReported();
    void screenshot_data();
    void screenshot();
    void upgradeOfAnUnversionedSite();
    void libraryStampsGivenOnReadingReportedUntilSaved();
    void engineUpgradeSavesEveryPageOnce_data();
    void engineUpgradeSavesEveryPageOnce();
    void firstSaveOfANewSiteKeepsItsPages();
    void siteReopensThroughTheLoadingOrder();
    void closingAnUnchangedSiteWritesNothing_data();
    void closingAnUnchangedSiteWritesNothing();
    void closingWritesWhatChanged_data();
    void closingWritesWhatChanged();

private:
    QString m_previousFolder;
    // Renewed by init() for each row; the replaced object deletes its folder.
    std::unique_ptr<QTemporaryDir> m_work;
};

void TestWebProjectLifecycle::initTestCase()
{
    // The installed-version file ships in the data folder beside the program.
    m_previousFolder = QDir::currentPath();
    // The version file is looked up relative to the working directory, so this has to happen
    // before anything asks for the installed version.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // The upgrade tests tell an unversioned site by its empty version; an empty installed version
    // would make the two look alike.
    QVERIFY(!installedVersionNumber().isEmpty());
}

void TestWebProjectLifecycle::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
}

void TestWebProjectLifecycle::openTakesFolderOrFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    // The paths are relative to the temporary folder. A folder, with or without slash, leads to
    // the default file name, while a path to a file keeps the name given.
    QTest::newRow("folder") << QStringLiteral("mysite") << QStringLiteral("web_project.xml");
    QTest::newRow("folder with slash") << QStringLiteral("mysite/") << QStringLiteral("web_project.xml");
    QTest::newRow("project file") << QStringLiteral("mysite/web_project.xml") << QStringLiteral("web_project.xml");
    QTest::newRow("file of another name") << QStringLiteral("mysite/copy.xml") << QStringLiteral("copy.xml");
    // The file need not exist, as the test opens with permission to create. Its name is kept and
    // used by the next save.
    QTest::newRow("no such file") << QStringLiteral("mysite/absent.xml") << QStringLiteral("absent.xml");
}

void TestWebProjectLifecycle::openTakesFolderOrFile()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    const QString root = m_work->path() + QStringLiteral("/mysite/");
    // Both files exist in all rows, so that a save into the wrong one is noticed.
    writeText(root + QStringLiteral("web_project.xml"), "<web_project/>");
    writeText(root + QStringLiteral("copy.xml"), "<web_project/>");

    WebProject project;
    QVERIFY(project.open(m_work->path() + QLatin1Char('/') + path, true));
    // The root path ends in a slash whatever form was opened, and the project is named after the
    // folder, not after the file.
    QCOMPARE(project.projectContext().rootPath(), root);
    QCOMPARE(project.projectFileName(), fileName);
    QCOMPARE(project.projectName(), QStringLiteral("mysite"));

    QVERIFY(project.saveProject());
    // The bare element written above has no engine version, so finding it shows that the save went
    // to the file that was opened.
    QVERIFY(readAll(root + fileName).contains("version_web_engine"));
    // For "absent.xml" neither name is skipped, and both existing files must still hold the bare
    // element.
    for (const QString &other : {QStringLiteral("web_project.xml"), QStringLiteral("copy.xml")}) {
        if (other != fileName)
            QCOMPARE(readAll(root + other), QByteArray("<web_project/>"));
    }
}

void TestWebProjectLifecycle::folderWithoutProjectFile()
{
    const QString folder = m_work->path() + QStringLiteral("/empty");
    QDir().mkpath(folder);
    WebProject project;
    // The failed attempt leaves the project closed and usable: the same object opens the folder
    // right after, once creating is allowed.
    QVERIFY(!project.open(folder, false));
    QVERIFY(!project.isOpen());
    QVERIFY(project.open(folder, true));
    QVERIFY(project.isOpen());
    QVERIFY(project.siteGlobalSettings());
    QVERIFY(project.saveProject());
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/web_project.xml")));
}

void TestWebProjectLifecycle::siteWithoutProgramServices()
{
    // The defaults of every service the project asks, as in a program that installs none.
    struct Uninstalled
    {
        Uninstalled()
        {
            ProgramSettings::install(nullptr);
            DynamicPageSettings::install(nullptr);
            SiteSettingsMaker::install(nullptr);
            ShopSiteFiles::install(nullptr);
            ProjectResources::install(nullptr);
            WebProject::setEditorConnector(nullptr);
        }
        ~Uninstalled() { installProgramServices(); }
    } uninstalled;

    const QString folder = m_work->path() + QStringLiteral("/bare/");
    {
        WebProject project;
        openNewSite(project, folder, {QStringLiteral("home.wpml")});
        // Without a connector, connecting a view has to pass without effect or crash.
        QObject view;
        WebProject::connectEditor(&project, nullptr, &view);
        // Null is the regular answer for a missing service, and the calls that follow have to cope
        // with it.
        QVERIFY(!project.siteGlobalSettings());
        QVERIFY(!project.fileRegistry());
        QVERIFY(!project.findGeneratedFile(QStringLiteral("market_print_form_php")));
        project.refreshWebSite();
        QVERIFY(project.saveProject());
    }
    WebProject reopened;
    // Creating is not allowed here, so this succeeds because the save above wrote a project file
    // even without services.
    QVERIFY(reopened.open(folder, false));
    QVERIFY(reopened.getPage(QStringLiteral("home.wpml")));
    QVERIFY(reopened.saveProject());
}

void TestWebProjectLifecycle::unreadableProjectFileFailsTheOpen_data()
{
    QTest::addColumn<int>("cut"); // percent of the saved file kept; 0: the text below instead
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("cut in half") << 50 << QByteArray();
    QTest::newRow("cut near the start") << 10 << QByteArray();
    // Nearly everything is still there except the end, which shows that a reader may not settle
    // for the values it got before the error.
    QTest::newRow("cut before the last line") << 97 << QByteArray();
    QTest::newRow("broken tag") << 0 << QByteArray("<web_project><id_modification val=\"a\"></web_project>");
    // This text is well formed; it is refused because of the name of its root element.
    QTest::newRow("other root") << 0 << QByteArray("<settings><id_modification val=\"a\"/></settings>");
}

void TestWebProjectLifecycle::unreadableProjectFileFailsTheOpen()
{
    QFETCH(int, cut);
    QFETCH(QByteArray, text);
    const QString folder = m_work->path() + QStringLiteral("/site");
    const QString file = folder + QStringLiteral("/web_project.xml");
    {
        WebProject project;
        openNewSite(project, folder, {QStringLiteral("home.wpml")});
        // Gives the file a value that would be lost if the damaged file were replaced by a new
        // one.
        project.projectContext().setHomePage(QStringLiteral("home.wpml"));
        QVERIFY(project.saveProject());
    }
    const QByteArray whole = readAll(file);
    QVERIFY(whole.contains("home.wpml"));
    // The multiplication comes first because the division is an integer one: 1000 bytes at 97 give
    // 97000 / 100 = 970 bytes, while 97 / 100 would be 0. A cut of 0 selects the text instead.
    const QByteArray damaged = cut ? whole.left(whole.size() * cut / 100) : text;
    writeText(file, damaged);

    {
        WebProject project;
        QString error;
        // Permission to create covers a missing file, not an unreadable one: the open fails and
        // the message names the file.
        QVERIFY(!project.open(folder, true, &error));
        QVERIFY(!project.isOpen());
        QVERIFY2(error.contains(file), qPrintable(error));
        // Nothing later writes over it: neither a close nor the end of the object.
        QVERIFY(!project.closeProject(1));
    }
    // Compared after the block, so that the project's destructor has run as well.
    QCOMPARE(readAll(file), damaged);
}

void TestWebProjectLifecycle::reopeningKeepsNothingOfTheSiteBefore()
{
    WebProject project;
    openNewSite(project, m_work->path() + QStringLiteral("/a"), {QStringLiteral("home.wpml")});
    project.projectContext().setHomePage(QStringLiteral("home.wpml"));
    // Differs from the default, so that a value carried over to the next site would show.
    project.generalSettings().setSitemapEnabled(false);
    QVERIFY(project.saveProject());
    // After the save, site a has a version and an engine number; both must be gone once b is open.
    QVERIFY(!project.versionUsed().isEmpty());
    QCOMPARE(project.webEngineVersion(), 1);

    // The bare element says nothing about any setting, so all that the project reports for b has
    // to come from defaults.
    writeText(m_work->path() + QStringLiteral("/b/web_project.xml"), "<web_project/>");
    QVERIFY(project.open(m_work->path() + QStringLiteral("/b"), false));
    QCOMPARE(project.projectName(), QStringLiteral("b"));
    QVERIFY(project.projectContext().homePage().isEmpty());
    QVERIFY(project.versionUsed().isEmpty());
    QCOMPARE(project.webEngineVersion(), 0);
    QVERIFY(project.generalSettings().isSitemapEnabled());
    // The cache held a's home page. Kept under its name, it could be taken for a page of the new
    // site.
    QCOMPARE(project.pageCache()->size(), 0);
    // So the upgrade sees the new site as the unversioned site it is.
    QVERIFY(project.updateToCurrentVersion());
}

void TestWebProjectLifecycle::closeOnClosedProject()
{
    WebProject project;
    QSignalSpy closed(&project, &WebProject::sig_project_closed);
    QSignalSpy saved(&project, &WebProject::sig_project_saved);
    // The flag is tried with both values, because a close with nothing open returns false and
    // leaves it as the caller set it.
    bool proceed = true;
    QVERIFY(!project.closeProject(2, &proceed));
    QVERIFY(proceed);
    proceed = false;
    QVERIFY(!project.closeProject(1, &proceed));
    QVERIFY(!proceed);
    // The sum is zero only if neither signal was sent.
    QCOMPARE(closed.count() + saved.count(), 0);
}

void TestWebProjectLifecycle::cancelledCloseKeepsEverything()
{
    WebProject project;
    openNewSite(project, m_work->path() + QStringLiteral("/site"), {QStringLiteral("0.wpml"), QStringLiteral("1.wpml")});
    project.loadVirtualDirectories(false);
    QVERIFY(project.openPage(QStringLiteral("0.wpml"), true));
    QVERIFY(project.openPage(QStringLiteral("1.wpml"), true));
    // Taken after both pages were opened, so history and cache have contents that a half-done
    // close would lose.
    const auto history = project.pageHistory().entries();
    const int cached = project.pageCache()->size();
    // A marker: a completed close clears this index, so finding the entry later shows that it was
    // not touched.
    project.resourceUsageIndex()->appendEntry(QStringLiteral("x.jpg"), ImageUsageEntry());

    // Connected after the pages were opened, since moving from one page to the other may ask as
    // well. The answer goes back through the reference arguments, so the handler has to run before
    // the emit returns.
    connect(&project, &WebProject::sig_ConfirmationClosingCurrentPage, &project,
            [](bool &goOn, bool &) { goOn = false; }, Qt::DirectConnection);
    QSignalSpy loaded(&project, &WebProject::sig_page_loaded);
    QSignalSpy closed(&project, &WebProject::sig_project_closed);
    bool proceed = true;
    // Both this case and a project that is not open return false. Here proceed is set to false,
    // which tells the caller that the user cancelled.
    QVERIFY(!project.closeProject(2, &proceed));
    QVERIFY(!proceed);
    QVERIFY(project.isOpen());
    QCOMPARE(project.currentPageName(), QStringLiteral("1.wpml"));
    // The page that stays open is announced once more, so that a view can show it again.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(0).toString(), QStringLiteral("1.wpml"));
    QCOMPARE(closed.count(), 0);
    QCOMPARE(project.pageHistory().entries(), history);
    QCOMPARE(project.pageCache()->size(), cached);
    QVERIFY(project.resourceUsageIndex()->isUsed(QStringLiteral("x.jpg")));

    // Cancelling the close of the open site cancels the opening of another.
    QVERIFY(!project.open(m_work->path(), true));
    // The project still belongs to the first site; the refused open changed nothing.
    QCOMPARE(project.projectName(), QStringLiteral("site"));
}

void TestWebProjectLifecycle::closeModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("answerSave");
    QTest::addColumn<bool>("pageSaved");
    QTest::addColumn<bool>("projectWritten");
    // Mode 0 writes nothing and mode 1 writes page and project. Mode 2 writes the project in
    // either case, and the answer decides about the page alone.
    QTest::newRow("0 drops") << 0 << false << false << false;
    QTest::newRow("1 saves") << 1 << false << true << true;
    QTest::newRow("2, answer no") << 2 << false << false << true;
    QTest::newRow("2, answer save") << 2 << true << true << true;
}

void TestWebProjectLifecycle::closeModes()
{
    QFETCH(int, mode);
    QFETCH(bool, answerSave);
    QFETCH(bool, pageSaved);
    QFETCH(bool, projectWritten);

    WebProject project;
    const QString root = m_work->path() + QStringLiteral("/site/");
    openNewSite(project, root, {QStringLiteral("0.wpml")});
    project.loadVirtualDirectories(false);
    QVERIFY(project.openPage(QStringLiteral("0.wpml"), true));
    project.resourceUsageIndex()->appendEntry(QStringLiteral("x.jpg"), ImageUsageEntry());
    // With the file gone, its presence after the close shows whether the close wrote it.
    QFile::remove(root + QStringLiteral("web_project.xml"));

    // The first argument is left as it is, so the close goes on; just the question of saving is
    // answered.
    connect(&project, &WebProject::sig_ConfirmationClosingCurrentPage, &project,
            [answerSave](bool &, bool &save) { save = answerSave; }, Qt::DirectConnection);
    QSignalSpy savingPage(&project, &WebProject::sig_saving_page);
    bool writtenBeforeClosed = false;
    // The lambda looks at the disk at the moment of the signal. Whoever reacts to the closed
    // signal must already find the project file written.
    connect(&project, &WebProject::sig_project_closed, &project,
            [&] { writtenBeforeClosed = QFileInfo::exists(root + QStringLiteral("web_project.xml")); });

    QVERIFY(project.closeProject(mode));
    QVERIFY(!project.isOpen());
    // Whatever the mode, no page, history or usage entry may remain for the next site.
    QVERIFY(project.currentPageName().isEmpty());
    QCOMPARE(project.pageCache()->size(), 0);
    QVERIFY(project.pageHistory().entries().isEmpty());
    QVERIFY(!project.resourceUsageIndex()->isUsed(QStringLiteral("x.jpg")));
    // The signal stands for the current page being saved, so its count shows whether the close
    // saved that page.
    QCOMPARE(savingPage.count() > 0, pageSaved);
    QCOMPARE(writtenBeforeClosed, projectWritten);
    QCOMPARE(QFileInfo::exists(root + QStringLiteral("web_project.xml")), projectWritten);
}

void TestWebProjectLifecycle::failedWriteIsReported()
{
    WebProject project;
    const QString root = m_work->path() + QStringLiteral("/site/");
    openNewSite(project, root, {});
    // A folder where the project file should be.
    QVERIFY(QDir().mkpath(root + QStringLiteral("web_project.xml")));
    // The spy covers both the direct save and the close below, and one signal is expected from the
    // two together.
    QSignalSpy errors(&project, &WebProject::sig_error_occured);
    QString error;
    QVERIFY(!project.saveProject(&error));
    QVERIFY(!error.isEmpty());
    // A failed write does not keep the project open: the close returns true and the error is
    // reported by the signal.
    QVERIFY(project.closeProject(1));
    QCOMPARE(errors.count(), 1);
    QVERIFY(!errors.at(0).at(0).toString().isEmpty());
}

void TestWebProjectLifecycle::screenshot_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("snapshot");
    QTest::addColumn<bool>("expected");
    // One row has all three conditions and the others drop one each, so each condition is shown to
    // be needed.
    QTest::newRow("both set") << true << true << true << true;
    QTest::newRow("not automatic") << true << false << true << false;
    QTest::newRow("not enabled") << false << true << true << false;
    QTest::newRow("no snapshot") << true << true << false << false;
}

void TestWebProjectLifecycle::screenshot()
{
    QFETCH(bool, enabled);
    QFETCH(bool, automatic);
    QFETCH(bool, snapshot);
    QFETCH(bool, expected);

    WebProject project;
    const QString root = m_work->path() + QStringLiteral("/site/");
    openNewSite(project, root, {QStringLiteral("0.wpml")});
    project.projectContext().setHomePage(QStringLiteral("0.wpml"));
    project.generalSettings().setScreenshotEnabled(enabled);
    project.generalSettings().setScreenshotAuto(automatic);
    if (snapshot) {
        QImage image(300, 150, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = project.getPage(QStringLiteral("0.wpml"))->getSnapshotPath();
        // The snapshot's folder need not exist yet in a new site, and saving an image does not
        // create it.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(image.save(path));
    }

    // The screenshot is made as part of saving the project, so the picture and the settings come
    // before this line.
    QVERIFY(project.saveProject());
    const QString screenshot = root + QStringLiteral("screenshot/ascreen.jpg");
    QCOMPARE(QFileInfo::exists(screenshot), expected);
    if (expected) {
        QImageReader reader(screenshot);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // 300 by 150 reduced by the factor 0.4 gives 120 by 60.
        QCOMPARE(reader.size(), QSize(120, 60));
    }
}

void TestWebProjectLifecycle::upgradeOfAnUnversionedSite()
{
    WebProject project;
    openNewSite(project, m_work->path() + QStringLiteral("/site"), {QStringLiteral("0.wpml")});
    // The engine number is set as current, so that the missing version alone causes the upgrade.
    project.setWebEngineVersion(1);
    // A new site starts as current; this one is made older.
    project.setVersionUsed(QString());
    const QString before = project.modificationId();
    // The upgrade reports a change, gives the project a new modification id and enters the
    // installed version.
    QVERIFY(project.updateToCurrentVersion());
    QVERIFY(project.modificationId() != before);
    QCOMPARE(project.versionUsed(), installedVersionNumber());

    const QString after = project.modificationId();
    // A second call finds nothing to do; it returns false and keeps the id, so a site is not
    // marked as changed each time it is opened.
    QVERIFY(!project.updateToCurrentVersion());
    QCOMPARE(project.modificationId(), after);
}

// Library entries saved without stamps, as earlier releases wrote them, are stamped on reading:
// the site is behind until it is saved, and only until then.
void TestWebProjectLifecycle::libraryStampsGivenOnReadingReportedUntilSaved()
{
    const QString folder = m_work->path() + QStringLiteral("/site");
    {
        WebProject project;
        openNewSite(project, folder, {QStringLiteral("0.wpml")});
        project.generalSettings().setHasWebRenderingFlash(false);
        // The update has to report a change, so that the saved file contains library entries whose
        // stamps can be removed.
        QVERIFY(project.webLibraries()->update());
        QVERIFY(project.saveProject());
    }
    const QString file = folder + QStringLiteral("/web_project.xml");
    QByteArray xml = readAll(file);
    // Limits the edit to the library section; stamps of the same name elsewhere in the file stay.
    // The positions count bytes, so the section is cut out before it is turned into a string.
    const qsizetype start = xml.indexOf("<resources_files>");
    const qsizetype end = xml.indexOf("</resources_files>");
    QVERIFY(start >= 0 && end > start);
    QString libraries = QString::fromUtf8(xml.mid(start, end - start));
    // Without this check a renamed element would leave the file unedited and the rest of the test
    // would look at the wrong case.
    QVERIFY(libraries.contains(QLatin1String("<synchro_modification")));
    // The value pattern stops at the next quote, so one match covers one element, such as
    // val="abc", and not everything up to the last stamp.
    libraries.remove(QRegularExpression(QStringLiteral("<synchro_modification val=\"[^\"]*\"/>")));
    xml = xml.left(start) + libraries.toUtf8() + xml.mid(end);
    writeText(file, xml);

    {
        WebProject project;
        QVERIFY(project.open(folder, true));
        // The stamps given while reading are what makes the upgrade below return true; the program
        // version is current.
        QVERIFY(project.webLibraries()->changedOnReading());
        QVERIFY(project.updateToCurrentVersion());
        QVERIFY(project.saveProject());
        // Saving stores the stamps and clears the mark, so the same object no longer counts as
        // behind.
        QVERIFY(!project.updateToCurrentVersion());
        QVERIFY(!project.webLibraries()->changedOnReading());
    }
    // What was saved is read back as it is.
    WebProject project;
    // A fresh object is needed to show that the stamps are in the file and not just in memory.
    QVERIFY(project.open(folder, true));
    QVERIFY(!project.webLibraries()->changedOnReading());
    QVERIFY(!project.updateToCurrentVersion());
}

void TestWebProjectLifecycle::engineUpgradeSavesEveryPageOnce_data()
{
    QTest::addColumn<int>("engine");
    QTest::newRow("engine 0") << 0;
    QTest::newRow("engine 1") << 1;
}

void TestWebProjectLifecycle::engineUpgradeSavesEveryPageOnce()
{
    QFETCH(int, engine);
    WebProject project;
    const QString root = m_work->path() + QStringLiteral("/site/");
    openNewSite(project, root, {QStringLiteral("0.wpml"), QStringLiteral("1.wpml")});
    // Brings the program version up to date first, so that the call under test sees nothing but
    // the engine number. Its result does not matter here.
    project.updateToCurrentVersion();
    project.setWebEngineVersion(engine);
    QMap<QString, QString> ids;
    // The ids before the upgrade; a page that is changed and saved gets another one.
    for (const QString &name : {QStringLiteral("0.wpml"), QStringLiteral("1.wpml")})
        ids.insert(name, project.getPage(name)->modificationId());
    QSignalSpy savingPage(&project, &WebProject::sig_saving_page);

    // From engine 0 the call reports a change and the pages get new ids. From engine 1 it returns
    // false and the ids stay.
    QCOMPARE(project.updateToCurrentVersion(), engine == 0);
    QCOMPARE(project.webEngineVersion(), 1);
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        QCOMPARE(project.getPage(it.key())->modificationId() != it.value(), engine == 0);
        // What was saved is what the file holds.
        WebPageData reread(&project, it.key());
        QVERIFY(reread.load(QString()));
        QCOMPARE(reread.modificationId(), project.getPage(it.key())->modificationId());
    }
    // The upgrade saves pages without sending the signal that goes with saving the current page.
    QCOMPARE(savingPage.count(), 0);
}

void TestWebProjectLifecycle::firstSaveOfANewSiteKeepsItsPages()
{
    WebProject project;
    const QString root = m_work->path() + QStringLiteral("/site/");
    openNewSite(project, root, {QStringLiteral("0.wpml"), QStringLiteral("1.wpml")});
    QMap<QString, QString> ids;
    QMap<QString, QByteArray> files;
    for (const QString &name : {QStringLiteral("0.wpml"), QStringLiteral("1.wpml")}) {
        // The pages are brought to a settled state on disk before their ids and bytes are
        // recorded.
        project.getPage(name)->markModified();
        QVERIFY(project.getPage(name)->save());
        ids.insert(name, project.getPage(name)->modificationId());
        files.insert(name, readAll(root + QStringLiteral("web_pages/") + name));
    }
    // readAll() gives empty bytes for an unreadable file; two such results would be equal and
    // prove nothing below.
    QVERIFY(!files.first().isEmpty());
    // The first save of a new site must not treat its pages as pages of an older engine, which
    // would give them new ids and rewrite them.
    QVERIFY(project.saveProject());
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        QCOMPARE(project.getPage(it.key())->modificationId(), it.value());
        QCOMPARE(readAll(root + QStringLiteral("web_pages/") + it.key()), files.value(it.key()));
    }
    QCOMPARE(project.webEngineVersion(), 1);
    // With the number in the file, the next open does not start an engine upgrade.
    QVERIFY(readAll(root + QStringLiteral("web_project.xml")).contains("<version_web_engine val=\"1\"/>"));
}

void TestWebProjectLifecycle::siteReopensThroughTheLoadingOrder()
{
    const QString folder = m_work->path() + QStringLiteral("/made");
    QDir().mkpath(folder);
    {
        WebProject project;
        QVERIFY(project.open(folder, true));
        project.loadVirtualDirectories(false);
        // New pages are numbered from 0 in the order they are made.
        QCOMPARE(project.newPage(false, true), QStringLiteral("0.wpml"));
        QCOMPARE(project.newPage(false, true), QStringLiteral("1.wpml"));
        MultilanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        project.setMultilanguage(languages);
        project.generalSettings().setSitemapEnabled(false);
        // The markup contains angle brackets and quotes, so the value survives only if it is
        // escaped on writing and restored on reading.
        project.generalSettings().setGlobalHeadCode(QStringLiteral("<meta name=\"x\">"));
        // The site's library entries, as the program lists them when it creates or loads a site.
        project.webLibraries()->update();
        QVERIFY(project.saveProject());
        // The test did not choose a home page; the first page created has become it.
        QCOMPARE(project.projectContext().homePage(), QStringLiteral("0.wpml"));
    }

    WebProject project;
    // Set up before open(), so the count of one below also shows that opening does not send the
    // signal by itself.
    QSignalSpy loaded(&project, &WebProject::sig_project_loaded);
    QVERIFY(project.open(folder, true));
    // The page list is available right after the open, before the folder trees are loaded.
    const QStringList all = project.getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
    for (const QString &name : all)
        QVERIFY(project.getPage(name));
    project.loadVirtualDirectories(false);
    // Taken before the upgrade check, so that the comparison at the end covers both that call and
    // the save.
    const QString id = project.modificationId();
    QVERIFY(!project.updateToCurrentVersion());
    project.emitProjectLoaded();
    QCOMPARE(loaded.count(), 1);

    QCOMPARE(all, (QStringList{QStringLiteral("0.wpml"), QStringLiteral("1.wpml")}));
    QCOMPARE(project.pagesDirectory()->fileKeys().size(), 2);
    QCOMPARE(project.projectContext().homePage(), QStringLiteral("0.wpml"));
    QVERIFY(project.multilanguage().isMultilanguage());
    QCOMPARE(project.multilanguage().languages(), (QStringList{QStringLiteral("fr"), QStringLiteral("en")}));
    QVERIFY(!project.generalSettings().isSitemapEnabled());
    QCOMPARE(project.generalSettings().globalHeadCode(), QStringLiteral("<meta name=\"x\">"));
    QVERIFY(project.saveProject());
    // Saving a project without changes keeps its modification id.
    QCOMPARE(project.modificationId(), id);
}

void TestWebProjectLifecycle::closingAnUnchangedSiteWritesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("answerSave");
    QTest::newRow("0 drops") << 0 << false;
    QTest::newRow("1 saves") << 1 << false;
    QTest::newRow("2, answer no") << 2 << false;
    QTest::newRow("2, answer save") << 2 << true;
}

void TestWebProjectLifecycle::closingAnUnchangedSiteWritesNothing()
{
    QFETCH(int, mode);
    QFETCH(bool, answerSave);
    const QString folder = m_work->path() + QStringLiteral("/site/");
    makeFullSite(folder);

    WebProject project;
    reopenSite(project, folder);
    connect(&project, &WebProject::sig_ConfirmationClosingCurrentPage, &project,
            [answerSave](bool &, bool &save) { save = answerSave; }, Qt::DirectConnection);
    QSignalSpy saved(&project, &WebProject::sig_project_saved);
    // The dates are set back after the site was opened and before they are recorded, so that
    // rewriting a file with the same bytes still shows as a new date.
    QVERIFY(backdate(folder));
    const auto dates = folderSnapshot(folder);
    const auto contents = folderContents(folder);
    // Guards against comparing a nearly empty folder, where finding no difference would mean
    // little.
    QVERIFY(contents.size() >= 10);

    QVERIFY(project.closeProject(mode));
    // The saved signal tells that the save went through, not that a file was written: modes 1 and
    // 2 send it although nothing on disk changes.
    QCOMPARE(saved.count(), mode == 0 ? 0 : 1);
    // Joined, so that a failure names the files.
    QCOMPARE(changedEntries(contents, folderContents(folder)).join(QLatin1Char(' ')), QString());
    QCOMPARE(changedEntries(dates, folderSnapshot(folder)).join(QLatin1Char(' ')), QString());
    // And once more, on a site closed without being loaded again.
    QVERIFY(project.open(folder, false));
    QVERIFY(project.closeProject(1));
    QCOMPARE(changedEntries(dates, folderSnapshot(folder)).join(QLatin1Char(' ')), QString());
}

void TestWebProjectLifecycle::closingWritesWhatChanged_data()
{
    QTest::addColumn<QString>("change");
    // The paths are relative to the site folder, and a close may write these files and no others.
    QTest::addColumn<QStringList>("written");
    QTest::newRow("setting") << QStringLiteral("setting") << QStringList{QStringLiteral("web_project.xml")};
    QTest::newRow("folder") << QStringLiteral("folder")
                            << QStringList{QStringLiteral("resources/images/$virtual_dir_vdir_my_images.xml")};
    QTest::newRow("registry") << QStringLiteral("registry")
                              << QStringList{QStringLiteral("resources/tessaline_files/$files_info.xml")};
    // The snapshot itself is missing here because its path comes from the page; the test adds it.
    QTest::newRow("snapshot") << QStringLiteral("snapshot") << QStringList{QStringLiteral("screenshot/ascreen.jpg")};
}

void TestWebProjectLifecycle::closingWritesWhatChanged()
{
    QFETCH(QString, change);
    QFETCH(QStringList, written);
    const QString folder = m_work->path() + QStringLiteral("/site/");
    makeFullSite(folder);

    WebProject project;
    reopenSite(project, folder);
    QVERIFY(backdate(folder));
    const auto dates = folderSnapshot(folder);
    const auto contents = folderContents(folder);
    if (change == QLatin1String("setting")) {
        project.generalSettings().setSitemapEnabled(false);
    } else if (change == QLatin1String("folder")) {
        // True marks a folder, so there is no file key and the checksum is 0. Changing the image
        // tree should write the image tree's file alone.
        QVERIFY(project.imagesDirectory()->addPath(QStringLiteral("album"), QString(), true, 0));
    } else if (change == QLatin1String("registry")) {
        ProjectFileEntry entry;
        entry.setKey(QStringLiteral("more.txt"));
        project.fileRegistry()->insert(entry);
    } else {
        const QString snapshot = project.getPage(QStringLiteral("home.wpml"))->getSnapshotPath();
        // Green replaces blue, so the screenshot made from it differs in its bytes and not just in
        // its date.
        writeImage(snapshot, Qt::green);
        // The test writes this file itself after the folder was recorded, so it belongs to the
        // expected changes.
        written << QDir(folder).relativeFilePath(snapshot);
    }

    QVERIFY(project.closeProject(1));
    // Sorted because a path may have been appended; the joined texts are compared in order.
    written.sort();
    QCOMPARE(changedEntries(contents, folderContents(folder)).join(QLatin1Char(' ')), written.join(QLatin1Char(' ')));
    // The dates tell the same; besides the files, only the folders that hold them changed.
    QStringList dated = changedEntries(dates, folderSnapshot(folder));
    for (const QString &file : std::as_const(written)) {
        // Each expected file has to be listed once among the changed dates, and is taken off the
        // list.
        QVERIFY2(dated.removeAll(file) == 1, qPrintable(file));
        // Writing a file may also change the date of its folder. For "screenshot/ascreen.jpg" this
        // removes "screenshot", for "web_project.xml" it removes ".". The result is not checked,
        // as the folder's date need not have changed.
        dated.removeAll(QFileInfo(file).path());
    }
    // Anything left would be a file or folder that the close touched without need.
    QCOMPARE(dated.join(QLatin1Char(' ')), QString());
    // What was written is read back.
    WebProject again;
    QVERIFY(again.open(folder, false));
    if (change == QLatin1String("setting"))
        QVERIFY(!again.generalSettings().isSitemapEnabled());
}

QV_TEST_MAIN(TestWebProjectLifecycle)
#include "tst_WebProjectLifecycle.moc"
