#include "resources/ResourcesFilesTreeView.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "model/WebProject.h"
#include "resources/ProjectFileRegistry.h"
#include "util/ImagePainting.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>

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

void ResourcesFilesTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event);
    QMenu menu(this);
    fillContextMenu(&menu);
    QAction *refresh = menu.addAction(standardIcon(2), tr("Refresh current file"));
    connect(refresh, &QAction::triggered, this, &ResourcesFilesTreeView::refreshFile);
    ModalRunner::exec(&menu, QCursor::pos());
}

bool ResourcesFilesTreeView::replaceCopy(const QString &chosen, const QString &target)
{
    const QString chosenPath = QFileInfo(chosen).canonicalFilePath();
    if (!chosenPath.isEmpty() && chosenPath == QFileInfo(target).canonicalFilePath())
        return true;
    const QString fresh = target + QStringLiteral(".~new");
    const QString previous = target + QStringLiteral(".~old");
    QFile::remove(fresh);
    QFile::remove(previous);
    if (!QFile::copy(chosen, fresh))
        return false;
    const bool hadCopy = QFile::exists(target);
    if (hadCopy && !QFile::rename(target, previous)) {
        QFile::remove(fresh);
        return false;
    }
    if (!QFile::rename(fresh, target)) {
        if (hadCopy)
            QFile::rename(previous, target);
        QFile::remove(fresh);
        return false;
    }
    QFile::remove(previous);
    return true;
}

void ResourcesFilesTreeView::refreshFile()
{
    if (!checkPageSaved())
        return;
    auto *item = static_cast<VirtualTreeViewItem *>(currentItem());
    if (!item || item->isFolder()) {
        StylizedMessageBox::information(this, windowTitle(), tr("you have to select 1 file to refresh!"), QString(),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    if (selectedItems().size() >= 2) {
        StylizedMessageBox::information(this, windowTitle(), tr("can't refresh more than 1 file!"), QString(),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    WebProject *project = viewProject();
    ProjectFileRegistry *registry = project ? project->fileRegistry() : nullptr;
    if (!registry)
        return;
    const QString key = item->key();
    QString source;
    ProjectFileEntry entry;
    if (registry->find(key, entry) && QFile::exists(entry.fileSource()))
        source = entry.fileSource();

    const QString suffix = QFileInfo(source.isEmpty() ? key : source).suffix();
    QString start = source;
    if (start.isEmpty()) {
        ApplicationSettings *settings = ApplicationSettings::instance();
        UserSettings *user = settings ? settings->getCurrentUserSettings() : nullptr;
        start = chooserStartFolder(DocumentsFolder, user ? user->getLastFileFolder() : QString());
    }
    QStringList filters;
    if (!suffix.isEmpty())
        filters.append(tr("Files") + QStringLiteral(" (*.") + suffix + QStringLiteral(")"));
    filters.append(anyFilesFilter());

    const QString chosen =
        ModalRunner::getOpenFileName(this, tr("Choose file to refresh"), start, filters.join(QLatin1Char('\n')));
    if (chosen.isEmpty())
        return;
    if (!replaceCopy(chosen, getResourcesFolder() + key))
        return;

    ProjectFileEntry fresh;
    fresh.setKey(key);
    fresh.setFileSource(chosen);
    registry->insert(fresh);
    registry->save();
    refreshAllItems();
}
