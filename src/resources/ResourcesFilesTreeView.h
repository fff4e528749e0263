#pragma once

#include "resources/VirtualTreeView.h"

// A row of the files tree.
class ResourcesFilesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesFilesTreeViewItem(VirtualTreeView *view, VirtualFolderNode *node);
};

// The project's other files (documents and any file besides images) in their virtual folders.
class ResourcesFilesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    explicit ResourcesFilesTreeView(QWidget *parent = nullptr);

    VirtualTreeViewItem *createItem(VirtualFolderNode *node) override;

public slots:
    void refreshAllItems();
    // Replaces the current file by a new version of its source, so that it is published again.
    void refreshFile();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Puts the chosen file in place of the project copy; the old copy stays whenever that fails.
    static bool replaceCopy(const QString &chosen, const QString &target);
};
