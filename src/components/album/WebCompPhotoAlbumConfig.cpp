/*
 * Gives an older photo album's layout its starting values, maps it to and from a stream, and
 * extracts the part that a current album layout can hold. The constructor sets what the member
 * initialisers cannot express, map() then replaces those values with the stored ones, and
 * toPhotoAlbumConfig() copies the layout into a fresh PhotoAlbumConfig. The order inside map()
 * matters for the buttons: the record comes first, fixed settings override it, and separate colour
 * elements override its colours. Colours and other matters of look are not part of the extracted
 * layout; WebCompPhotoAlbumData takes those directly from the members.
 */
#include "components/album/WebCompPhotoAlbumConfig.h"

#include "records/XmlMappingStream.h"

WebCompPhotoAlbumConfig::WebCompPhotoAlbumConfig()
{
    // These are starting values for an album whose file says nothing about its buttons. map() sets
    // the shape again, since the stored record may carry another one.
    button_apparence.but_shape_type = 1;
    const QColor white(255, 255, 255);
    button_apparence.state_normal.bg.color = VrenkColor(QColor(0x00, 0x00, 0x66));
    button_apparence.state_normal.gloss_color = VrenkColor(QColor(0x00, 0x33, 0x99));
    button_apparence.state_normal.font_color = VrenkColor(white);
    button_apparence.state_over.bg.color = VrenkColor(QColor(0x33, 0x33, 0xff));
    button_apparence.state_over.gloss_color = VrenkColor(QColor(0x99, 0x99, 0xff));
    button_apparence.state_over.font_color = VrenkColor(white);
    // The zones have no initialiser in the header, so their starting place and size are given here
    // in text form, with lengths in percent. map() can replace them with the stored zones.
    conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:90%;ly:30%;align:1;"));
    conf_rect_img.fromString(QStringLiteral("x:0;y:0;lx:80%;ly:65%;align:7;"));
    conf_rect_text.fromString(QStringLiteral("x:0;y:0;lx:30%;ly:30%;align:7;"));
}

void WebCompPhotoAlbumConfig::map(XmlMappingStream &stream)
{
    // Mapped before everything else that touches the buttons, because the assignments below and
    // the separate colour elements must win over what this record contains. Moving it down would
    // undo them.
    mapObject(stream, QStringLiteral("button_apparence"), button_apparence);
    // Album buttons always had this shape and a hover look, whatever the file says.
    button_apparence.but_shape_type = 1;
    button_apparence.enabled_over = true;

    // Writing skips this block: the colours are then already in the button record, and the
    // separate elements are not written again.
    if (stream.isReading()) {
        // Files older still kept the button colours as separate elements; they are read after the
        // button record, so they win over it.
        struct OlderColour
        {
            const char *name;
            VrenkColor *target;
        };
        // References into the button record, so that the table's pointers reach the real colours.
        // Copies would take the values and then be lost at the end of the block.
        ButtonStateProperties &normal = button_apparence.state_normal;
        ButtonStateProperties &over = button_apparence.state_over;
        // Each row pairs an element name with the colour it replaces. Names ending in 1 belong to
        // the normal state, those ending in 2 to the hover state.
        const OlderColour colours[] = {
            {"button_bg_color1", &normal.bg.color}, {"button_gloss_color1", &normal.gloss_color},
            {"button_text_color1", &normal.font_color}, {"button_bg_color2", &over.bg.color},
            {"button_gloss_color2", &over.gloss_color}, {"button_text_color2", &over.font_color},
        };
        for (const OlderColour &colour : colours) {
            // A new, invalid colour for each row, so that a value found for one element cannot
            // carry over to the next. If a file yields only button_bg_color1, the normal
            // background changes and the other five colours keep what the button record or the
            // constructor gave them.
            QColor value;
            mapColor(stream, QString::fromLatin1(colour.name), &value);
            if (value.isValid())
                *colour.target = VrenkColor(value);
        }
    }

    mapInt(stream, QStringLiteral("selector_images_spacing_percent"), &selector_images_spacing_percent);
    mapColor(stream, QStringLiteral("selector_bg_color"), &selector_bg_color);
    mapColor(stream, QStringLiteral("selector_images_border_color"), &selector_images_border_color);
    mapBool(stream, QStringLiteral("selector_has_increase_button"), &selector_has_increase_button);
    mapBool(stream, QStringLiteral("selector_has_diaporama_button"), &selector_has_diaporama_button);
    mapBool(stream, QStringLiteral("selector_has_navigation_buttons"), &selector_has_navigation_buttons);
    mapColor(stream, QStringLiteral("selector_border_color"), &selector_border_color);
    mapBool(stream, QStringLiteral("selector_keep_size_when_window_resizing"),
            &selector_keep_size_when_window_resizing);
    mapColor(stream, QStringLiteral("selector_selection_color"), &selector_selection_color);
    mapColor(stream, QStringLiteral("comment_bg_color"), &comment_bg_color);
    mapString(stream, QStringLiteral("comment_font_family"), &comment_font_family);
    mapInt(stream, QStringLiteral("comment_font_size"), &comment_font_size);
    mapString(stream, QStringLiteral("comment_text_align"), &comment_text_align);
    mapColor(stream, QStringLiteral("comment_font_color"), &comment_font_color);
    mapBool(stream, QStringLiteral("comment_display_comment_by_default"), &comment_display_comment_by_default);
    mapBool(stream, QStringLiteral("comment_is_included"), &comment_is_included);
    mapInt(stream, QStringLiteral("comment_included_align"), &comment_included_align);
    mapColor(stream, QStringLiteral("comment_border_color"), &comment_border_color);
    mapColor(stream, QStringLiteral("preview_bg_color"), &preview_bg_color);
    mapInt(stream, QStringLiteral("preview_border_size"), &preview_border_size);
    mapBool(stream, QStringLiteral("preview_has_increase_button"), &preview_has_increase_button);
    mapBool(stream, QStringLiteral("preview_has_diaporama_button"), &preview_has_diaporama_button);
    mapBool(stream, QStringLiteral("preview_has_zoom_button"), &preview_has_zoom_button);
    mapBool(stream, QStringLiteral("action_increase_in_fullpage"), &action_increase_in_fullpage);
    mapBool(stream, QStringLiteral("action_increase_when_launching_diaporama"),
            &action_increase_when_launching_diaporama);
    mapBool(stream, QStringLiteral("has_zone_selector"), &has_zone_selector);
    mapBool(stream, QStringLiteral("has_zone_preview"), &has_zone_preview);
    mapBool(stream, QStringLiteral("has_zone_comment"), &has_zone_comment);
    mapInt(stream, QStringLiteral("thumbnail_size"), &thumbnail_size);
    mapBool(stream, QStringLiteral("thumbnail_size_is_percent"), &thumbnail_size_is_percent);
    mapInt(stream, QStringLiteral("orientation_nav_buttons"), &orientation_nav_buttons);
    mapString(stream, QStringLiteral("align_nav_buttons"), &align_nav_buttons);
    mapInt(stream, QStringLiteral("nav_has_horizontal_flow"), &nav_has_horizontal_flow);
    mapObject(stream, QStringLiteral("conf_rect_selector"), conf_rect_selector);
    mapObject(stream, QStringLiteral("conf_rect_img"), conf_rect_img);
    mapObject(stream, QStringLiteral("conf_rect_text"), conf_rect_text);
}

// Copies only what describes the arrangement: zones, thumbnail size, spacing, buttons and the
// place of the comment. The selector and preview colours stay behind, as the current album keeps
// them in its design settings, which WebCompPhotoAlbumData::convertToCurrent() fills from this
// object.
PhotoAlbumConfig WebCompPhotoAlbumConfig::toPhotoAlbumConfig() const
{
    PhotoAlbumConfig config;
    // The number and the percent switch belong together: 90 with the switch on is a percentage, so
    // copying one without the other would change the meaning.
    config.thumbnail_size = thumbnail_size;
    config.thumbnail_size_is_percent = thumbnail_size_is_percent;
    config.selector_images_spacing_percent = selector_images_spacing_percent;
    config.selector_has_increase_button = selector_has_increase_button;
    config.selector_has_diaporama_button = selector_has_diaporama_button;
    config.selector_has_navigation_buttons = selector_has_navigation_buttons;
    config.selector_keep_size_when_window_resizing = selector_keep_size_when_window_resizing;
    config.comment_is_included = comment_is_included;
    config.comment_included_align = comment_included_align;
    config.has_zone_selector = has_zone_selector;
    config.has_zone_preview = has_zone_preview;
    config.has_zone_comment = has_zone_comment;
    config.orientation_nav_buttons = orientation_nav_buttons;
    config.nav_has_horizontal_flow = nav_has_horizontal_flow;
    // The zones are the same record in both models; the container they were last laid out in
    // belongs to the older album, not to the new one.
    const PhotoAlbumZone *sources[] = {&conf_rect_selector, &conf_rect_img, &conf_rect_text};
    // Both arrays list selector, image and text in the same order, and the loop pairs them by
    // index. A further zone needs an entry in each array and a higher loop limit.
    PhotoAlbumZone *targets[] = {&config.conf_rect_selector, &config.conf_rect_img, &config.conf_rect_text};
    for (int i = 0; i < 3; ++i) {
        // The assignment below overwrites the whole zone including this pointer, so it is saved
        // first and put back afterwards. Slide shows and galleries convert through a temporary
        // album that is destroyed right after the conversion, so a pointer taken over from it
        // could be left dangling.
        const QRect *container = targets[i]->container;
        *targets[i] = *sources[i];
        targets[i]->container = container;
    }
    return config;
}
