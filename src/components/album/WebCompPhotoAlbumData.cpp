/*
 * Stores an older photo album and converts it into a VrenkDataPhotoAlbum. Mapping and copying
 * handle the stored members; convertToCurrent() then creates the current record, moves over the
 * base data, both layouts, the look and the pictures, and adds the texts of each language last.
 * Older slide shows and galleries fill an object of this class in memory and call the same
 * conversion, so a change here affects them as well. album_photo_mode is what separates a slide
 * show from an ordinary album on that path.
 */
#include "components/album/WebCompPhotoAlbumData.h"

#include "components/album/LanguageDependantDataPhotoAlbum.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(WebCompPhotoAlbumData)

WebCompPhotoAlbumData::WebCompPhotoAlbumData()
{
    // Both points have x = 0, so the full-page gradient runs straight down from black. The end
    // colour is not set here and stays at the GradientValue default.
    bg_gradient_fullpage.pt1 = QPointF(0, 0);
    bg_gradient_fullpage.pt2 = QPointF(0, 99);
    bg_gradient_fullpage.col1 = VrenkColor(QColor(0, 0, 0));
    bg_gradient_fullpage.has_gradient = true;
}

WebCompPhotoAlbumData::~WebCompPhotoAlbumData() = default;

XmlMapping *WebCompPhotoAlbumData::copyFrom(const XmlMapping *other)
{
    // The cast fails for null and for any other type, galleries and slide shows included; nothing
    // is copied then, and this album is returned unchanged.
    if (const auto *source = dynamic_cast<const WebCompPhotoAlbumData *>(other)) {
        copyBaseFrom(source);
        data_depend_lang = source->data_depend_lang;
        config = source->config;
        config_fullpage = source->config_fullpage;
        img_collection.images = source->img_collection.images;
        album_photo_mode = source->album_photo_mode;
        bg_gradient_fullpage = source->bg_gradient_fullpage;
        bg_img_full_page = source->bg_img_full_page;
        type_bg_img_full_page = source->type_bg_img_full_page;
        images_max_resolution = source->images_max_resolution;
        has_custom_fullpage_button_design = source->has_custom_fullpage_button_design;
        custom_image_compression = source->custom_image_compression;
        return_link_from_fullpage = source->return_link_from_fullpage;
        random_diaporama_startup = source->random_diaporama_startup;
        b_add_img_number_to_comments = source->b_add_img_number_to_comments;
        b_fill_img_name_to_comments = source->b_fill_img_name_to_comments;
    }
    return this;
}

// Names the type that convertToCurrent() expects of each language entry; entries of another type
// are noted on the page and their texts left out.
const char *WebCompPhotoAlbumData::languageDataClassName() const
{
    return "LanguageDependantDataPhotoAlbum";
}

void WebCompPhotoAlbumData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("config"), config);
    mapObject(stream, QStringLiteral("config_fullpage"), config_fullpage);
    mapObject(stream, QStringLiteral("img_collection"), img_collection);
    mapInt(stream, QStringLiteral("album_photo_mode"), &album_photo_mode);
    mapObject(stream, QStringLiteral("bg_gradient_fullpage"), bg_gradient_fullpage);
    mapObject(stream, QStringLiteral("bg_img_full_page"), bg_img_full_page);
    mapInt(stream, QStringLiteral("type_bg_img_full_page"), &type_bg_img_full_page);
    mapInt(stream, QStringLiteral("images_max_resolution"), &images_max_resolution);
    mapBool(stream, QStringLiteral("has_custom_fullpage_button_design"), &has_custom_fullpage_button_design);
    mapInt(stream, QStringLiteral("custom_image_compression"), &custom_image_compression);
    mapObject(stream, QStringLiteral("return_link_from_fullpage"), return_link_from_fullpage);
    mapBool(stream, QStringLiteral("random_diaporama_startup"), &random_diaporama_startup);
    mapBool(stream, QStringLiteral("b_add_img_number_to_comments"), &b_add_img_number_to_comments);
    mapBool(stream, QStringLiteral("b_fill_img_name_to_comments"), &b_fill_img_name_to_comments);
}

XmlMapping *WebCompPhotoAlbumData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataPhotoAlbum>(version, QStringLiteral("VrenkDataPhotoAlbum"));
    // Nothing can be converted for a version that is not accepted, and the caller receives the
    // null. Slide shows and galleries pass it on as their own result.
    if (!current)
        return nullptr;
    transferBase(current, false, false);
    const int border = bg_properties.border_size;
    // The border lies inside the older rectangle, so it is taken off on both sides: 400 x 300 with
    // a border of 5 gives 390 x 290.
    current->geometry.size_kp_ratio = QSize(rect.width() - 2 * border, rect.height() - 2 * border);
    current->background = bg_properties;

    current->config = config.toPhotoAlbumConfig();
    // The full-page album contributes its arrangement here and nothing more.
    current->config_fullpage = config_fullpage.toPhotoAlbumConfig();

    // The look comes from the album on the page only, never from its full-page layout.
    PhotoAlbumDesignSettings &design = current->design;
    const ButtonProperties &buttons = config.button_apparence;
    // The bar's first background colour and its border are fixed values; the second background
    // comes from the normal state of the older buttons.
    design.selector_navbar_col_bg1 = VrenkColor(QColor(255, 255, 255));
    design.selector_navbar_col_bg2 = buttons.state_normal.bg.color;
    design.selector_navbar_col_border = VrenkColor(QColor(100, 100, 100, 100));
    design.selector_navbar_col_button_normal = buttons.state_normal.font_color;
    // The hover text colour counts only if the hover state has a text look of its own. Otherwise
    // the normal colour is used, even when a different hover colour is stored.
    design.selector_navbar_col_button_over =
        buttons.state_over.personalized_text ? buttons.state_over.font_color : buttons.state_normal.font_color;
    current->default_diaporama_time = config.diaporama_interval;
    design.comment_font_color = VrenkColor(config.comment_font_color);
    design.b_has_fullpage_config = config.action_increase_in_fullpage;
    design.selector_bg_color = VrenkColor(config.selector_bg_color);
    design.selector_border_color = VrenkColor(config.selector_border_color);
    design.selector_selection_color = VrenkColor(config.selector_selection_color);
    design.selector_images_border_color = VrenkColor(config.selector_images_border_color);
    design.preview_bg_color = VrenkColor(config.preview_bg_color);
    design.preview_has_shadow = false;
    design.preview_border_size = config.preview_border_size;

    design.bg_img_full_page = bg_img_full_page;
    design.type_bg_img_full_page = type_bg_img_full_page;
    // The gradient is taken over value by value, so a member added to it later has to be added
    // here too.
    design.bg_gradient_fullpage.pt1 = bg_gradient_fullpage.pt1;
    design.bg_gradient_fullpage.pt2 = bg_gradient_fullpage.pt2;
    design.bg_gradient_fullpage.col1 = bg_gradient_fullpage.col1;
    design.bg_gradient_fullpage.col2 = bg_gradient_fullpage.col2;
    design.bg_gradient_fullpage.has_gradient = bg_gradient_fullpage.has_gradient;
    current->images_max_resolution = images_max_resolution;
    design.random_diaporama_startup = random_diaporama_startup;
    current->custom_image_compression = custom_image_compression;

    // The order of the pictures must be kept, because the texts added further down belong to them
    // by position.
    current->img_collection.images = img_collection.images;

    // Without the shipped layout the album stays an ordinary one rather than a preview
    // with nothing to start it.
    if (album_photo_mode == 1 && current->config.loadTemplate(QStringLiteral("config_preview_only.xml"))) {
        // Reached only in mode 1 and after the shipped layout has replaced the one converted
        // above; in other modes the template is not even tried. These lines override the border,
        // full-page switch and preview background set earlier, so they have to stay behind them.
        // The background's alpha of 0 makes it fully transparent, and the slide show starts by
        // itself because this layout has nothing to start it.
        design.preview_border_size = 0;
        design.display_comment_zone = false;
        design.b_has_fullpage_config = false;
        design.b_diapo_at_startup = true;
        design.preview_bg_color = VrenkColor(QColor(0, 0, 0, 0));
    }

    for (LanguageDependantData *entry : data_depend_lang.items()) {
        if (!entry)
            continue;
        // The list holds general language entries, so the type is checked for each one. A mismatch
        // costs only that language its texts.
        const auto *older = dynamic_cast<const LanguageDependantDataPhotoAlbum *>(entry);
        if (!older) {
            // Texts of a kind the album cannot take: the page is not rewritten behind the user's back.
            if (parentPage())
                parentPage()->noteUnreadType(entry->className());
            continue;
        }
        VrenkLanguageDataPhotoAlbum *target = current->getLanguageData(older->lang(), true);
        if (!target)
            continue;
        // Every item is added, empty ones too, since a skipped item would shift the later texts
        // onto the wrong pictures. Items that came from a gallery had only their description set.
        for (const ItemDescriptionData &item : older->items()) {
            PhotoAlbumItemText text;
            text.setDescription(item.description());
            text.setTooltip(item.tooltip());
            target->addItem(text);
        }
    }
    return current;
}
