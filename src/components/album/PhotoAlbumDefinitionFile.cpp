/*
 * Builds the JavaScript that describes one album to the browser: a layout object, then an array of
 * photos. buildContent resolves the page context and the album, scriptText composes the text, and
 * the two write methods supply the selector and preview objects, once for the normal layout and
 * again for the full-page one when that is enabled. Geometry comes from the config passed in,
 * while colours come from the album's single design record, so both layouts share them. Photo
 * texts come from the language record and are matched to photos by position.
 */
#include "components/album/PhotoAlbumDefinitionFile.h"

#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "util/ImageLoadRequest.h"
#include "util/WebText.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace {

QString jsColor(const VrenkColor &color)
{
    return QLatin1Char('\'') + cssColor(color.color()) + QLatin1Char('\'');
}

QString jsBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Adds the quotes and escapes nothing, so the text must already be fit for a double-quoted script
// string. Raw names go through jsStringLiteral instead.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text; "a/b.jpg" gives "b.jpg".
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

PhotoAlbumDefinitionFile::PhotoAlbumDefinitionFile()
{
    m_version = 6;
    setDefinitionFileName(QStringLiteral("photo-album-definition.js"));
}

PhotoAlbumDefinitionFile::~PhotoAlbumDefinitionFile() = default;

// Writes a value in every case, because the caller has already written the key: without a selector
// zone or an album that value is the literal false.
void PhotoAlbumDefinitionFile::writeSelectorJs(GenerationContext *, const VrenkDataPhotoAlbum *album,
                                               const PhotoAlbumConfig &config, QTextStream &stream) const
{
    if (!config.has_zone_selector || !album) {
        stream << "false\n";
        return;
    }
    const PhotoAlbumDesignSettings &design = album->design;
    // Joining the list puts commas between entries and none after the last. With the config's
    // default values the size entry reads th_size:{size:90,percent:true}, and the numeric flow
    // setting becomes a script boolean through the test against 0.
    const QStringList entries{
        QLatin1String("rect:{") + config.conf_rect_selector.toJsString() + QLatin1Char('}'),
        QStringLiteral("th_size:{size:%1,percent:%2}").arg(config.thumbnail_size).arg(jsBool(config.thumbnail_size_is_percent)),
        QLatin1String("th_spacing:") + QString::number(config.selector_images_spacing_percent),
        QLatin1String("nav_but_orient:") + QString::number(config.orientation_nav_buttons),
        QLatin1String("nav_has_horz_flow:") + jsBool(config.nav_has_horizontal_flow != 0),
        QLatin1String("selector_img_border_color:") + jsColor(design.selector_images_border_color),
        QLatin1String("selector_selection_color:") + jsColor(design.selector_selection_color),
        QLatin1String("bg_border_col:") + jsColor(design.selector_border_color),
        QLatin1String("bg_col:") + jsColor(design.selector_bg_color),
        QLatin1String("bg_shadow:") + jsBool(design.selector_bg_shadow),
        QLatin1String("toolbar_border_col:") + jsColor(design.selector_navbar_col_border),
        QLatin1String("toolbar_bg_col1:") + jsColor(design.selector_navbar_col_bg1),
        QLatin1String("toolbar_bg_col2:") + jsColor(design.selector_navbar_col_bg2),
        QLatin1String("toolbar_but_col1:") + jsColor(design.selector_navbar_col_button_normal),
        QLatin1String("toolbar_but_col2:") + jsColor(design.selector_navbar_col_button_over),
        QLatin1String("toolbar_shadow:") + jsBool(design.selector_button_shadow)};
    stream << '{' << entries.join(QLatin1String(",\n")) << "}\n";
}

// Follows the same contract as writeSelectorJs: an object when the zone is shown, otherwise false,
// so the key before it is never left without a value.
void PhotoAlbumDefinitionFile::writePreviewJs(GenerationContext *, const VrenkDataPhotoAlbum *album,
                                              const PhotoAlbumConfig &config, QTextStream &stream) const
{
    if (!config.has_zone_preview || !album) {
        stream << "false\n";
        return;
    }
    const PhotoAlbumDesignSettings &design = album->design;
    // The design's preview_bg_color is published as the border colour, next to the border's size.
    const QStringList entries{QLatin1String("rect:{") + config.conf_rect_img.toJsString() + QLatin1Char('}'),
                              QLatin1String("border_size:") + QString::number(design.preview_border_size),
                              QLatin1String("border_col:") + jsColor(design.preview_bg_color),
                              QLatin1String("shadow:") + jsBool(design.preview_has_shadow)};
    stream << '{' << entries.join(QLatin1String(",\n")) << "}\n";
}

// A null album gives an empty text. A null context is accepted too: the language is then an empty
// string and there is no project.
QString PhotoAlbumDefinitionFile::scriptText(GenerationContext *context, VrenkDataPhotoAlbum *album)
{
    QString text;
    if (!album)
        return text;
    QTextStream stream(&text);
    // This method is static, so the album's own definition file is the object on which the write
    // methods are called.
    const PhotoAlbumDefinitionFile &file = album->xml_definition;
    const PhotoAlbumDesignSettings &design = album->design;
    const VrenkLanguageDataPhotoAlbum *record =
        album->getLanguageData(context ? context->getDataLanguage() : QString(), true);
    // With no language record the list is empty, and the photos below are written with default
    // texts.
    const QVector<PhotoAlbumItemText> items = record ? QVector<PhotoAlbumItemText>(record->items) : QVector<PhotoAlbumItemText>();
    const QString id = album->getHtmlId();

    // Both statements assign to a property of kx_global_photo_album[id], so that entry must
    // already exist when the browser runs this script.
    stream << "kx_global_photo_album[\"" << id << "\"].layout = {";
    stream << "selector:";
    file.writeSelectorJs(context, album, album->config, stream);
    stream << ",preview:";
    file.writePreviewJs(context, album, album->config, stream);
    stream << ',' << jsBoolProperty(QStringLiteral("disp_comment"), design.display_comment_zone);
    stream << ',' << jsBoolProperty(QStringLiteral("disp_comment_img_number"), design.comment_display_ImageNumber);
    stream << ',' << jsBoolProperty(QStringLiteral("disp_comment_img_fn"), design.comment_display_ImageFileName);
    stream << ",has_full_page_config:" << jsBool(design.b_has_fullpage_config);
    // The full-page keys appear only when the flag is set; has_full_page_config, written just
    // before, tells the reader whether to expect them.
    if (design.b_has_fullpage_config) {
        stream << ",selector_fullpage:";
        file.writeSelectorJs(context, album, album->config_fullpage, stream);
        stream << ",preview_fullpage:";
        file.writePreviewJs(context, album, album->config_fullpage, stream);
    }
    stream << ",max_img_resolution:" << album->images_max_resolution;
    stream << ",plugin_fullscreen_url:'" << album->plugin.fullScreenUrl(context) << '\'';
    stream << ",bg_fullpage_grad:" << design.bg_gradient_fullpage.toJsObject();
    stream << ",bg_fullpage_img:'" << design.bg_img_full_page.getUrl(context, false, true) << '\'';
    stream << ",bg_fullpage_img_type:" << design.type_bg_img_full_page;
    // As with the zones, the value is either an object or false, so a disabled slideshow leaves
    // out its time and start options.
    stream << ",diaporama:";
    if (design.enabled_diaporama)
        stream << "{time:" << album->default_diaporama_time << ",\nstartup:" << jsBool(design.b_diapo_at_startup)
               << ",\nrandom:" << jsBool(design.random_diaporama_startup) << "}\n";
    else
        stream << "false\n";
    // No semicolon follows, so the newline is what separates this statement from the next one;
    // keep it if the output is ever compacted.
    stream << "}\n";

    stream << "kx_global_photo_album[\"" << id << "\"].def = [";
    WebProject *project = context ? context->getProject() : nullptr;
    // Without a project the folder is empty, and the thumbnail reference is used as the path by
    // itself.
    const QString imagesFolder = project ? project->projectContext().imagesPath() : QString();
    // Tracks whether a photo has been written, which the index cannot tell: if photo 0 is skipped,
    // photo 1 must still go out without a leading comma.
    bool first = true;
    for (int p = 0; p < album->img_collection.count(); ++p) {
        const PhotoAlbumImage &image = album->img_collection.images.at(p);
        // The index is the photo's place in the collection, not in the output, so a skipped photo
        // does not shift the texts of later ones. With five photos and three texts, the last two
        // get default texts.
        const PhotoAlbumItemText item = p < items.size() ? items.at(p) : PhotoAlbumItemText();
        // A thumbnail that cannot be read has no size to lay out: the photo is left out.
        const QSize source = readImageSize(imagesFolder + image.ref_img_thumb.ref());
        if (source.width() <= 0 || source.height() <= 0)
            continue;
        // The script lays the photo out at the size it is published with: a turned photo is
        // drawn turned, not squashed into the unturned frame.
        QSize size = ProjectGeneration::publishedImageSize(source, image.ref_img.transformation());
        // When no usable published size comes back, the thumbnail's own size, already known to be
        // positive, is used.
        if (size.width() <= 0 || size.height() <= 0)
            size = source;
        if (!first)
            stream << ',';
        first = false;
        // The thumbnail and the full image are published under the same file name, taken from the
        // full image; only their modification values come from separate references.
        const QString name = fileNameOf(image.ref_img.publication());
        // Names are the user's: written as script strings, whatever quotes or letters they hold.
        const QStringList entries{
            QLatin1String("th:") + jsStringLiteral(name),
            QLatin1String("fn:") + jsStringLiteral(name),
            QLatin1String("mod_th:") + jsStringLiteral(image.ref_img_thumb.modification()),
            QLatin1String("mod:") + jsStringLiteral(image.ref_img.modification()),
            QStringLiteral("size:{w:%1,h:%2}").arg(size.width()).arg(size.height()),
            QLatin1String("comment:") + quoted(textToScriptHtml(item.description)),
            QLatin1String("tooltip:") + quoted(textToScriptHtml(item.tooltip)),
            QLatin1String("url:") + jsStringLiteral(image.img_link.hrefUrl(context, project))};
        stream << '{' << entries.join(QLatin1String(",\n")) << "}\n";
    }
    stream << "];";
    stream.flush();
    return text;
}

// The owner must be a photo album; with any other owner the cast gives null, scriptText returns an
// empty text and nothing is added to the device.
void PhotoAlbumDefinitionFile::buildContent(GenerationPass *pass, QIODevice *device, XmlMapping *owner)
{
    // The page context generating the package; without one the file holds no page data.
    auto *context = dynamic_cast<GenerationContext *>(pass);
    if (!device)
        return;
    const QString text = scriptText(context, dynamic_cast<VrenkDataPhotoAlbum *>(owner));
    device->write(text.toUtf8());
}
