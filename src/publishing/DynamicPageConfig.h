#pragma once

#include "records/XmlMapping.h"

// What a host offers the generated site's server-side scripts: dynamic pages
// and an SQL database. Owners assign the fields directly.
class DynamicPageConfig : public XmlMapping
{
public:
    DynamicPageConfig() = default;

    void map(XmlMappingStream &stream) override;

    bool isEnabled() const { return enabled; }
    bool isSqlEnabled() const { return sql_enabled; }
    // The access file protects the database scripts only where there is a database.
    bool hasDatabaseHtaccessProtection() const { return sql_enabled && database_has_htaccess_protection; }

    bool enabled = false;
    bool sql_enabled = false;
    bool database_has_htaccess_protection = true;
};
