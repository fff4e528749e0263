#pragma once

#include "support/ProcessGroup.h"

#include <QProcess>

// Ends a helper process the tests started: asked first, then killed if it does not go. One
// started in a group of its own (QvTest::startHelper) ends with everything it started, and is
// waited for until none of them is left.
inline void stopProcess(QProcess &process)
{
    if (QvTest::groupOf(process) > 0) {
        QvTest::endHelper(process);
        return;
    }
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}
