#pragma once

#include <QString>

// True for a name that can stand as one file name inside a folder: not empty, no separator
// ('/' or a backslash) and no "..", so it can never lead out of that folder.
bool isBareFileName(const QString &name);
