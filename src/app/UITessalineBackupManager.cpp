/*
 * Runs a site's backup or restore in a dialog that clicks its own start button and answers the
 * worker's confirmation requests with yes. A finished backup goes straight to the result display,
 * while an unpacked restore is first checked, relieved of its connexion settings, swapped into the
 * site's place and reopened. mLastTaskSucceeded carries the outcome through these steps, so a
 * restore whose archive unpacked well can still end as failed. The static helpers tidy up after an
 * interrupted run and belong before the opening of a site.
 */
#include "app/UITessalineBackupManager.h"

#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "backup/BackupManager.h"
#include "backup/SiteFolderSwap.h"
#include "model/WebProject.h"
#include "publishing/SitePublicationSettings.h"
#include "util/FileSystemUtil.h"
#include "widgets/DetailledView.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_UIBackupManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTextCursor>
#include <QTimer>

#include <limits>
#include <memory>

namespace {

// One plain folder name: anything else could point the swap outside the temporary folder.
bool isPlainFolderName(const QString &name)
{
    // Both separators are refused on every platform: "a/b", "a\b", ".." and an empty name fail,
    // while "site.old" passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

// An object of another type, or null, leaves the matching pointer null. Both are QPointers and
// also turn null if the project or the window is deleted during the run, so they are tested before
// use.
UITessalineBackupManager::UITessalineBackupManager(const QString &source, const QString &target, int task,
                                                   QWidget *parent, QObject *project, QWidget *siteWindow)
    : UIBackupManager(source, target, task, parent)
    , restoredProject(qobject_cast<WebProject *>(project))
    , siteWindow(qobject_cast<MainWindow *>(siteWindow))
{
    ui->dvDetails->setTitle(tr("Details."));
    ui->dvDetails->setDetailWidget(ui->teLog);
    ui->gbZip->hide();
    ui->gbUnZip->hide();
    QPushButton *start = task == BackupManager::Restore ? ui->pbUnZip : ui->pbZip;
    start->hide();
    (task == BackupManager::Restore ? ui->pbZip : ui->pbUnZip)->hide();
    // The click waits for the event loop: the limits and file names below are set before the task
    // starts, and the caller can still use setSettingsLeftOut or setCarriedConnexionSettings right
    // after construction. A hidden button can be clicked this way, a disabled one cannot.
    QTimer::singleShot(0, start, &QPushButton::click);
    // Only the latest error is kept; it becomes the explanation in the warning about a failed
    // backup.
    connect(mBackupManager, &BackupManager::error, this, [this](const QString &text) { lastError = text; });
    mBackupManager->setSecretFileNames({connexionSettingsFileName()});
    mBackupManager->setLeftOutFiles({connexionSettingsFileName()});
    // The setting is unsigned and the limit signed: a value above 9223372036854775807 is capped
    // there, where a plain cast would make it negative.
    mBackupManager->setInflateLimit(qint64(qMin(ApplicationSettings::instance()->getRestoreSizeLimit(),
                                                quint64(std::numeric_limits<qint64>::max()))));
}

UITessalineBackupManager::~UITessalineBackupManager() = default;

QString UITessalineBackupManager::connexionSettingsFileName()
{
    return QStringLiteral("connexion_settings.xml");
}

void UITessalineBackupManager::setSettingsLeftOut(const QString &reason)
{
    // showTaskResult recognises a record left out by isNull, so a null reason is replaced by a
    // non-null text; otherwise the backup would be announced as complete.
    settingsLeftOut = reason.isNull() ? QStringLiteral("") : reason;
}

void UITessalineBackupManager::setCarriedConnexionSettings(const QByteArray &record)
{
    mBackupManager->setCarriedFiles({{connexionSettingsFileName(), record}});
}

void UITessalineBackupManager::removeLeftConnexionSettings(const QString &siteFolder)
{
    const QString path = QDir(siteFolder).filePath(connexionSettingsFileName());
    // exists follows links and is false for a dangling one, hence the second test. Removing a link
    // deletes the link itself and not the file it points to.
    if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink()) && !QFile::remove(path))
        qWarning("Can't remove temp connexion settings file: %s", qPrintable(path));
}

QString UITessalineBackupManager::asideFolder(const QString &siteFolder)
{
    return SiteFolderSwap::asideFolder(siteFolder);
}

void UITessalineBackupManager::internal_requestUserConfirmation(const QString &)
{
    mBackupManager->setUserConfirmation(true);
}

void UITessalineBackupManager::internal_taskFinished(bool success)
{
    // Unpacking is only the first half of a restore. replaceSiteWithRestoredCopy shows the result
    // itself once the swap is decided, and may turn this success into a failure.
    mLastTaskSucceeded = success;
    if (success && mBackupManager->task() == BackupManager::Restore)
        replaceSiteWithRestoredCopy();
    else
        showTaskResult();
}

void UITessalineBackupManager::showTaskResult()
{
    // Corruption counts only for a task that failed without an abort, so a run stopped by the user
    // is not reported as a damaged archive.
    const bool corrupt = !mLastTaskSucceeded && !mBackupManager->isAborted() && mBackupManager->isArchiveCorrupt();
    if (mLastTaskSucceeded)
        log(tr("Finished"), true);
    else if (mBackupManager->isAborted())
        log(tr("Abort by user"), true);
    else if (corrupt)
        log(tr("The archive seem corrupt"), true);

    ui->lStateLogo->clear();
    ui->lStateLogo->setPixmap(QPixmap(mLastTaskSucceeded ? QStringLiteral(":/mod_backup/ok.png")
                                                         : QStringLiteral(":/mod_backup/failed.png")));
    if (mBackupManager->task() == BackupManager::Backup && mLastTaskSucceeded && !settingsLeftOut.isNull()) {
        // The user asked for the connexion settings: an archive without them must not pass for complete.
        log(tr("The connexion settings could not be saved: %1").arg(settingsLeftOut), true);
        ui->lState->setText(tr("Backup done, but the connexion settings are not in it."));
    } else if (mBackupManager->task() == BackupManager::Backup) {
        ui->lState->setText(mLastTaskSucceeded ? tr("Backup completed successfully.") : tr("Backup failed."));
    } else {
        ui->lState->setText(mLastTaskSucceeded ? tr("Restore completed successfully.") : tr("Restore failed."));
    }

    ui->pbProgress->hide();
    ui->pbAbort->setEnabled(false);
    ui->pbZip->setEnabled(true);
    ui->pbUnZip->setEnabled(true);
    ui->pbClose->setEnabled(true);
    // Setting the cursor at the end scrolls the log to its last lines.
    QTextCursor cursor = ui->teLog->textCursor();
    cursor.movePosition(QTextCursor::End);
    ui->teLog->setTextCursor(cursor);

    // A restore that fails without an abort or a corrupt archive gets no box here: the check of
    // the copy and swapFolders show their own before failReplacement is called.
    if (corrupt) {
        StylizedMessageBox::information(this, getApplicationName(), tr("The archive seem corrupted"),
                                        tr("You can backup your website directly save your folder %1")
                                            .arg(ApplicationSettings::instance()->getDataFolder()),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    } else if (!mLastTaskSucceeded && !mBackupManager->isAborted() && mBackupManager->task() == BackupManager::Backup) {
        // The log may sit folded away: a backup that wrote nothing says so, and why.
        StylizedMessageBox::warning(this, getApplicationName(),
                                        tr("The backup could not be written to %1")
                                            .arg(QDir::toNativeSeparators(target())),
                                        lastError, QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
}

// Reached through the callback that swapFolders hands to SiteFolderSwap, so an override in a
// subclass takes effect for the renames made through it.
bool UITessalineBackupManager::renameFolder(const QString &from, const QString &to)
{
    return QDir().rename(from, to);
}

void UITessalineBackupManager::failReplacement()
{
    // Overrides the worker's success, since the archive was unpacked but the site was not
    // replaced; the result display reads this flag.
    mLastTaskSucceeded = false;
    showTaskResult();
}

// Until closeProject the site itself is untouched, so the early exits leave the project open as it
// was. After it, both outcomes of the swap reopen the site, provided its window still exists.
void UITessalineBackupManager::replaceSiteWithRestoredCopy()
{
    if (!restoredProject) {
        log(tr("No valid project to use."), true);
        failReplacement();
        return;
    }
    // Copied before closeProject, because the swap and the reopening still need the path
    // afterwards.
    const QString siteFolder = restoredProject->projectContext().rootPath();
    const QString rootName = rootFolderName();

    // The restored copy must be a plain folder of the temporary folder and open as a site.
    std::unique_ptr<WebProject> check(new WebProject(nullptr));
    // The name is tested first, so a name such as ".." is never opened. target() must end with a
    // slash, as the name is appended directly: "/work/" and "site" give "/work/site/".
    if (!isPlainFolderName(rootName) || siteFolder.isEmpty()
        || !check->open(target() + rootName + QLatin1Char('/'), false)) {
        StylizedMessageBox::information(this, getApplicationName(), tr("novalid_selected_project"),
                                        tr("Please select a valid project."), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        log(tr("novalid_selected_project"), true);
        failReplacement();
        return;
    }
    // The trial project is destroyed before files are deleted from its folder and the folder is
    // renamed.
    check.reset();
    const QString restoredFolder = target() + rootName;

    // Read here and deleted from the copy: once in place, the site folder never holds them.
    const QString settingsFile = restoredFolder + QLatin1Char('/') + connexionSettingsFileName();
    if (QFileInfo::exists(settingsFile) || QFileInfo(settingsFile).isSymLink()) {
        auto carried = std::make_unique<SitePublicationSettings>();
        // A link is not read, as it could lead to a file outside the restored copy.
        // carriedSettings is filled only when the record loads and stays null otherwise; the file
        // or link is removed in both cases.
        if (!QFileInfo(settingsFile).isSymLink() && carried->loadFromFile(settingsFile, QStringLiteral("ConnexionSettings")))
            carriedSettings = std::move(carried);
        if (!QFile::remove(settingsFile))
            qWarning("Can't remove temp connexion settings file: %s", qPrintable(settingsFile));
    }

    // Closed only now that the copy has passed its checks, and before the folder under the project
    // is renamed.
    restoredProject->closeProject(0);
    if (!swapFolders(restoredFolder, siteFolder)) {
        // The old copy is back in place: the site opens as it was.
        if (siteWindow)
            siteWindow->openWebSite(siteFolder, false, false);
        failReplacement();
        return;
    }
    if (siteWindow) {
        log(tr("Loading Site..."), true);
        // Opened as it was saved, not regenerated: a regeneration would give every page a new
        // identifier and the next publication would send the whole site again. A site of an
        // older version is still brought up to date as it opens.
        log(siteWindow->openWebSite(siteFolder, false, false) ? tr("OK") : tr("Failed"), false);
    }
    // The result speaks of the folders: if the site was swapped but did not open, the log says so
    // and the restore still counts as done.
    showTaskResult();
}

// The restored copy is put in the site's place by SiteFolderSwap: a failed step puts the old copy
// back, and a run killed midway is finished or undone when the site is opened next.
bool UITessalineBackupManager::swapFolders(const QString &restoredFolder, const QString &siteFolder)
{
    log(tr("Removing old copy..."), true);
    log(QStringLiteral("Renaming: '%1' to '%2'").arg(restoredFolder, siteFolder), true);
    const SiteFolderSwap::Failure failure = SiteFolderSwap::replace(
        restoredFolder, siteFolder, [this](const QString &from, const QString &to) { return renameFolder(from, to); });
    // These two failures concern the old copy, which could not be moved out of the way; the others
    // are reported below as the new copy not moving in.
    if (failure == SiteFolderSwap::LeftoverInTheWay || failure == SiteFolderSwap::NotSetAside) {
        StylizedMessageBox::warning(this, getApplicationName(), tr("Can't delete old copy: %1").arg(siteFolder),
                                        tr("The restoration will abort."), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        log(tr("Failed"), false);
        return false;
    }
    if (failure != SiteFolderSwap::NoFailure) {
        StylizedMessageBox::warning(this, getApplicationName(), tr("Can't move new copy: %1").arg(target()),
                                        tr("The restoration will abort."), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        log(QStringLiteral("Failed"), false);
        log(QStringLiteral("Can't rename: '%1' to '%2'").arg(restoredFolder, siteFolder), true);
        return false;
    }
    log(QStringLiteral("OK"), false);
    return true;
}

QString UITessalineBackupManager::restoreWorkFolder()
{
    // Ends with a slash, which a restore target needs because the root folder name is appended to
    // it directly.
    return ApplicationSettings::instance()->getDataFolder() + QStringLiteral("~temp/tessaline_tmp/");
}

SiteFolderSwap::Recovery UITessalineBackupManager::recoverInterruptedReplacement(const QString &siteFolder)
{
    // Recovery comes first, as it settles which copy stands at siteFolder; the settings file is
    // then removed from that one.
    const SiteFolderSwap::Recovery recovery = SiteFolderSwap::recover(siteFolder);
    // A backup or restore of an older version killed midway left the password there.
    removeLeftConnexionSettings(siteFolder);
    // What a killed restore unpacked is of no use once the site is in place again.
    const QString work = restoreWorkFolder();
    SiteFolderSwap::removeWorkFolders(work);
    // If the site folder is still missing after the recovery, this removal is skipped, since
    // unpacked files there could still be needed.
    if (QFileInfo::exists(QDir::cleanPath(siteFolder)) && !FileSystemUtil::removeDirectory(work, true))
        qWarning("Can't remove the restore's work folder: %s", qPrintable(work));
    return recovery;
}
