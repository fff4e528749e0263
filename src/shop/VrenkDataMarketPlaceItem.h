#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"
#include "references/ImageReference.h"
#include "values/HyperLink.h"

#include <QString>
#include <QStringList>

// One product of a shop: its pictures, price, weight, options and code; its
// texts are kept per language apart.
class VrenkDataMarketPlaceItem : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    ImageReference img;
    ImageReference img_big;
    double price = 0;
    bool item_unavailable = false;
    double weight = 0;
    HyperLink link_more_info;
    int nb_option_0_vals = 0;
    int nb_option_1_vals = 0;
    int nb_option_2_vals = 0;
    QStringList option_custom_prices;
    QString code_product;
};

// The products of one shop, in display order.
class MarketItemList : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    int size() const { return items.size(); }

    XmlMappingVector<VrenkDataMarketPlaceItem> items;
};
