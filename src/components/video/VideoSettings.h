#pragma once

#include "components/media/MediaPlayerOptions.h"
#include "records/XmlMapping.h"
#include "values/HyperLink.h"

#include <QString>

class SiteVisitor;

// What a video component shows: an online video's code or a video file, with the player's settings.
class VideoSettings : public XmlMapping
{
public:
    VideoSettings();
    VideoSettings(const VideoSettings &other) = default;
    VideoSettings &operator=(const VideoSettings &other) = default;
    ~VideoSettings() override;

    void map(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor);

    // 0 online video, 1 video file; anything else publishes an empty box.
    int type = 0;
    QString online_code;
    bool option_autoplay = false;
    bool option_loop = false;
    // Percent.
    int default_volume = 100;
    HyperLink file;
    MediaPlayerOptions navbar_graphic;
};
