#include "theme/WebSiteGlobalSettings.h"

WebSiteGlobalSettings::WebSiteGlobalSettings()
{
    setElementName(QStringLiteral("vrenk_site_global_settings.xml"));
}

int WebSiteGlobalSettings::contentVersion() const
{
    return 8;
}

bool WebSiteGlobalSettings::writeFile(WebProject *, const QString &)
{
    // The settings files are not produced yet.
    return false;
}
