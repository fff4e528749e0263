#pragma once

#include "model/ProjectResources.h"
#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QMap>
#include <QString>

class WebProject;

// One file of the project's files folder: where it was copied from, and the
// identifier of its current content.
class ProjectFileEntry : public XmlMapping
{
public:
    ProjectFileEntry() = default;

    void map(XmlMappingStream &stream) override;

    const QString &key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    const QString &idModif() const { return m_idModif; }
    void setIdModif(const QString &id) { m_idModif = id; }
    const QString &fileSource() const { return m_fileSource; }
    void setFileSource(const QString &path) { m_fileSource = path; }

private:
    QString m_key;
    QString m_idModif;
    QString m_fileSource;
};

// The files of the project's files folder, kept in "$files_info.xml" there.
class ProjectFileRegistry : public XmlMapping, public ProjectFileStore
{
public:
    ProjectFileRegistry() = default;

    void map(XmlMappingStream &stream) override;

    // Reads the registry of the project and brings it in line with the files folder.
    bool load(WebProject *project) override;
    bool save(QString *error = nullptr) override;
    bool find(const QString &key, ProjectFileEntry &entry) const;
    // Replaces the entry of that key; an entry without identifier gets a new one.
    void insert(const ProjectFileEntry &entry);
    // A registered file gets a new identifier, so that it is published again.
    void renewIdModif(const QString &key);

    const QMap<QString, ProjectFileEntry> &entries() const { return m_entries; }
    const QString &path() const { return m_path; }

private:
    XmlMappingVector<ProjectFileEntry> items;
    QMap<QString, ProjectFileEntry> m_entries;
    QString m_path;
};
