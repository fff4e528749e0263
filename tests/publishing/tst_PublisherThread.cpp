#include "PublisherFixture.h"

#include "publishing/PublisherThread.h"

#include <QtTest>

#include <atomic>
#include <memory>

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
    QVERIFY(thread.wait(5000));
    QVERIFY(finishedOk);
    QVERIFY(thread.generationThread && thread.generationThread != QThread::currentThread());
    QCOMPARE(states, QList<Publisher::State>({Publisher::GeneratingWebsite, Publisher::InitializingFiles,
                                              Publisher::UpdatingFiles}));
    QCOMPARE(statuses, QList<Publisher::Status>({Publisher::Success}));
    QCOMPARE(uploaded, QStringList({"index.html", "images/a.jpg"}));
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

QTEST_MAIN(TestPublisherThread)
#include "tst_PublisherThread.moc"
