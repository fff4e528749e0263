#pragma once

#include "support/ProcessWait.h"

#include "support/StopProcess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

// Pages checked in a real browser: a static HTTP server on 127.0.0.1 for one
// folder, and the headless Chromium shell run on a page, bounded in time, with
// a throwaway profile and no network beyond the local host.

class LocalHttpServer
{
public:
    explicit LocalHttpServer(const QString &folder)
        : m_folder(folder)
    {
    }
    ~LocalHttpServer() { stop(); }

    // Starts python3's http.server on a port it binds itself (port 0, so no other process can
    // take it between a probe and the start) and waits until it serves there.
    bool start(int timeoutMs = 60000)
    {
        // The caller's figure only raises the suite's bound.
        timeoutMs = QvTest::processWait(timeoutMs);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QvTest::startHelper(m_process, QStringLiteral("python3"),
                            {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                             QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                             QStringLiteral("--directory"), m_folder});
        if (!m_process.waitForStarted(timeoutMs))
            return false;
        static const QRegularExpression serving(QStringLiteral(R"re(Serving HTTP on \S+ port (\d+))re"));
        const QDeadlineTimer deadline(timeoutMs);
        QByteArray output;
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(int(qBound(qint64(1), deadline.remainingTime(), qint64(1000))));
            output += m_process.readAll();
            if (const QRegularExpressionMatch m = serving.match(QString::fromLatin1(output)); m.hasMatch()) {
                m_port = quint16(m.captured(1).toUInt());
                return m_port != 0;
            }
        }
        stop();
        return false;
    }

    void stop() { stopProcess(m_process); }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path));
    }

private:
    QString m_folder;
    quint16 m_port = 0;
    QProcess m_process;
};

class HeadlessBrowser
{
public:
    static QString program()
    {
        for (const QString &name : {QStringLiteral("chromium-headless-shell"), QStringLiteral("chromium")}) {
            const QString path = QStandardPaths::findExecutable(name);
            if (!path.isEmpty())
                return path;
        }
        return QString();
    }

    // The page's DOM once its scripts have run; empty on failure, with the reason in error.
    static QString dumpDom(const QUrl &url, int timeoutMs = 60000, QString *error = nullptr)
    {
        const Run run = load(url, 0, timeoutMs);
        if (error)
            *error = run.error;
        return run.dom;
    }

    struct Run
    {
        QString dom;     // empty on failure
        QString console; // the browser's log, with the pages' console messages and uncaught errors
        QString error;   // why it failed
        // The uncaught script errors and console errors that the pages reported.
        QStringList scriptErrors() const
        {
            QStringList errors;
            for (const QString &line : console.split(QLatin1Char('\n')))
                if (line.contains(QLatin1String(":CONSOLE")) && !line.contains(QLatin1String("Failed to load resource")))
                    if (line.contains(QLatin1String("Uncaught")) || line.contains(QLatin1String("Error")))
                        errors.append(line);
            return errors;
        }
    };

    // Loads the page and dumps its DOM. With a virtual time budget the browser also runs the
    // page's timers and late loads for that long (in virtual time, so it does not wait for it).
    // More arguments may be given; host resolver rules among them replace the local-only ones, and
    // should map every other host nowhere too. A page served by this very process needs its
    // events to flow while the browser runs.
    static Run load(const QUrl &url, int virtualTimeMs = 0, int timeoutMs = 180000, const QStringList &more = {},
                    bool eventsFlow = false)
    {
        Run run;
        const QString browser = program();
        if (browser.isEmpty()) {
            run.error = QStringLiteral("no headless Chromium installed");
            return run;
        }
        QTemporaryDir profile;
        if (!profile.isValid()) {
            run.error = QStringLiteral("no temporary profile folder");
            return run;
        }
        QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                              QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                              QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                              QStringLiteral("--user-data-dir=") + profile.path(),
                              QStringLiteral("--enable-logging=stderr"), QStringLiteral("--v=0")};
        if (!more.filter(QStringLiteral("--host-resolver-rules=")).isEmpty())
            arguments << more;
        else
            arguments << QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1") << more;
        if (virtualTimeMs > 0)
            arguments << QStringLiteral("--virtual-time-budget=%1").arg(virtualTimeMs);
        arguments << QStringLiteral("--dump-dom") << url.toString();
        QProcess process;
        QvTest::startHelper(process, browser, arguments);
        if (!QvTest::waitForStart(process)) {
            run.error = QStringLiteral("the browser did not start");
            return run;
        }
        if (!QvTest::waitForProcess(process, timeoutMs, eventsFlow ? QvTest::ProcessEvents::Flow : QvTest::ProcessEvents::Blocked)) {
            run.error = QStringLiteral("the browser did not finish in time");
            return run;
        }
        run.console = QString::fromLocal8Bit(process.readAllStandardError());
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            run.error = QStringLiteral("the browser failed: ") + run.console;
            return run;
        }
        run.dom = QString::fromUtf8(process.readAllStandardOutput());
        return run;
    }
};
