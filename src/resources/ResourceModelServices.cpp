#include "resources/ResourceModelServices.h"

#include "model/ProjectResources.h"
#include "resources/InfoInsertion.h"
#include "resources/ProjectFileRegistry.h"

namespace {

class InstalledProjectResources : public ProjectResources
{
public:
    ProjectFileStore *createFileRegistry() const override { return new ProjectFileRegistry; }
    ProjectFileRegistry *fileRegistry(ProjectFileStore *store) const override
    {
        return dynamic_cast<ProjectFileRegistry *>(store);
    }
    QString findIdenticalResource(VirtualFolderNode *tree, const QString &folder, const QString &file,
                                  quint16 crc) const override
    {
        InfoInsertion info;
        info.destinationPath = file;
        info.destinationFolder = folder;
        return ::findIdenticalResource(tree, info, crc, false);
    }
    bool registerInsertedFile(VirtualFolderNode *tree, const QString &folder, const QString &file,
                              const QString &virtualPath, QString *reusedKey) const override
    {
        InfoInsertion info;
        info.destinationPath = file;
        info.destinationFolder = folder;
        const bool added = ::registerInsertedFile(tree, info, virtualPath, false);
        if (reusedKey)
            *reusedKey = info.reused ? info.key : QString();
        return added;
    }
};

} // namespace

void installResourceModelServices()
{
    static const InstalledProjectResources resources;
    ProjectResources::install(&resources);
}
