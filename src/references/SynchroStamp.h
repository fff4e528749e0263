#pragma once

#include "records/XmlMapping.h"

#include <QString>

class GenerationPass;

// A new modification identifier for the stamp at that address: the address in
// base 36, then the unique time text.
QString makeModificationId(const void *stamp);

// The path when it stays inside the folder it is relative to (not absolute, no
// "..", no backslash), else an empty string: names read from project files
// never lead out of the project or the generated site.
QString safeRelativePath(const QString &path);

// True for an identifier made of the characters the program writes into ids (letters,
// digits, '.', '_', '-'), without "..": only such ids go into file names.
bool isPlainModificationId(const QString &id);

// Base of the references from project data to project resources: the identifier
// of the referenced content and the path under which it was published.
class SynchroStamp : public XmlMapping
{
public:
    SynchroStamp() = default;
    explicit SynchroStamp(int type);

    void map(XmlMappingStream &stream) override;

    virtual const QString &ref() const = 0;
    virtual void clear() = 0;
    virtual void setRef(const QString &ref) = 0;
    virtual bool isMultilang() const;

    int type() const { return m_type; }
    bool isImage() const { return m_type == 1; }
    bool isPage() const { return m_type == 2; }

    QString modification() const { return m_modification; }
    void setModification(const QString &id) { m_modification = id; }
    const QString &publication() const { return m_publication; }
    void setPublication(const QString &path) { m_publication = path; }

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    void commitModification();

    QString getUrl(const GenerationPass *context, bool previewPrefix, bool withTimestamp) const;

protected:
    int m_type = 0;
    QString m_modification;
    QString m_publication;
    bool m_modified = false;
};
