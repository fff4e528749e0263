#pragma once

#include "resources/VirtualTreeView.h"

// A row of the pages tree: a page or template, or a folder of them.
class ResourcesPagesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesPagesTreeViewItem(VirtualTreeView *view, VirtualFolderNode *node);

    // Pages show no size, date or source file.
    void updateColumn(int column) override;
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

public slots:
    void refreshAllItems();

private:
    bool templatesMode = false;
};
