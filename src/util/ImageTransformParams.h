#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

// The settings of one image transformation: scaling, rotation, crop and the output file.
class ImageTransformParams
{
public:
    ImageTransformParams();

    // Back to the defaults; the crop is kept.
    void reset();
    void setOutput(const QString &path, const QByteArray &format, int quality);

    QString sourcePath;
    QSize targetSize;
    QString outputPath;
    QString outputFormat;
    int quality;
    bool limitToOriginal;
    bool copyGif;
    bool keepRatio;
    QSize referenceSize;
    QRectF crop; // percent of the image's width and height
    int rotation;
    // The output is written without a temporary file: for files a run makes again, never for
    // the project's own pictures. A failed write is removed all the same.
    bool writeInPlace;
};

// Scales, rotates and crops the image as the params ask and writes or copies the output file when one
// is named. False for a null image, or when the output file could not be written or copied: then
// error, when given, says why.
bool applyImageTransform(QImage &image, const ImageTransformParams &params, QString *error = nullptr);

// The scaling, rotation and crop step of applyImageTransform.
bool resizeRotateCrop(const QSize &current, const QSize &requested, QImage &image, const ImageTransformParams &params);

// The size of the image that applyImageTransform makes of an image of the initial size, without
// decoding anything.
QSize transformedImageSize(const QSize &initial, const ImageTransformParams &params);

// Lower case, "jpeg" as "jpg": the form used as a file extension.
QString normalizeImageFormat(const QString &format);
// Lower case, "jpg" as "jpeg": the form the image writer applies a JPEG quality to.
QString writerImageFormat(const QString &format);
// "gif", "jpeg" or "png" as they are; "png" for anything else.
QString storableImageFormat(const QString &format);
