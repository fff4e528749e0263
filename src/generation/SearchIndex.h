#pragma once

#include "references/VersionedData.h"

#include <QtGlobal>

// The site search index file: the project touches it whenever the stored
// search words of its pages change.
class SearchIndex : public VersionedData
{
public:
    SearchIndex();

    void map(XmlMappingStream &stream) override;
    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path) override;

    quint16 indexCrc() const { return index_crc; }
    void setIndexCrc(quint16 crc) { index_crc = crc; }

    bool operator==(const SearchIndex &other) const { return index_crc == other.index_crc; }
    bool operator!=(const SearchIndex &other) const { return !(*this == other); }

private:
    quint16 index_crc = 0;
};
