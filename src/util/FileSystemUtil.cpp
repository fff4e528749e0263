/*
 * Reads, compares, writes, copies, lists and deletes files and folder trees with Qt's file
 * classes, and formats sizes for display. No method keeps state of its own between calls. Writing
 * follows one path: mkpath makes the parent folders, a CheckedSaveFile takes the bytes, and its
 * commitOrCancel settles the outcome. The walks that count, list or delete do not enter symbolic
 * links, while the folder copy follows them and remembers visited folders to end loops. A final
 * "/" carries meaning: mkpath and copyFile take such a path as a folder.
 */
#include "util/FileSystemUtil.h"

#include "records/WriteFailure.h"
#include "util/CheckedSaveFile.h"
#include "util/Translations.h"
#include "util/Utils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Hidden entries are not listed with this set, so listFiles, countReadOnlyFiles and removeFiles
// pass them over.
constexpr QDir::Filters kOrdinary = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot;
// Broken symbolic links are listed only as system entries.
constexpr QDir::Filters kAll = kOrdinary | QDir::Hidden | QDir::System;

// Folders that recursive walks enter: never a link, so that nothing outside
// the given tree is listed, changed or deleted through it.
bool isRealDir(const QFileInfo &info)
{
    // isDir follows a link to its target, so the link itself has to be asked about separately.
    return info.isDir() && !info.isSymLink();
}

// The path without its final "/": "link/" names what the link points to, "link" the link itself.
QString withoutFinalSlashes(const QString &path)
{
    QString bare = path;
    // The size test keeps the root: "/" stays as it is, while "a//" becomes "a".
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    return bare;
}

// "Read-only" is the lack of the owner's write permission.
bool isReadOnly(const QFileInfo &info)
{
    return !(info.permissions() & QFileDevice::WriteOwner);
}

// Copies one level and calls itself for each subfolder. The wildcard is tested against subfolder
// names at each level, not against the starting folder or files; an empty one accepts all. A
// failure does not stop the walk: the rest is still copied and the result is false.
bool copyDirectoryGuarded(const QString &source, const QString &destination, const QString &folderPattern,
                          QSet<QString> &visited)
{
    const QString src = QDir::cleanPath(source);
    const QString dst = QDir::cleanPath(destination);
    // A link may lead back into the tree being copied.
    const QString canonical = QFileInfo(src).canonicalFilePath();
    // This also meets a folder reached by a second way without a loop: its contents are copied at
    // the first place only.
    if (visited.contains(canonical))
        return true;
    visited.insert(canonical);
    if (!QFileInfo::exists(dst))
        FileSystemUtil::mkpath(dst + QLatin1Char('/'));
    // fromWildcard anchors the pattern: "src*" takes "src2" but not "mysrc".
    const QRegularExpression pattern = QRegularExpression::fromWildcard(folderPattern, Qt::CaseSensitive);
    bool result = true;
    const QFileInfoList dirs = QDir(src).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : dirs) {
        const QString name = info.fileName();
        if (!folderPattern.isEmpty() && !pattern.match(name).hasMatch())
            continue;
        const QString target = dst + QLatin1Char('/') + name;
        if (!QFileInfo::exists(target))
            QDir().mkdir(target);
        if (!copyDirectoryGuarded(src + QLatin1Char('/') + name, target, folderPattern, visited))
            result = false;
    }
    const QFileInfoList files = QDir(src).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &info : files) {
        const QString name = info.fileName();
        if (!FileSystemUtil::copyFile(src + QLatin1Char('/') + name, dst + QLatin1Char('/') + name))
            result = false;
    }
    return result;
}

} // namespace

QString FileSystemUtil::formatSize(qint64 size)
{
    const bool french = Translations::currentLanguage() == QLatin1String("fr");
    // Each limit still belongs to the smaller unit: 1024 gives "1024 B", 1536 gives "1.50 kB" and
    // 1048576 gives "1024.00 kB".
    if (size <= 1024)
        return QString::number(size) + QLatin1Char(' ') + (french ? QStringLiteral("octets") : QStringLiteral("B"));
    double value;
    QString unit;
    if (size <= 1048576) {
        value = double(size) / 1024.0;
        unit = french ? QStringLiteral("Ko") : QStringLiteral("kB");
    } else if (size <= 1073741824) {
        value = double(size) / 1048576.0;
        unit = french ? QStringLiteral("Mo") : QStringLiteral("MB");
    } else {
        value = double(size) / 1073741824.0;
        unit = french ? QStringLiteral("Go") : QStringLiteral("GB");
    }
    // QString::number writes a decimal point whatever the language, so French shows "1.50 Ko".
    return QString::number(value, 'f', 2) + QLatin1Char(' ') + unit;
}

// Makes the folders a file path needs, not the last part: "a/b/c.txt" makes "a" and "a/b", while
// "a/b" makes only "a". The result does not tell whether a folder could be made; the file writers
// here notice that when they open their target.
bool FileSystemUtil::mkpath(const QString &path)
{
    const qsizetype lastSlash = path.lastIndexOf(QLatin1Char('/'));
    // The final slash is kept so that the loop, which stops at each slash, also reaches the
    // deepest folder.
    const QString folder = lastSlash < 0 ? path : path.left(lastSlash + 1);
    if (QFileInfo::exists(folder))
        return true;
    QDir dir;
    for (qsizetype i = folder.indexOf(QLatin1Char('/')); i >= 0; i = folder.indexOf(QLatin1Char('/'), i + 1)) {
        // Empty for the leading "/" of an absolute path, and "C:" for a drive; neither can be
        // created.
        const QString level = folder.left(i);
        if (level.isEmpty() || (level.size() == 2 && level.at(1) == QLatin1Char(':')))
            continue;
        if (!QFileInfo::exists(level))
            dir.mkdir(level);
    }
    return true;
}

// Loads both files whole, so memory use grows with their size. A file that cannot be opened equals
// nothing, not even itself.
bool FileSystemUtil::equalFiles(const QString &first, const QString &second)
{
    const auto readWhole = [](const QString &path, QByteArray *data) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qDebug().noquote() << "FileSystemUtil::equalFiles(error):" << QStringLiteral("\"%1\"").arg(path);
            return false;
        }
        *data = file.readAll();
        return true;
    };
    QByteArray a;
    QByteArray b;
    return readWhole(first, &a) && readWhole(second, &b) && a == b;
}

// An empty result stands for an empty file as well as for one that could not be opened.
QByteArray FileSystemUtil::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString FileSystemUtil::withTrailingSlash(const QString &path)
{
    // An empty path stays empty, because adding a slash would turn it into the root.
    return path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool FileSystemUtil::holdsBytes(const QString &path, const QByteArray &bytes)
{
    // A missing file has size 0 and so passes the size test for empty bytes; the failed open then
    // gives false.
    QFile file(path);
    // The size first: a file that changed length is not read at all.
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

// Compares first, so matching content counts as success even on a read-only file, and the file is
// left untouched. An empty path fails without setting an error text.
bool FileSystemUtil::writeFileIfChanged(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isFile() && holdsBytes(path, bytes))
        return true;
    const QString fileName = info.fileName();
    // A file without the owner's write permission is read-only, whoever runs us.
    if (info.exists() && isReadOnly(info)) {
        if (error)
            *error = QStringLiteral("no write access on %1").arg(fileName);
        return false;
    }
    mkpath(path);
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // info was read before the open, so it tells whether the file was there beforehand and
        // selects the matching message.
        if (error) {
            *error = info.exists() ? file.errorString() + QStringLiteral(" (") + fileName + QStringLiteral(")")
                                   : QStringLiteral("can't create %1!!").arg(fileName);
        }
        return false;
    }
    file.write(bytes);
    QString reason;
    if (!file.commitOrCancel(&reason)) {
        if (error)
            *error = writeFailureText(fileName, reason);
        return false;
    }
    return true;
}

// A 16-bit value can be the same for different contents; equalFiles compares the bytes. On failure
// *out keeps its old value.
bool FileSystemUtil::checksum(const QString &path, quint16 *out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    *out = qChecksum(QByteArrayView(data));
    file.close();
    return true;
}

// writeError is filled only for trouble with the destination. If the source cannot be opened or
// read, the result is false and the text stays as it was, so a caller can tell the two apart.
bool FileSystemUtil::copyFile(const QString &source, const QString &destination, QString *writeError)
{
    QString target = destination;
    // Copying "a/b.txt" to "out/" writes "out/b.txt".
    if (target.endsWith(QLatin1Char('/')))
        target += QFileInfo(source).fileName();
    // Runs before the source is opened, so the folders are made even if the source is missing.
    mkpath(target);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The old destination stays in place until the new copy is complete.
    CheckedSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        if (writeError)
            *writeError = out.errorString();
        return false;
    }
    char buffer[65536];
    for (;;) {
        const qint64 read = in.read(buffer, sizeof buffer);
        if (read < 0) {
            // The source's fault, not the destination's.
            out.cancelWriting();
            out.commit();
            return false;
        }
        if (read == 0)
            break;
        // A short write ends the loop like the end of the source; commitOrCancel then gives the
        // verdict.
        if (out.write(buffer, read) != read)
            break;
    }
    if (!out.commitOrCancel(writeError))
        return false;
    // A read-only source gives a read-only copy. A failure here does not change the result.
    QFile::setPermissions(target, in.permissions());
    return true;
}

// Gathers the names that start with baseName, from the folder and from taken, and lets
// uniqueNameInList choose. No file is created, so names given out but not yet written have to be
// passed in taken.
QString FileSystemUtil::uniqueFileName(const QString &folder, const QString &baseName, const QString &extension,
                                       const QStringList *taken)
{
    QStringList names;
    const QStringList entries =
        QDir(folder).entryList(QStringList(QStringLiteral("*.") + extension), QDir::Files, QDir::NoSort);
    for (const QString &name : entries) {
        if (name.startsWith(baseName))
            names.append(name);
    }
    if (taken) {
        for (const QString &name : *taken) {
            if (name.startsWith(baseName))
                names.append(name);
        }
    }
    return uniqueNameInList(names, baseName, extension);
}

// Counts the files and links really removed; folders stay. The filter applies to folder names too:
// with "*.tmp" the walk enters "old.tmp" but not "sub".
int FileSystemUtil::removeFiles(const QString &folder, const QString &nameFilter, bool recursive)
{
    const QString path = QDir::cleanPath(folder);
    int count = 0;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QStringList(nameFilter), kOrdinary | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : entries) {
        const QString child = path + QLatin1Char('/') + info.fileName();
        // Links are tested first, so a link to a folder is removed as a link and not entered.
        if (info.isSymLink() || info.isFile()) {
            if (QFile::remove(child))
                ++count;
        } else if (info.isDir() && recursive) {
            count += removeFiles(child, nameFilter, recursive);
        }
    }
    return count;
}

// Hidden entries and broken links count as content. A folder that does not exist lists nothing and
// so gives true.
bool FileSystemUtil::isEmptyDirectory(const QString &path)
{
    return QDir(QDir::cleanPath(path)).entryList(kAll, QDir::DirsFirst).isEmpty();
}

// Works from the bottom up, so a folder that held only empty folders is empty by its own turn:
// "a/b/c" without files counts 3. The given folder is removed too if it ends up empty.
int FileSystemUtil::removeEmptyDirectories(const QString &path, bool recursive)
{
    const QString cleaned = QDir::cleanPath(path);
    int count = 0;
    if (recursive) {
        const QFileInfoList dirs =
            QDir(cleaned).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &info : dirs) {
            if (isRealDir(info))
                count += removeEmptyDirectories(cleaned + QLatin1Char('/') + info.fileName(), true);
        }
    }
    const QFileInfo self(cleaned);
    if (isRealDir(self) && isEmptyDirectory(cleaned) && QDir().rmdir(cleaned))
        ++count;
    return count;
}

bool FileSystemUtil::copyDirectory(const QString &source, const QString &destination, const QString &folderPattern)
{
    QSet<QString> visited;
    return copyDirectoryGuarded(source, destination, folderPattern, visited);
}

bool FileSystemUtil::removeDirectory(const QString &path, bool recursive)
{
    const QString folder = withoutFinalSlashes(path);
    const QFileInfo self(folder);
    // exists() is false for a broken link, which still has to be removed, hence the second test.
    if (!self.exists() && !self.isSymLink())
        return true;
    // A link given as the folder goes as a link: what it points to is not this folder's to empty.
    if (self.isSymLink())
        return QFile::remove(folder);
    bool success = true;
    const QFileInfoList entries = QDir(folder).entryInfoList(kAll, QDir::DirsFirst);
    for (const QFileInfo &info : entries) {
        if (info.isSymLink()) {
            // The link goes, never what it points to.
            if (!QFile::remove(info.absoluteFilePath()))
                success = false;
        } else if (info.isDir()) {
            // Without recursive a subfolder stays, and the rmdir below then fails: the files are
            // gone, but the result is false.
            if (recursive && !removeDirectory(info.absoluteFilePath(), true))
                success = false;
        } else if (info.isFile()) {
            if (!QFile::remove(info.absoluteFilePath()))
                success = false;
        } else {
            // Neither link, folder nor file, such as a socket or a pipe: it is left in place.
            success = false;
        }
    }
    if (!QDir().rmdir(folder))
        success = false;
    return success;
}

// Counts what is still read-only at the end. With makeWritable, three such files of which two
// could be changed give 1. Links to files are left out, because setPermissions would change their
// target.
int FileSystemUtil::countReadOnlyFiles(const QString &folder, bool recursive, bool makeWritable)
{
    if (!QFileInfo::exists(folder))
        return 0;
    const QString path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    int count = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(kOrdinary, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : entries) {
        if (isRealDir(info)) {
            if (recursive)
                count += countReadOnlyFiles(path + info.fileName(), recursive, makeWritable);
        } else if (info.isFile() && !info.isSymLink() && isReadOnly(info)) {
            if (!makeWritable
                || !QFile::setPermissions(info.absoluteFilePath(), info.permissions() | QFileDevice::WriteOwner))
                ++count;
        }
    }
    return count;
}

// Appends to out without clearing it and returns only the number added by this call. A link to a
// file is listed like a file.
int FileSystemUtil::listFiles(const QString &folder, QStringList &out, bool recursive,
                              const QRegularExpression *folderFilter, const QString &prefix)
{
    if (!QFileInfo::exists(folder))
        return 0;
    const QString path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    int count = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(kOrdinary, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : entries) {
        const QString name = info.fileName();
        if (info.isDir()) {
            if (!isRealDir(info) || !recursive)
                continue;
            if (folderFilter) {
                // The filter has to match the whole name: "ab" does not accept "abc". A rejected
                // folder is left out with all below it.
                const QRegularExpression exact(QRegularExpression::anchoredPattern(folderFilter->pattern()),
                                               folderFilter->patternOptions());
                if (!exact.match(name).hasMatch())
                    continue;
            }
            // The prefix grows with each level, so names are relative to the first folder, as in
            // "sub/a.txt".
            count += listFiles(path + name, out, recursive, folderFilter, prefix + name + QLatin1Char('/'));
        } else if (info.isFile()) {
            out.append(prefix + name);
            ++count;
        }
    }
    return count;
}
