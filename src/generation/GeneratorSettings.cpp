#include "generation/GeneratorSettings.h"

#include <QSettings>

namespace {

QString setting(const char *key, const char *fallback)
{
    const QSettings settings;
    return settings.value(QLatin1String(key), QString::fromLatin1(fallback)).toString();
}

} // namespace

QString GeneratorSettings::flashPlayerDownloadPage()
{
    return setting("generator/flash_player_download_page", "https://www.adobe.com/go/getflashplayer");
}

QString GeneratorSettings::flashPlayerCabinet()
{
    return setting("generator/flash_player_cabinet",
                   "https://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,0,0");
}
