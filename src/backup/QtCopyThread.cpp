#include "backup/QtCopyThread.h"

#include <QFile>
#include <QFileInfo>

QtCopyThread::QtCopyThread(QtFileCopier *copier) : copier(copier)
{
    QObject::connect(this, &QtCopyThread::started, copier, &QtFileCopier::copyStarted);
    QObject::connect(this, &QtCopyThread::finished, copier, &QtFileCopier::copyFinished);
    QObject::connect(this, &QtCopyThread::canceled, copier, &QtFileCopier::copyCanceled);
    QObject::connect(this, &QtCopyThread::dataTransferProgress, copier, &QtFileCopier::dataTransferProgress);
}

QtCopyThread::~QtCopyThread()
{
    wait();
}

void QtCopyThread::restart()
{
    if (!isRunning())
        start();
    else
        newRequestCondition.wakeOne();
}

void QtCopyThread::copy(int id, const CopyRequest &request)
{
    QMutexLocker locker(&mutex);
    QueueEntry entry;
    entry.request = request;
    pendingRequests.insert(id, entry);
}

void QtCopyThread::cancel()
{
    QMutexLocker locker(&mutex);
    // A cancel that finds nothing queued is dropped: kept pending, it would swallow the next
    // request and report it as canceled without an error.
    if (pendingRequests.isEmpty())
        return;
    for (QueueEntry &entry : pendingRequests)
        entry.canceled = true;
    cancelAllPending = true;
}

void QtCopyThread::progress()
{
    progressRequested = 1;
}

void QtCopyThread::copierDestroyed()
{
    QMutexLocker locker(&mutex);
    stopRequested = true;
    newRequestCondition.wakeOne();
}

void QtCopyThread::run()
{
    for (;;) {
        mutex.lock();
        if (!pendingRequests.isEmpty()) {
            if (cancelAllPending) {
                pendingRequests.clear();
                cancelAllPending = false;
                emit canceled();
                mutex.unlock();
            } else {
                const int id = pendingRequests.firstKey();
                mutex.unlock();
                processRequest(id);
            }
            continue;
        }
        if (stopRequested) {
            mutex.unlock();
            break;
        }
        progressRequested = 0;
        cancelAllPending = false;
        newRequestCondition.wait(&mutex);
        mutex.unlock();
    }
}

bool QtCopyThread::isCanceled(int id)
{
    QMutexLocker locker(&mutex);
    if (cancelAllPending)
        return true;
    const auto it = pendingRequests.constFind(id);
    return it != pendingRequests.constEnd() && it->canceled;
}

void QtCopyThread::processRequest(int id)
{
    mutex.lock();
    if (cancelAllPending) {
        mutex.unlock();
        return;
    }
    const QueueEntry entry = pendingRequests.value(id);
    mutex.unlock();

    emit started(id);

    QtFileCopier::Error code = QtFileCopier::NoError;
    const CopyRequest &request = entry.request;
    const QFileInfo source(request.sourcePath);
    const QFileInfo destination(request.destinationPath);
    const bool overwriteAllowed = request.flags.testFlag(QtFileCopier::NeverAsk) || entry.overwriteAllowed;
    if (entry.canceled)
        code = QtFileCopier::Canceled;
    else if (!source.exists() && !source.isSymLink())
        code = QtFileCopier::SourceDoesNotExist;
    else if ((destination.exists() || destination.isSymLink()) && !overwriteAllowed)
        code = QtFileCopier::DestinationExists;
    else
        code = copyFile(id, request);

    if (code == QtFileCopier::Canceled) {
        // A cancelled copy ends the batch as a cancellation, never as a finished request.
        QMutexLocker locker(&mutex);
        pendingRequests.clear();
        cancelAllPending = false;
        emit canceled();
        return;
    }
    emit finished(id, code != QtFileCopier::NoError);
    QMutexLocker locker(&mutex);
    pendingRequests.remove(id);
}

QtFileCopier::Error QtCopyThread::copyFile(int id, const CopyRequest &request)
{
    QFile source(request.sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return QtFileCopier::CannotOpenSourceFile;
    // Unbuffered, so that a write the disk refuses shows in the write's own result.
    QFile destination(request.destinationPath);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
    if (!destination.open(mode)) {
        if (!request.flags.testFlag(QtFileCopier::Force))
            return QtFileCopier::CannotOpenDestinationFile;
        if (!QFile::remove(request.destinationPath))
            return QtFileCopier::CannotRemoveDestinationFile;
        if (!destination.open(mode))
            return QtFileCopier::CannotOpenDestinationFile;
    }

    QtFileCopier::Error code = QtFileCopier::NoError;
    qint64 count = 0;
    char block[4096];
    for (;;) {
        if (isCanceled(id)) {
            code = QtFileCopier::Canceled;
            break;
        }
        const qint64 n = source.read(block, sizeof block);
        if (n == 0) {
            QMutexLocker locker(&mutex);
            emit dataTransferProgress(id, count);
            progressRequested = 0;
            break;
        }
        if (n < 0) {
            code = QtFileCopier::CannotReadSourceFile;
            break;
        }
        if (destination.write(block, n) != n) {
            code = QtFileCopier::CannotWriteDestinationFile;
            break;
        }
        count += n;
        if (progressRequested) {
            QMutexLocker locker(&mutex);
            emit dataTransferProgress(id, count);
            progressRequested = 0;
        }
    }
    destination.close();
    if (code == QtFileCopier::NoError && destination.error() != QFileDevice::NoError)
        code = QtFileCopier::CannotWriteDestinationFile;
    source.close();

    if (code != QtFileCopier::NoError) {
        // A partial copy never stays behind, after a cancel neither.
        QFile::remove(request.destinationPath);
        return code;
    }
    QFile::setPermissions(request.destinationPath, QFile::permissions(request.sourcePath));
    return code;
}
