#pragma once

#include "resources/InfoInsertion.h"

#include <QAction>
#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVector>

class PreviewImagesWidget;
class QMenu;
class VirtualFolderNode;
class VirtualTreeView;
class WebProject;

// One row of a virtual tree view: a folder or a resource of the shown virtual folder tree.
class VirtualTreeViewItem : public QTreeWidgetItem
{
public:
    VirtualTreeViewItem(VirtualTreeView *view, VirtualFolderNode *node);
    ~VirtualTreeViewItem() override;

    bool isFolder() const { return folder; }
    QString key() const;
    QString name() const;
    VirtualTreeView *ownerView() const { return view; }
    VirtualFolderNode *folderNode() const { return node; }
    const QString &getStoredName() const { return storedName; }
    void setStoredName(const QString &text) { storedName = text; }
    // The virtual path of a folder ("a/b/"); empty for a file.
    QString fullFolderKey() const;
    // The folder path of the node's record: a file's folder, a folder's own path.
    QString virtualPath() const;
    qint64 fileSize() const { return size; }

    bool operator<(const QTreeWidgetItem &other) const override;
    virtual void refreshIcon();
    virtual void updateColumn(int column);
    void refreshFolderIcon();

    void addChildItems(VirtualFolderNode *parentNode);
    void refreshFileIcons();
    VirtualTreeViewItem *findItem(const QString &key);
    void selectKeys(const QSet<QString> &keys);
    void collectFileItems(QList<VirtualTreeViewItem *> &items);
    void removeEmptySubfolders();

private:
    bool folder = false;
    QString storedName;
    QDateTime lastModified;
    qint64 size = 0;
    VirtualTreeView *view = nullptr;
    VirtualFolderNode *node = nullptr;
};

// Tree of one virtual folder tree of the project's resources; subclasses give the item kind and the content.
class VirtualTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit VirtualTreeView(QWidget *parent = nullptr);
    ~VirtualTreeView() override;

    virtual VirtualTreeViewItem *createItem(VirtualFolderNode *node) = 0;
    virtual void createActions();
    virtual void updateActions();

    void setRootNode(VirtualFolderNode *node);
    VirtualFolderNode *rootNode() const { return root; }
    // Builds a new root over the sub-folders of a real folder, filed as that virtual directory.
    void loadVirtualDirectory(const QString &name, const QString &folder);
    void setResourcesFolder(const QString &path) { resourcesFolder = path; }
    const QString &getResourcesFolder() const { return resourcesFolder; }
    // True switches editing, dragging and dropping off.
    void setReadOnly(bool flag);
    bool isReadOnly() const { return readOnly; }
    void setFoldersFirst(bool flag) { foldersFirst = flag; }
    bool isFoldersFirst() const { return foldersFirst; }
    void setRemovalAllowed(bool flag) { removalAllowed = flag; }
    bool isRemovalAllowed() const { return removalAllowed; }
    void setKeepExtension(bool flag) { keepExtension = flag; }
    bool isKeepExtension() const { return keepExtension; }
    // Whether the editor's page is saved; operations that rewrite references need it.
    void setPageSaved(bool flag) { pageSaved = flag; }
    bool isPageSaved() const { return pageSaved; }
    void setBrowseFolder(const QString &path) { browseFolder = path; }
    void setFileFilters(const QStringList &filters);
    const QStringList &getFileFilters() const { return fileFilters; }
    static QString anyFilesFilter();
    // The caller's string follows the current item's key (empty on a folder).
    void bindCurrentKey(QString *key) { boundCurrentKey = key; }
    void setSynchronizedPreviewImages(PreviewImagesWidget *list);
    void setSelectionSignalsHeld(bool held) { selectionSignalsHeld = held; }
    WebProject *viewProject() const { return project; }
    QAction *getRemoveAction() const { return removeAction; }
    QAction *getRenameAction() const { return renameAction; }
    QAction *getNewFolderAction() const { return newFolderAction; }

    VirtualTreeViewItem *findItem(const QString &key) const;
    void selectKeys(const QStringList &keys);
    QStringList selectedKeys() const;
    // Makes the item of that key current, or none; without emitSignals the view stays silent.
    void setCurrentKey(const QString &key, bool emitSignals);
    QString currentFolderKey() const;
    // The children of the current folder; identity gets that folder item, or the view for the top level.
    QList<VirtualTreeViewItem *> currentFolderItems(const void **identity = nullptr) const;
    void refreshAllIcons();
    bool checkPageSaved();
    bool removeNode(const QString &key);
    bool isImagesDirectory() const;
    bool isFilesDirectory() const;
    // Asks for files to add to this tree, then adds them.
    void chooseFilesToAdd();
    // Images to the images tree, other files to the files tree; false for any other tree.
    bool addResources(const QStringList &paths);
    // False when none of the paths is a readable image.
    bool addImages(const QStringList &paths);
    // Copies the files into the resources folder with a progress box; false for an empty list.
    bool addFiles(const QStringList &paths);
    void fillContextMenu(QMenu *menu);
    void emitImageItemChanged(const QString &key) { emit sig_image_item_changed(key); }
    // The folder creation itself, without the sorting bracket.
    void createFolder();

    static QIcon folderIcon(bool open);
    static QIcon fileIcon();

signals:
    void sig_keyDoubleClic();
    void sig_keyDelete();
    void sig_keyReturn();
    // False when the user changed the selection, true when the program did.
    void virtualItemSelectionChanged(bool force = false);
    void sig_current_changed(VirtualTreeViewItem *item);
    void sig_image_item_changed(const QString &key);

public slots:
    void createNewFolder();
    void renameCurrent();
    void cleanObsoleteElements();
    void removeElements();
    void addNewResources();
    void onItemSelectionChanged(bool force);
    void onItemSelectionChanged();

protected slots:
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);
    void onSynchronizedPreviewImagesSelectionChanged();
    void loadingImagesFinished(bool success, QVector<InfoInsertion> &inserted);
    void onItemCollapsed(QTreeWidgetItem *item);
    void onItemExpanded(QTreeWidgetItem *item);
    void onItemChanged(QTreeWidgetItem *item, int column);
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void localCopy_dataTransferProgress(int id, qint64 bytes);
    void stopFileCopy();

protected:
    // Removes the selection after the where-used check.
    virtual void removeCurrent();
    void removeElementsChecked();
    // Deletes the resources of the keys and clears the pages' references to them; returns the files deleted.
    int removeKeys(const QStringList &keys);
    // Deletes, after one question, every resource that no page uses.
    void cleanObsolete();

    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool dropMimeData(QTreeWidgetItem *parent, int index, const QMimeData *data, Qt::DropAction action) override;
    void moveDroppedItems(QDropEvent *event);
    // A name typed in the tree, told from the names the program sets.
    void commitData(QWidget *editor) override;

    // Sorting and painting off around bulk changes.
    void beginUpdate();
    void endUpdate();

    QPointer<QAction> removeAction;
    QPointer<QAction> renameAction;
    QPointer<QAction> newFolderAction;

private:
    // The pages that keep the key from being removed; empty when it may go.
    QStringList pagesUsingKey(const QString &key);
    bool isObsoleteKey(const QString &key);
    void clearReferences(const QString &key);
    bool askRemovalOfUsedKey(const QStringList &pages);
    bool containsItem(QTreeWidgetItem *item) const;
    // The user changed the tree. A page list waits for Save, with the page names typed; the
    // images and files, copied or deleted at once, have their lists written at once too.
    void markTreeChanged();

    QString resourcesFolder;
    VirtualFolderNode *root = nullptr;
    VirtualFolderNode *ownedRoot = nullptr;
    QList<QTreeWidgetItem *> draggedItems;
    bool pageSaved = false;
    WebProject *project = nullptr;
    bool selectionSignalsHeld = false;
    QPointer<PreviewImagesWidget> synchronizedPreview;
    QString browseFolder;
    bool removalAllowed = true;
    bool foldersFirst = true;
    bool keepExtension = true;
    QString *boundCurrentKey = nullptr;
    QStringList fileFilters;
    bool readOnly = true;
    bool copyAborted = false;
    bool committingName = false;
    qint64 copiedBytes = 0;
};
