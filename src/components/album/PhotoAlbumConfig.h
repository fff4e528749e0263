#pragma once

#include "components/album/PhotoAlbumZone.h"
#include "records/XmlMapping.h"

#include <QImage>
#include <QMap>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

class PhotoAlbumDesignSettings;
class QPainter;

// One picture loaded for an album's preview.
struct PhotoAlbumCachedImage
{
    QImage image;
    // What the entry was made for, so that a reload can tell whether it is out of date.
    QRectF crop{0, 0, 0, 0};
    int width = 0;
    int height = 0;
    int rotation = 0;
};

// The album's loaded pictures by image name; the first image is kept under "$first_image".
using PhotoAlbumImageCache = QMap<QString, PhotoAlbumCachedImage>;

// The layout of a photo album: which of its selector, preview and comment zones
// show, where they lie, and how the selector's thumbnails and buttons are laid out.
class PhotoAlbumConfig : public XmlMapping
{
public:
    PhotoAlbumConfig();

    void map(XmlMappingStream &stream) override;

    // 0 selector, 1 preview, 2 comment; null for any other index.
    PhotoAlbumZone *getZone(int index);
    QString writeFlashXml(const QString &elementName) const;

    // Loads the first shipped layout whose file name ends with nameEnd; the record
    // is unchanged when none loads.
    bool loadTemplate(const QString &nameEnd);
    static QString templateFolder();

    // Geometry of the selector zone's parts.
    QRect selectorArea(const QRect &selector) const;
    double thumbnailSize(const QRect &selector) const;
    static int navButtonSize() { return 25; }
    QRect navBarRect(const PhotoAlbumDesignSettings &design, const QRect &selector, int buttons,
                     bool *horizontal = nullptr) const;
    // -1 when the layout has no selector.
    int thumbnailsPerPage(const QRect &selector) const;

    // The schematic album drawn before it is generated.
    void paintAlbumBackground(QPainter *painter, const PhotoAlbumDesignSettings &design, const QRect &rect) const;
    void paintSelectorZone(QPainter *painter, const PhotoAlbumDesignSettings &design, const QRect &rect,
                           int *count = nullptr, const QStringList *names = nullptr,
                           const PhotoAlbumImageCache *cache = nullptr) const;
    void paintPreviewZone(QPainter *painter, const PhotoAlbumDesignSettings &design, const QRect &rect,
                          const PhotoAlbumImageCache *cache = nullptr) const;
    void paintPreviewImage(QPainter *painter, const PhotoAlbumDesignSettings &design, const QRect &rect,
                           const PhotoAlbumImageCache *cache = nullptr) const;
    void paintCommentZone(QPainter *painter, const PhotoAlbumDesignSettings &design, const QRect &rect) const;
    void paintCommentText(QPainter *painter, const PhotoAlbumDesignSettings &design, const QRect &rect,
                          const QString &text) const;

    int thumbnail_size = 90;
    bool thumbnail_size_is_percent = true;
    int selector_images_spacing_percent = 10;
    bool selector_has_increase_button = true;
    bool selector_has_diaporama_button = true;
    bool selector_has_navigation_buttons = true;
    bool selector_keep_size_when_window_resizing = true;
    bool comment_is_included = true;
    // Side of the preview holding an included comment: 1 top, 5 right, 7 bottom, else left.
    int comment_included_align = 1;
    bool has_zone_selector = true;
    bool has_zone_preview = true;
    bool has_zone_comment = true;
    // 1 horizontal, 0 vertical; stored as a number.
    int nav_has_horizontal_flow = 1;
    // Side of the selector holding the button bar: 1 top, 3 left, 5 right, 7 bottom.
    int orientation_nav_buttons = 1;
    PhotoAlbumZone conf_rect_selector;
    PhotoAlbumZone conf_rect_img;
    PhotoAlbumZone conf_rect_text;
    // Never stored in page files; copied with the record and written into the Flash version.
    int size_nav_buttons = 35;

private:
    // Grid of the selector's thumbnails; 1 x 1 when no thumbnail fits a step.
    void gridSize(const QRect &area, double step, int *columns, int *rows) const;
};
