/*
 * Ties each sound setting to a named entry of the mapping stream; the strings are the stored
 * names, so changing one loses the match with saved data.
 */
#include "components/sound/SoundSettings.h"

#include "records/XmlMappingStream.h"

SoundSettings::SoundSettings() = default;

SoundSettings::~SoundSettings() = default;

void SoundSettings::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("file"), file);
    mapBool(stream, QStringLiteral("option_autoplay"), &option_autoplay);
    mapBool(stream, QStringLiteral("option_loop"), &option_loop);
    mapInt(stream, QStringLiteral("default_volume"), &default_volume);
    mapObject(stream, QStringLiteral("navbar_graphic"), navbar_graphic);
}
