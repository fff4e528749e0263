#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class VirtualFolderNode;

// The project's resources in their virtual folders, from which the user chooses.
class ResourcesManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ResourcesManagerDialog(QWidget *parent = nullptr);
    ~ResourcesManagerDialog() override;

    // 1: choosing images; 2: choosing other files.
    void setMode(int mode);
    // Name patterns offered when files are added.
    void setFileFilters(const QStringList &filters);
    QStringList getFileFilters() const { return fileFilters; }
    int getMode() const { return mode; }
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    // In managing mode: the files page for "files", the images page for any other name.
    void setCurrentTab(const QString &name);
    int currentTab() const;
    // Preselects the resource of that key; an empty key selects nothing.
    void setCurrentKey(const QString &key);
    void applyDefaultTitle();
    QStringList selectedKeys() const;

    QTreeWidget *imagesTree() const { return treeWidget_images; }
    QDialogButtonBox *buttons() const { return buttonBox; }

    // Opens the project's resources for managing, on the page of that name, and waits for the close.
    static void showManager(QWidget *parent, const QString &tabName);
    // The key of the image chosen, a null string when cancelled or nothing was chosen.
    static QString chooseImage(QWidget *parent, const QString &title, const QString &currentKey,
                               const QString &browseFolder);
    // The key of the file chosen, a null string when cancelled or nothing was chosen.
    static QString chooseFile(QWidget *parent, const QString &title, const QString &currentKey,
                              const QStringList &filters);

public slots:
    void acceptDoubleClic();
    void doAccept();

private:
    void fillTree(QTreeWidgetItem *parentItem, VirtualFolderNode *folder);
    void refillTree();

    bool showsFiles() const;

    QTabBar *pages = nullptr;
    QTreeWidget *treeWidget_images = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QStringList chosenKeys;
    QStringList fileFilters;
    int mode = 0;
};
