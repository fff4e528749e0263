#pragma once

#include "support/ProcessWait.h"

// A window manager on a test's virtual X server, so that windows get frames and title bars as on
// a desktop: Openbox with its packaged settings, no session, its files in a folder of its own. It
// says it is ready by making an empty file, whole as soon as it is there, once it manages the
// screen.

#include "support/HandOff.h"
#include "support/StopProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

class WindowManager
{
public:
    WindowManager() = default;
    ~WindowManager() { stop(); }
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("openbox")); }

    // Manages the display (":N"); false when it did not start or was not ready within the time given.
    bool start(const QString &display, int timeoutMs = 30000)
    {
        const QString openbox = program();
        const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
        if (openbox.isEmpty() || touch.isEmpty() || !m_home.isValid())
            return false;
        const QString ready = m_home.filePath(QStringLiteral("ready"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QvTest::startHelper(m_process, openbox,
                            {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), touch + QLatin1Char(' ') + ready});
        // The caller's figure only raises the suite's bound.
        return m_process.waitForStarted(QvTest::processWait(timeoutMs))
               && QvTest::waitForHandOff(ready, &m_process, timeoutMs).has_value();
    }

    void stop() { stopProcess(m_process); }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};
