#include "util/CheckedSaveFile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

CheckedSaveFile::CheckedSaveFile(const QString &name)
    : QSaveFile(name)
{
}

bool CheckedSaveFile::open(OpenMode mode)
{
    m_incomplete = false;
    return QSaveFile::open(mode | QIODevice::Unbuffered);
}

qint64 CheckedSaveFile::writeData(const char *data, qint64 length)
{
    // A write the system took in part sets no error: the rest goes again, so that it is all
    // written or the device holds the system's reason.
    qint64 written = 0;
    while (written < length) {
        const qint64 step = QSaveFile::writeData(data + written, length - written);
        if (step <= 0) {
            m_incomplete = true;
            return written > 0 ? written : step;
        }
        written += step;
    }
    return written;
}

bool CheckedSaveFile::commitOrCancel(QString *reason)
{
    bool failed = true;
    QString failure;
    if (!isOpen() || error() != QFileDevice::NoError) {
        failure = errorString();
    } else if (m_incomplete) {
        failure = QStringLiteral("the file could not be written whole");
    } else if (!flush()) {
        failure = errorString();
    } else {
        failed = false;
    }
    if (!failed && handle() >= 0 && ::fsync(handle()) != 0 && errno != EINVAL && errno != EROFS) {
        // Only a file system that cannot sync at all is passed over; QSaveFile ignores every error.
        failed = true;
        failure = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!failed) {
        if (commit())
            return true;
        if (reason)
            *reason = errorString();
        return false;
    }
    if (isOpen()) {
        cancelWriting();
        // Closes the device and removes the new file; the target is never touched.
        commit();
    }
    if (reason)
        *reason = failure;
    return false;
}

bool CheckedSaveFile::saveBytes(const QString &path, const QByteArray &bytes, QString *reason)
{
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    file.write(bytes);
    return file.commitOrCancel(reason);
}

const char *const CheckedSaveFile::siblingMark = " saving.";

bool CheckedSaveFile::saveBytesBeside(const QString &path, const QByteArray &bytes, bool syncToDisk, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    const QFileInfo existing(path);
    QTemporaryFile sibling(path + QLatin1String(siblingMark) + QStringLiteral("XXXXXX"));
    if (!sibling.open())
        return fail(sibling.errorString());
    const QFileDevice::Permissions permissions =
        existing.isFile() ? existing.permissions()
                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!sibling.setPermissions(permissions))
        return fail(sibling.errorString());
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = sibling.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return fail(sibling.errorString());
        written += step;
    }
    if (!sibling.flush())
        return fail(sibling.errorString());
    // A file that was not there yet is synced all the same: renamed unsynced, a loss of power
    // could leave it empty.
    if ((syncToDisk || !existing.isFile()) && ::fsync(sibling.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (std::rename(QFile::encodeName(sibling.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    sibling.setAutoRemove(false);
    return true;
}

bool CheckedSaveFile::isSiblingOf(const QString &targetName, const QString &fileName)
{
    const QLatin1String mark(siblingMark);
    if (fileName.size() != targetName.size() + mark.size() + 6 || !fileName.startsWith(targetName)
        || QStringView(fileName).mid(targetName.size(), mark.size()) != mark)
        return false;
    for (qsizetype i = targetName.size() + mark.size(); i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (c.unicode() >= 0x80 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}
