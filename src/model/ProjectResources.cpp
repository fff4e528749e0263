/*
 * Gives access to the installed resource services, or to a default object while none is installed.
 * The defaults do nothing and report that nothing was found or registered.
 */
#include "model/ProjectResources.h"

namespace {

const ProjectResources *installedProjectResources = nullptr;

} // namespace

const ProjectResources &ProjectResources::current()
{
    static const ProjectResources defaults;
    return installedProjectResources ? *installedProjectResources : defaults;
}

void ProjectResources::install(const ProjectResources *resources)
{
    installedProjectResources = resources;
}

ProjectFileRegistry *ProjectResources::fileRegistry(ProjectFileStore *) const
{
    // Callers have to cope with null here.
    return nullptr;
}

QString ProjectResources::findIdenticalResource(VirtualFolderNode *, const QString &, const QString &, quint16) const
{
    return QString();
}

bool ProjectResources::registerInsertedFile(VirtualFolderNode *, const QString &, const QString &, const QString &,
                                            QString *) const
{
    // The output string is left untouched, so it must not be read after false.
    return false;
}
