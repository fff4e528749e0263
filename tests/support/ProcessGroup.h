#pragma once

// A helper process of the tests (a server, a browser, the editor started again) runs in a process
// group of its own, which the test ends as a whole: what the helper forks (php -S's workers, an
// FTP server's sessions) goes with it. It gets no descriptor of the test's but the standard ones
// and one it is handed: not the test's log, a pipe of whoever started the suite, or its sockets.

#include "support/TestMain.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace QvTest {

// Marks every descriptor from 3 on to be closed at the next exec. Only what async-signal-safe
// code may call, for a child between fork and exec.
inline void closeOnExecFrom3()
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // A kernel or a container's filter without it.
    rlimit limit{};
    const rlim_t top = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536 ? limit.rlim_cur : 65536;
    for (int fd = 3; fd < int(top); ++fd)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// In the helper's child before it executes its program. Qt's own pipe to the child is already
// closed at exec, and its standard channels are 0 to 2 by now.
inline void prepareHelperChild(int passedFd = -1)
{
    ::setpgid(0, 0);
    closeOnExecFrom3();
    if (passedFd >= 0)
        ::fcntl(passedFd, F_SETFD, 0);
}

// The helper's group, kept on the process object: once the helper itself has ended its id is
// gone, while what it forked may still run.
inline void rememberGroup(QProcess &process)
{
    process.setProperty("qvTestGroup", qint64(process.state() == QProcess::NotRunning ? 0 : process.processId()));
}

inline pid_t groupOf(const QProcess &process)
{
    return pid_t(process.property("qvTestGroup").toLongLong());
}

// Starts a helper in a group of its own, with only the standard descriptors and `passedFd`.
inline void startHelper(QProcess &process, const QString &program, const QStringList &arguments, int passedFd = -1)
{
    process.setChildProcessModifier([passedFd] { prepareHelperChild(passedFd); });
    process.start(program, arguments);
    rememberGroup(process);
}

// One process as /proc tells it.
struct ProcessEntry {
    pid_t pid = 0;
    pid_t parent = 0;
    pid_t group = 0;
    char state = '?';
    qint64 startTicks = 0; // since the machine started, in clock ticks
};

inline bool readProcessEntry(pid_t pid, ProcessEntry *entry)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20 || fields.at(0).isEmpty())
        return false;
    entry->pid = pid;
    entry->state = fields.at(0).at(0);
    entry->parent = pid_t(fields.at(1).toInt());
    entry->group = pid_t(fields.at(2).toInt());
    entry->startTicks = fields.at(19).toLongLong();
    return true;
}

// Every process of the machine.
inline QList<ProcessEntry> processTable()
{
    QList<ProcessEntry> table;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        bool number = false;
        const pid_t pid = pid_t(name.toInt(&number));
        ProcessEntry entry;
        if (number && readProcessEntry(pid, &entry))
            table.append(entry);
    }
    return table;
}

// Whether the process has ended, waited for or not: one whose parent went before it came to this
// process (the reaper of its descendants) and stays a zombie until the test main waits for it.
inline bool processEnded(pid_t pid)
{
    ProcessEntry entry;
    return !readProcessEntry(pid, &entry) || entry.state == 'Z' || entry.state == 'X';
}

// The processes started under `root`, level by level.
inline QList<pid_t> descendants(pid_t root, const QList<ProcessEntry> &table = processTable())
{
    // No process of ours has no id or is the system's first one.
    if (root <= 1)
        return {};
    QHash<pid_t, QList<pid_t>> children;
    for (const ProcessEntry &entry : table)
        children[entry.parent].append(entry.pid);
    QList<pid_t> result;
    QList<pid_t> open{root};
    while (!open.isEmpty()) {
        for (pid_t child : children.value(open.takeFirst())) {
            if (!result.contains(child)) {
                result.append(child);
                open.append(child);
            }
        }
    }
    return result;
}

// The processes of a group, as /proc tells it.
inline QList<pid_t> groupMembers(pid_t group)
{
    QList<pid_t> members;
    for (const ProcessEntry &entry : processTable()) {
        if (entry.group == group)
            members.append(entry.pid);
    }
    return members;
}

// Whether no process of the group is left, not even one ended and not yet waited for. A member
// that ended after its parent did came to this process (the tests' main makes it the reaper of
// its descendants) and is waited for here; the helper itself is its QProcess's to wait for.
inline bool groupGone(pid_t group)
{
    if (::kill(-group, 0) != 0 && errno == ESRCH)
        return true;
    for (const ProcessEntry &entry : processTable()) {
        if (entry.group == group && entry.parent == ::getpid() && entry.pid != group && entry.state == 'Z')
            ::waitpid(entry.pid, nullptr, WNOHANG);
    }
    return ::kill(-group, 0) != 0 && errno == ESRCH;
}

// Sends the signal to the helper's group and waits until the helper and the group are gone.
// Before the child has made its group, the signal goes to the child itself.
inline bool endGroup(QProcess &process, pid_t group, int signal, int timeoutMs)
{
    const auto ended = [&] { return process.state() == QProcess::NotRunning && groupGone(group); };
    if (ended())
        return true;
    if (::kill(-group, signal) != 0 && process.state() != QProcess::NotRunning)
        ::kill(group, signal);
    const QDeadlineTimer deadline(timeoutMs);
    while (!ended()) {
        if (deadline.hasExpired())
            return false;
        if (process.state() != QProcess::NotRunning)
            process.waitForFinished(20);
        else
            QThread::msleep(5);
    }
    return true;
}

// Ends a helper started in a group of its own with everything it started: asked first, then
// killed if the group does not go. False if it outlived even that.
inline bool endHelper(QProcess &process, int askedMs = 5000)
{
    const pid_t group = groupOf(process);
    if (group <= 0)
        return process.state() == QProcess::NotRunning;
    const bool ended = (askedMs > 0 && endGroup(process, group, SIGTERM, askedMs))
                       || endGroup(process, group, SIGKILL, stateWait(1) * timeCost);
    if (ended)
        process.setProperty("qvTestGroup", QVariant());
    return ended;
}

} // namespace QvTest
