/*
 * Holds account facts as a plain value: public fields that are written directly, and getters that
 * read them back unchanged. A default-built object is the blank state, not valid and without any
 * capability, and VirtualFileSystem goes back to it on reset.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The account information a publication back-end reports.
class VFSInformations
{
public:
    VFSInformations() = default;

    bool isValid() const { return valid; }
    QString getAccountName() const { return userName; }
    int getDaysLeft() const { return daysLeft; }
    bool hasEmailCapability() const { return haveEmail; }
    bool hasDiskCapability() const { return haveDisk; }
    qint64 getTotalBytes() const { return diskSpace; }
    qint64 getUsedBytes() const { return usedDiskSpace; }
    bool hasWebHostingCapability() const { return haveWebHosting; }
    bool hasDiskSyncCapability() const { return haveDiskSync; }
    QString getBuyMoreSpaceLink() const { return buyMoreSpaceLink; }

    QString toString() const;

    QString userName;
    bool valid = false;
    // Starts at -1, as the two sizes do, so that a number nobody filled in differs from a real 0.
    int daysLeft = -1;
    bool haveEmail = false;
    bool haveDisk = false;
    qint64 diskSpace = -1;
    qint64 usedDiskSpace = -1;
    bool haveWebHosting = false;
    bool haveDiskSync = false;
    QString buyMoreSpaceLink;
};

Q_DECLARE_METATYPE(VFSInformations)
