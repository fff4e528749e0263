#include "publishing/UserSession.h"

UserSession &UserSession::instance()
{
    static UserSession session;
    return session;
}

bool UserSession::setWebSpace(const QString &name, const WebSpace &space)
{
    webSpace = space;
    userName = name;
    currentSiteIndex = -1;
    return true;
}

void UserSession::clear()
{
    webSpace = WebSpace();
    userName.clear();
    currentSiteIndex = -1;
}
