#pragma once

#include <functional>

class QObject;
class VirtualFileSystem;

// The back-end that serves a publication type code (0 local folder, 2 FTP), owned by parent;
// none for any other code, which callers treat as a target that cannot be reached.
VirtualFileSystem *createVirtualFileSystem(int type, QObject *parent = nullptr);

// The remote-disk service (type 1) is an outside one that this program has no back-end for:
// the maker stays empty in the program, and a test installs one in its place. Returns the
// maker it replaces.
using RemoteDiskFactory = std::function<VirtualFileSystem *(QObject *parent)>;
RemoteDiskFactory setRemoteDiskFactory(RemoteDiskFactory factory);
