#include "publishing/VFSFTP.h"

#include "publishing/FtpCommander.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <QtDebug>

#include <algorithm>

namespace {

const char *const listError = QT_TRANSLATE_NOOP("VFSFTP", "An error occurred while listing: %1.\n%2");
const char *const existsError = QT_TRANSLATE_NOOP("VFSFTP", "An error occurred while checking resource exists: %1.\n%2");
const char *const putFileError = QT_TRANSLATE_NOOP("VFSFTP", "An error occurred while putting file %1.\n%2");
const char *const putDataError = QT_TRANSLATE_NOOP("VFSFTP", "An error occurred while putting data to %1.\n%2");
const char *const getDataError = QT_TRANSLATE_NOOP("VFSFTP", "An error occurred while getting data file %1.\n");
const char *const removeError = QT_TRANSLATE_NOOP("VFSFTP", "An error occurred while removing resource %1.\n%2");

QString fileNamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

VFSFTP::VFSFTP(QObject *parent) : VirtualFileSystem(parent)
{
    type = 2;
    commander = new FtpCommander(this);
    QObject::connect(commander, &FtpCommander::messageSended, this, &VFSFTP::internal_messageSended);
    QObject::connect(commander, &FtpCommander::finished, this, &VFSFTP::internal_finished);
    QObject::connect(commander, &FtpCommander::stateChanged, this, &VFSFTP::internal_stateChanged);
    QObject::connect(commander, &FtpCommander::ftp_command_progress, this, &VFSFTP::internal_ftp_command_progress);
    QObject::connect(commander, &FtpCommander::commandBegin, this, &VFSFTP::internal_commandBegin);
    QObject::connect(commander, qOverload<const QString &, bool>(&FtpCommander::commandFinished), this,
                     &VFSFTP::internal_commandFinished);
    QObject::connect(commander, &FtpCommander::progressUpload, this,
                     [this](const QString &path, qint64 done, qint64 total) {
                         QString named = path;
                         {
                             QMutexLocker lock(&resultLock);
                             if (path == uploadPath)
                                 named = uploadDestination;
                         }
                         emit progressUpload(named, done, total);
                     });
}

VFSFTP::~VFSFTP()
{
    commander->noOperation();
}

bool VFSFTP::stepsAllowed(const QString &path)
{
    // Some servers take a backslash for a separator too.
    for (qsizetype start = 0; start <= path.size();) {
        qsizetype end = start;
        while (end < path.size() && path.at(end) != QLatin1Char('/') && path.at(end) != QLatin1Char('\\'))
            ++end;
        const QStringView step = QStringView(path).mid(start, end - start);
        if (step == u"." || step == u"..")
            return false;
        start = end + 1;
    }
    return true;
}

bool VFSFTP::holdsName(const QString &path) const
{
    // The file goes beside its place first, under a name of its own.
    return stepsAllowed(path) && stepsAllowed(sideName(path))
           && std::none_of(path.cbegin(), path.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

bool VFSFTP::connect(const CustomConnexionSettings &settings)
{
    setConnectionSettings(settings);
    silentRuns = 0;
    lastRunSilent = false;
    silentAtLogin = false;
    commander->setConnection(settings.host, settings.port, settings.passive, settings.rootPath);
    commander->setLogin(settings.login, settings.password);
    commander->getFtp()->setRememberedCertificate(settings.certificate, settings.webSpace);
    commander->getFtp()->setKnownToUseTls(settings.tls);
    connected = true;
    return true;
}

void VFSFTP::closeConnection()
{
    commander->noOperation();
}

bool VFSFTP::reconnect()
{
    return connect(getConnectionSettings());
}

VFSInformations VFSFTP::getInformations()
{
    markInformationsHosting();
    return VirtualFileSystem::getInformations();
}

QString VFSFTP::runnerError() const
{
    // Nothing ran for a refused path: what the runner holds is another operation's.
    return lastRunRefused ? QString() : commander->getLastErrorText();
}

bool VFSFTP::runCommand(const FtpCommanderItem &item, bool *answered)
{
    if (answered)
        *answered = false;
    lastRunSilent = false;
    lastRunRefused = false;
    // After an abort the runner may still be winding down: nothing more goes to the server.
    if (aborted)
        return false;
    {
        QMutexLocker lock(&resultLock);
        listing.clear();
        downloadedData.clear();
        resourceFound = false;
        failedReplyCode = 0;
        connectionGivenUp = false;
        refusedAtLogin = false;
        closedKind = FtpCommanderItem::None;
        closedPath.clear();
    }
    if (!stepsAllowed(item.remotePath)
        || (item.kind == FtpCommanderItem::Rename && (item.newName.contains(QLatin1Char('/')) || !stepsAllowed(item.newName)))) {
        lastRunRefused = true;
        return false;
    }
    runSucceeded.store(false);
    runFinished.store(false);
    // Once asked again after a silence, a server still silent is asked no more: each question
    // would cost the whole interval.
    if (silentRuns.load() >= 2) {
        lastRunSilent = true;
        return false;
    }
    commander->addItem(item);
    commander->start();
    waitForRun();
    const bool ended = runFinished.load(std::memory_order_acquire);
    lastRunSilent = ended && commander->lastRunTimedOut();
    if (lastRunSilent && silentRuns.load() == 0)
        silentAtLogin = commander->lastRunTimedOutAtLogin();
    if (lastRunSilent) {
        ++silentRuns;
    } else if (ended) {
        silentRuns = 0;
        silentAtLogin = false;
    }
    const bool done = ended && runSucceeded.load();
    if (answered)
        *answered = done;
    return done && !aborted;
}

// The waiting thread keeps serving its events, which drive the runner when it belongs to this
// thread; the runner's end and an abort wake it at once from whichever thread they come. The
// runner's inactivity timer bounds the wait.
void VFSFTP::waitForRun()
{
    QEventLoop loop; // gives the thread an event dispatcher to wait in
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    QAbstractEventDispatcher *outer = nullptr;
    {
        QMutexLocker lock(&waitLock);
        outer = waitingDispatcher;
        waitingDispatcher = dispatcher;
    }
    while (!runFinished.load(std::memory_order_acquire) && !aborted)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    QMutexLocker lock(&waitLock);
    waitingDispatcher = outer;
}

void VFSFTP::wakeWaiter()
{
    QMutexLocker lock(&waitLock);
    if (waitingDispatcher)
        waitingDispatcher->wakeUp();
}

VirtualFileList VFSFTP::list(const QString &path)
{
    clearError();
    if (path.isEmpty()) {
        QMutexLocker lock(&resultLock);
        return listing;
    }
    {
        QMutexLocker lock(&resultLock);
        listingPath = path;
    }
    FtpCommanderItem item(FtpCommanderItem::List, path);
    item.label = QStringLiteral("list");
    bool ok = runCommand(item);
    VirtualFileList entries;
    if (ok) {
        QMutexLocker lock(&resultLock);
        entries = listing;
    }
    // A listing tells a link from other entries, not what it leads to: a link the server lets
    // the client into is a folder, any other one is taken for a file.
    for (int i = 0; ok && i < entries.size(); ++i) {
        VirtualFile &entry = entries[i];
        if (!entry.isSymLink() || entry.isDir())
            continue;
        FtpCommanderItem probe(FtpCommanderItem::Enter, entry.name() + QLatin1Char('/'));
        probe.label = QStringLiteral("list");
        ok = runCommand(probe);
        bool folder = false;
        {
            QMutexLocker lock(&resultLock);
            folder = resourceFound;
        }
        if (ok && folder) {
            entry.setName(entry.name() + QLatin1Char('/'));
            entry.setDir(true);
            entry.setFile(false);
        } else if (ok) {
            entry.setFile(true);
        }
    }
    if (!ok) {
        const QString closed = closedConnectionText(path);
        setError(failureKind(false),
                 !closed.isEmpty() ? closed : tr(listError).arg(path, runnerError()));
        QMutexLocker lock(&resultLock);
        listing.clear();
        return VirtualFileList();
    }
    QMutexLocker lock(&resultLock);
    listing = entries;
    return listing;
}

VirtualFileList VFSFTP::listRemote(const QString &path)
{
    if (path != QLatin1String("/"))
        return list(path);
    if (!aborted && commander->isHomeDirectoryKnown()) {
        const QString home = commander->getHomeDirectory();
        return list(home.isEmpty() ? QStringLiteral("/") : home);
    }
    const VirtualFileList first = list(path);
    if (!getLastErrorText().isEmpty() || aborted || !commander->isHomeDirectoryKnown())
        return first;
    const QString home = commander->getHomeDirectory();
    if (home.isEmpty())
        return first;
    // Start again in the home folder, the server's root becoming the origin, so that paths
    // written from the server's root reach their place.
    commander->getFtp()->close();
    CustomConnexionSettings settings = getConnectionSettings();
    settings.rootPath = home;
    connect(settings);
    return list(home);
}

bool VFSFTP::resourceExists(const QString &path)
{
    clearError();
    FtpCommanderItem item(FtpCommanderItem::Exists, path);
    item.label = QStringLiteral("resourceExists");
    if (!runCommand(item)) {
        const QString closed = closedConnectionText(path);
        setError(aborted ? int(Aborted) : failureKind(false),
                 !closed.isEmpty() ? closed : tr(existsError).arg(path, runnerError()));
        return false;
    }
    QMutexLocker lock(&resultLock);
    return resourceFound;
}

bool VFSFTP::upload(const QString &localFile, const QByteArray &data, const QString &path, const QString &destination)
{
    FtpCommanderItem item(FtpCommanderItem::Put, path);
    item.label = localFile.isEmpty() ? QStringLiteral("putData") : QStringLiteral("putFile");
    item.localFile = localFile;
    if (localFile.isEmpty())
        item.data = data;
    {
        QMutexLocker lock(&resultLock);
        uploadPath = path;
        uploadDestination = destination;
    }
    const bool ok = runCommand(item);
    QMutexLocker lock(&resultLock);
    uploadPath.clear();
    uploadDestination.clear();
    return ok;
}

int VFSFTP::failureKind(bool upload) const
{
    if (lastRunRefused)
        return Error;
    if (lastRunSilent)
        return TimedOut;
    QMutexLocker lock(&resultLock);
    if (connectionGivenUp)
        return ConnectionLost;
    // 452 and 552 say so; other servers answer the failed write with the system's words.
    if (upload) {
        const QString said = commander->getLastErrorText().toLower();
        if (failedReplyCode == 452 || failedReplyCode == 552 || said.contains(QLatin1String("no space"))
            || said.contains(QLatin1String("disk full")) || said.contains(QLatin1String("quota"))
            || said.contains(QLatin1String("insufficient storage")))
            return NoRoom;
    }
    return Error;
}

QString VFSFTP::closedConnectionText(const QString &path, bool removal) const
{
    // Nothing ran for a refused path: what is recorded belongs to another operation.
    if (aborted || lastRunRefused)
        return QString();
    int kind = FtpCommanderItem::None;
    QString shown = path;
    {
        QMutexLocker lock(&resultLock);
        kind = closedKind;
        if (removal)
            shown = closedPath;
    }
    switch (kind) {
    case FtpCommanderItem::None:
        return QString();
    case FtpCommanderItem::Put:
        return tr("The server closed the connection while sending %1.").arg(shown);
    case FtpCommanderItem::Get:
        return tr("The server closed the connection while reading %1.").arg(shown);
    case FtpCommanderItem::Exists:
        return tr("The server closed the connection while looking for %1.").arg(shown);
    case FtpCommanderItem::Remove:
        return tr("The server closed the connection while deleting %1.").arg(shown);
    case FtpCommanderItem::RemoveDirectory:
        return tr("The server closed the connection while removing the folder %1.").arg(shown);
    case FtpCommanderItem::Rename:
        return tr("The server closed the connection while renaming %1.").arg(shown);
    default:
        // A listing, or the probe of a link it holds.
        return tr("The server closed the connection while listing %1.").arg(shown);
    }
}

void VFSFTP::failUpload(const char *text, const QString &destination)
{
    if (lastRunRefused) {
        setError(Error, tr(text).arg(fileNamePart(destination), QString()));
        return;
    }
    // The page's own path, also for bytes sent beside it.
    const QString closed = closedConnectionText(destination);
    if (!closed.isEmpty()) {
        setError(Error, closed);
        return;
    }
    const int kind = failureKind(!aborted);
    // The server's last words are its reason, after the client's own line.
    const QString reason = runnerError().section(QLatin1Char('\n'), -1).trimmed();
    if (kind == NoRoom) {
        setError(NoRoom, tr("The server has no room left for %1: %2").arg(destination, reason));
        return;
    }
    int reply = 0;
    {
        QMutexLocker lock(&resultLock);
        reply = failedReplyCode;
    }
    // The server took the file and failed to write it: its disk, most often, though not all say so.
    if (!aborted && kind == Error && reply == 451) {
        setError(Error, tr("The server could not write %1: %2").arg(destination, reason));
        return;
    }
    setError(kind, tr(text).arg(fileNamePart(destination), runnerError()));
}

bool VFSFTP::putData(const QByteArray &data, const QString &destination, bool overwrite)
{
    Q_UNUSED(overwrite); // an upload always replaces the remote file
    clearError();
    const bool ok = upload(QString(), data, destination, destination);
    if (!ok)
        failUpload(putDataError, destination);
    return ok;
}

bool VFSFTP::putFile(const QString &localFile, const QString &destination, bool overwrite)
{
    Q_UNUSED(overwrite); // an upload always replaces the remote file
    clearError();
    const bool ok = upload(localFile, QByteArray(), destination, destination);
    if (!ok)
        failUpload(putFileError, destination);
    return ok;
}

bool VFSFTP::replaceFile(const QString &localFile, const QString &destination)
{
    return replace(localFile, QByteArray(), destination);
}

bool VFSFTP::replaceData(const QByteArray &data, const QString &destination)
{
    return replace(QString(), data, destination);
}

bool VFSFTP::replace(const QString &localFile, const QByteArray &data, const QString &destination)
{
    const char *text = localFile.isEmpty() ? putDataError : putFileError;
    // A refused destination is refused by the upload in place, before its side file is sent.
    if (renameRefused || !stepsAllowed(destination))
        return localFile.isEmpty() ? putData(data, destination, true) : putFile(localFile, destination, true);
    clearError();
    // Until the new bytes are whole on the server, the published file keeps its own: a server
    // whose disk fills up cuts the file beside it, never the page.
    const QString side = sideName(destination);
    if (!upload(localFile, data, side, destination)) {
        failUpload(text, destination);
        const QString why = getLastErrorText();
        const int kind = getLastErrorKind();
        if (!aborted && kind != ConnectionLost && kind != TimedOut) {
            removeFile(side);
            setError(kind, why);
        }
        return false;
    }
    FtpCommanderItem rename(FtpCommanderItem::Rename, side);
    rename.label = QStringLiteral("replace");
    rename.newName = fileNamePart(destination);
    if (runCommand(rename))
        return true;
    int reply = 0;
    {
        QMutexLocker lock(&resultLock);
        reply = failedReplyCode;
    }
    // Only a server that refuses renames is written to in place. One that went silent, or
    // answered only that it would rename, may rename yet: the upload failed, and goes again in
    // the next run.
    const int kind = failureKind(false);
    if (aborted || kind == ConnectionLost || kind == TimedOut || (reply > 0 && reply < 200)) {
        failUpload(text, destination);
        return false;
    }
    // A server that renames nothing, or nothing over a file: the upload goes in place, as to any
    // server that renames nothing.
    renameRefused = true;
    removeFile(side);
    return localFile.isEmpty() ? putData(data, destination, true) : putFile(localFile, destination, true);
}

void VFSFTP::limitReconnections(int inAll)
{
    commander->setReconnectionLimits(3, inAll);
}

QByteArray VFSFTP::getData(const QString &path)
{
    clearError();
    FtpCommanderItem item(FtpCommanderItem::Get, path);
    item.label = QStringLiteral("getData");
    if (!runCommand(item)) {
        const QString closed = closedConnectionText(path);
        setError(aborted ? int(Aborted) : failureKind(false),
                 !closed.isEmpty() ? closed : tr(getDataError).arg(path) + runnerError());
        return QByteArray();
    }
    QMutexLocker lock(&resultLock);
    return downloadedData;
}

QByteArray VFSFTP::fetchFile(const QString &path, qint64 maxBytes, FetchResult *result)
{
    clearError();
    *result = FetchFailed;
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) {
        setError(Error, tr(getDataError).arg(path));
        return QByteArray();
    }
    {
        QMutexLocker lock(&resultLock);
        fetchReplyCode = 0;
        fetchTooLarge = false;
    }
    // No listing: a 550 is the answer for a file that is not there, as for a folder on the way
    // (a folder of that name is answered so too: writing the file there will tell).
    FtpCommanderItem item(FtpCommanderItem::Get, path);
    item.label = QStringLiteral("getData");
    item.maxBytes = maxBytes;
    if (runCommand(item)) {
        *result = Fetched;
        QMutexLocker lock(&resultLock);
        return downloadedData;
    }
    int reply = 0;
    bool tooLarge = false;
    {
        QMutexLocker lock(&resultLock);
        reply = fetchReplyCode;
        tooLarge = fetchTooLarge;
    }
    if (!aborted && tooLarge) {
        *result = TooLarge;
        return QByteArray();
    }
    if (!aborted && reply == 550) {
        *result = NotThere;
        return QByteArray();
    }
    const QString closed = closedConnectionText(path);
    setError(aborted ? int(Aborted) : failureKind(false),
             !closed.isEmpty() ? closed : tr(getDataError).arg(path) + runnerError());
    return QByteArray();
}

bool VFSFTP::removeFile(const QString &path)
{
    FtpCommanderItem item(FtpCommanderItem::Remove, path);
    item.label = QStringLiteral("removeResource");
    // The server's answer came before the abort did: the file is gone, and told so.
    bool answered = false;
    return runCommand(item, &answered) || answered;
}

bool VFSFTP::removeFolder(const QString &path)
{
    // Some servers' MLSD shows a link to a folder as the folder it leads to. No server deletes a
    // folder with DELE, every one deletes a link: tried first, it removes such a link as a link
    // and leaves what it leads to.
    const QString bare = path.left(path.size() - 1);
    if (!bare.isEmpty() && bare != QLatin1String("/") && removeFile(bare))
        return true;
    if (aborted)
        return false;
    const VirtualFileList entries = list(path);
    if (!getLastErrorText().isEmpty() || aborted)
        return false;
    for (const VirtualFile &entry : entries) {
        // Only what the listing names inside the folder is touched.
        QString own = entry.name().mid(path.size());
        if (entry.isDir() && own.endsWith(QLatin1Char('/')))
            own.chop(1);
        if (!entry.name().startsWith(path) || own.isEmpty() || own == QLatin1String(".")
            || own == QLatin1String("..") || own.contains(QLatin1Char('/')))
            continue;
        // A link is removed as a link, never entered: its target lies outside the folder.
        QString link = entry.name();
        if (entry.isSymLink() && link.endsWith(QLatin1Char('/')))
            link.chop(1);
        const bool ok = entry.isDir() && !entry.isSymLink() ? removeFolder(entry.name()) : removeFile(link);
        if (!ok)
            return false;
    }
    clearError();
    FtpCommanderItem item(FtpCommanderItem::RemoveDirectory, path);
    item.label = QStringLiteral("removeResource");
    return runCommand(item);
}

bool VFSFTP::removeResource(const QString &path)
{
    clearError();
    if (path.isEmpty()) {
        setError(Error, tr("Resource is empty"));
        return false;
    }
    const bool ok = path.endsWith(QLatin1Char('/')) ? removeFolder(path) : removeFile(path);
    if (!ok) {
        const QString closed = closedConnectionText(path, true);
        setError(failureKind(false), !closed.isEmpty() ? closed : tr(removeError).arg(path, runnerError()));
    }
    return ok;
}

bool VFSFTP::removeEmptyFolder(const QString &path)
{
    clearError();
    bool ok = false;
    if (!path.isEmpty()) {
        // One RMD: the server refuses it for a folder that is not empty.
        FtpCommanderItem item(FtpCommanderItem::RemoveDirectory, path);
        item.label = QStringLiteral("removeEmptyFolder");
        ok = runCommand(item);
    }
    if (!ok) {
        const bool ran = !path.isEmpty();
        const QString closed = ran ? closedConnectionText(path) : QString();
        setError(aborted ? int(Aborted) : failureKind(false),
                 !closed.isEmpty() ? closed : tr(removeError).arg(path, ran ? runnerError() : QString()));
    }
    return ok;
}

bool VFSFTP::createDirectory(const QString &path)
{
    Q_UNUSED(path);
    clearError();
    setError(Error, QStringLiteral("VFSFTP: createDirectory not yet implemented"));
    return false;
}

void VFSFTP::abort()
{
    VirtualFileSystem::abort();
    commander->abort();
    wakeWaiter();
}

bool VFSFTP::isSilentAtLogin()
{
    return silentAtLogin;
}

bool VFSFTP::isRefusedAtLogin()
{
    QMutexLocker lock(&resultLock);
    return refusedAtLogin;
}

void VFSFTP::internal_messageSended(const QString &text)
{
    qWarning("%s", text.toLocal8Bit().constData());
}

void VFSFTP::internal_finished(bool success)
{
    runSucceeded.store(success);
    runFinished.store(true, std::memory_order_release);
    wakeWaiter();
}

void VFSFTP::internal_stateChanged(int state)
{
    Q_UNUSED(state);
}

void VFSFTP::internal_ftp_command_progress(const FtpCommanderItem *item)
{
    if (!item || item->state != FtpCommanderItem::Done)
        return;
    QMutexLocker lock(&resultLock);
    switch (item->kind) {
    case FtpCommanderItem::List: {
        listing.clear();
        // A cut listing is of no use: it is not copied, and its entries go with the item.
        if (!item->errorText.isEmpty())
            break;
        const QDateTime now = QDateTime::currentDateTime();
        for (const UrlInfo &entry : item->entries) {
            if (entry.name() == QLatin1String(".") || entry.name() == QLatin1String(".."))
                continue;
            QString name = listingPath + entry.name();
            if (entry.isDir())
                name += QLatin1Char('/');
            listing.append(VirtualFile(name, entry.permissions(), entry.owner(), entry.group(), entry.size(),
                                       entry.lastModified(), now, entry.isDir(), entry.isFile(),
                                       entry.isSymLink(), entry.isWritable(), entry.isReadable(),
                                       entry.isExecutable()));
        }
        break;
    }
    case FtpCommanderItem::Get:
        downloadedData = item->downloadedData;
        fetchReplyCode = item->replyCode;
        fetchTooLarge = item->tooLarge;
        break;
    case FtpCommanderItem::Exists:
    case FtpCommanderItem::Enter:
        resourceFound = item->exists;
        break;
    default:
        break;
    }
    if (!item->errorText.isEmpty()) {
        failedReplyCode = item->replyCode;
        connectionGivenUp = item->connectionGivenUp;
        refusedAtLogin = item->refusedAtLogin;
        closedKind = item->connectionClosed ? item->kind : int(FtpCommanderItem::None);
        closedPath = item->remotePath;
    }
}

void VFSFTP::internal_commandBegin(const QString &text)
{
    Q_UNUSED(text);
}

void VFSFTP::internal_commandFinished(const QString &text, bool success)
{
    Q_UNUSED(text);
    Q_UNUSED(success);
}
