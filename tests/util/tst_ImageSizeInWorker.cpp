#include "util/ImageLoadRequest.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

std::atomic<int> pixmapsOffGuiThread{0};

} // namespace

// Pixmaps belong to the GUI thread, but the platforms the tests run on accept them anywhere and
// say nothing: this test program defines QPixmap's default constructor itself, so that the
// library's calls reach this one (the program comes first in symbol lookup), which counts the
// pixmaps made on other threads and then does what Qt's own does.
QPixmap::QPixmap() : QPaintDevice()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        ++pixmapsOffGuiThread;
    doInit(0, 0, 0); // a null pixmap of the plain pixmap type
}

// The size of an image file asked from a worker thread, as site generation asks it.
class tst_ImageSizeInWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeWithoutPixmap_data();
    void sizeWithoutPixmap();

private:
    QTemporaryDir dir;
};

void tst_ImageSizeInWorker::initTestCase()
{
    QVERIFY(dir.isValid());
    // The counter sees the library's pixmaps.
    const int before = pixmapsOffGuiThread;
    QThread *probe = QThread::create([] { loadScaledPixmap(QStringLiteral("missing.png"), QSize(1, 1)); });
    probe->start();
    QVERIFY(probe->wait(120000));
    delete probe;
    QVERIFY(pixmapsOffGuiThread > before);
}

void tst_ImageSizeInWorker::sizeWithoutPixmap_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("expected");

    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("header.png"));
    QVERIFY(picture.save(png, "png"));
    QTest::newRow("size in the header") << png << QSize(7, 5);

    // This format states no size before its pixels are decoded.
    QVERIFY(QImageWriter::supportedImageFormats().contains("icns"));
    const QString icns = dir.filePath(QStringLiteral("decoded.icns"));
    QVERIFY(picture.save(icns, "icns"));
    const QSize decoded = QImage(icns).size();
    QVERIFY(!decoded.isEmpty());
    QTest::newRow("size only after decoding") << icns << decoded;

    const QString garbage = dir.filePath(QStringLiteral("garbage.png"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64, 'x'));
    file.close();
    QTest::newRow("unreadable") << garbage << QSize(0, 0);
    QTest::newRow("missing") << dir.filePath(QStringLiteral("missing.gif")) << QSize(0, 0);
}

void tst_ImageSizeInWorker::sizeWithoutPixmap()
{
    QFETCH(QString, file);
    QFETCH(QSize, expected);
    pixmapsOffGuiThread = 0;
    QSize size(-2, -2);
    QThread *worker = QThread::create([&] { size = readImageSize(file); });
    worker->start();
    QVERIFY(worker->wait(120000));
    delete worker;
    QCOMPARE(size, expected);
    QCOMPARE(int(pixmapsOffGuiThread), 0);
}

QV_TEST_MAIN(tst_ImageSizeInWorker)
#include "tst_ImageSizeInWorker.moc"
