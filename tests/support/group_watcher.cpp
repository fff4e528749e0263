// Ends a test helper's process group when the test that started it ends, however it ends: a kill,
// a crash or a time-out never lets the test end its helpers itself. Started by the test beside
// each helper (QvTest::startHelper), it reads the helper's group on its standard input, then
// waits on descriptor 3, the read end of a pipe whose only write end the test holds: the kernel
// closes that end as the test's process goes. Once the group is gone by other means it ends too.

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool groupGone(pid_t group)
{
    return ::kill(-group, 0) != 0 && errno == ESRCH;
}

// Asked first, so that a server ends what it started outside its group and a display takes its
// lock away; killed if it has not gone within a second.
void endGroup(pid_t group)
{
    ::kill(-group, SIGTERM);
    for (int i = 0; i < 100 && !groupGone(group); ++i)
        ::poll(nullptr, 0, 10);
    ::kill(-group, SIGKILL);
}

} // namespace

int main()
{
    // Only its own work ends it: not a signal to the test's terminal or process group.
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE})
        ::signal(signal, SIG_IGN);

    // The helper writes its group before it executes its program; nothing comes when it never
    // started.
    pid_t group = 0;
    size_t have = 0;
    while (have < sizeof group) {
        const ssize_t got = ::read(0, reinterpret_cast<char *>(&group) + have, sizeof group - have);
        if (got == 0 || (got < 0 && errno != EINTR))
            return 0;
        if (got > 0)
            have += size_t(got);
    }
    if (group <= 1)
        return 0;

    pollfd test{3, POLLIN, 0};
    for (;;) {
        // Nothing is ever written: the pipe's end is the test's.
        const int ready = ::poll(&test, 1, 200);
        if (ready > 0) {
            endGroup(group);
            return 0;
        }
        if (ready < 0 && errno != EINTR)
            return 1;
        if (groupGone(group))
            return 0;
    }
}
