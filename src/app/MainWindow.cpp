#include "app/MainWindow.h"

#include "app/AppVersionManager.h"
#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "app/SettingsSaving.h"
#include "app/MagneticGridSettings.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UITessalineBackupManager.h"
#include "app/UserSettings.h"
#include "backup/QtCopyDialog.h"
#include "backup/QtFileCopier.h"
#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "generation/FlashVectorisationSettings.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "inspector/WysiwygInspector.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/GlobalPageController.h"
#include "properties/WebPageSelectorControl.h"
#include "properties/WebSitePropertiesDlg.h"
#include "publishing/EditUserHosting.h"
#include "publishing/HostDefinition.h"
#include "publishing/PublicationRequest.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIBlogCommentsManager.h"
#include "publishing/UIPublisher.h"
#include "publishing/UIWebSiteRedirector.h"
#include "publishing/UserSession.h"
#include "records/OwnerOnlyFile.h"
#include "records/XmlMapping.h"
#include "references/ImageReference.h"
#include "resources/ResourcesManagerDialog.h"
#include "theme/WebSiteGlobalSettings.h"
#include "theme/WebThemeEditor.h"
#include "translator/UITraductor.h"
#include "util/AsyncImageFactory.h"
#include "util/AsyncUrlDownload.h"
#include "util/DvBrowserLauncher.h"
#include "util/FileSystemUtil.h"
#include "util/PreviewServer.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "webspaces/AppPreferencesDialog.h"
#include "webspaces/HttpAuthenticationDlg.h"
#include "webspaces/UIAbout.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "webspaces/WebSpaceManagementDialog.h"
#include "widgets/ColourPalette.h"
#include "widgets/DvAdvancedMessageBox.h"
#include "widgets/ModalRunner.h"
#include "widgets/NamedLinkRegistry.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_MainWindowClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDateTime>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPixmapCache>
#include <QRandomGenerator>
#include <QSplitter>
#include <QStringConverter>
#include <QTextStream>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

const QString kComponentsGroup = QStringLiteral("components_class_v3");

// The project when a site is open in it; the one project object stays current between sites.
WebProject *openSite()
{
    WebProject *project = WebProject::currentProject();
    return project && project->isOpen() ? project : nullptr;
}

// The settings of the session's web space, when it has any; never created here.
UserSettings *sessionUserSettings()
{
    return ApplicationSettings::instance()->getUserSettings(UserSession::instance().getUserName(), false);
}

} // namespace

QStringList MainWindow::insertableComponentTypes()
{
    return {QStringLiteral("VrenkDataImage"),        QStringLiteral("VrenkDataText"),
            QStringLiteral("VrenkDataColorZone"),    QStringLiteral("VrenkDataButton"),
            QStringLiteral("VrenkDataPhotoAlbum"),   QStringLiteral("VrenkDataDynMenu"),
            QStringLiteral("VrenkDataSearchEngine"), QStringLiteral("VrenkDataMarketPlace"),
            QStringLiteral("VrenkDataForm"),         QStringLiteral("VrenkDataSound"),
            QStringLiteral("VrenkDataVideo"),        QStringLiteral("VrenkDataFlash"),
            QStringLiteral("VrenkDataAnchor"),       QStringLiteral("VrenkDataFrame"),
            QStringLiteral("VrenkDataHtml"),         QStringLiteral("VrenkDataCounter")};
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags())
    , form(new Ui_MainWindowClass)
{
    form->setupUi(this);
    ApplicationSettings *settings = ApplicationSettings::instance();
    setUnifiedTitleAndToolBarOnMac(true);

    browserLauncher = new DvBrowserLauncher(this);
    connect(browserLauncher, &DvBrowserLauncher::launchFailed, this, &MainWindow::reportBrowserNotStarted);
    setHelpParentWidget(this);
    form->actionVisit_portal->setIcon(QApplication::windowIcon());

    project = new WebProject(this);
    WebProject::setCurrentProject(project);
    pageController = new GlobalPageController(this);

    pagePanel = form->page_panel;
    pagePanel->initialize(project, pageController, &editedLanguage);

    siteSelector = new QComboBox(this);
    siteSelector->hide();
    siteSelector->setMinimumSize(70, 25);
    QFont selectorFont = siteSelector->font();
    selectorFont.setPixelSize(11);
    siteSelector->setFont(selectorFont);
    connect(siteSelector.data(), qOverload<int>(&QComboBox::activated), this, &MainWindow::changeWebSite);
    pagePanel->addWidget(siteSelector);

    view = form->graphicsView;
    view->setupView(this);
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
    connect(view.data(), &WysiwygView::modified, this, &QWidget::setWindowModified);
    connect(view.data(), &WysiwygView::modified, form->actionSave_page, &QAction::setEnabled);

    WebProject::connectEditor(project, this, view);
    connect(project.data(), &WebProject::sig_sendWarning, this, &MainWindow::displayWarning);
    connect(project.data(), &WebProject::sig_page_saved, this, &MainWindow::onPageSaved);

    form->splitter->setSizes({170, 2000});
    setContextMenuPolicy(Qt::NoContextMenu);

    connectActions();

    // The grid and the magnetism start as the preferences left them.
    const MagneticGridSettings grid = settings->magneticGridSettings();
    connect(form->actionActivate_magnetic_grid, &QAction::toggled, this, &MainWindow::switchStateMagneticGrid);
    form->actionActivate_magnetic_grid->setChecked(grid.isMagneticGridEnabled());
    if (WysiwygScene *scene = view->getScene()) {
        scene->enableGridAttraction(grid.isMagneticGridEnabled(), grid.getMagneticGridStep(),
                                    grid.getMagneticGridSensibility());
    }
    connect(form->actionActivate_magnetism_between_elements, &QAction::toggled, this,
            &MainWindow::switchStateInterComponentAttraction);
    form->actionActivate_magnetism_between_elements->setChecked(grid.isInterComponentAttractionEnabled());
    if (WysiwygScene *scene = view->getScene())
        scene->enableAttractionInterComponents(grid.isInterComponentAttractionEnabled());

    form->actionShow_Undo_History->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+H")));
    connect(form->actionShow_Undo_History, &QAction::triggered, view.data(), &WysiwygView::showUndoHistory);
    connect(form->actionZoom_Initial, &QAction::triggered, this, &MainWindow::showZoomInitial);
    connect(form->actionZoom_In, &QAction::triggered, this, &MainWindow::showZoomIn);
    connect(form->actionZoom_Out, &QAction::triggered, this, &MainWindow::showZoomOut);

    bindToolBarComponentActions();
    updateWindowStateActions();
    retranslateInterface(false);
    updateSiteActions();

    QTimer::singleShot(0, this, &MainWindow::startApplication);
}

MainWindow::~MainWindow() = default;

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

void MainWindow::connectActions()
{
    WebPageHistory &history = project->pageHistory();
    connect(&history, &WebPageHistory::enabledPrev, form->actionPrevious_page, &QAction::setEnabled);
    connect(form->actionPrevious_page, &QAction::triggered, this, &MainWindow::goPrev);
    connect(&history, &WebPageHistory::enabledNext, form->actionNext_page, &QAction::setEnabled);
    connect(form->actionNext_page, &QAction::triggered, this, &MainWindow::goNext);

    connect(form->actionUsers_management, &QAction::triggered, this, &MainWindow::changeIdentity);
    connect(form->actionEdit_current_user, &QAction::triggered, this, &MainWindow::editCurrentUser);
    connect(form->action_newWebSite, &QAction::triggered, this, &MainWindow::newProject);
    connect(form->actionQuit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    connect(form->actionSave_page, &QAction::triggered, this, &MainWindow::save);

    QMenu *pages = form->menuPages_Masters;
    for (QAction *action : {pagePanel->newPageAction(), pagePanel->newTemplateAction(), pagePanel->homePageAction(),
                            pagePanel->removeAction()}) {
        if (action)
            pages->addAction(action);
    }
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
    connect(form->actionWeb_space_management, &QAction::triggered, this, &MainWindow::onManageWebSite);
    connect(form->actionRefresh_all_website, &QAction::triggered, this, &MainWindow::refreshWebSite);
    connect(form->actionImages_explorer, &QAction::triggered, this, &MainWindow::launchImageExplorer);
    connect(form->actionFiles_explorer, &QAction::triggered, this, &MainWindow::launchFileExplorer);
    connect(form->actionApplication_update, &QAction::triggered, this,
            qOverload<>(&MainWindow::launchCheckingApplicationUpdate));
    connect(form->actionVisit_website, &QAction::triggered, this, &MainWindow::visitCurrentSite);
    connect(form->actionVisit_portal, &QAction::triggered, this, &MainWindow::visitCorporatePortal);
    connect(form->action_Preferences, &QAction::triggered, this, &MainWindow::editAppPreferences);
    connect(form->action_About, &QAction::triggered, this, &MainWindow::about);
    connect(form->actionSite_properties, &QAction::triggered, this, qOverload<>(&MainWindow::editWebSiteProperties));

}

// ---------------------------------------------------------------------------------------------
// Start and close

void MainWindow::startApplication()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QByteArray geometry = settings->getWindowGeometry();
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    } else {
        // The first time: most of the screen, centred. A desktop without a window manager
        // ignores the maximised state, which alone would leave the form's small size.
        if (const QScreen *where = screen()) {
            const QRect available = where->availableGeometry();
            QRect wanted(QPoint(), available.size() * 9 / 10);
            wanted.moveCenter(available.center());
            setGeometry(wanted);
        }
        setWindowState(Qt::WindowMaximized);
    }

    if (!chooseIdentity(true))
        return;
    loadUserWebSpace();

    if (AppVersionManager::isAutomaticCheckDue(settings->getLastSuccessfulUpdateCheck(), QDateTime::currentDateTime()))
        launchCheckingApplicationUpdate(false);
}

void MainWindow::launchCheckingApplicationUpdate(bool manual)
{
    // Each check has its own manager; it stays with the window once done.
    auto *manager = new AppVersionManager(this);
    connect(manager, &AppVersionManager::sig_have_to_close_app, this, &MainWindow::onHaveToCloseApp);
    manager->checkForUpdates(manual);
}

void MainWindow::launchCheckingApplicationUpdate()
{
    launchCheckingApplicationUpdate(true);
}

void MainWindow::onHaveToCloseApp()
{
    if (!isPageSaved()) {
        StylizedMessageBox::information(this, windowTitle(),
                                        tr("can't close app to download setup because page is not saved"),
                                        tr("Save the current page and retry."), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        return;
    }
    QDesktopServices::openUrl(QUrl(NamedLinkRegistry::url(QStringLiteral("download_url"))));
    QApplication::closeAllWindows();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    AsyncImageFactory::release();
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (view && view->getInspector())
        settings->inspector_position = view->getInspector()->getLastPosition();
    settings->setWindowGeometry(saveGeometry());
    settings->setWindowState(saveState(0));
    settings->save();
    saveCurrentUserSettings();

    bool accepted = true;
    if (WebProject *open = WebProject::currentProject())
        open->closeProject(isPageSaved() ? 0 : 2, &accepted);

    if (accepted) {
        releaseBeforeExit();
        closeHelpWindow();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::releaseBeforeExit()
{
    if (translationEditor) {
        translationEditor->close();
        delete translationEditor.data();
        destroyHelpWindow();
    }
    if (browserLauncher)
        browserLauncher->stopProcess();
    if (WebProject *open = WebProject::currentProject())
        open->release();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Web space and site

bool MainWindow::chooseIdentity(bool ask)
{
    if (!ask)
        return false;
    bool goOn = true;
    std::unique_ptr<UsersChoiceDlg> dialog(new UsersChoiceDlg(this, &goOn, Qt::WindowFlags()));
    if (view)
        view->hideInspector();
    if (ModalRunner::exec(dialog.get()) != QDialog::Accepted) {
        if (!goOn) {
            UserSession::instance().clear();
            QApplication::closeAllWindows();
        } else if (dialog->siteClosedByRename()) {
            // The rename moved the files of the open site and closed it: a cancel carries on with it.
            if (openIdentity(dialog->nameAfterRenames(UserSession::instance().getUserName())))
                loadUserWebSpace();
        }
        return false;
    }
    return openIdentity(dialog->chosenUser(), dialog->chosenWebSpace());
}

bool MainWindow::openIdentity(const QString &name)
{
    WebSpace space;
    if (UserSettings *settings = ApplicationSettings::instance()->getUserSettings(name, true))
        space.build(name, settings->getCustomConnectionSettings());
    return openIdentity(name, space);
}

bool MainWindow::openIdentity(const QString &name, const WebSpace &space)
{
    if (name.isEmpty())
        return false;
    ApplicationSettings::instance()->setRecentUser(name);
    return UserSession::instance().setWebSpace(name, space);
}

void MainWindow::changeIdentity()
{
    if (!chooseIdentity(true))
        return;
    saveCurrentUserSettings();
    loadUserWebSpace();
}

bool MainWindow::saveCurrentUserSettings()
{
    UserSettings *settings = sessionUserSettings();
    if (!settings)
        return false;
    return settings->save();
}

void MainWindow::loadUserWebSpace()
{
    if (!WebProject::currentProject())
        return;
    const UserSession &session = UserSession::instance();
    const WebSpace &space = session.getWebSpace();
    if (siteSelector) {
        siteSelector->clear();
        for (int i = 0; i < space.getSiteCount(); ++i) {
            WebSiteEntry entry;
            if (space.getSite(i, entry))
                siteSelector->addItem(entry.getName());
        }
        siteSelector->setVisible(space.getSiteCount() > 1);
    }

    ApplicationSettings *app = ApplicationSettings::instance();
    UserSettings *settings = app->getUserSettings(session.getUserName(), true);
    if (!settings)
        return;
    const QString userFolder = settings->getFolder();
    const int readOnly = FileSystemUtil::countReadOnlyFiles(userFolder, true, true);
    if (readOnly > 0) {
        StylizedMessageBox::information(
            nullptr, QString(),
            tr("%1 files are read only in your user path=%2").arg(QString::number(readOnly), userFolder), QString(),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
    const int recent = settings->getRecentWebsiteIndex();
    pendingSiteIndex = -1;
    changeWebSite(recent);
    DvBrowserLauncher::setBrowserProgram(app->getInternetBrowser());
}

void MainWindow::changeWebSite(int index)
{
    if (index < 0 || index >= UserSession::instance().getWebSpace().getSiteCount())
        index = 0;
    if (index == pendingSiteIndex)
        return;
    pendingSiteIndex = index;
    QTimer::singleShot(10, this, &MainWindow::onTimerChangeWebSite);
}

void MainWindow::setVisitToolTip()
{
    WebProject *open = WebProject::currentProject();
    if (!open)
        return;
    form->actionVisit_website->setToolTip(
        tr("tooltip_visit_current_site %1").arg(UserSession::instance().getHomePageUrl(*open, false)));
}

void MainWindow::onTimerChangeWebSite()
{
    if (!WebProject::currentProject())
        return;
    UserSession &session = UserSession::instance();
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(session.getUserName(), true);

    // What the switch changes before the opening, to put back when the user cancels it.
    const int previousSite = session.getCurrentSiteIndex();
    const int previousSelector = siteSelector ? siteSelector->currentIndex() : -1;
    const int previousRecent = settings ? settings->getRecentWebsiteIndex() : -1;
    const QString previousToolTip = form->actionVisit_website->toolTip();
    const bool siteWasOpen = WebProject::currentProject()->isOpen();

    if (settings)
        settings->setRecentWebsiteIndex(pendingSiteIndex);
    if (session.selectSite(pendingSiteIndex)) {
        if (siteSelector)
            siteSelector->setCurrentIndex(pendingSiteIndex);
        setVisitToolTip();
        openingCancelled = false;
        if (!openWebSite(session.getProjectFilePath(), false, false) && openingCancelled && siteWasOpen) {
            // The site of the session must stay the one open in the editor: a later run would
            // otherwise publish this site's files to the other one.
            session.selectSite(previousSite);
            if (siteSelector)
                siteSelector->setCurrentIndex(previousSelector);
            if (UserSettings *again =
                    ApplicationSettings::instance()->getUserSettings(session.getUserName(), true))
                again->setRecentWebsiteIndex(previousRecent);
            form->actionVisit_website->setToolTip(previousToolTip);
            pendingSiteIndex = previousSite;
        }
    }
    updateWindowTitle();
    updateSiteActions();
}

bool MainWindow::openWebSite(const QString &path, bool regenerate, bool useInterfaceLanguage)
{
    QPixmapCache::setCacheLimit(2048);
    QPixmapCache::clear();
    WebProject *open = WebProject::currentProject();
    if (!open)
        return false;
    const ProjectGeneralSettings before = open->generalSettings();

    bool proceed = true;
    open->closeProject(2, &proceed);
    if (!proceed) {
        openingCancelled = true;
        return false;
    }

    form->mainToolBar->setEnabled(false);
    QStringList pages;
    QString unreadable;
    if (open->open(path, true, &unreadable))
        pages = open->getPagesList(WebProject::PageListPages);
    form->mainToolBar->setEnabled(true);
    if (!unreadable.isEmpty()) {
        // A damaged project file stays as it is, for the user to restore: nothing is made or saved over it.
        StylizedMessageBox::information(this, QCoreApplication::applicationName(),
                                        tr("The site cannot be opened: its file %1 cannot be read.")
                                            .arg(QDir::toNativeSeparators(open->projectContext().rootPath()
                                                                          + open->projectFileName())),
                                        unreadable, QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return false;
    }

    if (pages.isEmpty()) {
        const QString folder = open->projectContext().rootPath();
        // Page files that do not load are a damaged site, not an empty one: its replacement is
        // confirmed by the user.
        const bool siteIsEmpty =
            QDir(open->projectContext().pagesPath()).entryList({QStringLiteral("*.wpml")}, QDir::Files).isEmpty();
        open->closeProject(0);
        QString source;
        if (!createNewWebSite(this, siteIsEmpty, source))
            return false;
        if (!open->open(folder, false))
            return false;
        regenerate = true;
        useInterfaceLanguage = true;
        pages = open->getPagesList(WebProject::PageListPages);
    }

    if (regenerate) {
        ProjectGeneralSettings settings = open->generalSettings();
        settings.setHasWebRenderingFlash(before.hasWebRenderingFlash());
        settings.setHasMobileVersion(before.hasMobileVersion());
        open->setGeneralSettings(settings);
    }

    form->mainToolBar->setEnabled(false);
    form->menuBar->setEnabled(false);
    if (!pages.isEmpty()) {
        const QString language = useInterfaceLanguage ? ApplicationSettings::instance()->getApplicationLanguage()
                                                       : open->generalSettings().defaultMessageLanguage();
        std::unique_ptr<ProjectLoaderDialog> loader(
            new ProjectLoaderDialog(this, open, regenerate, language, true));
        ModalRunner::exec(loader.get());
        open->emitProjectLoaded();
        showUnreadComponents(open);
    }

    open = WebProject::currentProject();
    if (!open) {
        form->mainToolBar->setEnabled(true);
        form->menuBar->setEnabled(true);
        return false;
    }
    if (regenerate)
        open->saveProject();

    QString page;
    const QString home = open->projectContext().homePage();
    if (pages.contains(home))
        page = home;
    else if (!pages.isEmpty())
        page = pages.first();

    updateProjectLangInfos();
    if (WebSiteGlobalSettings *global = open->siteGlobalSettings()) {
        setThemePalette(global->harmony().palette);
        global->setPalette(themePalette());
    }
    open->openPage(page, true);

    form->mainToolBar->setEnabled(true);
    form->menuBar->setEnabled(true);
    return true;
}

void MainWindow::showUnreadComponents(WebProject *project)
{
    if (!project)
        return;
    QStringList lines;
    const QStringList names = project->getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
    for (const QString &name : names) {
        const WebPageData *page = project->getPage(name);
        if (page && !page->unreadComponentTypes().isEmpty())
            lines.append(name + QStringLiteral(": ") + page->unreadComponentTypes().join(QStringLiteral(", ")));
    }
    if (lines.isEmpty())
        return;
    StylizedMessageBox::information(this, QCoreApplication::applicationName(),
                                    tr("Some components of these pages could not be read and were left out:"),
                                    lines.join(QLatin1Char('\n')),
                                    tr("Saving such a page removes them from its file."), QDialogButtonBox::Ok,
                                    QDialogButtonBox::Ok);
}

bool MainWindow::createNewWebSite(QWidget *parent, bool siteIsEmpty, QString &sourceFolder)
{
    if (!WebProject::currentProject())
        return false;
    std::unique_ptr<WebSiteChooserDlg> chooser(new WebSiteChooserDlg(parent, tr("title_create_a_new_site")));
    QString chosen;
    if (ModalRunner::exec(chooser.get()) == QDialog::Accepted)
        chosen = chooser->selectedSitePath();
    chooser.reset();
    return replaceWebSiteContent(parent, siteIsEmpty, chosen, sourceFolder);
}

bool MainWindow::replaceWebSiteContent(QWidget *parent, bool siteIsEmpty, const QString &chosenFolder,
                                       QString &sourceFolder)
{
    WebProject *open = WebProject::currentProject();
    if (!open)
        return false;
    const QString siteFolder = open->projectContext().rootPath();
    if (!chosenFolder.isEmpty()) {
        if (!siteIsEmpty) {
            const int answer = StylizedMessageBox::question(
                parent, QCoreApplication::applicationName(), tr("msgbox_confirm_import_project"),
                tr("If you click on \"yes\", the current web site will be permanently deleted."), QString(),
                QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::NoButton);
            if (answer != QDialogButtonBox::Yes)
                return false;
        }
        sourceFolder = chosenFolder;
    }
    if (siteIsEmpty && sourceFolder.isEmpty())
        sourceFolder = ApplicationSettings::getLibrarySitesFolder() + QStringLiteral("empty/");
    if (sourceFolder.isEmpty() || siteFolder.isEmpty())
        return false;

    open->closeProject(0);
    WebProject::removeProjectFolders(siteFolder);
    FileSystemUtil::copyDirectory(sourceFolder, siteFolder, QString());
    return true;
}

void MainWindow::newProject()
{
    QString source;
    if (!createNewWebSite(this, false, source))
        return;
    openWebSite(UserSession::instance().getProjectFilePath(), true, true);
    updateSiteActions();
}

void MainWindow::updateSiteActions()
{
    // The moderation reads the connection file kept in the open site's folder.
    form->actionBlogs_comment_management->setEnabled(openSite() != nullptr);
}

void MainWindow::updateWindowTitle()
{
    const QString application = QCoreApplication::applicationName();
    QString title = application;
    const UserSession &session = UserSession::instance();
    if (session.getCurrentSiteIndex() >= 0) {
        title = QStringLiteral("[*] ")
                + tr("%1 site n\u00B0%3 ( %2 )")
                      .arg(application, session.getUserName(), QString::number(session.getCurrentSiteIndex() + 1));
    }
    setWindowTitle(title);
}

// ---------------------------------------------------------------------------------------------
// Insertion and edit commands

QAction *MainWindow::createComponentAction(QWidget *target, ActionRegistry &registry, const QString &typeName)
{
    QAction *action = registry.getAction(typeName);
    if (!action) {
        action = new QAction(this);
        action->setIcon(QIcon(QStringLiteral(":/icones_components/") + typeName + QStringLiteral(".png")));
        action->setData(QVariant(typeName));
        connect(action, &QAction::triggered, this, &MainWindow::addNewComponent);
        registry.registerAction(typeName, action, kComponentsGroup);
    }

    QString text;
    std::unique_ptr<XmlMapping> instance(XmlMapping::createInstance(typeName));
    auto *data = dynamic_cast<ComponentDataBase *>(instance.get());
    std::unique_ptr<WysiwygModuleGeneric> module(data ? data->createModule() : nullptr);
    if (module) {
        const QByteArray context = module->metaObject()->className();
        text = QCoreApplication::translate(context.constData(), "Component Name");
    }
    if (text.isEmpty() || text == QLatin1String("Component Name"))
        text = QStringLiteral("*") + typeName + QStringLiteral(" *(untranslated)");
    // A kind that the canvas cannot place yet keeps its place in the menus, disabled: its
    // records may already exist, but inserting one would put nothing on the page.
    action->setEnabled(module != nullptr);
    action->setText(text);
    action->setToolTip(tr("Add %1").arg(text));
    if (target)
        target->addAction(action);
    return action;
}

void MainWindow::fillInsertionMenu(QMenu *menu, ActionRegistry &registry)
{
    if (!menu)
        return;
    menu->clear();
    const QStringList types = insertableComponentTypes();
    for (int i = 0; i < types.size(); ++i) {
        createComponentAction(menu, registry, types.at(i));
        if (i == 5 || i == 8 || i == 11)
            menu->addSeparator();
    }
}

void MainWindow::rebuildEditMenus()
{
    WebProject *open = WebProject::currentProject();
    WysiwygVrenkScene *scene = view ? view->getSiteScene() : nullptr;

    form->menuDisposition->clear();
    if (scene)
        scene->populateGeometryMenu(form->menuDisposition);

    form->menuEdition->clear();
    if (scene) {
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

    fillInsertionMenu(form->menuInsertion, actionRegistry);

    if (open && open->multilanguage().isMultilanguage() && scene && scene->transferLanguagesAction) {
        form->menuEdition->addSeparator();
        form->menuEdition->addAction(scene->transferLanguagesAction);
    }
}

void MainWindow::bindToolBarComponentActions()
{
    const QList<QAction *> toolBarActions = form->mainToolBar->actions();
    for (QAction *action : toolBarActions) {
        QAction *registered = actionRegistry.getAction(action->objectName().mid(6));
        if (!registered)
            continue;
        action->setData(registered->data());
        action->setToolTip(registered->toolTip());
        action->setEnabled(registered->isEnabled());
        connect(action, &QAction::triggered, this, &MainWindow::addNewComponent);
    }
    connect(form->actionAddComponent, &QAction::triggered, this, &MainWindow::raiseMenuInsertAllComponents);
}

void MainWindow::addNewComponent()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString type = action->data().toString();
    if (type.isEmpty() || !view)
        return;
    view->addNewComponent(type, action->toolTip());
    view->setFocus(Qt::OtherFocusReason);
}

void MainWindow::raiseMenuInsertAllComponents()
{
    auto *menu = new QMenu(this);
    fillInsertionMenu(menu, actionRegistry);
    ModalRunner::exec(menu, QCursor::pos());
    menu->deleteLater();
}

void MainWindow::displayWarning(const QString &title, const QString &text)
{
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    StylizedMessageBox::information(nullptr, shownTitle, text, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

void MainWindow::on_menuEdition_aboutToShow()
{
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::goPrev()
{
    if (WebProject *open = WebProject::currentProject())
        open->openPage(open->pageHistory().prev(), false);
}

void MainWindow::goNext()
{
    if (WebProject *open = WebProject::currentProject())
        open->openPage(open->pageHistory().next(), false);
}

void MainWindow::switchStateMagneticGrid(bool on)
{
    if (view && view->getScene())
        view->getScene()->enableGridAttraction(on, -1, -1);
    MagneticGridSettings grid = ApplicationSettings::instance()->magneticGridSettings();
    grid.setMagneticGrid(on, -1, -1);
    ApplicationSettings::instance()->setMagneticGridSettings(grid);
}

void MainWindow::switchStateInterComponentAttraction(bool on)
{
    if (view && view->getScene())
        view->getScene()->enableAttractionInterComponents(on);
    MagneticGridSettings grid = ApplicationSettings::instance()->magneticGridSettings();
    grid.setInterComponentAttraction(on);
    ApplicationSettings::instance()->setMagneticGridSettings(grid);
}

void MainWindow::onPageSettingsChanged()
{
    if (pagePanel && view)
        pagePanel->setMultilanguageSwitch(view->isCurrentPageMultilingual());
}

void MainWindow::showZoomInitial()
{
    if (view)
        view->resetZoom();
}

void MainWindow::showZoomIn()
{
    if (view)
        view->zoomIn();
}

void MainWindow::showZoomOut()
{
    if (view)
        view->zoomOut();
}

// ---------------------------------------------------------------------------------------------
// Saving, preview and publication

bool MainWindow::isPageSaved() const
{
    return !view || !view->isModified();
}

bool MainWindow::ensurePageSaved()
{
    if (isPageSaved())
        return true;
    StylizedMessageBox::information(this, windowTitle(), tr("page have to be saved to perform this operation"),
                                    tr("Save the current page and retry."), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
    return false;
}

bool MainWindow::checkHostIsSet()
{
    if (!UserSession::instance().getWebSpace().getHostCode().isEmpty())
        return true;
    StylizedMessageBox::information(this, windowTitle(), tr("Can't do this operation,Host is not set"),
                                    tr("Try setting a host for your web space."), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
    editCurrentUser();
    return false;
}

void MainWindow::save()
{
    WebProject *open = openSite();
    if (!open)
        return;
    if (SitemapIndex *sitemap = open->sitemapIndex())
        sitemap->setBase(UserSession::instance().getPageUrl(*open, false, QString()));
    if (view && view->isModified()) {
        QString current;
        open->savePage(current);
        open->saveProject();
    }
    if (view)
        view->setFocus(Qt::OtherFocusReason);
}

void MainWindow::previewSite()
{
    startSynchronization(true);
}

void MainWindow::webSynchronization()
{
    if (openSite())
        startSynchronization(false);
}

void MainWindow::startSynchronization(bool preview)
{
    previewMode = preview;
    save();
    if (previewMode) {
        ApplicationSettings *settings = ApplicationSettings::instance();
        const QString playerFolder = settings->getFlashPlayerFolder();
        const QString trustFolder = playerFolder + QStringLiteral("#Security/FlashPlayerTrust/");
        const QString trustFile = trustFolder + QStringLiteral("dalvorinthe-local.cfg");
        if (settings->enabled_LocalFlashPlayerTrust) {
            if (QFileInfo(playerFolder).isDir()) {
                FileSystemUtil::mkpath(trustFolder);
                if (QFileInfo(trustFolder).isDir()) {
                    const QString content = settings->getDataFolder();
                    bool same = false;
                    QFile reading(trustFile);
                    if (reading.open(QIODevice::ReadOnly)) {
                        QTextStream in(&reading);
                        in.setEncoding(QStringConverter::System);
                        in.setAutoDetectUnicode(true);
                        same = in.readAll() == content;
                        reading.close();
                    }
                    if (!same) {
                        QFile writing(trustFile);
                        if (writing.open(QIODevice::WriteOnly | QIODevice::Truncate))
                            writing.write(content.toLocal8Bit());
                    }
                }
            }
        } else if (QFileInfo::exists(trustFile)) {
            QFile::remove(trustFile);
        }
    }
    QTimer::singleShot(200, this, &MainWindow::temporized_launchSynchronization);
}

void MainWindow::fillPublicationRequest(PublicationRequest &request, WebProject *open) const
{
    const UserSession &session = UserSession::instance();
    if (!open)
        return;
    request.Preview = previewMode;
    request.WebSiteUrl = session.getHomePageUrl(*open, previewMode);
    request.mUrlWebSpaceRoot = session.getRootInternetAddress();
    request.publishedUrl = session.getPageUrl(*open, false, QString());
    request.webSpace = session.getWebSpace();
    if (!previewMode && request.webSpace.publishesToLocalFolder()) {
        const QString local = request.webSpace.getLocalHomePagePath(session.getCurrentSite());
        request.WebSiteUrl = local;
        request.mUrlWebSpaceRoot = local;
    }
    request.WorkPath = previewMode ? open->projectContext().previewPath() : open->projectContext().distantPath();
    request.User = session.getUserName();
    request.webSite = session.getCurrentSite();
    request.project = open;
}

void MainWindow::temporized_launchSynchronization()
{
    AsyncImageFactory::release();
    WebProject *open = openSite();
    if (!open)
        return;
    if (!previewMode && !checkHostIsSet())
        return;

    // Nothing of the editor may touch the project while the publisher generates the site from it.
    open->blockSignals(true);
    WebProject::setCurrentProject(nullptr);
    auto request = std::make_unique<PublicationRequest>();
    fillPublicationRequest(*request, open);
    std::unique_ptr<UIPublisher> dialog(new UIPublisher(this, request.get()));
    // The site link is followed once the run is over and the project is the editor's again.
    bool launchAfterRun = false;
    connect(dialog.get(), &UIPublisher::openWebSite, this, [&launchAfterRun] { launchAfterRun = true; });
    ModalRunner::exec(dialog.get());
    open->blockSignals(false);
    WebProject::setCurrentProject(open);
    dialog.reset();
    request.reset();
    if (launchAfterRun)
        launchWebSite();
}

// ---------------------------------------------------------------------------------------------
// Interface texts

UserSession &MainWindow::userSession()
{
    return UserSession::instance();
}

void MainWindow::retranslateInterface(bool alsoForm)
{
    if (alsoForm)
        form->retranslateUi(this);
    rebuildEditMenus();
    updateWindowTitle();
    setVisitToolTip();
    for (QAction *action : {form->actionVrenkDataText, form->actionVrenkDataImage, form->actionVrenkDataPhotoAlbum,
                            form->actionVrenkDataButton}) {
        if (QAction *registered = actionRegistry.getAction(action->objectName().mid(6)))
            action->setToolTip(registered->toolTip());
    }
    if (view)
        view->initializeView();
    if (pagePanel)
        pagePanel->retranslate();
    if (siteSelector)
        siteSelector->setToolTip(tr("tooltip_choose_web_site"));
}

void MainWindow::retranslateApplication(const QString &language)
{
    qWarning("trans: %s", language.toLocal8Bit().constData());
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString folder = ApplicationSettings::getLanguagesFolder();
    Translations::setLanguages(Translations::languagesInFolder(folder, QStringLiteral("app_")));
    settings->setApplicationLanguage(language);
    if (WebProject *open = WebProject::currentProject()) {
        if (VersionedData *messages = open->findGeneratedFile(QStringLiteral("common_message_container")))
            messages->touch();
    }
    Translations::reloadTranslations({folder + QStringLiteral("app_"), folder + QStringLiteral("dalvorinthe_"),
                                      folder + QStringLiteral("qt_"), folder + QStringLiteral("qt_help_")});
    Translations::loadTranslations(folder + QStringLiteral("web_"),
                                   Translations::languagesInFolder(folder, QStringLiteral("web_")));
    Translations::setCurrentLanguage(language);
    settings->save();
    retranslateInterface(true);
    // An open manual follows the interface into the new language when it has it.
    setHelpLanguage(language);
}

// ---------------------------------------------------------------------------------------------
// Preferences, user, explorers and window state

void MainWindow::editAppPreferences()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString previousDataFolder = settings->getDataFolder();
    const FlashVectorisationSettings previousVectorisation = settings->flash_vectorisation_settings;
    AppPreferencesDialog dialog(this);
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    applyPreferences(dialog.isLanguageChanged(), previousDataFolder, previousVectorisation);
}

void MainWindow::on_aHelpSystem_triggered()
{
    openHelpWindow();
}

void MainWindow::on_aTraductor_triggered()
{
    if (translationEditor)
        return;
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString languages = ApplicationSettings::getLanguagesFolder();
    const QString workFolder = settings->getDataFolder() + QStringLiteral("~internal/translations/");

    auto *editor = new UITraductor(window());
    translationEditor = editor;
    editor->setPredefinedLanguages({QStringLiteral("pt"), QStringLiteral("es"), QStringLiteral("de"),
                                    QStringLiteral("it")});
    editor->setFilesMask({QStringLiteral("1/4|app_*.ts"), QStringLiteral("2/4|dalvorinthe_*.ts"),
                          QStringLiteral("3/4|qt_help_*.ts"), QStringLiteral("4/4|web_*.ts")});
    editor->setSettingsFilePath(workFolder + QStringLiteral("traductor.xml"));
    editor->setSourcePath(languages + QStringLiteral("references/"));
    editor->setTargetPath(workFolder + QStringLiteral("target/"));
    editor->setQmPath(languages);
    editor->setDeveloperInterface(true);
    editor->setAdvancedInterface(false);
    if (editor->sourceLocale().isEmpty())
        editor->setSourceLocale(settings->getApplicationLanguage());
    editor->initGui();
    editor->show();
}

void MainWindow::about()
{
    if (view)
        view->hideInspector();
    UIAbout dialog(this);
    ModalRunner::exec(&dialog);
}

void MainWindow::applyPreferences(bool languageChanged, const QString &previousDataFolder,
                                  const FlashVectorisationSettings &previousVectorisation)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (view) {
        view->action_unselectAllComponents();
        view->hideInspector();
    }
    if (WebProject *open = openSite()) {
        if (!settings->flash_vectorisation_settings.equals(&previousVectorisation)) {
            if (WebSiteGlobalSettings *global = open->siteGlobalSettings())
                global->touch();
        }
    }
    if (languageChanged)
        retranslateInterface(true);
    if (settings->getDataFolder() != previousDataFolder)
        loadUserWebSpace();
    const MagneticGridSettings grid = settings->magneticGridSettings();
    if (view && view->getScene()) {
        view->getScene()->enableGridAttraction(grid.isMagneticGridEnabled(), grid.getMagneticGridStep(),
                                               grid.getMagneticGridSensibility());
        view->getScene()->enableAttractionInterComponents(grid.isInterComponentAttractionEnabled());
    }
}

bool MainWindow::editCurrentUser()
{
    UserSettings *user = sessionUserSettings();
    if (!user)
        return false;
    const QString formerName = user->getName();
    const bool confirmed = editUserHosting(user, this);
    const QString name = user->getName();
    // A rename has moved the web space's folder and closed its site, confirmed or not.
    if (!confirmed && name == formerName)
        return false;
    if (!openIdentity(name))
        return false;
    ApplicationSettings::instance()->setRecentUser(name);
    loadUserWebSpace();
    return confirmed;
}

void MainWindow::onResourcesManager()
{
    ResourcesManagerDialog::showManager(this, QString());
}

void MainWindow::launchImageExplorer()
{
    ResourcesManagerDialog::showManager(this, QStringLiteral("images"));
}

void MainWindow::launchFileExplorer()
{
    ResourcesManagerDialog::showManager(this, QStringLiteral("files"));
    // Files may have been renamed or removed behind the sheets showing them.
    if (view && view->getInspector())
        view->getInspector()->refreshVisibleSheets();
}

void MainWindow::on_actionThemeEditor_triggered()
{
    WebProject *open = openSite();
    WebSiteGlobalSettings *global = open ? open->siteGlobalSettings() : nullptr;
    if (!global)
        return;
    const ThemeHarmony harmony = global->harmony();
    const GlobalUISettings colours = global->globalUISettings();

    std::unique_ptr<WebThemeEditor> editor(new WebThemeEditor(this));
    editor->setHarmony(harmony);
    editor->setGlobalUISettings(colours);
    if (ModalRunner::exec(editor.get()) != QDialog::Accepted)
        return;

    const ThemeHarmony edited = editor->harmony();
    global->setHarmony(edited);
    const GlobalUISettings editedColours = editor->globalUISettings();
    GlobalUISettings &target = global->globalUISettings();
    for (VrenkColor GlobalUISettings::*member :
         {&GlobalUISettings::color_0, &GlobalUISettings::color_1, &GlobalUISettings::color_2,
          &GlobalUISettings::color_text, &GlobalUISettings::color_button_text,
          &GlobalUISettings::color_button_background_1, &GlobalUISettings::color_close_button_text,
          &GlobalUISettings::color_button_gloss, &GlobalUISettings::color_close_button_background_1,
          &GlobalUISettings::color_close_button_gloss, &GlobalUISettings::tooltip_color_border,
          &GlobalUISettings::tooltip_color_bg1, &GlobalUISettings::tooltip_color_bg2,
          &GlobalUISettings::tooltip_color_text})
        target.*member = editedColours.*member;
    // The generated settings must follow even when nothing was changed in the dialog.
    global->touch();
    setThemePalette(edited.palette);

    if (view) {
        view->refreshPageBackground();
        view->refreshAllComponents();
        if (WysiwygInspector *inspector = view->getInspector())
            inspector->refreshVisibleSheets();
    }
    // A failed write leaves the theme in memory for the next save of the project.
    open->saveProject();
}

void MainWindow::visitCorporatePortal()
{
    if (!sessionUserSettings())
        return;
    if (browserLauncher)
        browserLauncher->openUrl(NamedLinkRegistry::url(QStringLiteral("corporate_site")),
                                 ApplicationSettings::instance()->getInternetBrowser(), false);
}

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

void MainWindow::updateWindowStateActions()
{
    const bool maximized = windowState().testFlag(Qt::WindowMaximized);
    form->actionShow_normal->setVisible(maximized);
    form->actionShow_maximized->setVisible(!maximized);
}

void MainWindow::onPageSaved(const QString &)
{
}

// ---------------------------------------------------------------------------------------------
// Site properties and languages

void MainWindow::applyWebSiteProperties(const ProjectGeneralSettings &previousGeneral,
                                        const MultilanguageSettings &previousLanguages,
                                        const ProjectGeneralSettings &general,
                                        const MultilanguageSettings &languages)
{
    WebProject *open = openSite();
    if (!open)
        return;
    open->setGeneralSettings(general);
    if (WebLibraries *libraries = open->webLibraries())
        libraries->update();
    open->setMultilanguage(languages);

    const QString messages = QStringLiteral("common_message_container");
    bool regenerate = false;
    bool passwordChanged = false;
    if (previousGeneral.accessPassword() != general.accessPassword())
        passwordChanged = true;
    if (!previousLanguages.equals(&languages)) {
        regenerate = true;
        open->touchGeneratedFile(messages);
        if (SitemapIndex *sitemap = open->sitemapIndex())
            sitemap->touch();
    }
    if (previousGeneral.compressXmlDatas() != general.compressXmlDatas()) {
        regenerate = true;
        open->touchGeneratedFile(messages);
        if (WebSiteGlobalSettings *global = open->siteGlobalSettings())
            global->touch();
        if (SearchIndex *index = open->searchIndex())
            index->touch();
    }
    if (!previousGeneral.favicon().equals(&general.favicon())) {
        ImageReference &favicon = open->generalSettings().favicon();
        favicon.setModified(true);
        favicon.setPreferedPubFormat(QStringLiteral("ICO"));
        favicon.setImageSize(QSize(32, 32));
        regenerate = true;
    }
    if (previousGeneral.usePatchFfToOpenLink() != general.usePatchFfToOpenLink()) {
        if (WebSiteGlobalSettings *global = open->siteGlobalSettings())
            global->touch();
    }
    if (!previousGeneral.equals(&general))
        regenerate = true;
    if (previousGeneral.defaultMessageLanguage() != general.defaultMessageLanguage())
        open->touchGeneratedFile(messages);

    if (regenerate || passwordChanged) {
        if (SearchIndex *index = open->searchIndex())
            index->touch();
        if (view) {
            view->setModified(true);
            view->notifySiteSettingsChanged();
        }
    }
    if (regenerate)
        open->markAllPagesModified(true);
    if (passwordChanged)
        open->resaveProtectedPages();
    open->saveProject();
    updateProjectLangInfos();
    if (view) {
        view->refreshAfterLanguageChange();
        view->refreshPageBackground();
        view->reloadPage();
    }
}

void MainWindow::editWebSiteProperties()
{
    editWebSiteProperties(QString());
}

void MainWindow::editWebSiteProperties(const QString &tabName)
{
    save();
    WebProject *open = openSite();
    if (!open)
        return;
    const ProjectGeneralSettings previousGeneral = open->generalSettings();
    const MultilanguageSettings previousLanguages = open->multilanguage();
    const QString language = view ? view->getCurrentLangCode() : QString();
    WebSitePropertiesDlg dialog(this, tabName, previousGeneral, previousLanguages, language);
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    const ProjectGeneralSettings general = dialog.generalSettings();
    const MultilanguageSettings languages = dialog.multilanguageSettings();
    applyWebSiteProperties(previousGeneral, previousLanguages, general, languages);
}

void MainWindow::updateProjectLangInfos()
{
    WebProject *open = WebProject::currentProject();
    if (!open)
        return;
    MultilanguageSettings languages = open->multilanguage();
    if (languages.isMultilanguage()) {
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
// Visiting the published site

void MainWindow::launchWebSite()
{
    WebProject *open = WebProject::currentProject();
    if (!open)
        return;
    if (!previewMode) {
        visitCurrentSite();
        return;
    }
    // The preview opens on the page being edited, in the language edited, without a check.
    WebPageData *page = view ? view->currentPage() : nullptr;
    const QString file = page ? page->getPageFileName(editedLanguage) : QString();
    openBrowserLater(previewAddress(*open, file));
}

QString MainWindow::previewAddress(const WebProject &open, const QString &file)
{
    // Browsers keep no cookies for pages opened from files, and the shop's cart lives in one.
    if (!previewServer)
        previewServer = new PreviewServer(this);
    if (!previewServer->start())
        return UserSession::instance().getPageUrl(open, true, file);
    previewServer->setFolder(open.projectContext().previewPath());
    return previewServer->url(file);
}

void MainWindow::visitCurrentSite()
{
    if (!checkHostIsSet())
        return;
    if (publishedSiteDownload)
        return;
    WebProject *open = WebProject::currentProject();
    if (!open)
        return;
    const UserSession &session = UserSession::instance();
    UserSettings *user = sessionUserSettings();
    if (!user)
        return;
    QString address = session.getHomePageUrl(*open, false);
    const WebSpace space = session.getWebSpace();
    if (!previewMode && space.publishesToLocalFolder()) {
        address = space.getLocalHomePagePath(session.getCurrentSite());
    } else if (!WebSpace::isPublicAddress(session.getRootInternetAddress())) {
        // Without a public address there is nothing to visit: no connection is tried.
        StylizedMessageBox::information(this, windowTitle(), tr("Your site has no public address yet."),
                                        tr("Enter the public address of your web space with "
                                           "Files > Modify publishing information, then publish again."),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }

    publishedSiteDownload = new AsyncUrlDownload(this, SLOT(retrievePublishedSite(bool,QByteArray)), true);
    publishedSiteDownload->setTimeOut(5);
    // A local path is read as a file; an address as typed by the user may lack its scheme.
    const QUrl url = QFileInfo(address).isAbsolute() ? QUrl::fromLocalFile(address) : QUrl::fromUserInput(address);
    publishedSiteDownload->getWithStoredCredentials(url, user->getCredentialStore());
}

void MainWindow::retrievePublishedSite(bool ok, const QByteArray &data)
{
    if (!WebProject::currentProject() || !publishedSiteDownload)
        return;
    const QString address = publishedSiteDownload->urlString();
    const bool unauthorized = publishedSiteDownload->isUnauthorized();
    const UserSession &session = UserSession::instance();
    UserSettings *user = sessionUserSettings();
    if (!user)
        return;

    if (unauthorized) {
        std::unique_ptr<HttpAuthenticationDlg> dialog(
            new HttpAuthenticationDlg(this, QUrl(address), session.getUserName()));
        if (ModalRunner::exec(dialog.get()) == QDialog::Accepted)
            QTimer::singleShot(100, this, &MainWindow::visitCurrentSite);
        return;
    }

    const int zero = data.indexOf('\0');
    const QString text = QString::fromLatin1(zero >= 0 ? data.left(zero) : data);
    if (ok && text.contains(WebPageData::generatorMarker())) {
        openBrowserLater(address);
        return;
    }

    QString message = tr("your site seem unavailable, check your connexion or publish");
    const SitePublicationSettings &own = user->getCustomConnectionSettings();
    bool customPath = !own.hasPredefinedHost();
    if (!customPath) {
        loadHostDefinitions();
        HostDefinition host;
        customPath = findHostDefinition(own.host_code, host) && host.containsCustomPathPlaceholder();
    }
    if (customPath)
        message = tr("your site seem unavailable,check your custom path %1, check your connexion or publish")
                      .arg(address);
    QPointer<DvAdvancedMessageBox> box =
        new DvAdvancedMessageBox(this, QCoreApplication::applicationName(), message,
                                 QCoreApplication::translate("QDialogButtonBox", "Close"),
                                 tr("Nevermind, i want try to launch my web site"));
    const int answer = ModalRunner::exec(box);
    // The box releases itself when its window closes; an answer given without closing it leaves it here.
    if (box)
        box->deleteLater();
    if (answer == 1)
        openBrowserLater(address);
}

void MainWindow::openBrowserLater(const QString &address)
{
    urlToOpen = address;
    QTimer::singleShot(200, this, &MainWindow::slot_temporizedOpeningBrowser);
}

void MainWindow::slot_temporizedOpeningBrowser()
{
    if (!sessionUserSettings())
        return;
    const QString program = ApplicationSettings::instance()->getInternetBrowser();
    if (browserLauncher && browserLauncher->openUrl(urlToOpen, program, false))
        return;
    reportBrowserNotStarted(urlToOpen);
}

void MainWindow::reportBrowserNotStarted(const QString &address)
{
    // The user can still open the page by hand: say where it is.
    const QUrl url(address);
    const QString shown = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : address;
    StylizedMessageBox::information(nullptr, QString(), tr("error_launch_navigator"),
                                    tr("The page is %1").arg(shown),
                                    tr("Try to change settings in the application preferences."),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    // The browser is chosen in the preferences.
    form->action_Preferences->trigger();
}

// ---------------------------------------------------------------------------------------------
// Site refresh, principal site and blog comments

void MainWindow::refreshWebSite()
{
    if (!ensurePageSaved())
        return;
    WebProject *open = openSite();
    if (!open)
        return;
    const int answer = StylizedMessageBox::question(
        this, tr("Need confirmation..."), tr("Are you sure you want to refresh your Web site ?"),
        tr("It will be totally regenerated."), QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
        QDialogButtonBox::NoButton);
    if (answer != QDialogButtonBox::Yes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    open->refreshWebSite();
    open->saveProject();
    if (view)
        view->reloadPage();
    QApplication::restoreOverrideCursor();
}

void MainWindow::putCurrentSiteAsGlobalHomePage()
{
    if (!checkHostIsSet())
        return;
    const UserSession &session = UserSession::instance();
    std::unique_ptr<UIWebSiteRedirector> redirector(
        new UIWebSiteRedirector(session.getCurrentSite(), session.getWebSpace(), this));
    ModalRunner::exec(redirector.get());
}

void MainWindow::onManageWebSite()
{
    if (!checkHostIsSet())
        return;
    const UserSession &session = UserSession::instance();
    std::unique_ptr<WebSpaceManagementDialog> manager(
        new WebSpaceManagementDialog(this, session.getWebSpace(), session.getCurrentSite()));
    ModalRunner::exec(manager.get());
}

void MainWindow::managementCommentsOfBlogsComponents()
{
    if (!openSite())
        return;
    const QString allBlogs;
    const UserSession &session = UserSession::instance();
    std::unique_ptr<UIBlogCommentsManager> manager(
        new UIBlogCommentsManager(this, session.getUserName(), session.getCurrentSite(), allBlogs));
    ModalRunner::exec(manager.get());
}

// ---------------------------------------------------------------------------------------------
// Site backup, restore and import

namespace {

std::function<QDateTime()> &backupClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QString withTrailingSlash(const QString &path)
{
    return path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString currentSiteKey()
{
    return QStringLiteral("site") + QString::number(UserSession::instance().getCurrentSiteIndex());
}

const QString kConnexionSettingsFile = QStringLiteral("connexion_settings.xml");
const QString kConnexionSettingsTag = QStringLiteral("ConnexionSettings");

// The canonical spelling of an existing folder, ending with "/".
QString canonicalFolder(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return withTrailingSlash(canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical);
}

// True when one folder is the other or lies inside it: copying one onto the other would destroy the site.
bool foldersOverlap(const QString &first, const QString &second)
{
    const QString a = canonicalFolder(first);
    const QString b = canonicalFolder(second);
    return a.startsWith(b) || b.startsWith(a);
}

// False only when the file is there and stays there.
bool removeConnexionSettingsFile(const QString &path)
{
    return !(QFileInfo::exists(path) || QFileInfo(path).isSymLink()) || QFile::remove(path);
}

// A new empty hidden folder beside the given one, on the same disk so that it can be renamed into
// its place; empty when none could be made.
QString makeSiblingFolder(const QString &folder, const QString &tag)
{
    const QFileInfo info(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') + tag
                                  + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36);
        if (QDir().mkdir(candidate))
            return candidate;
    }
    return QString();
}

// Copies the site folder into an empty one, leaving out what an import replaces: the entries lying
// directly in the content folders. Links are copied as links, never followed.
bool copySiteForImport(const QString &source, const QString &destination, const QString &relative = QString())
{
    static const QStringList contentFolders{QStringLiteral("resources/tessaline_files"), QStringLiteral("resources/images"),
                                            QStringLiteral("web_pages"), QStringLiteral("web_pages/snaps"),
                                            QStringLiteral("$distant"), QStringLiteral("$preview")};
    const bool content = contentFolders.contains(relative);
    bool copied = true;
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const QString target = destination + QLatin1Char('/') + name;
        if (entry.isSymLink()) {
            if (!content && !QFile::link(entry.symLinkTarget(), target))
                copied = false;
        } else if (entry.isDir()) {
            const QString path = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
            if (!QDir().mkdir(target) || !copySiteForImport(entry.absoluteFilePath(), target, path))
                copied = false;
        } else if (!content && !QFile::copy(entry.absoluteFilePath(), target)) {
            copied = false;
        }
    }
    return copied;
}

} // namespace

QString MainWindow::backupArchiveName(const QString &userName, int siteIndex, const QDateTime &when)
{
    return userName + QStringLiteral("_site%1").arg(siteIndex + 1)
           + when.toString(QStringLiteral("_yyyy-MM-dd-(hh'h'mm)")) + QStringLiteral(".zip");
}

void MainWindow::setClock(std::function<QDateTime()> clock)
{
    backupClock() = std::move(clock);
}

void MainWindow::on_aBackupWebSite_triggered()
{
    if (view)
        view->hideInspector();
    WebProject *open = openSite();
    if (!open)
        return;
    save();
    open->saveProject();

    const QString siteFolder = open->projectContext().rootPath();
    const QString documents = withTrailingSlash(standardFolder(0));
    UserSettings *settings = sessionUserSettings();
    if (!settings)
        return;
    const QString siteKey = currentSiteKey();
    const QDateTime now = backupClock() ? backupClock()() : QDateTime::currentDateTime();
    const QString archiveName =
        backupArchiveName(settings->getName(), UserSession::instance().getCurrentSiteIndex(), now);

    QString folder = settings->getSiteBackupFolder(siteKey);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        folder.clear();
    if (folder.isEmpty())
        folder = documents;
    folder = withTrailingSlash(folder);

    const QString archive = ModalRunner::getSaveFileName(this, tr("Choose a filename for your backup"),
                                                         folder + archiveName, tr("Zip Files (*.zip)"));
    if (archive.isEmpty())
        return;
    settings->setSiteBackupFolder(siteKey, withTrailingSlash(QFileInfo(archive).absolutePath()));
    settings->save();

    QStringList forbidden;
    for (const char *name : {"tessaline", "tessaline2", "tessaline3", "quorvastelle"})
        forbidden << documents + QLatin1String(name);
    const QString applications = standardFolder(2);
    if (!applications.isEmpty() && applications != QLatin1String("/"))
        forbidden << applications;
    // An archive written inside the site would be packed into itself.
    forbidden << siteFolder;

    const SitePublicationSettings connection = settings->getCustomConnectionSettings();
    const QString settingsFile = siteFolder + kConnexionSettingsFile;
    if (connection.hasHostCode()) {
        StylizedMessageBox box(this, QPixmap(QStringLiteral(":/images/infos.png")),
                               tr("Do you want to continue the backup?"), QString(), QString());
        box.setWindowTitle(QString());
        auto *keepSettings = new QCheckBox(tr("Save the connexion settings."), &box);
        keepSettings->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));
        keepSettings->setChecked(open->generalSettings().saveCustomSettingsOnBackup());
        if (auto *grid = qobject_cast<QGridLayout *>(static_cast<QWidget &>(box).layout()))
            grid->addWidget(keepSettings, 3, 1, 1, 1);
        box.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        box.setDefaultButton(QDialogButtonBox::Yes);
        box.adjustSize();
        box.resize(box.width() + QPixmap(QStringLiteral(":/images/infos.png")).width(), box.height());
        // The dialog's result is Accepted or Rejected; the button tells Yes from No.
        ModalRunner::exec(&box);
        if (box.clickedStandardButton() != QDialogButtonBox::Yes)
            return;
        ProjectGeneralSettings general = open->generalSettings();
        general.setSaveCustomSettingsOnBackup(keepSettings->isChecked());
        open->setGeneralSettings(general);
        open->saveProject();
        if (keepSettings->isChecked()) {
            SitePublicationSettings copy = connection;
            QString error;
            if (!saveToOwnerOnlyFile(copy, settingsFile, kConnexionSettingsTag, &error))
                qWarning("Can't backup connexion settings: %s - %s", qPrintable(settingsFile), qPrintable(error));
        }
    }

    {
        UITessalineBackupManager manager(siteFolder, archive, 0, this, nullptr, nullptr);
        manager.setSourceLocked(true);
        manager.setTargetLocked(true);
        manager.setForbiddenFolders(forbidden);
        manager.setExcludedPathText(QStringLiteral("$"));
        ModalRunner::exec(&manager);
    }
    if (!removeConnexionSettingsFile(settingsFile))
        qWarning("Can't remove temp cnnexion settings file: %s", qPrintable(settingsFile));
}

void MainWindow::on_aRestoreWebSite_triggered()
{
    if (view)
        view->hideInspector();
    WebProject *open = openSite();
    if (!open)
        return;
    const QString siteFolder = open->projectContext().rootPath();
    const QString proposal = QDir(siteFolder).dirName() + QStringLiteral(".zip");
    const QString siteKey = currentSiteKey();
    UserSettings *settings = sessionUserSettings();
    if (!settings)
        return;
    QString folder = settings->getSiteBackupFolder(siteKey);
    if (folder.isEmpty())
        folder = settings->getBackupFolder();
    folder = withTrailingSlash(folder);

    const QString archive = ModalRunner::getOpenFileName(this, tr("Select the backup to restore"),
                                                         folder + proposal, tr("Zip Files (*.zip)"));
    if (archive.isEmpty())
        return;
    settings->setSiteBackupFolder(siteKey, withTrailingSlash(QFileInfo(archive).absolutePath()));
    settings->save();

    if (StylizedMessageBox::question(this, getApplicationName(), tr("msgbox_confirm_import_project"),
                                     tr("If you click on \"yes\", the current web site will be permanently deleted."),
                                     QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
                                     QDialogButtonBox::NoButton)
        != QDialogButtonBox::Yes)
        return;

    ApplicationSettings *applicationSettings = ApplicationSettings::instance();
    const QString temporary = applicationSettings->getDataFolder() + QStringLiteral("~temp/tessaline_tmp/");
    if (!FileSystemUtil::removeDirectory(temporary, true)) {
        StylizedMessageBox::information(this, getApplicationName(), tr("Can't delete tmp path"), QString(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    {
        UITessalineBackupManager manager(archive, temporary, 1, this, open, this);
        manager.setSourceLocked(true);
        manager.setTargetLocked(true);
        ModalRunner::exec(&manager);
    }
    applyConnexionSettingsFile(siteFolder + kConnexionSettingsFile, settings, applicationSettings);
    updateSiteActions();
}

void MainWindow::on_aImportWebSite_triggered()
{
    if (view)
        view->hideInspector();
    WebProject *open = openSite();
    if (!open)
        return;
    const QString siteFolder = open->projectContext().rootPath();
    const QString siteKey = currentSiteKey();
    UserSettings *settings = sessionUserSettings();
    if (!settings)
        return;
    QString folder = settings->getSiteBackupFolder(siteKey);
    if (folder.isEmpty())
        folder = settings->getBackupFolder();

    QString chosen = ModalRunner::getExistingDirectory(this, tr("select a folder to get your site backup"), folder);
    if (chosen.isEmpty())
        return;
    chosen = withTrailingSlash(chosen);

    // Clearing the site and copying the folder onto it would destroy both when they overlap.
    if (siteFolder.isEmpty() || foldersOverlap(chosen, siteFolder)) {
        StylizedMessageBox::information(
            this, QString(), Translations::translateText("UIBackupManager", "this folder %1 is forbidden").arg(chosen),
            Translations::translateText("UIBackupManager", "Please choose a valid folder."), QString(),
            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }

    {
        std::unique_ptr<WebProject> check(new WebProject(nullptr));
        if (!check->open(chosen, false)) {
            StylizedMessageBox::information(this, getApplicationName(), tr("novalid_selected_project"),
                                            tr("The project will not be imported because it's invalid."), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return;
        }
    }

    if (StylizedMessageBox::question(this, getApplicationName(), tr("msgbox_confirm_import_project"),
                                     tr("If you click on \"yes\", the current web site will be permanently deleted."),
                                     QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
                                     QDialogButtonBox::NoButton)
        != QDialogButtonBox::Yes)
        return;

    // The imported site is put together in a new folder beside the site and only swapped in once
    // complete, so that a cancelled or failed import leaves the open site as it was.
    const QString site = QDir::cleanPath(siteFolder);
    const QString fresh = makeSiblingFolder(site, QStringLiteral("import"));
    const auto importFailed = [&](const QString &folder) {
        StylizedMessageBox::information(this, getApplicationName(), tr("The web site could not be imported."),
                                        tr("Can't write in the folder %1").arg(QDir::toNativeSeparators(folder)),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    };
    if (fresh.isEmpty() || !copySiteForImport(site, fresh)) {
        if (!fresh.isEmpty())
            FileSystemUtil::removeDirectory(fresh, true);
        importFailed(QFileInfo(site).absolutePath());
        return;
    }
    const QString freshFolder = fresh + QLatin1Char('/');
    WebProject::removeProjectFolders(freshFolder);
    QStringList files;
    FileSystemUtil::listFiles(chosen, files, true, nullptr, QString());
    bool completed = true;
    {
        QtFileCopier copier(this);
        QtCopyDialog dialog(&copier, this);
        dialog.setAutoClose(true);
        // The copier's end may still accept the dialog after a cancel: the cancel is what counts.
        bool cancelled = false;
        connect(&dialog, &QDialog::rejected, this, [&cancelled] { cancelled = true; });
        int queued = 0;
        for (const QString &path : std::as_const(files)) {
            FileSystemUtil::mkpath(freshFolder + path);
            if (copier.copy(chosen + path, freshFolder + path, QtFileCopier::NeverAsk) >= 0)
                ++queued;
        }
        // Without a copy the copier never reports that it is done.
        if (queued > 0)
            completed = ModalRunner::exec(&dialog) == QDialog::Accepted && !cancelled;
        if (!completed && copier.state() != QtFileCopier::Idle) {
            // The file being copied is let finish before the new folder goes.
            QEventLoop stopping;
            connect(&copier, &QtFileCopier::done, &stopping, &QEventLoop::quit);
            QTimer::singleShot(30000, &stopping, &QEventLoop::quit);
            stopping.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (!completed) {
        FileSystemUtil::removeDirectory(fresh, true);
        return;
    }

    // The old copy is set aside, the new one moved in, and the old one deleted only then.
    open->closeProject(0);
    const QString aside = UITessalineBackupManager::asideFolder(siteFolder);
    const bool asideTaken = QFileInfo::exists(aside) || QFileInfo(aside).isSymLink();
    if (asideTaken || !QDir().rename(site, aside)) {
        FileSystemUtil::removeDirectory(fresh, true);
        importFailed(asideTaken ? aside : site);
        openWebSite(siteFolder, false, false);
        updateSiteActions();
        return;
    }
    if (!QDir().rename(fresh, site)) {
        QDir().rename(aside, site);
        FileSystemUtil::removeDirectory(fresh, true);
        importFailed(site);
        openWebSite(siteFolder, false, false);
        updateSiteActions();
        return;
    }
    if (!FileSystemUtil::removeDirectory(aside, true))
        qWarning("Can't remove the old copy of the site: %s", qPrintable(aside));

    openWebSite(siteFolder, true, false);
    ApplicationSettings *applicationSettings = ApplicationSettings::instance();
    applyConnexionSettingsFile(siteFolder + kConnexionSettingsFile, settings, applicationSettings);
    settings->setSiteBackupFolder(siteKey, chosen);
    settings->save();
    updateSiteActions();
}

void MainWindow::applyConnexionSettingsFile(const QString &path, UserSettings *userSettings,
                                            ApplicationSettings *applicationSettings)
{
    if (!QFileInfo::exists(path))
        return;
    SitePublicationSettings carried;
    if (carried.loadFromFile(path, kConnexionSettingsTag) && userSettings
        && !carried.equals(&userSettings->getCustomConnectionSettings())) {
        const int answer = StylizedMessageBox::question(
            this, QString(),
            tr("The backup connexion settings are different than the current one, do you want to update it?"),
            QString(), QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton);
        if (answer == QDialogButtonBox::Yes) {
            userSettings->setCustomConnectionSettings(carried);
            if (saveUserSettings(userSettings, this) && applicationSettings)
                saveApplicationSettings(this);
        }
    }
    if (!removeConnexionSettingsFile(path))
        qWarning("Can't remove temp connexion settings file: %s", qPrintable(path));
}
