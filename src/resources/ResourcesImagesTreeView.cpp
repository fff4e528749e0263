#include "resources/ResourcesImagesTreeView.h"

#include "app/ApplicationSettings.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "util/Translations.h"

#include <QCoreApplication>
#include <QPixmap>

namespace {

constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
    | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

QIcon &sharedImageIcon()
{
    static QIcon icon;
    return icon;
}

} // namespace

ResourcesImageItem::ResourcesImageItem(VirtualTreeView *view, VirtualFolderNode *node)
    : VirtualTreeViewItem(view, node)
{
    setFlags(kItemFlags);
    if (!isFolder())
        setData(0, Qt::DecorationRole, sharedImageIcon());
}

ResourcesImageItem::~ResourcesImageItem() = default;

ResourcesImagesTreeView::ResourcesImagesTreeView(QWidget *parent)
    : VirtualTreeView(parent)
{
    setHeaderLabels({Translations::translateText("QDirModel", "Name"), Translations::translateText("QDirModel", "Size"),
                     QCoreApplication::translate("VirtualTreeView", "Modified"),
                     QCoreApplication::translate("VirtualTreeView", "Original file")});
    loadImageIcon();
    if (WebProject *project = viewProject()) {
        setResourcesFolder(project->projectContext().imagesPath());
        setRootNode(project->imagesDirectory());
    }
    setReadOnly(false);
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int column = 0; column < 4; ++column)
        resizeColumnToContents(column);
}

VirtualTreeViewItem *ResourcesImagesTreeView::createItem(VirtualFolderNode *node)
{
    return new ResourcesImageItem(this, node);
}

void ResourcesImagesTreeView::loadImageIcon()
{
    const QPixmap picture(ApplicationSettings::getSkinImagesFolder()
                          + QStringLiteral("ctrl/image_explorer/icone_filepage.png"));
    sharedImageIcon() = picture.isNull() ? QIcon() : QIcon(picture);
}

QIcon ResourcesImagesTreeView::imageFileIcon()
{
    return sharedImageIcon();
}
