#pragma once

class QObject;
class VirtualFileSystem;

// The back-end that serves a publication type code (0 local folder, 2 FTP), owned by parent;
// none for any other code, which callers treat as a target that cannot be reached.
VirtualFileSystem *createVirtualFileSystem(int type, QObject *parent = nullptr);
