/*
 * Composes two small files into a third, once on the main thread and once on a worker, with a
 * core-only application running. Both rows go through the same lambda and the same pixel checks,
 * so a composing step that needs a GUI application or the main thread fails here.
 */
#include "util/ImagePainting.h"

#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Composing snapshot files where no GUI application exists (a command-line run) and
// off the main thread (the background generation).
class tst_ImagePaintingWithoutGui : public QObject
{
    Q_OBJECT

private slots:
    void overlayImageFiles_data();
    void overlayImageFiles();
};

void tst_ImagePaintingWithoutGui::overlayImageFiles_data()
{
    QTest::addColumn<bool>("inWorker");
    QTest::newRow("main thread") << false;
    QTest::newRow("worker thread") << true;
}

void tst_ImagePaintingWithoutGui::overlayImageFiles()
{
    QFETCH(bool, inWorker);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QImage base(20, 20, QImage::Format_RGB32);
    base.fill(qRgb(255, 0, 0));
    QVERIFY(base.save(folder + QStringLiteral("base.png")));
    QImage top(20, 20, QImage::Format_ARGB32);
    top.fill(Qt::transparent);
    // Blue covers the corner from 0, 0 to 4, 4 and the rest stays transparent, so the pixel at 2,
    // 2 must come from the overlay and the one at 10, 10 from the base.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            top.setPixel(x, y, qRgb(0, 0, 255));
    QVERIFY(top.save(folder + QStringLiteral("top.png")));

    bool composed = false;
    const auto compose = [&] {
        composed = ::overlayImageFiles(folder, QStringLiteral("base.png"), QStringLiteral("top.png"),
                                       QStringLiteral("out.png"));
    };
    if (inWorker) {
        std::unique_ptr<QThread> worker(QThread::create(compose));
        worker->start();
        // Waiting for the thread to end also makes its write to composed visible here, so a plain
        // bool is enough.
        QVERIFY(worker->wait(120000));
    } else {
        compose();
    }
    QVERIFY(composed);
    const QImage out(folder + QStringLiteral("out.png"));
    QCOMPARE(out.size(), QSize(20, 20));
    QCOMPARE(out.pixel(2, 2) & 0xffffff, qRgb(0, 0, 255) & 0xffffff);
    QCOMPARE(out.pixel(10, 10) & 0xffffff, qRgb(255, 0, 0) & 0xffffff);
}

QV_TEST_GUILESS_MAIN(tst_ImagePaintingWithoutGui)
#include "tst_ImagePaintingWithoutGui.moc"
