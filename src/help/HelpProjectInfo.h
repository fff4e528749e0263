#pragma once

#include <QString>

// The help project's name and version, taken from the application's name ("Editor3.5" gives
// "editor" and "3.5"); the name also names the help filters, "<name> <language>".
struct HelpProjectInfo
{
    HelpProjectInfo();

    QString name;
    QString version;
};
