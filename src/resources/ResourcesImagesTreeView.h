#pragma once

#include "resources/VirtualTreeView.h"

#include <QIcon>

// A row of the images tree: image files carry the image icon.
class ResourcesImageItem : public VirtualTreeViewItem
{
public:
    ResourcesImageItem(VirtualTreeView *view, VirtualFolderNode *node);
    ~ResourcesImageItem() override;
};

// The project's images in their virtual folders.
class ResourcesImagesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    explicit ResourcesImagesTreeView(QWidget *parent = nullptr);

    VirtualTreeViewItem *createItem(VirtualFolderNode *node) override;
    virtual void loadImageIcon();

    static QIcon imageFileIcon();
};
