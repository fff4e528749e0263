#pragma once

#include "generation/FontUsage.h"
#include "references/GlyphSink.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

class FontUsageList;
class QFont;
class TextStyle;

// Gathers, during one glyph pass of a site visitor, the characters that the
// Flash version draws with each font.
class GlyphCollector : public GlyphSink
{
public:
    GlyphCollector() = default;
    ~GlyphCollector() override;

    GlyphCollector(const GlyphCollector &) = delete;
    GlyphCollector &operator=(const GlyphCollector &) = delete;

    void addText(const QString &text, bool bold, bool italic, const QString &family) override;
    void addStyledText(const QString &text, const TextStyle &style) override;
    void addFontText(const QString &text, const QFont &font);
    void addFontUsage(const FontUsage &usage);
    void addFontUsageList(const FontUsageList &list);

    // Regular fonts by family, then bold, italic, bold italic.
    QList<FontUsage> fontUsages() const;
    // A new list the caller owns.
    FontUsageList *toFontUsageList() const;

private:
    // The characters of one family, in code order.
    using GlyphSet = QMap<char16_t, bool>;
    // 0 regular, 1 bold, 2 italic, 3 bold italic.
    QMap<QString, GlyphSet *> m_styles[4];
};
