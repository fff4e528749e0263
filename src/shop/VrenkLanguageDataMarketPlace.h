#pragma once

#include "components/common/VrenkLanguageDataGeneric.h"
#include "records/XmlMappingVector.h"
#include "shop/MarketItemLanguageData.h"

// The texts of a shop's products in one language, one entry per product in product order.
class VrenkLanguageDataMarketPlace : public VrenkLanguageDataGeneric
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;

    // A copy of the texts of product n; empty texts outside the list.
    MarketItemLanguageData itemLanguageData(int index) const;

    XmlMappingVector<MarketItemLanguageData> items;
};
