#pragma once

// Every entry under a folder (hidden ones and linked folders included) with its kind, size and
// modification time. Two snapshots that compare equal show that nothing was written, created or
// removed there: tests run as root, which read-only permission bits do not stop.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utime.h>

inline QMap<QString, QString> folderSnapshot(const QString &root)
{
    QMap<QString, QString> entries;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.insert(base.relativeFilePath(info.filePath()),
                       QStringLiteral("%1 %2 %3")
                           .arg(info.isDir() ? QStringLiteral("folder") : QStringLiteral("file"))
                           .arg(info.isDir() ? 0 : info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    return entries;
}

// Every file under the folder with its bytes, by path relative to the folder.
inline QMap<QString, QByteArray> folderContents(const QString &root)
{
    QMap<QString, QByteArray> files;
    const QDir base(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(base.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// Dates a file, or a folder with everything under it, at one moment a day ago, so that a rewrite
// shows in a snapshot whatever the resolution of the clock. False when one failed.
inline bool backdate(const QString &root)
{
    const time_t moment = QDateTime::currentDateTime().addDays(-1).toSecsSinceEpoch();
    const utimbuf times{moment, moment};
    bool ok = ::utime(QFile::encodeName(root).constData(), &times) == 0;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::utime(QFile::encodeName(it.next()).constData(), &times) == 0 && ok;
    return ok;
}

// The entries whose value differs between two snapshots, or that only one of them holds.
template <typename Value>
QStringList changedEntries(const QMap<QString, Value> &before, const QMap<QString, Value> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed << it.key();
    }
    changed.sort();
    changed.removeDuplicates();
    return changed;
}

// Takes the write permission off every entry under the folder, as an installed data folder has it.
inline void makeReadOnly(const QString &root)
{
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path, QFile::permissions(path)
                                        & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
    }
    QFile::setPermissions(root, QFile::permissions(root)
                                    & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
}

// Gives the write permission back, so that a temporary folder can be removed again.
inline void makeWritable(const QString &root)
{
    QFile::setPermissions(root, QFile::permissions(root) | QFile::WriteOwner | QFile::WriteUser);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
    }
}
