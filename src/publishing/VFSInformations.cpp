/*
 * Renders the account information as plain text, one labelled line for each field, appended in a
 * fixed order to one string.
 */
#include "publishing/VFSInformations.h"

QString VFSInformations::toString() const
{
    QString text;
    // Each line fills its own %1 before it is appended, so a "%1" inside a name or link is never
    // taken for a placeholder.
    text += QStringLiteral("Valid: %1\n").arg(int(valid));
    text += QStringLiteral("UserName: %1\n").arg(userName);
    text += QStringLiteral("DaysLeft: %1\n").arg(daysLeft);
    text += QStringLiteral("HaveDisk: %1\n").arg(int(haveDisk));
    text += QStringLiteral("DiskSpace: %1\n").arg(diskSpace);
    text += QStringLiteral("UsedDiskSpace: %1\n").arg(usedDiskSpace);
    text += QStringLiteral("HaveEmail: %1\n").arg(int(haveEmail));
    text += QStringLiteral("HaveWebHosting: %1\n").arg(int(haveWebHosting));
    text += QStringLiteral("HaveDiskSync: %1\n").arg(int(haveDiskSync));
    text += QStringLiteral("BuyMoreSpaceLink: %1\n").arg(buyMoreSpaceLink);
    return text;
}
