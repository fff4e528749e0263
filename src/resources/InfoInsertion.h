#pragma once

#include <QMetaType>
#include <QString>

class VirtualFolderNode;

// One file entering the project's resources: what goes in, where it goes, and
// the resource key it ends up under.
struct InfoInsertion
{
    bool reused = false;
    bool failed = false;
    QString sourcePath;
    QString key;
    QString sourceFileName;
    QString virtualFolder;
    QString destinationPath;
    QString destinationFolder;
    QString checksumPath;
    int width = -1;
    int height = -1;
};

Q_DECLARE_METATYPE(InfoInsertion)

// Adds the file to the tree under its stored name unless the tree already holds
// a file with the same bytes; true when a node was added.
bool registerInsertedFile(VirtualFolderNode *root, InfoInsertion &info, const QString &virtualPath,
                          bool deleteDuplicate);
// The key of a file of the tree with that checksum and the same bytes as the
// record's file, or an empty text.
QString findIdenticalResource(VirtualFolderNode *root, InfoInsertion &info, quint16 crc, bool deleteDuplicate);
