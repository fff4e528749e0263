#pragma once

#include <QString>

// What the model and the generation ask of the installed program: a few of its settings and its
// version. The application installs its own where the program starts; until then, and in a
// program that installs none, these answers stand, all of them empty.
class ProgramSettings
{
public:
    virtual ~ProgramSettings() = default;

    static const ProgramSettings &current();
    // The object stays the program's until another is installed; null brings the defaults back.
    static void install(const ProgramSettings *settings);

    // The name filter of the image files a project's images folder lists.
    virtual QString imageFileFilter() const { return QString(); }
    // What the published names of the pages without a name of their own start with.
    virtual QString generatedFilePrefix() const { return QString(); }
    // The data folder's folder of the files every project is made with.
    virtual QString resourcesProjectFolder() const { return QString(); }
    // The quality of the images the generation writes; -1 lets the writer choose.
    virtual int defaultImageQuality() const { return -1; }
    // The version number of the running installation.
    virtual QString versionNumber() const { return QString(); }
    // major.minor.build as the data folder's version file states it; empty when it states none.
    virtual QString versionFileNumber() const { return QString(); }
};
