#include "resources/VirtualTreeView.h"

#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "util/FileSystemUtil.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QSet>
#include <QStyle>

namespace {

QIcon standardIcon(QStyle::StandardPixmap kind)
{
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
    VirtualTreeViewItem::refreshIcon();
    const VirtualFileRecord record = node->toRecord();
    if (folder) {
        QString path = record.vPath();
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        storedName = slash > 0 ? path.mid(slash + 1) : path;
    } else {
        storedName = record.vName();
    }
    setData(0, Qt::DisplayRole, storedName);
    const QFileInfo info(view->getResourcesFolder() + record.name());
    size = info.size();
    lastModified = info.lastModified();
    for (int column = 1; column <= 3; ++column)
        VirtualTreeViewItem::updateColumn(column);
}

VirtualTreeViewItem::~VirtualTreeViewItem() = default;

QString VirtualTreeViewItem::key() const
{
    return node->key();
}

QString VirtualTreeViewItem::name() const
{
    return node->name();
}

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
    if (folder)
        setIcon(0, VirtualTreeView::folderIcon(treeWidget() && isExpanded()));
}

void VirtualTreeViewItem::refreshIcon()
{
    refreshFolderIcon();
    if (!folder)
        setIcon(0, VirtualTreeView::fileIcon());
}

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

void VirtualTreeViewItem::addChildItems(VirtualFolderNode *parentNode)
{
    for (VirtualFolderNode *child = parentNode->firstChild(); child; child = child->nextSibling()) {
        VirtualTreeViewItem *item = view->createItem(child);
        addChild(item);
        if (item->isFolder())
            item->addChildItems(child);
    }
}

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

VirtualTreeView::VirtualTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    project = WebProject::currentProject();
    setReadOnly(true);
    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemCollapsed, this, &VirtualTreeView::onItemCollapsed);
    connect(this, &QTreeWidget::itemExpanded, this, &VirtualTreeView::onItemExpanded);
    connect(this, &QTreeWidget::currentItemChanged, this, &VirtualTreeView::currentItemChanged);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &VirtualTreeView::onItemDoubleClicked);
    setFontPixelSize(this, 11);
}

VirtualTreeView::~VirtualTreeView() = default;

QIcon VirtualTreeView::folderIcon(bool open)
{
    static const QIcon opened = standardIcon(QStyle::SP_DirOpenIcon);
    static const QIcon closed = standardIcon(QStyle::SP_DirClosedIcon);
    return open ? opened : closed;
}

QIcon VirtualTreeView::fileIcon()
{
    static const QIcon icon = standardIcon(QStyle::SP_FileIcon);
    return icon;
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

void VirtualTreeView::beginUpdate()
{
    setSortingEnabled(false);
    setUpdatesEnabled(false);
}

void VirtualTreeView::endUpdate()
{
    setSortingEnabled(true);
    setUpdatesEnabled(true);
}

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
    if (!currentItem() && !keys.isEmpty()) {
        if (VirtualTreeViewItem *item = findItem(keys.last())) {
            setCurrentItem(item);
            scrollToItem(item);
        }
    }
    setUpdatesEnabled(true);
}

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
    if (auto *item = dynamic_cast<VirtualTreeViewItem *>(current))
        emit sig_current_changed(item);
}
