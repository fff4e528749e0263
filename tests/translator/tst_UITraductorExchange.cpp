// The form header is generated for this test too, as the window holds the form.
#include "ui_UITraductor.h"

#include "translator/UITraductor.h"

#include "translator/ExchangeDialogs.h"
#include "translator/MessageModel.h"
#include "translator/TsFixture.h"
#include "util/Translations.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Each entry joins a label and a file mask with a bar. The order counts: the tests address a
// domain by its position in cbMasks, with 0 for app and 3 for web, and expect index 3 to be
// selected after an export or import.
const QStringList domains = { "1/4|app_*.ts", "2/4|dalvorinthe_*.ts", "3/4|qt_help_*.ts", "4/4|web_*.ts" };

// The unfinished and missing messages of every domain, as a No to the question exports them.
const QByteArray unfinishedCsv = "\"42\",\"42\"\n\"Hello\",\"\"\n\"New one\",\"\"\n\"Open file\",\"\"\n"
                                 "\"Save all\",\"Alles spei\"\n";
// Records are sorted by source text, so "&Edit" comes before "42" and both before the letters. One
// source text gives one record, however many contexts use it. "Open file" has a translation here
// because the finished message in "Menu" supplies it; in the unfinished export that message is
// left out and the other occurrences have none. The obsolete "Gone" and also "Quorvastelle" are
// expected in neither file.
const QByteArray everythingCsv = "\"&Edit\",\"Bearbeiten\"\n\"42\",\"42\"\n\"Hello\",\"\"\n\"Index\",\"Stichwort\"\n"
                                 "\"New one\",\"\"\n\"Open file\",\"Datei öffnen\"\n\"Save all\",\"Alles spei\"\n"
                                 "\"Send\",\"Senden\"\n";

} // namespace

// Drives the editor window through its real export and import buttons and checks what reaches the
// disk. Before each test, init() writes a fresh set of reference and target files, and open()
// builds an editor on them. An ExchangeDialogs object then supplies the chosen paths and the
// answers, and records the boxes shown. Results are read back from the exported bytes, from the
// saved target files through target(), or from the compiled files, so a change that stays in the
// editor's memory does not pass.
class tst_UITraductorExchange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportQuestion_data();
    void exportQuestion();
    void exportReport();
    void webExport();
    void defaultNamesAndFolder();
    void appImport();
    void webImport();
    void failures();
    void unreadableTargetIsNamed();
    void roundTrip_data();
    void roundTrip();

private:
    UITraductor *open();
    QString path(const QString &name) const { return m_root.filePath(name); }
    // Returns null when the file does not load or holds no such message. The item belongs to
    // m_read, which the next call loads anew, so use it before calling again.
    MessageItem *target(const QString &file, const QString &context, const QString &source);

    QTemporaryDir m_root;
    // A QPointer becomes null when the editor is deleted, so a test may delete the editor itself
    // and cleanup() can still run its own delete.
    QPointer<UITraductor> m_editor;
    MessageModel m_read;
};

void tst_UITraductorExchange::init()
{
    // The temporary folder is shared by the whole test class, so files from the previous test or
    // data row must go first. This removes the root folder too; mkpath() below creates it again
    // along with the subfolders.
    QDir(m_root.path()).removeRecursively();
    for (const char *folder : { "references", "target", "qm", "files" })
        QVERIFY(QDir().mkpath(path(QString::fromLatin1(folder))));
    // "Open file" occurs in two contexts here and once more in the web domain, which shows how one
    // exchanged record serves several messages.
    QVERIFY(writeTs(path("references/app_en.ts"), "en",
                    { { "Menu", "Open file", "Open file", "" },
                      { "Menu", "Save all", "Save all", "" },
                      { "Menu", "Quorvastelle", "Quorvastelle", "" },
                      { "Menu", "&Edit", "&Edit", "" },
                      { "Menu", "Gone", "Gone", "obsolete" },
                      { "Menu", "42", "42", "" },
                      { "Menu", "New one", "New one", "" },
                      { "Other", "Open file", "Open file", "" } }));
    QVERIFY(writeTs(path("references/dalvorinthe_en.ts"), "en", { { "Dal", "Hello", "Hello", "" } }));
    QVERIFY(writeTs(path("references/qt_help_en.ts"), "en", { { "Help", "Index", "Index", "" } }));
    QVERIFY(writeTs(path("references/web_en.ts"), "en",
                    { { "Web", "Send", "Send", "" }, { "Web", "Open file", "Open file", "" } }));
    // Compared with the reference, "New one" and the "Open file" of context "Other" are absent, so
    // they are the missing messages. The others cover a finished text, an unfinished one with
    // text, an unfinished one without, an obsolete one, and "42", whose translation equals its
    // source but is still unfinished.
    QVERIFY(writeTs(path("target/app_de.ts"), "de",
                    { { "Menu", "Open file", "Datei öffnen", "" },
                      { "Menu", "Save all", "Alles spei", "unfinished" },
                      { "Menu", "Quorvastelle", "", "unfinished" },
                      { "Menu", "&Edit", "Bearbeiten", "" },
                      { "Menu", "Gone", "Weg", "obsolete" },
                      { "Menu", "42", "42", "unfinished" } }));
    QVERIFY(writeTs(path("target/dalvorinthe_de.ts"), "de", { { "Dal", "Hello", "", "unfinished" } }));
    QVERIFY(writeTs(path("target/qt_help_de.ts"), "de", { { "Help", "Index", "Stichwort", "" } }));
    QVERIFY(writeTs(path("target/web_de.ts"), "de",
                    { { "Web", "Send", "Senden", "" }, { "Web", "Open file", "", "unfinished" } }));
}

void tst_UITraductorExchange::cleanup()
{
    delete m_editor;
}

UITraductor *tst_UITraductorExchange::open()
{
    // Created without a parent, so cleanup() has to delete it.
    m_editor = new UITraductor(nullptr);
    m_editor->setPredefinedLanguages({ "de" });
    m_editor->setFilesMask(domains);
    m_editor->setSourcePath(path("references/"));
    m_editor->setTargetPath(path("target/"));
    m_editor->setQmPath(path("qm/"));
    m_editor->setSourceLocale(QStringLiteral("en"));
    // The languages, masks, folders and source locale are in place before the window is
    // initialised; the target locale is chosen only afterwards.
    m_editor->initGui();
    m_editor->setTargetLocale(QStringLiteral("de"));
    return m_editor;
}

MessageItem *tst_UITraductorExchange::target(const QString &file, const QString &context, const QString &source)
{
    // Loading from disk rather than asking the editor proves that the import was saved.
    if (!m_read.load(path("target/" + file)))
        return nullptr;
    return m_read.findMessage(context, source, QString());
}

void tst_UITraductorExchange::exportQuestion_data()
{
    QTest::addColumn<bool>("finishedToo");
    QTest::addColumn<QByteArray>("bytes");
    // The box speaks of messages, but the expected numbers add up as words of the source texts.
    // With No, "Open file" counts twice, for "Other" and for the web domain: 4, plus "Save all" 2,
    // "New one" 2, "42" 1 and "Hello" 1 make 10. With Yes, the first "Open file" already has a
    // translation and counts once: 2, plus 2, 2, 1 and 1, and then "&Edit", "Index" and "Send"
    // with 1 each make 11.
    QTest::addColumn<int>("words");

    // Every occurrence of a key counts until one brings a translation.
    QTest::newRow("No: unfinished and missing only") << false << unfinishedCsv << 10;
    QTest::newRow("Yes: everything") << true << everythingCsv << 11;
}

void tst_UITraductorExchange::exportQuestion()
{
    QFETCH(bool, finishedToo);
    QFETCH(QByteArray, bytes);
    QFETCH(int, words);
    UITraductor *editor = open();
    QVERIFY(editor->ui.cbExportImportCSV->isChecked());
    // CSV is the preset format and the box that would change it is not offered to the user. Tests
    // of the text format therefore switch it in code.
    QVERIFY(editor->ui.cbExportImportCSV->isHidden());
    // Must exist before the click, because the chooser and the question come up while the click is
    // being handled.
    ExchangeDialogs dialogs({ path("files/all.csv") },
                            { finishedToo ? QDialogButtonBox::Yes : QDialogButtonBox::No });
    editor->ui.pbAppExport->click();
    QCOMPARE(fileBytes(path("files/all.csv")), bytes);
    // No is the preselected button, so simply confirming the question leaves the finished
    // translations out.
    QCOMPARE(dialogs.questionDefaults, QList<QDialogButtonBox::StandardButton> { QDialogButtonBox::No });
    QCOMPARE(dialogs.boxes, (QStringList { "|Export finished translations ?",
                                           QStringLiteral("CSV Export...|The translations were exported successfully.\n\n"
                                                          "Messages exported: %1.").arg(words) }));
    QCOMPARE(editor->ui.cbMasks->currentIndex(), 3);
}

void tst_UITraductorExchange::exportReport()
{
    UITraductor *editor = open();
    // Started after open(), so that warnings from loading the files do not mix with the report.
    WarningLog warnings;
    ExchangeDialogs dialogs({ path("files/all.csv") }, { QDialogButtonBox::Yes });
    editor->ui.pbAppExport->click();
    // The backslashes are doubled on purpose: the report is logged as one quoted string, in which
    // line feeds show up as a backslash and an n.
    const QString block = "--------------------------\\nContext: 'Menu'\\nSource Text: '%1'\\nTranslation: '%2'";
    // "42" is expected twice, and the whole report arrives as a single warning rather than one for
    // each message.
    const QStringList blocks = { block.arg("&Edit", "Bearbeiten"), block.arg("42", "42"), block.arg("42", "42") };
    QCOMPARE(warnings.lines(), QStringList { "\"" + blocks.join("\\n") + "\"" });
}

void tst_UITraductorExchange::webExport()
{
    UITraductor *editor = open();
    // Starts from another domain, so that index 3 afterwards shows that the export itself switched
    // to web.
    editor->ui.cbMasks->setCurrentIndex(1);
    ExchangeDialogs dialogs({ path("files/web.csv") }, { QDialogButtonBox::Yes });
    editor->ui.pbWebExport->click();
    // Only the two web messages appear. "Open file" stays empty although the app domain has a
    // translation for it. The count of 3 is again in words: 2 for "Open file" and 1 for "Send".
    QCOMPARE(fileBytes(path("files/web.csv")), QByteArray("\"Open file\",\"\"\n\"Send\",\"Senden\"\n"));
    QCOMPARE(editor->ui.cbMasks->currentIndex(), 3);
    QCOMPARE(dialogs.boxes.last(),
             QStringLiteral("CSV Export...|The translations were exported successfully.\n\nMessages exported: 3."));
}

void tst_UITraductorExchange::defaultNamesAndFolder()
{
    // The locales are set again once the settings file is chosen; the suggested file names below
    // are built from them, as in "en_de".
    open()->setSettingsFilePath(path("traductor.xml"));
    m_editor->setSourceLocale(QStringLiteral("en"));
    m_editor->setTargetLocale(QStringLiteral("de"));
    {
        // Cancelled choosers change nothing and ask nothing.
        ExchangeDialogs dialogs;
        m_editor->ui.pbWebExport->click();
        m_editor->ui.pbAppImport->click();
        // No box at all means that the file is chosen before the question about finished
        // translations is asked.
        QCOMPARE(dialogs.boxes, QStringList());
        QCOMPARE(dialogs.choosers.size(), 2);
        // Only the end is compared, as no folder has been remembered yet and the starting folder
        // is not fixed by this test.
        QVERIFY(dialogs.choosers.at(0).endsWith("/web_localization_en_de.csv|Text CSV (*.csv);;All Files (*)"));
        QVERIFY(dialogs.choosers.at(0).startsWith("Choose a file for exporting the translations|"));
        QVERIFY(dialogs.choosers.at(1).startsWith("Choose a file for importing the translations|"));
        QVERIFY(dialogs.choosers.at(1).contains("/localization_en_de.csv|"));
        QVERIFY(m_editor->m_settings.csvImportExportFolder.isEmpty());
    }
    {
        // The first path is accepted and the two empty ones stand for cancelled choosers. The
        // accepted export sets the folder that both later choosers must start in, whichever button
        // opens them.
        ExchangeDialogs dialogs({ path("files/mine.csv"), QString(), QString() });
        m_editor->ui.pbAppExport->click();
        m_editor->ui.pbWebImport->click();
        // With the box unchecked, both the suggested extension and the filter change to text.
        m_editor->ui.cbExportImportCSV->setChecked(false);
        m_editor->ui.pbWebImport->click();
        QCOMPARE(dialogs.choosers.at(1).section('|', 1, 1), path("files/web_localization_en_de.csv"));
        QCOMPARE(dialogs.choosers.at(2).section('|', 1), path("files/web_localization_en_de.txt")
                                                             + "|Text (*.txt);;All Files (*)");
    }
    // The settings file is checked only after the editor is gone. The pointer is null from here
    // on, so cleanup() deletes nothing.
    delete m_editor;
    QVERIFY(fileBytes(path("traductor.xml")).contains(path("files/").toUtf8()));
}

void tst_UITraductorExchange::appImport()
{
    UITraductor *editor = open();
    // Each record tries a different case: a text used in several contexts, an empty translation,
    // an obsolete message, unfinished messages without text or missing from the target, and a
    // source text that no message has.
    QVERIFY(writeFileBytes(path("files/in.csv"), "\"Open file\",\"Öffnen\"\n\"Save all\",\"\"\n\"Gone\",\"X\"\n"
                                                 "\"Quorvastelle\",\"Q\"\n\"New one\",\"Neu\"\n\"Nobody\",\"N\"\n"));
    // The spy is attached after open(), so signals sent during the setup are not counted.
    QSignalSpy applied(editor, &UITraductor::applyTranslationRequested);
    WarningLog warnings;
    ExchangeDialogs dialogs({ path("files/in.csv") });
    editor->ui.pbAppImport->click();
    QCOMPARE(dialogs.boxes, QStringList { "CSV Import...|The translations were imported successfully." });
    // One signal for the whole import, although it covers four domains.
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.at(0).at(0).toString(), QStringLiteral("de"));
    // Only the two messages that the target file lacked are created. The unknown "Nobody" creates
    // nothing.
    QCOMPARE(warnings.lines(), (QStringList { "Create item \"New one\" \"\"", "Create item \"Open file\" \"\"" }));
    QCOMPARE(editor->ui.cbMasks->currentIndex(), 3);
    // The import has saved its changes, so the user is not left with unsaved ones.
    QVERIFY(!editor->isTranslationModified());

    struct Expected { QString file, context, source, translation; bool finished; };
    // "Öffnen" reaches three messages in two files, since a record is matched by source text
    // alone. The empty record for "Save all" wipes its old draft and leaves it unfinished, while a
    // record with text makes its message finished. "&Edit" and "Send" are not in the file and stay
    // as they were.
    const QList<Expected> expected = { { "app_de.ts", "Menu", "Open file", "Öffnen", true },
                                       { "app_de.ts", "Other", "Open file", "Öffnen", true },
                                       { "app_de.ts", "Menu", "Save all", "", false },
                                       { "app_de.ts", "Menu", "Quorvastelle", "Q", true },
                                       { "app_de.ts", "Menu", "New one", "Neu", true },
                                       { "app_de.ts", "Menu", "&Edit", "Bearbeiten", true },
                                       { "web_de.ts", "Web", "Open file", "Öffnen", true },
                                       { "web_de.ts", "Web", "Send", "Senden", true } };
    for (const Expected &e : expected) {
        MessageItem *message = target(e.file, e.context, e.source);
        QVERIFY2(message, qPrintable(e.source));
        QCOMPARE(message->translation(), e.translation);
        QCOMPARE(message->isFinished(), e.finished);
    }
    // The file offers "X" for this text, but obsolete messages are not touched.
    MessageItem *gone = target("app_de.ts", "Menu", "Gone");
    QVERIFY(gone->isObsolete());
    QCOMPARE(gone->translation(), QStringLiteral("Weg"));

    // Loading the compiled files shows that the import releases them as well, including a message
    // it has just created.
    QTranslator web;
    QVERIFY(web.load(path("qm/web_de.qm")));
    QCOMPARE(web.translate("Web", "Open file"), QStringLiteral("Öffnen"));
    QTranslator app;
    QVERIFY(app.load(path("qm/app_de.qm")));
    QCOMPARE(app.translate("Other", "Open file"), QStringLiteral("Öffnen"));
}

void tst_UITraductorExchange::webImport()
{
    UITraductor *editor = open();
    editor->ui.cbMasks->setCurrentIndex(0);
    QVERIFY(writeFileBytes(path("files/web.csv"), "\"Open file\",\"Öffnen\"\n\"Send\",\"Abschicken\"\n"));
    QSignalSpy applied(editor, &UITraductor::applyTranslationRequested);
    ExchangeDialogs dialogs({ path("files/web.csv") });
    editor->ui.pbWebImport->click();
    QCOMPARE(dialogs.boxes, QStringList { "CSV Import...|The translations were imported successfully." });
    QCOMPARE(applied.count(), 1);
    // The web import reports the language of the running program, whereas the app import above
    // reports the target locale "de".
    QCOMPARE(applied.at(0).at(0).toString(), Translations::currentLanguage());
    QCOMPARE(editor->ui.cbMasks->currentIndex(), 3);
    QCOMPARE(target("web_de.ts", "Web", "Send")->translation(), QStringLiteral("Abschicken"));
    // Only the web domain.
    QCOMPARE(target("app_de.ts", "Menu", "Open file")->translation(), QStringLiteral("Datei öffnen"));
    // A single compiled file shows that the other domains were not released, neither by the import
    // nor by opening the editor.
    QCOMPARE(QDir(path("qm")).entryList(QDir::Files), QStringList { "web_de.qm" });
}

void tst_UITraductorExchange::failures()
{
    UITraductor *editor = open();
    QSignalSpy applied(editor, &UITraductor::applyTranslationRequested);
    QVERIFY(writeFileBytes(path("files/web.csv"), "\"Send\",\"Abschicken\"\n"));
    // The compiled web file's place is taken, so its release fails.
    QVERIFY(QDir().mkpath(path("qm/web_de.qm")));
    // The paths are used in click order: the first lies in a folder that does not exist, and the
    // other two serve the web and the app import.
    ExchangeDialogs dialogs({ path("missing/out.csv"), path("files/web.csv"), path("files/web.csv") });
    editor->ui.pbWebExport->click();
    editor->ui.pbWebImport->click();
    editor->ui.pbAppImport->click();
    const QString release = "|Can't release to: " + path("qm/web_de.qm");
    // The question comes before the attempt to open the output file. Both imports end with the
    // failure box, and the app import names just one file, as the other domains still release.
    QCOMPARE(dialogs.boxes, (QStringList { "|Export finished translations ?",
                                           "CSV Export...|Can't open file for writing, cancel.", release,
                                           "CSV Import...|Failed to import the translations.", release,
                                           "CSV Import...|Failed to import the translations." }));
    // A failed release holds back the signal, even though the translations were saved.
    QCOMPARE(applied.count(), 0);
    // The imported translation stays in the saved target file.
    QCOMPARE(target("web_de.ts", "Web", "Send")->translation(), QStringLiteral("Abschicken"));
}

// A target file that does not load is never written over; the boxes name it.
void tst_UITraductorExchange::unreadableTargetIsNamed()
{
    const QByteArray garbage = "this is no translation file";
    QVERIFY(writeFileBytes(path("target/web_de.ts"), garbage));
    QVERIFY(writeFileBytes(path("files/web.csv"), "\"Send\",\"Abschicken\"\n"));
    // Also answers the parser's own report of the garbage.
    ExchangeDialogs dialogs({ path("files/web.csv") });
    UITraductor *editor = open();
    editor->ui.pbWebImport->click();

    const QString unsaved = "|An error occure while saving file :\n" + path("target/web_de.ts");
    QCOMPARE(dialogs.boxes.first(), "|Can't load target file:\n" + path("target/web_de.ts"));
    QVERIFY(dialogs.boxes.contains(unsaved));
    // The save may be reported more than once, but each such report must name this file and
    // nothing else.
    for (const QString &box : std::as_const(dialogs.boxes)) {
        if (box.contains(QStringLiteral("while saving file")))
            QCOMPARE(box, unsaved);
    }
    QCOMPARE(dialogs.boxes.last(), QStringLiteral("CSV Import...|Failed to import the translations."));
    // Byte equality shows that the failed import left the file alone, so its content can still be
    // repaired by hand.
    QCOMPARE(fileBytes(path("target/web_de.ts")), garbage);
}

void tst_UITraductorExchange::roundTrip_data()
{
    QTest::addColumn<bool>("csv");
    QTest::newRow("CSV") << true;
    QTest::newRow("text") << false;
}

void tst_UITraductorExchange::roundTrip()
{
    QFETCH(bool, csv);
    UITraductor *editor = open();
    editor->ui.cbExportImportCSV->setChecked(csv);
    const QString file = path(csv ? "files/all.csv" : "files/all.txt");
    // The same path is given twice, first to the export and then to the import. One answer is
    // enough, as only the export asks a question.
    ExchangeDialogs dialogs({ file, file }, { QDialogButtonBox::Yes });
    editor->ui.pbAppExport->click();
    const QByteArray exported = fileBytes(file);
    QCOMPARE(exported.isEmpty(), false);
    // The text format writes one key=translation line per source text, in the same sorted order as
    // the CSV.
    if (!csv)
        QVERIFY(exported.startsWith("&Edit=Bearbeiten\n42=42\nHello=\n"));
    editor->ui.pbAppImport->click();
    QCOMPARE(dialogs.boxes.last(), (csv ? QStringLiteral("CSV") : QStringLiteral("Text"))
                                       + " Import...|The translations were imported successfully.");

    struct Expected { QString file, context, source, translation; bool finished; };
    // A round trip is not neutral. "Open file" in "Other" and in the web domain takes over the
    // translation from "Menu", and the drafts "Alles spei" and "42" become finished because they
    // carry text. Messages without text stay unfinished.
    const QList<Expected> expected = { { "app_de.ts", "Menu", "Open file", "Datei öffnen", true },
                                       { "app_de.ts", "Other", "Open file", "Datei öffnen", true },
                                       { "web_de.ts", "Web", "Open file", "Datei öffnen", true },
                                       { "app_de.ts", "Menu", "Save all", "Alles spei", true },
                                       { "app_de.ts", "Menu", "42", "42", true },
                                       { "app_de.ts", "Menu", "New one", "", false },
                                       { "dalvorinthe_de.ts", "Dal", "Hello", "", false },
                                       { "qt_help_de.ts", "Help", "Index", "Stichwort", true } };
    for (const Expected &e : expected) {
        MessageItem *message = target(e.file, e.context, e.source);
        QVERIFY2(message, qPrintable(e.source));
        QCOMPARE(message->translation(), e.translation);
        QCOMPARE(message->isFinished(), e.finished);
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// in no header.
QV_TEST_MAIN(tst_UITraductorExchange)
#include "tst_UITraductorExchange.moc"
