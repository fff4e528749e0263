/*
 * Lets a caller prepare a backup or restore dialog before showing it: the paths and the task go to
 * the constructor, and the setters lock a path, forbid target folders or pass on the exclusion
 * text. Afterwards source(), target() and rootFolderName() tell what the manager holds.
 */
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class BackupManager;
class QMovie;
class Ui_UIBackupManager;

// Dialog that prepares, starts and watches one backup or restore run and tells its caller, through
// its result, whether the last run succeeded.
class UIBackupManager : public QDialog
{
    Q_OBJECT

public:
    UIBackupManager(const QString &source, const QString &target, int task, QWidget *parent = nullptr);
    ~UIBackupManager() override;

    void setSourceLocked(bool locked);
    void setTargetLocked(bool locked);
    void setForbiddenFolders(const QStringList &folders);
    QStringList forbiddenFolders() const;
    void setExcludedPathText(const QString &text);
    QString source() const;
    QString target() const;
    QString rootFolderName() const;

protected slots:
    // The slots are virtual, so a subclass that overrides one receives the manager's signals
    // through the connections the constructor makes.
    virtual void log(const QString &text, bool newParagraph);
    // An override still has to give the manager its answer through setUserConfirmation().
    virtual void internal_requestUserConfirmation(const QString &question);
    virtual void internal_taskFinished(bool success);
    virtual void internal_message(const QString &text);
    virtual void internal_error(const QString &text);
    virtual void internal_zipFileStarted(const QString &path);
    virtual void internal_zipFileFinished(const QString &path, bool success);
    virtual void internal_unZipFileStarted(const QString &name);
    virtual void internal_unZipFileFinished(const QString &name, bool success);
    virtual void internal_progressChanged(int value, int maximum);
    // The on_ slots have no connect() call: setupUi() ties them by name to the widgets' clicked()
    // signals, so renaming a slot or its widget breaks the link.
    virtual void on_tbZipFolder_clicked();
    virtual void on_tbZipFile_clicked();
    virtual void on_tbUnZipFile_clicked();
    virtual void on_tbUnZipFolder_clicked();
    virtual void on_pbAbort_clicked();
    virtual void on_pbZip_clicked();
    virtual void on_pbUnZip_clicked();
    virtual void on_pbClose_clicked();

protected:
    bool checkForbiddenFolders();

    Ui_UIBackupManager *ui = nullptr;
    BackupManager *mBackupManager = nullptr;
    // Entries end in a slash, except empty ones.
    QStringList mForbiddenFolders;
    bool mLastTaskSucceeded = false;
    QMovie *mLoadingMovie = nullptr;

private:
    void startRun(const QString &source, const QString &target, const QString &state);
};
