/*
 * Keeps one shop object for the whole program, not owned here, and answers with a default that
 * links nothing while none is installed.
 */
#include "model/ShopSiteFiles.h"

namespace {

const ShopSiteFiles *installedShopSiteFiles = nullptr;

} // namespace

const ShopSiteFiles &ShopSiteFiles::current()
{
    static const ShopSiteFiles defaults;
    return installedShopSiteFiles ? *installedShopSiteFiles : defaults;
}

void ShopSiteFiles::install(const ShopSiteFiles *files)
{
    installedShopSiteFiles = files;
}

void ShopSiteFiles::visitSettings(WebProject *, SiteVisitor *) const
{
}

void ShopSiteFiles::visitSettingsCopy(WebProject *, SiteVisitor *) const
{
}
