#include "generation/SearchIndex.h"

#include "records/XmlMappingStream.h"

SearchIndex::SearchIndex()
{
    setElementName(QStringLiteral("vrenk_search_index.xml"));
}

void SearchIndex::map(XmlMappingStream &stream)
{
    VersionedData::map(stream);
    mapHex16(stream, QStringLiteral("index_crc"), &index_crc);
}

int SearchIndex::contentVersion() const
{
    return 1;
}

bool SearchIndex::writeFile(WebProject *, const QString &)
{
    // The index files are not produced yet.
    return false;
}
