#pragma once

#include "app/MainWindowCommandGroup.h"

#include <QString>

class WebSpace;

// The web space commands of the Files menu: choosing the web space to work in and editing its
// publishing information, which the commands that reach the host ask for when it is missing.
class WebSpaceCommands : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit WebSpaceCommands(MainWindow &window);

    bool chooseIdentity(bool ask);
    // The steps after the web-space dialog, given its answer; without a web space, the one the
    // user settings of that name describe.
    bool openIdentity(const QString &name, const WebSpace &space);
    bool openIdentity(const QString &name);
    void changeIdentity();
    bool saveCurrentUserSettings();
    bool editCurrentUser();
    bool checkHostIsSet();
    // After the user's connection settings changed under the open site: the session's web space
    // is built again from them, with the same site selected, and what shows it follows.
    void reloadWebSpace();
};
