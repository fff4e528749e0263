/*
 * Maps an entry of a virtual folder list to XML, and tells apart and orders its two kinds, files
 * and folders.
 */
#include "references/VirtualFileRecord.h"

#include "records/XmlMappingStream.h"

void VirtualFileRecord::map(XmlMappingStream &stream)
{
    // Reading asks for each field; writing leaves out empty strings and a zero crc, which are also
    // the values of a new record.
    const bool reading = stream.isReading();
    if (reading || !m_name.isEmpty())
        mapString(stream, QStringLiteral("name"), &m_name);
    if (reading || !m_vName.isEmpty())
        mapString(stream, QStringLiteral("v_name"), &m_vName);
    if (reading || !m_vPath.isEmpty())
        mapString(stream, QStringLiteral("v_path"), &m_vPath);
    if (reading || m_crc != 0)
        mapHex16(stream, QStringLiteral("crc"), &m_crc);
}

void VirtualFileRecord::set(const QString &key, const QString &displayName, const QString &virtualPath, quint16 crc)
{
    m_name = key;
    m_vName = displayName;
    m_vPath = virtualPath;
    m_crc = crc;
}

bool VirtualFileRecord::isFolderEntry() const
{
    return m_name.isEmpty() && m_vName.isEmpty() && !m_vPath.isEmpty();
}

bool VirtualFileRecord::operator<(const VirtualFileRecord &other) const
{
    // The kind decides first, since a folder entry's empty key would otherwise sort ahead of the
    // files.
    const bool folder = isFolderEntry();
    if (folder != other.isFolderEntry())
        return !folder;
    return m_name.toLower() < other.m_name.toLower();
}
