/*
 * Looks up the download addresses, video servers and thread count in the application's QSettings
 * store at each call, without caching, so a changed setting counts from the next call on.
 */
#include "generation/GeneratorSettings.h"

#include <QSettings>

namespace {

// The fallback serves only when the key is absent: a key stored with an empty text gives that
// empty text.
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

QString GeneratorSettings::onlineVideoServer(int service)
{
    // Keys count from 1, services from 0: service 0 reads online_video_server_1.
    switch (service) {
    case 0:
        return setting("generator/online_video_server_1", "https://www.videotube.example");
    case 1:
        return setting("generator/online_video_server_2", "https://www.clipstream.example");
    case 2:
        return setting("generator/online_video_server_3", "https://vids.friendspace.example");
    default:
        return QString();
    }
}

int GeneratorSettings::generationThreads()
{
    const QSettings settings;
    // Text that is no number converts to 0, and qMax raises a negative count to 0.
    return qMax(0, settings.value(QStringLiteral("generator/threads"), 0).toInt());
}
