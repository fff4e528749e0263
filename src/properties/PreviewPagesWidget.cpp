/*
 * Supplies the thumbnail strip with page data: captions and keys come from tree items, image paths
 * from the project's pages, and a single thumbnail can be renewed by key.
 */
#include "properties/PreviewPagesWidget.h"

#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "resources/VirtualTreeView.h"

#include <QImage>

PreviewPagesWidget::PreviewPagesWidget(QWidget *parent)
    : PreviewImagesWidget(parent)
    , project(WebProject::currentProject())
{
}

void PreviewPagesWidget::makeEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    entry.caption = treeItem->name();
    entry.key = treeItem->key();
    WebPageData *page = project ? project->getPage(entry.key) : nullptr;
    entry.imagePath = page ? page->getSnapshotPath() : QString();
}

void PreviewPagesWidget::refreshImageItem(const QString &key)
{
    PreviewImageItem *thumbnail = findItem(key);
    WebProject *current = WebProject::currentProject();
    if (!thumbnail || !current)
        return;
    WebPageData *page = current->getPage(key);
    QString path;
    if (page) {
        // The snapshot is refreshed before its path is read and its image loaded. A page that is
        // gone gives an empty path, hence a null image, and loaded() is not called.
        page->refreshTemplateSnapshot(true);
        path = page->getSnapshotPath();
    }
    thumbnail->setImagePath(path);
    const QImage image(path);
    if (!image.isNull())
        loaded(key, image);
}
