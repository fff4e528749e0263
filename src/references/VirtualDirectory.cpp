/*
 * Maps a list of records to one XML file; load() remembers the path that save() writes to, so it
 * must run first.
 */
#include "references/VirtualDirectory.h"

#include "records/SaveIfChanged.h"
#include "records/XmlMappingStream.h"

#include <algorithm>

namespace {
const QString kRootTag = QStringLiteral("VIRTUAL_DIR");
}

void VirtualDirectory::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("virtual_files"), m_virtualFiles);
}

void VirtualDirectory::load(const QString &path)
{
    m_path = path;
    loadFromFile(path, kRootTag);
    // The sort is stable, so records whose keys differ only in case keep their file order.
    if (!m_virtualFiles.isEmpty())
        std::stable_sort(m_virtualFiles.begin(), m_virtualFiles.end());
}

bool VirtualDirectory::save(QString *error)
{
    return saveToFileIfChanged(*this, m_path, kRootTag, error);
}
