#pragma once

// A stand-in for the remote-disk service, which the program has no back-end for: tests install
// it with setRemoteDiskFactory. It connects at once and stays connected until aborted; its
// account link and error kind are given by the test.

#include "publishing/CreateVirtualFileSystem.h"
#include "publishing/VirtualFileSystem.h"

#include <QString>

#include <atomic>

class FakeRemoteDisk : public VirtualFileSystem
{
public:
    FakeRemoteDisk(QObject *parent, const QString &link, int errorKind)
        : VirtualFileSystem(parent)
        , link(link)
    {
        type = 1;
        if (errorKind != NoError)
            setError(errorKind, QStringLiteral("account refused"));
        ++alive();
    }
    ~FakeRemoteDisk() override { --alive(); }

    // How many exist now, across threads.
    static std::atomic<int> &alive()
    {
        static std::atomic<int> count{0};
        return count;
    }

    QString getAccountLink() override { return link; }
    bool connect(const CustomConnexionSettings &settings) override
    {
        setConnectionSettings(settings);
        connected = true;
        return true;
    }
    void closeConnection() override {}
    bool reconnect() override { return true; }
    VirtualFileList list(const QString &) override { return {}; }
    VirtualFileList listRemote(const QString &) override { return {}; }
    bool resourceExists(const QString &) override { return false; }
    bool putData(const QByteArray &, const QString &, bool) override { return true; }
    bool putFile(const QString &, const QString &, bool) override { return true; }
    QByteArray getData(const QString &) override { return {}; }
    bool removeResource(const QString &) override { return true; }
    bool removeEmptyFolder(const QString &) override { return true; }

private:
    QString link;
};

// Installs the fake for a scope; the program's own (empty) maker comes back after it.
class RemoteDiskScope
{
public:
    RemoteDiskScope(const QString &link, int errorKind)
        : previous(setRemoteDiskFactory([link, errorKind](QObject *parent) -> VirtualFileSystem * {
            return new FakeRemoteDisk(parent, link, errorKind);
        }))
    {
    }
    ~RemoteDiskScope() { setRemoteDiskFactory(previous); }
    RemoteDiskScope(const RemoteDiskScope &) = delete;
    RemoteDiskScope &operator=(const RemoteDiskScope &) = delete;

private:
    RemoteDiskFactory previous;
};
