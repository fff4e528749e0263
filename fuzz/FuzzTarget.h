#pragma once

// What a fuzz target gives the driver: the entry libFuzzer knows, and the seeds the
// program's own writers make for it (the driver mutates those).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Called once in the process that runs the inputs, after the application object exists.
QList<QByteArray> fuzzSeeds();

namespace fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A folder of its own below the system's temporary folder, made once per process and
// removed at its end, for readers that take a path.
QString scratchFolder();

// The bytes as a file of that name in the scratch folder, for readers that take a path.
inline QString scratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    return path;
}

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fuzz
