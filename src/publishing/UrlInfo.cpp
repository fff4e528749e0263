/*
 * Fills and compares the entries of a folder listing. Both constructors and the setters mark the
 * entry valid, and the comparison looks at that mark before it looks at the fields.
 */
#include "publishing/UrlInfo.h"

#include <QFileInfo>
#include <QUrl>

// The entry is valid whatever the arguments hold, even an empty name or null dates.
UrlInfo::UrlInfo(const QString &name, int permissions, const QString &owner, const QString &group, qint64 size,
                 const QDateTime &lastModified, const QDateTime &lastRead, bool isDir, bool isFile,
                 bool isSymLink, bool isWritable, bool isReadable, bool isExecutable)
    : m_valid(true), m_name(name), m_permissions(permissions), m_owner(owner), m_group(group), m_size(size),
      m_lastModified(lastModified), m_lastRead(lastRead), m_isDir(isDir), m_isFile(isFile),
      m_isSymLink(isSymLink), m_isWritable(isWritable), m_isReadable(isReadable), m_isExecutable(isExecutable)
{
}

// Keeps just the last part of the URL's path as the name: "/pub/docs/a.txt" gives "a.txt", while a
// path ending in a slash, such as "/pub/docs/", gives an empty name.
UrlInfo::UrlInfo(const QUrl &url, int permissions, const QString &owner, const QString &group, qint64 size,
                 const QDateTime &lastModified, const QDateTime &lastRead, bool isDir, bool isFile,
                 bool isSymLink, bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(QFileInfo(url.path()).fileName(), permissions, owner, group, size, lastModified, lastRead, isDir,
              isFile, isSymLink, isWritable, isReadable, isExecutable)
{
}

// Setting a field to its default value also makes the entry valid: after setDir(false) a fresh
// entry differs from UrlInfo(). The setters touch no other field, so setDir(true) leaves the file
// flag as it was.
void UrlInfo::setName(const QString &name) { m_valid = true; m_name = name; }
void UrlInfo::setDir(bool b) { m_valid = true; m_isDir = b; }
void UrlInfo::setFile(bool b) { m_valid = true; m_isFile = b; }
void UrlInfo::setSymLink(bool b) { m_valid = true; m_isSymLink = b; }
void UrlInfo::setOwner(const QString &s) { m_valid = true; m_owner = s; }
void UrlInfo::setGroup(const QString &s) { m_valid = true; m_group = s; }
void UrlInfo::setSize(qint64 size) { m_valid = true; m_size = size; }
void UrlInfo::setWritable(bool b) { m_valid = true; m_isWritable = b; }
void UrlInfo::setReadable(bool b) { m_valid = true; m_isReadable = b; }
void UrlInfo::setPermissions(int p) { m_valid = true; m_permissions = p; }
void UrlInfo::setLastModified(const QDateTime &dt) { m_valid = true; m_lastModified = dt; }
void UrlInfo::setLastRead(const QDateTime &dt) { m_valid = true; m_lastRead = dt; }

bool UrlInfo::operator==(const UrlInfo &other) const
{
    // Two invalid entries are equal and an invalid one never equals a valid one; the fields are
    // not looked at in either case.
    if (!m_valid || !other.m_valid)
        return m_valid == other.m_valid;
    // The last read time counts too, so two listings of an unchanged file differ if it was read in
    // between.
    return m_name == other.m_name && m_permissions == other.m_permissions && m_owner == other.m_owner
        && m_group == other.m_group && m_size == other.m_size && m_lastModified == other.m_lastModified
        && m_lastRead == other.m_lastRead && m_isDir == other.m_isDir && m_isFile == other.m_isFile
        && m_isSymLink == other.m_isSymLink && m_isWritable == other.m_isWritable
        && m_isReadable == other.m_isReadable && m_isExecutable == other.m_isExecutable;
}
