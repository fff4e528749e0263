/*
 * Saves catalogues through TranslationCatalog and compares the XLIFF bytes with a golden file or
 * with documents put together from small helpers. A data row gives messages, a codec and the
 * expected text; the test inserts the messages in row order, saves, and blanks the ids on the
 * written side before comparing. Ids come from counters that outlive a catalogue, so the order of
 * the test slots matters and the exact check has to run first. The remaining tests cover id
 * counting, a failing save, and characters that XML attributes cannot hold.
 */
#include "translator/TranslationCatalog.h"

#include "support/FileBytes.h"
#include "translator/PeerTools.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Message and placeholder ids count on across the whole run, so this program starts with the
// save whose ids are checked exactly.
namespace {

using Messages = QList<TranslationMessage>;

// The directory is removed when this returns, so the bytes are read before that. A failed save
// gives a marker text that no expected document equals, so the caller's comparison shows it.
QByteArray saved(TranslationCatalog &catalog, const QString &name = QStringLiteral("out.xlf"))
{
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!catalog.save(path))
        return "<save failed>";
    return fileBytes(path);
}

// Ids depend on what was saved before; the rows compare everything else.
QByteArray withoutIds(QByteArray bytes)
{
    // Latin-1 maps each byte to one character and back, so UTF-8 sequences in the file pass
    // through the replacements unchanged.
    QString text = QString::fromLatin1(bytes);
    // The pattern ends after the digits and leaves a bracketed index alone: id="msg12[1]" becomes
    // id="msgN[1]".
    text.replace(QRegularExpression(QStringLiteral("id=\"msg\\d+")), QStringLiteral("id=\"msgN"));
    text.replace(QRegularExpression(QStringLiteral("id=\"ph\\d+")), QStringLiteral("id=\"phN"));
    return text.toLatin1();
}

// An empty body leaves the bare root element, which is what a catalogue without messages has to
// give.
QByteArray document(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<xliff version=\"1.1\" xmlns=\"urn:oasis:names:tc:xliff:document:1.1\">\n"
           + body + "</xliff>\n";
}

// One file, one context "C", the given lines at the level of the messages.
QByteArray oneGroup(const QByteArray &units, const QByteArray &file = "f.cpp", const QByteArray &datatype = "cpp",
                    const QByteArray &context = "C")
{
    // The closing tags here have the indentation of the last group and last file in a document. A
    // group or file followed by another closes two spaces deeper, so rows with several of them
    // spell out their text instead of using this helper.
    return document("  <file original=\"" + file + "\" datatype=\"" + datatype
                    + "\" source-language=\"en\" target-language=\"de\"><body>\n"
                      "    <group restype=\"x-gettext-domain\" resname=\""
                    + context + "\">\n" + units + "    </group>\n  </body></file>\n");
}

// The state and translate arguments carry their own leading space, so an empty one leaves no gap
// in the tag. The extra argument holds whole lines, with indentation and newline, that follow the
// target.
QByteArray unit(const QByteArray &source, const QByteArray &target, const QByteArray &state = " state=\"final\"",
                const QByteArray &extra = QByteArray(), const QByteArray &translate = QByteArray())
{
    return "      <trans-unit id=\"msgN\"" + translate + ">\n        <source xml:space=\"preserve\">" + source
           + "</source>\n        <target xml:space=\"preserve\"" + state + ">" + target + "</target>\n" + extra
           + "      </trans-unit>\n";
}

// The default of 8 spaces lines the group up with the source and target elements inside a unit.
QByteArray location(int line, int indentation = 8)
{
    return QByteArray(indentation, ' ')
           + "<context-group name=\"po-reference\" purpose=\"location\"><context context-type=\"linenumber\">"
           + QByteArray::number(line) + "</context></context-group>\n";
}

// Builds a message without the last constructor argument, which other tests here set to true for a
// source with %n that gets several translations.
TranslationMessage message(const char *context, const char *source, const char *comment, const QString &file,
                           int line, const QStringList &translations, bool utf8 = false,
                           TranslationMessage::Type type = TranslationMessage::Finished)
{
    TranslationMessage result(context, source, comment, file, line, translations, false, type);
    // Set as given, so plain texts can be tried with the flag too.
    result.setUtf8(utf8);
    return result;
}

} // namespace

// Qt Test runs private slots in the order they are declared, so workedExampleIsTheFirstSave() has
// to stay at the top. A save placed before it would use up ids that its golden file contains.
class TestXliffWriter : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleIsTheFirstSave();
    void writes_data();
    void writes();
    void secondSaveGoesOnFromTheLastId();
    void unwritableFileFails();
    void attributesHoldNoControlCharacters();
};

void TestXliffWriter::workedExampleIsTheFirstSave()
{
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("de"));
    catalog.insert(TranslationMessage("MainWindow", "Open &file", "", QStringLiteral("main.cpp"), 12,
                                      { QStringLiteral("Datei &öffnen") }, false, TranslationMessage::Finished));
    // The final true makes this a numbered message, so it carries two translations, one for the
    // singular and one for the plural.
    catalog.insert(TranslationMessage("MainWindow", "%n file(s)", "status bar", QStringLiteral("main.cpp"), 30,
                                      { QStringLiteral("%n Datei"), QStringLiteral("%n Dateien") }, false,
                                      TranslationMessage::Unfinished, true));
    // Compared without withoutIds(), so the ids in the golden file must match to the digit.
    QCOMPARE(saved(catalog), fileBytes(golden(QStringLiteral("worked_example.xlf"))));
}

// A row with an empty codec leaves the catalogue's default in place. Expected texts use N for the
// ids, as withoutIds() is applied to the written bytes only.
void TestXliffWriter::writes_data()
{
    QTest::addColumn<Messages>("messages");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QByteArray>("expected");

    const QString f = QStringLiteral("f.cpp");
    QTest::newRow("empty catalogue") << Messages() << QByteArray() << document("");
    // An obsolete message keeps its translation, but has translate="no" on the unit and no state
    // on the target.
    QTest::newRow("obsolete")
        << Messages{ message("C", "s", "", f, -1, { QStringLiteral("t") }, false, TranslationMessage::Obsolete) }
        << QByteArray() << oneGroup(unit("s", "t", "", "", " translate=\"no\""));
    // The state is "new" here, while the finished messages with no translation in later rows still
    // expect "final".
    QTest::newRow("unfinished without translation")
        << Messages{ message("C", "s", "", f, -1, {}, false, TranslationMessage::Unfinished) } << QByteArray()
        << oneGroup(unit("s", "", " state=\"new\""));
    QTest::newRow("line 0 has a location, -1 none")
        << Messages{ message("C", "a", "", f, 0, { QStringLiteral("x") }),
                     message("C", "b", "", f, -1, { QStringLiteral("y") }) }
        << QByteArray() << oneGroup(unit("b", "y") + unit("a", "x", " state=\"final\"", location(0)));
    QTest::newRow("empty comment no note, < escaped")
        << Messages{ message("C", "a", "", f, -1, {}), message("C", "b", "x<y", f, -1, {}) } << QByteArray()
        << oneGroup(unit("b", "", " state=\"final\"", "        <note>x&lt;y</note>\n") + unit("a", ""));
    // Tab and newline become placeholder elements showing \t and \n, whereas the escape character
    // becomes a numeric reference. Both placeholders read phN after the id replacement, so this
    // row does not check that their ids differ.
    QTest::newRow("control characters")
        << Messages{ message("C", "a\tb\nc\x1b", "", f, -1, {}) } << QByteArray()
        << oneGroup(unit("a<ph id=\"phN\" ctype=\"x-ch-tab\">\\t</ph>b<ph id=\"phN\" ctype=\"x-ch-lf\">\\n</ph>c&#x1b;",
                         ""));
    // Without the flag, byte E9 is read as Latin-1 and written as &#xe9;, in the context attribute
    // as well. The translation is already Unicode and is written as the two bytes C3 A9.
    QTest::newRow("latin-1 text as references, translation as utf-8")
        << Messages{ message("C\xe9", "caf\xe9\x7f", "", f, -1, { QStringLiteral("é") }) } << QByteArray()
        << oneGroup(unit("caf&#xe9;&#x7f;", "\xc3\xa9"), "f.cpp", "cpp", "C&#xe9;");
    // With the flag on, the source bytes go out unchanged, and even 7F is not turned into a
    // reference, unlike in the row above.
    QTest::newRow("utf-8 text as it is")
        << Messages{ message("C", "caf\xc3\xa9\x7f", "", f, -1, { QStringLiteral("é") }, true) } << QByteArray()
        << oneGroup(unit("caf\xc3\xa9\x7f", "\xc3\xa9"));
    // The flag is off, but the codec reads C3 A9 as one character, which is then written as UTF-8
    // and not as a reference.
    QTest::newRow("utf-8 codec decodes plain texts")
        << Messages{ message("C", "caf\xc3\xa9", "", f, -1, {}) } << QByteArray("UTF-8")
        << oneGroup(unit("caf\xc3\xa9", ""));
    // Both messages share context, file and line, and the one inserted last is written first. The
    // order of insertion in the test is therefore part of what is checked.
    QTest::newRow("equal sort keys in reverse order")
        << Messages{ message("C", "first", "", f, 5, {}), message("C", "second", "", f, 5, {}) } << QByteArray()
        << oneGroup(unit("second", "", " state=\"final\"", location(5))
                    + unit("first", "", " state=\"final\"", location(5)));
    QTest::newRow("line numbers order as text")
        << Messages{ message("C", "nine", "", f, 9, {}), message("C", "ten", "", f, 10, {}) } << QByteArray()
        << oneGroup(unit("ten", "", " state=\"final\"", location(10))
                    + unit("nine", "", " state=\"final\"", location(9)));
    // The first group closes at six spaces and its file at four; the last ones close at four and
    // two.
    QTest::newRow("two files close at their levels")
        << Messages{ message("C", "a", "", QStringLiteral("a.h"), -1, {}),
                     message("D", "b", "", QStringLiteral("b.ui"), -1, {}) }
        << QByteArray()
        << document("  <file original=\"a.h\" datatype=\"c\" source-language=\"en\" target-language=\"de\"><body>\n"
                    "    <group restype=\"x-gettext-domain\" resname=\"C\">\n"
                    + unit("a", "")
                    + "      </group>\n    </body></file>\n"
                      "  <file original=\"b.ui\" datatype=\"x-trolltech-designer-ui\" source-language=\"en\" "
                      "target-language=\"de\"><body>\n"
                      "    <group restype=\"x-gettext-domain\" resname=\"D\">\n"
                    + unit("b", "") + "    </group>\n  </body></file>\n");
    // A change of context closes the group alone. The file element stays open and is closed once,
    // after the last group.
    QTest::newRow("two contexts in one file")
        << Messages{ message("C", "a", "", f, -1, {}), message("D", "b", "", f, -1, {}) } << QByteArray()
        << document("  <file original=\"f.cpp\" datatype=\"cpp\" source-language=\"en\" target-language=\"de\"><body>\n"
                    "    <group restype=\"x-gettext-domain\" resname=\"C\">\n"
                    + unit("a", "")
                    + "      </group>\n"
                      "    <group restype=\"x-gettext-domain\" resname=\"D\">\n"
                    + unit("b", "") + "    </group>\n  </body></file>\n");

    // The type follows from what comes after the last dot, or from the whole name when there is no
    // dot: "c" counts as C, but "Makefile" matches nothing and falls back to plaintext. Case
    // matters, so "Main.CPP" is plaintext too.
    const struct
    {
        const char *name;
        const char *datatype;
    } datatypes[] = { { "form.ui", "x-trolltech-designer-ui" }, { "Main.CPP", "plaintext" },
                      { "Makefile", "plaintext" },          { "x.h", "c" },
                      { "lib.c++", "cpp" },                 { "c", "c" } };
    for (const auto &entry : datatypes) {
        QTest::addRow("datatype of %s", entry.name)
            << Messages{ message("C", "s", "", QString::fromLatin1(entry.name), -1, {}) } << QByteArray()
            << oneGroup(unit("s", ""), entry.name, entry.datatype);
    }
    // The ampersand is escaped, but ü is written as the bytes C3 BC, where the context attribute
    // of a Latin-1 message uses a reference.
    QTest::newRow("file names escaped and as utf-8")
        << Messages{ message("C", "s", "", QStringLiteral("a&b/ü.txt"), -1, {}) } << QByteArray()
        << oneGroup(unit("s", ""), "a&amp;b/\xc3\xbc.txt", "plaintext");
}

void TestXliffWriter::writes()
{
    QFETCH(Messages, messages);
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, expected);

    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("de"));
    if (!codec.isEmpty())
        catalog.setCodec(codec.constData());
    // Going through a const view keeps the loop from detaching the shared list.
    for (const TranslationMessage &entry : std::as_const(messages))
        catalog.insert(entry);
    QCOMPARE(withoutIds(saved(catalog)), expected);
}

// Saves the same catalogue twice and checks that the second save takes up the numbers where the
// first one ended.
void TestXliffWriter::secondSaveGoesOnFromTheLastId()
{
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("de"));
    catalog.insert(TranslationMessage("C", "one", "", QStringLiteral("f.cpp"), 1, {}));
    catalog.insert(TranslationMessage("C", "%n two", "", QStringLiteral("f.cpp"), 2, {}, false,
                                      TranslationMessage::Finished, true));
    // The first group captures the number and the second the optional index, so id="msg7[1]" gives
    // "7" and "[1]", joined again below.
    const QRegularExpression ids(QStringLiteral("id=\"msg(\\d+)(\\[\\d+\\])?\""));

    QStringList first;
    for (const auto &match : ids.globalMatch(QString::fromLatin1(saved(catalog))))
        first << match.captured(1) + match.captured(2);
    QStringList second;
    for (const auto &match : ids.globalMatch(QString::fromLatin1(saved(catalog))))
        second << match.captured(1) + match.captured(2);

    // Two messages give three ids, because the numbered one is written as two units that share a
    // number.
    QCOMPARE(first.size(), 3);
    // The start is read from the output, since earlier tests have used up ids. If it is 20, the
    // first save has 20, 21[0], 21[1] and the second has 22, 23[0], 23[1].
    const int start = first.first().toInt();
    QCOMPARE(first, (QStringList{ QString::number(start), QStringLiteral("%1[0]").arg(start + 1),
                                  QStringLiteral("%1[1]").arg(start + 1) }));
    QCOMPARE(second, (QStringList{ QString::number(start + 2), QStringLiteral("%1[0]").arg(start + 3),
                                   QStringLiteral("%1[1]").arg(start + 3) }));
}

void TestXliffWriter::unwritableFileFails()
{
    QTemporaryDir dir;
    TranslationCatalog catalog;
    catalog.insert(TranslationMessage("C", "s", "", QString(), -1, {}));
    // The folder "missing" does not exist, so the file cannot be opened. The save has to return
    // false and must not create the folder and file on its own.
    QVERIFY(!catalog.save(dir.filePath(QStringLiteral("missing/out.xlf"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/out.xlf"))));
}

void TestXliffWriter::attributesHoldNoControlCharacters()
{
    QTemporaryDir dir;
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("de"));
    // The literal is split after \x1b because the 'e' of "esc" is a hex digit and would otherwise
    // become part of the escape.
    catalog.insert(TranslationMessage("Tab\tand\x1b" "esc", "a\tb", "", dir.filePath(QStringLiteral("f\x07.cpp")), 3,
                                      { QStringLiteral("x\ny") }, false, TranslationMessage::Finished));
    const QString path = dir.filePath(QStringLiteral("out.xlf"));
    // Each call covers one message, and two are due: one for the escape character in the context
    // and one for the bell character in the file name. They must be registered before the save,
    // and the test fails if either warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Control characters left out")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Control characters left out")));
    QVERIFY(catalog.save(path));
    const QByteArray written = fileBytes(path);
    // The tab has to be a reference, because an XML parser turns a literal tab in an attribute
    // into a space. The escape character has no valid form in XML 1.0 and is dropped.
    QVERIFY2(written.contains("resname=\"Tab&#x9;andesc\""), written.constData());
    // An independent parser reads the file as well, so the test does not rest on the catalogue's
    // own reader. An empty text means that it found no error.
    const QString errors = pythonXmlError(path);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    // Loading the file back shows what survives: the tab in both context and source, but neither
    // the escape nor the bell character, so the file name comes back as f.cpp.
    TranslationCatalog back;
    QVERIFY(back.load(path));
    const TranslationMessage message = back.messages().first();
    QCOMPARE(back.toUnicode(message.context(), message.utf8()), QStringLiteral("Tab\tandesc"));
    QCOMPARE(back.toUnicode(message.sourceText(), message.utf8()), QStringLiteral("a\tb"));
    QCOMPARE(message.fileName(), dir.filePath(QStringLiteral("f.cpp")));
}

QV_TEST_GUILESS_MAIN(TestXliffWriter)
#include "tst_XliffWriter.moc"
