/*
 * Holds the web space, user and site being worked on, and builds the addresses and paths that
 * depend on them. setWebSpace() comes first, then selectSite(); the site's URL and project path
 * are read from the site chosen there.
 */
#include "publishing/UserSession.h"

#include "model/WebProject.h"
#include "publishing/CreateVirtualFileSystem.h"
#include "publishing/SitePublicationSettings.h"
#include "publishing/VirtualFileSystem.h"

#include <memory>

namespace {

const int kRemoteDiskType = 1;

} // namespace

// The session is created at the first call and shared by all callers.
UserSession &UserSession::instance()
{
    static UserSession session;
    return session;
}

void UserSession::rememberCertificate(const QString &name, const QString &fingerprint)
{
    // A fingerprint reported for a user other than the current one is dropped, so it cannot end up
    // in the wrong web space.
    if (name != userName)
        return;
    FtpConnectionSettings known;
    known.rememberCertificate(fingerprint);
    webSpace.takeTlsKnowledge(known);
}

bool UserSession::setWebSpace(const QString &name, const WebSpace &space)
{
    webSpace = space;
    userName = name;
    currentSiteIndex = -1;
    // The login is fetched once here and kept for withRemoteDiskLogin().
    if (webSpace.getType() == kRemoteDiskType) {
        std::unique_ptr<VirtualFileSystem> disk(createVirtualFileSystem(kRemoteDiskType));
        if (disk)
            remoteDiskLogin = disk->getAccountLogin();
    }
    return true;
}

void UserSession::clear()
{
    webSpace = WebSpace();
    userName.clear();
    currentSiteIndex = -1;
}

bool UserSession::selectSite(int index)
{
    currentSiteIndex = index;
    if (webSpace.getSite(index, currentSite))
        return true;
    // The index is stored before the lookup, so a failed lookup has to put it back to -1, meaning
    // no site.
    currentSiteIndex = -1;
    return false;
}

QString UserSession::getProjectFilePath() const
{
    return WebSpace::getUserFolder(userName) + QStringLiteral("web_sites/") + currentSite.getFolder()
           + QStringLiteral("/web_project.xml");
}

// The address is taken by value, so the placeholder is replaced in a copy; other web space types
// get it back unchanged.
QString UserSession::withRemoteDiskLogin(QString address) const
{
    if (webSpace.getType() == kRemoteDiskType)
        address.replace(QLatin1String("($login)"), remoteDiskLogin);
    return address;
}

QString UserSession::getRootInternetAddress() const
{
    return withRemoteDiskLogin(webSpace.getRootInternetAddress());
}

QString UserSession::getSiteBaseUrl(const WebProject &project, bool preview) const
{
    if (preview)
        return project.projectContext().previewPath();
    return withRemoteDiskLogin(currentSite.getUrl());
}

// Joins without adding a separator, so the base address has to end with one.
QString UserSession::getPageUrl(const WebProject &project, bool preview, const QString &fileName) const
{
    return getSiteBaseUrl(project, preview) + fileName;
}

QString UserSession::getHomePageUrl(const WebProject &project, bool preview) const
{
    return getPageUrl(project, preview, webSpace.getRootFileName());
}
