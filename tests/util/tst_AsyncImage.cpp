/*
 * Tests how AsyncImage loads pictures, both directly inside load() and in the background. A
 * GatedPicture keeps a background load blocked at a known point, so that a test can start,
 * replace, clear or destroy loaders while it runs, then release the bytes and watch the reports
 * reach a Receiver. Background loads share one turn across all loaders, so each test has to leave
 * none running. Waits have generous limits, and the short fixed waits check that no further report
 * follows.
 */
#include "GatedPicture.h"

#include "util/AsyncImage.h"

#include <QBuffer>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <thread>

namespace {

// Stands in for a user of the loader: counts the reports and notes the picture size at the time of
// the latest one.
class Receiver : public QObject
{
    Q_OBJECT

public:
    int calls = 0;
    QSize pixmapSize;
    // May stay null, in which case reports are counted but no size is taken. When set, it must
    // outlive the reports.
    AsyncImage *source = nullptr;

public slots:
    void imageUpdated()
    {
        ++calls;
        // Read inside the slot, which proves that the new picture is already in place when the
        // report is sent.
        if (source)
            pixmapSize = source->pixmap().size();
    }
};


} // namespace

class TestAsyncImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void synchronousLoads();
    void oneLoadAtATime();
    void reloadWhileRunning();
    void clearStopsRetriesAndWipes();
    void loaderDestroyedMidLoad();

private:
    // Gates live in the shared temporary directory under a different name in each test, so one
    // pipe cannot be taken for another.
    QString gatePath(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir dir;
    QString red;  // 30 by 20
    QString blue; // 40 by 10
    QString broken;
};


void TestAsyncImage::initTestCase()
{
    QVERIFY(dir.isValid());
    red = writeTestFile(dir.path(), QStringLiteral("red.png"), pngBytes(QSize(30, 20), Qt::red));
    blue = writeTestFile(dir.path(), QStringLiteral("blue.png"), pngBytes(QSize(40, 10), Qt::blue));
    // The file exists and can be read, so a load fails at decoding and not at opening.
    broken = writeTestFile(dir.path(), QStringLiteral("broken.png"), QByteArray("not a picture"));
}

// Runs after each test, including a failed one, so a load left over cannot hold up the loaders of
// the next test.
void TestAsyncImage::cleanup()
{
    // Every load that started has been counted out again.
    QTRY_VERIFY_WITH_TIMEOUT(AsyncImage::noLoadRunning(), 15000);
}

void TestAsyncImage::synchronousLoads()
{
    Receiver receiver;
    AsyncImage image;
    receiver.source = &image;
    // With false as the last argument the report comes before load() returns, so the count is
    // checked without waiting.
    image.load(ImageLoadRequest(red), &receiver, SLOT(imageUpdated()), false);
    QCOMPARE(receiver.calls, 1);
    QCOMPARE(receiver.pixmapSize, QSize(30, 20));
    QCOMPARE(image.request().imageSize(), QSize(30, 20));

    // A picture that does not load keeps the previous one, and still reports.
    image.load(ImageLoadRequest(broken), &receiver, SLOT(imageUpdated()), false);
    QCOMPARE(receiver.calls, 2);
    QCOMPARE(image.pixmap().size(), QSize(30, 20));

    // No receiver: nothing connected, the load still happens.
    image.load(ImageLoadRequest(blue), nullptr, nullptr, false);
    QCOMPARE(receiver.calls, 2);
    QCOMPARE(image.request().imageSize(), QSize(40, 10));
    QCOMPARE(image.pixmap().size(), QSize(40, 10));

    // Self-deleting: reported before load() returns, deleted by the event loop.
    QPointer<AsyncImage> once = new AsyncImage;
    once->setAutoDelete(true);
    receiver.source = once;
    once->load(ImageLoadRequest(red), &receiver, SLOT(imageUpdated()), false);
    QCOMPARE(receiver.calls, 3);
    QCOMPARE(receiver.pixmapSize, QSize(30, 20));
    // The report has been sent, but the object must still exist here, as its deletion waits for
    // the event loop that the next line runs.
    QVERIFY(!once.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(once.isNull(), 15000);
}

void TestAsyncImage::oneLoadAtATime()
{
    GatedPicture gate(gatePath(QStringLiteral("gate1.png")), pngBytes(QSize(7, 7), Qt::green));
    Receiver firstReceiver, secondReceiver;
    AsyncImage first, second;
    firstReceiver.source = &first;
    secondReceiver.source = &second;
    first.load(ImageLoadRequest(gate.path()), &firstReceiver, SLOT(imageUpdated()), true);
    // Connected after load(), which cuts the former connections of loaded().
    bool secondStartedEarly = true;
    // The flag starts as true and is set by this handler alone, so the test also fails if the
    // handler never runs. At the moment the first load reports, the second must neither be running
    // nor have reported.
    connect(&first, &AsyncImage::loaded, this,
            [&] { secondStartedEarly = second.isRunning() || secondReceiver.calls > 0; });
    // Once a reader has opened the pipe, the first load is certain to be under way and to hold the
    // turn.
    QTRY_VERIFY_WITH_TIMEOUT(gate.readerWaiting(), 15000);
    second.load(ImageLoadRequest(red), &secondReceiver, SLOT(imageUpdated()), true);
    // The second request was accepted but has to wait, as the first still holds the turn.
    QVERIFY(!second.isRunning());
    QVERIFY(!AsyncImage::noLoadRunning());

    QVERIFY(gate.release());
    QTRY_COMPARE_WITH_TIMEOUT(firstReceiver.calls, 1, 15000);
    QCOMPARE(firstReceiver.pixmapSize, QSize(7, 7));
    QVERIFY(!secondStartedEarly);
    QTRY_COMPARE_WITH_TIMEOUT(secondReceiver.calls, 1, 15000);
    QCOMPARE(secondReceiver.pixmapSize, QSize(30, 20));
}

void TestAsyncImage::reloadWhileRunning()
{
    GatedPicture gate(gatePath(QStringLiteral("gate2.png")), pngBytes(QSize(7, 7), Qt::green));
    Receiver receiver;
    AsyncImage image;
    receiver.source = &image;
    image.load(ImageLoadRequest(gate.path()), &receiver, SLOT(imageUpdated()), true);
    QTRY_VERIFY_WITH_TIMEOUT(gate.readerWaiting(), 15000);
    // Replaces the request while the gate is still being read. The 7 by 7 picture must never be
    // reported, only the 40 by 10 one that was asked for last.
    image.load(ImageLoadRequest(blue), &receiver, SLOT(imageUpdated()), true);
    // The blocked read still has to end before the new request can be served.
    QVERIFY(gate.release());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.calls, 1, 15000);
    QCOMPARE(receiver.pixmapSize, QSize(40, 10));
    QCOMPARE(image.request().path(), blue);
    // Gives a late second report, for the replaced picture, time to show up.
    QTest::qWait(300);
    QCOMPARE(receiver.calls, 1);
}

void TestAsyncImage::clearStopsRetriesAndWipes()
{
    GatedPicture gate(gatePath(QStringLiteral("gate3.png")), pngBytes(QSize(7, 7), Qt::green));
    Receiver runningReceiver, waitingReceiver, laterReceiver;
    AsyncImage running, waiting, later;
    runningReceiver.source = &running;
    // Loads a picture first, so that the later clear() has something to wipe.
    running.load(ImageLoadRequest(red), nullptr, nullptr, false);
    QCOMPARE(running.pixmap().size(), QSize(30, 20));

    running.load(ImageLoadRequest(gate.path()), &runningReceiver, SLOT(imageUpdated()), true);
    QTRY_VERIFY_WITH_TIMEOUT(gate.readerWaiting(), 15000);
    waiting.load(ImageLoadRequest(red), &waitingReceiver, SLOT(imageUpdated()), true);
    later.load(ImageLoadRequest(blue), &laterReceiver, SLOT(imageUpdated()), true);
    // A retry that is cleared ends silently.
    waiting.clear();
    // Cleared during its load: it still reports, with no picture.
    running.clear();
    // A request made after a clear is served once its turn comes.
    later.clear();
    later.load(ImageLoadRequest(blue), &laterReceiver, SLOT(imageUpdated()), true);

    QVERIFY(gate.release());
    QTRY_COMPARE_WITH_TIMEOUT(runningReceiver.calls, 1, 15000);
    QVERIFY(running.pixmap().isNull());
    QVERIFY(running.request().path().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(laterReceiver.calls, 1, 15000);
    QCOMPARE(later.pixmap().size(), QSize(40, 10));
    // Leaves time for a cleared retry to wake up again; the waiting loader must stay silent, and
    // the later one must not report twice.
    QTest::qWait(400);
    QCOMPARE(waitingReceiver.calls, 0);
    QCOMPARE(laterReceiver.calls, 1);
}

void TestAsyncImage::loaderDestroyedMidLoad()
{
    GatedPicture gate(gatePath(QStringLiteral("gate4.png")), pngBytes(QSize(7, 7), Qt::green));
    auto *doomed = new AsyncImage;
    doomed->load(ImageLoadRequest(gate.path()), nullptr, nullptr, true);
    QTRY_VERIFY_WITH_TIMEOUT(gate.readerWaiting(), 15000);
    QVERIFY(!AsyncImage::noLoadRunning());

    // The destructor waits for the load, which another thread lets finish.
    std::thread releaser([&gate] {
        // The pause gives the delete below time to start waiting. The release has to come from
        // another thread because the deleting one is blocked.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        gate.release();
    });
    delete doomed;
    // The thread uses the gate by reference, so it must end before the gate goes out of scope;
    // destroying a thread that is not joined would also end the program.
    releaser.join();
    QVERIFY(AsyncImage::noLoadRunning());

    // The next load starts at once instead of retrying for ever.
    Receiver receiver;
    AsyncImage next;
    receiver.source = &next;
    next.load(ImageLoadRequest(red), &receiver, SLOT(imageUpdated()), true);
    // A request left waiting for its turn would be neither running nor finished, so this catches a
    // turn that the destroyed loader did not give back.
    QVERIFY(next.isRunning() || next.isFinished());
    QTRY_COMPARE_WITH_TIMEOUT(receiver.calls, 1, 15000);
    QCOMPARE(receiver.pixmapSize, QSize(30, 20));
}

QV_TEST_MAIN(TestAsyncImage)
#include "tst_AsyncImage.moc"
