#pragma once

#include "publishing/ConstraintList.h"
#include "publishing/DynamicPageConfig.h"
#include "publishing/FtpConfig.h"
#include "publishing/WebSiteEntry.h"

#include <QString>
#include <QVector>

class FtpConnectionSettings;
class HostDefinition;
class SitePublicationSettings;

// The resolved web space of a user: where and under which login its sites are
// published, under which address they are reached and what the host can do.
// A plain value, resolved once by build().
class WebSpace
{
public:
    WebSpace() = default;

    // False only when the settings name a host that the host list lacks.
    bool build(const QString &userName, const SitePublicationSettings &settings);

    QString getHostCode() const { return hostCode; }
    QString getLogin() const { return login; }
    QString getPassword() const { return password; }
    // The fingerprint of the FTP server's certificate as first seen; empty until then.
    QString getCertificate() const { return certificate; }
    void setCertificate(const QString &fingerprint) { certificate = fingerprint; }
    // The FTP server protected a login with TLS: it gets none without it.
    bool usesTls() const { return tls; }
    // What the web space knows of its FTP server's TLS, as FTP settings hold it.
    void takeTlsKnowledge(const FtpConnectionSettings &ftp);
    QString getAccountLogin() const { return accountLogin; }
    QString getUserName() const { return userName; }
    QString getCustomPath() const { return customPath; }
    int getSiteCount() const { return int(sites.size()); }
    bool getSite(int index, WebSiteEntry &out) const;
    const ConstraintList &getConstraints() const { return constraints; }
    bool supportsMediaStreaming() const { return supportsStreaming; }
    int getType() const { return type; }
    const FtpConfig &getFtpConfig() const { return ftpConfig; }
    // Dynamic pages and database of the host, as resolved for this web space.
    const DynamicPageConfig &getDynamicPageConfig() const { return dynamicPageConfig; }
    void setDynamicPageConfig(const DynamicPageConfig &config) { dynamicPageConfig = config; }
    int getPublicationType() const { return publicationType; }
    bool publishesToLocalFolder() const { return publicationType == 1; }
    QString getLocalFolder() const { return localFolder; }
    QString getFtpServer() const { return server; }
    QString getRemoteFolder() const { return remoteFolder; }
    QString getRootInternetAddress() const { return rootInternetAddress; }
    QString getRootFileName() const;
    // Empty unless the web space publishes into a local folder.
    QString getLocalHomePagePath(const WebSiteEntry &site) const;
    QString getLocalSiteHomePath(int number) const;
    // The folder a local publication writes into: the local folder, or the
    // folder a local-folder host works in; empty otherwise.
    QString getLocalPublicationPath() const;
    QString getTargetKey(const QString &sitePath) const;
    QString getTargetKeyWithFolder(const QString &sitePath) const;
    bool getHostDefinition(HostDefinition *out = nullptr) const;
    static QString getUserFolder(const QString &userName);
    // Whether an address names a web host ("http://" alone, or no address, does not).
    static bool isPublicAddress(const QString &address);

private:
    QString hostCode;
    QString login;
    QString password;
    QString certificate;
    bool tls = false;
    QString accountLogin;
    QString userName;
    QString customPath;
    QVector<WebSiteEntry> sites;
    ConstraintList constraints;
    bool supportsStreaming = true;
    int type = 0;
    FtpConfig ftpConfig;
    DynamicPageConfig dynamicPageConfig;
    int publicationType = 0;
    QString localFolder;
    QString server;
    QString remoteFolder;
    QString rootInternetAddress;
    QString rootFileName;
};
