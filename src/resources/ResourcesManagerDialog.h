#pragma once

#include "ui_ResourcesManagerDialog.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QStringList>

// The one window where the project's images and other files are organised, and from which other
// windows choose images and files.
class ResourcesManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ResourcesManagerDialog(QWidget *parent = nullptr);
    ~ResourcesManagerDialog() override;

    // 0: managing (both pages, no Ok); 1: choosing images; 2: choosing a file.
    void setMode(int mode);
    int getMode() const { return mode; }
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    // Whether the edited page had no unsaved change; the trees refuse their guarded commands otherwise.
    void setPageSaved(bool saved);
    // Preselects the resource of that key; an empty key selects nothing.
    void setCurrentKey(const QString &key);
    // The files page for "files", the images page for any other name.
    void setCurrentTab(const QString &name);
    // Name filters offered when files are added; "*" stands for any file.
    void setFileFilters(const QStringList &filters);
    // Where the file chooser of the add commands opens; empty keeps the remembered folder.
    void setBrowseFolder(const QString &folder);
    void applyDefaultTitle();
    QStringList selectedKeys() const;

    static bool isCurrentPageSaved();

    // Opens the project's resources for managing, on the page of that name, and waits for the close.
    static void showManager(QWidget *parent, const QString &tabName);
    // The keys of the images chosen, empty when cancelled.
    static QStringList chooseAlbumImages(QWidget *parent, const QString &title, const QString &currentKey);
    // The key of the image chosen, a null string when cancelled or nothing was chosen.
    static QString chooseImage(QWidget *parent, const QString &title, const QString &currentKey,
                               const QString &browseFolder);
    // The key of the file chosen, a null string when cancelled or nothing was chosen.
    static QString chooseFile(QWidget *parent, const QString &title, const QString &currentKey,
                              const QStringList &filters);

public slots:
    void onCurrentSeletedKey();
    void acceptDoubleClic();
    void doAccept();

private:
    Ui::ResourcesManagerDialogClass ui;
    QStringList chosenKeys;
    int mode = 0;
    bool pageSaved = false;
};
