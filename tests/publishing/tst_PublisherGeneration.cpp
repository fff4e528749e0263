/*
 * Tests site publication end to end: a small site is built in a temporary project, published
 * through the real publisher thread, and the target folder or FTP server root is compared byte for
 * byte with the work folder. GeneratedSite carries the state of one test: fixture, server, mode
 * and target. Its constructor adds the pages, configure() must then succeed, and each publish() is
 * one run that returns its signals as a Result. Later runs in a test depend on what earlier ones
 * recorded, so the order of the steps is part of what is tested.
 */
#include "model/GenerationFixture.h"

#include "generation/FontUsageList.h"
#include "generation/SitemapIndex.h"
#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"
#include "publishing/SitePublicationSettings.h"
#include "references/SiteVisitor.h"
#include "resources/ProjectFileRegistry.h"
#include "values/HyperLink.h"
#include "support/FtpTestServer.h"
#include "support/FileBytes.h"
#include "support/FtpTestSettings.h"
#include "support/SmallFileSystem.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

// Without the publisher's marker of what it published, which is none of the site's files.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files are listed too, so a stray dot file in the target makes a comparison fail
    // instead of going unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Keys are paths relative to the folder, which lets the work folder and the target be
        // compared directly. A file that cannot be opened still gets a key, with empty bytes, so
        // it is not mistaken for an absent one.
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    files.remove(QLatin1String(PublicationMarker::fileName));
    return files;
}

// A block that links to one of the project's files.
class LinkingBlock : public BlockData
{
public:
    // Adds the block's own link to what the base class reports. The base call is made even with a
    // null visitor; only the extra call is guarded. The block's unid goes along with the link, so
    // tests set it before the block is used.
    void acceptVisitor(SiteVisitor *visitor) override
    {
        BlockData::acceptVisitor(visitor);
        if (visitor)
            visitor->visitHyperLink(fileLink, unid);
    }
    HyperLink fileLink;
};

// A two-page HTML site generated for real, published into a local folder or to one of the FTP
// test servers (`mode` as the server takes it, empty for the local folder).
struct GeneratedSite
{
    // The 1 is only a default: the constructor's initializer replaces it with its renderings
    // argument.
    GenerationFixture site{1};
    FtpTestServer server;
    QString mode;
    // Derived once from the mode: an empty string gives false and the local folder, "plain" or
    // "tls" gives true and a server.
    bool ftp = false;
    QString target;

    // WorkPath is set here, before configure(), so a test can already use it, as the full disk
    // test does to mount a small file system there. The server is not started yet.
    explicit GeneratedSite(const QString &serverMode, int renderings = 1)
        : site(renderings)
        , mode(serverMode)
        , ftp(!serverMode.isEmpty())
    {
        site.request.WorkPath = site.project.projectContext().distantPath();
        target = site.folder.path() + QStringLiteral("/target/");
        for (const QString &name : {QStringLiteral("Home.wpml"), QStringLiteral("Page1.wpml")})
            addPage(name);
    }

    // A page exists twice: as an object in the page cache, which holds the block, and as a stub
    // file in the pages folder. The caption equals the page name, so the name can be looked for in
    // the generated bytes. A failing QVERIFY leaves only this function; the caller runs on, with
    // the failure recorded.
    void addPage(const QString &name)
    {
        WebPageData *page = site.newPage(name, name + QStringLiteral("-1"));
        GenerationFixture::addBlock(page, QStringLiteral("b_") + name, QRect(10, 10, 200, 40))->caption = name;
        QFile file(site.project.projectContext().pagesPath() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<page/>");
    }

    // Undoes both halves of addPage: the stub file and the cached object. Links that other pages
    // hold to this page are left as they are.
    void removePage(const QString &name)
    {
        QFile::remove(site.project.projectContext().pagesPath() + name);
        site.project.pageCache()->remove(name);
    }

    // Changes the content and all three synchronisation stamps together, so the page both differs
    // in its bytes and is marked as modified. The page must be in the cache, and its first
    // component must be the block from addPage; blocks that tests append later come after it, so
    // the cast stays valid.
    void editPage(const QString &name, const QString &id)
    {
        WebPageData *page = site.project.pageCache()->object(name);
        static_cast<BlockData *>(page->components().first())->caption = id;
        for (PageReference *stamp : {&page->synchroPage(), &page->synchroXmlPage(), &page->synchroDhtmlPage()})
            stamp->setModification(id);
    }

    // Call once the site is set up and before the first publish(). The server has to start first
    // because the settings are taken from it. A false result means that the server did not start,
    // or that the settings could not be built or read back as site 0.
    bool configure()
    {
        if (ftp && !server.start(mode))
            return false;
        SitePublicationSettings settings = ftpTestServerSettings(server);
        if (!ftp) {
            // The server settings are the base in both cases; for a local run only the publication
            // type and the path are replaced.
            settings.type_publication = 1;
            settings.local_path = target;
        }
        return site.request.webSpace.build(QStringLiteral("tester"), settings)
               && site.request.webSpace.getSite(0, site.request.webSite);
    }

    // The place where published files really lie on this machine. For FTP it is the server's own
    // folder, read from the disk, so a check does not go through the protocol it is testing.
    QString siteRoot() const { return ftp ? server.rootPath() + QStringLiteral("/www/") : target; }

    // What the target must hold: the generated folder without its status.
    QMap<QString, QByteArray> generated() const
    {
        // Reads the work folder anew on every call, so the result belongs to the latest run. Keep
        // a copy before publishing again if the earlier state is needed.
        QMap<QString, QByteArray> files = filesUnder(site.request.WorkPath);
        files.remove(QLatin1String(Publisher::synchronizationFileName));
        return files;
    }

    struct Result
    {
        // The defaults read as a failure, so a run that never starts or never reports its end
        // cannot pass for a good one.
        bool ok = false;
        int status = -1;
        QStringList uploads;
        QStringList removals;
        QStringList console;
        QString error;
    };

    // One run through the thread the publication dialog uses.
    Result publish()
    {
        // Each call makes a new thread object on the same request, so nothing is carried from run
        // to run in the thread itself. The signals are connected before the start so that none is
        // missed.
        Result result;
        PublisherThread thread(nullptr, &site.request);
        bool finished = false;
        QObject::connect(&thread, &PublisherThread::transfertFinished,
                         [&](const PublishedElementInfo &element) { result.uploads << element.elementId; });
        QObject::connect(&thread, &PublisherThread::resourceRemoved,
                         [&](const PublishedElementInfo &element) { result.removals << element.elementId; });
        QObject::connect(&thread, &PublisherThread::consoleInformations,
                         [&](const QString &text) { result.console << text; });
        QObject::connect(&thread, &PublisherThread::publisherFinished, [&](bool ok) {
            result.ok = ok;
            finished = true;
        });
        // If the thread does not start, the result keeps its defaults: ok is false, status is -1
        // and the error text is empty.
        if (!thread.startPublisher())
            return result;
        // Both conditions are needed: the signal brings the outcome, and the end of the thread
        // means that status and error text no longer change while they are read. The wait gives up
        // after 30 seconds, and ok then stays false if the signal never came.
        waitUntil([&] { return finished && thread.isFinished(); }, 30000);
        result.status = thread.getStatus();
        result.error = thread.getLastErrorText();
        // The order of transfers is not part of what is tested. Sorted lists can be compared
        // directly with the keys of a QMap, which come in ascending order.
        result.uploads.sort();
        result.removals.sort();
        return result;
    }
};

} // namespace

// Qt Test runs every private slot as a test, except those ending in _data, which fill the rows for
// the test of the same name. A new row therefore needs no new slot.
class TestPublisherGeneration : public QObject
{
    Q_OBJECT

private slots:
    void publishesTheGeneratedSite_data();
    void publishesTheGeneratedSite();
    void fileWithANewIdentifierIsSentAgain();
    void filesOutsideTheRegistry();
    void flashVersionPublishesItsFontLibrary();
    void fullDiskPublishesNothing_data();
    void fullDiskPublishesNothing();
    void sitemapFollowsPagesSavedAgain_data();
    void sitemapFollowsPagesSavedAgain();
};

void TestPublisherGeneration::publishesTheGeneratedSite_data()
{
    QTest::addColumn<QString>("mode");
    // The null string makes GeneratedSite choose the local folder.
    QTest::newRow("local folder") << QString();
    QTest::newRow("ftp") << "plain";
    QTest::newRow("ftp, TLS") << "tls";
    QTest::newRow("vsftpd, TLS session reuse required") << "vsftpd";
    // The servers hosts commonly run.
    QTest::newRow("pure-ftpd") << "pure-ftpd";
    QTest::newRow("pure-ftpd, TLS required") << "pure-ftpd-tls";
    QTest::newRow("ProFTPD") << "proftpd";
    QTest::newRow("ProFTPD, TLS session reuse required") << "proftpd-tls";
}

void TestPublisherGeneration::publishesTheGeneratedSite()
{
    QFETCH(QString, mode);
    // Servers that this machine does not have skip their row instead of failing it. This is asked
    // before the site is built.
    if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty())
        QSKIP(qPrintable(why));
    GeneratedSite site(mode);
    QVERIFY(site.configure());

    const auto first = site.publish();
    QVERIFY2(first.ok, qPrintable(first.error));
    QCOMPARE(first.status, int(Publisher::Success));
    const QMap<QString, QByteArray> generated = site.generated();
    QVERIFY(generated.contains(QStringLiteral("index.html")));
    QCOMPARE(filesUnder(site.siteRoot()), generated);
    // On an empty target the first run has to send every generated file, and each exactly once: a
    // file sent twice would appear twice in the sorted list.
    QCOMPARE(first.uploads, QStringList(generated.keys()));

    // Nothing edited: nothing to send; the server is only asked for the publisher's marker.
    const int logged = site.server.logSize();
    const auto second = site.publish();
    QVERIFY(second.ok);
    QCOMPARE(second.status, int(Publisher::SuccessNothingToUpdate));
    QCOMPARE(changingCommands(site.server.log(logged)), QStringList());

    // One page edited: only the files whose bytes changed, in one login.
    site.editPage(QStringLiteral("Page1.wpml"), QStringLiteral("Page1-2"));
    const int editLogged = site.server.logSize();
    const auto third = site.publish();
    QVERIFY2(third.ok, qPrintable(third.error));
    // Only servers that log commands can be checked for this. A single USER command since the
    // noted log position means that the whole run used one login.
    if (site.ftp && site.server.logsCommands())
        QCOMPARE(site.server.log(editLogged).count(QStringLiteral("USER ") + site.server.user), 1);
    QStringList changed;
    const QMap<QString, QByteArray> regenerated = site.generated();
    for (auto it = regenerated.cbegin(); it != regenerated.cend(); ++it) {
        // A file that did not exist before yields empty bytes here, so it counts as changed as
        // soon as it has content. The list comes out sorted because the map is walked in key
        // order, as the comparison with the uploads requires.
        if (generated.value(it.key()) != it.value())
            changed << it.key();
    }
    QVERIFY(!changed.isEmpty());
    QCOMPARE(third.uploads, changed);
    QCOMPARE(filesUnder(site.siteRoot()), regenerated);

    // A page removed from the site leaves the target with its files.
    site.removePage(QStringLiteral("Page1.wpml"));
    const auto fourth = site.publish();
    QVERIFY(fourth.ok);
    QVERIFY(!fourth.removals.isEmpty());
    QCOMPARE(filesUnder(site.siteRoot()), site.generated());
    // Two empty maps would also be equal, so this makes sure that the comparison above was about
    // real files.
    QVERIFY(!site.generated().isEmpty());

    // The password is in no file of the project or of the server, and in no text shown.
    if (!site.ftp)
        return;
    const QByteArray password = site.server.password.toUtf8();
    // The first folder is the whole fixture folder, which includes the project and the local
    // target; the second is everything below the server's root.
    for (const QString &folder : {site.site.folder.path(), site.server.rootPath()}) {
        const QMap<QString, QByteArray> files = filesUnder(folder);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY2(!it.value().contains(password), qPrintable(it.key()));
    }
    for (const auto &result : {first, second, third, fourth})
        QVERIFY(!result.error.contains(site.server.password));
}

void TestPublisherGeneration::fileWithANewIdentifierIsSentAgain()
{
    // Braces are needed: with parentheses around QString() this line would declare a function
    // instead of a variable.
    GeneratedSite site{QString()};
    WebProject &project = site.site.project;
    const QString key = QStringLiteral("manual.pdf");
    QVERIFY(QDir().mkpath(project.projectContext().filesPath()));
    QFile file(project.projectContext().filesPath() + key);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("manual");
    // The QFile lives until the end of the test, so without this close the bytes could still sit
    // in its buffer when the publisher reads the file.
    file.close();
    ProjectFileEntry entry;
    entry.setKey(key);
    project.fileRegistry()->insert(entry);
    auto *block = new LinkingBlock;
    block->unid = QStringLiteral("link");
    // Type 4 goes with the key of a project file; the site map test uses type 1 with page names.
    block->fileLink.setLinkType(4);
    block->fileLink.setUrl(key);
    project.pageCache()->object(QStringLiteral("Home.wpml"))->components().append(block);
    QVERIFY(site.configure());

    const auto first = site.publish();
    QVERIFY2(first.ok, qPrintable(first.error));
    QStringList sentFile;
    for (const QString &id : first.uploads) {
        // Matching on "/manual.pdf" finds the file whatever folder it is published in. The full
        // name is kept, so the third run can be compared with it.
        if (id.endsWith(QLatin1Char('/') + key))
            sentFile << id;
    }
    QCOMPARE(sentFile.size(), 1);

    // Unchanged: nothing goes out.
    QCOMPARE(site.publish().status, int(Publisher::SuccessNothingToUpdate));
    // A refreshed file gets a new identifier: it alone goes out again.
    project.fileRegistry()->renewIdModif(key);
    // The bytes of the file are still "manual", so this upload can come only from the new
    // identifier, not from a difference in content.
    const auto third = site.publish();
    QVERIFY2(third.ok, qPrintable(third.error));
    QCOMPARE(third.uploads, sentFile);
}

void TestPublisherGeneration::filesOutsideTheRegistry()
{
    GeneratedSite site{QString()};
    WebProject &project = site.site.project;
    const QString files = project.projectContext().filesPath();
    // Copied into the files folder by hand: the registry does not know it.
    const QString key = QStringLiteral("media/clip #1.mp3");
    // Opening a file for writing does not create its folder, so the subfolder has to exist before
    // write() is called.
    QVERIFY(QDir().mkpath(files + QStringLiteral("media")));
    // Replaces the whole file and closes it on return, so the bytes are on the disk before the
    // next run. A failed check leaves only the lambda, not the test.
    const auto write = [&](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(files + key, "clip");
    WebPageData *home = project.pageCache()->object(QStringLiteral("Home.wpml"));
    // Every link is put on the home page under its own unid, so later calls add links and leave
    // the earlier ones in place.
    const auto linkTo = [&](const QString &unid, const QString &url) {
        auto *block = new LinkingBlock;
        block->unid = unid;
        block->fileLink.setLinkType(4);
        block->fileLink.setUrl(url);
        home->components().append(block);
    };
    linkTo(QStringLiteral("clip"), key);
    QVERIFY(site.configure());

    const auto first = site.publish();
    QVERIFY2(first.ok, qPrintable(first.error));
    QCOMPARE(first.status, int(Publisher::Success));
    // The key is expected unchanged behind the folder name, with its subfolder, space and '#':
    // "tessaline_files/media/clip #1.mp3".
    const QString published = QStringLiteral("tessaline_files/") + key;
    QCOMPARE(filesUnder(site.siteRoot()).value(published), QByteArray("clip"));
    QCOMPARE(site.publish().status, int(Publisher::SuccessNothingToUpdate));
    // Changed on the disk: sent again.
    write(files + key, "clip, longer");
    // The file went from 4 to 12 bytes, so the change shows in its size even if both writes got
    // the same time stamp.
    const auto third = site.publish();
    QVERIFY2(third.ok, qPrintable(third.error));
    QCOMPARE(third.uploads, QStringList{published});
    QCOMPARE(filesUnder(site.siteRoot()).value(published), QByteArray("clip, longer"));

    // A linked file that is nowhere, or outside the files folder: the run names it and fails.
    write(project.projectContext().rootPath() + QStringLiteral("secret.txt"), "secret");
    linkTo(QStringLiteral("gone"), QStringLiteral("media/gone.mp3"));
    linkTo(QStringLiteral("out"), QStringLiteral("../../secret.txt"));
    const auto fourth = site.publish();
    QVERIFY(!fourth.ok);
    QCOMPARE(fourth.status, int(Publisher::Error));
    QVERIFY2(fourth.error.contains(QLatin1String("tessaline_files/media/gone.mp3")), qPrintable(fourth.error));
    QVERIFY(fourth.console.contains(QStringLiteral("Missing file: tessaline_files/media/gone.mp3")));
    // A failed run must not damage what is online: the clip from the earlier runs is still there,
    // and no file of the target contains the bytes of secret.txt.
    const QMap<QString, QByteArray> target = filesUnder(site.siteRoot());
    QVERIFY(target.contains(published));
    for (auto it = target.cbegin(); it != target.cend(); ++it)
        QVERIFY2(!it.value().contains("secret"), qPrintable(it.key()));
}

void TestPublisherGeneration::flashVersionPublishesItsFontLibrary()
{
    // Two renderings are asked for, where the other tests take one; the font library belongs to
    // the second, the Flash version.
    GeneratedSite site(QStringLiteral("plain"), 2);
    // Texts in two fonts, one of them holding a character beyond 16-bit font codes.
    site.site.project.fontsGlyphs()->setItems(FontUsageList(
        {FontUsage(QStringLiteral("DejaVu Sans"), QString::fromUtf8("Hello \xf0\x9f\x98\x80!"), false, false),
         FontUsage(QStringLiteral("DejaVu Serif"), QStringLiteral("World"), true, true)}));
    QVERIFY(site.configure());

    const auto first = site.publish();
    QVERIFY2(first.ok, qPrintable(first.error));
    QVERIFY(first.console.contains(QStringLiteral("Create font library vrenk_fonts.swf")));
    QVERIFY(first.console.filter(QStringLiteral("Can't produce")).isEmpty());
    const QString library = site.site.request.WorkPath + QStringLiteral("vrenk_fonts.swf");
    QFile file(library);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // "CWS" is the signature of a compressed SWF file and the fourth byte is its version, 8. The
    // length is given explicitly so that exactly these four bytes are compared.
    QVERIFY(bytes.startsWith(QByteArray("CWS\x08", 4)));
    QCOMPARE(filesUnder(site.siteRoot()).value(QStringLiteral("vrenk_fonts.swf")), bytes);
    QVERIFY(first.uploads.contains(QStringLiteral("vrenk_fonts.swf")));

    // Fonts unchanged: the library is neither made nor sent again.
    const QDateTime written = QFileInfo(library).lastModified();
    // The time of the library was taken before this run. Writing it again, even with the same
    // bytes, would move that time, which the comparison of contents alone could not show.
    const auto second = site.publish();
    QVERIFY2(second.ok, qPrintable(second.error));
    QVERIFY(second.console.filter(QStringLiteral("font library")).isEmpty());
    QVERIFY(!second.uploads.contains(QStringLiteral("vrenk_fonts.swf")));
    QCOMPARE(QFileInfo(library).lastModified(), written);
}

void TestPublisherGeneration::fullDiskPublishesNothing_data()
{
    // What is made again on the full disk, and the file the error names.
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("named");
    // The first column selects the preparation and the change in the test. Values without a branch
    // of their own, such as "common_message_container", are passed to findGeneratedFile, so they
    // must be names the project knows.
    QTest::newRow("pages") << "pages" << "index.html";
    QTest::newRow("site settings script") << "site_settings" << "kx_site_global_settings.js";
    QTest::newRow("messages") << "common_message_container" << "kx_common_messages_en.js";
    QTest::newRow("order form") << "market_print_form_php" << "vrenk_market_print_form.php";
    QTest::newRow("site map") << "sitemap" << "sitemap.xml";
    QTest::newRow("screenshot") << "screenshot" << "ascreen.jpg";
    QTest::newRow("font library") << "fonts" << "vrenk_fonts.swf";
}

// The work folder on a disk that is full: pages, or files of the whole site, that cannot be
// written stop the run before anything is sent or removed, and once there is room again the next
// run brings the server up to the site.
void TestPublisherGeneration::fullDiskPublishesNothing()
{
    QFETCH(QString, changed);
    QFETCH(QString, named);
    // The order form is made from the templates of the data folder, found from the working folder.
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // QVERIFY and QSKIP return from the middle of the test, so the working folder is restored by a
    // guard; otherwise the following tests would run in the wrong folder.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
    // The font library is the Flash version's.
    GeneratedSite site(QStringLiteral("plain"), changed == QLatin1String("fonts") ? 2 : 1);
    // 4 MiB hold the normal output with room to spare. Declared after the site, the disk is
    // destroyed before it, while the folder it is mounted on still exists.
    SmallFileSystem disk(4 * 1024 * 1024, site.site.request.WorkPath);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    WebProject &project = site.site.project;
    if (changed == QLatin1String("fonts")) {
        project.fontsGlyphs()->setItems(
            FontUsageList({FontUsage(QStringLiteral("DejaVu Sans"), QStringLiteral("Hello"), false, false)}));
    } else if (changed == QLatin1String("sitemap")) {
        project.generalSettings().setSitemapEnabled(true);
        project.sitemapIndex()->setBase(QStringLiteral("http://127.0.0.1/"));
        project.sitemapIndex()->collectPages(&project);
    } else if (changed == QLatin1String("screenshot")) {
        project.generalSettings().setScreenshotEnabled(true);
        // With the automatic screenshot off, the file written on the next line serves as the
        // image. Its content only has to be recognisable, not a real picture.
        project.generalSettings().setScreenshotAuto(false);
        writeFileBytes(project.projectContext().rootPath() + QStringLiteral("screenshot/ascreen.jpg"), "jpeg");
    }
    QVERIFY(site.configure());
    const auto first = site.publish();
    QVERIFY2(first.ok, qPrintable(first.error));
    // The state that the failed run has to leave untouched. The changes are made only after this
    // snapshot.
    const QMap<QString, QByteArray> online = filesUnder(site.siteRoot());
    QCOMPARE(online, site.generated());

    if (changed == QLatin1String("pages")) {
        // Both pages to build again, larger than the room their files held.
        for (const QString &name : {QStringLiteral("Home.wpml"), QStringLiteral("Page1.wpml")}) {
            site.editPage(name, name + QStringLiteral("-2"));
            // editPage has set the stamps; the caption is now replaced by a long one, "Home.wpml-2
            // " followed by 65,536 characters. The short beginning is what the end of the test
            // looks for in index.html.
            auto *block = static_cast<BlockData *>(project.pageCache()->object(name)->components().first());
            block->caption = name + QStringLiteral("-2 ") + QString(64 * 1024, QLatin1Char('2'));
        }
    } else if (changed == QLatin1String("screenshot")) {
        // Only the stamp changes, not the picture, and that alone has to make the run write the
        // file again.
        project.screenshotStamp().touch();
    } else if (changed == QLatin1String("fonts")) {
        // More glyphs than the former library, which goes before the new one is written, held.
        const QString glyphs = QStringLiteral("Hello World, abcdefghijklmnopqrstuvwxyz");
        project.fontsGlyphs()->setItems(FontUsageList(
            {FontUsage(QStringLiteral("DejaVu Sans"), glyphs, false, false),
             FontUsage(QStringLiteral("DejaVu Serif"), glyphs, true, true)}));
        project.fontsGlyphs()->touch();
    } else {
        // The pages stay as they are: only the one file of the site is written again.
        VersionedData *file = changed == QLatin1String("site_settings") ? project.siteGlobalSettingsFile()
                              : changed == QLatin1String("sitemap") ? static_cast<VersionedData *>(project.sitemapIndex())
                                                                    : project.findGeneratedFile(changed);
        // A row whose name the project does not know stops here instead of dereferencing null
        // below.
        QVERIFY(file);
        file->touch();
    }
    const QString record = site.site.folder.path() + QStringLiteral("/$synchro/");
    const QMap<QString, QByteArray> records = filesUnder(record);
    // Read with filesUnder because generated() drops the status file, which is just what is
    // compared here.
    const QByteArray workStatus =
        filesUnder(site.site.request.WorkPath).value(QLatin1String(Publisher::synchronizationFileName));
    // Without this, the later comparisons would also hold if no record had ever been written.
    QVERIFY(!records.isEmpty() && !workStatus.isEmpty());
    QVERIFY(disk.fill());
    // Noted right before the run, so a single new entry in the server's log is enough to fail the
    // test: not even a login is expected.
    const int logged = site.server.logSize();
    const auto full = site.publish();
    QVERIFY2(!full.ok, qPrintable(full.console.join(QLatin1Char('\n'))));
    QCOMPARE(full.status, int(Publisher::Error));
    // The message with an empty argument gives its fixed beginning in whatever language is in use.
    // The rest has to name the file and carry the system's own text for a full disk.
    QVERIFY2(full.error.startsWith(QCoreApplication::translate("Publisher", "Nothing was sent or removed. %1").arg(QString()))
                 && full.error.contains(named) && full.error.contains(QString::fromLocal8Bit(strerror(ENOSPC))),
             qPrintable(full.error + full.console.join("\n")));
    if (changed == QLatin1String("pages"))
        QVERIFY2(full.error.contains(QLatin1String("Home.wpml")), qPrintable(full.error));
    QVERIFY(full.uploads.isEmpty());
    QVERIFY(full.removals.isEmpty());
    QCOMPARE(site.server.logSize(), logged);
    QCOMPARE(filesUnder(site.siteRoot()), online);
    // The records must stay as they were: if the failed run had noted the new state, the next one
    // could take the unsent files for published.
    QCOMPARE(filesUnder(record), records);
    QCOMPARE(filesUnder(site.site.request.WorkPath).value(QLatin1String(Publisher::synchronizationFileName)),
             workStatus);

    disk.release();
    // Nothing is edited in between, so everything sent here was still pending from the failed run.
    const auto freed = site.publish();
    QVERIFY2(freed.ok, qPrintable(freed.error));
    QCOMPARE(freed.status, int(Publisher::Success));
    const QMap<QString, QByteArray> generated = site.generated();
    QCOMPARE(filesUnder(site.siteRoot()), generated);
    QVERIFY(freed.uploads.contains(named));
    if (changed == QLatin1String("pages"))
        QVERIFY(generated.value(QStringLiteral("index.html")).contains("Home.wpml-2"));
    // The recovery has to be recorded as well, or the same files would go out once more.
    QCOMPARE(site.publish().status, int(Publisher::SuccessNothingToUpdate));
}

// The date of every page in the site map, by its address.
QMap<QString, QString> sitemapDates(const QByteArray &sitemap)
{
    QMap<QString, QString> dates;
    // Matches an address directly followed by a line break and its date. An entry without a date
    // is left out, so callers compare the number of results with the number of pages. Excluding
    // "<" keeps each capture inside its own element.
    static const QRegularExpression entry(QStringLiteral("<loc>([^<]*)</loc>\\n<lastmod>([^<]*)</lastmod>"));
    for (auto it = entry.globalMatch(QString::fromUtf8(sitemap)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        dates.insert(match.captured(1), match.captured(2));
    }
    return dates;
}

void TestPublisherGeneration::sitemapFollowsPagesSavedAgain_data()
{
    // How the site's pages are saved again, and the pages and master pages whose bytes that changes.
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QStringList>("changed");
    // Model.wtml is expected among the changed files only here. It is published like a page but
    // not listed in the site map, so it has no date to check.
    QTest::newRow("master page edited") << "master" << QStringList{QStringLiteral("Model.wtml"), QStringLiteral("Page1.wpml")};
    QTest::newRow("site-wide pass") << "site" << QStringList{QStringLiteral("Home.wpml"), QStringLiteral("Other.wpml"),
                                                            QStringLiteral("Page1.wpml")};
}

// Pages the program saves again itself, after an edit of their master page or a change of the
// whole site, go out with the site map that gives their new date; the others keep theirs.
void TestPublisherGeneration::sitemapFollowsPagesSavedAgain()
{
    QFETCH(QString, pass);
    QFETCH(QStringList, changed);
    GeneratedSite site(QStringLiteral("plain"));
    WebProject &project = site.site.project;
    site.addPage(QStringLiteral("Other.wpml"));
    site.addPage(QStringLiteral("Model.wtml"));
    WebPageData *model = project.pageCache()->object(QStringLiteral("Model.wtml"));
    // Only Page1 uses the master page, which is why Home and Other must keep their dates when it
    // is edited.
    project.pageCache()->object(QStringLiteral("Page1.wpml"))->background().setTemplateName(model->fileName());
    WebPageData *home = project.pageCache()->object(QStringLiteral("Home.wpml"));
    for (const QString &target : {QStringLiteral("Page1.wpml"), QStringLiteral("Other.wpml")}) {
        auto *block = new LinkingBlock;
        // The part before the first dot, in lower case, makes the identifier: "Page1.wpml" becomes
        // "to_page1".
        block->unid = QStringLiteral("to_") + target.section(QLatin1Char('.'), 0, 0).toLower();
        block->fileLink.setLinkType(1);
        block->fileLink.setUrl(target);
        home->components().append(block);
    }
    project.generalSettings().setSitemapEnabled(true);
    project.sitemapIndex()->setBase(QStringLiteral("http://127.0.0.1/"));
    project.updateSiteData();
    const QStringList listed = project.sitemapIndex()->pageNames();
    // The master page is in the cache like the others but must not appear in the list.
    QCOMPARE(listed, (QStringList{QStringLiteral("Home.wpml"), QStringLiteral("Other.wpml"), QStringLiteral("Page1.wpml")}));
    // Each with the date of its last change, as a page read from its file has one.
    for (const QString &name : listed)
        project.getPage(name)->markModified();
    QStringList sent;
    // Turns page names into the names of their published files. With the site map added, the
    // master page row expects three uploads and the site-wide row four; sorting matches the order
    // in Result.
    for (const QString &name : std::as_const(changed))
        sent << project.getPage(name)->getPageFileName(QString());
    sent << QStringLiteral("sitemap.xml");
    sent.sort();
    QVERIFY(site.configure());
    const auto first = site.publish();
    QVERIFY2(first.ok, qPrintable(first.error));
    const QString sitemap = site.siteRoot() + QStringLiteral("sitemap.xml");
    const QMap<QString, QString> before = sitemapDates(fileBytes(sitemap));
    // Every listed page must have an address and a date, or the loop at the end would check fewer
    // pages than intended.
    QVERIFY2(before.size() == listed.size(), fileBytes(sitemap).constData());
    const QMap<QString, QByteArray> online = filesUnder(site.siteRoot());
    // The site map dates to the second: the pass comes in a later one.
    qint64 latest = 0;
    for (const QString &name : listed)
        latest = std::max(latest, project.getPage(name)->timeModification().toSecsSinceEpoch());
    // Waits for the next full second: if the newest page is dated 100.9, latest is 100 and the
    // test goes on once the clock shows 101. Otherwise old and new dates could be equal as text.
    QTRY_VERIFY(QDateTime::currentSecsSinceEpoch() > latest);

    if (pass == QLatin1String("master")) {
        // As the page view saves the master page that was edited in it.
        const QMetaObject::Connection edit =
            connect(&project, &WebProject::sig_saving_page, this, [model](WebPageData *page, bool) {
                // The signal carries the page being saved, so saves of other pages pass through
                // here without being edited.
                if (page != model)
                    return;
                static_cast<BlockData *>(model->components().first())->caption = QStringLiteral("Model, edited");
                model->markModified();
            });
        QString name = model->fileName();
        QVERIFY(project.savePage(name));
        // Without this, a later save of the master page would edit it again and disturb the second
        // run.
        disconnect(edit);
    } else {
        // As the window does for a change of the site's settings that every page carries.
        project.generalSettings().setGlobalHeadCode(QStringLiteral("<meta name=\"author\" content=\"The owner\">"));
        project.markAllPagesModified(true);
    }
    const auto second = site.publish();
    QVERIFY2(second.ok, qPrintable(second.error));
    QCOMPARE(second.uploads, sent);
    const QMap<QString, QByteArray> now = filesUnder(site.siteRoot());
    // Being sent is not enough: each of these files must also differ from what was online before,
    // so a needless upload is caught as well.
    for (const QString &file : std::as_const(sent))
        QVERIFY2(now.value(file) != online.value(file), qPrintable(file));
    const QMap<QString, QString> after = sitemapDates(fileBytes(sitemap));
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // Takes what follows the last slash, so an address ending in "/index.html" gives
        // "index.html", the form used in the list of uploads.
        const QString file = it.key().mid(it.key().lastIndexOf(QLatin1Char('/')) + 1);
        // The dates are compared as text, which follows the order of time because they are written
        // with the year first. Pages not sent must keep exactly the same text.
        if (sent.contains(file))
            QVERIFY2(after.value(it.key()) > it.value(), qPrintable(it.key()));
        else
            QCOMPARE(after.value(it.key()), it.value());
    }
}

// The test class is declared in this source file, so the moc output has to be included after it;
// without that include its meta-object code would be missing when linking.
QV_TEST_MAIN(TestPublisherGeneration)
#include "tst_PublisherGeneration.moc"
