/*
 * Stores an image path with its publishing options, and flags the stamp as modified when setRef()
 * changes the path.
 */
#include "core/ImageReference.h"

#include "core/XmlMappingStream.h"

ImageReference::ImageReference()
    : SynchroStamp(1)
{
}

ImageReference::ImageReference(const QString &resourcePath)
    : SynchroStamp(1)
    , m_ref(resourcePath)
{
}

void ImageReference::map(XmlMappingStream &stream)
{
    SynchroStamp::map(stream);
    mapString(stream, QStringLiteral("ref"), &m_ref);
    mapObject(stream, QStringLiteral("transformation"), m_transformation);
    if (stream.isReading() || !m_preferedPubFormat.isEmpty())
        mapString(stream, QStringLiteral("prefered_pub_format"), &m_preferedPubFormat);
}

void ImageReference::clear()
{
    setRef(QString());
}

void ImageReference::setRef(const QString &ref)
{
    m_ref = ref;
    m_modified = true;
    // An emptied reference loses its published name at once; otherwise the name stays until
    // commitModification() clears it.
    if (ref.isEmpty())
        m_publication.clear();
}

bool ImageReference::operator==(const ImageReference &other) const
{
    // Transformation and format do not count: two different crops of one image are equal.
    return m_type == other.m_type && m_ref == other.m_ref;
}
