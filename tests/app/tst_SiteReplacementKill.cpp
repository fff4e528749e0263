// A restore or an import killed at each of its steps: the next start finds the site as it was or
// complete, never missing, with nothing of the run left behind, and the next restore works. A
// backup killed midway leaves no connexion settings in the site.
//
// The test runs itself as the killed program: with QV_KILL_CHILD set it opens the site, runs the
// command and kills itself at the step named there.

#include "app/ProgramServices.h"
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/UITessalineBackupManager.h"
#include "backup/BackupManager.h"
#include "backup/QtCopyDialog.h"
#include "backup/QtFileCopier.h"
#include "backup/SiteFolderSwap.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/ProcessWait.h"
#include "support/TempHome.h"
#include "support/LeftProcesses.h"
#include "support/OwnHome.h"

#include "ui_MainWindowClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

const QString kUser = QStringLiteral("demo");
const char *const kChildVariable = "QV_KILL_CHILD";

QString site()
{
    return siteFolder(kUser, 1);
}

QString sitesFolder()
{
    return QFileInfo(QDir::cleanPath(site())).absolutePath();
}

QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// The site, the fixture, plus the files given.
QString makeSiteCopy(const QString &folder, const QMap<QString, QByteArray> &extra)
{
    FileSystemUtil::removeDirectory(folder, true);
    copyFixtureSite(folder);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        writeFileBytes(folder + it.key(), it.value());
    return folder;
}

// An archive of the fixture site plus the files given, as a backup packs it.
QString makeArchive(const QString &path, const QMap<QString, QByteArray> &extra)
{
    const QString source = makeSiteCopy(QFileInfo(path).absolutePath() + QStringLiteral("/archived/MySite/"), extra);
    QuaZip zip(path);
    QFile::remove(path);
    if (!zip.open(QuaZip::mdCreate))
        return QString();
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("MySite/") + QDir(source).relativeFilePath(file))))
            return QString();
        entry.write(readFileBytes(file));
        entry.close();
    }
    zip.close();
    return zip.getZipError() == 0 ? path : QString();
}

const QString kSettingsFile = QStringLiteral("connexion_settings.xml");

// Enough files that the unpacking and the copy are caught midway; connexion settings come along.
QMap<QString, QByteArray> newFiles()
{
    QMap<QString, QByteArray> files{{QStringLiteral("new.txt"), "new"},
                                    {kSettingsFile, "<ConnexionSettings><host_code val=\"carried\"/></ConnexionSettings>"}};
    for (int i = 0; i < 8; ++i)
        files.insert(QStringLiteral("resources/images/n%1.png").arg(i), QByteArray(100000, char('a' + i)));
    return files;
}

int answerBox(StylizedMessageBox *box)
{
    // The backup's question: the connexion settings go with it.
    if (auto *check = box->findChild<QCheckBox *>())
        check->setChecked(true);
    box->show();
    for (const auto button : {QDialogButtonBox::Yes, QDialogButtonBox::Ok}) {
        if (QAbstractButton *b = box->buttonBox()->button(button)) {
            b->click();
            break;
        }
    }
    box->hide();
    return box->result();
}

bool chooseFile(QDialog *dialog, const QString &path)
{
    auto *files = qobject_cast<QFileDialog *>(dialog);
    if (!files)
        return false;
    const QFileInfo chosen(path);
    files->setDirectory(chosen.absolutePath());
    files->selectFile(chosen.fileName());
    return true;
}

bool runsUntilEnd(QDialog *dialog)
{
    auto *state = dialog->findChild<QLabel *>(QStringLiteral("lState"));
    return QTest::qWaitFor(
        [state] { return state->text().endsWith(QLatin1String("failed.")) || state->text().endsWith(QLatin1String("successfully.")); },
        30000);
}

bool openWindow(std::unique_ptr<MainWindow> &window)
{
    window = std::make_unique<MainWindow>();
    QSignalSpy snapshots(window->getView(), &WysiwygTessalineView::sig_snapShotWebPageChanged);
    window->show();
    // The page's thumbnail is written into the site a moment after the page shows.
    return QTest::qWaitFor([&window] { return window->getView() && window->getView()->currentPage(); }, 15000)
           && QTest::qWaitFor([&snapshots] { return !snapshots.isEmpty(); }, 15000);
}

[[noreturn]] void killHere(const QByteArray &point)
{
    writeFileBytes(qEnvironmentVariable("QV_KILL_MARK"), point);
    ::raise(SIGKILL);
    std::abort();
}

// The killed program: opens the site, runs the command given and dies at the step given.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    prepareMainWindowProgram();
    const QStringList request = qEnvironmentVariable(kChildVariable).split(QLatin1Char(':'));
    const QString command = request.value(0);
    const QByteArray point = request.value(1).toUtf8();
    const QString source = qEnvironmentVariable("QV_KILL_SOURCE");
    SiteFolderSwap::setStepObserver([point](const char *step) {
        if (point == step)
            killHere(point);
    });
    int choices = 0;
    ModalAnswers answers([&](QDialog *dialog) -> int {
        int result = 0;
        if (answerStartDialog(dialog, kUser, choices, result))
            return result;
        if (chooseFile(dialog, source))
            return QDialog::Accepted;
        if (auto *manager = qobject_cast<UITessalineBackupManager *>(dialog)) {
            auto *worker = manager->findChild<BackupManager *>();
            if (point == "unpacking")
                QObject::connect(worker, &BackupManager::unZipFileFinished, manager, [point] { killHere(point); },
                                 Qt::DirectConnection);
            if (point == "before packing")
                killHere(point);
            if (point == "packing")
                QObject::connect(worker, &BackupManager::zipFileFinished, manager, [point] { killHere(point); },
                                 Qt::DirectConnection);
            if (point == "packed")
                QObject::connect(worker, &BackupManager::taskFinished, manager, [point] { killHere(point); },
                                 Qt::DirectConnection);
            manager->show();
            runsUntilEnd(manager);
            return QDialog::Rejected;
        }
        if (auto *copy = qobject_cast<QtCopyDialog *>(dialog)) {
            if (point == "copying")
                QObject::connect(copy->fileCopier(), &QtFileCopier::finished, copy, [point] { killHere(point); },
                                 Qt::DirectConnection);
            return copy->exec();
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            return answerBox(box);
        return QDialog::Rejected;
    });
    std::unique_ptr<MainWindow> window;
    if (!openWindow(window))
        return 2;
    QAction *action = command == QLatin1String("restore")  ? window->getForm()->aRestoreWebSite
                      : command == QLatin1String("backup") ? window->getForm()->aBackupWebSite
                                                           : window->getForm()->aImportWebSite;
    action->trigger();
    // Not killed: the step was never reached.
    return 3;
}

} // namespace

class tst_SiteReplacementKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void killedRunLeavesTheSite_data();
    void killedRunLeavesTheSite();
    void killedBackupLeavesNoSettings_data();
    void killedBackupLeavesNoSettings();
    void siteLeftAsideIsPutBack();

private:
    // Runs the command in a child that kills itself at the point given; the command's source.
    void runKilledChild(const QString &command, const QString &point, const QString &source);
    // Starts the program as the user would, answering its boxes; the texts of the boxes shown.
    void startProgram();
    // A restore in this process; its outcome shown in the backup dialog.
    QString restore(const QString &archive);
    // What lies beside the site and in the restore's temporary folder, hidden entries included.
    QStringList besideTheSite() const;

    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    QStringList messages;
    QString chosen;
    QString backupState;
};

void tst_SiteReplacementKill::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_SiteReplacementKill::init()
{
    messages.clear();
    backupState.clear();
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
    makeWebSpace(kUser, 1, QString());
    makeSiteCopy(site(), {{QStringLiteral("old.txt"), "old"}});
}

void tst_SiteReplacementKill::cleanup()
{
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
    FileSystemUtil::removeDirectory(ApplicationSettings::instance()->getUserFolder(kUser), true);
    FileSystemUtil::removeDirectory(UITessalineBackupManager::restoreWorkFolder(), true);
}

void tst_SiteReplacementKill::startProgram()
{
    int choices = 0;
    // The former handler goes first: it puts back the one it replaced.
    handler.reset();
    handler = std::make_unique<ModalAnswers>([this, choices](QDialog *dialog) mutable -> int {
        int result = 0;
        if (answerStartDialog(dialog, kUser, choices, result))
            return result;
        if (chooseFile(dialog, chosen))
            return QDialog::Accepted;
        if (auto *manager = qobject_cast<UITessalineBackupManager *>(dialog)) {
            manager->show();
            runsUntilEnd(manager);
            backupState = manager->findChild<QLabel *>(QStringLiteral("lState"))->text();
            manager->hide();
            return manager->lastTaskSucceeded() ? QDialog::Accepted : QDialog::Rejected;
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            return answerBox(box);
        }
        return QDialog::Rejected;
    });
    QVERIFY(openWindow(window));
}

QString tst_SiteReplacementKill::restore(const QString &archive)
{
    chosen = archive;
    window->getForm()->aRestoreWebSite->trigger();
    return backupState;
}

QStringList tst_SiteReplacementKill::besideTheSite() const
{
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList entries = QDir(sitesFolder()).entryList(all);
    const QString temporary = QFileInfo(QDir::cleanPath(UITessalineBackupManager::restoreWorkFolder())).absolutePath();
    for (const QString &entry : QDir(temporary).entryList(all))
        entries << QStringLiteral("~temp/") + entry;
    return entries;
}

void tst_SiteReplacementKill::killedRunLeavesTheSite_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("point");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("told");
    for (const char *command : {"restore", "import"}) {
        const QByteArray name(command);
        const auto row = [&name](const char *when) -> QTestData & { return QTest::newRow((name + ", " + when).constData()); };
        row("while the new copy is made") << command << (name == "restore" ? "unpacking" : "copying") << false << false;
        row("new copy made") << command << "start" << false << false;
        row("new copy staged") << command << "staged" << false << false;
        row("between the two renames") << command << "aside" << true << true;
        row("new copy moved in") << command << "moved in" << true << false;
    }
}

void tst_SiteReplacementKill::killedRunLeavesTheSite()
{
    QFETCH(QString, command);
    QFETCH(QString, point);
    QFETCH(bool, complete);
    QFETCH(bool, told);
    const QString source = command == QLatin1String("restore")
                               ? makeArchive(home->home() + QStringLiteral("/MySite.zip"), newFiles())
                               : makeSiteCopy(home->home() + QStringLiteral("/imported/"), newFiles());
    QVERIFY(!source.isEmpty());
    runKilledChild(command, point, source);
    if (QTest::currentTestFailed())
        return;

    startProgram();
    const QString interrupted = text("MainWindow", "The last restore or import of this site was interrupted.");
    QCOMPARE(int(messages.count(interrupted)), told ? 1 : 0);
    WebProject *open = WebProject::currentProject();
    QVERIFY(open && open->isOpen());
    QCOMPARE(open->projectContext().rootPath(), site());
    QCOMPARE(readFileBytes(site() + QStringLiteral("new.txt")), complete ? QByteArray("new") : QByteArray());
    if (complete)
        QCOMPARE(readFileBytes(site() + QStringLiteral("resources/images/n7.png")), newFiles().value("resources/images/n7.png"));
    else
        QCOMPARE(readFileBytes(site() + QStringLiteral("old.txt")), QByteArray("old"));
    // The settings the new copy brought never stay in the site.
    QVERIFY(!QFileInfo::exists(site() + kSettingsFile));
    QCOMPARE(besideTheSite(), QStringList{QStringLiteral("site_1")});

    const QString again = makeArchive(home->home() + QStringLiteral("/again/MySite.zip"), {{"again.txt", "again"}});
    QCOMPARE(restore(again), text("UITessalineBackupManager", "Restore completed successfully."));
    QCOMPARE(readFileBytes(site() + QStringLiteral("again.txt")), QByteArray("again"));
    QCOMPARE(besideTheSite(), QStringList{QStringLiteral("site_1")});
}

void tst_SiteReplacementKill::runKilledChild(const QString &command, const QString &point, const QString &source)
{
    const QString mark = home->home() + QStringLiteral("/killed-at");
    QFile::remove(mark);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), command + QLatin1Char(':') + point);
    environment.insert(QStringLiteral("QV_KILL_SOURCE"), QDir::cleanPath(source));
    environment.insert(QStringLiteral("QV_KILL_MARK"), mark);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {});
    QVERIFY(QvTest::waitForStart(child));
    QVERIFY(QvTest::waitForProcess(child));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(readFileBytes(mark), point.toUtf8());
}

void tst_SiteReplacementKill::killedBackupLeavesNoSettings_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<bool>("archived");
    QTest::newRow("settings asked for, backup not begun") << "before packing" << false;
    QTest::newRow("archive half written") << "packing" << false;
    QTest::newRow("archive written, dialog still open") << "packed" << true;
}

// With the connexion settings ticked, the password never lies in the site: a kill at any point
// leaves none there for the next start, the next backup or an import to take along.
void tst_SiteReplacementKill::killedBackupLeavesNoSettings()
{
    QFETCH(QString, point);
    QFETCH(bool, archived);
    UserSettings *settings = makeWebSpace(kUser, 1, QStringLiteral("custom"));
    settings->getCustomConnectionSettings().ftp_settings.password.setValue(QStringLiteral("s3cret-word"));
    QVERIFY(settings->save());
    const QString archive = home->home() + QStringLiteral("/backups/site.zip");
    FileSystemUtil::removeDirectory(QFileInfo(archive).absolutePath(), true);
    QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));

    runKilledChild(QStringLiteral("backup"), point, archive);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!QFileInfo::exists(site() + kSettingsFile));
    if (archived) {
        // The settings were asked for and went into the archive alone.
        QuaZip zip(archive);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QVERIFY(zip.getFileNameList().contains(QStringLiteral("site_1/") + kSettingsFile));
    }

    startProgram();
    QVERIFY(WebProject::currentProject()->isOpen());
    QVERIFY(!QFileInfo::exists(site() + kSettingsFile));
    QCOMPARE(besideTheSite(), QStringList{QStringLiteral("site_1")});
}

// A site found only set aside, as a run of an older version left it, is back at the next start;
// leftovers of restores and backups go with it, and the user is told once.
void tst_SiteReplacementKill::siteLeftAsideIsPutBack()
{
    QVERIFY(QDir().rename(QDir::cleanPath(site()), SiteFolderSwap::asideFolder(site())));
    // Left by an older version's backup cut short.
    writeFileBytes(SiteFolderSwap::asideFolder(site()) + QLatin1Char('/') + kSettingsFile, "<ConnexionSettings/>");
    writeFileBytes(sitesFolder() + QStringLiteral("/.site_1.import.x1z/web_project.xml"), "partial");
    writeFileBytes(UITessalineBackupManager::restoreWorkFolder() + QStringLiteral("MySite/web_project.xml"), "unpacked");
    writeFileBytes(ApplicationSettings::instance()->getDataFolder() + QStringLiteral("~temp/.tessaline_tmp.9abc/MySite/a.txt"),
                   "unpacking");

    startProgram();
    QCOMPARE(messages, QStringList{text("MainWindow", "The last restore or import of this site was interrupted.")});
    QVERIFY(WebProject::currentProject()->isOpen());
    QCOMPARE(readFileBytes(site() + QStringLiteral("old.txt")), QByteArray("old"));
    QVERIFY(!QFileInfo::exists(site() + kSettingsFile));
    QCOMPARE(besideTheSite(), QStringList{QStringLiteral("site_1")});

    // Told once: the next opening finds nothing to recover.
    messages.clear();
    window.reset();
    WebProject::setCurrentProject(nullptr);
    UserSession::instance().clear();
    startProgram();
    QCOMPARE(messages, QStringList());

    // An old copy still set aside beside the site in place no longer blocks a restore.
    QVERIFY(QDir().mkpath(SiteFolderSwap::asideFolder(site()) + QStringLiteral("/web_pages")));
    const QString archive = makeArchive(home->home() + QStringLiteral("/MySite.zip"), {{"new.txt", "new"}});
    QCOMPARE(restore(archive), text("UITessalineBackupManager", "Restore completed successfully."));
    QCOMPARE(readFileBytes(site() + QStringLiteral("new.txt")), QByteArray("new"));
    QCOMPARE(besideTheSite(), QStringList{QStringLiteral("site_1")});
}

int main(int argc, char **argv)
{
    QvTest::watchDescendants();
    const QvTest::OwnHome home;
    installProgramServices();
    if (qEnvironmentVariableIsSet(kChildVariable))
        return QvTest::endLeftProcesses("app_tst_SiteReplacementKill", runChild(argc, argv));
    // The test object and its servers go before what is left is looked at.
    int result = 0;
    {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        tst_SiteReplacementKill test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    return QvTest::endLeftProcesses("app_tst_SiteReplacementKill", result);
}

#include "tst_SiteReplacementKill.moc"
