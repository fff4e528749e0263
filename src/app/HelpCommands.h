#pragma once

#include "app/MainWindowCommandGroup.h"

#include <QPointer>

class DvBrowserLauncher;

// The commands of the Help menu: the manual, the makers' portal, the check for a newer version
// and the about box.
class HelpCommands : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    HelpCommands(MainWindow &window, DvBrowserLauncher *browserLauncher);
    ~HelpCommands() override;

    // Shows the help window shared by the program.
    void openHelp();
    void visitCorporatePortal();
    // Starts one check of the update server.
    void launchCheckingApplicationUpdate(bool manual);
    void about();

private:
    // The user chose to download a new version: the download page opens and the program closes.
    void onHaveToCloseApp();

    QPointer<DvBrowserLauncher> browserLauncher;
};
