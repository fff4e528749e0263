#pragma once

#include "publishing/FtpClient.h"
#include "publishing/UrlInfo.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>

#include <atomic>

class QIODevice;

// One queued operation on the FTP server, with its results.
class FtpCommanderItem
{
public:
    // Enter walks into the folder of its path and issues nothing there: exists tells whether it
    // could (a link to a folder can be entered, a link to a file cannot).
    // Rename gives the file of its path the name newName, in the same folder.
    enum Kind { None = 0, Put = 1, Remove = 2, RemoveDirectory = 3, List = 4, Exists = 5, Get = 6, Enter = 7, Rename = 8 };
    enum State { Waiting = 0, Issued = 1, Done = 2, Started = 3 };

    FtpCommanderItem() = default;
    FtpCommanderItem(int kind, const QString &remotePath);
    FtpCommanderItem(const FtpCommanderItem &other);
    FtpCommanderItem &operator=(const FtpCommanderItem &other);
    ~FtpCommanderItem();

    int getKind() const { return kind; }
    int getState() const { return state; }
    QString getErrorText() const { return errorText; }
    bool isCritical() const { return critical; }

    QString remoteFolder() const;
    QString remoteFileName() const;
    void deleteDevice();
    // Issues the item's command; false when it failed before any command (unopenable local file).
    bool execute(FtpClient *ftp);

    int kind = None;
    int state = Waiting;
    QString remotePath;
    QString errorText;
    QString localFile;
    QByteArray data;
    QIODevice *device = nullptr;
    QString label;
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    bool critical = true;
    QVector<UrlInfo> entries;
    bool exists = false;
    QByteArray downloadedData;
    // A Get with a bound reads at most that many bytes; -1 for none.
    qint64 maxBytes = -1;
    bool tooLarge = false;
    // The server's reply to the command that failed the item; 0 when none came.
    int replyCode = 0;
    QString newName;
    // The item failed because the server closed the connection each time, and was not asked again.
    bool connectionGivenUp = false;
    // The item failed because the server closed the connection after it had answered in the
    // item's command; not asked again, since the server may have carried it out.
    bool connectionClosed = false;
    // The item failed because the server said nothing for the whole inactivity interval.
    bool timedOut = false;
    // The item failed because the login did not go through: refused, or stopped before the password.
    bool refusedAtLogin = false;
};

// Runs queued FTP operations one after the other: walks and creates the server's folders,
// connects and logs in on demand, and ends a run after a time without any activity.
class FtpCommander : public QObject
{
    Q_OBJECT
public:
    explicit FtpCommander(QObject *parent = nullptr);
    ~FtpCommander() override;

    // These calls may come from another thread: they then run later in the runner's thread,
    // and start answers true.
    void setConnection(const QString &host, int port, bool passive, const QString &rootPath);
    void setLogin(const QString &login, const QString &password);
    void addItem(const FtpCommanderItem &item);
    bool start();
    void abort();

    QString getLastErrorText() const;
    QString getHomeDirectory() const;
    bool isHomeDirectoryKnown() const;
    FtpClient *getFtp() const { return ftp; }
    void sendMessage(const QString &text);
    void noOperation() {}

    // A command whose connection is lost is sent again on a new one, at most perItem times; and
    // at most inAll connections are made again after the first in the runner's life (-1: no
    // bound). Past either, the item fails and says what the server did.
    void setReconnectionLimits(int perItem, int inAll);
    // Connections made since the runner was created, the first one included.
    int connectionCount() const;

    // The inactivity interval is fixed for the program; tests shorten it.
    void setTimeoutInterval(int ms);
    int timeoutInterval() const { return timeoutMs; }
    // The last run ended because the server said nothing for the inactivity interval; at the
    // login (its greeting, the login itself, the features, the folder it starts in) or later.
    bool lastRunTimedOut() const { return timedOut.load(); }
    bool lastRunTimedOutAtLogin() const { return timedOut.load() && timedOutAtLogin.load(); }

    // The next change of folder from the current folder towards a target, or empty when there.
    static QString nextFolderStep(const QString &currentDirectory, const QString &target);
    static QString normalizedRootPath(const QString &rootPath);
    static QString normalizedHost(const QString &host);

signals:
    void messageSended(const QString &text);
    void finished(bool success);
    void commandBegin(const QString &text);
    void commandFinished(const QString &text, bool success);
    void ftp_command_progress(const FtpCommanderItem *item);
    void stateChanged(int state);
    void progressUpload(const QString &remotePath, qint64 done, qint64 total);

public slots:
    void onTimeout();
    void done(bool error);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void internal_stateChanged(int state);
    void dataTransferProgress(qint64 done, qint64 total);
    void rawCommandReply(int replyCode, const QString &detail);
    void listInfo(const UrlInfo &info);
    void readyRead();

private:
    void reset();
    void startNextItem();
    void processCurrentItem();
    void executeCurrentItem();
    void changeFolder(const QString &step);
    void makeFolder(const QString &step);
    // The walk to the current item's folder begins, from the current folder or a new connection.
    void startWalk();
    // False, with the item failed, once the walk took more steps than its path can need.
    bool mayStepFolder();
    void connectAndLogin();
    void finishCurrentItem();
    void endRun();
    void addDotEntries();
    void completeWithError(const QString &text);
    // Ends the run that the time-out stopped, failing the item it was at.
    void endTimedOutRun();
    // Whether the client is still logging in: greeted, logging in, finding its first folder.
    bool atLogin() const;
    void setLastErrorText(const QString &text);
    bool inOwnThread() const;
    // False, with the item failed and saying so, once the connection was lost too often.
    bool mayConnectAgain();

    QList<FtpCommanderItem *> items;
    FtpCommanderItem *currentItem = nullptr;
    QString currentDirectory;
    // Folders (with their trailing slash) the server refused to enter since the login: an upload
    // there makes the folder at once, since some servers answer a repeated failure only after a
    // delay.
    QSet<QString> unenterable;
    bool madeBeforeEntering = false;
    int folderSteps = 0;
    int mostFolderSteps = 0;
    QString rootPath;
    QPointer<FtpClient> ftp;
    bool connecting = false;
    bool abortRequested = false;
    std::atomic<bool> timedOut{false};
    std::atomic<bool> timedOutAtLogin{false};
    // Counts runs, so that a late guard knows its own.
    int runNumber = 0;
    QString lastErrorText;
    bool success = true;
    bool runEnded = false;
    int loginId = -1;
    bool connectionAlive = true;
    QString homeDirectory;
    bool homeDirectoryKnown = false;
    QString host;
    QString login;
    QString password;
    bool passive = true;
    int port = 21;
    QTimer timer{this};
    int timeoutMs = 0;
    bool running = false;
    int reconnectionsPerItem = 3;
    int reconnectionsInAll = -1;
    // Connections the current item lost, and connections made in all.
    int itemLosses = 0;
    std::atomic<int> connections{0};
    mutable QMutex textMutex;
};
