#include "publishing/CreateVirtualFileSystem.h"

#include "publishing/VFSFTP.h"
#include "publishing/VFSLocal.h"

VirtualFileSystem *createVirtualFileSystem(int type, QObject *parent)
{
    switch (type) {
    case 0:
        return new VFSLocal(parent);
    case 2:
        return new VFSFTP(parent);
    default:
        return nullptr;
    }
}
