/*
 * Fills a thumbnail entry from a tree item, taking the picture path cached in the item or else
 * opening the model's project to ask its home page for the snapshot.
 */
#include "webspaces/PreviewSitesWidget.h"

#include "app/ApplicationSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "resources/VirtualTreeView.h"

PreviewSitesWidget::PreviewSitesWidget(QWidget *parent)
    : PreviewImagesWidget(parent)
    , libraryFolder(ApplicationSettings::getLibrarySitesFolder())
{
}

PreviewSitesWidget::~PreviewSitesWidget() = default;

void PreviewSitesWidget::makeEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    entry.key = treeItem->key();
    entry.caption = treeItem->name();
    // The path found is kept in the item, so a model's project is opened once per dialog.
    QString picture = treeItem->data(0, Qt::UserRole).toString();
    // An empty path counts as not found yet, so a model whose project does not open is tried again
    // at the next call.
    if (picture.isEmpty()) {
        auto *project = new WebProject(this);
        if (project->open(libraryFolder + entry.key, false)) {
            const QString home = project->projectContext().homePage();
            WebPageData *page = home.isEmpty() ? nullptr : project->getPage(home, true, QString(), nullptr);
            if (page) {
                picture = page->getSnapshotPath();
                treeItem->setData(0, Qt::UserRole, picture);
            }
        }
        // Deleted at once rather than left to the parent widget, so that projects do not pile up.
        delete project;
    }
    entry.imagePath = picture;
}
