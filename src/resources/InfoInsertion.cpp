/*
 * Enters a stored file into the virtual tree, or points its record at an identical file already
 * there. The checksum narrows the tree down to candidates, and a comparison of the files settles
 * the match.
 */
#include "resources/InfoInsertion.h"

#include "references/VirtualFolderNode.h"
#include "util/FileSystemUtil.h"

#include <QDebug>
#include <QFile>
#include <QList>

bool registerInsertedFile(VirtualFolderNode *root, InfoInsertion &info, const QString &virtualPath,
                          bool deleteDuplicate)
{
    info.reused = false;
    // False has three causes: no tree, an unreadable checksum or a reused file; only the last sets
    // reused and a key.
    if (!root)
        return false;
    const QString identified = info.checksumPath.isEmpty() ? info.destinationPath : info.checksumPath;
    quint16 crc = 0;
    if (!FileSystemUtil::checksum(identified, &crc)) {
        qDebug() << "computeCRC error";
        return false;
    }
    const QString existing = findIdenticalResource(root, info, crc, deleteDuplicate);
    if (!existing.isEmpty()) {
        info.key = existing;
        info.reused = true;
        return false;
    }
    const qsizetype slash = info.destinationPath.lastIndexOf(QLatin1Char('/'));
    // The key is the bare file name: "img/a.png" gives "a.png".
    const QString stored = slash >= 0 ? info.destinationPath.mid(slash + 1) : info.destinationPath;
    root->addPath(virtualPath, stored, false, crc);
    info.key = stored;
    return true;
}

QString findIdenticalResource(VirtualFolderNode *root, InfoInsertion &info, quint16 crc, bool deleteDuplicate)
{
    if (!root)
        return QString();
    QList<VirtualFolderNode *> candidates;
    root->findByCrc(candidates, crc);
    for (VirtualFolderNode *candidate : std::as_const(candidates)) {
        // Different files can share a 16-bit checksum, hence the full comparison. The folder needs
        // its trailing slash, as the key is appended directly.
        if (FileSystemUtil::equalFiles(info.destinationFolder + candidate->key(), info.destinationPath)) {
            if (deleteDuplicate)
                QFile::remove(info.destinationPath);
            return candidate->key();
        }
    }
    return QString();
}
