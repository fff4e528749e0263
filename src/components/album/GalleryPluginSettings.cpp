/*
 * Produces what a page needs to show a photo album in a Flash gallery: the script block, an XML
 * list of the photos and, if wanted, a full-screen page. refreshPluginFiles names the two
 * generated files, and generatePluginFiles writes them for the context's language. Links and files
 * agree because both take their names from languageFileUrl. Since generatePluginFiles alters the
 * publications of the references while it works and restores them afterwards, no other code may
 * derive a name from them in between. Variables set by the user win over the viewers' defaults.
 */
#include "components/album/GalleryPluginSettings.h"

#include "app/ApplicationSettings.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"
#include "util/Translations.h"
#include "util/WebText.h"
#include "values/LanguageDependantDataPage.h"

#include <QFile>
#include <QTextStream>

namespace {

// These two types have defaults and an XML format of their own. Any other type gets just the
// user's variables and an empty XML file.
const QString kSimpleViewer = QStringLiteral("simpleviewer");
const QString kTiltViewer = QStringLiteral("tiltviewer");

QString fileNameOf(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so the text is taken from 0 and returned whole.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Inside a double-quoted script string.
QString scriptName(QString text)
{
    // Backslashes come first; done later, this would double the ones added for quotes and line
    // ends.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

QString substituted(GenerationContext *context, QString value)
{
    // Works on the by-value copy; without a context or a generation the text comes back unchanged.
    if (ProjectGeneration *generation = context ? context->getProjectGeneration() : nullptr)
        generation->substituteGenerationVariables(context, value);
    return value;
}

// The photos' descriptions of the file language, by position; missing ones empty.
QStringList descriptions(GenerationContext *context, VrenkDataPhotoAlbum *album)
{
    QStringList texts;
    // Even when the album has no record for the language, the list gets one entry per photo, so
    // the XML writers can index it by photo number.
    const VrenkLanguageDataPhotoAlbum *record = album->getLanguageData(context ? context->getDataLanguage() : QString());
    for (int i = 0; i < album->img_collection.count(); ++i)
        texts.append(record ? record->getItem(i).description : QString());
    return texts;
}

} // namespace

GalleryPluginSettings::GalleryPluginSettings() = default;

GalleryPluginSettings::~GalleryPluginSettings() = default;

void GalleryPluginSettings::map(XmlMappingStream &stream)
{
    // The names identify the values in the stream; data stored under an old name no longer matches
    // once it is changed here.
    mapObject(stream, QStringLiteral("plugin_gallery_file"), plugin_gallery_file);
    mapString(stream, QStringLiteral("plugin_gallery_type"), &plugin_gallery_type);
    mapObject(stream, QStringLiteral("plugin_gallery_swf"), plugin_gallery_swf);
    mapObject(stream, QStringLiteral("plugin_gallery_file_fullscreen"), plugin_gallery_file_fullscreen);
    mapBool(stream, QStringLiteral("plugin_gallery_open_in_fullscreen"), &plugin_gallery_open_in_fullscreen);
    mapObject(stream, QStringLiteral("plugin_gallery_swfobject_vars"), plugin_gallery_swfobject_vars);
    mapObject(stream, QStringLiteral("plugin_gallery_xml_vars"), plugin_gallery_xml_vars);
}

bool GalleryPluginSettings::isEnabled() const
{
    // A chosen type is not enough, the viewer movie must be set too.
    return !plugin_gallery_type.isEmpty() && plugin_gallery_swf.isDefined();
}

void GalleryPluginSettings::refreshPluginFiles(const VrenkDataPhotoAlbum *album)
{
    const QString folder = album ? album->outputFolderName() : QString();
    // The names are fixed; albums are kept apart by their folder alone.
    const QPair<MultilangReference *, QString> files[] = {
        {&plugin_gallery_file, QStringLiteral("plugin-gallery.xml")},
        {&plugin_gallery_file_fullscreen, QStringLiteral("plugin-gallery.html")}};
    for (const auto &file : files) {
        file.first->setRef(file.second);
        file.first->setModified(true);
        file.first->commitModification();
        // Built from the reference just set, so it comes last. The folder is put in front without
        // a slash and has to end with one: "album1/" gives "album1/plugin-gallery.xml". Without an
        // album the bare name remains.
        file.first->setPublication(folder + file.first->getRef());
    }
}

void GalleryPluginSettings::acceptVisitor(SiteVisitor *visitor, const VrenkDataPhotoAlbum *album)
{
    // An album without a gallery type shows none of these references to a visitor.
    if (!visitor || plugin_gallery_type.isEmpty())
        return;
    visitor->visitReference(plugin_gallery_file, visitor->ownerName());
    visitor->visitHyperLink(plugin_gallery_swf, visitor->ownerName());
    visitor->visitReference(plugin_gallery_file_fullscreen, visitor->ownerName());
    // The names are renewed after the visits, and only for a visitor of this kind.
    if (visitor->kind() == 6)
        refreshPluginFiles(album);
}

QString GalleryPluginSettings::languageFileUrl(const GenerationContext *context, const MultilangReference &reference)
{
    const QString language = context ? context->getDataLanguage() : QString();
    const QString suffix = language.isEmpty() ? QString() : QLatin1Char('_') + language;
    const QString path = reference.publication();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? path.left(slash + 1) : QString();
    const QString name = path.mid(slash + 1);
    // The language goes before the first dot of the file name: "album1/plugin-gallery.xml" with
    // "fr" becomes "album1/plugin-gallery_fr.xml". Dots in folder names do not count, as the
    // folder was split off before. Without a language the path stays the same.
    return folder + name.section(QLatin1Char('.'), 0, 0) + suffix + QLatin1Char('.')
        + name.section(QLatin1Char('.'), 1);
}

void GalleryPluginSettings::writeFlashVersion(GenerationContext *context) const
{
    if (!context || !isEnabled())
        return;
    // Both values are written whether or not full screen is chosen; the flag tells the reader
    // which case holds.
    context->writeBool(QStringLiteral("plugin_open_fullscreen"), plugin_gallery_open_in_fullscreen);
    context->writeString(QStringLiteral("plugin_fullscreen_url"),
                         languageFileUrl(context, plugin_gallery_file_fullscreen));
}

QString GalleryPluginSettings::fullScreenUrl(const GenerationContext *context) const
{
    // An empty result means that there is no full-screen page to link to.
    if (!isEnabled() || !plugin_gallery_open_in_fullscreen)
        return QString();
    return languageFileUrl(context, plugin_gallery_file_fullscreen);
}

void GalleryPluginSettings::insertDefaultVariable(const QString &name, const QString &value,
                                                  QMap<QString, QString> &variables)
{
    // Keeps a value already present, so the order of calls matters: the user's variables go in
    // first.
    if (!variables.contains(name))
        variables.insert(name, value);
}

QMap<QString, QString> GalleryPluginSettings::viewerVariables(GenerationContext *context,
                                                              const VrenkDataPhotoAlbum *album,
                                                              const QString &dataPath) const
{
    QMap<QString, QString> variables;
    for (const FlashVariable &variable : plugin_gallery_swfobject_vars) {
        // Generation variables are replaced before the encoding, so the text they bring in is
        // encoded too. Backslashes are doubled because swfObjectScript puts the values between
        // quotes as they are.
        QString value = encodeHtmlEntities(substituted(context, variable.value), false);
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        // When a name occurs twice, the later value replaces the earlier one.
        variables.insert(variable.name, value);
    }
    // From here on only gaps are filled. Both viewers get the address of the XML file, but each
    // under its own variable name.
    if (plugin_gallery_type == kSimpleViewer) {
        insertDefaultVariable(QStringLiteral("langOpenImage"),
                              Translations::translateInLanguage("WebCommonMessages", "Open image in your browser",
                                                                context ? context->getContentLanguage() : QString()),
                              variables);
        insertDefaultVariable(QStringLiteral("xmlDataPath"), dataPath, variables);
    } else if (plugin_gallery_type == kTiltViewer) {
        insertDefaultVariable(QStringLiteral("xmlURL"), dataPath, variables);
        insertDefaultVariable(QStringLiteral("useFlickr"), QStringLiteral("false"), variables);
        insertDefaultVariable(QStringLiteral("maxJPGSize"),
                              QString::number(album ? album->images_max_resolution : 0), variables);
        insertDefaultVariable(QStringLiteral("useReloadButton"), QStringLiteral("false"), variables);
    }
    return variables;
}

QString GalleryPluginSettings::swfObjectScript(GenerationContext *context, const VrenkDataPhotoAlbum *album,
                                               bool fullScreen, const QString &elementId,
                                               const QMap<QString, QString> &parameters) const
{
    QString dataPath = languageFileUrl(context, plugin_gallery_file);
    QString movie = plugin_gallery_swf.generatedUrl(context, nullptr, 2);
    // The full-screen page lies in the album's folder, one level below the site root.
    if (fullScreen) {
        // The XML file lies beside the full-screen page, so "album1/plugin-gallery_fr.xml"
        // shortens to "plugin-gallery_fr.xml", while a movie at "files/viewer.swf" is reached as
        // "../files/viewer.swf".
        dataPath = fileNameOf(dataPath);
        movie.prepend(QLatin1String("../"));
    }
    QString script = QLatin1String("var so = new SWFObject(\"") + movie
        + QLatin1String("\", \"\", \"100%\", \"100%\", \"8\", \"\");\n");
    // A QMap runs in key order, so the same settings give the same script each time.
    const QMap<QString, QString> variables = viewerVariables(context, album, dataPath);
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        script += QLatin1String("so.addVariable(\"") + scriptName(it.key()) + QLatin1String("\", \"") + it.value()
            + QLatin1String("\");\n");
    // Names and values are written unchanged. htmlBlock passes one fixed pair and
    // writeFullScreenPage none; text from a user would have to be escaped first.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        script += QLatin1String("so.addParam(\"") + it.key() + QLatin1String("\", \"") + it.value()
            + QLatin1String("\");\n");
    // Comes last, because SWFObject builds the movie element at this call from the variables and
    // parameters added so far.
    script += QLatin1String("so.write(\"") + elementId + QLatin1String("\");\n");
    return script;
}

QString GalleryPluginSettings::htmlBlock(GenerationContext *context, const VrenkDataPhotoAlbum *album) const
{
    if (!context || !album || !context->isOutputEnabled() || !plugin_gallery_swf.isDefined())
        return QString();
    // The album's unid keeps the ids of several albums on one page apart.
    const QString id = QLatin1String("flash-comp-") + album->unid;
    const QMap<QString, QString> parameters{{QStringLiteral("wmode"), QStringLiteral("transparent")}};
    // The div stands before the script, since so.write looks for the element while the script
    // runs.
    return QLatin1String("<div style='width:100%;height:100%' id='") + id + QLatin1String("'></div>\n")
        + QLatin1String("<script type=\"text/javascript\">\n") + QLatin1String("<!--\n")
        + swfObjectScript(context, album, false, id, parameters) + QLatin1String("-->\n")
        + QLatin1String("</script>\n");
}

QString GalleryPluginSettings::fullScreenTemplatePath()
{
    return ApplicationSettings::getResourcesProjectFolder() + QStringLiteral("plugin_gallery/fullscreen_gallery.html");
}

bool GalleryPluginSettings::writeFullScreenPage(GenerationContext *context, const QString &path,
                                                VrenkDataPhotoAlbum *album, QString *writeError) const
{
    FileSystemUtil::mkpath(path);
    QFile templateFile(fullScreenTemplatePath());
    // A page without its template would show nothing: the run says so.
    if (!templateFile.open(QIODevice::ReadOnly)) {
        // Removes a page left by an earlier run, so that it does not pass for the result of this
        // one.
        QFile::remove(path);
        return false;
    }
    QByteArray bytes = templateFile.readAll();
    templateFile.close();
    // The template ends at its first zero byte; without one it is used whole.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QString text = QString::fromUtf8(bytes);

    QString title;
    WebProject *project = context ? context->getProject() : nullptr;
    // The title is the page's title in the data language and stays empty when there is no project,
    // page or record of that type.
    if (WebPageData *generated = project ? project->getPage(context->getPageName(), true) : nullptr) {
        if (auto *record = dynamic_cast<LanguageDependantDataPage *>(
                generated->languageData(context->getDataLanguage(), false)))
            title = encodeHtmlEntities(record->webTitle(), true);
    }
    text.replace(QLatin1String("$$VRENK_TITLE"), title);
    // The template must hold an element with the id "flashcontent", as the script writes the movie
    // into it.
    text.replace(QLatin1String("$$VRENK_FLASH_OBJECT"),
                 swfObjectScript(context, album, true, QStringLiteral("flashcontent"), {}));
    const bool preview = context && context->isPreview();
    // Outside a preview the placeholder is replaced by nothing, so that it does not remain in the
    // page.
    text.replace(QLatin1String("$$VRENK_HEADER"),
                 preview ? QStringLiteral("<!-- saved from url=(0013)about:internet -->\n") : QString());
    return CheckedSaveFile::saveBytes(path, text.toUtf8(), writeError);
}

bool GalleryPluginSettings::writeViewerXmlFile(GenerationContext *context, const QString &path,
                                               VrenkDataPhotoAlbum *album, QString *writeError) const
{
    FileSystemUtil::mkpath(path);
    // The content becomes the real file only through commitOrCancel at the end; a failed open is
    // reported and writes nothing.
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (writeError)
            *writeError = file.errorString();
        return false;
    }
    {
        // The stream lives in a block of its own, so it has handed over all its text and is gone
        // before the file is committed.
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        if (plugin_gallery_type == kSimpleViewer)
            writeSimpleViewerXml(context, album, stream);
        else if (plugin_gallery_type == kTiltViewer)
            writeTiltViewerXml(context, album, stream);
        stream.flush();
    }
    return file.commitOrCancel(writeError);
}

void GalleryPluginSettings::writeTiltViewerXml(GenerationContext *context, VrenkDataPhotoAlbum *album,
                                               QTextStream &stream) const
{
    if (!album)
        return;
    // The full-screen page lies in the album's folder and needs only "photo.jpg"; a page at the
    // site root needs "album1/photo.jpg".
    const QString prefix = plugin_gallery_open_in_fullscreen ? QString() : album->outputFolderName();
    const QStringList texts = descriptions(context, album);
    stream << "<tiltviewergallery>\n<photos>\n";
    // Photo and description belong together by position, so both lists must be walked with the
    // same index.
    for (int i = 0; i < album->img_collection.count(); ++i) {
        const PhotoAlbumImage &photo = album->img_collection.images.at(i);
        // Names and addresses are the user's: a quote or "&" in them must not break the document.
        stream << "<photo " << "imageurl=\"" << toAttributeText(prefix + fileNameOf(photo.ref_img.publication()))
               << "\" "
               << "linkurl=\"" << toAttributeText(photo.img_link.generatedUrl(context, nullptr, 2)) << "\" " << ">\n"
               << "<description>" << encodeHtmlEntities(texts.at(i), false) << "</description>\n"
               << "</photo>\n";
    }
    stream << "</photos>\n</tiltviewergallery>";
}

void GalleryPluginSettings::writeSimpleViewerXml(GenerationContext *context, VrenkDataPhotoAlbum *album,
                                                 QTextStream &stream) const
{
    if (!album)
        return;
    // Unlike the other format, this one keeps the folder in full screen too: "../album1/" there,
    // "album1/" otherwise.
    const QString folder =
        (plugin_gallery_open_in_fullscreen ? QStringLiteral("../") : QString()) + album->outputFolderName();
    stream << "<simpleviewergallery ";
    // An attribute may stand only once in an element: a name given twice keeps its later value,
    // and a user's variable of the name of a default (in any letter case, blanks around it
    // aside) takes the place of the default.
    QStringList names;
    // Two lists run in step and keep the order in which the user entered the variables, which a
    // map would not.
    QStringList values;
    for (const FlashVariable &variable : plugin_gallery_xml_vars) {
        const QString name = variable.name.trimmed();
        const QString value = encodeHtmlEntities(substituted(context, variable.value), false);
        // Letter case counts here. "title" with A and later "title" with B gives one attribute
        // with B, in the place of the first, while "Title" would be a second attribute.
        const qsizetype at = names.indexOf(name);
        if (at >= 0) {
            values[at] = value;
        } else {
            names.append(name);
            values.append(value);
        }
    }
    for (qsizetype i = 0; i < names.size(); ++i)
        stream << names.at(i) << "=\"" << values.at(i) << "\" ";
    // Ignores letter case, so a user's "IMAGEPATH" already suppresses the default imagePath.
    const auto given = [&names](const char *name) { return names.contains(QLatin1String(name), Qt::CaseInsensitive); };
    if (!given("enableRightClickOpen")) {
        const WebProject *project = context ? context->getProject() : nullptr;
        // The default follows the project: "false" if it blocks the right mouse button, otherwise,
        // or without a project, "true".
        const bool blocked = project && project->generalSettings().blockMouseRightClick();
        stream << "enableRightClickOpen=\"" << (blocked ? "false" : "true") << "\" ";
    }
    if (!given("imagePath"))
        stream << "imagePath=\"" << toAttributeText(folder) << "\" ";
    // Thumbnails are given the image folder plus the prefix "th_", for instance "album1/th_".
    if (!given("thumbPath"))
        stream << "thumbPath=\"" << toAttributeText(folder) << "th_\" ";
    stream << ">\n";
    const QStringList texts = descriptions(context, album);
    for (int i = 0; i < album->img_collection.count(); ++i) {
        const PhotoAlbumImage &photo = album->img_collection.images.at(i);
        stream << "<image>\n"
               << "<filename>" << toAttributeText(fileNameOf(photo.ref_img.publication())) << "</filename>\n"
               << "<caption>" << encodeHtmlEntities(texts.at(i), false) << "</caption>\n"
               << "</image>\n";
    }
    stream << "</simpleviewergallery>";
}

bool GalleryPluginSettings::hasVariable(const QVector<FlashVariable> &variables, const QString &name)
{
    // The wanted name is compared without outer blanks and letter case: " ImagePath" finds
    // "imagepath".
    const QString wanted = name.trimmed().toLower();
    for (const FlashVariable &variable : variables) {
        if (variable.name.toLower() == wanted)
            return true;
    }
    return false;
}

void GalleryPluginSettings::generatePluginFiles(GenerationContext *context, VrenkDataPhotoAlbum *album)
{
    if (!isEnabled() || !context || !album)
        return;
    ProjectGeneration *generation = context->getProjectGeneration();
    if (!generation)
        return;

    plugin_gallery_file.setMultilang(true);
    // Publication and modification are put aside because both are changed for the language being
    // written.
    const QString publication = plugin_gallery_file.publication();
    const QString modification = plugin_gallery_file.modification();
    const QString name = languageFileUrl(context, plugin_gallery_file);
    // Files that were never pointed at the album's folder have no name yet.
    if (!plugin_gallery_file.getRef().isEmpty() && !safeRelativePath(name).isEmpty()) {
        // While the up-to-date check runs, the reference carries a changed modification mark ("5"
        // becomes "52") and the name of this language's file.
        plugin_gallery_file.setModification(modification + QLatin1Char('2'));
        plugin_gallery_file.setPublication(name);
        // Registered before the check, so that a file which needs no rewriting is still known as
        // part of the output.
        generation->registerGeneratedFile(name);
        if (!generation->isElementUpToDate(context, &plugin_gallery_file, QString())) {
            generation->notifyFileGenerated(name, false);
            QString writeError;
            // A failure is reported but does not end the method; the full-screen page is still
            // tried.
            if (!writeViewerXmlFile(context, generation->getOutputPath(name), album, &writeError))
                generation->reportFileFailed(name, writeError);
        }
        // Put back after success and failure alike. Otherwise the next language would build on
        // this one's name and give "plugin-gallery_fr_de.xml".
        plugin_gallery_file.setModification(modification);
        plugin_gallery_file.setPublication(publication);
    }

    if (!plugin_gallery_open_in_fullscreen)
        return;
    plugin_gallery_file_fullscreen.setMultilang(true);
    const QString pagePublication = plugin_gallery_file_fullscreen.publication();
    const QString pageName = languageFileUrl(context, plugin_gallery_file_fullscreen);
    // Returning here needs no restoring, since the publication has not been changed yet.
    if (plugin_gallery_file_fullscreen.getRef().isEmpty() || safeRelativePath(pageName).isEmpty())
        return;
    // The same steps as for the XML file, but the modification mark is left alone.
    plugin_gallery_file_fullscreen.setPublication(pageName);
    generation->registerGeneratedFile(pageName);
    if (!generation->isElementUpToDate(context, &plugin_gallery_file_fullscreen, QString())) {
        generation->notifyFileGenerated(pageName, false);
        QString writeError;
        if (!writeFullScreenPage(context, generation->getOutputPath(pageName), album, &writeError))
            generation->reportFileFailed(pageName, writeError);
    }
    // Restores the name without a language, from which languageFileUrl derives the links and the
    // next language's file.
    plugin_gallery_file_fullscreen.setPublication(pagePublication);
}
