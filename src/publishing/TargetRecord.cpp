#include "publishing/TargetRecord.h"

#include "util/CheckedSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

TargetRecord::TargetRecord() = default;

bool TargetRecord::isLeftover(const QString &recordPath, const QString &fileName)
{
    // Only the name the program gives the file it writes beside the record or its token. A name of
    // the older shape, a dot and six letters or digits, may be another target's record
    // ("server~shop.backup"): such files are never taken for temporaries.
    const QString record = QFileInfo(recordPath).fileName();
    return CheckedSaveFile::isSiblingOf(record, fileName)
           || CheckedSaveFile::isSiblingOf(PublicationMarker::tokenPath(record), fileName);
}

void TargetRecord::removeLeftovers() const
{
    const QFileInfo record(recordPath);
    QDir folder = record.absoluteDir();
    // Not by a name filter: a record's name may hold the filter's wildcards.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isLeftover(recordPath, name))
            folder.remove(name);
    }
}

QByteArray TargetRecord::open(const QString &path, bool *replayed)
{
    recordPath = path;
    setAside = false;
    compared = false;
    trusted = TargetCheck::Compared;
    underWay.clear();
    onTarget.clear();
    missing.clear();
    acceptedSizes.clear();
    deferred.clear();
    // Only this program writes beside its records, and never two runs on one record at once.
    removeLeftovers();
    token = PublicationMarker::readTokenFile(path);
    bool fromJournal = false;
    const QByteArray bytes = PublicationJournal::readRecord(path, &fromJournal);
    if (replayed)
        *replayed = fromJournal;
    journal.restart(path);
    written.loadStatus(bytes);
    readEmpty = written.elements().isEmpty();
    for (auto it = written.elements().cbegin(); it != written.elements().cend(); ++it) {
        if (it->id().isEmpty())
            underWay.insert(it.key());
    }
    return bytes;
}

void TargetRecord::take(const QByteArray &bytes, bool replayed, const QString &projectId)
{
    written.loadStatus(bytes);
    written.setProjectModificationId(projectId);
    written.setAllSeen(true);
    if (!replayed && !bytes.isEmpty())
        journal.follow(bytes);
}

void TargetRecord::startAnew(const QString &projectId)
{
    written.loadStatus(QByteArray());
    written.setProjectModificationId(projectId);
    written.setAllSeen(true);
    journal.restart(recordPath);
}

void TargetRecord::setAsideOnDisk()
{
    journal.restart(recordPath);
    setAside = true;
}

TargetCheck::Trust TargetRecord::decideTrust(const TargetCheck &check, bool restored)
{
    trusted = check.decide(token.token, readEmpty, restored);
    return trusted;
}

void TargetRecord::compareAnew(const QString &projectId)
{
    startAnew(projectId);
    setAsideOnDisk();
    compared = true;
    trusted = TargetCheck::Compared;
    // The record the run writes names only what it has checked so far: no token may vouch for it
    // before the run's marker does. A failure here only keeps an older token, which the target's
    // marker matches only when the record read was empty.
    if (!token.token.isEmpty()) {
        // Until the run's own marker replaces it, the target still holds that one: this machine's.
        token.keepEarlier(token.token);
        token.token.clear();
        writeToken();
    }
}

void TargetRecord::keep(const QString &name, const SynchroElement &element)
{
    SynchroElement kept = element;
    kept.setSeen(true);
    written.setElement(name, kept);
}

void TargetRecord::keepUnderWay(const QString &name, qint64 sizeOnTarget)
{
    SynchroElement element(name, QString());
    element.setSeen(true);
    written.setElement(name, element);
    // Until the run has sent it, the file's bytes there are the program's known ones.
    accept(name, sizeOnTarget);
}

bool TargetRecord::sent(const QString &name, const QString &id)
{
    written.recordPublished(name, id, true);
    return journal.appendSent(name, id);
}

bool TargetRecord::removed(const QString &name)
{
    forget(name);
    return journal.appendRemoved(name);
}

void TargetRecord::forget(const QString &name)
{
    if (written.elements().contains(name))
        written.removeElement(name);
}

bool TargetRecord::save(const QString &path, bool syncToDisk)
{
    if (path != journal.recordPath()) {
        recordPath = path;
        journal.restart(path);
    }
    return journal.writeRecord(syncToDisk);
}

QStringList TargetRecord::takeDeferredRemovals()
{
    return std::exchange(deferred, QStringList());
}

bool TargetRecord::writeToken()
{
    return PublicationMarker::writeTokenFile(recordPath, token);
}

bool TargetRecord::markerSending(const PublicationMarker &marker)
{
    QMultiMap<QString, qint64> sizes;
    for (auto it = marker.files.cbegin(); it != marker.files.cend(); ++it) {
        QList<qint64> known = token.sent.values(it.key());
        for (const qint64 size : marker.sizesOf(it.key())) {
            if (size >= 0 && !known.contains(size))
                known.append(size);
        }
        for (const qint64 size : std::as_const(known))
            sizes.insert(it.key(), size);
    }
    // The marker sent before may be in place on the target, its run cut short before it heard so:
    // it stays known as this machine's.
    if (token.sentToken != marker.token)
        token.keepEarlier(token.sentToken);
    token.sentToken = marker.token;
    token.earlierTokens.removeAll(marker.token);
    token.sent = sizes;
    return writeToken();
}

bool TargetRecord::markerStored(const QString &markerToken, const QByteArray &sealKey)
{
    token.token = markerToken;
    token.sealKey = sealKey;
    // Put in its place, it replaced whichever marker the target held.
    token.earlierTokens.clear();
    return writeToken();
}

bool TargetRecord::markerSettled()
{
    token.sentToken = token.token;
    return writeToken();
}

bool TargetRecord::giveUpToken()
{
    if (token.token.isEmpty())
        return true;
    token.keepEarlier(token.token);
    token.token.clear();
    return writeToken();
}

bool TargetRecord::settle(const PublicationMarker &marker)
{
    token.sent.clear();
    for (auto it = marker.files.cbegin(); it != marker.files.cend(); ++it) {
        if (it.value() >= 0)
            token.sent.insert(it.key(), it.value());
    }
    return writeToken();
}
