/*
 * Holds an image path with its transformation and preferred format, and tracks when they change.
 * Constructor, record and setter all pass the path through safeRelativePath, so the other methods
 * work on the filtered form. The setters raise m_modified; setImageSize also commits the change,
 * while the others leave that to their caller.
 */
#include "references/ImageReference.h"

#include "records/XmlMappingStream.h"

ImageReference::ImageReference()
    : SynchroStamp(1)
{
}

ImageReference::ImageReference(const QString &resourcePath)
    : SynchroStamp(1)
    , m_ref(safeRelativePath(resourcePath))
{
}

void ImageReference::map(XmlMappingStream &stream)
{
    SynchroStamp::map(stream);
    mapString(stream, QStringLiteral("ref"), &m_ref);
    if (stream.isReading())
        m_ref = safeRelativePath(m_ref);
    mapObject(stream, QStringLiteral("transformation"), m_transformation);
    if (stream.isReading() || !m_preferedPubFormat.isEmpty())
        mapString(stream, QStringLiteral("prefered_pub_format"), &m_preferedPubFormat);
}

void ImageReference::clear()
{
    setRef(QString());
}

// Counts as a change even when the same path is set again. An empty path also drops the
// publication path, which would otherwise outlive the image.
void ImageReference::setRef(const QString &ref)
{
    m_ref = safeRelativePath(ref);
    m_modified = true;
    if (m_ref.isEmpty())
        m_publication.clear();
}

void ImageReference::setTransformation(const ImageTransformation &transformation)
{
    if (transformation != m_transformation)
        m_modified = true;
    m_transformation = transformation;
}

void ImageReference::setImageSize(const QSize &size)
{
    // Works on a copy because setTransformation compares it with the stored one to decide whether
    // anything changed.
    ImageTransformation transformation = m_transformation;
    transformation.setSize(size);
    transformation.setBiggerThanOriginal(false);
    setTransformation(transformation);
    commitModification();
}

void ImageReference::setPreferedPubFormat(const QString &format)
{
    if (format == m_preferedPubFormat)
        return;
    m_modified = true;
    m_preferedPubFormat = format;
}

QString ImageReference::outputFormat() const
{
    // Any value but JPG_PNG, the empty one included, is returned unchanged. JPG_PNG picks by
    // extension whatever its case, so "Photo.JPG" gives JPEG.
    if (m_preferedPubFormat != QLatin1String("JPG_PNG"))
        return m_preferedPubFormat;
    // A GIF is republished as PNG.
    const QString ref = m_ref.toLower();
    if (ref.endsWith(QLatin1String("gif")))
        return QStringLiteral("PNG");
    if (ref.endsWith(QLatin1String("jpg")) || ref.endsWith(QLatin1String("jpeg")))
        return QStringLiteral("JPEG");
    if (ref.endsWith(QLatin1String("png")))
        return QStringLiteral("PNG");
    return QString();
}

QString ImageReference::imgTag(const GenerationPass *context) const
{
    return QLatin1String("<img border=0 src=\"") + getUrl(context, true, false) + QLatin1String("\">");
}

bool ImageReference::operator==(const ImageReference &other) const
{
    return m_type == other.m_type && m_ref == other.m_ref;
}
