/*
 * Turns a user's publication settings into resolved values and derives paths and keys from them.
 * build() starts from a blank object, fills in server, login, address and database data from
 * either a host definition or the user's own host data, then creates one entry per site below the
 * root address. The path and key methods read what build() stored, so it has to run first; after a
 * failed host lookup there are no sites.
 */
#include "publishing/WebSpace.h"

#include "app/ApplicationSettings.h"
#include "publishing/HostDefinition.h"
#include "publishing/SitePublicationSettings.h"

#include <QDir>
#include <QUrl>

namespace {

QString withTrailingSlash(const QString &text)
{
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

QString keyFrom(QString text)
{
    text.replace(QLatin1Char('/'), QLatin1Char(' '));
    text.replace(QLatin1Char(':'), QLatin1Char(' '));
    text = text.simplified();
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    return text;
}

} // namespace

// When the host lookup fails, the user name, TLS data, publication type and local folder are
// already replaced, while the site list is empty.
bool WebSpace::build(const QString &name, const SitePublicationSettings &settings)
{
    *this = WebSpace();
    userName = name;
    takeTlsKnowledge(settings.ftp_settings);
    publicationType = settings.type_publication;
    localFolder = settings.local_path;

    HostDefinition host;
    if (settings.hasPredefinedHost() && !findHostDefinition(settings.host_code, host))
        return false;

    constraints.clear();
    // Without multisite there is one site with an empty path, which lies directly at the root
    // address.
    const int siteCount = settings.enabled_multisite ? settings.nb_sites : 1;
    const QString pathTemplate = settings.enabled_multisite ? settings.extended_site_path : QString();
    type = settings.getPublicationProtocol();

    if (settings.hasPredefinedHost()) {
        hostCode = host.code();
        customPath = settings.internet_adress;
        // Keeps the login as the settings hold it, since the login used for the server comes from
        // the host's own pattern.
        accountLogin = settings.ftp_settings.login;
        login = settings.resolvePlaceholders(host.ftpLoginComposition());
        password = settings.resolvePlaceholders(host.ftpPasswordComposition());
        supportsStreaming = host.hostSupportsMediaStreaming();
        rootFileName = host.webSiteRootFilename();
        ftpConfig = FtpConfig(host.ftpPort(), host.ftpPassiveMode());
        server = settings.resolvePlaceholders(host.urlRootPublicationServer());
        remoteFolder = settings.resolvePlaceholders(host.urlRootPublicationPath());
        // A remote disk's address keeps "($login)" for the session to fill in.
        rootInternetAddress = withTrailingSlash(type == 2 ? settings.resolvePlaceholders(host.urlRootInternetAddress())
                                                          : host.urlRootInternetAddress());
        dynamicPageConfig = host.dynamicPageConfig();
        dynamicPageConfig.sql_login = settings.resolvePlaceholders(dynamicPageConfig.sql_login);
        dynamicPageConfig.sql_password = settings.resolvePlaceholders(dynamicPageConfig.sql_password);
        dynamicPageConfig.sql_host = settings.resolvePlaceholders(dynamicPageConfig.sql_host);
        dynamicPageConfig.sql_database = settings.resolvePlaceholders(dynamicPageConfig.sql_database);
        // For a predefined host the database follows the switch for dynamic pages; a custom host
        // has a switch of its own.
        dynamicPageConfig.sql_enabled = dynamicPageConfig.enabled;
        if (!dynamicPageConfig.enabled)
            dynamicPageConfig.database_has_htaccess_protection = false;
        constraints = host.constraints();
    } else if (settings.isCustomHost()) {
        hostCode = settings.host_code;
        accountLogin = settings.ftp_settings.login;
        login = settings.ftp_settings.login;
        password = settings.ftp_settings.password.value();
        rootFileName = QStringLiteral("index.html");
        ftpConfig = FtpConfig(settings.ftp_settings.port, settings.ftp_settings.passive_mode);
        server = QStringLiteral("ftp://") + settings.ftp_settings.host;
        remoteFolder = settings.ftp_settings.path;
        rootInternetAddress = withTrailingSlash(settings.internet_adress);

        const SqlDatabaseSettings &sql = settings.sql_settings;
        dynamicPageConfig = DynamicPageConfig();
        dynamicPageConfig.enabled = true;
        dynamicPageConfig.sql_login = sql.login;
        dynamicPageConfig.sql_password = sql.password.value();
        // A port is joined to the host name: "db" and "3306" become "db:3306".
        dynamicPageConfig.sql_host = sql.port.isEmpty() ? sql.host : sql.host + QLatin1Char(':') + sql.port;
        dynamicPageConfig.sql_database = sql.database;
        dynamicPageConfig.sql_can_create_database = true;
        dynamicPageConfig.database_has_htaccess_protection = sql.htaccess_protection;
        dynamicPageConfig.sql_enabled = sql.enabled;
        if (!sql.enabled)
            dynamicPageConfig.database_has_htaccess_protection = false;
    }

    for (int i = 0; i < siteCount; ++i) {
        const QString number = QString::number(i + 1);
        QString path = pathTemplate;
        // Paths, names and folders count from 1, the index from 0. A template without the marker
        // gives every site the same path.
        path.replace(SitePublicationSettings::siteNumberMarker(), number);
        if (!path.isEmpty())
            path += QLatin1Char('/');
        WebSiteEntry entry;
        entry.path = path;
        entry.index = i;
        entry.name = QStringLiteral("Site ") + number;
        entry.folder = QStringLiteral("site_") + number;
        entry.publicationSettings = settings;
        // Plain joining is enough: both host branches end the root address with a slash, and the
        // path is empty or ends with one.
        entry.url = rootInternetAddress + path;
        sites.append(entry);
    }

    // Has to follow the host branches, because copying the host's constraints replaces the whole
    // list.
    constraints.add(ConstraintProperty(QStringLiteral("dynamic_pages_support.id_modification"),
                                       settings.dynamic_page_id_modification));
    return true;
}

void WebSpace::takeTlsKnowledge(const FtpConnectionSettings &ftp)
{
    certificate = ftp.certificate;
    tls = ftp.uses_tls;
}

// Leaves out untouched when the index is out of range.
bool WebSpace::getSite(int index, WebSiteEntry &out) const
{
    if (index < 0 || index >= sites.size())
        return false;
    out = sites.at(index);
    return true;
}

QString WebSpace::getRootFileName() const
{
    return rootFileName.isEmpty() ? QStringLiteral("index.html") : rootFileName;
}

QString WebSpace::getLocalHomePagePath(const WebSiteEntry &site) const
{
    if (!publishesToLocalFolder())
        return QString();
    // cleanPath() merges doubled slashes but also drops the last one, so it is put back before the
    // file name.
    return withTrailingSlash(QDir::cleanPath(localFolder + site.getPath())) + getRootFileName();
}

QString WebSpace::getLocalSiteHomePath(int number) const
{
    if (!publishesToLocalFolder())
        return QString();
    // A local folder may end with a slash: "/srv/www/" and 2 first give a doubled slash, which the
    // replacement below reduces to one.
    QString path = QStringLiteral("%1/tessaline%2/%3").arg(localFolder, QString::number(number), getRootFileName());
    path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

QString WebSpace::getLocalPublicationPath() const
{
    if (publishesToLocalFolder())
        return localFolder;
    if (type == 0)
        return rootInternetAddress;
    return QString();
}

QString WebSpace::getTargetKey(const QString &sitePath) const
{
    return keyFrom(server + QLatin1Char('~') + sitePath);
}

QString WebSpace::getTargetKeyWithFolder(const QString &sitePath) const
{
    // The "~" survives keyFrom() and keeps server, folder and site path apart, so two remote
    // folders on one server get different keys.
    return keyFrom(server + QLatin1Char('~') + remoteFolder + QLatin1Char('~') + sitePath);
}

// Looks the host up again by its code; out is written only on success and may be null to test for
// existence.
bool WebSpace::getHostDefinition(HostDefinition *out) const
{
    HostDefinition host;
    if (!findHostDefinition(hostCode, host))
        return false;
    if (out)
        *out = host;
    return true;
}

QString WebSpace::getUserFolder(const QString &name)
{
    return ApplicationSettings::instance()->getUserFolder(name);
}

bool WebSpace::isPublicAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(trimmed);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
