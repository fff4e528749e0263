#pragma once

// Waits for the child processes a test starts (a browser, PHP, a linter, the editor started
// again) under the same rule as every state the suite waits for: the bound ends a child that
// hangs, it never judges a slow machine.

#include "support/StopProcess.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace QvTest {

// How long a test waits for a child process, in the build it runs in: never less than a hung
// state waits. A caller's own figure can only raise it.
inline int processWait(int timeoutMs = 0)
{
    return stateWait(timeoutMs > 0 ? timeoutMs : 1) * timeCost;
}

enum class ProcessEvents { Blocked, Flow };

// Whether the child ended by itself within the suite's bound. One that did not is killed, with
// its group if it has one, and the test's log names it and says how long it ran. With events
// flowing, a server of this very process keeps answering the child meanwhile.
inline bool waitForProcess(QProcess &process, int timeoutMs = 0, ProcessEvents events = ProcessEvents::Blocked)
{
    if (process.state() == QProcess::NotRunning) {
        endHelper(process);
        return process.error() != QProcess::FailedToStart;
    }
    const int bound = processWait(timeoutMs);
    QElapsedTimer clock;
    clock.start();
    if (events == ProcessEvents::Flow) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(bound, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    } else {
        process.waitForFinished(bound);
    }
    if (process.state() == QProcess::NotRunning) {
        // What the child started and left running goes with it.
        endHelper(process);
        return process.error() != QProcess::FailedToStart;
    }
    qWarning("%s %s did not end in %lld ms: killed", qPrintable(process.program()),
             qPrintable(process.arguments().join(QLatin1Char(' ')).left(400)), qint64(clock.elapsed()));
    if (groupOf(process) > 0) {
        endHelper(process, 0);
    } else {
        process.kill();
        process.waitForFinished(5000);
    }
    return false;
}

// Whether the child started: bounded like the rest, since exec itself waits on a loaded disk.
inline bool waitForStart(QProcess &process)
{
    return process.waitForStarted(processWait());
}

} // namespace QvTest
