/*
 * Checks the TS files that TranslationCatalog writes, first against golden files byte by byte,
 * then by what other readers make of them: its own loader, a Python XML check, lconvert, lrelease
 * and QTranslator. The helpers build catalogues in memory, and the tests save them into a
 * temporary folder of their own. Output with one right form is compared as bytes through
 * COMPARE_BYTES; where the other tool may lay the file out differently, decoded messages or two
 * renderings by that same tool are compared instead. Source locations depend on the folder, so a
 * catalogue is filled with paths under the folder it is saved in.
 */
#include "translator/TranslationCatalog.h"
#include "translator/TsWriter.h"

#include "support/FileBytes.h"
#include "support/ProcessWait.h"
#include "translator/PeerTools.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Names the first line where the bytes differ; empty when they are equal.
QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return QString();
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QByteArray left = a.value(i, "<none>");
        const QByteArray right = e.value(i, "<none>");
        // Percent-encoding makes control and non-ASCII bytes visible, a tab as %09, while the
        // listed markup characters stay readable. Both texts go into one arg() call, which fills
        // %2 and %3 in a single pass; with chained calls a "%3" inside the written line would be
        // taken for a place marker.
        if (left != right)
            return QStringLiteral("line %1 differs:\n  written: %2\n expected: %3")
                .arg(i + 1)
                .arg(QString::fromLatin1(left.toPercentEncoding(" <>/=\"&;#%")),
                     QString::fromLatin1(right.toPercentEncoding(" <>/=\"&;#%")));
    }
    return QStringLiteral("the files differ");
}

// A macro because QFAIL returns from the function it is expanded in, which must be the test
// itself; inside a helper function the test would carry on after the failure. The loop that runs
// once makes it a single statement, and each argument is evaluated once. An argument must not
// mention a variable called difference, as the local one would hide it.
#define COMPARE_BYTES(actual, expected)                                                                      \
    do {                                                                                                     \
        const QString difference = firstDifference((actual), (expected));                                    \
        if (!difference.isEmpty())                                                                           \
            QFAIL(qPrintable(difference));                                                                   \
    } while (false)

// The catalogue that each golden file holds; folder is where it is saved.
void fill(const QString &name, TranslationCatalog &catalog, const QString &folder)
{
    // A name without a branch leaves the catalogue untouched, which is what empty.ts relies on. A
    // new golden file with content needs a branch here as well as an entry in goldenNames(), or it
    // is compared with an empty catalogue.
    if (name == QLatin1String("empty_de.ts")) {
        catalog.setLanguage(QStringLiteral("de"));
    } else if (name == QLatin1String("codec_utf8.ts")) {
        catalog.setCodec("UTF-8");
    } else if (name == QLatin1String("states.ts")) {
        catalog.setLanguage(QStringLiteral("fr"));
        // The three obsolete messages differ in their translations: one empty string, no string at
        // all, and a real text.
        catalog.insert(message("Dialog", "Gone", { "" }, TranslationMessage::Obsolete));
        catalog.insert(message("Dialog", "Gone too", {}, TranslationMessage::Obsolete));
        catalog.insert(message("Dialog", "Old", { "Ancien" }, TranslationMessage::Obsolete));
        catalog.insert(message("Dialog", "New", {}, TranslationMessage::Unfinished));
        catalog.insert(message("Dialog", "Done", { "Fait" }));
    } else if (name == QLatin1String("plural_de.ts") || name == QLatin1String("plural_unknown.ts")) {
        const bool known = name == QLatin1String("plural_de.ts");
        catalog.setLanguage(known ? QStringLiteral("de") : QStringLiteral("sg"));
        // The same three forms are stored for both languages. German has two plural forms, so
        // "extra" is one too many there, while no rule is known for sg.
        TranslationMessage m = message("Files", "%n file(s)", { "%n Datei", "%n Dateien", "extra" },
                                       known ? TranslationMessage::Finished : TranslationMessage::Unfinished);
        m.setPlural(true);
        catalog.insert(m);
    } else if (name == QLatin1String("escapes.ts")) {
        catalog.setLanguage(QStringLiteral("fr"));
        catalog.insert(message("Text", "Fish & Chips <b> \"x\" 'y' Esc\x1b", { "a\tb\nc" }));
    } else if (name == QLatin1String("encodings.ts")) {
        catalog.setLanguage(QStringLiteral("fr"));
        // The same word is stored twice with the same translation, here as the single byte E9 and
        // below as the UTF-8 pair C3 A9 with the utf8 flag set. This one also ends in the control
        // character 7F.
        catalog.insert(message("Menu", "caf\xE9\x7F", { QStringLiteral("café") }));
        catalog.insert(TranslationMessage("Menu", "caf\xC3\xA9", "", QString(), -1, { QStringLiteral("café") }, true,
                                          TranslationMessage::Finished));
    } else if (name == QLatin1String("ordering.ts")) {
        catalog.setLanguage(QStringLiteral("fr"));
        // Contexts and sources go in against alphabetical order, Zeta before Alpha and a2 before
        // a1, so insertion order and sorted order would give different files.
        catalog.insert(message("Zeta", "z1", { "Z1" }));
        catalog.insert(message("Alpha", "a2", { "A2" }));
        catalog.insert(message("Alpha", "a1", { "A1" }, TranslationMessage::Finished, "verb"));
        // The comment on a whole context travels as an ordinary message: its source is
        // kContextCommentSource, the text sits in the comment field, and there are no
        // translations.
        catalog.insert(TranslationMessage("Alpha", kContextCommentSource, "Main window", QString(), 0, {}));
        // An obsolete context comment is dropped.
        catalog.insert(TranslationMessage("Zeta", kContextCommentSource, "Old comment", QString(), 0, {}, false,
                                          TranslationMessage::Obsolete));
    } else if (name == QLatin1String("locations.ts")) {
        catalog.setLanguage(QStringLiteral("fr"));
        // File names are built from the folder the catalogue is saved in, because they are written
        // relative to it; otherwise the changing temporary path would end up in the bytes. The
        // three messages cover a file with a line, a line without a file, and a file with line -1.
        catalog.insert(TranslationMessage("Loc", "located", "", folder + QStringLiteral("/sub/a.cpp"), 10, { "L" }, false,
                                          TranslationMessage::Finished));
        catalog.insert(TranslationMessage("Loc", "no file", "", QString(), 5, { "N" }, false,
                                          TranslationMessage::Finished));
        catalog.insert(TranslationMessage("Loc", "no line", "", folder + QStringLiteral("/b.cpp"), -1, { "M" }, false,
                                          TranslationMessage::Finished));
    }
}

QStringList goldenNames()
{
    // Feeds both the write test and the read-back test, so each name needs a golden file that can
    // be built by fill() and also survives a load and save.
    return { "empty_de.ts", "empty.ts", "codec_utf8.ts", "states.ts", "plural_de.ts", "plural_unknown.ts",
             "escapes.ts", "encodings.ts", "ordering.ts", "locations.ts" };
}

// The other tool's own rendering of a file, contexts sorted: what it understood of it.
QByteArray asSeenByLconvert(const QString &path, const QString &output)
{
    // A failed run comes back as text starting with "<lconvert failed" instead of stopping the
    // test. The caller has to look for that prefix on at least one side, as two failures with the
    // same error text would compare equal. Sorting the contexts takes their order in the input out
    // of the comparison.
    QProcess process;
    QvTest::startHelper(process, lconvert(), { "-sort-contexts", "-i", path, "-o", output });
    if (!QvTest::waitForProcess(process) || process.exitCode() != 0)
        return "<lconvert failed: " + process.readAllStandardError() + '>';
    return fileBytes(output);
}

// Every value of every message, texts decoded, locations relative to the folder, sorted.
QStringList describeAll(const TranslationCatalog &catalog, const QDir &folder)
{
    QStringList result;
    // Builds one line per message with the fields joined by bars. Texts are decoded by the
    // message's own utf8 flag and the flag itself is left out, so a message that another tool
    // stored in a different encoding still compares equal if it reads the same. The final sort
    // removes any dependence on message order.
    for (const TranslationMessage &m : catalog.messages()) {
        const QString location =
            m.lineNumber() < 0 ? QString() : folder.relativeFilePath(m.fileName()) + QLatin1Char(':') + QString::number(m.lineNumber());
        result << QStringList{ catalog.toUnicode(m.context(), m.utf8()), catalog.toUnicode(m.sourceText(), m.utf8()),
                               catalog.toUnicode(m.comment(), m.utf8()), m.translations().join(QLatin1Char('/')),
                               QString::number(int(m.type())), m.isPlural() ? QStringLiteral("P") : QStringLiteral("S"),
                               location, m.oldSourceText() }
                      .join(QLatin1Char('|'));
    }
    result.sort();
    return result;
}

// What the other tools must carry through: non-ASCII and control characters in contexts,
// sources, comments, translations and locations, plural forms, an old source, every type and
// a text that is not UTF-8.
void fillForPeers(TranslationCatalog &catalog, const QString &folder)
{
    catalog.setLanguage(QStringLiteral("pl"));
    // The source literal is split after \x9f because a hex escape takes in every hex digit that
    // follows, and the "e" of "Ende" spelling here would become part of it.
    catalog.insert(TranslationMessage("Caf\xc3\xa9 \xd0\x96", "Gr\xc3\xbc\xc3\x9f" "e\x1b[1m\tEnde\rx",
                                      "Hinweis \xc3\xa9\x02", folder + QStringLiteral("/src/é/ж.cpp"), 12,
                                      { QStringLiteral("Cześć\x1b\tkoniec\r\nlinia") }, true,
                                      TranslationMessage::Finished));
    // Polish has three plural forms, and all three are filled in. The message is unfinished and
    // carries an old source text, with a control character in both the last form and the old
    // source.
    TranslationMessage plural("Caf\xc3\xa9 \xd0\x96", "%n plik(\xc3\xb3w) \xd0\xb6", "",
                              folder + QStringLiteral("/src/a b.cpp"), 3,
                              { QStringLiteral("%n plik"), QStringLiteral("%n pliki ж"), QStringLiteral("%n plików\x1b") },
                              true, TranslationMessage::Unfinished, true);
    plural.setOldSourceText(QStringLiteral("%n old\x1b file(s)"));
    catalog.insert(plural);
    catalog.insert(TranslationMessage("Caf\xc3\xa9 \xd0\x96", "Gone & <old>", "", QString(), -1,
                                      { QStringLiteral("Stare") }, true, TranslationMessage::Obsolete));
    catalog.insert(TranslationMessage("Latin", "caf\xe9", "", folder + QStringLiteral("/main.cpp"), 0, { QString() },
                                      false, TranslationMessage::Unfinished));
}

} // namespace

// Qt Test pairs a slot with its table by the _data suffix and runs the slot once per row. Renaming
// one half of a pair leaves QFETCH without its columns.
class TestTsWriter : public QObject
{
    Q_OBJECT

private slots:
    void escapes_data();
    void escapes();
    void goldens_data();
    void goldens();
    void goldensReadBack_data();
    void goldensReadBack();
    void emptyOrCLanguageWritesNone_data();
    void emptyOrCLanguageWritesNone();
    void markupInNameAndLanguageReadsBack();
    void shippedCatalogues_data();
    void shippedCatalogues();
    void saveIntoMissingFolderFails();
    void lconvertReadsWhatWeWrite();
    void weRewriteWhatLconvertWritesAsItWasWritten();
    void lreleaseCompilesWhatWeWrite();
    void controlCharactersLeftOutOfAttributes();
    void pluralFormsKeptWithoutRule_data();
    void pluralFormsKeptWithoutRule();
};

void TestTsWriter::escapes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << QByteArray("<a href=\"x\">'&'</a>") << false
                            << "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;";
    // Control characters below 32 become byte elements, in hexadecimal without a leading zero, so
    // a tab is x9. The newline is the exception and stays as it is.
    QTest::newRow("controls") << QByteArray("\t\r\n\x01\x1f") << false
                              << "<byte value=\"x9\"/><byte value=\"xd\"/>\n<byte value=\"x1\"/><byte value=\"x1f\"/>";
    // The limit lies between 7E, which is copied, and 7F, from which bytes become character
    // references when the text is not UTF-8.
    QTest::newRow("Latin-1 bytes") << QByteArray("\x7E\x7F\xE9\xFF") << false << "~&#x7f;&#xe9;&#xff;";
    // With the utf8 flag the bytes pass through undecoded, one character per byte. The expected
    // text therefore has three characters, 7F, C3 and A9, and not an "é"; even 7F is not escaped
    // here.
    QTest::newRow("UTF-8 bytes") << QByteArray("\x7F\xC3\xA9") << true << QString::fromLatin1("\x7F\xC3\xA9");
}

void TestTsWriter::escapes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QFETCH(QString, text);
    QCOMPARE(encodeTsText(bytes, utf8), text);
    // Checks both sides of the switch between the two notations: 32 is still a byte element, and
    // 33, hexadecimal 21, is the first character reference.
    QCOMPARE(numericEscape(32), QStringLiteral("<byte value=\"x20\"/>"));
    QCOMPARE(numericEscape(33), QStringLiteral("&#x21;"));
}

void TestTsWriter::goldens_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : goldenNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestTsWriter::goldens()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    TranslationCatalog catalog;
    // The folder given to fill() has to be the one saved into on the next lines, or the relative
    // locations would not match the golden file.
    fill(name, catalog, dir.path());
    const QString path = dir.filePath(name);
    QVERIFY(catalog.save(path));
    COMPARE_BYTES(fileBytes(path), fileBytes(golden(name)));
}

void TestTsWriter::goldensReadBack_data()
{
    goldens_data();
}

void TestTsWriter::goldensReadBack()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("in.ts"));
    QVERIFY(QFile::copy(golden(name), copy));
    TranslationCatalog catalog;
    QVERIFY(catalog.load(copy));
    // The rewrite lies beside the copy that was loaded, so file names resolved against that folder
    // on loading turn back into the same relative text on saving.
    const QString rewritten = dir.filePath(QStringLiteral("out.ts"));
    QVERIFY(catalog.save(rewritten));
    COMPARE_BYTES(fileBytes(rewritten), fileBytes(golden(name)));
}

void TestTsWriter::emptyOrCLanguageWritesNone_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("C") << "C";
    QTest::newRow("empty") << "";
}

void TestTsWriter::emptyOrCLanguageWritesNone()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    TranslationCatalog catalog;
    catalog.setLanguage(language);
    const QString path = dir.filePath(QStringLiteral("x.ts"));
    QVERIFY(catalog.save(path));
    // An untouched catalogue gives this same golden file in goldens(), so both "C" and the empty
    // language have to leave no trace in the output.
    COMPARE_BYTES(fileBytes(path), fileBytes(golden(QStringLiteral("empty.ts"))));
}

void TestTsWriter::markupInNameAndLanguageReadsBack()
{
    QTemporaryDir dir;
    // Ampersand, angle bracket and quotes would each break an attribute value if written raw. The
    // name is only stored in the message: no such source file is created, and loading must still
    // give back its full path.
    const QString source = dir.filePath(QStringLiteral("a&b<\"c\".cpp"));
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("x&<\"y"));
    catalog.insert(TranslationMessage("C", "text", "", source, 3, { "t" }, false, TranslationMessage::Finished));
    const QString path = dir.filePath(QStringLiteral("x.ts"));
    QVERIFY(catalog.save(path));

    TranslationCatalog read;
    QVERIFY(read.load(path));
    QCOMPARE(read.language(), QStringLiteral("x&<\"y"));
    QCOMPARE(read.messages().size(), 1);
    QCOMPARE(read.messages().first().fileName(), source);
    QCOMPARE(read.messages().first().lineNumber(), 3);
}

void TestTsWriter::shippedCatalogues_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : { "app_en.ts", "app_fr.ts", "web_en.ts", "web_fr.ts" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestTsWriter::shippedCatalogues()
{
    QFETCH(QString, name);
    const QString original = QStringLiteral(QV_SOURCE_DIR "/translations/") + name;
    TranslationCatalog catalog;
    QVERIFY(catalog.load(original));
    // Plural messages open with their attribute.
    const QByteArray bytes = fileBytes(original);
    // Counts the opening tags in the raw bytes, independently of the parser, so a message that is
    // dropped or merged on loading shows up. The two patterns cannot match the same tag, because
    // the first needs the closing bracket straight after the name.
    QCOMPARE(catalog.messages().size(), bytes.count("<message>") + bytes.count("<message numerus=\"yes\">"));
    if (name.startsWith(QLatin1String("app_"))) {
        bool found = false;
        // The en dash is not ASCII, so this text is found only if the loaded bytes are decoded
        // correctly under the message's flag.
        for (const TranslationMessage &m : catalog.messages())
            found = found || catalog.toUnicode(m.sourceText(), m.utf8()) == QStringLiteral("%1 – site %3 (%2)");
        QVERIFY(found);
    }

    // The other tool reads our rewrite as it reads the original.
    QTemporaryDir dir;
    const QString rewritten = dir.filePath(name);
    QVERIFY(catalog.save(rewritten));
    // Only the rendering of the original is checked for failure. Once that is known to be real
    // output, a failed run on the rewrite shows as a difference in bytes.
    const QByteArray expected = asSeenByLconvert(original, dir.filePath(QStringLiteral("original-seen.ts")));
    QVERIFY2(!expected.startsWith("<lconvert failed"), expected.constData());
    COMPARE_BYTES(asSeenByLconvert(rewritten, dir.filePath(QStringLiteral("rewritten-seen.ts"))), expected);
}

void TestTsWriter::saveIntoMissingFolderFails()
{
    QTemporaryDir dir;
    TranslationCatalog catalog;
    catalog.insert(message("C", "text", { "t" }));
    const QString path = dir.filePath(QStringLiteral("missing/x.ts"));
    // Saving must report the failure through its result and must not create the missing folder to
    // get the file written.
    QVERIFY(!catalog.save(path));
    QVERIFY(!QFile::exists(path));
}

void TestTsWriter::lconvertReadsWhatWeWrite()
{
    QTemporaryDir dir;
    TranslationCatalog catalog;
    fillForPeers(catalog, dir.path());
    const QString ours = dir.filePath(QStringLiteral("ours.ts"));
    QVERIFY(catalog.save(ours));
    // An empty string means no error. Running this before lconvert reports malformed XML as such,
    // rather than as a puzzling failure of the next tool.
    const QString wellFormed = pythonXmlError(ours);
    QVERIFY2(wellFormed.isEmpty(), qPrintable(wellFormed));

    const QString theirs = dir.filePath(QStringLiteral("theirs.ts"));
    const QString errors = runPeerTool(QStringLiteral("lconvert"), { QStringLiteral("-i"), ours, QStringLiteral("-o"), theirs });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    TranslationCatalog back;
    // lconvert wrote its file into the same folder, so relative locations lead to the same paths,
    // and one base folder serves both descriptions. The bytes are not compared, as the two
    // programs may lay out the same content differently.
    QVERIFY(back.load(theirs));
    QCOMPARE(back.language(), QStringLiteral("pl"));
    QCOMPARE(describeAll(back, QDir(dir.path())), describeAll(catalog, QDir(dir.path())));
}

void TestTsWriter::weRewriteWhatLconvertWritesAsItWasWritten()
{
    // The other tool's rendering of its own file and of our rewrite of it are the same bytes.
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("original.ts"));
    QVERIFY(QFile::copy(golden(QStringLiteral("peer_pl.ts")), original));
    const QString theirs = dir.filePath(QStringLiteral("theirs.ts"));
    QString errors = runPeerTool(QStringLiteral("lconvert"),
                                 { QStringLiteral("-sort-contexts"), QStringLiteral("-i"), original, QStringLiteral("-o"), theirs });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    // The chain is original, theirs, ours, again: lconvert first puts the golden file into its own
    // form, our load and save rewrite that, and lconvert renders the rewrite. Anything we lose or
    // change that lconvert understands separates "again" from "theirs", while mere differences in
    // our layout do not.
    TranslationCatalog catalog;
    QVERIFY(catalog.load(theirs));
    const QString ours = dir.filePath(QStringLiteral("ours.ts"));
    QVERIFY(catalog.save(ours));
    errors = pythonXmlError(ours);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const QString again = dir.filePath(QStringLiteral("again.ts"));
    errors = runPeerTool(QStringLiteral("lconvert"),
                         { QStringLiteral("-sort-contexts"), QStringLiteral("-i"), ours, QStringLiteral("-o"), again });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    COMPARE_BYTES(fileBytes(again), fileBytes(theirs));
}

void TestTsWriter::lreleaseCompilesWhatWeWrite()
{
    QTemporaryDir dir;
    TranslationCatalog catalog;
    fillForPeers(catalog, dir.path());
    const QString ts = dir.filePath(QStringLiteral("ours.ts"));
    QVERIFY(catalog.save(ts));
    const QString theirs = dir.filePath(QStringLiteral("theirs.qm"));
    const QString errors = runPeerTool(QStringLiteral("lrelease"), { QStringLiteral("-silent"), ts, QStringLiteral("-qm"), theirs });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const QString ours = dir.filePath(QStringLiteral("ours.qm"));
    // The same catalogue is compiled twice, by lrelease from the saved TS file and here straight
    // from memory, so a fault in either the writer or the compiler makes the two disagree.
    QVERIFY(catalog.release(ours, false, false, QmSaveCompact));

    QTranslator theirTranslator;
    QVERIFY(theirTranslator.load(theirs));
    QTranslator ourTranslator;
    QVERIFY(ourTranslator.load(ours));
    QCOMPARE(ourTranslator.language(), theirTranslator.language());
    int compared = 0;
    for (const TranslationMessage &m : catalog.messages()) {
        // The keys are decoded by the message's flag and encoded again as UTF-8, whatever bytes
        // the catalogue stores, so both translators are asked with the same key.
        const QByteArray context = catalog.toUnicode(m.context(), m.utf8()).toUtf8();
        const QByteArray source = catalog.toUnicode(m.sourceText(), m.utf8()).toUtf8();
        const QByteArray comment = catalog.toUnicode(m.comment(), m.utf8()).toUtf8();
        // The counts reach all three Polish forms: 1 takes the first, 2 and 22 the second, 5 the
        // third. With 22 a rule that looks only at small numbers would be caught. A count of -1
        // asks for a text without plural.
        for (const int n : m.isPlural() ? QList<int>{ 1, 2, 5, 22 } : QList<int>{ -1 }) {
            const QString expected = theirTranslator.translate(context.constData(), source.constData(), comment.constData(), n);
            QCOMPARE(ourTranslator.translate(context.constData(), source.constData(), comment.constData(), n), expected);
            compared += expected.isEmpty() ? 0 : 1;
        }
    }
    // The finished message and every count of the plural one: not just empty answers agree.
    QCOMPARE(compared, 5);
}

void TestTsWriter::controlCharactersLeftOutOfAttributes()
{
    QTemporaryDir dir;
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("de"));
    // XML 1.0 cannot hold the character 1B, not even as a reference, so it is dropped with a
    // warning. The tab is allowed but must be written as &#x9;, because a parser turns a raw tab
    // in an attribute into a space. The name thus comes back as "ab", tab, "c.cpp".
    catalog.insert(TranslationMessage("C", "text", "", dir.filePath(QStringLiteral("a\x1b" "b\tc.cpp")), 4, { "t" }, false,
                                      TranslationMessage::Finished));
    const QString path = dir.filePath(QStringLiteral("x.ts"));
    // Has to stand before the save that gives the warning. It also makes the warning compulsory,
    // since Qt Test fails a test whose expected message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Control characters left out of the attribute")));
    QVERIFY(catalog.save(path));
    QVERIFY(fileBytes(path).contains("<location filename=\"ab&#x9;c.cpp\" line=\"4\"/>"));
    const QString errors = pythonXmlError(path);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    TranslationCatalog back;
    QVERIFY(back.load(path));
    QCOMPARE(back.messages().first().fileName(), dir.filePath(QStringLiteral("ab\tc.cpp")));
}

void TestTsWriter::pluralFormsKeptWithoutRule_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QStringList>("kept");
    // Urdu takes the toolkit's rule of two forms; Sango has none, so every stored form stays.
    QTest::newRow("Urdu") << "ur" << QStringList{ "ek", "do" } << QStringList{ "ek", "do" };
    // The third form is beyond the two of the rule, so "x" is gone after one save and load.
    QTest::newRow("Urdu, a form too many") << "ur" << QStringList{ "ek", "do", "x" } << QStringList{ "ek", "do" };
    QTest::newRow("Sango, three forms") << "sg" << QStringList{ "a", "b", "c" } << QStringList{ "a", "b", "c" };
    // Without a rule a single form is not padded to some assumed number either.
    QTest::newRow("Sango, one form") << "sg" << QStringList{ "a" } << QStringList{ "a" };
}

void TestTsWriter::pluralFormsKeptWithoutRule()
{
    QFETCH(QString, language);
    QFETCH(QStringList, forms);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    TranslationCatalog catalog;
    catalog.setLanguage(language);
    catalog.insert(TranslationMessage("C", "%n file(s)", "", QString(), -1, forms, false, TranslationMessage::Finished, true));
    const QString path = dir.filePath(QStringLiteral("x.ts"));
    QVERIFY(catalog.save(path));
    TranslationCatalog back;
    QVERIFY(back.load(path));
    // Looks at the result of saving and loading together, so it does not matter which of the two
    // steps drops a surplus form.
    QCOMPARE(back.messages().first().translations(), kept);
    // Saved again, nothing more is lost.
    QVERIFY(back.save(path));
    TranslationCatalog again;
    QVERIFY(again.load(path));
    QCOMPARE(again.messages().first().translations(), kept);
}

QV_TEST_GUILESS_MAIN(TestTsWriter)
#include "tst_TsWriter.moc"
