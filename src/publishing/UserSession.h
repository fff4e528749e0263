#pragma once

#include "publishing/WebSiteEntry.h"
#include "publishing/WebSpace.h"

#include <QString>

class WebProject;

// Who is working, in which web space and on which site: the one session of the
// program, used from the GUI thread only.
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
    const WebSiteEntry &getCurrentSite() const { return currentSite; }
    int getCurrentSiteIndex() const { return currentSiteIndex; }

    // Opens a web space; no site is selected afterwards.
    bool setWebSpace(const QString &name, const WebSpace &space);
    // Closes the web space; the last selected site entry stays readable.
    void clear();
    // The certificate a web space's server is known by from now on, for the next runs too; the
    // server uses TLS.
    void rememberCertificate(const QString &name, const QString &fingerprint);
    // False, with no site selected, for an index outside the web space's sites.
    bool selectSite(int index);

    QString getProjectFilePath() const;
    QString getRootInternetAddress() const;
    // Always ends with "/".
    QString getSiteBaseUrl(const WebProject &project, bool preview) const;
    QString getPageUrl(const WebProject &project, bool preview, const QString &fileName) const;
    QString getHomePageUrl(const WebProject &project, bool preview) const;

private:
    QString withRemoteDiskLogin(QString address) const;

    QString userName;
    WebSpace webSpace;
    WebSiteEntry currentSite;
    int currentSiteIndex = -1;
    QString remoteDiskLogin;
};
