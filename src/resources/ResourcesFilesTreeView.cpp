#include "resources/ResourcesFilesTreeView.h"

#include "model/WebProject.h"
#include "util/Translations.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {

constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
    | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

} // namespace

ResourcesFilesTreeViewItem::ResourcesFilesTreeViewItem(VirtualTreeView *view, VirtualFolderNode *node)
    : VirtualTreeViewItem(view, node)
{
    setFlags(kItemFlags);
}

ResourcesFilesTreeView::ResourcesFilesTreeView(QWidget *parent)
    : VirtualTreeView(parent)
{
    setHeaderLabels({QCoreApplication::translate("QDirModel", "Name"), QCoreApplication::translate("QDirModel", "Size"),
                     QCoreApplication::translate("VirtualTreeView", "Modified"),
                     QCoreApplication::translate("VirtualTreeView", "Original file")});
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
}

VirtualTreeViewItem *ResourcesFilesTreeView::createItem(VirtualFolderNode *node)
{
    return new ResourcesFilesTreeViewItem(this, node);
}

void ResourcesFilesTreeView::refreshAllItems()
{
    WebProject *project = viewProject();
    if (!project)
        return;
    setResourcesFolder(project->projectContext().filesPath());
    setRootNode(project->filesDirectory());
    for (int column : {3, 2, 1})
        resizeColumnToContents(column);
}
