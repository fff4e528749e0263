#pragma once

// The sounds' site page view fixture, inserting videos.

#include "components/sound/SoundSheetSite.h"

#include "components/video/VrenkDataVideo.h"

struct VideoSheetSite : SoundSheetSite
{
    WysiwygComponent *insert(const QString &type = QStringLiteral("VrenkDataVideo"))
    {
        return SoundSheetSite::insert(type);
    }

    static VrenkDataVideo *video(WysiwygComponent *item)
    {
        return item ? dynamic_cast<VrenkDataVideo *>(item->getComponentData()) : nullptr;
    }
};
