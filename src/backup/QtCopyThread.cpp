#include "backup/QtCopyThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSet>

#include <cerrno>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A FIFO, socket or device would block a read or be damaged by a write: never a file to copy.
bool isSpecial(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISCHR(mode) || S_ISBLK(mode);
}

// A descriptor closed when it goes, unless closed before.
struct Descriptor
{
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    bool close()
    {
        if (fd < 0)
            return true;
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }
    int fd;
};

// Copies one file a block at a time, so that a cancel is seen between blocks: in the kernel
// where the file systems allow it, else through a buffer. A block is large, since each costs
// system calls and a cancel check.
class BlockCopy
{
public:
    BlockCopy(int source, int destination, qint64 sourceSize) : source(source), destination(destination), size(sourceSize)
    {
    }

    // The bytes of the next block once they are written; 0 at the end of the source, -1 on failure.
    qint64 next()
    {
        if (inKernel) {
            for (;;) {
                const ssize_t n = ::copy_file_range(source, nullptr, destination, nullptr, size_t(QtFileCopier::kBlockSize), 0);
                if (n > 0) {
                    copied += n;
                    return n;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                // The whole of what the source held at its opening: the end, without a read to say so.
                if (n == 0 && size > 0 && copied >= size)
                    return 0;
                // A refusal (another file system, one that cannot, a failure) is tried again through
                // the buffer from where the copy stands, which tells a read from a write that
                // fails; and some files say 0 where a read still gives bytes.
                inKernel = false;
                break;
            }
        }
        if (!buffer) {
            bufferSize = qBound<qint64>(4096, size + 1, QtFileCopier::kBlockSize);
            buffer.reset(new char[size_t(bufferSize)]);
        }
        qint64 n = -1;
        do
            n = ::read(source, buffer.get(), size_t(bufferSize));
        while (n < 0 && errno == EINTR);
        if (n <= 0) {
            readFailed = n < 0;
            return n;
        }
        for (qint64 written = 0; written < n;) {
            const ssize_t w = ::write(destination, buffer.get() + written, size_t(n - written));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return -1;
            written += w;
        }
        return n;
    }

    bool failedReading() const { return readFailed; }

private:
    int source;
    int destination;
    qint64 size;
    qint64 copied = 0;
    bool inKernel = true;
    bool readFailed = false;
    std::unique_ptr<char[]> buffer;
    qint64 bufferSize = 0;
};

bool removeEntry(const QString &path, bool directory)
{
    const QFileInfo info(path);
    QDir parent = info.absoluteDir();
    return directory ? parent.rmdir(info.fileName()) : parent.remove(info.fileName());
}

} // namespace

// Workers whose copier is gone carry out what is left, then delete themselves from the
// application's events. The application's end waits for those still there: a thread still
// running as the program ends would finish in a process whose globals are being destroyed, and
// the copies it was told to make would be cut short.
namespace {

QMutex releasedLock;
QSet<QtCopyThread *> &releasedWorkers()
{
    static QSet<QtCopyThread *> workers;
    return workers;
}

void waitForReleasedWorkers()
{
    for (;;) {
        QtCopyThread *worker = nullptr;
        {
            QMutexLocker locker(&releasedLock);
            if (releasedWorkers().isEmpty())
                return;
            worker = *releasedWorkers().constBegin();
        }
        // Its own deletion, queued for events that will not come now, is done here; the
        // destructor waits for the thread and takes it off the list.
        delete worker;
    }
}

} // namespace

// One element of the chain that carries out one attempt of a request.
class CopyStep
{
public:
    explicit CopyStep(CopyStep *next) : next(next) {}
    virtual ~CopyStep() { delete next; }
    virtual bool run() { return next ? next->run() : false; }
    virtual CopyRequest &request() { return next->request(); }
    virtual QtCopyThread *thread() { return next ? next->thread() : nullptr; }
    virtual int requestId() { return next ? next->requestId() : -1; }

    void setError(int code)
    {
        CopyStep *last = this;
        while (last->next)
            last = last->next;
        last->errorCode = code;
    }
    int error() const
    {
        const CopyStep *last = this;
        while (last->next)
            last = last->next;
        return last->errorCode;
    }

protected:
    bool handOver() { return next ? next->run() : false; }

private:
    CopyStep *next;
    int errorCode = QtFileCopier::NoError;
};

class CancelCheckStep : public CopyStep
{
public:
    CancelCheckStep(bool canceled, CopyStep *next) : CopyStep(next), canceled(canceled) {}
    bool run() override
    {
        if (!canceled)
            return handOver();
        if (request().isDirectory)
            thread()->removeDescendants(requestId());
        setError(QtFileCopier::Canceled);
        return true;
    }

private:
    bool canceled;
};

class SourceCheckStep : public CopyStep
{
public:
    using CopyStep::CopyStep;
    bool run() override
    {
        const QFileInfo source(request().sourcePath);
        if (!source.exists() && !source.isSymLink()) {
            setError(QtFileCopier::SourceDoesNotExist);
            return false;
        }
        return handOver();
    }
};

class DestinationCheckStep : public CopyStep
{
public:
    DestinationCheckStep(bool overwriteAllowed, CopyStep *next) : CopyStep(next), overwriteAllowed(overwriteAllowed) {}
    bool run() override
    {
        // After a move whose source could not be removed, the destination is the finished copy.
        const bool allowed = request().flags.testFlag(QtFileCopier::NeverAsk) || overwriteAllowed
                             || thread()->sourceRemovalFailed(requestId());
        if (allowed)
            return handOver();
        const QFileInfo destination(request().destinationPath);
        if (destination.exists() || destination.isSymLink()) {
            setError(QtFileCopier::DestinationExists);
            return false;
        }
        return handOver();
    }

private:
    bool overwriteAllowed;
};

class MakeLinkStep : public CopyStep
{
public:
    using CopyStep::CopyStep;
    bool run() override
    {
        if (!request().flags.testFlag(QtFileCopier::MakeLinks))
            return handOver();
        if (QFile::link(QFileInfo(request().sourcePath).absoluteFilePath(), request().destinationPath))
            return true;
        setError(QtFileCopier::CannotCreateSymbolicLink);
        return false;
    }
};

class CopyLinkStep : public CopyStep
{
public:
    using CopyStep::CopyStep;
    bool run() override
    {
        const CopyRequest &r = request();
        const QFileInfo source(r.sourcePath);
        if (!source.isSymLink() || r.flags.testFlag(QtFileCopier::FollowLinks))
            return handOver();
        QtCopyThread *owner = thread();
        const int id = requestId();
        // A retried move whose link was made already only removes the source link again.
        if (!owner->sourceRemovalFailed(id)) {
            const QString target = source.symLinkTarget();
            if (!QFile::link(target, r.destinationPath)) {
                setError(QtFileCopier::CannotCreateSymbolicLink);
                return false;
            }
        }
        if (!r.isMove)
            return true;
        const bool failed = !removeEntry(r.sourcePath, false);
        owner->setSourceRemovalFailed(id, failed);
        if (failed) {
            setError(QtFileCopier::CannotRemoveSource);
            return false;
        }
        return true;
    }
};

class RenameStep : public CopyStep
{
public:
    using CopyStep::CopyStep;
    bool run() override
    {
        CopyRequest &r = request();
        const bool permitted = !r.flags.testFlag(QtFileCopier::FollowLinks)
                               || (!r.isDirectory && !QFileInfo(r.sourcePath).isSymLink());
        if (!r.isMove || !permitted)
            return handOver();
        const QFileInfo source(r.sourcePath);
        // Another volume refuses the rename: the request is then copied and its source removed.
        if (!source.absoluteDir().rename(source.fileName(), r.destinationPath))
            return handOver();
        QtCopyThread *owner = thread();
        if (r.isDirectory) {
            while (!r.childIds.isEmpty())
                owner->reportMovedRequest(r.childIds.takeFirst());
        } else {
            owner->reportProgress(requestId(), QFileInfo(r.destinationPath).size());
        }
        return true;
    }
};

class RemoveSourceStep : public CopyStep
{
public:
    using CopyStep::CopyStep;
    bool run() override
    {
        QtCopyThread *owner = thread();
        const int id = requestId();
        bool result = owner->sourceRemovalFailed(id) ? true : handOver();
        const CopyRequest &r = request();
        if (result && error() == QtFileCopier::NoError && r.isMove) {
            const QFileInfo source(r.sourcePath);
            const bool failed = !removeEntry(r.sourcePath, source.isDir() && !source.isSymLink());
            owner->setSourceRemovalFailed(id, failed);
            if (failed) {
                setError(QtFileCopier::CannotRemoveSource);
                result = false;
            }
        }
        return result;
    }
};

class DirectoryStep : public CopyStep
{
public:
    using CopyStep::CopyStep;
    bool run() override
    {
        CopyRequest &r = request();
        if (!r.isDirectory)
            return handOver();
        if (!QFileInfo(r.sourcePath).isDir()) {
            setError(QtFileCopier::SourceIsFile);
            return false;
        }
        const QFileInfo destination(r.destinationPath);
        if (!destination.exists() && !destination.isSymLink()) {
            QDir parent = destination.absoluteDir();
            if (!parent.exists()) {
                setError(QtFileCopier::DestinationPathDoesNotExist);
                return false;
            }
            if (!parent.mkdir(destination.fileName())) {
                setError(QtFileCopier::CannotCreateDestinationDirectory);
                return false;
            }
        } else if (destination.isSymLink() || !destination.isDir()) {
            setError(QtFileCopier::CannotCreateDestinationDirectory);
            return false;
        }
        QtCopyThread *owner = thread();
        while (!r.childIds.isEmpty())
            owner->processRequest(r.childIds.takeFirst());
        if (owner->isCanceled(requestId()))
            setError(QtFileCopier::Canceled);
        return true;
    }
};

class FileCopyStep : public CopyStep
{
public:
    FileCopyStep(const CopyRequest &request, QtCopyThread *owner, int id)
        : CopyStep(nullptr), requestCopy(request), ownerThread(owner), id(id)
    {
    }
    CopyRequest &request() override { return requestCopy; }
    QtCopyThread *thread() override { return ownerThread; }
    int requestId() override { return id; }

    bool run() override
    {
        // One look at each path: a FIFO, socket or device would block a read or be damaged by a
        // write, and opening the source itself for writing would empty it.
        struct stat sourceInfo {};
        if (::stat(QFile::encodeName(requestCopy.sourcePath).constData(), &sourceInfo) == 0
            && isSpecial(sourceInfo.st_mode)) {
            setError(QtFileCopier::CannotOpenSourceFile);
            return false;
        }
        const QByteArray destinationName = QFile::encodeName(requestCopy.destinationPath);
        struct stat destinationInfo {};
        if (::stat(destinationName.constData(), &destinationInfo) == 0
            && (isSpecial(destinationInfo.st_mode)
                || (destinationInfo.st_dev == sourceInfo.st_dev && destinationInfo.st_ino == sourceInfo.st_ino))) {
            setError(QtFileCopier::CannotOpenDestinationFile);
            return false;
        }
        const Descriptor source(::open(QFile::encodeName(requestCopy.sourcePath).constData(), O_RDONLY | O_CLOEXEC));
        if (source.fd < 0) {
            setError(QtFileCopier::CannotOpenSourceFile);
            return false;
        }
        // Written straight to the descriptor, so that a write the disk refuses shows in its own result.
        const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
        Descriptor destination(::open(destinationName.constData(), flags, 0666));
        if (destination.fd < 0) {
            if (!requestCopy.flags.testFlag(QtFileCopier::Force)) {
                setError(QtFileCopier::CannotOpenDestinationFile);
                return false;
            }
            if (!removeEntry(requestCopy.destinationPath, false)) {
                setError(QtFileCopier::CannotRemoveDestinationFile);
                return false;
            }
            destination.fd = ::open(destinationName.constData(), flags, 0666);
            if (destination.fd < 0) {
                setError(QtFileCopier::CannotOpenDestinationFile);
                return false;
            }
        }

        QtFileCopier::CopyHook hook;
        {
            QMutexLocker locker(&ownerThread->mutex);
            hook = ownerThread->copyHook;
        }
        BlockCopy blocks(source.fd, destination.fd, qint64(sourceInfo.st_size));
        bool result = false;
        qint64 count = 0;
        for (;;) {
            if (ownerThread->isCanceled(id)) {
                setError(QtFileCopier::Canceled);
                result = true;
                break;
            }
            const qint64 n = blocks.next();
            if (n == 0) {
                if (hook)
                    hook(id, count, QtFileCopier::HookPoint::PastEnd);
                ownerThread->reportProgress(id, count);
                result = true;
                break;
            }
            if (n < 0) {
                setError(blocks.failedReading() ? QtFileCopier::CannotReadSourceFile
                                                : QtFileCopier::CannotWriteDestinationFile);
                break;
            }
            count += n;
            if (ownerThread->progressWanted(id))
                ownerThread->reportProgress(id, count);
            if (hook)
                hook(id, count, QtFileCopier::HookPoint::AfterChunk);
        }
        // Only the owner, group and other bits: the "user" bits say what this process may do, and
        // for root they would give the copy rights that the source does not have.
        if (error() == QtFileCopier::NoError)
            (void)::fchmod(destination.fd, sourceInfo.st_mode & 0777);
        // A failed close can be the first word of a write the disk did not take.
        if (!destination.close() && error() == QtFileCopier::NoError) {
            setError(QtFileCopier::CannotWriteDestinationFile);
            result = false;
        }
        if (error() != QtFileCopier::NoError) {
            // A partial copy never stays behind, after a cancel neither.
            QFile::remove(requestCopy.destinationPath);
            return result;
        }
        return true;
    }

private:
    CopyRequest requestCopy;
    QtCopyThread *ownerThread;
    int id;
};

QtCopyThread::QtCopyThread(QtFileCopier *copier) : copier(copier)
{
    qRegisterMetaType<QtFileCopier::Error>("QtFileCopier::Error");
    QObject::connect(this, &QtCopyThread::error, copier, &QtFileCopier::copyError);
    QObject::connect(this, &QtCopyThread::started, copier, &QtFileCopier::copyStarted);
    QObject::connect(this, &QtCopyThread::dataTransferProgress, copier, &QtFileCopier::dataTransferProgress);
    QObject::connect(this, &QtCopyThread::finished, copier, &QtFileCopier::copyFinished);
    QObject::connect(this, &QtCopyThread::canceled, copier, &QtFileCopier::copyCanceled);
}

QtCopyThread::~QtCopyThread()
{
    {
        QMutexLocker locker(&mutex);
        stopRequested = true;
        newRequestCondition.wakeOne();
        answerCondition.wakeOne();
    }
    wait();
    QMutexLocker locker(&releasedLock);
    releasedWorkers().remove(this);
}

void QtCopyThread::setAutoReset(bool on)
{
    QMutexLocker locker(&mutex);
    autoReset = on;
}

void QtCopyThread::setCopyHook(QtFileCopier::CopyHook hook)
{
    QMutexLocker locker(&mutex);
    copyHook = std::move(hook);
}

void QtCopyThread::restart()
{
    if (!isRunning())
        start();
    newRequestCondition.wakeOne();
}

void QtCopyThread::copy(int id, const CopyRequest &request)
{
    QMutexLocker locker(&mutex);
    QueueEntry entry;
    entry.request = request;
    pendingRequests.insert(id, entry);
}

void QtCopyThread::copy(const QMap<int, CopyRequest> &requests)
{
    QMutexLocker locker(&mutex);
    for (auto it = requests.constBegin(); it != requests.constEnd(); ++it) {
        QueueEntry entry;
        entry.request = it.value();
        pendingRequests.insert(it.key(), entry);
    }
}

void QtCopyThread::cancel()
{
    QMutexLocker locker(&mutex);
    for (QueueEntry &entry : hereRequests)
        entry.canceled = true;
    // A cancel that finds nothing queued is dropped: kept pending, it would swallow the next
    // request and report it as canceled without an error.
    if (pendingRequests.isEmpty())
        return;
    for (QueueEntry &entry : pendingRequests)
        entry.canceled = true;
    cancelAllPending = true;
}

void QtCopyThread::cancel(int id)
{
    QMutexLocker locker(&mutex);
    markCanceled(id);
}

void QtCopyThread::skip()
{
    QMutexLocker locker(&mutex);
    if (!waitingForAnswer)
        return;
    markCanceled(currentId);
    answerCondition.wakeOne();
    waitingForAnswer = false;
}

void QtCopyThread::skipAll()
{
    QMutexLocker locker(&mutex);
    if (!waitingForAnswer)
        return;
    markCanceled(currentId);
    skipAllPending = true;
    answerCondition.wakeOne();
    waitingForAnswer = false;
}

void QtCopyThread::retry()
{
    QMutexLocker locker(&mutex);
    if (!waitingForAnswer)
        return;
    answerCondition.wakeOne();
    waitingForAnswer = false;
}

void QtCopyThread::overwrite()
{
    QMutexLocker locker(&mutex);
    if (!waitingForAnswer)
        return;
    markOverwriteAllowed(currentId);
    answerCondition.wakeOne();
    waitingForAnswer = false;
}

void QtCopyThread::overwriteAll()
{
    QMutexLocker locker(&mutex);
    if (!waitingForAnswer)
        return;
    overwriteAllGiven = true;
    answerCondition.wakeOne();
    waitingForAnswer = false;
}

void QtCopyThread::resetOverwrite()
{
    QMutexLocker locker(&mutex);
    overwriteAllGiven = false;
}

void QtCopyThread::resetSkip()
{
    QMutexLocker locker(&mutex);
    skippedErrors.clear();
}

void QtCopyThread::progress()
{
    progressRequested = 1;
}

void QtCopyThread::copierDestroyed()
{
    {
        static std::once_flag registered;
        std::call_once(registered, [] { qAddPostRoutine(waitForReleasedWorkers); });
        QMutexLocker locker(&releasedLock);
        releasedWorkers().insert(this);
    }
    QMutexLocker locker(&mutex);
    stopRequested = true;
    newRequestCondition.wakeOne();
    answerCondition.wakeOne();
}

void QtCopyThread::markCanceled(int id)
{
    const auto here = hereRequests.find(id);
    if (here != hereRequests.end()) {
        here->canceled = true;
        return;
    }
    const auto it = pendingRequests.find(id);
    if (it == pendingRequests.end())
        return;
    it->canceled = true;
    const QList<int> children = it->request.childIds;
    for (int child : children)
        markCanceled(child);
}

void QtCopyThread::markOverwriteAllowed(int id)
{
    const auto it = pendingRequests.find(id);
    if (it == pendingRequests.end())
        return;
    it->overwriteAllowed = true;
    const QList<int> children = it->request.childIds;
    for (int child : children)
        markOverwriteAllowed(child);
}

void QtCopyThread::removeDescendants(int id)
{
    QMutexLocker locker(&mutex);
    removeDescendantsLocked(id);
}

void QtCopyThread::removeDescendantsLocked(int id)
{
    const auto it = pendingRequests.constFind(id);
    if (it == pendingRequests.constEnd())
        return;
    const QList<int> children = it->request.childIds;
    for (int child : children) {
        removeDescendantsLocked(child);
        pendingRequests.remove(child);
    }
}

bool QtCopyThread::isCanceled(int id)
{
    QMutexLocker locker(&mutex);
    // A copy in its caller's thread answers to its own cancel and stop flag, not to the queue's.
    const auto here = hereRequests.constFind(id);
    if (here != hereRequests.constEnd())
        return here->canceled || (here->stop && here->stop->load());
    if (cancelAllPending)
        return true;
    const auto it = pendingRequests.constFind(id);
    return it != pendingRequests.constEnd() && it->canceled;
}

bool QtCopyThread::cancelAllCanceled()
{
    QMutexLocker locker(&mutex);
    return cancelAllPending;
}

bool QtCopyThread::sourceRemovalFailed(int id)
{
    QMutexLocker locker(&mutex);
    const auto it = pendingRequests.constFind(id);
    return it != pendingRequests.constEnd() && it->sourceRemovalFailed;
}

void QtCopyThread::setSourceRemovalFailed(int id, bool failed)
{
    QMutexLocker locker(&mutex);
    const auto it = pendingRequests.find(id);
    if (it != pendingRequests.end())
        it->sourceRemovalFailed = failed;
}

bool QtCopyThread::progressWanted(int id)
{
    QMutexLocker locker(&mutex);
    const auto here = hereRequests.find(id);
    if (here == hereRequests.end())
        return progressRequested;
    // No timer of the copier's runs while its own thread copies: the copy keeps the time itself.
    if (here->sinceProgress.elapsed() < here->progressInterval)
        return false;
    here->sinceProgress.restart();
    return true;
}

void QtCopyThread::reportProgress(int id, qint64 bytes)
{
    QMutexLocker locker(&mutex);
    emit dataTransferProgress(id, bytes);
    if (!hereRequests.contains(id))
        progressRequested = 0;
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
        if (autoReset) {
            overwriteAllGiven = false;
            skippedErrors.clear();
        }
        mutex.unlock();
    }
    // The copier is gone: the object is deleted in the thread it now belongs to.
    QMetaObject::invokeMethod(this, [this]() { delete this; }, Qt::QueuedConnection);
}

CopyStep *QtCopyThread::makeChain(const QueueEntry &entry, bool overwriteAllowed, int id)
{
    return new CancelCheckStep(
        entry.canceled,
        new SourceCheckStep(new DestinationCheckStep(
            overwriteAllowed, new MakeLinkStep(new CopyLinkStep(new RenameStep(new RemoveSourceStep(
                                  new DirectoryStep(new FileCopyStep(entry.request, this, id)))))))));
}

QtFileCopier::Error QtCopyThread::copyHere(int id, const CopyRequest &request, const std::atomic<bool> *stop,
                                           int progressInterval)
{
    QueueEntry entry;
    entry.request = request;
    entry.stop = stop;
    entry.progressInterval = progressInterval;
    {
        QMutexLocker locker(&mutex);
        entry.sinceProgress.start();
        hereRequests.insert(id, entry);
    }
    CopyStep *chain = makeChain(entry, false, id);
    chain->run();
    const int code = chain->error();
    delete chain;
    {
        QMutexLocker locker(&mutex);
        hereRequests.remove(id);
    }
    if (code != QtFileCopier::NoError)
        emit error(id, QtFileCopier::Error(code), false);
    return QtFileCopier::Error(code);
}

void QtCopyThread::processRequest(int id)
{
    mutex.lock();
    if (cancelAllPending || !pendingRequests.contains(id)) {
        mutex.unlock();
        return;
    }
    const int outerId = currentId;
    currentId = id;
    mutex.unlock();

    emit started(id);

    int code = QtFileCopier::NoError;
    for (;;) {
        mutex.lock();
        const QueueEntry entry = pendingRequests.value(id);
        const bool overwriteAllowed = entry.overwriteAllowed || overwriteAllGiven;
        mutex.unlock();

        CopyStep *chain = makeChain(entry, overwriteAllowed, id);
        bool done = chain->run();
        code = chain->error();
        delete chain;

        if (!done && !entry.request.flags.testFlag(QtFileCopier::NeverAsk)) {
            QMutexLocker locker(&mutex);
            if (stopRequested) {
                done = true;
            } else if (skippedErrors.contains(code)) {
                done = true;
                emit error(id, QtFileCopier::Error(code), false);
            } else {
                emit error(id, QtFileCopier::Error(code), true);
                waitingForAnswer = true;
                while (waitingForAnswer && !stopRequested)
                    answerCondition.wait(&mutex);
                if (skipAllPending) {
                    skipAllPending = false;
                    skippedErrors.insert(code);
                }
                waitingForAnswer = false;
            }
        } else {
            done = true;
            if (code != QtFileCopier::NoError && !(code == QtFileCopier::Canceled && cancelAllCanceled()))
                emit error(id, QtFileCopier::Error(code), false);
        }
        if (done)
            break;
    }

    QMutexLocker locker(&mutex);
    currentId = outerId;
    // Under a cancel of everything the request stays queued, so that the batch ends as one
    // cancellation rather than as a failed request.
    if (code == QtFileCopier::Canceled && cancelAllPending)
        return;
    pendingRequests.remove(id);
    // A cancel that came after this request's last check has nothing left to stop: left set, it
    // would swallow the next request queued before the worker looks at its queue again.
    if (pendingRequests.isEmpty())
        cancelAllPending = false;
    locker.unlock();
    emit finished(id, code != QtFileCopier::NoError);
}

void QtCopyThread::reportMovedRequest(int id)
{
    mutex.lock();
    if (!pendingRequests.contains(id)) {
        mutex.unlock();
        return;
    }
    const CopyRequest request = pendingRequests.value(id).request;
    const int outerId = currentId;
    currentId = id;
    mutex.unlock();

    emit started(id);
    for (int child : request.childIds)
        reportMovedRequest(child);
    if (!request.isDirectory)
        reportProgress(id, QFileInfo(request.destinationPath).size());
    emit finished(id, false);

    QMutexLocker locker(&mutex);
    currentId = outerId;
    pendingRequests.remove(id);
}
