/*
 * Keeps each photo of an album as two references to one image resource, a full-size picture and a
 * thumbnail, and carries them from the saved record to the published album. Changes to size, crop
 * or rotation go through a copy of the reference's transformation, which is put back and then
 * committed. Visitors collect images, links, glyphs and search words, and one kind of visitor also
 * fills in the publication names that the Flash XML writes later. The collection keeps album
 * order, which also decides which texts and which index a photo gets.
 */
#include "components/album/PhotoAlbumImage.h"

#include "components/album/VrenkDataPhotoAlbum.h"
#include "generation/GenerationContext.h"
#include "references/GlyphSink.h"
#include "generation/ProjectGeneration.h"
#include "references/SearchWordSink.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "references/VirtualFolderNode.h"
#include "util/WebText.h"

#include <QImage>
#include <QImageReader>

namespace {

// toFlashXml() turns "#" back into an empty code, so both places must agree on the marker.
QString textKey(const QString &lang)
{
    return lang.isEmpty() ? QStringLiteral("#") : lang;
}

// The markup of a text, carried as character references.
QString flashText(QString text)
{
    // The ampersand goes first, or the "&" of a fresh "&lt;" would be escaped again. The line
    // break goes last, so that its "<br>" stays markup: "a<b" followed by a new line becomes
    // "a&lt;b<br>" before the final encoding.
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return encodeHtmlEntities(text, false);
}

// The picture's size as its file tells it; GIF files are decoded, since their header may lie.
QSize storedSize(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoDetectImageFormat(true);
    if (reader.format().toLower() == "gif")
        return reader.read().size();
    // Asks for the size without decoding the picture. An unreadable file gives an invalid size and
    // a GIF that fails to decode gives 0 x 0; squareCrop() treats both as unknown.
    return reader.size();
}

} // namespace

PhotoAlbumImage::~PhotoAlbumImage() = default;

// Neither the texts nor the index are mapped here: the collection fills the texts from the
// language data and sets the index when a visitor comes.
void PhotoAlbumImage::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("img_name"), &img_name);
    // A name that leads out of the images folder names no picture of the site.
    if (stream.isReading())
        img_name = img_name.isEmpty() ? QString() : safeRelativePath(img_name);
    mapObject(stream, QStringLiteral("ref_img"), ref_img);
    mapObject(stream, QStringLiteral("ref_img_thumb"), ref_img_thumb);
    mapBool(stream, QStringLiteral("has_custom_tooltip"), &has_custom_tooltip);
    mapObject(stream, QStringLiteral("img_link"), img_link);
}

void PhotoAlbumImage::setImageName(const QString &name)
{
    img_name = name;
    ref_img.setRef(name);
    ref_img_thumb.setRef(name);
    ref_img_thumb.commitModification();
}

void PhotoAlbumImage::setThumbnailCrop(const QRectF &crop)
{
    // This is a local copy, so the new crop counts only once setTransformation() puts it back.
    // Starting from the current transformation keeps its other settings, such as rotation and
    // quality.
    ImageTransformation transformation = ref_img_thumb.transformation();
    transformation.setCrop(crop);
    ref_img_thumb.setTransformation(transformation);
    ref_img_thumb.commitModification();
}

PhotoAlbumItemText PhotoAlbumImage::textsForLanguage(const QString &lang) const
{
    // A language without an entry gives default-constructed texts, and the lookup adds nothing to
    // the map.
    return texts.value(textKey(lang));
}

void PhotoAlbumImage::setTextsForLanguage(const QString &lang, const PhotoAlbumItemText &itemTexts)
{
    texts.insert(textKey(lang), itemTexts);
}

void PhotoAlbumImage::rotate(int angle)
{
    for (ImageReference *reference : {&ref_img, &ref_img_thumb}) {
        ImageTransformation transformation = reference->transformation();
        // The angle is subtracted, and 360 is added first because % keeps the sign of a negative
        // number in C++. With 90, a rotation of 0 becomes 270 and 270 becomes 180. The result
        // stays within 0 to 359 for a stored rotation in that range and an angle from 0 to 360.
        transformation.setRotation((transformation.rotation() - angle + 360) % 360);
        // The next thumbnail sizing computes the square of the turned picture.
        transformation.setCrop(QRectF(0, 0, 0, 0));
        reference->setTransformation(transformation);
        reference->commitModification();
    }
}

void PhotoAlbumImage::setImageSizeAndQuality(const QSize &size, int quality)
{
    ref_img.setImageSize(size);
    // Read after setImageSize(), so that anything that call changes in the transformation is not
    // overwritten by an older copy below.
    ImageTransformation transformation = ref_img.transformation();
    transformation.setKeepRatio(true);
    transformation.setQuality(quality);
    transformation.setLimitMaxIsRealSize(true);
    ref_img.setTransformation(transformation);
    ref_img.commitModification();
}

QRectF PhotoAlbumImage::squareCrop(const QSize &size)
{
    // A picture that cannot be read, or decodes to nothing, is shown whole.
    if (size.width() <= 0 || size.height() <= 0)
        return QRectF(0, 0, 100, 100);
    const double w = size.width();
    const double h = size.height();
    const double s = qMin(w, h);
    // The parts are whole percentages, rounded down, so offset plus extent does not pass 100. A
    // 400 x 300 picture has s = 300 and gives x = 12 (from 12.5), y = 0, width 75 and height 100;
    // at 300 x 400 the two axes swap.
    return QRectF(int((w - s) * 100 / (2 * w)), int((h - s) * 100 / (2 * h)), int(s * 100 / w), int(s * 100 / h));
}

void PhotoAlbumImage::setThumbnailSizeAndQuality(const QSize &size, int quality)
{
    ImageTransformation transformation = ref_img_thumb.transformation();
    QRectF crop = transformation.crop();
    // A crop without a positive width and height counts as missing. rotate() relies on this when
    // it sets a zero crop; a crop set by setThumbnailCrop() with a real extent is kept.
    if (!(crop.width() > 0 && crop.height() > 0)) {
        // Stays invalid when no project is open, which makes squareCrop() choose the whole
        // picture.
        QSize pictureSize(-1, -1);
        if (WebProject *project = WebProject::currentProject())
            pictureSize = storedSize(project->projectContext().imagesPath() + ref_img_thumb.ref());
        crop = squareCrop(pictureSize);
    }
    // The computed crop is stored with the thumbnail, so the next sizing finds it and does not
    // read the file again until something resets it.
    transformation.setCrop(crop);
    transformation.setQuality(quality);
    transformation.setSize(size);
    transformation.setKeepRatio(true);
    transformation.setLimitMaxIsRealSize(true);
    ref_img_thumb.setTransformation(transformation);
    ref_img_thumb.commitModification();
}

// Names other than JPEG ones get ".jpg" added after their own extension, so "a.png" and "a.jpg" do
// not end up with the same name; "a.JPG" and a name without a dot stay as they are. The folder is
// simply put in front and must bring its own separator: "album/" and "a.png" give
// "album/a.png.jpg" and "album/th_a.png.jpg". A publication name that is already set is kept.
void PhotoAlbumImage::assignPublicationNames(const QString &folder)
{
    QString name = img_name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString extension = name.mid(dot + 1).toLower();
        if (extension != QLatin1String("jpg") && extension != QLatin1String("jpeg"))
            name += QLatin1String(".jpg");
    }
    if (ref_img.publication().isEmpty())
        ref_img.setPublication(folder + name);
    if (ref_img_thumb.publication().isEmpty())
        ref_img_thumb.setPublication(folder + QLatin1String("th_") + name);
}

QString PhotoAlbumImage::displayName(WebProject *project) const
{
    if (!project || !project->imagesDirectory())
        return QString();
    return project->imagesDirectory()->getFileRecord(img_name).vName();
}

// The visitor's kind decides what it gets to see. Kind 17 ends early, kind 4 receives names
// instead of image visits, kind 3 skips the full-size picture, and the remaining kinds see both
// pictures and the link. Kind 18 takes that last path too and then goes on to the search words.
void PhotoAlbumImage::acceptVisitor(const QString &folder, SiteVisitor *visitor)
{
    if (!visitor)
        return;
    const QString &owner = visitor->ownerName();
    switch (visitor->kind()) {
    // Only the characters of the shown name, the parentheses and a space are collected, in the
    // album's comment font, and only for albums that use vector text. No image or link is visited.
    case 17: {
        const auto *album = dynamic_cast<const VrenkDataPhotoAlbum *>(visitor->currentData());
        WebProject *project = WebProject::currentProject();
        if (album && album->useVectorText() && project && visitor->glyphCollector())
            visitor->glyphCollector()->addText(displayName(project) + QLatin1String("() "), false, false,
                                               album->design.comment_font_family);
        return;
    }
    case 4:
        assignPublicationNames(folder);
        visitor->visitHyperLink(img_link, owner);
        break;
    case 3:
        visitor->visitImageReference(ref_img_thumb, owner);
        visitor->visitHyperLink(img_link, owner);
        break;
    default:
        visitor->visitImageReference(ref_img, owner);
        visitor->visitImageReference(ref_img_thumb, owner);
        visitor->visitHyperLink(img_link, owner);
        break;
    }
    if (visitor->kind() != 18 || !visitor->searchWordCollector())
        return;
    WebProject *project = WebProject::currentProject();
    const auto *component = dynamic_cast<const VrenkDataGeneric *>(visitor->currentData());
    if (!project || !component)
        return;
    const SearchIndexationSettings &settings = project->generalSettings().searchIndexationSettings();
    // The file name is indexed only when image indexing and file name indexing are both switched
    // on.
    if (!settings.isImageIndexationEnabled() || !settings.isImageFilenameIndexationEnabled())
        return;
    // The resource key stands in as the text when the images folder has no node for it.
    QString text = ref_img.ref();
    if (VirtualFolderNode *images = project->imagesDirectory()) {
        if (VirtualFolderNode *node = images->findByKey(text))
            text = node->name();
    }
    // The entry's key joins the component and the photo's position, such as "abc-2" for the third
    // photo of component "abc". It depends on the index that the collection sets just before this
    // call.
    visitor->searchWordCollector()->addText(QStringLiteral("all"), text,
                                            component->unid + QLatin1Char('-') + QString::number(index), 3);
}

// The publication names are written as they stand, so they must have been assigned before this
// runs, as acceptVisitor() does for kind 4. Without a project the shown name falls back to
// img_name.
QString PhotoAlbumImage::toFlashXml(GenerationContext *context) const
{
    WebProject *project = context ? context->getProject() : nullptr;
    const QString vname = project ? displayName(project) : img_name;
    const QString close = QStringLiteral("\" />\n");
    QString block = QStringLiteral("<img>\n");
    block += QLatin1String("<big v=\"") + ref_img.publication() + close;
    block += QLatin1String("<mini v=\"") + ref_img_thumb.publication() + close;
    block += QLatin1String("<img_name v=\"") + img_name + close;
    block += QLatin1String("<img_vname v=\"") + encodeHtmlEntities(vname, false) + close;
    block += QLatin1String("<has_custom_tooltip v=\"") + QString::number(has_custom_tooltip ? 1 : 0) + close;
    block += img_link.toFlashXml(context, QStringLiteral("link"), nullptr);
    // The map is sorted by language key, so the same texts come out in the same order each time.
    // Empty descriptions and tooltips are left out.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString lang = it.key() == QLatin1String("#") ? QString() : it.key();
        // Passing both values in one arg() call fills the places in a single pass, so a "%1" or
        // "%2" typed into a description is left alone.
        if (!it.value().description.isEmpty())
            block += QStringLiteral("<desc lang=\"%1\" v=\"%2\" />\n").arg(lang, flashText(it.value().description));
        if (!it.value().tooltip.isEmpty())
            block += QStringLiteral("<tooltip lang=\"%1\" v=\"%2\" />\n").arg(lang, flashText(it.value().tooltip));
    }
    block += QLatin1String("</img>\n");
    return block;
}

PhotoAlbumImageCollection::~PhotoAlbumImageCollection() = default;

void PhotoAlbumImageCollection::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("images"), images);
}

QString PhotoAlbumImageCollection::imageNameAt(int position) const
{
    // Any position outside the list gives an empty name, so callers need not check the range
    // first.
    if (position < 0 || position >= images.size())
        return QString();
    return images.at(position).img_name;
}

int PhotoAlbumImageCollection::indexOf(const QString &name) const
{
    for (int i = 0; i < images.size(); ++i) {
        if (images.at(i).img_name == name)
            return i;
    }
    return -1;
}

QStringList PhotoAlbumImageCollection::imageNames() const
{
    QStringList names;
    for (const PhotoAlbumImage &image : images)
        names.append(image.img_name);
    return names;
}

bool PhotoAlbumImageCollection::addImageNamed(const QString &name)
{
    // Names stay unique only through this method; addImage() appends without looking for a
    // duplicate.
    if (contains(name))
        return false;
    PhotoAlbumImage image;
    image.setImageName(name);
    images.append(image);
    return true;
}

bool PhotoAlbumImageCollection::removeImage(const QString &name)
{
    // Takes out the first match only, so a second photo of the same name, added through
    // addImage(), would remain.
    const int position = indexOf(name);
    if (position < 0)
        return false;
    images.removeAt(position);
    return true;
}

void PhotoAlbumImageCollection::setThumbnailsSizeAndQuality(const QSize &size, int quality)
{
    for (PhotoAlbumImage &image : images)
        image.setThumbnailSizeAndQuality(size, quality);
}

void PhotoAlbumImageCollection::setImagesSizeAndQuality(const QSize &size, int quality)
{
    for (PhotoAlbumImage &image : images)
        image.setImageSizeAndQuality(size, quality);
}

void PhotoAlbumImageCollection::setTextsFromLanguageData(const VrenkLanguageDataPhotoAlbum *languageData)
{
    if (!languageData)
        return;
    const QVector<PhotoAlbumItemText> items = languageData->items;
    const QString lang = languageData->lang;
    // Texts are matched to photos by position, not by name, so both lists must be in the same
    // order. With five photos and three texts, the last two photos keep what they had; surplus
    // texts are ignored.
    for (int p = 0; p < images.size() && p < items.size(); ++p)
        images[p].setTextsForLanguage(lang, items.at(p));
}

void PhotoAlbumImageCollection::acceptVisitor(const QString &folder, SiteVisitor *visitor)
{
    for (int p = 0; p < images.size(); ++p) {
        // Renumbered on each visit, since adding or removing photos shifts the positions and the
        // search entries are keyed by this index.
        images[p].index = p;
        images[p].acceptVisitor(folder, visitor);
    }
}

void PhotoAlbumImageCollection::registerImagesForGeneration(GenerationContext *context,
                                                            const VrenkDataPhotoAlbum *album)
{
    ProjectGeneration *generation = context ? context->getProjectGeneration() : nullptr;
    if (!generation || !album)
        return;
    // The full-page layout counts only while the design has it switched on, whereas the main
    // layout always counts. An enabled plugin needs both pictures whatever the zones say. If only
    // the main layout has a preview zone and no selector exists, the full-size pictures are
    // registered and the thumbnails are not.
    const bool fullPage = album->design.b_has_fullpage_config;
    const bool viewer = album->plugin.isEnabled();
    const bool big = (fullPage && album->config_fullpage.has_zone_preview) || album->config.has_zone_preview || viewer;
    const bool thumbnail =
        (fullPage && album->config_fullpage.has_zone_selector) || album->config.has_zone_selector || viewer;
    // Iterates by reference because the addresses of the album's own references are handed over; a
    // loop copy would leave pointers to an object that is already gone.
    for (PhotoAlbumImage &image : images) {
        if (big)
            generation->registerImage(context, &image.ref_img, ImageGenerationOptions());
        if (thumbnail)
            generation->registerImage(context, &image.ref_img_thumb, ImageGenerationOptions());
    }
}

void PhotoAlbumImageCollection::writeFlashXml(GenerationContext *context) const
{
    if (!context)
        return;
    context->writeDataLine(QStringLiteral("<images id=\"images\">"));
    for (const PhotoAlbumImage &image : images)
        context->writeDataLine(image.toFlashXml(context));
    context->writeDataLine(QStringLiteral("</images>"));
}
