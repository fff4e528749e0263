#pragma once

// A site for the page trees and the page panel, copied into a temporary folder and opened as the
// program opens a site: home page "Home", pages "b", "A" (multilingual) and "Unfinished" (under
// construction) at the top, "Inside" in the folder "folder", templates "Model" and "Other"; the site
// speaks en and de. Every page gets a plain snapshot of its own colour.

#include "model/WebProject.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct PagesSite
{
    QTemporaryDir folder;
    std::unique_ptr<WebProject> project;

    // False when the copy or the opening failed. prepare may change the copied files, given the
    // site folder, before the site opens.
    bool open(const std::function<void(const QString &)> &prepare = {})
    {
        const QString source = QStringLiteral(QV_SOURCE_DIR "/tests/resources/data/pages_site");
        const QString target = folder.path() + QStringLiteral("/site");
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString copy = target + path.mid(source.size());
            QDir().mkpath(QFileInfo(copy).path());
            if (!QFile::copy(path, copy))
                return false;
        }
        if (prepare)
            prepare(target);
        project = std::make_unique<WebProject>();
        WebProject::setCurrentProject(project.get());
        if (!project->open(target, false))
            return false;
        const QString snaps = project->projectContext().snapsPath();
        QDir().mkpath(snaps);
        const QStringList all = project->getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
        int hue = 0;
        for (const QString &name : all) {
            if (!project->getPage(name))
                return false;
            QImage snapshot(200, 300, QImage::Format_RGB32);
            snapshot.fill(QColor::fromHsv(hue, 90, 235));
            hue = (hue + 50) % 360;
            snapshot.save(snaps + QString(name).replace(QLatin1Char('.'), QLatin1Char('_')) + QStringLiteral("_snap.png"));
        }
        project->loadVirtualDirectories(false);
        return true;
    }

    ~PagesSite()
    {
        if (WebProject::currentProject() == project.get())
            WebProject::setCurrentProject(nullptr);
    }
};
