/*
 * Reacts to the project's signals by updating the two trees, the folder nodes behind them and the
 * thumbnail strip. Loading a page decides which tree is previewed; reloadPreview() then turns that
 * tree's current folder into strip entries and carries the selection over. The last folder and
 * entries are remembered, so that the strip is invalidated when either differs. Without a project
 * at construction nothing is connected, and only what the owner calls directly has an effect.
 */
#include "properties/GlobalPageController.h"

#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "resources/PreviewImagesWidget.h"
#include "resources/ResourcesPagesTreeView.h"

#include <QTimer>
#include <QVector>

GlobalPageController::GlobalPageController(QObject *parent)
    : QObject(parent)
    , project(WebProject::currentProject())
{
    if (!project)
        return;
    connect(project, &WebProject::sig_project_loaded, this, &GlobalPageController::onLoad);
    connect(project, &WebProject::sig_page_saved, this, &GlobalPageController::onPageSaved);
    connect(project, &WebProject::sig_page_loaded, this, &GlobalPageController::onPageLoaded);
    connect(project, &WebProject::sig_new_page, this, &GlobalPageController::onNewPage);
    connect(project, &WebProject::sig_delete_page, this, &GlobalPageController::onDeletePage);
    // Until the site is loaded again, the trees' items stand for folder nodes that the loader
    // replaces, in its own thread: a thumbnail refresh waiting in the queue must not read them.
    connect(project, &WebProject::sig_project_closed, this, [this]() { previewedTree = nullptr; });
}

GlobalPageController::~GlobalPageController() = default;

VirtualTreeViewItem *GlobalPageController::findItem(const QString &key) const
{
    if (pagesTree) {
        if (VirtualTreeViewItem *item = pagesTree->findItem(key))
            return item;
    }
    // The pages tree is asked first, so a key present in both trees gives the item of the pages
    // tree.
    return templatesTree ? templatesTree->findItem(key) : nullptr;
}

void GlobalPageController::reloadPreview(bool force)
{
    if (!previewWidget)
        return;
    // Below 31 pixels the width would leave no cell at all.
    const int side = qMax(21, previewWidget->width() - 30);
    // The cells are square: a strip 200 pixels wide gets 170 pixel cells, while one 40 pixels wide
    // gets 21 because 40 - 30 falls below the minimum.
    previewWidget->setPreviewSize(QSize(side, side));
    if (force)
        previewWidget->invalidateItems();
    QStringList selected;
    if (!previewedTree)
        return;
    const void *folder = nullptr;
    // This first call only finds out the current folder. It must not write to previewedFolder yet,
    // or the comparison below would never see a change of folder.
    previewedTree->currentFolderItems(&folder);
    if (folder != previewedFolder)
        previewWidget->invalidateItems();
    const QList<VirtualTreeViewItem *> items = previewedTree->currentFolderItems(&previewedFolder);
    QVector<PreviewImageEntry> entries;
    for (VirtualTreeViewItem *item : items) {
        if (item->isFolder())
            continue;
        const QString key = item->key();
        if (item->isSelected())
            selected.append(key);
        // Folders and items whose page the project does not know get no thumbnail.
        WebPageData *page = project ? project->getPage(key) : nullptr;
        if (!page)
            continue;
        entries.append({page->getVirtualFileRecord().vName(), key, page->getSnapshotPath()});
    }
    // The same folder may hold other pages or names now (a new page named in the tree): the
    // strip is then filled again.
    if (entries != shownEntries)
        previewWidget->invalidateItems();
    shownEntries = entries;
    previewWidget->setItems(entries, reinterpret_cast<quintptr>(previewedFolder));
    previewWidget->selectKeys(selected);
}

void GlobalPageController::reloadPreview()
{
    reloadPreview(false);
}

void GlobalPageController::force_reloadPreview()
{
    reloadPreview(true);
}

void GlobalPageController::scheduleReloadPreview()
{
    if (reloadScheduled)
        return;
    reloadScheduled = true;
    QTimer::singleShot(0, this, [this]() {
        // The flag is cleared before the reload, so a change made while the strip is being filled
        // can schedule another one.
        reloadScheduled = false;
        reloadPreview(false);
    });
}

bool GlobalPageController::loadPage(const QString &key)
{
    if (!project)
        return false;
    return project->openPage(key, true);
}

void GlobalPageController::onLoad()
{
    if (pagesTree)
        pagesTree->refreshAllItems();
    if (templatesTree)
        templatesTree->refreshAllItems();
    // The forced reload waits for the next turn of the event loop. It fills the strip only if a
    // previewed tree has been set by then.
    QTimer::singleShot(0, this, &GlobalPageController::force_reloadPreview);
}

void GlobalPageController::onPageSaved(const QString &key)
{
    VirtualTreeViewItem *item = findItem(key);
    if (!item)
        return;
    item->refreshIcon();
    if (previewWidget && item->treeWidget())
        item->treeWidget()->setFocus(Qt::OtherFocusReason);
}

void GlobalPageController::onPageLoaded(const QString &key)
{
    ResourcesPagesTreeView *tree = nullptr;
    if (pagesTree && pagesTree->findItem(key)) {
        tree = pagesTree;
        // The other tree gives up its current item, so the two trees do not both point to a page.
        if (templatesTree)
            templatesTree->setCurrentItem(nullptr);
    } else if (templatesTree && templatesTree->findItem(key)) {
        tree = templatesTree;
        if (pagesTree)
            pagesTree->setCurrentItem(nullptr);
    }
    // A page found in neither tree leaves this null, and reloadPreview() then stops before it
    // reads a tree.
    previewedTree = tree;
    if (!tree)
        return;
    if (VirtualTreeViewItem *item = tree->findItem(key)) {
        tree->setFocus(Qt::OtherFocusReason);
        // Going through no current item makes the next call a change for Qt even when this item
        // was current already.
        tree->setCurrentItem(nullptr);
        tree->clearSelection();
        tree->setCurrentItem(item);
        tree->selectKeys({key});
    }
    reloadPreview(false);
}

void GlobalPageController::onNewPage(const QString &key)
{
    const bool isTemplate = WebPageData::isTemplateFileName(key);
    ResourcesPagesTreeView *tree = isTemplate ? templatesTree.data() : pagesTree.data();
    const QString caption = isTemplate ? tr("New template") : tr("New page");
    const bool filed = tree && tree->rootNode();
    if (filed) {
        // The page is filed in the folder nodes first, under the folder current in the tree,
        // because the tree items are refreshed from there and the selection needs an item with
        // that key.
        tree->rootNode()->addPath(tree->currentFolderKey() + caption, key, false, 0);
        tree->refreshAllItems();
        tree->selectKeys({key});
    }
    // Opening the page moves the tree's current item, which would close an editor opened before.
    loadPage(key);
    if (filed) {
        // The item is looked up again by its key after the page was opened, so no item pointer is
        // kept across that call. The editor opens on column 0, where the caption can be replaced.
        if (VirtualTreeViewItem *item = tree->findItem(key))
            tree->editItem(item, 0);
    }
    reloadPreview(true);
}

void GlobalPageController::onDeletePage(const QString &key, const QString &next)
{
    Q_UNUSED(next);
    if (VirtualTreeViewItem *item = findItem(key)) {
        QTreeWidget *tree = item->treeWidget();
        tree->setUpdatesEnabled(false);
        // Deleting an item that is still current would make Qt move the current position to a
        // neighbour; clearing it first avoids that.
        tree->setCurrentItem(nullptr);
        VirtualFolderNode *root = static_cast<VirtualTreeView *>(tree)->rootNode();
        // The item is deleted only if the folder nodes really dropped the key, which keeps tree
        // and nodes in step. Deleting a tree widget item also takes it out of its tree.
        if (root && root->removeByKey(key))
            delete item;
        tree->setUpdatesEnabled(true);
    }
    reloadPreview(true);
}
