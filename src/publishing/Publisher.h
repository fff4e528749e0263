#pragma once

#include "generation/WebSiteSynchronizationStatus.h"
#include "publishing/CustomConnexionSettings.h"
#include "publishing/PublicationJournal.h"
#include "publishing/PublicationMarker.h"
#include "publishing/PublishedElementInfo.h"
#include "publishing/TargetCheck.h"
#include "publishing/TargetRecord.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

class ProjectGeneration;
class QThread;
class VirtualFileSystem;
struct PublicationRequest;

// One generation of the site followed by its publication (or one preview generation): sends
// only what changed since the target's record, removes what the site no longer produces and
// keeps that record up to date element by element, so that an interrupted run resumes.
class Publisher : public QObject
{
    Q_OBJECT

public:
    enum State { Idle = 0, GeneratingWebsite = 1, InitializingFiles = 2, UpdatingFiles = 3 };
    Q_ENUM(State)
    enum Status {
        NoStatus = 0,
        MacConnectionError = 1,
        AbortByUser = 2,
        Success = 3,
        SuccessNothingToUpdate = 4,
        Error = 5,
        TimeOut = 6
    };
    Q_ENUM(Status)

    static const char *const synchronizationFileName;
    // Connections a run makes again, in all, to a server that closed them.
    static const int mostReconnections;
    // Beside a record of "$synchro/" that a restore brought back, until a publication checked it.
    static const char *const restoredRecordMark;

    Publisher(QObject *parent, PublicationRequest *request);
    ~Publisher() override;

    bool isBusy() const { return busy; }
    State getState() const { return State(state.load()); }
    Status getStatus() const { return Status(status.load()); }
    qint64 getTotalBytes() const { return totalBytes; }
    QString getLastErrorText() const;
    // The pages and templates the run left out, their files unreadable; read once the run has ended.
    QStringList getUnpublishedPages() const { return unreadablePages; }
    qint64 getGeneratedBytes() const;
    ProjectGeneration *getGeneration() const { return generation; }
    // Null once the run has ended: the back-end lives and dies with the run.
    VirtualFileSystem *getVfs() const { return vfs; }
    // Hands the back-end, before the run, to the thread that will drive it; the run destroys it
    // there as it ends, so that none of its timers, sockets or posted calls outlives that thread.
    void moveBackEndToThread(QThread *thread);
    CustomConnexionSettings getConnexionSettings() const { return connexionSettings; }

    QString remoteFileName(const QString &elementId) const;
    QString localSourcePath(const QString &elementId) const;
    QString connexionIncludeContent() const;
    QString synchroFilePath() const;
    bool saveSynchroStatus(bool syncToDisk = true);

signals:
    void publisherStarted();
    void publisherFinished(bool ok);
    void busyChanged(bool busy);
    void stateChanged(Publisher::State state);
    void statusChanged(Publisher::Status status);
    void transfertStarted(const PublishedElementInfo &element);
    void transfertFinished(const PublishedElementInfo &element);
    void resourceRemoved(const PublishedElementInfo &element);
    void bytesUploaded(const QString &name, qint64 done, qint64 total);
    void message(const QString &text);
    void generalInformations(const QString &text);
    void informations(const QString &text);
    void consoleInformations(const QString &text);
    void generationProgress(const QString &text, int value, int maximum);

public slots:
    bool doTraitment_1();
    bool doTraitment_2();
    bool publish();
    bool publishFile(PublishedElementInfo &element);
    // Records the element sent with that identifier (empty for one on its way), in the status and
    // its journal; false, with the run's error set, when the journal can't be written.
    bool recordSent(const QString &name, const QString &modificationId);
    bool removeFile(PublishedElementInfo &element);
    virtual void abort();
    virtual bool connexion();

protected slots:
    void slot_bytesUploaded(const QString &name, qint64 done, qint64 total);
    void progressBarMaximumChanged(int maximum);
    void progressBarValueChanged(int value);
    void progressMessageChanged(const QString &text);
    void setBusy(bool value);

protected:
    // The two generation steps: the first in the thread that starts the run, the second in the
    // publisher thread, which also collects the names of the produced files.
    virtual void prepareGeneration();
    virtual bool runGeneration();

    bool loadGeneratedStatus();
    // True, with the run's error set, when the generation could not build the whole site.
    bool generationFailed();
    bool finishRun();
    // The status of a run that failed, unless it was cancelled: the run's end tells that.
    void tellFailure();
    bool prepareFiles();
    bool loadPublishedStatus();
    bool buildTransferLists();

    void setState(State value);
    void setLastErrorText(const QString &text);
    // Error texts of the back-end may quote what it was given: the password never goes further.
    QString withoutSecrets(const QString &text) const;
    // The copy that a run which did not end may have left beside the file, as it sent it, goes.
    void removeCopyBeside(const QString &name, const QString &remotePath);
    // After a file removed: the folders it emptied go, and then the file leaves the record. False
    // when the server went silent or away meanwhile: the run stops.
    bool finishRemoval(const QString &name);
    enum FolderCleaning { FoldersDone, FoldersWait, FoldersCutShort, FoldersServerGone };
    // Removes the folders that the removal of the element emptied, deepest first. FoldersWait: an
    // upload into one of them is still queued; FoldersCutShort: interrupted; FoldersServerGone: the
    // server went silent or away. Each keeps the element under way, for the end of the queue or for
    // the next run.
    FolderCleaning removeEmptiedFolders(const QString &elementId);
    // The removals still queued when the run stops stay on the target.
    void leaveQueuedRemovals();
    // True, with the run's error naming them, when a file to send has a name the target or the
    // marker cannot hold: the run then sends nothing.
    bool refuseUnheldNames();
    // Names in the log what the site dropped and the target still holds; false when nothing.
    bool tellStaying();
    bool localTargetIsValid() const;
    // Stops and destroys the back-end in the thread that drove it.
    void releaseBackEnd();
    // With no record of the target (a site restored from an older backup, a record lost), the
    // files already on the target byte for byte are recorded as published instead of sent again.
    bool skipFilesAlreadyOnTarget();
    // A record restored with the site tells what the target held when the site was backed up:
    // the files it names that the target no longer holds, or holds at another size than the
    // marker says they were sent with, leave it and are sent again; of those the site no longer
    // has, only the ones the marker proves the program's are removed.
    bool checkRestoredRecord();
    // Checks the record and drops its mark; false for a record that could not be checked.
    bool useRestoredRecord(const QString &path);
    // A record that speaks for the target may be older than the target's marker (put back, or a
    // run cut short before it recorded what it sent): each file the marker names that the record
    // lacks and the site dropped is looked for, removed when the marker proves it the program's
    // and named otherwise. False when the target could not be read.
    bool checkMarkedFiles();
    // The run stops: the target could not be read, or the server went silent.
    bool tellUnreadTarget();
    // Reads the target's marker and decides how far the record speaks for the target: a record
    // whose token the target holds does (a restored one once checked); any other one is set aside,
    // the target's files compared anew and only what the marker proves the program's, and the site
    // lacks, removed. False when the target could not be read or the run must not change it.
    bool checkTarget(const QString &recordPath);
    // Of the names that may be the program's, keeps in the record set aside those the site still
    // has and those the program may remove; tells the files that stay as the owner's.
    bool compareWithTarget(const QStringList &names);
    void tellOwnersFiles(const QStringList &names);
    // The size on the target of a file that may be the program's, -1 when it is not there. A
    // listing may leave out what the server hides (dot files, on many servers): a file it does not
    // show in a folder it lists is asked for by name. False when the target could not be read.
    bool sizeOnTarget(const QString &name, qint64 *size, bool throughLinks = true);
    // A server that went silent or cannot be reached before the run changed anything is told
    // as such, never as a fault of what the run read; false for any other failure.
    bool tellUnanswered();
    // Why the record is set aside, as found.
    QString comparisonReason(bool recordEmpty, bool restored) const;
    // Tells how many of the files the record named the target lacks; false when it can't be read.
    bool tellMissingFiles(const QStringList &names);
    // Before the run's first change to the target: a new token there, then in the record's folder.
    bool markTarget();
    // Whether the target may hold the file: a file sent there goes beside it and is renamed over it.
    bool mayBeOnTarget(const QString &name) const;
    // Every size the file may have on the target before the run sends or removes it; -1 for
    // bytes there not known to be the program's. Empty for a file the target does not hold.
    QList<qint64> sizesBeforeSending(const QString &name) const;
    // Sends the marker beside the one the target holds and renames it over it, after the token
    // file has its token and sizes; then the record, when asked, and the token beside it. False,
    // with why, when the marker is not known whole on the target with its token beside the record.
    bool sendMarker(const PublicationMarker &marker, bool saveRecordFirst, QString *why);
    // After the queue: the marker no longer names the files removed. False when cancelled there,
    // or when the target could not be given that marker.
    bool updateTargetMarker();
    // The run's last marker could not be put in place: told so, and the next run compares.
    void markerNotStored(const PublicationMarker &done, const QString &why);
    // A trusted target whose marker this machine began to replace in a run cut short: what that
    // run left beside the marker goes.
    bool settleCutMarker();
    QString markerPath() const;
    QString markerIsFolderText() const;
    // The last line of the back-end's error: its reason.
    QString backEndReason() const;
    // An error of the run's own, which the run's end tells rather than the back-end's last one.
    void setRunError(const QString &text);
    // The bytes the element has on the target once sent; -1 when not known.
    qint64 sentSize(const QString &name) const;
    qint64 knownSize(const QString &name) const;
    Status connectionFailureStatus() const;

    CustomConnexionSettings connexionSettings{QString(), QString()};
    VirtualFileSystem *vfs = nullptr;
    int backEndType = -1; // the back-end's type, kept after the run has destroyed it
    std::atomic<bool> busy{false};
    std::atomic<int> state{Idle};
    std::atomic<int> status{NoStatus};
    std::atomic<qint64> totalBytes{0};
    std::atomic<bool> aborted{false};
    PublicationRequest *request = nullptr;
    QList<PublishedElementInfo> queue;
    bool hasLocalChanges = false;
    bool hasUpdates = false;
    bool targetCheckFailed = false;
    // The marker as the target held it when the run started, and what it proves; how far the
    // record speaks for the target is the record's.
    TargetCheck target;
    PublicationMarker writtenMarker; // as this run wrote it
    WebSiteSynchronizationStatus generatedStatus;
    WebSiteSynchronizationStatus lastPublishedStatus;
    // What this machine knows of the target: the record the run writes, through its journal, and
    // what the run found there.
    TargetRecord record;
    ProjectGeneration *generation = nullptr;
    QStringList generatedFiles;
    // What the generation could not build, and the site's pages it could not read.
    QStringList buildFailures;
    QStringList unreadablePages;
    // Files of the project's files folder that pages link to and that are nowhere to be found.
    QStringList missingFiles;
    QVector<SynchroElement> uploadElements;
    QVector<SynchroElement> removalElements;
    QVector<SynchroElement> transferElements;
    int progressMaximum = 0;
    int progressValue = 0;

private:
    // Held by an abort that reaches the back-end, and while the run destroys it.
    QMutex backEndLock;
    // Orders an abort and the run's end: once the run has told its last word, an abort keeps it.
    QMutex endLock;
    bool ended = false;
    // The status a run that went to its end told; none for a preview.
    Status lastWord = NoStatus;
    mutable QMutex errorLock;
    QString lastErrorText;
    bool runErrorOwn = false;
    bool cleaningAnnounced = false;
    // What the site no longer has and the run could not remove from the target: files and folders.
    QStringList staying;
    // Files of the owner's that the site no longer has, with a copy a run cut short left beside them.
    QStringList copiesBesideOwners;
    // The target's marker names files the record lacks: the run gives it a marker again.
    bool markerAhead = false;
    // The file the run was sending or removing when it stopped; empty once each was done.
    PublishedElementInfo stoppedAt;
    // What a run cut short left on the target was removed: the run changed the target.
    bool leftoversRemoved = false;
};
