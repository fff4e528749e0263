#pragma once

#include <QString>

// The resolved web space of a user: where and under which login its sites are published.
class WebSpace
{
public:
    WebSpace() = default;

    QString getLogin() const { return m_login; }
    QString getRootInternetAddress() const { return m_rootInternetAddress; }

private:
    QString m_login;
    QString m_rootInternetAddress;
};
