#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "components/video/VideoSettings.h"

#include <QString>

// A video placed on a page: an online video's player, or a video file played by the site's media player movie.
class VrenkDataVideo : public VrenkDataGeneric
{
public:
    VrenkDataVideo();
    ~VrenkDataVideo() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool hasContent() const override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // The markup published for the online code: a recognised watch-page address becomes a player,
    // an embed code is made to fill the component.
    QString buildOnlineVideoCode() const;
    // The identifier that follows prefix in text, up to the first separator; false without the prefix.
    static bool extractVideoId(const QString &prefix, const QString &text, QString &id);
    // "auto_startup=1," and "loop_play=1," as set, the player's start flags.
    QString playerOptions() const;

    VideoSettings data;
};
