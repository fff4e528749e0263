#pragma once

#include "components/common/ButtonProperties.h"
#include "records/XmlMapping.h"
#include "values/HyperLink.h"

#include <QColor>

class MediaPlayerOptions;

// The navigation bar of the older media player.
class WebCompFlashPlayerOptions : public XmlMapping
{
public:
    WebCompFlashPlayerOptions();

    void map(XmlMappingStream &stream) override;

    // The bar's colours in the current player's terms.
    void copyTo(MediaPlayerOptions &options) const;

    ButtonProperties button_props;
    QColor color_progressbar;
    QColor color_progress_cursor = QColor(0x00, 0xff, 0x00);
    bool is_visible = true;
    bool show_navbar_automatically = true;
    bool has_shadow = true;
    bool has_3d_effect = true;
};

// What an older sound player plays and how; the older video player reads the same and more.
class WebCompFlashSoundSettings : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    HyperLink file;
    bool option_autoplay = false;
    bool option_loop = false;
    int default_volume = 100;
    WebCompFlashPlayerOptions navbar_graphic;
};
