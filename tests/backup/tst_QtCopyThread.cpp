/*
 * Runs the file copier without any window on real files, links, FIFOs and folders and then looks
 * at what is left on disk. A test queues requests, which are numbered from 0 at the call, and the
 * event loop then delivers the signals up to done. Spies, lambdas or an Answerer record these
 * signals, and the Answerer also replies to the questions that halt a run. Spies may be set up
 * after a request is queued, as its signals arrive only once the loop turns. A CopyGate stops the
 * worker at a known byte where a test must act in the middle of a copy.
 */
#include "backup/CopyGate.h"
#include "backup/QtFileCopier.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Question = QPair<int, int>;

// Runs the copier's event loop until it is done, answering each question with the next answer.
struct Answerer
{
    // Held by reference, so the copier has to be declared before the Answerer and outlive it.
    QtFileCopier &copier;
    // One entry for each question, used from the front. An entry may join several answers with a
    // plus sign, which are then given one after the other to the same question.
    QStringList answers;
    // The id and error code of each question in the order asked. Errors that do not halt the run
    // are left out.
    QList<Question> asked;

    // The lambda captures this object while the connection belongs to the copier, so the Answerer
    // must stay in place for as long as the copier can emit.
    explicit Answerer(QtFileCopier &c, QStringList list = {}) : copier(c), answers(std::move(list))
    {
        QObject::connect(&copier, &QtFileCopier::error, &copier, [this](int id, QtFileCopier::Error code, bool stopped) {
            // An error that did not halt the run, as with NeverAsk, waits for no reply.
            if (!stopped)
                return;
            asked.append({id, int(code)});
            // With no answers left it skips, so an unexpected question shows up as a difference in
            // the asked list and not as a run that hangs.
            const QString answer = answers.isEmpty() ? QStringLiteral("skip") : answers.takeFirst();
            // "skip+overwriteAll" becomes two calls in a row; the second finds the question
            // already answered.
            for (const QString &one : answer.split(QLatin1Char('+'))) {
                if (one == QLatin1String("skip"))
                    copier.skip();
                else if (one == QLatin1String("skipAll"))
                    copier.skipAll();
                else if (one == QLatin1String("retry"))
                    copier.retry();
                else if (one == QLatin1String("overwrite"))
                    copier.overwrite();
                else if (one == QLatin1String("overwriteAll"))
                    copier.overwriteAll();
                else if (one == QLatin1String("cancelAll"))
                    copier.cancelAll();
            }
        });
    }
};

// Linux lists one folder per thread of the process here, so the count shows whether a worker has
// ended.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Follows symbolic links and gives 0 for a missing path. An equal number before and after a move
// on one volume shows that the file was renamed and not copied.
ino_t inode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// Each test function and each data row starts with an empty temporary folder, so the file names
// can be short and are used again from test to test.
class TestQtCopyThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void treeRequests();
    void linkRequests_data();
    void linkRequests();
    void linkLoopEnds();
    void moveWarnings();
    void moveLink();
    void stateOrdering();
    void answers_data();
    void answers();
    void rememberedAnswers_data();
    void rememberedAnswers();
    void cancelFolderDropsDescendants();
    void fileSizes_data();
    void fileSizes();
    void fileThatReadsBeyondItsSize();
    void danglingLinkReproduced();
    void writeFailureLeavesNoFile();
    void fifoInTree();
    void copyOntoItself_data();
    void copyOntoItself();
    void forceOntoFolder();
    void moveWithinVolume();
    void moveAcrossVolumes();
    void destroyMidRun();
    void hugeFileMovedAtOnce();

private:
    // Owns the folder; replacing it in init() removes the former one with everything in it.
    QScopedPointer<QTemporaryDir> dir;
    QString path(const QString &name) const { return dir->filePath(name); }
    void makeTree();
};

void TestQtCopyThread::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

// src: f1, f2, sub/g
void TestQtCopyThread::makeTree()
{
    // Queued as a whole, this tree becomes src 0, src/sub 1, src/sub/g 2, src/f1 3 and src/f2 4: a
    // folder comes before its content, and subfolders before files. Later tests cancel and compare
    // by these numbers.
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("src/sub")));
    QVERIFY(writeFileBytes(path(QStringLiteral("src/f1")), "one"));
    QVERIFY(writeFileBytes(path(QStringLiteral("src/f2")), "two"));
    QVERIFY(writeFileBytes(path(QStringLiteral("src/sub/g")), "gee"));
}

// Shows how a folder turns into requests. Hidden files are taken and hidden folders are left out,
// so the six ids are src, sub, the two files in sub, f1 and f2.
void TestQtCopyThread::treeRequests()
{
    makeTree();
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("src/.hidden")));
    QVERIFY(writeFileBytes(path(QStringLiteral("src/.hidden/x")), "x"));
    QVERIFY(writeFileBytes(path(QStringLiteral("src/sub/.h")), "h"));
    QtFileCopier copier;
    const QList<int> ids = copier.copyDirectory(path(QStringLiteral("src")), path(QStringLiteral("dst")), {});
    QCOMPARE(ids, (QList<int>{0, 1, 2, 3, 4, 5}));
    // sub, f1 and f2; the hidden folder is missing from the list.
    QCOMPARE(copier.entryList(0).size(), 3);
    QCOMPARE(copier.entryList(0).first(), 1);
    QCOMPARE(copier.entryList(1), (QList<int>{2, 3}));
    QVERIFY(copier.isDir(0) && copier.isDir(1) && !copier.isDir(4));
    QCOMPARE(copier.destinationFilePath(0), path(QStringLiteral("dst")));
    // No event loop has run since the call, so each request is still waiting.
    QCOMPARE(copier.pendingIds(), ids);

    QSignalSpy done(&copier, &QtFileCopier::done);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(fileBytes(path(QStringLiteral("dst/sub/g"))), QByteArray("gee"));
    QCOMPARE(fileBytes(path(QStringLiteral("dst/sub/.h"))), QByteArray("h"));
    QCOMPARE(fileBytes(path(QStringLiteral("dst/f2"))), QByteArray("two"));
    // A folder that got no request must not appear in the destination either.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("dst/.hidden"))));

    // Without hidden entries, the example numbering; into an existing folder, the tree goes inside.
    QVERIFY(QDir(path(QStringLiteral("src/.hidden"))).removeRecursively());
    QVERIFY(QFile::remove(path(QStringLiteral("src/sub/.h"))));
    QtFileCopier second;
    // dst exists from the first run, so the tree now goes to dst/src, while the first time src
    // itself became dst.
    QCOMPARE(second.copyDirectory(path(QStringLiteral("src")), path(QStringLiteral("dst")), {}),
             (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(second.entryList(0), (QList<int>{1, 3, 4}));
    QCOMPARE(second.entryList(1), QList<int>{2});
    QCOMPARE(second.destinationFilePath(0), path(QStringLiteral("dst/src")));
    // A missing source folder, or a missing folder to copy files into, is turned down at the call:
    // the list is empty and no question follows.
    QCOMPARE(second.copyDirectory(path(QStringLiteral("missing")), path(QStringLiteral("x")), {}), QList<int>());
    QCOMPARE(second.copyFiles({path(QStringLiteral("src/f1"))}, path(QStringLiteral("nofolder")), {}), QList<int>());
    QSignalSpy secondDone(&second, &QtFileCopier::done);
    QTRY_COMPARE_WITH_TIMEOUT(secondDone.size(), 1, 60000);
    QCOMPARE(fileBytes(path(QStringLiteral("dst/src/sub/g"))), QByteArray("gee"));
}

// Shows how the options change the two paths of a request. Links get the ending .lnk unless the
// name already has it in small letters, so x.LNK becomes x.LNK.lnk. With FollowLinks the source is
// replaced by its target, and the ending is dropped from the destination.
void TestQtCopyThread::linkRequests_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("requestSource");
    QTest::addColumn<QString>("requestDestination");

    QTest::newRow("MakeLinks x.LNK") << "t" << "d/x.LNK" << int(QtFileCopier::MakeLinks) << "t" << "d/x.LNK.lnk";
    QTest::newRow("MakeLinks x.lnk") << "t" << "d/x.lnk" << int(QtFileCopier::MakeLinks) << "t" << "d/x.lnk";
    QTest::newRow("FollowLinks s.lnk") << "s.lnk" << "d/s.lnk" << int(QtFileCopier::FollowLinks) << "@t"
                                       << "d/s";
    QTest::newRow("link kept") << "s.lnk" << "d/s" << 0 << "s.lnk" << "d/s.lnk";
}

// The paths are fixed when copy() returns, before any file is touched, so they can be compared
// ahead of the run.
void TestQtCopyThread::linkRequests()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(int, options);
    QFETCH(QString, requestSource);
    QFETCH(QString, requestDestination);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("d")));
    QVERIFY(writeFileBytes(path(QStringLiteral("t")), "target"));
    // The target is given relative to the link's own folder. Taken over unchanged into d, it would
    // point to d/t, which does not exist.
    QVERIFY(QFile::link(QStringLiteral("t"), path(QStringLiteral("s.lnk"))));

    QtFileCopier copier;
    const int id = copier.copy(path(source), path(destination), QtFileCopier::CopyOptions(options));
    QCOMPARE(id, 0);
    // A leading @ is cut off before the name becomes a path, so "@t" expects t.
    const QString expectedSource = requestSource.startsWith(QLatin1Char('@')) ? path(requestSource.mid(1))
                                                                               : path(requestSource);
    QCOMPARE(copier.sourceFilePath(id), expectedSource);
    QCOMPARE(copier.destinationFilePath(id), path(requestDestination));
    QSignalSpy done(&copier, &QtFileCopier::done);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    const QFileInfo made(path(requestDestination));
    // FollowLinks alone makes a real file; the other rows produce a link.
    QCOMPARE(made.isSymLink(), !(options & QtFileCopier::FollowLinks));
    // Reading goes through the link, so this also proves that a link made in d still reaches the
    // target outside it.
    QCOMPARE(fileBytes(made.filePath()), QByteArray("target"));
}

// src/a/up points back to src, so following links without a stop would walk src/a/up/a/up and so
// on. Collecting the requests has to notice the circle.
void TestQtCopyThread::linkLoopEnds()
{
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("src/a")));
    QVERIFY(writeFileBytes(path(QStringLiteral("src/a/f")), "f"));
    QVERIFY(QFile::link(path(QStringLiteral("src")), path(QStringLiteral("src/a/up"))));
    QVERIFY(QFile::link(path(QStringLiteral("src/a")), path(QStringLiteral("folderlink"))));

    // A folder link without FollowLinks: one request, made a link.
    QtFileCopier copier;
    const QList<int> one = copier.copyDirectory(path(QStringLiteral("folderlink")), path(QStringLiteral("out")), {});
    QCOMPARE(one, QList<int>{0});
    QCOMPARE(copier.destinationFilePath(0), path(QStringLiteral("out.lnk")));
    // The link is treated as a single item, so it has no children even though it leads to a
    // folder.
    QVERIFY(copier.entryList(0).isEmpty());

    QtFileCopier follow;
    QElapsedTimer timer;
    timer.start();
    const QList<int> ids = follow.copyDirectory(path(QStringLiteral("src")), path(QStringLiteral("copy")),
                                                QtFileCopier::FollowLinks | QtFileCopier::NeverAsk);
    // The tree is walked inside copyDirectory(), so a walk that does not end would show in the
    // time of this call or in the number of ids.
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(!ids.isEmpty() && ids.size() < 10);
    // NeverAsk was given above, so whatever becomes of the looping link, no question can hold up
    // the run.
    QSignalSpy done(&follow, &QtFileCopier::done);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(fileBytes(path(QStringLiteral("copy/a/f"))), QByteArray("f"));
}

// MakeLinks and FollowLinks make no sense for a move. The copier warns, drops them and still moves
// the file, so b is a real file and a is gone.
void TestQtCopyThread::moveWarnings()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), "a"));
    QtFileCopier copier;
    // Both messages are announced before the call. Qt Test fails the test if an announced message
    // never comes, so this also checks that the warnings are printed.
    QTest::ignoreMessage(QtWarningMsg, "QtFileCopier: cannot move with MakeLinks option specified, option cleared.");
    QTest::ignoreMessage(QtWarningMsg,
                         "QtFileCopier: cannot move with FollowLinks option specified, option cleared.");
    QCOMPARE(copier.move(path(QStringLiteral("a")), path(QStringLiteral("b")),
                         QtFileCopier::MakeLinks | QtFileCopier::FollowLinks),
             0);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QVERIFY(!QFileInfo(path(QStringLiteral("b"))).isSymLink());
    QCOMPARE(fileBytes(path(QStringLiteral("b"))), QByteArray("a"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("a"))));
}

// Moving a link moves the link itself and leaves its target alone. The destination is an existing
// folder, so the name s is kept, with .lnk added.
void TestQtCopyThread::moveLink()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("t")), "target"));
    QVERIFY(QFile::link(QStringLiteral("t"), path(QStringLiteral("s"))));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("d")));
    QtFileCopier copier;
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.move(path(QStringLiteral("s")), path(QStringLiteral("d")), {}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    const QFileInfo made(path(QStringLiteral("d/s.lnk")));
    QVERIFY(made.isSymLink());
    // The relative target "t" would mean d/t from the new place, so this shows that the moved link
    // still leads to the old file.
    QCOMPARE(made.symLinkTarget(), path(QStringLiteral("t")));
    // Asks for the link and not for existence, because exists() follows a link and would speak of
    // its target.
    QVERIFY(!QFileInfo(path(QStringLiteral("s"))).isSymLink());
    QCOMPARE(fileBytes(path(QStringLiteral("t"))), QByteArray("target"));
}

// Fixes the order of signals and what the copier says about itself inside each slot. State 0 is
// idle and 1 is busy.
void TestQtCopyThread::stateOrdering()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), QByteArray(300000, 'a')));
    QtFileCopier copier;
    QStringList events;
    connect(&copier, &QtFileCopier::stateChanged, this, [&](QtFileCopier::State s) {
        // The argument is the new state while state() still gives the old one, so the first entry
        // reads "state 1 was 0": the signal comes before the change.
        events << QStringLiteral("state %1 was %2").arg(int(s)).arg(int(copier.state()));
    });
    // The copier returns -1 or an id from 0 upwards, so -2 left over would mean that the slot
    // never ran.
    int busyMove = -2;
    int busyCopy = -2;
    connect(&copier, &QtFileCopier::started, this, [&](int id) {
        events << QStringLiteral("started %1 state %2 current %3").arg(id).arg(int(copier.state())).arg(copier.currentId());
        if (id == 0) {
            // Called from inside a run. The copy is refused with -1, while the move is queued and
            // gets the next free id, 2.
            busyCopy = copier.copy(path(QStringLiteral("a")), path(QStringLiteral("x")), QtFileCopier::NeverAsk);
            // c does not exist yet at this point; request 1 makes it before the move gets its
            // turn. A source is therefore looked for when its request runs, not when it is queued.
            busyMove = copier.move(path(QStringLiteral("c")), path(QStringLiteral("d")), QtFileCopier::NeverAsk);
        }
    });
    connect(&copier, &QtFileCopier::done, this,
            [&](bool) { events << QStringLiteral("done state %1").arg(int(copier.state())); });
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), QtFileCopier::NeverAsk), 0);
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(QStringLiteral("c")), QtFileCopier::NeverAsk), 1);
    // Queuing alone does not make the copier busy; that needs a turn of the event loop.
    QCOMPARE(copier.state(), QtFileCopier::Idle);
    QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("done state 0")), 60000);
    QCOMPARE(busyCopy, -1);
    QCOMPARE(busyMove, 2);
    QCOMPARE(events.first(), QStringLiteral("state 1 was 0"));
    QCOMPARE(events.at(1), QStringLiteral("started 0 state 1 current 0"));
    // The copier goes idle before it emits done, so a slot on done already sees it idle.
    QCOMPARE(events.mid(events.size() - 2), (QStringList{QStringLiteral("state 0 was 1"), QStringLiteral("done state 0")}));
    // The content went from a to c with request 1 and from there to d with the queued move, so d
    // proves that all three ran in order.
    QCOMPARE(fileBytes(path(QStringLiteral("d"))), QByteArray(300000, 'a'));
    // An answer outside a question does nothing and emits nothing.
    events.clear();
    copier.skip();
    copier.retry();
    QVERIFY(events.isEmpty());
    QCOMPARE(copier.state(), QtFileCopier::Idle);
}

// Three files go into d: a and b exist there already, and c has no source. Each row gives the
// answers, the questions they should lead to, the final content of d/a and d/b, the error flag of
// done, and the number of canceled signals.
void TestQtCopyThread::answers_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<Question>>("asked");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("doneError");
    QTest::addColumn<int>("canceled");

    const Question a{0, QtFileCopier::DestinationExists};
    const Question b{1, QtFileCopier::DestinationExists};
    const Question c{2, QtFileCopier::SourceDoesNotExist};
    QTest::newRow("skip") << QStringList{"skip", "skip", "skip"} << QList<Question>{a, b, c} << QByteArray("old a")
                          << QByteArray("old b") << true << 0;
    // Skip all holds for one error code only. It silences the question for b, which has the same
    // code as a, but c fails with another code and is asked about.
    QTest::newRow("skip all: same code not asked, another asked")
        << QStringList{"skipAll", "skip"} << QList<Question>{a, c} << QByteArray("old a") << QByteArray("old b")
        << true << 0;
    // Retry runs the same request again. Nothing has changed on disk, so the same question returns
    // and a stands in the list twice.
    QTest::newRow("retry asks again") << QStringList{"retry", "overwrite", "skip", "skip"}
                                      << QList<Question>{a, a, b, c} << QByteArray("new a") << QByteArray("old b")
                                      << true << 0;
    QTest::newRow("overwrite") << QStringList{"overwrite", "skip", "skip"} << QList<Question>{a, b, c}
                               << QByteArray("new a") << QByteArray("old b") << true << 0;
    // b is replaced without a question, and c still asks, because there is nothing to overwrite
    // when the source is missing.
    QTest::newRow("overwrite all") << QStringList{"overwriteAll", "skip"} << QList<Question>{a, c}
                                   << QByteArray("new a") << QByteArray("new b") << true << 0;
    // If the second answer counted, b would be overwritten without a question; it is asked about
    // and keeps its old content.
    QTest::newRow("a second answer does nothing")
        << QStringList{"skip+overwriteAll", "skip", "skip"} << QList<Question>{a, b, c} << QByteArray("old a")
        << QByteArray("old b") << true << 0;
    // One canceled signal covers the whole queue: b and c are not asked about, and done reports no
    // error. The retry after it must not bring the run back.
    QTest::newRow("cancel all then retry") << QStringList{"cancelAll+retry"} << QList<Question>{a}
                                           << QByteArray("old a") << QByteArray("old b") << false << 1;
}

// Creates the clash of names the rows rely on, then compares the questions, the files and the
// state at the end.
void TestQtCopyThread::answers()
{
    QFETCH(QStringList, answers);
    QFETCH(QList<Question>, asked);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, doneError);
    QFETCH(int, canceled);
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), "new a"));
    QVERIFY(writeFileBytes(path(QStringLiteral("b")), "new b"));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("d")));
    QVERIFY(writeFileBytes(path(QStringLiteral("d/a")), "old a"));
    QVERIFY(writeFileBytes(path(QStringLiteral("d/b")), "old b"));

    QtFileCopier copier;
    // Connected before anything is queued, so the first question already finds its answer.
    Answerer answerer(copier, answers);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QSignalSpy canceledSpy(&copier, &QtFileCopier::canceled);
    // The missing c is accepted and numbered here; it fails only when its turn comes.
    QCOMPARE(copier.copyFiles({path(QStringLiteral("a")), path(QStringLiteral("b")), path(QStringLiteral("c"))},
                              path(QStringLiteral("d")), {}),
             (QList<int>{0, 1, 2}));
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(answerer.asked, asked);
    QCOMPARE(fileBytes(path(QStringLiteral("d/a"))), first);
    QCOMPARE(fileBytes(path(QStringLiteral("d/b"))), second);
    QCOMPARE(done.at(0).at(0).toBool(), doneError);
    QCOMPARE(canceledSpy.size(), canceled);
    QCOMPARE(copier.state(), QtFileCopier::Idle);
    QVERIFY(copier.pendingIds().isEmpty());
}

// With auto reset, an answer for all lasts for one run. Without it the answer stays until a reset
// slot named in the row is called, so the second copy asks only where the answer was forgotten.
void TestQtCopyThread::rememberedAnswers_data()
{
    QTest::addColumn<bool>("autoReset");
    QTest::addColumn<QString>("firstAnswer");
    QTest::addColumn<QString>("reset");
    QTest::addColumn<bool>("askedAgain");

    QTest::newRow("auto reset forgets skip all") << true << "skipAll" << "" << true;
    QTest::newRow("skip all remembered") << false << "skipAll" << "" << false;
    QTest::newRow("resetSkip") << false << "skipAll" << "resetSkip" << true;
    QTest::newRow("auto reset forgets overwrite all") << true << "overwriteAll" << "" << true;
    QTest::newRow("overwrite all remembered") << false << "overwriteAll" << "" << false;
    QTest::newRow("resetOverwrite") << false << "overwriteAll" << "resetOverwrite" << true;
    QTest::newRow("reset") << false << "overwriteAll" << "reset" << true;
}

// Copies a onto the existing b twice with one copier, so that only the memory of the first answer
// can make the second run differ.
void TestQtCopyThread::rememberedAnswers()
{
    QFETCH(bool, autoReset);
    QFETCH(QString, firstAnswer);
    QFETCH(QString, reset);
    QFETCH(bool, askedAgain);
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), "a"));
    QVERIFY(writeFileBytes(path(QStringLiteral("b")), "b"));

    QtFileCopier copier;
    copier.setAutoReset(autoReset);
    QCOMPARE(copier.property("autoReset").toBool(), autoReset);
    // Holds just the first answer. If the second run asks, the Answerer falls back to skip and the
    // run still ends.
    Answerer answerer(copier, {firstAnswer});
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(answerer.asked.size(), 1);
    // The reset is called by its name from the row, between the runs, when no question is open.
    if (!reset.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(&copier, reset.toLatin1().constData()));
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {}), 1);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 60000);
    QCOMPARE(answerer.asked.size(), askedAgain ? 2 : 1);
}

// Canceling a folder takes what is inside with it: id 1 is sub, and its file g, id 2, never
// starts. The rest of the tree is copied as usual.
void TestQtCopyThread::cancelFolderDropsDescendants()
{
    makeTree();
    QtFileCopier copier;
    QList<int> startedIds;
    QList<QVariantList> finishedList;
    connect(&copier, &QtFileCopier::started, this, [&](int id) { startedIds << id; });
    connect(&copier, &QtFileCopier::finished, this, [&](int id, bool error) { finishedList << QVariantList{id, error}; });
    QSignalSpy errors(&copier, &QtFileCopier::error);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copyDirectory(path(QStringLiteral("src")), path(QStringLiteral("dst")), {}).size(), 5);
    // Called before the event loop runs, so the request is canceled ahead of its turn. It is still
    // announced as started and then finished with an error.
    copier.cancel(1);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(startedIds, (QList<int>{0, 1, 3, 4}));
    QVERIFY(finishedList.contains(QVariantList({1, true})));
    // One error for the folder and none for the file dropped with it. Its last argument is false,
    // so a cancel asks nothing.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(1).value<QtFileCopier::Error>(), QtFileCopier::Canceled);
    QCOMPARE(errors.at(0).at(2).toBool(), false);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("dst/sub"))));
    QCOMPARE(fileBytes(path(QStringLiteral("dst/f1"))), QByteArray("one"));
}

// The sizes at the edges of the copy loop: nothing to read, exactly one block, and one block
// followed by a single byte.
void TestQtCopyThread::fileSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one block") << int(CopyGate::kChunk);
    QTest::newRow("block and a byte") << int(CopyGate::kChunk + 1);
}

// The last progress signal must carry the full size in each row, so an empty file has to report
// its 0 as well.
void TestQtCopyThread::fileSizes()
{
    QFETCH(int, size);
    const QByteArray bytes(size, 'z');
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), bytes));
    // The source may not be written to by its owner. The copy has to end with the same rights and
    // still receive its bytes first.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("a")), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup));
    QtFileCopier copier;
    QSignalSpy progress(&copier, &QtFileCopier::dataTransferProgress);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(progress.last(), (QVariantList{0, qint64(size)}));
    QCOMPARE(fileBytes(path(QStringLiteral("b"))), bytes);
    QCOMPARE(QFile::permissions(path(QStringLiteral("b"))), QFile::permissions(path(QStringLiteral("a"))));
}

// A file whose size says 0 and whose reads give bytes (the system's own, here): what it gives is
// copied, not what its size says, and not what the kernel's copy makes of it.
void TestQtCopyThread::fileThatReadsBeyondItsSize()
{
    const QString source = QStringLiteral("/proc/version");
    // Read before the copy, as the expected content differs from system to system.
    const QByteArray expected = fileBytes(source);
    // Makes sure that the file does give bytes; an empty one would let the test pass without
    // proving anything.
    QVERIFY(expected.size() > 10);
    QCOMPARE(QFileInfo(source).size(), qint64(0));
    QtFileCopier copier;
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copy(source, path(QStringLiteral("b")), QtFileCopier::NeverAsk), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(fileBytes(path(QStringLiteral("b"))), expected);
}

// A link to nothing counts as missing when asked whether it exists. Copied without FollowLinks it
// is still a valid source, and the new link names the same target.
void TestQtCopyThread::danglingLinkReproduced()
{
    QVERIFY(QFile::link(QStringLiteral("nowhere"), path(QStringLiteral("dangling"))));
    QtFileCopier copier;
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copy(path(QStringLiteral("dangling")), path(QStringLiteral("copy")), {}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    const QFileInfo made(path(QStringLiteral("copy.lnk")));
    QVERIFY(made.isSymLink());
    QCOMPARE(made.symLinkTarget(), path(QStringLiteral("nowhere")));
}

// Makes the disk refuse the data partway. The copier must report a write error and remove the part
// already written, so no cut-off file passes for a copy.
void TestQtCopyThread::writeFailureLeavesNoFile()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), QByteArray(100000, 'a')));
    // The limit applies to the whole process, so the worker's writes hit it.
    struct rlimit old;
    // The old limit is kept to be put back. Passing it would send SIGXFSZ, which ends the process
    // by default; with the signal ignored below, the write fails with an error instead.
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered and the hard one is kept, so the process may raise the limit
    // again afterwards.
    struct rlimit low = old;
    // Far below the 100000 bytes of the source, so the copy starts and fails on the way.
    low.rlim_cur = 10000;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &low) == 0);
    QtFileCopier copier;
    QSignalSpy errors(&copier, &QtFileCopier::error);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), QtFileCopier::NeverAsk), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Checked after the limit is back, so a failed comparison here cannot leave later tests unable
    // to write large files.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(1).value<QtFileCopier::Error>(), QtFileCopier::CannotWriteDestinationFile);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("b"))));
}

// Opening a FIFO to read waits until someone writes to it, so a worker that tried would hang and
// the test would time out. The pipe must fail by itself while the files around it are copied.
void TestQtCopyThread::fifoInTree()
{
    makeTree();
    QVERIFY(::mkfifo(QFile::encodeName(path(QStringLiteral("src/pipe"))).constData(), 0600) == 0);
    QtFileCopier copier;
    QSignalSpy errors(&copier, &QtFileCopier::error);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QVERIFY(!copier.copyDirectory(path(QStringLiteral("src")), path(QStringLiteral("dst")), QtFileCopier::NeverAsk)
                 .isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    // One error in all, so the pipe did not drag its folder or the other files down.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(1).value<QtFileCopier::Error>(), QtFileCopier::CannotOpenSourceFile);
    QCOMPARE(fileBytes(path(QStringLiteral("dst/sub/g"))), QByteArray("gee"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("dst/pipe"))));

    // As a destination, a FIFO is never opened, nor removed with Force.
    QtFileCopier onto;
    // Opening a FIFO to write would wait for a reader in the same way, so this second run too has
    // to end with an error and not in a timeout.
    QSignalSpy ontoErrors(&onto, &QtFileCopier::error);
    QSignalSpy ontoDone(&onto, &QtFileCopier::done);
    onto.copy(path(QStringLiteral("src/f1")), path(QStringLiteral("src/pipe")), QtFileCopier::NeverAsk | QtFileCopier::Force);
    QTRY_COMPARE_WITH_TIMEOUT(ontoDone.size(), 1, 60000);
    QCOMPARE(ontoErrors.at(0).at(1).value<QtFileCopier::Error>(), QtFileCopier::CannotOpenDestinationFile);
    QVERIFY(QFileInfo(path(QStringLiteral("src/pipe"))).exists());
}

// Rows reach the same file by its own name or by a second hard link, with and without questions.
void TestQtCopyThread::copyOntoItself_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("never ask") << "a" << int(QtFileCopier::NeverAsk) << QStringList();
    // Two questions are expected. Overwrite answers the first, that the target exists; the copier
    // then finds that it is the source and asks again, and skip ends it.
    QTest::newRow("overwrite answer") << "a" << 0 << QStringList{"overwrite", "skip"};
    QTest::newRow("force") << "a" << int(QtFileCopier::NeverAsk | QtFileCopier::Force) << QStringList();
    // The two names differ but share one inode, so comparing paths would not reveal that source
    // and target are the same file.
    QTest::newRow("through a hard link") << "hard" << int(QtFileCopier::NeverAsk | QtFileCopier::Force)
                                         << QStringList();
}

// Opening the target for writing would empty the source before it is read, and Force would delete
// it. Each row must fail with an error and leave the content whole.
void TestQtCopyThread::copyOntoItself()
{
    QFETCH(QString, destination);
    QFETCH(int, options);
    QFETCH(QStringList, answers);
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), "whole"));
    QVERIFY(::link(QFile::encodeName(path(QStringLiteral("a"))).constData(),
                   QFile::encodeName(path(QStringLiteral("hard"))).constData()) == 0);
    QtFileCopier copier;
    Answerer answerer(copier, answers);
    QSignalSpy errors(&copier, &QtFileCopier::error);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(destination), QtFileCopier::CopyOptions(options)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    // Looks for the error anywhere in the list, because the overwrite row reports the existing
    // target first. The last value is true when the copier stopped to ask and false with NeverAsk.
    QVERIFY(errors.contains(QVariantList({0, QVariant::fromValue(QtFileCopier::CannotOpenDestinationFile),
                                          options & QtFileCopier::NeverAsk ? false : true})));
    QCOMPARE(fileBytes(path(QStringLiteral("a"))), QByteArray("whole"));
}

// Force may replace a file but not a folder with content: the request fails and the folder
// survives with what is in it.
void TestQtCopyThread::forceOntoFolder()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), "a"));
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("folder/inner")));
    QtFileCopier copier;
    QSignalSpy errors(&copier, &QtFileCopier::error);
    QSignalSpy done(&copier, &QtFileCopier::done);
    // Copied onto the folder itself, not into it: the request's destination names the folder.
    const int id = copier.copy(path(QStringLiteral("a")), path(QStringLiteral("x")), QtFileCopier::NeverAsk | QtFileCopier::Force);
    // x must not exist when copy() is called, or the file would be directed into it. The rename
    // puts a folder in its place before the event loop gets to run.
    QVERIFY(QDir(dir->path()).rename(QStringLiteral("folder"), QStringLiteral("x")));
    QCOMPARE(id, 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(errors.at(0).at(1).value<QtFileCopier::Error>(), QtFileCopier::CannotRemoveDestinationFile);
    QVERIFY(QFileInfo(path(QStringLiteral("x/inner"))).isDir());
}

// On one volume the files are renamed, so g keeps its inode number.
void TestQtCopyThread::moveWithinVolume()
{
    makeTree();
    const ino_t before = inode(path(QStringLiteral("src/sub/g")));
    QtFileCopier copier;
    QList<int> startedIds;
    QList<int> finishedIds;
    connect(&copier, &QtFileCopier::started, this, [&](int id) { startedIds << id; });
    connect(&copier, &QtFileCopier::finished, this, [&](int id, bool) { finishedIds << id; });
    QSignalSpy progress(&copier, &QtFileCopier::dataTransferProgress);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.moveDirectory(path(QStringLiteral("src")), path(QStringLiteral("dst")), {}).size(), 5);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(startedIds, (QList<int>{0, 1, 2, 3, 4}));
    // A folder starts before its content and finishes after it, since its source can be removed
    // only when empty: g before sub, and src last of all.
    QCOMPARE(finishedIds, (QList<int>{2, 1, 3, 4, 0}));
    // g holds three bytes, and a renamed file reports its full size although no data was copied.
    QVERIFY(progress.contains(QVariantList({2, qint64(3)})));
    QCOMPARE(inode(path(QStringLiteral("dst/sub/g"))), before);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("src"))));
}

// Between volumes a rename is impossible, so each file is copied and its source removed
// afterwards. Moving into an existing folder puts the tree below its own name, src.
void TestQtCopyThread::moveAcrossVolumes()
{
    // Needs a second volume: a tmpfs against the disk the temporary folder is on.
    QTemporaryDir other(QStringLiteral("/dev/shm/copytest-XXXXXX"));
    // Different device numbers mean different volumes. If the temporary folder is itself on the
    // tmpfs, the numbers are equal and the test is skipped, as it would only repeat the move
    // within a volume.
    struct stat a, b;
    if (!other.isValid() || ::stat("/dev/shm", &a) != 0
        || ::stat(QFile::encodeName(dir->path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
        QSKIP("no second volume");
    makeTree();
    QtFileCopier copier;
    // f1 is skipped, so its source stays and the source folder cannot be removed; the retry
    // then removes only the folder, once f1 is gone.
    QList<Question> asked;
    // Stands in for a user who clears the obstacle and presses retry: it deletes the leftover f1
    // and answers, so the source folder is empty at the second try.
    connect(&copier, &QtFileCopier::error, this, [&](int id, QtFileCopier::Error code, bool stopped) {
        if (!stopped)
            return;
        asked.append({id, int(code)});
        QFile::remove(path(QStringLiteral("src/f1")));
        copier.retry();
    });
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.moveDirectory(path(QStringLiteral("src")), other.path(), {}).size(), 5);
    // Id 3 is f1. Canceled before its turn, it is neither copied nor removed.
    copier.cancel(3);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    // The only question is about folder 0; the error for the canceled f1 does not stop the run and
    // is not recorded.
    QCOMPARE(asked, (QList<Question>{{0, QtFileCopier::CannotRemoveSource}}));
    QVERIFY(!QFileInfo::exists(other.filePath(QStringLiteral("src/f1"))));
    QCOMPARE(fileBytes(other.filePath(QStringLiteral("src/f2"))), QByteArray("two"));
    QCOMPARE(fileBytes(other.filePath(QStringLiteral("src/sub/g"))), QByteArray("gee"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("src"))));
}

// A copier deleted during a run must not block its owner. Its worker goes on alone, finishes the
// queue, and ends.
void TestQtCopyThread::destroyMidRun()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), QByteArray(4 * 1024 * 1024, 'a')));
    QVERIFY(writeFileBytes(path(QStringLiteral("exists")), "old"));
    // Counted before the copier exists, so that the same number at the end proves its worker is
    // gone.
    const int threadsBefore = threadCount();
    auto *copier = new QtFileCopier;
    // Declared here to outlive the copier: the worker still stands in the gate's hook after the
    // delete.
    CopyGate gate(0, CopyGate::Point::AfterChunk, CopyGate::kChunk);
    copier->setCopyHook(gate.hook());
    copier->copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {});
    copier->copy(path(QStringLiteral("a")), path(QStringLiteral("exists")), {});
    copier->copy(path(QStringLiteral("a")), path(QStringLiteral("c")), {});
    // The delete must fall in the middle of the first copy, so it waits until the worker has
    // really stopped there.
    QVERIFY(gate.waitUntilHeld());
    delete copier;
    // Deleted while its worker still stands in the first copy: the copier did not wait for it.
    QVERIFY(gate.isHolding());
    gate.open();
    // The queue completes without questions: the existing destination stays.
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(path(QStringLiteral("c"))).size(), 4 * 1024 * 1024, 60000);
    // b is copied before c, so with c complete it must be whole too, although its copier vanished
    // halfway through.
    QCOMPARE(fileBytes(path(QStringLiteral("b"))).size(), 4 * 1024 * 1024);
    QCOMPARE(fileBytes(path(QStringLiteral("exists"))), QByteArray("old"));
    // The worker ends once its queue is done.
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, 60000);
}

// The file has a size of 8 GB but hardly any blocks on disk, so making it is quick and only a real
// copy would take long.
void TestQtCopyThread::hugeFileMovedAtOnce()
{
    // A same-volume move reports the whole size at once, whatever the size.
    const QString big = path(QStringLiteral("sparse"));
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(8) * 1024 * 1024 * 1024));
    file.close();
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("d")));
    QtFileCopier copier;
    QSignalSpy progress(&copier, &QtFileCopier::dataTransferProgress);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.moveFiles({big}, path(QStringLiteral("d")), {}), QList<int>{0});
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    // A copy block by block would send many of these signals. A single one with the full size
    // shows that the file was renamed.
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.at(0).at(1).toLongLong(), qint64(8) * 1024 * 1024 * 1024);
    QVERIFY(!QFileInfo::exists(big));
}

// Runs with an event loop but without a GUI application, as nothing here creates a widget.
QV_TEST_GUILESS_MAIN(TestQtCopyThread)
#include "tst_QtCopyThread.moc"
