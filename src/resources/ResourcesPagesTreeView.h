#pragma once

#include "resources/VirtualTreeView.h"

#include <QAction>
#include <QPointer>

// A row of the pages tree: a page or template, or a folder of them.
class ResourcesPagesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesPagesTreeViewItem(VirtualTreeView *view, VirtualFolderNode *node);

    bool operator<(const QTreeWidgetItem &other) const override;
    void refreshIcon() override;
    // Pages show no size, date or source file.
    void updateColumn(int column) override;

    bool isHomePage() const;
    bool isUnderConstruction() const;
    bool isMultilanguage() const;
};

// The site's pages, or its templates, in their virtual folders.
class ResourcesPagesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    explicit ResourcesPagesTreeView(QWidget *parent = nullptr, bool templatesMode = false);

    void setTemplatesMode(bool flag);
    bool isTemplatesMode() const { return templatesMode; }
    VirtualTreeViewItem *createItem(VirtualFolderNode *node) override;
    void createActions() override;
    void updateActions() override;
    // The page actions, connected to the slots of the view's parent (the page panel).
    void createContextActions();
    void setPageSelector(QObject *selector) { pageSelector = selector; }
    QObject *getPageSelector() const { return pageSelector; }
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    QAction *getDuplicateAction() const { return duplicateAction; }
    QAction *getSetHomePageAction() const { return setHomePageAction; }
    QAction *getAddElementAction() const { return addElementAction; }

    // The shared icons of every pages view: plain, home, multilingual, multilingual home.
    static QIcon pageIcon(bool home, bool multilanguage);
    static void initPageIcons();

public slots:
    void execContextMenu();
    void refreshAllItems();
    void removeElements();
    // Removes that page or template after the questions the removal asks, then opens the page the
    // project names; never the home page.
    void removePage(const QString &key);
    void onItemChanged(VirtualTreeViewItem *item);
    void showPageInformation();

protected:
    void removeCurrent() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool templatesMode = false;
    QPointer<QObject> pageSelector;
    QPointer<QAction> duplicateAction;
    QPointer<QAction> setHomePageAction;
    QPointer<QAction> addElementAction;
};
