#pragma once

#include "support/ProcessWait.h"

#include "VsftpdTestServer.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <unistd.h>

// pure-ftpd or ProFTPD on 127.0.0.1 for one test, as Debian builds them. As packages they
// conflict with vsftpd, so scripts/fetch-test-ftp-servers.sh unpacks them into a cache folder
// and install-deps.sh installs only their libraries; the tests start them from there.
//
// One account with a password, chroot'ed in the served folder and running as "nobody": both
// servers need root to chroot and change user. The top of the served folder stays read-only
// and "www" inside it is writable; the files tests put there are opened to the server's
// account. With TLS, both require it for the login and every data connection; ProFTPD also
// requires each data connection to resume the control connection's TLS session.
class PackagedFtpServer
{
public:
    enum Kind { PureFtpd, ProFtpd };

    QString user = QStringLiteral("user");
    QString password = QStringLiteral("Pa55-w0rd-xyz");
    quint16 port = 0;
    // Uploads at 16 MB/s, as from a fast line: a session killed while a large file goes up dies
    // mid-transfer, never after a loopback copy that ended before the kill. pure-ftpd's throttle
    // also waits 15 ms after every file however small, so the benches turn it off.
    bool limitUploadRate = true;

    ~PackagedFtpServer() { stop(); }

    // Where the servers are unpacked; the fetching script writes to the same place.
    static QString folder()
    {
        const QString chosen = qEnvironmentVariable("QV_FTP_SERVERS_DIR");
        return chosen.isEmpty() ? QStringLiteral("/var/cache/quorvastelle/ftp-servers") : chosen;
    }

    static QString program(Kind kind)
    {
        return folder() + (kind == PureFtpd ? QStringLiteral("/usr/sbin/pure-ftpd") : QStringLiteral("/usr/sbin/proftpd"));
    }

    // Empty when the server can run here, else why not.
    static QString unavailable(Kind kind)
    {
        if (geteuid() != 0)
            return QStringLiteral("the packaged FTP servers need root to chroot and change user");
        if (!QFileInfo(program(kind)).isExecutable()
            || (kind == ProFtpd && !QFileInfo::exists(folder() + QStringLiteral("/usr/lib/proftpd/mod_tls.so"))))
            return QStringLiteral("%1 is not unpacked in %2: run scripts/install-deps.sh").arg(program(kind), folder());
        return QString();
    }

    // Serves `root` on the test's held socket, a session process for each connection as inetd
    // starts them; `work` takes the configuration and logs.
    bool start(Kind kind, bool tls, const QString &root, const QString &work, const HeldListener &listener)
    {
        stop();
        if (!unavailable(kind).isEmpty() || !listener.isOpen())
            return false;
        m_kind = kind;
        m_work = work;
        // The server reaches the served folder as its account: the folders above it must let it pass.
        QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                        | QFile::ExeOther);
        QDir().mkpath(root + QStringLiteral("/www"));
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        // What the test put in place before the start is the server's to change too.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            VsftpdTestServer::openToServer(it.next());
        if (tls && !QFileInfo::exists(certificatePath()) && !VsftpdTestServer::makeCertificate(certificatePath()))
            return false;
        if (!writeAccounts(root))
            return false;
        // What a previous server of the test received is not this one's.
        QFile::resize(m_work + QStringLiteral("/commands.log"), 0);
        if (!launch(tls, listener))
            return false;
        port = listener.port();
        return true;
    }

    void stop() { VsftpdTestServer::stopSessions(m_process); }

    // Ends every session at once, as a server whose session process dies; the server goes on
    // accepting new ones.
    void killSessions()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The first one is the supervisor that takes the connections, the only child of the time limit.
        const QList<pid_t> processes = QvTest::descendants(pid_t(m_process.processId()));
        for (pid_t pid : processes.mid(1))
            ::kill(pid, SIGKILL);
    }

    // pure-ftpd writes what it receives only to the system log.
    bool logsCommands() const { return m_kind == ProFtpd; }

    // The commands received, as the other test servers write them, the password masked.
    QStringList commands() const
    {
        QFile file(m_work + QStringLiteral("/commands.log"));
        if (!logsCommands() || !file.open(QIODevice::ReadOnly))
            return {};
        QStringList result;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString command = line.trimmed();
            result.append(command.startsWith(QLatin1String("PASS ")) ? QStringLiteral("PASS ******") : command);
        }
        return result;
    }

private:
    QString certificatePath() const { return m_work + QStringLiteral("/server.pem"); }

    // The account's password, hashed as crypt(3) does.
    QString passwordHash() const
    {
        QProcess python;
        QvTest::startHelper(python, QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral("-c"),
                             QStringLiteral("import crypt, sys; print(crypt.crypt(sys.argv[1], crypt.mksalt(crypt.METHOD_SHA512)))"),
                             password});
        if (!QvTest::waitForProcess(python) || python.exitCode() != 0)
            return QString();
        return QString::fromLatin1(python.readAllStandardOutput().trimmed());
    }

    bool writeFile(const QString &name, const QByteArray &bytes, QFile::Permissions permissions) const
    {
        QFile file(m_work + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
               && file.setPermissions(permissions);
    }

    // The one account, as the user and group "nobody" / "nogroup" of Debian.
    bool writeAccounts(const QString &root) const
    {
        const QString hash = passwordHash();
        if (hash.isEmpty())
            return false;
        const QFile::Permissions secret = QFile::ReadOwner | QFile::WriteOwner;
        if (m_kind == ProFtpd) {
            return writeFile(QStringLiteral("ftpd.passwd"),
                             (user + QLatin1Char(':') + hash + QStringLiteral(":65534:65534::") + root
                              + QStringLiteral(":/bin/false\n")).toUtf8(),
                             secret)
                   && writeFile(QStringLiteral("ftpd.group"), "nogroup:x:65534:\n", secret);
        }
        // "/./" puts the account's root there.
        if (!writeFile(QStringLiteral("pureftpd.passwd"),
                       (user + QLatin1Char(':') + hash + QStringLiteral(":65534:65534::") + root
                        + QStringLiteral("/./::::::::::::\n")).toUtf8(),
                       secret))
            return false;
        QProcess mkdb;
        QvTest::startHelper(mkdb, folder() + QStringLiteral("/usr/bin/pure-pw"),
                            {QStringLiteral("mkdb"), m_work + QStringLiteral("/pureftpd.pdb"), QStringLiteral("-f"),
                             m_work + QStringLiteral("/pureftpd.passwd")});
        return QvTest::waitForProcess(mkdb) && mkdb.exitCode() == 0;
    }

    QStringList proftpdConfiguration(bool tls, quint16 candidate) const
    {
        QStringList lines{
            QStringLiteral("ServerType inetd"), QStringLiteral("DefaultServer on"),
            QStringLiteral("DefaultAddress 127.0.0.1"), QStringLiteral("SocketBindTight on"),
            QStringLiteral("UseIPv6 off"), QStringLiteral("Port %1").arg(candidate),
            QStringLiteral("User nobody"), QStringLiteral("Group nogroup"),
            QStringLiteral("PidFile ") + m_work + QStringLiteral("/proftpd.pid"),
            QStringLiteral("ScoreboardFile ") + m_work + QStringLiteral("/proftpd.scoreboard"),
            QStringLiteral("DelayTable none"), QStringLiteral("WtmpLog off"), QStringLiteral("UseReverseDNS off"),
            QStringLiteral("ModulePath ") + folder() + QStringLiteral("/usr/lib/proftpd"),
            QStringLiteral("AuthOrder mod_auth_file.c"),
            QStringLiteral("AuthUserFile ") + m_work + QStringLiteral("/ftpd.passwd"),
            QStringLiteral("AuthGroupFile ") + m_work + QStringLiteral("/ftpd.group"),
            QStringLiteral("RequireValidShell off"), QStringLiteral("DefaultRoot ~"),
            QStringLiteral("Umask 000"), QStringLiteral("AllowOverwrite on"), QStringLiteral("TransferLog none"),
            QStringLiteral("SystemLog ") + m_work + QStringLiteral("/proftpd.log"),
            QStringLiteral("LogFormat commands \"%m %J\""),
            QStringLiteral("ExtendedLog ") + m_work + QStringLiteral("/commands.log ALL commands"),
        };
        if (limitUploadRate)
            lines << QStringLiteral("TransferRate STOR 16384");
        if (tls) {
            // Session reuse on data connections is ProFTPD's default requirement.
            lines << QStringLiteral("LoadModule mod_tls.c") << QStringLiteral("TLSEngine on")
                  << QStringLiteral("TLSRequired on") << QStringLiteral("TLSProtocol TLSv1.2 TLSv1.3")
                  << QStringLiteral("TLSRSACertificateFile ") + certificatePath()
                  << QStringLiteral("TLSRSACertificateKeyFile ") + certificatePath()
                  << QStringLiteral("TLSLog ") + m_work + QStringLiteral("/tls.log");
        }
        return lines;
    }

    bool launch(bool tls, const HeldListener &listener)
    {
        QStringList arguments;
        if (m_kind == ProFtpd) {
            const QString config = m_work + QStringLiteral("/proftpd.conf");
            if (!writeFile(QStringLiteral("proftpd.conf"),
                           proftpdConfiguration(tls, listener.port()).join(QLatin1Char('\n')).toUtf8() + '\n',
                           QFile::ReadOwner | QFile::WriteOwner))
                return false;
            arguments << program(m_kind) << QStringLiteral("-c") << config;
        } else {
            // pure-ftpd serves its standard input when that is a connection.
            arguments << program(m_kind)
                      << QStringLiteral("-l") << QStringLiteral("puredb:") + m_work + QStringLiteral("/pureftpd.pdb")
                      << QStringLiteral("-E") << QStringLiteral("-H") << QStringLiteral("-A")
                      << QStringLiteral("-U") << QStringLiteral("000:000");
            if (limitUploadRate)
                arguments << QStringLiteral("-T") << QStringLiteral("16384");
            if (tls)
                arguments << QStringLiteral("-Y") << QStringLiteral("3") << QStringLiteral("-2") << certificatePath();
        }
        // Both write to their own logs; what they say on the terminal is the same.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        return VsftpdTestServer::startSessions(m_process, listener, arguments);
    }

    Kind m_kind = PureFtpd;
    QString m_work;
    QProcess m_process;
};
