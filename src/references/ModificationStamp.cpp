#include "references/ModificationStamp.h"

#include "references/SynchroStamp.h"
#include "records/XmlMappingStream.h"

ModificationStamp::ModificationStamp(const QString &elementName)
    : m_elementName(elementName)
{
}

void ModificationStamp::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("synchro_modification"), &m_modificationId);
    // A stamp saved without identifier, or with one that is no plain id, is generated once more.
    if (stream.isReading() && !isPlainModificationId(m_modificationId))
        touch();
}

void ModificationStamp::commitModification()
{
    if (!m_modified)
        return;
    m_modificationId = makeModificationId(this);
    m_modified = false;
}

void ModificationStamp::touch()
{
    setModified(true);
    commitModification();
}
