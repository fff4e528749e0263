/*
 * Tests a file copier on real files in a temporary folder, both for copies queued to a worker and
 * for copies made in the calling thread. A queued test calls copy, spins the event loop until the
 * done signal arrives, then checks bytes, signals and state. The tests that stop a running copy
 * install a gate as the copier's hook and keep a strict order: wait until the copy is held at a
 * given byte count, stop it, open the gate. Sources mostly hold a repeating run of digits, so
 * results are compared by content and not just by size.
 */
#include "backup/CopyGate.h"
#include "backup/QtFileCopier.h"
#include "support/FileBytes.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <QtTest>

namespace {

// Byte i is the digit i % 10, so pattern(12) gives "012345678901". A lost or repeated stretch
// shifts the digits after it, unless its length is a multiple of ten, and then the length of the
// result still differs.
QByteArray pattern(qint64 size)
{
    // Leaving the bytes unset is fine because the loop below writes each one.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('0' + i % 10);
    return bytes;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared here. A slot ending in _data
// isn't a test itself: it supplies the rows for the slot that has the same name without the
// suffix.
class TestQtFileCopier : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by name before each test and again before each data row, so rows can
    // reuse file names such as "source.bin" without meeting leftovers.
    void init();
    void progressInterval();
    void copiesInWorker();
    void refusesFolderAndBusy();
    void failureReportsError();
    void cancelAll();
    void cancelRunningCopy_data();
    void cancelRunningCopy();
    void stateAndFinishedPerRequest();
    void destroyedInItsOwnThread();
    void copiesHere();
    void copyHereRefuses_data();
    void copyHereRefuses();
    void copyHereStops_data();
    void copyHereStops();

private:
    // The folder of the current test or row. Replacing the pointer destroys the previous
    // QTemporaryDir, which removes its folder with everything in it.
    QScopedPointer<QTemporaryDir> dir;
    // Needs init() to have run, since it dereferences dir. It just builds the name; nothing has to
    // exist there.
    QString path(const QString &name) const { return dir->filePath(name); }
};

void TestQtFileCopier::init()
{
    dir.reset(new QTemporaryDir);
    // A failed check in init() makes Qt Test skip the test body, so no test works with a folder
    // that couldn't be created.
    QVERIFY(dir->isValid());
}

// Reads the default both through the getter and by name through the meta-object, so renaming or
// dropping the Qt property fails here too.
void TestQtFileCopier::progressInterval()
{
    QtFileCopier copier;
    QCOMPARE(copier.progressInterval(), 200);
    QCOMPARE(copier.property("progressInterval").toInt(), 200);
    copier.setProgressInterval(125);
    QCOMPARE(copier.progressInterval(), 125);
}

void TestQtFileCopier::copiesInWorker()
{
    // The size is odd, 1048593 bytes, so copying in blocks of any even size must end with a
    // partial block.
    const QByteArray bytes = pattern(1024 * 1024 + 17);
    QVERIFY(writeFileBytes(path(QStringLiteral("a.bin")), bytes));
    QVERIFY(writeFileBytes(path(QStringLiteral("b.bin")), "short"));
    // 27 bytes, to be replaced by the 5 of "short". If the destination were overwritten without
    // being cut to length, the old tail would show in the comparison below.
    QVERIFY(writeFileBytes(path(QStringLiteral("b-copy.bin")), "an older and longer content"));

    QtFileCopier copier;
    QSignalSpy done(&copier, &QtFileCopier::done);
    QSignalSpy progress(&copier, &QtFileCopier::dataTransferProgress);
    // Ids from 0; queued calls before the event loop runs are all accepted.
    QCOMPARE(copier.copy(path(QStringLiteral("a.bin")), path(QStringLiteral("a-copy.bin")), QtFileCopier::NeverAsk), 0);
    QCOMPARE(copier.copy(path(QStringLiteral("b.bin")), path(QStringLiteral("b-copy.bin")), QtFileCopier::NeverAsk), 1);
    QCOMPARE(copier.destinationFilePath(0), path(QStringLiteral("a-copy.bin")));
    // An id that no queued request holds gives an empty path.
    QCOMPARE(copier.destinationFilePath(7), QString());

    // One done signal covers both requests: it marks the end of the batch, not of a file. That is
    // why both copies can be checked right after it.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    // The argument of done is an error flag, so false means success.
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(fileBytes(path(QStringLiteral("a-copy.bin"))), bytes);
    QCOMPARE(fileBytes(path(QStringLiteral("b-copy.bin"))), QByteArray("short"));
    // Each file reports its full size once it is copied.
    QVERIFY(progress.contains(QVariantList({0, qint64(bytes.size())})));
    QVERIFY(progress.contains(QVariantList({1, qint64(5)})));
    // Finished requests are forgotten; a copy into a folder lands under the source's name.
    QCOMPARE(copier.destinationFilePath(0), QString());
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("into")));
    // Ids keep counting after the queue has drained, hence 2 after 0 and 1.
    QCOMPARE(copier.copy(path(QStringLiteral("b.bin")), path(QStringLiteral("into")), QtFileCopier::NeverAsk), 2);
    // Read before the event loop runs again, so the file name must have been added to the folder
    // within copy() itself. The folder therefore has to exist before that call.
    QCOMPARE(copier.destinationFilePath(2), path(QStringLiteral("into/b.bin")));
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 60000);
    QCOMPARE(fileBytes(path(QStringLiteral("into/b.bin"))), QByteArray("short"));
}

void TestQtFileCopier::refusesFolderAndBusy()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a.bin")), pattern(300000)));
    QtFileCopier copier;
    // Refused at the call itself with -1, and no id is used up: the first accepted copy below
    // still gets 0.
    QCOMPARE(copier.copy(dir->path(), path(QStringLiteral("elsewhere")), QtFileCopier::NeverAsk), -1);

    QSignalSpy done(&copier, &QtFileCopier::done);
    // Starts at 0, a value an accepted copy could return, so that -1 can come only from a refusal.
    int whileBusy = 0;
    bool asked = false;
    // Progress reaches us after the start of the copy and before its end: the copier is busy.
    connect(&copier, &QtFileCopier::dataTransferProgress, this, [&]() {
        // Progress may be signaled several times for one copy; the flag limits the nested attempt
        // to the first.
        if (!asked) {
            asked = true;
            whileBusy = copier.copy(path(QStringLiteral("a.bin")), path(QStringLiteral("c.bin")),
                                    QtFileCopier::NeverAsk);
        }
    });
    QCOMPARE(copier.copy(path(QStringLiteral("a.bin")), path(QStringLiteral("b.bin")), QtFileCopier::NeverAsk), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QVERIFY(asked);
    QCOMPARE(whileBusy, -1);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("c.bin"))));
    // Idle again: the next copy is accepted.
    QCOMPARE(copier.copy(path(QStringLiteral("a.bin")), path(QStringLiteral("c.bin")), QtFileCopier::NeverAsk), 1);
    // The id of 1 just above shows that the call refused while busy didn't use up a number either.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 60000);
}

// Unlike a folder, a missing source is accepted and gets an id. The failure comes later, through
// the error flag of done, so a caller can't rely on the return value of copy() alone.
void TestQtFileCopier::failureReportsError()
{
    QtFileCopier copier;
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copy(path(QStringLiteral("missing.bin")), path(QStringLiteral("x.bin")), QtFileCopier::NeverAsk), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("x.bin"))));
}

void TestQtFileCopier::cancelAll()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a.bin")), pattern(300000)));
    QtFileCopier copier;
    QSignalSpy done(&copier, &QtFileCopier::done);
    QSignalSpy canceled(&copier, &QtFileCopier::canceled);

    // Nothing queued: the cancel is dropped and the next copy goes through.
    copier.cancelAll();
    QCOMPARE(copier.copy(path(QStringLiteral("a.bin")), path(QStringLiteral("b.bin")), QtFileCopier::NeverAsk), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(canceled.size(), 0);
    QCOMPARE(fileBytes(path(QStringLiteral("b.bin"))), pattern(300000));

    // Queued requests are dropped: canceled, then done without error.
    QCOMPARE(copier.copy(path(QStringLiteral("a.bin")), path(QStringLiteral("c.bin")), QtFileCopier::NeverAsk), 1);
    QCOMPARE(copier.copy(path(QStringLiteral("a.bin")), path(QStringLiteral("d.bin")), QtFileCopier::NeverAsk), 2);
    // Called before the event loop has run, so neither request has started and no file may appear
    // for either.
    copier.cancelAll();
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 60000);
    // One canceled signal stands for both dropped requests, and the done that follows carries no
    // error: a cancel doesn't count as a failure.
    QCOMPARE(canceled.size(), 1);
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("c.bin"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("d.bin"))));
    QCOMPARE(copier.destinationFilePath(1), QString());
}

// In each row, point and copied say where the gate holds the running copy, files how many requests
// are queued, events the exact signals expected in order, and copies the destination files that
// must exist at the end.
void TestQtFileCopier::cancelRunningCopy_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<qint64>("copied");
    QTest::addColumn<int>("files");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("copies");

    // The enum values travel through the table as int and are cast back to CopyGate::Point in the
    // test.
    const int afterChunk = int(CopyGate::Point::AfterChunk);
    const int pastEnd = int(CopyGate::Point::PastEnd);
    const QStringList canceledThenDone{QStringLiteral("canceled"), QStringLiteral("done")};
    // Before the end of the copy: canceled, and no partial copy stays.
    QTest::newRow("after the first chunk") << afterChunk << qint64(CopyGate::kChunk) << 1 << canceledThenDone << QStringList();
    // Having every byte written isn't enough: until the copy is past its end a cancel still wins,
    // and the complete-looking file must be gone.
    QTest::newRow("after the last chunk") << afterChunk << qint64(CopyGate::kFileSize) << 1 << canceledThenDone << QStringList();
    // After it: the copy is done and whole; what is still queued is canceled.
    QTest::newRow("past the end") << pastEnd << qint64(CopyGate::kFileSize) << 1 << QStringList{QStringLiteral("done")}
                                  << QStringList{QStringLiteral("copy0.bin")};
    // The gate holds request 0 past its end, so copy0.bin stays whole, while request 1 is still
    // queued and is dropped. That is why canceled appears here but not in the row above.
    QTest::newRow("past the end of the first of two")
        << pastEnd << qint64(CopyGate::kFileSize) << 2 << canceledThenDone << QStringList{QStringLiteral("copy0.bin")};
}

void TestQtFileCopier::cancelRunningCopy()
{
    QFETCH(int, point);
    QFETCH(qint64, copied);
    QFETCH(int, files);
    QFETCH(QStringList, events);
    QFETCH(QStringList, copies);
    const QByteArray bytes = pattern(CopyGate::kFileSize);
    QVERIFY(writeFileBytes(path(QStringLiteral("source.bin")), bytes));
    QVERIFY(writeFileBytes(path(QStringLiteral("small.bin")), "small"));
    QtFileCopier copier;
    // The new copier numbers its requests from 0, so the gate is set for the first copy.
    CopyGate gate(0, CopyGate::Point(point), copied);
    copier.setCopyHook(gate.hook());
    // Both signals write to one list, because separate spies would give counts but not the order
    // between canceled and done.
    QStringList seen;
    connect(&copier, &QtFileCopier::canceled, this, [&] { seen << QStringLiteral("canceled"); });
    connect(&copier, &QtFileCopier::done, this,
            [&](bool error) { seen << (error ? QStringLiteral("done error") : QStringLiteral("done")); });
    for (int i = 0; i < files; ++i)
        QCOMPARE(copier.copy(path(QStringLiteral("source.bin")), path(QStringLiteral("copy%1.bin").arg(i)),
                             QtFileCopier::NeverAsk),
                 i);
    // The hold makes the result repeatable. Without it the copy could finish before cancelAll() is
    // reached, and rows that expect a cancel would fail now and then. The gate is opened after the
    // cancel, so the copy goes on with the cancel already in place.
    QVERIFY(gate.waitUntilHeld());
    copier.cancelAll();
    gate.open();
    // Waits for done, which ends the batch, and then compares the whole list once, so an
    // unexpected signal before done fails the test as well.
    QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("done")), 60000);
    QCOMPARE(seen, events);
    // Checks both names even when one request was queued; copy1.bin must be missing in every row.
    for (int i = 0; i < 2; ++i) {
        const QString name = QStringLiteral("copy%1.bin").arg(i);
        QCOMPARE(QFileInfo::exists(path(name)), copies.contains(name));
    }
    if (!copies.isEmpty())
        QCOMPARE(fileBytes(path(copies.first())), bytes);

    // Idle again, with no cancel left over: the next copy runs and succeeds.
    seen.clear();
    // The id depends on the row, 1 or 2, so the test just asks for an accepted copy.
    QVERIFY(copier.copy(path(QStringLiteral("small.bin")), path(QStringLiteral("small-copy.bin")),
                        QtFileCopier::NeverAsk) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(seen, QStringList{QStringLiteral("done")}, 60000);
    QCOMPARE(fileBytes(path(QStringLiteral("small-copy.bin"))), QByteArray("small"));

    // A cancel once the run is done finds nothing to stop.
    copier.cancelAll();
    QVERIFY(copier.copy(path(QStringLiteral("small.bin")), path(QStringLiteral("again.bin")),
                        QtFileCopier::NeverAsk) >= 0);
    // The list wasn't cleared after the previous copy, so success is a second "done" with no
    // "canceled" between the two.
    QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{QStringLiteral("done"), QStringLiteral("done")}), 60000);
    QCOMPARE(fileBytes(path(QStringLiteral("again.bin"))), QByteArray("small"));
}

// Each handler reads the state while it handles its signal, so the strings record what a connected
// slot would see at that moment. State 1 goes with a copy in progress, state 0 with the end of the
// batch.
void TestQtFileCopier::stateAndFinishedPerRequest()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a.bin")), pattern(2 * 1024 * 1024)));
    QtFileCopier copier;
    QStringList events;
    connect(&copier, &QtFileCopier::dataTransferProgress, this, [&](int id, qint64) {
        events << QStringLiteral("progress %1 state %2").arg(id).arg(int(copier.state()));
    });
    connect(&copier, &QtFileCopier::finished, this, [&](int id, bool error) {
        events << QStringLiteral("finished %1 %2 state %3").arg(id).arg(error).arg(int(copier.state()));
    });
    connect(&copier, &QtFileCopier::done, this,
            [&](bool) { events << QStringLiteral("done state %1").arg(int(copier.state())); });
    // Queued but not yet taken by the worker: still idle.
    QCOMPARE(copier.state(), QtFileCopier::Idle);
    QCOMPARE(copier.copy(path(QStringLiteral("a.bin")), path(QStringLiteral("b.bin")), QtFileCopier::NeverAsk), 0);
    QCOMPARE(copier.state(), QtFileCopier::Idle);
    QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("done state 0")), 60000);
    QVERIFY(events.contains(QStringLiteral("progress 0 state 1")));
    // A request is reported finished while the copier is still busy with it, then the batch is done.
    QCOMPARE(events.mid(events.size() - 2),
             (QStringList{QStringLiteral("finished 0 0 state 1"), QStringLiteral("done state 0")}));

    events.clear();
    QCOMPARE(copier.copy(path(QStringLiteral("missing.bin")), path(QStringLiteral("c.bin")), QtFileCopier::NeverAsk), 1);
    // The whole list is compared, so a missing source must give no progress at all. In "finished 1
    // 1 state 1" the first number is the id, the second the error flag.
    QTRY_COMPARE_WITH_TIMEOUT(events,
                              (QStringList{QStringLiteral("finished 1 1 state 1"), QStringLiteral("done state 0")}),
                              60000);
}

// A copier made, used and destroyed in a thread of its own, as a publication's is: the worker it
// lets go is deleted by the application's thread, here busy with its events all along, and nothing
// of it is touched after that. Many times over, so that a sanitizer build sees any late touch.
void TestQtFileCopier::destroyedInItsOwnThread()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a.bin")), pattern(4096)));
    for (int round = 0; round < 400; ++round) {
        const QString target = path(QStringLiteral("copy-%1.bin").arg(round));
        bool copied = false;
        // The lambda captures the locals of this round by reference. That holds because the thread
        // is waited for before the round ends.
        QThread *owner = QThread::create([&] {
            auto *copier = new QtFileCopier;
            // The loop belongs to the owner thread and is also the context of the connection, so
            // the handler runs in that thread and may quit the loop directly.
            QEventLoop loop;
            QObject::connect(copier, &QtFileCopier::done, &loop, [&](bool error) {
                copied = !error;
                loop.quit();
            });
            // The loop is entered only for an accepted copy; after a refusal no done would come to
            // end it.
            if (copier->copy(path(QStringLiteral("a.bin")), target, QtFileCopier::NeverAsk) >= 0)
                loop.exec();
            delete copier;
        });
        owner->start();
        // Polls instead of blocking in wait(), so that this thread goes on handling events while
        // the copier is being destroyed in the other.
        while (!owner->isFinished())
            QCoreApplication::processEvents();
        // Must come before copied is read: copied is a plain bool written by the other thread, and
        // wait() orders that write before the read.
        QVERIFY(owner->wait(QvTest::stateWait(60000)));
        delete owner;
        QVERIFY(copied);
        QCOMPARE(fileBytes(target).size(), 4096);
    }
    // The last workers let go are deleted now.
    QCoreApplication::processEvents();
}

QV_TEST_GUILESS_MAIN(TestQtFileCopier)
void TestQtFileCopier::copiesHere()
{
    // Three full blocks and a short one of 17 bytes. With these four blocks the test expects five
    // progress ticks, the first after one block and the last at the full size.
    const QByteArray bytes = pattern(3 * QtFileCopier::kBlockSize + 17);
    QVERIFY(writeFileBytes(path(QStringLiteral("a.bin")), bytes));
    QVERIFY(QFile::setPermissions(path(QStringLiteral("a.bin")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ExeOther));
    QVERIFY(writeFileBytes(path(QStringLiteral("old.bin")), "an older and longer content than the new one"));
    QVERIFY(writeFileBytes(path(QStringLiteral("short.bin")), "short"));

    QtFileCopier copier;
    // With the default interval of 200 a fast copy could skip ticks, and the exact count below
    // wouldn't hold.
    copier.setProgressInterval(0);
    QSignalSpy progress(&copier, &QtFileCopier::dataTransferProgress);
    QSignalSpy told(&copier, &QtFileCopier::stateChanged);
    QSignalSpy finished(&copier, &QtFileCopier::finished);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QSignalSpy errors(&copier, &QtFileCopier::error);
    // Done once it returns, in this thread, with no event loop run.
    QCOMPARE(copier.copyHere(path(QStringLiteral("a.bin")), path(QStringLiteral("a-copy.bin")), {}),
             QtFileCopier::NoError);
    QCOMPARE(fileBytes(path(QStringLiteral("a-copy.bin"))), bytes);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path(QStringLiteral("a-copy.bin"))).constData(), &info), 0);
    // 0641 is the mode set on the source: read and write for the owner, read for the group,
    // execute for others. It's an unusual mix, so a file created with a common default such as
    // 0644 wouldn't pass. The mask removes the file type bits.
    QCOMPARE(info.st_mode & 0777, mode_t(0641));
    // A tick a block, the last at the whole size, as they come; nothing said of a queue.
    QCOMPARE(progress.size(), 5);
    QCOMPARE(progress.first().at(1).toLongLong(), qint64(QtFileCopier::kBlockSize));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(bytes.size()));
    // Sizes can't be negative, so a sum of 0 means that none of the four signals was sent.
    QCOMPARE(told.size() + finished.size() + done.size() + errors.size(), 0);
    QCOMPARE(copier.state(), QtFileCopier::Idle);
    // Over an existing file, which it replaces whole; and beside it, queued copies still run.
    QCOMPARE(copier.copyHere(path(QStringLiteral("short.bin")), path(QStringLiteral("old.bin")), {}),
             QtFileCopier::NoError);
    QCOMPARE(fileBytes(path(QStringLiteral("old.bin"))), QByteArray("short"));
    QVERIFY(copier.copy(path(QStringLiteral("short.bin")), path(QStringLiteral("queued.bin")), QtFileCopier::NeverAsk) >= 0);
    // The count of 1 belongs to the queued copy; the two direct copies before it added none.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(fileBytes(path(QStringLiteral("queued.bin"))), QByteArray("short"));
}

// Each row names a source, a destination and the error code expected, with paths relative to the
// temporary folder.
void TestQtFileCopier::copyHereRefuses_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("expected");
    QTest::newRow("missing source") << QStringLiteral("missing.bin") << QStringLiteral("x.bin") << int(QtFileCopier::SourceDoesNotExist);
    QTest::newRow("folder as source") << QStringLiteral("folder") << QStringLiteral("x.bin") << int(QtFileCopier::SourceIsDirectory);
    // A plain blocking open of a FIFO for reading waits for a writer, and here none comes, so the
    // copier has to refuse it without hanging.
    QTest::newRow("FIFO as source") << QStringLiteral("fifo") << QStringLiteral("x.bin") << int(QtFileCopier::CannotOpenSourceFile);
    // The same on the writing side, where a blocking open would wait for a reader.
    QTest::newRow("FIFO as destination") << QStringLiteral("a.bin") << QStringLiteral("fifo") << int(QtFileCopier::CannotOpenDestinationFile);
    QTest::newRow("the source itself") << QStringLiteral("a.bin") << QStringLiteral("a.bin") << int(QtFileCopier::CannotOpenDestinationFile);
    // The names differ but lead to one file. Opening the link for writing with truncation would
    // empty the source before it was read, which the content check in the test would catch.
    QTest::newRow("a link to the source") << QStringLiteral("a.bin") << QStringLiteral("link") << int(QtFileCopier::CannotOpenDestinationFile);
    // The parent folder doesn't exist, and the copier is expected to fail instead of creating it.
    QTest::newRow("no such folder") << QStringLiteral("a.bin") << QStringLiteral("none/x.bin") << int(QtFileCopier::CannotOpenDestinationFile);
}

void TestQtFileCopier::copyHereRefuses()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(int, expected);
    // Every row gets the same set: a file, a folder, a FIFO and a symbolic link to the file. The
    // row then picks two names from it or names something that isn't there.
    QVERIFY(writeFileBytes(path(QStringLiteral("a.bin")), "the source, whole"));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
    QVERIFY(QFile::link(path(QStringLiteral("a.bin")), path(QStringLiteral("link"))));

    QtFileCopier copier;
    QSignalSpy errors(&copier, &QtFileCopier::error);
    QCOMPARE(int(copier.copyHere(path(source), path(destination), {})), expected);
    // Told as a queued copy tells it, once; the source untouched, nothing left at a new name.
    if (expected != QtFileCopier::SourceIsDirectory) {
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(1).value<QtFileCopier::Error>(), QtFileCopier::Error(expected));
    }
    // Matters most for the rows where the destination is the source or a link to it.
    QCOMPARE(fileBytes(path(QStringLiteral("a.bin"))), QByteArray("the source, whole"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("x.bin"))));
}

// byFlag picks the way to stop, true for the atomic flag given to copyHere and false for
// cancelAll(). point and copied place the hold, and whole says whether the copy is too far along
// to be stopped. A point of -1 means no hold, with the flag raised from the start.
void TestQtFileCopier::copyHereStops_data()
{
    QTest::addColumn<bool>("byFlag");
    QTest::addColumn<int>("point");
    QTest::addColumn<qint64>("copied");
    QTest::addColumn<bool>("whole");
    const int afterChunk = int(CopyGate::Point::AfterChunk);
    const int pastEnd = int(CopyGate::Point::PastEnd);
    QTest::newRow("cancel after the first block") << false << afterChunk << qint64(CopyGate::kChunk) << false;
    // All bytes are written but the end isn't passed, so the result is still Canceled and the file
    // is removed.
    QTest::newRow("cancel after the last block") << false << afterChunk << qint64(CopyGate::kFileSize) << false;
    QTest::newRow("cancel past the end") << false << pastEnd << qint64(CopyGate::kFileSize) << true;
    QTest::newRow("flag after the first block") << true << afterChunk << qint64(CopyGate::kChunk) << false;
    QTest::newRow("flag past the end") << true << pastEnd << qint64(CopyGate::kFileSize) << true;
    // Raised before the copy began: not one block written.
    QTest::newRow("flag before the copy") << true << -1 << qint64(0) << false;
}

void TestQtFileCopier::copyHereStops()
{
    QFETCH(bool, byFlag);
    QFETCH(int, point);
    QFETCH(qint64, copied);
    QFETCH(bool, whole);
    const QByteArray bytes = pattern(CopyGate::kFileSize);
    QVERIFY(writeFileBytes(path(QStringLiteral("source.bin")), bytes));
    const QString copy = path(QStringLiteral("copy.bin"));

    // The copier lives in the thread that copies; the stop comes from this one.
    QtFileCopier *copier = nullptr;
    // True from the start in the row with point -1, so copyHere finds the stop already raised.
    std::atomic<bool> stop{point < 0};
    std::atomic<int> result{-1};
    // Stays at -1 as long as the hook hasn't been called, which is how the last check tells that
    // no block was written.
    std::atomic<qint64> firstBlock{-1};
    // qMax turns the -1 of the row without a hold into 0, so the cast gets a usable value; that
    // row doesn't wait for the gate.
    CopyGate gate(CopyGate::kAnyRequest, CopyGate::Point(qMax(point, 0)), copied);
    // Guards copier, a plain pointer set by the other thread: it's written before release() and
    // read after tryAcquire() succeeds.
    QSemaphore made;
    QScopedPointer<QThread> thread(QThread::create([&] {
        QtFileCopier here;
        // Wraps the gate's hook to note the byte count of the first call. The note is taken before
        // the gate is called, because that call may hold the thread.
        here.setCopyHook([&, hook = gate.hook()](int id, qint64 atCopied, CopyGate::Point at) {
            if (firstBlock < 0)
                firstBlock = atCopied;
            hook(id, atCopied, at);
        });
        // The copier is a local of the thread's lambda, so this pointer is good only until
        // copyHere returns and the lambda ends.
        copier = &here;
        made.release();
        result = int(here.copyHere(path(QStringLiteral("source.bin")), copy, {}, &stop));
    }));
    thread->start();
    QVERIFY(made.tryAcquire(1, QvTest::stateWait(60000)));
    if (point >= 0) {
        // While the copy is held here, copyHere can't return, so the copier still exists when
        // cancelAll() is called on it from this thread. Using the pointer after gate.open() would
        // lose that guarantee.
        QVERIFY(gate.waitUntilHeldBlocking());
        if (byFlag)
            stop = true;
        else
            copier->cancelAll();
        gate.open();
    }
    // The thread must have ended before the result and the file are checked.
    QVERIFY(thread->wait(QDeadlineTimer(QvTest::stateWait(60000))));
    // A stop that comes past the end changes nothing: the result is NoError and the file stays. In
    // the other rows it is Canceled, with no file left behind.
    QCOMPARE(result.load(), int(whole ? QtFileCopier::NoError : QtFileCopier::Canceled));
    QCOMPARE(QFileInfo::exists(copy), whole);
    if (whole)
        QCOMPARE(fileBytes(copy), bytes);
    if (point < 0)
        QCOMPARE(firstBlock.load(), qint64(-1));
}

#include "tst_QtFileCopier.moc"
