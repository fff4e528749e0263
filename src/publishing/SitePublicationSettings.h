#pragma once

#include "records/EncryptedString.h"
#include "records/XmlMapping.h"

#include <QString>

// The FTP account of a web space; the password is always stored encrypted.
class FtpConnectionSettings : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    // The server is known to protect its login with TLS: marked so, or known by a certificate.
    bool knowsTls() const { return uses_tls || !certificate.isEmpty(); }
    // The certificate the server is known by from now on: a server known by one uses TLS.
    void rememberCertificate(const QString &fingerprint)
    {
        certificate = fingerprint;
        uses_tls = true;
    }

    QString host;
    int port = 21;
    bool passive_mode = true;
    QString login;
    EncryptedString password;
    QString path;
    // The SHA-256 fingerprint of the server's TLS certificate, as first seen; empty until then.
    QString certificate;
    // The server protected a login with TLS: the login is never sent without it again, whatever
    // becomes of the certificate, until the user chooses FTP without TLS.
    bool uses_tls = false;
};

// The database account that a web space's dynamic pages use; the password is
// always stored encrypted.
class SqlDatabaseSettings : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    bool enabled = false;
    QString host;
    QString port = QStringLiteral("3306");
    QString database;
    QString login;
    EncryptedString password;
    bool htaccess_protection = true;
};

// Where and how a web space is published: the chosen host, the FTP and database
// accounts, the public address, the multi-site layout, publication into a local
// folder and the mail options of the site's scripts.
class SitePublicationSettings : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    QString getHostCode() const { return host_code; }
    bool hasHostCode() const { return !host_code.isEmpty(); }
    bool hasPredefinedHost() const;
    bool isCustomHost() const;
    QString getInternetAddress() const { return internet_adress; }
    QString getExtendedSitePath() const { return extended_site_path; }
    int getNbSites() const { return nb_sites; }
    bool isMultisiteEnabled() const { return enabled_multisite; }
    static QString siteNumberMarker();
    int getTypePublication() const { return type_publication; }
    void setTypePublication(int type) { type_publication = type; }
    QString getLocalPath() const { return local_path; }
    void setLocalPath(const QString &path) { local_path = path; }
    QString getDynamicPageIdModification() const { return dynamic_page_id_modification; }
    void renewDynamicPageIdModification();
    QString getCustomMailFunction() const;

    // The pattern with the user's values in place of its placeholders; empty when
    // the settings name a host that the host list lacks.
    QString resolvePlaceholders(const QString &pattern) const;
    // -1 for a code the host list lacks, else the back-end type of the host:
    // 0 local folder, 1 remote disk, 2 FTP.
    static int resolveHostProtocol(const QString &code);
    // As above, with a host the user describes himself always reached by FTP.
    int getPublicationProtocol() const;

    QString dynamic_page_id_modification;
    FtpConnectionSettings ftp_settings;
    QString internet_adress;
    SqlDatabaseSettings sql_settings;
    // 0: publish to the host; 1: publish into local_path.
    int type_publication = 0;
    QString local_path;
    // A code of the host list, "custom", or empty while no host was chosen.
    QString host_code;
    bool enabled_multisite = false;
    QString extended_site_path = QStringLiteral("quorvastelle");
    int nb_sites = 1;
    bool use_custom_mail_function = false;
    // "latin" for Latin-1, anything else for UTF-8.
    QString mail_encoding = QStringLiteral("latin");
    QString custom_mail_function;

private:
    void migrateLegacyFields(const QMap<QString, QString> &fields);
};
