#pragma once

// A copy of the model tests' fixture site (pages Home.wpml, on the template Model.wtml, and
// Contact.wpml; languages en and de) opened as the current project, with a site page view set
// up in a window and connected to the project.

#include "support/SavedComponent.h"

#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/common/VrenkDataGeneric.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "util/FileSystemUtil.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

class SiteViewFixture
{
public:
    std::unique_ptr<QTemporaryDir> folder;
    QString root;
    std::unique_ptr<QWidget> window;
    WysiwygTessalineView *view = nullptr;
    std::unique_ptr<WebProject> project;
    QString language = QStringLiteral("en");

    // Copies the site (the fixture site unless another folder is given) and sets up the view;
    // with a page name, opens the project on it.
    void setUp(const QString &pageName = QStringLiteral("Home.wpml"),
               const QString &source = QStringLiteral(QV_SOURCE_DIR "/tests/model/data/site"))
    {
        folder = std::make_unique<QTemporaryDir>();
        root = folder->path() + QLatin1Char('/');
        QVERIFY(FileSystemUtil::copyDirectory(source, folder->path(), QString()));
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        view = new WysiwygTessalineView(window.get());
        view->setupView(window.get());
        view->setLanguageSelection(&language);
        view->resize(900, 700);
        project = std::make_unique<WebProject>();
        WebProject::connectEditor(project.get(), window.get(), view);
        if (!pageName.isEmpty())
            openProject(pageName);
    }

    void openProject(const QString &pageName)
    {
        QVERIFY(project->open(root, false));
        project->loadVirtualDirectories(false);
        WebProject::setCurrentProject(project.get());
        QVERIFY(project->openPage(pageName, false));
    }

    void tearDown()
    {
        WebProject::setCurrentProject(nullptr);
        window.reset();
        project.reset();
    }

    WysiwygVrenkScene *scene() const { return view->getSiteScene(); }
    WebPageData *page(const QString &name) const { return project->getPage(name); }

    // Puts a component into a page's stored list, as a saved page would hold it.
    template <class T>
    T *store(const QString &pageName, const QRect &rect, int z = 0)
    {
        auto *data = new T;
        data->geometry.pos = rect.topLeft();
        data->geometry.size = rect.size();
        data->geometry.z = z;
        page(pageName)->components().append(data);
        return data;
    }
    // The same for a kind known by its class name, made as the page file's reader makes it.
    VrenkDataGeneric *store(const QString &className, const QString &pageName, const QRect &rect, int z = 0)
    {
        VrenkDataGeneric *data = savedComponent(className, savedGeometry(rect.topLeft(), rect.size(), z)).release();
        page(pageName)->components().append(data);
        return data;
    }

    QList<WysiwygComponent *> components(bool editable) const
    {
        QList<WysiwygComponent *> list;
        const QList<QGraphicsItem *> all = scene()->items();
        for (QGraphicsItem *item : all) {
            if (item->type() == WysiwygComponent::Type && static_cast<WysiwygComponent *>(item)->isEditable() == editable)
                list.append(static_cast<WysiwygComponent *>(item));
        }
        return list;
    }
};
