/*
 * Holds the installed maker without owning it, so it must outlive its use; until then a default
 * answers, which knows no settings file.
 */
#include "model/SiteSettingsMaker.h"

namespace {

const SiteSettingsMaker *installedSiteSettingsMaker = nullptr;

} // namespace

const SiteSettingsMaker &SiteSettingsMaker::current()
{
    static const SiteSettingsMaker defaults;
    return installedSiteSettingsMaker ? *installedSiteSettingsMaker : defaults;
}

void SiteSettingsMaker::install(const SiteSettingsMaker *maker)
{
    installedSiteSettingsMaker = maker;
}

WebSiteGlobalSettings *SiteSettingsMaker::siteGlobalSettings(VersionedData *) const
{
    return nullptr;
}
