/*
 * Works the copy progress window and its two question dialogs as a user would: real copies run in
 * a temporary folder, buttons are clicked, keys pressed and labels read through their object
 * names. Questions are modal, so a handler given to ModalRunner answers them and notes what was
 * asked. Where the moment matters, a CopyGate holds the worker at a set byte of a set request
 * until the test opens it; elsewhere the dialog's slots are called by name in the order of a run.
 * News of a run arrives through the event loop, so tests wait with the QTRY macros before they
 * compare.
 */
#include "backup/CopyGate.h"
#include "backup/QtCopyDialog.h"
#include "backup/QtOtherDialog.h"
#include "backup/QtOverwriteDialog.h"
#include "support/FileBytes.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Searches all descendants for an object of type T with this object name and gives null when there
// is none, so a renamed widget shows up here at run time and not when compiling.
template<typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The label has to exist, since the result of child() is used without a null test.
QString labelText(QWidget *dialog, const char *name)
{
    return child<QLabel>(dialog, name)->text();
}

// Answers every question by a click, a key, or not at all.
struct QuestionHandler
{
    // Either the object name of a button, or the word Escape or Enter for a key. A name that fits
    // no button of the dialog leads to no click at all.
    QString action;
    // Takes the class name and window title of each question, then the message as a second entry
    // if the dialog has a messageLabel. One retry question therefore adds two entries, one
    // overwrite question a single one.
    QStringList seen;
    ModalRunner::DialogHandler previous;

    // The installed function captures this object, so the handler must stay where it was built and
    // live for as long as dialogs can open.
    explicit QuestionHandler(QString what) : action(std::move(what))
    {
        // The call hands back the function it replaces, which the destructor puts in place again.
        previous = ModalRunner::setDialogHandler([this](QDialog *dialog) -> int {
            seen << dialog->metaObject()->className() + QStringLiteral(" ") + dialog->windowTitle();
            if (QLabel *message = child<QLabel>(dialog, "messageLabel"))
                seen << message->text();
            // The dialog must be exposed and active before a key is sent: the key goes to the
            // widget that has the focus, and this decides which button Enter presses.
            dialog->show();
            QTest::qWaitForWindowExposed(dialog);
            dialog->activateWindow();
            if (action == QLatin1String("Escape") || action == QLatin1String("Enter")) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                                action == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
            } else if (QPushButton *button = child<QPushButton>(dialog, action.toLatin1().constData())) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            // The click or key has already closed the dialog by now, and the number it closed with
            // is the answer passed to the caller.
            return dialog->result();
        });
    }
    // Handlers nest only if they are destroyed in the reverse order of their making, as locals in
    // one scope are.
    ~QuestionHandler() { ModalRunner::setDialogHandler(previous); }
};

} // namespace

// Holds the tests together with their temporary folder, which is replaced before each test
// function and each data row, so no file passes from one to the next.
class TestQtCopyDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void questionSizes();
    void overwriteAnswers_data();
    void overwriteAnswers();
    void retryAnswers_data();
    void retryAnswers();
    void missingFileSize_data();
    void missingFileSize();
    void progressOverRealCopy();
    void percentRounding_data();
    void percentRounding();
    void errorTexts_data();
    void errorTexts();
    void shortRunNeverShown();
    void errorShowsAndAnswers();
    void cancelButtonCancels_data();
    void cancelButtonCancels();
    void busyCopierRefused();
    void hugeMoveFigures();
    void frenchTexts();
    void grab();

private:
    // Owns the folder on disk: resetting the pointer deletes the old QTemporaryDir, which removes
    // its files with it.
    QScopedPointer<QTemporaryDir> dir;
    // Only builds a name below the temporary folder and creates nothing. It can be used once
    // init() has filled dir.
    QString path(const QString &name) const { return dir->filePath(name); }
};

// The expected texts are English unless a test switches the language itself, so the language is
// set here and not left to what ran before.
void TestQtCopyDialog::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    Translations::setCurrentLanguage(QStringLiteral("en"));
}

// Qt Test calls this after a failed test too, so a French test that stops halfway does not spoil
// the English texts of the next one.
void TestQtCopyDialog::cleanup()
{
    Translations::setCurrentLanguage(QStringLiteral("en"));
}

// Fixes the sizes and defaults of dialogs that have been given no work. Without a copier there is
// nothing to cancel, hence the disabled button.
void TestQtCopyDialog::questionSizes()
{
    QtOverwriteDialog overwrite;
    QCOMPARE(overwrite.size(), QSize(305, 83));
    QCOMPARE(overwrite.windowTitle(), QStringLiteral("Copy Warning"));
    QtOtherDialog other;
    QCOMPARE(other.size(), QSize(267, 100));
    QtCopyDialog copy;
    QCOMPARE(copy.size(), QSize(428, 147));
    QCOMPARE(copy.minimumDuration(), 2000);
    QVERIFY(!copy.autoClose());
    QVERIFY(!child<QPushButton>(&copy, "cancelButton")->isEnabled());
    // Qt::NoFocus has the value 0, so the negation holds only when the path field takes no focus
    // by click or Tab.
    QVERIFY(!child<QLineEdit>(&copy, "sourceLineEdit")->focusPolicy());
}

// Answers are numbered from 0 for cancel to 4 for overwrite all. Escape equals cancel, and Enter
// pressed at once gives 1, skip, so a hasty key replaces no file.
void TestQtCopyDialog::overwriteAnswers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::newRow("cancel") << "cancelButton" << 0;
    QTest::newRow("skip") << "skipButton" << 1;
    QTest::newRow("skip all") << "skipAllButton" << 2;
    QTest::newRow("overwrite") << "overwriteButton" << 3;
    QTest::newRow("overwrite all") << "overwriteAllButton" << 4;
    QTest::newRow("Escape") << "Escape" << 0;
    QTest::newRow("Enter at once") << "Enter" << 1;
}

// The two sizes stand on either side of the change of unit: 1024 bytes are still shown as "1024
// B", while 1025 / 1024 = 1.00098 becomes "1.00 kB".
void TestQtCopyDialog::overwriteAnswers()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), QByteArray(1025, 'a')));
    QVERIFY(writeFileBytes(path(QStringLiteral("b")), QByteArray(1024, 'b')));
    QuestionHandler handler(action);
    QtOverwriteDialog dialog;
    // Returns only after the handler has answered, so the labels read below are those the user saw
    // when choosing.
    QCOMPARE(dialog.askOverwrite(path(QStringLiteral("a")), path(QStringLiteral("b"))), answer);
    QCOMPARE(labelText(&dialog, "sourceFileLabel"), QStringLiteral("1.00 kB"));
    QCOMPARE(labelText(&dialog, "destinationFileLabel"), QStringLiteral("1024 B"));
    QCOMPARE(child<QLineEdit>(&dialog, "sourceLineEdit")->text(), path(QStringLiteral("a")));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy Warning"));
}

// The numbers differ from the overwrite question: 3 means retry here, and Enter gives it, since
// another try destroys nothing.
void TestQtCopyDialog::retryAnswers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::newRow("cancel") << "cancelButton" << 0;
    QTest::newRow("skip") << "skipButton" << 1;
    QTest::newRow("skip all") << "skipAllButton" << 2;
    QTest::newRow("retry") << "retryButton" << 3;
    QTest::newRow("Escape") << "Escape" << 0;
    QTest::newRow("Enter at once") << "Enter" << 3;
}

// The title and message appear exactly as passed in. The paths are made up, as this question needs
// no files.
void TestQtCopyDialog::retryAnswers()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    QuestionHandler handler(action);
    QtOtherDialog dialog;
    QCOMPARE(dialog.askRetry(QStringLiteral("/s"), QStringLiteral("/d"), QStringLiteral("T"), QStringLiteral("M")),
             answer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("T"));
    QCOMPARE(labelText(&dialog, "messageLabel"), QStringLiteral("M"));
}

// A file that is not there counts as 0 bytes, and the unit follows the current language.
void TestQtCopyDialog::missingFileSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << "en" << "0 B";
    QTest::newRow("fr") << "fr" << "0 octets";
}

// Neither path exists, yet the question must still open and take its answer; the skip button gives
// 1.
void TestQtCopyDialog::missingFileSize()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    Translations::setCurrentLanguage(language);
    QuestionHandler handler(QStringLiteral("skipButton"));
    QtOverwriteDialog dialog;
    QCOMPARE(dialog.askOverwrite(path(QStringLiteral("gone")), path(QStringLiteral("gone too"))), 1);
    QCOMPARE(labelText(&dialog, "sourceFileLabel"), text);
    QCOMPARE(labelText(&dialog, "destinationFileLabel"), text);
}

// The tree holds 300 + 700 = 1000 bytes in two files and two folders. Its requests are src 0,
// src/sub 1, src/sub/b 2 and src/a 3, which is why four ids come back and the gate below names
// request 2.
void TestQtCopyDialog::progressOverRealCopy()
{
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("src/sub")));
    QVERIFY(writeFileBytes(path(QStringLiteral("src/a")), QByteArray(300, 'a')));
    QVERIFY(writeFileBytes(path(QStringLiteral("src/sub/b")), QByteArray(700, 'b')));
    QtFileCopier copier;
    QtCopyDialog dialog(&copier);
    QCOMPARE(dialog.fileCopier(), &copier);
    QStringList atStart;
    QStringList titles;
    // Connected after the dialog, so each sees what the dialog just showed.
    connect(&copier, &QtFileCopier::stateChanged, this, [&](QtFileCopier::State state) {
        if (state == QtFileCopier::Busy && atStart.isEmpty())
            atStart << labelText(&dialog, "remainingLabel") << labelText(&dialog, "filesLabel")
                    << labelText(&dialog, "dirsLabel") << labelText(&dialog, "completedLabel");
    });
    connect(&dialog, &QWidget::windowTitleChanged, this, [&](const QString &title) { titles << title; });
    QSignalSpy done(&copier, &QtFileCopier::done);
    // Held within the first file (sub/b), so that the window shows the run while it runs.
    CopyGate gate(2, CopyGate::Point::AfterChunk, 700);
    copier.setCopyHook(gate.hook());
    QCOMPARE(copier.copyDirectory(path(QStringLiteral("src")), path(QStringLiteral("dst")), {}).size(), 4);
    QVERIFY(gate.waitUntilHeld());
    // The percentage is left open because it depends on how much progress had reached the window
    // when the title was set; the total and the word must match exactly.
    const QRegularExpression copying(QStringLiteral("^\\d+% of 1000 B \\(Copying\\.\\.\\.\\)$"));
    QTRY_VERIFY2_WITH_TIMEOUT(titles.indexOf(copying) >= 0, qPrintable(titles.join(QLatin1Char('|'))), 60000);
    // Opening the gate any earlier could let the run finish before the window had once shown a
    // title for copying.
    gate.open();
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    // These were recorded before any byte was reported: the totals are known from the requests,
    // while speed, time and counts still stand at 0.
    QCOMPARE(atStart, (QStringList{QStringLiteral("0 B/s ( 00:00:00 remaining )"), QStringLiteral("0 / 2 files"),
                                   QStringLiteral("0 / 2 dirs"), QStringLiteral("0 B of 1000 B completed")}));
    // The window may refresh a little after done, so this label is waited for; once it is final,
    // the values below are compared without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(labelText(&dialog, "filesLabel"), QStringLiteral("2 / 2 files"), 60000);
    QCOMPARE(labelText(&dialog, "dirsLabel"), QStringLiteral("2 / 2 dirs"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("100% of 1000 B (Done)"));
    QCOMPARE(child<QProgressBar>(&dialog, "totalProgressBar")->value(), 100);
    QCOMPARE(child<QProgressBar>(&dialog, "currentProgressBar")->value(), 100);
    QVERIFY(child<QPushButton>(&dialog, "closeButton")->isEnabled());

    // Without folders the dirs label is empty; the French texts follow the language.
    QVERIFY(writeFileBytes(path(QStringLiteral("one")), "x"));
    // The first run used ids 0 to 3, and the same copier goes on counting, so this request is
    // number 4.
    QCOMPARE(copier.copy(path(QStringLiteral("one")), path(QStringLiteral("two")), {}), 4);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(labelText(&dialog, "filesLabel"), QStringLiteral("1 / 1 files"), 60000);
    QCOMPARE(labelText(&dialog, "dirsLabel"), QString());
}

// Halves round up: 1 of 200 is 0.5% and shows 1, 3 of 200 is 1.5% and shows 2. Cutting off the
// fraction would give 0 and 1.
void TestQtCopyDialog::percentRounding_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("percent");
    QTest::newRow("1 of 200") << qint64(1) << 1;
    QTest::newRow("3 of 200") << qint64(3) << 2;
    QTest::newRow("200 of 200") << qint64(200) << 100;
}

// Plays a run by calling the dialog's slots in order: state, start, bytes, refresh. No event loop
// turns between copy() and the last of these checks, so queued signals of the real run cannot mix
// in.
void TestQtCopyDialog::percentRounding()
{
    QFETCH(qint64, bytes);
    QFETCH(int, percent);
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), QByteArray(200, 'a')));
    QtFileCopier copier;
    QtCopyDialog dialog(&copier);
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {}), 0);
    // The run as the dialog sees it, before the worker has begun.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "stateChanged", Q_ARG(QtFileCopier::State, QtFileCopier::Busy)));
    // Slots are found by name at run time. invokeMethod returns false if the name or argument
    // types do not fit, so the check around it catches a renamed slot.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "started", Q_ARG(int, 0)));
    QVERIFY(QMetaObject::invokeMethod(&dialog, "dataTransferProgress", Q_ARG(int, 0), Q_ARG(qint64, bytes)));
    QVERIFY(QMetaObject::invokeMethod(&dialog, "showProgress"));
    QCOMPARE(child<QProgressBar>(&dialog, "totalProgressBar")->value(), percent);
    QCOMPARE(labelText(&dialog, "completedLabel"), QStringLiteral("%1 B of 200 B completed").arg(bytes));
    QCOMPARE(child<QLineEdit>(&dialog, "sourceLineEdit")->text(), path(QStringLiteral("a")));
    // Detached, the request shown counts as finished.
    dialog.setFileCopier(nullptr);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "showProgress"));
    QCOMPARE(child<QProgressBar>(&dialog, "currentProgressBar")->value(), 100);
    // The real copy was queued all along. Waiting for it here keeps the temporary folder and the
    // copier in place until it has ended.
    QSignalSpy done(&copier, &QtFileCopier::done);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
}

// Codes 9 and 10 have a sentence of their own; 14 and 0 have none and fall back to a text that
// carries the number.
void TestQtCopyDialog::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("9") << 9 << "en" << "Force: Cannot remove destination file.";
    QTest::newRow("10") << 10 << "en" << "Cannot create symbolic link targeting to source.";
    QTest::newRow("14") << 14 << "en" << "Error code: 14";
    QTest::newRow("0") << 0 << "en" << "Error code: 0";
}

// The error is handed straight to the dialog with id 3, although the copier holds no such request,
// so just the choice of dialog and text is tested.
void TestQtCopyDialog::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, language);
    QFETCH(QString, message);
    QtFileCopier copier;
    QtCopyDialog dialog(&copier);
    QuestionHandler handler(QStringLiteral("skipButton"));
    QVERIFY(QMetaObject::invokeMethod(&dialog, "error", Q_ARG(int, 3),
                                      Q_ARG(QtFileCopier::Error, QtFileCopier::Error(code)), Q_ARG(bool, true)));
    QCOMPARE(handler.seen, (QStringList{QStringLiteral("QtOtherDialog Copy Warning"), message}));
    QVERIFY(dialog.isVisible());
    // An error that does not stop asks nothing and leaves the window as it was.
    QtCopyDialog quiet(&copier);
    QVERIFY(QMetaObject::invokeMethod(&quiet, "error", Q_ARG(int, 3),
                                      Q_ARG(QtFileCopier::Error, QtFileCopier::Error(code)), Q_ARG(bool, false)));
    // Still the two entries of the first error, so the second one opened no dialog.
    QCOMPARE(handler.seen.size(), 2);
    QVERIFY(!quiet.isVisible());
}

// Visibility is looked at when a file finishes and again after the run, so a window that showed up
// for the run would be noticed.
void TestQtCopyDialog::shortRunNeverShown()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), "a"));
    QtFileCopier copier;
    QtCopyDialog dialog(&copier);
    QCOMPARE(dialog.minimumDuration(), 2000);
    // Short against any machine's speed: the run ends long before the window would show.
    dialog.setMinimumDuration(600000);
    bool everShown = false;
    connect(&copier, &QtFileCopier::finished, this, [&] { everShown = everShown || dialog.isVisible(); });
    QSignalSpy done(&copier, &QtFileCopier::done);
    copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {});
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QVERIFY(!everShown && !dialog.isVisible());
}

// The existing target raises a question in the middle of the run; its answer must travel back to
// the copier, and the copy then ends with the new content.
void TestQtCopyDialog::errorShowsAndAnswers()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), "new"));
    QVERIFY(writeFileBytes(path(QStringLiteral("b")), "old"));
    QtFileCopier copier;
    QtCopyDialog dialog(&copier);
    // Without this the window would stay open after the run, as autoClose is off by default.
    dialog.setAutoClose(true);
    QuestionHandler handler(QStringLiteral("overwriteButton"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy done(&copier, &QtFileCopier::done);
    copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {});
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    // A single entry, because the overwrite question has no messageLabel to add a second.
    QCOMPARE(handler.seen, QStringList{QStringLiteral("QtOverwriteDialog Copy Warning")});
    QCOMPARE(fileBytes(path(QStringLiteral("b"))), QByteArray("new"));
    // Shown by the question, closed by the end of the run.
    QCOMPARE(accepted.size(), 1);
    QVERIFY(!dialog.isVisible());
}

// A row says whether to cancel with the worker held in the copy or before it starts, where the
// gate holds it, how many canceled signals must come, and the final title. An empty title is not
// checked.
void TestQtCopyDialog::cancelButtonCancels_data()
{
    QTest::addColumn<bool>("whileCopying");
    QTest::addColumn<int>("point");
    QTest::addColumn<qint64>("copied");
    QTest::addColumn<int>("canceled");
    QTest::addColumn<QString>("title");

    const int afterChunk = int(CopyGate::Point::AfterChunk);
    // Before the end: canceled, and no partial copy stays.
    QTest::newRow("Cancel during the copy") << true << afterChunk << qint64(CopyGate::kChunk) << 1 << "100% of 0 B (Done)";
    QTest::newRow("Escape before the worker starts") << false << afterChunk << qint64(CopyGate::kChunk) << 1 << "";
    // After it: the copy is done and whole.
    QTest::newRow("Cancel past the end") << true << int(CopyGate::Point::PastEnd) << qint64(CopyGate::kFileSize) << 0
                                         << "100% of 3.00 MB (Done)";
}

// The button and Escape both reject the dialog, and rejecting it has to cancel the copier. What
// counts then is whether the copy had already passed its end.
void TestQtCopyDialog::cancelButtonCancels()
{
    QFETCH(bool, whileCopying);
    QFETCH(int, point);
    QFETCH(qint64, copied);
    QFETCH(int, canceled);
    QFETCH(QString, title);
    const QByteArray bytes(CopyGate::kFileSize, 'x');
    QVERIFY(writeFileBytes(path(QStringLiteral("source")), bytes));
    QtFileCopier copier;
    CopyGate gate(0, CopyGate::Point(point), copied);
    copier.setCopyHook(gate.hook());
    QtCopyDialog dialog(&copier);
    // Shown by hand, since the window would otherwise wait out its minimum duration, and the test
    // needs it on screen to send clicks and keys.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 60000));
    QSignalSpy canceledSpy(&copier, &QtFileCopier::canceled);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QSignalSpy done(&copier, &QtFileCopier::done);
    QCOMPARE(copier.copy(path(QStringLiteral("source")), path(QStringLiteral("copy")), {}), 0);
    if (whileCopying) {
        QVERIFY(gate.waitUntilHeld());
            QPushButton *cancel = child<QPushButton>(&dialog, "cancelButton");
        // The button is enabled only when news of the run has reached the dialog, and a click on a
        // disabled button would do nothing.
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isEnabled(), 60000);
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else {
        // Queued, not yet taken by the worker: the copier still reads idle.
        QCOMPARE(copier.state(), QtFileCopier::Idle);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    // Checked with the gate still closed: the dialog is rejected at once and does not wait for the
    // worker to stop.
    QCOMPARE(rejected.size(), 1);
    // Must follow the cancel, or the copy could run to its end first and the rows that expect a
    // cancel would fail.
    gate.open();
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    // The flag tells of errors, and a cancel by the user is not one, so it is false in all three
    // rows.
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(canceledSpy.size(), canceled);
    if (canceled)
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("copy"))));
    else
        QCOMPARE(fileBytes(path(QStringLiteral("copy"))), bytes);
    if (!title.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(dialog.windowTitle(), title, 60000);
}

// A dialog may not be switched to a copier in the middle of a run, whose start it has missed. The
// request is ignored and the old copier stays; after done the same call succeeds.
void TestQtCopyDialog::busyCopierRefused()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), QByteArray(1000, 'a')));
    QtFileCopier first;
    QtFileCopier busy;
    QtCopyDialog dialog(&first);
    bool tried = false;
    connect(&busy, &QtFileCopier::started, this, [&] {
        tried = true;
        dialog.setFileCopier(&busy);
    });
    QSignalSpy done(&busy, &QtFileCopier::done);
    busy.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {});
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    // Without this flag the next check would also pass if the started signal had never come.
    QVERIFY(tried);
    QCOMPARE(dialog.fileCopier(), &first);
    dialog.setFileCopier(&busy);
    QCOMPARE(dialog.fileCopier(), &busy);
}

void TestQtCopyDialog::hugeMoveFigures()
{
    // A same-volume move reports gigabytes within a millisecond: speed and time must not overflow.
    const QString big = path(QStringLiteral("sparse"));
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Resizing makes a sparse file, so 8 GB need hardly any disk space. The qint64 comes first so
    // that the product, 8589934592, is not computed in int.
    QVERIFY(file.resize(qint64(8) * 1024 * 1024 * 1024));
    file.close();
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("d")));
    QtFileCopier copier;
    QtCopyDialog dialog(&copier);
    QStringList speeds;
    // Refreshing as soon as the file finishes takes the speed when the least time has passed,
    // which gives the largest figure.
    connect(&copier, &QtFileCopier::finished, this, [&] {
        QMetaObject::invokeMethod(&dialog, "showProgress");
        speeds << labelText(&dialog, "remainingLabel");
    });
    QSignalSpy done(&copier, &QtFileCopier::done);
    copier.moveFiles({big}, path(QStringLiteral("d")), {});
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(labelText(&dialog, "completedLabel"), QStringLiteral("8.00 GB of 8.00 GB completed"),
                              60000);
    speeds << labelText(&dialog, "remainingLabel");
    // A minus sign would betray an overflow. With all bytes moved, the time left has to be zero as
    // well.
    for (const QString &text : speeds)
        QVERIFY2(!text.contains(QLatin1Char('-')) && text.endsWith(QStringLiteral("( 00:00:00 remaining )")),
                 qPrintable(text));
}

// Needs the catalogues in the build folder. The language is set before the dialogs are built, so
// their button texts are French from the start.
void TestQtCopyDialog::frenchTexts()
{
    const QString catalogues = QStringLiteral(QV_BUILD_DIR "/datas/languages/");
    QVERIFY(Translations::loadTranslations(catalogues + QStringLiteral("app_"), {QStringLiteral("fr")}));
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), "a"));
    QtFileCopier copier;
    QtCopyDialog dialog(&copier);
    QCOMPARE(child<QPushButton>(&dialog, "closeButton")->text(), QStringLiteral("Fermer"));
    QSignalSpy done(&copier, &QtFileCopier::done);
    copier.copy(path(QStringLiteral("a")), path(QStringLiteral("b")), {});
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(labelText(&dialog, "filesLabel"), QStringLiteral("1 / 1 fichiers"), 60000);
    // fromUtf8 is used because of the accented letter. The unit stays "octets" even for a single
    // byte.
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("100% de 1 octets (Terminé)"));
    QuestionHandler handler(QStringLiteral("skipButton"));
    QVERIFY(QMetaObject::invokeMethod(&dialog, "error", Q_ARG(int, 0),
                                      Q_ARG(QtFileCopier::Error, QtFileCopier::CannotRemoveSource), Q_ARG(bool, true)));
    QCOMPARE(handler.seen, (QStringList{QStringLiteral("QtOtherDialog Avertissement de copie"),
                                        QStringLiteral("Impossible de supprimer la source.")}));
    QtOverwriteDialog overwrite;
    QCOMPARE(child<QPushButton>(&overwrite, "overwriteAllButton")->text(), QStringLiteral("Remplacer tout"));
}

// Saves pictures of the three dialogs to the build folder. The slot calls freeze the progress
// window at 1200 of 5000 bytes, or 24%.
void TestQtCopyDialog::grab()
{
    const QString out = QStringLiteral(QV_BUILD_DIR "/grabs");
    QDir().mkpath(out);
    QVERIFY(writeFileBytes(path(QStringLiteral("a")), QByteArray(5000, 'a')));
    QVERIFY(writeFileBytes(path(QStringLiteral("b")), QByteArray(100, 'b')));
    QtFileCopier copier;
    QtCopyDialog dialog(&copier);
    QCOMPARE(copier.copy(path(QStringLiteral("a")), path(QStringLiteral("c")), {}), 0);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "stateChanged", Q_ARG(QtFileCopier::State, QtFileCopier::Busy)));
    QVERIFY(QMetaObject::invokeMethod(&dialog, "started", Q_ARG(int, 0)));
    QVERIFY(QMetaObject::invokeMethod(&dialog, "dataTransferProgress", Q_ARG(int, 0), Q_ARG(qint64, 1200)));
    QVERIFY(QMetaObject::invokeMethod(&dialog, "showProgress"));
    dialog.show();
    QVERIFY(dialog.grab().save(out + QStringLiteral("/copy-dialog.png")));

    // Returns 1, skip, without a click, after saving the question under its class name. It must be
    // put back by hand below, since its captures end with this function.
    ModalRunner::DialogHandler previous = ModalRunner::setDialogHandler([&](QDialog *question) {
        question->show();
        question->grab().save(out + QLatin1Char('/') + question->metaObject()->className() + QStringLiteral(".png"));
        return 1;
    });
    QtOverwriteDialog overwrite;
    overwrite.askOverwrite(path(QStringLiteral("a")), path(QStringLiteral("b")));
    QtOtherDialog other;
    other.askRetry(path(QStringLiteral("a")), path(QStringLiteral("b")), QStringLiteral("Copy Warning"),
                   QStringLiteral("Cannot open source file. Please check permissions."));
    ModalRunner::setDialogHandler(previous);
    QVERIFY(QFileInfo::exists(out + QStringLiteral("/QtOtherDialog.png")));
    // The copy queued at the top is still outstanding and is waited for before its copier and
    // files go away.
    QSignalSpy done(&copier, &QtFileCopier::done);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QV_TEST_MAIN(TestQtCopyDialog)
#include "tst_QtCopyDialog.moc"
