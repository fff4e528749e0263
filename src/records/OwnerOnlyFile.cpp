#include "records/OwnerOnlyFile.h"

#include "records/WriteFailure.h"
#include "records/XmlMapping.h"
#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"

#include <QFileInfo>

namespace {

// No access for the group or others, and the owner's rights include those required.
bool isOwnerOnly(QFileDevice::Permissions permissions, QFileDevice::Permissions required)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;
    return !(permissions & others) && (permissions & required) == required;
}

} // namespace

bool saveToOwnerOnlyFile(XmlMapping &record, const QString &path, const QString &tag, QString *error,
                         bool restrictFolder)
{
    if (path.isEmpty())
        return false;
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    // The same bytes as the record's ordinary file: header line, then the record in UTF-8.
    const QByteArray bytes = record.toString(tag.isEmpty() ? record.tagName() : tag, true).toUtf8();
    // Nothing to write, nor to tighten: the file is left alone, its date included.
    if (info.isFile() && isOwnerOnly(info.permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && (!restrictFolder || isOwnerOnly(QFileInfo(info.absolutePath()).permissions(), QFileDevice::Permissions()))
        && FileSystemUtil::holdsBytes(path, bytes))
        return true;
    // A file without the owner's write permission is read-only, whoever runs us.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return fail(QStringLiteral("no write access on %1").arg(fileName));
    FileSystemUtil::mkpath(path);
    const QString folder = info.absolutePath();
    if (restrictFolder && QFileInfo(folder).isDir()
        && !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return fail(QStringLiteral("can't restrict the access to %1").arg(folder));

    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString() + QStringLiteral(" (") + fileName + QStringLiteral(")"));
    // On the new file before anything is written; it then replaces the former one whatever its mode.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason + QStringLiteral(" (") + fileName + QStringLiteral(")"));
    }
    file.write(bytes);
    QString reason;
    if (!file.commitOrCancel(&reason))
        return fail(writeFailureText(fileName, reason));
    return true;
}
