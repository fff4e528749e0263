#pragma once

#include "references/GenerationRun.h"
#include "references/ImageReference.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <atomic>

class ColourPalette;
class GenerationContext;
class GenerationRequest;
class GenerationState;
class ModificationStamp;
class SynchroStamp;
class WebPageData;
class WebProject;
class WebSiteEntry;
class WebSiteSynchronizationStatus;
class WebSpace;

// One image to produce at the end of a generation run.
struct ImageJob
{
    ImageReference reference;
    ImageGenerationOptions options;
};

// One generation of the open site into a work folder, for one preview or
// publication request, which outlives the run.
class ProjectGeneration : public QObject, public GenerationRun
{
    Q_OBJECT

public:
    ProjectGeneration(QObject *parent, const GenerationRequest &request, WebSiteSynchronizationStatus *status);

    // First step of a run, in the thread that starts it: resets the run and
    // builds the font library of the Flash version when the site's fonts changed.
    bool buildModifiedElements();
    // The rest of the run; false only when stopped before all pages were written.
    bool generateSite();
    // The page loop of generateSite over the named pages, on generationThreadCount() threads;
    // false when stopped before all pages were written.
    bool generatePages(GenerationState *state, const QStringList &pages, bool multilingual);
    // Threads the pages and images are made on: QV_GENERATION_THREADS when set, else the
    // "generator/threads" setting when set, else one per core.
    static int generationThreadCount();
    // The ids of the blogs that the pages of the run showed, for the blog script.
    void writeBlogIds(const QSet<QString> &ids);
    // The products of the shops that the pages of the run showed, for the order form.
    void writeMarketProducts(const QMap<QString, QMap<QString, QString>> &products);
    bool isStopRequested() const { return m_stopRequested.load(); }
    // Bytes of the site's files, known after generateSite.
    qint64 getTotalSize() const { return m_totalSize; }

    bool isPreview() const;
    // The project of the request.
    WebProject *getProject() const;

    // The path in the work folder of a file of the site.
    QString getOutputPath(const QString &name) const override;
    QStringList getGeneratedFiles() const { return m_generatedFiles; }
    bool registerGeneratedFile(const QString &name) override;
    // A file that could not be produced is not part of the site.
    void removeGeneratedFile(const QString &name);
    bool isElementUpToDate(GenerationPass *context, SynchroStamp *stamp, const QString &elementName) override;
    bool isFileUpToDate(ModificationStamp *stamp) override;
    void notifyFileGenerated(const QString &name, bool upToDate) override;
    // A file that could not be written: it leaves the run's files and the status,
    // so that the next run rebuilds it and no publication uploads it missing.
    void notifyFileFailed(const QString &name);
    // The size of a file of the site that the run has just written whole, so that the total
    // size needs no look at the disk for it.
    void noteWrittenSize(const QString &name, qint64 size);
    // Says on the console that a file could not be built, then forgets it as above; one that a
    // page writes, or one that could not be written for the cause given, makes the run a failed one.
    void reportFileFailed(const QString &name, const QString &cause = QString()) override;
    // A file of the page that could not be written, and why: the run counts as failed.
    void notePageFailed(const QString &page, const QString &name, const QString &cause);
    // What the run could not build, one line for each page, picture or file of the site, with
    // the file and the cause where known: a run with any publishes nothing.
    QStringList getBuildFailures() const { return m_buildFailures; }
    // The page and template files of the site that could not be read for this run.
    QStringList getUnreadablePages() const { return m_unreadablePages; }
    void reportFileUpdated(const QString &name) override;
    // A line for the console, in page order when the page is written beside others.
    void tellConsole(const QString &text);
    // Says once per run on the console that a component of a page is damaged and left out.
    void reportDamagedComponent(const QString &page, const QString &component, const QString &why);
    bool registerImage(GenerationPass *context, ImageReference *reference,
                       const ImageGenerationOptions &options) override;
    // Names the theme palette that colours resolve with in this run. Pages and component files
    // add it to the identifiers they are checked with, so that a new theme makes them again
    // while their own stamps, and their files in the project, stay as they are.
    const QString &themeStamp() const override { return m_themeStamp; }
    // Names the library files' versions that pages link to in this run: pages add it to the
    // identifiers they are checked with, so that a site whose library rose links to it anew.
    const QString &librariesStamp() const { return m_librariesStamp; }
    static QString themeStampOf(const ColourPalette &palette);
    // Produces the queued images; the number of images produced.
    int produceImages();
    // The size of the file that an image of the source size is published as, for its stored
    // transformation: the rotation turns it before it is fitted.
    static QSize publishedImageSize(const QSize &source, const ImageTransformation &transformation);

    // The generation variables replaced for the language pass of the context.
    void substituteGenerationVariables(GenerationContext *context, QString &text) const;
    void substituteVariables(const QString &language, QString &text) const override;
    const WebSiteEntry &getWebSite() const;
    QString getWebSiteName() const;
    const WebSpace &getWebSpace() const;

    // Empty when the run may delete the stray files of that work folder, else why it may not.
    static QString unsafeWorkPathReason(const QString &workPath, const QString &projectPath);

signals:
    void generalInformations(const QString &text);
    void informations(const QString &text);
    void consoleInformations(const QString &text);
    void progressBarMaximumChanged(int maximum);
    void progressBarValueChanged(int value);
    void progressMessageChanged(const QString &text);

public slots:
    // May be called from another thread while the run goes on.
    void stopTask();

private:
    bool generatePage(GenerationState *state, const QString &pageName, WebPageData *page, bool multilingual);
    bool generatePagesInParallel(GenerationState *state, const QStringList &pages, bool multilingual, int threads);
    bool produceImage(const ImageJob &job, int defaultQuality);
    int produceImagesInParallel(int threads, int defaultQuality);
    // The status's answer for the stamp, in the data language when perLanguage.
    bool elementUpToDate(SynchroStamp *stamp, bool perLanguage, const QString &language, const QString &elementName);
    bool registerImageIn(bool perLanguage, const QString &language, ImageReference *reference,
                         const ImageGenerationOptions &options);
    // Registers the files of the project's files folder that the visitor collected.
    void registerSiteFiles(const QStringList &names);
    void writePrivateScript(const QString &name, const QString &text);
    void computeTotalSize();
    void cleanWorkFolder();
    // Says on the console that the file could not be built and forgets it; a failure given makes
    // the run a failed one, told once for the page when the file is one of a page.
    void fileFailed(const QString &name, const QString &page, const QString &failure);
    // A file of the whole site that was not made: only left out when there was nothing to make it
    // from, told as a failure of the run when the disk refused it.
    void siteFileFailed(const QString &name, const QString &writeError);
    // Keeps the text of what failed, a page or a picture, unless that one was told already.
    void noteFailure(const QString &what, const QString &text);

    const GenerationRequest &m_request;
    int m_rebuiltCount = 0;
    // The rebuilt files counted in m_rebuiltCount, so that one that fails is taken off again.
    QHash<QString, int> m_rebuiltNames;
    QString m_siteKey;
    QString m_themeStamp;
    QString m_librariesStamp;
    QVector<ImageJob> m_imageJobs;
    QStringList m_generatedFiles;
    // The same names, for the membership test of every registration.
    QSet<QString> m_generatedNames;
    QSet<QString> m_reportedDamage;
    QStringList m_buildFailures;
    QSet<QString> m_failedNames;
    QStringList m_unreadablePages;
    // Pictures the status found up to date in this run, by published name, with the
    // identifier it found: asking again changes nothing, and a logo is on every page.
    QHash<QString, QString> m_imagesUpToDate;
    qint64 m_totalSize = 0;
    QHash<QString, qint64> m_writtenSizes;
    std::atomic<bool> m_stopRequested{false};
    WebSiteSynchronizationStatus *m_status = nullptr;
    // Pages written on several threads ask the status at the same time.
    QMutex m_statusLock;
};
