// The set-up our driver would make, for builds linked with libFuzzer instead (clang,
// -DQV_FUZZ_LIBFUZZER=ON). QV_FUZZ_WRITE_SEEDS=<folder> writes the writers' seeds there first,
// to start a corpus from.
#include "FuzzTarget.h"
#include "FuzzWriteGuard.h"

#include "app/ProgramServices.h"
#include "widgets/ModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

QTemporaryDir *g_scratch = nullptr;

} // namespace

QString fuzz::scratchFolder()
{
    return g_scratch->path();
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    installProgramServices();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*=false");
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    new QApplication(qtArgc, qtArgv);
    ModalRunner::setDialogHandler([](QDialog *) { return 0; });
    ModalRunner::setMenuHandler([](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    g_scratch = new QTemporaryDir;
    const QString seeds = qEnvironmentVariable("QV_FUZZ_WRITE_SEEDS");
    if (!seeds.isEmpty()) {
        QDir().mkpath(seeds);
        int n = 0;
        for (const QByteArray &seed : fuzzSeeds()) {
            QFile file(seeds + QStringLiteral("/seed-%1").arg(n++));
            if (file.open(QIODevice::WriteOnly))
                file.write(seed);
        }
    }
    // libFuzzer's own files (findings, the corpus folders given) are written where it was told,
    // or in the working folder.
    std::vector<std::string> own{std::filesystem::current_path().string()};
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        for (const char *option : {"-artifact_prefix=", "-exact_artifact_path="}) {
            if (arg.rfind(option, 0) == 0)
                own.push_back(std::filesystem::path(arg.substr(std::strlen(option))).parent_path().string());
        }
        if (!arg.empty() && arg[0] != '-')
            own.push_back(arg);
    }
    own.erase(std::remove(own.begin(), own.end(), std::string()), own.end());
    fuzz::armWriteGuard(g_scratch->path().toStdString(), true, own);
    return 0;
}
