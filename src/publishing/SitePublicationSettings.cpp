/*
 * Holds the publication settings of a web space and answers questions drawn from them. One map
 * method per class serves both loading and saving: the stream tells the direction, and the outer
 * map hands the FTP and database accounts to their own. Loading ends by migrating a database
 * account from an older layout, which relies on the host code having been mapped first. The other
 * methods work on the mapped fields: they classify the host code, look it up in the host list to
 * find a protocol, and fill the user's values into address patterns.
 */
#include "publishing/SitePublicationSettings.h"

#include "publishing/HostDefinition.h"
#include "records/XmlMappingStream.h"
#include "references/SynchroStamp.h"

#include <QMap>
#include <QUrl>

#include <utility>
#include <vector>

namespace {

const QLatin1String kCustomHost("custom");

} // namespace

void FtpConnectionSettings::map(XmlMappingStream &stream)
{
    // A password read in clear is stored encrypted from the next save on.
    if (stream.isWriting())
        password.setKey(EncryptedString::defaultKey());
    mapString(stream, QStringLiteral("host"), &host);
    mapInt(stream, QStringLiteral("port"), &port);
    mapBool(stream, QStringLiteral("passive_mode"), &passive_mode);
    mapString(stream, QStringLiteral("login"), &login);
    mapObject(stream, QStringLiteral("password"), password);
    mapString(stream, QStringLiteral("path"), &path);
    // Written only once known, so that a web space that never saw TLS keeps its file as it was.
    if (stream.isReading() || !certificate.isEmpty())
        mapString(stream, QStringLiteral("certificate"), &certificate);
    // Written apart from the certificate, so the mark is saved even while no fingerprint is held.
    if (stream.isReading() || uses_tls)
        mapBool(stream, QStringLiteral("uses_tls"), &uses_tls);
}

void SqlDatabaseSettings::map(XmlMappingStream &stream)
{
    // The key must be in place before the password is mapped further down, as for the FTP account.
    if (stream.isWriting())
        password.setKey(EncryptedString::defaultKey());
    mapBool(stream, QStringLiteral("enabled"), &enabled);
    mapString(stream, QStringLiteral("host"), &host);
    mapString(stream, QStringLiteral("port"), &port);
    mapString(stream, QStringLiteral("database"), &database);
    mapString(stream, QStringLiteral("login"), &login);
    mapObject(stream, QStringLiteral("password"), password);
    mapBool(stream, QStringLiteral("htaccess_protection"), &htaccess_protection);
}

void SitePublicationSettings::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("dynamic_page_id_modification"), &dynamic_page_id_modification);
    mapString(stream, QStringLiteral("host_code"), &host_code);
    mapString(stream, QStringLiteral("extended_site_path"), &extended_site_path);
    mapInt(stream, QStringLiteral("nb_sites"), &nb_sites);
    mapBool(stream, QStringLiteral("enabled_multisite"), &enabled_multisite);
    mapInt(stream, QStringLiteral("type_publication"), &type_publication);
    mapString(stream, QStringLiteral("local_path"), &local_path);
    mapObject(stream, QStringLiteral("ftp_settings"), ftp_settings);
    // The spelling of this key is part of the file format: correcting it would lose the address in
    // files already saved.
    mapString(stream, QStringLiteral("internet_adress"), &internet_adress);
    mapObject(stream, QStringLiteral("sql_settings"), sql_settings);
    mapBool(stream, QStringLiteral("use_custom_mail_function"), &use_custom_mail_function);
    mapString(stream, QStringLiteral("custom_mail_function"), &custom_mail_function);
    mapString(stream, QStringLiteral("mail_encoding"), &mail_encoding);

    // Older files kept the database account in a generic map: read it once,
    // never write it again.
    if (stream.isReading()) {
        // Comes after all other fields because the migration reads host_code and must overwrite
        // what sql_settings was just given.
        QMap<QString, QString> legacy;
        mapStringMap(stream, QStringLiteral("custom_fields_values"), &legacy);
        if (!legacy.isEmpty())
            migrateLegacyFields(legacy);
    }
}

// The old map numbered its entries, "custom_sql_0" to "custom_sql_3", and what a number means
// depends on the host, so host_code must already be loaded.
void SitePublicationSettings::migrateLegacyFields(const QMap<QString, QString> &fields)
{
    // An absent entry and an empty one are treated alike: the current setting stays.
    const auto take = [&fields](int index, auto &&apply) {
        const QString value = fields.value(QStringLiteral("custom_sql_") + QString::number(index));
        if (!value.isEmpty())
            apply(value);
    };
    // For this host entry 0 is the database name, where for the others it is the server; the
    // remaining entries are ignored.
    if (host_code == QLatin1String("wanadoo")) {
        take(0, [this](const QString &v) { sql_settings.database = v; });
        return;
    }
    take(0, [this](const QString &v) { sql_settings.host = v; });
    take(1, [this](const QString &v) { sql_settings.login = v; });
    take(2, [this](const QString &v) { sql_settings.password.setValue(v); });
    take(3, [this](const QString &v) { sql_settings.database = v; });
}

// Tells only that a code other than "custom" was chosen. The host list may still lack it, which
// resolvePlaceholders and resolveHostProtocol each check for themselves.
bool SitePublicationSettings::hasPredefinedHost() const
{
    return !host_code.isEmpty() && host_code != kCustomHost;
}

bool SitePublicationSettings::isCustomHost() const
{
    return host_code == kCustomHost;
}

QString SitePublicationSettings::siteNumberMarker()
{
    return QStringLiteral("(x)");
}

void SitePublicationSettings::renewDynamicPageIdModification()
{
    dynamic_page_id_modification = makeModificationId(this);
}

// The function's name stays in its field, and is still saved, while the option is off; callers
// then get an empty string.
QString SitePublicationSettings::getCustomMailFunction() const
{
    return use_custom_mail_function ? custom_mail_function : QString();
}

QString SitePublicationSettings::resolvePlaceholders(const QString &pattern) const
{
    const QString login = ftp_settings.login;
    // Cuts at the last "@": "me@shop@host" gives "me@shop". A login without "@", or with its only
    // one in first place, is kept whole, so the short login is empty only when the login is.
    const int lastAt = login.lastIndexOf(QLatin1Char('@'));
    const QString shortLogin = lastAt > 0 ? login.left(lastAt) : login;
    QString loginWithDots = login;
    loginWithDots.replace(QLatin1Char('@'), QLatin1Char('.'));

    // The lookup only proves that the code is in the host list; the definition itself is not used.
    // An empty or custom code skips it and still gets its placeholders filled.
    if (hasPredefinedHost()) {
        HostDefinition host;
        if (!findHostDefinition(host_code, host))
            return QString();
    }

    // Each placeholder includes its closing parenthesis, so none is the beginning of another and
    // their order here does not matter. Matching is case-sensitive.
    const std::vector<std::pair<QLatin1String, QString>> values = {
        {QLatin1String("($login)"), login},
        {QLatin1String("($custom_path)"), internet_adress},
        {QLatin1String("($password)"), ftp_settings.password.value()},
        {QLatin1String("($login_replacing_arroba_by_dot)"), loginWithDots},
        {QLatin1String("($sql_host)"), sql_settings.host},
        {QLatin1String("($sql_database)"), sql_settings.database},
        {QLatin1String("($sql_login)"), sql_settings.login},
        {QLatin1String("($sql_password)"), sql_settings.password.value()},
        {QLatin1String("($short_login)"), shortLogin},
    };
    // One pass over the pattern: an inserted value is never scanned again, so a
    // login or custom path cannot pull a password into an address.
    QString result;
    result.reserve(pattern.size());
    int position = 0;
    while (position < pattern.size()) {
        const int start = pattern.indexOf(QLatin1String("($"), position);
        if (start < 0)
            break;
        // Text before the marker is copied as it stands; position then rests on the marker until
        // one of the branches below moves it on.
        result += QStringView(pattern).mid(position, start - position);
        position = start;
        bool replaced = false;
        for (const auto &[placeholder, value] : values) {
            if (QStringView(pattern).mid(start).startsWith(placeholder)) {
                result += value;
                position = start + placeholder.size();
                replaced = true;
                break;
            }
        }
        // An unknown placeholder stays in the text. Only its first two characters are consumed, so
        // the loop moves on and a valid one right behind is still found: "($x($login)" with login
        // "bob" gives "($xbob".
        if (!replaced) {
            result += QLatin1String("($");
            position = start + 2;
        }
    }
    // Adds what follows the last marker, or the whole pattern when it has none.
    result += QStringView(pattern).mid(position);
    return result;
}

int SitePublicationSettings::resolveHostProtocol(const QString &code)
{
    HostDefinition host;
    if (!findHostDefinition(code, host))
        return -1;
    // The scheme is tested before the code, so an FTP address gives 2 whatever the host is called.
    if (QUrl(host.urlRootPublicationServer()).scheme().toLower() == QLatin1String("ftp"))
        return 2;
    if (code == QLatin1String("apple_dot_mac"))
        return 1;
    return 0;
}

// The lookup comes first, so -1 is left only for a code that is neither empty nor "custom" and
// that the list lacks. type_publication is not consulted: a caller publishing into a local folder
// has to test it separately.
int SitePublicationSettings::getPublicationProtocol() const
{
    const int protocol = resolveHostProtocol(host_code);
    if (protocol == -1 && !hasPredefinedHost())
        return 2;
    return protocol;
}
