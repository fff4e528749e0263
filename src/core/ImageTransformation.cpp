/*
 * Maps an image's transformation to the stream; on writing, some fields are left out while they
 * hold no useful value.
 */
#include "core/ImageTransformation.h"

#include "core/XmlMappingStream.h"

void ImageTransformation::map(XmlMappingStream &stream)
{
    const bool reading = stream.isReading();
    if (reading || !m_discriminant.isEmpty())
        mapString(stream, QStringLiteral("discriminant"), &m_discriminant);
    // Both sides must be positive for a crop to be written: 50 by 0 is left out.
    if (reading || (m_crop.width() > 0 && m_crop.height() > 0))
        mapRectF(stream, QStringLiteral("crop"), &m_crop);
    mapSize(stream, QStringLiteral("size"), &m_size);
    mapBool(stream, QStringLiteral("keep_ratio"), &m_keepRatio);
    mapBool(stream, QStringLiteral("limit_max_is_real_size"), &m_limitMaxIsRealSize);
    mapBool(stream, QStringLiteral("bigger_than_original"), &m_biggerThanOriginal);
    if (reading || m_rotation != 0)
        mapInt(stream, QStringLiteral("rotation"), &m_rotation);
    // -1 is the unset value, so a quality of 0 is still written.
    if (reading || m_quality != -1)
        mapInt(stream, QStringLiteral("quality"), &m_quality);
}
