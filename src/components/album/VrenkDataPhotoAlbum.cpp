/*
 * Stores a photo album's settings and photos, works out how large its pictures must be, and writes
 * the album into the generated site. updateImageSizes puts sizes and quality into the image
 * collection, which registerImages later hands to the generation. The HTML and Flash writers both
 * register images and generate the plugin files before they write markup, then let isHtmlOverlay
 * choose between the plugin's block and the album's own viewer. Photo texts live in per-language
 * records and are set on the collection for the context's data language during writing.
 */
#include "components/album/VrenkDataPhotoAlbum.h"

#include "app/ApplicationSettings.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "components/album/VrenkModulePhotoAlbum.h"
#include "generation/GenerationContext.h"
#include "references/GlyphSink.h"
#include "generation/ProjectGeneration.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <algorithm>

XML_MAPPING_REGISTER_CLASS(VrenkDataPhotoAlbum)

VrenkDataPhotoAlbum::VrenkDataPhotoAlbum() = default;

VrenkDataPhotoAlbum::~VrenkDataPhotoAlbum() = default;

WysiwygModuleGeneric *VrenkDataPhotoAlbum::createModule()
{
    return new VrenkModulePhotoAlbum;
}

XmlMapping *VrenkDataPhotoAlbum::copyFrom(const XmlMapping *other)
{
    // A null source or one of another class fails the cast and leaves this album unchanged.
    if (const auto *source = dynamic_cast<const VrenkDataPhotoAlbum *>(other))
        *this = *source;
    return this;
}

void VrenkDataPhotoAlbum::mapMembers(XmlMappingStream &stream)
{
    // The quoted names are the keys of the stored values, so renaming one would leave the value of
    // an already saved page unread.
    mapObject(stream, QStringLiteral("background"), background);
    mapObject(stream, QStringLiteral("config"), config);
    mapObject(stream, QStringLiteral("config_fullpage"), config_fullpage);
    mapObject(stream, QStringLiteral("img_collection"), img_collection);
    mapInt(stream, QStringLiteral("images_max_resolution"), &images_max_resolution);
    mapInt(stream, QStringLiteral("custom_image_compression"), &custom_image_compression);
    mapInt(stream, QStringLiteral("default_diaporama_time"), &default_diaporama_time);
    mapInt(stream, QStringLiteral("UI_ThumbnailSize"), &UI_ThumbnailSize);
    mapObject(stream, QStringLiteral("design"), design);
    // Older pages kept this flag beside the design; it now lives inside it.
    if (stream.isReading()) {
        // Read as text first, because an empty result means there is no old value and the flag
        // just read with the design must stand. This has to follow the mapping of design, which
        // would otherwise overwrite the old value.
        QString stored;
        mapString(stream, QStringLiteral("random_diaporama_startup"), &stored);
        if (!stored.isEmpty())
            mapBool(stream, QStringLiteral("random_diaporama_startup"), &design.random_diaporama_startup);
    }
    mapObject(stream, QStringLiteral("plugin"), plugin);
    mapObject(stream, QStringLiteral("xml_definition"), xml_definition);
}

void VrenkDataPhotoAlbum::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    plugin.acceptVisitor(visitor, this);
    const QString folder = outputFolderName();
    // The album is the visitor's current data only while its photos are visited; clearing it keeps
    // later visits from taking this album as their owner.
    visitor->setCurrentData(this);
    img_collection.acceptVisitor(folder, visitor);
    visitor->setCurrentData(nullptr);
    visitor->visitImageReference(design.bg_img_full_page, visitor->ownerName());
    // A renamed page, or an album copied to another page, takes its script along.
    if (xml_definition.folder() != folder)
        xml_definition.setFolder(folder);
    xml_definition.acceptVisitor(visitor);
    // Kind 17 collects glyphs. The descriptions add their own characters elsewhere, so the digits,
    // slash and space are added here in the same comment font.
    if (visitor->kind() == 17 && useVectorText() && visitor->glyphCollector())
        visitor->glyphCollector()->addText(QStringLiteral("0123456789/ "), true, false, design.comment_font_family);
}

bool VrenkDataPhotoAlbum::isHtmlOverlay() const
{
    // An enabled plugin that opens its gallery in fullscreen does not count as an overlay, so the
    // album then writes its own viewer.
    return plugin.isEnabled() && !plugin.plugin_gallery_open_in_fullscreen;
}

VrenkLanguageDataPhotoAlbum *VrenkDataPhotoAlbum::getLanguageData(const QString &code, bool create)
{
    // The result is null when the record found is of another class. As create defaults to true, a
    // plain call may add a record.
    return dynamic_cast<VrenkLanguageDataPhotoAlbum *>(
        ComponentDataBase::getLanguageData(code, create, QStringLiteral("VrenkLanguageDataPhotoAlbum")));
}

PhotoAlbumImage VrenkDataPhotoAlbum::getImage(int index) const
{
    if (index < 0 || index >= img_collection.count())
        return PhotoAlbumImage();
    return img_collection.images.at(index);
}

int VrenkDataPhotoAlbum::thumbnailSize() const
{
    // The zone needs a container before computeRect, and that container is a local rectangle.
    // Working on a copy keeps this method const, and resetting the pointer leaves no address of
    // the local behind.
    PhotoAlbumConfig layout = config;
    const QRect inner = getInnerRect();
    layout.conf_rect_selector.container = &inner;
    const QRect selector = layout.conf_rect_selector.computeRect();
    layout.conf_rect_selector.container = nullptr;
    return int(layout.thumbnailSize(selector));
}

int VrenkDataPhotoAlbum::imageQuality() const
{
    // Zero counts as a chosen quality; only a negative value falls back to the program's setting,
    // or to 80 when there are no settings.
    if (custom_image_compression >= 0)
        return custom_image_compression;
    const ApplicationSettings *settings = ApplicationSettings::instance();
    return settings ? settings->getDefaultImageQuality() : 80;
}

QString VrenkDataPhotoAlbum::outputFolderName() const
{
    // With pageKey "index.wpml" and unid "ab12" the text is first "vrenk_pa_index.wpml_ab12/" and
    // ends as "vrenk_pa_index_p_ab12/". The different suffixes keep a .wpml and a .wtml page of
    // the same name in separate folders.
    QString folder = QLatin1String("vrenk_pa_") + pageKey + QLatin1Char('_') + unid + QLatin1Char('/');
    folder.replace(QLatin1String(".wpml"), QLatin1String("_p"));
    folder.replace(QLatin1String(".wtml"), QLatin1String("_t"));
    return folder;
}

void VrenkDataPhotoAlbum::refreshPluginFiles()
{
    plugin.refreshPluginFiles(this);
}

void VrenkDataPhotoAlbum::refreshDefinition()
{
    refreshPluginFiles();
    xml_definition.refreshDefinitionFile();
}

void VrenkDataPhotoAlbum::updateImageSizes()
{
    const int quality = imageQuality();
    // Thumbnails are generated at 120 pixels or more, even if the page layout shows them smaller.
    int thumbnail = std::max(120, thumbnailSize());
    // One thumbnail size serves both layouts, so the larger need wins. The full page is measured
    // on an assumed 1200 by 700 area: if the page layout needs 90 and the full page 150, the
    // result goes from 120 to 150.
    if (design.b_has_fullpage_config && config_fullpage.has_zone_selector) {
        PhotoAlbumConfig layout = config_fullpage;
        const QRect page(0, 0, 1200, 700);
        layout.conf_rect_selector.container = &page;
        const QRect selector = layout.conf_rect_selector.computeRect();
        layout.conf_rect_selector.container = nullptr;
        thumbnail = std::max(thumbnail, int(layout.thumbnailSize(selector)));
    }
    img_collection.setThumbnailsSizeAndQuality(QSize(thumbnail, thumbnail), quality);
    // A plugin or a full page can show photos larger than the album's area, so the limit is then a
    // square of images_max_resolution, 800 by 800 by default. Otherwise the inner rectangle is
    // enough.
    const QSize bound = plugin.isEnabled() || design.b_has_fullpage_config
        ? QSize(images_max_resolution, images_max_resolution)
        : getInnerRect().size();
    img_collection.setImagesSizeAndQuality(bound, quality);
    // Comes last, so that the collection already holds its new sizes when the definition is
    // refreshed.
    refreshDefinition();
}

void VrenkDataPhotoAlbum::registerImages(GenerationContext *context)
{
    if (!context)
        return;
    img_collection.registerImagesForGeneration(context, this);
    // Without a project generation the photos are still registered, but the full-page background
    // is not.
    if (ProjectGeneration *generation = context->getProjectGeneration()) {
        ImageGenerationOptions options;
        options.second = true;
        generation->registerImage(context, &design.bg_img_full_page, options);
    }
}

void VrenkDataPhotoAlbum::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    // Has to run before the onload call below, which passes on the definition file's
    // modification().
    xml_definition.generate(context, this);
    registerImages(context);
    plugin.generatePluginFiles(context, this);
    writeHtmlBegin(context, zIndex, false);
    // With output disabled the images and files above are still prepared; only the markup is left
    // out.
    if (context->isOutputEnabled()) {
        if (isHtmlOverlay()) {
            context->writeHtmlVersion(plugin.htmlBlock(context, this));
        } else {
            writeHtmlBackground(context, getRect(), false);
            const QRect inner = getInnerRect();
            // A background shadow moves the album's container 6 pixels right and down; its width
            // and height stay those of the inner rectangle.
            const QString shadow = QString::number(background.has_shadow ? 6 : 0);
            img_collection.setTextsFromLanguageData(getLanguageData(context->getDataLanguage()));
            context->writeHtmlVersion(QLatin1String("<div id=\"photo-album-main-") + getHtmlId()
                                      + QLatin1String("\" style=\"position:absolute;z-index:1000;left:") + shadow
                                      + QLatin1String("px;top:") + shadow + QLatin1String("px;width:")
                                      + QString::number(inner.width()) + QLatin1String("px;height:")
                                      + QString::number(inner.height()) + QLatin1String("px;\"></div>"));
            QString folder = outputFolderName();
            // Drops the closing slash, as the script call gets the bare folder name.
            folder.chop(1);
            context->getHtmlVersionOnload() +=
                QLatin1String("KX_loadPhotoAlbum('") + getHtmlId() + QLatin1String("','") + folder
                + QLatin1String("',new Rect(")
                + QStringLiteral("%1,%2,%3,%4").arg(inner.x()).arg(inner.y()).arg(inner.width()).arg(inner.height())
                + QLatin1String("),'") + xml_definition.definitionFile().modification() + QLatin1String("')\n");
        }
    }
    writeHtmlEnd(context);
}

void VrenkDataPhotoAlbum::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    registerImages(context);
    plugin.generatePluginFiles(context, this);
    // The overlay's begin and end calls run in any case; just the plugin's block depends on the
    // output being enabled.
    if (isHtmlOverlay()) {
        writeHtmlOverlayBegin(context, zIndex);
        if (context->isOutputEnabled())
            context->writeLine(plugin.htmlBlock(context, this));
        writeHtmlOverlayEnd(context);
        return;
    }
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompPhotoAlbumData"));
    if (!context->isOutputEnabled())
        return;
    writeFlashBackground(context);
    // A random start counts only if the slideshow also starts with the album.
    context->writeBool(QStringLiteral("random_diaporama_startup"),
                       design.b_diapo_at_startup && design.random_diaporama_startup);
    // The setting is in seconds and is written in thousandths: 3 becomes 3000.
    context->writeInt(QStringLiteral("default_diaporama_time"), default_diaporama_time * 1000);
    plugin.writeFlashVersion(context);
    design.writeFlashXml(context);
    writeGalleryXml(context);
    writeFlashObjectEnd(context);
}

void VrenkDataPhotoAlbum::writeGalleryXml(GenerationContext *context)
{
    if (!context)
        return;
    context->writeDataLine(QStringLiteral("<gallery id=\"gallery_props\">"));
    context->writeDataLine(config.writeFlashXml(QStringLiteral("config_normal_mode")));
    context->writeDataLine(config_fullpage.writeFlashXml(QStringLiteral("config_fullpage_mode")));
    // Must come before the photos are written, so that they carry the texts of the language being
    // generated.
    img_collection.setTextsFromLanguageData(getLanguageData(context->getDataLanguage()));
    img_collection.writeFlashXml(context);
    context->writeDataLine(QStringLiteral("</gallery>"));
}
