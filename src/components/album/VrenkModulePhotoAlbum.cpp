/*
 * Draws the photo album on the editor's canvas and keeps a cache of loaded pictures for it.
 * reloadThumbnails compares the cache with the album's data, drops outdated entries and asks the
 * loader for what is lacking. Each picture comes back through photoLoaded, which prepares and
 * caches it, and the end of loading triggers a repaint. paint loads nothing itself and works from
 * whatever the cache holds. The size, crop and rotation stored with an entry must be worked out
 * alike when storing and when comparing, or pictures would be reloaded each time.
 */
#include "components/album/VrenkModulePhotoAlbum.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"
#include "components/album/InspectorPhotoAlbum_general.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebProject.h"
#include "resources/AsyncImageLoader.h"

#include <QGraphicsView>
#include <QPainter>
#include <QTransform>
#include <QVector>

#include <algorithm>

namespace {

// Cache key of the large preview picture. Being separate from the photo's name, it lets the first
// photo be cached both as a thumbnail and at preview size.
const QString kFirstImage = QStringLiteral("$first_image");

// A crop without width or height means the whole picture is used.
bool hasArea(const QRectF &crop)
{
    return crop.width() > 0 && crop.height() > 0;
}

} // namespace

VrenkModulePhotoAlbum::VrenkModulePhotoAlbum()
{
    photoLoader = new AsyncImageLoader(this);
    connect(photoLoader, &AsyncImageLoader::loadingFinished, this, &VrenkModulePhotoAlbum::onFinishImagesLoading);
    connect(photoLoader, &AsyncImageLoader::loaded, this, &VrenkModulePhotoAlbum::photoLoaded);
}

VrenkModulePhotoAlbum::~VrenkModulePhotoAlbum()
{
    // Nothing loaded after this point may reach a half-destroyed module.
    photoLoader->stop();
    disconnect(photoLoader, nullptr, this, nullptr);
}

VrenkDataPhotoAlbum *VrenkModulePhotoAlbum::albumData() const
{
    // Null without data or with data of another class, so callers check the result.
    return dynamic_cast<VrenkDataPhotoAlbum *>(data);
}

void VrenkModulePhotoAlbum::reloadThumbnails()
{
    VrenkDataPhotoAlbum *d = albumData();
    if (!d)
        return;
    const QRect inner = d->getInnerRect();
    PhotoAlbumConfig layout = d->config;
    // The container is a local variable, so it is set on a copy of the layout and cleared once the
    // rectangle is known.
    layout.conf_rect_selector.container = &inner;
    const QRect selector = layout.conf_rect_selector.computeRect();
    layout.conf_rect_selector.container = nullptr;
    // Only photos on the first page of thumbnails are requested below; later ones are merely
    // dropped from the cache when outdated.
    visibleThumbnailCount = layout.thumbnailsPerPage(selector);

    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    const QString folder = project->projectContext().imagesPath();
    const int thumbnail = d->thumbnailSize();
    const int larger = std::max(inner.width(), inner.height());
    QVector<ImageLoaderEntry> requests;
    const auto &images = d->img_collection.images;
    // An album emptied, by an undo for one, shows no photo in its large view.
    if (images.isEmpty()) {
        thumbnailCache.remove(kFirstImage);
        firstImageName.clear();
    }
    for (int i = 0; i < images.size(); ++i) {
        const PhotoAlbumImage &photo = images.at(i);
        const QString name = photo.imageName();
        const int rotation = photo.thumbnailRotation();
        const QRectF crop = photo.thumbnailCrop();
        auto found = thumbnailCache.find(name);
        // An entry made with another crop, size or rotation is erased here, so that the check
        // below finds it missing and requests it again.
        if (found != thumbnailCache.end()
            && (found->crop != crop || found->width != thumbnail || found->height != thumbnail
                || found->rotation != rotation))
            thumbnailCache.erase(found);
        if (i < visibleThumbnailCount && !thumbnailCache.contains(name)) {
            int side = thumbnail;
            // The cropped part keeps about the thumbnail's size once the module cuts it out.
            if (hasArea(crop))
                side = int(std::max(thumbnail * 100.0 / crop.width(), thumbnail * 100.0 / crop.height()));
            ImageLoaderEntry request;
            request.key = name;
            request.path = folder + name;
            request.scaledSize = QSize(side, side);
            // Asks for the plain picture, because photoLoaded itself turns and then crops
            // thumbnails.
            request.crop = QRectF(0, 0, 0, 0);
            request.rotation = 0;
            requests.append(request);
        }
        if (i == 0) {
            auto first = thumbnailCache.find(kFirstImage);
            // The crop is not compared, as it applies to the thumbnail and not to the large
            // picture.
            if (first != thumbnailCache.end()
                && (first->width != larger || first->height != larger || first->rotation != rotation))
                thumbnailCache.erase(first);
            if (firstImageName != name || !thumbnailCache.contains(kFirstImage)) {
                // The former first photo goes at once: the new one may never load.
                thumbnailCache.remove(kFirstImage);
                firstImageName = name;
                ImageLoaderEntry request;
                request.key = kFirstImage;
                request.path = folder + name;
                request.scaledSize = QSize(larger, larger);
                request.crop = QRectF(0, 0, 0, 0);
                // Here the loader does the turning, since photoLoaded stores the large picture
                // just as it arrives.
                request.rotation = rotation;
                requests.append(request);
            }
        }
    }
    if (!requests.isEmpty())
        photoLoader->start(requests, false);
}

void VrenkModulePhotoAlbum::photoLoaded(const QString &name, const QImage &image)
{
    VrenkDataPhotoAlbum *d = albumData();
    // A picture may arrive after the album was emptied; it is dropped, which also keeps the access
    // to photo 0 below valid.
    if (!d || d->img_collection.count() == 0)
        return;
    CachedThumbnail entry;
    if (name == kFirstImage) {
        const QRect inner = d->getInnerRect();
        entry.image = image;
        // The same measure as in reloadThumbnails, not the picture's real size, since that is what
        // the next comparison uses.
        entry.width = entry.height = std::max(inner.width(), inner.height());
        entry.rotation = d->img_collection.images.at(0).thumbnailRotation();
    } else {
        const int index = d->img_collection.indexOf(name);
        if (index < 0) {
            // The photo has left the album in the meantime. The picture is kept as loaded, with
            // the entry's default size and crop.
            entry.image = image;
        } else {
            const PhotoAlbumImage &photo = d->img_collection.images.at(index);
            const int rotation = photo.thumbnailRotation();
            const QRectF crop = photo.thumbnailCrop();
            QImage picture = image;
            // Turning comes before cropping, because the crop's percentages are applied to the
            // turned picture.
            if (rotation != 0)
                picture = picture.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
            if (hasArea(crop)) {
                const double w = picture.width();
                const double h = picture.height();
                const double x = w * crop.x() / 100;
                const double y = h * crop.y() / 100;
                // Keeps the cut inside the picture: at a width of 200, a crop starting at 60
                // percent and 50 percent wide begins at 120 and is limited from 100 to 80 pixels.
                const double cw = std::min(w * crop.width() / 100, w - x);
                const double ch = std::min(h * crop.height() / 100, h - y);
                picture = picture.copy(int(x), int(y), int(cw), int(ch));
            }
            entry.image = picture;
            entry.crop = crop;
            entry.rotation = rotation;
            // Records the requested thumbnail edge, which reloadThumbnails compares, even if the
            // cropped picture measures otherwise.
            entry.width = entry.height = d->thumbnailSize();
        }
    }
    thumbnailCache.insert(name, entry);
}

void VrenkModulePhotoAlbum::onFinishImagesLoading()
{
    // One repaint at the end of loading; photoLoaded only fills the cache.
    repaintComponent();
}

void VrenkModulePhotoAlbum::paint(QPainter *painter)
{
    VrenkDataPhotoAlbum *d = albumData();
    if (!d || !painter)
        return;
    paintShadow(painter);
    const QRect inner = d->getInnerRect();
    PhotoAlbumConfig layout = d->config;

    // The clip is remembered because the album replaces it with its inner rectangle and must hand
    // the painter back as it was. The shadow is painted earlier, as it lies outside that
    // rectangle.
    const bool clipped = painter->hasClipping();
    const QRegion previousClip = painter->clipRegion();
    painter->setClipRegion(QRegion(inner), Qt::ReplaceClip);

    layout.paintAlbumBackground(painter, d->design, inner);

    layout.conf_rect_selector.container = &inner;
    const QRect selector = layout.conf_rect_selector.computeRect();
    layout.conf_rect_selector.container = nullptr;
    const QStringList names = d->img_collection.imageNames();
    layout.paintSelectorZone(painter, d->design, selector, &visibleThumbnailCount, &names, &thumbnailCache);

    layout.conf_rect_img.container = &inner;
    const QRect preview = layout.conf_rect_img.computeRect();
    layout.conf_rect_img.container = nullptr;
    layout.paintPreviewZone(painter, d->design, preview, &thumbnailCache);

    // A comment zone included in another zone gets no separate painting here.
    if (layout.has_zone_comment && !layout.comment_is_included) {
        layout.conf_rect_text.container = &inner;
        const QRect comment = layout.conf_rect_text.computeRect();
        layout.conf_rect_text.container = nullptr;
        layout.paintCommentZone(painter, d->design, comment);
    }

    painter->setBrush(QBrush());
    // An empty album shows a hint, 20 pixels in from each edge.
    if (d->img_collection.count() == 0)
        paintCaption(painter, inner.adjusted(20, 20, -20, -20),
                     tr("You can create your album by cliking on Add button"));

    // Without an earlier clip, clipping is switched off; otherwise the album's own clip would also
    // cut whatever is painted next.
    if (clipped)
        painter->setClipRegion(previousClip, Qt::ReplaceClip);
    else
        painter->setClipping(false);
}

void VrenkModulePhotoAlbum::initialize(bool isNew)
{
    VrenkModuleGeneric::initialize(isNew);
    VrenkDataPhotoAlbum *d = albumData();
    // Layouts and size come first, since the thumbnail sizes worked out below depend on them.
    if (isNew && d) {
        // A missing template leaves that layout as it was.
        d->config.loadTemplate(QStringLiteral("config_top_00.xml"));
        d->config_fullpage.loadTemplate(QStringLiteral("config_preview_only.xml"));
        d->setSize(QSize(400, 320));
    }
    thumbnailCache.clear();
    reloadThumbnails();
    // Only a new album gets its generation sizes here; an existing one keeps those it has until it
    // is resized.
    if (isNew && d)
        d->updateImageSizes();
}

void VrenkModulePhotoAlbum::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    // The minimum follows the background's corner size, which the update may have changed.
    if (item) {
        const QSize minimum = minimumItemSize();
        item->minimumWidth = minimum.width();
        item->minimumHeight = minimum.height();
    }
    // The refresh after a theme change passes no dump: the images stay as they are.
    if (!previousDump.isEmpty())
        reloadThumbnails();
}

void VrenkModulePhotoAlbum::onResized()
{
    VrenkModuleGeneric::onResized();
    VrenkDataPhotoAlbum *d = albumData();
    if (!d)
        return;
    // The new album size changes both the sizes for generation and the thumbnails on the canvas,
    // so both are renewed before the inspector's list is loaded again.
    d->updateImageSizes();
    reloadThumbnails();
    WysiwygView *view = findWysiwygView();
    if (!view || !view->getInspector())
        return;
    // The list is refreshed only if that sheet exists and has the expected class.
    if (auto *sheet = qobject_cast<InspectorPhotoAlbum_general *>(
            view->getInspector()->getSheet(QStringLiteral("InspectorPhotoAlbum_general"))))
        sheet->loadImageList(d);
}

QStringList VrenkModulePhotoAlbum::getInspectorNames()
{
    return {QStringLiteral("InspectorPhotoAlbum_general"), QStringLiteral("InspectorPhotoAlbum_settings1"),
            QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModulePhotoAlbum::getInspectorTitle() const
{
    return tr("Photo album properties");
}

int VrenkModulePhotoAlbum::getBorderSize(ComponentDataBase *componentData)
{
    return VrenkModuleGeneric::getBorderSize(componentData);
}

QSize VrenkModulePhotoAlbum::minimumItemSize() const
{
    VrenkDataPhotoAlbum *d = albumData();
    // A corner size of 10 gives a minimum of 160 by 160; without album data it is 150 by 150.
    const int side = (d ? d->background.corner_size : 0) + 150;
    return QSize(side, side);
}

WysiwygView *VrenkModulePhotoAlbum::findWysiwygView() const
{
    // An item not yet placed in a scene has no view, so callers must expect null.
    if (!item || !item->scene())
        return nullptr;
    const QList<QGraphicsView *> views = item->scene()->views();
    // The first view of the right class wins; other views on the same scene are passed over.
    for (QGraphicsView *view : views) {
        if (auto *wysiwyg = qobject_cast<WysiwygView *>(view))
            return wysiwyg;
    }
    return nullptr;
}
