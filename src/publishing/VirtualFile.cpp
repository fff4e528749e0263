/*
 * Builds, copies and compares listing entries, and makes their types known to Qt's meta-type
 * system. The constructors hand their arguments to UrlInfo unchanged and leave the extra fields at
 * their defaults, to be filled later through the setters. Assignment and equality each name the
 * extra fields one by one, so a field added to the class has to be added to both.
 */
#include "publishing/VirtualFile.h"

#include "publishing/VFSInformations.h"

VirtualFile::VirtualFile(const QString &name, int permissions, const QString &owner, const QString &group,
                         qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
                         bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(name, permissions, owner, group, size, lastModified, lastRead, isDir, isFile, isSymLink, isWritable,
              isReadable, isExecutable)
{
}

VirtualFile::VirtualFile(const QUrl &url, int permissions, const QString &owner, const QString &group,
                         qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
                         bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(url, permissions, owner, group, size, lastModified, lastRead, isDir, isFile, isSymLink, isWritable,
              isReadable, isExecutable)
{
}

// The assignment brings over the extras. While the object is being constructed, the virtual
// setters it calls are this class's own, never a subclass's override.
VirtualFile::VirtualFile(const VirtualFile &other) : UrlInfo(other)
{
    *this = other;
}

VirtualFile &VirtualFile::operator=(const VirtualFile &other)
{
    // The base part comes first; the extras then go through virtual setters, so a subclass that
    // overrides one sees the assigned value.
    UrlInfo::operator=(other);
    setExtraFlag(other.m_extraFlag);
    setExtraNumber(other.m_extraNumber);
    setExtraText1(other.m_extraText1);
    setExtraText2(other.m_extraText2);
    setExtraText3(other.m_extraText3);
    return *this;
}

void VirtualFile::setExtraFlag(bool value) { m_extraFlag = value; }
void VirtualFile::setExtraNumber(qint64 value) { m_extraNumber = value; }
void VirtualFile::setExtraText1(const QString &value) { m_extraText1 = value; }
void VirtualFile::setExtraText2(const QString &value) { m_extraText2 = value; }
void VirtualFile::setExtraText3(const QString &value) { m_extraText3 = value; }

bool VirtualFile::operator==(const VirtualFile &other) const
{
    return UrlInfo::operator==(other) && m_extraFlag == other.m_extraFlag && m_extraNumber == other.m_extraNumber
        && m_extraText1 == other.m_extraText1 && m_extraText2 == other.m_extraText2
        && m_extraText3 == other.m_extraText3;
}

// Listings and account information cross threads in queued signals and are kept in variants.
static void registerVirtualFileSystemTypes()
{
    qRegisterMetaType<VirtualFile>("VirtualFile");
    qRegisterMetaType<VirtualFileList>("VirtualFileList");
    qRegisterMetaType<VFSInformations>("VFSInformations");
}
// Runs the registration during static initialisation, so no caller has to do it before a queued
// signal carries these types.
Q_CONSTRUCTOR_FUNCTION(registerVirtualFileSystemTypes)
