#pragma once

// A small tmpfs mounted for one test, so that writes meet a full disk for real (ENOSPC). Mounting
// needs root; where the system refuses it, skipReason() says why and the test skips. fill() takes
// every free block, release() gives them back; the file system goes with the object. With a
// bound on its files, fillFiles() takes every free one, for writers of empty files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class SmallFileSystem
{
public:
    // At folder, made when missing and hidden while mounted; without one, in a folder of its own.
    explicit SmallFileSystem(qint64 bytes, const QString &folder = QString(), qint64 files = 0)
        : m_path(QDir::cleanPath(folder.isEmpty() ? m_own.path() : folder))
    {
        if (::geteuid() != 0) {
            m_skipReason = QStringLiteral("mounting a small file system needs root");
            return;
        }
        if (!QDir().mkpath(m_path)) {
            m_skipReason = QStringLiteral("can't make %1").arg(m_path);
            return;
        }
        QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (files > 0)
            options += ",nr_inodes=" + QByteArray::number(files);
        if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData())
            != 0) {
            m_skipReason = QStringLiteral("mounting a small file system is not allowed here: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    const QString &skipReason() const { return m_skipReason; }
    // The mount point, without a final slash.
    const QString &path() const { return m_path; }

    qint64 freeBytes() const
    {
        struct statvfs info {};
        if (::statvfs(QFile::encodeName(m_path).constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    // Takes every free block: the next write that needs one fails. True when none is left.
    bool fill()
    {
        const int fd = ::open(QFile::encodeName(fillerPath()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        static const QByteArray chunk(64 * 1024, 'f');
        for (qsizetype size = chunk.size(); size > 0; size /= 2) {
            while (::write(fd, chunk.constData(), size_t(size)) > 0) {
            }
        }
        ::close(fd);
        return freeBytes() == 0;
    }

    // Fills the disk but for room bytes (whole blocks): true when exactly that much is left.
    bool leave(qint64 room)
    {
        if (!fill())
            return false;
        release();
        const qint64 taken = freeBytes() - room;
        const int fd = ::open(QFile::encodeName(fillerPath()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || taken < 0)
            return false;
        const QByteArray bytes(taken, 'f');
        const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::close(fd);
        return written && freeBytes() == room;
    }

    // Takes every free file: the next file made fails. True when at least one was taken.
    bool fillFiles()
    {
        QDir().mkpath(fillerFolder());
        int n = 0;
        for (;; ++n) {
            const int fd = ::open(QFile::encodeName(fillerFolder() + QString::number(n)).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd < 0)
                break;
            ::close(fd);
        }
        return n > 0 && errno == ENOSPC;
    }

    // Takes every free file but count: true when exactly that many are left.
    bool leaveFiles(int count)
    {
        if (!fillFiles())
            return false;
        for (int n = 0; n < count; ++n) {
            if (!QFile::remove(fillerFolder() + QString::number(n)))
                return false;
        }
        return freeFiles() == count;
    }

    qint64 freeFiles() const
    {
        struct statvfs info {};
        if (::statvfs(QFile::encodeName(m_path).constData(), &info) != 0)
            return -1;
        return qint64(info.f_ffree);
    }

    void release()
    {
        QFile::remove(fillerPath());
        QDir(fillerFolder()).removeRecursively();
    }

private:
    QString fillerPath() const { return m_path + QStringLiteral("/.filler"); }
    QString fillerFolder() const { return m_path + QStringLiteral("/.fillers/"); }

    QTemporaryDir m_own;
    QString m_path;
    QString m_skipReason;
    bool m_mounted = false;
};
