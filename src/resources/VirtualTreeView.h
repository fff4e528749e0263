#pragma once

#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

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

    bool operator<(const QTreeWidgetItem &other) const override;
    virtual void refreshIcon();
    virtual void updateColumn(int column);
    void refreshFolderIcon();

    void addChildItems(VirtualFolderNode *parentNode);
    VirtualTreeViewItem *findItem(const QString &key);
    void selectKeys(const QSet<QString> &keys);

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

    void setRootNode(VirtualFolderNode *node);
    VirtualFolderNode *rootNode() const { return root; }
    void setResourcesFolder(const QString &path) { resourcesFolder = path; }
    const QString &getResourcesFolder() const { return resourcesFolder; }
    // True switches editing, dragging and dropping off.
    void setReadOnly(bool flag);
    bool isReadOnly() const { return readOnly; }
    void setFoldersFirst(bool flag) { foldersFirst = flag; }
    bool isFoldersFirst() const { return foldersFirst; }
    void setRemovalAllowed(bool flag) { removalAllowed = flag; }
    bool isRemovalAllowed() const { return removalAllowed; }
    // Whether the editor's page is saved; operations that rewrite references need it.
    void setPageSaved(bool flag) { pageSaved = flag; }
    bool isPageSaved() const { return pageSaved; }
    WebProject *viewProject() const { return project; }

    VirtualTreeViewItem *findItem(const QString &key) const;
    void selectKeys(const QStringList &keys);
    // Makes the item of that key current, or none; without emitSignals the view stays silent.
    void setCurrentKey(const QString &key, bool emitSignals);

    static QIcon folderIcon(bool open);
    static QIcon fileIcon();

signals:
    void sig_keyDoubleClic();
    void sig_current_changed(VirtualTreeViewItem *item);

protected slots:
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);
    void onItemCollapsed(QTreeWidgetItem *item);
    void onItemExpanded(QTreeWidgetItem *item);
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

protected:
    // Sorting and painting off around bulk changes.
    void beginUpdate();
    void endUpdate();

private:
    QString resourcesFolder;
    VirtualFolderNode *root = nullptr;
    bool pageSaved = false;
    WebProject *project = nullptr;
    bool removalAllowed = true;
    bool foldersFirst = true;
    bool readOnly = true;
};
