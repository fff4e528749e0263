#include "util/CheckedSaveFile.h"

#include <cerrno>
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
