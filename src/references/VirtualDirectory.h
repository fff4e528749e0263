#pragma once

#include "references/VirtualFileRecord.h"
#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QString>

// The stored list of a virtual folder tree, kept in its "$virtual_dir_" file.
class VirtualDirectory : public XmlMapping
{
public:
    VirtualDirectory() = default;

    void map(XmlMappingStream &stream) override;

    // Reads the list from the file (none when it is missing) and sorts it.
    void load(const QString &path);
    // Writes the list to the file it was loaded from; error, when given, says why it could not.
    bool save(QString *error = nullptr);

    const QString &path() const { return m_path; }
    XmlMappingVector<VirtualFileRecord> &files() { return m_virtualFiles; }
    const XmlMappingVector<VirtualFileRecord> &files() const { return m_virtualFiles; }
    int count() const { return m_virtualFiles.size(); }

private:
    QString m_path;
    XmlMappingVector<VirtualFileRecord> m_virtualFiles;
};
