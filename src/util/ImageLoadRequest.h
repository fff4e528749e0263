#pragma once

#include "util/ImageTransformParams.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

struct jpeg_common_struct;

// One picture to read from a file and what to do with its pixels afterwards;
// it carries back the stored size and, when asked, the file's checksum.
class ImageLoadRequest
{
public:
    ImageLoadRequest();
    explicit ImageLoadRequest(const QString &path);

    // Back to the defaults; the path and the stored size are kept.
    void reset();

    void setPath(const QString &path);
    const QString &path() const { return m_path; }
    QSize imageSize() const { return m_originalSize; }
    quint16 checksum() const { return m_checksum; }
    int makePixmap() const { return m_makePixmap; }

    // Also the size that scaled JPEG decoding aims at.
    void setScaledSize(const QSize &size);
    void setComputeChecksum(bool compute) { m_computeChecksum = compute; }
    void setScaledJpegDecoding(bool scaled) { m_scaledJpegDecoding = scaled; }
    void setMakePixmap(int makePixmap) { m_makePixmap = makePixmap; }
    void setKeepAspectRatio(bool keep);
    void setRotation(int degrees) { m_transform.rotation = degrees; }
    // In percent of the picture; all 0 keeps it whole.
    void setCrop(const QRectF &crop) { m_transform.crop = crop; }
    void setReferenceSize(const QSize &size);
    void setLimitToOriginal(bool limit);
    void setCopyGif(bool copy);
    void setOutput(const QString &path, const QByteArray &format, int quality);
    const QString &outputPath() const { return m_transform.outputPath; }

    // Reads, transforms and, when asked, checksums the picture. The pixmap is
    // made only on the interface thread; elsewhere callers make it from the image.
    bool load(QImage &image, QPixmap &pixmap);

private:
    void postProcess(QImage &image);

    QString m_path;
    quint16 m_checksum = 0;
    bool m_computeChecksum = false;
    QSize m_originalSize{ -1, -1 };
    bool m_scaledJpegDecoding = true;
    ImageTransformParams m_transform;
    int m_makePixmap = 1;
};

// Decodes a JPEG file at the largest reduced scale that still covers the
// target, then scales it smoothly to the target; storedSize gets the file's size.
bool loadJpegScaled(const QString &path, QImage &image, const QSize &target, QSize &storedSize,
                    bool keepAspectRatio);
// The reduced scale (1 / the result) loadJpegScaled decodes a picture of the
// stored size at: the smallest of 1, 2 and 4 at which one more halving would
// fall below the target on both sides, else 8.
int jpegScaleDenominator(const QSize &stored, const QSize &target);
// The picture as a pixmap at the given size (null off the interface thread or on failure).
QPixmap loadScaledPixmap(const QString &path, const QSize &size, QSize *storedSize = nullptr);
// The size of the picture as stored in the file; 0 by 0 when it cannot be read.
QSize readImageSize(const QString &path);

// Fatal-error exit of the JPEG library: shows the library's message and jumps
// back to the decoder, which abandons the file.
void jpegErrorExit(jpeg_common_struct *decompressor);
