/*
 * Checks how WebLibraries picks the library files a site needs, stamps them, stores the list as
 * XML and has ProjectGeneration copy them into the site. An entry's modification stamp links these
 * steps: update() or fromString() provides it, collectUpdatedLibraries() replaces it with the path
 * of the highest numbered copy, and generateLibraries() uses it to choose the source and to see
 * whether the site is current. The scan therefore has to run before a generation that should use
 * numbered copies. The tests share one temporary folder, made the working folder because library
 * paths are relative, and the UserSession singleton, which carries the host's abilities.
 */
#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "publishing/UserSession.h"
#include "support/SmallFileSystem.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test calls the private slots by itself: init() and cleanup() run around each test function,
// and again for each row that a matching _data() slot supplies. A slot added here without the
// _data suffix becomes a test.
class TestWebLibraries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entries_data();
    void entries();
    void renderingSwitch();
    void readingDropsUnknownLibraries();
    void readingStampsEntries();
    void versionScan_data();
    void versionScan();
    void collectAndRenew();
    void scriptInclude();
    void generation();
    void fullDiskFailsTheRun();
    void storedIdStaysInLibraryFolder();
    void unsafeNameFallsBackToDefault_data();
    void unsafeNameFallsBackToDefault();
    void moderationKeyBelongsToTheSite();

private:
    // One folder serves the whole test object and goes with it, so what a test writes there has to
    // be removed by cleanup().
    QTemporaryDir m_work;
    // Set by init() and restored by cleanup(); the process must not stay in a folder that m_work
    // deletes.
    QString m_previousFolder;
};

namespace {

// The position in this table is the identity the tests use: entryNumbers() reports index + 1, so
// "common/css/dalvorinthe.css" is 3. Inserting or moving a line shifts the numbers in the expected
// lists, and a longer table also needs the bound of 20 in entryNumbers() raised.
const char *const kRefs[] = {
    "flash/swf/vrenk_tessaline.swf",
    "flash/video/vrenk_resources.swf",
    "common/css/dalvorinthe.css",
    "common/png/dalvorinthe.png",
    "common/js/dalvorinthe.js",
    "bloglike/php/tessablog.php",
    "lite/core/dalvorinthe_m.js",
    "lite/excanvas/excanvas.js",
    "lite/photo_album/kx_photo_album.js",
    "lite/swfobject/kx_swfobject.js",
    "lite/blog/kx_blog.js",
    "lite/search/kx_search.js",
    "images/loading/kx_loading.gif",
    "lite/md5/kx_md5.js",
    "lite/dynmenu/kx_dynmenu.js",
    "lite/blog/php/kx_dyn_blog.php",
    "lite/emarket/kx_emarket.js",
    "lite/emarket/dialog/kx_dlg_emarket.js",
    "tessaline_private/php/_.htaccess",
    "tessaline_private/php/connexion.inc.php",
};

// Relative to the working folder that init() sets. The closing slash lets a ref be appended
// directly.
const QString kLibraryFolder = QStringLiteral("datas/resources_project/file_resources/");

// Entry numbers (1-based) of the library table.
QList<int> numbers(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<int> list;
    for (const auto &range : ranges) {
        for (int i = range.first; i <= range.second; ++i)
            list.append(i);
    }
    return list;
}

QList<int> entryNumbers(const WebLibraries &libraries)
{
    QList<int> list;
    for (const MultilangReference &entry : libraries.libraries()) {
        // Stays 0 for a ref that is not in kRefs. No expected list holds 0, so an unknown entry
        // makes the comparison fail instead of being passed over.
        int number = 0;
        for (int i = 0; i < 20; ++i) {
            if (entry.getRef() == QLatin1String(kRefs[i]))
                number = i + 1;
        }
        list.append(number);
    }
    return list;
}

// Describes the host through the same XML form the configuration is read from, then files it in
// the session under "user". A failing QVERIFY leaves this helper, not the calling test, though the
// test is still marked as failed.
void setHost(bool enabled, bool sql, bool htaccess)
{
    DynamicPageConfig config;
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    // The root element's name has to agree with the "dump" passed as second argument. The
    // three-argument form of arg() fills %1 to %3 in a single pass.
    QVERIFY(config.fromString(QStringLiteral("<dump><enabled val=\"%1\"/><sql_enabled val=\"%2\"/>"
                                             "<database_has_htaccess_protection val=\"%3\"/></dump>")
                                  .arg(flag(enabled), flag(sql), flag(htaccess)),
                              QStringLiteral("dump")));
    WebSpace space;
    space.setDynamicPageConfig(config);
    UserSession::instance().setWebSpace(QStringLiteral("user"), space);
}

// Creates the missing parent folders and replaces an existing file. The QFile closes when it goes
// out of scope, so the content is on disk before the caller goes on to scan or generate.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that can't be opened apart from an empty one, and shows up plainly
    // in a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Searches by the published name, not by the ref, and gives the first match or null. The callers
// read the entry before the list changes again, since the pointer leads into that list.
const MultilangReference *entryNamed(const WebLibraries &libraries, const QString &publication)
{
    for (const MultilangReference &entry : libraries.libraries()) {
        if (entry.publication() == publication)
            return &entry;
    }
    return nullptr;
}

} // namespace

// A QVERIFY that fails here keeps the test function from running, so no test writes its relative
// paths into the folder the program was started from.
void TestWebLibraries::init()
{
    // The library folder is relative to the working folder, as in the installation.
    QVERIFY(m_work.isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work.path()));
    // The session is a singleton, so a web space stored by setHost() would otherwise decide which
    // entries the next test gets.
    UserSession::instance().clear();
}

void TestWebLibraries::cleanup()
{
    // Leave the temporary folder first, then delete below it. A numbered copy left behind would be
    // found by a later test's scan and change its versions.
    QDir::setCurrent(m_previousFolder);
    QDir(m_work.path() + QStringLiteral("/datas")).removeRecursively();
    QDir(m_work.path() + QStringLiteral("/site")).removeRecursively();
    UserSession::instance().clear();
}

void TestWebLibraries::entries_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QList<bool>>("host");
    QTest::addColumn<QList<int>>("expected");
    // The flags follow the parameters of setHost(): dynamic pages enabled, database present,
    // database protected by an access file.
    const QList<bool> none{false, false, true};
    const QList<bool> all{true, true, true};
    // Entries 5 and 6 belong to Flash sites and 7 to 18 to the HTML version; 1 to 4 and 20 are in
    // every row. This row therefore expects 4 + 12 + 1 = 17 entries.
    QTest::newRow("HTML") << false << false << none << numbers({{1, 4}, {7, 18}, {20, 20}});
    QTest::newRow("Flash") << true << false << none << numbers({{1, 6}, {20, 20}});
    // A mobile version on a Flash site brings in the HTML entries as well, so both groups appear:
    // 19 entries, all but number 19.
    QTest::newRow("Flash with HTML version") << true << true << none << numbers({{1, 18}, {20, 20}});
    QTest::newRow("HTML, protected database") << false << false << all << numbers({{1, 4}, {7, 20}});
    QTest::newRow("Flash, protected database") << true << false << all << numbers({{1, 6}, {19, 20}});
    // This row and the next two each switch off one of the three host flags. Entry 19, the access
    // file, must vanish every time, which shows that it needs all three together.
    QTest::newRow("no dynamic pages") << false << false << QList<bool>{false, true, true}
                                      << numbers({{1, 4}, {7, 18}, {20, 20}});
    QTest::newRow("no database") << false << false << QList<bool>{true, false, true}
                                 << numbers({{1, 4}, {7, 18}, {20, 20}});
    QTest::newRow("no access file") << false << false << QList<bool>{true, true, false}
                                    << numbers({{1, 4}, {7, 18}, {20, 20}});
}

void TestWebLibraries::entries()
{
    QFETCH(bool, flash);
    QFETCH(bool, mobile);
    QFETCH(QList<bool>, host);
    setHost(host.at(0), host.at(1), host.at(2));
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(flash);
    project.generalSettings().setHasMobileVersion(mobile);

    WebLibraries libraries;
    // Without an owner there are no settings to derive the list from, so update() reports no
    // change and leaves it empty.
    QVERIFY(!libraries.update());
    QVERIFY(libraries.libraries().isEmpty());
    libraries.setOwner(&project);
    QVERIFY(libraries.update());
    QTEST(entryNumbers(libraries), "expected");
    QSet<QString> stamps;
    for (const MultilangReference &entry : libraries.libraries()) {
        const QString file = entry.getRef().section(QLatin1Char('/'), -1);
        const bool isPrivate = entry.getRef().startsWith(QLatin1String("tessaline_private/"));
        // A published name is the last part of the ref, with the private folder put back in front
        // for private files: "lite/blog/php/kx_dyn_blog.php" becomes "kx_dyn_blog.php", and
        // "tessaline_private/php/connexion.inc.php" becomes "tessaline_private/connexion.inc.php".
        QCOMPARE(entry.publication(), isPrivate ? QStringLiteral("tessaline_private/") + file : file);
        // Every entry has a stamp of its own, so that a run can hold its file up to date.
        QVERIFY(!entry.modification().isEmpty());
        stamps.insert(entry.modification());
        QVERIFY(!entry.isMultilang());
    }
    // A set drops duplicates, so equal sizes prove that no two entries share a stamp.
    QCOMPARE(stamps.size(), libraries.libraries().size());
    // A second update changes nothing.
    const QString before = libraries.toString(QStringLiteral("resources_files"));
    // Comparing the whole XML text also catches a stamp or an order that changed although update()
    // returned false.
    QVERIFY(!libraries.update());
    QCOMPARE(libraries.toString(QStringLiteral("resources_files")), before);
}

void TestWebLibraries::renderingSwitch()
{
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(false);
    WebLibraries libraries;
    libraries.setOwner(&project);
    libraries.update();
    QStringList changed;
    // Gives entry 3 a recognizable stamp before the switch, so that the test can tell a kept entry
    // from one removed and created again with the same ref.
    writeFile(kLibraryFolder + QStringLiteral("common/css/dalvorinthe@4.css"), "css");
    QVERIFY(libraries.collectUpdatedLibraries(changed));

    project.generalSettings().setHasWebRenderingFlash(true);
    QVERIFY(libraries.update());
    // update() removes what the new rendering doesn't need, leaves the rest in place and appends
    // what is missing. Entries 7 to 18 go, 1 to 4 and 20 close up, and 5 and 6 land behind 20.
    QCOMPARE(entryNumbers(libraries), numbers({{1, 4}, {20, 20}, {5, 6}}));
    // Entries that stay keep their names and ids.
    QCOMPARE(libraries.libraries().at(2).modification(), QStringLiteral("common/css/dalvorinthe@4.css"));
    QCOMPARE(libraries.libraries().at(2).publication(), QStringLiteral("dalvorinthe.css"));
    const QString kept = libraries.libraries().at(0).modification();

    // Back to an HTML site: the HTML version's entries come back, each with a stamp.
    project.generalSettings().setHasWebRenderingFlash(false);
    QVERIFY(libraries.update());
    // The same rule in the other direction: 5 and 6 are gone and 7 to 18 follow entry 20, so the
    // order depends on the project's past and isn't sorted by number.
    QCOMPARE(entryNumbers(libraries), numbers({{1, 4}, {20, 20}, {7, 18}}));
    QCOMPARE(libraries.libraries().at(0).modification(), kept);
    for (const MultilangReference &entry : libraries.libraries())
        QVERIFY2(!entry.modification().isEmpty(), qPrintable(entry.getRef()));
}

void TestWebLibraries::readingStampsEntries()
{
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(false);
    WebLibraries libraries;
    libraries.setOwner(&project);
    // Saved without stamps, as by earlier releases.
    const QString xml = QStringLiteral(
        "<resources_files><web_libraries>"
        "<OBJECT><type val=\"3\"/><synchro_publication val=\"dalvorinthe_m.js\"/>"
        "<ref val=\"lite/core/dalvorinthe_m.js\"/></OBJECT>"
        "<OBJECT><type val=\"3\"/><synchro_modification val=\"\"/><synchro_publication val=\"excanvas.js\"/>"
        "<ref val=\"lite/excanvas/excanvas.js\"/></OBJECT>"
        "</web_libraries></resources_files>");
    QVERIFY(libraries.fromString(xml, QStringLiteral("resources_files")));
    // Tells the caller that the list in memory no longer equals the record it was read from, here
    // because stamps were added.
    QVERIFY(libraries.changedOnReading());
    for (const MultilangReference &entry : libraries.libraries())
        QVERIFY2(!entry.modification().isEmpty(), qPrintable(entry.getRef()));

    // Once saved, the stamps are read back as they are.
    const QString saved = libraries.toString(QStringLiteral("resources_files"));
    WebLibraries reopened;
    reopened.setOwner(&project);
    QVERIFY(reopened.fromString(saved, QStringLiteral("resources_files")));
    // Reading has to settle: a record written by toString() needs no further change, otherwise
    // each opening would alter the project and give its libraries new stamps.
    QVERIFY(!reopened.changedOnReading());
    QCOMPARE(reopened.toString(QStringLiteral("resources_files")), saved);
}

void TestWebLibraries::readingDropsUnknownLibraries()
{
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(true);
    WebLibraries libraries;
    libraries.setOwner(&project);
    // The unknown refs cover a path leading out of the folder, an element named item instead of
    // OBJECT, and a ref that occurs twice.
    const QString xml = QStringLiteral(
        "<resources_files><web_libraries>"
        "<OBJECT><type val=\"3\"/><synchro_publication val=\"old.js\"/><ref val=\"../../outside/old.js\"/></OBJECT>"
        "<OBJECT><type val=\"3\"/><synchro_modification val=\"common/js/dalvorinthe@3.js\"/>"
        "<synchro_publication val=\"dalvorinthe.js\"/><ref val=\"common/js/dalvorinthe.js\"/></OBJECT>"
        "<item><type val=\"3\"/><synchro_publication val=\"old2.js\"/><ref val=\"lite/old/old.js\"/></item>"
        "<OBJECT><type val=\"3\"/><synchro_publication val=\"old3.js\"/><ref val=\"lite/old/old.js\"/></OBJECT>"
        "</web_libraries></resources_files>");
    QVERIFY(libraries.fromString(xml, QStringLiteral("resources_files")));
    // The known entry keeps its place and id; every unknown one goes, repeats included.
    QCOMPARE(entryNumbers(libraries), numbers({{5, 5}, {1, 4}, {6, 6}, {20, 20}}));
    QCOMPARE(libraries.libraries().at(0).modification(), QStringLiteral("common/js/dalvorinthe@3.js"));

    const QString written = libraries.toString(QStringLiteral("resources_files"));
    // Pins the exact layout and element order of the record, including the indentation, because
    // the start of the text is compared literally.
    QVERIFY(written.startsWith(QStringLiteral("<resources_files>\n  <web_libraries>\n    <OBJECT>\n"
                                              "      <type val=\"3\"/>\n"
                                              "      <synchro_modification val=\"common/js/dalvorinthe@3.js\"/>\n"
                                              "      <synchro_publication val=\"dalvorinthe.js\"/>\n"
                                              "      <ref val=\"common/js/dalvorinthe.js\"/>\n")));
    // Entry 5 from the record plus the six added ones.
    QCOMPARE(written.count(QStringLiteral("<OBJECT>")), 7);
}

void TestWebLibraries::versionScan_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("expected");
    QTest::newRow("numeric order, non-numbers ignored")
        << "lite/dynmenu/kx_dynmenu.js"
        << QStringList({"kx_dynmenu@2.js", "kx_dynmenu@10.js", "kx_dynmenu@x.js", "kx_dynmenu.js", "other@99.js"})
        << "lite/dynmenu/kx_dynmenu@10.js";
    QTest::newRow("no extension") << "docs/README" << QStringList({"README@3", "README@12", "README@1.txt"})
                                  << "docs/README@12";
    QTest::newRow("no numbered copy") << "lite/md5/kx_md5.js" << QStringList({"kx_md5.js"}) << "";
    QTest::newRow("no folder") << "lite/none/kx_none.js" << QStringList() << "";
    QTest::newRow("at the root") << "root.css" << QStringList({"root@5.css"}) << "root@5.css";
}

void TestWebLibraries::versionScan()
{
    QFETCH(QString, ref);
    QFETCH(QStringList, copies);
    QFETCH(QString, expected);
    // Everything up to the last slash, with that slash; a ref at the root gives an empty folder,
    // so the path is still formed correctly. "docs/README" gives "docs/".
    const QString folder = ref.contains(QLatin1Char('/')) ? ref.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')
                                                         : QString();
    for (const QString &name : std::as_const(copies))
        writeFile(kLibraryFolder + folder + name, name.toUtf8());

    MultilangReference entry(ref);
    entry.setPublication(QStringLiteral("published"));
    // A recognizable stamp, to show that a scan without a result leaves the old one alone.
    entry.setModification(QStringLiteral("kept"));
    bool changed = false;
    bool unpublished = false;
    QCOMPARE(WebLibraries::scanLatestVersion(kLibraryFolder, entry, &changed, &unpublished), !expected.isEmpty());
    QCOMPARE(changed, !expected.isEmpty());
    QVERIFY(!unpublished);
    QCOMPARE(entry.modification(), expected.isEmpty() ? QStringLiteral("kept") : expected);
    if (expected.isEmpty())
        return;
    // The same copy again changes nothing, unless the entry was never published.
    QVERIFY(!WebLibraries::scanLatestVersion(kLibraryFolder, entry));
    // With an empty published name the scan reports a change even though the stamp is already the
    // latest, and says why through the second flag.
    entry.setPublication(QString());
    QVERIFY(WebLibraries::scanLatestVersion(kLibraryFolder, entry, &changed, &unpublished));
    QVERIFY(unpublished);
}

void TestWebLibraries::collectAndRenew()
{
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(false);
    WebLibraries libraries;
    libraries.setOwner(&project);
    libraries.update();
    for (const char *name : {"kx_dynmenu@2.js", "kx_dynmenu@10.js", "kx_dynmenu@x.js"})
        writeFile(kLibraryFolder + QStringLiteral("lite/dynmenu/") + QLatin1String(name), name);
    writeFile(kLibraryFolder + QStringLiteral("tessaline_private/php/connexion.inc@1.php"), "x");

    // The old content shows that collectUpdatedLibraries() empties the list before filling it.
    QStringList changed{QStringLiteral("stale")};
    QVERIFY(libraries.collectUpdatedLibraries(changed));
    QCOMPARE(changed, QStringList({QStringLiteral("kx_dynmenu.js"), QStringLiteral("tessaline_private/connexion.inc.php")}));
    QCOMPARE(libraries.getLibraryVersion(QStringLiteral("kx_dynmenu.js")), QStringLiteral("10"));
    QCOMPARE(libraries.getLibraryVersion(QStringLiteral("tessaline_private/connexion.inc.php")), QStringLiteral("1"));
    // Without a numbered copy the token is the entry's whole stamp.
    QVERIFY(!libraries.getLibraryVersion(QStringLiteral("kx_md5.js")).isEmpty());
    QCOMPARE(libraries.getLibraryVersion(QStringLiteral("kx_md5.js")),
             entryNamed(libraries, QStringLiteral("kx_md5.js"))->modification());
    QCOMPARE(libraries.getLibraryVersion(QStringLiteral("unknown.js")), QString());

    // Nothing newer: nothing collected.
    QVERIFY(!libraries.collectUpdatedLibraries(changed));
    QVERIFY(changed.isEmpty());

    // Replaces each stamp, those naming a numbered copy too, by a fresh one without '@'. Refs and
    // published names stay, so the version of an entry becomes its whole stamp again.
    libraries.renewModificationIds();
    QSet<QString> ids;
    for (const MultilangReference &entry : libraries.libraries()) {
        QVERIFY(!entry.modification().isEmpty());
        QVERIFY(!entry.modification().contains(QLatin1Char('@')));
        QCOMPARE(libraries.getLibraryVersion(entry.publication()), entry.modification());
        ids.insert(entry.modification());
    }
    QCOMPARE(ids.size(), libraries.libraries().size());
    QCOMPARE(entryNamed(libraries, QStringLiteral("kx_dynmenu.js"))->getRef(), QStringLiteral("lite/dynmenu/kx_dynmenu.js"));

    // The next scan finds the numbered copy again.
    QVERIFY(libraries.collectUpdatedLibraries(changed));
    QCOMPARE(libraries.getLibraryVersion(QStringLiteral("kx_dynmenu.js")), QStringLiteral("10"));
}

void TestWebLibraries::scriptInclude()
{
    // No owner is set: reading a record and building the include both work from the stored entries
    // alone.
    WebLibraries libraries;
    QVERIFY(libraries.fromString(QStringLiteral("<resources_files><web_libraries><OBJECT><type val=\"3\"/>"
                                                "<synchro_modification val=\"lite/md5/kx_md5@7.js\"/>"
                                                "<synchro_publication val=\"kx_md5.js\"/>"
                                                "<ref val=\"lite/md5/kx_md5.js\"/></OBJECT></web_libraries>"
                                                "</resources_files>"),
                                 QStringLiteral("resources_files")));
    // The version goes into the query part of the address, so a browser asks for the file again
    // when its number changes. The text, double space included, is compared exactly.
    QCOMPARE(libraries.scriptInclude(QStringLiteral("kx_md5.js")),
             QStringLiteral("<script type=\"text/javascript\"  src='kx_md5.js?v=7'></script>"));
    // An unknown library still gives an include, with an empty version.
    QCOMPARE(libraries.scriptInclude(QStringLiteral("none.js")),
             QStringLiteral("<script type=\"text/javascript\"  src='none.js?v='></script>"));
}

void TestWebLibraries::generation()
{
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(false);
    WebLibraries libraries;
    libraries.setOwner(&project);
    libraries.update();

    // Every library file of the HTML site but excanvas.js, with numbered copies of two.
    for (const MultilangReference &entry : libraries.libraries()) {
        if (!entry.getRef().endsWith(QLatin1String("excanvas.js")))
            writeFile(kLibraryFolder + entry.getRef(), "plain " + entry.getRef().toUtf8());
    }
    writeFile(kLibraryFolder + QStringLiteral("lite/md5/kx_md5@7.js"), "seven");
    // The source is writable by its group and closed to others, the opposite of what the published
    // file must be. The test below can then tell permissions that were set from permissions that
    // were copied.
    QFile::setPermissions(kLibraryFolder + QStringLiteral("lite/md5/kx_md5@7.js"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    writeFile(kLibraryFolder + QStringLiteral("common/css/dalvorinthe@2.css"), "two");
    // The marker stands in both kinds of quotes, so each occurrence has to be replaced. The bytes
    // of "été" show that text outside ASCII survives, and the closing \r\n are the two bytes the
    // run cuts off.
    const QByteArray include = "<?php $id = '$TESSALINE-SPECIAL_IDENTIFIER'; // \xc3\xa9t\xc3\xa9\n"
                               "$key = \"$TESSALINE-SPECIAL_IDENTIFIER\"; ?>\r\n";
    // Overwrites the plain text the loop above wrote for this entry.
    writeFile(kLibraryFolder + QStringLiteral("tessaline_private/php/connexion.inc.php"), include);
    QStringList changed;
    // Must come before the run: it moves the stamps of kx_md5.js and dalvorinthe.css to the copies
    // numbered 7 and 2, and the run copies the file a stamp names.
    QVERIFY(libraries.collectUpdatedLibraries(changed));

    PublicationRequest request;
    request.project = &project;
    request.WorkPath = m_work.path() + QStringLiteral("/site/");
    WebSiteSynchronizationStatus status;
    // The style sheet is in the site already with its current copy.
    const QString upToDate = QStringLiteral("dalvorinthe.css");
    // The status holds the same stamp as the entry after the scan, which is how the run recognizes
    // a file it need not write.
    status.setElement(upToDate, SynchroElement(upToDate, QStringLiteral("common/css/dalvorinthe@2.css")));
    ProjectGeneration generation(nullptr, request, &status);
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    libraries.generateLibraries(&generation);

    const QString site = request.WorkPath;
    // Skipped, yet listed among the generated files, since it still belongs to the site. The site
    // folder lacks it here because the status merely claims that it is there.
    QVERIFY(!QFile::exists(site + upToDate));
    QVERIFY(generation.getGeneratedFiles().contains(upToDate));
    QCOMPARE(fileContent(site + QStringLiteral("kx_md5.js")), QByteArray("seven"));
    QCOMPARE(fileContent(site + QStringLiteral("kx_dynmenu.js")), QByteArray("plain lite/dynmenu/kx_dynmenu.js"));

    // A missing source is reported and is no file of the run.
    QVERIFY(!QFile::exists(site + QStringLiteral("excanvas.js")));
    QVERIFY(!generation.getGeneratedFiles().contains(QStringLiteral("excanvas.js")));
    QVERIFY(!status.elements().contains(QStringLiteral("excanvas.js")));
    QVERIFY(console.contains(QVariantList{QStringLiteral("error building excanvas.js")}));
    // A library missing from the installation is told on the console but doesn't count as a build
    // failure.
    QCOMPARE(generation.getBuildFailures(), QStringList());
    QVERIFY(!console.contains(QVariantList{QStringLiteral("generation_resource dalvorinthe.css")}));
    QVERIFY(console.contains(QVariantList{QStringLiteral("generation_resource kx_md5.js")}));
    // Every entry except excanvas.js, with the skipped style sheet included.
    QCOMPARE(generation.getGeneratedFiles().size(), libraries.libraries().size() - 1);

    // Library files are readable by all and writable by none but their owner.
    const QFile::Permissions md5 = QFile::permissions(site + QStringLiteral("kx_md5.js"));
    QVERIFY(md5.testFlag(QFile::ReadGroup) && md5.testFlag(QFile::ReadOther));
    QVERIFY(!md5.testFlag(QFile::WriteGroup) && !md5.testFlag(QFile::WriteOther));

    // The connection include: the site's key, its last two bytes gone, for its owner only.
    const QString includePath = site + QStringLiteral("tessaline_private/connexion.inc.php");
    const QString text = QString::fromUtf8(fileContent(includePath));
    // The pattern allows nothing but the two keys to differ from the source, and a leftover \r at
    // the end would break the match.
    const QRegularExpression pattern(QStringLiteral("^<\\?php \\$id = '([^']+)'; // été\\n\\$key = \"([^\"]+)\"; \\?>$"));
    const QRegularExpressionMatch match = pattern.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    QCOMPARE(match.captured(1), match.captured(2));
    QCOMPARE(match.captured(1), libraries.moderationKey());
    // Masks the four group and other bits and expects none of them set; the file holds the site's
    // key.
    QCOMPARE(QFile::permissions(includePath) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(QFile::permissions(includePath).testFlag(QFile::ReadOwner));

    // Written again, it keeps the site's key: the site's blogs stay the owner's to moderate.
    libraries.renewModificationIds();
    ProjectGeneration again(nullptr, request, &status);
    libraries.generateLibraries(&again);
    const QRegularExpressionMatch second = pattern.match(QString::fromUtf8(fileContent(includePath)));
    QVERIFY(second.hasMatch());
    QCOMPARE(second.captured(1), match.captured(1));
    // After the renewal the files named by the refs are copied.
    QCOMPARE(fileContent(site + QStringLiteral("kx_md5.js")), QByteArray("plain lite/md5/kx_md5.js"));
}

// Copies the disk refuses fail the run, each named with the system's reason, and leave the
// copies in the site as they were; a library the installation lacks is still only left out.
void TestWebLibraries::fullDiskFailsTheRun()
{
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(false);
    WebLibraries libraries;
    libraries.setOwner(&project);
    libraries.update();
    for (const MultilangReference &entry : libraries.libraries()) {
        if (!entry.getRef().endsWith(QLatin1String("excanvas.js")))
            writeFile(kLibraryFolder + entry.getRef(), "plain " + entry.getRef().toUtf8());
    }
    writeFile(kLibraryFolder + QStringLiteral("tessaline_private/php/connexion.inc.php"),
              "<?php $id = '$TESSALINE-SPECIAL_IDENTIFIER'; ?>\r\n");
    PublicationRequest request;
    request.project = &project;
    request.WorkPath = m_work.path() + QStringLiteral("/site/");
    // The limited disk takes the place of the site folder. The library sources lie outside it, so
    // filling the disk hinders writing the site but not reading the sources.
    SmallFileSystem disk(1 << 20, request.WorkPath);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    WebSiteSynchronizationStatus status;
    {
        // A normal run first, to have good copies in the site that the full disk could damage. The
        // block ends this generation before the next one starts.
        ProjectGeneration first(nullptr, request, &status);
        libraries.generateLibraries(&first);
        QCOMPARE(first.getBuildFailures(), QStringList());
    }
    const QString include = request.WorkPath + QStringLiteral("tessaline_private/connexion.inc.php");
    const QByteArray md5 = fileContent(request.WorkPath + QStringLiteral("kx_md5.js"));
    const QByteArray filled = fileContent(include);
    QVERIFY(filled.startsWith("<?php $id = '") && !filled.contains("TESSALINE"));

    // Without new stamps the next run could take the files as current and would never try the full
    // disk.
    libraries.renewModificationIds();
    QVERIFY(disk.fill());
    ProjectGeneration full(nullptr, request, &status);
    libraries.generateLibraries(&full);
    const QStringList failures = full.getBuildFailures();
    // The reason is taken from the system instead of being spelled out, because its wording varies
    // with platform and locale.
    const QString noRoom = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // Comparing with a list of one also proves that the file is reported once, not once for each
    // step that failed.
    QCOMPARE(failures.filter(QStringLiteral("kx_md5.js")),
             QStringList(QCoreApplication::translate("ProjectGeneration", "The file %1 of the site could not be written: %2")
                             .arg(QStringLiteral("kx_md5.js"), noRoom)));
    QCOMPARE(failures.filter(QStringLiteral("tessaline_private/connexion.inc.php")).size(), 1);
    QVERIFY(failures.filter(QStringLiteral("excanvas.js")).isEmpty());
    // The old copies are neither cut short nor emptied by the failed attempt.
    QCOMPARE(fileContent(request.WorkPath + QStringLiteral("kx_md5.js")), md5);
    QCOMPARE(fileContent(include), filled);
    // A file that couldn't be written isn't listed as generated, unlike one skipped as current.
    QVERIFY(!full.getGeneratedFiles().contains(QStringLiteral("kx_md5.js")));

    disk.release();
    // The failed run must not have marked the files as current: with room again and the same
    // stamps, the next run has to complete without failures.
    ProjectGeneration freed(nullptr, request, &status);
    libraries.generateLibraries(&freed);
    QCOMPARE(freed.getBuildFailures(), QStringList());
    QVERIFY(freed.getGeneratedFiles().contains(QStringLiteral("tessaline_private/connexion.inc.php")));
    QCOMPARE(fileContent(include), filled);
}

void TestWebLibraries::storedIdStaysInLibraryFolder()
{
    // An id read from a project file never makes the run copy a file from outside the library folder.
    writeFile(QStringLiteral("datas/outside@1.js"), "outside");
    writeFile(kLibraryFolder + QStringLiteral("lite/md5/kx_md5.js"), "md5");
    WebLibraries libraries;
    QVERIFY(libraries.fromString(QStringLiteral("<resources_files><web_libraries><OBJECT><type val=\"3\"/>"
                                                "<synchro_modification val=\"../../outside@1.js\"/>"
                                                "<synchro_publication val=\"kx_md5.js\"/>"
                                                "<ref val=\"lite/md5/kx_md5.js\"/></OBJECT></web_libraries>"
                                                "</resources_files>"),
                                 QStringLiteral("resources_files")));
    PublicationRequest request;
    request.WorkPath = m_work.path() + QStringLiteral("/site/");
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, request, &status);
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    libraries.generateLibraries(&generation);
    // The run reports an error for the entry and doesn't turn to the plain kx_md5.js, although
    // that file is present.
    QVERIFY(!QFile::exists(request.WorkPath + QStringLiteral("kx_md5.js")));
    QVERIFY(generation.getGeneratedFiles().isEmpty());
    QVERIFY(console.contains(QVariantList{QStringLiteral("error building kx_md5.js")}));
}

void TestWebLibraries::unsafeNameFallsBackToDefault_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("published");
    // The first three names would leave the site folder, by "..", by an absolute path or by a
    // backslash; each gives way to the name derived from the ref. A plain subfolder, as in the
    // last row, is kept.
    QTest::newRow("way up") << "lite/md5/kx_md5.js" << "../a.js" << "kx_md5.js";
    QTest::newRow("absolute") << "lite/md5/kx_md5.js" << "/tmp/a.js" << "kx_md5.js";
    QTest::newRow("private file") << "tessaline_private/php/connexion.inc.php" << "..\\a.php"
                                  << "tessaline_private/connexion.inc.php";
    QTest::newRow("safe name kept") << "lite/md5/kx_md5.js" << "js/md5.js" << "js/md5.js";
}

void TestWebLibraries::unsafeNameFallsBackToDefault()
{
    QFETCH(QString, ref);
    QFETCH(QString, stored);
    QFETCH(QString, published);
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(false);
    WebLibraries libraries;
    libraries.setOwner(&project);
    // The stored name is escaped for the XML, and both values go in with one arg() call, so a
    // percent sign in the name can't be taken for the second placeholder.
    QVERIFY(libraries.fromString(QStringLiteral("<resources_files><web_libraries><OBJECT><type val=\"3\"/>"
                                                "<synchro_modification val=\"m1\"/>"
                                                "<synchro_publication val=\"%1\"/><ref val=\"%2\"/></OBJECT>"
                                                "</web_libraries></resources_files>")
                                     .arg(XmlMapping::escape(stored), ref),
                                 QStringLiteral("resources_files")));
    const MultilangReference *entry = entryNamed(libraries, published);
    QVERIFY(entry);
    QCOMPARE(entry->getRef(), ref);
    // The private include's stamp is its key's.
    if (!published.endsWith(QLatin1String("connexion.inc.php")))
        QCOMPARE(entry->modification(), QStringLiteral("m1"));
    // Covers the entries that reading added too, since an empty name would give the run no file to
    // write.
    for (const MultilangReference &other : libraries.libraries())
        QVERIFY2(!other.publication().isEmpty(), qPrintable(other.getRef()));

    // The next run produces it under that name, without error.
    writeFile(kLibraryFolder + ref, "library");
    PublicationRequest request;
    request.project = &project;
    request.WorkPath = m_work.path() + QStringLiteral("/site/");
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, request, &status);
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    libraries.generateLibraries(&generation);
    // (The connection include loses its last two bytes on the way.)
    QVERIFY(fileContent(request.WorkPath + published).startsWith("libra"));
    QVERIFY(generation.getGeneratedFiles().contains(published));
    // An entry with an empty name would be reported with nothing after the space, so both forms of
    // the message are ruled out.
    QVERIFY(!console.contains(QVariantList{QStringLiteral("error building ")}));
    QVERIFY(!console.contains(QVariantList{QStringLiteral("error building ") + published}));
}

// The key is random, stays with the project through its record (as a backup and a restore carry
// it), is never written in clear there, and the private include's stamp follows it: a site given
// another key gets the include again, one that keeps its key does not.
void TestWebLibraries::moderationKeyBelongsToTheSite()
{
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(false);
    WebLibraries libraries;
    libraries.setOwner(&project);
    libraries.update();
    const QString key = libraries.moderationKey();
    // 32 lowercase hexadecimal digits, which is 16 bytes.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(key).hasMatch(), qPrintable(key));
    WebLibraries other;
    other.setOwner(&project);
    other.update();
    // The owner is the same project, so the key comes from the list itself and isn't computed from
    // the project's data.
    QVERIFY(other.moderationKey() != key);

    // Finds the include by its ref, which stays the same whatever name the entry is published
    // under. An empty result means that there is no such entry.
    const auto includeStamp = [](const WebLibraries &list) {
        for (const MultilangReference &entry : list.libraries()) {
            if (entry.getRef().endsWith(QLatin1String("connexion.inc.php")))
                return entry.modification();
        }
        return QString();
    };
    const QString record = libraries.toString(QStringLiteral("resources_files"));
    QVERIFY(record.contains(QLatin1String("moderation_key")));
    // The element is there but the key's text isn't, so the stored value has to be turned back on
    // reading, as the next check shows.
    QVERIFY(!record.contains(key));
    WebLibraries restored;
    restored.setOwner(&project);
    QVERIFY(restored.fromString(record, QStringLiteral("resources_files")));
    QCOMPARE(restored.moderationKey(), key);
    QCOMPARE(includeStamp(restored), includeStamp(libraries));
    // The restored list is complete, so a later update() has nothing to add or stamp.
    QVERIFY(!restored.update());

    // A record from before keys: the site gets one, and its include a new stamp.
    QString older = record;
    // Removes just the key's element and leaves the entries with their stamps, so the new stamp
    // expected below can come from nothing but the new key.
    older.remove(QRegularExpression(QStringLiteral("<moderation_key[^>]*/>")));
    WebLibraries before;
    before.setOwner(&project);
    QVERIFY(before.fromString(older, QStringLiteral("resources_files")));
    // The new key exists in memory alone at this point, and the flag tells the caller that the
    // record needs saving to keep it.
    QVERIFY(before.changedOnReading());
    QVERIFY(!before.moderationKey().isEmpty() && before.moderationKey() != key);
    QVERIFY(includeStamp(before) != includeStamp(libraries));
}

// The class with Q_OBJECT is declared in this source file, so its generated meta-object code has
// to be included here, after the class; without it the program wouldn't link.
QV_TEST_GUILESS_MAIN(TestWebLibraries)
#include "tst_WebLibraries.moc"
