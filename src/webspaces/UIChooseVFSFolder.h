#pragma once

#include "publishing/CustomConnexionSettings.h"
#include "publishing/VFSInformations.h"
#include "publishing/VirtualFile.h"

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <memory>

class AsyncVFS;

namespace Ui {
class UIChooseVFSFolder;
}

// Browses the folders of the publication server one level at a time, so the user can pick the
// folder the site is published into; the usual web roots are highlighted.
class UIChooseVFSFolder : public QDialog
{
    Q_OBJECT

public:
    UIChooseVFSFolder(QWidget *parent, int type, const CustomConnexionSettings &settings);
    ~UIChooseVFSFolder() override;

    // Names of the folders to highlight, from the next listing on.
    void setSpecialFolders(const QStringList &names);
    // The selected row's folder, else the one shown; empty for the server's root.
    QString selectedFolder() const;

    Ui::UIChooseVFSFolder *form() const { return ui.get(); }
    QString currentFolder() const { return m_currentFolder; }
    bool isBusy() const { return busy; }

public slots:
    void done(int result) override;

protected slots:
    void asyncVFS_commandBegin(const QString &command);
    void asyncVFS_commandFinished(const QString &command, bool success);
    void asyncVFS_infosReceived(const VFSInformations &informations);
    void asyncVFS_listReceived(const VirtualFileList &entries);
    void onOpenCurrentItem();
    void onAbort();

private:
    void openFolder(const QString &path);
    void setWaitCursor(bool wait);
    void inform(const QString &text);

    std::unique_ptr<Ui::UIChooseVFSFolder> ui;
    AsyncVFS *asyncVFS = nullptr;
    bool busy = false;
    QString m_currentFolder;
    QStringList specialFolders;
    QIcon parentIcon;
    QIcon folderIcon;
    bool cursorOverridden = false;
};
