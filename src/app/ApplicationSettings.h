#pragma once

#include <QString>
#include <QStringList>

// Process-wide application settings and the fixed places of the installation's data.
class ApplicationSettings
{
public:
    // Folder of the interface translation catalogues, relative to the working folder.
    static QString getLanguagesFolder();
    // Folder of the program's own interface images, relative to the working folder.
    static QString getSkinImagesFolder();
    // Folder of the project's own files, in the project and in the generated site.
    static QString getSiteFilesFolderName();
    // Prefix of the file names generated for pages without a name of their own.
    static QString getGeneratedFilePrefix();
    // Lower-case suffixes of the image formats that can be read.
    static QStringList getReadableImageFormats();
    // Name filter matching every readable image.
    static QString getReadableImageFilter();
    // Folder of the resources copied into projects and generated sites.
    static QString getResourcesProjectFolder();
};
