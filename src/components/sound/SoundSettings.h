#pragma once

#include "components/media/MediaPlayerOptions.h"
#include "records/XmlMapping.h"
#include "values/HyperLink.h"

// What a sound component plays and how: the file, start and loop flags, volume and the bar's look.
class SoundSettings : public XmlMapping
{
public:
    SoundSettings();
    SoundSettings(const SoundSettings &other) = default;
    SoundSettings &operator=(const SoundSettings &other) = default;
    ~SoundSettings() override;

    void map(XmlMappingStream &stream) override;

    bool option_autoplay = false;
    bool option_loop = false;
    // Percent.
    int default_volume = 100;
    HyperLink file;
    MediaPlayerOptions navbar_graphic;
};
