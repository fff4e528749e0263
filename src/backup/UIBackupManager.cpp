/*
 * Runs the dialog around one BackupManager: the two path fields go in, and the manager's signals
 * come back as log lines, a progress bar and button states. A run begins in startRun(), which
 * hands the fields to the manager, has checkForbiddenFolders() pass the target and then starts the
 * manager. internal_taskFinished() ends it, gives the buttons back and notes the outcome that
 * on_pbClose_clicked() turns into the dialog's result. The paths of a run are held by the manager,
 * which source() and target() ask.
 */
#include "backup/UIBackupManager.h"

#include "backup/BackupManager.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_UIBackupManager.h"

#include <QDir>
#include <QFileInfo>
#include <QMovie>
#include <QTextCursor>

namespace {

// The absolute, cleaned path with its longest existing part resolved, so that "..", "//" and links
// all lead to the one spelling of a folder.
QString resolvedPath(const QString &path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString existing = cleaned;
    QString rest;
    // Moves missing parts from the end of the path to rest until something exists. If "/data/link"
    // points to "/srv/www", then "/data/link/new/deep" stops at "/data/link" with rest
    // "/new/deep", and the result is "/srv/www/new/deep".
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        // With no slash left, left(-1) would return the whole string and the loop would not end.
        if (slash < 0)
            return cleaned;
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    // Not even the first part of the path exists, so there is no link to resolve.
    if (existing.isEmpty())
        return cleaned;
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // canonicalFilePath() is empty if the path has gone since the loop looked. The second cleaning
    // removes the double slash that appears when the existing part resolves to "/".
    return canonical.isEmpty() ? cleaned : QDir::cleanPath(canonical + rest);
}

// The closing slash keeps a prefix test to whole folder names: "/srv/www/" is no prefix of
// "/srv/www2/", though "/srv/www" would be. The root stays "/".
QString asFolderPrefix(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// A chooser opens on the field's path, the last one chosen or the one the dialog was given, while
// its folder exists; else in the user's documents.
QString chooserStartFor(const QString &fieldPath, bool file)
{
    const QString path = fieldPath.trimmed();
    const QFileInfo info(path);
    // A relative path would be read from the program's folder.
    if (!path.isEmpty() && info.isAbsolute()) {
        if (!file && info.isDir())
            return chooserStartFolder(DocumentsFolder, path);
        // The file itself need not exist, as a new backup's does not; its folder must.
        if (file && !info.isDir() && info.absoluteDir().exists())
            return info.absoluteFilePath();
    }
    return chooserStartFolder(DocumentsFolder);
}

} // namespace

UIBackupManager::UIBackupManager(const QString &source, const QString &target, int task, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_UIBackupManager)
{
    // The movie has no parent and a label does not own the movie it shows, so the destructor
    // deletes it. It is started once, here, because QLabel::setMovie() does not start it;
    // startRun() only has to put it in the label.
    mLoadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"));
    mLoadingMovie->start();
    ui->setupUi(this);
    ui->pbProgress->hide();
    ui->pbAbort->setEnabled(false);
    ui->tbZipFolder->setText(QStringLiteral("..."));
    ui->tbZipFile->setText(QStringLiteral("..."));
    ui->tbUnZipFile->setText(QStringLiteral("..."));
    ui->tbUnZipFolder->setText(QStringLiteral("..."));
    ui->pbAbort->setText(Translations::translateText("QDialogButtonBox", "Abort"));
    ui->pbClose->setText(Translations::translateText("QDialogButtonBox", "Close"));

    // The paths go through the manager first; the fields below are filled with what it reports
    // back, not with the arguments.
    mBackupManager = new BackupManager(source, target, task, this);
    connect(mBackupManager, &BackupManager::requestUserConfirmation, this,
            &UIBackupManager::internal_requestUserConfirmation);
    connect(mBackupManager, &BackupManager::taskFinished, this, &UIBackupManager::internal_taskFinished);
    connect(mBackupManager, &BackupManager::message, this, &UIBackupManager::internal_message);
    connect(mBackupManager, &BackupManager::error, this, &UIBackupManager::internal_error);
    connect(mBackupManager, &BackupManager::zipFileStarted, this, &UIBackupManager::internal_zipFileStarted);
    connect(mBackupManager, &BackupManager::zipFileFinished, this, &UIBackupManager::internal_zipFileFinished);
    connect(mBackupManager, &BackupManager::unZipFileStarted, this, &UIBackupManager::internal_unZipFileStarted);
    connect(mBackupManager, &BackupManager::unZipFileFinished, this,
            &UIBackupManager::internal_unZipFileFinished);
    connect(mBackupManager, &BackupManager::progressChanged, this, &UIBackupManager::internal_progressChanged);

    // One form serves each kind of task and the other stays hidden: a backup reads a folder and
    // writes an archive, a restore the reverse. A task value other than Backup gets the restore
    // form.
    if (task == BackupManager::Backup) {
        ui->gbUnZip->hide();
        ui->pbUnZip->hide();
        ui->leZipFolder->setText(mBackupManager->source());
        ui->leZipFile->setText(mBackupManager->target());
    } else {
        ui->gbZip->hide();
        ui->pbZip->hide();
        ui->leUnZipFile->setText(mBackupManager->source());
        ui->leUnZipFolder->setText(mBackupManager->target());
    }
}

UIBackupManager::~UIBackupManager()
{
    // The worker's destructor aborts the run, answers a pending question No and waits for its thread.
    delete mBackupManager;
    delete mLoadingMovie;
    delete ui;
}

// The source is the folder in the backup form and the archive in the restore form; both are
// locked, whichever is shown. The chooser button has to be disabled as well, since it writes the
// field with setText(), which a read-only field still accepts.
void UIBackupManager::setSourceLocked(bool locked)
{
    ui->leZipFolder->setReadOnly(locked);
    ui->leUnZipFile->setReadOnly(locked);
    ui->tbZipFolder->setEnabled(!locked);
    ui->tbUnZipFile->setEnabled(!locked);
}

void UIBackupManager::setTargetLocked(bool locked)
{
    ui->leZipFile->setReadOnly(locked);
    ui->leUnZipFolder->setReadOnly(locked);
    ui->tbZipFile->setEnabled(!locked);
    ui->tbUnZipFolder->setEnabled(!locked);
}

// Replaces the earlier list. "/srv/www" is stored as "/srv/www/", and forbiddenFolders() returns
// it in that form. An empty entry stays empty, because a slash added to it would make it the root
// and forbid every absolute path; checkForbiddenFolders() passes over it.
void UIBackupManager::setForbiddenFolders(const QStringList &folders)
{
    mForbiddenFolders.clear();
    for (const QString &folder : folders)
        mForbiddenFolders.append(folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder
                                                                                       : folder + QLatin1Char('/'));
}

QStringList UIBackupManager::forbiddenFolders() const
{
    return mForbiddenFolders;
}

void UIBackupManager::setExcludedPathText(const QString &text)
{
    mBackupManager->setExcludedPathText(text);
}

QString UIBackupManager::source() const
{
    return mBackupManager->source();
}

QString UIBackupManager::target() const
{
    return mBackupManager->target();
}

QString UIBackupManager::rootFolderName() const
{
    return mBackupManager->rootFolderName();
}

// Returns whether the run may start, and tells the user when it may not. Only a backup is checked,
// and by the folder its archive would be written to, not by its source.
bool UIBackupManager::checkForbiddenFolders()
{
    if (mBackupManager->task() != BackupManager::Backup)
        return true;
    const QString target = mBackupManager->target();
    // Compared as resolved folder prefixes: a plain substring test let "..", "//" or a link through.
    const QString folder = asFolderPrefix(resolvedPath(QFileInfo(target).absolutePath()));
    for (const QString &forbidden : std::as_const(mForbiddenFolders)) {
        if (forbidden.isEmpty())
            continue;
        // With "/srv/www" forbidden, an archive in "/srv/www/old" is refused and one in
        // "/srv/www2" is not. Case is ignored, so "/srv/WWW" is refused too, even where the file
        // system tells the two apart.
        if (!folder.startsWith(asFolderPrefix(resolvedPath(forbidden)), Qt::CaseInsensitive))
            continue;
        // The message names the folder as the user gave it, not the resolved one it was compared
        // by.
        StylizedMessageBox::information(this, QString(),
                                        tr("this folder %1 is forbidden").arg(QFileInfo(target).path()),
                                        tr("Please choose a valid folder."), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        return false;
    }
    return true;
}

void UIBackupManager::log(const QString &text, bool newParagraph)
{
    // textCursor() returns a copy, so moving it changes nothing on screen until setTextCursor()
    // puts it back. Going to the end first keeps the text in order even when the user has clicked
    // elsewhere in the log.
    QTextCursor cursor = ui->teLog->textCursor();
    cursor.movePosition(QTextCursor::End);
    // An empty document already has its first block; another would leave a blank line at the top.
    if (newParagraph && !ui->teLog->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    ui->teLog->setTextCursor(cursor);
    ui->teLog->ensureCursorVisible();
}

void UIBackupManager::internal_requestUserConfirmation(const QString &question)
{
    const int answer = StylizedMessageBox::question(window(), tr("Need Confirmation..."), question, QString(),
                                                    QString(), QDialogButtonBox::Yes | QDialogButtonBox::No,
                                                    QDialogButtonBox::No);
    // Whatever closes the box, an answer goes back to the manager, and anything but Yes counts as
    // No.
    mBackupManager->setUserConfirmation(answer == QDialogButtonBox::Yes);
}

// Ends what startRun() set up, after success, failure or abort alike.
void UIBackupManager::internal_taskFinished(bool success)
{
    ui->lStateLogo->clear();
    mLastTaskSucceeded = success;
    log(tr("Finished: %1").arg(success ? 1 : 0), true);
    const bool corrupt = mBackupManager->isArchiveCorrupt();
    // One reason at most is logged: an aborted run is put down to the user even if the archive is
    // also marked corrupt, and a failure of another kind adds no line here.
    if (success)
        log(tr("Normal exit"), true);
    else if (mBackupManager->isAborted())
        log(tr("Abort by user"), true);
    else if (corrupt)
        log(tr("The archive seem corrupt, maybe it bypass the 2Go file limit."), true);
    ui->pbProgress->hide();
    ui->pbAbort->setEnabled(false);
    // Both start buttons can be enabled without regard to the task, because the one hidden by the
    // constructor stays hidden.
    ui->pbZip->setEnabled(true);
    ui->pbUnZip->setEnabled(true);
    ui->pbClose->setEnabled(true);
    // The box comes last because it holds up this method until it is answered; by then the log and
    // the buttons already show the end of the run.
    if (corrupt)
        StylizedMessageBox::information(this, QString(),
                                        tr("The archive seem corrupt, maybe it bypass the 2Go file limit."),
                                        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void UIBackupManager::internal_message(const QString &text)
{
    log(text, true);
}

void UIBackupManager::internal_error(const QString &text)
{
    log(tr("Error") + QLatin1Char(':') + text, true);
}

void UIBackupManager::internal_zipFileStarted(const QString &path)
{
    QString relative = path;
    // Shortens the log line: with the source "/data/site", the path "/data/site/img/a.png" is
    // logged as "/img/a.png".
    relative.remove(mBackupManager->source(), Qt::CaseSensitive);
    log(tr("Compressing %1...").arg(relative), true);
}

void UIBackupManager::internal_zipFileFinished(const QString &, bool success)
{
    // Continues the line that internal_zipFileStarted() opened, giving for example "Compressing
    // /img/a.png...OK"; the path is therefore not needed here.
    log(success ? Translations::translateText("QDialogButtonBox", "OK") : tr("Failed"), false);
}

void UIBackupManager::internal_unZipFileStarted(const QString &name)
{
    log(tr("Uncompressing %1...").arg(name), true);
}

void UIBackupManager::internal_unZipFileFinished(const QString &, bool success)
{
    log(success ? Translations::translateText("QDialogButtonBox", "OK") : tr("Failed"), false);
}

void UIBackupManager::internal_progressChanged(int value, int maximum)
{
    // A maximum of 0 makes the range 0 to 0, which QProgressBar shows as a busy bar without a
    // percentage.
    ui->pbProgress->setRange(0, maximum);
    ui->pbProgress->setValue(value);
    // The bar is hidden by the constructor and after each run, so it first appears when there is
    // progress to show.
    if (ui->pbProgress->isHidden())
        ui->pbProgress->show();
}

void UIBackupManager::on_tbZipFolder_clicked()
{
    const QString path = ModalRunner::getExistingDirectory(window(), tr("Choose a folder to bakup"),
                                                           chooserStartFor(ui->leZipFolder->text(), false));
    // An empty path leaves the field as it was.
    if (!path.isEmpty())
        ui->leZipFolder->setText(path);
}

void UIBackupManager::on_tbZipFile_clicked()
{
    const QString path = ModalRunner::getSaveFileName(window(), tr("Choose a file for your backup"),
                                                      chooserStartFor(ui->leZipFile->text(), true), QString());
    if (!path.isEmpty())
        ui->leZipFile->setText(path);
}

void UIBackupManager::on_tbUnZipFile_clicked()
{
    const QString path = ModalRunner::getOpenFileName(window(), tr("Choose the file to restore"),
                                                      chooserStartFor(ui->leUnZipFile->text(), true), QString());
    if (!path.isEmpty())
        ui->leUnZipFile->setText(path);
}

void UIBackupManager::on_tbUnZipFolder_clicked()
{
    const QString path = ModalRunner::getExistingDirectory(window(), tr("Choose a folder to restore your bakup to"),
                                                           chooserStartFor(ui->leUnZipFolder->text(), false));
    if (!path.isEmpty())
        ui->leUnZipFolder->setText(path);
}

void UIBackupManager::on_pbAbort_clicked()
{
    // Only passes on the request: the buttons change back when the manager reports taskFinished.
    mBackupManager->abort();
}

void UIBackupManager::on_pbZip_clicked()
{
    startRun(ui->leZipFolder->text(), ui->leZipFile->text(), tr("Backup in progress..."));
}

void UIBackupManager::on_pbUnZip_clicked()
{
    startRun(ui->leUnZipFile->text(), ui->leUnZipFolder->text(), tr("Restore in progress..."));
}

void UIBackupManager::startRun(const QString &source, const QString &target, const QString &state)
{
    ui->lStateLogo->clear();
    ui->lStateLogo->setMovie(mLoadingMovie);
    ui->lState->clear();
    ui->lState->setText(state);
    // The manager must have the paths before the check, which reads the target from it. After a
    // refusal it keeps them, so source() and target() then return the refused pair.
    mBackupManager->setSource(source);
    mBackupManager->setTarget(target);
    if (!checkForbiddenFolders()) {
        ui->lStateLogo->clear();
        ui->lState->clear();
        return;
    }
    mBackupManager->start(QThread::InheritPriority);
    // While the manager works, neither start button can begin a second run and Close cannot end
    // the dialog; internal_taskFinished() reverses all four states.
    ui->pbAbort->setEnabled(true);
    ui->pbZip->setEnabled(false);
    ui->pbUnZip->setEnabled(false);
    ui->pbClose->setEnabled(false);
}

void UIBackupManager::on_pbClose_clicked()
{
    // The last run to finish decides. Before a first one has finished the flag is false, so Close
    // rejects.
    if (mLastTaskSucceeded)
        accept();
    else
        reject();
}
