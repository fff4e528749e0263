#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include "resources/PreviewImagesWidget.h"

class ResourcesPagesTreeView;
class VirtualTreeViewItem;
class WebProject;

// Keeps the page panel's trees and thumbnail strip in step with the project's pages, and opens pages for it.
class GlobalPageController : public QObject
{
    Q_OBJECT

public:
    explicit GlobalPageController(QObject *parent = nullptr);
    ~GlobalPageController() override;

    // The item of that key in the pages tree, else in the templates tree.
    VirtualTreeViewItem *findItem(const QString &key) const;

    QPointer<ResourcesPagesTreeView> pagesTree;
    QPointer<ResourcesPagesTreeView> templatesTree;
    QPointer<PreviewImagesWidget> previewWidget;

    ResourcesPagesTreeView *getPreviewedTree() const { return previewedTree; }

public slots:
    void reloadPreview(bool force);
    void reloadPreview();
    void force_reloadPreview();
    // Once the current events are handled: many item changes in a row reload the strip once.
    void scheduleReloadPreview();
    bool loadPage(const QString &key);

protected slots:
    void onLoad();
    void onPageSaved(const QString &key);
    void onPageLoaded(const QString &key);
    void onNewPage(const QString &key);
    void onDeletePage(const QString &key, const QString &next);

private:
    QPointer<WebProject> project;
    const void *previewedFolder = nullptr;
    ResourcesPagesTreeView *previewedTree = nullptr;
    bool reloadScheduled = false;
    QVector<PreviewImageEntry> shownEntries;
};
