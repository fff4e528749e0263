/*
 * Edits a menu as a tree of items and keeps the items, the menu data and the label records of
 * several languages in step. setData names the component and its languages, then setXmlValue
 * parses the text, rebuilds the items and hands out the labels. Labels have no key to their item:
 * they are matched by position in a parent-first walk, so reading and writing must visit the items
 * in the same order. emitValue goes the other way, refilling the label records and sending the
 * tree as text. A drop calls emitValue itself; addFolder and removeCurrentItem leave that to their
 * caller.
 */
#include "components/dynmenu/DynMenuTreeView.h"

#include "components/dynmenu/VrenkDataDynMenu.h"
#include "components/dynmenu/VrenkLanguageDataDynMenu.h"
#include "model/WebProject.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>

DynMenuTreeViewItem::DynMenuTreeViewItem(QTreeWidgetItem *parent)
    : QTreeWidgetItem(parent)
{
    // A parent that is in no tree widget gives no style to take the icon from.
    if (QTreeWidget *tree = treeWidget())
        setIcon(0, tree->style()->standardIcon(QStyle::SP_DirIcon));
}

DynMenuTreeViewItem::~DynMenuTreeViewItem() = default;

// Sorting goes by the order number and not by the text. The cast is unchecked, so the tree must
// hold items of this class only.
bool DynMenuTreeViewItem::operator<(const QTreeWidgetItem &other) const
{
    return orderKey < static_cast<const DynMenuTreeViewItem &>(other).orderKey;
}

QString DynMenuTreeViewItem::labelKey(const QString &language)
{
    // The empty code gets a key of its own, "#"; other codes are used as they are.
    return language.isEmpty() ? QStringLiteral("#") : language;
}

MenuItemLabelData DynMenuTreeViewItem::labelData(const QString &language) const
{
    // A language without an entry yields a default label, not an error.
    return labels.value(labelKey(language));
}

void DynMenuTreeViewItem::setLabelData(const MenuItemLabelData &label, const QString &language)
{
    labels.insert(labelKey(language), label);
}

DynMenuTreeView::DynMenuTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
}

DynMenuTreeView::~DynMenuTreeView() = default;

// Must come before setXmlValue, which does nothing without an item tree. The data is referenced,
// not owned, so it has to outlive its use here. With working language "en" and the codes en, fr,
// de, the other languages become fr and de.
void DynMenuTreeView::setData(VrenkDataDynMenu *data, const QString &workingLanguage, const QStringList &languages)
{
    componentData = data;
    itemTree = data ? &data->menu_data : nullptr;
    language = workingLanguage;
    otherLanguages.clear();
    for (const QString &code : languages) {
        if (code != language)
            otherLanguages.append(code);
    }
}

void DynMenuTreeView::setXmlValue(const QString &text)
{
    // Empty text is ignored and does not empty the menu.
    if (text.isEmpty() || !itemTree)
        return;
    itemTree->clear();
    itemTree->fromString(text, QStringLiteral("dump"));
    // Without an open project the menu data is already replaced, but the items on display stay as
    // they were.
    if (!WebProject::currentProject())
        return;
    rebuildItems();
    if (componentData) {
        loadLabels(componentData->getLanguageData(language), language);
        for (const QString &code : std::as_const(otherLanguages))
            loadLabels(componentData->getLanguageData(code), code);
    }
    updateDisplayTree(treeRoot);
}

void DynMenuTreeView::rebuildItems()
{
    clear();
    // clear() has deleted the old root along with its children, so the pointer must not be used
    // again.
    treeRoot = nullptr;
    treeRoot = new DynMenuTreeViewItem(invisibleRootItem());
    treeRoot->setIcon(0, QIcon());
    treeRoot->setText(0, tr("Menu"));
    // Counts skipped nodes too: if the second of three is invalid, the others get 0 and 2. The gap
    // does no harm, as the numbers are only compared.
    int i = 0;
    for (const WebCompItemMenuData &node : std::as_const(itemTree->childs())) {
        if (node.isValid()) {
            auto *item = new DynMenuTreeViewItem(treeRoot);
            readNode(item, node);
            item->setOrder(i);
        }
        ++i;
    }
    sortItems(0, Qt::AscendingOrder);
    expandAll();
}

void DynMenuTreeView::readNode(DynMenuTreeViewItem *item, const WebCompItemMenuData &node)
{
    item->setLinkData(node.data());
    int i = 0;
    for (const WebCompItemMenuData &child : std::as_const(node.childs())) {
        if (child.isValid()) {
            auto *childItem = new DynMenuTreeViewItem(item);
            readNode(childItem, child);
            childItem->setOrder(i);
        }
        ++i;
    }
}

// Labels are kept under the code they were asked for: on a page of one language the empty code
// finds the default language's record, whose own code differs.
void DynMenuTreeView::loadLabels(VrenkLanguageDataDynMenu *record, const QString &code)
{
    // With no items under the root there is nothing to attach labels to.
    if (!record || !treeRoot || treeRoot->childCount() == 0)
        return;
    const QVector<MenuItemLabelData> &list = record->labels();
    // One position runs through all the top-level items, so each subtree goes on where the one
    // before it stopped.
    auto position = list.constBegin();
    const auto end = list.constEnd();
    for (int i = 0; i < treeRoot->childCount(); ++i)
        takeLabels(treeRoot->child(i), code, position, end);
}

// Gives the item the next label, then its children, before the next sibling's turn. For A with
// children B and C, followed by D, labels 0 to 3 go to A, B, C, D. When the list ends early, the
// remaining items get no label for this code. appendLabels writes in this same order; changing one
// alone would shift labels to other items.
void DynMenuTreeView::takeLabels(QTreeWidgetItem *item, const QString &code,
                                 QVector<MenuItemLabelData>::const_iterator &position,
                                 QVector<MenuItemLabelData>::const_iterator end)
{
    if (position == end)
        return;
    static_cast<DynMenuTreeViewItem *>(item)->setLabelData(*position, code);
    ++position;
    for (int i = 0; i < item->childCount(); ++i)
        takeLabels(item->child(i), code, position, end);
}

void DynMenuTreeView::updateDisplayTree(QTreeWidgetItem *item)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        updateDisplay(item->child(i));
        updateDisplayTree(item->child(i));
    }
}

void DynMenuTreeView::updateDisplay(QTreeWidgetItem *item)
{
    // The root stands for no menu node and keeps its "Menu" text.
    if (!item || item == treeRoot)
        return;
    // The whole label: the cut one is what the page shows, the editor shows all of it.
    item->setText(0, static_cast<DynMenuTreeViewItem *>(item)->labelData(language).label());
}

void DynMenuTreeView::emitValue()
{
    if (!treeRoot)
        return;
    // Built afresh from the items in their present child order; the root itself is not written,
    // only what lies below it.
    MenuItemTree tree;
    for (int i = 0; i < treeRoot->childCount(); ++i) {
        WebCompItemMenuData &node = tree.addChild(WebCompItemMenuData());
        writeNode(static_cast<DynMenuTreeViewItem *>(treeRoot->child(i)), node);
    }
    if (componentData) {
        // The labels are stored before the signal goes out, so a receiver finds them matching the
        // new shape. The working language comes last: should two codes lead to the same record,
        // its labels are the ones that remain.
        const QStringList codes = QStringList(otherLanguages) << language;
        for (const QString &code : codes) {
            VrenkLanguageDataDynMenu *record = componentData->getLanguageData(code);
            if (!record)
                continue;
            record->clearLabels();
            for (int i = 0; i < treeRoot->childCount(); ++i)
                appendLabels(treeRoot->child(i), record, code);
        }
    }
    emit valueXmlChanged(tree.toString(QStringLiteral("dump"), true));
}

void DynMenuTreeView::writeNode(DynMenuTreeViewItem *item, WebCompItemMenuData &node) const
{
    node.setData(item->linkData());
    for (int i = 0; i < item->childCount(); ++i) {
        WebCompItemMenuData &childNode = node.addChild(WebCompItemMenuData());
        writeNode(static_cast<DynMenuTreeViewItem *>(item->child(i)), childNode);
    }
}

void DynMenuTreeView::appendLabels(QTreeWidgetItem *item, VrenkLanguageDataDynMenu *record,
                                   const QString &code) const
{
    // Appended even when the item has no label in this language: leaving it out would move every
    // later label up by one item.
    record->appendLabel(static_cast<DynMenuTreeViewItem *>(item)->labelData(code));
    for (int i = 0; i < item->childCount(); ++i)
        appendLabels(item->child(i), record, code);
}

// Makes the order numbers equal to the child positions, so that a following sort keeps the present
// sequence.
void DynMenuTreeView::renumberChildren(QTreeWidgetItem *item)
{
    for (int i = 0; i < item->childCount(); ++i)
        static_cast<DynMenuTreeViewItem *>(item->child(i))->setOrder(i);
}

// Adds an item below the current one and returns that parent, not the new item; null when nothing
// is current.
QTreeWidgetItem *DynMenuTreeView::addFolder()
{
    QTreeWidgetItem *current = currentItem();
    if (!current)
        return nullptr;
    renumberChildren(current);
    auto *item = new DynMenuTreeViewItem(current);
    // With three children numbered 0 to 2 the new one is the fourth and gets 4 - 1 = 3, so the
    // sort below leaves it last.
    item->setOrder(current->childCount() - 1);
    // Only the working language gets the text; in the others the new item has no label yet.
    MenuItemLabelData label = item->labelData(language);
    label.setLabel(tr("new folder"));
    item->setLabelData(label, language);
    updateDisplay(item);
    updateDisplay(current);
    sortItems(0, Qt::AscendingOrder);
    scrollToItem(item, QAbstractItemView::EnsureVisible);
    return current;
}

bool DynMenuTreeView::removeCurrentItem()
{
    QTreeWidgetItem *current = currentItem();
    if (!current || current == treeRoot)
        return false;
    // An item with children is removed only after a Yes; Cancel is the default button.
    if (current->childCount() > 0) {
        const int answer = StylizedMessageBox::information(
            nullptr, QString(), tr("Do you want to remove no empty element"), QString(), QString(),
            QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
        if (answer != QDialogButtonBox::Yes)
            return false;
    }
    QTreeWidgetItem *parent = current->parent() ? current->parent() : invisibleRootItem();
    const int index = parent->indexOfChild(current);
    // Moves the current item to the previous sibling while the old one still exists; a first child
    // has none, and the choice is left to Qt.
    if (index > 0)
        setCurrentItem(parent->child(index - 1));
    // The index is looked up again because setCurrentItem emits signals in between. takeChild only
    // detaches the item; delete then frees it with its whole subtree.
    delete parent->takeChild(parent->indexOfChild(current));
    renumberChildren(parent);
    return true;
}

// Restores the sort order and scrolls to the current item's last child; without children it only
// sorts.
void DynMenuTreeView::expandCurrentItem()
{
    sortItems(0, Qt::AscendingOrder);
    QTreeWidgetItem *current = currentItem();
    if (current && current->childCount() > 0)
        scrollToItem(current->child(current->childCount() - 1), QAbstractItemView::EnsureVisible);
}

void DynMenuTreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressPosition = event->position().toPoint();
    QTreeWidget::mousePressEvent(event);
}

void DynMenuTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint position = event->position().toPoint();
    // The distance is horizontal plus vertical: from (10,10) to (14,17) it is 4 + 7 = 11, enough
    // for a drag distance of 10. Shorter moves count as an unsteady click.
    if ((position - pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    QTreeWidgetItem *item = itemAt(position);
    if (!item)
        return;
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    // The text only gives the drag some content; the drop takes its item from draggedItems.
    mime->setText(item->text(0));
    drag->setMimeData(mime);
    // Returns only when the drag is over, so the enter, move and drop handlers run during this
    // call.
    drag->exec(Qt::MoveAction);
}

void DynMenuTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        emit sig_keyDelete();
    } else if (event->key() == Qt::Key_Return) {
        event->accept();
        emit sig_keyReturn();
    }
}

void DynMenuTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QAbstractItemView::dragEnterEvent(event);
    // Remembered here for canDrop and dropEvent; the pointers hold only as long as the items are
    // not rebuilt.
    draggedItems = selectedItems();
    event->accept();
}

void DynMenuTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    // Replaces the base class's verdict: canDrop alone decides whether the item under the pointer
    // takes the drop.
    if (canDrop(itemAt(event->position().toPoint())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DynMenuTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    draggedItems.clear();
    QAbstractItemView::dragLeaveEvent(event);
}

// Moves the item by hand and does not call the base class, which would apply its own move as well.
void DynMenuTreeView::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    if (!canDrop(target) || draggedItems.isEmpty())
        return;
    QTreeWidgetItem *moved = draggedItems.first();
    QTreeWidgetItem *parent = moved->parent() ? moved->parent() : invisibleRootItem();
    // Detached first, since insertChild does not take an item that still has a parent. The old
    // siblings keep their numbers, and the gap does not alter their order.
    parent->takeChild(parent->indexOfChild(moved));
    // Sorts first among its new siblings until they are renumbered.
    static_cast<DynMenuTreeViewItem *>(moved)->setOrder(-100);
    target->insertChild(0, moved);
    renumberChildren(target);
    event->accept();
    emitValue();
}

// Walks from the item up to its top-level ancestor, the item itself included. It stops before the
// root, so asking for the root gives false.
bool DynMenuTreeView::onChainOf(QTreeWidgetItem *item, QTreeWidgetItem *member) const
{
    for (QTreeWidgetItem *link = item; link && link != treeRoot; link = link->parent()) {
        if (link == member)
            return true;
    }
    return false;
}

// Refuses a drop on the dragged item itself, on its descendants, which would cut the branch off
// from the tree, and on its ancestors. In Menu > A > B > C, item B can go neither to A, B nor C,
// but it can go to Menu, as onChainOf leaves the root out.
bool DynMenuTreeView::canDrop(QTreeWidgetItem *target) const
{
    if (!target || draggedItems.isEmpty())
        return false;
    for (QTreeWidgetItem *dragged : draggedItems) {
        if (dragged == treeRoot || onChainOf(target, dragged) || onChainOf(dragged, target))
            return false;
    }
    return true;
}
