// The form headers are generated for this test too, as it reaches both windows' forms.
#include "ui_MainWindowClass.h"
#include "ui_UITraductor.h"

#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProgramStartup.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "translator/MessageModel.h"
#include "translator/UITraductor.h"
#include "util/Translations.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FolderSnapshot.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Answers the modal dialogs that come up while a test runs, so none waits for a user.
// answerStartDialog gets the first look; a message box it leaves is accepted with Ok and its main
// text kept in boxes. Other dialogs are rejected. Tests that expect no message check that boxes
// stayed empty.
struct TraductorAnswers
{
    QString user;
    // Nothing in this struct raises it: answerStartDialog does, and startWindow waits for it to
    // leave zero.
    int choices = 0;
    QStringList boxes;

    int operator()(QDialog *dialog)
    {
        int result = QDialog::Rejected;
        if (answerStartDialog(dialog, user, choices, result))
            return result;
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            boxes << box->mainText();
            return QDialogButtonBox::Ok;
        }
        return QDialog::Rejected;
    }
};

// A working folder of its own, so that releases never write into the build's languages folder:
// the build's data is reached through links, its catalogues and references are copies.
bool makeWorkFolder(const QString &work)
{
    const QDir build(QStringLiteral(QV_BUILD_DIR));
    const QDir datas(build.filePath(QStringLiteral("datas")));
    const QDir languages(datas.filePath(QStringLiteral("languages")));
    QDir target(work);
    // mkpath makes the whole chain, so the links and copies below find their parent folders in
    // place.
    if (!target.mkpath(QStringLiteral("datas/languages/references")))
        return false;
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot;
    for (const QString &name : build.entryList(all)) {
        // datas is skipped because the target already has a real folder of that name; a link there
        // would lead writes back into the build.
        if (name != QLatin1String("datas") && !QFile::link(build.filePath(name), target.filePath(name)))
            return false;
    }
    for (const QString &name : datas.entryList(all)) {
        // The same one level down: languages has to stay a real folder for its catalogues to be
        // copies.
        if (name != QLatin1String("languages")
            && !QFile::link(datas.filePath(name), target.filePath(QStringLiteral("datas/") + name)))
            return false;
    }
    // QFile::copy never overwrites, so this function needs a fresh folder: a second run on the
    // same one returns false.
    for (const QString &name : languages.entryList({ QStringLiteral("*.qm") }, QDir::Files)) {
        if (!QFile::copy(languages.filePath(name), target.filePath(QStringLiteral("datas/languages/") + name)))
            return false;
    }
    const QDir references(languages.filePath(QStringLiteral("references")));
    for (const QString &name : references.entryList({ QStringLiteral("*.ts") }, QDir::Files)) {
        if (!QFile::copy(references.filePath(name),
                         target.filePath(QStringLiteral("datas/languages/references/") + name)))
            return false;
    }
    return true;
}

// The result ends with a slash, so callers append a file name directly. It is worked out on each
// call from the current data folder.
QString workFolder()
{
    return ApplicationSettings::instance()->getDataFolder() + QStringLiteral("~internal/translations/");
}

} // namespace

// Runs the real main window and opens the translation editor through its aTraductor command.
// initTestCase sets up the home and working folder shared by all tests, while init gives each test
// fresh answers, French as stored language and no editor settings. Each test then calls
// startWindow, triggers the command and finds the editor among the window's children.
class tst_MainWindowTraductor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneEditorAtATime();
    void openingConfiguresTheEditor_data();
    void openingConfiguresTheEditor();
    void closingMainWindowClosesEditor();
    void opensOverTheMainWindow();
    void releaseAndApplySwitchesTheInterface();
    void closingCancelledAtTheSaveQuestion();

private:
    // Returns null when no start dialog was answered in time, so callers verify the pointer before
    // using it.
    std::unique_ptr<MainWindow> startWindow();
    // Searches the window's children at every depth. An editor that was closed but not yet deleted
    // still counts, so tests wait for the deletion before they look for its successor.
    QList<UITraductor *> editors(MainWindow *window) const { return window->findChildren<UITraductor *>(); }

    std::unique_ptr<TempHome> home;
    QTemporaryDir work;
    TraductorAnswers answers;
    // Declared after answers, which its callback reads through this, so it is destroyed before
    // them.
    std::unique_ptr<ModalAnswers> handler;
};

void tst_MainWindowTraductor::initTestCase()
{
    // Made before the program is prepared, so that the preparation already runs with the temporary
    // home in place.
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
    QVERIFY(makeWorkFolder(work.path()));
    // The program reaches its data through relative paths such as datas/languages/references/, so
    // the current folder decides which data the tests use.
    QDir::setCurrent(work.path());
    QVERIFY(QFile::exists(QStringLiteral("datas/languages/references/app_en.ts")));
}

void tst_MainWindowTraductor::init()
{
    // choices must be back at zero, or startWindow would take the previous test's count for its
    // own start dialog and return too early.
    answers = TraductorAnswers();
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings::instance()->setRecentUser(QString());
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("fr"));
    UserSession::instance().clear();
    // Takes traductor.xml away with the folder, so the editor starts with nothing stored unless
    // the test writes the file itself.
    QDir(workFolder()).removeRecursively();
}

void tst_MainWindowTraductor::cleanup()
{
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

std::unique_ptr<MainWindow> tst_MainWindowTraductor::startWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    // qWaitFor keeps the event loop running, which lets the start dialog appear and be answered. A
    // timeout is reported as null because QVERIFY contains a plain return and cannot be used in a
    // function with a result.
    if (!QTest::qWaitFor([&]() { return answers.choices > 0; }, 5000))
        return nullptr;
    return window;
}

void tst_MainWindowTraductor::oneEditorAtATime()
{
    auto window = startWindow();
    QVERIFY(window);
    QAction *command = window->getForm()->aTraductor;
    QVERIFY(command->isEnabled());
    command->trigger();
    // The second trigger, with the editor already open, must not add another one.
    command->trigger();
    QCOMPARE(editors(window.get()).size(), 1);
    // A QPointer turns null when its object is deleted, which is how the test sees the editor go;
    // a plain pointer would dangle.
    QPointer<UITraductor> first = editors(window.get()).first();
    QVERIFY(first->isVisible());
    QVERIFY(first->windowFlags().testFlag(Qt::Tool));

    // Closing deletes it and writes its settings; the next command opens a new one.
    first->close();
    // The deletion may come only once the event loop runs again, so this waits instead of checking
    // at once.
    QTRY_VERIFY(!first);
    QVERIFY(QFile::exists(workFolder() + QStringLiteral("traductor.xml")));
    command->trigger();
    QCOMPARE(editors(window.get()).size(), 1);
    QVERIFY(editors(window.get()).first()->isVisible());
    QVERIFY(answers.boxes.isEmpty());
    window->close();
}

void tst_MainWindowTraductor::openingConfiguresTheEditor_data()
{
    QTest::addColumn<QByteArray>("storedSource");
    QTest::addColumn<QString>("expectedSource");
    QTest::addColumn<bool>("advanced");
    // With an empty stored source the expected "fr" comes from the application language that init
    // sets.
    QTest::newRow("none stored: interface language") << QByteArray() << "fr" << false;
    QTest::newRow("stored") << QByteArray("en") << "en" << true;
}

// The settings file is written before the editor opens. It stores DeveloperInterface as false on
// purpose: the later check for true then proves that opening overrides the stored value. The
// "stored" row writes source en and AdvancedInterface true, and expects both back, with the tool
// bar visible.
void tst_MainWindowTraductor::openingConfiguresTheEditor()
{
    QFETCH(QByteArray, storedSource);
    QFETCH(QString, expectedSource);
    QFETCH(bool, advanced);
    // The opening always shows the developer view; the advanced interface is as it was left.
    writeFileBytes(workFolder() + QStringLiteral("traductor.xml"),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Session>\n  <SourceLocale val=\"" + storedSource
                       + "\"/>\n  <Mask val=\"web_*.ts\"/>\n  <DeveloperInterface val=\"false\"/>\n"
                         "  <AdvancedInterface val=\""
                       + QByteArray(advanced ? "true" : "false") + "\"/>\n</Session>\n");
    auto window = startWindow();
    QVERIFY(window);
    window->getForm()->aTraductor->trigger();
    QCOMPARE(editors(window.get()).size(), 1);
    UITraductor *editor = editors(window.get()).first();
    QCOMPARE(editor->parentWidget(), window.get());

    QCOMPARE(editor->predefinedLanguages(), (QStringList { "pt", "es", "de", "it" }));
    // Each entry is a position and total, a bar, then the mask. The current mask compared below is
    // only the part after the bar, so "4/4|web_*.ts" is reported as "web_*.ts".
    QCOMPARE(editor->filesMask(), (QStringList { "1/4|app_*.ts", "2/4|dalvorinthe_*.ts", "3/4|qt_help_*.ts",
                                                 "4/4|web_*.ts" }));
    QCOMPARE(editor->settingsFilePath(), workFolder() + QStringLiteral("traductor.xml"));
    QCOMPARE(editor->sourcePath(), QStringLiteral("datas/languages/references/"));
    QCOMPARE(editor->targetPath(), workFolder() + QStringLiteral("target/"));
    // Releases land in the user's folder, never in the program's data folder.
    QCOMPARE(editor->qmPath(), userLanguagesFolder());
    QVERIFY(editor->qmPath().startsWith(home->home() + QLatin1Char('/')));
    // The domain came from the settings, so they were read after the domains were given.
    QCOMPARE(editor->currentFilesMask(), QStringLiteral("web_*.ts"));
    QVERIFY(editor->isDeveloperInterface());
    QCOMPARE(editor->isAdvancedInterface(), advanced);
    QCOMPARE(editor->ui.toolBar->isVisible(), advanced);
    QCOMPARE(editor->ui.swPages->currentWidget(), editor->ui.wSettings);
    QCOMPARE(editor->sourceLocale(), expectedSource);
    // initGui ran: the languages are listed and the target folder exists.
    QVERIFY(editor->ui.cbTSSource->count() > 0);
    QCOMPARE(editor->ui.cbTSSource->currentData().toString(), expectedSource);
    QVERIFY(QDir(workFolder() + QStringLiteral("target")).exists());
    QVERIFY(answers.boxes.isEmpty());
    window->close();
}

void tst_MainWindowTraductor::closingMainWindowClosesEditor()
{
    auto window = startWindow();
    QVERIFY(window);
    window->getForm()->aTraductor->trigger();
    // value(0) gives null on an empty list, so a missing editor fails the next check instead of
    // reading past the list.
    QPointer<UITraductor> editor = editors(window.get()).value(0);
    QVERIFY(editor);
    // Changes a setting, so that the file read at the end shows this editor's state was saved on
    // the way out.
    editor->ui.cbShowContext->setChecked(false);
    window->close();
    // No waiting here: the editor has to be gone by the time the main window's close returns.
    QVERIFY(!editor);
    QVERIFY(readFileBytes(workFolder() + QStringLiteral("traductor.xml")).contains("<ShowContext val=\"false\"/>"));
}

// Over the main window's middle the first time, then where the user left it.
void tst_MainWindowTraductor::opensOverTheMainWindow()
{
    auto window = startWindow();
    QVERIFY(window);
    const QRect room = window->screen()->availableGeometry();
    // Moves the window off the screen's middle so the two centres can be told apart. On a 1920 by
    // 1080 area at the origin, the left edge goes to 480 and the top to 135, which puts the
    // window's centre near x 1200 instead of 960.
    window->setGeometry(room.adjusted(room.width() / 4, room.height() / 8, 0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->getForm()->aTraductor->trigger();
    QPointer<UITraductor> editor = editors(window.get()).value(0);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    const QRect main = window->frameGeometry();
    QRect opened = editor->frameGeometry();
    QVERIFY(room.contains(opened));
    // Not on the menus at the screen's corner: centred over the window as far as the screen lets it.
    QVERIFY(opened.topLeft() != room.topLeft());
    QVERIFY(main.contains(opened.center()));
    // One pixel is allowed for halving odd widths. Only x is compared, since the screen's height
    // may keep the editor from being centred vertically.
    QVERIFY(qAbs(opened.center().x() - main.center().x()) <= 1);

    // 30 pixels from the left edge and halfway down: with a room 1080 high and an editor 700 high,
    // y is 190 below the top. The max keeps an editor taller than the room at the top edge.
    const QPoint left = room.topLeft() + QPoint(30, std::max(0, room.height() - opened.height()) / 2);
    editor->move(left);
    // The window system may carry out a move later, so the position has to be reached before
    // closing stores it.
    QTRY_COMPARE(editor->pos(), left);
    editor->close();
    // The old editor must really be gone, or the lookup after the next command could return it
    // instead of the new one.
    QTRY_VERIFY(!editor);
    window->getForm()->aTraductor->trigger();
    editor = editors(window.get()).value(0);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->pos(), left);

    // A place left on a screen that went is brought back onto the window's screen.
    editor->move(room.right() + 2000, room.bottom() + 2000);
    // Makes sure the editor did leave the screen; otherwise the check after reopening would prove
    // nothing.
    QTRY_VERIFY(editor->pos().x() > room.right());
    editor->close();
    QTRY_VERIFY(!editor);
    window->getForm()->aTraductor->trigger();
    editor = editors(window.get()).value(0);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QVERIFY(room.contains(editor->frameGeometry()));
    window->close();
}

void tst_MainWindowTraductor::releaseAndApplySwitchesTheInterface()
{
    // The data folder as an installed program has it: nothing may be written there.
    const QString shipped = QDir::current().absoluteFilePath(QStringLiteral("datas/languages"));
    makeReadOnly(shipped);
    // Runs on every way out, including the early return of a failed check, so the folder is
    // writable again for later tests and for the removal of the temporary folder.
    const auto restore = qScopeGuard([shipped] { makeWritable(shipped); });
    const QMap<QString, QString> before = folderSnapshot(shipped);
    // Guards against an empty snapshot, which would make the later comparisons pass without
    // meaning.
    QVERIFY(before.contains(QStringLiteral("app_fr.qm")));
    auto window = startWindow();
    QVERIFY(window);
    // init only stored French in the settings; this switches the running interface, so that the
    // texts read below are the French ones.
    window->retranslateApplication(QStringLiteral("fr"));
    Ui_MainWindowClass *form = window->getForm();
    const QString french = form->actionQuit->text();
    form->aTraductor->trigger();
    UITraductor *editor = editors(window.get()).value(0);
    QVERIFY(editor);
    QVERIFY(editor->setTargetLocale(QStringLiteral("de")));
    MessageItem *quit = editor->m_targetModel->findMessage(QStringLiteral("MainWindowClass"), QStringLiteral("menu_Quit"),
                                                           QString());
    QVERIFY(quit);
    quit->setTranslation(QStringLiteral("Beenden"));
    // The flag matters as much as the text: a message left unfinished is shown in English, as the
    // site properties check below relies on.
    quit->setFinished(true);
    // The editor's own texts, from its form and from its code.
    QCOMPARE(editor->ui.aSave->text(), QStringLiteral("Enregistrer"));
    QCOMPARE(editor->m_releaseApplyButton->toolTip(), QStringLiteral("Compiler et appliquer la cible"));
    // One text of each kind: "Save" is set by the form, the button's tool tip by the editor's
    // code.
    for (const auto &[source, german] : { std::pair { "Save", "Speichern" },
                                          std::pair { "Release and Apply Target", "Freigeben und anwenden" } }) {
        MessageItem *own = editor->m_targetModel->findMessage(QStringLiteral("UITraductor"), QLatin1String(source),
                                                              QString());
        QVERIFY(own);
        own->setTranslation(QString::fromUtf8(german));
        own->setFinished(true);
    }

    editor->m_releaseApplyButton->click();
    QVERIFY2(answers.boxes.isEmpty(), qPrintable(answers.boxes.join(QLatin1Char('\n'))));
    // One click releases all four domains, not only those edited here.
    for (const char *name : { "app_de.qm", "dalvorinthe_de.qm", "qt_help_de.qm", "web_de.qm" })
        QVERIFY2(QFile::exists(userLanguagesFolder() + QLatin1String(name)), name);
    QCOMPARE(folderSnapshot(shipped), before);
    QCOMPARE(Translations::currentLanguage(), QStringLiteral("de"));
    QCOMPARE(form->actionQuit->text(), QStringLiteral("Beenden"));
    QVERIFY(form->actionQuit->text() != french);
    // The editor follows like every other window, without being reopened.
    QTRY_COMPARE(editor->ui.aSave->text(), QStringLiteral("Speichern"));
    // Can be compared directly, as the wait above has already seen the editor take on the new
    // language.
    QCOMPARE(editor->m_releaseApplyButton->toolTip(), QStringLiteral("Freigeben und anwenden"));
    QCOMPARE(editor->targetLocale(), QStringLiteral("de"));
    // A message German has not finished shows its English text.
    QCOMPARE(form->actionSite_properties->text(), QStringLiteral("Site properties"));
    // The switch is also written to the settings file, not just applied to the running program.
    QVERIFY(readFileBytes(ApplicationSettings::instance()->getSettingsFilePath())
                .contains("<application_language val=\"de\"/>"));

    // The interface's own catalogues are replaced while its translators hold them.
    // The release reloaded the domains: the message is found again.
    quit = editor->m_targetModel->findMessage(QStringLiteral("MainWindowClass"), QStringLiteral("menu_Quit"), QString());
    // The pointer from before the release is not used again. The flag set on the old item is still
    // there on the reloaded one.
    QVERIFY(quit && quit->isFinished());
    quit->setTranslation(QStringLiteral("Schließen"));
    editor->m_releaseApplyButton->click();
    QCOMPARE(form->actionQuit->text(), QStringLiteral("Schließen"));
    // A domain offering only English made English the source.
    QCOMPARE(editor->sourceLocale(), QStringLiteral("en"));
    editor->m_applySourceButton->click();
    QCOMPARE(Translations::currentLanguage(), QStringLiteral("en"));
    QCOMPARE(form->actionQuit->text(), QStringLiteral("Quit"));
    QTRY_COMPARE(editor->ui.aSave->text(), QStringLiteral("Save"));
    // Going back to the target needs no new release: the catalogue from the second click is still
    // the one applied.
    editor->m_applyTargetButton->click();
    QCOMPARE(form->actionQuit->text(), QStringLiteral("Schließen"));

    // The picture is taken only on request. The editor is moved beside the main window so that
    // both show, and the short wait lets them repaint.
    if (!qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR")) {
        editor->move(window->frameGeometry().right() + 1, 0);
        QTest::qWait(300);
        const QString shot = qEnvironmentVariable("QV_SCREENSHOT_DIR") + QStringLiteral("/traductor_applied.png");
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
    }
    // The language belongs to the whole application and outlives this window, so it is put back
    // for the tests that follow.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
    // Compared again because the second release and the later switches came after the first
    // comparison.
    QCOMPARE(folderSnapshot(shipped), before);
}

// Cancel at the editor's save question keeps the editor, and the program, open.
void tst_MainWindowTraductor::closingCancelledAtTheSaveQuestion()
{
    auto window = startWindow();
    QVERIFY(window);
    window->getForm()->aTraductor->trigger();
    QPointer<UITraductor> editor = editors(window.get()).value(0);
    QVERIFY(editor);
    QVERIFY(editor->setTargetLocale(QStringLiteral("de")));
    // Setting the flag is enough to bring up the save question; no message has to be edited.
    editor->setTranslationModified(true);

    int questions = 0;
    // The old scope goes first: its end puts back the handler it found.
    handler.reset();
    // Assignment alone would build the new scope before destroying the old one, whose end would
    // then undo the new handler.
    handler = std::make_unique<ModalAnswers>(
        [&questions](QDialog *dialog) {
            // Only a box that offers Cancel counts as the save question. The casts give both
            // returns the same type, which the lambda's deduced result needs.
            auto *box = qobject_cast<StylizedMessageBox *>(dialog);
            if (!box || !box->buttonBox()->button(QDialogButtonBox::Cancel))
                return int(QDialog::Rejected);
            ++questions;
            return int(QDialogButtonBox::Cancel);
        },
        [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    // close returns false when the close event was refused, so the editor's Cancel has reached the
    // main window.
    QVERIFY(!window->close());
    QCOMPARE(questions, 1);
    QVERIFY(window->isVisible());
    QVERIFY(editor && editor->isVisible());
    QVERIFY(editor->isTranslationModified());

    // With the flag still set, the next close would meet the question again, be answered with
    // Cancel and fail.
    editor->setTranslationModified(false);
    QVERIFY(window->close());
    QTRY_VERIFY(!editor);
}

QV_TEST_MAIN(tst_MainWindowTraductor)
#include "tst_MainWindowTraductor.moc"
