#include "app/SiteBackupCommands.h"

#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/PageCommands.h"
#include "app/SettingsSaving.h"
#include "app/UITessalineBackupManager.h"
#include "app/UserSettings.h"
#include "backup/QtCopyDialog.h"
#include "backup/QtFileCopier.h"
#include "backup/SiteFolderSwap.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebProject.h"
#include "publishing/PublicationJournal.h"
#include "publishing/PublicationMarker.h"
#include "publishing/Publisher.h"
#include "publishing/UserSession.h"
#include "publishing/SitePublicationSettings.h"
#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "webspaces/MakeVFSConnexionSettings.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPixmap>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

std::function<QDateTime()> &backupClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// Where a backup chooser opens: the folder remembered for the site, else the usual one, else the
// user's documents; a missing folder would open the chooser in the program's own folder.
QString backupChooserFolder(const QString &remembered, const QString &usual)
{
    for (const QString &candidate : {remembered, usual}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return FileSystemUtil::withTrailingSlash(candidate);
    }
    return chooserStartFolder(DocumentsFolder);
}

QString currentSiteKey()
{
    return QStringLiteral("site") + QString::number(UserSession::instance().getCurrentSiteIndex());
}

const QString kConnexionSettingsFile = QStringLiteral("connexion_settings.xml");
const QString kConnexionSettingsTag = QStringLiteral("ConnexionSettings");

// The canonical spelling of an existing folder, ending with "/".
QString canonicalFolder(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return FileSystemUtil::withTrailingSlash(canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath())
                                                                 : canonical);
}

// True when one folder is the other or lies inside it: copying one onto the other would destroy the site.
bool foldersOverlap(const QString &first, const QString &second)
{
    const QString a = canonicalFolder(first);
    const QString b = canonicalFolder(second);
    return a.startsWith(b) || b.startsWith(a);
}

// What the publisher knows of each target lives in "$synchro/", which backups leave out with the
// other work folders. A backup carries a copy under this name, which the restore puts back, so
// that a restored site publishes only what changed; older restores unpack it as a plain folder.
const QString kCarriedRecordsFolder = QStringLiteral("publication_records/");

bool copyRecordFiles(const QString &from, const QString &to, const QString &mark = QString(), QString *why = nullptr)
{
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    if (files.isEmpty())
        return true;
    if (!QDir().mkpath(to))
        return false;
    bool copied = true;
    // A record goes with its journal and its token, or with neither: a journal left beside the
    // record replaced would tell what the copied record never saw, a token would vouch for a
    // target the copied record does not describe. Records first, so that a copy cut short leaves
    // neither beside an older record.
    QSet<QString> leftBehind;
    for (const bool companions : {false, true}) {
        for (const QFileInfo &file : files) {
            const bool companion =
                PublicationJournal::isJournal(file.fileName()) || PublicationMarker::isTokenFile(file.fileName());
            if (file.fileName().endsWith(QLatin1String(Publisher::restoredRecordMark)) || companion != companions
                || leftBehind.contains(file.fileName()))
                continue;
            const QString target = to + file.fileName();
            QFile::remove(target);
            if (!companions) {
                QFile::remove(PublicationJournal::journalPath(target));
                QFile::remove(PublicationMarker::tokenPath(target));
            }
            bool taken = QFile::copy(file.absoluteFilePath(), target);
            if (taken && !mark.isEmpty() && !companions) {
                QString reason;
                if (!CheckedSaveFile::saveBytes(target + mark, QByteArray(), &reason)) {
                    // Unmarked, the record would be trusted unchecked: it goes instead, and the
                    // next publication compares every file with the target.
                    QFile::remove(target);
                    taken = false;
                    if (why && why->isEmpty())
                        *why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target + mark), reason);
                }
            }
            if (!taken) {
                copied = false;
                if (!companions) {
                    leftBehind.insert(QFileInfo(PublicationJournal::journalPath(target)).fileName());
                    leftBehind.insert(QFileInfo(PublicationMarker::tokenPath(target)).fileName());
                }
            }
        }
    }
    return copied;
}

void carryPublicationRecords(const QString &siteFolder)
{
    const QString carried = siteFolder + kCarriedRecordsFolder;
    // A folder left by a backup cut short holds older records: never packed in their place.
    FileSystemUtil::removeDirectory(carried, true);
    if (!copyRecordFiles(siteFolder + QStringLiteral("$synchro/"), carried))
        qWarning("Can't backup the publication records: %s", qPrintable(carried));
}

void removeCarriedRecords(const QString &siteFolder)
{
    const QString carried = siteFolder + kCarriedRecordsFolder;
    if (QFileInfo::exists(carried) && !FileSystemUtil::removeDirectory(carried, true))
        qWarning("Can't remove the copy of the publication records: %s", qPrintable(carried));
}

// After a restore the records of the backup describe the targets as they were when it was made:
// each is marked for the next publication to check against its target.
// False, with why, when a record could not be taken over.
bool takeOverCarriedRecords(const QString &siteFolder, QString *why)
{
    const QString carried = siteFolder + kCarriedRecordsFolder;
    if (QFileInfo(carried).isDir()
        && !copyRecordFiles(carried, siteFolder + QStringLiteral("$synchro/"),
                            QLatin1String(Publisher::restoredRecordMark), why)) {
        qWarning("Can't restore the publication records: %s", qPrintable(carried));
        if (why->isEmpty())
            *why = QDir::toNativeSeparators(carried);
        return false;
    }
    return true;
}

// Copies the site folder into an empty one, leaving out what an import replaces: the entries lying
// directly in the content folders. Links are copied as links, never followed.
bool copySiteForImport(const QString &source, const QString &destination, const QString &relative = QString())
{
    static const QStringList contentFolders{QStringLiteral("resources/tessaline_files"), QStringLiteral("resources/images"),
                                            QStringLiteral("web_pages"), QStringLiteral("web_pages/snaps"),
                                            QStringLiteral("$distant"), QStringLiteral("$preview")};
    const bool content = contentFolders.contains(relative);
    bool copied = true;
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const QString target = destination + QLatin1Char('/') + name;
        // A password left by a run cut short goes no further.
        if (relative.isEmpty() && name == kConnexionSettingsFile)
            continue;
        if (entry.isSymLink()) {
            if (!content && !QFile::link(entry.symLinkTarget(), target))
                copied = false;
        } else if (entry.isDir()) {
            const QString path = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
            if (!QDir().mkdir(target) || !copySiteForImport(entry.absoluteFilePath(), target, path))
                copied = false;
        } else if (!content && !QFile::copy(entry.absoluteFilePath(), target)) {
            copied = false;
        }
    }
    return copied;
}

// The records of what the site last published, one file per publication target, by name.
QMap<QString, QByteArray> readPublicationRecords(const QString &folder)
{
    QMap<QString, QByteArray> records;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        QFile in(file.absoluteFilePath());
        if (!file.isSymLink() && in.open(QIODevice::ReadOnly))
            records.insert(file.fileName(), in.readAll());
    }
    return records;
}

void writePublicationRecords(const QString &folder, const QMap<QString, QByteArray> &records)
{
    if (records.isEmpty() || !FileSystemUtil::mkpath(folder))
        return;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (!CheckedSaveFile::saveBytes(folder + it.key(), it.value()))
            qWarning("Can't keep the publication record %s", qPrintable(folder + it.key()));
    }
}

} // namespace

SiteBackupCommands::SiteBackupCommands(MainWindow &window)
    : MainWindowCommandGroup(window)
{
}

QString SiteBackupCommands::backupArchiveName(const QString &userName, int siteIndex, const QDateTime &when)
{
    return userName + QStringLiteral("_site%1").arg(siteIndex + 1)
           + when.toString(QStringLiteral("_yyyy-MM-dd-(hh'h'mm)")) + QStringLiteral(".zip");
}

QString SiteBackupCommands::restoreProposal(const QString &folder, const QString &userName, int siteIndex,
                                            const QString &siteFolderName)
{
    // The backups of this site as the backup names them, the newest first; then an archive
    // named after the site's folder. A name that is not there proposes nothing.
    const QString prefix = userName + QStringLiteral("_site%1_").arg(siteIndex + 1);
    const QDir dir(folder);
    const QStringList backups = dir.entryList({QStringLiteral("*.zip")}, QDir::Files | QDir::Readable, QDir::Time);
    for (const QString &name : backups) {
        if (name.startsWith(prefix))
            return name;
    }
    const QString named = siteFolderName + QStringLiteral(".zip");
    return backups.contains(named) ? named : QString();
}

void SiteBackupCommands::setClock(std::function<QDateTime()> clock)
{
    backupClock() = std::move(clock);
}

void SiteBackupCommands::backupWebSite()
{
    if (WysiwygTessalineView *canvas = view())
        canvas->hideInspector();
    WebProject *open = openSite();
    if (!open)
        return;
    // An archive of what is on disk would leave out the changes that could not be written.
    if (!window.save(tr("The site was not backed up.")))
        return;
    QString saveError;
    if (!open->saveProject(&saveError)) {
        PageCommands::tellSiteNotSaved(&window, saveError, tr("The site was not backed up."));
        return;
    }

    const QString siteFolder = open->projectContext().rootPath();
    const QString documents = FileSystemUtil::withTrailingSlash(standardFolder(0));
    UserSettings *settings = sessionUserSettings();
    if (!settings)
        return;
    const QString siteKey = currentSiteKey();
    const QDateTime now = backupClock() ? backupClock()() : QDateTime::currentDateTime();
    const QString archiveName =
        backupArchiveName(settings->getName(), UserSession::instance().getCurrentSiteIndex(), now);

    const QString folder = backupChooserFolder(settings->getSiteBackupFolder(siteKey), documents);

    const QString archive = ModalRunner::getSaveFileName(&window, tr("Choose a filename for your backup"),
                                                         folder + archiveName, tr("Zip Files (*.zip)"));
    if (archive.isEmpty())
        return;
    settings->setSiteBackupFolder(siteKey, FileSystemUtil::withTrailingSlash(QFileInfo(archive).absolutePath()));
    settings->save();

    QStringList forbidden;
    for (const char *name : {"tessaline", "tessaline2", "tessaline3", "quorvastelle"})
        forbidden << documents + QLatin1String(name);
    const QString applications = standardFolder(2);
    if (!applications.isEmpty() && applications != QLatin1String("/"))
        forbidden << applications;
    // An archive written inside the site would be packed into itself.
    forbidden << siteFolder;

    const SitePublicationSettings connection = settings->getCustomConnectionSettings();
    QByteArray carriedSettings;
    if (connection.hasHostCode()) {
        StylizedMessageBox box(&window, QPixmap(QStringLiteral(":/images/infos.png")),
                               tr("Do you want to continue the backup?"), QString(), QString());
        box.setWindowTitle(QString());
        auto *keepSettings = new QCheckBox(tr("Save the connection settings."), &box);
        keepSettings->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));
        keepSettings->setChecked(open->generalSettings().saveCustomSettingsOnBackup());
        if (auto *grid = qobject_cast<QGridLayout *>(static_cast<QWidget &>(box).layout()))
            grid->addWidget(keepSettings, 3, 1, 1, 1);
        box.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        box.setDefaultButton(QDialogButtonBox::Yes);
        box.adjustSize();
        box.resize(box.width() + QPixmap(QStringLiteral(":/images/infos.png")).width(), box.height());
        // The dialog's result is Accepted or Rejected; the button tells Yes from No.
        ModalRunner::exec(&box);
        if (box.clickedStandardButton() != QDialogButtonBox::Yes)
            return;
        ProjectGeneralSettings general = open->generalSettings();
        general.setSaveCustomSettingsOnBackup(keepSettings->isChecked());
        open->setGeneralSettings(general);
        if (!open->saveProject(&saveError)) {
            PageCommands::tellSiteNotSaved(&window, saveError, tr("The site was not backed up."));
            return;
        }
        if (keepSettings->isChecked()) {
            SitePublicationSettings copy = connection;
            // The bytes of the record's file, packed from memory: a file in the site would
            // outlive a killed backup and go into the next one.
            carriedSettings = copy.toString(kConnexionSettingsTag, true).toUtf8();
        }
    }

    carryPublicationRecords(siteFolder);
    {
        UITessalineBackupManager manager(siteFolder, archive, 0, &window, nullptr, nullptr);
        manager.setSourceLocked(true);
        manager.setTargetLocked(true);
        manager.setForbiddenFolders(forbidden);
        manager.setExcludedPathText(QStringLiteral("$"));
        if (!carriedSettings.isEmpty())
            manager.setCarriedConnexionSettings(carriedSettings);
        ModalRunner::exec(&manager);
    }
    removeCarriedRecords(siteFolder);
    UITessalineBackupManager::removeLeftConnexionSettings(siteFolder);
}

void SiteBackupCommands::restoreWebSite()
{
    if (WysiwygTessalineView *canvas = view())
        canvas->hideInspector();
    WebProject *open = openSite();
    if (!open)
        return;
    const QString siteFolder = open->projectContext().rootPath();
    const QString siteKey = currentSiteKey();
    UserSettings *settings = sessionUserSettings();
    if (!settings)
        return;
    const QString folder = backupChooserFolder(settings->getSiteBackupFolder(siteKey), settings->getBackupFolder());
    const QString proposal = restoreProposal(folder, settings->getName(), UserSession::instance().getCurrentSiteIndex(),
                                             QDir(siteFolder).dirName());

    const QString archive = ModalRunner::getOpenFileName(&window, tr("Select the backup to restore"),
                                                         folder + proposal, tr("Zip Files (*.zip)"));
    if (archive.isEmpty())
        return;
    settings->setSiteBackupFolder(siteKey, FileSystemUtil::withTrailingSlash(QFileInfo(archive).absolutePath()));
    settings->save();

    if (StylizedMessageBox::question(&window, getApplicationName(), tr("msgbox_confirm_import_project"),
                                     tr("If you click on \"yes\", the current web site will be permanently deleted."),
                                     QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
                                     QDialogButtonBox::NoButton)
        != QDialogButtonBox::Yes)
        return;

    ApplicationSettings *applicationSettings = ApplicationSettings::instance();
    const QString temporary = UITessalineBackupManager::restoreWorkFolder();
    if (!FileSystemUtil::removeDirectory(temporary, true)) {
        StylizedMessageBox::warning(&window, getApplicationName(), tr("Can't delete tmp path"), QString(),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    bool restored = false;
    std::unique_ptr<SitePublicationSettings> carried;
    {
        UITessalineBackupManager manager(archive, temporary, 1, &window, open, &window);
        manager.setSourceLocked(true);
        manager.setTargetLocked(true);
        ModalRunner::exec(&manager);
        restored = manager.lastTaskSucceeded();
        if (const SitePublicationSettings *brought = manager.carriedConnexionSettings())
            carried = std::make_unique<SitePublicationSettings>(*brought);
    }
    QString notTakenOver;
    if (restored && !takeOverCarriedRecords(siteFolder, &notTakenOver))
        StylizedMessageBox::information(&window, getApplicationName(),
                                        tr("The backup's record of what was published could not be taken over."),
                                        notTakenOver,
                                        tr("The next publication compares every file of the site with the server."),
                                        QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    removeCarriedRecords(siteFolder);
    if (carried)
        offerConnexionSettings(*carried, settings, applicationSettings);
    window.updateSiteActions();
}

void SiteBackupCommands::importWebSite()
{
    if (WysiwygTessalineView *canvas = view())
        canvas->hideInspector();
    WebProject *open = openSite();
    if (!open)
        return;
    const QString siteFolder = open->projectContext().rootPath();
    const QString siteKey = currentSiteKey();
    UserSettings *settings = sessionUserSettings();
    if (!settings)
        return;
    const QString folder = backupChooserFolder(settings->getSiteBackupFolder(siteKey), settings->getBackupFolder());

    QString chosen = ModalRunner::getExistingDirectory(&window, tr("select a folder to get your site backup"), folder);
    if (chosen.isEmpty())
        return;
    chosen = FileSystemUtil::withTrailingSlash(chosen);

    // Clearing the site and copying the folder onto it would destroy both when they overlap.
    if (siteFolder.isEmpty() || foldersOverlap(chosen, siteFolder)) {
        StylizedMessageBox::information(
            &window, QString(),
            Translations::translateText("UIBackupManager", "this folder %1 is forbidden").arg(chosen),
            Translations::translateText("UIBackupManager", "Please choose a valid folder."), QString(),
            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }

    {
        std::unique_ptr<WebProject> check(new WebProject(nullptr));
        if (!check->open(chosen, false)) {
            StylizedMessageBox::information(&window, getApplicationName(), tr("novalid_selected_project"),
                                            tr("The project will not be imported because it's invalid."), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return;
        }
    }

    if (StylizedMessageBox::question(&window, getApplicationName(), tr("msgbox_confirm_import_project"),
                                     tr("If you click on \"yes\", the current web site will be permanently deleted."),
                                     QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
                                     QDialogButtonBox::NoButton)
        != QDialogButtonBox::Yes)
        return;

    // The imported site is put together in a new folder beside the site and only swapped in once
    // complete, so that a cancelled or failed import leaves the open site as it was.
    const QString site = QDir::cleanPath(siteFolder);
    const QString fresh = SiteFolderSwap::makeWorkFolder(site, QStringLiteral("import"));
    const auto importFailed = [&](const QString &folder) {
        StylizedMessageBox::warning(&window, getApplicationName(), tr("The web site could not be imported."),
                                        tr("Can't write in the folder %1").arg(QDir::toNativeSeparators(folder)),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    };
    if (fresh.isEmpty() || !copySiteForImport(site, fresh)) {
        if (!fresh.isEmpty())
            FileSystemUtil::removeDirectory(fresh, true);
        importFailed(QFileInfo(site).absolutePath());
        return;
    }
    const QString freshFolder = fresh + QLatin1Char('/');
    WebProject::removeProjectFolders(freshFolder);
    QStringList files;
    FileSystemUtil::listFiles(chosen, files, true, nullptr, QString());
    // The records in "$synchro/" tell what this site published; another copy's records of its
    // own targets do not come with its pages. The connexion settings are offered from the chosen
    // folder: copied, the password would lie in the site until the offer is answered.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const QString &path) {
                                   return path.startsWith(QLatin1String("$synchro/")) || path == kConnexionSettingsFile;
                               }),
                files.end());
    bool completed = true;
    {
        QtFileCopier copier(&window);
        QtCopyDialog dialog(&copier, &window);
        dialog.setAutoClose(true);
        // The copier's end may still accept the dialog after a cancel: the cancel is what counts.
        bool cancelled = false;
        QObject::connect(&dialog, &QDialog::rejected, &dialog, [&cancelled] { cancelled = true; });
        int queued = 0;
        for (const QString &path : std::as_const(files)) {
            FileSystemUtil::mkpath(freshFolder + path);
            if (copier.copy(chosen + path, freshFolder + path, QtFileCopier::NeverAsk) >= 0)
                ++queued;
        }
        // Without a copy the copier never reports that it is done.
        if (queued > 0)
            completed = ModalRunner::exec(&dialog) == QDialog::Accepted && !cancelled;
        if (!completed && copier.state() != QtFileCopier::Idle) {
            // The file being copied is let finish before the new folder goes.
            QEventLoop stopping;
            QObject::connect(&copier, &QtFileCopier::done, &stopping, &QEventLoop::quit);
            QTimer::singleShot(30000, &stopping, &QEventLoop::quit);
            stopping.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (!completed) {
        FileSystemUtil::removeDirectory(fresh, true);
        return;
    }

    // The server still holds what the replaced site published: its records go on with the new
    // site, so that the next publication removes the files the new site no longer has.
    const QString recordsFolder = open->projectContext().synchroPath();
    const QMap<QString, QByteArray> records = readPublicationRecords(recordsFolder);

    // The new copy takes the site's place so that a kill at any moment leaves one of the two, or
    // what the next opening of the site finishes or undoes.
    open->closeProject(0);
    const SiteFolderSwap::Failure failure = SiteFolderSwap::replace(fresh, site);
    if (failure != SiteFolderSwap::NoFailure) {
        FileSystemUtil::removeDirectory(fresh, true);
        importFailed(failure == SiteFolderSwap::LeftoverInTheWay ? UITessalineBackupManager::asideFolder(siteFolder)
                                                                 : site);
        window.openWebSite(siteFolder, false, false);
        window.updateSiteActions();
        return;
    }

    window.openWebSite(siteFolder, true, false);
    writePublicationRecords(recordsFolder, records);
    const QString carriedFile = chosen + kConnexionSettingsFile;
    SitePublicationSettings carried;
    if (QFileInfo(carriedFile).isFile() && carried.loadFromFile(carriedFile, kConnexionSettingsTag))
        offerConnexionSettings(carried, settings, ApplicationSettings::instance());
    settings->setSiteBackupFolder(siteKey, chosen);
    settings->save();
    window.updateSiteActions();
}

void SiteBackupCommands::offerConnexionSettings(const SitePublicationSettings &carried, UserSettings *userSettings,
                                                ApplicationSettings *applicationSettings)
{
    if (!userSettings)
        return;
    const SitePublicationSettings &current = userSettings->getCustomConnectionSettings();
    // What is known of a server's TLS is the server's: settings saved before it was seen, or after
    // the choice of FTP without it, never let the password go in clear to that server again.
    SitePublicationSettings offered = carried;
    keepKnownTls(offered, current, userSettings->getName());
    if (offered.equals(&current))
        return;
    const int answer = StylizedMessageBox::question(
        &window, QString(),
        tr("The connection settings in the backup differ from the current ones. Do you want to use them?"), QString(),
        QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton);
    if (answer != QDialogButtonBox::Yes)
        return;
    userSettings->setCustomConnectionSettings(offered);
    if (saveUserSettings(userSettings, &window) && applicationSettings)
        saveApplicationSettings(&window);
    // The session still holds the web space of the former settings: publishing would go there.
    if (userSettings == sessionUserSettings())
        window.reloadWebSpace();
}
