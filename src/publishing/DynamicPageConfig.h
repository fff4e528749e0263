#pragma once

#include "records/XmlMapping.h"

#include <QString>

// What a host offers for the site's server-side scripts: dynamic pages, an SQL
// database, how to reach it and its options. Owners set the fields directly.
class DynamicPageConfig : public XmlMapping
{
public:
    DynamicPageConfig() = default;

    void map(XmlMappingStream &stream) override;

    bool isEnabled() const { return enabled; }
    bool isSqlEnabled() const { return sql_enabled; }
    QString getSqlHost() const { return sql_host; }
    QString getSqlDatabase() const { return sql_database; }
    QString getSqlLogin() const { return sql_login; }
    QString getSqlPassword() const { return sql_password; }
    bool canCreateDatabase() const { return sql_can_create_database; }
    // The protection only matters when there is a database to protect.
    bool hasDatabaseHtaccessProtection() const { return sql_enabled && database_has_htaccess_protection; }

    bool enabled = false;
    bool sql_enabled = false;
    QString sql_host;
    QString sql_database;
    QString sql_login;
    // Held in memory only: the program never writes this record.
    QString sql_password;
    bool sql_can_create_database = false;
    bool database_has_htaccess_protection = true;
};
