/*
 * Reads and writes the records of an older image gallery and turns the gallery into a current
 * photo album. Each map() serves both directions: the stream decides whether a named value is read
 * into its member or written from it. convertToCurrent() does not build the album itself; it fills
 * a temporary WebCompPhotoAlbumData with the big pictures and their texts and lets that class
 * convert. Pictures and texts are tied by position alone, so the pictures go in first, and the
 * positions dropped there decide which texts are left out.
 */
#include "components/album/WebCompGalleryData.h"

#include "components/album/ImageGalleryLanguageDependantData.h"
#include "components/album/LanguageDependantDataPhotoAlbum.h"
#include "components/album/WebCompPhotoAlbumData.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SynchroStamp.h"

#include <QSet>

#include <memory>

XML_MAPPING_REGISTER_CLASS(WebCompGalleryData)

void GalleryImageData::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("thumbnail_image"), thumbnail_image);
    mapObject(stream, QStringLiteral("big_image"), big_image);
    mapBool(stream, QStringLiteral("enable_long_desc"), &enable_long_desc);
    mapString(stream, QStringLiteral("default_description"), &default_description);
}

GalleryThumbnailProperties::GalleryThumbnailProperties()
{
    style_text_comments.setColor(VrenkColor(QColor(255, 255, 255)));
    style_text_comments.setSize(12);
    style_text_comments.setBold(true);
    // The flags are kept as an int: 0x04 for the horizontal and 0x80 for the vertical centre give
    // 0x84, the same value as Qt::AlignCenter.
    style_text_comments.setAlignment(int(Qt::AlignHCenter | Qt::AlignVCenter));
}

void GalleryThumbnailProperties::map(XmlMappingStream &stream)
{
    // Writing fills in a missing comment colour before anything goes out, so saving can change
    // this object. The reading branch below applies the same fallback.
    if (stream.isWriting() && !color_bg_comment.isValid())
        color_bg_comment = color_bg_toolbar;
    mapObject(stream, QStringLiteral("thumb_image_bg"), thumb_image_bg);
    mapColor(stream, QStringLiteral("thumb_color_bg"), &thumb_color_bg);
    mapSize(stream, QStringLiteral("thumb_margin"), &thumb_margin);
    mapBool(stream, QStringLiteral("display_navigation_bar"), &display_navigation_bar);
    mapBool(stream, QStringLiteral("display_navigation_thumbnails"), &display_navigation_thumbnails);
    mapInt(stream, QStringLiteral("default_diaporama_time"), &default_diaporama_time);
    mapColor(stream, QStringLiteral("color_bg_toolbar"), &color_bg_toolbar);
    mapBool(stream, QStringLiteral("use_custom_comment_color"), &use_custom_comment_color);
    mapColor(stream, QStringLiteral("color_text_toolbar"), &color_text_toolbar);
    mapColor(stream, QStringLiteral("color_bg_comment"), &color_bg_comment);
    mapString(stream, QStringLiteral("photos_format"), &photos_format);
    mapInt(stream, QStringLiteral("navbar_layout"), &navbar_layout);
    // Corrections belong to reading, once the raw values are in: a stored layout of 2 becomes 0,
    // and so does -1, which the cast turns into 4294967295; 0 and 1 stay.
    if (stream.isReading()) {
        // Only two layouts exist; negative values count as large ones.
        if (static_cast<unsigned int>(navbar_layout) > 1)
            navbar_layout = 0;
        // Has to come after both colours are mapped, because the toolbar colour it falls back on
        // may itself come from the file.
        if (!color_bg_comment.isValid())
            color_bg_comment = color_bg_toolbar;
    }
    mapObject(stream, QStringLiteral("style_text_comments"), style_text_comments);
    mapBool(stream, QStringLiteral("disp_comments_below_big_photos"), &disp_comments_below_big_photos);
}

void GalleryCustomTemplateData::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("has_custom_template"), &has_custom_template);
    mapString(stream, QStringLiteral("custom_template_id"), &custom_template_id);
}

void GalleryNavigatorData::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("nav_button_prev"), nav_button_prev);
    mapObject(stream, QStringLiteral("nav_button_next"), nav_button_next);
}

XmlMapping *WebCompGalleryData::copyFrom(const XmlMapping *other)
{
    // A null pointer or an object of another type fails the cast and leaves this gallery as it
    // was. The return value is the same either way, so it does not tell whether anything was
    // copied.
    if (const auto *source = dynamic_cast<const WebCompGalleryData *>(other)) {
        copyBaseFrom(source);
        data_depend_lang = source->data_depend_lang;
        images = source->images;
        thumbnail_graphical_properties = source->thumbnail_graphical_properties;
        big_thumbnail = source->big_thumbnail;
        navigator = source->navigator;
        is_default = source->is_default;
        id_modif_gallery_thumb_pages = source->id_modif_gallery_thumb_pages;
    }
    return this;
}

const char *WebCompGalleryData::languageDataClassName() const
{
    return "ImageGalleryLanguageDependantData";
}

void WebCompGalleryData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("images"), images);
    mapObject(stream, QStringLiteral("thumbnail_graphical_properties"), thumbnail_graphical_properties);
    mapObject(stream, QStringLiteral("big_thumbnail"), big_thumbnail);
    mapObject(stream, QStringLiteral("navigator"), navigator);
    mapBool(stream, QStringLiteral("is_default"), &is_default);
    mapString(stream, QStringLiteral("id_modif_gallery_thumb_pages"), &id_modif_gallery_thumb_pages);
}

// The version is ignored. The older album lives only for the length of this call; the object
// handed back is the separate one that its own conversion creates, or null if that fails.
XmlMapping *WebCompGalleryData::convertToCurrent(double)
{
    auto album = std::make_unique<WebCompPhotoAlbumData>();
    album->copyBaseFrom(this);
    // The album's conversion reports texts it cannot take to its parent page, so it needs the page
    // of this gallery.
    album->setParentPage(parentPage());
    // Any mode but 1 keeps the album's conversion from switching to the preview-only layout.
    album->album_photo_mode = 0;

    // Positions of the gallery images whose big picture an earlier image already showed: the album
    // holds each picture once, so their texts are left out to keep every later text on its photo.
    // A path that leads out of the images folder names no picture, as in a current album.
    QSet<int> repeated;
    // With the big pictures a, b, a, c the album gets a, b, c and position 2 is marked as
    // repeated. The texts at 0, 1 and 3 then become the album's texts 0, 1 and 2, each still on
    // its own picture.
    for (int i = 0; i < images.size(); ++i) {
        if (!album->img_collection.addImageNamed(safeRelativePath(images.at(i).big_image.getRef())))
            repeated.insert(i);
    }

    // A gallery that did not show comments below its big photos passes on no texts at all.
    if (thumbnail_graphical_properties.disp_comments_below_big_photos) {
        const char *albumClass = album->languageDataClassName();
        for (LanguageDependantData *entry : data_depend_lang.items()) {
            if (!entry)
                continue;
            const auto *gallery = dynamic_cast<const ImageGalleryLanguageDependantData *>(entry);
            if (!gallery) {
                // A foreign kind of text is noted on the page, if there is one, and skipped; the
                // other languages still convert.
                if (parentPage())
                    parentPage()->noteUnreadType(entry->className());
                continue;
            }
            // The class name passed is the album's, not the gallery's, because the entry has to
            // hold album texts. A null or differently typed entry fails the cast, and this
            // language is then skipped.
            auto *target =
                dynamic_cast<LanguageDependantDataPhotoAlbum *>(album->dataForLanguage(gallery->lang(), true, albumClass));
            if (!target)
                continue;
            for (int i = 0; i < gallery->items.size(); ++i) {
                if (repeated.contains(i))
                    continue;
                const GalleryItemDescriptionData &item = gallery->items.at(i);
                // The album has one text where the gallery had two. "Lake" and "Summer" become
                // "Lake", a line break and "Summer"; if either is empty the other stands alone
                // without a break. When both are empty an empty text is still added, as leaving it
                // out would move every later text one photo forward.
                QString text = item.description;
                if (!item.description.isEmpty() && !item.comment.isEmpty())
                    text += QLatin1Char('\n');
                text += item.comment;
                ItemDescriptionData description;
                description.setDescription(text);
                target->addItem(description);
            }
        }
    }
    // 2.5 is the version the older album accepts; with another number the result would be null.
    return album->convertToCurrent(2.5);
}
