/*
 * Stores an older slide show and converts it by way of a temporary older photo album in
 * preview-only mode. The pictures are reduced to their paths, added to that album in order and
 * given a common size and quality. The album's own conversion then does the rest, and its result,
 * which may be null, is returned as it is.
 */
#include "components/album/WebCompSlideshowData.h"

#include "app/ApplicationSettings.h"
#include "components/album/WebCompPhotoAlbumData.h"
#include "records/XmlMappingStream.h"
#include "references/SynchroStamp.h"

#include <memory>

XML_MAPPING_REGISTER_CLASS(WebCompSlideshowData)

void SlideshowImageList::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("images"), images);
    mapInt(stream, QStringLiteral("slideshow_time"), &slideshow_time);
}

XmlMapping *WebCompSlideshowData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompSlideshowData *>(other)) {
        copyBaseFrom(source);
        link = source->link;
        data.images = source->data.images;
        data.slideshow_time = source->data.slideshow_time;
        freezed_ratio = source->freezed_ratio;
        is_default = source->is_default;
    }
    return this;
}

void WebCompSlideshowData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("link"), link);
    mapObject(stream, QStringLiteral("data"), data);
    mapBool(stream, QStringLiteral("freezed_ratio"), &freezed_ratio);
    mapBool(stream, QStringLiteral("is_default"), &is_default);
}

XmlMapping *WebCompSlideshowData::convertToCurrent(double)
{
    auto album = std::make_unique<WebCompPhotoAlbumData>();
    album->copyBaseFrom(this);
    album->setParentPage(parentPage());
    // Mode 1 asks the album's conversion for the preview-only layout that starts by itself; if
    // that layout cannot be loaded, the result is an ordinary album.
    album->album_photo_mode = 1;
    // Only the path travels; a picture shown twice is kept once, where it came first. A path from
    // the file that leads out of the images folder names no picture, as in a current album.
    for (const ImageReference &picture : std::as_const(data.images))
        album->img_collection.addImageNamed(safeRelativePath(picture.ref()));
    // The album is new, so this is its default of 600, and the pictures get a limit of 600 x 600.
    const int resolution = album->images_max_resolution;
    const int quality = ApplicationSettings::instance()->getImageSettings().getDefaultQuality();
    album->img_collection.setImagesSizeAndQuality(QSize(resolution, resolution), quality);
    return album->convertToCurrent(2.5);
}
