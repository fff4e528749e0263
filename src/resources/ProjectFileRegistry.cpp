/*
 * Keeps a record with a modification id for the plain files of the project's files folder, stored
 * in an XML file in that folder. Entries are looked up by key in m_entries; items is only the list
 * through which they pass to and from the XML mapping. Loading reconciles the stored records with
 * the files on disk.
 */
#include "resources/ProjectFileRegistry.h"

#include "references/SynchroStamp.h"
#include "records/SaveIfChanged.h"
#include "records/XmlMappingStream.h"
#include "model/WebProject.h"

#include <QDir>

namespace {
const QString kRegistryTag = QStringLiteral("list_items");
}

void ProjectFileEntry::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("key"), &m_key);
    mapString(stream, QStringLiteral("id_modif"), &m_idModif);
    mapString(stream, QStringLiteral("file_source"), &m_fileSource);
}

void ProjectFileRegistry::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("items"), items);
}

bool ProjectFileRegistry::load(WebProject *project)
{
    const QString folder = project ? project->projectContext().filesPath() : QString();
    m_path = folder + QLatin1String("$files_info.xml");
    m_entries.clear();
    items.clear();
    // On failure the registry stays empty, but m_path is already set, so a later save() has its
    // target.
    if (!project || !loadFromFile(m_path, kRegistryTag))
        return false;
    for (const ProjectFileEntry &entry : std::as_const(items))
        m_entries.insert(entry.key(), entry);
    items.clear();

    // Only the plain files of the folder are registered; "$" names are the program's own.
    const QStringList names = QDir(folder).entryList({QStringLiteral("[^$]*")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // The folder decides what remains: with a.png and b.png recorded and b.png and c.png on
        // disk, b.png keeps its id, c.png gets a new one and a.png is dropped.
        const auto found = m_entries.constFind(name);
        ProjectFileEntry entry;
        if (found == m_entries.constEnd()) {
            entry.setKey(name);
            entry.setIdModif(makeModificationId(this));
        } else {
            entry = found.value();
            if (entry.idModif().isEmpty())
                entry.setIdModif(makeModificationId(this));
        }
        items.append(entry);
    }
    m_entries.clear();
    for (const ProjectFileEntry &entry : std::as_const(items))
        insert(entry);
    items.clear();
    return true;
}

bool ProjectFileRegistry::save(QString *error)
{
    // Emptied first, since items may still hold the entries of an earlier save.
    items.clear();
    for (const ProjectFileEntry &entry : std::as_const(m_entries))
        items.append(entry);
    if (m_path.isEmpty())
        return false;
    return saveToFileIfChanged(*this, m_path, kRegistryTag, error);
}

bool ProjectFileRegistry::find(const QString &key, ProjectFileEntry &entry) const
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return false;
    entry = found.value();
    return true;
}

void ProjectFileRegistry::insert(const ProjectFileEntry &entry)
{
    // Works on a copy, so an id made up here does not reach the caller's entry.
    ProjectFileEntry copy = entry;
    if (copy.idModif().isEmpty())
        copy.setIdModif(makeModificationId(this));
    m_entries.insert(copy.key(), copy);
}

void ProjectFileRegistry::renewIdModif(const QString &key)
{
    const auto found = m_entries.find(key);
    // An unknown key is ignored and adds no entry.
    if (found != m_entries.end())
        found.value().setIdModif(makeModificationId(this));
}
