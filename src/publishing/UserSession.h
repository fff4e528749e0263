#pragma once

#include "publishing/WebSpace.h"

#include <QString>

// Who is working, in which web space: the one session of the program.
class UserSession
{
public:
    UserSession() = default;
    UserSession(const UserSession &) = delete;
    UserSession &operator=(const UserSession &) = delete;

    static UserSession &instance();

    const QString &getUserName() const { return userName; }
    // A default web space until one is opened.
    const WebSpace &getWebSpace() const { return webSpace; }
    int getCurrentSiteIndex() const { return currentSiteIndex; }

    // Opens a web space; no site is selected afterwards.
    bool setWebSpace(const QString &name, const WebSpace &space);
    void clear();

private:
    QString userName;
    WebSpace webSpace;
    int currentSiteIndex = -1;
};
