#pragma once

// A helper process of the tests (a server, a browser, the editor started again) runs in a process
// group of its own, which the test ends as a whole: what the helper forks (php -S's workers, an
// FTP server's sessions) goes with it. It gets no descriptor of the test's but the standard ones
// and one it is handed: not the test's log, a pipe of whoever started the suite, or its sockets.
// A watcher beside it (tests/support/group_watcher.cpp) ends the group should the test's process
// end first, killed or crashed: no helper outlives its test.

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
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <vector>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef QV_GROUP_WATCHER
#error "QV_GROUP_WATCHER names the helpers' watcher program (tests/CMakeLists.txt)"
#endif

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

// A pipe both of whose ends lie above the descriptors a watcher's are moved onto.
inline bool highPipe(int ends[2])
{
    int low[2];
    if (::pipe2(low, O_CLOEXEC) != 0)
        return false;
    ends[0] = ::fcntl(low[0], F_DUPFD_CLOEXEC, 10);
    ends[1] = ::fcntl(low[1], F_DUPFD_CLOEXEC, 10);
    ::close(low[0]);
    ::close(low[1]);
    if (ends[0] >= 0 && ends[1] >= 0)
        return true;
    ::close(ends[0]);
    ::close(ends[1]);
    return false;
}

// The read end of the pipe every watcher waits on. Its write end stays open in this process
// alone, never handed on, until the kernel closes it as the process ends, however it ends.
inline int testEndPipe()
{
    static const int readEnd = [] {
        int ends[2];
        return highPipe(ends) ? ends[0] : -1;
    }();
    return readEnd;
}

// The watchers this process started and has not waited for yet: a pid in it cannot have gone
// to another process.
struct Watchers {
    std::mutex mutex;
    std::vector<pid_t> running;
};

inline Watchers &watchers()
{
    static Watchers all;
    return all;
}

// Waits for the watchers that ended by themselves, their groups gone; with `end`, ends the rest.
inline void reapWatchers(bool end = false)
{
    Watchers &all = watchers();
    const std::lock_guard<std::mutex> lock(all.mutex);
    for (auto it = all.running.begin(); it != all.running.end();) {
        if (end)
            ::kill(*it, SIGKILL);
        if (::waitpid(*it, nullptr, end ? 0 : WNOHANG) == 0)
            ++it;
        else
            it = all.running.erase(it);
    }
}

// Ends the watcher of a helper whose group is gone.
inline void endWatcher(pid_t watcher)
{
    Watchers &all = watchers();
    const std::lock_guard<std::mutex> lock(all.mutex);
    for (auto it = all.running.begin(); it != all.running.end(); ++it) {
        if (*it == watcher) {
            ::kill(watcher, SIGKILL);
            ::waitpid(watcher, nullptr, 0);
            all.running.erase(it);
            return;
        }
    }
}

// Whether the process is a helper's watcher, this process's or a child test's.
inline bool isWatcher(pid_t pid)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == QStringLiteral(QV_GROUP_WATCHER);
}

// Starts a watcher for the next helper, in a group of its own so that nothing sent to the test's
// group reaches it, with no descriptor but its pipes. The helper writes its group into
// `*groupEnd`; -1 when no watcher could start.
inline pid_t startWatcher(int *groupEnd)
{
    *groupEnd = -1;
    reapWatchers();
    int group[2];
    if (testEndPipe() < 0 || !highPipe(group))
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, group[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_adddup2(&actions, testEndPipe(), 3);
    posix_spawn_file_actions_addclosefrom_np(&actions, 4);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    char program[] = QV_GROUP_WATCHER;
    char *const arguments[] = {program, nullptr};
    char *const environment[] = {nullptr};
    pid_t watcher = -1;
    const int failed = ::posix_spawn(&watcher, program, &actions, &attributes, arguments, environment);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(group[0]);
    if (failed) {
        ::close(group[1]);
        qWarning("the helpers' watcher %s did not start: %s", program, strerror(failed));
        return -1;
    }
    {
        Watchers &all = watchers();
        const std::lock_guard<std::mutex> lock(all.mutex);
        all.running.push_back(watcher);
    }
    *groupEnd = group[1];
    return watcher;
}

// In the helper's child before it executes its program. Qt's own pipe to the child is already
// closed at exec, and its standard channels are 0 to 2 by now. The watcher learns the group
// before the helper's program runs, so nothing it starts escapes it.
inline void prepareHelperChild(int passedFd = -1, int watcherFd = -1)
{
    ::setpgid(0, 0);
    if (watcherFd >= 0) {
        const pid_t group = ::getpid();
        ssize_t written;
        do
            written = ::write(watcherFd, &group, sizeof group);
        while (written < 0 && errno == EINTR);
    }
    closeOnExecFrom3();
    if (passedFd >= 0)
        ::fcntl(passedFd, F_SETFD, 0);
}

// The helper's group and watcher, kept on the process object: once the helper itself has ended
// its id is gone, while what it forked may still run.
inline void rememberGroup(QProcess &process, pid_t watcher)
{
    process.setProperty("qvTestGroup", qint64(process.state() == QProcess::NotRunning ? 0 : process.processId()));
    process.setProperty("qvTestWatcher", qint64(watcher));
}

inline pid_t groupOf(const QProcess &process)
{
    return pid_t(process.property("qvTestGroup").toLongLong());
}

inline pid_t watcherOf(const QProcess &process)
{
    return pid_t(process.property("qvTestWatcher").toLongLong());
}

// Once the helper's group is gone.
inline void endWatcherOf(QProcess &process)
{
    endWatcher(watcherOf(process));
    process.setProperty("qvTestWatcher", QVariant());
}

// Starts a helper in a group of its own, with only the standard descriptors and `passedFd`.
inline void startHelper(QProcess &process, const QString &program, const QStringList &arguments, int passedFd = -1)
{
    int watcherFd = -1;
    const pid_t watcher = startWatcher(&watcherFd);
    process.setChildProcessModifier([passedFd, watcherFd] { prepareHelperChild(passedFd, watcherFd); });
    process.start(program, arguments);
    // The watcher sees the pipe's end should no helper have started.
    if (watcherFd >= 0)
        ::close(watcherFd);
    rememberGroup(process, watcher);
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
    if (group <= 0) {
        if (process.state() != QProcess::NotRunning)
            return false;
        endWatcherOf(process);
        return true;
    }
    const bool ended = (askedMs > 0 && endGroup(process, group, SIGTERM, askedMs))
                       || endGroup(process, group, SIGKILL, stateWait(1) * timeCost);
    if (ended) {
        process.setProperty("qvTestGroup", QVariant());
        endWatcherOf(process);
    }
    return ended;
}

} // namespace QvTest
