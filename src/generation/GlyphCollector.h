#pragma once

// Gathers, during one glyph pass of a site visitor, the characters that the
// Flash version draws with each font.
class GlyphCollector
{
public:
    GlyphCollector() = default;
    ~GlyphCollector() = default;

    GlyphCollector(const GlyphCollector &) = delete;
    GlyphCollector &operator=(const GlyphCollector &) = delete;
};
