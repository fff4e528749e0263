#pragma once

#include "records/XmlMapping.h"

#include <QPair>
#include <QString>

// Anti-aliasing of the texts that the Flash version of every generated site draws:
// one record for the whole program, kept in the application settings.
class FlashVectorisationSettings : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    // Name of the grid-fit code as the player's text fields know it; "undefined" for any other code.
    QString gridFitTypeName() const;
    static QPair<int, int> thicknessRange() { return { -200, 200 }; }
    static QPair<int, int> sharpnessRange() { return { -400, 400 }; }

    // Run-time switch only, never stored.
    bool forceVectorisation = false;
    int flash_font_thickness = -110;
    int flash_font_sharpness = -80;
    // 0 none, 1 pixel, 2 subpixel.
    int flash_font_grid_fit_type = 2;
};
