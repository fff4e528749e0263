#pragma once

#include <QString>

class XmlMapping;

// Writes a record that holds a password so that its owner alone can read it: the file is 0600 from
// its first byte on and its folder 0700, and a file or folder left more open by earlier saves is
// tightened. Otherwise as XmlMapping::saveToFile: the former file is replaced only once everything
// was written, and an empty tag means the record's own. A folder that is not the record's own (a
// site's, say) keeps its mode when restrictFolder is false.
bool saveToOwnerOnlyFile(XmlMapping &record, const QString &path, const QString &tag = QString(),
                         QString *error = nullptr, bool restrictFolder = true);
