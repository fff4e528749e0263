#pragma once

#include "resources/PreviewImagesWidget.h"

#include <QString>

// Thumbnails of the ready-made site models: each shows the snapshot of its model's home page.
class PreviewSitesWidget : public PreviewImagesWidget
{
    Q_OBJECT

public:
    explicit PreviewSitesWidget(QWidget *parent = nullptr);
    ~PreviewSitesWidget() override;

    void makeEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry) override;

private:
    QString libraryFolder;
};
