#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A picture file (a named pipe) whose reader stays blocked until the test
// releases its bytes: it holds a loading thread in the middle of a load.
class GatedPicture
{
public:
    GatedPicture(const QString &path, const QByteArray &bytes)
        : m_path(path)
        , m_bytes(bytes)
    {
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    }

    ~GatedPicture()
    {
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NONBLOCK);
        if (m_fd >= 0)
            ::close(m_fd);
        QFile::remove(m_path);
    }

    const QString &path() const { return m_path; }

    // True once a reader has opened the pipe (and so waits for the bytes).
    bool readerWaiting()
    {
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
        return m_fd >= 0;
    }

    bool release()
    {
        if (!readerWaiting())
            return false;
        const bool written = ::write(m_fd, m_bytes.constData(), size_t(m_bytes.size())) == m_bytes.size();
        ::close(m_fd);
        m_fd = -1;
        return written;
    }

private:
    QString m_path;
    QByteArray m_bytes;
    int m_fd = -1;
};
