/*
 * Checks how a TranslationCatalog reads and writes XLIFF, both on its own and against the lconvert
 * tool. Small builders nest inside each other to make a document as bytes: units go into a context
 * group, that into a file element, that into the root. The data-driven tests write such a document
 * to a temporary folder, load it and compare the catalog with expected rows, one line of text per
 * message with bars between the fields. The other tests save a catalog and load it again, or pass
 * files through lconvert and compare what both sides made of them.
 */
#include "translator/TranslationCatalog.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"
#include "translator/PeerTools.h"

#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The version goes into both the attribute and the namespace, so the two agree: "1.2" gives a root
// in urn:oasis:names:tc:xliff:document:1.2.
QByteArray xliff(const QByteArray &files, const QByteArray &version = "1.1")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xliff version=\"" + version
           + "\" xmlns=\"urn:oasis:names:tc:xliff:document:" + version + "\">\n" + files + "</xliff>\n";
}

// The original name is fixed, which is why the expected rows name f.cpp. The language becomes the
// target-language that reads() expects from the catalog.
QByteArray file(const QByteArray &body, const QByteArray &language = "de")
{
    return "<file original=\"f.cpp\" datatype=\"cpp\" source-language=\"en\" target-language=\"" + language
           + "\"><body>\n" + body + "</body></file>\n";
}

// The context ends up in resname and comes back as the first field of an expected row.
QByteArray domain(const QByteArray &units, const QByteArray &context = "C")
{
    return "<group restype=\"x-gettext-domain\" resname=\"" + context + "\">\n" + units + "</group>\n";
}

// Source and target are pasted in as they are, so a caller must escape markup itself and can also
// pass inline elements such as ph. The extra part lands after the target, still inside the unit.
// The id is the same for each call, yet the tests expect units with different sources to stay
// separate messages.
QByteArray unit(const QByteArray &source, const QByteArray &target, const QByteArray &state = "final",
                const QByteArray &extra = QByteArray())
{
    return "<trans-unit id=\"msg1\">\n<source xml:space=\"preserve\">" + source
           + "</source>\n<target xml:space=\"preserve\" state=\"" + state + "\">" + target + "</target>\n" + extra
           + "</trans-unit>\n";
}

// The line is text and not a number, so a row can pass " 7 " or "x". The purpose can be changed to
// build a group that must not count as a location.
QByteArray location(const QByteArray &line, const QByteArray &purpose = "location")
{
    return "<context-group name=\"po-reference\" purpose=\"" + purpose
           + "\"><context context-type=\"linenumber\">" + line + "</context></context-group>\n";
}

// A context group as the toolkit's converter writes it.
QByteArray toolContext(const QByteArray &units, const QByteArray &context = "C")
{
    // Only the restype differs from domain().
    return "<group restype=\"x-trolltech-linguist-context\" resname=\"" + context + "\">\n" + units + "</group>\n";
}

// Anything but Finished and Unfinished becomes "O", which is how obsolete messages show up in the
// rows.
QString typeName(TranslationMessage::Type type)
{
    switch (type) {
    case TranslationMessage::Finished:
        return QStringLiteral("F");
    case TranslationMessage::Unfinished:
        return QStringLiteral("U");
    default:
        return QStringLiteral("O");
    }
}

// context|source|comment|translations|type|plural|file:line, texts decoded, file names
// relative to the folder.
QStringList describeCatalog(const TranslationCatalog &catalog, const QDir &folder)
{
    // Rows keep the order of the catalog. A caller that compares them without sorting therefore
    // checks the order too.
    QStringList result;
    for (const TranslationMessage &message : catalog.messages()) {
        // Temporary folders have a new name on each run, so only relative names can stand in an
        // expected row. An empty name skips the conversion and leaves nothing before the colon.
        const QString fileName = message.fileName().isEmpty() ? QString() : folder.relativeFilePath(message.fileName());
        // Context, source and comment are stored as bytes, and the message's own flag tells how to
        // decode them. The translations need no decoding. A message without a line shows as -1.
        result << QStringList{ catalog.toUnicode(message.context(), message.utf8()),
                               catalog.toUnicode(message.sourceText(), message.utf8()),
                               catalog.toUnicode(message.comment(), message.utf8()),
                               message.translations().join(QLatin1Char('/')),
                               typeName(message.type()),
                               message.isPlural() ? QStringLiteral("P") : QStringLiteral("S"),
                               fileName + QLatin1Char(':') + QString::number(message.lineNumber()) }
                      .join(QLatin1Char('|'));
    }
    return result;
}

// The formats follow from the file extensions, as no format option is passed. The result is the
// error text, and callers take an empty one as success.
QString runLconvert(const QString &input, const QString &output)
{
    return runPeerTool(QStringLiteral("lconvert"), { QStringLiteral("-i"), input, QStringLiteral("-o"), output });
}

// What both tools keep: source, translations, plural flag and line, in key order.
QStringList shared(const TranslationCatalog &catalog, bool withLines)
{
    QStringList result;
    for (const TranslationMessage &message : catalog.messages()) {
        result << catalog.toUnicode(message.sourceText(), message.utf8()) + QLatin1Char('|')
                      + message.translations().join(QLatin1Char('/')) + QLatin1Char('|')
                      + (message.isPlural() ? QLatin1Char('P') : QLatin1Char('S'))
                      + (withLines ? QLatin1Char('|') + QString::number(message.lineNumber()) : QString());
    }
    // Sorting takes the order of messages out of the comparison, so it does not matter how either
    // tool arranges them.
    result.sort();
    return result;
}

// describeAll with each message's old source after another bar.
QStringList describeWithOldSources(const TranslationCatalog &catalog, const QDir &folder)
{
    const QStringList described = describeCatalog(catalog, folder);
    const QList<TranslationMessage> messages = catalog.messages();
    QStringList result;
    // Row i belongs to message i because both lists come from the same unchanged catalog in the
    // same order. The bar is added even when there is no old source, so such a row ends in "|".
    for (qsizetype i = 0; i < messages.size(); ++i)
        result << described.at(i) + QLatin1Char('|') + messages.at(i).oldSourceText();
    return result;
}

} // namespace

// Qt Test runs the private slots as tests and fills a test's table from the slot of the same name
// with _data appended. Rename both or neither, or the test loses its rows.
class TestXliffHandler : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void foreignNamespaceShowsBox_data();
    void foreignNamespaceShowsBox();
    void roundTrip();
    void lconvertReadsOurExample();
    void readsLconvertOutput_data();
    void readsLconvertOutput();
    void altTrans_data();
    void altTrans();
    void lconvertXliffKeepsEveryValue();
};

void TestXliffHandler::reads_data()
{
    // The column names and types must match the QFETCH lines in reads().
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("language");

    QTest::newRow("writer's vocabulary")
        << xliff(file(domain(unit("Open &amp;file", "Datei &amp;\xc3\xb6" "ffnen", "final", location("12"))
                             + "<group restype=\"x-gettext-plurals\">\n" + location("30")
                             + "<note>status bar</note>\n" + unit("%n file(s)", "%n Datei", "new")
                             + unit("%n file(s)", "%n Dateien", "new") + "</group>\n"
                             + "<trans-unit id=\"msg3\" translate=\"no\">\n<source>old</source>\n"
                               "<target>alt</target>\n</trans-unit>\n",
                             "MainWindow")))
        << QStringList{ "MainWindow|Open &file||Datei &öffnen|F|S|f.cpp:12",
                        "MainWindow|%n file(s)|status bar|%n Datei/%n Dateien|U|P|f.cpp:30",
                        "MainWindow|old||alt|O|S|f.cpp:-1" }
        << "de";
    // unit() marks source and target with xml:space="preserve", so their double blanks stay. The
    // note and the second unit's source lack it, and each run of white space becomes one blank: "
    // e \n f" turns into " e f", with its leading blank kept. The second unit also shows that a
    // missing target gives an empty translation.
    QTest::newRow("blanks kept where preserved, folded elsewhere")
        << xliff(file(domain(unit("a  b", " c  d ", "final", "<note> x \t y</note>\n")
                             + "<trans-unit><source> e \n f</source></trans-unit>\n")))
        << QStringList{ "C|a  b| x y| c  d |F|S|f.cpp:-1", "C| e f|||F|S|f.cpp:-1" } << "de";
    QTest::newRow("non-latin-1 text kept") << xliff(file(domain(unit("\xe2\x82\xac 5", "\xe2\x82\xac 5"))))
                                           << QStringList{ "C|€ 5||€ 5|F|S|f.cpp:-1" } << "de";
    // A known ctype decides the character and the element's text is ignored: x-ch-tab gives a tab,
    // x-ch-lf a line feed. Without a ctype the text is used with its backslash removed, so "\q"
    // adds just "q" and the source reads a, tab, "bqc".
    QTest::newRow("placeholders")
        << xliff(file(domain(unit("a<ph id=\"ph1\" ctype=\"x-ch-tab\">\\t</ph>b<ph id=\"ph2\">\\q</ph>c", "x<ph "
                                  "id=\"ph3\" ctype=\"x-ch-lf\">\\n</ph>y"))))
        << QStringList{ "C|a\tbqc||x\ny|F|S|f.cpp:-1" } << "de";
    // A state of "translated" changes nothing, so the type of the unit before carries over: b is
    // unfinished after the "new" a, and d is finished after the "final" c. The order of the units
    // matters here.
    QTest::newRow("unknown state keeps the type")
        << xliff(file(domain(unit("a", "1", "new") + unit("b", "2", "translated") + unit("c", "3", "final")
                             + unit("d", "4", "translated"))))
        << QStringList{ "C|a||1|U|S|f.cpp:-1", "C|b||2|U|S|f.cpp:-1", "C|c||3|F|S|f.cpp:-1",
                        "C|d||4|F|S|f.cpp:-1" }
        << "de";
    // A group with another purpose is skipped. The number may have blanks around it, so " 7 "
    // gives 7, while text that is no number leaves the line at -1.
    QTest::newRow("only location groups give lines")
        << xliff(file(domain(unit("a", "1", "final", location("12", "information"))
                             + unit("b", "2", "final", location(" 7 ")) + unit("c", "3", "final", location("x")))))
        << QStringList{ "C|a||1|F|S|f.cpp:-1", "C|b||2|F|S|f.cpp:7", "C|c||3|F|S|f.cpp:-1" } << "de";
    QTest::newRow("version 1.2") << xliff(file(domain(unit("a", "1", "final", location("3")))), "1.2")
                                 << QStringList{ "C|a||1|F|S|f.cpp:3" } << "de";
    // Messages of both file elements are kept, but the catalog has one language and the last file
    // sets it.
    QTest::newRow("second file's language")
        << xliff(file(domain(unit("a", "1")), "de") + file(domain(unit("b", "2")), "fr"))
        << QStringList{ "C|a||1|F|S|f.cpp:-1", "C|b||2|F|S|f.cpp:-1" } << "fr";
    // Both units have the same context, source and comment. The second one replaces translation,
    // type and line together, so a single row is left.
    QTest::newRow("later equal key replaces")
        << xliff(file(domain(unit("a", "1", "final", location("1")) + unit("a", "2", "new", location("2")))))
        << QStringList{ "C|a||2|U|S|f.cpp:2" } << "de";
    // A unit outside a context group gets an empty context. The inner plain group must not reset
    // the context, so its unit still belongs to D.
    QTest::newRow("group without restype keeps the context")
        << xliff(file("<trans-unit><source>bare</source></trans-unit>\n"
                      + domain("<group>\n" + unit("a", "1") + "</group>\n", "D")))
        << QStringList{ "|bare|||F|S|f.cpp:-1", "D|a||1|F|S|f.cpp:-1" } << "de";
    // The start of an element other than ph clears the text collected so far, so "lost " goes. The
    // element's own text and what follows it are joined to "kept tail".
    QTest::newRow("other inline element drops what came before")
        << xliff(file(domain(unit("lost <g id=\"1\">kept</g> tail", "t"))))
        << QStringList{ "C|kept tail||t|F|S|f.cpp:-1" } << "de";
}

void TestXliffHandler::reads()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);
    QFETCH(QString, language);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xlf"));
    QVERIFY(writeFileBytes(path, document));
    TranslationCatalog catalog;
    QVERIFY(catalog.load(path));
    // The rows are not sorted, so the messages must also come in document order.
    QCOMPARE(describeCatalog(catalog, QDir(dir.path())), expected);
    QCOMPARE(catalog.language(), language);
}

void TestXliffHandler::foreignNamespaceShowsBox_data()
{
    QTest::addColumn<QByteArray>("document");
    // These are the messages expected to be in the catalog although loading fails.
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("root without namespace")
        << QByteArray("<?xml version=\"1.0\"?>\n<xliff version=\"1.0\"><file/></xliff>\n") << QStringList();
    // Reading stops at the foreign element: a was complete before it and stays, b comes after it
    // and is not read.
    QTest::newRow("extension element")
        << xliff(file(domain(unit("a", "1") + "<x:extra xmlns:x=\"urn:other\"/>\n" + unit("b", "2"))))
        << QStringList{ "C|a||1|F|S|f.cpp:-1" };
    // The closing tag does not match the open trans-unit, so the parser itself reports the error.
    // The unit before it is kept, as in the row above.
    QTest::newRow("malformed") << xliff(file(domain(unit("a", "1") + "<trans-unit></group>\n")))
                               << QStringList{ "C|a||1|F|S|f.cpp:-1" };
}

void TestXliffHandler::foreignNamespaceShowsBox()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, kept);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.xlf"));
    QVERIFY(writeFileBytes(path, document));
    QStringList boxes;
    // This has to be in place before load(), which shows the message box while it runs. The list
    // is captured by reference and declared first, so it outlives the handler. Dialogs other than
    // message boxes are answered with 0 and not recorded.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return 0;
        boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
        return int(QMessageBox::Ok);
    });

    TranslationCatalog catalog;
    // Set beforehand to show that a failed load leaves the language alone, even where the document
    // names "de" before the error.
    catalog.setLanguage(QStringLiteral("xx"));
    QVERIFY(!catalog.load(path));
    QCOMPARE(boxes.size(), 1);
    // Title and text were joined by a bar, hence the escaped one in the pattern. Position and
    // reason differ per row, so only their form is checked.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Translator\|Parse error at line \d+, column \d+ \(.+\)\.$)"))
                 .match(boxes.first())
                 .hasMatch(),
             qPrintable(boxes.first()));
    // Messages and language behave differently on failure: what was read up to the error stays in
    // the catalog, while the language is still the one set above.
    QCOMPARE(describeCatalog(catalog, QDir(dir.path())), kept);
    QCOMPARE(catalog.language(), QStringLiteral("xx"));
}

void TestXliffHandler::roundTrip()
{
    QTemporaryDir dir;
    // The source files are not created. The messages only need their paths, one of them in a
    // subfolder.
    const QString mainFile = dir.filePath(QStringLiteral("main.cpp"));
    const QString formFile = dir.filePath(QStringLiteral("sub/form.ui"));
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("fr"));
    // Tab, line feed and doubled blanks would suffer from white space folding, and the escape
    // character \x1b is not allowed in XML 1.0 as it is, so the writer needs another form for it
    // that the reader turns back.
    catalog.insert(TranslationMessage("Ctx", "tab\there\nline\x1b esc  two  blanks", "a note", mainFile, 10,
                                      { QStringLiteral("tab\tici\nligne  deux") }, false,
                                      TranslationMessage::Finished));
    catalog.insert(TranslationMessage("Caf\xc3\xa9", "\xe2\x82\xac and \xc3\xa9", "", mainFile, 0,
                                      { QStringLiteral("€ et é") }, true, TranslationMessage::Unfinished));
    catalog.insert(TranslationMessage("Ctx", "caf\xe9", "latin", formFile, -1, { QStringLiteral("café") }, false,
                                      TranslationMessage::Obsolete));
    // The last argument marks a plural message. Its two translations must come back as one
    // message, in this order.
    catalog.insert(TranslationMessage("Ctx", "%n file(s)", "plural note", formFile, 4,
                                      { QStringLiteral("%n fichier"), QStringLiteral("%n fichiers") }, false,
                                      TranslationMessage::Unfinished, true));
    const QString path = dir.filePath(QStringLiteral("round.xlf"));
    QVERIFY(catalog.save(path));

    TranslationCatalog readBack;
    QVERIFY(readBack.load(path));
    QStringList written = describeCatalog(catalog, QDir(dir.path()));
    QStringList read = describeCatalog(readBack, QDir(dir.path()));
    // Only the content has to survive the round trip, so both sides are sorted and the order in
    // the file is free.
    written.sort();
    read.sort();
    QCOMPARE(read, written);
    QCOMPARE(readBack.language(), QStringLiteral("fr"));
}

void TestXliffHandler::lconvertReadsOurExample()
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("example.ts"));
    // The same example is read twice, once by lconvert, whose result is loaded from a translation
    // file, and once directly. Any difference in the rows is a difference between the two XLIFF
    // readers.
    const QString errors = runLconvert(golden(QStringLiteral("worked_example.xlf")), output);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    TranslationCatalog ours;
    QVERIFY(ours.load(golden(QStringLiteral("worked_example.xlf"))));
    TranslationCatalog theirs;
    QVERIFY(theirs.load(output));
    QCOMPARE(shared(theirs, true), shared(ours, true));
}

void TestXliffHandler::readsLconvertOutput_data()
{
    QTest::addColumn<QString>("fixture");
    // The row name is also the file name that the test looks up with golden().
    for (const char *name : { "plural_de.ts", "states.ts", "locations.ts", "escapes.ts" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestXliffHandler::readsLconvertOutput()
{
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("converted.xlf"));
    // From here on the variable holds the full path and no longer the bare name from the table.
    fixture = golden(fixture);
    const QString errors = runLconvert(fixture, output);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    // Makes sure the converter really wrote version 1.2, since most documents built above use 1.1.
    QVERIFY2(fileBytes(output).contains("urn:oasis:names:tc:xliff:document:1.2"), fileBytes(output).constData());

    TranslationCatalog ours;
    QVERIFY(ours.load(fixture));
    TranslationCatalog fromTheirs;
    QVERIFY(fromTheirs.load(output));
    // Lines are left out here, unlike in lconvertReadsOurExample().
    QCOMPARE(shared(fromTheirs, false), shared(ours, false));
}

void TestXliffHandler::altTrans_data()
{
    QTest::addColumn<QByteArray>("document");
    // The rows have an eighth field here, the old source, as describeWithOldSources() adds it.
    QTest::addColumn<QStringList>("expected");

    // The target inside alt-trans must not replace the unit's own: the translation stays "Neu" and
    // only "Old" is taken over. The second unit shows that the old source does not leak into the
    // next message.
    QTest::newRow("the unit's own source and target; the earlier source is the old source")
        << xliff(file(domain("<trans-unit id=\"1\">\n<source>New</source>\n<target state=\"final\">Neu</target>\n"
                             "<alt-trans><source>Old</source><target>Alt</target></alt-trans>\n</trans-unit>\n"
                             + unit("Next", "N"))))
        << QStringList{ "C|New||Neu|F|S|f.cpp:-1|Old", "C|Next||N|F|S|f.cpp:-1|" };
    // Without a target of its own, the unit takes "Alt" from the earlier version. In this
    // vocabulary approved="yes" makes a message finished, and the two units without it come out
    // unfinished, with or without a state.
    QTest::newRow("converter's form: the translation only in the earlier version")
        << xliff(file(toolContext("<trans-unit id=\"1\" approved=\"yes\">\n<source>New</source>\n"
                                  "<alt-trans><source>Old</source><target>Alt</target></alt-trans>\n"
                                  + location("4") + "</trans-unit>\n"
                                  "<trans-unit id=\"2\">\n<source>Next</source>\n"
                                  "<target state=\"needs-review-translation\">N</target>\n</trans-unit>\n"
                                  "<trans-unit id=\"3\">\n<source>Empty</source>\n<target></target>\n</trans-unit>\n",
                                  "Dialog")),
                 "1.2")
        << QStringList{ "Dialog|New||Alt|F|S|f.cpp:4|Old", "Dialog|Next||N|U|S|f.cpp:-1|",
                        "Dialog|Empty|||U|S|f.cpp:-1|" };
    // Each form finds its translation separately: the first in alt-trans, the second in its own
    // target. The old source appears in one unit only but counts for the whole plural message.
    QTest::newRow("plural group: the first form from the earlier version")
        << xliff(file(toolContext("<group restype=\"x-gettext-plurals\">\n"
                                  "<trans-unit id=\"1[0]\"><source>%n new</source>"
                                  "<alt-trans><source>%n old</source><target>%n Datei</target></alt-trans></trans-unit>\n"
                                  "<trans-unit id=\"1[1]\"><source>%n new</source><target>%n Dateien</target></trans-unit>\n"
                                  "</group>\n")),
                 "1.2")
        << QStringList{ "C|%n new||%n Datei/%n Dateien|U|P|f.cpp:-1|%n old" };
    // The comment comes from the x-gettext-msgctxt context, so the row has "menu" and neither of
    // the notes. In the second unit translate="no" outweighs approved="yes" and the message is
    // obsolete.
    QTest::newRow("converter's comment; notes for people are no comment")
        << xliff(file(toolContext("<trans-unit id=\"1\" approved=\"yes\">\n<source>Open</source>\n"
                                  "<target>Ouvrir</target>\n"
                                  "<context-group><context context-type=\"x-gettext-msgctxt\">menu</context></context-group>\n"
                                  "<note annotates=\"source\" from=\"developer\">for the menu</note>\n"
                                  "<note from=\"translator\">checked</note>\n</trans-unit>\n"
                                  "<trans-unit id=\"2\" translate=\"no\" approved=\"yes\">\n<source>Gone</source>\n"
                                  "<target>Parti</target>\n</trans-unit>\n")),
                 "1.2")
        << QStringList{ "C|Open|menu|Ouvrir|F|S|f.cpp:-1|", "C|Gone||Parti|O|S|f.cpp:-1|" };
}

void TestXliffHandler::altTrans()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xlf"));
    QVERIFY(writeFileBytes(path, document));
    TranslationCatalog catalog;
    QVERIFY(catalog.load(path));
    QCOMPARE(describeWithOldSources(catalog, QDir(dir.path())), expected);

    // The old source goes on into translation files, where the other tools read it.
    const QString ts = dir.filePath(QStringLiteral("out.ts"));
    QVERIFY(catalog.save(ts));
    TranslationCatalog back;
    QVERIFY(back.load(ts));
    // Locations without a line are not written there.
    const auto withoutLocation = [](QStringList lines) {
        // Field 6 is file:line, counted from 0. Splitting keeps empty fields, so the index holds
        // for each row as long as no text contains a bar: "C|New||Neu|F|S|f.cpp:-1|Old" becomes
        // "C|New||Neu|F|S|Old".
        for (QString &line : lines) {
            QStringList fields = line.split(QLatin1Char('|'));
            fields.removeAt(6);
            line = fields.join(QLatin1Char('|'));
        }
        return lines;
    };
    // The field is removed on both sides, so lines that were written, such as 4, are not compared
    // here either.
    QCOMPARE(withoutLocation(describeWithOldSources(back, QDir(dir.path()))), withoutLocation(expected));
}

void TestXliffHandler::lconvertXliffKeepsEveryValue()
{
    // A translation file with changed sources goes through the converter's XLIFF and our
    // reader and writer: the converter sees in our file what it saw in its own.
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("original.ts"));
    QVERIFY(QFile::copy(golden(QStringLiteral("peer_alt.ts")), original));
    const QString theirs = dir.filePath(QStringLiteral("theirs.xlf"));
    QString errors = runPeerTool(QStringLiteral("lconvert"), { QStringLiteral("-i"), original, QStringLiteral("-o"), theirs });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    // Without this element in the converter's file, the steps below would pass without testing old
    // sources.
    QVERIFY(fileBytes(theirs).contains("<alt-trans>"));

    TranslationCatalog catalog;
    QVERIFY(catalog.load(theirs));
    const QString ours = dir.filePath(QStringLiteral("ours.ts"));
    QVERIFY(catalog.save(ours));

    const QString seenOriginal = dir.filePath(QStringLiteral("seen-original.ts"));
    const QString seenOurs = dir.filePath(QStringLiteral("seen-ours.ts"));
    // Both files go through the same tool with the same sorting, which evens out layout and
    // context order. What still differs in the text is a real difference in content.
    errors = runPeerTool(QStringLiteral("lconvert"),
                         { QStringLiteral("-sort-contexts"), QStringLiteral("-i"), original, QStringLiteral("-o"), seenOriginal });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    errors = runPeerTool(QStringLiteral("lconvert"),
                         { QStringLiteral("-sort-contexts"), QStringLiteral("-i"), ours, QStringLiteral("-o"), seenOurs });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(QString::fromUtf8(fileBytes(seenOurs)), QString::fromUtf8(fileBytes(seenOriginal)));

    // Our own XLIFF keeps the old sources too, and the converter reads them from it.
    const QString ourXliff = dir.filePath(QStringLiteral("ours.xlf"));
    QVERIFY(catalog.save(ourXliff));
    TranslationCatalog fromOurXliff;
    QVERIFY(fromOurXliff.load(ourXliff));
    // Taken from the catalog that was just saved, so this part checks our writer and reader
    // against each other before the converter sees the file.
    QStringList expected = describeWithOldSources(catalog, QDir(dir.path()));
    QStringList read = describeWithOldSources(fromOurXliff, QDir(dir.path()));
    expected.sort();
    read.sort();
    QCOMPARE(read, expected);
    const QString seenOurXliff = dir.filePath(QStringLiteral("seen-ours-xliff.ts"));
    errors = runPeerTool(QStringLiteral("lconvert"),
                         { QStringLiteral("-sort-contexts"), QStringLiteral("-i"), ourXliff, QStringLiteral("-o"), seenOurXliff });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const QByteArray seen = fileBytes(seenOurXliff);
    // Only the old sources are looked for, not the whole text. The last one ends in a Cyrillic
    // letter given as its two UTF-8 bytes, so text outside Latin-1 is covered as well.
    for (const char *old : { "<oldsource>Open file</oldsource>", "<oldsource>%n file(s)</oldsource>",
                             "<oldsource>Land \xd0\xb6</oldsource>" })
        QVERIFY2(seen.contains(old), seen.constData());
}

QV_TEST_MAIN(TestXliffHandler)
#include "tst_XliffHandler.moc"
