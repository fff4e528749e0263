#include "backup/BackupManager.h"
#include "backup/UIBackupManager.h"
#include "backup/BackupFixture.h"
#include "support/ModalAnswers.h"
#include "util/Translations.h"
#include "widgets/StylizedMessageBox.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <atomic>

namespace {

// Opens the protected parts of the dialog to the tests.
class Dialog : public UIBackupManager
{
public:
    using UIBackupManager::UIBackupManager;
    using UIBackupManager::checkForbiddenFolders;
    using UIBackupManager::internal_progressChanged;
    using UIBackupManager::internal_taskFinished;
    BackupManager *worker() const { return mBackupManager; }
};

template <typename T>
T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QStringList logLines(QWidget *dialog)
{
    return child<QTextEdit>(dialog, "teLog")->toPlainText().split(QLatin1Char('\n'));
}

// Answers every box: questions with the given button, information boxes with Ok; records the texts.
struct Boxes
{
    QDialogButtonBox::StandardButton answer = QDialogButtonBox::Yes;
    QStringList texts;
    QStringList titles;
    int files = 0;
    ModalAnswers answers{[this](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            texts.append(box->mainText() + QLatin1Char('|') + box->infoText());
            titles.append(box->windowTitle());
            if (QPushButton *button = box->buttonBox()->button(answer))
                button->click();
            else if (QPushButton *ok = box->buttonBox()->button(QDialogButtonBox::Ok))
                ok->click();
            return 0;
        }
        ++files;
        return 0;
    }};
};

void waitForEnd(QWidget *dialog)
{
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "pbClose")->isEnabled(), 60000);
}

} // namespace

class TestUIBackupManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void layoutForTask_data();
    void layoutForTask();
    void locksAndCancelledChoosers();
    void forbiddenFolders_data();
    void forbiddenFolders();
    void backupLogAndResult();
    void frenchTexts();
    void answerNoLogsAbort();
    void workerErrorIsLogged();
    void corruptArchiveIsShown();
    void progressBar();
    void escapeDuringQuestionEndsRun();

private:
    QScopedPointer<QTemporaryDir> dir;
    QString path(const QString &name) const { return dir->filePath(name); }
};

void TestUIBackupManager::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestUIBackupManager::layoutForTask_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("shownGroup");
    QTest::addColumn<QString>("hiddenGroup");
    QTest::addColumn<QString>("shownButton");
    QTest::addColumn<QString>("hiddenButton");
    QTest::addColumn<QString>("sourceField");
    QTest::addColumn<QString>("targetField");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("backup") << 0 << "gbZip" << "gbUnZip" << "pbZip" << "pbUnZip" << "leZipFolder" << "leZipFile"
                            << "/s/MySite/" << "/t/site.zip";
    QTest::newRow("restore") << 1 << "gbUnZip" << "gbZip" << "pbUnZip" << "pbZip" << "leUnZipFile"
                             << "leUnZipFolder" << "/s/MySite" << "/t/site.zip/";
}

void TestUIBackupManager::layoutForTask()
{
    QFETCH(int, task);
    QFETCH(QString, shownGroup);
    QFETCH(QString, hiddenGroup);
    QFETCH(QString, shownButton);
    QFETCH(QString, hiddenButton);
    QFETCH(QString, sourceField);
    QFETCH(QString, targetField);
    QFETCH(QString, source);
    QFETCH(QString, target);
    Dialog dialog(QStringLiteral("/s/MySite"), QStringLiteral("/t/site.zip"), task);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Backup Manager"));
    QCOMPARE(dialog.size(), QSize(535, 516));
    QVERIFY(!child<QGroupBox>(&dialog, qPrintable(shownGroup))->isHidden());
    QVERIFY(child<QGroupBox>(&dialog, qPrintable(hiddenGroup))->isHidden());
    QVERIFY(!child<QPushButton>(&dialog, qPrintable(shownButton))->isHidden());
    QVERIFY(child<QPushButton>(&dialog, qPrintable(hiddenButton))->isHidden());
    QCOMPARE(child<QLineEdit>(&dialog, qPrintable(sourceField))->text(), source);
    QCOMPARE(child<QLineEdit>(&dialog, qPrintable(targetField))->text(), target);
    QVERIFY(!child<QPushButton>(&dialog, "pbAbort")->isEnabled());
    QCOMPARE(child<QPushButton>(&dialog, "pbAbort")->text(), QStringLiteral("Abort"));
    QCOMPARE(child<QPushButton>(&dialog, "pbClose")->text(), QStringLiteral("Close"));
    QVERIFY(child<QProgressBar>(&dialog, "pbProgress")->isHidden());
    // Close before any run.
    child<QPushButton>(&dialog, "pbClose")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestUIBackupManager::locksAndCancelledChoosers()
{
    Dialog dialog(QStringLiteral("/s/MySite"), QStringLiteral("/t/site.zip"), 0);
    dialog.setSourceLocked(true);
    QVERIFY(child<QLineEdit>(&dialog, "leZipFolder")->isReadOnly());
    QVERIFY(child<QLineEdit>(&dialog, "leUnZipFile")->isReadOnly());
    QVERIFY(!child<QToolButton>(&dialog, "tbZipFolder")->isEnabled());
    QVERIFY(!child<QLineEdit>(&dialog, "leZipFile")->isReadOnly());
    QVERIFY(child<QToolButton>(&dialog, "tbZipFile")->isEnabled());
    dialog.setSourceLocked(false);
    dialog.setTargetLocked(true);
    QVERIFY(!child<QLineEdit>(&dialog, "leZipFolder")->isReadOnly());
    QVERIFY(child<QLineEdit>(&dialog, "leZipFile")->isReadOnly());
    QVERIFY(!child<QToolButton>(&dialog, "tbUnZipFolder")->isEnabled());
    dialog.setTargetLocked(false);

    Boxes boxes;
    for (const char *button : {"tbZipFolder", "tbZipFile", "tbUnZipFile", "tbUnZipFolder"})
        child<QToolButton>(&dialog, button)->click();
    QCOMPARE(boxes.files, 4);
    QCOMPARE(child<QLineEdit>(&dialog, "leZipFolder")->text(), QStringLiteral("/s/MySite/"));
    QCOMPARE(child<QLineEdit>(&dialog, "leZipFile")->text(), QStringLiteral("/t/site.zip"));

    // A chosen path replaces the field.
    QString caption;
    ModalAnswers choose([&](QDialog *chooser) {
        caption = chooser->windowTitle();
        static_cast<QFileDialog *>(chooser)->selectFile(path("chosen.zip"));
        return int(QDialog::Accepted);
    });
    child<QToolButton>(&dialog, "tbZipFile")->click();
    QCOMPARE(caption, QStringLiteral("Choose a file for your backup"));
    QCOMPARE(child<QLineEdit>(&dialog, "leZipFile")->text(), path("chosen.zip"));
}

void TestUIBackupManager::forbiddenFolders_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("forbidden");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shownFolder");

    QTest::newRow("inside, other case") << 0 << QStringList{"@/app"} << "@/App/Backups/site.zip" << "@/App/Backups";
    QTest::newRow("prefix of a name") << 0 << QStringList{"@/app"} << "@/Application/site.zip" << "";
    QTest::newRow("climbing back in") << 0 << QStringList{"@/app/"} << "@/other/../app/x.zip" << "=";
    QTest::newRow("doubled slashes") << 0 << QStringList{"@/app"} << "@//app//x.zip" << "=";
    QTest::newRow("through a link") << 0 << QStringList{"@/app"} << "@/link/x.zip" << "@/link";
    QTest::newRow("empty entry") << 0 << QStringList{""} << "@/app/x.zip" << "";
    QTest::newRow("second entry") << 0 << QStringList{"", "@/data", "@/app"} << "@/app/x.zip" << "@/app";
    QTest::newRow("restore never refused") << 1 << QStringList{"@/app"} << "@/app/out" << "";
}

void TestUIBackupManager::forbiddenFolders()
{
    QFETCH(int, task);
    QFETCH(QStringList, forbidden);
    QFETCH(QString, target);
    QFETCH(QString, shownFolder);
    QVERIFY(QDir().mkpath(path("app")));
    QVERIFY(QDir().mkpath(path("other")));
    QVERIFY(QFile::link(path("app"), path("link")));
    for (QString &folder : forbidden)
        folder.replace(QLatin1Char('@'), dir->path());
    target.replace(QLatin1Char('@'), dir->path());
    shownFolder.replace(QLatin1Char('@'), dir->path());
    // The box names the folder part of the path as typed.
    if (shownFolder == QLatin1String("="))
        shownFolder = QFileInfo(target).path();

    Dialog dialog(path("site"), target, task);
    dialog.setForbiddenFolders(forbidden);
    if (!forbidden.first().isEmpty())
        QVERIFY(dialog.forbiddenFolders().first().endsWith(QLatin1Char('/')));
    Boxes boxes;
    const bool refused = !shownFolder.isEmpty();
    QCOMPARE(dialog.checkForbiddenFolders(), !refused);
    QCOMPARE(boxes.texts, refused ? QStringList{QStringLiteral("this folder %1 is forbidden|Please choose a valid folder.")
                                                    .arg(shownFolder)}
                                  : QStringList());
}

void TestUIBackupManager::backupLogAndResult()
{
    QVERIFY(writeTree(path("MySite"), {{"img/a.png", "png"}}));
    Dialog dialog(path("MySite"), path("site.zip"), 0);
    dialog.setExcludedPathText(QStringLiteral("$"));
    dialog.show();
    Boxes boxes;
    child<QPushButton>(&dialog, "pbZip")->click();
    QVERIFY(child<QPushButton>(&dialog, "pbAbort")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "pbZip")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "pbClose")->isEnabled());
    waitForEnd(&dialog);
    QCOMPARE(logLines(&dialog), QStringList({"Compressing img/a.png...OK", "Finished: 1", "Normal exit"}));
    QVERIFY(child<QProgressBar>(&dialog, "pbProgress")->isHidden());
    QVERIFY(!child<QPushButton>(&dialog, "pbAbort")->isEnabled());
    QCOMPARE(child<QLabel>(&dialog, "lState")->text(), QStringLiteral("Backup in progress..."));
    QVERIFY(child<QLabel>(&dialog, "lStateLogo")->movie() == nullptr);
    QCOMPARE(readZip(path("site.zip")).size(), 1);

    QVERIFY(dialog.grab().save(QStringLiteral(QV_BUILD_DIR "/backup_dialog.png")));

    child<QPushButton>(&dialog, "pbClose")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A later failed run makes Close reject again.
    child<QLineEdit>(&dialog, "leZipFolder")->setText(path("missing"));
    child<QPushButton>(&dialog, "pbZip")->click();
    waitForEnd(&dialog);
    QCOMPARE(logLines(&dialog).mid(3), QStringList({"Error:Source path don't exists", "Finished: 0"}));
    child<QPushButton>(&dialog, "pbClose")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestUIBackupManager::frenchTexts()
{
    const QString catalogues = QStringLiteral(QV_BUILD_DIR "/datas/languages/");
    QVERIFY(QFile::exists(catalogues + QStringLiteral("app_fr.qm")));
    QVERIFY(Translations::loadTranslations(catalogues + QStringLiteral("app_"), {QStringLiteral("fr")}));
    const QString previous = Translations::currentLanguage();
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    QVERIFY(writeTree(path("MySite"), {{"img/a.png", "png"}}));
    {
        Dialog dialog(path("MySite"), QString(), 0);
        Boxes boxes;
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Gestionnaire de sauvegarde"));
        QCOMPARE(child<QPushButton>(&dialog, "pbClose")->text(), QStringLiteral("Fermer"));
        child<QPushButton>(&dialog, "pbZip")->click();
        waitForEnd(&dialog);
        child<QLineEdit>(&dialog, "leZipFile")->setText(path("site.zip"));
        child<QPushButton>(&dialog, "pbZip")->click();
        waitForEnd(&dialog);
        QCOMPARE(logLines(&dialog),
                 QStringList({"Erreur:La destination est vide", QString::fromUtf8("Terminé : 0"),
                              "Compression de img/a.png...OK", QString::fromUtf8("Terminé : 1"), "Fin normale"}));
    }
    Translations::setCurrentLanguage(previous.isEmpty() ? QStringLiteral("en") : previous);
}

void TestUIBackupManager::answerNoLogsAbort()
{
    QVERIFY(writeTree(path("MySite"), {{"a.txt", "a"}}));
    QVERIFY(writeFileBytes(path("site.zip"), "old"));
    Dialog dialog(path("MySite"), path("site.zip"), 0);
    Boxes boxes;
    boxes.answer = QDialogButtonBox::No;
    child<QPushButton>(&dialog, "pbZip")->click();
    waitForEnd(&dialog);
    QCOMPARE(boxes.titles, QStringList{"Need Confirmation..."});
    QCOMPARE(logLines(&dialog), QStringList({"Finished: 0", "Abort by user"}));
    QCOMPARE(fileBytes(path("site.zip")), QByteArray("old"));
}

void TestUIBackupManager::workerErrorIsLogged()
{
    Dialog dialog(QString(), QString(), 0);
    Boxes boxes;
    child<QPushButton>(&dialog, "pbZip")->click();
    waitForEnd(&dialog);
    QCOMPARE(logLines(&dialog), QStringList({"Error:Source is empty", "Finished: 0"}));
}

void TestUIBackupManager::corruptArchiveIsShown()
{
    QVERIFY(writeFileBytes(path("broken.zip"), "PK\x03\x04 not really a zip archive"));
    Dialog dialog(path("broken.zip"), path("out"), 1);
    Boxes boxes;
    child<QPushButton>(&dialog, "pbUnZip")->click();
    waitForEnd(&dialog);
    const QString corrupt = QStringLiteral("The archive seem corrupt, maybe it bypass the 2Go file limit.");
    const QStringList lines = logLines(&dialog);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.first().startsWith(QStringLiteral("Error:mZip.open(): ")));
    QCOMPARE(lines.mid(1), QStringList({"Finished: 0", corrupt}));
    QCOMPARE(boxes.texts, QStringList{corrupt + QLatin1Char('|')});
    QVERIFY(!QFileInfo::exists(path("out")));
}

void TestUIBackupManager::progressBar()
{
    Dialog dialog(path("MySite"), path("site.zip"), 0);
    dialog.show();
    auto *bar = child<QProgressBar>(&dialog, "pbProgress");
    QVERIFY(bar->isHidden());
    const QStringList percents = {"0%", "50%", "100%"};
    for (int i = 0; i < 3; ++i) {
        dialog.internal_progressChanged(i, 2);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->text(), percents.at(i));
    }
    dialog.internal_taskFinished(true);
    QVERIFY(bar->isHidden());
}

void TestUIBackupManager::escapeDuringQuestionEndsRun()
{
    QVERIFY(writeTree(path("MySite"), {{"a.txt", "a"}}));
    QVERIFY(writeFileBytes(path("site.zip"), "old"));
    auto *dialog = new Dialog(path("MySite"), path("site.zip"), 0);
    dialog->show();
    BackupManager *worker = dialog->worker();
    std::atomic<bool> asked{false};
    connect(worker, &BackupManager::requestUserConfirmation, worker, [&] { asked = true; }, Qt::DirectConnection);
    bool released = false;
    connect(worker, &QObject::destroyed, this, [&] { released = true; });
    Boxes boxes;
    boxes.answer = QDialogButtonBox::No;
    child<QPushButton>(dialog, "pbZip")->click();
    // The question is pending in the event queue, unseen, while the user escapes.
    QDeadlineTimer deadline(60000);
    while (!asked && !deadline.hasExpired())
        QThread::msleep(5);
    QVERIFY(asked);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(dialog->isHidden());
    // Still waiting for its answer; a thread object released while running would end the program.
    QVERIFY(worker->isRunning());
    delete dialog;
    QVERIFY(released);
    QCOMPARE(fileBytes(path("site.zip")), QByteArray("old"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"MySite", "site.zip"}));
}

QV_TEST_MAIN(TestUIBackupManager)
#include "tst_UIBackupManager.moc"
