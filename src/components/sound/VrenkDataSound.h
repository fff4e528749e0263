#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "components/sound/SoundSettings.h"

#include <QString>

// A sound player placed on a page, played in the site by the site's media player movie.
class VrenkDataSound : public VrenkDataGeneric
{
public:
    VrenkDataSound();
    ~VrenkDataSound() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // "auto_startup=1," and "loop_play=1," as set, the player's start flags.
    QString playerOptions() const;

    SoundSettings data;
};
