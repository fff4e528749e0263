// The form header is generated for this test too, as the window holds the form.
#include "ui_UITraductor.h"

#include "translator/UITraductor.h"

#include "translator/ExchangeDialogs.h"

#include "support/FileBytes.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using Texts = QMap<QString, QString>;

namespace {

// Fills in only the translations; the other members of each entry keep their defaults.
ExchangeMap exchangeMap(const Texts &texts)
{
    ExchangeMap map;
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        map[it.key()].translation = it.value();
    return map;
}

// The reverse of exchangeMap(). It drops the counters, which is why readBack() checks them before
// calling it.
Texts texts(const ExchangeMap &map)
{
    Texts result;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        result.insert(it.key(), it->translation);
    return result;
}

} // namespace

// Checks the two file formats on their own by calling the editor's read and write methods
// directly, without setting up languages, folders or the window. The writers are given a path and
// their output is compared byte by byte. The readers ask for their file with a chooser, so
// readBack() stores the bytes, answers the chooser and turns the result into a plain map. The data
// tables fix how quoting, line ends, empty fields and damaged input are treated.
class tst_UITraductorExchangeFormats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void csvWriter_data();
    void csvWriter();
    void csvRoundTrip();
    void csvReader_data();
    void csvReader();
    void textWriterEscapes();
    void textReader_data();
    void textReader();
    void openFailures();

private:
    // Reports a problem as a map with a telltale key such as "not read", so the caller's
    // comparison fails and prints the reason.
    Texts readBack(bool csv, const QByteArray &bytes);
    QString path(const QString &name) const { return m_root.filePath(name); }

    // It is not emptied between tests, so no test may write the "missing" files that
    // openFailures() relies on.
    QTemporaryDir m_root;
    QPointer<UITraductor> m_editor;
};

void tst_UITraductorExchangeFormats::init()
{
    m_editor = new UITraductor(nullptr);
}

void tst_UITraductorExchangeFormats::cleanup()
{
    delete m_editor;
}

Texts tst_UITraductorExchangeFormats::readBack(bool csv, const QByteArray &bytes)
{
    const QString file = path(csv ? "in.csv" : "in.txt");
    if (!writeFileBytes(file, bytes))
        return { { "unwritable", "" } };
    ExchangeDialogs dialogs({ file });
    ExchangeMap map;
    // A leftover entry: a successful read has to replace the content of the map, otherwise "stale"
    // shows up in the result.
    map[QStringLiteral("stale")].translation = QStringLiteral("gone");
    const bool read = csv ? m_editor->readCsvFile(false, map) : m_editor->readTextFile(false, map);
    // A box counts as a failure even when the method returns true, so a good read must be silent.
    if (!read || !dialogs.boxes.isEmpty())
        return { { "not read", dialogs.boxes.join(',') } };
    // The counter belongs to the export; entries that come from a file must leave it at 0.
    for (const ExchangeEntry &entry : std::as_const(map)) {
        if (entry.count != 0)
            return { { "counted", "" } };
    }
    return texts(map);
}

void tst_UITraductorExchangeFormats::csvWriter_data()
{
    QTest::addColumn<Texts>("map");
    QTest::addColumn<QByteArray>("bytes");

    // Each field is quoted and inner quotation marks are doubled, so a "b" becomes "a ""b""".
    // "Open" precedes it because capitals sort before small letters.
    QTest::newRow("quotes and empty") << Texts { { "Open", "Ouvrir" }, { "a \"b\"", "" } }
                                      << QByteArray("\"Open\",\"Ouvrir\"\n\"a \"\"b\"\"\",\"\"\n");
    // Four marks in a row: the opening one, the doubled content and the closing one.
    QTest::newRow("one quotation mark") << Texts { { "\"", "x" } } << QByteArray("\"\"\"\",\"x\"\n");
    // A line feed is written as it is. Only the quotes around it tell a reader that the record
    // goes on.
    QTest::newRow("line feed") << Texts { { "k", "one\ntwo" } } << QByteArray("\"k\",\"one\ntwo\"\n");
    QTest::newRow("placeholder text kept") << Texts { { "*|SEP|*", "ü" } } << QByteArray("\"*|SEP|*\",\"ü\"\n");
    QTest::newRow("empty map") << Texts {} << QByteArray();
}

void tst_UITraductorExchangeFormats::csvWriter()
{
    QFETCH(Texts, map);
    QFETCH(QByteArray, bytes);
    // Over an older, longer file.
    QVERIFY(writeFileBytes(path("out.csv"), QByteArray(200, 'x')));
    ExchangeDialogs dialogs;
    QVERIFY(m_editor->writeCsvFile(path("out.csv"), exchangeMap(map)));
    QCOMPARE(fileBytes(path("out.csv")), bytes);
    QVERIFY(dialogs.boxes.isEmpty());
}

void tst_UITraductorExchangeFormats::csvRoundTrip()
{
    // The texts contain what could be mistaken for structure: separators, quotes, line ends and
    // outer blanks. " padded " keeps its blanks because they lie inside the quotes.
    const Texts map { { "say \"hi\"", "dis \"\"salut\"\"" }, { "a, b", "a,,b" }, { ",,", "\",,\"" },
                      { "*|SEP|*", "x*|SEP|*y" }, { "two\nlines", "deux\r\nlignes" }, { "\"", "" },
                      { " padded ", "  " }, { "Open", "Öffnen →" } };
    QVERIFY(m_editor->writeCsvFile(path("round.csv"), exchangeMap(map)));
    QCOMPARE(readBack(true, fileBytes(path("round.csv"))), map);
}

void tst_UITraductorExchangeFormats::csvReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Texts>("expected");

    // Covers a byte order mark, unquoted fields, a third column that is ignored, and a last record
    // without a line end, which still counts.
    QTest::newRow("spreadsheet") << QByteArray("\xEF\xBB\xBFOpen,Ouvrir,third\r\nSave all,Tout enregistrer")
                                 << Texts { { "Open", "Ouvrir" }, { "Save all", "Tout enregistrer" } };
    QTest::newRow("blanks around quoted fields") << QByteArray("  \"a b\" ,\t\"c\"  \r\n")
                                                 << Texts { { "a b", "c" } };
    // A record needs two fields and a key that is not blank. Of two records with the same key the
    // later one wins.
    QTest::newRow("skipped records and a later key")
        << QByteArray("\"alone\"\n\"\",\"empty key\"\n\"  \",\"blank key\"\n\n\"k\",\"1\"\n\"k\",\"2\"\n")
        << Texts { { "k", "2" } };
    // An empty second field is a valid record, unlike a second field that is absent.
    QTest::newRow("empty translation") << QByteArray("\"k\",\"\"\nm,\n") << Texts { { "k", "" }, { "m", "" } };
    // Builds little-endian UTF-16 by hand: the mark FF FE, then each character as its low byte and
    // a zero. The read is expected to succeed with nothing found, not to report an error.
    QByteArray utf16 = QByteArray("\xFF\xFE", 2);
    for (const QChar c : QStringLiteral("\"a\",\"b\"\n"))
        utf16 += QByteArray(1, char(c.unicode())) + QByteArray(1, '\0');
    QTest::newRow("UTF-16") << utf16 << Texts {};
    // The size is passed because the constructor would otherwise stop at the first NUL. What
    // follows the NUL in the file is ignored.
    QTest::newRow("after a NUL") << QByteArray("\"a\",\"b\"\n\0\"c\",\"d\"\n", 18) << Texts { { "a", "b" } };
    // Without a closing quote the field runs to the end of the data, line feed included.
    QTest::newRow("unterminated quote") << QByteArray("\"a\",\"b\nc") << Texts { { "a", "b\nc" } };
}

void tst_UITraductorExchangeFormats::csvReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Texts, expected);
    QCOMPARE(readBack(true, bytes), expected);
}

void tst_UITraductorExchangeFormats::textWriterEscapes()
{
    // Line feeds and tabs are written as backslash sequences, which keeps each entry on one line.
    // A backslash in the text is not doubled.
    const Texts map { { "Line1\nLine2", "T\tX" }, { "a", "b=c\\" } };
    QVERIFY(m_editor->writeTextFile(path("out.txt"), exchangeMap(map)));
    QCOMPARE(fileBytes(path("out.txt")), QByteArray("Line1\\nLine2=T\\tX\na=b=c\\\n"));
    QVERIFY(m_editor->writeTextFile(path("empty.txt"), {}));
    QCOMPARE(fileBytes(path("empty.txt")), QByteArray());

    WarningLog warnings;
    // "=" inside a text does not come back: the format splits at it.
    QCOMPARE(readBack(false, fileBytes(path("out.txt"))), (Texts { { "Line1\nLine2", "T\tX" }, { "a", "b" } }));
    // The logged line is quoted, which doubles its single backslash; the C++ literal doubles each
    // of those again.
    QCOMPARE(warnings.lines(), QStringList { "More than one = in the imported line: \"a=b=c\\\\\"" });
}

void tst_UITraductorExchangeFormats::textReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Texts>("expected");
    QTest::addColumn<bool>("warned");

    QTest::newRow("CR LF") << QByteArray("a=b\r\nc=d\r\n") << Texts { { "a", "b" }, { "c", "d" } } << false;
    // Only lines ended by a line feed count, so "c=d" is dropped. The CSV reader does accept such
    // a last record.
    QTest::newRow("last line without LF") << QByteArray("a=b\nc=d") << Texts { { "a", "b" } } << false;
    QTest::newRow("no LF at all") << QByteArray("a=b") << Texts {} << false;
    QTest::newRow("without =") << QByteArray("plain text\n") << Texts { { "plain text", "" } } << false;
    // Empty parts around "=" are skipped. "=text" has one part, which becomes the key; "a==b" has
    // two and raises no warning; "a=b=c" has three, so the first two are kept and a warning is
    // logged.
    QTest::newRow("leading =") << QByteArray("=text\n") << Texts { { "text", "" } } << false;
    QTest::newRow("==") << QByteArray("a==b\n") << Texts { { "a", "b" } } << false;
    QTest::newRow("three texts") << QByteArray("a=b=c\n") << Texts { { "a", "b" } } << true;
    QTest::newRow("literal backslash-n") << QByteArray("a\\nb=c\\td\n") << Texts { { "a\nb", "c\td" } } << false;
    // One CR before the line feed belongs to the line end; a second one is part of the text.
    QTest::newRow("final CR") << QByteArray("k=T\r\r\n") << Texts { { "k", "T\r" } } << false;
    QTest::newRow("final CR lost") << QByteArray("k=T\r\n") << Texts { { "k", "T" } } << false;
    // An empty line gives an entry with an empty key, whereas the CSV reader skips empty keys.
    QTest::newRow("empty line") << QByteArray("\n") << Texts { { "", "" } } << false;
    QTest::newRow("later duplicate") << QByteArray("k=1\nk=2\n") << Texts { { "k", "2" } } << false;
    // The size 9 is 4 bytes for the first line, 1 for the NUL and 4 for the second line.
    QTest::newRow("after a NUL") << QByteArray("a=b\n\0c=d\n", 9) << Texts { { "a", "b" } } << false;
}

void tst_UITraductorExchangeFormats::textReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Texts, expected);
    QFETCH(bool, warned);
    WarningLog warnings;
    QCOMPARE(readBack(false, bytes), expected);
    QCOMPARE(!warnings.lines().isEmpty(), warned);
}

void tst_UITraductorExchangeFormats::openFailures()
{
    // Two paths suffice, since only the readers open a chooser.
    ExchangeDialogs dialogs({ path("missing.csv"), path("missing.txt") });
    ExchangeMap map;
    map[QStringLiteral("kept")].translation = QStringLiteral("k");
    QVERIFY(!m_editor->readCsvFile(true, map));
    QVERIFY(!m_editor->readTextFile(true, map));
    // The map is cleared only after the file has been opened, so a failed read leaves the caller's
    // entries in place.
    QCOMPARE(texts(map), (Texts { { "kept", "k" } }));
    // The writers do not create missing folders; they show a box and return false.
    QVERIFY(!m_editor->writeCsvFile(path("no/such/folder/out.csv"), map));
    QVERIFY(!m_editor->writeTextFile(path("no/such/folder/out.txt"), map));
    QCOMPARE(dialogs.boxes, (QStringList { "CSV Import...|Can't open file for reading, cancel.",
                                           "Text Import...|Can't open file for reading, cancel.",
                                           "CSV Export...|Can't open file for writing, cancel.",
                                           "Text Export...|Can't open file for writing, cancel." }));
}

QV_TEST_MAIN(tst_UITraductorExchangeFormats)
#include "tst_UITraductorExchangeFormats.moc"
