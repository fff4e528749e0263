/*
 * Drives a real MainWindow through its actions and public calls, then judges the result from
 * widgets, settings, session and files on disk. Modal dialogs do not block: ModalAnswers passes
 * them to a callable whose return value serves as the dialog's result. init() installs
 * CommandAnswers for this, and startWindow() lets events run until the start dialog is answered
 * and, for a named user, a page is loaded; only then does a test trigger commands and read what
 * was noted. Two tests install a ModalAnswers of their own to click inside the dialogs.
 * ApplicationSettings, UserSession and the current WebProject outlive a single test, so init() and
 * cleanup() reset part of that state and some tests put back what else they changed.
 */
#include "app/ApplicationSettings.h"
#include "app/MagneticGridSettings.h"
#include "app/MainWindow.h"
#include "app/ProgramStartup.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygInspectorSheet.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "references/VersionedData.h"
#include "references/VirtualFolderNode.h"
#include "resources/ResourcesManagerDialog.h"
#include "theme/WebSiteGlobalSettings.h"
#include "util/FileSystemUtil.h"
#include "util/Translations.h"
#include "webspaces/UIWebSiteProperties.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/NamedLinkRegistry.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include "support/ClosedPort.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"
#include "ui_ResourcesManagerDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Answers the dialogs these commands open and notes what they were.
struct CommandAnswers
{
    // Set by startWindow() before the window is created, because the start dialog is answered for
    // this user. Empty means a start after which no page is awaited.
    QString user;
    int choices = 0;
    QStringList messages;
    // The hosting dialog of the current user: rejected unless a web-space count is given.
    int hostingSites = 0;
    // Counts refused runs as well as accepted ones, so a test can tell a dialog that was cancelled
    // from one that never opened.
    int hostingDialogs = 0;
    // Pages shown by the resources dialogs, and whether their Ok button was offered.
    QList<int> resourceTabs;
    // Overwritten by each resources dialog, so after several runs it describes the last one, while
    // resourceTabs keeps them in order.
    bool resourceOkShown = false;
    // The class of every dialog run, in order.
    QStringList seen;

    // Plays the user for one dialog and returns what its modal run would have returned. The class
    // name is noted before any decision, so refused and unknown dialogs also appear in seen. The
    // order of the tests matters: the site chooser is refused before answerStartDialog() can take
    // it, and a dialog that no branch knows ends as Rejected at the bottom.
    int operator()(QDialog *dialog)
    {
        seen << QString::fromLatin1(dialog->metaObject()->className());
        int result = QDialog::Rejected;
        // The sites here have pages: the models are offered by Files > New site alone, refused.
        if (qobject_cast<WebSiteChooserDlg *>(dialog))
            return result;
        // True means the dialog was one of the start dialogs and result holds its answer;
        // otherwise the branches below decide. The choices counter passed here is what
        // startWindow() waits on.
        if (answerStartDialog(dialog, user, choices, result))
            return result;
        if (auto *properties = qobject_cast<UIWebSiteProperties *>(dialog)) {
            // Loaded as its modal run loads it.
            QCoreApplication::processEvents();
            ++hostingDialogs;
            if (hostingSites == 0)
                return QDialog::Rejected;
            // With hostingSites at 2 this stores multisite on and nb_sites 2; with 1 it stores
            // multisite off and nb_sites 1. Zero never gets here, it was refused above.
            properties->settings().enabled_multisite = hostingSites > 1;
            properties->settings().nb_sites = hostingSites;
            return QDialog::Accepted;
        }
        if (auto *resources = qobject_cast<ResourcesManagerDialog *>(dialog)) {
            resourceTabs << resources->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentIndex();
            // isHidden() is used rather than isVisible() because the dialog may not be on screen:
            // a child of an unshown window is not visible, yet it counts as hidden only when it
            // was hidden explicitly.
            resourceOkShown = !resources->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                                   ->button(QDialogButtonBox::Ok)
                                   ->isHidden();
            return QDialog::Rejected;
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            // A message box answers with the code of the button pressed, not with
            // QDialog::Accepted, and the two are different numbers.
            return QDialogButtonBox::Ok;
        }
        return QDialog::Rejected;
    }
};

// A one-site web space holding the fixture site.
void openableWebSpace(const QString &name)
{
    // The web space has to hold a real site: startWindow() waits for a current page, and an empty
    // site folder would give it none to load.
    makeWebSpace(name, 1);
    copyFixtureSite(siteFolder(name, 1));
}

// Looks a text up in the catalogues installed at the moment of the call, so an expected value has
// to be computed after a language switch, not before. When no catalogue knows the text, the key
// itself comes back.
QString translated(const char *context, const char *key)
{
    return QCoreApplication::translate(context, key);
}

} // namespace

class tst_MainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchingLanguageRetranslatesEverything();
    void windowStateActions();
    void preferencesAreAppliedAtOnce();
    void editCurrentUser();
    void resourceExplorers();
    void imagesExplorerAddsAndRemoves();
    void unsavedPageKeepsResources();
    void corporatePortalNeedsUserSettings();
    void menuCommandRunsItsDialogOnce_data();
    void menuCommandRunsItsDialogOnce();
    void insertedComponentsCascadeInView_data();
    void insertedComponentsCascadeInView();

private:
    std::unique_ptr<MainWindow> startWindow(const QString &user);

    // Created once in initTestCase() and kept for the whole run, so web spaces made by one test
    // are still there for the next; that is why the tests use different user names. Declared
    // first, it is destroyed last, after the handler that may still refer to the answers.
    std::unique_ptr<TempHome> home;
    CommandAnswers answers;
    std::unique_ptr<ModalAnswers> handler;
};

void tst_MainWindowCommands::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowCommands::init()
{
    // The handler's lambda reads this member through the test object, so assigning a fresh value
    // resets the counters without making a new handler necessary.
    answers = CommandAnswers();
    // Context menus are answered with a null action, as if the user had closed them without
    // choosing.
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    // Without this reset the user remembered by the previous test could influence how the next
    // window starts. The grid and the session are put back for the same reason: they live in
    // process-wide objects.
    ApplicationSettings::instance()->setRecentUser(QString());
    ApplicationSettings::instance()->setMagneticGridSettings(MagneticGridSettings());
    UserSession::instance().clear();
}

void tst_MainWindowCommands::cleanup()
{
    handler.reset();
    // Also covers a test that failed halfway: a failed check returns at once, and
    // imagesExplorerAddsAndRemoves() would then leave the current project pointing at its
    // destroyed local object.
    WebProject::setCurrentProject(nullptr);
}

// Shows a window and spins the event loop until the start has gone through. Gives a null pointer
// when the start dialog is not answered within 5 seconds or, for a named user, no page is current
// within another 10; callers check the pointer before using it. The web space must exist
// beforehand.
std::unique_ptr<MainWindow> tst_MainWindowCommands::startWindow(const QString &user)
{
    answers.user = user;
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitFor([&]() { return answers.choices > 0; }, 5000))
        return nullptr;
    if (!user.isEmpty() && !QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000))
        return nullptr;
    return window;
}

void tst_MainWindowCommands::switchingLanguageRetranslatesEverything()
{
    openableWebSpace(QStringLiteral("speaker"));
    auto window = startWindow(QStringLiteral("speaker"));
    QVERIFY(window);
    WebProject *project = WebProject::currentProject();
    VersionedData *messages = project->findGeneratedFile(QStringLiteral("common_message_container"));
    QVERIFY(messages);
    Ui_MainWindowClass *form = window->getForm();

    // Checks the state after a switch by comparing live widgets with fresh lookups. The checks
    // return from this lambda only: a failure is recorded, but the test function carries on after
    // the call.
    const auto expectTexts = [&](const QString &language) {
        QCOMPARE(ApplicationSettings::instance()->getApplicationLanguage(), language);
        // Read from disk because the language must already be saved when the switch returns, not
        // just held in memory.
        QVERIFY(readFileBytes(ApplicationSettings::instance()->getSettingsFilePath())
                    .contains("<application_language val=\"" + language.toLatin1() + "\"/>"));
        QCOMPARE(window->getSiteSelector()->toolTip(), translated("MainWindow", "tooltip_choose_web_site"));
        // The translated text has a %1 for the site, so only the part before the first percent
        // sign is compared. For the bare key that part would be "tooltip_visit_current_site ".
        QVERIFY(form->actionVisit_website->toolTip().startsWith(
            translated("MainWindow", "tooltip_visit_current_site %1").section(QLatin1Char('%'), 0, 0)));
        QAction *text = window->getActionRegistry().getAction(QStringLiteral("VrenkDataText"));
        QVERIFY(text && form->menuInsertion->actions().contains(text));
        QCOMPARE(form->actionVrenkDataText->toolTip(), text->toolTip());
        QCOMPARE(text->toolTip(), translated("MainWindow", "Add %1").arg(text->text()));
        QAction *undo = form->menuEdition->actions().value(0);
        QVERIFY(undo);
        // A newly created undo action takes its wording from the current language, which makes it
        // the reference for the one that has been in the menu since before the switch.
        QCOMPARE(undo->text().trimmed(), window->getView()->getScene()->undoStack.createUndoAction(this)->text());
        QCOMPARE(form->actionQuit->text(), translated("MainWindowClass", "menu_Quit"));
    };

    // The generated message file depends on the language, so its modification id must move at each
    // switch. The value is copied here because the same object is asked again later.
    const QString before = messages->modificationId();
    window->retranslateApplication(QStringLiteral("fr"));
    QCOMPARE(Translations::currentLanguage(), QStringLiteral("fr"));
    // Guards the comparisons that follow: with no catalogue loaded, widget and lookup would both
    // show the bare key and agree with each other.
    QVERIFY(translated("MainWindow", "tooltip_choose_web_site") != QLatin1String("tooltip_choose_web_site"));
    QCOMPARE(translated("WysiwygScene", "Align left"), QStringLiteral("Aligner à gauche"));
    expectTexts(QStringLiteral("fr"));
    const QString french = messages->modificationId();
    QVERIFY(french != before);

    window->retranslateApplication(QStringLiteral("en"));
    // Only the English catalogues are installed now: a text English leaves alone is no longer French.
    QCOMPARE(translated("WysiwygScene", "Align left"), QStringLiteral("Align left"));
    expectTexts(QStringLiteral("en"));
    QVERIFY(messages->modificationId() != french);
    window->close();
}

void tst_MainWindowCommands::windowStateActions()
{
    // The empty user skips the wait for a page; the window state does not depend on a site.
    auto window = startWindow(QString());
    QVERIFY(window);
    Ui_MainWindowClass *form = window->getForm();
    form->actionShow_maximized->trigger();
    QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
    // The two actions replace one another: the one leading to the state the window is already in
    // is hidden.
    QVERIFY(form->actionShow_normal->isVisible());
    QVERIFY(!form->actionShow_maximized->isVisible());
    form->actionShow_normal->trigger();
    QVERIFY(!window->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(!form->actionShow_normal->isVisible());
    QVERIFY(form->actionShow_maximized->isVisible());
}

void tst_MainWindowCommands::preferencesAreAppliedAtOnce()
{
    openableWebSpace(QStringLiteral("prefs"));
    auto window = startWindow(QStringLiteral("prefs"));
    QVERIFY(window);
    ApplicationSettings *settings = ApplicationSettings::instance();
    WysiwygScene *scene = window->getView()->getScene();
    WebSiteGlobalSettings *global = WebProject::currentProject()->siteGlobalSettings();
    QVERIFY(global);

    // Only the grid step changed: the scene uses it at once, nothing else is touched.
    const QString folder = settings->getDataFolder();
    // A copy of the values before the change. applyPreferences() receives it and can compare it
    // with what the settings hold by then.
    const FlashVectorisationSettings vectorisation = settings->flash_vectorisation_settings;
    MagneticGridSettings grid;
    grid.setMagneticGrid(true, 37, 4);
    settings->setMagneticGridSettings(grid);
    const QString globalId = global->modificationId();
    // Two markers for work that must not happen. Reloading the site list would drop the added
    // entry and bring the count from 2 back to 1, and retranslating would overwrite the action's
    // text.
    window->getSiteSelector()->addItem(QStringLiteral("stale"));
    window->getForm()->actionQuit->setText(QStringLiteral("stale"));
    window->applyPreferences(false, folder, vectorisation);
    QCOMPARE(scene->gridStep, 37);
    QCOMPARE(global->modificationId(), globalId);
    QCOMPARE(window->getSiteSelector()->count(), 2);
    QCOMPARE(window->getForm()->actionQuit->text(), QStringLiteral("stale"));

    // New Flash text settings, a new language and a new data folder.
    settings->flash_vectorisation_settings.flash_font_thickness = vectorisation.flash_font_thickness + 10;
    // The data folder in the settings is not changed; passing a different path as the earlier
    // folder is enough to make the two differ. The thickness works the other way round: the
    // settings hold the value raised by 10 and the call gets the old copy.
    window->applyPreferences(true, folder + QStringLiteral("elsewhere/"), vectorisation);
    QVERIFY(global->modificationId() != globalId);
    QCOMPARE(window->getForm()->actionQuit->text(), translated("MainWindowClass", "menu_Quit"));
    // The marker entry is gone and the one real site remains, which shows the list was rebuilt.
    QCOMPARE(window->getSiteSelector()->count(), 1);
    // init() resets the grid and the recent user but not this field, so the test puts it back for
    // those that follow.
    settings->flash_vectorisation_settings = vectorisation;
    window->close();
}

void tst_MainWindowCommands::editCurrentUser()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    openableWebSpace(QStringLiteral("editor"));
    auto window = startWindow(QStringLiteral("editor"));
    QVERIFY(window);

    // A session without user settings shows nothing.
    UserSession::instance().setWebSpace(QStringLiteral("nobody"), WebSpace());
    QVERIFY(!window->editCurrentUser());
    QCOMPARE(answers.hostingDialogs, 0);
    QVERIFY(window->openIdentity(QStringLiteral("editor")));

    // Cancelled: the web space stays as it was.
    settings->setRecentUser(QString());
    QVERIFY(!window->editCurrentUser());
    QCOMPARE(answers.hostingDialogs, 1);
    QCOMPARE(settings->getRecentUser(), QString());

    // Accepted with two sites: the session is reopened on them and the site list reloaded.
    answers.hostingSites = 2;
    QVERIFY(window->editCurrentUser());
    QCOMPARE(settings->getRecentUser(), QStringLiteral("editor"));
    QCOMPARE(UserSession::instance().getWebSpace().getSiteCount(), 2);
    QCOMPARE(window->getSiteSelector()->count(), 2);
    QVERIFY(readFileBytes(UserSettings::getSettingsFilePath(QStringLiteral("editor"))).contains("nb_sites"));

    // Without a host, a command that needs one offers the user settings after its message.
    UserSession::instance().setWebSpace(QStringLiteral("editor"), WebSpace());
    answers.hostingSites = 0;
    QVERIFY(!window->checkHostIsSet());
    QCOMPARE(answers.messages.last(), translated("MainWindow", "Can't do this operation,Host is not set"));
    // One run was cancelled, one accepted, and the third came from checkHostIsSet() after its
    // message. That last one is refused, so the host stays unset and the call returns false.
    QCOMPARE(answers.hostingDialogs, 3);
    window->close();
}

void tst_MainWindowCommands::resourceExplorers()
{
    openableWebSpace(QStringLiteral("explorer"));
    auto window = startWindow(QStringLiteral("explorer"));
    QVERIFY(window);
    Ui_MainWindowClass *form = window->getForm();
    form->actionVrenkDataText->trigger();
    WysiwygScene *scene = window->getView()->getScene();
    QCOMPARE(scene->components.size(), 1);
    // Selecting the new text gives the inspector something to show; a sheet that is shown and
    // bound is needed to observe rebinding.
    scene->components.first()->setSelected(true);
    WysiwygInspector *inspector = window->getView()->getInspector();
    QVERIFY(inspector);
    WysiwygInspectorSheet *bound = nullptr;
    for (WysiwygInspectorSheet *sheet : inspector->findChildren<WysiwygInspectorSheet *>()) {
        if (sheet->shown && sheet->boundData)
            bound = sheet;
    }
    QVERIFY(bound);

    // Only the files explorer binds the visible sheets again when it closes.
    bound->boundData = nullptr;
    form->actionImages_explorer->trigger();
    QVERIFY(!bound->boundData);
    form->actionFiles_explorer->trigger();
    QVERIFY(bound->boundData);
    window->onResourcesManager();
    // Tab 0 for images, tab 1 for files, and tab 0 again when the manager is opened without asking
    // for a kind of resource.
    QCOMPARE(answers.resourceTabs, QList<int>({0, 1, 0}));
    QVERIFY(!answers.resourceOkShown);
    window->close();
}

void tst_MainWindowCommands::imagesExplorerAddsAndRemoves()
{
    openableWebSpace(QStringLiteral("pictures"));
    auto window = startWindow(QStringLiteral("pictures"));
    QVERIFY(window);
    QTemporaryDir disk;
    // Two different pictures: an identical one would be stored once.
    for (const char *name : {"one.png", "two.png"}) {
        QImage picture(40, 30, QImage::Format_RGB32);
        // The second letter tells the names apart: 'n' in one.png gives cyan, 'w' in two.png gives
        // red.
        picture.fill(name[1] == 'n' ? Qt::darkCyan : Qt::darkRed);
        QVERIFY(picture.save(disk.filePath(QString::fromLatin1(name)), "PNG"));
    }

    QStringList boxes;
    QStringList keys;
    int thumbnails = 0;
    QString folder;
    QString tab;
    // Installed after startWindow(), since the start dialogs must reach CommandAnswers, which
    // counts them. The lambda is entered again while it is still running: the clicks made on the
    // resources dialog open the file dialog and the message boxes, and these come back here as
    // inner calls. As it returns an int, QVERIFY and its bare return cannot be used inside, so
    // values are stored and judged after the run.
    ModalAnswers road([&](QDialog *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            // The directory comes first because the names selected next are relative to it.
            // Quoting them and separating them by a space is the file dialog's own notation for
            // several files.
            files->setDirectory(disk.path());
            files->selectFile(QStringLiteral("\"one.png\" \"two.png\""));
            return int(QDialog::Accepted);
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            boxes << box->mainText();
            // A real click, so whatever is connected to the button runs as well; the same code is
            // then returned as the result.
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return int(QDialogButtonBox::Ok);
        }
        auto *resources = qobject_cast<ResourcesManagerDialog *>(dialog);
        if (!resources)
            return int(QDialog::Rejected);
        resources->show();
        tab = resources->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentWidget()->objectName();
        // By the time this click returns, the file dialog has been answered by an inner call and
        // the import has been started, so the selection read below is that of the new images.
        QTest::mouseClick(resources->findChild<QPushButton *>(QStringLiteral("bt_add_images")), Qt::LeftButton);
        auto *tree = resources->findChild<VirtualTreeView *>(QStringLiteral("treeWidget_images"));
        auto *preview = resources->findChild<PreviewImagesWidget *>(QStringLiteral("preview_images"));
        keys = tree->selectedKeys();
        // The new images are selected in their folder, and their thumbnails come in the background.
        // Judged after the run: thumbnails counts what came.
        (void)QTest::qWaitFor([&] {
            // Counted afresh at each poll, otherwise icons already seen would be added again and
            // the total would pass 2.
            thumbnails = 0;
            for (int i = 0; i < preview->count(); ++i)
                thumbnails += preview->item(i)->icon().isNull() ? 0 : 1;
            return thumbnails == 2;
        }, 5000);
        // The folder name is taken now, while the first image is still in the tree; the deletion
        // below removes that item. value(0) gives an empty key instead of asserting if nothing was
        // selected.
        if (VirtualTreeViewItem *item = tree->findItem(keys.value(0)))
            folder = item->parent() ? item->parent()->text(0) : QString();
        // Both new images are selected at this point. Making the first one current reduces the
        // deletion to it, as the "1/1" in the final message confirms.
        tree->setCurrentKey(keys.value(0), true);
        QTest::mouseClick(resources->findChild<StylizedGroupButton *>(QStringLiteral("sgbPictures"))->buttonList().at(0),
                          Qt::LeftButton);
        resources->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Close)->click();
        return resources->result();
    });
    window->getForm()->actionImages_explorer->trigger();
    QCOMPARE(tab, QStringLiteral("tab_images"));
    QCOMPARE(keys.size(), 2);
    QCOMPARE(thumbnails, 2);
    QVERIFY(!folder.isEmpty());
    // The deletion asks once and reports once. Only the start of the question is compared, because
    // more text may follow it.
    QCOMPARE(boxes.size(), 2);
    QVERIFY(boxes.at(0).startsWith(translated("VirtualTreeView", "confirm delete this element(s)?:")));
    QCOMPARE(boxes.at(1), translated("VirtualTreeView", "%1/%2 element was removed").arg(1).arg(1));
    // Taken before the window goes away, as it comes from the window's current project.
    const QString root = WebProject::currentProject()->projectContext().rootPath();
    window->close();
    // The window is destroyed before the site is opened again, so what follows is read from the
    // saved files and not from a project still in memory.
    window.reset();

    WebProject reopened;
    WebProject::setCurrentProject(&reopened);
    QVERIFY(reopened.open(root, false));
    reopened.loadVirtualDirectories(false);
    QVERIFY(!reopened.imagesDirectory()->findByKey(keys.at(0)));
    VirtualFolderNode *kept = reopened.imagesDirectory()->findByKey(keys.at(1));
    QVERIFY(kept);
    QCOMPARE(kept->parent()->name(), folder);
    QVERIFY(QFileInfo::exists(reopened.projectContext().imagesPath() + keys.at(1)));
    // Checking the folder tree is not enough: the removed picture's file must also have left the
    // disk, while the other one's is still there.
    QVERIFY(!QFileInfo::exists(reopened.projectContext().imagesPath() + keys.at(0)));
    // The local project is about to be destroyed and must not stay current.
    WebProject::setCurrentProject(nullptr);
}

void tst_MainWindowCommands::unsavedPageKeepsResources()
{
    openableWebSpace(QStringLiteral("unsaved"));
    auto window = startWindow(QStringLiteral("unsaved"));
    QVERIFY(window);
    // Only the modified flag is set, no content is touched; this alone makes isPageSaved() false
    // and the resource commands refuse.
    window->getView()->setModified(true);
    QVERIFY(!window->isPageSaved());
    QStringList boxes;
    int foldersLeft = 0;
    ModalAnswers refusals([&](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            boxes << box->mainText();
            return int(QDialogButtonBox::Ok);
        }
        auto *resources = qobject_cast<ResourcesManagerDialog *>(dialog);
        if (!resources)
            return int(QDialog::Rejected);
        const QList<StylizedButton *> bar =
            resources->findChild<StylizedGroupButton *>(QStringLiteral("sgbFiles"))->buttonList();
        // A new folder needs no saved page, and gives the delete button something to remove.
        bar.at(1)->click();
        // This click, the clean button and the third bar button must each be refused, which
        // accounts for the three equal messages expected below. The folder made just before must
        // not add a fourth.
        bar.at(0)->click();
        resources->findChild<QPushButton *>(QStringLiteral("bt_clean_files"))->click();
        bar.at(2)->click();
        // The new folder doubles as the proof for the last click: one match means the deletion did
        // not happen, none would mean it did despite the message.
        foldersLeft = resources->findChild<VirtualTreeView *>(QStringLiteral("treeWidget_files"))
                          ->findItems(QStringLiteral("New Folder (0)"), Qt::MatchExactly)
                          .size();
        return int(QDialog::Rejected);
    });
    window->getForm()->actionFiles_explorer->trigger();
    const QString refusal = translated("VirtualTreeView", "page have to be saved to perform this operation");
    QCOMPARE(boxes, (QStringList{refusal, refusal, refusal}));
    QCOMPARE(foldersLeft, 1);
    // The page is marked as saved again so that the window is not closed with a pending change.
    window->getView()->setModified(false);
    window->close();
}

void tst_MainWindowCommands::corporatePortalNeedsUserSettings()
{
    const QString record = home->work() + QStringLiteral("/portal-arguments");
    const QString browser = home->work() + QStringLiteral("/browser.sh");
    QFile script(browser);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(record).toLocal8Bit());
    // Closed before it is used: the text must be flushed to disk, and Linux refuses to execute a
    // file that is still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    ApplicationSettings::instance()->setInternetBrowser(browser);
    NamedLinkRegistry::registerLink(QStringLiteral("corporate_site"), QStringLiteral("http://127.0.0.1:9/portal"));

    openableWebSpace(QStringLiteral("portal"));
    auto window = startWindow(QStringLiteral("portal"));
    QVERIFY(window);
    // With this session the first trigger must not launch the browser; the second one, after the
    // real user is back, must do so. Both write to the same record, which has to hold the address
    // just once.
    UserSession::instance().setWebSpace(QStringLiteral("ghost"), WebSpace());
    window->getForm()->actionVisit_portal->trigger();
    QVERIFY(window->openIdentity(QStringLiteral("portal")));
    window->getForm()->actionVisit_portal->trigger();
    // Polled, because the browser is a separate process and may write its line after the trigger
    // has returned.
    QTRY_COMPARE(readFileBytes(record).trimmed(), QByteArray("http://127.0.0.1:9/portal"));
    // The browser setting is not among those init() resets.
    ApplicationSettings::instance()->setInternetBrowser(QString());
    window->close();
}

// Pairs the object name of an action with the class name of the dialog it must open. A new menu
// command is covered by adding a row; the two explorers share a class because they differ only in
// the page shown.
void tst_MainWindowCommands::menuCommandRunsItsDialogOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("site properties") << "actionSite_properties" << "WebSitePropertiesDlg";
    QTest::newRow("theme editor") << "actionThemeEditor" << "WebThemeEditor";
    QTest::newRow("images explorer") << "actionImages_explorer" << "ResourcesManagerDialog";
    QTest::newRow("files explorer") << "actionFiles_explorer" << "ResourcesManagerDialog";
    QTest::newRow("refresh") << "actionRefresh_all_website" << "StylizedMessageBox";
    QTest::newRow("new site") << "action_newWebSite" << "WebSiteChooserDlg";
    QTest::newRow("publishing information") << "actionEdit_current_user" << "UIWebSiteProperties";
    QTest::newRow("preferences") << "action_Preferences" << "AppPreferencesDialog";
    QTest::newRow("about") << "action_About" << "UIAbout";
}

// A command of the menus reaches its command exactly once: neither lost nor connected twice
// (by name and by hand), each opening the dialog it opens, refused here, and nothing after it.
void tst_MainWindowCommands::menuCommandRunsItsDialogOnce()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    // The row name gives each row its own web space: "site properties" becomes
    // "menus_site_properties". The temporary home is shared by the rows, so one name for all would
    // meet the folder left by the row before.
    const QString user = QStringLiteral("menus_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    openableWebSpace(user);
    auto window = startWindow(user);
    QVERIFY(window);
    auto *command = window->findChild<QAction *>(action);
    QVERIFY(command);
    QVERIFY(command->isEnabled());

    // The dialogs of the start were noted too and would spoil the exact comparison below.
    answers.seen.clear();
    command->trigger();
    // Leaves time for a dialog opened through a queued or delayed call. A lost command then gives
    // an empty list, one connected twice gives the class twice, and a follow-up dialog adds a
    // second name. In the refresh row the message box is answered with Ok, so nothing may follow
    // even an acceptance.
    QTest::qWait(50);
    QCOMPARE(answers.seen, QStringList{dialog});
    window->close();
}

void tst_MainWindowCommands::insertedComponentsCascadeInView_data()
{
    // The scrolled row tells positions relative to the visible area from positions relative to the
    // page: near the page's top, a component would be out of sight there.
    QTest::addColumn<int>("scroll");
    QTest::newRow("page top") << 0;
    QTest::newRow("page scrolled") << 150;
}

void tst_MainWindowCommands::insertedComponentsCascadeInView()
{
    QFETCH(int, scroll);
    openableWebSpace(QStringLiteral("inserter%1").arg(scroll));
    auto window = startWindow(QStringLiteral("inserter%1").arg(scroll));
    QVERIFY(window);
    window->resize(900, 700);
    WysiwygTessalineView *view = window->getView();
    QCoreApplication::processEvents();
    // A scroll bar clamps its value to its maximum. If the page needed only 80, asking for 150
    // would stop at 80, so the range is widened first; a larger one is left as it is.
    view->verticalScrollBar()->setMaximum(std::max(view->verticalScrollBar()->maximum(), scroll));
    view->verticalScrollBar()->setValue(scroll);
    QAction *button = window->getActionRegistry().getAction(QStringLiteral("VrenkDataButton"));
    QAction *text = window->getActionRegistry().getAction(QStringLiteral("VrenkDataText"));
    QVERIFY(button && text);

    QList<QPoint> placed;
    // The order repeats one kind directly and also alternates the two, so a cascade counted
    // separately per kind would be caught putting a text on a button.
    for (QAction *action : {button, button, text, button, text}) {
        // The new component is found by difference: the keys present before the trigger are taken
        // out of those present after it, and exactly one must remain.
        const QStringList before = view->getScene()->components.keys();
        action->trigger();
        QCoreApplication::processEvents();
        QStringList added = view->getScene()->components.keys();
        for (const QString &key : before)
            added.removeAll(key);
        QCOMPARE(added.size(), 1);
        WysiwygComponent *item = view->getScene()->components.value(added.first());
        // The user sees it: it lies inside the canvas as shown.
        const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
        QVERIFY2(visible.contains(item->sceneBoundingRect().topLeft()),
                 qPrintable(QStringLiteral("%1,%2 outside").arg(item->geometry.pos.x()).arg(item->geometry.pos.y())));
        placed << item->geometry.pos;
    }
    // Never exactly on one another.
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j)
            QVERIFY2(placed.at(i) != placed.at(j), qPrintable(QStringLiteral("%1 and %2 on one spot").arg(i).arg(j)));
}

// The include after it brings in moc's code for the Q_OBJECT class declared in this source;
// without it the program would not link.
QV_TEST_MAIN(tst_MainWindowCommands)
#include "tst_MainWindowCommands.moc"
