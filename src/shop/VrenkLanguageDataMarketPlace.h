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
    void acceptVisitor(SiteVisitor *visitor) override;

    // A copy of the texts of product n; empty texts outside the list.
    MarketItemLanguageData itemLanguageData(int index) const;

    // The shop's two fixed texts in that language.
    static QString cardLabel(const QString &language);
    static QString unavailableLabel(const QString &language);

    XmlMappingVector<MarketItemLanguageData> items;
};
