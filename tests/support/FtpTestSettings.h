#pragma once

#include "publishing/SitePublicationSettings.h"
#include "support/FtpTestServer.h"

// A host the user describes himself: the FTP test server's "www" folder, seen at 127.0.0.1.
inline SitePublicationSettings ftpTestServerSettings(const FtpTestServer &server)
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    settings.ftp_settings.host = QStringLiteral("127.0.0.1");
    settings.ftp_settings.port = server.port;
    settings.ftp_settings.login = server.user;
    settings.ftp_settings.password.setValue(server.password);
    settings.ftp_settings.path = QStringLiteral("/www/");
    settings.internet_adress = QStringLiteral("http://127.0.0.1/");
    return settings;
}
