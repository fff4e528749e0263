#pragma once

#include "generation/FontUsage.h"
#include "references/VersionedData.h"
#include "records/XmlMappingVector.h"

#include <QList>

// The fonts and glyphs used by a page's texts, or by the whole site.
class FontUsageList : public VersionedData
{
public:
    FontUsageList() = default;
    explicit FontUsageList(const QList<FontUsage> &usages);

    void map(XmlMappingStream &stream) override;
    // The font library is built by its own generation step.
    bool writeFile(WebProject *project, const QString &path, QString *writeError = nullptr) override;

    int count() const { return items.size(); }
    // Takes the other list's fonts; version and stamp stay.
    FontUsageList &setItems(const FontUsageList &other);
    // Empties the list and gives it a new identifier, so the font library is made again.
    void clear();
    QList<FontUsage> toList() const;
    // Same fonts with the same glyphs, whatever their order.
    bool equals(const FontUsageList &other) const;
    bool differs(const FontUsageList &other) const { return !equals(other); }
    const ModificationStamp &stamp() const { return synchro; }

private:
    XmlMappingVector<FontUsage> items;
};
