#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <quazip/quazip.h>

// Worker thread that packs a folder into a zip archive (task 0) or unpacks one into a folder (task 1),
// asking before it replaces anything and never leaving a half-written archive or folder in place.
class BackupManager : public QThread
{
    Q_OBJECT

public:
    enum Task { Backup = 0, Restore = 1 };

    BackupManager(const QString &source, const QString &target, int task, QObject *parent = nullptr);
    BackupManager(QObject *parent, int task);
    ~BackupManager() override;

    void setTask(int task);
    int task() const;
    void setSource(const QString &source);
    QString source() const;
    void setTarget(const QString &target);
    QString target() const;
    void abort();
    bool isAborted() const;
    bool isArchiveCorrupt() const;
    void setUserConfirmation(bool yes);
    void setExcludedPathText(const QString &text);
    // Names of files that hold a password: an archive that packs one is written for its owner
    // alone, and a restore writes them so from their first byte.
    void setSecretFileNames(const QStringList &names);
    QStringList secretFileNames() const;
    // Files below the source, by relative path, that a backup never packs from the folder.
    void setLeftOutFiles(const QStringList &relativePaths);
    // Packed from memory under the name a file of the source at that relative path would have:
    // what must never lie in the source folder, even for the time of a backup.
    void setCarriedFiles(const QMap<QString, QByteArray> &files);
    // A restore refuses an archive whose entries inflate to more bytes than this, far above any
    // site; 0 or less means no limit.
    static constexpr qint64 defaultInflateLimit = qint64(16) << 30;
    void setInflateLimit(qint64 bytes);
    qint64 inflateLimit() const;
    QString rootFolderName() const;

signals:
    void requestUserConfirmation(const QString &question);
    void taskFinished(bool success);
    void message(const QString &text);
    void error(const QString &text);
    void zipFileStarted(const QString &path);
    void zipFileFinished(const QString &path, bool success);
    void unZipFileStarted(const QString &name);
    void unZipFileFinished(const QString &name, bool success);
    void progressChanged(int value, int maximum);

protected slots:
    // Ends a run that was cut short from outside; Qt 6 threads have no signal for that, so it is left unconnected.
    void internal_terminated();

protected:
    void run() override;

private:
    bool checkEnds(const QString &source, const QString &target, const QString &missingSource);
    bool backup();
    bool restore();
    bool ask(const QString &question);
    QString excludedPathText() const;
    bool isSecretFile(const QString &path) const;
    QStringList listFiles(const QString &folder) const;
    bool zipFile(const QString &path, const QString &archivePath);
    bool zipBytes(const QString &relativePath, const QByteArray &bytes, const QString &folder);
    bool unZipFile(const QString &folder);
    bool withinInflateLimit(qint64 bytes);
    void fail(const QString &text);
    // Fails saying so when the archive's disk has no room left, else with text.
    void failWriting(const QString &text);

    QString mSource;
    QString mTarget;
    int mTask = 0;
    QuaZip mZip;
    bool mAborted = false;
    bool mArchiveCorrupt = false;
    mutable QMutex mMutex;
    int mProgressMax = 0;
    bool mUserAnswer = false;
    bool mWaitingAnswer = false;
    bool mClosing = false;
    QString mExcludedPathText;
    QStringList mSecretFileNames;
    QStringList mLeftOutFiles;
    QMap<QString, QByteArray> mCarriedFiles;
    QString mRootFolderName;
    qint64 mInflateLimit = defaultInflateLimit;
    qint64 mInflated = 0;
};
