#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>
#include <vector>

namespace swf {

// The glyph pairs, among the glyphs asked for, that a font's own tables draw otherwise than as
// their two glyphs: the pairs of its 'kern' table, the pair adjustments (lists and class
// matrices) of its GPOS lookups and its two-glyph ligatures. Only which pairs, not by how much:
// that is what the text shaping makes of them.
class FontKerningTable
{
public:
    // glyphs: the glyph ids asked for, ascending, without repeats.
    FontKerningTable(const QByteArray &kern, const QByteArray &gpos, const QByteArray &gsub,
                     std::vector<uint32_t> glyphs);

    // Whether the font has any table of pair adjustments at all (ligatures alone do not count).
    bool hasTables() const { return tables; }

    // The glyphs asked for that the tables adjust after the given one, ascending.
    std::vector<uint32_t> secondGlyphs(uint32_t first) const;

private:
    struct PairSubtable {
        int offset = 0;
        int format = 0;
        int valueFormat1 = 0, valueFormat2 = 0;
        int class1Count = 0, class2Count = 0;
        // Format 2: the glyphs asked for, by their class as second glyph.
        std::vector<std::vector<uint32_t>> byClass;
    };

    void readKern(const QByteArray &table);
    void readGpos();
    void readPairSubtable(int offset);
    void readLigatures(const QByteArray &gsub);
    bool wanted(uint32_t glyph) const;
    static int coverageIndex(const QByteArray &table, qint64 offset, uint32_t glyph);
    static int glyphClass(const QByteArray &table, qint64 offset, uint32_t glyph);
    bool adjustsWidth(int offset, int format) const;

    QByteArray gpos;
    std::vector<uint32_t> glyphs;
    bool tables = false;
    // The kern table's pairs and the ligatures, by first glyph.
    std::map<uint32_t, std::vector<uint32_t>> listedPairs;
    std::vector<PairSubtable> subtables;
};

} // namespace swf
