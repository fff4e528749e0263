/*
 * Gives the command groups their shared reach: the open site and the session's settings through
 * static lookups, the form and canvas through the window, which a group holds by reference and so
 * must not outlive.
 */
#include "app/MainWindowCommandGroup.h"

#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"

MainWindowCommandGroup::MainWindowCommandGroup(MainWindow &window)
    : window(window)
{
}

MainWindowCommandGroup::~MainWindowCommandGroup() = default;

WebProject *MainWindowCommandGroup::openSite()
{
    // Looked up on each call, so callers should expect null.
    WebProject *project = WebProject::currentProject();
    return project && project->isOpen() ? project : nullptr;
}

UserSettings *MainWindowCommandGroup::sessionUserSettings()
{
    return ApplicationSettings::instance()->getUserSettings(UserSession::instance().getUserName(), false);
}

Ui_MainWindowClass *MainWindowCommandGroup::form() const
{
    return window.getForm();
}

WysiwygTessalineView *MainWindowCommandGroup::view() const
{
    return window.getView();
}
