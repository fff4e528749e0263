/*
 * Shows a tree of virtual folder nodes as rows and carries edits back to the nodes, the resource
 * files on disk and the project. setRootNode builds the rows through createItem, and they hold
 * plain pointers to their nodes, so a row must not be read after its node is deleted. The root's
 * key tells whether the tree holds images, files or pages, and with it how usage is looked up and
 * new resources are added. Changes to the tree are reported through markTreeChanged, and selection
 * changes through onItemSelectionChanged, which keeps this view and the preview list from echoing
 * each other.
 */
#include "resources/VirtualTreeView.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "backup/QtFileCopier.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/ImageReference.h"
#include "references/MultilangReference.h"
#include "references/PageReference.h"
#include "references/ResourceUsageIndex.h"
#include "references/SiteVisitor.h"
#include "values/HyperLink.h"
#include "publishing/WaitProcessingEvents.h"
#include "resources/AsyncImageInsertion.h"
#include "resources/ProjectFileRegistry.h"
#include "util/SystemInfo.h"
#include "references/VirtualFolderNode.h"
#include "util/FileSystemUtil.h"
#include "resources/PreviewImagesWidget.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QSet>
#include <QStyle>

namespace {

QIcon standardIcon(QStyle::StandardPixmap kind)
{
    // The style's pixmap is forced to 16 x 16, without keeping its proportions, so folder and file
    // icons have one size.
    const QPixmap pixmap = QApplication::style()->standardPixmap(kind);
    return QIcon(pixmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

VirtualTreeViewItem::VirtualTreeViewItem(VirtualTreeView *ownerView, VirtualFolderNode *folderNode)
    : QTreeWidgetItem(QTreeWidgetItem::Type)
    , folder(folderNode->isFolder())
    , view(ownerView)
    , node(folderNode)
{
    // Inside a constructor a virtual call reaches this class's version, and the qualified name
    // says so. A derived item has to call its own override once it is constructed.
    VirtualTreeViewItem::refreshIcon();
    const VirtualFileRecord record = node->toRecord();
    if (folder) {
        // A folder takes the last segment of its virtual path: "photos/trip/" loses its closing
        // slash, the last slash left is at 6, and the name is "trip". "photos/" has no slash left
        // and is used whole.
        QString path = record.vPath();
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        storedName = slash > 0 ? path.mid(slash + 1) : path;
    } else {
        storedName = record.vName();
    }
    // The row is in no tree yet, so setting its text raises no itemChanged signal and
    // onItemChanged does not run.
    setData(0, Qt::DisplayRole, storedName);
    const QFileInfo info(view->getResourcesFolder() + record.name());
    size = info.size();
    lastModified = info.lastModified();
    for (int column = 1; column <= 3; ++column)
        VirtualTreeViewItem::updateColumn(column);
}

VirtualTreeViewItem::~VirtualTreeViewItem() = default;

// Builds the path from the outermost folder inwards by recursion, with a slash after each folder:
// "trip" inside "photos" gives "photos/trip/". A file row gives an empty string. It reads
// storedName, not the text on screen, which onItemChanged may still have to correct.
QString VirtualTreeViewItem::fullFolderKey() const
{
    if (!folder)
        return QString();
    QString result;
    if (const auto *parentItem = static_cast<const VirtualTreeViewItem *>(parent()))
        result = parentItem->fullFolderKey();
    return result + storedName + QLatin1Char('/');
}

QString VirtualTreeViewItem::virtualPath() const
{
    return node->toRecord().vPath();
}

QString VirtualTreeViewItem::key() const
{
    return node->key();
}

QString VirtualTreeViewItem::name() const
{
    return node->name();
}

// Column 0 compares in reverse: a row counts as less when its name comes later, so "b" is less
// than "a", and with folders first a file is less than a folder. A descending sort therefore shows
// folders first and names from A to Z. Without folders first the sign of the group is flipped. A
// row outside a tree, or one of another item type, falls back to Qt's comparison.
bool VirtualTreeViewItem::operator<(const QTreeWidgetItem &other) const
{
    const auto *item = dynamic_cast<const VirtualTreeViewItem *>(&other);
    QTreeWidget *tree = treeWidget();
    if (!item || !tree)
        return QTreeWidgetItem::operator<(other);
    int group = 0;
    if (folder && !item->folder)
        group = -1;
    else if (!folder && item->folder)
        group = 1;
    if (!view->isFoldersFirst())
        group = -group;
    const int column = tree->sortColumn();
    if (column == 0) {
        if (group != 0)
            return group > 0;
        return item->text(0).toLower() < text(0).toLower();
    }
    // The size column reads the header's direction, because Qt swaps the operands for a descending
    // sort. For folders the two cancel out: they keep their end of the list and their A to Z order
    // in both directions. File sizes do follow the direction, with the larger file counting as
    // less.
    if (column == 1) {
        const bool ascending = tree->header()->sortIndicatorOrder() == Qt::AscendingOrder;
        if (group != 0)
            return group < 0 ? ascending : !ascending;
        if (folder) {
            const bool v = item->text(0).toLower() < text(0).toLower();
            return ascending ? !v : v;
        }
        return size > item->size;
    }
    return QTreeWidgetItem::operator<(other);
}

void VirtualTreeViewItem::refreshFolderIcon()
{
    // The expanded state belongs to the tree, so it is asked for only when the row is in one. A
    // row under construction gets the closed icon.
    if (folder)
        setIcon(0, VirtualTreeView::folderIcon(treeWidget() && isExpanded()));
}

void VirtualTreeViewItem::refreshIcon()
{
    refreshFolderIcon();
    if (!folder)
        setIcon(0, VirtualTreeView::fileIcon());
}

// Fills the size, date and key columns; folders and invalid dates get an empty cell. onItemChanged
// also calls this, to put the computed text back when such a column changes. Writing an equal text
// raises no new signal, so that exchange ends by itself.
void VirtualTreeViewItem::updateColumn(int column)
{
    QString text;
    if (!folder) {
        if (column == 1)
            text = FileSystemUtil::formatSize(size);
        else if (column == 2)
            text = lastModified.isValid() ? QLocale::system().toString(lastModified, QLocale::ShortFormat) : QString();
        else if (column == 3)
            text = node->key();
    }
    if (column >= 1 && column <= 3)
        setData(column, Qt::DisplayRole, text);
}

// Rows come from the view's virtual createItem, so a derived view can supply its own item class.
// That class must derive from VirtualTreeViewItem, since the walks over the tree cast children to
// it without a check.
void VirtualTreeViewItem::addChildItems(VirtualFolderNode *parentNode)
{
    for (VirtualFolderNode *child = parentNode->firstChild(); child; child = child->nextSibling()) {
        VirtualTreeViewItem *item = view->createItem(child);
        addChild(item);
        if (item->isFolder())
            item->addChildItems(child);
    }
}

void VirtualTreeViewItem::refreshFileIcons()
{
    for (int i = 0; i < childCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder())
            item->refreshFileIcons();
        else
            item->refreshIcon();
    }
}

// Appends without clearing the list, so a caller can gather several folders in turn. Folder rows
// themselves are left out.
void VirtualTreeViewItem::collectFileItems(QList<VirtualTreeViewItem *> &items)
{
    for (int i = 0; i < childCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder())
            item->collectFileItems(items);
        else
            items.append(item);
    }
}

// Goes backwards because deleting a row shifts the ones after it. Just the direct children are
// looked at: a sub-folder that holds another folder, even an empty one, has a child and stays.
void VirtualTreeViewItem::removeEmptySubfolders()
{
    for (int i = childCount() - 1; i >= 0; --i) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder() && item->childCount() == 0) {
            VirtualFolderNode *emptyNode = item->folderNode();
            // The node is deleted once it is detached from its parent. If detach refuses, the node
            // stays in place and just the row goes.
            if (emptyNode->detach())
                delete emptyNode;
            delete item;
        }
    }
}

// Searches depth-first and compares file rows alone, so a folder is not found by its key.
VirtualTreeViewItem *VirtualTreeViewItem::findItem(const QString &wanted)
{
    for (int i = 0; i < childCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder()) {
            if (VirtualTreeViewItem *found = item->findItem(wanted))
                return found;
        } else if (item->key() == wanted) {
            return item;
        }
    }
    return nullptr;
}

// Makes the selection of the files below match the set, which includes deselecting files that are
// not in it. Folder rows keep the state they had.
void VirtualTreeViewItem::selectKeys(const QSet<QString> &keys)
{
    for (int i = 0; i < childCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder()) {
            item->selectKeys(keys);
        } else if (keys.contains(item->key())) {
            item->setSelected(true);
            if (QTreeWidget *tree = item->treeWidget())
                tree->scrollToItem(item, QAbstractItemView::EnsureVisible);
        } else {
            item->setSelected(false);
        }
    }
}

// The actions must exist before createActions and updateActions, which set their texts and states.
// A new view starts read-only, so editing and dragging stay off until setReadOnly(false). The two
// calls at the end run this class's versions, since the derived part is not constructed yet.
VirtualTreeView::VirtualTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    removeAction = new QAction(QStringLiteral("remove"), this);
    renameAction = new QAction(QStringLiteral("rename"), this);
    newFolderAction = new QAction(QStringLiteral("new folder"), this);
    connect(removeAction, &QAction::triggered, this, &VirtualTreeView::removeElements);
    connect(renameAction, &QAction::triggered, this, &VirtualTreeView::renameCurrent);
    connect(newFolderAction, &QAction::triggered, this, &VirtualTreeView::createNewFolder);
    project = WebProject::currentProject();
    setReadOnly(true);
    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemCollapsed, this, &VirtualTreeView::onItemCollapsed);
    connect(this, &QTreeWidget::itemExpanded, this, &VirtualTreeView::onItemExpanded);
    connect(this, &QTreeWidget::itemChanged, this, &VirtualTreeView::onItemChanged);
    connect(this, &QTreeWidget::currentItemChanged, this, &VirtualTreeView::currentItemChanged);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &VirtualTreeView::onItemDoubleClicked);
    connect(this, &VirtualTreeView::sig_keyDelete, this, &VirtualTreeView::removeElements);
    connect(this, &QTreeWidget::itemSelectionChanged, this, qOverload<>(&VirtualTreeView::onItemSelectionChanged));
    setFontPixelSize(this, 11);
    VirtualTreeView::createActions();
    VirtualTreeView::updateActions();
}

VirtualTreeView::~VirtualTreeView()
{
    // The rows point into the node tree, so they go before the root this view owns. A root handed
    // to setRootNode from outside is not deleted here.
    clear();
    delete ownedRoot;
}

QIcon VirtualTreeView::folderIcon(bool open)
{
    // Built on the first call and shared by later ones, so QApplication must exist by then.
    static const QIcon opened = standardIcon(QStyle::SP_DirOpenIcon);
    static const QIcon closed = standardIcon(QStyle::SP_DirClosedIcon);
    return open ? opened : closed;
}

QIcon VirtualTreeView::fileIcon()
{
    static const QIcon icon = standardIcon(QStyle::SP_FileIcon);
    return icon;
}

// Sets texts alone; the action objects come from the constructor. The words are looked up in
// translation contexts named after Qt classes, and the shortcut mark is taken out of "&Rename".
void VirtualTreeView::createActions()
{
    if (removeAction)
        removeAction->setText(Translations::translateText("QShortcut", "Delete"));
    if (renameAction)
        renameAction->setText(Translations::translateText("QFileDialog", "&Rename").remove(QLatin1Char('&')));
    if (newFolderAction)
        newFolderAction->setText(Translations::translateText("QFileDialog", "Create New Folder"));
}

void VirtualTreeView::updateActions()
{
    // Starts with the three actions disabled and enables them again for a current row in a
    // writable view; removal also needs removalAllowed.
    for (QAction *action : {removeAction.data(), renameAction.data(), newFolderAction.data()}) {
        if (action)
            action->setEnabled(false);
    }
    if (!currentItem() || readOnly)
        return;
    if (renameAction)
        renameAction->setEnabled(true);
    if (newFolderAction)
        newFolderAction->setEnabled(true);
    if (removeAction)
        removeAction->setEnabled(removalAllowed);
}

void VirtualTreeView::fillContextMenu(QMenu *menu)
{
    if (readOnly)
        return;
    menu->addAction(renameAction);
    // Where removal is not allowed the entry is left out, while updateActions merely disables the
    // action.
    if (removalAllowed)
        menu->addAction(removeAction);
    menu->addAction(newFolderAction);
}

void VirtualTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event);
    QMenu menu(this);
    fillContextMenu(&menu);
    ModalRunner::exec(&menu, QCursor::pos());
}

void VirtualTreeView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // The constructor connects this signal to removeElements, so the current row may be gone
        // when emit returns.
        emit sig_keyDelete();
        event->ignore();
        break;
    case Qt::Key_Return:
        emit sig_keyReturn();
        break;
    case Qt::Key_F2:
        renameCurrent();
        break;
    default:
        break;
    }
    // Keys handled above still go on to the base class, which supplies moving with the arrows and
    // the rest of the standard behaviour.
    QTreeView::keyPressEvent(event);
}

void VirtualTreeView::setReadOnly(bool flag)
{
    readOnly = flag;
    if (flag) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setDragEnabled(false);
        setDragDropMode(QAbstractItemView::NoDragDrop);
    } else {
        setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
        setDragEnabled(true);
    }
}

void VirtualTreeView::setFileFilters(const QStringList &filters)
{
    // Filters add up over several calls. A bare "*" is replaced by the translated "Any files (*)"
    // entry.
    for (const QString &filter : filters)
        fileFilters.append(filter == QLatin1String("*") ? anyFilesFilter() : filter);
}

QString VirtualTreeView::anyFilesFilter()
{
    return QCoreApplication::translate("VirtualTreeView", "Any files (*)");
}

void VirtualTreeView::setSynchronizedPreviewImages(PreviewImagesWidget *list)
{
    synchronizedPreview = list;
    // UniqueConnection keeps a second call with the same list from connecting twice. Passing null
    // ends the synchronisation, because the slots test synchronizedPreview before using it.
    if (list)
        connect(list, &PreviewImagesWidget::virtualItemSelectionChanged, this,
                &VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged, Qt::UniqueConnection);
}

// With sorting off, rows stay at the index where they were inserted or found while the tree
// changes. endUpdate must follow on each path, so work with early returns, such as
// removeElementsChecked or createFolder, sits in a method of its own between the two calls.
void VirtualTreeView::beginUpdate()
{
    setSortingEnabled(false);
    setUpdatesEnabled(false);
}

void VirtualTreeView::endUpdate()
{
    // Turning sorting on sorts the rows at once by the header's current column. The pair keeps no
    // count: an inner endUpdate, such as the one in setRootNode while a drop adds files, turns
    // sorting and painting on for the outer block too.
    setSortingEnabled(true);
    setUpdatesEnabled(true);
}

// Rebuilds the rows from the nodes and does not take ownership of them. Passing the current root
// again shows nodes added to it meanwhile, as after an import; null leaves an empty tree.
// Selection and expanded folders are lost with the old rows.
void VirtualTreeView::setRootNode(VirtualFolderNode *node)
{
    beginUpdate();
    clear();
    root = node;
    if (root) {
        for (VirtualFolderNode *child = root->firstChild(); child; child = child->nextSibling()) {
            VirtualTreeViewItem *item = createItem(child);
            addTopLevelItem(item);
            if (item->isFolder())
                item->addChildItems(child);
        }
    }
    endUpdate();
}

void VirtualTreeView::loadVirtualDirectory(const QString &name, const QString &folder)
{
    auto *node = new VirtualFolderNode;
    node->load(name, folder, QStringLiteral("*"), QDir::Dirs);
    // The old rows point into the old root until this call clears them, so that root can be
    // deleted only afterwards.
    setRootNode(node);
    // The view is the only holder of a root it built itself.
    delete ownedRoot;
    ownedRoot = node;
}

void VirtualTreeView::refreshAllIcons()
{
    setUpdatesEnabled(false);
    // Sorts by column 0 in the header's current direction, whichever column was sorted before. The
    // loop then refreshes files at any depth, while folder rows keep their icons.
    sortItems(0, header()->sortIndicatorOrder());
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(topLevelItem(i));
        if (item->isFolder())
            item->refreshFileIcons();
        else
            item->refreshIcon();
    }
    setUpdatesEnabled(true);
}

VirtualTreeViewItem *VirtualTreeView::findItem(const QString &key) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(topLevelItem(i));
        if (item->isFolder()) {
            if (VirtualTreeViewItem *found = item->findItem(key))
                return found;
        } else if (item->key() == key) {
            return item;
        }
    }
    return nullptr;
}

void VirtualTreeView::selectKeys(const QStringList &keys)
{
    setUpdatesEnabled(false);
    const QSet<QString> wanted(keys.begin(), keys.end());
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(topLevelItem(i));
        if (item->isFolder()) {
            item->selectKeys(wanted);
        } else if (wanted.contains(item->key())) {
            item->setSelected(true);
            scrollToItem(item, QAbstractItemView::EnsureVisible);
        } else {
            item->setSelected(false);
        }
    }
    // With no current row, the last key supplies one if it has a row. updateActions keeps the
    // actions disabled as long as nothing is current.
    if (!currentItem() && !keys.isEmpty()) {
        if (VirtualTreeViewItem *item = findItem(keys.last())) {
            // Made current without touching the selection, which may hold several items.
            setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
            scrollToItem(item);
        }
    }
    setUpdatesEnabled(true);
}

// A selected folder stands for the files below it at any depth. A file selected together with its
// folder is listed twice, so a caller that needs distinct keys must filter them.
QStringList VirtualTreeView::selectedKeys() const
{
    QStringList keys;
    const QList<QTreeWidgetItem *> selected = selectedItems();
    for (QTreeWidgetItem *treeItem : selected) {
        auto *item = static_cast<VirtualTreeViewItem *>(treeItem);
        if (!item->isFolder()) {
            keys.append(item->key());
            continue;
        }
        QList<VirtualTreeViewItem *> files;
        item->collectFileItems(files);
        for (VirtualTreeViewItem *file : files)
            keys.append(file->key());
    }
    return keys;
}

// With emitSignals off the view's signals are blocked, which silences its own slots too:
// currentItemChanged does not run, so neither the actions nor the bound key are updated. The
// former blocking state is put back afterwards, so a block set by the caller survives. An unknown
// key clears the current row.
void VirtualTreeView::setCurrentKey(const QString &key, bool emitSignals)
{
    VirtualTreeViewItem *item = findItem(key);
    const bool wasBlocked = emitSignals ? signalsBlocked() : blockSignals(true);
    if (item) {
        selectKeys({key});
        setCurrentItem(item);
    } else {
        setCurrentItem(nullptr);
    }
    if (!emitSignals)
        blockSignals(wasBlocked);
}

// Gives the path of the current folder, or of the folder that holds the current file. A top-level
// file and a view without a current row both give an empty string.
QString VirtualTreeView::currentFolderKey() const
{
    auto *item = static_cast<VirtualTreeViewItem *>(currentItem());
    if (!item)
        return QString();
    if (item->isFolder())
        return item->fullFolderKey();
    if (auto *parentItem = static_cast<VirtualTreeViewItem *>(item->parent()))
        return parentItem->fullFolderKey();
    return QString();
}

// Lists the rows directly inside the current folder, or beside the current file; with nothing
// current, the top-level rows. identity receives an address that stands for the folder, or the
// view itself for the top level, so a caller can tell whether two results belong to the same
// folder.
QList<VirtualTreeViewItem *> VirtualTreeView::currentFolderItems(const void **identity) const
{
    auto *item = static_cast<VirtualTreeViewItem *>(currentItem());
    QTreeWidgetItem *folder = nullptr;
    if (item)
        folder = item->isFolder() ? item : item->parent();
    QList<VirtualTreeViewItem *> items;
    if (folder) {
        for (int i = 0; i < folder->childCount(); ++i)
            items.append(static_cast<VirtualTreeViewItem *>(folder->child(i)));
    } else {
        for (int i = 0; i < topLevelItemCount(); ++i)
            items.append(static_cast<VirtualTreeViewItem *>(topLevelItem(i)));
    }
    if (identity)
        *identity = folder ? static_cast<const void *>(folder) : static_cast<const void *>(this);
    return items;
}

// Tells the user the reason when it refuses, so callers simply return on false.
bool VirtualTreeView::checkPageSaved()
{
    if (pageSaved)
        return true;
    StylizedMessageBox::information(this, windowTitle(), tr("page have to be saved to perform this operation"),
                                    tr("Close this window and click on \"Save\"."), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return false;
}

// Deletes the node but not its row, which would then hold a dangling pointer: where a row exists,
// the caller must find it first and delete it, as removeKeys does. The root is refused, and so is
// a node that cannot be detached.
bool VirtualTreeView::removeNode(const QString &key)
{
    if (!root)
        return false;
    VirtualFolderNode *node = root->findByKey(key);
    if (!node || node == root || !node->detach())
        return false;
    delete node;
    return true;
}

bool VirtualTreeView::isImagesDirectory() const
{
    return root && root->key() == QLatin1String("vdir_my_images");
}

bool VirtualTreeView::isFilesDirectory() const
{
    return root && root->key() == QLatin1String("vdir_my_files");
}

void VirtualTreeView::removeElements()
{
    // Goes through the virtual removeCurrent, so a derived view changes what the delete key and
    // the action do by overriding that method.
    removeCurrent();
}

void VirtualTreeView::removeCurrent()
{
    if (!currentItem() || !removalAllowed)
        return;
    beginUpdate();
    removeElementsChecked();
    endUpdate();
}

void VirtualTreeView::cleanObsoleteElements()
{
    beginUpdate();
    cleanObsolete();
    endUpdate();
}

// Picks the lookup that fits the kind of tree. An empty list means either that the key is unused
// or that this kind of tree has no lookup, and removeElementsChecked then asks just its general
// question.
QStringList VirtualTreeView::pagesUsingKey(const QString &key)
{
    if (!project || !root)
        return {};
    if (isImagesDirectory()) {
        ImageReference reference(key);
        return project->getReferencingPages(&reference);
    }
    if (isFilesDirectory()) {
        // The link must be described as in isObsoleteKey, or the cleanup and the removal question
        // would disagree about which files are in use.
        HyperLink link;
        link.setLinkType(4);
        link.setUrl(key);
        return project->getLinkingPages(&link);
    }
    if (root->key() == QLatin1String("vdir_pages")) {
        PageReference reference(key);
        return project->getReferencingPages(&reference);
    }
    return {};
}

// Answers false without a project and for trees other than images and files, so cleanObsolete
// offers nothing for deletion there.
bool VirtualTreeView::isObsoleteKey(const QString &key)
{
    if (!project)
        return false;
    if (isImagesDirectory())
        return !project->resourceUsageIndex()->isUsed(key);
    if (isFilesDirectory()) {
        HyperLink link;
        link.setLinkType(4);
        link.setUrl(key);
        return !project->isLinkUsed(&link);
    }
    return false;
}

void VirtualTreeView::clearReferences(const QString &key)
{
    if (!project)
        return;
    // Changed pages are saved at once: the page files must not keep naming a deleted file.
    auto clearIn = [](WebPageData *page, SiteVisitor &visitor) {
        if (!page)
            return;
        // One visitor serves many pages, so its result is reset for each; otherwise a page after
        // the first changed one could be saved without need.
        visitor.setResult(false);
        page->acceptVisitor(&visitor);
        if (visitor.result())
            page->save();
    };
    if (isImagesDirectory()) {
        ImageReference target(key);
        SiteVisitor visitor;
        visitor.initResourceRemoval(&target);
        QSet<QString> pages;
        // The index hands back the pages affected by the removal, so the others need not be
        // visited. They come as a set without a fixed order, and sorting the names makes the order
        // of saving repeatable.
        project->resourceUsageIndex()->removeResource(key, &pages);
        QStringList names(pages.begin(), pages.end());
        names.sort();
        for (const QString &name : std::as_const(names))
            clearIn(project->getPage(name), visitor);
    } else if (isFilesDirectory()) {
        MultilangReference target(key);
        SiteVisitor visitor;
        visitor.initResourceRemoval(&target);
        project->visitSiteAndPages(&visitor, {});
        // Read before the page loop, because clearIn resets the same flag. The project is saved
        // last, and only if this visit changed something.
        const bool siteChanged = visitor.result();
        const QStringList names =
            project->getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
        for (const QString &name : names)
            clearIn(project->getPage(name), visitor);
        if (siteChanged)
            project->saveProjectOrTell();
    }
}

// Deletes the files on disk first, then what refers to them, and returns how many went. A key
// whose file cannot be deleted, which includes one already missing, keeps its references, its node
// and its row.
int VirtualTreeView::removeKeys(const QStringList &keys)
{
    // With no current row, Qt has no current position to move on when a row is deleted, so
    // currentItemChanged does not run in the middle of the removal.
    setCurrentItem(nullptr);
    setUpdatesEnabled(false);
    int count = 0;
    for (const QString &key : keys) {
        if (!QFile::remove(resourcesFolder + key))
            continue;
        ++count;
        clearReferences(key);
        // The item reads its key from the node: take it before the node goes.
        VirtualTreeViewItem *item = findItem(key);
        removeNode(key);
        delete item;
    }
    setUpdatesEnabled(true);
    return count;
}

// Compares addresses and does not read through wanted, which may point to a row already deleted.
// The walk keeps its own list of pending rows instead of recursing.
bool VirtualTreeView::containsItem(QTreeWidgetItem *wanted) const
{
    QList<QTreeWidgetItem *> pending;
    for (int i = 0; i < topLevelItemCount(); ++i)
        pending.append(topLevelItem(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem *item = pending.takeLast();
        if (item == wanted)
            return true;
        for (int i = 0; i < item->childCount(); ++i)
            pending.append(item->child(i));
    }
    return false;
}

// The list must not be empty. That also means a project exists, since pagesUsingKey finds nothing
// without one. The question names the first page, adds " ..." when there are more, and shows the
// page's snapshot if that file exists.
bool VirtualTreeView::askRemovalOfUsedKey(const QStringList &pages)
{
    QString snapshot;
    QString shownName;
    if (WebPageData *page = project->getPage(pages.first())) {
        snapshot = page->getSnapshotPath();
        shownName = page->getVirtualFileRecord().vName();
        if (pages.size() > 1)
            shownName += QStringLiteral(" ...");
    }
    // The page name goes in with the last arg call, so a "%1" inside it is not replaced. It is
    // escaped because the text is HTML.
    QString text = tr("Warning this element is used in %1 page(s)<br>%2<br>")
                       .arg(pages.size())
                       .arg(shownName.toHtmlEscaped());
    if (!snapshot.isEmpty() && QFile::exists(snapshot)) {
        // Asks the reader for the picture's size and fits it into 100 x 100 for the img tag: 800 x
        // 600 becomes 100 x 75.
        QSize size = QImageReader(snapshot).size();
        size.scale(100, 100, Qt::KeepAspectRatio);
        text = QStringLiteral("<table><tr><td>")
            + QStringLiteral("<img width=\"%1\" height=\"%2\"src=\"%3\">")
                  .arg(size.width())
                  .arg(size.height())
                  .arg(snapshot.toHtmlEscaped())
            + QStringLiteral("</td><td>") + text + QStringLiteral("</td></tr></table>");
    }
    const int answer = StylizedMessageBox::question(
        this, windowTitle(), text, tr("This element is used in your site\nDelele this used element ?"), QString(),
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
    return answer == QDialogButtonBox::Ok;
}

// Works in three stages: gather the rows and keys, ask the user, then delete and report. Nothing
// is changed before the last question is answered, so an early return leaves the tree as it was.
void VirtualTreeView::removeElementsChecked()
{
    if (!checkPageSaved())
        return;
    QList<VirtualTreeViewItem *> gathered;
    const QList<QTreeWidgetItem *> selection = selectedItems();
    for (QTreeWidgetItem *selected : selection) {
        auto *item = static_cast<VirtualTreeViewItem *>(selected);
        // A selected folder contributes the files below it and then itself. Sub-folders are not
        // gathered on their own account.
        if (item->isFolder())
            item->collectFileItems(gathered);
        gathered.append(item);
    }
    if (gathered.isEmpty())
        return;
    QList<VirtualTreeViewItem *> folders;
    QStringList keys;
    for (VirtualTreeViewItem *item : std::as_const(gathered)) {
        // A file chosen both by itself and through its folder must count once, or the second
        // attempt to delete it would find no file.
        if (item->isFolder())
            folders.append(item);
        else if (!keys.contains(item->key()))
            keys.append(item->key());
    }

    QStringList toDelete;
    bool confirmed = false;
    // A used file is offered for deletion when it is the single key, and the question about it
    // replaces the general one below. Among several keys the used ones are left out without
    // asking: of three files with one in use, two go into toDelete.
    for (const QString &key : std::as_const(keys)) {
        const QStringList pages = pagesUsingKey(key);
        if (pages.isEmpty()) {
            toDelete.append(key);
        } else if (keys.size() == 1) {
            if (!askRemovalOfUsedKey(pages))
                return;
            toDelete.append(key);
            confirmed = true;
        }
    }

    if (!confirmed) {
        QString text = tr("confirm delete this element(s)?:") + QStringLiteral("<br>");
        if (keys.size() + folders.size() > 1) {
            if (!keys.isEmpty()) {
                QString count;
                if (isImagesDirectory())
                    count = tr("%1 image(s)").arg(keys.size());
                else if (isFilesDirectory())
                    count = tr("%1 file(s)").arg(keys.size());
                else if (root && root->key() == QLatin1String("vdir_pages"))
                    count = tr("%1 page(s)").arg(keys.size());
                text += QStringLiteral("<b>") + count + QStringLiteral("</b>");
            }
            if (!folders.isEmpty())
                text += QStringLiteral("<br><b>") + tr("%1 folder(s)").arg(folders.size()) + QStringLiteral("</b>");
        }
        const int answer = StylizedMessageBox::information(
            this, windowTitle(), text, tr("This element will be permanently deleted from the resource library."),
            QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
        if (answer != QDialogButtonBox::Ok)
            return;
    }

    // Listeners would otherwise hear about selection changes while rows are still being deleted.
    // One forced signal follows when the tree is complete again.
    selectionSignalsHeld = true;
    int removed = removeKeys(toDelete);
    for (VirtualTreeViewItem *folder : std::as_const(folders)) {
        // A selected folder inside another one may already have gone with its empty parent's sub-folders.
        if (!containsItem(folder))
            continue;
        // The folder itself goes just when nothing is left in it; a file still in use, or one that
        // could not be deleted, keeps its folder.
        folder->removeEmptySubfolders();
        if (folder->childCount() > 0)
            continue;
        VirtualFolderNode *node = folder->folderNode();
        if (node->detach())
            delete node;
        delete folder;
        ++removed;
    }
    selectionSignalsHeld = false;
    if (removed > 0) {
        markTreeChanged();
        onItemSelectionChanged(true);
    }

    // Files and selected folders are counted alike: with 2 of 3 removed, the user reads "2/3" and
    // then that 1 was kept.
    const int total = gathered.size();
    QString summary = removed < 2 ? tr("%1/%2 element was removed").arg(removed).arg(total)
                                  : tr("%1/%2 elements was removed").arg(removed).arg(total);
    if (removed < total) {
        const int kept = total - removed;
        summary += QStringLiteral("<br />")
            + (kept < 2 ? tr("%1 element no removed because used in site").arg(kept)
                        : tr("%1 elements no removed because used in site").arg(kept));
    }
    StylizedMessageBox::information(this, windowTitle(), summary, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

// Looks at the files of the whole tree, whatever is selected. In trees other than images and files
// no key counts as obsolete, so they end at the first message.
void VirtualTreeView::cleanObsolete()
{
    if (!checkPageSaved() || !root)
        return;
    QStringList obsolete;
    const QStringList keys = root->fileKeys();
    for (const QString &key : keys) {
        if (isObsoleteKey(key))
            obsolete.append(key);
    }
    if (obsolete.isEmpty()) {
        StylizedMessageBox::information(this, windowTitle(), tr("no obsolete elements"), QString(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    const int answer = StylizedMessageBox::question(
        this, windowTitle(), tr("found %1 obsolete elements, confirm delete this ?").arg(obsolete.size()),
        tr("If you click on \"yes\", the elements will be permanently deleted."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes)
        return;
    const int removed = removeKeys(obsolete);
    // The index moves on only when the row stays: after a deletion the next row slides into the
    // same place.
    for (int i = 0; i < topLevelItemCount();) {
        auto *item = static_cast<VirtualTreeViewItem *>(topLevelItem(i));
        if (item->isFolder()) {
            item->removeEmptySubfolders();
            if (item->childCount() == 0) {
                VirtualFolderNode *node = item->folderNode();
                if (node->detach())
                    delete node;
                delete item;
                continue;
            }
        }
        ++i;
    }
    if (removed > 0)
        markTreeChanged();
    onItemSelectionChanged(true);
    StylizedMessageBox::information(this, windowTitle(), tr("%1 obsolete elements was removed").arg(removed),
                                    QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// Without force, a change is passed on just when this view has the focus. When the preview list
// drives selectKeys while holding the focus itself, the change is not sent back, and the two do
// not chase each other.
void VirtualTreeView::onItemSelectionChanged(bool force)
{
    if (selectionSignalsHeld)
        return;
    if (force || hasFocus())
        emit virtualItemSelectionChanged(force);
}

void VirtualTreeView::onItemSelectionChanged()
{
    onItemSelectionChanged(false);
}

void VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged()
{
    if (synchronizedPreview)
        selectKeys(synchronizedPreview->selectedKeys());
}

// The success flag is ignored because a run that ended early may still have inserted images, and
// those have to be shown. With no inserted record the tree is left alone.
void VirtualTreeView::loadingImagesFinished(bool success, QVector<InfoInsertion> &inserted)
{
    Q_UNUSED(success);
    if (inserted.isEmpty())
        return;
    QStringList keys;
    for (const InfoInsertion &info : inserted)
        keys.append(info.key);
    const QString last = keys.last();
    markTreeChanged();
    // The rebuild deletes the old rows, so the last inserted image is looked up by its key
    // afterwards. It becomes current before selectKeys, which then sets the selection for the
    // whole batch.
    setRootNode(root);
    if (!last.isEmpty()) {
        if (VirtualTreeViewItem *item = findItem(last))
            setCurrentItem(item);
    }
    selectKeys(keys);
    onItemSelectionChanged(true);
}

void VirtualTreeView::onItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column);
    auto *virtualItem = dynamic_cast<VirtualTreeViewItem *>(item);
    if (virtualItem && !virtualItem->isFolder())
        emit sig_keyDoubleClic();
}

void VirtualTreeView::onItemCollapsed(QTreeWidgetItem *item)
{
    if (auto *virtualItem = dynamic_cast<VirtualTreeViewItem *>(item))
        virtualItem->refreshFolderIcon();
}

void VirtualTreeView::onItemExpanded(QTreeWidgetItem *item)
{
    if (auto *virtualItem = dynamic_cast<VirtualTreeViewItem *>(item))
        virtualItem->refreshFolderIcon();
}

void VirtualTreeView::currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    Q_UNUSED(previous);
    updateActions();
    auto *item = dynamic_cast<VirtualTreeViewItem *>(current);
    // Focus is again the test for a change made in this view; one that comes from elsewhere is not
    // pushed on to the preview. A folder or a missing row clears the preview's current item or
    // finds no thumbnail for its key.
    if (hasFocus() && synchronizedPreview) {
        PreviewImageItem *thumbnail = item ? synchronizedPreview->findItem(item->key()) : nullptr;
        synchronizedPreview->setCurrentItem(thumbnail);
    }
    if (!item)
        return;
    // The bound string must outlive the binding. A folder empties it; when there is no current row
    // the method has already returned, and the string keeps its last value.
    if (boundCurrentKey)
        *boundCurrentKey = item->isFolder() ? QString() : item->key();
    emit sig_current_changed(item);
}

// Folder tree editing

void VirtualTreeView::createNewFolder()
{
    // createFolder can return early, so the update block is opened and closed here. endUpdate also
    // sorts the new folder into place.
    beginUpdate();
    createFolder();
    endUpdate();
    markTreeChanged();
    onItemSelectionChanged(true);
}

void VirtualTreeView::createFolder()
{
    // "&" is replaced first, because the replacement for "/" contains one itself. A slash must not
    // stay in the name, since it separates folders in a path.
    const QString base = tr("New Folder").replace(QLatin1Char('&'), QLatin1String("&amp;"))
                             .replace(QLatin1Char('/'), QLatin1String("&#47;"));
    QSet<QString> taken{base + QLatin1String(" ()")};
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(topLevelItem(i));
        if (item->isFolder())
            taken.insert(item->text(0));
    }
    QString name;
    // Takes the lowest number that is free among the top-level folders: beside "New Folder (0)"
    // and "New Folder (1)" the new one gets "(2)".
    for (int number = 0;; ++number) {
        name = base + QLatin1String(" (") + QString::number(number) + QLatin1Char(')');
        if (!taken.contains(name))
            break;
    }
    auto *current = static_cast<VirtualTreeViewItem *>(currentItem());
    VirtualTreeViewItem *parentItem = nullptr;
    // The new folder goes into the current folder or beside the current file. Without a parent row
    // it goes to the top level, under the root node.
    if (current)
        parentItem = current->isFolder() ? current : static_cast<VirtualTreeViewItem *>(current->parent());
    VirtualFolderNode *parentNode = parentItem ? parentItem->folderNode() : root;
    if (!parentNode)
        return;
    auto *node = new VirtualFolderNode(parentNode, name, QString(), true, 0);
    VirtualTreeViewItem *item = createItem(node);
    if (parentItem)
        parentItem->addChild(item);
    else
        addTopLevelItem(item);
    setCurrentItem(item);
}

void VirtualTreeView::renameCurrent()
{
    // The view takes the focus before the editor opens in it. The typed name comes back through
    // commitData and then onItemChanged.
    setFocus(Qt::OtherFocusReason);
    if (QTreeWidgetItem *item = currentItem())
        editItem(item, 0);
}

// Runs for names set by the program as well as by the user. It first brings the text into a form
// that can be stored, then writes it to the row and the node, and reports a change of the site
// only for a typed name that differs.
void VirtualTreeView::onItemChanged(QTreeWidgetItem *treeItem, int column)
{
    auto *item = dynamic_cast<VirtualTreeViewItem *>(treeItem);
    if (!item)
        return;
    if (column > 0) {
        item->updateColumn(column);
        return;
    }
    if (column != 0)
        return;
    QString text = item->text(0);
    // A slash would look like a folder boundary in fullFolderKey, so "a/b" becomes "a_b".
    text.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (text.isEmpty()) {
        text = item->getStoredName();
        if (text.isEmpty())
            text = item->isFolder() ? QStringLiteral("???") : item->key();
    }
    if (!item->isFolder()) {
        const QString suffix = QFileInfo(item->key()).suffix();
        // With keepExtension the suffix of the key wins: for a png file, both "beach.jpg" and
        // "beach" become "beach.png". Without it the suffix is hidden: "beach.png" loses 3 letters
        // and the dot and shows as "beach".
        if (keepExtension && !text.endsWith(suffix)) {
            const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
            if (dot >= 0)
                text = text.left(dot) + QLatin1Char('.') + suffix;
            else
                text += QLatin1Char('.') + suffix;
        } else if (!keepExtension && text.endsWith(QLatin1Char('.') + suffix)) {
            text.chop(suffix.size() + 1);
        }
    } else if (item->getStoredName() != text) {
        item->setStoredName(text);
    }
    // setText enters this method again with the corrected text, which needs no further change.
    // That inner call stores the name in the node, so the outer one finds it equal and the change
    // is reported once.
    if (item->text(0) != text)
        item->setText(0, text);
    // The program sets names too (a page listed by its file name shows without the extension):
    // only the one the user typed is a change of the site.
    const bool renamed = committingName && item->folderNode()->name() != text;
    item->folderNode()->setName(text);
    if (renamed)
        markTreeChanged();
}

void VirtualTreeView::commitData(QWidget *editor)
{
    // Qt writes the editor's text into the row during this call, and itemChanged arrives before it
    // returns. The flag thus tells onItemChanged that the name was typed.
    committingName = true;
    QTreeWidget::commitData(editor);
    committingName = false;
}

void VirtualTreeView::markTreeChanged()
{
    // A change concerns the project only if this very root is the one registered there under its
    // key; a directory the view loaded for itself is left out. Image and file trees are saved at
    // once, while others just mark the site as modified.
    if (!project || !root || root == ownedRoot || project->virtualDirectory(root->key()) != root)
        return;
    if (isImagesDirectory() || isFilesDirectory())
        project->saveProjectOrTell();
    else
        project->markSiteModified();
}

void VirtualTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Noted when the drag enters, because dragMoveEvent makes the row under the pointer current
    // and so changes the selection. A drag from outside fills this list too, which is why
    // moveDroppedItems looks for URLs first.
    draggedItems = selectedItems();
    event->accept();
}

void VirtualTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (QTreeWidgetItem *item = itemAt(event->position().toPoint()))
        setCurrentItem(item);
    event->accept();
}

void VirtualTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    Q_UNUSED(event);
    // The rows may be deleted before the next drag, so their addresses are not kept.
    draggedItems.clear();
}

// Takes the place of Qt's own drop handling, so that rows and nodes move together.
// moveDroppedItems has many early returns; clearing the list and closing the update block here
// covers them too.
void VirtualTreeView::dropEvent(QDropEvent *event)
{
    beginUpdate();
    moveDroppedItems(event);
    draggedItems.clear();
    endUpdate();
    onItemSelectionChanged(true);
}

// Refuses the data, so that Qt does not create rows from it; a row in this tree needs a node
// behind it.
bool VirtualTreeView::dropMimeData(QTreeWidgetItem *parent, int index, const QMimeData *data, Qt::DropAction action)
{
    Q_UNUSED(parent);
    Q_UNUSED(index);
    Q_UNUSED(data);
    Q_UNUSED(action);
    return false;
}

// Handles two kinds of drop. URLs are added as resources; otherwise the rows noted in
// dragEnterEvent move to the folder under the pointer, provided they share one parent.
void VirtualTreeView::moveDroppedItems(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (mime && mime->hasUrls()) {
        if (readOnly)
            return;
        QStringList paths;
        for (const QUrl &url : mime->urls()) {
            if (!url.isLocalFile())
                continue;
            const QFileInfo info(url.toLocalFile());
            if (!info.isDir()) {
                paths.append(info.filePath());
                continue;
            }
            // A dropped folder stands for the files directly inside it, in name order; its
            // sub-folders are not entered.
            const QFileInfoList files =
                QDir(info.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo &file : files)
                paths.append(file.absoluteFilePath());
        }
        if (!paths.isEmpty())
            addResources(paths);
        return;
    }
    if (!root || draggedItems.isEmpty())
        return;
    auto *target = static_cast<VirtualTreeViewItem *>(itemAt(event->position().toPoint()));
    // Dropping on a file means the folder that holds it. A null target stands for the top level
    // from here on.
    if (target && !target->isFolder())
        target = static_cast<VirtualTreeViewItem *>(target->parent());
    QTreeWidgetItem *sourceParent = draggedItems.first()->parent();
    for (QTreeWidgetItem *dragged : std::as_const(draggedItems)) {
        // A row dropped on itself counts as dropped on the folder it is in, which the steps below
        // turn into a move one level up. At the top level there is nowhere to go, and nothing
        // happens.
        if (dragged == target) {
            target = static_cast<VirtualTreeViewItem *>(target->parent());
            break;
        }
        if (dragged->parent() != sourceParent)
            return;
    }
    if (!sourceParent && !target)
        return;
    // Dropping rows on the folder they are already in moves them out of it: from "a/b/" dropped on
    // "b" they go to "a", and from a top-level folder they go to the top level.
    if (target && target == sourceParent)
        target = static_cast<VirtualTreeViewItem *>(target->parent());
    // A folder never goes into itself or below itself.
    for (QTreeWidgetItem *above = target; above; above = above->parent()) {
        if (draggedItems.contains(above))
            return;
    }
    auto *sourceItem = static_cast<VirtualTreeViewItem *>(sourceParent);
    VirtualFolderNode *sourceNode = sourceItem ? sourceItem->folderNode() : root;
    QList<VirtualTreeViewItem *> moved;
    for (QTreeWidgetItem *dragged : std::as_const(draggedItems)) {
        auto *item = static_cast<VirtualTreeViewItem *>(dragged);
        // The index is looked up afresh for each row, because taking out earlier ones shifts it.
        // If the node cannot be removed from its parent the row stays as well, so the two trees
        // keep the same shape.
        const int index = sourceParent ? sourceParent->indexOfChild(item) : indexOfTopLevelItem(item);
        if (index < 0)
            continue;
        if (!sourceNode->removeChild(item->folderNode()))
            continue;
        if (sourceParent)
            sourceParent->takeChild(index);
        else
            takeTopLevelItem(index);
        moved.append(item);
    }
    if (target) {
        // dragMoveEvent made the target current and with it selected; this is undone so that the
        // selection shows the moved rows.
        target->setSelected(false);
        if (currentItem() == target)
            setCurrentItem(nullptr);
        target->setExpanded(true);
    }
    VirtualFolderNode *targetNode = target ? target->folderNode() : root;
    for (VirtualTreeViewItem *item : std::as_const(moved)) {
        if (target)
            target->addChild(item);
        else
            addTopLevelItem(item);
        targetNode->appendChild(item->folderNode());
        item->setSelected(true);
    }
    if (!moved.isEmpty())
        markTreeChanged();
}

void VirtualTreeView::addNewResources()
{
    chooseFilesToAdd();
}

void VirtualTreeView::chooseFilesToAdd()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    UserSettings *user = settings ? settings->getCurrentUserSettings() : nullptr;
    const bool images = isImagesDirectory();
    QString folder;
    QStringList filters;
    QString caption;
    if (images) {
        folder = chooserStartFolder(PicturesFolder, user ? user->getLastImageFolder() : QString());
        // Builds a filter such as "Images (*.png *.jpg )", with a space after each format.
        QString filter = QStringLiteral("Images (");
        for (const QString &format : ApplicationSettings::getReadableImageFormats())
            filter += QStringLiteral("*.") + format + QLatin1Char(' ');
        filters.append(filter + QLatin1Char(')'));
        caption = tr("Choose images to open");
    } else {
        folder = chooserStartFolder(DocumentsFolder, user ? user->getLastFileFolder() : QString());
        filters.append(anyFilesFilter());
        if (!fileFilters.isEmpty())
            filters = fileFilters;
        caption = tr("Choose files to open");
    }
    // A fixed browseFolder wins over the user's last folder, and the folder chosen then is not
    // remembered below.
    if (!browseFolder.isEmpty())
        folder = browseFolder;
    const QStringList chosen =
        ModalRunner::getOpenFileNames(this, caption, folder, filters.join(QLatin1Char('\n')));
    QStringList paths;
    for (const QString &path : chosen) {
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    if (paths.isEmpty())
        return;
    if (browseFolder.isEmpty() && user) {
        const QString last = QFileInfo(paths.last()).absolutePath();
        if (images)
            user->setLastImageFolder(last);
        else
            user->setLastFileFolder(last);
    }
    if (images)
        addImages(paths);
    else
        addFiles(paths);
}

// False for a view without a root or of another kind, and also when the importer accepts none of
// the paths.
bool VirtualTreeView::addResources(const QStringList &paths)
{
    if (!root)
        return false;
    if (isImagesDirectory())
        return addImages(paths);
    if (isFilesDirectory())
        return addFiles(paths);
    return false;
}

bool VirtualTreeView::addImages(const QStringList &paths)
{
    QString folderKey;
    bool pattern = false;
    // A single image goes into the current folder, or gets an empty folder key if no folder is
    // current. Several go into an import folder whose name is completed below. The number of paths
    // decides this before files that are not images are dropped.
    if (paths.size() == 1) {
        auto *current = static_cast<VirtualTreeViewItem *>(currentItem());
        if (current && current->isFolder())
            folderKey = current->fullFolderKey();
    } else if (paths.size() > 1) {
        folderKey = QCoreApplication::translate("AsyncImageInsertion", "Image import (%1)");
        pattern = true;
    }
    QStringList images;
    for (const QString &path : paths) {
        if (!QImageReader::imageFormat(path).isEmpty())
            images.append(path);
    }
    if (images.isEmpty())
        return false;
    // A folder of the user's own may hold "%1" in its name: only the import pattern takes the checksum.
    if (pattern)
        folderKey = folderKey.arg(AsyncImageInsertion::folderLabelText(images));
    QVector<InfoInsertion> records;
    for (const QString &image : std::as_const(images)) {
        InfoInsertion info;
        info.sourcePath = image;
        info.virtualFolder = folderKey;
        info.destinationFolder = resourcesFolder;
        records.append(info);
    }
    bool success = false;
    QVector<InfoInsertion> results;
    {
        // The inner block ends the task before the tree is rebuilt, so the results are copied out
        // first.
        AsyncImageInsertion task(nullptr, records, root);
        success = task.execWithProgress(this);
        results = task.results();
    }
    loadingImagesFinished(success, results);
    return true;
}

// Copies one file at a time and keeps handling events, so the progress box can be used to stop.
// Each file gets its node first and its bytes second, so a failed or stopped copy must take the
// node away again. Once there were paths to work on it returns true, even if some files were not
// copied.
bool VirtualTreeView::addFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return false;
    FileSystemUtil::mkpath(resourcesFolder);
    auto *copier = new QtFileCopier(this);
    connect(copier, &QtFileCopier::dataTransferProgress, this, &VirtualTreeView::localCopy_dataTransferProgress);
    int finishedId = -1;
    bool finishedWithError = false;
    bool settled = true;
    // Both lambdas hold references to local variables, so the copier must be deleted before this
    // method returns, as happens after the loop.
    connect(copier, &QtFileCopier::finished, this, [&](int id, bool error) {
        finishedId = id;
        finishedWithError = error;
    });
    connect(copier, &QtFileCopier::done, this, [&](bool) { settled = true; });

    auto *box = new QMessageBox(this);
    box->setStandardButtons(QMessageBox::Close);
    connect(box->button(QMessageBox::Close), &QAbstractButton::clicked, this, &VirtualTreeView::stopFileCopy);
    box->setWindowTitle(tr("File copy"));
    box->setTextFormat(Qt::RichText);

    int copied = 0;
    const int total = int(paths.size());
    copyAborted = false;
    ProjectFileRegistry *registry = project ? project->fileRegistry() : nullptr;
    QString lastKey;
    QStringList notCopied;
    // The four values are filled in by a single arg call, which does not search inserted text
    // again, so a file called "%2" keeps its name.
    const QString pattern = tr("Load file (%1/%2) (%4%)<br>'%3'");

    for (const QString &path : paths) {
        const QFileInfo source(path);
        InfoInsertion info;
        info.sourcePath = path;
        info.destinationFolder = resourcesFolder;
        info.sourceFileName = source.fileName();
        info.checksumPath = path;
        QString stored = sanitizeResourceFileName(info.sourceFileName);
        info.destinationPath = resourcesFolder + stored;
        // Three cases follow. Equal bytes under a name the tree knows need no work. Equal bytes
        // without a node keep the name, and the file is registered and written again. A name held
        // by other bytes, or by a node whose file is missing, is replaced by a free one.
        const bool sameBytes =
            QFileInfo(info.destinationPath).isFile() && FileSystemUtil::equalFiles(path, info.destinationPath);
        const bool nameInTree = root && root->findByKey(stored);
        bool alreadyHeld = false;
        if (sameBytes) {
            // Found by its name even where the tree holds no checksum for it.
            alreadyHeld = nameInTree;
        } else if (nameInTree || QFileInfo::exists(info.destinationPath)) {
            // A name held by other bytes takes the next free name, so the earlier file stays as it was.
            const QFileInfo name(stored);
            // Names come from the disk, hidden entries included, and from the tree, because a key
            // can be taken while its file is missing.
            QStringList taken = QDir(resourcesFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
            if (root)
                taken += root->fileKeys();
            stored = FileSystemUtil::uniqueFileName(resourcesFolder, name.completeBaseName(), name.suffix(), &taken);
            info.destinationPath = resourcesFolder + stored;
        }
        const QString escapedName = info.sourceFileName.toHtmlEscaped();
        const QString number = QString::number(copied + 1);
        box->setText(pattern.arg(number, QString::number(total), escapedName, QStringLiteral("0")));
        box->show();

        // The key is not set before this call; the later steps use it to take the node away again,
        // to fill the registry and to find the row.
        if (alreadyHeld || !registerInsertedFile(root, info, info.sourceFileName, false))
            continue;
        // Cleared before the copy starts, so that a result from an earlier file is not taken for
        // this one.
        finishedId = -1;
        const int id = copier->copy(path, info.destinationPath,
                                   QtFileCopier::Force | QtFileCopier::NeverAsk | QtFileCopier::FollowLinks);
        if (id < 0) {
            removeNode(info.key);
            notCopied.append(info.sourceFileName);
            continue;
        }
        settled = false;
        copiedBytes = 0;
        const qint64 size = source.size();
        // The loop relies on waitProcessingEvents to let the copier's signals and the box's button
        // through, which change finishedId, copiedBytes and copyAborted. An empty file counts as
        // 100 percent, which avoids a division by zero; 512 of 2048 bytes give 25.
        while (finishedId != id && !copyAborted) {
            const int percent = size > 0 ? int(qRound64(double(copiedBytes) * 100.0 / double(size))) : 100;
            box->setText(pattern.arg(number, QString::number(total), escapedName, QString::number(percent)));
            waitProcessingEvents(150);
        }
        if (copyAborted && finishedId != id) {
            // After the cancel, the copier gets time to report that it is done before the partial
            // file is deleted. The wait is bounded: it also ends when the returned amounts add up
            // to 10000.
            copier->cancelAll();
            for (int waited = 0; !settled && waited < 10000;)
                waited += waitProcessingEvents(20);
        }
        // A finish without error is not enough: the size on disk must equal the source's as well.
        // A file that finished just as the user stopped is dropped too.
        const bool good = finishedId == id && !finishedWithError && !copyAborted
            && QFileInfo(info.destinationPath).size() == size;
        if (!good) {
            // Neither node nor file stays for a file that was not copied whole.
            removeNode(info.key);
            QFile::remove(info.destinationPath);
            // A stop by the user is no copy failure, so the interrupted file is not listed in the
            // closing message.
            if (!copyAborted)
                notCopied.append(info.sourceFileName);
        } else {
            ++copied;
            lastKey = info.key;
            if (registry) {
                ProjectFileEntry entry;
                entry.setKey(info.key);
                entry.setFileSource(path);
                registry->insert(entry);
            }
        }
        if (copyAborted)
            break;
    }
    // Saved once for the whole batch, also after a stop, so files copied before it keep their
    // entries.
    if (registry)
        registry->save();
    if (copied > 0)
        markTreeChanged();
    setRootNode(root);
    if (!lastKey.isEmpty()) {
        if (VirtualTreeViewItem *item = findItem(lastKey))
            setCurrentItem(item);
    }
    delete copier;
    box->close();
    delete box;
    if (!notCopied.isEmpty()) {
        QStringList names;
        for (const QString &name : std::as_const(notCopied))
            names.append(name.toHtmlEscaped());
        ModalRunner::message(QMessageBox::Warning, this, tr("File copy"),
                             tr("These files could not be copied:<br>%1").arg(names.join(QStringLiteral("<br>"))));
    }
    return true;
}

void VirtualTreeView::stopFileCopy()
{
    // Sets the flag that the loop in addFiles tests; the cancelling and the cleanup happen there.
    copyAborted = true;
}

void VirtualTreeView::localCopy_dataTransferProgress(int id, qint64 bytes)
{
    Q_UNUSED(id);
    // One file is copied at a time, so the id is not needed to tell whose bytes these are.
    // addFiles sets the count back to 0 for the next file.
    copiedBytes = bytes;
}
