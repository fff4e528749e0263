#include "backup/QtFileCopier.h"

#include "backup/QtCopyThread.h"

#include <QFileInfo>
#include <QMap>
#include <QTimer>
#include <QVector>

struct QtFileCopierPrivate
{
    QtCopyThread *copyThread = nullptr;
    QTimer *progressTimer = nullptr;
    QtFileCopier::State state = QtFileCopier::Idle;
    bool anyError = false;
    int nextId = 0;
    QVector<int> currentIds;
    QMap<int, CopyRequest> requests;
};

QtFileCopier::QtFileCopier(QObject *parent) : QObject(parent), d(new QtFileCopierPrivate)
{
    d->copyThread = new QtCopyThread(this);
    d->progressTimer = new QTimer(this);
    d->progressTimer->setInterval(200);
    QObject::connect(d->progressTimer, &QTimer::timeout, this, &QtFileCopier::progressRequest);
}

QtFileCopier::~QtFileCopier()
{
    // The worker carries out what is still queued, then ends.
    d->copyThread->copierDestroyed();
    d->copyThread->restart();
    delete d->copyThread;
    delete d;
}

int QtFileCopier::copy(const QString &sourceFile, const QString &destination, CopyOptions options)
{
    if (d->state != Idle || QFileInfo(sourceFile).isDir())
        return -1;
    CopyRequest request;
    request.sourcePath = sourceFile;
    QString target = QFileInfo(destination).absoluteFilePath();
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir())
        target = targetInfo.absoluteFilePath() + QLatin1Char('/') + QFileInfo(sourceFile).fileName();
    request.destinationPath = target;
    request.flags = options;

    const int id = d->nextId++;
    d->requests.insert(id, request);
    d->copyThread->copy(id, request);
    QTimer::singleShot(0, this, [this]() { d->copyThread->restart(); });
    return id;
}

QString QtFileCopier::destinationFilePath(int id) const
{
    return d->requests.value(id).destinationPath;
}

QtFileCopier::State QtFileCopier::state() const
{
    return d->state;
}

int QtFileCopier::progressInterval() const
{
    return d->progressTimer->interval();
}

void QtFileCopier::setProgressInterval(int ms)
{
    d->progressTimer->setInterval(ms);
}

void QtFileCopier::cancelAll()
{
    d->copyThread->cancel();
}

void QtFileCopier::setState(State state)
{
    if (state == d->state)
        return;
    if (state == Busy) {
        d->progressTimer->start();
        if (d->state == Idle)
            d->anyError = false;
    } else {
        d->progressTimer->stop();
    }
    d->state = state;
}

void QtFileCopier::copyStarted(int id)
{
    setState(Busy);
    d->currentIds.append(id);
}

void QtFileCopier::copyFinished(int id, bool error)
{
    if (!d->currentIds.isEmpty())
        d->currentIds.removeLast();
    if (error)
        d->anyError = true;
    d->requests.remove(id);
    emit finished(id, error);
    if (d->requests.isEmpty()) {
        setState(Idle);
        emit done(d->anyError);
    }
}

void QtFileCopier::copyCanceled()
{
    d->requests.clear();
    d->currentIds.clear();
    emit canceled();
    setState(Idle);
    emit done(false);
}

void QtFileCopier::progressRequest()
{
    if (d->state == Busy)
        d->copyThread->progress();
}
