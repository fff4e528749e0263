/*
 * Opens the sites of the session's web space and replaces a site's content by a library site. A
 * switch goes from loadUserWebSpace() or changeWebSite() through a short timer to
 * onTimerChangeWebSite(), which selects the site in the session and calls openWebSite(). The
 * requested index waits in pendingSiteIndex and the requested page in pageToShow, while
 * openingCancelled tells the timer step that a failed opening was the user's refusal and must be
 * rolled back. A site without pages is led to the library chooser, and replaceContent() then
 * exchanges the folder while the project is closed, so the caller has to open it again afterwards.
 */
#include "app/SiteOpening.h"

#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UITessalineBackupManager.h"
#include "app/UserSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "shop/MarketOptions.h"
#include "theme/WebSiteGlobalSettings.h"
#include "util/DvBrowserLauncher.h"
#include "util/FileSystemUtil.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/ColourPalette.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_MainWindowClass.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPixmapCache>
#include <QTimer>
#include <QToolBar>

#include <memory>
#include <utility>

SiteOpening::SiteOpening(MainWindow &window)
    : MainWindowCommandGroup(window)
{
}

// Fills the site selector, warns about unreadable settings and read-only files, then asks for the
// most recently used site. The warnings stop nothing, but without a settings object no site is
// requested. The opening itself comes later, from the timer, so this returns before any site has
// changed.
void SiteOpening::loadUserWebSpace(const QString &page)
{
    if (!WebProject::currentProject())
        return;
    // Kept in a member because the opening happens after this method has returned; openWebSite()
    // takes it from there.
    pageToShow = page;
    const UserSession &session = UserSession::instance();
    const WebSpace &space = session.getWebSpace();
    if (QComboBox *siteSelector = window.getSiteSelector()) {
        siteSelector->clear();
        for (int i = 0; i < space.getSiteCount(); ++i) {
            WebSiteEntry entry;
            if (space.getSite(i, entry))
                siteSelector->addItem(entry.getName());
        }
        // With a single site there is nothing to choose, so the selector shows only from two sites
        // on.
        siteSelector->setVisible(space.getSiteCount() > 1);
    }

    ApplicationSettings *app = ApplicationSettings::instance();
    UserSettings *settings = app->getUserSettings(session.getUserName(), true);
    if (!settings)
        return;
    if (!settings->unreadableReason().isEmpty()) {
        StylizedMessageBox::information(
            &window, QCoreApplication::applicationName(),
            tr("The settings of this web space cannot be read: %1")
                .arg(QDir::toNativeSeparators(UserSettings::getSettingsFilePath(session.getUserName()))),
            settings->unreadableReason(),
            tr("The file is kept as it is. Until it is mended, the web space opens with default settings, "
               "which are not saved."),
            QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    }
    const QString userFolder = settings->getFolder();
    const int readOnly = FileSystemUtil::countReadOnlyFiles(userFolder, true, true);
    if (readOnly > 0) {
        StylizedMessageBox::information(
            nullptr, QString(),
            tr("%1 files are read only in your user path=%2").arg(QString::number(readOnly), userFolder), QString(),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
    const int recent = settings->getRecentWebsiteIndex();
    // Forgets the last request, so that changeWebSite() does not drop this one as a duplicate.
    // With site 2 open and 2 as the recent index, the reload would otherwise do nothing.
    pendingSiteIndex = -1;
    changeWebSite(recent);
    DvBrowserLauncher::setBrowserProgram(app->getInternetBrowser());
}

// Only notes the index and starts the timer. An index out of range becomes 0: with three sites, 5
// and -1 both ask for the first one.
void SiteOpening::changeWebSite(int index)
{
    if (index < 0 || index >= UserSession::instance().getWebSpace().getSiteCount())
        index = 0;
    if (index == pendingSiteIndex)
        return;
    pendingSiteIndex = index;
    // The index is not captured: the timer step reads pendingSiteIndex when it fires, so a later
    // request made within the 10 ms wins. With the window as context object, Qt drops the call if
    // the window is destroyed first.
    QTimer::singleShot(10, &window, [this] { onTimerChangeWebSite(); });
}

// Selects the pending site in the session and opens it. The session, selector, recent index and
// tooltip are changed before the opening, so each old value is read first and put back if the user
// cancels.
void SiteOpening::onTimerChangeWebSite()
{
    if (!WebProject::currentProject())
        return;
    UserSession &session = UserSession::instance();
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(session.getUserName(), true);

    // What the switch changes before the opening, to put back when the user cancels it.
    const int previousSite = session.getCurrentSiteIndex();
    QComboBox *siteSelector = window.getSiteSelector();
    const int previousSelector = siteSelector ? siteSelector->currentIndex() : -1;
    const int previousRecent = settings ? settings->getRecentWebsiteIndex() : -1;
    const QString previousToolTip = form()->actionVisit_website->toolTip();
    // Must be read before openWebSite(), which closes the project. With no site open beforehand
    // there is nothing to go back to, and the new selection stays.
    const bool siteWasOpen = WebProject::currentProject()->isOpen();

    if (settings)
        settings->setRecentWebsiteIndex(pendingSiteIndex);
    if (session.selectSite(pendingSiteIndex)) {
        if (siteSelector)
            siteSelector->setCurrentIndex(pendingSiteIndex);
        window.setVisitToolTip();
        openingCancelled = false;
        // Rolls back only on a refusal by the user. A site that fails to open for another reason
        // stays selected, since the previous one has been closed by then.
        if (!openWebSite(session.getProjectFilePath(), false, false) && openingCancelled && siteWasOpen) {
            // The site of the session must stay the one open in the editor: a later run would
            // otherwise publish this site's files to the other one.
            session.selectSite(previousSite);
            if (siteSelector)
                siteSelector->setCurrentIndex(previousSelector);
            // Looked up again, so that nothing depends on the earlier pointer having outlived the
            // opening and its dialogs.
            if (UserSettings *again =
                    ApplicationSettings::instance()->getUserSettings(session.getUserName(), true))
                again->setRecentWebsiteIndex(previousRecent);
            form()->actionVisit_website->setToolTip(previousToolTip);
            // Lets the user ask for the refused site again: after cancelling a switch from site 0
            // to site 2, a pending index still at 2 would make changeWebSite(2) return at once.
            pendingSiteIndex = previousSite;
        }
    }
    // openWebSite() has already taken the page if it ran; this drops it when selectSite() failed,
    // so that it cannot turn up in a later opening.
    pageToShow.clear();
    window.updateWindowTitle();
    window.updateSiteActions();
}

namespace {

// Runs its function when the scope ends, however it ends.
template<class Function>
class AtScopeEnd
{
public:
    explicit AtScopeEnd(Function function)
        : function(std::move(function))
    {
    }
    // Runs on every return of the enclosing function. A destructor is noexcept by default, so an
    // exception leaving the function would end the program.
    ~AtScopeEnd() { function(); }
    // A copy would run the function a second time when it is destroyed.
    AtScopeEnd(const AtScopeEnd &) = delete;
    AtScopeEnd &operator=(const AtScopeEnd &) = delete;

private:
    Function function;
};

// A place for a site that holds nothing yet: no folder, or an empty one.
bool isEmptyPlace(const QString &folder)
{
    const QDir dir(folder);
    // Hidden and system files count as content, so a folder holding just one of them is not empty
    // and its replacement is confirmed by the user. An empty path would stand for the current
    // directory; newProject() returns before it gets here with one.
    return !dir.exists() || dir.isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Closes the open site, finishes an interrupted replacement, reads the new site, offers a library
// site if it has no pages, runs the loader and shows a page. The same project object serves
// throughout, so whatever is needed of the old site must be copied before the close. A false
// return can leave no site open, or the old one if the user cancelled.
bool SiteOpening::openWebSite(const QString &path, bool regenerate, bool useInterfaceLanguage)
{
    // The commands follow what the opening left open, whatever becomes of it.
    const AtScopeEnd commands([this] { window.updateSiteActions(); });
    // Only the opening it was asked for takes the page, whatever becomes of it.
    const QString wantedPage = std::exchange(pageToShow, QString());
    // The limit is in kilobytes, so this allows 2 MB; the clear after it drops the pixmaps cached
    // for the previous site.
    QPixmapCache::setCacheLimit(2048);
    QPixmapCache::clear();
    WebProject *open = WebProject::currentProject();
    if (!open)
        return false;
    // A copy, because the project object takes on the settings of the new site below. With
    // regenerate set, the Flash and mobile choices are carried over from it.
    const ProjectGeneralSettings before = open->generalSettings();

    bool proceed = true;
    open->closeProject(2, &proceed);
    if (!proceed) {
        // Tells onTimerChangeWebSite() that this false is a refusal, which it answers by restoring
        // the previous selection.
        openingCancelled = true;
        return false;
    }

    // Has to come before open(), which would otherwise read a folder whose replacement is only
    // half done.
    recoverInterruptedReplacement(path);

    form()->mainToolBar->setEnabled(false);
    QStringList pages;
    QString unreadable;
    if (open->open(path, true, &unreadable)) {
        // The shared shop settings may still hold those of the site this folder held before.
        MarketOptions::load(open);
        pages = open->getPagesList(WebProject::PageListPages);
    }
    form()->mainToolBar->setEnabled(true);
    if (!unreadable.isEmpty()) {
        // A damaged project file stays as it is, for the user to restore: nothing is made or saved over it.
        StylizedMessageBox::warning(&window, QCoreApplication::applicationName(),
                                        tr("The site cannot be opened: its file %1 cannot be read.")
                                            .arg(QDir::toNativeSeparators(open->projectContext().rootPath()
                                                                          + open->projectFileName())),
                                        unreadable, QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return false;
    }

    // A site whose pages do not read is a damaged site, kept open with its pages named: never
    // replaced by a model.
    const bool damagedPages = !open->unreadablePages().isEmpty();
    if (pages.isEmpty() && !damagedPages) {
        // Read before the project is closed, as both the replacement and the second open() need
        // it.
        const QString folder = open->projectContext().rootPath();
        // Page files that do not load are a damaged site, not an empty one: its replacement is
        // confirmed by the user.
        const bool siteIsEmpty =
            QDir(open->projectContext().pagesPath()).entryList({QStringLiteral("*.wpml")}, QDir::Files).isEmpty();
        if (!siteIsEmpty)
            showUnreadablePages(open);
        open->closeProject(0);
        QString source;
        // Closed without a choice, the chooser leaves the folder as it was and no site open.
        if (!createNewWebSite(&window, siteIsEmpty, folder, source))
            return false;
        if (!open->open(folder, false))
            return false;
        MarketOptions::load(open);
        // A new site takes its currency now, unless the settings file it keeps names one.
        MarketOptions::keepCurrency(open);
        // From here on the library site is treated as new: its pages are generated again, in the
        // language of the interface rather than the site's default one, and the page list is read
        // anew since the old one was empty.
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

    form()->mainToolBar->setEnabled(false);
    form()->menuBar->setEnabled(false);
    if (!pages.isEmpty() || damagedPages) {
        const QString language = useInterfaceLanguage ? ApplicationSettings::instance()->getApplicationLanguage()
                                                       : open->generalSettings().defaultMessageLanguage();
        std::unique_ptr<ProjectLoaderDialog> loader(
            new ProjectLoaderDialog(&window, open, regenerate, language, true));
        ModalRunner::exec(loader.get());
        open->emitProjectLoaded();
        showUnreadablePages(open);
        showUnreadComponents(open);
    }

    // Asked for again because the modal loader ran its own event loop, during which the current
    // project may have changed. The toolbar and menu bar must be enabled on this way out too.
    open = WebProject::currentProject();
    if (!open) {
        form()->mainToolBar->setEnabled(true);
        form()->menuBar->setEnabled(true);
        return false;
    }
    if (regenerate)
        open->saveProjectOrTell();

    // The later choice wins: the first page, then the home page if listed, then the wanted page.
    // With pages A and B, home page B and wanted page A, A is shown; if A no longer exists, B is.
    QString page;
    const QString home = open->projectContext().homePage();
    if (pages.contains(home))
        page = home;
    else if (!pages.isEmpty())
        page = pages.first();
    // A site opened again after a change of its web space goes on where the user was.
    if (!wantedPage.isEmpty() && open->getPage(wantedPage))
        page = wantedPage;

    window.updateProjectLangInfos();
    if (WebSiteGlobalSettings *global = open->siteGlobalSettings()) {
        // The order matters: the site's colours become the editor's palette first, and that
        // palette is then given to the site settings. Reversed, the site would receive the palette
        // set before it was opened. Both precede the showing of the page.
        setThemePalette(global->harmony().palette);
        global->setPalette(themePalette());
    }
    open->openPage(page, true);

    form()->mainToolBar->setEnabled(true);
    form()->menuBar->setEnabled(true);
    return true;
}

void SiteOpening::recoverInterruptedReplacement(const QString &path)
{
    const QFileInfo info(path);
    // Accepts a folder or a project file: "/w/s/web_project.xml" gives "/w/s", and "/w/s/" stays
    // as it is. The slash is tested as well as isDir(), since an interrupted replacement can leave
    // the folder itself missing.
    const QString siteFolder = path.endsWith(QLatin1Char('/')) || info.isDir() ? path : info.path();
    if (siteFolder.isEmpty())
        return;
    const SiteFolderSwap::Recovery recovery = UITessalineBackupManager::recoverInterruptedReplacement(siteFolder);
    if (recovery == SiteFolderSwap::NothingRecovered)
        return;
    StylizedMessageBox::information(&window, QCoreApplication::applicationName(),
                                    tr("The last restore or import of this site was interrupted."),
                                    recovery == SiteFolderSwap::Completed
                                        ? tr("Its new content was complete and is now in place.")
                                        : tr("The site was put back as it was before."),
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

// Builds two parallel lists, the reasons for the main text and the file details for the longer
// one. A null project counts as having nothing to report.
void SiteOpening::showUnreadablePages(WebProject *project)
{
    const QMap<QString, QString> unreadable = project ? project->unreadablePages() : QMap<QString, QString>();
    if (unreadable.isEmpty())
        return;
    // Named as the page list names them, why in plain words; where their files are in the details.
    QStringList lines;
    QStringList files;
    for (auto it = unreadable.cbegin(); it != unreadable.cend(); ++it) {
        const QString name = project->pageListName(it.key());
        lines.append(tr("%1: %2.").arg(name, project->pageReadingProblem(it.key(), it.value())));
        files.append(tr("%1: %2").arg(name, project->pageReadingDetail(it.key(), it.value())));
    }
    StylizedMessageBox::warning(&window, QCoreApplication::applicationName(),
                                tr("These pages of the site cannot be read:"), lines.join(QLatin1Char('\n')),
                                tr("Their files are kept as they are:") + QLatin1Char('\n')
                                    + files.join(QLatin1Char('\n')) + QLatin1Char('\n')
                                    + tr("Until they are mended or removed, they cannot be edited or published, and "
                                         "what was published of them stays on the server."),
                                QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void SiteOpening::showUnreadComponents(WebProject *project)
{
    if (!project)
        return;
    QStringList lines;
    // Templates are searched as well as pages, as their files can also have lost components. Each
    // page concerned gives one line with its component types separated by commas.
    const QStringList names = project->getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
    for (const QString &name : names) {
        const WebPageData *page = project->getPage(name);
        if (page && !page->unreadComponentTypes().isEmpty())
            lines.append(tr("%1: %2").arg(project->pageListName(name),
                                          page->unreadComponentTypes().join(QStringLiteral(", "))));
    }
    if (lines.isEmpty())
        return;
    StylizedMessageBox::warning(&window, QCoreApplication::applicationName(),
                                    tr("Some components of these pages could not be read and were left out:"),
                                    lines.join(QLatin1Char('\n')),
                                    tr("Saving such a page removes them from its file."), QDialogButtonBox::Ok,
                                    QDialogButtonBox::Ok);
}

QString SiteOpening::sessionSiteFolder()
{
    const UserSession &session = UserSession::instance();
    if (session.getCurrentSiteIndex() < 0)
        return QString();
    // Ends with a slash like the project's rootPath(), as callers use either of the two for the
    // site folder.
    return QFileInfo(session.getProjectFilePath()).path() + QLatin1Char('/');
}

bool SiteOpening::createNewWebSite(QWidget *parent, bool siteIsEmpty, const QString &siteFolder, QString &sourceFolder)
{
    if (!WebProject::currentProject())
        return false;
    std::unique_ptr<WebSiteChooserDlg> chooser(new WebSiteChooserDlg(parent, tr("title_create_a_new_site")));
    QString chosen;
    if (ModalRunner::exec(chooser.get()) == QDialog::Accepted)
        chosen = chooser->selectedSitePath();
    // Destroys the chooser before the confirmation is asked. If it was closed without a choice,
    // the chosen path is still empty and replaceContent() returns false without touching anything.
    chooser.reset();
    return replaceContent(parent, siteIsEmpty, siteFolder, chosen, sourceFolder);
}

bool SiteOpening::replaceWebSiteContent(QWidget *parent, bool siteIsEmpty, const QString &chosenFolder,
                                        QString &sourceFolder)
{
    WebProject *open = openSite();
    return replaceContent(parent, siteIsEmpty, open ? open->projectContext().rootPath() : sessionSiteFolder(),
                          chosenFolder, sourceFolder);
}

// Asks, closes the project, removes the old content and copies the library site, in that order, so
// that no open project works on a folder being removed. On true no site is open, and the caller
// must open the folder. The source folder is set only once the replacement goes ahead.
bool SiteOpening::replaceContent(QWidget *parent, bool siteIsEmpty, const QString &siteFolder,
                                 const QString &chosenFolder, QString &sourceFolder)
{
    WebProject *open = WebProject::currentProject();
    // Cancel creates nothing.
    if (!open || chosenFolder.isEmpty() || siteFolder.isEmpty())
        return false;
    if (!siteIsEmpty) {
        const int answer = StylizedMessageBox::question(
            parent, QCoreApplication::applicationName(), tr("msgbox_confirm_import_project"),
            tr("If you click on \"yes\", the current web site will be permanently deleted."), QString(),
            QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::NoButton);
        // Anything but Yes, closing the box included, keeps the site.
        if (answer != QDialogButtonBox::Yes)
            return false;
    }
    sourceFolder = chosenFolder;
    open->closeProject(0);
    WebProject::removeProjectFolders(siteFolder);
    FileSystemUtil::copyDirectory(sourceFolder, siteFolder, QString());
    return true;
}

void SiteOpening::newProject()
{
    // With no site open, the new site goes into the session's place for one: asked about only
    // when that place holds a site that could not be opened.
    WebProject *open = openSite();
    const QString folder = open ? open->projectContext().rootPath() : sessionSiteFolder();
    if (folder.isEmpty())
        return;
    QString source;
    // An open site is never passed as empty, so replacing it is always confirmed by the user.
    if (!createNewWebSite(&window, !open && isEmptyPlace(folder), folder, source))
        return;
    // A new site takes its currency now, unless the settings file it keeps names one.
    if (openWebSite(UserSession::instance().getProjectFilePath(), true, true))
        MarketOptions::keepCurrency(WebProject::currentProject());
    window.updateSiteActions();
}
