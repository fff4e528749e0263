#pragma once

#include "legacy/WebCompData.h"
#include "records/XmlMappingVector.h"
#include "references/ImageReference.h"
#include "values/TextStyle.h"

#include <QColor>
#include <QSize>
#include <QString>

// One image of an older gallery: its thumbnail and its big picture.
class GalleryImageData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    ImageReference thumbnail_image;
    ImageReference big_image;
    bool enable_long_desc = true;
    QString default_description;
};

// The look of an older gallery's thumbnails, bars and comments; only read and kept.
class GalleryThumbnailProperties : public XmlMapping
{
public:
    GalleryThumbnailProperties();

    void map(XmlMappingStream &stream) override;

    ImageReference thumb_image_bg;
    QColor thumb_color_bg;
    QSize thumb_margin{1, 1};
    bool display_navigation_bar = true;
    bool display_navigation_thumbnails = true;
    int default_diaporama_time = 3;
    QColor color_bg_toolbar{170, 170, 255};
    bool use_custom_comment_color = false;
    QColor color_text_toolbar{255, 255, 255};
    QColor color_bg_comment;
    // "<width>x<height>"; anything else means no fixed size.
    QString photos_format;
    int navbar_layout = 0;
    TextStyle style_text_comments;
    bool disp_comments_below_big_photos = true;
};

// The template chosen for an older gallery's big-photo view.
class GalleryCustomTemplateData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    bool has_custom_template = false;
    QString custom_template_id;
};

// The pictures of an older gallery's previous and next buttons.
class GalleryNavigatorData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    ImageReference nav_button_prev;
    ImageReference nav_button_next;
};

// An image gallery of an older page file; it opens as an ordinary photo album of its big pictures.
class WebCompGalleryData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Any version converts: the album it goes through is always asked for the current one.
    XmlMapping *convertToCurrent(double version) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;

    XmlMappingVector<GalleryImageData> images;
    GalleryThumbnailProperties thumbnail_graphical_properties;
    GalleryCustomTemplateData big_thumbnail;
    GalleryNavigatorData navigator;
    bool is_default = true;
    QString id_modif_gallery_thumb_pages;
};
