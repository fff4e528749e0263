/*
 * Keeps the filtered path of a site file and its per-language flag on top of the stamp's own
 * fields. Paths are filtered before they are stored or compared, so setting an equivalent path
 * again does not mark the reference as modified.
 */
#include "references/MultilangReference.h"

#include "records/XmlMappingStream.h"

MultilangReference::MultilangReference()
    : SynchroStamp(3)
{
}

MultilangReference::MultilangReference(const QString &path)
    : SynchroStamp(3)
    , m_ref(safeRelativePath(path))
{
}

void MultilangReference::map(XmlMappingStream &stream)
{
    SynchroStamp::map(stream);
    const bool reading = stream.isReading();
    if (reading || !m_ref.isEmpty())
        mapString(stream, QStringLiteral("ref"), &m_ref);
    if (reading)
        m_ref = safeRelativePath(m_ref);
    mapBool(stream, QStringLiteral("multilang"), &m_multilang);
}

void MultilangReference::clear()
{
    setRef(QString());
}

void MultilangReference::setRef(const QString &path)
{
    const QString ref = safeRelativePath(path);
    if (ref != m_ref)
        m_modified = true;
    m_ref = ref;
}
