#pragma once

class VersionedData;
class WebSiteGlobalSettings;

// Makes the site-wide settings of a new project, a file of the generated site that the theme
// defines. The project keeps it as that file; the theme's commands get it back as the theme's own
// class. Until the theme installs its maker, a project has no such settings.
class SiteSettingsMaker
{
public:
    virtual ~SiteSettingsMaker() = default;

    static const SiteSettingsMaker &current();
    static void install(const SiteSettingsMaker *maker);

    // The caller owns it.
    virtual VersionedData *createSiteGlobalSettings() const { return nullptr; }
    // The settings of that file, null for any other file.
    virtual WebSiteGlobalSettings *siteGlobalSettings(VersionedData *file) const;
};
