#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A PNG picture of one colour, as file bytes.
inline QByteArray pngBytes(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Writes the bytes to folder/name; the path, or empty when it cannot be written.
inline QString writeTestFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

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
