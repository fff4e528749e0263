/*
 * Declares the tree editor for a dynamic menu and the item class it is made of. Each item carries
 * its own link and labels, so both travel with it when it is moved. The editor holds pointers to
 * the component's data, reads from there into the items, and writes back when emitValue is called.
 */
#pragma once

#include "components/dynmenu/MenuItemTree.h"

#include <QMap>
#include <QPoint>
#include <QStringList>
#include <QTreeWidget>

// Forward declarations suffice here, as the header uses both classes by pointer only.
class VrenkDataDynMenu;
class VrenkLanguageDataDynMenu;

// One menu item in the tree editor: its place among its siblings, its labels in every language and its link.
class DynMenuTreeViewItem : public QTreeWidgetItem
{
public:
    explicit DynMenuTreeViewItem(QTreeWidgetItem *parent);
    ~DynMenuTreeViewItem() override;

    bool operator<(const QTreeWidgetItem &other) const override;

    // Position among the siblings, not in the whole tree. It follows the child index only after a
    // renumbering.
    int order() const { return orderKey; }
    void setOrder(int order) { orderKey = order; }
    MenuItemLabelData labelData(const QString &language) const;
    void setLabelData(const MenuItemLabelData &label, const QString &language);
    // Gives write access: a change made through it reaches the text only with the next emitValue.
    MenuItemLinkData &linkData() { return link; }
    void setLinkData(const MenuItemLinkData &data) { link.setLink(data.link()); }
    static QString labelKey(const QString &language);

private:
    int orderKey = 0;
    // Keyed by labelKey and not by the bare code, so use labelData and setLabelData.
    QMap<QString, MenuItemLabelData> labels;
    MenuItemLinkData link;
};

// Tree editor of a dynamic menu's items, under one "Menu" item; edits the shape and the links
// as XML text and keeps the labels of every language with their items.
class DynMenuTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit DynMenuTreeView(QWidget *parent = nullptr);
    ~DynMenuTreeView() override;

    void setData(VrenkDataDynMenu *data, const QString &workingLanguage, const QStringList &languages);
    // Null until the first rebuild, and replaced by each later one, so do not keep it.
    DynMenuTreeViewItem *rootItem() const { return treeRoot; }
    QTreeWidgetItem *addFolder();
    // False when nothing was removed: no current item, the root, or a refused question.
    bool removeCurrentItem();
    void emitValue();
    void updateDisplay(QTreeWidgetItem *item);
    bool canDrop(QTreeWidgetItem *target) const;

public slots:
    void setXmlValue(const QString &text);
    void expandCurrentItem();

signals:
    void valueXmlChanged(const QString &text);
    void sig_keyDelete();
    void sig_keyReturn();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void rebuildItems();
    void readNode(DynMenuTreeViewItem *item, const WebCompItemMenuData &node);
    void writeNode(DynMenuTreeViewItem *item, WebCompItemMenuData &node) const;
    void loadLabels(VrenkLanguageDataDynMenu *record, const QString &code);
    // The position is passed by reference, so it advances across the recursive calls.
    void takeLabels(QTreeWidgetItem *item, const QString &code, QVector<MenuItemLabelData>::const_iterator &position,
                    QVector<MenuItemLabelData>::const_iterator end);
    void appendLabels(QTreeWidgetItem *item, VrenkLanguageDataDynMenu *record, const QString &code) const;
    void updateDisplayTree(QTreeWidgetItem *item);
    static void renumberChildren(QTreeWidgetItem *item);
    bool onChainOf(QTreeWidgetItem *item, QTreeWidgetItem *member) const;

    // The language whose labels are shown as the item texts.
    QString language;
    // Not owned; null when setData was given no data, and then no labels are read or written.
    VrenkDataDynMenu *componentData = nullptr;
    QStringList otherLanguages;
    // Points into componentData's menu_data and is valid only as long as that object.
    MenuItemTree *itemTree = nullptr;
    // The selection taken when a drag enters; emptied when it leaves.
    QList<QTreeWidgetItem *> draggedItems;
    // The "Menu" item, owned by the widget and deleted by its clear().
    DynMenuTreeViewItem *treeRoot = nullptr;
    // Where the left button went down; mouseMoveEvent measures the drag distance from it.
    QPoint pressPosition;
};
