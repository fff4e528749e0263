/*
 * Holds the settings of one older album layout between reading the file and building the current
 * album. Each older album has two of these, one for the page and one for full page, and both give
 * up their layout through toPhotoAlbumConfig(). Only the one for the page also supplies colours
 * and button look. The initialisers here and the constructor together form the starting values
 * that map() then replaces.
 */
#pragma once

#include "components/album/PhotoAlbumConfig.h"
#include "components/album/PhotoAlbumZone.h"
#include "components/common/ButtonProperties.h"
#include "records/XmlMapping.h"

#include <QColor>
#include <QString>

// The look and layout of an older photo album, read only to build a current layout.
class WebCompPhotoAlbumConfig : public XmlMapping
{
public:
    WebCompPhotoAlbumConfig();

    void map(XmlMappingStream &stream) override;

    // The layout members over the current record's own defaults.
    PhotoAlbumConfig toPhotoAlbumConfig() const;

    // map() fixes the shape and turns on the hover look after reading, so those two members never
    // keep a differing value from the file.
    ButtonProperties button_apparence;
    int selector_images_spacing_percent = 10;
    // The fourth number is the opacity: 191 of 255 lets about a quarter of the background through.
    QColor selector_bg_color{0x64, 0x64, 0x64, 191};
    QColor selector_images_border_color{255, 255, 255, 255};
    bool selector_has_increase_button = true;
    bool selector_has_diaporama_button = true;
    bool selector_has_navigation_buttons = true;
    QColor selector_border_color{0x33, 0x33, 0x33};
    bool selector_keep_size_when_window_resizing = true;
    QColor selector_selection_color{255, 255, 255, 200};
    QColor comment_bg_color{150, 150, 150, 255};
    QString comment_font_family = QStringLiteral("Arial");
    int comment_font_size = 12;
    QString comment_text_align = QStringLiteral("left");
    QColor comment_font_color{255, 255, 255};
    bool comment_display_comment_by_default = true;
    bool comment_is_included = true;
    int comment_included_align = 1;
    QColor comment_border_color{100, 100, 100, 120};
    QColor preview_bg_color{255, 255, 255};
    int preview_border_size = 10;
    bool preview_has_increase_button = false;
    bool preview_has_diaporama_button = false;
    bool preview_has_zoom_button = true;
    bool action_increase_in_fullpage = true;
    bool action_increase_when_launching_diaporama = false;
    bool has_zone_selector = true;
    bool has_zone_preview = true;
    bool has_zone_comment = true;
    int thumbnail_size = 90;
    bool thumbnail_size_is_percent = true;
    int orientation_nav_buttons = 1;
    QString align_nav_buttons = QStringLiteral("center");
    int nav_has_horizontal_flow = 1;
    // The three zones get their starting geometry from the constructor.
    PhotoAlbumZone conf_rect_selector;
    PhotoAlbumZone conf_rect_img;
    PhotoAlbumZone conf_rect_text;
    // Not stored: every older album changed pictures every 3 seconds.
    int diaporama_interval = 3;
};
