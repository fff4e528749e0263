/*
 * Scales, rotates and crops an image as its parameters ask, then writes it to a file if an output
 * path is set. applyImageTransform derives the new size from the reference or target size, lets
 * resizeRotateCrop change the pixels, and then copies the source file, encodes in place or saves
 * through a temporary file. When copying or writing fails, an older output is removed unless it is
 * the source itself. transformedImageSize works out a resulting size without touching pixels,
 * using the same size functions. The last functions convert between spellings of format names.
 */
#include "util/ImageTransformParams.h"

#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"
#include "util/Utils.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

ImageTransformParams::ImageTransformParams()
    : crop(0, 0, 0, 0)
{
    reset();
}

void ImageTransformParams::reset()
{
    sourcePath.clear();
    // Negative sizes mean "not set" to isSet, so neither resize step runs by default.
    targetSize = QSize(-1, -1);
    outputPath.clear();
    outputFormat.clear();
    quality = 100;
    limitToOriginal = true;
    copyGif = true;
    keepRatio = true;
    referenceSize = QSize(-1, -1);
    rotation = 0;
    writeInPlace = false;
}

void ImageTransformParams::setOutput(const QString &path, const QByteArray &format, int quality)
{
    outputPath = path;
    outputFormat = QString::fromLatin1(format);
    this->quality = quality;
}

namespace {

bool isSet(const QSize &size)
{
    return size.width() >= 0 && size.height() >= 0;
}

bool exceeds(const QSize &initial, const QSize &size)
{
    // True when size is larger than initial on at least one side: 800 by 600 against 900 by 500
    // gives true, because 800 < 900.
    return initial.width() < size.width() || initial.height() < size.height();
}

bool sameFile(const QString &first, const QString &second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    // Canonical paths see through symbolic links but are empty for files that do not exist, so
    // they are compared only when both files do.
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return a.absoluteFilePath() == b.absoluteFilePath();
}

// A failed output must not leave an older file behind that would pass for the new one,
// but the source itself is never removed.
void removeStaleOutput(const ImageTransformParams &params)
{
    if (!sameFile(params.sourcePath, params.outputPath) && QFile::exists(params.outputPath))
        QFile::remove(params.outputPath);
}

// Through a temporary file and its sync: the file on disk is the old one or the whole new one.
bool saveImage(const QImage &image, const QString &path, const QByteArray &format, int quality, QString *error)
{
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    return file.commitOrCancel(error);
}

// Encoded in memory and written in place: a run writes many pictures, and a temporary file and
// its sync for each cost more than the encoding. A failed write leaves a partial file, which
// the caller removes.
bool writeImageInPlace(const QImage &image, const QString &path, const QByteArray &format, int quality,
                       QString *error)
{
    // Encoding finishes before the file is opened with Truncate, so an encoding error does not
    // touch the file on disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = file.errorString();
        return false;
    }
    // Writes are buffered, so a full disk may show only at the flush, or at the close checked
    // below.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// The size a picture of the initial size is scaled to for the reference size (its area kept when
// the ratio is) and for the target size (fitted inside it when the ratio is kept).
QSize sizeForReference(const QSize &initial, const ImageTransformParams &params)
{
    // 64-bit products: pictures of more than 2^31 pixels must not wrap around.
    const qint64 reference = qint64(params.referenceSize.width()) * params.referenceSize.height();
    const qint64 pixels = qint64(initial.width()) * initial.height();
    // Scaling both sides by the root of the area ratio gives the reference's area in the picture's
    // own proportions. For 4000 by 3000 and a reference of 500 by 1500, r = sqrt(750000 /
    // 12000000) = 0.25 and the size is 1000 by 750.
    const double r = std::sqrt(double(reference) / double(pixels));
    QSize size = params.referenceSize;
    if (params.keepRatio)
        size = QSize(int(initial.width() * r), int(initial.height() * r));
    if (params.limitToOriginal && exceeds(initial, size))
        size = initial;
    return size;
}

QSize sizeForTarget(const QSize &initial, const ImageTransformParams &params)
{
    QSize size = params.targetSize;
    if (params.keepRatio) {
        size = initial;
        fitSizeKeepingRatio(size, params.targetSize);
    }
    // Growth on one side alone brings back the whole initial size: without the ratio kept, 800 by
    // 600 with a target of 900 by 300 stays 800 by 600.
    if (params.limitToOriginal && exceeds(initial, size))
        size = initial;
    return size;
}

} // namespace

bool applyImageTransform(QImage &image, const ImageTransformParams &params, QString *error)
{
    QString reason;
    // The helpers below write through error without testing it, so it must point to a string from
    // here on.
    if (!error)
        error = &reason;
    if (image.isNull())
        return false;

    const QSize initial = image.size();

    if (isSet(params.referenceSize))
        resizeRotateCrop(initial, sizeForReference(initial, params), image, params);
    if (isSet(params.targetSize))
        resizeRotateCrop(initial, sizeForTarget(initial, params), image, params);

    if (params.outputPath.isEmpty())
        return true;

    QString sourceFormat;
    if (!params.sourcePath.isEmpty()) {
        QImageReader reader(params.sourcePath);
        // The content decides, not the extension, so a misnamed file is still recognised. This
        // format also becomes the output format when none was given.
        reader.setDecideFormatFromContent(true);
        sourceFormat = QString::fromLatin1(reader.format()).toLower();
    }
    const QString outputFormat = params.outputFormat.isEmpty() ? sourceFormat : params.outputFormat.toLower();

    // Formats without a writer, and GIF while copyGif is set, are copied as files; the resized,
    // rotated or cropped pixels then stay in image and do not reach the output.
    const bool copy = (outputFormat == QLatin1String("gif") && params.copyGif)
                      || !QImageWriter::supportedImageFormats().contains(outputFormat.toUtf8());
    if (copy) {
        if (!FileSystemUtil::copyFile(params.sourcePath, params.outputPath, error)) {
            qDebug() << "Cannot copy" << params.sourcePath << "to" << params.outputPath << ":" << *error;
            removeStaleOutput(params);
            return false;
        }
        return true;
    }

    // -1 leaves the quality to the writer. The test matches the spelling "jpeg" alone, which is
    // what writerImageFormat produces.
    const int writerQuality = outputFormat == QLatin1String("jpeg") ? params.quality : -1;

    if (outputFormat != QLatin1String("ico") && sourceFormat == QLatin1String("png") && outputFormat != sourceFormat) {
        // A PNG going to another format, ICO excepted, is flattened onto an opaque background, so
        // its transparent parts take the fill colour. The caller's image is replaced as well and
        // loses its alpha.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(qRgb(0, 0, 2));
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }

    // Over its own source a picture never goes in place: a failure must leave the source whole.
    const bool inPlace = params.writeInPlace
                         && (params.sourcePath.isEmpty() || !sameFile(params.sourcePath, params.outputPath));
    const QByteArray writerFormat = outputFormat.toUtf8();
    const bool saved = inPlace ? writeImageInPlace(image, params.outputPath, writerFormat, writerQuality, error)
                               : saveImage(image, params.outputPath, writerFormat, writerQuality, error);
    if (!saved) {
        qDebug() << "Cannot write" << params.outputPath << ":" << *error;
        removeStaleOutput(params);
        return false;
    }
    return true;
}

bool resizeRotateCrop(const QSize &current, const QSize &requested, QImage &image, const ImageTransformParams &params)
{
    const QRectF &crop = params.crop;
    const bool cropping = crop.width() > 0 && crop.height() > 0;

    QSize size = requested;
    if (cropping) {
        // Enlarge the whole picture so that the cropped part keeps about the requested size.
        const double f = 100.0 / std::min(crop.width(), crop.height());
        // The smaller crop side sets the factor, so neither side falls short by more than
        // rounding. For 200 by 100 and a crop of 50 by 25 percent, f is 4, the picture becomes 800
        // by 400 and the cut part 400 by 100.
        size = QSize(int(requested.width() * f), int(requested.height() * f));
    }

    if (size != current)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Rotation comes before the crop, so the crop percentages refer to the rotated picture, whose
    // bounding box may be larger.
    if (params.rotation != 0) {
        QTransform rotation;
        rotation.rotate(params.rotation);
        image = image.transformed(rotation, Qt::SmoothTransformation);
    }

    if (cropping) {
        const double W = image.width();
        const double H = image.height();
        double x = W * crop.x() / 100.0;
        double y = H * crop.y() / 100.0;
        // The part is cut off at the far edge: with W = 200, x at 80 percent and width 50 percent,
        // x is 160 and w is min(40, 100) = 40. A negative x is moved to 0 only afterwards, without
        // narrowing the part.
        const double w = std::min(W - x, W * crop.width() / 100.0);
        const double h = std::min(H - y, H * crop.height() / 100.0);
        x = std::max(x, 0.0);
        y = std::max(y, 0.0);
        image = image.copy(int(x), int(y), int(w), int(h));
    }
    return true;
}

namespace {

// The size resizeRotateCrop gives for the requested size.
QSize resizedRotatedCroppedSize(const QSize &requested, const ImageTransformParams &params)
{
    const QRectF &crop = params.crop;
    const bool cropping = crop.width() > 0 && crop.height() > 0;
    QSize size = requested;
    if (cropping) {
        // This arithmetic has to follow resizeRotateCrop step by step, its truncations included,
        // or the predicted size drifts from the real one.
        const double f = 100.0 / std::min(crop.width(), crop.height());
        size = QSize(int(requested.width() * f), int(requested.height() * f));
    }
    if (params.rotation != 0 && !size.isEmpty()) {
        // As QImage::transformed sizes its result.
        const QTransform rotation = QImage::trueMatrix(QTransform().rotate(params.rotation), size.width(), size.height());
        size = rotation.map(QPolygonF(QRectF(QPointF(0, 0), QSizeF(size)))).boundingRect().toAlignedRect().size();
    }
    if (cropping) {
        const double W = size.width();
        const double H = size.height();
        const double x = W * crop.x() / 100.0;
        const double y = H * crop.y() / 100.0;
        // Raising x and y to 0 is left out here because in resizeRotateCrop it happens after w and
        // h are fixed and moves only the position.
        const double w = std::min(W - x, W * crop.width() / 100.0);
        const double h = std::min(H - y, H * crop.height() / 100.0);
        size = QSize(int(w), int(h));
    }
    return size;
}

} // namespace

QSize transformedImageSize(const QSize &initial, const ImageTransformParams &params)
{
    // An empty size would make sizeForReference divide by zero pixels.
    if (initial.isEmpty())
        return initial;
    QSize result = initial;
    if (isSet(params.referenceSize))
        result = resizedRotatedCroppedSize(sizeForReference(initial, params), params);
    // The target size replaces the result for the reference size, and both start from initial.
    // With neither set the initial size is returned even if a rotation or crop is given, since
    // those are applied only as part of a resize.
    if (isSet(params.targetSize))
        result = resizedRotatedCroppedSize(sizeForTarget(initial, params), params);
    return result;
}

QString normalizeImageFormat(const QString &format)
{
    const QString lower = format.toLower();
    // The reverse of writerImageFormat: "JPEG" becomes "jpg" here, and "JPG" becomes "jpeg" there.
    // Other names are only put in lower case.
    return lower == QLatin1String("jpeg") ? QStringLiteral("jpg") : lower;
}

QString writerImageFormat(const QString &format)
{
    const QString lower = format.toLower();
    return lower == QLatin1String("jpg") ? QStringLiteral("jpeg") : lower;
}

QString storableImageFormat(const QString &format)
{
    const QString lower = format.toLower();
    // Only these three spellings are kept: "JPEG" gives "jpeg", while "bmp", an empty name and
    // also "jpg" give "png".
    if (lower == QLatin1String("gif") || lower == QLatin1String("jpeg") || lower == QLatin1String("png"))
        return lower;
    return QStringLiteral("png");
}
