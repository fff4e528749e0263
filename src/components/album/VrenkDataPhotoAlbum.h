#pragma once

#include "components/album/GalleryPluginSettings.h"
#include "components/album/PhotoAlbumConfig.h"
#include "components/album/PhotoAlbumDefinitionFile.h"
#include "components/album/PhotoAlbumDesignSettings.h"
#include "components/album/PhotoAlbumImage.h"
#include "components/common/VrenkDataGeneric.h"

#include <QString>

class VrenkLanguageDataPhotoAlbum;

// Data of the photo album component: project images shown as thumbnails, a
// preview and comments in the page or in a full page, or handed to an outside
// gallery viewer, with their texts per language.
class VrenkDataPhotoAlbum : public VrenkDataGeneric
{
public:
    VrenkDataPhotoAlbum();
    VrenkDataPhotoAlbum(const VrenkDataPhotoAlbum &other) = default;
    VrenkDataPhotoAlbum &operator=(const VrenkDataPhotoAlbum &other) = default;
    ~VrenkDataPhotoAlbum() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    WysiwygModuleGeneric *createModule() override;
    bool hasBackground() const override { return true; }
    bool isHtmlOverlay() const override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    // The gallery block of the Flash-version record: both layouts and the photos.
    void writeGalleryXml(GenerationContext *context);
    // The photos, thumbnails and full-page background that the page's album needs.
    void registerImages(GenerationContext *context);

    // The texts of that language; created when missing and the flag allows it.
    VrenkLanguageDataPhotoAlbum *getLanguageData(const QString &code, bool create = true);
    // A copy of photo i; an empty photo outside the album.
    PhotoAlbumImage getImage(int index) const;

    // Edge in pixels of the thumbnails of the page layout at the album's size.
    int thumbnailSize() const;
    // JPEG quality of the generated photos and thumbnails.
    int imageQuality() const;
    // The site folder of the album's generated files, ending with "/".
    QString outputFolderName() const;
    void refreshPluginFiles();
    void refreshDefinition();
    // Stores the sizes and quality at which the photos and thumbnails are generated.
    void updateImageSizes();

    PhotoAlbumImageCollection img_collection;
    PhotoAlbumConfig config;
    PhotoAlbumConfig config_fullpage;
    int images_max_resolution = 800;
    int default_diaporama_time = 3;
    // Negative: the program's default quality.
    int custom_image_compression = -1;
    int UI_ThumbnailSize = 0;
    PhotoAlbumDesignSettings design;
    GalleryPluginSettings plugin;
    PhotoAlbumDefinitionFile xml_definition;
};
