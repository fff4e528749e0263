/*
 * Declares a value class for one listing entry: name, owner, rights, size, times and kind. An
 * entry starts invalid when default-constructed and becomes valid through the other constructors
 * or the first setter. The fields are stored independently, and nothing here derives one from
 * another.
 */
#pragma once

#include <QDateTime>
#include <QString>

class QUrl;

// What is known of one entry of a folder listing, local or on a server.
class UrlInfo
{
public:
    // Octal bits to be combined with |: 0644 is ReadOwner, WriteOwner, ReadGroup and ReadOther.
    // The class does not check permissions() against isReadable(), isWritable() or isExecutable().
    enum PermissionSpec {
        ReadOwner = 00400, WriteOwner = 00200, ExeOwner = 00100,
        ReadGroup = 00040, WriteGroup = 00020, ExeGroup = 00010,
        ReadOther = 00004, WriteOther = 00002, ExeOther = 00001
    };

    // Gives an invalid entry, which can serve as a "nothing known" result to be tested with
    // isValid().
    UrlInfo() = default;
    UrlInfo(const QString &name, int permissions, const QString &owner, const QString &group, qint64 size,
            const QDateTime &lastModified, const QDateTime &lastRead, bool isDir, bool isFile, bool isSymLink,
            bool isWritable, bool isReadable, bool isExecutable);
    UrlInfo(const QUrl &url, int permissions, const QString &owner, const QString &group, qint64 size,
            const QDateTime &lastModified, const QDateTime &lastRead, bool isDir, bool isFile, bool isSymLink,
            bool isWritable, bool isReadable, bool isExecutable);
    // Declaring the copy operations suppresses the implicit moves, so a move copies instead; Qt's
    // implicitly shared strings and dates keep that cheap.
    UrlInfo(const UrlInfo &other) = default;
    UrlInfo &operator=(const UrlInfo &other) = default;
    // Virtual, so that a subclass object can be deleted through a UrlInfo pointer.
    virtual ~UrlInfo() = default;

    virtual void setName(const QString &name);
    virtual void setDir(bool b);
    virtual void setFile(bool b);
    virtual void setSymLink(bool b);
    virtual void setOwner(const QString &s);
    virtual void setGroup(const QString &s);
    virtual void setSize(qint64 size);
    virtual void setWritable(bool b);
    virtual void setReadable(bool b);
    virtual void setPermissions(int p);
    virtual void setLastModified(const QDateTime &dt);
    // Not virtual, unlike the setters above: a call through a UrlInfo reference runs this version.
    void setLastRead(const QDateTime &dt);

    // An entry is valid once something was set on it.
    bool isValid() const { return m_valid; }
    QString name() const { return m_name; }
    int permissions() const { return m_permissions; }
    QString owner() const { return m_owner; }
    QString group() const { return m_group; }
    qint64 size() const { return m_size; }
    QDateTime lastModified() const { return m_lastModified; }
    QDateTime lastRead() const { return m_lastRead; }
    // The three kind flags do not exclude each other here; a link to a folder can carry both
    // isSymLink and isDir.
    bool isDir() const { return m_isDir; }
    bool isFile() const { return m_isFile; }
    bool isSymLink() const { return m_isSymLink; }
    bool isWritable() const { return m_isWritable; }
    bool isReadable() const { return m_isReadable; }
    bool isExecutable() const { return m_isExecutable; }

    bool operator==(const UrlInfo &other) const;
    bool operator!=(const UrlInfo &other) const { return !operator==(other); }

private:
    // No setter turns this back to false; assigning an invalid entry does.
    bool m_valid = false;
    QString m_name;
    int m_permissions = 0;
    QString m_owner;
    QString m_group;
    qint64 m_size = 0;
    QDateTime m_lastModified;
    QDateTime m_lastRead;
    bool m_isDir = false;
    bool m_isFile = false;
    bool m_isSymLink = false;
    bool m_isWritable = false;
    bool m_isReadable = false;
    bool m_isExecutable = false;
};
