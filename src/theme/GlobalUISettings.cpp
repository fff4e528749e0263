/*
 * Stores the interface colours as named objects of a record and gives them their starting values.
 * The constructor runs the reset, so a new object has a full set of colours before map reads
 * anything into it. The two second background colours are not stored: they are worked out from the
 * first ones at each request.
 */
#include "theme/GlobalUISettings.h"

#include "records/XmlMappingStream.h"

namespace {

VrenkColor plain(const char *name)
{
    return VrenkColor(QColor(QLatin1String(name)));
}

VrenkColor lighterPlain(const VrenkColor &color)
{
    // A factor of 150 raises the HSV value by half: in #575f7d the strongest channel, 125, becomes
    // about 187. Where the value would pass its maximum, as with #eb8015, Qt lowers the saturation
    // instead.
    return VrenkColor(color.color().lighter(150));
}

} // namespace

GlobalUISettings::GlobalUISettings()
{
    resetToDefaults();
}

// The names are the keys of the stored record; a renamed key no longer matches what was saved
// under the former one.
void GlobalUISettings::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("color_0"), color_0);
    mapObject(stream, QStringLiteral("color_1"), color_1);
    mapObject(stream, QStringLiteral("color_2"), color_2);
    mapObject(stream, QStringLiteral("color_text"), color_text);
    mapObject(stream, QStringLiteral("color_button_text"), color_button_text);
    mapObject(stream, QStringLiteral("color_button_background_1"), color_button_background_1);
    mapObject(stream, QStringLiteral("color_button_gloss"), color_button_gloss);
    mapObject(stream, QStringLiteral("color_close_button_text"), color_close_button_text);
    mapObject(stream, QStringLiteral("color_close_button_background_1"), color_close_button_background_1);
    mapObject(stream, QStringLiteral("color_close_button_gloss"), color_close_button_gloss);
    mapObject(stream, QStringLiteral("tooltip_color_border"), tooltip_color_border);
    mapObject(stream, QStringLiteral("tooltip_color_bg1"), tooltip_color_bg1);
    mapObject(stream, QStringLiteral("tooltip_color_bg2"), tooltip_color_bg2);
    mapObject(stream, QStringLiteral("tooltip_color_text"), tooltip_color_text);
}

void GlobalUISettings::resetToDefaults()
{
    // Whole plain values, so that a former theme entry keeps no opacity of its own.
    color_0 = plain("#888ea1");
    color_1 = plain("#ced0d9");
    color_2 = plain("#ffffff");
    color_button_text = plain("#ffffff");
    color_button_background_1 = plain("#575f7d");
    // A copy taken now: the gloss does not follow later changes of the first colour.
    color_button_gloss = color_0;
    color_close_button_text = plain("#ffffff");
    color_close_button_background_1 = plain("#eb8015");
    color_close_button_gloss = plain("#ffbc4f");
    color_text = plain("#000000");
    tooltip_color_border = plain("#777777");
    tooltip_color_bg1 = plain("#ffffff");
    // The opacity has to follow the assignment, which replaces the whole colour and its opacity
    // with it.
    tooltip_color_bg1.setAlphaF(0.7);
    tooltip_color_bg2 = plain("#bbbbbb");
    tooltip_color_bg2.setAlphaF(0.7);
    tooltip_color_text = plain("#000000");
}

VrenkColor GlobalUISettings::buttonBackground2() const
{
    return lighterPlain(color_button_background_1);
}

VrenkColor GlobalUISettings::closeButtonBackground2() const
{
    return lighterPlain(color_close_button_background_1);
}
