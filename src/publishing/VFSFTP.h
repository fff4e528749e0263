#pragma once

#include "publishing/VirtualFileSystem.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>

class FtpCommander;
class QAbstractEventDispatcher;
class FtpCommanderItem;

// Works on an FTP server through the command runner and waits for each run, so that the
// server offers the same blocking operations as a local folder.
class VFSFTP : public VirtualFileSystem
{
    Q_OBJECT

public:
    explicit VFSFTP(QObject *parent = nullptr);
    ~VFSFTP() override;

    // A name goes in a command line: no control character may end it early or start another.
    // Nor may a step of it or of its side file be "." or "..", between slashes or backslashes.
    bool holdsName(const QString &path) const override;
    bool connect(const CustomConnexionSettings &settings) override;
    void closeConnection() override;
    bool reconnect() override;
    VFSInformations getInformations() override;
    VirtualFileList list(const QString &path) override;
    VirtualFileList listRemote(const QString &path) override;
    bool resourceExists(const QString &path) override;
    bool putData(const QByteArray &data, const QString &destination, bool overwrite) override;
    bool putFile(const QString &localFile, const QString &destination, bool overwrite) override;
    // Sent beside the file, then renamed over it where the server allows that; in its place otherwise.
    bool replaceFile(const QString &localFile, const QString &destination) override;
    bool replaceData(const QByteArray &data, const QString &destination) override;
    void limitReconnections(int inAll) override;
    QByteArray getData(const QString &path) override;
    QByteArray fetchFile(const QString &path, qint64 maxBytes, FetchResult *result) override;
    bool removeResource(const QString &path) override;
    bool removeEmptyFolder(const QString &path) override;
    void abort() override;
    bool isSilentAtLogin() override;
    bool isRefusedAtLogin() override;
    virtual bool createDirectory(const QString &path);

private slots:
    void internal_messageSended(const QString &text);
    void internal_finished(bool success);
    void internal_stateChanged(int state);
    void internal_ftp_command_progress(const FtpCommanderItem *item);
    void internal_commandBegin(const QString &text);
    void internal_commandFinished(const QString &text, bool success);

private:
    // Runs one command and waits for the end of its run; true when it succeeded without abort.
    // True when the server carried the command out and no abort came; answered, when given, tells
    // whether the server carried it out, an abort that came meanwhile notwithstanding.
    bool runCommand(const FtpCommanderItem &item, bool *answered = nullptr);
    // Paths come from server listings, project files and the server's marker: one with a "." or
    // ".." step could reach a folder other than the one meant. The one check, before any command.
    static bool stepsAllowed(const QString &path);
    void waitForRun();
    void wakeWaiter();
    bool removeFile(const QString &path);
    bool removeFolder(const QString &path);
    QString runnerError() const;
    // An upload of the local file (or of the bytes) to the path, named in its progress as destination.
    bool upload(const QString &localFile, const QByteArray &data, const QString &path, const QString &destination);
    // The error of a failed upload to destination, told as the server told it.
    void failUpload(const char *text, const QString &destination);
    bool replace(const QString &localFile, const QByteArray &data, const QString &destination);
    // The kind of the last failed run: the connection given up, or no room for an upload.
    int failureKind(bool upload) const;
    // When the server closed the connection under the last run of the operation on path, says so
    // with path, or for a removal, which works inside the folder, the path of the command that
    // failed; empty for any other failure.
    QString closedConnectionText(const QString &path, bool removal = false) const;

    FtpCommander *commander = nullptr;
    // Results are written in the runner's thread and read by the waiting one after runFinished.
    mutable QMutex resultLock;
    VirtualFileList listing;
    QString listingPath;
    QByteArray downloadedData;
    bool resourceFound = false;
    int fetchReplyCode = 0;
    bool fetchTooLarge = false;
    // Of the last item done: its server's reply when it failed, and whether the connection was given up.
    int failedReplyCode = 0;
    bool connectionGivenUp = false;
    // Of the last item done: its login did not go through.
    bool refusedAtLogin = false;
    // Of the last item done, when the server closed the connection in its command: its kind and path.
    int closedKind = 0;
    QString closedPath;
    // Runs in a row the server let time out, and whether the last one did. Past two the server is
    // taken for silent, and nothing more is asked of it until the next connect.
    std::atomic<int> silentRuns{0};
    std::atomic<bool> lastRunSilent{false};
    // The last run was refused for its path, and sent nothing.
    std::atomic<bool> lastRunRefused{false};
    // The silence began at the login.
    std::atomic<bool> silentAtLogin{false};
    // The server refused a rename once: replacing files goes in place from then on.
    std::atomic<bool> renameRefused{false};
    // The path an upload under way is sent to, and the one its progress names.
    QString uploadPath;
    QString uploadDestination;
    std::atomic<bool> runFinished{false};
    std::atomic<bool> runSucceeded{false};
    // The event dispatcher of the thread waiting for a run, woken when the run ends or is aborted.
    QMutex waitLock;
    QAbstractEventDispatcher *waitingDispatcher = nullptr;
};
