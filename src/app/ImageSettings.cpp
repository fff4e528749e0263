/*
 * Binds the image preferences to their stored names and gives the drag format its fallback.
 */
#include "app/ImageSettings.h"

#include "records/XmlMappingStream.h"

void ImageSettings::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("default_quality"), &m_defaultQuality);
    mapInt(stream, QStringLiteral("max_images_size_importation"), &m_maxImagesSizeImportation);
    mapBool(stream, QStringLiteral("open_dialog_when_image_dragging"), &m_openDialogWhenImageDragging);
    mapString(stream, QStringLiteral("default_format_for_image_dragging"), &m_defaultFormatForImageDragging);
}

QString ImageSettings::getDefaultFormatForImageDragging() const
{
    // setImageDragging stores an empty format as it comes, so the fallback is applied on reading;
    // an untouched object returns its own "jpeg" in lower case.
    return m_defaultFormatForImageDragging.isEmpty() ? QStringLiteral("JPEG") : m_defaultFormatForImageDragging;
}

void ImageSettings::setImageDragging(bool askFormat, const QString &format)
{
    m_openDialogWhenImageDragging = askFormat;
    m_defaultFormatForImageDragging = format;
}
