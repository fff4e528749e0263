#pragma once

#include "legacy/FlashVariable.h"
#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"
#include "references/MultilangReference.h"
#include "values/HyperLink.h"

#include <QMap>
#include <QString>

class GenerationContext;
class QTextStream;
class SiteVisitor;
class VrenkDataPhotoAlbum;

// An outside Flash gallery viewer that shows an album's photos: which viewer, its
// movie, where it opens, the variables handed to it and the files written for it.
class GalleryPluginSettings : public XmlMapping
{
public:
    GalleryPluginSettings();
    ~GalleryPluginSettings() override;

    void map(XmlMappingStream &stream) override;

    // A viewer is chosen and its movie is linked.
    bool isEnabled() const;
    void refreshPluginFiles(const VrenkDataPhotoAlbum *album);
    void acceptVisitor(SiteVisitor *visitor, const VrenkDataPhotoAlbum *album);
    // The site path of that file for the context's file language.
    static QString languageFileUrl(const GenerationContext *context, const MultilangReference &reference);
    void writeFlashVersion(GenerationContext *context) const;
    QString fullScreenUrl(const GenerationContext *context) const;

    QString swfObjectScript(GenerationContext *context, const VrenkDataPhotoAlbum *album, bool fullScreen,
                            const QString &elementId, const QMap<QString, QString> &parameters) const;
    // A user variable of exactly that name keeps its value.
    static void insertDefaultVariable(const QString &name, const QString &value, QMap<QString, QString> &variables);
    QString htmlBlock(GenerationContext *context, const VrenkDataPhotoAlbum *album) const;
    // False when the file cannot be written whole, which writeError, when given, then says; the
    // former file stays as it was.
    bool writeFullScreenPage(GenerationContext *context, const QString &path, VrenkDataPhotoAlbum *album,
                             QString *writeError = nullptr) const;
    bool writeViewerXmlFile(GenerationContext *context, const QString &path, VrenkDataPhotoAlbum *album,
                            QString *writeError = nullptr) const;
    void writeTiltViewerXml(GenerationContext *context, VrenkDataPhotoAlbum *album, QTextStream &stream) const;
    void writeSimpleViewerXml(GenerationContext *context, VrenkDataPhotoAlbum *album, QTextStream &stream) const;
    // Names compared without case; only the given name is trimmed.
    static bool hasVariable(const QVector<FlashVariable> &variables, const QString &name);
    // Writes the data file and, for a viewer in its own page, that page, each when it changed.
    void generatePluginFiles(GenerationContext *context, VrenkDataPhotoAlbum *album);

    static QString fullScreenTemplatePath();

    MultilangReference plugin_gallery_file;
    HyperLink plugin_gallery_swf;
    MultilangReference plugin_gallery_file_fullscreen;
    QString plugin_gallery_type;
    bool plugin_gallery_open_in_fullscreen = true;
    XmlMappingVector<FlashVariable> plugin_gallery_swfobject_vars;
    XmlMappingVector<FlashVariable> plugin_gallery_xml_vars;

private:
    // The viewer's (encoded) variables, then its defaults.
    QMap<QString, QString> viewerVariables(GenerationContext *context, const VrenkDataPhotoAlbum *album,
                                           const QString &dataPath) const;
};
