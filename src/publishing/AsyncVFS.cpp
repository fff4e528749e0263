#include "publishing/AsyncVFS.h"

#include "publishing/CreateVirtualFileSystem.h"
#include "publishing/VirtualFileSystem.h"

#include <QMetaType>
#include <QMutexLocker>
#include <QtDebug>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

AsyncVFS::AsyncVFS(const CustomConnexionSettings &connexion, int type, QObject *parent)
    : QThread(parent), settings(connexion)
{
    qRegisterMetaType<VFSInformations>("VFSInformations");
    qRegisterMetaType<VirtualFileList>("VirtualFileList");
    vfs = createVirtualFileSystem(type, this);
    if (!vfs)
        qWarning("Warning: using null wrapper in AsyncVFS.");
    QObject::connect(this, &QThread::finished, this, &AsyncVFS::finishQuery);
    if (vfs)
        QObject::connect(vfs, &VirtualFileSystem::progressUpload, this, &AsyncVFS::progressUpload);
}

AsyncVFS::~AsyncVFS()
{
    stop();
    wait();
    // Handed to the worker for a run, the back-end is no child any more.
    if (vfs && vfs->parent() != this)
        delete vfs;
}

void AsyncVFS::enqueue(const Request &request)
{
    QMutexLocker lock(&mutex);
    requests.append(request);
}

void AsyncVFS::getInformations()
{
    enqueue({QStringLiteral("getInformations"), {}, {}});
}

void AsyncVFS::list(const QString &path)
{
    enqueue({QStringLiteral("list"), {path}, {}});
}

void AsyncVFS::listRemote(const QString &path)
{
    enqueue({QStringLiteral("listRemote"), {path}, {}});
}

void AsyncVFS::resourceExists(const QString &path)
{
    enqueue({QStringLiteral("resourceExists"), {path}, {}});
}

void AsyncVFS::putData(const QByteArray &data, const QString &path, bool overwrite)
{
    enqueue({QStringLiteral("putData"), {path, flag(overwrite)}, data});
}

void AsyncVFS::putFile(const QString &localFile, const QString &path, bool overwrite)
{
    enqueue({QStringLiteral("putFile"), {localFile, path, flag(overwrite)}, {}});
}

void AsyncVFS::getData(const QString &path)
{
    enqueue({QStringLiteral("getData"), {path}, {}});
}

void AsyncVFS::removeResource(const QString &path)
{
    enqueue({QStringLiteral("removeResource"), {path}, {}});
}

void AsyncVFS::removeEmptyFolder(const QString &path)
{
    enqueue({QStringLiteral("removeEmptyFolder"), {path}, {}});
}

void AsyncVFS::abort()
{
    QMutexLocker lock(&mutex);
    requests.clear();
    stopped = true;
    if (!vfs)
        return;
    // A command that was still setting up may have let this abort go unseen: it is told again
    // from the worker's own events, which the back-end serves as the command begins and while it
    // waits, so long as it is still the one under way. Posted first, so that an abort the command
    // missed is always among the events it serves.
    if (commandUnderWay)
        QMetaObject::invokeMethod(vfs, [this, command = commandCount] {
            QMutexLocker again(&mutex);
            if (commandUnderWay && commandCount == command)
                vfs->abort();
        }, Qt::QueuedConnection);
    vfs->abort();
}

void AsyncVFS::start(QThread::Priority priority)
{
    {
        QMutexLocker lock(&mutex);
        if (isRunning())
            return;
        // Cleared here rather than in the worker, so that a stop that comes before the worker runs
        // is never forgotten.
        stopped = false;
    }
    // The local back-end's copier reports as events of the thread it lives in, which must be the
    // one that waits for them, the worker: the thread that made this object may be waiting for the
    // worker meanwhile. The FTP runner is driven from whichever thread waits, and stays.
    if (vfs && vfs->getType() == 0 && vfs->thread() == QThread::currentThread()) {
        vfs->setParent(nullptr);
        vfs->moveToThread(this);
    }
    QThread::start(priority);
}

void AsyncVFS::stop()
{
    abort();
    QMutexLocker lock(&mutex);
    if (vfs)
        vfs->closeConnection();
}

QString AsyncVFS::getAccountLogin()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->getAccountLogin() : QString();
}

QString AsyncVFS::getAccountStatusText()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->getAccountStatusText() : QString();
}

CustomConnexionSettings AsyncVFS::getStoredConnectionSettings()
{
    QMutexLocker lock(&mutex);
    return settings;
}

CustomConnexionSettings AsyncVFS::getConnectionSettings()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->getConnectionSettings() : settings;
}

bool AsyncVFS::getStateFlag()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->getStateFlag() : false;
}

bool AsyncVFS::isConnected()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->isConnected() : false;
}

bool AsyncVFS::isAborted()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->isAborted() : false;
}

QString AsyncVFS::getLastErrorText()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->getLastErrorText() : QString();
}

int AsyncVFS::getLastErrorKind()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->getLastErrorKind() : int(VirtualFileSystem::InvalidAccount);
}

QString AsyncVFS::getFailureText()
{
    QMutexLocker lock(&mutex);
    return vfs ? vfs->failureText() : QString();
}

bool AsyncVFS::isStopped()
{
    QMutexLocker lock(&mutex);
    return stopped;
}

void AsyncVFS::finishQuery()
{
}

void AsyncVFS::run()
{
    if (!vfs) {
        emit commandFinished(QStringLiteral("invalid"), false);
        return;
    }
    serve();
    // Back to the thread that made this object, which answers the queries and deletes it; what
    // it still has queued is delivered there.
    if (vfs->thread() == QThread::currentThread())
        vfs->moveToThread(thread());
}

void AsyncVFS::serve()
{
    if (isStopped())
        return;
    emit commandBegin(QStringLiteral("connect"));
    bool connectedOk = false;
    {
        QMutexLocker lock(&mutex);
        connectedOk = vfs->connect(settings);
    }
    if (!connectedOk) {
        emit commandFinished(QStringLiteral("connect"), false);
        QMutexLocker lock(&mutex);
        stopped = true;
        return;
    }
    emit commandFinished(QStringLiteral("connect"), true);

    while (vfs->isConnected() && !isStopped()) {
        Request request;
        bool queueEmpty = true;
        {
            QMutexLocker lock(&mutex);
            if (stopped)
                break;
            if (!requests.isEmpty()) {
                request = requests.takeFirst();
                commandUnderWay = true;
                ++commandCount;
            }
            queueEmpty = requests.isEmpty();
        }
        if (!request.command.isEmpty()) {
            emit commandBegin(request.command);
            // Without the mutex, so that abort and the queries are not held up by a transfer.
            execute(request);
            {
                QMutexLocker lock(&mutex);
                commandUnderWay = false;
            }
            emit commandFinished(request.command, vfs->getLastErrorText().isEmpty());
        }
        if (request.command.isEmpty() || queueEmpty)
            QThread::msleep(250);
    }
    QMutexLocker lock(&mutex);
    stopped = true;
}

void AsyncVFS::execute(const Request &request)
{
    const QString &command = request.command;
    const QString first = request.field(0);
    if (command == QLatin1String("getInformations")) {
        const VFSInformations informations = vfs->getInformations();
        if (informations.valid)
            emit infosReceived(informations);
    } else if (command == QLatin1String("list") || command == QLatin1String("listRemote")) {
        const VirtualFileList entries = command == QLatin1String("list") ? vfs->list(first) : vfs->listRemote(first);
        if (vfs->getLastErrorText().isEmpty())
            emit listReceived(entries);
    } else if (command == QLatin1String("resourceExists")) {
        const bool exists = vfs->resourceExists(first);
        if (vfs->getLastErrorText().isEmpty())
            emit resourceExists(first, exists);
    } else if (command == QLatin1String("putData")) {
        if (vfs->putData(request.data, first, request.field(1).toInt() != 0))
            emit fileUploaded(QStringLiteral("Memory Data"), first);
    } else if (command == QLatin1String("putFile")) {
        if (vfs->putFile(first, request.field(1), request.field(2).toInt() != 0))
            emit fileUploaded(first, request.field(1));
    } else if (command == QLatin1String("getData")) {
        const QByteArray data = vfs->getData(first);
        if (vfs->getLastErrorText().isEmpty())
            emit dataReceived(first, data);
    } else if (command == QLatin1String("removeResource")) {
        if (vfs->removeResource(first))
            emit resourceRemoved(first);
    } else if (command == QLatin1String("removeEmptyFolder")) {
        if (vfs->removeEmptyFolder(first))
            emit resourceRemoved(first);
    }
}
