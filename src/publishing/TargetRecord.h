#pragma once

#include "generation/WebSiteSynchronizationStatus.h"
#include "publishing/PublicationJournal.h"
#include "publishing/PublicationMarker.h"
#include "publishing/TargetCheck.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// What this machine knows of one publication target over a run, in one place: the record of the
// files the target holds, written element by element through its journal; the files a run cut
// short left on their way there or away from it; the files the run found there before it sent
// them, or found missing; the size each file the program may remove has there; the removals whose
// folders wait for the end of the queue; and the token file beside the record, which says which
// marker this machine gave the target last and every size each file may have there since.
//
// The rule it keeps: once the token beside the record names the target's marker, the record names
// every file the program may have left on the target, so that a run cut short at any point leaves
// the next one knowing what to send again and what to remove.
class TargetRecord
{
public:
    TargetRecord();

    // The run's start on the record at that path: what a killed run left beside it goes, the token
    // file is read, and the record is read with its journal replayed (replayed tells whether the
    // journal added anything). Its files without an identifier were on their way when a run was
    // cut short. Returns the record's bytes.
    QByteArray open(const QString &path, bool *replayed = nullptr);
    const QString &path() const { return recordPath; }
    // The record's status object, for the messages it emits.
    WebSiteSynchronizationStatus *status() { return &written; }

    // The record the run writes.
    const WebSiteSynchronizationStatus &files() const { return written; }
    // The record read is the run's starting point: its journal follows it without writing it again.
    void take(const QByteArray &bytes, bool replayed, const QString &projectId);
    // The run starts from nothing.
    void startAnew(const QString &projectId);
    // The record on disk no longer speaks for the target: the run's, whole as it stands, is written
    // whole before its next entry.
    void setAsideOnDisk();
    // The record is set aside and the target compared: the run's starts from nothing, and no token
    // beside it vouches for it until the run's marker is on the target.
    void compareAnew(const QString &projectId);
    bool isSetAside() const { return setAside; }
    // How far the record speaks for the target, decided from the target's marker read by the check
    // and the token beside the record; a restore brought the record back when restored is set.
    TargetCheck::Trust decideTrust(const TargetCheck &check, bool restored);
    TargetCheck::Trust trust() const { return trusted; }
    // A restored record checked is trusted; one that could not be checked is compared anew.
    void trustChecked() { trusted = TargetCheck::Trusted; }
    // The record read holds nothing, or it was set aside for a comparison: nothing of it tells
    // which of the target's files the site's are.
    bool knowsNothing() const { return readEmpty || compared; }
    // Kept as it stands until the record is written whole: a removal still to come, a file of a
    // page that could not be read.
    void keep(const QString &name, const SynchroElement &element);
    // A file the target holds that the program may have left there, and the run has still to send
    // or remove: under way until it has.
    void keepUnderWay(const QString &name, qint64 sizeOnTarget);
    // Sent with that identifier, an empty one for a file on its way; false when the journal could
    // not take it.
    bool sent(const QString &name, const QString &id);
    // Gone from the target, its folders settled.
    bool removed(const QString &name);
    // Left out of the record without a journal entry, as a record restored with the site is checked.
    void forget(const QString &name);
    bool hasEntries() const { return journal.hasEntries(); }
    // Writes the record whole at that path (the journal restarted there when it moved).
    bool save(const QString &path, bool syncToDisk);

    // On its way there or away from it when the record read was written.
    bool wasUnderWay(const QString &name) const { return underWay.contains(name); }
    // A file of the site the target held, with other bytes, before the run sent it.
    void foundOnTarget(const QString &name) { onTarget.insert(name); }
    bool isOnTarget(const QString &name) const { return onTarget.contains(name); }
    // A file the program may have left on the target, found not there: only its folders are left to
    // settle.
    void foundMissing(const QString &name) { missing.insert(name); }
    bool isMissing(const QString &name) const { return missing.contains(name); }
    // The size on the target of a file found to be the program's; -1 when none was found.
    void accept(const QString &name, qint64 size) { acceptedSizes.insert(name, size); }
    qint64 acceptedSize(const QString &name) const { return acceptedSizes.value(name, -1); }
    // Removals whose folders wait for an upload into them.
    void deferRemoval(const QString &name) { deferred.append(name); }
    QStringList takeDeferredRemovals();

    // The token file as the run found it, or as the run last wrote it.
    const PublicationMarker::TokenFile &own() const { return token; }
    // A marker this machine began to send may not be whole on the target: its bytes may still lie
    // beside it.
    bool markerCutShort() const { return !token.sentToken.isEmpty() && token.sentToken != token.token; }
    // Before a marker goes: should the run go no further, the next one knows it as its own, and
    // every size each file may have on the target, the sizes of earlier markers included.
    bool markerSending(const PublicationMarker &marker);
    // The target holds the marker whole: its token is the record's.
    bool markerStored(const QString &markerToken, const QByteArray &sealKey);
    // Nothing of a marker cut short lies on the target any more.
    bool markerSettled();
    // The run's last marker could not be put in place: the target holds one of this machine's
    // markers, not known which. The token vouches for the record no more, so that the next run
    // compares the target's files and gives it a marker again.
    bool giveUpToken();
    // After a complete run: the target holds the files the marker names, with its sizes only.
    bool settle(const PublicationMarker &marker);

    // A temporary of the record or of its token file that a killed run left beside it.
    static bool isLeftover(const QString &recordPath, const QString &fileName);

private:
    bool writeToken();
    void removeLeftovers() const;

    QString recordPath;
    WebSiteSynchronizationStatus written;
    PublicationJournal journal{&written};
    PublicationMarker::TokenFile token;
    bool setAside = false;
    bool readEmpty = false;
    bool compared = false;
    TargetCheck::Trust trusted = TargetCheck::Compared;
    QSet<QString> underWay;
    QSet<QString> onTarget;
    QSet<QString> missing;
    QHash<QString, qint64> acceptedSizes;
    QStringList deferred;
};
