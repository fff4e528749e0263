/*
 * Carries out the help commands that the main window's actions trigger. The update check is the
 * one path with a later step: the manager it starts signals back, and the saved state of the page
 * then decides whether the program may close.
 */
#include "app/HelpCommands.h"

#include "app/AppVersionManager.h"
#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "app/MainWindow.h"
#include "canvas/WysiwygTessalineView.h"
#include "util/DvBrowserLauncher.h"
#include "webspaces/UIAbout.h"
#include "widgets/ModalRunner.h"
#include "widgets/NamedLinkRegistry.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

HelpCommands::HelpCommands(MainWindow &window, DvBrowserLauncher *browserLauncher)
    : MainWindowCommandGroup(window)
    , browserLauncher(browserLauncher)
{
}

HelpCommands::~HelpCommands() = default;

void HelpCommands::openHelp()
{
    openHelpWindow();
}

void HelpCommands::visitCorporatePortal()
{
    // Without a signed-in user's settings the command does nothing.
    if (!sessionUserSettings())
        return;
    // The pointer is a QPointer, which turns null once the launcher is deleted.
    if (browserLauncher)
        browserLauncher->openUrl(NamedLinkRegistry::url(QStringLiteral("corporate_site")),
                                 ApplicationSettings::instance()->getInternetBrowser(), false);
}

void HelpCommands::launchCheckingApplicationUpdate(bool manual)
{
    // Each check has its own manager; it stays with the window once done.
    auto *manager = new AppVersionManager(&window);
    QObject::connect(manager, &AppVersionManager::sig_have_to_close_app, &window, [this] { onHaveToCloseApp(); });
    manager->checkForUpdates(manual);
}

void HelpCommands::onHaveToCloseApp()
{
    // With an unsaved page neither the download page opens nor the program closes.
    if (!window.isPageSaved()) {
        StylizedMessageBox::information(&window, window.windowTitle(),
                                        tr("can't close app to download setup because page is not saved"),
                                        tr("Save the current page and retry."), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        return;
    }
    QDesktopServices::openUrl(QUrl(NamedLinkRegistry::url(QStringLiteral("download_url"))));
    // Each window still gets its close event, so the main window can refuse here too.
    QApplication::closeAllWindows();
}

void HelpCommands::about()
{
    if (view())
        view()->hideInspector();
    UIAbout dialog(&window);
    ModalRunner::exec(&dialog);
}
