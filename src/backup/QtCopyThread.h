#pragma once

#include "backup/QtFileCopier.h"

#include <QList>
#include <QMap>
#include <QMutex>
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

// The worker behind one copier: its slots are called from the copier's thread, its loop copies.
class QtCopyThread : public QThread
{
    Q_OBJECT

public:
    explicit QtCopyThread(QtFileCopier *copier);
    ~QtCopyThread() override;

public slots:
    void restart();
    void copy(int id, const CopyRequest &request);
    void cancel();
    void progress();
    void copierDestroyed();

signals:
    void started(int id);
    void dataTransferProgress(int id, qint64 progress);
    void finished(int id, bool error);
    void canceled();

protected:
    void run() override;

private:
    struct QueueEntry
    {
        CopyRequest request;
        bool canceled = false;
        bool overwriteAllowed = false;
    };

    void processRequest(int id);
    QtFileCopier::Error copyFile(int id, const CopyRequest &request);
    bool isCanceled(int id);

    QtFileCopier *copier;
    QMap<int, QueueEntry> pendingRequests;
    QMutex mutex;
    QWaitCondition newRequestCondition;
    bool cancelAllPending = false;
    bool stopRequested = false;
    std::atomic<int> progressRequested{0};
};
