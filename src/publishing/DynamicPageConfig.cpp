#include "publishing/DynamicPageConfig.h"

#include "records/XmlMappingStream.h"

namespace {

// A present element without a value reads as the empty text, so that it stays
// distinguishable from a field that was not in the file at all.
void mapText(XmlMappingStream &stream, const QString &name, QString *value)
{
    if (XmlMapping::mapString(stream, name, value) && stream.isReading() && value->isNull())
        *value = QLatin1String("");
}

} // namespace

void DynamicPageConfig::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("enabled"), &enabled);
    mapBool(stream, QStringLiteral("sql_enabled"), &sql_enabled);
    mapText(stream, QStringLiteral("sql_login"), &sql_login);
    mapText(stream, QStringLiteral("sql_password"), &sql_password);
    mapText(stream, QStringLiteral("sql_host"), &sql_host);
    mapText(stream, QStringLiteral("sql_database"), &sql_database);
    mapBool(stream, QStringLiteral("sql_can_create_database"), &sql_can_create_database);
    mapBool(stream, QStringLiteral("database_has_htaccess_protection"), &database_has_htaccess_protection);
}
