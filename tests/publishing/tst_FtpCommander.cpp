/*
 * Runs an FTP command runner against a test server and checks three things: what the runner
 * reports through its signals and item fields, which commands the server logged, and what ended up
 * in the server's folder. Most tests start a server, call connectTo, then hand items to run(),
 * which queues them, starts the runner, waits for the end and returns a RunResult. A runner keeps
 * its connection, its current folder and the items it has not yet done from one run to the next,
 * so consecutive run() calls on the same runner build on each other and their order matters. Log
 * checks after a first run use a mark taken from logSize() to leave out earlier commands.
 */
#include "publishing/FtpCommander.h"

#include "support/FtpTestServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <thread>

namespace {

void waitProcessingEventsFor(int ms)
{
    processEventsFor(ms);
}

// What one run reported. finishedCount is a counter rather than a flag so that a run that ends
// twice shows up as 2.
struct RunResult {
    bool started = false;
    int finishedCount = 0;
    bool success = false;
    QString error;
    QList<FtpCommanderItem> done; // copies of the completed items
};

// Queues the items, starts a run and waits for its end (and a little past it, so that late
// signals of the client would show).
RunResult run(FtpCommander &commander, const QList<FtpCommanderItem> &items, int ms = 10000)
{
    RunResult result;
    // Both connections are made before anything is queued, because start() can emit finished
    // before it returns, as emptyQueue shows with an empty queue.
    auto c1 = QObject::connect(&commander, &FtpCommander::finished, [&](bool ok) {
        ++result.finishedCount;
        result.success = ok;
    });
    // The signal also reports items in other states, so the filter on Done keeps one entry per
    // completion. The item is copied because only a pointer is handed over and the tests read the
    // fields after the run.
    auto c2 = QObject::connect(&commander, &FtpCommander::ftp_command_progress, [&](const FtpCommanderItem *item) {
        if (item->getState() == FtpCommanderItem::Done)
            result.done.append(*item);
    });
    for (const FtpCommanderItem &item : items)
        commander.addItem(item);
    result.started = commander.start();
    // If the run already ended inside start(), the condition holds at once. If the wait runs out,
    // finishedCount stays 0 and success stays false, so a hanging run fails the test's checks
    // instead of blocking it.
    waitUntil([&] { return result.finishedCount > 0; }, ms);
    waitProcessingEventsFor(100);
    result.error = commander.getLastErrorText();
    // The lambdas write into the local result by reference while the runner outlives this call, so
    // they must be cut off before returning. Otherwise a later run would also write into a dead
    // stack frame.
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    return result;
}

// Builds an upload whose content comes from memory: localFile stays unset, unlike in
// missingLocalFile.
FtpCommanderItem putData(const QString &path, const QByteArray &data)
{
    FtpCommanderItem item(FtpCommanderItem::Put, path);
    item.data = data;
    return item;
}

// Returns a marker text for a file that cannot be opened, so that a missing file and an empty one
// give different results in a comparison.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

} // namespace

// Holds no data of its own: tests that need a server or a runner create them as locals, so a
// failure in one test leaves no half-used connection to the next.
class tst_FtpCommander : public QObject
{
    Q_OBJECT

private:
    // Reads port, user and password from the server at the time of the call, so the tests start
    // the server first. With the default empty root, item paths count from the folder the login
    // lands in.
    void connectTo(FtpCommander &commander, const FtpTestServer &server, const QString &root = QString())
    {
        commander.setConnection(QStringLiteral("ftp://127.0.0.1"), server.port, true, root);
        commander.setLogin(server.user, server.password);
    }

private slots:
    // Qt Test calls each private slot as a test. A slot ending in _data is not a test itself: it
    // fills the table for the slot of the same name, which then runs once per row.
    void folderSteps_data();
    void folderSteps();
    void itemPaths_data();
    void itemPaths();
    void connectionTexts();
    void emptyQueue();
    void uploadCreatesMissingFolders();
    void uploadIntoAFolderFoundMissing_data();
    void uploadIntoAFolderFoundMissing();
    void loginFolderIsTheOrigin();
    void removeDirectory();
    void listingAddsDotEntries();
    void existsMatchesExactNames();
    void failedFolderChangeCompletesTheItem();
    void folderWalkBounded_data();
    void folderWalkBounded();
    void missingLocalFile();
    void closingAtLogin();
    void stallingServerTimesOut();
    void droppedUpload();
    void serverGoneIsToldAlike_data();
    void serverGoneIsToldAlike();
    void droppedCommandRetriedAFewTimes_data();
    void droppedCommandRetriedAFewTimes();
    void renameOverAFile();
    void tlsWhenOffered_data();
    void tlsWhenOffered();
    void tlsServerRefusedInClearLater();
    void passwordNeverShown();
    void callsFromAnotherThread();
    void preliminaryReplyFailsItem_data();
    void preliminaryReplyFailsItem();
    void timedOutCommandStaysInItsRun();
};

// A step is empty when the runner has arrived, ".." to climb one level, or the name of the one
// folder to enter next. Calling the function again after each step walks the whole way: from a/b/
// to a/c it gives "..", which leads to a/, and then "c".
void tst_FtpCommander::folderSteps_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("step");
    QTest::newRow("at origin, item there") << "" << "" << "";
    QTest::newRow("at origin, go down") << "" << "a/b" << "a";
    QTest::newRow("sibling: climb first") << "a/b/" << "a/c" << "..";
    QTest::newRow("then descend") << "a/" << "a/c" << "c";
    // Folder names are compared with their case, so a/ shares nothing with A/x and has to be left
    // before A can be entered.
    QTest::newRow("case-sensitive") << "a/" << "A/x" << "..";
    // A leading slash on the target and a missing trailing one make no difference: /a/b is the
    // same place as a/b/.
    QTest::newRow("arrived") << "a/b/" << "/a/b" << "";
    // The target is part of the current path but one level higher, so a climb is needed even
    // though every part of the target matches.
    QTest::newRow("target above") << "a/b/" << "a" << "..";
}

void tst_FtpCommander::folderSteps()
{
    QFETCH(QString, current);
    QFETCH(QString, target);
    QTEST(FtpCommander::nextFolderStep(current, target), "step");
}

// The folder part is where the runner has to stand, the name part what it passes to the server's
// command. Usually the split is at the last slash, but the kind of item decides what a trailing
// slash means.
void tst_FtpCommander::itemPaths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("nested") << int(FtpCommanderItem::Put) << "a/b/c.html" << "a/b" << "c.html";
    QTest::newRow("bare name") << int(FtpCommanderItem::Put) << "c.html" << "" << "c.html";
    QTest::newRow("root file is in the origin") << int(FtpCommanderItem::Exists) << "/c.html" << "" << "c.html";
    QTest::newRow("absolute nested") << int(FtpCommanderItem::Get) << "/www/c.html" << "/www" << "c.html";
    // A folder to remove is named from its parent: the trailing slash is dropped before the split,
    // so old/ gives the name old in the origin and not an empty name in old.
    QTest::newRow("folder to remove") << int(FtpCommanderItem::RemoveDirectory) << "old/" << "" << "old";
    // For a listing the whole path is the folder to stand in, and no name is left over.
    QTest::newRow("listing of a folder") << int(FtpCommanderItem::List) << "/www/" << "/www" << "";
}

void tst_FtpCommander::itemPaths()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    const FtpCommanderItem item(kind, path);
    QTEST(item.remoteFolder(), "folder");
    QTEST(item.remoteFileName(), "name");
    // A new item is waiting and critical without the caller setting either.
    QCOMPARE(item.getState(), int(FtpCommanderItem::Waiting));
    QVERIFY(item.isCritical());
}

// The root path loses its leading slash and gains a trailing one, except that an empty root stays
// empty and does not turn into a slash.
void tst_FtpCommander::connectionTexts()
{
    QCOMPARE(FtpCommander::normalizedRootPath(QStringLiteral("/www")), QStringLiteral("www/"));
    QCOMPARE(FtpCommander::normalizedRootPath(QStringLiteral("www/")), QStringLiteral("www/"));
    QCOMPARE(FtpCommander::normalizedRootPath(QString()), QString());
    QCOMPARE(FtpCommander::normalizedHost(QStringLiteral("ftp://h")), QStringLiteral("h"));
    // The scheme is matched with its case, so the upper-case form is left in the host text.
    QCOMPARE(FtpCommander::normalizedHost(QStringLiteral("FTP://h")), QStringLiteral("FTP://h"));
    FtpCommander commander;
    QCOMPARE(commander.timeoutInterval(), 25000);
}

// No events are processed between start() and the checks, so the signals counted here must have
// been emitted from inside start() itself.
void tst_FtpCommander::emptyQueue()
{
    FtpCommander commander;
    QSignalSpy begin(&commander, &FtpCommander::commandBegin);
    // commandFinished is overloaded, so the overload with text and result has to be picked by its
    // parameter types.
    QSignalSpy end(&commander, qOverload<const QString &, bool>(&FtpCommander::commandFinished));
    QSignalSpy finished(&commander, &FtpCommander::finished);
    QVERIFY(!commander.start());
    QCOMPARE(begin.count(), 0);
    QCOMPARE(end.count(), 1);
    // With no item to name, the end is reported with this placeholder text and without a
    // commandBegin before it.
    QCOMPARE(end.first().at(0).toString(), QStringLiteral("????"));
    QCOMPARE(end.first().at(1).toBool(), false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), false);
    // An empty queue leaves no error text, so a caller learns of it only from the false result.
    QCOMPARE(commander.getLastErrorText(), QString());
}

// Missing folders are made on the way; the runner then stands in the item's folder.
void tst_FtpCommander::uploadCreatesMissingFolders()
{
    FtpTestServer server;
    QVERIFY(server.start());
    FtpCommander commander;
    connectTo(commander, server);
    QSignalSpy upload(&commander, &FtpCommander::progressUpload);
    // Neither new nor new/sub exists yet, so both have to be created before the file can be
    // stored.
    const RunResult first = run(commander, {putData(QStringLiteral("new/sub/f.html"), "<p>f</p>")});
    QVERIFY2(first.success, qPrintable(first.error));
    QCOMPARE(first.finishedCount, 1);
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/new/sub/f.html")), QStringLiteral("<p>f</p>"));
    // The first PWD is libcurl's own, right after the login.
    const QStringList expected{QStringLiteral("PWD"), QStringLiteral("PWD"), QStringLiteral("CWD /"),   QStringLiteral("CWD new"),
                               QStringLiteral("MKD new"), QStringLiteral("CWD new"), QStringLiteral("CWD sub"),
                               QStringLiteral("MKD sub"), QStringLiteral("CWD sub")};
    // Keeps only the folder traffic, since the log also holds connection and transfer lines. For
    // each missing level the pattern is a refused CWD, an MKD and a second CWD: MKD creates a
    // folder but does not enter it.
    QStringList walk;
    for (const QString &line : server.log())
        if (line.startsWith(QStringLiteral("CWD")) || line.startsWith(QStringLiteral("MKD")) || line == QStringLiteral("PWD"))
            walk.append(line);
    QCOMPARE(walk, expected);
    // The file is stored under its bare name, which puts it in the right place only because the
    // runner already stands in new/sub/.
    QVERIFY(server.log().last().startsWith(QStringLiteral("STOR f.html")));
    QVERIFY(!upload.isEmpty());
    QCOMPARE(upload.last().at(0).toString(), QStringLiteral("new/sub/f.html"));
    // The content is 8 bytes long, so the last progress report must have counted it to the end.
    QCOMPARE(upload.last().at(1).toLongLong(), qint64(8));

    // Standing in new/sub/ already, the next upload there changes no folder.
    const int mark = server.logSize();
    const RunResult second = run(commander, {putData(QStringLiteral("new/sub/g.html"), "g")});
    QVERIFY(second.success);
    // The filter finds CWD anywhere in a line, so an empty result means that no change of folder
    // was sent since the mark. The missing CONNECT below shows that the connection of the first
    // run was used again.
    QCOMPARE(server.log(mark).filter(QStringLiteral("CWD")), QStringList());
    QCOMPARE(server.log(mark).count(QStringLiteral("CONNECT")), 0);
}

// Item paths count from the folder the server puts the user in after login, not from the server's
// root. Here that is /home/u/, so a/b.html must end up in /home/u/a/.
void tst_FtpCommander::loginFolderIsTheOrigin()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("home")));
    FtpCommander commander;
    connectTo(commander, server);
    const RunResult result = run(commander, {putData(QStringLiteral("a/b.html"), "b")});
    QVERIFY2(result.success, qPrintable(result.error));
    QVERIFY(commander.isHomeDirectoryKnown());
    QCOMPARE(commander.getHomeDirectory(), QStringLiteral("/home/u/"));
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/home/u/a/b.html")), QStringLiteral("b"));
    // CWD / would leave the login folder and put the upload elsewhere. The lookup compares whole
    // lines, so a CWD to a longer path would not count.
    QVERIFY(!server.log().contains(QStringLiteral("CWD /")));

    // At the server's root the home folder is known and empty.
    FtpTestServer plain;
    QVERIFY(plain.start());
    FtpCommander atRoot;
    connectTo(atRoot, plain);
    QVERIFY(run(atRoot, {putData(QStringLiteral("b.html"), "b")}).success);
    // An empty home folder alone could also mean that it was not yet asked for, so callers need
    // the separate flag to tell the two cases apart.
    QVERIFY(atRoot.isHomeDirectoryKnown());
    QCOMPARE(atRoot.getHomeDirectory(), QString());
    QVERIFY(plain.log().contains(QStringLiteral("CWD /")));
}

// The path old/ is split into the origin and the name old, so the folder is removed from its
// parent with RMD old and never entered first.
void tst_FtpCommander::removeDirectory()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(QDir().mkpath(server.rootPath() + QStringLiteral("/old")));
    FtpCommander commander;
    connectTo(commander, server);
    const RunResult result = run(commander, {FtpCommanderItem(FtpCommanderItem::RemoveDirectory, QStringLiteral("old/"))});
    QVERIFY2(result.success, qPrintable(result.error));
    QVERIFY(!QFileInfo::exists(server.rootPath() + QStringLiteral("/old")));
    QVERIFY(server.log().contains(QStringLiteral("RMD old")));
}

void tst_FtpCommander::listingAddsDotEntries()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("dos")));
    QVERIFY(server.makeFile(QStringLiteral("www/my page.html"), "12345"));
    QVERIFY(QDir().mkpath(server.rootPath() + QStringLiteral("/www/img")));
    FtpCommander commander;
    connectTo(commander, server, QStringLiteral("/"));
    // Both listings go in one run; the empty path of the second one lists the origin itself.
    const RunResult result = run(commander, {FtpCommanderItem(FtpCommanderItem::List, QStringLiteral("www/")),
                                             FtpCommanderItem(FtpCommanderItem::List, QString())});
    QVERIFY2(result.success, qPrintable(result.error));
    QCOMPARE(result.done.size(), 2);
    QStringList inWww;
    for (const UrlInfo &e : result.done.at(0).entries)
        inWww.append(e.name() + QLatin1Char('|') + e.group() + QLatin1Char('|') + (e.isDir() ? "d" : "f"));
    // The order in which the server lists files is not part of this check, so the lines are
    // sorted. The ".." line comes first because a dot sorts before the separator.
    inWww.sort();
    QCOMPARE(inWww, (QStringList{QStringLiteral("..||d"), QStringLiteral(".|www/|d"), QStringLiteral("img|www/img/|d"),
                                 QStringLiteral("my page.html|www/|f")}));
    // Four entries are expected, so "." must stand at index 2: the added entries follow those of
    // the server.
    QCOMPARE(result.done.at(0).entries.at(result.done.at(0).entries.size() - 2).name(), QStringLiteral("."));
    QStringList atOrigin;
    for (const UrlInfo &e : result.done.at(1).entries)
        atOrigin.append(e.name() + QLatin1Char('|') + e.group());
    // The origin gets a "." entry but no "..", since the runner has nothing above it to offer.
    // This list is not sorted, so the order counts too.
    QCOMPARE(atOrigin, (QStringList{QStringLiteral("www|www/"), QStringLiteral(".|")}));
}

// Only an entry named exactly like the item matches; all items go in one run.
void tst_FtpCommander::uploadIntoAFolderFoundMissing_data()
{
    QTest::addColumn<bool>("madeMeanwhile");
    // Some servers answer a second refusal to enter a folder only after a delay: a folder found
    // missing is made at once; one made meanwhile is entered after the refused MKD.
    QTest::newRow("still missing") << false;
    QTest::newRow("made meanwhile") << true;
}

void tst_FtpCommander::uploadIntoAFolderFoundMissing()
{
    QFETCH(bool, madeMeanwhile);
    FtpTestServer server;
    QVERIFY(server.start());
    FtpCommander commander;
    connectTo(commander, server);
    // The question about a file in site makes the runner try that folder and learn that it is
    // missing. An absent folder is an answer here and no failure, so the run succeeds.
    const RunResult probe = run(commander, {FtpCommanderItem(FtpCommanderItem::Exists, QStringLiteral("site/x.html"))});
    QVERIFY(probe.success);
    QVERIFY(!probe.done.first().exists);
    QCOMPARE(server.log().filter(QStringLiteral("CWD site")).size(), 1);
    // The folder is made directly on the server's side, so the runner still believes it is
    // missing.
    if (madeMeanwhile)
        QVERIFY(server.makeDir(QStringLiteral("site")));
    const int mark = server.logSize();
    const RunResult put = run(commander, {putData(QStringLiteral("site/f.html"), "f")});
    QVERIFY2(put.success, qPrintable(put.error));
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/site/f.html")), QStringLiteral("f"));
    QStringList steps;
    for (const QString &line : server.log(mark))
        if (line.startsWith(QStringLiteral("CWD")) || line.startsWith(QStringLiteral("MKD")))
            steps.append(line);
    // Both rows expect the same two commands. Unlike in uploadCreatesMissingFolders, no CWD comes
    // before the MKD, because the runner remembers the refusal from the probe. Whether the MKD
    // succeeds or is refused, the CWD after it decides.
    QCOMPARE(steps, (QStringList{QStringLiteral("MKD site"), QStringLiteral("CWD site")}));

    // Entered once, the folder is no longer taken for a missing one.
    const RunResult back = run(commander, {putData(QStringLiteral("g.html"), "g"), putData(QStringLiteral("site/h.html"), "h")});
    QVERIFY2(back.success, qPrintable(back.error));
    // The count runs over both uploads since the mark. g.html takes the runner back to the origin,
    // so h.html has to enter site again, and that must work without a second MKD.
    QCOMPARE(server.log(mark).filter(QStringLiteral("MKD")).size(), 1);
}

void tst_FtpCommander::existsMatchesExactNames()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    QVERIFY(server.makeFile(QStringLiteral("top.html")));
    FtpCommander commander;
    connectTo(commander, server);
    // The misses are near ones: a name that is only the beginning of a real one, one that differs
    // in case, and ".", which listings carry as an added entry but which must not count as a file.
    // The last row checks that a leading slash still leads to the origin.
    const QList<QPair<QString, bool>> table{{QStringLiteral("www/index.html"), true},
                                            {QStringLiteral("www/index.htm"), false},
                                            {QStringLiteral("www/INDEX.html"), false},
                                            {QStringLiteral("www/."), false},
                                            {QStringLiteral("/top.html"), true}};
    QList<FtpCommanderItem> items;
    for (const auto &row : table)
        items.append(FtpCommanderItem(FtpCommanderItem::Exists, row.first));
    const RunResult result = run(commander, items);
    // An item that finds nothing has still been answered, so the run succeeds although three of
    // the five files are absent.
    QVERIFY(result.success);
    // Guards the index access in the loop below, which also relies on items completing in the
    // order they were queued.
    QCOMPARE(result.done.size(), table.size());
    for (int i = 0; i < table.size(); ++i)
        QVERIFY2(result.done.at(i).exists == table.at(i).second, qPrintable(table.at(i).first));
}

// An item whose folder cannot be entered still completes, once, and the run ends.
void tst_FtpCommander::failedFolderChangeCompletesTheItem()
{
    FtpTestServer server;
    QVERIFY(server.start());
    FtpCommander commander;
    connectTo(commander, server);
    // A folder that cannot be entered cannot hold the file, so the answer is a plain no, without
    // an error text.
    const RunResult exists = run(commander, {FtpCommanderItem(FtpCommanderItem::Exists, QStringLiteral("nope/x.html"))});
    QVERIFY(exists.success);
    QCOMPARE(exists.done.size(), 1);
    QVERIFY(!exists.done.first().exists);
    QVERIFY(exists.done.first().errorText.isEmpty());

    // For a download the same refusal is an error. The item is critical, as items are by default,
    // so the run stops there and the listing behind it stays queued.
    const RunResult get = run(commander, {FtpCommanderItem(FtpCommanderItem::Get, QStringLiteral("nope/x.html")),
                                          FtpCommanderItem(FtpCommanderItem::List, QStringLiteral("nope/"))});
    QVERIFY(!get.success);
    QCOMPARE(get.finishedCount, 1);
    QCOMPARE(get.done.size(), 1);
    QVERIFY(get.error.startsWith(QStringLiteral("Changing directory failed:")));
    QCOMPARE(get.done.first().errorText, get.error);
    // The listing behind the failed item runs first in the next run.
    const RunResult next = run(commander, {});
    // Nothing new was queued, so the one item completed here is the listing left over from the run
    // before. Its success is not checked, since its folder is still missing.
    QCOMPARE(next.done.size(), 1);
    QCOMPARE(next.done.first().getKind(), int(FtpCommanderItem::List));
}

void tst_FtpCommander::folderWalkBounded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::newRow("climbing back, get") << int(FtpCommanderItem::Get) << "www/../www/x.html" << "";
    QTest::newRow("climbing back, put") << int(FtpCommanderItem::Put) << "www/../new/x.html" << "";
    QTest::newRow("climbing back, listing") << int(FtpCommanderItem::List) << "www/deep/../" << "";
    QTest::newRow("climbing back, under a root path") << int(FtpCommanderItem::Exists) << "www/../www/deep/x.html" << "www";
}

// The runner takes the path as given: one that leads round in circles ends its item with an
// error after a few changes of folder, never in an endless walk.
void tst_FtpCommander::folderWalkBounded()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, root);
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("www/deep/x.html")));
    FtpCommander commander;
    connectTo(commander, server, root);
    FtpCommanderItem item(kind, path);
    if (kind == FtpCommanderItem::Put)
        item.data = "x";
    const int from = server.logSize();
    // The second item has a sound path. It must stay untouched in this run, which is why only one
    // item completes, and it serves below to show that the runner is still usable.
    const RunResult result = run(commander, {item, FtpCommanderItem(FtpCommanderItem::Exists, QStringLiteral("www/deep/x.html"))});
    QCOMPARE(result.finishedCount, 1);
    QVERIFY(!result.success);
    QCOMPARE(result.done.size(), 1);
    QVERIFY2(result.error.contains(QStringLiteral("Could not reach the folder of ") + path), qPrintable(result.error));
    // The pattern is tied to the start of the line, so only the commands that change or create
    // folders are counted, not file names that contain those letters.
    const QStringList changes = server.log(from).filter(QRegularExpression(QStringLiteral("^(CWD|MKD)")));
    QVERIFY2(changes.size() < 40, qPrintable(changes.join('\n')));
    // The runner goes on with the next item in the next run.
    const RunResult next = run(commander, {});
    QVERIFY2(next.success, qPrintable(next.error));
    // Finding the file proves that the runner still knows which folder it was left in when the
    // walk was cut short: its further steps are worked out from there.
    QCOMPARE(next.done.size(), 1);
    QVERIFY(next.done.first().exists);
}

void tst_FtpCommander::missingLocalFile()
{
    FtpTestServer server;
    QVERIFY(server.start());
    FtpCommander commander;
    connectTo(commander, server);
    const QString missing = QStringLiteral("/nonexistent/folder/page.html");
    FtpCommanderItem first(FtpCommanderItem::Put, QStringLiteral("page.html"));
    // Setting localFile makes the runner read the content from disk, and opening that file is what
    // fails here.
    first.localFile = missing;
    // Once connected, the item fails from inside start; before that, from the reply to PWD.
    for (int pass = 0; pass < 2; ++pass) {
        const RunResult result = run(commander, {first});
        QVERIFY(!result.success);
        QCOMPARE(result.finishedCount, 1);
        QCOMPARE(result.error, QStringLiteral("Can't open: ") + missing);
        QCOMPARE(result.done.size(), 1);
        // A good upload after each failure shows that the failed item has left the queue, as it
        // would otherwise fail this run too. It also leaves the connection open for the second
        // pass.
        QVERIFY(run(commander, {putData(QStringLiteral("ok.html"), "ok")}).success);
    }
}

// A server that hangs up during the login is reported like a refused login. It is also not asked
// again, unlike one that drops a later command, hence the single CONNECT.
void tst_FtpCommander::closingAtLogin()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("closelogin")));
    FtpCommander commander;
    connectTo(commander, server);
    const RunResult result = run(commander, {putData(QStringLiteral("a.html"), "a")});
    QVERIFY(!result.success);
    QCOMPARE(result.finishedCount, 1);
    QCOMPARE(result.error, QStringLiteral("Login or Password incorrect."));
    QCOMPARE(server.log().count(QStringLiteral("CONNECT")), 1);
}

void tst_FtpCommander::stallingServerTimesOut()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    FtpCommander commander;
    commander.setTimeoutInterval(400);
    connectTo(commander, server);
    QElapsedTimer clock;
    clock.start();
    const RunResult result = run(commander, {putData(QStringLiteral("a.html"), "a")});
    // The limit lies below the 10000 that run() is ready to wait, so passing it shows that the
    // runner's own timeout of 400 ended the run and not the end of the wait.
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!result.success);
    QCOMPARE(result.finishedCount, 1);
    QCOMPARE(result.error, QStringLiteral("Operation timeout"));
    QCOMPARE(result.done.size(), 1);
    QCOMPARE(result.done.first().errorText, QStringLiteral("Operation timeout"));
}

// A connection lost during an upload fails the run; the next run connects again.
void tst_FtpCommander::droppedUpload()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("dropupload"), {QStringLiteral("--drop-after"), QStringLiteral("65536")}));
    FtpCommander commander;
    connectTo(commander, server);
    // The content is 4 << 20 = 4194304 bytes, 64 times the 65536 after which the server drops the
    // connection, so the loss falls well inside the transfer.
    const RunResult dropped = run(commander, {putData(QStringLiteral("big.bin"), QByteArray(4 << 20, 'b'))});
    QVERIFY(!dropped.success);
    QVERIFY2(dropped.error.startsWith(QStringLiteral("Uploading file failed:")), qPrintable(dropped.error));
    // The client and the runner must give the same text, so that callers may read either.
    QCOMPARE(commander.getFtp()->errorString(), dropped.error);
    // Closed after the server had answered: not asked again, and told apart.
    QCOMPARE(dropped.done.size(), 1);
    QVERIFY(dropped.done.first().connectionClosed);
    QCOMPARE(server.log().count(QStringLiteral("STOR big.bin")), 1);
    // The client has noticed the loss, which is what lets the next run open a new connection
    // instead of writing to a dead one.
    QCOMPARE(commander.getFtp()->state(), FtpClient::Unconnected);

    const RunResult next = run(commander, {putData(QStringLiteral("small.html"), "s")});
    QVERIFY2(next.success, qPrintable(next.error));
    // One connection for the lost upload and one for the run after it.
    QCOMPARE(server.log().count(QStringLiteral("CONNECT")), 2);
}

void tst_FtpCommander::serverGoneIsToldAlike_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("at a deletion") << int(FtpCommanderItem::Remove);
    QTest::newRow("at an upload") << int(FtpCommanderItem::Put);
}

// A server gone, its port closed, while the runner keeps its connection: whatever the command,
// the one connection tried again is refused, the item fails in the same words, and nothing more
// is asked of the server.
void tst_FtpCommander::serverGoneIsToldAlike()
{
    QFETCH(int, kind);
    // Held by pointer so that the server can be destroyed in the middle of the test while the
    // runner lives on.
    auto server = std::make_unique<FtpTestServer>();
    QVERIFY(server->start());
    QVERIFY(server->makeFile(QStringLiteral("www/gone.html")));
    FtpCommander commander;
    connectTo(commander, *server);
    // Leaves the runner connected and standing in www/, so the next item starts with its command
    // on a connection that is already gone.
    QVERIFY(run(commander, {FtpCommanderItem(FtpCommanderItem::List, QStringLiteral("www/"))}).success);
    server.reset();
    const FtpCommanderItem item = kind == FtpCommanderItem::Remove
                                      ? FtpCommanderItem(FtpCommanderItem::Remove, QStringLiteral("www/gone.html"))
                                      : putData(QStringLiteral("www/new.html"), "new");
    const RunResult gone = run(commander, {item, putData(QStringLiteral("www/after.html"), "never")});
    QVERIFY(!gone.success);
    // The text must be a single line: the failure of the first connection and that of the second
    // attempt are not to be strung together.
    QVERIFY2(gone.error.startsWith(QLatin1String("The server cannot be reached: "))
                 && !gone.error.contains(QLatin1Char('\n')),
             qPrintable(gone.error));
    QCOMPARE(gone.done.size(), 1);
    // connectionGivenUp tells the caller that there is no point in going on with this server. The
    // upload queued behind was not tried, as only one item completed.
    QVERIFY(gone.done.first().connectionGivenUp);
    // The refused attempt counts as well: one connection that worked plus one that did not.
    QCOMPARE(commander.connectionCount(), 2);
}

void tst_FtpCommander::droppedCommandRetriedAFewTimes_data()
{
    // The cap on reconnections over the runner's whole life; -1 sets no such cap, which leaves
    // only the limit per command.
    QTest::addColumn<int>("inAll");
    QTest::addColumn<int>("connections");
    QTest::addColumn<QString>("told");
    // The first connection, then three more for the command; or two more in all.
    QTest::newRow("three times per command") << -1 << 4
                                             << "The server closed the connection 4 time(s) in a row when asked to "
                                                "delete www/gone.html.";
    // The cap of 2 in all is lower than the 3 allowed per command, so it is reached first, after 1
    // + 2 = 3 connections, and the message counts them in all instead of in a row.
    QTest::newRow("twice in all") << 2 << 3
                                  << "The server closed the connection 3 time(s) in all, the last time when asked "
                                     "about www/gone.html.";
}

// A server that closes the connection at each DELE is asked again on a new connection a few
// times, then no more: the item fails, saying what the server did, and the run ends.
void tst_FtpCommander::droppedCommandRetriedAFewTimes()
{
    QFETCH(int, inAll);
    QFETCH(int, connections);
    QFETCH(QString, told);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("dropdele")));
    QVERIFY(server.makeFile(QStringLiteral("www/gone.html")));
    FtpCommander commander;
    commander.setReconnectionLimits(3, inAll);
    connectTo(commander, server);
    // The listing succeeds on the first connection, which then also carries the first DELE. That
    // is why the number of connections and the number of DELE commands are the same below.
    const RunResult listed = run(commander, {FtpCommanderItem(FtpCommanderItem::List, QStringLiteral("www/"))});
    QVERIFY2(listed.success, qPrintable(listed.error));
    QElapsedTimer clock;
    clock.start();
    const RunResult dropped = run(commander, {FtpCommanderItem(FtpCommanderItem::Remove, QStringLiteral("www/gone.html")),
                                              putData(QStringLiteral("www/after.html"), "never")});
    QVERIFY(clock.elapsed() < 60000);
    QVERIFY(!dropped.success);
    QCOMPARE(dropped.finishedCount, 1);
    QCOMPARE(dropped.error, told);
    QCOMPARE(dropped.done.size(), 1);
    QVERIFY(dropped.done.first().connectionGivenUp);
    // The two flags exclude each other here: connectionClosed marks a loss that was not retried,
    // as in droppedUpload, while connectionGivenUp marks the end of the retries.
    QVERIFY(!dropped.done.first().connectionClosed);
    QCOMPARE(server.log().count(QStringLiteral("CONNECT")), connections);
    QCOMPARE(commander.connectionCount(), connections);
    QCOMPARE(server.log().count(QStringLiteral("DELE gone.html")), connections);
    QVERIFY(!QFileInfo::exists(server.rootPath() + QStringLiteral("/www/after.html")));
}

// A rename takes the place of a file the folder holds, in the folder of its path; one the server
// refuses fails the item with the server's words.
void tst_FtpCommander::renameOverAFile()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("www/page.html"), "old"));
    QVERIFY(server.makeFile(QStringLiteral("www/.page.html.new"), "new"));
    FtpCommander commander;
    connectTo(commander, server);
    FtpCommanderItem rename(FtpCommanderItem::Rename, QStringLiteral("www/.page.html.new"));
    // The new name is a bare name and is resolved in the folder of the item's own path, here www/.
    rename.newName = QStringLiteral("page.html");
    const RunResult renamed = run(commander, {rename});
    QVERIFY2(renamed.success, qPrintable(renamed.error));
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/page.html")), QStringLiteral("new"));
    QVERIFY(!QFileInfo::exists(server.rootPath() + QStringLiteral("/www/.page.html.new")));
    QVERIFY(server.log().contains(QStringLiteral("RNFR .page.html.new")));
    QVERIFY(server.log().contains(QStringLiteral("RNTO page.html")));

    // The same item again: its source is gone after the first rename, so the server has to refuse
    // it.
    const RunResult missing = run(commander, {rename});
    QVERIFY(!missing.success);
    QVERIFY2(missing.error.startsWith(QStringLiteral("Renaming file failed:")), qPrintable(missing.error));
    // 503 is the FTP code for commands out of sequence, which fits an RNTO sent after its RNFR was
    // refused.
    QCOMPARE(missing.done.first().replyCode, 503);
    QVERIFY(!missing.done.first().connectionClosed);
    // The refused rename must leave the file at the target name as it was.
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/page.html")), QStringLiteral("new"));
}

void tst_FtpCommander::tlsWhenOffered_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("pyftpdlib") << "tls";
    QTest::newRow("vsftpd, session reuse required") << "vsftpd";
}

void tst_FtpCommander::tlsWhenOffered()
{
    QFETCH(QString, mode);
    if (mode == QLatin1String("vsftpd") && !VsftpdTestServer::runsHere())
        QSKIP("vsftpd needs root to serve its chroot'ed folder");
    FtpTestServer tls;
    QVERIFY(tls.start(mode));
    FtpCommander commander;
    connectTo(commander, tls);
    // Two uploads and a listing need three data connections, a number the session check below
    // relies on.
    const RunResult secured = run(commander, {putData(QStringLiteral("www/s.html"), "s"),
                                              putData(QStringLiteral("www/t.html"), "t"),
                                              FtpCommanderItem(FtpCommanderItem::List, QStringLiteral("www/"))});
    QVERIFY2(secured.success, qPrintable(secured.error));
    const QStringList log = tls.log();
    // The position is checked on its own first: a missing line gives -1, which would pass the
    // comparison that follows.
    QVERIFY(log.indexOf(QStringLiteral("AUTH TLS")) >= 0);
    // TLS has to be agreed before USER, or the login would travel in clear.
    QVERIFY(log.indexOf(QStringLiteral("AUTH TLS")) < log.indexOf(QStringLiteral("USER ") + tls.user));
    // AUTH protects the control connection only; PROT P extends the protection to the data
    // connections.
    QVERIFY(log.contains(QStringLiteral("PROT P")));
    QCOMPARE(readFile(tls.rootPath() + QStringLiteral("/www/s.html")), QStringLiteral("s"));
    QCOMPARE(readFile(tls.rootPath() + QStringLiteral("/www/t.html")), QStringLiteral("t"));
    if (tls.isVsftpd()) {
        // Both uploads and the listing on data connections that resumed the login's session.
        const QStringList connections = tls.vsftpd().tlsConnections();
        // One control connection and three data connections. Only the first may start a new TLS
        // session.
        QCOMPARE(connections.size(), 4);
        QVERIFY(connections.first().endsWith(QLatin1String(" new")));
        for (const QString &connection : connections.mid(1))
            QVERIFY2(connection.endsWith(QLatin1String(" resumed")), qPrintable(connection));
    }

    FtpTestServer plain;
    QVERIFY(plain.start());
    // The other side of the rule: a server that offers no TLS, and is not known to have offered it
    // before, is still logged in to.
    FtpCommander inClear;
    connectTo(inClear, plain);
    const RunResult clear = run(inClear, {putData(QStringLiteral("p.html"), "p")});
    QVERIFY2(clear.success, qPrintable(clear.error));
    QVERIFY(plain.log().contains(QStringLiteral("USER user")));
}

// Once a server protected the login, the same server without TLS never receives the login.
void tst_FtpCommander::tlsServerRefusedInClearLater()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("tls")));
    const quint16 port = server.port;
    FtpCommander commander;
    connectTo(commander, server);
    QVERIFY(run(commander, {putData(QStringLiteral("a.html"), "a")}).success);
    // Ends the client's connection before the server stops, so that the runner does not meet a
    // lost connection.
    commander.getFtp()->close();
    server.stop();

    QVERIFY(server.start(QStringLiteral("plain")));
    // The second half only means something if the restarted server looks like the same one, so a
    // changed port has to fail the test here.
    QCOMPARE(server.port, port);
    const int mark = server.logSize();
    // A new runner that has never spoken to the TLS server itself. That it refuses all the same
    // shows that the knowledge is kept outside the single runner.
    FtpCommander again;
    connectTo(again, server);
    const RunResult refused = run(again, {putData(QStringLiteral("b.html"), "b")});
    QVERIFY(!refused.success);
    QVERIFY2(refused.error.contains(QStringLiteral("TLS")), qPrintable(refused.error));
    // The mark leaves out the first login, which sent USER under TLS and rightly so.
    QVERIFY(!server.log(mark).contains(QStringLiteral("USER user")));
}

void tst_FtpCommander::passwordNeverShown()
{
    // Static because the handler below must be a plain function pointer: a lambda with captures
    // does not convert to one, but a static local can be used without capturing it. Being static,
    // the list has to be emptied first.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { messages.append(text); });
    FtpTestServer server;
    QVERIFY(server.start());
    FtpCommander commander;
    const QString wrong = QStringLiteral("Wr0ng-S3cret");
    // The host is given without a scheme here, the other form the runner accepts.
    commander.setConnection(QStringLiteral("127.0.0.1"), server.port, true, QString());
    commander.setLogin(server.user, wrong);
    QStringList texts;
    connect(&commander, &FtpCommander::messageSended, this, [&](const QString &t) { texts.append(t); });
    const RunResult result = run(commander, {putData(QStringLiteral("a.html"), "a")});
    // Here the caller puts the password into a message itself; the text must not come through with
    // it either.
    commander.sendMessage(QStringLiteral("login with ") + wrong);
    // The handler is put back before the first check, because a failing QVERIFY returns from the
    // function and would leave it installed for the tests that follow.
    qInstallMessageHandler(previous);
    QVERIFY(!result.success);
    QVERIFY(result.error.startsWith(QStringLiteral("Login failed:")));
    // Gathers every route by which a text leaves the runner in this test: its messages, its error,
    // the client's error and Qt's own log output.
    texts << result.error << commander.getFtp()->errorString() << messages;
    for (const QString &text : texts)
        QVERIFY2(!text.contains(wrong), qPrintable(text));
}

// A worker drives the runner and aborts it while the runner's own thread serves the client.
void tst_FtpCommander::callsFromAnotherThread()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    FtpCommander commander;
    QList<bool> finished;
    // The context object lives in the test's thread, so the lambda runs there even when the signal
    // is emitted from the worker, and the list is touched by one thread only.
    connect(&commander, &FtpCommander::finished, this, [&](bool ok) { finished.append(ok); });
    std::thread worker([&] {
        commander.setConnection(QStringLiteral("127.0.0.1"), server.port, true, QString());
        commander.setLogin(server.user, server.password);
        commander.addItem(putData(QStringLiteral("a.html"), "a"));
        commander.start();
        QThread::msleep(300);
        // The server stalls and the default timeout of 25000 is longer than the 5000 waited below,
        // so within that time only this call can end the run.
        commander.abort();
    });
    const bool ended = waitUntil([&] { return !finished.isEmpty(); }, 5000);
    // Joined before the result is checked: a failing QVERIFY would return with the thread still
    // joinable, and destroying it then would terminate the program.
    worker.join();
    QVERIFY(ended);
    QCOMPARE(finished, QList<bool>{false});
    QCOMPARE(commander.getLastErrorText(), QStringLiteral("Operation aborted by user"));
}

// Each verb is passed to the server as the command to answer with a preliminary reply only,
// together with the kind of item that sends it.
void tst_FtpCommander::preliminaryReplyFailsItem_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("kind");
    QTest::newRow("DELE") << "DELE" << int(FtpCommanderItem::Remove);
    QTest::newRow("RNTO") << "RNTO" << int(FtpCommanderItem::Rename);
    QTest::newRow("RMD") << "RMD" << int(FtpCommanderItem::RemoveDirectory);
}

// An item whose command the server only said it would carry out fails, and is not asked again.
void tst_FtpCommander::preliminaryReplyFailsItem()
{
    QFETCH(QString, verb);
    QFETCH(int, kind);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("plain"), {QStringLiteral("--preliminary-on"), verb}));
    QVERIFY(server.makeFile(QStringLiteral("www/page.html"), "page"));
    QVERIFY(server.makeDir(QStringLiteral("www/empty")));
    FtpCommander commander;
    connectTo(commander, server);
    FtpCommanderItem item(kind, kind == FtpCommanderItem::RemoveDirectory ? QStringLiteral("www/empty/")
                                                                          : QStringLiteral("www/page.html"));
    // Set for each row to keep the table simple, though only the rename has a use for it.
    item.newName = QStringLiteral("moved.html");
    const RunResult result = run(commander, {item});
    QVERIFY(!result.success);
    QCOMPARE(result.done.size(), 1);
    QVERIFY2(result.done.first().errorText.endsWith(
                 QStringLiteral("the server answered \"150 File status okay.\" and never said it was done.")),
             qPrintable(result.done.first().errorText));
    // A reply in the 100 range announces that an action has begun and that a final reply will
    // follow. The item keeps 150 as the last thing the server said, and must not take it for
    // success.
    QCOMPARE(result.done.first().replyCode, 150);
    QVERIFY(!result.done.first().connectionClosed);
    QCOMPARE(server.log().count(QStringLiteral("PRELIMINARY")), 1);
    // The server did not carry out the command, so a reported success would have been wrong: both
    // the file and the folder are still there.
    QVERIFY(QFileInfo::exists(server.rootPath() + QStringLiteral("/www/page.html")));
    QVERIFY(QFileInfo::exists(server.rootPath() + QStringLiteral("/www/empty")));
}

// A run the server let time out ends with its own item, told as a time-out; the next run,
// started at once as a waiting caller does, hears nothing of the aborted command and gets its
// own answers from a server that answers again.
void tst_FtpCommander::timedOutCommandStaysInItsRun()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("plain"), {QStringLiteral("--silent-at"), QStringLiteral("DELE")}));
    QVERIFY(server.makeFile(QStringLiteral("www/a.html")));
    QVERIFY(server.makeFile(QStringLiteral("www/b.html")));
    FtpCommander commander;
    commander.setTimeoutInterval(500);
    connectTo(commander, server);
    QList<bool> finished;
    QList<FtpCommanderItem> done;
    // Connected by hand rather than through run(), because the second run has to start from inside
    // the handler of the first one's end.
    connect(&commander, &FtpCommander::ftp_command_progress, this, [&](const FtpCommanderItem *item) {
        if (item->getState() == FtpCommanderItem::Done)
            done.append(*item);
    });
    bool timedOut = false;
    connect(&commander, &FtpCommander::finished, this, [&](bool ok) {
        finished.append(ok);
        // Only the first end starts another run. The second one stops here, or the handler would
        // go on queueing deletions.
        if (finished.size() > 1)
            return;
        // Read before the next start(), because the value belongs to the latest run: after the
        // second one it is false again.
        timedOut = commander.lastRunTimedOut();
        // The server answers again, on the same port; the next item goes at once.
        server.start();
        commander.addItem(FtpCommanderItem(FtpCommanderItem::Remove, QStringLiteral("www/b.html")));
        // A failure here leaves only the lambda, not the test. The test then fails at the wait for
        // the second end below.
        QVERIFY(commander.start());
    });
    commander.addItem(FtpCommanderItem(FtpCommanderItem::Remove, QStringLiteral("www/a.html")));
    QVERIFY(commander.start());
    QVERIFY(waitUntil([&] { return finished.size() == 2; }, 30000));
    // Leaves time for a late answer to the aborted DELE, which would show up as a third end or a
    // third completed item in the counts below.
    waitProcessingEventsFor(200);
    QCOMPARE(finished, QList<bool>({false, true}));
    QVERIFY(timedOut);
    QVERIFY(!commander.lastRunTimedOut());
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.at(0).remotePath, QStringLiteral("www/a.html"));
    QCOMPARE(done.at(0).errorText, QStringLiteral("Operation timeout"));
    QVERIFY(done.at(0).timedOut);
    QCOMPARE(done.at(1).remotePath, QStringLiteral("www/b.html"));
    // The second item must not inherit the time-out text of the first.
    QCOMPARE(done.at(1).errorText, QString());
    // The server never carried out the first deletion, so nothing but b.html may be gone.
    QVERIFY(QFileInfo::exists(server.rootPath() + QStringLiteral("/www/a.html")));
    QVERIFY(!QFileInfo::exists(server.rootPath() + QStringLiteral("/www/b.html")));
}

QV_TEST_GUILESS_MAIN(tst_FtpCommander)
#include "tst_FtpCommander.moc"
