#pragma once
// A copy of the model tests' fixture site opened as the current project on its home page,
// which holds an anchor "x" and a frame besides its pages and files: every kind of link
// target the link editor offers.

#include "support/SavedComponent.h"

#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "util/FileSystemUtil.h"

#include <QTemporaryDir>

#include <memory>

// Null when the copy cannot be opened; the caller clears the current project when done.
inline std::unique_ptr<WebProject> openLinkTargetSite(const QTemporaryDir &folder)
{
    const QString root = folder.path() + QLatin1Char('/');
    if (!FileSystemUtil::copyDirectory(QStringLiteral(QV_SOURCE_DIR "/tests/model/data/site"), folder.path(),
                                       QString()))
        return nullptr;
    auto project = std::make_unique<WebProject>();
    project->projectContext().setRootPath(root);
    if (!project->loadFromFile(root + QStringLiteral("web_project.xml"), QStringLiteral("web_project")))
        return nullptr;
    project->loadVirtualDirectories(false);
    WebProject::setCurrentProject(project.get());
    project->setCurrentPageName(QStringLiteral("Home.wpml"));
    WebPageData *home = project->getPage(QStringLiteral("Home.wpml"));
    if (!home) {
        WebProject::setCurrentProject(nullptr);
        return nullptr;
    }
    home->components().append(
        savedComponent(QStringLiteral("VrenkDataAnchor"), QStringLiteral("<anchor_name val=\"x\"/>")).release());
    home->components().append(
        savedComponent(QStringLiteral("VrenkDataFrame"), QStringLiteral("<comp_desc val=\" main view \"/>")).release());
    return project;
}
