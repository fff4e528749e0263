#pragma once

#include <QString>
#include <QtGlobal>

class ProjectFileRegistry;
class VirtualFolderNode;
class WebProject;

// The registry of a project's files folder, as the project loads and saves it.
class ProjectFileStore
{
public:
    virtual ~ProjectFileStore() = default;

    // Reads the registry of the project and brings it in line with the files folder.
    virtual bool load(WebProject *project) = 0;
    // False when there is nothing to save it to, or with error set when it could not be written.
    virtual bool save(QString *error = nullptr) = 0;
};

// What a project asks of the resources: the registry of its files folder, and the checks that
// keep one copy of each file in a tree of its resources. The resources install it; until then a
// project has no registry and takes no file into a tree.
class ProjectResources
{
public:
    virtual ~ProjectResources() = default;

    static const ProjectResources &current();
    static void install(const ProjectResources *resources);

    // The caller owns it.
    virtual ProjectFileStore *createFileRegistry() const { return nullptr; }
    // The registry's own class, which the resource views use.
    virtual ProjectFileRegistry *fileRegistry(ProjectFileStore *store) const;
    // The key of a file of the tree, kept in that folder, with that checksum and the same bytes
    // as the file; empty when there is none.
    virtual QString findIdenticalResource(VirtualFolderNode *tree, const QString &folder, const QString &file,
                                          quint16 crc) const;
    // Adds the file, already in the tree's folder, to the tree at that virtual path unless the
    // tree holds one with the same bytes; true when added. reusedKey then stays empty, else it
    // names the file with the same bytes, if any.
    virtual bool registerInsertedFile(VirtualFolderNode *tree, const QString &folder, const QString &file,
                                      const QString &virtualPath, QString *reusedKey) const;
};
