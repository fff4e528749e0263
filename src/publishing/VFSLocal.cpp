#include "publishing/VFSLocal.h"

#include "util/FileSystemUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

// Files up to this size are copied directly; larger ones through the copier, with progress.
constexpr qint64 kDirectCopyLimit = 102400;

int urlInfoPermissions(QFile::Permissions p)
{
    int result = 0;
    if (p & QFile::ReadOwner) result |= UrlInfo::ReadOwner;
    if (p & QFile::WriteOwner) result |= UrlInfo::WriteOwner;
    if (p & QFile::ExeOwner) result |= UrlInfo::ExeOwner;
    if (p & QFile::ReadGroup) result |= UrlInfo::ReadGroup;
    if (p & QFile::WriteGroup) result |= UrlInfo::WriteGroup;
    if (p & QFile::ExeGroup) result |= UrlInfo::ExeGroup;
    if (p & QFile::ReadOther) result |= UrlInfo::ReadOther;
    if (p & QFile::WriteOther) result |= UrlInfo::WriteOther;
    if (p & QFile::ExeOther) result |= UrlInfo::ExeOther;
    return result;
}

bool existsAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isNoRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Bytes free for this process in the file system that holds the folder; -1 when not known.
qint64 freeBytes(const QString &folder)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

} // namespace

// The copier is a child, so that it goes with the back-end to the thread that drives it: the
// copies it makes there tell their progress at once.
VFSLocal::VFSLocal(QObject *parent) : VirtualFileSystem(parent), copier(this)
{
    type = 0;
    copier.setProgressInterval(125);
    QObject::connect(&copier, &QtFileCopier::dataTransferProgress, this, &VFSLocal::internal_dataTransferProgress);
}

VFSLocal::~VFSLocal() = default;

void VFSLocal::fail(const char *text, const QString &argument)
{
    setError(Error, tr(text).arg(argument));
}

void VFSLocal::failWriting(const QString &destination, int error, const QString &reason)
{
    // A full disk is the target's: its path and the system's words, never the source's.
    setError(isNoRoom(error) ? NoRoom : Error, tr("Can't write %1: %2").arg(destination, reason));
}

bool VFSLocal::takeName(const QString &side, const QString &destination)
{
    // One step: until it, the destination holds its old bytes whole.
    if (::rename(QFile::encodeName(side).constData(), QFile::encodeName(destination).constData()) != 0) {
        const int error = errno;
        QFile::remove(side);
        failWriting(destination, error, QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    return true;
}

bool VFSLocal::connect(const CustomConnexionSettings &settings)
{
    setConnectionSettings(settings);
    connected = true;
    return true;
}

void VFSLocal::closeConnection()
{
}

bool VFSLocal::reconnect()
{
    return true;
}

VFSInformations VFSLocal::getInformations()
{
    markInformationsHosting();
    return VirtualFileSystem::getInformations();
}

VirtualFileList VFSLocal::list(const QString &path)
{
    clearError();
    VirtualFileList result;
    if (!QFileInfo(path).isDir()) {
        fail(QT_TR_NOOP("Folder don't exists: %1"), path);
        return result;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &info : entries) {
        QString name = info.absoluteFilePath();
        if (info.isDir())
            name += QLatin1Char('/');
        result.append(VirtualFile(name, urlInfoPermissions(info.permissions()), info.owner(), info.group(),
                                  info.size(), info.lastModified(), now, info.isDir(), info.isFile(),
                                  info.isSymLink(), info.isWritable(), info.isReadable(), info.isExecutable()));
    }
    return result;
}

VirtualFileList VFSLocal::listRemote(const QString &path)
{
    return list(path);
}

bool VFSLocal::resourceExists(const QString &path)
{
    clearError();
    return existsAt(path);
}

bool VFSLocal::prepareTarget(const QString &destination, bool overwrite)
{
    // One look at the destination itself, a link never followed.
    struct stat info {};
    if (::lstat(QFile::encodeName(destination).constData(), &info) == 0) {
        if (!overwrite) {
            fail(QT_TR_NOOP("Target exists, and want not to force: %1"), destination);
            return false;
        }
        // A folder of that name is nothing a file may take the place of.
        if (S_ISDIR(info.st_mode)) {
            fail(QT_TR_NOOP("Can't delete target: %1"), destination);
            return false;
        }
    }
    const QString folder = QFileInfo(destination).absolutePath();
    struct stat folderInfo {};
    const bool there = ::stat(QFile::encodeName(folder).constData(), &folderInfo) == 0 && S_ISDIR(folderInfo.st_mode);
    if (!there && !QDir().mkpath(folder)) {
        fail(QT_TR_NOOP("Can't create target folder for file: %1"), destination);
        return false;
    }
    return true;
}

bool VFSLocal::writeBeside(const QByteArray &data, const QString &destination)
{
    // Written beside the destination, then given its name: a write the disk refuses leaves the
    // old file whole. Unbuffered, so that a refused write shows in the write's own result.
    const QString side = sideName(destination);
    QFile file(side);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const int error = errno;
        failWriting(destination, error, file.errorString());
        return false;
    }
    errno = 0;
    const qint64 written = data.isEmpty() ? 0 : file.write(data);
    const int error = errno;
    // A write the disk takes in part leaves Qt without a reason of its own.
    const QString reason = error ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
    file.close();
    // A short write or a failed close leaves the file incomplete: that is never a success.
    if (written != data.size() || file.error() != QFileDevice::NoError) {
        file.remove();
        failWriting(destination, error, reason);
        return false;
    }
    return takeName(side, destination);
}

bool VFSLocal::putData(const QByteArray &data, const QString &destination, bool overwrite)
{
    clearError();
    if (!prepareTarget(destination, overwrite) || !writeBeside(data, destination))
        return false;
    emit progressUpload(destination, data.size(), data.size());
    return true;
}

bool VFSLocal::putFile(const QString &localFile, const QString &destination, bool overwrite)
{
    clearError();
    struct stat sourceInfo {};
    if (::stat(QFile::encodeName(localFile).constData(), &sourceInfo) != 0) {
        setError(Error, tr("Source %1 not exists").arg(localFile));
        return false;
    }
    if (!prepareTarget(destination, overwrite))
        return false;
    copySize = qint64(sourceInfo.st_size);
    const QString side = sideName(destination);

    if (copySize > kDirectCopyLimit) {
        copyDestination = destination;
        // One left by a run cut short: the copier writes no file over another.
        QFile::remove(side);
        // In this thread, which waits for the copy anyway. An abort from any thread raises the
        // flag the copy looks at between blocks, from here on even before its first block; one
        // that came before this call stopped no copy of this file.
        copyAborted = false;
        // An abort told again through this thread's events was meant for this command: taken now.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        const QtFileCopier::Error code = copier.copyHere(localFile, side, QtFileCopier::NeverAsk, &copyAborted);
        if (code != QtFileCopier::NoError || copyAborted) {
            // The copier tells a refused write, not why: a disk without room for the file is the likely one.
            const qint64 room = freeBytes(QFileInfo(destination).absolutePath());
            QFile::remove(side);
            if (!aborted && code == QtFileCopier::CannotWriteDestinationFile && room >= 0 && room < copySize)
                failWriting(destination, ENOSPC, QString::fromLocal8Bit(std::strerror(ENOSPC)));
            else
                fail(QT_TR_NOOP("An error occurred while copying file: %1"), QFileInfo(destination).fileName());
            return false;
        }
        return takeName(side, destination);
    }

    QFile source(localFile);
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    if (!source.isOpen() || source.error() != QFileDevice::NoError) {
        fail(QT_TR_NOOP("Can't copy file: %1"), localFile);
        return false;
    }
    source.close();
    if (!writeBeside(bytes, destination))
        return false;
    emit progressUpload(destination, copySize, copySize);
    return true;
}

QByteArray VFSLocal::getData(const QString &path)
{
    clearError();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(Error, file.errorString());
        return QByteArray();
    }
    return file.readAll();
}

QByteArray VFSLocal::fetchFile(const QString &path, qint64 maxBytes, FetchResult *result)
{
    clearError();
    const QFileInfo info(path);
    if (info.isDir()) {
        *result = IsFolder;
        return QByteArray();
    }
    if (!info.exists()) {
        *result = NotThere;
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(Error, file.errorString());
        *result = FetchFailed;
        return QByteArray();
    }
    // One byte past the bound tells a file that passes it, without reading the rest.
    QByteArray bytes = file.read(qMin(maxBytes, file.size()) + 1);
    if (file.error() != QFileDevice::NoError) {
        setError(Error, file.errorString());
        *result = FetchFailed;
        return QByteArray();
    }
    if (bytes.size() > maxBytes) {
        *result = TooLarge;
        return QByteArray();
    }
    *result = Fetched;
    return bytes;
}

bool VFSLocal::removeResource(const QString &path)
{
    clearError();
    if (hasDotStep(path)) {
        fail(QT_TR_NOOP("Can't remove resource: %1"), path);
        return false;
    }
    // A listed folder ends with "/", which would make a link to a folder look like the folder itself.
    QString bare = path;
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    const QFileInfo info(bare);
    if (!info.exists() && !info.isSymLink()) {
        fail(QT_TR_NOOP("Resource not exists: %1"), path);
        return false;
    }
    if (info.isDir() && !info.isSymLink()) {
        const bool removed = FileSystemUtil::removeDirectory(bare, true);
        if (!removed)
            fail(QT_TR_NOOP("Can't remove resource: %1"), path);
        return removed;
    }
    // A link goes as a link, never what it points to.
    QFile file(bare);
    if (!file.remove()) {
        setError(Error, file.errorString());
        return false;
    }
    if (removalHook)
        removalHook(bare);
    return true;
}

bool VFSLocal::removeEmptyFolder(const QString &path)
{
    clearError();
    if (aborted) {
        setError(Aborted, tr("Abort by user"));
        return false;
    }
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink()) {
        fail(QT_TR_NOOP("Folder don't exists: %1"), path);
        return false;
    }
    // rmdir refuses a folder that holds anything, so nothing inside is ever touched.
    if (!QDir().rmdir(path)) {
        fail(QT_TR_NOOP("Can't remove resource: %1"), path);
        return false;
    }
    return true;
}

bool VFSLocal::createDirectory(const QString &path)
{
    clearError();
    if (!QDir().mkpath(path)) {
        fail(QT_TR_NOOP("Can't create folder: %1"), path);
        return false;
    }
    return true;
}

void VFSLocal::abort()
{
    setError(Aborted, tr("Abort by user"));
    aborted = true;
    copyAborted = true;
}

void VFSLocal::internal_dataTransferProgress(int, qint64 progress)
{
    emit progressUpload(copyDestination, progress, copySize);
}
