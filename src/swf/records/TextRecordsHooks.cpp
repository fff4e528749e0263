// Hand-written operations of the text records: a first-form record with glyphs
// is a glyph record, and the text tags take the widths their entries need.
#include "swf/records/TextRecords.h"

#include "swf/codec/RecordCodec.h"

#include <cstring>

namespace swf {

namespace {

xmlNodePtr childNamed(xmlNodePtr node, const char *name)
{
    for (xmlNodePtr c = node ? node->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && strcmp(reinterpret_cast<const char *>(c->name), name) == 0)
            return c;
    return nullptr;
}

// Style values beside a "glyphs" child stay in memory but the record is written
// as the glyph record.
template<class Entry>
void readAsGlyphRecord(xmlNodePtr node, SwfContext *ctx, bool &isSetup, int32_t &nGlyphs, List<Entry> &glyphs)
{
    xmlNodePtr list = childNamed(node, "glyphs");
    if (!list || !isSetup)
        return;
    isSetup = false;
    nGlyphs = 0;
    for (xmlNodePtr c = list->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        Entry *entry = Entry::getByName(reinterpret_cast<const char *>(c->name));
        if (!entry)
            continue;
        entry->parseXml(c, ctx);
        glyphs.append(entry);
        ++nGlyphs;
    }
}

}

void TextRecord6::parseXml(xmlNodePtr node, SwfContext *ctx)
{
    codec::parseXml(*this, desc, node, ctx);
    readAsGlyphRecord(node, ctx, m_isSetup, m_nGlyphs, m_glyphs);
}

void TextRecord62::parseXml(xmlNodePtr node, SwfContext *ctx)
{
    codec::parseXml(*this, desc, node, ctx);
    readAsGlyphRecord(node, ctx, m_isSetup, m_nGlyphs, m_glyphs);
}

void DefineText::parseXml(xmlNodePtr node, SwfContext *ctx)
{
    ctx->glyphBits = 0;
    ctx->advanceBits = 0;
    codec::parseXml(*this, desc, node, ctx);
    m_glyphBits = ctx->glyphBits;
    m_advanceBits = ctx->advanceBits;
}

void DefineText2::parseXml(xmlNodePtr node, SwfContext *ctx)
{
    ctx->alpha = true;
    ctx->glyphBits2 = 0;
    ctx->advanceBits2 = 0;
    codec::parseXml(*this, desc, node, ctx);
    m_glyphBits2 = ctx->glyphBits2;
    m_advanceBits2 = ctx->advanceBits2;
}

}
