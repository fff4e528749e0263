#pragma once

#include "app/MainWindowCommandGroup.h"

#include <QDateTime>
#include <QString>

#include <functional>

class ApplicationSettings;
class SitePublicationSettings;

// The site commands of the Files menu that save the open site elsewhere or replace it: backup
// to an archive, restore from one, and import from a folder.
class SiteBackupCommands : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit SiteBackupCommands(MainWindow &window);

    // Packs the open site into a dated archive, with the user's connexion settings when asked.
    void backupWebSite();
    // Replaces the open site with the site of an archive and opens it again.
    void restoreWebSite();
    // Replaces the open site with the site of a folder and opens it again.
    void importWebSite();

    // The proposed name of a site's backup archive: user, site number and the time given.
    static QString backupArchiveName(const QString &userName, int siteIndex, const QDateTime &when);
    // Where the backup reads the time; an empty clock restores the system's.
    // The archive the restore proposes in the folder: the newest backup of the site, else one
    // named after its folder; empty when the folder holds neither.
    static QString restoreProposal(const QString &folder, const QString &userName, int siteIndex,
                                   const QString &siteFolderName);
    static void setClock(std::function<QDateTime()> clock);

private:
    // Offers the connexion settings a restored or imported site brought along.
    void offerConnexionSettings(const SitePublicationSettings &carried, UserSettings *userSettings,
                                ApplicationSettings *applicationSettings);
};
