/*
 * Reads a picture from disk and passes its pixels to applyImageTransform. When a target size is
 * set, ImageLoadRequest::load first tries a reduced-scale decode for JPEG content; if that fails,
 * or does not apply, the whole picture is read through QImage. The JPEG route runs in two steps,
 * jpegStart and jpegReadRows, which share one JpegDecoder, and a fatal library error jumps back
 * into the step that is running. A failing step destroys the decompressor itself, while
 * loadJpegScaled closes the file. The stored size is kept apart from the image, which may have
 * been decoded smaller.
 */
#include "util/ImageLoadRequest.h"

#include "util/FileSystemUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QThread>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

// The library knows only the standard manager at the start; the jump point follows it.
struct JpegErrorRecord
{
    // Must stay the first member: jpegErrorExit casts the library's err pointer back to the whole
    // record.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

struct JpegDecoder
{
    jpeg_decompress_struct info;
    JpegErrorRecord error;
    FILE *file;
    int targetWidth;
    int targetHeight;
    // Set once the header has been parsed, so the stored size can be reported even when a later
    // part of jpegStart fails.
    bool headerRead;
};

// The two decoding steps below are the only frames the error exit jumps into:
// they hold no C++ objects, so nothing is skipped by the jump.
bool jpegStart(JpegDecoder *d)
{
    if (setjmp(d->error.jump)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    jpeg_create_decompress(&d->info);
    jpeg_stdio_src(&d->info, d->file);
    jpeg_read_header(&d->info, TRUE);
    d->headerRead = true;
    // The scale needs the size from the header and must be set before jpeg_start_decompress, which
    // fixes the output size from it.
    d->info.scale_num = 1;
    d->info.scale_denom = unsigned(jpegScaleDenominator(QSize(int(d->info.image_width), int(d->info.image_height)),
                                                        QSize(d->targetWidth, d->targetHeight)));
    jpeg_start_decompress(&d->info);
    return true;
}

bool jpegReadRows(JpegDecoder *d, JSAMPROW *rows)
{
    // A jump point is valid only while the function that called setjmp is still running, so this
    // step sets its own instead of relying on the one from jpegStart.
    if (setjmp(d->error.jump)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    while (d->info.output_scanline < d->info.output_height) {
        // One call may deliver fewer rows than asked for, so output_scanline decides where the
        // next rows go. If the loop breaks early, jpeg_finish_decompress raises a fatal error for
        // the missing rows and the step returns false.
        if (jpeg_read_scanlines(&d->info, rows + d->info.output_scanline,
                                d->info.output_height - d->info.output_scanline)
            == 0)
            break;
    }
    jpeg_finish_decompress(&d->info);
    jpeg_destroy_decompress(&d->info);
    return true;
}

bool onInterfaceThread()
{
    const QCoreApplication *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

} // namespace

int jpegScaleDenominator(const QSize &stored, const QSize &target)
{
    const int tw = qMax(0, target.width());
    const int th = qMax(0, target.height());
    int d = 1;
    if (stored.width() > tw || stored.height() > th) {
        // Halving goes on while either side would still reach the target. For 4000 by 3000 and a
        // target of 900 by 700, widths 2000 and 1000 pass but 500 and height 375 do not, so d is
        // 4. The stop at 8 also ends the loop for a target of 0, where the condition would hold
        // forever.
        while (stored.width() / (2 * d) >= tw || stored.height() / (2 * d) >= th) {
            d *= 2;
            if (d > 7)
                break;
        }
    }
    return d;
}

void jpegErrorExit(jpeg_common_struct *decompressor)
{
    (*decompressor->err->output_message)(decompressor);
    auto *record = reinterpret_cast<JpegErrorRecord *>(decompressor->err);
    // The library relies on error_exit not returning, so control has to leave by the jump.
    std::longjmp(record->jump, 1);
}

bool loadJpegScaled(const QString &path, QImage &image, const QSize &target, QSize &storedSize,
                    bool keepAspectRatio)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return false;

    JpegDecoder decoder;
    // Zeroing makes headerRead start as false; it has to come before the error manager is hooked
    // in.
    std::memset(&decoder, 0, sizeof decoder);
    decoder.file = file;
    decoder.targetWidth = target.width();
    decoder.targetHeight = target.height();
    decoder.info.err = jpeg_std_error(&decoder.error.manager);
    decoder.error.manager.error_exit = jpegErrorExit;

    const bool started = jpegStart(&decoder);
    if (decoder.headerRead)
        storedSize = QSize(int(decoder.info.image_width), int(decoder.info.image_height));
    if (!started) {
        std::fclose(file);
        return false;
    }

    const int components = decoder.info.output_components;
    const int width = int(decoder.info.output_width);
    const int height = int(decoder.info.output_height);
    if (components == 1) {
        image = QImage(width, height, QImage::Format_Indexed8);
        QList<QRgb> greys(256);
        for (int i = 0; i < 256; ++i)
            greys[i] = qRgb(i, i, i);
        image.setColorTable(greys);
    } else if (components == 3 || components == 4) {
        // Four bytes per pixel leave room for rows of three or four samples, which are converted
        // in place after decoding.
        image = QImage(width, height, QImage::Format_RGB32);
    } else {
        image = QImage();
    }
    // The decompressor is still live here, unlike after a failed step, so it must be destroyed
    // before leaving.
    if (image.isNull()) {
        jpeg_destroy_decompress(&decoder.info);
        std::fclose(file);
        return false;
    }

    // Scan lines go straight into the image's own buffer.
    bool read;
    {
        std::vector<JSAMPROW> rows(static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            rows[size_t(y)] = image.scanLine(y);
        read = jpegReadRows(&decoder, rows.data());
    }
    std::fclose(file);
    if (!read)
        return false;

    if (components == 3) {
        // Widen each row in place, from its last pixel back, so no sample is overwritten before it is read.
        for (int y = 0; y < height; ++y) {
            uchar *line = image.scanLine(y);
            QRgb *pixels = reinterpret_cast<QRgb *>(line);
            for (int x = width - 1; x >= 0; --x)
                pixels[x] = qRgb(line[3 * x], line[3 * x + 1], line[3 * x + 2]);
        }
    } else if (components == 4) {
        // Four-sample files come from print tools that store CMYK inverted; this
        // gives the colours the general image reader shows for the same file.
        for (int y = 0; y < height; ++y) {
            uchar *line = image.scanLine(y);
            QRgb *pixels = reinterpret_cast<QRgb *>(line);
            for (int x = 0; x < width; ++x) {
                const int k = line[4 * x + 3];
                // A pixel's four samples are all read before its word is stored over them. A
                // sample of 200 with k = 128 gives 200 * 128 / 255 = 100.
                pixels[x] = qRgb(line[4 * x] * k / 255, line[4 * x + 1] * k / 255, line[4 * x + 2] * k / 255);
            }
        }
    }

    if (image.size() != target) {
        const QSize stored(int(decoder.info.image_width), int(decoder.info.image_height));
        const float rw = float(target.width()) / float(stored.width());
        const float rh = float(target.height()) / float(stored.height());
        // Enlargement stops at twice the stored size: 100 by 80 with a target of 400 by 300 has
        // ratios 4 and 3.75, so it is scaled to 200 by 160 instead.
        const QSize size = qMin(rw, rh) > 2.0f ? stored * 2 : target;
        image = image.scaled(size, keepAspectRatio ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    return !image.isNull();
}

ImageLoadRequest::ImageLoadRequest() = default;

ImageLoadRequest::ImageLoadRequest(const QString &path)
{
    setPath(path);
}

void ImageLoadRequest::reset()
{
    m_makePixmap = 1;
    m_checksum = 0;
    m_computeChecksum = false;
    m_scaledJpegDecoding = true;
    m_transform.reset();
}

void ImageLoadRequest::setPath(const QString &path)
{
    // The path is held twice: m_path serves decoding and the checksum, while the copy in
    // m_transform lets applyImageTransform detect the source format and copy the file.
    m_path = path;
    m_transform.sourcePath = path;
}

void ImageLoadRequest::setScaledSize(const QSize &size)
{
    m_transform.targetSize = size;
}

void ImageLoadRequest::setKeepAspectRatio(bool keep)
{
    m_transform.keepRatio = keep;
}

void ImageLoadRequest::setReferenceSize(const QSize &size)
{
    m_transform.referenceSize = size;
}

void ImageLoadRequest::setLimitToOriginal(bool limit)
{
    m_transform.limitToOriginal = limit;
}

void ImageLoadRequest::setCopyGif(bool copy)
{
    m_transform.copyGif = copy;
}

void ImageLoadRequest::setOutput(const QString &path, const QByteArray &format, int quality)
{
    m_transform.setOutput(path, format, quality);
}

bool ImageLoadRequest::load(QImage &image, QPixmap &pixmap)
{
    bool ok = false;
    const QSize target = m_transform.targetSize;
    // An unset target is -1 by -1 and skips the reduced decode. The format test goes by the file's
    // content, so a JPEG under another extension still qualifies.
    if (m_scaledJpegDecoding && target.width() >= 0 && target.height() >= 0
        && QImageReader::imageFormat(m_path) == "jpeg")
        ok = loadJpegScaled(m_path, image, target, m_originalSize, true);
    if (!ok) {
        // Replaces whatever a failed JPEG decode left in image, and the size it may have recorded.
        // After a failure here the stored size is 0 by 0.
        image = QImage(m_path);
        pixmap = QPixmap();
        ok = !image.isNull();
        m_originalSize = image.size();
        if (!ok)
            return false;
    }
    postProcess(image);
    if ((m_makePixmap & 1) && onInterfaceThread())
        pixmap = QPixmap::fromImage(image, Qt::AutoColor);
    return ok;
}

void ImageLoadRequest::postProcess(QImage &image)
{
    if (image.isNull())
        return;
    // The checksum covers the file's bytes, not the pixels. It is taken before the transform,
    // which may write its output over the same path; a failure is only logged.
    if (m_computeChecksum && !FileSystemUtil::checksum(m_path, &m_checksum))
        qDebug() << "computeCRC errro";
    applyImageTransform(image, m_transform);
}

QPixmap loadScaledPixmap(const QString &path, const QSize &size, QSize *storedSize)
{
    ImageLoadRequest request(path);
    request.setKeepAspectRatio(true);
    request.setScaledSize(size);
    request.setMakePixmap(1);
    QImage image;
    QPixmap pixmap;
    request.load(image, pixmap);
    // Filled in on failure too, when it becomes 0 by 0 and the pixmap stays null.
    if (storedSize)
        *storedSize = request.imageSize();
    return pixmap;
}

QSize readImageSize(const QString &path)
{
    // Many formats give their size without decoding the pixels; an invalid size means a full read
    // is needed.
    const QSize size = QImageReader(path).size();
    if (size.width() >= 0 && size.height() >= 0)
        return size;
    // Decoded into an image, never a pixmap: generation asks from its own thread.
    return QImageReader(path).read().size();
}
