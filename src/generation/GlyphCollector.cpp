/*
 * Merges texts into one set of character codes per style and lower-cased family. The other add
 * methods reduce their argument to a text, two style flags and a family, and end in addText, which
 * alone fills the sets. fontUsages turns the sets into usages, which toFontUsageList wraps in a
 * new list.
 */
#include "generation/GlyphCollector.h"

#include "generation/FontUsageList.h"
#include "values/TextStyle.h"

#include <QFont>

GlyphCollector::~GlyphCollector()
{
    for (auto &style : m_styles)
        qDeleteAll(style);
}

void GlyphCollector::addText(const QString &text, bool bold, bool italic, const QString &family)
{
    // Bold italic gives 1 + 2 = 3, the index that fontUsages decodes back into both flags.
    QMap<QString, GlyphSet *> &style = m_styles[(bold ? 1 : 0) + (italic ? 2 : 0)];
    const QString name = family.toLower();
    // A new family gets a null pointer here; through the reference, the set made below lands in
    // the map.
    GlyphSet *&glyphs = style[name];
    if (!glyphs)
        glyphs = new GlyphSet;
    for (const QChar c : text) {
        // Code 10 is the line feed, which has no glyph to draw.
        if (c.unicode() != 10)
            glyphs->insert(c.unicode(), true);
    }
}

void GlyphCollector::addStyledText(const QString &text, const TextStyle &style)
{
    addText(text, style.isBold(), style.isItalic(), style.family());
}

void GlyphCollector::addFontText(const QString &text, const QFont &font)
{
    // Any weight above Normal counts as bold, and an oblique font as italic.
    addText(text, font.weight() > QFont::Normal, font.style() != QFont::StyleNormal, font.family());
}

void GlyphCollector::addFontUsage(const FontUsage &usage)
{
    addText(usage.glyphs(), usage.isBold(), usage.isItalic(), usage.family());
}

void GlyphCollector::addFontUsageList(const FontUsageList &list)
{
    for (const FontUsage &usage : list.toList())
        addFontUsage(usage);
}

QList<FontUsage> GlyphCollector::fontUsages() const
{
    QList<FontUsage> usages;
    for (int index = 0; index < 4; ++index) {
        const bool bold = index == 1 || index == 3;
        const bool italic = index == 2 || index == 3;
        for (auto it = m_styles[index].cbegin(); it != m_styles[index].cend(); ++it) {
            QString glyphs;
            glyphs.reserve(it.value()->size());
            // The map runs in code order, so "ba" and "ab" both give "ab".
            for (auto g = it.value()->cbegin(); g != it.value()->cend(); ++g)
                glyphs.append(QChar(g.key()));
            const FontUsage usage(it.key(), glyphs, bold, italic);
            if (!usage.isEmpty())
                usages.append(usage);
        }
    }
    return usages;
}

FontUsageList *GlyphCollector::toFontUsageList() const
{
    return new FontUsageList(fontUsages());
}
