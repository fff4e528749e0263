#pragma once

// A throw-away home for tests of the program's own settings: HOME, the XDG folders
// (so the per-user settings store and the documents live in it) and the working folder all
// point into one temporary folder; the runtime folder is a short one of its own. Make it before the
// first use of QSettings; the real home is never touched.

#include "FileBytes.h"
#include "RuntimeFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class TempHome
{
public:
    TempHome()
        : previousFolder(QDir::currentPath())
    {
        for (const char *name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" })
            saved.append({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
        QDir root(dir.path());
        root.mkpath(QStringLiteral("home/.config"));
        root.mkpath(QStringLiteral("work"));
        qputenv("HOME", home().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home() + QStringLiteral("/.local/share")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (home() + QStringLiteral("/.cache")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime().toLocal8Bit());
        QDir::setCurrent(work());
    }
    ~TempHome()
    {
        QDir::setCurrent(previousFolder);
        for (const Saved &s : saved) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    bool isValid() const { return dir.isValid() && runtimeFolder.isValid(); }
    QString home() const { return dir.path() + QStringLiteral("/home"); }
    QString documents() const { return home() + QStringLiteral("/Documents/"); }
    QString runtime() const { return runtimeFolder.path(); }
    QString work() const { return dir.path() + QStringLiteral("/work"); }

private:
    struct Saved
    {
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    QTemporaryDir dir;
    RuntimeFolder runtimeFolder;
    QString previousFolder;
    QList<Saved> saved;
};

inline QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

