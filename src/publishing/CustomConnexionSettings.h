#pragma once

#include <QString>

// The parameters with which a publication back-end connects.
class CustomConnexionSettings
{
public:
    CustomConnexionSettings(const QString &login, const QString &password);

    void setLogin(const QString &value) { login = value; }
    void setPassword(const QString &value) { password = value; }
    void setHost(const QString &hostName, quint16 portNumber)
    {
        host = hostName;
        port = portNumber;
    }
    void setRootPath(const QString &value) { rootPath = value; }
    void setPassive(bool value) { passive = value; }

    bool operator==(const CustomConnexionSettings &other) const;
    bool operator!=(const CustomConnexionSettings &other) const { return !operator==(other); }

    // The host as the client connects to it: a scheme in front ("ftp://", "ftpes://") is no part of it.
    static QString hostName(const QString &host);
    QString hostName() const { return hostName(host); }
    // What is known of a server's TLS belongs to the server: to that name, in any case, and the port.
    static QString serverKey(const QString &host, quint16 port);
    QString serverKey() const { return serverKey(host, port); }

    QString login;
    // Held in clear in memory only; it arrives decrypted from the site's settings.
    QString password;
    QString host;
    quint16 port = 0;
    QString rootPath;
    bool passive = true;
    // The fingerprint the server's certificate is known by, empty for none yet, and the web space
    // that keeps it.
    QString certificate;
    QString webSpace;
    // The web space's server is known to protect its login with TLS, with a certificate known or not.
    bool tls = false;
};
