#pragma once

#include "references/ImageReference.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class GenerationContext;
class ModificationStamp;
class SynchroStamp;
class WebProject;
class WebSiteSynchronizationStatus;
struct PublicationRequest;

// Options a writer passes along with an image it registers.
struct ImageGenerationOptions
{
    bool first = false;
    bool second = false;
    bool third = true;
    int value = -1;
};

// One image to produce at the end of a generation run.
struct ImageJob
{
    ImageReference reference;
    ImageGenerationOptions options;
};

// One generation of the open site into a work folder, for one preview or
// publication request.
class ProjectGeneration : public QObject
{
    Q_OBJECT

public:
    ProjectGeneration(QObject *parent, PublicationRequest *request, WebSiteSynchronizationStatus *status);

    bool isPreview() const;
    // The project of the request.
    WebProject *getProject() const;

    // The path in the work folder of a file of the site.
    QString getOutputPath(const QString &name) const;
    QStringList getGeneratedFiles() const { return m_generatedFiles; }
    bool registerGeneratedFile(const QString &name);
    // A file that could not be produced is not part of the site.
    void removeGeneratedFile(const QString &name);
    bool isElementUpToDate(GenerationContext *context, SynchroStamp *stamp, const QString &elementName);
    bool isFileUpToDate(ModificationStamp *stamp);
    void notifyFileGenerated(const QString &name, bool upToDate);
    // A file that could not be written: it leaves the run's files and the status,
    // so that the next run rebuilds it and no publication uploads it missing.
    void notifyFileFailed(const QString &name);
    // Says on the console that a file could not be built, then forgets it as above.
    void reportFileFailed(const QString &name);
    bool registerImage(GenerationContext *context, ImageReference *reference, const ImageGenerationOptions &options);

    void substituteVariables(const QString &language, QString &text) const;

signals:
    void consoleInformations(const QString &text);
    void progressMessageChanged(const QString &text);

private:
    PublicationRequest *m_request = nullptr;
    int m_rebuiltCount = 0;
    QString m_siteKey;
    QVector<ImageJob> m_imageJobs;
    QStringList m_generatedFiles;
    WebSiteSynchronizationStatus *m_status = nullptr;
};
