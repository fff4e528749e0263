#include "PublisherFixture.h"

#include "publishing/PublicationJournal.h"
#include "publishing/PublicationMarker.h"

#include <QElapsedTimer>
#include <QtTest>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

// The first site, with the pages a later version of it drops.
SiteFiles siteWithDroppedPages()
{
    SiteFiles site = firstSite();
    site.insert(QStringLiteral("vrenk_0.html"), {"<html>zero</html>", QStringLiteral("v0")});
    site.insert(QStringLiteral("vrenk_1.html"), {"<html>one</html>", QStringLiteral("v1")});
    return site;
}

// The files the record names, as the next run reads it.
QStringList onRecord(const PublisherFixture &fixture)
{
    WebSiteSynchronizationStatus record;
    record.loadStatus(PublicationJournal::readRecord(fixture.synchroFile));
    return record.elements().keys();
}

// The last word of a run the user stopped.
const QString stoppedWords = QStringLiteral(
    "The publication was stopped before its end: what it did not send or remove goes with the next publication.");

// Stops a run from another thread, as the publication window does, once the server's log holds
// the line that says it has gone silent and a while more has gone by; the run's end disarms it.
class AbortOnSilence
{
public:
    AbortOnSilence(const FtpTestServer &server, const QString &line, int afterMs = 0)
        : server(server)
        , line(line)
        , afterMs(afterMs)
    {
    }
    ~AbortOnSilence()
    {
        disarm();
        if (worker.joinable())
            worker.join();
    }

    void arm(Publisher *publisher)
    {
        QObject::connect(publisher, &Publisher::publisherFinished, [this](bool) { disarm(); });
        worker = std::thread([this, publisher] {
            while (true) {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (ended)
                        return;
                    if (!seen.isValid() && server.log().contains(line))
                        seen.start();
                    if (seen.isValid() && seen.elapsed() >= afterMs) {
                        sinceAbort.start();
                        publisher->abort();
                        return;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    // The time from the abort to now; -1 when the run ended without one.
    qint64 elapsed()
    {
        if (worker.joinable())
            worker.join();
        return sinceAbort.isValid() ? sinceAbort.elapsed() : -1;
    }

private:
    void disarm()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ended = true;
    }

    const FtpTestServer &server;
    QString line;
    int afterMs = 0;
    QElapsedTimer seen;
    std::mutex mutex;
    bool ended = false;
    QElapsedTimer sinceAbort;
    std::thread worker;
};

} // namespace

// Publications to servers that answer in ways real ones do: a command told only under way, a
// server that stops answering.
class TestPublisherServerFaults : public QObject
{
    Q_OBJECT

private slots:
    void preliminaryReplyKeepsTheFilePending_data();
    void preliminaryReplyKeepsTheFilePending();
    void silentServerEndsTheRunInTime_data();
    void silentServerEndsTheRunInTime();
    void recordNotStoredIsNoSuccess_data();
    void recordNotStoredIsNoSuccess();
    void silenceFromTheLoginIsATimeOut_data();
    void silenceFromTheLoginIsATimeOut();
    void unreadUploadEndsTheRunInTime_data();
    void unreadUploadEndsTheRunInTime();
    void abortEndsAWaitOnASilentServer_data();
    void abortEndsAWaitOnASilentServer();
    void slowServerIsPublishedTo_data();
    void slowServerIsPublishedTo();
    void silenceOfOneConnectionIsATimeOut_data();
    void silenceOfOneConnectionIsATimeOut();
    void resetAtTheLoginIsALostConnection_data();
    void resetAtTheLoginIsALostConnection();
    void firstPublicationNeverWaitsOnThePoll();
};

void TestPublisherServerFaults::preliminaryReplyKeepsTheFilePending_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("DELE of a dropped page") << "DELE vrenk_0.html";
    QTest::newRow("RNTO of a page's new bytes") << "RNTO index.html";
}

// A server that answers a page's removal, or the rename of its new bytes over it, with "150"
// and then closes the connection has not done it: the page is not told done, the run is no
// success, and the next run, to a server that answers, does it.
void TestPublisherServerFaults::preliminaryReplyKeepsTheFilePending()
{
    QFETCH(QString, command);
    const bool removal = command.startsWith(QLatin1String("DELE"));
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    SiteFiles site = siteWithDroppedPages();
    QVERIFY(fixture.run(site).ok);
    if (removal)
        site.remove(QStringLiteral("vrenk_0.html"));
    else
        site.insert(QStringLiteral("index.html"), {"<html>home, again</html>", QStringLiteral("i2")});
    const QString page = removal ? QStringLiteral("vrenk_0.html") : QStringLiteral("index.html");
    const QByteArray before = readFile(fixture.siteRoot() + page);

    QVERIFY(fixture.startServer(QStringLiteral("plain"), {QStringLiteral("--preliminary-on"), command}));
    const RunRecord faulty = fixture.run(site);
    QCOMPARE(fixture.server.log().count(QStringLiteral("PRELIMINARY")), 1);
    QVERIFY2(!faulty.removals.contains(page) && !faulty.uploads.contains(page),
             qPrintable(faulty.removals.join(QLatin1Char(',')) + QLatin1Char('|') + faulty.uploads.join(QLatin1Char(','))));
    QCOMPARE(readFile(fixture.siteRoot() + page), before);
    if (removal) {
        // The server's own words come with the failure.
        QVERIFY2(faulty.messages.contains(QStringLiteral("Error removing file /www/vrenk_0.html: the server answered "
                                                         "\"150 File status okay.\" and never said it was done.")),
                 qPrintable(faulty.messages.join(QLatin1Char('|'))));
    } else {
        QVERIFY2(faulty.errorText.contains(QLatin1String("index.html"))
                     && faulty.errorText.contains(QLatin1String("never said it was done")),
                 qPrintable(faulty.errorText));
    }
    QVERIFY2(faulty.status != int(Publisher::Success) && faulty.status != int(Publisher::SuccessNothingToUpdate),
             qPrintable(QString::number(faulty.status)));
    QVERIFY(onRecord(fixture).contains(page));

    QVERIFY(fixture.startServer());
    const int logged = fixture.server.logSize();
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(next.status, int(Publisher::Success));
    const QStringList log = fixture.server.log(logged);
    if (removal) {
        QVERIFY(next.removals.contains(page));
        QVERIFY2(log.contains(QStringLiteral("DELE vrenk_0.html")), qPrintable(log.join(QLatin1Char('|'))));
        QVERIFY(!QFileInfo::exists(fixture.siteRoot() + page));
        QVERIFY(!onRecord(fixture).contains(page));
    } else {
        QVERIFY(next.uploads.contains(page));
        QVERIFY2(log.contains(QStringLiteral("RNTO index.html")), qPrintable(log.join(QLatin1Char('|'))));
        QCOMPARE(readFile(fixture.siteRoot() + page), QByteArray("<html>home, again</html>"));
        QVERIFY(!QFileInfo::exists(fixture.siteRoot() + QStringLiteral(".index.html.dalvorinthe_part")));
    }
    QCOMPARE(published(fixture), expected(fixture, site));
}

void TestPublisherServerFaults::silentServerEndsTheRunInTime_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("told");
    // Whichever page goes first.
    QTest::newRow("silent at the first removal")
        << "DELE" << "^The server stopped answering while (contact|vrenk_0|vrenk_1)\\.html was being removed\\.$";
    QTest::newRow("silent at the rename of the publication record")
        << "RNTO" << "^Nothing was sent or removed\\. The server stopped answering\\.$";
}

// A server that stops answering, its port and connection open, ends the run once the runner has
// heard nothing for its interval, asked at most once more: "Time Out", told in words that say
// the server went silent at that file, never that it closed the connection or that the user
// cancelled. What it was to remove stays on record, and a server that answers again gets it.
void TestPublisherServerFaults::silentServerEndsTheRunInTime()
{
    QFETCH(QString, command);
    QFETCH(QString, told);
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    SiteFiles site = siteWithDroppedPages();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(fixture.run(site).ok);
    // What a whole run costs this machine: the silent run does less besides its waits.
    const qint64 wholeRun = clock.elapsed();
    site.remove(QStringLiteral("contact.html"));
    site.remove(QStringLiteral("vrenk_0.html"));
    site.remove(QStringLiteral("vrenk_1.html"));
    site.insert(QStringLiteral("index.html"), {"<html>home, again</html>", QStringLiteral("i2")});

    QVERIFY(fixture.startServer(QStringLiteral("plain"), {QStringLiteral("--silent-at"), command}));
    // The program's own interval, not a test's.
    fixture.ftpTimeoutMs = FtpCommander().timeoutInterval();
    QCOMPARE(fixture.ftpTimeoutMs, 25000);
    clock.restart();
    const RunRecord silent = fixture.run(site);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(!silent.ok);
    QCOMPARE(silent.status, int(Publisher::TimeOut));
    QVERIFY2(QRegularExpression(told).match(silent.errorText).hasMatch(), qPrintable(silent.errorText));
    for (const QString &line : silent.messages + silent.console + QStringList{silent.errorText}) {
        QVERIFY2(!line.contains(QLatin1String("closed the connection")) && !line.contains(QLatin1String("bort")),
                 qPrintable(line));
    }
    // One interval, and at most one more for a second question, within a minute of the silence;
    // a timer may fire a little early.
    QVERIFY2(elapsed >= 23000 && elapsed < 60000 + wholeRun, qPrintable(QString::number(elapsed)));
    QVERIFY(silent.removals.isEmpty());
    QVERIFY(!silent.uploads.contains(QStringLiteral("index.html")));
    for (const char *page : {"contact.html", "vrenk_0.html", "vrenk_1.html"}) {
        QVERIFY(QFileInfo::exists(fixture.siteRoot() + QLatin1String(page)));
        QVERIFY2(onRecord(fixture).contains(QLatin1String(page)), page);
    }

    QVERIFY(fixture.startServer());
    fixture.ftpTimeoutMs = 5000;
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(next.status, int(Publisher::Success));
    for (const char *page : {"contact.html", "vrenk_0.html", "vrenk_1.html"})
        QVERIFY2(next.removals.contains(QLatin1String(page)), page);
    QCOMPARE(published(fixture), expected(fixture, site));
}

void TestPublisherServerFaults::recordNotStoredIsNoSuccess_data()
{
    QTest::addColumn<QStringList>("fault");
    QTest::addColumn<int>("status");
    // The run's first rename of the record goes as usual; its last one is the fault.
    QTest::newRow("150, then closed")
        << QStringList{"--preliminary-on", "RNTO .dalvorinthe_publication", "--fault-skip", "1"} << int(Publisher::Error);
    QTest::newRow("silent") << QStringList{"--silent-at", "RNTO", "--fault-skip", "1"} << int(Publisher::TimeOut);
}

// The run's last command puts the site's publication record in place over the one of its start.
// A server that answers it "150" and closes, or never answers, leaves the pages online and the
// record as the run's start wrote it: the run is no success, and says so; the next run compares
// every file, stores the record again, and leaves nothing beside it; the one after has nothing to do.
void TestPublisherServerFaults::recordNotStoredIsNoSuccess()
{
    QFETCH(QStringList, fault);
    QFETCH(int, status);
    const QString marker = QLatin1String(PublicationMarker::fileName);
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    SiteFiles site = siteWithDroppedPages();
    QVERIFY(fixture.run(site).ok);
    site.remove(QStringLiteral("vrenk_0.html"));

    QVERIFY(fixture.startServer(QStringLiteral("plain"), fault));
    const RunRecord faulty = fixture.run(site);
    QVERIFY(!faulty.ok);
    QCOMPARE(faulty.status, status);
    QVERIFY2(faulty.errorText.startsWith(QLatin1String("The pages are online, but the site's publication record could "
                                                       "not be stored on the server: "))
                 && faulty.errorText.endsWith(
                     QLatin1String(". The next publication compares every file with the server.")),
             qPrintable(faulty.errorText));
    QVERIFY(!QFileInfo::exists(fixture.siteRoot() + QStringLiteral("vrenk_0.html")));
    QCOMPARE(fixture.server.log().count(QStringLiteral("RNTO ") + marker), 2);
    // A server that still answers loses the bytes beside the record at once.
    const QString side = VirtualFileSystem::sideName(fixture.siteRoot() + marker);
    if (status == int(Publisher::Error))
        QVERIFY(!QFileInfo::exists(side));

    QVERIFY(fixture.startServer());
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(next.status, int(Publisher::Success));
    QVERIFY2(next.console.contains(QStringLiteral("This computer's last publication on the server did not finish: "
                                                  "every file is compared with the server.")),
             qPrintable(next.console.join(QLatin1Char('\n'))));
    QVERIFY(!QFileInfo::exists(side));
    PublicationMarker stored;
    QVERIFY(PublicationMarker::fromBytes(readFile(fixture.siteRoot() + marker), PublisherFixture::siteKey, &stored));
    QCOMPARE(stored.token, PublicationMarker::readToken(fixture.synchroFile));
    QVERIFY(!stored.files.contains(QStringLiteral("vrenk_0.html")));
    QVERIFY(stored.files.contains(QStringLiteral("vrenk_1.html")));
    QCOMPARE(published(fixture), expected(fixture, site));

    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisherServerFaults::silenceFromTheLoginIsATimeOut_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<QString>("silentLine");
    QTest::addColumn<bool>("atLogin");
    const QString plain = QStringLiteral("plain");
    for (const char *command : {"USER", "AUTH", "PASS", "FEAT", "PWD", "CWD"})
        QTest::newRow(command) << plain << QStringList{QStringLiteral("--silent-at"), QLatin1String(command)}
                               << QStringLiteral("SILENT") << true;
    // The session tickets a TLS 1.3 server sends after the handshake are no reply.
    QTest::newRow("USER over TLS") << QStringLiteral("tls") << QStringList{QStringLiteral("--silent-at"), "USER"}
                                   << QStringLiteral("SILENT") << true;
    // AUTH TLS taken, and no part taken in the handshake: not libcurl's own bound of minutes.
    QTest::newRow("TLS handshake") << plain << QStringList{QStringLiteral("--mute-handshake")}
                                   << QStringLiteral("MUTE") << true;
    // The run's first read: the record on the server, then the listing, each over a data
    // connection whose handshake libcurl waits for without returning.
    for (const char *command : {"EPSV", "TYPE", "RETR"})
        QTest::newRow(command) << plain << QStringList{QStringLiteral("--silent-at"), QLatin1String(command)}
                               << QStringLiteral("SILENT") << false;
    QTest::newRow("TLS handshake of a data connection")
        << QStringLiteral("tls") << QStringList{QStringLiteral("--mute-data-handshake")}
        << QStringLiteral("MUTE DATA") << false;
}

// A server that goes silent at any step of the login, or as the run first reads from it, ends the
// run "Time Out" in words that say so, never that the site's publication record could not be read.
void TestPublisherServerFaults::silenceFromTheLoginIsATimeOut()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, serverArguments);
    QFETCH(QString, silentLine);
    QFETCH(bool, atLogin);
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    site.remove(QStringLiteral("contact.html"));
    QVERIFY(fixture.startServer(mode, serverArguments));
    const int logged = fixture.server.logSize();
    QElapsedTimer clock;
    clock.start();
    const RunRecord silent = fixture.run(site);
    const qint64 elapsed = clock.elapsed();
    const QStringList log = fixture.server.log(logged);
    QVERIFY2(log.contains(silentLine), qPrintable(log.join(QLatin1Char('|'))));
    QVERIFY(!silent.ok);
    QCOMPARE(silent.status, int(Publisher::TimeOut));
    QCOMPARE(silent.errorText, QStringLiteral("Nothing was sent or removed. ")
                                   + (atLogin ? QStringLiteral("The server did not answer at the login.")
                                              : QStringLiteral("The server stopped answering.")));
    // One interval, at most one more question; a timer may fire a little early.
    QVERIFY2(elapsed >= fixture.ftpTimeoutMs - 500 && elapsed < (3 * fixture.ftpTimeoutMs + 5000) * QvTest::timeCost,
             qPrintable(QString::number(elapsed)));
    QVERIFY(changingCommands(log).isEmpty());
    // No password goes in clear while the handshake is awaited.
    if (serverArguments.contains(QLatin1String("--mute-handshake")))
        QVERIFY(!log.join(QLatin1Char('|')).contains(QLatin1String("PASS")));
    QVERIFY(QFileInfo::exists(fixture.siteRoot() + QStringLiteral("contact.html")));
}

void TestPublisherServerFaults::unreadUploadEndsTheRunInTime_data()
{
    QTest::addColumn<int>("size");
    // Whole in the sockets' buffers, where libcurl waits for the server's answer without
    // returning; or far past them, where the upload itself stalls.
    QTest::newRow("a small file") << 4096;
    QTest::newRow("a large file") << (24 << 20);
}

// A server that takes an upload's data connection into use, answers, and never reads it: the run
// ends "Time Out" once the runner has heard nothing for its interval, not at libcurl's own bound of
// a minute; the file is not told sent, and a server that reads again gets it.
void TestPublisherServerFaults::unreadUploadEndsTheRunInTime()
{
    QFETCH(int, size);
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    const QByteArray bytes(size, 'u');
    site.insert(QStringLiteral("media/unread.bin"), {bytes, QStringLiteral("u1")});

    QVERIFY(fixture.startServer(QStringLiteral("plain"),
                                {QStringLiteral("--unread-store"), QStringLiteral("unread.bin")}));
    QElapsedTimer clock;
    clock.start();
    const RunRecord stalled = fixture.run(site);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(fixture.server.log().contains(QStringLiteral("UNREAD")));
    QVERIFY(!stalled.ok);
    QCOMPARE(stalled.status, int(Publisher::TimeOut));
    QCOMPARE(stalled.errorText, QStringLiteral("The server stopped answering while media/unread.bin was being sent."));
    QVERIFY(!stalled.uploads.contains(QStringLiteral("media/unread.bin")));
    QVERIFY2(elapsed < (2 * fixture.ftpTimeoutMs + 5000) * QvTest::timeCost, qPrintable(QString::number(elapsed)));

    QVERIFY(fixture.startServer());
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("media/unread.bin")), bytes);
}

void TestPublisherServerFaults::abortEndsAWaitOnASilentServer_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<QString>("silentLine");
    QTest::addColumn<int>("afterMs");
    QTest::newRow("no greeting") << "plain" << QStringList{"--silent-at", "GREETING"} << "CONNECT SILENT" << 0;
    QTest::newRow("no answer to USER") << "plain" << QStringList{"--silent-at", "USER"} << "SILENT" << 0;
    QTest::newRow("no TLS handshake") << "plain" << QStringList{"--mute-handshake"} << "MUTE" << 0;
    QTest::newRow("no answer as the record is read") << "plain" << QStringList{"--silent-at", "RETR"} << "SILENT"
                                                     << 0;
    // The record's download answered, libcurl waits for the handshake without returning.
    QTest::newRow("no TLS handshake of a data connection")
        << "tls" << QStringList{"--mute-data-handshake"} << "RETR .dalvorinthe_publication" << 1500;
}

// The user stops a run while the server says nothing at the login, in a handshake or as the run
// reads the record there: the run ends within moments, as it does during an upload, not at the
// run's bound, and says that the user stopped it.
void TestPublisherServerFaults::abortEndsAWaitOnASilentServer()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, serverArguments);
    QFETCH(QString, silentLine);
    QFETCH(int, afterMs);
    PublisherFixture fixture(PublisherFixture::Ftp);
    // Far past what the stop may take, whatever the build.
    fixture.ftpTimeoutMs = 60000;
    QVERIFY(fixture.startServer());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    site.remove(QStringLiteral("contact.html"));
    QVERIFY(fixture.startServer(mode, serverArguments));
    const int logged = fixture.server.logSize();
    AbortOnSilence stop(fixture.server, silentLine, afterMs);
    const RunRecord cut = fixture.run(site, [&](ScriptedPublisher &publisher) { stop.arm(&publisher); });
    const qint64 elapsed = stop.elapsed();
    const QStringList log = fixture.server.log(logged);
    QVERIFY2(elapsed >= 0, qPrintable(log.join(QLatin1Char('|'))));
    QVERIFY2(elapsed < 3000 * QvTest::timeCost, qPrintable(QString::number(elapsed)));
    QVERIFY(!cut.ok);
    QCOMPARE(cut.status, int(Publisher::AbortByUser));
    QCOMPARE(cut.errorText, stoppedWords);
    QVERIFY(changingCommands(log).isEmpty());
    QVERIFY(QFileInfo::exists(fixture.siteRoot() + QStringLiteral("contact.html")));
}

void TestPublisherServerFaults::slowServerIsPublishedTo_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("plain") << "plain";
    QTest::newRow("TLS") << "tls";
}

// A server that takes most of the quiet bound to answer each command, and far longer than the
// bound for the whole login or the whole run, is published to: the bound is on silence.
void TestPublisherServerFaults::slowServerIsPublishedTo()
{
    QFETCH(QString, mode);
    PublisherFixture fixture(PublisherFixture::Ftp);
    fixture.ftpTimeoutMs = 1500 * QvTest::timeCost;
    const int delay = fixture.ftpTimeoutMs * 3 / 5;
    QVERIFY(fixture.startServer(mode, {QStringLiteral("--reply-delay-ms"), QString::number(delay)}));
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("i1")});
    QElapsedTimer clock;
    clock.start();
    const RunRecord slow = fixture.run(site);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(slow.ok, qPrintable(slow.errorText));
    QCOMPARE(slow.status, int(Publisher::Success));
    QCOMPARE(published(fixture), expected(fixture, site));
    // Many times the bound in all: no bound on the login or the run as a whole was met.
    QVERIFY2(elapsed > 4 * fixture.ftpTimeoutMs, qPrintable(QString::number(elapsed)));
}

void TestPublisherServerFaults::silenceOfOneConnectionIsATimeOut_data()
{
    QTest::addColumn<QStringList>("fault");
    QTest::addColumn<QString>("told");
    // The next run's first write is the record, sent beside its place.
    QTest::newRow("the record's first write")
        << QStringList{"--silent-at", "STOR"} << "Nothing was sent or removed. The server stopped answering.";
    QTest::newRow("the record's last rename")
        << QStringList{"--silent-at", "RNTO", "--fault-skip", "1"}
        << "The pages are online, but the site's publication record could not be stored on the server: the "
           "server stopped answering. The next publication compares every file with the server.";
    QTest::newRow("the removal of an emptied folder")
        << QStringList{"--silent-at", "RMD"} << "The server stopped answering while old/ was being removed.";
}

// A server that stops answering on one connection and serves the next as usual is silent all the
// same: the run ends "Time Out" and says so once, wherever the silence came, never as an error of
// the record's or a folder left for another reason.
void TestPublisherServerFaults::silenceOfOneConnectionIsATimeOut()
{
    QFETCH(QStringList, fault);
    QFETCH(QString, told);
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    site.remove(QStringLiteral("old/page.html"));
    QVERIFY(fixture.startServer(QStringLiteral("plain"), fault + QStringList{QStringLiteral("--silent-once")}));
    const int logged = fixture.server.logSize();
    const RunRecord silent = fixture.run(site);
    QVERIFY2(fixture.server.log(logged).contains(QStringLiteral("SILENT")),
             qPrintable(fixture.server.log(logged).join(QLatin1Char('|'))));
    QVERIFY(!silent.ok);
    QCOMPARE(silent.status, int(Publisher::TimeOut));
    QCOMPARE(silent.errorText, told);

    QVERIFY(fixture.startServer());
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY(!QFileInfo::exists(fixture.siteRoot() + QStringLiteral("old")));
}

void TestPublisherServerFaults::resetAtTheLoginIsALostConnection_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("command");
    QTest::newRow("USER") << "plain" << "USER";
    QTest::newRow("PASS") << "plain" << "PASS";
    QTest::newRow("PWD") << "plain" << "PWD";
    QTest::newRow("PBSZ, over TLS") << "tls" << "PBSZ";
}

// A server that resets the connection at any step of the login has refused nothing: the run says
// that the connection was lost, never that the password is wrong, and the next one logs in.
void TestPublisherServerFaults::resetAtTheLoginIsALostConnection()
{
    QFETCH(QString, mode);
    QFETCH(QString, command);
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer(mode, {QStringLiteral("--reset-on"), command}));
    const SiteFiles site = firstSite();
    const RunRecord reset = fixture.run(site);
    QVERIFY2(fixture.server.log().contains(QStringLiteral("RESET")), qPrintable(fixture.server.log().join(QLatin1Char('|'))));
    QVERIFY(!reset.ok);
    QCOMPARE(reset.status, int(Publisher::Error));
    QCOMPARE(reset.errorText, QStringLiteral("Nothing was sent or removed. The server reset the connection at the login."));

    QVERIFY(fixture.startServer(mode));
    QVERIFY2(fixture.run(site).ok, qPrintable(fixture.server.log().join(QLatin1Char('|'))));
}

// Every step of a first publication follows the server's answer at once: none waits for the
// client's own poll, whatever bounds libcurl keeps.
void TestPublisherServerFaults::firstPublicationNeverWaitsOnThePoll()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    SiteFiles site;
    for (int i = 0; i < 400; ++i)
        site.insert(QStringLiteral("p%1/page%2.html").arg(i % 8).arg(i),
                    {QByteArray("<html>") + QByteArray::number(i) + "</html>", QStringLiteral("v%1").arg(i)});
    const int before = FtpClient::quietClockSteps();
    const RunRecord first = fixture.run(site);
    QVERIFY2(first.ok, qPrintable(first.errorText));
    QCOMPARE(first.uploads.size(), 400);
    QCOMPARE(FtpClient::quietClockSteps() - before, 0);
}

QV_TEST_MAIN(TestPublisherServerFaults)
#include "tst_PublisherServerFaults.moc"
