#pragma once

#include "publishing/DynamicPageConfig.h"

#include <QString>

// The resolved web space of a user: where and under which login its sites are published.
class WebSpace
{
public:
    WebSpace() = default;

    QString getLogin() const { return m_login; }
    QString getRootInternetAddress() const { return m_rootInternetAddress; }
    // Dynamic pages and database of the host, as resolved for this web space.
    const DynamicPageConfig &getDynamicPageConfig() const { return m_dynamicPageConfig; }
    void setDynamicPageConfig(const DynamicPageConfig &config) { m_dynamicPageConfig = config; }

private:
    QString m_login;
    QString m_rootInternetAddress;
    DynamicPageConfig m_dynamicPageConfig;
};
