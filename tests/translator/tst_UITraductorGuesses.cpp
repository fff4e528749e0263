// The form header is generated for this test too, as the window holds the form.
#include "ui_UITraductor.h"

#include "translator/UITraductor.h"

#include "translator/MessageModel.h"
#include "translator/PhraseModel.h"
#include "translator/TsFixture.h"
#include "widgets/DetailledView.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

// The guesses of the translation page, driven through the window's widgets.
class tst_UITraductorGuesses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectionFillsGuesses();
    void emptyResults();
    void doubleClickInserts_data();
    void doubleClickInserts();
    void doubleClickOnDisabledEditor();
    void grabGuesses();

private:
    UITraductor *open(const QString &target);
    void select(const QString &source);
    QStringList guessRows() const;
    void doubleClickGuess(int row);
    void showTranslationPage();
    // Looked up by object name on each call, so this works after open() has built the window and
    // follows a window opened later in the same test. translation() does the same for the text
    // editor.
    QTreeView *guesses() const { return m_editor->findChild<QTreeView *>(QStringLiteral("tvGuesses")); }
    QTextEdit *translation() const { return m_editor->findChild<QTextEdit *>(QStringLiteral("teTargetTranslation")); }
    PhraseModel *guessModel() const { return qobject_cast<PhraseModel *>(guesses()->model()); }

    // One folder serves all the tests of the class; init() empties it before each of them.
    QTemporaryDir m_root;
    // A QPointer turns null when the window is deleted, so cleanup() can delete it whether or not
    // a test has opened or already deleted one.
    QPointer<UITraductor> m_editor;
};

// QtTest calls this before each test function and before each data row, so doubleClickInserts()
// may save into app_de.ts without disturbing the next row.
void tst_UITraductorGuesses::init()
{
    // This removes the temporary folder itself as well; the mkpath() calls below bring it back
    // under the same path.
    QDir(m_root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("references"))));
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("target"))));
    // The two lists run in parallel: the text at index i of the second translates the one at index
    // i of the first, so both need the same length.
    const QStringList sources = { "Open file", "Open files", "Open a file", "Open the file", "Open folder",
                                  "Save file", "Print", "Print all" };
    const QStringList german = { "Datei öffnen", "Dateien öffnen", "Eine Datei öffnen", "Die Datei öffnen",
                                 "Ordner öffnen", "Datei speichern", "Drucken", "Alles drucken" };
    QList<TsMessage> reference;
    QList<TsMessage> de;
    QList<TsMessage> it;
    for (int i = 0; i < sources.size(); ++i) {
        // The fields are context, source, translation and state. An empty state marks a finished
        // translation, as the German messages have it.
        reference.append({ "Menu", sources.at(i), "", "unfinished" });
        de.append({ "Menu", sources.at(i), german.at(i), "" });
        // The Italian file holds the very same texts as the German one, but unfinished.
        // emptyResults() relies on that to tell the state of a translation apart from its text.
        it.append({ "Menu", sources.at(i), german.at(i), "unfinished" });
    }
    // A message without a source text gives select(QString()) something to land on.
    reference.append({ "Dialog", "", "", "unfinished" });
    reference.append({ "Dialog", "Old", "", "obsolete" });
    // Would score 1024 against an empty text if it were looked for.
    de.append({ "Dialog", "", "Leer", "" });
    // Obsolete yet translated: the message yields a guess while its editor is disabled, which
    // doubleClickOnDisabledEditor() needs.
    de.append({ "Dialog", "Old", "Alt", "obsolete" });
    QVERIFY(writeTs(m_root.filePath(QStringLiteral("references/app_en.ts")), "en", reference));
    QVERIFY(writeTs(m_root.filePath(QStringLiteral("target/app_de.ts")), "de", de));
    QVERIFY(writeTs(m_root.filePath(QStringLiteral("target/app_it.ts")), "it", it));
}

void tst_UITraductorGuesses::cleanup()
{
    delete m_editor;
}

// Builds the window in a fixed order: mask, folders and interface options come before initGui(),
// the target language after it. The window stays in m_editor and cleanup() deletes it, so callers
// must not.
UITraductor *tst_UITraductorGuesses::open(const QString &target)
{
    m_editor = new UITraductor(nullptr);
    m_editor->setFilesMask({ "1/1|app_*.ts" });
    m_editor->setSourcePath(m_root.filePath(QStringLiteral("references/")));
    m_editor->setTargetPath(m_root.filePath(QStringLiteral("target/")));
    m_editor->setQmPath(m_root.filePath(QStringLiteral("qm/")));
    m_editor->setDeveloperInterface(true);
    m_editor->setAdvancedInterface(true);
    m_editor->initGui();
    // The QVERIFY macros return without a value and can't be used in a function that returns a
    // pointer. A failed load is therefore just printed, and the checks of the calling test must
    // catch it.
    if (!m_editor->setTargetLocale(target))
        qWarning("target %s not loaded", qPrintable(target));
    return m_editor;
}

// The window on its translation page, with both panels open.
void tst_UITraductorGuesses::showTranslationPage()
{
    m_editor->resize(900, 900);
    m_editor->show();
    // Positions of rows and synthetic clicks need a window that is really on screen, so wait for
    // it before going on.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    m_editor->findChild<QAction *>(QStringLiteral("aTraductor"))->activate(QAction::Trigger);
    for (DetailledView *view : m_editor->findChildren<DetailledView *>())
        view->setDetailled(true);
    // QTRY_VERIFY keeps the event loop running while it waits, which lets the page change and the
    // opening of the panels take effect.
    QTRY_VERIFY(guesses()->isVisible());
}

// Makes the message with this source text current, as a user's click in the source tree would. It
// takes the first match below the top level; an empty string looks for the message without source
// text.
void tst_UITraductorGuesses::select(const QString &source)
{
    auto *tree = m_editor->findChild<QTreeView *>(QStringLiteral("tvSource"));
    // The search stays in column 1 through the levels of the tree, and -1 asks for every hit
    // instead of the first, since the first may be a top-level row.
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 1), Qt::DisplayRole, source, -1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &index : found) {
        // A row without a parent is not a message, even if its text matches.
        if (index.parent().isValid()) {
            tree->setCurrentIndex(index.siblingAtColumn(0));
            return;
        }
    }
    // QFAIL leaves this helper but not the test that called it. The test is still reported as
    // failed, though its remaining lines run.
    QFAIL(qPrintable(QStringLiteral("no message ") + source));
}

// "source|target|definition|shortcut" per row, in view order.
QStringList tst_UITraductorGuesses::guessRows() const
{
    QStringList rows;
    for (int row = 0; row < guessModel()->rowCount(); ++row) {
        const Phrase phrase = guessModel()->phrase(guessModel()->index(row, 0));
        // The first arg() fills %1 to %3 with the texts and the second puts the number into %4,
        // giving for example "Print|Drucken|Guess (Ctrl+1)|0".
        rows << QStringLiteral("%1|%2|%3|%4").arg(phrase.source, phrase.target, phrase.definition).arg(phrase.shortcut);
    }
    return rows;
}

// Double clicks a row of the guesses the way a user does, through the viewport. The page must be
// showing, so call showTranslationPage() first.
void tst_UITraductorGuesses::doubleClickGuess(int row)
{
    QTreeView *view = guesses();
    // A row has an empty rectangle until the view has laid it out, and a click at the centre of an
    // empty rectangle would miss.
    QTRY_VERIFY(!view->visualRect(guessModel()->index(row, 1)).isEmpty());
    const QRect rect = view->visualRect(guessModel()->index(row, 1));
    QSignalSpy spy(view, &QAbstractItemView::doubleClicked);
    // A widget's double click event comes alone: the press before it is the user's first click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    // The view emits the signal when the double click lands on the item that was pressed before
    // it. A count of 1 thus proves that both clicks hit the row, and a test that then sees no
    // change can blame the window's handling.
    QCOMPARE(spy.count(), 1);
}

void tst_UITraductorGuesses::selectionFillsGuesses()
{
    open(QStringLiteral("de"));
    select(QStringLiteral("Open file"));
    // The exact match comes first and "Open folder" last. The label counts from 1 and the shortcut
    // from 0, so the row with "Ctrl+1" carries 0. "Save file" and the two "Print" texts are not
    // among the guesses.
    QCOMPARE(guessRows(), (QStringList{ "Open file|Datei öffnen|Guess (Ctrl+1)|0",
                                        "Open files|Dateien öffnen|Guess (Ctrl+2)|1",
                                        "Open a file|Eine Datei öffnen|Guess (Ctrl+3)|2",
                                        "Open the file|Die Datei öffnen|Guess (Ctrl+4)|3",
                                        "Open folder|Ordner öffnen|Guess (Ctrl+5)|4" }));
    // guessRows() reads the phrases from the model and can't tell what the view shows, hence these
    // two checks of the columns.
    QVERIFY(guesses()->isColumnHidden(2));
    QCOMPARE(guesses()->model()->index(0, 1).data().toString(), QStringLiteral("Datei öffnen"));

    // A new selection replaces the old guesses: five rows become two, with the numbering starting
    // again at Ctrl+1.
    select(QStringLiteral("Print"));
    QCOMPARE(guessRows(), (QStringList{ "Print|Drucken|Guess (Ctrl+1)|0", "Print all|Alles drucken|Guess (Ctrl+2)|1" }));

    // An obsolete message with a translation is proposed, itself first.
    select(QStringLiteral("Old"));
    QCOMPARE(guessRows(), QStringList{ "Old|Alt|Guess (Ctrl+1)|0" });
}

void tst_UITraductorGuesses::emptyResults()
{
    open(QStringLiteral("de"));
    select(QStringLiteral("Open file"));
    // Checking for five rows first makes the zero below meaningful: the list was emptied by the
    // new selection, it was not empty from the start.
    QCOMPARE(guessModel()->rowCount(), 5);
    select(QString());
    QCOMPARE(guessModel()->rowCount(), 0);

    // Unfinished translations are never proposed, even for the same text.
    delete m_editor;
    open(QStringLiteral("it"));
    select(QStringLiteral("Open file"));
    // The text in the editor shows that the Italian file was loaded and the message selected, so
    // the empty list can't come from a failed open().
    QCOMPARE(translation()->toPlainText(), QStringLiteral("Datei öffnen"));
    QCOMPARE(guessModel()->rowCount(), 0);
}

void tst_UITraductorGuesses::doubleClickInserts_data()
{
    // The start becomes the anchor of the cursor and the end its position; equal values mean a
    // bare cursor without a selection.
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("expected");

    // "Datei öffnen" is in the editor; guess 1 is "Dateien öffnen".
    QTest::newRow("whole text selected") << 0 << 12 << "Dateien öffnen";
    // "Datei " takes positions 0 to 5, so 6 to 12 covers "öffnen". Replacing it leaves "Datei "
    // followed by the whole guess.
    QTest::newRow("one word selected") << 6 << 12 << "Datei Dateien öffnen";
    QTest::newRow("cursor in the middle") << 5 << 5 << "DateiDateien öffnen öffnen";
    QTest::newRow("cursor at the end") << 12 << 12 << "Datei öffnenDateien öffnen";
}

void tst_UITraductorGuesses::doubleClickInserts()
{
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, expected);

    open(QStringLiteral("de"));
    showTranslationPage();
    select(QStringLiteral("Open file"));
    // Loading and selecting must leave the flag clear, otherwise the check after the double click
    // would prove nothing.
    QVERIFY(!m_editor->isTranslationModified());

    QTextCursor cursor = translation()->textCursor();
    cursor.setPosition(selectionStart);
    cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so the selection takes effect when it is set back.
    translation()->setTextCursor(cursor);
    // Row 1 is used because guess 0 equals the text already in the editor and would not show a
    // replacement of the whole text.
    doubleClickGuess(1);

    QCOMPARE(translation()->toPlainText(), expected);
    QVERIFY(m_editor->isTranslationModified());
    QVERIFY(m_editor->saveTranslation());
    // A separate model reads the file back, so the comparison is with what was written to disk and
    // not with the window's memory.
    MessageModel saved;
    QVERIFY(saved.load(m_root.filePath(QStringLiteral("target/app_de.ts"))));
    QCOMPARE(saved.findMessage(QStringLiteral("Menu"), QStringLiteral("Open file"), QString())->translation(), expected);
}

void tst_UITraductorGuesses::doubleClickOnDisabledEditor()
{
    open(QStringLiteral("de"));
    showTranslationPage();
    select(QStringLiteral("Old"));
    QVERIFY(!translation()->isEnabled());
    // The guess is there to be clicked, so the unchanged text below is the window's refusal and
    // not an empty list.
    QCOMPARE(guessModel()->rowCount(), 1);
    doubleClickGuess(0);
    QCOMPARE(translation()->toPlainText(), QStringLiteral("Alt"));
    QVERIFY(!m_editor->isTranslationModified());
}

// Saves pictures of the panel and of the whole window for looking at. The test checks that they
// can be made and saved, not what they show.
void tst_UITraductorGuesses::grabGuesses()
{
    open(QStringLiteral("de"));
    showTranslationPage();
    m_editor->findChild<QTreeView *>(QStringLiteral("tvSource"))->expandAll();
    DetailledView *panel = nullptr;
    for (DetailledView *view : m_editor->findChildren<DetailledView *>()) {
        if (view->title() == QStringLiteral("Guesses..."))
            panel = view;
    }
    QVERIFY(panel);
    select(QStringLiteral("Open file"));
    // Waiting for the fifth and last guess makes sure that the picture holds the full list.
    QTRY_VERIFY(!guesses()->visualRect(guessModel()->index(4, 1)).isEmpty());
    const QImage image = panel->grab().toImage();
    QVERIFY(!image.isNull());
    // QImage does not create folders, so the "tests" folder must exist in the build directory.
    QVERIFY(image.save(QStringLiteral(QV_BUILD_DIR "/tests/traductor_guesses.png")));
    QVERIFY(m_editor->grab().toImage().save(QStringLiteral(QV_BUILD_DIR "/tests/traductor_guesses_page.png")));
}

QV_TEST_MAIN(tst_UITraductorGuesses)
#include "tst_UITraductorGuesses.moc"
