/*
 * Checks the loading of pictures: reduced JPEG decoding, the general reader, and the checksum,
 * pixmap and output file that a request can add. makeJpeg() draws the JPEG input into a temporary
 * folder. A request is set up through its setters, then load() fills an image and a pixmap, and
 * only after that do imageSize() and checksum() hold results. The free functions for JPEG scaling,
 * image sizes and pixmaps are also called directly.
 */
#include "util/FileSystemUtil.h"
#include "util/ImageLoadRequest.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class TestImageLoadRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scaleDenominator_data();
    void scaleDenominator();
    void scaledJpeg_data();
    void scaledJpeg();
    void largePhotoThumbnail();
    void generalReaderRoads_data();
    void generalReaderRoads();
    void jpegSampleLayouts();
    void pixmapOnlyWhenAsked();
    void brokenAndMissingFiles();
    void checksumAndOutput();
    void imageSizes();
    void resetKeepsPathAndSize();

private:
    QString makeJpeg(const QString &name, const QSize &size, QImage::Format format = QImage::Format_RGB32);
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir dir;
};

// Draws a red picture whose top left quarter is blue, so that tests can tell mixed-up colour
// channels and shifted pixels from the result. It is painted in RGB32 and converted on saving;
// Format_Grayscale8 gives a grey JPEG. Returns an empty string if saving fails.
QString TestImageLoadRequest::makeJpeg(const QString &name, const QSize &size, QImage::Format format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size / 2), QColor(20, 60, 220));
    // The painter has to let go of the image before it is converted and saved.
    painter.end();
    const QString file = path(name);
    // The format is named explicitly, so the bytes are JPEG whatever the extension of the file.
    if (!image.convertToFormat(format).save(file, "jpeg", 95))
        return QString();
    return file;
}

// QtTest calls this before the other tests and skips them if it fails, so a missing JPEG plugin
// shows up as one failure here.
void TestImageLoadRequest::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QImageWriter::supportedImageFormats().contains("jpeg"));
}

// The denominator is the largest of 1, 2, 4 and 8 that leaves at least one side as long as the
// target's. 4000 x 3000 stops at 8 although 4000 / 16 = 250 would still cover 200.
void TestImageLoadRequest::scaleDenominator_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("denominator");
    QTest::newRow("photo to thumbnail") << QSize(4000, 3000) << QSize(200, 200) << 8;
    // 1000 / 2 = 500 covers 400, and 1000 / 4 = 250 does not. The height is short in any case and
    // does not count.
    QTest::newRow("wide banner") << QSize(1000, 100) << QSize(400, 400) << 2;
    QTest::newRow("smaller than target") << QSize(100, 100) << QSize(300, 300) << 1;
    QTest::newRow("equal") << QSize(100, 100) << QSize(100, 100) << 1;
    QTest::newRow("quarter") << QSize(1600, 1200) << QSize(400, 400) << 4;
    // Half of 799 is just under 400, so halving would lose detail that the target could show.
    QTest::newRow("just below a halving") << QSize(799, 799) << QSize(400, 400) << 1;
    QTest::newRow("one side covers") << QSize(800, 10) << QSize(400, 400) << 2;
}

void TestImageLoadRequest::scaleDenominator()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, target);
    QFETCH(int, denominator);
    QCOMPARE(jpegScaleDenominator(stored, target), denominator);
}

void TestImageLoadRequest::scaledJpeg_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("keepRatio");
    QTest::addColumn<QSize>("result");
    // The width decides: 400 / 1000 = 0.4, and 100 * 0.4 = 40.
    QTest::newRow("banner fitted") << QSize(1000, 100) << QSize(400, 400) << true << QSize(400, 40);
    QTest::newRow("banner stretched") << QSize(1000, 100) << QSize(400, 400) << false << QSize(400, 400);
    // Filling the target would need a factor of 3, but enlarging stops at 2.
    QTest::newRow("at most doubled") << QSize(100, 100) << QSize(300, 300) << true << QSize(200, 200);
    QTest::newRow("enlarged to target") << QSize(100, 100) << QSize(150, 150) << true << QSize(150, 150);
    QTest::newRow("same size") << QSize(100, 100) << QSize(100, 100) << true << QSize(100, 100);
}

void TestImageLoadRequest::scaledJpeg()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, target);
    QFETCH(bool, keepRatio);
    QFETCH(QSize, result);
    const QString file = makeJpeg(QStringLiteral("scaled.jpg"), stored);
    QVERIFY(!file.isEmpty());
    QImage image;
    QSize storedSize;
    // storedSize receives the size in the file, not that of the reduced picture, while image gets
    // the final one.
    QVERIFY(loadJpegScaled(file, image, target, storedSize, keepRatio));
    QCOMPARE(storedSize, stored);
    QCOMPARE(image.size(), result);
    QCOMPARE(image.format(), QImage::Format_RGB32);
}

void TestImageLoadRequest::largePhotoThumbnail()
{
    const QString file = makeJpeg(QStringLiteral("photo.jpg"), QSize(4000, 3000));
    QVERIFY(!file.isEmpty());
    ImageLoadRequest request(file);
    request.setScaledSize(QSize(200, 200));
    QImage image;
    QPixmap pixmap;
    QVERIFY(request.load(image, pixmap));
    // The request, too, reports the size in the file after a scaled load.
    QCOMPARE(request.imageSize(), QSize(4000, 3000));
    // 4000 / 200 = 20 is the stronger reduction, and 3000 / 20 = 150.
    QCOMPARE(image.size(), QSize(200, 150));
    QCOMPARE(pixmap.size(), QSize(200, 150));
    // Colours survive the reduced decoding: blue top left, red bottom right, opaque.
    const QColor topLeft = image.pixelColor(20, 20);
    // In the 200 x 150 result the blue quarter ends at (100, 75), so this point is well inside the
    // red. The limits below are wide because JPEG does not keep colours exactly.
    const QColor bottomRight = image.pixelColor(180, 130);
    QVERIFY2(topLeft.blue() > 180 && topLeft.red() < 60, qPrintable(topLeft.name()));
    QVERIFY2(bottomRight.red() > 160 && bottomRight.blue() < 80, qPrintable(bottomRight.name()));
    QCOMPARE(qAlpha(image.pixel(100, 75)), 255);

    // The same file under a name outside ASCII.
    const QString other = path(QStringLiteral("\u00e9t\u00e9 photo \u4e2d.jpg"));
    // The path has to reach the JPEG decoder with its characters intact.
    QVERIFY(QFile::copy(file, other));
    QImage again;
    QSize stored;
    QVERIFY(loadJpegScaled(other, again, QSize(200, 200), stored, true));
    QCOMPARE(again.size(), QSize(200, 150));
    QCOMPARE(stored, QSize(4000, 3000));
}

// Where a target is given, 400 x 300 is fitted into 200 x 200 as 200 x 150, by whatever road the
// picture was loaded.
void TestImageLoadRequest::generalReaderRoads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("scaledDecoding");
    QTest::addColumn<QSize>("result");
    // The general reader loads the full picture; the transformation then fits it.
    QTest::newRow("no target") << "jpeg" << QSize(-1, -1) << true << QSize(400, 300);
    QTest::newRow("scaled decoding off") << "jpeg" << QSize(200, 200) << false << QSize(200, 150);
    QTest::newRow("png") << "png" << QSize(200, 200) << true << QSize(200, 150);
    // Name and content disagree here; the file must load all the same.
    QTest::newRow("jpeg in a .png file") << "jpeg-named-png" << QSize(200, 200) << true << QSize(200, 150);
}

void TestImageLoadRequest::generalReaderRoads()
{
    QFETCH(QString, kind);
    QFETCH(QSize, target);
    QFETCH(bool, scaledDecoding);
    QFETCH(QSize, result);
    QString file;
    if (kind == QLatin1String("png")) {
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::green);
        file = path(QStringLiteral("picture.png"));
        QVERIFY(image.save(file, "png"));
    } else if (kind == QLatin1String("jpeg")) {
        file = makeJpeg(QStringLiteral("general.jpg"), QSize(400, 300));
    } else {
        file = makeJpeg(QStringLiteral("disguised.png"), QSize(400, 300));
    }
    ImageLoadRequest request(file);
    request.setScaledSize(target);
    request.setScaledJpegDecoding(scaledDecoding);
    QImage image;
    QPixmap pixmap;
    QVERIFY(request.load(image, pixmap));
    QCOMPARE(request.imageSize(), QSize(400, 300));
    QCOMPARE(image.size(), result);
    QCOMPARE(pixmap.size(), result);
}

void TestImageLoadRequest::jpegSampleLayouts()
{
    // Grey files give an indexed image with a table of 256 opaque greys.
    const QString grey = makeJpeg(QStringLiteral("grey.jpg"), QSize(64, 48), QImage::Format_Grayscale8);
    QVERIFY(!grey.isEmpty());
    QImage image;
    QSize stored;
    // The target equals the stored size, so the format checked below is the one the decoder
    // produces.
    QVERIFY(loadJpegScaled(grey, image, QSize(64, 48), stored, true));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), 256);
    // qRgb() sets full opacity, so the comparison covers alpha as well as the grey value.
    for (int i : { 0, 77, 255 })
        QCOMPARE(image.color(i), qRgb(i, i, i));
    QCOMPARE(image.size(), QSize(64, 48));

    const QString colour = makeJpeg(QStringLiteral("colour.jpg"), QSize(64, 48));
    // Reuses the image that holds the grey picture, so its format and colour table must be
    // replaced.
    QVERIFY(loadJpegScaled(colour, image, QSize(64, 48), stored, true));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(qAlpha(image.pixel(63, 47)), 255);
    const QColor pixel = image.pixelColor(63, 47);
    // The last pixel of the last row shows whether rows are filled to their end. A difference
    // below 16 leaves room for JPEG losses.
    QVERIFY2(qAbs(pixel.red() - 200) < 16 && qAbs(pixel.green() - 30) < 16 && qAbs(pixel.blue() - 40) < 16,
             qPrintable(pixel.name()));
}

void TestImageLoadRequest::pixmapOnlyWhenAsked()
{
    const QString file = makeJpeg(QStringLiteral("pixmap.jpg"), QSize(300, 200));
    QPixmap marker(5, 5);
    marker.fill(Qt::yellow);
    // Copies of a pixmap share its key, so an unchanged key proves that load() did not assign a
    // new one.
    const qint64 key = marker.cacheKey();

    ImageLoadRequest request(file);
    request.setScaledSize(QSize(150, 150));
    request.setMakePixmap(0);
    QImage image;
    QPixmap pixmap = marker;
    QVERIFY(request.load(image, pixmap));
    QCOMPARE(image.size(), QSize(150, 100));
    QCOMPARE(pixmap.cacheKey(), key);

    // An even value has its lowest bit clear.
    request.setMakePixmap(2);
    QVERIFY(request.load(image, pixmap));
    QCOMPARE(pixmap.cacheKey(), key);

    // Only the lowest bit counts: 3 has it set, 2 and 0 do not.
    request.setMakePixmap(3);
    QVERIFY(request.load(image, pixmap));
    QCOMPARE(pixmap.size(), QSize(150, 100));
}

void TestImageLoadRequest::brokenAndMissingFiles()
{
    // Looks like a JPEG to the format detection, then breaks.
    const QString broken = path(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length 11 is needed because the header contains zero bytes; without it the text would
    // end at the first one.
    file.write(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(64, '\x7f'));
    file.close();
    // Makes sure that the failure below comes from decoding and not from a file that was never
    // taken for a JPEG.
    QCOMPARE(QImageReader::imageFormat(broken), QByteArray("jpeg"));

    QImage image(10, 10, QImage::Format_RGB32);
    QSize stored(-1, -1);
    QVERIFY(!loadJpegScaled(broken, image, QSize(100, 100), stored, true));

    for (const QString &name : { broken, path(QStringLiteral("missing.jpg")), QString() }) {
        ImageLoadRequest request(name);
        request.setScaledSize(QSize(100, 100));
        request.setComputeChecksum(true);
        // Both results start with content, so the null checks show that a failed load() clears
        // them.
        QImage result(3, 3, QImage::Format_RGB32);
        QPixmap pixmap(3, 3);
        QVERIFY(!request.load(result, pixmap));
        QVERIFY(result.isNull());
        QVERIFY(pixmap.isNull());
        QCOMPARE(request.imageSize(), QSize(0, 0));
        // The checksum was asked for, yet stays 0 after a failed load, even for the broken file,
        // which can be read.
        QCOMPARE(request.checksum(), quint16(0));
    }
    QVERIFY(!loadJpegScaled(path(QStringLiteral("missing.jpg")), image, QSize(10, 10), stored, true));
}

void TestImageLoadRequest::checksumAndOutput()
{
    const QString file = makeJpeg(QStringLiteral("sum.jpg"), QSize(320, 240));
    quint16 expected = 0;
    QVERIFY(FileSystemUtil::checksum(file, &expected));
    QFile bytes(file);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    // Ties the expected value to the complete file content, independently of the request.
    QCOMPARE(expected, qChecksum(bytes.readAll()));

    ImageLoadRequest request(file);
    QImage image;
    QPixmap pixmap;
    QVERIFY(request.load(image, pixmap));
    // Without being asked for, no checksum is computed.
    QCOMPARE(request.checksum(), quint16(0));

    // The import's settings: checksum, reference size and an output file.
    const QString output = path(QStringLiteral("imported.png"));
    // The request is used again: settings may change between two calls of load(), and the second
    // call works with the new ones.
    request.setComputeChecksum(true);
    request.setReferenceSize(QSize(80, 60));
    request.setOutput(output, "png", 90);
    QCOMPARE(request.outputPath(), output);
    QVERIFY(request.load(image, pixmap));
    QCOMPARE(request.checksum(), expected);
    QCOMPARE(image.size(), QSize(80, 60));
    // The output file holds the resized picture, not the original 320 x 240.
    QCOMPARE(QImage(output).size(), QSize(80, 60));
}

void TestImageLoadRequest::imageSizes()
{
    const QString jpeg = makeJpeg(QStringLiteral("sized.jpg"), QSize(640, 480));
    QCOMPARE(readImageSize(jpeg), QSize(640, 480));
    // A failure gives (0, 0), which QSize::isValid() accepts, so callers should test with
    // isEmpty().
    QCOMPARE(readImageSize(path(QStringLiteral("missing.png"))), QSize(0, 0));

    // Only the header is read: a file whose pixels are cut off still tells its size.
    QFile whole(jpeg);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = path(QStringLiteral("cut.jpg"));
    QFile part(cut);
    QVERIFY(part.open(QIODevice::WriteOnly));
    // Cuts 40 bytes after the start of JPEG's scan marker: the frame header with the size comes
    // before it, and nearly all pixel data is lost.
    part.write(bytes.left(bytes.indexOf("\xFF\xDA") + 40));
    part.close();
    QCOMPARE(readImageSize(cut), QSize(640, 480));

    QSize stored;
    const QPixmap pixmap = loadScaledPixmap(jpeg, QSize(64, 64), &stored);
    QCOMPARE(pixmap.size(), QSize(64, 48));
    QCOMPARE(stored, QSize(640, 480));
    // The size is reset on failure; 640 x 480 from the call before must not linger.
    QVERIFY(loadScaledPixmap(path(QStringLiteral("missing.png")), QSize(64, 64), &stored).isNull());
    QCOMPARE(stored, QSize(0, 0));
}

// reset() puts the settings and the checksum back to their defaults but keeps the path and the
// size already found.
void TestImageLoadRequest::resetKeepsPathAndSize()
{
    const QString file = makeJpeg(QStringLiteral("reset.jpg"), QSize(40, 30));
    ImageLoadRequest request(file);
    request.setComputeChecksum(true);
    // Differs from the default of 1, so that the reset can be seen.
    request.setMakePixmap(0);
    request.setOutput(path(QStringLiteral("never.png")), "png", 50);
    QImage image;
    QPixmap pixmap;
    QVERIFY(request.load(image, pixmap));
    // Without a real checksum here, the 0 expected after the reset would prove nothing.
    QVERIFY(request.checksum() != 0);
    request.reset();
    QCOMPARE(request.path(), file);
    QCOMPARE(request.imageSize(), QSize(40, 30));
    QCOMPARE(request.checksum(), quint16(0));
    QCOMPARE(request.makePixmap(), 1);
    QVERIFY(request.outputPath().isEmpty());
}

// QPixmap needs a QGuiApplication, so a main function without one would not do for these tests.
QV_TEST_MAIN(TestImageLoadRequest)
#include "tst_ImageLoadRequest.moc"
