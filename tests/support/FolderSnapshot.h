#pragma once

// Every entry under a folder (hidden ones and linked folders included) with its kind, size and
// modification time. Two snapshots that compare equal show that nothing was written, created or
// removed there: tests run as root, which read-only permission bits do not stop.

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>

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
