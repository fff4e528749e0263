#pragma once

#include <QString>

class XmlMapping;

// Writes a record as XmlMapping::saveToFile does, the same bytes replacing the former file only
// once all are written, but leaves a file that already holds them alone, its date included: saving
// what did not change rewrites nothing. An empty tag means the record's own.
bool saveToFileIfChanged(XmlMapping &record, const QString &path, const QString &tag = QString(),
                         QString *error = nullptr);
