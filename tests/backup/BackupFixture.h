#pragma once
// A small site folder to back up, zip archives built entry by entry, and a folder's whole
// content as a map of relative path to bytes.

#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

inline bool writeTree(const QString &root, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (!writeFileBytes(path, it.value()))
            return false;
    }
    return true;
}

// What a backup of MySite keeps.
inline QMap<QString, QByteArray> keptSiteFiles()
{
    return {
        {QStringLiteral("a/1.txt"), "one"},
        {QStringLiteral("a/sub/2.txt"), QByteArray(10000, 'x') + "two"},
        {QStringLiteral("b/3.txt"), "three"},
        {QStringLiteral("index.html"), "<html>index</html>"},
        {QStringLiteral("x.html"), "<html>x</html>"},
        {QStringLiteral("empty.txt"), QByteArray()},
        {QString::fromUtf8("\xC3\xA9.html"), "accent"},
    };
}

// MySite below root: the kept files, Thumbs files, a hidden file, an excluded "$tmp" folder and a
// link to a folder outside the site. Returns the site folder.
inline QString makeSite(const QString &root)
{
    const QString site = root + QStringLiteral("/MySite");
    QMap<QString, QByteArray> files = keptSiteFiles();
    files.insert(QStringLiteral("Thumbs.db"), "t1");
    files.insert(QStringLiteral("thumbs.DB"), "t2");
    files.insert(QStringLiteral("ehthumbs.db"), "t3");
    files.insert(QStringLiteral(".hidden"), "h");
    files.insert(QStringLiteral("$tmp/t.txt"), "tmp");
    if (!writeTree(site, files) || !writeTree(root + QStringLiteral("/outside"), {{"foreign.txt", "foreign"}}))
        return QString();
    if (!QFile::link(root + QStringLiteral("/outside"), site + QStringLiteral("/link")))
        return QString();
    return site;
}

// Every file below folder (hidden ones and links included), by path relative to it.
inline QMap<QString, QByteArray> treeContent(const QString &folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = QDir(folder).relativeFilePath(path);
        if (info.isSymLink())
            content.insert(relative, "<link>");
        else if (info.isDir())
            content.insert(relative + QLatin1Char('/'), "<folder>");
        else
            content.insert(relative, fileBytes(path));
    }
    return content;
}

inline bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    QuaZip zip(path);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
            return false;
        if (file.write(entry.second) != entry.second.size())
            return false;
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

struct ZipEntry
{
    QString name;
    int method = -1;
    QByteArray data;
};

inline QList<ZipEntry> readZip(const QString &path)
{
    QList<ZipEntry> entries;
    QuaZip zip(path);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        QuaZipFile file(&zip);
        file.open(QIODevice::ReadOnly);
        entries.append({info.name, info.method, file.readAll()});
    }
    return entries;
}
