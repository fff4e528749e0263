/*
 * Keeps a page name, filtered on every way in, on top of the stamp's own fields. A new name marks
 * the reference as modified, and an empty one also drops the publication path.
 */
#include "references/PageReference.h"

#include "records/XmlMappingStream.h"

PageReference::PageReference()
    : SynchroStamp(2)
{
}

PageReference::PageReference(const QString &pageName)
    : SynchroStamp(2)
    , m_ref(safeRelativePath(pageName))
{
}

void PageReference::map(XmlMappingStream &stream)
{
    SynchroStamp::map(stream);
    if (stream.isReading() || !m_ref.isEmpty())
        mapString(stream, QStringLiteral("ref"), &m_ref);
    if (stream.isReading()) {
        // An empty identifier is left empty here; only one that is present but not plain is
        // replaced.
        m_ref = safeRelativePath(m_ref);
        // A page's ids go into snapshot file names: anything but a plain id is renewed.
        if (!m_modification.isEmpty() && !isPlainModificationId(m_modification))
            m_modification = makeModificationId(this);
    }
}

void PageReference::clear()
{
    setRef(QString());
}

void PageReference::setRef(const QString &name)
{
    const QString ref = safeRelativePath(name);
    if (ref != m_ref)
        m_modified = true;
    m_ref = ref;
    if (ref.isEmpty())
        m_publication.clear();
}

bool PageReference::isMultilang() const
{
    return true;
}
