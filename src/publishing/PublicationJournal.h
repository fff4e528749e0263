#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

class WebSiteSynchronizationStatus;

// The record of what a target holds, kept on disk as the whole record plus a journal of the
// elements sent or removed since the record was written, so that each element costs one appended
// line instead of the whole record. The journal names the record it follows by the record's
// checksum: a journal is never replayed onto another record, an older or a later one.
class PublicationJournal
{
public:
    // Appended to the record's path.
    static const char *const suffix;
    // Entries appended before the record is written whole again, at the least: a journal grows
    // to the size of the record it follows first, so that a run's writing stays in proportion to
    // what it sent and removed.
    static const int entriesPerRecord;

    static QString journalPath(const QString &recordPath);
    static bool isJournal(const QString &path);
    // The record's bytes with its journal replayed onto them, up to the first torn or damaged entry.
    // replayed tells whether the journal added anything to the record's own bytes.
    static QByteArray readRecord(const QString &recordPath, bool *replayed = nullptr);

    explicit PublicationJournal(WebSiteSynchronizationStatus *status);

    // A new path, or a status changed outside the journal: the next entry writes the record whole first.
    void restart(const QString &recordPath);
    const QString &recordPath() const { return path; }
    // The status is what the record holds, byte for byte: the first entry starts the journal
    // after it without writing it again. Any change outside the journal calls restart.
    void follow(const QByteArray &recordBytes);
    // Appends what the status now records for the element: sent with that identifier (an empty one
    // for a file on its way), or removed. Each entry reaches the system before the call returns, as
    // the record written between two files does: a killed program loses none.
    bool appendSent(const QString &name, const QString &id);
    bool appendRemoved(const QString &name);
    // Something was appended since the record was last written whole.
    bool hasEntries() const { return entries > 0; }
    // Writes the record whole and empties the journal.
    bool writeRecord(bool syncToDisk);

private:
    bool append(const QByteArray &entry);
    // Writes the record whole and starts a journal that follows it.
    bool startAfterRecord();

    WebSiteSynchronizationStatus *status;
    QString path;
    QFile journal;
    QByteArray followed;
    bool started = false;
    int entries = 0;
    // Elements of the record the journal follows.
    int recordSize = 0;
};
