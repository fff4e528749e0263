/*
 * Keeps a photo album's appearance as plain public members with ready defaults, so callers read
 * and change them directly and can copy the whole object to work on it apart from the album. map()
 * ties the values to the XML record, writeFlashXml() hands them to a generation, and the three
 * colour methods change the colours in bulk.
 */
#pragma once

#include "records/XmlMapping.h"
#include "references/ImageReference.h"
#include "values/GradientValue.h"
#include "values/VrenkColor.h"

#include <QString>

class ColourPalette;
class GenerationContext;

// The look of a photo album apart from its layout: colours, comment font, what
// the comments and tooltips show, the slide show and the full-page background.
class PhotoAlbumDesignSettings : public XmlMapping
{
public:
    PhotoAlbumDesignSettings();

    void map(XmlMappingStream &stream) override;
    void writeFlashXml(GenerationContext *context) const;

    // Colours and the full-page gradient only.
    void copyColorsFrom(const PhotoAlbumDesignSettings &source);
    void useThemeColors();
    void applyPalette(const ColourPalette &palette);

    bool enabled_diaporama = true;
    VrenkColor selector_bg_color;
    VrenkColor selector_border_color;
    VrenkColor selector_selection_color;
    VrenkColor selector_images_border_color;
    bool selector_bg_shadow = true;
    bool selector_button_shadow = true;
    VrenkColor preview_bg_color;
    // In pixels 0 means no border. The layout chooser sets 0 for its slideshow mode and raises 0
    // to 10 when a layout from its lists is applied.
    int preview_border_size = 3;
    bool preview_has_shadow = true;
    VrenkColor comment_bg_color;
    VrenkColor comment_border_color;
    VrenkColor comment_font_color;
    QString comment_font_family = QStringLiteral("Arial");
    int comment_font_size = 12;
    // Qt alignment flags; 132 centres.
    int comment_text_align = 132;
    bool display_comment_zone = true;
    bool comment_display_ImageNumber = false;
    bool comment_display_ImageFileName = false;
    bool display_tooltip_on_selector = true;
    bool tooltip_display_ImageNumber = true;
    bool tooltip_display_ImageFileName = false;
    bool tooltip_display_comment_by_default = false;
    bool enabled_comment_zone_closing = true;
    VrenkColor selector_navbar_col_bg1;
    VrenkColor selector_navbar_col_bg2;
    VrenkColor selector_navbar_col_border;
    VrenkColor selector_navbar_col_button_normal;
    VrenkColor selector_navbar_col_button_over;
    ImageReference bg_img_full_page;
    // 0 tiled, 1 stretched.
    int type_bg_img_full_page = 1;
    GradientValue bg_gradient_fullpage;
    // While this is false, the zones of the full-page layout do not count when the album decides
    // which pictures to generate.
    bool b_has_fullpage_config = true;
    bool b_diapo_at_startup = false;
    bool random_diaporama_startup = false;
};
