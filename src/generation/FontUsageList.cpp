/*
 * Holds a set of font records that can be copied, emptied, stored and compared without regard to
 * their order.
 */
#include "generation/FontUsageList.h"

#include "records/XmlMappingStream.h"

#include <QMap>

FontUsageList::FontUsageList(const QList<FontUsage> &usages)
{
    for (const FontUsage &usage : usages)
        items.append(usage);
}

void FontUsageList::map(XmlMappingStream &stream)
{
    VersionedData::map(stream);
    mapObject(stream, QStringLiteral("items"), items);
}

// Nothing is written here and writeError stays untouched.
bool FontUsageList::writeFile(WebProject *, const QString &, QString *)
{
    return false;
}

FontUsageList &FontUsageList::setItems(const FontUsageList &other)
{
    items = other.items;
    return *this;
}

// touch changes the stamp even when the list was already empty.
void FontUsageList::clear()
{
    items.clear();
    synchro.touch();
}

QList<FontUsage> FontUsageList::toList() const
{
    return QList<FontUsage>(items.cbegin(), items.cend());
}

bool FontUsageList::equals(const FontUsageList &other) const
{
    if (count() != other.count())
        return false;
    // Maps sort by key, so the order of the fonts drops out; the glyph strings must still match
    // exactly.
    const auto glyphsByKey = [](const XmlMappingVector<FontUsage> &list) {
        QMap<QString, QString> map;
        for (const FontUsage &usage : list)
            map.insert(usage.key(), usage.glyphs());
        return map;
    };
    return glyphsByKey(items) == glyphsByKey(other.items);
}
