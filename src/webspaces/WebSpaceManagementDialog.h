#pragma once

#include "publishing/UrlInfo.h"
#include "publishing/VFSInformations.h"
#include "publishing/VirtualFile.h"
#include "publishing/WebSiteEntry.h"
#include "publishing/WebSpace.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class AsyncVFS;
class QTreeWidgetItem;

namespace Ui {
class WebSpaceManagementDialog;
}

// The remote file manager of the user's web space: one folder at a time, the files of generated
// sites told apart from foreign ones, removal after confirmation, and a log of what happened.
class WebSpaceManagementDialog : public QDialog
{
    Q_OBJECT

public:
    WebSpaceManagementDialog(QWidget *parent, const WebSpace &webSpace, const WebSiteEntry &site);
    ~WebSpaceManagementDialog() override;

    Ui::WebSpaceManagementDialog *form() const { return ui.get(); }
    bool isBusy() const { return busy; }
    // No command runs and no listing or page reading is still to come.
    bool isIdle() const { return !busy && requestedFolders.isEmpty() && !readingIndexPages; }
    // The folder whose listing the tree shows (the root until the first listing).
    QString currentFolderPath() const { return currentFolder; }
    const QList<UrlInfo> &currentEntryList() const { return currentEntries; }
    const QList<UrlInfo> &indexEntryList() const { return indexEntries; }
    const WebSpace &managedWebSpace() const { return webSpace; }
    const WebSiteEntry &managedSite() const { return siteEntry; }
    // True once the worker has ended: nothing asked afterwards would be carried out.
    bool isWorkerEnded() const { return workerEnded; }

    // Asks for confirmation, then queues the removal of the files, then of the folders.
    void removeEntries(const QList<UrlInfo> &entries);

protected slots:
    void asyncVFS_commandBegin(const QString &name);
    void asyncVFS_commandFinished(const QString &name, bool ok);
    void asyncVFS_infosReceived(const VFSInformations &infos);
    void asyncVFS_listReceived(const VirtualFileList &list);
    void asyncVFS_resourceRemoved(const QString &path);
    void onOpenCurrentItem();
    void onRemoveItem();
    void onAbort();
    void itemDoubleClicked(QTreeWidgetItem *item, int column);
    void onInfoConsole(const QString &text);
    void onClearLog();
    void done(int result) override;
    void postAnalyze(QList<UrlInfo> entries);
    bool postAnalyzeIndexFile(UrlInfo entry, const QByteArray &contents);
    void analyze(const QList<UrlInfo> &entries);

protected:
    void openFolder(const QString &path);

private:
    void queueListing(const QString &path);
    void setCommandsEnabled(bool enabled);
    void workerHasEnded();
    void logError();
    // Index pages are read one after the other once their folder is shown.
    void startIndexReading(const QList<UrlInfo> &pages);
    void readNextIndexPage();
    void stopIndexReading();
    void indexPageReceived(const QString &path, const QByteArray &data);
    bool isRemovable(const UrlInfo &entry) const;

    std::unique_ptr<Ui::WebSpaceManagementDialog> ui;
    WebSpace webSpace;
    WebSiteEntry siteEntry;
    AsyncVFS *connection = nullptr;
    bool busy = false;
    QString currentFolder;
    QList<UrlInfo> currentEntries;
    QList<UrlInfo> indexEntries;

    // Folders asked for and not yet answered, oldest first.
    QStringList requestedFolders;
    bool workerEnded = false;
    QList<UrlInfo> pagesToRead;
    UrlInfo pageBeingRead;
    bool readingPage = false;
    bool readingIndexPages = false;
};
