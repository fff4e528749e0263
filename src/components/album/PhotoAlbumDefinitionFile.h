#pragma once

#include "references/PluginPackageReference.h"

#include <QString>

class GenerationContext;
class PhotoAlbumConfig;
class QTextStream;
class VrenkDataPhotoAlbum;

// The script, one per album and language, that hands the site's album script the
// album's layout and its photos.
class PhotoAlbumDefinitionFile : public PluginPackageReference
{
public:
    PhotoAlbumDefinitionFile();
    ~PhotoAlbumDefinitionFile() override;

    void buildContent(GenerationPass *pass, QIODevice *device, XmlMapping *owner) override;

    void writeSelectorJs(GenerationContext *context, const VrenkDataPhotoAlbum *album, const PhotoAlbumConfig &config,
                         QTextStream &stream) const;
    void writePreviewJs(GenerationContext *context, const VrenkDataPhotoAlbum *album, const PhotoAlbumConfig &config,
                        QTextStream &stream) const;

    // The whole script for the context's file language.
    static QString scriptText(GenerationContext *context, VrenkDataPhotoAlbum *album);

    const QString &folder() const { return m_folder; }
    const MultilangReference &definitionFile() const { return definition_file; }
    MultilangReference &definitionFile() { return definition_file; }
    int version() const { return m_version; }
};
