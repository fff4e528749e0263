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
