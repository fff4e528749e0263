/*
 * Checks an image loader by the signals it sends: one for a delivered image, with its key and
 * picture, and one when a pass over the list has ended. Test pictures of known sizes are saved
 * once to a temporary folder, and a helper turns their names into the entries that a new loader is
 * started with, threaded or not. Delivery goes through the event loop, so the tests wait before
 * they judge what arrived. The cases after the first vary the order of start and stop calls,
 * including a restart from inside the receiver.
 */
#include "resources/AsyncImageLoader.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestAsyncImageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void threadedLoadsInOrder();
    void emptyLists();
    void twoNonThreadedStartsMakeOnePass();
    void stopThenRestart();
    void stopBeforeTheNonThreadedPass();
    void receiverMayRestartFromLoaded();

private:
    // The default size of (-1, -1) is an invalid QSize and asks for no scaling: "wide" then
    // arrives as 400x100.
    QVector<ImageLoaderEntry> entries(const QStringList &names, const QSize &size = QSize(-1, -1)) const;
    QTemporaryDir dir;
};

void TestAsyncImageLoader::initTestCase()
{
    // Measured against the 100x80 box used below, "small" already fits, "wide" is limited by its
    // width and "big" by its height.
    const QList<std::pair<QString, QSize>> images{{QStringLiteral("small"), QSize(10, 10)},
                                                  {QStringLiteral("wide"), QSize(400, 100)},
                                                  {QStringLiteral("big"), QSize(300, 300)}};
    for (const auto &[name, size] : images) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.path() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
}

QVector<ImageLoaderEntry> TestAsyncImageLoader::entries(const QStringList &names, const QSize &size) const
{
    QVector<ImageLoaderEntry> list;
    for (const QString &name : names) {
        ImageLoaderEntry entry;
        entry.key = name;
        entry.path = dir.path() + QLatin1Char('/') + name + QStringLiteral(".png");
        entry.scaledSize = size;
        list.append(entry);
    }
    return list;
}

void TestAsyncImageLoader::threadedLoadsInOrder()
{
    AsyncImageLoader loader;
    QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
    QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
    // "missing" has no file behind it. It must be skipped without a loaded signal, and the entries
    // after it must still arrive in list order.
    loader.start(entries({QStringLiteral("wide"), QStringLiteral("missing"), QStringLiteral("small"),
                          QStringLiteral("big")}, QSize(100, 80)),
                 true);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(loaded.count(), 3);
    const QStringList keys{loaded.at(0).at(0).toString(), loaded.at(1).at(0).toString(), loaded.at(2).at(0).toString()};
    QCOMPARE(keys, (QStringList{QStringLiteral("wide"), QStringLiteral("small"), QStringLiteral("big")}));
    // 400x100 in a box of 100x80 takes the smaller factor, 100/400 = 0.25, which gives 100x25 and
    // keeps the proportions.
    QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), QSize(100, 25));
    // A smaller image is never enlarged.
    QCOMPARE(loaded.at(1).at(1).value<QImage>().size(), QSize(10, 10));
    // Here the height decides: 80/300 is smaller than 100/300, so both sides become 80.
    QCOMPARE(loaded.at(2).at(1).value<QImage>().size(), QSize(80, 80));
}

void TestAsyncImageLoader::emptyLists()
{
    AsyncImageLoader loader;
    QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
    // The two modes differ for an empty list: a non-threaded start sends no finish signal, a
    // threaded one does.
    loader.start({}, false);
    QTest::qWait(20);
    QCOMPARE(finished.count(), 0);
    loader.start({}, true);
    QTRY_COMPARE(finished.count(), 1);
    // Stopping after the pass has ended must not announce the end again.
    loader.stop();
    QTest::qWait(20);
    QCOMPARE(finished.count(), 1);
}

void TestAsyncImageLoader::twoNonThreadedStartsMakeOnePass()
{
    AsyncImageLoader loader;
    QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
    QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
    loader.start(entries({QStringLiteral("small")}), false);
    // The second start comes before the event loop runs, so its list replaces the first. "small"
    // is not loaded, and the two keys that arrive begin with "wide".
    loader.start(entries({QStringLiteral("wide"), QStringLiteral("big")}), false);
    QCOMPARE(loaded.count(), 0);
    QTRY_COMPARE(finished.count(), 1);
    // The extra wait gives a second pass the chance to show itself; without it, the count of one
    // could be read too early.
    QTest::qWait(20);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(loaded.count(), 2);
    QCOMPARE(loaded.at(0).at(0).toString(), QStringLiteral("wide"));
    QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), QSize(400, 100));
}

void TestAsyncImageLoader::stopThenRestart()
{
    AsyncImageLoader loader;
    QStringList keys;
    connect(&loader, &AsyncImageLoader::loaded, this, [&keys](const QString &key) { keys.append(key); });
    QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
    loader.start(entries({QStringLiteral("big"), QStringLiteral("big"), QStringLiteral("big")}), true);
    loader.stop();
    // Taken before the event loop runs again, so it shows whether start or stop delivered anything
    // directly.
    const qsizetype deliveredBeforeStop = keys.size();
    loader.start(entries({QStringLiteral("small"), QStringLiteral("wide")}), true);
    // Waits for the keys as well as the signal, since the finish signal alone does not tell which
    // of the two runs it belongs to.
    QTRY_VERIFY(keys.size() >= 2 && !finished.isEmpty());
    QCOMPARE(deliveredBeforeStop, 0);
    QCOMPARE(keys, (QStringList{QStringLiteral("small"), QStringLiteral("wide")}));
}

void TestAsyncImageLoader::stopBeforeTheNonThreadedPass()
{
    AsyncImageLoader loader;
    QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
    QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
    loader.start(entries({QStringLiteral("small")}), false);
    loader.stop();
    // A stop does not cancel the scheduled non-threaded pass: it still ends with the finish
    // signal, but delivers no image.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(loaded.count(), 0);
    // The list stays for the next start of the loader.
    loader.start(entries({QStringLiteral("wide")}), false);
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(loaded.count(), 1);
}

void TestAsyncImageLoader::receiverMayRestartFromLoaded()
{
    AsyncImageLoader loader;
    QStringList keys;
    bool restarted = false;
    connect(&loader, &AsyncImageLoader::loaded, this, [&](const QString &key) {
        keys.append(key);
        // Restarts once. Without the flag the delivery of "wide" would start another run, and so
        // on without end.
        if (!restarted) {
            restarted = true;
            // Both calls happen while "small" is being delivered, so "big" from the abandoned list
            // must not follow it.
            loader.stop();
            loader.start(entries({QStringLiteral("wide")}), true);
        }
    });
    QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
    loader.start(entries({QStringLiteral("small"), QStringLiteral("big")}), true);
    QTRY_COMPARE(keys.size(), 2);
    QTRY_VERIFY(!finished.isEmpty());
    QCOMPARE(keys, (QStringList{QStringLiteral("small"), QStringLiteral("wide")}));
}

QV_TEST_MAIN(TestAsyncImageLoader)
#include "tst_AsyncImageLoader.moc"
