// Hand-written operations of the font tags: what a font read from XML derives
// from its children, and the width of its glyph offsets.
#include "swf/records/FontRecords.h"

#include "swf/codec/RecordCodec.h"
#include "swf/codec/SwfMessages.h"
#include "swf/records/ShapeRecords.h"

#include <cstring>
#include <vector>

namespace swf {

namespace {

bool hasChild(xmlNodePtr node, const char *name)
{
    for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && strcmp(reinterpret_cast<const char *>(c->name), name) == 0)
            return true;
    return false;
}

xmlNodePtr firstChild(xmlNodePtr node, const char *name)
{
    for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && strcmp(reinterpret_cast<const char *>(c->name), name) == 0)
            return c;
    return nullptr;
}

int64_t intAttribute(xmlNodePtr node, const char *name)
{
    int64_t value = 0;
    if (xmlChar *text = xmlGetProp(node, BAD_CAST name)) {
        if (!scanInt(reinterpret_cast<const char *>(text), value))
            value = 0;
        xmlFree(text);
    }
    return value;
}

// The Kerning elements of a font's kerning child, in order.
std::vector<xmlNodePtr> narrowPairs(xmlNodePtr node)
{
    std::vector<xmlNodePtr> pairs;
    if (xmlNodePtr kerning = firstChild(node, "kerning"))
        for (xmlNodePtr c = kerning->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && strcmp(reinterpret_cast<const char *>(c->name), "Kerning") == 0)
                pairs.push_back(c);
    return pairs;
}

void getInfoName(const std::vector<uint8_t> &data, const uint8_t **bytes, int *count)
{
    *bytes = data.empty() ? nullptr : data.data();
    *count = int(data.size());
}

// The length is one byte: a longer name is cut.
void setInfoName(std::vector<uint8_t> &data, uint8_t &length, const uint8_t *bytes, int count)
{
    if (count < 0 || !bytes)
        count = 0;
    if (count > 255)
        count = 255;
    data.assign(bytes, bytes + count);
    length = uint8_t(count);
}

}

int DefineFont2::calcSize(SwfContext *ctx, int start)
{
    if (!m_wideGlyphOffsets) {
        // 16-bit offsets past 65535 would wrap and point readers into other glyphs.
        ctx->tagVersion = 2;
        int64_t codeTable = 2 * (int64_t(m_glyphs.nGlyphs()) + 1);
        for (int i = 0; i < m_glyphs.nGlyphs(); ++i)
            codeTable += (m_glyphs.getGlyph(i)->getSize(ctx, 0) + 7) / 8;
        if (codeTable > 0xFFFF)
            m_wideGlyphOffsets = true;
    }
    return codec::calcSize(*this, desc, ctx, start);
}

void DefineFont2::parseXml(xmlNodePtr node, SwfContext *ctx)
{
    ctx->tagVersion = 2;
    ctx->wideGlyphOffsets = false;
    ctx->wideMap = false;
    ctx->glyphCount = 0;
    if (!node)
        return;
    for (const char *name : {"ascent", "descent", "leading"})
        if (xmlHasProp(node, BAD_CAST name))
            m_hasLayout = true;
    const bool wide = hasChild(node, "wideKerning");
    const bool narrow = hasChild(node, "kerning");
    if (wide || narrow || hasChild(node, "advance") || hasChild(node, "bounds"))
        m_hasLayout = true;
    // Both kinds of kerning: the narrow one is kept.
    if (wide)
        m_wideMap = true;
    if (narrow)
        m_wideMap = false;
    codec::parseXml(*this, desc, node, ctx);
    if (narrow) {
        // One-byte pairs cannot hold codes above 255: such a font keeps 16-bit codes, as its
        // code table then has, and its pairs become 16-bit pairs.
        const std::vector<xmlNodePtr> pairs = narrowPairs(node);
        bool wideCodes = false;
        for (int i = 0; i < m_glyphs.nGlyphs() && !wideCodes; ++i)
            wideCodes = m_glyphs.map(i) > 255;
        for (size_t i = 0; i < pairs.size() && !wideCodes; ++i)
            wideCodes = intAttribute(pairs[i], "a") > 255 || intAttribute(pairs[i], "b") > 255;
        if (wideCodes) {
            for (SwfItem *item : m_wideKerning.items)
                delete item;
            m_wideKerning.items.clear();
            for (xmlNodePtr pair : pairs) {
                auto *wideKerning = new WideKerning;
                wideKerning->setA(uint16_t(intAttribute(pair, "a")));
                wideKerning->setB(uint16_t(intAttribute(pair, "b")));
                wideKerning->setAdjustment(uint16_t(intAttribute(pair, "adjustment")));
                m_wideKerning.append(wideKerning);
            }
            for (SwfItem *item : m_kerning.items)
                delete item;
            m_kerning.items.clear();
            m_kerningCount = uint16_t(pairs.size());
            m_wideMap = true;
        }
    } else if (!wide) {
        // Without kerning to say otherwise, one-byte codes must not cut a code.
        for (int i = 0; i < m_glyphs.nGlyphs(); ++i)
            if (m_glyphs.map(i) > 255)
                m_wideMap = true;
    }
    ctx->wideGlyphOffsets = m_wideGlyphOffsets;
    ctx->wideMap = m_wideMap;
    m_glyphCount = ctx->glyphCount;
}

void DefineFontInfo::getName(const uint8_t **bytes, int *count) const
{
    getInfoName(m_nameData, bytes, count);
}

void DefineFontInfo::setName(const uint8_t *bytes, int count)
{
    setInfoName(m_nameData, m_nameLength, bytes, count);
}

void DefineFontInfo2::getName(const uint8_t **bytes, int *count) const
{
    getInfoName(m_nameData, bytes, count);
}

void DefineFontInfo2::setName(const uint8_t *bytes, int count)
{
    setInfoName(m_nameData, m_nameLength, bytes, count);
}

}
