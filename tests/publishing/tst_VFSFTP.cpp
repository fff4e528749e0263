/*
 * Runs the FTP back-end against local test servers, from ordinary ones to some that stall, flood,
 * close the connection or fall silent, and compares three things: what an operation returns, the
 * error text and kind it leaves, and what the server logged or holds on disk. A test usually
 * starts a server, puts files in it and calls connectTo, which stores settings; the first
 * operation is what opens the connection. Taking logSize() before an operation and passing it to
 * log() isolates the commands of that operation. Tests that need short time-outs or low bounds
 * reach the FtpCommander inside the back-end and set them before the operation under test.
 */
#include "publishing/VFSFTP.h"

#include "publishing/FtpCommander.h"
#include "support/AddressSpaceLimit.h"
#include "support/ClosedPort.h"
#include "support/FtpTestServer.h"
#include "support/ShippedCatalogue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace {

// AddressSanitizer reserves terabytes of address space as it starts: under it, the memory
// ceiling cannot be set and the sanitizer's own bounds stand in for it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Keeps the order of the listing. Tests that compare a whole list sort it first, since servers are
// free to list in any order; removesFolderTree relies on the order being kept.
QStringList names(const VirtualFileList &entries)
{
    QStringList result;
    for (const VirtualFile &entry : entries)
        result.append(entry.name());
    return result;
}

// A file that cannot be opened gives "<missing>", so a comparison that fails tells an absent file
// from an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Commands that change the server's files or read them, as the log shows them.
QStringList removals(const QStringList &log)
{
    // The log's order is kept, so callers can check that contents go before their folder. The
    // blank after each verb is part of the match: a line counts when the verb is whole and has an
    // argument.
    QStringList result;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String("DELE ")) || line.startsWith(QLatin1String("RMD ")))
            result.append(line);
    }
    return result;
}

// What an MLSD line of the test server holds besides the name: facts, blank and line end.
constexpr int kMlsdLineExtra = 42;

// The process's resident memory (VmRSS) or its peak since the last reset (VmHWM), in bytes.
qint64 residentBytes(const char *field = "VmRSS:")
{
    // Reads the kernel's figures for this process; they exist on Linux. -1 stands for a file that
    // cannot be opened or a field that is not found, which the caller rules out before using the
    // number.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmRSS:     2048 kB" loses its 6-character field name, is trimmed to
        // "2048 kB" and split at the blank: 2048 times 1024 gives 2097152 bytes.
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

bool resetPeakResident()
{
    // Writing 5 to clear_refs sets VmHWM back to the current resident size, so that the next
    // reading covers what follows and not an earlier test. The byte leaves the file buffer at the
    // latest when refs is destroyed on return, before the caller starts what it measures. False
    // means the file could not be opened, and the caller then skips.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

// The class has no data members: servers and back-ends are locals of the slots, so no test depends
// on one that ran before it. A slot whose name ends in _data fills the table of the slot named
// before the suffix, which Qt Test then runs once for each row.
class tst_VFSFTP : public QObject
{
    Q_OBJECT

private:
    // Call it after the server has started, since the port and the login are copied here. It opens
    // no connection, so a wrong port would show at the first operation and not at this call. By
    // default a QVERIFY that fails in a helper leaves the helper alone: the calling test is marked
    // as failed but goes on to its next line.
    static void connectTo(VFSFTP &vfs, const FtpTestServer &server)
    {
        CustomConnexionSettings settings(server.user, server.password);
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = server.port;
        settings.rootPath = QStringLiteral("/");
        QVERIFY(vfs.connect(settings));
    }

private slots:
    void unreachableServerFailsFirstOperation();
    void listsFolders();
    void listRemoteMovesToHomeFolder_data();
    void listRemoteMovesToHomeFolder();
    void transfersFiles();
    void replacesBesideThenRenames_data();
    void replacesBesideThenRenames();
    void immediateFailures();
    void removesFolderTree_data();
    void removesFolderTree();
    void refusedDeletionStopsRemoval();
    void removesOnlyEmptyFolder();
    void abortStopsEverything();
    void waitEndsOnAbortOrTimeout_data();
    void waitEndsOnAbortOrTimeout();
    void abortCutsSlowUploadsAtAnyMoment();
    void operationsFollowEachOtherAfterWaits_data();
    void operationsFollowEachOtherAfterWaits();
    void endlessListingIsCut_data();
    void endlessListingIsCut();
    void hostileListingIsRefused_data();
    void hostileListingIsRefused();
    void longNamesStayWithinTheMemoryBound_data();
    void longNamesStayWithinTheMemoryBound();
    void fetchesASmallFileWithOneRetrieval_data();
    void fetchesASmallFileWithOneRetrieval();
    void closedConnectionIsToldInWords_data();
    void closedConnectionIsToldInWords();
    void preliminaryReplyIsAFailure_data();
    void preliminaryReplyIsAFailure();
    void silentServerIsAskedOnceMore_data();
    void silentServerIsAskedOnceMore();
    void serverGoneWithItsPortHeld();
    void listsDotFiles_data();
    void listsDotFiles();
};

void tst_VFSFTP::unreachableServerFailsFirstOperation()
{
    const quint16 port = closedLocalPort();
    QVERIFY(port != 0);

    VFSFTP vfs;
    CustomConnexionSettings settings(QStringLiteral("user"), QStringLiteral("pw"));
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    // Both checks hold though nothing listens on the port: connect() takes the settings, and
    // isConnected() says that they were taken, not that a server answered. The failure comes out
    // of the first operation, here list().
    QVERIFY(vfs.connect(settings));
    QVERIFY(vfs.isConnected());

    QVERIFY(vfs.list(QStringLiteral("/www/")).isEmpty());
    // Error texts are built in two parts: a first line that names the operation and its path, then
    // the reason. The prefix is cut off before the reason is checked, so a change in either part
    // fails its own line.
    const QString prefix = QStringLiteral("An error occurred while listing: /www/.\n");
    QVERIFY2(vfs.getLastErrorText().startsWith(prefix), qPrintable(vfs.getLastErrorText()));
    // Nothing answers there: the server is given up, in the words any command gets.
    QVERIFY2(vfs.getLastErrorText().mid(prefix.size()).startsWith(QLatin1String("The server cannot be reached: ")),
             qPrintable(vfs.getLastErrorText()));
    // ConnectionLost sets an unreachable server apart from a plain Error, the kind that a refused
    // command or an absent file gives in the tests below.
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::ConnectionLost));
}

void tst_VFSFTP::listsFolders()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    QVERIFY(server.makeFile(QStringLiteral("www/images/a.png")));
    VFSFTP vfs;
    connectTo(vfs, server);

    const VirtualFileList entries = vfs.list(QStringLiteral("/www/"));
    QCOMPARE(vfs.getLastErrorText(), QString());
    QStringList found = names(entries);
    found.sort();
    QCOMPARE(found, QStringList({QStringLiteral("/www/images/"), QStringLiteral("/www/index.html")}));
    // Entry names are full paths, and a folder's ends with a slash. isDir() and the slash have to
    // agree for every entry, so either can be used to tell a folder from a file.
    for (const VirtualFile &entry : entries)
        QCOMPARE(entry.isDir(), entry.name().endsWith(QLatin1Char('/')));

    // An empty path answers the previous listing without asking the server.
    const int logged = server.logSize();
    // The log is the same size before and after, which shows that the remembered listing was
    // returned and the server was not asked for it again.
    QCOMPARE(vfs.list(QString()), entries);
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::NoError));
    QCOMPARE(server.logSize(), logged);

    // A failed listing never hands back the one before it.
    QVERIFY(vfs.list(QStringLiteral("/missing/")).isEmpty());
    QVERIFY(vfs.getLastErrorText().startsWith(QStringLiteral("An error occurred while listing: /missing/.\n")));
    // The failed listing has replaced the remembered one with nothing. Otherwise an empty path
    // would answer with the entries of /www/ after a question about /missing/.
    QVERIFY(vfs.list(QString()).isEmpty());
}

void tst_VFSFTP::listRemoteMovesToHomeFolder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expectedEntry");
    QTest::addColumn<QString>("expectedRoot");
    // In the first row the login lands in /home/u/, so asking for "/" lists that folder and makes
    // it the root path. In the second the login lands in the server's root, and nothing moves.
    QTest::newRow("home folder") << "home" << "home/u/page.html" << "/home/u/page.html" << "/home/u/";
    QTest::newRow("server root") << "plain" << "page.html" << "/page.html" << "/";
}

void tst_VFSFTP::listRemoteMovesToHomeFolder()
{
    QFETCH(QString, mode);
    QFETCH(QString, file);
    QFETCH(QString, expectedEntry);
    QFETCH(QString, expectedRoot);
    FtpTestServer server;
    QVERIFY(server.start(mode));
    QVERIFY(server.makeFile(file));
    VFSFTP vfs;
    connectTo(vfs, server);

    const QStringList found = names(vfs.listRemote(QStringLiteral("/")));
    QCOMPARE(vfs.getLastErrorText(), QString());
    QVERIFY2(found.contains(expectedEntry), qPrintable(found.join(QLatin1Char(','))));
    // The folder part of the entry, its last slash included: in "/home/u/page.html" that slash is
    // at index 7, so the first 8 characters, "/home/u/", are kept. Every name found must start
    // with it, or the listing mixed two folders.
    const QString prefix = expectedEntry.left(expectedEntry.lastIndexOf(QLatin1Char('/')) + 1);
    for (const QString &name : found)
        QVERIFY2(name.startsWith(prefix), qPrintable(name));
    // connectTo set this root path to "/". In the home folder row the listing itself has changed
    // the stored settings, which later operations then start from.
    QCOMPARE(vfs.getConnectionSettings().rootPath, expectedRoot);

    // Paths written from the server's root keep working on the new connection.
    QVERIFY(vfs.putData("new", expectedEntry, true));
    QCOMPARE(readFile(server.rootPath() + QLatin1Char('/') + file), QByteArray("new"));
}

void tst_VFSFTP::transfersFiles()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("index.html"), "old"));
    VFSFTP vfs;
    connectTo(vfs, server);

    // 512 bytes hold each byte value twice, among them NUL, carriage return and line feed. A
    // transfer in text mode, or one that stops at a NUL, would not bring the same bytes back.
    QByteArray binary;
    for (int i = 0; i < 512; ++i)
        binary.append(char(i % 256));
    // Neither /data nor /data/new exists on the server: the upload has to create the folders on
    // the way to the file.
    QVERIFY(vfs.putData(binary, QStringLiteral("/data/new/blob.bin"), false));
    QCOMPARE(vfs.getData(QStringLiteral("/data/new/blob.bin")), binary);
    QCOMPARE(vfs.getLastErrorText(), QString());

    // The overwrite flag is not a guard: an upload always replaces the file.
    QVERIFY(vfs.putData("replaced", QStringLiteral("/index.html"), false));
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/index.html")), QByteArray("replaced"));

    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("page.html"));
    {
        // The inner block closes the file before it is uploaded. While it is open, the bytes may
        // still sit in its buffer and putFile would read an empty or shorter file.
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html/>");
    }
    QVERIFY(vfs.putFile(source, QStringLiteral("/site/page.html"), true));
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/site/page.html")), QByteArray("<html/>"));

    const QString missing = local.filePath(QStringLiteral("missing.html"));
    // A local file that cannot be opened fails the upload. The first line of the text names the
    // file without its folder, the reason gives the full local path.
    QVERIFY(!vfs.putFile(missing, QStringLiteral("/site/missing.html"), true));
    QCOMPARE(vfs.getLastErrorText(),
             QStringLiteral("An error occurred while putting file missing.html.\nCan't open: ") + missing);
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));

    QVERIFY(vfs.resourceExists(QStringLiteral("/index.html")));
    // Absence is an answer here and not a failure: the result is false and the error text stays
    // empty. A caller that must tell "not there" from "could not ask" has to look at the error as
    // well.
    QVERIFY(!vfs.resourceExists(QStringLiteral("/nothing.html")));
    QCOMPARE(vfs.getLastErrorText(), QString());

    // getData returns the same empty array for an empty file and for a failure, so the error text
    // and kind are what tells them apart.
    QVERIFY(vfs.getData(QStringLiteral("/nothing.html")).isEmpty());
    QVERIFY(vfs.getLastErrorText().startsWith(QStringLiteral("An error occurred while getting data file /nothing.html.\n")));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
}

// Failures decided before anything is sent to the server.
void tst_VFSFTP::replacesBesideThenRenames_data()
{
    // extra holds options for the test server; renames says whether the second file should still
    // be sent beside its target. It is false for any server on which the first rename did not
    // succeed, even one that closed the connection at that moment.
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("renames");
    QTest::newRow("a server that renames") << QStringList() << true;
    QTest::newRow("a server that renames nothing") << QStringList{QStringLiteral("--refuse-rename")} << false;
    // Asked again in place, the file is whole whether the server renamed it or not.
    QTest::newRow("a server that closes the connection at RNTO")
        << QStringList{QStringLiteral("--close-on"), QStringLiteral("RNTO")} << false;
}

// A file the server holds is replaced by bytes sent beside it and renamed over it; a server that
// refuses to rename gets the upload in place, and is not asked to rename again.
void tst_VFSFTP::replacesBesideThenRenames()
{
    QFETCH(QStringList, extra);
    QFETCH(bool, renames);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("plain"), extra));
    QVERIFY(server.makeFile(QStringLiteral("www/a.html"), "old a"));
    QVERIFY(server.makeFile(QStringLiteral("www/b.html"), "old b"));
    // The process number in the name keeps two runs of the test at the same time from writing to
    // one file in the shared temporary folder.
    const QString local = QDir::temp().filePath(QStringLiteral("replaced-%1.html").arg(QCoreApplication::applicationPid()));
    {
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("new b");
    }
    VFSFTP vfs;
    connectTo(vfs, server);
    // Set up before the first replacement, so it records the progress of both, by bytes and by
    // file. The last loop of the test reads it.
    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);
    // a.html goes first and b.html second on purpose: the first replacement finds out whether the
    // server renames, and the second shows that the finding is remembered.
    QVERIFY2(vfs.replaceData("new a", QStringLiteral("/www/a.html")), qPrintable(vfs.getLastErrorText()));
    QVERIFY2(vfs.replaceFile(local, QStringLiteral("/www/b.html")), qPrintable(vfs.getLastErrorText()));
    QFile::remove(local);
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/a.html")), QByteArray("new a"));
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/b.html")), QByteArray("new b"));
    // The side file starts with a dot. Without QDir::Hidden one left behind would not be listed,
    // and the check would pass all the same.
    QCOMPARE(QDir(server.rootPath() + QStringLiteral("/www")).entryList(QDir::Files | QDir::Hidden),
             QStringList({"a.html", "b.html"}));
    const QStringList log = server.log();
    // The page a.html is sent beside its target in every row, because nothing is known of the
    // server yet.
    QCOMPARE(log.filter(QStringLiteral("STOR .a.html.dalvorinthe_part")).size(), 1);
    // With a server that renames there are two renames, one per file. Otherwise the one attempt
    // for a.html settles it, and b.html is written straight to its own name.
    QCOMPARE(log.filter(QStringLiteral("RNFR ")).size(), renames ? 2 : 1);
    // After a refused RNFR the RNTO is refused too.
    QCOMPARE(log.filter(QStringLiteral("RNTO ")).size(), renames ? 2 : 1);
    // filter() looks for the text anywhere in a line. "STOR b.html" is not found in "STOR
    // .b.html.dalvorinthe_part", because of the dot after the blank, so the two counts do not
    // overlap.
    QCOMPARE(log.filter(QStringLiteral("STOR b.html")).size(), renames ? 0 : 1);
    QCOMPARE(log.filter(QStringLiteral("STOR .b.html.dalvorinthe_part")).size(), renames ? 1 : 0);
    // The progress names the file replaced, never the one beside it.
    for (const QList<QVariant> &tick : std::as_const(progress))
        QVERIFY2(!tick.at(0).toString().contains(QLatin1String("dalvorinthe_part")), qPrintable(tick.at(0).toString()));
}

void tst_VFSFTP::immediateFailures()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    QVERIFY(server.makeFile(QStringLiteral("secret.txt")));
    VFSFTP vfs;
    connectTo(vfs, server);
    // Connects and logs in before the log is marked. An unchanged log at the end then shows that
    // the refusals were decided on the client while a working connection was at hand, and not that
    // the back-end had failed to connect.
    QVERIFY(vfs.resourceExists(QStringLiteral("/www/index.html")));
    const int logged = server.logSize();

    QVERIFY(!vfs.removeResource(QString()));
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("Resource is empty"));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));

    QVERIFY(!vfs.createDirectory(QStringLiteral("/www/new/")));
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("VFSFTP: createDirectory not yet implemented"));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));

    // Paths that climb out of or stay in a folder are refused.
    QVERIFY(vfs.getData(QStringLiteral("/www/../secret.txt")).isEmpty());
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("An error occurred while getting data file /www/../secret.txt.\n"));
    QVERIFY(!vfs.removeResource(QStringLiteral("/www/../")));
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("An error occurred while removing resource /www/../.\n"));
    QVERIFY(vfs.list(QStringLiteral("./")).isEmpty());
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
    QVERIFY(!vfs.putData("x", QStringLiteral("a/../../x.html"), true));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
    QVERIFY(!vfs.resourceExists(QStringLiteral("/www/../secret.txt")));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
    // So are steps a backslash parts, as some servers read it, and a file replaced under such a name.
    VirtualFileSystem::FetchResult fetched = VirtualFileSystem::Fetched;
    // In the source two backslashes stand for one, so the path is /www\..\secret.txt. fetched
    // starts as Fetched, the opposite of what is expected: a refusal that forgot to write the
    // result would fail the next line.
    QVERIFY(vfs.fetchFile(QStringLiteral("/www\\..\\secret.txt"), 100, &fetched).isEmpty());
    QCOMPARE(fetched, VirtualFileSystem::FetchFailed);
    QVERIFY(!vfs.replaceData("x", QStringLiteral("/www/..")));
    // Cut at the backslash, the last part of this path leaves the step ".", which is refused just
    // as ".." is above.
    QVERIFY(!vfs.replaceData("x", QStringLiteral("/www/\\.")));
    QVERIFY(!vfs.removeEmptyFolder(QStringLiteral("/www/..\\www/")));
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("An error occurred while removing resource /www/..\\www/.\n"));
    // What a run refuses before it sends anything: the name or its side file's.
    QVERIFY(vfs.holdsName(QStringLiteral("/www/back\\slash.html")));
    QVERIFY(!vfs.holdsName(QStringLiteral("/www/a\tb.html")));
    QVERIFY(!vfs.holdsName(QStringLiteral("/www/..\\up.html")));
    // The name alone would pass, but its side file is the name with a dot before it:
    // ".\lead.html.dalvorinthe_part" begins with the step ".". A page that could not be sent
    // beside its target is refused from the start.
    QVERIFY(!vfs.holdsName(QStringLiteral("/www/\\lead.html")));

    // Covers every refusal since the mark: not one command was sent. The file outside /www must
    // still be there too.
    QCOMPARE(server.log(logged), QStringList());
    QVERIFY(QFileInfo::exists(server.rootPath() + QStringLiteral("/secret.txt")));
}

void tst_VFSFTP::removesFolderTree_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("pyftpdlib") << "plain";
    QTest::newRow("vsftpd, TLS") << "vsftpd";
}

void tst_VFSFTP::removesFolderTree()
{
    QFETCH(QString, mode);
    // Checked before the server is created, so a machine that cannot run this mode reports a
    // skipped row rather than a failed start.
    if (mode == QLatin1String("vsftpd") && !VsftpdTestServer::runsHere())
        QSKIP("vsftpd needs root to serve its chroot'ed folder");
    FtpTestServer server;
    QVERIFY(server.start(mode));
    const QString root = server.rootPath();
    for (const char *file : {"www/old/a.html", "www/old/sub/b.html", "www/old/sub/deeper/c.html", "www/old/z.html",
                             "keep/k.html", "www/stay.html"})
        QVERIFY(server.makeFile(QString::fromLatin1(file)));
    // The target is relative to the link's own folder: from www/old, ../../keep is the folder keep
    // in the server's root. Removing www/old has to delete the link and leave alone what it points
    // to, which the check on keep/k.html proves.
    QVERIFY(QFile::link(QStringLiteral("../../keep"), root + QStringLiteral("/www/old/lnk")));
    VFSFTP vfs;
    connectTo(vfs, server);

    // The server's listing order, which the removal must follow.
    QStringList order;
    // "/www/old/" has 9 characters, so mid(9) turns "/www/old/sub/" into "sub/", and taking out
    // the slash leaves "sub". These are the names that the log's groups are compared with.
    for (const VirtualFile &entry : vfs.list(QStringLiteral("/www/old/")))
        order.append(entry.name().mid(9).remove(QLatin1Char('/')));
    QStringList sorted = order;
    sorted.sort();
    // Checks the set of names in sorted form, while order itself stays as the server gave it.
    QCOMPARE(sorted, QStringList({"a.html", "lnk", "sub", "z.html"}));

    const int logged = server.logSize();
    QVERIFY2(vfs.removeResource(QStringLiteral("/www/old/")), qPrintable(vfs.getLastErrorText()));
    QCOMPARE(vfs.getLastErrorText(), QString());

    // Each top-level entry's removals come together, in listing order, the folder last. A
    // folder is first tried as a link, which DELE removes and a folder refuses.
    const QHash<QString, QString> group{{"DELE a.html", "a.html"}, {"DELE lnk", "lnk"}, {"DELE z.html", "z.html"},
                                        {"DELE sub", "sub"}, {"DELE b.html", "sub"}, {"DELE deeper", "sub"},
                                        {"DELE c.html", "sub"}, {"RMD deeper", "sub"}, {"RMD sub", "sub"}};
    const QStringList done = removals(server.log(logged));
    // One try at deleting the folder as a link, the nine commands of the table, and the RMD of the
    // folder itself: 1 + 9 + 1 = 11.
    QCOMPARE(done.size(), 11);
    QCOMPARE(done.first(), QStringLiteral("DELE old"));
    QCOMPARE(done.last(), QStringLiteral("RMD old"));
    // Neighbouring lines of one top-level entry shrink to a single name. If the removals under sub
    // were split by those of another entry, "sub" would appear twice and the list would differ
    // from order.
    QStringList groups;
    for (const QString &line : done.mid(1, 9)) {
        QVERIFY2(group.contains(line), qPrintable(line));
        if (groups.isEmpty() || groups.last() != group.value(line))
            groups.append(group.value(line));
    }
    QCOMPARE(groups, order);
    // RMD works on an empty folder, so the inner folder has to go before the one that holds it.
    QVERIFY(done.indexOf(QStringLiteral("RMD deeper")) < done.indexOf(QStringLiteral("RMD sub")));

    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/www/old")));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/keep/k.html")));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/www/stay.html")));

    // A single file goes with one deletion.
    QVERIFY(vfs.removeResource(QStringLiteral("/www/stay.html")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/www/stay.html")));
    // A second removal of the same file fails: a file that is not there is an error for
    // removeResource, unlike for resourceExists.
    QVERIFY(!vfs.removeResource(QStringLiteral("/www/stay.html")));
    QVERIFY(vfs.getLastErrorText().startsWith(QStringLiteral("An error occurred while removing resource /www/stay.html.\n")));
}

void tst_VFSFTP::refusedDeletionStopsRemoval()
{
    FtpTestServer server;
    // The server refuses one deletion, two levels down in the tree, so the refusal has to travel
    // back up through sub and old before it ends the operation.
    QVERIFY(server.start(QStringLiteral("plain"), {QStringLiteral("--refuse-delete"), QStringLiteral("locked.html")}));
    const QString root = server.rootPath();
    QVERIFY(server.makeFile(QStringLiteral("www/old/sub/locked.html")));
    QVERIFY(server.makeFile(QStringLiteral("www/old/sub/x.html")));
    VFSFTP vfs;
    connectTo(vfs, server);

    QVERIFY(!vfs.removeResource(QStringLiteral("/www/old/")));
    QVERIFY2(vfs.getLastErrorText().startsWith(QStringLiteral("An error occurred while removing resource /www/old/.\n")),
             qPrintable(vfs.getLastErrorText()));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/www/old/sub/locked.html")));
    // One RMD would mean that the removal went on after the refusal. What became of x.html is left
    // unchecked: whether it was deleted before the refusal depends on the order of the listing.
    for (const QString &line : server.log())
        QVERIFY2(!line.startsWith(QLatin1String("RMD")), qPrintable(line));
}

void tst_VFSFTP::removesOnlyEmptyFolder()
{
    FtpTestServer server;
    QVERIFY(server.start());
    const QString root = server.rootPath();
    QVERIFY(server.makeFile(QStringLiteral("www/full/a.html")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/www/empty")));
    VFSFTP vfs;
    connectTo(vfs, server);

    const int logged = server.logSize();
    // The server is asked to remove the full folder and refuses. The back-end does not look inside
    // first, so the refusal is what protects the contents.
    QVERIFY(!vfs.removeEmptyFolder(QStringLiteral("/www/full/")));
    QVERIFY(!vfs.getLastErrorText().isEmpty());
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/www/full/a.html")));
    QVERIFY2(vfs.removeEmptyFolder(QStringLiteral("/www/empty/")), qPrintable(vfs.getLastErrorText()));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/www/empty")));
    // One RMD each, never a deletion or a listing inside.
    QCOMPARE(removals(server.log(logged)), QStringList({"RMD full", "RMD empty"}));
    for (const QString &line : server.log(logged))
        QVERIFY2(!line.startsWith(QLatin1String("LIST")) && !line.startsWith(QLatin1String("MLSD")), qPrintable(line));
    // A path that climbs is refused here too, even where it would lead back to an existing folder.
    QVERIFY(!vfs.removeEmptyFolder(QStringLiteral("/www/../www/")));
}

void tst_VFSFTP::abortStopsEverything()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    VFSFTP vfs;
    connectTo(vfs, server);
    // Opens the connection, so the abort that follows has a live one to end.
    QVERIFY(!vfs.list(QStringLiteral("/www/")).isEmpty());

    vfs.abort();
    QVERIFY(vfs.isAborted());
    QVERIFY(!vfs.isConnected());
    // Gives the closing connection time to reach the server's log. Lines written late would
    // otherwise come after the mark and look like commands sent by the operations below.
    processEventsFor(200);
    const int logged = server.logSize();

    QVERIFY(vfs.getData(QStringLiteral("/www/index.html")).isEmpty());
    // Kinds differ by operation after an abort: getData and resourceExists give Aborted, while
    // uploads, listings and removals give Error. Callers that want to know of an abort in those
    // cases have isAborted().
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Aborted));
    QVERIFY(!vfs.resourceExists(QStringLiteral("/www/index.html")));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Aborted));
    QVERIFY(!vfs.putData("x", QStringLiteral("/www/a.html"), true));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
    // The local file exists, so this failure comes from the abort and not from a file that cannot
    // be opened.
    QVERIFY(!vfs.putFile(QStringLiteral(QV_SOURCE_DIR "/CMakeLists.txt"), QStringLiteral("/www/b.txt"), true));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
    QVERIFY(vfs.list(QStringLiteral("/www/")).isEmpty());
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
    QVERIFY(!vfs.removeResource(QStringLiteral("/www/")));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));

    processEventsFor(200);
    // The aborted back-end stays stopped: none of the six operations connected again or sent a
    // command. It takes the second wait above to be sure that nothing was still on its way.
    QCOMPARE(server.log(logged), QStringList());
    QVERIFY(QFileInfo::exists(server.rootPath() + QStringLiteral("/www/index.html")));
}

// A server that never answers: an abort from another thread ends the wait at once, and without
// one the runner's inactivity time-out still ends it, whether the waiting thread drives the
// runner itself or the runner's own thread serves it.
void tst_VFSFTP::waitEndsOnAbortOrTimeout_data()
{
    QTest::addColumn<bool>("runnerInOwnThread");
    QTest::addColumn<bool>("abortFromAnotherThread");
    QTest::newRow("abort, runner driven by the wait") << false << true;
    QTest::newRow("abort, runner in its own thread") << true << true;
    QTest::newRow("time-out, runner driven by the wait") << false << false;
    QTest::newRow("time-out, runner in its own thread") << true << false;
}

void tst_VFSFTP::waitEndsOnAbortOrTimeout()
{
    QFETCH(bool, runnerInOwnThread);
    QFETCH(bool, abortFromAnotherThread);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    VFSFTP vfs;
    connectTo(vfs, server);
    // The commander is a QObject child of the back-end, which has no other handle on the time-out
    // used here. The null check comes first because the next lines call it.
    auto *commander = vfs.findChild<FtpCommander *>();
    QVERIFY(commander);
    // In the abort rows the time-out is 60 s, far beyond the checks below, so nothing but the
    // abort can end the wait in time. In the other rows 400 ms keeps the test short.
    const int timeoutMs = abortFromAnotherThread ? 60000 : 400;
    commander->setTimeoutInterval(timeoutMs);

    QElapsedTimer clock;
    clock.start();
    // Written in one thread and read in another, hence atomic. -1 means "has not happened". sent
    // starts as true, so that the test passes when the operation itself has reported a failure.
    std::atomic<qint64> abortedAt{-1};
    std::atomic<qint64> returnedAt{-1};
    std::atomic<bool> sent{true};
    auto operation = [&] {
        sent = vfs.putData("a", QStringLiteral("/www/a.html"), true);
        returnedAt = clock.elapsed();
    };
    std::thread aborter;
    if (abortFromAnotherThread) {
        aborter = std::thread([&] {
            // Leaves the operation 300 ms to log in and reach its wait for the server that does
            // not answer, so that the abort interrupts a wait and does not come before it.
            QThread::msleep(300);
            abortedAt = clock.elapsed();
            vfs.abort();
        });
    }
    // The back-end was created in this thread. In the worker's case this thread has to keep
    // handling events while the worker waits, which is why waitUntil() comes before
    // worker->wait(): a thread blocked there could not serve the runner.
    if (runnerInOwnThread) {
        std::unique_ptr<QThread> worker(QThread::create(operation));
        worker->start();
        const bool ended = waitUntil([&] { return worker->isFinished(); }, 20000);
        // Without the abort, an operation that did not end within 20 s would block worker->wait()
        // for as long as it lasts. The result is checked after the worker has finished, because a
        // running QThread must not be destroyed.
        if (!ended)
            vfs.abort();
        worker->wait();
        QVERIFY(ended);
    } else {
        operation();
    }
    // Joined before the checks below, so abort() has returned and abortedAt is set when they read
    // it. The time-out rows start no such thread.
    if (aborter.joinable())
        aborter.join();

    QVERIFY(!sent);
    QCOMPARE(vfs.getLastErrorKind(), int(abortFromAnotherThread ? VirtualFileSystem::Error : VirtualFileSystem::TimedOut));
    // An abort must free the caller within 1 s of being given. A time-out of 400 ms must end the
    // wait no sooner than 400 * 9 / 10 = 360 ms and well before 10 s, and must not leave the
    // back-end marked as aborted.
    if (abortFromAnotherThread) {
        QVERIFY(abortedAt >= 0);
        QVERIFY2(returnedAt - abortedAt < 1000, qPrintable(QString::number(returnedAt - abortedAt)));
        QVERIFY(vfs.isAborted());
    } else {
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(returnedAt >= timeoutMs * 9 / 10 && returnedAt < 10000, qPrintable(QString::number(returnedAt)));
        QVERIFY2(vfs.getLastErrorText().endsWith(QStringLiteral("Operation timeout")), qPrintable(vfs.getLastErrorText()));
        QVERIFY(!vfs.isAborted());
    }
    // The server saw the login, never an upload.
    for (const QString &line : server.log())
        QVERIFY2(!line.startsWith(QLatin1String("STOR")), qPrintable(line));
}

// An abort from another thread, landing anywhere in the login or the upload of a file to a slow
// server, much of it in the sockets' buffers where libcurl may wait without returning: the upload
// ends within a moment of it, each time, the back-end driven in its own thread as a run drives it.
void tst_VFSFTP::abortCutsSlowUploadsAtAnyMoment()
{
    FtpTestServer server;
    // The limited rate and a body of 256 KiB keep an upload going beyond the latest moment of the
    // abort, 200 ms after the back-end is ready. Each round must therefore end with a failed
    // upload: one that succeeded would mean that the abort came too late to test anything.
    QVERIFY(server.start(QStringLiteral("plain"), {QStringLiteral("--rate"), QStringLiteral("65536")}));
    QVERIFY(server.makeDir(QStringLiteral("www")));
    const QByteArray bytes(256 * 1024, 'a');
    // The fixed seed gives the same series of delays in every run. The moment an abort lands on
    // still varies with the scheduling of the threads, so a failing round need not fail again.
    QRandomGenerator random(213);
    for (int round = 0; round < 200; ++round) {
        std::atomic<VFSFTP *> running{nullptr};
        std::atomic<bool> aborted{false};
        std::atomic<bool> sent{true};
        std::atomic<qint64> returnedAt{-1};
        QElapsedTimer clock;
        clock.start();
        // The back-end is created, used and destroyed inside the worker, so its waits run the
        // transfer in that thread. The main thread touches it for one call, abort(), through the
        // pointer.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            VFSFTP vfs;
            CustomConnexionSettings settings(server.user, server.password);
            settings.host = QStringLiteral("127.0.0.1");
            settings.port = server.port;
            settings.rootPath = QStringLiteral("/");
            vfs.connect(settings);
            // Published once the settings are in and before the upload starts. From here on the
            // abort may land before the connection, in the login or in the transfer.
            running = &vfs;
            sent = vfs.putData(bytes, QStringLiteral("/www/slow%1.bin").arg(round), true);
            returnedAt = clock.elapsed();
            // Gone only once the abort has been given.
            while (!aborted)
                QThread::msleep(1);
        }));
        worker->start();
        QVERIFY(waitUntil([&] { return running.load() != nullptr; }));
        QThread::usleep(random.bounded(200000));
        const qint64 abortedAt = clock.elapsed();
        // The order of these two lines matters. The back-end lives on the worker's stack and goes
        // away soon after aborted is set, so the flag has to follow the return of abort(), or the
        // call could run on a destroyed object.
        running.load()->abort();
        aborted = true;
        QVERIFY(waitUntil([&] { return worker->isFinished(); }));
        worker->wait();
        QVERIFY2(!sent, qPrintable(QString::number(round)));
        // The limit is counted from the abort and not from the start of the round; timeCost
        // stretches it for builds in which everything takes longer.
        QVERIFY2(returnedAt - abortedAt < 1500 * QvTest::timeCost,
                 qPrintable(QStringLiteral("round %1: %2 ms").arg(round).arg(returnedAt - abortedAt)));
    }
}

void tst_VFSFTP::operationsFollowEachOtherAfterWaits_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("plain") << "plain";
    QTest::newRow("tls") << "tls";
}

// Many operations on the kept connection, waited for from a worker while the runner's thread
// serves it, as a publication does: each reports its own result and no login is repeated.
void tst_VFSFTP::operationsFollowEachOtherAfterWaits()
{
    QFETCH(QString, mode);
    FtpTestServer server;
    QVERIFY(server.start(mode));
    VFSFTP vfs;
    connectTo(vfs, server);
    const int count = 40;
    // failures and existed are plain containers filled by the worker. They are read after
    // worker->wait() has returned, and that is what makes the access from two threads correct.
    QStringList failures;
    QList<bool> existed;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("/www/f%1.html").arg(i);
            if (!vfs.putData(QByteArray::number(i), path, true))
                failures << vfs.getLastErrorText();
            // Two answers are stored per round: one for the file just sent and one for a name with
            // an x added, which does not exist. A result carried over from the previous operation
            // would show in one of them.
            existed << vfs.resourceExists(path) << vfs.resourceExists(path + QLatin1Char('x'));
        }
        if (vfs.getData(QStringLiteral("/www/f7.html")) != "7")
            failures << QStringLiteral("read back");
    }));
    worker->start();
    // This thread serves the runner while the worker waits, so it must not block. Should the
    // minute run out, the abort lets the worker come to its end before the check.
    const bool ended = waitUntil([&] { return worker->isFinished(); }, 60000);
    if (!ended)
        vfs.abort();
    worker->wait();
    QVERIFY(ended);
    QCOMPARE(failures, QStringList());
    for (int i = 0; i < count; ++i) {
        // File i has its answers at 2 * i and 2 * i + 1: for f7.html those are entries 14, which
        // must be true, and 15, which must be false.
        QVERIFY(existed.at(2 * i));
        QVERIFY(!existed.at(2 * i + 1));
        QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/f%1.html").arg(i)), QByteArray::number(i));
    }
    // 40 rounds of three operations and the final read make 121 operations, all over one
    // connection and one login.
    QCOMPARE(server.log().count(QStringLiteral("CONNECT")), 1);
    QCOMPARE(server.log().count(QStringLiteral("USER user")), 1);
}

void tst_VFSFTP::endlessListingIsCut_data()
{
    QTest::addColumn<QStringList>("serverOptions");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reason");
    // The figures in the text are those set by the test with setListingLimits, 20000 entries and 4
    // MiB. Changing the limits means changing this text.
    const QString tooMany = QStringLiteral("more than 20000 entries or 4 MiB for one folder; the listing was cut.");
    QTest::newRow("MLSD, entries without end") << QStringList() << "MLSD" << tooMany;
    // --no-mlsd makes the client list with LIST -a, so the bound is tested on both commands.
    QTest::newRow("LIST, entries without end") << QStringList{QStringLiteral("--no-mlsd")} << "LIST -a" << tooMany;
    QTest::newRow("lines that are no entries")
        << QStringList{QStringLiteral("--endless-form"), QStringLiteral("garbage")} << "MLSD" << tooMany;
    // One line without an end adds no entry and would be held whole until its end came. It has a
    // bound of its own, 64 KiB, with its own reason.
    QTest::newRow("one line without end") << QStringList{QStringLiteral("--endless-form"), QStringLiteral("line")}
                                          << "MLSD" << "a listing line longer than 64 KiB; the listing was cut.";
}

// A server whose listing of one folder never ends: the listing is cut at its bound, long before
// the inactivity time-out, the operation fails naming the folder, the client's memory stays
// under a fixed ceiling, and the next operation connects again and works.
void tst_VFSFTP::endlessListingIsCut()
{
    QFETCH(QStringList, serverOptions);
    QFETCH(QString, command);
    QFETCH(QString, reason);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("endless"), serverOptions));
    QVERIFY(server.makeFile(QStringLiteral("www/endless/real.html")));
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    VFSFTP vfs;
    connectTo(vfs, server);
    auto *commander = vfs.findChild<FtpCommander *>();
    QVERIFY(commander);
    // With 60 s of allowed inactivity and a limit of 30 s on the whole listing below, the cut has
    // to come from the bound on the listing.
    commander->setTimeoutInterval(60000);
    // Pins the limit that applies when nothing is set. The next line lowers it for this client, so
    // that the bound is reached quickly; 4 << 20 is 4194304 bytes, that is 4 MiB.
    QCOMPARE(FtpClient::defaultListingEntries, qint64(1000000));
    commander->getFtp()->setListingLimits(20000, qint64(4) << 20);

    QElapsedTimer clock;
    clock.start();
    {
        // The ceiling object lives as long as this block, so it covers the endless listing and
        // nothing after it. A client that kept everything it was sent would run out of address
        // space here instead of slowing the machine down.
        std::unique_ptr<AddressSpaceLimit> ceiling;
        if (!kAddressSanitizer) {
            ceiling = std::make_unique<AddressSpaceLimit>(qint64(256) << 20);
            QVERIFY(ceiling->isSet());
        }
        QVERIFY(vfs.list(QStringLiteral("/www/endless/")).isEmpty());
    }
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    // Copied now, because the listing of /www/ below sets the error text anew.
    const QString error = vfs.getLastErrorText();
    QVERIFY2(error.startsWith(QStringLiteral("An error occurred while listing: /www/endless/.\n")), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("Listing directory failed:\nthe server sent ") + reason), qPrintable(error));
    // Proves that the row tested the command it names and did not pass by way of the other one.
    QVERIFY(server.log().contains(command));

    // The same back-end, without a new connect(), has to list another folder in full after the
    // cut. The endless folder itself appears as an ordinary entry of its parent.
    const QStringList found = names(vfs.list(QStringLiteral("/www/")));
    QVERIFY2(found.contains(QStringLiteral("/www/endless/")) && found.contains(QStringLiteral("/www/index.html")),
             qPrintable(found.join(QLatin1Char(' ')) + vfs.getLastErrorText()));
}

void tst_VFSFTP::hostileListingIsRefused_data()
{
    QTest::addColumn<QStringList>("serverOptions");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("listed");
    const QString tooLong = QStringLiteral("Listing directory failed:\nthe server sent a listing line longer than 64 KiB; "
                                           "the listing was cut.");
    const QString tooSlow = QStringLiteral("Listing directory failed:\nthe server's reply did not end within 1 s; "
                                           "the connection was closed.");
    const QStringList longLine{QStringLiteral("--hostile-form"), QStringLiteral("longline"), QStringLiteral("--line-bytes")};
    // A line of 60000 bytes holds 42 bytes besides the name, so the name has 59958 letters. It is
    // under the limit of 65536 bytes and must come through uncut, next to the ordinary file.
    const QStringList lineFits{QStringLiteral("/www/hostile/") + QString(60000 - kMlsdLineExtra, QLatin1Char('l')),
                               QStringLiteral("/www/hostile/real.html")};
    // 70000 and 200000 are past 65536, so the whole listing is refused and no entry is returned.
    // The 60000 of the row below them is the counterpart that has to pass.
    QTest::newRow("a 70 KB line, MLSD") << longLine + QStringList{QStringLiteral("70000")} << tooLong << QStringList();
    QTest::newRow("a 200 KB line, LIST")
        << longLine + QStringList{QStringLiteral("200000"), QStringLiteral("--no-mlsd")} << tooLong << QStringList();
    QTest::newRow("a 60 KB line, MLSD") << longLine + QStringList{QStringLiteral("60000")} << QString() << lineFits;
    // Here the listing succeeds and one entry is dropped: a NUL would end the name early, and the
    // shortened name could be that of another file in the folder.
    const QStringList nul{QStringLiteral("--hostile-form"), QStringLiteral("nulname")};
    const QStringList realOnly{QStringLiteral("/www/hostile/real.html")};
    QTest::newRow("a name holding NUL, MLSD") << nul << QString() << realOnly;
    QTest::newRow("a name holding NUL, LIST") << nul + QStringList{QStringLiteral("--no-mlsd")} << QString() << realOnly;
    QTest::newRow("a reply dripped a byte at a time")
        << QStringList{QStringLiteral("--hostile-form"), QStringLiteral("drip")} << tooSlow << QStringList();
    QTest::newRow("a multi-line reply without end")
        << QStringList{QStringLiteral("--hostile-form"), QStringLiteral("endlessreply")} << tooSlow << QStringList();
}

// A listing that no real server sends is refused with its reason, long before the inactivity
// time-out; an entry whose name would be cut is left out; the next listing works.
void tst_VFSFTP::hostileListingIsRefused()
{
    QFETCH(QStringList, serverOptions);
    QFETCH(QString, reason);
    QFETCH(QStringList, listed);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("hostile"), serverOptions));
    QVERIFY(server.makeFile(QStringLiteral("www/hostile/keep"), "kept"));
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    VFSFTP vfs;
    connectTo(vfs, server);
    auto *commander = vfs.findChild<FtpCommander *>();
    QVERIFY(commander);
    commander->setTimeoutInterval(60000);
    // A server that drips bytes is never inactive, so the inactivity time-out does not catch it.
    // This second limit, on the duration of a whole reply, does; its 1000 ms is the "1 s" in the
    // expected text.
    commander->getFtp()->setReplyTimeLimit(1000);

    QElapsedTimer clock;
    clock.start();
    QStringList found = names(vfs.list(QStringLiteral("/www/hostile/")));
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    found.sort();
    QCOMPARE(found, listed);
    const QString error = vfs.getLastErrorText();
    // An empty reason marks the rows where the listing is accepted, perhaps with an entry left
    // out. In the others the text names the folder and ends with the reason, and the empty path
    // shows that no part of the refused listing was remembered.
    if (reason.isEmpty()) {
        QCOMPARE(error, QString());
    } else {
        QVERIFY2(error.startsWith(QStringLiteral("An error occurred while listing: /www/hostile/.\n")), qPrintable(error));
        QVERIFY2(error.endsWith(reason), qPrintable(error));
        QVERIFY(vfs.list(QString()).isEmpty());
    }
    if (serverOptions.contains(QStringLiteral("nulname"))) {
        // Removing the folder names only what was listed: never the file a cut name would be.
        vfs.removeResource(QStringLiteral("/www/hostile/"));
        // A DELE on any other name passes; one whose line ends in keep fails. The content of the
        // file is compared as well, so the proof does not rest on the log alone.
        for (const QString &line : removals(server.log()))
            QVERIFY2(!line.startsWith(QLatin1String("DELE ")) || !line.endsWith(QLatin1String("keep")), qPrintable(line));
        QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/hostile/keep")), QByteArray("kept"));
    }

    const QStringList again = names(vfs.list(QStringLiteral("/www/")));
    QVERIFY2(again.contains(QStringLiteral("/www/index.html")), qPrintable(again.join(QLatin1Char(' ')) + vfs.getLastErrorText()));
}

void tst_VFSFTP::longNamesStayWithinTheMemoryBound_data()
{
    QTest::addColumn<QString>("nameBytes");
    // The size of the listing as eighths of the byte bound: 8 sends all 32 MiB of it and is
    // refused, 1 sends 4 MiB and is accepted.
    QTest::addColumn<int>("listingEighths");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("long names up to the byte bound") << "60000" << 8 << false;
    QTest::newRow("long names within it") << "60000" << 1 << true;
    // Short names reach the same byte count with far more entries, so this row weighs the memory
    // each entry costs besides its name.
    QTest::newRow("short names up to the byte bound") << "12" << 8 << false;
}

// What one listing holds, entries and their copies included, stays under three times the byte
// bound of a listing, whatever the server sends up to it; a listing well inside it comes whole.
void tst_VFSFTP::longNamesStayWithinTheMemoryBound()
{
    QFETCH(QString, nameBytes);
    QFETCH(int, listingEighths);
    QFETCH(bool, accepted);
    if (kAddressSanitizer)
        QSKIP("The sanitizer's allocator keeps freed memory aside: the bound is measured in the other builds.");
    const qint64 bound = qint64(32) << 20;
    // For one eighth: 33554432 / 8 * 1 = 4194304 bytes. The division comes first and is exact.
    const qint64 listingBytes = bound / 8 * listingEighths;
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("hostile"),
                         {QStringLiteral("--hostile-form"), QStringLiteral("longnames"), QStringLiteral("--name-bytes"),
                          nameBytes, QStringLiteral("--listing-bytes"), QString::number(listingBytes)}));
    QVERIFY(server.makeDir(QStringLiteral("www/hostile")));
    VFSFTP vfs;
    connectTo(vfs, server);
    auto *commander = vfs.findChild<FtpCommander *>();
    QVERIFY(commander);
    commander->setTimeoutInterval(60000);
    // The limit on entries is put out of reach, so the byte bound alone decides.
    commander->getFtp()->setListingLimits(100000000, bound);
    // Connected and logged in first, so that only the listing is measured.
    QVERIFY(!vfs.list(QStringLiteral("/www/")).isEmpty());

    const qint64 before = residentBytes();
    QVERIFY(before > 0);
    // The peak is reset after the first reading and just before the listing, so the later VmHWM
    // belongs to this listing. Without the reset, a higher peak from an earlier test would be
    // measured.
    if (!resetPeakResident())
        QSKIP("The peak resident size cannot be reset here (/proc/self/clear_refs).");
    const VirtualFileList entries = vfs.list(QStringLiteral("/www/hostile/"));
    // The growth over the size before the listing, not the size of the process. It must stay below
    // 3 * 32 = 96 MiB, for refused listings as well as accepted ones.
    const qint64 peak = residentBytes("VmHWM:") - before;
    QVERIFY2(peak < 3 * bound, qPrintable(QStringLiteral("%1 MiB held for a bound of %2 MiB")
                                               .arg(peak >> 20)
                                               .arg(bound >> 20)));
    // entries is still alive while the peak is read, so an accepted listing counts together with
    // what was needed to build it. Entries and an empty error text must go together, in both
    // directions.
    QCOMPARE(!entries.isEmpty(), accepted);
    QCOMPARE(vfs.getLastErrorText().isEmpty(), accepted);
    // For names of 60000 bytes: 4194304 / (60000 + 42) is 69 in whole numbers, and 1 more makes 70
    // entries. A listing cut short without an error would fail here.
    if (accepted)
        QCOMPARE(entries.size(), int(listingBytes / (nameBytes.toInt() + kMlsdLineExtra)) + 1);
}


void tst_VFSFTP::fetchesASmallFileWithOneRetrieval_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("bytes");
    // Three servers times six cases give 18 rows. Servers word and number their refusals
    // differently, and the same result is expected from all of them.
    for (const QString &mode : {QStringLiteral("plain"), QStringLiteral("vsftpd"), QStringLiteral("proftpd-tls")}) {
        const auto row = [&](const char *what, const char *path, VirtualFileSystem::FetchResult result,
                             const QByteArray &bytes = {}) {
            QTest::addRow("%s, %s", qPrintable(mode), what) << mode << QString::fromLatin1(path) << int(result) << bytes;
        };
        row("file", "/site/small.txt", VirtualFileSystem::Fetched, "0123456789");
        row("empty file", "/site/empty.txt", VirtualFileSystem::Fetched);
        row("no such file", "/site/none.txt", VirtualFileSystem::NotThere);
        row("no such folder", "/nowhere/none.txt", VirtualFileSystem::NotThere);
        row("a folder of that name", "/site/folder", VirtualFileSystem::NotThere);
        row("past the bound", "/site/large.txt", VirtualFileSystem::TooLarge);
    }
}

// A small file costs no listing and one RETR at most; a file that is not there, a folder of that
// name and a file past the bound are told apart from a failure, and the connection serves on.
void tst_VFSFTP::fetchesASmallFileWithOneRetrieval()
{
    QFETCH(QString, mode);
    QFETCH(QString, path);
    QFETCH(int, result);
    QFETCH(QByteArray, bytes);
    // The reason is shown as the text of the skip, so a machine without this server software still
    // passes the other rows.
    if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty())
        QSKIP(qPrintable(why));
    FtpTestServer server;
    QVERIFY(server.start(mode));
    QVERIFY(server.makeFile(QStringLiteral("site/small.txt"), "0123456789"));
    QVERIFY(server.makeFile(QStringLiteral("site/empty.txt"), QByteArray()));
    // 3 MiB against the 1 MiB that fetchFile is allowed below: large enough that a client which
    // ignored the bound would return far too much.
    QVERIFY(server.makeFile(QStringLiteral("site/large.txt"), QByteArray(3 * 1024 * 1024, 'l')));
    QVERIFY(server.makeFile(QStringLiteral("site/folder/inside.txt"), "inside"));
    VFSFTP vfs;
    connectTo(vfs, server);
    // Connected and in the folder before the log is taken.
    QVERIFY(vfs.resourceExists(QStringLiteral("/site/small.txt")));
    const int logged = server.logSize();

    // Starts as FetchFailed, a result no row expects, so a fetch that leaves it unset cannot pass.
    VirtualFileSystem::FetchResult got = VirtualFileSystem::FetchFailed;
    const QByteArray fetched = vfs.fetchFile(path, 1024 * 1024, &got);
    QCOMPARE(int(got), result);
    QCOMPARE(fetched, bytes);
    // NotThere and TooLarge are answers, so they leave no error text, as Fetched does. The bytes
    // are empty in both cases, and also for an empty file: the result has to be read to tell the
    // three apart.
    QCOMPARE(vfs.getLastErrorText(), QString());
    const QStringList log = server.log(logged);
    // At most one and not exactly one: a file found to be absent or too large before the retrieval
    // may cost none. The ^ ties the match to the start of the line, where the verb stands.
    QVERIFY(log.filter(QRegularExpression(QStringLiteral("^RETR "))).size() <= 1);
    QVERIFY2(log.filter(QRegularExpression(QStringLiteral("^(LIST|MLSD|NLST)"))).isEmpty(), qPrintable(log.join('|')));

    // A full read on the same back-end afterwards shows that a refused or broken-off retrieval has
    // left no reply behind for the next command to pick up.
    const QByteArray after = vfs.getData(QStringLiteral("/site/small.txt"));
    QVERIFY2(vfs.getLastErrorText().isEmpty(), qPrintable(vfs.getLastErrorText() + server.log(logged).join('|')));
    QCOMPARE(after, QByteArray("0123456789"));
}

void tst_VFSFTP::closedConnectionIsToldInWords_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    // The command the server closed the connection at, and how often it was asked.
    QTest::addColumn<QString>("asked");
    // times is 1 in every row but the deletion closed at each DELE. There the command goes out
    // once and then three times more on new connections, which makes 4 and changes the kind from
    // Error to ConnectionLost.
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    const auto closeOn = [](const char *verb) {
        return QStringList{QStringLiteral("--close-on"), QString::fromLatin1(verb)};
    };
    // The file is 1 MiB, so a drop after 65536 bytes falls inside its transfer and not at its end.
    const QStringList dropAfter{QStringLiteral("--drop-after"), QStringLiteral("65536")};
    const int error = VirtualFileSystem::Error;
    const QString sending = QStringLiteral("The server closed the connection while sending /www/contact.html.");
    const QString envoi = QStringLiteral("Le serveur a fermé la connexion lors de l'envoi de /www/contact.html.");
    const QString reading = QStringLiteral("The server closed the connection while reading /www/contact.html.");
    const QString lecture = QStringLiteral("Le serveur a fermé la connexion lors de la lecture de /www/contact.html.");
    const QString listing = QStringLiteral("The server closed the connection while listing /www/.");
    const QString listage = QStringLiteral("Le serveur a fermé la connexion lors du listage de /www/.");

    QTest::newRow("upload, closed at STOR") << "plain" << closeOn("STOR") << "putData" << "/www/contact.html"
                                            << "STOR contact.html" << 1 << error << sending << envoi;
    // Sent beside the page first: the page is named all the same.
    QTest::newRow("replacement, closed at STOR") << "plain" << closeOn("STOR") << "replaceData" << "/www/contact.html"
                                                 << "STOR .contact.html.dalvorinthe_part" << 1 << error << sending << envoi;
    QTest::newRow("upload, dropped mid-transfer") << "dropupload" << dropAfter << "putData" << "/www/contact.html"
                                                  << "STOR contact.html" << 1 << error << sending << envoi;
    QTest::newRow("download, closed at RETR") << "plain" << closeOn("RETR") << "getData" << "/www/contact.html"
                                              << "RETR contact.html" << 1 << error << reading << lecture;
    QTest::newRow("download, dropped mid-transfer") << "dropdownload" << dropAfter << "getData" << "/www/contact.html"
                                                    << "RETR contact.html" << 1 << error << reading << lecture;
    QTest::newRow("small file, closed at RETR") << "plain" << closeOn("RETR") << "fetchFile" << "/www/contact.html"
                                                << "RETR contact.html" << 1 << error << reading << lecture;
    QTest::newRow("listing, closed at MLSD") << "plain" << closeOn("MLSD") << "list" << "/www/"
                                             << "MLSD" << 1 << error << listing << listage;
    // The brackets matter: inside them << adds the option to the list of server options; without
    // them it would start the next column of the row.
    QTest::newRow("listing, closed at LIST") << "plain" << (closeOn("LIST") << QStringLiteral("--no-mlsd")) << "list"
                                             << "/www/" << "LIST -a" << 1 << error << listing << listage;
    // The listing is much smaller than the file, so the drop comes at 1024 bytes. The 50 pages
    // alone take more than 50 * 42 = 2100 bytes in MLSD, so it still falls inside the listing.
    QTest::newRow("listing, dropped mid-transfer") << "dropdownload" << QStringList{"--drop-after", "1024"} << "list"
                                                   << "/www/" << "MLSD" << 1 << error << listing << listage;
    QTest::newRow("existence, closed at MLSD")
        << "plain" << closeOn("MLSD") << "resourceExists" << "/www/contact.html" << "MLSD" << 1 << error
        << "The server closed the connection while looking for /www/contact.html."
        << "Le serveur a fermé la connexion lors de la recherche de /www/contact.html.";
    // The folder's listing failed, not the folder.
    QTest::newRow("folder removal, closed at MLSD")
        << "plain" << closeOn("MLSD") << "removeResource" << "/www/old/" << "MLSD" << 1 << error
        << "The server closed the connection while listing /www/old/."
        << "Le serveur a fermé la connexion lors du listage de /www/old/.";
    // Closed before any answer in the command: asked again on new connections, then given up.
    QTest::newRow("deletion, closed at each DELE")
        << "plain" << closeOn("DELE") << "removeResource" << "/www/contact.html" << "DELE contact.html" << 4
        << int(VirtualFileSystem::ConnectionLost)
        << "An error occurred while removing resource /www/contact.html.\nThe server closed the connection 4 times "
           "in a row when asked to delete /www/contact.html."
        << "Une erreur est survenue lors de la suppression de la ressource /www/contact.html.\nLe serveur a fermé la "
           "connexion 4 fois de suite quand il lui a été demandé de supprimer /www/contact.html.";
    // A refusal keeps the server's own words.
    QTest::newRow("upload refused") << "plain" << QStringList{"--refuse-store", "contact.html"} << "putData"
                                    << "/www/contact.html" << "STOR contact.html" << 1 << error
                                    << "An error occurred while putting data to contact.html.\nUploading file failed:\n553 "
                                       "Upload refused."
                                    << "Une erreur est survenue lors de l'envoi des données vers contact.html.\nL'envoi du "
                                       "fichier a échoué :\n553 Upload refused.";
}

// A server that closes the connection at a command, or in the midst of its transfer, is told in
// words naming the file, in the shipped catalogues; a command it had answered in is not asked again.
void tst_VFSFTP::closedConnectionIsToldInWords()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, extra);
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QString, asked);
    QFETCH(int, times);
    QFETCH(int, kind);
    QFETCH(QString, english);
    QFETCH(QString, french);
    FtpTestServer server;
    QVERIFY(server.start(mode, extra));
    // Past the drops' bounds, the file and the listing of /www/ alike: they come mid-transfer.
    const QByteArray large(1 << 20, 'c');
    QVERIFY(server.makeFile(QStringLiteral("www/contact.html"), large));
    QVERIFY(server.makeFile(QStringLiteral("www/old/a.html")));
    for (int i = 0; i < 50; ++i)
        QVERIFY(server.makeFile(QStringLiteral("www/page%1.html").arg(i)));
    // Each row runs once per language, with the expected text beside its language code.
    const QList<std::pair<QString, QString>> languages{{QStringLiteral("en"), english}, {QStringLiteral("fr"), french}};
    for (const auto &[language, expected] : languages) {
        // Loaded before the back-end is used, because the error text is put into words while the
        // operation runs. It lives for one turn of the loop, as does the back-end, so the second
        // language starts with no connection and no findings from the first.
        const ShippedCatalogue catalogue(language);
        QVERIFY(catalogue.isLoaded());
        VFSFTP vfs;
        connectTo(vfs, server);
        const int logged = server.logSize();
        bool ok = false;
        if (operation == QLatin1String("putData")) {
            ok = vfs.putData(large, path, true);
        } else if (operation == QLatin1String("replaceData")) {
            ok = vfs.replaceData(large, path);
        } else if (operation == QLatin1String("getData")) {
            ok = !vfs.getData(path).isEmpty();
        } else if (operation == QLatin1String("fetchFile")) {
            VirtualFileSystem::FetchResult result = VirtualFileSystem::FetchFailed;
            // The limit is twice the size of the file, so TooLarge cannot be the reason: what
            // remains is the closed connection.
            vfs.fetchFile(path, 2 * large.size(), &result);
            // Success means anything but FetchFailed, since an absent or too large file would be
            // an answer too. The row expects the failure.
            ok = result != VirtualFileSystem::FetchFailed;
        } else if (operation == QLatin1String("list")) {
            ok = !vfs.list(path).isEmpty();
        } else if (operation == QLatin1String("resourceExists")) {
            ok = vfs.resourceExists(path);
        } else {
            ok = vfs.removeResource(path);
        }
        QVERIFY(!ok);
        QCOMPARE(vfs.getLastErrorText(), expected);
        QCOMPARE(vfs.getLastErrorKind(), kind);
        // count() compares whole lines, where filter() above looks for a part. "STOR contact.html"
        // therefore does not count a "STOR .contact.html.dalvorinthe_part".
        QCOMPARE(server.log(logged).count(asked), times);
    }
}

void tst_VFSFTP::preliminaryReplyIsAFailure_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // The reply is quoted as the server sent it, followed by what is wrong with it. A reply in the
    // 100 range announces that a further one will come, so on its own it confirms nothing.
    const QString unconfirmed = QStringLiteral("the server answered \"150 File status okay.\" and never said it was done.");
    QTest::newRow("deletion") << "DELE" << "removeResource" << "/www/page.html"
                              << "An error occurred while removing resource /www/page.html.\nRemoving file failed:\n"
                                     + unconfirmed;
    QTest::newRow("folder removal") << "RMD" << "removeResource" << "/www/empty/"
                                    << "An error occurred while removing resource /www/empty/.\nRemoving directory "
                                       "failed:\n" + unconfirmed;
    QTest::newRow("empty folder removal") << "RMD" << "removeEmptyFolder" << "/www/empty/"
                                          << "An error occurred while removing resource /www/empty/.\nRemoving "
                                             "directory failed:\n" + unconfirmed;
    // Not written in place as to a server that renames nothing: it may rename yet.
    QTest::newRow("replacement") << "RNTO" << "replaceData" << "/www/page.html"
                                 << "An error occurred while putting data to page.html.\nRenaming file failed:\n"
                                        + unconfirmed;
}

// A server that answers a removal or a rename only with a preliminary reply, then closes the
// connection, has not carried it out: the operation fails, and the file stays as it was.
void tst_VFSFTP::preliminaryReplyIsAFailure()
{
    QFETCH(QString, verb);
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("plain"), {QStringLiteral("--preliminary-on"), verb}));
    QVERIFY(server.makeFile(QStringLiteral("www/page.html"), "old"));
    QVERIFY(server.makeDir(QStringLiteral("www/empty")));
    VFSFTP vfs;
    connectTo(vfs, server);
    // Starts as true, the opposite of the result expected, so an operation that was not run could
    // not pass.
    bool ok = true;
    if (operation == QLatin1String("removeResource"))
        ok = vfs.removeResource(path);
    else if (operation == QLatin1String("removeEmptyFolder"))
        ok = vfs.removeEmptyFolder(path);
    else
        ok = vfs.replaceData("new", path);
    QVERIFY(!ok);
    QCOMPARE(vfs.getLastErrorText(), expected);
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::Error));
    // For the replacement this shows that the old page survives: the new bytes went beside it and
    // the rename was not confirmed. For the removals it shows that the file was not touched.
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/page.html")), QByteArray("old"));
    QVERIFY(QFileInfo(server.rootPath() + QStringLiteral("/www/empty")).isDir());
    const QStringList log = server.log();
    // Once and not more: after a preliminary reply the command is not sent again on a new
    // connection, since the server did answer in it.
    QVERIFY2(log.count(QStringLiteral("PRELIMINARY")) == 1, qPrintable(log.join(QLatin1Char('|'))));
    // contains() on a list compares whole lines, so the upload beside the page, which has another
    // name, is allowed. What must not appear is the page written in place.
    QVERIFY2(!log.contains(QStringLiteral("STOR page.html")), qPrintable(log.join(QLatin1Char('|'))));
    // The next operation connects again and is answered.
    QVERIFY(vfs.resourceExists(QStringLiteral("/www/page.html")));
    QCOMPARE(vfs.getLastErrorText(), QString());

    // In the other shipped catalogue too.
    const ShippedCatalogue french(QStringLiteral("fr"));
    QVERIFY(french.isLoaded());
    // A new back-end with the French texts loaded. The server still runs with the same option, so
    // the operation fails in the same way and the wording can be compared.
    VFSFTP again;
    connectTo(again, server);
    QVERIFY(operation == QLatin1String("removeResource")      ? !again.removeResource(path)
            : operation == QLatin1String("removeEmptyFolder") ? !again.removeEmptyFolder(path)
                                                              : !again.replaceData("new", path));
    // Only the end of the text is compared: the first lines differ from one operation to the next,
    // while the reason is shared.
    QVERIFY2(again.getLastErrorText().endsWith(
                 QStringLiteral("le serveur a répondu « 150 File status okay. » sans jamais dire que c'était fait.")),
             qPrintable(again.getLastErrorText()));
}

void tst_VFSFTP::silentServerIsAskedOnceMore_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("deletion") << "DELE" << "removeResource"
                              << "An error occurred while removing resource /www/page.html.\nOperation timeout";
    QTest::newRow("upload") << "STOR" << "putData" << "An error occurred while putting data to page.html.\nOperation timeout";
    // Silent at the rename, the server may rename yet: nothing is written in place.
    QTest::newRow("replacement, silent at RNTO")
        << "RNTO" << "replaceData" << "An error occurred while putting data to page.html.\nOperation timeout";
}

// A server that stops answering, its connection open, is told as silent: the operation ends
// with the time-out, once more asked on a new connection, and then asked nothing until the
// back-end connects again. Never told as a closed connection or a cancel.
void tst_VFSFTP::silentServerIsAskedOnceMore()
{
    QFETCH(QString, verb);
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("plain"), {QStringLiteral("--silent-at"), verb}));
    QVERIFY(server.makeFile(QStringLiteral("www/page.html"), "old"));
    VFSFTP vfs;
    connectTo(vfs, server);
    auto *commander = vfs.findChild<FtpCommander *>();
    QVERIFY(commander);
    // Each silence costs the test 400 ms. The server keeps its connection open, so without a
    // time-out the operation would have nothing to end its wait.
    commander->setTimeoutInterval(400);
    // The three operations behind one call. The replacement is the last case, reached when the
    // name is neither of the others.
    const auto runOperation = [&] {
        if (operation == QLatin1String("removeResource"))
            return vfs.removeResource(QStringLiteral("/www/page.html"));
        if (operation == QLatin1String("putData"))
            return vfs.putData("new", QStringLiteral("/www/page.html"), true);
        return vfs.replaceData("new", QStringLiteral("/www/page.html"));
    };
    QVERIFY(!runOperation());
    QCOMPARE(vfs.getLastErrorText(), expected);
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::TimedOut));
    QVERIFY(!vfs.isAborted());
    QStringList log = server.log();
    // One SILENT line: the operation that timed out did not try again by itself. The one further
    // attempt belongs to the next operation.
    QCOMPARE(log.count(QStringLiteral("SILENT")), 1);
    // Nothing of the bytes beside the page is removed, nor the page written in place.
    QVERIFY2(!log.contains(QStringLiteral("STOR page.html")) || verb == QLatin1String("STOR"),
             qPrintable(log.join(QLatin1Char('|'))));
    // In the deletion row the single DELE is the command that met the silence. In the others there
    // is none: the bytes sent beside the page are left where they are, because the server has
    // stopped answering.
    QVERIFY2(log.filter(QStringLiteral("DELE")).size() == (verb == QLatin1String("DELE") ? 1 : 0),
             qPrintable(log.join(QLatin1Char('|'))));

    // Asked once more on a new connection, which the server does not even greet.
    QVERIFY(!vfs.resourceExists(QStringLiteral("/www/page.html")));
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("An error occurred while checking resource exists: /www/page.html.\n"
                                                    "Operation timeout"));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::TimedOut));
    log = server.log();
    QCOMPARE(log.count(QStringLiteral("CONNECT SILENT")), 1);
    // Then no more.
    const int logged = server.logSize();
    // getData and removeResource now fail with the same kind without waiting for the server: the
    // log stays as it was. In a long run each file would otherwise cost a full time-out.
    QVERIFY(!vfs.getData(QStringLiteral("/www/page.html")).size());
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::TimedOut));
    QVERIFY(!vfs.removeResource(QStringLiteral("/www/page.html")));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::TimedOut));
    QCOMPARE(server.log(logged), QStringList());
    // "bort" matches both "Abort" and "abort". The texts of the back-end and of the commander are
    // both checked, so neither tells a silence as a closed connection or a cancel.
    for (const QString &text : {vfs.getLastErrorText(), commander->getLastErrorText()}) {
        QVERIFY2(!text.contains(QLatin1String("closed")) && !text.contains(QLatin1String("bort")), qPrintable(text));
    }
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/page.html")), QByteArray("old"));

    // Connected again, to a server that answers again, it is asked as before.
    QVERIFY(server.start());
    connectTo(vfs, server);
    QVERIFY2(vfs.removeResource(QStringLiteral("/www/page.html")), qPrintable(vfs.getLastErrorText()));
    QVERIFY(!QFileInfo::exists(server.rootPath() + QStringLiteral("/www/page.html")));
}

// A server whose process died while its port stays held takes connections and never greets
// them: that is a silence, told as one, and not asked for again and again as a closed connection.
void tst_VFSFTP::serverGoneWithItsPortHeld()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("www/page.html"), "old"));
    VFSFTP vfs;
    connectTo(vfs, server);
    auto *commander = vfs.findChild<FtpCommander *>();
    QVERIFY(commander);
    commander->setTimeoutInterval(400);
    // A successful operation first, so the server is known to have worked and a connection is open
    // when it goes away.
    QVERIFY(vfs.resourceExists(QStringLiteral("/www/page.html")));
    // Taken after that first operation, so the count at the end shows just the connections tried
    // since the server stopped.
    const int connections = commander->connectionCount();
    server.stop();
    QVERIFY(!vfs.removeResource(QStringLiteral("/www/page.html")));
    QCOMPARE(vfs.getLastErrorText(),
             QStringLiteral("An error occurred while removing resource /www/page.html.\nOperation timeout"));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::TimedOut));
    QVERIFY(!vfs.putData("new", QStringLiteral("/www/page.html"), true));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::TimedOut));
    // The third operation is the one that opens nothing: it reports the time-out from what the two
    // before it found.
    QVERIFY(!vfs.resourceExists(QStringLiteral("/www/page.html")));
    QCOMPARE(vfs.getLastErrorKind(), int(VirtualFileSystem::TimedOut));
    // One connection for the removal, one more for the next question, then none.
    QCOMPARE(commander->connectionCount(), connections + 2);
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/www/page.html")), QByteArray("old"));
}

void tst_VFSFTP::listsDotFiles_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("extra");
    QTest::newRow("pyftpdlib, MLSD") << "plain" << QStringList();
    // Lists by LIST -a, where the dot files have to be asked for with -a. The row above lists the
    // same server by MLSD, which has no such option.
    QTest::newRow("pyftpdlib, LIST") << "plain" << QStringList{"--no-mlsd"};
    // vsftpd, as hosts run it, hides them from a plain LIST.
    QTest::newRow("vsftpd") << "vsftpd" << QStringList();
    QTest::newRow("pure-ftpd") << "pure-ftpd" << QStringList();
    QTest::newRow("proftpd") << "proftpd" << QStringList();
}

// Every server's listing names the dot files of a folder: an access file and the bytes a cut
// run left beside a page are the program's to know of.
void tst_VFSFTP::listsDotFiles()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, extra);
    if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty())
        QSKIP(qPrintable(why));
    FtpTestServer server;
    QVERIFY(server.start(mode, extra));
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    // The name that a replacement gives to the bytes it sends beside index.html. One that an
    // interrupted run has left can be found again only if listings show it.
    QVERIFY(server.makeFile(QStringLiteral("www/.index.html.dalvorinthe_part")));
    QVERIFY(server.makeFile(QStringLiteral("www/blog/.htaccess")));
    VFSFTP vfs;
    connectTo(vfs, server);
    QStringList top = names(vfs.list(QStringLiteral("/www/")));
    top.sort();
    QCOMPARE(top, QStringList({"/www/.index.html.dalvorinthe_part", "/www/blog/", "/www/index.html"}));
    // A folder whose single entry is a dot file must not look empty.
    QCOMPARE(names(vfs.list(QStringLiteral("/www/blog/"))), QStringList{"/www/blog/.htaccess"});
    QCOMPARE(vfs.getLastErrorText(), QString());
    // The folder removal sees them too.
    QVERIFY2(vfs.removeResource(QStringLiteral("/www/blog/")), qPrintable(vfs.getLastErrorText()));
    QVERIFY(!QFileInfo::exists(server.rootPath() + QStringLiteral("/www/blog")));
}

// The class has Q_OBJECT and is defined in a .cpp file, so the code that moc generates for it is
// included at the end, once the class is complete. Without that include the program would not
// link.
QV_TEST_GUILESS_MAIN(tst_VFSFTP)
#include "tst_VFSFTP.moc"
