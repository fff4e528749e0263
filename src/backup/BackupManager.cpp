/*
 * Packs a folder into a zip archive or unpacks one, on a worker thread, and reports through
 * signals. The owner sets the task, the ends and the lists of special files, then starts the
 * thread; run() picks backup() or restore(), which walk the entries through zipFile(), zipBytes()
 * or unZipFile(). Both build their result under a hidden name beside the target and rename it into
 * place at the end, so a failure on the way leaves the old target standing. Settings, flags and
 * the user's answer are shared between the threads under mMutex, while mZip and mInflated are used
 * by the worker's methods alone. Questions to the user go out as a signal, and the worker waits in
 * ask() until setUserConfirmation() or the destructor releases it.
 */
#include "backup/BackupManager.h"

#include "publishing/WaitProcessingEvents.h"
#include "records/WriteFailure.h"
#include "util/FileSystemUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Size of the copy buffer, and so also the step at which zipFile() and unZipFile() notice an
// abort.
constexpr int kBlockSize = 4096;
// The archive library's code for an internal error; used when a write falls short.
constexpr int kInternalError = -104;
// The host system recorded with each entry: Unix, so that unpackers take the mode from the
// entry's attributes.
constexpr uint kUnixHost = 3;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A match anywhere in the name counts, in any case, so "thumbs.db.bak" is passed over as well.
bool isThumbsFile(const QString &name)
{
    return name.contains(QLatin1String("Thumbs.db"), Qt::CaseInsensitive);
}

QString withoutTrailingSlash(const QString &path)
{
    return QDir::cleanPath(path);
}

// A fresh, empty sibling of path, made with the usual permissions; empty when none could be made.
QString makeFreshFolder(const QString &parent, const QString &name)
{
    // mkdir() fails on a name that is already taken, so success means the folder is new and
    // belongs to this run. A failure for another reason, such as a parent that can't be written,
    // ends after 100 tries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = parent + QLatin1String("/.") + name + QLatin1Char('.')
            + QString::number(QRandomGenerator::global()->generate(), 36);
        if (QDir().mkdir(candidate))
            return candidate;
    }
    return QString();
}

// An unused hidden name beside parent/name, for work in progress or an old target set aside.
QString unusedSiblingName(const QString &parent, const QString &name, const QString &tag)
{
    for (;;) {
        const QString candidate = parent + QLatin1String("/.") + name + tag
            + QString::number(QRandomGenerator::global()->generate(), 36);
        const QFileInfo info(candidate);
        // exists() follows links and is false for a dangling one, hence the second test. The name
        // is only found free, not reserved: whoever creates it must still cope with its being
        // taken.
        if (!info.exists() && !info.isSymLink())
            return candidate;
    }
}

// True when the entry name stays below the folder it is unpacked into.
bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(name).hasMatch())
        return false;
    // Cleaning resolves the inner ".." first: "a/../b" becomes "b" and passes, "a/../../b" becomes
    // "../b" and is refused. Backslashes must already be turned into slashes, as unZipFile() does.
    const QString cleaned = QDir::cleanPath(name);
    return cleaned != QLatin1String("..") && !cleaned.startsWith(QLatin1String("../"));
}

// An archive of no entries is a lone end record at offset 0, which the archive library cannot open;
// it is recognised here instead.
bool isEmptyArchive(const QString &path)
{
    QFile file(path);
    // The end record is 22 bytes long, followed by a comment of at most 0xFFFF bytes; any other
    // size is ruled out without reading the file.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22 || file.size() > 22 + 0xFFFF)
        return false;
    const QByteArray bytes = file.readAll();
    // The 16 bytes after the signature hold the disk numbers, the entry counts and the size and
    // offset of the directory, all zero when there are no entries.
    if (!bytes.startsWith("PK\x05\x06") || bytes.mid(4, 16) != QByteArray(16, '\0'))
        return false;
    // The comment length is stored low byte first: bytes 5 and 1 give 5 + 256 = 261, so the file
    // must be 283 bytes long.
    const int commentLength = quint8(bytes.at(20)) | (quint8(bytes.at(21)) << 8);
    return bytes.size() == 22 + commentLength;
}

} // namespace

BackupManager::BackupManager(const QString &source, const QString &target, int task, QObject *parent)
    : QThread(parent)
{
    // The task has to be set first, because setSource() and setTarget() look at it to decide
    // whether to add a slash.
    setTask(task);
    setSource(source);
    setTarget(target);
}

BackupManager::BackupManager(QObject *parent, int task)
    : BackupManager(QString(), QString(), task, parent)
{
}

BackupManager::~BackupManager()
{
    {
        // A pending or coming question is answered No, so the worker cannot wait for ever.
        QMutexLocker locker(&mMutex);
        mAborted = true;
        mClosing = true;
        mUserAnswer = false;
        mWaitingAnswer = false;
    }
    // From here on no slot hears from an object being destroyed. wait() then lets the worker reach
    // its next abort check, since a QThread must not be destroyed while it runs.
    blockSignals(true);
    wait();
}

void BackupManager::setTask(int task)
{
    QMutexLocker locker(&mMutex);
    mTask = task;
}

int BackupManager::task() const
{
    QMutexLocker locker(&mMutex);
    return mTask;
}

// The folder end of a task carries a trailing slash: for Backup "/a/site" is kept as "/a/site/",
// while for Restore the source is an archive file and stays as given. A later setTask() does not
// adjust a path already set.
void BackupManager::setSource(const QString &source)
{
    QMutexLocker locker(&mMutex);
    mSource = source;
    if (mTask == Backup && !mSource.isEmpty() && !mSource.endsWith(QLatin1Char('/')))
        mSource += QLatin1Char('/');
}

QString BackupManager::source() const
{
    QMutexLocker locker(&mMutex);
    return mSource;
}

void BackupManager::setTarget(const QString &target)
{
    QMutexLocker locker(&mMutex);
    mTarget = target;
    if (mTask == Restore && !mTarget.isEmpty() && !mTarget.endsWith(QLatin1Char('/')))
        mTarget += QLatin1Char('/');
}

QString BackupManager::target() const
{
    QMutexLocker locker(&mMutex);
    return mTarget;
}

void BackupManager::abort()
{
    QMutexLocker locker(&mMutex);
    mAborted = true;
}

bool BackupManager::isAborted() const
{
    QMutexLocker locker(&mMutex);
    return mAborted;
}

bool BackupManager::isArchiveCorrupt() const
{
    QMutexLocker locker(&mMutex);
    return mArchiveCorrupt;
}

// The answer and the end of the wait are set under one lock, so ask() can't leave its loop with an
// answer not yet stored.
void BackupManager::setUserConfirmation(bool yes)
{
    QMutexLocker locker(&mMutex);
    mUserAnswer = yes;
    mWaitingAnswer = false;
}

void BackupManager::setExcludedPathText(const QString &text)
{
    QMutexLocker locker(&mMutex);
    mExcludedPathText = text;
}

void BackupManager::setSecretFileNames(const QStringList &names)
{
    QMutexLocker locker(&mMutex);
    mSecretFileNames = names;
}

QStringList BackupManager::secretFileNames() const
{
    QMutexLocker locker(&mMutex);
    return mSecretFileNames;
}

// Paths are relative to the source and cleaned, so that "./a//b" matches the "a/b" that backup()
// computes for a listed file.
void BackupManager::setLeftOutFiles(const QStringList &relativePaths)
{
    QMutexLocker locker(&mMutex);
    mLeftOutFiles.clear();
    for (const QString &path : relativePaths)
        mLeftOutFiles.append(QDir::cleanPath(path));
}

// Contents to pack from memory, keyed by the path below the source. backup() drops a file on disk
// with the same path, so each path enters the archive once. Of keys that clean to the same path,
// the last in key order wins.
void BackupManager::setCarriedFiles(const QMap<QString, QByteArray> &files)
{
    QMutexLocker locker(&mMutex);
    mCarriedFiles.clear();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        mCarriedFiles.insert(QDir::cleanPath(it.key()), it.value());
}

// Only the bare file name is compared, case included, so a listed name counts as secret in
// whichever folder it lies.
bool BackupManager::isSecretFile(const QString &path) const
{
    return secretFileNames().contains(QFileInfo(path).fileName());
}

QString BackupManager::excludedPathText() const
{
    QMutexLocker locker(&mMutex);
    return mExcludedPathText;
}

QString BackupManager::rootFolderName() const
{
    QMutexLocker locker(&mMutex);
    return mRootFolderName;
}

void BackupManager::internal_terminated()
{
    emit taskFinished(false);
    QMetaObject::invokeMethod(this, "finished", Qt::DirectConnection);
}

// Runs on the worker thread. An abort() made before this point is forgotten, but mClosing carries
// over, so a run that begins while the object is being destroyed is aborted from the start. The
// archive is closed before taskFinished, so a receiver finds no file still held open by this
// object.
void BackupManager::run()
{
    int task;
    {
        QMutexLocker locker(&mMutex);
        mAborted = mClosing;
        mArchiveCorrupt = false;
        task = mTask;
    }
    bool result = false;
    if (task == Backup)
        result = backup();
    else if (task == Restore)
        result = restore();
    if (mZip.isOpen())
        mZip.close();
    emit taskFinished(result);
}

void BackupManager::setInflateLimit(qint64 bytes)
{
    QMutexLocker locker(&mMutex);
    mInflateLimit = bytes;
}

qint64 BackupManager::inflateLimit() const
{
    QMutexLocker locker(&mMutex);
    return mInflateLimit;
}

// Asked twice over: with the declared total before unpacking and with the running total after each
// block. The limit itself still passes, with 1000 set 1000 bytes are fine and 1001 fail; zero or
// less means no limit.
bool BackupManager::withinInflateLimit(qint64 bytes)
{
    const qint64 limit = inflateLimit();
    if (limit <= 0 || bytes <= limit)
        return true;
    fail(tr("The archive unpacks to more than %1 bytes, the limit set for restoring").arg(limit));
    return false;
}

void BackupManager::fail(const QString &text)
{
    emit error(text);
}

void BackupManager::failWriting(const QString &text)
{
    // The zip library keeps its file to itself and gives its own codes only: a disk left without
    // room, the common cause, is told in the system's words.
    struct statvfs room {};
    // The unfinished archive lies in the target's folder, so this is the file system that the
    // failed write went to.
    const QString folder = QFileInfo(target()).absolutePath();
    if (::statvfs(QFile::encodeName(folder).constData(), &room) == 0 && room.f_bavail == 0)
        fail(writeFailureText(QFileInfo(target()).fileName(), QString::fromLocal8Bit(std::strerror(ENOSPC))));
    else
        fail(text);
}

// Blocks the worker until the question is answered. A No also marks the run as aborted, so
// isAborted() tells the owner that the user stopped it and that it did not fail by itself.
bool BackupManager::ask(const QString &question)
{
    {
        QMutexLocker locker(&mMutex);
        // Set before the signal goes out: a slot that answers at once would otherwise have its
        // answer overwritten and the wait would never end. When the object is closing, no wait
        // begins.
        mWaitingAnswer = !mClosing;
        mUserAnswer = false;
    }
    emit requestUserConfirmation(question);
    for (;;) {
        {
            QMutexLocker locker(&mMutex);
            if (!mWaitingAnswer || mClosing)
                break;
        }
        waitProcessingEvents(125);
    }
    QMutexLocker locker(&mMutex);
    if (!mUserAnswer || mClosing) {
        mAborted = true;
        return false;
    }
    return true;
}

// Both ends given, distinct, and the source there; otherwise the run fails with the reason.
bool BackupManager::checkEnds(const QString &source, const QString &target, const QString &missingSource)
{
    if (source.isEmpty()) {
        fail(tr("Source is empty"));
        return false;
    }
    if (target.isEmpty()) {
        fail(tr("Target is empty"));
        return false;
    }
    if (source == target) {
        fail(tr("Source and Target are equal"));
        return false;
    }
    if (!QFile::exists(source)) {
        fail(missingSource);
        return false;
    }
    return true;
}

bool BackupManager::backup()
{
    const QString source = this->source();
    const QString target = this->target();
    if (!checkEnds(source, target, tr("Source path don't exists")))
        return false;
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        if (!ask(tr("The file %1 already exists, do you want to overwrite it ?").arg(target)))
            return false;
        if (targetInfo.isDir() && !targetInfo.isSymLink()) {
            fail(tr("Can't remove file"));
            return false;
        }
    } else if (!QDir().mkpath(targetInfo.absolutePath())) {
        fail(tr("Can't create parent path"));
        return false;
    }

    // The archive is written beside the target and only renamed over it once it has been read back,
    // so an older archive survives a failure or an abort.
    const QString partPath = unusedSiblingName(targetInfo.absolutePath(), targetInfo.fileName(),
                                               QStringLiteral(".part."));
    // Removes the unfinished archive on every return from backup() until path is cleared after the
    // final rename. The zip is closed first because it still has the file open.
    struct PartRemover
    {
        QuaZip &zip;
        QString path;
        ~PartRemover()
        {
            if (!path.isEmpty()) {
                if (zip.isOpen())
                    zip.close();
                QFile::remove(path);
            }
        }
    } remover{mZip, partPath};

    QStringList files = listFiles(source);
    const QString finalPath = QDir::cleanPath(targetInfo.absoluteFilePath());
    // The target may lie inside the source folder; without this the old archive would be packed
    // into the new one.
    files.removeAll(finalPath);
    files.removeAll(QDir::cleanPath(QFileInfo(partPath).absoluteFilePath()));
    QStringList leftOut;
    QMap<QString, QByteArray> carried;
    {
        QMutexLocker locker(&mMutex);
        leftOut = mLeftOutFiles;
        carried = mCarriedFiles;
    }
    const QDir sourceRoot(source);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const QString &path) {
                                   const QString relative = sourceRoot.relativeFilePath(path);
                                   return leftOut.contains(relative) || carried.contains(relative);
                               }),
                files.end());
    // Files on disk come first, then those from memory. With 3 files and 2 carried entries, i = 3
    // is the first carried one, and progress runs from 0 to 4.
    const qsizetype count = files.size() + carried.size();
    const bool secret =
        std::any_of(files.cbegin(), files.cend(), [this](const QString &path) { return isSecretFile(path); })
        || std::any_of(carried.keyBegin(), carried.keyEnd(), [this](const QString &path) { return isSecretFile(path); });

    // Made here, so that an archive holding a password is its owner's alone before its first byte.
    const int created = ::open(QFile::encodeName(partPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                               secret ? 0600 : 0666);
    // O_EXCL turns a name taken since unusedSiblingName() looked into an error instead of writing
    // into a foreign file. The umask still narrows the 0666 of an archive without secrets.
    if (created < 0) {
        fail(QStringLiteral("mZip.open(): %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    ::close(created);
    // The library opens the file again by name, and a file that already exists keeps the mode it
    // was created with.
    mZip.setZipName(partPath);
    mZip.setZip64Enabled(true);
    mZip.setUtf8Enabled(false);
    mZip.setFileNameCodec("UTF-8");
    mZip.setOsCode(kUnixHost);
    if (!mZip.open(QuaZip::mdCreate)) {
        failWriting(QStringLiteral("mZip.open(): %1").arg(mZip.getZipError()));
        return false;
    }
    {
        QMutexLocker locker(&mMutex);
        mProgressMax = int(count) - 1;
    }
    for (int i = 0; i < count; ++i) {
        const bool fromMemory = i >= files.size();
        // For a file on disk this is merely the begin iterator, which may equal the end and is not
        // dereferenced then.
        const auto entry = std::next(carried.cbegin(), fromMemory ? i - files.size() : 0);
        const QString path = fromMemory ? sourceRoot.filePath(entry.key()) : files.at(i);
        emit zipFileStarted(path);
        const bool packed = fromMemory ? zipBytes(entry.key(), entry.value(), source) : zipFile(path, source);
        emit zipFileFinished(path, packed);
        emit progressChanged(i, int(count) - 1);
        if (!packed || isAborted())
            return false;
    }

    // Closing writes the archive's directory, so errors can still turn up here, a full disk among
    // them.
    mZip.close();
    if (mZip.getZipError() != 0) {
        failWriting(QStringLiteral("mZip.close(): %1").arg(mZip.getZipError()));
        return false;
    }
    // Opened once more for reading, to be sure that the directory can be found before the old
    // archive is given up. The contents of the entries are not read again.
    mZip.setZipName(partPath);
    if (count == 0 && isEmptyArchive(partPath)) {
        // Nothing to open: the end record alone was checked.
    } else if (!mZip.open(QuaZip::mdUnzip)) {
        {
            QMutexLocker locker(&mMutex);
            mArchiveCorrupt = true;
        }
        fail(QStringLiteral("mZip.open(): %1").arg(mZip.getZipError()));
        return false;
    }
    if (mZip.isOpen())
        mZip.close();
    // rename() replaces an existing file in one step, where QFile::rename() would refuse. If the
    // target is a link, the link is replaced and not the file it points to.
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        fail(tr("Can't remove file"));
        return false;
    }
    // Disarms the remover: the archive now has its final name.
    remover.path.clear();
    return true;
}

// Recursive, with folders before files and absolute, cleaned paths, the form in which backup()
// compares them. Empty folders leave no trace in the list. QDir::Hidden is not asked for, so names
// that begin with a dot are not listed.
QStringList BackupManager::listFiles(const QString &folder) const
{
    const QString excluded = excludedPathText();
    const QString root = QDir::cleanPath(QDir(source()).absolutePath());
    QStringList result;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                             QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &info : entries) {
        // Links are neither packed nor followed: a linked folder could loop or hold foreign files.
        if (info.isSymLink())
            continue;
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        if (info.isDir()) {
            // Judged on the path below the source, so the source's own location cannot exclude everything.
            const QString relative = QDir(root).relativeFilePath(path);
            // A case-insensitive match on part of the path: "cache" drops "img/Cache" and
            // "mycache2" with all below them. Only folders are tested, so a file named "cache.txt"
            // stays.
            if (!excluded.isEmpty() && relative.contains(excluded, Qt::CaseInsensitive))
                continue;
            result += listFiles(path);
        } else if (info.isFile()) {
            result.append(path);
        }
    }
    return result;
}

bool BackupManager::zipFile(const QString &path, const QString &folder)
{
    const QFileInfo info(path);
    // Counts as packed, so that the run goes on; there is just no entry for it.
    if (isThumbsFile(info.fileName()))
        return true;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("zipFile:iFile.open(): %1").arg(input.errorString()));
        return false;
    }
    const QDir root(folder);
    // Entries keep the source folder's own name in front: for "/a/site/" the file
    // "/a/site/img/x.png" is stored as "site/img/x.png". unZipFile() takes mRootFolderName from
    // that first part.
    const QString name = root.dirName() + QLatin1Char('/') + root.relativeFilePath(info.absoluteFilePath());
    QuaZipNewInfo newInfo(name, info.absoluteFilePath());
    // Unpacked elsewhere, each file gets its mode back; a password its owner's alone.
    newInfo.setPermissions(isSecretFile(path) ? kOwnerOnly : info.permissions());
    QuaZipFile entry(&mZip);
    if (!entry.open(QIODevice::WriteOnly, newInfo, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)) {
        failWriting(QStringLiteral("zipFile:zFile.open(): %1").arg(entry.getZipError()));
        return false;
    }
    char buffer[kBlockSize];
    while (!input.atEnd()) {
        const qint64 read = input.read(buffer, kBlockSize);
        if (read <= 0)
            break;
        if (entry.write(buffer, read) != read) {
            failWriting(QStringLiteral("zipFile:zFile.write(): %1").arg(kInternalError));
            return false;
        }
        if (entry.getZipError() != 0) {
            failWriting(QStringLiteral("zipFile:zFile.write(): %1").arg(entry.getZipError()));
            return false;
        }
        if (isAborted())
            return false;
    }
    entry.close();
    // Closing flushes what the compressor still holds, so a write error may show only now.
    if (entry.getZipError() != 0) {
        failWriting(QStringLiteral("zipFile:zFile.close(): %1").arg(entry.getZipError()));
        return false;
    }
    input.close();
    return true;
}

bool BackupManager::zipBytes(const QString &relativePath, const QByteArray &bytes, const QString &folder)
{
    const QString name = QDir(folder).dirName() + QLatin1Char('/') + relativePath;
    QuaZipNewInfo newInfo(name);
    // There is no file to take a mode from: a secret gets 0600, anything else 0644.
    newInfo.setPermissions(isSecretFile(relativePath) ? kOwnerOnly
                                                      : kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QuaZipFile entry(&mZip);
    if (!entry.open(QIODevice::WriteOnly, newInfo, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)) {
        failWriting(QStringLiteral("zipFile:zFile.open(): %1").arg(entry.getZipError()));
        return false;
    }
    if (entry.write(bytes) != bytes.size()) {
        failWriting(QStringLiteral("zipFile:zFile.write(): %1").arg(entry.getZipError() ? entry.getZipError() : kInternalError));
        return false;
    }
    entry.close();
    if (entry.getZipError() != 0) {
        failWriting(QStringLiteral("zipFile:zFile.close(): %1").arg(entry.getZipError()));
        return false;
    }
    return true;
}

bool BackupManager::restore()
{
    const QString source = this->source();
    const QString target = this->target();
    if (!checkEnds(source, target, tr("Source file not exists")))
        return false;
    // The slash added by setTarget() has to go: with it fileName() would be empty, and a link
    // would be judged by the folder it leads to.
    const QString targetPath = QDir::cleanPath(QFileInfo(withoutTrailingSlash(target)).absoluteFilePath());
    const QFileInfo targetInfo(targetPath);
    // A dangling link is not a directory and does not exist for exists(), so it is tested by
    // itself. A plain file in the target's place is refused below without a question.
    const bool replacing = targetInfo.isSymLink() || targetInfo.isDir();
    if (!replacing && targetInfo.exists()) {
        fail(tr("Can't create target path"));
        return false;
    }
    if (replacing && !ask(tr("The target %1 already exists, do you want to overwrite it ?").arg(target)))
        return false;

    // Entries unpack into a fresh sibling folder; the old target is only replaced once all went well.
    const QString parent = targetInfo.absolutePath();
    QString fresh;
    if (QDir().mkpath(parent))
        fresh = makeFreshFolder(parent, targetInfo.fileName());
    if (fresh.isEmpty()) {
        fail(tr("Can't create target path"));
        return false;
    }
    // Deletes the half-filled folder on every early return, closing the archive first; cleared
    // once the folder has taken the target's place.
    struct FreshRemover
    {
        QuaZip &zip;
        QString path;
        ~FreshRemover()
        {
            if (!path.isEmpty()) {
                if (zip.isOpen())
                    zip.close();
                FileSystemUtil::removeDirectory(path, true);
            }
        }
    } remover{mZip, fresh};

    mZip.setZipName(source);
    mZip.setFileNameCodec("UTF-8");
    const bool empty = isEmptyArchive(source);
    if (!empty && !mZip.open(QuaZip::mdUnzip)) {
        {
            QMutexLocker locker(&mMutex);
            mArchiveCorrupt = true;
        }
        fail(QStringLiteral("mZip.open(): %1").arg(mZip.getZipError()));
        return false;
    }
    const int count = empty ? 0 : mZip.getEntriesCount();
    // Sizes as the archive declares them, so that a bomb is refused before anything is written;
    // the bytes actually written are counted too.
    constexpr quint64 huge = quint64(1) << 62;
    quint64 declared = 0;
    if (!empty) {
        const QList<QuaZipFileInfo64> entries = mZip.getFileInfoList64();
        // Capping each size and the sum at 2^62 keeps the addition at 2^63 or less, so huge
        // declared sizes can't wrap round to a small total, and the result still fits a qint64.
        for (const QuaZipFileInfo64 &entry : entries)
            declared = qMin(declared + qMin(quint64(entry.uncompressedSize), huge), huge);
    }
    if (!withinInflateLimit(qint64(declared)))
        return false;
    mInflated = 0;
    {
        QMutexLocker locker(&mMutex);
        mProgressMax = count - 1;
    }
    int i = 0;
    // unZipFile() unpacks whichever entry the archive is positioned on, so the position may move
    // only between calls.
    for (bool more = !empty && mZip.goToFirstFile(); more; more = mZip.goToNextFile(), ++i) {
        QuaZipFileInfo info;
        if (!mZip.getCurrentFileInfo(&info)) {
            fail(QStringLiteral("getCurrentFileInfo(): %1").arg(mZip.getZipError()));
            return false;
        }
        emit unZipFileStarted(info.name);
        const bool unpacked = unZipFile(fresh + QLatin1Char('/'));
        emit unZipFileFinished(info.name, unpacked);
        emit progressChanged(i, count - 1);
        if (!unpacked || isAborted())
            return false;
    }
    // goToNextFile() returns false both after the last entry and on an error; only the error code
    // tells the two apart.
    if (!empty && mZip.getZipError() != 0) {
        fail(QStringLiteral("getCurrentFileInfo(): %1").arg(mZip.getZipError()));
        return false;
    }
    if (mZip.isOpen())
        mZip.close();
    if (!empty && mZip.getZipError() != 0) {
        fail(QStringLiteral("mZip.close(): %1").arg(mZip.getZipError()));
        return false;
    }

    QString aside;
    if (replacing) {
        // A link is renamed like a folder, so what it points to is never touched.
        aside = unusedSiblingName(parent, targetInfo.fileName(), QStringLiteral(".old."));
        // The old target is moved aside rather than deleted, so that it can be put back if the
        // next rename fails. All the names share one parent folder, so the renames stay within one
        // file system and copy nothing.
        if (!QDir().rename(targetPath, aside)) {
            fail(tr("Can't delete target"));
            return false;
        }
    }
    if (!QDir().rename(fresh, targetPath)) {
        if (!aside.isEmpty())
            QDir().rename(aside, targetPath);
        fail(tr("Can't create target path"));
        return false;
    }
    remover.path.clear();
    if (!aside.isEmpty()) {
        // A link is removed as a link; removing it as a directory could reach into the folder it
        // points to.
        const bool removed = QFileInfo(aside).isSymLink() ? QFile::remove(aside)
                                                          : FileSystemUtil::removeDirectory(aside, true);
        if (!removed) {
            fail(tr("Can't delete target"));
            return false;
        }
    }
    return true;
}

// Unpacks the current entry below folder, which must end with a slash because names are simply
// appended. On failure a partial file may stay behind; restore() throws away the whole fresh
// folder then.
bool BackupManager::unZipFile(const QString &folder)
{
    QuaZipFile entry(&mZip);
    if (!entry.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("unZipFile:zFile.open(): %1").arg(entry.getZipError()));
        return false;
    }
    QString name = entry.getActualFileName();
    // Some packers write backslashes; they are turned before the name is checked, so that "..\x"
    // is judged as "../x".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    {
        QMutexLocker locker(&mMutex);
        // The first entry with a folder part decides: "site/img/x.png" gives "site". A leading
        // slash, at index 0, doesn't count.
        if (mRootFolderName.isEmpty() && name.indexOf(QLatin1Char('/')) > 0)
            mRootFolderName = name.left(name.indexOf(QLatin1Char('/')));
    }
    if (entry.getZipError() != 0) {
        fail(QStringLiteral("unZipFile:zFile.getFileName(): %1").arg(entry.getZipError()));
        return false;
    }
    if (isThumbsFile(name))
        return true;
    // Nothing may land outside the folder: absolute names and ".." that climbs out are refused.
    if (!isSafeEntryName(name)) {
        fail(QStringLiteral("unZipFile:Can't create target file path"));
        return false;
    }
    const bool isFolder = name.endsWith(QLatin1Char('/'));
    const QString cleaned = QDir::cleanPath(name);
    // Archives need not list their folders, so the parents are made for each file. For a name
    // without a folder, path() gives ".", which is the unpacking folder itself.
    const QString folderPart = isFolder ? cleaned : QFileInfo(cleaned).path();
    if (!QDir().mkpath(folder + folderPart)) {
        fail(QStringLiteral("unZipFile:Can't create target file path"));
        return false;
    }
    if (isFolder)
        return true;
    // Unbuffered, so that a write that falls short is seen at once.
    QFile output(folder + cleaned);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        fail(QStringLiteral("unZipFile:Can't create file for writing"));
        return false;
    }
    // Still empty: a password it will hold is never open to others.
    if (isSecretFile(cleaned) && !output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fail(QStringLiteral("unZipFile:Can't create file for writing"));
        return false;
    }
    int copyError = 0;
    if (!entry.atEnd()) {
        char buffer[kBlockSize];
        qint64 read = 0;
        do {
            read = entry.read(buffer, kBlockSize);
            if (read <= 0)
                break;
            if (output.write(buffer, read) != read) {
                copyError = kInternalError;
                break;
            }
            // Counts across all entries of the run, since restore() alone sets it back to zero. An
            // archive that declares less than it holds is caught here, at most one block past the
            // limit.
            mInflated += read;
            if (!withinInflateLimit(mInflated))
                return false;
            if (isAborted())
                return false;
        } while (read > 0);
    }
    output.close();
    if (copyError == 0 && output.error() != QFileDevice::NoError)
        copyError = kInternalError;
    if (copyError == 0)
        copyError = entry.getZipError();
    if (copyError != 0) {
        fail(QStringLiteral("unZipFile:zFile.getFileName(): %1").arg(copyError));
        return false;
    }
    // The loop also ends on a read that yields nothing; with data still left in the entry, the
    // file would be cut short.
    if (!entry.atEnd()) {
        fail(QStringLiteral("unZipFile:Read all but not EOF"));
        return false;
    }
    // The checksum of the data read is compared when the entry is closed, so damaged contents are
    // reported only here.
    entry.close();
    if (entry.getZipError() != 0) {
        fail(QStringLiteral("unZipFile:zFile.close(): %1").arg(entry.getZipError()));
        return false;
    }
    return true;
}
