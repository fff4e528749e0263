#pragma once

// What the project's libraries ask of the dynamic pages the user's web space is set up for. The
// publishing installs the answers of the open session; until then none is enabled.
class DynamicPageSettings
{
public:
    virtual ~DynamicPageSettings() = default;

    static const DynamicPageSettings &current();
    static void install(const DynamicPageSettings *settings);

    // Dynamic pages are enabled and their database folder is kept from visitors.
    virtual bool protectsDatabaseFolder() const { return false; }
};
