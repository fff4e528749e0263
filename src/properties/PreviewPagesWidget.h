#pragma once

#include "resources/PreviewImagesWidget.h"

#include <QPointer>

class WebProject;

// The strip of page thumbnails: each page shows its snapshot.
class PreviewPagesWidget : public PreviewImagesWidget
{
    Q_OBJECT

public:
    explicit PreviewPagesWidget(QWidget *parent = nullptr);

    void makeEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry) override;

public slots:
    void refreshImageItem(const QString &key) override;

private:
    QPointer<WebProject> project;
};
