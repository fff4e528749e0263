#pragma once

#include "swf/codec/SwfItem.h"

#include <memory>
#include <vector>

namespace swf {

class GlyphShape;

// The glyph outlines of a font tag with their offset table and, from tag
// version 2, the character code of each glyph.
class GlyphList : public SwfItem
{
public:
    GlyphList();
    ~GlyphList() override;

    bool parse(BitReader &reader, int end, SwfContext *ctx) override;
    void dump(int indent, SwfContext *ctx) override;
    int calcSize(SwfContext *ctx, int start) override;
    void write(BitWriter &writer, SwfContext *ctx) override;
    void writeXml(xmlNodePtr parent, SwfContext *ctx) override;
    void parseXml(xmlNodePtr node, SwfContext *ctx) override;
    const char *elementName() const override { return "GlyphList"; }

    static GlyphList *get(BitReader &reader, int end, SwfContext *ctx);
    static GlyphList *getByName(const char *name);

    // Replaces the glyphs with n empty outlines and n codes of 0.
    void allocate(int n);
    int nGlyphs() const { return int(m_glyphs.size()); }
    GlyphShape *getGlyph(int i) const;
    int map(int i) const;
    void setMap(int i, int code);

private:
    // Bits of the offset table, the glyphs' byte sizes and where the table starts.
    int tableBits(const SwfContext *ctx) const;
    std::vector<int> glyphBytes(SwfContext *ctx, int start);

    std::vector<std::unique_ptr<GlyphShape>> m_glyphs;
    std::vector<int32_t> m_map;
};

}
