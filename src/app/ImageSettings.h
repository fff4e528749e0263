#pragma once

#include "records/XmlMapping.h"

#include <QString>

// How images come into a project: size limit at import, JPEG quality, and what a
// paste or drop of raw image data does.
class ImageSettings : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    int getMaxImagesSizeImportation() const { return m_maxImagesSizeImportation; }
    void setMaxImagesSizeImportation(int size) { m_maxImagesSizeImportation = size; }
    int getDefaultQuality() const { return m_defaultQuality; }
    void setDefaultQuality(int quality) { m_defaultQuality = quality; }
    bool getOpenDialogWhenImageDragging() const { return m_openDialogWhenImageDragging; }
    // "JPEG" when the stored format is empty.
    QString getDefaultFormatForImageDragging() const;
    void setImageDragging(bool askFormat, const QString &format);

private:
    int m_maxImagesSizeImportation = 1024;
    int m_defaultQuality = 80;
    bool m_openDialogWhenImageDragging = false;
    QString m_defaultFormatForImageDragging = QStringLiteral("jpeg");
};
