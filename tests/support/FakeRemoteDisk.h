#pragma once

// A stand-in for the remote-disk service, which the program has no back-end for: tests install
// it with setRemoteDiskFactory. It connects at once and stays connected until aborted; its
// account link and error kind are given by the test, and so are the account information it
// reports and whether it refuses to connect.

#include "publishing/CreateVirtualFileSystem.h"
#include "publishing/VirtualFileSystem.h"

#include <QString>

#include <atomic>

class FakeRemoteDisk : public VirtualFileSystem
{
public:
    FakeRemoteDisk(QObject *parent, const QString &link, int errorKind, const VFSInformations &informations = {},
                   bool refuseConnect = false)
        : VirtualFileSystem(parent)
        , link(link)
        , informations(informations)
        , refuseConnect(refuseConnect)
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
    VFSInformations getInformations() override { return informations; }
    bool connect(const CustomConnexionSettings &settings) override
    {
        setConnectionSettings(settings);
        if (refuseConnect) {
            setError(Error, QStringLiteral("no route to the account"));
            return false;
        }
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
    VFSInformations informations;
    bool refuseConnect = false;
};

// Installs the fake for a scope; the program's own (empty) maker comes back after it.
class RemoteDiskScope
{
public:
    RemoteDiskScope(const QString &link, int errorKind, const VFSInformations &informations = {},
                    bool refuseConnect = false)
        : previous(setRemoteDiskFactory([=](QObject *parent) -> VirtualFileSystem * {
            return new FakeRemoteDisk(parent, link, errorKind, informations, refuseConnect);
        }))
    {
    }
    ~RemoteDiskScope() { setRemoteDiskFactory(previous); }
    RemoteDiskScope(const RemoteDiskScope &) = delete;
    RemoteDiskScope &operator=(const RemoteDiskScope &) = delete;

private:
    RemoteDiskFactory previous;
};
