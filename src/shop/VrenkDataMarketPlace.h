#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "shop/MarketDefinitionFile.h"
#include "shop/MarketDesign.h"
#include "shop/MarketLayout.h"
#include "shop/VrenkDataMarketPlaceItem.h"

class VrenkLanguageDataMarketPlace;

// Data of the shop component: its products, whose texts live in one record per
// language, their design and the script that carries them into the site.
class VrenkDataMarketPlace : public VrenkDataGeneric
{
public:
    VrenkDataMarketPlace();

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool hasBackground() const override { return true; }
    WysiwygModuleGeneric *createModule() override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    // The cart-link strip, the empty product container and the shop's two declarations.
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;
    void registerProducts(GenerationContext *context);
    // The first damaged product, by its place in the list.
    QString damage() const override;

    // The product texts of that language; created when missing and the flag allows it.
    VrenkLanguageDataMarketPlace *languageData(const QString &code, bool create = true);
    // A copy of product n; a new product outside the list.
    VrenkDataMarketPlaceItem item(int index) const;
    void clearMarketItems();

    // Where the shop's generated files go, named after its page and unid.
    QString marketFolder() const;
    void computeLayout(MarketLayout &layout) const;
    // The definition script is written and published again at the next generation.
    void refreshDefinitionScript();
    // Changes only when products are added, removed or moved.
    const QString &criticalIdModif() const { return crit_id_modif; }
    void renewCriticalIdModif();

    static QString currencySymbol();
    // A price with the shop's currency, as the pages and the cart show it.
    static QString priceText(double value);
    static int productImageQuality();

    MarketItemList market_items;
    MarketDesign design;
    MarketDefinitionFile xml_definition;

private:
    QString crit_id_modif;
};
