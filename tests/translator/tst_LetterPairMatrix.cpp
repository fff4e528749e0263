/*
 * Checks the similarity scores of text pairs and the suggestion lists ranked by them. scores()
 * asks LetterPairMatrix and textSimilarity in both directions and expects the same number.
 * ranking() writes its messages to a .ts file and loads it twice, into a MessageModel and a
 * TranslationCatalog, because the two lists can differ: the editor's offers obsolete messages, the
 * catalogue's does not.
 */
#include "translator/LetterPairMatrix.h"

#include "translator/MessageModel.h"
#include "translator/TranslationCatalog.h"
#include "translator/TsFixture.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets ranking_data use a QList<TsMessage> column.
Q_DECLARE_METATYPE(TsMessage)

namespace {

// Each message gets a context of its own, in ascending order, so that a catalogue's key
// order is the file order as well.
QList<TsMessage> messages(const QList<QStringList> &rows)
{
    QList<TsMessage> result;
    // The numbers are padded to two digits, c00, c01 and so on, so text order equals file order up
    // to a hundred rows. A row may stop early: value() gives an empty string for a missing field,
    // which makes the message finished.
    for (const QStringList &row : rows)
        result.append({ QStringLiteral("c%1").arg(result.size(), 2, 10, QLatin1Char('0')), row.value(0), row.value(1),
                        row.value(2) });
    return result;
}

// Flattens the candidates to "source|translation", so that one comparison checks both their choice
// and their order.
QStringList listed(const QList<GuessCandidate> &candidates)
{
    QStringList result;
    for (const GuessCandidate &candidate : candidates)
        result << candidate.source + QLatin1Char('|') + candidate.translation;
    return result;
}

} // namespace

class tst_LetterPairMatrix : public QObject
{
    Q_OBJECT

private slots:
    void scores_data();
    void scores();
    void ranking_data();
    void ranking();
};

// Scores run up to 1024, the value for texts that count as equal. Most pairs differ in a single
// respect, named by the row.
void tst_LetterPairMatrix::scores_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("case ignored") << "Save" << "save" << 1024;
    QTest::newRow("both empty") << "" << "" << 1024;
    QTest::newRow("one letter more") << "Open file" << "Open files" << 787;
    QTest::newRow("other verb") << "Open file" << "Save file" << 341;
    QTest::newRow("other word") << "File" << "Edit" << 113;
    QTest::newRow("empty against two letters") << "" << "ab" << 146;
    QTest::newRow("same letters, other order") << "cat" << "act" << 146;
    QTest::newRow("repeated pair counted once") << "Print" << "Print..." << 438;
    // This pair and the next are used again in ranking_data, where 189 is left out and 190 is
    // kept.
    QTest::newRow("just under the threshold") << "Open file" << "File new save" << 189;
    QTest::newRow("at the threshold") << "Open file" << "Profile options open" << 190;
    // Outside Latin-1 a character is "?", which shares its class with P.
    QTest::newRow("euro as question mark") << QStringLiteral("\u20acuro") << "Puro" << 1024;
    QTest::newRow("euro against e") << QStringLiteral("\u20ac") << "e" << 341;
    // The upper half repeats the lower one: 0xC9 falls with 0x49, I.
    QTest::newRow("upper half") << QStringLiteral("\u00c9t\u00e9") << "iti" << 1024;
}

// Besides the expected score this checks that a text scores 1024 against itself and that swapping
// the two texts changes nothing.
void tst_LetterPairMatrix::scores()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);

    const LetterPairMatrix matrix(a);
    QCOMPARE(matrix.similarity(b), expected);
    QCOMPARE(matrix.similarity(a), 1024);
    QCOMPARE(LetterPairMatrix(b).similarity(a), expected);
    // toLatin1() turns a character outside Latin-1 into "?", so this path must agree with what the
    // matrix makes of the same character.
    QCOMPARE(textSimilarity(b, a.toLatin1().constData()), expected);
    QCOMPARE(textSimilarity(a, b.toLatin1().constData()), expected);
}

// The editor and catalogue columns hold the expected lists of the two searches; they differ in one
// row, the one with an obsolete message.
void tst_LetterPairMatrix::ranking_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QList<TsMessage>>("file");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("editor");
    QTest::addColumn<QStringList>("catalogue");

    const QStringList kept = { "Profile options open|b" };
    QTest::newRow("189 left out, 190 kept")
        << "Open file" << messages({ { "File new save", "a" }, { "Profile options open", "b" } }) << 5 << kept << kept;

    // "Save file" scores 341, well above the threshold, and is missing only because five better
    // ones fill the list.
    const QStringList best = { "Open file|3", "Open files|5", "Open a file|2", "Open the file|6", "Open folder|4" };
    QTest::newRow("five best of six")
        << "Open file"
        << messages({ { "Save file", "1" }, { "Open a file", "2" }, { "Open file", "3" }, { "Open folder", "4" },
                      { "Open files", "5" }, { "Open the file", "6" } })
        << 5 << best << best;

    const QStringList first = { "Save|1", "Save|2", "Save|3", "Save|4", "Save|5" };
    QTest::newRow("equal scores in file order, sixth not added")
        << "Save"
        << messages({ { "Save", "1" }, { "Save", "2" }, { "Save", "3" }, { "Save", "4" }, { "Save", "5" },
                      { "Save", "6" } })
        << 5 << first << first;

    const QStringList distinct = { "Save|Enregistrer", "Save|Sauver" };
    QTest::newRow("duplicates dropped, other translations kept")
        << "Save" << messages({ { "Save", "Enregistrer" }, { "Save", "Enregistrer" }, { "Save", "Sauver" } }) << 5
        << distinct << distinct;

    // The first five messages would fill the list. The sixth repeats the first and scores 1024
    // against 787 for "Open files"; it is not listed twice, yet e has lost its place, so four
    // remain.
    const QStringList four = { "Open file|a", "Open files|b", "Open files|c", "Open files|d" };
    QTest::newRow("duplicate above the last of a full list")
        << "Open file"
        << messages({ { "Open file", "a" }, { "Open files", "b" }, { "Open files", "c" }, { "Open files", "d" },
                      { "Open files", "e" }, { "Open file", "a" } })
        << 5 << four << four;

    // Unfinished and empty translations are offered by neither search; the obsolete one is offered
    // in the editor alone.
    QTest::newRow("unfinished, empty and obsolete")
        << "Save"
        << messages({ { "Save", "x", "unfinished" }, { "Save", "" }, { "Save", "old", "obsolete" }, { "Save", "ok" } })
        << 5 << QStringList{ "Save|old", "Save|ok" } << QStringList{ "Save|ok" };

    QTest::newRow("maximum 0") << "Save" << messages({ { "Save", "1" } }) << 0 << QStringList() << QStringList();
    QTest::newRow("maximum -1") << "Save" << messages({ { "Save", "1" } }) << -1 << QStringList() << QStringList();
    // "Sav" comes first in the file but scores lower, and of the two equal entries the earlier one
    // wins.
    QTest::newRow("maximum 1")
        << "Save" << messages({ { "Sav", "1" }, { "Save", "2" }, { "Save", "3" } }) << 1 << QStringList{ "Save|2" }
        << QStringList{ "Save|2" };
}

void tst_LetterPairMatrix::ranking()
{
    QFETCH(QString, reference);
    QFETCH(QList<TsMessage>, file);
    QFETCH(int, maximum);
    QFETCH(QStringList, editor);
    QFETCH(QStringList, catalogue);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app_fr.ts"));
    QVERIFY(writeTs(path, "fr", file));
    // Kept in a variable because constData() points into it during both searches.
    const QByteArray latin1 = reference.toLatin1();

    MessageModel model;
    QVERIFY(model.load(path));
    QCOMPARE(listed(findSimilarTranslations(MessageIterator(&model), latin1.constData(), maximum)), editor);

    TranslationCatalog catalog;
    QVERIFY(catalog.load(path));
    // Same file, reference and maximum as above, so a difference can only come from the search or
    // the way the file was loaded.
    QCOMPARE(listed(similarCandidates(catalog, latin1.constData(), maximum)), catalogue);
}

QV_TEST_MAIN(tst_LetterPairMatrix)
#include "tst_LetterPairMatrix.moc"
