#pragma once

#include <QString>

// Process-wide table from a short link name ("faq") to the address of a page of the maker's web site.
// Filled at start-up, then only read, all in the GUI thread.
class NamedLinkRegistry
{
public:
    NamedLinkRegistry() = delete;

    // Replaces an earlier address registered under the same name.
    static void registerLink(const QString &name, const QString &url);
    // The address registered under exactly that name; empty when there is none.
    static QString url(const QString &name);
};
