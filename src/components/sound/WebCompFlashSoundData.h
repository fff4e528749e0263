#pragma once

#include "legacy/WebCompData.h"
#include "legacy/WebCompFlashSoundSettings.h"

// A sound of an older page file, played by the site's own player.
class WebCompFlashSoundData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;

    WebCompFlashSoundSettings data;
};
