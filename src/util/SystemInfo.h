#pragma once

#include <QString>

// What the program reads of the operating system, and the optional debug log.

enum StandardFolderKind { DocumentsFolder = 0, PicturesFolder = 1, ApplicationsFolder = 2 };

// Short code of the running Windows version; "win" for every other system.
QString windowsVersionCode();
// The user's documents, pictures or applications folder, ending in "/"; empty when unknown.
QString standardFolder(int kind);
// The user's own folders for what the program writes, ending in "/": its data (compiled
// translations) and its cache (the help collection and search index). The program's data
// folder may belong to the system, so it is only ever read.
QString userDataFolder();
QString userCacheFolder();
// Where a file chooser opens: the last folder used when it still exists, else the user's
// documents or pictures folder, else the home folder; never the program's own folder.
QString chooserStartFolder(int kind, const QString &lastUsed = QString());
// Path of the desktop's default web browser program, or empty.
QString defaultBrowserProgram();
// The first ".exe" path found in a Windows command line, with "/" separators.
QString exePathFromCommand(const QString &command);
// The program a desktop entry's Exec line starts, resolved to a path; empty when none.
QString programFromDesktopExec(const QString &exec);

void setDebugLogEnabled(bool enabled);
bool isDebugLogEnabled();
// Appends the text to the log file (default "log.txt") while the log is on.
void writeDebugLog(const QString &text, const QString &fileName = QString(), bool reset = false);
