#pragma once

#include <QString>

#include <functional>

// Puts a complete new copy of a folder in the folder's place by renames alone, in steps such that
// a process killed at any moment leaves either the old folder or the new one, or a state that
// recover() turns into one of them on the next start.
//
// The steps: the new copy is renamed to the staged name beside the folder (from then on a complete
// copy stands there), the folder is renamed to its aside name, the staged copy to the folder's name,
// and the aside copy is deleted.
class SiteFolderSwap
{
public:
    enum Failure {
        NoFailure,
        // A copy left by an earlier run is in the way and could not be deleted.
        LeftoverInTheWay,
        // The new copy could not be moved beside the folder.
        NotStaged,
        // The folder could not be set aside.
        NotSetAside,
        // The new copy could not be moved into the folder's place; the folder is back.
        NotMovedIn,
    };
    enum Recovery {
        NothingRecovered,
        // The folder was found set aside without a finished new copy: it is back as it was.
        PutBack,
        // The folder was found set aside beside a finished new copy: the new copy is in place.
        Completed,
    };
    using Rename = std::function<bool(const QString &from, const QString &to)>;

    // "<folder>~": the old folder while the new copy moves in.
    static QString asideFolder(const QString &folder);
    // The finished new copy, beside the folder, before it moves in.
    static QString stagedFolder(const QString &folder);
    // A new empty hidden folder beside the folder, on the same disk, to build a new copy in; it is
    // one of the work folders that removeWorkFolders() deletes. Empty when none could be made.
    static QString makeWorkFolder(const QString &folder, const QString &tag);

    // Puts newCopy in the folder's place; newCopy must be on the folder's disk. On failure the
    // folder is as it was and neither the new copy nor anything of the run is left beside it.
    static Failure replace(const QString &newCopy, const QString &folder, const Rename &rename = Rename());

    // Finishes or undoes a replacement that was cut short, then deletes what such runs leave
    // beside the folder: the aside copy, the staged copy and the work folders.
    static Recovery recover(const QString &folder);
    // Deletes the hidden work folders and files left beside path: ".<name>.<code>" and
    // ".<name>.<tag>.<code>", as the backup, the restore and the import make them.
    static void removeWorkFolders(const QString &path);

    // Called with the name of each step of a replacement as it is reached ("start", "staged",
    // "aside", "moved in"); lets a test stop the process there.
    static void setStepObserver(std::function<void(const char *step)> observer);
};
