/*
 * Checks the Translator that turns entries into .qm bytes, down to single fields of the format:
 * golden files, record fields, the hash table 0x42, the context table 0x2F and the plural rules
 * 0x88. Entries are inserted, saved into a buffer through saved(), and the bytes are taken apart
 * again with the helpers from QmParts. The remaining tests cover entries in memory: lookup with
 * its fallbacks, replacement, equality and clearing. The order of calls matters, because saving
 * compiles the entries, after which lookups no longer find them.
 */
#include "translator/Translator.h"

#include "support/FileBytes.h"
#include "translator/QmParts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QtTest>

namespace {

// Gives the entry no file name and the line -1, so that context, source text and comment alone set
// it apart. The single default translation matters to keyFields(), which expects one translation
// field per record.
TranslationMessageBase entry(const char *context, const char *source, const char *comment = "",
                             const QStringList &translations = { QStringLiteral("T") })
{
    return TranslationMessageBase(context, source, comment, QString(), -1, translations);
}

// Takes the translator by non-const reference because saving changes it: the entries are compiled,
// and afterwards findEntry() finds nothing. Lookups therefore have to come before this call.
QByteArray saved(Translator &translator, QmSaveMode mode)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    translator.save(&buffer, mode);
    return buffer.data();
}

// Bytes as spaced hex digits, so that a failed comparison shows readable text.
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Counts the language-change events that reach the application.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    // Installed on the application object. Returning false lets each event go on to its receiver,
    // so counting changes nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

} // namespace

class TestTranslator : public QObject
{
    Q_OBJECT

private slots:
    void goldenFiles_data();
    void goldenFiles();
    void fullRecordBytes();
    void keyFields_data();
    void keyFields();
    void hashTableOrder();
    void bucketCount_data();
    void bucketCount();
    void hugeContextCountKeepsATable();
    void contextNames();
    void contextPoolLimit();
    void findEntryFallsBack_data();
    void findEntryFallsBack();
    void insertReplacesTranslations();
    void rulesSurviveClearAndSqueeze();
    void nothingIsFoundAfterSave();
    void entryEqualityAndNull();
    void saveIntoMissingFolderFails();
};

void TestTranslator::goldenFiles_data()
{
    QTest::addColumn<bool>("oneEntry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rules");
    QTest::addColumn<QString>("golden");

    QTest::newRow("one entry, compact") << true << int(QmSaveCompact) << false << "one_entry_compact.qm";
    QTest::newRow("empty, compact") << false << int(QmSaveCompact) << false << "empty_compact.qm";
    QTest::newRow("empty, full") << false << int(QmSaveFull) << false << "empty_full.qm";
    QTest::newRow("empty, compact, rules") << false << int(QmSaveCompact) << true << "empty_compact_rules.qm";
    QTest::newRow("empty, full, rules") << false << int(QmSaveFull) << true << "empty_full_rules.qm";
}

void TestTranslator::goldenFiles()
{
    QFETCH(bool, oneEntry);
    QFETCH(int, mode);
    QFETCH(bool, rules);
    QFETCH(QString, golden);

    Translator translator;
    // Rules must be written even for a translator without entries, which is why the rows with
    // rules all use an empty one.
    if (rules)
        translator.setNumerusRules(QByteArray("\x03\x01"));
    if (oneEntry)
        translator.insertEntry(entry("Ctx", "OK", "", { QStringLiteral("Ja") }));
    QCOMPARE(hex(saved(translator, QmSaveMode(mode))), hex(fileBytes(QStringLiteral(QV_TEST_DATA "/") + golden)));
}

void TestTranslator::fullRecordBytes()
{
    // A null translation is the count 0xFFFFFFFF alone; an empty comment still has its count.
    Translator translator;
    // The expected bytes in order: two translation fields with tag 03, the second holding é as the
    // two UTF-16 bytes 00 e9 after its count 2; comment 08; source text 06 with "OK"; context 07
    // with "Ctx"; and the end mark 01. Each count is four bytes, big-endian, and counts bytes, not
    // characters.
    translator.insertEntry(entry("Ctx", "OK", "", { QString(), QStringLiteral("é") }));
    QCOMPARE(hex(qmBlock(saved(translator, QmSaveFull), 0x69)),
             QStringLiteral("03 ff ff ff ff 03 00 00 00 02 00 e9 08 00 00 00 00 06 00 00 00 02 4f 4b "
                            "07 00 00 00 03 43 74 78 01"));
}

void TestTranslator::keyFields_data()
{
    // The hash covers source text and comment but not the context, so equal texts in two contexts
    // collide. Under the ELF hash of the .qm format "Ab" is 0x41 * 16 + 0x62 = 0x472, and "BR" and
    // "CB" come to the same number.
    QTest::addColumn<QList<TranslationMessageBase>>("entries");
    QTest::addColumn<int>("mode");
    // Per record in file order: its key field tags (comment 8, source text 6, context 7).
    QTest::addColumn<QStringList>("keys");

    // "Ab", "BR" and "CB" share one hash, as do "XAb" and "XBR".
    QTest::newRow("one hash, two contexts")
        << QList<TranslationMessageBase> { entry("B", "OK"), entry("A", "OK") } << int(QmSaveCompact)
        << QStringList { "7", "" };
    // The records differ first in the source text, so those before the last carry source and
    // context. The last one carries one field less: by then a reader has passed over the others,
    // and what is left needs no further telling apart. The two-context row follows the same rule,
    // with "7" and then nothing.
    QTest::newRow("one hash and context, three sources")
        << QList<TranslationMessageBase> { entry("C", "CB"), entry("C", "Ab"), entry("C", "BR") }
        << int(QmSaveCompact) << QStringList { "6 7", "6 7", "7" };
    // Here source and comment join to "XBR" and "XAb", which share a hash. Only the comment
    // differs, so the first record needs all three fields and the last drops the comment.
    QTest::newRow("one hash, context and source, two comments")
        << QList<TranslationMessageBase> { entry("C", "X", "BR"), entry("C", "X", "Ab") } << int(QmSaveCompact)
        << QStringList { "8 6 7", "6 7" };
    QTest::newRow("own hash, compact") << QList<TranslationMessageBase> { entry("C", "Alone") }
                                       << int(QmSaveCompact) << QStringList { "" };
    QTest::newRow("own hash, full") << QList<TranslationMessageBase> { entry("C", "Alone") } << int(QmSaveFull)
                                    << QStringList { "8 6 7" };
    QTest::newRow("one hash, full") << QList<TranslationMessageBase> { entry("B", "OK"), entry("A", "OK") }
                                    << int(QmSaveFull) << QStringList { "8 6 7", "8 6 7" };
}

void TestTranslator::keyFields()
{
    QFETCH(QList<TranslationMessageBase>, entries);
    QFETCH(int, mode);
    QFETCH(QStringList, keys);

    Translator translator;
    for (const TranslationMessageBase &e : entries)
        translator.insertEntry(e);
    const QList<QmRecord> records = qmRecords(qmBlock(saved(translator, QmSaveMode(mode)), 0x69));
    QStringList written;
    for (const QmRecord &record : records) {
        QVERIFY(!record.tags.isEmpty());
        QCOMPARE(record.tags.first(), quint8(0x03));
        QCOMPARE(record.tags.last(), quint8(0x01));
        QStringList fields;
        // Skips the translation tag at the front and the end mark at the back; what remains are
        // the key fields. A second translation would show up here as a 3.
        for (quint8 tag : record.tags.mid(1, record.tags.size() - 2))
            fields.append(QString::number(tag));
        written.append(fields.join(QLatin1Char(' ')));
    }
    QCOMPARE(written, keys);
}

void TestTranslator::hashTableOrder()
{
    Translator translator;
    // Inserted in the reverse of the expected order, so a table that merely kept the order of
    // insertion would fail.
    translator.insertEntry(entry("Z", "Zulu", "", { QStringLiteral("z") }));
    translator.insertEntry(entry("B", "OK", "", { QStringLiteral("b") }));
    translator.insertEntry(entry("A", "OK", "", { QStringLiteral("a1"), QStringLiteral("a2") }));
    const QByteArray file = saved(translator, QmSaveFull);
    const QByteArray hashes = qmBlock(file, 0x42);
    const QByteArray messages = qmBlock(file, 0x69);
    QCOMPARE(hashes.size(), 24);

    // Each pair leads to the record of its entry; pairs ascend by hash, then offset.
    QList<QByteArray> order;
    quint64 previous = 0;
    for (int i = 0; i < 3; ++i) {
        // A pair is eight bytes, a 32-bit hash and a 32-bit offset, each read as two 16-bit
        // halves. Three entries therefore make the 24 bytes checked above.
        const quint32 hash = (quint32(qmUInt16(hashes, 8 * i)) << 16) | qmUInt16(hashes, 8 * i + 2);
        const quint32 offset = (quint32(qmUInt16(hashes, 8 * i + 4)) << 16) | qmUInt16(hashes, 8 * i + 6);
        // With the hash in the upper and the offset in the lower 32 bits, one comparison covers
        // both sort keys. Being strict, it also rules out two equal pairs.
        QVERIFY((quint64(hash) << 32 | offset) > previous);
        previous = quint64(hash) << 32 | offset;
        // Offsets count from the start of the message block, so the first record parsed from there
        // must be the one the pair stands for.
        const QList<QmRecord> records = qmRecords(messages.mid(offset));
        QVERIFY(!records.isEmpty());
        QCOMPARE(qmHash((records.first().sourceText + records.first().comment).constData()), hash);
        order.append(records.first().context);
    }
    // A and B share the hash of "OK", so their offsets decide: A's record lies first although B
    // was inserted first. "Zulu" has the larger hash and comes last.
    QCOMPARE(order, (QList<QByteArray> { "A", "B", "Z" }));
}

void TestTranslator::bucketCount_data()
{
    QTest::addColumn<int>("contexts");
    QTest::addColumn<int>("buckets");

    // The rows sit on both sides of each threshold: 59 contexts still get 151 buckets, 60 already
    // get 503. From 10000 on the count is one and a half times the contexts, so 10000 gives 15000,
    // fewer than the 15013 that 9999 get.
    const int rows[][2] = { { 59, 151 },    { 60, 503 },     { 199, 503 },    { 200, 1511 },  { 749, 1511 },
                            { 750, 5003 },  { 2499, 5003 },  { 2500, 15013 }, { 9999, 15013 }, { 10000, 15000 } };
    for (const auto &row : rows)
        QTest::addRow("%d contexts", row[0]) << row[0] << row[1];
}

void TestTranslator::bucketCount()
{
    QFETCH(int, contexts);
    QFETCH(int, buckets);

    Translator translator;
    for (int i = 0; i < contexts; ++i)
        translator.insertEntry(entry(QByteArray::number(i, 36).constData(), "s"));
    // The context block begins with its bucket count as a 16-bit number.
    const QByteArray block = qmBlock(saved(translator, QmSaveCompact), 0x2F);
    QVERIFY(block.size() > 2);
    QCOMPARE(int(qmUInt16(block, 0)), buckets);
}

void TestTranslator::hugeContextCountKeepsATable()
{
    // Half again as many buckets as contexts would no longer fit in 16 bits.
    QCOMPARE(int(qmContextBucketCount(43690)), 65535);
    // 43690 * 3 / 2 is exactly 65535, the largest 16-bit value. 43691 would give 65536, which
    // becomes 0 in 16 bits, so the count has to stop at 65535.
    QCOMPARE(int(qmContextBucketCount(43691)), 65535);
    QCOMPARE(int(qmContextBucketCount(50000)), 65535);

    // So many names overflow the pool: the file is written without its context table.
    Translator translator;
    // In base 36 the numbers from 1296 up have three digits. Those 42395 names need at least four
    // bytes each with their length byte, 169580 in all, well over the 131072 bytes that the pool
    // can hold.
    for (int i = 0; i < 43691; ++i)
        translator.insertEntry(entry(QByteArray::number(i, 36).constData(), "s"));
    QTest::ignoreMessage(QtWarningMsg, "Translator::squeeze: Too many contexts");
    const QByteArray file = saved(translator, QmSaveCompact);
    bool ok = false;
    const QList<QmBlock> blocks = qmBlocks(file, &ok);
    QVERIFY(ok);
    // The hash table and the messages remain. The context table only helps a reader to rule out
    // unknown contexts early, so leaving it out loses no message, as the record count shows.
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(qmRecords(qmBlock(file, 0x69)).size(), 43691);
}

void TestTranslator::contextNames()
{
    const QByteArray longName = QByteArray(250, 'a') + "bcdefghijklmnopqrstuvwxyz" + QByteArray(25, 'z');
    QCOMPARE(longName.size(), 300);
    Translator translator;
    translator.insertEntry(entry(longName.constData(), "s"));
    translator.insertEntry(entry("", "s"));
    const QByteArray block = qmBlock(saved(translator, QmSaveCompact), 0x2F);
    QCOMPARE(int(qmUInt16(block, 0)), 151);

    // The names begin after the bucket count and 151 offsets of two bytes, at byte 304 of the
    // block.
    const QByteArray pool = block.mid(2 + 2 * 151);
    const auto nameAt = [&](quint32 hash) {
        // An offset counts in units of two bytes, so 16 bits reach twice as far; this is why each
        // name list must start at an even position. The value 0 marks an empty bucket and can
        // never be the place of a name.
        const int value = qmUInt16(block, 2 + 2 * int(hash % 151));
        return value == 0 ? QByteArray("<empty bucket>") : pool.mid(2 * value);
    };
    // The long name sits in the bucket of its whole name, cut to 255 bytes.
    const QByteArray stored = nameAt(qmHash(longName.constData()));
    QCOMPARE(quint8(stored[0]), quint8(255));
    QCOMPARE(stored.mid(1, 255), longName.left(255));
    // The empty context is a real entry: a length byte 0 and a zero byte after it, in a bucket
    // whose offset is not 0.
    QCOMPARE(hex(nameAt(qmHash("")).left(2)), QStringLiteral("00 00"));
    QCOMPARE(pool.size() % 2, 0);
}

void TestTranslator::contextPoolLimit()
{
    // 600 names in buckets of their own, all of even length: each costs its length, its length
    // byte and one zero byte, so the pool ends at 2 + 131070 bytes.
    const int count = 600;
    const int buckets = 1511;
    QList<QByteArray> names;
    QSet<quint32> used;
    const auto bucketOf = [&](const QByteArray &name) { return qmHash(name.constData()) % buckets; };
    for (int i = 0; names.size() < count; ++i) {
        // 135 names cost 218 + 2 bytes and the other 465 cost 216 + 2, which makes 29700 + 101370
        // = 131070. With the two bytes in front the pool is exactly 131072 long, the reach of a
        // 16-bit offset in units of two.
        const int length = names.size() < 135 ? 218 : 216;
        const QByteArray name = (QByteArray::number(i) + '-').leftJustified(length, 'n');
        // The number at the front makes each candidate unique, but its bucket may be taken. Such a
        // name is skipped, since the sum holds only when no two names share a bucket.
        if (used.contains(bucketOf(name)))
            continue;
        // The last name, one byte longer, must still have a bucket of its own.
        if (names.size() == count - 1 && bucketOf(name + 'n') != bucketOf(name) && used.contains(bucketOf(name + 'n')))
            continue;
        used.insert(bucketOf(name));
        names.append(name);
    }

    for (const bool oneMore : { false, true }) {
        Translator translator;
        for (qsizetype i = 0; i < names.size(); ++i) {
            QByteArray name = names[i];
            // One byte more: the pool grows by the byte and a padding byte.
            if (oneMore && i == names.size() - 1)
                name.append('n');
            translator.insertEntry(entry(name.constData(), "s"));
        }
        // The expected warning has to be announced before the save that prints it, and QtTest
        // fails the test when it does not come. The pool would now be 131074 bytes long, so the
        // table is dropped altogether.
        if (oneMore)
            QTest::ignoreMessage(QtWarningMsg, "Translator::squeeze: Too many contexts");
        const QByteArray file = saved(translator, QmSaveCompact);
        if (oneMore) {
            QVERIFY(!hasQmBlock(file, 0x2F));
        } else {
            const QByteArray block = qmBlock(file, 0x2F);
            QCOMPARE(block.size(), 2 + 2 * buckets + 131072);
        }
    }
}

void TestTranslator::findEntryFallsBack_data()
{
    QTest::addColumn<QList<TranslationMessageBase>>("stored");
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QString>("found");

    const auto one = [](const char *source, const char *comment, const char *translation) {
        return entry("Ctx", source, comment, { QString::fromLatin1(translation) });
    };
    QTest::newRow("exact") << QList<TranslationMessageBase> { one("Open", "menu", "exact"), one("Open", "", "bare") }
                           << QByteArray("menu") << "exact";
    // Dropping the comment is tried before dropping the source text: asked for "Open" with "menu",
    // the lookup prefers the bare "Open" to the entry that shares only the comment.
    QTest::newRow("without comment") << QList<TranslationMessageBase> { one("Open", "", "bare"), one("", "menu", "x") }
                                     << QByteArray("menu") << "bare";
    QTest::newRow("without source, same comment")
        << QList<TranslationMessageBase> { one("", "menu", "no source"), one("", "", "nothing") } << QByteArray("menu")
        << "no source";
    QTest::newRow("without source and comment")
        << QList<TranslationMessageBase> { one("", "", "nothing") } << QByteArray("menu") << "nothing";
    // The fallback runs one way. A search without a comment does not find an entry that has one,
    // even if it is the only "Open".
    QTest::newRow("no comment asked, stored with one")
        << QList<TranslationMessageBase> { one("Open", "menu", "exact") } << QByteArray() << "<null>";
    // An entry without source text and comment serves as the last resort for its context, whatever
    // source text is asked for.
    QTest::newRow("no comment asked, no source fallback")
        << QList<TranslationMessageBase> { one("", "", "nothing") } << QByteArray() << "nothing";
    QTest::newRow("other source only") << QList<TranslationMessageBase> { one("Close", "", "close") }
                                       << QByteArray("menu") << "<null>";
}

void TestTranslator::findEntryFallsBack()
{
    QFETCH(QList<TranslationMessageBase>, stored);
    QFETCH(QByteArray, comment);
    QFETCH(QString, found);

    Translator translator;
    for (const TranslationMessageBase &e : stored)
        translator.insertEntry(e);
    // File name and line never decide; a null comment counts as an empty one.
    const TranslationMessageBase result = translator.findEntry(
        "Ctx", "Open", comment.isNull() ? nullptr : comment.constData(), QStringLiteral("other.cpp"), 99);
    QCOMPARE(result.isNull() ? QStringLiteral("<null>") : result.translation(), found);
    QCOMPARE(translator.hasTranslation("Ctx", "Open", comment.isNull() ? nullptr : comment.constData()),
             found != QLatin1String("<null>"));
    // The context never falls back: even the rows with an entry for any source text find nothing
    // under another context.
    QVERIFY(translator.findEntry("Other", "Open", comment.constData()).isNull());
}

void TestTranslator::insertReplacesTranslations()
{
    Translator translator;
    translator.insertEntry(TranslationMessageBase("Ctx", "Open", "", QStringLiteral("a.cpp"), 3, { "Ouvrir" }));
    translator.insertEntry(TranslationMessageBase("Ctx", "Open", "", QStringLiteral("b.cpp"), 7, { "Ouvre", "x" }));
    const QList<TranslationMessageBase> entries = translator.entries();
    // Context, source text and comment are the same, so the second insert takes the place of the
    // first, with its translations, file name and line.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().translations(), (QStringList { "Ouvre", "x" }));
    QCOMPARE(entries.first().fileName(), QStringLiteral("b.cpp"));

    // The entry passed in has another translation and no file name, yet it removes the stored one,
    // because the key alone is compared.
    translator.removeEntry(entry("Ctx", "Open"));
    QVERIFY(translator.entries().isEmpty());
    QVERIFY(translator.isEmpty());
}

void TestTranslator::rulesSurviveClearAndSqueeze()
{
    LanguageChangeCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    {
        // The inner scope ends the translator's life before the final count, so that the event
        // from its destructor is included.
        Translator translator;
        translator.setNumerusRules(QByteArray("\x02\x03\x01"));
        translator.insertEntry(entry("Ctx", "Gone"));
        translator.clear();
        // No event loop runs between clear() and this check, so the event has to be sent at once
        // rather than posted.
        QCOMPARE(counter.count, 1);
        QVERIFY(translator.entries().isEmpty());
        translator.insertEntry(entry("Ctx", "OK"));
        // Squeezing turns the entry into compiled bytes and sends the second event. The save that
        // follows has nothing left to squeeze and adds none, otherwise the total would be 4.
        translator.squeeze(QmSaveFull);
        const QByteArray file = saved(translator, QmSaveFull);
        const QList<QmBlock> blocks = qmBlocks(file);
        // Hash table, messages and rules. The rules were set before clear() and still appear,
        // while "Gone" does not: there is a single record.
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(blocks.last().tag, quint8(0x88));
        QCOMPARE(blocks.last().bytes, QByteArray("\x02\x03\x01"));
        QCOMPARE(qmRecords(qmBlock(file, 0x69)).size(), 1);
    }
    // Clearing sends one; so does squeezing, and so does the destructor.
    QCOMPARE(counter.count, 3);
    QCoreApplication::instance()->removeEventFilter(&counter);
}

void TestTranslator::nothingIsFoundAfterSave()
{
    Translator translator;
    translator.insertEntry(entry("Ctx", "OK", "", { QStringLiteral("Ja") }));
    QVERIFY(translator.hasTranslation("Ctx", "OK", nullptr));
    const QByteArray first = saved(translator, QmSaveFull);
    QVERIFY(translator.findEntry("Ctx", "OK", "").isNull());
    QVERIFY(!translator.hasTranslation("Ctx", "OK", ""));
    // isEmpty() also looks at the compiled bytes, so it stays false although no entry can be
    // looked up.
    QVERIFY(!translator.isEmpty());
    // The compiled bytes stay and are written again.
    QCOMPARE(saved(translator, QmSaveFull), first);
}

void TestTranslator::entryEqualityAndNull()
{
    const TranslationMessageBase open("Ctx", "Open", "", QStringLiteral("a.cpp"), 3, { "Ouvrir" });
    // File name, line and translations play no part when the left side has a source text.
    QVERIFY(open == TranslationMessageBase("Ctx", "Open", "", QStringLiteral("b.cpp"), 9, {}));
    QVERIFY(!(open == TranslationMessageBase("Ctx", "Open", "menu", QStringLiteral("a.cpp"), 3, {})));
    // Without a source text, the same place counts as the same entry; only the left side's
    // source text is looked at.
    const TranslationMessageBase here("Ctx", "", "", QStringLiteral("a.cpp"), 3, {});
    QVERIFY(here == open);
    // The comparison is not symmetric, so the order of the operands must be kept in code that uses
    // it.
    QVERIFY(!(open == here));
    QVERIFY(!(here == TranslationMessageBase("Ctx", "Open", "", QStringLiteral("a.cpp"), 4, {})));

    QVERIFY(TranslationMessageBase().isNull());
    QVERIFY(TranslationMessageBase().translation().isNull());
    // An entry built from null pointers is still an entry; only a default-constructed one is null.
    // This is how findEntry() can report a miss.
    QVERIFY(!TranslationMessageBase(nullptr, nullptr, nullptr, QString(), -1, {}).isNull());

    // An entry without source text answers for its context and comment wherever it is asked.
    Translator translator;
    translator.insertEntry(TranslationMessageBase("Ctx", "", "menu", QStringLiteral("a.cpp"), 3, { "Menu" }));
    QVERIFY(translator.hasEntryAt("Ctx", "menu", QStringLiteral("other.cpp"), 40));
    QVERIFY(!translator.hasEntryAt("Other", "menu", QStringLiteral("a.cpp"), 3));
}

void TestTranslator::saveIntoMissingFolderFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/out.qm"));
    Translator translator;
    translator.insertEntry(entry("Ctx", "OK"));
    QVERIFY(!translator.save(path, QmSaveCompact));
    QVERIFY(!QFile::exists(path));

    const QString good = dir.filePath(QStringLiteral("out.qm"));
    // The failed attempt must not cost the content: a second save to a valid path still writes the
    // one record.
    QVERIFY(translator.save(good, QmSaveCompact));
    QCOMPARE(qmRecords(qmBlock(fileBytes(good), 0x69)).size(), 1);
}

QV_TEST_GUILESS_MAIN(TestTranslator)
#include "tst_Translator.moc"
