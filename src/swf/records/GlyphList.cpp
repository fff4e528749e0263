/*
 * Reads, measures and writes the glyph shapes of a font together with their offset table and, from
 * tag version 2 on, the character codes that follow the shapes. The layout is not stored here:
 * tagVersion, wideGlyphOffsets, wideMap and glyphCount in the context choose it, so the font tag
 * must set them before it calls in. glyphBytes supplies the shape sizes to both calcSize and
 * write, which keeps the offsets and the total in step. m_map holds one code for each glyph, and
 * write and writeXml index it without a check.
 */
#include "swf/records/GlyphList.h"

#include "swf/codec/SwfMessages.h"
#include "swf/records/ShapeRecords.h"

#include <cstring>
#include <string>

namespace swf {

namespace {

bool versionTwo(const SwfContext *ctx)
{
    return ctx->tagVersion >= 2;
}

bool named(xmlNodePtr node, const char *name)
{
    return node->type == XML_ELEMENT_NODE && strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

}

GlyphList::GlyphList() = default;
GlyphList::~GlyphList() = default;

// The caller owns the list and gets it even when parsing fails; the failure shows in reader.error.
GlyphList *GlyphList::get(BitReader &reader, int end, SwfContext *ctx)
{
    auto *list = new GlyphList;
    list->parse(reader, end, ctx);
    return list;
}

GlyphList *GlyphList::getByName(const char *name)
{
    return name && strcmp(name, "GlyphList") == 0 ? new GlyphList : nullptr;
}

// Drops the old glyphs and makes n empty ones, each with code 0. A negative n leaves the list
// empty.
void GlyphList::allocate(int n)
{
    m_glyphs.clear();
    m_map.assign(size_t(n > 0 ? n : 0), 0);
    for (int i = 0; i < n; ++i)
        m_glyphs.push_back(std::make_unique<GlyphShape>());
}

// The list keeps ownership. An index outside it gives null.
GlyphShape *GlyphList::getGlyph(int i) const
{
    return i >= 0 && i < nGlyphs() ? m_glyphs[size_t(i)].get() : nullptr;
}

// 0 is returned for an index outside the map as well as for a glyph whose code is 0.
int GlyphList::map(int i) const
{
    return i >= 0 && i < int(m_map.size()) ? m_map[size_t(i)] : 0;
}

void GlyphList::setMap(int i, int code)
{
    if (i >= 0 && i < int(m_map.size()))
        m_map[size_t(i)] = code;
}

int GlyphList::tableBits(const SwfContext *ctx) const
{
    const int n = nGlyphs();
    if (!versionTwo(ctx))
        return 16 * n;
    // Version 2 has one more offset, for the end of the last glyph. Three glyphs take 48 bits in
    // version 1, and 64 narrow or 128 wide in version 2.
    return (n + 1) * (ctx->wideGlyphOffsets ? 32 : 16);
}

// Gives each glyph's size in whole bytes, as write pads it. start is the list's own bit position,
// so the first glyph lies behind the table.
std::vector<int> GlyphList::glyphBytes(SwfContext *ctx, int start)
{
    std::vector<int> bytes;
    int64_t pos = int64_t(start) + tableBits(ctx);
    for (const auto &glyph : m_glyphs) {
        const int size = glyph->getSize(ctx, int(pos));
        bytes.push_back((size + 7) / 8);
        // Moves to the next byte boundary: a glyph of 13 bits at 64 puts the next one at 80.
        pos = (pos + size + 7) / 8 * 8;
    }
    return bytes;
}

int GlyphList::calcSize(SwfContext *ctx, int start)
{
    int64_t bits = tableBits(ctx);
    for (int size : glyphBytes(ctx, start))
        bits += 8 * int64_t(size);
    if (versionTwo(ctx))
        bits += int64_t(nGlyphs()) * (ctx->wideMap ? 16 : 8);
    return baseSize() + int(bits);
}

void GlyphList::write(BitWriter &writer, SwfContext *ctx)
{
    const int start = writer.bitPosition();
    // Set before glyphBytes runs, so that the sizes and the writing below start from the same
    // counts.
    ctx->fillBits = 1;
    ctx->lineBits = 1;
    const bool two = versionTwo(ctx);
    const bool wide = two && ctx->wideGlyphOffsets;
    const std::vector<int> sizes = glyphBytes(ctx, start);
    const int n = nGlyphs();
    // Offsets count bytes from the start of the table, so the first equals the table's size. In
    // version 2, two glyphs of 10 and 6 bytes with narrow offsets give 6, 16 and 22.
    int64_t offset = tableBits(ctx) / 8;
    for (int i = 0; i < (two ? n + 1 : n); ++i) {
        if (wide) {
            writer.putInt(uint32_t(offset));
        } else {
            // A narrow offset beyond 16 bits would point readers into another glyph.
            if (offset > 0xFFFF) {
                printErr("WARNING: GlyphList offset %i of glyph %i does not fit 16 bits\n", int(offset), i);
                writer.inconsistent = true;
            }
            writer.putWord(uint16_t(offset));
        }
        // The closing offset of version 2 has no glyph behind it, and sizes has no entry for it.
        if (i < n)
            offset += sizes[size_t(i)];
    }
    for (const auto &glyph : m_glyphs) {
        glyph->write(writer, ctx);
        // The offsets were worked out from sizes rounded up to bytes, so each glyph has to be
        // padded the same way.
        writer.byteAlign();
    }
    if (two)
        for (int i = 0; i < n; ++i) {
            if (ctx->wideMap) {
                writer.putWord(uint16_t(m_map[size_t(i)]));
            } else {
                // A code cut to one byte would show another character.
                if (m_map[size_t(i)] > 0xFF || m_map[size_t(i)] < 0) {
                    printErr("WARNING: GlyphList code %i of glyph %i does not fit 8 bits\n", m_map[size_t(i)], i);
                    writer.inconsistent = true;
                }
                writer.putByte(uint8_t(m_map[size_t(i)]));
            }
        }
    const int written = writer.bitPosition() - start;
    const int expected = getSize(ctx, start);
    if (written != expected) {
        printOut("WARNING: GlyphList has different size than expected: %i bits instead of %i\n", written, expected);
        writer.inconsistent = true;
    }
}

bool GlyphList::parse(BitReader &reader, int end, SwfContext *ctx)
{
    fileOffset = reader.pos;
    const int start = reader.pos;
    m_glyphs.clear();
    m_map.clear();
    std::vector<int64_t> offsets;
    int n;
    if (!versionTwo(ctx)) {
        const int first = reader.getWord();
        // Version 1 stores no count. The first offset is the size of the table, two bytes for each
        // glyph: 8 means 4 glyphs.
        n = (first / 2) & 0x7FFF;
        if (n > 0)
            offsets.push_back(first);
        for (int i = 1; i < n && !reader.error; ++i)
            offsets.push_back(reader.getWord());
    } else {
        n = ctx->glyphCount;
        // The loop runs to n inclusive because of the closing offset.
        for (int i = 0; i <= n && !reader.error; ++i)
            offsets.push_back(ctx->wideGlyphOffsets ? int64_t(reader.getInt()) : int64_t(reader.getWord()));
    }
    if (ctx->debugTrace) {
        printErr("GL nGlyphs: %i, glyphs %s, map %s\n", n, ctx->wideGlyphOffsets ? "wide" : "narrow",
                 ctx->wideMap ? "wide" : "narrow");
        printErr("Glyphs @%i offset[0]: %i\n", reader.pos, offsets.empty() ? 0 : int(offsets[0]));
    }
    // Stops at the end of the list, so fewer than n glyphs may be kept.
    for (int i = 0; i < n && !reader.error && reader.pos < end; ++i) {
        const int at = reader.pos - start;
        // A wrong offset is only reported; the glyph is read from where the reader stands.
        if (i < int(offsets.size()) && at != offsets[size_t(i)])
            printErr("WARNING: wrong offset at glyph %i, ofs %i but pos %i\n", i, int(offsets[size_t(i)]), at);
        // Offsets never move the reader: a glyph ends at the next offset, but
        // never before where it starts nor beyond the list.
        int64_t glyphEnd = end;
        // The last glyph of version 1 has no next offset and may run to the end of the list.
        if (i + 1 < int(offsets.size()))
            glyphEnd = start + offsets[size_t(i) + 1];
        if (glyphEnd > end)
            glyphEnd = end;
        if (glyphEnd < reader.pos)
            glyphEnd = reader.pos;
        if (ctx->debugTrace)
            printErr("PARSE glyph #%i @%i should be %i-%i\n", i, at, i < int(offsets.size()) ? int(offsets[size_t(i)]) : 0,
                     int(glyphEnd - start));
        auto glyph = std::make_unique<GlyphShape>();
        glyph->parse(reader, int(glyphEnd), ctx);
        reader.byteAlign();
        m_glyphs.push_back(std::move(glyph));
    }
    if (versionTwo(ctx)) {
        if (ctx->debugTrace)
            printErr("- parse GlyphMap");
        // The codes are read from where the last glyph stopped, not from the closing offset, and
        // only for glyphs that were kept.
        for (int i = 0; i < nGlyphs() && !reader.error; ++i)
            m_map.push_back(ctx->wideMap ? reader.getWord() : reader.getByte());
    }
    // After a read error the map may be short; the missing codes become 0, so that every glyph has
    // an entry.
    m_map.resize(m_glyphs.size(), 0);
    return reader.error == 0;
}

void GlyphList::dump(int indent, SwfContext *ctx)
{
    printOut("%sGlyphList\n", std::string(size_t(indent > 0 ? indent : 0) * 2, ' ').c_str());
    for (const auto &glyph : m_glyphs)
        glyph->dump(indent + 1, ctx);
    printOut("\n");
}

void GlyphList::writeXml(xmlNodePtr parent, SwfContext *ctx)
{
    for (int i = 0; i < nGlyphs(); ++i) {
        xmlNodePtr node = xmlNewChild(parent, nullptr, BAD_CAST "Glyph", nullptr);
        m_glyphs[size_t(i)]->writeXml(node, ctx);
        // Version 1 has no codes, so its glyphs get no map attribute.
        if (versionTwo(ctx))
            xmlSetProp(node, BAD_CAST "map", BAD_CAST format("%i", m_map[size_t(i)]).c_str());
    }
}

// The node is the first element inside the font's glyph element; the glyphs are
// it and its following "Glyph" siblings.
void GlyphList::parseXml(xmlNodePtr node, SwfContext *ctx)
{
    int count = 0;
    // Counted in a first pass, because allocate must size both vectors before the second pass
    // fills them by index.
    for (xmlNodePtr n = node; n; n = n->next)
        if (named(n, "Glyph"))
            ++count;
    // DefineFont2::parseXml takes its glyph count from here afterwards.
    ctx->glyphCount = uint16_t(count);
    allocate(count);
    int i = 0;
    for (xmlNodePtr n = node; n; n = n->next) {
        if (!named(n, "Glyph"))
            continue;
        // Only the first GlyphShape child is read. Without one, the glyph stays empty but keeps
        // its place and its code.
        for (xmlNodePtr c = n->children; c; c = c->next)
            if (named(c, "GlyphShape")) {
                m_glyphs[size_t(i)]->parseXml(c, ctx);
                break;
            }
        int64_t code = 0;
        if (xmlChar *text = xmlGetProp(n, BAD_CAST "map")) {
            if (!scanInt(reinterpret_cast<const char *>(text), code))
                code = 0;
            xmlFree(text);
        }
        m_map[size_t(i)] = int32_t(code);
        // One code above 255 is enough to make all codes 16 bits wide.
        if (code > 255)
            ctx->wideMap = true;
        ++i;
    }
    // From version 6 on the flag is set whatever the codes are. DefineFont2 replaces it with its
    // own m_wideMap once its children are read.
    if (ctx->swfVersion > 5)
        ctx->wideMap = true;
}

}
