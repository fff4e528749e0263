/*
 * Runs queued remote file jobs one after another over one FtpClient. start takes the first item,
 * processCurrentItem moves the server folder by folder to where the item lies, executeCurrentItem
 * issues the item's command, and commandFinished receives each result and either walks on,
 * finishes the item or ends the run. No connection is opened up front: a command that fails as
 * NotConnected leads to connectAndLogin, after which the same item is walked to again.
 * currentDirectory mirrors where the server stands and changes on the server's confirmation, and
 * relative names depend on it. Setup calls, start and abort made from another thread are posted to
 * the runner's own.
 */
#include "publishing/FtpCommander.h"

#include "util/FileSystemUtil.h"
#include "util/SecretMask.h"

#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include <utility>

namespace {

// The longest silence accepted by default. setTimeoutInterval gives the client one second more, so
// 25000 here becomes 26000 there, and the runner's timer gets to fire first.
const int defaultTimeoutMs = 25000;

// Empty parts are skipped, so "/a/b", "a/b/" and "a//b" all give a and b, and paths can be
// compared whatever their slashes.
QStringList components(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

FtpCommanderItem::FtpCommanderItem(int kind, const QString &remotePath)
    : kind(kind), remotePath(remotePath)
{
    // With the slash left on, "a/b/" would split into folder "a/b" and an empty name; without it
    // the folder is "a" and the name "b", so the walk stops in the parent, from where b can be
    // removed.
    if (kind == RemoveDirectory && this->remotePath.endsWith(QLatin1Char('/')))
        this->remotePath.chop(1);
}

// A copy never owns the original's file: items are copied before they run, while it is null.
FtpCommanderItem::FtpCommanderItem(const FtpCommanderItem &other)
{
    *this = other;
}

FtpCommanderItem &FtpCommanderItem::operator=(const FtpCommanderItem &other)
{
    // Without this check, assigning an item to itself would delete its own open job's file in the
    // next step.
    if (this == &other)
        return *this;
    // The copy constructor comes through here too, so device must already be null or point to a
    // file this item owns. The other item's device is not taken over, since two owners would
    // delete it twice.
    deleteDevice();
    kind = other.kind;
    state = other.state;
    remotePath = other.remotePath;
    errorText = other.errorText;
    localFile = other.localFile;
    data = other.data;
    label = other.label;
    bytesDone = other.bytesDone;
    bytesTotal = other.bytesTotal;
    critical = other.critical;
    entries = other.entries;
    exists = other.exists;
    downloadedData = other.downloadedData;
    maxBytes = other.maxBytes;
    tooLarge = other.tooLarge;
    replyCode = other.replyCode;
    newName = other.newName;
    connectionGivenUp = other.connectionGivenUp;
    connectionClosed = other.connectionClosed;
    timedOut = other.timedOut;
    refusedAtLogin = other.refusedAtLogin;
    return *this;
}

FtpCommanderItem::~FtpCommanderItem()
{
    deleteDevice();
}

// The folder the walk must reach before the command is issued: "a/b/c.html" gives "a/b", while
// "c.html" and "/c.html" both give an empty string, the origin folder.
QString FtpCommanderItem::remoteFolder() const
{
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? remotePath.left(slash) : QString();
}

// "/c.html" names c.html in the origin folder, like "c.html".
QString FtpCommanderItem::remoteFileName() const
{
    return remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1);
}

// Setting the pointer to null lets the assignment and the destructor both call this without
// deleting twice.
void FtpCommanderItem::deleteDevice()
{
    delete device;
    device = nullptr;
}

// Queues the client command for this item, using the bare name because the walk has already put
// the server in the right folder. False means that the local file could not be opened: errorText
// is set, nothing was queued, and the caller has to finish the item itself.
bool FtpCommanderItem::execute(FtpClient *ftp)
{
    state = Issued;
    const QString name = remoteFileName();
    switch (kind) {
    case Put:
        if (!localFile.isEmpty()) {
            // Opening the file here shows that it is readable and gives the total for progress
            // before the server is asked for anything. It is handed to the client closed, and the
            // item keeps ownership, so the item must outlive the transfer.
            auto *file = new QFile(localFile);
            if (!file->open(QIODevice::ReadOnly)) {
                delete file;
                errorText = QStringLiteral("Can't open: ") + localFile;
                return false;
            }
            bytesTotal = file->size();
            device = file;
            file->close();
            ftp->put(device, name, FtpClient::Binary);
        } else {
            bytesTotal = data.size();
            ftp->put(data, name, FtpClient::Binary);
        }
        break;
    case Remove:
        ftp->remove(name);
        break;
    case Rename:
        ftp->rename(name, newName);
        break;
    case RemoveDirectory:
        ftp->rmdir(name);
        break;
    case List:
    case Exists:
        // Exists uses the same listing as List; listInfo looks for the name among the entries as
        // they arrive.
        ftp->list(QString());
        break;
    case Get:
        // A negative maxBytes means no bound, while 0 is a real bound.
        if (maxBytes >= 0)
            ftp->getAtMost(name, maxBytes);
        else
            ftp->get(name, nullptr, FtpClient::Binary);
        break;
    default:
        // Kinds such as None and Enter queue nothing, so no commandFinished will follow and
        // executeCurrentItem finishes them directly.
        break;
    }
    return true;
}

FtpCommander::FtpCommander(QObject *parent)
    : QObject(parent)
{
    // Created before setTimeoutInterval is called below, since that passes a bound on to the
    // client.
    ftp = new FtpClient(this);
    timer.setSingleShot(true);
    setTimeoutInterval(defaultTimeoutMs);
    connect(&timer, &QTimer::timeout, this, &FtpCommander::onTimeout);
    connect(ftp, &FtpClient::done, this, &FtpCommander::done);
    connect(ftp, &FtpClient::commandStarted, this, &FtpCommander::commandStarted);
    connect(ftp, &FtpClient::commandFinished, this, qOverload<int, bool>(&FtpCommander::commandFinished));
    // Connected ahead of the public stateChanged so that the runner's own state is up to date when
    // outside listeners hear of the change; Qt calls slots in the order of connection.
    connect(ftp, &FtpClient::stateChanged, this, &FtpCommander::internal_stateChanged);
    connect(ftp, &FtpClient::stateChanged, this, &FtpCommander::stateChanged);
    connect(ftp, &FtpClient::dataTransferProgress, this, &FtpCommander::dataTransferProgress);
    connect(ftp, &FtpClient::rawCommandReply, this, &FtpCommander::rawCommandReply);
    connect(ftp, &FtpClient::listInfo, this, &FtpCommander::listInfo);
    connect(ftp, &FtpClient::readyRead, this, &FtpCommander::readyRead);
    reset();
}

FtpCommander::~FtpCommander()
{
    // currentItem points into this list, so it is freed here as well and must not be deleted
    // separately.
    qDeleteAll(items);
    items.clear();
}

void FtpCommander::setTimeoutInterval(int ms)
{
    timeoutMs = ms;
    timer.setInterval(ms);
    // The client's own bound ends only what the timer cannot: libcurl waiting without returning.
    ftp->setQuietLimit(ms + 1000);
}

// True from connectAndLogin until the start folder is settled, so the PWD and the first change to
// "/" count as part of the login too.
bool FtpCommander::atLogin() const
{
    const FtpClient::Command command = ftp ? ftp->currentCommand() : FtpClient::None;
    return connecting || command == FtpClient::ConnectToHost || command == FtpClient::Login;
}

bool FtpCommander::inOwnThread() const
{
    return QThread::currentThread() == thread();
}

// "/www/site" becomes "www/site/", the same form rawCommandReply gives the login folder, so that
// the two can be compared directly.
QString FtpCommander::normalizedRootPath(const QString &path)
{
    QString root = path;
    if (root.startsWith(QLatin1Char('/')))
        root.remove(0, 1);
    return FileSystemUtil::withTrailingSlash(root);
}

QString FtpCommander::normalizedHost(const QString &name)
{
    return name.startsWith(QLatin1String("ftp://")) ? name.mid(6) : name;
}

// Calls posted by one thread are handled in the order they were made, so setConnection, setLogin,
// addItem and start may follow each other without waiting. Host and port are read when
// connectAndLogin runs; a connection already open is not affected.
void FtpCommander::setConnection(const QString &hostName, int portNumber, bool passiveMode, const QString &root)
{
    if (!inOwnThread()) {
        QMetaObject::invokeMethod(this, [=] { setConnection(hostName, portNumber, passiveMode, root); },
                                  Qt::QueuedConnection);
        return;
    }
    rootPath = normalizedRootPath(root);
    host = normalizedHost(hostName);
    port = portNumber;
    passive = passiveMode;
}

void FtpCommander::setLogin(const QString &name, const QString &secret)
{
    if (!inOwnThread()) {
        QMetaObject::invokeMethod(this, [=] { setLogin(name, secret); }, Qt::QueuedConnection);
        return;
    }
    login = name;
    password = secret;
}

void FtpCommander::addItem(const FtpCommanderItem &item)
{
    if (!inOwnThread()) {
        QMetaObject::invokeMethod(this, [this, item] { addItem(item); }, Qt::QueuedConnection);
        return;
    }
    // The list owns this copy until finishCurrentItem deletes it. An item added during a run is
    // taken up in its turn; one added after a run waits for the next start.
    items.append(new FtpCommanderItem(item));
}

QString FtpCommander::getLastErrorText() const
{
    QMutexLocker lock(&textMutex);
    return lastErrorText;
}

QString FtpCommander::getHomeDirectory() const
{
    QMutexLocker lock(&textMutex);
    return homeDirectory;
}

// Tells a server that has not answered PWD yet from one whose login folder is the root, since the
// home directory is empty in both cases.
bool FtpCommander::isHomeDirectoryKnown() const
{
    QMutexLocker lock(&textMutex);
    return homeDirectoryKnown;
}

void FtpCommander::setLastErrorText(const QString &text)
{
    QMutexLocker lock(&textMutex);
    lastErrorText = text;
}

void FtpCommander::sendMessage(const QString &text)
{
    QString clean = text;
    if (!password.isEmpty())
        clean = maskSecret(clean, password);
    emit messageSended(clean);
}

// Prepares the state of one run. The items, the connection count and currentDirectory are left
// alone, so a later run can go on over a connection that is still open, from the folder the server
// stands in.
void FtpCommander::reset()
{
    running = false;
    // True even before any connection exists: commandFinished connects on NotConnected only while
    // this holds, and that is how the first connection comes about.
    connectionAlive = true;
    loginId = -1;
    timer.stop();
    runEnded = false;
    success = true;
    abortRequested = false;
    timedOut = false;
    timedOutAtLogin = false;
    connecting = false;
    currentItem = nullptr;
}

// From another thread, true only says that the start was posted. In the runner's thread, false
// means that a run is under way or that there are no items; the second case still emits the end
// signals through endRun.
bool FtpCommander::start()
{
    if (!inOwnThread()) {
        QMetaObject::invokeMethod(this, [this] { start(); }, Qt::QueuedConnection);
        return true;
    }
    if (running)
        return false;
    reset();
    ++runNumber;
    if (items.isEmpty()) {
        success = false;
        endRun();
        return false;
    }
    // The run is marked begun before its first item, which may end it at once.
    emit commandBegin(QStringLiteral("???"));
    timer.start(timeoutMs);
    // Set before the first item, which may end the run within startNextItem. Set afterwards, it
    // would overwrite what endRun cleared, and later starts would be refused.
    running = true;
    startNextItem();
    return true;
}

void FtpCommander::abort()
{
    if (!inOwnThread()) {
        // libcurl may be waiting on the server without returning to this runner's loop.
        if (FtpClient *client = ftp.data())
            client->interrupt();
        QMetaObject::invokeMethod(this, [this] { abort(); }, Qt::QueuedConnection);
        return;
    }
    // Must be set before the client is told, because commandFinished reads it to tell an aborted
    // command from an ordinary failure.
    abortRequested = true;
    if (ftp)
        ftp->abort();
}

// perItem bounds the losses in a row on one item, inAll the reconnections over the runner's life;
// a negative inAll means no such bound.
void FtpCommander::setReconnectionLimits(int perItem, int inAll)
{
    if (!inOwnThread()) {
        QMetaObject::invokeMethod(this, [=] { setReconnectionLimits(perItem, inAll); }, Qt::QueuedConnection);
        return;
    }
    reconnectionsPerItem = perItem;
    reconnectionsInAll = inAll;
}

// Counts the attempts made by connectAndLogin, the first one and failed ones included, and is not
// set back between runs.
int FtpCommander::connectionCount() const
{
    return connections.load();
}

// Counts the loss and decides whether the current item may have another connection. With perItem
// 2, the third loss on one item gives up; with inAll 5, six connections are made and the loss of
// the sixth gives up. On false the item has already been finished and deleted, so callers must
// return without touching it.
bool FtpCommander::mayConnectAgain()
{
    // Before the first connection of the runner's life there is none to lose.
    if (connections.load() > 0)
        ++itemLosses;
    const bool itemExhausted = itemLosses > reconnectionsPerItem;
    const bool allExhausted = reconnectionsInAll >= 0 && connections.load() > reconnectionsInAll;
    if (!itemExhausted && !allExhausted)
        return true;
    QString text;
    if (itemExhausted) {
        const QString path = currentItem->remotePath;
        switch (currentItem->kind) {
        case FtpCommanderItem::Put:
            text = tr("The server closed the connection %n time(s) in a row when asked to store %1.", nullptr,
                      itemLosses)
                       .arg(path);
            break;
        case FtpCommanderItem::Remove:
            text = tr("The server closed the connection %n time(s) in a row when asked to delete %1.", nullptr,
                      itemLosses)
                       .arg(path);
            break;
        case FtpCommanderItem::RemoveDirectory:
            text = tr("The server closed the connection %n time(s) in a row when asked to remove the folder %1.",
                      nullptr, itemLosses)
                       .arg(path);
            break;
        case FtpCommanderItem::Rename:
            text = tr("The server closed the connection %n time(s) in a row when asked to rename %1.", nullptr,
                      itemLosses)
                       .arg(path);
            break;
        default:
            text = tr("The server closed the connection %n time(s) in a row when asked for %1.", nullptr,
                      itemLosses)
                       .arg(path);
            break;
        }
    } else {
        text = tr("The server closed the connection %n time(s) in all, the last time when asked about %1.",
                  nullptr, connections.load())
                   .arg(currentItem->remotePath);
    }
    // Has to come before completeWithError, which deletes the item after reporting it.
    currentItem->connectionGivenUp = true;
    completeWithError(text);
    return false;
}

void FtpCommander::startNextItem()
{
    if (items.isEmpty()) {
        endRun();
        return;
    }
    // Losses are counted afresh for each item, so one that the server keeps hanging up on does not
    // use up the tries of the next.
    itemLosses = 0;
    // The item stays at the head of the list while it runs. It must be set before startWalk, which
    // measures its folder.
    currentItem = items.first();
    startWalk();
    processCurrentItem();
}

// Gives one step of the way from current to target, or an empty string on arrival. From "a/b/" to
// "a/c": b does not lead there, so ".."; from "a/" the next step is "c"; from "a/c/" nothing is
// left.
QString FtpCommander::nextFolderStep(const QString &current, const QString &target)
{
    const QStringList k = components(current);
    const QStringList t = components(target);
    if (k.isEmpty())
        return t.isEmpty() ? QString() : t.first();
    if (t.size() < k.size() || t.mid(0, k.size()) != k)
        return QStringLiteral("..");
    return t.size() == k.size() ? QString() : t.at(k.size());
}

// Called again after each confirmed folder change until no step is left, then the item's own
// command is issued.
void FtpCommander::processCurrentItem()
{
    if (!currentItem)
        return;
    if (currentItem->kind != FtpCommanderItem::None) {
        const QString step = nextFolderStep(currentDirectory, currentItem->remoteFolder());
        if (!step.isEmpty()) {
            // A folder that could not be entered earlier on this connection, for instance while an
            // Exists item was looked up, is made at once for a Put, which saves a change of folder
            // likely to fail. remove both tests for the entry and drops it.
            if (currentItem->kind == FtpCommanderItem::Put && step != QLatin1String("..")
                && unenterable.remove(currentDirectory + step + QLatin1Char('/'))) {
                // Tells the Mkdir branch of commandFinished that entering was not tried in this
                // walk, so a refusal there is not final yet.
                madeBeforeEntering = true;
                makeFolder(step);
                return;
            }
            changeFolder(step);
            return;
        }
    }
    executeCurrentItem();
}

// Climbing goes to the parent by its full path: after entering a link to a folder, the server
// stands in the link's target, whose parent may be another folder than the link's.
void FtpCommander::changeFolder(const QString &step)
{
    if (!mayStepFolder())
        return;
    if (step != QLatin1String("..")) {
        ftp->cd(step);
        return;
    }
    // With no root path and home "/home/u/", climbing from "a/b/" asks for "/home/u/a", and
    // climbing from "a/" asks for "/home/u". With a root path set, currentDirectory counts from
    // the server's root, so the origin is "/".
    QStringList parts = components(currentDirectory);
    if (!parts.isEmpty())
        parts.removeLast();
    QString origin = rootPath.isEmpty() ? getHomeDirectory() : QString();
    if (origin.isEmpty())
        origin = QStringLiteral("/");
    QString parent = origin + parts.join(QLatin1Char('/'));
    if (parent.size() > 1 && parent.endsWith(QLatin1Char('/')))
        parent.chop(1);
    ftp->cd(parent);
}

void FtpCommander::makeFolder(const QString &step)
{
    if (mayStepFolder())
        ftp->mkdir(step);
}

// Climbing out of the folder the walk starts in and down to the item's, each step entered, made
// and entered again at most: a walk past that goes round in circles, whatever the path holds.
void FtpCommander::startWalk()
{
    folderSteps = 0;
    // The root path is counted because after a login the walk may start there, although
    // currentDirectory is still empty at this point.
    const qsizetype depth = components(currentDirectory).size() + components(rootPath).size()
                            + (currentItem ? components(currentItem->remoteFolder()).size() : 0);
    // From "a/b/" to "c/d" with no root path the depth is 4, which allows 16 steps; two climbs and
    // at most three steps for each of two new folders need 8. The cap keeps the result within an
    // int.
    mostFolderSteps = int(qMin<qsizetype>(3 * depth + 4, 1 << 20));
}

// Counts each change and each creation of a folder. Once the bound is passed the item is finished
// with an error, so on false the caller must not use currentItem.
bool FtpCommander::mayStepFolder()
{
    if (++folderSteps <= mostFolderSteps)
        return true;
    completeWithError(tr("Could not reach the folder of %1 on the server: its path leads round in circles (%n "
                         "change(s) of folder).",
                         nullptr, mostFolderSteps)
                          .arg(currentItem->remotePath));
    return false;
}

void FtpCommander::executeCurrentItem()
{
    // Nothing was queued, so no commandFinished would ever finish this item.
    if (!currentItem->execute(ftp)) {
        finishCurrentItem();
        return;
    }
    // Nothing to wait for.
    if (currentItem->kind == FtpCommanderItem::Enter)
        currentItem->exists = true;
    if (currentItem->kind == FtpCommanderItem::None || currentItem->kind == FtpCommanderItem::Enter)
        finishCurrentItem();
}

// Queues connect, login and PWD in one go; the answer to PWD reaches rawCommandReply, which picks
// the folder the walk starts from. What was known of the old session's folders is dropped first,
// since a new login stands in the login folder again, and the walk gets its full count of steps
// back.
void FtpCommander::connectAndLogin()
{
    ++connections;
    connecting = true;
    currentDirectory.clear();
    unenterable.clear();
    madeBeforeEntering = false;
    startWalk();
    {
        QMutexLocker lock(&textMutex);
        homeDirectory = QStringLiteral("");
        homeDirectoryKnown = false;
    }
    ftp->connectToHost(host, quint16(port));
    // The id lets internal_stateChanged tell a connection lost during the login from one lost
    // later.
    loginId = ftp->login(login, password);
    ftp->rawCommand(QStringLiteral("PWD"));
}

// Takes the login folder from between the quotes of the reply to PWD: "/home/u" gives the path
// "home/u/" and the home directory "/home/u/". The walk is started from here or from the cd queued
// below, because the successful end of PWD itself does nothing in commandFinished.
void FtpCommander::rawCommandReply(int, const QString &detail)
{
    QString folder;
    const qsizetype first = detail.indexOf(QLatin1Char('"'));
    const qsizetype second = first >= 0 ? detail.indexOf(QLatin1Char('"'), first + 1) : -1;
    if (second > first + 1)
        folder = detail.mid(first + 1, second - first - 1);
    QString path;
    // A login folder that is the root, in either slash form, leaves path empty, just as an
    // unreadable reply does; both go on to the change to "/" below.
    if (!folder.isEmpty() && folder != QLatin1String("/") && folder != QLatin1String("\\")) {
        path = folder;
        if (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        path = FileSystemUtil::withTrailingSlash(path);
    }
    {
        QMutexLocker lock(&textMutex);
        homeDirectory = QString();
        homeDirectoryKnown = true;
        if (!path.isEmpty())
            homeDirectory = QLatin1Char('/') + path;
    }
    if (!path.isEmpty() && (rootPath.isEmpty() || rootPath == path)) {
        // Without a root path the login folder is the origin; a root path equal to it means
        // the server already stands in the root path, the origin being the server's root.
        currentDirectory = rootPath.isEmpty() ? QString() : rootPath;
        connecting = false;
        processCurrentItem();
        return;
    }
    // The server stands somewhere other than the wanted origin, so the walk begins at its root.
    // connecting stays true until this command ends, which is how the Cd branch recognises it.
    if (currentDirectory.isEmpty())
        ftp->cd(QStringLiteral("/"));
}

// Needs a current item and deletes it by way of finishCurrentItem. Flags such as timedOut must
// therefore be set beforehand, and nothing may read the item afterwards.
void FtpCommander::completeWithError(const QString &text)
{
    currentItem->errorText = text;
    setLastErrorText(text);
    finishCurrentItem();
}

// Decides what follows each client command. The order of the checks matters: an abort, an
// interruption or a silence stop also arrives as an error and must be told apart before the lost
// connection, which would otherwise be answered by connecting again.
void FtpCommander::commandFinished(int id, bool error)
{
    Q_UNUSED(id);
    // Restarted only within a run; otherwise a late report would leave the timer ticking between
    // runs.
    if (!runEnded)
        timer.start(timeoutMs);
    if (abortRequested && currentItem) {
        // A run ended by the time-out keeps saying so.
        currentItem->timedOut = timedOut;
        completeWithError(timedOut ? tr("Operation timeout") : tr("Operation aborted by user"));
        return;
    }
    if (error && currentItem && ftp->stoppedByInterruption()) {
        completeWithError(tr("Operation aborted by user"));
        return;
    }
    if (error && currentItem && ftp->stoppedForSilence()) {
        // libcurl waited on the server without returning: the timer could not fire meanwhile.
        setLastErrorText(tr("Operation timeout"));
        success = false;
        timedOutAtLogin = atLogin();
        timedOut = true;
        currentItem->timedOut = true;
        completeWithError(tr("Operation timeout"));
        return;
    }
    // NotConnected stands both for no connection yet and for one found gone, and both are answered
    // by logging in and walking to the same item again. connectionAlive is false after a
    // connection dropped during the login, which must not be retried here.
    if (error && currentItem && ftp->error() == FtpClient::NotConnected && connectionAlive) {
        if (mayConnectAgain())
            connectAndLogin();
        return;
    }
    const FtpClient::Command command = ftp->currentCommand();
    if (error && currentItem
        && (command == FtpClient::ConnectToHost || command == FtpClient::Login
            || command == FtpClient::SetTransferMode || command == FtpClient::SetProxy)) {
        const FtpClient::Error kind = ftp->error();
        if (connectionAlive && (kind == FtpClient::ConnectionRefused || kind == FtpClient::HostNotFound)) {
            // Nothing answers there: asked again, it would only refuse again. Told the same
            // whichever command it was, the first or one after the server went away.
            currentItem->connectionGivenUp = true;
            completeWithError(tr("The server cannot be reached: %1")
                                  .arg(ftp->errorString().section(QLatin1Char('\n'), -1).trimmed()));
            return;
        }
        if (command == FtpClient::Login && ftp->resetByServer()) {
            // Nothing was refused: the connection was lost, and the next run may well log in.
            currentItem->connectionGivenUp = true;
            completeWithError(tr("The server reset the connection at the login."));
            return;
        }
        // Set for connecting and logging in only, not for the transfer mode or proxy commands
        // handled by the same branch.
        currentItem->refusedAtLogin = command == FtpClient::ConnectToHost || command == FtpClient::Login;
        // connectionAlive is false here when internal_stateChanged saw the connection close during
        // the login, which is reported as a wrong login or password.
        completeWithError(connectionAlive ? ftp->errorString() : tr("Login or Password incorrect."));
        return;
    }
    if (!currentItem)
        return;

    switch (command) {
    case FtpClient::Mkdir: {
        const QString step = nextFolderStep(currentDirectory, currentItem->remoteFolder());
        // Read and cleared together, so that if entering fails and the folder is made a second
        // time, a refusal then counts as final.
        const bool beforeEntering = std::exchange(madeBeforeEntering, false);
        if (error && beforeEntering && !step.isEmpty()) {
            // Made meanwhile, or refused for another reason: entering it tells.
            changeFolder(step);
            return;
        }
        if (error) {
            completeWithError(ftp->errorString());
            return;
        }
        unenterable.remove(currentDirectory + step + QLatin1Char('/'));
        if (step.isEmpty())
            processCurrentItem();
        else
            changeFolder(step);
        return;
    }
    case FtpClient::Cd: {
        if (connecting) {
            // This is the change to "/" queued after the login. The walk starts from an empty
            // currentDirectory whether or not it succeeded.
            connecting = false;
            processCurrentItem();
            return;
        }
        const QString step = nextFolderStep(currentDirectory, currentItem->remoteFolder());
        // Remembered by full path, such as "a/new/", for a later Put. A successful cd or mkdir, or
        // a new connection, removes the entry.
        if (error && !step.isEmpty() && step != QLatin1String(".."))
            unenterable.insert(currentDirectory + step + QLatin1Char('/'));
        if (!error) {
            unenterable.remove(currentDirectory + step + QLatin1Char('/'));
            if (step == QLatin1String("..")) {
                QStringList parts = components(currentDirectory);
                if (!parts.isEmpty())
                    parts.removeLast();
                // Updated after the server confirmed the step: climbing turns "a/b/" into "a/",
                // and entering c turns "a/" into "a/c/".
                currentDirectory = parts.join(QLatin1Char('/'));
            } else {
                currentDirectory += step;
            }
            currentDirectory = FileSystemUtil::withTrailingSlash(currentDirectory);
            processCurrentItem();
            return;
        }
        switch (currentItem->kind) {
        case FtpCommanderItem::Put:
            setLastErrorText(ftp->errorString());
            // A Put creates the folders missing on its way; the Mkdir branch then enters the new
            // one.
            makeFolder(step);
            return;
        case FtpCommanderItem::Exists:
        case FtpCommanderItem::Enter:
            // A folder that cannot be entered holds nothing of that name.
            currentItem->exists = false;
            // errorText stays empty, so a missing folder is an answer rather than a failure and
            // the run goes on.
            finishCurrentItem();
            return;
        default:
            currentItem->replyCode = ftp->lastReplyCode();
            completeWithError(ftp->errorString());
            return;
        }
    }
    case FtpClient::Put:
    case FtpClient::Remove:
    case FtpClient::Rename:
    case FtpClient::List:
    case FtpClient::Get:
    case FtpClient::Rmdir:
        if (error) {
            // Written to the item directly instead of through completeWithError, so that the
            // runner's last error text changes only if the item is critical.
            currentItem->errorText = ftp->errorString();
            currentItem->replyCode = ftp->lastReplyCode();
            currentItem->connectionClosed = ftp->closedByServer();
            if (command == FtpClient::Get)
                currentItem->tooLarge = ftp->downloadTooLarge();
        } else if (command == FtpClient::List) {
            // The entries themselves were collected by listInfo while the listing arrived.
            addDotEntries();
        } else if (command == FtpClient::Get) {
            // The Get was issued without a device, so the content waits in the client and is taken
            // once the command has succeeded.
            currentItem->downloadedData = ftp->readAll();
        }
        finishCurrentItem();
        return;
    default:
        if (error)
            setLastErrorText(ftp->errorString());
        return;
    }
}

// Reports the item, removes and deletes it, then starts the next or ends the run. An error on an
// item that is not critical leaves success true, so the items behind it still run.
void FtpCommander::finishCurrentItem()
{
    FtpCommanderItem *item = currentItem;
    if (!item)
        return;
    item->state = FtpCommanderItem::Done;
    success = true;
    if (!item->errorText.isEmpty() && item->critical) {
        setLastErrorText(item->errorText);
        success = false;
    }
    // Receivers get a pointer that is deleted a few steps further on, so they must not keep it.
    emit ftp_command_progress(item);
    if (!items.isEmpty() && items.first() == item)
        items.removeFirst();
    else
        items.removeOne(item);
    delete item;
    currentItem = nullptr;
    // Items behind a failed one wait for the next run; none runs outside a run.
    if (!items.isEmpty() && success && !runEnded)
        startNextItem();
    else
        endRun();
}

void FtpCommander::endRun()
{
    // Several paths can end the same run, such as its last item, the client's done signal and a
    // time-out; this check makes the end signals go out once.
    if (runEnded)
        return;
    runEnded = true;
    timer.stop();
    emit commandFinished(QStringLiteral("????"), success);
    // Cleared between the two signals: a slot on finished may call start again directly, while one
    // on commandFinished would still be refused. Nothing here touches the state after the last
    // emit, so a new run begun there is not disturbed.
    running = false;
    emit finished(success);
}

// The client's error flag is ignored, since success has been kept item by item.
void FtpCommander::done(bool)
{
    if (running)
        endRun();
}

void FtpCommander::onTimeout()
{
    // The bound is on silence: a server heard from within it, on any connection and however long
    // the command under way has taken, keeps the run going.
    const qint64 silent = ftp ? ftp->silentForMs() : -1;
    // With a limit of 25000 and a server last heard 10000 ms ago, the timer is set for the
    // remaining 15000. A value of -1, nothing heard yet, counts as a real time-out.
    if (ftp && ftp->currentId() != 0 && silent >= 0 && silent < timeoutMs) {
        timer.start(int(timeoutMs - silent));
        return;
    }
    setLastErrorText(tr("Operation timeout"));
    success = false;
    // Taken before the abort, which may change the client's current command, and stored before it
    // too, because the abort's report in commandFinished picks its text by timedOut.
    timedOutAtLogin = atLogin();
    timedOut = true;
    // The client reports its aborted command at once; the run ends with it, so that the next
    // run never takes that report for one of its own.
    const bool clientBusy = ftp && ftp->currentId() != 0;
    abort();
    // The abort's report has already ended the run.
    if (!running)
        return;
    if (!clientBusy || !currentItem) {
        endTimedOutRun();
        return;
    }
    // Should the report never come, the run ends all the same.
    const int run = runNumber;
    QTimer::singleShot(5000, this, [this, run] {
        if (running && !runEnded && run == runNumber)
            endTimedOutRun();
    });
}

void FtpCommander::endTimedOutRun()
{
    if (currentItem) {
        currentItem->timedOut = true;
        completeWithError(tr("Operation timeout"));
    } else {
        endRun();
    }
}

void FtpCommander::commandStarted(int)
{
    if (currentItem && ftp->error() == FtpClient::NotConnected)
        return;
    timer.start(timeoutMs);
    const FtpClient::Command command = ftp->currentCommand();
    if (currentItem && (command == FtpClient::Put || command == FtpClient::Remove)
        && ftp->state() != FtpClient::Unconnected) {
        emit ftp_command_progress(currentItem);
        // Checked again because a slot of the signal may have finished and deleted the item.
        // Listeners see the item as Issued in this signal; it becomes Started afterwards.
        if (currentItem)
            currentItem->state = FtpCommanderItem::Started;
    }
}

void FtpCommander::internal_stateChanged(int state)
{
    // Only the login is watched here; a connection lost at another time shows up as the failure of
    // a command.
    if (ftp->currentId() != loginId)
        return;
    // Set before the failure is passed on, so that commandFinished reports a failed login instead
    // of connecting again.
    connectionAlive = state != FtpClient::Unconnected;
    if (state == FtpClient::Unconnected) {
        ftp->abort();
        commandFinished(loginId, true);
    }
}

void FtpCommander::dataTransferProgress(qint64 doneBytes, qint64 totalBytes)
{
    timer.start(timeoutMs);
    if (!currentItem
        || (currentItem->kind != FtpCommanderItem::Put && currentItem->kind != FtpCommanderItem::Get))
        return;
    currentItem->bytesDone = doneBytes;
    // Copied because a slot of the first signal may finish the item, and the second signal still
    // needs the path.
    const QString path = currentItem->remotePath;
    emit ftp_command_progress(currentItem);
    emit progressUpload(path, doneBytes, totalBytes);
}

void FtpCommander::listInfo(const UrlInfo &info)
{
    if (!currentItem)
        return;
    timer.start(timeoutMs);
    const QString name = info.name();
    // The server's own dot entries are dropped, since addDotEntries adds them itself and they
    // would otherwise appear twice.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return;
    UrlInfo entry = info;
    if (entry.isDir()) {
        QString own = name;
        if (own.startsWith(QLatin1Char('/')))
            own.remove(0, 1);
        // The group carries a path from the origin: in "a/", the folder b gets "a/b/" and the file
        // c.html gets "a/", the folder that holds it. An entry that is neither keeps the group it
        // came with.
        entry.setGroup(FileSystemUtil::withTrailingSlash(currentDirectory + own));
    } else if (entry.isFile()) {
        entry.setGroup(currentDirectory);
    }
    if (currentItem->kind == FtpCommanderItem::List)
        currentItem->entries.append(entry);
    else if (currentItem->kind == FtpCommanderItem::Exists && !currentItem->exists
             && name == currentItem->remoteFileName())
        currentItem->exists = true;
}

// Completes a listing with entries for the folder and its parent: in "a/b/" the dot gets the group
// "a/b/" and the double dot "a/". At the origin there is no parent entry.
void FtpCommander::addDotEntries()
{
    UrlInfo dot;
    dot.setName(QStringLiteral("."));
    dot.setDir(true);
    dot.setFile(false);
    dot.setGroup(FileSystemUtil::withTrailingSlash(currentDirectory));
    currentItem->entries.append(dot);
    if (currentDirectory.isEmpty())
        return;
    QStringList parts = components(currentDirectory);
    parts.removeLast();
    UrlInfo dotDot;
    dotDot.setName(QStringLiteral(".."));
    dotDot.setDir(true);
    dotDot.setFile(false);
    dotDot.setGroup(FileSystemUtil::withTrailingSlash(parts.join(QLatin1Char('/'))));
    currentItem->entries.append(dotDot);
}

// Nothing is read while data arrives; commandFinished takes the whole content when the Get ends.
void FtpCommander::readyRead()
{
}
