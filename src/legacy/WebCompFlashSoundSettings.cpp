/*
 * Maps an older player's settings to and from named XML elements and passes the navigation bar's
 * look on to the options of the current player. WebCompFlashSoundSettings maps the bar as its
 * nested navbar_graphic element, beside the file and the playback switches. The bar's constructor
 * fills in the starting colours before anything is mapped, and copyTo reads whatever the members
 * hold by then, so it belongs after the reading.
 */
#include "legacy/WebCompFlashSoundSettings.h"

#include "components/media/MediaPlayerOptions.h"
#include "records/XmlMappingStream.h"

WebCompFlashPlayerOptions::WebCompFlashPlayerOptions()
{
    button_props.but_shape_type = 2;
    button_props.state_normal.bg.color.setColor(QColor(0xbe, 0x32, 0x0c));
    button_props.state_normal.gloss_color.setColor(QColor(0xe3, 0x88, 0x6d));
    button_props.state_normal.font_color.setColor(QColor(0xff, 0xff, 0xff));
    button_props.state_over.bg.color.setColor(QColor(0xff, 0x66, 0x00));
    button_props.state_over.gloss_color.setColor(QColor(0xff, 0xcc, 0x00));
    button_props.state_over.font_color.setColor(QColor(0xff, 0xff, 0xff));
    // Reads back the normal background set above, so it has to follow that line: the bar starts at
    // 0xbe320c. It is a one-time copy, and later changes to button_props do not reach it.
    color_progressbar = button_props.state_normal.bg.color.color();
}

void WebCompFlashPlayerOptions::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("button_props"), button_props);
    mapColor(stream, QStringLiteral("color_progressbar"), &color_progressbar);
    mapColor(stream, QStringLiteral("color_progress_cursor"), &color_progress_cursor);
    mapBool(stream, QStringLiteral("is_visible"), &is_visible);
    mapBool(stream, QStringLiteral("show_navbar_automatically"), &show_navbar_automatically);
    mapBool(stream, QStringLiteral("has_shadow"), &has_shadow);
    mapBool(stream, QStringLiteral("has_3d_effect"), &has_3d_effect);
}

void WebCompFlashPlayerOptions::copyTo(MediaPlayerOptions &options) const
{
    // These two are plain QColor members and go in through setColor. The shadow, the 3D effect and
    // the button shape are not handed over.
    options.color_progressbar.setColor(color_progressbar);
    options.color_progress_cursor.setColor(color_progress_cursor);
    options.show_navbar_automatically = show_navbar_automatically;
    options.is_visible = is_visible;
    // Whole colour values: a theme entry stays a theme entry.
    options.nav_bg_col_1 = button_props.state_normal.bg.color;
    // The second background colour is white for every record, whatever its button colours are.
    options.nav_bg_col_2.setColor(QColor(0xff, 0xff, 0xff));
    // Takes the value just assigned to nav_bg_col_1, so it must stay below that assignment.
    options.nav_border_col = options.nav_bg_col_1;
    options.main_col_icon = button_props.state_normal.font_color;
    options.main_col_icon_over = button_props.state_over.font_color;
}

void WebCompFlashSoundSettings::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("file"), file);
    mapBool(stream, QStringLiteral("option_autoplay"), &option_autoplay);
    mapBool(stream, QStringLiteral("option_loop"), &option_loop);
    mapInt(stream, QStringLiteral("default_volume"), &default_volume);
    mapObject(stream, QStringLiteral("navbar_graphic"), navbar_graphic);
}
