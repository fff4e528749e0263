// The C library's calls that make, open for writing, rename, link or remove files, taken over
// by the fuzz program: the program's own definitions come before the library's, so every
// library of the process (Qt, QuaZip) goes through them. Each passes the call on unless the
// guard is armed and the path lies outside the allowed folder.

#include "FuzzWriteGuard.h"

#include <atomic>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Read first in check(), so an unarmed guard costs each call one load before it is passed on.
std::atomic<bool> g_armed{false};
std::atomic<bool> g_abort{false};
std::atomic<int> g_outside{0};
// Guards g_folder, g_also and g_first, which any thread that makes a file call may touch; the
// flags and the counter are atomic and need no lock.
std::mutex g_lock;
std::string g_folder;
std::vector<std::string> g_also;
std::string g_first;
// Set while this thread is inside check(): a taken-over call made during the path resolving then
// passes straight through instead of checking itself again without end. Being per thread, it
// leaves other threads' calls checked.
thread_local bool t_busy = false;

// Looks the name up in the libraries that come after the one holding this code, which gives the C
// library's function; calling it by its plain name would come back to the definition here. The
// lookup is untyped, so F must match the real signature exactly.
template<class F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The path as the call would reach it: relative ones from the working folder or the folder
// descriptor, the folders on the way with their links followed. The last part's link is
// followed only where the call follows it (opening does, removing does not).
std::string resolve(int dirfd, const char *path, bool followLast)
{
    std::string full = path ? path : "";
    if (full.empty())
        return full;
    // With the working folder /tmp/w, "a/b" becomes "/tmp/w/a/b".
    if (full[0] != '/') {
        char base[PATH_MAX];
        ssize_t size = -1;
        if (dirfd == AT_FDCWD) {
            if (getcwd(base, sizeof base))
                size = ssize_t(std::strlen(base));
        } else {
            // The kernel shows each open descriptor as a link to its path. readlink() writes no
            // ending zero, so the length it returns is what bounds the text.
            char link[64];
            std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            size = readlink(link, base, sizeof base - 1);
        }
        // Without a base the place is unknown; the empty result makes check() refuse the call.
        if (size < 0)
            return std::string();
        full = std::string(base, size_t(size)) + '/' + full;
    }
    namespace fs = std::filesystem;
    // The limit of 40 hops below ends a ring of links, which would otherwise be followed for ever.
    fs::path target = fs::path(full).lexically_normal();
    // A link whose target does not exist yet is followed too: opening it makes that target.
    for (int hop = 0; followLast && hop < 40; ++hop) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        char link[PATH_MAX];
        const ssize_t size = readlink(target.c_str(), link, sizeof link - 1);
        if (size < 0)
            break;
        const fs::path to(std::string(link, size_t(size)));
        // A relative link counts from the folder that holds it: /s/d/a pointing to ../b gives
        // /s/b.
        target = (to.is_absolute() ? to : target.parent_path() / to).lexically_normal();
    }
    std::error_code error;
    // The weak form resolves the part that exists and keeps the rest as written, so a path into a
    // folder not made yet still gets an answer. Only the parent goes through it, so that the last
    // part stays as it is and a link to be removed is judged by its own place.
    const fs::path parent = fs::weakly_canonical(target.parent_path(), error);
    return (error ? target.parent_path() : parent).string() + '/' + target.filename().string();
}

// Expects a path from resolve(), since it compares text only. The slash at the end of the two
// prefixes keeps a name such as /devel from matching.
bool allowed(const std::string &path)
{
    if (path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0)
        return true;
    std::lock_guard<std::mutex> locker(g_lock);
    const auto below = [&path](const std::string &folder) {
        // The added slash keeps neighbours out: with the folder /tmp/f, "/tmp/f/a" is below it and
        // "/tmp/f2/a" is not. Searching backwards from position 0 tests the start of the path
        // alone.
        return path == folder || path.rfind(folder + '/', 0) == 0;
    };
    if (below(g_folder))
        return true;
    for (const std::string &folder : g_also) {
        if (below(folder))
            return true;
    }
    return false;
}

// False when the call must be refused.
bool check(int dirfd, const char *path, bool followLast = true)
{
    if (!g_armed.load(std::memory_order_relaxed) || t_busy)
        return true;
    t_busy = true;
    const std::string resolved = resolve(dirfd, path, followLast);
    // An empty result, from a null or empty path or an unknown base, counts as outside.
    const bool ok = !resolved.empty() && allowed(resolved);
    if (!ok) {
        // The old value is 0 for one thread only, so a single path is kept as the first even when
        // several threads are refused together.
        if (g_outside.fetch_add(1) == 0) {
            std::lock_guard<std::mutex> locker(g_lock);
            g_first = resolved.empty() ? std::string(path ? path : "") : resolved;
        }
    }
    t_busy = false;
    if (!ok && g_abort.load()) {
        std::fprintf(stderr, "fuzz: the input made the target write outside its folder: %s\n", path ? path : "");
        std::abort();
    }
    // Set last, after the resolving that may change errno, so that the caller sees a plain
    // permission error with the -1 or null it gets back.
    if (!ok)
        errno = EACCES;
    return ok;
}

// Read-only access can still change the disk: O_RDONLY with O_CREAT makes a missing file, and with
// O_TRUNC asks for an emptying, so both flags are tested besides the access mode.
bool writes(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

// "r+" counts through its plus sign, "rb" does not. A null mode is no write here and goes on to
// the real call.
bool writesMode(const char *mode)
{
    return mode && (std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+'));
}

// The caller passes a mode only with these flags, and reading an argument that was not passed is
// undefined. O_TMPFILE is made of several bits, one shared with O_DIRECTORY, hence the comparison
// with the whole value.
mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

} // namespace

// Defined under the C library's own names; the C++ names differ so as not to clash with the
// declarations of the system's headers.
extern "C" {

int qv_open(const char *path, int flags, ...) __asm__("open");
int qv_open64(const char *path, int flags, ...) __asm__("open64");
int qv_openat(int dirfd, const char *path, int flags, ...) __asm__("openat");
int qv_openat64(int dirfd, const char *path, int flags, ...) __asm__("openat64");
int qv_creat(const char *path, mode_t mode) __asm__("creat");
int qv_creat64(const char *path, mode_t mode) __asm__("creat64");
FILE *qv_fopen(const char *path, const char *mode) __asm__("fopen");
FILE *qv_fopen64(const char *path, const char *mode) __asm__("fopen64");
int qv_mkdir(const char *path, mode_t mode) __asm__("mkdir");
int qv_mkdirat(int dirfd, const char *path, mode_t mode) __asm__("mkdirat");
int qv_rmdir(const char *path) __asm__("rmdir");
int qv_unlink(const char *path) __asm__("unlink");
int qv_unlinkat(int dirfd, const char *path, int flags) __asm__("unlinkat");
int qv_rename(const char *from, const char *to) __asm__("rename");
int qv_renameat(int fromfd, const char *from, int tofd, const char *to) __asm__("renameat");
int qv_renameat2(int fromfd, const char *from, int tofd, const char *to, unsigned flags) __asm__("renameat2");
int qv_link(const char *from, const char *to) __asm__("link");
int qv_linkat(int fromfd, const char *from, int tofd, const char *to, int flags) __asm__("linkat");
int qv_symlink(const char *target, const char *path) __asm__("symlink");
int qv_symlinkat(const char *target, int dirfd, const char *path) __asm__("symlinkat");
int qv_truncate(const char *path, off_t size) __asm__("truncate");

// Expands inside the function that uses it: it needs that function's path and flags, leaves mode
// behind for the real call, and returns -1 from the function on refusal. Opening for reading alone
// is never checked.
#define QV_OPEN_BODY(dirfd)                                                                      \
    va_list args;                                                                               \
    va_start(args, flags);                                                                      \
    const mode_t mode = modeOf(flags, args);                                                    \
    va_end(args);                                                                               \
    if (writes(flags) && !check(dirfd, path))                                                   \
        return -1;

// The static pointer is looked up on the first call that gets this far, and the language makes
// that happen once even with several threads. The mode is passed on in any case; it is 0 and
// ignored where the flags need none.
int qv_open(const char *path, int flags, ...)
{
    QV_OPEN_BODY(AT_FDCWD)
    static auto real = next<int (*)(const char *, int, ...)>("open");
    return real(path, flags, mode);
}

int qv_open64(const char *path, int flags, ...)
{
    QV_OPEN_BODY(AT_FDCWD)
    static auto real = next<int (*)(const char *, int, ...)>("open64");
    return real(path, flags, mode);
}

// The descriptor goes to the check too, so a relative path is judged from the folder the real call
// would use.
int qv_openat(int dirfd, const char *path, int flags, ...)
{
    QV_OPEN_BODY(dirfd)
    static auto real = next<int (*)(int, const char *, int, ...)>("openat");
    return real(dirfd, path, flags, mode);
}

int qv_openat64(int dirfd, const char *path, int flags, ...)
{
    QV_OPEN_BODY(dirfd)
    static auto real = next<int (*)(int, const char *, int, ...)>("openat64");
    return real(dirfd, path, flags, mode);
}

// Making or emptying the file is all this call does, so there are no flags to test.
int qv_creat(const char *path, mode_t mode)
{
    if (!check(AT_FDCWD, path))
        return -1;
    static auto real = next<int (*)(const char *, mode_t)>("creat");
    return real(path, mode);
}

int qv_creat64(const char *path, mode_t mode)
{
    if (!check(AT_FDCWD, path))
        return -1;
    static auto real = next<int (*)(const char *, mode_t)>("creat64");
    return real(path, mode);
}

// Needs a check of its own, because the C library's fopen need not go through the open defined
// above.
FILE *qv_fopen(const char *path, const char *mode)
{
    if (writesMode(mode) && !check(AT_FDCWD, path))
        return nullptr;
    static auto real = next<FILE *(*)(const char *, const char *)>("fopen");
    return real(path, mode);
}

FILE *qv_fopen64(const char *path, const char *mode)
{
    if (writesMode(mode) && !check(AT_FDCWD, path))
        return nullptr;
    static auto real = next<FILE *(*)(const char *, const char *)>("fopen64");
    return real(path, mode);
}

// The last part is not followed: mkdir fails on a name that is already a link rather than making
// the link's target.
int qv_mkdir(const char *path, mode_t mode)
{
    if (!check(AT_FDCWD, path, false))
        return -1;
    static auto real = next<int (*)(const char *, mode_t)>("mkdir");
    return real(path, mode);
}

int qv_mkdirat(int dirfd, const char *path, mode_t mode)
{
    if (!check(dirfd, path, false))
        return -1;
    static auto real = next<int (*)(int, const char *, mode_t)>("mkdirat");
    return real(dirfd, path, mode);
}

int qv_rmdir(const char *path)
{
    if (!check(AT_FDCWD, path, false))
        return -1;
    static auto real = next<int (*)(const char *)>("rmdir");
    return real(path);
}

// Removes the link itself, so a link inside the folder may go even when it points outside.
int qv_unlink(const char *path)
{
    if (!check(AT_FDCWD, path, false))
        return -1;
    static auto real = next<int (*)(const char *)>("unlink");
    return real(path);
}

int qv_unlinkat(int dirfd, const char *path, int flags)
{
    if (!check(dirfd, path, false))
        return -1;
    static auto real = next<int (*)(int, const char *, int)>("unlinkat");
    return real(dirfd, path, flags);
}

// Both names are checked, since the file leaves one place and may replace what is at the other. A
// refused source ends the test, so one call counts at most once.
int qv_rename(const char *from, const char *to)
{
    if (!check(AT_FDCWD, from, false) || !check(AT_FDCWD, to, false))
        return -1;
    static auto real = next<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}

int qv_renameat(int fromfd, const char *from, int tofd, const char *to)
{
    if (!check(fromfd, from, false) || !check(tofd, to, false))
        return -1;
    static auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    return real(fromfd, from, tofd, to);
}

int qv_renameat2(int fromfd, const char *from, int tofd, const char *to, unsigned flags)
{
    if (!check(fromfd, from, false) || !check(tofd, to, false))
        return -1;
    static auto real = next<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return real(fromfd, from, tofd, to, flags);
}

// Only the new name is checked; the existing file merely gains a name. The same holds for linkat.
int qv_link(const char *from, const char *to)
{
    if (!check(AT_FDCWD, to, false))
        return -1;
    static auto real = next<int (*)(const char *, const char *)>("link");
    return real(from, to);
}

int qv_linkat(int fromfd, const char *from, int tofd, const char *to, int flags)
{
    if (!check(tofd, to, false))
        return -1;
    static auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    return real(fromfd, from, tofd, to, flags);
}

// The text the link points to is not checked, only the place of the link. Opening it for writing
// later is judged by its target, as resolve() follows it then.
int qv_symlink(const char *target, const char *path)
{
    if (!check(AT_FDCWD, path, false))
        return -1;
    static auto real = next<int (*)(const char *, const char *)>("symlink");
    return real(target, path);
}

int qv_symlinkat(const char *target, int dirfd, const char *path)
{
    if (!check(dirfd, path, false))
        return -1;
    static auto real = next<int (*)(const char *, int, const char *)>("symlinkat");
    return real(target, dirfd, path);
}

// Follows a link in the last part, as the real call does, so the file that would change size is
// the one judged.
int qv_truncate(const char *path, off_t size)
{
    if (!check(AT_FDCWD, path))
        return -1;
    static auto real = next<int (*)(const char *, off_t)>("truncate");
    return real(path, size);
}

} // extern "C"

// Brings the folders into the form resolve() gives, with links followed; otherwise a temporary
// folder reached through a link would never match. Arming again replaces the folders and starts
// the count afresh.
void fuzz::armWriteGuard(const std::string &folder, bool abortAtOnce, const std::vector<std::string> &also)
{
    g_abort.store(abortAtOnce);
    const auto canonical = [](const std::string &path) {
        std::error_code error;
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
        std::string result = error ? path : resolved.string();
        // allowed() adds its own slash, so "/tmp/f/" is kept as "/tmp/f"; the root alone keeps its
        // slash.
        while (result.size() > 1 && result.back() == '/')
            result.pop_back();
        return result;
    };
    {
        std::lock_guard<std::mutex> locker(g_lock);
        g_folder = canonical(folder);
        g_also.clear();
        for (const std::string &path : also)
            g_also.push_back(canonical(path));
        g_first.clear();
    }
    // Back at 0, the next refusal stores its path as the first again.
    g_outside.store(0);
    // Comes last, once the folders and the count are in place.
    g_armed.store(true);
}

// Leaves the count and the first path as they are, so both can still be read afterwards.
void fuzz::disarmWriteGuard()
{
    g_armed.store(false);
}

int fuzz::outsideWrites()
{
    return g_outside.load();
}

// Returns a copy made under the lock, as another thread may be storing the path; empty when
// nothing was refused.
std::string fuzz::firstOutsideWrite()
{
    std::lock_guard<std::mutex> locker(g_lock);
    return g_first;
}
