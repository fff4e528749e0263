/*
 * Saves the settings an image is published with and decides whether two sets of them are
 * equivalent. Writing leaves out an empty discriminant, a crop without a positive width and
 * height, rotation 0 and quality -1, while reading asks for every field. Equality goes from crop,
 * rotation and quality to the discriminant, and looks at sizes last.
 */
#include "references/ImageTransformation.h"

#include "records/XmlMappingStream.h"

#include <cmath>

namespace {

// Crop coordinates are compared to the hundredth, halves rounded upwards.
qint64 hundredths(qreal value)
{
    // For example 12.344 becomes 1234 and 12.346 becomes 1235, so they differ, while 12.344 and
    // 12.341 count as equal.
    return qint64(std::floor(value * 100.0 + 0.5));
}

} // namespace

void ImageTransformation::map(XmlMappingStream &stream)
{
    const bool reading = stream.isReading();
    if (reading || !m_discriminant.isEmpty())
        mapString(stream, QStringLiteral("discriminant"), &m_discriminant);
    if (reading || (m_crop.width() > 0 && m_crop.height() > 0))
        mapRectF(stream, QStringLiteral("crop"), &m_crop);
    mapSize(stream, QStringLiteral("size"), &m_size);
    mapBool(stream, QStringLiteral("keep_ratio"), &m_keepRatio);
    mapBool(stream, QStringLiteral("limit_max_is_real_size"), &m_limitMaxIsRealSize);
    mapBool(stream, QStringLiteral("bigger_than_original"), &m_biggerThanOriginal);
    if (reading || m_rotation != 0)
        mapInt(stream, QStringLiteral("rotation"), &m_rotation);
    if (reading || m_quality != -1)
        mapInt(stream, QStringLiteral("quality"), &m_quality);
}

bool ImageTransformation::operator==(const ImageTransformation &other) const
{
    if (hasNullCrop() != other.hasNullCrop())
        return false;
    if (hundredths(m_crop.x()) != hundredths(other.m_crop.x())
        || hundredths(m_crop.y()) != hundredths(other.m_crop.y())
        || hundredths(m_crop.width()) != hundredths(other.m_crop.width())
        || hundredths(m_crop.height()) != hundredths(other.m_crop.height()))
        return false;
    if (m_rotation != other.m_rotation || m_quality != other.m_quality)
        return false;
    // As soon as one side has a discriminant it decides alone: sizes and their rules are no longer
    // compared, and a set one never equals an empty one.
    if (!m_discriminant.isEmpty() || !other.m_discriminant.isEmpty())
        return m_discriminant == other.m_discriminant;
    // Both published in the image's real size, whatever the target sizes.
    if (m_biggerThanOriginal && other.m_biggerThanOriginal && m_limitMaxIsRealSize && other.m_limitMaxIsRealSize)
        return true;
    return m_size == other.m_size && m_keepRatio == other.m_keepRatio;
}
