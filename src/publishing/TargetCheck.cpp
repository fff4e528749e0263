/*
 * Finds out what a publication target holds and how far the local record of it can be relied on.
 * TargetListing answers questions about paths from folder listings that it fetches on demand and
 * keeps. TargetCheck needs setOwnRecord first, then read, which fetches the marker and sets the
 * found, damaged and missing flags. The decisions after that draw on those flags, the marker and
 * the own record, without asking the target again. Its listing method lends one TargetListing to
 * the checks of a run until read is called again.
 */
#include "publishing/TargetCheck.h"

#include "generation/WebSiteSynchronizationStatus.h"
#include "publishing/VirtualFile.h"
#include "publishing/VirtualFileSystem.h"

#include <QCoreApplication>

TargetListing::TargetListing(VirtualFileSystem *vfs, const QString &root)
    : vfs(vfs)
    , root(root)
{
}

bool TargetListing::fileSize(const QString &remotePath, qint64 *size, bool throughLinks)
{
    *size = -1;
    const Entries *entries = nullptr;
    QString name;
    if (!parentOf(remotePath, &entries, &name, throughLinks))
        return false;
    // No entries means the holding folder is absent or the path lies outside the root: the size
    // stays -1 and the call still succeeds. A folder of that name also gives -1, being kept in
    // another set.
    if (entries)
        *size = entries->files.value(name, -1);
    return true;
}

// A link to a folder counts as a folder here, both along the path and as its last step.
bool TargetListing::isFolder(const QString &remotePath, bool *folder)
{
    *folder = false;
    const Entries *entries = nullptr;
    QString name;
    if (!parentOf(remotePath, &entries, &name, true))
        return false;
    *folder = entries && entries->folders.contains(name);
    return true;
}

bool TargetListing::folderListed(const QString &remotePath, bool *listed, bool throughLinks)
{
    const Entries *entries = nullptr;
    QString name;
    *listed = false;
    if (!parentOf(remotePath, &entries, &name, throughLinks))
        return false;
    *listed = entries != nullptr;
    return true;
}

// Has three outcomes: false for a failed read, true with null entries when the folder is not
// there, true with entries and the last step as name. With root "www/" and path "www/a/b.html" it
// lists "www/", finds "a" in it, lists "www/a/" and gives the name "b.html". A root that is not
// empty must end in a slash, since steps are appended straight to it.
bool TargetListing::parentOf(const QString &remotePath, const Entries **entries, QString *name, bool throughLinks)
{
    *entries = nullptr;
    if (!remotePath.startsWith(root))
        return true;
    if (!rootChecked) {
        rootChecked = true;
        // Without a folder of its own the site is in the login's folder, which is always there.
        rootExists = root.isEmpty()
                     || vfs->resourceExists(root.endsWith(QLatin1Char('/')) ? root.left(root.size() - 1) : root);
        // A failed check is forgotten, so that the next call asks again instead of taking the root
        // for absent.
        if (!vfs->getLastErrorText().isEmpty()) {
            rootChecked = false;
            return false;
        }
    }
    if (!rootExists)
        return true;
    const QStringList steps = remotePath.mid(root.size()).split(QLatin1Char('/'));
    // An empty path would name the last listing, not a folder: "/" is the login's folder.
    QString folder = root.isEmpty() ? QStringLiteral("/") : root;
    const Entries *current = nullptr;
    if (!read(folder, &current))
        return false;
    // Stops before the last step, which is the name looked for; a file directly in the root needs
    // only the root's listing.
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        if (!current->folders.contains(steps.at(i)))
            return true;
        if (!throughLinks && current->linkedFolders.contains(steps.at(i)))
            return true;
        folder += steps.at(i) + QLatin1Char('/');
        if (!read(folder, &current))
            return false;
    }
    *entries = current;
    *name = steps.last();
    return true;
}

// Each folder is listed once and then served from memory, so later changes on the target go
// unnoticed by this object. The pointer handed out leads into the hash and must not be kept across
// another read, whose insert may move the entries.
bool TargetListing::read(const QString &folder, const Entries **entries)
{
    auto found = listings.constFind(folder);
    if (found == listings.cend()) {
        Entries read;
        for (const VirtualFile &entry : vfs->list(folder)) {
            // Reduces an entry to its bare name, whether it comes with a path, a closing slash or
            // neither: "www/a/" becomes "a".
            QString name = entry.name();
            if (name.endsWith(QLatin1Char('/')))
                name.chop(1);
            name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
            if (entry.isDir()) {
                // A linked folder goes into both sets, so only callers that refuse links need to
                // look at the second.
                read.folders.insert(name);
                if (entry.isSymLink())
                    read.linkedFolders.insert(name);
            } else {
                read.files.insert(name, entry.size());
            }
        }
        // The error text is what tells a failed listing from an empty folder. A failed one is not
        // stored, so the next call tries again.
        if (!vfs->getLastErrorText().isEmpty())
            return false;
        found = listings.insert(folder, read);
    }
    *entries = &found.value();
    return true;
}

namespace {

QString checkText(const char *text)
{
    return QCoreApplication::translate("TargetCheck", text);
}

} // namespace

// Has to come before read, which uses the seal key and the sent token to judge an absent or
// unsealed marker.
void TargetCheck::setOwnRecord(const PublicationMarker::TokenFile &tokenFile)
{
    own = tokenFile;
}

// Starts by clearing all earlier findings, the shared listing included, so one object can serve
// several runs. Read is returned for an absent or damaged marker too: the flags tell these apart.
TargetCheck::ReadResult TargetCheck::read(VirtualFileSystem *vfs, const QString &markerPath,
                                          const QList<QByteArray> &sealKeys)
{
    found = false;
    damaged = false;
    missing = false;
    targetMarker = PublicationMarker();
    why.clear();
    shared.reset();
    VirtualFileSystem::FetchResult result = VirtualFileSystem::FetchFailed;
    const QByteArray bytes = vfs->fetchFile(markerPath, PublicationMarker::largestSize, &result);
    switch (result) {
    case VirtualFileSystem::NotThere:
        // Gone from a target this machine marked: its own record speaks where the marker would.
        missing = !own.sealKey.isEmpty() || !own.sentToken.isEmpty();
        return Read;
    case VirtualFileSystem::IsFolder:
        return Folder;
    case VirtualFileSystem::FetchFailed:
        return Unreadable;
    case VirtualFileSystem::TooLarge:
        found = true;
        damaged = true;
        // The shift turns bytes into whole megabytes: 2097152 would show as 2.
        why = checkText("The site's publication record on the server is larger than %1 MB: it is not believed.")
                  .arg(PublicationMarker::largestSize >> 20);
        return Read;
    case VirtualFileSystem::Fetched:
        break;
    }
    found = true;
    // A damaged marker, another site's, or another program's file of that name, has no token: never trusted.
    switch (PublicationMarker::read(bytes, sealKeys, own.sealKey.isEmpty(), &targetMarker)) {
    case PublicationMarker::Opened:
        break;
    case PublicationMarker::Sealed:
        damaged = true;
        why = checkText("The site's publication record on the server is another site's, or damaged: it is not believed.");
        return Read;
    case PublicationMarker::Plain:
        damaged = true;
        targetMarker = PublicationMarker();
        why = checkText("The site's publication record on the server is in the older, unsealed form, although this "
                        "computer sealed it: it is not believed.");
        return Read;
    case PublicationMarker::Damaged:
        damaged = true;
        why = checkText("The site's publication record on the server is damaged: it is not believed.");
        return Read;
    }
    for (auto it = targetMarker.files.cbegin(); it != targetMarker.files.cend(); ++it) {
        if (!PublicationMarker::isPlainName(it.key()) || it.key() == QLatin1String(PublicationMarker::fileName)) {
            // Made before targetMarker is replaced below, as that ends the life of the key the
            // iterator points to; the loop must be left for the same reason.
            const QString shown = PublicationMarker::readableName(it.key());
            why = checkText("The site's publication record on the server names a file outside the site (%1): "
                     "it is not believed.")
                      .arg(shown);
            // Trusted no further than a damaged marker: none of its names, nor its token.
            targetMarker = PublicationMarker();
            damaged = true;
            return Read;
        }
    }
    return Read;
}

// With a marker found, both tokens must be equal and not empty; without one, the record must have
// no token either. A damaged marker has an empty token and so never matches. An empty record
// always leads to Compared, even when the tokens agree.
TargetCheck::Trust TargetCheck::decide(const QString &recordToken, bool recordEmpty, bool restored) const
{
    const bool trusted = !recordEmpty
                         && (found ? !recordToken.isEmpty() && recordToken == targetMarker.token : recordToken.isEmpty());
    return !trusted ? Compared : restored ? Restored : Trusted;
}

qint64 TargetCheck::sentSize(const QString &name) const
{
    return targetMarker.files.value(name, -1);
}

QStringList TargetCheck::namesToCompare(const WebSiteSynchronizationStatus &record) const
{
    // A marker with a token is the sole source of names; the record is used only when there is
    // none.
    if (!targetMarker.token.isEmpty())
        return targetMarker.files.keys();
    QStringList names = record.elements().keys();
    // Where the marker cannot speak, the names this machine kept beside its record since its last
    // complete run: those of a run cut short included.
    if (speaksForMarker()) {
        // One name may have several sizes in this map; upperBound jumps past them all, so each
        // name is added once.
        for (auto it = own.sent.cbegin(); it != own.sent.cend(); it = own.sent.upperBound(it.key())) {
            if (!record.elements().contains(it.key()))
                names.append(it.key());
        }
    }
    return names;
}

// With 120 in the marker and 120 and 90 in the own record, the result is 120 and 90 when the own
// record may speak, else just 120.
QList<qint64> TargetCheck::knownSizes(const QString &name) const
{
    QList<qint64> sizes;
    // A file a run cut short was to send may still have the bytes it had before.
    for (const qint64 size : targetMarker.sizesOf(name)) {
        // A negative size stands for one that is not known and must not match anything.
        if (size >= 0)
            sizes.append(size);
    }
    // Another machine's marker alone tells what it published; this machine's record speaks only
    // for a marker that cannot, or for its own.
    if (speaksForMarker()) {
        for (auto it = own.sent.constFind(name); it != own.sent.cend() && it.key() == name; ++it) {
            if (!sizes.contains(it.value()))
                sizes.append(it.value());
        }
    }
    return sizes;
}

// Only answers; removing is left to the caller. Size 0 is a real size: an empty file may go if 0
// is among the known ones.
bool TargetCheck::mayRemove(const QString &name, qint64 sizeOnTarget) const
{
    return sizeOnTarget >= 0 && knownSizes(name).contains(sizeOnTarget);
}

// A change of back-end or root replaces the listing, and read drops it, so the returned reference
// must not be held across either.
TargetListing &TargetCheck::listing(VirtualFileSystem *vfs, const QString &root)
{
    if (!shared || sharedVfs != vfs || sharedRoot != root) {
        shared = std::make_unique<TargetListing>(vfs, root);
        sharedVfs = vfs;
        sharedRoot = root;
    }
    return *shared;
}
