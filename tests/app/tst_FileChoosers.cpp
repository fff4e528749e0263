/*
 * Opens the editor's file choosers one at a time and checks the folder each starts in and the size
 * it has. A modal handler, installed before the main window is made, plays the user: it notes a
 * QFileDialog's folder, size and owner size in the test's fields, then rejects it. open() triggers
 * one chooser and reports whether the handler saw exactly one, so after a true result those fields
 * describe that chooser. The data rows pair a chooser with its expected folder; the last test
 * resizes one chooser and expects another to open at that size.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/UserSettings.h"
#include "backup/UIBackupManager.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
// The editor's header needs its form's, generated for this test too.
#include "ui_UITraductor.h"
#include "translator/UITraductor.h"
#include "util/FileSystemUtil.h"
#include "webspaces/UIWebSiteAdvancedProperties.h"
#include "widgets/ModalRunner.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QFileDialog>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString kUser = QStringLiteral("choosers");

enum Chooser {
    Restore,
    Backup,
    Import,
    TranslationsCsvExport,
    TranslationsCsvImport,
    TranslationsTextImport,
    BackupDialogArchive,
    BackupDialogFolder,
    LocalPublicationFolder
};

enum Folder { Documents, BackupFolder, ArchiveFolder };

} // namespace

// Where each file chooser opens and at what size: in the folder where the user keeps such
// files, or the one last used, never in the program's own folder; wide enough for its columns.
class tst_FileChoosers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startFolderAndSize_data();
    void startFolderAndSize();
    // Qt Test runs slots in declaration order, so this one stays last: the 700 x 500 it leaves
    // remembered is below the 900 x 600 that startFolderAndSize asks for.
    void resizedChooserIsRemembered();

private:
    QString folder(int kind) const;
    // Opens the chooser; true when one opened.
    bool open(int chooser);

    // Members are destroyed in reverse order, so the temporary home outlives the handler and the
    // window.
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    // What the last chooser showed.
    QString startFolder;
    QSize size;
    QSize ownerSize;
    int opened = 0;
    // Called on the open chooser after its size is noted, so a resize made here shows only in a
    // later chooser.
    std::function<void(QFileDialog *)> whileOpen;
};

void tst_FileChoosers::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
    QVERIFY(QDir().mkpath(home->documents()));
    QVERIFY(QDir().mkpath(folder(ArchiveFolder)));
    handler = std::make_unique<ModalAnswers>(
        [this](QDialog *dialog) -> int {
            int choices = 0;
            int result = 0;
            // Start dialogs are answered first and return early, so they never count as choosers.
            if (answerStartDialog(dialog, kUser, choices, result))
                return result;
            if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
                ++opened;
                startFolder = chooser->directory().absolutePath();
                size = chooser->size();
                // Without a parent this is the invalid size -1 x -1, which leaves the 900 x 600
                // minimum in charge.
                ownerSize = chooser->parentWidget() ? chooser->parentWidget()->window()->size() : QSize();
                if (whileOpen)
                    whileOpen(chooser);
            }
            return QDialog::Rejected;
        },
        [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    // The site is put in place before the window is made, which then has a page to load.
    makeWebSpace(kUser, 1);
    copyFixtureSite(siteFolder(kUser, 1));
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([this] { return window->getView()->currentPage() != nullptr; }, 15000));
}

void tst_FileChoosers::cleanupTestCase()
{
    window->getView()->setModified(false);
    window->close();
    // The window goes before the handler, so a dialog raised while it closes is still answered.
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

// Paths are cleaned of trailing slashes because they are compared with absolutePath(), which has
// none.
QString tst_FileChoosers::folder(int kind) const
{
    switch (kind) {
    case Documents:
        return QDir::cleanPath(home->documents());
    case BackupFolder:
        return QDir::cleanPath(ApplicationSettings::instance()->getUserFolder(kUser) + QStringLiteral("projects_backup"));
    default:
        return QDir::cleanPath(home->home() + QStringLiteral("/archives"));
    }
}

bool tst_FileChoosers::open(int chooser)
{
    const int before = opened;
    switch (chooser) {
    case Restore:
        window->getForm()->aRestoreWebSite->trigger();
        break;
    case Backup:
        window->getForm()->aBackupWebSite->trigger();
        break;
    case Import:
        window->getForm()->aImportWebSite->trigger();
        break;
    case TranslationsCsvExport:
    case TranslationsCsvImport:
    case TranslationsTextImport: {
        UITraductor editor(window.get());
        editor.setSourceLocale(QStringLiteral("en"));
        ExchangeMap map;
        if (chooser == TranslationsCsvExport)
            editor.chooseCsvExportFile(false);
        else if (chooser == TranslationsCsvImport)
            editor.readCsvFile(true, map);
        else
            editor.readTextFile(false, map);
        break;
    }
    case BackupDialogArchive:
    case BackupDialogFolder: {
        // A restore dialog given an archive in an existing folder and a folder that is gone.
        UIBackupManager dialog(folder(ArchiveFolder) + QStringLiteral("/site.zip"), home->home() + QStringLiteral("/gone/"),
                               1, window.get());
        const char *button = chooser == BackupDialogArchive ? "tbUnZipFile" : "tbUnZipFolder";
        dialog.findChild<QToolButton *>(QLatin1String(button))->click();
        break;
    }
    case LocalPublicationFolder: {
        UIWebSiteAdvancedProperties dialog(window.get(), 1, QString());
        dialog.findChild<QToolButton *>(QStringLiteral("tbBrowse"))->click();
        break;
    }
    }
    // Exactly one more: no chooser, or a second one after the first, both count as failure.
    return opened == before + 1;
}

void tst_FileChoosers::startFolderAndSize_data()
{
    QTest::addColumn<int>("chooser");
    QTest::addColumn<bool>("withBackupFolder");
    QTest::addColumn<int>("folder");
    // The enum values are cast to int because QFETCH needs the very type the column was declared
    // with.
    QTest::newRow("restore, no backup yet: documents") << int(Restore) << false << int(Documents);
    QTest::newRow("restore: the backup folder") << int(Restore) << true << int(BackupFolder);
    QTest::newRow("import: the backup folder") << int(Import) << true << int(BackupFolder);
    // The backup folder exists here too, which shows that only restore and import start in it.
    QTest::newRow("backup: documents") << int(Backup) << true << int(Documents);
    QTest::newRow("translations CSV export: documents") << int(TranslationsCsvExport) << false << int(Documents);
    QTest::newRow("translations CSV import: documents") << int(TranslationsCsvImport) << false << int(Documents);
    QTest::newRow("translations text import: documents") << int(TranslationsTextImport) << false << int(Documents);
    QTest::newRow("backup dialog archive: its folder") << int(BackupDialogArchive) << false << int(ArchiveFolder);
    QTest::newRow("backup dialog, folder gone: documents") << int(BackupDialogFolder) << false << int(Documents);
    QTest::newRow("local publication folder: documents") << int(LocalPublicationFolder) << false << int(Documents);
}

void tst_FileChoosers::startFolderAndSize()
{
    QFETCH(int, chooser);
    QFETCH(bool, withBackupFolder);
    QFETCH(int, folder);
    // The fetched variable folder hides the method of that name, hence this->.
    const QString backups = this->folder(BackupFolder);
    // Each row sets up or removes the backup folder itself, since an earlier row may have left it
    // in the other state.
    if (withBackupFolder)
        QVERIFY(QDir().mkpath(backups));
    else
        QVERIFY(FileSystemUtil::removeDirectory(backups + QLatin1Char('/'), true) || !QFileInfo::exists(backups));

    QVERIFY(open(chooser));
    QCOMPARE(startFolder, this->folder(folder));
    QVERIFY(startFolder != QDir::cleanPath(QDir::currentPath()));
    // At least 900 x 600 and two thirds of the window behind it, as far as the screen allows.
    const QSize screen = window->screen()->availableGeometry().size();
    // With an owner of 1500 x 1200, two thirds is 1000 x 800, which exceeds 900 x 600; a 1280 x
    // 720 screen then cuts it to 1000 x 720.
    QSize least = QSize(900, 600).expandedTo(ownerSize * 2 / 3).boundedTo(screen);
    QVERIFY2(size.width() >= least.width() && size.height() >= least.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY(size.width() <= screen.width() && size.height() <= screen.height());
}

void tst_FileChoosers::resizedChooserIsRemembered()
{
    // Smaller than the usual minimum, so a chooser opening at this size can only have remembered
    // it.
    const QSize resized(700, 500);
    whileOpen = [&resized](QFileDialog *chooser) { chooser->resize(resized); };
    QVERIFY(open(TranslationsCsvImport));
    // Cleared so that the next chooser is left as it opens, and because the callback refers to a
    // local variable.
    whileOpen = nullptr;
    // A different chooser from the resized one: the remembered size is shared between them.
    QVERIFY(open(Restore));
    QCOMPARE(size, resized);
}

QV_TEST_MAIN(tst_FileChoosers)
#include "tst_FileChoosers.moc"
