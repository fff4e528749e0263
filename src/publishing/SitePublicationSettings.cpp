#include "publishing/SitePublicationSettings.h"

#include "records/XmlMappingStream.h"
#include "references/SynchroStamp.h"

#include <QMap>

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
}

void SqlDatabaseSettings::map(XmlMappingStream &stream)
{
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
    mapString(stream, QStringLiteral("internet_adress"), &internet_adress);
    mapObject(stream, QStringLiteral("sql_settings"), sql_settings);
    mapBool(stream, QStringLiteral("use_custom_mail_function"), &use_custom_mail_function);
    mapString(stream, QStringLiteral("custom_mail_function"), &custom_mail_function);
    mapString(stream, QStringLiteral("mail_encoding"), &mail_encoding);

    // Older files kept the database account in a generic map: read it once,
    // never write it again.
    if (stream.isReading()) {
        QMap<QString, QString> legacy;
        mapStringMap(stream, QStringLiteral("custom_fields_values"), &legacy);
        if (!legacy.isEmpty())
            migrateLegacyFields(legacy);
    }
}

void SitePublicationSettings::migrateLegacyFields(const QMap<QString, QString> &fields)
{
    const auto take = [&fields](int index, auto &&apply) {
        const QString value = fields.value(QStringLiteral("custom_sql_") + QString::number(index));
        if (!value.isEmpty())
            apply(value);
    };
    if (host_code == QLatin1String("wanadoo")) {
        take(0, [this](const QString &v) { sql_settings.database = v; });
        return;
    }
    take(0, [this](const QString &v) { sql_settings.host = v; });
    take(1, [this](const QString &v) { sql_settings.login = v; });
    take(2, [this](const QString &v) { sql_settings.password.setValue(v); });
    take(3, [this](const QString &v) { sql_settings.database = v; });
}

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

QString SitePublicationSettings::getCustomMailFunction() const
{
    return use_custom_mail_function ? custom_mail_function : QString();
}
