#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include "HeldListener.h"
#include "StopProcess.h"
#include "TestMain.h"
#include "PackagedFtpServer.h"
#include "VsftpdTestServer.h"

#include <functional>

// An FTP server on 127.0.0.1 for one test: started on a port it holds from its first start until
// the object goes, stopped when the object goes; its folder and the log of the commands it received are at hand.
// The mode "vsftpd" starts that other server instead, with TLS required (see VsftpdTestServer);
// "pure-ftpd" and "proftpd" start those, plain, and with "-tls" after the name with TLS
// required (see PackagedFtpServer). The modes "endless" and "hostile" list a folder of that name
// as a broken or hostile server would (see the options in ftp_server.py); "deletehold" deletes a
// file on DELE and never answers, "dropdele" closes the connection on DELE; "dropupload" and
// "dropdownload" close it once --drop-after bytes of an upload, or of a download or listing, have
// gone; in any mode, --close-on closes it on that command, unanswered, --preliminary-on answers
// the commands named with a preliminary 150 and closes it, and --silent-at (a command) or
// --silent-after (a count of commands) makes the server answer nothing from then on, on any
// connection, while it keeps its port and connections open; --fault-skip serves the first that
// many commands --preliminary-on or --silent-at names as usual, and --silent-once keeps the silence
// to the connection it began on; --unread-store takes the data connection of that file's upload
// into use and never reads it; --reset-on resets the connection on that command;
// --reply-delay-ms answers every command and greets every connection that late; in "tls" mode,
// --mute-data-handshake never answers a protected data connection's handshake. A small file system
// mounted on rootPath() before the start gives the server a disk that fills up.
class FtpTestServer
{
public:
    QString user = QStringLiteral("user");
    QString password = QStringLiteral("Pa55-w0rd-xyz");
    // pure-ftpd and ProFTPD only: see PackagedFtpServer.
    bool limitUploadRate = true;

    ~FtpTestServer() { stop(); }

    // Empty when the mode's server can run here, else why not.
    static QString unavailable(const QString &mode)
    {
        if (mode == QLatin1String("vsftpd") && !VsftpdTestServer::runsHere())
            return QStringLiteral("vsftpd needs root to serve its chroot'ed folder");
        if (mode.startsWith(QLatin1String("pure-ftpd")))
            return PackagedFtpServer::unavailable(PackagedFtpServer::PureFtpd);
        if (mode.startsWith(QLatin1String("proftpd")))
            return PackagedFtpServer::unavailable(PackagedFtpServer::ProFtpd);
        return QString();
    }

    // The first start binds the server's port and the object holds it until it goes; a later
    // start, in whatever mode, serves the same port (see HeldListener).
    bool start(const QString &mode = QStringLiteral("plain"), const QStringList &extra = {})
    {
        stop();
        if (!m_root.isValid() || !m_listener.open())
            return false;
        port = m_listener.port();
        m_vsftpdMode = mode == QLatin1String("vsftpd");
        m_packagedMode = mode.startsWith(QLatin1String("pure-ftpd")) || mode.startsWith(QLatin1String("proftpd"));
        if (m_vsftpdMode) {
            if (!m_vsftpd.start(rootPath(), m_root.path(), m_listener))
                return false;
            user = m_vsftpd.user;
            return true;
        }
        if (m_packagedMode) {
            const auto kind = mode.startsWith(QLatin1String("pure-ftpd")) ? PackagedFtpServer::PureFtpd
                                                                           : PackagedFtpServer::ProFtpd;
            m_packaged.user = user;
            m_packaged.password = password;
            m_packaged.limitUploadRate = limitUploadRate;
            return m_packaged.start(kind, mode.endsWith(QLatin1String("-tls")), rootPath(), m_root.path(), m_listener);
        }
        QStringList args{QStringLiteral(QV_SOURCE_DIR "/tests/support/ftp_server.py"),
                         QStringLiteral("--root"), rootPath(), QStringLiteral("--log"), logPath(),
                         QStringLiteral("--user"), user, QStringLiteral("--password"), password,
                         QStringLiteral("--mode"), mode, QStringLiteral("--lifetime"), QStringLiteral("3600"),
                         QStringLiteral("--listen-fd"), QString::number(m_listener.descriptor())};
        args += extra;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QvTest::startHelper(m_process, VsftpdTestServer::python(), args, m_listener.descriptor());
        if (!QvTest::waitForStart(m_process))
            return false;
        // A TLS server makes its key first, which a loaded machine takes long for.
        const QByteArray out = VsftpdTestServer::firstLine(m_process, QvTest::processWait());
        return out.startsWith("PORT ") && quint16(out.mid(5).trimmed().toUInt()) == port;
    }

    void stop()
    {
        m_vsftpd.stop();
        m_packaged.stop();
        // The server ends when its standard input does; what it runs goes with it.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            m_process.waitForFinished(3000);
        }
        QvTest::endHelper(m_process);
    }

    QString rootPath() const { return m_root.path() + QStringLiteral("/root"); }
    QString logPath() const { return m_root.path() + QStringLiteral("/commands.log"); }

    // Commands received so far, from the given line on.
    QStringList log(int from = 0) const
    {
        if (m_vsftpdMode)
            return m_vsftpd.commands().mid(from);
        if (m_packagedMode)
            return m_packaged.commands().mid(from);
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.mid(from);
    }
    int logSize() const { return int(log().size()); }

    bool makeFile(const QString &relative, const QByteArray &bytes = "x")
    {
        const QString path = rootPath() + QLatin1Char('/') + relative;
        if (!makeDir(QFileInfo(relative).path()))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        if (m_vsftpdMode || m_packagedMode)
            VsftpdTestServer::openToServer(path);
        return true;
    }

    bool makeDir(const QString &relative)
    {
        if (!QDir().mkpath(rootPath() + QLatin1Char('/') + relative))
            return false;
        if (m_vsftpdMode || m_packagedMode) {
            for (QString step = QDir::cleanPath(relative); !step.isEmpty() && step != QLatin1String(".");
                 step = QFileInfo(step).path() == QLatin1String(".") ? QString() : QFileInfo(step).path())
                VsftpdTestServer::openToServer(rootPath() + QLatin1Char('/') + step);
        }
        return true;
    }

    bool isVsftpd() const { return m_vsftpdMode; }
    VsftpdTestServer &vsftpd() { return m_vsftpd; }
    // Whether log() tells what the server received.
    bool logsCommands() const { return !m_packagedMode || m_packaged.logsCommands(); }
    // Ends the sessions of a server that runs them as processes of their own.
    void killSessions()
    {
        if (m_vsftpdMode)
            m_vsftpd.killSessions();
        else if (m_packagedMode)
            m_packaged.killSessions();
    }

    quint16 port = 0;

private:
    struct Root : QTemporaryDir {
        Root() { QDir(path()).mkpath(QStringLiteral("root")); }
    } m_root;
    HeldListener m_listener;
    QProcess m_process;
    VsftpdTestServer m_vsftpd;
    PackagedFtpServer m_packaged;
    bool m_vsftpdMode = false;
    bool m_packagedMode = false;
};

// The commands of a server's log that change what it holds.
inline QStringList changingCommands(const QStringList &log)
{
    static const QStringList verbs{QStringLiteral("STOR"), QStringLiteral("APPE"), QStringLiteral("STOU"),
                                   QStringLiteral("DELE"), QStringLiteral("MKD"),  QStringLiteral("XMKD"),
                                   QStringLiteral("RMD"),  QStringLiteral("XRMD"), QStringLiteral("RNFR"),
                                   QStringLiteral("RNTO")};
    QStringList found;
    for (const QString &line : log) {
        if (verbs.contains(line.section(QLatin1Char(' '), 0, 0).toUpper()))
            found << line;
    }
    return found;
}

// Processes events until the condition holds, bounded as every state the suite waits for: a
// figure given only raises the bound.
inline bool waitUntil(const std::function<bool()> &condition, int ms = 10000)
{
    QDeadlineTimer deadline(QvTest::stateWait(ms));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Lets events flow for that long: what may happen meanwhile, or must not.
inline void processEventsFor(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}
