#include "TestMain.h"
#include "app/ProgramServices.h"

#include "LeftProcesses.h"
#include "OwnHome.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// Filled while the program's statics start, before main().
std::map<std::string, QvTest::Runner> &tests()
{
    static std::map<std::string, QvTest::Runner> registered;
    return registered;
}

// ".../tests/<folder>/tst_Name.cpp" is "<folder>_tst_Name", as CTest names it.
std::string testName(const char *file)
{
    std::string path(file);
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    const size_t folder = slash == std::string::npos || slash == 0 ? std::string::npos : path.rfind('/', slash - 1);
    const std::string base = path.substr(slash + 1, dot - slash - 1);
    if (folder == std::string::npos)
        return base;
    return path.substr(folder + 1, slash - folder - 1) + '_' + base;
}

// The test's processes end before its home goes.
int runAndClean(const std::string &name, QvTest::Runner runner, int argc, char **argv)
{
    const QvTest::OwnHome home;
    installProgramServices();
    return QvTest::endLeftProcesses(name.c_str(), runner(argc, argv));
}

} // namespace

bool QvTest::addTest(const char *file, Runner runner)
{
    return tests().emplace(testName(file), runner).second;
}

int main(int argc, char **argv)
{
    QvTest::watchDescendants();
    const auto &registered = tests();
    // A program of one test takes QtTest's arguments as they are, as its own main would.
    if (registered.size() == 1)
        return runAndClean(registered.begin()->first, registered.begin()->second, argc, argv);
    const auto found = argc > 1 ? registered.find(argv[1]) : registered.end();
    if (found == registered.end()) {
        std::fprintf(stderr, "Usage: %s <test> [QtTest arguments]; the tests are:\n", argv[0]);
        for (const auto &test : registered)
            std::fprintf(stderr, "  %s\n", test.first.c_str());
        return 2;
    }
    // The test runs under its own name, as if it were its own program: QSettings and
    // the temporary folders named after the application stay as they were.
    QCoreApplication::setApplicationName(QString::fromStdString(found->first));
    argv[1] = argv[0];
    return runAndClean(found->first, found->second, argc - 1, argv + 1);
}
