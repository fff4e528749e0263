#pragma once

#include "records/XmlMapping.h"

#include <QString>

// One entry of a virtual folder list: a file (its key in the real folder, the
// name shown and its virtual folder) or, with key and name empty, a folder.
class VirtualFileRecord : public XmlMapping
{
public:
    VirtualFileRecord() = default;

    void map(XmlMappingStream &stream) override;

    void set(const QString &key, const QString &displayName, const QString &virtualPath, quint16 crc);

    const QString &name() const { return m_name; }
    const QString &vName() const { return m_vName; }
    const QString &vPath() const { return m_vPath; }
    quint16 crc() const { return m_crc; }

    bool isFolderEntry() const;
    // Files before folder entries, then by key in lower case.
    bool operator<(const VirtualFileRecord &other) const;

private:
    QString m_name;
    QString m_vName;
    QString m_vPath;
    quint16 m_crc = 0;
};
