#pragma once

#include "publishing/PublicationMarker.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class VirtualFileSystem;
class WebSiteSynchronizationStatus;

// What the target holds, read folder by folder from the site's folder down. A folder is read only
// when its parent lists it, so that any failure to read is the server's.
class TargetListing
{
public:
    TargetListing(VirtualFileSystem *vfs, const QString &root);

    // False when the target could not be read; otherwise the file's size, -1 when it is not there.
    // Without throughLinks, a file reached through a link to a folder counts as not there: what
    // the link leads to may lie outside the site.
    bool fileSize(const QString &remotePath, qint64 *size, bool throughLinks = true);
    // False when the target could not be read; otherwise whether a folder lies at that path.
    bool isFolder(const QString &remotePath, bool *folder);
    // False when the target could not be read; otherwise whether the folder that holds the path
    // was listed (reached through no link to a folder, without throughLinks).
    bool folderListed(const QString &remotePath, bool *listed, bool throughLinks = true);

private:
    struct Entries
    {
        QSet<QString> folders;
        QSet<QString> linkedFolders;
        QHash<QString, qint64> files;
    };

    bool read(const QString &folder, const Entries **entries);
    // The listing of the folder that holds the path, null when that folder is not there.
    bool parentOf(const QString &remotePath, const Entries **entries, QString *name, bool throughLinks);

    VirtualFileSystem *vfs;
    QString root;
    bool rootChecked = false;
    bool rootExists = false;
    QHash<QString, Entries> listings;
};

// How far this machine's record of a target speaks for it, decided from the marker the program
// keeps in the site's folder there; and, where the record does not speak, which files the site no
// longer has the program may remove: only those whose bytes prove them its own.
class TargetCheck
{
public:
    enum Trust {
        // The target holds the record's token (or, published before markers, neither a token nor a marker).
        Trusted,
        // As trusted, for a record a restore brought back: each of its files is checked on the target first.
        Restored,
        // The record is set aside: the site's files are compared with the target's.
        Compared
    };
    enum ReadResult { Read, Folder, Unreadable };

    // What this machine's token file says it sent, before read: the marker it last wrote (whether
    // or not its run could give the target the token), every size each file may have since, and
    // whether it ever sealed a marker there.
    void setOwnRecord(const PublicationMarker::TokenFile &tokenFile);
    // Reads the marker at that path, sealed with one of those keys; Unreadable leaves the back-end's
    // error set. Once this machine sealed the target's marker, an unsealed one there is damage.
    ReadResult read(VirtualFileSystem *vfs, const QString &markerPath, const QList<QByteArray> &sealKeys);
    // From the token kept beside the record, whether the record holds anything and whether a
    // restore brought it back; the record keeps what was decided.
    Trust decide(const QString &recordToken, bool recordEmpty, bool restored) const;

    bool markerFound() const { return found; }
    // No marker on a target this machine marked before.
    bool markerMissing() const { return missing; }
    // The marker found is one this machine wrote, in a run that could not give the token.
    bool isOwnMarker() const { return found && own.isOwn(targetMarker.token); }
    // Empty (no token, no files) when none was found or it was damaged.
    const PublicationMarker &marker() const { return targetMarker; }
    // Why a marker found was not taken; empty when it was.
    const QString &damage() const { return why; }

    // The bytes the marker says the program sent the file with; -1 when not known.
    qint64 sentSize(const QString &name) const;
    // The marker names the file with the sizes it had before a run sent it: a run cut short may
    // have left a copy of it beside it.
    bool wasOnItsWay(const QString &name) const { return targetMarker.formerSizes.contains(name); }
    // Every size the program may have left the file with: the marker's, and where the marker cannot
    // speak (damaged, missing, or this machine's own from a run cut short), those this machine's
    // record keeps.
    QList<qint64> knownSizes(const QString &name) const;
    // The names that may be the program's on a target whose record is set aside: the marker's, or
    // the record's when the target holds no marker to tell.
    QStringList namesToCompare(const WebSiteSynchronizationStatus &record) const;
    // A file the site no longer has, of that size on the target (-1: not there), is the program's
    // to remove only when a size it knows is the very size: any other stays, the owner's.
    bool mayRemove(const QString &name, qint64 sizeOnTarget) const;

    // The listing of the site's folder on the target, shared by the checks of one run.
    TargetListing &listing(VirtualFileSystem *vfs, const QString &root);

private:
    // This machine's record speaks for the marker: one damaged or missing, or its own from a run
    // cut short.
    bool speaksForMarker() const { return damaged || missing || isOwnMarker(); }

    bool found = false;
    // The marker found could not be read: this machine's record speaks where it cannot.
    bool damaged = false;
    bool missing = false;
    PublicationMarker::TokenFile own;
    PublicationMarker targetMarker;
    QString why;
    std::unique_ptr<TargetListing> shared;
    VirtualFileSystem *sharedVfs = nullptr;
    QString sharedRoot;
};
