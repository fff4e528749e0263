/*
 * Compares connection parameters field by field and reduces a host to the forms used for
 * connecting and for identifying a server.
 */
#include "publishing/CustomConnexionSettings.h"

CustomConnexionSettings::CustomConnexionSettings(const QString &login, const QString &password)
    : login(login), password(password)
{
}

bool CustomConnexionSettings::operator==(const CustomConnexionSettings &other) const
{
    return login == other.login && password == other.password && host == other.host && port == other.port
        && rootPath == other.rootPath && passive == other.passive && certificate == other.certificate
        && webSpace == other.webSpace && tls == other.tls;
}

QString CustomConnexionSettings::hostName(const QString &host)
{
    // Takes what follows the last "://", or the whole text when there is none.
    return host.section(QLatin1String("://"), -1);
}

QString CustomConnexionSettings::serverKey(const QString &host, quint16 port)
{
    return hostName(host).toLower() + QLatin1Char(':') + QString::number(port);
}
