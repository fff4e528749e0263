/*
 * Tests the status that remembers an id for each file of a site and tells what has to be uploaded
 * or removed. checkElement() records the files of a run, compareWith() and collectChanges() derive
 * lists from them, and saveStatus() and loadStatus() carry the status through an XML file. Saved
 * bytes are compared with a golden file and with the layout that statusFile() builds, so a change
 * of format has to be made in both. The last test covers the order in which elements are sent.
 */
#include "generation/WebSiteSynchronizationStatus.h"
#include "support/FileBytes.h"

#include <QtTest>

#include <signal.h>
#include <sys/resource.h>

namespace {

// Builds the file by joining strings, with no escaping. Callers pass values as they stand in XML,
// such as p&amp;1 for the id p&1, and can so write input that the saving code would not produce.
QByteArray statusFile(const QByteArray &projectId, const QList<QPair<QByteArray, QByteArray>> &elements)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<synchro_status>\n";
    text += "  <id_modification_project val=\"" + projectId + "\"/>\n  <synchro_elements>\n";
    for (const auto &element : elements)
        text += "    <OBJECT>\n      <name val=\"" + element.first + "\"/>\n      <id val=\"" + element.second
                + "\"/>\n    </OBJECT>\n";
    return text + "  </synchro_elements>\n</synchro_status>\n";
}

QStringList names(const QVector<SynchroElement> &elements)
{
    QStringList list;
    for (const SynchroElement &element : elements)
        list.append(element.name());
    return list;
}

} // namespace

class TestWebSiteSynchronizationStatus : public QObject
{
    Q_OBJECT

private slots:
    void checkElement_data();
    void checkElement();
    void folderCounts();
    void compareWith();
    void collectChanges();
    void savedFile();
    void loading();
    void loadedNamesStayInside();
    void readAsTheRecordReaderReads_data();
    void readAsTheRecordReaderReads();
    void replacedWithoutWaitingForTheDisk();
    void saveFailure_data();
    void saveFailure();
    void uploadOrder_data();
    void uploadOrder();
};

void TestWebSiteSynchronizationStatus::checkElement_data()
{
    // recorded: the id already recorded (null: no element yet).
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("seen");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<bool>("storedSeen");
    QTest::addColumn<bool>("upToDate");
    QTest::addColumn<int>("size");

    // An element is created and marked as seen although it has no id, but it is not up to date.
    QTest::newRow("new, empty id") << QString() << "" << true << false << "" << true << false << 0;
    QTest::newRow("new, unseen") << QString() << "7" << false << false << "7" << false << false << 0;
    // With an empty id a recorded element stays as it was: even the seen mark passed in is not
    // applied.
    QTest::newRow("empty id changes nothing") << "7" << "" << true << false << "7" << false << false << 5;
    // The sole row that returns true: the recorded id equals the given one, so the element is up
    // to date and keeps its size.
    QTest::newRow("same id") << "7" << "7" << true << true << "7" << true << true << 5;
    // Another id puts a fresh element in place of the old one, so the size falls back to 0.
    QTest::newRow("new id") << "7" << "8" << true << false << "8" << true << false << 0;
}

void TestWebSiteSynchronizationStatus::checkElement()
{
    QFETCH(QString, recorded);
    QFETCH(QString, id);
    QFETCH(bool, seen);
    WebSiteSynchronizationStatus status;
    const QString name = QStringLiteral("a/x.html");
    // Null means no earlier element, which an empty string could not express apart from an element
    // with an empty id.
    if (!recorded.isNull()) {
        SynchroElement element(name, recorded);
        // The size and the source path serve as marks: they are still there if the element was
        // kept and gone if it was replaced.
        element.setSize(5);
        element.setSourcePath(QStringLiteral("/tmp/x"));
        status.setElement(name, element);
    }
    QTEST(status.checkElement(name, id, seen), "result");
    const SynchroElement stored = status.elements().value(name);
    QTEST(stored.id(), "storedId");
    QTEST(stored.isSeen(), "storedSeen");
    QTEST(stored.isUpToDate(), "upToDate");
    QTEST(stored.size(), "size");
    QCOMPARE(stored.sourcePath().isEmpty(), stored.size() == 0);
    // Storing the element counts its folder once, and replacing it counts the folder again. The
    // row "new id" goes from 7 to 8 and gives 2; the other rows give 1.
    QCOMPARE(status.folderCounts().value(QStringLiteral("a/")), 1 + int(!recorded.isNull() && !id.isEmpty() && id != recorded));
}

void TestWebSiteSynchronizationStatus::folderCounts()
{
    WebSiteSynchronizationStatus status;
    // A file at the top of the site has no folder, so nothing is counted for it.
    status.setElement(QStringLiteral("index.html"), SynchroElement(QStringLiteral("index.html"), QString()));
    QVERIFY(status.folderCounts().isEmpty());
    status.setElement(QStringLiteral("a/b/c.html"), SynchroElement(QStringLiteral("a/b/c.html"), QString()));
    // The same name stored twice leaves one element but raises the folder's count to 2: the count
    // follows the calls, not the distinct files.
    status.setElement(QStringLiteral("a/b/c.html"), SynchroElement(QStringLiteral("a/b/c.html"), QString()));
    QCOMPARE(status.folderCounts().value(QStringLiteral("a/b/")), 2);
    QCOMPARE(status.elements().size(), 2);

    status.removeElement(QStringLiteral("x/y.html"));
    // The default of 99 tells a stored 0 from a missing entry: removing an unknown file leaves an
    // entry of 0 for its folder.
    QCOMPARE(status.folderCounts().value(QStringLiteral("x/"), 99), 0);
    status.removeElement(QStringLiteral("x/z.html"));
    // The entry exists now, so a second removal in the folder lowers it from 0 to -1.
    QCOMPARE(status.folderCounts().value(QStringLiteral("x/")), -1);
    status.removeElement(QStringLiteral("a/b/c.html"));
    // One removal takes one from the 2 counted above, although the element itself is gone.
    QCOMPARE(status.folderCounts().value(QStringLiteral("a/b/")), 1);
    QCOMPARE(status.elements().keys(), QStringList{QStringLiteral("index.html")});
}

void TestWebSiteSynchronizationStatus::compareWith()
{
    WebSiteSynchronizationStatus local;
    local.setProjectModificationId(QStringLiteral("p1"));
    local.checkElement(QStringLiteral("same.html"), QStringLiteral("1"), true);
    local.checkElement(QStringLiteral("changed.html"), QStringLiteral("2"), true);
    local.checkElement(QStringLiteral("new.html"), QStringLiteral("1"), true);
    // An element without a name exists on both sides and must appear in neither list.
    local.checkElement(QString(), QStringLiteral("1"), true);
    // Recorded but not seen in this run, so the comparison treats it as no longer part of the
    // site.
    local.checkElement(QStringLiteral("stale.html"), QStringLiteral("1"), false);

    WebSiteSynchronizationStatus remote;
    remote.setProjectModificationId(QStringLiteral("p1"));
    for (const char *name : {"same.html", "changed.html", "stale.html", "gone.html", ""})
        remote.recordPublished(QString::fromLatin1(name), QStringLiteral("1"), true);

    SynchroDifference difference = local.compareWith(remote);
    // changed.html has id 2 here and 1 there, and new.html is unknown there. same.html has id 1 on
    // both sides and stays out.
    QCOMPARE(names(difference.toUpload), QStringList({QStringLiteral("changed.html"), QStringLiteral("new.html")}));
    // gone.html is missing locally and stale.html is unseen; both lead to a removal. The lists
    // come out sorted by name.
    QCOMPARE(difference.toRemove, QStringList({QStringLiteral("gone.html"), QStringLiteral("stale.html")}));

    // With different project ids, equal element ids no longer count as proof, so same.html is
    // uploaded too. The removals stay the same.
    remote.setProjectModificationId(QStringLiteral("p0"));
    difference = local.compareWith(remote);
    QCOMPARE(names(difference.toUpload),
             QStringList({QStringLiteral("changed.html"), QStringLiteral("new.html"), QStringLiteral("same.html")}));
    QCOMPARE(difference.toRemove, QStringList({QStringLiteral("gone.html"), QStringLiteral("stale.html")}));
    // The list carries the local element with its new id, not the remote one with id 1.
    QCOMPARE(difference.toUpload.at(0).id(), QStringLiteral("2"));
}

void TestWebSiteSynchronizationStatus::collectChanges()
{
    WebSiteSynchronizationStatus status;
    // Filled beforehand to show that both lists are emptied even when there is nothing to report.
    QStringList stale = {QStringLiteral("old")};
    QStringList changed = {QStringLiteral("old")};
    QVERIFY(!status.collectChanges(stale, changed));
    QVERIFY(stale.isEmpty() && changed.isEmpty());

    status.checkElement(QStringLiteral("b.html"), QStringLiteral("1"), true);
    // The second call finds the id it recorded itself, which makes b.html up to date and keeps it
    // out of the changed files. c.html is checked once and counts as changed.
    status.checkElement(QStringLiteral("b.html"), QStringLiteral("1"), true);
    status.checkElement(QStringLiteral("c.html"), QStringLiteral("1"), true);
    // Stored in reverse order, so the sorted result does not come from the order of the calls.
    status.checkElement(QStringLiteral("z.jpg"), QString(), false);
    status.checkElement(QStringLiteral("a.jpg"), QString(), false);
    QVERIFY(status.collectChanges(stale, changed));
    QCOMPARE(stale, QStringList({QStringLiteral("a.jpg"), QStringLiteral("z.jpg")}));
    QCOMPARE(changed, QStringList{QStringLiteral("c.html")});
}

void TestWebSiteSynchronizationStatus::savedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("status.xml"));
    WebSiteSynchronizationStatus status;
    // The id, a name and an element id contain characters that XML must escape. The golden file
    // fixes how they are written, and the reload below proves that they come back.
    status.setProjectModificationId(QStringLiteral("p&1"));
    status.checkElement(QStringLiteral("b/\"q\".html"), QStringLiteral("<i>&'x'"), true);
    status.checkElement(QStringLiteral("a.html"), QStringLiteral("1"), true);
    // Left out of the saved file because it is not seen, as the keys after loading show.
    status.checkElement(QStringLiteral("unseen.html"), QStringLiteral("1"), false);
    QVERIFY(status.saveStatus(path));
    QFile golden(QStringLiteral(QV_TEST_DATA "/synchro-status.xml"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(fileBytes(path), golden.readAll());

    WebSiteSynchronizationStatus loaded;
    QVERIFY(loaded.loadStatus(fileBytes(path)));
    QCOMPARE(loaded.projectModificationId(), QStringLiteral("p&1"));
    QCOMPARE(loaded.elements().keys(), QStringList({QStringLiteral("a.html"), QStringLiteral("b/\"q\".html")}));
    QCOMPARE(loaded.elements().value(QStringLiteral("b/\"q\".html")).id(), QStringLiteral("<i>&'x'"));
    QCOMPARE(loaded.folderCounts().value(QStringLiteral("b/")), 1);

    // Loaded elements are not part of this run until something marks them.
    QVERIFY(loaded.saveStatus(path));
    // The project id is written even when no element is.
    QCOMPARE(fileBytes(path), statusFile("p&amp;1", {}));
    loaded.setAllSeen(true);
    QVERIFY(loaded.saveStatus(path));
    // Marking the loaded elements gives the first file again byte for byte, so saving and loading
    // lose nothing that is stored.
    QCOMPARE(fileBytes(path), fileBytes(golden.fileName()));
}

void TestWebSiteSynchronizationStatus::loading()
{
    WebSiteSynchronizationStatus status;
    status.setProjectModificationId(QStringLiteral("kept"));
    // An earlier element that must be gone after loading: loading replaces the content and does
    // not add to it.
    status.checkElement(QStringLiteral("f/x.html"), QStringLiteral("1"), true);

    // A later duplicate wins, and its folder is counted once per entry read.
    QVERIFY(status.loadStatus(statusFile("p2", {{"f/a.html", "1"}, {"f/a.html", "2"}})));
    QCOMPARE(status.projectModificationId(), QStringLiteral("p2"));
    QCOMPARE(status.elements().size(), 1);
    const SynchroElement element = status.elements().value(QStringLiteral("f/a.html"));
    QCOMPARE(element.id(), QStringLiteral("2"));
    // What was read tells about an earlier run, so the element has an id but is neither seen nor
    // up to date in this one.
    QVERIFY(!element.isSeen() && !element.isUpToDate());
    QCOMPARE(status.folderCounts().value(QStringLiteral("f/")), 2);

    // Foreign, broken or empty bytes empty the status but keep its project id.
    status.setProjectModificationId(QStringLiteral("kept"));
    // The first document is well formed but has another root, so its project id p3 must not be
    // taken over.
    for (const QByteArray &bytes : {QByteArray("<other><id_modification_project val=\"p3\"/></other>"),
                                    QByteArray("<synchro_status><unclosed>"), QByteArray()}) {
        // Puts an element in again for each round; otherwise the later rounds would find the
        // status empty before loading.
        status.recordPublished(QStringLiteral("f/b.html"), QStringLiteral("1"), true);
        // Unreadable content is no error for the caller: it counts as a status with no elements.
        QVERIFY(status.loadStatus(bytes));
        QVERIFY(status.elements().isEmpty());
        QVERIFY(status.folderCounts().isEmpty());
        QCOMPARE(status.projectModificationId(), QStringLiteral("kept"));
    }
}

void TestWebSiteSynchronizationStatus::loadedNamesStayInside()
{
    WebSiteSynchronizationStatus status;
    // A backslash is one of a file name's characters, never a separator: such a page stays in the site.
    QVERIFY(status.loadStatus(statusFile("p", {{"../x", "1"},
                                               {"/x", "1"},
                                               {"a\\b", "1"},
                                               {"..\\x", "1"},
                                               {"a/../../x", "1"},
                                               {"", "1"},
                                               {"a/", "1"},
                                               {"ok/x.html", "1"}})));
    QCOMPARE(status.elements().keys(),
             QStringList({QStringLiteral("..\\x"), QStringLiteral("a\\b"), QStringLiteral("ok/x.html")}));
    // Dropped entries are not counted, and a\b has no folder because the backslash does not
    // separate.
    QCOMPARE(status.folderCounts().keys(), QStringList{QStringLiteral("ok/")});
}

void TestWebSiteSynchronizationStatus::readAsTheRecordReaderReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("as written") << statusFile("p&amp;1", {{"a.html", "1"}, {"b/&quot;q&quot;.html", "&lt;i&gt;&amp;&apos;x&apos;"}});
    // Sequences of two, three and four UTF-8 bytes, in a folder name, a file name and an id.
    QTest::newRow("not ASCII") << statusFile("p", {{"d\xc3\xa9j\xc3\xa0/\xe2\x82\xac.html", "\xf0\x9f\x98\x80"}});
    // Decimal and hexadecimal references, which have to be decoded in the project id, in names and
    // in ids alike.
    QTest::newRow("character references") << statusFile("p&#38;1", {{"a&#x26;b.html", "&#9;1"}});
    QTest::newRow("raw tab and line break") << statusFile("p\t1", {{"a.html", "1\n2"}});
    QTest::newRow("line ends of another system")
        << statusFile("p", {{"a.html", "1"}}).replace("\n", "\r\n");
    QTest::newRow("raw greater-than") << statusFile("p>", {{"a>b.html", "1"}});
    QByteArray reordered = statusFile("p", {{"a.html", "1"}});
    // The searched text must match the lines of statusFile() with their indentation. If that
    // layout changes, nothing is replaced and this row silently repeats the first one.
    reordered.replace("      <name val=\"a.html\"/>\n      <id val=\"1\"/>", "      <id val=\"1\"/>\n      <name val=\"a.html\"/>");
    QTest::newRow("fields in another order") << reordered;
    QTest::newRow("a field missing")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<synchro_status>\n  <synchro_elements>\n"
                      "    <OBJECT>\n      <name val=\"a.html\"/>\n    </OBJECT>\n  </synchro_elements>\n</synchro_status>\n");
    QTest::newRow("trailing text") << statusFile("p", {{"a.html", "1"}}) + "<!-- end -->\n";
    // The first object ends at byte 189, so 200 bytes stop inside the second opening tag. The
    // document is malformed, and the complete first object must not be treated differently from
    // what the reference does with it.
    QTest::newRow("cut short") << statusFile("p", {{"a.html", "1"}, {"b.html", "2"}}).left(200);
}

// However the bytes are written, the status reads them as the record reader reads them.
void TestWebSiteSynchronizationStatus::readAsTheRecordReaderReads()
{
    QFETCH(QByteArray, bytes);
    WebSiteSynchronizationStatus read;
    // Both statuses start with the same id, so input that brings no project id is compared as
    // well.
    read.setProjectModificationId(QStringLiteral("before"));
    QVERIFY(read.loadStatus(bytes));
    QDomDocument document;
    // A failed parse may leave part of a document behind, so the reference is given an empty one.
    if (!XmlMapping::parseDocument(bytes, &document))
        document = QDomDocument();
    WebSiteSynchronizationStatus reference;
    reference.setProjectModificationId(QStringLiteral("before"));
    QVERIFY(reference.loadStatusDocument(document));
    QCOMPARE(read.projectModificationId(), reference.projectModificationId());
    QCOMPARE(read.elements().keys(), reference.elements().keys());
    // The keys are already known to be equal, so a missing name cannot hide behind a default
    // element here.
    for (const SynchroElement &element : reference.elements())
        QCOMPARE(read.elements().value(element.name()).id(), element.id());
    QCOMPARE(read.folderCounts(), reference.folderCounts());
}

// The record kept while files are sent: the same bytes, in one step, with the file's permissions.
void TestWebSiteSynchronizationStatus::replacedWithoutWaitingForTheDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("status.xml"));
    WebSiteSynchronizationStatus status;
    status.setProjectModificationId(QStringLiteral("p&1"));
    status.checkElement(QStringLiteral("a.html"), QStringLiteral("1"), true);
    // The second argument says whether to wait for the disk. Without waiting, the content must
    // still be the same; this first call also covers a file that does not exist yet.
    QVERIFY(status.saveStatus(path, false));
    QCOMPARE(fileBytes(path), statusFile("p&amp;1", {{"a.html", "1"}}));

    // Group may read and others may not, so the kept permissions can be told from usual defaults.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    status.checkElement(QStringLiteral("b/\"q\".html"), QStringLiteral("<i>&'x'"), true);
    status.checkElement(QStringLiteral("unseen.html"), QStringLiteral("1"), false);
    // Now the file exists and is replaced. The new one must take over the permissions and, as
    // before, leave out the unseen element.
    QVERIFY(status.saveStatus(path, false));
    QCOMPARE(fileBytes(path), fileBytes(QStringLiteral(QV_TEST_DATA "/synchro-status.xml")));
    // Qt also reports what the current user may do in separate User flags. They were not part of
    // the set permissions, so they are masked out.
    QCOMPARE(QFileInfo(path).permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             permissions);
    // Hidden files are listed too, so a temporary file left beside the status would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("status.xml")});
}

void TestWebSiteSynchronizationStatus::saveFailure_data()
{
    QTest::addColumn<bool>("syncToDisk");
    QTest::newRow("waiting for the disk") << true;
    QTest::newRow("without waiting for the disk") << false;
}

void TestWebSiteSynchronizationStatus::saveFailure()
{
    QFETCH(bool, syncToDisk);
    QTemporaryDir dir;
    WebSiteSynchronizationStatus status;
    // Saving does not create the missing folder; it reports failure.
    QVERIFY(!status.saveStatus(dir.filePath(QStringLiteral("missing/status.xml")), syncToDisk));

    const QString path = dir.filePath(QStringLiteral("status.xml"));
    status.checkElement(QStringLiteral("a.html"), QStringLiteral("1"), true);
    QVERIFY(status.saveStatus(path));
    const QByteArray before = fileBytes(path);
    // The ids alone take 200 x 40 = 8000 bytes, well above the limit of 4096 set below, so the
    // write is bound to fail part of the way.
    for (int i = 0; i < 200; ++i)
        status.checkElement(QStringLiteral("page%1.html").arg(i), QString(40, QLatin1Char('i')), true);

    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the file size limit raises this signal, which ends the process by default.
    // Ignored, it lets the write return an error that saveStatus() can report.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = status.saveStatus(path, syncToDisk);
    // Put back before the checks, because a failing one returns at once and the limit would then
    // hold for the rest of the process.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!saved);
    // A save that fails halfway must leave the former status complete, and the next line shows
    // that no partial file remains beside it.
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("status.xml")});
}

void TestWebSiteSynchronizationStatus::uploadOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("firstSize");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("secondSize");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    QTest::newRow("smaller first") << "a.css" << 10 << "b.jpg" << 20 << true << false;
    // Neither comes first. A sort needs this: a comparison that called both smaller would break
    // its ordering.
    QTest::newRow("equal sizes") << "a.html" << 10 << "b.html" << 10 << false << false;
    // What a page links to is online before the page.
    QTest::newRow("script before a smaller page") << "kx_dlg_emarket.js" << 40000 << "index.html" << 900 << true << false;
    // The suffix htm counts as a page too: it waits for a file of 50000 bytes although it has a
    // single byte itself.
    QTest::newRow("order form before a page") << "vrenk_market_print_form.php" << 50000 << "a.htm" << 1 << true << false;
    // Between two pages the size decides again, as it does between two ordinary files.
    QTest::newRow("pages of two languages by size") << "a_en.html" << 10 << "b.html" << 20 << true << false;
    QTest::newRow("swf before a page") << "m.swf" << 900 << "a.html" << 1 << true << false;
    // A swf file goes before other files even when it is larger, 900 against 1.
    QTest::newRow("swf before a smaller file") << "m.swf" << 900 << "a.js" << 1 << true << false;
    QTest::newRow("two swf by size") << "m.swf" << 900 << "n.swf" << 100 << false << true;
    // The suffix is taken from the first dot, so this one is x.swf and not swf. The file is then
    // ordinary and its 900 bytes put it after the one with 1.
    QTest::newRow("complete suffix") << "m.x.swf" << 900 << "a.js" << 1 << false << true;
}

void TestWebSiteSynchronizationStatus::uploadOrder()
{
    QFETCH(QString, first);
    QFETCH(int, firstSize);
    QFETCH(QString, second);
    QFETCH(int, secondSize);
    // The id stays empty and the name goes into the target path as well, so a row differs in name,
    // path and size alone.
    SynchroElement a(first, QString());
    a.setTargetPath(QStringLiteral("/www/") + first);
    a.setSize(firstSize);
    SynchroElement b(second, QString());
    b.setTargetPath(QStringLiteral("/www/") + second);
    b.setSize(secondSize);
    QTEST(synchroElementLessThan(a, b), "less");
    // The swapped call checks the opposite direction, so a row fixes the order both ways.
    QTEST(synchroElementLessThan(b, a), "greater");
}

// These tests use no widgets, so they run without a GUI application and need no display.
QV_TEST_GUILESS_MAIN(TestWebSiteSynchronizationStatus)
#include "tst_WebSiteSynchronizationStatus.moc"
