/*
 * Checks how AsynchronousImage delivers pictures, both when load() answers at once and when the
 * request goes through the thread of AsyncImageFactory. Results from that thread arrive through
 * the event loop of the test thread, so the tests wait with the QTRY macros. Where order or timing
 * matters, a GatedPicture is loaded first, readerWaiting() shows that the thread is held in it,
 * further requests are made, and release() lets it go on. The factory and the asynchronous switch
 * are shared by the whole process, so what one test does to them reaches the next.
 */
#include "GatedPicture.h"

#include "util/AsyncImageFactory.h"
#include "util/AsynchronousImage.h"

#include <QBuffer>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <thread>

namespace {

// Slot target for load(). The list keeps the order and number of the calls: the tests expect 0 for
// a decoded picture and 1 for a missing or undecodable one.
class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<int> statuses;
    QThread *thread = nullptr;

public slots:
    void onImageLoaded(int status)
    {
        statuses.append(status);
        thread = QThread::currentThread();
    }
};


ImageLoadRequest requestFor(const QString &path)
{
    return ImageLoadRequest(path);
}

} // namespace

class TestAsynchronousImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void synchronousRoads();
    void asynchronousDelivery();
    void queueServesInOrder();
    void staleResultDropped();
    void loadNowStoresNothing();
    void releaseAndStartAgain();
    void deleteWhileQueued();

private:

    QTemporaryDir dir;
    QString red;  // 30 by 20
    QString blue; // 40 by 10
    QString broken;
};


// Qt Test runs this once before the tests and skips them if it fails. The two good pictures differ
// in size, so a size alone tells which one was loaded.
void TestAsynchronousImage::initTestCase()
{
    QVERIFY(dir.isValid());
    red = writeTestFile(dir.path(), QStringLiteral("red.png"), pngBytes(QSize(30, 20), Qt::red));
    blue = writeTestFile(dir.path(), QStringLiteral("blue.png"), pngBytes(QSize(40, 10), Qt::blue));
    // A PNG signature with no usable data behind it: the file exists but cannot be decoded. The
    // length 20 is 8 signature bytes, 11 of text and the literal's closing zero.
    broken = writeTestFile(dir.path(), QStringLiteral("broken.png"), QByteArray("\x89PNG\r\n\x1a\n not really", 20));
}

// Covers the loads that are answered before load() returns, so every check follows its call
// without waiting.
void TestAsynchronousImage::synchronousRoads()
{
    Receiver receiver;
    AsynchronousImage image;
    // load() cuts every connection of loaded(int): spy on the other two signals.
    QSignalSpy withObject(&image, qOverload<const AsynchronousImage *, const QImage &>(&AsynchronousImage::image_loaded));
    QSignalSpy plain(&image, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    QSignalSpy &loaded = plain;

    image.load(requestFor(red), &receiver, SLOT(onImageLoaded(int)), false);
    QCOMPARE(withObject.count(), 1);
    QCOMPARE(plain.count(), 1);
    QCOMPARE(withObject.at(0).at(0).value<const AsynchronousImage *>(), &image);
    QCOMPARE(receiver.statuses, QList<int>{ 0 });
    QCOMPARE(image.image().size(), QSize(30, 20));
    QCOMPARE(image.pixmap().size(), QSize(30, 20));
    QCOMPARE(image.request().imageSize(), QSize(30, 20));

    // With asynchronous loading off, an asynchronous load runs at once too; a
    // load without receiver ends the former connection.
    AsynchronousImage::setAsynchronousLoading(false);
    image.load(requestFor(blue), nullptr, nullptr, true);
    // Switched back on before the checks, because a failing QCOMPARE leaves the function and the
    // static setting would stay off for later tests.
    AsynchronousImage::setAsynchronousLoading(true);
    QCOMPARE(loaded.count(), 2);
    QCOMPARE(receiver.statuses.size(), 1);
    QCOMPARE(image.pixmap().size(), QSize(40, 10));

    // A missing file is answered at once, even when asked for in the background.
    image.load(requestFor(dir.path() + QStringLiteral("/missing.png")), &receiver, SLOT(onImageLoaded(int)), true);
    // The 0 comes from the red picture and the 1 from the missing file; the blue load had no
    // receiver and added nothing.
    QCOMPARE(receiver.statuses, (QList<int>{ 0, 1 }));
    // A failed load also replaces the former 40 by 10 picture with null.
    QVERIFY(image.image().isNull());
    QVERIFY(image.pixmap().isNull());

    // No pixmap when the request asks for none.
    ImageLoadRequest noPixmap(red);
    noPixmap.setMakePixmap(0);
    image.load(noPixmap, nullptr, nullptr, false);
    QCOMPARE(image.image().size(), QSize(30, 20));
    QVERIFY(image.pixmap().isNull());
}

void TestAsynchronousImage::asynchronousDelivery()
{
    Receiver receiver;
    AsynchronousImage image;
    QSignalSpy loaded(&image, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    image.load(requestFor(red), &receiver, SLOT(onImageLoaded(int)), true);
    // Holds however fast the thread is: delivery needs this thread's event loop, which has not run
    // since load().
    QCOMPARE(loaded.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.statuses, QList<int>{ 0 }, 15000);
    QCOMPARE(receiver.thread, QThread::currentThread());
    QCOMPARE(image.image().size(), QSize(30, 20));
    QCOMPARE(image.pixmap().size(), QSize(30, 20));
    QCOMPARE(image.request().imageSize(), QSize(30, 20));

    // A file that exists but does not decode arrives from the thread as a null image.
    image.load(requestFor(broken), &receiver, SLOT(onImageLoaded(int)), true);
    // Still one status: unlike the missing file, the broken one is not answered inside load().
    QCOMPARE(receiver.statuses.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.statuses, (QList<int>{ 0, 1 }), 15000);
    QVERIFY(image.image().isNull());
    QVERIFY(image.pixmap().isNull());

    // Without receiver loaded(int) is still emitted.
    image.load(requestFor(red), nullptr, nullptr, true);
    // Connected after load(), which would have cut the connection. No signal is missed, as none
    // can be delivered before the event loop runs.
    QSignalSpy status(&image, &AsynchronousImage::loaded);
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 15000);
    QCOMPARE(status.at(0).at(0).toInt(), 0);
}

void TestAsynchronousImage::queueServesInOrder()
{
    AsynchronousImage first, twice, cancelled, last;
    GatedPicture gate(dir.path() + QStringLiteral("/gate1.png"), pngBytes(QSize(7, 7), Qt::green));
    QStringList order;
    for (auto *image : { &first, &twice, &cancelled, &last }) {
        // Each lambda keeps its own image pointer by value, since the loop variable moves on.
        connect(image, qOverload<const QImage &>(&AsynchronousImage::image_loaded), this,
                [&order, image, &first, &twice, &last](const QImage &img) {
            // A failure here is recorded but leaves only the lambda; the missing entry in the
            // order then fails the test too.
            QVERIFY(!img.isNull());
            order << (image == &first ? "first" : image == &twice ? "twice" : image == &last ? "last" : "cancelled");
        });
    }

    // The thread is held inside the first load while the others queue up.
    first.load(requestFor(gate.path()), nullptr, nullptr, true);
    // Without this wait the thread might not have reached the gate yet, and the requests below
    // might not queue behind it.
    QTRY_VERIFY_WITH_TIMEOUT(gate.readerWaiting(), 15000);
    twice.load(requestFor(red), nullptr, nullptr, true);
    cancelled.load(requestFor(red), nullptr, nullptr, true);
    last.load(requestFor(red), nullptr, nullptr, true);
    // Replaces the red request still in the queue but keeps its place, so this image is served
    // before the last one, with 40 by 10 instead of 30 by 20.
    twice.load(requestFor(blue), nullptr, nullptr, true);
    cancelled.clear();
    QVERIFY(order.isEmpty());

    QVERIFY(gate.release());
    QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{ "first", "twice", "last" }), 15000);
    QCOMPARE(first.image().size(), QSize(7, 7));
    // One delivery, carrying the second request.
    QCOMPARE(twice.request().path(), blue);
    QCOMPARE(twice.image().size(), QSize(40, 10));
    // Leaves time for a surplus delivery, which the comparison above could not have seen yet.
    QTest::qWait(300);
    QCOMPARE(order.size(), 3);
    QVERIFY(cancelled.image().isNull());
}

// Here the request is overtaken while its picture is being decoded, not while it waits in the
// queue.
void TestAsynchronousImage::staleResultDropped()
{
    AsynchronousImage image, cleared, marker;
    GatedPicture gate(dir.path() + QStringLiteral("/gate2.png"), pngBytes(QSize(9, 9), Qt::green));
    QSignalSpy loaded(&image, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    QSignalSpy clearedLoaded(&cleared, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    QSignalSpy markerLoaded(&marker, qOverload<const QImage &>(&AsynchronousImage::image_loaded));

    // A new request while the thread decodes the former one: only the new one arrives.
    image.load(requestFor(gate.path()), nullptr, nullptr, true);
    QTRY_VERIFY_WITH_TIMEOUT(gate.readerWaiting(), 15000);
    image.load(requestFor(blue), nullptr, nullptr, true);
    QVERIFY(gate.release());
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 15000);
    QCOMPARE(image.request().path(), blue);
    // If the stale result came first, the count would also reach 1, but with a size of 9 by 9.
    QCOMPARE(image.image().size(), QSize(40, 10));

    // Cleared while its picture decodes: nothing arrives.
    GatedPicture second(dir.path() + QStringLiteral("/gate3.png"), pngBytes(QSize(9, 9), Qt::green));
    cleared.load(requestFor(second.path()), nullptr, nullptr, true);
    QTRY_VERIFY_WITH_TIMEOUT(second.readerWaiting(), 15000);
    // Queued behind the cleared picture, so its arrival shows that the thread is done with that
    // one. Without it, a count of zero could just mean too early.
    marker.load(requestFor(red), nullptr, nullptr, true);
    cleared.clear();
    QVERIFY(second.release());
    QTRY_COMPARE_WITH_TIMEOUT(markerLoaded.count(), 1, 15000);
    QTest::qWait(200);
    QCOMPARE(clearedLoaded.count(), 0);
    QCOMPARE(loaded.count(), 1);
    QVERIFY(cleared.image().isNull());
}

// loadNow() returns the picture without a signal and leaves the stored image and pixmap alone, yet
// it does replace the request. Afterwards request() describes the blue picture, 40 by 10, while
// image() is still the red one, 30 by 20.
void TestAsynchronousImage::loadNowStoresNothing()
{
    AsynchronousImage image;
    image.load(requestFor(red), nullptr, nullptr, false);
    QSignalSpy loaded(&image, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    ImageLoadRequest request(blue);
    request.setComputeChecksum(true);
    const QImage result = image.loadNow(request);
    QCOMPARE(result.size(), QSize(40, 10));
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(image.image().size(), QSize(30, 20));
    QCOMPARE(image.pixmap().size(), QSize(30, 20));
    QCOMPARE(image.request().imageSize(), QSize(40, 10));
    QVERIFY(image.request().checksum() != 0);
    QCOMPARE(image.request().makePixmap(), 1);
}

void TestAsynchronousImage::releaseAndStartAgain()
{
    AsynchronousImage image;
    QSignalSpy loaded(&image, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    image.load(requestFor(red), nullptr, nullptr, true);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 15000);

    // Turns null when the factory is destroyed, which makes the deletion observable.
    QPointer<AsyncImageFactory> old = AsyncImageFactory::instance();
    QVERIFY(old->isRunning());
    AsyncImageFactory::release();
    // The deletion may come only after release() has returned, so it is awaited with the event
    // loop running.
    QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), 15000);

    image.load(requestFor(blue), nullptr, nullptr, true);
    QVERIFY(AsyncImageFactory::instance()->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 15000);
    QCOMPARE(image.image().size(), QSize(40, 10));
}

// Deletes the factory with one load in progress and two in the queue: the first is still
// delivered, the queued ones are dropped without a signal.
void TestAsynchronousImage::deleteWhileQueued()
{
    AsynchronousImage busy, waiting, alsoWaiting, afterwards;
    GatedPicture gate(dir.path() + QStringLiteral("/gate4.png"), pngBytes(QSize(5, 5), Qt::green));
    QSignalSpy busyLoaded(&busy, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    QSignalSpy waitingLoaded(&waiting, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    QSignalSpy alsoWaitingLoaded(&alsoWaiting, qOverload<const QImage &>(&AsynchronousImage::image_loaded));
    QSignalSpy afterwardsLoaded(&afterwards, qOverload<const QImage &>(&AsynchronousImage::image_loaded));

    busy.load(requestFor(gate.path()), nullptr, nullptr, true);
    QTRY_VERIFY_WITH_TIMEOUT(gate.readerWaiting(), 15000);
    waiting.load(requestFor(red), nullptr, nullptr, true);
    alsoWaiting.load(requestFor(blue), nullptr, nullptr, true);

    // The deletion waits for the load in progress, which another thread lets finish.
    std::thread releaser([&gate] {
        // The pause gives the deletion time to begin while the picture is still held. The gate has
        // to be opened from here because the test thread is blocked in the delete.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        gate.release();
    });
    delete AsyncImageFactory::instance();
    // Destroying a joinable std::thread ends the program, so no check that could return early
    // stands between its creation and this join.
    releaser.join();

    QTRY_COMPARE_WITH_TIMEOUT(busyLoaded.count(), 1, 15000);
    QCOMPARE(busy.image().size(), QSize(5, 5));
    // This load needs a new factory. Its arrival, and the pause after it, show that the dropped
    // requests were not carried over.
    afterwards.load(requestFor(red), nullptr, nullptr, true);
    QTRY_COMPARE_WITH_TIMEOUT(afterwardsLoaded.count(), 1, 15000);
    QTest::qWait(200);
    QCOMPARE(waitingLoaded.count(), 0);
    QCOMPARE(alsoWaitingLoaded.count(), 0);
}

QV_TEST_MAIN(TestAsynchronousImage)
#include "tst_AsynchronousImage.moc"
