#pragma once

#include "core/XmlMapping.h"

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
