/*
 * Turns each element sent or removed into one checked text line behind a publication record, and
 * rebuilds the record's present state from both when it is read. Writing runs through append,
 * which first makes sure that a journal headed by the record's SHA-1 is open, and which starts
 * over from a whole record once enough lines have gathered. Reading goes the other way: the header
 * is compared with the record, then the entries are replayed in order through a status object. The
 * caller gives a path with restart first and updates the shared status before it appends.
 */
#include "publishing/PublicationJournal.h"

#include "generation/WebSiteSynchronizationStatus.h"
#include "util/FileSystemUtil.h"

#include <QCryptographicHash>
#include <QVector>

const char *const PublicationJournal::suffix = ".journal";
const int PublicationJournal::entriesPerRecord = 400;

namespace {

// The blank at the end separates the 40 hexadecimal digits of the record's checksum, so a whole
// first line has 58 characters before its line break.
const QByteArray journalHeader = QByteArrayLiteral("synchro_journal 1 ");

QByteArray recordSum(const QByteArray &record)
{
    return QCryptographicHash::hash(record, QCryptographicHash::Sha1).toHex();
}

QByteArray entryCheck(const QByteArray &body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex().left(8);
}

// One line: the kind, the name and the identifier percent-encoded (no blank, no line break can
// remain in them), and a check of the three.
QByteArray entryLine(char kind, const QString &name, const QString &id)
{
    // For example, "a b.htm" sent with the identifier "x1" gives "+ a%20b.htm x1", then a blank
    // and the eight digits of the check.
    QByteArray body;
    body += kind;
    body += ' ';
    body += name.toUtf8().toPercentEncoding();
    body += ' ';
    body += id.toUtf8().toPercentEncoding();
    return body + ' ' + entryCheck(body) + '\n';
}

struct Entry
{
    char kind = 0;
    QString name;
    QString id;
};

// False for a line that a kill tore or that something damaged.
bool parseEntry(const QByteArray &line, Entry *entry)
{
    // A removal has an empty identifier, so two blanks stand side by side; split keeps the empty
    // part and the count is still four.
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 4 || parts.at(0).size() != 1 || parts.at(1).isEmpty())
        return false;
    const char kind = parts.at(0).at(0);
    if (kind != '+' && kind != '-')
        return false;
    if (entryCheck(line.left(line.size() - parts.at(3).size() - 1)) != parts.at(3))
        return false;
    entry->kind = kind;
    entry->name = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(1)));
    entry->id = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(2)));
    return true;
}

} // namespace

QString PublicationJournal::journalPath(const QString &recordPath)
{
    return recordPath + QLatin1String(suffix);
}

bool PublicationJournal::isJournal(const QString &path)
{
    return path.endsWith(QLatin1String(suffix));
}

QByteArray PublicationJournal::readRecord(const QString &recordPath, bool *replayed)
{
    if (replayed)
        *replayed = false;
    const QByteArray record = FileSystemUtil::readFile(recordPath);
    const QByteArray text = FileSystemUtil::readFile(journalPath(recordPath));
    qsizetype end = text.indexOf('\n');
    if (end < 0 || text.left(end) != journalHeader + recordSum(record))
        return record;
    QVector<Entry> entries;
    // Only text closed by a line break counts as an entry, so an unfinished last line is left out.
    for (qsizetype start = end + 1; (end = text.indexOf('\n', start)) >= 0; start = end + 1) {
        Entry entry;
        if (!parseEntry(text.mid(start, end - start), &entry))
            break;
        entries.append(entry);
    }
    // Without entries the record's bytes go back untouched, not written anew by the status.
    if (entries.isEmpty())
        return record;
    WebSiteSynchronizationStatus status;
    status.loadStatus(record);
    status.setAllSeen(true);
    for (const Entry &entry : std::as_const(entries)) {
        if (entry.kind == '+')
            status.recordPublished(entry.name, entry.id, true);
        else
            status.removeElement(entry.name);
    }
    if (replayed)
        *replayed = true;
    return status.statusBytes();
}

// The status is only pointed to, never deleted here: it must outlive the journal.
PublicationJournal::PublicationJournal(WebSiteSynchronizationStatus *status)
    : status(status)
{
}

void PublicationJournal::restart(const QString &recordPath)
{
    journal.close();
    path = recordPath;
    followed.clear();
    started = false;
}

void PublicationJournal::follow(const QByteArray &recordBytes)
{
    if (!started)
        followed = recordBytes;
}

bool PublicationJournal::appendSent(const QString &name, const QString &id)
{
    return append(entryLine('+', name, id));
}

bool PublicationJournal::appendRemoved(const QString &name)
{
    return append(entryLine('-', name, QString()));
}

bool PublicationJournal::append(const QByteArray &entry)
{
    if (!started && !startAfterRecord())
        return false;
    if (journal.write(entry) != entry.size()) {
        // Whatever follows a torn line is never read: the next entry starts again from the record.
        journal.close();
        started = false;
        return false;
    }
    // The limit is the larger of the two: a record of 50 elements is rewritten after 400 entries,
    // one of 1000 after 1000.
    ++entries;
    // A failure here leaves the entry in the journal; the next entry tries again.
    if (entries >= qMax(entriesPerRecord, recordSize))
        startAfterRecord();
    return true;
}

bool PublicationJournal::startAfterRecord()
{
    journal.close();
    started = false;
    if (path.isEmpty())
        return false;
    QByteArray record;
    // The kept bytes serve one start only; a later one takes the status, which has moved on since.
    if (!followed.isEmpty()) {
        record = followed;
        followed.clear();
    } else {
        // The status must already hold the newest element: when a full journal is restarted, that
        // element's line is cut away with the rest.
        record = status->statusBytes();
        // The record goes first: if the run ends before the truncation below, the old journal's
        // checksum no longer fits the changed record, which holds its entries already.
        if (!WebSiteSynchronizationStatus::writeStatusFile(path, record, false))
            return false;
    }
    entries = 0;
    recordSize = int(status->elements().size());
    // Until its first line is whole, the journal follows no record and is never read.
    journal.setFileName(journalPath(path));
    // Unbuffered hands each line to the system within write, so no flush is needed.
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const QByteArray head = journalHeader + recordSum(record) + '\n';
    if (journal.write(head) != head.size()) {
        // A journal without its whole first line holds nothing: it is not left behind.
        journal.remove();
        return false;
    }
    started = true;
    return true;
}

bool PublicationJournal::writeRecord(bool syncToDisk)
{
    journal.close();
    followed.clear();
    started = false;
    if (path.isEmpty() || !WebSiteSynchronizationStatus::writeStatusFile(path, status->statusBytes(), syncToDisk))
        return false;
    // Reset only after a successful write, so that hasEntries still reports the pending entries
    // when it fails.
    entries = 0;
    QFile::remove(journalPath(path));
    return true;
}
