#pragma once

#include <QString>

class GenerationPass;
class ImageReference;
class ModificationStamp;
class SynchroStamp;

// Options a writer passes along with an image it registers.
struct ImageGenerationOptions
{
    bool first = false;
    bool second = false;
    bool third = true;
    int value = -1;
};

// One generation of the site into its work folder, as the values and references that
// write files of the site see it. The project generation implements it.
class GenerationRun
{
public:
    virtual ~GenerationRun() = default;

    // The path in the work folder of a file of the site.
    virtual QString getOutputPath(const QString &name) const = 0;
    virtual bool registerGeneratedFile(const QString &name) = 0;
    virtual bool isElementUpToDate(GenerationPass *context, SynchroStamp *stamp, const QString &elementName) = 0;
    virtual bool isFileUpToDate(ModificationStamp *stamp) = 0;
    virtual void notifyFileGenerated(const QString &name, bool upToDate) = 0;
    // A file of the site that could not be made. With a cause (the system's reason), a file
    // that could not be written: the run fails. Without one, as when there is nothing to make it
    // from, the file is only left out, unless a page was writing it.
    virtual void reportFileFailed(const QString &name, const QString &cause = QString()) = 0;
    // Says on the console that a file was written again.
    virtual void reportFileUpdated(const QString &name) = 0;
    virtual bool registerImage(GenerationPass *context, ImageReference *reference,
                               const ImageGenerationOptions &options) = 0;
    virtual const QString &themeStamp() const = 0;
    virtual void substituteVariables(const QString &language, QString &text) const = 0;
};
