#include "records/SaveIfChanged.h"

#include "records/XmlMapping.h"
#include "util/FileSystemUtil.h"

bool saveToFileIfChanged(XmlMapping &record, const QString &path, const QString &tag, QString *error)
{
    if (path.isEmpty())
        return false;
    // The same bytes as the record's ordinary file: header line, then the record in UTF-8.
    const QByteArray bytes = record.toString(tag.isEmpty() ? record.tagName() : tag, true).toUtf8();
    return FileSystemUtil::writeFileIfChanged(path, bytes, error);
}
