#pragma once

#include "support/ProcessWait.h"

// A virtual X server for one test. The server takes the first free display itself and says which
// once it accepts connections: tests that start servers at once never race for a number, and a
// client never meets a display that is not ready or belongs to another test.

#include "support/StopProcess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

    // A screen of that size and depth, such as "1280x1024x24". False when the server did not
    // start or named no display within the time given.
    bool start(const QString &screen, int timeoutMs = 30000)
    {
        // The caller's figure only raises the suite's bound.
        timeoutMs = QvTest::processWait(timeoutMs);
        const QString xvfb = program();
        if (xvfb.isEmpty())
            return false;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QvTest::startHelper(m_process, xvfb,
                            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                             QStringLiteral("-br")});
        if (!m_process.waitForStarted(timeoutMs))
            return false;
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        while (!said.contains('\n') && clock.elapsed() < timeoutMs && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - clock.elapsed())));
            said += m_process.readAllStandardOutput();
        }
        bool number = false;
        const int display = said.trimmed().toInt(&number);
        if (!said.contains('\n') || !number)
            return false;
        m_name = QStringLiteral(":%1").arg(display);
        return true;
    }

    // ":N", once started.
    const QString &name() const { return m_name; }

    // The server's process group, while it runs.
    pid_t processGroup() const { return QvTest::groupOf(m_process); }

    void stop() { stopProcess(m_process); }

private:
    QProcess m_process;
    QString m_name;
};
