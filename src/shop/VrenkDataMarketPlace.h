#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "shop/VrenkDataMarketPlaceItem.h"

class VrenkLanguageDataMarketPlace;

// Data of the shop component: its products, whose texts live in one record per language.
class VrenkDataMarketPlace : public VrenkDataGeneric
{
public:
    VrenkDataMarketPlace();

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void mapMembers(XmlMappingStream &stream) override;
    bool hasBackground() const override { return true; }

    // The product texts of that language; created when missing and the flag allows it.
    VrenkLanguageDataMarketPlace *languageData(const QString &code, bool create = true);
    // A copy of product n; a new product outside the list.
    VrenkDataMarketPlaceItem item(int index) const;

    MarketItemList market_items;
};
