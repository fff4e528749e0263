#pragma once

// The fixture site opened in a site page view, with the project current before the view so
// that the sheets take it when they are made, as in the program's window; sounds are inserted
// as the main window's insertion entry does.

#include "canvas/SiteViewFixture.h"

#include "canvas/WysiwygComponent.h"
#include "components/sound/VrenkDataSound.h"
#include "inspector/WysiwygInspector.h"
#include "util/FileSystemUtil.h"

#include <QtTest>

struct SoundSheetSite : SiteViewFixture
{
    void open()
    {
        folder = std::make_unique<QTemporaryDir>();
        root = folder->path() + QLatin1Char('/');
        QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_SOURCE_DIR "/tests/model/data/site"), folder->path(),
                                              QString()));
        project = std::make_unique<WebProject>();
        WebProject::setCurrentProject(project.get());
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        view = new WysiwygTessalineView(window.get());
        view->setupView(window.get());
        view->setLanguageSelection(&language);
        view->resize(900, 700);
        WebProject::connectEditor(project.get(), window.get(), view);
        openProject(QStringLiteral("Home.wpml"));
        language = QString();
        project->multilanguage().setMultilanguage(false);
    }

    WysiwygComponent *itemOf(const ComponentDataBase *componentData) const
    {
        for (WysiwygComponent *item : components(true)) {
            if (item->getComponentData() == componentData)
                return item;
        }
        return nullptr;
    }

    WysiwygComponent *insert(const QString &type = QStringLiteral("VrenkDataSound"))
    {
        ComponentDataBase *inserted = view->addNewComponent(type, QStringLiteral("Add ") + type);
        WysiwygComponent *item = itemOf(inserted);
        scene()->clearSelection();
        return item;
    }

    static VrenkDataSound *sound(WysiwygComponent *item)
    {
        return item ? dynamic_cast<VrenkDataSound *>(item->getComponentData()) : nullptr;
    }

    void select(const QList<WysiwygComponent *> &items)
    {
        scene()->clearSelection();
        for (WysiwygComponent *item : items)
            item->setSelected(true);
    }

    template <class T>
    T *sheet(const char *name) const
    {
        return qobject_cast<T *>(view->getInspector()->getSheet(QLatin1String(name)));
    }
    int undoCount() const { return scene()->undoStack.count(); }
};
