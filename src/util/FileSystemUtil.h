#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The program's file and folder operations. Paths use "/" only.
class FileSystemUtil
{
public:
    FileSystemUtil() = delete;

    static QString formatSize(qint64 size);
    // The path ending in one slash; an empty path stays empty.
    static QString withTrailingSlash(const QString &path);
    static bool mkpath(const QString &path);
    static bool equalFiles(const QString &first, const QString &second);
    // The file's bytes; empty when it can't be read.
    static QByteArray readFile(const QString &path);
    // True when the file holds exactly these bytes.
    static bool holdsBytes(const QString &path, const QByteArray &bytes);
    // Replaces the file with these bytes, the former one staying whole until all are written;
    // a file that holds them already is left alone, its date included.
    static bool writeFileIfChanged(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    static bool checksum(const QString &path, quint16 *out);
    // The former destination stays whole until the copy is. writeError, when given, is set to
    // why the destination could not be written; it stays empty when the source could not be read.
    static bool copyFile(const QString &source, const QString &destination, QString *writeError = nullptr);
    static QString uniqueFileName(const QString &folder, const QString &baseName, const QString &extension,
                                  const QStringList *taken = nullptr);
    static int removeFiles(const QString &folder, const QString &nameFilter, bool recursive);
    static bool isEmptyDirectory(const QString &path);
    static int removeEmptyDirectories(const QString &path, bool recursive);
    static bool copyDirectory(const QString &source, const QString &destination, const QString &folderPattern);
    static bool removeDirectory(const QString &path, bool recursive);
    static int countReadOnlyFiles(const QString &folder, bool recursive, bool makeWritable);
    static int listFiles(const QString &folder, QStringList &out, bool recursive,
                         const QRegularExpression *folderFilter, const QString &prefix);
};
