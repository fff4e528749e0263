#pragma once

#include "records/XmlMapping.h"
#include "values/VrenkColor.h"

// The colours with which the generated site draws its own panels, buttons, close buttons and tool tips.
class GlobalUISettings : public XmlMapping
{
public:
    GlobalUISettings();

    void map(XmlMappingStream &stream) override;

    void resetToDefaults();
    // Computed at every request, so a theme entry follows the current palette; always plain.
    VrenkColor buttonBackground2() const;
    VrenkColor closeButtonBackground2() const;

    VrenkColor color_0;
    VrenkColor color_1;
    VrenkColor color_2;
    VrenkColor color_text;
    VrenkColor color_button_text;
    VrenkColor color_button_background_1;
    VrenkColor color_close_button_text;
    VrenkColor color_button_gloss;
    VrenkColor color_close_button_background_1;
    VrenkColor color_close_button_gloss;
    VrenkColor tooltip_color_border;
    VrenkColor tooltip_color_bg1;
    VrenkColor tooltip_color_bg2;
    VrenkColor tooltip_color_text;
};
