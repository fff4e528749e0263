/*
 * Checks FtpClient at two levels: its line parsers are fed literal LIST and MLSD lines, and whole
 * sessions run against FTP servers started on 127.0.0.1. A session test starts an FtpTestServer,
 * queues commands through runCommands, then judges the run by the ids that failed, the server's
 * command log and the files under the server's root. Commands are queued without waiting for one
 * another, so a test stores the id a call returns and collects results from signals. Rows whose
 * server program cannot run on the machine are skipped.
 */
#include "publishing/FtpClient.h"

#include "support/FtpTestServer.h"
#include "support/ProcessWait.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

#include <unistd.h>

namespace {

// The sockets a process holds, as "socket:[inode]".
QSet<QString> socketsOf(const QString &fdFolder)
{
    QSet<QString> sockets;
    // The links under /proc/.../fd that stand for sockets point to no real path. QDir counts such
    // dangling links as system entries, so without QDir::System they would be left out and the set
    // would stay empty.
    for (const QString &entry : QDir(fdFolder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[256] = {};
        const QByteArray path = QFile::encodeName(fdFolder + QLatin1Char('/') + entry);
        // readlink writes no terminating NUL and returns the number of bytes, or -1 when the
        // descriptor has gone since the folder was read. The returned size therefore bounds each
        // use of the buffer, and anything not above zero is passed over.
        const ssize_t size = ::readlink(path.constData(), target, sizeof target - 1);
        if (size > 0 && QByteArray(target, int(size)).startsWith("socket:"))
            sockets.insert(QString::fromLatin1(target, int(size)));
    }
    // The inode in the text identifies the socket, so two descriptors for the same socket give one
    // entry, and sets taken from different processes can be compared.
    return sockets;
}

// Runs the commands queued by `queue` and waits for the client's done signal.
struct Outcome {
    // Ids in the order their commandFinished signals came; failedIds is the part of finishedIds
    // that reported an error.
    QList<int> failedIds;
    QList<int> finishedIds;
    bool doneError = false;
};

// The signals are connected before `queue` runs, so nothing the commands emit can be missed. One
// call covers one batch: the first done signal ends the wait, and a client can be passed in again
// for the next batch with its connection as the last one left it.
Outcome runCommands(FtpClient &ftp, const std::function<void()> &queue)
{
    Outcome outcome;
    bool finished = false;
    auto c1 = QObject::connect(&ftp, &FtpClient::commandFinished, [&](int id, bool error) {
        outcome.finishedIds.append(id);
        if (error)
            outcome.failedIds.append(id);
    });
    auto c2 = QObject::connect(&ftp, &FtpClient::done, [&](bool error) {
        outcome.doneError = error;
        finished = true;
    });
    queue();
    waitUntil([&] { return finished; });
    // The lambdas hold references to this function's locals. Left connected, they would write to a
    // dead stack frame when the same client runs its next batch.
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    return outcome;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named like a test plus "_data" first,
// to fill the table whose rows the test then reads with QFETCH. Each session test makes its own
// server and client, so no state passes from one test or row to the next.
class tst_FtpClient : public QObject
{
    Q_OBJECT

private slots:
    void parseListLine_data();
    void parseListLine();
    void parseMlsdLine_data();
    void parseMlsdLine();
    void commandWithoutConnectionFailsNotConnected();
    void keepsOneConnectionAcrossFailures();
    void uploadsDownloadsAndLists_data();
    void uploadsDownloadsAndLists();
    void controlCharactersNeverReachTheServer();
    void abortFailsCurrentAndDropsPending();
    void childrenHoldNoSocketOfARun();
    void refusedTransfersEndAtOnce_data();
    void refusedTransfersEndAtOnce();
    void preliminaryReplyIsNoCompletion_data();
    void preliminaryReplyIsNoCompletion();
    void listingShowsDotFiles_data();
    void listingShowsDotFiles();
};

void tst_FtpClient::parseListLine_data()
{
    // For a line that must be rejected only `line` and `valid` count; the remaining cells are
    // fillers, because parseListLine() returns before it reads them.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dir");
    QTest::addColumn<bool>("link");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QDateTime>("modified");

    // Listings without a year are read against this day.
    QTest::newRow("unix file, time") << "-rw-r--r--   1 user     group        1234 Mar 05 14:07 index.html" << true
                                     << "index.html" << false << false << qint64(1234)
                                     << QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    // 20 December lies four days after the reference day, 16 December 2026, so the entry cannot be
    // from 2026 and is dated 2025.
    QTest::newRow("unix time in the future is last year")
        << "-rw-r--r-- 1 u g 1 Dec 20 08:00 late.txt" << true << "late.txt" << false << false << qint64(1)
        << QDateTime(QDate(2025, 12, 20), QTime(8, 0));
    // With a year in place of the time the hour is unknown, and midnight is expected.
    QTest::newRow("unix folder, year") << "drwxr-xr-x   2 user     group        4096 Jan  1  2019 images" << true
                                       << "images" << true << false << qint64(4096)
                                       << QDateTime(QDate(2019, 1, 1), QTime(0, 0));
    QTest::newRow("the folder itself, as LIST -a names it")
        << "drwxr-xr-x   2 user     group        4096 Jan  1  2019 ." << false << QString() << false << false
        << qint64(0) << QDateTime();
    QTest::newRow("its parent") << "drwxr-xr-x   9 user     group        4096 Jan  1  2019 .." << false << QString()
                                << false << false << qint64(0) << QDateTime();
    // The name ends before " -> ". The slash in the link's target does not get the line dropped,
    // as a slash in the name itself would. The size, 11, is the length of "releases/v2".
    QTest::newRow("unix link") << "lrwxrwxrwx 1 user group 11 Jun 30 23:59 current -> releases/v2" << true
                               << "current" << false << true << qint64(11)
                               << QDateTime(QDate(2026, 6, 30), QTime(23, 59));
    // 8589934592 is 2^33, which a 32-bit size would turn into 0. The two blanks inside the name
    // must survive, so the name cannot be rebuilt from columns split at runs of blanks.
    QTest::newRow("unix 64-bit size, blanks in name")
        << "-rw-r--r-- 1 user group 8589934592 Feb 28 2020 my big  file.zip" << true << "my big  file.zip" << false
        << false << qint64(8589934592LL) << QDateTime(QDate(2020, 2, 28), QTime(0, 0));
    // With one column fewer, the size and date stand one place further left than in the other unix
    // rows; counting columns from the left would take "Apr" for the size.
    QTest::newRow("unix without group column") << "-rw-r--r-- 1 owner 77 Apr 02 10:00 a.css" << true << "a.css"
                                               << false << false << qint64(77)
                                               << QDateTime(QDate(2026, 4, 2), QTime(10, 0));
    // DOS dates are month-day-year: 12-16-26 is 16 December 2026, and 10:48PM is 22:48. <DIR>
    // stands where a file has its size, so the size is 0.
    QTest::newRow("dos folder, 12-hour pm") << "12-16-26  10:48PM       <DIR>          old site" << true << "old site"
                                            << true << false << qint64(0)
                                            << QDateTime(QDate(2026, 12, 16), QTime(22, 48));
    // 12 AM is the hour after midnight, so 12:05AM is 00:05 and not 12:05. The year is written
    // with four digits here and taken as it stands.
    QTest::newRow("dos file, 12 am") << "01-02-2024  12:05AM                 5120 a.gif" << true << "a.gif" << false
                                     << false << qint64(5120) << QDateTime(QDate(2024, 1, 2), QTime(0, 5));
    // The two-digit year 99 means 1999, while 26 in the folder row above means 2026. The size is
    // 2^32 + 1, which would come out as 1 if cut to 32 bits.
    QTest::newRow("dos file, 24-hour") << "07-04-99  17:30              4294967297 big.bin" << true << "big.bin"
                                       << false << false << qint64(4294967297LL)
                                       << QDateTime(QDate(1999, 7, 4), QTime(17, 30));
    QTest::newRow("name with a slash is dropped") << "-rw-r--r-- 1 u g 1 Mar 05 14:07 ../etc/passwd" << false
                                                  << QString() << false << false << qint64(0) << QDateTime();
    QTest::newRow("dos name with a slash is dropped") << "03-05-26  02:07PM  12 a/b" << false << QString() << false
                                                      << false << qint64(0) << QDateTime();
    // The NUL is joined on as a QChar because a plain C string would end at it; the line would
    // then read "keep" and be a valid entry.
    QTest::newRow("name with a NUL is dropped") << QStringLiteral("-rw-r--r-- 1 u g 1 Mar 05 14:07 keep") + QChar(0)
                                                       + QStringLiteral("x.html")
                                                << false << QString() << false << false << qint64(0) << QDateTime();
    QTest::newRow("total line") << "total 12" << false << QString() << false << false << qint64(0) << QDateTime();
}

void tst_FtpClient::parseListLine()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    UrlInfo info;
    // The last argument is the day that lines without a year are measured against. Being fixed, it
    // keeps the expected years right whenever the test runs.
    QCOMPARE(FtpClient::parseListLine(line, &info, QStringLiteral("user"), QDate(2026, 12, 16)), valid);
    if (!valid)
        return;
    QTEST(info.name(), "name");
    QTEST(info.isDir(), "dir");
    QTEST(info.isSymLink(), "link");
    // A link counts as neither file nor folder, so isFile() has to be true exactly when the other
    // two are false.
    QCOMPARE(info.isFile(), !info.isDir() && !info.isSymLink());
    QTEST(info.size(), "size");
    QTEST(info.lastModified(), "modified");
}

void tst_FtpClient::parseMlsdLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QString>("rights"); // "rwx" as readable, writable, executable; "-" for no

    // MLSD gives its times in UTC, so the expected values name that zone. The LIST rows have no
    // zone to go by and expect local time.
    const QDateTime noon(QDate(2026, 12, 17), QTime(12, 30, 5), QTimeZone::utc());
    // As each server writes them.
    QTest::newRow("pure-ftpd file")
        << "type=file;size=3;modify=20261217123005;UNIX.mode=0644;UNIX.uid=65534;UNIX.gid=65534;unique=fe00ga72242; .htaccess"
        << true << ".htaccess" << "file" << qint64(3) << noon << "r--";
    // A folder's size comes under the fact "sizd" instead of "size". Only the first blank
    // separates facts and name, so the blank inside the name stays.
    QTest::newRow("pure-ftpd folder, blank and accent")
        << "type=dir;sizd=4096;modify=20261217123005;UNIX.mode=0777;UNIX.uid=0;UNIX.gid=0;unique=fe00ga72223; dossier été"
        << true << "dossier été" << "dir" << qint64(4096) << noon << "rwx";
    // The type's value holds an equals sign itself, so a fact has to be split at its first one:
    // "type" and "OS.unix=slink:".
    QTest::newRow("pure-ftpd link")
        << "type=OS.unix=slink:;size=11;modify=20261217123005;UNIX.mode=0777;UNIX.uid=0;UNIX.gid=0;unique=fe00ga72232; www"
        << true << "www" << "link" << qint64(11) << noon << "rwx";
    // Here perm and UNIX.mode disagree: perm=adfrw has r and w but no e, while 0777 would grant
    // everything. The expected "rw-" shows that perm wins where both are given.
    QTest::newRow("ProFTPD link, the login's rights")
        << "modify=20261217123005;perm=adfrw;size=9;type=OS.unix=symlink;unique=FE00UA72242;UNIX.group=0;"
           "UNIX.groupname=nogroup;UNIX.mode=0777;UNIX.owner=0;UNIX.ownername=user; a link"
        << true << "a link" << "link" << qint64(9) << noon << "rw-";
    // For a folder, l (may be listed) counts as readable and e (may be entered) as executable,
    // giving "r-x". No size fact is sent, so the size is 0.
    QTest::newRow("ProFTPD folder, listed and entered only")
        << "modify=20261217123005;perm=el;type=dir;unique=FE00UA72223;UNIX.mode=0755; site"
        << true << "site" << "dir" << qint64(0) << noon << "r-x";
    // The fraction .250 is dropped from the time. The facts end at the first blank, so the
    // semicolon and equals sign in "a;b=c.html" belong to the name and start no further fact.
    QTest::newRow("pyftpdlib file, fractions of a second, no mode")
        << "modify=20261217123005.250;perm=radfwMT;size=1234;type=file;unique=fe00ga72242; a;b=c.html"
        << true << "a;b=c.html" << "file" << qint64(1234) << noon << "rw-";
    // Fact names and the type's value match whatever their case. Only one blank is taken off
    // before the name, and the two inside it stay. With neither perm nor mode, an entry counts as
    // readable only.
    QTest::newRow("facts in capitals, name with two blanks")
        << "Type=File;Size=8589934592;Modify=20200228000000; my  big file.zip" << true << "my  big file.zip"
        << "file" << qint64(8589934592LL) << QDateTime(QDate(2020, 2, 28), QTime(0, 0), QTimeZone::utc()) << "r--";
    // cdir and pdir are the listed folder and its parent. They are no entries of the folder, so
    // they are rejected by type, whatever name follows.
    QTest::newRow("listed folder") << "type=cdir;sizd=4096;modify=20261217123005;UNIX.mode=0777; ." << false
                                   << QString() << QString() << qint64(0) << QDateTime() << QString();
    QTest::newRow("parent folder with its path") << "type=pdir;perm=el; /www" << false << QString() << QString()
                                                 << qint64(0) << QDateTime() << QString();
    QTest::newRow("name with a slash is dropped") << "type=file;size=1; ../etc/passwd" << false << QString()
                                                  << QString() << qint64(0) << QDateTime() << QString();
    // The line ends with its last fact and has no blank after it, so there is no name to report.
    QTest::newRow("no name") << "type=file;size=1;" << false << QString() << QString() << qint64(0) << QDateTime()
                             << QString();
    QTest::newRow("name with a NUL is dropped") << QStringLiteral("type=file;size=1; keep") + QChar(0)
                                                       + QStringLiteral("x.html")
                                                << false << QString() << QString() << qint64(0) << QDateTime()
                                                << QString();
}

void tst_FtpClient::parseMlsdLine()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    QFETCH(QString, kind);
    QFETCH(QString, rights);
    UrlInfo info;
    QCOMPARE(FtpClient::parseMlsdLine(line, &info, QStringLiteral("user")), valid);
    if (!valid)
        return;
    QTEST(info.name(), "name");
    // `kind` holds one of three words, so comparing all three flags with it also proves that
    // exactly one of them is set.
    QCOMPARE(info.isDir(), kind == QLatin1String("dir"));
    QCOMPARE(info.isFile(), kind == QLatin1String("file"));
    QCOMPARE(info.isSymLink(), kind == QLatin1String("link"));
    QTEST(info.size(), "size");
    QTEST(info.lastModified(), "modified");
    // The three flags are joined into one string so that a failure prints all the rights at once,
    // such as "rw-" against "r--".
    const QString shown = QString(info.isReadable() ? QLatin1Char('r') : QLatin1Char('-'))
                          + (info.isWritable() ? QLatin1Char('w') : QLatin1Char('-'))
                          + (info.isExecutable() ? QLatin1Char('x') : QLatin1Char('-'));
    QCOMPARE(shown, rights);
}

void tst_FtpClient::commandWithoutConnectionFailsNotConnected()
{
    FtpClient ftp;
    QSignalSpy started(&ftp, &FtpClient::commandStarted);
    int id = 0;
    // A command that cannot run still goes through the whole sequence of started, finished with an
    // error, and done. runCommands relies on that, as it waits for done.
    const Outcome outcome = runCommands(ftp, [&] { id = ftp.cd(QStringLiteral("www")); });
    QCOMPARE(outcome.failedIds, QList<int>{id});
    QVERIFY(outcome.doneError);
    QCOMPARE(ftp.error(), FtpClient::NotConnected);
    QCOMPARE(started.count(), 1);
    QCOMPARE(ftp.state(), FtpClient::Unconnected);
}

// A failed change of folder keeps the connection and the folder the server stands in; the
// reply to PWD is the server's own.
void tst_FtpClient::keepsOneConnectionAcrossFailures()
{
    FtpTestServer server;
    QVERIFY(server.start());
    // Making the file also makes the folder www, which the first change of folder needs.
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    FtpClient ftp;
    QList<int> states;
    connect(&ftp, &FtpClient::stateChanged, this, [&](int s) { states.append(s); });
    QStringList replies;
    connect(&ftp, &FtpClient::rawCommandReply, this, [&](int code, const QString &text) {
        replies.append(QString::number(code) + QLatin1Char(' ') + text);
    });
    int missing = 0;
    // Four commands are queued and only the last one fails, so its failure cannot hide an earlier
    // one: the failed ids must be exactly that one.
    const Outcome first = runCommands(ftp, [&] {
        ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
        ftp.login(server.user, server.password);
        ftp.cd(QStringLiteral("www"));
        missing = ftp.cd(QStringLiteral("nope"));
    });
    QCOMPARE(first.failedIds, QList<int>{missing});
    QVERIFY(ftp.errorString().startsWith(QStringLiteral("Changing directory failed:\n550")));
    QCOMPARE(ftp.state(), FtpClient::LoggedIn);
    QCOMPARE(states.last(), int(FtpClient::LoggedIn));

    const Outcome second = runCommands(ftp, [&] { ftp.rawCommand(QStringLiteral("PWD")); });
    QVERIFY(second.failedIds.isEmpty());
    // The slot has been connected since before the first batch, so a single reply also shows that
    // connecting, logging in and changing folder report nothing as raw replies.
    QCOMPARE(replies.size(), 1);
    // Still /www: the failed change to "nope" moved the server nowhere, and the second batch began
    // where the first one stopped.
    QVERIFY2(replies.first().startsWith(QStringLiteral("257 \"/www\"")), qPrintable(replies.first()));
    QCOMPARE(server.log().count(QStringLiteral("CONNECT")), 1);
    QCOMPARE(server.log().count(QStringLiteral("USER user")), 1);
}

void tst_FtpClient::uploadsDownloadsAndLists_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("pyftpdlib") << "plain";
    QTest::newRow("pyftpdlib, TLS") << "tls";
    // Each data connection must resume the control connection's TLS session there.
    QTest::newRow("vsftpd, TLS") << "vsftpd";
}

// One session: a large upload, ten small ones, a listing, a download and removals.
void tst_FtpClient::uploadsDownloadsAndLists()
{
    QFETCH(QString, mode);
    if (mode == QLatin1String("vsftpd") && !VsftpdTestServer::runsHere())
        QSKIP("vsftpd needs root to serve its chroot'ed folder");
    FtpTestServer server;
    QVERIFY(server.start(mode));
    QVERIFY(server.makeDir(QStringLiteral("www/dé jà")));
    FtpClient ftp;
    // The bytes are i * 7 modulo 256. As 7 is odd, each run of 256 bytes holds every value once,
    // NUL, CR and LF among them, so a transfer in text mode or one cut at a NUL would show in the
    // comparison.
    QByteArray payload(300000, Qt::Uninitialized);
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7);
    QList<qint64> progress;
    connect(&ftp, &FtpClient::dataTransferProgress, this, [&](qint64 done, qint64) { progress.append(done); });
    QList<UrlInfo> entries;
    connect(&ftp, &FtpClient::listInfo, this, [&](const UrlInfo &info) { entries.append(info); });
    QByteArray downloaded;
    int getId = 0;
    // The downloaded bytes are taken while the get command reports that it finished, because more
    // commands follow it in the queue. getId is captured by reference: it is set only when the
    // batch is queued, after this connection is made.
    connect(&ftp, &FtpClient::commandFinished, this, [&](int id, bool) {
        if (id == getId)
            downloaded = ftp.readAll();
    });
    const Outcome outcome = runCommands(ftp, [&] {
        ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
        ftp.login(server.user, server.password);
        ftp.cd(QStringLiteral("www/dé jà"));
        // In an FTP URL "#" would start a fragment and ";type=a" would ask for a text transfer. As
        // part of a file name both must reach the server unchanged, which the STOR line in the log
        // confirms further down.
        ftp.put(payload, QStringLiteral("a #1;type=a.bin"));
        for (int i = 0; i < 10; ++i)
            ftp.put(QByteArray::number(i).repeated(i + 1), QStringLiteral("p%1.html").arg(i));
        ftp.list();
        getId = ftp.get(QStringLiteral("a #1;type=a.bin"));
        // Removes p0, p3, p6 and p9, after the listing, which therefore still names all ten.
        for (int i = 0; i < 10; i += 3)
            ftp.remove(QStringLiteral("p%1.html").arg(i));
    });
    QVERIFY2(outcome.failedIds.isEmpty(), qPrintable(ftp.errorString()));
    // Connect, login, cd and the large upload make 4, the small uploads 10, the listing and the
    // download 2, the removals 4: 20 in all.
    QCOMPARE(outcome.finishedIds.size(), 20);
    const QString folder = server.rootPath() + QStringLiteral("/www/dé jà/");
    QFile stored(folder + QStringLiteral("a #1;type=a.bin"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), payload);
    for (int i = 0; i < 10; ++i) {
        QFile small(folder + QStringLiteral("p%1.html").arg(i));
        // Files whose number divides by 3 were removed. For those the open below fails and the
        // content check is passed over. The others hold their digit i + 1 times, so p2.html is
        // "222".
        QCOMPARE(small.exists(), i % 3 != 0);
        if (small.open(QIODevice::ReadOnly))
            QCOMPARE(small.readAll(), QByteArray::number(i).repeated(i + 1));
    }
    QCOMPARE(downloaded, payload);
    // The large file and the ten small ones; an entry for the folder itself or its parent would
    // raise the count.
    QCOMPARE(entries.size(), 11);
    const auto big = std::find_if(entries.cbegin(), entries.cend(),
                                  [](const UrlInfo &e) { return e.name() == QLatin1String("a #1;type=a.bin"); });
    QVERIFY(big != entries.cend());
    QCOMPARE(big->size(), qint64(payload.size()));
    QVERIFY(!progress.isEmpty());
    // Progress has to reach the full 300000 bytes; which steps come before that is left open.
    QVERIFY(progress.contains(payload.size()));
    const QStringList log = server.log();
    QCOMPARE(log.count(QStringLiteral("CONNECT")), 1);
    QVERIFY(log.contains(QStringLiteral("TYPE I")));
    QVERIFY(log.contains(QStringLiteral("STOR a #1;type=a.bin")));
    // Listed with MLSD, which names dot files too, where the server offers it: vsftpd does not,
    // and is asked for them.
    QVERIFY(log.contains(server.isVsftpd() ? QStringLiteral("LIST -a") : QStringLiteral("MLSD")));
    if (mode == QLatin1String("plain"))
        return;
    QVERIFY(log.indexOf(QStringLiteral("AUTH TLS")) >= 0);
    // TLS has to be agreed on before the user name is sent, or the login would cross the wire in
    // the clear. PROT P then asks for the same protection on data connections.
    QVERIFY(log.indexOf(QStringLiteral("AUTH TLS")) < log.indexOf(QStringLiteral("USER ") + server.user));
    QVERIFY(log.contains(QStringLiteral("PROT P")));
    if (!server.isVsftpd())
        return;
    // The control connection's handshake, then every data connection (eleven uploads, the
    // listing, the download) resuming its session.
    const QStringList tls = server.vsftpd().tlsConnections();
    QCOMPARE(tls.size(), 14);
    // The protocol version is read from the first entry instead of being written here, so the
    // check holds for whichever TLS version the two sides agree on.
    const QString version = tls.first().section(QLatin1Char(' '), 0, 0);
    QCOMPARE(tls.first(), version + QStringLiteral(" new"));
    QCOMPARE(tls.mid(1), QStringList(13, version + QStringLiteral(" resumed")));
}

// A line break in a name would let it issue a command of its own.
void tst_FtpClient::controlCharactersNeverReachTheServer()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("keep.html")));
    FtpClient ftp;
    int bad = 0;
    const Outcome outcome = runCommands(ftp, [&] {
        ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
        ftp.login(server.user, server.password);
        // Sent as it stands, this name would end the MKD line early and make "DELE keep.html" the
        // next command. The command has to fail by itself, with the connection and login before it
        // succeeding.
        bad = ftp.mkdir(QStringLiteral("x\r\nDELE keep.html"));
    });
    QCOMPARE(outcome.failedIds, QList<int>{bad});
    QVERIFY(QFile::exists(server.rootPath() + QStringLiteral("/keep.html")));

    FtpClient other;
    const QString password = QStringLiteral("pw\r\nDELE keep.html");
    const Outcome login = runCommands(other, [&] {
        other.connectToHost(QStringLiteral("127.0.0.1"), server.port);
        other.login(server.user, password);
    });
    // The same line break inside a password has to fail the login, and the message for it must not
    // repeat the password.
    QCOMPARE(login.failedIds.size(), 1);
    QVERIFY(!other.errorString().contains(password));
    QVERIFY(QFile::exists(server.rootPath() + QStringLiteral("/keep.html")));
    // The absence of MKD shows that the name was refused whole and not sent up to its line break.
    for (const QString &line : server.log())
        QVERIFY2(!line.startsWith(QStringLiteral("DELE")) && !line.startsWith(QStringLiteral("MKD")), qPrintable(line));
}

void tst_FtpClient::abortFailsCurrentAndDropsPending()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    FtpClient ftp;
    int loginId = 0;
    QList<int> started;
    connect(&ftp, &FtpClient::commandStarted, this, [&](int id) { started.append(id); });
    // The abort is timed from the start of the login, 200 ms later, so it meets a command in
    // progress and not an idle client. loginId must be set before that signal arrives, which holds
    // because the commands start only after they are queued.
    connect(&ftp, &FtpClient::commandStarted, this, [&](int id) {
        if (id == loginId)
            QTimer::singleShot(200, &ftp, [&] { ftp.abort(); });
    });
    const Outcome outcome = runCommands(ftp, [&] {
        ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
        loginId = ftp.login(server.user, server.password);
        ftp.rawCommand(QStringLiteral("PWD"));
    });
    QCOMPARE(outcome.failedIds, QList<int>{loginId});
    // Connect and login were started, PWD never was. A dropped command is not counted as failed
    // either: the login's id stands alone in failedIds.
    QCOMPARE(started.size(), 2);
    QVERIFY(outcome.doneError);
    QCOMPARE(ftp.state(), FtpClient::Unconnected);
}

void tst_FtpClient::refusedTransfersEndAtOnce_data()
{
    QTest::addColumn<QString>("mode");
    for (const char *mode : {"plain", "vsftpd", "pure-ftpd", "pure-ftpd-tls", "proftpd", "proftpd-tls"})
        QTest::newRow(mode) << QString::fromLatin1(mode);
}

// A download, listing and upload that the server refuses before any transfer leave a data
// connection the server never takes into use: real servers keep their side of it open, and
// ending it must not wait for them. The session goes on with a download of a file that exists.
void tst_FtpClient::refusedTransfersEndAtOnce()
{
    QFETCH(QString, mode);
    if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty())
        QSKIP(qPrintable(why));
    FtpTestServer server;
    QVERIFY(server.start(mode));
    const QByteArray payload(70000, 'q');
    QVERIFY(server.makeFile(QStringLiteral("www/there.bin"), payload));
    FtpClient ftp;
    // Used for the first login and again whenever a refusal has cost the connection. It changes to
    // www each time, as a new session starts in the server's root folder.
    const auto logIn = [&] {
        return runCommands(ftp, [&] {
                   ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
                   ftp.login(server.user, server.password);
                   ftp.cd(QStringLiteral("www"));
               })
            .failedIds.isEmpty();
    };
    QVERIFY2(logIn(), qPrintable(ftp.errorString()));

    QList<std::function<void()>> refusals{
        [&] { ftp.get(QStringLiteral("missing.bin")); },
        [&] { ftp.put(QByteArray("x"), QStringLiteral("no such folder/x.html")); },
    };
    // vsftpd lists a missing folder as an empty one.
    if (!server.isVsftpd())
        refusals << [&] { ftp.list(QStringLiteral("no such folder")); };
    // The counter is static and shared by all clients in the process, so only its change across
    // the refusals means anything.
    const int waitsBefore = FtpClient::dataConnectionWaits();
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 3; ++round) {
        for (const auto &refusal : refusals) {
            QVERIFY(runCommands(ftp, refusal).doneError);
            // The server's own refusal, whatever became of the connection.
            QVERIFY2(ftp.errorString().contains(QRegularExpression(QStringLiteral("\\n5\\d\\d "))),
                     qPrintable(ftp.errorString()));
            // ProFTPD over TLS resets the data connection as it refuses, which can leave libcurl a
            // reply behind: that connection is dropped and the next one logs in again.
            if (ftp.state() != FtpClient::LoggedIn) {
                // Only this server may lose the connection over a refusal; in any other mode a
                // lost connection fails the test here.
                QCOMPARE(mode, QStringLiteral("proftpd-tls"));
                QCOMPARE(ftp.state(), FtpClient::Unconnected);
                QVERIFY2(logIn(), qPrintable(ftp.errorString()));
            }
        }
    }
    // Read before the download, so that only the refusals and any new logins count. Six waits of 2
    // s would take 12 s and nine would take 18 s, so the limit of 6 s is crossed well before that.
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(FtpClient::dataConnectionWaits(), waitsBefore);
    // Six or nine refusals, each of which waited 2 s on these servers before.
    QVERIFY2(elapsed < 6000, qPrintable(QString::number(elapsed)));

    // Keeps the last total reported; -1 means that no progress signal came at all.
    qint64 announced = -1;
    connect(&ftp, &FtpClient::dataTransferProgress, this, [&](qint64, qint64 total) { announced = total; });
    QByteArray downloaded;
    int getId = 0;
    connect(&ftp, &FtpClient::commandFinished, this, [&](int id, bool) {
        if (id == getId)
            downloaded = ftp.readAll();
    });
    const Outcome got = runCommands(ftp, [&] { getId = ftp.get(QStringLiteral("there.bin")); });
    QVERIFY2(got.failedIds.isEmpty(), qPrintable(ftp.errorString()));
    QCOMPARE(downloaded, payload);
    // The size comes with the download's opening reply where the server names it.
    if (mode == QLatin1String("vsftpd") || mode.startsWith(QLatin1String("proftpd")))
        QCOMPARE(announced, qint64(payload.size()));
    const QStringList log = server.log();
    // The log can be empty for a server that keeps none, and then the commands cannot be checked.
    // Otherwise three rounds mean exactly three RETR lines, none of them repeated, and no SIZE
    // asked ahead of a download.
    if (!log.isEmpty()) {
        QVERIFY(log.contains(QStringLiteral("RETR missing.bin")));
        QCOMPARE(log.count(QStringLiteral("RETR missing.bin")), 3);
        QVERIFY(!log.contains(QStringLiteral("SIZE missing.bin")));
        QVERIFY(!log.contains(QStringLiteral("SIZE there.bin")));
    }
}

void tst_FtpClient::preliminaryReplyIsNoCompletion_data()
{
    QTest::addColumn<QString>("verb");
    // The message expected for the command, with %1 standing for the explanation that is the same
    // in every row.
    QTest::addColumn<QString>("format");
    QTest::newRow("DELE") << "DELE" << "Removing file failed:\n%1";
    QTest::newRow("RNTO") << "RNTO" << "Renaming file failed:\n%1";
    QTest::newRow("RMD") << "RMD" << "Removing directory failed:\n%1";
    QTest::newRow("MKD") << "MKD" << "Creating directory failed:\n%1";
}

// A command answered only with a preliminary reply, the connection then closed, failed: the
// server never said it was done. The connection goes with it; the next one starts afresh.
void tst_FtpClient::preliminaryReplyIsNoCompletion()
{
    QFETCH(QString, verb);
    QFETCH(QString, format);
    FtpTestServer server;
    // The server gives its preliminary reply only to the verb named here, so the login and the
    // change of folder work as usual and the failure belongs to the command under test.
    QVERIFY(server.start(QStringLiteral("plain"), {QStringLiteral("--preliminary-on"), verb}));
    QVERIFY(server.makeFile(QStringLiteral("www/page.html"), "page"));
    QVERIFY(server.makeDir(QStringLiteral("www/empty")));
    FtpClient ftp;
    const Outcome login = runCommands(ftp, [&] {
        ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
        ftp.login(server.user, server.password);
        ftp.cd(QStringLiteral("www"));
    });
    QVERIFY2(login.failedIds.isEmpty(), qPrintable(ftp.errorString()));
    int id = 0;
    const Outcome outcome = runCommands(ftp, [&] {
        // RNTO is the second half of a rename, so it is reached through rename() on a file that
        // exists.
        if (verb == QLatin1String("DELE"))
            id = ftp.remove(QStringLiteral("page.html"));
        else if (verb == QLatin1String("RNTO"))
            id = ftp.rename(QStringLiteral("page.html"), QStringLiteral("moved.html"));
        else if (verb == QLatin1String("RMD"))
            id = ftp.rmdir(QStringLiteral("empty"));
        else
            id = ftp.mkdir(QStringLiteral("new"));
    });
    QCOMPARE(outcome.failedIds, QList<int>{id});
    QCOMPARE(ftp.errorString(),
             format.arg(QStringLiteral("the server answered \"150 File status okay.\" and never said it was done.")));
    QCOMPARE(ftp.lastReplyCode(), 150);
    QCOMPARE(ftp.state(), FtpClient::Unconnected);
    const QString www = server.rootPath() + QStringLiteral("/www/");
    // The server did not carry out the command it answered this way: the file is neither removed
    // nor renamed, and the folder is still there.
    QVERIFY(QFileInfo::exists(www + QStringLiteral("page.html")));
    QVERIFY(QFileInfo::exists(www + QStringLiteral("empty")));
    QVERIFY(!QFileInfo::exists(www + QStringLiteral("moved.html")));

    // Asked again on a new connection, the other commands are answered as before.
    const Outcome again = runCommands(ftp, [&] {
        ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
        ftp.login(server.user, server.password);
        ftp.cd(QStringLiteral("www"));
        // The server still answers DELE with a preliminary reply only, so in that row nothing is
        // removed and the page stays. In the other rows the removal goes through and the page is
        // gone, which is what the last check tells apart.
        if (verb != QLatin1String("DELE"))
            ftp.remove(QStringLiteral("page.html"));
    });
    QVERIFY2(again.failedIds.isEmpty(), qPrintable(ftp.errorString()));
    QCOMPARE(QFileInfo::exists(www + QStringLiteral("page.html")), verb == QLatin1String("DELE"));
}

void tst_FtpClient::listingShowsDotFiles_data()
{
    QTest::addColumn<QString>("mode");
    // `extra` goes to the server as arguments that limit what it offers; `asked` is the exact run
    // of LIST and MLSD commands expected in its log.
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("MLSD") << "plain" << QStringList() << QStringList{"MLSD"};
    QTest::newRow("LIST -a") << "plain" << QStringList{"--no-mlsd"} << QStringList{"LIST -a"};
    // Refused once, the option is not asked again of that server.
    QTest::newRow("LIST -a refused") << "plain" << QStringList{"--no-mlsd", "--refuse-list-options"}
                                     << QStringList{"LIST -a", "LIST", "LIST"};
    QTest::newRow("vsftpd") << "vsftpd" << QStringList() << QStringList{"LIST -a"};
}

// Folders are listed in a form that names dot files, where the server knows one: vsftpd hides
// them from a plain LIST.
void tst_FtpClient::listingShowsDotFiles()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, extra);
    QFETCH(QStringList, asked);
    if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty())
        QSKIP(qPrintable(why));
    FtpTestServer server;
    QVERIFY(server.start(mode, extra));
    QVERIFY(server.makeFile(QStringLiteral("www/index.html")));
    QVERIFY(server.makeFile(QStringLiteral("www/.htaccess")));
    QVERIFY(server.makeFile(QStringLiteral("www/.index.html.dalvorinthe_part")));
    FtpClient ftp;
    QStringList names;
    connect(&ftp, &FtpClient::listInfo, this, [&](const UrlInfo &info) { names.append(info.name()); });
    // Remembers where the log stands before the session, so that the final check reads only what
    // this client asked for.
    const int logged = server.logSize();
    const Outcome outcome = runCommands(ftp, [&] {
        ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
        ftp.login(server.user, server.password);
        ftp.cd(QStringLiteral("www"));
        ftp.list();
    });
    QVERIFY2(outcome.failedIds.isEmpty(), qPrintable(ftp.errorString()));
    // A refused option is the one refusal the listing answers for itself.
    if (asked.size() > 1) {
        // The names from the first listing are cleared, or each file would be counted twice. Only
        // the row that expects more than one command lists a second time.
        names.clear();
        QVERIFY(runCommands(ftp, [&] { ftp.list(); }).failedIds.isEmpty());
    }
    names.removeAll(QStringLiteral("."));
    names.removeAll(QStringLiteral(".."));
    // Servers may list in any order. Sorted, a leading dot comes before letters, which puts the
    // two hidden names ahead of index.html as in the expected list.
    names.sort();
    const QStringList hidden{".htaccess", ".index.html.dalvorinthe_part"};
    // Without an option a server that hides dot files hides them.
    QCOMPARE(names, extra.contains(QStringLiteral("--refuse-list-options")) && mode != QLatin1String("plain")
                        ? QStringList{"index.html"}
                        : hidden + QStringList{"index.html"});
    // The filter keeps the log's order, so the comparison covers the order of the commands as well
    // as their number.
    QCOMPARE(server.log(logged).filter(QRegularExpression(QStringLiteral("^(LIST|MLSD)"))), asked);
}

// A program started while a login waits on the server holds none of the client's sockets: neither
// its connection nor libcurl's own.
void tst_FtpClient::childrenHoldNoSocketOfARun()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("plain"), {QStringLiteral("--silent-at"), QStringLiteral("USER")}));
    // Taken before the client exists, so that sockets the test process already holds are
    // subtracted below and only those of this run remain.
    const QSet<QString> before = socketsOf(QStringLiteral("/proc/self/fd"));
    FtpClient ftp;
    // Queued directly and not through runCommands, which would wait for a done signal while the
    // server is keeping the login unanswered.
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port);
    ftp.login(server.user, server.password);
    // Once the server has logged its silence, the connection is open and the login is hanging, so
    // the client's sockets exist and stay open while the child starts.
    QVERIFY(waitUntil([&] { return server.log().contains(QStringLiteral("SILENT")); }));
    const QSet<QString> run = socketsOf(QStringLiteral("/proc/self/fd")) - before;
    // The connection and libcurl's socket pair at least.
    QVERIFY2(run.size() >= 3, qPrintable(QStringList(run.values()).join(QLatin1Char(' '))));

    QProcess child;
    // $$ is the shell's own process id, so the listing shows the descriptors the started program
    // was given. ls -l prints each link's target, in the same "socket:[inode]" form that
    // socketsOf() collects.
    child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ls -l /proc/$$/fd/")});
    QVERIFY(QvTest::waitForProcess(child));
    const QString listed = QString::fromLocal8Bit(child.readAllStandardOutput());
    for (const QString &socket : run)
        QVERIFY2(!listed.contains(socket), qPrintable(listed));
    // An empty or failed listing would pass the loop above without proving anything, so the output
    // must show that descriptors were really listed.
    QVERIFY(listed.contains(QLatin1String("/proc/")) || listed.contains(QLatin1String("->")));
    // Ends the login that the server would otherwise leave waiting, before the client and the
    // server go out of scope.
    ftp.abort();
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, below the declaration; otherwise the program would not link.
QV_TEST_GUILESS_MAIN(tst_FtpClient)
#include "tst_FtpClient.moc"
