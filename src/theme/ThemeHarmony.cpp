/*
 * Maps a harmony to four entries of its record, with the palette as a nested object.
 */
#include "theme/ThemeHarmony.h"

#include "records/XmlMappingStream.h"

ThemeHarmony::ThemeHarmony() = default;

void ThemeHarmony::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("name"), &m_name);
    mapColor(stream, QStringLiteral("main_color"), &main_color);
    mapObject(stream, QStringLiteral("palette"), palette);
    mapInt(stream, QStringLiteral("rule_harmony"), &rule_harmony);
}
