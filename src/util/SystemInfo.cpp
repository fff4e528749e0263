/*
 * Finds the user's folders and default browser through Qt's standard paths, the XDG environment
 * variables and freedesktop files, and writes a debug log. The browser is found in steps:
 * association files name a desktop entry, its Exec line names a program, and that is resolved to
 * an executable path. A step that finds nothing gives an empty string, which ends the search. The
 * log flag starts off, and writing does nothing until it is set.
 */
#include "util/SystemInfo.h"

#include "util/FileSystemUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

#include <atomic>

namespace {

// Atomic, so one thread may switch the log while another tests the flag.
std::atomic_bool debugLogEnabled{ false };

QString withSlash(const QString &path)
{
    // An empty path stays empty: with a slash added, an unknown folder would turn into the root.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QStringList xdgDirs(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // Empty parts are dropped, so an unset variable and one holding only colons both lead to the
    // fallback.
    QStringList dirs = value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (dirs.isEmpty())
        dirs = fallback.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return dirs;
}

QString xdgHome(const char *variable, const QString &underHome)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QDir::homePath() + underHome : value;
}

// A value of a freedesktop key file, read as raw text (an ini reader would
// split it at commas and take "/" in keys for groups).
QString keyFileValue(const QString &path, const QString &section, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A header line opens or closes the wanted section, so the same key under another header
        // is passed over. Only the first "=" separates key and value: "Exec=env A=b prog" gives
        // "env A=b prog".
        if (line.startsWith(QLatin1Char('[')))
            inSection = line == header;
        else if (inSection && line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            return line.section(QLatin1Char('='), 1).trimmed();
    }
    return QString();
}

// The desktop entry that handles "http" links, as the freedesktop association files give it.
QString httpHandlerDesktopFile()
{
    const QString configHome = xdgHome("XDG_CONFIG_HOME", QStringLiteral("/.config"));
    const QString dataHome = xdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    // The order is the precedence: the first list whose entry leads to an existing desktop file
    // wins, with configuration folders before data folders and the user's before the system's in
    // both.
    QStringList lists;
    lists << configHome + QStringLiteral("/mimeapps.list");
    for (const QString &dir : xdgDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        lists << dir + QStringLiteral("/mimeapps.list");
    lists << dataHome + QStringLiteral("/applications/mimeapps.list");
    for (const QString &dir : xdgDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))) {
        lists << dir + QStringLiteral("/applications/mimeapps.list");
        lists << dir + QStringLiteral("/applications/defaults.list");
    }
    for (const QString &list : std::as_const(lists)) {
        const QString entry =
            keyFileValue(list, QStringLiteral("Default Applications"), QStringLiteral("x-scheme-handler/http"));
        // An entry may name several desktop files, separated by semicolons. One that is not
        // installed is passed over for the next name, and after the last name for the next list.
        for (const QString &name : entry.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = name.trimmed();
            for (const QString &dir : QStringList{ dataHome } + xdgDirs("XDG_DATA_DIRS",
                                                                         QStringLiteral("/usr/local/share:/usr/share"))) {
                const QString path = dir + QStringLiteral("/applications/") + trimmed;
                if (QFileInfo::exists(path))
                    return path;
            }
        }
    }
    return QString();
}

} // namespace

QString windowsVersionCode()
{
    // Not a Windows system: callers take the road of the recent versions.
    return QStringLiteral("win");
}

QString standardFolder(int kind)
{
    QString path;
    switch (kind) {
    case DocumentsFolder:
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).trimmed();
        if (!path.isEmpty())
            path = QDir::cleanPath(path);
        break;
    case PicturesFolder:
        path = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    case ApplicationsFolder:
        path = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        break;
    default:
        return QString();
    }
    return withSlash(path);
}

QString userDataFolder()
{
    // Qt builds this path from the application and organisation names, so they must be set before
    // the call.
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString userCacheFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

QString chooserStartFolder(int kind, const QString &lastUsed)
{
    if (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir())
        return withSlash(QDir::cleanPath(lastUsed));
    // A fresh home may lack Pictures or Documents: a chooser given a missing folder opens in
    // the working folder, which is the program's.
    for (const QString &candidate : {standardFolder(kind), standardFolder(DocumentsFolder)}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return candidate;
    }
    return withSlash(QDir::homePath());
}

QString exePathFromCommand(const QString &command)
{
    QString text = command;
    // After this the pattern needs only "/" as separator. It allows spaces but no quotes, so
    // "C:\Program Files\x.exe" given in quotes and followed by %1 yields C:/Program Files/x.exe.
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression exe(QStringLiteral("([\\w|:|~|/|\\s|-]+.exe)"),
                                        QRegularExpression::CaseInsensitiveOption
                                            | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = exe.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString programFromDesktopExec(const QString &exec)
{
    const QString line = exec.trimmed();
    if (line.isEmpty())
        return QString();
    QString program;
    // Quotes let the program's path hold spaces: "/opt/my app/run" %U gives /opt/my app/run.
    // Without them the first space ends it, which drops arguments and field codes. If the closing
    // quote is missing, the rest of the line is taken.
    if (line.startsWith(QLatin1Char('"'))) {
        const qsizetype end = line.indexOf(QLatin1Char('"'), 1);
        program = end < 0 ? line.mid(1) : line.mid(1, end - 1);
    } else {
        program = line.section(QLatin1Char(' '), 0, 0);
    }
    if (program.isEmpty())
        return QString();
    // An absolute path must be executable as it stands; a bare name is searched for in PATH.
    if (QDir::isAbsolutePath(program))
        return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

QString defaultBrowserProgram()
{
    const QString desktopFile = httpHandlerDesktopFile();
    if (desktopFile.isEmpty())
        return QString();
    return programFromDesktopExec(keyFileValue(desktopFile, QStringLiteral("Desktop Entry"), QStringLiteral("Exec")));
}

void setDebugLogEnabled(bool enabled)
{
    debugLogEnabled = enabled;
}

bool isDebugLogEnabled()
{
    return debugLogEnabled;
}

void writeDebugLog(const QString &text, const QString &fileName, bool reset)
{
    if (!debugLogEnabled)
        return;
    // A name without a folder resolves against the working folder at the time of the call.
    const QString name = fileName.isEmpty() ? QStringLiteral("log.txt") : fileName;
    const QString path = QFileInfo(name).absoluteFilePath();
    QFile file(path);
    if (!file.exists() && name.contains(QLatin1Char('/')))
        FileSystemUtil::mkpath(path);
    // Reset with an empty text deletes an existing file; reset with a text starts the file afresh.
    if (file.exists() && reset && text.isEmpty()) {
        file.remove();
        return;
    }
    if (!file.open(reset ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    stream << text;
}
