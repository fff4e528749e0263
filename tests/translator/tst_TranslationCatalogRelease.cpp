/*
 * Releases translation catalogs as .qm files and checks the result from several sides: the raw
 * blocks and records, Qt's own QTranslator, and the lconvert and lrelease tools. A catalog is
 * filled by hand or loaded from a .ts file, released into a buffer or a temporary folder, and what
 * a reader gets back is compared with values written out in the test. Checks on single records use
 * QmSaveFull, because a compact file may leave context, source text and comment out of a record.
 * Whatever a release prints is caught by StderrCapture, which holds the process's standard error
 * from its construction until take().
 */
#include "translator/TranslationCatalog.h"

#include "support/FileBytes.h"
#include "support/ProcessWait.h"
#include "translator/PeerTools.h"
#include "translator/QmParts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

void fill(TranslationCatalog &catalog, const QList<TranslationMessage> &messages)
{
    for (const TranslationMessage &m : messages)
        catalog.insert(m);
}

// Releases in memory through the overload that takes a device, with verbose off. A failed release
// gives a marker text, which differs from the empty array of a release that wrote nothing. The
// returned array keeps the bytes alive after the local buffer is gone.
QByteArray released(const TranslationCatalog &catalog, QmSaveMode mode, bool ignoreUnfinished = false)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!catalog.release(&buffer, false, ignoreUnfinished, mode))
        return "<not released>";
    return buffer.data();
}

// The entries of a full file as "context|source|comment|translation,translation", sorted.
QStringList fullEntries(const QByteArray &file)
{
    QStringList entries;
    for (const QmRecord &record : qmRecords(qmBlock(file, 0x69)))
        entries.append(QStringList { QString::fromUtf8(record.context), QString::fromUtf8(record.sourceText),
                                     QString::fromUtf8(record.comment), record.translations.join(QLatin1Char(',')) }
                           .join(QLatin1Char('|')));
    // Records lie in hash order, not in the order of insertion, so both sides of a comparison are
    // sorted before they meet.
    entries.sort();
    return entries;
}

// What the process writes to its standard error while it lives.
class StderrCapture
{
public:
    // Flushing first sends text that is already buffered to the real standard error instead of
    // into the capture. dup() then keeps the old target in m_saved, and dup2() makes the standard
    // error descriptor point to the temporary file, so both stdio output and direct writes to the
    // descriptor are caught.
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    // A test that leaves early through a failed QVERIFY never reaches take(), so the destructor
    // has to put standard error back. Its body runs before m_file is destroyed, so the descriptor
    // has left the file by then.
    ~StderrCapture() { restore(); }

    QByteArray take()
    {
        restore();
        // The redirected descriptor shares its file offset with m_file, and after the writes that
        // offset stands at the end. Without going back to 0 the read would return nothing.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    // Takes effect once: after take() m_saved is -1, and the later call from the destructor
    // returns at the check. The flush must come before dup2(), or text still in the stdio buffer
    // would go to the real standard error and be missing from the capture.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    // Duplicate of the original standard error, or -1 when there is nothing to put back.
    int m_saved = -1;
};

} // namespace

// Each slot builds its own catalog and files, so the slots do not depend on their order. A slot
// ending in _data runs before its namesake and gives it one row per run; the column names and
// types there must match the QFETCH lines. The state shared by the whole process, standard error
// and the installed translators, is put back by the slot that changes it.
class TestTranslationCatalogRelease : public QObject
{
    Q_OBJECT

private slots:
    void chosenEntries_data();
    void chosenEntries();
    void pluralRules_data();
    void pluralRules();
    void statistics_data();
    void statistics();
    void containsAndFindMessage();
    void loadedByTranslator_data();
    void loadedByTranslator();
    void pluralFormsInTranslator();
    void readBackByLconvert();
    void pluralFormsReadByLconvert_data();
    void pluralFormsReadByLconvert();
    void vanishedMessagesAreNotCompiled();
    void installedTranslatorSurvivesRelease();
    void releaseIntoMissingFolderFails();
};

void TestTranslationCatalogRelease::chosenEntries_data()
{
    using F = TranslationMessage;
    QTest::addColumn<QList<TranslationMessage>>("messages");
    QTest::addColumn<bool>("ignoreUnfinished");
    QTest::addColumn<QStringList>("entries");

    // With no second "Open" in the context, the comment "menu" tells nothing apart and is dropped,
    // leaving an entry with an empty comment.
    QTest::newRow("comment without twin stripped")
        << QList<F> { message("Ctx", "Open", { "Ouvrir" }, F::Finished, "menu") } << false
        << QStringList { "Ctx|Open||Ouvrir" };
    QTest::newRow("comment with twin kept")
        << QList<F> { message("Ctx", "Open", { "Ouvre" }, F::Finished, "menu"), message("Ctx", "Open", { "Ouvrir" }) }
        << false << QStringList { "Ctx|Open||Ouvrir", "Ctx|Open|menu|Ouvre" };
    // B is inserted first, yet A gives up its comment, so coming first does not win the bare
    // entry. Only one of the two may lose its comment; otherwise both would end up with the same
    // context, source text and empty comment.
    QTest::newRow("of comments A and B only A stripped")
        << QList<F> { message("Ctx", "Open", { "b" }, F::Finished, "B"),
                      message("Ctx", "Open", { "a" }, F::Finished, "A") }
        << false << QStringList { "Ctx|Open||a", "Ctx|Open|B|b" };
    // The exception to the stripping: with an empty context the comment stays even though no twin
    // exists.
    QTest::newRow("empty context keeps its comment")
        << QList<F> { message("", "Open", { "Ouvrir" }, F::Finished, "menu") } << false
        << QStringList { "|Open|menu|Ouvrir" };
    // "New" has no translation at all and still gets a record; its empty list joins to nothing,
    // which gives "Ctx|New||".
    QTest::newRow("unfinished written") << QList<F> { message("Ctx", "Done", { "Fait" }),
                                                      message("Ctx", "Draft", { "Brouillon" }, F::Unfinished),
                                                      message("Ctx", "New", {}, F::Unfinished) }
                                        << false << QStringList { "Ctx|Done||Fait", "Ctx|Draft||Brouillon", "Ctx|New||" };
    QTest::newRow("ignoreUnfinished leaves them out")
        << QList<F> { message("Ctx", "Done", { "Fait" }), message("Ctx", "Draft", { "Brouillon" }, F::Unfinished),
                      message("Ctx", "New", {}, F::Unfinished) }
        << true << QStringList { "Ctx|Done||Fait" };
    QTest::newRow("obsolete not written")
        << QList<F> { message("Ctx", "Old", { "Vieux" }, F::Obsolete) } << false << QStringList {};
    // The special source text gets no treatment of its own: the entry is written although it is
    // untranslated, and "About the dialog" is stripped because it has no twin.
    QTest::newRow("context comment entry like any other")
        << QList<F> { message("Ctx", kContextCommentSource, {}, F::Unfinished, "About the dialog") } << false
        << QStringList { QStringLiteral("Ctx|%1||").arg(QLatin1String(kContextCommentSource)) };
    // The escapes are single Latin-1 bytes: 0xE9 is é and 0xB0 is °. fullEntries() decodes as
    // UTF-8, so the row passes only when the release converts the texts on their way into the
    // file.
    QTest::newRow("Latin-1 texts as UTF-8")
        << QList<F> { message("Caf\xE9", "n\xB0", { QStringLiteral("Nr.") }, F::Finished, "\xE0 voir") } << false
        << QStringList { QStringLiteral("Café|n°||Nr.") };
}

void TestTranslationCatalogRelease::chosenEntries()
{
    QFETCH(QList<TranslationMessage>, messages);
    QFETCH(bool, ignoreUnfinished);
    QFETCH(QStringList, entries);

    TranslationCatalog catalog;
    fill(catalog, messages);
    entries.sort();
    QCOMPARE(fullEntries(released(catalog, QmSaveFull, ignoreUnfinished)), entries);
}

void TestTranslationCatalogRelease::pluralRules_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("rulesBlock");

    // The seven bytes are a whole block: the tag 88, a four-byte big-endian length of 2, and two
    // bytes of rules. An empty text means that the file must have no 0x88 block at all.
    QTest::newRow("Portuguese, Brazil") << "pt_BR" << "88 00 00 00 02 03 01";
    QTest::newRow("Japanese") << "ja" << "";
    QTest::newRow("Urdu") << "ur" << "88 00 00 00 02 01 01";
    QTest::newRow("Sango") << "sg" << "";
    QTest::newRow("no language") << "" << "";
}

void TestTranslationCatalogRelease::pluralRules()
{
    QFETCH(QString, language);
    QFETCH(QString, rulesBlock);

    TranslationCatalog catalog;
    catalog.setLanguage(language);
    catalog.insert(message("Ctx", "OK", { "Sim" }));
    for (const QmSaveMode mode : { QmSaveCompact, QmSaveFull }) {
        const QByteArray file = released(catalog, mode);
        const QList<QmBlock> blocks = qmBlocks(file);
        QVERIFY(!blocks.isEmpty());
        if (rulesBlock.isEmpty()) {
            QVERIFY(!hasQmBlock(file, 0x88));
        } else {
            // The block has to be the last one, because the next check takes the final seven bytes
            // of the file for it.
            QCOMPARE(blocks.last().tag, quint8(0x88));
            QCOMPARE(QString::fromLatin1(file.right(7).toHex(' ')), rulesBlock);
        }
    }
}

void TestTranslationCatalogRelease::statistics_data()
{
    using F = TranslationMessage;
    QTest::addColumn<QList<TranslationMessage>>("messages");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("one finished") << QList<F> { message("C", "a", { "x" }) } << true
                                  << QByteArray("    Generated 1 translation (1 finished and 0 unfinished)\n");
    QTest::newRow("empty") << QList<F> {} << true
                           << QByteArray("    Generated 0 translations (0 finished and 0 unfinished)\n");
    // The obsolete third message appears in neither number and not among the ignored ones either:
    // three messages go in, two are counted.
    QTest::newRow("finished and unfinished")
        << QList<F> { message("C", "a", { "x" }), message("C", "b", { "y" }, F::Unfinished),
                      message("C", "c", { "z" }, F::Obsolete) }
        << true << QByteArray("    Generated 2 translations (1 finished and 1 unfinished)\n");
    QTest::newRow("one untranslated") << QList<F> { message("C", "a", {}, F::Unfinished) } << true
                                      << QByteArray("    Generated 0 translations (0 finished and 0 unfinished)\n"
                                                    "    Ignored 1 untranslated source text\n");
    // A missing translation and a single empty one both count as untranslated, so of three
    // messages one is generated and two are ignored. Untranslated messages are also left out of
    // the unfinished number, which stays 0 here.
    QTest::newRow("two untranslated")
        << QList<F> { message("C", "a", {}, F::Unfinished), message("C", "b", { "" }, F::Unfinished),
                      message("C", "c", { "x" }) }
        << true
        << QByteArray("    Generated 1 translation (1 finished and 0 unfinished)\n"
                      "    Ignored 2 untranslated source texts\n");
    QTest::newRow("not verbose") << QList<F> { message("C", "a", {}, F::Unfinished) } << false << QByteArray();
}

void TestTranslationCatalogRelease::statistics()
{
    QFETCH(QList<TranslationMessage>, messages);
    QFETCH(bool, verbose);
    QFETCH(QByteArray, output);

    TranslationCatalog catalog;
    fill(catalog, messages);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    StderrCapture capture;
    // The result is kept and checked only after take(), so nothing but the release runs while
    // standard error is redirected.
    const bool saved = catalog.release(&buffer, verbose, false, QmSaveCompact);
    const QByteArray printed = capture.take();
    QVERIFY(saved);
    QCOMPARE(printed, output);
}

void TestTranslationCatalogRelease::containsAndFindMessage()
{
    TranslationCatalog catalog;
    catalog.insert(TranslationMessage("Ctx", "Open", "menu", QStringLiteral("main.cpp"), 12, { "Ouvrir" }, false,
                                      TranslationMessage::Finished));
    // contains() wants the exact comment: an entry stored with "menu" is not found with an empty
    // or a null one. There is no fallback to a weaker match, unlike in a lookup by QTranslator.
    QVERIFY(catalog.contains("Ctx", "Open", "menu"));
    QVERIFY(!catalog.contains("Ctx", "Open", ""));
    QVERIFY(!catalog.contains("Ctx", "Open", nullptr));
    const TranslationMessage found = catalog.findMessage("Ctx", "Open", "menu");
    QCOMPARE(found.translations(), QStringList { "Ouvrir" });
    QCOMPARE(found.lineNumber(), 12);
    // A miss gives a null message, so callers have to ask isNull() before they use the result.
    QVERIFY(catalog.findMessage("Ctx", "Close", "menu").isNull());
}

void TestTranslationCatalogRelease::loadedByTranslator_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("compact") << int(QmSaveCompact);
    QTest::newRow("full") << int(QmSaveFull);
}

void TestTranslationCatalogRelease::loadedByTranslator()
{
    QFETCH(int, mode);

    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("de"));
    catalog.insert(message("Dialog", "OK", { "Ja" }));
    catalog.insert(message("Dialog", "Number", { QStringLiteral("n°") }));
    // Stored as the Latin-1 byte 0xB0 but asked for below as "n°" in UTF-8. QTranslator hashes and
    // compares the bytes it is given, so the lookup works only when the file was built from the
    // UTF-8 form of the source text; the same goes for the context with 0xE9.
    catalog.insert(message("Dialog", "n\xB0", { "Nr." }));
    catalog.insert(message("Caf\xE9", "Menu", { "Karte" }));
    catalog.insert(message("Menu", "Open", { QStringLiteral("Öffnen") }, TranslationMessage::Finished, "verb"));
    // These bytes are UTF-8 already, which the true argument says, so they must not be converted a
    // second time. The literal is split because "b" and "e" are hex digits and would otherwise be
    // read as part of the escape \x9C.
    catalog.insert(TranslationMessage("Menu", "\xC3\x9C"
                                              "ber",
                                      "", QString(), -1, { "About" }, true, TranslationMessage::Finished));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("de.qm"));
    QVERIFY(catalog.release(path, false, false, QmSaveMode(mode)));

    QTranslator translator;
    QVERIFY(translator.load(path));
    QCOMPARE(translator.translate("Dialog", "OK"), QStringLiteral("Ja"));
    QCOMPARE(translator.translate("Dialog", "Number"), QStringLiteral("n°"));
    QCOMPARE(translator.translate("Dialog", "n°"), QStringLiteral("Nr."));
    QCOMPARE(translator.translate("Café", "Menu"), QStringLiteral("Karte"));
    // The release strips the lone comment "verb", as chosenEntries() shows. QTranslator first
    // looks with the comment, then again without it, and finds the entry on the second try.
    QCOMPARE(translator.translate("Menu", "Open", "verb"), QStringLiteral("Öffnen"));
    QCOMPARE(translator.translate("Menu", "Über"), QStringLiteral("About"));
    QCOMPARE(translator.translate("Nowhere", "OK"), QString());
    QCOMPARE(translator.translate("Dialog", "Cancel"), QString());
}

void TestTranslationCatalogRelease::pluralFormsInTranslator()
{
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("pl"));
    TranslationMessage plural =
        message("Files", "%n file(s)", { QStringLiteral("plik"), QStringLiteral("pliki"), QStringLiteral("plików") });
    plural.setPlural(true);
    catalog.insert(plural);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pl.qm"));
    QVERIFY(catalog.release(path, false, false, QmSaveCompact));

    QTranslator translator;
    QVERIFY(translator.load(path));
    // Polish takes the second form for numbers ending in 2 to 4, except 12 to 14. So 2 and 22 give
    // "pliki", while 12 gives "plików" like 5. A file without plural rules would give the first
    // form for each count.
    const QList<QPair<int, QString>> expected = { { 1, "plik" }, { 2, "pliki" }, { 5, QStringLiteral("plików") },
                                                  { 12, QStringLiteral("plików") }, { 22, "pliki" } };
    for (const auto &[n, form] : expected)
        QCOMPARE(translator.translate("Files", "%n file(s)", nullptr, n), form);
}

void TestTranslationCatalogRelease::readBackByLconvert()
{
    TranslationCatalog catalog;
    catalog.setLanguage(QStringLiteral("fr"));
    catalog.insert(message("Dialog", "OK", { "D'accord" }));
    catalog.insert(message("Dialog", "Cancel", { "Annuler" }));
    catalog.insert(message("Menu", "Open", { QStringLiteral("Ouvrir…") }));
    catalog.insert(message("Menu", "Open", { "Ouverture" }, TranslationMessage::Finished, "noun"));
    QTemporaryDir dir;
    for (const QmSaveMode mode : { QmSaveFull, QmSaveCompact }) {
        const QString qm = dir.filePath(mode == QmSaveFull ? QStringLiteral("full.qm") : QStringLiteral("compact.qm"));
        const QString ts = qm + QStringLiteral(".ts");
        QVERIFY(catalog.release(qm, false, false, mode));
        QProcess process;
        QvTest::startHelper(process, lconvert(), { "-i", qm, "-o", ts });
        QVERIFY(QvTest::waitForProcess(process));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        // For the compact file it is enough that lconvert reads it and exits with 0; the texts are
        // compared for the full file alone.
        if (mode == QmSaveCompact)
            continue;

        TranslationCatalog back;
        QVERIFY(back.load(ts));
        QStringList seen;
        for (const TranslationMessage &m : back.messages())
            seen.append(QStringList { back.toUnicode(m.context(), m.utf8()), back.toUnicode(m.sourceText(), m.utf8()),
                                      back.toUnicode(m.comment(), m.utf8()), m.translations().join(QLatin1Char(',')) }
                            .join(QLatin1Char('|')));
        // "noun" is still there because a second "Open" without a comment exists in the same
        // context.
        QStringList expected { "Dialog|Cancel||Annuler", "Dialog|OK||D'accord", "Menu|Open||Ouvrir…",
                               "Menu|Open|noun|Ouverture" };
        seen.sort();
        expected.sort();
        QCOMPARE(seen, expected);
    }
}

void TestTranslationCatalogRelease::pluralFormsReadByLconvert_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("forms");
    // Counts whose forms differ, with the form each must get.
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("Polish") << "pl" << QStringList{ "plik", "pliki", "plików" } << QList<int>{ 1, 2, 5 };
    // The counts run parallel to the forms: counts.at(i) must yield forms.at(i). Here 22 stands
    // for the second form and 12 for the third, and the language code carries a country, which
    // must survive the round trip as well.
    QTest::newRow("Polish in Poland") << "pl_PL" << QStringList{ "plik", "pliki", "plików" } << QList<int>{ 1, 22, 12 };
    QTest::newRow("Arabic") << "ar" << QStringList{ "صفر", "واحد", "اثنان", "قليل", "كثير", "مئة" }
                            << QList<int>{ 0, 1, 2, 3, 11, 100 };
    QTest::newRow("French") << "fr" << QStringList{ "fichier", "fichiers" } << QList<int>{ 1, 2 };
}

void TestTranslationCatalogRelease::pluralFormsReadByLconvert()
{
    QFETCH(QString, language);
    QFETCH(QStringList, forms);
    QFETCH(QList<int>, counts);

    TranslationCatalog catalog;
    catalog.setLanguage(language);
    TranslationMessage plural = message("Files", "%n file(s)", forms);
    plural.setPlural(true);
    catalog.insert(plural);
    catalog.insert(message("Files", "Open", { "Ouvrir" }));
    QTemporaryDir dir;
    for (const QmSaveMode mode : { QmSaveCompact, QmSaveFull }) {
        const QString qm = dir.filePath(QStringLiteral("%1.qm").arg(int(mode)));
        QVERIFY(catalog.release(qm, false, false, mode));

        QTranslator translator;
        QVERIFY(translator.load(qm));
        // QTranslator takes the language from the loaded file, so this proves that the release
        // wrote it there, in both modes.
        QCOMPARE(translator.language(), language);
        for (qsizetype i = 0; i < counts.size(); ++i)
            QCOMPARE(translator.translate("Files", "%n file(s)", nullptr, counts.at(i)), forms.at(i));
        // A compact file keeps too few texts for the converter to tell its messages apart.
        if (mode == QmSaveCompact)
            continue;

        const QString ts = qm + QStringLiteral(".ts");
        const QString errors = runPeerTool(QStringLiteral("lconvert"), { QStringLiteral("-i"), qm, QStringLiteral("-o"), ts });
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        TranslationCatalog back;
        QVERIFY(back.load(ts));
        QCOMPARE(back.language(), language);
        QStringList seen;
        // The mark "|P" shows whether the plural flag came back. "Open" must return without it, so
        // a converter that marked everything as plural would fail too. In the sorted list "%n
        // file(s)" comes first, since "%" sorts before "O".
        for (const TranslationMessage &m : back.messages())
            seen << back.toUnicode(m.sourceText(), m.utf8()) + QLatin1Char('|') + m.translations().join(QLatin1Char('/'))
                        + (m.isPlural() ? QStringLiteral("|P") : QString());
        seen.sort();
        QCOMPARE(seen, QStringList({ QStringLiteral("%n file(s)|") + forms.join(QLatin1Char('/')) + QStringLiteral("|P"),
                                     QStringLiteral("Open|Ouvrir") }));
    }
}

void TestTranslationCatalogRelease::vanishedMessagesAreNotCompiled()
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("de.ts"));
    QVERIFY(writeFileBytes(ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
                               "<context>\n    <name>Dialog</name>\n"
                               "    <message>\n        <source>Gone</source>\n"
                               "        <translation type=\"vanished\">Weg</translation>\n    </message>\n"
                               "    <message>\n        <source>OK</source>\n        <translation>Ja</translation>\n"
                               "    </message>\n</context>\n</TS>\n"));
    TranslationCatalog catalog;
    QVERIFY(catalog.load(ts));
    const QString ours = dir.filePath(QStringLiteral("ours.qm"));
    // take() below puts standard error back before lrelease is started. Should the release fail
    // first, the destructor does it.
    StderrCapture statistics;
    QVERIFY(catalog.release(ours, true, false, QmSaveCompact));
    // Counted nowhere, as an obsolete message.
    QCOMPARE(statistics.take(), QByteArray("    Generated 1 translation (1 finished and 0 unfinished)\n"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.qm"));
    const QString errors = runPeerTool(QStringLiteral("lrelease"), { QStringLiteral("-silent"), ts, QStringLiteral("-qm"), theirs });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    // Both files must answer alike: the finished message is found and the vanished one is not, so
    // the catalog agrees with lrelease on what to leave out.
    for (const QString &path : { ours, theirs }) {
        QTranslator translator;
        QVERIFY(translator.load(path));
        QCOMPARE(translator.translate("Dialog", "OK"), QStringLiteral("Ja"));
        QCOMPARE(translator.translate("Dialog", "Gone"), QString());
    }
}

void TestTranslationCatalogRelease::installedTranslatorSurvivesRelease()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.qm"));
    TranslationCatalog large;
    for (int i = 0; i < 500; ++i)
        large.insert(message("Dialog", QByteArray("Text " + QByteArray::number(i)).constData(), { "Texte" }));
    large.insert(message("Dialog", "OK", { "Ja" }));
    QVERIFY(large.release(path, false, false, QmSaveCompact));

    QTranslator installed;
    QVERIFY(installed.load(path));
    QVERIFY(QCoreApplication::installTranslator(&installed));
    QCOMPARE(QCoreApplication::translate("Dialog", "OK"), QStringLiteral("Ja"));

    // A much smaller file: rewritten in place, the mapped pages past its end would be gone.
    TranslationCatalog small;
    small.insert(message("Dialog", "OK", { "Oui" }));
    QVERIFY(small.release(path, false, false, QmSaveCompact));
    QCOMPARE(QCoreApplication::translate("Dialog", "OK"), QStringLiteral("Ja"));
    // "Text 499" exists only in the first file. Finding it after the second release shows that the
    // installed translator still reads the old contents, not the file that now has this path.
    QCOMPARE(QCoreApplication::translate("Dialog", "Text 499"), QStringLiteral("Texte"));

    QTranslator reloaded;
    QVERIFY(reloaded.load(path));
    QCOMPARE(reloaded.translate("Dialog", "OK"), QStringLiteral("Oui"));
    QCoreApplication::removeTranslator(&installed);
}

// Even with verbose on, a release that cannot open its file prints no statistics and leaves
// nothing behind; the return value is the only sign of failure.
void TestTranslationCatalogRelease::releaseIntoMissingFolderFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/app.qm"));
    TranslationCatalog catalog;
    catalog.insert(message("Dialog", "OK", { "Ja" }));
    StderrCapture capture;
    const bool saved = catalog.release(path, true, false, QmSaveCompact);
    const QByteArray printed = capture.take();
    QVERIFY(!saved);
    QCOMPARE(printed, QByteArray());
    QVERIFY(!QFile::exists(path));
}

// The class with Q_OBJECT is defined in this .cpp, so the output of moc has to be included after
// it; without it the program would not link.
QV_TEST_GUILESS_MAIN(TestTranslationCatalogRelease)
#include "tst_TranslationCatalogRelease.moc"
