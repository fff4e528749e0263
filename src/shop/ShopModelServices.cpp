/*
 * Plugs the shop into the site-file code through one ShopSiteFiles subclass, whose overrides
 * forward to MarketOptions and MarketPrintForm.
 */
#include "shop/ShopModelServices.h"

#include "model/ShopSiteFiles.h"
#include "shop/MarketOptions.h"
#include "shop/MarketPrintForm.h"

namespace {

class MarketSiteFiles : public ShopSiteFiles
{
public:
    VersionedData *createPrintForm() const override { return new MarketPrintForm(QStringLiteral("php")); }
    void visitSettings(WebProject *project, SiteVisitor *visitor) const override
    {
        MarketOptions::instance(project)->acceptVisitor(visitor);
    }
    void visitSettingsCopy(WebProject *project, SiteVisitor *visitor) const override
    {
        // The visitor works on a local copy that dies with this call, so it must keep no pointer
        // into it.
        MarketOptions copy = MarketOptions::instanceCopy(project);
        copy.acceptVisitor(visitor);
    }
};

} // namespace

void installShopModelServices()
{
    static const MarketSiteFiles files;
    ShopSiteFiles::install(&files);
}
