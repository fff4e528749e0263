/*
 * Opens a copied site, then sets up a controller and a panel over its project; the tree and strip
 * accessors go through the panel, so open() must have returned true first.
 */
#pragma once

// The page panel with its controller over the pages site, shown, as the main window builds it.

#include "properties/GlobalPageController.h"
#include "properties/PreviewPagesWidget.h"
#include "properties/WebPageSelectorControl.h"
#include "resources/ResourcesPagesTreeView.h"
#include "support/PagesSite.h"

#include <QTreeWidgetItem>

struct PagePanel
{
    PagesSite site;
    QString language;
    std::unique_ptr<GlobalPageController> controller;
    std::unique_ptr<WebPageSelectorControl> panel;

    bool open(const QSize &size = QSize(260, 760), const std::function<void(const QString &)> &prepare = {})
    {
        if (!site.open(prepare))
            return false;
        controller = std::make_unique<GlobalPageController>();
        panel = std::make_unique<WebPageSelectorControl>();
        // The panel is handed bare pointers, one of them to a member here, so this struct must
        // stay in place while the panel lives.
        panel->initialize(site.project.get(), controller.get(), &language);
        panel->resize(size);
        panel->show();
        return true;
    }

    WebProject *project() const { return site.project.get(); }
    ResourcesPagesTreeView *pages() const { return panel->getPagesTree(); }
    ResourcesPagesTreeView *templates() const { return panel->getTemplatesTree(); }
    PreviewPagesWidget *strip() const { return panel->getPreviewWidget(); }

    static VirtualTreeViewItem *item(QTreeWidget *tree, const QString &text)
    {
        // Looks in column 0 at every depth and minds case: "inside" does not find "Inside".
        const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // Of several equal texts the first match is returned; the cast relies on the tree holding
        // VirtualTreeViewItem objects.
        return found.isEmpty() ? nullptr : static_cast<VirtualTreeViewItem *>(found.first());
    }

    ~PagePanel()
    {
        // The panel goes before the controller it was given; the site, a member, is destroyed
        // after this body, so the project outlives both.
        panel.reset();
        controller.reset();
    }
};
