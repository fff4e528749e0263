#include "publishing/Publisher.h"

#include "app/ApplicationSettings.h"
#include "generation/ProjectGeneration.h"
#include "model/ProjectContext.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "publishing/CreateVirtualFileSystem.h"
#include "publishing/PublicationMarker.h"
#include "publishing/PublicationRequest.h"
#include "publishing/VirtualFile.h"
#include "publishing/VirtualFileSystem.h"
#include "references/SynchroStamp.h"
#include "resources/ProjectFileRegistry.h"
#include "util/FileSystemUtil.h"
#include "util/WebText.h"
#include "webspaces/MakeVFSConnexionSettings.h"
#include "util/SecretMask.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <utility>

const char *const Publisher::synchronizationFileName = "dalvorinthe_synchronization.xml";
const int Publisher::mostReconnections = 8;

namespace {

const QLatin1String connexionIncludeName("tessaline_private/connexion.inc.php");

QString siteFilesPrefix()
{
    return ApplicationSettings::getSiteFilesFolderName() + QLatin1Char('/');
}

// "a/b/" for "a/b/c.html"; empty for a name at the site root.
QString folderOf(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? name.left(slash + 1) : QString();
}

// The identity of a project file that the file registry does not know.
QString unregisteredFileId(const QFileInfo &file)
{
    return QStringLiteral("file-%1-%2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
}

// The site's folder on the target: the web space's publication folder, then the site's path.
QString siteFolderOnTarget(const PublicationRequest &request, bool local)
{
    const WebSpace &space = request.webSpace;
    return FileSystemUtil::withTrailingSlash(local ? space.getLocalPublicationPath() : space.getRemoteFolder())
           + request.webSite.getPath();
}

} // namespace

const char *const Publisher::restoredRecordMark = ".restored";

Publisher::Publisher(QObject *parent, PublicationRequest *publicationRequest)
    : QObject(parent)
    , request(publicationRequest)
{
    generation = new ProjectGeneration(this, *request, &generatedStatus);
    // Here, before the run's thread starts: the run itself never reads the project for it. A site
    // without one gets its key first, so that no marker is ever written without it.
    if (request->siteKey.isEmpty() && request->project && request->project->webLibraries()) {
        WebLibraries *libraries = request->project->webLibraries();
        libraries->ensureModerationKey();
        request->siteKey = libraries->moderationKey();
    }

    const WebSpace &space = request->webSpace;
    const int type = space.publishesToLocalFolder() ? 0 : space.getType();
    vfs = createVirtualFileSystem(type, this);
    backEndType = vfs ? vfs->getType() : -1;
    // A server that keeps closing the connection is asked a bounded number of times in all, or
    // the run would log in again and again, as an attack would.
    if (vfs)
        vfs->limitReconnections(mostReconnections);
    connexionSettings = makeVFSConnexionSettings(space);
    if (backEndType == 0)
        connexionSettings.setRootPath(space.getLocalPublicationPath());

    connect(generation, &ProjectGeneration::generalInformations, this, &Publisher::generalInformations);
    connect(generation, &ProjectGeneration::informations, this, &Publisher::informations);
    connect(generation, &ProjectGeneration::consoleInformations, this, &Publisher::consoleInformations);
    connect(generation, &ProjectGeneration::progressBarMaximumChanged, this, &Publisher::progressBarMaximumChanged);
    connect(generation, &ProjectGeneration::progressBarValueChanged, this, &Publisher::progressBarValueChanged);
    connect(generation, &ProjectGeneration::progressMessageChanged, this, &Publisher::progressMessageChanged);
    for (WebSiteSynchronizationStatus *each : {&generatedStatus, &lastPublishedStatus, record.status()})
        connect(each, &WebSiteSynchronizationStatus::message, this, &Publisher::consoleInformations);
}

Publisher::~Publisher()
{
    if (busy)
        abort();
    // A back-end handed to a thread that never ran is no child any more.
    if (vfs && vfs->parent() != this)
        delete vfs;
}

void Publisher::moveBackEndToThread(QThread *thread)
{
    if (!vfs || vfs->thread() == thread)
        return;
    // Only an object without a parent changes threads.
    if (vfs->parent())
        vfs->setParent(nullptr);
    vfs->moveToThread(thread);
}

void Publisher::releaseBackEnd()
{
    VirtualFileSystem *backEnd = nullptr;
    {
        QMutexLocker lock(&backEndLock);
        std::swap(backEnd, vfs);
    }
    if (!backEnd)
        return;
    // Its timers, sockets and queued calls belong to this thread: they go with it, here.
    delete backEnd;
}

QString Publisher::getLastErrorText() const
{
    QMutexLocker lock(&errorLock);
    return lastErrorText;
}

void Publisher::setLastErrorText(const QString &text)
{
    QMutexLocker lock(&errorLock);
    lastErrorText = withoutSecrets(text);
}

QString Publisher::withoutSecrets(const QString &text) const
{
    QString clean = text;
    for (const QString &secret : {connexionSettings.password, request->webSpace.getPassword(),
                                  request->webSpace.getDynamicPageConfig().sql_password}) {
        if (!secret.isEmpty())
            clean = maskSecret(clean, secret);
    }
    return clean;
}

qint64 Publisher::getGeneratedBytes() const
{
    return generation ? generation->getTotalSize() : 0;
}

void Publisher::setState(State value)
{
    state = value;
    emit stateChanged(value);
}

// --- the run ---------------------------------------------------------------------------------

bool Publisher::doTraitment_1()
{
    emit publisherStarted();
    setBusy(true);
    return loadGeneratedStatus();
}

bool Publisher::loadGeneratedStatus()
{
    setState(GeneratingWebsite);
    missingFiles.clear();
    generatedStatus.loadStatus(FileSystemUtil::readFile(request->WorkPath + QLatin1String(synchronizationFileName)));
    generatedStatus.setProjectModificationId(request->project ? request->project->modificationId() : QString());
    FileSystemUtil::mkpath(request->WorkPath);
    prepareGeneration();
    return true;
}

void Publisher::prepareGeneration()
{
    generation->buildModifiedElements();
}

bool Publisher::runGeneration()
{
    generation->generateSite();
    generatedFiles = generation->getGeneratedFiles();
    buildFailures = generation->getBuildFailures();
    unreadablePages = generation->getUnreadablePages();
    return !generation->isStopRequested() && !aborted;
}

bool Publisher::doTraitment_2()
{
    bool ok = runGeneration();
    if (ok)
        ok = !generationFailed() && finishRun();
    if (!ok) {
        // Missing files, failed files and the marker are the run's own findings; the back-end may
        // hold an older text.
        const bool own = runErrorOwn || !missingFiles.isEmpty() || !buildFailures.isEmpty();
        QString text = own ? getLastErrorText() : QString();
        if (text.isEmpty() && vfs)
            text = withoutSecrets(vfs->getLastErrorText());
        if (text.isEmpty())
            text = getLastErrorText();
        if (text.isEmpty())
            text = tr("Error when publishing");
        // Whatever failed as the run stopped failed because it stopped: the user's stop is the
        // run's last word.
        if (aborted)
            text = tr("The publication was stopped before its end: what it did not send or remove goes with the "
                      "next publication.");
        setLastErrorText(text);
        if (aborted) {
            status = AbortByUser;
            emit statusChanged(AbortByUser);
        }
    }
    {
        // From here a Cancel comes after the run's end: it leaves the run's last word as told.
        QMutexLocker lock(&endLock);
        ended = true;
        if (ok)
            status = lastWord;
    }
    releaseBackEnd();
    setBusy(false);
    emit publisherFinished(ok);
    return ok;
}

void Publisher::tellFailure()
{
    if (!aborted)
        emit statusChanged(getStatus());
}

bool Publisher::generationFailed()
{
    if (buildFailures.isEmpty())
        return false;
    // A site built in part publishes nothing: what failed would leave the target and the record
    // would hold the rest as sent. Both records stay as they were, so the next run sends all it owes.
    for (const QString &line : std::as_const(buildFailures))
        emit consoleInformations(line);
    QString text = tr("Nothing was sent or removed. %1").arg(buildFailures.first());
    if (buildFailures.size() > 1) {
        // A failure that ends with the system's reason ends with no stop of its own.
        if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) && !text.endsWith(QLatin1Char('?')))
            text += QLatin1Char('.');
        text += QLatin1Char(' ')
                + tr("%n more page(s) or picture(s) could not be built.", nullptr, int(buildFailures.size() - 1));
    }
    setLastErrorText(text);
    status = Error;
    tellFailure();
    return true;
}

bool Publisher::finishRun()
{
    if (!prepareFiles()) {
        if (targetCheckFailed)
            tellFailure();
        return false;
    }
    if (request->Preview)
        return true;
    // Leftovers of a run cut short removed are a change of the target too.
    Status result = leftoversRemoved ? Success : SuccessNothingToUpdate;
    if (hasUpdates) {
        if (!publish()) {
            if (!aborted && vfs && vfs->getLastErrorKind() == VirtualFileSystem::TimedOut) {
                status = TimeOut;
                // Silence is told as silence, at the file it came at.
                if (!stoppedAt.elementId.isEmpty())
                    setRunError((stoppedAt.isUpload() ? tr("The server stopped answering while %1 was being sent.")
                                                      : tr("The server stopped answering while %1 was being removed."))
                                    .arg(remoteFileName(stoppedAt.elementId)));
            } else if (status == NoStatus)
                status = Error;
            if (!aborted)
                tellStaying();
            tellFailure();
            return false;
        }
        if (!saveSynchroStatus()) {
            // Sent but not recorded: the journal beside the record keeps what went out for the
            // next run, and this one is no success.
            setLastErrorText(tr("Can't write the publication record %1").arg(synchroFilePath()));
            status = Error;
            tellFailure();
            return false;
        }
        // A removal that failed leaves the site's dropped file online: never a success, and the
        // record keeps it for the next run.
        if (tellStaying()) {
            setRunError(staying.size() == 1
                            ? tr("Could not remove %1 from the server").arg(remoteFileName(staying.first()))
                            : tr("Could not remove %n file(s) or folder(s) from the server", nullptr,
                                 int(staying.size())));
            status = Error;
            tellFailure();
            return false;
        }
        result = Success;
    } else if (QFileInfo::exists(PublicationJournal::journalPath(synchroFilePath()))) {
        // Left by a run that could not write the record at its end: read with it, the record is
        // whole again, and no journal stays beside it.
        saveSynchroStatus();
    }
    if (!missingFiles.isEmpty()) {
        // The pages link to files that could not be published: never a plain success.
        for (const QString &name : std::as_const(missingFiles))
            emit consoleInformations(tr("Missing file: %1").arg(name));
        setLastErrorText(tr("Files linked from the site are missing: %1").arg(missingFiles.join(QStringLiteral(", "))));
        status = Error;
        tellFailure();
        return false;
    }
    status = result;
    lastWord = result;
    emit statusChanged(result);
    return true;
}

bool Publisher::prepareFiles()
{
    setState(InitializingFiles);
    const QString prefix = siteFilesPrefix();
    ProjectFileRegistry *registry = request->project ? request->project->fileRegistry() : nullptr;
    // A file this run produced belongs to the site even when its writer's check left it unmarked
    // (a stamp without identifier): it is never taken for a leftover, deleted here and removed
    // from the target.
    missingFiles.clear();
    for (const QString &name : std::as_const(generatedFiles)) {
        if (name.startsWith(prefix)) {
            const QString key = name.mid(prefix.size());
            ProjectFileEntry entry;
            if (registry && registry->find(key, entry)) {
                generatedStatus.checkElement(name, entry.idModif(), true);
                continue;
            }
            // A file copied into the files folder outside the program is still linked from a
            // page: it goes with the page, known by its size and date so that a change sends it
            // again. One that is not there at all is named at the end of the run.
            const QFileInfo file(localSourcePath(name));
            if (!safeRelativePath(key).isEmpty() && file.isFile())
                generatedStatus.checkElement(name, unregisteredFileId(file), true);
            else
                missingFiles.append(name);
        } else if (!generatedStatus.keepProduced(name)) {
            generatedStatus.checkElement(name, QString(), false);
        }
    }

    QStringList stale;
    QStringList changed;
    hasLocalChanges = generatedStatus.collectChanges(stale, changed);
    if (hasLocalChanges) {
        QSet<QString> folders;
        for (const QString &name : std::as_const(stale)) {
            const QString path = request->WorkPath + name;
            folders.insert(QFileInfo(path).path());
            QFile::remove(path);
        }
        QStringList sorted(folders.begin(), folders.end());
        sorted.sort();
        for (const QString &folder : std::as_const(sorted)) {
            // rmdir leaves a folder that still holds anything.
            if (folder + QLatin1Char('/') != request->WorkPath)
                QDir().rmdir(folder);
        }
        // Lost with the machine's power, it only makes the next run generate everything again.
        generatedStatus.saveStatus(request->WorkPath + QLatin1String(synchronizationFileName), false);
    }

    hasUpdates = loadPublishedStatus();
    if (targetCheckFailed)
        return false;
    if (!hasUpdates)
        return true;

    queue.clear();
    // Removals first, then uploads; a removal has no local source.
    const auto enqueue = [this](const SynchroElement &element, bool upload) {
        PublishedElementInfo info;
        info.localPath = upload ? element.sourcePath() : element.targetPath();
        info.remotePath = element.targetPath();
        info.elementId = element.name();
        info.modificationId = element.id();
        if (upload)
            info.content = element.content();
        info.setKind(upload ? 1 : 2);
        queue.append(info);
    };
    for (const SynchroElement &element : std::as_const(removalElements))
        enqueue(element, false);
    for (const SynchroElement &element : std::as_const(transferElements))
        enqueue(element, true);
    return !aborted;
}

bool Publisher::loadPublishedStatus()
{
    const QString path = synchroFilePath();
    FileSystemUtil::mkpath(path);
    bool replayed = false;
    // Reset, checked or made of a journal, the status is known whole to the record's next writing only.
    const QByteArray bytes = record.open(path, &replayed);
    lastPublishedStatus.loadStatus(bytes);
    if (lastPublishedStatus.projectModificationId() == generatedStatus.projectModificationId()) {
        record.take(bytes, replayed, lastPublishedStatus.projectModificationId());
    } else {
        // A site regenerated in full: the target's record starts again from nothing.
        record.startAnew(generatedStatus.projectModificationId());
    }
    // Even with nothing to send, the target is asked first: another machine or a restore may
    // have changed it since this record was written.
    if (!request->Preview && !checkTarget(path)) {
        targetCheckFailed = true;
        return false;
    }
    return buildTransferLists();
}

bool Publisher::useRestoredRecord(const QString &path)
{
    if (!checkRestoredRecord())
        return false;
    QFile::remove(path + QLatin1String(restoredRecordMark));
    record.trustChecked();
    record.setAsideOnDisk();
    if (vfs)
        vfs->clearError();
    return true;
}

bool Publisher::buildTransferLists()
{
    SynchroDifference difference = generatedStatus.compareWith(lastPublishedStatus);
    if (!unreadablePages.isEmpty()) {
        QStringList shown;
        for (const QString &page : std::as_const(unreadablePages))
            shown << (request->project ? request->project->pageListName(page) : page);
        emit consoleInformations(tr("Not published, their files cannot be read: %1").arg(shown.join(QStringLiteral(", "))));
        // Any file the site no longer makes may be one of such a page's, its pictures and scripts
        // included: none leaves the target or its record until the page is mended or removed.
        for (const QString &name : std::as_const(difference.toRemove)) {
            if (!record.files().elements().contains(name))
                record.keep(name, lastPublishedStatus.elements().value(name));
        }
        if (!difference.toRemove.isEmpty())
            emit consoleInformations(tr("%n file(s) that the site no longer makes stay on the target.", nullptr,
                                        int(difference.toRemove.size())));
        difference.toRemove.clear();
    }
    if (difference.toRemove.isEmpty() && difference.toUpload.isEmpty() && !markerAhead)
        return false;
    uploadElements = difference.toUpload;

    const bool local = backEndType == 0;
    request->remoteSitePath = siteFolderOnTarget(*request, local);

    totalBytes = 0;
    removalElements.clear();
    for (const QString &name : difference.toRemove) {
        SynchroElement element(name, name);
        element.setTargetPath(request->remoteSitePath + remoteFileName(name));
        element.setSourcePath(element.targetPath());
        removalElements.append(element);
        // A record started anew keeps the files still to go, so that a run cut short leaves
        // them known to the next one.
        if (!record.files().elements().contains(name))
            record.keep(name, lastPublishedStatus.elements().value(name));
        // One found missing on the target only has its folders to settle.
        if (!record.isMissing(name))
            totalBytes += 1000;
    }

    transferElements.clear();
    for (const SynchroElement &upload : std::as_const(uploadElements)) {
        SynchroElement element = upload;
        element.setTargetPath(request->remoteSitePath + remoteFileName(upload.name()));
        if (upload.name() == connexionIncludeName) {
            element.setContent(connexionIncludeContent().toUtf8());
            element.setSourcePath(QString());
            element.setSize(int(element.content().size()));
        } else {
            element.setSourcePath(localSourcePath(upload.name()));
            const QFileInfo info(element.sourcePath());
            element.setSize(info.isFile() ? int(info.size()) : 0);
        }
        totalBytes += element.size();
        transferElements.append(element);
    }
    std::stable_sort(transferElements.begin(), transferElements.end(), synchroElementLessThan);
    return true;
}

bool Publisher::localTargetIsValid() const
{
    // An empty or relative folder would put the site into the program's working folder.
    const QString root = request->remoteSitePath;
    return !root.isEmpty() && QDir::isAbsolutePath(root) && !connexionSettings.rootPath.isEmpty()
           && QDir::isAbsolutePath(connexionSettings.rootPath);
}

bool Publisher::publish()
{
    setState(UpdatingFiles);
    stoppedAt = PublishedElementInfo();
    if (aborted)
        return false;
    bool ok = false;
    if (refuseUnheldNames()) {
        status = Error;
        return false;
    }
    if (!connexion()) {
        status = connectionFailureStatus();
        return false;
    }
    // Stopped before the queue, the run leaves online what the site dropped, and names it.
    if (record.knowsNothing() && !request->Preview && !skipFilesAlreadyOnTarget()) {
        if (!aborted) {
            leaveQueuedRemovals();
            tellUnanswered();
        }
        if (record.hasEntries())
            saveSynchroStatus(false);
        return false;
    }
    if (!request->Preview && !markTarget()) {
        if (!aborted)
            leaveQueuedRemovals();
        if (record.hasEntries())
            saveSynchroStatus(false);
        return false;
    }
    while (!queue.isEmpty()) {
        PublishedElementInfo element = queue.first();
        stoppedAt = element;
        if (element.isUpload()) {
            emit transfertStarted(element);
            ok = publishFile(element);
            emit transfertFinished(element);
        } else {
            ok = removeFile(element);
            // A file found missing was never there to remove: only its folders are told of.
            if (!record.isMissing(element.elementId))
                emit resourceRemoved(element);
            // Told as done before the folders it empties, as it happens.
            if (ok && element.succeeded)
                ok = finishRemoval(element.elementId);
        }
        queue.removeFirst();
        if (!ok || aborted) {
            if (!aborted)
                leaveQueuedRemovals();
            if (record.hasEntries())
                saveSynchroStatus(false);
            return false;
        }
        stoppedAt = PublishedElementInfo();
    }
    // The removals whose folders waited for an upload into them: now their folders hold what they
    // should, and any left empty goes.
    const QStringList waiting = record.takeDeferredRemovals();
    for (const QString &name : waiting) {
        if (!finishRemoval(name) || aborted) {
            if (record.hasEntries())
                saveSynchroStatus(false);
            return false;
        }
    }
    for (const QString &name : std::as_const(copiesBesideOwners)) {
        if (aborted)
            return false;
        removeCopyBeside(name, request->remoteSitePath + remoteFileName(name));
    }
    if (!request->Preview && !updateTargetMarker()) {
        if (record.hasEntries())
            saveSynchroStatus(false);
        return false;
    }
    // The run's last record follows at once.
    return true;
}

bool Publisher::refuseUnheldNames()
{
    QStringList refused;
    for (const PublishedElementInfo &element : std::as_const(queue)) {
        // Sent, such a file would be online without the marker naming it: never removed once dropped.
        if (element.isUpload()
            && (!PublicationMarker::isPlainName(element.elementId)
                || remoteFileName(element.elementId) == QLatin1String(PublicationMarker::fileName)
                || (vfs && !vfs->holdsName(element.remotePath))))
            refused << PublicationMarker::readableName(element.elementId);
    }
    if (refused.isEmpty())
        return false;
    const int most = 20;
    QString shown = QStringList(refused.mid(0, most)).join(QStringLiteral(", "));
    if (refused.size() > most)
        shown += QStringLiteral(", …");
    setRunError(tr("Nothing was sent or removed: %n file(s) of the site have a name the publication target cannot "
                   "hold; rename them, then publish again: %1",
                   nullptr, int(refused.size()))
                    .arg(shown));
    return true;
}

void Publisher::leaveQueuedRemovals()
{
    for (const PublishedElementInfo &element : std::as_const(queue)) {
        if (!element.isUpload() && !record.isMissing(element.elementId))
            staying.append(element.elementId);
    }
}

bool Publisher::tellStaying()
{
    if (staying.isEmpty())
        return false;
    // A few names tell which, as the server names them; thousands would drown the run's log.
    const int most = 20;
    QStringList names;
    for (const QString &name : staying.mid(0, most))
        names << remoteFileName(name);
    QString shown = names.join(QStringLiteral(", "));
    if (staying.size() > most)
        shown += QStringLiteral(", …");
    const QString text = tr("%n file(s) or folder(s) that the site no longer has could not be removed and stay on the "
                            "server; the next publication removes them: %1",
                            nullptr, int(staying.size()))
                             .arg(shown);
    emit consoleInformations(text);
    return true;
}

// --- one element -----------------------------------------------------------------------------

QString Publisher::remoteFileName(const QString &elementId) const
{
    const int type = request->webSpace.getType();
    if (!request->Preview && (type == 1 || type == 2) && elementId.contains(QLatin1String("_.htaccess"))) {
        QString name = elementId;
        return name.replace(QLatin1String("_.htaccess"), QLatin1String(".htaccess"));
    }
    return elementId;
}

QString Publisher::localSourcePath(const QString &elementId) const
{
    const QString prefix = siteFilesPrefix();
    if (elementId.startsWith(prefix) && request->project)
        return request->project->projectContext().filesPath() + elementId.mid(prefix.size());
    return request->WorkPath + elementId;
}

QString Publisher::connexionIncludeContent() const
{
    const DynamicPageConfig config = request->webSpace.getDynamicPageConfig();
    QFile file(request->WorkPath + connexionIncludeName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("//can't open file ") + connexionIncludeName + QStringLiteral(" on $distant folder");
    QByteArray bytes = file.readAll();
    if (bytes.size() > 2)
        bytes.chop(2);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString text = QString::fromUtf8(bytes);
    if (config.sql_enabled) {
        text.replace(QLatin1String("$TESSALINE-SQL-HOST"), config.sql_host);
        text.replace(QLatin1String("$TESSALINE-SQL-DATABASE"), config.sql_database);
        text.replace(QLatin1String("$TESSALINE-SQL-LOGIN"), config.sql_login);
        text.replace(QLatin1String("$TESSALINE-SQL-PWD"), config.sql_password);
        text.replace(QLatin1String("$TESSALINE-SQL-CAN_CREATE_DATABASE"),
                     config.sql_can_create_database ? QStringLiteral("1") : QStringLiteral("0"));
    } else {
        text.replace(QLatin1String("$TESSALINE-SQL-HOST"), QLatin1String("@not_set"));
    }
    const SitePublicationSettings &site = request->webSite.getPublicationSettings();
    const QString mailFunction =
        phpMailFunction(site.getCustomMailFunction(), site.mail_encoding == QLatin1String("latin"));
    // The shipped include holds the placeholder inside a comment, so that it stays valid PHP until filled.
    text.replace(QLatin1String("/*$KX-PHP-MAIL-FUNCTION*/"), mailFunction);
    text.replace(QLatin1String("$KX-PHP-MAIL-FUNCTION"), mailFunction);
    return text;
}

QString Publisher::synchroFilePath() const
{
    const QString folder = request->project ? request->project->projectContext().synchroPath() : QString();
    const QString subFolder = request->webSite.getPath();
    QString name = request->webSpace.getTargetKey(subFolder);
    if (!QFileInfo::exists(folder + name))
        name = request->webSpace.getTargetKeyWithFolder(subFolder);
    if (backEndType == 0)
        name += QLatin1String("_local_");
    return folder + name;
}

bool Publisher::saveSynchroStatus(bool syncToDisk)
{
    return record.save(synchroFilePath(), syncToDisk);
}

bool Publisher::recordSent(const QString &name, const QString &modificationId)
{
    if (record.sent(name, modificationId))
        return true;
    setLastErrorText(tr("Can't write the publication record %1").arg(synchroFilePath()));
    status = Error;
    return false;
}

bool Publisher::publishFile(PublishedElementInfo &element)
{
    if (!vfs)
        return false;
    if (element.content.isEmpty() && !QFileInfo::exists(element.localPath)) {
        emit message(QStringLiteral("file %1 doesn't exists").arg(element.localPath));
        return true;
    }
    // Recorded before it is sent: a transfer cut short leaves a record that the next run
    // resends, or removes when the site no longer has the file.
    if (!recordSent(element.elementId, QString()))
        return false;
    // A Cancel that came since the last file starts no copy, however large the next one is.
    if (aborted)
        return false;
    // Over a file the target may hold, the new bytes take its place only once they are whole there.
    const bool replacing = mayBeOnTarget(element.elementId);
    bool ok;
    if (!element.content.isEmpty())
        ok = replacing ? vfs->replaceData(element.content, element.remotePath)
                       : vfs->putData(element.content, element.remotePath, true);
    else
        ok = replacing ? vfs->replaceFile(element.localPath, element.remotePath)
                       : vfs->putFile(element.localPath, element.remotePath, true);
    element.succeeded = ok;
    if (ok)
        return recordSent(element.elementId, element.modificationId);
    if (aborted)
        return false;
    setLastErrorText(tr("Error copying file %1").arg(element.elementId));
    status = Error;
    return false;
}

bool Publisher::removeFile(PublishedElementInfo &element)
{
    bool ok = false;
    if (!vfs)
        return true;
    // The server's words, should it refuse.
    QString refusal;
    // Under way before it is sent: a removal cut short, even one the server carried out without
    // a word, leaves the file counted as not on the target, sent again if the site has it back.
    if (!recordSent(element.elementId, QString()))
        return false;
    // A file found missing on the target has nothing to remove but what a run cut short left beside it.
    if (record.isMissing(element.elementId)) {
        ok = true;
    } else if (vfs->getType() != 0 || !QFileInfo(element.remotePath).isDir()) {
        // A folder where the record knows a file is never ours to remove, let alone with its content.
        ok = vfs->removeResource(element.remotePath);
        const int kind = ok ? int(VirtualFileSystem::NoError) : vfs->getLastErrorKind();
        if (kind == VirtualFileSystem::ConnectionLost || kind == VirtualFileSystem::TimedOut) {
            // Asking on would only be refused the same way: the run stops, saying what the server did.
            setLastErrorText(vfs->getLastErrorText());
            status = Error;
            staying.append(element.elementId);
            return false;
        }
        if (!ok && !aborted) {
            refusal = backEndReason();
            // Already gone, by an earlier run cut short or by hand: the removal is done.
            const bool exists = vfs->resourceExists(element.remotePath);
            ok = !exists && vfs->getLastErrorText().isEmpty() && !aborted;
        }
    }
    element.succeeded = ok;
    if (!ok) {
        // Cancelled, it is neither done nor failed: the next run removes it again. Failed, the run
        // goes on and ends in error; the record keeps the file under way for the next one.
        if (!aborted) {
            emit message(refusal.isEmpty() ? tr("Error removing file %1").arg(element.remotePath)
                                           : tr("Error removing file %1: %2").arg(element.remotePath, refusal));
            staying.append(element.elementId);
        }
        return true;
    }
    // A run cut short while it sent the file leaves it beside the file's place: it goes too.
    if (!aborted)
        removeCopyBeside(element.elementId, element.remotePath);
    return true;
}

void Publisher::removeCopyBeside(const QString &name, const QString &remotePath)
{
    // The record or the target's marker says a run that did not end had the file on its way.
    if (!record.wasUnderWay(name) && !target.wasOnItsWay(name))
        return;
    const QString side = VirtualFileSystem::sideName(remotePath);
    if (vfs->getType() != 0 || QFileInfo(side).isFile())
        vfs->removeResource(side);
    vfs->clearError();
}

bool Publisher::finishRemoval(const QString &name)
{
    const SynchroElement recorded = record.files().elements().value(name);
    record.forget(name);
    const FolderCleaning cleaning = removeEmptiedFolders(name);
    switch (cleaning) {
    case FoldersDone:
        // A journal that can't take it keeps the removal under way: the next run removes again.
        record.removed(name);
        return true;
    case FoldersWait:
        record.deferRemoval(name);
        break;
    case FoldersCutShort:
    case FoldersServerGone:
        break;
    }
    // Kept under way, so that a run cut short before its folders are settled has the next one
    // remove it again, and clean them up.
    record.keep(name, recorded);
    return cleaning != FoldersServerGone;
}

Publisher::FolderCleaning Publisher::removeEmptiedFolders(const QString &elementId)
{
    QString folder = folderOf(elementId);
    while (!folder.isEmpty()) {
        const auto &elements = record.files().elements();
        // The record is ordered by name: the first name at or after the folder tells.
        const auto next = elements.lowerBound(folder);
        if (next != elements.cend() && next.key().startsWith(folder))
            return FoldersDone;
        for (const PublishedElementInfo &pending : std::as_const(queue)) {
            // Until that upload is on record, the folder the program emptied is still its own to remove.
            if (pending.isUpload() && pending.elementId.startsWith(folder))
                return FoldersWait;
        }
        if (!cleaningAnnounced) {
            cleaningAnnounced = true;
            emit consoleInformations(QStringLiteral("# Cleaning empty folders... "));
        }
        const QString target = request->remoteSitePath + remoteFileName(folder);
        if (vfs->removeEmptyFolder(target)) {
            emit consoleInformations(QStringLiteral("remove empty folder: ") + folder);
        } else {
            if (aborted)
                return FoldersCutShort;
            const int kind = vfs->getLastErrorKind();
            if (kind == VirtualFileSystem::ConnectionLost || kind == VirtualFileSystem::TimedOut) {
                // Asking on would only be refused the same way: the run stops at the folder, saying
                // what the server did.
                setLastErrorText(vfs->getLastErrorText());
                status = Error;
                staying.append(folder);
                stoppedAt = PublishedElementInfo();
                stoppedAt.elementId = folder;
                stoppedAt.setKind(2);
                return FoldersServerGone;
            }
            QString bare = target;
            bare.chop(1);
            const bool exists = vfs->resourceExists(bare);
            if (aborted)
                return FoldersCutShort;
            // Refused or cut off, an empty folder stays: the run says so, and the next one removes it.
            bool holdsSomething = false;
            if (vfs->getLastErrorText().isEmpty() && exists) {
                const VirtualFileList entries = vfs->list(target);
                for (const VirtualFile &entry : entries) {
                    QString name = entry.name();
                    if (name.endsWith(QLatin1Char('/')))
                        name.chop(1);
                    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
                    holdsSomething = holdsSomething || (name != QLatin1String(".") && name != QLatin1String(".."));
                }
                holdsSomething = holdsSomething && vfs->getLastErrorText().isEmpty();
            }
            if (aborted)
                return FoldersCutShort;
            // Something else lies there (a file of the user's, say): the folder and its parents stay.
            if (holdsSomething)
                return FoldersDone;
            if (exists || !vfs->getLastErrorText().isEmpty()) {
                staying.append(folder);
                vfs->clearError();
                return FoldersCutShort;
            }
        }
        folder = folderOf(folder.left(folder.size() - 1));
    }
    return FoldersDone;
}

bool Publisher::connexion()
{
    if (!vfs) {
        setLastErrorText(QStringLiteral("No valid VFS to use"));
        return false;
    }
    if (vfs->getType() == 0 && !localTargetIsValid()) {
        setLastErrorText(tr("The local publication folder is not valid: \"%1\"").arg(request->remoteSitePath));
        return false;
    }
    if (!vfs->connect(connexionSettings)) {
        setLastErrorText(vfs->getLastErrorText());
        return false;
    }
    connect(vfs, &VirtualFileSystem::progressUpload, this, &Publisher::slot_bytesUploaded, Qt::UniqueConnection);
    return true;
}

void Publisher::abort()
{
    aborted = true;
    const int current = state;
    if (current == GeneratingWebsite)
        generation->stopTask();
    {
        // The login and the reading of the record wait on the server as an upload does; a
        // back-end aborted before its first command never starts it.
        QMutexLocker lock(&backEndLock);
        if (vfs)
            vfs->abort();
    }
    // Told as the run ends, after what the files under way report.
    QMutexLocker lock(&endLock);
    if (!ended)
        status = AbortByUser;
}

// --- a target without record ----------------------------------------------------------------

bool Publisher::skipFilesAlreadyOnTarget()
{
    TargetListing &listing = target.listing(vfs, request->remoteSitePath);
    QList<PublishedElementInfo> remaining;
    for (const PublishedElementInfo &element : std::as_const(queue)) {
        if (aborted)
            return false;
        qint64 size = -1;
        if (!element.isUpload()) {
            remaining.append(element);
            continue;
        }
        // A file that could not be compared is never taken for one that is there.
        if (!listing.fileSize(element.remotePath, &size))
            return false;
        if (size >= 0)
            record.foundOnTarget(element.elementId);
        // The local bytes are read only for a file the target holds at their size.
        const QFileInfo localFile(element.localPath);
        const qint64 localSize = !element.content.isEmpty() ? element.content.size()
                                 : localFile.isFile()        ? localFile.size()
                                                             : -1;
        bool same = false;
        QByteArray local;
        if (size >= 0 && size == localSize) {
            local = element.content.isEmpty() ? FileSystemUtil::readFile(element.localPath) : element.content;
            if (local.size() == size) {
                const QByteArray bytes = vfs->getData(element.remotePath);
                if (!vfs->getLastErrorText().isEmpty())
                    return false;
                same = bytes == local;
            }
        }
        if (!same) {
            // Bytes the program may have left there: should the run be cut short before it sends
            // the file, the record the token vouches for still names it, for the next run to
            // replace, or to remove once the site drops it. Any other bytes are the owner's until sent.
            if (size >= 0 && target.mayRemove(element.elementId, size))
                record.keepUnderWay(element.elementId, size);
            remaining.append(element);
            continue;
        }
        record.sent(element.elementId, element.modificationId);
        totalBytes -= local.size();
        emit consoleInformations(tr("Already on the server: %1").arg(remoteFileName(element.elementId)));
        // Sent whole by a run cut short before it knew: the copy it may have left beside the file,
        // whatever a listing shows of it, goes.
        removeCopyBeside(element.elementId, element.remotePath);
    }
    queue = remaining;
    return !aborted;
}

bool Publisher::checkRestoredRecord()
{
    if (!connexion())
        return false;
    const QStringList names = lastPublishedStatus.elements().keys();
    QStringList owners;
    int missing = 0;
    for (const QString &name : names) {
        if (aborted)
            return false;
        qint64 size = -1;
        const bool kept = generatedStatus.elements().value(name).isSeen();
        if (!sizeOnTarget(name, &size, kept))
            return false;
        // A file on its way there or away from it is none the record says the target holds.
        if (size < 0 && !record.wasUnderWay(name))
            ++missing;
        // Whatever the record says of it, a file there is written over only once its new bytes
        // are whole beside it.
        if (size >= 0)
            record.foundOnTarget(name);
        const QList<qint64> sent = target.knownSizes(name);
        // Gone from the target since the backup, or replaced by other bytes: sent again. One the
        // site no longer has goes only when the marker proves it the program's.
        const bool stays = kept ? size >= 0 && (sent.isEmpty() || sent.contains(size)) : target.mayRemove(name, size);
        if (!kept && stays)
            record.accept(name, size);
        if (!stays) {
            lastPublishedStatus.removeElement(name);
            record.forget(name);
            if (!kept && size >= 0)
                owners.append(name);
        }
    }
    if (missing > 0)
        emit consoleInformations(
            tr("The server no longer holds %n file(s) that this computer published there last.", nullptr, missing));
    tellOwnersFiles(owners);
    return true;
}

// --- the target's marker ----------------------------------------------------------------------

Publisher::Status Publisher::connectionFailureStatus() const
{
    return (vfs ? vfs->getType() == 1 : request->webSpace.getType() == 1) ? MacConnectionError : Error;
}

QString Publisher::markerPath() const
{
    return request->remoteSitePath + QLatin1String(PublicationMarker::fileName);
}

bool Publisher::checkTarget(const QString &path)
{
    request->remoteSitePath = siteFolderOnTarget(*request, backEndType == 0);
    // Without it the marker could be neither read nor written but in the clear: nothing changes.
    if (request->siteKey.isEmpty()) {
        setRunError(tr("The site has no key of its own to seal its publication record on the server with: nothing "
                       "was sent"));
        status = Error;
        return false;
    }
    if (!connexion()) {
        status = connectionFailureStatus();
        return false;
    }
    // The site's key, then the one this machine last sealed the marker with, which differs once
    // another site was imported in this one's place.
    const PublicationMarker::TokenFile &tokenFile = record.own();
    QList<QByteArray> keys{PublicationMarker::sealKey(request->siteKey)};
    if (!tokenFile.sealKey.isEmpty() && tokenFile.sealKey != keys.first())
        keys.append(tokenFile.sealKey);
    target.setOwnRecord(tokenFile);
    switch (target.read(vfs, markerPath(), keys)) {
    case TargetCheck::Unreadable:
        if (tellUnanswered())
            return false;
        // The login comes with the first command, the record's read: a refused login is no word of the record.
        if (vfs->isRefusedAtLogin())
            setRunError(tr("Nothing was sent or removed: the login to the server failed. %1").arg(backEndReason()));
        else
            setRunError(tr("Can't read the site's publication record on the server: %1").arg(backEndReason()));
        status = Error;
        return false;
    case TargetCheck::Folder:
        // Nothing could be told of the target, nor the marker written: nothing changes there.
        vfs->clearError();
        setRunError(markerIsFolderText());
        status = Error;
        return false;
    case TargetCheck::Read:
        break;
    }
    if (!target.damage().isEmpty())
        emit consoleInformations(target.damage());
    const QString restoredMark = path + QLatin1String(restoredRecordMark);
    const bool restored = QFileInfo::exists(restoredMark);
    const bool recordEmpty = record.knowsNothing();
    bool uncheckedRestore = false;
    switch (record.decideTrust(target, restored)) {
    case TargetCheck::Trusted:
        return settleCutMarker() && checkMarkedFiles();
    case TargetCheck::Restored:
        if (useRestoredRecord(path))
            return checkMarkedFiles();
        if (aborted || tellUnanswered())
            return false;
        // Not trusted unchecked: compared like any record that does not speak for the target.
        vfs->clearError();
        uncheckedRestore = true;
        emit consoleInformations(tr("The record this site was restored with could not be checked against the "
                                    "server: every file is compared with the server."));
        break;
    case TargetCheck::Compared:
        break;
    }

    // Published from elsewhere since, or never from here: every file of the site is compared with
    // the target's. The marker knows best what the program published there: a name this older
    // record holds and the marker does not may be the owner's file by now.
    const QStringList names = target.namesToCompare(lastPublishedStatus);
    // What the record says the target holds; a file on its way there or away from it, it does not.
    QStringList recorded;
    for (const QString &name : lastPublishedStatus.elements().keys()) {
        if (!record.wasUnderWay(name))
            recorded << name;
    }
    if ((!recordEmpty || target.markerFound()) && !uncheckedRestore)
        emit consoleInformations(comparisonReason(recordEmpty, restored));
    lastPublishedStatus.loadStatus(QByteArray());
    lastPublishedStatus.setProjectModificationId(QString());
    if (!compareWithTarget(names) || !tellMissingFiles(recorded))
        return tellUnreadTarget();
    record.compareAnew(generatedStatus.projectModificationId());
    QFile::remove(restoredMark);
    return true;
}

bool Publisher::tellUnreadTarget()
{
    if (!tellUnanswered()) {
        setLastErrorText(tr("Can't read %1 on the server").arg(request->remoteSitePath));
        status = Error;
    }
    return false;
}

bool Publisher::checkMarkedFiles()
{
    QStringList names;
    for (auto it = target.marker().files.cbegin(); it != target.marker().files.cend(); ++it) {
        if (!lastPublishedStatus.elements().contains(it.key()))
            names << it.key();
    }
    if (names.isEmpty())
        return true;
    // Whatever is found, the marker is written anew: it no longer names what the run left alone.
    markerAhead = true;
    return compareWithTarget(names) || tellUnreadTarget();
}

bool Publisher::tellUnanswered()
{
    const int kind = vfs ? vfs->getLastErrorKind() : int(VirtualFileSystem::NoError);
    if (kind == VirtualFileSystem::TimedOut) {
        setRunError(tr("Nothing was sent or removed. %1")
                        .arg(vfs->isSilentAtLogin() ? tr("The server did not answer at the login.")
                                                    : tr("The server stopped answering.")));
        status = TimeOut;
        return true;
    }
    if (kind == VirtualFileSystem::ConnectionLost) {
        setRunError(tr("Nothing was sent or removed. %1").arg(backEndReason()));
        status = Error;
        return true;
    }
    return false;
}

QString Publisher::comparisonReason(bool recordEmpty, bool restored) const
{
    // Said as found: what the marker is, or what this machine knows of it.
    if (recordEmpty)
        return tr("This computer has no record of what it published on the server: every file is compared "
                  "with the server.");
    if (target.markerMissing())
        return tr("The site's publication record is missing from the server: this computer's record tells which "
                  "files the program sent there, and every file is compared with the server.");
    if (!target.markerFound())
        return tr("The site's publication record is not on the server: every file is compared with the server.");
    if (!target.damage().isEmpty())
        return tr("Every file is compared with the server.");
    if (restored)
        return tr("The server was published to after the backup this site was restored from: every file is "
                  "compared with the server.");
    if (target.isOwnMarker())
        return tr("This computer's last publication on the server did not finish: every file is compared with "
                  "the server.");
    return tr("The server was published to from elsewhere since this computer published there last: every "
              "file is compared with the server.");
}

bool Publisher::tellMissingFiles(const QStringList &names)
{
    int missing = 0;
    for (const QString &name : names) {
        if (aborted)
            return false;
        qint64 size = -1;
        if (!sizeOnTarget(name, &size))
            return false;
        if (size < 0)
            ++missing;
    }
    if (missing > 0)
        emit consoleInformations(
            tr("The server no longer holds %n file(s) that this computer published there last.", nullptr, missing));
    return true;
}

bool Publisher::compareWithTarget(const QStringList &names)
{
    TargetListing &listing = target.listing(vfs, request->remoteSitePath);
    QStringList owners;
    for (const QString &name : names) {
        if (aborted)
            return false;
        // What the site still has is sent or found there byte for byte, whatever the marker says.
        const auto produced = generatedStatus.elements().constFind(name);
        if (produced != generatedStatus.elements().cend() && produced->isSeen()) {
            lastPublishedStatus.setElement(name, SynchroElement(name, QString()));
            continue;
        }
        qint64 size = -1;
        if (!sizeOnTarget(name, &size, false))
            return false;
        if (target.mayRemove(name, size)) {
            lastPublishedStatus.setElement(name, SynchroElement(name, QString()));
            record.accept(name, size);
        } else if (size >= 0) {
            owners.append(name);
            // Beside the owner's file, the copy a run cut short left is the program's all the same.
            if (target.wasOnItsWay(name))
                copiesBesideOwners.append(name);
        } else {
            // Gone, and its folder still there: a run cut short may have emptied it. Its removal
            // has only that folder to settle, which goes once nothing is left in it, and the copy
            // such a run may have left beside it.
            const QString folder = folderOf(name);
            bool isFolder = false;
            if (!folder.isEmpty()
                && !listing.isFolder(request->remoteSitePath + remoteFileName(folder.left(folder.size() - 1)), &isFolder))
                return false;
            if (isFolder || target.wasOnItsWay(name)) {
                lastPublishedStatus.setElement(name, SynchroElement(name, QString()));
                record.foundMissing(name);
            }
        }
    }
    tellOwnersFiles(owners);
    return true;
}

bool Publisher::sizeOnTarget(const QString &name, qint64 *size, bool throughLinks)
{
    TargetListing &listing = target.listing(vfs, request->remoteSitePath);
    const QString path = request->remoteSitePath + remoteFileName(name);
    if (!listing.fileSize(path, size, throughLinks))
        return false;
    // A local folder lists every file it holds.
    if (*size >= 0 || backEndType == 0)
        return true;
    bool listed = false;
    if (!listing.folderListed(path, &listed, throughLinks))
        return false;
    if (!listed)
        return true;
    // Read no further than the largest size the program may have left it with: past it, the
    // bytes are not the program's, whatever they are.
    qint64 most = 0;
    for (const qint64 known : target.knownSizes(name))
        most = std::max(most, known);
    VirtualFileSystem::FetchResult result = VirtualFileSystem::FetchFailed;
    const QByteArray bytes = vfs->fetchFile(path, most, &result);
    switch (result) {
    case VirtualFileSystem::Fetched:
        *size = bytes.size();
        return true;
    case VirtualFileSystem::TooLarge:
        *size = most + 1;
        vfs->clearError();
        return true;
    case VirtualFileSystem::NotThere:
    case VirtualFileSystem::IsFolder:
        vfs->clearError();
        return true;
    case VirtualFileSystem::FetchFailed:
        break;
    }
    return false;
}

void Publisher::tellOwnersFiles(const QStringList &names)
{
    // Bytes other than the program's only where it knows the bytes it sent; of the rest, only that
    // nothing shows them its own.
    QStringList differ;
    QStringList unknown;
    for (const QString &name : names)
        (target.knownSizes(name).isEmpty() ? unknown : differ).append(name);
    // A few names tell which, as the server names them; a marker of thousands would drown the log.
    const auto shown = [this](const QStringList &list) {
        const int most = 20;
        QStringList names;
        for (const QString &name : list.mid(0, most))
            names << remoteFileName(name);
        QString text = names.join(QStringLiteral(", "));
        if (list.size() > most)
            text += QStringLiteral(", …");
        return text;
    };
    if (!differ.isEmpty())
        emit consoleInformations(tr("%n file(s) that the site no longer has stay on the server, their bytes not "
                                    "the ones the program sent there: %1",
                                    nullptr, int(differ.size()))
                                     .arg(shown(differ)));
    if (!unknown.isEmpty())
        emit consoleInformations(tr("%n file(s) that the site no longer has stay on the server, since nothing "
                                    "shows that the program sent them: %1",
                                    nullptr, int(unknown.size()))
                                     .arg(shown(unknown)));
}

qint64 Publisher::sentSize(const QString &name) const
{
    if (name == connexionIncludeName)
        return connexionIncludeContent().toUtf8().size();
    const QFileInfo file(localSourcePath(name));
    return file.isFile() ? file.size() : -1;
}

qint64 Publisher::knownSize(const QString &name) const
{
    if (record.trust() == TargetCheck::Trusted && target.sentSize(name) >= 0)
        return target.sentSize(name);
    // A file recorded under the identifier the site has now is the one the work folder holds.
    const SynchroElement generated = generatedStatus.elements().value(name);
    const SynchroElement recorded = record.files().elements().value(name);
    if (generated.isSeen() && !recorded.id().isEmpty() && generated.id() == recorded.id())
        return sentSize(name);
    // Found the program's on the target by its size: a size known is never given up for none.
    return record.acceptedSize(name);
}

bool Publisher::mayBeOnTarget(const QString &name) const
{
    if (lastPublishedStatus.elements().contains(name) || record.isOnTarget(name))
        return true;
    // A record that speaks for the target may be older than its marker: what the marker names,
    // a run cut short may have sent.
    return !record.knowsNothing() && target.marker().files.contains(name);
}

QList<qint64> Publisher::sizesBeforeSending(const QString &name) const
{
    QList<qint64> sizes;
    const auto add = [&sizes](qint64 size) {
        if (!sizes.contains(size))
            sizes.append(size);
    };
    // A trusted marker is this machine's last: the file has the size it names, or one that the
    // token file beside the record keeps since the last run that went to its end.
    if (record.trust() == TargetCheck::Trusted) {
        const QList<qint64> since = record.own().sent.values(name);
        if (since.isEmpty()) {
            for (const qint64 size : target.marker().sizesOf(name))
                add(size);
        } else {
            if (target.sentSize(name) >= 0)
                add(target.sentSize(name));
            for (const qint64 size : since)
                add(size);
        }
    }
    if (record.acceptedSize(name) >= 0)
        add(record.acceptedSize(name));
    if (record.files().elements().contains(name)) {
        if (const qint64 known = knownSize(name); known >= 0)
            add(known);
    }
    // Bytes not known to be the program's, and a copy a run cut short may have left beside it.
    if (sizes.isEmpty() && (target.wasOnItsWay(name) || record.wasUnderWay(name) || mayBeOnTarget(name)))
        add(-1);
    return sizes;
}

bool Publisher::markTarget()
{
    if (record.trust() == TargetCheck::Trusted && queue.isEmpty() && !markerAhead)
        return true;
    PublicationMarker next;
    next.token = PublicationMarker::newToken();
    for (auto it = record.files().elements().cbegin(); it != record.files().elements().cend(); ++it)
        next.files.insert(it.key(), knownSize(it.key()));
    // Listed before they are sent, and until they are gone: a run cut short leaves them known,
    // with every size they may have on the target until then, so that the marker tells the
    // bytes there whatever point the run reaches.
    for (const PublishedElementInfo &element : std::as_const(queue)) {
        const QList<qint64> before = sizesBeforeSending(element.elementId);
        if (element.isUpload()) {
            const QFileInfo file(element.localPath);
            next.files.insert(element.elementId, !element.content.isEmpty() ? element.content.size()
                                                 : file.isFile()             ? file.size()
                                                                             : -1);
        } else if (!next.files.contains(element.elementId)) {
            next.files.insert(element.elementId, -1);
        }
        if (!before.isEmpty())
            next.formerSizes.insert(element.elementId, before);
    }
    // The target first: a token kept here that the target never got only costs a full comparison.
    // The record set aside goes before the token that would vouch for it: it names by now every
    // file the program may have left on the target.
    QString why;
    if (!sendMarker(next, record.isSetAside(), &why)) {
        // Before any file: a server gone silent or away there is told as such, not as the record's fault.
        if (!aborted && !tellUnanswered()) {
            setRunError(why);
            status = Error;
        }
        return false;
    }
    writtenMarker = next;
    return true;
}

bool Publisher::sendMarker(const PublicationMarker &marker, bool saveRecordFirst, QString *why)
{
    const QByteArray bytes = marker.toBytes(request->siteKey);
    if (bytes.isEmpty()) {
        *why = tr("Can't seal the site's publication record");
        return false;
    }
    // One the target holds keeps its bytes until the new ones are whole there; the bytes a run cut
    // short left beside it are replaced.
    const bool replacing = target.markerFound() || record.markerCutShort() || !writtenMarker.token.isEmpty();
    // Before the marker goes: should the run go no further, the next one knows the marker its own
    // and every size each file may have on the target, the ones it had before this run included.
    if (!record.markerSending(marker)) {
        *why = tr("Can't write the publication record %1").arg(synchroFilePath());
        return false;
    }
    const bool sent = replacing ? vfs->replaceData(bytes, markerPath()) : vfs->putData(bytes, markerPath(), true);
    if (!sent) {
        // A server answers a folder of that name as it answers no file: refused here, it is told.
        bool folder = false;
        const QString reason = backEndReason();
        // A server gone silent or away is asked nothing more: that is the reason, kept as it is.
        const int kind = vfs->getLastErrorKind();
        const bool answers = kind != VirtualFileSystem::TimedOut && kind != VirtualFileSystem::ConnectionLost;
        if (!aborted && answers && target.listing(vfs, request->remoteSitePath).isFolder(markerPath(), &folder)
            && folder) {
            vfs->clearError();
            *why = markerIsFolderText();
        } else {
            *why = tr("Can't send the site's publication record to the server: %1").arg(reason);
        }
        return false;
    }
    if ((saveRecordFirst && !saveSynchroStatus(true))
        || !record.markerStored(marker.token, PublicationMarker::sealKey(request->siteKey))) {
        *why = tr("Can't write the publication record %1").arg(synchroFilePath());
        return false;
    }
    return true;
}

bool Publisher::updateTargetMarker()
{
    if (writtenMarker.token.isEmpty())
        return true;
    PublicationMarker done;
    for (auto it = record.files().elements().cbegin(); it != record.files().elements().cend(); ++it) {
        done.files.insert(it.key(), writtenMarker.files.value(it.key(), -1));
        // One still on its way (a removal refused) may still have the bytes it had before.
        if (it->id().isEmpty() && writtenMarker.formerSizes.contains(it.key()))
            done.formerSizes.insert(it.key(), writtenMarker.formerSizes.value(it.key()));
    }
    // Written again only when files went: the sizes files had before this run stay named until
    // the next run that changes the target, which knows from the token file that they are gone.
    if (done.files != writtenMarker.files) {
        // A token of its own, so that a run cut short while it replaces the marker is told by the
        // next one. Left as it is, the marker only names a few files more, gone from the target.
        done.token = PublicationMarker::newToken();
        QString why;
        if (!sendMarker(done, false, &why)) {
            // Cancelled there, the run is: the next one settles what the marker's change left.
            if (aborted)
                return false;
            markerNotStored(done, why);
            return false;
        }
        writtenMarker = done;
    }
    // Every file went: the sizes files had before this run are on the target no more. A failure
    // here only keeps those known a run longer, and they were the program's too.
    record.settle(done);
    return true;
}

void Publisher::markerNotStored(const PublicationMarker &done, const QString &why)
{
    const int kind = vfs->getLastErrorKind();
    QString reason = kind == VirtualFileSystem::TimedOut ? tr("the server stopped answering")
                     : vfs->getLastErrorText().isEmpty() ? why
                                                         : backEndReason();
    // Followed by a stop of its own.
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    // Every file went, so the sizes of before are gone from the target all the same; but the
    // target keeps a marker of this run's start, or of its end, and which is not known: the next
    // run compares rather than trusts it, and gives the target a marker again.
    record.settle(done);
    record.giveUpToken();
    // A server that still answers loses the bytes left beside the marker now; a silent or gone
    // one keeps them for the next run, which writes over them.
    if (kind != VirtualFileSystem::TimedOut && kind != VirtualFileSystem::ConnectionLost) {
        vfs->removeResource(VirtualFileSystem::sideName(markerPath()));
        vfs->clearError();
    }
    setRunError(tr("The pages are online, but the site's publication record could not be stored on the server: "
                   "%1. The next publication compares every file with the server.")
                    .arg(reason));
    status = kind == VirtualFileSystem::TimedOut ? TimeOut : Error;
}

bool Publisher::settleCutMarker()
{
    if (!record.markerCutShort())
        return true;
    // The bytes of a marker a run cut short began to send may lie beside it: they go, and only a
    // target that shows nothing of them is told settled.
    const QString side = VirtualFileSystem::sideName(markerPath());
    if (vfs->removeResource(side)) {
        leftoversRemoved = true;
        emit consoleInformations(tr("Removed %1, the unfinished copy of the site's publication record that a "
                                    "publication cut short left on the server.")
                                     .arg(side));
    } else if (vfs->getLastErrorKind() == VirtualFileSystem::ConnectionLost) {
        setRunError(vfs->getLastErrorText());
        status = Error;
        return false;
    } else {
        const bool exists = vfs->resourceExists(side);
        const bool known = vfs->getLastErrorText().isEmpty();
        vfs->clearError();
        if (exists || !known) {
            emit consoleInformations(tr("Could not remove %1, the unfinished copy of the site's publication record "
                                        "that a publication cut short left on the server.")
                                         .arg(side));
            return true;
        }
    }
    vfs->clearError();
    // Not written, it is only looked for again next time.
    record.markerSettled();
    return true;
}

QString Publisher::backEndReason() const
{
    if (!vfs)
        return QString();
    // The back-end's last line is its reason; the lines before it name its own step.
    return withoutSecrets(vfs->getLastErrorText()).trimmed().section(QLatin1Char('\n'), -1).trimmed();
}

QString Publisher::markerIsFolderText() const
{
    return tr("The site's publication record on the server, %1, is a folder: remove it to publish").arg(markerPath());
}

void Publisher::setRunError(const QString &text)
{
    setLastErrorText(text);
    runErrorOwn = true;
}

// --- relays ----------------------------------------------------------------------------------

void Publisher::progressBarMaximumChanged(int maximum)
{
    progressMaximum = maximum;
}

void Publisher::progressBarValueChanged(int value)
{
    progressValue = value;
}

void Publisher::progressMessageChanged(const QString &text)
{
    emit generationProgress(text, progressValue, progressMaximum);
}

void Publisher::slot_bytesUploaded(const QString &name, qint64 done, qint64 total)
{
    const int current = status;
    if (current == AbortByUser || current == Error || current == TimeOut)
        return;
    // The marker is none of the site's files, which the progress counts.
    if (name.endsWith(QLatin1String(PublicationMarker::fileName)))
        return;
    emit bytesUploaded(name, done, total);
}

void Publisher::setBusy(bool value)
{
    if (busy == value)
        return;
    busy = value;
    emit busyChanged(value);
}
