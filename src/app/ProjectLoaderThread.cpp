/*
 * Reads a site's pages into the project's cache, then rebuilds what depends on them, reporting
 * each step by signal. The references come after the loop, when the pages have been read.
 */
#include "app/ProjectLoaderThread.h"

#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"

ProjectLoaderThread::ProjectLoaderThread(QObject *, WebProject *project, bool regenerate, const QString &language)
    : QThread(nullptr)
    , project(project)
    , language(language)
    , regenerate(regenerate)
{
}

void ProjectLoaderThread::run()
{
    if (!project)
        return;
    const QStringList names = project->getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
    const int count = int(names.size());
    // One step per page, one for the references and, when regenerating, one more. With 3 pages
    // that makes 5: the last value sent is 3 on a bar ending at 4, so the bar is not full while
    // the refresh runs.
    const int steps = count + (regenerate ? 2 : 1);
    for (int i = 0; i < count; ++i) {
        // A page that does not load is simply not in the cache afterwards.
        project->getPage(names.at(i), true);
        emit messageProgress(tr("Load page %1 of %2").arg(i + 1).arg(count));
        emit loadingProgress(i, steps);
    }

    emit messageProgress(tr("Update references of project"));
    project->loadVirtualDirectories(false);
    // With regenerate set, updateToCurrentVersion() is not even called, and the branch below does
    // the work instead.
    if (!regenerate && project->updateToCurrentVersion())
        project->saveProjectOrTell();
    emit loadingProgress(count, steps);

    if (regenerate) {
        emit messageProgress(tr("Refresh project"));
        project->renewModificationId();
        ProjectGeneralSettings settings = project->generalSettings();
        settings.setDefaultMessageLanguage(language);
        project->setGeneralSettings(settings);
        project->refreshWebSite();
        if (WebLibraries *libraries = project->webLibraries())
            libraries->update();
    }
}
