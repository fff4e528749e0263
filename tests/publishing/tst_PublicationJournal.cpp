#include "generation/WebSiteSynchronizationStatus.h"
#include "publishing/PublicationJournal.h"
#include "publishing/PublicationMarker.h"

#include <QtEndian>

#include <QTemporaryDir>
#include <QtTest>

// The record of a target read back as it was when the program stopped, whatever stopped it.
class TestPublicationJournal : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
    void recordWrittenWholeNowAndThen();
    void longRunWritesInProportion();
    void markerReadBack_data();
    void markerReadBack();
    void markerOpensOnlyWhole();
    void markerShowsNoName();
    void tokenKeepsTheSealKey();
};

namespace {

using Names = QMap<QString, QString>;

Names namesOf(const QByteArray &record)
{
    WebSiteSynchronizationStatus status;
    status.loadStatus(record);
    Names names;
    for (const SynchroElement &element : status.elements())
        names.insert(element.name(), element.id());
    return names;
}

const QString siteKey = QStringLiteral("0b5e44c1d8a2f39e6c7d10a4f2b98e35");

PublicationMarker sampleMarker()
{
    PublicationMarker marker;
    marker.token = PublicationMarker::newToken();
    marker.files = {{QStringLiteral("index.html"), 120}, {QStringLiteral("d e/f%0A&\n<\"'>é.html"), 0},
                    {QStringLiteral("gone.html"), -1}};
    return marker;
}

// The marker as older runs wrote it, and servers still hold it: the list in the clear, compressed.
QByteArray plainMarker(const PublicationMarker &marker)
{
    QByteArray text = "publication_marker 1 " + marker.token.toUtf8() + '\n';
    for (auto it = marker.files.cbegin(); it != marker.files.cend(); ++it)
        text += QByteArray::number(it.value()) + ' ' + it.key().toUtf8().toPercentEncoding() + '\n';
    return qCompress(text);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

void TestPublicationJournal::replay_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<Names>("expected");
    // The record as the first entry wrote it: c on its way.
    const Names atFirstEntry{{"a.html", "a1"}, {"b/b.html", "b1"}, {"c.html", ""}};
    const Names whole{{"b/b.html", "b1"}, {"c.html", "c1"}, {"d e/f&g<\"'>.html", "id 2 é"}};
    QTest::newRow("whole journal") << "" << whole;
    Names beforeLast = whole;
    beforeLast.remove("d e/f&g<\"'>.html");
    QTest::newRow("last entry torn") << "torn" << beforeLast;
    QTest::newRow("last entry without its line end") << "no line end" << beforeLast;
    // The removal of a.html damaged: it and what follows are not taken.
    QTest::newRow("entry damaged") << "damaged" << Names{{"a.html", "a1"}, {"b/b.html", "b1"}, {"c.html", "c1"}};
    QTest::newRow("header torn") << "header torn" << atFirstEntry;
    // Written whole after the journal began and killed before the journal was emptied.
    QTest::newRow("record newer than the journal") << "newer record" << Names{{"z.html", "z1"}};
    QTest::newRow("record older than the journal") << "older record" << Names{{"a.html", "a1"}, {"b/b.html", "b1"}};
}

void TestPublicationJournal::replay()
{
    QFETCH(QString, damage);
    QFETCH(Names, expected);
    QTemporaryDir dir;
    const QString record = dir.path() + QStringLiteral("/ftp_target");
    WebSiteSynchronizationStatus status;
    status.recordPublished(QStringLiteral("a.html"), QStringLiteral("a1"), true);
    status.recordPublished(QStringLiteral("b/b.html"), QStringLiteral("b1"), true);
    QVERIFY(status.saveStatus(record));
    const QByteArray older = readAll(record);

    // As the publisher goes: the status changed first, then the entry appended.
    PublicationJournal journal(&status);
    journal.restart(record);
    status.recordPublished(QStringLiteral("c.html"), QString(), true);
    QVERIFY(journal.appendSent(QStringLiteral("c.html"), QString()));
    status.recordPublished(QStringLiteral("c.html"), QStringLiteral("c1"), true);
    QVERIFY(journal.appendSent(QStringLiteral("c.html"), QStringLiteral("c1")));
    status.removeElement(QStringLiteral("a.html"));
    QVERIFY(journal.appendRemoved(QStringLiteral("a.html")));
    const QString odd = QStringLiteral("d e/f&g<\"'>.html");
    status.recordPublished(odd, QStringLiteral("id 2 é"), true);
    QVERIFY(journal.appendSent(odd, QStringLiteral("id 2 é")));
    QVERIFY(journal.hasEntries());

    // The program dies here: nothing more is written.
    const QString journalFile = PublicationJournal::journalPath(record);
    QByteArray lines = readAll(journalFile);
    QCOMPARE(lines.count('\n'), 5);
    if (damage == QLatin1String("torn")) {
        lines.chop(12);
    } else if (damage == QLatin1String("no line end")) {
        lines.chop(1);
    } else if (damage == QLatin1String("damaged")) {
        const qsizetype third = lines.indexOf("\n- ") + 3;
        lines[third] = lines.at(third) == 'b' ? 'x' : 'b';
    } else if (damage == QLatin1String("header torn")) {
        lines = lines.left(10);
    } else if (damage == QLatin1String("newer record")) {
        WebSiteSynchronizationStatus later;
        later.recordPublished(QStringLiteral("z.html"), QStringLiteral("z1"), true);
        QVERIFY(later.saveStatus(record));
    } else if (damage == QLatin1String("older record")) {
        QVERIFY(writeAll(record, older));
    }
    QVERIFY(writeAll(journalFile, lines));
    QCOMPARE(namesOf(PublicationJournal::readRecord(record)), expected);
}

// The record is written whole at the first entry, every few hundred entries and at the end,
// where the journal goes; in between, a kill loses nothing.
void TestPublicationJournal::recordWrittenWholeNowAndThen()
{
    QTemporaryDir dir;
    const QString record = dir.path() + QStringLiteral("/ftp_target");
    const QString journalFile = PublicationJournal::journalPath(record);
    QVERIFY(writeAll(record, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<synchro_status>\n</synchro_status>\n"));
    WebSiteSynchronizationStatus status;
    status.setProjectModificationId(QStringLiteral("p1"));
    // A status set outside the journal: the first entry writes it whole.
    status.recordPublished(QStringLiteral("kept.html"), QStringLiteral("k1"), true);
    PublicationJournal journal(&status);
    journal.restart(record);

    const int every = PublicationJournal::entriesPerRecord;
    Names all{{"kept.html", "k1"}};
    for (int i = 0; i < every + 10; ++i) {
        const QString name = QStringLiteral("f%1.html").arg(i, 4, 10, QLatin1Char('0'));
        status.recordPublished(name, QStringLiteral("id%1").arg(i), true);
        QVERIFY(journal.appendSent(name, QStringLiteral("id%1").arg(i)));
        all.insert(name, QStringLiteral("id%1").arg(i));
        if (i == 0) {
            QCOMPARE(namesOf(readAll(record)), (Names{{"kept.html", "k1"}, {"f0000.html", "id0"}}));
        }
    }
    // Written whole at the entry that made the count, the ten after it in the journal alone.
    const Names onRecord = namesOf(readAll(record));
    QCOMPARE(onRecord.size(), 1 + every);
    QVERIFY(onRecord.contains(QStringLiteral("f%1.html").arg(every - 1, 4, 10, QLatin1Char('0'))));
    QCOMPARE(readAll(journalFile).count('\n'), 1 + 10);
    QCOMPARE(namesOf(PublicationJournal::readRecord(record)), all);

    QVERIFY(journal.writeRecord(true));
    QVERIFY(!journal.hasEntries());
    QVERIFY(!QFileInfo::exists(journalFile));
    QCOMPARE(namesOf(readAll(record)), all);
    WebSiteSynchronizationStatus reread;
    reread.loadStatus(readAll(record));
    QCOMPARE(reread.projectModificationId(), QStringLiteral("p1"));
}

namespace {

// Bytes this process has handed to write() so far.
qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

// A run that removes every file of a large record writes a few times the record, not the record
// once every few hundred removals.
void TestPublicationJournal::longRunWritesInProportion()
{
    QTemporaryDir dir;
    const QString record = dir.path() + QStringLiteral("/ftp_target");
    WebSiteSynchronizationStatus status;
    status.setProjectModificationId(QStringLiteral("p1"));
    const int count = 20000;
    for (int i = 0; i < count; ++i)
        status.recordPublished(QStringLiteral("folder/page%1.html").arg(i), QStringLiteral("id%1").arg(i), true);
    PublicationJournal journal(&status);
    journal.restart(record);
    QVERIFY(journal.writeRecord(false));
    const qint64 recordBytes = QFileInfo(record).size();
    const qint64 before = bytesWritten();
    QVERIFY(before >= 0);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("folder/page%1.html").arg(i);
        status.removeElement(name);
        QVERIFY(journal.appendRemoved(name));
    }
    QVERIFY(journal.writeRecord(false));
    const qint64 written = bytesWritten() - before;
    // Each removal appends one short line; at 400 a record the whole would go fifty times.
    QVERIFY2(written < 4 * recordBytes, qPrintable(QStringLiteral("%1 bytes for a record of %2").arg(written).arg(recordBytes)));
    QVERIFY(namesOf(PublicationJournal::readRecord(record)).isEmpty());
}

void TestPublicationJournal::markerReadBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("read");
    const PublicationMarker marker = sampleMarker();
    const QByteArray written = marker.toBytes(siteKey);
    QTest::newRow("as written") << written << siteKey << true;
    QTest::newRow("another site's key") << written << QStringLiteral("0b5e44c1d8a2f39e6c7d10a4f2b98e36") << false;
    QTest::newRow("no key to open it") << written << QString() << false;
    QTest::newRow("sealed, cut short") << written.left(written.size() - 1) << siteKey << false;
    QTest::newRow("the first line alone") << written.left(written.indexOf('\n') + 1) << siteKey << false;
    QTest::newRow("empty") << QByteArray() << siteKey << false;
    QTest::newRow("another program's text") << QByteArray("<html>not ours</html>") << siteKey << false;
    // Written before markers were sealed: read with or without a key.
    const QByteArray plain = plainMarker(marker);
    QTest::newRow("older plain form") << plain << siteKey << true;
    QTest::newRow("older plain form, no key") << plain << QString() << true;
    QTest::newRow("older plain form, cut short") << plain.left(plain.size() / 2) << siteKey << false;
    // Announcing more than any list of files could be: refused before anything is allocated.
    QByteArray huge = plain;
    qToBigEndian<quint32>(0xfffffff0u, huge.data());
    QTest::newRow("huge size announced") << huge << siteKey << false;
    QTest::newRow("a size that is no number") << qCompress("publication_marker 1 t\nx index.html\n") << siteKey << false;
    QTest::newRow("no token") << qCompress("publication_marker 1 \n") << siteKey << false;
}

// The marker reads back what was written, names of any kind included; anything else reads as no
// marker of the program's, never as one with a token.
void TestPublicationJournal::markerReadBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(bool, read);
    PublicationMarker marker;
    QCOMPARE(PublicationMarker::fromBytes(bytes, key, &marker), read);
    if (!read) {
        QVERIFY(marker.token.isEmpty());
        QVERIFY(marker.files.isEmpty());
        return;
    }
    QCOMPARE(marker.token.size(), 32);
    QCOMPARE(marker.files.size(), 3);
    QCOMPARE(marker.files.value(QStringLiteral("d e/f%0A&\n<\"'>é.html")), qint64(0));
    QCOMPARE(marker.files.value(QStringLiteral("gone.html")), qint64(-1));
    // Written again, always sealed, it reads back the same.
    const QByteArray again = marker.toBytes(siteKey);
    QVERIFY(again.startsWith("publication_marker 2\n"));
    PublicationMarker reread;
    QVERIFY(PublicationMarker::fromBytes(again, siteKey, &reread));
    QCOMPARE(reread.token, marker.token);
    QCOMPARE(reread.files, marker.files);
    // Without a key there is nothing to seal with, and nothing is written in the clear.
    QVERIFY(marker.toBytes(QString()).isEmpty());
}

// Any byte changed, the first line's included, and the sealed marker no longer opens: nothing of
// what it would then say is believed.
void TestPublicationJournal::markerOpensOnlyWhole()
{
    const QByteArray written = sampleMarker().toBytes(siteKey);
    for (qsizetype i = 0; i < written.size(); ++i) {
        QByteArray changed = written;
        changed[i] = char(changed.at(i) ^ 0x01);
        PublicationMarker marker;
        QVERIFY2(!PublicationMarker::fromBytes(changed, siteKey, &marker), qPrintable(QString::number(i)));
        QVERIFY(marker.token.isEmpty() && marker.files.isEmpty());
    }
}

// The web server hands the marker to anyone: its bytes name no file and give no token or size,
// neither as they are nor inflated from any offset; and two writings of one list differ.
void TestPublicationJournal::markerShowsNoName()
{
    PublicationMarker marker;
    marker.token = PublicationMarker::newToken();
    const QStringList names = {QStringLiteral("tessaline_private/connexion.inc.php"),
                               QStringLiteral("private-plans-2031.html"), QStringLiteral("images/holiday.jpg")};
    for (const QString &name : names)
        marker.files.insert(name, 987654);
    const QByteArray written = marker.toBytes(siteKey);
    QVERIFY(!written.isEmpty());
    QList<QByteArray> secrets = {marker.token.toUtf8(), "987654", "private", "connexion", "holiday"};
    for (const QString &name : names)
        secrets << name.toUtf8().toPercentEncoding();
    for (const QByteArray &secret : std::as_const(secrets))
        QVERIFY2(!written.contains(secret), secret.constData());
    QVERIFY(qUncompress(written).isEmpty());
    for (qsizetype offset = 0; offset < written.size(); ++offset) {
        QByteArray announced(4, Qt::Uninitialized);
        qToBigEndian<quint32>(1u << 20, announced.data());
        const QByteArray inflated = qUncompress(announced + written.mid(offset));
        for (const QByteArray &secret : std::as_const(secrets))
            QVERIFY2(!inflated.contains(secret), qPrintable(QString::number(offset)));
    }
    QVERIFY(marker.toBytes(siteKey) != written);
}

// The token beside a record keeps the key the marker was sealed with; one of an older run holds
// the token alone and still gives it.
void TestPublicationJournal::tokenKeepsTheSealKey()
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("record"));
    const QString token = PublicationMarker::newToken();
    QFile older(PublicationMarker::tokenPath(record));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write(token.toUtf8() + '\n');
    older.close();
    QCOMPARE(PublicationMarker::readToken(record), token);
    QVERIFY(PublicationMarker::readSealKey(record).isEmpty());

    const QByteArray key = PublicationMarker::sealKey(siteKey);
    QCOMPARE(key.size(), 32);
    QVERIFY(key != PublicationMarker::sealKey(siteKey + QLatin1Char('0')));
    QVERIFY(PublicationMarker::writeToken(record, token, key));
    QCOMPARE(PublicationMarker::readToken(record), token);
    QCOMPARE(PublicationMarker::readSealKey(record), key);
    // Sealed with that key, a marker opens with it, whatever the site's key is now.
    const PublicationMarker marker = sampleMarker();
    PublicationMarker read;
    QVERIFY(PublicationMarker::fromBytes(marker.toBytes(siteKey), QList<QByteArray>{QByteArray(32, 'x'), key}, &read));
    QCOMPARE(read.files, marker.files);
}

QV_TEST_MAIN(TestPublicationJournal)
#include "tst_PublicationJournal.moc"
