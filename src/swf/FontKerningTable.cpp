#include "swf/FontKerningTable.h"

#include <algorithm>

namespace swf {

namespace {

// Big-endian fields; a field beyond the table's end reads as zero, so a damaged table gives
// empty lists rather than reads past the data.
uint32_t u16(const QByteArray &data, qint64 at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData()) + at;
    return uint32_t(p[0]) << 8 | p[1];
}

uint32_t u32(const QByteArray &data, qint64 at)
{
    return u16(data, at) << 16 | u16(data, at + 2);
}

int valueSize(int format)
{
    int bits = 0;
    for (int f = format & 0xFFFF; f; f &= f - 1)
        ++bits;
    return 2 * bits;
}

// Calls each subtable of the lookups of one type in a GPOS or GSUB table, the ones behind an
// extension lookup included (at the offset of what the extension holds).
template <typename Call>
void forEachSubtable(const QByteArray &table, uint32_t wanted, uint32_t extension, Call call)
{
    if (table.size() < 10 || u16(table, 0) != 1)
        return;
    const qint64 list = u16(table, 8);
    if (!list)
        return;
    const uint32_t lookups = u16(table, list);
    for (uint32_t l = 0; l < lookups; ++l) {
        const qint64 lookup = list + u16(table, list + 2 + 2 * qint64(l));
        const uint32_t type = u16(table, lookup);
        if (type != wanted && type != extension)
            continue;
        const uint32_t count = u16(table, lookup + 4);
        for (uint32_t s = 0; s < count; ++s) {
            qint64 subtable = lookup + u16(table, lookup + 6 + 2 * qint64(s));
            if (type == extension) {
                if (u16(table, subtable) != 1 || u16(table, subtable + 2) != wanted)
                    continue;
                subtable += u32(table, subtable + 4);
            }
            call(subtable);
        }
    }
}

} // namespace

FontKerningTable::FontKerningTable(const QByteArray &kern, const QByteArray &gpos, const QByteArray &gsub,
                                   std::vector<uint32_t> glyphs)
    : gpos(gpos), glyphs(std::move(glyphs))
{
    readKern(kern);
    readGpos();
    readLigatures(gsub);
}

bool FontKerningTable::wanted(uint32_t glyph) const
{
    return std::binary_search(glyphs.begin(), glyphs.end(), glyph);
}

void FontKerningTable::readKern(const QByteArray &table)
{
    if (table.size() < 4)
        return;
    // Version 0 counts its subtables in 16 bits, the version 1 layout in 32.
    const bool wide = u16(table, 0) == 1;
    const qint64 count = wide ? u32(table, 4) : u16(table, 2);
    qint64 at = wide ? 8 : 4;
    for (qint64 t = 0; t < count && at < table.size(); ++t) {
        qint64 length, data;
        bool pairs;
        if (wide) {
            length = u32(table, at);
            const uint32_t coverage = u16(table, at + 4);
            pairs = (coverage & 0xFF) == 0 && !(coverage & 0xC000);
            data = at + 8;
        } else {
            length = u16(table, at + 2);
            const uint32_t coverage = u16(table, at + 4);
            pairs = (coverage >> 8) == 0 && (coverage & 1) && !(coverage & 4);
            data = at + 6;
        }
        if (pairs) {
            tables = true;
            const uint32_t n = u16(table, data);
            for (uint32_t k = 0; k < n; ++k) {
                const qint64 pair = data + 8 + 6 * qint64(k);
                if (pair + 6 > table.size())
                    break;
                const uint32_t left = u16(table, pair), right = u16(table, pair + 2);
                if (u16(table, pair + 4) != 0 && wanted(left) && wanted(right))
                    listedPairs[left].push_back(right);
            }
        }
        // A version 0 length is often wrapped past 16 bits in large single tables.
        if (length <= 0 || (!wide && count == 1))
            break;
        at += length;
    }
}

void FontKerningTable::readGpos()
{
    forEachSubtable(gpos, 2, 9, [this](qint64 subtable) {
        if (subtable < gpos.size())
            readPairSubtable(int(subtable));
    });
}

void FontKerningTable::readPairSubtable(int offset)
{
    PairSubtable sub;
    sub.offset = offset;
    sub.format = int(u16(gpos, offset));
    sub.valueFormat1 = int(u16(gpos, offset + 4));
    sub.valueFormat2 = int(u16(gpos, offset + 6));
    if (sub.format == 2) {
        sub.class1Count = int(u16(gpos, offset + 12));
        sub.class2Count = int(u16(gpos, offset + 14));
        sub.byClass.resize(size_t(sub.class2Count));
        const int classDef2 = offset + int(u16(gpos, offset + 10));
        for (const uint32_t g : glyphs) {
            const int c = glyphClass(gpos, classDef2, g);
            if (c < sub.class2Count)
                sub.byClass[size_t(c)].push_back(g);
        }
    } else if (sub.format != 1) {
        return;
    }
    tables = true;
    subtables.push_back(std::move(sub));
}

// Two glyphs that shaping joins into one are measured as a pair too.
void FontKerningTable::readLigatures(const QByteArray &gsub)
{
    forEachSubtable(gsub, 4, 7, [&](qint64 subtable) {
        if (u16(gsub, subtable) != 1)
            return;
        const qint64 coverage = subtable + u16(gsub, subtable + 2);
        const uint32_t sets = u16(gsub, subtable + 4);
        for (const uint32_t first : glyphs) {
            const int covered = coverageIndex(gsub, coverage, first);
            if (covered < 0 || uint32_t(covered) >= sets)
                continue;
            const qint64 set = subtable + u16(gsub, subtable + 6 + 2 * qint64(covered));
            const uint32_t ligatures = u16(gsub, set);
            for (uint32_t k = 0; k < ligatures; ++k) {
                const qint64 ligature = set + u16(gsub, set + 2 + 2 * qint64(k));
                const uint32_t second = u16(gsub, ligature + 4);
                if (u16(gsub, ligature + 2) == 2 && wanted(second))
                    listedPairs[first].push_back(second);
            }
        }
    });
}

int FontKerningTable::coverageIndex(const QByteArray &table, qint64 offset, uint32_t glyph)
{
    const uint32_t format = u16(table, offset), count = u16(table, offset + 2);
    uint32_t lo = 0, hi = count;
    while (lo < hi) {
        const uint32_t mid = (lo + hi) / 2;
        if (format == 1) {
            const uint32_t g = u16(table, offset + 4 + 2 * qint64(mid));
            if (g == glyph)
                return int(mid);
            g < glyph ? lo = mid + 1 : hi = mid;
        } else if (format == 2) {
            const qint64 range = offset + 4 + 6 * qint64(mid);
            const uint32_t start = u16(table, range), end = u16(table, range + 2);
            if (glyph < start)
                hi = mid;
            else if (glyph > end)
                lo = mid + 1;
            else
                return int(u16(table, range + 4) + glyph - start);
        } else {
            break;
        }
    }
    return -1;
}

int FontKerningTable::glyphClass(const QByteArray &table, qint64 offset, uint32_t glyph)
{
    const uint32_t format = u16(table, offset);
    if (format == 1) {
        const uint32_t start = u16(table, offset + 2), count = u16(table, offset + 4);
        return glyph >= start && glyph - start < count ? int(u16(table, offset + 6 + 2 * qint64(glyph - start))) : 0;
    }
    if (format == 2) {
        uint32_t lo = 0, hi = u16(table, offset + 2);
        while (lo < hi) {
            const uint32_t mid = (lo + hi) / 2;
            const qint64 range = offset + 4 + 6 * qint64(mid);
            const uint32_t start = u16(table, range), end = u16(table, range + 2);
            if (glyph < start)
                hi = mid;
            else if (glyph > end)
                lo = mid + 1;
            else
                return int(u16(table, range + 4));
        }
    }
    return 0;
}

// Whether a value record moves or widens a glyph along the line; any of those may change
// the pair's width as shaped.
bool FontKerningTable::adjustsWidth(int offset, int format) const
{
    int field = 0;
    for (int bit = 0; bit < 16; ++bit) {
        if (!(format & (1 << bit)))
            continue;
        const bool horizontal = bit == 0 || bit == 2 || bit == 4 || bit == 6;
        if (horizontal && u16(gpos, offset + 2 * qint64(field)) != 0)
            return true;
        ++field;
    }
    return false;
}

std::vector<uint32_t> FontKerningTable::secondGlyphs(uint32_t first) const
{
    std::vector<uint32_t> seconds;
    if (const auto found = listedPairs.find(first); found != listedPairs.end())
        seconds = found->second;
    for (const PairSubtable &sub : subtables) {
        const int covered = coverageIndex(gpos, sub.offset + u16(gpos, sub.offset + 2), first);
        if (covered < 0)
            continue;
        const int size1 = valueSize(sub.valueFormat1), size2 = valueSize(sub.valueFormat2);
        if (sub.format == 1) {
            if (covered >= int(u16(gpos, sub.offset + 8)))
                continue;
            const qint64 set = sub.offset + u16(gpos, sub.offset + 10 + 2 * qint64(covered));
            const uint32_t count = u16(gpos, set);
            const qint64 recordSize = 2 + size1 + size2;
            for (uint32_t k = 0; k < count; ++k) {
                const qint64 record = set + 2 + recordSize * k;
                if (record + recordSize > gpos.size())
                    break;
                const uint32_t second = u16(gpos, record);
                if (wanted(second)
                    && (adjustsWidth(int(record + 2), sub.valueFormat1)
                        || adjustsWidth(int(record + 2 + size1), sub.valueFormat2)))
                    seconds.push_back(second);
            }
        } else {
            const int c1 = glyphClass(gpos, sub.offset + u16(gpos, sub.offset + 8), first);
            if (c1 >= sub.class1Count)
                continue;
            const qint64 recordSize = size1 + size2;
            for (int c2 = 0; c2 < sub.class2Count; ++c2) {
                if (sub.byClass[size_t(c2)].empty())
                    continue;
                const qint64 record = sub.offset + 16 + (qint64(c1) * sub.class2Count + c2) * recordSize;
                if (record + recordSize > gpos.size())
                    break;
                if (adjustsWidth(int(record), sub.valueFormat1) || adjustsWidth(int(record + size1), sub.valueFormat2))
                    seconds.insert(seconds.end(), sub.byClass[size_t(c2)].begin(), sub.byClass[size_t(c2)].end());
            }
        }
    }
    std::sort(seconds.begin(), seconds.end());
    seconds.erase(std::unique(seconds.begin(), seconds.end()), seconds.end());
    return seconds;
}

} // namespace swf
