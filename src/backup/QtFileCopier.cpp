/*
 * Turns requests to copy or move files and folders into numbered entries for a worker thread, and
 * turns reports about them into states and signals. Paths are resolved here when a request is
 * queued; the entry is recorded in the private map, handed over, and the worker is restarted from
 * the event loop. copyStarted, copyError, copyFinished and copyCanceled then keep the map, the ids
 * under way and the state in step. While an answer is awaited, skip, retry or overwrite passes it
 * to the worker and returns the state to Busy. Emptying the map is what ends a run with done.
 */
#include "backup/QtFileCopier.h"

#include "backup/QtCopyThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QVector>

struct QtFileCopierPrivate
{
    QtCopyThread *copyThread = nullptr;
    QTimer *progressTimer = nullptr;
    QtFileCopier::State state = QtFileCopier::Idle;
    // Cleared when the state goes from Idle to Busy, so it gathers errors over a whole run,
    // including across questions.
    bool anyError = false;
    // Only ever counts up, so an id is not used again by the same copier, and a folder's id is
    // lower than those of its contents.
    int nextId = 0;
    // Used as a stack: a start appends, a finish drops the last, and currentId() reads the last.
    QVector<int> currentIds;
    // Requests queued and not yet finished; an entry stays readable until its finished signal has
    // been emitted.
    QMap<int, CopyRequest> requests;
    bool autoReset = true;
};

namespace {

// Clears the link options that a move cannot honour and warns, rather than refusing the move; the
// other options pass through unchanged.
QtFileCopier::CopyOptions moveOptions(QtFileCopier::CopyOptions options)
{
    if (options.testFlag(QtFileCopier::MakeLinks)) {
        qWarning("QtFileCopier: cannot move with MakeLinks option specified, option cleared.");
        options &= ~QtFileCopier::CopyOptions(QtFileCopier::MakeLinks);
    }
    if (options.testFlag(QtFileCopier::FollowLinks)) {
        qWarning("QtFileCopier: cannot move with FollowLinks option specified, option cleared.");
        options &= ~QtFileCopier::CopyOptions(QtFileCopier::FollowLinks);
    }
    return options;
}

} // namespace

QtFileCopier::QtFileCopier(QObject *parent) : QObject(parent), d(new QtFileCopierPrivate)
{
    d->copyThread = new QtCopyThread(this);
    d->progressTimer = new QTimer(this);
    d->progressTimer->setInterval(200);
    QObject::connect(d->progressTimer, &QTimer::timeout, this, &QtFileCopier::progressRequest);
}

QtFileCopier::~QtFileCopier()
{
    // Never waits: the worker carries out what is still queued without questions, then deletes
    // itself in the application's thread, since this copier's thread may have no event loop.
    // Once told, the worker is that thread's: it may be gone by the next line, so it is told last.
    QtCopyThread *worker = d->copyThread;
    // A worker never started, with nothing queued for it (a copier that only copied in its own
    // thread), has nothing to carry out.
    if (!worker->isRunning() && !worker->isFinished() && d->requests.isEmpty()) {
        // The check on requests matters: work may be queued while the timer that starts the worker
        // has not fired yet.
        delete worker;
        delete d;
        return;
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        worker->moveToThread(app->thread());
    // The restart posted by handOver has this copier as its context and is dropped with it, so
    // requests queued just before destruction need this direct call.
    worker->restart();
    worker->copierDestroyed();
    delete d;
}

// The state stays Idle until copyStarted runs, so several calls in a row can each queue a file;
// after that -1 is returned until the run ends.
int QtFileCopier::copy(const QString &sourceFile, const QString &destination, CopyOptions options)
{
    if (d->state != Idle)
        return -1;
    return queueFile(sourceFile, destination, options, false);
}

// Blocks the caller and bypasses the queue: the id comes from the shared counter, but nothing is
// recorded in requests. NeverAsk is added to the caller's options, and the destination is taken as
// the file's own path, not as a folder to put it in.
QtFileCopier::Error QtFileCopier::copyHere(const QString &sourceFile, const QString &destination, CopyOptions options,
                                           const std::atomic<bool> *stop)
{
    if (QFileInfo(sourceFile).isDir())
        return SourceIsDirectory;
    const int id = d->nextId++;
    return d->copyThread->copyHere(id, makeRequest(sourceFile, destination, options | NeverAsk, false, false, false),
                                   stop, progressInterval());
}

int QtFileCopier::move(const QString &sourceFile, const QString &destination, CopyOptions options)
{
    return queueFile(sourceFile, destination, moveOptions(options), true);
}

QList<int> QtFileCopier::copyFiles(const QStringList &sourceFiles, const QString &destinationDir,
                                   CopyOptions options)
{
    if (d->state != Idle)
        return {};
    return queueFiles(sourceFiles, destinationDir, options, false);
}

QList<int> QtFileCopier::moveFiles(const QStringList &sourceFiles, const QString &destinationDir,
                                   CopyOptions options)
{
    return queueFiles(sourceFiles, destinationDir, moveOptions(options), true);
}

QList<int> QtFileCopier::copyDirectory(const QString &sourceDir, const QString &destinationDir, CopyOptions options)
{
    if (d->state != Idle)
        return {};
    return queueDirectory(sourceDir, destinationDir, options, false);
}

QList<int> QtFileCopier::moveDirectory(const QString &sourceDir, const QString &destinationDir, CopyOptions options)
{
    return queueDirectory(sourceDir, destinationDir, moveOptions(options), true);
}

// Settles the final paths. With insideDirectory, an existing folder as destination gets the
// source's name appended. A link that is not followed, or any source under MakeLinks, gets ".lnk"
// unless the target already ends so: link "a" to "/d/a" becomes "/d/a.lnk". A followed link is
// replaced by what it points to, and "/d/a.lnk" is cut back to "/d/a".
CopyRequest QtFileCopier::makeRequest(const QString &source, const QString &destination, CopyOptions options,
                                      bool isMove, bool isDirectory, bool insideDirectory) const
{
    QString target = QFileInfo(destination).absoluteFilePath();
    if (insideDirectory && QFileInfo(target).isDir())
        target = QDir(target).absoluteFilePath(QFileInfo(source).fileName());
    CopyRequest request;
    request.sourcePath = source;
    request.destinationPath = target;
    const QFileInfo sourceInfo(source);
    const bool lnkSuffix = QFileInfo(target).suffix() == QLatin1String("lnk");
    if (sourceInfo.isSymLink() && options.testFlag(FollowLinks)) {
        request.sourcePath = QFileInfo(sourceInfo.symLinkTarget()).absoluteFilePath();
        if (lnkSuffix)
            request.destinationPath.chop(4);
    } else if ((sourceInfo.isSymLink() || options.testFlag(MakeLinks)) && !lnkSuffix) {
        request.destinationPath += QLatin1String(".lnk");
    }
    request.isMove = isMove;
    request.isDirectory = isDirectory;
    request.flags = options;
    return request;
}

void QtFileCopier::handOver(const QMap<int, CopyRequest> &batch)
{
    // Recorded before the worker gets the batch, so a report about an id finds its request here.
    for (auto it = batch.constBegin(); it != batch.constEnd(); ++it)
        d->requests.insert(it.key(), it.value());
    if (batch.size() == 1)
        d->copyThread->copy(batch.firstKey(), batch.first());
    else
        d->copyThread->copy(batch);
    QtCopyThread *worker = d->copyThread;
    // The zero timer fires once control is back in the event loop, so the caller has received its
    // ids before this restart.
    QTimer::singleShot(0, this, [worker]() { worker->restart(); });
}

int QtFileCopier::queueFile(const QString &source, const QString &destination, CopyOptions options, bool isMove)
{
    if (QFileInfo(source).isDir())
        return -1;
    const int id = d->nextId++;
    QMap<int, CopyRequest> batch;
    batch.insert(id, makeRequest(source, destination, options, isMove, false, true));
    handOver(batch);
    return id;
}

// Folders among the sources are passed over without using an id, so the result can be shorter than
// the input: three sources with one folder give two ids, in source order.
QList<int> QtFileCopier::queueFiles(const QStringList &sources, const QString &destinationDir,
                                    CopyOptions options, bool isMove)
{
    if (!QFileInfo(destinationDir).isDir())
        return {};
    QMap<int, CopyRequest> batch;
    for (const QString &source : sources) {
        if (QFileInfo(source).isDir())
            continue;
        batch.insert(d->nextId++, makeRequest(source, destinationDir, options, isMove, false, true));
    }
    if (batch.isEmpty())
        return {};
    handOver(batch);
    return batch.keys();
}

QList<int> QtFileCopier::queueDirectory(const QString &source, const QString &destination, CopyOptions options,
                                        bool isMove)
{
    const QFileInfo sourceInfo(QFileInfo(source).absoluteFilePath());
    if (!sourceInfo.exists() || !sourceInfo.isDir())
        return {};
    // An existing destination receives the folder inside it: "/a/photos" to an existing "/b" goes
    // to "/b/photos", but to a missing "/b" it becomes "/b" itself.
    QString target = QFileInfo(destination).absoluteFilePath();
    if (QFileInfo(target).isDir())
        target = QDir(target).absoluteFilePath(sourceInfo.fileName());
    QMap<int, CopyRequest> batch;
    QStringList ancestors;
    expandDirectory(sourceInfo.absoluteFilePath(), target, options, isMove, batch, ancestors);
    handOver(batch);
    return batch.keys();
}

// Adds the folder, then its subfolders depth first, then its files. If the folder takes id 5 and
// holds one file and one subfolder with a file, the subfolder is 6, its file 7 and the other file
// 8; the children of 5 are 6 and 8.
void QtFileCopier::expandDirectory(const QString &source, const QString &destination, CopyOptions options,
                                   bool isMove, QMap<int, CopyRequest> &result, QStringList &ancestors)
{
    const QString sourcePath = QFileInfo(source).absoluteFilePath();
    const QString destinationPath = QFileInfo(destination).absoluteFilePath();
    const int id = d->nextId++;
    // The destination already names this very entry, so insideDirectory is false; otherwise a
    // folder that exists there would be nested in itself by name.
    CopyRequest request = makeRequest(sourcePath, destinationPath, options, isMove, true, false);
    result.insert(id, request);
    const QFileInfo sourceInfo(sourcePath);
    // A folder that is to become a link stays a single request without children.
    if ((sourceInfo.isSymLink() && !options.testFlag(FollowLinks)) || options.testFlag(MakeLinks))
        return;

    // A followed link may lead back to a folder being expanded: that folder is not entered again.
    const QString canonical = QFileInfo(request.sourcePath).canonicalFilePath();
    if (ancestors.contains(canonical))
        return;
    // Holds just the chain from the top folder down to this one and is popped on leaving, so a
    // folder reached by two separate branches is expanded in both.
    ancestors.append(canonical);

    // Both paths come from the request, since following a link may have changed the source and
    // shortened the destination.
    const QDir sourceDir(request.sourcePath);
    const QDir destinationDir(request.destinationPath);
    QList<int> children;
    const QFileInfoList dirs = sourceDir.entryInfoList(QDir::Dirs, QDir::NoSort);
    for (const QFileInfo &entry : dirs) {
        if (!entry.isDir() || entry.fileName() == QLatin1String(".") || entry.fileName() == QLatin1String(".."))
            continue;
        QMap<int, CopyRequest> sub;
        expandDirectory(entry.absoluteFilePath(), destinationDir.absoluteFilePath(entry.fileName()), options, isMove,
                        sub, ancestors);
        // The subfolder took its id before its contents did, so the lowest key is its own.
        children.append(sub.firstKey());
        result.insert(sub);
    }
    const QFileInfoList files = sourceDir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    // The first pass takes links and the second ordinary files, so links get the lower ids.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QFileInfo &entry : files) {
            if (entry.isDir() || entry.isSymLink() != (pass == 0))
                continue;
            const int childId = d->nextId++;
            children.append(childId);
            result.insert(childId, makeRequest(entry.absoluteFilePath(),
                                               destinationDir.absoluteFilePath(entry.fileName()), options, isMove,
                                               false, false));
        }
    }
    ancestors.removeLast();
    // The map holds a copy of the request made before the children were known, so the list is set
    // on that copy.
    result[id].childIds = children;
}

QtFileCopier::State QtFileCopier::state() const
{
    return d->state;
}

int QtFileCopier::currentId() const
{
    return d->currentIds.isEmpty() ? -1 : d->currentIds.last();
}

QList<int> QtFileCopier::pendingIds() const
{
    return d->requests.keys();
}

// An unknown or already finished id yields a default request, so this and the getters below return
// an empty or false value for it.
QList<int> QtFileCopier::entryList(int id) const
{
    return d->requests.value(id).childIds;
}

bool QtFileCopier::isDir(int id) const
{
    return d->requests.value(id).isDirectory;
}

QString QtFileCopier::sourceFilePath(int id) const
{
    return d->requests.value(id).sourcePath;
}

QString QtFileCopier::destinationFilePath(int id) const
{
    return d->requests.value(id).destinationPath;
}

// The timer's interval is the only store for this value; copyHere reads it too, though the timer
// plays no part there.
int QtFileCopier::progressInterval() const
{
    return d->progressTimer->interval();
}

void QtFileCopier::setProgressInterval(int ms)
{
    d->progressTimer->setInterval(ms);
}

bool QtFileCopier::autoReset() const
{
    return d->autoReset;
}

void QtFileCopier::setAutoReset(bool on)
{
    d->autoReset = on;
    d->copyThread->setAutoReset(on);
}

void QtFileCopier::setCopyHook(CopyHook hook)
{
    d->copyThread->setCopyHook(std::move(hook));
}

void QtFileCopier::cancelAll()
{
    d->copyThread->cancel();
}

void QtFileCopier::cancel(int id)
{
    d->copyThread->cancel(id);
}

// Ignored unless a question is open, as are the other answers below, so a late or repeated call
// does not reach the worker.
void QtFileCopier::skip()
{
    if (d->state != WaitingForAnswer)
        return;
    d->copyThread->skip();
    setState(Busy);
}

void QtFileCopier::skipAll()
{
    if (d->state != WaitingForAnswer)
        return;
    d->copyThread->skipAll();
    setState(Busy);
}

void QtFileCopier::retry()
{
    if (d->state != WaitingForAnswer)
        return;
    d->copyThread->retry();
    setState(Busy);
}

void QtFileCopier::overwrite()
{
    if (d->state != WaitingForAnswer)
        return;
    d->copyThread->overwrite();
    setState(Busy);
}

void QtFileCopier::overwriteAll()
{
    if (d->state != WaitingForAnswer)
        return;
    d->copyThread->overwriteAll();
    setState(Busy);
}

void QtFileCopier::reset()
{
    resetSkip();
    resetOverwrite();
}

void QtFileCopier::resetSkip()
{
    d->copyThread->resetSkip();
}

void QtFileCopier::resetOverwrite()
{
    d->copyThread->resetOverwrite();
}

void QtFileCopier::setState(State state)
{
    if (state == d->state)
        return;
    // Progress is polled only while Busy; the timer rests when idle or waiting for an answer.
    if (state == Busy) {
        d->progressTimer->start();
        if (d->state == Idle)
            d->anyError = false;
    } else {
        d->progressTimer->stop();
    }
    // Emitted first: a receiver still reads the previous state.
    emit stateChanged(state);
    d->state = state;
}

void QtFileCopier::forgetDescendants(int id)
{
    const auto it = d->requests.constFind(id);
    if (it == d->requests.constEnd())
        return;
    // Keeps its own copy of the list, because removing entries from the map below would invalidate
    // the iterator.
    const QList<int> children = it->childIds;
    for (int child : children) {
        forgetDescendants(child);
        d->requests.remove(child);
    }
}

void QtFileCopier::copyStarted(int id)
{
    setState(Busy);
    d->currentIds.append(id);
    emit started(id);
}

// Receivers of finished can still read the paths of this id, but currentId() has already gone back
// to the enclosing entry or -1.
void QtFileCopier::copyFinished(int id, bool error)
{
    if (!d->currentIds.isEmpty())
        d->currentIds.removeLast();
    emit finished(id, error);
    if (error) {
        d->anyError = true;
        // Descendants of a failed folder are dropped with it; left in the map, they would keep it
        // from emptying and hold back done.
        forgetDescendants(id);
    }
    d->requests.remove(id);
    if (d->requests.isEmpty()) {
        // Idle is set before done is emitted, so a receiver of done may start the next copy at
        // once.
        setState(Idle);
        emit done(d->anyError);
    }
}

// Entries are cleared before canceled is emitted, so its receivers see no pending ids; done then
// reports no error even if a file failed earlier in the run.
void QtFileCopier::copyCanceled()
{
    d->requests.clear();
    d->currentIds.clear();
    emit canceled();
    setState(Idle);
    emit done(false);
}

// Only an error that stopped the worker opens a question; others are passed on and the state stays
// as it is.
void QtFileCopier::copyError(int id, QtFileCopier::Error code, bool stopped)
{
    if (stopped)
        setState(WaitingForAnswer);
    emit error(id, code, stopped);
}

void QtFileCopier::progressRequest()
{
    if (d->state == Busy)
        d->copyThread->progress();
}
