#pragma once

#include "publishing/UrlInfo.h"

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <cstddef>

class QIODevice;
class QSocketNotifier;
class QTimer;
struct curl_slist;

// FTP client over libcurl: commands are queued with ids and run one at a time on one kept
// control connection, in binary and passive mode, with UTF-8 names and TLS whenever the
// server offers it; folders are listed with MLSD where the server offers it, LIST -a otherwise
// (plain LIST where that is refused).
// A server certificate that verifies for the host against the system's authorities is taken; one
// that does not is taken when it is the one remembered for the web space, or when none is
// remembered yet (then it is remembered), and checked before the login is sent.
// Driven by the event loop of the thread it belongs to.
class FtpClient : public QObject
{
    Q_OBJECT
public:
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected };
    enum Command {
        None, SetTransferMode, SetProxy, ConnectToHost, Login, Close, List, Cd, Get, Put, Remove, Mkdir, Rmdir,
        Rename, RawCommand
    };
    enum TransferMode { Active, Passive };
    enum TransferType { Binary, Ascii };

    // A listing longer than this is cut: a server that never ends one would fill the memory.
    // Generous for any real folder. The bytes count both what the server sent and what the
    // entries hold once listed, so that what one listing keeps, with the copies its callers
    // make, stays within a few times the bound.
    static const qint64 defaultListingEntries = 1000000;
    static const qint64 defaultListingBytes = qint64(256) << 20;

    // A server reply whose first byte came and whose end does not come within this time (a reply
    // dripped a byte at a time, a multi-line reply that never ends) fails its command.
    static const int defaultReplyTimeLimitMs = 20000;
    // Past the runner's own inactivity interval, so that the runner's time-out comes first where
    // the event loop runs.
    static const int defaultQuietLimitMs = 26000;

    explicit FtpClient(QObject *parent = nullptr);
    ~FtpClient() override;

    // The bounds of one listing, in entries and in bytes, received or held; tests lower them.
    void setListingLimits(qint64 entries, qint64 bytes);
    // The time limit of one reply; tests lower it.
    void setReplyTimeLimit(int ms);

    // The certificate the web space's server is known by (its SHA-256 fingerprint, "AB:CD:…"),
    // empty for none yet, and the web space it is kept with, for the logins from now on. With one
    // remembered, the login is never sent without TLS.
    void setRememberedCertificate(const QString &fingerprint, const QString &webSpace = QString());
    // The web space's server protected a login with TLS before: the login is never sent without
    // it, with a certificate remembered or none.
    void setKnownToUseTls(bool known);
    // The user chose FTP without TLS for that server: this run no longer holds it to TLS for having
    // seen it with TLS.
    static void forgetTlsServer(const QString &host, quint16 port);

    // The queueing calls may come from any thread; the commands run in the client's thread.
    // A host given as "ftpes://name" is reached over TLS only, from the first login on.
    int connectToHost(const QString &host, quint16 port = 21);
    int login(const QString &user = QString(), const QString &password = QString());
    int close();
    int list(const QString &dir = QString());
    int cd(const QString &dir);
    int get(const QString &file, QIODevice *dev = nullptr, TransferType type = Binary);
    // A file into memory, of at most maxBytes: more fails the command and drops the rest of the
    // transfer.
    int getAtMost(const QString &file, qint64 maxBytes);
    int put(const QByteArray &data, const QString &file, TransferType type = Binary);
    int put(QIODevice *dev, const QString &file, TransferType type = Binary);
    int remove(const QString &file);
    int mkdir(const QString &dir);
    int rmdir(const QString &dir);
    // RNFR then RNTO, both names in the current folder; what the server already holds under the
    // new name is replaced where it allows that.
    int rename(const QString &oldName, const QString &newName);
    int rawCommand(const QString &command);
    // Fails the current command and drops the pending ones.
    void abort();
    // From any thread: every connection of the client is ended, so that whatever libcurl waits
    // on (a login, a TLS handshake, a transfer, the server's last reply) ends at once. The
    // caller's abort follows.
    void interrupt();
    // A transfer whose connections carry no byte either way for that long stops, also where libcurl
    // waits without returning to the event loop (a TLS handshake, the end of an upload). Tests
    // lower it.
    void setQuietLimit(int ms);
    // Since the server was last heard on any connection of the transfer under way, or the
    // last one; -1 before any. From any thread.
    qint64 silentForMs() const;
    // The last command stopped for the server's silence, or for an interruption.
    bool stoppedForSilence() const { return m_silenceStop; }
    bool stoppedByInterruption() const { return m_interruptStop; }

    int currentId() const;
    Command currentCommand() const;
    bool hasPendingCommands() const;
    State state() const;
    Error error() const;
    QString errorString() const;
    qint64 bytesAvailable() const;
    QByteArray readAll();
    // The code of the server's last reply to the current or last command; 0 before any.
    int lastReplyCode() const { return m_replyCode; }
    // The last download passed the bound its command set.
    bool downloadTooLarge() const { return m_downloadTooLarge; }
    // The last command failed because its connection broke after the server had answered in it
    // and refused nothing: the server closed it, mostly. One found gone before any answer fails
    // as NotConnected instead.
    bool closedByServer() const { return m_closedByServer; }
    // The last command failed because the server reset its control connection.
    bool resetByServer() const { return m_resetByServer; }

    // How many data connections of this process were ended by waiting for the server to end its
    // side; one the server never took into use ends at once.
    static int dataConnectionWaits();
    // How many steps of this process's transfers waited on the client's own poll, rather than
    // on a socket or libcurl's timer: each one cost the poll's interval.
    static int quietClockSteps();

    // One line of a LIST reply, Unix or DOS form; false for the listed folder itself, its parent
    // and lines that describe no usable entry.
    static bool parseListLine(const QString &line, UrlInfo *info, const QString &userName = QString(),
                              const QDate &today = QDate());
    // One line of an MLSD reply; false for the listed folder itself, its parent and lines
    // that describe no usable entry. A link's kind is not known from it.
    static bool parseMlsdLine(const QString &line, UrlInfo *info, const QString &userName = QString());

signals:
    void stateChanged(int state);
    void listInfo(const UrlInfo &info);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void rawCommandReply(int replyCode, const QString &detail);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);

private:
    struct PendingCommand {
        int id = 0;
        Command command = None;
        QString arg;
        QString arg2;
        quint16 port = 0;
        QByteArray data;
        QIODevice *device = nullptr;
        TransferType type = Binary;
        qint64 maxBytes = -1;
    };

    static PendingCommand pending(Command command, const QString &arg = QString(), TransferType type = Binary);
    int addCommand(PendingCommand command);
    void scheduleStart();
    void startNextCommand();
    void scheduleFinish(bool error);
    void finishCurrent(bool error);
    void failCurrent(Error error, const QString &text);
    // Commands whose effect callers rely on: done only on the server's completion reply.
    static bool confirmedOnly(Command command);
    void setState(State state);
    bool startTransfer(const PendingCommand &command);
    void prepareEasy();
    void handleTransferResult(int code);
    void afterCurl();
    void emitProgress(bool force);
    void emitListLines(bool all);
    void cutListing(const QString &reason = QString());
    void watchReply(bool inProgress);
    void replyTooSlow();
    void removeTransfer();
    void teardown();
    void createHandles();
    QString failureText(int code) const;
    QString withoutPassword(const QString &text) const;
    void noteActivity();
    bool quietTooLong() const;
    // From the silence watch's thread: counts what the run's sockets carried, and ends them once
    // they have carried nothing for the quiet bound.
    void watchQuiet(qint64 now);
    void endRunSockets();
    void driveOnQuietClock();
    QByteArray urlFor(const QString &path) const;
    QString serverKey() const;
    // Whether a login that ended with the certificate refused goes on with the presented one.
    bool acceptPresentedCertificate();
    void restartLogin();
    void startCurrentAgain();
    void noteCertificate();
    void driveCurl(int fd, int events);
    void watchSocket(int fd, int what);
    void driveAgainIfIdle();
    void dropNotifiers(int fd);

    friend struct FtpCurlGlue;
    friend class FtpSilenceWatch;

    void *m_multi = nullptr;
    void *m_easy = nullptr;
    QTimer *m_curlTimer = nullptr;
    QTimer *m_quietTimer = nullptr;
    QTimer *m_replyTimer = nullptr;
    QTimer *m_idleTimer = nullptr;
    int m_idlePasses = 0;
    // Grows with every step libcurl takes: a byte through a callback, a socket opened, closed or
    // waited on otherwise.
    quint64 m_curlSteps = 0;
    QHash<int, QSocketNotifier *> m_readNotifiers;
    QHash<int, QSocketNotifier *> m_writeNotifiers;
    curl_slist *m_quote = nullptr;
    char *m_errorBuffer = nullptr;

    mutable QMutex m_queueMutex;
    QList<PendingCommand> m_pending;
    int m_lastId = 0;
    bool m_startScheduled = false;
    bool m_running = false;        // the first pending command has started
    bool m_finishScheduled = false;
    bool m_finishError = false;
    bool m_transferActive = false;
    bool m_finishing = false;
    bool m_dropAfterFinish = false;
    bool m_abortAtStart = false;
    std::atomic<bool> m_interrupted{false};
    // Guards the sockets, which an interruption and the silence watch end from other threads, and
    // what the watch counted on them.
    mutable QMutex m_socketMutex;
    QSet<int> m_sockets;
    QHash<int, quint64> m_socketBytes;
    bool m_watched = false;
    bool m_dropping = false; // the connection goes at once: no data connection is waited for
    std::atomic<int> m_quietLimitMs{defaultQuietLimitMs};
    std::atomic<qint64> m_heardAt{0};
    std::atomic<bool> m_quietCut{false};
    bool m_silenceStop = false;
    bool m_interruptStop = false;

    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;
    QString m_host;
    quint16 m_port = 21;
    QString m_user;
    QString m_password;
    long m_useSsl = 0;
    bool m_requireTls = false;     // "ftpes://"
    // Guarded by the queue's mutex: set from the caller's thread.
    QString m_remembered;
    QString m_webSpace;
    bool m_knownTls = false;
    // A certificate that does not verify for the host is taken when it is this one (or, while
    // this is empty at the login, any, which is then remembered).
    QString m_trusted;
    QString m_presented;
    bool m_presentedVerified = false;
    bool m_retryingLogin = false;
    bool m_certificateRefused = false;
    bool m_mlsd = false;          // the server named MLST among its features at login
    bool m_plainList = false;     // the server refused LIST -a
    bool m_listAll = false;       // the current listing asks for LIST -a
    bool m_inFeatures = false;

    // per transfer
    QByteArray m_buffer;
    QByteArray m_listBuffer;
    qint64 m_maxListEntries = defaultListingEntries;
    qint64 m_maxListBytes = defaultListingBytes;
    qint64 m_listEntries = 0;
    qint64 m_listBytes = 0;
    qint64 m_listHeld = 0;
    int m_replyLimitMs = defaultReplyTimeLimitMs;
    bool m_listTooLong = false;
    QIODevice *m_downloadDevice = nullptr;
    qint64 m_downloadLimit = -1;
    bool m_downloadTooLarge = false;
    bool m_closedByServer = false;
    bool m_resetByServer = false;
    bool m_controlReset = false;
    // The control connection speaks TLS: bytes on its socket may be records that carry no reply.
    bool m_controlTls = false;
    QIODevice *m_uploadDevice = nullptr;
    QByteArray m_uploadData;
    qint64 m_uploadOffset = 0;
    qint64 m_now = 0;
    qint64 m_total = 0;
    qint64 m_emittedNow = -1;
    QElapsedTimer m_progressClock;
    bool m_newData = false;
    QByteArray m_headerLine;
    int m_replyCode = 0;
    QString m_replyText;
    bool m_sawReply = false;
    bool m_sawTlsAccepted = false;
    bool m_refusedConnection = false;
    int m_controlSocket = -1;
    bool m_controlClosed = false;
    QSet<int> m_dataSockets;
    QSet<int> m_usedDataSockets; // the server opened a transfer on them
    qint64 m_announcedSize = -1;
    qint64 m_received = 0;
    bool m_binaryGet = false;
};
