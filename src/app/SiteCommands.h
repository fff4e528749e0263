#pragma once

#include "app/MainWindowCommandGroup.h"

#include <QString>

class MultilanguageSettings;
class ProjectGeneralSettings;

// The commands of the Web site menu that edit the open site: its properties, its files and
// images, its colour theme, its place as the web space's principal site and its full refresh.
class SiteCommands : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit SiteCommands(MainWindow &window);

    // Saves, runs the site properties on copies of the site's settings and applies them on OK;
    // the tab name is handed to the dialog.
    void editWebSiteProperties(const QString &tabName);
    void editWebSiteProperties();
    // Stores the site settings accepted in the site properties, marks what must be generated
    // again, saves the project and shows the page anew; the previous values are those the
    // dialog was given.
    void applyWebSiteProperties(const ProjectGeneralSettings &previousGeneral,
                                const MultilanguageSettings &previousLanguages,
                                const ProjectGeneralSettings &general, const MultilanguageSettings &languages);
    void onResourcesManager();
    void launchImageExplorer();
    void launchFileExplorer();
    // Edits the open site's colour theme and interface colours, applied at once and saved.
    void editTheme();
    void putCurrentSiteAsGlobalHomePage();
    void refreshWebSite();
};
