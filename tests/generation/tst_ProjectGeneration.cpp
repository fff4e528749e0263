/*
 * Runs site generations on a small project in a temporary folder and checks what they leave:
 * files, console lines, progress signals, failures and the synchronization status. RunSite builds
 * the project with one probe component per page, and the probes note how the run wrote them. A run
 * goes in two steps, buildModifiedElements() and then generateSite(); the status outlives it and
 * tells the next run what is up to date. Tests of a repeated run reload the status, give the
 * output files an old time and then look for files whose time moved. Signal spies belong to one
 * run object, so they are made after newRun() or reloadStatus() has replaced it.
 */
#include "support/FileBytes.h"
#include "support/SavedComponent.h"
#include "support/SmallFileSystem.h"

#include "app/ApplicationSettings.h"
#include "app/VersionEntry.h"
#include "components/common/VrenkDataGeneric.h"
#include "generation/FontUsageList.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "references/SiteVisitor.h"
#include "references/SynchroStamp.h"
#include "references/VersionedData.h"
#include "shop/VrenkDataMarketPlace.h"
#include "swf/SwfCompiler.h"
#include "theme/WebSiteGlobalSettings.h"
#include "values/HyperLink.h"
#include "values/PageMultilanguageSettings.h"
#include "widgets/ColourPalette.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A component that shows an image, links to a file and may be a search field,
// and notes every language pass it is written in.
class RunProbe : public VrenkDataGeneric
{
public:
    // Declared without a body: the registration macro below the class supplies it, so the two must
    // stay together.
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<RunProbe>(other); }
    void acceptVisitor(SiteVisitor *visitor) override
    {
        // The base class reports its own references first; the probe then adds its file link, and
        // only when isFileLink() holds. This is the way the linked manual comes to be listed among
        // the site's files.
        VrenkDataGeneric::acceptVisitor(visitor);
        if (visitor && fileLink.isFileLink())
            visitor->visitHyperLink(fileLink, unid);
    }
    // The note, the image registration and the search flag come before the output check, so they
    // also happen on a pass that writes nothing. Only the paragraph and the closing markup depend
    // on isOutputEnabled().
    void writeHtmlVersion(GenerationContext *context, int zIndex) override
    {
        // One entry per call, as pass|data|content language. A multilingual page gives "en|en|en";
        // a page that is not multilingual gives "en||fr", with an empty data language and the
        // default message language as content.
        passes.append(context->getPassLanguage() + QLatin1Char('|') + context->getDataLanguage() + QLatin1Char('|')
                      + context->getContentLanguage());
        if (picture.isSet())
            context->getProjectGeneration()->registerImage(context, &picture, ImageGenerationOptions());
        // The flag is raised while the page is being written, so whether the site needs a search
        // index is known only once its pages are done. searchIndexOnlyAfterASearchFieldWrote()
        // relies on this order.
        if (searchField)
            context->getState()->searchIndexUsed = true;
        writeHtmlBegin(context, zIndex);
        if (context->isOutputEnabled()) {
            context->writeHtmlVersion(QStringLiteral("<p>") + unid + QStringLiteral("</p>"));
            writeHtmlEnd(context);
        }
    }

    ImageReference picture;
    HyperLink fileLink;
    bool searchField = false;
    QStringList passes;
};
XML_MAPPING_REGISTER_CLASS(RunProbe)

namespace {

// Answers like a compiler that always writes its library, or always fails.
class StubCompiler : public SwfCompiler
{
public:
    // Success means that the file could be opened and took all three bytes; the conditional binds
    // last, so a failed open or a short write both give -1. The source argument is ignored.
    int compile(const QString &, const QString &outputPath) override
    {
        // Counted before the failure check, so a failed build counts as a call too. fontLibrary()
        // expects 2 after one failed and one good build.
        ++calls;
        if (fail)
            return -1;
        QFile file(outputPath);
        return file.open(QIODevice::WriteOnly) && file.write("FWS") == 3 ? 0 : -1;
    }
    bool fail = false;
    int calls = 0;
};

// A picture whose colour depends on the position, so that a wrong rotation shows in the pixels. At
// 8 by 6 nothing wraps: the last pixel (7, 5) has red 7 * 20 = 140, green 5 * 30 = 150 and blue
// 90. RGB32 carries no alpha.
QImage opaqueImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 20 % 256, y * 30 % 256, 90));
    return image;
}

// A whole number of seconds, so that a file system with coarse times gives back the same value.
// QDateTime compares instants, so the local time that lastModified() returns still equals this UTC
// one.
const QDateTime kOldTime(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);

// Every file of the folder, relative, each with its modification time made old.
QStringList ageFiles(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // setFileTime() needs an open file, and ReadWrite keeps the content where WriteOnly alone
        // would empty it. A file that cannot be opened is still listed but keeps its time, so
        // rewrittenFiles() would report it later.
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(kOldTime, QFileDevice::FileModificationTime);
        names.append(QDir(folder).relativeFilePath(path));
    }
    // In the order of the directory walk, which is not defined; a caller that compares the list
    // sorts it first.
    return names;
}

// The counterpart of ageFiles(): a file counts as rewritten when its time is no longer kOldTime,
// even if the bytes are the same. New files are reported too. Call ageFiles() after the last write
// the test makes itself, reloadStatus() included, because that one saves the status into the same
// folder.
QStringList rewrittenFiles(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).lastModified() != kOldTime)
            names.append(QDir(folder).relativeFilePath(path));
    }
    // Sorted, so that it can be compared with an expected list whatever order the directory walk
    // took.
    names.sort();
    return names;
}

// Takes the first argument of each recorded emission as text, in the order of emission. The signal
// must have at least one argument, since at(0) does not check for an empty list.
QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &arguments : spy)
        out.append(arguments.at(0).toString());
    return out;
}

// Gives the first match, or -1 as indexOf() does. In a chain of "<" comparisons a missing line
// then fails the check, because -1 cannot follow an earlier position.
qsizetype indexStarting(const QStringList &lines, const QString &start)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(start))
            return i;
    return -1;
}

// Written or failed, the line names the file.
qsizetype indexNaming(const QStringList &lines, const QString &name)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(name))
            return i;
    return -1;
}

// An HTML site in en and de with a home page, a page that is not multilingual
// and a template, one image shown on two pages and a link to a file of the
// project's own files folder; generated into "out/".
struct RunSite
{
    // Declared first and so destroyed last: the folder goes from the disk after the project, the
    // status and the run that work in it.
    QTemporaryDir folder;
    WebProject project;
    PublicationRequest request;
    // Held by pointer so that reloadStatus() can put a freshly read one in its place. The run gets
    // the raw pointer, so a replaced status needs a new run at once.
    std::unique_ptr<WebSiteSynchronizationStatus> status = std::make_unique<WebSiteSynchronizationStatus>();
    std::unique_ptr<ProjectGeneration> run;
    // The pages' component lists hold the probes; these pointers are kept only to set up the
    // probes before a run and to read them after it. RunSite does not delete them.
    RunProbe *home = nullptr;
    RunProbe *contact = nullptr;
    RunProbe *model = nullptr;

    // Any value but 1 switches the Flash version on, so 2 and 3 build the same site here. A
    // QVERIFY that fails in the constructor returns from the constructor alone: the test goes on
    // with the probes and the run still null.
    explicit RunSite(int renderings = 1)
    {
        // The root comes first, because the page, image and file folders made next are asked from
        // the project context.
        project.projectContext().setRootPath(root());
        for (const QString &path : {project.projectContext().pagesPath(), project.projectContext().imagesPath(),
                                    project.projectContext().filesPath(), work()})
            QDir().mkpath(path);
        project.generalSettings().setHasWebRenderingFlash(renderings != 1);
        project.generalSettings().setCompressXmlDatas(false);
        // Deliberately neither of the site's languages, en and de, so that a text taken in the
        // default message language can be told from one taken in the language of the pass.
        project.generalSettings().setDefaultMessageLanguage(QStringLiteral("fr"));
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
        project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
        // Creates the generated files whose stamps are set below, so it must come before them. The
        // destructor has the matching deleteGeneratedFiles().
        project.createGeneratedFiles();
        // Fixed identifiers make the runs repeatable: a file is made again when a test changes its
        // identifier, not because a new one was drawn. fontLibrary(), for instance, moves this one
        // from F1 to F2.
        project.fontsGlyphs()->modificationStamp().setModificationId(QStringLiteral("F1"));
        project.siteGlobalSettings()->modificationStamp().setModificationId(QStringLiteral("G1"));
        project.searchIndex()->modificationStamp().setModificationId(QStringLiteral("S1"));
        for (const QString &key : project.generatedFileKeys())
            project.findGeneratedFile(key)->modificationStamp().setModificationId(key + QLatin1String("-1"));

        QVERIFY(opaqueImage(8, 6).save(project.projectContext().imagesPath() + QStringLiteral("photo.png")));
        QVERIFY(writeFileBytes(project.projectContext().filesPath() + QStringLiteral("docs/manual.pdf"), "manual"));

        // Three pages, hence the maximum of 3 that the page phase reports. Contact is the one that
        // is not multilingual.
        home = addPage(QStringLiteral("Home.wpml"), true);
        contact = addPage(QStringLiteral("Contact.wpml"), false);
        model = addPage(QStringLiteral("Model.wtml"), true);
        // Both pages show the same source under the same published name and identifier I1, which
        // makes a single image job. The template gets no picture here, so a test can give it one
        // to add a second job.
        for (RunProbe *probe : {home, contact}) {
            probe->picture = ImageReference(QStringLiteral("photo.png"));
            probe->picture.setPublication(QStringLiteral("images/photo.jpg"));
            probe->picture.setModification(QStringLiteral("I1"));
        }
        home->fileLink.setLinkType(4);
        home->fileLink.setUrl(QStringLiteral("docs/manual.pdf"));
        // This link climbs out of the project's files folder; the run must not list its target as
        // a file of the site.
        contact->fileLink.setLinkType(4);
        contact->fileLink.setUrl(QStringLiteral("../secret.txt"));

        // The request is complete before newRun() hands it to the run. A test that changes the
        // request later has to call newRun() again.
        request.project = &project;
        request.WorkPath = work();
        newRun();
    }

    ~RunSite()
    {
        // The run goes before the generated files it works with are deleted; left to the members'
        // own destruction it would outlive them.
        run.reset();
        project.deleteGeneratedFiles();
    }

    QString root() const { return folder.path() + QLatin1String("/site/"); }
    QString work() const { return folder.path() + QLatin1String("/out/"); }

    // Builds a page with one probe and puts it in the page cache under its name. The small file in
    // the pages folder makes the page part of the site, while its content comes from the cache;
    // pageThatNoLongerLoadsLosesItsFiles() takes it out of the cache to have the file read
    // instead.
    RunProbe *addPage(const QString &name, bool multilingual)
    {
        auto *page = new WebPageData(&project, name);
        PageMultilanguageSettings languages;
        languages.setSupported(multilingual);
        page->setMultilanguage(languages);
        // The three stamps start with the same identifier, such as "Home.wpml-1". A test that
        // edits a page moves all three to "-2", so it does not depend on which rendering looks at
        // which stamp.
        for (PageReference *stamp : {&page->synchroPage(), &page->synchroXmlPage(), &page->synchroDhtmlPage()}) {
            stamp->setRef(name);
            stamp->setModification(name + QLatin1String("-1"));
        }
        auto *probe = new RunProbe;
        // The identifier is also the text the probe writes into the page, so changing it changes
        // the length of the page's file.
        probe->unid = QStringLiteral("probe_") + name;
        probe->geometry.size = QSize(100, 40);
        page->components().append(probe);
        project.pageCache()->insert(name, page);
        writeFileBytes(project.projectContext().pagesPath() + name, "<page/>");
        return probe;
    }

    // Starts a run on the status already in memory, so what an earlier run made stays known. Spies
    // and connections on the previous run object end here and must be made again.
    void newRun() { run = std::make_unique<ProjectGeneration>(nullptr, request, status.get()); }

    // Saves the status into the work folder and reads it back, as the publisher keeps it between runs.
    void reloadStatus()
    {
        // The name the clean-up spares in the work folder; a status saved under another name would
        // be removed as a stray.
        const QString path = work() + QStringLiteral("dalvorinthe_synchronization.xml");
        QVERIFY(status->saveStatus(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The run still points to the old status from here until newRun() below replaces it, so
        // nothing may use the run in between.
        status = std::make_unique<WebSiteSynchronizationStatus>();
        QVERIFY(status->loadStatus(file.readAll()));
        newRun();
    }

    // Both steps in the order they need. The first one clears the list of generated files, so
    // anything registered by hand before this call is forgotten. The result is that of
    // generateSite() alone.
    bool generate()
    {
        run->buildModifiedElements();
        return run->generateSite();
    }
};

} // namespace

// One test function per behaviour, each with a site of its own, so tests share no project or
// folder. What is global to the process, the compiler instance, the colour palette and the current
// folder, is put back by cleanup() or by the test that changed it. A function ending in _data
// fills the rows for the test of the same name.
class TestProjectGeneration : public QObject
{
    Q_OBJECT

private slots:
    // The site's photo is published as a JPEG. Without a writer for that format the test class
    // stops here, instead of failing image by image.
    void initTestCase() { QVERIFY(QImageWriter::supportedImageFormats().contains("jpeg")); }
    // Runs after each test, a failed one included, so the stub compiler that fontLibrary() keeps
    // on its stack is not left installed for the next test.
    void cleanup() { SwfCompiler::setInstance(nullptr); }

    void generatesTheWholeSiteInPhaseOrder();
    void searchIndexOnlyAfterASearchFieldWrote();
    void secondRunRebuildsNothing();
    void pageEditRebuildsOnlyThatPage();
    void newThemeRebuildsEveryPage();
    void pageThatNoLongerLoadsLosesItsFiles();
    void stopBeforeGenerateSite();
    void stopAmongImages();
    void summaryCountsWhatWasMade();
    void pictureOnAFullDiskSaysWhy();
    void registrationKeepsOneEntryPerName();
    void variables_data();
    void variables();
    void producesImagesByTheirFormat_data();
    void producesImagesByTheirFormat();
    void unreadableImageLeavesTheSite();
    void noImageJob();
    void imageFoundUpToDateOnceARun();
    void emptyFoldersGoWithoutStrays();
    void sizeCountsOwnFilesAtTheirPlace_data();
    void sizeCountsOwnFilesAtTheirPlace();
    void unsafeWorkPathDeletesNothing_data();
    void unsafeWorkPathDeletesNothing();
    void linkToAnOutsideFolderKeepsItsTarget();
    void fontLibrary();
    void freshSiteRunsCleanAndOnce();
    void privateListsOfTheSite();
};

void TestProjectGeneration::generatesTheWholeSiteInPhaseOrder()
{
    RunSite site;
    site.project.generalSettings().setScreenshotEnabled(true);
    // The source of the screenshot step, in the project's own folder; the run copies it to the top
    // of the work folder.
    QVERIFY(writeFileBytes(site.root() + QStringLiteral("screenshot/ascreen.jpg"), "jpeg bytes"));
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("stray.txt"), "x"));
    // Differs from the registered index.html in case alone. The check below that one goes and the
    // other stays needs a file system that tells the two names apart.
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("INDEX.html"), "x"));
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("old/deep/file.txt"), "x"));
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("dalvorinthe_synchronization.xml"), "<status/>"));

    // The spies are attached before generate(), because the first console line already comes from
    // buildModifiedElements().
    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    QSignalSpy phases(site.run.get(), &ProjectGeneration::generalInformations);
    QSignalSpy maximum(site.run.get(), &ProjectGeneration::progressBarMaximumChanged);
    QSignalSpy value(site.run.get(), &ProjectGeneration::progressBarValueChanged);
    QVERIFY(site.generate());

    const QStringList lines = texts(console);
    const QStringList files = site.run->getGeneratedFiles();
    QVERIFY2(files.contains(QStringLiteral("index.html")), qPrintable(files.join(QLatin1Char(' '))));

    // Phase order: start, screenshot, sitemap, pages, companion files, images, clean-up, summary.
    QCOMPARE(lines.value(0), QStringLiteral("Build modified element of website..."));
    const qsizetype screenshot = lines.indexOf(QStringLiteral("Site screenshot updated !"));
    // The sitemap step reports success or failure, depending on whether the file could be written.
    // Either line marks the same place in the order.
    qsizetype sitemap = lines.indexOf(QStringLiteral("Site map updated !"));
    if (sitemap < 0)
        sitemap = lines.indexOf(QStringLiteral("Can't update sitemap (error creation)"));
    const qsizetype firstPage = lines.indexOf(QStringLiteral("generation_resource index.html"));
    // An HTML site gets the settings script; the settings file is the Flash version's.
    const qsizetype settings = indexNaming(
        lines, WebSiteGlobalSettings::scriptFileName(site.project.siteGlobalSettings()->modificationStamp().elementName()));
    const qsizetype image = lines.indexOf(QStringLiteral("generation_resource images/photo.jpg"));
    const qsizetype removal = indexStarting(lines, QStringLiteral("##remove #"));
    QVERIFY2(screenshot > 0 && screenshot < sitemap && sitemap < firstPage && firstPage < settings
                 && settings < image && image < removal && removal < lines.size() - 1,
             qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(texts(phases), QStringList({QStringLiteral("general_info_build_pages"),
                                        QStringLiteral("general_info_build_images")}));

    // Pages, then images, each phase with its own maximum.
    QCOMPARE(maximum.value(0).value(0).toInt(), 3);
    // One job although two pages show the picture, because both name images/photo.jpg with
    // identifier I1. value() gives an empty entry for a signal that did not come, so the
    // comparison fails without an out-of-range access.
    QCOMPARE(maximum.value(1).value(0).toInt(), 1);
    // The third step of the page phase: progress is reported as the number of pages done.
    QCOMPARE(value.value(2).value(0).toInt(), 3);

    // The page that is not multilingual: once per site language, in the default message language.
    QCOMPARE(site.contact->passes, QStringList({QStringLiteral("en||fr"), QStringLiteral("de||fr")}));
    QCOMPARE(site.home->passes, QStringList({QStringLiteral("en|en|en"), QStringLiteral("de|de|de")}));

    // One image on two pages is produced once; the linked file belongs to the site, the escaping one not.
    QCOMPARE(lines.count(QStringLiteral("generation_resource images/photo.jpg")), 1);
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("images/photo.jpg")));
    // Listed under its place in the published site. The file itself stays in the project's files
    // folder and is not copied into the work folder, as sizeCountsOwnFilesAtTheirPlace() checks.
    QVERIFY(files.contains(QStringLiteral("tessaline_files/docs/manual.pdf")));
    for (const QString &name : files)
        QVERIFY2(!name.contains(QLatin1String("secret")), qPrintable(name));
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("ascreen.jpg")));

    // Clean-up: strays and a case variant of a registered name go, the status file stays.
    QVERIFY(lines.contains(QStringLiteral("##remove #stray.txt")));
    QVERIFY(lines.contains(QStringLiteral("##remove #INDEX.html")));
    QVERIFY(lines.contains(QStringLiteral("##remove #old/deep/file.txt")));
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("stray.txt")));
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("INDEX.html")));
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("index.html")));
    // Once old/deep/file.txt is gone both folders above it are empty, and the clean-up removes
    // them too. The work folder itself is kept.
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("old")));
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("dalvorinthe_synchronization.xml")));
    QVERIFY(QFileInfo::exists(site.work()));

    // Summary: every rebuilt file, produced images included.
    const qsizetype rebuilt = lines.count() - lines.filter(QRegularExpression(QStringLiteral("^(?!generation_resource )"))).count();
    // The filter picks the lines that do not announce a file, so the subtraction leaves those that
    // do. The image is among them: with 12 announcements the summary reads "12 files + 1 images".
    QVERIFY(lines.last().startsWith(
        QStringLiteral("Web site %1 files + 1 images (size=").arg(rebuilt)));
}

void TestProjectGeneration::searchIndexOnlyAfterASearchFieldWrote()
{
    // The HTML site's index: one script per language.
    const QString index = QStringLiteral("kx_search_index_en.js");
    {
        // The first site lives in a block of its own, so it is torn down before the second one is
        // built.
        RunSite site;
        QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
        QVERIFY(site.generate());
        QCOMPARE(indexNaming(texts(console), index), -1);
        QVERIFY(!site.run->getGeneratedFiles().contains(index));
    }
    RunSite site;
    site.contact->searchField = true;
    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    QVERIFY(site.generate());
    const QStringList lines = texts(console);
    // Position matters as well as presence: the script is announced after the contact page, whose
    // search field asked for it. Were the index missing, its -1 could not be greater.
    QVERIFY(indexNaming(lines, index) > indexNaming(lines, QStringLiteral("vrenk_Contact")));
}

void TestProjectGeneration::secondRunRebuildsNothing()
{
    RunSite site;
    QVERIFY(site.generate());
    const QStringList first = site.run->getGeneratedFiles();
    // Reload first, then age: reloadStatus() writes the status file into the work folder, and that
    // file would otherwise show up as rewritten.
    site.reloadStatus();
    ageFiles(site.work());

    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    QVERIFY(site.generate());
    const QStringList lines = texts(console);
    QVERIFY2(lines.last().startsWith(QStringLiteral("Web site 0 files + 0 images")), qPrintable(lines.last()));
    // Compares times, not contents, so a file written again with the same bytes would fail here as
    // well.
    QCOMPARE(rewrittenFiles(site.work()), QStringList());
    // Unchanged files are still part of the site, and survive the clean-up.
    QCOMPARE(site.run->getGeneratedFiles(), first);
    QVERIFY(indexStarting(lines, QStringLiteral("##remove #")) < 0);
}

void TestProjectGeneration::pageEditRebuildsOnlyThatPage()
{
    RunSite site;
    QVERIFY(site.generate());
    site.reloadStatus();
    ageFiles(site.work());

    WebPageData *contact = site.project.getPage(QStringLiteral("Contact.wpml"));
    for (PageReference *stamp : {&contact->synchroPage(), &contact->synchroXmlPage(), &contact->synchroDhtmlPage()})
        stamp->setModification(QStringLiteral("Contact.wpml-2"));
    QVERIFY(site.generate());

    // Contact is not multilingual but is written once per site language, so one edit gives two
    // files. The home page, the template and the files shared by the site keep their old time.
    QStringList expected{site.project.getPageHtmlFileName(contact, QStringLiteral("de")),
                         site.project.getPageHtmlFileName(contact, QStringLiteral("en"))};
    expected.sort();
    QCOMPARE(rewrittenFiles(site.work()), expected);
}

void TestProjectGeneration::newThemeRebuildsEveryPage()
{
    RunSite site;
    QVERIFY(site.generate());
    site.reloadStatus();
    // Takes the page files by their extension, and ages every output file in the same call.
    const QStringList pages = ageFiles(site.work()).filter(QRegularExpression(QStringLiteral("\\.html$")));
    QVERIFY(pages.size() >= 3);

    // Theme colours are written into the pages: another palette makes every page again, and
    // nothing else, while the pages' own stamps stay as they were.
    const ColourPalette previous = themePalette();
    ColourPalette other = previous;
    other.setColor(2, QColor(0x12, 0x34, 0x56));
    setThemePalette(other);
    // The palette is global to the process and a failed QVERIFY returns at once. The result is
    // therefore kept, the palette restored, and only then checked.
    const bool generated = site.generate();
    setThemePalette(previous);
    QVERIFY(generated);
    QStringList expected = pages;
    expected.sort();
    QCOMPARE(rewrittenFiles(site.work()), expected);
    // The rebuild comes from the palette, not from an edit: the page's stamp is still the one
    // addPage() gave it.
    QCOMPARE(site.project.getPage(QStringLiteral("Contact.wpml"))->synchroDhtmlPage().modification(),
             QStringLiteral("Contact.wpml-1"));

    // The same palette again later: nothing to make.
    site.reloadStatus();
    setThemePalette(other);
    ageFiles(site.work());
    const bool again = site.generate();
    setThemePalette(previous);
    QVERIFY(again);
    QCOMPARE(rewrittenFiles(site.work()), QStringList());
}

void TestProjectGeneration::pageThatNoLongerLoadsLosesItsFiles()
{
    RunSite site;
    QVERIFY(site.generate());
    WebPageData *contact = site.project.getPage(QStringLiteral("Contact.wpml"));
    // The file name is worked out while the page is loaded. The page pointer is not used again
    // once the cache has dropped the page.
    const QString contactFile = site.project.getPageHtmlFileName(contact, QStringLiteral("en"));
    QVERIFY(QFileInfo::exists(site.work() + contactFile));

    // The page's file can no longer be read.
    site.project.pageCache()->remove(QStringLiteral("Contact.wpml"));
    QVERIFY(writeFileBytes(site.project.projectContext().pagesPath() + QStringLiteral("Contact.wpml"), "not a page"));
    site.reloadStatus();
    QSignalSpy maximum(site.run.get(), &ProjectGeneration::progressBarMaximumChanged);
    QVERIFY(site.generate());
    // Two pages are left to write, since the one that does not load is no longer counted.
    QCOMPARE(maximum.value(0).value(0).toInt(), 2);
    QVERIFY(!site.run->getGeneratedFiles().contains(contactFile));
    QVERIFY(!QFileInfo::exists(site.work() + contactFile));
    // Named to the publication, which keeps what it published of the page.
    QCOMPARE(site.run->getUnreadablePages(), QStringList{QStringLiteral("Contact.wpml")});
    QVERIFY(site.run->getBuildFailures().isEmpty());
}

void TestProjectGeneration::stopBeforeGenerateSite()
{
    RunSite site;
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("stray.txt"), "x"));
    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    QSignalSpy value(site.run.get(), &ProjectGeneration::progressBarValueChanged);
    // The stop comes between the two steps, so what the first one did remains. generateSite() then
    // returns false before the first page.
    QVERIFY(site.run->buildModifiedElements());
    site.run->stopTask();
    QVERIFY(site.run->isStopRequested());
    QVERIFY(!site.run->generateSite());

    const QStringList lines = texts(console);
    // The sitemap step ran; no page, no image, no clean-up, no summary.
    const bool written = lines.contains(QStringLiteral("Site map updated !"));
    QVERIFY(written || lines.contains(QStringLiteral("Can't update sitemap (error creation)")));
    // A sitemap that could not be written is left for the next run.
    QCOMPARE(site.run->getGeneratedFiles().contains(QStringLiteral("sitemap.xml")), written);
    QCOMPARE(value.count(), 0);
    // The probes note every call, even one without output, so an empty list shows that no page was
    // begun.
    QVERIFY(site.home->passes.isEmpty());
    QVERIFY(indexStarting(lines, QStringLiteral("Web site ")) < 0);
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("stray.txt")));
}

void TestProjectGeneration::stopAmongImages()
{
    RunSite site;
    // A picture of its own for the template makes a second image job beside the shared photo.jpg,
    // so that a stop can fall between the two.
    site.model->picture = ImageReference(QStringLiteral("photo.png"));
    site.model->picture.setPublication(QStringLiteral("images/second.png"));
    site.model->picture.setModification(QStringLiteral("I2"));
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("stray.txt"), "x"));
    // The stop comes once the first image is made.
    bool imagesPhase = false;
    connect(site.run.get(), &ProjectGeneration::generalInformations, site.run.get(),
            [&imagesPhase](const QString &phase) { imagesPhase = phase == QLatin1String("general_info_build_images"); });
    connect(site.run.get(), &ProjectGeneration::progressBarValueChanged, site.run.get(), [&](int value) {
        // The page phase reports the value 1 too, so the phase has to be known before the stop is
        // given.
        if (imagesPhase && value == 1)
            site.run->stopTask();
    });
    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    // True, although the run was stopped: the pages were already complete, so the run still cleans
    // up and writes its summary. A stop before the pages makes generateSite() return false.
    QVERIFY(site.generate());

    const QStringList lines = texts(console);
    // The order of the two images is not assumed; the counts of both names add up to exactly one.
    QCOMPARE(lines.count(QStringLiteral("generation_resource images/second.png"))
                 + lines.count(QStringLiteral("generation_resource images/photo.jpg")),
             1);
    QVERIFY(lines.contains(QStringLiteral("##remove #stray.txt")));
    QVERIFY2(lines.last().contains(QLatin1String(" files + 1 images (size=")), qPrintable(lines.last()));
    // The image not produced stays part of the site.
    QVERIFY(site.run->getGeneratedFiles().contains(QStringLiteral("images/photo.jpg")));
    QVERIFY(site.run->getGeneratedFiles().contains(QStringLiteral("images/second.png")));
}

void TestProjectGeneration::summaryCountsWhatWasMade()
{
    RunSite site;
    // One image without a readable source, one whose file cannot be written, one made.
    site.model->picture = ImageReference(QStringLiteral("missing.png"));
    site.model->picture.setPublication(QStringLiteral("images/missing.jpg"));
    site.model->picture.setModification(QStringLiteral("I2"));
    // The contact page leaves the shared photo.jpg for a name of its own, and the home page still
    // shows photo.jpg. That gives three jobs with three different outcomes.
    site.contact->picture.setPublication(QStringLiteral("images/blocked.jpg"));
    site.contact->picture.setModification(QStringLiteral("I3"));
    // A folder takes the place of the picture, so the file cannot be written there.
    QVERIFY(QDir().mkpath(site.work() + QStringLiteral("images/blocked.jpg")));
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("stray.txt"), "x"));
    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    QVERIFY(site.generate());
    // A picture the pages show and that could not be written fails the run, which then cleans
    // nothing; one without a source only leaves the site.
    const QStringList failures = site.run->getBuildFailures();
    QCOMPARE(failures.size(), 1);
    // The message must go on after the colon: the second condition rejects one that gives no
    // reason.
    QVERIFY2(failures.first().startsWith(QLatin1String("The picture images/blocked.jpg could not be written: "))
                 && !failures.first().endsWith(QLatin1String(": ")),
             qPrintable(failures.first()));
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("stray.txt")));

    const QStringList lines = texts(console);
    // The failures are named, and counted neither as files nor as images.
    QVERIFY2(lines.contains(QStringLiteral("error building images/missing.jpg")), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.contains(QStringLiteral("error building images/blocked.jpg")), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("images/photo.jpg")));
    // images/blocked.jpg was announced before its writing failed, so it is taken off again: with
    // 10 announcements the summary counts 9 files. The picture without a source has an error line
    // but no announcement.
    const qsizetype announced = lines.filter(QRegularExpression(QStringLiteral("^generation_resource "))).count();
    QVERIFY(lines.contains(QStringLiteral("generation_resource images/blocked.jpg")));
    QVERIFY2(lines.last().startsWith(QStringLiteral("Web site %1 files + 1 images (size=").arg(announced - 1)),
             qPrintable(lines.last()));
    QVERIFY(!site.run->getGeneratedFiles().contains(QStringLiteral("images/blocked.jpg")));
}

// The disk that refuses a picture: the run's failure says why, as the system gave it.
void TestProjectGeneration::pictureOnAFullDiskSaysWhy()
{
    RunSite site;
    // Mounted where the run writes its pictures. Declared after the site and so destroyed before
    // it, which ends the mount's object before the temporary folder is removed.
    SmallFileSystem disk(256 * 1024, site.work() + QStringLiteral("images"));
    // Where the small file system cannot be mounted, the test is skipped with the reason and does
    // not fail.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    QVERIFY(disk.fill());
    QVERIFY(site.generate());
    // The expected reason is taken from the system at run time, because its wording depends on the
    // platform and the locale.
    QCOMPARE(site.run->getBuildFailures(),
             QStringList{QStringLiteral("The picture images/photo.jpg could not be written: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(ENOSPC)))});
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("images/photo.jpg")));
}

void TestProjectGeneration::registrationKeepsOneEntryPerName()
{
    RunSite site;
    // Names are compared with their case, so a.html and A.html are two entries. The repeated
    // a.html adds none, and the order is that of the first registration.
    site.run->registerGeneratedFile(QStringLiteral("a.html"));
    site.run->registerGeneratedFile(QStringLiteral("A.html"));
    site.run->registerGeneratedFile(QStringLiteral("a.html"));
    QCOMPARE(site.run->getGeneratedFiles(), QStringList({QStringLiteral("a.html"), QStringLiteral("A.html")}));
    // The first step of a run starts from an empty list, so names registered before it do not
    // carry over.
    site.run->buildModifiedElements();
    QCOMPARE(site.run->getGeneratedFiles(), QStringList());
}

void TestProjectGeneration::variables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("login") << "ftp://$vrenk.FTP_LOGIN@host" << "ftp://@host";
    QTest::newRow("both languages") << "a_$vrenk.LANG/$kx_var.LANG" << "a_de/de";
    QTest::newRow("repeated") << "$vrenk.LANG$vrenk.LANG" << "dede";
    QTest::newRow("case kept") << "$VRENK.LANG $vrenk.lang" << "$VRENK.LANG $vrenk.lang";
    QTest::newRow("none") << "plain" << "plain";
}

void TestProjectGeneration::variables()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The text is changed in place, so the original is kept for the second way of substituting.
    const QString original = text;
    RunSite site;
    site.run->substituteVariables(QStringLiteral("de"), text);
    QCOMPARE(text, expected);

    GenerationState state(site.run.get());
    GenerationContext context(&state, QStringLiteral("Home.wpml"));
    // The second argument is the language the variables take here; the first is left empty to show
    // that it is not needed.
    context.setLanguages(QString(), QStringLiteral("de"));
    text = original;
    site.run->substituteGenerationVariables(&context, text);
    QCOMPARE(text, expected);
}

void TestProjectGeneration::producesImagesByTheirFormat_data()
{
    QTest::addColumn<QString>("publication");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("writtenQuality");
    // Capitals in the extension do not change the format, and the quality of 50 has no effect on
    // the pixels of a PNG. The last column is read only for JPEG rows, so it is -1 here.
    QTest::newRow("PNG in capitals") << "images/a.PNG" << 50 << 0 << QByteArray("png") << -1;
    QTest::newRow("jpg with its quality") << "images/b.jpg" << 30 << 0 << QByteArray("jpeg") << 30;
    // A quality of -1 stands for no quality given, and the application's default of 80 applies.
    QTest::newRow("jpg with the default quality") << "images/c.jpg" << -1 << 0 << QByteArray("jpeg") << 80;
    QTest::newRow("turned a quarter") << "images/d.png" << -1 << 90 << QByteArray("png") << -1;
}

void TestProjectGeneration::producesImagesByTheirFormat()
{
    QFETCH(QString, publication);
    QFETCH(int, quality);
    QFETCH(int, rotation);
    QFETCH(QByteArray, format);
    QFETCH(int, writtenQuality);
    // The row with the default quality expects 80, so a changed default is reported here and not
    // as a difference in bytes.
    QCOMPARE(ApplicationSettings::instance()->getImageSettings().getDefaultQuality(), 80);

    RunSite site;
    ImageReference reference(QStringLiteral("photo.png"));
    reference.setPublication(publication);
    reference.setModification(QStringLiteral("X1"));
    ImageTransformation transformation;
    transformation.setQuality(quality);
    transformation.setRotation(rotation);
    reference.setTransformation(transformation);
    // Registered without a page context, straight on the run, so no page has to be written to
    // reach produceImages().
    QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    QCOMPARE(site.run->produceImages(), 1);

    const QString output = site.work() + publication;
    QImageReader reader(output);
    QCOMPARE(reader.format(), format);
    const QImage written = reader.read();
    QImage expected = opaqueImage(8, 6);
    // A quarter turn makes the 8 by 6 picture 6 by 8. The fast transformation moves pixels without
    // blending them, which allows an exact comparison.
    if (rotation)
        expected = expected.transformed(QTransform().rotate(rotation), Qt::FastTransformation);
    QCOMPARE(written.size(), expected.size());
    // PNG keeps the pixels, so they are compared directly. JPEG does not, so its file is compared
    // with one written here at the expected quality.
    if (format == "png") {
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    } else {
        // Byte for byte what the JPEG writer makes at that quality.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(writtenQuality);
        QVERIFY(writer.write(expected));
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == buffer.data());
    }
}

void TestProjectGeneration::unreadableImageLeavesTheSite()
{
    RunSite site;
    // An indexed-colour picture with transparency comes out in full colour, without alpha.
    QImage indexed(4, 4, QImage::Format_Indexed8);
    // Entry 0 is red with an alpha of 0, and the picture is filled with it. The output must be
    // plain red, so the alpha is dropped and the colour is not blended with a background.
    indexed.setColorTable({qRgba(255, 0, 0, 0), qRgba(0, 0, 255, 255)});
    indexed.fill(0);
    QVERIFY(indexed.save(site.project.projectContext().imagesPath() + QStringLiteral("indexed.png")));
    QVERIFY(writeFileBytes(site.project.projectContext().imagesPath() + QStringLiteral("broken.png"), "not an image"));
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("images/broken.png"), "older copy"));

    ImageReference good(QStringLiteral("indexed.png"));
    good.setPublication(QStringLiteral("images/indexed.png"));
    good.setModification(QStringLiteral("G1"));
    ImageReference bad(QStringLiteral("broken.png"));
    bad.setPublication(QStringLiteral("images/broken.png"));
    bad.setModification(QStringLiteral("B1"));
    ImageReference none;
    // A reference without a picture is refused at registration. The broken one is accepted,
    // because its source is read only when the image is produced.
    QVERIFY(!site.run->registerImage(nullptr, &none, ImageGenerationOptions()));
    QVERIFY(site.run->registerImage(nullptr, &bad, ImageGenerationOptions()));
    QVERIFY(site.run->registerImage(nullptr, &good, ImageGenerationOptions()));

    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    // Only what was made counts; the failure is named on the console.
    QCOMPARE(site.run->produceImages(), 1);
    QVERIFY(texts(console).contains(QStringLiteral("error building images/broken.png")));
    // A failed image is neither a file of the site nor an entry in the status, so a later run does
    // not take it for up to date.
    QVERIFY(!site.run->getGeneratedFiles().contains(QStringLiteral("images/broken.png")));
    QVERIFY(!site.status->elements().contains(QStringLiteral("images/broken.png")));

    const QImage written(site.work() + QStringLiteral("images/indexed.png"));
    QVERIFY(!written.hasAlphaChannel());
    QCOMPARE(written.pixel(0, 0), qRgb(255, 0, 0));

    // The clean-up of a whole run then takes the older copy away.
    site.newRun();
    // No page shows the pictures registered by hand above, so for this run the older copy is a
    // stray like any other.
    QVERIFY(site.generate());
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("images/broken.png")));
}

void TestProjectGeneration::noImageJob()
{
    RunSite site;
    QSignalSpy maximum(site.run.get(), &ProjectGeneration::progressBarMaximumChanged);
    // Without a job the image phase still announces its maximum, as 0.
    QCOMPARE(site.run->produceImages(), 0);
    QCOMPARE(maximum.count(), 1);
    QCOMPARE(maximum.at(0).at(0).toInt(), 0);

    // An image already up to date is registered, not produced.
    ImageReference reference(QStringLiteral("photo.png"));
    reference.setPublication(QStringLiteral("images/photo.jpg"));
    reference.setModification(QStringLiteral("I1"));
    QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    // A second registration of the same picture adds no second job.
    QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    QCOMPARE(site.run->produceImages(), 1);
    // A new run on the same status finds I1 already made: the name is listed again, but nothing is
    // left to produce.
    site.newRun();
    QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    QCOMPARE(site.run->getGeneratedFiles(), QStringList{QStringLiteral("images/photo.jpg")});
    QCOMPARE(site.run->produceImages(), 0);
}

// A picture on every page is looked up once it is up to date, yet a new identifier or a
// failed file in the same run still makes it again.
void TestProjectGeneration::imageFoundUpToDateOnceARun()
{
    RunSite site;
    const QString name = QStringLiteral("images/photo.jpg");
    ImageReference reference(QStringLiteral("photo.png"));
    reference.setPublication(name);
    reference.setModification(QStringLiteral("I1"));
    // Three registrations with one identifier make one job. The failure report below makes the
    // next registration a second job, and the new identifier I2 a third; the repeats in between
    // add none, hence the 3.
    for (int i = 0; i < 3; ++i)
        QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    site.run->notifyFileFailed(name);
    QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    reference.setModification(QStringLiteral("I2"));
    QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    QVERIFY(site.run->registerImage(nullptr, &reference, ImageGenerationOptions()));
    QCOMPARE(site.run->produceImages(), 3);
    QCOMPARE(site.run->getGeneratedFiles(), QStringList{name});
    // One status entry per name, carrying the identifier registered last.
    QCOMPARE(site.status->elements().value(name).id(), QStringLiteral("I2"));
    QVERIFY(site.status->elements().value(name).isUpToDate());
}

// A work folder that holds only the site's files still loses the folders left empty.
void TestProjectGeneration::emptyFoldersGoWithoutStrays()
{
    RunSite site;
    QVERIFY(site.generate());
    // Made between two runs, so neither folder has ever held a file of the site. The one inside
    // images shows that a folder is judged by itself, even when its parent stays.
    QVERIFY(QDir().mkpath(site.work() + QStringLiteral("empty/inner")));
    QVERIFY(QDir().mkpath(site.work() + QStringLiteral("images/none")));
    site.newRun();
    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    QVERIFY(site.generate());
    // Folders go without a console line; "##remove #" announces files.
    QVERIFY(indexStarting(texts(console), QStringLiteral("##remove #")) < 0);
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("empty")));
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("images/none")));
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("images/photo.jpg")));
}

void TestProjectGeneration::sizeCountsOwnFilesAtTheirPlace_data()
{
    QTest::addColumn<int>("renderings");
    QTest::newRow("HTML") << 1;
    QTest::newRow("Flash with an HTML version") << 3;
}

void TestProjectGeneration::sizeCountsOwnFilesAtTheirPlace()
{
    QFETCH(int, renderings);
    RunSite site(renderings);
    // A sparse file of 3 GiB: the total must not wrap around at 2 GiB.
    const qint64 big = 3LL * 1024 * 1024 * 1024;
    QFile sparse(site.project.projectContext().filesPath() + QStringLiteral("docs/manual.pdf"));
    QVERIFY(sparse.open(QIODevice::ReadWrite));
    QVERIFY(sparse.resize(big));
    sparse.close();

    // The first run writes every file, the second one page, the third none: each counts them all.
    for (const QString &step : {QStringLiteral("full"), QStringLiteral("one page edited"), QStringLiteral("unchanged")}) {
        if (step == QLatin1String("one page edited")) {
            // The edit has to change both the stamps, so that the page is written again, and the
            // text, so that its size differs. The identifier grows from 15 to 24 characters, and a
            // size remembered from the first run would no longer add up.
            WebPageData *home = site.project.getPage(QStringLiteral("Home.wpml"), true);
            for (PageReference *stamp : {&home->synchroPage(), &home->synchroXmlPage(), &home->synchroDhtmlPage()})
                stamp->setModification(QStringLiteral("Home.wpml-2"));
            site.home->unid = QStringLiteral("probe_with_a_longer_name");
        }
        site.newRun();
        QVERIFY(site.generate());
        // The linked manual is counted with its size in the project folder; the loop then skips
        // the names under tessaline_files/, which have no file in the work folder.
        qint64 expected = big;
        for (const QString &name : site.run->getGeneratedFiles()) {
            if (!name.startsWith(QLatin1String("tessaline_files/")))
                expected += QFileInfo(site.work() + name).size();
        }
        QVERIFY2(site.run->getTotalSize() == expected, qPrintable(step));
    }
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("tessaline_files")));
}

void TestProjectGeneration::unsafeWorkPathDeletesNothing_data()
{
    QTest::addColumn<QString>("workPath");
    QTest::addColumn<QString>("reason");
    // A data function has no site yet, so names starting with "@" stand for paths that the test
    // fills in from its own temporary folder.
    QTest::newRow("relative") << "out/" << "it is not an absolute path";
    QTest::newRow("missing") << "@missing/" << "it does not exist";
    QTest::newRow("root") << "/" << "it is a root folder";
    QTest::newRow("home") << "@home" << "it is the home folder";
    QTest::newRow("holds the project") << "@top" << "it holds the project";
    QTest::newRow("the project itself") << "@project" << "it holds the project";
}

void TestProjectGeneration::unsafeWorkPathDeletesNothing()
{
    QFETCH(QString, workPath);
    QFETCH(QString, reason);
    RunSite site;
    workPath.replace(QLatin1String("@missing"), site.folder.path() + QLatin1String("/missing"));
    workPath.replace(QLatin1String("@home"), QDir::homePath() + QLatin1Char('/'));
    workPath.replace(QLatin1String("@top"), site.folder.path() + QLatin1Char('/'));
    workPath.replace(QLatin1String("@project"), site.root());
    // The check takes the paths alone and needs no run, so it also covers the root and home
    // folders, where no run may be started.
    QCOMPARE(ProjectGeneration::unsafeWorkPathReason(workPath, site.root()), reason);

    // A whole run there leaves a sibling file alone (a missing folder the writers create is a real one).
    if (workPath.startsWith(site.folder.path()) && !workPath.contains(QLatin1String("missing"))) {
        QVERIFY(writeFileBytes(site.folder.path() + QStringLiteral("/sibling.txt"), "keep"));
        site.request.WorkPath = workPath;
        site.newRun();
        QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
        // The run succeeds although its folder is refused: only the clean-up is left out, and the
        // console says why.
        QVERIFY(site.generate());
        QVERIFY(QFileInfo::exists(site.folder.path() + QStringLiteral("/sibling.txt")));
        QVERIFY(QFileInfo::exists(site.project.projectContext().imagesPath() + QStringLiteral("photo.png")));
        QVERIFY(indexStarting(texts(console), QStringLiteral("##remove #")) < 0);
        QVERIFY(texts(console).contains(tr("The work folder %1 is not cleaned up: %2").arg(workPath, reason)));
    }
    // An empty reason means that the folder may be cleaned.
    QVERIFY(ProjectGeneration::unsafeWorkPathReason(site.work(), site.root()).isEmpty());
    // The project's own preview folder is a work folder like any other.
    QVERIFY(QDir().mkpath(site.root() + QStringLiteral("$preview")));
    QVERIFY(ProjectGeneration::unsafeWorkPathReason(site.root() + QStringLiteral("$preview/"), site.root()).isEmpty());
}

void TestProjectGeneration::linkToAnOutsideFolderKeepsItsTarget()
{
    RunSite site;
    const QString outside = site.folder.path() + QStringLiteral("/outside/");
    // The file lies outside the work folder and is reached through two links inside it, one to its
    // folder and one to the file itself.
    QVERIFY(writeFileBytes(outside + QStringLiteral("precious.txt"), "keep"));
    QVERIFY(QFile::link(outside, site.work() + QStringLiteral("linked")));
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("sub/x.txt"), "x"));
    QVERIFY(QFile::link(outside + QStringLiteral("precious.txt"), site.work() + QStringLiteral("sub/file-link")));
    QVERIFY(site.generate());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("precious.txt")));
    // Asks about the link itself, since exists() follows a link to its target. With the link and
    // x.txt gone the folder sub is empty and goes as well.
    QVERIFY(!QFileInfo(site.work() + QStringLiteral("sub/file-link")).isSymLink());
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("sub")));
}

void TestProjectGeneration::fontLibrary()
{
    // A Flash site whose fonts changed.
    RunSite site(2);
    site.project.fontsGlyphs()->modificationStamp().setModificationId(QStringLiteral("F2"));
    StubCompiler compiler;
    compiler.fail = true;
    SwfCompiler::setInstance(&compiler);
    // An older library is in place, to show that a failed build removes it and does not let it
    // pass for the current one.
    QVERIFY(writeFileBytes(site.work() + QStringLiteral("vrenk_fonts.swf"), "old"));

    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    QVERIFY(site.run->buildModifiedElements());
    QCOMPARE(texts(console), QStringList({QStringLiteral("Build modified element of website..."),
                                         QStringLiteral("Create font library vrenk_fonts.swf"),
                                         QStringLiteral("Error:Can't produce fonts library !")}));
    QVERIFY(!QFileInfo::exists(site.work() + QStringLiteral("vrenk_fonts.swf")));
    QVERIFY(!site.run->getGeneratedFiles().contains(QStringLiteral("vrenk_fonts.swf")));
    // A missing font library does not fail the run.
    QVERIFY(site.run->generateSite());

    // Built again by the next run, once the compiler works.
    site.reloadStatus();
    compiler.fail = false;
    QVERIFY(site.run->buildModifiedElements());
    // One failed and one good build. The failure was not recorded as done, so the reloaded status
    // still asks for the library although its identifier is F2 both times.
    QCOMPARE(compiler.calls, 2);
    QVERIFY(QFileInfo::exists(site.work() + QStringLiteral("vrenk_fonts.swf")));
    QVERIFY(site.run->getGeneratedFiles().contains(QStringLiteral("vrenk_fonts.swf")));

    // Up to date after that: no build.
    QVERIFY(site.run->generateSite());
    site.reloadStatus();
    QVERIFY(site.run->buildModifiedElements());
    QCOMPARE(compiler.calls, 2);

    // An HTML site never builds one.
    RunSite html;
    QVERIFY(html.run->buildModifiedElements());
    QVERIFY(!html.run->getGeneratedFiles().contains(QStringLiteral("vrenk_fonts.swf")));
}

void TestProjectGeneration::freshSiteRunsCleanAndOnce()
{
    // The library files and the installed version come from the data folder beside the program.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // Restores the folder however the function ends, a failed check included, because the current
    // folder is shared with the tests that follow.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    QTemporaryDir folder;
    const QString root = folder.path() + QStringLiteral("/site/");
    const QString work = folder.path() + QStringLiteral("/out/");
    QVERIFY(QDir().mkpath(root) && QDir().mkpath(work));

    WebProject project;
    QVERIFY(project.open(root, true));
    // A new site starts current and with ids, not with empty ones that every run would rewrite.
    QCOMPARE(project.webEngineVersion(), 1);
    QCOMPARE(project.versionUsed(), installedVersionNumber());
    // The casts give the list a single element type, which a braced list in a range loop needs.
    for (VersionedData *file : {static_cast<VersionedData *>(project.searchIndex()),
                                static_cast<VersionedData *>(project.siteGlobalSettings()),
                                static_cast<VersionedData *>(project.sitemapIndex()),
                                project.findGeneratedFile(QStringLiteral("common_message_container"))})
        QVERIFY(isPlainModificationId(file->modificationId()));
    project.loadVirtualDirectories(false);
    QCOMPARE(project.newPage(false, true), QStringLiteral("0.wpml"));

    PublicationRequest request;
    request.project = &project;
    request.WorkPath = work;
    auto status = std::make_unique<WebSiteSynchronizationStatus>();
    {
        // The run keeps a raw pointer to the status, so it ends with this block, before the status
        // is replaced below.
        ProjectGeneration run(nullptr, request, status.get());
        QSignalSpy console(&run, &ProjectGeneration::consoleInformations);
        run.buildModifiedElements();
        QVERIFY(run.generateSite());
        const QStringList lines = texts(console);
        QVERIFY2(lines.filter(QStringLiteral("error building")).isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(run.getGeneratedFiles().contains(QStringLiteral("index.html")));
        // A site without any shop still gets the shop's order form.
        QVERIFY(lines.contains(QStringLiteral("vrenk_market_print_form.php updated !")));
        QVERIFY(QFile::exists(work + QStringLiteral("vrenk_market_print_form.php")));
    }
    const QString statusPath = work + QStringLiteral("dalvorinthe_synchronization.xml");
    // Saved before the files are aged, so the status file gets the old time too and does not count
    // as rewritten.
    QVERIFY(status->saveStatus(statusPath));
    QFile saved(statusPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    status = std::make_unique<WebSiteSynchronizationStatus>();
    QVERIFY(status->loadStatus(saved.readAll()));
    ageFiles(work);

    ProjectGeneration again(nullptr, request, status.get());
    QSignalSpy console(&again, &ProjectGeneration::consoleInformations);
    again.buildModifiedElements();
    QVERIFY(again.generateSite());
    const QStringList lines = texts(console);
    QVERIFY2(lines.last().startsWith(QStringLiteral("Web site 0 files + 0 images")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(rewrittenFiles(work), QStringList());
}

// Functions defined after the main function are still run, because the class above already
// declares them as slots.
QV_TEST_GUILESS_MAIN(TestProjectGeneration)
static QByteArray readAll(const QString &path)
{
    // A file that cannot be opened gives an empty result, so a missing file shows as a difference
    // in the comparison.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the site's scripts take from the pages: the blogs they show and what their shops sell,
// written with the run, again only when it changed, and gone with the last blog.
void TestProjectGeneration::privateListsOfTheSite()
{
    RunSite site;
    const QString blogText = QStringLiteral(R"(<geometry><size width="200" height="100"/></geometry>)"
                                            R"(<enabled_blog val="%1"/><blog_id val="news"/><unid val="t1"/>)");
    // The pointer is released so that the page's component list can take it. The test keeps a copy
    // to switch the blog off later.
    VrenkDataGeneric *blog = savedComponent(QStringLiteral("VrenkDataText"), blogText.arg(QLatin1String("true"))).release();
    site.project.getPage(QStringLiteral("Home.wpml"))->components().append(blog);
    auto *shop = new VrenkDataMarketPlace;
    shop->unid = QStringLiteral("s1");
    shop->pageKey = QStringLiteral("Contact.wpml");
    VrenkDataMarketPlaceItem item;
    item.price = 19.99;
    item.code_product = QStringLiteral("T1");
    shop->market_items.items.append(item);
    shop->xml_definition.setFolder(shop->marketFolder());
    site.project.getPage(QStringLiteral("Contact.wpml"))->components().append(shop);

    const QString blogs = QStringLiteral("tessaline_private/kx_blog_ids.php");
    const QString products = QStringLiteral("tessaline_private/kx_market_products.php");
    QVERIFY(site.generate());
    // The parentheses around the list keep the comma inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(site.run->getGeneratedFiles().filter(QStringLiteral("tessaline_private/kx_")), (QStringList{blogs, products}));
    QCOMPARE(readAll(site.work() + blogs), QByteArray("<?php\n// The blogs of the site's pages.\nreturn array(\n'news' => true,\n);\n"));
    const QByteArray sold = readAll(site.work() + products);
    // The shop is found by its identifier s1 and its products are listed per language, here
    // beginning with en. The price is written as text with its two decimals.
    QVERIFY2(sold.startsWith("<?php\n") && sold.contains("'kx-id-s1' => array(\n'en' => array(array('title' => '', 'code' => 'T1', 'price' => '19.99'"),
             sold.constData());

    site.reloadStatus();
    ageFiles(site.work());
    QVERIFY(site.generate());
    // Neither list changed, so neither is written again, yet the next check shows that both remain
    // files of the site.
    QCOMPARE(rewrittenFiles(site.work()).filter(QStringLiteral("tessaline_private")), QStringList());
    QCOMPARE(site.run->getGeneratedFiles().filter(QStringLiteral("tessaline_private/kx_")).join(QLatin1Char(' ')), (QStringList{blogs, products}).join(QLatin1Char(' ')));

    // The blog switched off, read onto the component as the inspector writes an edit.
    QVERIFY(blog->fromString(QStringLiteral("<OBJECT type=\"VrenkDataText\">") + blogText.arg(QLatin1String("false"))
                                 + QStringLiteral("</OBJECT>"),
                             QStringLiteral("OBJECT")));
    site.reloadStatus();
    QVERIFY(site.generate());
    // The shop's list stays. The blog list is no longer registered once the last blog is off, and
    // its file is gone from the work folder after the run.
    QCOMPARE(site.run->getGeneratedFiles().filter(QStringLiteral("tessaline_private/kx_")), QStringList{products});
    QVERIFY(!QFileInfo::exists(site.work() + blogs));
}

#include "tst_ProjectGeneration.moc"
