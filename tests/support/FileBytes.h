#pragma once
// Whole-file reads and writes for the tests. A file that cannot be read gives "<missing>",
// so a missing file never passes for an expected (possibly empty) content.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes the whole file, making its folder first.
inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        QDir().mkpath(path.left(slash));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
