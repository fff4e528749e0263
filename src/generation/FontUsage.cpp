/*
 * Gives one font record its stored fields, its lookup key and its comparison with another record.
 */
#include "generation/FontUsage.h"

#include "records/XmlMappingStream.h"

FontUsage::FontUsage(const QString &family, const QString &glyphs, bool bold, bool italic)
    : m_family(family)
    , m_glyphs(glyphs)
    , m_italic(italic)
    , m_bold(bold)
{
}

void FontUsage::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("family"), &m_family);
    mapString(stream, QStringLiteral("glyphs"), &m_glyphs);
    mapBool(stream, QStringLiteral("italic"), &m_italic);
    mapBool(stream, QStringLiteral("bold"), &m_bold);
}

// Glyphs stay out of the key, so records of one family and style share it: family Sans in bold,
// not italic, gives Sans_1_0.
QString FontUsage::key() const
{
    return m_family + QLatin1Char('_') + QLatin1Char(m_bold ? '1' : '0') + QLatin1Char('_')
        + QLatin1Char(m_italic ? '1' : '0');
}

// Glyphs are compared as strings, so the same characters in another order count as different.
bool FontUsage::operator==(const FontUsage &other) const
{
    return m_family == other.m_family && m_glyphs == other.m_glyphs && m_bold == other.m_bold
        && m_italic == other.m_italic;
}
