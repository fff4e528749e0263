/*
 * Supplies the model with a maker that creates and recognises the theme's site settings.
 */
#include "theme/ThemeModelServices.h"

#include "model/SiteSettingsMaker.h"
#include "theme/WebSiteGlobalSettings.h"

namespace {

class ThemeSiteSettingsMaker : public SiteSettingsMaker
{
public:
    VersionedData *createSiteGlobalSettings() const override { return new WebSiteGlobalSettings; }
    WebSiteGlobalSettings *siteGlobalSettings(VersionedData *file) const override
    {
        // Null when the file is of another type.
        return dynamic_cast<WebSiteGlobalSettings *>(file);
    }
};

} // namespace

void installThemeModelServices()
{
    // Static, because install receives its address.
    static const ThemeSiteSettingsMaker maker;
    SiteSettingsMaker::install(&maker);
}
