#pragma once

#include "legacy/WebCompData.h"
#include "legacy/WebCompFlashSoundSettings.h"

// What an older video player plays and how; the volume is saved after the bar.
class WebCompFlashVideoSettings : public WebCompFlashSoundSettings
{
public:
    void map(XmlMappingStream &stream) override;
};

// A video file of an older page file, played by the site's own player.
class WebCompFlashVideoData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;

    WebCompFlashVideoSettings data;
};
