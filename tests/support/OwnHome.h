#pragma once
// The test process's own home, XDG folders and temporary folder, so that two runs of the suite on
// one machine, or a test and the user's own session, never share a settings file, a lock or a
// socket. Made before anything reads the environment, removed when the test ends; a program the
// test starts again with one of its functions keeps its parent's.

#include <QDir>
#include <QString>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace QvTest {

class OwnHome
{
public:
    OwnHome()
    {
        if (std::getenv("QV_TEST_OWN_HOME"))
            return;
        const char *base = std::getenv("TMPDIR");
        std::string path = std::string(base && *base ? base : "/tmp") + "/qvt-XXXXXX";
        if (!mkdtemp(path.data()))
            return;
        // Folders above a served folder must let a server's own account pass.
        chmod(path.c_str(), 0711);
        for (const char *sub : {"/home", "/home/.config", "/home/.local", "/home/.local/share", "/home/.cache", "/tmp"})
            mkdir((path + sub).c_str(), 0711);
        // Local sockets live in the runtime folder, and a socket's path is at most 107 bytes: the
        // folder stays short, as the system's own is, however deep the temporary folder lies.
        std::string runtime = "/tmp/qvr-XXXXXX";
        if (!mkdtemp(runtime.data()))
            runtime = path + "/runtime";
        mkdir(runtime.c_str(), 0700);
        m_runtime = QString::fromStdString(runtime);
        setenv("HOME", (path + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/home/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (path + "/home/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (path + "/home/.cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("TMPDIR", (path + "/tmp").c_str(), 1);
        setenv("QV_TEST_OWN_HOME", path.c_str(), 1);
        m_path = QString::fromStdString(path);
    }
    ~OwnHome()
    {
        if (!m_path.isEmpty())
            QDir(m_path).removeRecursively();
        if (!m_runtime.isEmpty())
            QDir(m_runtime).removeRecursively();
    }
    OwnHome(const OwnHome &) = delete;
    OwnHome &operator=(const OwnHome &) = delete;

private:
    QString m_path;
    QString m_runtime;
};

} // namespace QvTest
