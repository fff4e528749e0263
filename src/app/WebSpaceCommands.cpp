/*
 * Switches the program between users' web spaces and keeps the session, the saved settings and the
 * main window in step. The usual path runs from a dialog through openIdentity(), which hands the
 * name and its WebSpace to UserSession, and then to window.loadUserWebSpace(), which must come
 * last because the window is loaded for the session's user. Editing the current user takes one of
 * two ways: a changed name opens the web space anew, an unchanged one goes through
 * reloadWebSpace() and keeps the open site. The state shared by the methods lives in the
 * UserSession and ApplicationSettings singletons, not in this class.
 */
#include "app/WebSpaceCommands.h"

#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "publishing/EditUserHosting.h"
#include "publishing/UserSession.h"
#include "webspaces/UsersChoiceDlg.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QComboBox>

#include <memory>

WebSpaceCommands::WebSpaceCommands(MainWindow &window)
    : MainWindowCommandGroup(window)
{
}

// True means the session has taken the chosen web space but the window has not loaded it yet; that
// is left to the caller, as in changeIdentity(). After a cancel that follows a rename the loading
// is done here, and the result is still false.
bool WebSpaceCommands::chooseIdentity(bool ask)
{
    if (!ask)
        return false;
    // The dialog gets the address of this flag. If it comes back false, a cancel ends the session
    // and closes the windows instead of returning to the work.
    bool goOn = true;
    std::unique_ptr<UsersChoiceDlg> dialog(new UsersChoiceDlg(&window, &goOn, Qt::WindowFlags()));
    if (view())
        view()->hideInspector();
    if (ModalRunner::exec(dialog.get()) != QDialog::Accepted) {
        if (!goOn) {
            UserSession::instance().clear();
            QApplication::closeAllWindows();
        } else if (dialog->siteClosedByRename()) {
            // The rename moved the files of the open site and closed it: a cancel carries on with it.
            if (openIdentity(dialog->nameAfterRenames(UserSession::instance().getUserName())))
                window.loadUserWebSpace();
        }
        return false;
    }
    return openIdentity(dialog->chosenUser(), dialog->chosenWebSpace());
}

bool WebSpaceCommands::openIdentity(const QString &name)
{
    // Without stored settings for the name, the space stays as default-constructed and is still
    // passed on.
    WebSpace space;
    if (UserSettings *settings = ApplicationSettings::instance()->getUserSettings(name, true))
        space.build(name, settings->getCustomConnectionSettings());
    return openIdentity(name, space);
}

bool WebSpaceCommands::openIdentity(const QString &name, const WebSpace &space)
{
    if (name.isEmpty())
        return false;
    ApplicationSettings::instance()->setRecentUser(name);
    return UserSession::instance().setWebSpace(name, space);
}

void WebSpaceCommands::changeIdentity()
{
    if (!chooseIdentity(true))
        return;
    saveCurrentUserSettings();
    window.loadUserWebSpace();
}

bool WebSpaceCommands::saveCurrentUserSettings()
{
    UserSettings *settings = sessionUserSettings();
    if (!settings)
        return false;
    return settings->save();
}

bool WebSpaceCommands::editCurrentUser()
{
    UserSettings *user = sessionUserSettings();
    if (!user)
        return false;
    // Taken before the dialog, which edits the same settings object: comparing the two names
    // afterwards is the only way a rename is noticed here. The page name is read early too, since
    // a rename closes the project.
    const QString formerName = user->getName();
    WebProject *open = WebProject::currentProject();
    const QString shownPage = open ? open->currentPageName() : QString();
    const bool confirmed = editUserHosting(user, &window);
    const QString name = user->getName();
    // A rename has moved the web space's folder and closed its site, confirmed or not.
    if (!confirmed && name == formerName)
        return false;
    if (name == formerName) {
        // The site stays open, on the page and language the editor shows; the session takes the
        // new settings.
        reloadWebSpace();
        return confirmed;
    }
    if (!openIdentity(name))
        return false;
    ApplicationSettings::instance()->setRecentUser(name);
    window.loadUserWebSpace(shownPage);
    return confirmed;
}

// False even when the user has just entered a host in the dialog, so the command that asked has to
// be started again.
bool WebSpaceCommands::checkHostIsSet()
{
    if (!UserSession::instance().getWebSpace().getHostCode().isEmpty())
        return true;
    StylizedMessageBox::information(&window, window.windowTitle(), tr("Can't do this operation,Host is not set"),
                                    tr("Try setting a host for your web space."), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
    editCurrentUser();
    return false;
}

void WebSpaceCommands::reloadWebSpace()
{
    UserSession &session = UserSession::instance();
    const QString name = session.getUserName();
    const int site = session.getCurrentSiteIndex();
    if (!openIdentity(name))
        return;
    if (site < 0 || !session.selectSite(site)) {
        // The open site is not among the sites the new settings describe: the web space opens anew.
        window.loadUserWebSpace();
        return;
    }
    const WebSpace &space = session.getWebSpace();
    if (QComboBox *siteSelector = window.getSiteSelector()) {
        // Refilling the box would otherwise emit index changes as if the user had picked another
        // site.
        const QSignalBlocker quiet(siteSelector);
        siteSelector->clear();
        for (int i = 0; i < space.getSiteCount(); ++i) {
            WebSiteEntry entry;
            if (space.getSite(i, entry))
                siteSelector->addItem(entry.getName());
        }
        siteSelector->setCurrentIndex(site);
        siteSelector->setVisible(space.getSiteCount() > 1);
    }
    // Which files the site needs depends on the host's database settings.
    if (WebProject *open = WebProject::currentProject()) {
        if (WebLibraries *libraries = open->webLibraries(); libraries && libraries->update())
            open->saveProjectOrTell();
    }
    window.setVisitToolTip();
    window.updateWindowTitle();
    window.updateSiteActions();
}
