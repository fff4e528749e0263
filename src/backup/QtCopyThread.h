#pragma once

#include "backup/QtFileCopier.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// One file or folder to copy or move, as the copier hands it to its worker.
struct CopyRequest
{
    QList<int> childIds;
    QString sourcePath;
    QString destinationPath;
    bool isMove = false;
    bool isDirectory = false;
    QtFileCopier::CopyOptions flags;
};

class CopyStep;

// The worker behind one copier: its slots are called from the copier's thread, its loop copies.
class QtCopyThread : public QThread
{
    Q_OBJECT

public:
    explicit QtCopyThread(QtFileCopier *copier);
    ~QtCopyThread() override;

    void setAutoReset(bool on);
    void setCopyHook(QtFileCopier::CopyHook hook);

public slots:
    void restart();
    void copy(int id, const CopyRequest &request);
    void copy(const QMap<int, CopyRequest> &requests);
    void cancel();
    void cancel(int id);
    void skip();
    void skipAll();
    void retry();
    void overwrite();
    void overwriteAll();
    void resetOverwrite();
    void resetSkip();
    void progress();

protected slots:
    void copierDestroyed();

signals:
    void error(int id, QtFileCopier::Error error, bool stopped);
    void started(int id);
    void dataTransferProgress(int id, qint64 progress);
    void finished(int id, bool error);
    void canceled();

protected:
    void run() override;

private:
    friend class QtFileCopier;
    friend class CopyStep;
    friend class CancelCheckStep;
    friend class DestinationCheckStep;
    friend class RenameStep;
    friend class RemoveSourceStep;
    friend class CopyLinkStep;
    friend class DirectoryStep;
    friend class FileCopyStep;

    struct QueueEntry
    {
        CopyRequest request;
        bool canceled = false;
        bool overwriteAllowed = false;
        bool sourceRemovalFailed = false;
        // A copy in its caller's thread: the caller's stop flag, and when it last told progress.
        const std::atomic<bool> *stop = nullptr;
        int progressInterval = 0;
        QElapsedTimer sinceProgress;
    };

    // Carries out one file's copy in the calling thread, beside the worker's queue.
    QtFileCopier::Error copyHere(int id, const CopyRequest &request, const std::atomic<bool> *stop,
                                 int progressInterval);
    CopyStep *makeChain(const QueueEntry &entry, bool overwriteAllowed, int id);

    void processRequest(int id);
    void reportMovedRequest(int id);
    void removeDescendants(int id);
    void removeDescendantsLocked(int id);
    void markCanceled(int id);
    void markOverwriteAllowed(int id);
    bool isCanceled(int id);
    bool cancelAllCanceled();
    bool sourceRemovalFailed(int id);
    void setSourceRemovalFailed(int id, bool failed);
    bool progressWanted(int id);
    void reportProgress(int id, qint64 bytes);

    QtFileCopier *copier;
    QMap<int, QueueEntry> pendingRequests;
    // Copies under way in their callers' threads, which the worker never takes.
    QMap<int, QueueEntry> hereRequests;
    QMutex mutex;
    QWaitCondition newRequestCondition;
    QWaitCondition answerCondition;
    bool waitingForAnswer = false;
    bool stopRequested = false;
    bool skipAllPending = false;
    QSet<int> skippedErrors;
    bool overwriteAllGiven = false;
    bool cancelAllPending = false;
    int currentId = -1;
    std::atomic<int> progressRequested{0};
    bool autoReset = true;
    QtFileCopier::CopyHook copyHook;
};
