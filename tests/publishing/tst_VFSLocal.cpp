/*
 * Checks VFSLocal against real files in a temporary folder: writing from memory or from a file,
 * listing, reading, removing, aborting and running into a write error. QtTest calls init() before
 * each test function and each data row, so no case sees files of another. Files of up to 102400
 * bytes are written directly and larger ones go through the QtFileCopier child of the back-end,
 * which is why sizes such as 150000 recur. Tests reach that child through copierOf() to watch it,
 * slow its timer or hold its worker. Outcomes are read from the return value, the last error, the
 * progressUpload signals and the files on disk, including the side name written beside a target.
 */
#include "backup/CopyGate.h"
#include "publishing/VFSLocal.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {

// Repeats the 23 letters 'a' to 'w'. As 23 shares no factor with a power of two, a block that is
// dropped, doubled or misplaced shows up in a comparison: byte 0 is 'a', but byte 4096 is 'c',
// since 4096 % 23 is 2.
QByteArray pattern(qint64 size)
{
    // The buffer starts with undefined content; the loop below must set all of it.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 23);
    return bytes;
}

// Lowers this process's file-size limit for one test; writes beyond it fail instead of signalling.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The limits are read first, as both the lowered copy and the restore in the destructor
        // are built on them.
        getrlimit(RLIMIT_FSIZE, &saved);
        // The default action of SIGXFSZ ends the process. With it ignored, a write past the limit
        // fails with EFBIG, whose text is "File too large". This comes before the limit drops, so
        // the signal can't strike in between.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        // Just the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        lowered.rlim_cur = bytes;
        ok = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // Undoes the constructor in reverse: the limit goes back up while the signal is still ignored,
    // then the old handler returns. Both belong to the whole process, so an instance should live
    // no longer than the write it is meant to cut short.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // Stays false if the limit could not be lowered. Check it before relying on a write to fail.
    bool ok = false;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// Finds the copier by type among the QObject descendants of the back-end. The pointer is null if
// there is none, and it must not be used once the back-end has been destroyed.
QtFileCopier *copierOf(VFSLocal &vfs)
{
    return vfs.findChild<QtFileCopier *>();
}

} // namespace

class TestVFSLocal : public QObject
{
    Q_OBJECT

private slots:
    // QtTest recognises this name and runs it as setup, not as a test. A slot ending in _data
    // supplies the rows for the slot of the same name without that ending.
    void init();
    void putFileBySize_data();
    void putFileBySize();
    void overwrite_data();
    void overwrite();
    void putDataCreatesFolders();
    void listing();
    void removeCreateAndRead();
    void removeEmptyFolderOnly();
    void largeCopyEndsWithTheCopy();
    void abortDuringLargeCopy();
    void abortAtEveryMomentOfLargeCopy();
    void largeCopyAfterIdleAbort();
    void writeCutShort_data();
    void writeCutShort();

private:
    // Owns the folder on disk as well as the object: deleting the QTemporaryDir removes the folder
    // and what is in it.
    QScopedPointer<QTemporaryDir> dir;
    // Takes a relative name and creates nothing; subfolders in the name have to be made by the
    // code under test or by the test itself.
    QString path(const QString &name) const { return dir->filePath(name); }
};

void TestVFSLocal::init()
{
    // The new folder is made before reset() deletes the old one. Paths kept from an earlier test
    // are invalid from here on.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

// The first two rows sit on either side of the switch between the two ways of copying: 102400
// bytes (100 * 1024) still go directly, one byte more goes through the copier. Moving that
// threshold means changing these rows, and the sizes in other tests that count on it.
void TestVFSLocal::putFileBySize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("throughCopier");
    QTest::newRow("102400 bytes: direct") << qint64(102400) << false;
    QTest::newRow("102401 bytes: copier") << qint64(102401) << true;
    QTest::newRow("3 MB: copier") << qint64(3 * 1024 * 1024) << true;
}

void TestVFSLocal::putFileBySize()
{
    QFETCH(qint64, size);
    QFETCH(bool, throughCopier);
    const QByteArray bytes = pattern(size);
    QVERIFY(writeFileBytes(path(QStringLiteral("source.bin")), bytes));
    // The folder "out" does not exist yet, so putFile() has to create it.
    const QString target = path(QStringLiteral("out/target.bin"));

    VFSLocal vfs;
    QVERIFY(vfs.connect(CustomConnexionSettings(QString(), QString())));
    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);
    // Only a copy through the copier passes its hook.
    bool copierCopied = false;
    copierOf(vfs)->setCopyHook([&copierCopied](int, qint64, QtFileCopier::HookPoint) { copierCopied = true; });

    QVERIFY(vfs.putFile(path(QStringLiteral("source.bin")), target, false));
    QCOMPARE(vfs.getLastErrorText(), QString());
    QCOMPARE(fileBytes(target), bytes);
    QCOMPARE(copierCopied, throughCopier);
    QVERIFY(!progress.isEmpty());
    // A direct write reports once, at its end. The number of reports from the copier depends on
    // timing, so it is left open.
    if (!throughCopier)
        QCOMPARE(progress.size(), 1);
    // The signal carries the target, the bytes done and the total. The total must be right in each
    // report, not just the last. std::as_const keeps the loop from detaching the list.
    for (const QList<QVariant> &tick : std::as_const(progress)) {
        QCOMPARE(tick.at(0).toString(), target);
        QCOMPARE(tick.at(2).toLongLong(), size);
    }
    QCOMPARE(progress.last().at(1).toLongLong(), size);
}

// Size 10 takes the direct way and 200000 the copier, so the rule about existing targets is
// checked on both, and for putData().
void TestVFSLocal::overwrite_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("force");
    QTest::newRow("putData, no force") << false << qint64(10) << false;
    QTest::newRow("putData, force") << false << qint64(10) << true;
    QTest::newRow("putFile small, no force") << true << qint64(10) << false;
    QTest::newRow("putFile small, force") << true << qint64(10) << true;
    QTest::newRow("putFile large, no force") << true << qint64(200000) << false;
    QTest::newRow("putFile large, force") << true << qint64(200000) << true;
}

void TestVFSLocal::overwrite()
{
    QFETCH(bool, file);
    QFETCH(qint64, size);
    QFETCH(bool, force);
    const QByteArray bytes = pattern(size);
    const QString source = path(QStringLiteral("source.bin"));
    const QString target = path(QStringLiteral("target.bin"));
    QVERIFY(writeFileBytes(source, bytes));
    QVERIFY(writeFileBytes(target, "old content"));

    VFSLocal vfs;
    // No connect() comes first: these calls have to work on a back-end that was just constructed.
    const bool ok = file ? vfs.putFile(source, target, force) : vfs.putData(bytes, target, force);
    // The target exists in all rows, so the force flag is also the expected result.
    QCOMPARE(ok, force);
    if (force) {
        QCOMPARE(vfs.getLastErrorText(), QString());
        QCOMPARE(fileBytes(target), bytes);
    } else {
        QCOMPARE(vfs.getLastErrorKind(), 1);
        QCOMPARE(vfs.getLastErrorText(), QStringLiteral("Target exists, and want not to force: ") + target);
        // A refusal must come before the target is opened for writing, or the old content would
        // already be gone.
        QCOMPARE(fileBytes(target), QByteArray("old content"));
    }
}

void TestVFSLocal::putDataCreatesFolders()
{
    VFSLocal vfs;
    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);
    const QString deep = path(QStringLiteral("a/b/c/page.html"));
    QVERIFY(vfs.putData("<html/>", deep, false));
    QCOMPARE(fileBytes(deep), QByteArray("<html/>"));

    // Empty data is a valid upload: it creates the folders and a file of zero bytes, and still
    // sends one report, 0 of 0.
    const QString empty = path(QStringLiteral("x/y/empty.txt"));
    QVERIFY(vfs.putData(QByteArray(), empty, false));
    QCOMPARE(vfs.getLastErrorText(), QString());
    QVERIFY(QFileInfo(empty).isFile());
    QCOMPARE(QFileInfo(empty).size(), qint64(0));
    QCOMPARE(progress.size(), 2);
    // "<html/>" is 7 bytes long, reported as 7 done of 7.
    QCOMPARE(progress.at(0), QVariantList({deep, qint64(7), qint64(7)}));
    QCOMPARE(progress.at(1), QVariantList({empty, qint64(0), qint64(0)}));

    // With force set, an existing target can't be the cause of the failure; the missing source is
    // what gets reported.
    QVERIFY(!vfs.putFile(path(QStringLiteral("missing.bin")), path(QStringLiteral("t.bin")), true));
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("Source %1 not exists").arg(path(QStringLiteral("missing.bin"))));
}

void TestVFSLocal::listing()
{
    const QString root = dir->path();
    QVERIFY(writeFileBytes(path(QStringLiteral("a.txt")), "12345"));
    QVERIFY(writeFileBytes(path(QStringLiteral(".hidden")), "h"));
    QVERIFY(QDir(root).mkpath(QStringLiteral("sub/inner")));
    QVERIFY(QDir(root).mkpath(QStringLiteral("empty")));

    VFSLocal vfs;
    const VirtualFileList entries = vfs.list(root);
    QCOMPARE(vfs.getLastErrorText(), QString());
    QStringList names;
    for (const VirtualFile &entry : entries) {
        names << entry.name();
        // Entries carry full paths, and a folder is marked by a final "/". removeResource() and
        // removeEmptyFolder() are tested with names in that form too.
        QCOMPARE(entry.isDir(), entry.name().endsWith(QLatin1Char('/')));
        if (entry.name().endsWith(QLatin1String("a.txt"))) {
            QVERIFY(entry.isFile());
            QCOMPARE(entry.size(), qint64(5));
            QVERIFY(entry.permissions() & UrlInfo::ReadOwner);
        }
    }
    // Sorting makes the comparison independent of the order in which the folder was read.
    names.sort();
    // Hidden files are listed, "." and ".." are not, and "sub/inner" is absent because the listing
    // goes one level deep.
    QCOMPARE(names, QStringList({root + QStringLiteral("/.hidden"), root + QStringLiteral("/a.txt"),
                                 root + QStringLiteral("/empty/"), root + QStringLiteral("/sub/")}));
    QCOMPARE(vfs.listRemote(root).size(), 4);

    // An empty folder and a failed listing both give an empty list. The error text tells them
    // apart: empty here, set for the missing folder below.
    QVERIFY(vfs.list(path(QStringLiteral("empty"))).isEmpty());
    QCOMPARE(vfs.getLastErrorText(), QString());

    const QString missing = path(QStringLiteral("missing"));
    QVERIFY(vfs.list(missing).isEmpty());
    QCOMPARE(vfs.getLastErrorKind(), 1);
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("Folder don't exists: ") + missing);
    // A file is no folder to list.
    QVERIFY(vfs.list(path(QStringLiteral("a.txt"))).isEmpty());
    QVERIFY(!vfs.getLastErrorText().isEmpty());
}

void TestVFSLocal::removeCreateAndRead()
{
    VFSLocal vfs;
    const QString missing = path(QStringLiteral("nothing"));
    QVERIFY(!vfs.removeResource(missing));
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("Resource not exists: ") + missing);
    QVERIFY(!vfs.resourceExists(missing));

    // A tree with a link to a folder outside it: the link goes, never what it points to.
    QVERIFY(vfs.createDirectory(path(QStringLiteral("site/pages"))));
    // Creating a folder that already exists counts as success and leaves no error.
    QVERIFY(vfs.createDirectory(path(QStringLiteral("site/pages"))));
    QCOMPARE(vfs.getLastErrorText(), QString());
    QVERIFY(vfs.createDirectory(path(QStringLiteral("outside"))));
    QVERIFY(writeFileBytes(path(QStringLiteral("outside/keep.txt")), "keep"));
    QVERIFY(writeFileBytes(path(QStringLiteral("site/pages/index.html")), "page"));
    QVERIFY(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("site/link"))));
    QVERIFY(vfs.resourceExists(path(QStringLiteral("site"))));
    QVERIFY(vfs.resourceExists(path(QStringLiteral("site/pages/index.html"))));

    QCOMPARE(vfs.getData(path(QStringLiteral("site/pages/index.html"))), QByteArray("page"));
    // Empty data alone does not mean failure, as a file may be empty; the error kind and text do.
    QVERIFY(vfs.getData(missing).isEmpty());
    QCOMPARE(vfs.getLastErrorKind(), 1);
    QVERIFY(!vfs.getLastErrorText().isEmpty());

    // Removed as listed, a folder with its final "/": a link still goes as a link.
    QVERIFY(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("site/listed"))));
    QVERIFY(QFile::link(path(QStringLiteral("outside/keep.txt")), path(QStringLiteral("site/file"))));
    // On POSIX systems "listed/" with its slash resolves to the folder behind the link, so removal
    // has to handle the slash before it looks at the link. Otherwise "outside" would be emptied.
    QVERIFY(vfs.removeResource(path(QStringLiteral("site/listed/"))));
    QVERIFY(vfs.removeResource(path(QStringLiteral("site/file"))));
    // isSymLink() looks at the link itself, while exists() follows it and would also be false for
    // a link whose target is gone.
    QVERIFY(!QFileInfo(path(QStringLiteral("site/listed"))).isSymLink());
    QVERIFY(!QFileInfo(path(QStringLiteral("site/file"))).isSymLink());
    QCOMPARE(fileBytes(path(QStringLiteral("outside/keep.txt"))), QByteArray("keep"));

    // A path that climbs out of the folder it names is refused, whatever lies there.
    QVERIFY(!vfs.removeResource(path(QStringLiteral("site/../outside/keep.txt"))));
    QVERIFY(!vfs.getLastErrorText().isEmpty());
    QCOMPARE(fileBytes(path(QStringLiteral("outside/keep.txt"))), QByteArray("keep"));

    // "site/link" is still in the tree, so the recursive removal meets a link to a folder and must
    // not descend into it.
    QVERIFY(vfs.removeResource(path(QStringLiteral("site"))));
    QCOMPARE(vfs.getLastErrorText(), QString());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("site"))));
    QCOMPARE(fileBytes(path(QStringLiteral("outside/keep.txt"))), QByteArray("keep"));

    // The same file goes when named directly, so the refusal above was due to the ".." in the
    // path.
    QVERIFY(vfs.removeResource(path(QStringLiteral("outside/keep.txt"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("outside/keep.txt"))));
}

void TestVFSLocal::removeEmptyFolderOnly()
{
    VFSLocal vfs;
    QVERIFY(QDir().mkpath(path(QStringLiteral("full/sub"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("empty"))));
    QFile file(path(QStringLiteral("full/a.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Refusal must leave the contents whole: neither the file nor the empty subfolder may be
    // removed on the way to finding out.
    QVERIFY(!vfs.removeEmptyFolder(path(QStringLiteral("full/"))));
    QVERIFY(!vfs.getLastErrorText().isEmpty());
    QVERIFY(QFileInfo::exists(path(QStringLiteral("full/a.txt"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("full/sub"))));
    // A plain file is refused too, though removeResource() would delete it.
    QVERIFY(!vfs.removeEmptyFolder(path(QStringLiteral("full/a.txt"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("full/a.txt"))));
    QVERIFY(vfs.removeEmptyFolder(path(QStringLiteral("empty/"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("empty"))));
    // The calls before this failed, so a success has to clear the error they left.
    QCOMPARE(vfs.getLastErrorText(), QString());
    QVERIFY(!vfs.removeEmptyFolder(path(QStringLiteral("empty/"))));

    // "full/sub" is empty and could be removed, so the abort is what stops it. Uploads differ:
    // putFile() works again after an abort, as largeCopyAfterIdleAbort() checks.
    vfs.abort();
    QVERIFY(!vfs.removeEmptyFolder(path(QStringLiteral("full/sub/"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("full/sub"))));
}

void TestVFSLocal::abortDuringLargeCopy()
{
    const QString source = path(QStringLiteral("big.bin"));
    const QString target = path(QStringLiteral("out/big.bin"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Growing the file by resize() gives 256 MiB of zeros without writing them out here, while
        // the copy is long enough for an abort to land in it.
        QVERIFY(file.resize(256LL * 1024 * 1024));
    }
    VFSLocal vfs;
    // Connecting first gives the isConnected() check after the abort something to show.
    QVERIFY(vfs.connect(CustomConnexionSettings(QString(), QString())));

    // Aborts from another thread as soon as the copier has begun to write, beside the target.
    std::atomic<bool> giveUp{false};
    std::thread aborter([&]() {
        while (!giveUp && !QFileInfo::exists(VirtualFileSystem::sideName(target)))
            std::this_thread::yield();
        vfs.abort();
    });
    const bool ok = vfs.putFile(source, target, false);
    // Has to be set before join(), for the same reason.
    giveUp = true;
    aborter.join();

    QVERIFY(!ok);
    QVERIFY(vfs.isAborted());
    QVERIFY(!vfs.isConnected());
    QCOMPARE(vfs.getLastErrorKind(), 1);
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("An error occurred while copying file: big.bin"));
    // Nothing cut short is left, neither the file nor what was written beside it.
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(VirtualFileSystem::sideName(target)));

    // The aborted copy has wound down before the call returned: the next one is carried out.
    QVERIFY(writeFileBytes(path(QStringLiteral("second.bin")), pattern(150000)));
    const QString second = path(QStringLiteral("second-out.bin"));
    // The back-end is neither reconnected nor replaced, and 150000 bytes use the same copier
    // again.
    QVERIFY(vfs.putFile(path(QStringLiteral("second.bin")), second, false));
    QCOMPARE(fileBytes(second), pattern(150000));
}

// The call ends with the copy, not at a tick of the copier's progress timer: with ticks far
// apart, every copy still ends at once, each with its last progress report.
void TestVFSLocal::largeCopyEndsWithTheCopy()
{
    VFSLocal vfs;
    QtFileCopier *copier = copierOf(vfs);
    QVERIFY(copier);
    QCOMPARE(copier->progressInterval(), 125);
    // One value serves as both the timer interval and the time limit at the end, so the two can't
    // drift apart.
    const int interval = QvTest::stateWait(120000);
    copier->setProgressInterval(interval);
    const QByteArray bytes = pattern(150000);
    QVERIFY(writeFileBytes(path(QStringLiteral("source.bin")), bytes));
    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i) {
        const QString target = path(QStringLiteral("out/%1.bin").arg(i));
        QVERIFY(vfs.putFile(path(QStringLiteral("source.bin")), target, false));
        QCOMPARE(fileBytes(target), bytes);
        // The spy is not cleared between copies. The target differs each time, so a last report
        // left over from the copy before would fail the next check.
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toString(), target);
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(bytes.size()));
    }
    // All three copies together must take less than one interval, which they could not do if a
    // call waited for a tick.
    QVERIFY(clock.elapsed() < interval);
}

// An abort from another thread at any moment of a large copy: the call ends, with the whole file
// at the target's name or nothing there, and never leaves what it wrote beside it, not even
// once the copier's worker is gone. The worker is held where a cancel still stops the copy and
// past its last check, and the abort otherwise lands wherever it may; many times over.
void TestVFSLocal::abortAtEveryMomentOfLargeCopy()
{
    const QByteArray bytes = pattern(150000);
    const QString source = path(QStringLiteral("source.bin"));
    QVERIFY(writeFileBytes(source, bytes));
    auto vfs = std::make_unique<VFSLocal>();
    // 300 rounds split evenly over the three modes: 100 held after a chunk, 100 held past the end
    // and 100 with no gate.
    const int rounds = 300;
    int aborted = 0;
    for (int round = 0; round < rounds; ++round) {
        // A fresh back-end now and then: its copier's worker goes with it.
        if (round % 50 == 0)
            vfs = std::make_unique<VFSLocal>();
        const QString target = path(QStringLiteral("out/%1.bin").arg(round));
        const int mode = round % 3;
        std::unique_ptr<CopyGate> gate;
        if (mode == 0)
            gate = std::make_unique<CopyGate>(CopyGate::kAnyRequest, CopyGate::Point::AfterChunk, CopyGate::kAnyCount);
        else if (mode == 1)
            gate = std::make_unique<CopyGate>(CopyGate::kAnyRequest, CopyGate::Point::PastEnd, CopyGate::kAnyCount);
        // Set anew each round because a gate dies with its round. In ungated rounds the empty hook
        // replaces the one tied to the previous gate.
        copierOf(*vfs)->setCopyHook(gate ? gate->hook() : QtFileCopier::CopyHook());
        std::atomic<bool> started{false};
        // The spin count varies the moment of an ungated abort: round 2 yields 74 times, while
        // round 56 wraps round to 72 (2072 % 2000). The lambda uses locals of this round by
        // reference, so the thread must be joined before the round ends.
        std::thread aborter([&, spins = round * 37 % 2000]() {
            if (gate) {
                // The abort is sent while the worker is held, and the gate opens afterwards. It is
                // opened even if the wait fails, as a worker left held would keep putFile() from
                // returning.
                if (gate->waitUntilHeldBlocking())
                    vfs->abort();
                gate->open();
                return;
            }
            while (!started)
                std::this_thread::yield();
            for (int i = 0; i < spins; ++i)
                std::this_thread::yield();
            vfs->abort();
        });
        // Released just before the call, so an ungated abort may come before the copy starts,
        // during it or after it.
        started = true;
        const bool ok = vfs->putFile(source, target, false);
        aborter.join();
        // The call returns once the copier has let go of the file, ready for the next one.
        QCOMPARE(copierOf(*vfs)->state(), QtFileCopier::Idle);
        QVERIFY(!QFileInfo::exists(VirtualFileSystem::sideName(target)));
        if (ok) {
            // Success is allowed in ungated rounds alone, where the abort may come too early or
            // too late. With a gate, the abort reaches a held worker and the call must fail, even
            // past the last check.
            QVERIFY2(!gate, qPrintable(QString::number(round)));
            QCOMPARE(fileBytes(target), bytes);
        } else {
            ++aborted;
            QVERIFY(!QFileInfo::exists(target));
            QCOMPARE(vfs->getLastErrorText(), QStringLiteral("An error occurred while copying file: %1.bin").arg(round));
        }
    }
    // 300 * 2 / 3 is 200, the number of gated rounds. Ungated rounds may add to it, depending on
    // timing.
    QVERIFY(aborted >= rounds * 2 / 3);
    // The workers let go are deleted by this thread's loop; none writes anything after that.
    vfs.reset();
    // The second pass handles events that were posted while the first one ran.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Whole files from rounds that succeeded may remain here. Hidden entries are included so that
    // a leftover whose name starts with a dot would be found as well.
    const QStringList left = QDir(path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        QVERIFY2(!name.endsWith(QLatin1String(".dalvorinthe_part")), qPrintable(name));
}

void TestVFSLocal::largeCopyAfterIdleAbort()
{
    // An abort with no copy under way must not swallow the next one.
    VFSLocal vfs;
    vfs.abort();
    // Large enough for the copier, the way on which a leftover cancel could stop the copy.
    const QByteArray bytes = pattern(150000);
    QVERIFY(writeFileBytes(path(QStringLiteral("source.bin")), bytes));
    QVERIFY(vfs.putFile(path(QStringLiteral("source.bin")), path(QStringLiteral("target.bin")), false));
    QCOMPARE(vfs.getLastErrorText(), QString());
    QCOMPARE(fileBytes(path(QStringLiteral("target.bin"))), bytes);
}

// Method 0 is putData() and 1 is putFile(), where the size then picks the direct way or the
// copier. The "%1" is filled in by the test, since init() makes a new folder for each row after
// this function has run.
void TestVFSLocal::writeCutShort_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("expected");
    // The target is named with the system's reason; never the source.
    QTest::newRow("putData") << 0 << qint64(5000) << QStringLiteral("Can't write %1: File too large");
    QTest::newRow("putFile direct") << 1 << qint64(50000) << QStringLiteral("Can't write %1: File too large");
    QTest::newRow("putFile copier") << 1 << qint64(300000)
                                    << QStringLiteral("An error occurred while copying file: out.bin");
}

void TestVFSLocal::writeCutShort()
{
    QFETCH(int, method);
    QFETCH(qint64, size);
    QFETCH(QString, expected);
    const QString source = path(QStringLiteral("source.bin"));
    const QString target = path(QStringLiteral("out.bin"));
    const QByteArray bytes = pattern(size);
    // The source is written in full before the limit drops, or this write would be cut short as
    // well.
    QVERIFY(writeFileBytes(source, bytes));

    VFSLocal vfs;
    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);
    bool ok = true;
    {
        // Half the size lets the write begin and then fail midway: 50000 bytes stop at 25000. The
        // block ends the limit right after the call, since it applies to whatever the process
        // writes.
        FileSizeLimit limit(size / 2);
        QVERIFY(limit.ok);
        ok = method == 0 ? vfs.putData(bytes, target, false) : vfs.putFile(source, target, false);
    }
    QVERIFY(!ok);
    QCOMPARE(vfs.getLastErrorKind(), 1);
    // The copier's message has no "%1", and QString::arg() would print a warning about the missing
    // marker.
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(target);
    QCOMPARE(vfs.getLastErrorText(), expected);
    // Reports of partial progress are fine, and so are none at all, but no report may claim the
    // full size for a write that failed.
    for (const QList<QVariant> &tick : std::as_const(progress))
        QVERIFY(tick.at(1).toLongLong() < size);
    // A write cut short leaves no partial target behind, nor anything beside it.
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(VirtualFileSystem::sideName(target)));
}

QV_TEST_GUILESS_MAIN(TestVFSLocal)
#include "tst_VFSLocal.moc"
