/*
 * Holds the image transformation to exact sizes, pixels and file bytes. A case draws or loads an
 * image, fills the parameters and calls applyImageTransform, which changes the image in place and,
 * given an output path, also writes or copies a file. Where bytes matter, they are compared with a
 * reference from jpegBytes or with the source file, and failing outputs are checked for what
 * remains on disk. All cases share one temporary directory, so each needs file names of its own.
 */
#include "util/ImageTransformParams.h"
#include "support/FileBytes.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Four quadrants: red, green / blue, white.
QImage quadrants(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    // For an odd size the right and lower quadrants take the extra pixel: 5 gives h 2 and a
    // remainder of 3.
    const int h = size / 2;
    QPainter p(&image);
    p.fillRect(0, 0, h, h, Qt::red);
    p.fillRect(h, 0, size - h, h, Qt::green);
    p.fillRect(0, h, h, size - h, Qt::blue);
    p.fillRect(h, h, size - h, size - h, Qt::white);
    return image;
}

// Something with detail, so that JPEG qualities give different files.
QImage noisy(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // The seed is fixed, so the same size gives the same picture on every run and byte comparisons
    // hold.
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps by definition. Bits 16 to 23 are used as red because the
            // low bits of such a generator repeat in short cycles.
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb((seed >> 16) & 0xff, (x * 7) & 0xff, (y * 5) & 0xff));
        }
    return image;
}

// Encodes in memory with the writer alone, giving reference bytes for files made by
// applyImageTransform. They can be relied on to match only for the same pixels and the same
// quality.
QByteArray jpegBytes(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// Compares each colour channel on its own and ignores alpha, for results that JPEG coding or
// rotation may shift slightly.
bool near(QRgb actual, QRgb expected, int tolerance)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
           && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

} // namespace

class tst_ImageTransformParams : public QObject
{
    Q_OBJECT

private slots:
    void formatNames_data();
    void formatNames();
    void defaultsAndReset();
    void resultSize_data();
    void resultSize();
    void cropTakesTheMiddle();
    void rotationTurnsClockwise();
    void scalingIsSmooth();
    void nullImage();
    void jpegQualityOnlyForJpeg();
    void emptyFormatTakesTheSourceFormat();
    void pngFlattening_data();
    void pngFlattening();
    void copiedInsteadOfWritten_data();
    void copiedInsteadOfWritten();
    void failedOutputIsReportedAndRemoved_data();
    void failedOutputIsReportedAndRemoved();
    void failedSaveKeepsTheSource_data();
    void failedSaveKeepsTheSource();
    void writtenOverSourceAndOverOlderOutput();
    void failedWriteLeavesNoPartialFile();

private:
    QTemporaryDir m_dir;
};

void tst_ImageTransformParams::formatNames_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("normalize JPEG") << "normalize" << "JPEG" << "jpg";
    QTest::newRow("normalize PNG") << "normalize" << "PNG" << "png";
    QTest::newRow("normalize jpg") << "normalize" << "jpg" << "jpg";
    QTest::newRow("writer JPG") << "writer" << "JPG" << "jpeg";
    QTest::newRow("writer png") << "writer" << "png" << "png";
    QTest::newRow("writer jpeg") << "writer" << "jpeg" << "jpeg";
    QTest::newRow("storable JPEG") << "storable" << "JPEG" << "jpeg";
    QTest::newRow("storable GIF") << "storable" << "GIF" << "gif";
    QTest::newRow("storable png") << "storable" << "png" << "png";
    // The name jpeg is kept as storable in either case, but jpg falls back to png like a format
    // that is not storable.
    QTest::newRow("storable jpg") << "storable" << "jpg" << "png";
    QTest::newRow("storable bmp") << "storable" << "bmp" << "png";
    QTest::newRow("storable empty") << "storable" << "" << "png";
}

void tst_ImageTransformParams::formatNames()
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    if (function == QLatin1String("normalize"))
        QCOMPARE(normalizeImageFormat(input), expected);
    else if (function == QLatin1String("writer"))
        QCOMPARE(writerImageFormat(input), expected);
    else
        QCOMPARE(storableImageFormat(input), expected);
}

void tst_ImageTransformParams::defaultsAndReset()
{
    ImageTransformParams params;
    QCOMPARE(params.sourcePath, QString());
    // A size of -1, -1 stands for not set; so does an empty rectangle for the crop below.
    QCOMPARE(params.targetSize, QSize(-1, -1));
    QCOMPARE(params.outputPath, QString());
    QCOMPARE(params.outputFormat, QString());
    QCOMPARE(params.quality, 100);
    QVERIFY(params.limitToOriginal);
    QVERIFY(params.copyGif);
    QVERIFY(params.keepRatio);
    QCOMPARE(params.referenceSize, QSize(-1, -1));
    QCOMPARE(params.crop, QRectF(0, 0, 0, 0));
    QCOMPARE(params.rotation, 0);

    params.setOutput(QStringLiteral("/tmp/out.jpg"), "jpeg", 80);
    QCOMPARE(params.outputPath, QStringLiteral("/tmp/out.jpg"));
    QCOMPARE(params.outputFormat, QStringLiteral("jpeg"));
    QCOMPARE(params.quality, 80);

    params.crop = QRectF(1, 2, 3, 4);
    params.targetSize = QSize(5, 6);
    params.keepRatio = false;
    params.rotation = 90;
    params.reset();
    // reset() leaves the crop alone, unlike the target size, output path, quality and rotation, so
    // a reused object carries its old crop on.
    QCOMPARE(params.crop, QRectF(1, 2, 3, 4));
    QCOMPARE(params.targetSize, QSize(-1, -1));
    QCOMPARE(params.outputPath, QString());
    QCOMPARE(params.quality, 100);
    QVERIFY(params.keepRatio);
    QCOMPARE(params.rotation, 0);
}

void tst_ImageTransformParams::resultSize_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("targetSize");
    QTest::addColumn<QSize>("referenceSize");
    QTest::addColumn<bool>("keepRatio");
    QTest::addColumn<bool>("limitToOriginal");
    QTest::addColumn<QRectF>("crop");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("expected");

    const QSize none(-1, -1);
    const QRectF noCrop;
    QTest::newRow("target fitted") << QSize(400, 400) << QSize(200, 150) << none << true << true << noCrop << 0
                                   << QSize(150, 150);
    QTest::newRow("target stretched") << QSize(400, 400) << QSize(200, 150) << none << false << true << noCrop << 0
                                      << QSize(200, 150);
    QTest::newRow("target limited") << QSize(400, 300) << QSize(800, 800) << none << false << true << noCrop << 0
                                    << QSize(400, 300);
    QTest::newRow("target enlarged") << QSize(400, 300) << QSize(800, 800) << none << true << false << noCrop << 0
                                     << QSize(800, 600);
    // A reference size sets an area, not a box: 100 × 100 is 10000 pixels, which at a ratio of 4
    // to 1 makes 200 × 50.
    QTest::newRow("reference keeps ratio") << QSize(400, 100) << none << QSize(100, 100) << true << true << noCrop
                                           << 0 << QSize(200, 50);
    QTest::newRow("reference stretched") << QSize(400, 100) << none << QSize(100, 100) << false << true << noCrop << 0
                                         << QSize(100, 100);
    // The same area would enlarge this picture to 200 × 50, so the limit keeps it at 40 × 10.
    QTest::newRow("reference limited") << QSize(40, 10) << none << QSize(100, 100) << true << true << noCrop << 0
                                       << QSize(40, 10);
    // The crop is in percent and the target is the size of the piece left over: 100 over 50 %
    // means scaling to 200 × 200 first.
    QTest::newRow("crop with target") << QSize(400, 400) << QSize(100, 100) << none << false << true
                                      << QRectF(25, 25, 50, 50) << 0 << QSize(100, 100);
    // Without a target or reference size a crop leaves the size unchanged; the same goes for the
    // rotation by 90 without a size below.
    QTest::newRow("crop without size") << QSize(200, 100) << none << none << false << true << QRectF(50, 0, 80, 100)
                                       << 0 << QSize(200, 100);
    // 200 over 80 % asks for a width of 250, and the picture's ratio makes that 250 × 125. The
    // crop starts at half the width, 125, where only 125 of the wanted 200 columns remain; the
    // full height is 125.
    QTest::newRow("crop clipped at the edge") << QSize(200, 100) << QSize(200, 100) << none << false << true
                                              << QRectF(50, 0, 80, 100) << 0 << QSize(125, 125);
    QTest::newRow("rotation inside a step") << QSize(40, 20) << QSize(40, 20) << none << true << true << noCrop << 90
                                            << QSize(20, 40);
    QTest::newRow("rotation without size") << QSize(40, 20) << none << none << true << true << noCrop << 90
                                           << QSize(40, 20);
    // The result is the box around the turned picture, rounded up: 40 cos 30° + 20 sin 30° = 44.6
    // gives 45, and 40 sin 30° + 20 cos 30° = 37.3 gives 38.
    QTest::newRow("rotation by an odd angle") << QSize(40, 20) << QSize(40, 20) << none << false << true << noCrop << 30
                                              << QSize(45, 38);
    // 150 over 80 % gives 187 across and about 125 high. The turn comes before the crop, so the
    // picture is then about 125 × 187, and the crop keeps 80 % of the 125, that is 100, and all
    // 187 rows.
    QTest::newRow("rotation and crop") << QSize(300, 200) << QSize(150, 100) << none << true << true
                                       << QRectF(10, 0, 80, 100) << 270 << QSize(100, 187);
}

void tst_ImageTransformParams::resultSize()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, targetSize);
    QFETCH(QSize, referenceSize);
    QFETCH(bool, keepRatio);
    QFETCH(bool, limitToOriginal);
    QFETCH(QRectF, crop);
    QFETCH(int, rotation);
    QFETCH(QSize, expected);

    QImage image(imageSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ImageTransformParams params;
    params.targetSize = targetSize;
    params.referenceSize = referenceSize;
    params.keepRatio = keepRatio;
    params.limitToOriginal = limitToOriginal;
    params.crop = crop;
    params.rotation = rotation;
    // Told without decoding anything, the same size.
    QCOMPARE(transformedImageSize(imageSize, params), expected);
    QVERIFY(applyImageTransform(image, params));
    QCOMPARE(image.size(), expected);
}

void tst_ImageTransformParams::cropTakesTheMiddle()
{
    // 400 x 400 is scaled to 200 x 200, then 50, 50, 100, 100 is copied.
    QImage image = quadrants(400);
    ImageTransformParams params;
    params.targetSize = QSize(100, 100);
    params.keepRatio = false;
    params.crop = QRectF(25, 25, 50, 50);
    QVERIFY(applyImageTransform(image, params));
    QCOMPARE(image.size(), QSize(100, 100));
    // The quadrants meet at 50, 50 in the result; the probes stay 5 pixels from the corners, far
    // from the seam where smooth scaling mixes colours.
    QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(94, 5), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(5, 94), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(94, 94), qRgb(255, 255, 255));
}

void tst_ImageTransformParams::rotationTurnsClockwise()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The painter is a temporary that ends with this statement, so nothing is painting on the
    // image when it is transformed.
    QPainter(&image).fillRect(0, 0, 20, 20, Qt::red);
    ImageTransformParams params;
    // This is the picture's own size, yet it must be set: a rotation without a target or reference
    // size leaves the size at 40 × 20, as the size table expects.
    params.targetSize = QSize(40, 20);
    params.rotation = 90;
    QVERIFY(applyImageTransform(image, params));
    QCOMPARE(image.size(), QSize(20, 40));
    // The left half ends up on top.
    QVERIFY(near(image.pixel(10, 8), qRgb(255, 0, 0), 2));
    QVERIFY(near(image.pixel(10, 31), qRgb(0, 0, 255), 2));
}

void tst_ImageTransformParams::scalingIsSmooth()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    ImageTransformParams params;
    params.targetSize = QSize(8, 1);
    params.keepRatio = false;
    params.limitToOriginal = false;
    QVERIFY(applyImageTransform(image, params));
    QCOMPARE(image.size(), QSize(8, 1));
    // Repeating the nearest pixel would give exactly 0 or 255 here; a value well between them
    // shows that neighbours were blended.
    const int middle = qGray(image.pixel(4, 0));
    QVERIFY2(middle > 20 && middle < 235, qPrintable(QString::number(middle)));
}

void tst_ImageTransformParams::nullImage()
{
    const QString out = m_dir.filePath(QStringLiteral("null.png"));
    QImage image;
    ImageTransformParams params;
    params.targetSize = QSize(10, 10);
    params.setOutput(out, "png", 100);
    QVERIFY(!applyImageTransform(image, params));
    QVERIFY(image.isNull());
    QVERIFY(!QFile::exists(out));
}

void tst_ImageTransformParams::jpegQualityOnlyForJpeg()
{
    const QString source = m_dir.filePath(QStringLiteral("quality-source.png"));
    QVERIFY(noisy(64, 48).save(source, "png"));

    auto transform = [&](const QByteArray &format, int quality) {
        const QString out = m_dir.filePath(QStringLiteral("q-%1-%2.jpg").arg(QString::fromLatin1(format)).arg(quality));
        // Loaded anew for each run, because the transformation works on the image it is given. The
        // output name holds format and quality, so no run overwrites another's file.
        QImage image(source);
        ImageTransformParams params;
        params.sourcePath = source;
        params.setOutput(out, format, quality);
        if (!applyImageTransform(image, params))
            return QByteArray();
        return fileBytes(out);
    };

    const QByteArray jpeg10 = transform("jpeg", 10);
    const QByteArray jpeg75 = transform("jpeg", 75);
    const QByteArray jpg10 = transform("jpg", 10);
    // An empty array means a failed run; without this check it would pass as the smaller file
    // below.
    QVERIFY(!jpeg10.isEmpty());
    QVERIFY(jpeg10.size() < jpeg75.size());
    // "jpg" goes to the writer without a quality, which is the writer's default of 75.
    QCOMPARE(jpg10, jpeg75);
}

void tst_ImageTransformParams::emptyFormatTakesTheSourceFormat()
{
    const QString source = m_dir.filePath(QStringLiteral("photo-source.jpg"));
    const QImage original = noisy(64, 48);
    QVERIFY(writeBytes(source, jpegBytes(original, 90)));

    QImage image(source);
    // Keeps the decoded pixels for the comparison. The bytes must be built from these and not from
    // original, as the first JPEG coding already changed them.
    const QImage loaded = image;
    ImageTransformParams params;
    params.sourcePath = source;
    params.setOutput(m_dir.filePath(QStringLiteral("photo-out.jpg")), QByteArray(), 10);
    QVERIFY(applyImageTransform(image, params));
    // Quality 10 taking effect shows that the empty format became jpeg: under the name jpg the
    // writer's default quality would be used.
    QCOMPARE(fileBytes(params.outputPath), jpegBytes(loaded, 10));
}

void tst_ImageTransformParams::pngFlattening_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("flattened");

    QTest::newRow("jpeg") << QByteArray("jpeg") << true;
    QTest::newRow("bmp") << QByteArray("bmp") << true;
    QTest::newRow("png") << QByteArray("png") << false;
    QTest::newRow("ico") << QByteArray("ico") << false;
}

void tst_ImageTransformParams::pngFlattening()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, flattened);

    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(16, 0, 16, 32, QColor(200, 200, 200));
    const QString source = m_dir.filePath(QStringLiteral("transparent.png"));
    QVERIFY(picture.save(source, "png"));

    const QString out = m_dir.filePath(QStringLiteral("flat.") + QString::fromLatin1(format));
    QImage image(source);
    ImageTransformParams params;
    params.sourcePath = source;
    params.setOutput(out, format, 100);
    QVERIFY(applyImageTransform(image, params));

    const QImage result(out);
    QVERIFY(!result.isNull());
    if (flattened) {
        QCOMPARE(qAlpha(result.pixel(4, 16)), 255);
        // The transparent half turns almost black, not white. The tolerance of 3 absorbs the JPEG
        // loss, and the probes at x 4 and 28 stay clear of the edge at 16.
        QVERIFY(near(result.pixel(4, 16), qRgb(0, 0, 2), 3));
    } else {
        QCOMPARE(qAlpha(result.pixel(4, 16)), 0);
    }
    QVERIFY(near(result.pixel(28, 16), qRgb(200, 200, 200), 3));
}

void tst_ImageTransformParams::copiedInsteadOfWritten_data()
{
    QTest::addColumn<QString>("outputFormat");
    QTest::addColumn<bool>("copyGif");

    QTest::newRow("gif") << "gif" << true;
    QTest::newRow("GIF upper case") << "GIF" << true;
    QTest::newRow("source format") << "" << true;
    QTest::newRow("no gif writer") << "gif" << false;
    // A format without a writer leads to a plain copy as well, as does gif with copyGif off.
    QTest::newRow("unknown writer") << "xyz" << true;
}

void tst_ImageTransformParams::copiedInsteadOfWritten()
{
    QFETCH(QString, outputFormat);
    QFETCH(bool, copyGif);

    const QString source = QStringLiteral(QV_TEST_DATA "/animated.gif");
    QImageReader reader(source);
    QCOMPARE(reader.imageCount(), 2);
    // Only the first of the two frames is decoded, so a file encoded from this image could not
    // equal the source; equal bytes prove a copy, with the target size of 1 × 1 left unused.
    QImage image = reader.read();
    QVERIFY(!image.isNull());

    ImageTransformParams params;
    params.sourcePath = source;
    params.targetSize = QSize(1, 1);
    params.copyGif = copyGif;
    // The test does not create this folder, so the transformation has to. The row's tag keeps the
    // outputs apart.
    params.outputPath = m_dir.filePath(QStringLiteral("copies/") + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("/out.gif"));
    params.outputFormat = outputFormat;
    QVERIFY(applyImageTransform(image, params));
    QCOMPARE(fileBytes(params.outputPath), fileBytes(source));
}

void tst_ImageTransformParams::failedOutputIsReportedAndRemoved_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("outputFormat");
    QTest::addColumn<QSize>("imageSize");

    // The WebP writer refuses pictures wider than 16383 pixels.
    QTest::newRow("save fails") << QString() << "webp" << QSize(20000, 1);
    QTest::newRow("copy of a missing source") << QStringLiteral("/nonexistent/picture.gif") << "gif" << QSize(10, 10);
}

void tst_ImageTransformParams::failedOutputIsReportedAndRemoved()
{
    QFETCH(QString, source);
    QFETCH(QString, outputFormat);
    QFETCH(QSize, imageSize);
    // GIF is let through without a writer, because that row goes down the copying path.
    if (!QImageWriter::supportedImageFormats().contains(outputFormat.toLatin1()) && outputFormat != QLatin1String("gif"))
        QSKIP("No writer for this format");

    const QString out = m_dir.filePath(QStringLiteral("stale-") + QString::fromLatin1(QTest::currentDataTag()));
    // An older file lies at the output path, so a failure must remove it; otherwise it could pass
    // for the new result.
    QVERIFY(writeBytes(out, "an older output"));

    QImage image(imageSize, QImage::Format_RGB32);
    image.fill(Qt::red);
    ImageTransformParams params;
    params.sourcePath = source;
    params.setOutput(out, outputFormat.toLatin1(), 100);
    QVERIFY(!applyImageTransform(image, params));
    QVERIFY(!QFile::exists(out));
}

void tst_ImageTransformParams::failedSaveKeepsTheSource_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("through a temporary file") << false;
    QTest::newRow("asked in place") << true;
}

void tst_ImageTransformParams::failedSaveKeepsTheSource()
{
    QFETCH(bool, inPlace);
    if (!QImageWriter::supportedImageFormats().contains("webp"))
        QSKIP("No WebP writer");
    const QString source = m_dir.filePath(QStringLiteral("wide.png"));
    // PNG can store this width but the WebP writer refuses it, so the source is written and the
    // transformation then fails.
    QImage image(20000, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(source, "png"));
    const QByteArray before = fileBytes(source);

    ImageTransformParams params;
    params.writeInPlace = inPlace;
    params.sourcePath = source;
    params.setOutput(source, "webp", 100);
    QVERIFY(!applyImageTransform(image, params));
    // Here the output is the source itself, so the rule of removing a failed output must not
    // apply, even when writing in place is asked for.
    QCOMPARE(fileBytes(source), before);

    // A folder in place of a parent folder cannot be written into either.
    params.setOutput(source + QStringLiteral("/inside.png"), "png", 100);
    QVERIFY(!applyImageTransform(image, params));
    QCOMPARE(fileBytes(source), before);
}

void tst_ImageTransformParams::writtenOverSourceAndOverOlderOutput()
{
    const QImage picture = noisy(40, 30);
    const QByteArray expected = jpegBytes(picture, 60);

    // A longer older output is replaced whole, not overwritten at its start.
    const QString out = m_dir.filePath(QStringLiteral("older-output.jpg"));
    QVERIFY(writeBytes(out, QByteArray(expected.size() * 3, 'x')));
    QImage image = picture;
    ImageTransformParams params;
    params.writeInPlace = true;
    params.setOutput(out, "jpeg", 60);
    QVERIFY(applyImageTransform(image, params));
    QCOMPARE(fileBytes(out), expected);

    // A picture written over its own source (through a temporary file all the same).
    const QString source = m_dir.filePath(QStringLiteral("own-source.png"));
    QVERIFY(picture.save(source, "png"));
    // PNG is lossless, so the reloaded pixels are the same and expected still holds. The file
    // keeps its .png name but gets JPEG bytes: the format given decides, not the extension.
    image = QImage(source);
    params.sourcePath = source;
    params.setOutput(source, "jpeg", 60);
    QVERIFY(applyImageTransform(image, params));
    QCOMPARE(fileBytes(source), expected);
}

void tst_ImageTransformParams::failedWriteLeavesNoPartialFile()
{
    // Every write to this device fails for want of room.
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
        QSKIP("No /dev/full");
    const QString out = m_dir.filePath(QStringLiteral("full.png"));
    // The output path is a link to the device: opening it works and the writing fails, as on a
    // full disk.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), out));
    QImage image = noisy(64, 64);
    ImageTransformParams params;
    params.writeInPlace = true;
    params.setOutput(out, "png", 100);
    QVERIFY(!applyImageTransform(image, params));
    // exists() follows links and would say no for a dangling one, so the link itself is asked
    // about too.
    QVERIFY(!QFileInfo(out).isSymLink() && !QFileInfo::exists(out));
    // Cleaning up must remove the link and not what it points to.
    QVERIFY(QFileInfo::exists(QStringLiteral("/dev/full")));
}

QV_TEST_MAIN(tst_ImageTransformParams)
#include "tst_ImageTransformParams.moc"
