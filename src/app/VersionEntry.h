#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QString>

// One version of the program in a version list, and whether it applies to this installation.
class VersionEntry : public XmlMapping
{
public:
    VersionEntry() = default;

    void map(XmlMappingStream &stream) override;

    QString getNumber() const;

    bool applies = false;
    QString number;
    int major = 0;
    int minor = 0;
    int build = 0;
    bool auto_notification = false;
};

// The entries of a version list document.
class VersionList : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;
    // False when the text is no version list.
    bool read(const QByteArray &data);

    XmlMappingVector<VersionEntry> version_list;
};

// Copies the first applicable entry of the installed-version file into entry.
bool readInstalledVersion(VersionEntry *entry);
// The version number this program was built as.
QString programVersionNumber();
// The version number of the running installation: the program's own, whatever the data
// folder holds (a version file that states another number is only warned about).
QString installedVersionNumber();
