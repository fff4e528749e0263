/*
 * Extends UrlInfo with a flag, a number and three texts that can be attached to an entry. Entries
 * are values: they are copied, compared and kept in a QList or a QVariant. The extras are written
 * through virtual setters, which assignment uses too, and read through plain getters.
 */
#pragma once

#include "publishing/UrlInfo.h"

#include <QList>
#include <QMetaType>

// One entry of a listing on a publication target; its name carries the entry's path.
class VirtualFile : public UrlInfo
{
public:
    VirtualFile() = default;
    VirtualFile(const QString &name, int permissions, const QString &owner, const QString &group, qint64 size,
                const QDateTime &lastModified, const QDateTime &lastRead, bool isDir, bool isFile,
                bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
    VirtualFile(const QUrl &url, int permissions, const QString &owner, const QString &group, qint64 size,
                const QDateTime &lastModified, const QDateTime &lastRead, bool isDir, bool isFile,
                bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
    // With the copy operations declared here the compiler adds no move operations, so a temporary
    // is copied through the setters as well.
    VirtualFile(const VirtualFile &other);
    VirtualFile &operator=(const VirtualFile &other);
    ~VirtualFile() override = default;

    virtual void setExtraFlag(bool value);
    virtual void setExtraNumber(qint64 value);
    virtual void setExtraText1(const QString &value);
    virtual void setExtraText2(const QString &value);
    virtual void setExtraText3(const QString &value);

    bool extraFlag() const { return m_extraFlag; }
    qint64 extraNumber() const { return m_extraNumber; }
    QString extraText1() const { return m_extraText1; }
    QString extraText2() const { return m_extraText2; }
    QString extraText3() const { return m_extraText3; }

    // Not virtual: fields that a subclass adds take no part in the comparison.
    bool operator==(const VirtualFile &other) const;
    bool operator!=(const VirtualFile &other) const { return !operator==(other); }

private:
    bool m_extraFlag = false;
    qint64 m_extraNumber = 0;
    QString m_extraText1;
    QString m_extraText2;
    QString m_extraText3;
};

using VirtualFileList = QList<VirtualFile>;

Q_DECLARE_METATYPE(VirtualFile)
