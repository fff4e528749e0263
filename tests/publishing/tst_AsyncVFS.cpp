/*
 * Runs a worker thread that serves file requests one at a time against a temporary folder or a
 * local FTP test server, and checks which answers come back, in what order and how soon an abort
 * takes hold. Requests are queued before start(), the recorder turns each answer into a string,
 * and the test waits for the last expected one before finish() ends the worker and the whole list
 * is compared. Flags set through direct connections are written in the worker's own thread, so
 * they are atomics or semaphores.
 */
#include "backup/CopyGate.h"
#include "publishing/AsyncVFS.h"
#include "publishing/VirtualFileSystem.h"

#include "support/FileBytes.h"
#include "support/FtpTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Writes down the thread's answers in the order they arrive in the window thread.
class Recorder : public QObject
{
public:
    // The recorder is the context object of each connection, so answers sent by the worker are
    // queued and the lambdas run in the thread that made the recorder. That is why the lists need
    // no lock, and why nothing shows up until that thread processes its events.
    explicit Recorder(AsyncVFS *async)
    {
        connect(async, &AsyncVFS::commandBegin, this, [this](const QString &c) { events << "begin " + c; });
        // The result is part of the string, as in "finished list 0" for a failure, so comparing
        // one list checks order, command and outcome together.
        connect(async, &AsyncVFS::commandFinished, this, [this](const QString &c, bool ok) {
            events << "finished " + c + (ok ? " 1" : " 0");
        });
        connect(async, &AsyncVFS::infosReceived, this, [this](const VFSInformations &info) {
            events << QStringLiteral("infos");
            infos = info;
        });
        connect(async, &AsyncVFS::listReceived, this, [this](const VirtualFileList &entries) {
            events << QStringLiteral("list");
            listing = entries;
        });
        connect(async, &AsyncVFS::directoryCreated, this, [this](const QString &p) { events << "created " + p; });
        // The one-argument request that asks the question has the same name as this signal, so the
        // overload has to be picked by its signature.
        connect(async, qOverload<const QString &, bool>(&AsyncVFS::resourceExists), this, [this](const QString &p, bool exists) {
            events << "exists " + p + (exists ? " 1" : " 0");
        });
        connect(async, &AsyncVFS::fileUploaded, this, [this](const QString &from, const QString &to) {
            events << "uploaded " + from + " " + to;
        });
        connect(async, &AsyncVFS::dataReceived, this, [this](const QString &p, const QByteArray &bytes) {
            events << "data " + p + " " + QString::fromUtf8(bytes);
        });
        connect(async, &AsyncVFS::resourceRemoved, this, [this](const QString &p) { events << "removed " + p; });
        // Progress stays out of the event list because the number of reports may vary, which would
        // spoil the exact comparisons. Only the last byte count is kept, and the total is ignored.
        connect(async, &AsyncVFS::progressUpload, this, [this](const QString &file, qint64 done, qint64) {
            progressFiles << file;
            lastDone = done;
        });
    }

    QStringList events;
    VFSInformations infos;
    VirtualFileList listing;
    QStringList progressFiles;
    qint64 lastDone = 0;
};

// What a worker that gets its back-end and connects sends before its first request; the expected
// lists are appended to it.
const QStringList connected{QStringLiteral("begin connect"), QStringLiteral("finished connect 1")};

CustomConnexionSettings localSettings(const QString &folder)
{
    CustomConnexionSettings settings{QString(), QString()};
    settings.rootPath = folder;
    return settings;
}

// The server has to be started first, since its port is copied into the settings here.
CustomConnexionSettings ftpSettings(const FtpTestServer &server)
{
    CustomConnexionSettings settings(server.user, server.password);
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.port;
    settings.rootPath = QStringLiteral("/");
    return settings;
}

// The parent folder must already exist, as none is created. A short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The letters a to w repeat every 23 bytes: byte 22 is 'w' and byte 23 is 'a' again. As 23 is
// prime and not a likely divisor of a buffer size, a block copied twice, skipped or put at a wrong
// offset changes the content instead of going unnoticed.
QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 23);
    return bytes;
}

// An unreadable file gives a text of its own, so that it can't be mistaken for an empty one in a
// comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Ends the worker and delivers what it still sent.
void finish(AsyncVFS &async)
{
    // The abort drops requests still waiting, so call this only after the last expected answer has
    // arrived. The events are processed after the wait: by then the worker can't send more, and
    // what it queued is delivered in one go.
    async.abort();
    QVERIFY(async.wait(120000));
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs the private slots in this order, and a slot whose name ends in _data fills the
// table for the slot it is named after. Each test makes its own folder or server, so none depends
// on another having run.
class tst_AsyncVFS : public QObject
{
    Q_OBJECT

private slots:
    void withoutBackEnd();
    void servesRequestsInOrder();
    void failedCommandSendsNoResult();
    void fieldsReachBackEndUnchanged_data();
    void fieldsReachBackEndUnchanged();
    void uploadsKeepTheirOwnBytes();
    void removesEmptyFolderOnly();
    void abortDropsWaitingRequests();
    void stopBeforeTheWorkerRunsEndsIt();
    void destructorWaitsForCurrentCommand();
    void largeLocalCopy();
    void largeLocalCopyEndsAtAnyMoment();
    void servesFtpServer();
};

void tst_AsyncVFS::withoutBackEnd()
{
    // The expected warning is swallowed once by the first call. Any further one reaches the second
    // call and fails the test, so together they demand exactly one.
    QTest::ignoreMessage(QtWarningMsg, "Warning: using null wrapper in AsyncVFS.");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("null wrapper")));
    CustomConnexionSettings settings(QStringLiteral("me"), QString());
    AsyncVFS async(settings, 1);
    Recorder recorder(&async);
    async.list(QStringLiteral("/"));
    async.start();
    // Nothing aborts the worker here: without a back-end it has to end by itself, even with a
    // request waiting.
    QVERIFY(async.wait(120000));
    QCoreApplication::processEvents();
    // The queued list is never begun; a single failed answer under the name "invalid" replaces the
    // connection and all that would follow.
    QCOMPARE(recorder.events, QStringList{QStringLiteral("finished invalid 0")});
    QCOMPARE(async.getLastErrorKind(), 2);
    QVERIFY(!async.getStateFlag());
    QVERIFY(!async.isConnected());
    QCOMPARE(async.getConnectionSettings().login, QStringLiteral("me"));
}

void tst_AsyncVFS::servesRequestsInOrder()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a.txt")), "a"));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.list(dir.path());
    async.getInformations();
    async.start();
    // Answers from one thread are delivered in the order sent, so once the last one is here the
    // earlier ones are too.
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished getInformations 1")));
    finish(async);
    QCOMPARE(recorder.events, connected + QStringList({"begin list", "list", "finished list 1", "begin getInformations",
                                                       "infos", "finished getInformations 1"}));
    QCOMPARE(recorder.listing.size(), 1);
    // The entry's name carries its path, hence the comparison of its end only.
    QVERIFY(recorder.listing.first().name().endsWith(QLatin1String("/a.txt")));
    QVERIFY(recorder.infos.valid);
    QVERIFY(async.isStopped());
}

void tst_AsyncVFS::failedCommandSendsNoResult()
{
    QTemporaryDir dir;
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    // Both paths are missing, so both commands fail. The second one still being served shows that
    // a failure doesn't end the worker, and the absence of "list" and "data" shows that no empty
    // result is passed off as an answer.
    async.list(dir.filePath(QStringLiteral("missing")));
    async.getData(dir.filePath(QStringLiteral("missing.txt")));
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished getData 0")));
    finish(async);
    QCOMPARE(recorder.events,
             connected + QStringList({"begin list", "finished list 0", "begin getData", "finished getData 0"}));
    QVERIFY(!async.getLastErrorText().isEmpty());
}

void tst_AsyncVFS::fieldsReachBackEndUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("overwrite");
    // A bar or a percent sign would break a request that was packed into one separated string or
    // filled in through numbered placeholders. The last two rows cover the overwrite flag and a
    // path with nothing in it.
    QTest::newRow("bar") << "a|b" << true;
    QTest::newRow("percent") << "x%2y%1" << true;
    QTest::newRow("keep existing") << "plain.txt" << false;
    QTest::newRow("empty") << "" << true;
}

// The exists answer and the uploads show which path and flag the back-end was given.
void tst_AsyncVFS::fieldsReachBackEndUnchanged()
{
    QFETCH(QString, name);
    QFETCH(bool, overwrite);
    QTemporaryDir dir;
    // An empty name must stay an empty path: filePath() would turn it into the temporary folder
    // itself, which exists.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    if (!path.isEmpty())
        QVERIFY(writeFile(path, "old"));
    // The source name holds both special characters as well, so each of the two paths of putFile
    // is put to the test.
    const QString source = dir.filePath(QStringLiteral("source|%1.txt"));
    QVERIFY(writeFile(source, "file"));

    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.resourceExists(path);
    async.putFile(source, path, overwrite);
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished putFile 0"))
                || recorder.events.contains(QStringLiteral("finished putFile 1")));
    finish(async);

    // For "bar" the file exists and is replaced: "exists ... 1", then "uploaded" and "finished
    // putFile 1". For "keep existing" the answer is also 1, but the upload ends with 0 and the
    // file still reads "old". For "empty" it is "exists  0" and again a failed upload. The
    // question itself succeeds in all rows, so its "finished" is always 1.
    const bool exists = !path.isEmpty();
    const bool uploaded = exists && overwrite;
    QStringList expected = connected;
    expected << "begin resourceExists" << "exists " + path + (exists ? " 1" : " 0") << "finished resourceExists 1"
             << "begin putFile";
    if (uploaded)
        expected << "uploaded " + source + " " + path;
    expected << QStringLiteral("finished putFile ") + (uploaded ? "1" : "0");
    QCOMPARE(recorder.events, expected);
    if (exists)
        QCOMPARE(readFile(path), uploaded ? QByteArray("file") : QByteArray("old"));
}

void tst_AsyncVFS::uploadsKeepTheirOwnBytes()
{
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.bin"));
    const QString two = dir.filePath(QStringLiteral("two.bin"));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    // The length is given because the zero byte would end the literal early: 5 letters, the zero
    // and 5 more make 11. Without overwriting, the upload still succeeds, as the target isn't
    // there yet.
    async.putData(QByteArray("first\0bytes", 11), one, false);
    async.putData("second", two, true);
    async.getData(one);
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished getData 1")));
    finish(async);
    // An upload from memory has no source file, so "Memory Data" stands in the place of the source
    // path. Both uploads were queued before either ran, so swapped or shared bytes would show in
    // the files read below.
    QCOMPARE(recorder.events, connected + QStringList({"begin putData", "uploaded Memory Data " + one,
                                                       "finished putData 1", "begin putData",
                                                       "uploaded Memory Data " + two, "finished putData 1",
                                                       "begin getData",
                                                       "data " + one + " " + QString::fromUtf8("first\0bytes", 11),
                                                       "finished getData 1"}));
    QCOMPARE(readFile(one), QByteArray("first\0bytes", 11));
    QCOMPARE(readFile(two), QByteArray("second"));
}

void tst_AsyncVFS::removesEmptyFolderOnly()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("full"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("full/a.txt")), "a"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("empty"))));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.removeEmptyFolder(dir.filePath(QStringLiteral("full/")));
    async.removeEmptyFolder(dir.filePath(QStringLiteral("empty/")));
    async.start();
    // Both commands have the same name, so the wait goes by count: two events for the refused
    // folder and three for the removed one.
    QTRY_VERIFY(recorder.events.size() >= connected.size() + 5);
    finish(async);
    QCOMPARE(recorder.events, connected + QStringList({"begin removeEmptyFolder", "finished removeEmptyFolder 0",
                                                       "begin removeEmptyFolder",
                                                       "removed " + dir.filePath(QStringLiteral("empty/")),
                                                       "finished removeEmptyFolder 1"}));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("full/a.txt"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("empty"))));
}

void tst_AsyncVFS::abortDropsWaitingRequests()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    AsyncVFS async(ftpSettings(server), 2);
    Recorder recorder(&async);
    async.list(QStringLiteral("/www/"));
    async.start();
    // The abort must meet a command in progress, so wait until the list has begun. The three
    // requests queued next can't start while it is running.
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("begin list")));
    async.getData(QStringLiteral("/a.html"));
    async.resourceExists(QStringLiteral("/b.html"));
    async.removeResource(QStringLiteral("/c.html"));
    async.abort();
    QTRY_VERIFY_WITH_TIMEOUT(async.isFinished(), 5000);
    // Leaves time for a late answer to arrive, which would then show up as an extra event below.
    processEventsFor(300);
    // The interrupted command still reports its end, as a failure, while the dropped ones send
    // neither a beginning nor an end.
    QCOMPARE(recorder.events, connected + QStringList({"begin list", "finished list 0"}));
    QVERIFY(async.isStopped());
    QVERIFY(async.isAborted());
    QVERIFY(!async.isConnected());
}

// A stop that comes between start() and the worker's first step (here from the started signal,
// which the new thread sends before it runs) ends the worker before it connects or serves anything.
void tst_AsyncVFS::stopBeforeTheWorkerRunsEndsIt()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("x.html"));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    // The direct connection makes the lambda run inside the new thread, ahead of the worker's own
    // code; a queued one would come too late. The upload is requested after the stop, so the
    // missing target also shows that a request made then isn't served.
    connect(&async, &QThread::started, &async, [&] {
        async.stop();
        async.putData("x", target, true);
    }, Qt::DirectConnection);
    async.start();
    QTRY_VERIFY_WITH_TIMEOUT(async.isFinished(), 3000);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.events, QStringList());
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(async.isStopped());
}

// The window thread waits for the worker while the worker's transfer needs the window
// thread's events: the abort must end the transfer's wait, never deadlock.
void tst_AsyncVFS::destructorWaitsForCurrentCommand()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    auto async = std::make_unique<AsyncVFS>(ftpSettings(server), 2);
    // The window thread will be blocked in the destructor and can't receive queued answers, so
    // both flags are set directly from the worker's thread. Each keeps its value once true,
    // whatever command comes after.
    std::atomic<bool> begun{false};
    std::atomic<bool> ended{false};
    connect(async.get(), &AsyncVFS::commandBegin, async.get(),
            [&](const QString &c) { begun = begun || c == QLatin1String("putData"); }, Qt::DirectConnection);
    connect(async.get(), &AsyncVFS::commandFinished, async.get(),
            [&](const QString &c, bool ok) { ended = ended || (c == QLatin1String("putData") && !ok); },
            Qt::DirectConnection);
    async->putData("x", QStringLiteral("/x.html"), true);
    async->start();
    QTRY_VERIFY(begun.load());
    QElapsedTimer clock;
    clock.start();
    // Deletes the object while its upload is under way. The failed end must have been reported by
    // the time this returns, since the worker can't outlive the object.
    async.reset();
    QVERIFY(ended.load());
    QVERIFY(clock.elapsed() < 3000);
}

// A file the local back-end hands to its copier: the copier's reports reach the worker, whatever
// the window thread does meanwhile, here waiting for nothing but the answers.
void tst_AsyncVFS::largeLocalCopy()
{
    QTemporaryDir dir;
    // Three whole chunks and five bytes over, so the copy also has to deal with a last piece that
    // isn't full.
    const QByteArray bytes = pattern(3 * CopyGate::kChunk + 5);
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    // The folder "out" doesn't exist yet; the upload has to create it.
    const QString target = dir.filePath(QStringLiteral("out/big.bin"));
    QVERIFY(writeFileBytes(source, bytes));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.putFile(source, target, false);
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished putFile 1"))
                || recorder.events.contains(QStringLiteral("finished putFile 0")));
    finish(async);
    QCOMPARE(recorder.events, connected + QStringList({"begin putFile", "uploaded " + source + " " + target,
                                                       "finished putFile 1"}));
    QCOMPARE(fileBytes(target), bytes);
    QVERIFY(!recorder.progressFiles.isEmpty());
    // Progress is reported under the target's name, and the last report must reach the full size.
    QCOMPARE(recorder.progressFiles.last(), target);
    QCOMPARE(recorder.lastDone, qint64(bytes.size()));
}

// An abort, or the object's deletion without one, at any moment of a large local copy with three
// requests waiting: the copy ends within moments, whole at the target's name or not there, with
// nothing left beside it, the waiting requests dropped, and the destructor returns. The copier's
// worker is held mid-file and past its last cancel check, the worker is held as the command
// begins, and otherwise the abort lands wherever it may; many times over.
void tst_AsyncVFS::largeLocalCopyEndsAtAnyMoment()
{
    // The last name is the number of moments, so the remainder below runs from 0 to 6. With 350
    // rounds each moment gets 50.
    enum Moment { HeldMidFile, HeldPastEnd, DeletedHeldMidFile, AsCommandBegins, AnyMoment, DeletedAnyMoment,
                  RightAfterStart, Moments };
    QTemporaryDir dir;
    // Twelve chunks and a bit: the latest hold below comes after ten, so there is always something
    // left to copy.
    const qint64 size = 12 * CopyGate::kChunk + 7;
    const QByteArray bytes = pattern(size);
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    QVERIFY(writeFileBytes(source, bytes));
    // An end that takes longer than this is a hang, not a slow machine.
    const qint64 bound = 10000 * QvTest::timeCost;
    const int rounds = 350;
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        const Moment moment = Moment(round % Moments);
        const QString target = dir.filePath(QStringLiteral("out/%1.bin").arg(round));
        const QString other = dir.filePath(QStringLiteral("out/other-%1.txt").arg(round));
        auto async = std::make_unique<AsyncVFS>(localSettings(dir.path()), 0);
        AsyncVFS *raw = async.get();
        // The recorder is separate from the worker object and outlives it, so answers already
        // queued are still delivered after a round that deletes it.
        auto recorder = std::make_unique<Recorder>(raw);
        std::unique_ptr<CopyGate> gate;
        // Rounds 0, 7 and 14 hold the copy after 1, 8 and 5 chunks. As 7 and 10 share no factor,
        // the rounds of one moment go through all ten positions.
        if (moment == HeldMidFile || moment == DeletedHeldMidFile)
            gate = std::make_unique<CopyGate>(CopyGate::kAnyRequest, CopyGate::Point::AfterChunk,
                                              (1 + round % 10) * CopyGate::kChunk);
        else if (moment == HeldPastEnd)
            gate = std::make_unique<CopyGate>(CopyGate::kAnyRequest, CopyGate::Point::PastEnd, CopyGate::kAnyCount);
        if (gate) {
            // The hook is set before start(), so that the copy can't run past the point where it
            // should be held.
            auto *copier = raw->findChild<QtFileCopier *>();
            QVERIFY(copier);
            copier->setCopyHook(gate->hook());
        }
        std::atomic<bool> begun{false};
        QSemaphore atBegin;
        QSemaphore aborted;
        // Runs in the worker's thread, so waiting here keeps the worker from going on with the
        // copy. The wait has a limit, so a failed round can't leave the worker stuck for good.
        connect(raw, &AsyncVFS::commandBegin, raw, [&, moment](const QString &command) {
            if (command != QLatin1String("putFile"))
                return;
            begun = true;
            if (moment == AsCommandBegins) {
                atBegin.release();
                aborted.tryAcquire(1, QvTest::stateWait(120000));
            }
        }, Qt::DirectConnection);
        raw->putFile(source, target, true);
        raw->getInformations();
        raw->list(dir.path());
        raw->putData("x", other, true);
        raw->start();

        QElapsedTimer clock;
        // Polls without processing events: a trip through the event loop would delay the abort and
        // narrow the moments it can hit.
        const auto waitForBegin = [&] {
            QDeadlineTimer deadline(QvTest::stateWait(120000));
            while (!begun && !deadline.hasExpired())
                std::this_thread::yield();
            return begun.load();
        };
        bool deleted = false;
        switch (moment) {
        case HeldMidFile:
        case HeldPastEnd:
            QVERIFY(gate->waitUntilHeld());
            clock.start();
            // The abort comes before the gate opens, so the copier finds itself cancelled as soon
            // as it moves again. The other way round, the copy could finish first.
            raw->abort();
            gate->open();
            break;
        case DeletedHeldMidFile: {
            QVERIFY(gate->waitUntilHeld());
            // Let go only once the destructor has stopped the worker: the copy is cut from there.
            std::thread opener([&] {
                QDeadlineTimer deadline(QvTest::stateWait(120000));
                while (!raw->isStopped() && !deadline.hasExpired())
                    std::this_thread::yield();
                gate->open();
            });
            clock.start();
            async.reset();
            deleted = true;
            opener.join();
            break;
        }
        case AsCommandBegins:
            // The worker is now waiting in its begin signal. Aborting before releasing it makes
            // sure the command goes on with the abort already in place.
            QVERIFY(atBegin.tryAcquire(1, QvTest::stateWait(120000)));
            clock.start();
            raw->abort();
            aborted.release();
            break;
        case AnyMoment:
        case DeletedAnyMoment:
            QVERIFY(waitForBegin());
            // Spreads the delay over 0 to 19999 yields: round 4 gives 31676 % 20000 = 11676, round
            // 11 gives 7109. The count depends on the round alone, so a failing round's number
            // tells which delay it had.
            for (int i = round * 7919 % 20000; i > 0; --i)
                std::this_thread::yield();
            clock.start();
            if (moment == AnyMoment) {
                raw->abort();
            } else {
                async.reset();
                deleted = true;
            }
            break;
        // Nothing is waited for, so the abort may come before the worker has begun anything. The
        // second label only completes the switch; the remainder never reaches it.
        case RightAfterStart:
        case Moments:
            clock.start();
            raw->abort();
            break;
        }
        if (!deleted) {
            QVERIFY2(raw->wait(QvTest::stateWait(120000)), qPrintable(QString::number(round)));
            QVERIFY(raw->isStopped());
            // The lambda refers to this round's flag and semaphores, so the object must go before
            // they do.
            async.reset();
        }
        QVERIFY2(clock.elapsed() < bound, qPrintable(QStringLiteral("round %1 took %2 ms").arg(round).arg(clock.elapsed())));
        QCoreApplication::processEvents();

        const QStringList &events = recorder->events;
        const QString context = QStringLiteral("round %1: %2").arg(round).arg(events.join(QLatin1String(", ")));
        // The copy's side file next to the target must be gone in every round, whether the copy
        // was completed or cut.
        QVERIFY2(!QFileInfo::exists(VirtualFileSystem::sideName(target)), qPrintable(context));
        // An abort just after the copy's end may still make its command read as failed: what counts
        // is that the file is whole when its upload is told, and not there otherwise.
        const bool uploaded = events.contains(QStringLiteral("uploaded ") + source + QLatin1Char(' ') + target);
        if (uploaded)
            QVERIFY2(fileBytes(target) == bytes, qPrintable(context));
        else
            QVERIFY2(!QFileInfo::exists(target), qPrintable(context));
        // Held or told as it began, the copy never ends as a success.
        if (gate || moment == AsCommandBegins) {
            QVERIFY2(events.contains(QStringLiteral("finished putFile 0")) && !uploaded, qPrintable(context));
            QVERIFY2(!events.contains(QStringLiteral("begin getInformations")), qPrintable(context));
        }
        // None at all is allowed, since an abort right after the start may drop the copy before it
        // begins.
        QVERIFY2(events.count(QStringLiteral("begin putFile")) <= 1, qPrintable(context));
        // Without an upload the abort came before the copy was done, so the last request must have
        // been dropped too. After a completed one the worker may have gone further before the
        // abort, and nothing is asked of it.
        if (!uploaded) {
            ++failed;
            QVERIFY2(!events.contains(QStringLiteral("begin putData")), qPrintable(context));
        }
        QFile::remove(target);
        QFile::remove(other);
    }
    // The four held moments can't upload, which makes at least 200 failed rounds of 350, above the
    // 175 asked for. A lower count would mean that the aborts hardly ever met a running copy.
    QVERIFY(failed >= rounds / 2);
}

void tst_AsyncVFS::servesFtpServer()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("index.html")));
    AsyncVFS async(ftpSettings(server), 2);
    Recorder recorder(&async);
    const QByteArray big(300 * 1024, 'q');
    async.getInformations();
    async.listRemote(QStringLiteral("/"));
    async.putData(big, QStringLiteral("/up/big.bin"), true);
    async.start();
    // Waits for either outcome, so that a failed upload shows at once in the comparison instead of
    // using up the time limit.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.events.contains(QStringLiteral("finished putData 1"))
                                 || recorder.events.contains(QStringLiteral("finished putData 0")),
                             15000);
    finish(async);
    QCOMPARE(recorder.events, connected + QStringList({"begin getInformations", "infos", "finished getInformations 1",
                                                       "begin listRemote", "list", "finished listRemote 1",
                                                       "begin putData", "uploaded Memory Data /up/big.bin",
                                                       "finished putData 1"}));
    QVERIFY(recorder.infos.valid && recorder.infos.haveDisk && recorder.infos.haveWebHosting);
    bool found = false;
    // Looks for the one known file and ignores the rest, as the server's root may hold other
    // entries.
    for (const VirtualFile &entry : recorder.listing)
        found = found || entry.name() == QLatin1String("/index.html");
    QVERIFY(found);
    QVERIFY(!recorder.progressFiles.isEmpty());
    QCOMPARE(recorder.progressFiles.last(), QStringLiteral("/up/big.bin"));
    QCOMPARE(recorder.lastDone, qint64(big.size()));
    // Read straight from the server's folder on disk, so the check doesn't rely on the client that
    // made the upload.
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/up/big.bin")), big);
}

QV_TEST_GUILESS_MAIN(tst_AsyncVFS)
#include "tst_AsyncVFS.moc"
