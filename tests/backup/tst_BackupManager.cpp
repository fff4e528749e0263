/*
 * Runs a BackupManager in both directions, folder to zip and zip to folder, and checks the signals
 * it sends, the archive and what is left on disk. Each test builds its input in a temporary folder
 * of its own, sets up a manager and passes it to runManager(), which starts it, waits and returns
 * the collected signals as a Run. Options and extra connections have to be in place before that
 * call, because the work is over when it returns. Tests of refused or failed work compare the
 * content of the target, or of the whole temporary folder, with what was there before.
 */
#include "support/ProcessWait.h"

#include "backup/BackupManager.h"
#include "backup/BackupFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// One run of a manager, its questions answered from the worker thread; what it reported.
struct Run
{
    // Stays false when taskFinished never arrives, so a run that does not end in time reads as
    // failed.
    bool result = false;
    QStringList errors;
    QStringList questions;
    // Path and outcome of each file reported done, in order, for backups and restores alike.
    QList<QPair<QString, bool>> finished;
    // Value and maximum of each step. The maximum is the number of files less one, as steps count
    // from 0: ten files end with 9 of 9.
    QList<QPair<int, int>> progress;
};

// Starts the manager, answers its questions with the given answer and returns what it signalled.
// The calling thread sits in wait() and runs no event loop, so every connection is direct; a
// queued slot would not run before the function returns.
Run runManager(BackupManager &manager, bool answer = true)
{
    Run run;
    // Receiver of all the connections below. It dies with this call and takes them along, so the
    // manager, which outlives the call, cannot reach the local Run through them later.
    QObject context;
    QObject::connect(
        &manager, &BackupManager::requestUserConfirmation, &context,
        [&](const QString &question) {
            run.questions.append(question);
            // The answer is set before the signal returns to the worker, so it is there when the
            // worker goes on.
            manager.setUserConfirmation(answer);
        },
        Qt::DirectConnection);
    QObject::connect(
        &manager, &BackupManager::error, &context, [&](const QString &text) { run.errors.append(text); },
        Qt::DirectConnection);
    // Shared by both signals, so tests read one list whichever way the manager works.
    auto finished = [&](const QString &path, bool ok) { run.finished.append({path, ok}); };
    QObject::connect(&manager, &BackupManager::zipFileFinished, &context, finished, Qt::DirectConnection);
    QObject::connect(&manager, &BackupManager::unZipFileFinished, &context, finished, Qt::DirectConnection);
    QObject::connect(
        &manager, &BackupManager::progressChanged, &context,
        [&](int value, int maximum) { run.progress.append({value, maximum}); }, Qt::DirectConnection);
    QObject::connect(
        &manager, &BackupManager::taskFinished, &context, [&](bool ok) { run.result = ok; },
        Qt::DirectConnection);
    manager.start();
    // The lists of the Run have no lock. The end of the worker is what makes its additions visible
    // to the reads that follow.
    manager.wait(60000);
    return run;
}

// Names in the order the archive lists them. readZip() gives an empty list for an archive it
// cannot open, so such an archive looks the same as one without entries.
QStringList entryNames(const QString &archive)
{
    QStringList names;
    for (const ZipEntry &entry : readZip(archive))
        names.append(entry.name);
    return names;
}

} // namespace

// QtTest calls each private slot as a test, apart from init() and the slots ending in _data, which
// supply the rows for the test of the same name.
class TestBackupManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void normalisesPaths();
    void backsUpSite();
    void exclusionJudgedBelowSource();
    void failures_data();
    void failures();
    void emptyFolderMakesEmptyArchive();
    void answerNoKeepsOldArchive();
    void abortKeepsOldArchive();
    void archiveInsideSourceIsNotPacked();
    void restoreBackslashNamesAndFolders();
    void rootFolderName_data();
    void rootFolderName();
    void restoreRefusesEntriesOutsideTarget_data();
    void restoreRefusesEntriesOutsideTarget();
    void restoreTruncatedArchive();
    void restoreRefusesArchivesBeyondTheLimit_data();
    void restoreRefusesArchivesBeyondTheLimit();
    void restoreShortWriteKeepsTarget();
    void restoreReplacesLinkNotItsTarget();
    void backupThenRestoreGivesSiteBack();
    void secretFilesStayOwnerOnly_data();
    void secretFilesStayOwnerOnly();
    void entriesKeepTheirModeForUnzip();

private:
    QScopedPointer<QTemporaryDir> dir;
    // Only joins the names; nothing is created on disk.
    QString path(const QString &name) const { return dir->filePath(name); }
};

// Runs before each test and before each data row, so tests can reuse names such as a.zip.
// Resetting the pointer destroys the former QTemporaryDir, which removes its folder.
void TestBackupManager::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

// The folder side gets a closing slash and the archive side stays as given, so the task decides
// which of the two paths changes. Only the constructors are exercised here; nothing runs and the
// paths need not exist.
void TestBackupManager::normalisesPaths()
{
    BackupManager backup(QStringLiteral("/s/MySite"), QStringLiteral("/t/a.zip"), BackupManager::Backup);
    QCOMPARE(backup.source(), QStringLiteral("/s/MySite/"));
    QCOMPARE(backup.target(), QStringLiteral("/t/a.zip"));
    BackupManager restore(QStringLiteral("/t/a.zip"), QStringLiteral("/out"), BackupManager::Restore);
    QCOMPARE(restore.source(), QStringLiteral("/t/a.zip"));
    QCOMPARE(restore.target(), QStringLiteral("/out/"));
}

void TestBackupManager::backsUpSite()
{
    const QString site = makeSite(dir->path());
    QVERIFY(!site.isEmpty());
    // The folder "out" does not exist yet, so the manager has to create it for the archive.
    BackupManager manager(site, path("out/site.zip"), BackupManager::Backup);
    manager.setExcludedPathText(QStringLiteral("$"));
    const Run run = runManager(manager);
    QVERIFY(run.result);
    QVERIFY(run.errors.isEmpty());
    QVERIFY(!manager.isArchiveCorrupt());

    const QString e = QString::fromUtf8("MySite/\xC3\xA9.html");
    // The order counts too: a folder's subfolders come before its own files, so a/sub/2.txt
    // precedes a/1.txt, and the files at the top come last. Absent are the hidden file, the link,
    // the Thumbs files and the "$tmp" folder.
    QCOMPARE(entryNames(path("out/site.zip")),
             QStringList({"MySite/a/sub/2.txt", "MySite/a/1.txt", "MySite/b/3.txt", "MySite/empty.txt",
                          "MySite/index.html", "MySite/x.html", e}));
    for (const ZipEntry &entry : readZip(path("out/site.zip"))) {
        // Method 8 is deflate in the zip format; it is expected for the empty file as well.
        QCOMPARE(entry.method, 8);
        // Dropping the 7 characters of "MySite/" gives the fixture's key, "a/1.txt" for instance.
        // An unknown key would yield empty bytes, so this relies on the comparison of names above.
        QCOMPARE(entry.data, keptSiteFiles().value(entry.name.mid(7)));
    }

    // Thumbs files are reported done without an entry; every listed file has its progress step.
    for (const QString &thumbs : {"Thumbs.db", "ehthumbs.db", "thumbs.DB"})
        QVERIFY(run.finished.contains(qMakePair(site + QLatin1Char('/') + thumbs, true)));
    // Seven kept files and three Thumbs files.
    QCOMPARE(run.finished.size(), 10);
    QCOMPARE(run.progress.size(), 10);
    QCOMPARE(run.progress.last(), qMakePair(9, 9));

    // The names are plain 8-bit (no UTF-8 flag) and the archive is sound for another reader.
    QProcess python;
    // testzip() reads every entry and checks its CRC, returning None when all match. Bit 0x800 of
    // the flags marks a name as UTF-8. A failed assert ends Python with a traceback and a non-zero
    // exit code.
    QvTest::startHelper(python, QStringLiteral("python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import sys, zipfile\n"
                                        "z = zipfile.ZipFile(sys.argv[1])\n"
                                        "assert z.testzip() is None\n"
                                        "assert all(i.flag_bits & 0x800 == 0 for i in z.infolist())\n"
                                        "assert z.comment == b''\n"),
                         path("out/site.zip")});
    QVERIFY(QvTest::waitForProcess(python));
    // Compared ahead of the exit code, so that a failed assert shows its traceback in the test's
    // output.
    QCOMPARE(python.readAllStandardError(), QByteArray());
    QCOMPARE(python.exitCode(), 0);
}

// The exclusion text is looked for only in the part of a path below the source. With the site in
// "in$place/MySite", "a" and "b" are packed and "$tmp" is not.
void TestBackupManager::exclusionJudgedBelowSource()
{
    // A "$" in the source's own location excluded every folder of the site.
    const QString site = makeSite(path("in$place"));
    QVERIFY(!site.isEmpty());
    BackupManager manager(site, path("site.zip"), BackupManager::Backup);
    manager.setExcludedPathText(QStringLiteral("$"));
    QVERIFY(runManager(manager).result);
    const QStringList names = entryNames(path("site.zip"));
    QVERIFY(names.contains(QStringLiteral("MySite/a/sub/2.txt")));
    QVERIFY(names.contains(QStringLiteral("MySite/b/3.txt")));
    QVERIFY(!names.contains(QStringLiteral("MySite/$tmp/t.txt")));

    // An empty exclusion text excludes nothing.
    BackupManager all(site, path("all.zip"), BackupManager::Backup);
    // No exclusion text was set on this manager, so it runs with the default.
    QVERIFY(runManager(all).result);
    QVERIFY(entryNames(path("all.zip")).contains(QStringLiteral("MySite/$tmp/t.txt")));
    QVERIFY(entryNames(path("all.zip")).contains(QStringLiteral("MySite/a/1.txt")));
}

// "@" stands for the temporary folder and is filled in by failures(), because QtTest collects the
// rows before init() creates the folder for each of them. Task 0 is a backup and task 1 a restore.
void TestBackupManager::failures_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<int>("questions");

    // Both paths are wrong but a single error is expected: the source is judged first and ends the
    // run.
    QTest::newRow("both empty") << 0 << "" << "" << QStringList{"Source is empty"} << 0;
    QTest::newRow("restore both empty") << 1 << "" << "" << QStringList{"Source is empty"} << 0;
    QTest::newRow("no target") << 0 << "@/site" << "" << QStringList{"Target is empty"} << 0;
    // A backup adds the slash to its source, so "@/site" becomes equal to the target "@/site/".
    QTest::newRow("equal") << 0 << "@/site" << "@/site/" << QStringList{"Source and Target are equal"} << 0;
    QTest::newRow("missing source folder") << 0 << "@/nothing" << "@/a.zip" << QStringList{"Source path don't exists"}
                                           << 0;
    QTest::newRow("missing archive") << 1 << "@/nothing.zip" << "@/out" << QStringList{"Source file not exists"}
                                     << 0;
    // The target exists, so the question comes first; the error follows the answer yes, when the
    // folder cannot be removed as a file.
    QTest::newRow("folder as archive") << 0 << "@/site" << "@/folder" << QStringList{"Can't remove file"} << 1;
    // Refused without a question, unlike a target that is a folder.
    QTest::newRow("file as restore target") << 1 << "@/a.zip" << "@/file.txt"
                                            << QStringList{"Can't create target path"} << 0;
}

void TestBackupManager::failures()
{
    QFETCH(int, task);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, errors);
    QFETCH(int, questions);
    QVERIFY(writeTree(path("site"), {{"f.txt", "f"}}));
    QVERIFY(QDir().mkpath(path("folder/inner")));
    QVERIFY(writeFileBytes(path("file.txt"), "file"));
    QVERIFY(writeZip(path("a.zip"), {{"MySite/f.txt", "f"}}));
    // Covers the whole temporary folder, so the comparison at the end also catches files left
    // beside the source or target.
    const auto before = treeContent(dir->path());

    // Empty paths hold no "@" and stay empty, as the first rows need.
    BackupManager manager(source.replace(QLatin1Char('@'), dir->path()),
                          target.replace(QLatin1Char('@'), dir->path()), task);
    const Run run = runManager(manager, true);
    QVERIFY(!run.result);
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.questions.size(), questions);
    QCOMPARE(treeContent(dir->path()), before);
}

// A hidden file and an empty folder give nothing to pack. That is a success without any file or
// progress signal, not an error.
void TestBackupManager::emptyFolderMakesEmptyArchive()
{
    QVERIFY(writeTree(path("site"), {{".hidden", "h"}}));
    QVERIFY(QDir().mkpath(path("site/emptyfolder")));
    BackupManager manager(path("site"), path("empty.zip"), BackupManager::Backup);
    const Run run = runManager(manager);
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors.join(QLatin1Char('|'))));
    QVERIFY(run.result);
    QVERIFY(run.finished.isEmpty());
    QVERIFY(run.progress.isEmpty());
    // The 22 bytes of a zip's end record alone: 4 of signature, then 18 zeros for no entries and
    // no comment.
    QCOMPARE(fileBytes(path("empty.zip")), QByteArray("PK\x05\x06") + QByteArray(18, '\0'));

    // It restores to an empty folder.
    BackupManager restore(path("empty.zip"), path("out"), BackupManager::Restore);
    const Run restored = runManager(restore);
    QVERIFY(restored.result);
    QVERIFY(restored.errors.isEmpty());
    QVERIFY(restored.progress.isEmpty());
    QVERIFY(QFileInfo(path("out")).isDir());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    QCOMPARE(treeContent(path("out")), (QMap<QString, QByteArray>()));
}

// Answering no counts as an abort: the result is false and isAborted() is true, but no error is
// reported.
void TestBackupManager::answerNoKeepsOldArchive()
{
    QVERIFY(writeTree(path("site"), {{"f.txt", "f"}}));
    QVERIFY(writeFileBytes(path("old.zip"), "old archive"));
    BackupManager manager(path("site"), path("old.zip"), BackupManager::Backup);
    const Run run = runManager(manager, false);
    QVERIFY(!run.result);
    QVERIFY(run.errors.isEmpty());
    QVERIFY(manager.isAborted());
    QCOMPARE(run.questions,
             QStringList{QStringLiteral("The file %1 already exists, do you want to overwrite it ?").arg(path("old.zip"))});
    // These bytes are no zip at all, so they show that the file was left alone rather than
    // rewritten with equal entries.
    QCOMPARE(fileBytes(path("old.zip")), QByteArray("old archive"));

    // Yes replaces it with the new archive.
    BackupManager again(path("site"), path("old.zip"), BackupManager::Backup);
    QVERIFY(runManager(again, true).result);
    QVERIFY(!again.isAborted());
    QCOMPARE(entryNames(path("old.zip")), QStringList{"site/f.txt"});
}

void TestBackupManager::abortKeepsOldArchive()
{
    QVERIFY(writeTree(path("site"), {{"big.bin", QByteArray(4 * 1024 * 1024, 'b')}, {"z.txt", "z"}}));
    QVERIFY(QDir().mkpath(path("backups")));
    QVERIFY(writeFileBytes(path("backups/old.zip"), "old archive"));
    BackupManager manager(path("site"), path("backups/old.zip"), BackupManager::Backup);
    // Connected directly, so abort() runs in the worker at the moment the first file starts.
    // Queued to this thread, it would wait until runManager() had returned and the backup was
    // done.
    QObject::connect(
        &manager, &BackupManager::zipFileStarted, &manager, [&] { manager.abort(); }, Qt::DirectConnection);
    const Run run = runManager(manager, true);
    QVERIFY(!run.result);
    QVERIFY(run.errors.isEmpty());
    QVERIFY(manager.isAborted());
    // The file being packed is reported as failed, and z.txt is not reported at all.
    QCOMPARE(run.finished, (QList<QPair<QString, bool>>{{path("site/big.bin"), false}}));
    QCOMPARE(run.progress.size(), 1);
    QCOMPARE(fileBytes(path("backups/old.zip")), QByteArray("old archive"));
    // The archive has a folder of its own here, so a half-written file left beside it would show
    // in the listing.
    QCOMPARE(QDir(path("backups")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"old.zip"});
}

// The target lies in the folder being packed and an old archive is already there. Neither the old
// archive nor a temporary file of the new one may be listed as a source file, or the archive would
// hold a copy of itself.
void TestBackupManager::archiveInsideSourceIsNotPacked()
{
    QVERIFY(writeTree(path("site"), {{"f.txt", "f"}, {"site.zip", "old archive"}}));
    BackupManager manager(path("site"), path("site/site.zip"), BackupManager::Backup);
    const Run run = runManager(manager, true);
    QVERIFY(run.result);
    QCOMPARE(run.finished, (QList<QPair<QString, bool>>{{path("site/f.txt"), true}}));
    QCOMPARE(entryNames(path("site/site.zip")), QStringList{"site/f.txt"});
    QCOMPARE(QDir(path("site")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"f.txt", "site.zip"}));
}

// Backslashes in stored names act as separators, a name ending in a slash makes a folder, and an
// entry without data makes an empty file.
void TestBackupManager::restoreBackslashNamesAndFolders()
{
    QVERIFY(writeZip(path("a.zip"), {{"MySite\\img\\a.png", "png"},
                                     {"MySite/dir/", ""},
                                     {"MySite/zero.txt", ""},
                                     {"MySite/Thumbs.db", "t"}}));
    BackupManager manager(path("a.zip"), path("out"), BackupManager::Restore);
    const Run run = runManager(manager);
    QVERIFY(run.result);
    QVERIFY(run.errors.isEmpty());
    // The signals carry the names as stored.
    QCOMPARE(run.finished.first(), qMakePair(QStringLiteral("MySite\\img\\a.png"), true));
    // All four entries have a step, the folder and the skipped Thumbs.db included.
    QCOMPARE(run.progress, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    QCOMPARE(treeContent(path("out")), (QMap<QString, QByteArray>{{"MySite/", "<folder>"},
                                                                  {"MySite/img/", "<folder>"},
                                                                  {"MySite/img/a.png", "png"},
                                                                  {"MySite/dir/", "<folder>"},
                                                                  {"MySite/zero.txt", ""}}));
    QCOMPARE(manager.rootFolderName(), QStringLiteral("MySite"));
}

// The root is the first part of the first name that contains a folder. Bare names are passed over,
// so "index.html" followed by "Other/x.html" gives "Other"; with bare names alone the root is
// empty.
void TestBackupManager::rootFolderName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("root");
    QTest::newRow("folder entry") << QStringList{"MySite/", "MySite/index.html"} << "MySite";
    QTest::newRow("file entry") << QStringList{"MySite/index.html"} << "MySite";
    QTest::newRow("after a bare name") << QStringList{"index.html", "Other/x.html"} << "Other";
    QTest::newRow("no folder") << QStringList{"index.html", "x.html"} << "";
}

void TestBackupManager::rootFolderName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, root);
    QList<QPair<QString, QByteArray>> entries;
    // A name ending in a slash is a folder entry and carries no data.
    for (const QString &name : names)
        entries.append({name, name.endsWith('/') ? QByteArray() : QByteArray("data")});
    QVERIFY(writeZip(path("a.zip"), entries));
    BackupManager manager(path("a.zip"), path("out"), BackupManager::Restore);
    QVERIFY(runManager(manager).result);
    QCOMPARE(manager.rootFolderName(), root);
}

void TestBackupManager::restoreRefusesEntriesOutsideTarget_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../x";
    // Enters "a", returns to the target, then climbs one level above it. The row with backslashes
    // takes the same way.
    QTest::newRow("climbs out") << "a/../../x";
    QTest::newRow("absolute") << "/x";
    QTest::newRow("drive") << "C:/x";
    QTest::newRow("backslashes") << "a\\..\\..\\x";
    QTest::newRow("empty") << "";
}

void TestBackupManager::restoreRefusesEntriesOutsideTarget()
{
    QFETCH(QString, name);
    // From "work/out" the name "../x" leads to "work/x", which is still inside the folder compared
    // before and after.
    QVERIFY(writeTree(path("work/out"), {{"keep.txt", "keep"}}));
    // The good entry comes first, so the refusal has to undo work already done: ok.txt must not
    // remain either.
    QVERIFY(writeZip(path("work/a.zip"), {{"MySite/ok.txt", "ok"}, {name, "evil"}}));
    const auto before = treeContent(dir->path());
    BackupManager manager(path("work/a.zip"), path("work/out"), BackupManager::Restore);
    const Run run = runManager(manager, true);
    QVERIFY(!run.result);
    QCOMPARE(run.errors, QStringList{"unZipFile:Can't create target file path"});
    QCOMPARE(run.finished.last().second, false);
    // Nothing was written anywhere, the old target included.
    QCOMPARE(treeContent(dir->path()), before);
}

// A zip keeps its directory at the end, so the first half of the bytes has none and the archive
// cannot be opened. The old target has to survive although the answer to any question would be
// yes.
void TestBackupManager::restoreTruncatedArchive()
{
    QVERIFY(writeZip(path("a.zip"), {{"MySite/a.txt", QByteArray(50000, 'a')}, {"MySite/b.txt", "b"}}));
    QByteArray bytes = fileBytes(path("a.zip"));
    QVERIFY(writeFileBytes(path("a.zip"), bytes.left(bytes.size() / 2)));
    QVERIFY(writeTree(path("out"), {{"keep.txt", "keep"}}));
    BackupManager manager(path("a.zip"), path("out"), BackupManager::Restore);
    const Run run = runManager(manager, true);
    QVERIFY(!run.result);
    QCOMPARE(run.errors.size(), 1);
    // Only the start is compared, as the text goes on with details of the failure.
    QVERIFY2(run.errors.first().startsWith(QStringLiteral("mZip.open(): ")), qPrintable(run.errors.first()));
    QVERIFY(manager.isArchiveCorrupt());
    QCOMPARE(treeContent(path("out")), (QMap<QString, QByteArray>{{"keep.txt", "keep"}}));
}

// The limit applies to the unpacked sizes added together: 600 + 600 = 1200 is refused at 1000,
// though each file alone would fit, and accepted at 1200. A limit of 0 switches the check off.
void TestBackupManager::restoreRefusesArchivesBeyondTheLimit_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<bool>("restored");
    QTest::newRow("beyond the limit in total") << qint64(1000) << QList<int>{600, 600} << false;
    // 1 << 20 is 1048576 zero bytes, which deflate to a small fraction of the limit, so the
    // archive's own size cannot be what is judged.
    QTest::newRow("a small archive of zeros unpacking beyond") << qint64(100000) << QList<int>{1 << 20} << false;
    QTest::newRow("exactly at the limit") << qint64(1200) << QList<int>{600, 600} << true;
    QTest::newRow("no limit") << qint64(0) << QList<int>{1 << 20} << true;
}

void TestBackupManager::restoreRefusesArchivesBeyondTheLimit()
{
    QFETCH(qint64, limit);
    QFETCH(QList<int>, sizes);
    QFETCH(bool, restored);
    QList<QPair<QString, QByteArray>> entries;
    for (int i = 0; i < sizes.size(); ++i)
        entries.append({QStringLiteral("MySite/%1.bin").arg(i), QByteArray(sizes.at(i), '\0')});
    QVERIFY(writeZip(path("a.zip"), entries));
    QVERIFY(writeTree(path("out"), {{"keep.txt", "keep"}}));
    BackupManager manager(path("a.zip"), path("out"), BackupManager::Restore);
    // Read before the setter is called, to show that a limit holds for managers that were given
    // none.
    QCOMPARE(manager.inflateLimit(), BackupManager::defaultInflateLimit);
    manager.setInflateLimit(limit);
    const Run run = runManager(manager, true);
    QCOMPARE(run.result, restored);
    if (restored) {
        QVERIFY(run.errors.isEmpty());
        QCOMPARE(treeContent(path("out")).value(QStringLiteral("MySite/0.bin")).size(), sizes.first());
        return;
    }
    QCOMPARE(run.errors, QStringList{QStringLiteral("The archive unpacks to more than %1 bytes, the limit set for restoring")
                                         .arg(limit)});
    // Refused before anything was unpacked; the old target stays.
    QVERIFY(run.finished.isEmpty());
    QCOMPARE(treeContent(path("out")), (QMap<QString, QByteArray>{{"keep.txt", "keep"}}));
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"a.zip", "out"}));
}

// small.txt fits under the size limit and big.bin does not, so the restore fails after one file
// was already unpacked. Neither file may stay and the old target must be unchanged.
void TestBackupManager::restoreShortWriteKeepsTarget()
{
    QVERIFY(writeZip(path("a.zip"), {{"MySite/small.txt", "s"}, {"MySite/big.bin", QByteArray(64 * 1024, 'b')}}));
    QVERIFY(writeTree(path("out"), {{"keep.txt", "keep"}}));
    const auto before = treeContent(dir->path());

    // A file-size limit makes the output file take less than it is given.
    rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit low = old;
    // Only the soft limit is lowered. The hard limit stays, which lets the process raise the soft
    // one again afterwards.
    low.rlim_cur = 16 * 1024;
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the manager can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &low), 0);
    BackupManager manager(path("a.zip"), path("out"), BackupManager::Restore);
    const Run run = runManager(manager, true);
    // The limit holds for the whole process, so it is put back before the checks: a failing check
    // returns at once and would leave it in force for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!run.result);
    QCOMPARE(run.errors, QStringList{"unZipFile:zFile.getFileName(): -104"});
    QCOMPARE(treeContent(dir->path()), before);
}

// The target is a link to a folder with other content. After the question the link itself is
// replaced by a real folder; emptying or filling the folder it points to would lose or mix in
// files that are not part of the restore.
void TestBackupManager::restoreReplacesLinkNotItsTarget()
{
    QVERIFY(writeZip(path("a.zip"), {{"MySite/new.txt", "new"}}));
    QVERIFY(writeTree(path("elsewhere"), {{"precious.txt", "precious"}}));
    QVERIFY(QFile::link(path("elsewhere"), path("out")));
    BackupManager manager(path("a.zip"), path("out"), BackupManager::Restore);
    const Run run = runManager(manager, true);
    QVERIFY(run.result);
    QCOMPARE(run.questions.size(), 1);
    QVERIFY(!QFileInfo(path("out")).isSymLink());
    QCOMPARE(treeContent(path("out")), (QMap<QString, QByteArray>{{"MySite/", "<folder>"}, {"MySite/new.txt", "new"}}));
    QCOMPARE(treeContent(path("elsewhere")), (QMap<QString, QByteArray>{{"precious.txt", "precious"}}));
}

void TestBackupManager::backupThenRestoreGivesSiteBack()
{
    const QString site = makeSite(path("in"));
    QVERIFY(!site.isEmpty());
    BackupManager backup(site, path("site.zip"), BackupManager::Backup);
    backup.setExcludedPathText(QStringLiteral("$"));
    QVERIFY(runManager(backup).result);

    // A file the archive does not have: it must be gone afterwards, since a restore replaces the
    // target's content and does not merge into it.
    QVERIFY(writeTree(path("out"), {{"old/stale.txt", "stale"}}));
    BackupManager restore(path("site.zip"), path("out"), BackupManager::Restore);
    const Run run = runManager(restore, true);
    QVERIFY(run.result);
    // The path ends in a slash because a restore normalises its target that way.
    QCOMPARE(run.questions,
             QStringList{QStringLiteral("The target %1/ already exists, do you want to overwrite it ?").arg(path("out"))});
    QMap<QString, QByteArray> expected;
    const QMap<QString, QByteArray> kept = keptSiteFiles();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        expected.insert(QStringLiteral("MySite/") + it.key(), it.value());
    // The archive lists files only, yet their folders are made from the names, and treeContent()
    // reports each with a closing slash.
    expected.insert(QStringLiteral("MySite/"), "<folder>");
    expected.insert(QStringLiteral("MySite/a/"), "<folder>");
    expected.insert(QStringLiteral("MySite/a/sub/"), "<folder>");
    expected.insert(QStringLiteral("MySite/b/"), "<folder>");
    QCOMPARE(treeContent(path("out")), expected);
    QCOMPARE(restore.rootFolderName(), QStringLiteral("MySite"));
    // Nothing is left beside the target.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"in", "out", "site.zip"}));
}

// index.html plays the secret. The second row names a file the site does not have, so the
// archive's mode must follow from what is packed and not merely from names having been set.
void TestBackupManager::secretFilesStayOwnerOnly_data()
{
    QTest::addColumn<QStringList>("secretNames");
    QTest::addColumn<bool>("ownerOnly");
    QTest::newRow("archive holding a secret") << QStringList{"index.html"} << true;
    QTest::newRow("archive without one") << QStringList{"absent.xml"} << false;
}

// Under the usual umask: an archive packing a secret file, and that file restored, are for their
// owner alone; everything else keeps the ordinary mode.
void TestBackupManager::secretFilesStayOwnerOnly()
{
    QFETCH(QStringList, secretNames);
    QFETCH(bool, ownerOnly);
    // With 022, new files normally get 0644. The mask belongs to the whole process, and the guard
    // restores it even when a failed check leaves the function early.
    const mode_t previousMask = ::umask(022);
    const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
    const QString site = makeSite(path("in"));
    QVERIFY(!site.isEmpty());
    // Reading by group and others, which is all that 0644 grants beyond the owner; the next mask
    // takes in every bit that is not the owner's.
    const QFile::Permissions open = QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions others = open | QFile::WriteGroup | QFile::ExeGroup | QFile::WriteOther | QFile::ExeOther;
    // A former archive open to all is replaced, not reused.
    QVERIFY(writeFileBytes(path("site.zip"), "old"));
    QVERIFY(QFile::setPermissions(path("site.zip"), QFile::ReadOwner | QFile::WriteOwner | open));
    BackupManager backup(site, path("site.zip"), BackupManager::Backup);
    backup.setSecretFileNames(secretNames);
    QVERIFY(runManager(backup).result);
    // The owner's own bits are masked out of the comparison.
    QCOMPARE(QFile::permissions(path("site.zip")) & others, ownerOnly ? QFile::Permissions() : open);

    BackupManager restore(path("site.zip"), path("out"), BackupManager::Restore);
    restore.setSecretFileNames(secretNames);
    QVERIFY(runManager(restore).result);
    QCOMPARE(QFile::permissions(path("out/MySite/index.html")) & others, ownerOnly ? QFile::Permissions() : open);
    // This file is secret in neither row, so the stricter mode must not spread to it.
    QCOMPARE(QFile::permissions(path("out/MySite/x.html")) & others, open);
}

// Another unpacker gives each file its mode back; a secret, packed from the folder or from memory,
// comes out for its owner alone; a file left out is not in the archive, and one carried from memory
// takes the place of the folder's own.
void TestBackupManager::entriesKeepTheirModeForUnzip()
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    QVERIFY2(!unzip.isEmpty(), "unzip is installed by scripts/install-deps.sh");
    const QString site = makeSite(path("in"));
    QVERIFY(!site.isEmpty());
    QVERIFY(writeTree(site, {{"tool.sh", "#!/bin/sh\n"}, {"own.txt", "mine"}, {"fixed.txt", "ro"},
                             {"settings.xml", "<old/>"}, {"left.txt", "left"}}));
    // Set explicitly with chmod, which the umask does not touch, so the modes are the same on
    // every machine.
    const QMap<QString, mode_t> modes{
        {"index.html", 0644}, {"tool.sh", 0755}, {"own.txt", 0600}, {"fixed.txt", 0444},
        // A secret packed from the folder loses the bits it had for others.
        {"a/1.txt", 0644},
    };
    for (auto it = modes.cbegin(); it != modes.cend(); ++it)
        QCOMPARE(::chmod(QFile::encodeName(site + QLatin1Char('/') + it.key()).constData(), it.value()), 0);
    BackupManager backup(site, path("site.zip"), BackupManager::Backup);
    backup.setExcludedPathText(QStringLiteral("$"));
    // Secrets are given by bare file name and also match in subfolders: "1.txt" means a/1.txt
    // here.
    backup.setSecretFileNames({QStringLiteral("settings.xml"), QStringLiteral("1.txt")});
    backup.setLeftOutFiles({QStringLiteral("left.txt")});
    // The folder has its own settings.xml with "<old/>"; the content given here must win.
    backup.setCarriedFiles({{QStringLiteral("settings.xml"), "<carried/>"}});
    QVERIFY(runManager(backup).result);
    QVERIFY(!entryNames(path("site.zip")).contains(QStringLiteral("MySite/left.txt")));

    QProcess unzipping;
    QvTest::startHelper(unzipping, unzip, {QStringLiteral("-q"), path("site.zip"), QStringLiteral("-d"), path("unzipped")});
    QVERIFY(QvTest::waitForProcess(unzipping));
    QCOMPARE(unzipping.exitCode(), 0);
    const QString out = path("unzipped/MySite/");
    // Keeps the permission bits and drops the file type. A file that cannot be read gives 07777,
    // which none of the modes expected below equals, so its comparison fails.
    const auto mode = [](const QString &file) {
        struct stat info {};
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
    };
    QCOMPARE(mode(out + "index.html"), mode_t(0644));
    QCOMPARE(mode(out + "tool.sh"), mode_t(0755));
    QCOMPARE(mode(out + "own.txt"), mode_t(0600));
    QCOMPARE(mode(out + "fixed.txt"), mode_t(0444));
    // It was 0644 in the folder; being a secret takes away the reading by group and others.
    QCOMPARE(mode(out + "a/1.txt"), mode_t(0600));
    QCOMPARE(mode(out + "settings.xml"), mode_t(0600));
    QCOMPARE(fileBytes(out + "settings.xml"), QByteArray("<carried/>"));
    QVERIFY(!QFileInfo::exists(out + "left.txt"));
    // Every file can be read by its owner.
    QDirIterator it(out, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int files = 0;
    for (; it.hasNext(); ++files) {
        const QString file = it.next();
        QVERIFY2(mode(file) & 0400, qPrintable(file));
    }
    // The seven kept files plus tool.sh, own.txt, fixed.txt and settings.xml, 11 in all. Hidden
    // files are listed as well, so a wrongly packed one would raise the count.
    QCOMPARE(files, int(keptSiteFiles().size()) + 4);

    // Our own restore reads it as it reads archives without modes.
    BackupManager restore(path("site.zip"), path("restored"), BackupManager::Restore);
    QVERIFY(runManager(restore).result);
    QCOMPARE(fileBytes(path("restored/MySite/settings.xml")), QByteArray("<carried/>"));
    QCOMPARE(fileBytes(path("restored/MySite/a/sub/2.txt")), keptSiteFiles().value("a/sub/2.txt"));
}

// The Q_OBJECT class is defined in this source file, so its generated moc code is included at the
// end, where the class is already known.
QV_TEST_GUILESS_MAIN(TestBackupManager)
#include "tst_BackupManager.moc"
