#include "publishing/DynamicPageConfig.h"

#include "records/XmlMappingStream.h"

void DynamicPageConfig::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("enabled"), &enabled);
    mapBool(stream, QStringLiteral("sql_enabled"), &sql_enabled);
    mapBool(stream, QStringLiteral("database_has_htaccess_protection"), &database_has_htaccess_protection);
}
