#pragma once

#include <QCoreApplication>
#include <QString>

// What the user reads when a file could not be written whole: the file's name and the system's
// reason for it, a full disk most often.
inline QString writeFailureText(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("FileWriting", "Can't write %1: %2").arg(fileName, reason);
}
