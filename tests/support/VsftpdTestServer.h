#pragma once

#include "support/ProcessWait.h"
#include "support/StopProcess.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include "HeldListener.h"

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// vsftpd on 127.0.0.1 for one test, with Debian's TLS defaults made strict: TLS required for the
// login and every data connection, and each data connection must resume the control
// connection's TLS session. Its own certificate, configuration and log live in a given folder.
//
// Users log in anonymously (a named account would need one in the system), into a chroot'ed
// folder running as the "ftp" account. vsftpd refuses a chroot whose top the user can write, so
// the top stays read-only and "www" inside it is writable; the files tests put there are opened
// to the ftp account. Needs root, as vsftpd does to chroot.
class VsftpdTestServer
{
public:
    QString user = QStringLiteral("anonymous");
    quint16 port = 0;
    // False for a server that offers no TLS at all, from the next start on.
    bool tls = true;

    ~VsftpdTestServer() { stop(); }

    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("vsftpd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}); }
    static bool runsHere() { return geteuid() == 0 && !program().isEmpty(); }

    // Serves `root` on the test's held socket; `work` takes the configuration and log.
    bool start(const QString &root, const QString &work, const HeldListener &listener)
    {
        stop();
        if (!runsHere() || !listener.isOpen())
            return false;
        m_work = work;
        QDir().mkpath(root + QStringLiteral("/www"));
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        openToServer(root + QStringLiteral("/www"));
        if (!QFileInfo::exists(certificatePath()) && !makeCertificate(certificatePath()))
            return false;
        // What a previous server of the test received is not this one's.
        QFile::resize(logPath(), 0);
        if (!launch(root, listener))
            return false;
        port = listener.port();
        return true;
    }

    void stop() { stopSessions(m_process); }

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

    QString logPath() const { return m_work + QStringLiteral("/vsftpd.log"); }
    QString certificatePath() const { return m_work + QStringLiteral("/vsftpd.pem"); }

    QStringList rawLog() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The commands received, as the other test server writes them: "CONNECT" for each
    // connection, then the command lines, the password masked.
    QStringList commands() const
    {
        static const QRegularExpression command(QStringLiteral(R"re(\] (?:\[[^\]]*\] )?FTP command: Client "[^"]*", "(.*)"$)re"));
        static const QRegularExpression connect(QStringLiteral(R"re(\] CONNECT: Client )re"));
        QStringList result;
        for (const QString &line : rawLog()) {
            if (connect.match(line).hasMatch()) {
                result.append(QStringLiteral("CONNECT"));
            } else if (const QRegularExpressionMatch m = command.match(line); m.hasMatch()) {
                const QString text = m.captured(1);
                result.append(text.startsWith(QLatin1String("PASS ")) ? QStringLiteral("PASS ******") : text);
            }
        }
        return result;
    }

    // One entry per TLS connection the server accepted, in order: "TLSv1.3 new" for a full
    // handshake, "TLSv1.3 resumed" for one that resumed a session.
    QStringList tlsConnections() const
    {
        static const QRegularExpression tls(QStringLiteral(R"re("SSL version: ([^,]+), SSL cipher: [^,]*, (reused|not reused),)re"));
        QStringList result;
        for (const QString &line : rawLog()) {
            if (const QRegularExpressionMatch m = tls.match(line); m.hasMatch())
                result.append(m.captured(1) + (m.captured(2) == QLatin1String("reused") ? QStringLiteral(" resumed") : QStringLiteral(" new")));
        }
        return result;
    }

    // Lets the server's account change and remove what a test put in place.
    static void openToServer(const QString &path)
    {
        const QFileInfo info(path);
        QFile::setPermissions(path, info.isDir() ? QFileDevice::Permissions(0x7777) : QFileDevice::Permissions(0x6666));
    }

    // The system's Python, which has the test servers' modules, before any other on the path.
    static QString python()
    {
        return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                    : QStringLiteral("python3");
    }

    // The first line a server prints once it serves, or what came before the time was up.
    static QByteArray firstLine(QProcess &process, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired()) {
            if (!process.waitForReadyRead(int(deadline.remainingTime())))
                break;
            out += process.readAllStandardOutput();
        }
        return out;
    }

    // A throw-away key and certificate for 127.0.0.1, in one PEM file.
    static bool makeCertificate(const QString &path)
    {
        // The same kind of throw-away certificate the other test server makes for itself.
        const QString script = QStringLiteral(
            "import sys\n"
            "from OpenSSL import crypto\n"
            "key = crypto.PKey(); key.generate_key(crypto.TYPE_RSA, 2048)\n"
            "cert = crypto.X509(); cert.get_subject().CN = '127.0.0.1'; cert.set_serial_number(1)\n"
            "cert.gmtime_adj_notBefore(0); cert.gmtime_adj_notAfter(3600)\n"
            "cert.set_issuer(cert.get_subject()); cert.set_pubkey(key); cert.sign(key, 'sha256')\n"
            "open(sys.argv[1], 'wb').write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key)"
            " + crypto.dump_certificate(crypto.FILETYPE_PEM, cert))\n");
        QProcess maker;
        QvTest::startHelper(maker, python(), {QStringLiteral("-c"), script, path});
        return QvTest::waitForProcess(maker) && maker.exitCode() == 0 && QFileInfo::exists(path);
    }

    // Bounded in time as well. A held socket given goes down to the server under its own
    // number; the server and its sessions share a process group of their own, which ends with
    // the test however it ends (asked first: the supervisor then ends the sessions that left it).
    static void startBounded(QProcess &process, const QStringList &arguments, int heldSocket = -1)
    {
        QvTest::startHelper(process, QStringLiteral("timeout"), QStringList{QStringLiteral("3600")} + arguments,
                            heldSocket);
    }

    // Ends a server startSessions started, with its sessions: killed at once, as a server that
    // dies. A session that left the server's group goes too.
    static void stopSessions(QProcess &process)
    {
        if (process.state() != QProcess::NotRunning) {
            for (pid_t pid : QvTest::descendants(pid_t(process.processId())))
                ::kill(pid, SIGKILL);
        }
        QvTest::endHelper(process, 0);
    }

    // Runs `command` for each connection the held socket takes, with the connection as its
    // standard input and output, as inetd does (tests/support/inetd.py), until stopped. The
    // caller chooses where the standard error goes.
    static bool startSessions(QProcess &process, const HeldListener &listener, const QStringList &command)
    {
        startBounded(process,
                     QStringList{python(), QStringLiteral(QV_SOURCE_DIR "/tests/support/inetd.py"),
                                 QString::number(listener.descriptor())}
                         + command,
                     listener.descriptor());
        if (!QvTest::waitForStart(process))
            return false;
        if (firstLine(process, QvTest::processWait()).startsWith("READY"))
            return true;
        stopSessions(process);
        return false;
    }

private:
    bool launch(const QString &root, const HeldListener &listener)
    {
        const QString config = m_work + QStringLiteral("/vsftpd.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QStringList lines{
            // A session of its own for each connection the held socket takes (see inetd.py).
            QStringLiteral("listen=NO"), QStringLiteral("listen_ipv6=NO"),
            // Containers often forbid the namespaces and system call filter vsftpd sets up.
            QStringLiteral("isolate=NO"), QStringLiteral("isolate_network=NO"), QStringLiteral("seccomp_sandbox=NO"),
            QStringLiteral("local_enable=NO"), QStringLiteral("anonymous_enable=YES"),
            QStringLiteral("anon_root=") + root, QStringLiteral("write_enable=YES"),
            QStringLiteral("anon_upload_enable=YES"), QStringLiteral("anon_mkdir_write_enable=YES"),
            // Transfers at 16 MB/s, as from a fast line: a session killed while a large file goes up
            // dies mid-transfer, never after a loopback copy that ended before the kill.
            QStringLiteral("anon_max_rate=16777216"),
            QStringLiteral("anon_other_write_enable=YES"), QStringLiteral("anon_umask=000"),
            QStringLiteral("xferlog_enable=YES"), QStringLiteral("xferlog_std_format=NO"),
            QStringLiteral("log_ftp_protocol=YES"), QStringLiteral("debug_ssl=YES"),
            QStringLiteral("vsftpd_log_file=") + logPath(),
        };
        if (tls)
            lines << QStringLiteral("ssl_enable=YES") << QStringLiteral("allow_anon_ssl=YES")
                  << QStringLiteral("force_anon_logins_ssl=YES") << QStringLiteral("force_anon_data_ssl=YES")
                  << QStringLiteral("require_ssl_reuse=YES") << QStringLiteral("ssl_ciphers=HIGH")
                  << QStringLiteral("rsa_cert_file=") + certificatePath();
        file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        file.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        return startSessions(m_process, listener, {program(), config});
    }

    QString m_work;
    QProcess m_process;
};
