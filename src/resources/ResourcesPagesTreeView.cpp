#include "resources/ResourcesPagesTreeView.h"

#include "model/WebProject.h"

#include <QHeaderView>

namespace {

constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
    | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

} // namespace

ResourcesPagesTreeViewItem::ResourcesPagesTreeViewItem(VirtualTreeView *view, VirtualFolderNode *node)
    : VirtualTreeViewItem(view, node)
{
    setFlags(kItemFlags);
    for (int column = 1; column <= 3; ++column)
        updateColumn(column);
}

void ResourcesPagesTreeViewItem::updateColumn(int column)
{
    if (column > 0)
        setData(column, Qt::DisplayRole, QString());
}

ResourcesPagesTreeView::ResourcesPagesTreeView(QWidget *parent, bool templates)
    : VirtualTreeView(parent)
{
    setTemplatesMode(templates);
    header()->hide();
    setPageSaved(true);
    setFoldersFirst(false);
    setRootIsDecorated(false);
    setIconSize(QSize(32, 32));
    setAnimated(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    resizeColumnToContents(0);
}

void ResourcesPagesTreeView::setTemplatesMode(bool flag)
{
    templatesMode = flag;
    setHeaderLabels({flag ? tr("Template Name") : tr("Page Name")});
}

VirtualTreeViewItem *ResourcesPagesTreeView::createItem(VirtualFolderNode *node)
{
    return new ResourcesPagesTreeViewItem(this, node);
}

void ResourcesPagesTreeView::refreshAllItems()
{
    WebProject *project = viewProject();
    if (!project)
        return;
    setRootNode(templatesMode ? project->templatesDirectory() : project->pagesDirectory());
}
