#include "PublisherFixture.h"

#include "backup/QtFileCopier.h"
#include "publishing/PublisherThread.h"
#include "publishing/VirtualFileSystem.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// A thread whose publisher writes the given site; with holdGeneration it stays in its
// generation step until it is aborted.
class ScriptedThread : public PublisherThread
{
public:
    ScriptedThread(PublicationRequest *request, const SiteFiles &siteFiles, bool holdGeneration = false)
        : PublisherThread(nullptr, request)
        , site(siteFiles)
        , hold(holdGeneration)
    {
    }
    // The worker reads this object's members, so it has to end before they are destroyed.
    ~ScriptedThread() override
    {
        if (isRunning())
            abort();
        wait();
    }

    std::shared_ptr<std::atomic<bool>> generationLeft = std::make_shared<std::atomic<bool>>(false);
    QThread *generationThread = nullptr;

protected:
    Publisher *createPublisher() override
    {
        auto *publisher = new ScriptedPublisher(request, site);
        publisher->duringGeneration = [this](ScriptedPublisher &self) {
            generationThread = QThread::currentThread();
            while (hold && !self.wasAborted())
                QThread::msleep(5);
            *generationLeft = true;
        };
        return publisher;
    }

private:
    SiteFiles site;
    bool hold = false;
};

// A run of the site that stops where the test names, in the thread that gets there, until the
// test has aborted it; a run that is never aborted goes on after a while, so that the test
// fails instead of hanging.
class AbortingThread : public PublisherThread
{
public:
    AbortingThread(PublicationRequest *request, const SiteFiles &siteFiles, const QString &where)
        : PublisherThread(nullptr, request)
        , site(siteFiles)
        , point(where)
    {
    }
    ~AbortingThread() override
    {
        if (isRunning())
            abort();
        wait();
    }

    std::atomic<bool> reached{false};

protected:
    Publisher *createPublisher() override
    {
        auto *publisher = new ScriptedPublisher(request, site);
        if (auto *commander = publisher->findChild<FtpCommander *>())
            commander->setTimeoutInterval(5000);
        const auto holdHere = [this, publisher] {
            if (reached.exchange(true))
                return;
            QDeadlineTimer deadline(10000);
            while (!publisher->wasAborted() && !deadline.hasExpired())
                QThread::msleep(2);
        };
        const auto atState = [=](Publisher::State wanted) {
            connect(publisher, &Publisher::stateChanged, publisher, [=](Publisher::State state) {
                if (state == wanted)
                    holdHere();
            }, Qt::DirectConnection);
        };
        if (point == QLatin1String("generating"))
            publisher->duringGeneration = [=](ScriptedPublisher &) { holdHere(); };
        else if (point == QLatin1String("initializing"))
            atState(Publisher::InitializingFiles);
        else if (point == QLatin1String("updating"))
            atState(Publisher::UpdatingFiles);
        else if (point == QLatin1String("removed"))
            connect(publisher, &Publisher::resourceRemoved, publisher, holdHere, Qt::DirectConnection);
        else if (point == QLatin1String("uploaded"))
            connect(publisher, &Publisher::transfertFinished, publisher, holdHere, Qt::DirectConnection);
        else // in the middle of an upload, the transfer under way
            connect(publisher->getVfs(), &VirtualFileSystem::progressUpload, publisher->getVfs(), holdHere,
                    Qt::DirectConnection);
        return publisher;
    }

private:
    SiteFiles site;
    QString point;
};

// A local run that stops at one point of its first large file's copy until the test lets it go:
// the copier's worker in the middle of the copy or past its last cancel check, or the run's
// thread as the file is about to be sent; or that only tells when its first large file is sent,
// and goes on.
class HeldCopyThread : public PublisherThread
{
public:
    enum Point { MidCopy, PastLastCheck, BeforeCopy, AfterFirst };

    HeldCopyThread(PublicationRequest *request, const SiteFiles &siteFiles, Point where)
        : PublisherThread(nullptr, request)
        , site(siteFiles)
        , point(where)
    {
    }
    ~HeldCopyThread() override
    {
        letGo();
        if (isRunning())
            abort();
        wait();
    }

    bool waitUntilHeld() { return gate->reached.tryAcquire(1, QvTest::stateWait(120000)); }
    void letGo() { gate->proceed.release(); }

protected:
    Publisher *createPublisher() override
    {
        auto *publisher = new ScriptedPublisher(request, site);
        // Shared with the worker, which may outlive this object.
        const auto hold = [g = gate] {
            if (g->used.exchange(true))
                return;
            g->reached.release();
            g->proceed.tryAcquire(1, QvTest::stateWait(120000));
        };
        if (point == AfterFirst) {
            connect(publisher, &Publisher::transfertFinished, publisher, [g = gate](const PublishedElementInfo &element) {
                if (element.elementId.startsWith(QLatin1String("media/")) && !g->used.exchange(true))
                    g->reached.release();
            }, Qt::DirectConnection);
        } else if (point == BeforeCopy) {
            connect(publisher, &Publisher::transfertStarted, publisher, [hold](const PublishedElementInfo &element) {
                if (element.elementId.startsWith(QLatin1String("media/")))
                    hold();
            }, Qt::DirectConnection);
        } else if (auto *copier = publisher->getVfs()->findChild<QtFileCopier *>()) {
            const bool mid = point == MidCopy;
            copier->setCopyHook([hold, mid](int, qint64, QtFileCopier::HookPoint at) {
                if (mid ? at == QtFileCopier::HookPoint::AfterChunk
                        : at == QtFileCopier::HookPoint::PastEnd)
                    hold();
            });
        }
        return publisher;
    }

private:
    struct Gate
    {
        QSemaphore reached;
        QSemaphore proceed;
        std::atomic<bool> used{false};
    };
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    SiteFiles site;
    Point point;
};

SiteFiles smallSite()
{
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("1")});
    site.insert(QStringLiteral("images/a.jpg"), {QByteArray(200, 'a'), QStringLiteral("1")});
    return site;
}

} // namespace

class TestPublisherThread : public QObject
{
    Q_OBJECT

private slots:
    void neutralBeforeStart();
    void runAcrossThreads();
    void destroyedMidRun();
    void localPublicationsEnd();
    void cancelDuringLargeCopy();
    void cancelAfterTheLastWord();
    void publishesAgainAfterAborts_data();
    void publishesAgainAfterAborts();
};

void TestPublisherThread::neutralBeforeStart()
{
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    PublisherThread thread(nullptr, &fixture.request);
    QCOMPARE(thread.getStatus(), 0);
    QCOMPARE(thread.getTotalBytes(), qint64(0));
    QCOMPARE(thread.getGeneratedBytes(), qint64(0));
    QCOMPARE(thread.getLastErrorText(), QString());
    thread.abort();
    QCOMPARE(thread.getStatus(), 0);
}

void TestPublisherThread::runAcrossThreads()
{
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    ScriptedThread thread(&fixture.request, smallSite());

    QList<Publisher::State> states;
    QList<Publisher::Status> statuses;
    QStringList uploaded;
    QList<QThread *> receivedIn;
    bool finishedOk = false;
    bool finished = false;
    connect(&thread, &PublisherThread::stateChanged, this, [&](Publisher::State state) {
        states << state;
        receivedIn << QThread::currentThread();
    });
    connect(&thread, &PublisherThread::statusChanged, this, [&](Publisher::Status status) { statuses << status; });
    connect(&thread, &PublisherThread::transfertFinished, this, [&](const PublishedElementInfo &element) {
        uploaded << element.elementId;
        receivedIn << QThread::currentThread();
    });
    connect(&thread, &PublisherThread::publisherFinished, this, [&](bool ok) {
        finishedOk = ok;
        finished = true;
    });

    QVERIFY(thread.startPublisher());
    // The start of the run happened before the call returned.
    QCOMPARE(states.value(0), Publisher::GeneratingWebsite);
    QVERIFY(!thread.startPublisher());
    QTRY_VERIFY_WITH_TIMEOUT(finished, 10000);
    QVERIFY(thread.wait(120000));
    QVERIFY(finishedOk);
    QVERIFY(thread.generationThread && thread.generationThread != QThread::currentThread());
    QCOMPARE(states, QList<Publisher::State>({Publisher::GeneratingWebsite, Publisher::InitializingFiles,
                                              Publisher::UpdatingFiles}));
    QCOMPARE(statuses, QList<Publisher::Status>({Publisher::Success}));
    // The page after its picture.
    QCOMPARE(uploaded, QStringList({"images/a.jpg", "index.html"}));
    for (QThread *receiver : std::as_const(receivedIn))
        QCOMPARE(receiver, QThread::currentThread());
    QCOMPARE(thread.getStatus(), int(Publisher::Success));
    QCOMPARE(thread.getTotalBytes(), qint64(17 + 200));
    QCOMPARE(readFile(fixture.localTarget() + QStringLiteral("images/a.jpg")), QByteArray(200, 'a'));

    // After the run, abort changes nothing.
    thread.abort();
    QCOMPARE(thread.getStatus(), int(Publisher::Success));
}

void TestPublisherThread::destroyedMidRun()
{
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    auto *thread = new ScriptedThread(&fixture.request, smallSite(), true);
    QVERIFY(thread->startPublisher());
    QTRY_VERIFY(thread->isRunning());
    const std::shared_ptr<std::atomic<bool>> left = thread->generationLeft;
    QVERIFY(!left->load());
    delete thread; // aborts the run and returns once the thread has ended
    QVERIFY(left->load());
    QVERIFY(folderContent(fixture.localTarget()).isEmpty());
}

// A file too big to be copied at once goes through the copier's own worker thread: a local
// publication ends by destroying the copier in the run's thread while the window's loop, here the
// test's, may be deleting the worker it let go. Several runs at once, many times over, leave a
// sanitizer build nothing to see.
void TestPublisherThread::localPublicationsEnd()
{
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("1")});
    site.insert(QStringLiteral("media/big.jpg"), {QByteArray(160 * 1024, 'b'), QStringLiteral("1")});
    const int rounds = 60;
    const int together = 6;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<PublisherFixture>> fixtures;
        std::vector<std::unique_ptr<ScriptedThread>> threads;
        int finished = 0;
        for (int i = 0; i < together; ++i) {
            fixtures.push_back(std::make_unique<PublisherFixture>());
            QVERIFY(fixtures.back()->configure());
            threads.push_back(std::make_unique<ScriptedThread>(&fixtures.back()->request, site));
            connect(threads.back().get(), &PublisherThread::publisherFinished, this, [&finished] { ++finished; });
        }
        for (const auto &thread : threads)
            QVERIFY(thread->startPublisher());
        QTRY_COMPARE(finished, together);
        for (int i = 0; i < together; ++i) {
            QTRY_VERIFY(threads[i]->isFinished());
            QCOMPARE(threads[i]->getStatus(), int(Publisher::Success));
            QCOMPARE(published(*fixtures[i]), fixtures[i]->expectedTarget(site));
        }
        // What the runs left queued for this thread, the copiers' workers among it, goes now.
        QCoreApplication::processEvents();
    }
}

// A Cancel while a large file is copied into a local folder ends the run at once as cancelled:
// every file at a site name is whole, and nothing written beside one stays, neither when the run
// has ended nor once the copiers' workers are gone. Many times over, the Cancel landing in the
// middle of a copy, after its last check, just before it, and wherever it comes as the files go.
void TestPublisherThread::cancelDuringLargeCopy()
{
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("1")});
    for (int i = 0; i < 6; ++i)
        site.insert(QStringLiteral("media/f%1.bin").arg(i), {QByteArray(150 * 1024, char('k' + i)), QStringLiteral("1")});
    const int rounds = 400;
    for (int round = 0; round < rounds; ++round) {
        const auto point = HeldCopyThread::Point(round % 4);
        const QByteArray where = QByteArray::number(round) + " at " + QByteArray::number(int(point));
        PublisherFixture fixture;
        QVERIFY(fixture.configure());
        HeldCopyThread thread(&fixture.request, site, point);
        bool finished = false;
        connect(&thread, &PublisherThread::publisherFinished, this, [&finished] { finished = true; });
        QVERIFY(thread.startPublisher());
        QVERIFY2(thread.waitUntilHeld(), where.constData());
        thread.abort();
        QElapsedTimer clock;
        clock.start();
        thread.letGo();
        QTRY_VERIFY2(finished && thread.isFinished(), where.constData());
        QVERIFY2(clock.elapsed() < 2000 * QvTest::timeCost,
                 QByteArray(where + " took " + QByteArray::number(clock.elapsed())).constData());
        const QMap<QString, QByteArray> expected = fixture.expectedTarget(site);
        // A Cancel that lands as the files go may come once the last one is sent.
        if (point == HeldCopyThread::AfterFirst && thread.getStatus() == int(Publisher::Success))
            QCOMPARE(published(fixture), expected);
        else
            QCOMPARE(thread.getStatus(), int(Publisher::AbortByUser));

        const auto check = [&] {
            const QMap<QString, QByteArray> target = published(fixture);
            for (auto it = target.cbegin(); it != target.cend(); ++it) {
                QVERIFY2(!it.key().endsWith(QLatin1String(".dalvorinthe_part")), qPrintable(where + ' ' + it.key()));
                QVERIFY2(expected.value(it.key()) == it.value(), qPrintable(where + ' ' + it.key()));
            }
        };
        check();
        // The copier's worker let go is deleted by this thread: nothing is written after it either.
        QCoreApplication::processEvents();
        check();
        if (QTest::currentTestFailed())
            return;
    }
}

// Cancels from the window's thread, one after another, from the moment the run has told its
// "Success" to the end of its thread: the run's last word stays, time after time.
void TestPublisherThread::cancelAfterTheLastWord()
{
    const int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        PublisherFixture fixture;
        QVERIFY(fixture.configure());
        ScriptedThread thread(&fixture.request, smallSite());
        int told = -1;
        QEventLoop loop;
        connect(&thread, &PublisherThread::statusChanged, &loop, [&](Publisher::Status status) {
            told = int(status);
            loop.quit();
        });
        QTimer::singleShot(30000 * QvTest::timeCost, &loop, &QEventLoop::quit);
        QVERIFY(thread.startPublisher());
        if (told < 0)
            loop.exec();
        QCOMPARE(told, int(Publisher::Success));
        int cancels = 0;
        const QDeadlineTimer deadline(30000 * QvTest::timeCost);
        for (; !thread.isFinished() && !deadline.hasExpired(); ++cancels)
            thread.abort();
        QVERIFY(thread.wait(deadline));
        QCoreApplication::processEvents();
        QVERIFY2(thread.getStatus() == int(Publisher::Success),
                 qPrintable(QStringLiteral("round %1, %2 cancels: status %3").arg(round).arg(cancels).arg(thread.getStatus())));
        QCOMPARE(told, int(Publisher::Success));
    }
}

void TestPublisherThread::publishesAgainAfterAborts_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("pyftpdlib") << "plain";
    QTest::newRow("vsftpd, TLS") << "vsftpd";
}

// Runs aborted at every state, each followed by a run to the end, in one process: every object
// of a run stays in, stops in and goes with the thread that ran it, so nothing of an earlier
// run fires in a later one (the sanitizer build sees any such use).
void TestPublisherThread::publishesAgainAfterAborts()
{
    QFETCH(QString, mode);
    const QString why = FtpTestServer::unavailable(mode);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer(mode));

    // Two versions of the site, so that every run after the first one removes and uploads.
    SiteFiles first;
    first.insert(QStringLiteral("index.html"), {"<html>one</html>", QStringLiteral("1")});
    first.insert(QStringLiteral("a/one.html"), {"<html>a</html>", QStringLiteral("1")});
    first.insert(QStringLiteral("images/pic.jpg"), {QByteArray(256 * 1024, 'p'), QStringLiteral("1")});
    SiteFiles second;
    second.insert(QStringLiteral("index.html"), {"<html>two</html>", QStringLiteral("2")});
    second.insert(QStringLiteral("b/two.html"), {"<html>b</html>", QStringLiteral("2")});
    second.insert(QStringLiteral("images/pic.jpg"), {QByteArray(256 * 1024, 'q'), QStringLiteral("2")});

    // "deleted": the window goes away during an upload, without aborting first.
    const QStringList points{"generating", "initializing", "updating", "uploading",
                             "uploaded", "removed", "deleted"};
    for (int i = 0; i < points.size(); ++i) {
        const QString &point = points.at(i);
        const SiteFiles &site = i % 2 ? second : first;

        auto aborted = std::make_unique<AbortingThread>(&fixture.request, site, point);
        bool abortedFinished = false;
        connect(aborted.get(), &PublisherThread::publisherFinished, this, [&] { abortedFinished = true; });
        QVERIFY(aborted->startPublisher());
        QTRY_VERIFY2_WITH_TIMEOUT(aborted->reached, qPrintable(point), 15000);
        if (point == QLatin1String("deleted")) {
            aborted.reset();
        } else {
            aborted->abort();
            QTRY_VERIFY2_WITH_TIMEOUT(abortedFinished && aborted->isFinished(), qPrintable(point), 15000);
            QCOMPARE(aborted->getStatus(), int(Publisher::AbortByUser));
            QVERIFY(!aborted->getPublisher()->getVfs());
            aborted.reset();
        }

        ScriptedThread complete(&fixture.request, site);
        bool finished = false;
        connect(&complete, &PublisherThread::publisherFinished, this, [&] { finished = true; });
        QVERIFY(complete.startPublisher());
        QTRY_VERIFY2_WITH_TIMEOUT(finished && complete.isFinished(), qPrintable(point), 30000);
        QVERIFY2(complete.getStatus() == int(Publisher::Success),
                 qPrintable(point + QLatin1String(": ") + complete.getLastErrorText()));
        QCOMPARE(published(fixture), fixture.expectedTarget(site));
        // Whatever the window's loop still had queued for the runs is delivered now, to nothing.
        QCoreApplication::processEvents();
    }
}

QV_TEST_MAIN(TestPublisherThread)
#include "tst_PublisherThread.moc"
