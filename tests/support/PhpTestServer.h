#pragma once

#include "support/ProcessWait.h"

// Generated PHP served for real: php-cli's built-in web server on 127.0.0.1 for one folder, on a
// port it binds itself, every warning and notice logged, and its log kept for the test to read.

#include "support/StopProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

class PhpTestServer
{
public:
    explicit PhpTestServer(const QString &folder)
        : m_folder(folder)
    {
    }
    ~PhpTestServer() { stop(); }

    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("php")); }

    // More php.ini settings ("name=value"), given before start; they win over the defaults above.
    void setIniSettings(const QStringList &settings) { m_settings = settings; }

    // Requests served at once by as many processes, given before start; one by default. The
    // server forks them, and they end with it.
    void setWorkers(int count) { m_workers = count; }

    // A router script that sees every request first, given before start.
    void setRouter(const QString &path) { m_router = path; }

    // A command that starts the server in its place (its program and arguments, php's following),
    // given before start: to run it with fewer rights, say.
    void setLauncher(const QStringList &command) { m_launcher = command; }

    bool start(int timeoutMs = 60000)
    {
        // The caller's figure only raises the suite's bound.
        timeoutMs = QvTest::processWait(timeoutMs);
        if (program().isEmpty())
            return false;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        if (m_workers > 1) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("PHP_CLI_SERVER_WORKERS"), QString::number(m_workers));
            m_process.setProcessEnvironment(environment);
        }
        QStringList arguments = {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("error_reporting=-1"),
                                 QStringLiteral("-d"), QStringLiteral("display_errors=0"), QStringLiteral("-d"),
                                 QStringLiteral("log_errors=1")};
        for (const QString &setting : m_settings)
            arguments << QStringLiteral("-d") << setting;
        // Port 0: the server binds a free port itself and names it, so no other process can take
        // it between a probe and the server's start.
        arguments << QStringLiteral("-S") << QStringLiteral("127.0.0.1:0") << QStringLiteral("-t") << m_folder;
        if (!m_router.isEmpty())
            arguments << m_router;
        if (m_launcher.isEmpty())
            QvTest::startHelper(m_process, program(), arguments);
        else
            QvTest::startHelper(m_process, m_launcher.first(), m_launcher.mid(1) << program() << arguments);
        if (!m_process.waitForStarted(timeoutMs))
            return false;
        static const QRegularExpression started(QStringLiteral(R"re(Development Server \(http://127\.0\.0\.1:(\d+)\) started)re"));
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(int(qBound(qint64(1), deadline.remainingTime(), qint64(1000))));
            m_log += QString::fromLocal8Bit(m_process.readAll());
            if (const QRegularExpressionMatch m = started.match(m_log); m.hasMatch()) {
                m_port = quint16(m.captured(1).toUInt());
                return m_port != 0;
            }
        }
        return false;
    }

    void stop() { stopProcess(m_process); }

    // The process group of the server and its workers, while it runs.
    pid_t processGroup() const { return QvTest::groupOf(m_process); }

    // Everything the server wrote so far: one line per request, and PHP's messages. Read without
    // an event loop too, so that a full pipe never stops the server.
    QString log()
    {
        while (m_process.waitForReadyRead(0)) {
        }
        m_log += QString::fromLocal8Bit(m_process.readAll());
        return m_log;
    }

    // What the server wrote since the last call, kept nowhere: the log of many requests is large.
    QString takeLog()
    {
        log();
        QString text;
        text.swap(m_log);
        return text;
    }

    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path)); }

private:
    QString m_folder;
    QStringList m_settings;
    QString m_router;
    QStringList m_launcher;
    int m_workers = 1;
    quint16 m_port = 0;
    QProcess m_process;
    QString m_log;
};
