/*
 * Runs the backup dialog from start to end on temporary folders and judges it by its final state
 * text, its log, its message boxes and the files left on disk. Each test builds a dialog and hands
 * it to runDialog, which shows it, answers its boxes and waits for a closing state text. The third
 * constructor argument is 0 where a backup is expected and 1 where a restore is. FailingSwap makes
 * one chosen folder rename of a restore fail, and folderContent then shows whether the site is
 * still what it was.
 */
#include "app/UITessalineBackupManager.h"
#include "model/WebProject.h"
#include "util/FileSystemUtil.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Makes the parent folder first, since writing a file does not create it. mkpath also succeeds on
// a folder that exists, so several files can go into the same one.
bool put(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).path()) && writeFileBytes(path, bytes);
}

// Runs the dialog as its caller would, until the run has ended; its state text and log.
struct Run
{
    QString state;
    QString log;
    // Main text of the message boxes in the order they came; other dialogs are answered too but
    // leave no entry.
    QStringList boxes;
};

// A run that has not ended after 30 seconds is not reported here: state then holds whatever the
// label shows, and the caller's comparison fails on it.
Run runDialog(UITessalineBackupManager &dialog, const std::function<void()> &whileRunning = {})
{
    Run run;
    ModalAnswers answers([&](QDialog *box) {
        if (auto *message = qobject_cast<StylizedMessageBox *>(box))
            run.boxes << message->mainText();
        return int(QDialogButtonBox::Ok);
    });
    dialog.show();
    auto *state = dialog.findChild<QLabel *>(QStringLiteral("lState"));
    auto *abort = dialog.findChild<QPushButton *>(QStringLiteral("pbAbort"));
    bool ran = false;
    (void)QTest::qWaitFor(
        [&] {
            // The enabled abort button is the sign that the run is under way. The condition is
            // evaluated over and over, so ran keeps whileRunning to a single call.
            if (whileRunning && !ran && abort->isEnabled()) {
                ran = true;
                whileRunning();
            }
            return state->text().endsWith(QLatin1String("failed.")) || state->text().endsWith(QLatin1String("successfully."));
        },
        30000);
    run.state = state->text();
    run.log = dialog.findChild<QTextEdit *>(QStringLiteral("teLog"))->toPlainText();
    return run;
}

// Fails one rename of the swap, counted from 1.
class FailingSwap : public UITessalineBackupManager
{
public:
    using UITessalineBackupManager::UITessalineBackupManager;
    QStringList renames;
    // With 0 no rename fails, because the list already holds at least one entry when its size is
    // compared.
    int failing = 0;

protected:
    // The attempt is noted before it is decided, so the refused rename is in the list as well.
    // With failing at 2, the first rename is really done, the second returns false without
    // touching the disk, and a later one that puts things back works again, since the size must
    // equal failing.
    bool renameFolder(const QString &from, const QString &to) override
    {
        renames << QFileInfo(from).fileName() + QStringLiteral(" -> ") + QFileInfo(to).fileName();
        if (renames.size() == failing)
            return false;
        return UITessalineBackupManager::renameFolder(from, to);
    }
};

// Maps relative paths to bytes, so two snapshots are equal just when both the file names and their
// contents agree.
QMap<QString, QByteArray> folderContent(const QString &folder)
{
    QMap<QString, QByteArray> content;
    QStringList files;
    FileSystemUtil::listFiles(folder, files, true, nullptr, QString());
    for (const QString &file : files)
        content.insert(file, fileBytes(folder + QLatin1Char('/') + file));
    return content;
}

// The context must be the dialog's class name for the lookup to find its strings; without a
// translation the source text comes back.
QString text(const char *source)
{
    return QCoreApplication::translate("UITessalineBackupManager", source);
}

} // namespace

class tst_UITessalineBackupManager : public QObject
{
    Q_OBJECT

private slots:
    void startsAtOnceWithPathsHidden();
    void existingTargetIsAcceptedWithoutABox();
    void abortedBackupFails();
    void failedSwapKeepsTheSite_data();
    void failedSwapKeepsTheSite();
};

// Nothing here presses a start button, so reaching the success text shows that the run began by
// itself.
void tst_UITessalineBackupManager::startsAtOnceWithPathsHidden()
{
    QTemporaryDir dir;
    QVERIFY(put(dir.path() + "/site/a.txt", "a"));
    UITessalineBackupManager dialog(dir.path() + "/site", dir.path() + "/out.zip", 0, nullptr, nullptr, nullptr);
    const Run run = runDialog(dialog);
    QCOMPARE(run.state, text("Backup completed successfully."));
    QVERIFY(run.log.endsWith(text("Finished")));
    QVERIFY(QFile::exists(dir.path() + "/out.zip"));
    // isHidden() is true for a widget that was itself hidden, not for one that is merely out of
    // sight because its parent is.
    for (const char *hidden : {"gbZip", "gbUnZip", "pbZip", "pbUnZip"})
        QVERIFY2(dialog.findChild<QWidget *>(hidden)->isHidden(), hidden);
}

// The worker asks before replacing the target folder: answered yes, no box; without a site to
// replace, the restore then ends as a failure.
void tst_UITessalineBackupManager::existingTargetIsAcceptedWithoutABox()
{
    QTemporaryDir dir;
    QVERIFY(put(dir.path() + "/src/MySite/a.txt", "a"));
    UITessalineBackupManager backup(dir.path() + "/src/MySite", dir.path() + "/a.zip", 0, nullptr, nullptr, nullptr);
    QCOMPARE(runDialog(backup).state, text("Backup completed successfully."));
    // The old file makes the target exist before the restore. Its absence afterwards shows that
    // the folder was replaced and not merged into.
    QVERIFY(put(dir.path() + "/tmp/old.txt", "old"));

    UITessalineBackupManager restore(dir.path() + "/a.zip", dir.path() + "/tmp", 1, nullptr, nullptr, nullptr);
    const Run run = runDialog(restore);
    QCOMPARE(run.boxes, QStringList());
    QCOMPARE(fileBytes(dir.path() + "/tmp/MySite/a.txt"), QByteArray("a"));
    QVERIFY(!QFile::exists(dir.path() + "/tmp/old.txt"));
    QVERIFY(run.log.contains(text("No valid project to use.")));
    QCOMPARE(run.state, text("Restore failed."));
}

void tst_UITessalineBackupManager::abortedBackupFails()
{
    QTemporaryDir dir;
    // Enough data that the run is still packing when the abort comes.
    for (int i = 0; i < 40; ++i) {
        // Random bytes hardly compress, so all 40 MiB have to be worked through. fillRange counts
        // 32-bit values, hence the division: 1048576 / 4 = 262144 of them overwrite the whole
        // uninitialized array.
        QByteArray noise(1 << 20, Qt::Uninitialized);
        QRandomGenerator generator(i);
        generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QVERIFY(put(dir.path() + QStringLiteral("/site/f%1.bin").arg(i), noise));
    }
    UITessalineBackupManager dialog(dir.path() + "/site", dir.path() + "/out.zip", 0, nullptr, nullptr, nullptr);
    auto *abort = dialog.findChild<QPushButton *>(QStringLiteral("pbAbort"));
    auto *log = dialog.findChild<QTextEdit *>(QStringLiteral("teLog"));
    const Run run = runDialog(dialog, [&] {
        // The worker clears an abort made before it started: wait for its first file.
        (void)QTest::qWaitFor([&] { return !log->toPlainText().isEmpty(); }, 10000);
        abort->click();
    });
    QVERIFY2(run.log.contains(text("Abort by user")), qPrintable(run.log.right(200)));
    QCOMPARE(run.state, text("Backup failed."));
    QVERIFY(!QFile::exists(dir.path() + "/out.zip"));
}

// The swap has three steps: stage the new copy beside the site under a hidden name, set the site
// aside, move the new copy in. If the second fails, the site has not moved and no further rename
// follows. If the third fails, a fourth one brings site_1~ back to site_1.
void tst_UITessalineBackupManager::failedSwapKeepsTheSite_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<QStringList>("renames");
    QTest::addColumn<QString>("box");
    QTest::newRow("new copy not staged") << 1 << QStringList{"MySite -> .site_1~new"} << text("Can't move new copy: %1");
    QTest::newRow("site not set aside") << 2 << QStringList{"MySite -> .site_1~new", "site_1 -> site_1~"}
                                        << text("Can't delete old copy: %1");
    QTest::newRow("new copy not moved in")
        << 3 << QStringList{"MySite -> .site_1~new", "site_1 -> site_1~", ".site_1~new -> site_1", "site_1~ -> site_1"}
        << text("Can't move new copy: %1");
}

void tst_UITessalineBackupManager::failedSwapKeepsTheSite()
{
    QFETCH(int, failing);
    QFETCH(QStringList, renames);
    QFETCH(QString, box);
    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site_1");
    QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_TEST_DATA "/loader_site/"), site + "/", QString()));
    QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_TEST_DATA "/loader_site/"), dir.path() + "/src/MySite/",
                                          QString()));
    // The archived copy differs from the site by this file, so a restore that went through would
    // show up in folderContent.
    QVERIFY(put(dir.path() + "/src/MySite/new.txt", "new"));
    UITessalineBackupManager backup(dir.path() + "/src/MySite", dir.path() + "/a.zip", 0, nullptr, nullptr, nullptr);
    QCOMPARE(runDialog(backup).state, text("Backup completed successfully."));

    WebProject project(nullptr);
    QVERIFY(project.open(site + "/", false));
    // Taken after the project is opened, so that whatever opening writes is not counted against
    // the restore.
    const QMap<QString, QByteArray> before = folderContent(site);
    FailingSwap restore(dir.path() + "/a.zip", dir.path() + "/tmp", 1, nullptr, &project, nullptr);
    restore.failing = failing;
    const Run run = runDialog(restore);

    QCOMPARE(restore.renames, renames);
    QCOMPARE(run.state, text("Restore failed."));
    // Filling %1 with an empty string leaves the fixed beginning of the message, so the path after
    // it does not matter. If no box came, value(0) is an empty string and the check fails without
    // an out-of-range access.
    QVERIFY2(run.boxes.value(0).startsWith(box.arg(QString())), qPrintable(run.boxes.join('|')));
    QCOMPARE(folderContent(site), before);
    // Nothing of the run is left beside the site.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"a.zip", "site_1", "src", "tmp"}));
}

QV_TEST_MAIN(tst_UITessalineBackupManager)
#include "tst_UITessalineBackupManager.moc"
