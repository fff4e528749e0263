/*
 * Chooses the back-end class by type code; the maker for type 1 is a replaceable function shared
 * by all threads under one lock.
 */
#include "publishing/CreateVirtualFileSystem.h"

#include "publishing/VFSFTP.h"
#include "publishing/VFSLocal.h"

#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace {

// Back-ends are also made in worker threads.
QMutex factoryLock;

// Callers hold factoryLock for as long as they use this reference.
RemoteDiskFactory &remoteDiskFactory()
{
    static RemoteDiskFactory factory;
    return factory;
}

} // namespace

RemoteDiskFactory setRemoteDiskFactory(RemoteDiskFactory factory)
{
    QMutexLocker lock(&factoryLock);
    std::swap(remoteDiskFactory(), factory);
    return factory;
}

VirtualFileSystem *createVirtualFileSystem(int type, QObject *parent)
{
    switch (type) {
    case 0:
        return new VFSLocal(parent);
    case 1: {
        RemoteDiskFactory factory;
        {
            QMutexLocker lock(&factoryLock);
            // The maker is copied so that it runs unlocked: one that called setRemoteDiskFactory()
            // would otherwise deadlock.
            factory = remoteDiskFactory();
        }
        return factory ? factory(parent) : nullptr;
    }
    case 2:
        return new VFSFTP(parent);
    default:
        return nullptr;
    }
}
