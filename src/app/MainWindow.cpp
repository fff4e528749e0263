/*
 * Builds the main window around one project, one canvas view and one page panel, and hands its
 * commands to group objects that work on this window. The constructor wires the signals, then
 * queues startApplication, which restores the geometry, has an identity chosen and loads the web
 * space. Later changes of site, page or canvas come back as signals and end in updateSiteActions
 * and refreshSaveState, which decide what the menus allow. Closing goes through closeEvent, where
 * the translation editor or the project can still refuse.
 */
#include "app/MainWindow.h"

#include "app/AppVersionManager.h"
#include "app/ApplicationSettings.h"
#include "app/ComponentInsertion.h"
#include "app/HelpAccess.h"
#include "app/HelpCommands.h"
#include "app/MagneticGridSettings.h"
#include "app/MainWindowCommandGroup.h"
#include "app/PageCommands.h"
#include "app/PublicationCommands.h"
#include "app/SiteBackupCommands.h"
#include "app/SiteCommands.h"
#include "app/SiteOpening.h"
#include "app/ToolCommands.h"
#include "app/ViewCommands.h"
#include "app/WebSpaceCommands.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "inspector/WysiwygInspector.h"
#include "model/MultilanguageSettings.h"
#include "model/WebProject.h"
#include "properties/GlobalPageController.h"
#include "properties/WebPageSelectorControl.h"
#include "publishing/UserSession.h"
#include "util/AsyncImageFactory.h"
#include "util/DvBrowserLauncher.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_MainWindowClass.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QTimer>

// The groups made in the initialiser list receive a window still under construction: setupUi has
// not run and the project and view are not set, so their constructors must not use these through
// the reference.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags())
    , form(new Ui_MainWindowClass)
    , pageCommands(new PageCommands(*this))
    , webSpaceCommands(new WebSpaceCommands(*this))
    , siteOpening(new SiteOpening(*this))
    , siteCommands(new SiteCommands(*this))
    , componentInsertion(new ComponentInsertion(*this, actionRegistry))
    , viewCommands(new ViewCommands(*this))
    , toolCommands(new ToolCommands(*this))
    , backupCommands(new SiteBackupCommands(*this))
{
    form->setupUi(this);
    ApplicationSettings *settings = ApplicationSettings::instance();
    setUnifiedTitleAndToolBarOnMac(true);

    browserLauncher = new DvBrowserLauncher(this);
    // These two groups are made here and not in the initialiser list because they take the
    // launcher created just above.
    publicationCommands.reset(new PublicationCommands(*this, browserLauncher));
    helpCommands.reset(new HelpCommands(*this, browserLauncher));
    connect(browserLauncher, &DvBrowserLauncher::launchFailed, this,
            [this](const QString &address) { publicationCommands->reportBrowserNotStarted(address); });
    setHelpParentWidget(this);
    form->actionVisit_portal->setIcon(QApplication::windowIcon());

    project = new WebProject(this);
    // Has to come before the first rebuildEditMenus and retranslateInterface below, which ask
    // WebProject for the current project and not this window.
    WebProject::setCurrentProject(project);
    pageController = new GlobalPageController(this);

    pagePanel = form->page_panel;
    // The panel gets the address of editedLanguage, and so does the view further down. All three
    // therefore work on one variable, which updateProjectLangInfos changes in place; it must stay
    // a member that lives as long as they use it.
    pagePanel->initialize(project, pageController, &editedLanguage);

    siteSelector = new QComboBox(this);
    siteSelector->hide();
    siteSelector->setMinimumSize(70, 25);
    QFont selectorFont = siteSelector->font();
    selectorFont.setPixelSize(11);
    siteSelector->setFont(selectorFont);
    // Qt emits activated for a choice by the user, not for an index set by code. Filling the list
    // therefore switches no site, while choosing the current entry again does call changeWebSite.
    connect(siteSelector.data(), qOverload<int>(&QComboBox::activated), this, &MainWindow::changeWebSite);
    pagePanel->addWidget(siteSelector);

    view = form->graphicsView;
    view->setupView(this);
    // Where the user left the inspector the last time.
    view->setInspectorPlace(ApplicationSettings::instance()->inspector_position);
    rebuildEditMenus();
    if (WysiwygVrenkScene *scene = view->getSiteScene())
        scene->pagePropertiesAction = form->actionPage_properties;

    connect(pagePanel.data(), &WebPageSelectorControl::langChanged, view.data(),
            &WysiwygTessalineView::onSelectorLangChanged);
    connect(pagePanel.data(), &WebPageSelectorControl::langDialogSettingsRequired, view.data(),
            &WysiwygTessalineView::editPageProperties_langTab);
    connect(form->actionPage_properties, &QAction::triggered, view.data(),
            qOverload<>(&WysiwygTessalineView::editPageProperties));
    view->setLanguageSelection(&editedLanguage);
    connect(view.data(), &WysiwygTessalineView::pagePropertiesChanged, this, &MainWindow::onPageSettingsChanged);
    connect(view.data(), &WysiwygTessalineView::sig_snapShotWebPageChanged, pagePanel.data(),
            &WebPageSelectorControl::refreshWebPage);
    connect(view.data(), &WysiwygView::modified, this, &MainWindow::refreshSaveState);
    // The canvas takes nothing before a page shows on it.
    if (WysiwygVrenkScene *scene = view->getSiteScene())
        scene->setTakesComponents(false);
    connect(view.data(), &WysiwygTessalineView::shownPageChanged, this, &MainWindow::updateSiteActions);

    WebProject::connectEditor(project, this, view);
    connect(project.data(), &WebProject::sig_sendWarning, this, &MainWindow::displayWarning);
    connect(project.data(), &WebProject::sig_page_saved, this, &MainWindow::onPageSaved);
    // This signal is about the site, so the state of the page is asked from the view again;
    // refreshSaveState needs both.
    connect(project.data(), &WebProject::sig_site_modified, this,
            [this] { refreshSaveState(view && view->isModified()); });

    // QSplitter treats these as weights when they do not add up to its width: with 1085 pixels to
    // share, 170 and 2000 become about 85 and 1000, before minimum sizes count.
    form->splitter->setSizes({170, 2000});
    // Keeps QMainWindow from showing its built-in menu for switching tool bars and docks on a
    // right click.
    setContextMenuPolicy(Qt::NoContextMenu);

    // Needs the project's page history and the panel's actions, so it cannot move above their
    // creation.
    connectActions();

    // The grid and the magnetism start as the preferences left them.
    const MagneticGridSettings grid = settings->magneticGridSettings();
    connect(form->actionActivate_magnetic_grid, &QAction::toggled, this,
            [this](bool on) { viewCommands->switchStateMagneticGrid(on); });
    // setChecked emits toggled only when the state differs from the one the form gave the action,
    // so the handler may not run at all. applyMagneticGridSettings below hands the values on in
    // both cases.
    form->actionActivate_magnetic_grid->setChecked(grid.isMagneticGridEnabled());
    connect(form->actionActivate_magnetism_between_elements, &QAction::toggled, this,
            [this](bool on) { viewCommands->switchStateInterComponentAttraction(on); });
    form->actionActivate_magnetism_between_elements->setChecked(grid.isInterComponentAttractionEnabled());
    viewCommands->applyMagneticGridSettings(grid);

    form->actionShow_Undo_History->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+H")));
    connect(form->actionShow_Undo_History, &QAction::triggered, view.data(), &WysiwygView::showUndoHistory);
    connect(form->actionZoom_Initial, &QAction::triggered, this, [this] { viewCommands->showZoomInitial(); });
    connect(form->actionZoom_In, &QAction::triggered, this, [this] { viewCommands->showZoomIn(); });
    connect(form->actionZoom_Out, &QAction::triggered, this, [this] { viewCommands->showZoomOut(); });

    componentInsertion->bindToolBarComponentActions();
    updateWindowStateActions();
    // False, because setupUi has already put the form's texts in place; the call is for what the
    // form does not know, such as the title, the built menus and the enabled states.
    retranslateInterface(false);

    // A zero timer fires from the event loop, so the choice of an identity starts after the
    // constructor has returned and not inside it.
    QTimer::singleShot(0, this, &MainWindow::startApplication);
}

MainWindow::~MainWindow()
{
    // The view and the project outlive the window's commands, which their signals reach.
    if (view)
        disconnect(view.data(), nullptr, this, nullptr);
    // With null for signal and slot, every connection from the project to this window goes,
    // including the lambdas that use the window as their context.
    if (project)
        disconnect(project.data(), nullptr, this, nullptr);
}

WysiwygTessalineView *MainWindow::getView() const
{
    return view.data();
}

WebPageSelectorControl *MainWindow::getPagePanel() const
{
    return pagePanel.data();
}

QComboBox *MainWindow::getSiteSelector() const
{
    return siteSelector.data();
}

// Links the form's actions to the window's methods and groups. It is meant to run once: a second
// call would connect each action twice and run its command twice.
void MainWindow::connectActions()
{
    WebPageHistory &history = project->pageHistory();
    // The history alone decides whether the two arrows are enabled, as pages are visited;
    // updateSiteActions leaves them out.
    connect(&history, &WebPageHistory::enabledPrev, form->actionPrevious_page, &QAction::setEnabled);
    connect(form->actionPrevious_page, &QAction::triggered, this, &MainWindow::goPrev);
    connect(&history, &WebPageHistory::enabledNext, form->actionNext_page, &QAction::setEnabled);
    connect(form->actionNext_page, &QAction::triggered, this, &MainWindow::goNext);

    connect(form->actionUsers_management, &QAction::triggered, this, [this] { webSpaceCommands->changeIdentity(); });
    connect(form->actionEdit_current_user, &QAction::triggered, this, &MainWindow::editCurrentUser);
    connect(form->action_newWebSite, &QAction::triggered, this, &MainWindow::newProject);
    // Quitting sends the close event like the window's own close button, so closeEvent asks the
    // same questions.
    connect(form->actionQuit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    // The lambda drops the checked flag of triggered, which could not be passed as the text that
    // save takes.
    connect(form->actionSave_page, &QAction::triggered, this, [this] { save(); });

    QMenu *pages = form->menuPages_Masters;
    // These actions belong to the panel and are shared with it, so enabling or disabling one there
    // also changes the menu entry. One that does not exist is left out.
    for (QAction *action : {pagePanel->newPageAction(), pagePanel->newTemplateAction(), pagePanel->homePageAction(),
                            pagePanel->removeAction()}) {
        if (action)
            pages->addAction(action);
    }
    // The trees set the shared home-page action by their own items: the menu shows what its
    // entries do to the page shown.
    connect(pages, &QMenu::aboutToShow, pagePanel.data(), &WebPageSelectorControl::updatePageCommands);
    pages->addSeparator();
    pages->addAction(form->actionSave_page);
    pages->addSeparator();
    pages->addAction(form->actionPage_properties);

    connect(form->actionTest_website, &QAction::triggered, this, &MainWindow::previewSite);
    connect(form->actionPublish_Website, &QAction::triggered, this, &MainWindow::webSynchronization);
    connect(form->actionBlogs_comment_management, &QAction::triggered, this,
            &MainWindow::managementCommentsOfBlogsComponents);
    connect(form->actionPut_web_site_as_principal_site, &QAction::triggered, this,
            &MainWindow::putCurrentSiteAsGlobalHomePage);
    connect(form->actionWeb_space_management, &QAction::triggered, this, [this] { toolCommands->manageWebSpace(); });
    connect(form->actionRefresh_all_website, &QAction::triggered, this, &MainWindow::refreshWebSite);
    connect(form->actionImages_explorer, &QAction::triggered, this, [this] { siteCommands->launchImageExplorer(); });
    connect(form->actionFiles_explorer, &QAction::triggered, this, [this] { siteCommands->launchFileExplorer(); });
    // True marks a check the user asked for; startApplication passes false for the automatic one.
    connect(form->actionApplication_update, &QAction::triggered, this,
            [this] { helpCommands->launchCheckingApplicationUpdate(true); });
    connect(form->actionVisit_website, &QAction::triggered, this, &MainWindow::visitCurrentSite);
    connect(form->actionVisit_portal, &QAction::triggered, this, [this] { helpCommands->visitCorporatePortal(); });
    connect(form->action_Preferences, &QAction::triggered, this, [this] { toolCommands->editAppPreferences(); });
    connect(form->action_About, &QAction::triggered, this, [this] { helpCommands->about(); });
    connect(form->actionSite_properties, &QAction::triggered, this, [this] { siteCommands->editWebSiteProperties(); });
    connect(form->actionThemeEditor, &QAction::triggered, this, [this] { siteCommands->editTheme(); });
    connect(form->aTraductor, &QAction::triggered, this, [this] { toolCommands->openTranslationEditor(); });
    connect(form->aHelpSystem, &QAction::triggered, this, [this] { helpCommands->openHelp(); });
    connect(form->aBackupWebSite, &QAction::triggered, this, [this] { backupCommands->backupWebSite(); });
    connect(form->aRestoreWebSite, &QAction::triggered, this, [this] { backupCommands->restoreWebSite(); });
    connect(form->aImportWebSite, &QAction::triggered, this, [this] { backupCommands->importWebSite(); });
}

// Second half of the start, run from the timer set in the constructor. The order matters: the
// window gets its place first, then an identity is chosen, and only with one is a web space
// loaded.
void MainWindow::startApplication()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QByteArray geometry = settings->getWindowGeometry();
    // Empty means that no geometry has been stored, which is taken as the first start.
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    } else {
        // The first time: most of the screen, centred. A desktop without a window manager
        // ignores the maximised state, which alone would leave the form's small size.
        if (const QScreen *where = screen()) {
            // The available area leaves out task bars and docks. With 1920 x 1040 free, the window
            // gets 1728 x 936, centred in that area.
            const QRect available = where->availableGeometry();
            QRect wanted(QPoint(), available.size() * 9 / 10);
            wanted.moveCenter(available.center());
            setGeometry(wanted);
        }
        setWindowState(Qt::WindowMaximized);
    }

    // Without an identity no web space is loaded and the automatic update check does not run
    // either.
    if (!webSpaceCommands->chooseIdentity(true))
        return;
    loadUserWebSpace();

    if (AppVersionManager::isAutomaticCheckDue(settings->getLastSuccessfulUpdateCheck(), QDateTime::currentDateTime()))
        helpCommands->launchCheckingApplicationUpdate(false);
}

// Two parties can refuse: the translation editor before anything is stored, and the project at the
// end. The preferences are saved in between, so they are kept even when the project refuses and
// the window stays open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // The translation editor asks about its changes first; cancelled there, nothing closes.
    if (!toolCommands->closeTranslationEditor()) {
        // An ignored close event keeps the window open and also stops a closeAllWindows call that
        // sent it.
        event->ignore();
        return;
    }
    AsyncImageFactory::release();
    ApplicationSettings *settings = ApplicationSettings::instance();
    // The constructor hands this value back to the view at the next start.
    if (view)
        settings->inspector_position = view->inspectorPlace();
    settings->setWindowGeometry(saveGeometry());
    // The 0 is the version of the layout: Qt's restoreState accepts the data only when given the
    // same number.
    settings->setWindowState(saveState(0));
    settings->save();
    webSpaceCommands->saveCurrentUserSettings();

    // Starts as true so that the window can close when there is no current project to ask.
    bool accepted = true;
    if (WebProject *open = WebProject::currentProject())
        open->closeProject(pageCommands->isSiteSaved() ? 0 : 2, &accepted);

    // The release waits for the project's consent, because after a refusal the user goes on
    // working with the same project and browser launcher.
    if (accepted) {
        releaseBeforeExit();
        closeHelpWindow();
        event->accept();
    } else {
        event->ignore();
    }
}

// Ends what should not outlive the window. When closeEvent calls it, the translation editor has
// already agreed to close, so its answer is not looked at here.
void MainWindow::releaseBeforeExit()
{
    toolCommands->closeTranslationEditor();
    if (browserLauncher)
        browserLauncher->stopProcess();
    if (WebProject *open = WebProject::currentProject())
        open->release();
}

// Combines two sources: the caller tells whether the page has changes, the site is asked here. An
// unchanged page in a modified site thus still shows the mark and allows saving, while a modified
// page without an open site leaves the save action off.
void MainWindow::refreshSaveState(bool pageModified)
{
    const WebProject *open = MainWindowCommandGroup::openSite();
    const bool unsaved = pageModified || (open && open->isSiteModified());
    // Qt shows the mark at the "[*]" that updateWindowTitle puts into the title.
    setWindowModified(unsaved);
    form->actionSave_page->setEnabled(unsaved && open);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

// Works out the enabled states from the present session, site and page, not from what has just
// changed, so callers need not say what happened. There are three conditions: an open site, a
// place for a site in the session, and a page on the canvas.
void MainWindow::updateSiteActions()
{
    const bool open = MainWindowCommandGroup::openSite() != nullptr;
    // Without a site there is nothing to save, test, publish, visit, back up or change; the
    // moderation reads the connection file kept in the open site's folder.
    for (QAction *command : {form->actionBlogs_comment_management, form->actionTest_website,
                             form->actionPublish_Website, form->actionVisit_website, form->actionSite_properties,
                             form->actionImages_explorer, form->actionFiles_explorer, form->actionThemeEditor,
                             form->actionPut_web_site_as_principal_site, form->actionRefresh_all_website,
                             form->aBackupWebSite, form->aRestoreWebSite, form->aImportWebSite})
        command->setEnabled(open);
    // Saving depends on unsaved changes as well as on an open site, so its action is not in the
    // list above.
    refreshSaveState(view && view->isModified());
    // A new site goes into the session's place for one, open or not.
    form->action_newWebSite->setEnabled(UserSession::instance().getCurrentSiteIndex() >= 0);
    if (pagePanel) {
        for (QAction *command : {pagePanel->newPageAction(), pagePanel->newTemplateAction()}) {
            if (command)
                command->setEnabled(open);
        }
    }

    // What acts on a page needs one on the canvas: a page that does not read takes nothing.
    const bool pageShown = open && view && view->currentPage();
    componentInsertion->setInsertionAllowed(pageShown);
    form->actionPage_properties->setEnabled(pageShown);
    if (WysiwygVrenkScene *scene = view ? view->getSiteScene() : nullptr) {
        if (scene->transferLanguagesAction)
            scene->transferLanguagesAction->setEnabled(pageShown);
    }

    // The hint follows the state given to the new-site action above, so this block has to stay
    // after it. When no site can be made, the notice shows without a hint.
    if (view && !open) {
        QString hint;
        if (form->action_newWebSite->isEnabled()) {
            // Menu texts mark their shortcut letter with an ampersand, which has to go in running
            // text: "&Files" becomes "Files". The texts are copies, so the menu itself keeps its
            // shortcut.
            hint = tr("%1 > %2 makes one from a model.")
                       .arg(form->menu_Files->title().remove(QLatin1Char('&')),
                            form->action_newWebSite->text().remove(QLatin1Char('&')));
        }
        view->showNotice(tr("No site is open."), hint);
    }
}

void MainWindow::updateWindowTitle()
{
    const QString application = QCoreApplication::applicationName();
    QString title = application;
    const UserSession &session = UserSession::instance();
    // The index counts from 0 and is negative when the session has no place for a site; index 0 is
    // shown as site 1. Passing all three values to one arg call fills them in a single pass, so a
    // user name that contains "%1" is shown as it is.
    if (session.getCurrentSiteIndex() >= 0) {
        // The modified mark shows as "*" right before the name, or as nothing at all.
        title = QStringLiteral("[*]")
                + tr("%1 \u2013 site %3 (%2)")
                      .arg(application, session.getUserName(), QString::number(session.getCurrentSiteIndex() + 1));
    }
    setWindowTitle(title);
}

// Without a project the tool tip stays as it was. The address depends on the session and the
// project, so the text must be set again when either changes.
void MainWindow::setVisitToolTip()
{
    WebProject *open = WebProject::currentProject();
    if (!open)
        return;
    form->actionVisit_website->setToolTip(
        tr("tooltip_visit_current_site %1").arg(UserSession::instance().getHomePageUrl(*open, false)));
}

// Fills the geometry, edit and insertion menus from the start each time, since their texts follow
// the interface language and the last edit entry follows the site's languages. Anything added to
// these menus elsewhere is lost at the next call.
void MainWindow::rebuildEditMenus()
{
    WebProject *open = WebProject::currentProject();
    WysiwygVrenkScene *scene = view ? view->getSiteScene() : nullptr;

    form->menuDisposition->clear();
    if (scene)
        scene->populateGeometryMenu(form->menuDisposition);

    // QMenu::clear deletes the actions the menu owns, such as its separators, and merely takes out
    // those owned elsewhere, so repeated calls do not pile up entries.
    form->menuEdition->clear();
    if (scene) {
        // Goes first because the lines below ask the scene for its actions by name.
        scene->createActions();
        QMenu *edition = form->menuEdition;
        scene->addAction(edition, QStringLiteral("undo"));
        scene->addAction(edition, QStringLiteral("redo"));
        edition->addSeparator();
        scene->addAction(edition, QStringLiteral("cut"));
        scene->addAction(edition, QStringLiteral("copy"));
        scene->addAction(edition, QStringLiteral("paste"));
        scene->addAction(edition, QStringLiteral("delete"));
        edition->addSeparator();
        scene->addAction(edition, QStringLiteral("duplicate"));
        edition->addSeparator();
        scene->addAction(edition, QStringLiteral("select_all"));
        scene->addAction(edition, QStringLiteral("unselect"));
    }

    componentInsertion->fillInsertionMenu(form->menuInsertion, actionRegistry);

    // The transfer between languages makes sense only in a multilingual site, so
    // updateProjectLangInfos rebuilds the menus when the languages may have changed.
    if (open && open->multilanguage().isMultilanguage() && scene && scene->transferLanguagesAction) {
        form->menuEdition->addSeparator();
        form->menuEdition->addAction(scene->transferLanguagesAction);
    }
}

// Receives the project's warnings through sig_sendWarning. An empty title is replaced by the
// program's name.
void MainWindow::displayWarning(const QString &title, const QString &text)
{
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    StylizedMessageBox::information(nullptr, shownTitle, text, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

// Moves the keyboard focus to the window before the menu opens, away from the field that had it.
// No connect call here names this slot: its name follows Qt's pattern of object and signal for
// automatic connection, so renaming it or the menu would cut the link without an error.
void MainWindow::on_menuEdition_aboutToShow()
{
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::onPageSettingsChanged()
{
    if (pagePanel && view)
        pagePanel->setMultilanguageSwitch(view->isCurrentPageMultilingual());
}

UserSession &MainWindow::userSession()
{
    return UserSession::instance();
}

// The form's texts come first, because retranslateUi puts back its own and the later steps replace
// some of them. updateSiteActions comes last, as its notice quotes the menu texts in the new
// language.
void MainWindow::retranslateInterface(bool alsoForm)
{
    if (alsoForm)
        form->retranslateUi(this);
    rebuildEditMenus();
    updateWindowTitle();
    setVisitToolTip();
    for (QAction *action : {form->actionVrenkDataText, form->actionVrenkDataImage, form->actionVrenkDataPhotoAlbum,
                            form->actionVrenkDataButton}) {
        // The registry knows the components without the "action" prefix of six letters:
        // "actionVrenkDataText" is looked up as "VrenkDataText". An action without a match keeps
        // its tool tip.
        if (QAction *registered = actionRegistry.getAction(action->objectName().mid(6)))
            action->setToolTip(registered->toolTip());
    }
    if (view)
        view->initializeView();
    if (pagePanel)
        pagePanel->retranslate();
    if (siteSelector)
        siteSelector->setToolTip(tr("tooltip_choose_web_site"));
    updateSiteActions();
}

void MainWindow::retranslateApplication(const QString &language)
{
    toolCommands->retranslateApplication(language);
}

// QWidget's method is not virtual: a call through a QWidget pointer skips this one and leaves the
// two window state actions as they were. The same holds for showMaximized.
void MainWindow::showNormal()
{
    QWidget::showNormal();
    updateWindowStateActions();
}

void MainWindow::showMaximized()
{
    QWidget::showMaximized();
    updateWindowStateActions();
}

// Exactly one of the two actions is visible at a time. Only the maximised flag is tested, so other
// state flags set with it make no difference.
void MainWindow::updateWindowStateActions()
{
    const bool maximized = windowState().testFlag(Qt::WindowMaximized);
    form->actionShow_normal->setVisible(maximized);
    form->actionShow_maximized->setVisible(!maximized);
}

void MainWindow::onPageSaved(const QString &)
{
}

// Brings the edited language into line with the site's languages, then the panel, then the menus.
// The language has to be settled first, because the panel and the view read the same variable.
void MainWindow::updateProjectLangInfos()
{
    WebProject *open = WebProject::currentProject();
    if (!open)
        return;
    MultilanguageSettings languages = open->multilanguage();
    if (languages.isMultilanguage()) {
        // With "de" edited and a site in "fr" and "en", "de" is dropped and the site's first
        // language takes its place. A language the site still has is kept, and a site without
        // several languages leaves the variable empty.
        if (!languages.languages().contains(editedLanguage))
            editedLanguage.clear();
        if (editedLanguage.isEmpty())
            editedLanguage = languages.firstLanguage();
    } else {
        editedLanguage.clear();
    }
    if (pagePanel) {
        pagePanel->setMultilanguageSettings(&languages);
        pagePanel->refreshAllIcons();
    }
    rebuildEditMenus();
}

// ---------------------------------------------------------------------------------------------
// The groups' commands as the window's own, for its connections and for the other windows

bool MainWindow::isPageSaved() const
{
    return pageCommands->isPageSaved();
}

bool MainWindow::ensurePageSaved()
{
    return pageCommands->ensurePageSaved();
}

bool MainWindow::save(const QString &consequence)
{
    return pageCommands->save(consequence);
}

void MainWindow::goPrev()
{
    pageCommands->goPrev();
}

void MainWindow::goNext()
{
    pageCommands->goNext();
}

bool MainWindow::checkHostIsSet()
{
    return webSpaceCommands->checkHostIsSet();
}

bool MainWindow::openIdentity(const QString &name, const WebSpace &space)
{
    return webSpaceCommands->openIdentity(name, space);
}

void MainWindow::reloadWebSpace()
{
    webSpaceCommands->reloadWebSpace();
}

bool MainWindow::openIdentity(const QString &name)
{
    return webSpaceCommands->openIdentity(name);
}

bool MainWindow::editCurrentUser()
{
    return webSpaceCommands->editCurrentUser();
}

void MainWindow::loadUserWebSpace(const QString &page)
{
    siteOpening->loadUserWebSpace(page);
}

// Connected to the site selector, so the index is the row the user chose in its list.
void MainWindow::changeWebSite(int index)
{
    siteOpening->changeWebSite(index);
}

bool MainWindow::openWebSite(const QString &path, bool regenerate, bool useInterfaceLanguage)
{
    return siteOpening->openWebSite(path, regenerate, useInterfaceLanguage);
}

// sourceFolder is a reference handed straight on, so a value set by SiteOpening reaches the
// caller.
bool MainWindow::replaceWebSiteContent(QWidget *parent, bool siteIsEmpty, const QString &chosenFolder,
                                       QString &sourceFolder)
{
    return siteOpening->replaceWebSiteContent(parent, siteIsEmpty, chosenFolder, sourceFolder);
}

void MainWindow::newProject()
{
    siteOpening->newProject();
}

int MainWindow::getPendingSiteIndex() const
{
    return siteOpening->getPendingSiteIndex();
}

void MainWindow::editWebSiteProperties(const QString &tabName)
{
    siteCommands->editWebSiteProperties(tabName);
}

void MainWindow::applyWebSiteProperties(const ProjectGeneralSettings &previousGeneral,
                                        const MultilanguageSettings &previousLanguages,
                                        const ProjectGeneralSettings &general,
                                        const MultilanguageSettings &languages)
{
    siteCommands->applyWebSiteProperties(previousGeneral, previousLanguages, general, languages);
}

void MainWindow::onResourcesManager()
{
    siteCommands->onResourcesManager();
}

void MainWindow::putCurrentSiteAsGlobalHomePage()
{
    siteCommands->putCurrentSiteAsGlobalHomePage();
}

void MainWindow::refreshWebSite()
{
    siteCommands->refreshWebSite();
}

void MainWindow::previewSite()
{
    publicationCommands->previewSite();
}

void MainWindow::webSynchronization()
{
    publicationCommands->webSynchronization();
}

void MainWindow::startSynchronization(bool preview)
{
    publicationCommands->startSynchronization(preview);
}

// The request is filled in place; the caller owns it and passes the project to use, which need not
// be this window's member.
void MainWindow::fillPublicationRequest(PublicationRequest &request, WebProject *open) const
{
    publicationCommands->fillPublicationRequest(request, open);
}

void MainWindow::visitCurrentSite()
{
    publicationCommands->visitCurrentSite();
}

// Goes to the same preferences command as the menu entry, which leaves out the argument given as
// true here.
void MainWindow::editBrowserPreferences()
{
    toolCommands->editAppPreferences(true);
}

void MainWindow::retrievePublishedSite(bool ok, const QByteArray &data)
{
    publicationCommands->retrievePublishedSite(ok, data);
}

void MainWindow::openBrowserLater(const QString &address)
{
    publicationCommands->openBrowserLater(address);
}

bool MainWindow::isPreviewMode() const
{
    return publicationCommands->isPreviewMode();
}

bool MainWindow::isVisitCheckRunning() const
{
    return publicationCommands->isVisitCheckRunning();
}

QStringList MainWindow::insertableComponentTypes()
{
    return ComponentInsertion::insertableComponentTypes();
}

// The component to add is known from the action whose signal called this slot. A direct call from
// code has no sender and passes on null.
void MainWindow::addNewComponent()
{
    componentInsertion->addNewComponent(qobject_cast<QAction *>(sender()));
}

void MainWindow::applyPreferences(bool languageChanged, const QString &previousDataFolder,
                                  const FlashVectorisationSettings &previousVectorisation)
{
    toolCommands->applyPreferences(languageChanged, previousDataFolder, previousVectorisation);
}

void MainWindow::managementCommentsOfBlogsComponents()
{
    toolCommands->managementCommentsOfBlogsComponents();
}

QString MainWindow::backupArchiveName(const QString &userName, int siteIndex, const QDateTime &when)
{
    return SiteBackupCommands::backupArchiveName(userName, siteIndex, when);
}

// The clock is set on the class and not on this window's backupCommands, so a replaced clock holds
// for the whole program until it is set again.
void MainWindow::setClock(std::function<QDateTime()> clock)
{
    SiteBackupCommands::setClock(std::move(clock));
}
