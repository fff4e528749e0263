/*
 * Maps the anti-aliasing values of Flash texts to the stream and turns the grid-fit code into its
 * name.
 */
#include "generation/FlashVectorisationSettings.h"

#include "records/XmlMappingStream.h"

void FlashVectorisationSettings::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("flash_font_grid_fit_type"), &flash_font_grid_fit_type);
    mapInt(stream, QStringLiteral("flash_font_thickness"), &flash_font_thickness);
    mapInt(stream, QStringLiteral("flash_font_sharpness"), &flash_font_sharpness);
}

QString FlashVectorisationSettings::gridFitTypeName() const
{
    switch (flash_font_grid_fit_type) {
    case 0:
        return QStringLiteral("none");
    case 1:
        return QStringLiteral("pixel");
    case 2:
        return QStringLiteral("subpixel");
    // The code comes from stored settings and may be out of range: 3, for example, ends here.
    default:
        return QStringLiteral("undefined");
    }
}
