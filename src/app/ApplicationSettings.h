#pragma once

#include <QString>

// Process-wide application settings and the fixed places of the installation's data.
class ApplicationSettings
{
public:
    // Folder of the interface translation catalogues, relative to the working folder.
    static QString getLanguagesFolder();
    // Folder of the project's own files, in the project and in the generated site.
    static QString getSiteFilesFolderName();
};
