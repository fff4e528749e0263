// The form header is generated for this test too, as the window holds the form.
#include "ui_UITraductor.h"

#include "translator/UITraductor.h"

#include "translator/EditorBoxes.h"
#include "translator/MessageModel.h"
#include "translator/PeerTools.h"
#include "translator/TsFixture.h"
#include "widgets/StylizedButton.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// A source text with inline style markup. The German file has a finished translation for it, yet
// releaseAllDomains() expects none in the compiled file.
const QString styled = QStringLiteral("<span style=\"FONT-SIZE:12pt\">Big</span>");

} // namespace

// Tests how the window compiles translations. init() writes English references, English working
// files and German targets for four domains, open() loads the German ones, and the tests start a
// release by its button or method. They read the results with QTranslator, as a program would, and
// also check that failures stop the release and that its signal is sent just when it should be.
class tst_UITraductorRelease : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void releaseAllDomains();
    void failures_data();
    void failures();
    void failedSaveCompilesNothing();
    void withoutDomainsSavesAndEmits();
    void englishTarget();
    void applyButtonsEmitWithoutCompiling();
    void arabicPluralFormsAgreeWithLrelease();

private:
    UITraductor *open();
    QString path(const QString &name) const { return m_root.filePath(name); }
    QStringList compiled() const;
    QMap<QString, QByteArray> tsFiles() const;

    QTemporaryDir m_root;
    QPointer<UITraductor> m_editor;
};

// The texts are chosen so that each compiled string shows which file it came from: the German
// target, the English working file or the English reference.
void tst_UITraductorRelease::init()
{
    QDir(m_root.path()).removeRecursively();
    for (const char *folder : { "references", "target", "qm" })
        QVERIFY(QDir().mkpath(path(QString::fromLatin1(folder))));
    // English references carry their own texts, as the program's do.
    QVERIFY(writeTs(path("references/app_en.ts"), "en",
                    { { "Menu", "Open file", "Open file", "" },
                      { "Menu", "Save all", "Save all", "" },
                      { "Style", styled, styled, "" } }));
    // The translation differs from the source text, so a string taken from the reference can be
    // told from one that was not translated at all.
    QVERIFY(writeTs(path("references/dalvorinthe_en.ts"), "en", { { "Dal", "Hello", "Hello (reference)", "" } }));
    QVERIFY(writeTs(path("references/qt_help_en.ts"), "en", { { "Help", "Index", "Index", "" } }));
    QVERIFY(writeTs(path("references/web_en.ts"), "en", { { "Web", "Send", "Send", "" } }));
    // The English working file wins over the reference.
    QVERIFY(writeTs(path("target/app_en.ts"), "en",
                    { { "Menu", "Open file", "Open the file", "" },
                      { "Menu", "Save all", "Save everything", "unfinished" },
                      { "Menu", "Next →", "Forward →", "" },
                      { "Style", styled, styled, "" } }));
    // One message per case: a finished translation, an unfinished one with an English counterpart,
    // an unfinished one without, an empty one, and the styled text.
    QVERIFY(writeTs(path("target/app_de.ts"), "de",
                    { { "Menu", "Open file", "Datei öffnen", "" },
                      { "Menu", "Save all", "Alles spei", "unfinished" },
                      { "Menu", "Orphan", "eigene", "unfinished" },
                      { "Menu", "Next →", "", "unfinished" },
                      { "Style", styled, "Groß", "" } }));
    // This domain has no English working file in the target folder, so its empty translation must
    // be filled from the reference.
    QVERIFY(writeTs(path("target/dalvorinthe_de.ts"), "de", { { "Dal", "Hello", "", "unfinished" } }));
    QVERIFY(writeTs(path("target/qt_help_de.ts"), "de", { { "Help", "Index", "Stichwort", "" } }));
    QVERIFY(writeTs(path("target/web_de.ts"), "de", { { "Web", "Send", "Senden", "" } }));
}

void tst_UITraductorRelease::cleanup()
{
    delete m_editor;
}

// Mask and folders are set before initGui(), the target language after it. The window starts on
// domain 0, the app files, with German as the target.
UITraductor *tst_UITraductorRelease::open()
{
    m_editor = new UITraductor(nullptr);
    m_editor->setPredefinedLanguages({ "pt", "es", "de", "it" });
    m_editor->setFilesMask(openerDomains);
    m_editor->setSourcePath(path("references/"));
    m_editor->setTargetPath(path("target/"));
    m_editor->setQmPath(path("qm/"));
    m_editor->setDeveloperInterface(true);
    m_editor->setAdvancedInterface(true);
    m_editor->setSourceLocale(QStringLiteral("en"));
    m_editor->initGui();
    m_editor->setTargetLocale(QStringLiteral("de"));
    return m_editor;
}

// Lists folders as well as files, so the folder that failures() puts in the place of a compiled
// file shows up too. Sorting by name gives the tests a fixed order.
QStringList tst_UITraductorRelease::compiled() const
{
    return QDir(path("qm")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The bytes of every .ts file, references and targets alike, to show that a release leaves its
// sources untouched.
QMap<QString, QByteArray> tst_UITraductorRelease::tsFiles() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(m_root.path(), { QStringLiteral("*.ts") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(file, fileBytes(file));
    }
    return files;
}

void tst_UITraductorRelease::releaseAllDomains()
{
    EditorBoxes boxes;
    UITraductor *editor = open();
    // Starting from the third domain instead of the first makes it visible that the release
    // returns to where the user was.
    editor->ui.cbMasks->setCurrentIndex(2);
    QCOMPARE(editor->targetLocale(), QStringLiteral("de"));
    const QMap<QString, QByteArray> before = tsFiles();

    // What the compiled folder held each time another domain came up.
    QStringList seen;
    // Connected after the domain was set above, so the list starts with the first change that the
    // release itself makes.
    connect(editor->ui.cbMasks, &QComboBox::currentIndexChanged, this,
            [&](int index) { seen << QString::number(index) + QLatin1Char(':') + compiled().join(QLatin1Char(',')); });
    QVERIFY(editor->releaseAllDomains());
    // The release goes to domain 0 with nothing compiled yet. When domain 1 comes up app_de.qm is
    // there, so each domain is finished before the next is opened. The last change goes back to
    // domain 2 with all four files written.
    QCOMPARE(seen, (QStringList { "0:", "1:app_de.qm", "2:app_de.qm,dalvorinthe_de.qm",
                                  "3:app_de.qm,dalvorinthe_de.qm,qt_help_de.qm",
                                  "2:app_de.qm,dalvorinthe_de.qm,qt_help_de.qm,web_de.qm" }));
    QCOMPARE(editor->ui.cbMasks->currentIndex(), 2);
    QCOMPARE(editor->targetLocale(), QStringLiteral("de"));
    QVERIFY(boxes.shown.isEmpty());
    // The English texts are filled in for the compiled file alone and do not reach the .ts files.
    QCOMPARE(tsFiles(), before);

    QTranslator app;
    QVERIFY(app.load(path("qm/app_de.qm")));
    QCOMPARE(app.translate("Menu", "Open file"), QStringLiteral("Datei öffnen"));
    // The unfinished "Alles spei" gives way to the English text. That text comes from the working
    // file, although it is unfinished there; the reference has "Save all".
    QCOMPARE(app.translate("Menu", "Save all"), QStringLiteral("Save everything"));
    // No English file knows this message, so its own unfinished text is kept.
    QCOMPARE(app.translate("Menu", "Orphan"), QStringLiteral("eigene"));
    // Source texts beyond Latin-1 find their English counterpart too.
    QCOMPARE(app.translate("Menu", "Next →"), QStringLiteral("Forward →"));
    // QTranslator returns an empty string for a message that is not in the file.
    QCOMPARE(app.translate("Style", styled.toUtf8().constData()), QString());
    QTranslator dalvorinthe;
    QVERIFY(dalvorinthe.load(path("qm/dalvorinthe_de.qm")));
    QCOMPARE(dalvorinthe.translate("Dal", "Hello"), QStringLiteral("Hello (reference)"));
    QTranslator web;
    QVERIFY(web.load(path("qm/web_de.qm")));
    QCOMPARE(web.translate("Web", "Send"), QStringLiteral("Senden"));

    // Again over the files of the first release.
    QVERIFY(editor->releaseAllDomains());
    // Loading replaces what the translator held before, so this reads the newly written file.
    QVERIFY(app.load(path("qm/app_de.qm")));
    QCOMPARE(app.translate("Menu", "Open file"), QStringLiteral("Datei öffnen"));
}

void tst_UITraductorRelease::failures_data()
{
    // The fault selects how failures() damages the files. The other columns give the domain where
    // the release stops, the last box, and what the compiled folder then holds.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("failingDomain");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("written");

    // The help texts are domain 2, so domains 0 and 1 are already compiled when the release stops,
    // and their files stay.
    QTest::newRow("no English file") << "qt_help_en" << 2 << "Can't load english translation|Release aborted."
                                     << QStringList { "app_de.qm", "dalvorinthe_de.qm" };
    QTest::newRow("no target file") << "dalvorinthe_de" << 1 << "Can't load temporary translation|Release aborted."
                                    << QStringList { "app_de.qm" };
    // The %1 is filled with the path in failures(). The last name in the list is the folder
    // blocking the way, not a compiled file.
    QTest::newRow("compiled path taken")
        << "web_de.qm" << 3 << "Can't release to: %1|The release file can't be created."
        << QStringList { "app_de.qm", "dalvorinthe_de.qm", "qt_help_de.qm", "web_de.qm" };
}

void tst_UITraductorRelease::failures()
{
    QFETCH(QString, fault);
    QFETCH(int, failingDomain);
    QFETCH(QString, box);
    QFETCH(QStringList, written);

    UITraductor *editor = open();
    if (fault == QLatin1String("qt_help_en")) {
        QVERIFY(QFile::remove(path("references/qt_help_en.ts")));
    } else if (fault == QLatin1String("dalvorinthe_de")) {
        // A target file that does not read is no target file to compile.
        QVERIFY(writeFileBytes(path("target/dalvorinthe_de.ts"), "not a translation"));
    } else {
        // A folder where the compiled file goes.
        QVERIFY(QDir().mkpath(path("qm/web_de.qm")));
        box = box.arg(path("qm/web_de.qm"));
    }

    EditorBoxes boxes;
    QSignalSpy applied(editor, &UITraductor::applyTranslationRequested);
    editor->m_releaseApplyButton->click();
    // The signal tells the program to use the new translation, so it must not be sent after an
    // aborted release.
    QCOMPARE(applied.count(), 0);
    QVERIFY(!boxes.shown.isEmpty());
    // Just the last box is compared, since others may come before it. The check above keeps last()
    // from being called on an empty list.
    QCOMPARE(boxes.shown.last(), box);
    QCOMPARE(compiled(), written);
    // The window stays on the domain that failed instead of returning to the first.
    QCOMPARE(editor->ui.cbMasks->currentIndex(), failingDomain);
    // The fault is still there, so a second attempt, now starting from the failing domain, must
    // fail as well.
    QVERIFY(!editor->releaseAllDomains());
}

void tst_UITraductorRelease::failedSaveCompilesNothing()
{
    EditorBoxes boxes;
    UITraductor *editor = open();
    // With the flag set the release has something to save before it compiles.
    editor->setTranslationModified(true);
    // The target file's place is taken, so saving it fails.
    QVERIFY(QFile::remove(path("target/app_de.ts")));
    QVERIFY(QDir().mkpath(path("target/app_de.ts")));
    QSignalSpy applied(editor, &UITraductor::applyTranslationRequested);
    editor->m_releaseApplyButton->click();
    QCOMPARE(boxes.shown, (QStringList { QStringLiteral("An error occure while saving file :\n%1|"
                                                        "The translation will not be saved.")
                                             .arg(path("target/app_de.ts")) }));
    QCOMPARE(applied.count(), 0);
    // Saving comes first: when it fails, not even the first domain is compiled.
    QCOMPARE(compiled(), QStringList());
    QCOMPARE(editor->ui.cbMasks->currentIndex(), 0);
}

void tst_UITraductorRelease::withoutDomainsSavesAndEmits()
{
    EditorBoxes boxes;
    UITraductor *editor = open();
    editor->m_targetModel->findMessage(QStringLiteral("Menu"), QStringLiteral("Orphan"), QString())
        ->setTranslation(QStringLiteral("geändert"));
    // Changing the text through the model is enough to set the flag, which the save below must
    // clear.
    QVERIFY(editor->isTranslationModified());
    // Without masks there is no domain to compile, and the button is left with saving and sending
    // the signal.
    editor->setFilesMask({});
    QSignalSpy applied(editor, &UITraductor::applyTranslationRequested);
    editor->m_releaseApplyButton->click();
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.at(0).at(0).toString(), QStringLiteral("de"));
    QVERIFY(!editor->isTranslationModified());
    // The saved flag could be cleared without a write, so the file itself is searched for the new
    // text.
    QVERIFY(fileBytes(path("target/app_de.ts")).contains("geändert"));
    QCOMPARE(compiled(), QStringList());
    QVERIFY(boxes.shown.isEmpty());
}

void tst_UITraductorRelease::englishTarget()
{
    EditorBoxes boxes;
    UITraductor *editor = open();
    // With English as the target, the file being compiled is the English working file itself.
    QVERIFY(editor->setTargetLocale(QStringLiteral("en")));
    QVERIFY(editor->releaseDomain(0));
    QCOMPARE(compiled(), QStringList { "app_en.qm" });
    QTranslator app;
    QVERIFY(app.load(path("qm/app_en.qm")));
    // The working file's text, not the "Open file" of the reference.
    QCOMPARE(app.translate("Menu", "Open file"), QStringLiteral("Open the file"));
    // An unfinished English text is compiled as it stands.
    QCOMPARE(app.translate("Menu", "Save all"), QStringLiteral("Save everything"));
    QVERIFY(boxes.shown.isEmpty());
}

void tst_UITraductorRelease::applyButtonsEmitWithoutCompiling()
{
    UITraductor *editor = open();
    // The flag is set so that the last check can tell that neither button saved anything.
    editor->setTranslationModified(true);
    QSignalSpy applied(editor, &UITraductor::applyTranslationRequested);
    editor->m_applySourceButton->click();
    editor->m_applyTargetButton->click();
    QCOMPARE(applied.count(), 2);
    // The source button sends the source language and the target button the target language, in
    // the order of the clicks.
    QCOMPARE(applied.at(0).at(0).toString(), QStringLiteral("en"));
    QCOMPARE(applied.at(1).at(0).toString(), QStringLiteral("de"));
    QCOMPARE(compiled(), QStringList());
    // Nothing was saved either.
    QVERIFY(editor->isTranslationModified());
}

// The translator reads the plural rules from the file: the editor's must pick the form that
// the toolkit's own release tool picks for every count.
void tst_UITraductorRelease::arabicPluralFormsAgreeWithLrelease()
{
    const QString ts = path("ar.ts");
    // Arabic has six plural forms. Each gets a different word, so a wrongly chosen form can't pass
    // for the right one.
    QVERIFY(writeFileBytes(ts, QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"ar\">\n"
        "<context>\n    <name>Files</name>\n    <message numerus=\"yes\">\n        <source>%n file(s)</source>\n"
        "        <translation>\n            <numerusform>صفر</numerusform>\n            <numerusform>واحد</numerusform>\n"
        "            <numerusform>اثنان</numerusform>\n            <numerusform>قليل</numerusform>\n"
        "            <numerusform>كثير</numerusform>\n            <numerusform>مئة</numerusform>\n"
        "        </translation>\n    </message>\n</context>\n</TS>\n").toUtf8()));
    const QString theirs = path("qm/theirs.qm");
    // The tool's messages are returned as text, and an empty string means that it compiled the
    // file.
    const QString errors = runPeerTool(QStringLiteral("lrelease"), { QStringLiteral("-silent"), ts, QStringLiteral("-qm"), theirs });
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QTranslator reference;
    QVERIFY(reference.load(theirs));

    MessageModel model;
    QVERIFY(model.load(ts));
    // Both ways of writing the compiled file must carry the same plural rules. The mode's number
    // goes into the file name, so the second pass does not overwrite the first.
    for (const QmSaveMode mode : { QmSaveCompact, QmSaveFull }) {
        const QString ours = path(QStringLiteral("qm/ours_%1.qm").arg(int(mode)));
        QVERIFY(model.release(ours, false, false, mode));
        QTranslator translator;
        QVERIFY(translator.load(ours));
        QSet<QString> forms;
        // The Arabic rules look at the number itself and at its last two digits, so 0 to 300 runs
        // through the cycle of a hundred three times.
        for (int n = 0; n <= 300; ++n) {
            const QString form = translator.translate("Files", "%n file(s)", nullptr, n);
            QVERIFY2(form == reference.translate("Files", "%n file(s)", nullptr, n), qPrintable(QString::number(n)));
            forms.insert(form);
        }
        // All six forms must have come up. Without this, two files that both returned nothing
        // would agree on every count.
        QCOMPARE(forms.size(), 6);
    }
    // The counts where the older rule went wrong.
    for (int n : { 100, 101, 102, 201, 202, 300 })
        QCOMPARE(reference.translate("Files", "%n file(s)", nullptr, n), QStringLiteral("مئة"));
}

QV_TEST_MAIN(tst_UITraductorRelease)
#include "tst_UITraductorRelease.moc"
