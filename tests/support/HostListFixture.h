#pragma once

// A temporary working folder holding a host list, for tests of code that reads the
// program's host list: make it before the first lookup, as the list is read once
// per run from the working folder.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class HostListFixture
{
public:
    explicit HostListFixture(const QString &hostFile)
        : previousFolder(QDir::currentPath())
    {
        QDir(dir.path()).mkpath(QStringLiteral("datas/products"));
        copied = QFile::copy(hostFile, hostListPath());
        QDir::setCurrent(dir.path());
    }
    ~HostListFixture() { QDir::setCurrent(previousFolder); }

    bool isValid() const { return dir.isValid() && copied; }
    QString hostListPath() const { return dir.filePath(QStringLiteral("datas/products/host_config.xml")); }

private:
    QTemporaryDir dir;
    QString previousFolder;
    bool copied = false;
};
