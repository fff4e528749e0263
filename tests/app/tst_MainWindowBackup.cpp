#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UITessalineBackupManager.h"
#include "app/UserSettings.h"
#include "backup/QtCopyDialog.h"
#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "model/WebPageData.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "publishing/FtpClient.h"
#include "publishing/PublicationJournal.h"
#include "publishing/PublicationMarker.h"
#include "publishing/PublicationRequest.h"
#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/UserSession.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FtpPublication.h"
#include "support/FtpTestServer.h"
#include "support/FtpTestSettings.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/SmallFileSystem.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

namespace {

const QString kBackupUser = QStringLiteral("demo");

// When the site restored was backed up.
enum BackupMoment { BeforePublishing, OncePublished, PageDeleted };

bool writeTree(const QString &root, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        writeFileBytes(root + QLatin1Char('/') + it.key(), it.value());
        if (readFileBytes(root + QLatin1Char('/') + it.key()) != it.value())
            return false;
    }
    return true;
}

// Every file below folder, hidden ones included, by path relative to it.
QMap<QString, QByteArray> treeContent(const QString &folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        content.insert(QDir(folder).relativeFilePath(path), readFileBytes(path));
    }
    return content;
}

bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)) || file.write(entry.second) != entry.second.size())
            return false;
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

// The archive's entries in their order, by name.
QList<QPair<QString, QByteArray>> readZip(const QString &path)
{
    QList<QPair<QString, QByteArray>> entries;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        file.open(QIODevice::ReadOnly);
        entries.append({file.getActualFileName(), file.readAll()});
    }
    return entries;
}

// Answers every dialog of a command: the chooser with the path set here, message boxes with the
// next answer of the queue ("yes", "no", "cancel", "escape"; "ok" when the queue is empty), the
// backup dialog and the copy dialog run for real.
struct BackupAnswers
{
    QString chosenPath;
    QString chooserStart;
    QStringList boxAnswers;
    int checkConnexionBox = -1;
    QStringList messages;
    QStringList infos;
    QStringList extras;
    QString backupLog;
    QString backupState;
    int backups = 0;
    std::function<void(QDialog *)> whileRunning;
    std::function<void()> afterRun;   // once, when the backup dialog has ended its task
    int startChoices = 0;
    bool takeProposal = false;     // the file chooser is accepted with the name it proposes
    QString proposed;
    bool cancelCopy = false;       // the copy dialog is cancelled once its first file is copied
    int copiedBeforeCancel = 0;
    int publications = 0;          // publisher dialogs, each run for real to its end
    int publicationStatus = -1;
    QString publicationLog;
    QString publicationText;

    int operator()(QDialog *dialog)
    {
        int result = 0;
        if (answerStartDialog(dialog, kBackupUser, startChoices, result))
            return result;
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            chooserStart = files->directory().absolutePath();
            proposed = files->selectedFiles().value(0);
            if (takeProposal)
                return QDialog::Accepted;
            if (chosenPath.isEmpty())
                return QDialog::Rejected;
            const QFileInfo chosen(chosenPath);
            files->setDirectory(chosen.absolutePath());
            files->selectFile(chosen.fileName());
            return QDialog::Accepted;
        }
        if (auto *manager = qobject_cast<UITessalineBackupManager *>(dialog)) {
            ++backups;
            manager->show();
            auto *state = manager->findChild<QLabel *>(QStringLiteral("lState"));
            bool ran = false;
            const qsizetype boxesBefore = messages.size();
            (void)QTest::qWaitFor(
                [&] {
                    if (whileRunning && !ran && manager->findChild<QPushButton *>(QStringLiteral("pbAbort"))->isEnabled()) {
                        ran = true;
                        whileRunning(manager);
                    }
                    return state->text().endsWith(QLatin1String("failed.")) || state->text().endsWith(QLatin1String("successfully."))
                           || state->text() == QCoreApplication::translate("UITessalineBackupManager",
                                                   "Backup done, but the connexion settings are not in it.")
                           || messages.size() > boxesBefore;
                },
                30000);
            backupState = state->text();
            backupLog = manager->findChild<QTextEdit *>(QStringLiteral("teLog"))->toPlainText();
            // Taken out before it runs: it runs once, and lives through its own call.
            if (const std::function<void()> run = std::exchange(afterRun, nullptr))
                run();
            manager->hide();
            return manager->lastTaskSucceeded() ? QDialog::Accepted : QDialog::Rejected;
        }
        if (auto *publisher = qobject_cast<UIPublisher *>(dialog)) {
            publisher->show();
            auto *buttons = publisher->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
            (void)QTest::qWaitFor([buttons] { return buttons->button(QDialogButtonBox::Close)->isEnabled(); }, 60000);
            PublisherThread *thread = publisher->getPublisherThread();
            if (thread)
                thread->wait(20000);
            publicationStatus = thread ? thread->getStatus() : -1;
            publicationLog = publisher->findChild<QTextEdit *>(QStringLiteral("teConsole"))->toPlainText();
            publicationText = publisher->findChild<QLabel *>(QStringLiteral("lInformations"))->text();
            publisher->hide();
            ++publications;
            return 0;
        }
        if (auto *copy = qobject_cast<QtCopyDialog *>(dialog)) {
            if (cancelCopy) {
                // At once, before the copier can report any later file or its end.
                QObject::connect(copy->fileCopier(), &QtFileCopier::finished, copy, [this, copy] {
                    if (copiedBeforeCancel == 0) {
                        copiedBeforeCancel = 1;
                        copy->reject();
                    }
                }, Qt::DirectConnection);
            }
            return copy->exec();
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            infos << box->infoText();
            extras << box->extraText();
            if (auto *check = box->findChild<QCheckBox *>(); check && checkConnexionBox >= 0)
                check->setChecked(checkConnexionBox == 1);
            const QString answer = boxAnswers.isEmpty() ? QStringLiteral("ok") : boxAnswers.takeFirst();
            box->show();
            if (answer == QLatin1String("escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                const auto button = answer == QLatin1String("yes")  ? QDialogButtonBox::Yes
                                    : answer == QLatin1String("no") ? QDialogButtonBox::No
                                    : answer == QLatin1String("cancel") ? QDialogButtonBox::Cancel
                                                                        : QDialogButtonBox::Ok;
                if (QAbstractButton *b = box->buttonBox()->button(button))
                    b->click();
            }
            box->hide();
            // What the box's own modal run returns: Accepted or Rejected, never the button.
            return box->result();
        }
        return QDialog::Rejected;
    }
};

// The files of a site as a backup packs them: no hidden entry, nothing below a "$" folder, no Thumbs.db.
QMap<QString, QByteArray> packable(const QString &site)
{
    QMap<QString, QByteArray> files;
    const QMap<QString, QByteArray> all = treeContent(site);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('/'));
        bool packed = !it.key().contains(QLatin1String("Thumbs.db"), Qt::CaseInsensitive);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts.at(i).startsWith(QLatin1Char('.')) || (i + 1 < parts.size() && parts.at(i).contains(QLatin1Char('$'))))
                packed = false;
        }
        if (packed)
            files.insert(it.key(), it.value());
    }
    return files;
}

// The archive's files below its top folder, by path relative to it.
QMap<QString, QByteArray> unpacked(const QString &archive, const QString &top)
{
    QMap<QString, QByteArray> files;
    for (const auto &entry : readZip(archive))
        files.insert(entry.first.startsWith(top) ? entry.first.mid(top.size()) : entry.first, entry.second);
    return files;
}

// The paths whose content differs between the two trees, or that only one of them holds.
QStringList changedPaths(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed << it.key();
    }
    return changed;
}

QStringList entryNames(const QString &archive)
{
    QStringList names;
    for (const auto &entry : readZip(archive))
        names << entry.first;
    return names;
}

QString text(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

bool generalFlagOnDisk(const QString &site)
{
    WebProject reader(nullptr);
    return reader.open(site, false) && reader.generalSettings().saveCustomSettingsOnBackup();
}

// The site opens from its files, its home page with the components it holds.
int componentsOnDisk(const QString &site)
{
    WebProject reader(nullptr);
    if (!reader.open(site, false))
        return -1;
    WebPageData *page = reader.getPage(kHome);
    return page ? int(page->components().size()) : -1;
}

QString noSpaceLeft()
{
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
}

// What the user reads when the home page's file could not be written for want of room.
QString homePageNotSaved()
{
    const VirtualFileRecord record = WebProject::currentProject()->getPage(kHome)->getVirtualFileRecord();
    return text("WebProject", "The page %1 could not be saved.<br>%2")
        .arg(record.vPath() + record.vName(), QStringLiteral("Can't write Home.wpml: ") + noSpaceLeft());
}

// What the site folder holds, the publication's work folders left out: they are rebuilt at will.
QMap<QString, QByteArray> ownFiles(const QString &site)
{
    QMap<QString, QByteArray> files = treeContent(site);
    for (auto it = files.begin(); it != files.end();) {
        if (it.key().startsWith(QLatin1String("$distant/")) || it.key().startsWith(QLatin1String("$preview/")))
            it = files.erase(it);
        else
            ++it;
    }
    return files;
}

// The user's own hosting, without a database.
SitePublicationSettings ftpConnection(const FtpTestServer &server)
{
    SitePublicationSettings connection = ftpTestServerSettings(server);
    connection.sql_settings.enabled = false;
    return connection;
}

// The names of the files a command of the server's log names from that line on, the publisher's
// marker of what it published aside.
QStringList sentNames(const FtpTestServer &server, int from, const char *command)
{
    QStringList names;
    for (const QString &line : server.log(from)) {
        if (line.startsWith(QLatin1String(command)))
            names << replacedName(line.mid(int(qstrlen(command))));
    }
    names.removeAll(QLatin1String(PublicationMarker::fileName));
    return names;
}

// The server's site as a visitor gets it: the publisher's marker is none of its files.
QMap<QString, QByteArray> siteOnServer(const QString &www)
{
    QMap<QString, QByteArray> files = treeContent(www);
    files.remove(QLatin1String(PublicationMarker::fileName));
    return files;
}

// What the open site's publication generated, as the server should hold it: the connection
// include filled in as the publisher sends it.
QMap<QString, QByteArray> siteInWorkFolder()
{
    PublicationRequest request;
    request.project = WebProject::currentProject();
    request.WorkPath = request.project->projectContext().distantPath();
    request.webSpace = UserSession::instance().getWebSpace();
    request.webSite = UserSession::instance().getCurrentSite();
    QMap<QString, QByteArray> files = treeContent(request.WorkPath);
    files.remove(QLatin1String(Publisher::synchronizationFileName));
    const QString include = QStringLiteral("tessaline_private/connexion.inc.php");
    if (files.contains(include))
        files.insert(include, Publisher(nullptr, &request).connexionIncludeContent().toUtf8());
    return files;
}

} // namespace

class tst_MainWindowBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void archiveName_data();
    void archiveName();
    void backupPacksTheSite();
    void backupRefusesForbiddenFolders_data();
    void backupRefusesForbiddenFolders();
    void connexionBox_data();
    void connexionBox();
    void backupWriteFailure_data();
    void backupWriteFailure();
    void backupHoldingSettingsIsOwnerOnly_data();
    void backupHoldingSettingsIsOwnerOnly();
    void restoreReplacesTheSite();
    void restoreProposesABackupThatExists();
    void takenSettingsKeepTheServersTls_data();
    void takenSettingsKeepTheServersTls();
    void takenSettingsForAnotherServer_data();
    void takenSettingsForAnotherServer();
    void restoredSitePublishesWhatDiffers_data();
    void restoredSitePublishesWhatDiffers();
    void restoredRecordKeepsItsJournal_data();
    void restoredRecordKeepsItsJournal();
    void restoreOverAnotherSiteLeavesItsFiles();
    void restoredOlderSiteLeavesTheOwnersPage_data();
    void restoredOlderSiteLeavesTheOwnersPage();
    void restoreLeavesTheSite_data();
    void restoreLeavesTheSite();
    void importReplacesTheSite_data();
    void importReplacesTheSite();
    void importRefuses_data();
    void importRefuses();
    void importCancelledLeavesTheSite();
    void fullDiskSave();
    void fullDiskFirstPublish();
    void fullDiskSaveOfACommand();
    void fullDiskBackup_data();
    void fullDiskBackup();
    void fullDiskPublication();
    void fullDiskRestoredRecordMark();

private:
    void openSite(const QString &hostCode, const QMap<QString, QByteArray> &extra = {},
                  const SitePublicationSettings *connection = nullptr);
    // The open site's page and project files written as the window's save writes them.
    bool saveWholeSite() { return window->save() && WebProject::currentProject()->saveProject(); }
    // A new main window on the web space as it is on disk.
    void openWindow();
    // Publishes through the window's command, the publisher dialog run to its end.
    void publish();
    QString site() const { return siteFolder(kBackupUser, 1); }
    QString userFolder() const { return ApplicationSettings::instance()->getUserFolder(kBackupUser); }
    // A text on the home page and a changed setting of the site: both files have to be written.
    void changePageAndSite();
    QString makeRestoreArchive(const QMap<QString, QByteArray> &extra);
    // Backs the open site up into home/out/<name>.zip, a fresh file; a connection answer of 0 or 1
    // also says yes to the question and ticks, or not, the connection settings.
    QString backUpInto(const QString &name, int connection = -1);

    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    BackupAnswers answers;
};

void tst_MainWindowBackup::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
    QDir().mkpath(home->documents());
    MainWindow::setClock([] { return QDateTime(QDate(2009, 6, 4), QTime(14, 5)); });
}

void tst_MainWindowBackup::init()
{
    answers = BackupAnswers();
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
}

void tst_MainWindowBackup::cleanup()
{
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
    FileSystemUtil::removeDirectory(ApplicationSettings::instance()->getUserFolder(kBackupUser), true);
}

void tst_MainWindowBackup::openSite(const QString &hostCode, const QMap<QString, QByteArray> &extra,
                                    const SitePublicationSettings *connection)
{
    UserSettings *settings = makeWebSpace(kBackupUser, 1, hostCode);
    if (connection) {
        settings->getCustomConnectionSettings() = *connection;
        QVERIFY(settings->save());
    }
    copyFixtureSite(site());
    QVERIFY(writeTree(site(), extra));
    openWindow();
}

void tst_MainWindowBackup::openWindow()
{
    window = std::make_unique<MainWindow>();
    QSignalSpy snapshots(window->getView(), &WysiwygTessalineView::sig_snapShotWebPageChanged);
    window->show();
    QVERIFY(QTest::qWaitFor([this] { return window->getView() && window->getView()->currentPage(); }, 15000));
    // The editor draws the page's thumbnail into the site a moment after showing the page: the
    // site's files are settled only then.
    QVERIFY(QTest::qWaitFor([&snapshots] { return !snapshots.isEmpty(); }, 15000));
    answers.messages.clear();
    answers.infos.clear();
}

void tst_MainWindowBackup::archiveName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("name");
    QTest::newRow("third site") << 2 << QDateTime(QDate(2009, 6, 4), QTime(14, 5))
                                << "demo_site3_2009-06-04-(14h05).zip";
    QTest::newRow("first site, morning") << 0 << QDateTime(QDate(2010, 3, 1), QTime(9, 5))
                                         << "demo_site1_2010-03-01-(09h05).zip";
}

void tst_MainWindowBackup::archiveName()
{
    QFETCH(int, index);
    QFETCH(QDateTime, when);
    QFETCH(QString, name);
    QCOMPARE(MainWindow::backupArchiveName(kBackupUser, index, when), name);
}

// Empty host code: no question; a settings file left in the site is neither packed nor kept.
void tst_MainWindowBackup::backupPacksTheSite()
{
    openSite(QString());
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(kBackupUser, false);
    settings->setSiteBackupFolder(QStringLiteral("site0"), home->home() + QStringLiteral("/vanished/"));
    QVERIFY(writeTree(site(), {{"$preview/p.txt", "p"}, {"$synchro/s.txt", "s"}, {"$x.txt", "x"}, {"Thumbs.db", "t"},
                               {"resources/images/a.png", "a"}, {"connexion_settings.xml", "<x/>"}}));
    const QString archive = home->home() + QStringLiteral("/out/backup.zip");
    QDir().mkpath(home->home() + QStringLiteral("/out"));
    answers.chosenPath = archive;

    window->getForm()->aBackupWebSite->trigger();

    QCOMPARE(answers.chooserStart, QDir::cleanPath(home->documents()));
    QCOMPARE(answers.messages, QStringList());
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Backup completed successfully."));
    const QStringList names = entryNames(archive);
    QVERIFY(names.contains("site_1/$x.txt"));
    QVERIFY(!names.contains("site_1/connexion_settings.xml"));
    QVERIFY(names.contains("site_1/web_pages/Home.wpml"));
    QVERIFY(names.contains("site_1/resources/images/a.png"));
    for (const QString &name : names) {
        QVERIFY2(name.startsWith("site_1/"), qPrintable(name));
        QVERIFY2(!name.contains("$preview/") && !name.contains("$synchro/") && !name.contains("Thumbs.db"),
                 qPrintable(name));
    }
    // A folder's files come after those of its sub-folders.
    QVERIFY(names.indexOf("site_1/web_pages/Home.wpml") < names.indexOf("site_1/web_project.xml"));
    QVERIFY(names.indexOf("site_1/resources/images/a.png") < names.indexOf("site_1/$x.txt"));
    QVERIFY(!QFile::exists(site() + "connexion_settings.xml"));
    QCOMPARE(settings->getSiteBackupFolder(QStringLiteral("site0")), home->home() + QStringLiteral("/out/"));
}

void tst_MainWindowBackup::backupRefusesForbiddenFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("site folder") << QString();
    QTest::newRow("program's documents folder") << QStringLiteral("tessaline2");
}

void tst_MainWindowBackup::backupRefusesForbiddenFolders()
{
    QFETCH(QString, folder);
    openSite(QString());
    const QString target = folder.isEmpty() ? site() : home->documents() + folder + QLatin1Char('/');
    QDir().mkpath(target);
    answers.chosenPath = target + QStringLiteral("backup.zip");

    window->getForm()->aBackupWebSite->trigger();

    QCOMPARE(answers.messages.size(), 1);
    QVERIFY(answers.messages.first().endsWith(text("UIBackupManager", "this folder %1 is forbidden").section(' ', -2)));
    QCOMPARE(answers.infos.first(), text("UIBackupManager", "Please choose a valid folder."));
    QVERIFY(!QFile::exists(answers.chosenPath));
}

void tst_MainWindowBackup::connexionBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("check");
    QTest::addColumn<bool>("archived");
    QTest::addColumn<bool>("packsSettings");
    QTest::addColumn<bool>("flag");
    QTest::newRow("no") << "no" << 1 << false << false << false;
    QTest::newRow("yes, unchecked") << "yes" << 0 << true << false << false;
    QTest::newRow("yes, checked") << "yes" << 1 << true << true << true;
}

void tst_MainWindowBackup::connexionBox()
{
    QFETCH(QString, answer);
    QFETCH(int, check);
    QFETCH(bool, archived);
    QFETCH(bool, packsSettings);
    QFETCH(bool, flag);
    openSite(QStringLiteral("custom"));
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(kBackupUser, false);
    settings->getCustomConnectionSettings().ftp_settings.password.setValue(QStringLiteral("s3cret-word"));
    const QString remembered = home->home() + QStringLiteral("/remembered");
    QDir().mkpath(remembered);
    settings->setSiteBackupFolder(QStringLiteral("site0"), remembered + QLatin1Char('/'));
    FileSystemUtil::removeDirectory(remembered, true);
    QDir().mkpath(remembered);
    const QString archive = remembered + QStringLiteral("/demo_site1_2009-06-04-(14h05).zip");
    answers.takeProposal = true;
    answers.boxAnswers = {answer};
    answers.checkConnexionBox = check;
    bool seenInSite = true;
    QFile::Permissions seenFolder;
    const QFile::Permissions folderBefore = QFile::permissions(QDir::cleanPath(site()));
    answers.whileRunning = [&](QDialog *) {
        seenInSite = QFileInfo::exists(site() + "connexion_settings.xml");
        seenFolder = QFile::permissions(QDir::cleanPath(site()));
    };

    window->getForm()->aBackupWebSite->trigger();

    QCOMPARE(answers.chooserStart, remembered);
    QCOMPARE(answers.proposed, archive);
    QCOMPARE(answers.messages.value(0), text("MainWindow", "Do you want to continue the backup?"));
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(QFile::exists(archive), archived);
    if (!archived)
        QCOMPARE(QDir(remembered).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(entryNames(archive).contains("site_1/connexion_settings.xml"), packsSettings);
    if (archived) {
        // The archive holds the site as it stands, file for file.
        QMap<QString, QByteArray> packed = unpacked(archive, QStringLiteral("site_1/"));
        packed.remove(QStringLiteral("connexion_settings.xml"));
        const QStringList changed = changedPaths(packable(site()), packed);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
    }
    if (packsSettings) {
        // Packed from memory: the password never lies in the site, even while the backup runs.
        QVERIFY(!seenInSite);
        QCOMPARE(seenFolder, folderBefore);
        SitePublicationSettings packed;
        for (const auto &entry : readZip(archive)) {
            if (entry.first == "site_1/connexion_settings.xml") {
                QVERIFY(!entry.second.contains("s3cret-word"));
                writeFileBytes(home->home() + "/packed.xml", entry.second);
                QVERIFY(packed.loadFromFile(home->home() + "/packed.xml", "ConnexionSettings"));
            }
        }
        QCOMPARE(packed.host_code, QStringLiteral("custom"));
        QCOMPARE(packed.ftp_settings.password.value(), QStringLiteral("s3cret-word"));
    }
    if (answer == "yes")
        QCOMPARE(generalFlagOnDisk(site()), flag);
    QVERIFY(!QFile::exists(site() + "connexion_settings.xml"));
}

void tst_MainWindowBackup::backupWriteFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder in the way") << "taken.zip";
    QTest::newRow("a name the disk refuses") << QString(300, QLatin1Char('n')) + QStringLiteral(".zip");
}

void tst_MainWindowBackup::backupWriteFailure()
{
    QFETCH(QString, name);
    openSite(QStringLiteral("custom"));
    const QString out = home->home() + QStringLiteral("/failing");
    FileSystemUtil::removeDirectory(out, true);
    QVERIFY(QDir().mkpath(out + QStringLiteral("/taken.zip")));
    answers.chosenPath = out + QLatin1Char('/') + name;
    answers.boxAnswers = {"yes"};

    window->getForm()->aBackupWebSite->trigger();

    QCOMPARE(answers.backups, 1);
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Backup failed."));
    QCOMPARE(answers.messages.size(), 2);
    QVERIFY2(answers.messages.at(1).contains(answers.chosenPath), qPrintable(answers.messages.at(1)));
    // The reason comes along.
    QVERIFY(!answers.infos.at(1).isEmpty());
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"taken.zip"});
    QVERIFY(QDir(out + QStringLiteral("/taken.zip")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(!QFile::exists(site() + "connexion_settings.xml"));
}

QString tst_MainWindowBackup::backUpInto(const QString &name, int connection)
{
    const QString archive = home->home() + QStringLiteral("/out/") + name + QStringLiteral(".zip");
    QDir().mkpath(home->home() + QStringLiteral("/out"));
    QFile::remove(archive);
    answers.chosenPath = archive;
    if (connection >= 0) {
        answers.boxAnswers = {"yes"};
        answers.checkConnexionBox = connection;
    }
    window->getForm()->aBackupWebSite->trigger();
    return archive;
}

QString tst_MainWindowBackup::makeRestoreArchive(const QMap<QString, QByteArray> &extra)
{
    const QString source = home->home() + QStringLiteral("/restore_src/MySite/");
    FileSystemUtil::removeDirectory(home->home() + QStringLiteral("/restore_src"), true);
    copyFixtureSite(source);
    writeTree(source, extra);
    QList<QPair<QString, QByteArray>> entries;
    const QMap<QString, QByteArray> content = treeContent(source);
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        entries.append({QStringLiteral("MySite/") + it.key(), it.value()});
    const QString archive = home->home() + QStringLiteral("/MySite.zip");
    QFile::remove(archive);
    return writeZip(archive, entries) ? archive : QString();
}

void tst_MainWindowBackup::restoreReplacesTheSite()
{
    openSite(QStringLiteral("custom"));
    writeFileBytes(site() + "old.txt", "old");
    SitePublicationSettings carried = ApplicationSettings::instance()->getUserSettings(kBackupUser, false)->getCustomConnectionSettings();
    carried.host_code = QStringLiteral("carried");
    const QString carriedFile = home->home() + "/carried.xml";
    QVERIFY(carried.saveToFile(carriedFile, "ConnexionSettings"));
    answers.chosenPath = makeRestoreArchive({{"restored.txt", "new"}, {"connexion_settings.xml", readFileBytes(carriedFile)}});
    QVERIFY(!answers.chosenPath.isEmpty());
    answers.boxAnswers = {"yes", "yes"};

    window->getForm()->aRestoreWebSite->trigger();

    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Restore completed successfully."));
    QCOMPARE(readFileBytes(site() + "restored.txt"), QByteArray("new"));
    QVERIFY(!QFile::exists(site() + "old.txt"));
    QVERIFY(!QFileInfo::exists(UITessalineBackupManager::asideFolder(site())));
    QVERIFY(WebProject::currentProject()->isOpen());
    QCOMPARE(WebProject::currentProject()->projectContext().rootPath(), site());
    QVERIFY(answers.messages.contains(
        text("MainWindow", "The connection settings in the backup differ from the current ones. Do you want to use them?")));
    QCOMPARE(ApplicationSettings::instance()->getUserSettings(kBackupUser, false)->getCustomConnectionSettings().host_code,
             QStringLiteral("carried"));
    UserSettings reread;
    QVERIFY(reread.loadFromFile(UserSettings::getSettingsFilePath(kBackupUser), reread.tagName()));
    QCOMPARE(reread.getCustomConnectionSettings().host_code, QStringLiteral("carried"));
    QVERIFY(!QFile::exists(site() + "connexion_settings.xml"));
}

void tst_MainWindowBackup::takenSettingsKeepTheServersTls_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("carriedCertificate");
    QTest::addColumn<bool>("onlyTlsDiffers");
    QTest::newRow("restore, settings saved before TLS was seen") << false << QString() << false;
    QTest::newRow("import, settings saved before TLS was seen") << true << QString() << false;
    // Nothing to ask then.
    QTest::newRow("restore, only TLS differs, with a certificate of its own")
        << false << QStringLiteral("AA:BB:CC") << true;
}

// A web space publishes over TLS to a server; settings for that server saved before it was seen
// with TLS are taken from a backup or an imported site, and the server then offers no TLS: the
// password never goes to it in clear, in this run or once user.xml is read again at a start. A
// certificate the backup holds is not taken in place of the remembered one, and settings that
// differ in nothing else are not offered at all.
void tst_MainWindowBackup::takenSettingsKeepTheServersTls()
{
    QFETCH(bool, import);
    QFETCH(QString, carriedCertificate);
    QFETCH(bool, onlyTlsDiffers);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("tls")));
    const SitePublicationSettings connection = ftpConnection(server);
    openSite(QString(), {}, &connection);
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    const auto stored = [] {
        UserSettings reread;
        reread.loadFromFile(UserSettings::getSettingsFilePath(kBackupUser), reread.tagName());
        return reread.getCustomConnectionSettings();
    };
    QTRY_VERIFY(!stored().ftp_settings.certificate.isEmpty());
    const QString remembered = stored().ftp_settings.certificate;
    QVERIFY(stored().ftp_settings.uses_tls);

    SitePublicationSettings carried = connection;
    if (!onlyTlsDiffers)
        carried.internet_adress = QStringLiteral("http://127.0.0.1/carried/");
    if (!carriedCertificate.isEmpty())
        carried.ftp_settings.rememberCertificate(carriedCertificate);
    const QString carriedFile = home->home() + "/carried.xml";
    QVERIFY(carried.saveToFile(carriedFile, "ConnexionSettings"));
    answers.boxAnswers = {"yes"};
    if (!onlyTlsDiffers)
        answers.boxAnswers << "yes";
    if (import) {
        const QString source = home->home() + QStringLiteral("/imported/");
        FileSystemUtil::removeDirectory(source, true);
        copyFixtureSite(source);
        QVERIFY(QFile::copy(carriedFile, source + "connexion_settings.xml"));
        answers.chosenPath = QDir::cleanPath(source);
        window->getForm()->aImportWebSite->trigger();
    } else {
        answers.chosenPath = makeRestoreArchive({{"connexion_settings.xml", readFileBytes(carriedFile)}});
        QVERIFY(!answers.chosenPath.isEmpty());
        window->getForm()->aRestoreWebSite->trigger();
        QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Restore completed successfully."));
    }
    const QString offer =
        text("MainWindow", "The connection settings in the backup differ from the current ones. Do you want to use them?");
    QCOMPARE(answers.messages.contains(offer), !onlyTlsDiffers);
    QCOMPARE(stored().internet_adress, carried.internet_adress);
    QCOMPARE(stored().ftp_settings.certificate, remembered);
    QVERIFY(stored().ftp_settings.uses_tls);
    if (onlyTlsDiffers)
        return;

    // The server no longer offers TLS, and this run no longer holds what it saw of it.
    QVERIFY(server.start(QStringLiteral("plain")));
    for (int start = 0; start < 2; ++start) {
        if (start == 1) {
            // As at the program's next start: the web space as user.xml holds it.
            window.reset();
            WebProject::setCurrentProject(nullptr);
            ApplicationSettings::instance()->forgetUserSettings(kBackupUser);
            UserSession::instance().clear();
            openWindow();
        }
        FtpClient::forgetTlsServer(QStringLiteral("127.0.0.1"), server.port);
        const int logged = server.logSize();
        publish();
        const QStringList log = server.log(logged);
        QVERIFY2(!log.join(QLatin1Char('|')).contains(QLatin1String("PASS")), qPrintable(log.join(QLatin1Char('|'))));
        QVERIFY2(answers.publicationStatus != int(Publisher::Success)
                     && answers.publicationStatus != int(Publisher::SuccessNothingToUpdate),
                 qPrintable(answers.publicationLog));
    }
}

// Settings for another server than the one seen with TLS are taken as they stand.
void tst_MainWindowBackup::takenSettingsForAnotherServer_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("portShift");
    QTest::newRow("another port") << QStringLiteral("127.0.0.1") << 1;
    QTest::newRow("another host") << QStringLiteral("ftp.other.test") << 0;
}

void tst_MainWindowBackup::takenSettingsForAnotherServer()
{
    QFETCH(QString, host);
    QFETCH(int, portShift);
    SitePublicationSettings connection;
    connection.host_code = QStringLiteral("custom");
    connection.ftp_settings.host = QStringLiteral("127.0.0.1");
    connection.ftp_settings.port = 2121;
    connection.ftp_settings.login = QStringLiteral("user");
    connection.ftp_settings.path = QStringLiteral("/www/");
    connection.internet_adress = QStringLiteral("http://127.0.0.1/");
    connection.ftp_settings.rememberCertificate(QStringLiteral("AA:BB:CC"));
    openSite(QString(), {}, &connection);
    SitePublicationSettings carried = connection;
    carried.ftp_settings.host = host;
    carried.ftp_settings.port += portShift;
    carried.ftp_settings.certificate.clear();
    carried.ftp_settings.uses_tls = false;
    const QString carriedFile = home->home() + "/carried.xml";
    QVERIFY(carried.saveToFile(carriedFile, "ConnexionSettings"));
    answers.chosenPath = makeRestoreArchive({{"connexion_settings.xml", readFileBytes(carriedFile)}});
    QVERIFY(!answers.chosenPath.isEmpty());
    answers.boxAnswers = {"yes", "yes"};
    window->getForm()->aRestoreWebSite->trigger();

    UserSettings reread;
    QVERIFY(reread.loadFromFile(UserSettings::getSettingsFilePath(kBackupUser), reread.tagName()));
    QVERIFY(reread.getCustomConnectionSettings().equals(&carried));
    const QByteArray file = readFileBytes(UserSettings::getSettingsFilePath(kBackupUser));
    QVERIFY(!file.contains("<certificate") && !file.contains("uses_tls"));
}

// The chooser opens on the newest backup of this site, never on a name that is not there.
void tst_MainWindowBackup::restoreProposesABackupThatExists()
{
    openSite(QStringLiteral("custom"));
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(kBackupUser, false);
    const QString folder = home->home() + QStringLiteral("/backups/");
    QVERIFY(QDir().mkpath(folder));
    // The folder the last backup of the site went to.
    settings->setSiteBackupFolder(QStringLiteral("site0"), folder);
    const QDateTime now = QDateTime::currentDateTime();
    const auto archive = [&](const QString &name, int daysAgo) {
        const QString path = QDir(folder).filePath(name);
        QVERIFY(writeFileBytes(path, "zip"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(now.addDays(-daysAgo), QFileDevice::FileModificationTime));
    };
    // Neither another site's backup, newer, nor an older one of this site.
    archive(QStringLiteral("demo_site1_2009-06-04-(14h05).zip"), 30);
    archive(QStringLiteral("demo_site1_2010-03-01-(09h05).zip"), 2);
    archive(QStringLiteral("demo_site2_2011-01-01-(10h00).zip"), 1);
    archive(QStringLiteral("other.zip"), 0);

    window->getForm()->aRestoreWebSite->trigger();
    QCOMPARE(QDir(answers.chooserStart), QDir(folder));
    QCOMPARE(QFileInfo(answers.proposed).fileName(), QStringLiteral("demo_site1_2010-03-01-(09h05).zip"));

    // No backup of this site: the folder alone.
    for (const QString &name : QDir(folder).entryList({QStringLiteral("demo_site1_*")}, QDir::Files))
        QVERIFY(QFile::remove(QDir(folder).filePath(name)));
    answers.proposed.clear();
    window->getForm()->aRestoreWebSite->trigger();
    QCOMPARE(QDir(answers.chooserStart), QDir(folder));
    QVERIFY2(!answers.proposed.endsWith(QLatin1String(".zip")) || QFileInfo::exists(answers.proposed),
             qPrintable(answers.proposed));
    QVERIFY(!answers.proposed.contains(QLatin1Char('\n')));
}

void tst_MainWindowBackup::publish()
{
    const int before = answers.publications;
    window->getForm()->actionPublish_Website->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answers.publications, before + 1, 90000);
}

void tst_MainWindowBackup::restoredSitePublishesWhatDiffers_data()
{
    QTest::addColumn<QString>("goneFromServer");
    QTest::newRow("server as published") << QString();
    QTest::newRow("a page gone from the server since") << QStringLiteral("vrenk_2.html");
}

// A site published, backed up with its connexion settings, restored on a new machine (a home
// without its site, its work folders or any hosting) and published: the settings taken over
// publish at once, and nothing the server holds is sent again; then one page edited sends that
// page's files alone.
void tst_MainWindowBackup::restoredSitePublishesWhatDiffers()
{
    QFETCH(QString, goneFromServer);
    FtpTestServer server;
    QVERIFY(server.start());
    const SitePublicationSettings connection = ftpConnection(server);
    openSite(QString(), {}, &connection);
    const QString hostNotSet = text("MainWindow", "Can't do this operation,Host is not set");

    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QMap<QString, QByteArray> online = siteOnServer(www);
    QVERIFY(online.contains(QStringLiteral("index.html")));

    const QString archive = backUpInto(QStringLiteral("published"), 1);
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Backup completed successfully."));
    // The publication record goes along, outside the work folders that backups leave out.
    const QStringList names = entryNames(archive);
    QVERIFY2(std::any_of(names.cbegin(), names.cend(),
                         [](const QString &name) { return name.startsWith("site_1/publication_records/"); }),
             qPrintable(names.join(' ')));
    QVERIFY(!QFileInfo::exists(site() + "publication_records"));

    // The new machine: the user's folder gone, his hosting not entered yet.
    window.reset();
    WebProject::setCurrentProject(nullptr);
    FileSystemUtil::removeDirectory(ApplicationSettings::instance()->getUserFolder(kBackupUser), true);
    ApplicationSettings::instance()->getUserSettings(kBackupUser, true)->getCustomConnectionSettings() =
        SitePublicationSettings();
    UserSession::instance().clear();
    openSite(QString());
    QVERIFY(UserSession::instance().getWebSpace().getHostCode().isEmpty());

    answers.chosenPath = archive;
    answers.boxAnswers = {"yes", "yes"};
    window->getForm()->aRestoreWebSite->trigger();
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Restore completed successfully."));
    QVERIFY(answers.messages.contains(
        text("MainWindow", "The connection settings in the backup differ from the current ones. Do you want to use them?")));
    QCOMPARE(UserSession::instance().getWebSpace().getHostCode(), QStringLiteral("custom"));
    QVERIFY(!QFileInfo::exists(site() + "publication_records"));
    const auto marks = [this] {
        return QDir(site() + "$synchro/").entryList({QStringLiteral("*") + Publisher::restoredRecordMark}, QDir::Files);
    };
    QCOMPARE(marks().size(), 1);

    QMap<QString, QByteArray> expected = online;
    if (!goneFromServer.isEmpty()) {
        QVERIFY(expected.contains(goneFromServer));
        QVERIFY(QFile::remove(www + goneFromServer));
    }
    answers.messages.clear();
    int logged = server.logSize();
    publish();
    QVERIFY2(!answers.messages.contains(hostNotSet), qPrintable(answers.messages.join('|')));
    QVERIFY2(answers.publicationStatus == int(Publisher::Success)
                 || answers.publicationStatus == int(Publisher::SuccessNothingToUpdate),
             qPrintable(answers.publicationLog));
    const auto sent = [&server](int from, const char *command) { return sentNames(server, from, command); };
    QCOMPARE(sent(logged, "STOR "), goneFromServer.isEmpty() ? QStringList() : QStringList{goneFromServer});
    QCOMPARE(sent(logged, "DELE "), QStringList());
    QCOMPARE(marks(), QStringList());
    QMap<QString, QByteArray> now = siteOnServer(www);
    if (!goneFromServer.isEmpty()) {
        // Generated anew, the page carries a new generation stamp.
        QVERIFY(now.contains(goneFromServer));
        now.remove(goneFromServer);
        expected.remove(goneFromServer);
    }
    const QStringList changed = changedPaths(expected, now);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));

    // One page edited: its files alone.
    WebProject *project = WebProject::currentProject();
    WebPageData *page = project->getPage(project->projectContext().homePage());
    QVERIFY(page);
    page->background().head_code = QStringLiteral("<meta name=\"edited\" content=\"1\">");
    page->markModified();
    QVERIFY(page->save());
    logged = server.logSize();
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    // The home page in both of the site's languages, with the data files of its Flash version, and
    // the site map that gives its new date.
    QStringList stored = sent(logged, "STOR ");
    stored.sort();
    QCOMPARE(stored, QStringList({"index.html", "index_datas.xml", "index_de.html", "index_de_datas.xml", "sitemap.xml"}));
    QCOMPARE(sent(logged, "DELE "), QStringList());
    QVERIFY(readFileBytes(www + QStringLiteral("index.html")).contains("<meta name=\"edited\""));
}

// Site A published and backed up; site B imported and published over it; A's backup restored
// and published: the server holds A's files, byte for byte, with the owner's own files. B's list
// of what it published is sealed with B's key: A cannot read it, so the files only B has stay,
// never taken for A's. Then a machine that published A before B replaced it publishes while the
// server holds B: it finds out, and brings A back the same way.
void tst_MainWindowBackup::restoreOverAnotherSiteLeavesItsFiles()
{
    FtpTestServer server;
    QVERIFY(server.start());
    const SitePublicationSettings connection = ftpConnection(server);
    const QString www = server.rootPath() + QStringLiteral("/www/");
    const QString userFolder = ApplicationSettings::instance()->getUserFolder(kBackupUser);
    const auto freshHome = [&] {
        window.reset();
        WebProject::setCurrentProject(nullptr);
        FileSystemUtil::removeDirectory(userFolder, true);
        UserSession::instance().clear();
    };

    // Site B, made in the editor: two pages more and another home page, kept in a folder.
    openSite(QString(), {}, &connection);
    WebProject *project = WebProject::currentProject();
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!project->newPage(false, true).isEmpty());
        window->save();
    }
    WebPageData *home = project->getPage(project->projectContext().homePage());
    QVERIFY(home);
    home->background().head_code = QStringLiteral("<meta name=\"site\" content=\"B\">");
    home->markModified();
    QVERIFY(home->save());
    const QString siteB = this->home->home() + QStringLiteral("/siteB/");
    FileSystemUtil::removeDirectory(siteB, true);
    QVERIFY(writeTree(siteB, packable(site())));

    // Site A published, with files of the owner's beside it, and backed up.
    freshHome();
    openSite(QString(), {}, &connection);
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    const QMap<QString, QByteArray> owners{{"owner_notes.html", "the owner's"}, {"owner/doc.txt", "the owner's too"}};
    QVERIFY(writeTree(www, owners));
    const QString archive = backUpInto(QStringLiteral("siteA"), 0);
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Backup completed successfully."));
    // This machine as it stands now: it published A.
    const QMap<QString, QByteArray> secondHome = treeContent(userFolder);

    // B imported and published: the server holds B.
    answers.chosenPath = QDir::cleanPath(siteB);
    answers.boxAnswers = {"yes"};
    window->getForm()->aImportWebSite->trigger();
    QVERIFY(WebProject::currentProject()->isOpen());
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    const QMap<QString, QByteArray> generatedB = siteInWorkFolder();
    QVERIFY(siteOnServer(www).value(QStringLiteral("index.html")).contains("content=\"B\""));
    const QMap<QString, QByteArray> serverWithB = treeContent(www);

    // A restored and published: A's files alone, and the owner's.
    answers.chosenPath = archive;
    answers.boxAnswers = {"yes"};
    window->getForm()->aRestoreWebSite->trigger();
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Restore completed successfully."));
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    QMap<QString, QByteArray> expected = siteInWorkFolder();
    QStringList onlyB;
    for (auto it = generatedB.cbegin(); it != generatedB.cend(); ++it) {
        if (!expected.contains(it.key()))
            onlyB << it.key();
    }
    QVERIFY2(onlyB.size() >= 2, qPrintable(onlyB.join(' ')));
    QMap<QString, QByteArray> leftByB;
    for (const QString &name : std::as_const(onlyB))
        leftByB.insert(name, serverWithB.value(name));
    const QStringList siteFiles = expected.keys();
    expected.insert(owners);
    expected.insert(leftByB);
    QStringList changed = changedPaths(expected, siteOnServer(www));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
    QVERIFY(!siteOnServer(www).value(QStringLiteral("index.html")).contains("content=\"B\""));
    // The marker names the site's files and no other.
    PublicationMarker marker;
    QVERIFY(PublicationMarker::fromBytes(readFileBytes(www + QLatin1String(PublicationMarker::fileName)),
                                         WebProject::currentProject()->webLibraries()->moderationKey(), &marker));
    QCOMPARE(marker.files.keys(), siteFiles);

    // The server back as B left it; the machine that published A before publishes.
    FileSystemUtil::removeDirectory(www, true);
    QVERIFY(writeTree(www, serverWithB));
    freshHome();
    QVERIFY(writeTree(userFolder, secondHome));
    openWindow();
    publish();
    QVERIFY2(answers.publicationStatus == int(Publisher::Success), qPrintable(answers.publicationLog));
    expected = siteInWorkFolder();
    expected.insert(owners);
    expected.insert(leftByB);
    changed = changedPaths(expected, siteOnServer(www));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
}

void tst_MainWindowBackup::restoredOlderSiteLeavesTheOwnersPage_data()
{
    QTest::addColumn<bool>("localFolder");
    QTest::addColumn<int>("backedUp");
    QTest::newRow("FTP, backed up before any publication") << false << int(BeforePublishing);
    QTest::newRow("FTP, backed up once published") << false << int(OncePublished);
    QTest::newRow("FTP, backed up with the page published and deleted") << false << int(PageDeleted);
    QTest::newRow("local folder, backed up once published") << true << int(OncePublished);
}

// The site published, then a page added and published; the owner puts a file of his own, of
// other bytes, in place of one of that page's files. A backup of the site without that page
// restored and published: the page's files go, but the owner's stays byte for byte, and the run
// says so. Backed up with the page deleted, the restored record still speaks for the server.
void tst_MainWindowBackup::restoredOlderSiteLeavesTheOwnersPage()
{
    QFETCH(bool, localFolder);
    QFETCH(int, backedUp);
    FtpTestServer server;
    SitePublicationSettings connection;
    QString www;
    if (localFolder) {
        www = home->home() + QStringLiteral("/published/");
        FileSystemUtil::removeDirectory(www, true);
        QVERIFY(QDir().mkpath(www));
        connection.host_code = QStringLiteral("custom");
        connection.type_publication = 1;
        connection.local_path = www;
        connection.internet_adress = QStringLiteral("http://127.0.0.1/");
        connection.sql_settings.enabled = false;
    } else {
        QVERIFY(server.start());
        connection = ftpConnection(server);
        www = server.rootPath() + QStringLiteral("/www/");
    }
    openSite(QString(), {}, &connection);

    QString archive;
    if (backedUp == BeforePublishing)
        archive = backUpInto(QStringLiteral("older"), 0);
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    QVERIFY(QFileInfo::exists(www + QLatin1String(PublicationMarker::fileName)));
    const QMap<QString, QByteArray> before = siteOnServer(www);
    if (backedUp == OncePublished)
        archive = backUpInto(QStringLiteral("older"), 0);

    WebProject *project = WebProject::currentProject();
    const QString newPage = project->newPage(false, true);
    QVERIFY(!newPage.isEmpty());
    window->save();
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    QStringList added;
    const QMap<QString, QByteArray> published = siteOnServer(www);
    for (auto it = published.cbegin(); it != published.cend(); ++it) {
        if (!before.contains(it.key()))
            added << it.key();
    }
    const auto page =
        std::find_if(added.cbegin(), added.cend(), [](const QString &name) { return name.endsWith(".html"); });
    QVERIFY2(page != added.cend(), qPrintable(added.join(' ')));
    const QString ownersFile = *page;
    QVERIFY2(added.size() >= 2, qPrintable(added.join(' ')));
    const QByteArray ownerBytes = "<p>The owner's own page, written by hand.</p>";
    QVERIFY(ownerBytes.size() != published.value(ownersFile).size());
    if (backedUp == PageDeleted) {
        QVERIFY(project->deletePage(newPage, true) != newPage);
        window->save();
        archive = backUpInto(QStringLiteral("older"), 0);
    }
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Backup completed successfully."));
    writeFileBytes(www + ownersFile, ownerBytes);

    answers.chosenPath = archive;
    answers.boxAnswers = {"yes"};
    window->getForm()->aRestoreWebSite->trigger();
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Restore completed successfully."));
    publish();
    QVERIFY2(answers.publicationStatus == int(Publisher::Success), qPrintable(answers.publicationLog));

    QCOMPARE(readFileBytes(www + ownersFile), ownerBytes);
    // The page's other files were the program's, byte for byte: they went.
    QMap<QString, QByteArray> expected = siteInWorkFolder();
    const QStringList siteFiles = expected.keys();
    QVERIFY(!expected.contains(ownersFile));
    if (backedUp == PageDeleted) {
        // The record speaks for the server: nothing is sent again, the pages keep the stamp of
        // the run that sent them.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            it.value() = published.value(it.key());
    }
    expected.insert(ownersFile, ownerBytes);
    const QStringList changed = changedPaths(expected, siteOnServer(www));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
    const QString told = QCoreApplication::translate("Publisher",
                                                     "%n file(s) that the site no longer has stay on the server, "
                                                     "their bytes not the ones the program sent there: %1",
                                                     nullptr, 1)
                             .arg(ownersFile);
    QVERIFY2(answers.publicationLog.contains(told), qPrintable(answers.publicationLog));
    // A record whose token the server still holds is checked file by file; an older one is set
    // aside and every file compared, and the run says why: no record came with the backup, or
    // the server was published to after it.
    const QString withoutRecord = QCoreApplication::translate(
        "Publisher",
        "This computer has no record of what it published on the server: every file is compared with the server.");
    const QString afterBackup = QCoreApplication::translate(
        "Publisher", "The server was published to after the backup this site was restored from: every file is "
                     "compared with the server.");
    QCOMPARE(answers.publicationLog.contains(withoutRecord), backedUp == BeforePublishing);
    QCOMPARE(answers.publicationLog.contains(afterBackup), backedUp == OncePublished);
    // Nor does the marker claim it: no later run takes it for the program's.
    PublicationMarker marker;
    QVERIFY(PublicationMarker::fromBytes(readFileBytes(www + QLatin1String(PublicationMarker::fileName)),
                                         WebProject::currentProject()->webLibraries()->moderationKey(), &marker));
    QCOMPARE(marker.files.keys(), siteFiles);
}

void tst_MainWindowBackup::restoredRecordKeepsItsJournal_data()
{
    QTest::addColumn<bool>("pendingAtBackup");
    QTest::newRow("journal pending at the backup") << true;
    QTest::newRow("journal written since, onto the same record") << false;
}

// The record of a target and the journal of a run killed before it wrote the record whole: the
// restored site holds the record as the backup saw it, its journal included and no other.
void tst_MainWindowBackup::restoredRecordKeepsItsJournal()
{
    QFETCH(bool, pendingAtBackup);
    openSite(QString());
    QVERIFY(QDir().mkpath(site() + "$synchro"));
    const QString record = site() + "$synchro/ftp_target";
    WebSiteSynchronizationStatus status;
    status.setProjectModificationId(QStringLiteral("p1"));
    status.recordPublished(QStringLiteral("index.html"), QStringLiteral("i1"), true);
    QVERIFY(status.saveStatus(record));
    PublicationJournal journal(&status);
    journal.restart(record);
    if (pendingAtBackup) {
        status.recordPublished(QStringLiteral("a.html"), QStringLiteral("a1"), true);
        QVERIFY(journal.appendSent(QStringLiteral("a.html"), QStringLiteral("a1")));
    }
    const QByteArray atBackup = PublicationJournal::readRecord(record);
    const QString archive = backUpInto(QStringLiteral("journal"));
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Backup completed successfully."));

    if (pendingAtBackup) {
        // Published on since: the record written whole, without journal.
        status.recordPublished(QStringLiteral("b.html"), QStringLiteral("b1"), true);
        QVERIFY(journal.writeRecord(true));
    } else {
        // A journal that follows the very record the backup holds, with what it never saw.
        QVERIFY(journal.appendSent(QStringLiteral("x.html"), QStringLiteral("x1")));
    }
    QVERIFY(PublicationJournal::readRecord(record) != atBackup);

    answers.chosenPath = archive;
    answers.boxAnswers = {"yes"};
    window->getForm()->aRestoreWebSite->trigger();
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Restore completed successfully."));
    QCOMPARE(PublicationJournal::readRecord(record), atBackup);
    QCOMPARE(QFileInfo::exists(PublicationJournal::journalPath(record)), pendingAtBackup);
    QVERIFY(!QFileInfo::exists(PublicationJournal::journalPath(record) + Publisher::restoredRecordMark));
}

void tst_MainWindowBackup::restoreLeavesTheSite_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("log");
    QTest::newRow("confirmation escaped") << "site" << "escape" << QString() << QString();
    QTest::newRow("confirmation cancelled") << "site" << "cancel" << QString() << QString();
    QTest::newRow("corrupt archive") << "corrupt" << "yes"
                                     << text("UITessalineBackupManager", "The archive seem corrupted")
                                     << text("UITessalineBackupManager", "The archive seem corrupt");
    QTest::newRow("no site inside") << "nosite" << "yes" << text("UITessalineBackupManager", "novalid_selected_project")
                                    << text("UITessalineBackupManager", "novalid_selected_project");
    QTest::newRow("no top folder") << "loose" << "yes" << text("UITessalineBackupManager", "novalid_selected_project")
                                   << QString();
    QTest::newRow("climbing entry") << "climb" << "yes" << QString() << QString();
}

void tst_MainWindowBackup::restoreLeavesTheSite()
{
    QFETCH(QString, archive);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, log);
    openSite(QString());
    writeFileBytes(site() + "old.txt", "old");
    const QMap<QString, QByteArray> before = treeContent(site());
    const QString path = home->home() + "/restore.zip";
    QFile::remove(path);
    if (archive == "site") {
        QVERIFY(QFile::copy(makeRestoreArchive({}), path));
    } else if (archive == "corrupt") {
        writeFileBytes(path, QByteArray(400, 'z'));
    } else if (archive == "nosite") {
        QVERIFY(writeZip(path, {{"MySite/readme.txt", "r"}}));
    } else if (archive == "loose") {
        QVERIFY(writeZip(path, {{"web_project.xml", readFileBytes(site() + "web_project.xml")}}));
    } else {
        QVERIFY(writeZip(path, {{"MySite/web_project.xml", "x"}, {"../escaped.txt", "e"}}));
    }
    answers.chosenPath = path;
    answers.boxAnswers = {confirmation};

    window->getForm()->aRestoreWebSite->trigger();

    QCOMPARE(answers.messages.value(0), text("MainWindow", "msgbox_confirm_import_project"));
    if (confirmation != "yes") {
        QCOMPARE(answers.backups, 0);
    } else {
        QCOMPARE(answers.backups, 1);
        QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Restore failed."));
        if (!message.isEmpty())
            QVERIFY2(answers.messages.value(1).startsWith(message), qPrintable(answers.messages.join('|')));
        if (!log.isEmpty())
            QVERIFY2(answers.backupLog.contains(log), qPrintable(answers.backupLog));
        if (archive == "corrupt")
            QVERIFY(answers.infos.value(1).contains(ApplicationSettings::instance()->getDataFolder()));
    }
    QCOMPARE(treeContent(site()), before);
    QVERIFY(!QFile::exists(home->home() + "/escaped.txt"));
    QVERIFY(!QFile::exists(ApplicationSettings::instance()->getDataFolder() + "~temp/escaped.txt"));
    QVERIFY(WebProject::currentProject()->isOpen());
}

void tst_MainWindowBackup::importReplacesTheSite_data()
{
    QTest::addColumn<QString>("carriedHost");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("hostAfter");
    QTest::newRow("no settings carried") << QString() << QString() << "custom";
    QTest::newRow("same settings") << "custom" << QString() << "custom";
    QTest::newRow("other settings, kept") << "other" << "no" << "custom";
    QTest::newRow("other settings, taken") << "other" << "yes" << "other";
}

void tst_MainWindowBackup::importReplacesTheSite()
{
    QFETCH(QString, carriedHost);
    QFETCH(QString, answer);
    QFETCH(QString, hostAfter);
    openSite(QStringLiteral("custom"));
    QVERIFY(writeTree(site(), {{"keep.txt", "stays"}, {"web_pages/zzz.wpml", "gone"}, {"$preview/p.html", "gone"}}));
    const QString source = home->home() + QStringLiteral("/imported/");
    FileSystemUtil::removeDirectory(source, true);
    copyFixtureSite(source);
    QVERIFY(writeTree(source, {{"extra.txt", "copied"}, {"resources/images/i.png", "img"}}));
    {
        WebProject imported(nullptr);
        QVERIFY(imported.open(source, false));
        ProjectGeneralSettings general = imported.generalSettings();
        general.setSaveCustomSettingsOnBackup(true);
        imported.setGeneralSettings(general);
        QVERIFY(imported.saveProject());
    }
    QVERIFY(!WebProject::currentProject()->generalSettings().saveCustomSettingsOnBackup());
    if (!carriedHost.isEmpty()) {
        SitePublicationSettings carried =
            ApplicationSettings::instance()->getUserSettings(kBackupUser, false)->getCustomConnectionSettings();
        carried.host_code = carriedHost;
        QVERIFY(carried.saveToFile(source + "connexion_settings.xml", "ConnexionSettings"));
    }
    answers.chosenPath = QDir::cleanPath(source);
    answers.boxAnswers = {"yes"};
    if (!answer.isEmpty())
        answers.boxAnswers << answer;

    window->getForm()->aImportWebSite->trigger();

    QCOMPARE(answers.messages.value(0), text("MainWindow", "msgbox_confirm_import_project"));
    QCOMPARE(answers.messages.size(), answer.isEmpty() ? 1 : 2);
    QCOMPARE(readFileBytes(site() + "keep.txt"), QByteArray("stays"));
    QCOMPARE(readFileBytes(site() + "extra.txt"), QByteArray("copied"));
    QCOMPARE(readFileBytes(site() + "resources/images/i.png"), QByteArray("img"));
    // The imported project file came along: its flag, which the open site lacked, is read back.
    QVERIFY(WebProject::currentProject()->generalSettings().saveCustomSettingsOnBackup());
    QVERIFY(!QFile::exists(site() + "web_pages/zzz.wpml"));
    QVERIFY(!QFile::exists(site() + "$preview/p.html"));
    QVERIFY(!QFile::exists(site() + "connexion_settings.xml"));
    QVERIFY(WebProject::currentProject()->isOpen());
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(kBackupUser, false);
    QCOMPARE(settings->getCustomConnectionSettings().host_code, hostAfter);
    QCOMPARE(settings->getSiteBackupFolder(QStringLiteral("site0")), source);
}

void tst_MainWindowBackup::importRefuses_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    const QString forbidden = text("UIBackupManager", "Please choose a valid folder.");
    QTest::newRow("not a site") << "elsewhere" << text("MainWindow", "The project will not be imported because it's invalid.");
    QTest::newRow("the site itself") << "site" << forbidden;
    QTest::newRow("inside the site") << "site/web_pages" << forbidden;
    QTest::newRow("holding the site") << "parent" << forbidden;
}

void tst_MainWindowBackup::importRefuses()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    openSite(QString());
    const QMap<QString, QByteArray> before = treeContent(site());
    QString chosen;
    if (folder == "elsewhere") {
        chosen = home->home() + "/notasite";
        QVERIFY(writeTree(chosen, {{"index.html", "x"}}));
    } else if (folder == "parent") {
        chosen = QFileInfo(QDir::cleanPath(site())).absolutePath();
    } else {
        chosen = QDir::cleanPath(site() + folder.mid(4));
    }
    answers.chosenPath = chosen;

    window->getForm()->aImportWebSite->trigger();

    QCOMPARE(answers.infos, QStringList{message});
    QCOMPARE(treeContent(site()), before);
    QVERIFY(WebProject::currentProject()->isOpen());
}

// Cancelled midway, an import leaves the site as it was: its pictures neither gone nor mixed.
void tst_MainWindowBackup::importCancelledLeavesTheSite()
{
    const QByteArray picture = readFileBytes(QStringLiteral(":/images/infos.png"));
    QVERIFY(!picture.isEmpty());
    openSite(QStringLiteral("custom"), {{"resources/images/photo.png", picture}, {"keep.txt", "stays"}});
    const QMap<QString, QByteArray> before = treeContent(site());
    QVERIFY(WebProject::currentProject()->imagesDirectory()->fileKeys().contains(QStringLiteral("photo.png")));
    const QString source = home->home() + QStringLiteral("/imported/");
    FileSystemUtil::removeDirectory(source, true);
    copyFixtureSite(source);
    QMap<QString, QByteArray> pictures;
    for (int i = 0; i < 12; ++i)
        pictures.insert(QStringLiteral("resources/images/new%1.png").arg(i), QByteArray(200000, char('a' + i)));
    QVERIFY(writeTree(source, pictures));
    answers.chosenPath = QDir::cleanPath(source);
    answers.boxAnswers = {"yes"};
    answers.cancelCopy = true;
    // An earlier import may have left its folder remembered.
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(kBackupUser, false);
    QVERIFY(settings);
    settings->setSiteBackupFolder(QStringLiteral("site0"), QString());

    window->getForm()->aImportWebSite->trigger();

    QCOMPARE(answers.copiedBeforeCancel, 1);
    QCOMPARE(answers.messages, QStringList{text("MainWindow", "msgbox_confirm_import_project")});
    const QStringList changed = changedPaths(before, treeContent(site()));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
    // Nothing of the import is left beside the site either.
    const QString sites = QFileInfo(QDir::cleanPath(site())).absolutePath();
    QCOMPARE(QDir(sites).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"site_1"});
    WebProject *open = WebProject::currentProject();
    QVERIFY(open->isOpen());
    QCOMPARE(open->projectContext().rootPath(), site());
    QVERIFY(open->imagesDirectory()->fileKeys().contains(QStringLiteral("photo.png")));
    QCOMPARE(settings->getSiteBackupFolder(QStringLiteral("site0")), QString());
}

void tst_MainWindowBackup::backupHoldingSettingsIsOwnerOnly_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<bool>("packsSettings");
    QTest::addColumn<QString>("state");
    const QString done = text("UITessalineBackupManager", "Backup completed successfully.");
    QTest::newRow("settings saved") << "custom" << QString() << true << done;
    QTest::newRow("settings asked for, an older read-only file in the site") << "custom" << "read-only" << true << done;
    QTest::newRow("no settings asked for, a file left in the site") << QString() << "present" << false << done;
    QTest::newRow("no settings") << QString() << QString() << false << done;
}

// Under the usual umask an archive that carries a password is its owner's alone; the site folder
// keeps its mode; a settings file left in the site by a run cut short never goes into the archive
// in place of the settings asked for, nor without them, and is gone after the backup.
void tst_MainWindowBackup::backupHoldingSettingsIsOwnerOnly()
{
    QFETCH(QString, hostCode);
    QFETCH(QString, settingsFile);
    QFETCH(bool, packsSettings);
    QFETCH(QString, state);
    const mode_t previousMask = ::umask(022);
    const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
    openSite(hostCode);
    const QString settingsPath = site() + "connexion_settings.xml";
    if (!settingsFile.isEmpty()) {
        writeFileBytes(settingsPath, "<ConnexionSettings/>");
        if (settingsFile == "read-only")
            QVERIFY(QFile::setPermissions(settingsPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QString folder = QDir::cleanPath(site());
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7755)));
    const QFile::Permissions folderBefore = QFile::permissions(folder);
    const QString archive = backUpInto(QStringLiteral("secret"), 1);

    QCOMPARE(answers.backupState, state);
    QCOMPARE(entryNames(archive).contains("site_1/connexion_settings.xml"), packsSettings);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    if (packsSettings)
        QCOMPARE(QFile::permissions(archive) & others, QFile::Permissions());
    else
        QCOMPARE(QFile::permissions(archive) & others, QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(QFile::permissions(folder), folderBefore);
    for (const auto &entry : readZip(archive)) {
        if (entry.first == "site_1/connexion_settings.xml")
            QVERIFY2(entry.second.contains("<host_code val=\"custom\""), entry.second.constData());
    }
    QVERIFY(!QFile::exists(settingsPath));
}

void tst_MainWindowBackup::changePageAndSite()
{
    QAction *insertText = window->getActionRegistry().getAction(QStringLiteral("VrenkDataText"));
    QVERIFY(insertText);
    insertText->trigger();
    WebProject *open = WebProject::currentProject();
    ProjectGeneralSettings general = open->generalSettings();
    general.setSaveCustomSettingsOnBackup(!general.saveCustomSettingsOnBackup());
    open->setGeneralSettings(general);
    QVERIFY(!window->isPageSaved());
}

// On a full disk the page's and the site's files stay as they were, each failure is told with the
// system's reason, the page keeps its changes as unsaved, and closing keeps the window open; once
// there is room the same save goes through.
void tst_MainWindowBackup::fullDiskSave()
{
    SmallFileSystem disk(16 << 20, userFolder());
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    openSite(QString());
    const int components = componentsOnDisk(site());
    changePageAndSite();
    const QMap<QString, QByteArray> before = treeContent(userFolder());
    QVERIFY(disk.fill());

    window->getForm()->actionSave_page->trigger();
    QCOMPARE(answers.messages, QStringList({homePageNotSaved(), text("MainWindow", "The site could not be saved.")}));
    QCOMPARE(answers.infos.at(1), QStringLiteral("Can't write web_project.xml: ") + noSpaceLeft());
    QVERIFY(!window->isPageSaved());
    QVERIFY(window->isWindowModified());

    // Publish saves first: the same failure, and the user reads that nothing was published.
    answers.messages.clear();
    answers.extras.clear();
    window->getForm()->actionPublish_Website->trigger();
    QCOMPARE(answers.messages, QStringList({homePageNotSaved(), text("MainWindow", "The site could not be saved.")}));
    QCOMPARE(answers.extras.last(), text("MainWindow", "The site was not published."));
    QVERIFY(window->isWindowModified());

    // Asked whether to save on closing, the save fails again: the window stays, its changes too.
    answers.messages.clear();
    answers.boxAnswers = {"yes"};
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(answers.messages.contains(homePageNotSaved()));
    QVERIFY(!window->isPageSaved());
    disk.release();
    QCOMPARE(treeContent(userFolder()), before);
    QCOMPARE(componentsOnDisk(site()), components);

    answers.messages.clear();
    window->getForm()->actionSave_page->trigger();
    QCOMPARE(answers.messages, QStringList());
    QVERIFY(window->isPageSaved());
    QCOMPARE(componentsOnDisk(site()), components + 1);
    QCOMPARE(generalFlagOnDisk(site()), WebProject::currentProject()->generalSettings().saveCustomSettingsOnBackup());
    window.reset();
}

// Publishing a changed page on a full disk after a failed save: the very first run already tells
// that the site was not published, as every later one does.
void tst_MainWindowBackup::fullDiskFirstPublish()
{
    SmallFileSystem disk(16 << 20, userFolder());
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    openSite(QString());
    QVERIFY(saveWholeSite());
    QAction *insertText = window->getActionRegistry().getAction(QStringLiteral("VrenkDataText"));
    QVERIFY(insertText);
    insertText->trigger();
    QVERIFY(window->save());
    QVERIFY(window->isPageSaved());
    // A block moved: the page changes, the site's own file has nothing new to write.
    QVERIFY(disk.fill());
    QGraphicsItem *block = nullptr;
    for (QGraphicsItem *item : window->getView()->scene()->items())
        if (item->type() == WysiwygComponent::Type)
            block = item;
    QVERIFY(block);
    static_cast<WysiwygComponent *>(block)->getComponentData()->geometry.pos += QPoint(7, 3);
    window->getView()->setModified(true);
    QVERIFY(!window->isPageSaved());
    window->getForm()->actionSave_page->trigger();
    QVERIFY(answers.messages.contains(homePageNotSaved()));

    for (int run = 0; run < 2; ++run) {
        answers.messages.clear();
        answers.extras.clear();
        window->getForm()->actionPublish_Website->trigger();
        QVERIFY2(answers.messages.contains(homePageNotSaved()), qPrintable(answers.messages.join(QLatin1Char('|'))));
        QVERIFY2(answers.extras.contains(text("MainWindow", "The site was not published.")),
                 qPrintable(QString::number(run) + QLatin1Char(' ') + answers.extras.join(QLatin1Char('|'))));
        QCOMPARE(answers.publications, 0);
        QVERIFY(window->isWindowModified());
    }
    disk.release();
    window.reset();
}

// A command that saves the site by itself (here the site's refresh) on a full disk says so and
// leaves the window modified; the next Save writes the site once there is room.
void tst_MainWindowBackup::fullDiskSaveOfACommand()
{
    SmallFileSystem disk(16 << 20, userFolder());
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    openSite(QString());
    QVERIFY(saveWholeSite());
    QVERIFY(window->isPageSaved());
    const QMap<QString, QByteArray> before = treeContent(userFolder());
    QVERIFY(disk.fill());

    answers.messages.clear();
    answers.boxAnswers = {"yes"};
    window->getForm()->actionRefresh_all_website->trigger();
    QTRY_VERIFY(answers.messages.contains(text("MainWindow", "The site could not be saved.")));
    QVERIFY(answers.infos.contains(QStringLiteral("Can't write web_project.xml: ") + noSpaceLeft()));
    QVERIFY(window->isWindowModified());
    disk.release();
    QCOMPARE(treeContent(userFolder()), before);

    answers.messages.clear();
    window->getForm()->actionSave_page->trigger();
    QCOMPARE(answers.messages, QStringList());
    QVERIFY(window->isPageSaved());
    QVERIFY(treeContent(userFolder()) != before);
    QVERIFY(componentsOnDisk(site()) >= 0);
    window.reset();
}

void tst_MainWindowBackup::fullDiskBackup_data()
{
    QTest::addColumn<bool>("pageChanged");
    QTest::newRow("the site's save") << true;
    QTest::newRow("the archive") << false;
}

// A backup on a full disk packs nothing and says so: first the save of a changed page, else the
// archive itself; the site's files and the user's settings stay as they were.
void tst_MainWindowBackup::fullDiskBackup()
{
    QFETCH(bool, pageChanged);
    SmallFileSystem disk(16 << 20, userFolder());
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    openSite(QString());
    QVERIFY(saveWholeSite());
    if (pageChanged)
        changePageAndSite();
    // The program's documents folder is no place for an archive: it goes to a full disk of its own.
    SmallFileSystem out(1 << 20, home->home() + QStringLiteral("/full_out"));
    QVERIFY(out.isMounted());
    const QString archive = out.path() + QStringLiteral("/backup.zip");
    answers.chosenPath = archive;
    const QMap<QString, QByteArray> before = treeContent(userFolder());
    QVERIFY(disk.fill());
    QVERIFY(out.fill());

    window->getForm()->aBackupWebSite->trigger();
    QVERIFY(!answers.messages.isEmpty());
    if (pageChanged) {
        QCOMPARE(answers.messages.first(), homePageNotSaved());
        QCOMPARE(answers.backups, 0);
        QVERIFY(!window->isPageSaved());
    } else {
        QCOMPARE(answers.backups, 1);
        QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Backup failed."));
        const qsizetype box = answers.messages.indexOf(
            text("UITessalineBackupManager", "The backup could not be written to %1").arg(archive));
        QVERIFY(box >= 0);
        // The system's words, not the zip library's code.
        QCOMPARE(answers.infos.at(box), QStringLiteral("Can't write backup.zip: ") + noSpaceLeft());
    }
    disk.release();
    QVERIFY(!QFileInfo::exists(archive));
    QCOMPARE(treeContent(userFolder()), before);
    QVERIFY(componentsOnDisk(site()) >= 0);
    window.reset();
}

// A publication whose page and record cannot be written on a full disk ends in an error, never
// in "published"; the site's own files stay as they were, and once there is room it publishes.
void tst_MainWindowBackup::fullDiskPublication()
{
    SmallFileSystem disk(32 << 20, userFolder());
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    FtpTestServer server;
    QVERIFY(server.start());
    SitePublicationSettings connection = ftpConnection(server);
    openSite(QString(), {}, &connection);
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));

    changePageAndSite();
    window->getForm()->actionSave_page->trigger();
    QVERIFY(window->isPageSaved());
    const QMap<QString, QByteArray> before = ownFiles(site());
    const QByteArray user = readFileBytes(UserSettings::getSettingsFilePath(kBackupUser));
    QVERIFY(disk.fill());
    answers.messages.clear();
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Error));
    // The error's own words in place of the success text.
    QVERIFY2(!answers.publicationText.remove(QStringLiteral("<center>")).remove(QStringLiteral("</center>")).isEmpty(),
             qPrintable(answers.publicationLog));
    disk.release();
    QCOMPARE(ownFiles(site()), before);
    QCOMPARE(readFileBytes(UserSettings::getSettingsFilePath(kBackupUser)), user);
    QVERIFY(componentsOnDisk(site()) > 0);

    publish();
    QVERIFY2(answers.publicationStatus == int(Publisher::Success), qPrintable(answers.publicationLog));
    QVERIFY(readFileBytes(server.rootPath() + QStringLiteral("/www/index.html")).size() > 0);
    window.reset();
}

// A restore whose records cannot be marked, their folder out of files: no record is taken over
// unmarked, the user reads why, and the next publication compares every file with the server.
void tst_MainWindowBackup::fullDiskRestoredRecordMark()
{
    FtpTestServer server;
    QVERIFY(server.start());
    const SitePublicationSettings connection = ftpConnection(server);
    openSite(QString(), {}, &connection);
    publish();
    QCOMPARE(answers.publicationStatus, int(Publisher::Success));
    const QString synchro = site() + QStringLiteral("$synchro/");
    const auto synchroFiles = [&synchro] { return QDir(synchro).entryList(QDir::Files | QDir::Hidden); };
    QStringList records = synchroFiles();
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const QString &name) {
                                     return PublicationJournal::isJournal(name) || PublicationMarker::isTokenFile(name);
                                 }),
                  records.end());
    QCOMPARE(records.size(), 1);
    // A token and a pending journal beside the record: they go with it or not at all.
    QVERIFY(QFileInfo::exists(PublicationMarker::tokenPath(synchro + records.first())));
    QVERIFY(writeFileBytes(PublicationJournal::journalPath(synchro + records.first()), "pending\n"));
    const QString archive = backUpInto(QStringLiteral("marked"), 0);
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Backup completed successfully."));

    // Once the restored site is in place, its records' folder has room for one file: the record's
    // copy takes it, and its mark finds none.
    std::unique_ptr<SmallFileSystem> disk;
    answers.afterRun = [&] {
        QVERIFY(synchroFiles().isEmpty());
        disk = std::make_unique<SmallFileSystem>(1 << 20, synchro, 64);
        if (disk->isMounted())
            QVERIFY(disk->leaveFiles(1));
    };
    answers.chosenPath = archive;
    answers.boxAnswers = {"yes"};
    answers.messages.clear();
    answers.infos.clear();
    window->getForm()->aRestoreWebSite->trigger();
    QVERIFY(disk);
    if (!disk->isMounted())
        QSKIP(qPrintable(disk->skipReason()));
    QCOMPARE(answers.backupState, text("UITessalineBackupManager", "Restore completed successfully."));
    const qsizetype box = answers.messages.indexOf(
        text("MainWindow", "The backup's record of what was published could not be taken over."));
    QVERIFY2(box >= 0, qPrintable(answers.messages.join(QLatin1Char('|'))));
    const QString mark = QDir::toNativeSeparators(synchro + records.first() + Publisher::restoredRecordMark);
    QVERIFY2(answers.infos.at(box).startsWith(mark + QStringLiteral(": ")), qPrintable(answers.infos.at(box)));
    QVERIFY2(answers.infos.at(box).contains(noSpaceLeft()), qPrintable(answers.infos.at(box)));
    // Neither the record nor what goes with it.
    QCOMPARE(synchroFiles(), QStringList());
    QVERIFY(!QFileInfo::exists(site() + QStringLiteral("publication_records")));
    disk.reset();
    QCOMPARE(synchroFiles(), QStringList());

    const int logged = server.logSize();
    publish();
    QVERIFY2(answers.publicationStatus == int(Publisher::Success)
                 || answers.publicationStatus == int(Publisher::SuccessNothingToUpdate),
             qPrintable(answers.publicationLog));
    const QString compared = QCoreApplication::translate(
        "Publisher",
        "This computer has no record of what it published on the server: every file is compared with the server.");
    QVERIFY2(answers.publicationLog.contains(compared), qPrintable(answers.publicationLog));
    // The server's files were read to be compared.
    QVERIFY2(sentNames(server, logged, "RETR ").contains(QStringLiteral("index_datas.xml")),
             qPrintable(server.log(logged).join(QLatin1Char(' '))));
    window.reset();
}

QV_TEST_MAIN(tst_MainWindowBackup)
#include "tst_MainWindowBackup.moc"
