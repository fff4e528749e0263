#pragma once

#include "records/XmlMapping.h"

#include <QRectF>
#include <QSize>
#include <QString>

// How the published file of an image is derived from the resource image: crop,
// target size and its rules, rotation, quality and a free discriminant.
class ImageTransformation : public XmlMapping
{
public:
    ImageTransformation() = default;

    void map(XmlMappingStream &stream) override;

    const QRectF &crop() const { return m_crop; }
    void setCrop(const QRectF &crop) { m_crop = crop; }
    // A crop whose width and height are both 0 keeps the whole image.
    bool hasNullCrop() const { return m_crop.width() == 0 && m_crop.height() == 0; }
    const QSize &size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    bool keepRatio() const { return m_keepRatio; }
    void setKeepRatio(bool keep) { m_keepRatio = keep; }
    bool limitMaxIsRealSize() const { return m_limitMaxIsRealSize; }
    void setLimitMaxIsRealSize(bool limit) { m_limitMaxIsRealSize = limit; }
    const QString &discriminant() const { return m_discriminant; }
    void setDiscriminant(const QString &discriminant) { m_discriminant = discriminant; }
    int rotation() const { return m_rotation; }
    // Kept modulo 360 with the sign of the value.
    void setRotation(int degrees) { m_rotation = degrees % 360; }
    bool biggerThanOriginal() const { return m_biggerThanOriginal; }
    void setBiggerThanOriginal(bool bigger) { m_biggerThanOriginal = bigger; }
    int quality() const { return m_quality; }
    void setQuality(int quality) { m_quality = quality; }

    // Equal transformations publish the same file.
    bool operator==(const ImageTransformation &other) const;
    bool operator!=(const ImageTransformation &other) const { return !(*this == other); }

private:
    QRectF m_crop{0, 0, 0, 0};
    QSize m_size{-1, -1};
    bool m_keepRatio = false;
    bool m_limitMaxIsRealSize = true;
    QString m_discriminant;
    int m_rotation = 0;
    bool m_biggerThanOriginal = false;
    int m_quality = -1;
};
