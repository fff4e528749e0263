#pragma once

#include <QString>

class TextStyle;

// Where a glyph pass of a site visitor puts the characters that the Flash version draws
// with each font. The glyph collector implements it.
class GlyphSink
{
public:
    virtual ~GlyphSink() = default;

    virtual void addText(const QString &text, bool bold, bool italic, const QString &family) = 0;
    virtual void addStyledText(const QString &text, const TextStyle &style) = 0;
};
