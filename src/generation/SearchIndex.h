#pragma once

#include "references/VersionedData.h"

#include <QString>
#include <QtGlobal>

// The site search index: one XML file for the Flash version, one script per
// language for the HTML version, rebuilt from the words stored in the pages.
// The project touches the record whenever those words change.
class SearchIndex : public VersionedData
{
public:
    SearchIndex();

    void map(XmlMappingStream &stream) override;
    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path, QString *writeError = nullptr) override;
    // The XML file for the Flash version, then one script per language for the HTML version.
    void generate(WebProject *project, GenerationRun *generation) override;

    // Both false when the file could not be written.
    // writeError as for writeFile.
    bool writeXml(WebProject *project, const QString &path, QString *writeError = nullptr);
    bool writeJavaScript(WebProject *project, const QString &path, const QString &language,
                         QString *writeError = nullptr);

    quint16 indexCrc() const { return index_crc; }
    void setIndexCrc(quint16 crc) { index_crc = crc; }

    bool operator==(const SearchIndex &other) const { return index_crc == other.index_crc; }
    bool operator!=(const SearchIndex &other) const { return !(*this == other); }

private:
    quint16 index_crc = 0;
};
