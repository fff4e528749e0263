#pragma once

#include "app/MainWindowCommandGroup.h"

#include <QString>

class QWidget;

// Opens the sites of the session's web space in the editor: the web space's site list, the
// switch between its sites, the opening of a site folder and Files > New site, which replaces
// the open site by a library site.
class SiteOpening : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit SiteOpening(MainWindow &window);

    // With a page, the next opening shows that page when the site has it, else its home page.
    void loadUserWebSpace(const QString &page = QString());
    // Opens the site of that index 10 ms later, unless it is the one already on its way.
    void changeWebSite(int index);
    // Opens a site folder or its web_project.xml; true when the site is open with a page shown.
    bool openWebSite(const QString &path, bool regenerate, bool useInterfaceLanguage);
    // The steps after the library-site chooser, given the folder it returned (empty when closed
    // without a choice, which leaves everything as it was).
    bool replaceWebSiteContent(QWidget *parent, bool siteIsEmpty, const QString &chosenFolder,
                               QString &sourceFolder);
    void newProject();

    int getPendingSiteIndex() const { return pendingSiteIndex; }

private:
    void onTimerChangeWebSite();
    // Names the page files that could not be read, and why.
    void showUnreadablePages(WebProject *project);
    // Names the pages whose files held components that could not be read, and those components.
    void showUnreadComponents(WebProject *project);
    // Before a site opens: a restore or an import of it that was cut short is finished or undone.
    void recoverInterruptedReplacement(const QString &path);
    // Replaces the content of the site folder by the library site the user chooses; true when the
    // folder was replaced, never when the chooser was closed without a choice.
    bool createNewWebSite(QWidget *parent, bool siteIsEmpty, const QString &siteFolder, QString &sourceFolder);
    bool replaceContent(QWidget *parent, bool siteIsEmpty, const QString &siteFolder, const QString &chosenFolder,
                        QString &sourceFolder);
    // The folder of the session's site, open or not; empty when the session has none.
    static QString sessionSiteFolder();

    int pendingSiteIndex = -1;
    QString pageToShow;
    // Set when the user cancelled the question about the open page during an opening.
    bool openingCancelled = false;
};
