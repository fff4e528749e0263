#pragma once

// No test leaves a process behind. A test program is the reaper of everything it starts, so that
// a process whose parent ended (a detached one, a server's worker) comes back to it rather than
// to the system; once the test has run, whatever of it still runs is ended and named, and the
// test fails. Only the test process's own descendants are looked at: another run of the suite on
// the machine is none of its business.

#include "support/ProcessGroup.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace QvTest {

// First thing in a test program's main().
inline void watchDescendants()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // What is open at the start came from whoever started the test (the runner's log, a pipe of
    // the shell that started the suite): no program the test starts gets it.
    closeOnExecFrom3();
}

// Its command line, blanks between the arguments.
inline QByteArray commandLine(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.readAll();
    while (text.endsWith('\0'))
        text.chop(1);
    text.replace('\0', ' ');
    return text.left(400);
}

// How long it has run, in seconds.
inline double runningSeconds(const ProcessEntry &entry)
{
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!uptime.open(QIODevice::ReadOnly))
        return 0;
    const double now = uptime.readAll().split(' ').value(0).toDouble();
    return std::max(0.0, now - double(entry.startTicks) / double(::sysconf(_SC_CLK_TCK)));
}

// Called once the test has run, with what it returned: ends every descendant still running,
// names each on the standard error, and makes the test fail if there was any. Children that
// ended and were not waited for are waited for, said nothing of.
inline int endLeftProcesses(const char *test, int result)
{
    // The helpers' watchers are the suite's, not the test's: they go without a word, and what
    // they watch, should it still run, is named below.
    reapWatchers(true);
    const pid_t self = ::getpid();
    QList<QByteArray> named;
    QSet<pid_t> seen;
    bool stuck = false;
    const QDeadlineTimer deadline(stateWait(1) * timeCost);
    for (;;) {
        const QList<ProcessEntry> table = processTable();
        QHash<pid_t, ProcessEntry> byPid;
        bool children = false;
        for (const ProcessEntry &entry : table) {
            byPid.insert(entry.pid, entry);
            if (entry.parent != self)
                continue;
            children = true;
            if (entry.state == 'Z')
                ::waitpid(entry.pid, nullptr, WNOHANG);
        }
        if (!children)
            break;
        for (pid_t pid : descendants(self, table)) {
            const ProcessEntry entry = byPid.value(pid);
            if (entry.state == 'Z' || entry.state == 'X')
                continue;
            // A child test's watcher comes back to this process once the child has ended.
            if (!seen.contains(pid)) {
                seen.insert(pid);
                if (!isWatcher(pid))
                    named.append(QByteArray("pid ") + QByteArray::number(pid) + ", running "
                                 + QByteArray::number(runningSeconds(entry), 'f', 1) + " s: " + commandLine(pid));
            }
            // A group of its own goes as a whole; never the test's own.
            if (entry.group == pid && entry.group != ::getpgrp())
                ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
        }
        if (deadline.hasExpired()) {
            stuck = true;
            break;
        }
        QThread::msleep(5);
    }
    for (const QByteArray &line : named)
        std::fprintf(stderr, "FAIL!  : %s left a process running, ended now: %s\n", test, line.constData());
    if (stuck)
        std::fprintf(stderr, "FAIL!  : %s: a process it left did not end when killed\n", test);
    std::fflush(stderr);
    if (named.isEmpty() && !stuck)
        return result;
    return std::clamp(std::max(result, 0) + int(named.size()) + (stuck ? 1 : 0), 1, 127);
}

} // namespace QvTest
