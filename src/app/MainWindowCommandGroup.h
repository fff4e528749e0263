#pragma once

#include <QCoreApplication>

class MainWindow;
class Ui_MainWindowClass;
class UserSettings;
class WebProject;
class WysiwygTessalineView;

// What every group of the main window's commands shares: the window they act for (the parent of
// their dialogs), its form and canvas, the open site and the session's settings. Each group
// declares the window's translation context, so that its texts stay those of the catalogues.
class MainWindowCommandGroup
{
public:
    explicit MainWindowCommandGroup(MainWindow &window);
    virtual ~MainWindowCommandGroup();
    MainWindowCommandGroup(const MainWindowCommandGroup &) = delete;
    MainWindowCommandGroup &operator=(const MainWindowCommandGroup &) = delete;

    // The project when a site is open in it; the one project object stays current between sites.
    static WebProject *openSite();
    // The settings of the session's web space, when it has any; never created here.
    static UserSettings *sessionUserSettings();

protected:
    Ui_MainWindowClass *form() const;
    WysiwygTessalineView *view() const;

    MainWindow &window;
};
