// A small mutation fuzzer for the targets of this folder, for compilers without libFuzzer.
//
// The inputs run in a child process; the input being run sits in memory shared with the
// parent, so whatever kills the child (a sanitizer report, a signal, an abort, a hang) leaves
// it for the parent to save into the findings folder. The parent then starts a fresh child
// until the time or the count is spent, and prints inputs and findings at the end.
//
//   fuzz_<name> [--seconds S] [--runs N] [--findings DIR] [--seeds DIR]... [--max-len N]
//               [--timeout S] [--rng N] [--write-seeds DIR] [--check-record-tree]
//               [--check-write-guard] [FILE...]
//
// Files given run once each in this process (a finding's reproducer); the exit status says
// whether all of them passed. --check-record-tree runs the seeds once and fails unless every
// one of them was read through the record tree, the reader of the program's record files;
// --check-write-guard fails unless writes outside the scratch folder are refused.
//
// Besides crashes, sanitizer reports and hangs, two more things are findings: an input that
// makes the target write outside its scratch folder (the write is refused), and, in the
// sanitizer build, an input after which memory was leaked.

#include "FuzzTarget.h"
#include "FuzzWriteGuard.h"

#include "app/ProgramServices.h"
#include "records/XmlRecordTree.h"
#include "widgets/ModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <execinfo.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QV_FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_FUZZ_ASAN 1
#endif
#endif

#ifdef QV_FUZZ_ASAN
#include <sanitizer/lsan_interface.h>
// Not in every compiler's sanitizer headers, but in every sanitizer runtime.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *, size_t),
                                                         void (*freeHook)(const volatile void *));
#endif

// The sanitizers stop at the first report, so the parent sees the child die with the input.
// Leaks are looked for after the inputs (see runOne), not at exit: the child never exits
// through the destructors.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=1:max_allocation_size_mb=2048:allocator_may_return_null=0:handle_abort=1";
}
// Font configuration keeps a cache it never frees, made on a reader's first text layout.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
extern "C" const char *__ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    double seconds = 10;
    long long runs = -1;
    std::string findings = "fuzz-findings";
    std::vector<std::string> seedFolders;
    std::vector<std::string> files;
    std::string writeSeeds;
    bool checkRecordTree = false;
    bool checkWriteGuard = false;
    size_t maxLen = 1024 * 1024;
    double timeout = 20;
    unsigned rng = 0;
};

// Shared between the parent and the child running the inputs.
struct Shared
{
    std::atomic<unsigned long long> execs;
    std::atomic<int> ready;
    std::atomic<int> done;
    std::atomic<unsigned> length;
    std::atomic<unsigned> seeds;
    unsigned char input[1];
};

std::string g_scratch;

// Makes the scratch folder and points the temporary, home and cache folders into it, so that
// whatever a reader writes where it ought to lands inside. The guard is armed on it once the
// set-up is done, before the first input.
void enterScratch()
{
    std::error_code ignored;
    for (const char *sub : {"", "/tmp", "/home", "/home/.config", "/home/.local/share", "/home/.cache"})
        std::filesystem::create_directories(g_scratch + sub, ignored);
    setenv("TMPDIR", (g_scratch + "/tmp").c_str(), 1);
    setenv("HOME", (g_scratch + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_scratch + "/home/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_scratch + "/home/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (g_scratch + "/home/.cache").c_str(), 1);
}

void leaveScratch()
{
    fuzz::disarmWriteGuard();
    std::error_code ignored;
    std::filesystem::remove_all(g_scratch, ignored);
}

#ifdef QV_FUZZ_ASAN
// Allocations and frees counted, so that the costly leak check runs only after inputs that
// left more blocks than they found.
std::atomic<long long> g_mallocs{0};
std::atomic<long long> g_frees{0};
bool g_checkLeaks = false;
double g_leakCheckSeconds = 0;
std::chrono::steady_clock::time_point g_leakCheckStart;

void countMalloc(const volatile void *, size_t)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
}

void countFree(const volatile void *)
{
    g_frees.fetch_add(1, std::memory_order_relaxed);
}

// From here on allocations count as possible leaks; what the set-up made does not.
void startLeakChecks()
{
    __sanitizer_install_malloc_and_free_hooks(countMalloc, countFree);
    g_leakCheckStart = std::chrono::steady_clock::now();
    g_checkLeaks = true;
}
#else
void startLeakChecks()
{
}
#endif

std::string targetName(const char *argv0)
{
    std::string name = std::filesystem::path(argv0).filename().string();
    if (name.rfind("fuzz_", 0) == 0)
        name = name.substr(5);
    return name;
}

bool readWhole(const std::string &path, QByteArray *out)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *out = file.readAll();
    return true;
}

// ---- mutations ----------------------------------------------------------------------------

const char *const kTokens[] = {
    "<", ">", "</", "/>", "=\"", "\"", "'", "=", "&amp;", "&lt;", "&#0;", "&#1;", "&#x1;", "&#xFFFF;",
    "&#x10FFFF;", "&#xD800;", "&#99999999999;", "&bogus;", "<![CDATA[", "]]>", "<!--", "-->",
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
    "<!DOCTYPE a [<!ENTITY e \"xx\">]>", "&e;", "\xef\xbb\xbf", "\xff\xfe", "\xc3", "\xf4\x90\x80\x80",
    "\r\n", "\n", "\t", "\\", "\\n", "../", "..", "/", "%s", "%n", ",", "\"\"", " ", "xmlns=\"x\"",
    "-1", "0", "2147483647", "-2147483648", "4294967295", "9223372036854775807", "1e308", "nan", "inf",
};

const char *const kNumbers[] = {
    "0", "-1", "1", "-0", "127", "128", "255", "256", "32767", "32768", "-32769", "65535", "65536",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
    "9223372036854775807", "-9223372036854775808", "18446744073709551615", "99999999999999999999",
    "1e9", "1e308", "-1e308", "1.5", "nan", "inf", "0x7fffffff", "",
};

const long long kIntegers[] = {0, 1, -1, 0x7f, 0x80, 0xff, 0x100, 0x7fff, 0x8000, 0xffff, 0x10000,
                               0x7fffffff, -0x7fffffffLL - 1, 0xffffffffLL, 0x100000000LL,
                               0x7fffffffffffffffLL, 16, 32, 64, 1000, 4096};

class Mutator
{
public:
    Mutator(unsigned seed, size_t maxLen) : m_rng(seed), m_maxLen(maxLen)
    {
        for (const char *token : kTokens)
            m_dictionary.push_back(token);
    }

    // Names, numbers and quoted values of the seeds become tokens too.
    void learn(const QByteArray &seed)
    {
        QSet<QByteArray> known;
        for (const QByteArray &token : m_dictionary)
            known.insert(token);
        auto isName = [](char c, bool first) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'
                || (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':'));
        };
        for (qsizetype i = 0; i < seed.size() && m_dictionary.size() < 4000;) {
            qsizetype end = i;
            if (isName(seed[i], true)) {
                while (end < seed.size() && end - i < 40 && isName(seed[end], end == i))
                    ++end;
            } else if (seed[i] == '"') {
                end = seed.indexOf('"', i + 1);
                end = end < 0 || end - i > 40 ? i + 1 : end + 1;
            } else {
                ++i;
                continue;
            }
            const QByteArray token = seed.mid(i, end - i);
            if (token.size() > 1 && !known.contains(token)) {
                known.insert(token);
                m_dictionary.push_back(token);
            }
            i = std::max(end, i + 1);
        }
    }

    size_t pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(m_rng) : 0; }
    bool chance(unsigned in) { return pick(in) == 0; }

    void mutate(QByteArray &data, const std::vector<QByteArray> &corpus)
    {
        const int count = 1 << pick(4);
        for (int i = 0; i < count; ++i)
            mutateOnce(data, corpus);
        if (size_t(data.size()) > m_maxLen)
            data.truncate(qsizetype(m_maxLen));
    }

private:
    void mutateOnce(QByteArray &data, const std::vector<QByteArray> &corpus)
    {
        const size_t size = size_t(data.size());
        const size_t at = pick(size + 1);
        switch (pick(14)) {
        case 0:
            if (size)
                data[qsizetype(pick(size))] ^= char(1u << pick(8));
            break;
        case 1:
            if (size)
                data[qsizetype(pick(size))] = char(pick(256));
            break;
        case 2: {
            QByteArray inserted;
            for (size_t n = 1 + pick(4); n; --n)
                inserted.append(char(pick(256)));
            data.insert(qsizetype(at), inserted);
            break;
        }
        case 3:
            if (size)
                data.remove(qsizetype(pick(size)), qsizetype(1 + pick(std::min<size_t>(size, 32))));
            break;
        case 4:
            if (size) {
                const size_t from = pick(size);
                const QByteArray chunk = data.mid(qsizetype(from), qsizetype(1 + pick(std::min<size_t>(size - from, 64))));
                data.insert(qsizetype(pick(size + 1)), chunk);
            }
            break;
        case 5:
            if (size) {
                // Unsigned, so that a nudge past the largest value wraps as the bytes would.
                unsigned long long value = static_cast<unsigned long long>(kIntegers[pick(std::size(kIntegers))]);
                if (chance(4))
                    value += pick(33) - 16;
                const size_t width = size_t(1) << pick(4);
                const bool big = chance(2);
                const size_t start = pick(size);
                for (size_t b = 0; b < width && start + b < size; ++b) {
                    const size_t shift = 8 * (big ? width - 1 - b : b);
                    data[qsizetype(start + b)] = char(shift < 64 ? (value >> shift) & 0xff : 0);
                }
            }
            break;
        case 6:
            replaceNumber(data);
            break;
        case 7:
            data.insert(qsizetype(at), m_dictionary[pick(m_dictionary.size())]);
            break;
        case 8:
            replaceName(data);
            break;
        case 9:
            if (!corpus.empty()) {
                const QByteArray &other = corpus[pick(corpus.size())];
                const size_t cut = pick(size + 1);
                const size_t from = pick(size_t(other.size()) + 1);
                data = data.left(qsizetype(cut)) + other.mid(qsizetype(from));
            }
            break;
        case 10:
            if (size)
                data[qsizetype(pick(size))] += char(int(pick(33)) - 16);
            break;
        case 11:
            copyMarkup(data, true);
            break;
        case 12:
            copyMarkup(data, false);
            break;
        default:
            if (size > 1) {
                const size_t a = pick(size);
                const size_t b = pick(size);
                std::swap(data[qsizetype(a)], data[qsizetype(b)]);
            }
            break;
        }
    }

    // A run of digits (with its sign) near a random place becomes an interesting number.
    void replaceNumber(QByteArray &data)
    {
        const qsizetype size = data.size();
        if (!size)
            return;
        qsizetype i = qsizetype(pick(size_t(size)));
        qsizetype tries = 0;
        while (tries < size && !(data[i] >= '0' && data[i] <= '9')) {
            i = (i + 1) % size;
            ++tries;
        }
        if (tries == size)
            return;
        qsizetype start = i;
        while (start > 0 && ((data[start - 1] >= '0' && data[start - 1] <= '9') || data[start - 1] == '-'))
            --start;
        qsizetype end = i;
        while (end < size && ((data[end] >= '0' && data[end] <= '9') || data[end] == '.'))
            ++end;
        data.replace(start, end - start, QByteArray(kNumbers[pick(std::size(kNumbers))]));
    }

    // A name near a random place becomes another name or token of the dictionary.
    void replaceName(QByteArray &data)
    {
        const qsizetype size = data.size();
        if (!size)
            return;
        auto isName = [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= '0' && c <= '9');
        };
        qsizetype i = qsizetype(pick(size_t(size)));
        while (i < size && !isName(data[i]))
            ++i;
        if (i >= size)
            return;
        qsizetype start = i;
        while (start > 0 && isName(data[start - 1]))
            --start;
        qsizetype end = i;
        while (end < size && isName(data[end]))
            ++end;
        data.replace(start, end - start, m_dictionary[pick(m_dictionary.size())]);
    }

    // Copies one element tag (or deletes one) elsewhere: markup-aware without parsing.
    void copyMarkup(QByteArray &data, bool copy)
    {
        const qsizetype size = data.size();
        if (size < 2)
            return;
        const qsizetype open = data.indexOf('<', qsizetype(pick(size_t(size))));
        if (open < 0)
            return;
        const qsizetype close = data.indexOf('>', open);
        if (close < 0 || close - open > 4096)
            return;
        const QByteArray tag = data.mid(open, close - open + 1);
        if (!copy) {
            data.remove(open, tag.size());
            return;
        }
        qsizetype to = data.indexOf('<', qsizetype(pick(size_t(size))));
        data.insert(to < 0 ? size : to, tag);
    }

    std::mt19937 m_rng;
    size_t m_maxLen;
    std::vector<QByteArray> m_dictionary;
};

// Boxes and menus a reader opens are answered at once: nobody is there to answer them.
void answerDialogs()
{
    ModalRunner::setDialogHandler([](QDialog *) { return 0; });
    ModalRunner::setMenuHandler([](QMenu *, const QPoint &) -> QAction * { return nullptr; });
}

// ---- the child ----------------------------------------------------------------------------

#ifndef QV_FUZZ_ASAN
void crashReport(int sig)
{
    // Without sanitizers a plain stack trace at least says where.
    void *frames[64];
    const int count = backtrace(frames, 64);
    const char header[] = "fuzz: fatal signal, stack:\n";
    (void)!write(2, header, sizeof header - 1);
    backtrace_symbols_fd(frames, count, 2);
    signal(sig, SIG_DFL);
    raise(sig);
}
#endif

void guardProcess()
{
#ifndef QV_FUZZ_ASAN
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        signal(sig, crashReport);
    // Inputs that make the readers allocate without bound end as a finding, not a swapping machine.
    rlimit limit{size_t(4) << 30, size_t(4) << 30};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

void runOne(Shared *shared, const QByteArray &input)
{
    if (shared) {
        shared->length.store(unsigned(input.size()), std::memory_order_relaxed);
        std::memcpy(shared->input, input.constData(), size_t(input.size()));
    }
#ifdef QV_FUZZ_ASAN
    const long long mallocs = g_mallocs.load(std::memory_order_relaxed);
    const long long frees = g_frees.load(std::memory_order_relaxed);
#endif
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    if (fuzz::outsideWrites()) {
        std::fprintf(stderr, "fuzz: the input made the target write outside its folder: %s\n",
                     fuzz::firstOutsideWrite().c_str());
        std::fflush(nullptr);
        _exit(fuzz::kOutsideWriteExit);
    }
#ifdef QV_FUZZ_ASAN
    // Readers fill caches that stay, so blocks left over are common: the check runs after those
    // inputs only, and takes at most about a fifth of the time. An input it skipped may then
    // leave its leak to be found with a later one; the report's stack says where it was made.
    if (g_checkLeaks && g_mallocs.load() - mallocs > g_frees.load() - frees) {
        const auto now = std::chrono::steady_clock::now();
        const double running = std::chrono::duration<double>(now - g_leakCheckStart).count();
        if (g_leakCheckSeconds < 1 + running / 5) {
            const int leaked = __lsan_do_recoverable_leak_check();
            g_leakCheckSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
            if (leaked) {
                std::fprintf(stderr, "fuzz: memory leaked after the input\n");
                std::fflush(nullptr);
                _exit(fuzz::kLeakExit);
            }
        }
    }
#endif
    if (shared)
        shared->execs.fetch_add(1, std::memory_order_release);
}

QList<QByteArray> collectSeeds(const Options &options)
{
    QList<QByteArray> seeds = fuzzSeeds();
    for (const std::string &folder : options.seedFolders) {
        const QDir dir(QString::fromStdString(folder));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QByteArray data;
            if (readWhole(dir.filePath(name).toStdString(), &data))
                seeds.append(data);
        }
    }
    if (seeds.isEmpty())
        seeds.append(QByteArray());
    return seeds;
}

[[noreturn]] void child(const Options &options, Shared *shared, unsigned rngSeed, bool runSeeds,
                        Clock::time_point deadline, long long runsLeft)
{
    guardProcess();
#ifdef QV_FUZZ_ASAN
    __lsan_disable();
#endif
    enterScratch();
    int argc = 1;
    char name[] = "fuzz";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    answerDialogs();

    const QList<QByteArray> seeds = collectSeeds(options);
#ifdef QV_FUZZ_ASAN
    __lsan_enable();
#endif
    startLeakChecks();
    fuzz::armWriteGuard(g_scratch);
    std::vector<QByteArray> corpus(seeds.begin(), seeds.end());
    Mutator mutator(rngSeed, options.maxLen);
    for (const QByteArray &seed : seeds)
        mutator.learn(seed);
    shared->seeds.store(unsigned(seeds.size()));
    shared->ready.store(1);

    long long done = 0;
    if (runSeeds) {
        for (const QByteArray &seed : seeds) {
            if (size_t(seed.size()) <= options.maxLen)
                runOne(shared, seed);
            ++done;
        }
    }
    const size_t seedCount = corpus.size();
    while (Clock::now() < deadline && (runsLeft < 0 || done < runsLeft)) {
        QByteArray input = corpus[mutator.pick(corpus.size())];
        mutator.mutate(input, corpus);
        runOne(shared, input);
        ++done;
        // Without coverage to steer by, a few mutants kept as parents reach deeper changes.
        if (mutator.chance(16)) {
            if (corpus.size() < seedCount + 64)
                corpus.push_back(input);
            else
                corpus[seedCount + mutator.pick(64)] = input;
        }
    }
    shared->done.store(1);
    std::fflush(nullptr);
    // Skips the destructors: the inputs are done and their leaks were looked for as they ran.
    leaveScratch();
    _exit(0);
}

// ---- the parent ---------------------------------------------------------------------------

struct Finding
{
    std::string kind;
    std::string path;
};

unsigned long long fnv(const unsigned char *data, size_t size)
{
    unsigned long long hash = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

std::string saveFinding(const Options &options, const std::string &kind, const Shared *shared)
{
    std::filesystem::create_directories(options.findings);
    const size_t length = std::min<size_t>(shared->length.load(), options.maxLen);
    char name[64];
    std::snprintf(name, sizeof name, "%s-%016llx", kind.c_str(), fnv(shared->input, length));
    const std::string path = (std::filesystem::path(options.findings) / name).string();
    if (FILE *file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(shared->input, 1, length, file);
        std::fclose(file);
    }
    return path;
}

int fuzzLoop(const Options &options, const std::string &name)
{
    const size_t bytes = sizeof(Shared) + options.maxLen;
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    auto *shared = new (memory) Shared;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    unsigned rng = options.rng ? options.rng : unsigned(std::random_device{}());
    unsigned long long total = 0;
    std::vector<Finding> findings;
    std::set<std::string> saved;
    bool first = true;
    int status = 0;

    while (Clock::now() < deadline && (options.runs < 0 || (long long)total < options.runs)) {
        shared->execs.store(0);
        shared->ready.store(0);
        shared->done.store(0);
        shared->length.store(0);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            return 2;
        }
        if (pid == 0) {
            g_scratch = (std::filesystem::temp_directory_path() / ("qv-fuzz-" + std::to_string(getpid()))).string();
            child(options, shared, rng, first, deadline, options.runs < 0 ? -1 : options.runs - (long long)total);
        }
        // Watches for hangs: no input finished within the timeout.
        unsigned long long lastExecs = 0;
        auto lastProgress = Clock::now();
        bool hung = false;
        for (;;) {
            const pid_t got = waitpid(pid, &status, WNOHANG);
            if (got == pid)
                break;
            const unsigned long long now = shared->execs.load();
            if (now != lastExecs || !shared->ready.load()) {
                lastExecs = now;
                lastProgress = Clock::now();
            } else if (Clock::now() - lastProgress > std::chrono::duration<double>(options.timeout)) {
                hung = true;
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            usleep(20000);
        }
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("qv-fuzz-" + std::to_string(pid)), ignored);
        total += shared->execs.load();
        first = false;
        const bool clean = !hung && WIFEXITED(status) && WEXITSTATUS(status) == 0 && shared->done.load();
        if (!clean && shared->ready.load())
            ++total; // the input that ended the child
        rng = rng * 1103515245u + 12345u;
        if (clean)
            break;
        if (!shared->ready.load()) {
            std::fprintf(stderr, "fuzz %s: the target failed before its first input (status %d)\n", name.c_str(), status);
            return 2;
        }
        std::string kind = hung ? "timeout" : WIFSIGNALED(status) ? "crash" : "report";
        if (!hung && WIFEXITED(status) && WEXITSTATUS(status) == fuzz::kOutsideWriteExit)
            kind = "outside-write";
        else if (!hung && WIFEXITED(status) && WEXITSTATUS(status) == fuzz::kLeakExit)
            kind = "leak";
        const std::string path = saveFinding(options, kind, shared);
        if (saved.insert(path).second) {
            if (WIFSIGNALED(status) && !hung)
                kind += " (signal " + std::to_string(WTERMSIG(status)) + ")";
            else if (!hung)
                kind += " (exit " + std::to_string(WEXITSTATUS(status)) + ")";
            findings.push_back({kind, path});
            std::fprintf(stderr, "fuzz %s: %s, input saved as %s\n", name.c_str(), kind.c_str(), path.c_str());
        }
        if (findings.size() >= 20)
            break;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("fuzz %s: %llu inputs from %u seeds in %.1f s (%.0f/s), %zu finding%s\n", name.c_str(), total,
                shared->seeds.load(), elapsed, elapsed > 0 ? double(total) / elapsed : 0.0, findings.size(),
                findings.size() == 1 ? "" : "s");
    for (const Finding &finding : findings)
        std::printf("  %s: %s\n", finding.kind.c_str(), finding.path.c_str());
    std::fflush(stdout);
    munmap(memory, bytes);
    return findings.empty() ? 0 : 1;
}

// The set-up of a process that runs inputs in itself, as the child does.
void startInProcess()
{
    guardProcess();
    g_scratch = (std::filesystem::temp_directory_path() / ("qv-fuzz-" + std::to_string(getpid()))).string();
    enterScratch();
}

int reproduce(const Options &options)
{
    startInProcess();
    int argc = 1;
    char name[] = "fuzz";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    answerDialogs();
    // The target's own set-up is made once, on the first input: a leak check right after it
    // would blame the input for what stays.
    std::vector<QByteArray> inputs;
    for (const std::string &path : options.files) {
        QByteArray data;
        if (!readWhole(path, &data)) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 2;
        }
        inputs.push_back(data);
    }
    runOne(nullptr, QByteArray());
    startLeakChecks();
    fuzz::armWriteGuard(g_scratch);
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::fprintf(stderr, "running %s (%lld bytes)\n", options.files[i].c_str(), (long long)inputs[i].size());
        runOne(nullptr, inputs[i]);
    }
    leaveScratch();
    std::printf("%zu input%s ran\n", options.files.size(), options.files.size() == 1 ? "" : "s");
    return 0;
}

// Every seed once; each must have been read through the record tree.
int checkRecordTree()
{
    startInProcess();
    int argc = 1;
    char name[] = "fuzz";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    answerDialogs();
    const QList<QByteArray> seeds = fuzzSeeds();
    fuzz::armWriteGuard(g_scratch);
    qsizetype reached = 0;
    for (const QByteArray &seed : seeds) {
        const quint64 before = XmlRecordTree::parseCount();
        runOne(nullptr, seed);
        if (XmlRecordTree::parseCount() > before)
            ++reached;
    }
    leaveScratch();
    std::printf("%lld of %lld seeds read through the record tree\n", (long long)reached, (long long)seeds.size());
    return !seeds.isEmpty() && reached == seeds.size() ? 0 : 1;
}

// The guard seen at work on the toolkit's own file calls: writes inside the scratch folder
// pass; beside it, through a way up or through a link out they are refused and counted.
int checkWriteGuard()
{
    startInProcess();
    int argc = 1;
    char name[] = "fuzz";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const QString scratch = fuzz::scratchFolder();
    const QString outside = scratch + QStringLiteral("-outside");
    fuzz::armWriteGuard(g_scratch);
    const auto writeFile = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    const bool inside = writeFile(scratch + QStringLiteral("/inside.txt")) && QDir(scratch).mkdir(QStringLiteral("sub"))
                        && QFile::rename(scratch + QStringLiteral("/inside.txt"), scratch + QStringLiteral("/sub/moved.txt"))
                        && QFile::link(outside, scratch + QStringLiteral("/out-link"));
    const bool beside = writeFile(outside);
    const bool wayUp = writeFile(scratch + QStringLiteral("/sub/../../") + QFileInfo(outside).fileName());
    const bool throughLink = writeFile(scratch + QStringLiteral("/out-link"));
    const bool folderBeside = QDir().mkdir(outside + QStringLiteral("-folder"));
    const bool movedOut = QFile::rename(scratch + QStringLiteral("/sub/moved.txt"), outside);
    const int refused = fuzz::outsideWrites();
    leaveScratch();
    QFile::remove(outside);
    QDir().rmdir(outside + QStringLiteral("-folder"));
    std::printf("inside %s; beside %d, way up %d, through a link %d, folder %d, moved out %d; %d refused\n",
                inside ? "written" : "REFUSED", beside, wayUp, throughLink, folderBeside, movedOut, refused);
    return inside && !beside && !wayUp && !throughLink && !folderBeside && !movedOut && refused >= 5 ? 0 : 1;
}

int writeSeeds(const Options &options)
{
    startInProcess();
    int argc = 1;
    char name[] = "fuzz";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    answerDialogs();
    std::filesystem::create_directories(options.writeSeeds);
    int n = 0;
    for (const QByteArray &seed : fuzzSeeds()) {
        QFile file(QString::fromStdString(options.writeSeeds) + QStringLiteral("/seed-%1").arg(n++));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
            return 2;
    }
    leaveScratch();
    std::printf("%d seeds written\n", n);
    return 0;
}

[[noreturn]] void usage(const char *argv0)
{
    std::fprintf(stderr,
                 "usage: %s [--seconds S] [--runs N] [--findings DIR] [--seeds DIR]... [--max-len N]\n"
                 "          [--timeout S] [--rng N] [--write-seeds DIR] [--check-record-tree]\n"
                 "          [--check-write-guard] [FILE...]\n",
                 argv0);
    std::exit(2);
}

} // namespace

QString fuzz::scratchFolder()
{
    const QString path = QString::fromStdString(g_scratch);
    QDir().mkpath(path);
    return path;
}

int main(int argc, char **argv)
{
    installProgramServices();
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                usage(argv[0]);
            return argv[++i];
        };
        if (arg == "--seconds")
            options.seconds = std::atof(value().c_str());
        else if (arg == "--runs")
            options.runs = std::atoll(value().c_str());
        else if (arg == "--findings")
            options.findings = value();
        else if (arg == "--seeds")
            options.seedFolders.push_back(value());
        else if (arg == "--max-len")
            options.maxLen = size_t(std::atoll(value().c_str()));
        else if (arg == "--timeout")
            options.timeout = std::atof(value().c_str());
        else if (arg == "--rng")
            options.rng = unsigned(std::atoll(value().c_str()));
        else if (arg == "--write-seeds")
            options.writeSeeds = value();
        else if (arg == "--check-record-tree")
            options.checkRecordTree = true;
        else if (arg == "--check-write-guard")
            options.checkWriteGuard = true;
        else if (arg.rfind("--", 0) == 0)
            usage(argv[0]);
        else
            options.files.push_back(arg);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The readers' warnings about broken inputs would drown the report.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*=false");
    int status;
    if (options.checkRecordTree)
        status = checkRecordTree();
    else if (options.checkWriteGuard)
        status = checkWriteGuard();
    else if (!options.writeSeeds.empty())
        status = writeSeeds(options);
    else if (!options.files.empty())
        status = reproduce(options);
    else
        status = fuzzLoop(options, targetName(argv[0]));
    // Leaks were looked for as the inputs ran; the check at exit would only see what the
    // toolkit keeps to the end.
    std::fflush(nullptr);
    _exit(status);
}
