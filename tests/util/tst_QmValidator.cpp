/*
 * Checks that QmValidator accepts sound compiled catalogues, reports the expected problem for
 * damaged ones, and finds and follows the catalogues a file depends on. Most inputs start as a
 * small catalogue saved in memory by the program's own writer. blockAt() walks its tagged blocks
 * to locate one, and put32() and put16() overwrite numbers there. Each damage row carries a
 * function that alters a freshly made catalogue before the validator reads it, while sound
 * catalogues must also load in QTranslator. The dependency test writes its variants into a
 * temporary folder, because there the lookup by name matters as well as the bytes.
 */
#include "util/QmValidator.h"

#include "FileBytes.h"
#include "translator/Translator.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <functional>

namespace {

using Tamper = std::function<void(QByteArray &)>;

// Where the bytes of the first block of that kind start, and its length; -1 when there is none.
qsizetype blockAt(const QByteArray &file, uchar tag, quint32 *length = nullptr)
{
    // The blocks follow the 16 bytes of magic. Each has a one-byte tag, a four-byte big-endian
    // length and then its content.
    qsizetype at = 16;
    while (at + 5 <= file.size()) {
        const quint32 size = qFromBigEndian<quint32>(file.constData() + at + 1);
        if (uchar(file.at(at)) == tag) {
            // This is the length as stated in the file; it is not compared with what the file
            // really holds.
            if (length)
                *length = size;
            // The result points at the content, so callers reach the length field at result - 4
            // and the tag at result - 5.
            return at + 5;
        }
        // A block at 16 with 24 bytes of content puts the next tag at 16 + 5 + 24 = 45.
        at += 5 + size;
    }
    return -1;
}

// Overwrites four bytes in place, in the byte order of the file. The caller must pass a position
// with four bytes behind it, so a -1 from blockAt() must not get here. The non-const data()
// detaches a shared array first, which leaves other copies of the catalogue unchanged.
void put32(QByteArray &file, qsizetype at, quint32 value)
{
    qToBigEndian(value, file.data() + at);
}

void put16(QByteArray &file, qsizetype at, quint16 value)
{
    qToBigEndian(value, file.data() + at);
}

// A catalogue of the program's own writer, with a context table: two contexts, three messages.
QByteArray ownCatalogue(QmSaveMode mode)
{
    Translator translator;
    translator.insertEntry(TranslationMessageBase("Dialog", "Open", "", QString(), -1, {QStringLiteral("Ouvrir")}));
    translator.insertEntry(TranslationMessageBase("Dialog", "Close", "menu", QString(), -1, {QStringLiteral("Fermer")}));
    translator.insertEntry(TranslationMessageBase("Main", "Quit", "", QString(), -1, {QStringLiteral("Quitter")}));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    translator.save(&buffer, mode);
    return buffer.data();
}

} // namespace

// QtTest keeps the values of a data column as meta types, so the function type must be declared as
// one before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(Tamper)

// Damaged catalogues are told apart from sound ones before the toolkit's translator reads them.
class TestQmValidator : public QObject
{
    Q_OBJECT

private slots:
    void soundCataloguesPass_data();
    void soundCataloguesPass();
    void damagedCataloguesAreRefused_data();
    void damagedCataloguesAreRefused();
    void dependencies();
};

void TestQmValidator::soundCataloguesPass_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("own writer, compact") << ownCatalogue(QmSaveCompact);
    QTest::newRow("own writer, full") << ownCatalogue(QmSaveFull);
    QTest::newRow("lrelease") << fileBytes(QStringLiteral(QV_BUILD_DIR "/tests/languages/app_fr.qm"));
    QTest::newRow("empty, compact") << fileBytes(QStringLiteral(QV_TEST_DATA "/../../translator/data/empty_compact.qm"));
    QTest::newRow("magic alone") << fileBytes(QStringLiteral(QV_TEST_DATA "/../../translator/data/empty_full.qm"));
}

void TestQmValidator::soundCataloguesPass()
{
    QFETCH(QByteArray, bytes);
    // Checked first, so that an unusable input file fails here and does not look like a wrong
    // verdict of the validator.
    QVERIFY(bytes.size() >= 16 && bytes != "<missing>");
    QCOMPARE(QmValidator::problem(bytes), QString());
    QTranslator translator;
    // This overload of load() does not copy the data, so the bytes must outlive the translator;
    // declared earlier, they are destroyed later.
    QVERIFY(translator.load(reinterpret_cast<const uchar *>(bytes.constData()), int(bytes.size())));
}

void TestQmValidator::damagedCataloguesAreRefused_data()
{
    QTest::addColumn<Tamper>("tamper");
    QTest::addColumn<QString>("problem");

    QTest::newRow("no magic") << Tamper([](QByteArray &f) { f[0] = 'x'; }) << "it is no compiled catalogue";
    QTest::newRow("shorter than the magic") << Tamper([](QByteArray &f) { f.truncate(10); })
                                            << "it is no compiled catalogue";
    // The last block keeps its stated length but loses three bytes of content.
    QTest::newRow("truncated") << Tamper([](QByteArray &f) { f.chop(3); }) << "a block runs past the end of the file";
    QTest::newRow("block longer than the file")
        << Tamper([](QByteArray &f) { put32(f, blockAt(f, 0x69) - 4, 0x7FFFFFF0); })
        << "a block runs past the end of the file";
    QTest::newRow("zero buckets") << Tamper([](QByteArray &f) { put16(f, blockAt(f, 0x2F), 0); })
                                  << "the context table has no buckets";
    // 65535 buckets of two bytes, after the two-byte count, would need 131072 bytes.
    QTest::newRow("bucket table past its block")
        << Tamper([](QByteArray &f) { put16(f, blockAt(f, 0x2F), 0xFFFF); }) << "the context table runs past its block";
    QTest::newRow("bucket pointing past the table") << Tamper([](QByteArray &f) {
        const qsizetype table = blockAt(f, 0x2F);
        // The slots start behind the two-byte count, 151 of them with two bytes each. Slots
        // holding zero stay as they are, so only those in use are redirected.
        for (qsizetype at = table + 2; at < table + 2 + 2 * 151; at += 2)
            if (f.at(at) || f.at(at + 1))
                put16(f, at, 0xFFFF);
    }) << "a context name lies past the context table";
    QTest::newRow("offset past the end") << Tamper([](QByteArray &f) {
        quint32 length = 0;
        blockAt(f, 0x69, &length);
        put32(f, blockAt(f, 0x42) + 4, length + 1000);
    }) << "a message offset lies outside the messages";
    // Table entries take eight bytes, with the message offset in the second four, so + 12 is the
    // offset of the second entry. An offset equal to the length is the smallest one that must be
    // refused: valid ones end at length - 1.
    QTest::newRow("offset at the end") << Tamper([](QByteArray &f) {
        quint32 length = 0;
        blockAt(f, 0x69, &length);
        put32(f, blockAt(f, 0x42) + 12, length);
    }) << "a message offset lies outside the messages";
    // Only the tag changes. The length stays right, so the walk over the blocks still succeeds,
    // but the offsets no longer have a messages block to point into.
    QTest::newRow("no messages for the table") << Tamper([](QByteArray &f) { f[blockAt(f, 0x69) - 5] = char(0x55); })
                                               << "a message offset lies outside the messages";
    // The first message field starts with a one-byte tag, so its length lies at + 1.
    QTest::newRow("translation longer than the messages")
        << Tamper([](QByteArray &f) { put32(f, blockAt(f, 0x69) + 1, 0x7FFFFFFE); })
        << "a message field runs past the messages";
    QTest::newRow("table cut inside an entry")
        << Tamper([](QByteArray &f) {
               // The table loses half of its last entry, which follows as a second table of four
               // bytes; the later table of a kind is the one read.
               const qsizetype table = blockAt(f, 0x42);
               quint32 length = 0;
               blockAt(f, 0x42, &length);
               // With a table of 24 bytes, the first part keeps 20 and the new five-byte header
               // goes in at table + 20, leaving the last four bytes as the second table. All block
               // lengths still add up, so the block walk finds nothing to refuse.
               put32(f, table - 4, length - 4);
               f.insert(table + length - 4, QByteArray("\x42\x00\x00\x00\x04", 5));
           })
        << "the message table is cut";
}

void TestQmValidator::damagedCataloguesAreRefused()
{
    QFETCH(Tamper, tamper);
    QFETCH(QString, problem);
    QByteArray bytes = ownCatalogue(QmSaveCompact);
    // The tamper functions write relative to these positions without checking them; a block not
    // found would send their writes to the wrong place.
    QVERIFY(blockAt(bytes, 0x2F) > 0 && blockAt(bytes, 0x42) > 0 && blockAt(bytes, 0x69) > 0);
    tamper(bytes);
    // The exact text is compared, so a catalogue refused for some other reason fails the row.
    QCOMPARE(QmValidator::problem(bytes), problem);
}

void TestQmValidator::dependencies()
{
    QTemporaryDir dir;
    const QByteArray sound = ownCatalogue(QmSaveCompact);
    // A block of dependencies: each name as a serialised string.
    const auto dependingOn = [&](const QStringList &names) {
        QByteArray list;
        QDataStream stream(&list, QIODevice::WriteOnly);
        // QDataStream writes a string as a four-byte length in bytes and then UTF-16, so "base_fr"
        // takes 4 + 14 = 18 bytes.
        for (const QString &name : names)
            stream << name;
        QByteArray file = sound;
        file += char(0x96);
        QByteArray length(4, '\0');
        qToBigEndian(quint32(list.size()), length.data());
        return file + length + list;
    };
    QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("base_fr.qm")), sound));
    QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("good_fr.qm")), dependingOn({QStringLiteral("base_fr")})));
    QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("self_fr.qm")), dependingOn({QStringLiteral("self_fr")})));
    QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("lost_fr.qm")), dependingOn({QStringLiteral("gone")})));
    QByteArray zero = sound;
    put16(zero, blockAt(zero, 0x2F), 0);
    QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("zero_fr.qm")), zero));
    QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("bad_fr.qm")), dependingOn({QStringLiteral("zero_fr")})));
    QByteArray cut = dependingOn({QStringLiteral("base_fr")});
    cut.chop(1);
    // The stated length shrinks with the content, from 18 to 17. Otherwise the block would run
    // past the end of the file, and that problem would be reported instead of the cut list.
    put32(cut, blockAt(cut, 0x96) - 4, quint32(cut.size() - blockAt(cut, 0x96)));

    // Neither "a" nor "b" exists: problem() judges the bytes alone, while fileProblem() also looks
    // up the names.
    QCOMPARE(QmValidator::problem(dependingOn({QStringLiteral("a"), QStringLiteral("b")})), QString());
    QCOMPARE(QmValidator::problem(cut), QStringLiteral("the list of catalogues it depends on is cut"));
    QCOMPARE(QmValidator::fileProblem(dir.filePath(QStringLiteral("good_fr.qm")), dir.path()), QString());
    QCOMPARE(QmValidator::fileProblem(dir.filePath(QStringLiteral("self_fr.qm")), dir.path()),
             QStringLiteral("%1 it depends on: its dependencies loop or run too deep")
                 .arg(dir.filePath(QStringLiteral("self_fr.qm"))));
    QCOMPARE(QmValidator::fileProblem(dir.filePath(QStringLiteral("lost_fr.qm")), dir.path()),
             QStringLiteral("the catalogue gone it depends on is missing"));
    // A problem inside a dependency is reported with the path of that dependency, not of the file
    // asked about.
    QCOMPARE(QmValidator::fileProblem(dir.filePath(QStringLiteral("bad_fr.qm")), dir.path()),
             QStringLiteral("%1 it depends on: the context table has no buckets")
                 .arg(dir.filePath(QStringLiteral("zero_fr.qm"))));
    QCOMPARE(QmValidator::fileProblem(dir.filePath(QStringLiteral("none.qm")), dir.path()),
             QStringLiteral("it cannot be read"));

    // Looked up as the translator does: with ".qm", as given, then cut at "_" or ".".
    QCOMPARE(QmValidator::findCatalogue(QStringLiteral("base_fr"), dir.path()), dir.filePath(QStringLiteral("base_fr.qm")));
    QCOMPARE(QmValidator::findCatalogue(QStringLiteral("base_fr.qm"), dir.path()),
             dir.filePath(QStringLiteral("base_fr.qm")));
    // There is no base_fr_CA.qm here, so the name is shortened at its last "_" and base_fr.qm is
    // found.
    QCOMPARE(QmValidator::findCatalogue(QStringLiteral("base_fr_CA"), dir.path()),
             dir.filePath(QStringLiteral("base_fr.qm")));
    // A name with an absolute path is found there, whatever folder is given.
    QCOMPARE(QmValidator::findCatalogue(dir.filePath(QStringLiteral("good_fr")), QStringLiteral("/elsewhere")),
             dir.filePath(QStringLiteral("good_fr.qm")));
    QCOMPARE(QmValidator::findCatalogue(QStringLiteral("gone"), dir.path()), QString());
}

QV_TEST_GUILESS_MAIN(TestQmValidator)
#include "tst_QmValidator.moc"
