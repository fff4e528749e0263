#pragma once

#include "components/album/PhotoAlbumImage.h"
#include "components/album/WebCompPhotoAlbumConfig.h"
#include "legacy/WebCompData.h"
#include "references/ImageReference.h"
#include "values/GradientValue.h"
#include "values/HyperLink.h"

// A photo album of an older page file; older slide shows and galleries also
// convert through one built in memory.
class WebCompPhotoAlbumData : public WebCompData
{
public:
    WebCompPhotoAlbumData();
    ~WebCompPhotoAlbumData() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A current photo album; null for any version but 2.5.
    XmlMapping *convertToCurrent(double version) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;

    WebCompPhotoAlbumConfig config;
    WebCompPhotoAlbumConfig config_fullpage;
    PhotoAlbumImageCollection img_collection;
    // 1: only the preview, which starts the slide show.
    int album_photo_mode = 0;
    GradientValue bg_gradient_fullpage;
    ImageReference bg_img_full_page;
    int type_bg_img_full_page = 0;
    int images_max_resolution = 600;
    bool has_custom_fullpage_button_design = false;
    int custom_image_compression = -1;
    HyperLink return_link_from_fullpage;
    bool random_diaporama_startup = false;
    bool b_add_img_number_to_comments = false;
    bool b_fill_img_name_to_comments = false;
};
