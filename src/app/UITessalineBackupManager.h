#pragma once

#include "backup/SiteFolderSwap.h"
#include "backup/UIBackupManager.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

class MainWindow;
class SitePublicationSettings;
class WebProject;

// The backup dialog as the main window uses it for a site: it starts at once on the paths it is
// given, accepts the worker's questions, and after a restore puts the restored copy in the site's
// place and opens the site again.
class UITessalineBackupManager : public UIBackupManager
{
    Q_OBJECT

public:
    UITessalineBackupManager(const QString &source, const QString &target, int task, QWidget *parent,
                             QObject *project, QWidget *siteWindow);
    ~UITessalineBackupManager() override;

    bool lastTaskSucceeded() const { return mLastTaskSucceeded; }
    // The file of the user's connexion settings that a site's archive may carry.
    static QString connexionSettingsFileName();
    // The backup was asked to carry the connexion settings and cannot, for that reason.
    void setSettingsLeftOut(const QString &reason);
    // The connexion settings file a backup packs, given as its bytes: a file in the site folder
    // would outlive a killed run. A backup never packs the site's own file of that name.
    void setCarriedConnexionSettings(const QByteArray &record);
    // The connexion settings a restored site brought along, read out of the restored copy
    // before it moved into the site's place; null when it brought none that reads.
    const SitePublicationSettings *carriedConnexionSettings() const { return carriedSettings.get(); }
    // Deletes the connexion settings file a run cut short left in the site folder.
    static void removeLeftConnexionSettings(const QString &siteFolder);
    // The folder beside the site folder that holds the old copy while the restored one moves in.
    static QString asideFolder(const QString &siteFolder);
    // Where the site's restore unpacks its archive.
    static QString restoreWorkFolder();
    // Finishes or undoes a restore or an import of the site that was cut short, and deletes what
    // such runs left behind; to be called before the site is opened.
    static SiteFolderSwap::Recovery recoverInterruptedReplacement(const QString &siteFolder);

protected slots:
    void internal_requestUserConfirmation(const QString &question) override;
    void internal_taskFinished(bool success) override;

protected:
    void showTaskResult();
    void replaceSiteWithRestoredCopy();
    // Moves a whole folder to a new name on the same disk.
    virtual bool renameFolder(const QString &from, const QString &to);

    QPointer<WebProject> restoredProject;
    QPointer<MainWindow> siteWindow;

private:
    QString lastError;
    QString settingsLeftOut;
    std::unique_ptr<SitePublicationSettings> carriedSettings;

    bool swapFolders(const QString &restoredFolder, const QString &siteFolder);
    void failReplacement();
};
