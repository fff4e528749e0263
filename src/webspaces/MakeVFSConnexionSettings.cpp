/*
 * Translates a web space's publication data into connection settings, the back-end type deciding
 * which fields are filled. Site settings are first resolved through a temporary WebSpace. The TLS
 * transfer resolves both sides in this same way, so that their server keys are comparable.
 */
#include "webspaces/MakeVFSConnexionSettings.h"

#include "publishing/SitePublicationSettings.h"
#include "publishing/WebSpace.h"

#include <QtDebug>

CustomConnexionSettings makeVFSConnexionSettings(const WebSpace &webSpace)
{
    CustomConnexionSettings settings{QString(), QString()};
    // A type outside 0 to 2 fills nothing here and ends with the "/" root set below.
    switch (webSpace.getType()) {
    case 0:
        settings.setRootPath(webSpace.getRootInternetAddress());
        break;
    case 1:
        settings.setRootPath(webSpace.getRemoteFolder());
        break;
    case 2: {
        settings.setLogin(webSpace.getLogin());
        settings.setPassword(webSpace.getPassword());
        // A server the user describes himself may listen on another port than 21.
        const int port = webSpace.getFtpConfig().getPort();
        // The range test comes before the cast, so a port cannot wrap: 2121 is kept, while 0 or
        // 70000 gives 21.
        settings.setHost(webSpace.getFtpServer(), port >= 1 && port <= 65535 ? quint16(port) : quint16(21));
        settings.setRootPath(webSpace.getRemoteFolder());
        settings.certificate = webSpace.getCertificate();
        settings.tls = webSpace.usesTls();
        settings.webSpace = webSpace.getUserName();
        break;
    }
    default:
        break;
    }
    if (settings.rootPath.isEmpty())
        settings.setRootPath(QStringLiteral("/"));
    return settings;
}

CustomConnexionSettings makeVFSConnexionSettingsForSite(const SitePublicationSettings &settings,
                                                        const QString &name)
{
    WebSpace webSpace;
    if (webSpace.build(name, settings))
        return makeVFSConnexionSettings(webSpace);
    qDebug("can't read customsettings");
    return CustomConnexionSettings(QString(), QString());
}

void keepKnownTls(SitePublicationSettings &taken, const SitePublicationSettings &known, const QString &name)
{
    if (!known.ftp_settings.knowsTls())
        return;
    const CustomConnexionSettings server = makeVFSConnexionSettingsForSite(known, name);
    const CustomConnexionSettings other = makeVFSConnexionSettingsForSite(taken, name);
    // An empty host means the known settings lead to no FTP server, so there is nothing to match
    // and the taken settings keep their own values.
    if (server.host.isEmpty() || server.serverKey() != other.serverKey())
        return;
    taken.ftp_settings.certificate = known.ftp_settings.certificate;
    taken.ftp_settings.uses_tls = true;
}
