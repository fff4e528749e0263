/*
 * Holds an album's visual settings: their defaults, their mapping to stored names, their export
 * for the Flash version and the ways to recolour them. One table, kPaletteSlots, ties each colour
 * member to a palette entry and role, and copyColorsFrom, useThemeColors and applyPalette all walk
 * it, so they act on the same set of colours. The full-page gradient is outside the table and only
 * copyColorsFrom carries it over. Sizes, fonts and switches are untouched by recolouring.
 */
#include "components/album/PhotoAlbumDesignSettings.h"

#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"
#include "widgets/ColourPalette.h"

#include <QUrl>

namespace {

// These are QPalette::ColorRole numbers (NoRole, Light and Dark), since applyPalette casts a
// slot's role to that enum. Changing one would silently select another shade.
const int kNoRole = 17;
const int kLight = 2;
const int kDark = 4;

// The colour is set first and the opacity applied on top. At the default of 1.0 setAlphaF is not
// called, so an alpha already inside the QColor, such as the 200 of the selection colour, is left
// as setColor took it.
VrenkColor plain(const QColor &color, double opacity = 1.0)
{
    VrenkColor value;
    value.setColor(color);
    if (opacity < 1.0)
        value.setAlphaF(opacity);
    return value;
}

// The palette entry and role that each colour takes from a theme or a palette.
struct PaletteSlot
{
    // A pointer to member, so one table can address the same colour in any settings object, as
    // copyColorsFrom does with source and target.
    VrenkColor PhotoAlbumDesignSettings::*field;
    int entry;
    int role;
};

// Each colour initialised in the constructor has one row here. A new colour member needs its own
// row, or copying, theming and palettes will all pass it by. Several rows share an entry and
// differ by role: the comment zone takes entry 0 plain for its border, dark for its background and
// light for its text, which keeps the text readable on the background.
const PaletteSlot kPaletteSlots[] = {
    {&PhotoAlbumDesignSettings::selector_bg_color, 3, kNoRole},
    {&PhotoAlbumDesignSettings::selector_images_border_color, 0, kNoRole},
    {&PhotoAlbumDesignSettings::selector_border_color, 2, kNoRole},
    {&PhotoAlbumDesignSettings::selector_selection_color, 1, kNoRole},
    {&PhotoAlbumDesignSettings::preview_bg_color, 3, kNoRole},
    {&PhotoAlbumDesignSettings::comment_border_color, 0, kNoRole},
    {&PhotoAlbumDesignSettings::comment_bg_color, 0, kDark},
    {&PhotoAlbumDesignSettings::comment_font_color, 0, kLight},
    {&PhotoAlbumDesignSettings::selector_navbar_col_bg2, 0, kNoRole},
    {&PhotoAlbumDesignSettings::selector_navbar_col_bg1, 0, kLight},
    {&PhotoAlbumDesignSettings::selector_navbar_col_border, 0, kNoRole},
    {&PhotoAlbumDesignSettings::selector_navbar_col_button_normal, 4, kLight},
    {&PhotoAlbumDesignSettings::selector_navbar_col_button_over, 2, kLight},
};

} // namespace

PhotoAlbumDesignSettings::PhotoAlbumDesignSettings()
    : selector_bg_color(plain(QColor(0x64, 0x64, 0x64), 0.8))
    , selector_border_color(plain(QColor(0x33, 0x33, 0x33)))
    // Set in one step: its alpha percentage stays 100.
    , selector_selection_color(plain(QColor(255, 255, 255, 200)))
    , selector_images_border_color(plain(QColor(Qt::white)))
    , preview_bg_color(plain(QColor(Qt::white)))
    , comment_bg_color(plain(QColor(0xcc, 0xcc, 0xcc), 0.9))
    , comment_border_color(plain(QColor(0x33, 0x33, 0x33)))
    , comment_font_color(plain(QColor(0, 0, 0)))
    , selector_navbar_col_bg1(plain(QColor(0xbb, 0xbb, 0xbb)))
    , selector_navbar_col_bg2(plain(QColor(0x33, 0x33, 0x33)))
    , selector_navbar_col_border(plain(QColor(0, 0, 0)))
    , selector_navbar_col_button_normal(plain(QColor(0xff, 0xff, 0xff)))
    , selector_navbar_col_button_over(plain(QColor(0xbb, 0xbb, 0xaa)))
{
    // Both points have x = 0, so the gradient runs straight down, from 0 to 99.
    bg_gradient_fullpage.pt1 = QPointF(0, 0);
    bg_gradient_fullpage.pt2 = QPointF(0, 99);
    // Only the first colour is set here, black at 0.9 opacity; the second keeps the gradient's own
    // default.
    bg_gradient_fullpage.col1 = plain(QColor(0, 0, 0), 0.9);
}

// The quoted names are the storage format. Renaming a member is harmless as long as its string
// stays the same; changing the string would lose touch with data stored under the old name.
void PhotoAlbumDesignSettings::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("enabled_diaporama"), &enabled_diaporama);
    mapObject(stream, QStringLiteral("selector_bg_color"), selector_bg_color);
    mapObject(stream, QStringLiteral("selector_border_color"), selector_border_color);
    mapObject(stream, QStringLiteral("selector_selection_color"), selector_selection_color);
    mapObject(stream, QStringLiteral("selector_images_border_color"), selector_images_border_color);
    mapBool(stream, QStringLiteral("selector_bg_shadow"), &selector_bg_shadow);
    mapBool(stream, QStringLiteral("selector_button_shadow"), &selector_button_shadow);
    mapObject(stream, QStringLiteral("preview_bg_color"), preview_bg_color);
    mapInt(stream, QStringLiteral("preview_border_size"), &preview_border_size);
    mapBool(stream, QStringLiteral("preview_has_shadow"), &preview_has_shadow);
    mapString(stream, QStringLiteral("comment_font_family"), &comment_font_family);
    mapInt(stream, QStringLiteral("comment_font_size"), &comment_font_size);
    mapInt(stream, QStringLiteral("comment_text_align"), &comment_text_align);
    mapObject(stream, QStringLiteral("comment_bg_color"), comment_bg_color);
    mapObject(stream, QStringLiteral("comment_border_color"), comment_border_color);
    mapObject(stream, QStringLiteral("comment_font_color"), comment_font_color);
    mapBool(stream, QStringLiteral("display_comment_zone"), &display_comment_zone);
    mapBool(stream, QStringLiteral("enabled_comment_zone_closing"), &enabled_comment_zone_closing);
    mapBool(stream, QStringLiteral("comment_display_ImageNumber"), &comment_display_ImageNumber);
    mapBool(stream, QStringLiteral("comment_display_ImageFileName"), &comment_display_ImageFileName);
    mapBool(stream, QStringLiteral("display_tooltip_on_selector"), &display_tooltip_on_selector);
    mapBool(stream, QStringLiteral("tooltip_display_ImageNumber"), &tooltip_display_ImageNumber);
    mapBool(stream, QStringLiteral("tooltip_display_ImageFileName"), &tooltip_display_ImageFileName);
    mapBool(stream, QStringLiteral("tooltip_display_comment_by_default"), &tooltip_display_comment_by_default);
    mapObject(stream, QStringLiteral("selector_navbar_col_bg1"), selector_navbar_col_bg1);
    mapObject(stream, QStringLiteral("selector_navbar_col_bg2"), selector_navbar_col_bg2);
    mapObject(stream, QStringLiteral("selector_navbar_col_border"), selector_navbar_col_border);
    mapObject(stream, QStringLiteral("selector_navbar_col_button_normal"), selector_navbar_col_button_normal);
    mapObject(stream, QStringLiteral("selector_navbar_col_button_over"), selector_navbar_col_button_over);
    mapBool(stream, QStringLiteral("b_diapo_at_startup"), &b_diapo_at_startup);
    mapBool(stream, QStringLiteral("random_diaporama_startup"), &random_diaporama_startup);
    mapBool(stream, QStringLiteral("b_has_fullpage_config"), &b_has_fullpage_config);
    mapObject(stream, QStringLiteral("bg_gradient_fullpage"), bg_gradient_fullpage);
    mapObject(stream, QStringLiteral("bg_img_full_page"), bg_img_full_page);
    mapInt(stream, QStringLiteral("type_bg_img_full_page"), &type_bg_img_full_page);
}

// Writes through the context without checking it, so the caller must pass a valid one. These names
// form a separate format from those in map, even where the two agree, and a change in one does not
// call for a change in the other.
void PhotoAlbumDesignSettings::writeFlashXml(GenerationContext *context) const
{
    context->writeBool(QStringLiteral("enabled_diaporama"), enabled_diaporama);
    context->writeColor(QStringLiteral("selector_bg_color"), selector_bg_color);
    context->writeColor(QStringLiteral("selector_border_color"), selector_border_color);
    context->writeColor(QStringLiteral("selector_selection_color"), selector_selection_color);
    context->writeColor(QStringLiteral("selector_images_border_color"), selector_images_border_color);
    context->writeBool(QStringLiteral("selector_bg_shadow"), selector_bg_shadow);
    context->writeBool(QStringLiteral("selector_button_shadow"), selector_button_shadow);
    context->writeColor(QStringLiteral("preview_bg_color"), preview_bg_color);
    context->writeInt(QStringLiteral("preview_border_size"), preview_border_size);
    context->writeBool(QStringLiteral("preview_has_shadow"), preview_has_shadow);
    context->writeBool(QStringLiteral("display_comment_zone"), display_comment_zone);
    context->writeBool(QStringLiteral("comment_display_ImageNumber"), comment_display_ImageNumber);
    context->writeBool(QStringLiteral("comment_display_ImageFileName"), comment_display_ImageFileName);
    context->writeBool(QStringLiteral("display_tooltip_on_selector"), display_tooltip_on_selector);
    context->writeBool(QStringLiteral("tooltip_display_ImageNumber"), tooltip_display_ImageNumber);
    context->writeBool(QStringLiteral("tooltip_display_ImageFileName"), tooltip_display_ImageFileName);
    context->writeBool(QStringLiteral("tooltip_display_comment_by_default"), tooltip_display_comment_by_default);
    context->writeBool(QStringLiteral("enabled_comment_zone_closing"), enabled_comment_zone_closing);
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing even for a font
    // name with accents or other scripts. "Times New Roman" becomes "Times%20New%20Roman".
    context->writeString(QStringLiteral("comment_font_family"),
                         QString::fromLatin1(QUrl::toPercentEncoding(comment_font_family)));
    context->writeInt(QStringLiteral("comment_font_size"), comment_font_size);
    context->writeInt(QStringLiteral("comment_text_align"), comment_text_align);
    context->writeColor(QStringLiteral("comment_bg_color"), comment_bg_color);
    context->writeColor(QStringLiteral("comment_border_color"), comment_border_color);
    context->writeColor(QStringLiteral("comment_font_color"), comment_font_color);
    context->writeColor(QStringLiteral("selector_navbar_col_bg1"), selector_navbar_col_bg1);
    context->writeColor(QStringLiteral("selector_navbar_col_bg2"), selector_navbar_col_bg2);
    context->writeColor(QStringLiteral("selector_navbar_col_border"), selector_navbar_col_border);
    context->writeColor(QStringLiteral("selector_navbar_col_button_normal"), selector_navbar_col_button_normal);
    context->writeColor(QStringLiteral("selector_navbar_col_button_over"), selector_navbar_col_button_over);
    context->writeBool(QStringLiteral("b_diapo_at_startup"), b_diapo_at_startup);
    context->writeBool(QStringLiteral("b_has_fullpage_config"), b_has_fullpage_config);
    context->writeGradient(QStringLiteral("bg_gradient_fullpage"), bg_gradient_fullpage);
    // The name here is bg_img_fullpage, while map stores the same picture as bg_img_full_page.
    context->writeImage(QStringLiteral("bg_img_fullpage"), bg_img_full_page);
    context->writeInt(QStringLiteral("type_bg_img_full_page"), type_bg_img_full_page);
}

// Assigns whole colour objects, so whatever a colour holds besides its RGB value comes along as
// well.
void PhotoAlbumDesignSettings::copyColorsFrom(const PhotoAlbumDesignSettings &source)
{
    for (const PaletteSlot &slot : kPaletteSlots)
        this->*slot.field = source.*slot.field;
    // The gradient is not a VrenkColor, so it cannot have a row in the table and is copied by
    // itself.
    bg_gradient_fullpage = source.bg_gradient_fullpage;
}

// Replaces each colour object outright with one built from its entry and role. An earlier opacity,
// such as the 0.8 that selector_bg_color starts with, is therefore not carried over.
void PhotoAlbumDesignSettings::useThemeColors()
{
    for (const PaletteSlot &slot : kPaletteSlots)
        this->*slot.field = VrenkColor(slot.entry, slot.role, 100);
}

// Unlike useThemeColors, this looks the colours up now and sets the results on the existing
// objects. The palette itself is not kept, so using a different one takes another call.
void PhotoAlbumDesignSettings::applyPalette(const ColourPalette &palette)
{
    for (const PaletteSlot &slot : kPaletteSlots) {
        // Slots without a role take the entry's colour directly, and the others ask for a shade of
        // it: comment_border_color gets colorAt(0), while comment_bg_color gets roleColor(0,
        // QPalette::Dark).
        const QColor colour = slot.role == kNoRole
            ? palette.colorAt(slot.entry)
            : palette.roleColor(slot.entry, QPalette::ColorRole(slot.role));
        (this->*slot.field).setColor(colour);
    }
}
